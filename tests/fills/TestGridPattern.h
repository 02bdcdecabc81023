// A grid pattern kind of squares for tests, registered in the kind table under one tag
// for the lifetime of a TTestGridKind.
#pragma once

#include "app/Filer.h"
#include "fills/PatternTypes.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusPath.h"

// Draws a filled square of side FSize around each centre it is handed; both values travel with
// copying, reading and writing.
class TTestGrid : public TPatternRepeat
{
public:
    static constexpr TPatternType Tag = ptTexturen;

    TTestGrid(bool CanFill, float Size, ARGB Color) : TPatternRepeat(Tag, CanFill), FSize(Size), FColor(Color) {}

    float Size() const { return FSize; }
    ARGB Color() const { return FColor; }

    void AssignValues(const TPatternBasic* Source) override
    {
        TPatternRepeat::AssignValues(Source);
        // A source of another kind passes on the base values and leaves size and colour as they
        // are.
        if (const auto* grid = dynamic_cast<const TTestGrid*>(Source)) {
            FSize = grid->FSize;
            FColor = grid->FColor;
        }
    }
    // Reads in exactly the order of Write: base values, size, colour. A change to one needs the
    // same change in the other.
    void ReadValues(TReader& Reader) override
    {
        TPatternRepeat::ReadValues(Reader);
        FSize = float(Reader.ReadFloat());
        FColor = ARGB(Reader.ReadInt64());
    }
    void Write(TWriter& Writer) const override
    {
        TPatternRepeat::Write(Writer);
        Writer.WriteFloat(FSize);
        // Widened to 64 bits because an opaque colour such as 0xFF0000FF does not fit into a
        // positive 32-bit integer.
        Writer.WriteInteger(int64_t(FColor));
    }
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override
    {
        // A side of 10 around (50, 50) starts at (45, 45).
        Path->AddRectangle(TGPRectF{Center.X - FSize / 2, Center.Y - FSize / 2, FSize, FSize});
    }
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath*, const TGPPointF& Center) override
    {
        const TGPSolidBrush brush(FColor);
        Graphics->FillRectangle(&brush, TGPRectF{Center.X - FSize / 2, Center.Y - FSize / 2, FSize, FSize});
    }
    TGPRectF ElementBounds() const override { return TGPRectF{0, 0, FSize, FSize}; }

private:
    float FSize;
    ARGB FColor;
};

struct TTestGridKind
{
    // Both factories begin with an empty square whose size and colour are then overwritten by
    // ReadValues or AssignValues.
    TTestGridKind()
    {
        RegisterPatternKind(
            TTestGrid::Tag,
            [](TReader& Reader) {
                TPatternBasicPtr grid(new TTestGrid(false, 0, 0));
                grid->ReadValues(Reader);
                return grid;
            },
            [](const TPatternBasic& Source) {
                TPatternBasicPtr grid(new TTestGrid(false, 0, 0));
                grid->AssignValues(&Source);
                return grid;
            });
    }
    // Registers empty functions under the tag, so no factory stays behind after the test.
    ~TTestGridKind() { RegisterPatternKind(TTestGrid::Tag, {}, {}); }
    // A copy would clear the registration on its own destruction while the first object still
    // relies on it.
    TTestGridKind(const TTestGridKind&) = delete;
    TTestGridKind& operator=(const TTestGridKind&) = delete;
};
