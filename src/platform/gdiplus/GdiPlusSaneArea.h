// Areas handed to Qt's path clipper (simplified, intersected, united, subtracted): the clipper
// dereferences null on non-finite, huge or degenerate figures, so every area passes through here.
#pragma once

class QPainterPath;
class QRectF;

namespace gdip {

// No drawing reaches coordinates beyond this, in any space: the plane of an infinite region lies
// well inside.
constexpr double MaxAreaCoordinate = 1073741824.0;
// Elements of one area the clipper is given at most; figures beyond are left out.
constexpr int MaxAreaElements = 1 << 20;

// area with only the figures that are finite, within MaxAreaCoordinate and not degenerate (at
// least three distinct corners, a bounding box with width and height), and at most
// MaxAreaElements elements; area itself when it is so already.
QPainterPath SaneArea(const QPainterPath& area);

// Qt's rasteriser walks every pixel an edge passes within the rows it covers, also those left or
// right of the image, so an area reaching far beyond the device (a hostile pen width or scale)
// would take minutes to fill. Such an area is cut to the device and a margin first: inside the
// device it covers the same pixels. Areas within MaxDeviceReach of the device pass unchanged.
constexpr double MaxDeviceReach = 16384.0;
QPainterPath CutToDevice(const QPainterPath& area, const QRectF& device);

} // namespace gdip
