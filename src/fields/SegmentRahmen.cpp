/*
 * Draws a frame from pieces of a picture: four corners and up to three segments per side. A TSRCut
 * for each axis divides the picture into shares, CalcSourceRects turns these into a 5 by 5 grid of
 * source rectangles, and each segment picks its clip rectangle from that grid. Draw lays out a
 * second 5 by 5 grid on the target, stores its scales and cell rectangles, and has the segments
 * paint their tiles into it. Segments point back to their frame for the bitmap and the layout
 * values, so drawing depends on what the frame has stored before. The grey placeholder pen is
 * shared and counted by its users.
 */
#include "fields/SegmentRahmen.h"

#include "graphics/GPBmpStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// v as an integer, clamped to the integer range; 0 when v is not a number (a damaged or absurd
// setting must not make the conversion undefined).
int32_t SRInt(double v)
{
    if (!(v == v))
        return 0;
    // Both limits can be held exactly by a double, so the conversion after the clamp stays within
    // the integer range.
    return int32_t(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Rounded half to even, as the program rounds everywhere.
int32_t SRRound(double v)
{
    // nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2
    // and 3.5 gives 4.
    return SRInt(std::nearbyint(v));
}

// Number of InitializeSegmentRahmen calls still open; the pen exists while it is above zero.
int32_t SRPenUsers = 0;
TGPPen* SRGreyPen = nullptr;

// Lists the parts of an axis from its near to its far edge. Cells 0 and 4 are the outer ones and 1
// to 3 lie between them, while -1 marks a gap that takes up space but belongs to no cell. A kind
// with fewer parts skips inner cell numbers, so the far edge is cell 4 in each of them.
std::vector<TSRCutPart> SRParts(const TSRCut& Cut)
{
    // GetA is asked instead of the field, because SetKind leaves A untouched when it changes to
    // srqaAB.
    const float A = Cut.GetA();
    switch (Cut.Kind) {
    case srqaAB:
        return {{A, 0}, {A, 4}};
    case srqaABC:
        return {{A, 0}, {Cut.C, 2}, {A, 4}};
    case srqaABCD:
        return {{A, 0}, {Cut.B, 1}, {Cut.B, 3}, {A, 4}};
    case srqaABCDE:
        return {{A, 0}, {Cut.B, 1}, {Cut.C, 2}, {Cut.B, 3}, {A, 4}};
    case srqaA_BC_D:
        return {{A, 0}, {Cut.G1, -1}, {Cut.B, 1}, {Cut.B, 3}, {Cut.G1, -1}, {A, 4}};
    case srqaA_B_C_D:
        return {{A, 0}, {Cut.G1, -1}, {Cut.B, 1}, {Cut.G3, -1}, {Cut.B, 3}, {Cut.G1, -1}, {A, 4}};
    case srqaA_B_C_D_E:
        return {{A, 0},  {Cut.G1, -1}, {Cut.B, 1},  {Cut.G2, -1}, {Cut.C, 2},
                {Cut.G2, -1}, {Cut.B, 3}, {Cut.G1, -1}, {A, 4}};
    }
    return {};
}

// Largest share the outer part may have, chosen by kind to leave room for the middle. For srqaABC
// a limit of 0.4 still leaves C = 1 - 2 * 0.4 = 0.2.
float SRMaxA(TSRQuellAufteilung Kind)
{
    switch (Kind) {
    case srqaABC:
        return 0.4f;
    case srqaABCD:
        return 0.3f;
    case srqaABCDE:
    case srqaA_BC_D:
    case srqaA_B_C_D:
        return 0.2f;
    case srqaA_B_C_D_E:
        return 0.15f;
    case srqaAB:
        break;
    }
    return 0.5f;
}

bool SRIsEmpty(const TGPRectF& R)
{
    return R.Width <= 0 || R.Height <= 0;
}

// Index 1, 2 or 3 of a side section (0 for none), and whether it is a Near one.
int32_t SRSectionIndex(TSRSideSection S)
{
    switch (S) {
    case srssNear2:
    case srssFar2:
        return 1;
    case srssNear3:
    case srssFar3:
        return 2;
    case srssNear4:
    case srssFar4:
        return 3;
    case srssNone:
        break;
    }
    return 0;
}

bool SRIsNear(TSRSideSection S)
{
    return S == srssNear2 || S == srssNear3 || S == srssNear4;
}

// The row is the number of quarter turns, the column is 1 for a horizontal flip plus 2 for a
// vertical one. A vertical flip is expressed as a half turn with FlipX, and both flips together as
// a half turn alone. Rotation 90 with a vertical flip reads row 1, column 2: Rotate270FlipX.
TRotateFlipType SRRotateFlip(float Rotation, bool H, bool V)
{
    static const TRotateFlipType Table[4][4] = {
        {RotateNoneFlipNone, RotateNoneFlipX, Rotate180FlipX, Rotate180FlipNone},
        {Rotate90FlipNone, Rotate90FlipX, Rotate270FlipX, Rotate270FlipNone},
        {Rotate180FlipNone, Rotate180FlipX, RotateNoneFlipX, RotateNoneFlipNone},
        {Rotate270FlipNone, Rotate270FlipX, Rotate90FlipX, Rotate90FlipNone},
    };
    // The comparison is exact, so any angle other than 0, 90 or 180 counts as 270.
    const int32_t r = Rotation == 0 ? 0 : Rotation == 90 ? 1 : Rotation == 180 ? 2 : 3;
    const int32_t m = (H ? 1 : 0) + (V ? 2 : 0);
    return Table[r][m];
}

} // namespace

// ---------------------------------------------------------------- the cut of one axis

void TSRCut::SetKind(TSRQuellAufteilung Value)
{
    // Setting the same kind again must change nothing: the five-part kinds scale B below, and a
    // repeat would shrink it each time.
    if (Value == Kind)
        return;
    // A is first held to the limits of the new kind, so no part turns negative.
    if (Value != srqaAB)
        A = std::clamp(A, 0.01f, SRMaxA(Value));
    switch (Value) {
    case srqaABC:
        C = 1 - 2 * A;
        break;
    case srqaABCD:
        B = (1 - 2 * A) / 2;
        break;
    case srqaABCDE:
        // A B too small to split is first refilled to half of what the outer parts leave, then C
        // gets its share. With A = 0.1 and B = 0.1, B becomes 0.4, then 0.24, and C is 1 - 2 *
        // 0.34 = 0.32.
        if (B < 0.2f)
            B = (1 - 2 * A) / 2;
        B = B * 0.6f;
        C = 1 - 2 * (A + B);
        break;
    case srqaA_BC_D:
        // G1 keeps its value and B fills the rest of its half. With A = 0.1 and G1 = 0.05, B is (1
        // - 0.3) / 2 = 0.35.
        B = (1 - 2 * (A + G1)) / 2;
        break;
    case srqaA_B_C_D:
        G3 = 0.05f;
        B = (1 - 2 * (A + G1) - G3) / 2;
        break;
    case srqaA_B_C_D_E:
        // The second gap starts at 0.05 and B keeps 40 percent. With A = 0.1, G1 = 0.05 and B
        // refilled to 0.4, B ends at 0.16 and C at 1 - 2 * 0.36 = 0.28.
        G2 = 0.05f;
        if (B < 0.2f)
            B = (1 - 2 * A) / 2;
        B = B * 0.4f;
        C = 1 - 2 * (A + G1 + B + G2);
        break;
    case srqaAB:
        break;
    }
    Kind = Value;
}

void TSRCut::SetA(float Value)
{
    // With two parts there is nothing to move, so the call is ignored.
    if (Kind == srqaAB)
        return;
    const float v = std::clamp(Value, 0.01f, SRMaxA(Kind));
    const float old = A;
    A = v;
    switch (Kind) {
    case srqaABC:
        C = 1 - 2 * A;
        break;
    case srqaABCD:
        B = (1 - 2 * A) / 2;
        break;
    case srqaABCDE:
        // Moves the edge between A and B while B's far edge stays put, since A + B does not
        // change. Raising A from 0.1 to 0.15 takes B from 0.24 to 0.19 and leaves C at 0.32.
        B = B + old - A;
        C = 1 - 2 * (A + B);
        break;
    case srqaA_BC_D:
    case srqaA_B_C_D:
    case srqaA_B_C_D_E:
        // The gap takes up the change first, so B and everything beyond it stay where they are.
        G1 = G1 + old - A;
        // Once the gap is down to its minimum, B has to give way. In srqaA_BC_D with G1 = 0.05,
        // raising A from 0.1 to 0.16 would make G1 -0.01; it is held at 0.01 and B becomes (1 - 2
        // * 0.17) / 2 = 0.33. The five-part kind keeps C and G2 while solving for B.
        if (G1 < 0.01f) {
            G1 = 0.01f;
            if (Kind == srqaA_BC_D)
                B = (1 - 2 * (A + G1)) / 2;
            else if (Kind == srqaA_B_C_D)
                B = (1 - 2 * (A + G1) - G3) / 2;
            else
                B = (1 - 2 * (A + G1 + G2) - C) / 2;
        }
        break;
    case srqaAB:
        break;
    }
}

// For the three kinds with their own case, Value is the position of B's far edge measured from the
// near edge of the picture, not B's size. The remaining kinds store the clamped value as B
// directly.
void TSRCut::SetB(float Value)
{
    const float v = std::clamp(Value, 0.01f, 0.49f);
    const float old = B;
    switch (Kind) {
    case srqaABCDE:
        // With A = 0.1 and a position of 0.3, B is 0.2 and C takes the remaining 1 - 2 * 0.3 =
        // 0.4.
        B = std::max(v - A, 0.01f);
        C = 1 - 2 * (A + B);
        break;
    case srqaA_B_C_D:
        B = std::max(v - A - G1, 0.01f);
        G3 = 1 - 2 * (A + G1 + B);
        // The position is capped at 0.49, which leaves G3 about 0.02, so this applies when B was
        // raised to its minimum above.
        if (G3 < 0.01f) {
            G3 = 0.01f;
            B = (1 - 2 * (A + G1) - G3) / 2;
        }
        break;
    case srqaA_B_C_D_E:
        B = std::max(v - A - G1, 0.01f);
        // G2 gives or takes what B changes by, and C stays as it is. With B = 0.16 and G2 = 0.05,
        // a new B of 0.18 leaves G2 at 0.03.
        G2 = G2 + old - B;
        if (G2 < 0.01f) {
            G2 = 0.01f;
            B = (1 - 2 * (A + G1 + G2) - C) / 2;
        }
        break;
    default:
        B = v;
        break;
    }
}

// Value is the position of the first gap's far edge. Moving it shifts space between G1 and B.
void TSRCut::SetGap1(float Value)
{
    const float pos = std::min(Value, 0.49f);
    const float old = G1;
    // B keeps at least 0.01: the gap ends before the far edge of B.
    G1 = std::clamp(pos - A, 0.01f, std::max(0.01f, old + B - 0.01f));
    // The sum of G1 and B is kept, so B's far edge does not move. With A = 0.1, G1 = 0.05 and B =
    // 0.35, a position of 0.2 gives G1 = 0.1 and B = 0.3.
    B = old + B - G1;
}

// Value is the position of the second gap's far edge, and C receives what is left in the middle.
// With A = 0.1, G1 = 0.05 and B = 0.16, a position of 0.4 gives G2 = 0.09 and C = 0.2.
void TSRCut::SetGap2(float Value)
{
    const float pos = std::min(Value, 0.49f);
    G2 = std::max(pos - A - G1 - B, 0.01f);
    C = 1 - 2 * (A + G1 + B + G2);
    if (C < 0.01f) {
        C = 0.01f;
        G2 = (1 - 2 * (A + G1 + B) - C) / 2;
    }
}

// ---------------------------------------------------------------- one segment

TSRSegmentInfo::TSRSegmentInfo(TSegmentRahmen* Parent) : FParent(Parent) {}

TSRSegmentInfo::~TSRSegmentInfo() = default;

// FParent is left alone, so a segment stays with the frame it was created for whatever it is
// assigned from. The metafile is cloned because each segment owns its own.
void TSRSegmentInfo::Assign(const TSRSegmentInfo& Source)
{
    FImageSource = Source.FImageSource;
    FMetafile.reset(Source.FMetafile ? Source.FMetafile->Clone() : nullptr);
    FClipRect = Source.FClipRect;
    FFlipHorz = Source.FFlipHorz;
    FFlipVert = Source.FFlipVert;
    FRotation = Source.FRotation;
    FRotateFlip = Source.FRotateFlip;
}

std::unique_ptr<TGPBitmap> TSRSegmentInfo::GetTile() const
{
    TGPBitmap* bmp = FParent ? FParent->OrgBitmap() : nullptr;
    if (!bmp || SRIsEmpty(FClipRect))
        return nullptr;
    // Both edges are rounded, not the start and the width, so that adjoining tiles meet at the
    // same pixel. A part at 10.4 with width 10.4 covers pixels 10 to 21, and the next one,
    // starting at 20.8, begins at 21.
    const int32_t l = SRRound(FClipRect.X);
    const int32_t t = SRRound(FClipRect.Y);
    const int32_t r = SRRound(double(FClipRect.X) + FClipRect.Width);
    const int32_t b = SRRound(double(FClipRect.Y) + FClipRect.Height);
    // A rectangle that leaves the bitmap, or that rounding reduces to nothing, yields no tile, and
    // the segment then draws nothing.
    if (l < 0 || t < 0 || r > int32_t(bmp->GetWidth()) || b > int32_t(bmp->GetHeight()) || r <= l || b <= t)
        return nullptr;
    std::unique_ptr<TGPBitmap> tile(bmp->Clone(l, t, r - l, b - t, PixelFormat32bppARGB));
    // GDI+ can hand back an object that holds an error, so a non-null result is not enough.
    if (tile && tile->GetLastStatus() != Ok)
        return nullptr;
    return tile;
}

std::unique_ptr<TGPBitmap> TSRSegmentInfo::GetSegmentImage() const
{
    std::unique_ptr<TGPBitmap> tile = GetTile();
    // The tile is a copy of its own, so turning it leaves the frame's bitmap as it was.
    if (tile && FRotateFlip != RotateNoneFlipNone)
        tile->RotateFlip(FRotateFlip);
    return tile;
}

// For values that decide which part of the picture is used. The parent recalculates all its source
// rectangles, which hands this segment a new clip rectangle; without a parent just the field
// changes.
template <class T> void TSRSegmentInfo::SetSourceValue(T& Field, T Value)
{
    if (Value == Field)
        return;
    Field = Value;
    if (FParent)
        FParent->CalcSourceRects();
}

void TSRSegmentInfo::SetImageSource(TImageSource Value)
{
    SetSourceValue(FImageSource, Value);
}

// For flips and turns, which change how a tile is shown but not where it is cut, so just
// FRotateFlip has to follow.
template <class T> void TSRSegmentInfo::SetTurnValue(T& Field, T Value)
{
    if (Value == Field)
        return;
    Field = Value;
    UpdateRotateFlip();
}

void TSRSegmentInfo::SetFlipHorz(bool Value)
{
    SetTurnValue(FFlipHorz, Value);
}

void TSRSegmentInfo::SetFlipVert(bool Value)
{
    SetTurnValue(FFlipVert, Value);
}

void TSRSegmentInfo::SetRotation(float Value)
{
    SetTurnValue(FRotation, Value);
}

void TSRSegmentInfo::UpdateRotateFlip()
{
    FRotateFlip = SRRotateFlip(FRotation, FFlipHorz, FFlipVert);
}

const TGPPen* TSRSegmentInfo::PlaceholderPen()
{
    return SRGreyPen;
}

// Returns true when the segment is finished without a tile, and the caller must then stop. A
// metafile segment shows its placeholder in either mode, while a bitmap segment without a picture
// shows it in edit mode and otherwise stays blank.
bool TSRSegmentInfo::DrawnWithoutImage(TMyGraphics* Graphics, const TGPRectF& OutRect, bool EditMode) const
{
    if (FImageSource == srisMetafile) {
        DrawPlaceholder(Graphics, OutRect);
        return true;
    }
    if (!FParent || !FParent->OrgBitmap()) {
        if (EditMode)
            DrawPlaceholder(Graphics, OutRect);
        return true;
    }
    return false;
}

void TSRSegmentInfo::DrawStretched(TMyGraphics* Graphics, const TGPRectF& OutRect) const
{
    // The qualified name selects the base class's DrawImage even if TMyGraphics declares one of
    // its own.
    if (std::unique_ptr<TGPBitmap> img = GetSegmentImage())
        Graphics->TGPGraphics::DrawImage(img.get(), OutRect);
}

// ---------------------------------------------------------------- corners

TSRSegmentCorner::TSRSegmentCorner(TSegmentRahmen* Parent, TSRCornerType CornerType,
                                   TSRCornerSource CornerSection)
    : TSRSegmentInfo(Parent), FCornerType(CornerType), FCornerSection(CornerSection)
{
}

// The copy refers to the same frame as its source; everything the initialisers leave out comes
// from Assign.
TSRSegmentCorner::TSRSegmentCorner(const TSRSegmentCorner& Source)
    : TSRSegmentInfo(Source.FParent), FCornerType(Source.FCornerType), FCornerSection(Source.FCornerSection)
{
    Assign(Source);
}

void TSRSegmentCorner::Assign(const TSRSegmentInfo& Source)
{
    TSRSegmentInfo::Assign(Source);
    // Any kind of segment may be the source, but just another corner has a section to hand over.
    // FCornerType is not copied, so the placeholder keeps pointing the right way for its place in
    // the frame.
    if (const auto* c = dynamic_cast<const TSRSegmentCorner*>(&Source))
        FCornerSection = c->FCornerSection;
}

void TSRSegmentCorner::SetCornerSection(TSRCornerSource Value)
{
    SetSourceValue(FCornerSection, Value);
}

// The grid is indexed by column, then row, so the top right section is [4][0] and the bottom left
// one [0][4].
void TSRSegmentCorner::SetClipRect(const TSourceRects& Rects)
{
    switch (FCornerSection) {
    case srcsSectionTL:
        FClipRect = Rects[0][0];
        break;
    case srcsSectionTR:
        FClipRect = Rects[4][0];
        break;
    case srcsSectionBL:
        FClipRect = Rects[0][4];
        break;
    case srcsSectionBR:
        FClipRect = Rects[4][4];
        break;
    case srcsNone:
        FClipRect = TGPRectF{0, 0, 0, 0};
        break;
    }
}

void TSRSegmentCorner::DrawPlaceholder(TMyGraphics* Graphics, const TGPRectF& R) const
{
    const TGPPen* pen = PlaceholderPen();
    // The pen exists between InitializeSegmentRahmen and the matching FinalizeSegmentRahmen;
    // outside that span no placeholder is drawn.
    if (!pen)
        return;
    const float cx = R.X + R.Width / 2, cy = R.Y + R.Height / 2;
    const float right = R.X + R.Width, bottom = R.Y + R.Height;
    TGPPointF pts[3];
    // Three points form an angle in the middle of the cell, with its legs reaching the two
    // adjoining sides. For the top left corner in a 40 by 40 cell at the origin they are (20,40),
    // (20,20) and (40,20).
    switch (FCornerType) {
    case srctTL:
        pts[0] = {cx, bottom}, pts[1] = {cx, cy}, pts[2] = {right, cy};
        break;
    case srctTR:
        pts[0] = {R.X, cy}, pts[1] = {cx, cy}, pts[2] = {cx, bottom};
        break;
    case srctBL:
        pts[0] = {cx, R.Y}, pts[1] = {cx, cy}, pts[2] = {right, cy};
        break;
    case srctBR:
        pts[0] = {R.X, cy}, pts[1] = {cx, cy}, pts[2] = {cx, R.Y};
        break;
    }
    Graphics->DrawLines(pen, pts, 3);
}

void TSRSegmentCorner::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, bool EditMode) const
{
    if (DrawnWithoutImage(Graphics, OutRect, EditMode))
        return;
    if (FCornerSection == srcsNone)
        return;
    DrawStretched(Graphics, OutRect);
}

// ---------------------------------------------------------------- side segments

TSRSegmentSide::TSRSegmentSide(TSegmentRahmen* Parent, TSRSideType SideType, int32_t Idx)
    : TSRSegmentInfo(Parent), FSideType(SideType)
{
    static const TSRSideSection NearSections[3] = {srssNear2, srssNear3, srssNear4};
    static const TSRSideSection FarSections[3] = {srssFar2, srssFar3, srssFar4};
    const int32_t i = std::clamp(Idx, 0, 2);
    // Left and top start with the near edge of the picture, right and bottom with the far edge, so
    // by default each side shows the matching side of the picture.
    FSection = SideType == srstLeft || SideType == srstTop ? NearSections[i] : FarSections[i];
}

TSRSegmentSide::TSRSegmentSide(const TSRSegmentSide& Source)
    : TSRSegmentInfo(Source.FParent), FSideType(Source.FSideType)
{
    Assign(Source);
}

void TSRSegmentSide::Assign(const TSRSegmentInfo& Source)
{
    TSRSegmentInfo::Assign(Source);
    // FSideType is taken over here, unlike a corner's type. FRepeats is not copied, because it is
    // a layout result that LayoutAxis sets.
    if (const auto* s = dynamic_cast<const TSRSegmentSide*>(&Source)) {
        FSideType = s->FSideType;
        FSection = s->FSection;
        FStretch = s->FStretch;
    }
}

void TSRSegmentSide::SetSection(TSRSideSection Value)
{
    SetSourceValue(FSection, Value);
}

void TSRSegmentSide::SetClipRect(const TSourceRects& Rects)
{
    const int32_t n = SRSectionIndex(FSection);
    if (n == 0) {
        FClipRect = TGPRectF{0, 0, 0, 0};
        return;
    }
    // n counts along the side, and edge picks the near or far border across it. Section srssFar3
    // gives n = 2 and edge = 4, so a horizontal side reads [2][4] and an upright one [4][2].
    const int32_t edge = SRIsNear(FSection) ? 0 : 4;
    FClipRect = Horizontal() ? Rects[size_t(n)][size_t(edge)] : Rects[size_t(edge)][size_t(n)];
}

// Tiling needs stretching switched off and something to repeat: the frame's bitmap or the
// segment's own metafile, depending on the image source.
bool TSRSegmentSide::GetRepeat() const
{
    if (FStretch || !FParent)
        return false;
    return FImageSource == srisBitmap ? FParent->OrgBitmap() != nullptr : FMetafile != nullptr;
}

// Length of one tile on the target, along the side. It uses the OutRect and scales stored by the
// frame, so the frame's Draw has to set these before the layout asks for it. A share of 0.5 on a
// width of 200 with a scale of 0.8 gives 80. Zero means that no tile size is known.
int32_t TSRSegmentSide::GetSize() const
{
    if (FImageSource == srisMetafile || !FParent)
        return 0;
    const int32_t n = SRSectionIndex(FSection);
    const TSegmentRahmen& p = *FParent;
    if (Horizontal()) {
        const float f = n == 2 ? p.ColC() : p.ColB();
        return SRRound(double(f) * p.OutRect().Width * p.HorzScale());
    }
    const float f = n == 2 ? p.RowC() : p.RowB();
    return SRRound(double(f) * p.OutRect().Height * p.VertScale());
}

void TSRSegmentSide::DrawPlaceholder(TMyGraphics* Graphics, const TGPRectF& R) const
{
    const TGPPen* pen = PlaceholderPen();
    if (!pen)
        return;
    if (Horizontal())
        Graphics->DrawLine(pen, R.X, R.Y + R.Height / 2, R.X + R.Width, R.Y + R.Height / 2);
    else
        Graphics->DrawLine(pen, R.X + R.Width / 2, R.Y, R.X + R.Width / 2, R.Y + R.Height);
}

void TSRSegmentSide::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, bool EditMode) const
{
    if (DrawnWithoutImage(Graphics, OutRect, EditMode))
        return;
    std::unique_ptr<TGPBitmap> img = GetSegmentImage();
    if (!img)
        return;
    if (FStretch) {
        Graphics->TGPGraphics::DrawImage(img.get(), OutRect);
        return;
    }
    // GetSize is the same value LayoutAxis works with, so the tiles here match the length the
    // layout counted in.
    const float size = float(GetSize());
    TGPRectF tile = OutRect;
    if (Horizontal())
        tile.Width = size;
    else
        tile.Height = size;
    for (int32_t i = 0; i < FRepeats; ++i) {
        Graphics->TGPGraphics::DrawImage(img.get(), tile);
        if (Horizontal())
            tile.X += size;
        else
            tile.Y += size;
    }
}

// ---------------------------------------------------------------- the frame

TSegmentRahmen::TSegmentRahmen()
{
    CreateSegments();
}

TSegmentRahmen::TSegmentRahmen(const TSegmentRahmen& Source)
{
    // Assign writes into existing segments, so they have to be created first.
    CreateSegments();
    Assign(Source);
}

TSegmentRahmen::~TSegmentRahmen() = default;

void TSegmentRahmen::CreateSegments()
{
    // Each segment keeps a plain pointer to this frame, which owns it and therefore outlives it.
    FCornerTL = std::make_unique<TSRSegmentCorner>(this, srctTL, srcsSectionTL);
    FCornerTR = std::make_unique<TSRSegmentCorner>(this, srctTR, srcsSectionTR);
    FCornerBL = std::make_unique<TSRSegmentCorner>(this, srctBL, srcsSectionBL);
    FCornerBR = std::make_unique<TSRSegmentCorner>(this, srctBR, srcsSectionBR);
    // The side type's value doubles as the index into FSides, which Draw and Sides rely on.
    for (int32_t s = 0; s < 4; ++s)
        for (int32_t i = 0; i < 3; ++i)
            FSides[size_t(s)][size_t(i)] = std::make_unique<TSRSegmentSide>(this, TSRSideType(s), i);
}

// The returned pointers stay owned by the frame and must not be deleted.
TSRSegmentSides TSegmentRahmen::Sides(TSRSideType Side) const
{
    const auto& s = FSides[size_t(Side)];
    return {s[0].get(), s[1].get(), s[2].get()};
}

void TSegmentRahmen::Assign(const TSegmentRahmen& Source)
{
    if (&Source == this)
        return;
    FImageInfos = Source.FImageInfos ? Source.FImageInfos->Clone() : nullptr;
    // The cached copy was made from the former picture; OutBitmap makes a new one when it is asked
    // for.
    DropTransBitmap();
    FHasTrans = Source.FHasTrans;
    FTransRect = Source.FTransRect;
    FHorz = Source.FHorz;
    FHorz.A = Source.ColA();
    FVert = Source.FVert;
    FVert.A = Source.RowA();
    FSegmentCols = Source.FSegmentCols;
    FSegmentRows = Source.FSegmentRows;
    FCornerSize = Source.FCornerSize;
    FHMiddelSize = Source.FHMiddelSize;
    FVMiddelSize = Source.FVMiddelSize;
    FCornerTL->Assign(*Source.FCornerTL);
    FCornerTR->Assign(*Source.FCornerTR);
    FCornerBL->Assign(*Source.FCornerBL);
    FCornerBR->Assign(*Source.FCornerBR);
    for (size_t s = 0; s < 4; ++s)
        for (size_t i = 0; i < 3; ++i)
            FSides[s][i]->Assign(*Source.FSides[s][i]);
    // The source grid is copied along with the clip rectangles the segments have just received, so
    // both agree without a recalculation. Target layout values are not copied, since Draw works
    // them out.
    FSourceRects = Source.FSourceRects;
}

void TSegmentRahmen::DropTransBitmap()
{
    FTransBitmap.reset();
}

void TSegmentRahmen::SetImageInfos(const TImageInfos* Value)
{
    // Passing the frame's own object back in must do nothing, otherwise the centre rectangle would
    // be reset to its default.
    if (Value == FImageInfos.get())
        return;
    FImageInfos = Value ? Value->Clone() : nullptr;
    DropTransBitmap();
    if (FImageInfos) {
        const TGPRect r = FImageInfos->GetOutRect();
        // The default centre leaves a tenth free on each side. For a picture of 200 by 100 at the
        // origin it is 20, 10, 180, 90.
        const int32_t dx = SRRound(r.Width * 0.1);
        const int32_t dy = SRRound(r.Height * 0.1);
        FTransRect = TRect{SRInt(double(r.X) + dx), SRInt(double(r.Y) + dy), SRInt(double(r.X) + r.Width - dx),
                           SRInt(double(r.Y) + r.Height - dy)};
    } else
        FTransRect = TRect{0, 0, 0, 0};
    CalcSourceRects();
}

void TSegmentRahmen::SetHasTrans(bool Value)
{
    // The cached copy can stay, because OutBitmap checks this flag before it looks at the cache.
    FHasTrans = Value;
}

void TSegmentRahmen::SetTransRect(const TRect& Value)
{
    FTransRect = Value;
    DropTransBitmap();
}

// Each sets one value of an axis's division, then divides the picture anew.
#define QOR_AXIS_SETTER(Name, Type, Axis, Setter)                                                                \
    void TSegmentRahmen::Set##Name(Type Value)                                                                   \
    {                                                                                                            \
        Axis.Setter(Value);                                                                                      \
        CalcSourceRects();                                                                                       \
    }
QOR_AXIS_SETTER(HorzAufteilung, TSRQuellAufteilung, FHorz, SetKind)
QOR_AXIS_SETTER(VertAufteilung, TSRQuellAufteilung, FVert, SetKind)
QOR_AXIS_SETTER(ColA, float, FHorz, SetA)
QOR_AXIS_SETTER(ColB, float, FHorz, SetB)
QOR_AXIS_SETTER(HGap1, float, FHorz, SetGap1)
QOR_AXIS_SETTER(HGap2, float, FHorz, SetGap2)
QOR_AXIS_SETTER(RowA, float, FVert, SetA)
QOR_AXIS_SETTER(RowB, float, FVert, SetB)
QOR_AXIS_SETTER(VGap1, float, FVert, SetGap1)
QOR_AXIS_SETTER(VGap2, float, FVert, SetGap2)
#undef QOR_AXIS_SETTER

TGPBitmap* TSegmentRahmen::OrgBitmap() const
{
    return FImageInfos ? FImageInfos->GetOutBitmap() : nullptr;
}

int32_t TSegmentRahmen::BmpWidth() const
{
    TGPBitmap* b = OrgBitmap();
    return b ? int32_t(b->GetWidth()) : 0;
}

int32_t TSegmentRahmen::BmpHeight() const
{
    TGPBitmap* b = OrgBitmap();
    return b ? int32_t(b->GetHeight()) : 0;
}

// Returns the picture with its centre cleared, or the original if FHasTrans is set. The caller
// does not own the result, and a cleared copy lasts until the picture or the centre rectangle
// changes. Segments cut their tiles from OrgBitmap, not from this copy.
TGPBitmap* TSegmentRahmen::OutBitmap()
{
    TGPBitmap* org = OrgBitmap();
    if (!org || FHasTrans)
        return org;
    if (!FTransBitmap) {
        // The copy is made in a format with an alpha channel, which clearing the centre needs, and
        // the original stays untouched.
        FTransBitmap.reset(org->Clone(0, 0, int32_t(org->GetWidth()), int32_t(org->GetHeight()),
                                      PixelFormat32bppARGB));
        ClearAlphaRect(FTransBitmap.get(), FTransRect);
    }
    return FTransBitmap.get();
}

void TSegmentRahmen::CalcSourceRects()
{
    const int32_t W = BmpWidth(), H = BmpHeight();
    // Without a picture there is nothing to divide, and the grid and clip rectangles keep their
    // former values.
    if (W <= 0 || H <= 0)
        return;
    std::array<TGPRectF, 5> cols{}, rows{};
    std::array<bool, 5> hasCol{}, hasRow{};
    double x = 0;
    // A gap moves x on without filling a column. With W = 200, A = 0.1 and G1 = 0.05, column 0
    // covers 0 to 20 and column 1 starts at 30.
    for (const TSRCutPart& p : SRParts(FHorz)) {
        const double w = double(p.Size) * W;
        if (p.Cell >= 0) {
            cols[size_t(p.Cell)] = TGPRectF{float(x), 0, float(w), 0};
            hasCol[size_t(p.Cell)] = true;
        }
        x += w;
    }
    double y = 0;
    for (const TSRCutPart& p : SRParts(FVert)) {
        const double h = double(p.Size) * H;
        if (p.Cell >= 0) {
            rows[size_t(p.Cell)] = TGPRectF{0, float(y), 0, float(h)};
            hasRow[size_t(p.Cell)] = true;
        }
        y += h;
    }
    // A cell needs both its column and its row. With srqaABC across, columns 1 and 3 do not occur,
    // so their cells are empty and segments set to them draw nothing.
    for (size_t c = 0; c < 5; ++c)
        for (size_t r = 0; r < 5; ++r)
            FSourceRects[c][r] = hasCol[c] && hasRow[r]
                                     ? TGPRectF{cols[c].X, rows[r].Y, cols[c].Width, rows[r].Height}
                                     : TGPRectF{0, 0, 0, 0};
    // Segments hold copies of their rectangles, so each change to the grid has to be passed on to
    // all of them.
    FCornerTL->SetClipRect(FSourceRects);
    FCornerTR->SetClipRect(FSourceRects);
    FCornerBL->SetClipRect(FSourceRects);
    FCornerBR->SetClipRect(FSourceRects);
    for (auto& side : FSides)
        for (auto& seg : side)
            seg->SetClipRect(FSourceRects);
}

std::vector<TSRCutPart> TSegmentRahmen::CutParts(bool Rows) const
{
    return SRParts(Rows ? FVert : FHorz);
}

// Spreads one axis of the target over five cells and returns the length used. Cells 0 and 4 are
// the corners, and a cell the segment count does not need stays at 0.
float TSegmentRahmen::LayoutAxis(std::array<float, 5>& Sizes, int32_t Segments, float Corner, float Middle,
                                 float Extent, TSRSegmentSide* MiddleSegment)
{
    Sizes = {Corner, 0, 0, 0, Corner};
    // Four segments have no middle, so cells 1 and 3 share what the corners leave: an extent of
    // 300 with corners of 40 gives 110 each.
    if (Segments == 4) {
        Sizes[1] = Sizes[3] = (Extent - 2 * Corner) / 2;
    } else if (Segments == 5) {
        // With a middle of 60 in the same extent, cells 1 and 3 get (300 - 80 - 60) / 2 = 80 each.
        Sizes[1] = Sizes[3] = (Extent - 2 * Corner - Middle) / 2;
        Sizes[2] = Middle;
    } else {
        Sizes[2] = Extent - 2 * Corner;
        if (MiddleSegment && MiddleSegment->GetRepeat()) {
            const int32_t s = MiddleSegment->GetSize();
            if (s > 0) {
                // A tiled middle is cut down to whole tiles. With 220 to fill and tiles of 50, n
                // is 4 and the cell becomes 200, so the sum falls from 300 to 280.
                const int32_t n = SRInt(std::trunc(Sizes[2])) / s;
                MiddleSegment->SetRepeats(std::max(n, 1));
                Sizes[2] = float(n * s);
            }
        }
    }
    float sum = 0;
    for (float v : Sizes)
        sum += v;
    return sum;
}

void TSegmentRahmen::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, float Faktor)
{
    // Stored before anything else, because GetSize reads it during the layout below.
    FOutRect = OutRect;
    // Corner and middle sizes are shares of the shorter side, so they keep their proportions when
    // the other side grows.
    const float m = std::min(OutRect.Width, OutRect.Height);
    if (m <= 0)
        return;
    const float c = FCornerSize * m;
    FCornerWidth = FCornerHeight = c;
    if (OrgBitmap()) {
        const float sw = ColA() * float(BmpWidth());
        const float sh = RowA() * float(BmpHeight());
        // Corners keep the proportions of the picture's corner part, with the longer side at c. A
        // part of 60 by 30 has an aspect of 2, so c = 40 gives a corner of 40 by 20 and scales of
        // 1 and 0.5. A height of 0 counts as square to avoid dividing by it.
        const float aspect = sh == 0 ? 1.0f : sw / sh;
        if (aspect > 1) {
            FCornerWidth = c;
            FCornerHeight = c / aspect;
        } else {
            FCornerHeight = c;
            FCornerWidth = c * aspect;
        }
    }
    FHorzScale = c == 0 ? 1 : FCornerWidth / c;
    FVertScale = c == 0 ? 1 : FCornerHeight / c;
    FHMiddelWidth = FHMiddelSize * m;
    FVMiddelHeight = FVMiddelSize * m;

    // This must follow the scales, which GetSize multiplies into the tile length. The top side's
    // middle segment decides the tiling of the columns, the left side's that of the rows.
    const float fw = LayoutAxis(FColWidths, FSegmentCols, FCornerWidth, FHMiddelWidth, OutRect.Width,
                                FSides[srstTop][1].get());
    const float fh = LayoutAxis(FRowHeights, FSegmentRows, FCornerHeight, FVMiddelHeight, OutRect.Height,
                                FSides[srstLeft][1].get());
    // Tiling can make the frame shorter than OutRect, so it is centred: 280 used out of 300 leaves
    // 10 on either side.
    FFrameRect = TGPRectF{OutRect.X + (OutRect.Width - fw) / 2, OutRect.Y + (OutRect.Height - fh) / 2, fw, fh};

    float x = FFrameRect.X;
    for (size_t col = 0; col < 5; ++col) {
        float y = FFrameRect.Y;
        for (size_t row = 0; row < 5; ++row) {
            const TGPRectF cell{x, y, FColWidths[col], FRowHeights[row]};
            FAllSegments[col][row] = cell;
            // Whole-number rectangles for GetMouseOver, scaled by Faktor. The start is cut off and
            // the size rounded up, so from zero upwards neighbours may overlap by a pixel but
            // leave no gap. With a factor of 1, a cell at 10.6 with width 10.2 covers 10 to 21,
            // and the next one starts at 20.
            const double l = std::trunc(double(cell.X) * Faktor);
            const double t = std::trunc(double(cell.Y) * Faktor);
            FSegmentRects[col * 5 + row] = TRect{SRInt(l), SRInt(t), SRInt(l + std::ceil(double(cell.Width) * Faktor)),
                                                 SRInt(t + std::ceil(double(cell.Height) * Faktor))};
            y += FRowHeights[row];
        }
        x += FColWidths[col];
    }

    // The cells of a side's segments by the segment count.
    auto DrawSide = [&](TSRSideType Side, int32_t Count) {
        const auto& segs = FSides[size_t(Side)];
        auto Cell = [&](size_t n) -> const TGPRectF& {
            switch (Side) {
            case srstTop:
                return FAllSegments[n][0];
            case srstBottom:
                return FAllSegments[n][4];
            case srstLeft:
                return FAllSegments[0][n];
            case srstRight:
                break;
            }
            return FAllSegments[4][n];
        };
        // Has to match LayoutAxis: with four segments cell 2 has no size and the middle segment is
        // left out, and with three the middle segment alone is drawn.
        if (Count == 4) {
            segs[0]->Draw(Graphics, Cell(1), FEditMode);
            segs[2]->Draw(Graphics, Cell(3), FEditMode);
        } else if (Count == 5) {
            for (size_t i = 0; i < 3; ++i)
                segs[i]->Draw(Graphics, Cell(i + 1), FEditMode);
        } else
            segs[1]->Draw(Graphics, Cell(2), FEditMode);
    };
    DrawSide(srstTop, FSegmentCols);
    DrawSide(srstRight, FSegmentRows);
    DrawSide(srstBottom, FSegmentCols);
    DrawSide(srstLeft, FSegmentRows);
    // Corners come last, so they cover anything the side segments have painted into their cells.
    FCornerTL->Draw(Graphics, FAllSegments[0][0], FEditMode);
    FCornerTR->Draw(Graphics, FAllSegments[4][0], FEditMode);
    FCornerBL->Draw(Graphics, FAllSegments[0][4], FEditMode);
    FCornerBR->Draw(Graphics, FAllSegments[4][4], FEditMode);
}

QString TSegmentRahmen::GetCornerSection(TSRCornerSource Corner) const
{
    // Names a cell by column letter and row number, as in a table. Five columns and four rows make
    // the bottom right corner E4; any count other than 4 or 5 is treated as three columns.
    const QString far = FSegmentCols == 5 ? QStringLiteral("E") : FSegmentCols == 4 ? QStringLiteral("D")
                                                                                     : QStringLiteral("C");
    switch (Corner) {
    case srcsSectionTL:
        return QStringLiteral("Sektion A1");
    case srcsSectionTR:
        return QStringLiteral("Sektion ") + far + QStringLiteral("1");
    case srcsSectionBL:
        return QStringLiteral("Sektion A%1").arg(FSegmentRows);
    case srcsSectionBR:
        return QStringLiteral("Sektion %1%2").arg(far).arg(FSegmentRows);
    case srcsNone:
        break;
    }
    return QStringLiteral("Keine");
}

QString TSegmentRahmen::GetSideSection(TSRSideType SideType, TSRSideSection Section) const
{
    const int32_t n = SRSectionIndex(Section);
    // Names are given for counts of 3 to 5, the layouts with a middle or split side.
    if (n == 0 || FSegmentCols < 3 || FSegmentCols > 5 || FSegmentRows < 3 || FSegmentRows > 5)
        return QStringLiteral("Keine");
    const bool nearSide = SRIsNear(Section);
    QChar letter;
    QString digit;
    if (SideType == srstTop || SideType == srstBottom) {
        digit = nearSide ? QStringLiteral("1") : QString::number(FSegmentRows);
        // The letter depends on the column count, because a missing middle moves the later names
        // forward. The third segment of the top side is D1 with five columns but C1 with four.
        if (n == 1)
            letter = 'B';
        else if (n == 2)
            letter = FSegmentCols == 5 ? 'C' : 'B';
        else
            letter = FSegmentCols == 5 ? 'D' : 'C';
    } else {
        // The left side lies in column A, the right side in the last one, which is E for five
        // columns.
        letter = nearSide ? QChar('A') : QChar(char('A' + FSegmentCols - 1));
        if (n == 1)
            digit = QStringLiteral("2");
        else if (n == 2)
            digit = FSegmentRows == 5 ? QStringLiteral("3") : QStringLiteral("2");
        else
            digit = FSegmentRows == 5 ? QStringLiteral("4") : QStringLiteral("3");
    }
    return QStringLiteral("Sektion ") + letter + digit;
}

// Looks up the cell under P in the rectangles of the last Draw, so P must be in the same scaled
// coordinates. Col, Row and SegRect are left unchanged when nothing is hit.
bool TSegmentRahmen::GetMouseOver(const TPoint& P, int32_t& Col, int32_t& Row, TRect& SegRect) const
{
    for (int32_t c = 0; c < 5; ++c)
        for (int32_t r = 0; r < 5; ++r) {
            // The inner nine cells are the open middle of the frame and hold no segment.
            if (c >= 1 && c <= 3 && r >= 1 && r <= 3)
                continue;
            const TRect& R = FSegmentRects[size_t(c * 5 + r)];
            // Left and top belong to the cell, right and bottom do not, so cells without a size
            // are not hit. Where rounding makes two cells overlap, the first in column order wins.
            if (P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom) {
                Col = c;
                Row = r;
                SegRect = R;
                return true;
            }
        }
    return false;
}

// ---------------------------------------------------------------- shared pen and samples

void InitializeSegmentRahmen()
{
    // The first user creates the pen, so GDI+ must be running by then. The counter is a plain
    // integer, so these calls must not come from several threads at once.
    if (SRPenUsers++ == 0)
        SRGreyPen = new TGPPen(0xFF808080u, 30.0f);
}

void FinalizeSegmentRahmen()
{
    // A surplus call is ignored, so that the count cannot turn negative and keep the next user
    // from getting a pen.
    if (SRPenUsers <= 0)
        return;
    if (--SRPenUsers == 0) {
        // The last user deletes the pen, which has to happen before GDI+ is shut down.
        delete SRGreyPen;
        SRGreyPen = nullptr;
    }
}

TGPPen* SegmentRahmenPen()
{
    // Null while no user is registered; the pen remains owned here.
    return SRGreyPen;
}

namespace {

// One cell of a sample, in pixels from the sample's left edge; To is the first pixel after it.
struct TSRSampleCell
{
    int32_t From;
    int32_t To;
};

struct TSRSample
{
    std::vector<TSRSampleCell> Cells;
    // The boundary drawn blue, 0 for none.
    int32_t Blue;
};

// Fixed pictures 130 pixels wide that stand for a kind and do not follow the sizes of an actual
// cut. Gaps appear as 4 pixels between cells, such as 20 to 24.
TSRSample SRSample(TSRQuellAufteilung Kind)
{
    switch (Kind) {
    case srqaAB:
        return {{{0, 65}, {65, 130}}, 65};
    case srqaABC:
        return {{{0, 20}, {20, 110}, {110, 130}}, 0};
    case srqaABCD:
        return {{{0, 20}, {20, 65}, {65, 110}, {110, 130}}, 65};
    case srqaABCDE:
        return {{{0, 20}, {20, 45}, {45, 85}, {85, 110}, {110, 130}}, 0};
    case srqaA_BC_D:
        return {{{0, 20}, {24, 65}, {65, 106}, {110, 130}}, 65};
    case srqaA_B_C_D:
        return {{{0, 20}, {24, 63}, {67, 106}, {110, 130}}, 0};
    case srqaA_B_C_D_E:
        return {{{0, 20}, {24, 47}, {51, 79}, {83, 106}, {110, 130}}, 0};
    }
    return {};
}

} // namespace

void DrawSplitSample(TMyGraphics* Graphics, const TRect& ItemRect, bool Selected, TSRQuellAufteilung Kind,
                     bool Rows)
{
    TGPSolidBrush white(0xFFFFFFFFu);
    Graphics->FillRectangle(&white, ItemRect.Left, ItemRect.Top, ItemRect.Width(), ItemRect.Height());
    // Keeps a white margin of 2 pixels; an item with no room inside it stays plain white.
    const TRect r{ItemRect.Left + 2, ItemRect.Top + 2, ItemRect.Right - 2, ItemRect.Bottom - 2};
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    const ARGB fill = Selected ? 0xFFD3D3D3u : 0xFFC0C0C0u;
    const ARGB text = Selected ? 0xFF808080u : 0xFF000000u;
    TGPSolidBrush cellBrush(fill);
    TGPSolidBrush red(0xFFFF0000u);
    TGPSolidBrush blue(0xFF0000FFu);
    const TSRSample sample = SRSample(Kind);
    const std::unique_ptr<TGPFont> font = Graphics->CreateFontPx(QStringLiteral("Arial"), 11, true, false);
    const int32_t x = r.Left;
    for (size_t i = 0; i < sample.Cells.size(); ++i) {
        const TSRSampleCell& c = sample.Cells[i];
        Graphics->FillRectangle(&cellBrush, x + c.From, r.Top, c.To - c.From, r.Height());
        // Columns are lettered and rows numbered, although the cells lie side by side in both
        // cases.
        const QString label = Rows ? QString::number(int(i) + 1) : QString(QChar(char('A' + i)));
        Graphics->DrawString(label, font.get(), text,
                             TGPRectF{float(x + c.From), float(r.Top), float(c.To - c.From), float(r.Height())},
                             StringAlignmentCenter, StringAlignmentCenter);
    }
    // A separator on each inner edge of a cell; a gap gets one on both of its sides.
    for (size_t i = 1; i < sample.Cells.size(); ++i) {
        const TSRSampleCell& prev = sample.Cells[i - 1];
        const TSRSampleCell& c = sample.Cells[i];
        // The boundary is recognised by where a cell starts: for srqaABCD the cell from 65 gets
        // the blue line in the middle, and the others get red.
        const TGPSolidBrush* b = c.From == sample.Blue ? &blue : &red;
        Graphics->FillRectangle(b, x + c.From, r.Top, 1, r.Height());
        // The second line lies on the last pixel of the previous cell, so the gap itself stays
        // white. For cells ending at 20 and starting at 24, the lines are at 19 and 24.
        if (prev.To < c.From)
            Graphics->FillRectangle(b, x + prev.To - 1, r.Top, 1, r.Height());
    }
}
