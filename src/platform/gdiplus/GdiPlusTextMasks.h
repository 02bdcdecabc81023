// Coverage masks of text runs for raster targets, shared by every graphics and thread.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstddef>
#include <vector>

class QImage;
class QPainter;
class QPainterPath;
class QPoint;
class QTransform;

namespace gdip {

// Fills the device-space glyph areas (pixel-disjoint, as the text painter splits them) in a
// solid colour from a cached coverage mask, which gives the pixels the plain fill gives. False,
// with nothing drawn, where the painter's target or state needs the plain fill: not a 32-bit
// raster image, no antialiasing, another composition, a transform, or a clip (Clip, device
// space, none for no clip) that does not cover the run's pixels.
bool FillTextMasks(QPainter& Painter, const std::vector<QPainterPath>& Areas, ARGB Color,
                   const QPainterPath* Clip);

// FillTextMasks for one path given by its points, mapped to the device by Transform: the device
// path is built only for a mask not made before.
bool FillGeometryMask(QPainter& Painter, const PathGeometry& Geometry, const QTransform& Transform, ARGB Color,
                      const QPainterPath* Clip);

// Fills the device-space Area with Image, whose top left pixel lies at Origin and which holds
// every pixel the area covers, through Clip (device space, none for no clip), from a cached
// coverage mask of the area within the clip: the pixels the plain texture fill gives. False, with
// nothing drawn, where the target or state needs the plain fill (as for texts, and on
// unpremultiplied targets).
bool FillImageMask(QPainter& Painter, const QPainterPath& Area, const QPainterPath* Clip, const QImage& Image,
                   const QPoint& Origin);

// While it lives, a gradient filled through its cached mask on this thread takes Clip (device
// space, none for no clip) in place of the painter's, which is left unset: the clip is then not
// rasterised for a fill that does not need it.
class TMaskClip
{
public:
    explicit TMaskClip(const QPainterPath* Clip);
    ~TMaskClip();
    TMaskClip(const TMaskClip&) = delete;
    TMaskClip& operator=(const TMaskClip&) = delete;
    // False outside every scope; Clip is then the painter's business.
    static bool Active();
    static const QPainterPath* Clip();

private:
    bool FOuterActive;
    const QPainterPath* FOuterClip;
};

// What the cache holds; for tests.
struct TTextMaskStats
{
    size_t Entries = 0;
    size_t Bytes = 0;
    size_t Hits = 0;
    size_t Misses = 0;
};
TTextMaskStats TextMaskStats();
void ClearTextMasks();
// Off: every text takes the plain fill (for comparing the two).
void SetTextMasksEnabled(bool Value);

} // namespace gdip
