// Paths as point and type arrays, and the iterator over their figures, type
// runs and marker sections.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

// The header names TRect only by reference and TGPGraphics only by pointer, so declaring them is
// enough here. A caller that passes a TRect needs its full definition.
struct TRect;
class TGPGraphics;

// The largest distance allowed between a curve and the line segments that replace it. A smaller
// value follows the curve more closely and yields more points.
constexpr float FlatnessDefault = 0.25f;

// Point and type arrays handed out by GetPathData; frees both when destroyed.
class TPathData
{
public:
    TPathData() = default;
    ~TPathData();
    // Copying is deleted because two objects holding the same arrays would both free them.
    TPathData(const TPathData&) = delete;
    TPathData& operator=(const TPathData&) = delete;

    // The number of entries in both arrays. A new object has 0 and two null pointers, so one that
    // was never filled can still be destroyed.
    int32_t Count = 0;
    TGPPointF* Points = nullptr;
    // Runs parallel to Points: Types[i] describes Points[i]. The low bits give the kind of point,
    // and flag bits such as PathPointTypeCloseSubpath may be set on top, so mask with
    // PathPointTypePathTypeMask before comparing kinds.
    uint8_t* Types = nullptr;
};

// A path grows by appending to FGeometry, while FNewFigure carries the state between calls, so the
// order of building calls matters: the same line either continues the open figure or begins
// another one. Failures are reported through the returned status.
class TGPGraphicsPath : public TGPStatusHolder
{
public:
    // With FillModeAlternate a point is inside when a ray from it crosses the outline an odd
    // number of times, so a rectangle nested in another leaves a hole. It is explicit so that a
    // bare fill mode does not turn into a path by accident.
    explicit TGPGraphicsPath(TFillMode fillMode = FillModeAlternate);
    TGPGraphicsPath(const TGPPointF* points, const uint8_t* types, int32_t count,
                    TFillMode fillMode = FillModeAlternate);
    TGPGraphicsPath(const TGPPoint* points, const uint8_t* types, int32_t count,
                    TFillMode fillMode = FillModeAlternate);
    virtual ~TGPGraphicsPath();
    // A path cannot be passed or returned by value; Clone is the explicit way to duplicate one.
    TGPGraphicsPath(const TGPGraphicsPath&) = delete;
    TGPGraphicsPath& operator=(const TGPGraphicsPath&) = delete;

    TGPGraphicsPath* Clone() const;
    TStatus Reset();
    TFillMode GetFillMode() const;
    TStatus SetFillMode(TFillMode fillMode);
    TStatus GetPathData(TPathData* pathData) const;
    TStatus StartFigure();
    TStatus CloseFigure();
    TStatus CloseAllFigures();
    TStatus SetMarker();
    TStatus ClearMarkers();
    TStatus Reverse();
    TStatus GetLastPoint(TGPPointF* lastPoint) const;

    TStatus AddLine(const TGPPointF& pt1, const TGPPointF& pt2);
    // The float and int32_t forms differ only in argument type, so mixed arguments do not compile:
    // in AddLine(0, 0, 1.5f, 2) neither overload wins. Four double literals are ambiguous as well;
    // write 1.5f, not 1.5. The other float and integer pairs behave alike.
    TStatus AddLine(float x1, float y1, float x2, float y2);
    TStatus AddLine(const TGPPoint& pt1, const TGPPoint& pt2);
    TStatus AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    TStatus AddLines(const TGPPointF* points, int32_t count);
    TStatus AddLines(const TGPPoint* points, int32_t count);
    // The rectangle bounds the whole ellipse the arc is cut from, not the arc alone. Angles are in
    // degrees, clockwise from the x axis.
    TStatus AddArc(const TGPRectF& rect, float startAngle, float sweepAngle);
    TStatus AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
    TStatus AddArc(const TGPRect& rect, float startAngle, float sweepAngle);
    TStatus AddArc(int32_t x, int32_t y, int32_t width, int32_t height, float startAngle, float sweepAngle);
    TStatus AddBezier(const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4);
    TStatus AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    TStatus AddBezier(const TGPPoint& pt1, const TGPPoint& pt2, const TGPPoint& pt3, const TGPPoint& pt4);
    // Neighbouring segments share an end point, so one segment takes 4 points, two take 7, and n
    // take 3n + 1.
    TStatus AddBeziers(const TGPPointF* points, int32_t count);
    TStatus AddBeziers(const TGPPoint* points, int32_t count);
    TStatus AddCurve(const TGPPointF* points, int32_t count);
    TStatus AddCurve(const TGPPointF* points, int32_t count, float tension);
    // Draws only part of the spline, though the neighbouring points still shape its ends. With 5
    // points, offset 1 and 2 segments, the curve runs from points[1] to points[3].
    TStatus AddCurve(const TGPPointF* points, int32_t count, int32_t offset, int32_t numberOfSegments,
                     float tension);
    TStatus AddCurve(const TGPPoint* points, int32_t count);
    TStatus AddCurve(const TGPPoint* points, int32_t count, float tension);
    TStatus AddClosedCurve(const TGPPointF* points, int32_t count);
    TStatus AddClosedCurve(const TGPPointF* points, int32_t count, float tension);
    TStatus AddClosedCurve(const TGPPoint* points, int32_t count);
    TStatus AddClosedCurve(const TGPPoint* points, int32_t count, float tension);
    TStatus AddRectangle(const TGPRectF& rect);
    TStatus AddRectangle(const TGPRect& rect);
    TStatus AddRectangles(const TGPRectF* rects, int32_t count);
    TStatus AddRectangles(const TGPRect* rects, int32_t count);
    TStatus AddPolygon(const TGPPointF* points, int32_t count);
    TStatus AddPolygon(const TGPPoint* points, int32_t count);
    TStatus AddEllipse(const TGPRectF& rect);
    TStatus AddEllipse(float x, float y, float width, float height);
    TStatus AddEllipse(const TGPRect& rect);
    TStatus AddEllipse(int32_t x, int32_t y, int32_t width, int32_t height);
    TStatus AddPie(const TGPRectF& rect, float startAngle, float sweepAngle);
    TStatus AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
    TStatus AddPie(const TGPRect& rect, float startAngle, float sweepAngle);
    // With connect set, the first figure of the added path is joined to the last figure here if
    // that one is still open.
    TStatus AddPath(const TGPGraphicsPath* addingPath, bool connect);
    TStatus AddString(const QString& string, int32_t length, const TGPFontFamily* family, int32_t style,
                      float emSize, const TGPRectF& layoutRect, const TGPStringFormat* format);
    TStatus AddString(const QString& string, int32_t length, const TGPFontFamily* family, int32_t style,
                      float emSize, const TGPPointF& origin, const TGPStringFormat* format);
    TStatus AddString(const QString& string, int32_t length, const TGPFontFamily* family, int32_t style,
                      float emSize, const TGPRect& layoutRect, const TGPStringFormat* format);
    // The bounds and point count of the outlines AddString would add, without building them;
    // farCorner gets the largest x and y of their points.
    static TStatus StringBounds(const QString& string, const TGPFontFamily* family, int32_t style, float emSize,
                                const TGPRectF& layoutRect, const TGPStringFormat* format, TGPRectF* bounds,
                                int32_t* pointCount = nullptr, TGPPointF* farCorner = nullptr);

    TStatus Transform(const TGPMatrix* matrix);
    TStatus GetBounds(TGPRectF* bounds, const TGPMatrix* matrix = nullptr, const TGPPen* pen = nullptr) const;
    TStatus GetBounds(TGPRect* bounds, const TGPMatrix* matrix = nullptr, const TGPPen* pen = nullptr) const;
    // Flatten, Widen and Outline are not const: they change this path itself. Clone it first if
    // the original curves are still needed.
    TStatus Flatten(const TGPMatrix* matrix = nullptr, float flatness = FlatnessDefault);
    TStatus Widen(const TGPPen* pen, const TGPMatrix* matrix = nullptr, float flatness = FlatnessDefault);
    TStatus Outline(const TGPMatrix* matrix = nullptr, float flatness = FlatnessDefault);

    int32_t GetPointCount() const;
    // The caller provides the buffer and count says how many entries it holds; GetPointCount gives
    // the size to allocate.
    TStatus GetPathTypes(uint8_t* types, int32_t count) const;
    TStatus GetPathPoints(TGPPointF* points, int32_t count) const;
    TStatus GetPathPoints(TGPPoint* points, int32_t count) const;

    bool IsVisible(const TGPPointF& point, const TGPGraphics* g = nullptr) const;
    bool IsVisible(float x, float y, const TGPGraphics* g = nullptr) const;
    bool IsVisible(const TGPPoint& point, const TGPGraphics* g = nullptr) const;
    // Tests the line the pen would draw along the path, where IsVisible tests the filled interior.
    bool IsOutlineVisible(const TGPPointF& point, const TGPPen* pen, const TGPGraphics* g = nullptr) const;
    bool IsOutlineVisible(float x, float y, const TGPPen* pen, const TGPGraphics* g = nullptr) const;
    bool IsOutlineVisible(const TGPPoint& point, const TGPPen* pen, const TGPGraphics* g = nullptr) const;

    // Open point arrays.
    TStatus AddLinesF(const TPointFDynArray& points);
    TStatus AddLinesI(const TPointDynArray& points);
    TStatus AddPolygonF(const TPointFDynArray& points);
    TStatus AddPolygonI(const TPointDynArray& points);
    // Turtle-style building from the last point.
    TStatus AddMoveTo(const TGPPointF& p);
    TStatus AddMoveTo(const TGPPoint& p);
    TStatus AddMoveTo(float x, float y);
    TStatus AddMoveTo(int32_t x, int32_t y);
    TStatus AddLineTo(const TGPPointF& p);
    TStatus AddLineTo(const TGPPoint& p);
    TStatus AddLineTo(float x, float y);
    TStatus AddLineTo(int32_t x, int32_t y);
    // Takes three points, not four, because the last point of the path serves as the start of the
    // curve.
    TStatus AddBezierTo(const TGPPointF& pt2, const TGPPointF& pt3, const TGPPointF& pt4);
    // 90 degrees clockwise from startAngle on the circle of radius size about (x, y).
    TStatus AddArc90(float x, float y, float size, float startAngle);
    TStatus AddArc90(int32_t x, int32_t y, int32_t size, float startAngle);
    TStatus AddRoundRect(const TGPRectF& rect, float roundW, float roundH);
    TStatus AddRoundRect(const TGPRect& rect, int32_t roundW, int32_t roundH);
    TStatus AddRoundRect(const TRect& rect, int32_t roundW, int32_t roundH);
    TStatus Translate(float deltaX, float deltaY);
    TStatus RotateAt(float angle, const TGPPointF& center);
    TStatus RotateAtCenter(float angle);

protected:
    // Appends points of one segment type; the first joins the open figure or starts a new one.
    void Append(const TGPPointF* points, int32_t count, uint8_t type);
    void AppendArc(const TGPRectF& rect, float startAngle, float sweepAngle);
    void AppendCurve(const TGPPointF* points, int32_t count, int32_t offset, int32_t segments, float tension,
                     bool closed);

    gdip::PathGeometry FGeometry;
    // Starts out true, so the first segment added to an empty path opens a figure.
    bool FNewFigure = true;

    // Lets code in gdip read the protected geometry by const reference without a public accessor.
    friend const gdip::PathGeometry& gdip::GeometryOf(const TGPGraphicsPath& path);
};

// Walks a PathGeometry held by value, not through a pointer back to the path. Figures, type runs
// and marker sections have cursors of their own; the type runs are those of the figure last found
// by NextSubpath, so call that before NextPathType.
class TGPGraphicsPathIterator : public TGPStatusHolder
{
public:
    explicit TGPGraphicsPathIterator(const TGPGraphicsPath* path);

    // Both indices are inclusive: a figure of 4 points at the start of the path gives 0 and 3.
    int32_t NextSubpath(int32_t& startIndex, int32_t& endIndex, bool& isClosed);
    int32_t NextSubpath(TGPGraphicsPath* path, bool& isClosed);
    int32_t NextPathType(uint8_t& pathType, int32_t& startIndex, int32_t& endIndex);
    int32_t NextMarker(int32_t& startIndex, int32_t& endIndex);
    int32_t NextMarker(TGPGraphicsPath* path);
    int32_t GetCount() const;
    int32_t GetSubpathCount() const;
    bool HasCurve() const;
    void Rewind();
    // Enumerate and CopyData are const and leave the cursors alone, so they can be called in the
    // middle of a walk.
    int32_t Enumerate(TGPPointF* points, uint8_t* types, int32_t count) const;
    int32_t CopyData(TGPPointF* points, uint8_t* types, int32_t startIndex, int32_t endIndex) const;

private:
    // Takes a start and a count, unlike CopyData, which takes two indices: points 4 to 7 are start
    // 4, count 4.
    int32_t CopyInto(TGPGraphicsPath* path, int32_t startIndex, int32_t count) const;

    gdip::PathGeometry FData;
    int32_t FSubpathIndex = 0;
    int32_t FSubpathStart = 0;
    // With the start at 0, an end of -1 makes an inclusive range of no points (-1 - 0 + 1 = 0),
    // meaning that no figure has been selected yet.
    int32_t FSubpathEnd = -1;
    int32_t FTypeIndex = 0;
    int32_t FMarkerIndex = 0;
};
