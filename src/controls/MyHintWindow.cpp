/*
 * Shows a hint window below the pointer and takes it away again, with one single-shot timer doing
 * both jobs in turn. ShowHint stores text, colour and control and either starts the timer in mode
 * tmShow or calls Activate at once. TimerExpired reads FTimerMode: tmShow leads to Activate, which
 * places the window and restarts the timer as tmHide, while tmHide hides it. A second, repeating
 * timer runs Watch, which cancels the hint when the pointer leaves the program's windows.
 * GlobalHintWindow creates the shared instance on first use.
 */
#include "controls/MyHintWindow.h"

#include "foundation/Basics.h"
#include "platform/win/OwnerDraw.h"

#include <QtCore/QTimer>
#include <QtGui/QBitmap>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

namespace {

// The toolkit's usual hint settings.
constexpr int32_t AppHintPause = 500;
constexpr int32_t AppHintShortPause = 50;
// The constructor multiplies this by 5, so a hint stays for 12500 milliseconds by default.
constexpr int32_t AppHintHidePause = 2500;
constexpr int32_t TextMargin = 4;

TMyHintWindow* TheHintWindow = nullptr;

void FreeHintWindow()
{
    delete TheHintWindow;
    TheHintWindow = nullptr;
}

QString HintLines(const QString& Text)
{
    QString s = Text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

} // namespace

TMyHintWindow::TMyHintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      FHintColor(clInfoBk), FHintHidePause(5 * AppHintHidePause), FHintShortPause(AppHintShortPause),
      FHintPause(AppHintPause), FTimer(new QTimer(this)), FWatcher(new QTimer(this)), FWindowColor(clInfoBk)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    FTimer->setSingleShot(true);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { TimerExpired(); });

    CursorPos = [] { return QCursor::pos(); };
    PointerOverProgram = [](const QPoint& Pos) { return QApplication::widgetAt(Pos) != nullptr; };
    ProgramActive = [] {
        return QGuiApplication::applicationState() == Qt::ApplicationActive || QApplication::activeWindow();
    };

    // the watcher runs on the main thread, so it changes the state itself
    FWatcher->setInterval(100);
    QObject::connect(FWatcher, &QTimer::timeout, this, [this] { Watch(); });
    FWatcher->start();
}

TMyHintWindow::~TMyHintWindow()
{
    // Clears the global pointer only for the shared instance, so destroying a separately created
    // window leaves that one in place.
    if (TheHintWindow == this)
        TheHintWindow = nullptr;
}

bool TMyHintWindow::TimerRunning() const
{
    return FTimer->isActive();
}

void TMyHintWindow::ShowHint(QWidget* Control, const QString& Text, TColor BgColor)
{
    // Repeated calls for the same control neither restart the pause nor change the text. Cancel
    // resets FHintControl, after which the same control can get a hint again.
    if (Control == FHintControl)
        return;
    FHintText = Text;
    FWindowColor = BgColor == clNone ? FHintColor : BgColor;
    if (!FHintActive || FHintShortPause != 0) {
        const bool wasActive = FHintActive;
        Cancel();
        FHintActive = wasActive;
        FHintControl = Control;
        // After an active hint the next control waits only the short pause, by default 50 instead
        // of 500 milliseconds.
        StartTimer(tmShow, wasActive ? FHintShortPause : FHintPause);
    } else {
        FHintControl = Control;
        Activate(CursorPos());
    }
}

QRect TMyHintWindow::CalcHintRect(int32_t MaxWidth) const
{
    const QFontMetrics fm(font());
    // The rectangle starts with height 0, and boundingRect returns the height the wrapped text
    // needs. With the margin on both sides, a text of 100 by 16 gives a window of 108 by 24;
    // paintEvent insets by the same margin.
    QRect r = fm.boundingRect(QRect(0, 0, MaxWidth, 0), Qt::TextWordWrap, HintLines(FHintText));
    r.adjust(0, 0, 2 * TextMargin, 2 * TextMargin);
    r.moveTo(0, 0);
    return r;
}

void TMyHintWindow::Activate(const QPoint& CursorPos)
{
    // Reset first, so that the early return below leaves no hint marked as active.
    FHintActive = false;
    if (!FHintControl || !ProgramActive())
        return;
    const QScreen* screen = QGuiApplication::screenAt(CursorPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int32_t screenWidth = screen ? screen->geometry().width() : 1024;
    QRect r = CalcHintRect(screenWidth);
    r.moveTo(CursorPos + QPoint(0, CursorHeightBelowHotSpot()));
    FHintCursorRect = QRect(FHintControl->mapToGlobal(QPoint(0, 0)), FHintControl->size());
    setGeometry(r);
    show();
    update();
    FHintActive = true;
    StartTimer(tmHide, FHintHidePause);
}

void TMyHintWindow::HideHint()
{
    if (isVisible())
        hide();
}

void TMyHintWindow::Cancel()
{
    FHintControl = nullptr;
    HideHint();
    KillTimer();
}

void TMyHintWindow::StartTimer(TTimerMode Mode, int32_t Interval)
{
    // Both modes share FTimer, so starting one drops whatever the other still had pending.
    KillTimer();
    FTimerMode = Mode;
    FTimer->start(std::max(0, Interval));
}

void TMyHintWindow::KillTimer()
{
    FTimer->stop();
}

void TMyHintWindow::TimerExpired()
{
    KillTimer();
    if (FTimerMode == tmShow)
        Activate(CursorPos());
    else
        HideHint();
}

void TMyHintWindow::Watch()
{
    if (FHintControl && !PointerOverProgram(CursorPos()))
        Cancel();
}

void TMyHintWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ColorOf(FWindowColor));
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one pixel pen draws the right and bottom edge just outside the given rectangle, hence one
    // less in width and height.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(rect().adjusted(TextMargin, TextMargin, -TextMargin, -TextMargin), Qt::TextWordWrap,
               HintLines(FHintText));
}

TMyHintWindow* GlobalHintWindow()
{
    if (!TheHintWindow) {
        TheHintWindow = new TMyHintWindow();
        // Post routines run while the application object is being destroyed, so the widget does
        // not outlive it.
        qAddPostRoutine(FreeHintWindow);
    }
    return TheHintWindow;
}

int32_t CursorHeightBelowHotSpot()
{
    const QCursor* override = QGuiApplication::overrideCursor();
    if (override && override->shape() == Qt::BitmapCursor) {
        const QImage mask = override->bitmap().toImage();
        if (!mask.isNull()) {
            int32_t last = -1;
            // Searches the mask from the bottom for the last row with a set pixel. Row 15 with the
            // hot spot at row 4 gives 15 + 1 - 4 = 12 pixels.
            for (int32_t y = mask.height() - 1; y >= 0 && last < 0; --y)
                for (int32_t x = 0; x < mask.width(); ++x)
                    if (mask.pixelIndex(x, y) != 0) {
                        last = y;
                        break;
                    }
            if (last >= 0)
                return last + 1 - override->hotSpot().y();
        }
    }
    // the standard arrow reaches about 20 pixels below its tip
    return ScaleDpi(20);
}
