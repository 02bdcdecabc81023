// A picture tiled over the rectangle: tinted, scaled, turned, shifted and mirrored.
#pragma once

#include "fills/PatternTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TGPBitmap;
class TGPColorMatrix;
class TGPTextureBrush;

class TPatternTexture : public TPatternBasic
{
public:
    // Loads "Faltenwurf hell.jpg" from the pattern folder; without it there is no picture.
    TPatternTexture();
    // Reads the record; the file it names is not opened.
    explicit TPatternTexture(TReader& Reader);
    explicit TPatternTexture(const TPatternTexture& Source);
    ~TPatternTexture() override;

    const QString& TextureFile() const { return FTextureFile; }
    void SetTextureFile(const QString& Value);
    TGPBitmap* BmpTextureOrg() const { return FBmpTextureOrg.get(); }
    TGPBitmap* BmpTextureOut() const { return FBmpTextureOut.get(); }
    // The picture's encoded bytes, written unchanged.
    const QByteArray& TextureBytes() const { return FTextureBytes; }
    bool TextFaerben() const { return FTextFaerben; }
    void SetTextFaerben(bool Value);
    int32_t TextHue() const { return FTextHue; }
    void SetTextHue(int32_t Value);
    uint8_t TextSat() const { return FTextSat; }
    void SetTextSat(uint8_t Value);
    uint8_t TextBri() const { return FTextBri; }
    void SetTextBri(uint8_t Value);
    float TileSize() const { return FTileSize; }
    void SetTileSize(float Value);
    float OffsetX() const { return FOffsetX; }
    void SetOffsetX(float Value);
    float OffsetY() const { return FOffsetY; }
    void SetOffsetY(float Value);
    float Angle() const { return FAngle; }
    void SetAngle(float Value);
    TWrapMode WrapMode() const { return FWrapMode; }
    void SetWrapMode(TWrapMode Value);
    bool TileFlipX() const;
    void SetTileFlipX(bool Value);
    bool TileFlipY() const;
    void SetTileFlipY(bool Value);
    const TGPTextureBrush* TextureBrush() const { return FTextureBrush.get(); }
    const TGPColorMatrix* ColorMatrix() const { return FColorMatrix.get(); }

    // Replaces the picture by the file's; an unreadable file leaves none.
    void Load(const QString& FileName);
    // Takes the file and its picture when the file reads and decodes; false leaves the pattern as it was.
    bool TakeTextureFile(const QString& FileName);
    // The tile and the brush, made when missing; false without a picture.
    bool Prepare();

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;

    // The values after the texture's file and picture.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternTexture::FTextFaerben);
        v(&TPatternTexture::FTextHue);
        v(&TPatternTexture::FTextSat, AsByte);
        v(&TPatternTexture::FTextBri, AsByte);
        v(&TPatternTexture::FTileSize, AsCoordinate);
        v(&TPatternTexture::FOffsetX, AsCoordinate);
        v(&TPatternTexture::FOffsetY, AsCoordinate);
        v(&TPatternTexture::FAngle, AsCoordinate);
        v(&TPatternTexture::FWrapMode, OrdinalBelow(WrapModeClamp + 1));
    }

private:
    void DropTile();
    void DropBrush();
    // The picture decoded from Bytes, kept with them when they are one.
    void SetPicture(const QByteArray& Bytes);

    QString FTextureFile;
    std::unique_ptr<TGPBitmap> FBmpTextureOrg;
    QByteArray FTextureBytes;
    std::unique_ptr<TGPBitmap> FBmpTextureOut;
    bool FTextFaerben = false;
    int32_t FTextHue = 180;
    uint8_t FTextSat = 50;
    uint8_t FTextBri = 100;
    float FTileSize = 1;
    float FOffsetX = 0;
    float FOffsetY = 0;
    float FAngle = 0;
    TWrapMode FWrapMode = WrapModeTile;
    std::unique_ptr<TGPTextureBrush> FTextureBrush;
    std::unique_ptr<TGPColorMatrix> FColorMatrix;
};
