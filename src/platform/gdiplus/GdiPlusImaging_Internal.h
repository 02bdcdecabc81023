// State behind the image classes, shared by the imaging, codec, GIF and
// metafile sources. Not for use outside the drawing layer.
#pragma once

#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QImage>

#include <memory>
#include <mutex>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace gdip {

struct MetafileData
{
    QByteArray Bytes;
    TMetafileHeader Header;
    // The vector form, made on first use; ConvertStatus tells how that went.
    std::mutex Lock;
    bool Converted = false;
    TStatus ConvertStatus = Ok;
    std::unique_ptr<QSvgRenderer> Renderer;

    ~MetafileData();
};

struct ImageData
{
    TImageType Type = ImageTypeUnknown;
    QImage Pixels; // bitmaps, in the Qt format of Format
    TPixelFormat Format = PixelFormatUndefined;
    TGUID Raw = ImageFormatMemoryBMP;
    float DpiX = 96;
    float DpiY = 96;
    std::shared_ptr<MetafileData> Meta;
    // the JPEG file the pixels were decoded from
    std::shared_ptr<const QByteArray> Jpeg;

    // the open lock of LockBits
    bool Locked = false;
    TGPRect LockRect;
    uint32_t LockFlags = 0;
    TPixelFormat LockFormat = PixelFormatUndefined;
    std::vector<uint8_t> LockBuffer;
    void* LockScan0 = nullptr;
    int32_t LockStride = 0;
    bool LockDirect = false;
};

struct ImageAccess
{
    static ImageData& Of(const TGPImage& image) { return *image.FData; }
    static const AttributesData* Of(const TGPImageAttributes* attributes)
    {
        return attributes ? attributes->FData.get() : nullptr;
    }
};

// Qt's pixel layout for a pixel format, or QImage::Format_Invalid.
QImage::Format QtFormatOf(TPixelFormat format);
// The pixel format a decoded image reports, and its pixels in the matching Qt format.
TPixelFormat AdoptDecoded(QImage& image);

// Links pixels to the JPEG file they were decoded from, for as long as data holds it.
void KeepJpegSource(const QImage& pixels, const std::shared_ptr<const QByteArray>& jpeg);

// Reads bytes as a picture (bitmap or metafile) into data.
TStatus DecodeImage(const QByteArray& bytes, ImageData& data);
// Writes pixels (any Qt format) to device with the encoder clsid.
TStatus EncodeImage(const QImage& pixels, float dpiX, float dpiY, const CLSID& clsid,
                    const TEncoderParameters* params, QIODevice& device);
// GIF through giflib: at most 256 colours, exact when the picture has no more;
// alpha below 128 becomes the transparent index.
TStatus EncodeGif(const QImage& pixels, QIODevice& device);

// Metafiles: recognition, header, conversion and drawing.
bool LooksLikeMetafile(const QByteArray& bytes);
TStatus ParseMetafile(const QByteArray& bytes, TMetafileHeader& header);
// Reads bytes as a metafile into data.
TStatus DecodeMetafile(const QByteArray& bytes, ImageData& data);
// Paints the metafile's picture into bounds (painter coordinates); a failed
// conversion paints nothing and gives its status.
TStatus PaintMetafile(MetafileData& meta, QPainter& painter, const QRectF& bounds);
// Converts bytes to SVG text (cached across metafiles with the same bytes).
TStatus MetafileToSvg(const QByteArray& bytes, const TMetafileHeader& header, QByteArray& svg);

// The most pixels a metafile is rendered to: as many as the picture readers allow a raster
// picture (1 GiB at four bytes a pixel).
constexpr int64_t MaxMetafilePixels = int64_t(256) * 1024 * 1024;

// The metafile rendered at width x height pixels (ARGB32); none above MaxMetafilePixels.
QImage RenderMetafile(MetafileData& meta, int32_t width, int32_t height);

} // namespace gdip
