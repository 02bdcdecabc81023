/*
 * Encodes pictures into filer streams and decodes them again, together with point and colour
 * arrays and a picture holder that keeps its own bitmap. Writing runs through an in-memory buffer,
 * so the encoded length is known before the value goes out; reading copies the bytes into a buffer
 * of its own and hands that to the decoder. Lengths and counts from a file are checked before they
 * drive an allocation. The savers return the drawing status, which the filer writer turns into an
 * exception. JPEG saves share one process-wide parameter block.
 */
#include "graphics/GdiPStuff_Streams.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kFirstChunk = 64 * 1024;
constexpr int32_t kReserveLimit = 4096; // entries reserved ahead of a count read from a file

[[noreturn]] void StreamWriteError()
{
    throw EFileError(QStringLiteral("Stream-Schreibfehler"));
}

// Fails before anything is allocated when a stream of known size holds fewer
// than count items of at least minBytes each.
void CheckRemaining(TReader& reader, qint64 count, qint64 minBytes)
{
    // A negative result means the size is unknown, and the check is skipped. With 10 bytes left, 3
    // items of 4 bytes need 12 and fail; 2 items pass.
    const qint64 remaining = reader.KnownRemaining();
    if (remaining >= 0 && count * minBytes > remaining)
        ThrowStreamReadError();
}

// The 4-byte length and the data of a binary value. On a stream of unknown size
// the buffer grows with the bytes actually read, so a length beyond the end
// fails after at most twice what the stream held.
QByteArray ReadBinaryData(TReader& reader)
{
    unsigned char bytes[4];
    reader.Read(bytes, 4);
    const int32_t n = qFromLittleEndian<int32_t>(bytes);
    if (n < 0)
        ThrowStreamReadError();
    // Comes after the length is read, so the remaining size covers the data alone.
    CheckRemaining(reader, n, 1);
    QByteArray data;
    qint64 done = 0;
    while (done < n) {
        // Each step at most doubles what has been read, and starts at 64 KiB. A length of 200000
        // is read as 65536, 65536 and 68928 bytes.
        const qint64 step = std::min<qint64>(n - done, std::max(kFirstChunk, done));
        data.resize(done + step);
        reader.Read(data.data() + done, step);
        done += step;
    }
    return data;
}

// The buffer is returned as a raw pointer because callers pass it on with soOwned, which makes the
// decoder free it.
QBuffer* MemoryStream(const QByteArray& data)
{
    auto* stream = new QBuffer();
    // Must precede open, since QBuffer ignores setData once it is open. The buffer holds its own
    // reference to the bytes, so the caller's array may be a temporary.
    stream->setData(data);
    stream->open(QIODevice::ReadOnly);
    return stream;
}

int32_t ReadCount(TReader& reader)
{
    const int32_t count = reader.ReadInteger();
    if (count < 0)
        ThrowStreamReadError();
    return count;
}

TStatus SaveWith(TGPImage* image, QIODevice* stream, const CLSID& encoder,
                 const TEncoderParameters* params = nullptr)
{
    if (!image)
        return InvalidParameter;
    return image->Save(stream, encoder, params);
}

// The process-wide quality parameter points at quality for the save.
TStatus SaveJpeg(TGPImage* image, QIODevice* stream, int32_t quality)
{
    QualityParams.Parameter[0].Value = &quality;
    const TStatus status = SaveWith(image, stream, JpegEncoder, &QualityParams);
    // Clears the pointer to the local quality value, which would dangle in the shared block after
    // the return.
    QualityParams.Parameter[0].Value = nullptr;
    return status;
}

} // namespace

// ---------------------------------------------------------------- embedded pictures

void WriteGPBitmap(TWriter& Writer, TGPBitmap* Bitmap, uint8_t Format, int32_t Quality)
{
    if (Format == PictureFormatNone)
        return;
    QBuffer memory;
    memory.open(QIODevice::WriteOnly);
    TStatus status = Ok;
    switch (Format) {
    case PictureFormatBMP:
        status = SaveGPBitmapBMP(Bitmap, &memory);
        break;
    case PictureFormatJPEG:
        status = SaveGPBitmapJPEG(Bitmap, &memory, Quality);
        break;
    case PictureFormatGIF:
        status = SaveGPBitmapGIF(Bitmap, &memory);
        break;
    case PictureFormatTIFF:
        status = SaveGPBitmapTIFF(Bitmap, &memory);
        break;
    case PictureFormatPNG:
        status = SaveGPBitmapPNG(Bitmap, &memory);
        break;
    default:
        break; // an unknown code writes an empty value
    }
    const QByteArray& data = memory.data();
    // Nothing has reached Writer yet, so a failed encoding leaves no half-written value behind. A
    // null bitmap with a known format code also ends here, through InvalidParameter.
    if (status != Ok || data.size() > std::numeric_limits<int32_t>::max())
        StreamWriteError();
    // Little-endian, as ReadBinaryData expects: 300 is stored as 2C 01 00 00.
    unsigned char length[4];
    qToLittleEndian<int32_t>(int32_t(data.size()), length);
    Writer.WriteValue(vaBinary);
    Writer.Write(length, 4);
    Writer.Write(data.constData(), data.size());
}

void WriteGPBitmapAuto(TWriter& Writer, TGPBitmap* Bitmap, uint8_t Format)
{
    if (Format == PictureFormatNone)
        Format = GPImageFormatCode(Bitmap);
    if (Format == PictureFormatNone)
        return;
    // Quality 100 matters only when the format is JPEG; the other savers take no quality.
    WriteGPBitmap(Writer, Bitmap, Format, 100);
}

std::unique_ptr<TGPImage> ReadGPImage(TReader& Reader)
{
    uint8_t type = 0;
    Reader.Read(&type, 1);
    if (type != vaBinary)
        return nullptr;
    return GPImageFromStream(MemoryStream(ReadBinaryData(Reader)), soOwned);
}

std::unique_ptr<TGPBitmap> ReadGPBitmap(TReader& Reader)
{
    // Peeks at the type first, so a caller can still read a value of another type.
    if (Reader.NextValue() != vaBinary)
        return nullptr;
    Reader.ReadValue();
    return GPBitmapFromStream(MemoryStream(ReadBinaryData(Reader)), soOwned);
}

// ---------------------------------------------------------------- arrays

void WritePointFArray(TWriter& Writer, const TPointFDynArray& Points)
{
    Writer.WriteInteger(int64_t(Points.size()));
    for (const TGPPointF& p : Points) {
        Writer.WriteFloat(p.X);
        Writer.WriteFloat(p.Y);
    }
}

void ReadPointFArray(TReader& Reader, TPointFDynArray& Points)
{
    const int32_t count = ReadCount(Reader);
    CheckRemaining(Reader, count, 4); // two float values, two bytes each at the least
    TPointFDynArray points;
    // The reservation is capped because the count is unproven on a stream of unknown size; longer
    // arrays simply grow.
    points.reserve(size_t(std::min(count, kReserveLimit)));
    for (int32_t i = 0; i < count; ++i) {
        const float x = float(Reader.ReadFiniteFloat());
        const float y = float(Reader.ReadFiniteFloat());
        points.push_back(TGPPointF{x, y});
    }
    // The caller's array is replaced only after every point was read, so an exception leaves it as
    // it was.
    Points = std::move(points);
}

void WriteGPColors(TWriter& Writer, const TGPColors& Colors)
{
    Writer.WriteInteger(int64_t(Colors.size()));
    for (const ARGB c : Colors)
        Writer.WriteInteger(int64_t(c));
}

void ReadGPColors(TReader& Reader, TGPColors& Colors)
{
    const int32_t count = ReadCount(Reader);
    CheckRemaining(Reader, count, 2); // an integer value is two bytes at the least
    TGPColors colors;
    colors.reserve(size_t(std::min(count, kReserveLimit)));
    // Opaque colours exceed the signed 32-bit range, hence the 64-bit read. The cast keeps the low
    // 32 bits, so 4278190080 and -16777216 both give FF000000.
    for (int32_t i = 0; i < count; ++i)
        colors.push_back(ARGB(uint64_t(Reader.ReadInt64())));
    Colors = std::move(colors);
}

// ---------------------------------------------------------------- savers

TStatus SaveGPBitmapBMP(TGPBitmap* Bitmap, QIODevice* Stream)
{
    return SaveWith(Bitmap, Stream, BmpEncoder);
}

TStatus SaveGPBitmapGIF(TGPBitmap* Bitmap, QIODevice* Stream)
{
    return SaveWith(Bitmap, Stream, GifEncoder);
}

TStatus SaveGPBitmapTIFF(TGPBitmap* Bitmap, QIODevice* Stream)
{
    return SaveWith(Bitmap, Stream, TiffEncoder);
}

TStatus SaveGPBitmapPNG(TGPBitmap* Bitmap, QIODevice* Stream)
{
    return SaveWith(Bitmap, Stream, PngEncoder);
}

TStatus SaveGPBitmapJPEG(TGPBitmap* Bitmap, QIODevice* Stream, int32_t Quality)
{
    return SaveJpeg(Bitmap, Stream, Quality);
}

TStatus SaveGPImageRaw(TGPImage* Image, QIODevice* Stream)
{
    // Stays undefined for a null image, which then falls through to the BMP branch and yields
    // InvalidParameter.
    TGUID raw = ImageFormatUndefined;
    if (Image)
        Image->GetRawFormat(raw);
    if (raw == ImageFormatPNG)
        return SaveWith(Image, Stream, PngEncoder);
    if (raw == ImageFormatJPEG)
        return SaveJpeg(Image, Stream, 100);
    if (raw == ImageFormatTIFF)
        return SaveWith(Image, Stream, TiffEncoder);
    if (raw == ImageFormatGIF)
        return SaveWith(Image, Stream, GifEncoder);
    return SaveWith(Image, Stream, BmpEncoder);
}

// ---------------------------------------------------------------- persistent picture

TMyPicture::TMyPicture() = default;

// Defined here because the header only forward-declares TGPBitmap, and unique_ptr needs the full
// type to delete it.
TMyPicture::~TMyPicture() = default;

void TMyPicture::SetImage(TGPBitmap* Value)
{
    // Setting the picture's own bitmap must stop here, as Clear would free Value before it is
    // cloned. This also covers assigning a picture to itself.
    if (Value == FImage.get())
        return;
    Clear();
    if (!Value)
        return;
    const TGPRect all{0, 0, int32_t(Value->GetWidth()), int32_t(Value->GetHeight())};
    FImage.reset(Value->Clone(all, Value->GetPixelFormat()));
    // After a failed clone the picture stays empty with both sizes 0.
    if (!FImage)
        return;
    FHeight = int32_t(FImage->GetHeight());
    FWidth = int32_t(FImage->GetWidth());
}

void TMyPicture::Assign(const TMyPicture* Source)
{
    if (!Source)
        Clear();
    else
        SetImage(Source->Image());
}

void TMyPicture::Clear()
{
    FImage.reset();
    FHeight = 0;
    FWidth = 0;
}

std::unique_ptr<TGPBitmap> TMyPicture::CloneImage() const
{
    return FImage ? std::unique_ptr<TGPBitmap>(FImage->Clone()) : nullptr;
}

void TMyPicture::ReadData(QIODevice* Stream)
{
    Clear();
    if (!Stream)
        return;
    // Takes everything from the current position to the end, so the decoder works on a private
    // copy and not on Stream.
    FImage = GPBitmapFromStream(MemoryStream(Stream->readAll()), soOwned);
    FHeight = int32_t(FImage->GetHeight());
    FWidth = int32_t(FImage->GetWidth());
}

void TMyPicture::WriteData(QIODevice* Stream) const
{
    if (FImage)
        SaveGPImageRaw(FImage.get(), Stream);
}
