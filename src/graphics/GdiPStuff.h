// The drawing unit: value helpers and geometry routines over the drawing
// layer's types. Rounding to integers is to the nearest, ties to even.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <cstdint>

class TGPGraphics;
class TGPGraphicsPath;
class TGPRegion;

enum TRectAlign : uint8_t
{
    raNear,
    raCenter,
    raFar
};

// ---------------------------------------------------------------- colours

// 0 for the no-colour values (clNoColor, clNone, clDefault); otherwise opaque,
// with system colours resolved.
ARGB ColorToARGB(TColor Color);
// The colour's three bytes as they stand, with the given alpha.
ARGB ColorRefToARGB(uint8_t Alpha, TColor Color);
TColor ARGBToColor(ARGB Color);
void ARGBToColorAlpha(ARGB Color, uint8_t& Alpha, TColor& RGB);
void GetRGBBytes(ARGB Color, uint8_t& R, uint8_t& G, uint8_t& B);
ARGB ComposeARGB(uint8_t R, uint8_t G, uint8_t B);
ARGB ComposeARGB(uint8_t A, uint8_t R, uint8_t G, uint8_t B);
uint8_t GetAlpha(ARGB Color);
uint8_t GetRed(ARGB Color);
uint8_t GetGreen(ARGB Color);
uint8_t GetBlue(ARGB Color);
ARGB ChangeAlpha(uint8_t Alpha, ARGB Color);

// ---------------------------------------------------------------- points and sizes

TGPPoint MakePoint(int32_t X, int32_t Y);
TGPPoint MakePoint(const TPoint& P);
TGPPointF MakePoint(float X, float Y);
TGPPointF MakePointF(int32_t X, int32_t Y);
TGPPointF PointToPointF(const TGPPoint& P);
TGPPointF PointF(float X, float Y);
TGPPoint PointFToPoint(const TGPPointF& P);
TGPSizeF MakeSize(float Width, float Height);
TGPSize MakeSize(int32_t Width, int32_t Height);
TCharacterRange MakeCharRange(int32_t First, int32_t Length);

// ---------------------------------------------------------------- rectangles

// Normalised: a negative width or height moves the origin and turns positive.
TGPRectF MakeRect(float X, float Y, float Width, float Height);
TGPRect MakeRect(int32_t X, int32_t Y, int32_t Width, int32_t Height);
TGPRectF MakeRectLTRB(float Left, float Top, float Right, float Bottom);
// As they stand, not normalised.
TGPRectF MakeRect(const TRect& R);
TGPRect MakeRectI(const TRect& R);
TGPRectF MakeRect(const TGPPointF& P1, const TGPPointF& P2);
TGPRect MakeRect(const TPoint& P1, const TPoint& P2);

TGPRectF RectToRectF(const TGPRect& R);
TGPRect RectFToRect(const TGPRectF& R);
TRect GPRectToRect(const TGPRect& R);
TRect RectFToTRect(const TGPRectF& R);
TRect RectFToTRectOffset(const TGPRectF& R, float DX, float DY);
float RectFRight(const TGPRectF& R);
float RectFBottom(const TGPRectF& R);

// ---------------------------------------------------------------- font styles

// Bold and italic of the set as style bits; underline and strike-out dropped.
int32_t FontStylesToGPStyle(TFontStyles Style);

// ---------------------------------------------------------------- rectangle geometry

void InflateRectF(TGPRectF& R, float dx, float dy);
void InflateRectFI(TGPRectF& R, int32_t dx, int32_t dy);
void InflateGPRect(TGPRect& R, int32_t dx, int32_t dy);
TGPRectF InflatedRectF(const TGPRectF& R, float dx, float dy);
TGPRectF DeflateRectF(const TGPRectF& R, float dx, float dy);
TGPRectF DeflateRectI(const TGPRectF& R, int32_t dx, int32_t dy);
TGPRectF InflateRectF4(const TGPRectF& R, float Top, float Right, float Bottom, float Left);
TGPRectF DeflateRectF4(const TGPRectF& R, float Top, float Right, float Bottom, float Left);
void OffsetRectF(TGPRectF& R, float dx, float dy);
void OffsetRectFI(TGPRectF& R, int32_t dx, int32_t dy);
void SetRectFPos(TGPRectF& R, float X, float Y);
void SetRectFLeft(TGPRectF& R, float Value);
void SetRectFTop(TGPRectF& R, float Value);
void SetRectFRight(TGPRectF& R, float Value);
void SetRectFBottom(TGPRectF& R, float Value);
void GrowRectFLeft(TGPRectF& R, float d);
void GrowRectFTop(TGPRectF& R, float d);
void GrowRectFRight(TGPRectF& R, float d);
void GrowRectFBottom(TGPRectF& R, float d);
void ShrinkRectFLeft(TGPRectF& R, float d);
void ShrinkRectFTop(TGPRectF& R, float d);
void ShrinkRectFRight(TGPRectF& R, float d);
void CenterRectFAt(TGPRectF& R, const TGPPointF& P);
TGPRectF CenterRectF(const TGPRectF& Size, const TGPRectF& Target);
TGPRectF AlignRectF(const TGPRectF& Target, const TGPRectF& Size, TRectAlign Horz, TRectAlign Vert);
void RectFToLTRB(const TGPRectF& R, float& Left, float& Top, float& Right, float& Bottom);
TGPPointF RectFCenter(const TGPRectF& R);
TGPRectF SquareRectF(const TGPRectF& R);
// The largest rectangle of Source's aspect ratio centred in Target (a zero height counts as square).
TGPRectF FitRectF(const TGPRectF& Source, const TGPRectF& Target);
TGPRect FitRect(const TGPRect& Source, const TGPRect& Target);
TGPRectF ScaleRectF(const TGPRectF& R, float Factor);
bool RectFEqual(const TGPRectF& A, const TGPRectF& B);
bool RectFInRectF(const TGPRectF& Inner, const TGPRectF& Outer);
// Edges included.
bool PtInRectF(const TGPRectF& R, const TGPPointF& P);
bool PtInRectF(const TGPRectF& R, float X, float Y);
bool PtInRectF(const TGPRectF& R, const TPoint& P);
bool PtInGPRect(const TGPRect& R, const TGPPoint& P);
// Angles in radians, positive from the X axis toward the Y axis.
TGPRectF RotatedRectBounds(const TGPRectF& R, double Angle);
TGPRectF RotatedRectBoundsAt(const TGPPointF& Center, const TGPRectF& R, double Angle);
TGPRectF QuarterTurnRectF(const TGPRectF& R);
TGPRectF QuarterTurnRectFAt(const TGPPointF& Center, const TGPRectF& R);

// ---------------------------------------------------------------- point geometry

TGPPointF PointFPlus(const TGPPointF& A, const TGPPointF& B);
float PointDistance(const TGPPointF& A, const TGPPointF& B);
bool PointNear(const TGPPointF& A, const TGPPointF& B, float Dist);
double LineAngle(const TGPPointF& A, const TGPPointF& B);
TGPPointF RotatePoint(const TGPPointF& Center, const TGPPointF& P, double Angle);
// True and the crossing point when the segments P1-P2 and P3-P4 meet (ends
// included); P is left alone otherwise.
bool LinesIntersect(const TGPPointF& P1, const TGPPointF& P2, const TGPPointF& P3, const TGPPointF& P4,
                    TGPPointF& P);

// ---------------------------------------------------------------- paths and regions

// The path's bounds, without a transform or pen.
TGPRectF PathBounds(const TGPGraphicsPath& Path);
// Scales the path about its centre so that its bounds grow by d on every side;
// an axis of zero extent stays unscaled.
void InflatePath(TGPGraphicsPath* Path, float d);
// A and B are left unchanged.
bool RegionsIntersect(const TGPRegion* A, const TGPRegion* B);
bool RegionsOverlap(TGPGraphics* Graphics, const TGPRegion* A, const TGPRegion* B);
