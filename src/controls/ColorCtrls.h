// Interactive colour pickers over one base: a hue ring with a saturation/value triangle, and a bar
// for one colour component. Both hold the colour as ARGB and as hue/saturation/value plus
// red/green/blue, draw through two cached pictures, and report only the user's changes.
#pragma once

#include "foundation/widgets/PelPanel.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class TGPBitmap;
class TGPGraphics;
class TGPGraphicsPath;

using TOnColorChanged = std::function<void(QObject* Sender)>;
using TColorMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;

// A plain drawing surface that hands its paint and mouse events to its owner.
class TColorPaintBox : public QWidget
{
public:
    explicit TColorPaintBox(QWidget* AOwner = nullptr);

    std::function<void(TColorPaintBox* Sender, QPainter& Painter)> OnPaint;
    TColorMouseEvent OnMouseDown;
    TColorMouseEvent OnMouseMove;
    TColorMouseEvent OnMouseUp;
    std::function<void(QObject* Sender)> OnDblClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class TColorControl : public TCustomPelPanel
{
public:
    explicit TColorControl(QWidget* AOwner = nullptr);
    ~TColorControl() override;

    ARGB GPColor() const { return FGPColor; }
    void SetGPColor(ARGB Value);
    int32_t Hue() const { return FHue; }
    void SetHue(int32_t Value);
    uint8_t Saturation() const { return FSaturation; }
    void SetSaturation(int32_t Value);
    uint8_t Value() const { return FValue; }
    void SetValue(int32_t Value);
    uint8_t Red() const { return FRed; }
    void SetRed(uint8_t Value);
    uint8_t Green() const { return FGreen; }
    void SetGreen(uint8_t Value);
    uint8_t Blue() const { return FBlue; }
    void SetBlue(uint8_t Value);

    TColorPaintBox* PaintBox() const { return FPaintBox; }
    TGPBitmap* BmpBuffer() const { return FBmpBuffer.get(); }

    // Fired after a change made with the mouse; setting a property never fires it.
    TOnColorChanged OnColorChanged;
    // The control's own mouse events, fired at the end of each paint-box handler.
    TColorMouseEvent OnMouseDown;
    TColorMouseEvent OnMouseMove;
    TColorMouseEvent OnMouseUp;

    // The paint-box handlers, public so that hosts and tests can drive them directly.
    virtual void PaintBoxMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                                   int32_t Y) = 0;
    virtual void PaintBoxMouseMove(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                                   int32_t Y) = 0;
    virtual void PaintBoxMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                                 int32_t Y) = 0;
    virtual void PaintBoxPaint(TColorPaintBox* Sender, QPainter& Painter) = 0;

protected:
    virtual void CreateBuffer() = 0;
    virtual int32_t GetMaxValue() const;
    virtual void ColorChanged() = 0;
    // Frees the size-bound pictures; called before the children are laid out anew.
    virtual void AlignControls();

    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    // Colour and components from FHue, FSaturation and min(FValue, 100).
    void DeriveFromHSV();
    // Hue, saturation and value from FRed, FGreen and FBlue; FGPColor opaque.
    void DeriveFromRGB();
    void DoColorChanged();
    void FireMouse(const TColorMouseEvent& Event, TMouseButton Button, TShiftState Shift, int32_t X,
                   int32_t Y);

    TColorPaintBox* FPaintBox;
    std::unique_ptr<TGPBitmap> FBmpBuffer;
    ARGB FGPColor = 0xFFFF0000;
    int32_t FHue = 0;
    uint8_t FSaturation = 100;
    uint8_t FValue = 100;
    uint8_t FRed = 255;
    uint8_t FGreen = 0;
    uint8_t FBlue = 0;
};

class TColorCircle : public TColorControl
{
public:
    explicit TColorCircle(QWidget* AOwner = nullptr);
    ~TColorCircle() override;

    void PaintBoxMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                           int32_t Y) override;
    void PaintBoxMouseMove(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                           int32_t Y) override;
    void PaintBoxMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                         int32_t Y) override;
    void PaintBoxPaint(TColorPaintBox* Sender, QPainter& Painter) override;

    // Marker position in the triangle's unrotated frame (hue vertex at angle 0).
    void CalcTrianglePos();
    // Saturation and value from a paint-box point inside the triangle; fires OnColorChanged.
    void SetFromTriangle(float X, float Y);
    // The ring picture and the geometry (centre, inner radius), built when absent.
    void BuildCircleBitmap();

    float InnenRadius() const { return FInnenRadius; }
    TGPPointF Center() const { return FCenter; }
    TGPPointF TrianglePos() const { return FTrianglePos; }
    // The marker position in paint-box coordinates (rotated by the hue).
    TGPPointF MarkerPoint() const;
    // The triangle's vertices in paint-box coordinates for the current hue.
    TGPPointF HueVertex() const;
    TGPPointF WhiteVertex() const;
    TGPPointF BlackVertex() const;
    TGPBitmap* BmpCircle() const { return FBmpCircle.get(); }
    bool MouseInCircle() const { return FMouseInCircle; }
    bool MouseInTriangle() const { return FMouseInTriangle; }

protected:
    void CreateBuffer() override;
    void ColorChanged() override;
    void AlignControls() override;

private:
    void SetFromAngle(float X, float Y);
    void BuildTrianglePath();
    void DrawTriangle(TGPGraphics& Graphics);
    void DrawMarker(TGPGraphics& Graphics);

    std::unique_ptr<TGPBitmap> FBmpCircle;
    float FInnenRadius = 0;
    TGPPointF FCenter;
    TGPPointF FTrianglePos;
    std::unique_ptr<TGPGraphicsPath> FCirclePath;
    std::unique_ptr<TGPGraphicsPath> FTrianglePath;
    bool FMouseInCircle = false;
    bool FMouseInTriangle = false;
};

enum TColorSliderType : uint8_t
{
    cstHue,
    cstSaturation,
    cstValue,
    cstRed,
    cstGreen,
    cstBlue,
    cstBrightness
};

class TColorSlider : public TColorControl
{
public:
    explicit TColorSlider(QWidget* AOwner = nullptr);
    ~TColorSlider() override;

    TColorSliderType SliderType() const { return FSliderType; }
    void SetSliderType(TColorSliderType Value);

    void PaintBoxMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                           int32_t Y) override;
    void PaintBoxMouseMove(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                           int32_t Y) override;
    void PaintBoxMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                         int32_t Y) override;
    void PaintBoxPaint(TColorPaintBox* Sender, QPainter& Painter) override;

    // Sets the slider's component from an x position of the paint box; margins are ignored.
    void SetFromX(int32_t X);
    // The background and bar picture, built when absent.
    void BuildColorsBitmap();

    TGPBitmap* BmpColors() const { return FBmpColors.get(); }
    const TRect& ColorsRect() const { return FColorsRect; }
    // The x of the marker's tip for the current component.
    int32_t MarkerX() const;
    bool MouseInRect() const { return FMouseInRect; }

protected:
    void CreateBuffer() override;
    int32_t GetMaxValue() const override;
    void ColorChanged() override;
    void AlignControls() override;

private:
    TColorSliderType FSliderType = cstHue;
    std::unique_ptr<TGPBitmap> FBmpColors;
    TRect FColorsRect{};
    bool FMouseInRect = false;
};
