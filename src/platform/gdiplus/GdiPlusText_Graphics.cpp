/*
 * Scales a font's em size by line spacing over em height: size 10, spacing 2400 and em 2000 give
 * 12, while a failed lookup gives 0.
 */
#include "platform/gdiplus/GdiPlusTextInternal.h"

namespace gdip {

float FontHeightInWorld(const TGPFont& font, float dpi, float pixelsPerWorldUnit)
{
    TGPFontFamily family;
    if (font.GetFamily(&family) != Ok)
        return 0;
    const int32_t style = font.GetStyle();
    const uint16_t em = family.GetEmHeight(style);
    if (em == 0)
        return 0;
    return FontEmSizeInWorld(font, dpi, pixelsPerWorldUnit) * float(family.GetLineSpacing(style)) / float(em);
}

} // namespace gdip
