// Lozenge and Christmas-star patterns: lozenge stars and tumbling blocks, and stars on the
// grid or scattered at random over a density map.
#pragma once

#include "graphics/BlendFill.h"
#include "fills/PatternTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBitmap;
class TGPExtPen;
class TLineStyle;
class TPatternFill;

class TPatternRauten : public TPatternRepeat
{
public:
    TPatternRauten();
    explicit TPatternRauten(TReader& Reader);
    explicit TPatternRauten(const TPatternRauten& Source);
    ~TPatternRauten() override;

    bool Stars() const { return FStars; }
    void SetStars(bool Value);
    int32_t Anzahl() const { return FAnzahl; }
    void SetAnzahl(int32_t Value);
    float Groesse() const { return FGroesse; }
    void SetGroesse(float Value);
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    TPatternFill* Fill() const { return FFill.get(); }
    TLineStyle* Line() const { return FLine.get(); }
    bool BlendCenter() const { return FBlendCenter; }
    void SetBlendCenter(bool Value) { FBlendCenter = Value; }
    bool BlendReverse() const { return FBlendReverse; }
    void SetBlendReverse(bool Value) { FBlendReverse = Value; }
    float OuterSize() const { return FOuterSize; }

    void ReadValues(TReader& Reader) override;
    using TPatternRepeat::Draw;
    // Stars on the grid, blocks on their own lattice of rows G * sin 120 apart.
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override;
    // Each lozenge in its own frame at its apex, turned by its direction.
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

    // A lozenge of the element: its apex, direction and half apex angle in degrees.
    struct TLozenge
    {
        TGPPointF Apex;
        double Direction;
        double Half;
    };
    // The lozenges of the element centred at Center; a star gives at most MaxLozenges.
    std::vector<TLozenge> Lozenges(const TGPPointF& Center) const;
    // The corners of a lozenge: A, E turned by d - h, (A.X + G, A.Y) turned by d, E turned by d + h.
    static std::array<TGPPointF, 4> Corners(const TLozenge& Lozenge, float G);
    // The centres of the blocks' lattice over OutRect; none when G does not advance there.
    std::vector<TGPPointF> BlockCenters(const TGPRectF& OutRect) const;
    static constexpr int32_t MaxLozenges = 360;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternRauten::FStars);
        v(&TPatternRauten::FAnzahl);
        v(&TPatternRauten::FGroesse, AsCoordinate);
        v(&TPatternRauten::FAngle, AsCoordinate);
        v(&TPatternRauten::FBlendCenter);
        v(&TPatternRauten::FBlendReverse);
    }

private:
    std::unique_ptr<TGPExtPen> FLinePen;
    bool FStars = false;
    int32_t FAnzahl = 6;
    float FGroesse = 100;
    float FAngle = 0;
    std::unique_ptr<TPatternFill> FFill;
    std::unique_ptr<TLineStyle> FLine;
    bool FBlendCenter = false;
    bool FBlendReverse = false;
    float FOuterSize = 200;
};

enum TPatternWeihSternTyp : int32_t
{
    pwtWeihnachts,
    pwtAbgerundet,
    pwtKonkav
};

using TPatternWeihSternTypen = std::vector<TPatternWeihSternTyp>;

class TPatternXmasStarTypeInfo
{
public:
    TPatternXmasStarTypeInfo(ARGB Color1, ARGB Color2);
    explicit TPatternXmasStarTypeInfo(TReader& Reader);
    TPatternXmasStarTypeInfo(const TPatternXmasStarTypeInfo& Source);
    ~TPatternXmasStarTypeInfo();

    int32_t SpitzenMin = 4;
    int32_t SpitzenMax = 4;
    float SizeMin = 100;
    float SizeMax = 150;
    float AngleMin = 0;
    float AngleMax = 0;
    float SharpMin = 90;
    float SharpMax = 90;
    float Abrundung = 0;
    bool BlendCenter = false;
    bool BlendReverse = false;

    TLineStyle* Line() const { return FLine.get(); }
    TPatternFill* Fill() const { return FFill.get(); }
    // Set at each random placement: whether the size range is open.
    bool SizeRandom() const { return FSizeRandom; }
    void SetSizeRandom(bool Value) { FSizeRandom = Value; }
    void Write(TWriter& Writer) const;

    template <class V> static void Fields(V& v)
    {
        v(&TPatternXmasStarTypeInfo::FFill, AsNewRecord);
        v(&TPatternXmasStarTypeInfo::FLine, AsNewRecord);
        v(&TPatternXmasStarTypeInfo::SpitzenMin);
        v(&TPatternXmasStarTypeInfo::SpitzenMax);
        v(&TPatternXmasStarTypeInfo::SizeMin, AsCoordinate);
        v(&TPatternXmasStarTypeInfo::SizeMax, AsCoordinate);
        v(&TPatternXmasStarTypeInfo::AngleMin, AsCoordinate);
        v(&TPatternXmasStarTypeInfo::AngleMax, AsCoordinate);
        v(&TPatternXmasStarTypeInfo::SharpMin, AsCoordinate);
        v(&TPatternXmasStarTypeInfo::SharpMax, AsCoordinate);
        v(&TPatternXmasStarTypeInfo::Abrundung, AsCoordinate);
        v(&TPatternXmasStarTypeInfo::BlendCenter);
        v(&TPatternXmasStarTypeInfo::BlendReverse);
    }

    // The pen of a used line, for one draw.
    void CreatePen();
    void FreePen();
    const TGPExtPen* LinePen() const { return FLinePen.get(); }

private:
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TGPExtPen> FLinePen;
    std::unique_ptr<TPatternFill> FFill;
    bool FSizeRandom = false;
};

// One star placed at random.
class TPatternXmasStarInfo
{
public:
    explicit TPatternXmasStarInfo(TPatternWeihSternTyp Typ);
    TPatternXmasStarInfo(const TPatternXmasStarInfo& Source);
    ~TPatternXmasStarInfo();
    TPatternXmasStarInfo& operator=(const TPatternXmasStarInfo&) = delete;

    TPatternWeihSternTyp SternTyp = pwtWeihnachts;
    TGPPointF Center{0, 0};
    float Groesse = 0;
    int32_t Spitzen = 0;
    float Drehung = 0;
    float Schaerfe = 0;
    float Abrundung = 0;

    float Radius() const { return Groesse / 2; }
    void SetRadius(float Value) { Groesse = 2 * Value; }
    const TGPGraphicsPath* Path() const { return FPath.get(); }
    // Adds the outline by the kind's routine, the diameter multiplied by Scale.
    void GetPath(TGPGraphicsPath* Path, float Scale) const;
    void UpdatePath();
    // Shrinks against each conflicting star in turn; false when a shrink is not possible or
    // would go below MinSize.
    bool ShrinkIsOK(const std::vector<const TPatternXmasStarInfo*>& Conflicts, float MinSize);

private:
    std::unique_ptr<TGPGraphicsPath> FPath;
};

class TPatternXmasStar : public TPatternRepeat
{
public:
    TPatternXmasStar();
    explicit TPatternXmasStar(TReader& Reader);
    explicit TPatternXmasStar(const TPatternXmasStar& Source);
    ~TPatternXmasStar() override;

    TPatternXmasStarTypeInfo* Weih() const { return FStarTypeInfo[pwtWeihnachts].get(); }
    TPatternXmasStarTypeInfo* Abgr() const { return FStarTypeInfo[pwtAbgerundet].get(); }
    TPatternXmasStarTypeInfo* Konk() const { return FStarTypeInfo[pwtKonkav].get(); }
    bool DoRepeat() const { return FDoRepeat; }
    void SetDoRepeat(bool Value) { FDoRepeat = Value; }
    TPatternWeihSternTyp SternTyp() const { return FSternTyp; }
    void SetSternTyp(TPatternWeihSternTyp Value) { FSternTyp = Value; }
    int32_t AnzahlSterne() const { return FAnzahlSterne; }
    void SetAnzahlSterne(int32_t Value) { FAnzahlSterne = Value; }
    const TPatternWeihSternTypen& SternArten() const { return FSternArten; }
    void SetSternArten(bool Abgr, bool Konk, bool Weih);
    TBlendFillType VerteilMuster() const { return FVerteilMuster; }
    void SetVerteilMuster(TBlendFillType Value) { FVerteilMuster = Value; }
    bool VerteilInverse() const { return FVerteilInverse; }
    void SetVerteilInverse(bool Value) { FVerteilInverse = Value; }
    bool Vollstaendig() const { return FVollstaendig; }
    void SetVollstaendig(bool Value) { FVollstaendig = Value; }
    // Drops the placed stars; the next draw places new ones.
    void Verteilen();
    const std::vector<std::unique_ptr<TPatternXmasStarInfo>>& RandomStars() const { return FRandomStars; }
    TPatternXmasStarTypeInfo* TypeInfo(TPatternWeihSternTyp Typ) const { return FStarTypeInfo[size_t(Typ)].get(); }
    float OuterSize() const { return FOuterSize; }

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic) override;
    void Write(TWriter& Writer) const override;
    // Repeat mode: the star of SternTyp at the kind's largest values.
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override;
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center) override;
    TGPRectF ElementBounds() const override;

    // Random mode places at most this many stars, whatever AnzahlSterne says.
    static constexpr int32_t MaxStars = 2000;

private:
    // Places the stars anew for R when none are placed or R differs from the last one.
    void EnsurePlaced(const TGPRectF& R);
    void PlaceStars(const TGPRectF& R);
    void PlaceStar(TPatternWeihSternTyp Typ, const TGPRectF& R, const TBitmap& Map);
    void PaintStar(TMyGraphics* Graphics, const TGPGraphicsPath* Path, TPatternWeihSternTyp Typ,
                   const TGPPointF& Center, float Diameter);

    std::array<std::unique_ptr<TPatternXmasStarTypeInfo>, 3> FStarTypeInfo;
    bool FDoRepeat = true;
    TPatternWeihSternTyp FSternTyp = pwtWeihnachts;
    int32_t FAnzahlSterne = 20;
    TPatternWeihSternTypen FSternArten{pwtWeihnachts, pwtAbgerundet, pwtKonkav};
    TBlendFillType FVerteilMuster = bfColor1;
    bool FVerteilInverse = false;
    bool FVollstaendig = true;
    float FOuterSize = 150;
    std::vector<std::unique_ptr<TPatternXmasStarInfo>> FRandomStars;
    TGPRectF FOldOutRect{0, 0, 0, 0};
};
