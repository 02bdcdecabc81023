// Squares: one block of stored squares placed in the rectangle, each with its own
// colours, gradient and turn.
#pragma once

#include "graphics/BlendFill.h"
#include "fills/PatternTypes.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff.h"

#include <cstdint>
#include <memory>
#include <vector>

class TGPGraphics;

// The numeric values go into the stream through Fields, which bounds them with PatternOrdinal(5);
// pqfVerlaufF, at 4, is the highest. Appending a value needs that bound raised, and reordering the
// values would change the meaning of stored data.
enum TPatternQuadrateFarben : int32_t
{
    pqfEinfarbig,
    pqfAuswahl,
    pqfZufaellig,
    pqfVerlaufQ,
    pqfVerlaufF
};

// Holds colours, gradient and turn of one square but neither its place nor its size.
class TPatternQuadratInfo
{
public:
    TPatternQuadratInfo(ARGB Farbe1, ARGB Farbe2, TBlendFillType Verlauf);
    explicit TPatternQuadratInfo(TReader& Reader);
    TPatternQuadratInfo(const TPatternQuadratInfo& Source) = default;

    ARGB Color1() const { return FColor1; }
    ARGB Color2() const { return FColor2; }
    TBlendFillType Verlauf() const { return FVerlauf; }
    float Drehung() const { return FDrehung; }
    void SetDrehung(float Value) { FDrehung = Value; }

    // The caller supplies position and size on each call, so a change of the block's measurements
    // needs no update of the stored squares.
    void Draw(TGPGraphics* Graphics, float X, float Y, float HalfSize, float Size) const;
    void SetEinfarbig(ARGB Farbe);
    void SetVerlauf(ARGB Farbe1, ARGB Farbe2, TBlendFillType Verlauf);
    void Write(TWriter& Writer) const;

    // The order of these calls is the order of the values in the stream, so a line must not be
    // moved or dropped on its own.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternQuadratInfo::FColor1, AsColor);
        v(&TPatternQuadratInfo::FColor2, AsColor);
        v(&TPatternQuadratInfo::FVerlauf, PatternOrdinal(BlendFillTypeCount));
        v(&TPatternQuadratInfo::FDrehung, AsCoordinate);
    }

private:
    ARGB FColor1;
    ARGB FColor2;
    TBlendFillType FVerlauf;
    float FDrehung = 0;
};

// Owns its squares through unique_ptr, which rules out a compiler-made copy; that is why the copy
// constructor is declared by hand, unlike the defaulted one of a single square.
class TPatternQuadrateReihe
{
public:
    TPatternQuadrateReihe(int32_t Spalten, ARGB Farbe1, ARGB Farbe2, TBlendFillType Verlauf);
    explicit TPatternQuadrateReihe(TReader& Reader);
    TPatternQuadrateReihe(const TPatternQuadrateReihe& Source);

    void ChangeSpalten(int32_t Spalten);
    int32_t Count() const { return int32_t(FQuadrate.size()); }
    // Null outside the row.
    TPatternQuadratInfo* Items(int32_t Index) const;
    void Write(TWriter& Writer) const;

    template <class V> static void Fields(V& v) { v(&TPatternQuadrateReihe::FQuadrate, AsPatternList); }

private:
    // Each square sits in its own allocation, so its address survives growth of the vector but
    // ends with the square itself.
    std::vector<std::unique_ptr<TPatternQuadratInfo>> FQuadrate;
};

// Keeps two layers: the settings for the whole block, and the squares with their own colours and
// turns. Size, gap, distances and alignment exist only as block settings, while a colour or a turn
// exists both here and in each square.
class TPatternQuadrate : public TPatternBasic
{
public:
    TPatternQuadrate();
    explicit TPatternQuadrate(TReader& Reader);
    // Being explicit, this allows a copy only by direct construction; passing an existing pattern
    // by value or writing T a = b does not compile.
    explicit TPatternQuadrate(const TPatternQuadrate& Source);
    ~TPatternQuadrate() override;

    // Null outside the block.
    TPatternQuadratInfo* Quadrate(int32_t Spalte, int32_t Reihe) const;
    int32_t Reihen() const { return FReihen; }
    void SetReihen(int32_t Value);
    int32_t Spalten() const { return FSpalten; }
    void SetSpalten(int32_t Value);
    float Groesse() const { return FGroesse; }
    // Storing the number is enough here, because no square keeps a size of its own.
    void SetGroesse(float Value) { FGroesse = Value; }
    float Zwischenraum() const { return FZwischenraum; }
    void SetZwischenraum(float Value) { FZwischenraum = Value; }
    float Drehung() const { return FDrehung; }
    void SetDrehung(float Value);
    TBlendFillType DrehVerlauf() const { return FDrehVerlauf; }
    void SetDrehVerlauf(TBlendFillType Value);
    bool DrehInverse() const { return FDrehInverse; }
    void SetDrehInverse(bool Value);
    bool DrehZufall() const { return FDrehZufall; }
    void SetDrehZufall(bool Value);
    TPatternQuadrateFarben Farben() const { return FFarben; }
    void SetFarben(TPatternQuadrateFarben Value);
    TBlendFillType FarbVerlauf() const { return FFarbVerlauf; }
    void SetFarbVerlauf(TBlendFillType Value);
    ARGB Farbe1() const { return FFarbe1; }
    void SetFarbe1(ARGB Value);
    ARGB Farbe2() const { return FFarbe2; }
    void SetFarbe2(ARGB Value);
    // Returns a reference to the member itself, so later edits of the list show through it, and
    // iterators taken from it may become invalid.
    const std::vector<ARGB>& FarbenListe() const { return FFarbenListe; }
    TRandomColorRange FarbenZufall() const { return FFarbenZufall; }
    void SetFarbenZufall(TRandomColorRange Value);
    bool FarbenGrau() const { return FFarbenGrau; }
    void SetFarbenGrau(bool Value);
    float HAbstand() const { return FHAbstand; }
    void SetHAbstand(float Value) { FHAbstand = Value; }
    float VAbstand() const { return FVAbstand; }
    void SetVAbstand(float Value) { FVAbstand = Value; }
    TRectAlign HAlign() const { return FHAlign; }
    void SetHAlign(TRectAlign Value) { FHAlign = Value; }
    TRectAlign VAlign() const { return FVAlign; }
    void SetVAlign(TRectAlign Value) { FVAlign = Value; }

    void Faerben();
    void Drehen();
    void FarbeAdd(ARGB Color);
    void FarbeInsert(ARGB Color, int32_t Index);
    void FarbeDelete(int32_t Index);
    void FarbeMove(int32_t FromIndex, int32_t ToIndex);
    // The list colour at Index; nothing outside the list.
    void SetFarbeAt(int32_t Index, ARGB Color);
    void FarbenAnzahl(int32_t Anzahl);
    // The block's top-left corner in R.
    TGPPointF Origin(const TGPRectF& R) const;
    float BlockWidth() const;
    float BlockHeight() const;

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        // The rows come ahead of the two counts in the stream, so a reader has the squares before
        // it knows FReihen and FSpalten.
        v(&TPatternQuadrate::FQuadrate, AsPatternList);
        v(&TPatternQuadrate::FReihen);
        v(&TPatternQuadrate::FSpalten);
        v(&TPatternQuadrate::FGroesse, AsCoordinate);
        v(&TPatternQuadrate::FZwischenraum, AsCoordinate);
        v(&TPatternQuadrate::FDrehung, AsCoordinate);
        v(&TPatternQuadrate::FDrehVerlauf, PatternOrdinal(BlendFillTypeCount));
        v(&TPatternQuadrate::FDrehInverse);
        v(&TPatternQuadrate::FDrehZufall);
        // The argument is the number of values and not the highest one: 5 admits 0 to 4,
        // pqfEinfarbig to pqfVerlaufF.
        v(&TPatternQuadrate::FFarben, PatternOrdinal(5));
        v(&TPatternQuadrate::FFarbVerlauf, PatternOrdinal(BlendFillTypeCount));
        v(&TPatternQuadrate::FFarbe1, AsColor);
        v(&TPatternQuadrate::FFarbe2, AsColor);
        v(&TPatternQuadrate::FFarbenListe, AsColorList);
        // Adding one to the last enumerator gives the count, so a range appended after rcrVeryDark
        // needs a new expression here.
        v(&TPatternQuadrate::FFarbenZufall, PatternOrdinal(rcrVeryDark + 1));
        v(&TPatternQuadrate::FFarbenGrau);
        v(&TPatternQuadrate::FHAbstand, AsCoordinate);
        v(&TPatternQuadrate::FVAbstand, AsCoordinate);
        v(&TPatternQuadrate::FHAlign, PatternOrdinal(3));
        v(&TPatternQuadrate::FVAlign, PatternOrdinal(3));
    }

private:
    // The outer index is the row and the inner one the column, the reverse of the argument order
    // of Quadrate(Spalte, Reihe).
    std::vector<std::unique_ptr<TPatternQuadrateReihe>> FQuadrate;
    // This count and FSpalten are stored beside the rows and not derived from them, so code that
    // changes one must keep the other in step.
    int32_t FReihen = 10;
    int32_t FSpalten = 10;
    float FGroesse = 30;
    float FZwischenraum = 10;
    float FDrehung = 0;
    TBlendFillType FDrehVerlauf = bfColor1;
    bool FDrehInverse = false;
    bool FDrehZufall = false;
    TPatternQuadrateFarben FFarben = pqfEinfarbig;
    TBlendFillType FFarbVerlauf = bfColor1;
    ARGB FFarbe1 = 0xFFBA55D3;
    // The alpha byte is 0, so this default is fully transparent, whereas FFarbe1 is opaque.
    ARGB FFarbe2 = 0x00FFFFFF;
    std::vector<ARGB> FFarbenListe{0xFFDB7093, 0xFFD2B48C, 0xFFDA70D6, 0xFFBDB76B};
    TRandomColorRange FFarbenZufall = rcrMiddle;
    bool FFarbenGrau = false;
    float FHAbstand = 20;
    float FVAbstand = 20;
    TRectAlign FHAlign = raCenter;
    TRectAlign FVAlign = raCenter;
};
