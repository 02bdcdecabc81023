/*
 * Pins down the text side of the GDI+ layer with fixed numbers: which font families are found,
 * what a font keeps of its size, unit and style, and what a string format stores. A family is
 * looked up by name, a font is built on a family or a name, and gdip::FontEmSizeInWorld and
 * gdip::FontHeightInWorld turn the font's size into world units. Errors travel as a status that an
 * object holds until GetLastStatus reads it, so the order of the status checks matters. The
 * expected metrics need the Liberation fonts and DejaVu Math TeX Gyre on the machine that runs the
 * tests.
 */
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/gdiplus/GdiPlusTextInternal.h"
#include "platform/win/Canvas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace GdiPlusTextTest {

namespace {

// Arial must give the same numbers as the generic sans serif family. The line spacing is larger
// than ascent plus descent: 1854 + 434 = 2288, which leaves 67 units of gap up to 2355.
TEST(GdiPlusFontFamily, LiberationSansMetricsInDesignUnits)
{
    const TGPFontFamily arial(QStringLiteral("Arial"));
    for (const TGPFontFamily* family : {&arial, TGPFontFamily::GenericSansSerif()}) {
        ASSERT_TRUE(family->IsAvailable());
        EXPECT_EQ(family->GetEmHeight(FontStyleRegular), 2048);
        EXPECT_EQ(family->GetCellAscent(FontStyleRegular), 1854);
        EXPECT_EQ(family->GetCellDescent(FontStyleRegular), 434);
        EXPECT_EQ(family->GetLineSpacing(FontStyleRegular), 2355);
    }
    QString name;
    // The family reports the name it was asked for, even though its metrics equal those of the
    // generic family, which calls itself Liberation Sans.
    EXPECT_EQ(arial.GetFamilyName(name), Ok);
    EXPECT_EQ(name, QStringLiteral("Arial"));
}

TEST(GdiPlusFontFamily, GenericFamiliesAreLiberation)
{
    struct Case
    {
        const TGPFontFamily* Family;
        const char* Name;
    } cases[] = {
        {TGPFontFamily::GenericSansSerif(), "Liberation Sans"},
        {TGPFontFamily::GenericSerif(), "Liberation Serif"},
        {TGPFontFamily::GenericMonospace(), "Liberation Mono"},
    };
    for (const Case& c : cases) {
        QString name;
        EXPECT_EQ(c.Family->GetFamilyName(name), Ok);
        EXPECT_EQ(name, QLatin1String(c.Name));
        // Styles 0 to 3 are the combinations of the bold bit (1) and the italic bit (2), so 3 is
        // bold italic.
        for (int32_t style = 0; style < 4; ++style)
            EXPECT_TRUE(c.Family->IsStyleAvailable(style)) << c.Name << " style " << style;
    }
}

TEST(GdiPlusFontFamily, UnknownFamilyIsNotFound)
{
    const TGPFontFamily family(QStringLiteral("No Such Family Xq"));
    EXPECT_FALSE(family.IsAvailable());
    // Reading the status also resets it: the first call returns the failure, the second one Ok.
    // Swapping in another read before this line would lose the error.
    EXPECT_EQ(family.GetLastStatus(), FontFamilyNotFound);
    EXPECT_EQ(family.GetLastStatus(), Ok);
    EXPECT_FALSE(family.IsStyleAvailable(FontStyleRegular));
    // A metric of a family that was not found is 0, and asking for it sets the status again after
    // the reset above.
    EXPECT_EQ(family.GetEmHeight(FontStyleRegular), 0);
    EXPECT_EQ(family.GetLastStatus(), FontFamilyNotFound);

    // A font built on a missing family does not fall back to another one; it stays unavailable and
    // carries the family's status.
    const TGPFont font(&family, 10);
    EXPECT_FALSE(font.IsAvailable());
    EXPECT_EQ(font.GetLastStatus(), FontFamilyNotFound);

    EXPECT_FALSE(TGPFontFamily(QString()).IsAvailable());
    EXPECT_FALSE(TGPFontFamily().IsAvailable());
}

TEST(GdiPlusFontFamily, StylesOnlyForRealFaces)
{
    // a family with a regular face only
    const TGPFontFamily family(QStringLiteral("DejaVu Math TeX Gyre"));
    ASSERT_TRUE(family.IsAvailable());
    EXPECT_TRUE(family.IsStyleAvailable(FontStyleRegular));
    // Underline and strikeout need no face of their own, so a family with just a regular face
    // offers them.
    EXPECT_TRUE(family.IsStyleAvailable(FontStyleUnderline | FontStyleStrikeout));
    EXPECT_FALSE(family.IsStyleAvailable(FontStyleBold));
    EXPECT_FALSE(family.IsStyleAvailable(FontStyleItalic));
    EXPECT_FALSE(family.IsStyleAvailable(FontStyleBoldItalic));
    // metrics of a missing style come from the face that stands in for it
    EXPECT_EQ(family.GetEmHeight(FontStyleBold), family.GetEmHeight(FontStyleRegular));

    // A font is stricter than the metrics: GetEmHeight answers for the missing bold face, but a
    // bold font on this family is refused with FontStyleNotFound.
    const TGPFont bold(&family, 10, FontStyleBold);
    EXPECT_FALSE(bold.IsAvailable());
    EXPECT_EQ(bold.GetLastStatus(), FontStyleNotFound);
    const TGPFont underlined(&family, 10, FontStyleUnderline);
    EXPECT_TRUE(underlined.IsAvailable());
}

TEST(GdiPlusFont, ValuesAndInvalidParameters)
{
    const TGPFont font(QStringLiteral("Arial"), 12.5f, FontStyleBoldItalic, UnitMillimeter);
    EXPECT_TRUE(font.IsAvailable());
    EXPECT_EQ(font.GetSize(), 12.5f);
    EXPECT_EQ(font.GetStyle(), FontStyleBoldItalic);
    EXPECT_EQ(font.GetUnit(), UnitMillimeter);
    // Clone hands its result to the caller, who has to delete it.
    std::unique_ptr<TGPFont> clone(font.Clone());
    EXPECT_EQ(clone->GetSize(), 12.5f);
    TGPFontFamily family;
    EXPECT_EQ(clone->GetFamily(&family), Ok);
    EXPECT_EQ(family.GetLineSpacing(FontStyleRegular), 2355);

    // NaN is listed because it compares false with everything: a check written as size <= 0 would
    // stop 0 and -1 but let NaN through.
    for (float size : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const TGPFont bad(QStringLiteral("Arial"), size);
        EXPECT_FALSE(bad.IsAvailable());
        EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
    }
    const TGPFont display(QStringLiteral("Arial"), 10, FontStyleRegular, UnitDisplay);
    EXPECT_EQ(display.GetLastStatus(), InvalidParameter);
    // The cast selects the constructor that takes a family pointer. A null family is an
    // InvalidParameter, unlike an unknown one, which gives FontFamilyNotFound.
    const TGPFont noFamily(static_cast<const TGPFontFamily*>(nullptr), 10);
    EXPECT_FALSE(noFamily.IsAvailable());
    EXPECT_EQ(noFamily.GetLastStatus(), InvalidParameter);
}

TEST(GdiPlusFont, FromClassLibraryFont)
{
    TFont vcl;
    vcl.Name = QStringLiteral("Arial");
    vcl.PixelsPerInch = 96;
    vcl.SetSize(12); // height -16
    vcl.Style = fsBold | fsUnderline;
    // In millimetres the size comes from the points and is multiplied by the factor: 12 pt * 254 /
    // 72 = 42.33 tenths, times 0.5 = 21.17. In pixels it is the height, 12 * 96 / 72 = 16, and the
    // factor is left out, as the last row shows with 0.25. The two-argument form picks the unit
    // from the factor: 1 gives pixels, 0.5 gives millimetres.
    struct Case
    {
        float Faktor;
        int Mode; // -1: the two-argument form
        TUnit Unit;
        float EmSize;
    } cases[] = {
        {0.5f, -1, UnitMillimeter, 12 * 254.0f / 72 * 0.5f},
        {1.0f, -1, UnitPixel, 16},
        // a tenfold millimetre engine has the factor 1 and still wants millimetres
        {1.0f, UnitMillimeter, UnitMillimeter, 12 * 254.0f / 72},
        {0.25f, UnitPixel, UnitPixel, 16},
    };
    for (const Case& c : cases) {
        const TGPFont font = c.Mode < 0 ? TGPFont(vcl, c.Faktor) : TGPFont(vcl, c.Faktor, TUnit(c.Mode));
        EXPECT_EQ(font.GetUnit(), c.Unit) << c.Faktor;
        EXPECT_FLOAT_EQ(font.GetSize(), c.EmSize) << c.Faktor;
        // The underline set on the class library font is not carried over; bold is.
        EXPECT_EQ(font.GetStyle(), FontStyleBold);
    }
}

TEST(GdiPlusFont, UnitsConvertThroughThePageTransform)
{
    // 254 dpi at page unit millimetre, scale 0.1: one world unit is one pixel
    struct Case
    {
        float EmSize;
        TUnit Unit;
        float Dpi;
        float PixelsPerWorld;
        float World;
    } cases[] = {
        {10, UnitPoint, 254, 1, 10 * 254.0f / 72},
        {10, UnitPixel, 96, 2, 5},
        {1, UnitInch, 300, 3, 100},
        {300, UnitDocument, 72, 1, 72},
        {25.4f, UnitMillimeter, 96, 1, 96},
        {7, UnitWorld, 96, 4, 7},
    };
    for (const Case& c : cases) {
        const TGPFont font(QStringLiteral("Arial"), c.EmSize, FontStyleRegular, c.Unit);
        EXPECT_NEAR(gdip::FontEmSizeInWorld(font, c.Dpi, c.PixelsPerWorld), c.World, 1e-3) << c.Unit;
        // The height is the em size times line spacing over em height, so an em of 100 gives 100 *
        // 2355 / 2048 = 114.99.
        EXPECT_NEAR(gdip::FontHeightInWorld(font, c.Dpi, c.PixelsPerWorld), c.World * 2355 / 2048, 1e-3);
    }
}

TEST(GdiPlusStringFormat, GenericFormatsAndCopies)
{
    const TGPStringFormat* typo = TGPStringFormat::GenericTypographic();
    EXPECT_EQ(typo->GetFormatFlags(),
              StringFormatFlagsNoFitBlackBox | StringFormatFlagsLineLimit | StringFormatFlagsNoClip);
    EXPECT_EQ(typo->GetTrimming(), StringTrimmingNone);
    const TGPStringFormat* def = TGPStringFormat::GenericDefault();
    EXPECT_EQ(def->GetFormatFlags(), 0);
    EXPECT_EQ(def->GetTrimming(), StringTrimmingCharacter);
    EXPECT_EQ(TGPStringFormat().GetTrimming(), StringTrimmingCharacter);

    // The copy is a separate object, so the ranges and tab stops set below do not have to touch
    // the shared generic format.
    TGPStringFormat copy(typo);
    EXPECT_EQ(copy.GetFormatFlags(), typo->GetFormatFlags());
    TCharacterRange range{1, 2};
    copy.SetMeasurableCharacterRanges(1, &range);
    std::unique_ptr<TGPStringFormat> clone(copy.Clone());
    EXPECT_EQ(clone->GetMeasurableCharacterRangeCount(), 1);

    // The stops come back in the order given and need not ascend: 50 after 100 is accepted. The
    // first offset, 10, is kept apart from them and not added in.
    const float stops[] = {100, 50};
    EXPECT_EQ(copy.SetTabStops(10, 2, stops), Ok);
    float first = 0;
    float got[2] = {};
    EXPECT_EQ(copy.GetTabStopCount(), 2);
    EXPECT_EQ(copy.GetTabStops(2, &first, got), Ok);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(got[1], 50);
}

TEST(GdiPlusStringFormat, SetAlignments)
{
    struct Case
    {
        TAlignment Alignment;
        TTextLayout Layout;
        TStringAlignment H;
        TStringAlignment V;
    } cases[] = {
        {taLeftJustify, tlTop, StringAlignmentNear, StringAlignmentNear},
        {taCenter, tlCenter, StringAlignmentCenter, StringAlignmentCenter},
        {taRightJustify, tlBottom, StringAlignmentFar, StringAlignmentFar},
    };
    for (const Case& c : cases) {
        TGPStringFormat f;
        EXPECT_EQ(f.SetAlignments(c.Alignment, c.Layout), Ok);
        EXPECT_EQ(f.GetAlignment(), c.H);
        EXPECT_EQ(f.GetLineAlignment(), c.V);
    }
}

TEST(GdiPlusStringFormat, RejectsValuesOutOfRange)
{
    TGPStringFormat f;
    EXPECT_EQ(f.SetAlignment(TStringAlignment(3)), InvalidParameter);
    // A refused value leaves the earlier one in place.
    EXPECT_EQ(f.GetAlignment(), StringAlignmentNear);
    EXPECT_EQ(f.SetTrimming(TStringTrimming(6)), InvalidParameter);
    EXPECT_EQ(f.SetHotkeyPrefix(THotkeyPrefix(-1)), InvalidParameter);
    const float negative = -1;
    EXPECT_EQ(f.SetTabStops(0, 1, &negative), InvalidParameter);
    EXPECT_EQ(f.SetMeasurableCharacterRanges(2, nullptr), InvalidParameter);
    // One status stands for all the failures above: a single read returns it and clears it.
    EXPECT_EQ(f.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(f.GetLastStatus(), Ok);
}

TEST(GdiPlusFontFamily, ConcurrentLookupsAndLayouts)
{
    // Counted in an atomic because three threads write to it; the check itself is made once on the
    // test's own thread.
    std::atomic<int> failures{0};
    auto work = [&failures] {
        for (int i = 0; i < 50; ++i) {
            // Odd passes take Liberation Serif and even ones Arial, so with i % 4 Arial is laid
            // out in styles 0 and 2 and Liberation Serif in 1 and 3.
            const TGPFontFamily family(i % 2 ? QStringLiteral("Liberation Serif") : QStringLiteral("Arial"));
            gdip::PathGeometry out;
            if (gdip::StringOutlines(QStringLiteral("Zoom %1").arg(i), family, i % 4, 100, {}, nullptr,
                                     out) != Ok ||
                out.Points.empty())
                ++failures;
        }
    };
    std::thread a(work);
    std::thread b(work);
    // The test's own thread works as the third one, so lookups overlap with both others.
    work();
    // Both threads must be joined before the count is read and before failures, which they use by
    // reference, goes out of scope.
    a.join();
    b.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace

} // namespace GdiPlusTextTest
