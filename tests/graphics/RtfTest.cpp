// The RTF reader: the parsed document, the layout in twips and the drawing.
#include "GraphicsTestSupport.h"
#include "foundation/Basics.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/RTFStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace RtfTest {

using namespace RTFStuff;

namespace {

const char* const FontTable = "{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}";

QByteArray Doc(const char* body)
{
    return QByteArray("{\\rtf1\\ansi\\deff0") + FontTable + body + "}";
}

// Each run with text as text<flags>, paragraphs separated by "|".
QString Describe(const TRTFDocument& doc)
{
    QStringList paras;
    for (const TRTFParagraph& p : doc.Paragraphs) {
        QString s;
        for (const TRTFRun& r : p.Runs)
            if (!r.Text.isEmpty())
                s += r.Text + QStringLiteral("<%1>").arg(r.Flags);
        paras << s;
    }
    return paras.join('|');
}

TEST(RtfParse, RunsAndFlags)
{
    const struct
    {
        const char* Body;
        const char* Expected;
    } cases[] = {
        // a group's format ends with it
        {"{\\b bold} plain\\par", "bold<1> <0>plain<0>|"},
        {"{\\i {\\b x}y}z\\par", "x<3>y<2>z<0>|"},
        // b0 off; b before a space or a backslash on; b before another character off
        {"\\b a\\b0 b\\par", "a<1>b<0>|"},
        {"\\b\\i x\\par", "x<3>|"},
        {"\\b;x\\par", ";x<0>|"},
        // unknown words take their number along
        {"\\sa200 x\\par", "x<0>|"},
        {"\\sa-200\\sb12 x\\par", "x<0>|"},
        // after a word without a parameter, digits are text
        {"\\ul 5\\ulnone\\uld 6\\ulnone 7\\par", "5<4>6<8>7<0>|"},
        {"\\super a\\sub b\\nosupersub c\\strike d\\plain e\\par", "a<32>b<64>c<0>d<16>e<0>|"},
        // one word with its trailing space per run
        {"one two\\par", "one <0>two<0>|"},
        // the escapes are the characters
        {"a\\{b\\}c\\\\d\\par", "a{b}c\\d<0>|"},
        {"\\'80\\'e4\\'FC\\par", "€äü<0>|"},
        {"\\u8364?\\par", "€<0>|"},
        {"\\u8364\\'80x\\par", "€x<0>|"},
        {"\\u8364 Ex\\par", "€x<0>|"},
        {"\\u-3988?\\par", "\uF06C<0>|"},
        {"\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\par",
         "\u2022\u2018\u2019\u201C\u201D\u2014\u2013<0>|"},
        // destinations starting with \* are skipped
        {"a{\\*\\generator Foo 1.0;}b\\par", "a<0>b<0>|"},
        // breaks and tabs are runs of their own; line ends in the text are not text
        {"a\\line b\\tab c\r\nd\\par", "a<0>\n<0>b<0>\t<0>cd<0>|"},
        // text after the last par stays
        {"one\\par two", "one<0>|two<0>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body);
        EXPECT_EQ(Describe(ParseRTF(Doc(c.Body))), QString::fromUtf8(c.Expected));
    }
}

TEST(RtfParse, TablesAndParagraphFormat)
{
    const TRTFDocument doc =
        ParseRTF("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}"
                 "{\\f2 NoSuchFamilyAnywhere;}}"
                 "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue300;}"
                 "\\pard\\qj\\fi-300\\li600\\ri100\\tqdec\\tldot\\tx2000\\tx3000\\f1\\fs25\\cf2\\highlight1"
                 "{\\pntext\\f2\\'B7\\tab}x\\par\\qc y\\par\\pard z\\par}");
    ASSERT_EQ(doc.Fonts.size(), 3u);
    EXPECT_EQ(doc.Fonts[1].Name, QStringLiteral("Times New Roman"));
    QString fallback;
    doc.Fonts[2].Family->GetFamilyName(fallback);
    QString arial;
    doc.Fonts[0].Family->GetFamilyName(arial);
    EXPECT_EQ(fallback, arial);
    EXPECT_EQ(doc.Colors, (std::vector<uint32_t>{0xFF000000, 0xFFFF0000, 0xFF0000FF}));

    ASSERT_EQ(doc.Paragraphs.size(), 4u);
    const TRTFParagraph& p = doc.Paragraphs[0];
    EXPECT_EQ(p.Alignment, 3);
    EXPECT_EQ(p.FirstIndent, -300);
    EXPECT_EQ(p.LeftIndent, 600);
    EXPECT_EQ(p.RightIndent, 100);
    ASSERT_EQ(p.Tabs.size(), 2u);
    EXPECT_EQ(p.Tabs[0].Position, 2000);
    EXPECT_EQ(p.Tabs[0].Alignment, 3);
    EXPECT_EQ(p.Tabs[0].Leader, 1);
    EXPECT_EQ(p.Tabs[1].Alignment, 0);
    EXPECT_EQ(p.Tabs[1].Leader, 0);
    EXPECT_EQ(p.BulletFont, 2);
    EXPECT_EQ(p.BulletText, QStringLiteral("\u00B7"));
    const TRTFRun& x = p.Runs[0];
    EXPECT_EQ(x.Text, QStringLiteral("x"));
    EXPECT_EQ(x.Font, 1);
    EXPECT_EQ(x.Size, 12.5f);
    EXPECT_EQ(x.Color, 2);
    EXPECT_EQ(x.Highlight, 1);

    // par copies the format and the tab stops, not the bullet; pard clears them
    const TRTFParagraph& q = doc.Paragraphs[1];
    EXPECT_EQ(q.Alignment, 2);
    EXPECT_EQ(q.LeftIndent, 600);
    EXPECT_EQ(q.Tabs.size(), 2u);
    EXPECT_TRUE(q.BulletText.isEmpty());
    EXPECT_EQ(q.Runs[0].Font, 1);
    const TRTFParagraph& r = doc.Paragraphs[2];
    EXPECT_EQ(r.Alignment, 0);
    EXPECT_EQ(r.LeftIndent, 0);
    EXPECT_TRUE(r.Tabs.empty());
    EXPECT_EQ(r.Runs[0].Font, 1);
}

TEST(RtfParse, HostileInput)
{
    // no "{": one empty paragraph
    TRTFDocument doc = ParseRTF("plain text");
    ASSERT_EQ(doc.Paragraphs.size(), 1u);
    EXPECT_EQ(Describe(doc), QString());

    // parameters saturate
    doc = ParseRTF("{\\rtf1\\li99999999999999999999\\ri-99999999999999999999 x}");
    EXPECT_EQ(doc.Paragraphs[0].LeftIndent, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(doc.Paragraphs[0].RightIndent, -std::numeric_limits<int32_t>::max());

    // groups nested too deep are skipped, shallower ones read; input after the end is ignored
    const auto nested = [](int depth, const char* inner) {
        return "{\\rtf1 " + QByteArray(depth, '{') + inner + QByteArray(depth, '}') + "after}ignored";
    };
    EXPECT_EQ(Describe(ParseRTF(nested(10, "deep"))), QStringLiteral("deep<0>after<0>"));
    EXPECT_EQ(Describe(ParseRTF(nested(100000, "deep"))), QStringLiteral("after<0>"));

    // cut off anywhere: a word, an escape, a table
    for (const char* cut :
         {"{\\rtf1 abc\\", "{\\rtf1 abc\\'8", "{\\rtf1{\\fonttbl{\\f0 Ar", "{\\rtf1\\u", "{"})
        EXPECT_NO_THROW(ParseRTF(cut)) << cut;
}

// A graphics whose world unit is one twip (font scale 1), as DrawRTF sets it up.
class RtfLayout : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    RtfLayout()
    {
        FBitmap.SetResolution(600, 600);
        FGraphics.SetPageUnit(UnitPoint);
        FGraphics.SetPageScale(0.05f);
    }

    TRTFLayout Layout(const char* body, float width)
    {
        FDoc = ParseRTF(Doc(body));
        return LayoutRTF(&FGraphics, FDoc, width, 1);
    }

    static float End(const TRTFLine& line)
    {
        const TRTFLineItem& last = line.Items.back();
        return line.Offset + last.X + last.Width;
    }

    TGPBitmap FBitmap{16, 16};
    TMyGraphics FGraphics{&FBitmap};
    TRTFDocument FDoc;
};

const char* const LongText = "Zutaten: Weizenmehl, Wasser, Hefe, Salz, Zucker, Sonnenblumenkerne, "
                             "Roggenschrot, Gerstenmalz, Sauerteig, Emulgator und ein wenig Geduld. ";

TEST_F(RtfLayout, RightAlignedAndJustifiedLinesEndAtTheRightEdge)
{
    for (const char* align : {"\\qr\\li400\\ri300 ", "\\qj\\li400\\ri300 "}) {
        SCOPED_TRACE(align);
        const QByteArray body = QByteArray(align) + LongText + "\\par";
        const TRTFLayout layout = Layout(body.constData(), 4000);
        ASSERT_GE(layout.Lines.size(), 3u);
        const bool justified = align[2] == 'j';
        for (size_t i = 0; i < layout.Lines.size(); ++i) {
            const TRTFLine& line = layout.Lines[i];
            const bool last = i + 1 == layout.Lines.size();
            EXPECT_GE(line.Items.front().X + line.Offset, 400 - 0.01f);
            // a justified line of one word has nothing to spread
            if (!justified || (!last && line.Items.size() > 1))
                EXPECT_NEAR(End(line), 3700, 0.05) << i;
            else
                EXPECT_LT(End(line), 3699);
        }
    }
}

TEST_F(RtfLayout, Lines)
{
    const float lineHeight = Layout("x\\par", 5000).Height;
    ASSERT_GT(lineHeight, 200);
    const struct
    {
        const char* Body;
        int32_t Lines; // lines with items
        float Heights; // height in lines
    } cases[] = {
        {"one\\par two", 2, 2},
        {"one\\par", 1, 1},
        {"\\par", 0, 1},
        // a line break on an empty line adds no height
        {"a\\line\\line b\\par", 2, 2},
        {"a\\line b\\par", 2, 2},
        // one item on a justified line that is not the last: nothing to spread
        {"\\qj word\\line next\\par", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body);
        const TRTFLayout layout = Layout(c.Body, 5000);
        EXPECT_EQ(int32_t(layout.Lines.size()), c.Lines);
        EXPECT_NEAR(layout.Height, c.Heights * lineHeight, 1);
        for (const TRTFLine& line : layout.Lines)
            for (const TRTFLineItem& it : line.Items)
                EXPECT_TRUE(std::isfinite(it.X));
    }
}

TEST_F(RtfLayout, WordsThatDoNotFit)
{
    // longer than the line: cut where it is full; each piece keeps the highlight
    TRTFLayout layout = Layout("{\\highlight1 Donaudampfschifffahrtsgesellschaftskapit\\'e4n}\\par", 1500);
    ASSERT_GE(layout.Lines.size(), 2u);
    QString joined;
    for (const TRTFLine& line : layout.Lines) {
        EXPECT_LE(End(line), 1500.05f);
        EXPECT_TRUE(line.HasHighlight);
        joined += line.Items.front().Text;
    }
    EXPECT_EQ(joined, QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitän"));
    // fits on a line of its own: moves there whole
    layout = Layout("aaaaaaaaaa bbbbbbbbbb\\par", 1500);
    ASSERT_EQ(layout.Lines.size(), 2u);
    EXPECT_EQ(layout.Lines[1].Items.front().Text, QStringLiteral("bbbbbbbbbb"));

    // not one character fits: still one per line, and the layout ends
    const struct
    {
        const char* Body;
        const char* Characters;
    } narrow[] = {
        {"abc de\\par", "abcde"},
        {"\\ri9000 abc de\\par", "abcde"},
        {"\\li99999999999 abc\\par", "abc"},
    };
    for (const auto& c : narrow) {
        SCOPED_TRACE(c.Body);
        layout = Layout(c.Body, 1);
        QString all;
        for (const TRTFLine& line : layout.Lines) {
            ASSERT_EQ(line.Items.size(), 1u);
            all += line.Items.front().Text;
        }
        EXPECT_EQ(all, QString::fromLatin1(c.Characters));
    }
}

TEST_F(RtfLayout, TabStops)
{
    const TFormatSettings saved = FormatSettings;
    FormatSettings = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    // decimal: the decimal separator (de_DE: ",") at the stop
    TRTFLayout layout = Layout("\\tqdec\\tx3000 a\\tab 1.234,56\\par", 6000);
    ASSERT_EQ(layout.Lines.size(), 1u);
    const auto& items = layout.Lines[0].Items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(layout.Lines[0].HasTab);
    RTFStuff::TFont font(&FGraphics, &FDoc, 1);
    font.ChangeFont(0, 12, 0, ssNone);
    const float intPart =
        StringBoundsIn(&FGraphics, "1.234", font.GPFont(), TGPRectF{0, 0, 1440, 1440}).Width;
    EXPECT_NEAR(items[2].X + intPart, 3000, 1.5);
    FormatSettings = saved;

    // right with a dot leader; default stops every 720 twips
    layout = Layout("\\tqr\\tldot\\tx4000 a\\tab b\\tab\\tab c\\par", 6000);
    const auto& right = layout.Lines[0].Items;
    EXPECT_TRUE(right[1].Leader);
    EXPECT_EQ(right[1].Text, QString(255, '.'));
    EXPECT_NEAR(right[2].X + right[2].Width, 4000, 1.5);
    EXPECT_EQ(right[4].X, 4320);
    EXPECT_EQ(right[5].X, 5040);
}

class RtfDraw : public RtfLayout
{
protected:
    // The bounds of the non-white pixels of a 600 dpi image drawn in tenths of a millimetre.
    static TGPRect Ink(const QByteArray& data, const TGPRectF& rect, float angle = 0, int32_t valign = 0)
    {
        TGPBitmap bitmap(600, 600);
        bitmap.SetResolution(600, 600);
        TMyGraphics g(&bitmap);
        g.Clear(GPColor::White);
        g.FFaktor = 0.1f;
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(0.1f);
        DrawRTF(&g, data, rect, angle, valign);
        EXPECT_EQ(g.GetPageUnit(), UnitMillimeter); // the state comes back
        int32_t l = 600, t = 600, r = -1, b = -1;
        for (int32_t y = 0; y < 600; ++y)
            for (int32_t x = 0; x < 600; ++x) {
                ARGB c = 0;
                bitmap.GetPixel(x, y, c);
                if ((c & 0xFFFFFF) != 0xFFFFFF) {
                    l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
                }
            }
        return r < 0 ? TGPRect{} : TGPRect{l, t, r - l + 1, b - t + 1};
    }
};

TEST_F(RtfDraw, InkInsideTheRectangle)
{
    // 600 px = 254 tenths of a millimetre: a rectangle of 200 x 150 tenths at (50, 40)
    const TGPRectF rect{50, 40, 200, 150};
    const double px = 600 / 254.0;
    const QByteArray text = Doc(
        "{\\colortbl;\\red200\\green0\\blue0;}\\fs16\\cf1 Hallo {\\ul Welt} mit {\\highlight1 Text}\\par");
    int32_t lastTop = -1;
    for (int32_t valign : {0, 1, 2, -1}) {
        // -1: upright text turned by 180 degrees
        const TGPRect ink = valign < 0 ? Ink(text, rect, 180) : Ink(text, rect, 0, valign);
        SCOPED_TRACE(valign);
        ASSERT_GT(ink.Width, 0);
        EXPECT_GE(ink.X, std::floor(50 * px) - 1);
        EXPECT_GE(ink.Y, std::floor(40 * px) - 1);
        EXPECT_LE(ink.X + ink.Width, std::ceil(250 * px) + 1);
        EXPECT_LE(ink.Y + ink.Height, std::ceil(190 * px) + 1);
        if (valign != -1)
            EXPECT_GT(ink.Y, lastTop); // top, centre, bottom
        else
            EXPECT_GT(ink.Y + ink.Height, std::ceil(190 * px) - 30);
        lastTop = ink.Y;
    }
}

TEST_F(RtfDraw, EmptyAndHostileDocuments)
{
    const TGPRectF rect{10, 10, 200, 200};
    // the field's empty document
    EXPECT_EQ(Text(Ink("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil Arial;}}"
                       "\\viewkind4\\uc1\\pard\\f0\\fs20\\par}",
                       rect)),
              Text(TGPRect{}));
    EXPECT_EQ(Text(Ink("no brace", rect)), Text(TGPRect{}));
    // hostile input finishes
    const QByteArray nested = "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    EXPECT_EQ(Text(Ink(nested, rect)), Text(TGPRect{}));
    for (const char* body : {"\\fs99999999999 ab\\par", "\\fs-40 ab\\par", "\\fs0 ab\\par",
                             "\\tx99999999999\\tqdec\\tx-5 a\\tab\\tab 1\\par",
                             "\\fi-99999999999\\tab a\\par", "\\f99\\cf99\\highlight99\\ul a\\par"}) {
        SCOPED_TRACE(body);
        Ink(Doc(body), rect);
    }
    EXPECT_GT(Ink(Doc("x"), TGPRectF{10, 10, 0.01f, 200}).Width, 0);
}

} // namespace

} // namespace RtfTest
