/*
 * Finds the usable screen areas, keeps restored windows on them and converts between Qt window
 * states and a TWindowPlacement record. SetWindowPlacement passes the saved rectangle through
 * OntoNearestArea with the list from AllWorkAreas. Two replaceable sources, one for a single
 * window's area and one for the list, take precedence over the real screens and are independent of
 * each other.
 */
#include "platform/win/WorkArea.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace {

// A function-local static is built on first use, so the setter works even during the start-up of
// other globals.
TWorkAreaSource& WorkAreaSource()
{
    static TWorkAreaSource source;
    return source;
}

TWorkAreasSource& WorkAreasSource()
{
    static TWorkAreasSource source;
    return source;
}

// Squared distance between two rectangles, 0 when they meet.
int64_t Distance2(const QRect& A, const QRect& B)
{
    // At most one difference per axis is positive, and that is the gap. QRect's right() is the
    // last column inside, so a right edge of 99 and a left edge of 150 give 51. The subtraction is
    // in 64 bits so that distant coordinates do not overflow.
    const int64_t dx = std::max<int64_t>({0, int64_t(B.left()) - A.right(), int64_t(A.left()) - B.right()});
    const int64_t dy = std::max<int64_t>({0, int64_t(B.top()) - A.bottom(), int64_t(A.top()) - B.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

QList<QRect> AllWorkAreas()
{
    if (WorkAreasSource())
        return WorkAreasSource()();
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

void SetWorkAreasSource(TWorkAreasSource Source_)
{
    WorkAreasSource() = std::move(Source_);
}

QRect OntoNearestArea(const QRect& R, const QList<QRect>& Areas)
{
    const QRect* nearest = nullptr;
    int64_t best = 0;
    for (const QRect& area : Areas) {
        if (area.isEmpty())
            continue;
        // Any overlap, however small, keeps the rectangle where it is, even after a nearer
        // candidate was noted.
        if (area.intersects(R))
            return R;
        const int64_t d = Distance2(R, area);
        // The strict comparison lets the first of equally near areas win.
        if (!nearest || d < best) {
            nearest = &area;
            best = d;
        }
    }
    if (!nearest)
        return R;
    QRect moved = R;
    const QRect& a = *nearest;
    // With an area from 0 to 1919, a 400 wide R at 2500 moves to 1919 + 1 - 400 = 1520. For a 2000
    // wide R the inner result is -80 and the outer max puts it back to 0.
    moved.moveLeft(std::max(a.left(), std::min(R.left(), a.right() + 1 - R.width())));
    moved.moveTop(std::max(a.top(), std::min(R.top(), a.bottom() + 1 - R.height())));
    return moved;
}

TWindowPlacement GetWindowPlacement(const QWidget* Window)
{
    TWindowPlacement p;
    const Qt::WindowStates state = Window->windowState();
    // Tested first because a minimised window can carry the maximised state as well.
    if (state & Qt::WindowMinimized)
        p.ShowCmd = SW_SHOWMINIMIZED;
    else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        p.ShowCmd = SW_SHOWMAXIMIZED;
    if ((state & Qt::WindowMinimized) && (state & Qt::WindowMaximized))
        p.Flags |= WPF_RESTORETOMAXIMIZED;
    p.NormalPosition = p.ShowCmd == SW_SHOWNORMAL ? Window->geometry() : Window->normalGeometry();
    // The normal geometry can be invalid; the current one stands in then.
    if (!p.NormalPosition.isValid())
        p.NormalPosition = Window->geometry();
    return p;
}

void SetWindowPlacement(QWidget* Window, const TWindowPlacement& Placement)
{
    const Qt::WindowStates others =
        Window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    // The show states are cleared before the geometry is set, so that the rectangle becomes the
    // normal one to which the window later returns. Other state bits are kept.
    Window->setWindowState(others);
    // A compositor may refuse positions (Wayland); the size still applies there.
    if (Placement.NormalPosition.isValid())
        Window->setGeometry(OntoNearestArea(Placement.NormalPosition, AllWorkAreas()));
    switch (Placement.ShowCmd) {
    case SW_SHOWMAXIMIZED:
        Window->setWindowState(others | Qt::WindowMaximized);
        break;
    case SW_SHOWMINIMIZED:
        Window->setWindowState(others | Qt::WindowMinimized
                               | (Placement.Flags & WPF_RESTORETOMAXIMIZED ? Qt::WindowMaximized : Qt::WindowNoState));
        break;
    default:
        break;
    }
}

QRect WorkAreaOf(const QWidget* Window)
{
    if (WorkAreaSource())
        return WorkAreaSource()(Window);
    QScreen* screen = nullptr;
    if (Window) {
        const QWidget* top = Window->window();
        // The frame's centre decides for a window across two screens; a centre on no screen falls
        // back to the screen Qt assigns to the window.
        screen = QGuiApplication::screenAt(top->frameGeometry().center());
        if (!screen)
            screen = top->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void SetWorkAreaSource(TWorkAreaSource Source_)
{
    WorkAreaSource() = std::move(Source_);
}

int32_t GetSystemMetrics(int32_t Index)
{
    if (Index != SM_CXVSCROLL && Index != SM_CYHSCROLL)
        return 0;
    QStyle* style = QApplication::style();
    return style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
}
