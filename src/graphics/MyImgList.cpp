/*
 * Keeps a list of images as ARGB32 pixels and draws them plain, greyed, highlighted, scaled or
 * rotated. Streams and resources are decoded to a temporary GDI+ bitmap, which the bitmap
 * overloads turn into stored pixels, so the list holds no GDI+ objects. Edits end in Change, which
 * tells OnChange and then the registered watchers. Drawing takes the pixels directly through
 * DoDraw when no scaling is needed, and otherwise builds a GDI+ bitmap with CreateImage.
 */
#include "graphics/MyImgList.h"

#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"
#include "platform/win/SysColors.h"

#include <QtGui/QPainter>

#include <algorithm>

// dsNormal, and a value outside the enum, give ILD_NORMAL.
uint32_t DrawingStyleFlags(TDrawingStyle Style)
{
    switch (Style) {
    case dsFocus:
        return ILD_FOCUS;
    case dsSelected:
        return ILD_SELECTED;
    case dsTransparent:
        return ILD_TRANSPARENT;
    case dsNormal:
        break;
    }
    return ILD_NORMAL;
}

namespace {

// Throws instead of returning an unusable bitmap. The stream overloads call this first, so a bad
// image leaves the list untouched and sends no notification.
std::unique_ptr<TGPBitmap> Decode(QIODevice* Stream)
{
    auto bitmap = GPBitmapFromStream(Stream, soReference);
    if (bitmap->GetLastStatus() != Ok || bitmap->GetWidth() == 0)
        throw EReadError(QStringLiteral("Ungültiges Bild"));
    return bitmap;
}

std::unique_ptr<TGPBitmap> FromResource(const QString& ResName)
{
    auto bitmap = LoadGPBitmapRes(ResName, QString::fromLatin1(RT_RCDATA));
    if (bitmap->GetLastStatus() != Ok || bitmap->GetWidth() == 0)
        throw EReadError(QStringLiteral("Ungültiges Bild"));
    return bitmap;
}

// ARGB32 is not premultiplied, so the colour loops below can work on the channels without regard
// to alpha.
QImage PixelsOf(const TGPBitmap* Image)
{
    return gdip::ImagePixels(*Image).convertToFormat(QImage::Format_ARGB32);
}

std::unique_ptr<TGPBitmap> BitmapOf(const QImage& Pixels)
{
    auto bitmap = std::make_unique<TGPBitmap>(Pixels.width(), Pixels.height(), PixelFormat32bppARGB);
    // The pixels are converted to whatever format the surface already has; without a surface the
    // new bitmap is returned as created.
    if (QImage* surface = gdip::ImageSurface(*bitmap))
        *surface = Pixels.convertToFormat(surface->format());
    return bitmap;
}

QImage Greyed(const QImage& Source)
{
    QImage result = Source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb c = line[x];
            // The weights add up to 1 and the 0.5 rounds to nearest: pure green 255 gives 150.45 +
            // 0.5, cut to 150.
            const int l = std::clamp(int(qRed(c) * 0.30 + qGreen(c) * 0.59 + qBlue(c) * 0.11 + 0.5), 0, 255);
            line[x] = qRgba(l, l, l, qAlpha(c));
        }
    }
    return result;
}

// Blends the opaque parts of Image with the highlight colour.
QImage Highlighted(const QImage& Source, int Percent)
{
    QImage result = Source.convertToFormat(QImage::Format_ARGB32);
    // ColorToRGB resolves the system colour to a real one. A TColor holds red in the low byte, the
    // reverse of QRgb, hence the shifts.
    const TColor hl = ColorToRGB(clHighlight);
    const int r = hl & 0xFF, g = (hl >> 8) & 0xFF, b = (hl >> 16) & 0xFF;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb c = line[x];
            // Integer blend per channel: 200 with a highlight of 100 at 25 percent gives (15000 +
            // 2500) / 100 = 175. Alpha is kept, so transparent pixels stay invisible.
            line[x] = qRgba((qRed(c) * (100 - Percent) + r * Percent) / 100,
                            (qGreen(c) * (100 - Percent) + g * Percent) / 100,
                            (qBlue(c) * (100 - Percent) + b * Percent) / 100, qAlpha(c));
        }
    }
    return result;
}

} // namespace

TMyImageList::TMyImageList(QObject* AOwner) : QObject(AOwner) {}

TMyImageList::~TMyImageList() = default;

// An unchanged or non-positive value is ignored without a notification. Otherwise the images go,
// since they were made for the old size.
void TMyImageList::SetWidth(int32_t Value)
{
    if (Value == FWidth || Value <= 0)
        return;
    FWidth = Value;
    FImages.clear();
    Change();
}

void TMyImageList::SetHeight(int32_t Value)
{
    if (Value == FHeight || Value <= 0)
        return;
    FHeight = Value;
    FImages.clear();
    Change();
}

// Can only shorten the list, dropping images from the end; a count equal to or above the present
// one does nothing.
void TMyImageList::SetCount(int32_t Value)
{
    if (Value < 0 || Value >= Count())
        return;
    FImages.resize(size_t(Value));
    Change();
}

// Removing the old entry first keeps one per Link; registering again replaces the callback and
// moves it to the end of the calling order.
void TMyImageList::RegisterChanges(const void* Link, std::function<void()> Notify)
{
    UnRegisterChanges(Link);
    FLinks.emplace_back(Link, std::move(Notify));
}

void TMyImageList::UnRegisterChanges(const void* Link)
{
    std::erase_if(FLinks, [Link](const auto& entry) { return entry.first == Link; });
}

void TMyImageList::Change()
{
    if (OnChange)
        OnChange(this);
    // Works on a copy, so a callback may register or unregister without upsetting the loop. One
    // removed during the round is still called in it.
    const auto links = FLinks;
    for (const auto& entry : links)
        entry.second();
}

// False for a null image as well, so AddPngImage and ReplacePngImage need no null check of their
// own.
bool TMyImageList::FitsSize(const TGPBitmap* Image) const
{
    return Image && int32_t(Image->GetWidth()) == FWidth && int32_t(Image->GetHeight()) == FHeight;
}

// Stretches the bitmap to the full list size without keeping its proportions: 44 x 22 becomes 22 x
// 22 at the default size.
std::unique_ptr<TGPBitmap> TMyImageList::Scaled(TGPBitmap* Bitmap) const
{
    auto result = std::make_unique<TGPBitmap>(FWidth, FHeight, PixelFormat32bppARGB);
    TGPGraphics g(result.get());
    // White with alpha 0, so whatever the image does not cover stays transparent.
    g.Clear(0x00FFFFFF);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.SetInterpolationMode(InterpolationModeHighQualityBicubic);
    g.DrawImage(Bitmap, 0, 0, FWidth, FHeight);
    return result;
}

// Returns the new index, or -1 for a null image or one of another size. The index is taken before
// Change, so a watcher that edits the list cannot alter it; Change runs even when nothing was
// added.
int32_t TMyImageList::AddPngImage(TGPBitmap* Image)
{
    int32_t result = -1;
    if (FitsSize(Image)) {
        FImages.push_back(PixelsOf(Image));
        result = Count() - 1;
    }
    Change();
    return result;
}

int32_t TMyImageList::AddPngImage(QIODevice* Stream)
{
    // The decoded bitmap lives until the call returns, which is enough because the list keeps its
    // own pixels.
    return AddPngImage(Decode(Stream).get());
}

int32_t TMyImageList::AddPngImage(const QString& ResName)
{
    return AddPngImage(FromResource(ResName).get());
}

int32_t TMyImageList::AddScaled(TGPBitmap* Bitmap)
{
    // A null bitmap takes this way too and ends as -1, so Scaled never sees null.
    if (!Bitmap || FitsSize(Bitmap))
        return AddPngImage(Bitmap);
    return AddPngImage(Scaled(Bitmap).get());
}

int32_t TMyImageList::AddScaled(QIODevice* Stream)
{
    return AddScaled(Decode(Stream).get());
}

void TMyImageList::InsertPngImage(int32_t Index, TGPBitmap* Image)
{
    if (!Image)
        return;
    // Out-of-range positions are clamped, not refused: -5 inserts at the front, and anything above
    // Count() appends.
    Index = std::clamp(Index, 0, Count());
    FImages.insert(FImages.begin() + Index, PixelsOf(Image));
    Change();
}

void TMyImageList::InsertPngImage(int32_t Index, QIODevice* Stream)
{
    InsertPngImage(Index, Decode(Stream).get());
}

void TMyImageList::InsertPngImage(int32_t Index, const QString& ResName)
{
    InsertPngImage(Index, FromResource(ResName).get());
}

// A null image, a wrong size or a bad index leaves the list as it was, yet watchers are still
// notified.
void TMyImageList::ReplacePngImage(int32_t Index, TGPBitmap* Image)
{
    if (FitsSize(Image) && Index >= 0 && Index < Count())
        FImages[size_t(Index)] = PixelsOf(Image);
    Change();
}

void TMyImageList::ReplacePngImage(int32_t Index, QIODevice* Stream)
{
    ReplacePngImage(Index, Decode(Stream).get());
}

void TMyImageList::ReplacePngImage(int32_t Index, const QString& ResName)
{
    ReplacePngImage(Index, FromResource(ResName).get());
}

void TMyImageList::ReplaceScaled(int32_t Index, TGPBitmap* Bitmap)
{
    if (!Bitmap || FitsSize(Bitmap))
        ReplacePngImage(Index, Bitmap);
    else
        ReplacePngImage(Index, Scaled(Bitmap).get());
}

void TMyImageList::ReplaceScaled(int32_t Index, QIODevice* Stream)
{
    ReplaceScaled(Index, Decode(Stream).get());
}

// Later images move down by one, so indexes held elsewhere shift. A bad index is ignored without a
// notification.
void TMyImageList::Delete(int32_t Index)
{
    if (Index < 0 || Index >= Count())
        return;
    FImages.erase(FImages.begin() + Index);
    Change();
}

void TMyImageList::Clear()
{
    FImages.clear();
    Change();
}

// The returned QImage shares its data with the list until one side writes; changing it does not
// alter the stored image.
QImage TMyImageList::Image(int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        return {};
    return FImages[size_t(Index)];
}

// The caller owns the new bitmap; an index out of range gives null, which the drawing methods test
// for.
std::unique_ptr<TGPBitmap> TMyImageList::CreateImage(int32_t Index) const
{
    const QImage pixels = Image(Index);
    if (pixels.isNull())
        return nullptr;
    return BitmapOf(pixels);
}

void TMyImageList::DoDraw(int32_t Index, TCanvas* Canvas, int32_t X, int32_t Y, uint32_t Style, bool Enabled)
{
    QImage pixels = Image(Index);
    if (pixels.isNull() || !Canvas || !Canvas->Handle())
        return;
    // Greying comes before the highlight, so a disabled but selected image still shows the
    // highlight tint. Selected wins over focus when both flags are set, and ILD_TRANSPARENT
    // changes nothing here.
    if (!Enabled)
        pixels = Greyed(pixels);
    if (Style & ILD_SELECTED)
        pixels = Highlighted(pixels, 50);
    else if (Style & ILD_FOCUS)
        pixels = Highlighted(pixels, 25);
    Canvas->Handle()->drawImage(X, Y, pixels);
}

void TMyImageList::Draw(TCanvas* Canvas, const TRect& OutRect, int32_t Index, bool Enabled)
{
    if (!Canvas || Index < 0 || Index >= Count())
        return;
    const TRect r = FitRectKeepAspect(Rect(0, 0, FWidth, FHeight), OutRect);
    // When the fitted rectangle has exactly the image size, the pixels are drawn unscaled and
    // DrawingStyle applies. The scaled way below does not use DrawingStyle.
    if (r.Width() == FWidth && r.Height() == FHeight) {
        DoDraw(Index, Canvas, r.Left, r.Top, DrawingStyleFlags(DrawingStyle), Enabled);
        return;
    }
    TMyGraphics g(Canvas, false, true);
    // Passes on OutRect, not r, because the other overload does the fitting itself.
    Draw(&g, OutRect, Index, Enabled);
}

void TMyImageList::Draw(TMyGraphics* Graphics, const TRect& OutRect, int32_t Index, bool Enabled)
{
    const auto bitmap = CreateImage(Index);
    if (!Graphics || !bitmap)
        return;
    const TRect r = FitRectKeepAspect(Rect(0, 0, FWidth, FHeight), OutRect);
    Graphics->DrawImage(bitmap.get(), TGPRect{r.Left, r.Top, r.Width(), r.Height()}, !Enabled);
}

void TMyImageList::DrawRotate(TMyGraphics* Graphics, const TRect& OutRect, int32_t Index, int32_t Direction)
{
    const auto bitmap = CreateImage(Index);
    if (!Graphics || !bitmap)
        return;
    const TRect r = FitRectKeepAspect(Rect(0, 0, FWidth, FHeight), OutRect);
    const GraphicsState state = Graphics->Save();
    // With the origin moved to the centre of r and dest laid around it, the turn keeps the image
    // in place. For r from 10, 20 to 32, 42 the origin is 21, 31 and dest runs from -11 to 11 both
    // ways.
    Graphics->TranslateTransform(float(r.Left) + float(r.Width()) / 2, float(r.Top) + float(r.Height()) / 2);
    switch (Direction) {
    case 1:
        Graphics->RotateTransform(90);
        break;
    case 2:
        Graphics->RotateTransform(180);
        break;
    case 3:
        Graphics->RotateTransform(-90);
        break;
    // Other directions draw the image unturned.
    default:
        break;
    }
    const TGPRectF dest{-float(r.Width()) / 2, -float(r.Height()) / 2, float(r.Width()), float(r.Height())};
    Graphics->DrawImage(bitmap.get(), dest);
    // Undoes the shift and the turn, so later drawing on the same graphics is unaffected.
    Graphics->Restore(state);
}
