/*
 * Checks a page layout with its sheets, pages and regions: lookup by point, index and stored
 * reference, deleting pages, bleed geometry, crop marks and the stored section. TTestLayout builds
 * the structure; Build({2, 1}) gives one sheet with two pages that hold two regions and one.
 * Reading fills a structure that already exists, so a target layout is built in the same shape
 * before _Read. Sections of older versions are put together by hand to see which values stay as
 * they were.
 */
#include "document/LayoutBasis.h"
#include "DocumentSupport.h"
#include "TestSupport.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "foundation/StringList.h"
#include "graphics/FontInfo.h"

#include <gtest/gtest.h>

namespace LayoutBasisTest {

namespace {

TEST(LayoutBasisSeite, RegionsStaySortedByTypeAndAreFoundByPoint)
{
    TTestLayout Layout;
    TTestSeite Seite(&Layout, nullptr, 0, QStringLiteral("Seite"));
    for (TBereichTyp Typ : {2, 0, 1}) {
        auto B = std::make_unique<TLayoutBereich>(Typ, &Seite, -1, QString(), QStringLiteral("B%1").arg(Typ));
        // Places the three regions side by side, each 100 wide: type 2 covers x from 200 to 300.
        // Adding them as 2, 0, 1 makes the order by type a result of AddBereich.
        B->SetDefault(100, 100, 100.0f * Typ, 0, 10, 10);
        Seite.AddBereich(std::move(B));
    }
    TStringList Names;
    Seite.FillBereiche(&Names);
    ASSERT_EQ(Names.Count(), 3);
    for (int32_t I = 0; I < 3; ++I) {
        EXPECT_EQ(Seite.Bereiche(I)->BereichTyp(), I);
        EXPECT_EQ(Names.Strings(I), QStringLiteral("B%1").arg(I));
        EXPECT_EQ(Names.Objects(I), Seite.Bereiche(I));
    }
    EXPECT_EQ(Seite.GetBereich(250, 50), Seite.Bereiche(2));
    EXPECT_EQ(Seite.GetBereich(100, 100), Seite.Bereiche(0)); // shared edge: the first in list order
    EXPECT_EQ(Seite.GetBereich(50, 500), Seite.Bereiche(0));  // outside every region
    EXPECT_EQ(Seite.Bereiche(3), nullptr);
    // An index outside the list adds nothing, although a new region is handed over; deleting at -1
    // or at the count 3 is ignored as well.
    Seite.SetBereiche(7, std::make_unique<TLayoutBereich>(0, &Seite, -1, QString(), QString()));
    EXPECT_EQ(Seite.AnzahlBereiche(), 3);
    Seite.DelBereich(-1);
    Seite.DelBereich(3);
    EXPECT_EQ(Seite.AnzahlBereiche(), 3);
}

TEST(LayoutBlatt, DeletingAPageRenumbersTheRest)
{
    TTestLayout Layout;
    Layout.Build({1, 1, 1});
    TLayoutBlatt* Blatt = Layout.GetBlatt(0);
    // Names the sheet as its parent and has index 0 but is not in the sheet's list, so DelSeite
    // has to look for the page itself and not go by its index.
    TTestSeite Fremd(&Layout, Blatt, 0, QString());
    EXPECT_EQ(Blatt->DelSeite(&Fremd), nullptr);
    EXPECT_EQ(Blatt->DelSeite(nullptr), nullptr);
    TLayoutBasisSeite* Zweite = Blatt->Seiten(1);
    const auto Erste = Blatt->DelSeite(Blatt->Seiten(0));
    ASSERT_NE(Erste, nullptr);
    ASSERT_EQ(Blatt->AnzSeiten(), 2);
    EXPECT_EQ(Blatt->Seiten(0), Zweite);
    EXPECT_EQ(Blatt->Seiten(0)->Index(), 0);
    EXPECT_EQ(Blatt->Seiten(1)->Index(), 1);
}

TEST(LayoutBlatt, ClearingPagesDeletesOrMovesTheirFields)
{
    TTestLayout Layout;
    Layout.Build({1, 1, 1});
    TLayoutBlatt* Blatt = Layout.GetBlatt(0);
    auto* Erste = static_cast<TTestSeite*>(Blatt->Seiten(0));
    // Starts at index 1 and reaches past the last of the three pages; the surplus is ignored and
    // only page 0 remains. Erste can be read until the full ClearSeiten below.
    Blatt->ClearSeiten(1, 4);
    EXPECT_EQ(Blatt->AnzSeiten(), 1);
    EXPECT_EQ(Erste->MovedTo, -1);
    Blatt->ClearSeiten();
    EXPECT_EQ(Blatt->AnzSeiten(), 0);
}

TEST(LayoutBasis, RegionReferencesNamingNothingAnswerNone)
{
    TTestLayout Layout;
    Layout.Build({2, 1});
    EXPECT_NE(Layout.GetBereich(1), nullptr);
    EXPECT_NE(Layout.GetBereich(1, 0), nullptr);
    struct Case
    {
        int32_t BlattArt, Seite, Bereich;
    };
    // Each reference is just outside the structure: page 0 has regions 0 and 1, page 1 has only
    // region 0, and there is no page 2 and no sheet kind 1.
    for (const Case& C :
         {Case{0, 0, 2}, Case{0, 0, -1}, Case{0, 1, 1}, Case{0, 2, 0}, Case{0, -1, 0}, Case{1, 0, 0}}) {
        EXPECT_EQ(Layout.GetBereich(TBlattArt(C.BlattArt), C.Seite, C.Bereich), nullptr)
            << C.BlattArt << " " << C.Seite << " " << C.Bereich;
    }
}

TEST(LayoutBereichService, StoredReferencesResolveAgainstTheLayout)
{
    TTestLayout Layout;
    Layout.Build({2, 1});
    const TLayoutBereichService Service(&Layout);
    TLayoutBereich* Zweite = Layout.GetBereich(1, 0);
    int32_t A = -1, B = -1, C = -1;
    Service.StoreRef(Zweite, A, B, C);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 1);
    EXPECT_EQ(C, 0);
    EXPECT_EQ(Service.GetBereich(A, B, C), Zweite);
    // 256 would become 0, a sheet kind that exists, if it were cut to a byte; the range has to
    // hold for the full number.
    for (int32_t BlattArt : {256, -1, 1, 7})
        EXPECT_EQ(Service.GetBereich(BlattArt, 0, 0), nullptr) << BlattArt;
    EXPECT_EQ(Service.GetBereich(0, 2, 0), nullptr);
    EXPECT_EQ(Service.GetBereich(0, 0, 2), nullptr);
}

TEST(LayoutBasis, GeometryWithAndWithoutBleed)
{
    TTestLayout Layout;
    Layout.FBreite = 2100;
    Layout.FHoehe = 2970;
    EXPECT_EQ(Layout.GetBlattRect(), Layout.GetPageRect());
    EXPECT_EQ(Layout.DruckBreite(), 2100);
    EXPECT_EQ(Layout.GetAnschnittLinks(), 0);
    Layout.FAnschnitte = true;
    Layout.FAnschnLinks = 10;
    Layout.FAnschnRechts = 20;
    Layout.FAnschnOben = 30;
    Layout.FAnschnUnten = 40;
    // Bleed comes off each side: 2100 - 10 - 20 = 2070 wide and 2970 - 30 - 40 = 2900 high,
    // starting at 10, 30. The print rectangle has the same size but starts at 0, 0, and the lower
    // half of the page ignores the bleed.
    EXPECT_EQ(Layout.GetBlattRect(), (TGPRectF{10, 30, 2070, 2900}));
    EXPECT_EQ(Layout.GetPrintRect(), (TGPRectF{0, 0, 2070, 2900}));
    EXPECT_EQ(Layout.SeitenHaelfteUnten(), (TGPRectF{0, 1485, 2100, 1485}));
    EXPECT_TRUE(Layout.AktAddAnschnitte());
}

TEST(LayoutBasis, SelectedSheetFormatSetsTheFormatInEffectOnlyOnAChange)
{
    TTestLayout Layout;
    Layout.FAktBlattFormat = ssDIN_A3;
    Layout.SetSelBlattFormat(ssUnknown);
    EXPECT_EQ(Layout.FAktBlattFormat, ssDIN_A3);
    Layout.SetSelBlattFormat(ssDIN_A4);
    EXPECT_EQ(Layout.SelBlattFormat(), ssDIN_A4);
    EXPECT_EQ(Layout.FAktBlattFormat, ssDIN_A4);
}

TEST(LayoutBasis, WriteReadWriteKeepsTheSection)
{
    TTestLayout Source;
    Source.Build({2, 1});
    Source.FBreite = 2100;
    Source.FHoehe = 2970;
    Source.FAnschnitte = true;
    Source.FAnschnUnten = 25;
    Source.FSelDrucker = QStringLiteral("Büro");
    Source.SetSelBlattFormat(ssDIN_A5);
    Source.FSchnittmarken = false;
    Source.GetBereich(1)->FRndLinks = 77;
    Source.GetSeite(1)->FUseParentFont = false;
    const QByteArray Bytes = WrittenBytes([&](TWriter& W) { Source._Write(W); });

    TTestLayout Target;
    Target.Build({2, 1});
    bool Ok = false;
    EXPECT_TRUE(ReadAll(Bytes, [&](TReader& R) { Ok = Target._Read(R); }));
    EXPECT_TRUE(Ok);
    // Equal bytes cover the stored values together; the two checks after it also catch a value
    // that neither writing nor reading handles, for which the bytes would still match.
    EXPECT_EQ(WrittenBytes([&](TWriter& W) { Target._Write(W); }), Bytes);
    EXPECT_EQ(Target.GetBereich(1)->FRndLinks, 77);
    EXPECT_EQ(Target.FSelDrucker, QStringLiteral("Büro"));
}

TEST(LayoutBasis, MoreSheetKindRecordsThanTheStructureHoldsFailTheRead)
{
    TTestLayout Source;
    Source.Build({1});
    Source.AddBlattArt(1);
    const QByteArray Bytes = WrittenBytes([&](TWriter& W) { Source._Write(W); });
    TTestLayout Target;
    Target.Build({1});
    // Starts as true, so the false can only come from _Read, which meets a record for sheet kind 1
    // that Target does not have.
    bool Ok = true;
    ReadAll(Bytes, [&](TReader& R) { Ok = Target._Read(R); });
    EXPECT_FALSE(Ok);
}

TEST(LayoutBasis, CropColourTakesTheShortFormBelowAlpha128)
{
    struct Case
    {
        ARGB Farbe;
        QByteArray Tail;
    };
    // As a signed 32-bit number 0x7FC0C0C0 is still positive and takes four bytes, lowest first.
    // 0xFFC0C0C0 exceeds 0x7FFFFFFF and is stored in eight, with four zero bytes on top.
    const Case Cases[] = {
        {0x7FC0C0C0, Bytes({vaInt32, 0xC0, 0xC0, 0xC0, 0x7F, vaFalse})},
        {0xFFC0C0C0, Bytes({vaInt64, 0xC0, 0xC0, 0xC0, 0xFF, 0, 0, 0, 0, vaFalse})},
    };
    for (const Case& C : Cases) {
        TTestLayout Source;
        Source.FSchnittmFarbe = C.Farbe;
        const QByteArray Bytes = WrittenBytes([&](TWriter& W) { Source._Write(W); });
        EXPECT_TRUE(Bytes.endsWith(C.Tail)) << Hex(Bytes).toStdString();
        TTestLayout Target;
        // 0xFFC0C0C0 is also what a new layout starts with, so without this the second case would
        // pass even if the colour were not read.
        Target.FSchnittmFarbe = 0;
        EXPECT_TRUE(ReadAll(Bytes, [&](TReader& R) { EXPECT_TRUE(Target._Read(R)); }));
        EXPECT_EQ(Target.FSchnittmFarbe, C.Farbe);
    }
}

// The base section as a file of version fv holds it, with no sheet-kind records.
QByteArray OldSection(int32_t fv)
{
    // The order of the writes is the format. Versions from 24 on add the printer, the selected
    // sheet format before the one in effect, a flag and the crop colour; below that the section
    // ends after the bleed values and one flag.
    return WrittenBytes([fv](TWriter& W) {
        W.WriteFloat(1000);
        W.WriteFloat(500);
        TFontInfo().Write(&W);
        W.WriteBoolean(true);
        for (float Anschnitt : {11, 12, 13, 14})
            W.WriteFloat(Anschnitt);
        W.WriteBoolean(false);
        if (fv >= 24) {
            W.WriteString(QStringLiteral("Etikettendrucker"));
            W.WriteInteger(int32_t(ssDIN_A4));
            W.WriteInteger(int32_t(ssDIN_A3));
            W.WriteBoolean(false);
            W.WriteInteger(int64_t(0x11223344));
        }
    });
}

TEST(LayoutBasis, OlderSectionsKeepWhatTheyDoNotHold)
{
    struct Case
    {
        int32_t fv;
        bool AvailSheetSizes;
        QString Drucker;
        TSheetSize Sel, Akt;
        bool Schnittmarken;
        ARGB Farbe;
    };
    const Case Cases[] = {
        {22, true, QStringLiteral("Vorher"), ssDIN_A5, ssDIN_A0, true, 0xFFC0C0C0},
        {25, false, QStringLiteral("Etikettendrucker"), ssDIN_A4, ssDIN_A3, false, 0x11223344},
    };
    for (const Case& C : Cases) {
        TTestLayout Layout;
        Layout.Build({1});
        Layout.FSelDrucker = QStringLiteral("Vorher");
        Layout.SetSelBlattFormat(ssDIN_A5);
        // Has to follow SetSelBlattFormat, which sets the format in effect as well and would
        // replace A0 by A5.
        Layout.FAktBlattFormat = ssDIN_A0;
        bool Ok = false;
        // Below 28 each page reads its record: give the one page one.
        const QByteArray Seite = WrittenBytes([&](TWriter& W) { Layout.GetSeite(0)->_Write(W); });
        EXPECT_TRUE(ReadAll(
            OldSection(C.fv) + Seite, [&](TReader& R) { Ok = Layout._Read(R); }, C.fv))
            << C.fv;
        EXPECT_TRUE(Ok);
        EXPECT_EQ(Layout.FBreite, 1000);
        EXPECT_TRUE(Layout.FAnschnitte);
        EXPECT_EQ(Layout.FAnschnUnten, 14);
        EXPECT_FALSE(Layout.FAddAnschnitte);
        EXPECT_EQ(Layout.FAvailSheetSizes, C.AvailSheetSizes) << C.fv;
        EXPECT_EQ(Layout.FSelDrucker, C.Drucker) << C.fv;
        EXPECT_EQ(Layout.SelBlattFormat(), C.Sel) << C.fv;
        EXPECT_EQ(Layout.FAktBlattFormat, C.Akt) << C.fv;
        EXPECT_EQ(Layout.FSchnittmarken, C.Schnittmarken) << C.fv;
        EXPECT_EQ(Layout.FSchnittmFarbe, C.Farbe) << C.fv;
    }
}

TEST(LayoutBasis, OldFilesTakeSheetSizeFontAndPageFillFromTheFirstRegionRecord)
{
    // Reading a record of version 12 needs a picture model; without one it raises EReadError.
    TFakePictures Pictures;
    TTestLayout Layout;
    Layout.Build({1});
    bool Ok = false;
    // The document's record, then the record of the page's one region.
    EXPECT_TRUE(ReadAll(
        RecordV12(1) + RecordV12(4), [&](TReader& R) { Ok = Layout._Read(R); }, 12));
    EXPECT_TRUE(Ok);
    EXPECT_EQ(Layout.FBreite, 500);
    EXPECT_EQ(Layout.FHoehe, 300);
    EXPECT_EQ(Layout.FontInfo()->Name(), QStringLiteral("Times New Roman"));
    TLayoutBasisSeite* Seite = Layout.GetSeite(0);
    EXPECT_EQ(Seite->FontInfo()->Name(), QStringLiteral("Times New Roman"));
    // Kind 1 reads as ftBlending and kind 4 as ftHatched, so the fills tell the records apart: the
    // first feeds the layout and the page, the second the region.
    EXPECT_EQ(Seite->Fuellung()->FillBG()->FillType(), ftBlending);
    EXPECT_EQ(Layout.GetBereich(0)->Fuellung()->FillBG()->FillType(), ftHatched);
}

TEST(LayoutBasis, CropMarks)
{
    const TGPRectF Page{100, 100, 1000, 500}; // right 1100, bottom 600
    struct Case
    {
        const char* Name;
        bool Anschnitte;
        bool Center;
        TPrinterArea Area;
        std::vector<TSchnittmarke> Marks;
    };
    // The last four numbers are the edges of the printable area: left, top, right, bottom. Here
    // there is room for a mark of 50 at a distance of 10 from the page, as from 40 to 90 before
    // the left edge at 100.
    const TPrinterArea Wide{0, 0, 0, 0, 0, 0, 0, 0, 2000, 2000};
    // Leaves 3 on the left and 20 on the other sides, less than the 60 an outside mark takes, so
    // marks run inwards from the page edge, as from 1050 to 1100.
    const TPrinterArea Tight{0, 0, 0, 0, 0, 0, 97, 80, 1120, 620};
    const Case Cases[] = {
        {"outside on every side",
         false,
         true,
         Wide,
         {{40, 100, 90, 100},
          {40, 600, 90, 600},
          {1110, 100, 1160, 100},
          {1110, 600, 1160, 600},
          {100, 40, 100, 90},
          {1100, 40, 1100, 90},
          {100, 610, 100, 660},
          {1100, 610, 1100, 660}}},
        {"centred, inside where there is no room",
         false,
         true,
         Tight,
         {{100, 100, 150, 100},
          {100, 600, 150, 600},
          {1050, 100, 1100, 100},
          {1050, 600, 1100, 600},
          {100, 100, 100, 150},
          {1100, 100, 1100, 150},
          {100, 550, 100, 600},
          {1100, 550, 1100, 600}}},
        // The left edge lies 3 inside the printable area: no left marks; the top edge 20 inside.
        {"not centred",
         false,
         false,
         Tight,
         {{1050, 100, 1100, 100},
          {1050, 600, 1100, 600},
          {100, 100, 100, 150},
          {1100, 100, 1100, 150},
          {100, 550, 100, 600},
          {1100, 550, 1100, 600}}},
        {"bleed",
         true,
         false,
         Tight,
         {{110, 100, 110, 50},
          {110, 600, 110, 650},
          {1080, 100, 1080, 50},
          {1080, 600, 1080, 650},
          {100, 130, 50, 130},
          {1100, 130, 1150, 130},
          {100, 560, 50, 560},
          {1100, 560, 1150, 560}}},
    };
    for (const Case& C : Cases) {
        TTestLayout Layout;
        Layout.FAnschnitte = C.Anschnitte;
        // Set in each case but used only with bleed on. Marks then sit at the trimmed edges, x =
        // 100 + 10 = 110 and 1100 - 20 = 1080, y = 130 and 560, start at the page edge and run 50
        // outwards, even beyond the printable area of Tight. The order of the marks counts in the
        // comparison.
        Layout.FAnschnLinks = 10;
        Layout.FAnschnRechts = 20;
        Layout.FAnschnOben = 30;
        Layout.FAnschnUnten = 40;
        EXPECT_EQ(Layout.Schnittmarken(Page, C.Center, C.Area), C.Marks) << C.Name;
    }
}

} // namespace

} // namespace LayoutBasisTest
