// The enumerations of the pixel routines, stored by the picture filters and listed by
// their frames. Each is a byte, so a value read from a file that names no entry survives
// for the pixel work to ignore.
#pragma once

#include <cstdint>

// Fixes the byte values by which filters and pixel operations are chosen; zero means "none" in
// some of the enumerations and a real choice in others. The picture filters store these numbers,
// so renumbering an entry changes what an already stored value selects. The convolution registry
// also keys its map by TConvolutionFilterType, which makes its numeric order the order in which
// FillStrings lists the filters of a class.
enum TConvolutionFilterClass : uint8_t
{
    cfcBlur = 0,
    cfcGaussian = 1,
    cfcMotion = 2,
    cfcEdge = 3,
    cfcEmboss = 4,
    cfcHighPass = 5,
    cfcSharpen = 6,
    cfcSoften = 7,
};

enum TConvolutionFilterType : uint8_t
{
    // No filter is registered under this value, so GetFilter returns null for it; FillStrings ties
    // it to the optional leading entry.
    cftNone = 0,
    cftBlur3x3 = 1,
    cftBlur5x5 = 2,
    cftGaussian3x3 = 3,
    cftGaussian5x5 = 4,
    cftMotion = 5,
    cftMotionLeftToRight = 6,
    cftMotionRightToLeft = 7,
    cftEdgeDetection = 8,
    cftEdgeDetection45 = 9,
    cftHEdgeDetection = 10,
    cftVEdgeDetection = 11,
    cftEdgeDetectionTLBR = 12,
    cftLaplacian3x3Filter = 13,
    cftLaplacian3x3FilterGray = 14,
    cftLaplacian5x5Filter = 15,
    cftLaplacian5x5FilterGray = 16,
    cftLaplacianOfGaussianFilter = 17,
    cftLaplacian3x3OfGaussian3x3Filter = 18,
    cftLaplacian3x3OfGaussian5x5Filter1 = 19,
    cftLaplacian3x3OfGaussian5x5Filter2 = 20,
    cftLaplacian5x5OfGaussian3x3Filter = 21,
    cftLaplacian5x5OfGaussian5x5Filter1 = 22,
    cftLaplacian5x5OfGaussian5x5Filter2 = 23,
    cftSobel3x3Filter = 24,
    cftSobel3x3FilterGray = 25,
    cftPrewittFilter = 26,
    cftPrewittFilterGray = 27,
    cftKirschFilter = 28,
    cftKirschFilterGray = 29,
    cftEmboss = 30,
    cftEmboss45 = 31,
    cftEmbossTLBR = 32,
    cftIntenseEmboss = 33,
    cftHighPass3x3 = 34,
    cftSharpen = 35,
    cftSharpen3x3 = 36,
    cftSharpen3x3Factor = 37,
    cftSharpen5x5 = 38,
    cftIntenseSharpen = 39,
    cftSoften = 40,
};

enum TColorSwapType : uint8_t
{
    cwtShiftRight = 0,
    cwtShiftLeft = 1,
    cwtSwapBlueAndRed = 2,
    cwtSwapBlueAndGreen = 3,
    cwtSwapRedAndGreen = 4,
};

// The Gaussian, mean and low-pass entries each have their own kernel in KernelTable. sftNone and
// the medians have none and would get the sharpening kernel there, so they have to be told apart
// before asking for a table.
enum TSmoothingFilterType : uint8_t
{
    sftNone = 0,
    sftGaussian3x3 = 1,
    sftGaussian5x5 = 2,
    sftGaussian7x7 = 3,
    sftMedian3x3 = 4,
    sftMedian5x5 = 5,
    sftMedian7x7 = 6,
    sftMedian9x9 = 7,
    sftMean3x3 = 8,
    sftMean5x5 = 9,
    sftLowPass3x3 = 10,
    sftLowPass5x5 = 11,
    sftSharpen3x3 = 12,
};

enum TColorShiftType : uint8_t
{
    cstNone = 0,
    cstShiftLeft = 1,
    cstShiftRight = 2,
};

enum TEdgeTracingType : uint8_t
{
    ettBlack = 0,
    ettWhite = 1,
    ettHalfIntensity = 2,
    ettDoubleIntensity = 3,
    ettColorInversion = 4,
};

enum TDistanceFormulaType : uint8_t
{
    dftEuclidean = 0,
    dftManhattan = 1,
    dftChebyshev = 2,
};
