// Confetti: stored round dots scattered over the rectangle by a density gradient.
#pragma once

#include "graphics/BlendFill.h"
#include "fills/PatternTypes.h"
#include "graphics/Colors.h"

#include <cstdint>
#include <memory>
#include <vector>

class TGPBitmap;
class TGPGraphics;

// Set by the print loop while it prints; patterns then draw for the printer.
bool PrintingActive();
// The flag is one for the whole process and does not count calls. With nested print jobs the first
// false ends it for all of them, and a job that fails has to reset it too.
void SetPrintingActive(bool Value);

// Where a new colour comes from: the fixed colour, a pick from the list, or a random one. The
// numbers are written to the stream, so existing values must keep their order. A new one goes at
// the end and raises the count given to PatternOrdinal below.
enum TPatternKonfettiFarben : int32_t
{
    pkfEinfarbig,
    pkfAuswahl,
    pkfZufaellig
};

// One dot. Its position is a fraction of the target rectangle but its size is absolute, so a
// larger rectangle spreads the dots without enlarging them.
class TPatternKonfettiBlatt
{
public:
    TPatternKonfettiBlatt(ARGB Farbe, float Groesse);
    explicit TPatternKonfettiBlatt(TReader& Reader);
    TPatternKonfettiBlatt(const TPatternKonfettiBlatt& Source) = default;

    float RelPosX() const { return FRelPosX; }
    void SetRelPosX(float Value) { FRelPosX = Value; }
    float RelPosY() const { return FRelPosY; }
    void SetRelPosY(float Value) { FRelPosY = Value; }
    float Size() const { return FSize; }
    // The way to change the size, because it keeps FHalfSize in step with FSize.
    void SetSize(float Value);
    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value) { FColor = Value; }

    // The dot relative to OutRect's origin and size.
    void Draw(TGPGraphics* Graphics, const TGPRectF& OutRect) const;
    void Write(TWriter& Writer) const;

    // The stored values, in stream order.
    template <class V> static void Fields(V& v)
    {
        // FHalfSize is left out because the reading constructor derives it from FSize.
        v(&TPatternKonfettiBlatt::FRelPosX, AsCoordinate);
        v(&TPatternKonfettiBlatt::FRelPosY, AsCoordinate);
        v(&TPatternKonfettiBlatt::FSize, AsCoordinate);
        v(&TPatternKonfettiBlatt::FColor, AsColor);
    }

private:
    float FRelPosX = 0;
    float FRelPosY = 0;
    float FSize = 0;
    ARGB FColor = 0;
    float FHalfSize = 0;
};

// Owns the dots and the settings they were rolled from. The dots themselves are stored, so a
// loaded pattern looks the same as the saved one instead of being rolled anew.
class TPatternKonfetti : public TPatternBasic
{
public:
    TPatternKonfetti();
    explicit TPatternKonfetti(TReader& Reader);
    explicit TPatternKonfetti(const TPatternKonfetti& Source);
    ~TPatternKonfetti() override;

    int32_t BlaettchenMenge() const { return int32_t(FBlaettchen.size()); }
    void SetBlaettchenMenge(int32_t Value);
    // Null outside the list. The pattern owns the dot. Adding dots keeps the pointer valid, but it
    // dangles once the list is shortened past it or the values are read again.
    TPatternKonfettiBlatt* Blatt(int32_t Index) const;
    TBlendFillType VerteilMuster() const { return FVerteilMuster; }
    // Pattern and inverse flag only take effect with the next Verteilen.
    void SetVerteilMuster(TBlendFillType Value) { FVerteilMuster = Value; }
    bool VerteilInverse() const { return FVerteilInverse; }
    void SetVerteilInverse(bool Value) { FVerteilInverse = Value; }
    TPatternKonfettiFarben Farben() const { return FFarben; }
    // The colour settings apply to dots created later. Existing ones change with the next Faerben.
    void SetFarben(TPatternKonfettiFarben Value) { FFarben = Value; }
    ARGB FarbeFest() const { return FFarbeFest; }
    void SetFarbeFest(ARGB Value) { FFarbeFest = Value; }
    const std::vector<ARGB>& FarbenListe() const { return FFarbenListe; }
    TRandomColorRange FarbenZufall() const { return FFarbenZufall; }
    void SetFarbenZufall(TRandomColorRange Value) { FFarbenZufall = Value; }
    bool FarbenGrau() const { return FFarbenGrau; }
    void SetFarbenGrau(bool Value) { FFarbenGrau = Value; }
    float MinGroesse() const { return FMinGroesse; }
    // Updates the derived size span but leaves existing dots as they are until NeueGroessen.
    void SetMinGroesse(float Value);
    float MaxGroesse() const { return FMaxGroesse; }
    void SetMaxGroesse(float Value);
    bool Vollstaendig() const { return FVollstaendig; }
    // Drops the cached bitmap, since the inset is applied while that bitmap is built.
    void SetVollstaendig(bool Value);

    void Verteilen();
    void Faerben();
    void NeueGroessen();
    void FarbeAdd(ARGB Color);
    void FarbeInsert(ARGB Color, int32_t Index);
    void FarbeDelete(int32_t Index);
    void FarbeMove(int32_t FromIndex, int32_t ToIndex);
    // The list colour at Index; nothing outside the list.
    void SetFarbeAt(int32_t Index, ARGB Color);
    void FarbenAnzahl(int32_t Anzahl);
    // Whether a screen rendering is cached.
    bool HasCache() const { return FBitmap != nullptr; }

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternKonfetti::FBlaettchen, AsPatternList);
        // PatternOrdinal gets the number of values of the enumeration, which is the last value
        // plus one. It has to follow when the enumeration grows.
        v(&TPatternKonfetti::FVerteilMuster, PatternOrdinal(BlendFillTypeCount));
        v(&TPatternKonfetti::FVerteilInverse);
        v(&TPatternKonfetti::FFarben, PatternOrdinal(3));
        v(&TPatternKonfetti::FFarbeFest, AsColor);
        v(&TPatternKonfetti::FFarbenListe, AsColorList);
        v(&TPatternKonfetti::FFarbenZufall, PatternOrdinal(rcrVeryDark + 1));
        v(&TPatternKonfetti::FFarbenGrau);
        v(&TPatternKonfetti::FMinGroesse, AsCoordinate);
        v(&TPatternKonfetti::FMaxGroesse, AsCoordinate);
        v(&TPatternKonfetti::FVollstaendig);
    }

private:
    void UpdateSizeRange();
    ARGB NewColor() const;
    float NewSize() const;

    std::vector<std::unique_ptr<TPatternKonfettiBlatt>> FBlaettchen;
    TBlendFillType FVerteilMuster = bfColor1;
    bool FVerteilInverse = false;
    TPatternKonfettiFarben FFarben = pkfZufaellig;
    ARGB FFarbeFest = 0xFFFFD700;
    std::vector<ARGB> FFarbenListe{0xFFFF0000, 0xFF0000FF, 0xFF008000, 0xFFFFFF00};
    TRandomColorRange FFarbenZufall = rcrBright;
    bool FFarbenGrau = false;
    float FMinGroesse = 25;
    float FMaxGroesse = 25;
    bool FVollstaendig = true;
    // This flag and the span below are derived by UpdateSizeRange. The defaults agree with it: 25
    // equals 25, hence fixed and no span.
    bool FFesteGroesse = true;
    int32_t FDeltaGroesse = 0;
    std::unique_ptr<TGPBitmap> FBitmap;
    // Size and resolution the bitmap was built for. They mean something only while FBitmap is set.
    float FOutWidth = 0;
    float FOutHeight = 0;
    float FOutDpiX = 0;
    float FOutDpiY = 0;
};
