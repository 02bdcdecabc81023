/*
 * Scrolls a page of child widgets and lets the right mouse button drag it. A pan works on a
 * picture: StartMoving grabs the viewport into FBuffer, Moving shows that picture shifted on an
 * overlay, and EndMoving turns the total drag into new scroll bar values and removes the overlay.
 * A non-null FBuffer is the panning state, so Moving and EndMoving do nothing unless StartMoving
 * got a snapshot. Scroll bar actions are reported to OnScrollHorz and OnScrollVert, while the
 * wheel sets the bars directly.
 */
#include "controls/PelScrollBox.h"

#include "foundation/Basics.h"
#include "platform/win/CursorRegistry.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

namespace {

constexpr int32_t crScrollHand = 99;

TScrollCode ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return scLineDown;
    case QAbstractSlider::SliderSingleStepSub:
        return scLineUp;
    case QAbstractSlider::SliderPageStepAdd:
        return scPageDown;
    case QAbstractSlider::SliderPageStepSub:
        return scPageUp;
    case QAbstractSlider::SliderToMinimum:
        return scTop;
    case QAbstractSlider::SliderToMaximum:
        return scBottom;
    case QAbstractSlider::SliderMove:
        return scTrack;
    default:
        return scPosition;
    }
}

TShiftState EventShiftState(const QInputEvent* e)
{
    TShiftState shift = GetShiftState();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (mods & Qt::ShiftModifier)
        shift |= ssShift;
    if (mods & Qt::AltModifier)
        shift |= ssAlt;
    if (mods & Qt::ControlModifier)
        shift |= ssCtrl;
    return shift;
}

} // namespace

// Covers the viewport while panning and shows the snapshot where the pointer has dragged it.
class TPelScrollBoxPanView : public QWidget
{
public:
    explicit TPelScrollBoxPanView(QWidget* Parent) : QWidget(Parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Mouse events pass through to the viewport underneath, whose events drive the pan.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QImage Frame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, Frame);
    }
};

TPelScrollBox::TPelScrollBox(QWidget* AOwner) : QScrollArea(AOwner), FContent(new QWidget)
{
    setWidgetResizable(false);
    setWidget(FContent);
    FContent->resize(0, 0);
    // The signal comes after the slider position has changed but before value() follows, so
    // sliderPosition() is the one that holds the new position.
    QObject::connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int action) {
        Notify(true, ScrollCodeOf(action), horizontalScrollBar()->sliderPosition());
    });
    QObject::connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this](int action) {
        Notify(false, ScrollCodeOf(action), verticalScrollBar()->sliderPosition());
    });
    QObject::connect(horizontalScrollBar(), &QAbstractSlider::sliderReleased, this,
                     [this] { Notify(true, scEndScroll, horizontalScrollBar()->value()); });
    QObject::connect(verticalScrollBar(), &QAbstractSlider::sliderReleased, this,
                     [this] { Notify(false, scEndScroll, verticalScrollBar()->value()); });
}

TPelScrollBox::~TPelScrollBox() = default;

void TPelScrollBox::Notify(bool Horizontal, TScrollCode Code, int32_t Position)
{
    // A position the handler changes is not applied.
    int32_t pos = Position;
    const TScrollEvent& handler = Horizontal ? OnScrollHorz : OnScrollVert;
    if (handler)
        handler(this, Code, pos);
}

bool TPelScrollBox::AnyBarVisible() const
{
    // Compares ranges instead of asking whether the bars are shown; a page that fits has maximum
    // equal to minimum and cannot be panned.
    return horizontalScrollBar()->maximum() > horizontalScrollBar()->minimum() ||
           verticalScrollBar()->maximum() > verticalScrollBar()->minimum();
}

void TPelScrollBox::StartMoving(QWidget* Control, int32_t X, int32_t Y)
{
    if (Panning() || !AnyBarVisible())
        return;
    FMoveControl = Control;
    // Taken before Control is hidden, so the control is still in the picture that gets dragged.
    FBuffer = viewport()->grab().toImage();
    if (FBuffer.isNull())
        return;
    QPoint start(X, Y);
    if (Control) {
        // Moving and EndMoving work in viewport coordinates, so the start point is mapped to them;
        // the viewport must be an ancestor of Control.
        start = Control->mapTo(viewport(), start);
        Control->hide();
    }
    FClickedX = start.x();
    FClickedY = start.y();
    FOffset = QPoint();
    Moving(FClickedX, FClickedY);
}

QImage TPelScrollBox::PanImage() const
{
    if (!Panning())
        return QImage();
    QImage frame(FBuffer.size(), QImage::Format_RGB32);
    // Keeps the offset in logical pixels on scaled screens. An offset of (30, -10) leaves a white
    // strip 30 wide on the left and 10 high at the bottom.
    frame.setDevicePixelRatio(FBuffer.devicePixelRatio());
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.drawImage(FOffset, FBuffer);
    return frame;
}

void TPelScrollBox::Moving(int32_t X, int32_t Y)
{
    if (!Panning())
        return;
    // Measured from the press point, not from the last move, so skipped moves add no error.
    FOffset = QPoint(X - FClickedX, Y - FClickedY);
    if (!FPanView)
        FPanView = new TPelScrollBoxPanView(viewport());
    FPanView->setGeometry(viewport()->rect());
    FPanView->Frame = PanImage();
    FPanView->show();
    FPanView->raise();
    FPanView->update();
    viewport()->setCursor(CursorRegistry::Instance().Cursor(crScrollHand));
}

void TPelScrollBox::EndMoving(int32_t X, int32_t Y)
{
    if (!Panning())
        return;
    // Dragging left scrolls right: pressed at 200, released at 150 and with the bar at 40, the
    // value becomes 40 + 200 - 150 = 90. setValue keeps it within the bar's range.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + FClickedX - X);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + FClickedY - Y);
    FBuffer = QImage();
    delete FPanView;
    // The QPointer is null if the control was destroyed during the pan.
    if (FMoveControl)
        FMoveControl->show();
    FMoveControl = nullptr;
    viewport()->unsetCursor();
    viewport()->update();
}

void TPelScrollBox::UpdateScrollBars()
{
    const QList<QWidget*> children = FContent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // With no children the old size stays. Otherwise children at x 10 with width 100 and at x 80
    // with width 50 give a page 130 wide.
    if (children.isEmpty())
        return;
    int32_t right = 0;
    int32_t bottom = 0;
    for (const QWidget* child : children) {
        right = std::max(right, child->x() + child->width());
        bottom = std::max(bottom, child->y() + child->height());
    }
    FContent->resize(right, bottom);
}

void TPelScrollBox::Paint(QPainter&) {}

void TPelScrollBox::paintEvent(QPaintEvent* e)
{
    QScrollArea::paintEvent(e);
    QPainter painter(viewport());
    Paint(painter);
}

void TPelScrollBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && FCanPan) {
        const QPoint p = e->position().toPoint();
        StartMoving(nullptr, p.x(), p.y());
    }
    QScrollArea::mousePressEvent(e);
}

void TPelScrollBox::mouseMoveEvent(QMouseEvent* e)
{
    if (FCanPan && Panning()) {
        const QPoint p = e->position().toPoint();
        Moving(p.x(), p.y());
    }
    QScrollArea::mouseMoveEvent(e);
}

void TPelScrollBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && FCanPan) {
        const QPoint p = e->position().toPoint();
        EndMoving(p.x(), p.y());
    }
    QScrollArea::mouseReleaseEvent(e);
}

void TPelScrollBox::wheelEvent(QWheelEvent* e)
{
    const TShiftState shift = EventShiftState(e);
    const QPoint delta = e->angleDelta();
    const QPoint pos = e->position().toPoint();
    if (delta.y() != 0) {
        if (OnMouseWheel && OnMouseWheel(shift, delta.y(), pos)) {
            e->accept();
            return;
        }
        if (shift & (ssShift | ssAlt | ssCtrl)) {
            e->ignore();
            return;
        }
        // One usual wheel notch is 120, so it moves the bar by 120; a turn away from the user is
        // positive and scrolls up.
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        e->accept();
        return;
    }
    if (delta.x() != 0) {
        // Tilting is stricter than turning: any shift state or held button passes the event on,
        // and OnMouseWheel is not asked.
        if (shift != 0 || e->buttons() != Qt::NoButton) {
            e->ignore();
            return;
        }
        // A positive delta is a tilt to the left.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        e->accept();
        return;
    }
    e->ignore();
}
