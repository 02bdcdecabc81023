#include "platform/win/WorkArea.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace {

TWorkAreaSource& WorkAreaSource()
{
    static TWorkAreaSource source;
    return source;
}

} // namespace

QRect WorkAreaOf(const QWidget* Window)
{
    if (WorkAreaSource())
        return WorkAreaSource()(Window);
    QScreen* screen = nullptr;
    if (Window) {
        const QWidget* top = Window->window();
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
