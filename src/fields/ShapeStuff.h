#pragma once

// A symbol shape: a catalogue outline with a size, a turn, a pattern fill and an outline,
// drawn alone into a rectangle or many times as the symbols of a frame.

#include "platform/gdiplus/GdiPlusBase.h"

#include <memory>

class TGPExtPen;
class TGPExtPolygons;
class TGPGraphics;
class TGPGraphicsPath;
class TLineStyle;
class TPatternFill;
class TReader;
class TWriter;
enum TGPExtShapeForm : uint16_t;

class TShapeInfo
{
public:
    TShapeInfo();
    // The record, the outline read with the reader's file version.
    explicit TShapeInfo(TReader& Reader);
    explicit TShapeInfo(const TShapeInfo& Source);
    ~TShapeInfo();
    TShapeInfo& operator=(const TShapeInfo&) = delete;

    void Assign(const TShapeInfo& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // Self-contained, with OutRect as the fill's element rectangle; Grayscale fills plain
    // 0xFFC0C0C0 without an outline.
    void Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, bool Grayscale);
    // Repeated drawing: BeginDrawing prepares the outline about the origin, Draw places it scaled by
    // Size in the centre of OutRect turned clockwise by Direction; the fill's colour index runs on
    // from symbol to symbol. EndDrawing releases the pen.
    void BeginDrawing();
    void Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, float Size, float Direction);
    void EndDrawing();

    TGPExtPolygons* Shape() const { return FShape.get(); }
    TGPExtShapeForm ShapeForm() const;
    // A new outline of that form; size, angle, fill and line stay.
    void SetShapeForm(TGPExtShapeForm Value);
    TGPRectF ShapeRect() const { return {0, 0, FWidth, FHeight}; }
    float Width() const { return FWidth; }
    void SetWidth(float Value) { FWidth = Value; }
    float Height() const { return FHeight; }
    void SetHeight(float Value) { FHeight = Value; }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool Square() const { return FSquare; }
    void SetSquare(bool Value) { FSquare = Value; }
    TPatternFill* Fill() const { return FFill.get(); }
    TLineStyle* Line() const { return FLine.get(); }
    bool BlendCenter() const { return FBlendCenter; }
    void SetBlendCenter(bool Value) { FBlendCenter = Value; }
    bool BlendReverse() const { return FBlendReverse; }
    void SetBlendReverse(bool Value) { FBlendReverse = Value; }

private:
    void FillShape(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& ElementRect);

    std::unique_ptr<TGPExtPolygons> FShape;
    float FWidth = 100.0f;
    float FHeight = 100.0f;
    float FAngle = 0;
    bool FSquare = true;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TGPExtPen> FLinePen;
    bool FBlendCenter = false;
    bool FBlendReverse = false;
    std::unique_ptr<TGPGraphicsPath> FShapePath;
};
