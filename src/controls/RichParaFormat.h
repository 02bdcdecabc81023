// The paragraph ruler above a rich edit: a metric scale as wide as the editor's text, the
// indents and tab stops of the selected paragraphs, dragged with the mouse and written back
// as paragraph formats.
#pragma once

#include "controls/MyRichEdit.h"
#include "foundation/widgets/PelPanel.h"

#include <QtGui/QImage>
#include <QtGui/QPolygon>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

enum TDownObj : uint8_t
{
    doNone,
    doFirst,
    doNext,
    doLeft,
    doRight,
    doTabs
};

class TRichParaFormat : public TCustomPelPanel
{
public:
    struct TTabMarker
    {
        int32_t Position = 0; // buffer x; -1 while dragged off the strip
        TTabJustify Justify = tjLeft;
        TTabFiller Filler = tfNone;
    };

    explicit TRichParaFormat(QWidget* AOwner = nullptr);
    ~TRichParaFormat() override;

    TMyRichEdit* Associate() const { return FRichEdit; }
    void SetAssociate(TMyRichEdit* Value);
    int32_t TextWidth() const { return FBuffer.width(); }
    void SetTextWidth(int32_t Value);
    int32_t Offset() const { return FOffset; }
    void SetOffset(int32_t Value);

    // What the last paint found: the scale, the strip, the marker places and the tabs.
    const QRect& RulerRect() const { return FRulerRect; }
    const QRect& TabRect() const { return FTabRect; }
    const std::vector<int32_t>& Raster() const { return FRaster; }
    int32_t PosFirst() const { return FPosFirst; }
    int32_t PosLeft() const { return FPosLeft; }
    int32_t PosRight() const { return FPosRight; }
    const std::vector<TTabMarker>& TabInfos() const { return FTabInfos; }
    // Whether the marker was greyed (value not uniform): first, hanging, right.
    bool Greyed(TDownObj Marker) const;
    TDownObj DownObj() const { return FDownObj; }
    const QImage& Buffer() const { return FBuffer; }
    // Paints the buffer as the panel shows it.
    void PaintBuffer();
    int32_t Snap(int32_t X) const;

    QMenu* TabsPopup();
    // Runs a popup menu at a screen point; exec unless replaced (tests).
    static std::function<void(QMenu* Menu, const QPoint& At)>& ExecPopup();

protected:
    void PaintInner(QPainter& Painter) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void PaintScale(QPainter& P, const QColor& Fill);
    void PaintTabs(QPainter& P, const RichTextDoc::TParaFormat& F);
    void PaintMarker(QPainter& P, TDownObj Kind, int32_t X, bool Grey);
    int32_t Px(int32_t Twips) const;
    int32_t Tw(int32_t Pixels) const;
    int32_t ScreenPixels() const;
    void WriteTabs();
    void ShowGuide(bool On);
    void TabMenuClick(QAction* Item);
    int32_t TabAt(const QPoint& P) const;

    TMyRichEdit* FRichEdit = nullptr;
    QRect FRulerRect;
    QRect FTabRect;
    int32_t FIndent = 6;
    int32_t FOffset = 0;
    QImage FBuffer;
    QPolygon FRgnFirst, FRgnNext, FRgnLeft, FRgnRight;
    bool FGreyFirst = false, FGreyNext = false, FGreyRight = false;
    int32_t FPosFirst = 0, FPosLeft = 0, FPosRight = 0;
    std::vector<TTabMarker> FTabInfos;
    std::vector<int32_t> FRaster;
    TDownObj FDownObj = doNone;
    int32_t FLinePos = 0;
    int32_t FTabIndex = -1;
    TTabJustify FNewJustify = tjLeft;
    TTabFiller FNewFiller = tfNone;
    QWidget* FGuide = nullptr;
    QMenu* FTabsPopup = nullptr;
};
