// Thin stand-ins for the class library's font, canvas and bitmap: enough state
// for the drawing code to read a font, reach a paint device and hold pixels.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <memory>

class QFont;
class QPainter;
class QPaintDevice;

// A device context: a painter in device pixels.
using HDC = QPainter*;

class TFont
{
public:
    QString Name = QStringLiteral("Arial");
    int32_t Height = -11; // pixels; negative: character height without internal leading
    int32_t PixelsPerInch = 96;
    TFontStyles Style = 0;
    TColor Color = clWindowText;
    uint8_t Charset = 1; // default character set

    int32_t Size() const;
    void SetSize(int32_t points);
    QFont ToQFont() const;
};

enum TPenStyle
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame
};

class TCanvas
{
public:
    // Paints on device through a painter of its own, opened on first use.
    explicit TCanvas(QPaintDevice* device);
    // Paints through an open painter owned by the caller.
    explicit TCanvas(QPainter* painter);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // With a caller's painter: the device it paints on now.
    QPaintDevice* Device() const;
    HDC Handle();
    // Ends the own painter so the device can be read or painted elsewhere.
    void Release();

    TFont Font;
    TColor BrushColor = clWhite;
    TColor PenColor = clBlack;
    int32_t PenWidth = 1;
    TPenStyle PenStyle = psSolid;

private:
    QPaintDevice* FDevice = nullptr;
    QPainter* FPainter = nullptr;
    std::unique_ptr<QPainter> FOwnPainter;
};

enum TPixelFormatBmp { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

class TBitmap
{
public:
    TBitmap() = default;
    TBitmap(int32_t width, int32_t height, TPixelFormatBmp format = pf32bit);
    ~TBitmap();

    int32_t Width() const { return FImage.width(); }
    int32_t Height() const { return FImage.height(); }
    void SetSize(int32_t width, int32_t height);
    TPixelFormatBmp PixelFormat() const { return FFormat; }
    void SetPixelFormat(TPixelFormatBmp format);
    TCanvas* Canvas();

    QImage& Image();
    const QImage& Image() const { return FImage; }
    void SetImage(const QImage& image);

    bool Transparent = false;
    TColor TransparentColor = clDefault;

private:
    static QImage::Format QtFormat(TPixelFormatBmp format);
    QImage FImage;
    TPixelFormatBmp FFormat = pf32bit;
    std::unique_ptr<TCanvas> FCanvas;
};
