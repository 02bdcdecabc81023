/*
 * Paints TFeldRahmen onto a white 400 x 300 bitmap and probes single pixels, and writes it to byte
 * records that are read back, spliced or cut short. The painting tests work through the FeldRahmen
 * fixture, whose Context steers what G draws. The record tests mostly compare the bytes from
 * Written rather than members, so a value that a kind leaves out of its record takes no part. For
 * file versions 35 and below, the old bytes are put together by hand, read with that version,
 * written again in the current form and matched against a field built through setters.
 */
#include "FakeImageInfos.h"
#include "MetafileBytes.h"
#include "TestSupport.h"
#include "document/DocumentTestSupport.h"

#include "document/DesignState.h"
#include "fields/FeldRahmen.h"
#include "fields/RahmenLinie.h"
#include "fields/ShapeStuff.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/BlendFill.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace FeldRahmenTest {

namespace {

QByteArray Written(TFeldRahmen& f)
{
    return WrittenBytes([&](TWriter& w) { f._Write(&w); });
}

// The record after the list's leading Boolean and tag, read back into a new field.
std::unique_ptr<TFeldRahmen> ReadBack(const QByteArray& Record, int32_t Fv = CurrentFileVersion)
{
    // Just the length of this head is used. Writing it with the real writer keeps that length
    // right whatever width the writer picks for the tag.
    const QByteArray head = WrittenBytes([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(0xFF09);
    });
    auto f = std::make_unique<TFeldRahmen>();
    EXPECT_TRUE(ReadBytesAt(Record.mid(head.size()), Fv, [&](TReader& r) { f->_Read(&r); }));
    return f;
}

// Shift picks the byte of an ARGB value: 0 for blue, 8 for green, 16 for red. Channel(0xFFFF0000,
// 16) is 255.
int Channel(ARGB C, int Shift)
{
    return int((C >> Shift) & 0xFF);
}

// Base under a layer of Over at Alpha.
int Over(int Base, int Top, int Alpha)
{
    // Dividing by 255.0 keeps the fraction until lround. Over(192, 255, 48) is 192 + 11.86,
    // rounded to 204; a darker Top gives a negative step, so Over(192, 0, 48) is 156.
    return int(std::lround(Base + (Top - Base) * Alpha / 255.0));
}

// GoogleTest builds a new fixture for each test, so the bitmap, Context and G do not carry over
// from one test to the next.
class FeldRahmen : public ::testing::Test
{
protected:
    // Runs once before the first fixture object exists. SetUp would be too late, because Bitmap
    // and G are members and are constructed before it is called.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        Context.IsPrinting = true;
        // G is given the address of Context, so a test can change its flags later and the next
        // paint follows them.
        G.SetPaintContext(&Context);
        G.Clear(0xFFFFFFFFu);
    }

    TPaintContext Context;
    TGPBitmap Bitmap{400, 300, PixelFormat32bppARGB};
    // Built from the address of Bitmap, so it has to be declared after it; destruction then runs
    // in the reverse order.
    TMyGraphics G{&Bitmap};
    ARGB At(int X, int Y)
    {
        // The start value 0 differs from opaque white, so a pixel that could not be read would
        // count as painted in Inked.
        ARGB c = 0;
        Bitmap.GetPixel(X, Y, c);
        return c;
    }
    // Counts pixels that are not exactly opaque white, so faint antialiased edges count too. The
    // result is meaningful just after a clear to white.
    int Inked()
    {
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                n += At(x, y) != 0xFFFFFFFFu;
        return n;
    }
};

} // namespace

TEST_F(FeldRahmen, NewFrameHasBlueRedBlueLinesAndTheKindNames)
{
    TFeldRahmen f;
    EXPECT_EQ(f.FeldType(), ftDynRahmen);
    EXPECT_TRUE(f.CanRotateKind());
    EXPECT_FALSE(f.HasFilling());
    ASSERT_EQ(f.LinienInfos()->Count(), 3);
    const char* names[] = {"Linien-Rahmen", "Bilder-Rahmen", "Symbol-Rahmen", "Muster-Rahmen", "Schmuck-Rahmen"};
    // The names stand in the order of the enum values 0 to 4, so a reordered TRahmenType would
    // fail here.
    for (int k = 0; k < 5; ++k) {
        f.SetRahmenType(TRahmenType(k));
        EXPECT_EQ(f.FeldName(), QString::fromLatin1(names[k]));
    }
    f.SetRahmenType(rtLinien);
    f.PaintRahmen(&G, TGPRectF{20, 20, 360, 260});
    // along the middle row from the left: runs of blue, red, blue, each as thick as its line
    std::vector<std::pair<ARGB, int>> runs;
    for (int x = 0; x < 200; ++x) {
        const ARGB c = At(x, 150);
        // Clear blue and clear red are mapped to one value each; blended edge pixels pass neither
        // test and give 0, which the scan skips.
        const ARGB kind = Channel(c, 0) > 200 && Channel(c, 16) < 80   ? 0xFF0000FFu
                          : Channel(c, 16) > 200 && Channel(c, 0) < 80 ? 0xFFFF0000u
                                                                       : 0;
        if (!kind)
            continue;
        // A run stores its colour and the last column seen. It ends on a change of colour or on a
        // gap: after a blue pixel at 20, a blue one at 22 opens a new run because 22 > 20 + 1.
        if (runs.empty() || runs.back().first != kind || x > runs.back().second + 1)
            runs.push_back({kind, x});
        else
            runs.back().second = x;
    }
    // An ASSERT, since the lines below index three runs and must not go on with fewer.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, 0xFF0000FFu);
    EXPECT_EQ(runs[1].first, 0xFFFF0000u);
    EXPECT_EQ(runs[2].first, 0xFF0000FFu);
    EXPECT_LT(runs[0].second, runs[1].second);
    EXPECT_LT(runs[1].second, runs[2].second);
}

TEST_F(FeldRahmen, PictureFrameBevelsOverTheBand)
{
    struct TCase
    {
        TRBRahmenType Bevel;
        TFuellung Band;
        int Base; // grey of the band, 255 for none
    };
    // The first two cases swap the light and dark sides over the same band; the third leaves the
    // band unpainted, so the bevel lies straight on white.
    for (const TCase& c : {TCase{brtErhoben, fueVerlauf, 0xC0}, TCase{brtVertieft, fueVerlauf, 0xC0},
                           TCase{brtErhoben, fueMuster, 255}}) {
        // Joins both enum values into one number, bevel in the tens and band in the units, to tell
        // the cases apart in a failure.
        SCOPED_TRACE(int(c.Bevel) * 10 + int(c.Band));
        G.Clear(0xFFFFFFFFu);
        TFeldRahmen f;
        f.SetRahmenType(rtBild);
        f.SetBilderRahmenType(c.Bevel);
        f.SetBilderRahmenFuellung(c.Band);
        // No picture is found under this name, so the fueMuster band adds no colour and its
        // expected base stays 255.
        f.SetBilderRahmenName(QStringLiteral("gibt es nicht"));
        f.PaintRahmen(&G, TGPRectF{0, 0, 400, 300});
        const bool raised = c.Bevel == brtErhoben;
        // Raised frames are lightened at left and top and darkened at right and bottom; sunken
        // ones the other way round. The horizontal edges use the stronger alpha 64. For a raised
        // band of 192 the four greys are left 204, top 208, right 156 and bottom 144.
        const int left = Over(c.Base, raised ? 255 : 0, 48), top = Over(c.Base, raised ? 255 : 0, 64);
        const int right = Over(c.Base, raised ? 0 : 255, 48), bottom = Over(c.Base, raised ? 0 : 255, 64);
        // The expected colours are greys, so green stands for all three channels. The probes sit
        // 20 pixels in from the edges, well within the 50 wide band, and the tolerance of 2 leaves
        // room for rounding in the blending.
        EXPECT_NEAR(Channel(At(20, 150), 8), left, 2);
        EXPECT_NEAR(Channel(At(200, 20), 8), top, 2);
        EXPECT_NEAR(Channel(At(380, 150), 8), right, 2);
        EXPECT_NEAR(Channel(At(200, 280), 8), bottom, 2);
        EXPECT_EQ(At(200, 150), 0xFFFFFFFFu);
        // The band takes 50 on both sides, which leaves 400 - 2 * 50 = 300.
        EXPECT_FLOAT_EQ(f.InnerRect().X, 50);
        EXPECT_FLOAT_EQ(f.InnerRect().Width, 300);
    }
}

TEST_F(FeldRahmen, OrnamentPaintsNothingNotEvenTheInnerFill)
{
    TFeldRahmen f;
    f.SetRahmenType(rtSchmuck);
    f.InnerFill()->SetDoFill(true);
    // The distance still shrinks the inner rectangle although nothing is painted: 400 - 2 * 7 =
    // 386.
    f.SetAbstand(7);
    f.PaintRahmen(&G, TGPRectF{0, 0, 400, 300});
    EXPECT_EQ(Inked(), 0);
    EXPECT_FLOAT_EQ(f.InnerRect().X, 7);
    EXPECT_FLOAT_EQ(f.InnerRect().Width, 386);
    // a line frame with its fill on paints the fill inside the lines
    f.SetRahmenType(rtLinien);
    // No clear is needed before this paint, because the check for zero inked pixels has just shown
    // the bitmap to be white.
    f.PaintRahmen(&G, TGPRectF{0, 0, 400, 300});
    EXPECT_NE(At(200, 150), 0xFFFFFFFFu);
}

TEST_F(FeldRahmen, PlaceholderViewShowsTheKindNameExceptWhilePrinting)
{
    TFeldRahmen f;
    // Paint takes its place from the field itself, unlike PaintRahmen, which is handed a
    // rectangle.
    f.ChangeWinRect(20, 20, 360, 260);
    Context.DraftView = true;
    int blue = 0;
    // Resets the count on each call, so the two paints are measured apart. It looks at the frame
    // lines alone, while Inked also sees the name.
    auto countBlue = [&] {
        blue = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const ARGB c = At(x, y);
                // the left lines, away from the name in the middle
                blue += x < 60 && Channel(c, 0) > 200 && Channel(c, 16) < 60 && Channel(c, 8) < 60;
            }
    };
    Context.IsPrinting = false;
    f.Paint(&G);
    countBlue();
    EXPECT_EQ(blue, 0);
    // With no blue at the left, the ink that remains has to come from the placeholder's name.
    EXPECT_GT(Inked(), 50);
    G.Clear(0xFFFFFFFFu);
    // DraftView stays on here; printing has to win over it and bring the real lines back.
    Context.IsPrinting = true;
    f.Paint(&G);
    countBlue();
    EXPECT_GT(blue, 300);
}

TEST_F(FeldRahmen, MetafileSymbolsMirrorOnTheTurnedSidesOnly)
{
    // a 100 x 100 picture with a filled square in its top left quarter
    TMetaWriter body;
    body.Record(39, {1, 0, 0x00000000, 0});
    body.Record(37, {1});
    body.Record(43, {0, 0, 50, 50});
    body.Record(14, {0, 16, 20});
    for (bool spiegeln : {true, false}) {
        SCOPED_TRACE(spiegeln);
        G.Clear(0xFFFFFFFFu);
        TFeldRahmen f;
        f.SetRahmenType(rtSymbol);
        f.SetSymbolArt(rsaEMFImage);
        // The 100 x 100 picture is scaled to a 40 x 40 cell, so its square covers 0 to 20 in both
        // directions. Offset 10 therefore lies inside the square and offset 30 outside, or the
        // reverse once that axis is mirrored.
        f.CreateMetaInfoH(EmfOf(body, 100, 100, 5), 40, 40);
        f.SetSSpiegeln(spiegeln);
        f.SetSMinAbstand(10);
        f.SetSFixAbstand(true);
        f.PaintRahmen(&G, TGPRectF{0, 0, 400, 300});
        // The expected cells are taken from SymbolLayout with the same rectangle, since R need not
        // coincide with the rectangle passed in.
        const TGPRectF r = f.SymbolLayout(&G, TGPRectF{0, 0, 400, 300}).R;
        // the top left cell never mirrors; the bottom left one only when the symbols turn
        const int top = int(r.Y), bottom = int(r.Y + r.Height - 40), left = int(r.X);
        EXPECT_NE(At(left + 10, top + 10), 0xFFFFFFFFu);
        EXPECT_EQ(At(left + 30, top + 30), 0xFFFFFFFFu);
        // Mirrored top to bottom, the square moves to rows 20 to 40 of the cell, so (10, 30) is
        // inked and (10, 10) is white; unmirrored it is the other way round.
        EXPECT_EQ(At(left + 10, bottom + 30) != 0xFFFFFFFFu, spiegeln);
        EXPECT_EQ(At(left + 10, bottom + 10) != 0xFFFFFFFFu, !spiegeln);
        // the right column mirrors left to right
        const int right = int(r.X + r.Width - 40);
        const TSymbolLayout l = f.SymbolLayout(&G, TGPRectF{0, 0, 400, 300});
        // One cell on side 1 is enough, so the loop stops at the first. Its Y comes from the
        // layout because it depends on how the symbols are spread along the side.
        for (const TSymbolPlace& p : l.Places)
            if (p.Side == 1) {
                const int y = int(p.Cell.Y);
                // In a mirrored cell the square covers columns 20 to 40, so the probe at 30
                // changes places with the one at 10.
                EXPECT_EQ(At(right + 30, y + 10) != 0xFFFFFFFFu, spiegeln);
                EXPECT_EQ(At(right + 10, y + 10) != 0xFFFFFFFFu, !spiegeln);
                break;
            }
    }
}

TEST_F(FeldRahmen, EveryKindRoundTripsByteIdentically)
{
    TMetaWriter body;
    body.Record(14, {0, 0, 16});
    const QByteArray emf = EmfOf(body, 32, 24, 2);
    // Values of all kinds are set in every pass, though a record carries just what its own kind
    // needs. That is why the symbol and name checks below depend on k.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        TFeldRahmen f;
        f.SetRahmenType(TRahmenType(k));
        f.ChangeWinRect(10, 20, 300, 200);
        f.SetZeigeBild(true);
        f.SetHBildAusr(halRight);
        f.SetBilderRahmenBreite(33);
        f.SetBilderRahmenName(QStringLiteral("Holz"));
        f.SetBilderRahmenFuellung(fueMuster);
        f.SetSymbolArt(rsaEMFImage);
        f.CreateMetaInfoH(emf, 40, 30);
        f.SFontCharV()->SetChar(QChar(0x263A));
        f.SFontCharH()->SetFontColor(0x80123456u);
        f.SetSVarGroesse(TRSVarGroesse(9));
        f.SShapeInfoV()->SetAngle(30);
        f.MusterInfos()->GetInfo(0)->SetColored(true);
        f.MusterInfos()->GetInfo(0)->SetColors({0xFF000001u, 0x80FFFFFFu});
        // Gives the list a second motif after the one a new frame already holds, so reading has to
        // handle more than one.
        f.MusterInfos()->Add(std::make_unique<TRMusterInfo>());
        const QByteArray once = Written(f);
        const auto back = ReadBack(once);
        // Compared as hex text, so that a failure shows readable bytes.
        EXPECT_EQ(Hex(Written(*back)), Hex(once));
        EXPECT_EQ(back->RahmenType(), TRahmenType(k));
        if (k == rtSymbol) {
            // Has to stop the test on null, because the next line goes through the pointer.
            ASSERT_NE(back->SMetaInfoH(), nullptr);
            EXPECT_EQ(back->SMetaInfoH()->Bytes(), emf);
            EXPECT_EQ(back->SMetaInfoV(), nullptr);
        }
        // the name the library lacks is kept
        if (k == rtBild) {
            EXPECT_EQ(back->BilderRahmenName(), QStringLiteral("Holz"));
        }
        // a copy carries every value
        TFeldRahmen copy(TFeldBasis::CloneTag{}, &f);
        // The bytes cover what kind k writes; running this in each pass is what extends the check
        // to the values of the other kinds.
        EXPECT_EQ(Written(copy), once);
    }
}

TEST_F(FeldRahmen, DamagedRecordsGiveTheReadError)
{
    TFeldRahmen muster;
    muster.SetRahmenType(rtMuster);
    const QByteArray good = Written(muster);
    TFeldRahmen symbol;
    symbol.SetRahmenType(rtSymbol);
    const QByteArray goodSymbol = Written(symbol);
    const QByteArray head = WrittenBytes([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(0xFF09);
    });
    // The qualified call bypasses the virtual override and writes the base part alone, without the
    // list's leading head.
    const QByteArray base = WrittenBytes([&](TWriter& w) { muster.TFeldBasis::_Write(&w); });
    // Uses a new field for each record, so a read that broke off halfway leaves nothing behind for
    // the next one. An empty result means that no read error was raised.
    auto readsWithError = [&](const QByteArray& Record) {
        TFeldRahmen f;
        return ErrorMessageOf<EReadError>([&] {
            ReadBytesAt(Record, CurrentFileVersion, [&](TReader& r) { f._Read(&r); });
        });
    };
    // a kind outside the five, before anything else is read
    const QByteArray kindBytes = WrittenBytes([](TWriter& w) { w.WriteInteger(int32_t(rtMuster)); });
    const qsizetype kindAt = head.size() + base.size();
    // Proves that the kind really follows head and base before the record is cut there; otherwise
    // the cases below would damage some other value.
    ASSERT_EQ(good.mid(kindAt, kindBytes.size()), kindBytes);
    const QByteArray rest = good.mid(kindAt + kindBytes.size());
    // 5 is the first value past the kinds 0 to 4. The record is spliced rather than overwritten,
    // since a large Integer takes more bytes than a small one.
    for (int32_t kind : {5, -1, 0x7FFFFFFF}) {
        SCOPED_TRACE(kind);
        const QByteArray bad = base + WrittenBytes([&](TWriter& w) { w.WriteInteger(kind); }) + rest;
        EXPECT_FALSE(readsWithError(bad).isEmpty());
    }
    // a motif count below 0 or beyond the bytes left
    const QByteArray motifs = WrittenBytes([&](TWriter& w) { muster.MusterInfos()->Write(w); });
    // The motif list has to be the last part of the record, or front would not end just before its
    // count.
    ASSERT_TRUE(good.endsWith(motifs));
    const QByteArray front = good.mid(head.size(), good.size() - head.size() - motifs.size());
    for (int32_t n : {-1, 0x7FFFFFFF}) {
        SCOPED_TRACE(n);
        // Skips the old count, which as a small Integer takes two bytes, a marker and the value.
        // The motif data after it stays intact, so the count alone is wrong.
        const QByteArray bad = front + WrittenBytes([&](TWriter& w) { w.WriteInteger(n); }) + motifs.mid(2);
        EXPECT_FALSE(readsWithError(bad).isEmpty());
    }
    // every prefix ends in the read error, quickly
    const auto start = std::chrono::steady_clock::now();
    for (const QByteArray& whole : {good, goodSymbol}) {
        const QByteArray record = whole.mid(head.size());
        // Runs from the empty record up to one byte short of the whole; the complete record is
        // left out because it has to read without error.
        for (qsizetype cut = 0; cut < record.size(); ++cut)
            EXPECT_FALSE(readsWithError(record.left(cut)).isEmpty()) << cut;
    }
    // One limit for all prefixes together, so a read that loops or reserves far too much on cut
    // data shows up as well. The steady clock is not moved by changes of the system time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

} // namespace FeldRahmenTest

namespace FeldRahmenTest {

namespace {

// The bytes of one record written by Write.
QByteArray Bytes(const std::function<void(TWriter&)>& Write)
{
    return WrittenBytes(Write);
}

// Runs the colour bytes through the reader for their version: below 10 the short form, from 10 on
// the one with two more Integers. The expected fill thus starts from the same colours as the field
// under test.
TColorInfo ColorsOf(const QByteArray& Record, int32_t Fv)
{
    TColorInfo c;
    ReadBytesAt(Record, Fv, [&](TReader& r) {
        if (Fv < 10)
            ReadColorInfoV3(r, c);
        else
            ReadColorInfoV10(r, c);
    });
    return c;
}

} // namespace

TEST_F(FeldRahmen, RecordsOfVersions36To32)
{
    TFakePictures pictures;
    TMetaWriter body;
    body.Record(14, {0, 0, 16});
    const QByteArray emf = EmfOf(body, 20, 10, 2);

    // 36: the current order
    TFeldRahmen now;
    now.SetRahmenType(rtSymbol);
    now.SetSFontVert(true);
    now.SFontCharV()->SetChar(QLatin1Char('y'));
    const QByteArray current = Written(now);
    // Reading with version 36 and writing again must change nothing, so 36 still shares the layout
    // that is written now.
    EXPECT_EQ(Hex(Written(*ReadBack(current, 36))), Hex(current));

    // 35: the short symbol part with the old character record
    TFeldRahmen expected;
    expected.SetRahmenType(rtSymbol);
    expected.SetSymbolArt(rsaEMFImage);
    expected.SFontCharH()->SetFontName(QStringLiteral("Symbol"));
    expected.SFontCharH()->SetFontSize(24);
    // The old record holds this colour as 0x0000FF, with red in the low byte and no alpha; it has
    // to come back as opaque red in ARGB order.
    expected.SFontCharH()->SetFontColor(0xFFFF0000u);
    expected.SFontCharH()->SetChar(QLatin1Char('x'));
    expected.CreateMetaInfoH(emf, 30, 20);
    expected.SetSSpiegeln(false);
    expected.SetSMinAbstand(7);
    expected.SetSFixAbstand(true);
    expected.SetSVarGroesse(rsvWKleiner);
    expected.SetSMinGroesse(40);
    expected.SetZeigeBild(true);
    expected.SetFuellungInnen(true);
    // The old bytes contain no value for this. The expectation is that reading such a version
    // switches the old form on; the oldest records below expect the same.
    expected.LinienInfos()->Form()->SetAlt6EckForm(true);
    const QByteArray base = Bytes([&](TWriter& w) { expected.TFeldBasis::_Write(&w); });
    // The start that the version 35 and version 32 records have in common, from the kind up to the
    // flag for the inner filling.
    const auto head35 = [&](TWriter& w, int32_t Kind) {
        w.WriteInteger(Kind);
        expected.InnerFill()->Write(w);
        w.WriteInteger(0); // the picture
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteInteger(1);
        w.WriteInteger(1);
        w.WriteBoolean(true);
    };
    const QByteArray old35 = base + Bytes([&](TWriter& w) {
        head35(w, rtSymbol);
        w.WriteInteger(rsaEMFImage);
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("Symbol"));
        w.WriteInteger(24);
        w.WriteInteger(0x0000FF);
        w.WriteChar(QLatin1Char('x'));
        expected.SMetaInfoH()->Write(w);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        // The last four values land in SMinAbstand, SFixAbstand, SVarGroesse and SMinGroesse, in
        // that order.
        w.WriteInteger(7);
        w.WriteBoolean(true);
        w.WriteInteger(rsvWKleiner);
        w.WriteInteger(40);
    });
    TFeldRahmen back35;
    EXPECT_TRUE(ReadBytesAt(old35, 35, [&](TReader& r) { back35._Read(&r); }));
    EXPECT_EQ(Hex(Written(back35)), Hex(Written(expected)));

    // 32: the motif record of Integers and fractions in hundredths
    expected.SetRahmenType(rtMuster);
    // The symbol values set above stay in expected. They do not disturb the comparison, because a
    // record of kind rtMuster does not carry them.
    TRMusterInfo* m = expected.MusterInfos()->GetInfo(0);
    m->SetTyp(rmType2);
    m->SetFarbe(0xFF00FF00u);
    m->SetDicke(3);
    m->SetAbstand(20);
    m->SetDynamisch(true);
    m->SetHoeheO(10);
    m->SetHoeheU(15);
    m->SetLaenge(80);
    // The nine sections add up to 100 hundredths: 10 + 30 + 20 + 20 + 20, with zeros between. The
    // value 30 has to arrive as 0.3, and as the same float, since bytes are compared.
    const int32_t hundredths[9] = {10, 0, 30, 0, 20, 0, 20, 0, 20};
    for (int k = 0; k < 9; ++k)
        m->SetAbschnitt(k, float(hundredths[k]) / 100);
    // Four different values, so that a swapped order in reading would be noticed.
    for (int k = 0; k < 4; ++k)
        m->SetSteigung(k, TRSteigType(k + 1));
    m->SetColored(true);
    m->SetOszilated(false);
    m->SetColors({0x11223344u, 0x55667788u});
    m->SetColorWidth(60);
    const QByteArray old32 = base + Bytes([&](TWriter& w) {
        head35(w, rtMuster);
        w.WriteInteger(1);
        for (int32_t v : {1, 0x00FF00, 3, 20})
            w.WriteInteger(v);
        w.WriteBoolean(true);
        for (int32_t v : {10, 15, 80})
            w.WriteInteger(v);
        for (int32_t v : hundredths)
            w.WriteInteger(v);
        for (int32_t v : {1, 2, 3, 4})
            w.WriteInteger(v);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        // The number of colours goes first, then the colours as full ARGB values with their alpha
        // kept. The motif's own colour is different: 0x00FF00 above comes back as opaque
        // 0xFF00FF00.
        w.WriteInteger(2);
        w.WriteInteger(0x11223344);
        w.WriteInteger(0x55667788);
        w.WriteInteger(60);
    });
    TFeldRahmen back32;
    EXPECT_TRUE(ReadBytesAt(old32, 32, [&](TReader& r) { back32._Read(&r); }));
    EXPECT_EQ(Hex(Written(back32)), Hex(Written(expected)));
}

TEST_F(FeldRahmen, OldestRecordsByFileAndProgramVersion)
{
    TFakePictures pictures;
    TFakeDocument doc;
    TFakeRegion region{TGPRectF{0, 0, 700, 370}, TGPRectF{0, 0, 700, 370}};
    // The list holds a bare pointer, so region has to stay alive while records are read.
    doc.Bereiche.Regions.push_back(&region);
    struct TCase
    {
        // Fv and Lv act separately: the file version decides about the turn, colour and motif
        // parts, the program version about the picture's display values.
        int32_t Fv, Lv;
        TFuellung OldFill;
        TRahmenType Kind;
    };
    // The first two cases differ in program version and old fill, the last two in file version
    // alone, 9 being the first with a motif list.
    for (const TCase& c : {TCase{12, 8, fueVerlauf, rtBild}, TCase{12, 7, fueBild, rtBild},
                           TCase{9, 8, fueVerlauf, rtMuster}, TCase{8, 8, fueVerlauf, rtMuster}}) {
        SCOPED_TRACE(c.Fv * 100 + c.Lv);
        // Built apart because the same bytes are used twice: inside the old record and, through
        // ColorsOf, for the expected fill.
        const QByteArray colours = Bytes([&](TWriter& w) {
            w.WriteInteger(0x0000FF);
            w.WriteInteger(0x00FF00);
            if (c.Fv >= 10) {
                w.WriteInteger(200);
                w.WriteInteger(100);
            }
            w.WriteInteger(int32_t(bfHorz));
        });
        TFeldRahmen expected;
        expected.SetBereich(AsBereich(&region));
        expected.SetPosX(20);
        expected.SetPosY(30);
        expected.SetWidth(300);
        expected.SetHeight(100);
        expected.SetRahmenType(c.Kind);
        // An old gradient turns into the inner filling. An old picture fill turns into no filling
        // at all, with the picture shown instead.
        if (c.OldFill == fueVerlauf) {
            const TFillInfo fill(ColorsOf(colours, c.Fv), true, frtReadFirst);
            expected.InnerFill()->Copy(&fill);
        } else {
            const TFillInfo none(false, frtReadFirst);
            expected.InnerFill()->Copy(&none);
        }
        const bool newer = c.Lv >= 8;
        // Program version 7 stored no flag for this, so it follows from the old fill: with Lv 7
        // and fueBild the picture is shown.
        expected.SetZeigeBild(newer || c.OldFill == fueBild);
        if (newer)
            expected.SetHBildAusr(halRight);
        expected.SetFuellungInnen(true);
        // Also set in the rtMuster cases, whose old record lacks these values; they do not reach
        // the bytes written for that kind.
        expected.SetBilderRahmenType(brtVertieft);
        expected.SetBilderRahmenBreite(40);
        expected.SetBilderRahmenFarbe(0x123456);
        // Version 8 has no motif part, so there the motif of a new frame stays as it is.
        if (c.Fv >= 9)
            expected.MusterInfos()->GetInfo(0)->SetLaenge(70);
        expected.LinienInfos()->Form()->SetAlt6EckForm(true);
        const QByteArray old = Bytes([&](TWriter& w) {
            // the old base data: region, place and size, flags
            w.WriteInteger(-2);
            for (int v : {20, 30, 300, 100})
                w.WriteInteger(v);
            w.WriteBoolean(false);
            w.WriteBoolean(false);
            w.WriteInteger(0);
            w.WriteInteger(0);
            // the turn from 8 on, the turned fill from 9 on
            if (c.Fv > 7)
                w.WriteFloat(0);
            if (c.Fv > 8)
                w.WriteBoolean(true);
            w.WriteInteger(int32_t(c.Kind));
            w.WriteInteger(int32_t(c.OldFill));
            // Copied in raw, as these bytes are already encoded; a typed write would put a marker
            // in front.
            w.Write(colours.constData(), colours.size());
            w.WriteString(QString());
            if (c.Fv >= 10)
                for (int32_t v : {0, 0, 255, 0xFFFFFF, 255})
                    w.WriteInteger(v);
            w.WriteInteger(0); // the picture
            if (newer) {
                w.WriteBoolean(true);
                w.WriteBoolean(false);
                w.WriteInteger(2);
                w.WriteInteger(1);
            }
            w.WriteBoolean(true);
            if (c.Kind == rtBild) {
                // The colour 0x123456 is expected back unchanged, unlike the font colour of
                // version 35, which is reordered and made opaque.
                for (int32_t v : {2, 40, 1, 0x123456})
                    w.WriteInteger(v);
                w.WriteString(QString());
            } else if (c.Fv >= 9) {
                // Supplies the initial colours for the record. Expected changes just the length to
                // 70, so the other numbers written here have to read back as the values of a new
                // motif.
                TRMusterInfo motif;
                motif.SetLaenge(70);
                w.WriteInteger(1);
                for (int32_t v : {0, 0x008000, 2, 50})
                    w.WriteInteger(v);
                w.WriteBoolean(false);
                for (int32_t v : {25, 25, 70, 12, 0, 25, 0, 25, 0, 25, 0, 13})
                    w.WriteInteger(v);
                for (int32_t v : {0, 0, 0, 0})
                    w.WriteInteger(v);
                w.WriteBoolean(false);
                w.WriteBoolean(true);
                // Must equal the number of colours the loop writes, or the reader would be out of
                // step for the width that follows.
                w.WriteInteger(3);
                for (ARGB v : motif.Colors())
                    w.WriteInteger(int32_t(v));
                w.WriteInteger(100);
            }
        });
        TFeldRahmen back;
        EXPECT_TRUE(ReadBytesAt(old, c.Fv, [&](TReader& r) { back._Read(&r); }, c.Lv));
        EXPECT_EQ(Hex(Written(back)), Hex(Written(expected)));
    }
}

} // namespace FeldRahmenTest
