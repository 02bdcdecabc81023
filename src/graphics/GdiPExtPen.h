// Pens with the program's own dash styles, and paths with the frame shapes.
#pragma once

#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <cstdint>

// Dash styles; files hold the ordinal.
enum TExtDashStyle : int32_t
{
    edsSolid,
    edsDot,
    edsDash21,
    edsDash22,
    edsDash23,
    edsDash31,
    edsDash32,
    edsDash33,
    edsDash2Dot,
    edsDash2DotDot,
    edsDash3Dot,
    edsDash3DotDot,
    edsDashLong5,
    edsDashLong10,
    edsDashLong15,
    edsDashLong20,
    edsDashLong25
};

// The style of a stored ordinal; edsSolid for one outside the styles.
TExtDashStyle ExtDashStyleFromOrdinal(int32_t ordinal);

// A pen that turns an extended dash style, plain or inverted, into a custom
// dash pattern (lengths in pen widths). The inverted pattern paints exactly
// the gaps of the plain one.
class TGPExtPen : public TGPPen
{
public:
    explicit TGPExtPen(ARGB color, float width = 1.0f);
    TGPPen* Clone() const override;

    TExtDashStyle GetExtDashStyle() const { return FExtDashStyle; }
    void SetExtDashStyle(TExtDashStyle dashStyle);
    bool GetInverseDash() const { return FInverseDash; }
    void SetInverseDash(bool Value);

protected:
    TGPExtPen(const TGPExtPen& other) = default;
    void UpdateDash();

private:
    TExtDashStyle FExtDashStyle = edsSolid;
    bool FInverseDash = false;
};

// A path that adds the octagon, oval, rounded rectangle and barrel shapes.
// Each Add returns the status of its last call.
class TGPGraphicsPath2 : public TGPGraphicsPath
{
public:
    using TGPGraphicsPath::TGPGraphicsPath;

    // Corner cuts of a tenth of the smaller side.
    TStatus AddOctagon(const TGPRectF& Rect);
    TStatus AddOctagon(float X, float Y, float Width, float Height);
    TStatus AddOctagon(const TGPRectF& Rect, float DeltaX, float DeltaY);
    TStatus AddOctagon(float X, float Y, float Width, float Height, float DeltaX, float DeltaY);
    // Half-round ends: both radii half the smaller side.
    TStatus AddOval(const TGPRectF& Rect);
    TStatus AddOval(float X, float Y, float Width, float Height);
    // Starts at the top left corner; the default radii are a tenth of the smaller side.
    TStatus AddRoundRect(const TGPRectF& Rect);
    TStatus AddRoundRect(float X, float Y, float Width, float Height);
    TStatus AddRoundRect(const TGPRectF& Rect, float RoundW, float RoundH);
    TStatus AddRoundRect(float X, float Y, float Width, float Height, float RoundW, float RoundH);
    // Barrel: the two short sides are half ellipses bulging outwards.
    TStatus AddTon(const TGPRectF& Rect);
    TStatus AddTon(float X, float Y, float Width, float Height);

    TGPGraphicsPath2* Clone() const;
};
