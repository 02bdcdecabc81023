/*
 * Exercises the global catalogue GHSSymbole: the order of its entries and their lookup by ID, the
 * pictures behind them, and drawing a symbol into a bitmap. The catalogue's resource names feed
 * the picture test, which reads each PNG header straight from the Qt resource and then decodes the
 * same picture through LoadGPImageRes to sample pixels. The catalogue must exist before the first
 * test runs.
 */
#include "TestSupport.h"

#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "tables/Qor_CLP_GHS_Symbole.h"

#include <QtCore/QFile>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <thread>

namespace CLPGHSSymboleTest {

namespace {

QImage Pixels(const QString& ResName)
{
    const auto Image = LoadGPImageRes(ResName, QString::fromLatin1(RT_RCDATA));
    EXPECT_EQ(Image->GetLastStatus(), Ok) << qPrintable(ResName);
    return gdip::ImagePixels(*Image).convertToFormat(QImage::Format_ARGB32);
}

bool IsRed(QRgb C)
{
    return qAlpha(C) > 200 && qRed(C) > 180 && qGreen(C) < 80 && qBlue(C) < 80;
}

// Width, height, bit depth and colour type from a PNG's header.
void ExpectRgba8Png(const QString& ResName, int W, int H)
{
    // Qt resource paths are case-sensitive, so the name is raised to the stored spelling:
    // "Ghs_Einfach" opens ":/RCDATA/GHS_EINFACH".
    QFile File(QStringLiteral(":/RCDATA/") + ResName.toUpper());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << qPrintable(ResName);
    const QByteArray Head = File.read(26);
    ASSERT_EQ(Head.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // PNG numbers are big-endian, and the uint8_t casts stop bytes above 0x7F from being
    // sign-extended where char is signed. 720 is stored as 00 00 02 D0, giving 2 * 256 + 208.
    const auto U32 = [&](int At) {
        return (uint8_t(Head[At]) << 24) | (uint8_t(Head[At + 1]) << 16) | (uint8_t(Head[At + 2]) << 8) |
               uint8_t(Head[At + 3]);
    };
    EXPECT_EQ(int(U32(16)), W);
    EXPECT_EQ(int(U32(20)), H);
    EXPECT_EQ(int(Head[24]), 8);
    EXPECT_EQ(int(Head[25]), 6);
}

} // namespace

TEST(CLPGHSSymbole, CatalogueHoldsTheEntriesInIdOrder)
{
    ASSERT_NE(GHSSymbole, nullptr);
    ASSERT_EQ(GHSSymbole->Count(), 31);
    EXPECT_EQ(GHSSymbole->GetItem(0)->ID(), 1);
    EXPECT_EQ(GHSSymbole->GetItem(0)->Name(), QStringLiteral("GHS01: z.B. Explosive Stoffe"));
    EXPECT_EQ(GHSSymbole->GetItem(30)->ID(), 1800);
    EXPECT_EQ(GHSSymbole->GetItem(30)->Name(), QStringLiteral("Gefahrgutklasse 8"));
    for (int32_t I = 0; I < GHSSymbole->Count(); ++I) {
        const TGHSSymbol* S = GHSSymbole->GetItem(I);
        // Indices 0 to 8 hold the nine symbols with IDs below 1000; the 22 from index 9 on are
        // transport symbols.
        EXPECT_EQ(S->IsTransport(), I >= 9) << S->ID();
        EXPECT_EQ(S->IsTransport(), S->ID() >= 1000) << S->ID();
        EXPECT_EQ(GHSSymbole->FindSymbol(S->ID()), S);
        if (I > 0) {
            EXPECT_LT(GHSSymbole->GetItem(I - 1)->ID(), S->ID());
        }
    }
    // Entries 1210 and 1211 share one name and differ in their picture, so the ID identifies an
    // entry, not the name.
    const TGHSSymbol* White = GHSSymbole->FindSymbol(1211);
    ASSERT_NE(White, nullptr);
    EXPECT_EQ(White->Name(), GHSSymbole->FindSymbol(1210)->Name());
    EXPECT_EQ(White->ResName(), QStringLiteral("DIV21w"));
    // These IDs fall below, between and just behind used ranges; a miss gives null, not the
    // nearest entry.
    for (int32_t Id : {0, 10, 1000, 1212, -1})
        EXPECT_EQ(GHSSymbole->FindSymbol(Id), nullptr) << Id;
    CreateGHSSymbole();
    EXPECT_EQ(GHSSymbole->GetItem(0)->ID(), 1);
}

TEST(CLPGHSSymbole, EveryPictureLoadsUnderAMixedCaseName)
{
    struct TCase
    {
        QString Name;
        int W, H;
    };
    std::vector<TCase> Cases;
    for (int32_t I = 0; I < GHSSymbole->Count(); ++I)
        Cases.push_back({GHSSymbole->GetItem(I)->ResName(), 720, 720});
    for (const char* Name : {"Ghs_Einfach", "ghs_auft_a", "GHS_Auft_B", "gHS_AUFT_c", "GHS_AUFT_D"})
        Cases.push_back({QString::fromLatin1(Name), 184, 131});
    ASSERT_EQ(Cases.size(), 36u);
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name.toStdString());
        ExpectRgba8Png(C.Name, C.W, C.H);
        const QImage P = Pixels(C.Name);
        ASSERT_EQ(P.size(), QSize(C.W, C.H));
        for (const QPoint& Corner : {QPoint(0, 0), QPoint(C.W - 1, 0), QPoint(0, C.H - 1), QPoint(C.W - 1, C.H - 1)})
            EXPECT_EQ(qAlpha(P.pixel(Corner)), 0);
        EXPECT_EQ(qAlpha(P.pixel(C.W / 2, C.H / 2)), 255);
        // The comparison is case-sensitive and wants a digit in fourth place, so the layout
        // pictures such as "GHS_Auft_B" skip the colour checks.
        if (C.Name.startsWith(QStringLiteral("GHS0"))) {
            for (const QPoint& Middle : {QPoint(360, 5), QPoint(714, 360), QPoint(360, 714), QPoint(5, 360)})
                EXPECT_TRUE(IsRed(P.pixel(Middle))) << Middle.x() << "," << Middle.y();
            // black symbol on white inside the red edge
            int Black = 0;
            for (int Y = 200; Y < 520; Y += 4)
                for (int X = 200; X < 520; X += 4)
                    Black += qGray(P.pixel(X, Y)) < 60 ? 1 : 0;
            EXPECT_GT(Black, 100);
        }
    }
    EXPECT_THROW(LoadGPImageRes(QStringLiteral("GHS10"), QString::fromLatin1(RT_RCDATA)), EFileError);
}

TEST(CLPGHSSymbole, DrawSymbolFillsTheRectangleFromAnyThread)
{
    const TGHSSymbol* Flame = GHSSymbole->FindSymbol(2);
    TGPImage* Images[2] = {};
    // Both threads may be the first to ask for the picture. Each writes its own slot, and the
    // slots are read after both joins, so the test adds no race itself.
    std::thread A([&] { Images[0] = Flame->Image(); });
    std::thread B([&] { Images[1] = Flame->Image(); });
    A.join();
    B.join();
    ASSERT_NE(Images[0], nullptr);
    EXPECT_EQ(Images[0], Images[1]);

    TGPBitmap Bitmap(120, 120);
    {
        TMyGraphics G(&Bitmap);
        G.Clear(0x00000000);
        // The square spans 20 to 100 both ways. (60, 21) and (98, 60) lie just inside the top and
        // right tips of the diamond, (10, 10) and (110, 60) outside the square.
        Flame->DrawSymbol(&G, TGPRectF(20, 20, 80, 80));
    }
    const QImage P = gdip::ImagePixels(Bitmap).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(P.pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(P.pixel(110, 60)), 0);
    EXPECT_TRUE(IsRed(P.pixel(60, 21)));
    EXPECT_TRUE(IsRed(P.pixel(98, 60)));
    EXPECT_EQ(qAlpha(P.pixel(60, 60)), 255);

    const TGHSSymbol NoPicture(5, QStringLiteral("ohne Bild"), QString());
    // Without a resource name there is no image, and DrawSymbol has to return before it touches
    // the graphics, which is null here.
    EXPECT_EQ(NoPicture.Image(), nullptr);
    NoPicture.DrawSymbol(nullptr, TGPRectF(0, 0, 1, 1));
}

} // namespace CLPGHSSymboleTest
