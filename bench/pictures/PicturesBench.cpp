// Pictures: storing a photo in the picture cache, the picture section, building a
// picture's output and painting it on a label; the vignette of the photo, a vignetted picture
// field on a label, and a sheet of such fields in the design view and printed. Prints MB/s,
// ms, paints and sheets per second and peak memory.
#include "../BenchSupport.h"
#include "PictureSheet.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/ImageCache.h"
#include "pictures/ImageInfos.h"
#include "pictures/BildInfos.h"
#include "document/DesignState.h"
#include "fields/FeldBild.h"
#include "../BenchPage.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A photo-like picture: gradients with sensor noise, about the size of a camera JPEG.
QByteArray Jpeg(int W, int H, int Seed)
{
    QImage image(W, H, QImage::Format_RGB32);
    uint32_t noise = uint32_t(Seed) * 2654435761u + 1;
    for (int y = 0; y < H; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < W; ++x) {
            noise = noise * 134775813u + 1;
            const int n = int(noise >> 27); // 0 to 31
            row[x] = qRgb((x / 7 + Seed * 31 + n) & 0xFF, (y / 5 + x / 13 + n) & 0xFF,
                          (((x ^ y) >> 3 ^ Seed) + n) & 0xFF);
        }
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return buffer.data();
}

// 12 megapixels, 4000 x 3000.
const QByteArray& Photo()
{
    static const QByteArray bytes = Jpeg(4000, 3000, 1);
    return bytes;
}

void BM_AddImagePhoto(benchmark::State& state)
{
    const QByteArray& bytes = Photo();
    ImageCache().Clear();
    for (auto _ : state) {
        TMemoryImagePtr image = ImageCache().AddImage(bytes, 4000, 3000);
        benchmark::DoNotOptimize(image);
        ImageCache().RemoveImage(image);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["photo_MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_AddImagePhoto)->Unit(benchmark::kMillisecond);

// 20 pictures of 800 x 600, each held by a picture.
std::vector<TMemoryImagePtr> TwentyPictures(int64_t& Bytes)
{
    std::vector<TMemoryImagePtr> held;
    Bytes = 0;
    for (int i = 0; i < 20; ++i) {
        const QByteArray jpeg = Jpeg(800, 600, i);
        Bytes += jpeg.size();
        held.push_back(ImageCache().AddImage(jpeg, 800, 600));
    }
    return held;
}

QByteArray SectionBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        ImageCache().Write(writer);
    }
    return buffer.data();
}

void BM_WriteSection20(benchmark::State& state)
{
    ImageCache().Clear();
    int64_t bytes = 0;
    std::vector<TMemoryImagePtr> held = TwentyPictures(bytes);
    for (auto _ : state) {
        const QByteArray section = SectionBytes();
        benchmark::DoNotOptimize(section.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["section_MB"] = double(SectionBytes().size()) / 1e6;
    for (TMemoryImagePtr& image : held)
        ImageCache().RemoveImage(image);
    ImageCache().Clear();
}
BENCHMARK(BM_WriteSection20)->Unit(benchmark::kMillisecond);

void BM_ReadSection20(benchmark::State& state)
{
    ImageCache().Clear();
    int64_t bytes = 0;
    std::vector<TMemoryImagePtr> held = TwentyPictures(bytes);
    const QByteArray section = SectionBytes();
    for (TMemoryImagePtr& image : held)
        ImageCache().RemoveImage(image);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(section);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        ImageCache().Read(reader, CurrentFileVersion);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * section.size());
    state.counters["pictures"] = double(ImageCache().Count());
    ImageCache().Clear();
}
BENCHMARK(BM_ReadSection20)->Unit(benchmark::kMillisecond);

// The photo with a crop of 3000 x 2000 and one filter.
std::unique_ptr<TImageInfos> CroppedPhoto()
{
    auto picture = std::make_unique<TImageInfos>();
    picture->OriginalBild()->SetMemImage(Photo());
    picture->OriginalBild()->SetKomplett(false);
    picture->OriginalBild()->SetAusschnitt(TRect{500, 500, 3500, 2500});
    picture->AddDeckungsgrad()->SetDeckungsgrad(200);
    return picture;
}

void BM_BuildOutputCold(benchmark::State& state)
{
    InitializeGdiPStuff();
    ImageCache().Clear();
    const std::unique_ptr<TImageInfos> picture = CroppedPhoto();
    for (auto _ : state) {
        picture->Invalidate();
        benchmark::DoNotOptimize(picture->GetOutBitmap());
    }
}
BENCHMARK(BM_BuildOutputCold)->Unit(benchmark::kMillisecond)->UseRealTime();

// A label of 100 x 60 mm at 600 dpi, the picture in most of it, 65 paints per iteration.
void BM_PaintLabel600Dpi(benchmark::State& state)
{
    InitializeGdiPStuff();
    ImageCache().Clear();
    const std::unique_ptr<TImageInfos> picture = CroppedPhoto();
    picture->GetOutBitmap();
    const float pixelsPerUnit = 600.0f / 254.0f; // layout units are tenths of a millimetre
    TGPBitmap label(int32_t(1000 * pixelsPerUnit), int32_t(600 * pixelsPerUnit), PixelFormat32bppARGB);
    TMyGraphics graphics(&label);
    graphics.SetPageUnit(UnitPixel);
    graphics.ScaleTransform(pixelsPerUnit, pixelsPerUnit);
    const TGPRectF outRect{50, 50, 900, 500};
    constexpr int Paints = 65;
    for (auto _ : state) {
        for (int i = 0; i < Paints; ++i)
            picture->Paint(&graphics, outRect, false);
    }
    CheckInk(state, label, 0);
    state.counters["paints_per_s"] =
        benchmark::Counter(double(Paints), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PaintLabel600Dpi)->Unit(benchmark::kMillisecond)->UseRealTime();

// The vignette of the 12-megapixel photo, built anew each iteration from the built output.
void BM_BuildVignetteCold(benchmark::State& state)
{
    InitializeGdiPStuff();
    ImageCache().Clear();
    TBildInfos picture;
    picture.OriginalBild()->SetMemImage(Photo());
    picture.SetVignette(true);
    picture.GetOutBitmap();
    for (auto _ : state) {
        picture.SetDeckung(picture.Deckung()); // drops the vignette
        picture.PrepareOutBitmap(true);
        benchmark::DoNotOptimize(picture.VignetteBitmap());
    }
    state.SetLabel("12 megapixels");
}
BENCHMARK(BM_BuildVignetteCold)->Unit(benchmark::kMillisecond)->UseRealTime();

// A picture field of 90 x 50 mm turned by 30 degrees, the photo vignetted, painted as printed
// into a label of 100 x 60 mm at 600 dpi.
void BM_PaintVignettedField600Dpi(benchmark::State& state)
{
    InitializeGdiPStuff();
    ImageCache().Clear();
    bench::TPageRegion region;
    TFeldBild feld;
    feld.SetBereich(&region.Bereich);
    feld.SetPosX(50);
    feld.SetPosY(50);
    feld.SetWidth(900);
    feld.SetHeight(500);
    feld.SetFldAngle(30);
    feld.BildInfos()->OriginalBild()->SetMemImage(Photo());
    feld.BildInfos()->SetVignette(true);
    feld.BildInfos()->SetVignetteModus(vmWeiss);
    const float pixelsPerUnit = 600.0f / 254.0f;
    TGPBitmap label(int32_t(1000 * pixelsPerUnit), int32_t(600 * pixelsPerUnit), PixelFormat32bppARGB);
    TMyGraphics graphics(&label);
    graphics.SetPageUnit(UnitPixel);
    graphics.ScaleTransform(pixelsPerUnit, pixelsPerUnit);
    feld.Paint(&graphics); // warm: output and vignette built
    constexpr int Paints = 10;
    for (auto _ : state) {
        for (int i = 0; i < Paints; ++i)
            feld.Paint(&graphics);
    }
    CheckInk(state, label, 0);
    state.counters["paints_per_s"] =
        benchmark::Counter(double(Paints), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PaintVignettedField600Dpi)->Unit(benchmark::kMillisecond)->UseRealTime();

// The design view of the A4 sheet of 24 labels, one vignetted picture field turned by 30
// degrees each, fitted to a full-HD screen; the show bitmaps are warm after the first paint.
void BM_SheetViewPictures(benchmark::State& state)
{
    InitializeGdiPStuff();
    ImageCache().Clear();
    const QByteArray picture = Jpeg(800, 600, 7);
    const std::unique_ptr<TPictureSheet> sheet = NewPictureSheet(picture);
    TGPBitmap bild(1920, 1080, PixelFormat32bppPARGB);
    const auto paint = [&] {
        TMyGraphics g(&bild);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.Clear(0xFFF0F0F0);
        g.SetPageUnit(UnitPixel);
        const float scale = 1080.0f / 2970;
        g.ScaleTransform(scale, scale);
        sheet->PaintView(&g);
    };
    paint();
    for (auto _ : state) {
        paint();
        benchmark::ClobberMemory();
    }
    state.SetLabel("target: < 16 ms");
    CheckInk(state, bild, 0xFFF0F0F0);
    if (const QByteArray file = qgetenv("QOR_BENCH_PAGE"); !file.isEmpty())
        gdip::ImagePixels(bild).save(QString::fromLocal8Bit(file));
}
BENCHMARK(BM_SheetViewPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same sheet printed through the PDF backend at 600 dpi, one sheet per iteration.
void BM_PrintSheetPictures(benchmark::State& state)
{
    InitializeGdiPStuff();
    ImageCache().Clear();
    const QByteArray picture = Jpeg(800, 600, 7);
    const std::unique_ptr<TPictureSheet> sheet = NewPictureSheet(picture);
    sheet->BeginPrint();
    for (auto _ : state) {
        sheet->PrintSheet();
        benchmark::ClobberMemory();
    }
    sheet->EndPrint();
    state.counters["sheets_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrintSheetPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
