#pragma once

// The 234 outline kinds of passe-partout windows and mounts: the process-wide catalogue with its
// picker pictures, and the chosen kind of one form with its parameters and its cached outline.

#include "foundation/RecordFields.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBitmap;
class TBitmapGrid;
class TBuchtungenInfos;
class TGPExtPolygon;
class TGPExtPolygonInfos;
class TGPGraphicsPath;
class TPolygonInfos;
class TReader;
class TRundungenInfos;
class TWriter;
enum TGPExtAlterValues : int32_t;
enum TGPExtShapeForm : uint16_t;

// Kinds 0 to 16 are drawn by the outline builders, 17 to 233 are predefined forms of the shape model.
enum TPassepartoutTyp : uint8_t {
    pptRechteck, pptRoundRect, pptAchteck, pptOval, pptEllipse, pptRaute, pptSechseckH, pptSechseckV,
    pptPolygon, pptSternPoly, pptSternKonkav, pptSternWeihn, pptKreuz1, pptKreuz2, pptKreuz3, pptKissen,
    pptZylinder, pptRectHKoncav, pptRectVKoncav, pptRectKoncav, pptRectHKonvex, pptRectVKonvex,
    pptRectKonvex, pptRectRundO, pptRectRundR, pptRectRundU, pptRectRundL, pptRectBogenO, pptRectBogenR,
    pptRectBogenU, pptRectBogenL, pptEi1Oben, pptEi1Rechts, pptEi1Unten, pptEi1Links, pptEi2Oben,
    pptEi2Rechts, pptEi2Unten, pptEi2Links, pptEi3Oben, pptEi3Rechts, pptEi3Unten, pptEi3Links, pptFahne1,
    pptFahne2, pptFahne3, pptFahne4, pptForm1, pptForm2, pptTrapezO, pptTrapezU, pptTrapezR, pptTrapezL,
    pptParalleloR, pptParalleloL, pptParalleloO, pptParalleloU, pptVerjuengendRO, pptVerjuengendLO,
    pptVerjuengendRU, pptVerjuengendLU, pptDoppelpfeilO, pptDoppelpfeilR, pptDoppelpfeilU, pptDoppelpfeilL,
    pptZickZack1, pptZickZack2, pptZickZack3, pptZickZack4, pptZickZack5, pptZickZack6, pptZickZack7,
    pptZickZack8, pptForm3, pptForm4, pptForm5, pptForm6, pptForm7, pptForm8, pptForm9, pptForm10, pptHaus1O,
    pptHaus1R, pptHaus1U, pptHaus1L, pptHaus2O, pptHaus2R, pptHaus2U, pptHaus2L, pptGekruemmt1,
    pptGekruemmt2, pptGekruemmt3, pptGekruemmt4, pptZylinderO, pptZylinderU, pptZylinderR, pptZylinderL,
    pptWelle1, pptWelle2, pptWelle3, pptWelle4, pptForm11, pptForm18, pptForm19, pptForm20, pptForm22,
    pptForm23, pptForm24, pptForm25, pptKreuzRund, pptEisernesKreuz, pptMalteserKreuz, pptKreuz02, pptKreuzX,
    pptKreuz03, pptKreuz04, pptKreuz05, pptStern03, pptStern04, pptStern05, pptStern06, pptStern07,
    pptStern08, pptStern10, pptStern12, pptStern20, pptStern30, pptStern40, pptStern50, pptStern60,
    pptStern106, pptStern107, pptStern108, pptStern109, pptStern110, pptStern114, pptStern115, pptZahnrad8,
    pptZahnrad10, pptZahnrad12, pptZahnrad15, pptZahnrad20, pptZahnrad25, pptZahnrad30, pptSaegeblatt10,
    pptSaegeblatt15, pptSaegeblatt20, pptSaegeblatt25, pptSaegeblatt30, pptSaegeblatt35, pptSaegeblatt40,
    pptPfeilO, pptPfeilR, pptPfeilU, pptPfeilL, pptPfeil01O, pptPfeil01R, pptPfeil01U, pptPfeil01L,
    pptGedellterPfeilO, pptGedellterPfeilR, pptGedellterPfeilU, pptGedellterPfeilL, pptKarteKreuz1,
    pptKartePik1, pptKarteHerz1, pptKarteKaro1, pptKarteKreuz2, pptKartePik2, pptKarteHerz2, pptKarteKaro2,
    pptKaro, pptHerz01, pptHerz02L, pptHerz02R, pptHerz, pptGeschwKlammerL, pptGeschwKlammerR, pptBlume01,
    pptBlume02, pptBlume04, pptBlume07, pptBlume09, pptTropfen, pptTropfen2, pptKissen2, pptRahmen01,
    pptAbzeichen01, pptAbzeichen02, pptAbzeichen03, pptAbzeichen04, pptAbzeichen05, pptAbzeichen06,
    pptAbzeichen07, pptSchild34, pptBanner01, pptBanner02, pptBanner03, pptSchild01, pptSchild02,
    pptSchild05, pptSchild06, pptSchild07, pptSchild08, pptSchild09, pptSchild10, pptSchild11, pptSchild12,
    pptSchild13, pptSchild14, pptSchild15, pptSchild16, pptSchild17, pptSchild18, pptSchild19, pptSchild20,
    pptSchild21, pptSchild22, pptSchild23, pptSchild24, pptSchild25, pptSchild26, pptSchild27, pptSchild28,
    pptSchild29, pptSchild30, pptSchild31, pptSchild32, pptSchild33, pptSchild35, pptGluehbirne, pptSonne3,
    pptSonne4, pptSonne5
};

constexpr int32_t PassepartoutTypCount = 234;
constexpr int32_t FirstShapeKind = 17;

// The predefined form a kind stands for; esfUserForm for the built-in kinds and values beyond the list.
TGPExtShapeForm PassepartoutShapeForm(int32_t Kind);

class TPassepartoutInfo;

// One catalogue entry: the kind, its outline in the unit square (kinds 17 to 233) and its picture.
class TPassepartoutForm
{
public:
    explicit TPassepartoutForm(TPassepartoutTyp PPTyp);
    ~TPassepartoutForm();
    TPassepartoutForm(const TPassepartoutForm&) = delete;
    TPassepartoutForm& operator=(const TPassepartoutForm&) = delete;

    TPassepartoutTyp PPTyp() const { return FPPTyp; }
    // Never changed after construction; none for the built-in kinds.
    const TGPExtPolygon* Polygon() const { return FPolygon.get(); }
    // 67 x 80 pixels; none before CreateBitmap.
    const TBitmap* Bitmap() const { return FBitmap.get(); }

    // The kind's outline fitted into PathRect with the parameters of Info, alternate fill mode.
    std::unique_ptr<TGPGraphicsPath> CreateFormPath(const TGPRectF& PathRect, const TPassepartoutInfo& Info) const;
    // The picker picture with the parameters of Info.
    void CreateBitmap(const TPassepartoutInfo& Info);
    TGPExtAlterValues GetAlterValues() const;

    static constexpr int32_t BitmapWidth = 67;
    static constexpr int32_t BitmapHeight = 80;

private:
    TPassepartoutTyp FPPTyp;
    std::unique_ptr<TGPExtPolygon> FPolygon;
    std::unique_ptr<TBitmap> FBitmap;
};

// The catalogue of all kinds; index = kind.
class TPassepartoutFormen
{
public:
    // Builds the entries and their pictures.
    TPassepartoutFormen();
    ~TPassepartoutFormen();
    TPassepartoutFormen(const TPassepartoutFormen&) = delete;
    TPassepartoutFormen& operator=(const TPassepartoutFormen&) = delete;

    int32_t Count() const { return int32_t(FItems.size()); }
    TPassepartoutForm* GetItem(int32_t Idx) const;
    // None for a kind outside 0 to 233.
    TPassepartoutForm* GetForm(int32_t Value) const;
    // Hands the entries in kind order to the picker grid.
    void FillBitmapGrid(TBitmapGrid& Grid) const;

private:
    std::vector<std::unique_ptr<TPassepartoutForm>> FItems;
};

// The process-wide catalogue, built on first use and freed at exit.
const TPassepartoutFormen& PassepartoutFormen();

// A chosen kind with its parameters. Kinds 17 to 233 keep a private copy of the entry's outline,
// which their adjust values change; the catalogue's outlines never change.
class TPassepartoutInfo
{
public:
    explicit TPassepartoutInfo(TPassepartoutTyp PPTyp);
    explicit TPassepartoutInfo(const TPassepartoutForm* PPForm);
    TPassepartoutInfo(const TPassepartoutInfo& Source);
    explicit TPassepartoutInfo(TReader& Reader);
    ~TPassepartoutInfo();
    TPassepartoutInfo& operator=(const TPassepartoutInfo&) = delete;

    void Assign(const TPassepartoutInfo& Source);
    // A kind outside the catalogue reads as pptRechteck.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // A new path, owned by the caller.
    std::unique_ptr<TGPGraphicsPath> CreatePath(const TGPRectF& PathRect) const;
    // The cached path, rebuilt for another rectangle or after a parameter change.
    TGPGraphicsPath* GetFormPath(const TGPRectF& PathRect);
    TGPGraphicsPath* CachedPath() const { return FFormPath.get(); }
    void Invalidate();

    const TPassepartoutForm* PPForm() const { return FPPForm; }
    void SetPPForm(const TPassepartoutForm* Value);
    TPassepartoutTyp PPTyp() const;
    void SetPPTyp(TPassepartoutTyp Value);
    TPolygonInfos& FormInfos() { return *FFormInfos; }
    const TPolygonInfos& FormInfos() const { return *FFormInfos; }
    TRundungenInfos& Rundungen() { return *FRundungen; }
    const TRundungenInfos& Rundungen() const { return *FRundungen; }
    TBuchtungenInfos& Buchtungen() { return *FBuchtungen; }
    const TBuchtungenInfos& Buchtungen() const { return *FBuchtungen; }
    // Their setters reshape the private outline at once.
    TGPExtPolygonInfos& ShapeInfos() { return *FShapeInfos; }
    const TGPExtPolygonInfos& ShapeInfos() const { return *FShapeInfos; }
    // The private outline of kinds 17 to 233; none for the built-in kinds.
    const TGPExtPolygon* Polygon() const { return FPolygon.get(); }
    // Stored only; it does not change the outline.
    float Dellung() const { return FDellung; }
    void SetDellung(float Value) { FDellung = Value; }

    // The kind stored as its number; one outside the catalogue reads as pptRechteck.
    struct TFormRef
    {
        void Read(TReader& Reader, const TPassepartoutForm*& Field) const;
        void Write(TWriter& Writer, const TPassepartoutForm* Field) const;
        void Copy(const TPassepartoutForm*& Target, const TPassepartoutForm* Source) const { Target = Source; }
    };
    template <class V> static void Fields(V& v)
    {
        v(&TPassepartoutInfo::FPPForm, TFormRef{});
        v(&TPassepartoutInfo::FFormInfos, AsOwnedRecord);
        v(&TPassepartoutInfo::FRundungen, AsOwnedRecord);
        v(&TPassepartoutInfo::FBuchtungen, AsOwnedRecord);
        v(&TPassepartoutInfo::FShapeInfos, AsOwnedRecord);
        v(&TPassepartoutInfo::FDellung, AsCoordinate);
    }

private:
    void CreateSubObjects();
    void BindPolygon();
    // The adjust values at the time the cache was built.
    std::array<float, 6> AdjustKey() const;

    const TPassepartoutForm* FPPForm = nullptr;
    std::unique_ptr<TPolygonInfos> FFormInfos;
    std::unique_ptr<TRundungenInfos> FRundungen;
    std::unique_ptr<TBuchtungenInfos> FBuchtungen;
    std::unique_ptr<TGPExtPolygonInfos> FShapeInfos;
    std::unique_ptr<TGPExtPolygon> FPolygon;
    float FDellung = 0;
    std::unique_ptr<TGPGraphicsPath> FFormPath;
    TGPRectF FFormRect;
    std::array<float, 6> FFormKey{};
};
