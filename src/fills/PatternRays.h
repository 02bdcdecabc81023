// A burst of rays from one centre over the whole rectangle, with an optional disc.
#pragma once

#include "fills/PatternTypes.h"

#include <cstdint>
#include <memory>

class TLineStyle;
class TPatternFill;

// Sizes are fractions of the rectangle given to Draw, apart from the absolute bar width, so the
// burst scales with its target.
class TPatternRays : public TPatternBasic
{
public:
    TPatternRays();
    explicit TPatternRays(TReader& Reader);
    explicit TPatternRays(const TPatternRays& Source);
    // Defined in the source file, where the fill and line types are complete, as the unique_ptr
    // members need to delete them.
    ~TPatternRays() override;

    float InnerSize() const { return FInnerSize; }
    void SetInnerSize(float Value) { FInnerSize = Value; }
    TPatternFill* InnerFill() const { return FInnerFill.get(); }
    TLineStyle* InnerLine() const { return FInnerLine.get(); }
    float CenterH() const { return FCenterH; }
    void SetCenterH(float Value) { FCenterH = Value; }
    float CenterV() const { return FCenterV; }
    void SetCenterV(float Value) { FCenterV = Value; }
    int32_t Rays() const { return FRays; }
    void SetRays(int32_t Value) { FRays = Value; }
    float RayAbsWidth() const { return FRayAbsWidth; }
    void SetRayAbsWidth(float Value) { FRayAbsWidth = Value; }
    float RayRelWidth() const { return FRayRelWidth; }
    void SetRayRelWidth(float Value) { FRayRelWidth = Value; }
    float RayStart() const { return FRayStart; }
    void SetRayStart(float Value) { FRayStart = Value; }
    float RayEnd() const { return FRayEnd; }
    void SetRayEnd(float Value) { FRayEnd = Value; }
    bool RayAutoLen() const { return FRayAutoLen; }
    void SetRayAutoLen(bool Value) { FRayAutoLen = Value; }
    bool RayPeaked() const { return FRayPeaked; }
    void SetRayPeaked(bool Value) { FRayPeaked = Value; }
    bool RayAsLine() const { return FRayAsLine; }
    void SetRayAsLine(bool Value) { FRayAsLine = Value; }
    TPatternFill* RayFill() const { return FRayFill.get(); }
    TLineStyle* RayLine() const { return FRayLine.get(); }

    // Reads the plain values alone; the fills and lines that follow in the stream are read by the
    // reading constructor.
    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    // Paints FillBasic through the shape of disc and rays; the pattern's own fills and lines take
    // no part. A null FillBasic draws nothing.
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic) override;
    void Write(TWriter& Writer) const override;

    // The region the element fill paints through, in winding mode.
    void AddRegionPath(const TGPRectF& OutRect, TGPGraphicsPath* Path);
    // Where the ray from the centre at Angle (degrees) leaves R.
    TGPPointF BoundaryPoint(const TGPRectF& R, double Angle) const;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternRays::FInnerSize, AsCoordinate);
        v(&TPatternRays::FCenterH, AsCoordinate);
        v(&TPatternRays::FCenterV, AsCoordinate);
        v(&TPatternRays::FRays);
        v(&TPatternRays::FRayAbsWidth, AsCoordinate);
        v(&TPatternRays::FRayRelWidth, AsCoordinate);
        v(&TPatternRays::FRayStart, AsCoordinate);
        v(&TPatternRays::FRayEnd, AsCoordinate);
        v(&TPatternRays::FRayAutoLen);
        v(&TPatternRays::FRayPeaked);
        v(&TPatternRays::FRayAsLine);
    }

private:
    // Sets the centre, the radii and their squares for R.
    void Measure(const TGPRectF& R);
    // The three path builders rely on the values of the last Measure and append to Path without
    // clearing it.
    void AddWedge(TGPGraphicsPath* Path, double Axis) const;
    void AddClippedRay(const TGPRectF& R, TGPGraphicsPath* Path, double Axis) const;
    void AddBar(TGPGraphicsPath* Path) const;
    bool Pointed() const;

    // Diameter of the disc as a fraction of the shorter side; 0 gives no disc.
    float FInnerSize = 0;
    std::unique_ptr<TPatternFill> FInnerFill;
    std::unique_ptr<TLineStyle> FInnerLine;
    // Position of the centre as a fraction of width and height, 0.5 being the middle.
    float FCenterH = 0.5f;
    float FCenterV = 0.5f;
    // Spread evenly over 360 degrees; below 1 just the disc remains.
    int32_t FRays = 20;
    // Thickness of a bar in drawing units, used when FRayAsLine is set.
    float FRayAbsWidth = 10;
    // Share of the angular step a wedge fills: at 0.75, 20 rays leave gaps of 4.5 degrees.
    float FRayRelWidth = 0.75f;
    // Start and end of a ray, where 1 stands for half the shorter side.
    float FRayStart = 0.1f;
    float FRayEnd = 1;
    // Takes the distance to the farthest corner as the end radius in place of FRayEnd, for bars as
    // well.
    bool FRayAutoLen = true;
    bool FRayPeaked = false;
    // Bars are filled but not outlined, and ignore FRayPeaked and FRayRelWidth.
    bool FRayAsLine = false;
    std::unique_ptr<TPatternFill> FRayFill;
    std::unique_ptr<TLineStyle> FRayLine;
    // Bounding squares of the start and end circles, for the arcs.
    TGPRectF FInnerRect;
    TGPRectF FOuterRect;
    // Working values of the last measure.
    TGPPointF FCenter;
    float FShorter = 0;
    float FStartRadius = 0;
    float FEndRadius = 0;
};
