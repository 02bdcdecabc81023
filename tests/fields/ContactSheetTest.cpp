// Renders the form kinds and corner kinds to a PNG for looking at, when QOR_CONTACT_SHEET names
// the file to write.

#include "fields/RahmenLinie.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace ContactSheetTest {

namespace {

// Takes up the outer and inner path that the form builders produce.
struct TOwner : TFormBasis
{};

TEST(ContactSheet, FormsAndCorners)
{
    const QByteArray file = qgetenv("QOR_CONTACT_SHEET");
    // An unset variable and an empty one both skip the test, so a normal run writes no file.
    if (file.isEmpty())
        GTEST_SKIP() << "set QOR_CONTACT_SHEET to a PNG file name";
    InitializeGdiPStuff();
    constexpr int cellW = 230, cellH = 170, cols = 5;
    // Five rows for the forms and four below for the corners, 1150 x 1530 pixels in all. That
    // holds up to 25 form kinds and 20 corner kinds.
    QImage image(cols * cellW, 5 * cellH + 4 * cellH, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        TGPGraphics g(&image);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        TGPPen formPen(0xFF000000u, 2), outerPen(0xFF0080FFu, 1.5f), innerPen(0xFFE00000u, 1.5f);
        for (int kind = 0; kind < FormTypCount; ++kind) {
            // Integer arithmetic picks the cell: kind 7 falls in column 2 of row 1, at (460, 170).
            const float x = float(kind % cols * cellW), y = float(kind / cols * cellH);
            const TGPRectF R{x + 20, y + 20, cellW - 40.0f, cellH - 50.0f};
            // A new owner for each kind, so no path of the kind before can be drawn again.
            TOwner owner;
            TRahmenForm f(&owner, TFormTyp(kind));
            // Two positive and two negative values, so that both directions appear on one form.
            f.Buchtungen().SetBuchtungO(20);
            f.Buchtungen().SetBuchtungR(-12);
            f.Buchtungen().SetBuchtungU(20);
            f.Buchtungen().SetBuchtungL(-12);
            f.Rundungen().SetRundungA(25);
            f.FormInfos().SetRelValue(25);
            TGPGraphicsPath path;
            f.CreateFormPath(&path, R, R);
            g.DrawPath(&formPen, &path);
            // The black outline came from CreateFormPath; these calls leave their paths in the
            // owner, drawn below in blue and red. The three cross kinds share one builder, and a
            // kind without a case shows its black outline only.
            switch (TFormTyp(kind)) {
            case ftRechteck: f.CreateRechteck(R, R, 6, 16); break;
            case ftRoundRect: f.CreateRoundRect(R, R, 6, 16); break;
            case ftAchteck: f.CreateAchteck(R, R, 6, 16); break;
            case ftOval: f.CreateOval(R, R, 6, 16); break;
            case ftEllipse: f.CreateEllipse(R, R, 6, 16); break;
            case ftRaute: f.CreateRaute(R, R, 6, 16); break;
            case ftSechseckH: f.CreateSechseckH(R, R, 6, 16); break;
            case ftSechseckV: f.CreateSechseckV(R, R, 6, 16); break;
            case ftPolygon: f.CreatePolygon(R, R, 6, 16); break;
            case ftStern: f.CreateStern(R, R, 6, 16); break;
            case ftSternPoly: f.CreateSternPoly(R, R, 6, 16); break;
            case ftKreuz1:
            case ftKreuz2:
            case ftKreuz3: f.CreateKreuz(R, R, 6, 16); break;
            case ftParallel: f.CreateParallel(R, R, 6, 16); break;
            case ftTrapez: f.CreateTrapez(R, R, 6, 16); break;
            case ftSternAbger: f.CreateSternAbger(R, R, 6, 16); break;
            case ftSternKonkav: f.CreateSternKonkav(R, R, 6, 16); break;
            case ftStern3D: f.CreateStern3D(R, R, 6, 16); break;
            case ftSternWeihn: f.CreateSternWeihn(R, R, 6, 16); break;
            case ftKissen: f.CreateKissen(R, R, 6, 16); break;
            case ftZylinder: f.CreateZylinder(R, R, 6, 16); break;
            default: break;
            }
            // Either path may be null, so each is tested on its own.
            if (owner.OuterPath())
                g.DrawPath(&outerPen, owner.OuterPath());
            if (owner.InnerPath())
                g.DrawPath(&innerPen, owner.InnerPath());
        }
        TGPSolidBrush clipBrush(0xFFC8F0C8u);
        for (int typ = 0; typ < EckenTypCount; ++typ) {
            // The corner cells begin under the five form rows, at y = 850; kind 6 stands at (230,
            // 1020).
            const float x = float(typ % cols * cellW), y = float(5 * cellH + typ / cols * cellH);
            // The 60 pixels on the left keep room for the column of picker samples.
            const TGPRectF R{x + 60, y + 15, cellW - 75.0f, cellH - 45.0f};
            TRLinienInfo line(nullptr, TRLEckenTyp(typ), 0xFF303030u, 3, 0, 24);
            TGPGraphicsPath clip;
            // The clipping area is filled first so that the line and the corner marks lie on top
            // of it.
            line.CreateClippingPath(&clip, R);
            g.FillPath(&clipBrush, &clip);
            // This one kind is drawn through a method of its own, all others through Draw.
            if (typ == rletKonvexKreis1)
                line.DrawKonvexKreis1(&g, R);
            else
                line.Draw(&g, R);
            line.DrawEckMarken(&g, R);
        }
    }
    // the picker samples at positions 0 to 4, left of each corner cell
    {
        // The graphics above is closed by now; this painter has the image to itself and ends
        // before the image is saved.
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.PenColor = clBlack;
        canvas.BrushColor = clWhite;
        for (int typ = 0; typ < EckenTypCount; ++typ) {
            const int x = typ % cols * cellW, y = 5 * cellH + typ / cols * cellH;
            for (int pos = 0; pos <= 4; ++pos) {
                // Samples of 26 pixels, 30 apart: the last covers 130 to 156 of the cell's 170 in
                // height, and all end at x + 34, short of the corner drawing.
                const TRect square{x + 8, y + 10 + pos * 30, x + 8 + 26, y + 10 + pos * 30 + 26};
                DrawEckenTyp(&canvas, TRLEckenTyp(typ), square, pos);
            }
        }
    }
    ASSERT_TRUE(image.save(QString::fromLocal8Bit(file)));
}

} // namespace

} // namespace ContactSheetTest
