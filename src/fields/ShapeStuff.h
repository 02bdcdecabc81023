#pragma once

// A symbol shape: a catalogue outline with a size, a turn, a pattern fill and an outline,
// drawn alone into a rectangle or many times as the symbols of a frame.

#include "fills/PatternShapes.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <memory>

class TGPExtPen;
class TGPGraphics;
class TGPGraphicsPath;
class TReader;
class TWriter;

class TShapeInfo : public TShapeElement
{
public:
    TShapeInfo();
    // The record, the outline read with the reader's file version.
    explicit TShapeInfo(TReader& Reader);
    explicit TShapeInfo(const TShapeInfo& Source);
    ~TShapeInfo() override;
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

private:
    std::unique_ptr<TGPExtPen> FLinePen;
    std::unique_ptr<TGPGraphicsPath> FShapePath;
};
