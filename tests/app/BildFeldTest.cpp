// Picture fields in the main window: drawn with the canvas, given a picture, saved, opened from
// the saved layout, selected on their ink, saved again and printed.
#include "DrawnFieldSupport.h"

#include "document/EtikettenBlatt.h"
#include "document/QorLayout.h"
#include "fields/FeldBild.h"
#include "pictures/BildInfos.h"
#include "platform/print/SystemPrinters.h"

#include <QtGui/QImage>

namespace BildFeldTest {

using namespace DrawnFieldSupport;

namespace {

bool IsRed(QRgb C)
{
    return qRed(C) > 150 && qGreen(C) < 110 && qBlue(C) < 110;
}
bool IsBlue(QRgb C)
{
    return qBlue(C) > 150 && qGreen(C) < 110 && qRed(C) < 110;
}
// Tinted but light: where the vignette fades the picture into the paper.
bool IsFaded(QRgb C)
{
    const int Hi = std::max({qRed(C), qGreen(C), qBlue(C)});
    const int Lo = std::min({qRed(C), qGreen(C), qBlue(C)});
    return Hi > 200 && Hi - Lo > 25 && Lo > 110;
}

// A 30 x 20 picture of two halves, red left and blue right.
QString WriteHalves(const QString& Path)
{
    QImage image(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, x < 15 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
    image.save(Path, "PNG");
    return Path;
}

class BildFeldFixture : public TDrawnFieldFixture
{
protected:
    TFeldBild* OnlyBild() const
    {
        TFeldBild* Found = nullptr;
        int Count = 0;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            if (auto* F = dynamic_cast<TFeldBild*>(GetFelder()->GetItems(I))) {
                Found = F;
                ++Count;
            }
        return Count == 1 ? Found : nullptr;
    }

    void ShowLabel1()
    {
        Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
        Main()->resize(1400, 1000);
        Main()->MIZoomClick(400);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(BildFeldFixture, ANewFieldShowsThePlaceholderMovesAndAClickOnItSelectsIt)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderBild->isVisible());
    ASSERT_TRUE(Main()->AcFelderBild->isEnabled());
    Main()->AcFelderBild->trigger();
    Drag(50, 50, 650, 320);
    auto* Feld = dynamic_cast<TFeldBild*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_FALSE(Feld->HasImage());
    EXPECT_NEAR(Feld->Width(), 600, 3);
    // the new field's dialog opens and is confirmed; without a picture the field stays as drawn
    EXPECT_EQ(FieldDialogs, QStringList{QStringLiteral("DlgFeldBild")});
    const std::vector<QPoint> Ink = InkOf(Feld, IsRed);
    ASSERT_GT(Ink.size(), 30u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    // a move by the mouse takes the picture rectangle along
    Main()->AcFelderPfeil->trigger();
    const float X = Feld->PosX();
    Drag(300, 150, 330, 170);
    ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
    EXPECT_NEAR(Feld->PosX(), X + 30, 3);
    EXPECT_GT(InkOf(Feld, IsRed).size(), 30u);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

TEST_F(BildFeldFixture, ASavedLayoutOpensShowsSelectsSavesTheSameBytesAndPrints)
{
    const QString Docs = Root + "home/Dokumente";
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    const QString Png = WriteHalves(LayoutFolder + "haelften.png");
    const QString Datei = LayoutFolder + "Bild.kvl";

    // The layout: a field drawn by the mouse, given the picture, a vignette, a frame and a turn.
    Start({}, 0, Printers());
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    Main()->AcFelderBild->trigger();
    Drag(100, 50, 600, 320);
    auto* Neu = dynamic_cast<TFeldBild*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Neu, nullptr);
    Neu->LoadFromFile(Png);
    TBildInfos* B = Neu->BildInfos();
    B->SetVignette(true);
    B->AusgabeBild()->SetRahmen(true);
    B->AusgabeBild()->SetRahmenDicke(6);
    B->AusgabeBild()->SetRahmenFarbe(0xFF000000u);
    Neu->SetFldAngle(30);
    Neu->FreeShowBitmap();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    if (const QByteArray Dir = qgetenv("QOR_TEST_PNG"); !Dir.isEmpty())
        QFile::copy(Datei, QString::fromLocal8Bit(Dir) + QStringLiteral("/Bild.kvl"));
    Stop();

    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    TFeldBild* Feld = OnlyBild();
    ASSERT_NE(Feld, nullptr);
    ASSERT_TRUE(Feld->HasImage());
    EXPECT_EQ(Feld->GetText(0, false), QStringLiteral("haelften.png"));
    EXPECT_TRUE(Feld->BildInfos()->Vignette());
    EXPECT_NEAR(Feld->FldAngle(), 30, 0.01);
    ShowLabel1();
    const std::vector<QPoint> Rot = InkOf(Feld, IsRed);
    const std::vector<QPoint> Blau = InkOf(Feld, IsBlue);
    ASSERT_GT(Rot.size(), 100u);
    ASSERT_GT(Blau.size(), 100u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Rot));

    // saved again, the field section is the same
    const QByteArray Vorher = FieldSection();
    const QString Kopie = LayoutFolder + "Kopie.kvl";
    SaveAs(Kopie);
    ASSERT_TRUE(QFileInfo(Kopie).isFile());
    Stop();
    Start({"-file=" + Kopie}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_NE(OnlyBild(), nullptr);
    EXPECT_EQ(FieldSection(), Vorher);

    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    const QString Pdf = Root + "bild.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const QImage Seite = Rasterise(Pdf, Pdf.left(Pdf.size() - 4), false);
    ASSERT_FALSE(Seite.isNull());
    if (const QByteArray Dir = qgetenv("QOR_TEST_PNG"); !Dir.isEmpty())
        Seite.save(QString::fromLocal8Bit(Dir) + QStringLiteral("/bild-druck.png"));
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    // label 1, one pixel per tenth of a millimetre
    int32_t Red = 0, Blue = 0, Faded = 0;
    for (int Y = int(E.FRandOben); Y < std::min<int>(Seite.height(), int(E.FRandOben + E.FHoehe)); ++Y)
        for (int X = int(E.FRandLinks); X < std::min<int>(Seite.width(), int(E.FRandLinks + E.FBreite));
             ++X) {
            const QRgb C = Seite.pixel(X, Y);
            Red += IsRed(C) ? 1 : 0;
            Blue += IsBlue(C) ? 1 : 0;
            Faded += IsFaded(C) ? 1 : 0;
        }
    EXPECT_GT(Red, 2000);
    EXPECT_GT(Blue, 2000);
    // the vignette fades the picture towards its edge
    EXPECT_GT(Faded, 500);
}

} // namespace BildFeldTest
