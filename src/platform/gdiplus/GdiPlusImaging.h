// Images of the drawing layer: bitmaps, metafiles, image attributes, the
// image-format identifiers and the codecs found by MIME type.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QImage;

#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;
class TBitmap;

// ---------------------------------------------------------------- identifiers

struct TGUID
{
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    uint8_t D4[8] = {};
    friend bool operator==(const TGUID&, const TGUID&) = default;
};

using CLSID = TGUID;

namespace gdipguid {
constexpr TGUID Format(uint32_t d1)
{
    return TGUID{d1, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}
constexpr TGUID Codec(uint32_t d1)
{
    return TGUID{d1, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}
} // namespace gdipguid

constexpr TGUID ImageFormatUndefined = gdipguid::Format(0xB96B3CA9);
constexpr TGUID ImageFormatMemoryBMP = gdipguid::Format(0xB96B3CAA);
constexpr TGUID ImageFormatBMP = gdipguid::Format(0xB96B3CAB);
constexpr TGUID ImageFormatEMF = gdipguid::Format(0xB96B3CAC);
constexpr TGUID ImageFormatWMF = gdipguid::Format(0xB96B3CAD);
constexpr TGUID ImageFormatJPEG = gdipguid::Format(0xB96B3CAE);
constexpr TGUID ImageFormatPNG = gdipguid::Format(0xB96B3CAF);
constexpr TGUID ImageFormatGIF = gdipguid::Format(0xB96B3CB0);
constexpr TGUID ImageFormatTIFF = gdipguid::Format(0xB96B3CB1);
constexpr TGUID ImageFormatEXIF = gdipguid::Format(0xB96B3CB2);
constexpr TGUID ImageFormatIcon = gdipguid::Format(0xB96B3CB5);

constexpr TGUID EncoderQuality = {
    0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};

enum TEncoderParameterValueType : int32_t
{
    EncoderParameterValueTypeByte = 1,
    EncoderParameterValueTypeASCII = 2,
    EncoderParameterValueTypeShort = 3,
    EncoderParameterValueTypeLong = 4,
    EncoderParameterValueTypeRational = 5,
    EncoderParameterValueTypeLongRange = 6,
    EncoderParameterValueTypeUndefined = 7,
    EncoderParameterValueTypeRationalRange = 8,
};

struct TEncoderParameter
{
    TGUID Guid;
    uint32_t NumberOfValues = 0;
    uint32_t Type = 0;
    void* Value = nullptr;
};

struct TEncoderParameters
{
    uint32_t Count = 0;
    TEncoderParameter Parameter[1];
};

enum TImageCodecFlags : uint32_t
{
    ImageCodecFlagsEncoder = 0x00000001,
    ImageCodecFlagsDecoder = 0x00000002,
    ImageCodecFlagsSupportBitmap = 0x00000004,
    ImageCodecFlagsSupportVector = 0x00000008,
    ImageCodecFlagsBuiltin = 0x00010000,
};

struct TImageCodecInfo
{
    CLSID Clsid;
    TGUID FormatID;
    QString CodecName;
    QString FormatDescription;
    QString FilenameExtension;
    QString MimeType;
    uint32_t Flags = 0;
    uint32_t Version = 1;
};

std::vector<TImageCodecInfo> GetImageEncoders();
// The encoder for mimeType; NotImplemented (clsid unchanged) when there is none.
TStatus GetEncoderClsid(const QString& mimeType, CLSID& clsid);

namespace gdip {
// The JPEG file (8 bits, grey or colour, baseline or progressive) that pixels were decoded from,
// while they are unchanged; empty for any other pixels.
QByteArray JpegSourceOf(const QImage& pixels);
// The components (1 or 3) of such a JPEG file; 0 for any other bytes.
int JpegComponents(const QByteArray& jpeg);

struct ImageData;
struct ImageAccess;
struct AttributesData;
} // namespace gdip

// ---------------------------------------------------------------- images

class TGPImage : public TGPStatusHolder
{
public:
    // Decodes the file or the stream (from its current position to its end).
    // Content that is no picture gives an image whose last status says why.
    explicit TGPImage(const QString& filename, bool useEmbeddedColorManagement = false);
    explicit TGPImage(QIODevice* stream, bool useEmbeddedColorManagement = false);
    virtual ~TGPImage();
    TGPImage& operator=(const TGPImage&) = delete;

    virtual TGPImage* Clone() const;

    TStatus Save(const QString& filename, const CLSID& clsidEncoder,
                 const TEncoderParameters* encoderParams = nullptr);
    TStatus Save(QIODevice* stream, const CLSID& clsidEncoder,
                 const TEncoderParameters* encoderParams = nullptr);

    TImageType GetType() const;
    uint32_t GetWidth() const;
    uint32_t GetHeight() const;
    TStatus GetBounds(TGPRectF& srcRect, TUnit& srcUnit) const;
    float GetHorizontalResolution() const;
    float GetVerticalResolution() const;
    TStatus GetRawFormat(TGUID& format) const;
    TPixelFormat GetPixelFormat() const;
    TGPImage* GetThumbnailImage(uint32_t thumbWidth, uint32_t thumbHeight);
    TStatus RotateFlip(TRotateFlipType rotateFlipType);

protected:
    TGPImage();
    TGPImage(const TGPImage& other);

    std::unique_ptr<gdip::ImageData> FData;

    friend struct gdip::ImageAccess;
};

struct TBitmapData
{
    uint32_t Width = 0;
    uint32_t Height = 0;
    int32_t Stride = 0;
    TPixelFormat PixelFormat = PixelFormatUndefined;
    void* Scan0 = nullptr;
    uintptr_t Reserved = 0;
};

class TGPBitmap : public TGPImage
{
public:
    explicit TGPBitmap(const QString& filename, bool useEmbeddedColorManagement = false);
    explicit TGPBitmap(QIODevice* stream, bool useEmbeddedColorManagement = false);
    // A new bitmap cleared to zero.
    TGPBitmap(int32_t width, int32_t height, TPixelFormat format = PixelFormat32bppARGB);
    // The pixels of a class-library bitmap.
    explicit TGPBitmap(const TBitmap& bitmap);
    // The whole area of bitmap in its pixel format.
    TGPBitmap(const TGPBitmap& bitmap);
    ~TGPBitmap() override;

    TGPBitmap* Clone() const override;
    TGPBitmap* Clone(const TGPRect& rect, TPixelFormat format) const;
    TGPBitmap* Clone(int32_t x, int32_t y, int32_t width, int32_t height, TPixelFormat format) const;
    TGPBitmap* Clone(const TGPRectF& rect, TPixelFormat format) const;
    TGPBitmap* Clone(float x, float y, float width, float height, TPixelFormat format) const;

    // Gives the pixels of rect in format; with ImageLockModeWrite they are
    // written back by UnlockBits. ImageLockModeUserInputBuf uses the buffer
    // that lockedBitmapData.Scan0 and Stride name.
    TStatus LockBits(const TGPRect& rect, uint32_t flags, TPixelFormat format, TBitmapData& lockedBitmapData);
    TStatus UnlockBits(TBitmapData& lockedBitmapData);
    TStatus GetPixel(int32_t x, int32_t y, ARGB& color) const;
    TStatus SetPixel(int32_t x, int32_t y, ARGB color);
    TStatus SetResolution(float xdpi, float ydpi);

private:
    TGPBitmap() = default;
    void TakeMetafilePixels();
};

// ---------------------------------------------------------------- metafiles

#pragma pack(push, 2)
struct TMetaHeader
{
    uint16_t mtType = 0;
    uint16_t mtHeaderSize = 0;
    uint16_t mtVersion = 0;
    uint32_t mtSize = 0;
    uint16_t mtNoObjects = 0;
    uint32_t mtMaxRecord = 0;
    uint16_t mtNoParameters = 0;
};
#pragma pack(pop)

struct TEnhMetaHeader3
{
    uint32_t iType = 0;
    uint32_t nSize = 0;
    TRect rclBounds;
    TRect rclFrame;
    uint32_t dSignature = 0;
    uint32_t nVersion = 0;
    uint32_t nBytes = 0;
    uint32_t nRecords = 0;
    uint16_t nHandles = 0;
    uint16_t sReserved = 0;
    uint32_t nDescription = 0;
    uint32_t offDescription = 0;
    uint32_t nPalEntries = 0;
    TSize szlDevice;
    TSize szlMillimeters;
};

constexpr uint32_t GDIP_EMFPLUSFLAGS_DISPLAY = 0x00000001;

class TMetafileHeader
{
public:
    TMetafileType Type = MetafileTypeInvalid;
    uint32_t Size = 0;
    uint32_t Version = 0;
    uint32_t EmfPlusFlags = 0;
    float DpiX = 0;
    float DpiY = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    TMetaHeader WmfHeader;
    TEnhMetaHeader3 EmfHeader;
    int32_t EmfPlusHeaderSize = 0;
    int32_t LogicalDpiX = 0;
    int32_t LogicalDpiY = 0;

    TMetafileType GetType() const { return Type; }
    uint32_t GetMetafileSize() const { return Size; }
    uint32_t GetVersion() const { return Version; }
    uint32_t GetEmfPlusFlags() const { return EmfPlusFlags; }
    float GetDpiX() const { return DpiX; }
    float GetDpiY() const { return DpiY; }
    void GetBounds(TGPRect& rect) const { rect = TGPRect{X, Y, Width, Height}; }
    bool IsWmf() const { return Type == MetafileTypeWmf || Type == MetafileTypeWmfPlaceable; }
    bool IsWmfPlaceable() const { return Type == MetafileTypeWmfPlaceable; }
    bool IsEmf() const { return Type == MetafileTypeEmf; }
    bool IsEmfOrEmfPlus() const { return Type >= MetafileTypeEmf; }
    bool IsEmfPlus() const { return Type >= MetafileTypeEmfPlusOnly; }
    bool IsEmfPlusDual() const { return Type == MetafileTypeEmfPlusDual; }
    bool IsEmfPlusOnly() const { return Type == MetafileTypeEmfPlusOnly; }
    bool IsDisplay() const { return IsEmfPlus() && (EmfPlusFlags & GDIP_EMFPLUSFLAGS_DISPLAY) != 0; }
    const TMetaHeader* GetWmfHeader() const { return IsWmf() ? &WmfHeader : nullptr; }
    const TEnhMetaHeader3* GetEmfHeader() const { return IsEmfOrEmfPlus() ? &EmfHeader : nullptr; }
};

// An EMF, EMF+ or WMF picture. The bytes stay as read; drawing converts them
// once to a vector form.
class TGPMetafile : public TGPImage
{
public:
    explicit TGPMetafile(const QString& filename);
    explicit TGPMetafile(QIODevice* stream);
    ~TGPMetafile() override;

    TGPMetafile* Clone() const override;

    TStatus GetMetafileHeader(TMetafileHeader& header) const;
    static TStatus GetMetafileHeader(const QString& filename, TMetafileHeader& header);
    static TStatus GetMetafileHeader(QIODevice* stream, TMetafileHeader& header);
    // The byte length of the metafile that starts at the stream's position, taken from its
    // own header (EMF: nBytes; placeable WMF: the 22-byte header plus mtSize words) and
    // checked against the bytes left in a random-access stream. The position stays.
    // UnknownImageFormat when no such header starts there, InvalidParameter when the length
    // is impossible or reaches beyond the stream's end.
    static TStatus GetEmbeddedSize(QIODevice* stream, qint64& size);

    // The metafile's bytes exactly as read.
    QByteArray GetData() const;

private:
    TGPMetafile() = default;
};

// ---------------------------------------------------------------- image attributes

class TGPImageAttributes : public TGPStatusHolder
{
public:
    TGPImageAttributes();
    ~TGPImageAttributes();
    TGPImageAttributes(const TGPImageAttributes&) = delete;
    TGPImageAttributes& operator=(const TGPImageAttributes&) = delete;

    TGPImageAttributes* Clone() const;
    TStatus SetColorMatrix(const TColorMatrix& colorMatrix, TColorMatrixFlags mode = ColorMatrixFlagsDefault,
                           TColorAdjustType type = ColorAdjustTypeDefault);
    TStatus ClearColorMatrix(TColorAdjustType type = ColorAdjustTypeDefault);
    TStatus SetColorKey(ARGB colorLow, ARGB colorHigh, TColorAdjustType type = ColorAdjustTypeDefault);
    TStatus ClearColorKey(TColorAdjustType type = ColorAdjustTypeDefault);

private:
    std::unique_ptr<gdip::AttributesData> FData;

    friend struct gdip::ImageAccess;
};
