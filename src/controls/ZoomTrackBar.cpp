/*
 * Couples a slider that reports scroll codes with a panel that writes labels at the slider's
 * ticks. User input reaches TTrackBar::Action, or the release handlers, and goes through
 * OnUserScroll to the panel's UserScroll and DoScroll, which calls OnScroll. A position set by
 * code on the panel takes a shorter path, straight from SetPosition to DoScroll. The slider holds
 * the range, position and tick settings; the panel reads them back for its layout and labels, so
 * its setters must repaint or lay out again after changing the slider.
 */
#include "controls/ZoomTrackBar.h"

#include "platform/win/OwnerDraw.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QStylePainter>

#include <algorithm>

// ---- TTrackBar ----

TTrackBar::TTrackBar(QWidget* AOwner) : QSlider(Qt::Horizontal, AOwner)
{
    setRange(0, 100);
    setSingleStep(10);
    setPageStep(20);
    setFocusPolicy(Qt::StrongFocus);
    UpdateTicks();
    // Keys handled below, groove clicks and the wheel all arrive here as slider actions, so Action
    // is the common entry for reporting them.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { Action(action); });
}

void TTrackBar::SetMin(int32_t Value)
{
    setMinimum(Value);
    update();
}

void TTrackBar::SetMax(int32_t Value)
{
    setMaximum(Value);
    update();
}

void TTrackBar::SetFrequency(int32_t Value)
{
    FFrequency = Value;
    UpdateTicks();
}

void TTrackBar::SetTickStyle(TTickStyle Value)
{
    FTickStyle = Value;
    UpdateTicks();
}

TTrackBarOrientation TTrackBar::Orientation() const
{
    return orientation() == Qt::Horizontal ? trHorizontal : trVertical;
}

void TTrackBar::SetOrientation(TTrackBarOrientation Value)
{
    setOrientation(Value == trHorizontal ? Qt::Horizontal : Qt::Vertical);
    // The minimum stands on top, as it does on the left.
    setInvertedAppearance(Value == trVertical);
    UpdateTicks();
}

void TTrackBar::SetTickMarks(TTickMark Value)
{
    FTickMarks = Value;
    UpdateTicks();
}

void TTrackBar::SetThumbLength(int32_t Value)
{
    // At least 1, since the panel's AdjustLayout adds this length to the room for the ticks to get
    // the thickness of the bar.
    FThumbLength = std::max(Value, 1);
    update();
}

void TTrackBar::SetPosition(int32_t Value)
{
    // Blocking signals keeps valueChanged from going out as well, so a position set by code is
    // silent for everything connected to the slider.
    const QSignalBlocker block(this);
    setValue(std::clamp(Value, minimum(), maximum()));
}

void TTrackBar::SetSliderVisible(bool Value)
{
    FSliderVisible = Value;
    update();
}

void TTrackBar::SetSelStart(int32_t Value)
{
    FSelStart = Value;
    update();
}

void TTrackBar::SetSelEnd(int32_t Value)
{
    FSelEnd = Value;
    update();
}

// Translates tick style and tick marks into the slider's own settings. The above and below values
// are the same as Qt's left and right ones, so this mapping also serves a vertical bar.
void TTrackBar::UpdateTicks()
{
    if (FTickStyle == tsNone) {
        setTickPosition(QSlider::NoTicks);
    } else if (FTickMarks == tmBoth) {
        setTickPosition(QSlider::TicksBothSides);
    } else if (FTickMarks == tmTopLeft) {
        setTickPosition(QSlider::TicksAbove);
    } else {
        setTickPosition(QSlider::TicksBelow);
    }
    // Manual ticks without tick values: the two ends only.
    const int span = std::max(maximum() - minimum(), 1);
    // An interval of 0 would let Qt choose one from the single and page steps, hence the lower
    // limit of 1. For tsManual and a range of 0 to 100 the interval is 100, which leaves ticks at
    // 0 and 100.
    setTickInterval(FTickStyle == tsManual ? span : std::max(FFrequency, 1));
    update();
}

int32_t TTrackBar::TickPosition(int32_t Value) const
{
    if (Value < minimum() || Value > maximum())
        return -1;
    QStyleOptionSlider opt;
    // Asks the style where the handle would stand at Value and takes its centre. Only this copy of
    // the options is changed, so the real slider does not move, and labels follow whatever handle
    // size and margins the style uses.
    initStyleOption(&opt);
    opt.sliderPosition = Value;
    opt.sliderValue = Value;
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    return orientation() == Qt::Horizontal ? handle.center().x() : handle.center().y();
}

void TTrackBar::Action(int Action)
{
    TScrollCode code = scPosition;
    if (!SliderActionScrollCode(Action, isSliderDown(), code))
        return;
    // Remembers that a move is open, so that the release of the key or mouse button can close it
    // with scEndScroll.
    FMoved = true;
    // Qt emits actionTriggered after sliderPosition has moved but before value follows, so value()
    // would still give the old position here.
    if (OnUserScroll)
        OnUserScroll(code, sliderPosition());
    if (!isSliderDown() && code == scPosition) {
        // Wheel moves end at once.
        FMoved = false;
        if (OnUserScroll)
            OnUserScroll(scEndScroll, sliderPosition());
    }
}

// Handles the arrow keys itself because QSlider by default raises the value on Up, while here the
// minimum of a vertical bar is at the top. From 40, with the default steps, Down gives 50 and Page
// Down 60.
void TTrackBar::keyPressEvent(QKeyEvent* e)
{
    // Down, right and page down move towards the maximum.
    SliderAction action = SliderNoAction;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QSlider::keyPressEvent(e);
        return;
    }
    // Emits actionTriggered, which runs Action through the connection made in the constructor, so
    // the key needs no report of its own.
    triggerAction(action);
    e->accept();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* e)
{
    QSlider::keyReleaseEvent(e);
    // A held key can produce releases marked as auto-repeat; skipping them gives one scEndScroll
    // when the key really goes up.
    if (FMoved && !e->isAutoRepeat()) {
        FMoved = false;
        if (OnUserScroll)
            OnUserScroll(scEndScroll, value());
    }
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* e)
{
    // Must be read before the base class handles the release, as that clears the slider-down
    // state.
    const bool dragged = isSliderDown();
    QSlider::mouseReleaseEvent(e);
    // A finished drag reports its final place with scPosition first and then scEndScroll. Without
    // a drag, FMoved alone brings just the scEndScroll.
    if (dragged && OnUserScroll)
        OnUserScroll(scPosition, value());
    if (FMoved || dragged) {
        FMoved = false;
        if (OnUserScroll)
            OnUserScroll(scEndScroll, value());
    }
}

// Replaces QSlider's painting so that the handle can be left out while groove and ticks stay.
void TTrackBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    if (FSliderVisible)
        opt.subControls |= QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, opt);
}

// ---- TZoomTrackBar ----

TZoomTrackBar::TZoomTrackBar(QWidget* AOwner) : TCustomPelPanel(AOwner), FTrackBar(new TTrackBar(this))
{
    // The panel refuses the focus so that the bar inside takes it and receives the keys.
    setFocusPolicy(Qt::NoFocus);
    FTrackBar->OnUserScroll = [this](TScrollCode code, int32_t pos) { UserScroll(code, pos); };
    resize(150, 45);
    // A widget not yet shown gets its resize event later, so the bar is placed here to have valid
    // geometry at once.
    AdjustLayout();
}

TZoomTrackBar::~TZoomTrackBar() = default;

// Text number K belongs to the tick at Min + K * Frequency. The objects attached to the texts are
// carried over with them.
void TZoomTrackBar::SetLabels(const TStrings& Value)
{
    FLabels.Clear();
    for (int32_t i = 0; i < Value.Count(); ++i)
        FLabels.AddObject(Value.Strings(i), Value.Objects(i));
    update();
}

void TZoomTrackBar::SetLabelsVisible(bool Value)
{
    if (Value == FLabelsVisible)
        return;
    FLabelsVisible = Value;
    update();
}

// This getter and those after it ask the bar; the panel keeps no second copy that could fall out
// of step.
int32_t TZoomTrackBar::Min() const
{
    return FTrackBar->Min();
}
int32_t TZoomTrackBar::Max() const
{
    return FTrackBar->Max();
}
int32_t TZoomTrackBar::Frequency() const
{
    return FTrackBar->Frequency();
}
TTickStyle TZoomTrackBar::TickStyle() const
{
    return FTrackBar->TickStyle();
}
TTrackBarOrientation TZoomTrackBar::Orientation() const
{
    return FTrackBar->Orientation();
}
TTickMark TZoomTrackBar::TickMarks() const
{
    return FTrackBar->TickMarks();
}
int32_t TZoomTrackBar::ThumbLength() const
{
    return FTrackBar->ThumbLength();
}
int32_t TZoomTrackBar::Position() const
{
    return FTrackBar->Position();
}
int32_t TZoomTrackBar::LineSize() const
{
    return FTrackBar->LineSize();
}
int32_t TZoomTrackBar::PageSize() const
{
    return FTrackBar->PageSize();
}
bool TZoomTrackBar::SliderVisible() const
{
    return FTrackBar->SliderVisible();
}
int32_t TZoomTrackBar::SelStart() const
{
    return FTrackBar->SelStart();
}
int32_t TZoomTrackBar::SelEnd() const
{
    return FTrackBar->SelEnd();
}

// The bar repaints itself, but the labels are painted on the panel and depend on the range, so the
// panel needs its own update.
void TZoomTrackBar::SetMin(int32_t Value)
{
    FTrackBar->SetMin(Value);
    update();
}

void TZoomTrackBar::SetMax(int32_t Value)
{
    FTrackBar->SetMax(Value);
    update();
}

void TZoomTrackBar::SetFrequency(int32_t Value)
{
    FTrackBar->SetFrequency(Value);
    update();
}

void TZoomTrackBar::SetTickStyle(TTickStyle Value)
{
    FTrackBar->SetTickStyle(Value);
    update();
}

void TZoomTrackBar::SetOrientation(TTrackBarOrientation Value)
{
    FTrackBar->SetOrientation(Value);
    AdjustLayout();
}

void TZoomTrackBar::SetTickMarks(TTickMark Value)
{
    FTrackBar->SetTickMarks(Value);
    AdjustLayout();
}

void TZoomTrackBar::SetThumbLength(int32_t Value)
{
    FTrackBar->SetThumbLength(Value);
    AdjustLayout();
}

void TZoomTrackBar::SetPosition(int32_t Value)
{
    // Compared before clamping: with the bar at its maximum of 100, a Value of 150 passes this
    // test, the bar stays at 100 and OnScroll is still called with 100.
    if (Value == FTrackBar->Position())
        return;
    FTrackBar->SetPosition(Value);
    int32_t pos = FTrackBar->Position();
    DoScroll(scEndScroll, pos);
    // Takes over what the handler left in pos, clamped again and without a second report. If code
    // asks for 33 and the handler rounds pos to 30, the bar ends at 30. A SetPosition made inside
    // the handler is overwritten by this line.
    FTrackBar->SetPosition(pos);
}

void TZoomTrackBar::SetLineSize(int32_t Value)
{
    FTrackBar->SetLineSize(Value);
}
void TZoomTrackBar::SetPageSize(int32_t Value)
{
    FTrackBar->SetPageSize(Value);
}
void TZoomTrackBar::SetSliderVisible(bool Value)
{
    FTrackBar->SetSliderVisible(Value);
}
void TZoomTrackBar::SetSelStart(int32_t Value)
{
    FTrackBar->SetSelStart(Value);
}
void TZoomTrackBar::SetSelEnd(int32_t Value)
{
    FTrackBar->SetSelEnd(Value);
}

void TZoomTrackBar::SetEnabled(bool Value)
{
    TCustomPelPanel::SetEnabled(Value);
    FTrackBar->setEnabled(Value);
    // DrawLabel chooses its colours by the enabled state, so the labels have to be painted again.
    update();
}

// Moves by the user and by code both pass through here, so an override sees them all before
// OnScroll does.
void TZoomTrackBar::DoScroll(TScrollCode ScrollCode, int32_t& ScrollPos)
{
    if (OnScroll)
        OnScroll(this, ScrollCode, ScrollPos);
}

void TZoomTrackBar::UserScroll(TScrollCode Code, int32_t Pos)
{
    // The handler sees the bar's position; what it makes of it is not applied.
    int32_t pos = Pos;
    DoScroll(Code, pos);
}

// Gives the bar the full length of the inner rectangle and a thickness of thumb plus room for the
// ticks; the rest of the panel is left for the labels. With ticks at the top or left, the bar is
// pushed to the opposite edge to free the label side. For a horizontal bar with a thumb of 20,
// tmTopLeft and inner rows 0 to 44, h is 30 and the bar covers rows 15 to 44.
void TZoomTrackBar::AdjustLayout()
{
    const QRect inner = InnerRect();
    const int32_t thumb = FTrackBar->ThumbLength();
    const TTickMark marks = FTrackBar->TickMarks();
    if (FTrackBar->Orientation() == trHorizontal) {
        const int32_t h = thumb + (marks == tmBottomRight ? 7 : marks == tmTopLeft ? 10 : 15);
        const int32_t top = marks == tmTopLeft ? inner.bottom() + 1 - h : inner.top();
        FTrackBar->setGeometry(inner.left(), top, inner.width(), h);
    } else {
        const int32_t w = thumb + (marks == tmBottomRight ? 9 : marks == tmTopLeft ? 12 : 15);
        const int32_t left = marks == tmTopLeft ? inner.right() + 1 - w : inner.left();
        FTrackBar->setGeometry(left, inner.top(), w, inner.height());
    }
    update();
}

void TZoomTrackBar::resizeEvent(QResizeEvent* e)
{
    TCustomPelPanel::resizeEvent(e);
    AdjustLayout();
}

void TZoomTrackBar::changeEvent(QEvent* e)
{
    TCustomPelPanel::changeEvent(e);
    // Label sizes are measured from the font at each paint, and the bar's place does not depend on
    // it, so a repaint is enough.
    if (e->type() == QEvent::FontChange)
        update();
}

// Given texts decide the count; otherwise there is one number for each full step, plus the one at
// Min. A range of 0 to 100 gives 6 labels with a frequency of 20, and 4 with 30 (0, 30, 60, 90).
// Without a positive frequency just the label at Min remains.
int32_t TZoomTrackBar::LabelCount() const
{
    if (FLabels.Count() > 0)
        return FLabels.Count();
    const int32_t freq = Frequency();
    if (freq <= 0)
        return Max() >= Min() ? 1 : 0;
    return Max() >= Min() ? (Max() - Min()) / freq + 1 : 0;
}

QString TZoomTrackBar::LabelText(int32_t K) const
{
    if (FLabels.Count() > 0)
        return K >= 0 && K < FLabels.Count() ? FLabels.Strings(K) : QString();
    return QString::number(Min() + K * Frequency());
}

// A null rectangle means that the label has no place, and DrawLabel skips it.
QRect TZoomTrackBar::LabelRect(int32_t K) const
{
    const int32_t freq = std::max(Frequency(), 0);
    // With no step between labels, all of them would fall on the tick at Min, so just the first is
    // placed.
    if (K > 0 && freq == 0)
        return {};
    // Texts beyond the last tick drop out here: with 0 to 100 in steps of 20, label 6 would stand
    // at 120, and TickPosition returns -1.
    const int32_t pos = FTrackBar->TickPosition(Min() + K * freq);
    if (pos < 0)
        return {};
    const QFontMetrics fm(font());
    const QString text = LabelText(K);
    const int32_t w = fm.horizontalAdvance(text);
    const int32_t h = fm.height();
    const int32_t bw = BorderWidth();
    const QRect bar = FTrackBar->geometry();
    const TTickMark marks = FTrackBar->TickMarks();
    if (FTrackBar->Orientation() == trHorizontal) {
        // TickPosition counts from the bar's edge, so the bar's offset turns it into a panel
        // coordinate.
        const int32_t x = bar.left() + pos;
        int32_t left = x - w / 2;
        // Labels at the ends are moved inwards instead of being cut. With x at 5, a text 20 wide
        // and a border of 1, left would be -5 and becomes 3.
        if (left < 0)
            left = bw + 2;
        else if (x + (w + 1) / 2 > bar.width() - bw)
            left = bar.width() - bw - 2 - w;
        // With ticks on both sides the labels go below the bar, as for tmBottomRight.
        const int32_t top = marks == tmTopLeft ? bar.top() - h : bar.bottom() + 1;
        return QRect(left, top, w, h);
    }
    // The middle of an "X" on the tick.
    const int32_t y = bar.top() + pos - fm.ascent() + fm.capHeight() / 2;
    // For an ascent of 12 and a capital height of 8, y lies 8 above the tick, so the baseline is 4
    // below it and capitals are centred on it.
    const int32_t left = marks == tmTopLeft ? bar.left() - w : bar.right() + 1;
    return QRect(left, y, w, h);
}

void TZoomTrackBar::DrawLabel(QPainter& Painter, int32_t K)
{
    const QRect r = LabelRect(K);
    if (r.isNull())
        return;
    const QString text = LabelText(K);
    // DT_NOPREFIX keeps an ampersand in a label as a plain character instead of an underline mark.
    const uint32_t flags = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;
    if (Enabled()) {
        Painter.setPen(palette().color(QPalette::WindowText));
        DrawTextFlags(&Painter, text, r, flags);
    } else {
        // The highlight copy goes first, one pixel down and right, so that the shadow-coloured
        // text covers it and looks engraved.
        Painter.setPen(ColorOf(clBtnHighlight));
        DrawTextFlags(&Painter, text, r.translated(1, 1), flags);
        Painter.setPen(ColorOf(clBtnShadow));
        DrawTextFlags(&Painter, text, r, flags);
    }
}

void TZoomTrackBar::PaintInner(QPainter& Painter)
{
    // The base class paints first so that the labels end up on top of it.
    TCustomPelPanel::PaintInner(Painter);
    if (!FLabelsVisible)
        return;
    Painter.save();
    // Must be the same font that LabelRect measures with, or the texts would not fit their
    // rectangles.
    Painter.setFont(font());
    Painter.setBrush(Qt::NoBrush);
    for (int32_t k = 0, n = LabelCount(); k < n; ++k)
        DrawLabel(Painter, k);
    Painter.restore();
}
