#include "platform/gdiplus/GdiPlusGraphics.h"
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

float TGPFont::GetHeight(const TGPGraphics* graphics) const
{
    if (!graphics) {
        SetStatus(InvalidParameter);
        return 0;
    }
    return gdip::FontHeightInWorld(*this, graphics->GetDpiY(), graphics->PixelsPerWorldUnit());
}

const TGPFontFamily* gdip::FontFamilyOf(const TGPFont& font)
{
    return font.IsAvailable() ? &TextAccess::Family(font) : nullptr;
}

int32_t gdip::FontStyleOf(const TGPFont& font)
{
    return font.GetStyle();
}
