// Two picture fields whose chains end in the mosaic and the stained glass: drawn, saved,
// opened again, shown and printed with their effects.
#include "DrawnFieldSupport.h"

#include "document/EtikettenBlatt.h"
#include "document/QorLayout.h"
#include "fields/FeldBild.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/BildInfos.h"
#include "platform/print/SystemPrinters.h"

#include <QtGui/QImage>

namespace BildEffekteFeldTest {

using namespace DrawnFieldSupport;

namespace {

// The mosaic's one block: the top left pixel's green.
bool IsGreen(QRgb C)
{
    // An unfiltered chequer yields a single pixel here: white fails on red and blue, black fails
    // on green.
    return qGreen(C) > 150 && qRed(C) < 100 && qBlue(C) < 100;
}
// The single cell of the stained glass: the mean of red and blue halves.
bool IsPurple(QRgb C)
{
    // (220, 20, 20) and (20, 20, 220) average to (120, 20, 120), the middle of the band that red
    // and blue must both hit.
    return qRed(C) > 85 && qRed(C) < 155 && qBlue(C) > 85 && qBlue(C) < 155 && qGreen(C) < 60;
}
bool IsRed(QRgb C)
{
    // The limit of 170 lies above IsPurple's 155, so a pixel of the mixed colour can't also count
    // as unfiltered. IsBlue keeps the same distance.
    return qRed(C) > 170 && qGreen(C) < 90 && qBlue(C) < 90;
}
bool IsBlue(QRgb C)
{
    return qBlue(C) > 170 && qGreen(C) < 90 && qRed(C) < 90;
}
bool IsBlack(QRgb C)
{
    return std::max({qRed(C), qGreen(C), qBlue(C)}) < 40;
}

QString WritePicture(const QString& Path, const std::function<QRgb(int, int)>& Colour)
{
    // PNG is lossless, so the field loads exactly the colours that the limits above are set for.
    QImage image(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, Colour(x, y));
    image.save(Path, "PNG");
    return Path;
}

class BildEffekteFeldFixture : public TDrawnFieldFixture
{
};

} // namespace

TEST_F(BildEffekteFeldFixture, MosaicAndStainedGlassOpenShowAndPrint)
{
    const QString Docs = Root + "home/Dokumente";
    // Start takes ownership of the printers it is given, so each of the two sessions needs a new
    // object.
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    // A fine black and white chequer with a green top left pixel; red and blue halves.
    const QString Chequer = WritePicture(LayoutFolder + "karo.png", [](int x, int y) {
        // An odd x + y gives white, an even one black: (1, 0) is white, (1, 1) black. Only (0, 0)
        // breaks the pattern, so a green area in the view can come only from the effect spreading
        // that one pixel.
        return x == 0 && y == 0 ? qRgb(20, 220, 20) : (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    });
    const QString Halves = WritePicture(LayoutFolder + "haelften.png", [](int x, int) {
        return x < 15 ? qRgb(220, 20, 20) : qRgb(20, 20, 220);
    });
    const QString Datei = LayoutFolder + "Effekte.kvl";

    Start({}, 0, Printers());
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    auto Draw = [&](int32_t X1, int32_t X2, const QString& Png, TBildFilterTyp Kind) {
        Main()->AcFelderBild->trigger();
        Drag(X1, 50, X2, 320);
        auto* Neu = dynamic_cast<TFeldBild*>(Main()->EditHelper()->GetAktFeld());
        // A fatal assertion needs a function returning void, so a failed draw is reported as null
        // and the caller asserts on it. The cast gives both returns the same type, which the
        // deduced return type requires.
        if (!Neu)
            return static_cast<TBildFilterBasis*>(nullptr);
        Neu->LoadFromFile(Png);
        TBildFilterBasis* Filter = Neu->BildInfos()->AddEffekt(Kind);
        Neu->FreeShowBitmap();
        return Filter;
    };
    auto* Mosaik = dynamic_cast<TBF_Mosaik*>(Draw(80, 320, Chequer, bft_Mosaik));
    ASSERT_NE(Mosaik, nullptr);
    Mosaik->SetStaerke(100);                                      // one block of 30
    // A block of 40 is larger than the 30 x 20 picture, so one cell covers both halves and mixes
    // them.
    ASSERT_NE(Draw(380, 620, Halves, bft_StainedGlass), nullptr); // defaults: blocks of 40
    // The strength must be set before this point, because the second session knows only what the
    // file holds.
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    if (const QByteArray Dir = qgetenv("QOR_TEST_PNG"); !Dir.isEmpty())
        QFile::copy(Datei, QString::fromLocal8Bit(Dir) + QStringLiteral("/Effekte.kvl"));
    Stop();

    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const std::vector<TFeldBild*> Felder = FieldsOf<TFeldBild>();
    ASSERT_EQ(Felder.size(), 2u);
    // The fields are told apart by position, so the test doesn't depend on the order in which
    // FieldsOf returns them.
    TFeldBild* Links = Felder[0]->PosX() < Felder[1]->PosX() ? Felder[0] : Felder[1];
    TFeldBild* Rechts = Links == Felder[0] ? Felder[1] : Felder[0];
    ASSERT_EQ(Links->BildInfos()->Count(), 1);
    EXPECT_EQ(Links->BildInfos()->GetEffekt(0)->FilterTyp(), bft_Mosaik);
    EXPECT_EQ(Rechts->BildInfos()->GetEffekt(0)->FilterTyp(), bft_StainedGlass);
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    // Runs the pending resize and paint events before pixels are read from the view.
    QApplication::processEvents();

    // The chequer is one green block, the halves one purple cell.
    const std::vector<QPoint> Green = InkOf(Links, IsGreen);
    const std::vector<QPoint> Purple = InkOf(Rechts, IsPurple);
    ASSERT_GT(Green.size(), 1000u);
    ASSERT_GT(Purple.size(), 1000u);
    // Allows under a twentieth of stray pixels: 2000 green ones permit at most 99 black. Without
    // the mosaic about half the picture would be black.
    EXPECT_LT(InkOf(Links, IsBlack).size(), Green.size() / 20);
    EXPECT_LT(InkOf(Rechts, IsRed).size() + InkOf(Rechts, IsBlue).size(), Purple.size() / 20);
    EXPECT_TRUE(ClickOnInkSelects(Links, Green));
    EXPECT_TRUE(ClickOnInkSelects(Rechts, Purple));

    const QString Pdf = Root + "effekte.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    // Cutting four characters removes ".pdf", which leaves the base name for the raster output.
    const QImage Seite = Rasterise(Pdf, Pdf.left(Pdf.size() - 4), false);
    ASSERT_FALSE(Seite.isNull());
    if (const QByteArray Dir = qgetenv("QOR_TEST_PNG"); !Dir.isEmpty())
        Seite.save(QString::fromLocal8Bit(Dir) + QStringLiteral("/effekte-druck.png"));
    // In the first label: green on the left, purple on the right, nothing unfiltered.
    const TGPRectF L = LabelRect(0);
    int64_t Greens = 0, Purples = 0, GreenX = 0, PurpleX = 0, Unfiltered = 0;
    // The label is clipped to the page image, so pixel() is never asked for a row or column past
    // its end.
    for (int Y = int(L.Y); Y < std::min<int>(Seite.height(), int(L.Y + L.Height)); ++Y)
        for (int X = int(L.X); X < std::min<int>(Seite.width(), int(L.X + L.Width)); ++X) {
            const QRgb C = Seite.pixel(X, Y);
            if (IsGreen(C))
                ++Greens, GreenX += X;
            if (IsPurple(C))
                ++Purples, PurpleX += X;
            Unfiltered += IsRed(C) || IsBlue(C) ? 1 : 0;
        }
    EXPECT_GT(Greens, 10000);
    EXPECT_GT(Purples, 10000);
    EXPECT_EQ(Unfiltered, 0);
    // The mean column of each colour shows which half of the label it lies in. A failed EXPECT
    // above doesn't stop the test, so the divisor is kept at 1 or more.
    EXPECT_LT(GreenX / std::max<int64_t>(Greens, 1), L.X + L.Width / 2);
    EXPECT_GT(PurpleX / std::max<int64_t>(Purples, 1), L.X + L.Width / 2);
}

} // namespace BildEffekteFeldTest
