/*
 * Declares the nutrition table field and its parts: columns, rows and lists of rows. The field
 * owns two sets of five columns, one for the main table and one for the vitamin and mineral block,
 * and three row lists filled from the document's entries. UpdateValues makes the rows and their
 * labels; for a painting the rows build value texts and paths against a column set. Stored
 * properties go through the Fields templates, while rows, star counts, positions and measured
 * sizes are derived. The field's setters only store their value, so updating labels or dropping
 * cached pictures is a separate call.
 */
#pragma once

// The nutrition table field: the nutrition declaration of the layout's master data as a table
// in up to four languages, with title, header row, notes, and a vitamin and mineral block.

#include "document/FeldFlaeche.h"
#include "nutrition/NWKSprachen.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Forward declarations suffice for the unique_ptr members below because the constructors and
// destructors are defined in the source file, where the types are complete. A destructor defaulted
// in this header would need the full types here.
class TFillInfo;
class TFontInfo;
class TGPGraphicsPath;
class TGPStringFormat;
class TMyGraphics;
class TNWKAngabeBasis;
class TNWKInfos;
class TNWKTextPfad;
class TRahmenInfos;
class TReader;
class TWriter;

// The values serve as array indexes: a group's columns, their start widths and a row's paths and
// rects all follow this order. Moving an enumerator would give a stored column's settings to
// another kind.
enum TNWKTabSpArt : uint8_t
{
    tsaText,
    tsa100G,
    tsa100P,
    tsaPortG,
    tsaPortP
};
// Taken from the last enumerator, 4 + 1 = 5; a kind added behind tsaPortP has to replace it here.
constexpr int NWKTabSpArtCount = tsaPortP + 1;
// Stored with the field as an ordinal, like the other enumerations that are properties of the
// field, so the values of existing enumerators are part of the record.
enum TNWKTabFillFrom : uint8_t
{
    tffAussen,
    tffInnen
};
// Forms a pair with TNWKTabFillFrom for the fill FAbstandFüllung; a new field starts with
// tffAussen and ftfAussen.
enum TNWKTabFillTo : uint8_t
{
    tftKomplett,
    ftfAussen,
    tftInnen
};
// Not a stored property: it is handed to CreateTextPaths and CreateTexte as an argument.
enum TNWKTabNRVDarst : uint8_t
{
    nrvdNurProz,
    nrvdSterne,
    nrvdGleicheZ,
    nrvdEigeneZ
};
// Used for two independent choices per table, the spacing between rows and the lines between rows,
// so a table can have one without the other.
enum TNWKTabZeTrenner : uint8_t
{
    tztKeiner,
    tztZeile,
    tztGruppe
};
// Chosen separately for the main rows and for the vitamin and mineral rows, each with its own pair
// of fills A and B.
enum TNWKTabZeFüllung : uint8_t
{
    tzfKeine,
    tzfZeile,
    tzfWechselZ,
    tzfWechselG
};
enum TNWKHinwZeigen : uint8_t
{
    hzNein,
    hzInTab,
    hzUnter
};

class TNWKTabSpalten;

// One column of a nutrition table.
class TNWKTabSpalte
{
public:
    // Parent may be null and is not owned. Parent and Art stay fixed for the column's life.
    TNWKTabSpalte(TNWKTabSpalten* Parent, TNWKTabSpArt Art, float Breite);
    ~TNWKTabSpalte();
    TNWKTabSpalte(const TNWKTabSpalte&) = delete;
    TNWKTabSpalte& operator=(const TNWKTabSpalte&) = delete;

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // Takes over the stored values only, so a column can receive the settings of another kind and
    // still keep its own kind and group.
    void Copy(const TNWKTabSpalte& Source);
    // The stored values in record order.
    template <class V> static void Fields(V& v);

    // Ask this rather than Anzeigen when deciding what to show. InkludeRM hides columns without
    // touching their own switch, so turning it off brings them back as they were.
    bool Sichtbar() const;
    // Labels stand left and values right, so figures in one column line up at their right edge.
    TAlignment GetHAlignment() const { return FSpaltenArt == tsaText ? taLeftJustify : taRightJustify; }
    // Infos: the nutrition values of the field's document.
    QString GetKopfText(const TNWKInfos* Infos, bool RIstattRM, int32_t PortSterne, int32_t RMSterne) const;
    void DrawVLine(TMyGraphics* Graphics, const TGPRectF& TabRect) const;
    void FülleSpalte(TMyGraphics* Graphics, const TGPRectF& TabRect, float KPZeHöhe) const;

    TNWKTabSpalten* Parent() const { return FParent; }
    TNWKTabSpArt SpaltenArt() const { return FSpaltenArt; }
    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    const QString& Titel() const { return FTitel; }
    void SetTitel(const QString& Value) { FTitel = Value; }
    float Breite() const { return FBreite; }
    // Also sets the text width to Value - 10.
    void SetBreite(float Value);
    TFillInfo* Füllung() const { return FFüllung.get(); }
    bool FKomplett() const { return FFKomplett; }
    void SetFKomplett(bool Value) { FFKomplett = Value; }
    bool FAuchSpK() const { return FFAuchSpK; }
    void SetFAuchSpK(bool Value) { FFAuchSpK = Value; }
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    bool Trennlinie() const { return FTrennlinie; }
    void SetTrennlinie(bool Value) { FTrennlinie = Value; }
    float TrennLDicke() const { return FTrennLDicke; }
    void SetTrennLDicke(float Value) { FTrennLDicke = Value; }
    ARGB TrennLFarbe() const { return FTrennLFarbe; }
    void SetTrennLFarbe(ARGB Value) { FTrennLFarbe = Value; }
    // This and the next two positions have no setter and are not stored. They are 0 in a new
    // column, and the group, a friend, is the one that can write them.
    float TrennPos() const { return FTrennPos; }
    float SpaPos() const { return FSpaPos; }
    float TextPos() const { return FTextPos; }
    float TextBreite() const { return FTextBreite; }

private:
    friend class TNWKTabSpalten;
    TNWKTabSpalten* FParent;
    TNWKTabSpArt FSpaltenArt;
    bool FAnzeigen = false;
    QString FTitel;
    float FBreite = 0;
    std::unique_ptr<TFillInfo> FFüllung;
    bool FFKomplett = true;
    bool FFAuchSpK = false;
    float FAbstand = 20;
    // The separator line starts switched on, so FTrennLDicke and FTrennLFarbe count from the
    // start.
    bool FTrennlinie = true;
    float FTrennLDicke = 3;
    ARGB FTrennLFarbe = 0xFF000000u;
    float FTrennPos = 0;
    float FSpaPos = 0;
    float FTextPos = 0;
    float FTextBreite = 0;
};

// The five columns of a table or of the separate vitamin and mineral block.
class TNWKTabSpalten
{
public:
    // Makes all five columns at once, so Spalte gives no null pointer for a valid kind.
    TNWKTabSpalten();
    ~TNWKTabSpalten();
    TNWKTabSpalten(const TNWKTabSpalten&) = delete;
    TNWKTabSpalten& operator=(const TNWKTabSpalten&) = delete;

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    void Copy(const TNWKTabSpalten& Source);
    // The stored values in record order.
    template <class V> static void Fields(V& v);

    // Art is used as an index without a check. The group keeps ownership, and what is changed
    // through the pointer is changed in the group.
    TNWKTabSpalte* Spalte(TNWKTabSpArt Art) const { return FSpalten[Art].get(); }
    bool InkludeRM() const { return FInkludeRM; }
    void SetInkludeRM(bool Value) { FInkludeRM = Value; }
    bool RMNeueZeile() const { return FRMNeueZeile; }
    void SetRMNeueZeile(bool Value) { FRMNeueZeile = Value; }
    bool RMSichtbar() const;

    // Not const, unlike the two drawing calls after it: the positions kept in the columns can be
    // written from this class. The text column's width depends on the room left, so it belongs to
    // one TabRect and not to the settings.
    void UpdateColPos(const TGPRectF& TabRect);
    void DrawVLines(TMyGraphics* Graphics, const TGPRectF& TabRect) const;
    void FülleSpalten(TMyGraphics* Graphics, const TGPRectF& TabRect, float KPZeHöhe) const;

private:
    std::array<std::unique_ptr<TNWKTabSpalte>, NWKTabSpArtCount> FSpalten;
    bool FInkludeRM = false;
    bool FRMNeueZeile = false;
};

// One row, built for one nutrient entry; its texts and paths are rebuilt on every painting.
class TNWKTabZeile
{
public:
    // Angabe must not be null, as its kind is read at once. The row does not own the entry, so the
    // entry has to live as long as the row is used.
    explicit TNWKTabZeile(TNWKAngabeBasis* Angabe);
    ~TNWKTabZeile();
    TNWKTabZeile(const TNWKTabZeile&) = delete;
    TNWKTabZeile& operator=(const TNWKTabZeile&) = delete;

    // Makes the value texts; the label comes separately through SetText. CreatePaths gets neither
    // NRV argument, so whatever they change has to be in the texts before the paths are built.
    void CreateTexte(const TNWKTabSpalten& Spalten, TNWKTabNRVDarst NRVDarst, int32_t NRVSterne);
    void CreatePaths(const TFontInfo& FontInfo, const TGPStringFormat& Format, const TNWKTabSpalten& Spalten,
                     bool RMNeueZeile);
    // Const, so it can report only through its result and through RMNeueZeile, which it takes by
    // reference. CreatePaths takes the same flag by value, so the caller has to pass on the
    // possibly changed one.
    bool CheckWidths(const TFontInfo& FontInfo, const TGPStringFormat& Format, const TNWKTabSpalten& Spalten,
                     bool& RMNeueZeile) const;
    // Const like DrawTexte: both work with the height and rects as they stand, so the row has to
    // be laid out before.
    float FillZeile(TMyGraphics* Graphics, float YPos, const TNWKTabSpalten& Spalten) const;
    float DrawTexte(TMyGraphics* Graphics, float YPos, const TNWKTabSpalten& Spalten,
                    TTextLayout VAlignment) const;

    TNWKAngabeBasis* Angabe() const { return FAngabe; }
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    // A const row still hands out a changeable path, so a caller can add to it or move it. The row
    // keeps ownership, and there is a path for hidden columns too.
    TNWKTextPfad* Path(TNWKTabSpArt Art) const { return FPath[Art].get(); }
    const TGPRectF& Rect(TNWKTabSpArt Art) const { return FRect[Art]; }
    float TextHoehe() const { return FTextHoehe; }
    // Text 35 high makes a row of 45; a row not yet laid out gives 10, not 0.
    float Hoehe() const { return FTextHoehe + 10; }
    bool WertUmbr() const { return FWertUmbr; }
    const QString& W100() const { return FW100; }
    const QString& P100() const { return FP100; }
    const QString& WPort() const { return FWPort; }
    const QString& PPort() const { return FPPort; }

private:
    TNWKAngabeBasis* FAngabe;
    QString FText;
    // Filled for all kinds by the constructor, so no null check is needed after it.
    std::array<std::unique_ptr<TNWKTextPfad>, NWKTabSpArtCount> FPath;
    std::array<TGPRectF, NWKTabSpArtCount> FRect{};
    float FTextHoehe = 0;
    bool FWertUmbr = false;
    // These four value texts have no setter; they are empty until the row makes them itself.
    QString FW100;
    QString FP100;
    QString FWPort;
    QString FPPort;
};

// A list of rows; it owns the rows made by Add with an entry and only refers to the others.
class TNWKTabZeilen
{
public:
    TNWKTabZeilen();
    // Refers to the rows of Source.
    explicit TNWKTabZeilen(const TNWKTabZeilen& Source);
    ~TNWKTabZeilen();
    TNWKTabZeilen& operator=(const TNWKTabZeilen&) = delete;

    // Angabe must not be null. The returned row belongs to the list and stays valid until Clear or
    // the end of the list; later additions do not move it.
    TNWKTabZeile* Add(TNWKAngabeBasis* Angabe);
    // For a row owned elsewhere, which must outlive its use here; Clear on this list does not
    // destroy it.
    void Add(TNWKTabZeile* Zeile);
    void Add(const TNWKTabZeilen& Liste);
    void Clear();
    int32_t Count() const { return int32_t(FZeilen.size()); }
    // No range check: Index has to lie between 0 and Count() - 1, and a negative one turns into a
    // huge size_t.
    TNWKTabZeile* Zeile(int32_t Index) const { return FZeilen[size_t(Index)]; }

    void CreateTextPaths(const TFontInfo& FontInfo, const TNWKTabSpalten& Spalten, TNWKTabNRVDarst NRVDarst,
                         int32_t NRVSterne);

private:
    // Own and referred rows alike, in the order they were added; Count and Zeile look here alone.
    std::vector<TNWKTabZeile*> FZeilen;
    // The rows this list destroys, each of them also listed in FZeilen. A list built from another
    // one starts without any.
    std::vector<std::unique_ptr<TNWKTabZeile>> FEigene;
};

// The string format of the table's texts: the generic default with trimming by word.
std::unique_ptr<TGPStringFormat> NWKStringFormat();
// Adds Text into R; Bounds: the path bounds with the font's line-based height. Returns that height.
float AddPathTextBounds(TNWKTextPfad* Path, const QString& Text, const TGPRectF& R, const TFontInfo& Font,
                        const TGPStringFormat& Format, TGPRectF& Bounds);
// A label left and a value right in R; Wrap lets the value wrap beside the label instead of the
// label wrapping beside the value. Bounds: the path bounds with the text height. Returns that height.
float AddPathTextPaar(TNWKTextPfad* Path, const QString& Label, const QString& Value, const TGPRectF& R,
                      const TFontInfo& Font, TGPStringFormat& Format, bool Wrap, TGPRectF& Bounds);

// Joins stored settings, derived rows and painting. UpdateValues has to have run before the rows
// can be used, which each constructor, _Read and CopyValues see to. Painting goes through the
// private layout steps, which share one TLayout. ContentSize measures by drawing and keeps the
// result together with a key from ContentKey, so an unchanged table need not be measured again.
class TFeldNWKTabelle : public TFeldFlaeche
{
public:
    TFeldNWKTabelle();
    TFeldNWKTabelle(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    // Both copying constructors create objects of their own and copy the settings into them. The
    // rows are made anew from the document's values, so the copy shares no row with Source.
    TFeldNWKTabelle(CloneTag Tag, const TFeldNWKTabelle* Source);
    TFeldNWKTabelle(const TFeldNWKTabelle* Source, float OffsetX, float OffsetY);
    ~TFeldNWKTabelle() override;

    QString FeldName() const override;
    void PaintShadow(TMyGraphics* Graphics) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void Paint(TMyGraphics* Graphics) override;
    bool PrintsAlike() const override;
    // The stored values in record order.
    template <class V> static void Fields(V& v);

    void PaintOnBitmap(TMyGraphics* Graphics) override;
    // The setters do not call this, so after a property change the cached bitmap stays until it is
    // dropped here or by UpdateValues.
    void ResetPaths() override;
    // Destroys and rebuilds all rows under the render lock, so row pointers taken from TabZeilen,
    // Vitamine or Minerale are invalid afterwards.
    void UpdateValues() override;

    // Needed after a change of language or separator, since those setters leave the labels of
    // existing rows as they were. The rows themselves stay, and so do pointers to them.
    void UpdateSprachen();
    // UpdateValues does not call this: the star counts are derived state apart from the rows.
    void UpdateSterne();
    // Lays out and paints the table into R0.
    void DrawTabelle(TMyGraphics* Graphics, const TGPRectF& R0);
    // The size the drawn table covers, at least the field's, in tenths of a millimetre; where the
    // field is too narrow, at the width where its texts stop wrapping. Kept until the drawing changes.
    TGPSizeF ContentSize();
    // How often the size was measured by drawing.
    int32_t ContentMeasures() const { return FContentMeasures; }
    // The label of a row's entry in the four languages.
    QString ZeilenText(const TNWKAngabeBasis* Angabe) const;
    // A term in the four languages, joined by the separators.
    QString Begriffe(TNWKAngabenArt Art) const;
    // Text of language A, then the separator and the text of each further language in use.
    QString InSprachen(const std::function<QString(const TNWKSprachenInfo*)>& Text) const;
    QString GetPortHinweis() const;

    // ---- derived state
    const TNWKTabZeilen& TabZeilen() const { return *FTabZeilen; }
    // UpdateValues empties and refills the same list object, so this reference lasts while the
    // rows in it do not.
    const TNWKTabZeilen& Vitamine() const { return *FVitamine; }
    const TNWKTabZeilen& Minerale() const { return *FMinerale; }
    // As of the last UpdateValues. Entries that are switched off do not count, so a document whose
    // vitamins and minerals are all switched off gives false.
    bool HatVitOrMin() const { return FHatVitOrMin; }
    int32_t AnzSterne() const { return FAnzSterne; }
    int32_t PortSterne() const { return FPortSterne; }
    int32_t RMSterne() const { return FRMSterne; }
    int32_t NRVSterne() const { return FNRVSterne; }
    const TGPRectF& VMKPZeRect() const { return FVMKPZeRect; }
    const TGPRectF& VMNRVRect() const { return FVMNRVRect; }

    // ---- properties
    TFontInfo* FontInfo() const { return FFontInfo.get(); }
    // The accessors returning pointers to frames, fills, fonts and columns give changeable objects
    // that the field still owns. A change made through them reaches the stored settings directly,
    // without dropping a cached path or bitmap.
    TRahmenInfos* Umrahmung() const { return FUmrahmung.get(); }
    TFillInfo* AbstandFüllung() const { return FAbstandFüllung.get(); }
    TRahmenInfos* TabRahmen() const { return FTabRahmen.get(); }
    TFillInfo* TabFüllung() const { return FTabFüllung.get(); }
    TNWKTabSpalten* TabSpalten() const { return FTabSpalten.get(); }
    TNWKSprachenInfo* SpracheA() const { return FSpracheA; }
    // Language A is handled apart from the other three: null gives an empty text, and
    // NWKKeineSprache is not skipped as it is for them.
    void SetSpracheA(TNWKSprachenInfo* Value) { FSpracheA = Value; }
    TNWKSprachenInfo* SpracheB() const { return FSpracheB; }
    // Null and NWKKeineSprache both leave B out, together with its separator; C and D behave
    // alike. The language is not owned by the field.
    void SetSpracheB(TNWKSprachenInfo* Value) { FSpracheB = Value; }
    TNWKSprachenInfo* SpracheC() const { return FSpracheC; }
    void SetSpracheC(TNWKSprachenInfo* Value) { FSpracheC = Value; }
    TNWKSprachenInfo* SpracheD() const { return FSpracheD; }
    void SetSpracheD(TNWKSprachenInfo* Value) { FSpracheD = Value; }
    TFontInfo* TitelFont() const { return FTitelFont.get(); }
    TFillInfo* TitelFüllung() const { return FTitelFüllung.get(); }
    TFillInfo* KZeFüllung() const { return FKZeFüllung.get(); }
    TFontInfo* KZeTextInfo() const { return FKZeTextInfo.get(); }
    TFillInfo* ZeFüllungA() const { return FZeFüllungA.get(); }
    TFillInfo* ZeFüllungB() const { return FZeFüllungB.get(); }
    TFillInfo* HinwFüllung() const { return FHinwFüllung.get(); }
    TFillInfo* NRVZeFüllung() const { return FNRVZeFüllung.get(); }
    TRahmenInfos* VMRahmen() const { return FVMRahmen.get(); }
    TFillInfo* VMFüllung() const { return FVMFüllung.get(); }
    // Independent of TabSpalten, with its own widths, switches and InkludeRM, so a change to the
    // main table's columns does not carry over.
    TNWKTabSpalten* VMSpalten() const { return FVMSpalten.get(); }
    TFillInfo* VMKZeFüllung() const { return FVMKZeFüllung.get(); }
    TFontInfo* VMKZeTextInfo() const { return FVMKZeTextInfo.get(); }
    TFillInfo* VMZeFüllungA() const { return FVMZeFüllungA.get(); }
    TFillInfo* VMZeFüllungB() const { return FVMZeFüllungB.get(); }
    bool DynBreite() const { return FDynBreite; }
    void SetDynBreite(bool Value) { FDynBreite = Value; }
    bool DynHoehe() const { return FDynHoehe; }
    void SetDynHoehe(bool Value) { FDynHoehe = Value; }
    float HorzFeldAbst() const { return FHorzFeldAbst; }
    void SetHorzFeldAbst(float Value) { FHorzFeldAbst = Value; }
    float VertFeldAbst() const { return FVertFeldAbst; }
    void SetVertFeldAbst(float Value) { FVertFeldAbst = Value; }
    bool UmrahmungZeigen() const { return FUmrahmungZeigen; }
    void SetUmrahmungZeigen(bool Value) { FUmrahmungZeigen = Value; }
    float AbstandO() const { return FAbstandO; }
    void SetAbstandO(float Value) { FAbstandO = Value; }
    float AbstandR() const { return FAbstandR; }
    void SetAbstandR(float Value) { FAbstandR = Value; }
    float AbstandU() const { return FAbstandU; }
    void SetAbstandU(float Value) { FAbstandU = Value; }
    float AbstandL() const { return FAbstandL; }
    void SetAbstandL(float Value) { FAbstandL = Value; }
    TNWKTabFillFrom AbstFuellVon() const { return FAbstFuellVon; }
    void SetAbstFuellVon(TNWKTabFillFrom Value) { FAbstFuellVon = Value; }
    TNWKTabFillTo AbstFuellBis() const { return FAbstFuellBis; }
    void SetAbstFuellBis(TNWKTabFillTo Value) { FAbstFuellBis = Value; }
    bool TabRahmenZeigen() const { return FTabRahmenZeigen; }
    void SetTabRahmenZeigen(bool Value) { FTabRahmenZeigen = Value; }
    TTextLayout InhVAlignment() const { return FInhVAlignment; }
    void SetInhVAlignment(TTextLayout Value) { FInhVAlignment = Value; }
    const QString& TrennerB() const { return FTrennerB; }
    // Stands in front of B's text and not behind A's, so it is not used while B is unused.
    void SetTrennerB(const QString& Value) { FTrennerB = Value; }
    const QString& TrennerC() const { return FTrennerC; }
    void SetTrennerC(const QString& Value) { FTrennerC = Value; }
    const QString& TrennerD() const { return FTrennerD; }
    void SetTrennerD(const QString& Value) { FTrennerD = Value; }
    const QString& Titel() const { return FTitel; }
    void SetTitel(const QString& Value) { FTitel = Value; }
    bool TitelInTab() const { return FTitelInTab; }
    void SetTitelInTab(bool Value) { FTitelInTab = Value; }
    float TitelAbstand() const { return FTitelAbstand; }
    void SetTitelAbstand(float Value) { FTitelAbstand = Value; }
    bool TitelTLinie() const { return FTitelTLinie; }
    void SetTitelTLinie(bool Value) { FTitelTLinie = Value; }
    float TitelTLDicke() const { return FTitelTLDicke; }
    void SetTitelTLDicke(float Value) { FTitelTLDicke = Value; }
    ARGB TitelTLFarbe() const { return FTitelTLFarbe; }
    void SetTitelTLFarbe(ARGB Value) { FTitelTLFarbe = Value; }
    float KZeAbstand() const { return FKZeAbstand; }
    void SetKZeAbstand(float Value) { FKZeAbstand = Value; }
    bool KZeTrennlinie() const { return FKZeTrennlinie; }
    void SetKZeTrennlinie(bool Value) { FKZeTrennlinie = Value; }
    float KZeTrLiDicke() const { return FKZeTrLiDicke; }
    void SetKZeTrLiDicke(float Value) { FKZeTrLiDicke = Value; }
    ARGB KZeTrLiFarbe() const { return FKZeTrLiFarbe; }
    void SetKZeTrLiFarbe(ARGB Value) { FKZeTrLiFarbe = Value; }
    TNWKTabZeTrenner ZeAbstTrenner() const { return FZeAbstTrenner; }
    void SetZeAbstTrenner(TNWKTabZeTrenner Value) { FZeAbstTrenner = Value; }
    float ZeAbstand() const { return FZeAbstand; }
    void SetZeAbstand(float Value) { FZeAbstand = Value; }
    TNWKTabZeTrenner ZeTrLiTrenner() const { return FZeTrLiTrenner; }
    void SetZeTrLiTrenner(TNWKTabZeTrenner Value) { FZeTrLiTrenner = Value; }
    float ZeTrLiDicke() const { return FZeTrLiDicke; }
    void SetZeTrLiDicke(float Value) { FZeTrLiDicke = Value; }
    ARGB ZeTrLiFarbe() const { return FZeTrLiFarbe; }
    void SetZeTrLiFarbe(ARGB Value) { FZeTrLiFarbe = Value; }
    TNWKTabZeFüllung ZeFüllung() const { return FZeFüllung; }
    void SetZeFüllung(TNWKTabZeFüllung Value) { FZeFüllung = Value; }
    bool PortStern() const { return FPortStern; }
    // A stored switch; the derived PortSterne is a number. RMStern and RMSterne differ in the same
    // way.
    void SetPortStern(bool Value) { FPortStern = Value; }
    const QString& PortHinweis() const { return FPortHinweis; }
    void SetPortHinweis(const QString& Value) { FPortHinweis = Value; }
    TNWKHinwZeigen PortHinwZeigen() const { return FPortHinwZeigen; }
    void SetPortHinwZeigen(TNWKHinwZeigen Value) { FPortHinwZeigen = Value; }
    float PortTabAbstand() const { return FPortTabAbstand; }
    void SetPortTabAbstand(float Value) { FPortTabAbstand = Value; }
    bool RIstattRM() const { return FRIstattRM; }
    void SetRIstattRM(bool Value) { FRIstattRM = Value; }
    bool RMStern() const { return FRMStern; }
    void SetRMStern(bool Value) { FRMStern = Value; }
    float HinwAbstand() const { return FHinwAbstand; }
    void SetHinwAbstand(float Value) { FHinwAbstand = Value; }
    bool HinwTrennlinie() const { return FHinwTrennlinie; }
    void SetHinwTrennlinie(bool Value) { FHinwTrennlinie = Value; }
    float HinwTrLiDicke() const { return FHinwTrLiDicke; }
    void SetHinwTrLiDicke(float Value) { FHinwTrLiDicke = Value; }
    ARGB HinwTrLiFarbe() const { return FHinwTrLiFarbe; }
    void SetHinwTrLiFarbe(ARGB Value) { FHinwTrLiFarbe = Value; }
    bool VMInTab() const { return FVMInTab; }
    // Does not affect how rows are sorted: UpdateValues keeps vitamins and minerals in lists of
    // their own either way.
    void SetVMInTab(bool Value) { FVMInTab = Value; }
    bool VMGruppeAnz() const { return FVMGruppeAnz; }
    void SetVMGruppeAnz(bool Value) { FVMGruppeAnz = Value; }
    bool VMNRVNeueZeile() const { return FVMNRVNeueZeile; }
    void SetVMNRVNeueZeile(bool Value) { FVMNRVNeueZeile = Value; }
    bool VMNRVStern() const { return FVMNRVStern; }
    void SetVMNRVStern(bool Value) { FVMNRVStern = Value; }
    bool VMNRVMitRM() const { return FVMNRVMitRM; }
    void SetVMNRVMitRM(bool Value) { FVMNRVMitRM = Value; }
    float NRVZeAbstand() const { return FNRVZeAbstand; }
    void SetNRVZeAbstand(float Value) { FNRVZeAbstand = Value; }
    float NRVZeTrLiDicke() const { return FNRVZeTrLiDicke; }
    void SetNRVZeTrLiDicke(float Value) { FNRVZeTrLiDicke = Value; }
    ARGB NRVZeTrLiFarbe() const { return FNRVZeTrLiFarbe; }
    void SetNRVZeTrLiFarbe(ARGB Value) { FNRVZeTrLiFarbe = Value; }
    float VMAbstand() const { return FVMAbstand; }
    void SetVMAbstand(float Value) { FVMAbstand = Value; }
    bool VMRahmenZeigen() const { return FVMRahmenZeigen; }
    void SetVMRahmenZeigen(bool Value) { FVMRahmenZeigen = Value; }
    float VMKZeAbstand() const { return FVMKZeAbstand; }
    void SetVMKZeAbstand(float Value) { FVMKZeAbstand = Value; }
    bool VMKZeTrennlinie() const { return FVMKZeTrennlinie; }
    void SetVMKZeTrennlinie(bool Value) { FVMKZeTrennlinie = Value; }
    float VMKZeTrLiDicke() const { return FVMKZeTrLiDicke; }
    void SetVMKZeTrLiDicke(float Value) { FVMKZeTrLiDicke = Value; }
    ARGB VMKZeTrLiFarbe() const { return FVMKZeTrLiFarbe; }
    void SetVMKZeTrLiFarbe(ARGB Value) { FVMKZeTrLiFarbe = Value; }
    TNWKTabZeTrenner VMZeAbstTrenner() const { return FVMZeAbstTrenner; }
    void SetVMZeAbstTrenner(TNWKTabZeTrenner Value) { FVMZeAbstTrenner = Value; }
    float VMZeAbstand() const { return FVMZeAbstand; }
    void SetVMZeAbstand(float Value) { FVMZeAbstand = Value; }
    TNWKTabZeTrenner VMZeTrLiTrenner() const { return FVMZeTrLiTrenner; }
    void SetVMZeTrLiTrenner(TNWKTabZeTrenner Value) { FVMZeTrLiTrenner = Value; }
    float VMZeTrLiDicke() const { return FVMZeTrLiDicke; }
    void SetVMZeTrLiDicke(float Value) { FVMZeTrLiDicke = Value; }
    ARGB VMZeTrLiFarbe() const { return FVMZeTrLiFarbe; }
    void SetVMZeTrLiFarbe(ARGB Value) { FVMZeTrLiFarbe = Value; }
    TNWKTabZeFüllung VMZeFüllung() const { return FVMZeFüllung; }
    void SetVMZeFüllung(TNWKTabZeFüllung Value) { FVMZeFüllung = Value; }

private:
    // Only declared here, so its contents can change without touching this header. The layout
    // steps take it by reference and can hand results on to later steps in it.
    struct TLayout;
    // Meant for the constructors alone: a second call would replace the objects the accessors have
    // handed out and set title, languages and separators back to their start values.
    void CreateObjects();
    // Covers the members in this class's field list; the base part has to be copied by the base
    // class. Null is accepted and ignored.
    void CopyFrom(const TFeldNWKTabelle* Source);
    void ReleaseZeilen();
    TGPRectF TabellenRect() const;
    TGPRectF TabellenRect(const TGPRectF& Feld) const;
    // The notice instead of the table where the field is too small for it; true when drawn.
    bool PaintTooSmall(TMyGraphics* Graphics);
    TGPSizeF CoveredSize(float W, float H);
    TGPSizeF MeasureContent();
    // What the drawing at W x H depends on: the stored values, the size, the values and texts shown.
    QByteArray ContentKey(float W, float H);
    // The narrowest width where the texts stop wrapping, and the table's height there.
    TGPSizeF UnwrappedSize();

    // layout steps of one painting
    float CreateTitel(TLayout& L, const TGPRectF& R, bool Aussen);
    float CreateKopfzeile(TLayout& L, const TGPRectF& A);
    float CreateHinweise(TLayout& L, const TGPRectF& A);
    // Both notice steps take their two rectangles by reference, so one can leave them changed for
    // the one after it.
    float AddRMHinweis(TLayout& L, TGPRectF& S, TGPRectF& X);
    float AddNRVHinweis(TLayout& L, TGPRectF& S, TGPRectF& X);
    float DrawHinweise(TLayout& L);
    void FillRahmen(TMyGraphics* Graphics, TRahmenInfos* Rahmen, const TGPRectF& R, const TFillInfo* Fill);
    void FillAbstand(TLayout& L);
    void DrawSchatten(TLayout& L);
    float CreateVMBlock(TLayout& L, const TGPRectF& Rin);
    float CreateVMKopfzeile(TLayout& L, const TGPRectF& V);
    float CreateNRVZeile(TLayout& L, const TGPRectF& V);
    void DrawVMBlock(TLayout& L);

    // The key FContentSize was measured under. Empty means nothing measured yet, because
    // ContentKey writes at least the size and so gives no empty key.
    QByteArray FContentKey;
    TGPSizeF FContentSize{0, 0};
    // what the table covers at the field's size, which tells what is cut
    TGPSizeF FCoveredSize{0, 0};
    int32_t FContentMeasures = 0;
    // Kept apart from FContentKey, so the unwrapped size can stay valid or expire on its own.
    QByteArray FUnwrappedKey;
    TGPSizeF FUnwrappedSize{0, 0};

    // Objects get their start values in CreateObjects, plain members theirs here; together they
    // make up a new field. The record order comes from Fields, not from the order of declaration.
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FDynBreite = false;
    bool FDynHoehe = false;
    float FHorzFeldAbst = 0;
    float FVertFeldAbst = 0;
    bool FUmrahmungZeigen = false;
    std::unique_ptr<TRahmenInfos> FUmrahmung;
    float FAbstandO = 100;
    float FAbstandR = 20;
    float FAbstandU = 20;
    float FAbstandL = 20;
    std::unique_ptr<TFillInfo> FAbstandFüllung;
    TNWKTabFillFrom FAbstFuellVon = tffAussen;
    TNWKTabFillTo FAbstFuellBis = ftfAussen;
    bool FTabRahmenZeigen = true;
    std::unique_ptr<TRahmenInfos> FTabRahmen;
    std::unique_ptr<TFillInfo> FTabFüllung;
    std::unique_ptr<TNWKTabSpalten> FTabSpalten;
    TTextLayout FInhVAlignment = tlTop;
    // Set to NWKStdSprache by CreateObjects. It can still be null while no term sets are loaded,
    // which InSprachen checks. The record holds the language's number, not the pointer.
    TNWKSprachenInfo* FSpracheA = nullptr;
    TNWKSprachenInfo* FSpracheB = nullptr;
    TNWKSprachenInfo* FSpracheC = nullptr;
    TNWKSprachenInfo* FSpracheD = nullptr;
    // The three separators are set to " / " by CreateObjects, so they are empty only until then.
    QString FTrennerB;
    QString FTrennerC;
    QString FTrennerD;
    QString FTitel;
    std::unique_ptr<TFontInfo> FTitelFont;
    bool FTitelInTab = true;
    float FTitelAbstand = 20;
    std::unique_ptr<TFillInfo> FTitelFüllung;
    bool FTitelTLinie = true;
    float FTitelTLDicke = 4;
    ARGB FTitelTLFarbe = 0xFF000000u;
    std::unique_ptr<TFillInfo> FKZeFüllung;
    float FKZeAbstand = 0;
    std::unique_ptr<TFontInfo> FKZeTextInfo;
    bool FKZeTrennlinie = true;
    float FKZeTrLiDicke = 2;
    ARGB FKZeTrLiFarbe = 0xFF000000u;
    // Spacing and lines between rows both start switched off, while a distance of 20 and a line
    // width of 2 are already set for the time they are chosen.
    TNWKTabZeTrenner FZeAbstTrenner = tztKeiner;
    float FZeAbstand = 20;
    TNWKTabZeTrenner FZeTrLiTrenner = tztKeiner;
    float FZeTrLiDicke = 2;
    ARGB FZeTrLiFarbe = 0xFF000000u;
    TNWKTabZeFüllung FZeFüllung = tzfWechselG;
    std::unique_ptr<TFillInfo> FZeFüllungA;
    std::unique_ptr<TFillInfo> FZeFüllungB;
    bool FPortStern = true;
    // Not preset by CreateObjects, so it is empty in a new field.
    QString FPortHinweis;
    TNWKHinwZeigen FPortHinwZeigen = hzInTab;
    float FPortTabAbstand = 40;
    bool FRIstattRM = false;
    bool FRMStern = true;
    std::unique_ptr<TFillInfo> FHinwFüllung;
    float FHinwAbstand = 0;
    bool FHinwTrennlinie = true;
    float FHinwTrLiDicke = 2;
    ARGB FHinwTrLiFarbe = 0xFF000000u;
    bool FVMInTab = true;
    bool FVMGruppeAnz = false;
    bool FVMNRVNeueZeile = false;
    bool FVMNRVStern = true;
    bool FVMNRVMitRM = false;
    std::unique_ptr<TFillInfo> FNRVZeFüllung;
    float FNRVZeAbstand = 0;
    float FNRVZeTrLiDicke = 2;
    ARGB FNRVZeTrLiFarbe = 0xFF000000u;
    float FVMAbstand = 20;
    bool FVMRahmenZeigen = true;
    std::unique_ptr<TRahmenInfos> FVMRahmen;
    std::unique_ptr<TFillInfo> FVMFüllung;
    // Made by the same constructor as FTabSpalten, so both sets start with the same widths and
    // switches and differ only after a change, a read or a copy.
    std::unique_ptr<TNWKTabSpalten> FVMSpalten;
    std::unique_ptr<TFillInfo> FVMKZeFüllung;
    float FVMKZeAbstand = 0;
    std::unique_ptr<TFontInfo> FVMKZeTextInfo;
    bool FVMKZeTrennlinie = true;
    float FVMKZeTrLiDicke = 2;
    ARGB FVMKZeTrLiFarbe = 0xFF000000u;
    // Starts differently from the main table: tztZeile for spacing as well as lines, though with a
    // distance of 0.
    TNWKTabZeTrenner FVMZeAbstTrenner = tztZeile;
    float FVMZeAbstand = 0;
    TNWKTabZeTrenner FVMZeTrLiTrenner = tztZeile;
    float FVMZeTrLiDicke = 2;
    ARGB FVMZeTrLiFarbe = 0xFF000000u;
    TNWKTabZeFüllung FVMZeFüllung = tzfWechselG;
    std::unique_ptr<TFillInfo> FVMZeFüllungA;
    std::unique_ptr<TFillInfo> FVMZeFüllungB;

    // derived state
    std::unique_ptr<TNWKTabZeilen> FTabZeilen;
    // The list object is created once in CreateObjects and kept; updates change only its contents.
    // The same goes for the other two lists.
    std::unique_ptr<TNWKTabZeilen> FVitamine;
    std::unique_ptr<TNWKTabZeilen> FMinerale;
    // Worked out once per UpdateValues after the sorting, so it has to be set again wherever the
    // two lists are changed.
    bool FHatVitOrMin = false;
    // The star counts are not in the field list: a copied or loaded field does not receive them
    // and has to work them out.
    int32_t FAnzSterne = 0;
    int32_t FPortSterne = 0;
    int32_t FRMSterne = 0;
    int32_t FNRVSterne = 0;
    // Geometry of the vitamin and mineral block. Like the star counts it is neither stored nor
    // copied, so it describes a layout already made and not the settings.
    TGPRectF FVMKPZeRect;
    float FVMKPZeHöhe = 0;
    float FVMKPZeAbst = 0;
    TGPRectF FVMNRVRect;
};
