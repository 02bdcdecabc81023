/*
 * Checks a field for running text kept as RTF: its defaults, text rectangle, record and scaling,
 * and the conversion of an ordinary text field into it. Visible text is judged by counting or
 * locating pixels that are not white, since exact letter shapes depend on the installed fonts. The
 * RTF source must come back from a record unchanged, while RendererText gives a separate, escaped
 * form of it. The fixture sets the paint context to printing before a test paints.
 */
#include "TestSupport.h"

#include "document/PreviewHandle.h"
#include "document/DesignState.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "fields/FeldMengenText.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace FeldMengenTextTest {

namespace {

constexpr ARGB White = 0xFFFFFFFFu;

QByteArray Written(TFeldMengenText& f)
{
    return WrittenBytes([&](TWriter& w) { f._Write(&w); });
}

class FeldMengenText : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        Druck.IsPrinting = true;
    }

    // A member, so that it outlives the graphics objects that are given its address.
    TPaintContext Druck;

    // The inked pixels of the field painted on a white 600 x 300 page.
    int InkOf(TFeldMengenText& F)
    {
        TGPBitmap bitmap(600, 300, PixelFormat32bppARGB);
        TMyGraphics g(&bitmap);
        g.SetPaintContext(&Druck);
        g.Clear(White);
        F.Paint(&g);
        int ink = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 600; ++x) {
                ARGB c = 0;
                bitmap.GetPixel(x, y, c);
                ink += c != White;
            }
        return ink;
    }
};

TEST_F(FeldMengenText, ANewFieldIsAnEmptyParagraphWithoutBackground)
{
    TFeldMengenText f(nullptr, nullptr, 0, 0);
    f.ChangeWinRect(10, 10, 500, 250);
    EXPECT_EQ(f.FeldType(), ftMengenText);
    EXPECT_EQ(f.FeldName(), QStringLiteral("Mengentextfeld"));
    // The text itself is not empty: it is an RTF document with one paragraph end and no characters
    // to paint.
    EXPECT_EQ(f.MengenText(), QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil "
                                             "Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\par}"));
    EXPECT_FALSE(f.InnerFill()->DoFill());
    EXPECT_FLOAT_EQ(f.Abstand(), 0);
    EXPECT_EQ(f.AlignmentV(), StringAlignmentNear);
    EXPECT_EQ(InkOf(f), 0);
}

TEST_F(FeldMengenText, TheTextRectangleShrinksByTheDistanceThenByTheOutline)
{
    const struct
    {
        bool Outline;
        float Width, Abstand;
    } cases[] = {{false, 0, 0}, {false, 0, 12}, {true, 8, 0}, {true, 8, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Outline << " " << c.Abstand);
        TFeldMengenText f;
        f.SetDoOuterFill(c.Outline);
        f.OuterFill()->SetLineWidth(c.Width);
        f.SetAbstand(c.Abstand);
        TFeldFlaeche plain;
        plain.SetDoOuterFill(c.Outline);
        plain.OuterFill()->SetLineWidth(c.Width);
        // With a distance of 12 the rectangle is 12, 12, 376, 176 before the outline comes off.
        // How much the outline takes is not written down here; a plain TFeldFlaeche with the same
        // outline works it out.
        TGPRectF r{0, 0, 400, 200}, expected{c.Abstand, c.Abstand, 400 - 2 * c.Abstand, 200 - 2 * c.Abstand};
        plain.AdjustInnerRect(expected);
        f.AdjustInnerRect(r);
        EXPECT_FLOAT_EQ(r.X, expected.X);
        EXPECT_FLOAT_EQ(r.Y, expected.Y);
        EXPECT_FLOAT_EQ(r.Width, expected.Width);
        EXPECT_FLOAT_EQ(r.Height, expected.Height);
        // Catches the case that both fields ignore the outline alike, which the comparison above
        // would not notice.
        if (c.Outline) {
            EXPECT_GT(r.X, c.Abstand);
        }
    }
}

TEST_F(FeldMengenText, RecordsKeepEveryCharacterAndTheAlignment)
{
    const QString greek = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs96 "
                                         "\u0391\u03b8\u03ae\u03bd\u03b1 \u041c\u043e\u0441\u043a\u0432\u0430\\par}");
    const QString codePage = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\pard\\fs96 K\\'e4se \\'fcber\\par}");
    const struct
    {
        QString Text;
        int32_t Stored;
        TStringAlignment Read;
    } cases[] = {{greek, StringAlignmentFar, StringAlignmentFar},
                 {codePage, StringAlignmentCenter, StringAlignmentCenter},
                 {codePage, 7, StringAlignmentNear}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        TFeldMengenText f;
        f.ChangeWinRect(0, 0, 600, 300);
        f.SetMengenText(c.Text);
        f.SetAbstand(2.5f);
        QByteArray bytes = Written(f);
        // the alignment is the record's last small integer
        bytes[bytes.size() - 1] = char(c.Stored);
        TFeldMengenText back;
        EXPECT_TRUE(ReadFieldRecord(back, bytes, 0xFF11));
        EXPECT_EQ(back.MengenText(), c.Text);
        EXPECT_EQ(back.AlignmentV(), c.Read);
        EXPECT_FLOAT_EQ(back.Abstand(), 2.5f);
        // The record with 7 is left out, because the field read from it holds a different
        // alignment than the bytes.
        if (c.Stored == c.Read) {
            EXPECT_EQ(Hex(Written(back)), Hex(bytes));
        }
        EXPECT_GT(InkOf(back), 500);
    }
    TFeldMengenText f;
    f.SetMengenText(greek);
    // The renderer's form is RTF's decimal escape with ? as the substitute character: U+0391 is
    // 913 and U+041C is 1052.
    EXPECT_TRUE(f.RendererText().contains("\\u913?"));
    EXPECT_TRUE(f.RendererText().contains("\\u1052?"));
}

TEST_F(FeldMengenText, AZoomedViewScalesTheTextWithTheField)
{
    // the inked columns of a line of text in a 600-wide field under the view's scale
    const auto columns = [this](float Scale) {
        TGPBitmap bitmap(600, 300, PixelFormat32bppARGB);
        TMyGraphics g(&bitmap);
        g.SetPaintContext(&Druck);
        g.Clear(White);
        g.SetPageUnit(UnitMillimeter);
        // Cancels the resolution: 25.4 / dpi millimetres are one pixel, 0.2646 at 96 dpi for
        // example. Field units are then pixels, and only ScaleTransform changes the size.
        g.FFaktor = 25.4f / g.GetDpiX();
        g.SetPageScale(g.FFaktor);
        g.ScaleTransform(Scale, Scale);
        TFeldMengenText f;
        f.ChangeWinRect(0, 0, 600, 300);
        f.SetMengenText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs72 WWWWW\\par}"));
        f.Paint(&g);
        // Starts as an empty span, so a page without ink returns {600, -1} and stops at the ASSERT
        // on full below.
        std::pair<int, int> span{600, -1};
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 600; ++x) {
                ARGB c = 0;
                bitmap.GetPixel(x, y, c);
                if (c != White)
                    span = {std::min(span.first, x), std::max(span.second, x)};
            }
        return span;
    };
    const auto full = columns(1), half = columns(0.5f), twice = columns(2);
    ASSERT_GT(full.second, 100);
    EXPECT_LE(half.first, 2);
    // If the text ignored the view's scale, its right end would stay where it is at scale 1 and
    // only the field would shrink.
    EXPECT_NEAR(half.second, full.second / 2.0, 4);
    EXPECT_LE(twice.first, 2);
}

TEST_F(FeldMengenText, ATextFieldWithRunningTextBecomesABodyText)
{
    TPreviewHandle canvas;
    TQorFelder felder(&canvas);
    auto text = std::make_unique<TFeldText>();
    text->SetPosX(40);
    text->SetPosY(50);
    text->SetWidth(300);
    text->SetHeight(120);
    text->SetID(17);
    text->SetMengenText(QStringLiteral("{\\rtf1 Alt\\par}"));
    text->TextInfo()->SetAlignmentV(StringAlignmentCenter);
    text->SetDoOuterFill(true);
    text->OuterFill()->SetLineWidth(6);
    text->InnerFill()->SetDoFill(true);
    std::unique_ptr<TFeldBasis> feld = std::move(text);
    // The owning pointer is passed by reference and holds a new object afterwards, so a pointer
    // kept to the old TFeldText must not be used from here on. The result is fetched from feld
    // again, without taking ownership.
    felder.ConvertMengenText(feld);
    auto* mengen = dynamic_cast<TFeldMengenText*>(feld.get());
    ASSERT_NE(mengen, nullptr);
    EXPECT_EQ(mengen->FeldType(), ftMengenText);
    EXPECT_EQ(mengen->ID(), 17);
    EXPECT_FLOAT_EQ(mengen->PosX(), 40);
    EXPECT_FLOAT_EQ(mengen->PosY(), 50);
    EXPECT_FLOAT_EQ(mengen->Width(), 300);
    EXPECT_FLOAT_EQ(mengen->Height(), 120);
    EXPECT_EQ(mengen->MengenText(), QStringLiteral("{\\rtf1 Alt\\par}"));
    EXPECT_EQ(mengen->AlignmentV(), StringAlignmentCenter);
    EXPECT_TRUE(mengen->DoOuterFill());
    EXPECT_FLOAT_EQ(mengen->OuterFill()->LineWidth(), 6);
    EXPECT_TRUE(mengen->InnerFill()->DoFill());

    // a plain text stays
    std::unique_ptr<TFeldBasis> plain = std::make_unique<TFeldText>();
    felder.ConvertMengenText(plain);
    EXPECT_EQ(plain->FeldType(), ftText);
}

} // namespace

} // namespace FeldMengenTextTest
