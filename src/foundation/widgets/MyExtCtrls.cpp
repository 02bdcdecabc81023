/*
 * Paints a progress bar itself and animates its marquee from a timer on the GUI thread. The range
 * and position setters check and clamp their values, store them and request a repaint; paintEvent
 * then draws either the filled part or the worker's current frame. UpdateMarquee creates or ends
 * the worker as Marquee changes. Bar and worker point to each other, so whichever goes first has
 * to clear the link.
 */
#include "foundation/widgets/MyExtCtrls.h"

#include "foundation/Basics.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace {

constexpr int32_t Max16 = 65535;

} // namespace

TMarqueeThread::TMarqueeThread(TExtProgressBar* Bar) : QObject(Bar), FBar(Bar)
{
    // The frame leaves out the bar's one-pixel border; the lower bound of 1 keeps the image valid
    // for a tiny bar.
    const int w = std::max(Bar->width() - 2, 1);
    const int h = std::max(Bar->height() - 2, 1);
    FBitmap = QImage(w, h, QImage::Format_RGB32);
    // Starting at the right edge makes the first step wrap: with w = 148 it reaches 149 and
    // restarts at -37, just outside the left edge.
    FMarqueePos = w;
    FInterval = Bar->MarqueeInterval() == 0 ? 10 : static_cast<int32_t>(Bar->MarqueeInterval());
    FTimer = Bar->TimerFactory ? Bar->TimerFactory(this) : new QTimer(this);
    if (FTimer) {
        connect(FTimer, &QTimer::timeout, this, &TMarqueeThread::Step);
        FTimer->start(FInterval);
    }
}

TMarqueeThread::~TMarqueeThread()
{
    // A terminated worker may already have a successor, so the link is cleared only while it still
    // names this object.
    if (FBar && FBar->FMarqueeThread == this)
        FBar->FMarqueeThread = nullptr;
}

void TMarqueeThread::Terminate()
{
    if (FTerminated)
        return;
    FTerminated = true;
    if (FTimer)
        FTimer->stop();
    // Unlinked at once, although deletion waits for the event loop, so that UpdateMarquee can
    // create a new worker in the meantime.
    if (FBar && FBar->FMarqueeThread == this)
        FBar->FMarqueeThread = nullptr;
    deleteLater();
}

void TMarqueeThread::Step()
{
    if (FTerminated || !FBar)
        return;
    const int w = FBitmap.width();
    const int h = FBitmap.height();
    QPainter painter(&FBitmap);
    painter.fillRect(FBitmap.rect(), ToQColor(clBtnFace));
    QRect segment(0, 0, w / 4, h);
    ++FMarqueePos;
    // The segment runs fully out of view on both sides: for w = 100 it is 25 wide and goes from
    // -25 to 100.
    if (FMarqueePos > w)
        FMarqueePos = -(w / 4);
    segment.translate(FMarqueePos, 0);
    painter.fillRect(segment, QColor(0, 128, 0));
    painter.end();
    FBar->update();
}

TExtProgressBar::TExtProgressBar(QWidget* AOwner, bool Use32Bit) : QWidget(AOwner), F32Bit(Use32Bit)
{
    resize(ScaleDpi(150), style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setFocusPolicy(Qt::NoFocus);
}

TExtProgressBar::~TExtProgressBar()
{
    // The worker is a child; end it here so it never sees a half-destroyed bar.
    if (TMarqueeThread* worker = FMarqueeThread) {
        // Terminate clears FMarqueeThread, hence the local copy. The direct delete also discards
        // the deferred deletion that Terminate has queued.
        worker->Terminate();
        delete worker;
    }
}

void TExtProgressBar::CheckValue(int32_t Value) const
{
    if (!F32Bit && (Value < 0 || Value > Max16))
        throw Exception(Format("Wert muss zwischen %d und %d liegen", {0, Max16}));
}

// All checks come before the first assignment, so a refused range leaves the bar unchanged.
void TExtProgressBar::SetRange(int32_t NewMin, int32_t NewMax)
{
    if (NewMax < NewMin)
        throw EInvalidOperation(
            Format("Eigenschaft %s außerhalb des zulässigen Bereichs", {QStringLiteral("TExtProgressBar")}));
    CheckValue(NewMin);
    CheckValue(NewMax);
    if (NewMin == FMin && NewMax == FMax)
        return;
    // Lowering the minimum takes the position along: 0..100 at 40 becomes -10 when the minimum
    // does.
    if (NewMin < FMin)
        FPosition = NewMin;
    FMin = NewMin;
    FMax = NewMax;
    FPosition = std::clamp(FPosition, FMin, FMax);
    update();
}

// Checked against the present maximum, so moving from 0..100 to 200..300 needs SetMax first.
void TExtProgressBar::SetMin(int32_t Value)
{
    SetRange(Value, FMax);
}

void TExtProgressBar::SetMax(int32_t Value)
{
    SetRange(FMin, Value);
}

void TExtProgressBar::SetPosition(int32_t Value)
{
    CheckValue(Value);
    const int32_t clamped = std::clamp(Value, FMin, FMax);
    if (clamped == FPosition)
        return;
    FPosition = clamped;
    update();
}

void TExtProgressBar::StepIt()
{
    // Past the maximum the bar starts over from the minimum.
    int64_t next = int64_t(FPosition) + FStep;
    // The overshoot carries over: in 0..100, position 95 with step 10 gives 105 and lands on 5.
    // The 64-bit sum cannot overflow, and the clamp catches steps larger than the range.
    if (next > FMax)
        next = FMin + (next - FMax);
    FPosition = static_cast<int32_t>(std::clamp<int64_t>(next, FMin, FMax));
    update();
}

// Unlike StepIt this stops at the ends: 95 plus 10 stays at 100.
void TExtProgressBar::StepBy(int32_t Delta)
{
    FPosition = static_cast<int32_t>(std::clamp<int64_t>(int64_t(FPosition) + Delta, FMin, FMax));
    update();
}

void TExtProgressBar::SetStep(int32_t Value)
{
    FStep = Value;
}

void TExtProgressBar::SetOrientation(TProgressBarOrientation Value)
{
    FOrientation = Value;
    update();
}

void TExtProgressBar::SetSmooth(bool Value)
{
    FSmooth = Value;
    update();
}

void TExtProgressBar::SetSmoothReverse(bool Value)
{
    FSmoothReverse = Value;
    update();
}

void TExtProgressBar::SetMarquee(bool Value)
{
    FMarquee = Value;
    update();
    UpdateMarquee();
}

void TExtProgressBar::SetAnimateMarquee(bool Value)
{
    FAnimateMarquee = Value;
    UpdateMarquee();
}

void TExtProgressBar::SetMarqueeInterval(uint32_t Value)
{
    FMarqueeInterval = Value;
    UpdateMarquee();
}

// The bar always paints its own marquee, so the worker runs whenever Marquee is on.
void TExtProgressBar::UpdateMarquee()
{
    // At most one worker is linked; repeated calls with an unchanged Marquee do nothing.
    if (FMarquee && !FMarqueeThread)
        FMarqueeThread = new TMarqueeThread(this);
    else if (!FMarquee && FMarqueeThread)
        FMarqueeThread->Terminate();
}

void TExtProgressBar::SetState(TProgressBarState Value)
{
    if (FState == Value)
        return;
    FState = Value;
    update();
}

void TExtProgressBar::SetText(const QString& Value)
{
    if (FText == Value)
        return;
    FText = Value;
    update();
}

void TExtProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, ToQColor(clBtnShadow));
    const QRect inner = client.adjusted(1, 1, -1, -1);
    painter.fillRect(inner, ToQColor(clBtnFace));
    if (FMarqueeThread) {
        painter.drawImage(1, 1, FMarqueeThread->Frame());
    } else if (FMax > FMin && FPosition > FMin) {
        const double part = double(FPosition - FMin) / double(FMax - FMin);
        QRect done = inner;
        // A vertical bar fills from the bottom. With rows 1 to 10 and a part of 0.25, 2.5 rounds
        // to 3 and the top becomes 8, which fills rows 8 to 10.
        if (FOrientation == pbVertical)
            done.setTop(inner.bottom() + 1 - int(inner.height() * part + 0.5));
        else
            done.setWidth(int(inner.width() * part + 0.5));
        const QColor colour = FState == pbsError    ? QColor(0xD0, 0x20, 0x20)
                              : FState == pbsPaused ? QColor(0xD0, 0xB0, 0x00)
                                                    : QColor(0, 128, 0);
        painter.fillRect(done, colour);
    }
    if (!FText.isEmpty()) {
        QFont font = painter.font();
        font.setFamily(QStringLiteral("Arial"));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(client, Qt::AlignCenter | Qt::TextSingleLine, FText);
    }
}
