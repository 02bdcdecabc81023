/*
 * Shows the progress of long work on the status bar when one is named, otherwise as a two-pixel
 * line over the top of a control. InitLine or ShowLine chooses finite or endless mode and goes
 * through Start; PaintLine, MoveLineBy and OneStep then advance it, and RemoveLine ends the run.
 * DrawLine writes the line into an image held by an overlay widget, and the overlay's paint event
 * copies it to the screen. Pending paints get their turn through ProcessMessages while the caller
 * is still busy.
 */
#include "foundation/widgets/Progress.h"

#include "foundation/ProgGlobals.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <cmath>

namespace {

TColor FromQRgb(QRgb rgb)
{
    // TColor keeps red in the lowest byte, while QRgb keeps blue there. Red 0x12, green 0x34 and
    // blue 0x56 become 0x563412.
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

// Paints and timers only: a click must not close or change the document in the middle of a load.
void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Built before main, when no widget may exist yet, so the overlay is created only in DrawLine.
TProgressLine GProgressLine;

// The first-run copy of the program globals moves the line on.
const bool ProgressStepInstalled = (SetProgressStepHook([] { ProgressLine->OneStep(); }), true);

} // namespace

// Widgets paint only in paint events, so the line lives in a thin child over the top edge.
class TProgressLineOverlay : public QWidget
{
public:
    explicit TProgressLineOverlay(QWidget* Parent) : QWidget(Parent)
    {
        // Clicks on the strip go through to the control underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    // Keeps its pixels between paints, so DrawLine needs to write only the spans that change.
    QImage Line;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, Line);
    }
};

// The address is a constant, so this pointer is set before any run-time initialiser, such as the
// hook's, executes.
TProgressLine* const ProgressLine = &GProgressLine;
QPointer<TExtProgressBar> ProgressLineBar;

TProgressLine::TProgressLine() = default;

TProgressLine::~TProgressLine()
{
    // If the parent control has already deleted the overlay, the QPointer is null and this does
    // nothing.
    delete FOverlay.data();
}

int32_t TProgressLine::RelPos() const
{
    // Tested first, so a maximum of 0, as RemoveLine leaves it, counts as finished and the
    // division below never sees it.
    if (FAbsPos >= FMax)
        return 100;
    if (FAbsPos <= 0 || FMax <= 0)
        return 0;
    // Working in double keeps the multiplication by 100 from overflowing. Halves go to the even
    // number in the default rounding mode: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives
    // 38.
    return static_cast<int32_t>(std::nearbyint(double(FAbsPos) * 100.0 / double(FMax)));
}

QString TProgressLine::Text() const
{
    return ProgressLineBar ? ProgressLineBar->Text() : QString();
}

void TProgressLine::SetText(const QString& Value)
{
    if (ProgressLineBar)
        ProgressLineBar->SetText(Value);
}

QImage TProgressLine::LineImage() const
{
    return FOverlay ? FOverlay->Line : QImage();
}

void TProgressLine::SetControl(QWidget* Control)
{
    // The overlay belongs to the old control. Deleting it clears the QPointer, and the next
    // DrawLine makes a new one on the new control.
    delete FOverlay.data();
    FControl = Control;
}

void TProgressLine::DrawSpan(int32_t X0, int32_t X1, TColor Color)
{
    if (X1 <= X0)
        return;
    QPainter painter(&FOverlay->Line);
    painter.fillRect(QRect(X0, 0, X1 - X0, 2), ToQColor(Color));
}

void TProgressLine::DrawLine(bool Erase)
{
    if (!FControl)
        return;
    FLineLength = FControl->width();
    if (!FOverlay) {
        FOverlay = new TProgressLineOverlay(FControl);
        FOverlay->show();
    }
    // A resized control gets a fresh image in the background colour. At least one pixel is kept,
    // since an image of width 0 is null and cannot be painted on.
    if (FOverlay->Line.width() != FLineLength) {
        FOverlay->Line = QImage(std::max(FLineLength, 1), 2, QImage::Format_RGB32);
        FOverlay->Line.fill(ToQColor(FOldColor));
    }
    FOverlay->setGeometry(0, 0, FLineLength, 2);
    FOverlay->raise();
    if (Erase) {
        DrawSpan(0, FLineLength, FOldColor);
    } else if (FEndless) {
        if (FSegStart != FSegEnd) {
            // The segment has run off the right end and re-entered on the left. With length 200,
            // start 180 and end 20, it colours 0 to 20 and 180 to 200 and clears the middle.
            if (FSegEnd < FSegStart) {
                DrawSpan(0, FSegEnd, FColor);
                DrawSpan(FSegEnd, FSegStart, FOldColor);
                DrawSpan(FSegStart, FLineLength, FColor);
            } else {
                if (FSegStart > 0)
                    DrawSpan(0, FSegStart, FOldColor);
                DrawSpan(FSegStart, std::min(FSegEnd, FLineLength), FColor);
                if (FSegEnd < FLineLength)
                    DrawSpan(FSegEnd, FLineLength, FOldColor);
            }
        }
    } else {
        // Colours from the left and clears nothing to the right, so a shrinking line must be
        // erased first, as PaintLine does. Width 333 at 50 percent gives 16650 / 100 = 166 pixels.
        const int32_t length = std::min(FLineLength * RelPos() / 100, FLineLength);
        if (length > 0)
            DrawSpan(0, length, FColor);
    }
    FOverlay->update();
}

void TProgressLine::Start(QWidget* Control, bool ResetBarPosition, bool ProcessMessagesFlag)
{
    if (ProgressLineBar) {
        if (ResetBarPosition)
            ProgressLineBar->SetPosition(0);
        // PaintLine hands the bar percentages, not absolute positions, so its scale is fixed at
        // 100.
        ProgressLineBar->SetMax(100);
        ProgressLineBar->SetMarquee(FEndless);
        ProgressLineBar->SetAnimateMarquee(FEndless);
        ProgressLineBar->setVisible(true);
        ProcessMessages();
        return;
    }
    // Must come before the sampling below, or an overlay left on the same control would supply its
    // own colour as the background.
    SetControl(Control);
    FOldColor = clBtnFace;
    if (FControl) {
        FControl->repaint();
        // This pixel lies in the strip the line will cover, so its colour is what erasing puts
        // back.
        const QImage pixel = FControl->grab(QRect(2, 1, 1, 1)).toImage();
        if (!pixel.isNull())
            FOldColor = FromQRgb(pixel.pixel(0, 0));
    }
    DrawLine(true);
    if (ProcessMessagesFlag)
        ProcessMessages();
}

static QWidget* ScreenControl(bool ActiveScreen)
{
    // Null when none of the application's windows is active; the run then has no control and draws
    // no line.
    QWidget* form = QApplication::activeWindow();
    if (ActiveScreen || !form)
        return form;
    return form->focusWidget() ? form->focusWidget() : form;
}

void TProgressLine::InitLine(bool ActiveScreen, bool ProcessMessages)
{
    // The mode is set before Start, which reads it to switch the bar's marquee.
    FEndless = true;
    FSegStart = FSegEnd = 0;
    Start(ScreenControl(ActiveScreen), true, ProcessMessages);
}

void TProgressLine::InitLine(QWidget* Control, bool ProcessMessages)
{
    FEndless = true;
    FSegStart = FSegEnd = 0;
    Start(Control, false, ProcessMessages);
}

void TProgressLine::InitLine(int32_t MaxValue, bool ActiveScreen, bool ProcessMessages)
{
    FEndless = false;
    FMax = MaxValue <= 0 ? 1 : MaxValue;
    FAbsPos = 0;
    Start(ScreenControl(ActiveScreen), true, ProcessMessages);
}

void TProgressLine::InitLine(int32_t MaxValue, QWidget* Control, bool ProcessMessages)
{
    FEndless = false;
    FMax = MaxValue <= 0 ? 1 : MaxValue;
    FAbsPos = 0;
    Start(Control, false, ProcessMessages);
}

void TProgressLine::ShowLine(int32_t MaxValue, int32_t AktValue, bool ActiveScreen, bool ProcessMessages)
{
    InitLine(MaxValue, ActiveScreen, ProcessMessages);
    if ((ProgressLineBar || FControl) && FAbsPos < FMax)
        PaintLine(AktValue);
}

void TProgressLine::ShowLine(int32_t MaxValue, int32_t AktValue, QWidget* Control, bool ProcessMessages)
{
    InitLine(MaxValue, Control, ProcessMessages);
    if ((ProgressLineBar || FControl) && FAbsPos < FMax)
        PaintLine(AktValue);
}

void TProgressLine::PaintLine(int32_t Pos)
{
    const int32_t before = RelPos();
    FAbsPos = Pos;
    const int32_t now = RelPos();
    // Redraws only when the whole percentage changes, though the position is already stored. With
    // a maximum of 1000, going from 0 to 4 draws nothing and going on to 6 draws 1 percent.
    if (now == before)
        return;
    if (ProgressLineBar) {
        ProgressLineBar->SetPosition(now);
    } else {
        if (now < before)
            DrawLine(true);
        DrawLine(false);
    }
    ProcessMessages();
}

void TProgressLine::MoveLineBy(int32_t Delta)
{
    if (!FEndless && FControl && FAbsPos < FMax)
        PaintLine(FAbsPos + Delta);
}

void TProgressLine::OneStep()
{
    if (!FEndless) {
        if ((ProgressLineBar || FControl) && FAbsPos < FMax)
            PaintLine(FAbsPos + 1);
        return;
    }
    if (ProgressLineBar || !FControl) {
        ProcessMessages();
        return;
    }
    const int32_t step = FLineLength * 2 / 100;
    const int32_t segment = FLineLength * 20 / 100;
    FSegEnd += step;
    // With length 200 the step is 4 and the segment 40. The end grows to 200 with the start at
    // 160, then wraps to 4 with the start at 164. Both advance until the start would be 204; the
    // end is then 44, so the start becomes 4.
    if (FSegEnd > FLineLength) {
        FSegEnd = step;
        FSegStart += step;
    } else if (FSegEnd < FSegStart) {
        FSegStart += step;
        if (FSegStart > FLineLength)
            FSegStart = FSegEnd - segment;
    } else {
        FSegStart = std::max(FSegEnd - segment, 0);
    }
    DrawLine(false);
}

void TProgressLine::RemoveLine()
{
    if (ProgressLineBar) {
        ProgressLineBar->SetPosition(0);
        ProgressLineBar->SetMarquee(false);
        ProgressLineBar->SetAnimateMarquee(false);
    } else {
        // Erase while the overlay still exists; SetControl deletes it.
        DrawLine(true);
        SetControl(nullptr);
        FMax = 0;
    }
    ProcessMessages();
}

void TProgressLine::SetMax(int32_t Value)
{
    if (Value <= 0)
        Value = 1;
    if (Value == FMax)
        return;
    if (!ProgressLineBar && FMax > 0)
        DrawLine(true);
    FMax = Value;
    if (FControl && FAbsPos > 0)
        PaintLine(FAbsPos);
}

void TProgressLine::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    if (!ProgressLineBar && FAbsPos > 0 && FAbsPos < FMax)
        DrawLine(false);
}
