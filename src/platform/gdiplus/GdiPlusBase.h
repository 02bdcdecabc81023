// Value types, enumerations, the matrix and the brush base of the drawing
// layer, plus the internal hand-over points between its parts (namespace gdip).
// Names, values and defaults are those of the drawing interface the program
// was written against; everything returns a status and nothing throws.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QTransform>

#include <cstdint>
#include <vector>

class QPainter;
class QPainterPath;
class QImage;
class QString;

// ---------------------------------------------------------------- values

using ARGB = uint32_t;
using TGPColors = std::vector<ARGB>;

struct TGPPointF
{
    float X = 0;
    float Y = 0;
    friend bool operator==(const TGPPointF&, const TGPPointF&) = default;
};

struct TGPPoint
{
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TGPPoint&, const TGPPoint&) = default;
};

struct TGPSizeF
{
    float Width = 0;
    float Height = 0;
    friend bool operator==(const TGPSizeF&, const TGPSizeF&) = default;
};

struct TGPSize
{
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TGPSize&, const TGPSize&) = default;
};

struct TGPRectF
{
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    friend bool operator==(const TGPRectF&, const TGPRectF&) = default;
};

struct TGPRect
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TGPRect&, const TGPRect&) = default;
};

using TPointFDynArray = std::vector<TGPPointF>;
using TPointDynArray = std::vector<TGPPoint>;
using TRectFDynArray = std::vector<TGPRectF>;

struct TCharacterRange
{
    int32_t First = 0;
    int32_t Length = 0;
};

// ---------------------------------------------------------------- enumerations

enum TStatus : int32_t {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};
using Status = TStatus;

enum TUnit : int32_t {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};

enum TFillMode : int32_t { FillModeAlternate = 0, FillModeWinding = 1 };

enum TQualityMode : int32_t { QualityModeInvalid = -1, QualityModeDefault = 0, QualityModeLow = 1, QualityModeHigh = 2 };

enum TSmoothingMode : int32_t {
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
    SmoothingModeAntiAlias8x4 = 4,
    SmoothingModeAntiAlias8x8 = 5,
};

enum TInterpolationMode : int32_t {
    InterpolationModeInvalid = -1,
    InterpolationModeDefault = 0,
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

enum TPixelOffsetMode : int32_t {
    PixelOffsetModeInvalid = -1,
    PixelOffsetModeDefault = 0,
    PixelOffsetModeHighSpeed = 1,
    PixelOffsetModeHighQuality = 2,
    PixelOffsetModeNone = 3,
    PixelOffsetModeHalf = 4,
};

enum TCompositingMode : int32_t { CompositingModeSourceOver = 0, CompositingModeSourceCopy = 1 };

enum TCompositingQuality : int32_t {
    CompositingQualityInvalid = -1,
    CompositingQualityDefault = 0,
    CompositingQualityHighSpeed = 1,
    CompositingQualityHighQuality = 2,
    CompositingQualityGammaCorrected = 3,
    CompositingQualityAssumeLinear = 4,
};

enum TTextRenderingHint : int32_t {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

enum TCombineMode : int32_t {
    CombineModeReplace = 0,
    CombineModeIntersect = 1,
    CombineModeUnion = 2,
    CombineModeXor = 3,
    CombineModeExclude = 4,
    CombineModeComplement = 5,
};

enum TMatrixOrder : int32_t { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

enum TCoordinateSpace : int32_t { CoordinateSpaceWorld = 0, CoordinateSpacePage = 1, CoordinateSpaceDevice = 2 };

enum TFlushIntention : int32_t { FlushIntentionFlush = 0, FlushIntentionSync = 1 };

enum TWarpMode : int32_t { WarpModePerspective = 0, WarpModeBilinear = 1 };

enum TDashStyle : int32_t {
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4,
    DashStyleCustom = 5,
};

enum TDashCap : int32_t { DashCapFlat = 0, DashCapRound = 2, DashCapTriangle = 3 };

enum TLineCap : int32_t {
    LineCapFlat = 0,
    LineCapSquare = 1,
    LineCapRound = 2,
    LineCapTriangle = 3,
    LineCapNoAnchor = 0x10,
    LineCapSquareAnchor = 0x11,
    LineCapRoundAnchor = 0x12,
    LineCapDiamondAnchor = 0x13,
    LineCapArrowAnchor = 0x14,
    LineCapCustom = 0xFF,
};

enum TLineJoin : int32_t { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3 };

enum TPenAlignment : int32_t { PenAlignmentCenter = 0, PenAlignmentInset = 1 };

enum TPenType : int32_t {
    PenTypeSolidColor = 0,
    PenTypeHatchFill = 1,
    PenTypeTextureFill = 2,
    PenTypePathGradient = 3,
    PenTypeLinearGradient = 4,
    PenTypeUnknown = -1,
};

enum TBrushType : int32_t {
    BrushTypeSolidColor = 0,
    BrushTypeHatchFill = 1,
    BrushTypeTextureFill = 2,
    BrushTypePathGradient = 3,
    BrushTypeLinearGradient = 4,
};

enum THatchStyle : int32_t {
    HatchStyleHorizontal = 0,
    HatchStyleVertical = 1,
    HatchStyleForwardDiagonal = 2,
    HatchStyleBackwardDiagonal = 3,
    HatchStyleCross = 4,
    HatchStyleDiagonalCross = 5,
    HatchStyle05Percent = 6,
    HatchStyle10Percent = 7,
    HatchStyle20Percent = 8,
    HatchStyle25Percent = 9,
    HatchStyle30Percent = 10,
    HatchStyle40Percent = 11,
    HatchStyle50Percent = 12,
    HatchStyle60Percent = 13,
    HatchStyle70Percent = 14,
    HatchStyle75Percent = 15,
    HatchStyle80Percent = 16,
    HatchStyle90Percent = 17,
    HatchStyleLightDownwardDiagonal = 18,
    HatchStyleLightUpwardDiagonal = 19,
    HatchStyleDarkDownwardDiagonal = 20,
    HatchStyleDarkUpwardDiagonal = 21,
    HatchStyleWideDownwardDiagonal = 22,
    HatchStyleWideUpwardDiagonal = 23,
    HatchStyleLightVertical = 24,
    HatchStyleLightHorizontal = 25,
    HatchStyleNarrowVertical = 26,
    HatchStyleNarrowHorizontal = 27,
    HatchStyleDarkVertical = 28,
    HatchStyleDarkHorizontal = 29,
    HatchStyleDashedDownwardDiagonal = 30,
    HatchStyleDashedUpwardDiagonal = 31,
    HatchStyleDashedHorizontal = 32,
    HatchStyleDashedVertical = 33,
    HatchStyleSmallConfetti = 34,
    HatchStyleLargeConfetti = 35,
    HatchStyleZigZag = 36,
    HatchStyleWave = 37,
    HatchStyleDiagonalBrick = 38,
    HatchStyleHorizontalBrick = 39,
    HatchStyleWeave = 40,
    HatchStylePlaid = 41,
    HatchStyleDivot = 42,
    HatchStyleDottedGrid = 43,
    HatchStyleDottedDiamond = 44,
    HatchStyleShingle = 45,
    HatchStyleTrellis = 46,
    HatchStyleSphere = 47,
    HatchStyleSmallGrid = 48,
    HatchStyleSmallCheckerBoard = 49,
    HatchStyleLargeCheckerBoard = 50,
    HatchStyleOutlinedDiamond = 51,
    HatchStyleSolidDiamond = 52,
    HatchStyleTotal = 53,
    HatchStyleLargeGrid = HatchStyleCross,
    HatchStyleMin = HatchStyleHorizontal,
    HatchStyleMax = HatchStyleTotal - 1,
};

enum TWrapMode : int32_t {
    WrapModeTile = 0,
    WrapModeTileFlipX = 1,
    WrapModeTileFlipY = 2,
    WrapModeTileFlipXY = 3,
    WrapModeClamp = 4,
};

enum TLinearGradientMode : int32_t {
    LinearGradientModeHorizontal = 0,
    LinearGradientModeVertical = 1,
    LinearGradientModeForwardDiagonal = 2,
    LinearGradientModeBackwardDiagonal = 3,
};

enum TFontStyleBits : int32_t {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

enum TGenericFontFamily : int32_t { GenericFontFamilySerif = 0, GenericFontFamilySansSerif = 1, GenericFontFamilyMonospace = 2 };

enum TStringAlignment : int32_t { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

enum TStringFormatFlags : int32_t {
    StringFormatFlagsDirectionRightToLeft = 0x0001,
    StringFormatFlagsDirectionVertical = 0x0002,
    StringFormatFlagsNoFitBlackBox = 0x0004,
    StringFormatFlagsDisplayFormatControl = 0x0020,
    StringFormatFlagsNoFontFallback = 0x0400,
    StringFormatFlagsMeasureTrailingSpaces = 0x0800,
    StringFormatFlagsNoWrap = 0x1000,
    StringFormatFlagsLineLimit = 0x2000,
    StringFormatFlagsNoClip = 0x4000,
};

enum TStringTrimming : int32_t {
    StringTrimmingNone = 0,
    StringTrimmingCharacter = 1,
    StringTrimmingWord = 2,
    StringTrimmingEllipsisCharacter = 3,
    StringTrimmingEllipsisWord = 4,
    StringTrimmingEllipsisPath = 5,
};

enum THotkeyPrefix : int32_t { HotkeyPrefixNone = 0, HotkeyPrefixShow = 1, HotkeyPrefixHide = 2 };

enum TStringDigitSubstitute : int32_t {
    StringDigitSubstituteUser = 0,
    StringDigitSubstituteNone = 1,
    StringDigitSubstituteNational = 2,
    StringDigitSubstituteTraditional = 3,
};

// Type bytes of path points.
enum TPathPointType : uint8_t {
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    PathPointTypeBezier3 = 3,
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeDashMode = 0x10,
    PathPointTypePathMarker = 0x20,
    PathPointTypeCloseSubpath = 0x80,
};

enum TRotateFlipType : int32_t {
    RotateNoneFlipNone = 0,
    Rotate90FlipNone = 1,
    Rotate180FlipNone = 2,
    Rotate270FlipNone = 3,
    RotateNoneFlipX = 4,
    Rotate90FlipX = 5,
    Rotate180FlipX = 6,
    Rotate270FlipX = 7,
    RotateNoneFlipY = Rotate180FlipX,
    Rotate90FlipY = Rotate270FlipX,
    Rotate180FlipY = RotateNoneFlipX,
    Rotate270FlipY = Rotate90FlipX,
    RotateNoneFlipXY = Rotate180FlipNone,
    Rotate90FlipXY = Rotate270FlipNone,
    Rotate180FlipXY = RotateNoneFlipNone,
    Rotate270FlipXY = Rotate90FlipNone,
};

enum TImageType : int32_t { ImageTypeUnknown = 0, ImageTypeBitmap = 1, ImageTypeMetafile = 2 };

using TPixelFormat = int32_t;
constexpr TPixelFormat PixelFormatIndexed = 0x00010000;
constexpr TPixelFormat PixelFormatGDI = 0x00020000;
constexpr TPixelFormat PixelFormatAlpha = 0x00040000;
constexpr TPixelFormat PixelFormatPAlpha = 0x00080000;
constexpr TPixelFormat PixelFormatExtended = 0x00100000;
constexpr TPixelFormat PixelFormatCanonical = 0x00200000;
constexpr TPixelFormat PixelFormatUndefined = 0;
constexpr TPixelFormat PixelFormatDontCare = 0;
constexpr TPixelFormat PixelFormat1bppIndexed = 0x00030101;
constexpr TPixelFormat PixelFormat4bppIndexed = 0x00030402;
constexpr TPixelFormat PixelFormat8bppIndexed = 0x00030803;
constexpr TPixelFormat PixelFormat16bppGrayScale = 0x00101004;
constexpr TPixelFormat PixelFormat16bppRGB555 = 0x00021005;
constexpr TPixelFormat PixelFormat16bppRGB565 = 0x00021006;
constexpr TPixelFormat PixelFormat16bppARGB1555 = 0x00061007;
constexpr TPixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr TPixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr TPixelFormat PixelFormat32bppARGB = 0x0026200A;
constexpr TPixelFormat PixelFormat32bppPARGB = 0x000E200B;
constexpr TPixelFormat PixelFormat48bppRGB = 0x0010300C;
constexpr TPixelFormat PixelFormat64bppARGB = 0x0034400D;
constexpr TPixelFormat PixelFormat64bppPARGB = 0x001A400E;

inline int32_t GetPixelFormatSize(TPixelFormat f)
{
    return (f >> 8) & 0xFF;
}

enum TImageLockMode : int32_t { ImageLockModeRead = 1, ImageLockModeWrite = 2, ImageLockModeUserInputBuf = 4 };

enum TColorAdjustType : int32_t {
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
    ColorAdjustTypeBrush = 2,
    ColorAdjustTypePen = 3,
    ColorAdjustTypeText = 4,
    ColorAdjustTypeCount = 5,
    ColorAdjustTypeAny = 6,
};

enum TColorMatrixFlags : int32_t { ColorMatrixFlagsDefault = 0, ColorMatrixFlagsSkipGrays = 1, ColorMatrixFlagsAltGray = 2 };

// 5 x 5 matrix on (R, G, B, A, 1), rows as the interface lays them out.
struct TColorMatrix
{
    float M[5][5] = {};
};

enum TMetafileType : int32_t {
    MetafileTypeInvalid = 0,
    MetafileTypeWmf = 1,
    MetafileTypeWmfPlaceable = 2,
    MetafileTypeEmf = 3,
    MetafileTypeEmfPlusOnly = 4,
    MetafileTypeEmfPlusDual = 5,
};

enum TEmfType : int32_t { EmfTypeEmfOnly = 3, EmfTypeEmfPlusOnly = 4, EmfTypeEmfPlusDual = 5 };

// ---------------------------------------------------------------- colour values

namespace GPColor {
constexpr ARGB AlphaShift = 24;
constexpr ARGB RedShift = 16;
constexpr ARGB GreenShift = 8;
constexpr ARGB BlueShift = 0;
constexpr ARGB Black = 0xFF000000;
constexpr ARGB White = 0xFFFFFFFF;
constexpr ARGB Transparent = 0x00FFFFFF;
} // namespace GPColor

inline QColor ArgbToQColor(ARGB c)
{
    return QColor::fromRgba(c);
}

namespace gdip {
// Red, green and blue each within [low, high] of their channel (a colour key; alpha is ignored).
inline bool InColorKey(ARGB c, ARGB low, ARGB high)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        const ARGB v = (c >> shift) & 0xFF;
        if (v < ((low >> shift) & 0xFF) || v > ((high >> shift) & 0xFF))
            return false;
    }
    return true;
}
} // namespace gdip

// ---------------------------------------------------------------- status

// The last failure of an object: kept until GetLastStatus reads and resets it.
class TGPStatusHolder
{
public:
    TStatus GetLastStatus() const
    {
        TStatus s = FLastStatus;
        FLastStatus = Ok;
        return s;
    }

protected:
    // Keeps s unless it is Ok; returns s.
    TStatus SetStatus(TStatus s) const
    {
        if (s != Ok)
            FLastStatus = s;
        return s;
    }

    mutable TStatus FLastStatus = Ok;
};

// ---------------------------------------------------------------- matrix

// Row-vector matrix like QTransform. Prepend: M := Op * M (Op acts first);
// Append: M := M * Op. Positive angles turn clockwise on the y-down page.
class TGPMatrix : public TGPStatusHolder
{
public:
    TGPMatrix() = default;
    TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy) : FM(m11, m12, m21, m22, dx, dy) {}
    explicit TGPMatrix(const QTransform& t) : FM(t) {}
    // The matrix that maps rect onto the parallelogram dstplg[0..2] (upper-left, upper-right, lower-left).
    TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg);

    TGPMatrix* Clone() const { return new TGPMatrix(FM); }
    TStatus GetElements(float* m) const;
    TStatus SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
    float OffsetX() const { return float(FM.dx()); }
    float OffsetY() const { return float(FM.dy()); }
    TStatus Reset();
    TStatus Multiply(const TGPMatrix* matrix, TMatrixOrder order = MatrixOrderPrepend);
    TStatus Translate(float offsetX, float offsetY, TMatrixOrder order = MatrixOrderPrepend);
    TStatus Scale(float scaleX, float scaleY, TMatrixOrder order = MatrixOrderPrepend);
    TStatus Rotate(float angle, TMatrixOrder order = MatrixOrderPrepend);
    TStatus RotateAt(float angle, const TGPPointF& center, TMatrixOrder order = MatrixOrderPrepend);
    TStatus Shear(float shearX, float shearY, TMatrixOrder order = MatrixOrderPrepend);
    TStatus Invert();
    TStatus TransformPoints(TGPPointF* pts, int32_t count = 1) const;
    TStatus TransformPoints(TGPPoint* pts, int32_t count = 1) const;
    TStatus TransformVectors(TGPPointF* pts, int32_t count = 1) const;
    bool IsInvertible() const { return FM.isInvertible(); }
    bool IsIdentity() const { return FM.isIdentity(); }
    bool Equals(const TGPMatrix* matrix) const { return matrix && FM == matrix->FM; }

    const QTransform& Transform() const { return FM; }
    void SetTransform(const QTransform& t) { FM = t; }

private:
    TStatus Combine(const QTransform& op, TMatrixOrder order);

    QTransform FM;
};

// ---------------------------------------------------------------- brushes

// Base of every brush. A brush paints a device-space area; worldToDevice maps
// the brush's space (world units) to device pixels.
class TGPBrush : public TGPStatusHolder
{
public:
    virtual ~TGPBrush() = default;
    virtual TGPBrush* Clone() const = 0;
    TBrushType GetType() const { return FType; }

    // Paints deviceArea (device pixels) with this brush on painter, whose own
    // transform is the identity. The painter's composition mode, clip and
    // render hints are set by the caller.
    virtual void FillArea(QPainter& painter, const QPainterPath& deviceArea, const QTransform& worldToDevice) const = 0;

protected:
    explicit TGPBrush(TBrushType type) : FType(type) {}
    TGPBrush(const TGPBrush&) = default;

    TBrushType FType;
};

class TGPSolidBrush : public TGPBrush
{
public:
    explicit TGPSolidBrush(ARGB color) : TGPBrush(BrushTypeSolidColor), FColor(color) {}
    TGPBrush* Clone() const override { return new TGPSolidBrush(*this); }
    TStatus GetColor(ARGB& color) const
    {
        color = FColor;
        return Ok;
    }
    ARGB GetColor() const { return FColor; }
    TStatus SetColor(ARGB color)
    {
        FColor = color;
        return Ok;
    }
    void FillArea(QPainter& painter, const QPainterPath& deviceArea, const QTransform& worldToDevice) const override;

private:
    ARGB FColor;
};

// ---------------------------------------------------------------- hand-over points

class TGPGraphicsPath;
class TGPPen;
class TGPImage;
class TGPImageAttributes;
class TGPFont;
class TGPFontFamily;
class TGPStringFormat;

namespace gdip {

// A path as point and type arrays.
struct PathGeometry
{
    std::vector<TGPPointF> Points;
    std::vector<uint8_t> Types;
    TFillMode FillMode = FillModeAlternate;
};

// --- paths and pens (GdiPlusPath, GdiPlusPen)
const PathGeometry& GeometryOf(const TGPGraphicsPath& path);
QPainterPath ToPainterPath(const PathGeometry& geometry, const QTransform& transform = QTransform());
PathGeometry Flattened(const PathGeometry& geometry, const QTransform* matrix, float flatness);
// The device-space area a pen covers when it strokes worldPath. A pen narrower than
// MinDeviceWidth device pixels strokes as a one-pixel hairline.
QPainterPath StrokeArea(const TGPPen& pen, const PathGeometry& worldPath, const QTransform& worldToDevice,
                        double MinDeviceWidth = 0);
// The brush a pen paints its area with.
const TGPBrush& PenBrush(const TGPPen& pen);
// The area of the stroke as closed figures (outer contour before inner), in
// the coordinates after matrix, flattened to flatness.
PathGeometry WidenGeometry(const PathGeometry& source, const TGPPen& pen, const QTransform* matrix, float flatness);
// The boundary of the winding fill of source, flattened first.
PathGeometry OutlineGeometry(const PathGeometry& source, const QTransform* matrix, float flatness);

// --- images (GdiPlusImaging)
// The pixels a graphics on this image paints into; null when the image has none (metafiles).
QImage* ImageSurface(TGPImage& image);
// Pixels of a bitmap as 32-bit ARGB (a metafile is rendered at its own size).
QImage ImagePixels(const TGPImage& image);
float ImageDpiX(const TGPImage& image);
float ImageDpiY(const TGPImage& image);
// Draws srcRect (in srcUnit of the image) onto the world parallelogram dest
// (upper-left, upper-right, lower-left); negative extents mirror.
TStatus DrawImageOn(QPainter& painter, TGPImage& image, const QTransform& worldToDevice, const TGPPointF dest[3],
                    const TGPRectF& srcRect, TUnit srcUnit, const TGPImageAttributes* attributes,
                    TInterpolationMode interpolation);

// --- text (GdiPlusText)
// Em size of font in world units, for a target of dpi and pageScale world
// units per page unit already resolved into pixelsPerWorldUnit.
float FontEmSizeInWorld(const TGPFont& font, float dpi, float pixelsPerWorldUnit);
// The family of an available font, else null; the font's style bits.
const TGPFontFamily* FontFamilyOf(const TGPFont& font);
int32_t FontStyleOf(const TGPFont& font);
// Lays out text in layoutRect (world units; a zero width or height is
// unbounded) and appends each visible character's outline and a marker to out.
// clipRect receives the rectangle to clip to, or stays empty for none.
TStatus StringOutlines(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                       const TGPRectF& layoutRect, const TGPStringFormat* format, PathGeometry& out,
                       TGPRectF* clipRect = nullptr);
// The bounds and point count of the outlines StringOutlines would append, without building them;
// farCorner is the largest x and y of their points.
TStatus StringOutlineBounds(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                            const TGPRectF& layoutRect, const TGPStringFormat* format, TGPRectF& bounds,
                            TGPPointF& farCorner, int32_t& pointCount);
TStatus MeasureStringLayout(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                            const TGPRectF& layoutRect, const TGPStringFormat* format, TGPRectF& boundingBox,
                            int32_t* codepointsFitted, int32_t* linesFilled);
// One list of rectangles per character range the format carries.
TStatus MeasureRangesLayout(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                            const TGPRectF& layoutRect, const TGPStringFormat* format,
                            std::vector<std::vector<TGPRectF>>& rangeRects);

} // namespace gdip
