/*
 * Checks the colour circle and the colour slider, with QColor's own HSV conversion as the
 * independent reference. Most tests wrap a control in TShown, feed its paint box handlers directly
 * and then read back the colour components and the number of reported changes. Colours set through
 * the property setters must stay silent, while presses and drags that change the colour report it.
 * The picture tests call grab() first, because the bitmaps they sample are made by painting and
 * freed again by colour or size changes.
 */
#include "controls/ColorCtrls.h"

#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/MouseCapture.h"
#include "platform/win/ScreenCursor.h"

#include "TestSupport.h"

#include <QtGui/QColor>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace ColorCtrlsTest {

namespace {

// The alpha byte is ignored and the result is opaque, so comparisons made through this helper
// cover only red, green and blue.
QColor Qc(ARGB c)
{
    return QColor::fromRgb(QRgb(c));
}

// The colour QColor derives from hue in degrees, saturation and value in percent.
ARGB HsvOracle(int32_t H, int32_t S, int32_t V)
{
    // The modulo turns hue 360 into 0 but keeps the sign of a negative hue, so callers pass hues
    // from 0 up. Saturation and value must lie within 0 to 100, which is why a brightness of 150
    // is never passed in here. The result has alpha 255.
    return QColor::fromHsvF(float((H % 360) / 360.0), float(S / 100.0), float(V / 100.0)).rgb();
}

// Returns the largest difference of the three channels, not their sum: 0xFF102030 against
// 0xFF112530 differs by 1, 5 and 0 and gives 5.
int32_t MaxChannelDiff(ARGB a, ARGB b)
{
    const QColor x = Qc(a), y = Qc(b);
    return std::max(
        {std::abs(x.red() - y.red()), std::abs(x.green() - y.green()), std::abs(x.blue() - y.blue())});
}

// The colour starts at 0, so a read that writes nothing shows up as transparent black and not as a
// random value.
ARGB Pixel(TGPBitmap* Bitmap, int32_t X, int32_t Y)
{
    ARGB c = 0;
    Bitmap->GetPixel(X, Y, c);
    return c;
}

// A control shown at a fixed size, its change events counted.
template <class T> struct TShown
{
    // The handlers are attached after resize and show, so both counters cover only what the test
    // does itself. They capture this, so a TShown must stay where it was built; moving it would
    // leave them pointing at the old object.
    explicit TShown(int32_t W, int32_t H) : Control(std::make_unique<T>())
    {
        Control->resize(W, H);
        Control->show();
        Control->OnColorChanged = [this](QObject*) { ++Changes; };
        Control->OnMouseDown = [this](QObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++OwnDowns; };
    }
    // Calls the paint box handler without a Qt event. Coordinates are rounded to the nearest
    // pixel, so a computed point can shift by up to half a pixel in each direction.
    void Press(float X, float Y)
    {
        Control->PaintBoxMouseDown(Control->PaintBox(), mbLeft, ssLeft, int32_t(std::lround(X)),
                                   int32_t(std::lround(Y)));
    }
    // The shift state 0 says that no button is held any more. The position defaults to 0,0 because
    // the tests only need the drag to end.
    void Release(int32_t X = 0, int32_t Y = 0)
    {
        Control->PaintBoxMouseUp(Control->PaintBox(), mbLeft, 0, X, Y);
    }
    std::unique_ptr<T> Control;
    int32_t Changes = 0;
    // Counts the control's own mouse-down event, which is expected even for presses that leave the
    // colour alone.
    int32_t OwnDowns = 0;
};

TEST(ColorControl, SettersNormaliseLimitAndNeverReport)
{
    struct TCase
    {
        const char* Name;
        bool Brightness;
        // A lambda without captures converts to this plain function pointer, so each row can carry
        // its own setter call.
        void (*Set)(TColorControl&);
        int32_t Hue, Sat, Val;
        // Differs from Val only for a brightness above 100, where the control keeps 150 but builds
        // its colour with 100.
        int32_t ColorValue; // the value the colour is made of
    };
    // Hues are brought into 0 to 359 by whole turns: -30 gives 330, 725 gives 5 and -400 gives
    // 320. Saturation stops at 100. Value stops at 100 on the circle, while the brightness slider
    // accepts 150. Components a row does not set are expected at their starting values, hue 0 and
    // saturation and value 100.
    const TCase cases[] = {
        {"Hue -30", false, [](TColorControl& c) { c.SetHue(-30); }, 330, 100, 100, 100},
        {"Hue 360", false, [](TColorControl& c) { c.SetHue(360); }, 0, 100, 100, 100},
        {"Hue 725", false, [](TColorControl& c) { c.SetHue(725); }, 5, 100, 100, 100},
        {"Hue -400", false, [](TColorControl& c) { c.SetHue(-400); }, 320, 100, 100, 100},
        {"Saturation 150", false, [](TColorControl& c) { c.SetSaturation(150); }, 0, 100, 100, 100},
        {"Saturation 40", false, [](TColorControl& c) { c.SetSaturation(40); }, 0, 40, 100, 100},
        {"Value 150 circle", false, [](TColorControl& c) { c.SetValue(150); }, 0, 100, 100, 100},
        {"Value 150 brightness", true, [](TColorControl& c) { c.SetValue(150); }, 0, 100, 150, 100},
        {"Value 30 brightness", true, [](TColorControl& c) { c.SetValue(30); }, 0, 100, 30, 30},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<TColorControl> Control;
        if (c.Brightness) {
            auto Slider = std::make_unique<TColorSlider>();
            // The type has to be set before the row's setter runs, because it decides whether a
            // value above 100 is accepted.
            Slider->SetSliderType(cstBrightness);
            Control = std::move(Slider);
        } else {
            Control = std::make_unique<TColorCircle>();
        }
        int32_t Changes = 0;
        Control->OnColorChanged = [&](QObject*) { ++Changes; };
        c.Set(*Control);
        EXPECT_EQ(Control->Hue(), c.Hue) << c.Name;
        EXPECT_EQ(Control->Saturation(), c.Sat) << c.Name;
        EXPECT_EQ(Control->Value(), c.Val) << c.Name;
        EXPECT_EQ(Control->GPColor(), HsvOracle(c.Hue, c.Sat, c.ColorValue)) << c.Name;
        const QColor q = Qc(Control->GPColor());
        EXPECT_EQ(Control->Red(), q.red()) << c.Name;
        EXPECT_EQ(Control->Green(), q.green()) << c.Name;
        EXPECT_EQ(Control->Blue(), q.blue()) << c.Name;
        EXPECT_EQ(Changes, 0) << c.Name;
    }
}

TEST(ColorControl, ColourAndComponentSettersDeriveWhatQColorDerives)
{
    // The grey and the black have no hue of their own, and each follows a colour that has one, so
    // a hue carried over from the previous colour would be noticed.
    const ARGB colors[] = {0xFF123456, 0xFFFF8000, 0xFF7F7F7F, 0xFF00FF7F, 0xFFC71585, 0xFF000000};
    TColorSlider Slider;
    int32_t Changes = 0;
    Slider.OnColorChanged = [&](QObject*) { ++Changes; };
    for (const ARGB c : colors) {
        Slider.SetGPColor(c);
        const QColor q = Qc(c);
        // QColor reports a negative hue for greys, where the control is expected to give 0. Worked
        // through for 0xFF123456: the channels are 18, 52 and 86, so hue is 210, saturation 68/86
        // or 79 percent, and value 86/255 or 34 percent.
        const int32_t Hue = q.hsvHue() < 0 ? 0 : int32_t(std::nearbyint(q.hsvHueF() * 360));
        // Both sides are reduced by 360 because a hue just under a full turn can round up to 360,
        // which is the same colour as 0.
        EXPECT_EQ(Slider.Hue() % 360, Hue % 360) << std::hex << c;
        EXPECT_EQ(Slider.Saturation(), std::nearbyint(q.hsvSaturationF() * 100)) << std::hex << c;
        EXPECT_EQ(Slider.Value(), std::nearbyint(q.valueF() * 100)) << std::hex << c;
        EXPECT_EQ(Slider.Red(), q.red());
        EXPECT_EQ(Slider.Green(), q.green());
        EXPECT_EQ(Slider.Blue(), q.blue());
    }
    // Components: the colour is made opaque of the three bytes, HSV follows.
    Slider.SetGPColor(0x80000000);
    Slider.SetRed(0x12);
    Slider.SetGreen(0x34);
    Slider.SetBlue(0x56);
    EXPECT_EQ(Slider.GPColor(), 0xFF123456u);
    EXPECT_EQ(Slider.Hue(), int32_t(std::nearbyint(Qc(0xFF123456).hsvHueF() * 360)));
    EXPECT_EQ(Changes, 0);
}

TEST(ColorCircle, MarkerRoundTripsThroughTheTriangle)
{
    TShown<TColorCircle> Shown(300, 300);
    TColorCircle& C = *Shown.Control;
    C.BuildCircleBitmap();
    for (const int32_t Hue : {0, 77, 200, 330}) {
        // Value 0 is left out of the loop: every saturation then falls on the same black vertex
        // and could not be read back from the point.
        for (int32_t V = 10; V <= 100; V += 10) {
            for (int32_t S = 0; S <= 100; S += 10) {
                // The colour alone would not fix the components, since at value 10 the brightest
                // channel is only about 26 and hue and saturation come back rounded. The three
                // setters below therefore put in the exact numbers that the marker point has to
                // reproduce.
                C.SetGPColor(HsvOracle(Hue, S, V));
                C.SetHue(Hue);
                C.SetSaturation(S);
                C.SetValue(V);
                const TGPPointF P = C.MarkerPoint();
                C.SetFromTriangle(P.X, P.Y);
                EXPECT_EQ(C.Saturation(), S) << Hue << " " << S << " " << V;
                EXPECT_EQ(C.Value(), V) << Hue << " " << S << " " << V;
                EXPECT_EQ(C.Hue(), Hue);
                // The components must match exactly, but the colour may differ by one level per
                // channel through rounding.
                EXPECT_LE(MaxChannelDiff(C.GPColor(), HsvOracle(Hue, S, V)), 1);
            }
        }
    }
    // Value 0 sits on the black vertex.
    C.SetValue(0);
    const TGPPointF B = C.BlackVertex();
    const TGPPointF M = C.MarkerPoint();
    EXPECT_NEAR(M.X, B.X, 0.01);
    EXPECT_NEAR(M.Y, B.Y, 0.01);
}

TEST(ColorCircle, PressesOnTheEdgesOfTheTriangle)
{
    TShown<TColorCircle> Shown(300, 300);
    TColorCircle& C = *Shown.Control;
    C.SetHue(40);
    C.BuildCircleBitmap();
    const TGPPointF H = C.HueVertex(), W = C.WhiteVertex(), B = C.BlackVertex();
    // The average of the three corners lies inside the triangle and gives OnEdge its inward
    // direction.
    const TGPPointF Mid{(H.X + W.X + B.X) / 3, (H.Y + W.Y + B.Y) / 3};
    // A point at Fraction along the edge P-Q, pulled slightly into the triangle.
    const auto OnEdge = [&](TGPPointF P, TGPPointF Q, float Fraction) {
        TGPPointF E{P.X + (Q.X - P.X) * Fraction, P.Y + (Q.Y - P.Y) * Fraction};
        // The shift of 1.2 pixels is larger than the 0.71 by which rounding both coordinates can
        // move a point, so the press still lands inside the triangle.
        const float dx = Mid.X - E.X, dy = Mid.Y - E.Y, l = std::hypot(dx, dy);
        return TGPPointF{E.X + dx / l * 1.2f, E.Y + dy / l * 1.2f};
    };
    struct TCase
    {
        const char* Edge;
        TGPPointF P, Q;
        bool CheckValue; // else saturation
        int32_t Expected;
    };
    // Each edge keeps one component constant: value 100 between hue and white, saturation 0
    // between black and white, saturation 100 between black and hue. The row checks that component
    // at three places along its edge.
    const TCase cases[] = {
        {"hue-white", H, W, true, 100},
        {"black-white", B, W, false, 0},
        {"black-hue", B, H, false, 100},
    };
    for (const TCase& c : cases) {
        for (const float f : {0.3f, 0.5f, 0.8f}) {
            const int32_t Before = Shown.Changes;
            // The pixel rounding of a press moves the point by up to half a pixel.
            const TGPPointF P = OnEdge(c.P, c.Q, f);
            C.SetFromTriangle(P.X, P.Y);
            const int32_t Got = c.CheckValue ? C.Value() : C.Saturation();
            EXPECT_NEAR(Got, c.Expected, 1) << c.Edge << " " << f;
            Shown.Press(P.X, P.Y);
            EXPECT_TRUE(C.MouseInTriangle()) << c.Edge;
            Shown.Release();
            // One change comes from the direct SetFromTriangle call with the exact point, the
            // second from the press at the rounded one.
            EXPECT_EQ(Shown.Changes, Before + 2) << c.Edge;
            // The tolerance is 2 here and 1 above because the press works with whole pixels.
            EXPECT_NEAR(c.CheckValue ? C.Value() : C.Saturation(), c.Expected, 2) << c.Edge << " " << f;
            // Colours on the black-white edge are greys, from which no hue can be derived, so the
            // control has to keep the 40 it was given.
            EXPECT_EQ(C.Hue(), 40);
        }
    }
    // Dragging along a ray from the black vertex changes only the value.
    C.SetSaturation(50);
    C.SetValue(80);
    const TGPPointF Start = C.MarkerPoint();
    // Starts a real triangle drag, which the move to a point outside relies on further down.
    Shown.Press(Start.X, Start.Y);
    for (const float t : {0.9f, 0.75f, 0.6f}) {
        // Scales the distance from the black vertex by t. Saturation stays at 50 and value shrinks
        // in proportion: 0.75 of 80 gives 60.
        const TGPPointF P{B.X + (Start.X - B.X) * t, B.Y + (Start.Y - B.Y) * t};
        C.SetFromTriangle(P.X, P.Y);
        EXPECT_EQ(C.Saturation(), 50) << t;
        EXPECT_NEAR(C.Value(), 80 * t, 1) << t;
        EXPECT_NEAR(C.MarkerPoint().X, P.X, 0.6) << t;
        EXPECT_NEAR(C.MarkerPoint().Y, P.Y, 0.6) << t;
    }
    // Points outside the triangle do not count in a triangle drag.
    const ARGB Inside = C.GPColor();
    C.PaintBoxMouseMove(C.PaintBox(), mbLeft, ssLeft, int32_t(B.X - 20), int32_t(B.Y - 20));
    EXPECT_EQ(C.GPColor(), Inside);
    Shown.Release();
}

TEST(ColorCircle, RingDragsTheHueAndOutsidePressesChangeNothing)
{
    TShown<TColorCircle> Shown(300, 300);
    TColorCircle& C = *Shown.Control;
    C.SetGPColor(0xFF336699);
    C.BuildCircleBitmap();
    const TGPPointF Ctr = C.Center();
    // A radius 7.5 pixels beyond the inner one falls on the ring, not in the triangle.
    const float r = C.InnenRadius() + 7.5f;
    // Above the centre is hue 90 (the hue grows counter-clockwise on the screen).
    Shown.Press(Ctr.X, Ctr.Y - r);
    EXPECT_TRUE(C.MouseInCircle());
    // The press takes the mouse capture and changes the cursor; the release has to give back both,
    // as checked below.
    EXPECT_EQ(MouseCaptureWidget(), C.PaintBox());
    EXPECT_EQ(ScreenCursor(), 106);
    EXPECT_EQ(C.Hue(), 90);
    EXPECT_EQ(Shown.Changes, 1);
    // The drag stays a hue drag wherever the pointer goes.
    C.PaintBoxMouseMove(C.PaintBox(), mbLeft, ssLeft, int32_t(Ctr.X - 5), int32_t(Ctr.Y));
    // The point is only 5 pixels left of the centre, far inside the ring. Once the drag has begun,
    // only the direction counts, and left is 180.
    EXPECT_EQ(C.Hue(), 180);
    C.PaintBoxMouseMove(C.PaintBox(), mbLeft, ssLeft, int32_t(Ctr.X), int32_t(Ctr.Y + 40));
    EXPECT_EQ(C.Hue(), 270);
    // One change from the press and one from each of the two moves.
    EXPECT_EQ(Shown.Changes, 3);
    int32_t S = C.Saturation(), V = C.Value();
    EXPECT_LE(MaxChannelDiff(C.GPColor(), HsvOracle(270, S, V)), 1);
    Shown.Release();
    EXPECT_FALSE(C.MouseInCircle());
    EXPECT_EQ(MouseCaptureWidget(), nullptr);
    EXPECT_EQ(ScreenCursor(), crDefault);
    // The white corner outside the ring: nothing but the control's own event.
    const ARGB Before = C.GPColor();
    // Earlier presses are already in this counter, so the check below looks at the difference.
    const int32_t Downs = Shown.OwnDowns;
    Shown.Press(2, 2);
    EXPECT_EQ(C.GPColor(), Before);
    EXPECT_EQ(Shown.Changes, 3);
    EXPECT_EQ(Shown.OwnDowns, Downs + 1);
    EXPECT_FALSE(C.MouseInCircle() || C.MouseInTriangle());
    Shown.Release();
    // The same through the widget's own mouse events.
    QTest::mousePress(C.PaintBox(), Qt::LeftButton, Qt::NoModifier, QPoint(int(Ctr.X + r), int(Ctr.Y)));
    // A point to the right of the centre is hue 0, which differs from the 270 left by the drag and
    // so counts as the fourth change.
    EXPECT_EQ(C.Hue(), 0);
    EXPECT_EQ(Shown.Changes, 4);
    QTest::mouseRelease(C.PaintBox(), Qt::LeftButton, Qt::NoModifier, QPoint(int(Ctr.X + r), int(Ctr.Y)));
    EXPECT_FALSE(C.MouseInCircle());
    // Moves without a press change nothing.
    const ARGB Released = C.GPColor();
    // This is the point that gave hue 90 at the start, so a move wrongly taken as a drag would be
    // visible against the present hue 0.
    C.PaintBoxMouseMove(C.PaintBox(), mbLeft, 0, int32_t(Ctr.X), int32_t(Ctr.Y - r));
    EXPECT_EQ(C.GPColor(), Released);
}

TEST(ColorCircle, RingAndTrianglePicture)
{
    TShown<TColorCircle> Shown(300, 300);
    TColorCircle& C = *Shown.Control;
    C.SetGPColor(HsvOracle(0, 50, 50));
    // Rendering the widget runs its paint code at once, after which both pictures must exist.
    C.grab();
    ASSERT_NE(C.BmpCircle(), nullptr);
    ASSERT_NE(C.BmpBuffer(), nullptr);
    const TGPPointF Ctr = C.Center();
    const float r = C.InnenRadius() + 7.5f;
    // Hue 0 is not sampled because readings near red jump between 0 and 359, which a plain
    // tolerance of 6 cannot handle.
    for (const int32_t Hue : {60, 120, 180, 240, 300}) {
        // The angle is negated because y grows downwards on the screen: hue 90 gives sine -1 and
        // thus a point above the centre.
        const double a = -Hue * 3.14159265358979 / 180;
        const ARGB Got =
            Pixel(C.BmpCircle(), int32_t(Ctr.X + r * std::cos(a)), int32_t(Ctr.Y + r * std::sin(a)));
        EXPECT_NEAR(Qc(Got).hsvHue(), Hue, 6) << Hue;
        EXPECT_GT(Qc(Got).hsvSaturation(), 200) << Hue;
    }
    // Outside the ring stays white; near the white vertex the triangle is light, near black dark.
    EXPECT_EQ(Pixel(C.BmpCircle(), 3, 3), 0xFFFFFFFFu);
    const TGPPointF W = C.WhiteVertex(), B = C.BlackVertex();
    // Moves a corner a tenth of the way to the centre, so the sample lies in the triangle and not
    // on its tip.
    const auto Inward = [&](TGPPointF P) {
        return TGPPointF{P.X + (Ctr.X - P.X) * 0.1f, P.Y + (Ctr.Y - P.Y) * 0.1f};
    };
    const TGPPointF Wi = Inward(W), Bi = Inward(B);
    EXPECT_GT(Qc(Pixel(C.BmpBuffer(), int32_t(Wi.X), int32_t(Wi.Y))).value(), 200);
    EXPECT_LT(Qc(Pixel(C.BmpBuffer(), int32_t(Bi.X), int32_t(Bi.Y))).value(), 60);
    // The marker ring sits at the marker point, turned with the hue; black on a light colour.
    C.SetGPColor(HsvOracle(200, 30, 90));
    // Paints again, because the buffer has to show the new colour before the marker is sampled.
    C.grab();
    const TGPPointF M = C.MarkerPoint();
    // Samples four points at quarter turns, 4.5 pixels from the marker's centre. A value of up to
    // 40 out of 255 still passes as black, which allows for smoothed edges.
    for (const int32_t Angle : {0, 90, 180, 270}) {
        const double a = Angle * 3.14159265358979 / 180;
        const ARGB Ring = Pixel(C.BmpBuffer(), int32_t(std::lround(M.X + 4.5 * std::cos(a))),
                                int32_t(std::lround(M.Y + 4.5 * std::sin(a))));
        EXPECT_LE(Qc(Ring).value(), 40) << Angle;
    }
    // A colour change frees the buffer only; a resize both pictures.
    C.SetHue(90);
    // The ring shows the same hues whatever colour is chosen, so only the buffer with triangle and
    // marker goes out of date.
    EXPECT_EQ(C.BmpBuffer(), nullptr);
    EXPECT_NE(C.BmpCircle(), nullptr);
    C.resize(200, 200);
    EXPECT_EQ(C.BmpCircle(), nullptr);
}

TEST(ColorSlider, PressesMapTheBarToTheComponent)
{
    struct TCase
    {
        TColorSliderType Kind;
        int32_t (*Read)(const TColorSlider&);
        // The component's value at the right end of the bar; the left end is 0 for every type.
        // Brightness runs to 200, twice the range of value.
        int32_t Scale;
    };
    const TCase cases[] = {
        {cstHue, [](const TColorSlider& s) { return s.Hue(); }, 360},
        {cstSaturation, [](const TColorSlider& s) { return int32_t(s.Saturation()); }, 100},
        {cstValue, [](const TColorSlider& s) { return int32_t(s.Value()); }, 100},
        {cstRed, [](const TColorSlider& s) { return int32_t(s.Red()); }, 255},
        {cstGreen, [](const TColorSlider& s) { return int32_t(s.Green()); }, 255},
        {cstBlue, [](const TColorSlider& s) { return int32_t(s.Blue()); }, 255},
        {cstBrightness, [](const TColorSlider& s) { return int32_t(s.Value()); }, 200},
    };
    for (const TCase& c : cases) {
        TShown<TColorSlider> Shown(248, 24);
        TColorSlider& S = *Shown.Control;
        S.SetSliderType(c.Kind);
        // Hue is 210 and the other components are all above 0 as well, so the press at the left
        // end is a real change for every slider type.
        S.SetGPColor(0xFF406080);
        const int32_t Width = S.PaintBox()->width();
        // The positions below rest on this width: the bar runs from 4 to 240, is 236 pixels long
        // and has its middle at 122.
        ASSERT_EQ(Width, 244);
        const ARGB Start = S.GPColor();
        // The 4-pixel margins change nothing.
        for (const int32_t x : {0, 3, Width - 3, Width - 1}) {
            // Positions 3 and 241 are the last ones outside the bar, one pixel from its ends.
            Shown.Press(float(x), 10);
            Shown.Release();
        }
        EXPECT_EQ(S.GPColor(), Start) << int(c.Kind);
        EXPECT_EQ(Shown.Changes, 0) << int(c.Kind);
        EXPECT_EQ(Shown.OwnDowns, 4);
        // Bar ends and the middle; a drag follows.
        Shown.Press(4, 10);
        EXPECT_EQ(c.Read(S), 0) << int(c.Kind);
        S.PaintBoxMouseMove(S.PaintBox(), mbLeft, ssLeft, 4 + (Width - 8) / 2, 10);
        // Halfway gives half the scale, with ties rounded to even: 255 / 2 is 127.5 and gives 128.
        // The modulo matters only for hue, since 1000 is above every other scale.
        EXPECT_EQ(c.Read(S), int32_t(std::nearbyint(c.Scale / 2.0)) % (c.Kind == cstHue ? 360 : 1000))
            << int(c.Kind);
        EXPECT_EQ(S.MarkerX(), 4 + (Width - 8) / 2) << int(c.Kind);
        S.PaintBoxMouseMove(S.PaintBox(), mbLeft, ssLeft, Width - 4, 10);
        // The right end of the hue bar is 360 degrees, which the control stores as 0.
        EXPECT_EQ(c.Read(S), c.Kind == cstHue ? 0 : c.Scale) << int(c.Kind);
        Shown.Release();
        const int32_t Changes = Shown.Changes;
        EXPECT_EQ(Changes, 3) << int(c.Kind);
        // After the release moves do nothing; a press at the same value reports nothing.
        S.PaintBoxMouseMove(S.PaintBox(), mbLeft, 0, 40, 10);
        // Presses where the drag ended. The component already has that value, so the change count
        // must stay at 3.
        Shown.Press(float(Width - 4), 10);
        Shown.Release();
        EXPECT_EQ(Shown.Changes, Changes) << int(c.Kind);
    }
}

TEST(ColorSlider, BarPicturesShowTheComponentRange)
{
    struct TCase
    {
        TColorSliderType Kind;
        ARGB Left, Middle, Right;
    };
    // Colour hue 210, saturation 50, value 60: R 77, G 115, B 153.
    const ARGB Base = HsvOracle(210, 50, 60);
    const QColor q = Qc(Base);
    // Packs the channels without masking them, so each must be within 0 to 255: 77, 115 and 153
    // give 0xFF4D7399.
    const auto Rgb = [](int r, int g, int b) { return ARGB(0xFF000000u | r << 16 | g << 8 | b); };
    // The hue bar ignores the base colour and runs at full saturation and value from red back to
    // red. The next five vary one component and keep the others. Brightness goes from black
    // through the colour at value 100 to white.
    const TCase cases[] = {
        {cstHue, HsvOracle(0, 100, 100), HsvOracle(180, 100, 100), HsvOracle(0, 100, 100)},
        {cstSaturation, HsvOracle(210, 0, 60), HsvOracle(210, 50, 60), HsvOracle(210, 100, 60)},
        {cstValue, HsvOracle(210, 50, 0), HsvOracle(210, 50, 50), HsvOracle(210, 50, 100)},
        {cstRed, Rgb(0, q.green(), q.blue()), Rgb(128, q.green(), q.blue()), Rgb(255, q.green(), q.blue())},
        {cstGreen, Rgb(q.red(), 0, q.blue()), Rgb(q.red(), 128, q.blue()), Rgb(q.red(), 255, q.blue())},
        {cstBlue, Rgb(q.red(), q.green(), 0), Rgb(q.red(), q.green(), 128), Rgb(q.red(), q.green(), 255)},
        {cstBrightness, 0xFF000000, HsvOracle(210, 50, 100), 0xFFFFFFFF},
    };
    for (const TCase& c : cases) {
        TShown<TColorSlider> Shown(248, 24);
        TColorSlider& S = *Shown.Control;
        S.SetSliderType(c.Kind);
        S.SetGPColor(Base);
        S.grab();
        ASSERT_NE(S.BmpColors(), nullptr);
        ASSERT_NE(S.BmpBuffer(), nullptr);
        const int32_t W = S.ColorsRect().Width();
        const int32_t Y = S.ColorsRect().Height() - 6;
        // Samples just inside the margins are not exactly the end colours: on a bar of 236 pixels
        // one pixel is about 1.5 degrees of hue, or some 6 levels of a channel. The tolerance of 8
        // covers that.
        EXPECT_LE(MaxChannelDiff(Pixel(S.BmpColors(), 4, Y), c.Left), 8) << int(c.Kind);
        EXPECT_LE(MaxChannelDiff(Pixel(S.BmpColors(), W / 2, Y), c.Middle), 8) << int(c.Kind);
        EXPECT_LE(MaxChannelDiff(Pixel(S.BmpColors(), W - 5, Y), c.Right), 8) << int(c.Kind);
        // The margin shows the background; the marker is black at its tip.
        EXPECT_EQ(Pixel(S.BmpColors(), 1, Y), Pixel(S.BmpColors(), W - 2, Y));
        // The mask drops the alpha byte, so only the colour of the marker's tip is compared.
        EXPECT_EQ(Pixel(S.BmpBuffer(), S.MarkerX(), 2) & 0xFFFFFF, 0u) << int(c.Kind);
        // A colour change from code frees both pictures.
        S.SetRed(uint8_t(q.red() + 1));
        EXPECT_EQ(S.BmpColors(), nullptr);
        EXPECT_EQ(S.BmpBuffer(), nullptr);
    }
}

TEST(ColorSlider, BrightnessMiddleIsValueOneHundred)
{
    TShown<TColorSlider> Shown(248, 24);
    TColorSlider& S = *Shown.Control;
    S.SetSliderType(cstBrightness);
    S.SetGPColor(0xFF336699);
    const int32_t Mid = 4 + (S.PaintBox()->width() - 8) / 2;
    Shown.Press(float(Mid), 8);
    Shown.Release();
    EXPECT_EQ(S.Value(), 100);
    // The marker must map back to the pixel that was pressed: value 100 of 200 is half of the bar.
    EXPECT_EQ(S.MarkerX(), Mid);
    Shown.Press(float(S.PaintBox()->width() - 4), 8);
    Shown.Release();
    EXPECT_EQ(S.Value(), 200);
    // The colour stays that of value 100.
    EXPECT_EQ(S.GPColor(), HsvOracle(S.Hue(), S.Saturation(), 100));
}

} // namespace

} // namespace ColorCtrlsTest
