// Hazard-label fields in the main window: drawn with the canvas, seen and selected in the design
// view, copied, pasted and undone, saved and reopened with the same bytes, seen again and printed.
#include "DrawnFieldSupport.h"

#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/EtikettenBlatt.h"
#include "document/QorLayout.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/SystemPrinters.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"

#include <QtCore/QFileInfo>

namespace FeldCLPGHSMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

class HazardLabelFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TFeldCLP_GHS*> Labels() const
    {
        return FieldsOf<TFeldCLP_GHS>();
    }

};

bool IsRed(QRgb C)
{
    return qRed(C) > 180 && qGreen(C) < 90 && qBlue(C) < 90;
}

bool IsGreen(QRgb C)
{
    return qGreen(C) > 120 && qRed(C) < 80 && qBlue(C) < 80;
}

} // namespace

TEST_F(HazardLabelFixture, ADrawnLabelIsSeenSelectedPastedSavedReopenedAndPrinted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderCLPGHS->isVisible());
    // The drawn label opens its dialog, confirmed at once.
    QStringList Opened;
    DrawnFieldSupport::TConfirmDialogs Confirm(Opened);
    Main()->AcFelderCLPGHS->trigger();
    Drag(50, 50, 650, 330);
    auto* Feld = dynamic_cast<TFeldCLP_GHS*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeldCLP_GHS"});
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_NEAR(Feld->Width(), 600, 15);
    // the empty label: white fill inside a black frame on the field's edge
    EXPECT_TRUE(InkOf(Feld).empty());
    const QImage Shown = Canvas()->grab().toImage();
    const QPoint Links = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY() + Feld->Height() / 2));
    int Rahmen = 0;
    for (int X = Links.x() - 2; X <= Links.x() + 2; ++X)
        Rahmen += qGray(Shown.pixel(X, Links.y())) < 100 ? 1 : 0;
    EXPECT_GT(Rahmen, 0);

    // layout A with its texts and pictograms as the dialog would set them
    Feld->FTyp = cgtAufteilungA;
    Feld->FFuellung = 0xFF00A000;
    Feld->SelectSymbol(GHSSymbole->FindSymbol(2));
    Feld->SelectSymbol(GHSSymbole->FindSymbol(7));
    Feld->FSignalwort = cgs_Gefahr;
    Feld->FProduktname = QStringLiteral("Glasreiniger");
    Feld->FHSaetze = QStringLiteral("[H225] [H319]");
    Feld->FPSaetze = QStringLiteral("[P210] [P305+P351+P338]");
    EXPECT_TRUE(ClickSelects(Feld, Pixel(int32_t(Feld->PosX() + Feld->Width() / 2),
                                         int32_t(Feld->PosY() + Feld->Height() / 2))));

    Main()->AcEditCopy->trigger();
    Main()->AcEditPaste->trigger();
    ASSERT_EQ(Labels().size(), 2u);
    for (const TFeldCLP_GHS* L : Labels()) {
        EXPECT_EQ(L->FFuellung, 0xFF00A000u);
        EXPECT_EQ(L->Symbole().Count(), 2);
    }
    Main()->AcEditUndo->trigger();
    ASSERT_EQ(Labels().size(), 1u);

    const QString Datei = LayoutFolder + "Gefahr.kvl";
    const QByteArray Vorher = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(FieldSection(), Vorher);
    Feld = Labels().front();
    EXPECT_EQ(Feld->FHSaetze, QStringLiteral("[H225] [H319]"));
    EXPECT_TRUE(Feld->IsSymbolSelected(7));
    // the reopened label shows its fill and is selected on it
    const std::vector<QPoint> Ink = InkOf(Feld, IsGreen);
    ASSERT_GT(Ink.size(), 1000u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    Grab(Canvas(), QStringLiteral("gefahr-entwurf"));

    // printed: the red diamonds stand in the left column of the first label, nothing in the second
    const QString Pdf = Root + "gefahr.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "gefahr", false);
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, QStringLiteral("gefahr-druck"));
    const TGPRectF Etikett = LabelRect(0);
    const float Spalte = Etikett.X + Feld->PosX() + Feld->Width() * Feld->FSymbAreaSize;
    int RotLinks = 0, RotRechts = 0;
    for (int Y = int(Etikett.Y); Y < int(Etikett.Y + Etikett.Height); Y += 2)
        for (int X = int(Etikett.X); X < int(Etikett.X + 2 * Etikett.Width); X += 2)
            if (IsRed(Seite.pixel(X, Y)))
                ++(X < Spalte ? RotLinks : RotRechts);
    EXPECT_GT(RotLinks, 200);
    EXPECT_EQ(RotRechts, 0);

    // the printed label equals the label painted into an image, compared in 1 mm blocks
    const int W = int(Feld->Width()), H = int(Feld->Height());
    TGPBitmap Bitmap(W, H);
    {
        TMyGraphics G(&Bitmap);
        G.Clear(0xFFFFFFFF);
        Feld->PaintCLP_GHS(&G, TGPRectF(0, 0, Feld->Width(), Feld->Height()));
    }
    const QImage Eigen = gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
    const int X0 = int(std::lround(Etikett.X + Feld->PosX())), Y0 = int(std::lround(Etikett.Y + Feld->PosY()));
    int Bloecke = 0, Abweichend = 0;
    for (int BY = 0; BY + 10 <= H; BY += 10)
        for (int BX = 0; BX + 10 <= W; BX += 10) {
            int Summe = 0;
            for (int Y = BY; Y < BY + 10; ++Y)
                for (int X = BX; X < BX + 10; ++X)
                    Summe += qGray(Eigen.pixel(X, Y)) - qGray(Seite.pixel(X0 + X, Y0 + Y));
            ++Bloecke;
            Abweichend += std::abs(Summe) > 100 * 32 ? 1 : 0;
        }
    EXPECT_LT(Abweichend, Bloecke / 50) << Abweichend << " of " << Bloecke;
}

} // namespace FeldCLPGHSMainTest
