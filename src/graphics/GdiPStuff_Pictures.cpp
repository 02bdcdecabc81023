/*
 * Loads, converts, masks and saves pictures, and builds paths and small drawings around them.
 * Resource and file loaders read all bytes into a memory buffer and pass it to the stream loaders,
 * which free it when told that they own it. The pixel routines work on 32-bit ARGB locks that a
 * scope guard releases, so a lock must have ended before the same bitmap is drawn on. A table of
 * picture formats, searched by extension without regard to case, is shared by the register,
 * unregister and find functions and starts with TIF and GIF entries.
 */
#include "graphics/GdiPStuff_Pictures.h"

#include "foundation/Exceptions.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int64_t kMaskTileBytes = 10485760; // 10 MiB of pixel data per lock

// A 32-bit ARGB lock of one rectangle, released when it goes.
class TPixelLock
{
public:
    // A null bitmap or a refused lock leaves Locked() false instead of throwing, so callers must
    // test it before they ask for a row.
    TPixelLock(TGPBitmap* bitmap, const TGPRect& rect, uint32_t flags) : FBitmap(bitmap)
    {
        FOk = bitmap && bitmap->LockBits(rect, flags, PixelFormat32bppARGB, FData) == Ok && FData.Scan0;
    }
    ~TPixelLock()
    {
        if (FOk)
            FBitmap->UnlockBits(FData);
    }
    // A copy would unlock the same bits a second time when it goes.
    TPixelLock(const TPixelLock&) = delete;
    TPixelLock& operator=(const TPixelLock&) = delete;

    bool Locked() const { return FOk; }
    // Counts y from the top of the locked rectangle, not of the bitmap. Stride is in bytes and may
    // be negative for bottom-up data, hence the byte pointer and the signed offset.
    uint32_t* Row(uint32_t y) const
    {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(FData.Scan0) + ptrdiff_t(y) * FData.Stride);
    }

private:
    TGPBitmap* FBitmap;
    TBitmapData FData;
    bool FOk = false;
};

// Lowers each target alpha to the mask's red value where that is smaller, and leaves the colour
// bits alone. Alpha 0xFF under red 0x80 becomes 0x80, while alpha 0x40 stays, so a mask can never
// make a pixel more opaque. If either lock fails, the tile remains unchanged.
void MaskTile(TGPBitmap* mask, TGPBitmap* target, const TGPRect& rect)
{
    const TPixelLock m(mask, rect, ImageLockModeRead);
    const TPixelLock t(target, rect, ImageLockModeRead | ImageLockModeWrite);
    if (!m.Locked() || !t.Locked())
        return;
    for (int32_t y = 0; y < rect.Height; ++y) {
        const uint32_t* in = m.Row(uint32_t(y));
        uint32_t* out = t.Row(uint32_t(y));
        for (int32_t x = 0; x < rect.Width; ++x) {
            const uint32_t red = (in[x] >> 16) & 0xFF;
            if ((out[x] >> 24) > red)
                out[x] = (out[x] & 0x00FFFFFF) | (red << 24);
        }
    }
}

QString ResourcePath(const QString& resName, const QString& resType)
{
    // Names are found in any case; the resources hold them as given or in upper case.
    const QString path = QStringLiteral(":/%1/%2").arg(resType, resName);
    // The upper-case path is returned without a check; if it does not exist either, opening it in
    // ReadResource fails and raises the error.
    return QFile::exists(path) ? path : QStringLiteral(":/%1/%2").arg(resType, resName.toUpper());
}

QByteArray ReadResource(const QString& resName, const QString& resType)
{
    QFile file(ResourcePath(resName, resType));
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Ressource %1 wurde nicht gefunden.").arg(resName));
    return file.readAll();
}

std::unique_ptr<TGPBitmap> BitmapResource(const QString& resName, const QString& resType)
{
    // Bitmap resources take their own route through TBitmap; other types are decoded straight from
    // their bytes and can keep their alpha.
    if (resType.compare(QLatin1String(RT_BITMAP), Qt::CaseInsensitive) == 0) {
        // through a TBitmap, as from a device bitmap: no alpha
        QImage pixels;
        if (!pixels.loadFromData(ReadResource(resName, resType)))
            throw EFileError(QStringLiteral("Ressource %1 wurde nicht gefunden.").arg(resName));
        TBitmap bitmap;
        bitmap.SetImage(pixels.convertToFormat(QImage::Format_ARGB32));
        return std::make_unique<TGPBitmap>(bitmap);
    }
    // read before the buffer is made: a missing resource throws
    const QByteArray data = ReadResource(resName, resType);
    // QBuffer ignores setData once it is open, so the data goes in first. The buffer keeps its own
    // reference to the bytes, and soOwned hands the buffer itself to the loader, which deletes it.
    auto* stream = new QBuffer();
    stream->setData(data);
    stream->open(QIODevice::ReadOnly);
    return GPBitmapFromStream(stream, soOwned);
}

// The stream is read through before an owned one is freed.
template <class T> std::unique_ptr<T> FromStream(QIODevice* stream, TStreamOwnership ownership)
{
    auto image = std::make_unique<T>(stream);
    if (ownership == soOwned)
        delete stream;
    return image;
}

void LoadPicture(TBitmap& bitmap, QIODevice* stream)
{
    // The stream belongs to the caller, so it is only referenced here. pfCustom asks
    // GPImageToBitmap to derive the pixel format from the image.
    const auto image = GPImageFromStream(stream, soReference);
    GPImageToBitmap(&bitmap, image.get(), pfCustom);
}

void SaveTiff(TBitmap& bitmap, QIODevice* stream)
{
    TGPBitmap(bitmap).Save(stream, TiffEncoder);
}

void SaveGif(TBitmap& bitmap, QIODevice* stream)
{
    TGPBitmap(bitmap).Save(stream, GifEncoder);
}

std::vector<TPictureFormat>& PictureFormats()
{
    // Built on the first call, so the table is ready even for code that registers a format during
    // static initialisation.
    static std::vector<TPictureFormat> formats = {
        {QStringLiteral("TIF"), QStringLiteral("Tag Image File Format"), LoadPicture, SaveTiff},
        {QStringLiteral("GIF"), QStringLiteral("Graphics Interchange Format"), LoadPicture, SaveGif},
    };
    return formats;
}

// Extensions are compared whole, without case: "tif" finds "TIF", but ".tif" does not. The
// iterator is valid until the table next grows or loses an entry.
std::vector<TPictureFormat>::iterator FindFormat(const QString& extension)
{
    auto& formats = PictureFormats();
    return std::find_if(formats.begin(), formats.end(), [&](const TPictureFormat& f) {
        return f.Extension.compare(extension, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// ---------------------------------------------------------------- pixel routines

void ApplyMaskAlpha(TGPBitmap* Mask, TGPBitmap* Target)
{
    if (!Mask || !Target)
        return;
    const int32_t width = int32_t(Mask->GetWidth()), height = int32_t(Mask->GetHeight());
    if (width <= 0 || height <= 0)
        return;
    // Four bytes per pixel, computed in 64 bits because large images exceed a 32-bit product:
    // 30000 by 30000 pixels take 3.6 billion bytes.
    const int64_t size = int64_t(width) * height * 4;
    if (size <= kMaskTileBytes) {
        MaskTile(Mask, Target, TGPRect{0, 0, width, height});
        return;
    }
    // Both sides shrink by the same factor, so tiles come out well below the limit. For 4096 by
    // 4096 pixels the size is 67108864, f is 0.15625 and a tile measures 640 by 640; the last one
    // in each direction is 256 wide or high. Rounding up keeps a tile at least one pixel in size,
    // without which the loops would not advance.
    const double f = double(kMaskTileBytes) / double(size);
    const int32_t tileHeight = int32_t(std::ceil(height * f));
    const int32_t tileWidth = int32_t(std::ceil(width * f));
    for (int32_t row = 0; row < height;) {
        const int32_t h = std::min(tileHeight, height - row);
        for (int32_t column = 0; column < width;) {
            const int32_t w = std::min(tileWidth, width - column);
            MaskTile(Mask, Target, TGPRect{column, row, w, h});
            column += w;
        }
        row += h;
    }
}

void CopyColorsKeepAlpha(TGPBitmap* Source, TGPBitmap* Target)
{
    if (!Source || !Target)
        return;
    const TGPRect rect{0, 0, int32_t(Source->GetWidth()), int32_t(Source->GetHeight())};
    const TPixelLock s(Source, rect, ImageLockModeRead);
    const TPixelLock t(Target, rect, ImageLockModeRead | ImageLockModeWrite);
    if (!s.Locked() || !t.Locked())
        return;
    // Target pixels with zero alpha are skipped and keep even their hidden colour; the others take
    // the source colour under their own alpha.
    for (int32_t y = 0; y < rect.Height; ++y) {
        const uint32_t* in = s.Row(uint32_t(y));
        uint32_t* out = t.Row(uint32_t(y));
        for (int32_t x = 0; x < rect.Width; ++x)
            if (out[x] & 0xFF000000)
                out[x] = (out[x] & 0xFF000000) | (in[x] & 0x00FFFFFF);
    }
}

// Returns true once the pixels have been gone through, even if none matched. The bitmap is passed
// as a smart pointer because it may be replaced by a converted one, after which raw pointers to
// the former bitmap are no longer valid.
bool MakeColorTransparent(std::unique_ptr<TGPBitmap>& Bitmap, ARGB Color)
{
    if (!Bitmap)
        return false;
    const TGPRect rect{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())};
    if (rect.Width <= 0 || rect.Height <= 0)
        return false;
    // Only a format with an alpha channel can store the result. The new bitmap is checked before
    // the swap, so a failed conversion leaves the caller's bitmap in place.
    if (Bitmap->GetPixelFormat() != PixelFormat32bppARGB) {
        std::unique_ptr<TGPBitmap> wide(Bitmap->Clone(rect, PixelFormat32bppARGB));
        if (!wide || wide->GetLastStatus() != Ok)
            return false;
        Bitmap = std::move(wide);
    }
    const TPixelLock lock(Bitmap.get(), rect, ImageLockModeRead | ImageLockModeWrite);
    if (!lock.Locked())
        return false;
    // The alpha of Color and of the pixel plays no part in the comparison. A match is written back
    // as the bare colour with alpha 0, so the colour itself survives beneath the transparency.
    const uint32_t rgb = Color & 0x00FFFFFF;
    for (int32_t y = 0; y < rect.Height; ++y) {
        uint32_t* row = lock.Row(uint32_t(y));
        for (int32_t x = 0; x < rect.Width; ++x)
            if ((row[x] & 0x00FFFFFF) == rgb)
                row[x] = rgb;
    }
    return true;
}

std::unique_ptr<TGPBitmap> CreateThumbnail(TGPImage* Image, int32_t Width, int32_t Height)
{
    // Without an image, or if the lock fails, the caller still gets a bitmap object, never a null
    // pointer.
    auto thumb = std::make_unique<TGPBitmap>(Width, Height, PixelFormat32bppARGB);
    if (Width <= 0 || Height <= 0)
        return thumb;
    {
        // written directly: a painter keeps no colour in fully transparent pixels
        const TPixelLock lock(thumb.get(), TGPRect{0, 0, Width, Height}, ImageLockModeWrite);
        if (!lock.Locked())
            return thumb;
        for (int32_t y = 0; y < Height; ++y)
            std::fill_n(lock.Row(uint32_t(y)), Width, GPColor::Transparent);
    }
    if (!Image)
        return thumb;
    // The lock ended with the block above, so drawing may start. FitRectF keeps the proportions:
    // an image of 200 by 100 in a thumbnail of 100 by 100 is drawn 50 high from Y 25, with
    // transparent bands above and below.
    TGPGraphics g(thumb.get());
    g.SetPageUnit(UnitPixel);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    const TGPRectF source{0, 0, float(Image->GetWidth()), float(Image->GetHeight())};
    g.DrawImage(Image, FitRectF(source, TGPRectF{0, 0, float(Width), float(Height)}));
    return thumb;
}

void DrawPathOnBitmap(TGPBitmap* Bitmap, const TGPPen* Pen, const TGPGraphicsPath* Path)
{
    if (!Bitmap)
        return;
    TGPGraphics g(Bitmap);
    // Page units of one pixel make pen widths and path coordinates independent of the resolution
    // stored in the bitmap.
    g.SetPageUnit(UnitPixel);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.DrawPath(Pen, Path);
}

// ---------------------------------------------------------------- images and streams

std::unique_ptr<TGPBitmap> GPBitmapFromStream(QIODevice* Stream, TStreamOwnership Ownership)
{
    return FromStream<TGPBitmap>(Stream, Ownership);
}

std::unique_ptr<TGPImage> GPImageFromStream(QIODevice* Stream, TStreamOwnership Ownership)
{
    return FromStream<TGPImage>(Stream, Ownership);
}

std::unique_ptr<TGPMetafile> GPMetafileFromStream(QIODevice* Stream, TStreamOwnership Ownership)
{
    // Rewinds first, so the caller's read position does not matter; the bitmap and image loaders
    // do no such thing here.
    if (Stream)
        Stream->seek(0);
    return FromStream<TGPMetafile>(Stream, Ownership);
}

std::unique_ptr<TGPBitmap> LoadGPBitmapRes(const QString& ResName, const QString& ResType)
{
    return BitmapResource(ResName, ResType);
}

// The number in decimal serves as the resource name, so ID 101 is looked up as "101" under
// ResType.
std::unique_ptr<TGPBitmap> LoadGPBitmapResID(int32_t ResID, const QString& ResType)
{
    return BitmapResource(QString::number(ResID), ResType);
}

std::unique_ptr<TGPImage> LoadGPImageRes(const QString& ResName, const QString& ResType)
{
    const QByteArray data = ReadResource(ResName, ResType);
    auto* stream = new QBuffer();
    stream->setData(data);
    stream->open(QIODevice::ReadOnly);
    return GPImageFromStream(stream, soOwned);
}

std::unique_ptr<TGPBitmap> LoadGPBitmapFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(FileName));
    // Reading everything into memory lets the file close on return, while the bitmap is built from
    // the buffer.
    auto* stream = new QBuffer();
    stream->setData(file.readAll());
    stream->open(QIODevice::ReadOnly);
    return GPBitmapFromStream(stream, soOwned);
}

void GPImageToBitmap(TBitmap* Bitmap, TGPImage* Image, TPixelFormatBmp PixelFormat)
{
    if (!Bitmap || !Image)
        return;
    // pfCustom serves as "same as the image" on the way in; any other value is taken as the wanted
    // format.
    const TPixelFormatBmp format =
        PixelFormat == pfCustom ? GPPixelFormatToVcl(Image->GetPixelFormat()) : PixelFormat;
    const int32_t width = int32_t(Image->GetWidth()), height = int32_t(Image->GetHeight());
    // drawn in 32 bits, then brought to the format (indexed pixels take no painter)
    Bitmap->SetImage(QImage());
    Bitmap->SetPixelFormat(pf32bit);
    Bitmap->SetSize(width, height);
    if (width > 0 && height > 0) {
        TGPGraphics g(Bitmap->Canvas()->Handle());
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.SetPageUnit(UnitPixel);
        g.DrawImage(Image, 0.0f, 0.0f, float(width), float(height));
    }
    // The graphics object went with its block, and the canvas is released before the pixels are
    // converted to another format.
    Bitmap->Canvas()->Release();
    Bitmap->SetPixelFormat(format);
}

// Several 16-bit layouts, grey scale among them, fall together in pf16bit, so the original layout
// cannot be recovered from the result.
TPixelFormatBmp GPPixelFormatToVcl(TPixelFormat Format)
{
    switch (Format) {
    case PixelFormat16bppRGB555:
    case PixelFormat16bppRGB565:
    case PixelFormat16bppARGB1555:
    case PixelFormat16bppGrayScale:
        return pf16bit;
    case PixelFormat24bppRGB:
        return pf24bit;
    case PixelFormat1bppIndexed:
        return pf1bit;
    case PixelFormat4bppIndexed:
        return pf4bit;
    case PixelFormat8bppIndexed:
        return pf8bit;
    case PixelFormat32bppARGB:
        return pf32bit;
    default:
        return pfCustom;
    }
}

// Reports the format recorded in the bitmap, not its pixel layout. A null bitmap, a failed query
// and a format outside the five tested here all give PictureFormatNone.
uint8_t GPImageFormatCode(const TGPBitmap* Bitmap)
{
    TGUID raw;
    if (!Bitmap || Bitmap->GetRawFormat(raw) != Ok)
        return PictureFormatNone;
    if (raw == ImageFormatPNG)
        return PictureFormatPNG;
    if (raw == ImageFormatJPEG)
        return PictureFormatJPEG;
    if (raw == ImageFormatTIFF)
        return PictureFormatTIFF;
    if (raw == ImageFormatGIF)
        return PictureFormatGIF;
    if (raw == ImageFormatBMP)
        return PictureFormatBMP;
    return PictureFormatNone;
}

// ---------------------------------------------------------------- paths

void AddCalloutRect(TGPGraphicsPath* Path, const TGPRect& Rect, const TPoint& P, int32_t Radius,
                    int32_t BeakWidth)
{
    if (!Path)
        return;
    const int32_t X = Rect.X, Y = Rect.Y, R = Rect.X + Rect.Width, B = Rect.Y + Rect.Height, r = Radius;
    // With the tip inside the rectangle or on its edge there is nothing to point at, so a plain
    // rounded rectangle is added.
    if (PtInGPRect(Rect, TGPPoint{P.X, P.Y})) {
        AddRoundedRectPath(Path, Rect, r, r);
        return;
    }
    enum
    {
        sTop,
        sBottom,
        sLeft,
        sRight
    } side;
    // Above and below are tested before left and right, so a tip diagonally off a corner gets its
    // beak on the top or bottom edge.
    if (P.Y < Y)
        side = sTop;
    else if (B < P.Y)
        side = sBottom;
    else if (P.X < X)
        side = sLeft;
    else
        side = sRight;

    // the beak's base runs from h to g along its side
    const bool horizontal = side == sTop || side == sBottom;
    // The base must stay on the straight part between the corner arcs. With edges at 0 and 100,
    // Radius 10, BeakWidth 20 and a tip at X 95, low is 10 and high 90; h starts at 85 and g at
    // 105, so the base is pushed back to run from 70 to 90.
    const int32_t low = horizontal ? X + r : Y + r, high = horizontal ? R - r : B - r;
    int32_t h = std::max((horizontal ? P.X : P.Y) - BeakWidth / 2, low);
    int32_t g = h + BeakWidth;
    if (g > high) {
        g = high;
        h = g - BeakWidth;
    }
    const TGPPoint tip{P.X, P.Y};
    // The point a is where the preceding arc ended, b and c are the two ends of the base in
    // drawing order. AddArc then joins c to the next corner with a straight line.
    auto beak = [&](const TGPPoint& a, const TGPPoint& b, const TGPPoint& c) {
        const TGPPoint pts[4] = {a, b, tip, c};
        Path->AddLines(pts, 4);
    };
    const int32_t d = 2 * r;

    // The outline runs clockwise on screen from the bottom edge, so the order of these steps
    // matters: each piece starts where the last one ended. That is why the base is walked from g
    // to h on the bottom and left, but from h to g on the top and right.
    if (side == sBottom) {
        const TGPPoint pts[3] = {{g, B}, tip, {h, B}};
        Path->AddLines(pts, 3);
    } else {
        // Without a beak at the bottom the figure starts in the middle of that edge; CloseFigure
        // later draws the missing half from the last arc.
        Path->AddLine(float((R - r) + (X + r)) / 2, float(B), float(X + r), float(B));
    }
    Path->AddArc(X, B - d, d, d, 90, 90);
    if (side == sLeft)
        beak({X, B - r}, {X, g}, {X, h});
    else
        Path->AddLine(X, B - r, X, Y + r);
    Path->AddArc(X, Y, d, d, 180, 90);
    if (side == sTop)
        beak({X + r, Y}, {h, Y}, {g, Y});
    else
        Path->AddLine(X + r, Y, R - r, Y);
    Path->AddArc(R - d, Y, d, d, 270, 90);
    if (side == sRight)
        beak({R, Y + r}, {R, h}, {R, g});
    else
        Path->AddLine(R, Y + r, R, B - r);
    Path->AddArc(R - d, B - d, d, d, 0, 90);
    Path->CloseFigure();
}

// Returns the path instead of storing it in DC, which merely supplies the transform; a null DC
// means untransformed coordinates. Points are rounded to whole numbers before the transform, so a
// scaled result may well have fractions.
QPainterPath PathToDC(HDC DC, const TGPGraphicsPath* Path)
{
    QPainterPath out;
    if (!Path)
        return out;
    const int32_t count = Path->GetPointCount();
    std::vector<TGPPointF> points(size_t(std::max(0, count)));
    std::vector<uint8_t> types(points.size());
    if (count <= 0 || Path->GetPathPoints(points.data(), count) != Ok ||
        Path->GetPathTypes(types.data(), count) != Ok)
        return out;
    auto at = [&](int32_t i) { return QPointF(std::nearbyint(points[i].X), std::nearbyint(points[i].Y)); };
    for (int32_t i = 0; i < count; ++i) {
        int32_t last = i;
        // The low three bits give the kind of point, the higher ones carry flags such as the end
        // of a subpath.
        switch (types[i] & 0x07) {
        case PathPointTypeStart:
            out.moveTo(at(i));
            break;
        case PathPointTypeLine:
            out.lineTo(at(i));
            break;
        case PathPointTypeBezier:
            // A curve takes three points in a row. If the data ends early, what has been collected
            // so far is returned.
            if (i + 2 >= count)
                return DC ? DC->transform().map(out) : out;
            out.cubicTo(at(i), at(i + 1), at(i + 2));
            last = i + 2;
            break;
        default:
            break;
        }
        // The closing flag sits on the final point of a segment, for a curve the third one, hence
        // last rather than i.
        if (types[last] & PathPointTypeCloseSubpath)
            out.closeSubpath();
        // Skips the points a curve has used: one starting at index 1 sets i to 3, and the loop
        // goes on with 4.
        i = last;
    }
    return DC ? DC->transform().map(out) : out;
}

TGPRectF PathOutlineBounds(const TGPGraphicsPath* Path)
{
    TGPRectF bounds;
    if (!Path)
        return bounds;
    // Outline rewrites the path it is called on, flattening curves into lines, so it works on a
    // clone. The bounds then follow the flattened outline instead of the curves' control points.
    const std::unique_ptr<TGPGraphicsPath> copy(Path->Clone());
    copy->Outline(nullptr, 0.25f);
    copy->GetBounds(&bounds);
    return bounds;
}

void WidenPath(const TGPGraphicsPath* Source, TGPGraphicsPath* Target, double Width, bool Flag)
{
    // The flag is handed on inverted: true here means false for WidenPathEx.
    WidenPathEx(Source, Target, float(Width), !Flag);
}

// ---------------------------------------------------------------- colour arrays

void GPColorsAdd(TGPColors& Colors, ARGB Value)
{
    Colors.push_back(Value);
}

void GPColorsDelete(TGPColors& Colors, int32_t Index)
{
    if (Index < 0 || size_t(Index) >= Colors.size())
        return;
    Colors.erase(Colors.begin() + Index);
}

void GPColorsInsert(TGPColors& Colors, ARGB Value, int32_t Index)
{
    // An index equal to the size is allowed and appends; deleting, by contrast, needs an existing
    // element.
    if (Index < 0 || size_t(Index) > Colors.size())
        return;
    Colors.insert(Colors.begin() + Index, Value);
}

// ToIndex is the position the colour has afterwards. In A B C D, moving 0 to 2 gives B C A D, and
// moving 3 to 1 gives A D B C. Rotating the span between the two positions leaves everything
// outside it untouched.
void GPColorsMove(TGPColors& Colors, int32_t FromIndex, int32_t ToIndex)
{
    const int32_t n = int32_t(Colors.size());
    if (FromIndex < 0 || FromIndex >= n || ToIndex < 0 || ToIndex >= n || FromIndex == ToIndex)
        return;
    const auto from = Colors.begin() + FromIndex, to = Colors.begin() + ToIndex;
    if (FromIndex < ToIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

// ---------------------------------------------------------------- small conversions

TExtDashStyle DashStyleToExt(TDashStyle DashStyle)
{
    switch (DashStyle) {
    case DashStyleDash:
        return edsDash31;
    case DashStyleDot:
        return edsDot;
    case DashStyleDashDot:
        return edsDash3Dot;
    case DashStyleDashDotDot:
        return edsDash3DotDot;
    // A custom dash pattern has no counterpart here and comes out solid too.
    default:
        return edsSolid;
    }
}

int32_t ARGBBrightness(ARGB Color)
{
    // The weights add up to 256, so the shift by 8 brings the sum back to 0 to 255: white gives
    // 255, pure red 76. Alpha is ignored.
    return int32_t((77 * ((Color >> 16) & 0xFF) + 151 * ((Color >> 8) & 0xFF) + 28 * (Color & 0xFF)) >> 8);
}

void DrawDashSample(TCanvas* Canvas, TDashStyle DashStyle, const TRect& Rect, bool Enabled)
{
    if (!Canvas)
        return;
    TGPGraphics g(Canvas->Handle());
    g.SetPageUnit(UnitPixel);
    const TGPSolidBrush brush(ColorToARGB(Canvas->BrushColor));
    g.FillRectangle(&brush, Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    TGPPen pen(Enabled ? 0xFF000000 : 0xFF808080, 3);
    pen.SetDashStyle(DashStyle);
    // The sample line runs through the middle, rounded to a whole pixel, and stops 2 pixels short
    // of either side: Top 0 and Bottom 17 give Y 8.
    const int32_t y = (Rect.Top + Rect.Bottom) / 2;
    g.DrawLine(&pen, Rect.Left + 2, y, Rect.Right - 2, y);
}

// ---------------------------------------------------------------- picture classes

void TTiffImage::LoadFromStream(QIODevice* Stream)
{
    // Loading and saving use the same helpers as the TIF entry in the format table, so a change to
    // them affects both.
    LoadPicture(*this, Stream);
}

void TTiffImage::SaveToStream(QIODevice* Stream)
{
    SaveTiff(*this, Stream);
}

void RegisterPictureFormat(const TPictureFormat& Format)
{
    // An extension stays unique in the table: registering "tif" overwrites the existing "TIF"
    // entry in place, and a new one goes to the end.
    const auto it = FindFormat(Format.Extension);
    if (it != PictureFormats().end())
        *it = Format;
    else
        PictureFormats().push_back(Format);
}

void UnregisterPictureFormat(const QString& Extension)
{
    const auto it = FindFormat(Extension);
    if (it != PictureFormats().end())
        PictureFormats().erase(it);
}

// The pointer leads into the shared table, so it must not be kept across a later register or
// unregister call, which may move or remove entries. An unknown extension gives null.
const TPictureFormat* FindPictureFormat(const QString& Extension)
{
    const auto it = FindFormat(Extension);
    return it != PictureFormats().end() ? &*it : nullptr;
}
