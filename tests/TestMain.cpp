// Shared main of all test binaries: offscreen Qt, German locale (FormatSettings too), fixed time zone,
// the reading limit for rasterised pages, and a check that "Arial" resolves to a metric-compatible font.
#include <gtest/gtest.h>

#include "foundation/Basics.h"
#include "tables/Qor_CLP_GHS_Symbole.h"

#include <QtCore/QLocale>
#include <QtGui/QImageReader>
#include <QtWidgets/QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Families whose advance widths equal those of Arial.
bool IsArialCompatible(const std::string& family)
{
    return family == "Arial" || family == "Liberation Sans" || family == "Arimo";
}

std::string MatchFamily(const char* name)
{
    std::string family;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern)
        return family;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* value = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch && value)
            family = reinterpret_cast<const char*>(value);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TZ", "Europe/Berlin", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    tzset();

    const std::string arial = MatchFamily("Arial");
    if (!IsArialCompatible(arial)) {
        std::fprintf(stderr,
                     "FATAL: \"Arial\" resolves to \"%s\", not to a metric-compatible font; "
                     "install fonts-liberation2 (scripts/setup)\n",
                     arial.c_str());
        return 2;
    }

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FormatSettings = TFormatSettings::FromLocale(QLocale());
    CreateGHSSymbole();
    // Pages rasterised at 600 dpi are larger than Qt's default reading limit; the program raises it on
    // its first picture, which a test may never decode.
    QImageReader::setAllocationLimit(1024);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
