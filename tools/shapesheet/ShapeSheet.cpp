// Writes one PNG of all predefined forms in number order, each built through the shape's
// Add and numbered, for looking at the catalogues as they land.
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "shapes/GdiPExtDraw.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdio>

// Lays the forms out on a grid of square cells in two passes over one image: first the shapes,
// filled then outlined, then with QPainter the numbers and cell frames. Both passes derive the
// cell from form - first, so they must stay in step.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: ShapeSheet <Datei.png>\n");
        return 2;
    }
    // Qt picks its platform plugin in the QGuiApplication constructor, so this has to come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InitializeGdiPStuff();
    InitializeShapeModel();
    constexpr int cell = 96, columns = 20, first = 1, last = int(esfMaxForm) - 1;
    // Rounds up so a partly filled last row counts: 45 forms would give (44 + 20) / 20 = 3.
    constexpr int rows = (last - first + columns) / columns;
    QImage image(columns * cell, rows * cell, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The block destroys g, fill and line before p opens on the image and before the Finalize
        // calls.
        TGPGraphics g(&image);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        TGPSolidBrush fill(0xFF9CC8E8u);
        TGPPen line(0xFF103050u, 1);
        for (int form = first; form <= last; ++form) {
            const int i = form - first;
            // Form 22 has i = 21, column 1, row 1, hence a 68 by 64 box at (110, 116), below its
            // number.
            const TGPRectF r{float(i % columns * cell + 14), float(i / columns * cell + 20), cell - 28.f, cell - 32.f};
            const TGPExtPolygons shape{TGPExtShapeForm(form)};
            shape.Fill(&g, &fill, r);
            shape.Draw(&g, &line, r);
        }
    }
    {
        QPainter p(&image);
        QFont font = p.font();
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(QColor(0xC0, 0x20, 0x20));
        for (int form = first; form <= last; ++form) {
            const int i = form - first;
            p.drawText(QRect(i % columns * cell, i / columns * cell + 2, cell, 16), Qt::AlignHCenter, QString::number(form));
            p.setPen(QColor(0xE0, 0xE0, 0xE0));
            // A one-pixel outline covers width + 1 pixels, so cell - 1 keeps the frame inside its
            // cell.
            p.drawRect(i % columns * cell, i / columns * cell, cell - 1, cell - 1);
            p.setPen(QColor(0xC0, 0x20, 0x20));
        }
    }
    FinalizeShapeModel();
    FinalizeGdiPStuff();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "Die Datei %s lässt sich nicht schreiben\n", argv[1]);
        return 1;
    }
    return 0;
}
