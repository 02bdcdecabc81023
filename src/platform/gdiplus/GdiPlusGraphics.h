// The drawing surface: world, page and device spaces, clip, quality modes and
// every draw and fill call, over a Qt painter.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusRegion.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QTransform>

#include <memory>
#include <optional>
#include <vector>

struct TPoint;
struct TRect;
class QPaintDevice;
class QRawFont;
namespace gdip {
class FontFace;
struct GlyphPlacement;
}

// One string of DrawStrings, its layout box and its own format (none: the call's).
struct TGPPlacedString
{
    QString Text;
    TGPRectF Rect;
    const TGPStringFormat* Format = nullptr;
};

// Glyphs of one face laid out elsewhere: indexes in face FaceIndex of FontFile, em size and
// baseline origins in world units.
struct TGPGlyphRun
{
    QByteArray FontFile;
    int32_t FaceIndex = 0;
    float EmSize = 0;
    std::vector<uint32_t> Indexes;
    std::vector<TGPPointF> Origins;
};

// A device context: a painter in device pixels (as the class library's canvas has it).
using HDC = QPainter*;
using GraphicsState = uint32_t;

class TGPGraphics : public TGPStatusHolder
{
public:
    // Paints into the pixels of a bitmap.
    explicit TGPGraphics(TGPImage* image);
    // Paints on a device through a painter of its own.
    explicit TGPGraphics(QPaintDevice* device);
    // Paints through an open painter (also a device context); its state is restored at the end.
    // With KeepMapping the painter's transform and clip stay below the graphics' own: world,
    // then page, then the painter's mapping make device pixels, and nothing is drawn outside
    // the painter's clip. Without it the graphics starts from the device's pixels.
    explicit TGPGraphics(QPainter* painter, bool KeepMapping = true);
    virtual ~TGPGraphics();
    TGPGraphics(const TGPGraphics&) = delete;
    TGPGraphics& operator=(const TGPGraphics&) = delete;

    TStatus Flush(TFlushIntention intention = FlushIntentionFlush);
    HDC GetHDC();
    void ReleaseHDC(HDC hdc);

    // Quality modes.
    TStatus SetCompositingMode(TCompositingMode mode);
    TCompositingMode GetCompositingMode() const;
    TStatus SetCompositingQuality(TCompositingQuality quality);
    TCompositingQuality GetCompositingQuality() const;
    TStatus SetTextRenderingHint(TTextRenderingHint hint);
    TTextRenderingHint GetTextRenderingHint() const;
    TStatus SetTextContrast(uint32_t contrast);
    uint32_t GetTextContrast() const;
    TStatus SetInterpolationMode(TInterpolationMode mode);
    TInterpolationMode GetInterpolationMode() const;
    TStatus SetSmoothingMode(TSmoothingMode mode);
    TSmoothingMode GetSmoothingMode() const;
    TStatus SetPixelOffsetMode(TPixelOffsetMode mode);
    TPixelOffsetMode GetPixelOffsetMode() const;
    TStatus SetRenderingOrigin(int32_t x, int32_t y);
    TStatus GetRenderingOrigin(int32_t& x, int32_t& y) const;

    // World transform; Prepend: the operation acts first.
    TStatus SetTransform(const TGPMatrix* matrix);
    TStatus ResetTransform();
    TStatus MultiplyTransform(const TGPMatrix* matrix, TMatrixOrder order = MatrixOrderPrepend);
    TStatus TranslateTransform(float dx, float dy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus ScaleTransform(float sx, float sy, TMatrixOrder order = MatrixOrderPrepend);
    TStatus RotateTransform(float angle, TMatrixOrder order = MatrixOrderPrepend);
    TStatus GetTransform(TGPMatrix* matrix) const;

    // Page transform.
    TStatus SetPageUnit(TUnit unit);
    TStatus SetPageScale(float scale);
    TUnit GetPageUnit() const;
    float GetPageScale() const;
    float GetDpiX() const;
    float GetDpiY() const;
    TStatus TransformPoints(TCoordinateSpace destSpace, TCoordinateSpace srcSpace, TGPPointF* pts,
                            int32_t count) const;
    TStatus TransformPoints(TCoordinateSpace destSpace, TCoordinateSpace srcSpace, TGPPoint* pts,
                            int32_t count) const;

    // Lines and outlines.
    TStatus DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2);
    TStatus DrawLine(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2);
    TStatus DrawLine(const TGPPen* pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    TStatus DrawLine(const TGPPen* pen, const TGPPoint& pt1, const TGPPoint& pt2);
    TStatus DrawLines(const TGPPen* pen, const TGPPointF* points, int32_t count);
    TStatus DrawLines(const TGPPen* pen, const TGPPoint* points, int32_t count);
    TStatus DrawArc(const TGPPen* pen, float x, float y, float width, float height, float startAngle,
                    float sweepAngle);
    TStatus DrawArc(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle);
    TStatus DrawArc(const TGPPen* pen, int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                    float sweepAngle);
    TStatus DrawArc(const TGPPen* pen, const TGPRect& rect, float startAngle, float sweepAngle);
    TStatus DrawBezier(const TGPPen* pen, float x1, float y1, float x2, float y2, float x3, float y3,
                       float x4, float y4);
    TStatus DrawBezier(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3,
                       const TGPPointF& pt4);
    TStatus DrawBeziers(const TGPPen* pen, const TGPPointF* points, int32_t count);
    TStatus DrawBeziers(const TGPPen* pen, const TGPPoint* points, int32_t count);
    TStatus DrawRectangle(const TGPPen* pen, const TGPRectF& rect);
    TStatus DrawRectangle(const TGPPen* pen, float x, float y, float width, float height);
    TStatus DrawRectangle(const TGPPen* pen, const TGPRect& rect);
    TStatus DrawRectangle(const TGPPen* pen, int32_t x, int32_t y, int32_t width, int32_t height);
    TStatus DrawRectangles(const TGPPen* pen, const TGPRectF* rects, int32_t count);
    TStatus DrawRectangles(const TGPPen* pen, const TGPRect* rects, int32_t count);
    TStatus DrawEllipse(const TGPPen* pen, const TGPRectF& rect);
    TStatus DrawEllipse(const TGPPen* pen, float x, float y, float width, float height);
    TStatus DrawEllipse(const TGPPen* pen, const TGPRect& rect);
    TStatus DrawEllipse(const TGPPen* pen, int32_t x, int32_t y, int32_t width, int32_t height);
    TStatus DrawPie(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle);
    TStatus DrawPie(const TGPPen* pen, float x, float y, float width, float height, float startAngle,
                    float sweepAngle);
    TStatus DrawPie(const TGPPen* pen, const TGPRect& rect, float startAngle, float sweepAngle);
    TStatus DrawPolygon(const TGPPen* pen, const TGPPointF* points, int32_t count);
    TStatus DrawPolygon(const TGPPen* pen, const TGPPoint* points, int32_t count);
    TStatus DrawPath(const TGPPen* pen, const TGPGraphicsPath* path);
    TStatus DrawCurve(const TGPPen* pen, const TGPPointF* points, int32_t count);
    TStatus DrawCurve(const TGPPen* pen, const TGPPointF* points, int32_t count, float tension);
    TStatus DrawCurve(const TGPPen* pen, const TGPPointF* points, int32_t count, int32_t offset,
                      int32_t numberOfSegments, float tension = 0.5f);
    TStatus DrawCurve(const TGPPen* pen, const TGPPoint* points, int32_t count);
    TStatus DrawCurve(const TGPPen* pen, const TGPPoint* points, int32_t count, float tension);
    TStatus DrawClosedCurve(const TGPPen* pen, const TGPPointF* points, int32_t count);
    TStatus DrawClosedCurve(const TGPPen* pen, const TGPPointF* points, int32_t count, float tension);
    TStatus DrawClosedCurve(const TGPPen* pen, const TGPPoint* points, int32_t count);
    TStatus DrawClosedCurve(const TGPPen* pen, const TGPPoint* points, int32_t count, float tension);

    // Fills.
    TStatus Clear(ARGB color);
    // The page holds nothing yet: on a PDF device an opaque white rectangle where nothing has been
    // painted since is left out, as the paper shows the same.
    void SetFreshPage();
    // Whether every paint so far was of one opaque colour, which looks the same on bare paper as on
    // white.
    bool PaintedOpaqueOnly() const { return FOpaqueOnly; }
    TStatus FillRectangle(const TGPBrush* brush, const TGPRectF& rect);
    TStatus FillRectangle(const TGPBrush* brush, float x, float y, float width, float height);
    TStatus FillRectangle(const TGPBrush* brush, const TGPRect& rect);
    TStatus FillRectangle(const TGPBrush* brush, int32_t x, int32_t y, int32_t width, int32_t height);
    TStatus FillRectangles(const TGPBrush* brush, const TGPRectF* rects, int32_t count);
    TStatus FillRectangles(const TGPBrush* brush, const TGPRect* rects, int32_t count);
    // Rectangles as FillRectangle fills them one by one; on a PDF device a solid brush fills them
    // all in one painter state.
    TStatus FillBars(const TGPBrush* brush, const std::vector<TGPRectF>& rects);
    TStatus FillPolygon(const TGPBrush* brush, const TGPPointF* points, int32_t count,
                        TFillMode fillMode = FillModeAlternate);
    TStatus FillPolygon(const TGPBrush* brush, const TGPPoint* points, int32_t count,
                        TFillMode fillMode = FillModeAlternate);
    TStatus FillEllipse(const TGPBrush* brush, const TGPRectF& rect);
    TStatus FillEllipse(const TGPBrush* brush, float x, float y, float width, float height);
    TStatus FillEllipse(const TGPBrush* brush, const TGPRect& rect);
    TStatus FillEllipse(const TGPBrush* brush, int32_t x, int32_t y, int32_t width, int32_t height);
    TStatus FillPie(const TGPBrush* brush, const TGPRectF& rect, float startAngle, float sweepAngle);
    TStatus FillPie(const TGPBrush* brush, float x, float y, float width, float height, float startAngle,
                    float sweepAngle);
    TStatus FillPie(const TGPBrush* brush, const TGPRect& rect, float startAngle, float sweepAngle);
    TStatus FillPath(const TGPBrush* brush, const TGPGraphicsPath* path);
    // FillPath for the outline of a text: on a 32-bit raster image a solid colour comes from the
    // cached coverage mask of the same outline, which gives the pixels of the plain fill.
    TStatus FillTextPath(const TGPBrush* brush, const TGPGraphicsPath* path);
    TStatus FillClosedCurve(const TGPBrush* brush, const TGPPointF* points, int32_t count);
    TStatus FillClosedCurve(const TGPBrush* brush, const TGPPointF* points, int32_t count, TFillMode fillMode,
                            float tension = 0.5f);
    TStatus FillClosedCurve(const TGPBrush* brush, const TGPPoint* points, int32_t count);
    TStatus FillRegion(const TGPBrush* brush, const TGPRegion* region);

    // Text; a length of -1 takes the whole string.
    TStatus DrawString(const QString& string, int32_t length, const TGPFont* font, const TGPRectF& layoutRect,
                       const TGPStringFormat* stringFormat, const TGPBrush* brush);
    TStatus DrawString(const QString& string, int32_t length, const TGPFont* font, const TGPPointF& origin,
                       const TGPStringFormat* stringFormat, const TGPBrush* brush);
    TStatus DrawString(const QString& string, int32_t length, const TGPFont* font, const TGPPointF& origin,
                       const TGPBrush* brush);
    // Several strings in one font and brush, as DrawString would draw them one by one; on a PDF
    // device plain strings of one face go out as one glyph run.
    TStatus DrawStrings(const std::vector<TGPPlacedString>& strings, const TGPFont* font,
                        const TGPStringFormat* format, const TGPBrush* brush);
    // Whether text in brush goes out as glyph runs on this device (see FillGlyphRuns).
    bool KeepsTextAsGlyphs(const TGPBrush& brush);
    // Glyphs laid out elsewhere: on a PDF device with an upright, unskewed mapping they go out in a
    // solid brush as text of the embedded fonts. All runs or none: false with nothing drawn where
    // any run needs outlines.
    bool FillGlyphRuns(const std::vector<TGPGlyphRun>& runs, const TGPBrush& brush);
    TStatus MeasureString(const QString& string, int32_t length, const TGPFont* font,
                          const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                          TGPRectF* boundingBox, int32_t* codepointsFitted = nullptr,
                          int32_t* linesFilled = nullptr) const;
    TStatus MeasureString(const QString& string, int32_t length, const TGPFont* font,
                          const TGPSizeF& layoutRectSize, const TGPStringFormat* stringFormat, TGPSizeF* size,
                          int32_t* codepointsFitted = nullptr, int32_t* linesFilled = nullptr) const;
    TStatus MeasureString(const QString& string, int32_t length, const TGPFont* font, const TGPPointF& origin,
                          const TGPStringFormat* stringFormat, TGPRectF* boundingBox) const;
    TStatus MeasureString(const QString& string, int32_t length, const TGPFont* font,
                          const TGPRectF& layoutRect, TGPRectF* boundingBox) const;
    TStatus MeasureString(const QString& string, int32_t length, const TGPFont* font, const TGPPointF& origin,
                          TGPRectF* boundingBox) const;
    // One region per character range of stringFormat, each set to the union of its rectangles.
    TStatus MeasureCharacterRanges(const QString& string, int32_t length, const TGPFont* font,
                                   const TGPRectF& layoutRect, const TGPStringFormat* stringFormat,
                                   int32_t regionCount, TGPRegion* regions) const;

    // Images.
    TStatus DrawImage(TGPImage* image, const TGPPointF& point);
    TStatus DrawImage(TGPImage* image, float x, float y);
    TStatus DrawImage(TGPImage* image, const TGPRectF& rect);
    TStatus DrawImage(TGPImage* image, float x, float y, float width, float height);
    TStatus DrawImage(TGPImage* image, const TGPPoint& point);
    TStatus DrawImage(TGPImage* image, int32_t x, int32_t y);
    TStatus DrawImage(TGPImage* image, const TGPRect& rect);
    TStatus DrawImage(TGPImage* image, int32_t x, int32_t y, int32_t width, int32_t height);
    // destPoints: upper-left, upper-right, lower-left.
    TStatus DrawImage(TGPImage* image, const TGPPointF* destPoints, int32_t count);
    TStatus DrawImage(TGPImage* image, float x, float y, float srcx, float srcy, float srcwidth,
                      float srcheight, TUnit srcUnit);
    TStatus DrawImage(TGPImage* image, const TGPRectF& destRect, float srcx, float srcy, float srcwidth,
                      float srcheight, TUnit srcUnit, const TGPImageAttributes* imageAttributes = nullptr);
    TStatus DrawImage(TGPImage* image, const TGPRect& destRect, int32_t srcx, int32_t srcy, int32_t srcwidth,
                      int32_t srcheight, TUnit srcUnit, const TGPImageAttributes* imageAttributes = nullptr);
    TStatus DrawImage(TGPImage* image, const TGPRectF& destRect, const TGPRectF& sourceRect, TUnit srcUnit,
                      const TGPImageAttributes* imageAttributes = nullptr);
    TStatus DrawImage(TGPImage* image, const TGPPointF* destPoints, int32_t count, float srcx, float srcy,
                      float srcwidth, float srcheight, TUnit srcUnit,
                      const TGPImageAttributes* imageAttributes = nullptr);
    // The image one pixel per device pixel, its top left corner on device pixel (x, y): nothing is
    // sampled.
    TStatus DrawImageAtDevicePixel(TGPImage* image, int32_t x, int32_t y);

    // Clip, kept in device space.
    TStatus SetClip(const TGPGraphics* g, TCombineMode combineMode = CombineModeReplace);
    TStatus SetClip(const TGPRectF& rect, TCombineMode combineMode = CombineModeReplace);
    TStatus SetClip(const TGPRect& rect, TCombineMode combineMode = CombineModeReplace);
    TStatus SetClip(const TGPGraphicsPath* path, TCombineMode combineMode = CombineModeReplace);
    TStatus SetClip(const TGPRegion* region, TCombineMode combineMode = CombineModeReplace);
    TStatus IntersectClip(const TGPRectF& rect);
    TStatus IntersectClip(const TGPRect& rect);
    TStatus IntersectClip(const TGPRegion* region);
    TStatus ExcludeClip(const TGPRectF& rect);
    TStatus ExcludeClip(const TGPRect& rect);
    TStatus ExcludeClip(const TGPRegion* region);
    TStatus ResetClip();
    TStatus TranslateClip(float dx, float dy);
    TStatus TranslateClip(int32_t dx, int32_t dy);
    TStatus GetClip(TGPRegion* region) const;
    TStatus GetClipBounds(TGPRectF* rect) const;
    TStatus GetClipBounds(TGPRect* rect) const;
    bool IsClipEmpty() const;
    TStatus GetVisibleClipBounds(TGPRectF* rect) const;
    TStatus GetVisibleClipBounds(TGPRect* rect) const;
    bool IsVisibleClipEmpty() const;
    bool IsVisible(int32_t x, int32_t y) const;
    bool IsVisible(const TGPPoint& point) const;
    bool IsVisible(int32_t x, int32_t y, int32_t width, int32_t height) const;
    bool IsVisible(const TGPRect& rect) const;
    bool IsVisible(float x, float y) const;
    bool IsVisible(const TGPPointF& point) const;
    bool IsVisible(float x, float y, float width, float height) const;
    bool IsVisible(const TGPRectF& rect) const;

    GraphicsState Save();
    TStatus Restore(GraphicsState gstate);

    // Open point arrays and the rounded rectangle drawn stroke by stroke.
    TStatus DrawLinesF(const TGPPen* pen, const TPointFDynArray& points);
    TStatus DrawPolygonF(const TGPPen* pen, const TPointFDynArray& points);
    TStatus DrawPolygonI(const TGPPen* pen, const std::vector<TPoint>& points);
    TStatus DrawCurveF(const TGPPen* pen, const TPointFDynArray& points);
    TStatus FillPolygonF(const TGPBrush* brush, const TPointFDynArray& points,
                         TFillMode fillMode = FillModeAlternate);
    TStatus FillPolygonI(const TGPBrush* brush, const std::vector<TPoint>& points,
                         TFillMode fillMode = FillModeAlternate);
    TStatus DrawRoundRect(const TGPPen* pen, const TGPRectF& rect, float roundW, float roundH);
    TStatus DrawRoundRect(const TGPPen* pen, const TGPRect& rect, int32_t roundW, int32_t roundH);
    TStatus DrawRoundRect(const TGPPen* pen, const TRect& rect, int32_t roundW, int32_t roundH);

    // A drawing that looks the same wherever the world mapping puts it: on a PDF device it is kept
    // once per file under key and placed by the mapping at each later use with the same clip and
    // the same turn, scale and mirror. True: draw it now; false: it was placed, or nothing of it
    // shows. EndKept follows each.
    bool BeginKept(quintptr key);
    void EndKept();

    // World to device pixels (page transform after the world matrix, then the painter's mapping).
    const QTransform& WorldToDevice() const { return FWorldToDevice; }
    // The device area painted on, in device pixels.
    QRectF DeviceBounds() const;
    // Where rect lands on a raster device that world units reach by scaling and moving alone, in
    // device pixels; false on vector devices and for turned, skewed or mirrored mappings.
    bool UprightDeviceRect(const TGPRectF& rect, QRectF& device) const;
    // deviceArea cut to the painter's device when it reaches far beyond it
    QPainterPath CutToPainterDevice(const QPainterPath& deviceArea) const;
    // Device pixels per world unit of the page transform alone (vertical), as font sizes need it.
    float PixelsPerWorldUnit() const;

protected:
    QPainter* Painter() const { return FPainter; }
    QPaintDevice* Device() const { return FDevice; }
    // Strokes and fills a world-space geometry with the current state.
    virtual TStatus StrokeGeometry(const TGPPen* pen, const gdip::PathGeometry& geometry);
    virtual TStatus FillGeometry(const TGPBrush* brush, const gdip::PathGeometry& geometry);
    TStatus FillDeviceArea(const TGPBrush& brush, const QPainterPath& deviceArea, bool text = false);
    // Sets the painter's transform, clip, hints and composition for the next call; ink: where the
    // call paints, in device pixels, when known.
    bool PreparePainter(bool text = false, const QRectF* ink = nullptr);
    // Whether there is a painter to paint with now, without setting its state.
    bool PainterReady();
    // PreparePainter for a fill through a cached mask that takes the clip itself, on a
    // premultiplied raster image: the painter is left unclipped and the clip unrasterised until
    // the next PreparePainter. False where the plain preparation is needed or costs nothing.
    bool PrepareUnclipped(bool text = false);
    // A solid brush on a PDF device with a mapping that only scales and moves: rectangles go out as
    // they are, in the brush's colour and no pen.
    bool SolidPdfRects(const TGPBrush* brush, const QRectF* ink = nullptr);

private:
    struct State;
    void Init(QPainter* painter, float dpiX, float dpiY);
    void UpdateTransform();
    TStatus CombineClip(const TGPRegion& deviceArea, TCombineMode mode);
    TGPRegion DeviceRegion(const QPainterPath& worldArea) const;
    TStatus DrawText(const QString& string, int32_t length, const TGPFont* font, const TGPRectF& layoutRect,
                     const TGPStringFormat* format, const TGPBrush* brush);
    // Device-space glyph areas in a solid brush from the text masks; false with nothing drawn
    // where the plain fill is needed.
    bool FillMaskedText(const TGPBrush& brush, const std::vector<QPainterPath>& areas);
    // The clip as the painter gets it, in device space; none without a clip.
    std::optional<QPainterPath> DeviceClip() const;
    // On a PDF device with an upright, unskewed mapping a solid text goes out as glyphs of an
    // embedded font; false with nothing drawn where outlines are needed.
    bool DrawGlyphText(const QString& text, const TGPFontFamily& family, int32_t style, float em,
                       const TGPRectF& layoutRect, const TGPStringFormat* format, const TGPBrush& brush,
                       TStatus& status);
    bool GlyphRunsPossible(const TGPBrush& brush) const;
    // A face as the PDF device takes its glyphs, at one pixel size.
    struct TGlyphFace;
    TGlyphFace GlyphFaceOf(gdip::FontFace* face, double pixelSize) const;
    // onDots: origins on whole device dots, as for the digits beside a symbol's bars
    void EmitGlyphRun(const gdip::GlyphPlacement& glyphs, const TGlyphFace& face, const TGPBrush& brush,
                      bool onDots = false);
    TStatus DrawImageParallelogram(TGPImage* image, const TGPPointF dest[3], const TGPRectF& srcRect,
                                   TUnit srcUnit, const TGPImageAttributes* attributes);
    TGPRectF ImageBounds(TGPImage& image) const;
    TGPGraphicsPath& Scratch();
    // Notes where the next paint may ink the fresh page: within device, or within the clip. A paint
    // that is not of one opaque colour blends with what lies beneath: the white left out goes under
    // it first, where the page is still bare.
    void NoteInk(const QRectF& device, bool plain);
    void NoteClipInk(bool plain);
    void WhitenUnder(const QRectF& device);
    // The pen that glyphs of a solid brush take their colour from, set before the clip.
    void SetTextPen(const TGPBrush& brush);
    // Whether the clip of rect would cut any of the glyphs or their decorations.
    bool CutsGlyphs(const TGPRectF& rect, const gdip::GlyphPlacement& glyphs, const std::optional<QRectF>& ink) const;
    // Where the glyphs may ink on the device; none when it is unknown.
    std::optional<QRectF> GlyphInk(const gdip::GlyphPlacement& glyphs, const TGlyphFace& face) const;
    // Where glyphs at device positions may ink, from their face's box; none when it is unknown.
    std::optional<QRectF> GlyphInk(const gdip::GlyphPlacement& glyphs, const QList<QPointF>& positions,
                                   double pixelSize) const;
    // An opaque white brush on a fresh PDF page with an upright mapping, which may be left out where
    // nothing lies beneath.
    bool PaperWhite(const TGPBrush* brush) const;
    // Whether a device rectangle lies where nothing has been painted on the fresh page.
    bool InkFree(const QRectF& device) const;

    QPaintDevice* FDevice = nullptr;
    QPainter* FPainter = nullptr;
    std::unique_ptr<QPainter> FOwnPainter;
    bool FExternalPainter = false;
    float FDpiX = 96;
    float FDpiY = 96;

    QTransform FWorld;
    TUnit FPageUnit = UnitDisplay;
    float FPageScale = 1;
    QTransform FPage;
    QTransform FBase; // the given painter's mapping
    QTransform FWorldToDevice;
    QTransform FRender; // FWorldToDevice with the pixel offset
    bool FHasBaseClip = false;
    QPainterPath FBaseClip; // the given painter's clip, device space

    TGPRegion FClip; // device space
    TSmoothingMode FSmoothing = SmoothingModeDefault;
    TTextRenderingHint FTextHint = TextRenderingHintSystemDefault;
    TInterpolationMode FInterpolation = InterpolationModeDefault;
    TPixelOffsetMode FPixelOffset = PixelOffsetModeDefault;
    TCompositingMode FCompositing = CompositingModeSourceOver;
    TCompositingQuality FCompositingQuality = CompositingQualityDefault;
    uint32_t FTextContrast = 4;
    int32_t FOriginX = 0;
    int32_t FOriginY = 0;

    std::vector<State> FStates;
    GraphicsState FNextState = 1;
    bool FPainterDirty = true;
    bool FPainterText = false;
    bool FInHdc = false;
    bool FClipGrown = false; // the painter's clip is FGrownFrom grown to whole dots
    QRectF FGrownFrom;
    bool FTrackInk = false;
    bool FOpaqueOnly = true;
    std::vector<QRectF> FInked; // device areas that may hold ink since SetFreshPage
    std::vector<QRectF> FBareWhite; // white fills left out since
    std::unique_ptr<TGPGraphicsPath> FScratch; // reused for the shapes of single calls
    int FKeptDepth = 0;
    bool FKeptForm = false; // the outermost kept drawing goes into a form
    bool FKeptOpaqueOnly = true;
};

// Saves the graphics' state and restores it when the scope ends, also on an exception.
class TGPStateGuard
{
public:
    explicit TGPStateGuard(TGPGraphics* Graphics) : FGraphics(Graphics), FState(Graphics->Save()) {}
    explicit TGPStateGuard(TGPGraphics& Graphics) : TGPStateGuard(&Graphics) {}
    ~TGPStateGuard() { FGraphics->Restore(FState); }
    TGPStateGuard(const TGPStateGuard&) = delete;
    TGPStateGuard& operator=(const TGPStateGuard&) = delete;

private:
    TGPGraphics* FGraphics;
    GraphicsState FState;
};
