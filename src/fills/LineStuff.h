// The outline of filled fields: a line of a width and dash style painted with
// a fill of its own, an optional fill of the gaps between the dashes and
// parallel coloured strokes, and how far the owner's fill reaches under it.
#pragma once

#include "foundation/RecordFields.h"
#include "graphics/BlendFill.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <memory>

class TFillLine;
class TGPGraphicsPath;
class TMultiLineInfos;
class TMyGraphics;
class TReader;
class TWriter;
enum TExtDashStyle : int32_t;

// Stored as the ordinal: where the owner's fill ends relative to the line.
enum TLineAlignment : int32_t
{
    laCenter, // at the middle of the line
    laInner,  // at its outer edge: the line lies wholly over the fill
    laOuter   // at its inner edge
};

class TLineInfo
{
public:
    // Width 3, solid, a plain red line; gap fill off; one stroke, not drawn.
    TLineInfo();
    explicit TLineInfo(TReader& Reader);
    explicit TLineInfo(const TLineInfo& Source);
    // A line fill of that gradient (on); the rest as the defaults.
    TLineInfo(TBlendFillType FillType, ARGB Color1, ARGB Color2, float LineWidth);
    ~TLineInfo();
    TLineInfo& operator=(const TLineInfo&) = delete;

    void Copy(const TLineInfo& Source);
    // Strokes Path: the gaps with the gap fill, the dashes with the line fill,
    // then the strokes.
    void DrawPath(TMyGraphics* Graphics, const TGPGraphicsPath* Path) const;

    // OuterRect shrunk by half the line width: where the pen's centre runs.
    TGPRectF GetLineRect(const TGPRectF& OuterRect) const;
    // OuterRect shrunk by the line width.
    TGPRectF GetInnerRect(const TGPRectF& OuterRect) const;
    void UpdateInnerRect(TGPRectF& InnerRect) const;
    // OuterRect shrunk as the alignment says.
    TGPRectF GetFillRect(const TGPRectF& OuterRect) const;
    void UpdateFillRect(TGPRectF& InnerRect) const;

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // Legacy records, read into an outline made with the defaults.
    void ReadV2(TReader& Reader);
    void ReadV12(TReader& Reader);

    float LineWidth() const { return FLineWidth; }
    void SetLineWidth(float Value) { FLineWidth = Value; }
    TExtDashStyle DashStyle() const { return FDashStyle; }
    void SetDashStyle(TExtDashStyle Value) { FDashStyle = Value; }
    int32_t DashCap() const { return FDashCap; }
    void SetDashCap(int32_t Value) { FDashCap = Value; }
    TLineAlignment LineAlignment() const { return FLineAlignment; }
    void SetLineAlignment(TLineAlignment Value) { FLineAlignment = Value; }
    TFillLine* FillLine() const { return FFillLine.get(); }
    TFillLine* FillSpaces() const { return FFillSpaces.get(); }
    bool DoMultiLines() const { return FDoMultiLines; }
    void SetDoMultiLines(bool Value) { FDoMultiLines = Value; }
    TMultiLineInfos* MultiLines() const { return FMultiLines.get(); }
    // Copies the given strokes.
    void SetMultiLines(const TMultiLineInfos* Value);

    // A style outside the known ones reads as edsSolid.
    struct TDashStyle
    {
        void Read(TReader& Reader, TExtDashStyle& Field) const;
        void Write(TWriter& Writer, TExtDashStyle Field) const;
    };
    // An alignment outside the known ones reads as laCenter.
    struct TAlignment
    {
        void Read(TReader& Reader, TLineAlignment& Field) const;
        void Write(TWriter& Writer, TLineAlignment Field) const;
    };
    template <class V> static void Fields(V& v)
    {
        v(&TLineInfo::FLineWidth, AsCoordinate);
        v(&TLineInfo::FDashStyle, TDashStyle{});
        v(&TLineInfo::FDashCap);
        v(&TLineInfo::FLineAlignment, TAlignment{});
        v(&TLineInfo::FDoMultiLines);
        v(&TLineInfo::FFillLine, AsNewRecord);
        v(&TLineInfo::FFillSpaces, AsNewRecord);
        v(&TLineInfo::FMultiLines, AsNewRecord);
    }

private:
    float FLineWidth;
    TExtDashStyle FDashStyle;
    int32_t FDashCap = 0;
    TLineAlignment FLineAlignment = laCenter;
    std::unique_ptr<TFillLine> FFillLine;
    std::unique_ptr<TFillLine> FFillSpaces;
    bool FDoMultiLines = false;
    std::unique_ptr<TMultiLineInfos> FMultiLines;
};
