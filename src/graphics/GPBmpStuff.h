// Pixel routines on bitmaps locked as 32-bit ARGB (bytes blue, green, red, alpha)
// and the colour matrix.
#pragma once

#include "graphics/GPBmpStuffEnums.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGPBitmap;
class TGPImageAttributes;
class TStrings;
struct TBitmapData;
struct TRect;

// Address of row Row of locked bitmap data.
uint8_t* GetScanLine(const TBitmapData& Data, int32_t Row);
// 255 above 255, 0 below 0.
uint8_t ClampByte(int64_t Value);

// ---------------------------------------------------------------- point operations
// In place, every pixel, alpha kept unless said otherwise. A bitmap that cannot be
// locked stays as it is; so does one given an argument outside the routine's range.

// Blue, green and red through the 256-entry table of brightness and contrast.
void AdjustBrightnessContrast(TGPBitmap* Bitmap, int32_t Brightness, int32_t Contrast);
void AdjustContrast(TGPBitmap* Bitmap, int32_t Contrast);
void InvertColors(TGPBitmap* Bitmap);
// Alpha 0 inside Rect, both ends included, clipped to the bitmap.
void ClearAlphaRect(TGPBitmap* Bitmap, const TRect& Rect);
// Depth 0..127; Mono turns the picture grey first.
void Sepia(TGPBitmap* Bitmap, int32_t Depth, bool Mono);
// Three draws per pixel, red first.
void AddColorNoise(TGPBitmap* Bitmap, int32_t Amount);
// One draw per pixel for all three channels.
void AddMonoNoise(TGPBitmap* Bitmap, int32_t Amount);
// Pixels with alpha 0 stay.
void Bitonal(TGPBitmap* Bitmap, ARGB DarkColor, ARGB LightColor, int32_t Threshold, bool Grayscale);
void ColorSubstitution(TGPBitmap* Bitmap, ARGB SourceColor, ARGB NewColor, uint8_t Tolerance);
// Step 1 and more; each channel to the nearest multiple of Step, at most 255.
void Posterize(TGPBitmap* Bitmap, int32_t Step);
void Solarize(TGPBitmap* Bitmap, int32_t Threshold);
void SolarizeChannels(TGPBitmap* Bitmap, uint8_t BlueThreshold, uint8_t GreenThreshold, uint8_t RedThreshold);
void SwapColors(TGPBitmap* Bitmap, TColorSwapType SwapType, bool Invert, bool Half);

// Every pixel becomes Color's red, green and blue with alpha 0.
void FillTransparentColor(TGPBitmap* Bitmap, ARGB Color);
// The band of colours within Tolerance of Color in each of red, green and blue, both ends
// opaque; for a Tolerance of 0 or less both ends are Color itself.
void GetColorRange(ARGB Color, int32_t Tolerance, ARGB& Low, ARGB& High);
// No pixel stays more opaque than Value (0..255); colours stay.
void SetMaxAlpha(TGPBitmap* Bitmap, int32_t Value);
// Every pixel becomes its grey value (0.3 red + 0.59 green + 0.11 blue) with its alpha capped at Value.
void GrayscaleMaxAlpha(TGPBitmap* Bitmap, uint8_t Value);
// In place, top row first: each pixel of a row but its last Distance ones becomes the
// average of the four pixels Distance rows and columns away diagonally.
void SplitBlur(TGPBitmap* Bitmap, int32_t Distance);
// Count + 1 split blurs of distance 3; none for a negative Count.
void SplitBlurSteps(TGPBitmap* Bitmap, int32_t Count);

// Combines grey, colour, contrast, brightness and saturation into one colour
// matrix and draws bitmaps through it.
class TGPColorMatrix
{
public:
    TGPColorMatrix();

    void GrayScale(bool Value);
    void Brightness(float Value);
    void Contrast(float Value);
    void Saturation(float Value);
    // Scales the channels by the colour's bytes / 100.
    void Coloring(ARGB Color);
    // Scales the channels by the colour of Hue (degrees), Saturation and Value (percent).
    void Coloring(int32_t Hue, uint8_t Saturation, uint8_t Value);
    // Adds the three values to the channels.
    void SetColors(float Red, float Green, float Blue);
    void SetColor(ARGB Color);
    void SetColorRed(float Red);
    void SetColorGreen(float Green);
    void SetColorBlue(float Blue);
    // The identity, without a rebuild; the grey matrix stays.
    void Reset();
    void SetColorMatrix(TGPImageAttributes* ImageAttributes) const;
    // New bitmaps owned by the caller; the source stays as it is.
    std::unique_ptr<TGPBitmap> CreateBitmap(TGPBitmap* Bitmap, TPixelFormat PixelFormat) const;
    std::unique_ptr<TGPBitmap> CreateBitmap(TGPBitmap* Bitmap, const TGPRect& SrcRect,
                                            TPixelFormat PixelFormat) const;
    // All of Bitmap scaled into DestWidth x DestHeight.
    std::unique_ptr<TGPBitmap> CreateBitmap(TGPBitmap* Bitmap, uint32_t DestWidth, uint32_t DestHeight,
                                            TPixelFormat PixelFormat) const;
    // Five lines, one per row of the combined matrix.
    void Dump(TStrings* Strings) const;

    const TColorMatrix& Matrix() const { return FMatrix; }

private:
    void Rebuild();
    void ResetColorMatrix();

    TColorMatrix FMatrix;
    TColorMatrix FGrayMatrix;
    TColorMatrix FColorMatrix;
    TColorMatrix FContrastMatrix;
    TColorMatrix FBrightnessMatrix;
    TColorMatrix FSaturationMatrix;
    bool FUseGray = false;
    bool FUseColor = false;
    bool FUseContrast = false;
    bool FUseBrightness = false;
    bool FUseSaturation = false;
};

// ---------------------------------------------------------------- convolution filters

using TDynArray = std::vector<float>;
using TDyn2DArray = std::vector<TDynArray>;

// One kernel of the registry with its factor, bias and grey step.
class TGPConvolutionFilterBase
{
public:
    TGPConvolutionFilterBase(TConvolutionFilterClass FilterClass, TConvolutionFilterType FilterType);
    virtual ~TGPConvolutionFilterBase() = default;
    TGPConvolutionFilterBase(const TGPConvolutionFilterBase&) = delete;
    TGPConvolutionFilterBase& operator=(const TGPConvolutionFilterBase&) = delete;

    TConvolutionFilterClass FilterClass() const { return FFilterClass; }
    TConvolutionFilterType FilterType() const { return FFilterType; }
    const QString& FilterName() const { return FFilterName; }
    float Factor() const { return FFactor; }
    float Bias() const { return FBias; }
    bool GrayScale() const { return FGrayScale; }
    const TDyn2DArray& Matrix() const { return *FMatrix; }

protected:
    // Own kernels are kept here; shared tables are only referred to.
    void ShareKernel(const TDyn2DArray& Shared) { FMatrix = &Shared; }
    void OwnKernel(TDyn2DArray&& Own)
    {
        FOwnMatrix = std::move(Own);
        FMatrix = &FOwnMatrix;
    }

    TConvolutionFilterClass FFilterClass;
    TConvolutionFilterType FFilterType;
    QString FFilterName;
    float FFactor = 0;
    float FBias = 0;
    bool FGrayScale = false;

private:
    TDyn2DArray FOwnMatrix;
    const TDyn2DArray* FMatrix = &FOwnMatrix;
};

// Two kernels; the result is their gradient magnitude.
class TGPConvolutionFilter2Matrix : public TGPConvolutionFilterBase
{
public:
    using TGPConvolutionFilterBase::TGPConvolutionFilterBase;
    const TDyn2DArray& Matrix2() const { return *FMatrix2; }

protected:
    const TDyn2DArray* FMatrix2 = nullptr;
};

// The own kernel, then the kernel of another registry filter (not owned).
class TGPConvolutionTwinFilter : public TGPConvolutionFilterBase
{
public:
    using TGPConvolutionFilterBase::TGPConvolutionFilterBase;
    const TGPConvolutionFilterBase* Filter2() const { return FFilter2; }

protected:
    const TGPConvolutionFilterBase* FFilter2 = nullptr;
};

// The 40 kernels, by type; filled once on first use, safely from any thread.
class TGPConvolutionFilters
{
public:
    TGPConvolutionFilters();
    ~TGPConvolutionFilters();
    TGPConvolutionFilters(const TGPConvolutionFilters&) = delete;
    TGPConvolutionFilters& operator=(const TGPConvolutionFilters&) = delete;

    // Not owned by the caller; none for cftNone and unknown types.
    const TGPConvolutionFilterBase* GetFilter(TConvolutionFilterType FilterType) const;
    // NoneFilter first (object 0) when not empty, then the names of the class in type
    // order with the type as object.
    void FillStrings(TStrings* Strings, TConvolutionFilterClass FClass, const QString& NoneFilter) const;

private:
    void CreateFilters() const;

    struct TData;
    std::unique_ptr<TData> FData;
};

extern TGPConvolutionFilters& ConvolutionFilters;

// Lengthens Matrix by Row.
void AddMatrixRow(TDyn2DArray& Matrix, const TDynArray& Row);

// Creating operations: they take the bitmap, return a new 32-bit ARGB one that starts
// transparent black, and free the given one. A border of the kernel radius stays
// transparent.
std::unique_ptr<TGPBitmap> Convolution(std::unique_ptr<TGPBitmap> Bitmap, const TDyn2DArray& Matrix, float Factor,
                                       float Bias);
std::unique_ptr<TGPBitmap> Convolution2Matrix(std::unique_ptr<TGPBitmap> Bitmap, const TDyn2DArray& Matrix,
                                              const TDyn2DArray& Matrix2);
// Grey first when the filter says so, then its kernel or kernels.
std::unique_ptr<TGPBitmap> ApplyConvolutionFilter(std::unique_ptr<TGPBitmap> Bitmap,
                                                  const TGPConvolutionFilterBase& Filter);

// ---------------------------------------------------------------- smoothing, blur and morphology
// Creating as above, except where the picture is handed back as it is: sftNone, an
// unknown type, a window below 1 or wider than the picture.

// The shared kernel table a kernel smoothing type convolves with.
const TDyn2DArray& KernelTable(TSmoothingFilterType FilterType);
std::unique_ptr<TGPBitmap> SmoothingFilter(std::unique_ptr<TGPBitmap> Bitmap, TSmoothingFilterType FilterType);
// Each inner pixel becomes the middle of its window's pixels ordered as signed 32-bit values.
std::unique_ptr<TGPBitmap> MedianFilter(std::unique_ptr<TGPBitmap> Bitmap, int32_t Size);
// Every pixel the truncated mean of its window, rows and columns clamped at the edges.
std::unique_ptr<TGPBitmap> BoxBlur(std::unique_ptr<TGPBitmap> Bitmap, int32_t Size);
// Pixels on one of the 16 edge patterns of their 3 x 3 window are scaled by Factor.
std::unique_ptr<TGPBitmap> ApplyEdgeFactor(std::unique_ptr<TGPBitmap> Bitmap, double Factor);
std::unique_ptr<TGPBitmap> FuzzyBlur(std::unique_ptr<TGPBitmap> Bitmap, int32_t FilterSize, double EdgeFactor1,
                                     double EdgeFactor2);
// Inner pixels: the chosen channels the mean of the window, then shifted.
std::unique_ptr<TGPBitmap> ColorAverage(std::unique_ptr<TGPBitmap> Bitmap, int32_t MatrixSize, bool ApplyBlue,
                                        bool ApplyGreen, bool ApplyRed, TColorShiftType ShiftType);
// Inner pixels: the chosen channels the window's maximum, or minimum with Erode.
std::unique_ptr<TGPBitmap> DilateOrErode(std::unique_ptr<TGPBitmap> Bitmap, int32_t MatrixSize, bool Erode,
                                         bool ApplyBlue, bool ApplyGreen, bool ApplyRed);

// ---------------------------------------------------------------- edge maps, cartoon and oil painting
// Inner pixels: 1 <= x <= W - 2 and 1 <= y <= H - 2; the frame of a new bitmap stays
// transparent black.

// For blue, green and red: Sum += |Color1 channel - Color2 channel| div Divisor; Sum >= Threshold.
bool AddColorDifference(ARGB Color1, ARGB Color2, int32_t& Sum, uint8_t Threshold, int32_t Divisor);
// Keep their input. Inner pixels white where the six-step edge test passes, else black,
// with the source's alpha.
std::unique_ptr<TGPBitmap> DetectEdges(TGPBitmap* Bitmap, uint8_t Threshold);
// A copy in the source's own format whose inner edge pixels take Color's blue, green and red.
std::unique_ptr<TGPBitmap> ColorEdges(TGPBitmap* Bitmap, uint8_t Threshold, ARGB Color);
// Consume their input. The edges of the input traced onto its channel average.
std::unique_ptr<TGPBitmap> AbstractColors(std::unique_ptr<TGPBitmap> Bitmap, int32_t FilterSize, uint8_t Threshold,
                                          bool ApplyBlue, bool ApplyGreen, bool ApplyRed,
                                          TEdgeTracingType EdgeType, TColorShiftType ShiftType);
// The smoothed picture with its edges (full differences above Threshold) black.
std::unique_ptr<TGPBitmap> Cartoon(std::unique_ptr<TGPBitmap> Bitmap, uint8_t Threshold,
                                   TSmoothingFilterType SmoothFilter);
// Keeps its input. Each inner pixel the mean colour of its window's most frequent
// brightness level; Levels below 1 count as 1, sizes below 1 as 1.
std::unique_ptr<TGPBitmap> OilPainting(TGPBitmap* Bitmap, int32_t Levels, int32_t FilterSize);
std::unique_ptr<TGPBitmap> CartoonOilPainting(std::unique_ptr<TGPBitmap> Bitmap, int32_t Levels, int32_t FilterSize,
                                              uint8_t Threshold);
std::unique_ptr<TGPBitmap> OilPaint(std::unique_ptr<TGPBitmap> Bitmap, bool Cartoon, int32_t Levels,
                                    int32_t FilterSize, uint8_t Threshold);

// ---------------------------------------------------------------- relief, mosaic, ripples, distortion

// The clock Randomize reseeds the generator from (milliseconds); nullptr restores the system clock.
using TRandomizeClock = int64_t (*)();
void SetRandomizeClock(TRandomizeClock Clock);
void Randomize();

// In place. Each channel (v + 255 - the channel three columns right, one row down) div 2.
void EmbossRelief(TGPBitmap* Bitmap);
// Blocks of Size x Size from the top left take their top left pixel's colour.
void Mosaic(TGPBitmap* Bitmap, int32_t Size);
// Columns shifted down by an offset per column, at most the smaller of H div 2 and Amount.
void RippleRandom(TGPBitmap* Bitmap, int32_t Amount);
void RippleTooth(TGPBitmap* Bitmap, int32_t Amount);
void RippleTriangle(TGPBitmap* Bitmap, int32_t Amount);
// Whole pixels repeated along each row in runs that follow a triangle wave down the rows.
void Triangle(TGPBitmap* Bitmap, int32_t Size);
// Consumes its input: pixels scattered by up to Amount (held to the larger side), then the median of 3.
std::unique_ptr<TGPBitmap> Distort(std::unique_ptr<TGPBitmap> Bitmap, int32_t Amount);

// ---------------------------------------------------------------- stained glass

// Consumes its input: Voronoi cells around one seed per block, each in its mean colour,
// opaque; seeds drawn from the generator seeded with each block's colour sum. A block
// size below 1, or a factor not above 0 or not finite, hands the picture back.
std::unique_ptr<TGPBitmap> StainedGlass(std::unique_ptr<TGPBitmap> Bitmap, int32_t BlockSize, double BlockFactor,
                                        TDistanceFormulaType DistanceType, bool HighlightEdges,
                                        uint8_t EdgeThreshold, ARGB EdgeColor);
