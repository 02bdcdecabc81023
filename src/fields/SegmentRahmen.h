#pragma once

// A picture frame cut from one picture: the picture is split into a grid of at most 5 × 5
// sections; four corner segments and up to three segments per side each show one section,
// turned and mirrored as they are set, stretched or repeated along their side.

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TGPBitmap;
class TGPImage;
class TGPPen;
class TImageInfos;
class TMyGraphics;
class TSegmentRahmen;
class TSRSegmentSide;

enum TSRQuellAufteilung : uint8_t
{
    srqaAB,
    srqaABC,
    srqaABCD,
    srqaABCDE,
    srqaA_BC_D,
    srqaA_B_C_D,
    srqaA_B_C_D_E
};
enum TSRCornerType : uint8_t
{
    srctTL,
    srctTR,
    srctBL,
    srctBR
};
enum TSRSideType : uint8_t
{
    srstLeft,
    srstTop,
    srstRight,
    srstBottom
};
enum TSRCornerSource : uint8_t
{
    srcsNone,
    srcsSectionTL,
    srcsSectionTR,
    srcsSectionBL,
    srcsSectionBR
};
enum TSRSideSection : uint8_t
{
    srssNone,
    srssNear2,
    srssNear3,
    srssNear4,
    srssFar2,
    srssFar3,
    srssFar4
};

// [column][row], picture pixels.
using TSourceRects = std::array<std::array<TGPRectF, 5>, 5>;
// Index 0 at the near end of the side; owned by the frame.
using TSRSegmentSides = std::array<TSRSegmentSide*, 3>;

class TSRSegmentInfo
{
public:
    enum TImageSource : uint8_t
    {
        srisBitmap,
        srisMetafile
    };

    explicit TSRSegmentInfo(TSegmentRahmen* Parent);
    virtual ~TSRSegmentInfo();
    TSRSegmentInfo(const TSRSegmentInfo&) = delete;
    TSRSegmentInfo& operator=(const TSRSegmentInfo&) = delete;

    virtual void Assign(const TSRSegmentInfo& Source);

    // The section of the picture's output bitmap, not turned; none without a picture or when the
    // section is empty or leaves the picture.
    std::unique_ptr<TGPBitmap> GetTile() const;
    // GetTile turned and mirrored.
    std::unique_ptr<TGPBitmap> GetSegmentImage() const;

    TSegmentRahmen* Parent() const { return FParent; }
    TImageSource ImageSource() const { return FImageSource; }
    void SetImageSource(TImageSource Value);
    TGPImage* Metafile() const { return FMetafile.get(); }
    const TGPRectF& ClipRect() const { return FClipRect; }
    bool FlipHorz() const { return FFlipHorz; }
    void SetFlipHorz(bool Value);
    bool FlipVert() const { return FFlipVert; }
    void SetFlipVert(bool Value);
    float Rotation() const { return FRotation; }
    void SetRotation(float Value);
    TRotateFlipType RotateFlip() const { return FRotateFlip; }

protected:
    // The placeholder pen, or none when the program made none.
    static const TGPPen* PlaceholderPen();
    void DrawStretched(TMyGraphics* Graphics, const TGPRectF& OutRect) const;
    virtual void DrawPlaceholder(TMyGraphics* Graphics, const TGPRectF& OutRect) const = 0;
    // A segment of a metafile, and in edit mode one without the frame's picture, draws its
    // placeholder; true where the segment has no image to draw.
    bool DrawnWithoutImage(TMyGraphics* Graphics, const TGPRectF& OutRect, bool EditMode) const;
    // Field takes Value; where it changes, the frame divides its picture anew.
    template <class T> void SetSourceValue(T& Field, T Value);

    TSegmentRahmen* FParent;
    TImageSource FImageSource = srisBitmap;
    std::unique_ptr<TGPImage> FMetafile;
    TGPRectF FClipRect{0, 0, 0, 0};
    bool FFlipHorz = false;
    bool FFlipVert = false;
    float FRotation = 0;
    TRotateFlipType FRotateFlip = RotateNoneFlipNone;

private:
    // Field takes Value; where it changes, the turn and flip of the tile follow.
    template <class T> void SetTurnValue(T& Field, T Value);
    void UpdateRotateFlip();
};

class TSRSegmentCorner : public TSRSegmentInfo
{
public:
    TSRSegmentCorner(TSegmentRahmen* Parent, TSRCornerType CornerType, TSRCornerSource CornerSection);
    explicit TSRSegmentCorner(const TSRSegmentCorner& Source);

    void Assign(const TSRSegmentInfo& Source) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, bool EditMode) const;
    void SetClipRect(const TSourceRects& Rects);

    TSRCornerType CornerType() const { return FCornerType; }
    TSRCornerSource CornerSection() const { return FCornerSection; }
    void SetCornerSection(TSRCornerSource Value);

private:
    void DrawPlaceholder(TMyGraphics* Graphics, const TGPRectF& OutRect) const override;

    TSRCornerType FCornerType;
    TSRCornerSource FCornerSection;
};

class TSRSegmentSide : public TSRSegmentInfo
{
public:
    TSRSegmentSide(TSegmentRahmen* Parent, TSRSideType SideType, int32_t Idx);
    explicit TSRSegmentSide(const TSRSegmentSide& Source);

    void Assign(const TSRSegmentInfo& Source) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, bool EditMode) const;
    // Repeats with an image to repeat.
    bool GetRepeat() const;
    // The length of one tile along the side in drawing units of the last layout.
    int32_t GetSize() const;
    void SetClipRect(const TSourceRects& Rects);

    TSRSideType SideType() const { return FSideType; }
    TSRSideSection Section() const { return FSection; }
    void SetSection(TSRSideSection Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value) { FStretch = Value; }
    int32_t Repeats() const { return FRepeats; }
    void SetRepeats(int32_t Value) { FRepeats = Value; }

private:
    bool Horizontal() const { return FSideType == srstTop || FSideType == srstBottom; }
    void DrawPlaceholder(TMyGraphics* Graphics, const TGPRectF& OutRect) const override;

    TSRSideType FSideType;
    TSRSideSection FSection = srssNone;
    bool FStretch = false;
    int32_t FRepeats = 1;
};

// One part of an axis from its near edge: its fraction and its grid index, -1 for a gap.
struct TSRCutPart
{
    float Size;
    int32_t Cell;
};

// The cut of one axis: A, B, C and the gaps as fractions of the picture's width or height.
struct TSRCut
{
    TSRQuellAufteilung Kind = srqaABC;
    float A = 0.15f;
    float B = 0;
    float C = 0.7f;
    float G1 = 0.05f;
    float G2 = 0.05f;
    float G3 = 0.05f;

    // A as read: 0.5 for srqaAB.
    float GetA() const { return Kind == srqaAB ? 0.5f : A; }
    void SetKind(TSRQuellAufteilung Value);
    void SetA(float Value);
    void SetB(float Value);
    void SetGap1(float Value);
    void SetGap2(float Value);
};

class TSegmentRahmen
{
public:
    TSegmentRahmen();
    explicit TSegmentRahmen(const TSegmentRahmen& Source);
    ~TSegmentRahmen();
    TSegmentRahmen& operator=(const TSegmentRahmen&) = delete;

    void Assign(const TSegmentRahmen& Source);
    // Lays the frame out centred in OutRect and draws it; Faktor turns drawing units into the
    // device pixels of the hit rectangles.
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, float Faktor);
    QString GetCornerSection(TSRCornerSource Corner) const;
    QString GetSideSection(TSRSideType SideType, TSRSideSection Section) const;
    // The border cell of the last layout that holds P (device pixels).
    bool GetMouseOver(const TPoint& P, int32_t& Col, int32_t& Row, TRect& SegRect) const;
    void CalcSourceRects();
    // The parts of the columns, or of the rows, from the near edge.
    std::vector<TSRCutPart> CutParts(bool Rows) const;

    TImageInfos* ImageInfos() const { return FImageInfos.get(); }
    // Keeps a clone of Value (none removes the picture); the transparent area becomes the
    // picture's 10 % inset.
    void SetImageInfos(const TImageInfos* Value);
    bool HasTrans() const { return FHasTrans; }
    void SetHasTrans(bool Value);
    const TRect& TransRect() const { return FTransRect; }
    void SetTransRect(const TRect& Value);
    TSRQuellAufteilung HorzAufteilung() const { return FHorz.Kind; }
    void SetHorzAufteilung(TSRQuellAufteilung Value);
    TSRQuellAufteilung VertAufteilung() const { return FVert.Kind; }
    void SetVertAufteilung(TSRQuellAufteilung Value);
    float ColA() const { return FHorz.GetA(); }
    void SetColA(float Value);
    float ColB() const { return FHorz.B; }
    void SetColB(float Value);
    float ColC() const { return FHorz.C; }
    float HGap1() const { return FHorz.G1; }
    void SetHGap1(float Value);
    float HGap2() const { return FHorz.G2; }
    void SetHGap2(float Value);
    float HGap3() const { return FHorz.G3; }
    float RowA() const { return FVert.GetA(); }
    void SetRowA(float Value);
    float RowB() const { return FVert.B; }
    void SetRowB(float Value);
    float RowC() const { return FVert.C; }
    float VGap1() const { return FVert.G1; }
    void SetVGap1(float Value);
    float VGap2() const { return FVert.G2; }
    void SetVGap2(float Value);
    float VGap3() const { return FVert.G3; }
    int32_t SegmentCols() const { return FSegmentCols; }
    void SetSegmentCols(int32_t Value) { FSegmentCols = Value; }
    int32_t SegmentRows() const { return FSegmentRows; }
    void SetSegmentRows(int32_t Value) { FSegmentRows = Value; }
    float CornerSize() const { return FCornerSize; }
    void SetCornerSize(float Value) { FCornerSize = Value; }
    float HMiddelSize() const { return FHMiddelSize; }
    void SetHMiddelSize(float Value) { FHMiddelSize = Value; }
    float VMiddelSize() const { return FVMiddelSize; }
    void SetVMiddelSize(float Value) { FVMiddelSize = Value; }
    TSRSegmentCorner* CornerTL() const { return FCornerTL.get(); }
    TSRSegmentCorner* CornerTR() const { return FCornerTR.get(); }
    TSRSegmentCorner* CornerBL() const { return FCornerBL.get(); }
    TSRSegmentCorner* CornerBR() const { return FCornerBR.get(); }
    TSRSegmentSides LeftSegments() const { return Sides(srstLeft); }
    TSRSegmentSides TopSegments() const { return Sides(srstTop); }
    TSRSegmentSides RightSegments() const { return Sides(srstRight); }
    TSRSegmentSides BottomSegments() const { return Sides(srstBottom); }
    TSRSegmentSides Sides(TSRSideType Side) const;
    bool EditMode() const { return FEditMode; }
    void SetEditMode(bool Value) { FEditMode = Value; }

    int32_t BmpWidth() const;
    int32_t BmpHeight() const;
    // The picture's output bitmap, owned by the picture.
    TGPBitmap* OrgBitmap() const;
    // OrgBitmap, or with a transparent area the cached copy with it cut out; never the caller's.
    TGPBitmap* OutBitmap();

    // Layout of the last Draw.
    const TGPRectF& OutRect() const { return FOutRect; }
    const TGPRectF& FrameRect() const { return FFrameRect; }
    float HorzScale() const { return FHorzScale; }
    float VertScale() const { return FVertScale; }
    float CornerWidth() const { return FCornerWidth; }
    float CornerHeight() const { return FCornerHeight; }
    const std::array<float, 5>& ColWidths() const { return FColWidths; }
    const std::array<float, 5>& RowHeights() const { return FRowHeights; }
    // [column][row], drawing units.
    const TSourceRects& AllSegments() const { return FAllSegments; }
    // Index column × 5 + row, device pixels.
    const std::array<TRect, 25>& SegmentRects() const { return FSegmentRects; }
    // The sections of the last cut, [column][row].
    const TSourceRects& SourceRects() const { return FSourceRects; }

private:
    void CreateSegments();
    void DropTransBitmap();
    // The widths or heights of one axis of the frame; the middle side segment of 3 gets its repeats.
    float LayoutAxis(std::array<float, 5>& Sizes, int32_t Segments, float Corner, float Middle, float Extent,
                     TSRSegmentSide* MiddleSegment);

    std::unique_ptr<TImageInfos> FImageInfos;
    bool FHasTrans = true;
    TRect FTransRect{0, 0, 0, 0};
    TSRCut FHorz;
    TSRCut FVert;
    int32_t FSegmentCols = 3;
    int32_t FSegmentRows = 3;
    float FCornerSize = 0.15f;
    float FHMiddelSize = 0.2f;
    float FVMiddelSize = 0.2f;
    std::unique_ptr<TSRSegmentCorner> FCornerTL;
    std::unique_ptr<TSRSegmentCorner> FCornerTR;
    std::unique_ptr<TSRSegmentCorner> FCornerBL;
    std::unique_ptr<TSRSegmentCorner> FCornerBR;
    // Left, top, right, bottom.
    std::array<std::array<std::unique_ptr<TSRSegmentSide>, 3>, 4> FSides;
    std::unique_ptr<TGPBitmap> FTransBitmap;
    bool FEditMode = false;

    TSourceRects FSourceRects{};
    TGPRectF FOutRect{0, 0, 0, 0};
    TGPRectF FFrameRect{0, 0, 0, 0};
    float FHorzScale = 1;
    float FVertScale = 1;
    float FCornerWidth = 0;
    float FCornerHeight = 0;
    float FHMiddelWidth = 0;
    float FVMiddelHeight = 0;
    std::array<float, 5> FColWidths{};
    std::array<float, 5> FRowHeights{};
    TSourceRects FAllSegments{};
    std::array<TRect, 25> FSegmentRects{};
};

// The grey placeholder pen (0xFF808080, 30 units wide); made at start, freed at exit. Counted.
void InitializeSegmentRahmen();
void FinalizeSegmentRahmen();
TGPPen* SegmentRahmenPen();

// The sample of one cut kind in an owner-drawn list item: a strip of labelled cells from the
// item's left edge, letters for columns, digits for rows (Rows).
void DrawSplitSample(TMyGraphics* Graphics, const TRect& ItemRect, bool Selected, TSRQuellAufteilung Kind,
                     bool Rows);
