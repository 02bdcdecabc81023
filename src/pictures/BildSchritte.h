// The source step and the output step every picture owns, the placeholder for
// a missing picture.
#pragma once

#include "pictures/BildFilter.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

class QByteArray;
class TBitmap;
class TGPBitmap;
class TGPImageAttributes;
class TMemoryImage;
struct TPaintContext;

// Where the source step's picture comes from. Stored as an Integer; a value
// read that is none of these is kept as it stands.
enum TBildQuelle : int32_t
{
    bqDatei = 0,  // a file or the clipboard, stored in the layout
    bqJyx = 1,    // the online picture gallery, stored in the layout
    bqSerDru = 2, // a file named by the current serial-print record, not stored
};

// How the result is fitted into the output area. Stored as an Integer; a value
// read that is none of these is kept as it stands.
enum TImgOutSize : int32_t
{
    iosOrgSize = 0,
    iosFullHeight = 1,
    iosFullWidth = 2,
    iosMaxSize = 3,
    iosFullSize = 4,
};

// ---------------------------------------------------------------- services the program installs

// Loads the picture named by field FeldName of the record Kontext paints (its Satz; -1 the data
// source's current one) in the data source of its document, looking in DateiVerz; none when the
// field is empty or names no readable picture.
using TSDBitmapLoader = std::function<std::unique_ptr<TGPBitmap>(const QString& FeldName, const QString& DateiVerz,
                                                                 const TPaintContext& Kontext)>;
// An empty function (the start) loads nothing.
void SetSDBitmapLoader(TSDBitmapLoader Loader);

// The program options "PicturePath" (folder of old records that named a file
// without a folder) and "OldPicturePath" (folder last used for pictures); empty
// until a source is set.
using TOptionText = std::function<QString()>;
void SetPicturePathOption(TOptionText Source);
void SetOldPicturePathOption(TOptionText Source);
QString PicturePathOption();
QString OldPicturePathOption();

// ---------------------------------------------------------------- the source step

class TBF_OriginalBild : public TBildFilterBasis
{
public:
    explicit TBF_OriginalBild(TImageInfos* Parent);
    ~TBF_OriginalBild() override;

    TBildQuelle BildQuelle() const { return FBildQuelle; }
    void SetBildQuelle(TBildQuelle Value) { FBildQuelle = Value; }
    // Folder with its trailing delimiter; the topic of a gallery picture.
    const QString& Pfad() const { return FPfad; }
    void SetPfad(const QString& Value) { FPfad = Value; }
    const QString& Datei() const { return FDatei; }
    void SetDatei(const QString& Value) { FDatei = Value; }
    const QString& SDFeld() const { return FSDFeld; }
    void SetSDFeld(const QString& Value) { FSDFeld = Value; }
    const QString& SDVerz() const { return FSDVerz; }
    void SetSDVerz(const QString& Value) { FSDVerz = Value; }
    bool Komplett() const { return FKomplett; }
    // A different value drops the cached output.
    void SetKomplett(bool Value);
    // Pixels of the picture, right and bottom exclusive.
    const TRect& Ausschnitt() const { return FAusschnitt; }
    // A different rectangle drops the cached output.
    void SetAusschnitt(const TRect& Value);
    // The counted reference into the picture cache; none for a serial-print source.
    const std::shared_ptr<TMemoryImage>& MemImage() const { return FMemImage; }
    // While set it stands in for the stored picture. Setting a different one drops
    // the cached output and lets the previous one go; none clears it.
    const std::shared_ptr<TGPBitmap>& EditBitmap() const { return FEditBitmap; }
    void SetEditBitmap(std::shared_ptr<TGPBitmap> Value);
    // SDVerz, or the option "OldPicturePath" when that is empty.
    QString AktVerz() const;
    // The paint a serial-print source is loaded for while one runs; none: the design view's.
    const TPaintContext* LadeKontext() const { return FLadeKontext; }
    void SetLadeKontext(const TPaintContext* Value) { FLadeKontext = Value; }

    // The whole or cropped picture, built once and kept until dropped; none
    // without a picture. Raises when the stored picture cannot be read.
    std::shared_ptr<TGPBitmap> GetOutBitmap();
    // For painting: GetOutBitmap, or none when it cannot be built.
    std::shared_ptr<TGPBitmap> GetPaintBitmap() noexcept;
    // The whole source picture: a new bitmap, or the edit bitmap while one is set.
    std::shared_ptr<TGPBitmap> GetOrgBitmap();
    // X, Y, width and height of the used area in picture pixels.
    TGPRect GetOutRect() const;
    int32_t OutWidth() const;
    int32_t OutHeight() const;

    // Replace the picture; on failure they raise and the step stays as it was.
    // A ".bmp" file is stored as PNG, any other file byte for byte.
    void LoadFromFile(const QString& FileName);
    // A clipboard bitmap, stored as PNG.
    void LoadBitmap(const TBitmap& Bitmap);
    // Encoded picture bytes; empty ones release the picture.
    void SetMemImage(const QByteArray& Stream);

    // Drops the cached output.
    void Invalidate();

    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    void Assign(const TBildFilterBasis& Source) override;
    std::unique_ptr<TBildFilterBasis> Clone() const override;

    // The parts of a picture record of a file up to version 35.
    void ReadBis35A(TReader& Reader, int32_t FileVers, bool PicOwner);
    void ReadBis35B(TReader& Reader, int32_t FileVers);

private:
    void ReplaceImage(const QByteArray& Stream, int32_t Width, int32_t Height);
    void ReleaseImage();
    void LoadFile(const QString& FileName, int64_t MaxBytes);

    TBildQuelle FBildQuelle = bqDatei;
    QString FPfad;
    QString FDatei;
    QString FSDFeld;
    QString FSDVerz;
    bool FKomplett = true;
    TRect FAusschnitt{0, 0, 0, 0};
    std::shared_ptr<TMemoryImage> FMemImage;
    std::shared_ptr<TGPBitmap> FOutBitmap;
    std::shared_ptr<TGPBitmap> FEditBitmap;
    // The last build failed; painting does not try again until the output is dropped.
    bool FOutFailed = false;
    const TPaintContext* FLadeKontext = nullptr;
};

// ---------------------------------------------------------------- the output step

class TBF_AusgabeBild : public TBildFilterBasis
{
public:
    explicit TBF_AusgabeBild(TImageInfos* Parent);

    TImgOutSize ImgOutSize() const { return FImgOutSize; }
    void SetImgOutSize(TImgOutSize Value) { FImgOutSize = Value; }
    bool Rahmen() const { return FRahmen; }
    void SetRahmen(bool Value) { FRahmen = Value; }
    // Tenths of a millimetre.
    float RahmenDicke() const { return FRahmenDicke; }
    void SetRahmenDicke(float Value) { FRahmenDicke = Value; }
    ARGB RahmenFarbe() const { return FRahmenFarbe; }
    void SetRahmenFarbe(ARGB Value) { FRahmenFarbe = Value; }
    bool Fuellung() const { return FFuellung; }
    void SetFuellung(bool Value) { FFuellung = Value; }
    ARGB FuellFarbe() const { return FFuellFarbe; }
    void SetFuellFarbe(ARGB Value) { FFuellFarbe = Value; }
    bool Streifen() const { return FStreifen; }
    void SetStreifen(bool Value) { FStreifen = Value; }
    int32_t StreifenNr() const { return FStreifenNr; }
    void SetStreifenNr(int32_t Value) { FStreifenNr = Value; }

    void Read(TReader& Reader, int32_t FileVers) override;
    void Write(TWriter& Writer) const override;
    void Assign(const TBildFilterBasis& Source) override;
    std::unique_ptr<TBildFilterBasis> Clone() const override;

    // The output part of a picture record of a file up to version 35.
    void ReadBis35(TReader& Reader, int32_t FileVers);

private:
    TImgOutSize FImgOutSize = iosMaxSize;
    bool FRahmen = false;
    float FRahmenDicke = 10.0f;
    ARGB FRahmenFarbe = 0xFF5F9EA0;
    bool FFuellung = false;
    ARGB FFuellFarbe = 0xFFFFDAB9;
    bool FStreifen = false;
    int32_t FStreifenNr = 0;
};

// ---------------------------------------------------------------- routines of the unit

// A bitmap decoded from picture bytes; none when they hold no readable picture.
std::unique_ptr<TGPBitmap> DecodePictureBytes(const QByteArray& Bytes);

// The placeholder for a missing picture, Rect's width by height: grey cross and
// frame, and "Hier fehlt Ihr Bild" (Preview: "?") in a white box. Held here; the
// next call makes a new one, a caller's copy of the pointer keeps the old one.
// None for a size that cannot be made.
std::shared_ptr<TGPBitmap> CreateMissingBitmap(const TRect& Rect, bool InPixel, bool Preview);

