/*
 * Draws the message dialog's symbols at run time instead of loading pictures. LookOf turns a
 * symbol index into a shape, a colour and a glyph, DrawSymbol paints that look at a given size,
 * and FillList puts the results into an image list in index order. The data module does this once
 * for each of its three sizes, so an index means the same symbol in all three lists.
 */
#include "graphics/ExtDlgSymbols.h"

#include "graphics/MyImgList.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <memory>

namespace {

// LookOf casts Index % 4 to this type, so the values must stay 0 to 3 and their order decides
// which symbol gets which shape.
enum TShape
{
    shCircle,
    shTriangle,
    shSquare,
    shOctagon
};

struct TSymbolLook
{
    TShape Shape;
    QRgb Color;
    const char* Glyph;
};

// Index 8 error, 19 information, 25 warning, 45 question; the rest vary shape, colour and glyph.
TSymbolLook LookOf(int32_t Index)
{
    switch (Index) {
    case 8:
        return {shCircle, qRgb(204, 32, 32), "\u00d7"};
    case 19:
        return {shCircle, qRgb(32, 96, 200), "i"};
    case 25:
        return {shTriangle, qRgb(240, 184, 0), "!"};
    case 45:
        return {shCircle, qRgb(32, 96, 200), "?"};
    default:
        break;
    }
    static const QRgb colors[] = {qRgb(32, 96, 200), qRgb(40, 150, 60),  qRgb(204, 32, 32),
                                  qRgb(240, 184, 0), qRgb(120, 72, 170), qRgb(90, 90, 90)};
    static const char* const glyphs[] = {"i", "?", "!", "\u2713", "\u00d7", "+", "-", "A", "P", "\u2026"};
    // Index 21 gives shape 1 (triangle), colour 3 (yellow) and glyph 5 ("+"). Indexes 40 apart
    // share shape and glyph, but their colours differ because 40 is not a multiple of 6.
    return {TShape(Index % 4), colors[Index % 6], glyphs[(Index / 4) % 10]};
}

QImage DrawSymbol(int32_t Index, int32_t Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const TSymbolLook look = LookOf(Index);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin is 2, 3 or 4 pixels for sizes 32, 48 and 64, which leaves room for the half of
    // the outline that falls outside the path.
    const qreal m = Size / 16.0;
    const QRectF r(m, m, Size - 2 * m, Size - 2 * m);
    QPainterPath path;
    switch (look.Shape) {
    case shCircle:
        path.addEllipse(r);
        break;
    case shTriangle:
        path.moveTo(r.center().x(), r.top());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.closeSubpath();
        break;
    case shSquare:
        path.addRoundedRect(r, Size / 8.0, Size / 8.0);
        break;
    case shOctagon: {
        // Cutting 0.29 of the width off each corner makes the eight sides nearly equal: at size 32
        // the width is 28 and c is 8.12, so straight sides are 11.76 long and slanted ones about
        // 11.48.
        const qreal c = r.width() * 0.29;
        path.moveTo(r.left() + c, r.top());
        path.lineTo(r.right() - c, r.top());
        path.lineTo(r.right(), r.top() + c);
        path.lineTo(r.right(), r.bottom() - c);
        path.lineTo(r.right() - c, r.bottom());
        path.lineTo(r.left() + c, r.bottom());
        path.lineTo(r.left(), r.bottom() - c);
        path.lineTo(r.left(), r.top() + c);
        path.closeSubpath();
        break;
    }
    }
    const QColor base(look.Color);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, base.lighter(140));
    gradient.setColorAt(1, base.darker(115));
    p.fillPath(path, gradient);
    p.setPen(QPen(base.darker(150), qMax(1.0, Size / 32.0)));
    p.drawPath(path);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(int(Size * (look.Shape == shTriangle ? 0.5 : 0.6)));
    p.setFont(font);
    p.setPen(look.Shape == shTriangle ? Qt::black : Qt::white);
    QRectF textRect = r;
    // A triangle is narrow at the top, so its glyph is centred in the lower 70 percent, where
    // there is width for it.
    if (look.Shape == shTriangle)
        textRect.setTop(r.top() + r.height() * 0.3);
    p.drawText(textRect, Qt::AlignCenter, QString::fromUtf8(look.Glyph));
    return image;
}

void FillList(TMyImageList* List, int32_t Size)
{
    List->SetWidth(Size);
    List->SetHeight(Size);
    // the drawn pixels go in as they are: a PNG round trip of 8-bit ARGB would give them back
    for (int32_t i = 0; i < TDMExtDlgSymbols::SymbolCount; ++i) {
        TGPBitmap bitmap(Size, Size, PixelFormat32bppARGB);
        // The assignment replaces the whole surface image, so the drawing is first converted to
        // the format the surface had. Without a surface the bitmap is still added, which keeps
        // list positions equal to symbol indexes.
        if (QImage* surface = gdip::ImageSurface(bitmap))
            *surface = DrawSymbol(i, Size).convertToFormat(surface->format());
        List->AddPngImage(&bitmap);
    }
}

} // namespace

TDMExtDlgSymbols::TDMExtDlgSymbols(QObject* AOwner)
    : QObject(AOwner), ExtDlgSymbols32(new TMyImageList(this)), ExtDlgSymbols48(new TMyImageList(this)),
      ExtDlgSymbols64(new TMyImageList(this))
{
    FillList(ExtDlgSymbols32, 32);
    FillList(ExtDlgSymbols48, 48);
    FillList(ExtDlgSymbols64, 64);
}

TDMExtDlgSymbols* DMExtDlgSymbols()
{
    // The object has no owner but this pointer, so callers must not delete it. The first call
    // draws text and therefore needs a running QGuiApplication.
    static std::unique_ptr<TDMExtDlgSymbols> instance(new TDMExtDlgSymbols);
    return instance.get();
}
