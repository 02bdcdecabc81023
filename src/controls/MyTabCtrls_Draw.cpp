// Painting of the tabs, the pane and the scroll arrows; check boxes in tabs; the tab hint.
#include "controls/MyTabCtrls.h"

#include "controls/MyTabCtrls_Private.h"
#include "foundation/Basics.h"
#include "graphics/MyImgList.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolTip>

namespace {

// Draws a tab control's background, tabs, pane frame and scroll arrows, and reacts to the mouse
// where that changes the picture. A paint event makes the style hook draw the inactive tabs, then
// the frame, then the active tab on top. Each tab's drawing leaves its final rectangles in the
// hook, and the check box variant places its box from them and stores it in the sheet. Later
// clicks are tested against that stored box, so hit testing depends on the last painting. The
// arrows ask the hook for a finished image, and the hint window watches application events by
// itself to know when to close.
QTabBar::Shape ShapeOf(TTabPosition position)
{
    switch (position) {
    case tpBottom:
        return QTabBar::RoundedSouth;
    case tpLeft:
        return QTabBar::RoundedWest;
    case tpRight:
        return QTabBar::RoundedEast;
    default:
        return QTabBar::RoundedNorth;
    }
}

bool Horizontal(TTabPosition position)
{
    return position == tpTop || position == tpBottom;
}

} // namespace

// ---- TTabScrollArrows ----

TTabScrollArrows::TTabScrollArrows(TCustomTabControl* AControl) : QWidget(AControl), FControl(AControl)
{
    // Without tracking, moves arrive only while a button is down and the arrows would show no
    // hover state.
    setMouseTracking(true);
}

// Returns 0 for the left half, 1 for the right half and -1 outside. With an odd width the right
// half gets the extra pixel: at width 33, x = 15 gives 0 and x = 16 gives 1. PaintUpDown splits
// the width the same way, so the two must change together.
int32_t TTabScrollArrows::HalfAt(const QPoint& P) const
{
    if (!rect().contains(P))
        return -1;
    return P.x() < width() / 2 ? 0 : 1;
}

void TTabScrollArrows::paintEvent(QPaintEvent*)
{
    // The hook renders into FImage first, so the image copied below shows the current pressed and
    // hot halves.
    if (TPelTabControlStyleHook* hook = FControl->StyleHook())
        hook->PaintUpDown();
    QPainter painter(this);
    if (!FImage.isNull())
        painter.drawImage(0, 0, FImage);
}

void TTabScrollArrows::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // One press scrolls by one tab, -1 for the left half and 1 for the right. The half is
    // remembered so that it can be drawn sunken until the release.
    FPressedHalf = HalfAt(e->position().toPoint());
    if (FPressedHalf >= 0)
        FControl->ScrollTabs(FPressedHalf == 0 ? -1 : 1);
    update();
}

void TTabScrollArrows::mouseReleaseEvent(QMouseEvent*)
{
    FPressedHalf = -1;
    update();
}

void TTabScrollArrows::mouseMoveEvent(QMouseEvent* e)
{
    const int32_t hot = HalfAt(e->position().toPoint());
    // Repaints only when the pointer crosses into another half, not on each move.
    if (hot != FHotHalf) {
        FHotHalf = hot;
        update();
    }
}

void TTabScrollArrows::leaveEvent(QEvent*)
{
    FHotHalf = -1;
    update();
}

// ---- TPelTabControlStyleHook ----

TPelTabControlStyleHook::TPelTabControlStyleHook(TCustomTabControl* AControl) : FControl(AControl) {}

TPelTabControlStyleHook::~TPelTabControlStyleHook() = default;

// The lookup goes by object name among direct children, so the arrows must carry exactly this
// name. FUpDownHandle is a QPointer: it turns null when the arrows are destroyed, and the next
// call searches again. Returns null while there is no such child.
QWidget* TPelTabControlStyleHook::UpDown()
{
    if (!FUpDownHandle)
        FUpDownHandle =
            FControl->findChild<QWidget*>(QStringLiteral("TabScrollArrows"), Qt::FindDirectChildrenOnly);
    return FUpDownHandle;
}

// Only painting is consumed here. Mouse and child events return false after the hook has updated
// its own state, so the control still processes them.
bool TPelTabControlStyleHook::HandleEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Paint: {
        QPainter painter(FControl);
        Paint(painter);
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        FMouseInControl = true;
        const int32_t hot = FControl->IndexOfTabAt(p.x(), p.y());
        // IndexOfTabAt runs on each move, but a repaint is requested only when the result differs
        // from the stored hot tab.
        if (hot != FHotTab) {
            FHotTab = hot;
            FControl->update();
        }
        return false;
    }
    case QEvent::Enter:
        MouseEnter();
        return false;
    case QEvent::Leave:
        MouseLeave();
        return false;
    case QEvent::ChildAdded:
        // Fills the cached handle early. If the new child is not found by name yet, nothing is
        // cached and a later call looks again.
        UpDown();
        return false;
    default:
        return false;
    }
}

void TPelTabControlStyleHook::MouseEnter()
{
    FMouseInControl = true;
}

void TPelTabControlStyleHook::MouseLeave()
{
    FMouseInControl = false;
    if (FHotTab >= 0) {
        FHotTab = -1;
        FControl->update();
    }
}

// The order matters: inactive tabs first, then the frame over their edge, then the active tab over
// the frame so that it appears joined to the pane. DrawTab is virtual, so a derived hook adds its
// parts to each tab from here.
void TPelTabControlStyleHook::Paint(QPainter& Canvas)
{
    const QRect display = FControl->DisplayRect();
    const int32_t active = FControl->TabIndex();
    Canvas.save();
    // Keeps the background, the inactive tabs and the frame out of the display area.
    Canvas.setClipRegion(QRegion(FControl->rect()) - QRegion(display));
    FControl->PaintBackground(Canvas);
    for (int32_t i = 0; i < FControl->TabCount(); ++i)
        if (i != active)
            DrawTab(Canvas, i);
    if (FControl->PaneFrame()) {
        QRect pane = display;
        const TTabPosition position = FControl->TabPosition();
        // The margin on the sides away from the tab row is applied to all four sides. With tabs on
        // top, a 200 x 100 control and a display area of 192 x 70 at (4, 26), dx and dy are both 4
        // and the pane becomes 200 x 78 at (0, 22). For tabs at the bottom or right, the free
        // margins are the left and top ones.
        if (position == tpTop || position == tpLeft) {
            const int32_t dx = FControl->width() - (display.x() + display.width());
            const int32_t dy = FControl->height() - (display.y() + display.height());
            pane.adjust(-dx, -dy, dx, dy);
        } else {
            pane.adjust(-display.left(), -display.top(), display.left(), display.top());
        }
        // Leaves only a ring two pixels wide for the style to draw in, so a style that fills the
        // whole frame cannot cover the inside.
        Canvas.setClipRegion(Canvas.clipRegion() - QRegion(pane.adjusted(2, 2, -2, -2)));
        pane.adjust(0, 0, 1, 0);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(FControl);
        opt.rect = pane;
        opt.shape = ShapeOf(position);
        opt.lineWidth = 1;
        FControl->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &Canvas, FControl);
    }
    Canvas.restore();
    // Drawn after the restore and therefore without the clip above, since the active tab is
    // enlarged and overlaps the frame. The index can be -1 when no tab is selected.
    if (active >= 0 && active < FControl->TabCount())
        DrawTab(Canvas, active);
}

// Measures the caption with the canvas font, so the tab's own font must be set before the call.
// ImageRect stays null when the tab has no valid image, and DrawTab uses that as its test. The
// rectangles are not turned: for side tabs the text rectangle is tall and narrow.
void TPelTabControlStyleHook::LayoutTab(QPainter& Canvas, int32_t Index, const QRect& TabRect, bool Active,
                                        QRect& ImageRect, QRect& TextRect) const
{
    ImageRect = QRect();
    const TTabPosition position = FControl->TabPosition();
    const int32_t tw = QFontMetrics(Canvas.font(), FControl).horizontalAdvance(FControl->TabText(Index));
    const TMyImageList* images = FControl->Images();
    const int32_t image = FControl->GetImageIndex(Index);
    const int32_t right = TabRect.x() + TabRect.width();
    const int32_t bottom = TabRect.y() + TabRect.height();
    if (images && image >= 0 && image < images->Count()) {
        const int32_t iw = images->Width();
        const int32_t ih = images->Height();
        switch (position) {
        case tpTop:
        case tpBottom: {
            int32_t y = TabRect.top() + (TabRect.height() - ih) / 2;
            // The image moves one pixel away from the pane on the active tab, matching the shift
            // DrawTab gives the text.
            if (Active)
                y += position == tpTop ? -1 : 1;
            ImageRect = QRect(TabRect.left() + 3, y, iw, ih);
            const int32_t left = ImageRect.left() + iw + 3;
            const int32_t end = std::min(left + tw, right - 3);
            TextRect = QRect(left, TabRect.top(), std::max(end - left, 0), TabRect.height());
            // Centres image and text as one block, never moving it left. For a tab at x = 10, 80
            // wide, with a 16 pixel image and 30 pixel text, the image starts at 13 and the text
            // ends at 62. The block is 49 wide, so the shift is 10 + 15 - 13 = 12, giving image 25
            // and text 44. A long caption is cut at right - 3 instead, and the shift becomes 0.
            const int32_t shift = std::max(
                TabRect.left() + (TabRect.width() - (end - ImageRect.left())) / 2 - ImageRect.left(), 0);
            ImageRect.translate(shift, 0);
            TextRect.translate(shift, 0);
            break;
        }
        // Text on the left reads upwards, so its beginning is at the bottom and the image goes
        // there. On the right it reads downwards and the image goes to the top.
        case tpLeft:
            ImageRect = QRect(TabRect.left() + (TabRect.width() - iw) / 2, bottom - 3 - ih, iw, ih);
            TextRect = QRect(TabRect.left(), TabRect.top(), TabRect.width(), ImageRect.top() - TabRect.top());
            break;
        case tpRight:
            ImageRect = QRect(TabRect.left() + (TabRect.width() - iw) / 2, TabRect.top() + 3, iw, ih);
            TextRect =
                QRect(TabRect.left(), ImageRect.top() + ih, TabRect.width(), bottom - ImageRect.top() - ih);
            break;
        }
        return;
    }
    if (!Horizontal(position)) {
        TextRect = TabRect;
        return;
    }
    // Text that does not fit between two-pixel margins gets the full inner width and is elided
    // later; otherwise it is centred. In a 60 pixel tab, 58 pixel text gets a rectangle 56 wide,
    // while 40 pixel text starts 10 pixels in.
    const int32_t left = TabRect.left() + 2;
    if (left + tw > right - 2)
        TextRect = QRect(left, TabRect.top(), std::max(right - 2 - left, 0), TabRect.height());
    else
        TextRect = QRect(TabRect.left() + (TabRect.width() - tw) / 2, TabRect.top(), tw, TabRect.height());
}

void TPelTabControlStyleHook::DrawTab(QPainter& Canvas, int32_t Index)
{
    // Cleared before the early return, so that a tab which is not drawn leaves null rectangles.
    // The check box hook relies on this to drop the box of a tab that was scrolled away.
    FLastTabRect = QRect();
    FLastTextRect = QRect();
    QRect r = FControl->TabRect(Index);
    if (r.isNull() || r.left() < 0)
        return;
    const bool active = Index == FControl->TabIndex();
    const TTabPosition position = FControl->TabPosition();
    // The active tab grows and inactive side tabs shrink, which makes the active one stand out. A
    // horizontal active tab at (50, 2), 60 x 20, becomes 60 x 24 at (50, 0), and the widening
    // further down makes it 64 x 24 at (48, 0) in a single-line row.
    if (Horizontal(position)) {
        if (active)
            r.adjust(0, -2, 0, 2);
    } else if (active) {
        r.adjust(-2, 0, 0, 0);
    } else {
        r.adjust(0, 0, -2, 0);
    }
    Canvas.save();
    QFont font = FControl->font();
    // The font must be on the canvas before LayoutTab and the eliding, because both measure with
    // it.
    FControl->ApplyTabFont(Index, font);
    Canvas.setFont(font);

    QStyleOptionTab opt;
    opt.initFrom(FControl);
    // initFrom describes the whole control, so its focus and hover flags would apply to every tab.
    // Focus is dropped and hover is set again for the hot inactive tab alone.
    opt.state &= ~QStyle::State_HasFocus;
    opt.shape = ShapeOf(position);
    opt.position = QStyleOptionTab::Middle;
    if (active)
        opt.state |= QStyle::State_Selected;
    if (FMouseInControl && FHotTab == Index && !active)
        opt.state |= QStyle::State_MouseOver;
    else
        opt.state &= ~QStyle::State_MouseOver;
    QStyle* style = FControl->style();
    if (active) {
        const int32_t grow = FControl->MultiLine() ? 1 : 2;
        r.adjust(-2, 0, grow, 0);
        Canvas.save();
        // Cuts the two bottom corner pixels out of the active shape. The inner save and restore
        // keep this clip away from the image and text drawn afterwards.
        QRegion clip(r);
        clip -= QRegion(r.left(), r.bottom(), 1, 1);
        clip -= QRegion(r.right(), r.bottom(), 1, 1);
        Canvas.setClipRegion(clip);
        opt.rect = r;
        style->drawControl(QStyle::CE_TabBarTabShape, &opt, &Canvas, FControl);
        // Covers the inside of the style's shape with a fade from white to the button face colour.
        // It leaves a border of two pixels at the top and sides, but reaches the bottom edge.
        const QRect g = r.adjusted(2, 2, -2, 0);
        QLinearGradient gradient(g.topLeft(), g.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, ColorOf(clBtnFace));
        Canvas.fillRect(g, gradient);
        Canvas.restore();
    } else {
        opt.rect = r;
        style->drawControl(QStyle::CE_TabBarTabShape, &opt, &Canvas, FControl);
    }

    QRect imageRect;
    QRect textRect;
    LayoutTab(Canvas, Index, r, active, imageRect, textRect);
    if (!imageRect.isNull()) {
        const QImage image = FControl->Images()->Image(FControl->GetImageIndex(Index));
        if (FControl->isEnabled()) {
            Canvas.drawImage(imageRect.topLeft(), image);
        } else {
            QStyleOption o;
            o.initFrom(FControl);
            Canvas.drawPixmap(imageRect.topLeft(),
                              style->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(image), &o));
        }
    }
    QColor textColor = FControl->palette().color(QPalette::WindowText);
    // The per-tab colour is asked for only while the control is enabled; a disabled control shows
    // all captions in gray.
    if (FControl->isEnabled())
        FControl->ApplyTabTextColor(Index, textColor);
    Canvas.setPen(FControl->isEnabled() ? textColor : ColorOf(clGrayText));
    if (FControl->OnBeforeDrawTab)
        FControl->OnBeforeDrawTab(FControl, Index, r, active);
    // Stores the enlarged rectangle, not the one from TabRect, so whatever a derived hook adds
    // lines up with the tab as it appears.
    FLastTabRect = r;
    FLastTextRect = textRect;

    const QString text = FControl->TabText(Index);
    if (active && position == tpTop)
        textRect.translate(0, -1);
    else if (active && position == tpBottom)
        textRect.translate(0, 1);
    if (Horizontal(position)) {
        // Elided by the metrics the tab was laid out with.
        const QString shown =
            QFontMetrics(Canvas.font(), FControl)
                .elidedText(text, Qt::ElideRight, textRect.width() + 1, Qt::TextShowMnemonic);
        DrawTextFlags(&Canvas, shown, textRect.adjusted(0, 0, 1, 0), DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    } else {
        // Turned text, reading upwards on the left and downwards on the right.
        Canvas.translate(QRectF(textRect).center());
        // The origin now lies at the centre of the text rectangle, so width and height swap in the
        // turned system: a rectangle 20 wide and 80 tall becomes (-40, -10), 80 x 20. This branch
        // does not elide.
        Canvas.rotate(position == tpLeft ? -90 : 90);
        const QRect turned(-textRect.height() / 2, -textRect.width() / 2, textRect.height(),
                           textRect.width());
        Canvas.drawText(turned, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    Canvas.restore();
}

// Renders both halves into an image and hands it to the arrows widget, whose paintEvent then
// copies it. Does nothing when the arrows are absent or have no size.
void TPelTabControlStyleHook::PaintUpDown()
{
    auto* arrows = dynamic_cast<TTabScrollArrows*>(UpDown());
    if (!arrows || arrows->width() <= 0 || arrows->height() <= 0)
        return;
    QImage image(arrows->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(ColorOf(clBtnFace));
    QPainter painter(&image);
    QStyle* style = arrows->style();
    const int32_t half = arrows->width() / 2;
    for (int32_t side = 0; side < 2; ++side) {
        QStyleOptionButton opt;
        opt.initFrom(arrows);
        opt.rect = side == 0 ? QRect(0, 0, half, arrows->height())
                             : QRect(half, 0, arrows->width() - half, arrows->height());
        opt.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        // A half looks sunken only while the pointer is still on it, so dragging off a pressed
        // arrow raises it again.
        if (arrows->PressedHalf() == side && arrows->HotHalf() == side)
            opt.state |= QStyle::State_Sunken;
        else if (arrows->HotHalf() == side)
            opt.state |= QStyle::State_MouseOver | QStyle::State_Raised;
        else
            opt.state |= QStyle::State_Raised;
        style->drawPrimitive(QStyle::PE_PanelButtonTool, &opt, &painter, arrows);
        opt.rect = opt.rect.adjusted(3, 3, -3, -3);
        style->drawPrimitive(side == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight, &opt,
                             &painter, arrows);
    }
    painter.end();
    arrows->SetImage(image);
}

// ---- TTabControlStyleHookCheckBox ----

TTabControlStyleHookCheckBox::TTabControlStyleHookCheckBox(TCustomTabControl* AControl)
    : TPelTabControlStyleHook(AControl)
{}

// Looks for the point in the rectangles stored by the last painting. A tab that was not drawn has
// a null rectangle, which contains no point. Returns -1 when no box is hit or the control is not a
// TCheckPageControl.
int32_t TTabControlStyleHookCheckBox::CheckBoxAt(const QPoint& P) const
{
    const auto* control = dynamic_cast<const TCheckPageControl*>(FControl);
    if (!control)
        return -1;
    for (int32_t i = 0; i < control->TabCount(); ++i) {
        const TCheckTabSheet* sheet = control->GetTabSheet(i);
        if (sheet && sheet->CheckBoxRect().contains(P))
            return i;
    }
    return -1;
}

bool TTabControlStyleHookCheckBox::HandleEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a fast double click arrives as this event. Treating it as a press keeps
    // the box's sunken look right for quick clicking.
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton)
            break;
        FPressed = CheckBoxAt(m->position().toPoint());
        // Consuming the press keeps it from the control, so clicking a check box does not also
        // select its tab.
        if (FPressed >= 0) {
            FControl->update();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton)
            break;
        const bool pressed = FPressed >= 0;
        // Cleared before toggling, so a repaint caused by the toggle no longer shows the box as
        // pressed.
        FPressed = -1;
        const int32_t index = CheckBoxAt(m->position().toPoint());
        if (index >= 0) {
            // The cast needs no check, because CheckBoxAt returns an index only for a
            // TCheckPageControl. The toggle happens at the release, so letting go outside the
            // boxes changes nothing.
            if (TCheckTabSheet* sheet = static_cast<TCheckPageControl*>(FControl)->GetTabSheet(index))
                sheet->ToggleClickCheck();
            FControl->update();
            return true;
        }
        if (pressed)
            FControl->update();
        break;
    }
    case QEvent::MouseMove: {
        // The base class updates the hot tab first; the hot box is tracked separately because the
        // pointer can enter or leave a box without changing tabs.
        const bool handled = TPelTabControlStyleHook::HandleEvent(e);
        const int32_t hot = CheckBoxAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (hot != FHotIndex) {
            FHotIndex = hot;
            FControl->update();
        }
        return handled;
    }
    default:
        break;
    }
    return TPelTabControlStyleHook::HandleEvent(e);
}

void TTabControlStyleHookCheckBox::MouseEnter()
{
    TPelTabControlStyleHook::MouseEnter();
    FHotIndex = -1;
}

void TTabControlStyleHookCheckBox::MouseLeave()
{
    TPelTabControlStyleHook::MouseLeave();
    const bool wasHot = FHotIndex >= 0;
    FHotIndex = -1;
    if (wasHot)
        FControl->update();
}

// The base drawing must come first, as it fills FLastTabRect and FLastTextRect. It also restores
// the canvas, so the box is drawn upright even on tabs with turned text.
void TTabControlStyleHookCheckBox::DrawTab(QPainter& Canvas, int32_t Index)
{
    TPelTabControlStyleHook::DrawTab(Canvas, Index);
    auto* control = dynamic_cast<TCheckPageControl*>(FControl);
    TCheckTabSheet* sheet = control ? control->GetTabSheet(Index) : nullptr;
    if (!sheet)
        return;
    if (FLastTabRect.isNull()) {
        // Not drawn: nothing to hit.
        sheet->SetCheckBoxRect(QRect());
        return;
    }
    const int32_t size = ScaleDpi(14);
    // The box starts three pixels left of the text and covers the spaces that AdjustTabText puts
    // before the caption. Vertically it is centred in the drawn tab: at size 14, a tab with top 2
    // and height 24 puts it at 2 + 5 = 7.
    const QRect box(FLastTextRect.left() - 3, FLastTabRect.top() + (FLastTabRect.height() - size) / 2, size,
                    size);
    sheet->SetCheckBoxRect(box);
    QStyleOptionButton opt;
    opt.initFrom(FControl);
    opt.rect = box;
    opt.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    // The pressed look wins over the hover look, and it stays until the button is released.
    if (FPressed == Index)
        opt.state |= QStyle::State_Sunken;
    else if (FHotIndex == Index)
        opt.state |= QStyle::State_MouseOver;
    switch (sheet->CheckBoxState()) {
    case cbUnchecked:
        opt.state |= QStyle::State_Off;
        break;
    case cbChecked:
        opt.state |= QStyle::State_On;
        break;
    case cbGrayed:
        opt.state |= QStyle::State_NoChange;
        break;
    }
    if (box.width() > 0)
        FControl->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &Canvas, FControl);
}

// ---- TMyHintWindow ----

MyTabCtrls::TMyHintWindow::TMyHintWindow(QWidget* AOwner) : QLabel(AOwner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TMyHintWindow"));
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    hide();
}

MyTabCtrls::TMyHintWindow::~TMyHintWindow()
{
    qApp->removeEventFilter(this);
}

// Can be called again while the hint is showing: the filter is taken off first and ends up
// installed once. The text is set before adjustSize, which takes the window size from it.
void MyTabCtrls::TMyHintWindow::ActivateHint(const QPoint& GlobalPos, const QString& Hint)
{
    setText(Hint);
    adjustSize();
    move(GlobalPos);
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    show();
}

// Removes the filter as well, so application events pass through this window only while a hint is
// active.
void MyTabCtrls::TMyHintWindow::ReleaseHint()
{
    qApp->removeEventFilter(this);
    hide();
}

// Keys, clicks and activation changes end the hint wherever they occur. Events sent to the hint
// window itself do not.
bool MyTabCtrls::TMyHintWindow::IsHintMsg(QObject* Receiver, QEvent* e) const
{
    if (Receiver == this)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationStateChange:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return true;
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove: {
        auto* widget = qobject_cast<QWidget*>(Receiver);
        // Mouse events also pass through window objects that are not widgets. Those moves are
        // ignored, and the decision is made when the widget itself receives the event.
        if (!widget)
            return false;
        auto* control = dynamic_cast<TPelTabControl*>(widget);
        if (!control)
            return true;
        const auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = e->type() == QEvent::MouseMove
                             ? m->position().toPoint()
                             : control->mapFromGlobal(m->globalPosition().toPoint());
        // Moving within the hinted tab keeps the hint. With LastHintTab at 2, a hit test of 2
        // leaves it open, while 3, -1 or -2 ends it.
        return control->TabHitTest(p) != control->LastHintTab();
    }
    default:
        return false;
    }
}

// Ending the hint does not consume the event, so the click or key that closes it still reaches its
// target.
bool MyTabCtrls::TMyHintWindow::eventFilter(QObject* Watched, QEvent* e)
{
    if (isVisible() && IsHintMsg(Watched, e))
        ReleaseHint();
    return QLabel::eventFilter(Watched, e);
}
