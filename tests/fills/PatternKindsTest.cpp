/*
 * Runs the same checks over every pattern kind in one table: writing and reading back, cloning,
 * and painting inside a rectangle. Each table entry builds a new pattern on demand, so a test can
 * change or destroy its copy without touching the others. Two further tests feed the loader
 * records that do not come from a pattern's own writer, damaged ones that have to raise EReadError
 * and hand-made ones that have to survive unchanged. A new kind gets the first three checks by
 * gaining an entry in the table.
 */
#include "fills/PatternKinds.h"

#include "FillsPaintSupport.h"
#include "PatternSupport.h"
#include "fills/PatternFills.h"
#include "fills/PatternFlower.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternRauten.h"
#include "fills/PatternRays.h"
#include "fills/PatternShapes.h"
#include "fills/PatternTexture.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/LineStyleBox.h"
#include "shapes/GdiPExtShapeForms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace PatternKindsTest {

namespace {

// Appends to whatever colours the fill already holds instead of replacing them, so the list grows
// by two and its count in the record changes as well.
void SomeColors(TPatternFill* Fill)
{
    Fill->SetFillType(pftMultiColor);
    Fill->AddColor(0xFF123456);
    // Half transparent, so a record that dropped the alpha would not come back the same.
    Fill->AddColor(0x80FEDCBA);
}

// Every kind with values away from its defaults.
struct TKindCase
{
    // Shown in failure messages, since the loops run all kinds within one test.
    const char* Name;
    // Returns a new pattern at each call, owned by the caller.
    std::function<TPatternBasicPtr()> Make;
};

const std::vector<TKindCase>& KindCases()
{
    // Built once, at the first call; only the builders are kept here, not patterns, so no state
    // passes from one test to the next.
    static const std::vector<TKindCase> cases = {
        {"flower",
         [] {
             auto p = std::make_unique<TPatternFlower>();
             p->SetOffsetX(3.5f);
             // A negative value, to show that the sign survives the record.
             p->SetDeltaY(-2);
             p->SetStagger(true);
             p->SetRadius(12.25f);
             p->SetAbstand(4);
             // Length and breadth differ, so a reader that swapped them would write other bytes.
             p->SetBlattLaenge(33);
             p->SetBlattBreite(17);
             p->SetBlaetter(5);
             p->SetAngle(12.5f);
             p->SetDiffColors(true);
             SomeColors(p->PentalFill());
             p->CenterLine()->SetUsed(true);
             // One line changes its use and the other its width, so the two line records of the
             // flower can't be mistaken for each other.
             p->PentalLine()->SetWidth(3);
             // Ownership passes from the typed pointer to TPatternBasicPtr. The typed one was
             // needed to reach the setters of this kind.
             return TPatternBasicPtr(p.release());
         }},
        {"star",
         [] {
             auto p = std::make_unique<TPatternStar>();
             p->SetCorners(7);
             // Negative, which also makes the star's cell larger than twice its radius.
             p->SetConcav(-20);
             p->SetRadius(55);
             p->SetAngle(-10);
             p->SetInColors(true);
             p->SetBlendCenter(true);
             // Has an alpha of its own, unlike the opaque line colour set below.
             p->SetInnerColor(0x80112233);
             SomeColors(p->Fill());
             p->Line()->SetColor(0xFF00FF00);
             return TPatternBasicPtr(p.release());
         }},
        {"circles",
         [] {
             auto p = std::make_unique<TPatternCircles>();
             p->SetInnerRadius(9);
             p->SetOuterCircles(4);
             p->SetOuterDistance(1.5f);
             p->SetOuterRadius(6);
             p->SetOuterAngle(45);
             p->SetDiffColors(true);
             // Only the outer fill is changed; the inner one goes through the record with its
             // starting colours.
             SomeColors(p->OuterFill());
             p->InnerLine()->SetUsed(true);
             return TPatternBasicPtr(p.release());
         }},
        {"rays",
         [] {
             auto p = std::make_unique<TPatternRays>();
             // The two centre values differ from each other and from the middle, so that an
             // exchange of the directions would show.
             p->SetInnerSize(0.3f);
             p->SetCenterH(0.2f);
             p->SetCenterV(0.7f);
             p->SetRays(9);
             p->SetRayAbsWidth(4);
             p->SetRayRelWidth(0.5f);
             // Start and end are kept in ascending order within 0 to 1.
             p->SetRayStart(0.2f);
             p->SetRayEnd(0.9f);
             p->SetRayAutoLen(false);
             p->SetRayPeaked(true);
             p->SetRayAsLine(true);
             SomeColors(p->RayFill());
             p->InnerLine()->SetUsed(false);
             return TPatternBasicPtr(p.release());
         }},
        {"tiles: rectangle",
         [] {
             // A tile is a plain local and dies when the builder returns, so the pattern made from
             // it can't depend on it afterwards. All tile entries work this way.
             TPatternTileRechteck t;
             t.SetSizeX(80);
             t.SetSizeY(30);
             // The three sizes 80, 30 and 3 are all different, so no two can change places
             // unnoticed.
             t.SetSizeF(3);
             t.SetVersatz(ptrvDreiViertel);
             t.SetFortlaufend(false);
             t.SetFugenFarbe(0x80FF0000);
             t.SetDrehung(12);
             SomeColors(t.KachelFuellung());
             return TPatternBasicPtr(new TPatternTiles(t));
         }},
        {"tiles: rhombus",
         [] {
             // The fill is left as it starts, so this entry also covers a tile whose fill was
             // never touched.
             TPatternTileRaute t;
             t.SetRautenBreite(60);
             t.SetRautenHoehe(70);
             t.SetFugenBreite(1);
             return TPatternBasicPtr(new TPatternTiles(t));
         }},
        {"tiles: hexagon",
         [] {
             TPatternTileSechseck t;
             t.SetGroesse(90);
             t.SetAufSpitze(true);
             SomeColors(t.Fuellung());
             return TPatternBasicPtr(new TPatternTiles(t));
         }},
        {"tiles: octagon",
         [] {
             TPatternTileAchteck t;
             t.SetGroesse(120);
             t.SetGedreht(true);
             // The octagon has more than one fill; changing this one alone shows that each is
             // stored in its own place.
             SomeColors(t.FuellungQ());
             return TPatternBasicPtr(new TPatternTiles(t));
         }},
        {"tiles: elbow",
         [] {
             TPatternTileEllenbogen t;
             t.SetLaenge(150);
             t.SetGespiegelt(true);
             t.SetFugenFarbe(0xFF000000);
             return TPatternBasicPtr(new TPatternTiles(t));
         }},
        {"tiles: parquet",
         [] {
             TPatternTileParkett t;
             t.SetLaenge(70);
             t.SetAnordnung(tpaHHVV);
             t.SetVersatz(tpvOben);
             // Again one fill among several, so a record that mixed up their order would not write
             // the same bytes.
             SomeColors(t.FuellungV2());
             return TPatternBasicPtr(new TPatternTiles(t));
         }},
        {"stripes",
         [] {
             auto p = std::make_unique<TPatternStripes>();
             auto s = std::make_unique<TPatternStripe>();
             // The stripe's own size and gap, 22 and 3, differ from the shared 7 and 2 set below.
             // Both pairs belong to the pattern's state even while the shared ones are switched
             // on.
             s->SetSize(22);
             s->SetGap(3);
             SomeColors(s->Fill());
             // The list takes over the stripe, and s is empty from here on.
             p->AddStripe(std::move(s));
             p->SetAngle(30);
             p->SetSameSizes(true);
             p->SetStripeSize(7);
             p->SetSameGaps(true);
             p->SetStripeGap(2);
             return TPatternBasicPtr(p.release());
         }},
        {"threads",
         [] {
             auto p = std::make_unique<TPatternThreads>();
             p->SetBezier(true);
             p->SetPatternSize(32);
             p->SetAnzahl(20);
             p->SetLaenge(10);
             p->SetDrehung(15.5);
             p->SetAbweichung(4);
             p->SetRundung(90);
             p->SetDicke(2);
             p->SetZufall(true);
             p->SetQuer(true);
             // Adds a translucent colour to those the pattern starts with.
             p->AddFarbe(0x80ABCDEF);
             return TPatternBasicPtr(p.release());
         }},
        {"gingham",
         [] {
             auto p = std::make_unique<TPatternVichy>();
             p->SetVichyMuster(pvmKarosNurVert);
             p->SetHatchStyle(5);
             // The vertical list gains a stripe while the horizontal one keeps its length, so the
             // two counts are not treated alike by accident.
             p->AddStripeV(std::make_unique<TPatternWebStripe>(0xFF112233));
             // Needs a horizontal stripe to exist already, which a new pattern provides.
             p->StripesH(0)->SetSize(7);
             p->SetAngle(15);
             p->SetSameSizesV(true);
             p->SetStripeSizeV(12);
             // Sizes are shared in one direction and gaps in the other, so a mix-up of V and H
             // would show in the bytes.
             p->SetSameGapsH(true);
             p->SetStripeGapH(3);
             p->SetStartGapH(true);
             p->SetOpaque(true);
             return TPatternBasicPtr(p.release());
         }},
        {"tartan",
         [] {
             auto p = std::make_unique<TPatternTartan>();
             p->SetHatchStyle(10);
             p->SetAngle(-20);
             p->SetOpaque(true);
             // Starts as a copy of the pattern's first band with another colour. The changes that
             // follow belong to the new band and leave the first one as it was.
             auto band = std::make_unique<TPatternTartanBand>(*p->Bands(0), 0xFFFF0000);
             band->SetSize(60);
             band->SetOverlap(0.3f);
             // Gives the second band fewer stripes than the copied one had, so the reader has to
             // take the count from each band separately.
             band->DeleteStripe(0);
             p->AddBand(std::move(band));
             return TPatternBasicPtr(p.release());
         }},
        {"confetti",
         [] {
             auto p = std::make_unique<TPatternKonfetti>();
             p->SetBlaettchenMenge(30);
             p->SetVerteilMuster(bfHorz);
             p->SetVerteilInverse(true);
             p->SetFarben(pkfAuswahl);
             p->SetFarbeFest(0x80FFFFFF);
             // The list colour and the fixed colour above are stored separately; both are set,
             // although the chosen mode may need only one of them.
             p->FarbeAdd(0xFF010203);
             p->SetFarbenZufall(rcrDark);
             p->SetFarbenGrau(true);
             // The minimum stays below the maximum, and the fraction in 9.5 has to survive as a
             // float.
             p->SetMinGroesse(5);
             p->SetMaxGroesse(9.5f);
             p->SetVollstaendig(false);
             return TPatternBasicPtr(p.release());
         }},
        {"squares",
         [] {
             auto p = std::make_unique<TPatternQuadrate>();
             // Rows and columns differ, so the grid has 3 * 4 squares and an exchange of the two
             // counts would show.
             p->SetReihen(3);
             p->SetSpalten(4);
             p->SetGroesse(12);
             p->SetZwischenraum(3);
             p->SetDrehung(30);
             p->SetDrehVerlauf(bfVert);
             p->SetDrehInverse(true);
             // Another gradient than the one for the turns, since both are stored as the same
             // type.
             p->SetFarbVerlauf(bfCircular);
             p->SetFarben(pqfVerlaufQ);
             p->SetFarbe2(0xFF00FF00);
             p->SetFarbenZufall(rcrBright);
             p->SetHAbstand(5);
             p->SetVAlign(raFar);
             return TPatternBasicPtr(p.release());
         }},
        {"texture",
         [] {
             auto p = std::make_unique<TPatternTexture>();
             // Names no existing picture. The record holds the name, so reading, writing and
             // cloning can be checked without one; the paint test leaves this kind out.
             p->SetTextureFile(QStringLiteral("/nicht/da.png"));
             p->SetTextFaerben(true);
             p->SetTextHue(33);
             p->SetTextSat(44);
             p->SetTextBri(120);
             p->SetTileSize(0.75f);
             p->SetOffsetX(4);
             p->SetOffsetY(-3);
             p->SetAngle(10);
             p->SetWrapMode(WrapModeTileFlipY);
             return TPatternBasicPtr(p.release());
         }},
        {"shapes",
         [] {
             auto p = std::make_unique<TPatternShapes>();
             p->SetShapeForm(esfRectangle);
             // Width and height differ, which matters only because SetSquare is switched off
             // below.
             p->SetWidth(40);
             p->SetHeight(30);
             p->SetAngle(15);
             p->SetSquare(false);
             p->SetBlendCenter(true);
             p->SetBlendReverse(true);
             p->SetStagger(false);
             SomeColors(p->Fill());
             p->Line()->SetWidth(4);
             return TPatternBasicPtr(p.release());
         }},
        {"lozenges",
         [] {
             auto p = std::make_unique<TPatternRauten>();
             p->SetStars(true);
             p->SetAnzahl(8);
             p->SetGroesse(60);
             p->SetAngle(5);
             p->SetBlendCenter(true);
             SomeColors(p->Fill());
             return TPatternBasicPtr(p.release());
         }},
        {"Christmas stars",
         [] {
             auto p = std::make_unique<TPatternXmasStar>();
             p->SetDoRepeat(false);
             p->SetSternTyp(pwtKonkav);
             p->SetAnzahlSterne(33);
             p->SetSternArten(true, false, true);
             p->SetVerteilMuster(bfCircular);
             p->SetVerteilInverse(true);
             p->SetVollstaendig(false);
             // The fields of two different star parts are changed directly, one in each, so that
             // their records can be told apart.
             p->Abgr()->SizeMax = 140;
             p->Konk()->BlendReverse = true;
             return TPatternBasicPtr(p.release());
         }},
    };
    return cases;
}

} // namespace

TEST(PatternKindsTest, RecordsReadBackAndWriteTheSameBytes)
{
    for (const TKindCase& c : KindCases()) {
        // Written, read and written again. The second writing is compared with the first because
        // the patterns have no comparison of their own in use here; a value read into the wrong
        // place shows up as changed bytes.
        const TPatternBasicPtr original = c.Make();
        const QByteArray bytes = WrittenPattern(*original);
        bool atEnd = false;
        const TPatternBasicPtr read = LoadedPattern(bytes, &atEnd);
        // Stops the test if the kind is wrong, because comparing the bytes would then say nothing
        // useful.
        ASSERT_EQ(read->PatternType(), original->PatternType()) << c.Name;
        // Catches a reader that stops early and would leave the next record in a stream misplaced.
        EXPECT_TRUE(atEnd) << c.Name;
        EXPECT_EQ(WrittenPattern(*read), bytes) << c.Name;
    }
}

TEST(PatternKindsTest, ClonesWriteTheSameBytesAndOwnTheirParts)
{
    for (const TKindCase& c : KindCases()) {
        const TPatternBasicPtr original = c.Make();
        TPatternBasicPtr clone = original->Clone();
        ASSERT_NE(clone.get(), original.get());
        EXPECT_EQ(WrittenPattern(*clone), WrittenPattern(*original)) << c.Name;
        // Taken while the clone is still alive, then compared after its end. Parts owned by both
        // would be gone by the second writing.
        const QByteArray before = WrittenPattern(*original);
        clone.reset();
        EXPECT_EQ(WrittenPattern(*original), before) << c.Name; // nothing shared was freed
    }
    TPatternFlower flower;
    // Equal bytes can't show whether fills and lines are shared, so the flower's parts are
    // compared by address as well.
    const TPatternBasicPtr copy = flower.Clone();
    const auto* f = dynamic_cast<TPatternFlower*>(copy.get());
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->CenterFill(), flower.CenterFill());
    EXPECT_NE(f->PentalLine(), flower.PentalLine());
}

TEST(PatternKindsTest, EveryKindPaintsInkInsideItsRectangle)
{
    // 60 x 40 mm at 600 dpi, the rectangle 10 mm in from every edge; clipped as a fill clips.
    const TGPRectF r{100, 100, 400, 200};
    for (const TKindCase& c : KindCases()) {
        // Draws the pattern as loaded from its record, so this also covers whatever a loaded
        // pattern has to rebuild before it can paint.
        const TPatternBasicPtr pattern = LoadedPattern(WrittenPattern(*c.Make()));
        const TPatternType kind = pattern->PatternType();
        if (kind == ptTexturen)
            continue; // the texture here names no picture
        TFillCanvas canvas(600, 400);
        // Patterns may draw whole cells across the edge. The clip cuts those off, so ink outside
        // means that a pattern replaced or removed the clip.
        canvas.Graphics->SetClip(r);
        pattern->Draw(canvas.Graphics.get(), r);
        // Ends the drawing before the pixels are counted.
        canvas.Graphics.reset();
        const TInkCount ink = CountInk(canvas, r);
        // The rectangle is 40 x 20 mm, about 945 x 472 pixels at 600 dpi. The limit is far below
        // that, so it asks for visible drawing and not for a certain coverage.
        EXPECT_GT(ink.Inside, 1000) << c.Name;
        EXPECT_EQ(ink.Outside, 0) << c.Name;
    }
}

TEST(PatternKindsTest, DamagedCountsAndOrdinalsRaiseTheReadError)
{
    // Each record: the kind header, then values up to the damaged one.
    struct Case
    {
        const char* Name;
        std::function<void(TWriter&)> Body;
    };
    // Every pattern record starts with its kind and a flag. The bodies below call this first so
    // that the loader picks the right class before it meets the damaged value.
    const auto header = [](TWriter& w, TPatternType kind) {
        w.WriteInteger(int32_t(kind));
        w.WriteBoolean(false);
    };
    // Huge or negative counts must not lead to a list of that length, and ordinals outside their
    // enumeration must not be taken over. The last two entries have no bad value in a body: one
    // ends right after a valid header, the other names an unknown kind.
    const std::vector<Case> cases = {
        {"stripe count",
         [&](TWriter& w) {
             header(w, ptStripes);
             w.WriteInteger(int32_t(1000000000));
         }},
        {"thread colours",
         [&](TWriter& w) {
             header(w, ptThreads);
             w.WriteBoolean(false);
             // These are valid values in the order the thread record expects them, written only to
             // bring the reader to the colour count.
             for (int32_t v : {256, 300, 300})
                 w.WriteInteger(v);
             w.WriteFloat(0);
             for (int32_t v : {0, 180, 1})
                 w.WriteInteger(v);
             w.WriteBoolean(false);
             w.WriteBoolean(false);
             w.WriteInteger(int64_t(2000000000));
         }},
        {"tile offset",
         [&](TWriter& w) {
             header(w, ptTiles);
             w.WriteInteger(int32_t(pttRechteck));
             // Three plausible sizes come before the offset, so the 9 is the first value that can
             // be refused.
             w.WriteFloat(100);
             w.WriteFloat(50);
             w.WriteFloat(4);
             w.WriteInteger(int32_t(9));
         }},
        {"tile tag",
         [&](TWriter& w) {
             header(w, ptTiles);
             w.WriteInteger(int32_t(7));
         }},
        {"gingham mode",
         [&](TWriter& w) {
             header(w, ptVichy);
             w.WriteInteger(int32_t(5));
         }},
        {"tartan hatch",
         [&](TWriter& w) {
             header(w, ptTartan);
             // Beyond the last GDI+ hatch style, which is 52.
             w.WriteInteger(int32_t(54));
         }},
        {"confetti dots",
         [&](TWriter& w) {
             header(w, ptKonfetti);
             // A negative count, where the other count entries are too large.
             w.WriteInteger(int32_t(-1));
         }},
        {"square rows",
         [&](TWriter& w) {
             header(w, ptQuadrate);
             w.WriteInteger(int32_t(500000000));
         }},
        {"kind 12 cut short", [&](TWriter& w) { header(w, ptShapes); }},
        {"kind 16", [&](TWriter& w) { header(w, TPatternType(16)); }},
    };
    for (const Case& c : cases) {
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // Writer and buffer end with this block, so anything they still hold has reached the
            // bytes before these are loaded.
            TWriter writer(&buffer);
            c.Body(writer);
        }
        EXPECT_THROW(LoadedPattern(bytes), EReadError) << c.Name;
    }
}

// These bytes do not come from the writer. A mistake that reading and writing have in common, such
// as two fields exchanged in both, passes the round trip above but fails here.
TEST(PatternKindsTest, HandMadeRecordsReadAndWriteBackByteForByte)
{
    for (const THandMadeRecord& c : HandMadePatternRecords()) {
        const QByteArray bytes = c.Bytes();
        bool atEnd = false;
        // Declared outside the macro because it is assigned within its statement and used after
        // it.
        TPatternBasicPtr pattern;
        ASSERT_NO_THROW(pattern = LoadedPattern(bytes, &atEnd)) << c.Name;
        EXPECT_TRUE(atEnd) << c.Name;
        EXPECT_EQ(WrittenPattern(*pattern), bytes) << c.Name;
    }
}

} // namespace PatternKindsTest
