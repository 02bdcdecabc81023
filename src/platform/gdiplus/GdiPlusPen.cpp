/*
 * Checks and stores the settings of pens and custom line caps; nothing is drawn here. Setters that
 * can refuse a value test all their input before they store any of it, so a refused call leaves
 * the old settings in place and records the error through SetStatus. A pen owns private copies of
 * its brush and custom caps, and its brush pointer is never null, which the methods rely on when
 * they use it unchecked. Several settings are linked: cap styles with custom cap objects, the dash
 * style with the dash pattern, and an arrow's height with its base inset.
 */
#include "platform/gdiplus/GdiPlusPen.h"

#include <cmath>

namespace {

// Lists the accepted caps one by one, so a number cast to TLineCap that matches none of them is
// refused. Accepting LineCapCustom here would allow a pen whose style says custom while it holds
// no cap object.
bool ValidLineCap(TLineCap cap)
{
    switch (cap) {
    case LineCapFlat:
    case LineCapSquare:
    case LineCapRound:
    case LineCapTriangle:
    case LineCapNoAnchor:
    case LineCapSquareAnchor:
    case LineCapRoundAnchor:
    case LineCapDiamondAnchor:
    case LineCapArrowAnchor:
        return true;
    default:
        return false; // LineCapCustom only through SetCustom...Cap
    }
}

// Compares with each value, not with a range, so a number lying between the named caps is refused
// too.
bool ValidDashCap(TDashCap cap)
{
    return cap == DashCapFlat || cap == DashCapRound || cap == DashCapTriangle;
}

// The range test relies on LineJoinMiter being the lowest join and LineJoinMiterClipped the
// highest, with no unused values between them. A join added outside that range would be refused.
bool ValidLineJoin(TLineJoin join)
{
    return join >= LineJoinMiter && join <= LineJoinMiterClipped;
}

} // namespace

// ---------------------------------------------------------------- custom caps

TStatus TGPCustomLineCap::SetStrokeCaps(TLineCap startCap, TLineCap endCap)
{
    // Both caps are checked before either is stored, so one bad argument cannot leave the pair
    // half changed.
    if (!ValidLineCap(startCap) || !ValidLineCap(endCap))
        return SetStatus(InvalidParameter);
    FStrokeStartCap = startCap;
    FStrokeEndCap = endCap;
    return Ok;
}

TStatus TGPCustomLineCap::GetStrokeCaps(TLineCap& startCap, TLineCap& endCap) const
{
    startCap = FStrokeStartCap;
    endCap = FStrokeEndCap;
    return Ok;
}

TStatus TGPCustomLineCap::SetStrokeJoin(TLineJoin lineJoin)
{
    if (!ValidLineJoin(lineJoin))
        return SetStatus(InvalidParameter);
    FStrokeJoin = lineJoin;
    return Ok;
}

TStatus TGPCustomLineCap::SetBaseCap(TLineCap baseCap)
{
    if (!ValidLineCap(baseCap))
        return SetStatus(InvalidParameter);
    FBaseCap = baseCap;
    return Ok;
}

TStatus TGPCustomLineCap::SetBaseInset(float inset)
{
    // Refuses NaN and infinity only; zero and negative insets are accepted.
    if (!std::isfinite(inset))
        return SetStatus(InvalidParameter);
    FBaseInset = inset;
    return Ok;
}

TStatus TGPCustomLineCap::SetWidthScale(float widthScale)
{
    if (!std::isfinite(widthScale))
        return SetStatus(InvalidParameter);
    FWidthScale = widthScale;
    return Ok;
}

TGPAdjustableArrowCap::TGPAdjustableArrowCap(float height, float width, bool isFilled)
    : FHeight(height), FWidth(width), FFilled(isFilled)
{
    // Assigned in the body because FBaseInset belongs to the base class and cannot appear in this
    // initializer list.
    FBaseInset = height;
}

TStatus TGPAdjustableArrowCap::SetHeight(float height)
{
    if (!std::isfinite(height))
        return SetStatus(InvalidParameter);
    FHeight = height;
    // Keeps the inset equal to the height and so overwrites an earlier SetBaseInset: after
    // SetBaseInset(2) and SetHeight(4) the inset is 4. To get a different inset, set it after the
    // height.
    FBaseInset = height;
    return Ok;
}

TStatus TGPAdjustableArrowCap::SetWidth(float width)
{
    if (!std::isfinite(width))
        return SetStatus(InvalidParameter);
    FWidth = width;
    return Ok;
}

TStatus TGPAdjustableArrowCap::SetMiddleInset(float middleInset)
{
    if (!std::isfinite(middleInset))
        return SetStatus(InvalidParameter);
    FMiddleInset = middleInset;
    return Ok;
}

TStatus TGPAdjustableArrowCap::SetFillState(bool isFilled)
{
    FFilled = isFilled;
    return Ok;
}

// ---------------------------------------------------------------- pen

TGPPen::TGPPen(ARGB color, float width) : FBrush(new TGPSolidBrush(color)), FWidth(width) {}

// Copies the brush, so the caller keeps its own and may change or delete it afterwards. For a null
// brush a constructor has no status to return, so it leaves InvalidParameter in FLastStatus and
// installs a black brush to keep FBrush non-null.
TGPPen::TGPPen(const TGPBrush* brush, float width) : FWidth(width)
{
    if (brush) {
        FBrush.reset(brush->Clone());
    } else {
        FBrush.reset(new TGPSolidBrush(GPColor::Black));
        FLastStatus = InvalidParameter;
    }
}

// Clones the brush and custom caps so that the two pens share nothing they own. The base class is
// not in the list and is therefore default constructed, which means the other pen's last status is
// not carried over. A new field must be added here by hand or clones will lose it.
TGPPen::TGPPen(const TGPPen& other)
    : FBrush(other.FBrush->Clone()), FWidth(other.FWidth), FUnit(other.FUnit), FStartCap(other.FStartCap),
      FEndCap(other.FEndCap), FDashCap(other.FDashCap),
      FCustomStartCap(other.FCustomStartCap ? other.FCustomStartCap->Clone() : nullptr),
      FCustomEndCap(other.FCustomEndCap ? other.FCustomEndCap->Clone() : nullptr), FLineJoin(other.FLineJoin),
      FMiterLimit(other.FMiterLimit), FAlignment(other.FAlignment), FTransform(other.FTransform),
      FDashStyle(other.FDashStyle), FDashOffset(other.FDashOffset), FDashPattern(other.FDashPattern),
      FCompound(other.FCompound)
{}

TGPPen::~TGPPen() = default;

// The copy constructor is protected, so this is how outside code duplicates a pen. The caller owns
// the result.
TGPPen* TGPPen::Clone() const
{
    return new TGPPen(*this);
}

TStatus TGPPen::SetWidth(float width)
{
    // Zero is a valid width. The finite test is needed for NaN as well, since NaN < 0 is false.
    if (!std::isfinite(width) || width < 0)
        return SetStatus(InvalidParameter);
    FWidth = width;
    return Ok;
}

TStatus TGPPen::SetUnit(TUnit unit)
{
    // UnitDisplay lies inside the accepted range and has to be excluded by name.
    if (unit < UnitWorld || unit > UnitMillimeter || unit == UnitDisplay)
        return SetStatus(InvalidParameter);
    FUnit = unit;
    return Ok;
}

TStatus TGPPen::SetLineCap(TLineCap startCap, TLineCap endCap, TDashCap dashCap)
{
    if (!ValidLineCap(startCap) || !ValidLineCap(endCap) || !ValidDashCap(dashCap))
        return SetStatus(InvalidParameter);
    FStartCap = startCap;
    FEndCap = endCap;
    FDashCap = dashCap;
    // Dropping the custom caps keeps styles and objects in step: a cap object is held only while
    // its style is LineCapCustom.
    FCustomStartCap.reset();
    FCustomEndCap.reset();
    return Ok;
}

TStatus TGPPen::SetStartCap(TLineCap startCap)
{
    if (!ValidLineCap(startCap))
        return SetStatus(InvalidParameter);
    FStartCap = startCap;
    FCustomStartCap.reset();
    return Ok;
}

TStatus TGPPen::SetEndCap(TLineCap endCap)
{
    if (!ValidLineCap(endCap))
        return SetStatus(InvalidParameter);
    FEndCap = endCap;
    FCustomEndCap.reset();
    return Ok;
}

TStatus TGPPen::SetDashCap(TDashCap dashCap)
{
    if (!ValidDashCap(dashCap))
        return SetStatus(InvalidParameter);
    FDashCap = dashCap;
    return Ok;
}

TStatus TGPPen::SetCustomStartCap(const TGPCustomLineCap* customCap)
{
    if (!customCap)
        return SetStatus(InvalidParameter);
    // The pen keeps a clone, so later changes to the caller's cap do not reach it. The style is
    // set directly because ValidLineCap refuses LineCapCustom.
    FCustomStartCap.reset(customCap->Clone());
    FStartCap = LineCapCustom;
    return Ok;
}

TStatus TGPPen::SetCustomEndCap(const TGPCustomLineCap* customCap)
{
    if (!customCap)
        return SetStatus(InvalidParameter);
    FCustomEndCap.reset(customCap->Clone());
    FEndCap = LineCapCustom;
    return Ok;
}

TStatus TGPPen::SetLineJoin(TLineJoin lineJoin)
{
    if (!ValidLineJoin(lineJoin))
        return SetStatus(InvalidParameter);
    FLineJoin = lineJoin;
    return Ok;
}

TStatus TGPPen::SetMiterLimit(float miterLimit)
{
    if (!std::isfinite(miterLimit))
        return SetStatus(InvalidParameter);
    // Limits below 1 are raised, not refused: 0.5 and -3 both become 1 and the call returns Ok.
    FMiterLimit = std::max(miterLimit, 1.0f);
    return Ok;
}

TStatus TGPPen::SetAlignment(TPenAlignment penAlignment)
{
    if (penAlignment != PenAlignmentCenter && penAlignment != PenAlignmentInset)
        return SetStatus(InvalidParameter);
    FAlignment = penAlignment;
    return Ok;
}

TStatus TGPPen::SetTransform(const TGPMatrix* matrix)
{
    // The null test must come first, as the second test uses the pointer. A matrix without an
    // inverse would flatten the pen to a line or a point.
    if (!matrix || !matrix->IsInvertible())
        return SetStatus(InvalidParameter);
    FTransform = matrix->Transform();
    return Ok;
}

TStatus TGPPen::GetTransform(TGPMatrix* matrix) const
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    matrix->SetTransform(FTransform);
    return Ok;
}

TStatus TGPPen::ResetTransform()
{
    FTransform.reset();
    return Ok;
}

TStatus TGPPen::MultiplyTransform(const TGPMatrix* matrix, TMatrixOrder order)
{
    if (!matrix)
        return SetStatus(InvalidParameter);
    // Works on a copy so that the product can be tested before it is stored. If it has no inverse,
    // the pen keeps its former transform.
    TGPMatrix m(FTransform);
    m.Multiply(matrix, order);
    if (!m.IsInvertible())
        return SetStatus(InvalidParameter);
    FTransform = m.Transform();
    return Ok;
}

// The order decides which step acts first. On a pen scaled by 2, prepending a move of 3 takes x =
// 0 to 3 and then to 6; appending it scales 0 to 0 and then moves it to 3.
TStatus TGPPen::TranslateTransform(float dx, float dy, TMatrixOrder order)
{
    TGPMatrix m(FTransform);
    m.Translate(dx, dy, order);
    FTransform = m.Transform();
    return Ok;
}

TStatus TGPPen::ScaleTransform(float sx, float sy, TMatrixOrder order)
{
    // A zero factor would make the transform impossible to invert. Negative factors pass and
    // mirror the pen.
    if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy))
        return SetStatus(InvalidParameter);
    TGPMatrix m(FTransform);
    m.Scale(sx, sy, order);
    FTransform = m.Transform();
    return Ok;
}

TStatus TGPPen::RotateTransform(float angle, TMatrixOrder order)
{
    TGPMatrix m(FTransform);
    m.Rotate(angle, order);
    FTransform = m.Transform();
    return Ok;
}

TPenType TGPPen::GetPenType() const
{
    switch (FBrush->GetType()) {
    case BrushTypeSolidColor:
        return PenTypeSolidColor;
    case BrushTypeHatchFill:
        return PenTypeHatchFill;
    case BrushTypeTextureFill:
        return PenTypeTextureFill;
    case BrushTypePathGradient:
        return PenTypePathGradient;
    case BrushTypeLinearGradient:
        return PenTypeLinearGradient;
    }
    // The switch has no default, so a brush type not listed above ends up here.
    return PenTypeUnknown;
}

TStatus TGPPen::SetColor(ARGB color)
{
    // A solid brush is recoloured in place, and the type test is what makes the cast valid. Any
    // other brush is discarded for a new solid one, so a gradient or texture is lost.
    if (FBrush->GetType() == BrushTypeSolidColor)
        return static_cast<TGPSolidBrush*>(FBrush.get())->SetColor(color);
    FBrush.reset(new TGPSolidBrush(color));
    return Ok;
}

TStatus TGPPen::GetColor(ARGB& color) const
{
    // On a brush that is not solid, color is left unwritten, so check the status before using it.
    if (FBrush->GetType() != BrushTypeSolidColor)
        return SetStatus(WrongState);
    color = static_cast<const TGPSolidBrush*>(FBrush.get())->GetColor();
    return Ok;
}

TStatus TGPPen::SetBrush(const TGPBrush* brush)
{
    if (!brush)
        return SetStatus(InvalidParameter);
    FBrush.reset(brush->Clone());
    return Ok;
}

TGPBrush* TGPPen::GetBrush() const
{
    return FBrush->Clone();
}

TStatus TGPPen::SetDashStyle(TDashStyle dashStyle)
{
    if (dashStyle < DashStyleSolid || dashStyle > DashStyleCustom)
        return SetStatus(InvalidParameter);
    // Ensures the custom style has at least one entry. A pattern set earlier survives a change of
    // style: after {2, 1}, then DashStyleDash, then DashStyleCustom, {2, 1} applies again.
    if (dashStyle == DashStyleCustom && FDashPattern.empty())
        FDashPattern = {1.0f};
    FDashStyle = dashStyle;
    return Ok;
}

TStatus TGPPen::SetDashOffset(float dashOffset)
{
    if (!std::isfinite(dashOffset))
        return SetStatus(InvalidParameter);
    FDashOffset = dashOffset;
    return Ok;
}

TStatus TGPPen::SetDashPattern(const float* dashArray, int32_t count)
{
    if (!dashArray || count <= 0)
        return SetStatus(InvalidParameter);
    for (int32_t i = 0; i < count; ++i) {
        // Written as !(x > 0) so that NaN fails along with zero and negative lengths.
        if (!(dashArray[i] > 0) || !std::isfinite(dashArray[i]))
            return SetStatus(InvalidParameter);
    }
    FDashPattern.assign(dashArray, dashArray + count);
    // Setting a pattern also selects the custom style, so no separate SetDashStyle call is needed.
    FDashStyle = DashStyleCustom;
    return Ok;
}

// These counts must match the lengths of the tables in GetDashPattern, which copies this many
// entries.
int32_t TGPPen::GetDashPatternCount() const
{
    switch (FDashStyle) {
    case DashStyleSolid:
        return 0;
    case DashStyleDash:
    case DashStyleDot:
        return 2;
    case DashStyleDashDot:
        return 4;
    case DashStyleDashDotDot:
        return 6;
    case DashStyleCustom:
        return int32_t(FDashPattern.size());
    }
    return 0;
}

TStatus TGPPen::GetDashPattern(float* dashArray, int32_t count) const
{
    // Dash and gap lengths alternate, in units of the pen width: {3, 1} on a pen of width 2 draws
    // 6 and skips 2.
    static const float dash[] = {3, 1}, dot[] = {1, 1}, dashDot[] = {3, 1, 1, 1},
                       dashDotDot[] = {3, 1, 1, 1, 1, 1};
    const float* src = nullptr;
    switch (FDashStyle) {
    case DashStyleSolid:
        break;
    case DashStyleDash:
        src = dash;
        break;
    case DashStyleDot:
        src = dot;
        break;
    case DashStyleDashDot:
        src = dashDot;
        break;
    case DashStyleDashDotDot:
        src = dashDotDot;
        break;
    case DashStyleCustom:
        src = FDashPattern.data();
        break;
    }
    const int32_t n = GetDashPatternCount();
    // A solid pen has n == 0 and leaves here, so the null src is never copied from. A buffer that
    // is merely too short gets InsufficientBuffer instead, and nothing is written to it.
    if (!dashArray || count <= 0 || n == 0)
        return SetStatus(InvalidParameter);
    if (count < n)
        return SetStatus(InsufficientBuffer);
    std::copy(src, src + n, dashArray);
    return Ok;
}

TStatus TGPPen::SetCompoundArray(const float* compoundArray, int32_t count)
{
    // Entries come in pairs, the start and end of each band across the pen's width, so the count
    // must be even.
    if (!compoundArray || count < 2 || count % 2 != 0)
        return SetStatus(InvalidParameter);
    for (int32_t i = 0; i < count; ++i) {
        const float v = compoundArray[i];
        // Values must lie in 0 to 1 and never decrease; equal neighbours pass and NaN fails. {0,
        // 0.3, 0.7, 1} gives two bands with a gap between them, while {0, 0.7, 0.3, 1} is refused
        // at index 2.
        if (!(v >= 0 && v <= 1) || (i > 0 && v < compoundArray[i - 1]))
            return SetStatus(InvalidParameter);
    }
    FCompound.assign(compoundArray, compoundArray + count);
    return Ok;
}

TStatus TGPPen::GetCompoundArray(float* compoundArray, int32_t count) const
{
    // A pen without bands reports InvalidParameter, not an empty success, so ask
    // GetCompoundArrayCount first.
    if (!compoundArray || count <= 0 || FCompound.empty())
        return SetStatus(InvalidParameter);
    if (count < int32_t(FCompound.size()))
        return SetStatus(InsufficientBuffer);
    std::copy(FCompound.begin(), FCompound.end(), compoundArray);
    return Ok;
}
