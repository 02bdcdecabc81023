// Label sheets: a sheet of paper (or endless paper) with die-cut labels of one or two kinds, its
// stored record, the order of sheets, where the labels lie, the areas of the two kinds, the
// display texts and the drawing of labels, cut marks and sheet pictures.
// All lengths are tenths of a millimetre.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TMyGraphics;
class TReader;
class TStrings;
class TWriter;

enum TBlattAusr : uint8_t
{
    ba_Hoch,
    ba_Quer
};

enum TEtiVersatz : uint8_t
{
    etvKein,
    etvSpalte,
    etvReihen
};

enum TEtikettenTyp : uint8_t
{
    etRechteck1,
    etRechteck2,
    etAbgerundet1,
    etAbgerundet2,
    etKreis,
    etOval,
    etCD,
    etOrdner
};

// Shapes whose sheets carry a second label kind.
bool IstZweiArtenTyp(TEtikettenTyp Typ);
// Shapes described by a diameter.
bool IstDurchmesserTyp(TEtikettenTyp Typ);
// The only shapes that honour an offset.
bool IstVersatzTyp(TEtikettenTyp Typ);
// The long description of a shape, as the lists show it; empty for no shape.
QString EtikettenTypText(TEtikettenTyp Typ);

// The record version the writers write.
constexpr int32_t EtiRecordVersion = 4;
// Columns and rows a label kind may have.
constexpr int32_t MaxEtiSpaltenReihen = 99;

// One label of a kind on the sheet: its column and row (from 1) and its rectangle.
struct TEtiPosition
{
    int32_t Spalte = 0;
    int32_t Reihe = 0;
    TGPRectF Rect;
};

// One label geometry of a sheet. Each field is a property of the same name without the F.
class TEtikettenInfo
{
public:
    TEtikettenInfo() = default;
    TEtikettenInfo(const TEtikettenInfo& Source) = default;
    TEtikettenInfo& operator=(const TEtikettenInfo& Source) = default;

    // Copies all fifteen fields.
    void Assign(const TEtikettenInfo& Source) { *this = Source; }

    // The label record of that version; a record of version 1 or below leaves the hole, grip hole
    // and offset values as they are. Non-finite lengths, a width or height of 0 or less and columns
    // or rows outside 1 to 99 are a read error.
    void _Read(TReader& Reader, int32_t Version);
    void _Write(TWriter& Writer) const;

    TGPRectF GetEtiRect(float X, float Y) const { return TGPRectF{X, Y, FBreite, FHoehe}; }
    // The rectangle the plain grid covers.
    TGPRectF GetBereich() const;
    QString Masse() const;
    QString Bezeichnung(TEtikettenTyp EtikettenTyp) const;
    // Every label in numbering order: row by row, within a row by column. Versetzt: the offset
    // applies (the caller knows the shape).
    std::vector<TEtiPosition> GetPositionen(bool Versetzt) const;

    // ---------------------------------------------------------------- drawing

    // FillRect is EtiRect grown by Zugabe; ClipRect grows by Zugabe on the outer sides of the
    // grid (held inside MaxRect) and by at most half the gap on the inner ones. Gekippt: the
    // columns run down the painted sheet, row 1 at the right.
    void GetAllRects(int32_t Spalte, int32_t Reihe, float Zugabe, bool Gekippt, const TGPRectF& MaxRect,
                     const TGPRectF& EtiRect, TGPRectF& ClipRect, TGPRectF& FillRect) const;
    // The white label surface of one label on a sheet and the clip its fill and fields go into;
    // FillRect is where the caller fills the label's background.
    void PaintFrame(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, int32_t Spalte, int32_t Reihe,
                    float Zugabe, bool Gekippt, bool Background, const TGPRectF& MaxRect,
                    const TGPRectF& EtiRect, TGPRectF& FillRect) const;
    // The same for one label without an allowance.
    void PaintFrame(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, const TGPRectF& OutRect,
                    bool Background) const;
    void PaintFrame(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, const TGPRectF& EtiRect) const;
    // A label that will not be printed: its shape with a red cross.
    void PaintLastRowMarked(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, const TGPRectF& EtiRect) const;
    // Corner marks; none on circles, ovals and CDs.
    void PaintSchnittMarken(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, const TGPRectF& EtiRect,
                            float Dicke, ARGB Farbe) const;
    void PaintSchnittLinien(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, const TGPRectF& EtiRect,
                            float Dicke, ARGB Farbe) const;
    // The wizard's outline of one label; holes are scaled to OutRect.
    void DrawOutline(TMyGraphics* Graphics, TEtikettenTyp EtikettenTyp, const TGPRectF& OutRect) const;

    float FBreite = 1050;
    float FHoehe = 410;
    float FRandLinks = 0;
    float FRandOben = 50;
    int32_t FSpalten = 2;
    // With etvSpalte: between two columns of the same kind.
    float FHorzAbst = 0;
    int32_t FReihen = 7;
    // With etvReihen: between two rows of the same kind.
    float FVertAbst = 0;
    // Stored, copied and compared only.
    bool FGedreht = false;
    // The centre hole of CD labels.
    float FInnenKreis = 410;
    // Folder spines: from the label's bottom edge to the bottom of the grip hole (property Griffloch).
    float FGriffLoch = 600;
    TEtiVersatz FVersatz = etvKein;
    float FVersRandL = 0;
    float FVersRandO = 0;
    // The offset columns lack the last row's label, or the offset rows one column.
    bool FVersWeniger = true;
};

// One label sheet.
class TEtikettenBlatt
{
public:
    TEtikettenBlatt();
    // A deep copy of Source (a default sheet when there is none) belonging to the standard
    // catalogue when Standard is set.
    TEtikettenBlatt(const TEtikettenBlatt* Source, bool Standard);
    virtual ~TEtikettenBlatt();
    TEtikettenBlatt(const TEtikettenBlatt&) = delete;
    TEtikettenBlatt& operator=(const TEtikettenBlatt&) = delete;

    // Everything but StdEtikett; label 2 as Source has it.
    void Assign(const TEtikettenBlatt& Source);
    // The defaults of a new sheet, StdEtikett included; a reader of many records into one sheet
    // calls this before each, so a short record takes nothing over from the one before.
    void SetDefault();

    // The sheet record of that version; damaged data is a read error.
    void _Read(TReader& Reader, int32_t Version);
    // The record of the current version.
    void _Write(TWriter& Writer) const;
    // True and the record when the sheet belongs to that catalogue, else nothing.
    void _Write(TWriter& Writer, bool Standard) const;
    // The record of that version, as _Read.
    virtual void Read(TReader& Reader, int32_t Version);
    virtual void Write(TWriter& Writer) const;

    TEtikettenTyp EtikettenTyp() const { return FEtikettenTyp; }
    // Creates or frees label 2 as the shape needs it.
    void SetEtikettenTyp(TEtikettenTyp Value);
    bool Abgerundet() const { return FEtikettenTyp == etAbgerundet1 || FEtikettenTyp == etAbgerundet2; }
    bool HatZweiEtiArten() const { return IstZweiArtenTyp(FEtikettenTyp); }
    // The paper as oriented.
    int32_t AktBlattBreite() const;
    int32_t AktBlattHoehe() const;
    bool SindGleich(const TEtikettenBlatt& Blatt) const;
    // Where the labels of a kind may fill into; BlattDrehen: the painted sheet is turned.
    TGPRectF Etikett1Bereich(bool BlattDrehen) const;
    TGPRectF Etikett2Bereich(bool BlattDrehen) const;
    // The labels of kind 1 (offset as the shape allows) or 2 (a plain grid; none on a one-kind sheet).
    std::vector<TEtiPosition> GetPositionen(int32_t Art) const;

    QString Bezeichnung() const;
    // The name of Blatt, "???" for none.
    static QString Bezeichnung(const TEtikettenBlatt* Blatt);
    QString BlattBezeichnung(bool ZeigeMM) const;
    QString Verteilung(bool Versatz) const;
    QString ArtName() const;
    QString SeitenFormat() const;
    QString SeitenGroesse() const;

    // An endless sheet of rounded labels from one line of tab-separated values in the user's
    // locale; false on a value that does not convert or a geometry a record could not hold.
    bool ImportText(const QString& Text);

    // ---------------------------------------------------------------- drawing

    void PaintFrameEtikett1(TMyGraphics* Graphics, const TGPRectF& EtiRect) const;
    void PaintFrameEtikett2(TMyGraphics* Graphics, const TGPRectF& EtiRect) const;
    // The picture of the whole sheet for the dialogs.
    void DrawEtiketten(TMyGraphics* Graphics) const;
    // The paper.
    void PaintSheet(TMyGraphics* Graphics, bool BlattDrehen) const;
    // The printer's unprintable margins, hatched over the paper.
    void PaintDruckbereich(TMyGraphics* Graphics, bool BlattDrehen) const;

    // Member of the standard catalogue, else of the user's.
    bool FStdEtikett = false;
    // 1 DIN A4, 2 DIN A5, 0 free size, -1 endless paper.
    int8_t FBlattFormat = 1;
    // The paper in portrait orientation.
    int32_t FBlattHoehe = 2970;
    int32_t FBlattBreite = 2100;
    TBlattAusr FAusrichtung = ba_Hoch;
    TEtikettenTyp FEtikettenTyp = etRechteck1;
    std::unique_ptr<TEtikettenInfo> FEtikett1;
    // Present exactly on a sheet of a two-kind shape.
    std::unique_ptr<TEtikettenInfo> FEtikett2;

private:
    void Bereiche(bool BlattDrehen, TGPRectF& Bereich1, TGPRectF& Bereich2) const;
};

// The order of sheets; 0 when they are equal. Label 2 and StdEtikett take no part.
int32_t CompareEtikettenBlatt(const TEtikettenBlatt* A, const TEtikettenBlatt* B);
// The long descriptions of the shapes with their ordinals as objects, in ordinal order.
void FillEtikettenArten(TStrings* Strings, bool MitZweiArten);
