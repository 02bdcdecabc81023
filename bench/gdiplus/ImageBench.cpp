// Pictures at 2000 x 2000: colour-matrix drawing, and PNG, JPEG and GIF coding.
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <benchmark/benchmark.h>

namespace {

// All cases work on this size, so one item is a picture of four million pixels.
constexpr int Side = 2000;

// A photo-like picture: smooth gradients with a pattern on top.
TGPBitmap& Picture()
{
    // Built on the first call and shared by all cases. They fetch it before their loops, which
    // keeps its construction out of the timing.
    static TGPBitmap bitmap = [] {
        TGPBitmap b(Side, Side, PixelFormat32bppARGB);
        TBitmapData data;
        b.LockBits(TGPRect{0, 0, Side, Side}, ImageLockModeWrite, PixelFormat32bppARGB, data);
        for (int y = 0; y < Side; ++y) {
            // Stride counts bytes, so the row address is worked out on a byte pointer before the
            // cast to 32-bit pixels.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data.Scan0) + y * data.Stride);
            // Opaque pixels with red rising to the right, green rising downwards and an XOR
            // pattern in blue. At x = 1000, y = 500 this gives red 127, green 63 and blue 540 >> 3
            // = 67.
            for (int x = 0; x < Side; ++x)
                row[x] = 0xFF000000u | uint32_t((x * 255 / Side) << 16) | uint32_t((y * 255 / Side) << 8) |
                         uint32_t(((x ^ y) >> 3) & 0xFF);
        }
        b.UnlockBits(data);
        return b;
    }();
    return bitmap;
}

CLSID Encoder(const char* mime)
{
    CLSID clsid;
    GetEncoderClsid(QString::fromLatin1(mime), clsid);
    return clsid;
}

void ColourMatrixDrawImage(benchmark::State& state)
{
    TGPBitmap& picture = Picture();
    // Rows stand for the input channels and columns for the output. Red, green and blue all
    // receive the same weighted sum: pure red of 255 becomes 76.5 in each. The weights add up to
    // 1, so white stays white.
    TColorMatrix grey{};
    for (int j = 0; j < 3; ++j) {
        grey.M[0][j] = 0.3f;
        grey.M[1][j] = 0.59f;
        grey.M[2][j] = 0.11f;
    }
    // Passes alpha through unchanged; with a zero here the picture would turn fully transparent.
    grey.M[3][3] = 1;
    grey.M[4][4] = 1;
    TGPImageAttributes attributes;
    attributes.SetColorMatrix(grey);
    QImage target(Side, Side, QImage::Format_ARGB32_Premultiplied);
    // Upper left, upper right and lower left corner of the destination; the fourth follows from
    // them. Source and destination have the same size, so no scaling is involved.
    const TGPPointF dest[3] = {{0, 0}, {float(Side), 0}, {0, float(Side)}};
    for (auto _ : state) {
        // Each round has its own painter, which ends with the round, as an image can have only one
        // active painter at a time.
        QPainter painter(&target);
        gdip::DrawImageOn(painter, picture, QTransform(), dest, TGPRectF{0, 0, float(Side), float(Side)},
                          UnitPixel, &attributes, InterpolationModeDefault);
    }
    state.SetItemsProcessed(state.iterations());
}

void Encode(benchmark::State& state, const char* mime)
{
    TGPBitmap& picture = Picture();
    const CLSID clsid = Encoder(mime);
    for (auto _ : state) {
        // A fresh buffer per round, so each picture is coded into an empty stream and growing the
        // memory is part of the time.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        picture.Save(&buffer, clsid);
        benchmark::DoNotOptimize(buffer.data().size());
    }
    state.SetItemsProcessed(state.iterations());
}

void Decode(benchmark::State& state, const char* mime)
{
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    // Coding happens once before the loop, so only the reading of the finished bytes is timed.
    Picture().Save(&encoded, Encoder(mime));
    const QByteArray bytes = encoded.data();
    for (auto _ : state) {
        QBuffer buffer;
        // Qt shares the byte array here instead of copying it, so handing over the input costs
        // next to nothing.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        TGPBitmap bitmap(&buffer);
        benchmark::DoNotOptimize(bitmap.GetWidth());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(ColourMatrixDrawImage)->Unit(benchmark::kMillisecond);
// The second macro argument only names the case; the MIME type after it is what picks the encoder.
BENCHMARK_CAPTURE(Encode, Png, "image/png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, Jpeg, "image/jpeg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Encode, Gif, "image/gif")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Png, "image/png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Jpeg, "image/jpeg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Decode, Gif, "image/gif")->Unit(benchmark::kMillisecond);
