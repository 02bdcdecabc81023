#include "TestSupport.h"
#include "fills/Fuellungen.h"

#include "FillsPaintSupport.h"
#include "PatternSupport.h"
#include "fills/FillTypes.h"
#include "fills/PatternTexture.h"
#include "foundation/Filer.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>

#include <set>
#include <string>

namespace FillRecordKindsTest {

namespace {

constexpr ARGB ElementColor = 0xFF2060C0;

// A whole fill record around a hand-made pattern record, as the fill writes it: no
// background, no structure, the element fill a plain colour or none, the on/off flag where
// ReadType puts it.
QByteArray FillRecord(const THandMadeRecord& Pattern, TFillReadType ReadType, bool ElementFill)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TWriter w(&buffer);
        if (ReadType == frtReadFirst)
            w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteInteger(int32_t(ftNone));
        if (ElementFill)
            TFillBlending(ElementColor).Write(w);
        else
            w.WriteInteger(int32_t(ftNone));
        Pattern.Record(w);
        w.WriteInteger(int64_t(0));
        w.WriteInteger(int32_t(0));
        if (ReadType == frtReadLast)
            w.WriteBoolean(true);
    }
    return bytes;
}

QByteArray Written(const TFillInfo& Fill)
{
    return WrittenBytes([&](TWriter& writer) { Fill.Write(writer); });
}

// Drawn with the shape model, or a texture without a picture: nothing to paint here.
bool Paints(const TFillInfo& Fill)
{
    switch (Fill.Pattern()->PatternType()) {
    case ptTexturen:
        return static_cast<const TPatternTexture*>(Fill.Pattern())->BmpTextureOrg() != nullptr;
    default:
        return true;
    }
}

} // namespace

TEST(FillRecordKindsTest, HandMadeRecordsOfEveryKindReadPaintInsideAndWriteBack)
{
    // 60 x 40 mm at 600 dpi, the rectangle 10 mm in from every edge.
    const TGPRectF r{100, 100, 400, 200};
    const TFillReadType readTypes[] = {frtReadFirst, frtReadLast, frtNone};
    std::set<TPatternType> read, painted;
    int32_t n = 0;
    for (const THandMadeRecord& c : HandMadePatternRecords())
        for (const bool elementFill : {false, true}) {
            const TFillReadType readType = readTypes[n++ % 3];
            const std::string name = std::string(c.Name) + (elementFill ? " with element fill" : "");
            QByteArray bytes = FillRecord(c, readType, elementFill);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            TReader reader(&buffer);
            std::unique_ptr<TFillInfo> fill;
            ASSERT_NO_THROW(fill = std::make_unique<TFillInfo>(reader, readType)) << name;
            EXPECT_TRUE(reader.EndOfStream()) << name;
            ASSERT_TRUE(fill->DoFill()) << name;
            EXPECT_EQ(fill->FillBG()->FillType(), ftNone) << name;
            EXPECT_EQ(fill->FillPF()->FillType(), elementFill ? ftBlending : ftNone) << name;
            read.insert(fill->Pattern()->PatternType());
            EXPECT_EQ(Written(*fill), bytes) << name;

            if (!Paints(*fill))
                continue;
            painted.insert(fill->Pattern()->PatternType());
            TFillCanvas canvas(600, 400);
            fill->Fill(canvas.Graphics.get(), r);
            canvas.Graphics.reset();
            const TInkCount ink = CountInk(canvas, r);
            EXPECT_GT(ink.Inside, 1000) << name;
            EXPECT_EQ(ink.Outside, 0) << name;
            // Kinds that take the element fill show its colour; the others ignore it.
            const bool takesFill = elementFill && fill->CanPatternFill();
            EXPECT_EQ(canvas.Count(ElementColor) > 0, takesFill) << name;
            // Painting leaves the record as it was read.
            EXPECT_EQ(Written(*fill), bytes) << name;
        }
    const std::set<TPatternType> stored = {ptFlower,   ptStar,   ptCircles,  ptRays,    ptStripes,
                                           ptThreads,  ptTiles,  ptVichy,    ptTartan,  ptKonfetti,
                                           ptQuadrate, ptShapes, ptRauten, ptXmasStar, ptTexturen};
    EXPECT_EQ(read, stored);
    EXPECT_EQ(painted, stored);
}

} // namespace FillRecordKindsTest
