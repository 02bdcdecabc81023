// Pictures in streams: the embedded picture value of the filer stream, the
// bitmap savers, point-array and colour-array values, and the persistent picture.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <memory>

class QIODevice;
class TGPBitmap;
class TGPImage;
class TReader;
class TWriter;

// ---------------------------------------------------------------- embedded pictures

// The binary value (type 10, 4-byte length, the encoded file) in the encoder of the
// picture format code; code 0 writes nothing, a code above 5 a value of length 0. An
// encoder failure raises the filer's write error.
void WriteGPBitmap(TWriter& Writer, TGPBitmap* Bitmap, uint8_t Format, int32_t Quality);
// Code 0 takes the code of the bitmap's raw format; nothing is written when that is 0 too.
void WriteGPBitmapAuto(TWriter& Writer, TGPBitmap* Bitmap, uint8_t Format = 0);
// Reads one byte; not 10: null, the byte consumed.
std::unique_ptr<TGPImage> ReadGPImage(TReader& Reader);
// Null without consuming anything when the next value is not binary.
std::unique_ptr<TGPBitmap> ReadGPBitmap(TReader& Reader);

// ---------------------------------------------------------------- arrays

void WritePointFArray(TWriter& Writer, const TPointFDynArray& Points);
void ReadPointFArray(TReader& Reader, TPointFDynArray& Points);
void WriteGPColors(TWriter& Writer, const TGPColors& Colors);
void ReadGPColors(TReader& Reader, TGPColors& Colors);

// ---------------------------------------------------------------- savers (the drawing status)

TStatus SaveGPBitmapBMP(TGPBitmap* Bitmap, QIODevice* Stream);
TStatus SaveGPBitmapGIF(TGPBitmap* Bitmap, QIODevice* Stream);
TStatus SaveGPBitmapTIFF(TGPBitmap* Bitmap, QIODevice* Stream);
TStatus SaveGPBitmapPNG(TGPBitmap* Bitmap, QIODevice* Stream);
TStatus SaveGPBitmapJPEG(TGPBitmap* Bitmap, QIODevice* Stream, int32_t Quality);
// In the image's raw format (JPEG at quality 100); BMP for any format but PNG, JPEG, TIFF and GIF.
TStatus SaveGPImageRaw(TGPImage* Image, QIODevice* Stream);

// ---------------------------------------------------------------- persistent picture

class TMyPicture
{
public:
    TMyPicture();
    ~TMyPicture();
    TMyPicture(const TMyPicture&) = delete;
    TMyPicture& operator=(const TMyPicture&) = delete;

    TGPBitmap* Image() const { return FImage.get(); }
    // Keeps a copy; the caller keeps its bitmap.
    void SetImage(TGPBitmap* Value);
    int32_t Height() const { return FHeight; }
    int32_t Width() const { return FWidth; }

    // Null clears.
    void Assign(const TMyPicture* Source);
    void Clear();
    std::unique_ptr<TGPBitmap> CloneImage() const;
    bool Empty() const { return !FImage; }

    // The "Data" block, stored only when the picture is not empty: the picture file in its raw format.
    void ReadData(QIODevice* Stream);
    void WriteData(QIODevice* Stream) const;

private:
    std::unique_ptr<TGPBitmap> FImage;
    int32_t FHeight = 0;
    int32_t FWidth = 0;
};
