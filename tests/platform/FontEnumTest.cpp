/*
 * Checks family listing, face metrics and name substitution against the fonts installed on the
 * machine. Expected values come from three sources: numbers ReadFileMetrics returns, fontconfig's
 * own listing, and literals that presume the Liberation and DejaVu families are present. An empty
 * family name asks EnumFontFamiliesEx for the list of families, while a given name asks for the
 * faces of that one family. A name that no font carries is handled differently by each function,
 * and the tests fix each answer.
 */
#include "platform/win/FontEnum.h"

#include "FontFileMetrics.h"

#include <QtCore/QFile>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

namespace FontEnumTest {

namespace {

// A negative height asks for that em size in pixels, and a positive one for a cell of that height,
// ascent plus descent. Callers that give only face and height get the regular upright face.
tagLOGFONTA LogFont(const char* face, int32_t height, int32_t weight = FW_NORMAL, bool italic = false)
{
    tagLOGFONTA lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

} // namespace

TEST(FontEnum, TextMetricsScaleWinAscentAndDescentToTheEm)
{
    // These asserts pin the font behind the name Arial. If the name resolves to another font, the
    // test stops here instead of failing in the arithmetic below.
    const FileMetrics f = ReadFileMetrics("Arial");
    ASSERT_EQ(f.Em, 2048);
    ASSERT_EQ(f.WinAscent, 1854);
    ASSERT_EQ(f.WinDescent, 434);
    ASSERT_EQ(f.HheaSpacing, 2355);
    struct Case
    {
        int32_t lfHeight;
        double em;
    };
    // The last case asks for a cell of 39 pixels: the em is 39 * 2048 / 2288 = 34.9, so ascent is
    // 31.6, rounded to 32, and descent 7.4, rounded to 7, together 39 again.
    const Case cases[] = {{-35, 35}, {-13, 13}, {-423, 423}, {39, 39.0 * 2048 / (1854 + 434)}};
    for (const Case& c : cases) {
        const TTextMetric tm = GetTextMetrics(LogFont("Arial", c.lfHeight));
        // Ascent and descent are rounded on their own and the height is the sum of the rounded
        // values. At -13 that is 11.77 to 12 and 2.76 to 3, giving height 15 and internal leading
        // 2.
        const int ascent = int(std::nearbyint(c.em * f.WinAscent / f.Em));
        const int descent = int(std::nearbyint(c.em * f.WinDescent / f.Em));
        EXPECT_EQ(tm.tmAscent, ascent) << c.lfHeight;
        EXPECT_EQ(tm.tmDescent, descent) << c.lfHeight;
        EXPECT_EQ(tm.tmHeight, ascent + descent) << c.lfHeight;
        EXPECT_EQ(tm.tmInternalLeading, ascent + descent - int(std::nearbyint(c.em))) << c.lfHeight;
    }
    const TTextMetric tm = GetTextMetrics(LogFont("Arial", -35));
    EXPECT_EQ(tm.tmHeight, 39);
    EXPECT_EQ(tm.tmInternalLeading, 4);
    EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
    // The high four bits hold the font family kind, the low four the pitch flags, hence the mask.
    EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_SWISS);
}

TEST(FontEnum, TextMetricsTakeTheFaceOfWeightAndSlant)
{
    EXPECT_EQ(GetTextMetrics(LogFont("Liberation Sans", -35)).tmWeight, FW_NORMAL);
    const TTextMetric bold = GetTextMetrics(LogFont("Liberation Sans", -35, FW_BOLD, true));
    EXPECT_EQ(bold.tmWeight, FW_BOLD);
    EXPECT_EQ(bold.tmItalic, 1);
    // a face no font carries takes the substitute's metrics
    const TTextMetric missing = GetTextMetrics(LogFont("No Such Face 4711", -35));
    // The height exceeds the em of 35 only if real ascent and descent were found, so empty metrics
    // fail here.
    EXPECT_GT(missing.tmHeight, 35);
}

TEST(FontEnum, KindsFromTheFontTables)
{
    struct Case
    {
        const char* family;
        uint8_t kind;
        uint8_t pitch;
    };
    const Case cases[] = {{"Liberation Sans", FF_SWISS, VARIABLE_PITCH},
                          {"Liberation Serif", FF_ROMAN, VARIABLE_PITCH},
                          {"Liberation Mono", FF_MODERN, FIXED_PITCH},
                          {"DejaVu Sans Mono", FF_MODERN, FIXED_PITCH}};
    for (const Case& c : cases) {
        const uint8_t pf = FontPitchAndFamily(QString::fromLatin1(c.family));
        EXPECT_EQ(pf & 0xF0, c.kind) << c.family;
        EXPECT_EQ(pf & 0x0F, c.pitch) << c.family;
        const TTextMetric tm = GetTextMetrics(LogFont(c.family, -20));
        EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, c.kind) << c.family;
        // TMPF_FIXED_PITCH is set for variable pitch fonts and clear for fixed ones, the reverse
        // of its name.
        EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0, c.pitch == VARIABLE_PITCH) << c.family;
    }
    // Zero marks an unknown family: unlike GetTextMetrics, this lookup does not fall back to a
    // substitute.
    EXPECT_EQ(FontPitchAndFamily(QStringLiteral("No Such Face 4711")), 0);
}

TEST(FontEnum, FamiliesOncePerCharacterSet)
{
    const auto all = EnumFontFamiliesEx(QString(), DEFAULT_CHARSET);
    int sans = 0;
    for (const TEnumFontEntry& e : all) {
        EXPECT_FALSE(e.FaceName.isEmpty());
        // LF_FACESIZE counts the terminating null, so a usable name is at least one character
        // shorter.
        EXPECT_LT(e.FaceName.size(), LF_FACESIZE);
        EXPECT_TRUE(e.CharSet == ANSI_CHARSET || e.CharSet == SYMBOL_CHARSET);
        if (e.FaceName == QLatin1String("Liberation Sans")) {
            ++sans;
            EXPECT_EQ(e.CharSet, ANSI_CHARSET);
            EXPECT_EQ(e.FontType, TRUETYPE_FONTTYPE);
        }
    }
    // The family has four faces, yet the list of families must name it once.
    EXPECT_EQ(sans, 1);
    for (const TEnumFontEntry& e : EnumFontFamiliesEx(QString(), SYMBOL_CHARSET))
        EXPECT_EQ(e.CharSet, SYMBOL_CHARSET);
}

// The table lists fontconfig's outline families of TrueType and CFF files without opening the
// others; each family's faces are opened when it is first asked for, here one before the whole list.
TEST(FontEnum, ListsEveryTrueTypeFamilyOnce)
{
    const auto one = EnumFontFamiliesEx(QStringLiteral("Liberation Serif"), ANSI_CHARSET);
    std::set<QString> expected;
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    // Asking for scalable fonts keeps bitmap families out of the expected set.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* format = nullptr;
        FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format);
        // FcPatternGetString returns pointers into the set, so format and names are copied into Qt
        // types before the set is destroyed.
        const QByteArray f = format ? QByteArray(reinterpret_cast<const char*>(format)) : QByteArray();
        QString family;
        FcChar8* name = nullptr;
        // A font can carry several family names; the loop runs to the end, so the last one is
        // expected.
        for (int k = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, k, &name) == FcResultMatch; ++k)
            family = QString::fromUtf8(reinterpret_cast<const char*>(name));
        if ((f.isEmpty() || f == "TrueType" || f == "CFF") && !family.isEmpty() && family.size() < LF_FACESIZE)
            expected.insert(family.toCaseFolded());
    }
    FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::set<QString> listed;
    std::set<std::pair<QString, uint8_t>> entries;
    for (const TEnumFontEntry& e : EnumFontFamiliesEx(QString(), DEFAULT_CHARSET)) {
        // The key is name and character set together, so one family may appear under both sets but
        // not twice under one.
        EXPECT_TRUE(entries.emplace(e.FaceName.toCaseFolded(), e.CharSet).second) << e.FaceName.toStdString();
        listed.insert(e.FaceName.toCaseFolded());
    }
    EXPECT_EQ(listed, expected);
    // Guards against both sets being empty or nearly so, when the equality above would prove
    // little.
    EXPECT_GT(listed.size(), 3u);
    ASSERT_EQ(one.size(), 4u);
    EXPECT_TRUE(listed.count(one.front().FaceName.toCaseFolded()));
}

TEST(FontEnum, FacesOfOneFamily)
{
    const auto faces = EnumFontFamiliesEx(QStringLiteral("liberation sans"), ANSI_CHARSET);
    ASSERT_EQ(faces.size(), 4u);
    int styles = 0;
    for (const TEnumFontEntry& e : faces) {
        // The query was in lower case; the entries carry the font's own spelling.
        EXPECT_EQ(e.FaceName, QStringLiteral("Liberation Sans"));
        // Each face sets one of four bits: regular 0, bold 1, italic 2, bold italic 3. With
        // exactly four faces, 0b1111 means each style occurs once.
        styles |= 1 << ((e.Weight > FW_NORMAL ? 1 : 0) | (e.Italic ? 2 : 0));
    }
    EXPECT_EQ(styles, 0b1111);
    EXPECT_TRUE(EnumFontFamiliesEx(QStringLiteral("No Such Face 4711"), DEFAULT_CHARSET).empty());
}

TEST(FontEnum, SubstituteIsAnInstalledFamily)
{
    EXPECT_EQ(SubstituteFontFamily(QStringLiteral("liberation serif")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(SubstituteFontFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    const QString sub = SubstituteFontFamily(QStringLiteral("No Such Face 4711"));
    ASSERT_FALSE(sub.isEmpty());
    // A nonzero result shows the substitute is a family the table knows, since unknown names give
    // 0.
    EXPECT_NE(FontPitchAndFamily(sub), 0);
}

} // namespace FontEnumTest
