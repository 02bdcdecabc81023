// Pattern kinds that repeat one element on the grid: a flower, a star and a circle
// with satellites.
#pragma once

#include "fills/PatternTypes.h"

#include <cstdint>
#include <memory>

// Forward declarations are enough here because the class below holds these types only through
// pointers. Code that calls into a fill, a line or a pen has to include its full definition
// itself.
class TGPExtPen;
class TLineStyle;
class TPatternFill;

// Settings and drawing hooks of the flower kind. The object owns two sets of fill, line and pen,
// one named Center and one named Pental. The unique_ptr members also rule out plain assignment
// between two flowers, so a copy is made only through the copy constructor.
class TPatternFlower : public TPatternRepeat
{
public:
    TPatternFlower();
    explicit TPatternFlower(TReader& Reader);
    // Being explicit, this copy has to be spelled out. Passing a flower by value or returning a
    // named one does not compile by accident.
    explicit TPatternFlower(const TPatternFlower& Source);
    // Declared here and defined in a source file because the unique_ptr members point to types
    // that are only forward declared. Deleting them needs the complete types, so an inline default
    // here would not compile wherever those are missing.
    ~TPatternFlower() override;

    float Radius() const { return FRadius; }
    // Stores the value as given, as the other inline setters of this class do. There is no range
    // check and no redraw, so zero and negative values reach the code that uses the field.
    void SetRadius(float Value) { FRadius = Value; }
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    float BlattLaenge() const { return FBlattLaenge; }
    void SetBlattLaenge(float Value) { FBlattLaenge = Value; }
    float BlattBreite() const { return FBlattBreite; }
    void SetBlattBreite(float Value) { FBlattBreite = Value; }
    int32_t Blaetter() const { return FBlaetter; }
    void SetBlaetter(int32_t Value) { FBlaetter = Value; }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    // The flower keeps ownership of what the four pointer getters return. There are no matching
    // setters, so callers change the fill or line in place and must not delete it or keep the
    // pointer longer than the flower.
    TPatternFill* CenterFill() const { return FCenterFill.get(); }
    TLineStyle* CenterLine() const { return FCenterLine.get(); }
    TPatternFill* PentalFill() const { return FPentalFill.get(); }
    TLineStyle* PentalLine() const { return FPentalLine.get(); }
    bool DiffColors() const { return FDiffColors; }
    void SetDiffColors(bool Value) { FDiffColors = Value; }

    void ReadValues(TReader& Reader) override;
    using TPatternRepeat::Draw;
    // The using declaration above keeps the base's other Draw overloads callable on a flower.
    // Without it this override would hide them by name.
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override;
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        // Visits members through pointers to members, so one list can serve different visitors.
        // Moving a line changes the stored layout. The fills, lines and pens are not visited here,
        // so whoever reads, writes or copies a flower must handle them separately.
        v(&TPatternFlower::FRadius, AsCoordinate);
        v(&TPatternFlower::FAbstand, AsCoordinate);
        v(&TPatternFlower::FBlattLaenge, AsCoordinate);
        v(&TPatternFlower::FBlattBreite, AsCoordinate);
        v(&TPatternFlower::FBlaetter);
        v(&TPatternFlower::FAngle, AsCoordinate);
        v(&TPatternFlower::FDiffColors);
    }

private:
    TGPRectF PetalRect(const TGPPointF& Center) const;

    float FRadius = 20;
    float FAbstand = 2;
    float FBlattLaenge = 40;
    float FBlattBreite = 20;
    int32_t FBlaetter = 8;
    float FAngle = 0;
    std::unique_ptr<TPatternFill> FCenterFill;
    std::unique_ptr<TLineStyle> FCenterLine;
    std::unique_ptr<TPatternFill> FPentalFill;
    std::unique_ptr<TLineStyle> FPentalLine;
    bool FDiffColors = false;
    // The pens have no getter and are not among the Fields, so they are private working state and
    // not part of the stored pattern.
    std::unique_ptr<TGPExtPen> FCenterPen;
    std::unique_ptr<TGPExtPen> FPentalPen;
};

// Settings and drawing hooks of the star kind, with one owned fill, line and pen. Unlike the
// flower it keeps a derived value, the cell side FOuterSize, next to the settings.
class TPatternStar : public TPatternRepeat
{
public:
    TPatternStar();
    explicit TPatternStar(TReader& Reader);
    explicit TPatternStar(const TPatternStar& Source);
    ~TPatternStar() override;

    int32_t Corners() const { return FCorners; }
    // This setter and those for Concav and Radius are defined out of line, while SetAngle and the
    // colour setters just store their value.
    void SetCorners(int32_t Value);
    float Concav() const { return FConcav; }
    void SetConcav(float Value);
    float Radius() const { return FRadius; }
    void SetRadius(float Value);
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    TPatternFill* Fill() const { return FFill.get(); }
    TLineStyle* Line() const { return FLine.get(); }
    bool InColors() const { return FInColors; }
    void SetInColors(bool Value) { FInColors = Value; }
    bool BlendCenter() const { return FBlendCenter; }
    void SetBlendCenter(bool Value) { FBlendCenter = Value; }
    ARGB InnerColor() const { return FInnerColor; }
    void SetInnerColor(ARGB Value) { FInnerColor = Value; }
    // The side of the element's cell.
    float OuterSize() const { return FOuterSize; }

    void ReadValues(TReader& Reader) override;
    using TPatternRepeat::Draw;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override;
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        // FOuterSize is missing from this list because it is derived. Visiting the Fields leaves
        // it at its former value, so it has to be brought up to date after the settings are read
        // or copied.
        v(&TPatternStar::FCorners);
        v(&TPatternStar::FConcav, AsCoordinate);
        v(&TPatternStar::FRadius, AsCoordinate);
        v(&TPatternStar::FAngle, AsCoordinate);
        v(&TPatternStar::FInColors);
        v(&TPatternStar::FBlendCenter);
        v(&TPatternStar::FInnerColor, AsColor);
    }

private:
    void UpdateOuterSize();

    int32_t FCorners = 6;
    float FConcav = 40;
    float FRadius = 100;
    float FAngle = 0;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    bool FInColors = false;
    bool FBlendCenter = false;
    // The top byte of an ARGB value is alpha, so the default is opaque white.
    ARGB FInnerColor = 0xFFFFFFFF;
    // Starts at twice the default FRadius: 2 * 100 = 200.
    float FOuterSize = 200;
    std::unique_ptr<TGPExtPen> FLinePen;
};

// Settings and drawing hooks of the kind with an inner circle and a number of outer ones. Inner
// and outer parts each have their own owned fill, line and pen, so they can be styled
// independently.
class TPatternCircles : public TPatternRepeat
{
public:
    TPatternCircles();
    explicit TPatternCircles(TReader& Reader);
    explicit TPatternCircles(const TPatternCircles& Source);
    ~TPatternCircles() override;

    float InnerRadius() const { return FInnerRadius; }
    void SetInnerRadius(float Value) { FInnerRadius = Value; }
    TPatternFill* InnerFill() const { return FInnerFill.get(); }
    TLineStyle* InnerLine() const { return FInnerLine.get(); }
    int32_t OuterCircles() const { return FOuterCircles; }
    // Takes any count, including zero and negative ones.
    void SetOuterCircles(int32_t Value) { FOuterCircles = Value; }
    float OuterDistance() const { return FOuterDistance; }
    void SetOuterDistance(float Value) { FOuterDistance = Value; }
    float OuterRadius() const { return FOuterRadius; }
    void SetOuterRadius(float Value) { FOuterRadius = Value; }
    float OuterAngle() const { return FOuterAngle; }
    void SetOuterAngle(float Value) { FOuterAngle = Value; }
    TPatternFill* OuterFill() const { return FOuterFill.get(); }
    TLineStyle* OuterLine() const { return FOuterLine.get(); }
    bool DiffColors() const { return FDiffColors; }
    void SetDiffColors(bool Value) { FDiffColors = Value; }

    void ReadValues(TReader& Reader) override;
    using TPatternRepeat::Draw;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override;
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        // As with the flower, only plain values are visited. The two fills and two lines need
        // their own handling, in the same order on reading and writing.
        v(&TPatternCircles::FInnerRadius, AsCoordinate);
        v(&TPatternCircles::FOuterCircles);
        v(&TPatternCircles::FOuterDistance, AsCoordinate);
        v(&TPatternCircles::FOuterRadius, AsCoordinate);
        v(&TPatternCircles::FOuterAngle, AsCoordinate);
        v(&TPatternCircles::FDiffColors);
    }

private:
    float FInnerRadius = 20;
    std::unique_ptr<TPatternFill> FInnerFill;
    std::unique_ptr<TLineStyle> FInnerLine;
    int32_t FOuterCircles = 6;
    float FOuterDistance = 5;
    float FOuterRadius = 10;
    float FOuterAngle = 0;
    std::unique_ptr<TPatternFill> FOuterFill;
    std::unique_ptr<TLineStyle> FOuterLine;
    bool FDiffColors = false;
    std::unique_ptr<TGPExtPen> FInnerPen;
    std::unique_ptr<TGPExtPen> FOuterPen;
};
