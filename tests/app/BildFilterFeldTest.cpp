// A picture field whose chain inverts and blurs its picture: opened from the saved layout,
// shown and printed filtered.
#include "DrawnFieldSupport.h"

#include "document/EtikettenBlatt.h"
#include "document/QorLayout.h"
#include "fields/FeldBild.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/BildInfos.h"
#include "platform/print/SystemPrinters.h"

#include <QtGui/QImage>

namespace BildFilterFeldTest {

using namespace DrawnFieldSupport;

namespace {

// Inverted red.
bool IsCyan(QRgb C)
{
    // (220, 20, 20) inverts to (35, 235, 235), which meets all three limits with room to spare.
    return qRed(C) < 90 && qGreen(C) > 180 && qBlue(C) > 180;
}
// The blurred checkerboard: a middle grey.
bool IsMidGrey(QRgb C)
{
    const int Hi = std::max({qRed(C), qGreen(C), qBlue(C)});
    const int Lo = std::min({qRed(C), qGreen(C), qBlue(C)});
    // The small spread demands a colour without tint, and the range lies around 127, the mean of
    // black and white. Paper white and unblurred squares both fall outside it.
    return Hi - Lo < 20 && Lo > 95 && Hi < 160;
}
// The checkerboard's black squares, unblurred (white is the paper's colour as well).
bool IsBlack(QRgb C)
{
    return std::max({qRed(C), qGreen(C), qBlue(C)}) < 40;
}
bool IsRed(QRgb C)
{
    // Matches the left half as it was written, so it detects a picture shown without the
    // inversion.
    return qRed(C) > 150 && qGreen(C) < 110 && qBlue(C) < 110;
}

// 30 x 20: red on the left, a checkerboard of single black and white pixels on the right.
QString WritePicture(const QString& Path)
{
    QImage image(30, 20, QImage::Format_RGB32);
    // Each half proves one effect. Inverting a checkerboard only swaps its squares, so the right
    // half can't show the inversion, while the blur leaves the inside of the evenly coloured left
    // half as it is.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, x < 15 ? qRgb(220, 20, 20) : ((x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0)));
    image.save(Path, "PNG");
    return Path;
}

class BildFilterFeldFixture : public TDrawnFieldFixture
{
protected:
    TFeldBild* OnlyBild() const
    {
        TFeldBild* Found = nullptr;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            if (auto* F = dynamic_cast<TFeldBild*>(GetFelder()->GetItems(I)))
                Found = Found ? nullptr : F;
        return Found;
    }
};

} // namespace

TEST_F(BildFilterFeldFixture, AnInvertedBlurredPictureOpensShowsAndPrintsFiltered)
{
    const QString Docs = Root + "home/Dokumente";
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    const QString Png = WritePicture(LayoutFolder + "schachbrett.png");
    const QString Datei = LayoutFolder + "Filter.kvl";

    Start({}, 0, Printers());
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    Main()->AcFelderBild->trigger();
    Drag(100, 50, 600, 320);
    // The cast gives null if the drag made no field or one of another kind, and the assertion then
    // ends the test before the pointer is used.
    auto* Neu = dynamic_cast<TFeldBild*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Neu, nullptr);
    Neu->LoadFromFile(Png);
    ASSERT_NE(Neu->BildInfos()->AddEffekt(bft_Inverse), nullptr);
    auto* Blur = dynamic_cast<TBF_GaussianBlur*>(Neu->BildInfos()->AddEffekt(bft_GaussianBlur));
    ASSERT_NE(Blur, nullptr);
    // Any 5 x 5 window on the checkerboard holds 13 squares of one colour and 12 of the other, so
    // a blur of this size brings the single pixels close to middle grey.
    Blur->SetFilterType(cftGaussian5x5);
    // Called once the picture and both effects are set, and before the layout is saved.
    Neu->FreeShowBitmap();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    // With QOR_TEST_PNG naming a directory, the layout and its picture are kept there for viewing;
    // the checks don't depend on it.
    if (const QByteArray Dir = qgetenv("QOR_TEST_PNG"); !Dir.isEmpty()) {
        QFile::copy(Datei, QString::fromLocal8Bit(Dir) + QStringLiteral("/Filter.kvl"));
        QFile::copy(Png, QString::fromLocal8Bit(Dir) + QStringLiteral("/schachbrett.png"));
    }
    Stop();

    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    TFeldBild* Feld = OnlyBild();
    ASSERT_NE(Feld, nullptr);
    // Both effects must have come back from the file, otherwise the colour checks below would test
    // an incomplete chain.
    ASSERT_EQ(Feld->BildInfos()->Count(), 2);
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    QApplication::processEvents();
    // In the view: the red half inverted, the checkerboard blurred to grey.
    const std::vector<QPoint> Cyan = InkOf(Feld, IsCyan);
    ASSERT_GT(Cyan.size(), 100u);
    EXPECT_GT(InkOf(Feld, IsMidGrey).size(), 100u);
    // Black would mean a missing blur and red a missing inversion. The limit is relative to the
    // cyan area: 500 cyan points allow at most 49 of the two together.
    EXPECT_LT(InkOf(Feld, IsBlack).size() + InkOf(Feld, IsRed).size(), Cyan.size() / 10);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Cyan));

    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    const QString Pdf = Root + "filter.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    const QImage Seite = Rasterise(Pdf, Pdf.left(Pdf.size() - 4), false);
    ASSERT_FALSE(Seite.isNull());
    if (const QByteArray Dir = qgetenv("QOR_TEST_PNG"); !Dir.isEmpty())
        Seite.save(QString::fromLocal8Bit(Dir) + QStringLiteral("/bildfilter-druck.png"));
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    int32_t Cyans = 0, Greys = 0, Reds = 0;
    // The label's margins and size serve directly as pixel positions, since the page is rasterised
    // at one pixel per unit of these values.
    for (int Y = int(E.FRandOben); Y < std::min<int>(Seite.height(), int(E.FRandOben + E.FHoehe)); ++Y)
        for (int X = int(E.FRandLinks); X < std::min<int>(Seite.width(), int(E.FRandLinks + E.FBreite)); ++X) {
            const QRgb C = Seite.pixel(X, Y);
            Cyans += IsCyan(C) ? 1 : 0;
            Greys += IsMidGrey(C) ? 1 : 0;
            Reds += IsRed(C) ? 1 : 0;
        }
    EXPECT_GT(Cyans, 2000);
    EXPECT_GT(Greys, 2000);
    // Stricter than in the view: not one pixel of the printed label may keep the original red.
    EXPECT_EQ(Reds, 0);
}

} // namespace BildFilterFeldTest
