#include "fills/PatternKinds.h"

#include "PatternSupport.h"
#include "fills/PatternFills.h"
#include "fills/PatternFlower.h"
#include "fills/PatternRays.h"
#include "foundation/Exceptions.h"
#include "graphics/LineStyleBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

void SomeColors(TPatternFill* Fill)
{
    Fill->SetFillType(pftMultiColor);
    Fill->AddColor(0xFF123456);
    Fill->AddColor(0x80FEDCBA);
}

// Every kind with values away from its defaults.
struct TKindCase
{
    const char* Name;
    std::function<TPatternBasicPtr()> Make;
};

const std::vector<TKindCase>& KindCases()
{
    static const std::vector<TKindCase> cases = {
        {"flower",
         [] {
             auto p = std::make_unique<TPatternFlower>();
             p->SetOffsetX(3.5f);
             p->SetDeltaY(-2);
             p->SetStagger(true);
             p->SetRadius(12.25f);
             p->SetAbstand(4);
             p->SetBlattLaenge(33);
             p->SetBlattBreite(17);
             p->SetBlaetter(5);
             p->SetAngle(12.5f);
             p->SetDiffColors(true);
             SomeColors(p->PentalFill());
             p->CenterLine()->SetUsed(true);
             p->PentalLine()->SetWidth(3);
             return TPatternBasicPtr(p.release());
         }},
        {"star",
         [] {
             auto p = std::make_unique<TPatternStar>();
             p->SetCorners(7);
             p->SetConcav(-20);
             p->SetRadius(55);
             p->SetAngle(-10);
             p->SetInColors(true);
             p->SetBlendCenter(true);
             p->SetInnerColor(0x80112233);
             SomeColors(p->Fill());
             p->Line()->SetColor(0xFF00FF00);
             return TPatternBasicPtr(p.release());
         }},
        {"circles",
         [] {
             auto p = std::make_unique<TPatternCircles>();
             p->SetInnerRadius(9);
             p->SetOuterCircles(4);
             p->SetOuterDistance(1.5f);
             p->SetOuterRadius(6);
             p->SetOuterAngle(45);
             p->SetDiffColors(true);
             SomeColors(p->OuterFill());
             p->InnerLine()->SetUsed(true);
             return TPatternBasicPtr(p.release());
         }},
        {"rays",
         [] {
             auto p = std::make_unique<TPatternRays>();
             p->SetInnerSize(0.3f);
             p->SetCenterH(0.2f);
             p->SetCenterV(0.7f);
             p->SetRays(9);
             p->SetRayAbsWidth(4);
             p->SetRayRelWidth(0.5f);
             p->SetRayStart(0.2f);
             p->SetRayEnd(0.9f);
             p->SetRayAutoLen(false);
             p->SetRayPeaked(true);
             p->SetRayAsLine(true);
             SomeColors(p->RayFill());
             p->InnerLine()->SetUsed(false);
             return TPatternBasicPtr(p.release());
         }},
    };
    return cases;
}

} // namespace

TEST(PatternKindsTest, RecordsReadBackAndWriteTheSameBytes)
{
    for (const TKindCase& c : KindCases()) {
        const TPatternBasicPtr original = c.Make();
        const QByteArray bytes = WrittenPattern(*original);
        bool atEnd = false;
        const TPatternBasicPtr read = LoadedPattern(bytes, &atEnd);
        ASSERT_EQ(read->PatternType(), original->PatternType()) << c.Name;
        EXPECT_TRUE(atEnd) << c.Name;
        EXPECT_EQ(WrittenPattern(*read), bytes) << c.Name;
    }
}

TEST(PatternKindsTest, ClonesWriteTheSameBytesAndOwnTheirParts)
{
    for (const TKindCase& c : KindCases()) {
        const TPatternBasicPtr original = c.Make();
        TPatternBasicPtr clone = original->Clone();
        ASSERT_NE(clone.get(), original.get());
        EXPECT_EQ(WrittenPattern(*clone), WrittenPattern(*original)) << c.Name;
        const QByteArray before = WrittenPattern(*original);
        clone.reset();
        EXPECT_EQ(WrittenPattern(*original), before) << c.Name; // nothing shared was freed
    }
    TPatternFlower flower;
    const TPatternBasicPtr copy = flower.Clone();
    const auto* f = dynamic_cast<TPatternFlower*>(copy.get());
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->CenterFill(), flower.CenterFill());
    EXPECT_NE(f->PentalLine(), flower.PentalLine());
}

TEST(PatternKindsTest, TheShapeKindRaisesTheReadError)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TWriter writer(&buffer);
        writer.WriteInteger(int32_t(ptShapes));
        writer.WriteBoolean(true);
    }
    EXPECT_THROW(LoadedPattern(bytes), EReadError);
}
