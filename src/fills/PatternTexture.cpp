/*
 * Keeps a picture in two stages, the decoded original and a tinted, scaled tile made from it, and
 * fills rectangles through a texture brush laid over that tile. A changed value drops just the
 * stages built from it, and Prepare makes the missing ones again before Draw paints. The encoded
 * bytes travel beside the decoded picture, so a record can be written back without encoding it
 * anew. A picture that cannot be decoded counts as no picture, and drawing then does nothing.
 */
#include "fills/PatternTexture.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Streams.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <cmath>

namespace {

// Pixels of a prepared tile.
constexpr double kMaxTilePixels = 64.0e6;

// The bytes of an embedded picture value; false, nothing consumed, when none follows.
bool ReadBinary(TReader& Reader, QByteArray& Bytes)
{
    // The value's kind is looked at before it is taken, so on false the caller goes on reading at
    // the same place.
    if (Reader.NextValue() != vaBinary)
        return false;
    Reader.ReadValue();
    unsigned char length[4];
    Reader.Read(length, 4);
    const int32_t n = qFromLittleEndian<int32_t>(length);
    // A negative count means the rest is unknown and then just a negative length is refused.
    // Otherwise a length beyond the remaining bytes fails here, before Resize would claim that
    // much memory.
    const qint64 left = Reader.KnownRemaining();
    if (n < 0 || (left >= 0 && n > left))
        PatternValueError();
    Bytes.resize(n);
    if (n > 0)
        Reader.Read(Bytes.data(), n);
    return true;
}

// Mirrors ReadBinary: the kind, four length bytes in little-endian order, then the bytes
// themselves.
void WriteBinary(TWriter& Writer, const QByteArray& Bytes)
{
    unsigned char length[4];
    qToLittleEndian<int32_t>(int32_t(Bytes.size()), length);
    Writer.WriteValue(vaBinary);
    Writer.Write(length, 4);
    Writer.Write(Bytes.constData(), Bytes.size());
}

// Null stands for empty bytes, bytes that do not decode and a picture without pixels, so callers
// have a single failure to test.
std::unique_ptr<TGPBitmap> Decoded(const QByteArray& Bytes)
{
    if (Bytes.isEmpty())
        return nullptr;
    // QBuffer wants a pointer to a changeable array. The copy shares its data with Bytes, so this
    // costs no second buffer.
    QByteArray copy = Bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    auto bitmap = std::make_unique<TGPBitmap>(&buffer);
    if (bitmap->GetLastStatus() != Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
        return nullptr;
    return bitmap;
}

// A missing bitmap stays missing; otherwise the result owns a clone and the two patterns share no
// bitmap.
std::unique_ptr<TGPBitmap> Copied(const TGPBitmap* Bitmap)
{
    return Bitmap ? std::unique_ptr<TGPBitmap>(Bitmap->Clone()) : nullptr;
}

} // namespace

TPatternTexture::TPatternTexture()
    : TPatternBasic(ptTexturen, false), FColorMatrix(std::make_unique<TGPColorMatrix>())
{
    Load(PatternDir + QStringLiteral("Faltenwurf hell.jpg"));
}

TPatternTexture::TPatternTexture(TReader& Reader)
    : TPatternBasic(ptTexturen, false), FColorMatrix(std::make_unique<TGPColorMatrix>())
{
    ReadValues(Reader);
}

// The finished tile is cloned along with the picture, but the brush is not: Prepare makes one over
// this object's own tile at the first drawing.
TPatternTexture::TPatternTexture(const TPatternTexture& Source)
    : TPatternBasic(ptTexturen, false), FTextureFile(Source.FTextureFile),
      FBmpTextureOrg(Copied(Source.FBmpTextureOrg.get())), FTextureBytes(Source.FTextureBytes),
      FBmpTextureOut(Copied(Source.FBmpTextureOut.get())), FTextFaerben(Source.FTextFaerben),
      FTextHue(Source.FTextHue), FTextSat(Source.FTextSat), FTextBri(Source.FTextBri),
      FTileSize(Source.FTileSize), FOffsetX(Source.FOffsetX), FOffsetY(Source.FOffsetY),
      FAngle(Source.FAngle), FWrapMode(Source.FWrapMode), FColorMatrix(std::make_unique<TGPColorMatrix>())
{
    AssignValues(&Source);
}

TPatternTexture::~TPatternTexture() = default;

// The brush was made from the tile, so it cannot outlive a change of the tile and goes with it.
void TPatternTexture::DropTile()
{
    FBmpTextureOut.reset();
    FTextureBrush.reset();
}

// Angle, offset and wrap mode live in the brush alone, so the costlier tile stays for the next
// Prepare.
void TPatternTexture::DropBrush()
{
    FTextureBrush.reset();
}

// The bytes are kept exactly when they decode. Write relies on this, since it stores them as the
// picture without looking into them.
void TPatternTexture::SetPicture(const QByteArray& Bytes)
{
    FBmpTextureOrg = Decoded(Bytes);
    FTextureBytes = FBmpTextureOrg ? Bytes : QByteArray();
}

void TPatternTexture::Load(const QString& FileName)
{
    // Everything old goes before the file is opened, and the new name stays even if no picture
    // comes of it.
    DropTile();
    FBmpTextureOrg.reset();
    FTextureBytes.clear();
    FTextureFile = FileName;
    QFile file(FileName);
    if (file.open(QIODevice::ReadOnly))
        SetPicture(file.readAll());
}

bool TPatternTexture::TakeTextureFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reading and decoding work on locals. The members change after both have succeeded, which is
    // what keeps the pattern intact on false.
    const QByteArray bytes = file.readAll();
    std::unique_ptr<TGPBitmap> bitmap = Decoded(bytes);
    if (!bitmap)
        return false;
    DropTile();
    FBmpTextureOrg = std::move(bitmap);
    FTextureBytes = bytes;
    FTextureFile = FileName;
    return true;
}

void TPatternTexture::SetTextureFile(const QString& Value)
{
    // The same name returns at once, so a file whose contents have changed is not read again here;
    // Load does read it again.
    if (Value == FTextureFile)
        return;
    FBmpTextureOrg.reset();
    FTextureBytes.clear();
    if (!Value.isEmpty()) {
        QFile file(Value);
        if (file.open(QIODevice::ReadOnly))
            SetPicture(file.readAll());
    }
    // An empty name clears the texture, the name with it.
    FTextureFile = Value;
    DropTile();
}

// An equal value leaves the caches alone; a new one is stored and then the stage it affects is
// dropped.
#define TEXTURE_SETTER(Name, Type, Field, Drop)                                                              \
    void TPatternTexture::Set##Name(Type Value)                                                              \
    {                                                                                                        \
        if (Value == Field)                                                                                  \
            return;                                                                                          \
        Field = Value;                                                                                       \
        Drop();                                                                                              \
    }

// Tint and size are baked into the tile's pixels and need DropTile; the later four values reach
// the brush alone and need just DropBrush.
TEXTURE_SETTER(TextFaerben, bool, FTextFaerben, DropTile)
TEXTURE_SETTER(TextHue, int32_t, FTextHue, DropTile)
TEXTURE_SETTER(TextSat, uint8_t, FTextSat, DropTile)
TEXTURE_SETTER(TextBri, uint8_t, FTextBri, DropTile)
TEXTURE_SETTER(TileSize, float, FTileSize, DropTile)
TEXTURE_SETTER(OffsetX, float, FOffsetX, DropBrush)
TEXTURE_SETTER(OffsetY, float, FOffsetY, DropBrush)
TEXTURE_SETTER(Angle, float, FAngle, DropBrush)
TEXTURE_SETTER(WrapMode, TWrapMode, FWrapMode, DropBrush)

#undef TEXTURE_SETTER

bool TPatternTexture::TileFlipX() const
{
    return FWrapMode == WrapModeTileFlipX || FWrapMode == WrapModeTileFlipXY;
}

void TPatternTexture::SetTileFlipX(bool Value)
{
    // Clamping does not repeat the picture and so has no flip to switch; the mode is left as it
    // is.
    if (Value == TileFlipX() || FWrapMode == WrapModeClamp)
        return;
    // The test above leaves two modes for each branch. Switching on turns Tile into FlipX and
    // FlipY into FlipXY; switching off goes back the same way, so the Y flip survives.
    if (Value)
        SetWrapMode(FWrapMode == WrapModeTile ? WrapModeTileFlipX : WrapModeTileFlipXY);
    else
        SetWrapMode(FWrapMode == WrapModeTileFlipX ? WrapModeTile : WrapModeTileFlipY);
}

bool TPatternTexture::TileFlipY() const
{
    return FWrapMode == WrapModeTileFlipY || FWrapMode == WrapModeTileFlipXY;
}

void TPatternTexture::SetTileFlipY(bool Value)
{
    if (Value == TileFlipY() || FWrapMode == WrapModeClamp)
        return;
    // The same as for X with the axes exchanged: the X flip survives.
    if (Value)
        SetWrapMode(FWrapMode == WrapModeTile ? WrapModeTileFlipY : WrapModeTileFlipXY);
    else
        SetWrapMode(FWrapMode == WrapModeTileFlipY ? WrapModeTile : WrapModeTileFlipX);
}

bool TPatternTexture::Prepare()
{
    if (!FBmpTextureOrg)
        return false;
    if (!FBmpTextureOut) {
        std::unique_ptr<TGPBitmap> grey;
        TGPBitmap* source = FBmpTextureOrg.get();
        if (FTextFaerben) {
            // Tinting takes two passes: the picture is first made grey in a bitmap of its own,
            // then the matrix is set up afresh and colours that grey while the tile is created.
            FColorMatrix->Reset();
            FColorMatrix->GrayScale(true);
            grey = FColorMatrix->CreateBitmap(source, PixelFormat32bppARGB);
            FColorMatrix->Reset();
            // Above 100 the value lightens and FTextSat is not used: 150 gives Brightness 0.5 and
            // Coloring with 50 and 100. Up to 100 the stored saturation and brightness go in
            // directly.
            if (FTextBri > 100) {
                FColorMatrix->Brightness((FTextBri - 100) / 100.0f);
                FColorMatrix->Coloring(FTextHue, uint8_t(200 - FTextBri), 100);
            } else {
                FColorMatrix->Brightness(0);
                FColorMatrix->Coloring(FTextHue, FTextSat, FTextBri);
            }
            source = grey.get();
        } else
            FColorMatrix->Reset();
        if (FTileSize != 1) {
            // Part pixels round up: 30 pixels at size 0.25 are 7.5 and become 8. The negated
            // comparisons below also refuse NaN, and the product is taken in double so that it
            // cannot overflow an integer.
            const double w = std::ceil(double(FTileSize) * source->GetWidth());
            const double h = std::ceil(double(FTileSize) * source->GetHeight());
            // No tile of no pixels, or of too many.
            if (!(w >= 1) || !(h >= 1) || w * h > kMaxTilePixels)
                return false;
            FBmpTextureOut =
                FColorMatrix->CreateBitmap(source, uint32_t(w), uint32_t(h), PixelFormat32bppARGB);
        } else
            FBmpTextureOut = FColorMatrix->CreateBitmap(source, PixelFormat32bppARGB);
    }
    if (!FTextureBrush) {
        // Rotation and shift are set on a fresh brush each time, so a changed angle or offset does
        // not add to the earlier one.
        FTextureBrush = std::make_unique<TGPTextureBrush>(FBmpTextureOut.get(), FWrapMode);
        if (FAngle != 0)
            FTextureBrush->RotateTransform(-FAngle);
        if (FOffsetX != 0 || FOffsetY != 0)
            FTextureBrush->TranslateTransform(FOffsetX, FOffsetY);
    }
    return true;
}

void TPatternTexture::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (!Prepare())
        return;
    const TGPStateGuard state(Graphics);
    Graphics->SetSmoothingMode(SmoothingModeDefault);
    Graphics->FillRectangle(FTextureBrush.get(), OutRect);
}

void TPatternTexture::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    FTextureFile = Reader.ReadString();
    // The caches and the old picture go first, so a record without a picture leaves none behind.
    DropTile();
    FBmpTextureOrg.reset();
    FTextureBytes.clear();
    if (Reader.ReadBoolean()) {
        QByteArray bytes;
        if (ReadBinary(Reader, bytes))
            SetPicture(bytes);
    }
    // A stored tile is a cache: it is made anew from the picture.
    if (Reader.ReadBoolean()) {
        // The stored bytes still have to be read, or the fields after them would be read from the
        // wrong place.
        QByteArray ignored;
        ReadBinary(Reader, ignored);
    }
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternTexture::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteString(FTextureFile);
    Writer.WriteBoolean(FBmpTextureOrg != nullptr);
    if (FBmpTextureOrg) {
        // Bytes that were kept go out as they came. A bitmap without them is encoded as PNG.
        if (!FTextureBytes.isEmpty())
            WriteBinary(Writer, FTextureBytes);
        else
            WriteGPBitmap(Writer, FBmpTextureOrg.get(), PictureFormatPNG, 100);
    }
    // This is the flag ReadValues expects for a stored tile; none is written.
    Writer.WriteBoolean(false);
    WriteFields(*this, Writer);
}
