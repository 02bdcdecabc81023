#pragma once

// The table field: columns of text cells with a header row, fills, grid lines, cell effects, a
// cell shadow and an outline that can shrink to the table. TFeldTabelle holds the data, the record,
// the layout and the drawing; the program's classes in Qor_FeldTabelle.h supply the columns.

#include "document/FeldFlaeche.h"
#include "foundation/RecordFields.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TFillInfo;
class TFontInfo;
class TGPFont;
class TGPPen;
class TGPSolidBrush;
class TGPStringFormat;
class TMyGraphics;
class TReader;
class TWriter;

enum TTabSpBreite : uint8_t { tsbFest, tsbRelativ, tsbAuto };
enum TInhEffekt : uint8_t { ieKein, ieRahmen, ieRahmenHoch, ieRahmenTief, ieErhaben, ieVertieft };

// One kind of grid line.
struct TTabLinienInfo
{
    bool tliZeige = true;
    float tliDicke = 1;
    ARGB tliFarbe = 0xFF000000u;
    TDashStyle tliStil = DashStyleSolid;

    bool operator==(const TTabLinienInfo& Other) const = default;
};
using PTabLinienInfo = TTabLinienInfo*;

// The parts of the table records that are records of their own: a grid line, a fill, and the
// least row count (0 to kMaxTabZeilen).
struct TAsTabLinie
{
    void Read(TReader& Reader, std::unique_ptr<TTabLinienInfo>& Field) const;
    void Write(TWriter& Writer, const std::unique_ptr<TTabLinienInfo>& Field) const;
    void Copy(std::unique_ptr<TTabLinienInfo>& Target, const std::unique_ptr<TTabLinienInfo>& Source) const;
};
struct TAsTabFuellung
{
    void Read(TReader& Reader, std::unique_ptr<TFillInfo>& Field) const;
    void Write(TWriter& Writer, const std::unique_ptr<TFillInfo>& Field) const;
    void Copy(std::unique_ptr<TFillInfo>& Target, const std::unique_ptr<TFillInfo>& Source) const;
};
struct TAsMinZeilen
{
    void Read(TReader& Reader, int32_t& Field) const;
    void Write(TWriter& Writer, int32_t Field) const;
};

// One column: header and content fonts, alignments, width rule and fill.
class TTabSpalte
{
public:
    // Both fonts start as copies of FeldFont, or as default font infos without one.
    explicit TTabSpalte(const TFontInfo* FeldFont);
    virtual ~TTabSpalte();
    TTabSpalte(const TTabSpalte&) = delete;
    TTabSpalte& operator=(const TTabSpalte&) = delete;

    // ---- virtual operations
    virtual void _Read(TReader* Reader);
    virtual void _Write(TWriter* Writer) const;
    // A column of the same class with every value of this one.
    virtual std::unique_ptr<TTabSpalte> Clone() const;
    virtual void DrawZelle(TMyGraphics* /*Graphics*/, const TGPStringFormat* /*Format*/, const TGPFont* /*TextFont*/,
                           const TGPFont* /*Wingdings*/, const TGPBrush* /*FontBrush*/, const TGPRectF& /*ZRect*/,
                           int32_t /*Index*/) const
    {
    }
    virtual void DrawZelle(TMyGraphics* /*Graphics*/, const TGPStringFormat* /*Format*/, const TGPFont* /*TextFont*/,
                           const TGPFont* /*Wingdings*/, const TGPBrush* /*FontBrush*/, const TGPRectF& /*ZRect*/,
                           const QString& /*Inhalt*/) const
    {
    }
    virtual float GetAutoBreite(const TFontInfo& /*AktFontInfo*/, TMyGraphics* /*Graphics*/,
                                std::unique_ptr<TGPFont>& /*FontInh*/, const TGPFont* /*Wingdings*/,
                                int32_t /*Records*/) const
    {
        return 0;
    }
    // The widest text in the content font, at most BreiteMax; 0 for none.
    virtual float GetAutoBreite(const TFontInfo& AktFontInfo, TMyGraphics* Graphics, std::unique_ptr<TGPFont>& FontInh,
                                const TGPFont* Wingdings, const QStringList& Inhalte) const;
    virtual void GetAutoHoehen(const TFontInfo& /*AktFontInfo*/, TMyGraphics* /*Graphics*/,
                               std::unique_ptr<TGPFont>& /*FontInh*/, const TGPFont* /*Wingdings*/,
                               int32_t /*Records*/, float /*Breite*/, std::vector<float>& /*Hoehen*/) const
    {
    }
    // Raises each entry of Hoehen to the height of its text wrapped at Breite.
    virtual void GetAutoHoehen(const TFontInfo& AktFontInfo, TMyGraphics* Graphics, std::unique_ptr<TGPFont>& FontInh,
                               const TGPFont* Wingdings, const QStringList& Inhalte, float Breite,
                               std::vector<float>& Hoehen) const;

    // Copies every value of Source, Data included.
    void Assign(const TTabSpalte& Source);

    // The effective fonts over the table's font AktFontInfo; FontBrush, when given, takes the colour.
    void GetInhFont(TMyGraphics* Graphics, std::unique_ptr<TGPFont>& GPFont, const TFontInfo& AktFontInfo,
                    TGPSolidBrush* FontBrush) const;
    void GetSpKFont(TMyGraphics* Graphics, std::unique_ptr<TGPFont>& GPFont, const TFontInfo& AktFontInfo,
                    TGPSolidBrush* FontBrush) const;
    // The content font made in the symbol family.
    void GetWingdings(TMyGraphics* Graphics, std::unique_ptr<TGPFont>& GPFont, const TFontInfo& AktFontInfo,
                      TGPSolidBrush* FontBrush) const;
    // The content format: word trimming and wrapping, or one line cut with an ellipsis.
    void SetInhFormat(TGPStringFormat& Format) const;

    // ---- properties
    const QString& Titel() const { return FTitel; }
    void SetTitel(const QString& Value) { FTitel = Value; }
    TFontInfo* SpKFont() const { return FSpKFont.get(); }
    void SetSpKFont(const TFontInfo& Value);
    TAlignment SpKHAlignment() const { return FSpKHAlignment; }
    void SetSpKHAlignment(TAlignment Value) { FSpKHAlignment = Value; }
    TTextLayout SpKVAlignment() const { return FSpKVAlignment; }
    void SetSpKVAlignment(TTextLayout Value) { FSpKVAlignment = Value; }
    TFontInfo* InhFont() const { return FInhFont.get(); }
    void SetInhFont(const TFontInfo& Value);
    TAlignment InhHAlignment() const { return FInhHAlignment; }
    void SetInhHAlignment(TAlignment Value) { FInhHAlignment = Value; }
    TTextLayout InhVAlignment() const { return FInhVAlignment; }
    void SetInhVAlignment(TTextLayout Value) { FInhVAlignment = Value; }
    bool WordBreak() const { return FWordBreak; }
    void SetWordBreak(bool Value) { FWordBreak = Value; }
    TTabSpBreite Breite() const { return FBreite; }
    void SetBreite(TTabSpBreite Value) { FBreite = Value; }
    float BreiteFest() const { return FBreiteFest; }
    void SetBreiteFest(float Value) { FBreiteFest = Value; }
    float BreiteRelativ() const { return FBreiteRelativ; }
    void SetBreiteRelativ(float Value) { FBreiteRelativ = Value; }
    float BreiteMax() const { return FBreiteMax; }
    void SetBreiteMax(float Value) { FBreiteMax = Value; }
    TFillInfo* Fuellung() const { return FFuellung.get(); }
    bool FuellungKomplett() const { return FFKomplett; }
    void SetFuellungKomplett(bool Value) { FFKomplett = Value; }
    bool FuellungAuchSpK() const { return FFAuchSpK; }
    void SetFuellungAuchSpK(bool Value) { FFAuchSpK = Value; }
    int32_t SGInhColWidth() const { return FSGInhColWidth; }
    void SetSGInhColWidth(int32_t Value) { FSGInhColWidth = Value; }
    uint32_t Data() const { return FData; }
    void SetData(uint32_t Value) { FData = Value; }

    // The record from file version 26 on (older ones: ReadOld).
    template <class V> static void Fields(V& v)
    {
        v(&TTabSpalte::FTitel);
        v(&TTabSpalte::FSpKFont, AsOwnedRecord);
        v(&TTabSpalte::FSpKHAlignment, Ordinal(taCenter));
        v(&TTabSpalte::FSpKVAlignment, Ordinal(tlBottom));
        v(&TTabSpalte::FInhFont, AsOwnedRecord);
        v(&TTabSpalte::FInhHAlignment, Ordinal(taCenter));
        v(&TTabSpalte::FInhVAlignment, Ordinal(tlBottom));
        v(&TTabSpalte::FWordBreak);
        v(&TTabSpalte::FBreite, Ordinal(tsbAuto));
        v(&TTabSpalte::FBreiteFest, AsCoordinate);
        v(&TTabSpalte::FBreiteRelativ, AsCoordinate);
        v(&TTabSpalte::FBreiteMax, AsCoordinate);
        v(&TTabSpalte::FFuellung, TAsTabFuellung{});
        v(&TTabSpalte::FFKomplett);
        v(&TTabSpalte::FFAuchSpK);
        v(&TTabSpalte::FSGInhColWidth);
    }

protected:
    // The record of file versions up to 25: Integer widths, a fill without picture.
    void ReadOld(TReader* Reader);

    QString FTitel;
    std::unique_ptr<TFontInfo> FSpKFont;
    TAlignment FSpKHAlignment = taLeftJustify;
    TTextLayout FSpKVAlignment = tlCenter;
    std::unique_ptr<TFontInfo> FInhFont;
    TAlignment FInhHAlignment = taLeftJustify;
    TTextLayout FInhVAlignment = tlCenter;
    bool FWordBreak = false;
    TTabSpBreite FBreite = tsbFest;
    float FBreiteFest = 200;
    float FBreiteRelativ = 50;
    float FBreiteMax = 1000;
    std::unique_ptr<TFillInfo> FFuellung;
    bool FFKomplett = false;
    bool FFAuchSpK = false;
    int32_t FSGInhColWidth = 64;
    uint32_t FData = 0;
};

// The grid of the contents editor as the table sees it: column 0 and row 0 are the fixed ones.
class TTabInhaltGrid
{
public:
    virtual ~TTabInhaltGrid() = default;
    virtual int32_t ColCount() const = 0;
    virtual void SetColCount(int32_t Value) = 0;
    virtual int32_t RowCount() const = 0;
    virtual void SetRowCount(int32_t Value) = 0;
    virtual QString Cell(int32_t Col, int32_t Row) const = 0;
    virtual void SetCell(int32_t Col, int32_t Row, const QString& Value) = 0;
    // In screen pixels.
    virtual int32_t ColWidth(int32_t Col) const = 0;
    virtual void SetColWidth(int32_t Col, int32_t Value) = 0;
};

// The result of one layout of the table inside a rectangle.
struct TTabLayout
{
    TGPRectF A;             // the available rectangle, inside the outer lines
    int32_t R = 0;          // rows
    std::vector<float> W;   // column widths
    std::vector<float> H;   // row heights
    float Wt = 0;           // total width
    float Ht = 0;           // total height
    TGPRectF T;             // the table rectangle
    float SpKHoehe = 0;     // header height
};

// The most columns and rows a table draws; a record asking for more is damaged.
constexpr int32_t kMaxTabSpalten = 1000;
constexpr int32_t kMaxTabZeilen = 100000;

class TFeldTabelle : public TFeldFlaeche
{
public:
    TFeldTabelle();
    TFeldTabelle(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldTabelle(CloneTag Tag, const TFeldTabelle* Source);
    TFeldTabelle(const TFeldTabelle* Source, float OffsetX, float OffsetY);
    ~TFeldTabelle() override;

    // ---- overrides
    QString FeldName() const override;
    // Below 10 mm the size becomes 10 mm.
    void SetHeight(float Value) override;
    void SetWidth(float Value) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void PaintShadow(TMyGraphics* Graphics) override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;

    // ---- virtual operations
    virtual void PaintTabelle(TMyGraphics* Graphics, const TGPRectF& Rect);
    // Draws the notice instead of the table where the field cuts rows or columns off.
    bool PaintTooSmall(TMyGraphics* Graphics);
    virtual int32_t GetAnzZeilen() const { return 0; }
    // Appends a list of row-count empty strings; the program's class adds the column.
    virtual void AddSpalte();
    virtual void InsertSpalte(int32_t Index);

    void DeleteSpalte(int32_t Index);
    void MoveSpalte(int32_t FromIndex, int32_t ToIndex);
    TTabSpalte* GetSpalte(int32_t Index) const;
    // Replaces the entry and hands back the column that held it.
    std::unique_ptr<TTabSpalte> SetSpalte(int32_t Index, std::unique_ptr<TTabSpalte> Spalte);
    int32_t SpAnzahl() const { return int32_t(FSpalten.size()); }
    int32_t AnzZeilen() const { return FAnzZeilen; }
    // The texts of one column; none outside the lists.
    const QStringList* Inhalt(int32_t Spalte) const;
    void SetZelle(int32_t Spalte, int32_t Zeile, const QString& Text);
    // Every column gets Anzahl rows, new ones empty.
    void SetAnzZeilen(int32_t Anzahl);
    void GetInhalte(TTabInhaltGrid& Grid) const;
    void SetInhalte(const TTabInhaltGrid& Grid);

    // The layout of 'Rect' (the field rectangle reduced by the outline and the field distances);
    // sets SpKHoeheAkt.
    TTabLayout Layout(TMyGraphics* Graphics, const TGPRectF& Rect);
    // The rectangle PaintTabelle gets inside the field rectangle Rect.
    TGPRectF TabellenRect(const TGPRectF& Rect) const;
    // The field size that shows every row and column whole, in tenths of a millimetre; a column
    // of relative width counts its title.
    TGPSizeF ContentSize(TMyGraphics* Graphics);

    // ---- properties
    TFontInfo* DefinedFontInfo() const { return FFontInfo.get(); }
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    const TFontInfo& ParentFont() const;
    const TFontInfo& TextFontInfo() const;
    void SetTextFontInfo(const TFontInfo& Value);
    float HorzAbstand() const { return FHorzAbstand; }
    void SetHorzAbstand(float Value) { FHorzAbstand = Value; }
    float VertAbstand() const { return FVertAbstand; }
    void SetVertAbstand(float Value) { FVertAbstand = Value; }
    PTabLinienInfo HorzAussen() const { return FHorzAussen.get(); }
    PTabLinienInfo HorzTrenn() const { return FHorzTrenn.get(); }
    PTabLinienInfo VertAussen() const { return FVertAussen.get(); }
    PTabLinienInfo VertTrenn() const { return FVertTrenn.get(); }
    bool AuchSpKoepfe() const { return FAuchSpKoepfe; }
    void SetAuchSpKoepfe(bool Value) { FAuchSpKoepfe = Value; }
    TFillInfo* ZWrFuellung() const { return FZWrFuellung.get(); }
    bool ZwrSpKoepfe() const { return FZwrSpKoepfe; }
    void SetZwrSpKoepfe(bool Value) { FZwrSpKoepfe = Value; }
    bool SpKZeigen() const { return FSpKZeigen; }
    void SetSpKZeigen(bool Value) { FSpKZeigen = Value; }
    TFillInfo* SpKFuellung() const { return FSpKFuellung.get(); }
    bool SpKKomplett() const { return FSpKKomplett; }
    void SetSpKKomplett(bool Value) { FSpKKomplett = Value; }
    bool SpKHoeheAuto() const { return FSpKHoeheAuto; }
    void SetSpKHoeheAuto(bool Value) { FSpKHoeheAuto = Value; }
    float SpKHoeheFix() const { return FSpKHoeheFix; }
    void SetSpKHoeheFix(float Value) { FSpKHoeheFix = Value; }
    float SpKHoeheAkt() const { return FSpKHoeheAkt; }
    bool InhHoeheAuto() const { return FInhHoeheAuto; }
    void SetInhHoeheAuto(bool Value) { FInhHoeheAuto = Value; }
    float InhHoeheMin() const { return FInhHoeheMin; }
    void SetInhHoeheMin(float Value) { FInhHoeheMin = Value; }
    float InhHoeheMax() const { return FInhHoeheMax; }
    void SetInhHoeheMax(float Value) { FInhHoeheMax = Value; }
    float InhHoeheFix() const { return FInhHoeheFix; }
    void SetInhHoeheFix(float Value) { FInhHoeheFix = Value; }
    float HorzTextAbst() const { return FHorzTextAbst; }
    void SetHorzTextAbst(float Value) { FHorzTextAbst = Value; }
    float VertTextAbst() const { return FVertTextAbst; }
    void SetVertTextAbst(float Value) { FVertTextAbst = Value; }
    bool InhSchatten() const { return FInhSchatten; }
    void SetInhSchatten(bool Value) { FInhSchatten = Value; }
    float InhStaerke() const { return FInhStaerke; }
    void SetInhStaerke(float Value) { FInhStaerke = Value; }
    float InhVersatz() const { return FInhVersatz; }
    void SetInhVersatz(float Value) { FInhVersatz = Value; }
    TInhEffekt InhEffekt() const { return FInhEffekt; }
    void SetInhEffekt(TInhEffekt Value) { FInhEffekt = Value; }
    float InhRahmenDicke() const { return FInhRahmenDicke; }
    void SetInhRahmenDicke(float Value) { FInhRahmenDicke = Value; }
    ARGB InhRahmenFarbe() const { return FInhRahmenFarbe; }
    void SetInhRahmenFarbe(ARGB Value) { FInhRahmenFarbe = Value; }
    TDashStyle InhRahmenStil() const { return FInhRahmenStil; }
    void SetInhRahmenStil(TDashStyle Value) { FInhRahmenStil = Value; }
    bool InhRahmenSpK() const { return FInhRahmenSpK; }
    void SetInhRahmenSpK(bool Value) { FInhRahmenSpK = Value; }
    int32_t MinZeilen() const { return FMinZeilen; }
    void SetMinZeilen(int32_t Value) { FMinZeilen = Value; }
    bool DynBreite() const { return FDynBreite; }
    void SetDynBreite(bool Value) { FDynBreite = Value; }
    bool DynHoehe() const { return FDynHoehe; }
    void SetDynHoehe(bool Value) { FDynHoehe = Value; }
    float HorzFeldAbst() const { return FHorzFeldAbst; }
    void SetHorzFeldAbst(float Value) { FHorzFeldAbst = Value; }
    float VertFeldAbst() const { return FVertFeldAbst; }
    void SetVertFeldAbst(float Value) { FVertFeldAbst = Value; }
    THAlignment HorzFeldAusr() const { return FHorzFeldAusr; }
    void SetHorzFeldAusr(THAlignment Value) { FHorzFeldAusr = Value; }
    TVAlignment VertFeldAusr() const { return FVertFeldAusr; }
    void SetVertFeldAusr(TVAlignment Value) { FVertFeldAusr = Value; }
    bool FesterInhalt() const { return FFesterInhalt; }
    void SetFesterInhalt(bool Value) { FFesterInhalt = Value; }

    // The table's values after the shared field values, from file version 26 on (older ones:
    // ReadOld); the columns and contents follow.
    template <class V> static void Fields(V& v)
    {
        v(&TFeldTabelle::FFontInfo, AsOwnedRecord);
        v(&TFeldTabelle::FUseParentFont);
        v(&TFeldTabelle::FHorzAbstand, AsCoordinate);
        v(&TFeldTabelle::FVertAbstand, AsCoordinate);
        v(&TFeldTabelle::FHorzAussen, TAsTabLinie{});
        v(&TFeldTabelle::FHorzTrenn, TAsTabLinie{});
        v(&TFeldTabelle::FVertAussen, TAsTabLinie{});
        v(&TFeldTabelle::FVertTrenn, TAsTabLinie{});
        v(&TFeldTabelle::FAuchSpKoepfe);
        v(&TFeldTabelle::FZWrFuellung, TAsTabFuellung{});
        v(&TFeldTabelle::FZwrSpKoepfe);
        v(&TFeldTabelle::FSpKZeigen);
        v(&TFeldTabelle::FSpKFuellung, TAsTabFuellung{});
        v(&TFeldTabelle::FSpKKomplett);
        v(&TFeldTabelle::FSpKHoeheAuto);
        v(&TFeldTabelle::FSpKHoeheFix, AsCoordinate);
        v(&TFeldTabelle::FInhHoeheAuto);
        v(&TFeldTabelle::FInhHoeheMin, AsCoordinate);
        v(&TFeldTabelle::FInhHoeheMax, AsCoordinate);
        v(&TFeldTabelle::FInhHoeheFix, AsCoordinate);
        v(&TFeldTabelle::FHorzTextAbst, AsCoordinate);
        v(&TFeldTabelle::FVertTextAbst, AsCoordinate);
        v(&TFeldTabelle::FInhSchatten);
        v(&TFeldTabelle::FInhStaerke, AsCoordinate);
        v(&TFeldTabelle::FInhVersatz, AsCoordinate);
        v(&TFeldTabelle::FInhEffekt, Ordinal(ieVertieft));
        v(&TFeldTabelle::FInhRahmenDicke, AsCoordinate);
        v(&TFeldTabelle::FInhRahmenFarbe, AsColor);
        v(&TFeldTabelle::FInhRahmenStil, Ordinal(DashStyleCustom));
        v(&TFeldTabelle::FInhRahmenSpK);
        v(&TFeldTabelle::FMinZeilen, TAsMinZeilen{});
        v(&TFeldTabelle::FDynBreite);
        v(&TFeldTabelle::FDynHoehe);
        v(&TFeldTabelle::FHorzFeldAbst, AsCoordinate);
        v(&TFeldTabelle::FVertFeldAbst, AsCoordinate);
        v(&TFeldTabelle::FHorzFeldAusr, Ordinal(halRight));
        v(&TFeldTabelle::FVertFeldAusr, Ordinal(valBottom));
    }

protected:
    // Copies the table values of Source; the columns stay as they are.
    void CopyTabelle(const TFeldTabelle* Source);
    // Frees the own columns and appends clones of Source's.
    void CopySpalten(const TFeldTabelle* Source);
    // Appends or inserts a column object without touching the contents lists.
    void AddSpaltenObjekt(std::unique_ptr<TTabSpalte> Spalte);
    void InsertSpaltenObjekt(int32_t Index, std::unique_ptr<TTabSpalte> Spalte);

    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    float FHorzAbstand = 10;
    float FVertAbstand = 10;
    std::unique_ptr<TTabLinienInfo> FHorzAussen;
    std::unique_ptr<TTabLinienInfo> FHorzTrenn;
    std::unique_ptr<TTabLinienInfo> FVertAussen;
    std::unique_ptr<TTabLinienInfo> FVertTrenn;
    bool FAuchSpKoepfe = true;
    std::unique_ptr<TFillInfo> FZWrFuellung;
    bool FZwrSpKoepfe = true;
    bool FSpKZeigen = true;
    std::unique_ptr<TFillInfo> FSpKFuellung;
    bool FSpKKomplett = false;
    bool FSpKHoeheAuto = true;
    float FSpKHoeheFix = 50;
    float FSpKHoeheAkt = 0;
    bool FInhHoeheAuto = true;
    float FInhHoeheMin = 30;
    float FInhHoeheMax = 200;
    float FInhHoeheFix = 30;
    float FHorzTextAbst = 1;
    float FVertTextAbst = 1;
    bool FInhSchatten = false;
    float FInhStaerke = 0.5f;
    float FInhVersatz = 30;
    TInhEffekt FInhEffekt = ieKein;
    float FInhRahmenDicke = 10;
    ARGB FInhRahmenFarbe = 0xFFFFFF00u;
    TDashStyle FInhRahmenStil = DashStyleSolid;
    bool FInhRahmenSpK = true;
    int32_t FMinZeilen = 0;
    bool FDynBreite = false;
    bool FDynHoehe = false;
    float FHorzFeldAbst = 5;
    float FVertFeldAbst = 5;
    THAlignment FHorzFeldAusr = halCenter;
    TVAlignment FVertFeldAusr = valTop;
    std::vector<std::unique_ptr<TTabSpalte>> FSpalten;
    bool FFesterInhalt = true;
    int32_t FAnzZeilen = 0;
    std::vector<QStringList> FInhalte;

private:
    void InitTabelle(TLayoutBereich* Bereich);
    // Items 41 to 45: the columns, the fixed-content flag, the rows and the cell texts.
    void ReadSpaltenUndInhalte(TReader* Reader);
    // The values of file versions up to 25: the old font record, Integer spacings,
    // class-library colours and fills without pictures.
    void ReadOld(TReader* Reader);
    // The drawing steps of PaintTabelle.
    struct TPaintCtx;
    void PaintZellen(TPaintCtx& C);
    void PaintSpaltenKoepfe(TPaintCtx& C);
    void PaintZwischenraeume(TPaintCtx& C);
    void PaintGitterlinien(TPaintCtx& C);
    void PaintZellenSchatten(TPaintCtx& C);
    void PaintZellenEffekt(TPaintCtx& C, const TGPRectF& Zelle);
    void PaintDynRahmen(TMyGraphics* Graphics, const TTabLayout& L);
};
