// Metrics read straight from the font file fontconfig picks, independent of the
// code under test.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

// Values are in font units; multiply by size / Em to scale them. Whatever could not be read stays
// 0, so an Em of 0 means that no face was opened.
struct FileMetrics
{
    int Em = 0;
    int WinAscent = 0;
    int WinDescent = 0;
    int HheaSpacing = 0;
    int CapHeight = 0;
};

// family is a fontconfig pattern ("Arial", "Liberation Serif:bold").
inline FileMetrics ReadFileMetrics(const char* family)
{
    FileMetrics m;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    // Both substitutions have to come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    // The file string belongs to match, so match must live until the face is opened.
    if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        if (match)
            FcPatternDestroy(match);
        return m;
    }
    FT_Library lib;
    FT_Init_FreeType(&lib);
    FT_Face face;
    if (FT_New_Face(lib, reinterpret_cast<const char*>(file), 0, &face) == 0) {
        // The tables belong to the face and are null if the font lacks them; their values are
        // copied before FT_Done_Face.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
        m.Em = face->units_per_EM;
        if (os2) {
            m.WinAscent = os2->usWinAscent;
            m.WinDescent = os2->usWinDescent;
            m.CapHeight = os2->sCapHeight;
        }
        // The descender is normally negative, so subtracting it adds: 1854 - (-434) + 67 = 2355.
        if (hhea)
            m.HheaSpacing = hhea->Ascender - hhea->Descender + hhea->Line_Gap;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
    FcPatternDestroy(match);
    return m;
}
