/*
 * Decodes pictures down to a size bound, turns them into white thumbnails and routes message boxes
 * through an optional hook. Bytes and files both end in Decode, which tries Qt's image reader
 * first and the GDI+ layer second. The TBoundedPicture it returns feeds WhiteThumbnail, which
 * places it with FitAspect.
 */
#include "text/ui/GraphicFontPictures.h"

#include "foundation/widgets/ExtDlg.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

namespace {

// Larger pictures are not decoded at all.
constexpr int64_t MaxPixels = 40'000'000;

// The static inside the function is created on first use, so the hook can be set at any time, even
// during static initialisation.
std::function<int32_t(TExtDialog*)>& DialogHook()
{
    static std::function<int32_t(TExtDialog*)> Hook;
    return Hook;
}

TBoundedPicture Decode(QIODevice* Device, const QSize& Bound)
{
    TBoundedPicture Result;
    const qint64 Start = Device->pos();
    QImageReader Reader(Device);
    Reader.setAutoTransform(true);
    const QSize Size = Reader.size();
    if (Size.isValid() && !Size.isEmpty()) {
        // Widening before the multiplication keeps huge header sizes from overflowing int. 8000 x
        // 5000 is exactly the limit and still decoded; anything above returns empty without trying
        // the second decoder.
        if (int64_t(Size.width()) * Size.height() > MaxPixels)
            return Result;
        Result.Original = Size;
        // boundedTo prevents enlarging: 4000 x 3000 in a 100 x 100 bound gives 100 x 75, while 40
        // x 30 stays. A very narrow picture can round to 0 in one direction, hence the minimum of
        // 1 below.
        const QSize Scaled = Size.scaled(Bound, Qt::KeepAspectRatio).boundedTo(Size);
        if (Reader.supportsOption(QImageIOHandler::ScaledSize))
            Reader.setScaledSize(Scaled.expandedTo({1, 1}));
        QImage Image = Reader.read();
        if (!Image.isNull()) {
            // Still too large when the format cannot scale while reading, or when the automatic
            // rotation swapped width and height after scaling.
            if (Image.width() > Bound.width() || Image.height() > Bound.height())
                Image = Image.scaled(Bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            Result.Image = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            return Result;
        }
    }
    // metafiles and whatever else the drawing layer reads
    Device->seek(Start);
    // The device is back at its starting position here, because the image reader may already have
    // consumed bytes.
    const std::unique_ptr<TGPImage> Image = GPImageFromStream(Device, soReference);
    if (!Image || Image->GetWidth() == 0 || Image->GetHeight() == 0)
        return {};
    Result.Original = QSize(int(Image->GetWidth()), int(Image->GetHeight()));
    const QSize Scaled = Result.Original.scaled(Bound, Qt::KeepAspectRatio).boundedTo(Result.Original).expandedTo({1, 1});
    const std::unique_ptr<TGPBitmap> Thumb = CreateThumbnail(Image.get(), Scaled.width(), Scaled.height());
    Result.Image = gdip::ImagePixels(*Thumb).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Result;
}

} // namespace

TBoundedPicture DecodeBounded(const QByteArray& Bytes, const QSize& Bound)
{
    if (Bytes.isEmpty())
        return {};
    // QBuffer wants a non-const array; the copy is declared first and so outlives the buffer.
    QByteArray Copy = Bytes;
    QBuffer Buffer(&Copy);
    Buffer.open(QIODevice::ReadOnly);
    return Decode(&Buffer, Bound);
}

TBoundedPicture DecodeBoundedFile(const QString& FileName, const QSize& Bound)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    return Decode(&File, Bound);
}

QRect FitAspect(const QSize& Original, const QRect& Out)
{
    if (Original.isEmpty() || Out.isEmpty())
        return Out;
    // Unlike Decode this also enlarges. 200 x 100 in a 100 x 100 square at 0,0 gives 100 x 50 with
    // its top at 25.
    const QSize S = Original.scaled(Out.size(), Qt::KeepAspectRatio);
    return QRect(Out.left() + (Out.width() - S.width()) / 2, Out.top() + (Out.height() - S.height()) / 2, S.width(),
                 S.height());
}

QImage WhiteThumbnail(const TBoundedPicture& Picture, int32_t Size)
{
    QImage Thumb(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Thumb.fill(Qt::white);
    QPainter P(&Thumb);
    if (Picture.Image.isNull()) {
        P.setPen(QPen(QColor(200, 0, 0), 2));
        P.drawLine(8, 8, Size - 9, Size - 9);
        P.drawLine(Size - 9, 8, 8, Size - 9);
        return Thumb;
    }
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    P.drawImage(FitAspect(Picture.Image.size(), QRect(0, 0, Size, Size)), Picture.Image);
    return Thumb;
}

int32_t AskGraphicFontDialog(TExtDialog* Dialog)
{
    if (DialogHook())
        return DialogHook()(Dialog);
    return Dialog->Execute();
}

void SetGraphicFontDialogHook(std::function<int32_t(TExtDialog* Dialog)> Hook)
{
    // An empty function brings the real dialogs back.
    DialogHook() = std::move(Hook);
}
