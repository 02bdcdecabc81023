/*
 * Hands out one shared dashed grey pen of width 1, made on first call.
 */
#include "document/FeldBasis.h"

#include "platform/gdiplus/GdiPlusPen.h"

namespace {

struct TTextRectFramePen : TGPPen
{
    TTextRectFramePen() : TGPPen(0xFF808080u, 1) { SetDashStyle(DashStyleDash); }
};

} // namespace

const TGPPen* TextRectPen()
{
    static const TTextRectFramePen pen;
    return &pen;
}
