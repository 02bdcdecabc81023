// libFuzzer harness for pictures and metafiles as the program loads them, and for the tile
// picture reader of layout files.
//
// Byte 0: bit 0 loads the rest as a bitmap (metafiles become pixels at their own size), else as
// an image drawn into a small bitmap; bit 1 also reads the rest as a layout file's tile picture.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/BildFuzz/.

#include "FuzzHarness.h"
#include "FuzzTempFile.h"
#include "app/PreviewImage.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusImaging_Internal.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace BildFuzz {

// Metafiles are rendered at most this large here, so that one input stays fast; the program's
// own limit lies above.
constexpr int64_t MaxRenderedPixels = 4 * 1024 * 1024;

bool TooLargeToRender(const QByteArray& Bytes)
{
    TMetafileHeader header;
    return gdip::LooksLikeMetafile(Bytes) && gdip::ParseMetafile(Bytes, header) == Ok &&
           int64_t(header.Width) * header.Height > MaxRenderedPixels &&
           int64_t(header.Width) * header.Height <= gdip::MaxMetafilePixels;
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const uint8_t mode = Data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    const bool render = !TooLargeToRender(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (mode & 1) {
        if (render) {
            TGPBitmap bitmap(&buffer);
            if (bitmap.GetLastStatus() == Ok && (bitmap.GetWidth() == 0) != (bitmap.GetHeight() == 0))
                std::abort();
        }
    } else {
        TGPImage image(&buffer);
        if (image.GetLastStatus() == Ok) {
            TGPBitmap target(48, 32, PixelFormat32bppARGB);
            TGPGraphics graphics(&target);
            graphics.DrawImage(&image, TGPRectF(2, 2, 40, 28));
        }
    }
    if (mode & 2) {
        const QString path = WriteFuzzTempFile("bild.kvl", bytes);
        QImage thumbnail;
        if (ReadPreviewInfo(path, thumbnail) == bfisCreated &&
            (thumbnail.isNull() || thumbnail.width() > 150 || thumbnail.height() > 150))
            std::abort();
        (void)ReadLayoutPreview(path);
        QFile::remove(path);
    }
    return 0;
}

} // namespace BildFuzz

QOR_FUZZ_HARNESS(BildFuzz)
