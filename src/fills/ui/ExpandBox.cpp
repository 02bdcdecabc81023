/*
 * Keeps an open or closed state for a drop-down box and lets its owner paint the content and react
 * to clicks. The button and a left click on the box itself both lead to Click, which toggles
 * FOpened and raises the events; the button reads that state back through Opened to choose its
 * arrow, so each change of state also repaints it.
 */
#include "fills/ui/ExpandBox.h"

#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/win/Canvas.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>

namespace {

// The drop-down button: an arrow down while the box is closed, up while it is open.
class TExpandButton : public TImgSpeedBtn
{
public:
    TExpandButton(TExpandBox* Box) : TImgSpeedBtn(Box), FBox(Box) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        TImgSpeedBtn::paintEvent(e);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Sized from the shorter side: a button 16 wide and 25 high gives 15 * 0.45 = 6.75 for the
        // width and half of that for the height.
        const double w = std::min(r.width(), r.height()) * 0.45;
        const double h = w / 2;
        // The arrow moves one pixel right and down while the button is held.
        const QPointF c = r.center() + QPointF(FState == bsDown ? 1 : 0, FState == bsDown ? 1 : 0);
        QPainterPath arrow;
        if (FBox->Opened()) {
            arrow.moveTo(c.x() - w / 2, c.y() + h / 2);
            arrow.lineTo(c.x() + w / 2, c.y() + h / 2);
            arrow.lineTo(c.x(), c.y() - h / 2);
        } else {
            arrow.moveTo(c.x() - w / 2, c.y() - h / 2);
            arrow.lineTo(c.x() + w / 2, c.y() - h / 2);
            arrow.lineTo(c.x(), c.y() + h / 2);
        }
        arrow.closeSubpath();
        p.fillPath(arrow, ColorOf(isEnabled() ? clBtnText : clGrayText));
    }

private:
    TExpandBox* FBox;
};

// QRect::right and bottom name the last pixel inside, while TRect ends one past it: a QRect at 0
// with width 10 has right 9 and becomes Right 10.
TRect ToRect(const QRect& r)
{
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

} // namespace

TExpandBox::TExpandBox(QWidget* AOwner) : TCustomPelPanel(AOwner), FButton(new TExpandButton(this))
{
    resize(ScaleDpi(185), ScaleDpi(25));
    SetColor(clWindow);
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    SetBorderWidth(1);
    SetBorderColor(clWindowFrame);
    FButton->resize(ScaleDpi(16), height());
    FButton->OnClick = [this](QObject*) { Click(); };
    // Placed last, when bevels and border have their final values.
    PlaceButton();
}

// FOpened is set before OnOpen, so the handler already sees the box as open. OnClick follows on
// opening and closing alike.
void TExpandBox::Click()
{
    if (FOpened) {
        FOpened = false;
    } else {
        FOpened = true;
        if (OnOpen)
            OnOpen(this);
    }
    FButton->update();
    if (OnClick)
        OnClick(this);
}

// Does nothing while the cursor is over the box. A click there toggles the state itself; closing
// first would make that click open the box again. No event is raised.
void TExpandBox::Close()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    FOpened = false;
    FButton->update();
}

void TExpandBox::PlaceButton()
{
    const QRect client = InnerRect();
    FButton->setGeometry(client.right() + 1 - FButton->width(), client.top(), FButton->width(), client.height());
}

void TExpandBox::resizeEvent(QResizeEvent* e)
{
    TCustomPelPanel::resizeEvent(e);
    PlaceButton();
}

void TExpandBox::mousePressEvent(QMouseEvent* e)
{
    FPressed = e->button() == Qt::LeftButton;
    TCustomPelPanel::mousePressEvent(e);
}

void TExpandBox::mouseReleaseEvent(QMouseEvent* e)
{
    // A click counts only if the left button went down here and is released inside the box.
    const bool click = FPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    FPressed = false;
    TCustomPelPanel::mouseReleaseEvent(e);
    if (click)
        Click();
}

void TExpandBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFrame(painter);
    PaintInner(painter);
    PaintContent(painter);
    DoPaint(painter);
}

void TExpandBox::PaintContent(QPainter& Painter)
{
    // Leaves out the button and a small gap, and clips the owner's drawing to the rest. A box too
    // narrow for any content skips OnDraw.
    QRect r = InnerRect();
    r.setRight(r.right() - FButton->width() - ScaleDpi(2));
    if (!r.isValid() || !OnDraw)
        return;
    Painter.save();
    Painter.setClipRect(r);
    TCanvas canvas(&Painter);
    OnDraw(this, &canvas, ToRect(r));
    Painter.restore();
}
