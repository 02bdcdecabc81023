// EAN symbols inside their fields: the width a field needs as its message names it, the standard
// height kept inside the field, and the digits apart at screen and printer resolutions.
#include "BarcodeTestSupport.h"

#include "barcodes/Qor_FeldStrichcode.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/FontInfo.h"

#include <gtest/gtest.h>

namespace BarcodeGeometryTest {

using namespace BarcodeTest;

namespace {

constexpr float Pad = 60; // room around the field, to see what leaves it

class TGeometryEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { InitializeGdiPStuff(); }
};
::testing::Environment* const GeometryEnvironment = ::testing::AddGlobalTestEnvironment(new TGeometryEnvironment);

// The field of W x H painted with Pad around it at Dpi, in grey.
QImage Painted(TFeldStrichcode& Feld, float W, float H, float Dpi)
{
    TBitmapCanvas canvas(W + 2 * Pad, H + 2 * Pad, Dpi);
    Feld.PaintStrichcode(canvas.Graphics.get(), TGPRectF{Pad, Pad, W, H});
    return canvas.Pixels();
}

// The error box of Text in the field's inner rectangle, painted the same way.
QImage Box(const TFeldStrichcode& Feld, float W, float H, float Dpi, const QString& Text)
{
    TBitmapCanvas canvas(W + 2 * Pad, H + 2 * Pad, Dpi);
    TGPRectF r{Pad, Pad, W, H};
    InflateRectF(r, -Feld.HorzAbstand(), -Feld.VertAbstand());
    DrawErrorBox(*canvas.Graphics, Feld.TextFont(), r, Text);
    return canvas.Pixels();
}

int Px(float Tenths, float Dpi)
{
    return int(std::lround(Tenths * Dpi / 254));
}

TFeldStrichcode* Ean13(TFeldStrichcode& Feld, const char* Code = "401234567890?")
{
    Feld.SetBarcodeType(btEAN13);
    Feld.SetText(QString::fromLatin1(Code));
    return &Feld;
}

} // namespace

TEST(BarcodeGeometry, TheNamedMinimumIsTheFieldWidthThatFits)
{
    struct Case
    {
        const char* Name;
        const char* AddOn;
        float Margin;
        const char* Named;
        float Fits;
    };
    // the symbol's minimum plus both margins
    const Case cases[] = {
        {"EAN-13, margins 2.5 mm", "", 25, "34,8", 348.3f},
        {"EAN-13, no margins", "", 0, "29,8", 298.3f},
        {"EAN-13 + 2, margins 1 mm", "12", 10, "38,4", 384.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldStrichcode feld(nullptr, nullptr, 0, 0);
        Ean13(feld)->SetZusText(QString::fromLatin1(c.AddOn));
        feld.SetHorzAbstand(c.Margin);
        const float narrow = c.Fits - 2;
        EXPECT_EQ(Painted(feld, narrow, 250, 300),
                  Box(feld, narrow, 250, 300,
                      QStringLiteral("Feld zu klein\n\rMind. Breite: %1 mm").arg(QString::fromLatin1(c.Named))));
        const TDecoded d = Decode(Painted(feld, c.Fits + 1, 250, 300), *c.AddOn != 0);
        EXPECT_TRUE(d.Valid);
        EXPECT_EQ(d.Text.substr(0, 13), "4012345678901");
    }
    // the maximum likewise
    TFeldStrichcode feld(nullptr, nullptr, 0, 0);
    Ean13(feld);
    EXPECT_EQ(Painted(feld, 800, 250, 300), Box(feld, 800, 250, 300, QStringLiteral("Feld zu groß\n\rMax. Breite: 79,6 mm")));
    EXPECT_TRUE(Decode(Painted(feld, 795, 250, 300)).Valid);
}

TEST(BarcodeGeometry, StandardHeightStaysInsideTheField)
{
    struct Case
    {
        const char* Name;
        float W, H;
        TTextLayout Lage;
    };
    // 40 x 24 mm wants a bar area taller than the field; 70 x 60 mm has room to spare
    const Case cases[] = {
        {"40 x 24, centred", 400, 240, tlCenter},
        {"40 x 24, bottom", 400, 240, tlBottom},
        {"40 x 24, top", 400, 240, tlTop},
        {"70 x 60, centred", 700, 600, tlCenter},
    };
    for (const float dpi : {96.f, 300.f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(int(dpi)));
            TFeldStrichcode feld(nullptr, nullptr, 0, 0);
            Ean13(feld)->SetEANNormHoehe(true);
            feld.SetEANVertLage(c.Lage);
            const QImage img = Painted(feld, c.W, c.H, dpi);
            int top = img.height(), bottom = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 128) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            // inside the inner rectangle, a pixel of rounding either way
            EXPECT_GE(top, Px(Pad + feld.VertAbstand(), dpi) - 1);
            EXPECT_LE(bottom, Px(Pad + c.H - feld.VertAbstand(), dpi) + 1);
            const TDecoded d = Decode(img);
            EXPECT_TRUE(d.Valid);
            EXPECT_EQ(d.Text, "4012345678901");
            if (c.H == 600) {
                // the standard proportion where it fits: 0.6948 of the inner width, of which the
                // digits below the guards leave a few modules blank
                const int h = Px(0.6948f * (c.W - 2 * feld.HorzAbstand()), dpi);
                EXPECT_LE(bottom - top, h + 1);
                EXPECT_GE(bottom - top, h * 9 / 10);
            }
        }
    }
}

TEST(BarcodeGeometry, DigitsStandApartAtEveryResolution)
{
    // 40 mm wide with the default 10 pt font: at screen resolution the modules shrink to whole
    // pixels and the digits must shrink with them.
    for (const float dpi : {96.f, 144.f, 300.f, 600.f}) {
        SCOPED_TRACE(std::to_string(int(dpi)));
        TFeldStrichcode feld(nullptr, nullptr, 0, 0);
        Ean13(feld)->SetEANNormHoehe(false);
        const QImage img = Painted(feld, 400, 300, dpi);
        // bar columns: ink in the middle row; the lowest row a bar reaches
        const int mid = Px(Pad + 150, dpi);
        int barsEnd = mid;
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(img.pixel(x, mid)) >= 128)
                continue;
            int y = mid;
            while (y + 1 < img.height() && qGray(img.pixel(x, y + 1)) < 128)
                ++y;
            barsEnd = std::max(barsEnd, y);
        }
        // below every bar only the digits are left: thirteen of them and the quiet-zone mark,
        // each its own run of columns
        int runs = 0;
        bool before = false;
        for (int x = 0; x < img.width(); ++x) {
            bool ink = false;
            for (int y = barsEnd + 2; y < img.height() && !ink; ++y)
                ink = qGray(img.pixel(x, y)) < 160;
            runs += ink && !before ? 1 : 0;
            before = ink;
        }
        EXPECT_EQ(runs, 14);
    }
}

} // namespace BarcodeGeometryTest
