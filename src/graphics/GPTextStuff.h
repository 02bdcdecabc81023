// One outline path per visible character of a text: text along a path,
// twisted characters, a glow behind them, fills changing colour per character
// and the rectangles of the text lines.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGPBrush;
class TGPFontFamily;
class TGPGraphics;
class TGPGraphicsPath;
class TGPRegion;
class TMyGraphics;
template <class T> class TObjPool;

using TSingleDynArray = std::vector<float>;

class TGPTextCharInfo
{
public:
    explicit TGPTextCharInfo(const TGPGraphicsPath* Path);
    // Turns and moves Path itself before taking a copy.
    TGPTextCharInfo(TGPGraphicsPath* Path, float Rotate, const TGPPointF& Offset);
    // Path laid out around the origin, moved to Center.
    TGPTextCharInfo(const TGPGraphicsPath* Path, const TGPPointF& Center, float Rotate,
                    const TGPRectF& LineRect);
    TGPTextCharInfo(const TGPGraphicsPath* Path, const TGPRectF& Bounds);
    ~TGPTextCharInfo();
    TGPTextCharInfo(const TGPTextCharInfo&) = delete;
    TGPTextCharInfo& operator=(const TGPTextCharInfo&) = delete;

    float HalfWidth() const;
    void MoveAndRotate(const TGPPointF& CharPos, float Angle);
    // Unites an enlarged silhouette with Region; the four points are the leftmost
    // and rightmost of the topmost and bottommost outline points.
    void AddOversized(TGPRegion* Region, float Thickness, TGPPointF& TL, TGPPointF& BL, TGPPointF& TR,
                      TGPPointF& BR) const;

    TGPGraphicsPath* CharPath() const { return FCharPath.get(); }
    float Rotate() const { return FRotate; }
    void SetRotate(float Value) { FRotate = Value; }
    const TGPRectF& CharRect() const { return FCharRect; }
    const TGPPointF& Center() const { return FCenter; }
    void SetCenter(const TGPPointF& Value) { FCenter = Value; }
    bool NewLine() const { return FNewLine; }
    void SetNewLine(bool Value) { FNewLine = Value; }

private:
    friend class TGPTextCharPaths;

    std::unique_ptr<TGPGraphicsPath> FCharPath;
    float FRotate = 0;
    TGPRectF FCharRect;
    TGPPointF FCenter;
    bool FNewLine = false;
};

class TGPTextCharPaths
{
public:
    TGPTextCharPaths();
    // Splits TextPath into its characters; RotPath receives them turned and shifted.
    TGPTextCharPaths(const TGPGraphicsPath* TextPath, bool Rotate, bool Offset,
                     const TSingleDynArray& Rotates, const TPointFDynArray& Offsets, TGPGraphicsPath* RotPath,
                     const TGPRectF& TxtRect, float LineHeight);
    // Lays Text out along Path; Size is the em size in world units.
    TGPTextCharPaths(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const QString& Text,
                     const TGPFontFamily* Family, float Size, int32_t Style, bool RotateChars,
                     TAlignment Alignment);
    ~TGPTextCharPaths();
    TGPTextCharPaths(const TGPTextCharPaths&) = delete;
    TGPTextCharPaths& operator=(const TGPTextCharPaths&) = delete;

    void AddCharPath(const TGPGraphicsPath* CharPath, const TGPPointF& CharPos, float Angle,
                     const TGPRectF& LineRect);
    void TwistChars(bool DoRotate, bool DoOffset, const TSingleDynArray& Rotates,
                    const TPointFDynArray& Offsets);
    // The glow region is built on the first call and kept.
    void DrawGlowChars(TMyGraphics* Graphics, const TGPRectF& TxtRect, ARGB Color, float Thickness,
                       float Offset);
    void FillMultiColors(TGPGraphics* Graphics, const TGPGraphicsPath* TextPath, const TGPColors& Colors,
                         bool Oszilierend);
    bool GetLineRects(TRectFDynArray& LineRects, bool TextBounds) const;
    void GetTextPath(TGPGraphicsPath* TextPath) const;

    TGPTextCharInfo* Items(int32_t Index) const;
    int32_t Count() const;
    void SetCount(int32_t Value);

private:
    void PlaceAlongPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path, float StrokeWidth,
                        bool RotateChars, TAlignment Alignment);

    std::unique_ptr<TObjPool<TGPTextCharInfo>> FChars;
    std::unique_ptr<TGPRegion> FRegion;
};

// Moves a path laid out at the origin so that a box of SizeRect's size is aligned in
// TargetRect: HAlign 0 left, 1 right, 2 centred; VAlign 0 top, 1 centred, 2 bottom.
void AlignPath(TGPGraphicsPath* Path, const TGPRectF& SizeRect, const TGPRectF& TargetRect, int32_t HAlign,
               int32_t VAlign);
// Fills a copy of Path moved by AlignPath.
TStatus FillPathMapped(TMyGraphics* Graphics, const TGPBrush* Brush, const TGPGraphicsPath* Path,
                       const TGPRectF& SizeRect, const TGPRectF& TargetRect, int32_t HAlign, int32_t VAlign);
// Each character of Text on a line of its own.
QString VerticalText(const QString& Text);
