// Pictures: reading an embedded PNG value, masking alpha.
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Streams.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>

#include <benchmark/benchmark.h>

namespace {

// 1000 x 1000 pixels of a smooth picture with some detail, as PNG compresses it typically.
std::unique_ptr<TGPBitmap> Picture(int32_t w, int32_t h)
{
    auto bitmap = std::make_unique<TGPBitmap>(w, h, PixelFormat32bppARGB);
    TBitmapData data;
    bitmap->LockBits(TGPRect{0, 0, w, h}, ImageLockModeWrite, PixelFormat32bppARGB, data);
    for (int32_t y = 0; y < h; ++y) {
        // Stride counts bytes, so the row is found on a byte pointer before the cast to pixels.
        auto* row = reinterpret_cast<ARGB*>(static_cast<uint8_t*>(data.Scan0) + ptrdiff_t(y) * data.Stride);
        // Each channel wraps at 256 and alpha stays 255. Pixel (200, 300) gets red 200, green 44
        // and blue 212, as 60000 >> 7 is 468 and 468 & 0xFF is 212.
        for (int32_t x = 0; x < w; ++x)
            row[x] = 0xFF000000 | ARGB(x & 0xFF) << 16 | ARGB(y & 0xFF) << 8 | ARGB((x * y) >> 7 & 0xFF);
    }
    bitmap->UnlockBits(data);
    return bitmap;
}

void BM_ReadGPBitmapPng(benchmark::State& state)
{
    InitializeGdiPStuff();
    QBuffer value;
    value.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the bytes are taken from the buffer.
        TWriter writer(&value);
        WriteGPBitmap(writer, Picture(1000, 1000).get(), PictureFormatPNG, 0);
    }
    // Encoding happens once, outside the loop, so only reading is timed.
    const QByteArray bytes = value.data();
    for (auto _ : state) {
        // A new buffer starts at position 0; a reused one would stand at the end of the value
        // after the first pass.
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        auto bitmap = ReadGPBitmap(reader);
        benchmark::DoNotOptimize(bitmap);
    }
    state.counters["value_bytes"] = double(bytes.size());
    FinalizeGdiPStuff();
}
BENCHMARK(BM_ReadGPBitmapPng)->Unit(benchmark::kMillisecond);

void BM_ApplyMaskAlpha(benchmark::State& state)
{
    // At 4 bytes a pixel, 1000 x 1000 takes 4,000,000 bytes and 2000 x 1400 takes 11,200,000,
    // which is just over 10 MiB (10,485,760).
    const int32_t w = int32_t(state.range(0)), h = int32_t(state.range(1));
    const auto mask = Picture(w, h);
    const auto target = Picture(w, h);
    for (auto _ : state)
        ApplyMaskAlpha(mask.get(), target.get());
    // This counter kind multiplies by the number of iterations itself, so the value is the
    // megapixels of one pass, 2.8 for 2000 x 1400.
    state.counters["megapixels_per_s"] =
        benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
// one lock, and the tiled path above 10 MiB
BENCHMARK(BM_ApplyMaskAlpha)->Args({1000, 1000})->Args({2000, 1400})->Unit(benchmark::kMillisecond);

} // namespace
