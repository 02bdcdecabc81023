/*
 * Implements the source step and the output step of a picture's filter chain, and the placeholder
 * for a missing picture. The source step keeps the encoded bytes as an image held through
 * ImageCache; GetOutBitmap decodes them through GetOrgBitmap, crops if asked to, and keeps the
 * result until Invalidate. Loading goes through ReplaceImage, which takes the new image before it
 * releases the old one. The record readers collect their values in locals and store them only at
 * the end, so a read that throws leaves the step as it was. Loader and path options are functions
 * set from outside, and nothing is loaded or returned by them until they are set.
 */
#include "pictures/BildSchritte.h"

#include "foundation/FileStuff.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Streams.h"
#include "graphics/PaintContext.h"
#include "pictures/ImageCache.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace {

// Picture files named by old layouts: larger ones count as missing.
constexpr int64_t MaxLegacyFileBytes = int64_t(64) << 20;
// Picture files the user loads.
constexpr int64_t MaxPictureFileBytes = int64_t(1) << 30;
// Crops and placeholders beyond this many pixels are not made (4 bytes each).
constexpr int64_t MaxBitmapPixels = int64_t(1) << 28;
// Old records store the picture's bytes inline; they are read in pieces of this size.
constexpr int64_t InlineChunk = 1 << 16;
// The frame width read is kept within this many tenths of a millimetre.
constexpr double MaxRahmenDicke = 100000.0;

// Stands in FDatei in place of a file name for a pasted picture, and so also appears in the
// message when that picture cannot be decoded.
const QString ClipboardName = QStringLiteral("(über Zwischenablage)");

TSDBitmapLoader& SDLoader()
{
    // A local static is created on first use, so the setter may run during static initialisation
    // without depending on the order of units.
    static TSDBitmapLoader loader;
    return loader;
}

TOptionText& PicturePathSource()
{
    static TOptionText source;
    return source;
}

TOptionText& OldPicturePathSource()
{
    static TOptionText source;
    return source;
}

[[noreturn]] void ThrowOpenError(const QString& FileName)
{
    throw EFileError(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(FileName));
}

[[noreturn]] void ThrowNoPicture(const QString& Name)
{
    // An empty name means the data did not come from a named file, so the message speaks of the
    // data instead.
    if (Name.isEmpty())
        throw EReadError(QStringLiteral("Die Daten enthalten kein lesbares Bild."));
    throw EReadError(QStringLiteral("Die Datei %1 enthält kein lesbares Bild.").arg(Name));
}

// The bytes of a regular file of at most MaxBytes; EFileError otherwise.
QByteArray ReadPictureFile(const QString& FileName, int64_t MaxBytes)
{
    QByteArray bytes;
    if (!ReadRegularFile(FileName, MaxBytes, bytes))
        ThrowOpenError(FileName);
    return bytes;
}

// The bitmap as PNG; EFileError when it cannot be encoded.
QByteArray EncodePNG(TGPBitmap* Bitmap)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // An empty buffer counts as a failure even when the encoder reports Ok, so no empty image gets
    // into the cache.
    if (SaveGPBitmapPNG(Bitmap, &buffer) != Ok || buffer.data().isEmpty())
        throw EFileError(QStringLiteral("Das Bild kann nicht als PNG gespeichert werden."));
    return buffer.data();
}

// Count raw bytes of an old record. A negative count or one beyond the bytes
// left is the read error before anything is allocated; an endless stream is
// read in pieces, so memory follows the bytes that are there.
QByteArray ReadInlineBytes(TReader& Reader, int32_t Count)
{
    if (Count < 0)
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    // A negative answer means that the length is unknown; then only the reading in pieces below
    // limits the memory.
    const qint64 known = Reader.KnownRemaining();
    if (known >= 0 && Count > known)
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    QByteArray bytes;
    while (bytes.size() < Count) {
        // The last piece is the rest: a Count of 150000 is read as 65536, 65536 and 18928 bytes.
        const qsizetype piece = qsizetype(std::min<int64_t>(InlineChunk, Count - bytes.size()));
        const qsizetype at = bytes.size();
        // Resizing can move the buffer, so the target address is worked out from the offset
        // afterwards.
        bytes.resize(at + piece);
        Reader.Read(bytes.data() + at, piece);
    }
    return bytes;
}

int32_t ClampToInt32(int64_t Value)
{
    // Clamped while still 64 bits wide, because the cast alone would wrap a large width into a
    // wrong or negative one.
    return int32_t(
        std::clamp<int64_t>(Value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float SafeRahmenDicke(double Value)
{
    // NaN, infinity and negative widths become 0; what is left is only limited upwards.
    if (!std::isfinite(Value) || Value < 0)
        return 0.0f;
    return float(std::min(Value, MaxRahmenDicke));
}

ARGB ColorBits(int64_t Value)
{
    // Only the low 32 bits count, so a colour stored with its sign, such as -1, gives the same
    // 0xFFFFFFFF as the unsigned form.
    return ARGB(uint64_t(Value) & 0xFFFFFFFFu);
}

// Rect's area of Input as a new bitmap of Rect's size, transparent where Input
// has no pixels; none when it cannot be made.
std::shared_ptr<TGPBitmap> CropBitmap(const std::shared_ptr<TGPBitmap>& Input, const TRect& Rect)
{
    if (!Input)
        return nullptr;
    // Computed in 64 bits, because the edges come from files and their difference can exceed the
    // 32-bit range.
    const int64_t w = int64_t(Rect.Right) - Rect.Left;
    const int64_t h = int64_t(Rect.Bottom) - Rect.Top;
    // Dividing the limit avoids a product that could overflow. The test for h above 0 must stay in
    // front of the division.
    if (w <= 0 || h <= 0 || w > MaxBitmapPixels / h)
        return nullptr;
    auto result = std::make_shared<TGPBitmap>(int32_t(w), int32_t(h), PixelFormat32bppARGB);
    if (result->GetLastStatus() != Ok)
        return nullptr;
    {
        // The Graphics ends with this block, so the drawing is finished before the bitmap is
        // handed out.
        TGPGraphics graphics(result.get());
        // Drawn at 1:1 with the crop's corner as source offset. With Left at -10 the first 10
        // columns of the result stay transparent.
        graphics.DrawImage(Input.get(), TGPRect{0, 0, int32_t(w), int32_t(h)}, Rect.Left, Rect.Top,
                           int32_t(w), int32_t(h), UnitPixel);
    }
    return result;
}

} // namespace

std::unique_ptr<TGPBitmap> DecodePictureBytes(const QByteArray& Bytes)
{
    if (Bytes.isEmpty())
        return nullptr;
    QBuffer buffer;
    buffer.setData(Bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TGPBitmap> bitmap = GPBitmapFromStream(&buffer, soReference);
    // GDI+ reports failure through the status rather than an exception. Null is the answer for
    // everything that is no usable picture, and the caller decides: LoadFile throws, while
    // ReadBis35A keeps the bytes with a size of 0 by 0.
    if (!bitmap || bitmap->GetLastStatus() != Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
        return nullptr;
    return bitmap;
}

// ---------------------------------------------------------------- services not yet built

void SetSDBitmapLoader(TSDBitmapLoader Loader)
{
    SDLoader() = std::move(Loader);
}

void SetPicturePathOption(TOptionText Source)
{
    PicturePathSource() = std::move(Source);
}

void SetOldPicturePathOption(TOptionText Source)
{
    OldPicturePathSource() = std::move(Source);
}

QString PicturePathOption()
{
    // The first pair of brackets fetches the stored function and the second calls it; while none
    // is set the option reads as empty.
    return PicturePathSource() ? PicturePathSource()() : QString();
}

QString OldPicturePathOption()
{
    return OldPicturePathSource() ? OldPicturePathSource()() : QString();
}

// ---------------------------------------------------------------- the source step

TBF_OriginalBild::TBF_OriginalBild(TImageInfos* Parent) : TBildFilterBasis(Parent, bft_OriginalBild) {}

TBF_OriginalBild::~TBF_OriginalBild()
{
    // The reference held through ImageCache has to be given back explicitly, as dropping the
    // pointer alone would not tell the cache.
    ReleaseImage();
}

void TBF_OriginalBild::SetKomplett(bool Value)
{
    // An unchanged value keeps the output bitmap, which may be costly to decode again.
    if (Value == FKomplett)
        return;
    FKomplett = Value;
    Invalidate();
}

void TBF_OriginalBild::SetAusschnitt(const TRect& Value)
{
    if (Value == FAusschnitt)
        return;
    FAusschnitt = Value;
    Invalidate();
}

void TBF_OriginalBild::SetEditBitmap(std::shared_ptr<TGPBitmap> Value)
{
    // Pointers are compared, not pixels: handing in the same bitmap again keeps the cached output.
    if (Value == FEditBitmap)
        return;
    Invalidate();
    FEditBitmap = std::move(Value);
}

QString TBF_OriginalBild::AktVerz() const
{
    // The step's own folder goes before the global option.
    return FSDVerz.isEmpty() ? OldPicturePathOption() : FSDVerz;
}

std::shared_ptr<TGPBitmap> TBF_OriginalBild::GetOutBitmap()
{
    // Only an existing bitmap is kept. A null result is not remembered, so the next call tries
    // again.
    if (FOutBitmap)
        return FOutBitmap;
    if (FKomplett) {
        FOutBitmap = GetOrgBitmap();
    } else {
        // GetOrgBitmap has to run before FAusschnitt is used in the next step, because it replaces
        // an empty crop by the full picture. An edit bitmap is cropped directly and skips that.
        std::shared_ptr<TGPBitmap> input = FEditBitmap ? FEditBitmap : GetOrgBitmap();
        FOutBitmap = CropBitmap(input, FAusschnitt);
    }
    return FOutBitmap;
}

std::shared_ptr<TGPBitmap> TBF_OriginalBild::GetPaintBitmap() noexcept
{
    // After a failed decode this returns null until Invalidate clears the flag, so a broken
    // picture is not decoded again at every paint.
    if (FOutBitmap || FOutFailed)
        return FOutBitmap;
    try {
        // GetOutBitmap throws for data that cannot be decoded; the exception must end here because
        // this method is noexcept.
        return GetOutBitmap();
    } catch (const std::exception&) {
        FOutFailed = true;
        return nullptr;
    }
}

std::shared_ptr<TGPBitmap> TBF_OriginalBild::GetOrgBitmap()
{
    // This source goes first, so with FKomplett set an edit bitmap does not replace the loaded
    // one.
    if (FBildQuelle == bqSerDru) {
        if (!SDLoader())
            return nullptr;
        // The picture is looked up by field and folder in the current load context, or in the
        // default one if none is set.
        std::shared_ptr<TGPBitmap> bitmap =
            SDLoader()(FSDFeld, AktVerz(), FLadeKontext ? *FLadeKontext : DefaultPaintContext());
        // A picture that cannot be had is no error for this source, unlike for stored bytes
        // further down, where the same test throws.
        if (!bitmap || bitmap->GetLastStatus() != Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
            return nullptr;
        return bitmap;
    }
    if (FEditBitmap)
        return FEditBitmap;
    if (!FMemImage)
        return nullptr;
    // Decodes anew on each call; keeping the result is the task of GetOutBitmap.
    std::shared_ptr<TGPBitmap> bitmap = FMemImage->CreateBitmap();
    if (!bitmap || bitmap->GetLastStatus() != Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
        ThrowNoPicture(FDatei);
    // The crop can be empty after LoadFile, and it is filled in here once the true size is known:
    // for 800 by 600 it becomes 0, 0, 800, 600.
    if (FAusschnitt.Right <= FAusschnitt.Left || FAusschnitt.Bottom <= FAusschnitt.Top)
        FAusschnitt = TRect{0, 0, int32_t(bitmap->GetWidth()), int32_t(bitmap->GetHeight())};
    return bitmap;
}

TGPRect TBF_OriginalBild::GetOutRect() const
{
    // Answers from stored sizes without decoding. With the whole picture asked for and neither
    // edit bitmap nor image present, as with a serial-print source, the size is 0 by 0.
    if (FKomplett) {
        if (FEditBitmap)
            return TGPRect{0, 0, int32_t(FEditBitmap->GetWidth()), int32_t(FEditBitmap->GetHeight())};
        if (FMemImage)
            return TGPRect{0, 0, FMemImage->Width(), FMemImage->Height()};
        return TGPRect{0, 0, 0, 0};
    }
    // An empty crop that GetOrgBitmap has not yet filled in gives a size of 0 here. The difference
    // is taken in 64 bits and then clamped, so extreme edges cannot wrap.
    return TGPRect{FAusschnitt.Left, FAusschnitt.Top,
                   ClampToInt32(int64_t(FAusschnitt.Right) - FAusschnitt.Left),
                   ClampToInt32(int64_t(FAusschnitt.Bottom) - FAusschnitt.Top)};
}

int32_t TBF_OriginalBild::OutWidth() const
{
    return GetOutRect().Width;
}

int32_t TBF_OriginalBild::OutHeight() const
{
    return GetOutRect().Height;
}

void TBF_OriginalBild::LoadFromFile(const QString& FileName)
{
    // The user's own choice may be as large as 1 GiB, against 64 MiB for files that old layouts
    // name.
    LoadFile(FileName, MaxPictureFileBytes);
}

void TBF_OriginalBild::LoadFile(const QString& FileName, int64_t MaxBytes)
{
    // Reading and decoding come before the first change, so a file that is missing, too large or
    // unreadable leaves the present picture in place.
    const QByteArray bytes = ReadPictureFile(FileName, MaxBytes);
    std::unique_ptr<TGPBitmap> bitmap = DecodePictureBytes(bytes);
    if (!bitmap)
        ThrowNoPicture(FileName);
    const int32_t w = int32_t(bitmap->GetWidth()), h = int32_t(bitmap->GetHeight());
    // The suffix alone decides, in either case of letters: such files are stored as PNG, and
    // others keep their bytes exactly as read.
    const bool bmp = QFileInfo(FileName).suffix().toLower() == QLatin1String("bmp");
    if (bmp)
        ReplaceImage(EncodePNG(bitmap.get()), w, h);
    else
        ReplaceImage(bytes, w, h);

    // The path keeps its final slash, so path and name can simply be joined again: "/a/b.png"
    // splits into "/a/" and "b.png". Without a slash the index is -1, which leaves the path empty
    // and the whole text as name.
    const qsizetype slash = FileName.lastIndexOf(QLatin1Char('/'));
    FBildQuelle = bqDatei;
    FDatei = FileName.mid(slash + 1);
    FPfad = FileName.left(slash + 1);
    // The empty rectangle is the sign for GetOrgBitmap to set the full size at the first decode.
    FAusschnitt = bmp ? TRect{0, 0, w, h} : TRect{0, 0, 0, 0};
    Invalidate();
}

void TBF_OriginalBild::LoadBitmap(const TBitmap& Bitmap)
{
    TGPBitmap bitmap(Bitmap);
    if (bitmap.GetLastStatus() != Ok || bitmap.GetWidth() == 0 || bitmap.GetHeight() == 0)
        ThrowNoPicture(QString());
    const int32_t w = int32_t(bitmap.GetWidth()), h = int32_t(bitmap.GetHeight());
    // The encoding can throw; as it is finished before ReplaceImage starts, the old picture then
    // stays.
    ReplaceImage(EncodePNG(&bitmap), w, h);
    FPfad.clear();
    FDatei = ClipboardName;
    FAusschnitt = TRect{0, 0, w, h};
    Invalidate();
}

void TBF_OriginalBild::SetMemImage(const QByteArray& Stream)
{
    // Empty bytes are a valid request to have no picture, whereas bytes that do not decode are an
    // error and keep the old one.
    if (Stream.isEmpty()) {
        ReleaseImage();
        Invalidate();
        return;
    }
    std::unique_ptr<TGPBitmap> bitmap = DecodePictureBytes(Stream);
    if (!bitmap)
        ThrowNoPicture(QString());
    ReplaceImage(Stream, int32_t(bitmap->GetWidth()), int32_t(bitmap->GetHeight()));
}

void TBF_OriginalBild::ReplaceImage(const QByteArray& Stream, int32_t Width, int32_t Height)
{
    // taken before the old one goes: equal bytes keep their entry
    TMemoryImagePtr image = ImageCache().AddImage(Stream, Width, Height);
    // Releasing first could remove the last reference to an entry that the new picture shares.
    ReleaseImage();
    FMemImage = std::move(image);
    Invalidate();
}

void TBF_OriginalBild::ReleaseImage()
{
    // The pointer is cleared afterwards, so a second call does nothing and one reference is not
    // given back twice.
    if (FMemImage)
        ImageCache().RemoveImage(FMemImage);
    FMemImage.reset();
}

void TBF_OriginalBild::Invalidate()
{
    // Only the derived output goes; image and edit bitmap stay. Clearing the failure flag lets
    // GetPaintBitmap try once more.
    FOutBitmap.reset();
    FOutFailed = false;
}

namespace {

// A reference taken while a record is read, given back unless the record completes.
class TImageGuard
{
public:
    ~TImageGuard()
    {
        // Runs when a later read throws, and otherwise finds Image empty because the reader has
        // moved it out.
        if (Image)
            ImageCache().RemoveImage(Image);
    }
    TMemoryImagePtr Image;
};

} // namespace

void TBF_OriginalBild::Read(TReader& Reader, int32_t FileVers)
{
    Reader.ReadInteger(); // the kind
    // Read before the image because it decides whether an image reference follows.
    const auto quelle = TBildQuelle(Reader.ReadInteger());
    TImageGuard image;
    // Must be the same condition as in Write, or the fields after it would be read from the wrong
    // place.
    if (quelle != bqSerDru)
        image.Image = ImageCache().GetBild(Reader, FileVers);
    QString pfad = Reader.ReadString();
    QString datei = Reader.ReadString();
    QString sdFeld = Reader.ReadString();
    QString sdVerz = Reader.ReadString();
    const bool komplett = Reader.ReadBoolean();
    TRect ausschnitt;
    ausschnitt.Left = Reader.ReadInteger();
    ausschnitt.Top = Reader.ReadInteger();
    ausschnitt.Right = Reader.ReadInteger();
    ausschnitt.Bottom = Reader.ReadInteger();

    // The reading is over at this point, so a record that breaks off has not changed this step.
    FBildQuelle = quelle;
    FPfad = std::move(pfad);
    FDatei = std::move(datei);
    FSDFeld = std::move(sdFeld);
    FSDVerz = std::move(sdVerz);
    FKomplett = komplett;
    FAusschnitt = ausschnitt;
    // The new image is already held, so the same picture read again does not lose its entry in
    // between.
    ReleaseImage();
    FMemImage = std::move(image.Image);
    // An empty guard gives nothing back: the reference now belongs to FMemImage and is returned by
    // ReleaseImage.
    image.Image.reset();
    Invalidate();
}

void TBF_OriginalBild::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FBildQuelle));
    // A serial-print source has no stored image, so no reference is written; Read leaves it out on
    // the same condition.
    if (FBildQuelle != bqSerDru)
        TMemoryImage::WriteID(Writer, FMemImage.get());
    Writer.WriteString(FPfad);
    Writer.WriteString(FDatei);
    Writer.WriteString(FSDFeld);
    Writer.WriteString(FSDVerz);
    Writer.WriteBoolean(FKomplett);
    // The edges are stored as Left, Top, Right, Bottom, not as position and size.
    Writer.WriteInteger(FAusschnitt.Left);
    Writer.WriteInteger(FAusschnitt.Top);
    Writer.WriteInteger(FAusschnitt.Right);
    Writer.WriteInteger(FAusschnitt.Bottom);
}

void TBF_OriginalBild::Assign(const TBildFilterBasis& Source)
{
    const auto* other = dynamic_cast<const TBF_OriginalBild*>(&Source);
    // A step of another class is ignored without an error, and assigning to itself keeps the
    // cached output.
    if (!other || other == this)
        return;
    TBildFilterBasis::Assign(Source);
    FBildQuelle = other->FBildQuelle;
    FPfad = other->FPfad;
    FDatei = other->FDatei;
    FSDFeld = other->FSDFeld;
    FSDVerz = other->FSDVerz;
    FKomplett = other->FKomplett;
    FAusschnitt = other->FAusschnitt;
    // Obtained before the own image is released, as in ReplaceImage, since both steps may refer to
    // the same picture.
    TMemoryImagePtr image = TMemoryImage::Clone(other->FMemImage);
    ReleaseImage();
    FMemImage = std::move(image);
    Invalidate();
}

std::unique_ptr<TBildFilterBasis> TBF_OriginalBild::Clone() const
{
    auto result = std::make_unique<TBF_OriginalBild>(Parent());
    // Assign gets the copy an image of its own to release, so original and copy can be destroyed
    // in either order.
    result->Assign(*this);
    return result;
}

void TBF_OriginalBild::ReadBis35A(TReader& Reader, int32_t FileVers, bool PicOwner)
{
    // Three integers of the old layout have no use here, but they must be read to reach the fields
    // behind them.
    Reader.ReadInteger();
    Reader.ReadInteger();
    Reader.ReadInteger();
    // The locals start with the present values, so a record too old to hold these fields leaves
    // them unchanged.
    QString sdFeld = FSDFeld, sdVerz = FSDVerz;
    if (Reader.FileVersion() >= 12) {
        sdFeld = Reader.ReadString();
        sdVerz = Reader.ReadString();
    }
    TBildQuelle quelle = FBildQuelle;
    TImageGuard image;
    if (FileVers >= 8) {
        if (FileVers >= 26) {
            const int32_t alt = Reader.ReadInteger();
            // The old numbers differ from today's kinds: 3 is the serial print, 4 is bqJyx, and
            // any other number counts as a file. Below version 26 the source stays as it was.
            quelle = alt == 3 ? bqSerDru : alt == 4 ? bqJyx : bqDatei;
        }
        // The flag tells whether a picture is embedded; without one only path and name follow.
        if (Reader.ReadBoolean()) {
            // Before version 20 the picture is a length and its raw bytes; from 20 on it is an
            // image record that TMemoryImage or the cache reads itself.
            if (FileVers < 20) {
                const QByteArray bytes = ReadInlineBytes(Reader, Reader.ReadInteger());
                if (!bytes.isEmpty()) {
                    // bytes that do not decode are kept as they are; painting shows the placeholder
                    std::unique_ptr<TGPBitmap> bitmap = DecodePictureBytes(bytes);
                    const int32_t w = bitmap ? int32_t(bitmap->GetWidth()) : 0;
                    const int32_t h = bitmap ? int32_t(bitmap->GetHeight()) : 0;
                    if (PicOwner)
                        image.Image = std::make_shared<TMemoryImage>(bytes, w, h);
                    else
                        image.Image = ImageCache().GetBild(bytes, w, h);
                }
            } else if (PicOwner) {
                // The value is not used, but it stands in front of the image record and has to be
                // passed over.
                Reader.ReadBoolean();
                image.Image = std::make_shared<TMemoryImage>(Reader, FileVers);
                TMemoryImage::AddRef(image.Image);
            } else {
                image.Image = ImageCache().GetBild(Reader, FileVers);
            }
        }
    }
    // In this layout path and name come after the picture, while serial-print field and folder
    // come before it.
    QString pfad = Reader.ReadString();
    QString datei = Reader.ReadString();

    FSDFeld = std::move(sdFeld);
    FSDVerz = std::move(sdVerz);
    FBildQuelle = quelle;
    FPfad = std::move(pfad);
    FDatei = std::move(datei);
    // As in Read, the old image goes only after the whole record is in and the new one is held.
    ReleaseImage();
    FMemImage = std::move(image.Image);
    image.Image.reset();
    Invalidate();

    // a serial-print source names its files per record; an old file name stays a name
    if (FMemImage || FDatei.isEmpty() || FBildQuelle == bqSerDru)
        return;
    // Only the folder is replaced by the option; the file name of the record stays.
    if (FPfad.isEmpty())
        FPfad = PicturePathOption();
    // Only a regular, not too large file of a readable picture named by an
    // absolute path is taken in; anything else counts as missing.
    const QString name = FPfad + FDatei;
    // The name must be a plain one inside the folder: "../x.png" is refused for its slash, and a
    // folder such as "C:\bilder\" because the joined name does not start with a slash.
    if (!name.startsWith(QLatin1Char('/')) || FDatei.contains(QLatin1Char('/')) ||
        FDatei == QLatin1String("..") || FDatei == QLatin1String("."))
        return;
    try {
        // On success this also sets the source to bqDatei. On failure it throws before changing
        // anything, so path and name stay known without an image.
        LoadFile(name, MaxLegacyFileBytes);
    } catch (const Exception&) {
        // a missing picture file is skipped without a message
    }
}

void TBF_OriginalBild::ReadBis35B(TReader& Reader, int32_t FileVers)
{
    // Records before version 3 hold no crop, so nothing is read and the whole picture is used.
    if (FileVers < 3) {
        SetKomplett(true);
        return;
    }
    const bool komplett = Reader.ReadBoolean();
    TRect ausschnitt;
    ausschnitt.Left = Reader.ReadInteger();
    ausschnitt.Top = Reader.ReadInteger();
    ausschnitt.Right = Reader.ReadInteger();
    ausschnitt.Bottom = Reader.ReadInteger();
    // Stored only after all five values are in, so flag and rectangle always belong to the same
    // record.
    FKomplett = komplett;
    FAusschnitt = ausschnitt;
    Invalidate();
}

// ---------------------------------------------------------------- the output step

TBF_AusgabeBild::TBF_AusgabeBild(TImageInfos* Parent) : TBildFilterBasis(Parent, bft_Ausgabe) {}

void TBF_AusgabeBild::Read(TReader& Reader, int32_t)
{
    Reader.ReadInteger(); // the kind
    // The number is taken over unchecked, so code that uses the field has to cope with unknown
    // values.
    const auto imgOutSize = TImgOutSize(Reader.ReadInteger());
    const bool rahmen = Reader.ReadBoolean();
    const float rahmenDicke = SafeRahmenDicke(Reader.ReadFloat());
    // Colours are unsigned 32-bit values held in an Int64; with full alpha they would not fit a
    // signed 32-bit integer.
    const ARGB rahmenFarbe = ColorBits(Reader.ReadInt64());
    const bool fuellung = Reader.ReadBoolean();
    const ARGB fuellFarbe = ColorBits(Reader.ReadInt64());
    const bool streifen = Reader.ReadBoolean();
    const int32_t streifenNr = Reader.ReadInteger();

    // Nothing is stored before the last value has been read, so a damaged record does not leave
    // half of a new setting.
    FImgOutSize = imgOutSize;
    FRahmen = rahmen;
    FRahmenDicke = rahmenDicke;
    FRahmenFarbe = rahmenFarbe;
    FFuellung = fuellung;
    FFuellFarbe = fuellFarbe;
    FStreifen = streifen;
    FStreifenNr = streifenNr;
}

void TBF_AusgabeBild::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    // Order and types must match Read, which fetches the values one by one without any marks
    // between them.
    Writer.WriteInteger(int32_t(FImgOutSize));
    Writer.WriteBoolean(FRahmen);
    Writer.WriteFloat(FRahmenDicke);
    // Widening the unsigned colour keeps it positive, which is the form that ColorBits takes back
    // unchanged.
    Writer.WriteInteger(int64_t(FRahmenFarbe));
    Writer.WriteBoolean(FFuellung);
    Writer.WriteInteger(int64_t(FFuellFarbe));
    Writer.WriteBoolean(FStreifen);
    Writer.WriteInteger(FStreifenNr);
}

void TBF_AusgabeBild::Assign(const TBildFilterBasis& Source)
{
    const auto* other = dynamic_cast<const TBF_AusgabeBild*>(&Source);
    // As with the source step, another class or the step itself leaves everything as it is.
    if (!other || other == this)
        return;
    TBildFilterBasis::Assign(Source);
    FImgOutSize = other->FImgOutSize;
    FRahmen = other->FRahmen;
    FRahmenDicke = other->FRahmenDicke;
    FRahmenFarbe = other->FRahmenFarbe;
    FFuellung = other->FFuellung;
    FFuellFarbe = other->FFuellFarbe;
    FStreifen = other->FStreifen;
    FStreifenNr = other->FStreifenNr;
}

std::unique_ptr<TBildFilterBasis> TBF_AusgabeBild::Clone() const
{
    auto result = std::make_unique<TBF_AusgabeBild>(Parent());
    result->Assign(*this);
    return result;
}

void TBF_AusgabeBild::ReadBis35(TReader& Reader, int32_t FileVers)
{
    // This layout has no kind in front, and the strip fields come before the frame, unlike in
    // Read.
    const auto imgOutSize = TImgOutSize(Reader.ReadInteger());
    const bool streifen = Reader.ReadBoolean();
    const int32_t streifenNr = Reader.ReadInteger();
    const bool rahmen = Reader.ReadBoolean();
    float rahmenDicke;
    ARGB rahmenFarbe, fuellFarbe;
    bool fuellung;
    // Before version 13 the width is a whole number and the colours are TColor values that need
    // converting; from 13 on width and colours have the same form as in Read.
    if (FileVers < 13) {
        rahmenDicke = SafeRahmenDicke(Reader.ReadInteger());
        rahmenFarbe = ColorToARGB(TColor(Reader.ReadInteger()));
        fuellung = Reader.ReadBoolean();
        fuellFarbe = ColorToARGB(TColor(Reader.ReadInteger()));
    } else {
        rahmenDicke = SafeRahmenDicke(Reader.ReadFloat());
        rahmenFarbe = ColorBits(Reader.ReadInt64());
        fuellung = Reader.ReadBoolean();
        fuellFarbe = ColorBits(Reader.ReadInt64());
    }
    FImgOutSize = imgOutSize;
    FStreifen = streifen;
    FStreifenNr = streifenNr;
    FRahmen = rahmen;
    FRahmenDicke = rahmenDicke;
    FRahmenFarbe = rahmenFarbe;
    FFuellung = fuellung;
    FFuellFarbe = fuellFarbe;
}

// ---------------------------------------------------------------- routines of the unit

namespace {

// Guards MissingBitmap, the placeholder made last, which calls on several threads may replace.
std::mutex MissingLock;
std::shared_ptr<TGPBitmap> MissingBitmap;

} // namespace

std::shared_ptr<TGPBitmap> CreateMissingBitmap(const TRect& Rect, bool InPixel, bool Preview)
{
    const int64_t W = int64_t(Rect.Right) - Rect.Left;
    const int64_t H = int64_t(Rect.Bottom) - Rect.Top;
    std::shared_ptr<TGPBitmap> bitmap;
    // The same limit as for crops, again by division and only after H is known to be positive. An
    // empty or oversized area gives no bitmap, and null is returned.
    if (W > 0 && H > 0 && W <= MaxBitmapPixels / H) {
        bitmap = std::make_shared<TGPBitmap>(int32_t(W), int32_t(H), PixelFormat32bppARGB);
        if (bitmap->GetLastStatus() != Ok)
            bitmap.reset();
    }
    if (bitmap) {
        TMyGraphics graphics(bitmap.get());
        // Leaves a margin of 4 on every side for the pen of width 3: an area of 200 by 100 gives
        // 192 by 92.
        const TGPRect inner{4, 4, int32_t(W) - 8, int32_t(H) - 8};
        // own pen and format: the placeholder may be made while others use the shared ones
        TGPPen pen(ColorToARGB(0x808080), 3);
        graphics.DrawLine(&pen, inner.X, inner.Y, inner.X + inner.Width, inner.Y + inner.Height);
        graphics.DrawLine(&pen, inner.X, inner.Y + inner.Height, inner.X + inner.Width, inner.Y);
        graphics.DrawRectangle(&pen, inner);
        const int32_t side = int32_t(std::min(W - 8, H - 8));
        // The size follows the shorter inner side up to a cap. For 200 by 100 that side is 92,
        // which gives 18 in pixels or 9 in millimetres.
        const int32_t size = InPixel ? std::min(side / 5, 30) : std::min(side / 10, 12);
        // A side too short for the division gives 0 or less, and the placeholder then has only its
        // lines and no text.
        if (size > 0) {
            TGPFont font(ArialFamily, float(size), FontStyleRegular, InPixel ? UnitPixel : UnitMillimeter);
            TGPStringFormat format;
            format.SetAlignment(StringAlignmentCenter);
            format.SetLineAlignment(StringAlignmentCenter);
            // A preview shows a grey question mark, anything else the red notice that the picture
            // is missing.
            graphics.DrawString(Preview ? QStringLiteral("?") : QStringLiteral("Hier fehlt Ihr Bild"), &font,
                                Preview ? 0xFF808080 : 0xFFFF0000, 0xFFFFFFFF, RectToRectF(inner), &format);
        }
    }
    // Taken only for the store, so drawing on one thread does not hold up another. With two calls
    // at once the later one stays in MissingBitmap, while each caller still gets its own bitmap.
    std::lock_guard lock(MissingLock);
    MissingBitmap = bitmap;
    return bitmap;
}
