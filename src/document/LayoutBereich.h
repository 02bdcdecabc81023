// A label region: the rectangle of one label design on a page, its margins,
// the sides the document's bleed applies to, its background and its font.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Forward declarations are enough for the unique_ptr members below because the constructor and
// destructor are defined in the .cpp file, where TFillInfo and TFontInfo are complete.
class TFeldBasis;
class TFillInfo;
class TFontInfo;
class TImageInfos;
class TLayoutBasis;
class TLayoutBasisSeite;
class TMyGraphics;
class TReader;
class TWriter;

using TBereichTyp = uint8_t; // 0..6

// The values serve as bit positions in AnschnBit, so their order fixes the masks: asLinks is 0 and
// gives 1, asUnten is 3 and gives 8. Reordering them would change what stored masks mean.
enum TAnschnSeite : uint8_t
{
    asLinks,
    asOben,
    asRechts,
    asUnten
};

// Bits 1 left, 2 top, 4 right, 8 bottom.
using TAnschnSeiten = uint8_t;
constexpr TAnschnSeiten AnschnBit(TAnschnSeite Seite) { return TAnschnSeiten(1u << Seite); }
// All four bits together: 1 + 2 + 4 + 8 = 15.
constexpr TAnschnSeiten AlleAnschnSeiten = 0x0F;

using TPaintProc = std::function<void(TMyGraphics* Graphics)>;

// What the region painters need of the printer: logical offsets, sheet size
// and printable rectangle, all in tenths of a millimetre.
struct TPrinterArea
{
    // Width of the unprintable border at this edge of the sheet. The right and bottom values count
    // inwards from the far edges, so printing ends at SheetWidth - LogOffsetRight.
    float LogOffsetLeft = 0;
    float LogOffsetTop = 0;
    float LogOffsetRight = 0;
    float LogOffsetBottom = 0;
    float SheetWidth = 0;
    float SheetHeight = 0;
    float PrintableLeft = 0;
    float PrintableTop = 0;
    float PrintableRight = 0;
    float PrintableBottom = 0;
};

using TPrinterAreaSource = std::function<TPrinterArea()>;
// An empty function restores the built-in source, which has no offsets and no sheet.
void SetPrinterAreaSource(TPrinterAreaSource Source);
TPrinterArea CurrentPrinterArea();

// Belongs to a page it does not own and owns its fill and font. Subclasses adapt it through the
// virtual margins, painters and size readers; copying goes through Assign or Clone, as the copy
// operations are deleted.
class TLayoutBereich
{
public:
    TLayoutBereich(TBereichTyp BereichTyp, TLayoutBasisSeite* Seite, int32_t ImageIdx, const QString& IconName,
                   const QString& Name);
    virtual ~TLayoutBereich();
    TLayoutBereich(const TLayoutBereich&) = delete;
    TLayoutBereich& operator=(const TLayoutBereich&) = delete;

    // Lets a subclass supply its own picture object; the readers for old files get theirs from
    // here.
    virtual std::unique_ptr<TImageInfos> CreateImageInfos();
    virtual float BlattBreite() const { return FBreite; }
    virtual float BlattHoehe() const { return FHoehe; }
    virtual const QString& DlgIcon() const { return FDlgIcon; }
    virtual int32_t ImageIdx() const { return FImageIdx; }
    // The top margin in force. InnerRect and PaintMarkierungen ask this, so an override moves both
    // the usable area and its marking lines, while the stored FRndOben is what gets written to
    // file.
    virtual float AktRandOben() const { return FRndOben; }
    virtual float AktRandUnten() const { return FRndUnten; }
    // Copies margins, bleed sides, fill, font and the font and fill switches.
    virtual void Assign(const TLayoutBereich& Source);
    // Always a plain region.
    virtual std::unique_ptr<TLayoutBereich> Clone() const;
    virtual void CorrectFieldPos(TGPRectF& WinRect) const;
    virtual const TFontInfo* GetCurrentFontInfo() const;
    virtual const TFontInfo* GetParentFontInfo() const;
    // A plain region contains just itself, compared by address.
    virtual bool InBereich(const TLayoutBereich* Bereich) const { return Bereich == this; }
    virtual void PaintAnschnitte(TMyGraphics* Graphics);
    virtual void PaintHintergrund(TMyGraphics* Graphics);
    virtual void PaintMarkierungen(TMyGraphics* Graphics, bool ToOrgPos, bool Gedreht);
    virtual void UpdateUsedResources();

    void SetDefaultValues();
    TGPSizeF SetDefault(float Breite, float Hoehe, float HorzRaender, float VertRaender);
    // With Gekippt, width and height as well as the two margin pairs are swapped before they are
    // stored.
    TGPSizeF SetDefault(float Breite, float Hoehe, float HorzRaender, float VertRaender, bool Gekippt);
    TGPSizeF SetDefault(float Breite, float Hoehe, float OffsetX, float OffsetY, float HorzRaender,
                        float VertRaender);
    // Margins 100 on every side; Links and Oben do not enter.
    void SetDefault(const QString& Name, float Breite, float Hoehe, float Links, float Oben, bool FlipShow,
                    bool FlipPrint, bool Rueckseite, TAnschnSeiten AnschnSeiten);
    void ChangeSize(float Breite, float Hoehe);
    void ChangeSize(float Breite, float Hoehe, bool Gekippt);
    void ChangeSize(float Breite, float Hoehe, float OffsetX, float OffsetY);
    void SetValues(float Breite, float Hoehe, float OffsetX, float OffsetY);
    // Pair this with MoveBack: in between, the painters and hit tests that use FPaintRect work at
    // the shifted position.
    void MoveToOffset();
    void MoveBack();
    void UpdateMousePos(float& X, float& Y) const;
    bool PtIsInBereichRect(const TGPPointF& Point) const;

    TGPRectF InnerRect() const;
    TGPRectF GetOrgInnerRect() const;
    TGPRectF GitterRect() const;
    TGPRectF OuterRect() const;
    int32_t BeschnittL() const;
    int32_t BeschnittO() const;
    int32_t BeschnittR() const;
    int32_t BeschnittU() const;

    void SetFontInfo(const TFontInfo& Value);
    // Null keeps the old fill.
    void SetFuellung(std::unique_ptr<TFillInfo> Value);
    void RemoveImagePathInfos();
    void LoadIcon(const QString& IconName) { FDlgIcon = IconName; }

    void PaintHintergrund(TMyGraphics* Graphics, const TGPRectF& FillRect);
    void PaintHintergrund(TMyGraphics* Graphics, float OffL, float OffT, float OffR, float OffB);
    void PaintFliped(TMyGraphics* Graphics, const TPaintProc& PaintProc);
    void PaintDruckbereich(TMyGraphics* Graphics);
    // The strips PaintDruckbereich hatches, in region coordinates.
    std::vector<TGPRect> DruckbereichStreifen(const TPrinterArea& Area) const;

    // Not virtual, so the record's frame is the same for all regions; subclasses vary it through
    // the virtual functions below.
    void _Read(TReader& Reader);
    void _Write(TWriter& Writer) const;
    // Override this together with _WriteGroesse, since both must agree on the number and order of
    // values.
    virtual void _ReadGroesse(TReader& Reader);
    virtual void _WriteGroesse(TWriter& Writer) const;
    virtual void _ReadV2(TReader& Reader);
    virtual void _ReadV12(TReader& Reader);

    TBereichTyp BereichTyp() const { return FBereichTyp; }
    TLayoutBasisSeite* Seite() const { return FSeite; }
    const TGPRectF& BereichRect() const { return FBereichRect; }
    const TGPRectF& PaintRect() const { return FPaintRect; }
    float Breite() const { return FBreite; }
    float Hoehe() const { return FHoehe; }
    float OffsetX() const { return FOffsetX; }
    float OffsetY() const { return FOffsetY; }
    void SetOffsetX(float Value);
    void SetOffsetY(float Value);
    // Still owned by the region; the pointer is good until SetFuellung puts in another fill.
    TFillInfo* Fuellung() const { return FFuellung.get(); }
    // The region's own font, even while FUseParentFont makes CurrentFontInfo return the page's.
    const TFontInfo* DefinedFontInfo() const { return FFontInfo.get(); }
    const TFontInfo* CurrentFontInfo() const { return GetCurrentFontInfo(); }
    const TFontInfo* ParentFontInfo() const { return GetParentFontInfo(); }

    QString FName;
    bool FRueckseite = false;
    // Turns off the PaintHintergrund overload that takes a FillRect.
    bool FKeineFuellung = false;
    // Upside down on screen: PaintFliped turns the drawing and GitterRect swaps the bleed sides.
    bool FFlipShow = false;
    // Upside down on paper: DruckbereichStreifen moves the printer's borders to the opposite
    // edges.
    bool FFlipPrint = false;
    bool FGedreht = false;
    // The margins are measured inwards from the edge that is left after the bleed is taken off.
    float FRndLinks = 0;
    float FRndRechts = 0;
    float FRndOben = 0;
    float FRndUnten = 0;
    // Mask of AnschnBit values. A side without its bit gets neither a bleed line nor a trim value.
    TAnschnSeiten FAnschnSeiten = 0;
    bool FUseParentFont = true;

protected:
    TLayoutBasis* Layout() const;
    void SetRect(float X, float Y);

    TBereichTyp FBereichTyp;
    // Not owned and may be null; then there is no bleed, no trim and no inherited font.
    TLayoutBasisSeite* FSeite;
    float FBreite = 0;
    float FHoehe = 0;
    float FOffsetX = 0;
    float FOffsetY = 0;
    // Resting position, written by SetRect. FPaintRect is derived from it and can be rebuilt at
    // any time.
    TGPRectF FBereichRect;
    TGPRectF FPaintRect;
    std::unique_ptr<TFillInfo> FFuellung;
    std::unique_ptr<TFontInfo> FFontInfo;
    int32_t FImageIdx;
    QString FDlgIcon; // resource name of the dialog icon
};
