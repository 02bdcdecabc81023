// The picture-source dialog from the main window: a drawn picture field given a picture file and
// the negative filter through "&Bild-Eigenschaften", shown, selected, undone and redone, saved,
// reopened and printed; and the fill frames reaching the same dialog.
#include "DrawnFieldSupport.h"

#include "document/EtikettenBlatt.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "fields/FeldBild.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/Frame_Fuellung.h"
#include "pictures/BildInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "pictures/ui/FraBFOriginal.h"
#include "platform/print/SystemPrinters.h"

#include <QtGui/QImage>
#include <QtWidgets/QMenu>

namespace BildQuelleMainTest {

using namespace DrawnFieldSupport;

namespace {

bool IsRed(QRgb C)
{
    // Matches the picture's left half and also the placeholder's cross. It must therefore find
    // nothing once the inverted picture is shown, and must find ink again after the undo.
    return qRed(C) > 150 && qGreen(C) < 110 && qBlue(C) < 110;
}
// Red inverted.
bool IsCyan(QRgb C)
{
    // (220, 20, 20) becomes (35, 235, 235).
    return qRed(C) < 110 && qGreen(C) > 150 && qBlue(C) > 150;
}
// Blue inverted.
bool IsYellow(QRgb C)
{
    // (20, 20, 220) becomes (235, 235, 35), so cyan and yellow together show that both halves were
    // inverted.
    return qRed(C) > 150 && qGreen(C) > 150 && qBlue(C) < 110;
}

QString WriteHalves(const QString& Path)
{
    QImage image(30, 20, QImage::Format_RGB32);
    // Columns 0 to 14 are red and 15 to 29 blue.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, x < 15 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
    image.save(Path, "PNG");
    return Path;
}

struct TFills
{
    TFillImage Image;
    TFillBlending Blending;
    TFillTexture Texture;
    TFillHatch Hatch;
};

class BildQuelleMainFixture : public TDrawnFieldFixture
{
protected:
    void TearDown() override
    {
        // Both hooks outlive a single test, and this one refers to local variables of the test
        // body. They are cleared first, before the base class shuts down.
        TDlgBildQuelle::RunModal = nullptr;
        SetBildDateiWahl({});
        TDrawnFieldFixture::TearDown();
    }

    TFeldBild* OnlyBild() const
    {
        const std::vector<TFeldBild*> Found = FieldsOf<TFeldBild>();
        // Null stands for no picture field as well as for several. The test calls this again after
        // undo, redo and reopening instead of relying on its earlier pointer.
        return Found.size() == 1 ? Found[0] : nullptr;
    }

    // The file chooser answers with Png; the dialog loads it, adds the negative and accepts.
    void ChooseAndInvert(const QString& Png, bool& Asked, bool& Seriell)
    {
        // Png is captured by value, because the hook runs after this function has returned.
        SetBildDateiWahl([Png](QString&, const QString&, const QString&, QString& FileName) {
            FileName = Png;
            return true;
        });
        // Runs in place of the dialog's modal loop. Asked and Seriell are captured by reference,
        // so the caller's variables must live until the dialog has been opened.
        TDlgBildQuelle::RunModal = [&Asked, &Seriell](TDlgBildQuelle* D) {
            Asked = true;
            // the output frame is the taller one with serial-print sources
            Seriell = D->FFraBFAusgabe->height() == ScaleDpi(251);
            // The click asks the file chooser set above, which answers at once with Png.
            D->FFraBFOriginal->BtnBQDatei->click();
            // The entry is found by its visible caption. If that text changes, no effect is added
            // and the callers' checks for a count of 1 fail.
            for (QAction* A : D->PMAddEffekt->actions())
                if (A->text() == QStringLiteral("Negativ (invertieren)"))
                    A->trigger();
            D->BtnUebernehmenClick();
            return D->ModalResult();
        };
    }
};

} // namespace

TEST_F(BildQuelleMainFixture, APictureFieldEditedThroughItsPicturePropertiesShowsUndoesSavesAndPrints)
{
    const QString Docs = Root + "home/Dokumente";
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    const QString Png = WriteHalves(LayoutFolder + "haelften.png");
    const QString Datei = LayoutFolder + "Negativ.kvl";
    Start({}, 0, Printers());
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    Main()->AcFelderBild->trigger();
    Drag(50, 50, 650, 320);
    auto* Feld = dynamic_cast<TFeldBild*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    ASSERT_FALSE(Feld->HasImage());
    // Drawing the field has already changed the document. Clearing the flag makes the later check
    // prove that the dialog's result marks it as changed.
    TQorDocument::Current().SetGeaendert(false);

    // the field menu offers the picture properties for a picture field
    Main()->PMFeldPopup();
    ASSERT_TRUE(Main()->MIBildEigenschaften->isVisible());
    // Seriell starts with the opposite of the expected value, here and in the second test, so a
    // hook that never ran can't pass by chance.
    bool Asked = false, Seriell = false;
    ChooseAndInvert(Png, Asked, Seriell);
    Main()->MIBildEigenschaften->trigger();
    ASSERT_TRUE(Asked);
    EXPECT_TRUE(Seriell) << "opened with serial-print sources";
    ASSERT_TRUE(Feld->HasImage());
    EXPECT_EQ(Feld->BildInfos()->Count(), 1);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());

    // the design view shows the inverted colours where the field lies; a click there selects it
    const std::vector<QPoint> Cyan = InkOf(Feld, IsCyan);
    ASSERT_GT(Cyan.size(), 100u);
    EXPECT_GT(InkOf(Feld, IsYellow).size(), 100u);
    EXPECT_TRUE(InkOf(Feld, IsRed).empty());
    EXPECT_TRUE(ClickOnInkSelects(Feld, Cyan));

    // undo brings the placeholder back, redo the picture
    Main()->AcEditUndo->trigger();
    // Looked up anew, since the undo may have replaced the field object.
    TFeldBild* Zurueck = OnlyBild();
    ASSERT_NE(Zurueck, nullptr);
    EXPECT_FALSE(Zurueck->HasImage());
    EXPECT_TRUE(InkOf(Zurueck, IsCyan).empty());
    EXPECT_GT(InkOf(Zurueck, IsRed).size(), 30u) << "the placeholder's cross";
    Main()->AcEditRedo->trigger();
    TFeldBild* Wieder = OnlyBild();
    ASSERT_NE(Wieder, nullptr);
    ASSERT_TRUE(Wieder->HasImage());
    EXPECT_GT(InkOf(Wieder, IsCyan).size(), 100u);

    // the menu item is hidden for other fields
    Main()->AcFelderText->trigger();
    // Drawn below the picture field, which ends at 320, so the two don't overlap. The text field
    // is deleted again before saving, which leaves the picture field as the one that the test
    // drew.
    Drag(100, 400, 500, 500);
    Main()->PMFeldPopup();
    EXPECT_FALSE(Main()->MIBildEigenschaften->isVisible());
    Main()->AcEditDelete->trigger();

    // saved and reopened: the same field section
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    // Taken before Stop, as the reference for the section after reopening and saving a copy.
    const QByteArray Vorher = FieldSection();
    Stop();
    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_NE(OnlyBild(), nullptr);
    EXPECT_EQ(OnlyBild()->BildInfos()->Count(), 1);
    const QString Kopie = LayoutFolder + "Kopie.kvl";
    SaveAs(Kopie);
    EXPECT_EQ(FieldSection(), Vorher);

    // printed: the inverted colours in label 1
    const QString Pdf = Root + "negativ.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Pdf.left(Pdf.size() - 4), false);
    ASSERT_FALSE(Seite.isNull());
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    int32_t InLabel = 0, Elsewhere = 0;
    // The whole page is scanned, not just the label, so that a picture printed in another label or
    // beyond the edge of label 1 is noticed too.
    for (int Y = 0; Y < Seite.height(); ++Y)
        for (int X = 0; X < Seite.width(); ++X) {
            if (!IsCyan(Seite.pixel(X, Y)))
                continue;
            // The right and lower edges are exclusive: with a left margin of 70 and a width of
            // 600, columns 70 to 669 belong to the label.
            const bool In = X >= E.FRandLinks && X < E.FRandLinks + E.FBreite && Y >= E.FRandOben &&
                            Y < E.FRandOben + E.FHoehe;
            (In ? InLabel : Elsewhere) += 1;
        }
    EXPECT_GT(InLabel, 2000);
    EXPECT_EQ(Elsewhere, 0);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

TEST_F(BildQuelleMainFixture, TheFillFramesTakeAPictureThroughTheSameDialogWithoutSerialSources)
{
    WriteOptions(false, false);
    const QString Png = WriteHalves(LayoutFolder + "fuellung.png");
    Start({});
    ASSERT_TRUE(HasPictureSourceDialog());
    bool Asked = false, Seriell = true;
    ChooseAndInvert(Png, Asked, Seriell);
    TFraFuellung Frame;
    TFills Fills;
    // Starts without a fill, so the image type found afterwards must come from the click.
    Frame.SetFillInfos(ftNone, &Fills.Image, &Fills.Blending, &Fills.Texture, &Fills.Hatch, true);
    Frame.RBBild()->click();
    // The hook has run by the time click() returns, so the results can be checked without waiting.
    ASSERT_TRUE(Asked);
    EXPECT_FALSE(Seriell);
    EXPECT_EQ(Frame.FillType(), ftImage);
    ASSERT_NE(Fills.Image.Bild(), nullptr);
    EXPECT_FALSE(Fills.Image.Bild()->GetEmpty());
    // The one effect is the negative added in the dialog, which shows that the frame takes over
    // the chain along with the picture.
    EXPECT_EQ(Fills.Image.Bild()->Count(), 1);
}

} // namespace BildQuelleMainTest
