// The pixel routines against the reference image library's command-line tool.
#include "graphics/GPBmpStuff.h"

#include "PixelTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace GPBmpStuffReferenceTest {

using namespace pixeltest;

namespace {

constexpr int32_t kW = 64;
constexpr int32_t kH = 48;

class ReferenceTest : public ::testing::Test
{
protected:
    // GTEST_SKIP and a failed ASSERT both return from SetUp, and the framework then leaves out the
    // test body, so a machine without the tool reports a skip and not a failure.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("vips").isEmpty())
            GTEST_SKIP() << "the vips command (libvips-tools) is not installed; scripts/setup installs it";
        ASSERT_TRUE(Dir.isValid());
    }

    QString Path(const QString& Name) const { return Dir.filePath(Name); }

    // The bitmap's colours as an opaque PNG of three bands, or of one for a grey picture.
    QString WritePng(const TGPBitmap& Bitmap, const QString& Name, bool OneBand = false) const
    {
        // For the grey format, setPixel stores (11 r + 16 g + 5 b) / 32, so a pixel with three
        // equal channels v keeps exactly v. A coloured picture would lose its bands in the
        // one-band form.
        QImage image(int(Bitmap.GetWidth()), int(Bitmap.GetHeight()),
                     OneBand ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, PixelAt(Bitmap, x, y) | 0xFF000000u);
        const QString path = Path(Name);
        // ASSERT macros return without a value and do not compile in a function that returns a
        // string; EXPECT records the failure and the path still goes back.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // A failed ASSERT ends this helper only; the caller goes on with its next statement.
    void Vips(const QStringList& Args) const
    {
        QProcess process;
        process.start("vips", Args);
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0) << Args.join(' ').toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
    }

    // Runs operation In Arguments into a native file and reads its bands back raw.
    QByteArray Run(const QString& Operation, const QString& In, const QStringList& Arguments) const
    {
        const QString out = Path("out.v");
        const QString raw = Path("out.raw");
        // The tool takes the operation, its input, its output and then the other arguments.
        // rawsave drops the header, which leaves width * height * bands samples in the type the
        // operation produced. The next call overwrites both files.
        Vips(QStringList{Operation, In, out} + Arguments);
        Vips({"rawsave", out, raw});
        QFile file(raw);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QString WriteMatrix(const QString& Name, const QString& Header, const std::vector<std::vector<double>>& Rows) const
    {
        QFile file(Path(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The header holds the width and height, and may add a scale that divides the weighted sum
        // and an offset that is added afterwards.
        QString text = Header + "\n";
        for (const auto& row : Rows) {
            QStringList cells;
            // Seventeen significant digits bring a double back unchanged, and QString::number
            // writes a decimal point whatever the locale.
            for (double v : row)
                cells << QString::number(v, 'g', 17);
            text += cells.join(' ') + "\n";
        }
        // The text may still be buffered here; the QFile destructor flushes and closes it on
        // return, before the tool opens the file.
        file.write(text.toUtf8());
        return file.fileName();
    }

    QTemporaryDir Dir;
};

std::vector<float> Floats(const QByteArray& Raw)
{
    std::vector<float> out(size_t(Raw.size()) / sizeof(float));
    std::memcpy(out.data(), Raw.constData(), out.size() * sizeof(float));
    return out;
}

int32_t Ushort(const QByteArray& Raw, size_t I)
{
    uint16_t v = 0;
    std::memcpy(&v, Raw.constData() + 2 * I, 2);
    return v;
}

uint32_t ChannelOf(ARGB Pixel, int32_t Band)
{
    // Bands run red, green, blue.
    return (Pixel >> (16 - 8 * Band)) & 0xFF;
}

int32_t RoundedClamped(float V)
{
    // In the default rounding mode halves go to the even number, so 76.5 gives 76. The float
    // reference can leave the channel range, so 300 becomes 255 and -4 becomes 0.
    return int32_t(std::clamp(std::nearbyint(double(V)), 0.0, 255.0));
}

// Largest difference between our channels and the reference's over the pixels r from the edge.
template <class Ref> int32_t LargestDifference(const TGPBitmap& Ours, int32_t r, Ref&& Reference)
{
    int32_t worst = 0;
    // Nearer than r to the edge a window reaches past the picture, and the result would depend on
    // how each side fills the gap.
    for (int32_t y = r; y < kH - r; ++y)
        for (int32_t x = r; x < kW - r; ++x)
            for (int32_t b = 0; b < 3; ++b) {
                const int32_t ours = int32_t(ChannelOf(PixelAt(Ours, x, y), b));
                // The reference interleaves three bands per pixel: x = 2, y = 1 starts at (64 + 2)
                // * 3 = 198. Alpha is not compared.
                worst = std::max(worst, std::abs(ours - Reference(size_t((y * kW + x) * 3 + b))));
            }
    return worst;
}

std::vector<std::vector<double>> Rows(const TDyn2DArray& K)
{
    std::vector<std::vector<double>> out;
    for (const TDynArray& row : K)
        out.emplace_back(row.begin(), row.end());
    return out;
}

std::vector<std::vector<double>> Ones(int32_t Side)
{
    return std::vector<std::vector<double>>(size_t(Side), std::vector<double>(size_t(Side), 1.0));
}

} // namespace

TEST_F(ReferenceTest, ConvolutionKernels)
{
    // Factor multiplies in our routine while Scale divides in the mask file, so the two must be
    // reciprocals, such as 1/16 and 16. Bias goes to both sides unchanged.
    struct Case
    {
        const char* What;
        const TDyn2DArray& Kernel;
        float Factor;
        double Scale;
        float Bias;
    };
    const auto& reg = ConvolutionFilters;
    const Case cases[] = {
        {"gaussian 3", KernelTable(sftGaussian3x3), 1.0f / 16, 16, 0},
        {"gaussian 5", KernelTable(sftGaussian5x5), 1.0f / 159, 159, 0},
        {"gaussian 7", KernelTable(sftGaussian7x7), 1.0f / 136, 136, 0},
        {"mean 5", KernelTable(sftMean5x5), 1.0f / 25, 25, 0},
        {"low pass 5", KernelTable(sftLowPass5x5), 1.0f / 60, 60, 0},
        {"sharpen 3", KernelTable(sftSharpen3x3), 1.0f / 8, 8, 0},
        {"emboss", reg.GetFilter(cftEmboss)->Matrix(), 1, 1, 128},
        {"intense emboss", reg.GetFilter(cftIntenseEmboss)->Matrix(), 1, 1, 128},
        {"edge 45", reg.GetFilter(cftEdgeDetection45)->Matrix(), 1, 1, 0},
    };
    const auto source = Noise(kW, kH, 17);
    const QString png = WritePng(*source, "noise.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const int32_t side = int32_t(c.Kernel.size());
        // arg replaces both %1 at once, so "gaussian 3" gets the header "3 3 16 0". The row count
        // also serves as the width, so a kernel must be square.
        const QString mask = WriteMatrix(
            "mask.mat", QString("%1 %1 %2 %3").arg(side).arg(c.Scale, 0, 'g', 17).arg(double(c.Bias)), Rows(c.Kernel));
        const std::vector<float> ref = Floats(Run("conv", png, {mask, "--precision", "float"}));
        ASSERT_EQ(ref.size(), size_t(kW * kH * 3));
        // Convolution takes ownership of its bitmap, so it gets a clone and source stays for the
        // next kernel.
        auto ours = Convolution(std::unique_ptr<TGPBitmap>(source->Clone()), c.Kernel, c.Factor, c.Bias);
        EXPECT_LE(LargestDifference(*ours, side / 2, [&](size_t i) { return RoundedClamped(ref[i]); }), 1);
    }
}

TEST_F(ReferenceTest, RankFilters)
{
    const auto grey = Noise(kW, kH, 23, true);
    // In 16 bits: the library's rank of 8-bit pictures goes wrong for windows above 3 (8.14).
    const QString greyPng = Path("grey16.v");
    Vips({"cast", WritePng(*grey, "grey.png", true), greyPng, "ushort"});
    for (int32_t size : {3, 5, 9}) {
        SCOPED_TRACE("median " + std::to_string(size));
        // The last argument is a zero-based place in the sorted window: 3 * 3 / 2 = 4 is the
        // middle of 9 values, 40 the middle of 81.
        const QByteArray ref = Run("rank", greyPng, {QString::number(size), QString::number(size),
                                    QString::number(size * size / 2)});
        ASSERT_EQ(ref.size(), kW * kH * 2);
        auto ours = MedianFilter(std::unique_ptr<TGPBitmap>(grey->Clone()), size);
        // The reference has one band here, so i / 3 sends a pixel's three channel indexes to one
        // sample: 15, 16 and 17 all give 5. The match must be exact, since a median picks a value
        // and computes none.
        EXPECT_EQ(LargestDifference(*ours, size / 2, [&](size_t i) { return Ushort(ref, i / 3); }), 0);
    }
    const auto colour = Noise(kW, kH, 29);
    const QString colourPng = Path("colour16.v");
    Vips({"cast", WritePng(*colour, "colour.png"), colourPng, "ushort"});
    for (int32_t size : {3, 5}) {
        for (bool erode : {false, true}) {
            SCOPED_TRACE((erode ? "erode " : "dilate ") + std::to_string(size));
            // Place 0 is the smallest value of the window, which is erosion; size * size - 1, or 8
            // for size 3, is the largest, which is dilation.
            const QByteArray ref = Run("rank", colourPng, {QString::number(size), QString::number(size),
                                        QString::number(erode ? 0 : size * size - 1)});
            auto ours = DilateOrErode(std::unique_ptr<TGPBitmap>(colour->Clone()), size, erode, true, true, true);
            EXPECT_EQ(LargestDifference(*ours, size / 2, [&](size_t i) { return Ushort(ref, i); }), 0);
        }
    }
}

TEST_F(ReferenceTest, WindowMeans)
{
    const auto source = Noise(kW, kH, 31);
    const QString png = WritePng(*source, "noise.png");
    for (int32_t size : {3, 4, 7}) {
        SCOPED_TRACE("window " + std::to_string(size));
        // An even size widens to the next odd side: 4 becomes 5, while 3 and 7 stay. A mask of
        // ones divided by side * side is the window's mean.
        const int32_t side = 2 * (size / 2) + 1;
        const QString mask = WriteMatrix("ones.mat", QString("%1 %1 %2 0").arg(side).arg(side * side), Ones(side));
        const std::vector<float> ref = Floats(Run("conv", png, {mask, "--precision", "float"}));
        ASSERT_EQ(ref.size(), size_t(kW * kH * 3));
        // The expected means are cut down, not rounded, so a reference of 200.9 counts as 200.
        const auto truncated = [&](size_t i) { return int32_t(std::clamp(std::trunc(ref[i]), 0.0f, 255.0f)); };
        // The box blur covers every pixel, the border included.
        EXPECT_LE(LargestDifference(*BoxBlur(std::unique_ptr<TGPBitmap>(source->Clone()), size), 0, truncated), 1);
        // The colour average's window is the odd size itself.
        if (size % 2 == 1) {
            auto average = ColorAverage(std::unique_ptr<TGPBitmap>(source->Clone()), size, true, true, true, cstNone);
            EXPECT_LE(LargestDifference(*average, side / 2, truncated), 1);
        }
    }
}

TEST_F(ReferenceTest, ColourMatrix)
{
    const auto source = Noise(kW, kH, 37);
    const QString png = WritePng(*source, "noise.png");
    TGPColorMatrix matrix;
    matrix.Saturation(1.4f);
    matrix.Contrast(1.2f);
    matrix.Brightness(0.05f);
    matrix.SetColors(0.1f, -0.06f, 0.02f);
    const TColorMatrix& m = matrix.Matrix();
    // In M a row belongs to an input channel and a column to an output channel. recomb wants one
    // row per output band, so i and j change places.
    std::vector<std::vector<double>> transposed(3, std::vector<double>(3));
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            transposed[i][j] = m.M[j][i];
    const QString recomb = WriteMatrix("recomb.mat", "3 3", transposed);
    Vips({"recomb", png, Path("recombined.v"), recomb});
    // Row 4 is the constant offset, and row 3 is what alpha adds, also a constant when alpha is 1.
    // Both take full intensity as 1, hence the 255: an offset of 0.1 is 25.5 levels.
    const QString offsets = QString("%1 %2 %3")
                                .arg(double(m.M[4][0] + m.M[3][0]) * 255, 0, 'g', 17)
                                .arg(double(m.M[4][1] + m.M[3][1]) * 255, 0, 'g', 17)
                                .arg(double(m.M[4][2] + m.M[3][2]) * 255, 0, 'g', 17);
    const std::vector<float> ref = Floats(Run("linear", Path("recombined.v"), {"1 1 1", offsets}));
    ASSERT_EQ(ref.size(), size_t(kW * kH * 3));
    auto ours = matrix.CreateBitmap(source.get(), PixelFormat32bppARGB);
    EXPECT_LE(LargestDifference(*ours, 0, [&](size_t i) { return RoundedClamped(ref[i]); }), 1);
}

} // namespace GPBmpStuffReferenceTest
