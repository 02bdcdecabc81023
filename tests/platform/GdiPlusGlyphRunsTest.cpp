// Glyph runs on a device that keeps text: all runs of a call go out, or none and the caller
// draws outlines instead; runs of one face and size one after the other go out as one text.
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

#include "EngineDevice.h"

#include <QtGui/QTextItem>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

namespace GdiPlusGlyphRunsTest {

namespace {

// What reached the device: text items and filled outlines.
struct TDrawn
{
    int Texts = 0;
    int Paths = 0;
};

// Says it is a PDF device, so that text in a solid brush goes out as glyphs.
class TRecordingEngine : public QPaintEngine
{
public:
    explicit TRecordingEngine(TDrawn& Drawn) : QPaintEngine(AllFeatures), FDrawn(Drawn) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override { ++FDrawn.Texts; }
    void drawPath(const QPainterPath&) override { ++FDrawn.Paths; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++FDrawn.Paths; }
    Type type() const override { return Pdf; }

private:
    TDrawn& FDrawn;
};

QByteArray FontFile(const char* Family)
{
    QByteArray file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(Family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
            file = reinterpret_cast<const char*>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

TGPGlyphRun ThreeGlyphs(const QByteArray& File, float Em, float X)
{
    return TGPGlyphRun{File, 0, Em, {36, 37, 38}, {{X, 20}, {X + 5, 20}, {X + 10, 20}}};
}

} // namespace

TEST(GdiPlusGlyphRuns, AllRunsGoOutOrNone)
{
    const QByteArray font = FontFile("Liberation Sans");
    ASSERT_FALSE(font.isEmpty());
    const QByteArray missing = "/nicht/vorhanden.ttf";
    struct TCase
    {
        const char* What;
        std::vector<TGPGlyphRun> Runs;
        bool Drawn;
        int Texts;
    };
    const TCase cases[] = {
        {"two faces that load", {ThreeGlyphs(font, 10, 10), ThreeGlyphs(font, 7, 30)}, true, 2},
        {"words of one face and size",
         {ThreeGlyphs(font, 10, 10), ThreeGlyphs(font, 10, 30), ThreeGlyphs(font, 7, 50), ThreeGlyphs(font, 10, 70)},
         true,
         3},
        {"the second face is missing", {ThreeGlyphs(font, 10, 10), ThreeGlyphs(missing, 7, 30)}, false, 0},
        {"the second run has no size", {ThreeGlyphs(font, 10, 10), ThreeGlyphs(font, 0, 30)}, false, 0},
        {"the second run has a glyph without outline index",
         {ThreeGlyphs(font, 10, 10), TGPGlyphRun{font, 0, 7, {36, 0}, {{30, 20}, {35, 20}}}},
         false,
         0},
        {"no runs", {}, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDrawn drawn;
        TRecordingEngine engine(drawn);
        TEngineDevice device(engine, 2000, 169, 300);
        {
            TGPGraphics g(&device);
            g.SetPageUnit(UnitPixel);
            const TGPSolidBrush brush(0xFF000000);
            EXPECT_EQ(g.FillGlyphRuns(c.Runs, brush), c.Drawn);
        }
        EXPECT_EQ(drawn.Texts, c.Texts);
        EXPECT_EQ(drawn.Paths, 0);
    }
}

} // namespace GdiPlusGlyphRunsTest
