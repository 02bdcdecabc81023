// Parallel coloured strokes laid over an outline, each a band across the
// line's width.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <memory>

class TGPExtPen;
class TGPGraphics;
class TGPGraphicsPath;
class TReader;
class TWriter;
template <class T> class TObjPool;

class TMultiLineInfo
{
public:
    TMultiLineInfo(ARGB Color, float RelPos, float RelWidth);
    // Colour, RelPos, RelWidth; below file version 13 the colour is a TColor.
    explicit TMultiLineInfo(TReader& Reader);
    explicit TMultiLineInfo(const TMultiLineInfo& Source);
    ~TMultiLineInfo();
    TMultiLineInfo& operator=(const TMultiLineInfo&) = delete;

    // Strokes Path with Pen's width and dash style, restricted to the band
    // RelPos .. min(RelPos + RelWidth, 1) of the line width.
    void DrawPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPExtPen* Pen);
    void Write(TWriter& Writer) const;

    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value);
    float RelPos() const { return FRelPos; }
    void SetRelPos(float Value);
    float RelWidth() const { return FRelWidth; }
    void SetRelWidth(float Value);
    // The stroke's own pen.
    const TGPExtPen* Pen() const { return FPen.get(); }

private:
    void UpdateCompound();

    ARGB FColor;
    float FRelPos;
    float FRelWidth;
    std::unique_ptr<TGPExtPen> FPen;
};

class TMultiLineInfos
{
public:
    // One stroke: 0xFF0000FF, RelPos 0.4, RelWidth 0.2.
    TMultiLineInfos();
    // Integer count, then the strokes; EReadError for a negative count or one
    // the stream cannot hold.
    explicit TMultiLineInfos(TReader& Reader);
    explicit TMultiLineInfos(const TMultiLineInfos& Source);
    ~TMultiLineInfos();
    TMultiLineInfos& operator=(const TMultiLineInfos&) = delete;

    // Appends and takes over the stroke.
    void Add(std::unique_ptr<TMultiLineInfo> Info);
    // Replaces the strokes by copies of Source's.
    void Copy(const TMultiLineInfos& Source);
    int32_t Count() const;
    void Delete(int32_t Index);
    void Exchange(int32_t Index1, int32_t Index2);
    // Every stroke in list order.
    void DrawPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPExtPen* Pen);
    void Write(TWriter& Writer) const;

    TMultiLineInfo* GetLine(int32_t Index) const;
    // Replaces the stroke at Index by a copy of Value.
    void SetLine(int32_t Index, const TMultiLineInfo* Value);

private:
    std::unique_ptr<TObjPool<TMultiLineInfo>> FLines;
};
