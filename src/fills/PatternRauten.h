// Lozenge and Christmas-star patterns: their settings and records. Their drawing follows
// with the shape model; until then they draw nothing.
#pragma once

#include "graphics/BlendFill.h"
#include "fills/PatternTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic) override;
    void Write(TWriter& Writer) const override;
    TGPRectF ElementBounds() const override;

private:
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
    void Write(TWriter& Writer) const;

private:
    std::unique_ptr<TLineStyle> FLine;
    std::unique_ptr<TPatternFill> FFill;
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

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    std::array<std::unique_ptr<TPatternXmasStarTypeInfo>, 3> FStarTypeInfo;
    bool FDoRepeat = true;
    TPatternWeihSternTyp FSternTyp = pwtWeihnachts;
    int32_t FAnzahlSterne = 20;
    TPatternWeihSternTypen FSternArten{pwtWeihnachts, pwtAbgerundet, pwtKonkav};
    TBlendFillType FVerteilMuster = bfColor1;
    bool FVerteilInverse = false;
    bool FVollstaendig = true;
};
