// Decoding and encoding of pictures, and the codec list by MIME type.
#include "platform/gdiplus/GdiPlusImaging_Internal.h"

#include <QtCore/QBuffer>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// Large labels carry large pictures: Qt's default of 128 MiB per image is too low.
constexpr int ReaderAllocationLimitMiB = 1024;

// The eight ids differ only in the value handed to gdipguid::Codec. Codecs ties each one to a
// format, and EncodeImage picks its codec by comparing with them.
constexpr CLSID BmpCodec = gdipguid::Codec(0x557CF400);
constexpr CLSID JpegCodec = gdipguid::Codec(0x557CF401);
constexpr CLSID GifCodec = gdipguid::Codec(0x557CF402);
constexpr CLSID EmfCodec = gdipguid::Codec(0x557CF403);
constexpr CLSID WmfCodec = gdipguid::Codec(0x557CF404);
constexpr CLSID TiffCodec = gdipguid::Codec(0x557CF405);
constexpr CLSID PngCodec = gdipguid::Codec(0x557CF406);
constexpr CLSID IcoCodec = gdipguid::Codec(0x557CF407);

// One row serves three lookups: by class id in EncodeImage, by MIME type in GetEncoderClsid and by
// Qt's format name in DecoderOfQtFormat.
struct CodecEntry
{
    CLSID Clsid;
    TGUID Format;
    const char* Name;
    const char* Description;
    const char* Extensions;
    const char* Mime;
    // Null for the metafile formats, which DecodeImage hands to DecodeMetafile before Qt's reader
    // is set up.
    const char* QtFormat;
    // Separate from QtFormat because a format may be read but not written, as ICO is here.
    bool Encodes;
};

// The order of the rows is the order in which GetImageEncoders lists the codecs.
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

std::vector<TImageCodecInfo> EncoderList()
{
    std::vector<TImageCodecInfo> list;
    for (const CodecEntry& c : Codecs) {
        if (!c.Encodes)
            continue;
        TImageCodecInfo info;
        info.Clsid = c.Clsid;
        info.FormatID = c.Format;
        info.CodecName = QString::fromLatin1(c.Name);
        info.FormatDescription = QString::fromLatin1(c.Description);
        info.FilenameExtension = QString::fromLatin1(c.Extensions);
        info.MimeType = QString::fromLatin1(c.Mime);
        info.Flags = ImageCodecFlagsEncoder | ImageCodecFlagsBuiltin |
                     (c.QtFormat ? ImageCodecFlagsSupportBitmap : ImageCodecFlagsSupportVector);
        list.push_back(info);
    }
    return list;
}

// The row for the format name QImageReader reports. "jpg" and "tif" are accepted beside the names
// in the table; an empty name, which the reader gives for unrecognised content, matches no row and
// yields null.
const CodecEntry* DecoderOfQtFormat(const QByteArray& format)
{
    const QByteArray f = format.toLower();
    for (const CodecEntry& c : Codecs)
        if (c.QtFormat && (f == c.QtFormat || (f == "jpg" && c.Format == ImageFormatJPEG) ||
                           (f == "tif" && c.Format == ImageFormatTIFF)))
            return &c;
    return nullptr;
}

// Dots per metre are whole numbers, so the result is rounded to a tenth of a dpi to get the usual
// figure back: 3780 * 0.254 = 960.12, rounded to 960, gives 96.0. Zero or less means the file
// names no resolution, and 96 is used.
float DpiOf(int dotsPerMeter)
{
    if (dotsPerMeter <= 0)
        return 96;
    return float(std::nearbyint(dotsPerMeter * 0.254) / 10.0);
}

// Qt's decoders fill what a truncated file lacks instead of failing; these
// checks find the end of the data a picture needs.

uint32_t ReadLE32(const QByteArray& b, qsizetype at)
{
    // Copied with memcpy because offsets such as 18 and 22 are not aligned for a 32-bit read. The
    // caller makes sure that at + 4 lies inside b.
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

uint32_t ReadBE32(const QByteArray& b, qsizetype at)
{
    // Read as unsigned bytes, since a signed byte of 0x80 or more would spread its sign over the
    // upper bits of the sum.
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData() + at);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A JPEG stream ends with its end-of-image marker.
bool JpegComplete(const QByteArray& bytes)
{
    // A marker at index 2 would follow the start marker directly, with no picture between them; a
    // missing marker gives -1. Bytes after the last marker are allowed.
    return bytes.lastIndexOf(QByteArray("\xFF\xD9", 2)) > 2;
}

// The chunks up to IEND are all there.
bool PngComplete(const QByteArray& b)
{
    // The first chunk follows the 8-byte signature. Each chunk takes 12 bytes besides its data:
    // length, type and checksum.
    qsizetype at = 8;
    while (at + 12 <= b.size()) {
        const qsizetype length = qsizetype(ReadBE32(b, at));
        // The length is compared with what remains, so a chunk that claims more data than the file
        // has ends the walk before at leaves the buffer.
        if (length > b.size() - at - 12)
            return false;
        if (b.mid(at + 4, 4) == "IEND")
            return true;
        at += 12 + length;
    }
    return false;
}

// A GIF's canvas or first frame larger than this is refused before decoding: the decoder keeps
// the canvas several times over, and its time grows with the pixels.
constexpr int64_t MaxGifPixels = int64_t(16) * 1024 * 1024;

// The first image's data sub-blocks end inside the file, and the canvas, widened to hold the
// first frame where it lies, does not exceed MaxGifPixels.
bool GifComplete(const QByteArray& b)
{
    // Unsigned, so that sizes and flag bytes of 0x80 and more do not turn negative.
    const auto byte = [&](qsizetype at) { return uint8_t(b[at]); };
    // Moves at past a chain of sub-blocks, each a length byte and that many data bytes, ended by a
    // zero length. For 02 AA BB 00 at 20, at goes to 23 and then to 24. False when the file ends
    // before the zero.
    auto skipBlocks = [&](qsizetype& at) {
        while (at < b.size()) {
            const int n = byte(at);
            at += 1 + n;
            if (n == 0)
                return at <= b.size();
        }
        return false;
    };
    const auto le16 = [&](qsizetype at) { return int64_t(byte(at)) | int64_t(byte(at + 1)) << 8; };
    // 13 bytes hold the signature and the screen descriptor, whose width and height lie at 6 and
    // 8. The size test comes first, as the reads after it rely on it.
    if (b.size() < 13 || le16(6) * le16(8) > MaxGifPixels)
        return false;
    qsizetype at = 13;
    // The low three bits give the size of the global colour table: 7 stands for 2^8 = 256 colours
    // of 3 bytes, so 768 bytes are skipped.
    if (byte(10) & 0x80)
        at += 3 * (qsizetype(1) << ((byte(10) & 7) + 1));
    while (at < b.size()) {
        // 0x21 starts an extension, whose two leading bytes are followed by sub-blocks; 0x2C
        // starts a frame. Anything else before the first frame, the file's trailer included, means
        // there is no picture to decode.
        const uint8_t kind = byte(at);
        if (kind == 0x21) {
            at += 2;
            if (!skipBlocks(at))
                return false;
        } else if (kind == 0x2C) {
            // the decoder widens the canvas to hold the frame
            if (at + 10 > b.size() ||
                std::max(le16(6), le16(at + 1) + le16(at + 5)) * std::max(le16(8), le16(at + 3) + le16(at + 7)) >
                    MaxGifPixels)
                return false;
            // The last byte of the 10-byte frame descriptor; it announces a local colour table,
            // sized like the global one.
            const uint8_t packed = byte(at + 9);
            at += 10;
            if (packed & 0x80)
                at += 3 * (qsizetype(1) << ((packed & 7) + 1));
            at += 1; // LZW code size
            // The answer rests on the first frame alone: later frames and the trailer may be
            // missing. The colour table may have carried at past the end, hence the test before
            // skipBlocks.
            return at < b.size() && skipBlocks(at);
        } else {
            return false;
        }
    }
    return false;
}

// An uncompressed bitmap holds all its rows; a compressed one its declared size.
bool BmpComplete(const QByteArray& b)
{
    // 14 bytes of file header and the 12 of the smallest info header; the three reads below reach
    // up to byte 18.
    if (b.size() < 26)
        return false;
    const uint32_t fileSize = ReadLE32(b, 2), offset = ReadLE32(b, 10), infoSize = ReadLE32(b, 14);
    // Info headers under 40 bytes have no compression field, so only the declared file size can be
    // checked. The field read furthest on ends at byte 34.
    if (infoSize < 40 || b.size() < 34)
        return fileSize <= uint32_t(b.size());
    // A negative height marks rows stored from the top down. It is widened to 64 bits before
    // std::abs, because -2147483648 has no positive counterpart in 32 bits.
    const int64_t width = int32_t(ReadLE32(b, 18)), height = std::abs(int64_t(int32_t(ReadLE32(b, 22))));
    const int bits = uint8_t(b[28]) | uint8_t(b[29]) << 8;
    const uint32_t compression = ReadLE32(b, 30);
    if (compression != 0 && compression != 3)
        return fileSize <= uint32_t(b.size());
    // at most 2^31 * 65535 bits a row, so the stride fits; the rows are counted, not multiplied
    const int64_t stride = (std::abs(width) * bits + 31) / 32 * 4;
    // Must come before the division below, which needs a count of remaining bytes that is not
    // negative.
    if (int64_t(offset) > int64_t(b.size()))
        return false;
    // Ten pixels of 24 bits make 240 bits, so (240 + 31) / 32 * 4 = 32 bytes a row. With the
    // pixels at 54, a file of 694 bytes holds 20 rows and one of 693 only 19. A stride of 0 must
    // not reach the division.
    return stride == 0 || height <= (int64_t(b.size()) - int64_t(offset)) / stride;
}

// Formats without a check of their own, TIFF and ICO, count as complete and are left to the
// reader's verdict.
bool Complete(const TGUID& format, const QByteArray& bytes)
{
    if (format == ImageFormatJPEG)
        return JpegComplete(bytes);
    if (format == ImageFormatPNG)
        return PngComplete(bytes);
    if (format == ImageFormatGIF)
        return GifComplete(bytes);
    if (format == ImageFormatBMP)
        return BmpComplete(bytes);
    return true;
}

// image as Indexed8 with its own colours, when it has no more than 256.
void ToIndexedExact(QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> table;
    QHash<QRgb, int> index;
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    // A failed conversion or allocation leaves image as it came, and AdoptDecoded then deals with
    // its present format.
    if (argb.isNull() || indexed.isNull())
        return;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uint8_t* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            // Fully transparent pixels share the entry 0 whatever colour they carry, so they take
            // up one place in the table at most.
            const QRgb c = qAlpha(line[x]) == 0 ? 0 : line[x];
            auto it = index.constFind(c);
            if (it == index.constEnd()) {
                // The 257th colour gives up. image is assigned only at the very end, so it is
                // still unchanged here.
                if (table.size() == 256)
                    return;
                it = index.insert(c, int(table.size()));
                table.append(c);
            }
            out[x] = uint8_t(it.value());
        }
    }
    indexed.setColorTable(table);
    // The new image does not inherit the resolution of the old one.
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    image = indexed;
}

// The JPEG quality asked for, from 0 to 100, or -1 when params holds no usable entry; EncodeImage
// then takes its default.
int QualityOf(const TEncoderParameters* params)
{
    if (!params)
        return -1;
    // Count entries lie one after another from here, so p advances together with i.
    const TEncoderParameter* p = &params->Parameter[0];
    for (uint32_t i = 0; i < params->Count; ++i, ++p)
        if (p->Guid == EncoderQuality && p->NumberOfValues >= 1 && p->Value &&
            p->Type == EncoderParameterValueTypeLong) {
            uint32_t q = 0;
            std::memcpy(&q, p->Value, sizeof q);
            // Compared as unsigned: a stored -1 reads as 4294967295 and becomes 100, never a
            // negative quality that would pass for "none given".
            return int(std::min<uint32_t>(q, 100));
        }
    return -1;
}

} // namespace

std::vector<TImageCodecInfo> GetImageEncoders()
{
    return EncoderList();
}

// The case of mimeType does not matter. Formats that are only decoded give NotImplemented like
// unknown ones, and clsid then keeps its value.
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

// Brings a decoded image into a layout that has a matching pixel format and returns that format. A
// conversion may leave image null while a format is still returned, so the caller has to test
// image afterwards.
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
    // Each grey sample becomes the index of the same grey: sample 128 points at table entry 128,
    // which is qRgb(128, 128, 128).
    case QImage::Format_Grayscale8: {
        QImage indexed(image.size(), QImage::Format_Indexed8);
        // Without memory for the indexed copy, the general conversion at the end is tried instead.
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
    // Layouts without a case of their own end here, such as premultiplied ones with alpha or RGB32
    // without. BGR888 keeps blue first in memory, as the 24-bit format expects.
    if (image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        return PixelFormat32bppARGB;
    }
    image = image.convertToFormat(QImage::Format_BGR888);
    return PixelFormat24bppRGB;
}

// A JPEG a PDF can carry as it is: 8-bit samples of one or three components, Huffman-coded.
int JpegComponents(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData());
    const qsizetype n = b.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return 0;
    for (qsizetype at = 2; at + 4 <= n;) {
        if (p[at] != 0xFF)
            return 0;
        const uint8_t marker = p[at + 1];
        // Extra 0xFF bytes may stand before a marker as filling; one step forward finds the marker
        // itself.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the two of the marker. A segment at 2 with
        // length 16 is followed by the next one at 2 + 2 + 16 = 20.
        const qsizetype length = qsizetype(p[at + 2]) << 8 | p[at + 3];
        if (length < 2 || at + 2 + length > n)
            return 0;
        // In a frame header the sample precision lies at + 4 and the component count at + 9. A
        // length of 8 or more, already checked against n, keeps both inside the buffer.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)
            return length >= 8 && p[at + 4] == 8 && (p[at + 9] == 1 || p[at + 9] == 3) ? p[at + 9] : 0;
        // The other frame types are refused, as is scan data reached before a frame header. 0xC4,
        // 0xC8 and 0xCC lie in the range without being frame headers and are skipped like other
        // segments.
        if ((marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) ||
            marker == 0xDA)
            return 0;
        at += 2 + length;
    }
    return 0;
}

namespace {

// Links decoded pixels to the JPEG they came from. The pointers are weak: the table does not keep
// the bytes alive, their owners such as ImageData::Jpeg do.
struct JpegSources
{
    QMutex Lock;
    std::unordered_map<qint64, std::weak_ptr<const QByteArray>> ByKey;
    // Number of links at which KeepJpegSource next clears out the expired ones.
    size_t Sweep = 64;
};

JpegSources& JpegSourceTable()
{
    static JpegSources sources;
    return sources;
}

} // namespace

void KeepJpegSource(const QImage& pixels, const std::shared_ptr<const QByteArray>& jpeg)
{
    if (pixels.isNull() || !jpeg)
        return;
    JpegSources& s = JpegSourceTable();
    QMutexLocker lock(&s.Lock);
    // the links of pixels gone are dropped now and then
    if (s.ByKey.size() >= s.Sweep) {
        std::erase_if(s.ByKey, [](const auto& entry) { return entry.second.expired(); });
        // Doubling what is left keeps the sweeps rare as the table grows: 100 live links put the
        // next sweep at 200, and 20 put it at 64.
        s.Sweep = std::max<size_t>(64, s.ByKey.size() * 2);
    }
    // Copies of a QImage share its cache key, while changing the pixels gives a new one. An edited
    // picture therefore no longer finds the JPEG it was decoded from.
    s.ByKey[pixels.cacheKey()] = jpeg;
}

QByteArray JpegSourceOf(const QImage& pixels)
{
    if (pixels.isNull())
        return {};
    JpegSources& s = JpegSourceTable();
    QMutexLocker lock(&s.Lock);
    const auto found = s.ByKey.find(pixels.cacheKey());
    if (found == s.ByKey.end())
        return {};
    // Locking first holds the bytes while they are handed out. An expired link gives an empty
    // array, the same as no link.
    const std::shared_ptr<const QByteArray> jpeg = found->second.lock();
    return jpeg ? *jpeg : QByteArray();
}

TStatus DecodeImage(const QByteArray& bytes, ImageData& data)
{
    if (bytes.isEmpty())
        return UnknownImageFormat;
    // Asked first, because the metafile rows have no Qt format and would end as UnknownImageFormat
    // below.
    if (LooksLikeMetafile(bytes))
        return DecodeMetafile(bytes, data);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The limit is a setting of the whole process, shared by all readers, so a higher one already
    // in force is left alone.
    if (QImageReader::allocationLimit() < ReaderAllocationLimitMiB)
        QImageReader::setAllocationLimit(ReaderAllocationLimitMiB);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Pixels stay as stored, without the orientation noted in the file, so they agree with the
    // JPEG bytes kept further down.
    reader.setAutoTransform(false);
    const CodecEntry* codec = DecoderOfQtFormat(reader.format());
    if (!codec)
        return UnknownImageFormat;
    // Has to precede read, which may return a filled-up picture for a file that is cut short.
    if (!Complete(codec->Format, bytes))
        return GenericError;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return reader.error() == QImageReader::InvalidDataError ||
                       reader.error() == QImageReader::UnknownError
                   ? GenericError
                   : OutOfMemory;

    // Taken from the image as read, before the conversions below replace it.
    const float dpiX = DpiOf(image.dotsPerMeterX()), dpiY = DpiOf(image.dotsPerMeterY());
    // a GIF frame is indexed, whatever form Qt gives it in
    if (codec->Format == ImageFormatGIF && image.format() != QImage::Format_Indexed8)
        ToIndexedExact(image);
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
    data.Jpeg.reset();
    // The bytes are kept only if JpegComponents accepts them. The link is made with data.Pixels as
    // finally stored, since any conversion before that gives the pixels another cache key.
    if (codec->Format == ImageFormatJPEG && JpegComponents(bytes)) {
        data.Jpeg = std::make_shared<const QByteArray>(bytes);
        KeepJpegSource(data.Pixels, data.Jpeg);
    }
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
    // GIF takes its own path before the conversions, with the pixels as passed in and without the
    // resolution.
    if (codec->Format == ImageFormatGIF)
        return EncodeGif(pixels, device);

    // A copy, so that the conversion and the resolution set below do not reach the caller's image.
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
    // The reverse of DpiOf: 96 / 0.0254 = 3779.5 is rounded to 3780, which reads back as 96.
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
