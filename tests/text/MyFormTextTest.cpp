// Formatted text on a made-up font of box glyphs (ascent 80, descent 20, advance 50, "-" 30,
// so line height 100 and leading 20), unless a test says otherwise.
#include "text/MyFormText.h"

#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/GdiPUtils.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/GlyphSource.h"
#include "text/MyFormTextFont.h"

#include "FontFileMetrics.h"
#include "text/FormTextEditSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>

#include <cmath>
#include <limits>

namespace MyFormTextTest {

namespace {

// An infinite font size stands for "not set" in a run: the record keeps it as a float, and the
// read tests check for it with isinf.
constexpr float Inf = std::numeric_limits<float>::infinity();

// The raw record bytes let two texts be compared whole: a field that Read drops or changes shows
// up as a difference in the second Write.
QByteArray Written(const TMyFormText& Text)
{
    return WrittenBytes([&](TWriter& W) { Text.Write(&W); });
}

// The result of Read is dropped here. An exception from the reader passes through, which the
// EReadError test relies on.
void ReadInto(TMyFormText& Text, const QByteArray& Bytes)
{
    ReadBytesAt(Bytes, CurrentFileVersion, [&](TReader& R) { Text.Read(&R); });
}

using FormTextEditSupport::Runs;
using FormTextEditSupport::TermCode;

// Lines as x:text/terminator fragments, lines split by " | ".
QString Lines(const TMyFormText& Text)
{
    // Wrapped lines and paragraphs are joined by the same separator, so a new paragraph can be
    // told only by the terminator before it: "0:a/ret | 0:b/pe" is one paragraph, "pe" ends it.
    QStringList lines;
    for (int32_t p = 0; p < Text.ParaCount(); ++p) {
        const TMyFormTextLines& ls = Text.GetPara(p)->Lines();
        for (int32_t l = 0; l < ls.Count(); ++l) {
            QStringList frags;
            // The text and the terminator go into one two-string arg call, so a percent sign
            // followed by a digit in the text is not taken for a placeholder.
            for (const TMyFormTextSubPart* f : ls.GetLine(l)->SubParts())
                frags << QStringLiteral("%1:%2/%3").arg(double(f->OutPos().X)).arg(f->Text(), TermCode(f->Terminator()));
            lines << frags.join(QLatin1Char(' '));
        }
    }
    return lines.join(QStringLiteral(" | "));
}

// Replaces the glyph source factory, which is global, by one that makes synthetic fonts, so that
// widths and heights in the tests are round numbers independent of the installed fonts. TearDown
// puts the earlier factory back.
class Synthetic : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
    void SetUp() override { Install(Params()); }
    void TearDown() override
    {
        // The shared font cache is emptied along with the factory change, as fonts still held
        // there would carry the synthetic metrics into later tests.
        FormTextFonts().Clear();
        SetGlyphSourceFactory(FOld);
    }
    // Multiplies each length by the same factor, so layouts scale without changing shape. With 4
    // the advance is 200, the hyphen 120 and the kerning of the pair A V -40.
    static TSyntheticFontParams Params(int Scale = 1)
    {
        TSyntheticFontParams p;
        p.Ascent *= Scale;
        p.Descent *= Scale;
        p.InternalLeading *= Scale;
        p.Advance *= Scale;
        p.Inset *= Scale;
        p.BoxHeight *= Scale;
        p.Advances = {{u'-', 30 * Scale}};
        p.Kerning = {u'A', u'V', -10 * Scale};
        return p;
    }
    void Install(const TSyntheticFontParams& P)
    {
        // Fonts cached under an earlier factory would go on using its glyphs, so the cache has to
        // be emptied whenever the parameters change, also in the middle of a test.
        FormTextFonts().Clear();
        // The parameters are captured by value because the factory is called later, when fonts are
        // first needed, and by then the argument may be gone.
        auto old = SetGlyphSourceFactory([P](const tagLOGFONTA&) { return CreateSyntheticGlyphSource(P); });
        // Only the first call keeps the factory it replaced. A test may call Install again after
        // SetUp; that call gets the synthetic factory back, and storing it would make TearDown
        // restore the wrong one.
        if (!FInstalled) {
            FOld = old;
            FInstalled = true;
        }
    }
    TGlyphSourceFactory FOld;
    bool FInstalled = false;
};

// One text run per entry with the text and terminator.
void SetRuns(TMyFormText& Text, std::initializer_list<std::pair<QString, TMFTTerminator>> Runs)
{
    Text.Clear();
    // With false the paragraph starts without a run, so the first entry becomes part 0. With true
    // it would already hold one, as the paragraph in the append test does.
    auto* para = Text.AddPara(std::make_unique<TMyFormTextParagraph>(&Text, false));
    for (const auto& [t, term] : Runs) {
        auto* part = para->AddPart(std::make_unique<TMyFormTextPart>(para));
        // The terminators stay exactly as passed in, since Normalize is not called. A list whose
        // last entry is not mfttParaEnd leaves the paragraph unfinished until the caller
        // normalizes it.
        part->SetText(t, term);
    }
}

} // namespace

// ---------------------------------------------------------------- records

TEST_F(Synthetic, RecordRoundTripIsByteIdentical)
{
    // The import makes a text run, a variable run and a text run in the first paragraph, and a
    // second paragraph after it. The numbers set below differ from each other, so two fields
    // swapped by the reader would change the bytes.
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    text.SetText(QStringLiteral("Erste »Name« Zeile\rzweite"), btjustCenter);
    TMyFormTextParagraph* para = text.GetPara(0);
    para->SetJustification(btjustFull);
    para->SetMarginTop(1.5f);
    para->SetMarginBottom(2.5f);
    para->SetIndentFirst(3);
    para->SetIndentLeft(4);
    para->SetIndentRight(5);
    para->SetLineDistance(mftldDurchschuss);
    para->SetProportional(1.25f);
    para->SetMinLineHeight(40);
    para->SetLeading(7);
    // Colours with the top bit set do not fit a signed 32-bit integer. This one and 0x80000000
    // below check that the record brings them back as the same unsigned value.
    para->SetBackColor(0xFFFFFFFF);
    TMyFormTextPart* first = para->GetPart(0);
    first->SetRaw(QStringLiteral("Courier New"), 12.5f, bsTrue, bsIndefinite, 0x80000000);
    first->SetUppercase(true);
    first->SetSmallCaps(true);
    first->SetUnderline(mftuBoldDashed);
    first->SetUnderWord(true);
    first->SetUnderColor(0xFFFFFFFF);
    first->SetBackColor(0x80FF0000);
    para->AddPart(std::make_unique<TMyFormTextFunction>(para, first, QStringLiteral("{&}")));
    // The function run now stands behind the run that ended the paragraph. Normalize makes the
    // terminators fit the new order, with the end of the paragraph on the last run.
    para->Normalize();

    const QByteArray bytes = Written(text);
    TMyFormText back(QStringLiteral("Arial"), 10, false, false);
    ReadInto(back, bytes);
    // Comparing the second record with the first covers every stored field at once. The checks
    // after it pin down single values, which would also catch an error that Write and Read make in
    // the same way.
    EXPECT_EQ(Written(back), bytes);
    EXPECT_EQ(Runs(back), Runs(text));
    const TMyFormTextPart* run = back.GetPara(0)->GetPart(0);
    EXPECT_EQ(run->FontColor(), 0x80000000u);
    EXPECT_EQ(run->UnderColor(), 0xFFFFFFFFu);
    EXPECT_EQ(run->Italic(), bsIndefinite);
    // Part 1 is the imported variable, whose size was not set, so infinity has to survive the trip
    // through the record.
    EXPECT_TRUE(std::isinf(back.GetPara(0)->GetPart(1)->FontSize()));
    EXPECT_EQ(back.GetPara(0)->LineDistance(), mftldDurchschuss);
    EXPECT_EQ(back.GetPara(0)->BackColor(), 0xFFFFFFFFu);
}

namespace {

// A run record after its kind (version 1 and 2 alike).
void WriteRunValues(TWriter& W, const QString& Text, int32_t Term)
{
    // Values are read by position, so the order and type of these calls are the record layout. A
    // variable or function run adds its source string after them, which the caller writes.
    W.WriteString(Text);
    W.WriteInteger(Term);
    W.WriteString(QString());
    W.WriteFloat(double(Inf));
    W.WriteInteger(2);
    W.WriteInteger(2);
    W.WriteInteger(int64_t(0));
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(1);
    W.WriteBoolean(false);
    W.WriteInteger(int64_t(0));
    W.WriteInteger(int64_t(0));
}

void WriteParaHead(TWriter& W, int32_t Just = 0, int32_t Distance = 1)
{
    // This flag announces a paragraph. After its runs come two false flags from the caller: the
    // first ends the list of runs, the second the list of paragraphs.
    W.WriteBoolean(true);
    W.WriteInteger(Just);
    for (int i = 0; i < 5; ++i)
        W.WriteFloat(0.0);
    W.WriteInteger(Distance);
    W.WriteFloat(1.0);
    W.WriteFloat(0.0);
    W.WriteFloat(0.0);
    W.WriteInteger(int64_t(0));
}

} // namespace

// Version 1 stores the kind of a run as a boolean, true for a variable and false for text. Version
// 0 stores a number, and so does version 2.
TEST_F(Synthetic, ReadsVersionOneAndZeroRecords)
{
    const QByteArray v1 = WrittenBytes([](TWriter& W) {
        W.WriteInteger(1);
        WriteParaHead(W);
        // Each run is preceded by true for "another run follows", and after that comes its kind,
        // so the two booleans in a row mean different things.
        W.WriteBoolean(true);
        W.WriteBoolean(true); // variable
        WriteRunValues(W, QStringLiteral("¤"), mfttVarBreak);
        // The name of the variable comes from this string behind the common values, not from the
        // text "¤" stored among them.
        W.WriteString(QStringLiteral("Name"));
        W.WriteBoolean(true);
        W.WriteBoolean(false); // text run
        WriteRunValues(W, QStringLiteral("Ende"), mfttParaEnd);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
    });
    TMyFormText text;
    EXPECT_TRUE(ReadBytesAt(v1, CurrentFileVersion, [&](TReader& R) { EXPECT_TRUE(text.Read(&R)); }));
    EXPECT_EQ(Runs(text), QStringLiteral("V:Name/vb T:Ende/pe"));

    const QByteArray v0 = WrittenBytes([](TWriter& W) {
        W.WriteInteger(0);
        WriteParaHead(W, 2);
        W.WriteBoolean(true);
        // Kind 2 is a function run. Its source string follows the common values just as the name
        // of a variable does.
        W.WriteInteger(2);
        WriteRunValues(W, QStringLiteral("¤"), mfttVarBreak);
        W.WriteString(QStringLiteral("{&}"));
        W.WriteBoolean(false);
        W.WriteBoolean(false);
    });
    // The same text object is read a second time. Its earlier content must be replaced and not
    // extended, so the runs of the first record no longer appear in the result.
    EXPECT_TRUE(ReadBytesAt(v0, CurrentFileVersion, [&](TReader& R) { EXPECT_TRUE(text.Read(&R)); }));
    // the last run always ends the paragraph
    EXPECT_EQ(Runs(text), QStringLiteral("F:{&}/pe"));
    // The number 2 written in the paragraph head is the ordinal of the justification.
    EXPECT_EQ(text.GetPara(0)->Justification(), btjustRight);
}

TEST_F(Synthetic, UnknownVersionOrRunKindRaisesTheReadError)
{
    // Apart from its version number this is a well-formed record without paragraphs, so the error
    // can come only from the version.
    const QByteArray v3 = WrittenBytes([](TWriter& W) {
        W.WriteInteger(3);
        W.WriteBoolean(false);
    });
    const QByteArray kind3 = WrittenBytes([](TWriter& W) {
        W.WriteInteger(2);
        WriteParaHead(W);
        W.WriteBoolean(true);
        // The version is known, and the values behind the kind are complete and valid. The unknown
        // kind 3 is the single reason for the error.
        W.WriteInteger(3);
        WriteRunValues(W, QStringLiteral("x"), mfttParaEnd);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
    });
    for (const QByteArray& bytes : {v3, kind3}) {
        // A fresh text for each record, so that the checks after the exception see only what this
        // failed read left behind.
        TMyFormText text;
        EXPECT_THROW(ReadInto(text, bytes), EReadError);
        // what was read keeps the invariant
        ASSERT_GE(text.ParaCount(), 1);
        // The counts are asserted before the indexed access below, which needs at least one
        // paragraph with one run.
        ASSERT_GE(text.GetPara(0)->PartsCount(), 1);
        EXPECT_EQ(text.GetPara(0)->GetPart(text.GetPara(0)->PartsCount() - 1)->Terminator(), mfttParaEnd);
    }
}

// Damaged values must be replaced by defaults, not rejected: no exception is expected here, and
// the repaired text must still be fit for layout.
TEST_F(Synthetic, HostileRecordsKeepTheInvariant)
{
    struct Case
    {
        const char* Name;
        std::function<void(TWriter&)> Write;
        QString Runs;
    };
    // A text without paragraphs and a paragraph without runs both come back as one empty run that
    // ends the paragraph. In the last case terminator 99 turns into none, except on the last run,
    // which gets the end of the paragraph.
    const Case cases[] = {
        {"no paragraphs", [](TWriter& W) { W.WriteBoolean(false); }, "T:/pe"},
        {"paragraph without runs",
         [](TWriter& W) {
             // Neither justification nor line distance has an ordinal 99, so they fall back to
             // left and single spacing.
             WriteParaHead(W, 99, 99);
             W.WriteBoolean(false);
             W.WriteBoolean(false);
         },
         "T:/pe"},
        {"bad sizes and ordinals",
         [](TWriter& W) {
             WriteParaHead(W);
             // Not a number, far too large and negative all have to end up as "not set". 1e30
             // still fits a float, so its infinity comes from a range check and not from overflow
             // in the conversion.
             for (double size : {std::nan(""), 1e30, -4.0}) {
                 W.WriteBoolean(true);
                 W.WriteInteger(0);
                 W.WriteString(QStringLiteral("ab"));
                 W.WriteInteger(99);
                 W.WriteString(QStringLiteral("Arial"));
                 W.WriteFloat(size);
                 W.WriteInteger(99);
                 W.WriteInteger(-1);
                 W.WriteInteger(int64_t(0));
                 W.WriteBoolean(false);
                 W.WriteBoolean(true);
                 W.WriteInteger(99);
                 W.WriteBoolean(false);
                 W.WriteInteger(int64_t(0));
                 W.WriteInteger(int64_t(0));
             }
             W.WriteBoolean(false);
             W.WriteBoolean(false);
         },
         "T:ab/ T:ab/ T:ab/pe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes = WrittenBytes([&](TWriter& W) {
            // The version number is written here once for all cases, so each case writes only what
            // follows it.
            W.WriteInteger(2);
            c.Write(W);
        });
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        ReadInto(text, bytes);
        EXPECT_EQ(Runs(text), c.Runs);
        // In the first two cases the run checked here was supplied by the reader itself, and it
        // must carry the same unset attributes as a repaired one.
        for (int32_t r = 0; r < text.GetPara(0)->PartsCount(); ++r) {
            const TMyFormTextPart* part = text.GetPara(0)->GetPart(r);
            EXPECT_TRUE(std::isinf(part->FontSize()));
            EXPECT_EQ(part->Bold(), bsIndefinite);
            EXPECT_EQ(part->Underline(), mftuNone);
        }
        EXPECT_EQ(text.GetPara(0)->Justification(), btjustLeft);
        EXPECT_EQ(text.GetPara(0)->LineDistance(), mftldEinzeilig);
        TGPRectF r{0, 0, 300, 100};
        // Layout works on the runs and enum values kept by the reader, so this call shows that
        // nothing out of range got through to it.
        text.FormatText(r, false, true);
        EXPECT_GT(r.Height, 0);
    }
}

// ---------------------------------------------------------------- colour follow-up

TEST_F(Synthetic, TextsFollowTheColourOfTheirFontInfoAndAnEditableCopyKeepsTheOriginalBound)
{
    TGPFontInfo info(QStringLiteral("Arial"), 10, 0xFF000000);
    // The text is bound to the font info by its address and not just to its present values, which
    // is why the colour change below reaches it.
    TMyFormText org(&info);
    info.SetColor(0xFFFF0000);
    EXPECT_EQ(org.DefaultColor(), 0xFFFF0000u);
    {
        TMyFormText copy;
        // The font info has one colour handler, and the copy takes it over from the original. Both
        // must still follow a change, so the copy has to pass it on.
        copy.SetOrgFormText(&org);
        EXPECT_EQ(copy.DefaultColor(), 0xFFFF0000u);
        // One change of the font info has to arrive at both texts, at the copy directly bound now
        // and at the original behind it.
        info.SetColor(0xFF0000FF);
        EXPECT_EQ(copy.DefaultColor(), 0xFF0000FFu);
        EXPECT_EQ(org.DefaultColor(), 0xFF0000FFu);
        // writing the copy's colour sets the font info's, which the original follows
        copy.SetDefaultColor(0xFF00FF00);
        EXPECT_EQ(info.Color(), 0xFF00FF00u);
        EXPECT_EQ(org.DefaultColor(), 0xFF00FF00u);
    }
    // the gone copy gave the original its binding back
    info.SetColor(0xFF123456);
    EXPECT_EQ(org.DefaultColor(), 0xFF123456u);
    // the cache's shared font info carries no handler
    EXPECT_FALSE(bool(org.DefaultFont()->FontInfo().OnColorChanged));
    // rebinding moves the follow-up
    TGPFontInfo other(QStringLiteral("Arial"), 12, 0xFF654321);
    org.SetDefaultFont(&other);
    EXPECT_EQ(org.DefaultColor(), 0xFF654321u);
    // The old font info must lose its handler when the text is bound to another one; otherwise its
    // colour changes would still reach the text.
    EXPECT_FALSE(bool(info.OnColorChanged));
    other.SetColor(0xFF111111);
    EXPECT_EQ(org.DefaultColor(), 0xFF111111u);
}

// ---------------------------------------------------------------- fonts

TEST(FormTextFonts, OneObjectPerNameSizeAndStyle)
{
    // A separate cache is used and not the shared one, so that the count at the end includes just
    // the fonts requested here.
    TMyFormTextFonts fonts;
    TGPFontInfo red(QStringLiteral("Arial"), 10, 0xFFFF0000);
    TMyFormTextFont* a = fonts.GetFont(QStringLiteral("arial"), 10, false, false);
    // The name is compared without regard to case and the size with a tolerance: 10.00001 is a
    // different float from 10 but finds the same font, while 10.01 below does not.
    EXPECT_EQ(fonts.GetFont(QStringLiteral("ARIAL"), 10.00001f, false, false), a);
    // The red font info returns the same object as the plain request, so the colour takes no part
    // in the lookup.
    EXPECT_EQ(fonts.GetFont(red), a);
    EXPECT_NE(fonts.GetFont(QStringLiteral("Arial"), 10, true, false), a);
    EXPECT_NE(fonts.GetFont(QStringLiteral("Arial"), 10.01f, false, false), a);
    // Three objects exist: the plain one, the bold one and the one of size 10.01. The other
    // requests were answered from the cache.
    EXPECT_EQ(fonts.Count(), 3);
}

TEST(FormTextFonts, MetricsOfARealFont)
{
    // No synthetic factory is installed in this test, so the metrics come from the font that the
    // system finds for the name.
    TMyFormTextFonts fonts;
    TMyFormTextFont* f = fonts.GetFont(QStringLiteral("Arial"), 72, false, false);
    // 72 pt are 254 tenths of a millimetre: the advance of the blank from the font file
    const FileMetrics m = ReadFileMetrics("Arial");
    ASSERT_GT(m.Em, 0);
    FT_Library lib;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
    // Both substitutions have to be applied to the pattern before the match. They also allow
    // another installed font to stand in for the name asked for.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    // The file name belongs to the matched pattern and is not a copy, so the pattern may be
    // destroyed only after the face has been opened.
    ASSERT_EQ(FcPatternGetString(match, FC_FILE, 0, &file), FcResultMatch);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(lib, reinterpret_cast<const char*>(file), 0, &face), 0);
    // Without scaling, the advance is in font units, free of any hinting or rounding to pixels.
    ASSERT_EQ(FT_Load_Char(face, ' ', FT_LOAD_NO_SCALE), 0);
    // Converts font units to tenths of a millimetre at 254 per em and rounds to whole units. An
    // advance of 569 in an em of 2048 gives 70.57, so 71 is expected.
    const double space = std::nearbyint(face->glyph->advance.x * 254.0 / face->units_per_EM);
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    EXPECT_FLOAT_EQ(f->SpaceWidth(), float(space));
    EXPECT_FLOAT_EQ(f->UnderlinePos(), f->Descent() / 2);
    EXPECT_FLOAT_EQ(f->UnderlineWidth(), f->Descent() / 4);
    // the height above the x: positive and below the ascent
    EXPECT_GT(f->XHeight(), 0);
    EXPECT_LT(f->XHeight(), f->Ascent());
    TMyFormTextFont* small = fonts.GetSmallFont(f);
    // The small font is as large in points as the x-height plus the leading. 72 / 254 turns tenths
    // of a millimetre into points, so a sum of 127 would give 36 points.
    EXPECT_NEAR(small->FontSize(), (f->XHeight() + f->Leading()) * 72 / 254, 1e-3);
    EXPECT_GT(small->FontSize(), 0);
    EXPECT_LT(small->FontSize(), 72);
}

// ---------------------------------------------------------------- layout

TEST_F(Synthetic, LineBreaking)
{
    struct Case
    {
        const char* Name;
        std::vector<std::pair<QString, TMFTTerminator>> Runs;
        float W;
        bool EditMode;
        TBTJustification Just;
        QString Lines;
    };
    // Widths decide each break. "aa bb cc" needs 400 of 350, so it breaks at the last space. "aa-"
    // takes 130 of 150. In edit mode the soft hyphen is an ordinary glyph of width 50 and no place
    // to break, so "aa¦bb", exactly 250 wide, moves down whole and still fits. Full justification
    // spreads the 20 left of 420 over two gaps, which moves "bb" from 150 to 160 and "cc" from 300
    // to 320; the last line stays as it is.
    const Case cases[] = {
        {"back to the space", {{"aa bb cc", mfttParaEnd}}, 350, false, btjustLeft, "0:aa/sp 150:bb/lf | 0:cc/pe"},
        {"after a hyphen", {{"aa-bb", mfttParaEnd}}, 150, false, btjustLeft, "0:aa-/hb | 0:bb/pe"},
        {"soft hyphen shows a hyphen", {{"aa\u00A6bb", mfttParaEnd}}, 150, false, btjustLeft, "0:aa-/hb | 0:bb/pe"},
        {"soft hyphen in edit mode",
         {{"x aa\u00A6bb", mfttParaEnd}},
         250,
         true,
         btjustLeft,
         "0:x/lf | 0:aa\u00A6/sh 150:bb/pe"},
        {"word longer than the line", {{"aaaaa", mfttParaEnd}}, 120, false, btjustLeft, "0:aa/cb | 0:aa/cb | 0:a/pe"},
        {"word across two runs", {{"xx yy", mfttNone}, {"zz", mfttParaEnd}}, 300, false, btjustLeft,
         "0:xx/lf | 0:yy/ 100:zz/pe"},
        {"break between the runs", {{"yy", mfttNone}, {"zz", mfttParaEnd}}, 150, false, btjustLeft,
         "0:yy/cb | 0:zz/pe"},
        {"full justification but the last line", {{"aa bb cc dd", mfttParaEnd}}, 420, false, btjustFull,
         "0:aa/sp 160:bb/sp 320:cc/lf | 0:dd/pe"},
        {"centred", {{"aa", mfttParaEnd}}, 300, false, btjustCenter, "100:aa/pe"},
        {"right", {{"aa", mfttParaEnd}}, 300, false, btjustRight, "200:aa/pe"},
        {"return inside a run", {{"a\rb", mfttParaEnd}}, 300, false, btjustLeft, "0:a/ret | 0:b/pe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        // The paragraph is built by hand and not imported, so that the division into runs and the
        // return inside a run reach the layout as written.
        text.Clear();
        auto* para = text.AddPara(std::make_unique<TMyFormTextParagraph>(&text, false));
        para->SetJustification(c.Just);
        for (const auto& [t, term] : c.Runs)
            para->AddPart(std::make_unique<TMyFormTextPart>(para))->SetText(t, term);
        // Only the width limits the layout here; the height is large enough for each case.
        TGPRectF r{0, 0, c.W, 1000};
        text.FormatText(r, c.EditMode, false);
        EXPECT_EQ(Lines(text), c.Lines);
    }
}

TEST_F(Synthetic, LineDistancesAndHeights)
{
    struct Case
    {
        TMyFormTextLineDistance Distance;
        float Value; // proportion, minimum or leading
        float Advance;
    };
    // A natural line is 80 + 20 = 100 high. The minimum distance takes the larger value, so 60
    // leaves 100 and 130 wins. Durchschuss replaces the font's own leading: 100 - 20 + 5 = 85.
    const Case cases[] = {
        {mftldEinzeilig, 0, 100},     {mftldDifferent, 0, 100},     {mftldAnderthalb, 0, 150},
        {mftldZweizeilig, 0, 200},    {mftldProportional, 0.8f, 80}, {mftldMindestens, 60, 100},
        {mftldMindestens, 130, 130}, {mftldDurchschuss, 5, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Distance));
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        text.SetText(QStringLiteral("aa aa\rbb"), btjustLeft);
        for (int32_t p = 0; p < 2; ++p) {
            TMyFormTextParagraph* para = text.GetPara(p);
            para->SetMarginTop(7);
            para->SetMarginBottom(3);
            para->SetLineDistance(c.Distance);
            // The same value goes into all three settings. The line distance kind decides which
            // one counts, so the other two must not influence the result.
            para->SetProportional(c.Value);
            para->SetMinLineHeight(c.Value);
            para->SetLeading(c.Value);
        }
        // At width 200 "aa aa", which needs 250, wraps into two lines, and "bb" stays on one. That
        // makes three lines in the sums below.
        TGPRectF r{0, 0, 200, 1000};
        text.FormatText(r, false, false);
        // the first paragraph wraps into two lines
        EXPECT_FLOAT_EQ(text.GetPara(0)->ParaHeight(), 10 + 2 * c.Advance);
        // The 10 is the top margin 7 plus the bottom margin 3. With one and a half spacing the
        // paragraphs are 310 and 160 high, together 470.
        EXPECT_FLOAT_EQ(text.GetPara(1)->ParaHeight(), 10 + c.Advance);
        EXPECT_FLOAT_EQ(r.Height, 20 + 3 * c.Advance);
        // The text height is smaller than the formatted height by one top and one bottom margin, 7
        // + 3.
        EXPECT_FLOAT_EQ(text.TextHeight(), r.Height - 10);
    }
}

TEST_F(Synthetic, SharpSIsOneCaretStep)
{
    // The capital sharp s is used where the font has it and "SS" where it has not. Either way the
    // source holds one character, so the caret must not stop between the two letters.
    for (bool hasCapital : {true, false}) {
        SCOPED_TRACE(hasCapital);
        TSyntheticFontParams p = Params();
        if (!hasCapital)
            p.Missing = QStringLiteral("\u1E9E");
        // A second Install within the test. It empties the font cache, so the font made for the
        // previous pass is not used again.
        Install(p);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        SetRuns(text, {{QStringLiteral("aß"), mfttParaEnd}});
        text.GetPara(0)->GetPart(0)->SetUppercase(true);
        TGPRectF r{0, 0, 1000, 1000};
        text.FormatText(r, false, false);
        const TMyFormTextSubPart* f = text.GetPara(0)->GetPart(0)->GetSubPart(0);
        EXPECT_EQ(f->Text(), hasCapital ? QStringLiteral("A\u1E9E") : QStringLiteral("ASS"));
        // Two widths for the two source characters, even when three letters are shown. "SS" then
        // counts as one step of 100 beside the 50 of the "A".
        ASSERT_EQ(f->CharWidths().size(), 2u);
        EXPECT_FLOAT_EQ(f->CharWidths()[1], hasCapital ? 50 : 100);
        EXPECT_FLOAT_EQ(f->Width(), hasCapital ? 100 : 150);
    }
}

TEST_F(Synthetic, HitTestingAndCaretPoints)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    text.SetText(QStringLiteral("aa bb\rcc"), btjustLeft);
    TGPRectF r{0, 0, 1000, 1000};
    text.FormatText(r, false, false);
    struct Case
    {
        float X, Y;
        int32_t Para, Part, Sub, Char;
        float Caret;
    };
    // "aa" covers 0 to 100, its space 100 to 150 and "bb" 150 to 250; "cc" lies on the line from
    // 100 to 200 down. The last value is the width of the character at the caret, and 1 where none
    // follows, at the end of a paragraph.
    const Case cases[] = {
        {160, 50, 0, 0, 1, 0, 50},  // on the first b
        {120, 50, 0, 0, 0, 2, 50},  // in the space after "aa": the space's caret
        {-20, 50, 0, 0, 0, 0, 50},  // left of the line
        {900, 50, 0, 0, 1, 2, 1},   // right of the line
        {60, 150, 1, 0, 0, 1, 50},  // second paragraph
        {60, 900, 1, 0, 0, 2, 1},   // below the text: the end of the last paragraph
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(double(c.X)).arg(double(c.Y)).toStdString());
        // The start values are no valid indexes, so a result that GetClickedPos leaves unset
        // cannot pass for a hit on item 0.
        int32_t para = -1, part = -1, sub = -1, ch = -1;
        float caret = 0;
        ASSERT_TRUE(text.GetClickedPos(c.X, c.Y, para, part, sub, ch, caret));
        EXPECT_EQ(para, c.Para);
        EXPECT_EQ(part, c.Part);
        EXPECT_EQ(sub, c.Sub);
        EXPECT_EQ(ch, c.Char);
        EXPECT_FLOAT_EQ(caret, c.Caret);
    }
    const TMyFormTextSubPart* bb = text.GetPara(0)->GetPart(0)->GetSubPart(1);
    // "bb" starts at 150, so its second character is at 200. The Y of GetCharPos is the bottom of
    // the line and that of StartPos the top.
    EXPECT_FLOAT_EQ(bb->GetCharPos(1).X, 200);
    EXPECT_FLOAT_EQ(bb->GetCharPos(1).Y, 100);
    EXPECT_FLOAT_EQ(bb->StartPos(1).Y, 0);
    EXPECT_FLOAT_EQ(bb->EndPos(0).X, 200);
    // An index before the first character gives the start of the fragment, and one past the last
    // gives its end: GetCharPos(5) is cut to the two characters and returns 150 + 100.
    EXPECT_FLOAT_EQ(bb->EndPos(-1).X, 150);
    EXPECT_FLOAT_EQ(bb->GetCharPos(5).X, 250);
}

TEST_F(Synthetic, VariablesShowNameOrValue)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    // In the source the name stands between »and«, while the layout and AsString show it between
    // the reversed marks.
    text.SetText(QStringLiteral("a »Name« b"), btjustLeft);
    text.OnVarRequest = [](TMyFormText*, const QString& Name, QString& Value) {
        Value = Name == QStringLiteral("Name") ? QStringLiteral("Schmidt Meier") : QString();
    };
    TGPRectF r{0, 0, 500, 1000};
    text.FormatText(r, false, false);
    const TMyFormTextPart* var = text.GetPara(0)->GetPart(1);
    ASSERT_EQ(var->SubPartsCount(), 1);
    EXPECT_EQ(var->GetSubPart(0)->Text(), QStringLiteral("«Name»"));
    // The shown name has a single width for all its characters, so the caret passes it in one step
    // and cannot stand inside it.
    EXPECT_EQ(var->GetSubPart(0)->CharWidths().size(), 1u);
    EXPECT_EQ(text.AsString(), QStringLiteral("a «Name» b\r\n"));
    // FormatText writes the height it found back into the rectangle, so the rectangle is set up
    // again before the second layout.
    r = {0, 0, 500, 1000};
    // The last argument switches from names to values, which are fetched through OnVarRequest.
    // "Schmidt" ends at 450; "Meier" would need 250 more and goes to the next line. The blank
    // before "b" leads to an empty fragment at 250 that ends in a space.
    text.FormatText(r, false, true);
    // the value wraps like text
    EXPECT_EQ(Lines(text), QStringLiteral("0:a/sp 100:Schmidt/lf | 0:Meier/vb 250:/sp 300:b/pe"));
}

// ---------------------------------------------------------------- plain import

TEST_F(Synthetic, PlainImport)
{
    struct Case
    {
        const char* Text;
        QString Runs;
    };
    // A space before a marker becomes the terminator of the run, whereas a space after it stays in
    // the text. A marker that is not closed before the end of the paragraph remains plain text, as
    // does one opened with the wrong sign. A carriage return with a line feed is one break.
    const Case cases[] = {
        {"Hallo »Name« Welt", "T:Hallo/sp V:Name/vb T: Welt/pe"},
        {"eins\r\nzwei", "T:eins/pe | T:zwei/pe"},
        {"", "T:/pe"},
        {"a « b", "T:a « b/pe"},
        {"a »Name", "T:a »Name/pe"},
        {"a »Name\rb", "T:a »Name/pe | T:b/pe"},
        {"Am {&} um {x}", "T:Am/sp F:{&}/vb T: um {x}/pe"},
        {"a{b\rc", "T:a{b/pe | T:c/pe"},
        {"x}y", "T:x}y/pe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        // The import asks this handler about each text in braces. "{&}" is accepted and becomes a
        // function run; "{x}" is refused and remains text, braces included.
        text.OnFuncTextOK = [](TMyFormText*, const QString& F, bool& Ok) { Ok = F.startsWith(QStringLiteral("{&")); };
        text.SetText(QString::fromUtf8(c.Text), btjustRight);
        EXPECT_EQ(Runs(text), c.Runs);
        EXPECT_EQ(text.GetPara(0)->Justification(), btjustRight);
    }
}

TEST_F(Synthetic, ReduceAndAppendMergeTextRunsOnly)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    // Merging has to turn the space terminator into a real blank and drop the empty run, so that
    // these four become "aa bbcc".
    SetRuns(text, {{QStringLiteral("aa"), mfttSpace}, {QStringLiteral("bb"), mfttNone}, {QString(), mfttNone},
                   {QStringLiteral("cc"), mfttNone}});
    TMyFormTextParagraph* para = text.GetPara(0);
    para->AddPart(std::make_unique<TMyFormTextVariable>(para, nullptr, QStringLiteral("N")));
    // The variable has become the last run and has to take over the end of the paragraph from here
    // on.
    para->Normalize();
    // Formatting first gives the runs their fragments, so the merge is tested on a paragraph that
    // has already been laid out.
    text.FormatText(1000, 1000);
    para->ReduceTextParts();
    EXPECT_EQ(Runs(text), QStringLiteral("T:aa bbcc/ V:N/pe"));

    auto second = std::make_unique<TMyFormTextParagraph>(&text, true);
    second->GetPart(0)->SetText(QStringLiteral("dd"), mfttParaEnd);
    // Append takes over the runs with their terminators unchanged, so the end of the paragraph has
    // to be removed from the variable beforehand; only the last run may carry it.
    para->GetPart(1)->SetTerminator(mfttVarBreak);
    para->Append(second.get());
    EXPECT_EQ(Runs(text), QStringLiteral("V:N/vb T:dd/pe").prepend(QStringLiteral("T:aa bbcc/ ")));
    // The runs were moved and not copied. The emptied paragraph still belongs to its own pointer.
    EXPECT_EQ(second->PartsCount(), 0);
}

// ---------------------------------------------------------------- drawing

namespace {

// Layout units are tenths of a millimetre, 254 to the inch, so one unit is about 2.36 pixels.
constexpr float Dpi = 600;
constexpr ARGB White = 0xFFFFFFFF;

struct TCanvas
{
    // Declared before the graphics object, hence destroyed after it, because that object draws
    // into this bitmap.
    std::unique_ptr<TGPBitmap> Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;

    TCanvas(float Width, float Height)
    {
        Bitmap = std::make_unique<TGPBitmap>(int(std::ceil(Width * Dpi / 254)), int(std::ceil(Height * Dpi / 254)),
                                             PixelFormat32bppARGB);
        // The resolution has to be set before the graphics object is made, as the conversion from
        // millimetres to pixels depends on it.
        Bitmap->SetResolution(Dpi, Dpi);
        Graphics = std::make_unique<TMyGraphics>(Bitmap.get());
        Graphics->Clear(White);
        Graphics->SetPageUnit(UnitMillimeter);
        Graphics->SetPageScale(0.1f);
        // Must match the page scale set just above, so that both speak of tenths of a millimetre.
        Graphics->FFaktor = 0.1f;
    }
    QImage Pixels() const { return gdip::ImagePixels(*Bitmap).convertToFormat(QImage::Format_ARGB32); }
};

int Px(float Units)
{
    // For example, 1000 units give 2362 pixels and an underline of 20 units gives 47.
    return int(std::lround(Units * Dpi / 254));
}

bool Ink(QRgb c)
{
    // One dark channel is enough, so pure blue or red counts as ink too, while white and the light
    // fringe of a smoothed edge do not.
    return qRed(c) < 128 || qGreen(c) < 128 || qBlue(c) < 128;
}

// Spans of ink on a pixel row as [from, to) pixel pairs.
std::vector<std::pair<int, int>> InkSpans(const QImage& Img, int Y, const std::function<bool(QRgb)>& IsInk = Ink)
{
    std::vector<std::pair<int, int>> spans;
    int start = -1;
    // Runs one column past the right edge, where nothing counts as ink, so that a span touching
    // the edge is closed as well.
    for (int x = 0; x <= Img.width(); ++x) {
        const bool ink = x < Img.width() && IsInk(Img.pixel(x, Y));
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            spans.push_back({start, x});
            start = -1;
        }
    }
    return spans;
}

} // namespace

class Drawing : public Synthetic
{
protected:
    // Installs the larger font directly and not on top of the base set-up. At four times the size
    // an underline is about 47 pixels thick and not 12, so measuring to 2 pixels is meaningful.
    void SetUp() override { Install(Params(4)); }
    // Scaled font: advance 200, space 200, line height 400, baseline at 320, underline
    // 40 below the baseline and 20 wide.
};

TEST_F(Drawing, UnderlinesMergeAcrossRunsAndEndAtColourChangesAndLines)
{
    struct Case
    {
        const char* Name;
        ARGB SecondColor;
        bool UnderWord;
        float W;
        // spans of the first line's underline row in layout units
        std::vector<std::pair<float, float>> Spans;
    };
    // "aa" covers 0 to 400, its space 400 to 600 and "bb" 600 to 1000. The space belongs to the
    // first run, so the colour changes at 600. At width 700 "bb" moves to the next line, and the
    // underline stops at 400 without covering the space.
    const Case cases[] = {
        {"one segment across the space", 0, false, 2000, {{0, 1000}}},
        {"cut at a colour change", 0xFF0000FF, false, 2000, {{0, 600}, {600, 1000}}},
        {"per word", 0, true, 2000, {{0, 400}, {600, 1000}}},
        {"cut at the line end", 0, false, 700, {{0, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        SetRuns(text, {{QStringLiteral("aa"), mfttSpace}, {QStringLiteral("bb"), mfttParaEnd}});
        for (int32_t i = 0; i < 2; ++i) {
            TMyFormTextPart* part = text.GetPara(0)->GetPart(i);
            part->SetUnderline(mftuSingle);
            part->SetUnderWord(c.UnderWord);
        }
        // Zero means that the second run gets no underline colour of its own, so both underlines
        // match and can merge.
        if (c.SecondColor)
            text.GetPara(0)->GetPart(1)->SetUnderColor(c.SecondColor);
        TCanvas canvas(2000, 1000);
        text.DrawText(canvas.Graphics.get(), TGPRectF{0, 0, c.W, 1000}, 0, false);
        const QImage img = canvas.Pixels();
        // Baseline 320, underline 40 below it, and half its width of 20: the row runs through the
        // middle of the line, away from its smoothed edges.
        const int row = Px(320 + 40 + 10);
        const auto spans = InkSpans(img, row);
        // a colour change shows as two spans of different colour
        std::vector<std::pair<int, int>> got;
        for (const auto& [a, b] : spans) {
            int from = a;
            // Spans that touch look like one to InkSpans. A jump of more than 128 in the blue
            // channel between neighbouring pixels marks the change from black to blue.
            for (int x = a + 1; x < b; ++x)
                if (std::abs(qBlue(img.pixel(x, row)) - qBlue(img.pixel(x - 1, row))) > 128) {
                    got.push_back({from, x});
                    from = x;
                }
            got.push_back({from, b});
        }
        ASSERT_EQ(got.size(), c.Spans.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, Px(c.Spans[i].first), 2);
            EXPECT_NEAR(got[i].second, Px(c.Spans[i].second), 2);
        }
        if (c.W < 1000) {
            // the second line has its own segment under "bb"
            const auto second = InkSpans(img, Px(400 + 320 + 40 + 10));
            ASSERT_EQ(second.size(), 1u);
            EXPECT_NEAR(second[0].second, Px(400), 2);
        }
    }
}

TEST_F(Drawing, EachUnderlineKindHasItsPen)
{
    struct Case
    {
        TMyFormTextUnderline Kind;
        int Rows;     // rows of ink below the glyphs
        bool Broken;  // the ink row has gaps
        int Bands;    // separate bands of rows
    };
    // The bold kinds are twice as thick as the simple ones. For the double line the expected rows
    // are those of both bands added together.
    const Case cases[] = {
        {mftuSingle, Px(20), false, 1},     {mftuBoldLine, Px(40), false, 1}, {mftuDouble, Px(26.4f), false, 2},
        {mftuDotted, Px(20), true, 1},      {mftuBoldDotted, Px(40), true, 1}, {mftuDashed, Px(20), true, 1},
        {mftuBoldDashed, Px(40), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        TCanvas canvas(2000, 600);
        DrawUnderline(canvas.Graphics.get(), c.Kind, 20, 100, 100, 1900, 0xFF000000);
        const QImage img = canvas.Pixels();
        const int x = img.width() / 2;
        int rows = 0, bands = 0;
        bool prev = false;
        int inkRow = -1;
        for (int y = 0; y < img.height(); ++y) {
            // a column may fall in a dot's gap: look at a few columns
            bool ink = false;
            for (int dx = -30; dx <= 30 && !ink; ++dx)
                ink = Ink(img.pixel(x + dx, y));
            rows += ink;
            // A band starts where a row with ink follows one without, so two lines with a gap
            // between them count as two.
            bands += ink && !prev;
            prev = ink;
            if (ink && inkRow < 0)
                inkRow = y;
        }
        EXPECT_NEAR(rows, c.Rows, 2);
        EXPECT_EQ(bands, c.Bands);
        // The position passed in is the top edge of the line, which grows downwards from there; a
        // line centred on it would begin higher.
        EXPECT_GE(inkRow, Px(100) - 1);
        // One row further down than the first ink, because the first row may be only a faint edge.
        const auto spans = InkSpans(img, inkRow + 1);
        EXPECT_EQ(spans.size() > 1, c.Broken);
    }
}

TEST_F(Drawing, EmptyTextShowsThePlaceholderCentred)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    TCanvas canvas(2000, 800);
    text.DrawText(canvas.Graphics.get(), TGPRectF{200, 100, 1600, 600}, 0, false);
    const QImage img = canvas.Pixels();
    // The limits start the wrong way round, so the first ink pixel sets all four, and a maxX still
    // at -1 means that nothing was drawn.
    int minX = img.width(), maxX = -1, minY = img.height(), maxY = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (Ink(img.pixel(x, y))) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    // The rectangle starts at 200 and is 1600 wide, so its centre is 1000; downwards it is 100 +
    // 300 = 400. An offset lost in drawing would show here.
    EXPECT_NEAR((minX + maxX) / 2.0, Px(1000), 6);
    EXPECT_NEAR((minY + maxY) / 2.0, Px(400), 12);
    EXPECT_LT(maxX - minX, Px(1600));
}

TEST_F(Drawing, WhiteTextIsOutlinedInEditModeOnly)
{
    for (bool edit : {false, true}) {
        SCOPED_TRACE(edit);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        SetRuns(text, {{QStringLiteral("a"), mfttParaEnd}});
        // White on the white canvas leaves no trace, so any grey found below has to come from the
        // outline.
        text.GetPara(0)->GetPart(0)->SetFontColor(0xFFFFFFFF);
        TCanvas canvas(1000, 600);
        if (edit) {
            // DrawEditText takes no rectangle and draws the existing layout, so the text must be
            // formatted first. DrawText gets the rectangle and does its own layout.
            text.FormatText(1000, 600);
            text.DrawEditText(canvas.Graphics.get());
        } else
            text.DrawText(canvas.Graphics.get(), TGPRectF{0, 0, 1000, 600}, 0, false);
        const QImage img = canvas.Pixels();
        // the left edge of the glyph box (x 20 to 180, from 40 to 320 down)
        bool silver = false;
        for (int x = Px(10); x < Px(30); ++x) {
            const QRgb c = img.pixel(x, Px(200));
            // The limits leave out the white of page and glyph as well as near black, so only the
            // grey of an outline counts.
            silver = silver || (qRed(c) < 240 && qRed(c) > 100);
        }
        EXPECT_EQ(silver, edit);
    }
}

TEST(Lines, StackedRectanglesLoseTheirSharedEdge)
{
    struct Case
    {
        const char* Name;
        std::vector<TGPRectF> Rects;
        int Count;
        int AtSeam; // horizontal lines left at y = 10
    };
    // Each rectangle has four sides. With equal widths both sides at the seam vanish: 8 - 2 = 6.
    // With a wider lower one the upper side at the seam vanishes and the other splits into two
    // rests: 8 - 2 + 2 = 8.
    const Case cases[] = {
        {"same width", {{0, 0, 20, 10}, {0, 10, 20, 10}}, 6, 0},
        {"lower wider", {{5, 0, 10, 10}, {0, 10, 20, 10}}, 8, 2},
        {"one", {{0, 0, 20, 5}}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TLines lines;
        lines.AddRegion(c.Rects);
        EXPECT_EQ(lines.Count(), c.Count);
        int seam = 0;
        for (int32_t i = 0; i < lines.Count(); ++i)
            seam += lines.GetLine(i).Horizontal() && lines.GetLine(i).StartY() == 10;
        EXPECT_EQ(seam, c.AtSeam);
        if (c.AtSeam == 2) {
            // the uncovered parts of the wider top edge: 0..5 and 15..20
            float covered = 0;
            for (int32_t i = 0; i < lines.Count(); ++i) {
                const TLine& l = lines.GetLine(i);
                if (l.Horizontal() && l.StartY() == 10)
                    covered += std::abs(l.EndeX() - l.StartX());
            }
            EXPECT_FLOAT_EQ(covered, 10);
        }
    }
}

// Variable and function runs: a clone keeps the kind, source, text, terminator and attributes,
// and writes the same record; the record read back gives the same source.
TEST_F(Synthetic, PlaceholderRunsCloneAndRoundTripTheirSource)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    text.Clear();
    auto* para = text.AddPara(std::make_unique<TMyFormTextParagraph>(&text, false));
    TMyFormTextPart* attr = para->AddPart(std::make_unique<TMyFormTextPart>(para));
    attr->SetText(QStringLiteral("a"), mfttNone);
    // The attributes are set before the two placeholder runs are made from this one, as they get
    // their font and underline through it.
    attr->SetRaw(QStringLiteral("Courier New"), 14, bsTrue, bsFalse, 0xFF112233);
    attr->SetUnderline(mftuDouble);
    TMyFormTextPart* var =
        para->AddPart(std::make_unique<TMyFormTextVariable>(para, attr, QStringLiteral("Name")));
    TMyFormTextPart* func =
        para->AddPart(std::make_unique<TMyFormTextFunction>(para, attr, QStringLiteral("{&D}")));
    // Nothing is normalized here, so the last run gets its terminator by hand. The reader forces
    // it on the last run, and the bytes compared below would otherwise differ.
    func->SetTerminator(mfttParaEnd);
    struct TCase
    {
        TMyFormTextPart* Part;
        int32_t Kind;
        QString Shown;
    };
    for (const TCase& c : {TCase{var, 1, QStringLiteral("«Name»")}, TCase{func, 2, QStringLiteral("{&D}")}}) {
        EXPECT_EQ(c.Part->Kind(), c.Kind);
        EXPECT_EQ(c.Part->AsString(), c.Shown);
        // Font, size and underline come from the text run, yet a placeholder must not count as
        // equal to it.
        EXPECT_FALSE(c.Part->HasSameAttributes(attr));
        // The copy belongs to this pointer and is not added to the paragraph, so the text written
        // below still has three runs.
        const std::unique_ptr<TMyFormTextPart> copy = c.Part->Clone(para);
        EXPECT_EQ(copy->Kind(), c.Kind);
        EXPECT_EQ(copy->AsString(), c.Shown);
        EXPECT_EQ(copy->Text(), c.Part->Text());
        EXPECT_EQ(copy->Terminator(), c.Part->Terminator());
        EXPECT_EQ(copy->FontName(), QStringLiteral("Courier New"));
        EXPECT_EQ(copy->Underline(), mftuDouble);
        const auto record = [](const TMyFormTextPart* P) {
            return WrittenBytes([&](TWriter& W) { P->Write(&W); });
        };
        EXPECT_EQ(record(copy.get()), record(c.Part)) << c.Kind;
    }
    const QByteArray bytes = Written(text);
    TMyFormText back(QStringLiteral("Arial"), 10, false, false);
    ReadInto(back, bytes);
    EXPECT_EQ(Written(back), bytes);
    // The casts succeed only if the reader created the right class for each stored kind; a plain
    // text run with the same characters would fail here.
    const auto* readVar = dynamic_cast<const TMyFormTextVariable*>(back.GetPara(0)->GetPart(1));
    const auto* readFunc = dynamic_cast<const TMyFormTextFunction*>(back.GetPara(0)->GetPart(2));
    ASSERT_TRUE(readVar && readFunc);
    EXPECT_EQ(readVar->VarName(), QStringLiteral("Name"));
    EXPECT_EQ(readFunc->FuncText(), QStringLiteral("{&D}"));
}

} // namespace MyFormTextTest
