/*
 * Draws the button pictures in code instead of loading them, and collects them in image lists by
 * size. Glyph paints one picture, Fill paints a whole series into a list, and the accessors build
 * their shared lists on first call and keep ownership, so callers must not delete them.
 */
#include "graphics/StdImages.h"

#include "graphics/MyImgList.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <memory>

namespace {

// A round badge in a colour of its own with a white mark that differs by index.
QImage Glyph(int32_t Index, int32_t Size, bool Disabled)
{
    QImage img(Size, Size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the area around the badge has to be cleared.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue moves on 47 degrees per index and wraps: index 8 gives 376 % 360 = 16. Disabled
    // pictures share one grey and differ by the mark alone.
    const QColor face = Disabled ? QColor(160, 160, 160) : QColor::fromHsv((Index * 47) % 360, 200, 210);
    const double m = Size / 12.0;
    // The outline is at least one pixel wide: size 16 would give 0.89 and is raised to 1, size 32
    // gives 1.78.
    p.setPen(QPen(face.darker(140), std::max(1.0, Size / 18.0)));
    p.setBrush(face);
    p.drawEllipse(QRectF(m, m, Size - 2 * m, Size - 2 * m));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double c = Size / 2.0, r = Size / 4.0;
    // Three to six corners, repeating every four indexes; the 13 degree turn per index below tells
    // the repeats apart.
    const int corners = 3 + Index % 4;
    QPainterPath mark;
    for (int i = 0; i < corners; ++i) {
        const double a = (Index * 13 + i * 360.0 / corners) * M_PI / 180.0;
        const QPointF pt(c + r * std::cos(a), c + r * std::sin(a));
        if (i == 0)
            mark.moveTo(pt);
        else
            mark.lineTo(pt);
    }
    mark.closeSubpath();
    p.drawPath(mark);
    return img;
}

// Expects a fresh list, because picture i is meant to end up at index i.
void Fill(TMyImageList* List, int32_t Size, int32_t Count, bool Disabled)
{
    List->SetWidth(Size);
    List->SetHeight(Size);
    for (int32_t i = 0; i < Count; ++i) {
        const QImage pixels = Glyph(i, Size, Disabled);
        TGPBitmap bitmap(Size, Size, PixelFormat32bppARGB);
        // The pixels are converted to the surface's own format, so the bitmap keeps the layout it
        // was created with.
        if (QImage* surface = gdip::ImageSurface(bitmap))
            *surface = pixels.convertToFormat(surface->format());
        List->AddPngImage(&bitmap);
    }
}

} // namespace

TDMStdImages::TDMStdImages(QObject* AOwner) : QObject(AOwner)
{
    StdImages16 = new TMyImageList(this);
    StdImages22 = new TMyImageList(this);
    StdImages32 = new TMyImageList(this);
    Fill(StdImages16, 16, 2, false);
    Fill(StdImages22, 22, StdImageCount, false);
    Fill(StdImages32, 32, StdImageCount, false);
}

TDMStdImages* DMStdImages()
{
    // Without a QObject parent the unique_ptr is the sole owner; the static is initialised once,
    // even with concurrent first calls.
    static std::unique_ptr<TDMStdImages> instance(new TDMStdImages(nullptr));
    return instance.get();
}

TMyImageList* DefButtonsEnabled()
{
    static std::unique_ptr<TMyImageList> list = [] {
        auto l = std::make_unique<TMyImageList>(nullptr);
        Fill(l.get(), 18, StdImageCount, false);
        return l;
    }();
    return list.get();
}

TMyImageList* DefButtonsDisabled()
{
    static std::unique_ptr<TMyImageList> list = [] {
        auto l = std::make_unique<TMyImageList>(nullptr);
        Fill(l.get(), 18, StdImageCount, true);
        return l;
    }();
    return list.get();
}
