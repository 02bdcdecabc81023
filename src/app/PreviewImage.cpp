/*
 * Gets the preview picture out of the head of a layout file and hands it on as a tile thumbnail,
 * as a bitmap or through the picture-format registry. These ways share ReadPreviewBytes, which
 * walks the head value by value, so the order of its reads follows the file format. The bytes then
 * pass DecodePreview, whose pixel limit must be met before a TGPBitmap is built from them. The
 * file readers report a failure by an empty result, LoadFromStream by an exception.
 */
#include "app/PreviewImage.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImageReader>

#include <cstring>

namespace {

const QString ErrUnbekannt = QStringLiteral("Unbekannter Inhalt");
const QString ErrFrueher = QStringLiteral("Frühere Dateiversion");
const QString ErrKeinImage = QStringLiteral("Kein Image vorhanden");
const QString ErrLesen = QStringLiteral("Fehler beim Lesen des Images");

constexpr int PreviewBufferSize = 4096;

// A magic is a short string; anything else is not a layout file.
bool ReadMagic(TReader& R)
{
    // The type is checked before reading, so a foreign file is refused here without its first
    // bytes being taken for a string.
    if (R.NextValue() != vaString)
        return false;
    const QString Magic = R.ReadString();
    return Magic == QLatin1String("@@Qop-KVL@@") || Magic == QLatin1String("@@Qor-KVL@@");
}

// A preview is a small picture: one claiming more pixels than this is damaged and not decoded.
constexpr qint64 kMaxPreviewPixels = 4 * 1024 * 1024;

QImage DecodePreview(const QByteArray& Bytes)
{
    QImage Image;
    if (Bytes.isEmpty())
        return Image;
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer);
    const QSize Size = Reader.size();
    // The size comes from the picture's header, before its pixels are decoded. The product is
    // formed in 64 bits, since 65536 x 65536 would overflow an int; 2048 x 2048 just meets the
    // limit. A picture without a readable size stays null.
    if (Size.isValid() && qint64(Size.width()) * Size.height() <= kMaxPreviewPixels)
        Reader.read(&Image);
    return Image;
}

QByteArray ReadPreviewFile(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    // The reason is dropped: callers can't tell an unreadable file from one without a picture.
    QString Fehler;
    return ReadPreviewBytes(&File, Fehler);
}

} // namespace

QByteArray ReadPreviewBytes(QIODevice* Stream, QString& Fehler)
{
    Fehler.clear();
    // A read error before the picture means the head is not a layout's; after, the picture is bad.
    QString Stufe = ErrUnbekannt;
    try {
        TReader R(Stream, PreviewBufferSize);
        if (!ReadMagic(R)) {
            Fehler = ErrUnbekannt;
            return {};
        }
        const int32_t Lv = R.ReadInteger();
        if (Lv < 13) {
            Fehler = ErrFrueher;
            return {};
        }
        // From version 17 on one more integer stands here; it must be consumed or ReadBoolean
        // would meet the wrong value.
        if (Lv > 16)
            R.ReadInteger();
        if (!R.ReadBoolean()) {
            Fehler = ErrKeinImage;
            return {};
        }
        Stufe = ErrLesen;
        uint8_t Typ = 0;
        R.Read(&Typ, 1);
        int32_t Laenge = 0;
        if (Typ == vaBinary) {
            unsigned char L[4];
            R.Read(L, 4);
            // The length is stored low byte first: 00 10 00 00 gives 4096. A top byte of 80 or
            // more turns it negative, which the check below refuses.
            Laenge =
                int32_t(uint32_t(L[0]) | uint32_t(L[1]) << 8 | uint32_t(L[2]) << 16 | uint32_t(L[3]) << 24);
        }
        // The length must lie within what the stream holds before anything is allocated.
        const qint64 Rest = R.KnownRemaining();
        if (Typ != vaBinary || Laenge <= 0 || Rest < 0 || Laenge > Rest) {
            Fehler = ErrLesen;
            return {};
        }
        QByteArray Bytes(Laenge, Qt::Uninitialized);
        R.Read(Bytes.data(), Laenge);
        return Bytes;
    } catch (const std::exception&) {
        Fehler = Stufe;
    }
    return {};
}

TBFIImageState ReadPreviewInfo(const QString& FileName, QImage& Thumbnail)
{
    Thumbnail = QImage();
    const QImage Image = DecodePreview(ReadPreviewFile(FileName));
    if (Image.isNull())
        return bfisNoImage;
    // Larger pictures shrink to fit, 600 x 300 becoming 150 x 75; smaller ones are never enlarged.
    Thumbnail =
        Image.width() <= PreviewThumbSize && Image.height() <= PreviewThumbSize
            ? Image
            : Image.scaled(PreviewThumbSize, PreviewThumbSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return Thumbnail.isNull() ? bfisNoImage : bfisCreated;
}

std::unique_ptr<TGPBitmap> ReadLayoutPreview(const QString& FileName)
{
    QByteArray Bytes = ReadPreviewFile(FileName);
    if (DecodePreview(Bytes).isNull())
        return nullptr;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::ReadOnly);
    auto Bitmap = std::make_unique<TGPBitmap>(&Buffer);
    if (Bitmap->GetLastStatus() != Ok || Bitmap->GetWidth() == 0)
        return nullptr;
    return Bitmap;
}

// ---------------------------------------------------------------- picture format

const QString TPreviewImage::Extension = QStringLiteral("kvl");
const QString TPreviewImage::Description = QStringLiteral("Pelvant's Kalvora");

void TPreviewImage::LoadFromStream(QIODevice* Stream)
{
    // Cleared first, so a failed load leaves no earlier picture behind.
    SetImage(QImage());
    QString Fehler;
    QByteArray Bytes = ReadPreviewBytes(Stream, Fehler);
    if (!Fehler.isEmpty())
        throw EInvalidGraphic(Fehler);
    if (DecodePreview(Bytes).isNull())
        throw EInvalidGraphic(ErrLesen);
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::ReadOnly);
    TGPBitmap Bild(&Buffer);
    if (Bild.GetLastStatus() != Ok || Bild.GetWidth() == 0)
        throw EInvalidGraphic(ErrLesen);
    GPImageToBitmap(this, &Bild, pfCustom);
    // The reader fetches blocks of its own buffer size, so the stream's position says nothing
    // about the picture's end. It is moved to the end explicitly, or drained where it can't seek.
    if (!Stream->isSequential())
        Stream->seek(Stream->size());
    else
        Stream->readAll();
}

namespace {

void LoadPreviewImage(TBitmap& Bitmap, QIODevice* Stream)
{
    TPreviewImage Image;
    Image.LoadFromStream(Stream);
    Bitmap.SetPixelFormat(Image.PixelFormat());
    Bitmap.SetImage(Image.Image());
}

struct TPreviewImageRegistration
{
    TPreviewImageRegistration() { RegisterPreviewImage(); }
    ~TPreviewImageRegistration() { UnregisterPreviewImage(); }
};
// Must stay below Extension and Description: statics of one unit are built in order and destroyed
// in reverse, so both strings exist whenever this object registers or unregisters.
const TPreviewImageRegistration Registration;

} // namespace

void RegisterPreviewImage()
{
    RegisterPictureFormat({TPreviewImage::Extension, TPreviewImage::Description, &LoadPreviewImage, nullptr});
}

void UnregisterPreviewImage()
{
    UnregisterPictureFormat(TPreviewImage::Extension);
}
