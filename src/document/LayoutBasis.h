// The base of the layout document: sheet size, document font, bleed, crop
// marks, the chosen printer and paper format, and the sheet kinds with their
// pages and regions.
#pragma once

#include "document/DesignState.h"
#include "document/LayoutBasisSeite.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "document/PrintTypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TFontInfo;
class TGPGraphicsPath;
class TMyGraphics;
class TQorDocument;
class TReader;
class TStrings;
class TWriter;
class TQorDocument;

// One crop mark from (X1, Y1) to (X2, Y2).
struct TSchnittmarke
{
    float X1, Y1, X2, Y2;
    // Compares the four floats exactly and in order, so the same line with its ends swapped counts
    // as a different mark.
    bool operator==(const TSchnittmarke&) const = default;
};

// The name of the program's current printer; an empty function restores the
// built-in source, which answers an empty name.
void SetPrinterNameSource(std::function<QString()> Source);

// Abstract, since Clone and GetBereichAlt are left to the concrete layouts. It owns the sheet
// kinds, while pages point back to it with raw pointers, so the layout must outlive even a page
// that was taken out of it.
class TLayoutBasis
{
public:
    TLayoutBasis();
    // Defined out of line because deleting FFontInfo needs the full TFontInfo, which is only
    // forward declared above.
    virtual ~TLayoutBasis();
    // Pages keep the address of their layout, so a duplicate is made through Clone or Assign
    // instead.
    TLayoutBasis(const TLayoutBasis&) = delete;
    TLayoutBasis& operator=(const TLayoutBasis&) = delete;

    virtual void AddAnschnittRect(TGPRectF& Rect, TAnschnSeiten Seiten) const;
    // Virtual so that a derived layout can supply its own sheet class; the caller receives
    // ownership.
    virtual std::unique_ptr<TLayoutBlatt> CreateBlatt(TBlattArt BlattArt);
    virtual std::unique_ptr<TLayoutBereich> CreateBereich();
    virtual void _ReadV2(TReader& Reader);
    virtual void _ReadV12(TReader& Reader);
    virtual void _ReadSeitenV27(TReader& Reader);
    virtual void _ReadBlattArten(TReader& Reader);
    virtual void _ReadLayout(TReader& Reader);
    virtual void _WriteBlattArten(TWriter& Writer) const;
    virtual void _WriteLayout(TWriter& Writer) const;
    virtual void SetSelBlattFormat(TSheetSize Value);
    // False when reading raised an error; the error does not propagate.
    virtual bool _Read(TReader& Reader);
    virtual void FillBereiche(TStrings* Strings) const;
    virtual void FillBereiche(TBlattArt BlattArt, TStrings* Strings) const;
    virtual void Assign(const TLayoutBasis& Source);
    virtual std::unique_ptr<TLayoutBasis> Clone() const = 0;
    virtual TLayoutBereich* GetBereich(int32_t Bereich) const;
    virtual TLayoutBereich* GetBereich(int32_t SeitenIdx, int32_t Bereich) const;
    virtual TLayoutBereich* GetBereich(TBlattArt BlattArt, int32_t SeitenIdx, int32_t Bereich) const;
    // Pure, so each concrete layout decides which region a single number without sheet kind and
    // page stands for.
    virtual TLayoutBereich* GetBereichAlt(int32_t Bereich) const = 0;
    virtual bool IsDefault() const;
    virtual void SetDefault();
    virtual void ReadLayer(TReader& Reader);
    virtual void Reset();
    virtual void UpdateUsedResources();
    virtual void WriteLayer(TWriter& Writer) const;

    void Clear();
    TLayoutBlatt* AddBlattArt(TBlattArt BlattArt);
    int32_t AnzBlattArten() const { return int32_t(FBlattArten.size()); }
    TLayoutBlatt* BlattArten(int32_t Index) const;
    TLayoutBlatt* GetBlatt(TBlattArt BlattArt) const;
    TLayoutBasisSeite* GetSeite(int32_t SeitenIdx) const;
    TLayoutBasisSeite* GetSeite(TBlattArt BlattArt, int32_t SeitenIdx) const;
    int32_t AnzAlleLayer() const;
    void RemoveImagePathInfos();

    float DruckBreite() const;
    float DruckHoehe() const;
    // Answers 0 while FAnschnitte is off without losing the stored value: a new layout holds 50
    // but gives 0, and gives 50 once the flag is set. The other three sides work alike.
    float GetAnschnittLinks() const { return FAnschnitte ? FAnschnLinks : 0; }
    float GetAnschnittRechts() const { return FAnschnitte ? FAnschnRechts : 0; }
    float GetAnschnittOben() const { return FAnschnitte ? FAnschnOben : 0; }
    float GetAnschnittUnten() const { return FAnschnitte ? FAnschnUnten : 0; }
    // Needs both flags. FAddAnschnitte starts out true, so on a new layout setting FAnschnitte
    // alone turns the answer to true.
    bool AktAddAnschnitte() const { return FAnschnitte && FAddAnschnitte; }
    TGPRectF GetBlattRect() const;
    TGPRectF GetPrintRect() const;
    TGPRectF GetPageRect() const;
    TGPRectF SeitenHaelfteOben() const;
    TGPRectF SeitenHaelfteUnten() const;
    void SubAnschnittRect(TGPRectF& Rect, TAnschnSeiten Seiten, bool Gedreht) const;
    void PrintSchnittmarken(TMyGraphics* Graphics, const TGPRectF& PageRect, bool Center) const;
    // The marks PrintSchnittmarken draws.
    std::vector<TSchnittmarke> Schnittmarken(const TGPRectF& PageRect, bool Center, const TPrinterArea& Area) const;

    // This and _WritePrint both go through the virtual _WriteLayout, so an override there changes
    // the two outputs together.
    void _Write(TWriter& Writer) const { _WriteLayout(Writer); }
    void _WritePrint(TWriter& Writer) const { _WriteLayout(Writer); }
    bool _ReadPrint(TReader& Reader);
    static void SkipPreviewImage(TReader& Reader);

    // Pages with FUseParentFont set hand out this same pointer as their current font, so it must
    // not be kept beyond the layout's life.
    const TFontInfo* FontInfo() const { return FFontInfo.get(); }
    void SetFontInfo(const TFontInfo& Value);
    TSheetSize SelBlattFormat() const { return FSelBlattFormat; }
    TGPGraphicsPath* Raender() const { return FRaender.get(); }
    // The document that shows the layout, none while none does; set by the document.
    TQorDocument* Document() const { return FDocument; }
    void SetDocument(TQorDocument* Value) { FDocument = Value; }

    // Pages read both sizes through Breite and Hoehe on each call, so a change shows there at
    // once. A page's fill rectangle is a stored value and has to be updated separately with
    // ChangeSize.
    float FBreite = 0;
    float FHoehe = 0;
    bool FAnschnitte = false;
    float FAnschnLinks = 50;
    float FAnschnRechts = 50;
    float FAnschnOben = 50;
    float FAnschnUnten = 50;
    bool FAddAnschnitte = true;
    bool FSchnittmarken = true;
    // Alpha, red, green and blue from the high byte down: FF is opaque, and C0 three times is a
    // light grey.
    ARGB FSchnittmFarbe = 0xFFC0C0C0;
    bool FAvailSheetSizes = true;
    QString FSelDrucker;
    TSheetSize FAktBlattFormat = ssUnknown;

private:
    // Ahead of the sheets: their pages and regions reach it while they go.
    TQorDocument* FDocument = nullptr;

protected:
    // Protected, unlike FAktBlattFormat, so outside code changes it through the virtual
    // SetSelBlattFormat.
    TSheetSize FSelBlattFormat = ssUnknown;
    std::unique_ptr<TFontInfo> FFontInfo;
    std::unique_ptr<TGPGraphicsPath> FRaender;
    // Declared last and therefore destroyed first: the font and FRaender still exist while the
    // pages and their regions go.
    std::vector<std::unique_ptr<TLayoutBlatt>> FBlattArten;
};

// The region lookups of the field classes answered by a layout document.
class TLayoutBereichService final : public TBereichService
{
public:
    // Stores the bare pointer, so the layout must outlive the service.
    explicit TLayoutBereichService(const TLayoutBasis* Layout) : FLayout(Layout) {}

    TGPRectF PaintRect(const TLayoutBereich* Bereich) const override;
    TGPRectF BereichRect(const TLayoutBereich* Bereich) const override;
    TGPRectF InnerRect(const TLayoutBereich* Bereich) const override;
    TLayoutBasisSeite* Seite(const TLayoutBereich* Bereich) const override;
    int32_t ImageIndex(const TLayoutBereich* Bereich) const override;
    // Fills in the three numbers that GetBereich takes, in the same order, so a region can be
    // remembered as plain integers and looked up again.
    void StoreRef(const TLayoutBereich* Bereich, int32_t& BlattArt, int32_t& SeitenIdx,
                  int32_t& BereichTyp) const override;
    // None for a sheet kind, page or region the layout does not hold.
    TLayoutBereich* GetBereich(int32_t BlattArt, int32_t SeitenIdx, int32_t BereichTyp) const override;
    TLayoutBereich* GetBereichAlt(int32_t Nr) const override;
    bool FlipShow(const TLayoutBereich* Bereich) const override;
    void CorrectFieldPos(const TLayoutBereich* Bereich, TGPRectF& WinRect) const override;
    void UpdateMousePos(const TLayoutBereich* Bereich, float& X, float& Y) const override;
    TPoint BleedLeftTop(const TLayoutBereich* Bereich) const override;
    bool InBereich(const TLayoutBereich* AktBereich, const TLayoutBereich* Bereich) const override;
    void PaintFliped(TLayoutBereich* Bereich, TMyGraphics* Graphics,
                     const std::function<void(TMyGraphics*)>& Paint) const override;

private:
    // Only the layout itself is const here; its const lookups still return pages and regions that
    // can be changed.
    const TLayoutBasis* FLayout;
};
