// The pixel routines on one opaque 4000 x 3000 picture, timed beside the reference image
// library on the same pixels in memory (no load or save, its cache off, output to memory).
// Prints milliseconds (best of three), the ratios and the peak memory.
#include "graphics/Colors.h"
#include "graphics/GPBmpStuff.h"
#include "pictures/BildFilter.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <vips/vips.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <functional>
#include <memory>
#include <thread>

namespace {

// --smoke: a small picture, each step run once (a check that everything runs, no figures)
int32_t kW = 4000;
int32_t kH = 3000;
// Must be at least 1, otherwise the timers return their start value of 1e300. Like the picture
// size it is a variable, because main lowers it for a smoke run.
int32_t Runs = 3;
// Set when a library operation gives no image; the remaining rows still run, and main then ends
// with exit code 1.
bool VipsFailed = false;

// Takes the fastest run and not the mean, since other load on the machine can only lengthen a run.
// Whatever Run allocates and frees itself is part of the time.
double BestMs(const std::function<void()>& Run)
{
    double best = 1e300;
    for (int32_t i = 0; i < Runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Run();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

std::unique_ptr<TGPBitmap> MakePicture()
{
    // A fixed seed repeats the same noise, so figures from different runs refer to the same
    // pixels.
    RandSeed(20261217);
    auto bitmap = std::make_unique<TGPBitmap>(kW, kH, PixelFormat32bppARGB);
    TBitmapData data;
    bitmap->LockBits(TGPRect{0, 0, kW, kH}, ImageLockModeWrite, PixelFormat32bppARGB, data);
    for (int32_t y = 0; y < kH; ++y) {
        uint8_t* row = GetScanLine(data, y);
        for (int32_t x = 0; x < kW; ++x) {
            // Soft areas with noise on top, as a photo has.
            row[4 * x + 0] = uint8_t((x / 7 + Random(40)) & 0xFF);
            // The bytes of a pixel lie in the order blue, green, red, alpha. Green rises by one
            // every 5 rows and wraps at 256: row 1000 gives 200, and with a noise of 10 it is 210,
            // while row 1280 starts from 0 again.
            row[4 * x + 1] = uint8_t((y / 5 + Random(40)) & 0xFF);
            row[4 * x + 2] = uint8_t(((x + y) / 11 + Random(40)) & 0xFF);
            row[4 * x + 3] = 255;
        }
    }
    bitmap->UnlockBits(data);
    return bitmap;
}

std::unique_ptr<TGPBitmap> Copy(const TGPBitmap& B)
{
    return std::unique_ptr<TGPBitmap>(B.Clone());
}

// Times ours on a fresh copy each run (the copy is not timed).
double Ours(const TGPBitmap& Source, const std::function<std::unique_ptr<TGPBitmap>(std::unique_ptr<TGPBitmap>)>& Op)
{
    double best = 1e300;
    for (int32_t i = 0; i < Runs; ++i) {
        auto copy = Copy(Source);
        const auto start = std::chrono::steady_clock::now();
        // Op owns the copy and may change it in place or return a new bitmap. The result lives
        // until after the clock is read, so freeing it is not timed; an input that Op drops is
        // freed within the time.
        auto result = Op(std::move(copy));
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// The same pixels as a four-band image of the reference library.
struct TVipsPicture
{
    // The library image reads straight from this buffer without copying it, so the buffer must
    // neither be resized nor freed while Image lives. The destructor body releases Image before
    // the members go.
    std::vector<uint8_t> Bytes;
    VipsImage* Image = nullptr;

    explicit TVipsPicture(TGPBitmap& Source) : Bytes(size_t(kW) * kH * 4)
    {
        TBitmapData data;
        Source.LockBits(TGPRect{0, 0, kW, kH}, ImageLockModeRead, PixelFormat32bppARGB, data);
        // Copied row by row because the bitmap's rows may be padded, whereas the library expects
        // them packed, here 4000 * 4 = 16000 bytes each. The bands keep the order blue, green,
        // red, alpha.
        for (int32_t y = 0; y < kH; ++y)
            std::memcpy(Bytes.data() + size_t(y) * kW * 4, GetScanLine(data, y), size_t(kW) * 4);
        Source.UnlockBits(data);
        Image = vips_image_new_from_memory(Bytes.data(), Bytes.size(), kW, kH, 4, VIPS_FORMAT_UCHAR);
    }
    ~TVipsPicture() { g_object_unref(Image); }
};

// Times one operation of the library, its result written to memory.
double Vips(const std::function<VipsImage*(VipsImage*)>& Op, VipsImage* In)
{
    return BestMs([&] {
        VipsImage* out = Op(In);
        if (!out) {
            std::printf("  vips failed: %s\n", vips_error_buffer());
            VipsFailed = true;
            return;
        }
        size_t size = 0;
        // The library computes lazily: Op mostly just sets up the pipeline, and the pixels are
        // worked out here. Without this call the timing would show almost nothing. The buffer
        // comes from the library's allocator, hence g_free.
        void* memory = vips_image_write_to_memory(out, &size);
        g_free(memory);
        g_object_unref(out);
    });
}

// Builds a square convolution mask from K, or one of all ones when K is empty. The library divides
// each sum by Scale: with 15 x 15 ones and 225, a flat area of 100 sums to 22500 and stays 100.
// The caller releases the mask.
VipsImage* Mask(int32_t Side, const TDyn2DArray& K, double Scale)
{
    VipsImage* mask = vips_image_new_matrix(Side, Side);
    for (int32_t y = 0; y < Side; ++y)
        for (int32_t x = 0; x < Side; ++x)
            *VIPS_MATRIX(mask, x, y) = K.empty() ? 1.0 : double(K[size_t(y)][size_t(x)]);
    vips_image_set_double(mask, "scale", Scale);
    vips_image_set_double(mask, "offset", 0);
    return mask;
}

// A ratio above 1 means ours is slower: 30 ms against 20 ms prints 1.50.
void Row(const char* What, double OursMs, double VipsMs)
{
    std::printf("  %-34s ours %8.1f ms   vips %8.1f ms   ratio %.2f\n", What, OursMs, VipsMs, OursMs / VipsMs);
}

long PeakMb()
{
    // Linux reports ru_maxrss in kilobytes, so dividing by 1024 gives MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A line of /proc/self/status in MB ("VmHWM:" the peak, "VmRSS:" the present).
long StatusMb(const char* Key)
{
    std::ifstream status("/proc/self/status");
    // The key has to stand at the start of the line. stol skips the blanks after it and stops at
    // the unit, so "VmRSS:  204800 kB" gives 200. Without such a line the result is -1.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(Key, 0) == 0)
            return std::stol(line.substr(std::strlen(Key))) / 1024;
    return -1;
}

// The peak resident memory is reset, Run runs; the growth of the peak over the memory
// held before, in MB.
long PeakMbOf(const std::function<void()>& Run)
{
    // Writing 5 sets the kernel's peak mark back to the present resident size. The stream is a
    // temporary, closed and thereby flushed at the end of this statement, so the reset is done
    // before the next line reads the memory.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusMb("VmRSS:");
    Run();
    return StatusMb("VmHWM:") - before;
}

// Every filter kind at its defaults, the whole chain, and the heavy settings of the
// oil painting and the stained glass.
void FilterKinds(const TGPBitmap& Source)
{
    std::printf("Filter kinds at their defaults (Apply, best of three)\n");
    // Relies on the chain kinds being consecutive numbers, both ends included. One filter object
    // serves all runs of its kind, so anything it keeps between calls is there from the second run
    // on.
    for (int32_t kind = FirstChainFilterTyp; kind <= LastChainFilterTyp; ++kind) {
        auto filter = CreateBildFilter(nullptr, TBildFilterTyp(kind));
        const double ms = Ours(Source, [&](auto b) { return filter->Apply(std::move(b)); });
        std::printf("  %2d %-38s %8.1f ms\n", kind, BildFilterCaption(TBildFilterTyp(kind)).toUtf8().constData(), ms);
    }
    std::vector<std::unique_ptr<TBildFilterBasis>> chain;
    for (int32_t kind = FirstChainFilterTyp; kind <= LastChainFilterTyp; ++kind)
        chain.push_back(CreateBildFilter(nullptr, TBildFilterTyp(kind)));
    // The filters are built before the clock starts, but the copy of the source is timed here,
    // unlike in Ours. Each filter consumes the output of the one before, and the chain runs once
    // only. The 37 in the label is fixed text and does not follow the range.
    const auto start = std::chrono::steady_clock::now();
    auto b = Copy(Source);
    for (auto& filter : chain)
        b = filter->Apply(std::move(b));
    std::printf("  %-41s %8.1f ms\n", "the chain of all 37",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    std::printf("  %-41s %8.1f ms\n", "oil painting size 15, 150 levels",
                Ours(Source, [](auto b) { return OilPaint(std::move(b), false, 150, 15, 100); }));
    // At 4000 x 3000, a grid of 10-pixel blocks has 400 x 300 = 120000 of them, one of 40-pixel
    // blocks 100 x 75 = 7500.
    for (int32_t size : {10, 40}) {
        double ms = 0;
        // Time and memory come from the same single run. The copy is made inside it but before the
        // clock starts, so it counts towards the peak and not towards the milliseconds.
        const long mb = PeakMbOf([&] {
            auto copy = Copy(Source);
            const auto begin = std::chrono::steady_clock::now();
            auto result = StainedGlass(std::move(copy), size, 2.0, dftEuclidean, false, 5, 0xFF000000);
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        });
        std::printf("  stained glass block size %-16d %8.1f ms   peak +%ld MB\n", size, ms, mb);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the picture is made: bitmaps, lock rectangles and buffer sizes all read
    // these variables.
    if (argc > 1 && std::strcmp(argv[1], "--smoke") == 0) {
        kW = 400;
        kH = 300;
        Runs = 1;
    }
    if (VIPS_INIT(argv[0]))
        vips_error_exit(nullptr);
    // With the operation cache on, a repeated call with the same arguments could return the
    // earlier result, and the second and third run would time a lookup.
    vips_cache_set_max(0);
    const auto source = MakePicture();
    TVipsPicture picture(*source);
    VipsImage* in = picture.Image;
    const TGPConvolutionFilterBase& gauss = *ConvolutionFilters.GetFilter(cftGaussian5x5);
    VipsImage* gaussMask = Mask(5, gauss.Matrix(), 159);
    VipsImage* boxMask = Mask(15, {}, 225);

    std::printf("Pixel routines on %d x %d, best of three\n", kW, kH);
    // Measured once and compared with both thread settings below, as ours does not depend on the
    // library's thread count.
    const double oursGauss = Ours(*source, [&](auto b) { return ApplyConvolutionFilter(std::move(b), gauss); });
    // The mask ends where the Gaussian falls below min_ampl. With sigma 1.4 it is 0.36 at distance
    // 2 and 0.10 at distance 3, so 0.2 cuts it to radius 2, a width of 5 like our kernel. The
    // library's calls return 0 on success; a failure becomes nullptr, which Vips reports.
    const auto gaussblur = [](VipsImage* i) {
        VipsImage* o = nullptr;
        return vips_gaussblur(i, &o, 1.4, "min_ampl", 0.2, nullptr) ? nullptr : o;
    };
    // Applies the full 5 x 5 mask, 25 products per value, where gaussblur makes two passes of 5.
    const auto conv = [&](VipsImage* i) {
        VipsImage* o = nullptr;
        return vips_conv(i, &o, gaussMask, "precision", VIPS_PRECISION_INTEGER, nullptr) ? nullptr : o;
    };
    // hardware_concurrency may return 0 when the count is unknown, so at least 1 is used. On a
    // single core both passes run with one thread.
    for (int32_t threads : {1, int32_t(std::max(1u, std::thread::hardware_concurrency()))}) {
        vips_concurrency_set(threads);
        std::printf("vips at %d thread(s); ours runs on one\n", threads);
        const double vg = Vips(gaussblur, in);
        Row("Gaussian 5x5 / gaussblur 1.4", oursGauss, vg);
        Row("Gaussian 5x5 / conv 5x5/159", oursGauss, Vips(conv, in));
        // The figure compares like with like, one thread on each side.
        if (threads == 1)
            std::printf("  FIGURE Gaussian ratio %.2f (asked: at most 1.50)\n", oursGauss / vg);
    }

    // Where our time goes beside the kernel loop: the new bitmap and the lock of a fresh copy.
    std::printf("  %-34s %8.1f ms\n", "of which: a new 4000 x 3000 bitmap",
                BestMs([] { auto b = std::make_unique<TGPBitmap>(kW, kH, PixelFormat32bppARGB); }));
    std::printf("  %-34s %8.1f ms\n", "of which: locking a fresh copy", Ours(*source, [](auto b) {
                    TBitmapData data;
                    b->LockBits(TGPRect{0, 0, kW, kH}, ImageLockModeRead, PixelFormat32bppARGB, data);
                    b->UnlockBits(data);
                    return b;
                }));

    // The loop above left the library at its last thread count, so it is set back to one.
    vips_concurrency_set(1);
    std::printf("Side by side, vips at one thread\n");
    for (int32_t size : {3, 5}) {
        const auto rank = [size](VipsImage* i) {
            VipsImage* o = nullptr;
            // The rank counts from 0 over the sorted window, so size * size / 2 is the middle: 4
            // of 0 to 8 for size 3, 12 of 0 to 24 for size 5.
            return vips_rank(i, &o, size, size, size * size / 2, nullptr) ? nullptr : o;
        };
        Row(size == 3 ? "median 3 / rank" : "median 5 / rank",
            Ours(*source, [size](auto b) { return MedianFilter(std::move(b), size); }), Vips(rank, in));
    }
    Row("dilation 3 / rank 8",
        Ours(*source, [](auto b) { return DilateOrErode(std::move(b), 3, false, true, true, true); }),
        Vips([](VipsImage* i) {
            VipsImage* o = nullptr;
            // Rank 8 is the last of the nine sorted values, the maximum, which is what a 3 x 3
            // dilation takes.
            return vips_rank(i, &o, 3, 3, 8, nullptr) ? nullptr : o;
        }, in));
    Row("box blur 15 / conv 15x15", Ours(*source, [](auto b) { return BoxBlur(std::move(b), 15); }),
        Vips([&](VipsImage* i) {
            VipsImage* o = nullptr;
            return vips_conv(i, &o, boxMask, "precision", VIPS_PRECISION_INTEGER, nullptr) ? nullptr : o;
        }, in));
    TGPColorMatrix matrix;
    matrix.Saturation(1.3f);
    matrix.Contrast(1.1f);
    matrix.SetColors(0.05f, 0, -0.05f);
    // Row by row, one row for each output band. The last row passes alpha through unchanged.
    const double recombMatrix[16] = {1.1, 0.1, 0, 0, 0.1, 1.1, 0, 0, 0, 0.1, 1.1, 0, 0, 0, 0, 1};
    VipsImage* recomb = vips_image_new_matrix_from_array(4, 4, recombMatrix, 16);
    Row("colour matrix / recomb + linear",
        Ours(*source, [&](auto b) { return matrix.CreateBitmap(b.get(), PixelFormat32bppARGB); }),
        Vips([&](VipsImage* i) {
            VipsImage* r = nullptr;
            VipsImage* o = nullptr;
            // The cast gives both return statements of the lambda the same type; a bare nullptr
            // would not match the image pointer returned below.
            if (vips_recomb(i, &r, recomb, nullptr))
                return static_cast<VipsImage*>(nullptr);
            // The offsets are in byte steps, 0.05 * 255 = 12.75; alpha gets none.
            const double a[4] = {1, 1, 1, 1}, b[4] = {12.75, 0, -12.75, 0};
            // The "uchar" option brings the result back to bytes, where the operation would
            // otherwise yield floats.
            const int failed = vips_linear(r, &o, a, b, 4, "uchar", TRUE, nullptr);
            // The output holds its own reference to r, so ours can be dropped here whether or not
            // the call succeeded.
            g_object_unref(r);
            return failed ? nullptr : o;
        }, in));

    std::printf("Point operations (megapixels per second)\n");
    const double mp = double(kW) * kH / 1e6;
    // These routines change the bitmap in place and return nothing, so the loop below wraps each
    // one to hand the bitmap back as Ours expects.
    const std::pair<const char*, std::function<void(TGPBitmap*)>> points[] = {
        {"brightness and contrast", [](TGPBitmap* b) { AdjustBrightnessContrast(b, 20, 100); }},
        {"invert", [](TGPBitmap* b) { InvertColors(b); }},
        {"grey", [](TGPBitmap* b) { GrayscaleMaxAlpha(b, 255); }},
        {"sepia", [](TGPBitmap* b) { Sepia(b, 60, true); }},
        {"colour noise", [](TGPBitmap* b) { AddColorNoise(b, 100); }},
        {"posterize", [](TGPBitmap* b) { Posterize(b, 32); }},
        {"swap channels", [](TGPBitmap* b) { SwapColors(b, cwtShiftLeft, true, false); }},
    };
    for (const auto& [name, op] : points) {
        const double ms = Ours(*source, [&](auto b) {
            op(b.get());
            return b;
        });
        // Megapixels over milliseconds, times 1000: 12 megapixels in 6 ms are 2000 MP/s.
        std::printf("  %-34s %8.1f ms   %8.1f MP/s\n", name, ms, mp / ms * 1000);
    }
    std::printf("  %-34s %8.1f ms\n", "split blur steps 30",
                Ours(*source, [](auto b) {
                    SplitBlurSteps(b.get(), 30);
                    return b;
                }));
    FilterKinds(*source);
    std::printf("Peak memory %ld MB\n", PeakMb());
    g_object_unref(recomb);
    g_object_unref(gaussMask);
    g_object_unref(boxMask);
    vips_shutdown();
    return VipsFailed ? 1 : 0;
}
