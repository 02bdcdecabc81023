/*
 * Checks font height conversion, the family and kind lists, the filtered name lists and the style
 * lists against the fonts of the running system. The string lists keep a number in the object slot
 * of their entries, and two small helpers turn names and numbers into plain values for comparison.
 * The expectations need the Liberation Sans, Serif and Mono families to be installed.
 */
#include "foundation/FontStuff.h"

#include "foundation/StringList.h"
#include "graphics/FontInfo.h"
#include "platform/win/Canvas.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace FontStuffTest {

namespace {

// The slot holds an integer cast to a pointer, not an address, so it may be converted back but not
// dereferenced.
intptr_t ObjectValue(const TStrings& s, int32_t i)
{
    return reinterpret_cast<intptr_t>(s.Objects(i));
}

QStringList Names(const TStrings& s)
{
    QStringList out;
    for (int32_t i = 0; i < s.Count(); ++i)
        out << s.Strings(i);
    return out;
}

} // namespace

TEST(FontStuff, ScaleFontHeightByCanvasUnit)
{
    struct Case
    {
        TCanvasScaling scaling;
        int32_t height;
    };
    // At 96 pixels per inch 12 points are 12 * 96 / 72 = 16 pixels, negative because the height is
    // that of the characters. The same 12 points are 4.233 mm, hence 42 tenths and 423 hundredths
    // of a millimetre; cscDot and cscMil leave the height alone.
    const Case cases[] = {{cscDot, -16}, {cscMil, -16}, {cscMM10, -42}, {cscMM100, -423}};
    for (const Case& c : cases) {
        TFont font;
        font.SetSize(12);
        ASSERT_EQ(font.Height, -16);
        ScaleFontHeight(font, c.scaling);
        EXPECT_EQ(font.Height, c.height) << c.scaling;
    }

    QImage image(4, 4, QImage::Format_ARGB32);
    TCanvas canvas(&image);
    TFont font;
    font.Name = QStringLiteral("Liberation Serif");
    font.SetSize(12);
    font.Style = fsItalic;
    SetCanvasFontHiMetric(&canvas, font);
    EXPECT_EQ(canvas.Font.Height, -423);
    EXPECT_EQ(canvas.Font.Name, font.Name);
    EXPECT_EQ(canvas.Font.Style, fsItalic);
    CanvasUseFont(&canvas, font);
    // Back at -16, which also shows that the scaling before it worked on a copy and left the
    // passed font unchanged.
    EXPECT_EQ(canvas.Font.Height, -16);

    TFontInfo info(QStringLiteral("Liberation Mono"), 13.5f, 0xFF000000);
    info.SetStyle(fsBold | fsUnderline);
    CanvasUseFontInfo(&canvas, info);
    EXPECT_EQ(canvas.Font.Name, QStringLiteral("Liberation Mono"));
    // The size 13.5 can't be held by the integer Size, which reads back as 14.
    EXPECT_EQ(canvas.Font.Size(), 14);
    EXPECT_EQ(canvas.Font.Style, fsBold | fsUnderline);
}

TEST(FontStuff, FamiliesSortedOnceWithoutVerticalNames)
{
    const QStringList families = Names(GetFontFamilies());
    ASSERT_FALSE(families.isEmpty());
    for (qsizetype i = 0; i < families.size(); ++i) {
        EXPECT_FALSE(families[i].startsWith(u'@'));
        if (i > 0) {
            // Strictly less rules out duplicates as well as wrong order, including names that
            // differ in case alone.
            EXPECT_LT(families[i - 1].compare(families[i], Qt::CaseInsensitive), 0)
                << families[i].toStdString();
        }
    }
    EXPECT_TRUE(families.contains(QStringLiteral("Liberation Sans")));
    EXPECT_EQ(Names(GetFontKinds()), families);
    // Both calls return the same object, so the list isn't built anew for each caller.
    EXPECT_EQ(&GetFontFamilies(), &GetFontFamilies());
}

TEST(FontStuff, KindsOfFaces)
{
    struct Case
    {
        const char* name;
        TFontFamily kind;
    };
    const Case cases[] = {{"Liberation Sans", ffSwiss},
                          {"liberation serif", ffRoman},
                          {"LIBERATION MONO", ffModern},
                          {"No Such Face 4711", ffDontCare},
                          {"", ffDontCare}};
    // The lookup ignores case, and an unknown or empty name gives ffDontCare instead of an error.
    for (const Case& c : cases)
        EXPECT_EQ(GetFontKind(QString::fromLatin1(c.name)), c.kind) << c.name;
}

TEST(FontStuff, FillFontNamesByKindKeepsTheChosenFace)
{
    TStringList list;
    // The mask lets symbol fonts through; the chosen face is added in its sorted place although
    // its kind isn't in the mask.
    FillFontNames(&list, FontFamilyBit(ffSymbol), QStringLiteral("Liberation Sans"));
    QStringList expected = Names(GetSymbolFonts());
    expected << QStringLiteral("Liberation Sans");
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Names(list), expected);

    // The list is refilled, so leftovers of the first call would fail the loop. The lower-case
    // spelling must not bring in an entry marked ffSwiss either.
    FillFontNames(&list, FontFamilyBit(ffModern), QStringLiteral("liberation sans"));
    ASSERT_GT(list.Count(), 0);
    for (int32_t i = 0; i < list.Count(); ++i)
        EXPECT_EQ(ObjectValue(list, i), ffModern) << list.Strings(i).toStdString();
    EXPECT_TRUE(Names(list).contains(QStringLiteral("Liberation Mono")));

    // This mask covers the kinds of all listed fonts, and without a chosen face nothing is added,
    // so the counts agree.
    FillFontNames(&list, 0x7F, QString());
    EXPECT_EQ(list.Count(), GetFontKinds().Count());
}

TEST(FontStuff, StyleListsOfAFamily)
{
    TStringList styles;
    GetFontStyles(QStringLiteral("Liberation Sans"), &styles);
    ASSERT_EQ(styles.Count(), 4);
    intptr_t seen = 0;
    for (int32_t i = 0; i < styles.Count(); ++i) {
        // Four entries that set four different bits prove that the values 0 to 3 each occur once,
        // whatever order the styles come in.
        seen |= intptr_t(1) << ObjectValue(styles, i);
        if (styles.Strings(i) == QLatin1String("Bold Italic")) {
            EXPECT_EQ(ObjectValue(styles, i), 3);
        }
    }
    EXPECT_EQ(seen, 0b1111);
    // An unknown family empties the list left by the call before.
    GetFontStyles(QStringLiteral("No Such Face 4711"), &styles);
    EXPECT_EQ(styles.Count(), 0);

    GetGPFontStyles(QStringLiteral("Liberation Serif"), &styles);
    EXPECT_EQ(Names(styles), (QStringList{"Standard", "Fett", "Kursiv", "Fett Kursiv"}));
    for (int32_t i = 0; i < styles.Count(); ++i)
        EXPECT_EQ(ObjectValue(styles, i), i);
    GetGPFontStyles(QStringLiteral("No Such Face 4711"), &styles);
    // Unlike GetFontStyles, this one falls back to a single regular style with the value 0, so the
    // list isn't left empty.
    ASSERT_EQ(styles.Count(), 1);
    EXPECT_EQ(styles.Strings(0), QStringLiteral("Standard"));
    EXPECT_EQ(styles.Objects(0), nullptr);
}

} // namespace FontStuffTest
