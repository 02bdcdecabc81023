// A paint device that writes a PDF 1.4 file page by page: fills and clips as paths, pictures as
// image objects, glyph runs as text in embedded subsets of their TrueType faces, drawings the same on
// every label as forms written once and placed on each.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QPageLayout>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>

#include <memory>

class TPdfFaceSource;
struct TPdfDocument;

class TPdfPaintEngine : public QPaintEngine
{
public:
    explicit TPdfPaintEngine(TPdfDocument& document);
    ~TPdfPaintEngine() override;

    // Glyphs of the face at pixelSize at their positions in the painter's coordinates, coloured by
    // the pen: text in the face's subset; a face the file cannot embed fills its glyphs' outlines.
    void DrawGlyphs(const std::shared_ptr<const TPdfFaceSource>& face, double pixelSize,
                    const QList<quint32>& glyphs, const QList<QPointF>& positions);

    // A drawing the same wherever it goes, kept once per file as a form: place maps its
    // coordinates to the device. 1: draw it now (it goes into a new form, placed here); 2 or 3: a
    // form drawn under key with the same clip and the same turn, scale and mirror is placed here,
    // 2 when it painted in opaque colours alone; 0: nothing shows, it is left out. EndForm follows
    // each, with whether what was drawn into a new form was opaque colours alone.
    int BeginForm(quintptr key, const QTransform& place);
    void EndForm(bool plain);

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::Pdf; }
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawRects(const QRect* rects, int count) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    void drawTextItem(const QPointF& p, const QTextItem& item) override;

private:
    TPdfDocument& FDocument;
};

class TPdfWriter : public QPaintDevice
{
public:
    // Opens the file; the first page is begun.
    TPdfWriter(const QString& fileName, const QPageLayout& layout, int dpi, const QString& title);
    ~TPdfWriter() override;

    bool IsOpen() const;
    bool NewPage();
    // Writes what is left and puts the file in place; false when anything could not be written.
    bool Finish();
    // Drops the file.
    void Abort();

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<TPdfDocument> FDocument;
    std::unique_ptr<TPdfPaintEngine> FEngine;
};
