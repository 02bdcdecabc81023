/*
 * Checks one region of a page: its size, margins and rectangles, bleed, offset, cloning, stored
 * records, the strips the printer cannot reach and painting upside down. Most tests use a region
 * without a page; where bleed matters, the region comes from a built TTestLayout, which supplies
 * the bleed widths. Size, area rectangle and paint rectangle are separate state: SetDefault sets
 * them together, MoveToOffset changes the paint rectangle alone, and reading a record changes the
 * size but leaves both rectangles.
 */
#include "document/LayoutBereich.h"
#include "DocumentSupport.h"
#include "TestSupport.h"
#include "document/DesignState.h"
#include "document/LayoutSeite.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

namespace LayoutBereichTest {

namespace {

struct TGeometrie
{
    float Breite, Hoehe, Links, Rechts, Oben, Unten;
};

// Fits only a region at offset 0 that has not been moved, since both rectangles are expected to
// start at 0, 0.
void ExpectGeometrie(const TLayoutBereich& B, const TGeometrie& G)
{
    EXPECT_EQ(B.Breite(), G.Breite);
    EXPECT_EQ(B.Hoehe(), G.Hoehe);
    EXPECT_EQ(B.FRndLinks, G.Links);
    EXPECT_EQ(B.FRndRechts, G.Rechts);
    EXPECT_EQ(B.FRndOben, G.Oben);
    EXPECT_EQ(B.FRndUnten, G.Unten);
    EXPECT_EQ(B.BereichRect(), (TGPRectF{0, 0, G.Breite, G.Hoehe}));
    EXPECT_EQ(B.PaintRect(), B.BereichRect());
}

TEST(LayoutBereich, SetDefaultAndChangeSizeTurnSizeAndMargins)
{
    TLayoutBereich B(0, nullptr, -1, QString(), QString());
    const TGPSizeF Size = B.SetDefault(600, 400, 30, 20, true);
    // Turning swaps the size and the margin pairs: 30 goes to top and bottom, 20 to left and
    // right. ChangeSize below swaps the size alone and leaves the margins as they are.
    EXPECT_EQ(Size, (TGPSizeF{400, 600}));
    ExpectGeometrie(B, {400, 600, 20, 20, 30, 30});

    B.SetDefault(600, 400, 30, 20, false);
    ExpectGeometrie(B, {600, 400, 30, 30, 20, 20});

    B.ChangeSize(600, 400, true);
    ExpectGeometrie(B, {400, 600, 30, 30, 20, 20});

    // The named form ignores Links and Oben and takes margins of 100.
    B.SetDefault(QStringLiteral("Etikett 1"), 500, 300, 7, 9, true, false, true, AnschnBit(asOben));
    ExpectGeometrie(B, {500, 300, 100, 100, 100, 100});
    EXPECT_EQ(B.FName, QStringLiteral("Etikett 1"));
    EXPECT_TRUE(B.FFlipShow);
    EXPECT_TRUE(B.FRueckseite);
    EXPECT_EQ(B.FAnschnSeiten, AnschnBit(asOben));
}

TEST(LayoutBereich, RectanglesFollowBleedSidesAndTurn)
{
    struct Case
    {
        const char* Name;
        // With left and top active the inner rectangle starts at 30 + 10 = 40 and 20 + 30 = 50 and
        // shrinks to 540 - 10 = 530 by 360 - 30 = 330. Turned, GitterRect gives up the same 10 and
        // 30 at the right and bottom, so it starts at 0, 0 and is still 590 by 370.
        bool Anschnitte;
        TAnschnSeiten Seiten;
        bool FlipShow;
        TGPRectF Inner;
        TGPRectF Gitter;
    };
    // Bleed 10 left, 20 right, 30 top, 40 bottom; region 600 x 400 with margins 30 / 20.
    const Case Cases[] = {
        {"bleed off", false, AlleAnschnSeiten, false, {30, 20, 540, 360}, {0, 0, 600, 400}},
        {"no side", true, 0, false, {30, 20, 540, 360}, {0, 0, 600, 400}},
        {"left and top",
         true,
         TAnschnSeiten(AnschnBit(asLinks) | AnschnBit(asOben)),
         false,
         {40, 50, 530, 330},
         {10, 30, 590, 370}},
        {"all sides", true, AlleAnschnSeiten, false, {40, 50, 510, 290}, {10, 30, 570, 330}},
        // Turned, each side's bleed comes off the opposite edge; the inner rectangle is not turned.
        {"left and top turned",
         true,
         TAnschnSeiten(AnschnBit(asLinks) | AnschnBit(asOben)),
         true,
         {40, 50, 530, 330},
         {0, 0, 590, 370}},
        {"right and bottom turned",
         true,
         TAnschnSeiten(AnschnBit(asRechts) | AnschnBit(asUnten)),
         true,
         {30, 20, 520, 320},
         {20, 40, 580, 360}},
    };
    for (const Case& C : Cases) {
        TTestLayout Layout;
        Layout.FAnschnitte = C.Anschnitte;
        Layout.FAnschnLinks = 10;
        Layout.FAnschnRechts = 20;
        Layout.FAnschnOben = 30;
        Layout.FAnschnUnten = 40;
        Layout.Build({1});
        TLayoutBereich* B = Layout.GetBereich(0);
        // A side's bleed counts only if its bit is set here and bleed is on in the layout.
        B->FAnschnSeiten = C.Seiten;
        B->FFlipShow = C.FlipShow;
        EXPECT_EQ(B->InnerRect(), C.Inner) << C.Name;
        EXPECT_EQ(B->GetOrgInnerRect(), C.Inner) << C.Name;
        EXPECT_EQ(B->GitterRect(), C.Gitter) << C.Name;
        EXPECT_EQ(B->OuterRect(), B->PaintRect()) << C.Name;
    }
}

TEST(LayoutBereich, OffsetsMoveOnlyThePaintRectangleBetweenMoveToOffsetAndMoveBack)
{
    TLayoutBereich B(0, nullptr, -1, QString(), QString());
    B.SetDefault(200, 100, 70, 80, 10, 10);
    EXPECT_EQ(B.BereichRect(), (TGPRectF{70, 80, 200, 100}));
    // Adds the offset a second time for painting: 70 + 70 = 140 and 80 + 80 = 160.
    B.MoveToOffset();
    EXPECT_EQ(B.PaintRect(), (TGPRectF{140, 160, 200, 100}));
    // The point is tested against the moved paint rectangle, and the far edge belongs to it: 140 +
    // 200 = 340 and 160 + 100 = 260 are inside, 340.5 is out.
    EXPECT_TRUE(B.PtIsInBereichRect({340, 260}));
    EXPECT_FALSE(B.PtIsInBereichRect({340.5f, 260}));
    B.MoveBack();
    EXPECT_EQ(B.PaintRect(), B.BereichRect());

    TGPRectF Win{50, 90, 20, 20};
    // Only x is moved, from 50 to the region's left edge at 70; y = 90 already lies between 80 and
    // 180, and the size stays.
    B.CorrectFieldPos(Win);
    EXPECT_EQ(Win, (TGPRectF{70, 90, 20, 20}));
}

TEST(LayoutBereich, FillSetterKeepsTheOldFillForNone)
{
    TLayoutBereich B(0, nullptr, -1, QString(), QString());
    TFillInfo* Old = B.Fuellung();
    B.SetFuellung(nullptr);
    // Null leaves the same object in place. A new region has a blending fill prepared but switched
    // off.
    EXPECT_EQ(B.Fuellung(), Old);
    EXPECT_FALSE(Old->DoFill());
    EXPECT_EQ(Old->FillBG()->FillType(), ftBlending);
}

TEST(LayoutBereich, CloneIsAPlainRegionWithTheAssignedValues)
{
    TLayoutBereich B(3, nullptr, 5, QStringLiteral("ICON"), QStringLiteral("Rücken"));
    B.SetDefault(600, 400, 30, 20);
    B.FAnschnSeiten = AnschnBit(asUnten);
    TFontInfo Font;
    Font.SetName(QStringLiteral("Courier New"));
    B.SetFontInfo(Font);
    const auto C = B.Clone();
    EXPECT_EQ(C->BereichTyp(), 3);
    EXPECT_EQ(C->ImageIdx(), 5);
    EXPECT_EQ(C->FName, QStringLiteral("Rücken"));
    EXPECT_TRUE(C->DlgIcon().isEmpty());
    EXPECT_EQ(C->FRndLinks, 30);
    EXPECT_EQ(C->FAnschnSeiten, AnschnBit(asUnten));
    EXPECT_FALSE(C->FUseParentFont);
    EXPECT_EQ(C->DefinedFontInfo()->Name(), QStringLiteral("Courier New"));
    // Size stays with the original.
    EXPECT_EQ(C->Breite(), 0);
}

TEST(LayoutBereich, RecordWritesTwoZeroFloatsAndReadsBackWithoutTouchingUnstoredValues)
{
    TLayoutBereich B(0, nullptr, -1, QString(), QString());
    B.SetDefault(612.5f, 388, 31, 22);
    B.FGedreht = true;
    B.FRndUnten = 7;
    B.FUseParentFont = false;
    B.Fuellung()->SetDoFill(true);
    const QByteArray Bytes = WrittenBytes([&](TWriter& W) { B._Write(W); });

    // The record begins with width, height and two zero floats, followed by flags. The remaining
    // values are skipped, so only this start is pinned down here.
    EXPECT_TRUE(ReadAll(Bytes, [](TReader& R) {
        EXPECT_EQ(R.ReadFloat(), 612.5);
        EXPECT_EQ(R.ReadFloat(), 388);
        EXPECT_EQ(R.ReadFloat(), 0);
        EXPECT_EQ(R.ReadFloat(), 0);
        EXPECT_TRUE(R.ReadBoolean());
        EXPECT_FALSE(R.ReadBoolean());
        while (!R.EndOfStream())
            R.SkipValue();
    }));

    // Starts with a name, an offset and bleed sides that the record does not hold; they have to
    // survive the reading, while a second write has to give the same bytes.
    TLayoutBereich C(0, nullptr, -1, QString(), QStringLiteral("Etikett 2"));
    C.SetDefault(10, 10, 44, 55, 1, 1);
    C.FAnschnSeiten = AnschnBit(asRechts);
    EXPECT_TRUE(ReadAll(Bytes, [&](TReader& R) { C._Read(R); }));
    EXPECT_EQ(WrittenBytes([&](TWriter& W) { C._Write(W); }), Bytes);
    EXPECT_EQ(C.FName, QStringLiteral("Etikett 2"));
    EXPECT_EQ(C.OffsetX(), 44);
    EXPECT_EQ(C.FAnschnSeiten, AnschnBit(asRechts));
    // Reading sets the size but neither rectangle.
    EXPECT_EQ(C.Breite(), 612.5f);
    EXPECT_EQ(C.BereichRect(), (TGPRectF{44, 55, 10, 10}));
}

TEST(LayoutBereich, LegacyRecordMapsTheOldFillKind)
{
    TFakePictures Pictures;
    struct Case
    {
        int32_t Kind;
        bool DoFill;
        TFillType Type;
    };
    for (const Case& C : {Case{1, true, ftBlending}, Case{3, true, ftImage}, Case{4, true, ftHatched},
                          Case{0, false, ftNone}, Case{9, false, ftNone}}) {
        TLayoutBereich B(0, nullptr, -1, QString(), QString());
        EXPECT_TRUE(ReadAll(
            RecordV12(C.Kind), [&](TReader& R) { B._Read(R); }, 12))
            << C.Kind;
        EXPECT_EQ(B.Breite(), 500);
        EXPECT_TRUE(B.FRueckseite);
        EXPECT_EQ(B.FRndLinks, 11);
        EXPECT_EQ(B.FRndUnten, 14);
        EXPECT_FALSE(B.FUseParentFont);
        EXPECT_EQ(B.DefinedFontInfo()->Name(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(B.Fuellung()->DoFill(), C.DoFill) << C.Kind;
        TFillBasic* BG = B.Fuellung()->FillBG();
        // No fill may show as a null FillBG or as type ftNone; both count as none here.
        EXPECT_EQ(BG ? BG->FillType() : ftNone, C.Type) << C.Kind;
    }
}

TEST(LayoutBereich, LegacyRecordWithoutPictureModelIsAReadError)
{
    // No TFakePictures exists in this test. Kind 1 is not the picture kind, yet reading it already
    // needs the model.
    TLayoutBereich B(0, nullptr, -1, QString(), QString());
    EXPECT_THROW(ReadAll(
                     RecordV12(1), [&](TReader& R) { B._Read(R); }, 12),
                 EReadError);
}

TEST(LayoutBereich, PrintAreaStripsFromTheFakePrinter)
{
    struct Case
    {
        const char* Name;
        bool FlipPrint;
        // Left, top, right and bottom margins, then the page size. With margins 50 and 60 on a
        // page of 620 by 430, printing ends at 570 and 370, inside the region; the strips begin
        // there and are as wide as the margin. Turned printing mirrors them: a left margin of 40
        // lies at 600 - 40 = 560.
        TPrinterArea Area;
        std::vector<TGPRect> Strips;
    };
    // Region 600 x 400.
    const Case Cases[] = {
        {"inside", false, {0, 0, 0, 0, 2100, 2970}, {}},
        {"left and top", false, {40, 30, 0, 0, 2100, 2970}, {{0, 0, 40, 400}, {0, 0, 600, 30}}},
        {"right and bottom reach in",
         false,
         {0, 0, 50, 60, 620, 430},
         {{570, 0, 50, 400}, {0, 370, 600, 60}}},
        {"turned left and top", true, {40, 30, 0, 0, 2100, 2970}, {{560, 0, 40, 400}, {0, 370, 600, 30}}},
        {"turned right and bottom", true, {0, 0, 50, 60, 620, 430}, {{0, 0, 50, 400}, {0, 0, 600, 60}}},
    };
    for (const Case& C : Cases) {
        TLayoutBereich B(0, nullptr, -1, QString(), QString());
        B.SetDefault(600, 400, 30, 30);
        B.FFlipPrint = C.FlipPrint;
        // Has to exist while CurrentPrinterArea is asked, since the area of this case comes from
        // it.
        TFakePrinter Printer(C.Area);
        EXPECT_EQ(B.DruckbereichStreifen(CurrentPrinterArea()), C.Strips) << C.Name;
    }
}

TEST(LayoutBereich, PaintFlipedTurnsOnlyOnTheCompleteSheet)
{
    TGPBitmap Bitmap(10, 10);
    TMyGraphics Graphics(&Bitmap);
    TLayoutBereich B(0, nullptr, -1, QString(), QString());
    B.SetDefault(600, 400, 30, 30);
    B.FFlipShow = true;
    TLayoutBereich Other(0, nullptr, -1, QString(), QString());
    // The window's page services keep the region shown alone.
    TSeitenService Pages;
    TPageService* Saved = DesignServices().Pages;
    // Pages is local, so the global pointer has to be put back before the test ends.
    DesignServices().Pages = &Pages;

    // Captures the transform in effect while painting and checks that the graphics object is back
    // at identity afterwards, so repeated calls do not add up.
    auto Seen = [&] {
        TGPMatrix Inside;
        B.PaintFliped(&Graphics, [&](TMyGraphics* G) { G->GetTransform(&Inside); });
        TGPMatrix After;
        Graphics.GetTransform(&After);
        EXPECT_TRUE(After.IsIdentity());
        float M[6];
        Inside.GetElements(M);
        return std::vector<float>(M, M + 6);
    };
    // A half turn within the region: x becomes 600 - x and y becomes 400 - y. With another region
    // shown alone, or with FFlipShow off, painting stays unturned.
    EXPECT_EQ(Seen(), (std::vector<float>{-1, 0, 0, -1, 600, 400}));
    Pages.SetAktBereich(&Other);
    EXPECT_EQ(Seen(), (std::vector<float>{1, 0, 0, 1, 0, 0}));
    Pages.SetAktBereich(nullptr);
    B.FFlipShow = false;
    EXPECT_EQ(Seen(), (std::vector<float>{1, 0, 0, 1, 0, 0}));
    DesignServices().Pages = Saved;
}

} // namespace

} // namespace LayoutBereichTest
