/*
 * Checks how form fields (TFeldForm) are stored, copied and painted. The record tests build an
 * expected field through its setters, write old-format bytes by hand with a TWriter, read them
 * into a second field, and compare both as written bytes and, for all but version 2, as painted
 * pixels. The painting tests share a fixture with a white 400 x 400 bitmap and probe single pixels
 * or count ink on it. A field has to be painted before its pixels or its inner path are examined,
 * and a test that paints several variants clears the page between them.
 */
#include "FakeImageInfos.h"
#include "TestSupport.h"
#include "document/DocumentTestSupport.h"

#include "document/DesignState.h"
#include "fields/FeldForm.h"
#include "fields/FeldSchatten.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <utility>

namespace FeldFormTest {

namespace {

// The colour bytes run alpha, red, green, blue from the top down, so 0xFF123456 gives 0x12 for
// red, 0x34 for green and 0x56 for blue. Returning int lets the callers subtract channels without
// unsigned wrap-around.
int Red(ARGB C)
{
    return int((C >> 16) & 0xFF);
}
int Green(ARGB C)
{
    return int((C >> 8) & 0xFF);
}
int Blue(ARGB C)
{
    return int(C & 0xFF);
}

// One channel of Base under a layer of Over at alpha 48.
int Blend48(int Base, int Over)
{
    // A base of 200 under white gives 200 + 55 * 48 / 255 = 210.35, so 210; under black it gives
    // 200 - 37.65 = 162.35, so 162. Dividing by 255.0 keeps the fraction until lround.
    return int(std::lround(Base + (Over - Base) * 48 / 255.0));
}

// The bytes start with the flag and the tag 0xFF05, which _Read does not consume itself. They suit
// ReadFieldRecord as they are, while bytes handed straight to _Read have to begin after that head.
QByteArray Written(TFeldForm& f)
{
    return WrittenBytes([&](TWriter& w) { f._Write(&w); });
}

// Paints both fields as for print on white 400 x 200 bitmaps: the pixels that differ and the inked
// ones of A.
std::pair<int, int> PaintedDifference(TFeldForm& A, TFeldForm& B)
{
    TGPBitmap a(400, 200, PixelFormat32bppARGB), b(400, 200, PixelFormat32bppARGB);
    TMyGraphics ga(&a), gb(&b);
    TPaintContext druck;
    // Both graphics get the same print context, so a difference in the pixels can only come from
    // the fields.
    druck.IsPrinting = true;
    ga.SetPaintContext(&druck);
    gb.SetPaintContext(&druck);
    ga.Clear(0xFFFFFFFFu);
    gb.Clear(0xFFFFFFFFu);
    A.Paint(&ga);
    B.Paint(&gb);
    int differ = 0, ink = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            ARGB p = 0, q = 0;
            a.GetPixel(x, y, p);
            b.GetPixel(x, y, q);
            // The comparison is exact, with no tolerance for smoothing: the two fields are
            // expected to run through identical drawing.
            differ += p != q;
            ink += p != 0xFFFFFFFFu;
        }
    // Callers need both numbers: two fields that paint nothing also differ in 0 pixels, so a match
    // only counts together with enough ink.
    return {differ, ink};
}

// A white 400 x 400 page in units of one pixel; the field's rectangle is given in it.
class FeldForm : public ::testing::Test
{
protected:
    // GoogleTest runs this once, before it constructs the first fixture object. The start-up has
    // to come that early because Bitmap and G are members and are already built when SetUp runs.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        // Printing is the default for these tests; those about the on-screen path set the flag to
        // false again before they paint.
        Context.IsPrinting = true;
        G.SetPaintContext(&Context);
        G.Clear(0xFFFFFFFFu);
    }

    TPaintContext Context;
    TGPBitmap Bitmap{400, 400, PixelFormat32bppARGB};
    // G is built on the address of Bitmap, so it must stay declared after it. Members are
    // destroyed in reverse order, which also makes G go before the bitmap and the context it was
    // given.
    TMyGraphics G{&Bitmap};

    ARGB At(int X, int Y)
    {
        ARGB c = 0;
        Bitmap.GetPixel(X, Y, c);
        return c;
    }
    // Anything but opaque pure white counts, so a faint smoothed edge pixel is ink, while
    // something painted in pure white is not.
    bool Ink(int X, int Y) { return At(X, Y) != 0xFFFFFFFFu; }
    // The rectangle is left, top, width and height: 50, 50, 300, 300 covers 50 to 350 on both axes
    // and is centred on (200, 200). Outline and filling keep their defaults until a test turns
    // them off.
    static std::unique_ptr<TFeldForm> Field(TFormTyp Kind, float X, float Y, float W, float H)
    {
        auto f = std::make_unique<TFeldForm>();
        f->RahmenForm()->SetForm(Kind);
        f->ChangeWinRect(X, Y, W, H);
        return f;
    }
};

TEST_F(FeldForm, DefaultsNamesAndTheMenu)
{
    TFeldForm f;
    EXPECT_EQ(f.FeldType(), ftForm);
    EXPECT_EQ(f.FormTyp(), ftRechteck);
    EXPECT_EQ(f.FormInfos()->Count(), 0);
    EXPECT_TRUE(f.DoOuterFill());
    EXPECT_FLOAT_EQ(f.OuterFill()->LineWidth(), 3.0f);
    EXPECT_TRUE(f.HasFilling());
    EXPECT_FALSE(f.Gleichseitig());
    EXPECT_FLOAT_EQ(f.RahmenBreite(), 50);
    EXPECT_EQ(f.DStrPosition(), fdspUntenRechts);
    EXPECT_EQ(f.DStrHoehe(), 33);
    EXPECT_FALSE(f.TafelLinien());
    EXPECT_EQ(f.TLFarbe(), 0xFFFF0000u);
    EXPECT_EQ(f.FeldName(), QStringLiteral("Rechteck"));
    f.RahmenForm()->SetForm(ftStern3D);
    EXPECT_EQ(f.GetTypName(), QStringLiteral("3D-Stern"));
    f.RahmenForm()->SetForm(ftErhTafel);
    EXPECT_EQ(f.GetTypName(), QStringLiteral("Erhöhte Tafel"));

    TStringList list;
    // The entry put in beforehand must be gone after the call. If the names were merely appended,
    // the count would be 25 and index 0 would hold this text.
    list.AddObject(QStringLiteral("alt"), nullptr);
    FillFormTypNamen(list);
    ASSERT_EQ(list.Count(), 24);
    const struct
    {
        int Index;
        TFormTyp Kind;
        const char* Text;
    } rows[] = {{0, ftRechteck, "Rechteck"},
                {3, ftKissen, "Kissen (Seiten mit. Aus-/Einbuchtungen)"},
                {15, ftSternWeihn, "Weihnachststern"},
                {23, ftDiagStreifen, "Diagonaler Streifen"}};
    for (const auto& r : rows) {
        EXPECT_EQ(list.Strings(r.Index), QString::fromUtf8(r.Text));
        // The object slot carries the kind itself as a pointer-sized integer. It is no pointer to
        // an object and must not be dereferenced or deleted.
        EXPECT_EQ(intptr_t(list.Objects(r.Index)), intptr_t(r.Kind));
    }
}

TEST_F(FeldForm, RecordsRoundTripForEveryKind)
{
    // Set by the first kind that is not the stripe. The stripe needs it already set: with -1 it
    // would be compared with 5 bytes, which the check for more than 6 rules out.
    int plainSize = -1;
    for (int kind = 0; kind < FormTypCount; ++kind) {
        SCOPED_TRACE(kind);
        TFeldForm f;
        f.RahmenForm()->SetForm(TFormTyp(kind));
        f.RahmenForm()->FormInfos().SetEcken(7);
        f.SetText(QStringLiteral("Angebot"));
        f.SetRahmenBreite(12.5f);
        // Position and angle are set for every kind, but they are checked after reading only for
        // the stripe, whose record is the one that has room for them.
        f.SetDStrPosition(fdspObenLinks);
        f.SetDStrWinkel(30);
        f.SetTafelLinien(true);
        f.SetTLDicke(2.5f);
        f.SetTLFarbe(0x8000FF00u);
        f.SetTLStil(DashStyleDot);
        const QByteArray bytes = Written(f);
        ASSERT_GT(bytes.size(), 6);
        TFeldForm back;
        // the field list reads the flag and the tag
        EXPECT_TRUE(ReadFieldRecord(back, bytes, 0xFF05));
        // Writing the read field again and comparing the bytes covers every stored value at once,
        // including those without a check of their own below.
        EXPECT_EQ(Hex(Written(back)), Hex(bytes));
        EXPECT_EQ(back.FormTyp(), TFormTyp(kind));
        EXPECT_EQ(back.TLStil(), DashStyleDot);
        if (kind == ftDiagStreifen) {
            EXPECT_EQ(back.DStrPosition(), fdspObenLinks);
            EXPECT_EQ(back.DStrWinkel(), 30);
            // three small integers more than the other kinds
            EXPECT_EQ(bytes.size(), plainSize + 6);
        } else if (plainSize < 0) {
            plainSize = int(bytes.size());
        } else {
            EXPECT_EQ(int(bytes.size()), plainSize);
        }
    }
}

TEST_F(FeldForm, BoardLinesSurviveCloneCopyAndCopyValues)
{
    TFeldForm f;
    f.RahmenForm()->SetForm(ftVertTafel);
    f.SetTafelLinien(true);
    f.SetTLDicke(7.5f);
    f.SetTLFarbe(0xFF123456u);
    f.SetTLStil(DashStyleDash);
    // One entry in the list makes the copies duplicate list contents and not only plain values.
    f.FormInfos()->Add(0xFF000000u, 2, 1);
    const QByteArray bytes = Written(f);
    // Three separate ways to duplicate a field are held to the same result: the clone constructor,
    // the copy constructor with an offset of 0, 0, and CopyValues into an existing field. A new
    // property has to be carried by all three.
    TFeldForm clone(TFeldBasis::CloneTag{}, &f);
    TFeldForm copy(&f, 0, 0);
    TFeldForm values;
    values.CopyValues(&f);
    for (TFeldForm* g : {&clone, &copy, &values}) {
        EXPECT_EQ(Hex(Written(*g)), Hex(bytes));
        ASSERT_EQ(g->FormInfos()->Count(), 1);
        // Equal bytes cannot show this: an entry has to point to the list of its own copy. A
        // parent taken over from f would tie the copy to the source field.
        EXPECT_EQ(g->FormInfos()->First()->Parent(), g->FormInfos());
    }
}

TEST_F(FeldForm, LegacyRecordsOfVersions29And32)
{
    // The field as it should come out, built through its properties.
    TFeldForm expected;
    TRahmenForm* form = expected.RahmenForm();
    form->SetForm(ftDiagStreifen);
    expected.SetGleichseitig(true);
    form->Rundungen().SetRundungA(20);
    form->FormInfos().SetEcken(6);
    form->FormInfos().SetDrehung(15);
    form->FormInfos().SetSchaerfe(40);
    form->FormInfos().SetRelativ(true);
    form->FormInfos().SetRelValue(30);
    expected.SetRahmenBreite(22);
    expected.SetRahmenAuto(false);
    expected.SetRahmenHell(0x00FFEEDD);
    expected.SetRahmenDunkel(0x00112233);
    expected.SetDStrPosition(fdspObenRechts);
    expected.SetDStrHoehe(40);
    expected.SetDStrWinkel(45);
    expected.SetTafelLinien(true);
    expected.SetTLDicke(4);
    expected.SetTLFarbe(0xFF0000FFu);
    expected.SetTLStil(DashStyleDash);
    form->Rundungen().SetRundungG(true);
    form->Rundungen().SetRundungH(11);
    form->Rundungen().SetRundungV(12);
    form->Rundungen().SetEckeOL(true);
    form->Rundungen().SetEckeOR(false);
    form->Rundungen().SetEckeUL(false);
    form->Rundungen().SetEckeUR(true);
    form->SetAlt6EckForm(true);
    expected.SetText(QStringLiteral("Neu"));

    // the text base data as the current writer gives it; before 32 the base record ends without
    // the snap flag
    const QByteArray whole = Written(expected);
    const QByteArray frame = WrittenBytes([&](TWriter& w) { expected.FormInfos()->Write(w); });
    // bevel width and colours, the stripe's values, the board line
    const auto boardValues = [](TWriter& w) {
        w.WriteFloat(22);
        w.WriteBoolean(false);
        w.WriteInteger(0x00FFEEDD);
        w.WriteInteger(0x00112233);
        w.WriteInteger(1);
        w.WriteInteger(40);
        w.WriteInteger(45);
        w.WriteBoolean(true);
        w.WriteFloat(4);
        // 0xFF0000FF is 4278190335, more than a signed 32-bit integer holds. Widening to 64 bits
        // keeps it positive in the stream.
        w.WriteInteger(int64_t(0xFF0000FFu));
        w.WriteInteger(1);
    };
    // The current record has a Boolean in front of the board values. The old layout has none
    // there; its board values follow directly on the relative value 30.
    const QByteArray tail = WrittenBytes([&](TWriter& w) {
        w.WriteBoolean(true);
        boardValues(w);
    });
    const QByteArray head = WrittenBytes([](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteInteger(0xFF05);
    });
    // The cut below only works by lengths, so the hand-written tail must first prove to be the
    // real end of the record. If the writer gains a value at the end, the test stops here and not
    // with a puzzling difference later.
    ASSERT_EQ(whole.right(tail.size()), tail);
    // The current record is head, text base, frame, tail. Removing the three known parts leaves
    // the text base data, which the old records are then built on.
    const QByteArray textBase = whole.mid(head.size(), whole.size() - head.size() - frame.size() - tail.size());

    // The qualified call bypasses the override and writes the base class part alone. Its last byte
    // is the snap flag, so the length minus 1 is the flag's index in textBase, which starts with
    // that same part.
    const int32_t snapFlag = int32_t(WrittenBytes([&](TWriter& w) { expected.TFeldBasis::_Write(&w); }).size()) - 1;
    for (int fv : {29, 32}) {
        SCOPED_TRACE(fv);
        QByteArray base = textBase;
        // Version 29 loses the one byte of the flag, version 32 keeps it. Everything behind it
        // moves up by one byte.
        if (fv < 32)
            base.remove(snapFlag, 1);
        // Old order after the base data: kind, equal sides, rounding 20, corners 6, rotation 15,
        // sharpness 40, relative flag and value 30, board values, then the rounding flag with 11
        // and 12, the four corner flags and last the float rounding 2.5. The values lie directly
        // in the field's record, without the frame's own block.
        const QByteArray old = base + WrittenBytes([&](TWriter& w) {
                                   w.WriteInteger(int32_t(ftDiagStreifen));
                                   w.WriteBoolean(true);
                                   w.WriteInteger(20);
                                   w.WriteInteger(6);
                                   w.WriteInteger(15);
                                   w.WriteInteger(40);
                                   w.WriteBoolean(true);
                                   w.WriteInteger(30);
                                   boardValues(w);
                                   w.WriteBoolean(true);
                                   w.WriteInteger(11);
                                   w.WriteInteger(12);
                                   w.WriteBoolean(true);
                                   w.WriteBoolean(false);
                                   w.WriteBoolean(false);
                                   w.WriteBoolean(true);
                                   w.WriteFloat(2.5);
                               });
        TFeldForm back;
        EXPECT_TRUE(ReadBytesAt(old, fv, [&](TReader& r) { back._Read(&r); }));
        // No value in the old bytes carries this flag; the reader has to set it from the version.
        EXPECT_TRUE(back.RahmenForm()->Alt6EckForm());
        EXPECT_FLOAT_EQ(back.RahmenForm()->FormInfos().Abrundung(), 2.5f);
        // apart from the rounding the legacy field is the one built through its properties
        back.RahmenForm()->FormInfos().SetAbrundung(form->FormInfos().Abrundung());
        EXPECT_EQ(Hex(Written(back)), Hex(whole));
        // The move comes after the byte comparison because it changes the stored place and size.
        // Both fields get the same rectangle, which fits the 400 x 200 bitmaps of
        // PaintedDifference.
        back.ChangeWinRect(20, 30, 300, 100);
        expected.ChangeWinRect(20, 30, 300, 100);
        const auto [differ, ink] = PaintedDifference(back, expected);
        EXPECT_EQ(differ, 0);
        EXPECT_GT(ink, 1000);
    }
}

TEST_F(FeldForm, LegacyRecordsOfVersions12To22)
{
    TFakeDocument doc;
    TFakeRegion region{TGPRectF{0, 0, 700, 370}, TGPRectF{0, 0, 700, 370}};
    // The records name their region by number, so it has to be in the document before _Read runs.
    doc.Bereiche.Regions.push_back(&region);
    TFakePictures pictures;
    // Each version stands for a stage of the layout: 12 has whole numbers and no outline of its
    // own, 16 has floats, an outline and corner rounding, 22 adds the shadow and one more flag to
    // the base data.
    for (int fv : {12, 16, 22}) {
        SCOPED_TRACE(fv);
        // The field as it should come out, built through its properties.
        TFeldForm expected;
        expected.SetBereich(AsBereich(&region));
        expected.SetPosX(20);
        expected.SetPosY(30);
        expected.SetWidth(300);
        expected.SetHeight(100);
        TRahmenForm* form = expected.RahmenForm();
        form->SetForm(ftSechseckH);
        expected.SetGleichseitig(true);
        form->Rundungen().SetRundungA(20);
        form->FormInfos().SetEcken(6);
        form->FormInfos().SetDrehung(15);
        form->FormInfos().SetSchaerfe(40);
        form->FormInfos().SetRelativ(true);
        form->FormInfos().SetRelValue(30);
        expected.SetRahmenBreite(22);
        expected.SetRahmenAuto(false);
        expected.SetRahmenHell(0x00FFEEDD);
        expected.SetRahmenDunkel(0x00112233);
        TFontInfo font;
        font.SetName(QStringLiteral("Arial"));
        font.SetSize(12);
        font.SetBold(true);
        font.SetColor(0xFF000000u);
        expected.SetTextFont(font);
        expected.SetUseParentFont(false);
        // Red as ARGB. The records below store the same red as 0x0000FF, because a COLORREF keeps
        // red in the lowest byte.
        expected.SchriftInfo()->SetFarbeUL1(0xFFFF0000u);
        expected.SetText(QStringLiteral("Alt"));
        expected.SetAbstand(5);
        expected.TextInfo()->SetAlignmentH(StringAlignmentNear);
        expected.TextInfo()->SetWordBreak(true);
        expected.TextInfo()->SetTxtAngle(0);
        // the old records align the old way
        expected.TextInfo()->SetNeueAusricht(false);
        expected.SetTafelLinien(true);
        expected.SetTLDicke(4);
        expected.SetTLFarbe(0xFF0000FFu);
        expected.SetTLStil(DashStyleDash);
        TLineInfo* outline = expected.OuterFill();
        // A version 12 record holds no outline, so width 4, blue and dashed have to be taken from
        // the board line. Later versions store an outline, which gets width 2 here so that it
        // cannot be mistaken for the board line's 4.
        if (fv <= 12) {
            // the outline comes from the board line
            expected.SetDoOuterFill(true);
            outline->SetLineWidth(4);
            outline->FillLine()->FillBlending()->BlendInfo()->SetColor1(0xFF0000FFu);
            outline->SetDashStyle(DashStyleToExt(DashStyleDash));
            outline->FillLine()->SetDoFill(true);
        } else {
            expected.SetDoOuterFill(true);
            outline->SetLineWidth(2);
        }
        // For version 12 these stay at the defaults, since its record ends before the rounding
        // values.
        if (fv >= 16) {
            form->Rundungen().SetRundungG(true);
            form->Rundungen().SetRundungH(11);
            form->Rundungen().SetRundungV(12);
            form->Rundungen().SetEckeOL(true);
            form->Rundungen().SetEckeOR(false);
            form->Rundungen().SetEckeUL(false);
            form->Rundungen().SetEckeUR(true);
        }
        form->SetAlt6EckForm(true);

        const bool ints = fv <= 12;
        // Place, size, bevel width, distance, text angle and the like are whole numbers up to
        // version 12 and floats after it. Writing the wrong type would shift or break everything
        // read behind it.
        const auto number = [ints](TWriter& w, int32_t v) {
            if (ints)
                w.WriteInteger(v);
            else
                w.WriteFloat(v);
        };
        // a v 12 fill: kind, two colours as TColor, two alphas, style, pattern name, hatch, picture
        const auto fillV12 = [](TWriter& w, int32_t Color1, int32_t Color2, TBlendFillType Style) {
            for (int32_t v : {1, Color1, Color2, 255, 255, int32_t(Style)})
                w.WriteInteger(v);
            w.WriteString(QString());
            for (int32_t v : {0, 0, 255, 0xFFFFFF, 255})
                w.WriteInteger(v);
            w.WriteInteger(7);
        };
        const QByteArray old = WrittenBytes([&](TWriter& w) {
            // base data: the first region (old number -2 + 1, or page and kind), place and size
            if (fv <= 12) {
                w.WriteInteger(-2);
            } else {
                w.WriteInteger(0);
                w.WriteInteger(0);
            }
            for (int v : {20, 30, 300, 100})
                number(w, v);
            w.WriteBoolean(false);
            w.WriteBoolean(false);
            w.WriteInteger(0);
            w.WriteInteger(0);
            w.WriteFloat(0);
            w.WriteBoolean(true);
            // Of the three versions only 22 passes this test and the next one. The shadow is
            // written by expected itself and so matches it by construction.
            if (fv > 16)
                expected.Schatten()->Write(&w);
            if (fv > 17)
                w.WriteBoolean(false);
            // form kind, equal sides, rounding, corners, rotation, sharpness, relative flag and value
            w.WriteInteger(int32_t(ftSechseckH));
            w.WriteBoolean(true);
            for (int32_t v : {20, 6, 15, 40})
                w.WriteInteger(v);
            w.WriteBoolean(true);
            w.WriteInteger(30);
            // bevel width and colours
            number(w, 22);
            w.WriteBoolean(false);
            w.WriteInteger(0x00FFEEDD);
            w.WriteInteger(0x00112233);
            // font, parent font
            w.WriteString(QStringLiteral("Arial"));
            // The two font layouts differ in order as well as in type: version 12 puts the colour
            // before the two style flags, the later ones put it after them and add four flags for
            // which parts of the font are in use.
            if (ints) {
                w.WriteInteger(12);
                w.WriteInteger(0x000000);
                w.WriteBoolean(true);
                w.WriteBoolean(false);
            } else {
                w.WriteFloat(12);
                w.WriteBoolean(true);
                w.WriteBoolean(false);
                w.WriteInteger(int64_t(0xFF000000u));
                // The flags are read from expected, so its font must be set before this lambda
                // runs.
                const TFontInfo* f = expected.DefinedFontInfo();
                for (bool b : {f->UseName(), f->UseSize(), f->UseStyle(), f->UseColor()})
                    w.WriteBoolean(b);
            }
            w.WriteBoolean(false);
            // the old text effect: none, its value, outline off in red as a COLORREF, the text fill
            w.WriteInteger(0);
            w.WriteInteger(0);
            w.WriteBoolean(false);
            w.WriteInteger(0x0000FF);
            if (ints) {
                fillV12(w, 0xFFFFFF, 0x00FFFF, bfColor1);
            } else {
                w.WriteBoolean(false);
                expected.SchriftInfo()->Fuellung()->Write(w);
            }
            w.WriteString(QStringLiteral("Alt"));
            number(w, 5);
            // text: left and centred (the old codes and the ordinals agree), word break, no
            // lines, angle, neither upright nor round, the round text's values
            const TTextInfo* t = expected.TextInfo();
            w.WriteInteger(0);
            w.WriteInteger(1);
            w.WriteBoolean(true);
            w.WriteBoolean(false);
            number(w, 0);
            w.WriteBoolean(false);
            w.WriteBoolean(false);
            w.WriteInteger(int32_t(t->KreisTextArt()));
            w.WriteFloat(t->VonWinkel());
            w.WriteFloat(t->BisWinkel());
            w.WriteBoolean(t->Umgekehrt());
            // board line: on, 4 wide, blue, dashed
            w.WriteBoolean(true);
            if (ints) {
                w.WriteInteger(4);
                // Blue as a TColor, with blue in the third byte. It has to come back as the ARGB
                // value 0xFF0000FF, with full alpha added.
                w.WriteInteger(0xFF0000);
                w.WriteInteger(int32_t(DashStyleDash));
                // The inner fill of expected is left untouched, so these two greens and the
                // vertical style have to read back as the field's default fill for the comparisons
                // to hold.
                fillV12(w, 0x00FF00, 0x008000, bfVert);
                // The version 12 record ends with this fill; outline and rounding values follow
                // only in the later ones.
                return;
            }
            w.WriteFloat(4);
            w.WriteInteger(int64_t(0xFF0000FFu));
            w.WriteInteger(int32_t(DashStyleDash));
            w.WriteBoolean(true);
            outline->Write(w);
            w.WriteBoolean(true);
            expected.InnerFill()->Write(w);
            if (fv >= 16) {
                w.WriteBoolean(true);
                w.WriteInteger(11);
                w.WriteInteger(12);
                for (bool b : {true, false, false, true})
                    w.WriteBoolean(b);
            }
        });
        TFeldForm back;
        EXPECT_TRUE(ReadBytesAt(old, fv, [&](TReader& r) { back._Read(&r); }));
        EXPECT_TRUE(back.RahmenForm()->Alt6EckForm());
        // Here expected is written afresh, which works because each pass builds a new one and
        // moves it only after this comparison.
        EXPECT_EQ(Hex(Written(back)), Hex(Written(expected)));
        back.ChangeWinRect(20, 30, 300, 100);
        expected.ChangeWinRect(20, 30, 300, 100);
        const auto [differ, ink] = PaintedDifference(back, expected);
        EXPECT_EQ(differ, 0);
        EXPECT_GT(ink, 1000);
    }
}

TEST_F(FeldForm, RaisedAndSunkBoardsBlendTheirBevels)
{
    // the fill alone, as a rectangle without outline
    auto plain = Field(ftRechteck, 50, 50, 300, 300);
    plain->SetDoOuterFill(false);
    plain->Paint(&G);
    // The field spans 50 to 350, so each probe lies 10 pixels inside one edge and at the middle of
    // it. That is well within the default bevel width of 50 and far from the mitred corners.
    const int x = 200, top = 60, left = 60, yMid = 200, right = 340, bottom = 340;
    // The bare fill is sampled at each probe separately, so the test also holds for a fill whose
    // colour changes across the field.
    const ARGB fTop = At(x, top), fLeft = At(left, yMid), fRight = At(right, yMid), fBottom = At(x, bottom);
    for (TFormTyp kind : {ftErhTafel, ftVertTafel}) {
        SCOPED_TRACE(kind);
        G.Clear(0xFFFFFFFFu);
        auto board = Field(kind, 50, 50, 300, 300);
        board->SetDoOuterFill(false);
        board->Paint(&G);
        // The raised board has white over the top and left bevels and black over the right and
        // bottom ones; the sunk board swaps them, light being 0 and dark 255.
        const int light = kind == ftErhTafel ? 255 : 0, dark = 255 - light;
        for (const auto& [p, f, over] : {std::tuple{At(x, top), fTop, light}, std::tuple{At(left, yMid), fLeft, light},
                                         std::tuple{At(right, yMid), fRight, dark},
                                         std::tuple{At(x, bottom), fBottom, dark}}) {
            EXPECT_NEAR(Red(p), Blend48(Red(f), over), 2);
            EXPECT_NEAR(Green(p), Blend48(Green(f), over), 2);
            EXPECT_NEAR(Blue(p), Blend48(Blue(f), over), 2);
        }
    }
}

TEST_F(FeldForm, TheStripeLiesInEachCorner)
{
    const struct
    {
        TFormDStrPos Pos;
        int CornerX, CornerY, DirX, DirY;
    } corners[] = {{fdspObenLinks, 50, 150, 1, 1},
                   {fdspObenRechts, 350, 150, -1, 1},
                   {fdspUntenLinks, 50, 250, 1, -1},
                   {fdspUntenRechts, 350, 250, -1, -1}};
    for (const auto& c : corners) {
        SCOPED_TRACE(c.Pos);
        G.Clear(0xFFFFFFFFu);
        auto f = Field(ftDiagStreifen, 50, 150, 300, 100);
        f->SetDoOuterFill(false);
        f->SetDStrPosition(c.Pos);
        f->Paint(&G);
        // s = 100, a = 33, e = 67: ink where the distances from the corner's sides add up to 67 … 100
        for (int t : {20, 60, 75, 90, 110, 140}) {
            // a point whose distances from the two sides of the corner add up to t
            const int sx = c.CornerX + c.DirX * (t / 2), sy = c.CornerY + c.DirY * (t - t / 2);
            // The limits leave a few pixels around the edges at 67 and 100 unchecked, where
            // smoothing decides. None of the sums used falls into these gaps: 75 and 90 must be
            // ink, 20, 60, 110 and 140 must be white.
            const bool inside = t > 69 && t < 98;
            const bool outside = t < 64 || t > 103;
            if (inside) {
                EXPECT_TRUE(Ink(sx, sy)) << t;
            }
            if (outside) {
                EXPECT_FALSE(Ink(sx, sy)) << t;
            }
        }
    }
}

TEST_F(FeldForm, TheThreeDStarPaintsOnlyItsText)
{
    auto f = Field(ftStern3D, 50, 50, 300, 300);
    f->Paint(&G);
    int ink = 0;
    for (int y = 0; y < 400; y += 2)
        for (int x = 0; x < 400; x += 2)
            ink += Ink(x, y);
    EXPECT_EQ(ink, 0);
    // The page is not cleared in between; the first paint has just been shown to leave it white,
    // so all ink counted next belongs to the text.
    f->SetText(QStringLiteral("XXXX"));
    f->Paint(&G);
    for (int y = 0; y < 400; y += 2)
        for (int x = 0; x < 400; x += 2)
            ink += Ink(x, y);
    EXPECT_GT(ink, 20);
}

TEST_F(FeldForm, GlyphsStayInsideTheInnerPath)
{
    for (TFormTyp kind : {ftEllipse, ftStern, ftKreuz1}) {
        SCOPED_TRACE(kind);
        G.Clear(0xFFFFFFFFu);
        auto f = Field(kind, 50, 50, 300, 300);
        f->SetDoOuterFill(false);
        // With outline and fill off, the glyphs are the only ink on the page, so every inked pixel
        // can be held against the path.
        f->InnerFill()->SetDoFill(false);
        f->SetText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
        f->Paint(&G);
        // Fetched after Paint, as the path belongs to the shape just laid out. Its coordinates
        // have their origin at the field's centre and not at the page corner.
        const TGPGraphicsPath* inner = f->FormInfos()->InnerPath();
        ASSERT_NE(inner, nullptr);
        int ink = 0, outside = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                if (Ink(x, y)) {
                    ++ink;
                    // the paint rectangle is centred on the field's centre (200, 200)
                    const TGPPointF p{x - 200.0f + 0.5f, y - 200.0f + 0.5f};
                    // Nine points up to 1.5 pixels away are tried, and one inside the path is
                    // enough. Smoothed glyph edges may therefore reach slightly over the path
                    // without counting as outside.
                    bool near = false;
                    for (float dx : {-1.5f, 0.0f, 1.5f})
                        for (float dy : {-1.5f, 0.0f, 1.5f})
                            near = near || inner->IsVisible(TGPPointF{p.X + dx, p.Y + dy});
                    outside += !near;
                }
        EXPECT_GT(ink, 200);
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(FeldForm, MaskedTextCutsItsLettersFromTheFill)
{
    // Counts white in the square from 60 to 339. Its corners lie outside the ellipse and are white
    // in every variant, so the number means something only in comparison with another count.
    auto count = [&](bool Mask, float Abstand) {
        G.Clear(0xFFFFFFFFu);
        auto f = Field(ftEllipse, 50, 50, 300, 300);
        f->SetDoOuterFill(false);
        f->SetAbstand(Abstand);
        f->SetText(QStringLiteral("WWWW"));
        if (Mask)
            f->SchriftInfo()->SetTextFuellung(tfMaske);
        f->Paint(&G);
        int white = 0;
        for (int y = 60; y < 340; ++y)
            for (int x = 60; x < 340; ++x)
                white += At(x, y) == 0xFFFFFFFFu;
        return white;
    };
    // The reference is the same ellipse with ordinary text, so the surplus of white comes from the
    // mask and not from the shape.
    const int inside = count(false, 0);
    // the letters are holes: more white inside the ellipse
    EXPECT_GT(count(true, 0), inside + 100);
    // with a distance the band around the text area is filled as well: the ellipse is not
    // emptier than with no distance
    EXPECT_LE(count(true, 30), count(true, 0) + 50);
}

TEST_F(FeldForm, AFieldWithTextNeverPaintsFromItsShowBitmap)
{
    // Painting as for the screen is the case in which a show bitmap could come into play at all.
    Context.IsPrinting = false;
    auto f = Field(ftStern, 50, 50, 300, 300);
    f->SetText(QStringLiteral("Neu"));
    f->Paint(&G);
    EXPECT_EQ(f->ShowBitmap(), nullptr);
    // a tip of the star
    EXPECT_TRUE(Ink(200, 80));
}

TEST_F(FeldForm, TheShadowOfAStarFallsLowerRight)
{
    auto f = Field(ftStern, 100, 100, 200, 200);
    f->SetDoOuterFill(false);
    // Without fill and outline the remaining ink is the shadow's, so its centre of gravity tells
    // the direction.
    f->InnerFill()->SetDoFill(false);
    f->Schatten()->SetArt(saSchatten);
    f->Paint(&G);
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (Ink(x, y)) {
                sx += x;
                sy += y;
                ++n;
            }
    // Besides asking for a visible shadow, this stops the test before a division by zero in the
    // averages.
    ASSERT_GT(n, 100);
    // A star without offset, spread evenly over columns 100 to 299, would average 199.5. The limit
    // asks for a shift of more than one pixel to the right, and the next line for the same
    // downwards.
    EXPECT_GT(double(sx) / n, 200.5);
    EXPECT_GT(double(sy) / n, 200.5);
}


TEST_F(FeldForm, PaintedOnAWorkerAndTheMainThreadAtOnce)
{
    Context.IsPrinting = false;
    auto f = Field(ftStern, 50, 50, 300, 300);
    f->SetText(QStringLiteral("Neu"));
    // Atomic because the worker adds to it. The worker only counts and leaves the check to the
    // main thread.
    std::atomic<int> made{0};
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i)
            made += f->CreateBitmap(1, 1) != nullptr;
    });
    // Both threads use the same field at the same time, while G is touched by the main thread
    // alone.
    for (int i = 0; i < 20; ++i)
        f->Paint(&G);
    // The join has to come before the count is read and before f goes out of scope, since the
    // worker's lambda holds both by reference.
    worker.join();
    EXPECT_EQ(made.load(), 20);
    EXPECT_TRUE(Ink(200, 80));
}


TEST_F(FeldForm, LegacyRecordOfVersion2)
{
    TFakeDocument doc;
    TFakeRegion region{TGPRectF{0, 0, 700, 370}, TGPRectF{0, 0, 700, 370}};
    doc.Bereiche.Regions.push_back(&region);
    // Version 2 stores whole numbers and no floats. Its base data stop after the two zeros, its
    // shape has no relative flag and value, and its board line has no dash style.
    const QByteArray old = WrittenBytes([](TWriter& w) {
        // base data: the region by its old number (-1 + 1: the first), place and size
        w.WriteInteger(-2);
        for (int v : {40, 50, 300, 200})
            w.WriteInteger(v);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        // form kind, equal sides, rounding, corners, rotation, sharpness
        w.WriteInteger(int32_t(ftSechseckH));
        w.WriteBoolean(false);
        w.WriteInteger(15);
        w.WriteInteger(6);
        w.WriteInteger(0);
        w.WriteInteger(50);
        // the old font, parent font, text
        w.WriteString(QStringLiteral("Arial"));
        w.WriteInteger(12);
        w.WriteInteger(0x000000);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteString(QStringLiteral("Alt"));
        // distance in hundredths, word break, text angle
        w.WriteInteger(55);
        w.WriteBoolean(true);
        w.WriteInteger(0);
        // board line: on, 4 wide, blue as a TColor
        w.WriteBoolean(true);
        w.WriteInteger(4);
        w.WriteInteger(0xFF0000);
        // fill on and its version-2 blend: two colours and a style
        w.WriteBoolean(true);
        w.WriteInteger(0x00FF00);
        w.WriteInteger(0x008000);
        w.WriteInteger(0);
    });
    TFeldForm f;
    EXPECT_TRUE(ReadBytesAt(old, 2, [&](TReader& r) { f._Read(&r); }));
    EXPECT_EQ(f.FormTyp(), ftSechseckH);
    EXPECT_EQ(f.RahmenForm()->FormInfos().Ecken(), 6);
    EXPECT_FLOAT_EQ(f.RahmenForm()->Rundungen().RundungA(), 15);
    EXPECT_TRUE(f.RahmenForm()->Alt6EckForm());
    EXPECT_EQ(f.Text(), QStringLiteral("Alt"));
    // The stored 55 comes back as 5.5, a tenth of the number in the record.
    EXPECT_FLOAT_EQ(f.Abstand(), 5.5f);
    EXPECT_TRUE(f.TextInfo()->WordBreak());
    // the outline comes from the board line
    EXPECT_TRUE(f.DoOuterFill());
    // Width 4 and blue occur once in the record, in the board line, yet both the outline and the
    // board line have to end up with values from there.
    EXPECT_FLOAT_EQ(f.OuterFill()->LineWidth(), 4);
    EXPECT_EQ(f.TLFarbe(), 0xFF0000FFu);
    EXPECT_TRUE(f.HasFilling());
    EXPECT_FLOAT_EQ(f.Width(), 300);
}

} // namespace

} // namespace FeldFormTest
