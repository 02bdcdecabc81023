#pragma once

// The outline editor hosted in an edit box of the test's own: the objects layer fills the
// shape's outlines, the work layer is the shape's, the box's mouse events go to the shape.
// Mouse events are sent to the paint area with the buttons and modifiers given.
#include "controls/PelScrollingPaintBox.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtDraw.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <memory>

namespace OutlineEditHost {

// The editor hosted in an edit box: the objects layer fills the outlines, the work layer is
// the shape's, mouse events go to the shape.
class TEditorHost
{
public:
    explicit TEditorHost(std::unique_ptr<TGPExtPolygons> AShape) : Shape(std::move(AShape))
    {
        Box.resize(420, 420);
        Box.SetAutoSize(true);
        Box.SetScrollWidth(400);
        Box.SetScrollHeight(400);
        Box.OnPaintObjs = [this](TGPEditBox*, TCanvas* c, const QRect&, float scale) {
            TMyGraphics g(c, true, true);
            g.ScaleTransform(scale, scale);
            const TGPSolidBrush brush(0xFF4080C0u);
            for (int32_t i = 0; i < Shape->Count(); ++i)
                g.FillPath(&brush, Shape->Polygons(i)->Path());
        };
        Box.OnPaintWork = [this](TGPEditBox*, TCanvas* c, const QRect&, float scale) {
            c->Handle()->fillRect(QRect(QPoint(0, 0), c->Device() ? QSize(c->Device()->width(), c->Device()->height())
                                                                   : QSize(2000, 2000)),
                                  Qt::black);
            TMyGraphics g(c, false, true);
            g.ScaleTransform(scale, scale);
            Shape->PaintWork(&g, scale);
        };
        Box.OnZooming = [this](TGPEditBox*, float scale) { Shape->ZoomChanged(scale); };
        Box.OnMouseDown = [this](TPelScrollingPaintBox*, TMouseButton b, TShiftState s, int32_t x, int32_t y) {
            Shape->MouseDown(&Box, b, s, x, y);
        };
        Box.OnMouseMove = [this](TPelScrollingPaintBox*, TShiftState s, int32_t x, int32_t y) {
            Shape->MouseMove(&Box, s, x, y);
        };
        Box.OnMouseUp = [this](TPelScrollingPaintBox*, TMouseButton b, TShiftState s, int32_t x, int32_t y) {
            Shape->MouseUp(&Box, b, s, x, y);
            Box.RepaintObjs();
        };
        Box.show();
        QApplication::processEvents();
        Box.RepaintAll();
    }

    void Send(QEvent::Type Type, QPoint P, Qt::MouseButton Button, Qt::MouseButtons Held,
              Qt::KeyboardModifiers Mods = {})
    {
        QWidget* area = Box.PaintArea();
        QMouseEvent e(Type, QPointF(P), QPointF(area->mapToGlobal(P)), Button, Held, Mods);
        QApplication::sendEvent(area, &e);
    }
    void Hover(QPoint P, Qt::KeyboardModifiers Mods = {}) { Send(QEvent::MouseMove, P, Qt::NoButton, {}, Mods); }
    void Drag(QPoint P, Qt::KeyboardModifiers Mods = {})
    {
        Send(QEvent::MouseMove, P, Qt::NoButton, Qt::LeftButton, Mods);
    }
    void Press(QPoint P, Qt::KeyboardModifiers Mods = {}, Qt::MouseButton B = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, P, B, B, Mods);
    }
    void Release(QPoint P, Qt::KeyboardModifiers Mods = {}, Qt::MouseButton B = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, P, B, {}, Mods);
    }
    void Click(QPoint P, Qt::KeyboardModifiers Mods = {})
    {
        Hover(P, Mods);
        Press(P, Mods);
        Release(P, Mods);
    }
    // Presses the right button; the part or transform menu becomes the box's.
    void RightClick(QPoint P)
    {
        Hover(P);
        Press(P, {}, Qt::RightButton);
        Release(P, {}, Qt::RightButton);
    }
    QImage Grab()
    {
        Box.Compose();
        return Box.PaintBmp()->Image().copy();
    }
    TGPExtPolygon* Outline(int32_t I) const { return Shape->Polygons(I); }

    TGPEditBox Box;
    std::unique_ptr<TGPExtPolygons> Shape;
};


} // namespace OutlineEditHost
