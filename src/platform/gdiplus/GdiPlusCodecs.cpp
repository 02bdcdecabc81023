// Decoding and encoding of pictures, and the codec list by MIME type.
#include "platform/gdiplus/GdiPlusImaging_Internal.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Large labels carry large pictures: Qt's default of 128 MiB per image is too low.
constexpr int ReaderAllocationLimitMiB = 1024;

constexpr CLSID BmpCodec = gdipguid::Codec(0x557CF400);
constexpr CLSID JpegCodec = gdipguid::Codec(0x557CF401);
constexpr CLSID GifCodec = gdipguid::Codec(0x557CF402);
constexpr CLSID EmfCodec = gdipguid::Codec(0x557CF403);
constexpr CLSID WmfCodec = gdipguid::Codec(0x557CF404);
constexpr CLSID TiffCodec = gdipguid::Codec(0x557CF405);
constexpr CLSID PngCodec = gdipguid::Codec(0x557CF406);
constexpr CLSID IcoCodec = gdipguid::Codec(0x557CF407);

struct CodecEntry
{
    CLSID Clsid;
    TGUID Format;
    const char* Name;
    const char* Description;
    const char* Extensions;
    const char* Mime;
    const char* QtFormat;
    bool Encodes;
};

constexpr CodecEntry Codecs[] = {
    {BmpCodec, ImageFormatBMP, "Built-in BMP Codec", "BMP", "*.BMP;*.DIB;*.RLE", "image/bmp", "bmp", true},
    {JpegCodec, ImageFormatJPEG, "Built-in JPEG Codec", "JPEG", "*.JPG;*.JPEG;*.JPE;*.JFIF", "image/jpeg",
     "jpeg", true},
    {GifCodec, ImageFormatGIF, "Built-in GIF Codec", "GIF", "*.GIF", "image/gif", "gif", true},
    {EmfCodec, ImageFormatEMF, "Built-in EMF Codec", "EMF", "*.EMF", "image/x-emf", nullptr, false},
    {WmfCodec, ImageFormatWMF, "Built-in WMF Codec", "WMF", "*.WMF", "image/x-wmf", nullptr, false},
    {TiffCodec, ImageFormatTIFF, "Built-in TIFF Codec", "TIFF", "*.TIF;*.TIFF", "image/tiff", "tiff", true},
    {PngCodec, ImageFormatPNG, "Built-in PNG Codec", "PNG", "*.PNG", "image/png", "png", true},
    {IcoCodec, ImageFormatIcon, "Built-in ICO Codec", "ICO", "*.ICO", "image/x-icon", "ico", false},
};

std::vector<TImageCodecInfo> CodecList(bool encoders)
{
    std::vector<TImageCodecInfo> list;
    for (const CodecEntry& c : Codecs) {
        if (encoders && !c.Encodes)
            continue;
        TImageCodecInfo info;
        info.Clsid = c.Clsid;
        info.FormatID = c.Format;
        info.CodecName = QString::fromLatin1(c.Name);
        info.FormatDescription = QString::fromLatin1(c.Description);
        info.FilenameExtension = QString::fromLatin1(c.Extensions);
        info.MimeType = QString::fromLatin1(c.Mime);
        info.Flags = (encoders ? ImageCodecFlagsEncoder : ImageCodecFlagsDecoder) | ImageCodecFlagsBuiltin |
                     (c.QtFormat ? ImageCodecFlagsSupportBitmap : ImageCodecFlagsSupportVector);
        list.push_back(info);
    }
    return list;
}

const CodecEntry* DecoderOfQtFormat(const QByteArray& format)
{
    const QByteArray f = format.toLower();
    for (const CodecEntry& c : Codecs)
        if (c.QtFormat && (f == c.QtFormat || (f == "jpg" && c.Format == ImageFormatJPEG) ||
                           (f == "tif" && c.Format == ImageFormatTIFF)))
            return &c;
    return nullptr;
}

float DpiOf(int dotsPerMeter)
{
    if (dotsPerMeter <= 0)
        return 96;
    return float(std::nearbyint(dotsPerMeter * 0.254) / 10.0);
}

// A JPEG stream ends with its end-of-image marker; the decoder fills what is missing with grey instead of
// failing.
bool JpegComplete(const QByteArray& bytes)
{
    const qsizetype at = bytes.lastIndexOf(QByteArray("\xFF\xD9", 2));
    return at > 2;
}

// A GIF stream ends with its trailer byte after the first image's data.
bool GifComplete(const QByteArray& bytes)
{
    return bytes.size() > 13 && bytes.contains(';');
}

int QualityOf(const TEncoderParameters* params)
{
    if (!params)
        return -1;
    const TEncoderParameter* p = &params->Parameter[0];
    for (uint32_t i = 0; i < params->Count; ++i, ++p)
        if (p->Guid == EncoderQuality && p->NumberOfValues >= 1 && p->Value &&
            p->Type == EncoderParameterValueTypeLong) {
            uint32_t q = 0;
            std::memcpy(&q, p->Value, sizeof q);
            return int(std::min<uint32_t>(q, 100));
        }
    return -1;
}

} // namespace

std::vector<TImageCodecInfo> GetImageEncoders()
{
    return CodecList(true);
}

std::vector<TImageCodecInfo> GetImageDecoders()
{
    return CodecList(false);
}

TStatus GetEncoderClsid(const QString& mimeType, CLSID& clsid)
{
    for (const CodecEntry& c : Codecs)
        if (c.Encodes && mimeType.compare(QLatin1String(c.Mime), Qt::CaseInsensitive) == 0) {
            clsid = c.Clsid;
            return Ok;
        }
    return NotImplemented;
}

namespace gdip {

TPixelFormat AdoptDecoded(QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
        return PixelFormat1bppIndexed;
    case QImage::Format_MonoLSB:
        image = image.convertToFormat(QImage::Format_Mono);
        return PixelFormat1bppIndexed;
    case QImage::Format_Indexed8:
        return PixelFormat8bppIndexed;
    case QImage::Format_Grayscale8: {
        QImage indexed(image.size(), QImage::Format_Indexed8);
        if (indexed.isNull())
            break;
        QList<QRgb> table(256);
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(i, i, i);
        indexed.setColorTable(table);
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(indexed.scanLine(y), image.constScanLine(y), size_t(image.width()));
        indexed.setDotsPerMeterX(image.dotsPerMeterX());
        indexed.setDotsPerMeterY(image.dotsPerMeterY());
        image = indexed;
        return PixelFormat8bppIndexed;
    }
    case QImage::Format_RGB16:
        return PixelFormat16bppRGB565;
    case QImage::Format_RGB555:
        return PixelFormat16bppRGB555;
    case QImage::Format_ARGB32:
        return PixelFormat32bppARGB;
    default:
        break;
    }
    if (image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        return PixelFormat32bppARGB;
    }
    image = image.convertToFormat(QImage::Format_BGR888);
    return PixelFormat24bppRGB;
}

TStatus DecodeImage(const QByteArray& bytes, ImageData& data)
{
    if (bytes.isEmpty())
        return UnknownImageFormat;
    if (LooksLikeMetafile(bytes))
        return DecodeMetafile(bytes, data);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader::allocationLimit() < ReaderAllocationLimitMiB)
        QImageReader::setAllocationLimit(ReaderAllocationLimitMiB);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const CodecEntry* codec = DecoderOfQtFormat(reader.format());
    if (!codec)
        return UnknownImageFormat;
    if ((codec->Format == ImageFormatJPEG && !JpegComplete(bytes)) ||
        (codec->Format == ImageFormatGIF && !GifComplete(bytes)))
        return GenericError;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return reader.error() == QImageReader::InvalidDataError ||
                       reader.error() == QImageReader::UnknownError
                   ? GenericError
                   : OutOfMemory;

    const float dpiX = DpiOf(image.dotsPerMeterX()), dpiY = DpiOf(image.dotsPerMeterY());
    const TPixelFormat format = AdoptDecoded(image);
    if (image.isNull())
        return OutOfMemory;
    data.Type = ImageTypeBitmap;
    data.Pixels = image;
    data.Format = format;
    data.Raw = codec->Format;
    data.DpiX = dpiX;
    data.DpiY = dpiY;
    data.Meta.reset();
    return Ok;
}

TStatus EncodeImage(const QImage& pixels, float dpiX, float dpiY, const CLSID& clsid,
                    const TEncoderParameters* params, QIODevice& device)
{
    const CodecEntry* codec = nullptr;
    for (const CodecEntry& c : Codecs)
        if (c.Encodes && c.Clsid == clsid)
            codec = &c;
    if (!codec)
        return FileNotFound;
    if (codec->Format == ImageFormatGIF)
        return EncodeGif(pixels, device);

    QImage image = pixels;
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
        break;
    default:
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        break;
    }
    if (image.isNull())
        return OutOfMemory;
    image.setDotsPerMeterX(int(std::nearbyint(dpiX / 0.0254)));
    image.setDotsPerMeterY(int(std::nearbyint(dpiY / 0.0254)));
    QImageWriter writer(&device, codec->QtFormat);
    if (codec->Format == ImageFormatJPEG) {
        const int quality = QualityOf(params);
        writer.setQuality(quality < 0 ? 75 : quality);
    }
    if (!writer.write(image))
        return writer.error() == QImageWriter::UnsupportedFormatError ? NotImplemented : Win32Error;
    return Ok;
}

} // namespace gdip
