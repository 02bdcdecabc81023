// Shadows, glows, soft and double outlines and the background shapes behind a
// line of text, drawn on the engine's graphics. Sizes are in world units.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>

class QString;
class TGPFontFamily;
class TGPGraphicsPath;
class TGPStringFormat;
class TMyGraphics;

// The side toward which a shadow falls.
enum TGPShadowDirection
{
    sdBottomRight,
    sdBottomLeft,
    sdTopLeft,
    sdTopRight
};

enum TGPBkgrShapeForm
{
    sfRectangle,
    sfRoundRect,
    sfLeveled,
    sfHexagon,
    sfRoundLabel,
    sfRoundedSides
};

// Copies of the filled path stepping one unit at a time from Depth back toward the path.
void DrawShadow(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, float Depth, bool Soft,
                TGPShadowDirection Direction);
void DrawCastShadow(TMyGraphics* Graphics, const TGPGraphicsPath* Path, float DX, float DY, bool Soft,
                    ARGB Color);
// The shadow of the shape's outline, drawn only outside the shape. Angle in degrees.
void DrawInnerShadow(TMyGraphics* Graphics, const TGPGraphicsPath* Path, float Angle, float Depth, ARGB Color,
                     TGPShadowDirection Direction, bool Soft);
void DrawGlow(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, float Width);
void DrawGlowText(TMyGraphics* Graphics, const QString& Text, const TGPFontFamily* FontFamily, int32_t Style,
                  float EmSize, const TGPRectF& LayoutRect, const TGPStringFormat* Format, ARGB TextColor,
                  ARGB GlowColor, float GlowWidth);
void DrawSoftOutline(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, float Width,
                     float CoreFactor, bool KeepRound);
void DrawSoftOutline2(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, ARGB SoftColor,
                      float Width, float Steps, bool KeepRound);
void DrawDoubleOutline(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB InnerColor, ARGB OuterColor,
                       float InnerWidth, float OuterWidth, bool Round);
// Outline and fill in one colour; NoHoles drops the sub-paths inside their predecessor first.
void DrawAndFillPath(TMyGraphics* Graphics, const TGPGraphicsPath* Path, ARGB Color, float Width, bool Round,
                     bool NoHoles);
// ShapeRect is relative to the centre of DestRect.
void DrawBackgroundShape(TMyGraphics* Graphics, const TGPRectF& DestRect, const TGPRectF& ShapeRect,
                         ARGB Color, float MarginX, float MarginY, float SoftEdge, TGPBkgrShapeForm Form,
                         float Factor);
// Fills Path fading to transparent over SoftEdge toward its outline; Rect is the path's bounds.
void FillSoftEdge(TMyGraphics* Graphics, const TGPGraphicsPath* Path, const TGPRectF& Rect, ARGB Color,
                  float SoftEdge);
// Dest gets the sub-paths of Source except those lying inside their predecessor.
void RemoveInnerSubpaths(const TGPGraphicsPath* Source, TGPGraphicsPath* Dest);
// A closed petal figure filling Rect's width, turned about Center by Angle (radians).
void AddDropShape(const TGPRectF& Rect, const TGPPointF& Center, float Angle, TGPGraphicsPath* Path);
