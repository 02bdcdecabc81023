// The widget routines of the program globals: the hint line and the contrast panel.
#include "foundation/ProgGlobals.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

void PaintHintLine(QWidget* Panel)
{
    // A current hint takes precedence; the standing text returns once it is empty.
    DrawHintText(Panel, CurrentHint.isEmpty() ? HintLineText : CurrentHint);
}

void DrawHintText(QWidget* Panel, const QString& Text)
{
    if (!Panel)
        return;
    // Qt lets a painter open on a widget only during that widget's paint event, so call this from
    // there.
    QPainter painter(Panel);
    DrawHintText(painter, Panel->rect(), Panel->font(), Text);
}

void SetContrastColor(QWidget* Panel)
{
    if (!Panel)
        return;
    QPalette palette = Panel->palette();
    const QColor font = palette.color(QPalette::WindowText);
    palette.setColor(QPalette::Window, QColor::fromRgba(ContrastGrayARGB(font.rgba())));
    Panel->setPalette(palette);
    // Without this a child widget would not fill itself with the new Window colour.
    Panel->setAutoFillBackground(true);
}
