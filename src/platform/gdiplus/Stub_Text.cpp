/*
 * Gives a font height of 0 for any graphics passed.
 */
#include "platform/gdiplus/GdiPlusText.h"

float TGPFont::GetHeight(const TGPGraphics*) const
{
    return 0;
}
