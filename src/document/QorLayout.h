#pragma once

// The label designer's layout document: the chosen label sheet, one page per label kind of it
// (each with one label region), the counters A to D, the print date and the print settings
// saved with a layout, and the number of printable labels per sheet.

#include "document/LabelSheet.h"
#include "document/LayoutBasis.h"
#include "document/LayoutBereich.h"
#include "foundation/MyDate.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TPreviewHandle;

class TDesignWindow;
class TGPBitmap;
class TLayoutSeite;
class TMyGraphics;
class TReader;
class TStrings;
class TWriter;

enum TDruckDatumQuelle : int32_t
{
    ddqTagesdatum,
    ddqOffset,
    ddqFestDatum
};

enum TDruckArt : int32_t
{
    daGleich,
    daSeriendruck
};

// Paints label design 1 with its fields on the preview picture.
using TPreviewPaintProc = std::function<void(TMyGraphics* Graphics, TLayoutBereich* Bereich)>;

// The label region: fields moved past its right or bottom edge are moved back.
class TQorBereich : public TLayoutBereich
{
public:
    using TLayoutBereich::TLayoutBereich;
    void CorrectFieldPos(TGPRectF& WinRect) const override;
};

class TQorLayout : public TLayoutBasis
{
public:
    static constexpr int32_t Unbegrenzt = 2147483647;
    // The version of the sheet record this program writes.
    static constexpr int32_t BlattRecordVersion = 4;

    TQorLayout(TDesignWindow* LayoutWindow, TPreviewHandle* Preview);
    ~TQorLayout() override;

    std::unique_ptr<TLayoutBereich> CreateBereich() override;
    void _ReadV12(TReader& Reader) override;
    void _ReadBlattArten(TReader& Reader) override;
    void _ReadLayout(TReader& Reader) override;
    void _WriteLayout(TWriter& Writer) const override;
    void FillBereiche(TStrings* Strings) const override;
    using TLayoutBasis::FillBereiche;
    void Assign(const TLayoutBasis& Source) override;
    std::unique_ptr<TLayoutBasis> Clone() const override;
    using TLayoutBasis::GetBereich;
    TLayoutBereich* GetBereichAlt(int32_t Bereich) const override;
    bool IsDefault() const override;
    void SetDefault() override;

    // Every page keeps one empty layer, a cleared grid and no guide lines.
    void Clear();
    // Fits the pages to the sheet: Neu gives the regions their defaults, else they only resize.
    void SetEtikett(bool Neu);
    void AddEtikettSeite(int32_t ImageIdx, const QString& IconName, const QString& Name);
    TLayoutSeite* GetEtikett1() const;
    TLayoutSeite* GetEtikett2() const;
    TLayoutBereich* GetLayoutEtikett1() const;
    TLayoutBereich* GetLayoutEtikett2() const;
    int32_t AnzahlEtiketten() const;
    void GetPreviewTabs(TStrings* Strings) const;

    bool BlattDrehen() const;
    // A label rectangle of the sheet as it lies on the printed page (turned on a tilted sheet).
    TGPRectF AufDruckseite(const TGPRectF& R) const;
    TPrinterOrientation GetOrientation() const;
    TDateTime GetAktDruckDatum() const;

    int32_t GetStartWert(int32_t Index) const { return FStartWert[Idx(Index)]; }
    void SetStartWert(int32_t Index, int32_t Value) { FStartWert[Idx(Index)] = Value; }
    int32_t GetEndWert(int32_t Index) const { return FEndWert[Idx(Index)]; }
    void SetEndWert(int32_t Index, int32_t Value) { FEndWert[Idx(Index)] = Value; }
    int32_t GetSchrittweite(int32_t Index) const { return FSchrittweite[Idx(Index)]; }
    void SetSchrittweite(int32_t Index, int32_t Value) { FSchrittweite[Idx(Index)] = Value; }
    int32_t GetAktStand(int32_t Index) const { return FAktStand[Idx(Index)]; }
    void SetAktStand(int32_t Index, int32_t Value) { FAktStand[Idx(Index)] = Value; }
    bool GetWertSpeichern(int32_t Index) const { return FWertSpeichern[Idx(Index)]; }
    void SetWertSpeichern(int32_t Index, bool Value) { FWertSpeichern[Idx(Index)] = Value; }
    // Loads a document's print counters from the layout.
    void SetAktZaehler(std::array<TDruckZaehler, 4>& Zaehler) const;
    // Takes the step values back from a document's print counters.
    void UpdateAktDelta(const std::array<TDruckZaehler, 4>& Zaehler);

    void UpdateDruckEtiketten();
    // True when a label at that sheet rectangle is printed under the last-row rule.
    bool CheckLastRow(const TGPRectF& EtiRect) const;
    int32_t GetDruckEtiketten() const;

    // The longest side of the preview picture, whatever the label's size.
    static constexpr int32_t PreviewMaxSide = 1024;
    // Boolean True, then label design 1 as a PNG of 16-bit pixels at 5 pixels per millimetre;
    // a label longer than PreviewMaxSide pixels is drawn smaller, its sides' ratio kept.
    void WritePreviewImage(TWriter& Writer, const TPreviewPaintProc& Paint) const;
    // The preview picture alone.
    std::unique_ptr<TGPBitmap> PreviewBitmap(const TPreviewPaintProc& Paint) const;

    TDesignWindow* LayoutWindow() const { return FLayoutWindow; }
    TPreviewHandle* Preview() const { return FPreview; }
    TLayoutBlatt* Blatt() const { return FBlatt; }

    TEtikettenBlatt* FEtikettenBlatt = nullptr; // a sheet of the catalogue, not owned
    bool FBlattKippen = false;
    bool FLetzteReihe = false;
    float FUnbedruckbar = 0;
    float FFuellZugabe = 0;
    std::array<int32_t, 4> FStartWert{1, 1, 1, 1};
    std::array<int32_t, 4> FEndWert{Unbegrenzt, Unbegrenzt, Unbegrenzt, Unbegrenzt};
    std::array<int32_t, 4> FSchrittweite{0, 0, 0, 0};
    std::array<int32_t, 4> FAktStand{1, 1, 1, 1};
    std::array<bool, 4> FWertSpeichern{true, true, true, true};
    int32_t FAnzKopien = 0;
    int32_t FDruckEtiketten1 = 0;
    int32_t FDruckEtiketten2 = 0;
    TDruckDatumQuelle FDruDatQuelle = ddqTagesdatum;
    int32_t FDruDatOffsetT = 0;
    int32_t FDruDatOffsetW = 0;
    int32_t FDruDatOffsetM = 0;
    int32_t FDruDatOffsetJ = 0;
    TDateTime FDruDatFest = 0;
    TDruckArt FDruckArt = daGleich;
    QString FDrucker;
    bool FDruSchnittMarken = false;
    bool FDruSchnittLinien = false;
    float FDruLinienDicke = 0;
    ARGB FDruLinienFarbe = 0;

private:
    static size_t Idx(int32_t Index) { return size_t(Index & 3); }
    // The print settings a layout without them takes.
    void DefaultDruckWerte();
    void DefaultZaehler();
    // Label kind k of the sheet: the region's defaults, or only its new size.
    void FitBereich(TLayoutBereich* Bereich, const TEtikettenInfo& Info, bool Neu) const;
    void FitFLinien(TLayoutSeite* Seite) const;
    // Page 1 goes: its fields move to label design 1 first.
    void RemoveEtikett2();
    int32_t ZaehleEtiketten(const TEtikettenInfo& Info, bool Versetzt) const;

    TDesignWindow* FLayoutWindow;
    TPreviewHandle* FPreview;
    TLayoutBlatt* FBlatt = nullptr;
};

// Now, with the date of Today().
TDateTime AktZeit();

// The current document's layout; none before one is made.
TQorLayout* GetLayout();
void SetLayout(TQorLayout* Layout);
