// The drawing unit's bitmap, picture, path and colour-array routines, the TIFF
// picture class and the registry of picture formats by file extension.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/Canvas.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QIODevice;
class QPainterPath;
class TGPBitmap;
class TGPGraphicsPath;
class TGPImage;
class TGPMetafile;
class TGPPen;
enum TExtDashStyle : int32_t;

// Whether a routine that is handed a stream frees it.
enum TStreamOwnership
{
    soReference,
    soOwned
};

// Picture format codes of the embedded picture value.
constexpr uint8_t PictureFormatNone = 0;
constexpr uint8_t PictureFormatBMP = 1;
constexpr uint8_t PictureFormatJPEG = 2;
constexpr uint8_t PictureFormatGIF = 3;
constexpr uint8_t PictureFormatTIFF = 4;
constexpr uint8_t PictureFormatPNG = 5;

// Resource types: the program's resources are Qt resources ":/<type>/<name>".
inline const char* const RT_BITMAP = "BITMAP";
inline const char* const RT_RCDATA = "RCDATA";

// ---------------------------------------------------------------- pixel routines (32-bit ARGB)

// Target's alpha := min(its alpha, Mask's red) over Mask's size; large bitmaps in tiles of about 10 MiB.
void ApplyMaskAlpha(TGPBitmap* Mask, TGPBitmap* Target);
// Blue, green and red of Source into every pixel of Target whose alpha is not 0.
void CopyColorsKeepAlpha(TGPBitmap* Source, TGPBitmap* Target);
// Alpha 0 in every pixel whose red, green and blue are Color's; a bitmap of another format is
// replaced by its 32-bit ARGB copy first. False when the bitmap could not be locked.
bool MakeColorTransparent(std::unique_ptr<TGPBitmap>& Bitmap, ARGB Color);
// Width x Height, transparent white, with Image fitted in and centred.
std::unique_ptr<TGPBitmap> CreateThumbnail(TGPImage* Image, int32_t Width, int32_t Height);
void DrawPathOnBitmap(TGPBitmap* Bitmap, const TGPPen* Pen, const TGPGraphicsPath* Path);

// ---------------------------------------------------------------- images and streams

// Decoded from Stream's position to its end; an owned stream is freed once read.
std::unique_ptr<TGPBitmap> GPBitmapFromStream(QIODevice* Stream, TStreamOwnership Ownership);
std::unique_ptr<TGPImage> GPImageFromStream(QIODevice* Stream, TStreamOwnership Ownership);
// From the start of Stream.
std::unique_ptr<TGPMetafile> GPMetafileFromStream(QIODevice* Stream, TStreamOwnership Ownership);
// A missing resource or file raises EFileError.
std::unique_ptr<TGPBitmap> LoadGPBitmapRes(const QString& ResName, const QString& ResType);
std::unique_ptr<TGPBitmap> LoadGPBitmapResID(int32_t ResID, const QString& ResType);
std::unique_ptr<TGPImage> LoadGPImageRes(const QString& ResName, const QString& ResType);
std::unique_ptr<TGPBitmap> LoadGPBitmapFile(const QString& FileName);
// Bitmap takes Image's size and PixelFormat (pfCustom: the one of Image's format) and Image drawn into it.
void GPImageToBitmap(TBitmap* Bitmap, TGPImage* Image, TPixelFormatBmp PixelFormat);
TPixelFormatBmp GPPixelFormatToVcl(TPixelFormat Format);
// The picture format code of the bitmap's raw format; 0 for any other.
uint8_t GPImageFormatCode(const TGPBitmap* Bitmap);

// ---------------------------------------------------------------- paths

// A rounded rectangle with a beak towards P; P inside Rect gives the plain rounded rectangle.
void AddCalloutRect(TGPGraphicsPath* Path, const TGPRect& Rect, const TPoint& P, int32_t Radius,
                    int32_t BeakWidth);
// The path as the device context records it: whole units, mapped to its device pixels.
QPainterPath PathToDC(HDC DC, const TGPGraphicsPath* Path);
// Bounds of the outline (flatness 0.25) of a copy of Path.
TGPRectF PathOutlineBounds(const TGPGraphicsPath* Path);
void WidenPath(const TGPGraphicsPath* Source, TGPGraphicsPath* Target, double Width, bool Flag);

// ---------------------------------------------------------------- colour arrays

void GPColorsAdd(TGPColors& Colors, ARGB Value);
void GPColorsDelete(TGPColors& Colors, int32_t Index);
void GPColorsInsert(TGPColors& Colors, ARGB Value, int32_t Index);
// The entry at FromIndex ends up at ToIndex; the others keep their order.
void GPColorsMove(TGPColors& Colors, int32_t FromIndex, int32_t ToIndex);

// ---------------------------------------------------------------- small conversions

TExtDashStyle DashStyleToExt(TDashStyle DashStyle);
int32_t ARGBBrightness(ARGB Color);
void DrawDashSample(TCanvas* Canvas, TDashStyle DashStyle, const TRect& Rect, bool Enabled);

// ---------------------------------------------------------------- picture classes

// A bitmap read and written as a TIFF file.
class TTiffImage : public TBitmap
{
public:
    void LoadFromStream(QIODevice* Stream);
    void SaveToStream(QIODevice* Stream);
};

// The picture formats known by file extension (without the dot, any case).
struct TPictureFormat
{
    QString Extension;
    QString Description;
    void (*LoadFromStream)(TBitmap& Bitmap, QIODevice* Stream) = nullptr;
    void (*SaveToStream)(TBitmap& Bitmap, QIODevice* Stream) = nullptr;
};

// TIF and GIF are registered from the start. A new entry replaces one of the same extension.
void RegisterPictureFormat(const TPictureFormat& Format);
void UnregisterPictureFormat(const QString& Extension);
// Null when the extension is not registered.
const TPictureFormat* FindPictureFormat(const QString& Extension);
