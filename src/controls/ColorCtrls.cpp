/*
 * Lets the user pick a colour on a hue ring with a saturation-value triangle, or on a bar for a
 * single component. The shared base keeps one colour as ARGB, as HSV and as RGB bytes; a colour
 * setter changes one form, derives the others and calls ColorChanged. The derived controls answer
 * by dropping cached bitmaps, which the next paint of the inner paint box builds again. Mouse
 * events travel from the paint box through the base's lambdas to the control, which sets the
 * colour and then calls DoColorChanged; the setters alone do not notify the owner.
 */
#include "controls/ColorCtrls.h"

#include "graphics/BlendFill.h"
#include "graphics/GdiPBlendFill.h"
#include "foundation/widgets/NumEdit.h"
#include "graphics/Colors.h"
#include "graphics/GPColors.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/MouseCapture.h"
#include "platform/win/QtTypes.h"
#include "platform/win/ScreenCursor.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int32_t CursorEditCross = 106;
constexpr double DegToRad = std::numbers::pi / 180.0;

TShiftState ShiftOf(const QMouseEvent* e)
{
    TShiftState s = 0;
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    const Qt::MouseButtons b = e->buttons();
    if (b & Qt::LeftButton)
        s |= ssLeft;
    if (b & Qt::RightButton)
        s |= ssRight;
    if (b & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

// Screen rotation (y down): a positive angle turns clockwise on the screen.
TGPPointF Rotate(const TGPPointF& Center, const TGPPointF& P, double Degrees)
{
    return RotatePoint(Center, P, Degrees * DegToRad);
}

// The brightness of an ARGB colour, (77 R + 151 G + 28 B) >> 8.
int32_t Brightness(ARGB Color)
{
    // The weights add up to 256, so the result stays in 0 to 255: white gives 255, pure yellow
    // 227, pure blue 27. Callers draw in white up to 128 and in black above.
    return (77 * int32_t(GetRed(Color)) + 151 * int32_t(GetGreen(Color)) + 28 * int32_t(GetBlue(Color))) >> 8;
}

} // namespace

// ---------------------------------------------------------------- TColorPaintBox

TColorPaintBox::TColorPaintBox(QWidget* AOwner) : QWidget(AOwner)
{
    setMouseTracking(true);
    // Qt does not clear the background, so OnPaint has to fill the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColorPaintBox::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    if (OnPaint)
        OnPaint(this, Painter);
}

void TColorPaintBox::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(this, MouseButtonOf(e->button()), ShiftOf(e), int32_t(e->position().x()),
                    int32_t(e->position().y()));
}

void TColorPaintBox::mouseMoveEvent(QMouseEvent* e)
{
    // A move has no button of its own: mbLeft is a fixed filler, and the buttons really held are
    // in the shift state.
    if (OnMouseMove)
        OnMouseMove(this, mbLeft, ShiftOf(e), int32_t(e->position().x()), int32_t(e->position().y()));
}

void TColorPaintBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(this, MouseButtonOf(e->button()), ShiftOf(e), int32_t(e->position().x()),
                  int32_t(e->position().y()));
}

void TColorPaintBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is a press as well.
    mousePressEvent(e);
    if (OnDblClick)
        OnDblClick(this);
}

// ---------------------------------------------------------------- TColorControl

TColorControl::TColorControl(QWidget* AOwner) : TCustomPelPanel(AOwner), FPaintBox(new TColorPaintBox(this))
{
    FPaintBox->OnPaint = [this](TColorPaintBox* Sender, QPainter& Painter) {
        PaintBoxPaint(Sender, Painter);
    };
    FPaintBox->OnMouseDown = [this](QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                                    int32_t Y) { PaintBoxMouseDown(Sender, Button, Shift, X, Y); };
    FPaintBox->OnMouseMove = [this](QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                                    int32_t Y) { PaintBoxMouseMove(Sender, Button, Shift, X, Y); };
    FPaintBox->OnMouseUp = [this](QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                                  int32_t Y) { PaintBoxMouseUp(Sender, Button, Shift, X, Y); };
    resize(200, 200);
    // Inside this constructor the call runs the base version only, so derived constructors call
    // AlignControls again once their own members exist.
    AlignControls();
}

TColorControl::~TColorControl() = default;

int32_t TColorControl::GetMaxValue() const
{
    return 100;
}

void TColorControl::AlignControls()
{
    FBmpBuffer.reset();
    const int32_t Indent = std::max(ClientIndent(), 0);
    FPaintBox->setGeometry(InnerRect().adjusted(Indent, Indent, -Indent, -Indent));
}

void TColorControl::resizeEvent(QResizeEvent* e)
{
    TCustomPelPanel::resizeEvent(e);
    AlignControls();
}

void TColorControl::paintEvent(QPaintEvent*)
{
    // The frame only; the paint box covers the rest.
    QPainter Painter(this);
    PaintFrame(Painter);
    DoPaint(Painter);
}

// HSV leads here and is not computed back from the colour: a grey at saturation 0 keeps its hue,
// and raising the saturation later returns to it. Values above 100, which the brightness slider
// allows, give the same colour as 100.
void TColorControl::DeriveFromHSV()
{
    FGPColor = HSVToARGB(FHue, FSaturation, uint8_t(std::min<int32_t>(FValue, 100)));
    GetRGBBytes(FGPColor, FRed, FGreen, FBlue);
}

void TColorControl::DeriveFromRGB()
{
    FGPColor = ComposeARGB(FRed, FGreen, FBlue);
    int32_t h, s, v;
    ColorToHSV(FGPColor, h, s, v);
    FHue = h;
    FSaturation = uint8_t(s);
    FValue = uint8_t(v);
}

void TColorControl::SetGPColor(ARGB Value)
{
    // An equal colour leaves at once and so keeps the current HSV; reading it back from a grey
    // could lose the hue.
    if (Value == FGPColor)
        return;
    FGPColor = Value;
    int32_t h, s, v;
    ColorToHSV(Value, h, s, v);
    FHue = h;
    FSaturation = uint8_t(s);
    FValue = uint8_t(v);
    GetRGBBytes(Value, FRed, FGreen, FBlue);
    ColorChanged();
}

void TColorControl::SetHue(int32_t Value)
{
    if (Value == FHue)
        return;
    // The second modulo brings negative angles into 0 to 359 as well: -30 becomes 330, and 360
    // becomes 0.
    FHue = ((Value % 360) + 360) % 360;
    DeriveFromHSV();
    ColorChanged();
}

void TColorControl::SetSaturation(int32_t Value)
{
    const auto s = uint8_t(std::clamp(Value, 0, 100));
    if (s == FSaturation)
        return;
    FSaturation = s;
    DeriveFromHSV();
    ColorChanged();
}

void TColorControl::SetValue(int32_t Value)
{
    // The upper limit depends on the control: 200 for a slider of type cstBrightness, 100
    // otherwise.
    const auto v = uint8_t(std::clamp(Value, 0, GetMaxValue()));
    if (v == FValue)
        return;
    FValue = v;
    DeriveFromHSV();
    ColorChanged();
}

void TColorControl::SetRed(uint8_t Value)
{
    if (Value == FRed)
        return;
    FRed = Value;
    DeriveFromRGB();
    ColorChanged();
}

void TColorControl::SetGreen(uint8_t Value)
{
    if (Value == FGreen)
        return;
    FGreen = Value;
    DeriveFromRGB();
    ColorChanged();
}

void TColorControl::SetBlue(uint8_t Value)
{
    if (Value == FBlue)
        return;
    FBlue = Value;
    DeriveFromRGB();
    ColorChanged();
}

// Reached from the mouse paths and not from the setters, so a handler may set a colour on this
// control without being called again.
void TColorControl::DoColorChanged()
{
    if (OnColorChanged)
        OnColorChanged(this);
}

void TColorControl::FireMouse(const TColorMouseEvent& Event, TMouseButton Button, TShiftState Shift,
                              int32_t X, int32_t Y)
{
    // The sender is the control, not the paint box, while X and Y stay in paint box coordinates.
    if (Event)
        Event(this, Button, Shift, X, Y);
}

// ---------------------------------------------------------------- TColorCircle

TColorCircle::TColorCircle(QWidget* AOwner)
    : TColorControl(AOwner), FCirclePath(std::make_unique<TGPGraphicsPath>(FillModeAlternate)),
      FTrianglePath(std::make_unique<TGPGraphicsPath>())
{
    SetClientIndent(4);
    AlignControls();
}

TColorCircle::~TColorCircle() = default;

void TColorCircle::AlignControls()
{
    FBmpCircle.reset();
    TColorControl::AlignControls();
}

void TColorCircle::ColorChanged()
{
    // The ring depends on the size alone and is kept. The triangle turns with the hue, so its path
    // is rebuilt at once and the next hit test matches the new colour.
    FBmpBuffer.reset();
    CalcTrianglePos();
    BuildTrianglePath();
    FPaintBox->update();
}

// Paints the ring and sets the geometry the other methods rely on: FCenter, FInnenRadius and both
// paths. A 200 x 200 box gives an outer ellipse from 10 to 190, a ring 15 wide, the center (100,
// 100) and an inner radius of 75.
void TColorCircle::BuildCircleBitmap()
{
    const int32_t W = std::max(FPaintBox->width(), 1);
    const int32_t H = std::max(FPaintBox->height(), 1);
    FBmpCircle = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    TGPGraphics G(FBmpCircle.get());
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    G.Clear(0xFFFFFFFF);

    const TGPRectF Outer = MakeRect(10.0f, 10.0f, float(W - 20), float(H - 20));
    const TGPRectF Inner = MakeRect(Outer.X + 15, Outer.Y + 15, Outer.Width - 30, Outer.Height - 30);
    FCirclePath->Reset();
    // Alternate filling leaves out the area inside both ellipses, so the path is a ring for
    // painting and for hit tests alike.
    FCirclePath->SetFillMode(FillModeAlternate);
    FCirclePath->AddEllipse(Outer);
    FCirclePath->AddEllipse(Inner);
    FInnenRadius = Inner.Width / 2;
    FCenter = RectFCenter(Outer);

    TGPPointF Points[12];
    ARGB Colors[12];
    // Puts the gradient's corners 5 % beyond the ring. For an inner radius of 75 they lie at 94.5,
    // and the sides of the twelve-sided polygon come no nearer than about 91.3, so it covers the
    // ring's outer edge at 90.
    const double Radius = (double(FInnenRadius) + 15) * 1.05;
    for (int32_t k = 0; k < 12; ++k) {
        // Y points down, so the negative step makes the hue rise counterclockwise: 0 at the right,
        // 90 at the top.
        const double a = -30.0 * k * DegToRad;
        Points[k] =
            TGPPointF{float(FCenter.X + Radius * std::cos(a)), float(FCenter.Y + Radius * std::sin(a))};
        Colors[k] = HSVToARGB(30 * k, 100, 100);
    }
    TGPPathGradientBrush Brush(Points, 12, WrapModeClamp);
    int32_t Count = 12;
    Brush.SetSurroundColors(Colors, Count);
    Brush.SetCenterColor(0xFFFFFFFF);
    G.FillPath(&Brush, FCirclePath.get());

    CalcTrianglePos();
    BuildTrianglePath();
}

// The corner of the pure hue points at its place on the ring; the white and black corners follow
// at 120 degrees to either side, so the triangle turns as a whole.
TGPPointF TColorCircle::HueVertex() const
{
    return Rotate(FCenter, TGPPointF{FCenter.X + FInnenRadius, FCenter.Y}, -FHue);
}

TGPPointF TColorCircle::WhiteVertex() const
{
    return Rotate(FCenter, TGPPointF{FCenter.X + FInnenRadius, FCenter.Y}, 120.0 - FHue);
}

TGPPointF TColorCircle::BlackVertex() const
{
    return Rotate(FCenter, TGPPointF{FCenter.X + FInnenRadius, FCenter.Y}, -FHue - 120.0);
}

// FTrianglePos is kept as if the hue were 0; this turn gives its place on the screen.
TGPPointF TColorCircle::MarkerPoint() const
{
    return Rotate(FCenter, FTrianglePos, -FHue);
}

void TColorCircle::BuildTrianglePath()
{
    const TGPPointF Pts[3] = {HueVertex(), WhiteVertex(), BlackVertex()};
    FTrianglePath->Reset();
    FTrianglePath->AddPolygon(Pts, 3);
}

// Finds the marker in the triangle as it stands at hue 0: hue corner at the right, white at the
// lower left, black at the upper left. The value picks a line parallel to the white-hue edge, the
// saturation a ray from the black corner, and the marker is where they cross. SetFromTriangle is
// the inverse and must keep the same layout.
void TColorCircle::CalcTrianglePos()
{
    const TGPPointF Vh{FCenter.X + FInnenRadius, FCenter.Y};
    const TGPPointF W = Rotate(FCenter, Vh, 120);
    const TGPPointF B = Rotate(FCenter, Vh, -120);
    const int32_t V = std::min<int32_t>(FValue, 100);
    if (FSaturation == 100 && V == 100) {
        FTrianglePos = Vh;
        return;
    }
    // At value 0 the line shrinks to the black corner and there is nothing to cross.
    if (V == 0) {
        FTrianglePos = B;
        return;
    }
    const double f = V / 100.0;
    // c and d lie at the same share f of the black-white and the black-hue edge, 60 degrees apart
    // as seen from B.
    const TGPPointF c{float(B.X + (W.X - B.X) * f), float(B.Y + (W.Y - B.Y) * f)};
    const TGPPointF d = Rotate(B, c, -60);
    if (FSaturation == 100) {
        FTrianglePos = d;
        return;
    }
    // The ray from B, turned from the black-white edge towards the black-hue edge.
    const double RayAngle = (90.0 - FSaturation / 100.0 * 60.0) * DegToRad;
    // Saturation 0 looks along the black-white edge at 90 degrees, 50 at 60 degrees, and 100 would
    // be the black-hue edge at 30.
    const double rx = std::cos(RayAngle), ry = std::sin(RayAngle);
    const double ex = double(d.X) - c.X, ey = double(d.Y) - c.Y;
    // B + t r = c + u e
    const double Den = rx * (-ey) - ry * (-ex);
    // Catches a triangle of zero size, where c and d coincide and the division below would give no
    // usable number.
    if (std::fabs(Den) < 1e-12) {
        FTrianglePos = c;
        return;
    }
    const double wx = double(c.X) - B.X, wy = double(c.Y) - B.Y;
    // Cramer's rule for u, the share of the way from c to d; the clamp then holds the marker on
    // that line against rounding.
    const double u = (rx * wy - ry * wx) / Den;
    const double uc = std::clamp(u, 0.0, 1.0);
    FTrianglePos = TGPPointF{float(c.X + uc * ex), float(c.Y + uc * ey)};
}

// Turns the point back to the hue 0 layout and reads value and saturation from it. With center
// (100, 100) and radius 75, the hue corner (175, 100) gives dx 112.5, t about 129.9 and Iy about
// 164.95. That is the full span, so V is 100, and the angle of 30 degrees makes S 100.
void TColorCircle::SetFromTriangle(float X, float Y)
{
    const TGPPointF q = Rotate(FCenter, TGPPointF{X, Y}, FHue);
    const float R = FInnenRadius;
    const TGPPointF Vh{FCenter.X + R, FCenter.Y};
    const TGPPointF W = Rotate(FCenter, Vh, 120);
    const TGPPointF B = Rotate(FCenter, Vh, -120);
    const double Span = double(W.Y) - B.Y;
    int32_t S, V;
    const double dx = double(q.X) - B.X, dy = double(q.Y) - B.Y;
    // The angle means nothing in the black corner itself, and on the black-white edge the
    // saturation is simply 0, so both have their own branch.
    if (std::fabs(dx) > 1e-4) {
        // Along the white-hue edge's direction (cos 150, sin 150) to the line x = B.x.
        const double t = dx / std::cos(30.0 * DegToRad);
        const double Iy = q.Y + t * 0.5;
        V = Round((Iy - B.Y) / Span * 100);
        const double Angle = std::atan2(dy, dx) / DegToRad;
        S = Round((90.0 - Angle) / 60.0 * 100);
    } else if (std::fabs(dy) > 1e-4) {
        S = 0;
        V = Round(dy / Span * 100);
    } else {
        V = 0;
        S = 100;
    }
    // Both fields are written before the one derivation, so no half-changed colour is painted or
    // reported. The hue stays, even when the point is black.
    FSaturation = uint8_t(std::clamp(S, 0, 100));
    FValue = uint8_t(std::clamp(V, 0, 100));
    DeriveFromHSV();
    ColorChanged();
    DoColorChanged();
}

void TColorCircle::SetFromAngle(float X, float Y)
{
    // Only the direction from the center counts. A point straight above has the angle -90 and
    // gives hue 90; one straight below gives -90, which SetHue wraps to 270.
    const double Angle = std::atan2(double(Y) - FCenter.Y, double(X) - FCenter.X) / DegToRad;
    SetHue(Round(-Angle));
    DoColorChanged();
}

void TColorCircle::DrawTriangle(TGPGraphics& Graphics)
{
    const float R = FInnenRadius;
    const TGPPointF Pts[3] = {HueVertex(), WhiteVertex(), BlackVertex()};
    const ARGB PureHue = HSVToARGB(FHue, 100, 100);
    TGPPathGradientBrush Brush(Pts, 3, WrapModeClamp);
    const ARGB Colors[3] = {PureHue, 0xFFFFFFFF, 0xFF000000};
    int32_t Count = 3;
    Brush.SetSurroundColors(Colors, Count);
    Brush.SetCenterPoint(Pts[2]);
    Graphics.FillPath(&Brush, FTrianglePath.get());

    // The line carries the hue corner on across the 15 pixels of the ring, in black or white,
    // whichever contrasts with the hue.
    const TGPPointF Outer = Rotate(FCenter, TGPPointF{FCenter.X + R + 15, FCenter.Y}, -FHue);
    TGPPen Pen(Brightness(PureHue) <= 128 ? 0xFFFFFFFF : 0xFF000000, 3);
    Graphics.DrawLine(&Pen, Pts[0], Outer);
}

void TColorCircle::DrawMarker(TGPGraphics& Graphics)
{
    TGPGraphicsPath Ring(FillModeAlternate);
    Ring.AddEllipse(FTrianglePos.X - 6, FTrianglePos.Y - 6, 12.0f, 12.0f);
    Ring.AddEllipse(FTrianglePos.X - 3, FTrianglePos.Y - 3, 6.0f, 6.0f);
    // GDI+ prepends transforms by default, so the last call acts on a point first: the center
    // moves to the origin, the turn follows, then the move back. This takes the marker from the
    // hue 0 layout to the screen.
    Graphics.TranslateTransform(FCenter.X, FCenter.Y);
    Graphics.RotateTransform(float(-FHue));
    Graphics.TranslateTransform(-FCenter.X, -FCenter.Y);
    TGPSolidBrush Brush(Brightness(FGPColor) <= 128 ? 0xFFFFFFFF : 0xFF000000);
    Graphics.FillPath(&Brush, &Ring);
    Graphics.ResetTransform();
}

void TColorCircle::CreateBuffer()
{
    const int32_t W = std::max(FPaintBox->width(), 1);
    const int32_t H = std::max(FPaintBox->height(), 1);
    FBmpBuffer = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    TGPGraphics G(FBmpBuffer.get());
    G.SetSmoothingMode(SmoothingModeHighQuality);
    G.DrawImage(FBmpCircle.get(), 0, 0);
    DrawTriangle(G);
    DrawMarker(G);
}

void TColorCircle::PaintBoxPaint(TColorPaintBox*, QPainter& Painter)
{
    // The ring comes first: the buffer copies its bitmap and draws with the geometry set while
    // building it.
    if (!FBmpCircle)
        BuildCircleBitmap();
    if (!FBmpBuffer)
        CreateBuffer();
    TGPGraphics G(&Painter);
    G.DrawImage(FBmpBuffer.get(), 0, 0);
}

void TColorCircle::PaintBoxMouseDown(QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    // A press can arrive after a resize and before the next paint, and the hit tests need paths of
    // the current size.
    if (!FBmpCircle)
        BuildCircleBitmap();
    if (Button == mbLeft) {
        const TGPPointF P{float(X), float(Y)};
        if (FCirclePath->IsVisible(P)) {
            FMouseInCircle = true;
            GrabMouseCapture(FPaintBox);
            SetScreenCursor(CursorEditCross);
            SetFromAngle(P.X, P.Y);
        } else if (FTrianglePath->IsVisible(P)) {
            FMouseInTriangle = true;
            GrabMouseCapture(FPaintBox);
            SetScreenCursor(CursorEditCross);
            SetFromTriangle(P.X, P.Y);
        }
    }
    FireMouse(OnMouseDown, Button, Shift, X, Y);
}

void TColorCircle::PaintBoxMouseMove(QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    const TGPPointF P{float(X), float(Y)};
    // A ring drag follows the pointer anywhere by its angle; a triangle drag keeps the last colour
    // while the pointer is outside the triangle.
    if (FMouseInCircle)
        SetFromAngle(P.X, P.Y);
    else if (FMouseInTriangle && FTrianglePath->IsVisible(P))
        SetFromTriangle(P.X, P.Y);
    FireMouse(OnMouseMove, Button, Shift, X, Y);
}

void TColorCircle::PaintBoxMouseUp(QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    const bool Dragging = FMouseInCircle || FMouseInTriangle;
    FMouseInCircle = false;
    FMouseInTriangle = false;
    if (Dragging) {
        ReleaseMouseCapture(FPaintBox);
        SetScreenCursor(crDefault);
    }
    FireMouse(OnMouseUp, Button, Shift, X, Y);
}

// ---------------------------------------------------------------- TColorSlider

TColorSlider::TColorSlider(QWidget* AOwner) : TColorControl(AOwner)
{
    SetBevelOuter(bvNone);
    SetClientIndent(2);
    resize(200, 24);
    AlignControls();
}

TColorSlider::~TColorSlider() = default;

void TColorSlider::SetSliderType(TColorSliderType Value)
{
    if (Value == FSliderType)
        return;
    FSliderType = Value;
    // Leaving brightness cuts a value of 150 to 100. The colour needs no new derivation, since
    // DeriveFromHSV already capped the value at 100.
    if (FValue > GetMaxValue())
        FValue = uint8_t(GetMaxValue());
    ColorChanged();
}

int32_t TColorSlider::GetMaxValue() const
{
    return FSliderType == cstBrightness ? 200 : 100;
}

void TColorSlider::ColorChanged()
{
    // Most bars are drawn with the other components of the colour, so a change can alter the bar
    // itself and not just the marker.
    FBmpColors.reset();
    FBmpBuffer.reset();
    FPaintBox->update();
}

void TColorSlider::AlignControls()
{
    FBmpColors.reset();
    TColorControl::AlignControls();
}

void TColorSlider::BuildColorsBitmap()
{
    // CreateBuffer and MarkerX read this rectangle, so the bar has to be built before the buffer.
    FColorsRect = Rect(0, 0, FPaintBox->width(), FPaintBox->height());
    const int32_t W = std::max(FColorsRect.Width(), 1);
    const int32_t H = std::max(FColorsRect.Height(), 1);
    FBmpColors = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    TGPGraphics G(FBmpColors.get());
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    G.Clear(ColorToARGB(Color()));
    // The 4 pixels left free at each end make room for the marker, which reaches 4 pixels to
    // either side of its tip.
    const TGPRectF Bar = MakeRect(float(FColorsRect.Left + 4), float(FColorsRect.Top + 4),
                                  float(FColorsRect.Width() - 8), float(FColorsRect.Height() - 8));
    if (Bar.Width <= 0 || Bar.Height <= 0)
        return;
    const auto Hsv = [](int32_t h, int32_t s, int32_t v) { return HSVToARGB(h, uint8_t(s), uint8_t(v)); };
    const int32_t V = std::min<int32_t>(FValue, 100);
    switch (FSliderType) {
    case cstHue:
        FillHueSpectrum(&G, Bar);
        break;
    case cstSaturation:
        FillRectBlend(&G, Bar, Hsv(FHue, 0, V), Hsv(FHue, 100, V), bfHorz);
        break;
    case cstValue:
        FillRectBlend(&G, Bar, Hsv(FHue, FSaturation, 0), Hsv(FHue, FSaturation, 100), bfHorz);
        break;
    case cstRed:
        FillRectBlend(&G, Bar, ComposeARGB(0, FGreen, FBlue), ComposeARGB(255, FGreen, FBlue), bfHorz);
        break;
    case cstGreen:
        FillRectBlend(&G, Bar, ComposeARGB(FRed, 0, FBlue), ComposeARGB(FRed, 255, FBlue), bfHorz);
        break;
    case cstBlue:
        FillRectBlend(&G, Bar, ComposeARGB(FRed, FGreen, 0), ComposeARGB(FRed, FGreen, 255), bfHorz);
        break;
    case cstBrightness: {
        TGPLinearGradientBrush Brush(Bar, 0xFF000000, 0xFFFFFFFF, LinearGradientModeHorizontal);
        // The pure colour at 0.5 agrees with MarkerX, where value 100 of 200 falls in the middle.
        const ARGB Colors[3] = {0xFF000000, Hsv(FHue, FSaturation, 100), 0xFFFFFFFF};
        const float Positions[3] = {0.0f, 0.5f, 1.0f};
        Brush.SetInterpolationColors(Colors, Positions, 3);
        G.FillRectangle(&Brush, Bar);
        break;
    }
    }
}

// Maps the component to a position on the bar, the reverse of SetFromX, and must share its inset
// of 4. In a box 200 wide the bar spans 192: hue 90 gives 4 + 0.25 * 192 = 52, brightness 150
// gives 148.
int32_t TColorSlider::MarkerX() const
{
    const TRect R =
        FColorsRect.Width() > 0 ? FColorsRect : Rect(0, 0, FPaintBox->width(), FPaintBox->height());
    double f = 0;
    switch (FSliderType) {
    case cstHue:
        f = FHue / 360.0;
        break;
    case cstSaturation:
        f = FSaturation / 100.0;
        break;
    case cstValue:
        f = FValue / 100.0;
        break;
    case cstRed:
        f = FRed / 255.0;
        break;
    case cstGreen:
        f = FGreen / 255.0;
        break;
    case cstBlue:
        f = FBlue / 255.0;
        break;
    case cstBrightness:
        f = FValue / 200.0;
        break;
    }
    return Round(R.Left + 4 + f * (R.Width() - 8));
}

void TColorSlider::CreateBuffer()
{
    const int32_t W = std::max(FColorsRect.Width(), 1);
    const int32_t H = std::max(FColorsRect.Height(), 1);
    FBmpBuffer = std::make_unique<TGPBitmap>(W, H, PixelFormat32bppARGB);
    TGPGraphics G(FBmpBuffer.get());
    G.SetSmoothingMode(SmoothingModeHighQuality);
    G.DrawImage(FBmpColors.get(), 0, 0);
    const float x = float(MarkerX());
    const float Top = float(FColorsRect.Top);
    const TGPPointF Pts[3] = {{x, Top + 6}, {x - 4, Top}, {x + 4, Top}};
    TGPSolidBrush Brush(0xFF000000);
    G.FillPolygon(&Brush, Pts, 3);
}

void TColorSlider::PaintBoxPaint(TColorPaintBox*, QPainter& Painter)
{
    if (!FBmpColors)
        BuildColorsBitmap();
    if (!FBmpBuffer)
        CreateBuffer();
    TGPGraphics G(&Painter);
    G.DrawImage(FBmpBuffer.get(), 0, 0);
}

void TColorSlider::SetFromX(int32_t X)
{
    const TRect R = Rect(0, 0, FPaintBox->width(), FPaintBox->height());
    const int32_t Span = R.Width() - 8;
    const int32_t a = X - (R.Left + 4);
    // Positions beside the bar are ignored rather than clamped, so a drag past an end keeps the
    // last value. The test of Span also protects the division below from zero.
    if (a < 0 || a > Span || Span <= 0)
        return;
    const double f = double(a) / Span;
    int32_t Current = 0;
    int32_t New = 0;
    switch (FSliderType) {
    case cstHue:
        Current = FHue;
        New = Round(f * 360) % 360; // the right end is hue 0 again
        break;
    case cstSaturation:
        Current = FSaturation;
        New = Round(f * 100);
        break;
    case cstValue:
        Current = FValue;
        New = Round(f * 100);
        break;
    case cstRed:
        Current = FRed;
        New = Round(f * 255);
        break;
    case cstGreen:
        Current = FGreen;
        New = Round(f * 255);
        break;
    case cstBlue:
        Current = FBlue;
        New = Round(f * 255);
        break;
    case cstBrightness:
        Current = FValue;
        New = Round(f * 200);
        break;
    }
    // Neighbouring pixels can map to the same step; leaving here spares the owner a report without
    // a change.
    if (New == Current)
        return;
    switch (FSliderType) {
    case cstHue:
        SetHue(New);
        break;
    case cstSaturation:
        SetSaturation(New);
        break;
    case cstValue:
    case cstBrightness:
        SetValue(New);
        break;
    case cstRed:
        SetRed(uint8_t(New));
        break;
    case cstGreen:
        SetGreen(uint8_t(New));
        break;
    case cstBlue:
        SetBlue(uint8_t(New));
        break;
    }
    DoColorChanged();
}

void TColorSlider::PaintBoxMouseDown(QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    const TRect R = Rect(0, 0, FPaintBox->width(), FPaintBox->height());
    // A press in the free pixels around the bar starts a drag too; the colour changes once X is
    // within the bar's span.
    if (Button == mbLeft && X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom) {
        FMouseInRect = true;
        GrabMouseCapture(FPaintBox);
        SetFromX(X);
    }
    FireMouse(OnMouseDown, Button, Shift, X, Y);
}

void TColorSlider::PaintBoxMouseMove(QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    // Mouse tracking also sends moves with no button held; the flag lets only drags change the
    // colour.
    if (FMouseInRect)
        SetFromX(X);
    FireMouse(OnMouseMove, Button, Shift, X, Y);
}

void TColorSlider::PaintBoxMouseUp(QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (FMouseInRect) {
        FMouseInRect = false;
        ReleaseMouseCapture(FPaintBox);
    }
    // Comes last, so the owner's handler runs when the drag has already ended.
    FireMouse(OnMouseUp, Button, Shift, X, Y);
}
