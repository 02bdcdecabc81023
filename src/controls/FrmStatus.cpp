/*
 * Shows the status window and fades it in and out, with the bar in it lent to the shared progress
 * line. ShowStatus sets the text, points ProgressLineBar at this window's bar and shows the
 * window; showEvent then centres it and starts the fade-in. Hide gives the bar back first and
 * hides the window when the fade-out ends. Because ProgressLineBar is shared, it is cleared only
 * while it still names this window's bar.
 */
#include "controls/FrmStatus.h"

#include "controls/InfoLabel.h"
#include "foundation/Basics.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/Progress.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <limits>

namespace {

// A function-local static is built on first use, so a source may be set even while other globals
// are still being initialised.
std::function<bool()>& AnimationSource()
{
    static std::function<bool()> source;
    return source;
}

// Paints and timers only, so that no click runs in the middle of a load or save.
void ProcessPaintMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

constexpr int32_t AnimationMs = 200;

} // namespace

void SetStatusAnimationSource(std::function<bool()> Source)
{
    AnimationSource() = std::move(Source);
}

// The source is asked anew on each call; an empty function hands the decision back to the desktop
// setting.
bool StatusAnimationEnabled()
{
    if (AnimationSource())
        return AnimationSource()();
    return QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
}

// The bar and label are created as children of FPnStatus, so that member must stay declared before
// them. Before scaling, the margins are even: 72 + 289 + 72 and 8 + 417 + 8 both give the panel
// width of 433.
TFrmStatus::TFrmStatus(QWidget* AOwner)
    : QWidget(AOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FPnStatus(new TCustomPelPanel(this)), FMyProgressBar(new TExtProgressBar(FPnStatus)),
      FTxtMsg(new TInfoLabel(FPnStatus))
{
    setWindowTitle(QStringLiteral("Status ..."));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(ScaleDpi(12));
    setFont(f);
    setFixedSize(ScaleDpi(441), ScaleDpi(92));
    FPnStatus->setGeometry(ScaleDpi(4), ScaleDpi(4), ScaleDpi(433), ScaleDpi(84));
    FPnStatus->SetBevelInner(bvLowered);
    FTxtMsg->setGeometry(ScaleDpi(8), ScaleDpi(16), ScaleDpi(417), ScaleDpi(15));
    FTxtMsg->SetAlignment(taCenter);
    FTxtMsg->SetTransparent(true);
    FMyProgressBar->setGeometry(ScaleDpi(72), ScaleDpi(48), ScaleDpi(289), ScaleDpi(17));
    FMyProgressBar->SetAnimateMarquee(true);
}

// Without this the shared pointer would outlive the bar, which is deleted with the window's
// children.
TFrmStatus::~TFrmStatus()
{
    if (ProgressLineBar == FMyProgressBar)
        ProgressLineBar = nullptr;
}

void TFrmStatus::StopAnimation()
{
    if (!FAnimation)
        return;
    // Disconnected before stopping, so that the hide() tied to a fade-out cannot close a window
    // that is being shown again.
    QObject::disconnect(FAnimation, nullptr, this, nullptr);
    FAnimation->stop();
    // A fade cut short would otherwise leave the window half transparent.
    setWindowOpacity(1.0);
}

void TFrmStatus::CenterOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TFrmStatus::ShowStatus(const QString& Msg, bool)
{
    // Ends a fade-out still running from an earlier Hide, which would otherwise hide the new
    // message.
    StopAnimation();
    FTxtMsg->SetCaption(Msg);
    ProcessPaintMessages();
    show();
    ProgressLineBar = FMyProgressBar;
    ProgressLine->InitLine(true, true);
}

void TFrmStatus::ShowStatus(const QString& Msg, int32_t MaxValue)
{
    StopAnimation();
    FTxtMsg->SetCaption(Msg);
    ProcessPaintMessages();
    ProgressLineBar = FMyProgressBar;
    InitProgress(MaxValue);
    show();
}

void TFrmStatus::InitProgress(int32_t MaxValue)
{
    ProgressLine->InitLine(std::max(MaxValue, 1), true, true);
}

void TFrmStatus::OneStep()
{
    ProgressLine->OneStep();
}

void TFrmStatus::SetValue(int32_t Value)
{
    ProgressLine->PaintLine(std::max(Value, 0));
}

void TFrmStatus::ChangeText(const QString& Msg)
{
    FTxtMsg->SetCaption(Msg);
    // Lets the new text be painted while the caller is busy and does not return to the event loop.
    ProcessPaintMessages();
}

void TFrmStatus::Hide(bool NoAnimation)
{
    FMyProgressBar->SetText(QString());
    if (NoAnimation)
        FAnimate = false;
    StopAnimation();
    // A second Hide during the fade-out finds FAnimate already false and hides the window at once.
    if (!FAnimate || !isVisible()) {
        hide();
        return;
    }
    // The bar is released at once; the window fades out and then hides.
    FormHide();
    FAnimate = false;
    FAnimation = new QPropertyAnimation(this, "windowOpacity", this);
    FAnimation->setDuration(AnimationMs);
    FAnimation->setStartValue(windowOpacity());
    FAnimation->setEndValue(0.0);
    QObject::connect(FAnimation, &QAbstractAnimation::finished, this, [this] { hide(); });
    FAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Runs twice for an animated hide, from Hide and again from hideEvent. A bar that another owner
// has put into ProgressLineBar in between is left alone.
void TFrmStatus::FormHide()
{
    FMyProgressBar->SetMarquee(false);
    FMyProgressBar->SetAnimateMarquee(false);
    FMyProgressBar->SetPosition(0);
    if (ProgressLineBar == FMyProgressBar)
        ProgressLineBar = nullptr;
}

void TFrmStatus::showEvent(QShowEvent* e)
{
    StopAnimation();
    FAnimate = StatusAnimationEnabled();
    CenterOnScreen();
    QWidget::showEvent(e);
    if (FAnimate) {
        // The show event comes before the window appears, so it starts out invisible instead of
        // flashing up. This also replaces the opacity of 0 left by a finished fade-out.
        setWindowOpacity(0.0);
        FAnimation = new QPropertyAnimation(this, "windowOpacity", this);
        FAnimation->setDuration(AnimationMs);
        FAnimation->setStartValue(0.0);
        FAnimation->setEndValue(1.0);
        FAnimation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        setWindowOpacity(1.0);
    }
}

void TFrmStatus::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    FormHide();
}
