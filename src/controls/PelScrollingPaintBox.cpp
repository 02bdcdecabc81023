// The scrolling paint box and the zoomable edit box.
#include "controls/PelScrollingPaintBox.h"

#include "platform/win/Canvas.h"
#include "platform/win/CursorRegistry.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SystemInfo.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include <algorithm>

// The paint area: hands its painting and mouse events to the box.
class TPelPaintArea : public QWidget
{
public:
    TPelPaintArea(TPelScrollingPaintBox* Box, QWidget* Parent) : QWidget(Parent), FBox(Box)
    {
        // Qt does not erase the area first, so PaintAreaPaint has to cover all of it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        TCanvas canvas(&painter);
        // The canvas lives on this stack frame, so the field is valid only during PaintAreaPaint
        // and is cleared right after. OnPaint handlers are passed just the box, not the canvas.
        FBox->FCanvas = &canvas;
        FBox->PaintAreaPaint(&canvas);
        FBox->FCanvas = nullptr;
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        TMouseButton button;
        if (ButtonOf(e->button(), button))
            FBox->PaintAreaMouseDown(button, ShiftOf(e), e->pos().x(), e->pos().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        FBox->PaintAreaMouseMove(ShiftOf(e), e->pos().x(), e->pos().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        TMouseButton button;
        if (ButtonOf(e->button(), button))
            FBox->PaintAreaMouseUp(button, ShiftOf(e), e->pos().x(), e->pos().y());
    }

private:
    static bool ButtonOf(Qt::MouseButton Button, TMouseButton& Out)
    {
        switch (Button) {
        case Qt::LeftButton:
            Out = mbLeft;
            return true;
        case Qt::RightButton:
            Out = mbRight;
            return true;
        case Qt::MiddleButton:
            Out = mbMiddle;
            return true;
        default:
            return false;
        }
    }
    static TShiftState ShiftOf(const QMouseEvent* e)
    {
        return ShiftStateOf(int(e->modifiers()), int(e->buttons()));
    }

    TPelScrollingPaintBox* FBox;
};

// ---------------------------------------------------------------- scrolling paint box

TPelScrollingPaintBox::TPelScrollingPaintBox(QWidget* AOwner) : QScrollArea(AOwner)
{
    // Built without a parent because setWidget reparents it and takes ownership.
    FPaintBox = new TPelPaintArea(this, nullptr);
    FPaintBox->resize(100, 100);
    setWidget(FPaintBox);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
}

TPelScrollingPaintBox::~TPelScrollingPaintBox() = default;

QWidget* TPelScrollingPaintBox::PaintArea() const
{
    return FPaintBox;
}

QSize TPelScrollingPaintBox::ClientSize() const
{
    return viewport()->size();
}

int32_t TPelScrollingPaintBox::ScrollHeight() const
{
    return FPaintBox->height();
}

int32_t TPelScrollingPaintBox::ScrollWidth() const
{
    return FPaintBox->width();
}

// The paint area is resized before ScrollSizeChanged runs, because the override in TGPEditBox
// reads the new size from it. Negative sizes become 0.
void TPelScrollingPaintBox::SetPaintAreaSize(int32_t Width, int32_t Height)
{
    FPaintBox->resize(std::max(Width, 0), std::max(Height, 0));
    ScrollSizeChanged();
    FPaintBox->update();
}

void TPelScrollingPaintBox::SetScrollSize(int32_t Width, int32_t Height)
{
    // Unless FAutoSize is set, the area is kept at least as large as the viewport: asking for 250
    // by 500 in a viewport of 300 by 200 gives 300 by 500.
    if (!FAutoSize) {
        Width = std::max(Width, ClientSize().width());
        Height = std::max(Height, ClientSize().height());
    }
    SetPaintAreaSize(Width, Height);
}

void TPelScrollingPaintBox::SetScrollHeight(int32_t Value)
{
    if (Value == FPaintBox->height())
        return;
    if (!FAutoSize)
        Value = std::max(Value, ClientSize().height());
    SetPaintAreaSize(FPaintBox->width(), Value);
}

void TPelScrollingPaintBox::SetScrollWidth(int32_t Value)
{
    if (Value == FPaintBox->width())
        return;
    if (!FAutoSize)
        Value = std::max(Value, ClientSize().width());
    SetPaintAreaSize(Value, FPaintBox->height());
}

void TPelScrollingPaintBox::resizeEvent(QResizeEvent* e)
{
    // The area grows with the viewport but is not shrunk here: at 300 by 200, a viewport of 400 by
    // 150 makes it 400 by 200. This goes ahead of the base handler, which works out the scroll
    // bars from the area's size.
    if (!FAutoSize) {
        const QSize client = ClientSize();
        const int32_t w = std::max(FPaintBox->width(), client.width());
        const int32_t h = std::max(FPaintBox->height(), client.height());
        if (w != FPaintBox->width() || h != FPaintBox->height())
            FPaintBox->resize(w, h);
    }
    QScrollArea::resizeEvent(e);
    ScrollSizeChanged();
}

void TPelScrollingPaintBox::enterEvent(QEnterEvent* e)
{
    QScrollArea::enterEvent(e);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TPelScrollingPaintBox::leaveEvent(QEvent* e)
{
    QScrollArea::leaveEvent(e);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TPelScrollingPaintBox::ScrollBy(int32_t DX, int32_t DY)
{
    // setValue keeps the result within the bar's range, so callers need not clamp.
    if (DX != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + DX);
    if (DY != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + DY);
}

void TPelScrollingPaintBox::MakeVisible(const QPoint& P)
{
    if (!ScrollRect().contains(P))
        return;
    // The paint area's position is minus the scroll offset, so adding it turns area coordinates
    // into viewport coordinates.
    const QPoint c = P + FPaintBox->pos();
    const QSize client = ClientSize();
    int32_t dx = 0, dy = 0;
    if (c.x() < 0)
        dx = c.x();
    else if (c.x() > client.width())
        dx = c.x() - client.width();
    if (c.y() < 0)
        dy = c.y();
    else if (c.y() > client.height())
        dy = c.y() - client.height();
    ScrollBy(dx, dy);
}

void TPelScrollingPaintBox::MakeVisible(const QRect& R)
{
    const QRect g = R.adjusted(-FHorzMargin, -FVertMargin, FHorzMargin, FVertMargin)
                        .translated(FPaintBox->pos());
    const QSize client = ClientSize();
    // one axis: edges from Low to High against the client's extent
    auto delta = [](int32_t Low, int32_t High, int32_t Extent) {
        if (Low < 0)
            return Low;
        // With an extent of 300, edges 250 and 350 give 50, which just brings the high edge in.
        // Edges 50 and 400 are too far apart to fit, so 50 is returned to put the low edge at the
        // border.
        if (High > Extent)
            return High - Low > Extent ? Low : High - Extent;
        return 0;
    };
    ScrollBy(delta(g.left(), g.left() + g.width(), client.width()),
             delta(g.top(), g.top() + g.height(), client.height()));
}

QRect TPelScrollingPaintBox::ScrollRect() const
{
    return QRect(0, 0, FPaintBox->width(), FPaintBox->height());
}

QRect TPelScrollingPaintBox::VisibleRect() const
{
    // Scrolled 120 to the right, the area's x is -120 and the left edge here is 120. The size is
    // the viewport's, so the rectangle can reach past a smaller area.
    return QRect(-FPaintBox->x(), -FPaintBox->y(), ClientSize().width(), ClientSize().height());
}

void TPelScrollingPaintBox::PaintAreaMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TPelScrollingPaintBox::PaintAreaMouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TPelScrollingPaintBox::PaintAreaMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TPelScrollingPaintBox::PaintAreaPaint(TCanvas* Canvas)
{
    Canvas->Handle()->fillRect(FPaintBox->rect(), palette().color(QPalette::Window));
    if (OnPaint)
        OnPaint(this);
}

void TPelScrollingPaintBox::ScrollSizeChanged() {}

// ---------------------------------------------------------------- zoomable edit box

namespace {

std::function<QMenu*(TGPEditMenu)>& EditBoxMenuProvider()
{
    // One provider serves every edit box; it is created on first use.
    static std::function<QMenu*(TGPEditMenu)> provider;
    return provider;
}

// White on the objects layer lets the layers below show.
constexpr QRgb EditBoxTransparent = 0xFFFFFFFFu;

} // namespace

TGPEditBox::TGPEditBox(QWidget* AOwner) : TPelScrollingPaintBox(AOwner)
{
    // The layers start at 1 by 1; the ScrollSizeChanged call below gives them the paint area's
    // size. FBackground stays null until SetUseBackground.
    FObjectBmp = std::make_unique<TBitmap>(1, 1, pf32bit);
    FSelectBmp = std::make_unique<TBitmap>(1, 1, pf32bit);
    FPaintBmp = std::make_unique<TBitmap>(1, 1, pf32bit);
    FSetScrollWidth = PaintArea()->width();
    FSetScrollHeight = PaintArea()->height();
    ScrollSizeChanged();
}

TGPEditBox::~TGPEditBox() = default;

int32_t TGPEditBox::Zoom() const
{
    // FScale is a float, so 70 percent is held as about 0.69999999 and must be rounded, not cut,
    // to read back as 70.
    return Round(double(FScale) * 100);
}

void TGPEditBox::SetZoom(int32_t Value)
{
    if (Value == Zoom())
        return;
    FScale = float(Value / 100.0);
    if (OnZooming)
        OnZooming(this, FScale);
    // Each zoom starts from the unscaled size, so repeated zooming adds no rounding error: a width
    // of 400 at 150 percent gives 600. The layers must have their new size before RepaintAll draws
    // into them.
    SetScrollSize(Round(double(FSetScrollWidth) * FScale), Round(double(FSetScrollHeight) * FScale));
    RepaintAll();
}

void TGPEditBox::SetScrollHeight(int32_t Value)
{
    if (Value == FSetScrollHeight)
        return;
    // Kept unscaled for SetZoom; the base class gets scaled pixels, so 200 at scale 1.5 becomes
    // 300.
    FSetScrollHeight = Value;
    TPelScrollingPaintBox::SetScrollHeight(Round(double(Value) * FScale));
    UpdateOutRect();
}

void TGPEditBox::SetScrollWidth(int32_t Value)
{
    if (Value == FSetScrollWidth)
        return;
    FSetScrollWidth = Value;
    TPelScrollingPaintBox::SetScrollWidth(Round(double(Value) * FScale));
    UpdateOutRect();
}

void TGPEditBox::UpdateOutRect()
{
    // The paint area in unscaled units, as the paint handlers receive it: 600 pixels at scale 1.5
    // are 400. It can exceed the size that was set, because the area may have been raised to the
    // viewport.
    FOutRect = QRect(0, 0, Round(PaintArea()->width() / double(FScale)),
                     Round(PaintArea()->height() / double(FScale)));
}

void TGPEditBox::SetUseBackground(bool Value)
{
    if (Value == FUseBackground)
        return;
    FUseBackground = Value;
    // The new layer takes the size of the others, and ScrollSizeChanged keeps it in step later. It
    // is not painted here; RepaintBkGrd or RepaintAll does that.
    if (Value)
        FBackground = std::make_unique<TBitmap>(FObjectBmp->Width(), FObjectBmp->Height(), pf32bit);
    else
        FBackground.reset();
}

void TGPEditBox::ScrollSizeChanged()
{
    // A layer is at least 1 by 1 even when the area is empty. resizeEvent comes here on each
    // resize, so layers that already fit are skipped.
    const int32_t w = std::max(PaintArea()->width(), 1), h = std::max(PaintArea()->height(), 1);
    for (TBitmap* layer : {FPaintBmp.get(), FObjectBmp.get(), FSelectBmp.get(), FBackground.get()})
        if (layer && (layer->Width() != w || layer->Height() != h))
            layer->SetSize(w, h);
    UpdateOutRect();
}

void TGPEditBox::RepaintBkGrd()
{
    // Handlers draw over what the layer already holds, since nothing here clears it.
    if (FBackground && OnPaintBkGrd)
        OnPaintBkGrd(this, FBackground->Canvas(), FOutRect, FScale);
    PaintArea()->update();
}

void TGPEditBox::RepaintObjs()
{
    if (OnPaintObjs)
        OnPaintObjs(this, FObjectBmp->Canvas(), FOutRect, FScale);
    FObjectBmp->Canvas()->Release();
    PaintWorkLayer();
    PaintArea()->update();
}

// Does not request a repaint of the area; callers do that once their layers are done.
void TGPEditBox::PaintWorkLayer()
{
    if (OnPaintWork)
        OnPaintWork(this, FSelectBmp->Canvas(), FOutRect, FScale);
    FSelectBmp->Canvas()->Release();
}

void TGPEditBox::RepaintWork()
{
    PaintWorkLayer();
    PaintArea()->update();
}

void TGPEditBox::RepaintAll()
{
    if (FBackground && OnPaintBkGrd)
        OnPaintBkGrd(this, FBackground->Canvas(), FOutRect, FScale);
    if (OnPaintObjs)
        OnPaintObjs(this, FObjectBmp->Canvas(), FOutRect, FScale);
    FObjectBmp->Canvas()->Release();
    PaintWorkLayer();
    PaintArea()->update();
}

// Builds the picture anew from white at each paint, in the order background, objects, work layer,
// so the XOR step never meets its own earlier result.
void TGPEditBox::Compose()
{
    for (TBitmap* layer : {FBackground.get(), FObjectBmp.get(), FSelectBmp.get()})
        if (layer)
            layer->Canvas()->Release();
    QImage& out = FPaintBmp->Image();
    out.fill(Qt::white);
    QPainter painter(&out);
    if (FBackground)
        painter.drawImage(0, 0, FBackground->Image());
    // the objects without their white
    QImage objects = FObjectBmp->Image().convertToFormat(QImage::Format_ARGB32);
    // The test ignores the alpha byte: 0x00FFFFFF counts as white too, while 0xFFFEFFFF stays
    // visible.
    for (int32_t y = 0; y < objects.height(); ++y) {
        // scanLine detaches the copy, so FObjectBmp keeps its white pixels and only this picture
        // gets holes.
        auto* line = reinterpret_cast<QRgb*>(objects.scanLine(y));
        for (int32_t x = 0; x < objects.width(); ++x)
            if ((line[x] | 0xFF000000u) == EditBoxTransparent)
                line[x] = 0;
    }
    painter.drawImage(0, 0, objects);
    // Black pixels in the work layer leave the colour below unchanged and white ones invert it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(0, 0, FSelectBmp->Image());
}

void TGPEditBox::PaintAreaPaint(TCanvas* Canvas)
{
    // The base version is not called, so OnPaint is not raised for this box.
    Compose();
    Canvas->Handle()->drawImage(0, 0, FPaintBmp->Image());
}

void TGPEditBox::PaintAreaMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    // Handlers get unscaled coordinates: a press at 300 with scale 1.5 is reported as 200.
    TPelScrollingPaintBox::PaintAreaMouseDown(Button, Shift, Round(X / double(FScale)), Round(Y / double(FScale)));
}

void TGPEditBox::PaintAreaMouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
    TPelScrollingPaintBox::PaintAreaMouseMove(Shift, Round(X / double(FScale)), Round(Y / double(FScale)));
}

void TGPEditBox::PaintAreaMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    TPelScrollingPaintBox::PaintAreaMouseUp(Button, Shift, Round(X / double(FScale)), Round(Y / double(FScale)));
}

void TGPEditBox::SetEditCursor(int32_t Cursor)
{
    FEditCursor = Cursor;
    PaintArea()->setCursor(CursorRegistry::Instance().Cursor(Cursor));
}

void TGPEditBox::SetEditPopupMenu(TGPEditMenu Menu)
{
    FPopupMenu = Menu;
}

void TGPEditBox::SetPopupMenuProvider(std::function<QMenu*(TGPEditMenu Menu)> Provider)
{
    EditBoxMenuProvider() = std::move(Provider);
}

void TGPEditBox::contextMenuEvent(QContextMenuEvent* e)
{
    // The provider is tested first because calling an empty std::function throws. It may also
    // return null, which leaves the event to the parent.
    QMenu* menu = FPopupMenu != gemNone && EditBoxMenuProvider() ? EditBoxMenuProvider()(FPopupMenu) : nullptr;
    if (!menu) {
        e->ignore();
        return;
    }
    // popup returns at once, so the menu must outlive this call; it is not deleted here.
    menu->popup(e->globalPos());
    e->accept();
}
