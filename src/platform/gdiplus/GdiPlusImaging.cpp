/*
 * Wraps QImage pixels and metafiles as GDI+ style image, bitmap and image-attribute objects. An
 * image's state sits in one ImageData, which constructors fill by decoding bytes, copying another
 * image or allocating blank pixels, and which the free drawing functions reach through
 * ImageAccess. DrawImageOn maps a source rectangle onto three destination points and applies the
 * colour key and matrix held by the attributes object. LockBits and UnlockBits must come in pairs:
 * between them drawing, saving, rotating and single-pixel access return WrongState. Failures are
 * returned as a status or, where an object is returned, kept in that object.
 */
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusConvert.h"

#include "platform/gdiplus/GdiPlusImaging_Internal.h"
#include "platform/win/Canvas.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gdip {

// One category of image-attribute settings.
struct AdjustSettings
{
    // Matrix and Flags count only while this is set; clearing it leaves their old values behind.
    bool HasMatrix = false;
    TColorMatrix Matrix;
    TColorMatrixFlags Flags = ColorMatrixFlagsDefault;
    // KeyLow and KeyHigh count only while this is set.
    bool HasKey = false;
    ARGB KeyLow = 0;
    ARGB KeyHigh = 0;

    bool Any() const { return HasMatrix || HasKey; }
};

// One slot per TColorAdjustType value, used directly as the array index, so setters must
// range-check the type first.
struct AttributesData
{
    AdjustSettings Settings[ColorAdjustTypeCount];
};

// Format_Invalid doubles as the answer for an unsupported format; the bitmap constructor, LockBits
// and ConvertTo test for it before touching pixels.
QImage::Format QtFormatOf(TPixelFormat format)
{
    switch (format) {
    case PixelFormat32bppARGB:
        return QImage::Format_ARGB32;
    case PixelFormat32bppPARGB:
        return QImage::Format_ARGB32_Premultiplied;
    case PixelFormat32bppRGB:
        return QImage::Format_RGB32;
    // GDI+ stores 24-bit pixels as blue, green, red in memory, which is BGR888, so rows can be
    // copied without swapping channels.
    case PixelFormat24bppRGB:
        return QImage::Format_BGR888;
    case PixelFormat16bppRGB565:
        return QImage::Format_RGB16;
    case PixelFormat16bppRGB555:
        return QImage::Format_RGB555;
    case PixelFormat8bppIndexed:
        return QImage::Format_Indexed8;
    case PixelFormat1bppIndexed:
        return QImage::Format_Mono;
    default:
        return QImage::Format_Invalid;
    }
}

namespace {

bool IsIndexed(TPixelFormat format)
{
    return (format & PixelFormatIndexed) != 0;
}

QList<QRgb> GreyTable()
{
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    return table;
}

// A blank image of format: zero bytes, a grey or black-and-white palette for indexed formats.
QImage BlankImage(int32_t width, int32_t height, TPixelFormat format)
{
    QImage image(width, height, QtFormatOf(format));
    // QImage is null when its memory could not be allocated; the constructor turns that into
    // OutOfMemory.
    if (image.isNull())
        return image;
    // The QImage constructor leaves its pixels uninitialised. Index 0 is black in both palettes
    // set below.
    image.fill(0);
    if (format == PixelFormat8bppIndexed)
        image.setColorTable(GreyTable());
    else if (format == PixelFormat1bppIndexed)
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return image;
}

// image converted to format; indexed targets only from the same format.
bool ConvertTo(const QImage& image, TPixelFormat from, TPixelFormat to, QImage& out)
{
    const QImage::Format qf = QtFormatOf(to);
    if (qf == QImage::Format_Invalid)
        return false;
    // This assignment shares the pixel data instead of copying it; QImage detaches when one side
    // is written through its own methods.
    if (from == to || image.format() == qf) {
        out = image;
        return true;
    }
    // An indexed target would need a palette, which this function is not given. UnlockBits relies
    // on the false result and converts with the picture's own colour table instead.
    if (IsIndexed(to))
        return false;
    out = image.convertToFormat(qf);
    return !out.isNull();
}

using gdip::UnitToPixels;

// Leaves resolution, Meta and Jpeg as they were, so callers that need those changed must do it
// themselves, as Clone does for the resolution and TakeMetafilePixels for Meta.
void FillImageData(ImageData& d, const QImage& pixels, TPixelFormat format)
{
    d.Type = ImageTypeBitmap;
    d.Pixels = pixels;
    d.Format = format;
    d.Raw = ImageFormatMemoryBMP;
}

// Applies a colour key and a colour matrix to ARGB32 pixels.
void ApplyAdjust(QImage& image, const AdjustSettings& s)
{
    if (!s.Any())
        return;
    float m[5][4];
    // Rows 0 to 3 multiply channels that already run from 0 to 255, but row 4 is an offset in
    // units of 0 to 1, so it is scaled: 0.5 becomes 127.5. The matrix's fifth column is not used.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            m[i][j] = s.Matrix.M[i][j] * (i < 4 ? 1.0f : 255.0f);
    const bool skipGrays = s.Flags == ColorMatrixFlagsSkipGrays;
    // Clamps to 0..255 and rounds to nearest: 127.5 gives 128, 300 gives 255 and -3 gives 0.
    auto channel = [](float v) { return v <= 0 ? 0 : v >= 255 ? 255 : int(v + 0.5f); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QRgb p = line[x];
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // A keyed pixel loses its alpha but keeps its colour. The key runs before the matrix,
            // so the matrix sees alpha 0 and its offset row can still raise the alpha again.
            if (s.HasKey && gdip::InColorKey(p, s.KeyLow, s.KeyHigh))
                p &= 0x00FFFFFF;
            // Greyness is judged on the colour as read; the key changes only alpha, so r, g and b
            // still hold. A skipped grey pixel keeps the effect of the key.
            if (s.HasMatrix && !(skipGrays && r == g && g == b)) {
                const float v[4] = {float(r), float(g), float(b), float(qAlpha(p))};
                int out[4];
                for (int j = 0; j < 4; ++j)
                    out[j] =
                        channel(v[0] * m[0][j] + v[1] * m[1][j] + v[2] * m[2][j] + v[3] * m[3][j] + m[4][j]);
                p = qRgba(out[0], out[1], out[2], out[3]);
            }
            line[x] = p;
        }
    }
}

// The Bitmap slot replaces the Default slot as a whole, with no merging: a key set for Bitmap
// hides a matrix set for Default. Null means that the image can be drawn without a pixel pass.
const AdjustSettings* BitmapSettings(const AttributesData* a)
{
    if (!a)
        return nullptr;
    const AdjustSettings& bitmap = a->Settings[ColorAdjustTypeBitmap];
    const AdjustSettings& s = bitmap.Any() ? bitmap : a->Settings[ColorAdjustTypeDefault];
    if (!s.Any())
        return nullptr;
    return &s;
}

// An open failure on a file that exists is reported as AccessDenied, otherwise as FileNotFound.
// Callers must look at status, since an empty array is also what an empty file gives.
QByteArray ReadFileBytes(const QString& filename, TStatus& status)
{
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly)) {
        status = file.exists() ? AccessDenied : FileNotFound;
        return {};
    }
    status = Ok;
    return file.readAll();
}

// Reads from the stream's current position to its end; it does not rewind first.
QByteArray ReadStreamBytes(QIODevice* stream, TStatus& status)
{
    if (!stream || !stream->isReadable()) {
        status = InvalidParameter;
        return {};
    }
    status = Ok;
    return stream->readAll();
}

} // namespace

// Hands out a pointer into the image's own pixels, so it is valid only as long as the image lives.
// Locked images are refused because the lock's holder may be working on the same memory.
QImage* ImageSurface(TGPImage& image)
{
    ImageData& d = ImageAccess::Of(image);
    if (d.Type != ImageTypeBitmap || d.Pixels.isNull() || d.Locked || IsIndexed(d.Format))
        return nullptr;
    return &d.Pixels;
}

// Gives ARGB32 pixels whatever the stored format; a metafile is rendered at its header size. A
// null result means there is nothing to show, and callers test for it.
QImage ImagePixels(const TGPImage& image)
{
    ImageData& d = ImageAccess::Of(image);
    if (d.Type == ImageTypeMetafile && d.Meta)
        return RenderMetafile(*d.Meta, d.Meta->Header.Width, d.Meta->Header.Height);
    if (d.Pixels.isNull())
        return {};
    return d.Pixels.convertToFormat(QImage::Format_ARGB32);
}

float ImageDpiX(const TGPImage& image)
{
    return ImageAccess::Of(image).DpiX;
}

float ImageDpiY(const TGPImage& image)
{
    return ImageAccess::Of(image).DpiY;
}

// The source's origin corner lands on dest[0], the far end of its width on dest[1] and the far end
// of its height on dest[2], so the target can be any parallelogram. The painter's state is the
// same after the call as before.
TStatus DrawImageOn(QPainter& painter, TGPImage& image, const QTransform& worldToDevice,
                    const TGPPointF dest[3], const TGPRectF& srcRect, TUnit srcUnit,
                    const TGPImageAttributes* attributes, TInterpolationMode interpolation)
{
    ImageData& d = ImageAccess::Of(image);
    if (!dest)
        return InvalidParameter;
    if (d.Locked)
        return WrongState;
    if (d.Type == ImageTypeUnknown)
        return InvalidParameter;
    // The extents are divisors below, and an empty source has nothing to draw, so this counts as
    // success.
    if (srcRect.Width == 0 || srcRect.Height == 0)
        return Ok;

    // source rectangle in image pixels; the mapping onto dest keeps its signs, so negative extents mirror
    const double kx = UnitToPixels(srcUnit, d.DpiX), ky = UnitToPixels(srcUnit, d.DpiY);
    const double sx = srcRect.X * kx, sy = srcRect.Y * ky, sw = srcRect.Width * kx, sh = srcRect.Height * ky;
    // The a and b vectors are the steps in world space for one source pixel right and down. With
    // source x 10, width 20 and dest x running from 0 to 40, ax is 2 and the offset is 0 - 2 * 10
    // = -20, so x 10 lands on 0 and x 30 on 40.
    const double ax = (dest[1].X - dest[0].X) / sw, ay = (dest[1].Y - dest[0].Y) / sw;
    const double bx = (dest[2].X - dest[0].X) / sh, by = (dest[2].Y - dest[0].Y) / sh;
    const QTransform imageToWorld(ax, ay, bx, by, dest[0].X - ax * sx - bx * sy,
                                  dest[0].Y - ay * sx - by * sy);
    // Qt gets a rectangle with positive extents; the mirroring survives in the matrix. With x 30,
    // width -20 and dest x from 0 to 40, ax is -2, so the rectangle 10..30 is drawn with x 30 at 0
    // and x 10 at 40.
    const QRectF source = QRectF(sx, sy, sw, sh).normalized();

    const AdjustSettings* adjust = BitmapSettings(ImageAccess::Of(attributes));
    // Paired with the restore at the end; an early return in between would leave the transform,
    // hint and clip on the caller's painter.
    painter.save();
    // QTransform products apply the left factor first, so the order matters.
    const QTransform imageToDevice = imageToWorld * worldToDevice;
    painter.setTransform(imageToDevice);
    // Whole source pixels moved by whole device pixels are copied as they are; without the
    // smoothing hint Qt blends them directly instead of sampling them on its thread pool.
    auto whole = [](double v) { return std::floor(v) == v; };
    // A type up to TxTranslate rules out scaling, rotation and mirroring. A shift of 3 passes,
    // while a shift of 3.5 needs sampling and fails the test.
    const bool pixelCopy = imageToDevice.type() <= QTransform::TxTranslate && whole(imageToDevice.dx())
                           && whole(imageToDevice.dy()) && whole(source.x()) && whole(source.y())
                           && whole(source.width()) && whole(source.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          interpolation != InterpolationModeNearestNeighbor && !pixelCopy);

    TStatus status = Ok;
    if (d.Type == ImageTypeMetafile && !adjust) {
        // Playback covers the whole frame, so the clip cuts it down to the requested part, within
        // the clip the painter already had. With adjustments the metafile takes the other branch,
        // as those work on pixels.
        painter.setClipRect(source, Qt::IntersectClip);
        status = d.Meta ? PaintMetafile(*d.Meta, painter,
                                        QRectF(0, 0, d.Meta->Header.Width, d.Meta->Header.Height))
                        : InvalidParameter;
    } else {
        QImage pixels = d.Type == ImageTypeMetafile ? ImagePixels(image) : d.Pixels;
        if (pixels.isNull()) {
            status = d.Type == ImageTypeMetafile && d.Meta ? d.Meta->ConvertStatus : InvalidParameter;
        } else if (adjust) {
            // only the source pixels in reach are adjusted
            const QRect reach = source.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(pixels.rect());
            // A source rectangle that misses the image draws nothing and still returns Ok.
            if (!reach.isEmpty()) {
                // Works on a copy, so the image itself keeps its colours. ApplyAdjust reads rows
                // as QRgb with plain alpha and therefore needs ARGB32.
                QImage part = pixels.copy(reach).convertToFormat(QImage::Format_ARGB32);
                ApplyAdjust(part, *adjust);
                // The copied part starts at reach's corner, so the source rectangle moves with it:
                // with source x 10 and reach starting at 9, reading starts at x 1 of the part.
                painter.drawImage(source, part, source.translated(-reach.topLeft()));
            }
        } else {
            // Target and source are the same rectangle because the painter's transform already
            // does the mapping.
            painter.drawImage(source, pixels, source);
        }
    }
    painter.restore();
    return status;
}

} // namespace gdip

using gdip::ImageData;

// ---------------------------------------------------------------- TGPImage

TGPImage::TGPImage() : FData(std::make_unique<ImageData>()) {}

// The lock fields are not taken over, so a copy made during a lock does not itself count as
// locked. A bitmap copy reports the in-memory raw format even if its source was decoded from a
// file; other types keep theirs.
TGPImage::TGPImage(const TGPImage& other) : FData(std::make_unique<ImageData>())
{
    const ImageData& s = *other.FData;
    FData->Type = s.Type;
    FData->Pixels = s.Pixels;
    FData->Format = s.Format;
    FData->Raw = s.Type == ImageTypeBitmap ? ImageFormatMemoryBMP : s.Raw;
    FData->DpiX = s.DpiX;
    FData->DpiY = s.DpiY;
    FData->Meta = s.Meta;
    FData->Jpeg = s.Jpeg;
}

// The flag has no effect. Decoding runs only after a successful read, so a read error is the
// status that remains.
TGPImage::TGPImage(const QString& filename, bool) : TGPImage()
{
    TStatus s = Ok;
    const QByteArray bytes = gdip::ReadFileBytes(filename, s);
    SetStatus(s == Ok ? gdip::DecodeImage(bytes, *FData) : s);
}

TGPImage::TGPImage(QIODevice* stream, bool) : TGPImage()
{
    TStatus s = Ok;
    const QByteArray bytes = gdip::ReadStreamBytes(stream, s);
    SetStatus(s == Ok ? gdip::DecodeImage(bytes, *FData) : s);
}

TGPImage::~TGPImage() = default;

// Returns a new object that the caller owns; a source without content is reported through the
// copy's status.
TGPImage* TGPImage::Clone() const
{
    auto* copy = new TGPImage(*this);
    if (FData->Type == ImageTypeUnknown)
        copy->FLastStatus = InvalidParameter;
    return copy;
}

TStatus TGPImage::Save(const QString& filename, const CLSID& clsidEncoder,
                       const TEncoderParameters* encoderParams)
{
    QFile file(filename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return SetStatus(Win32Error);
    // The stream overload does the checks and the encoding. If it fails, the file opened above is
    // removed so that no empty or partial one is left.
    const TStatus s = Save(&file, clsidEncoder, encoderParams);
    file.close();
    if (s != Ok)
        file.remove();
    return s;
}

// A metafile is rendered to pixels at its header size before encoding. The lock test keeps
// half-written pixels from being saved.
TStatus TGPImage::Save(QIODevice* stream, const CLSID& clsidEncoder, const TEncoderParameters* encoderParams)
{
    if (!stream || !stream->isWritable())
        return SetStatus(InvalidParameter);
    if (FData->Type == ImageTypeUnknown)
        return SetStatus(InvalidParameter);
    if (FData->Locked)
        return SetStatus(WrongState);
    const QImage pixels = FData->Type == ImageTypeMetafile ? gdip::ImagePixels(*this) : FData->Pixels;
    if (pixels.isNull())
        return SetStatus(GenericError);
    return SetStatus(
        gdip::EncodeImage(pixels, FData->DpiX, FData->DpiY, clsidEncoder, encoderParams, *stream));
}

TImageType TGPImage::GetType() const
{
    return FData->Type;
}

// Negative header sizes are clamped before the cast; -1 would otherwise become 4294967295.
uint32_t TGPImage::GetWidth() const
{
    if (FData->Type == ImageTypeMetafile)
        return uint32_t(std::max(0, FData->Meta->Header.Width));
    return uint32_t(FData->Pixels.width());
}

uint32_t TGPImage::GetHeight() const
{
    if (FData->Type == ImageTypeMetafile)
        return uint32_t(std::max(0, FData->Meta->Header.Height));
    return uint32_t(FData->Pixels.height());
}

TStatus TGPImage::GetBounds(TGPRectF& srcRect, TUnit& srcUnit) const
{
    // metafiles too are drawn from (0, 0); their header keeps the frame's origin
    if (FData->Type == ImageTypeUnknown)
        return SetStatus(InvalidParameter);
    srcRect = TGPRectF{0, 0, float(GetWidth()), float(GetHeight())};
    srcUnit = UnitPixel;
    return Ok;
}

float TGPImage::GetHorizontalResolution() const
{
    return FData->DpiX;
}

float TGPImage::GetVerticalResolution() const
{
    return FData->DpiY;
}

TStatus TGPImage::GetRawFormat(TGUID& format) const
{
    if (FData->Type == ImageTypeUnknown)
        return SetStatus(InvalidParameter);
    format = FData->Raw;
    return Ok;
}

TPixelFormat TGPImage::GetPixelFormat() const
{
    if (FData->Type == ImageTypeMetafile)
        return PixelFormat32bppRGB;
    return FData->Format;
}

// Returns a bitmap the caller owns, also on failure, where its status is InvalidParameter.
TGPImage* TGPImage::GetThumbnailImage(uint32_t thumbWidth, uint32_t thumbHeight)
{
    // Only 0 by 0 selects the 120 pixel default. A single zero becomes 1 below, so 0 by 50 gives 1
    // by 50.
    if (thumbWidth == 0 && thumbHeight == 0)
        thumbWidth = thumbHeight = 120;
    // A size too large for int32_t turns negative in the cast; the constructor rejects it and
    // leaves null pixels, which the next test catches.
    auto* thumb = new TGPBitmap(int32_t(std::max(1u, thumbWidth)), int32_t(std::max(1u, thumbHeight)));
    ImageData& t = gdip::ImageAccess::Of(*thumb);
    if (FData->Type == ImageTypeUnknown || t.Pixels.isNull()) {
        thumb->SetStatus(InvalidParameter);
        return thumb;
    }
    if (FData->Type == ImageTypeMetafile) {
        // The metafile is rendered directly at thumbnail size rather than scaled down from pixels.
        t.Pixels = gdip::RenderMetafile(*FData->Meta, t.Pixels.width(), t.Pixels.height());
    } else {
        t.Pixels = FData->Pixels.convertToFormat(QImage::Format_ARGB32)
                       .scaled(t.Pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return thumb;
}

TStatus TGPImage::RotateFlip(TRotateFlipType rotateFlipType)
{
    ImageData& d = *FData;
    if (rotateFlipType < RotateNoneFlipNone || rotateFlipType > Rotate270FlipX)
        return SetStatus(InvalidParameter);
    if (d.Type != ImageTypeBitmap || d.Pixels.isNull())
        return SetStatus(d.Type == ImageTypeMetafile ? NotImplemented : InvalidParameter);
    if (d.Locked)
        return SetStatus(WrongState);
    // The turning is done on a separate QImage, so a failure leaves the picture as it was.
    QImage turned = d.Pixels;
    // The low two bits count clockwise quarter turns and bit 4 asks for a left-right mirror after
    // the turn: value 5 is 90 degrees, then mirrored.
    const int quarter = rotateFlipType & 3;
    if (quarter != 0)
        turned = turned.transformed(QTransform().rotate(90.0 * quarter));
    if (rotateFlipType & 4)
        turned = turned.mirrored(true, false);
    // Qt may return another pixel format from a transform. Converting back keeps the pixels in
    // step with d.Format, and indexed pictures keep their own palette.
    if (turned.format() != d.Pixels.format())
        turned = gdip::IsIndexed(d.Format) ? turned.convertToFormat(d.Pixels.format(), d.Pixels.colorTable())
                                           : turned.convertToFormat(d.Pixels.format());
    if (turned.isNull())
        return SetStatus(OutOfMemory);
    d.Pixels = turned;
    // Odd quarter turns swap the axes, so the resolutions swap too; a half turn (2) leaves them.
    if (quarter & 1)
        std::swap(d.DpiX, d.DpiY);
    return Ok;
}

// ---------------------------------------------------------------- TGPBitmap

TGPBitmap::TGPBitmap(const QString& filename, bool useEmbeddedColorManagement)
    : TGPImage(filename, useEmbeddedColorManagement)
{
    if (FData->Type == ImageTypeMetafile)
        TakeMetafilePixels();
}

// A bitmap of a metafile holds the metafile's pixels; none above the pixel budget.
void TGPBitmap::TakeMetafilePixels()
{
    // Must come first: ImagePixels still needs the metafile type and Meta, which the next two
    // calls replace.
    const QImage pixels = gdip::ImagePixels(*this);
    gdip::FillImageData(*FData, pixels, PixelFormat32bppARGB);
    FData->Meta.reset();
    if (pixels.isNull())
        SetStatus(GenericError);
}

TGPBitmap::TGPBitmap(QIODevice* stream, bool useEmbeddedColorManagement)
    : TGPImage(stream, useEmbeddedColorManagement)
{
    if (FData->Type == ImageTypeMetafile)
        TakeMetafilePixels();
}

TGPBitmap::TGPBitmap(int32_t width, int32_t height, TPixelFormat format)
{
    // A bad size or format is InvalidParameter, whereas a failed allocation below is OutOfMemory;
    // either way no pixels are set.
    if (width <= 0 || height <= 0 || gdip::QtFormatOf(format) == QImage::Format_Invalid) {
        SetStatus(InvalidParameter);
        return;
    }
    const QImage pixels = gdip::BlankImage(width, height, format);
    if (pixels.isNull()) {
        SetStatus(OutOfMemory);
        return;
    }
    gdip::FillImageData(*FData, pixels, format);
}

TGPBitmap::TGPBitmap(const TBitmap& bitmap)
{
    const QImage& source = bitmap.Image();
    if (source.isNull()) {
        SetStatus(InvalidParameter);
        return;
    }
    // as from a device bitmap handle: no alpha channel
    TPixelFormat format = PixelFormat32bppRGB;
    // Depths not listed fall through to 32-bit RGB.
    switch (bitmap.PixelFormat()) {
    case pf24bit:
        format = PixelFormat24bppRGB;
        break;
    case pf16bit:
        format = PixelFormat16bppRGB565;
        break;
    case pf15bit:
        format = PixelFormat16bppRGB555;
        break;
    case pf8bit:
        // The declared depth is trusted only if the QImage really holds indices; otherwise the
        // picture becomes 32-bit. The 1-bit case works alike.
        format = source.format() == QImage::Format_Indexed8 ? PixelFormat8bppIndexed : PixelFormat32bppRGB;
        break;
    case pf1bit:
        format = source.format() == QImage::Format_Mono ? PixelFormat1bppIndexed : PixelFormat32bppRGB;
        break;
    default:
        break;
    }
    // Indexed sources are copied so that their colour table comes along; the others are converted
    // to a format without alpha.
    const QImage pixels = format == PixelFormat8bppIndexed || format == PixelFormat1bppIndexed
                              ? source.copy()
                              : source.convertToFormat(gdip::QtFormatOf(format));
    if (pixels.isNull()) {
        SetStatus(OutOfMemory);
        return;
    }
    gdip::FillImageData(*FData, pixels, format);
}

TGPBitmap::TGPBitmap(const TGPBitmap& bitmap) : TGPImage(bitmap)
{
    if (FData->Type != ImageTypeBitmap)
        SetStatus(InvalidParameter);
}

TGPBitmap::~TGPBitmap() = default;

TGPBitmap* TGPBitmap::Clone() const
{
    return new TGPBitmap(*this);
}

TGPBitmap* TGPBitmap::Clone(const TGPRect& rect, TPixelFormat format) const
{
    return Clone(rect.X, rect.Y, rect.Width, rect.Height, format);
}

TGPBitmap* TGPBitmap::Clone(int32_t x, int32_t y, int32_t width, int32_t height, TPixelFormat format) const
{
    // The result is a new object even on failure; callers own it and read the outcome from its
    // status.
    auto* copy = new TGPBitmap();
    const ImageData& d = *FData;
    if (format == PixelFormatDontCare)
        format = d.Format;
    QImage pixels;
    // The sums are 64-bit because x + width can exceed the int32_t range. ConvertTo stands last so
    // that it runs only on a rectangle inside the picture.
    if (d.Type != ImageTypeBitmap || width <= 0 || height <= 0 || x < 0 || y < 0 ||
        int64_t(x) + width > d.Pixels.width() || int64_t(y) + height > d.Pixels.height() ||
        !gdip::ConvertTo(d.Pixels.copy(x, y, width, height), d.Format, format, pixels)) {
        copy->SetStatus(InvalidParameter);
        return copy;
    }
    gdip::FillImageData(*copy->FData, pixels, format);
    copy->FData->DpiX = d.DpiX;
    copy->FData->DpiY = d.DpiY;
    // the whole of opaque pixels in a format of at least 24 bits is the same picture
    if (d.Jpeg && x == 0 && y == 0 && width == d.Pixels.width() && height == d.Pixels.height() &&
        !d.Pixels.hasAlphaChannel() && pixels.depth() >= 24 && !gdip::JpegSourceOf(d.Pixels).isEmpty()) {
        copy->FData->Jpeg = d.Jpeg;
        gdip::KeepJpegSource(copy->FData->Pixels, d.Jpeg);
    }
    return copy;
}

TGPBitmap* TGPBitmap::Clone(const TGPRectF& rect, TPixelFormat format) const
{
    return Clone(rect.X, rect.Y, rect.Width, rect.Height, format);
}

// Each value is rounded on its own, in the default mode with ties to even: x 2.5 becomes 2 and
// width 3.5 becomes 4.
TGPBitmap* TGPBitmap::Clone(float x, float y, float width, float height, TPixelFormat format) const
{
    return Clone(int32_t(std::nearbyint(x)), int32_t(std::nearbyint(y)), int32_t(std::nearbyint(width)),
                 int32_t(std::nearbyint(height)), format);
}

// Offers the pixels in one of three ways: in the caller's buffer, by a pointer straight into the
// picture, or in a temporary buffer. UnlockBits needs to know which, so the choice is kept in
// LockDirect and LockScan0.
TStatus TGPBitmap::LockBits(const TGPRect& rect, uint32_t flags, TPixelFormat format,
                            TBitmapData& lockedBitmapData)
{
    ImageData& d = *FData;
    if (d.Type != ImageTypeBitmap || d.Pixels.isNull())
        return SetStatus(InvalidParameter);
    if (d.Locked)
        return SetStatus(WrongState);
    if (rect.Width <= 0 || rect.Height <= 0 || rect.X < 0 || rect.Y < 0 ||
        int64_t(rect.X) + rect.Width > d.Pixels.width() || int64_t(rect.Y) + rect.Height > d.Pixels.height())
        return SetStatus(InvalidParameter);
    if (!(flags & (ImageLockModeRead | ImageLockModeWrite)))
        return SetStatus(InvalidParameter);
    // Indexed access is allowed only in the picture's own format, as ConvertTo cannot produce
    // palette indices from another one.
    const QImage::Format qf = gdip::QtFormatOf(format);
    if (qf == QImage::Format_Invalid || (gdip::IsIndexed(format) && format != d.Format))
        return SetStatus(InvalidParameter);

    const int bits = GetPixelFormatSize(format);
    // Bits are rounded up to whole bytes: 10 pixels at 1 bit take 2 bytes, 5 pixels at 24 bits
    // take 15.
    const int rowBytes = (rect.Width * bits + 7) / 8;
    const bool user = (flags & ImageLockModeUserInputBuf) != 0;
    d.LockDirect = false;
    if (user) {
        // The stride may be negative for bottom-up buffers, so its size alone is compared with the
        // row length.
        if (!lockedBitmapData.Scan0 || std::abs(lockedBitmapData.Stride) < rowBytes)
            return SetStatus(InvalidParameter);
        d.LockScan0 = lockedBitmapData.Scan0;
        d.LockStride = lockedBitmapData.Stride;
    } else if (format == d.Format && (int64_t(rect.X) * bits) % 8 == 0) {
        // Direct access needs the same format and a rectangle that starts on a byte: at 1 bit per
        // pixel x 8 qualifies, x 3 does not. Writes then reach the picture at once and UnlockBits
        // has nothing to copy.
        d.LockDirect = true;
        d.LockStride = int32_t(d.Pixels.bytesPerLine());
        // The non-const bits() detaches pixel data shared with earlier copies, so writes through
        // the pointer do not show up in them. At 24 bits, x 10 is 30 bytes into the row.
        d.LockScan0 = d.Pixels.bits() + qsizetype(rect.Y) * d.LockStride + qsizetype(rect.X) * bits / 8;
    } else {
        // Rows are padded to a multiple of 4 bytes: 15 becomes 16.
        d.LockStride = (rowBytes + 3) & ~3;
        d.LockBuffer.assign(size_t(d.LockStride) * size_t(rect.Height), 0);
        d.LockScan0 = d.LockBuffer.data();
    }
    // Without the read flag the buffer is not filled from the picture. UnlockBits writes back the
    // whole rectangle, so a write-only user has to set each pixel in it. Rows are copied singly
    // because the strides can differ.
    if ((flags & ImageLockModeRead) && !d.LockDirect) {
        QImage part;
        gdip::ConvertTo(d.Pixels.copy(rect.X, rect.Y, rect.Width, rect.Height), d.Format, format, part);
        auto* base = static_cast<uint8_t*>(d.LockScan0);
        for (int y = 0; y < rect.Height; ++y)
            std::memcpy(base + qsizetype(y) * d.LockStride, part.constScanLine(y), size_t(rowBytes));
    }
    // Set only after the checks have passed, so a refused lock leaves the image usable. The
    // recorded rectangle, flags and format are what UnlockBits works from.
    d.Locked = true;
    d.LockRect = rect;
    d.LockFlags = flags;
    d.LockFormat = format;
    lockedBitmapData.Width = uint32_t(rect.Width);
    lockedBitmapData.Height = uint32_t(rect.Height);
    lockedBitmapData.Stride = d.LockStride;
    lockedBitmapData.PixelFormat = format;
    lockedBitmapData.Scan0 = d.LockScan0;
    return Ok;
}

// Works from the state recorded by LockBits and ignores the argument. A user-supplied buffer must
// still exist here, since written pixels are read from it.
TStatus TGPBitmap::UnlockBits(TBitmapData& lockedBitmapData)
{
    ImageData& d = *FData;
    if (!d.Locked)
        return SetStatus(WrongState);
    (void)lockedBitmapData;
    const TGPRect r = d.LockRect;
    if ((d.LockFlags & ImageLockModeWrite) && !d.LockDirect) {
        const QImage::Format qf = gdip::QtFormatOf(d.LockFormat);
        QImage written(r.Width, r.Height, qf);
        // Without the palette the copied indices would have no colours.
        if (d.LockFormat == d.Format)
            written.setColorTable(d.Pixels.colorTable());
        const int rowBytes = (r.Width * GetPixelFormatSize(d.LockFormat) + 7) / 8;
        const auto* base = static_cast<const uint8_t*>(d.LockScan0);
        for (int y = 0; y < r.Height; ++y)
            std::memcpy(written.scanLine(y), base + qsizetype(y) * d.LockStride, size_t(rowBytes));
        QImage back;
        // ConvertTo refuses indexed targets, so true-colour data is mapped to the picture's
        // existing palette, which stays unchanged.
        if (!gdip::ConvertTo(written, d.LockFormat, d.Format, back) && gdip::IsIndexed(d.Format))
            back = written.convertToFormat(d.Pixels.format(), d.Pixels.colorTable(), Qt::ThresholdDither);
        // The lock is released on failure too, so the image does not stay blocked.
        if (back.isNull() || back.size() != written.size()) {
            d.Locked = false;
            d.LockBuffer.clear();
            return SetStatus(OutOfMemory);
        }
        const int bits = GetPixelFormatSize(d.Format);
        if ((int64_t(r.X) * bits) % 8 == 0) {
            const int backBytes = (r.Width * bits + 7) / 8;
            for (int y = 0; y < r.Height; ++y)
                std::memcpy(d.Pixels.scanLine(r.Y + y) + qsizetype(r.X) * bits / 8, back.constScanLine(y),
                            size_t(backBytes));
        } else {
            // Only 1-bit pictures get here, because pixels of the other supported formats start on
            // a byte. setPixel takes a palette index for them, hence pixelIndex.
            for (int y = 0; y < r.Height; ++y)
                for (int x = 0; x < r.Width; ++x)
                    d.Pixels.setPixel(r.X + x, r.Y + y, back.pixelIndex(x, y));
        }
    }
    d.Locked = false;
    d.LockBuffer.clear();
    // clear() keeps the capacity, so this asks for the memory to be given back.
    d.LockBuffer.shrink_to_fit();
    d.LockScan0 = nullptr;
    return Ok;
}

TStatus TGPBitmap::GetPixel(int32_t x, int32_t y, ARGB& color) const
{
    const ImageData& d = *FData;
    if (d.Type != ImageTypeBitmap || x < 0 || y < 0 || x >= d.Pixels.width() || y >= d.Pixels.height())
        return SetStatus(InvalidParameter);
    if (d.Locked)
        return SetStatus(WrongState);
    // pixelColor resolves palette indices and undoes premultiplied alpha.
    color = d.Pixels.pixelColor(x, y).rgba();
    return Ok;
}

TStatus TGPBitmap::SetPixel(int32_t x, int32_t y, ARGB color)
{
    ImageData& d = *FData;
    if (d.Type != ImageTypeBitmap || x < 0 || y < 0 || x >= d.Pixels.width() || y >= d.Pixels.height() ||
        gdip::IsIndexed(d.Format))
        return SetStatus(InvalidParameter);
    if (d.Locked)
        return SetStatus(WrongState);
    // fromRgba keeps the alpha, which a QColor built directly from a QRgb would drop.
    d.Pixels.setPixelColor(x, y, QColor::fromRgba(color));
    return Ok;
}

TStatus TGPBitmap::SetResolution(float xdpi, float ydpi)
{
    // Written as a negation so that NaN is refused along with zero and negative values. Pixels are
    // not resampled; the new values affect unit conversion when drawing and what is passed to the
    // encoder.
    if (!(xdpi > 0) || !(ydpi > 0) || FData->Type != ImageTypeBitmap)
        return SetStatus(InvalidParameter);
    FData->DpiX = xdpi;
    FData->DpiY = ydpi;
    return Ok;
}

// ---------------------------------------------------------------- TGPImageAttributes

TGPImageAttributes::TGPImageAttributes() : FData(std::make_unique<gdip::AttributesData>()) {}

TGPImageAttributes::~TGPImageAttributes() = default;

// The settings are copied by value, so later changes to one object do not affect the other.
TGPImageAttributes* TGPImageAttributes::Clone() const
{
    auto* copy = new TGPImageAttributes();
    *copy->FData = *FData;
    return copy;
}

// Returns from the calling method when type is outside the Settings array. The macro brings its
// own semicolon, so it is used without one.
#define QOR_ADJUST_TYPE_CHECK(type)                                                                          \
    if ((type) < ColorAdjustTypeDefault || (type) >= ColorAdjustTypeCount)                                   \
        return SetStatus(InvalidParameter);

TStatus TGPImageAttributes::SetColorMatrix(const TColorMatrix& colorMatrix, TColorMatrixFlags mode,
                                           TColorAdjustType type)
{
    QOR_ADJUST_TYPE_CHECK(type)
    if (mode < ColorMatrixFlagsDefault || mode > ColorMatrixFlagsAltGray)
        return SetStatus(InvalidParameter);
    // Only the matrix part of the slot is replaced; a colour key set earlier stays and is applied
    // before the matrix.
    auto& s = FData->Settings[type];
    s.HasMatrix = true;
    s.Matrix = colorMatrix;
    s.Flags = mode;
    return Ok;
}

// If this leaves the Bitmap slot without a key as well, drawing falls back to the Default slot.
TStatus TGPImageAttributes::ClearColorMatrix(TColorAdjustType type)
{
    QOR_ADJUST_TYPE_CHECK(type)
    FData->Settings[type].HasMatrix = false;
    return Ok;
}

// The bounds are stored as given, neither sorted nor checked; a matrix in the same slot is kept.
TStatus TGPImageAttributes::SetColorKey(ARGB colorLow, ARGB colorHigh, TColorAdjustType type)
{
    QOR_ADJUST_TYPE_CHECK(type)
    auto& s = FData->Settings[type];
    s.HasKey = true;
    s.KeyLow = colorLow;
    s.KeyHigh = colorHigh;
    return Ok;
}

TStatus TGPImageAttributes::ClearColorKey(TColorAdjustType type)
{
    QOR_ADJUST_TYPE_CHECK(type)
    FData->Settings[type].HasKey = false;
    return Ok;
}

#undef QOR_ADJUST_TYPE_CHECK
