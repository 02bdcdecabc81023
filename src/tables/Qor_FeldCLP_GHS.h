#pragma once

// The hazard-label field: pictograms or transport symbols of the catalogue, a signal word,
// product texts and hazard and precautionary statements in one of five layouts.

#include "document/FeldBasis.h"
#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TFontInfo;
class TGHSSymbol;
class TGPGraphicsPath;
class TPictureView;

enum TCLP_GHSTyp : uint8_t
{
    cgtEinfach, cgtAufteilungA, cgtAufteilungB, cgtAufteilungC, cgtAufteilungD
};
enum TCLP_GHSSignal : uint8_t
{
    cgs_Keins, cgs_Achtung, cgs_Gefahr
};
enum TCLP_GHSSymbole : uint8_t
{
    cgs_Einzeln, cgs_Gekachelt, cgs_Kompakt
};
enum TCLP_GHSSymbolGroesse : uint8_t
{
    cgsg_Optimal, cgsg_Relativ, cgsg_Fest
};

class TFeldCLP_GHS : public TFeldBasis
{
public:
    // The nine fonts; the signal-word font is not part of the record.
    enum TSchrift : uint8_t
    {
        fTx, fPN, fUT, fSW, fMe, fFi, fZu, fHS, fPS, FontCount
    };

    TFeldCLP_GHS();
    TFeldCLP_GHS(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldCLP_GHS(CloneTag Tag, const TFeldCLP_GHS* Source);
    TFeldCLP_GHS(const TFeldCLP_GHS* Source, float OffsetX, float OffsetY);
    ~TFeldCLP_GHS() override;

    QString FeldName() const override;
    bool IsSpecial() const override { return true; }
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void Paint(TMyGraphics* Graphics) override;
    bool PrintsAlike() const override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void PaintShadow(TMyGraphics* Graphics) override;
    void PaintCLP_GHS(TMyGraphics* Graphics, const TGPRectF& OutRect);

    // The selection holds catalogue entries by reference, in ascending id order, each once.
    void SelectSymbol(TGHSSymbol* Symbol);
    void DeselectSymbol(TGHSSymbol* Symbol);
    bool IsSymbolSelected(int32_t ID) const;
    // Fills the view with the catalogue entries of the field's kind, the field's own selected.
    void FillSymbolListe(TPictureView* View) const;
    const TObjPool<TGHSSymbol>& Symbole() const { return *FSymbole; }

    TFontInfo* Font(TSchrift Which) const { return FFonts[Which].get(); }
    // Copies the font into the field's own.
    void SetFont(TSchrift Which, const TFontInfo& Value);

    // The stored values in record order, the pictograms and the fonts included.
    template <class V> static void Fields(V& v);

    // The values, public as the properties of the same name without "F".
    TCLP_GHSTyp FTyp = cgtEinfach;
    TCLP_GHSSignal FSignalwort = cgs_Keins;
    uint8_t FSWortAlign = 1;
    bool FTransport = false;
    TCLP_GHSSymbole FAnordnung = cgs_Einzeln;
    float FSymbAreaSize = 0.4f;
    TCLP_GHSSymbolGroesse FSymbGroesse = cgsg_Optimal;
    float FSymbFest = 300;
    float FSymbRelativ = 0.067f;
    float FSymbMin = 100;
    float FSymbMax = 500;
    float FSymbAbstand = 10;
    QString FText, FProduktname, FUntertitel, FMenge, FFirma, FZusatz, FHSaetze, FPSaetze;
    bool FHUeberschr = false;
    bool FPUeberschr = false;
    bool FTrennlinie = false;
    bool FRahmen = true;
    ARGB FRaFarbe = 0xFF000000;
    float FRaDicke = 2;
    bool FRaRundung = false;
    bool FILinien = true;
    ARGB FILFarbe = 0xFF808080;
    float FILDicke = 1;
    ARGB FFuellung = 0xFFFFFFFF;

    // The squares of N pictograms in Area, in drawing order, along x (Horz) or y.
    struct TAnordnung
    {
        int Modus = 0; // 0 one line, 1 tiled, 2 compact
        std::vector<TGPRectF> Quadrate;
    };
    TAnordnung Anordnung(const TGPRectF& Area, int32_t N, bool Horz) const;

    // The size its texts and pictograms need to stay readable, in tenths of a millimetre: every
    // word of a one-line text whole and each pictogram at least half FSymbMin (its fixed size when
    // it has one). A new label counts a signal word and a pictogram it may not have yet, each
    // pictogram at FSymbMin.
    TGPSizeF ContentSize(TMyGraphics* Graphics, bool ForNew = false) const;

private:
    // What one paint works with: the graphics and the pictograms to draw.
    struct TZeichnen
    {
        TMyGraphics* G;
        std::vector<TGHSSymbol*> Symbole;
    };
    void Linie(TZeichnen& Z, float X1, float Y1, float X2, float Y2) const;
    float PaintText(TZeichnen& Z, const TGPRectF& R, const QString& Text, const TFontInfo& F, int Align,
                    int LineAlign) const;
    float PaintSignalwort(TZeichnen& Z, const TGPRectF& R, int Align, int LineAlign) const;
    void PaintProduktBlock(TZeichnen& Z, TGPRectF& T) const;
    void PaintUntenTexte(TZeichnen& Z, TGPRectF& T) const;
    float PaintSatzBlock(TZeichnen& Z, const TGPRectF& T, const QString& Text, TSchrift Schrift) const;
    void PaintSaetze(TZeichnen& Z, TGPRectF T) const;
    void PaintEinfach(TZeichnen& Z, TGPRectF R) const;
    void PaintAufteilungAB(TZeichnen& Z, TGPRectF R, bool B) const;
    void PaintAufteilungC(TZeichnen& Z, TGPRectF R) const;
    void PaintAufteilungD(TZeichnen& Z, TGPRectF R) const;
    void PaintSymbole(TZeichnen& Z, const TGPRectF& Area, bool Horz) const;
    // Draws the notice instead of the label where the field is smaller than its content needs.
    bool PaintTooSmall(TMyGraphics* Graphics);

    void CreateObjects();
    void AssignValues(const TFeldCLP_GHS* Source);
    // The rounded rectangle with corners of min(a tenth of the shorter side, 3 mm).
    static void RoundRectPath(TGPGraphicsPath* Path, const TGPRectF& Rect);

    static int CompareID(const TGHSSymbol* A, const TGHSSymbol* B);
    static QString SymbolName(const TGHSSymbol* S);

    std::unique_ptr<TObjPool<TGHSSymbol>> FSymbole;
    std::array<std::unique_ptr<TFontInfo>, FontCount> FFonts;
};
