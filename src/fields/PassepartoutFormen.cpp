/*
 * Makes the outlines of the passe-partout kinds, draws one picture per kind and caches the outline
 * of a chosen kind. A TPassepartoutInfo points to a catalogue entry it does not own and hands
 * itself to that entry's CreateFormPath: the entry decides the kind, the info supplies the
 * parameters. The cached path is dropped by callbacks from three parameter objects, while the
 * shape's adjust values are compared as a key in GetFormPath. BindPolygon has to follow each
 * change of entry, because it renews the private polygon and reconnects the shape infos to it.
 */
#include "fields/PassepartoutFormen.h"

#include "fields/ShapeFormen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "shapes/GdiPExtDraw.h"

#include <array>

namespace PassepartoutFormenLocal {

// Paired with TPassepartoutTyp by position, not by name: index = kind - 17, so pptRectRundO, kind
// 23, takes index 6, esfRectRundO. An entry inserted on one side only shifts all later kinds to a
// wrong form. Too many entries fail to compile, but too few leave zero values at the end without
// an error.
constexpr std::array<TGPExtShapeForm, PassepartoutTypCount - FirstShapeKind> kShapeForms = {
    esfRectHKoncav, esfRectVKoncav, esfRectKoncav, esfRectHKonvex, esfRectVKonvex, esfRectKonvex,
    esfRectRundO, esfRectRundR, esfRectRundU, esfRectRundL, esfRectBogenO, esfRectBogenR, esfRectBogenU,
    esfRectBogenL, esfEi1Oben, esfEi1Rechts, esfEi1Unten, esfEi1Links, esfEi2Oben, esfEi2Rechts, esfEi2Unten,
    esfEi2Links, esfEi3Oben, esfEi3Rechts, esfEi3Unten, esfEi3Links, esfFahne1, esfFahne2, esfFahne3,
    esfFahne4, esfForm1, esfForm2, esfTrapezO, esfTrapezU, esfTrapezR, esfTrapezL, esfParalleloR,
    esfParalleloL, esfParalleloO, esfParalleloU, esfVerjuengendRO, esfVerjuengendLO, esfVerjuengendRU,
    esfVerjuengendLU, esfDoppelpfeilO, esfDoppelpfeilR, esfDoppelpfeilU, esfDoppelpfeilL, esfZickZack1,
    esfZickZack2, esfZickZack3, esfZickZack4, esfZickZack5, esfZickZack6, esfZickZack7, esfZickZack8,
    esfForm3, esfForm4, esfForm5, esfForm6, esfForm7, esfForm8, esfForm9, esfForm10, esfHaus1O, esfHaus1R,
    esfHaus1U, esfHaus1L, esfHaus2O, esfHaus2R, esfHaus2U, esfHaus2L, esfGekruemmt1, esfGekruemmt2,
    esfGekruemmt3, esfGekruemmt4, esfZylinderO, esfZylinderU, esfZylinderR, esfZylinderL, esfWelle1,
    esfWelle2, esfWelle3, esfWelle4, esfForm11, esfForm18, esfForm19, esfForm20, esfForm22, esfForm23,
    esfForm24, esfForm25, esfKreuzRund, esfEisernesKreuz, esfMalteserKreuz, esfKreuz2, esfKreuzX, esfKreuz03,
    esfKreuz04, esfKreuz05, esfStern03, esfStern04, esfStern05, esfStern06, esfStern07, esfStern08,
    esfStern10, esfStern12, esfStern20, esfStern30, esfStern40, esfStern50, esfStern60, esfStern106,
    esfStern107, esfStern108, esfStern109, esfStern110, esfStern114, esfStern115, esfZahnrad8, esfZahnrad10,
    esfZahnrad12, esfZahnrad15, esfZahnrad20, esfZahnrad25, esfZahnrad30, esfSaegeblatt10, esfSaegeblatt15,
    esfSaegeblatt20, esfSaegeblatt25, esfSaegeblatt30, esfSaegeblatt35, esfSaegeblatt40, esfPfeilO,
    esfPfeilR, esfPfeilU, esfPfeilL, esfPfeil01O, esfPfeil01R, esfPfeil01U, esfPfeil01L, esfGedellterPfeilO,
    esfGedellterPfeilR, esfGedellterPfeilU, esfGedellterPfeilL, esfKarteKreuz1, esfKartePik1, esfKarteHerz1,
    esfKarteKaro1, esfKarteKreuz2, esfKartePik2, esfKarteHerz2, esfKarteKaro2, esfKaro, esfHerz01,
    esfHerz02L, esfHerz02R, esfHerz, esfGeschwKlammerL, esfGeschwKlammerR, esfBlume01, esfBlume02,
    esfBlume04, esfBlume07, esfBlume09, esfTropfen, esfTropfen2, esfKissen, esfRahmen01, esfAbzeichen01,
    esfAbzeichen02, esfAbzeichen03, esfAbzeichen04, esfAbzeichen05, esfAbzeichen06, esfAbzeichen07,
    esfSchild34, esfBanner01, esfBanner02, esfBanner03, esfSchild01, esfSchild02, esfSchild05, esfSchild06,
    esfSchild07, esfSchild08, esfSchild09, esfSchild10, esfSchild11, esfSchild12, esfSchild13, esfSchild14,
    esfSchild15, esfSchild16, esfSchild17, esfSchild18, esfSchild19, esfSchild20, esfSchild21, esfSchild22,
    esfSchild23, esfSchild24, esfSchild25, esfSchild26, esfSchild27, esfSchild28, esfSchild29, esfSchild30,
    esfSchild31, esfSchild32, esfSchild33, esfSchild35, esfGluehbirne, esfSonne3, esfSonne4, esfSonne5,
};

constexpr ARGB kPicturePen = 0xFF228B22u;
constexpr ARGB kPictureBrush = 0xFFDCDCDCu;

} // namespace PassepartoutFormenLocal

TGPExtShapeForm PassepartoutShapeForm(int32_t Kind)
{
    // The range test comes before the subtraction, which for kind 16 would wrap to a huge index.
    // Kind 17 gives index 0, kind 233 the last index 216, and 234 already gives esfUserForm.
    if (Kind < FirstShapeKind || Kind >= PassepartoutTypCount)
        return esfUserForm;
    return PassepartoutFormenLocal::kShapeForms[size_t(Kind - FirstShapeKind)];
}

// ---------------------------------------------------------------- entry

TPassepartoutForm::TPassepartoutForm(TPassepartoutTyp PPTyp) : FPPTyp(PPTyp)
{
    // Built-in kinds keep a null polygon, and CreateFormPath and BindPolygon both rely on that to
    // tell them apart.
    if (PPTyp >= FirstShapeKind)
        FPolygon = std::make_unique<TGPExtPolygon>(PassepartoutShapeForm(PPTyp));
}

// Defined here because the header only forward-declares the polygon and bitmap types, and
// unique_ptr needs them complete to delete them.
TPassepartoutForm::~TPassepartoutForm() = default;

std::unique_ptr<TGPGraphicsPath> TPassepartoutForm::CreateFormPath(const TGPRectF& PathRect,
                                                                   const TPassepartoutInfo& Info) const
{
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    TGPGraphicsPath* p = path.get();
    switch (FPPTyp) {
    case pptRechteck: p->AddRectangle(PathRect); break;
    case pptRoundRect: AddFormRoundRect(p, PathRect, Info.Rundungen()); break;
    case pptAchteck: AddFormAchteck(p, PathRect, Info.Rundungen()); break;
    case pptOval: AddFormOval(p, PathRect); break;
    case pptEllipse: p->AddEllipse(PathRect); break;
    case pptRaute: AddFormRaute(p, PathRect); break;
    case pptSechseckH: AddFormSechseckH(p, PathRect); break;
    case pptSechseckV: AddFormSechseckV(p, PathRect); break;
    case pptPolygon: AddFormPolygon(p, PathRect, Info.FormInfos()); break;
    case pptSternPoly: AddFormSternPoly(p, PathRect, Info.FormInfos()); break;
    case pptSternKonkav: AddFormSternKonkav(p, PathRect, Info.FormInfos()); break;
    case pptSternWeihn:
        AddFormSternWeihn(p, PathRect, Info.FormInfos());
        // Set again after the builder ran, so the path leaves with alternate filling whatever mode
        // the builder left behind.
        p->SetFillMode(FillModeAlternate);
        break;
    case pptKreuz1: AddFormKreuz1(p, PathRect, Info.FormInfos(), Info.Rundungen().RundungA()); break;
    case pptKreuz2: AddFormKreuz2(p, PathRect, Info.FormInfos(), Info.Rundungen().RundungA()); break;
    case pptKreuz3: AddFormKreuz3(p, PathRect, Info.FormInfos(), Info.Rundungen().RundungA()); break;
    case pptKissen: AddFormKissen(p, PathRect, Info.Buchtungen()); break;
    case pptZylinder: AddFormZylinder(p, PathRect, Info.Buchtungen()); break;
    default: {
        // the info's own outline when it is one of this kind, else the entry's as it stands
        const TGPExtPolygon* polygon = Info.Polygon();
        // The catalogue draws its pictures with an info of kind 0, which has no polygon, so the
        // entry's own one is used there. Comparing ClipForm also keeps an info bound to another
        // kind from lending its outline to this entry.
        if (!polygon || !FPolygon || polygon->ClipForm() != FPolygon->ClipForm())
            polygon = FPolygon.get();
        if (polygon)
            polygon->AddPath(p, PathRect);
        else
            p->AddRectangle(PathRect);
        break;
    }
    }
    return path;
}

void TPassepartoutForm::CreateBitmap(const TPassepartoutInfo& Info)
{
    auto bitmap = std::make_unique<TBitmap>(BitmapWidth, BitmapHeight, pf24bit);
    // The rectangle is 63 x 76 at (2, 2), which leaves a margin of 2 pixels on each side. The pen
    // is 2 wide and centred on the outline, so half of it, 1 pixel, falls into that margin.
    const std::unique_ptr<TGPGraphicsPath> path =
        CreateFormPath(TGPRectF{2, 2, float(BitmapWidth - 4), float(BitmapHeight - 4)}, Info);
    {
        // The inner block destroys the graphics object before the bitmap's image is requested
        // below.
        TMyGraphics graphics(bitmap->Canvas(), true, true);
        const TGPSolidBrush brush(PassepartoutFormenLocal::kPictureBrush);
        const TGPPen pen(PassepartoutFormenLocal::kPicturePen, 2);
        graphics.FillPath(&brush, path.get());
        graphics.DrawPath(&pen, path.get());
    }
    // ends the painter so the pixels can be read
    bitmap->Image();
    FBitmap = std::move(bitmap);
}

TGPExtAlterValues TPassepartoutForm::GetAlterValues() const
{
    switch (FPPTyp) {
    case pptRectHKoncav:
    case pptRectHKonvex: return eavLeftRight;
    case pptRectVKoncav:
    case pptRectVKonvex: return eavTopBottom;
    case pptRectKoncav:
    case pptRectKonvex: return eavSides;
    default: return eavNone;
    }
}

// ---------------------------------------------------------------- catalogue

TPassepartoutFormen::TPassepartoutFormen()
{
    FItems.reserve(PassepartoutTypCount);
    // The push order makes the vector index equal to the kind, which GetItem and GetForm depend
    // on.
    for (int32_t kind = 0; kind < PassepartoutTypCount; ++kind)
        FItems.push_back(std::make_unique<TPassepartoutForm>(TPassepartoutTyp(kind)));
    // Built from the entry pointer on purpose. The constructor taking a kind calls
    // PassepartoutFormen(), whose static object may be the very one being constructed here, and
    // re-entering that initialisation is undefined behaviour.
    TPassepartoutInfo info(FItems.front().get());
    info.FormInfos().SetSchaerfe(25);
    info.FormInfos().SetRelativ(true);
    info.FormInfos().SetRelValue(25);
    info.Rundungen().SetRundungA(10);
    info.Buchtungen().SetBuchtungO(15);
    info.Buchtungen().SetBuchtungU(15);
    // One info serves all pictures, since CreateFormPath switches on the entry's kind and not on
    // the info's.
    for (const auto& item : FItems)
        item->CreateBitmap(info);
}

TPassepartoutFormen::~TPassepartoutFormen() = default;

TPassepartoutForm* TPassepartoutFormen::GetItem(int32_t Idx) const
{
    return Idx >= 0 && Idx < Count() ? FItems[size_t(Idx)].get() : nullptr;
}

TPassepartoutForm* TPassepartoutFormen::GetForm(int32_t Value) const
{
    return GetItem(Value);
}

const TPassepartoutFormen& PassepartoutFormen()
{
    static const TPassepartoutFormen formen;
    return formen;
}

// ---------------------------------------------------------------- chosen form

TPassepartoutInfo::TPassepartoutInfo(TPassepartoutTyp PPTyp) : TPassepartoutInfo(PassepartoutFormen().GetForm(PPTyp))
{}

TPassepartoutInfo::TPassepartoutInfo(const TPassepartoutForm* PPForm) : FPPForm(PPForm)
{
    // The sub-objects must exist first: BindPolygon dereferences FShapeInfos.
    CreateSubObjects();
    BindPolygon();
}

TPassepartoutInfo::TPassepartoutInfo(const TPassepartoutInfo& Source)
{
    CreateSubObjects();
    Assign(Source);
}

TPassepartoutInfo::TPassepartoutInfo(TReader& Reader)
{
    CreateSubObjects();
    Read(Reader);
}

TPassepartoutInfo::~TPassepartoutInfo() = default;

void TPassepartoutInfo::CreateSubObjects()
{
    // The callbacks capture this, so these objects must stay with the info that made them; a
    // copied info therefore creates its own set. FShapeInfos gets no callback, which is why
    // GetFormPath compares AdjustKey to notice its changes.
    FFormInfos = std::make_unique<TPolygonInfos>([this](TPolygonInfos*) { Invalidate(); });
    FRundungen = std::make_unique<TRundungenInfos>([this](TRundungenInfos*) { Invalidate(); });
    FBuchtungen = std::make_unique<TBuchtungenInfos>([this](TBuchtungenInfos*) { Invalidate(); });
    FShapeInfos = std::make_unique<TGPExtPolygonInfos>();
}

void TPassepartoutInfo::BindPolygon()
{
    // The private polygon starts as a fresh one of the entry's form, so adjust values never touch
    // the catalogue's polygon.
    if (FPPForm && FPPForm->Polygon())
        FPolygon = std::make_unique<TGPExtPolygon>(FPPForm->Polygon()->ClipForm());
    else
        FPolygon.reset();
    // The previous polygon is already destroyed here, so the shape infos need the new pointer, or
    // null for a built-in kind, before UpdatePolygon applies the adjust values.
    FShapeInfos->SetParent(FPolygon.get());
    FShapeInfos->UpdatePolygon();
    Invalidate();
}

void TPassepartoutInfo::Assign(const TPassepartoutInfo& Source)
{
    if (&Source == this)
        return;
    // The private polygon and the path cache are not in the Fields list, so BindPolygon has to
    // rebuild the one and drop the other afterwards.
    AssignFields(*this, Source);
    BindPolygon();
}

void TPassepartoutInfo::TFormRef::Read(TReader& Reader, const TPassepartoutForm*& Field) const
{
    const int32_t kind = Reader.ReadInteger();
    const TPassepartoutForm* form = PassepartoutFormen().GetForm(kind);
    Field = form ? form : PassepartoutFormen().GetForm(pptRechteck);
}

void TPassepartoutInfo::TFormRef::Write(TWriter& Writer, const TPassepartoutForm* Field) const
{
    Writer.WriteInteger(int32_t(Field ? Field->PPTyp() : pptRechteck));
}

void TPassepartoutInfo::Read(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
    // Binding waits until all fields are read, because the form comes first in the list and the
    // adjust values follow later.
    BindPolygon();
}

void TPassepartoutInfo::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

std::unique_ptr<TGPGraphicsPath> TPassepartoutInfo::CreatePath(const TGPRectF& PathRect) const
{
    if (!FPPForm)
        return std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    return FPPForm->CreateFormPath(PathRect, *this);
}

std::array<float, 6> TPassepartoutInfo::AdjustKey() const
{
    const TGPExtPolygonInfos& s = *FShapeInfos;
    // The flag becomes 1 or 0 so that one array comparison covers all six values.
    return {s.AltValue(), s.AltValue1(), s.AltValue2(), s.AltValue3(), s.AltValue4(), s.Symetrisch() ? 1.0f : 0.0f};
}

TGPGraphicsPath* TPassepartoutInfo::GetFormPath(const TGPRectF& PathRect)
{
    const std::array<float, 6> key = AdjustKey();
    // The returned path belongs to the info and lives until the next rebuild or Invalidate, so
    // callers should not keep it. A NaN adjust value never equals itself and makes each call
    // rebuild.
    if (!FFormPath || !RectFEqual(PathRect, FFormRect) || key != FFormKey) {
        FFormPath = CreatePath(PathRect);
        FFormRect = PathRect;
        FFormKey = key;
    }
    return FFormPath.get();
}

void TPassepartoutInfo::Invalidate()
{
    FFormPath.reset();
}

TPassepartoutTyp TPassepartoutInfo::PPTyp() const
{
    return FPPForm ? FPPForm->PPTyp() : pptRechteck;
}

void TPassepartoutInfo::SetPPForm(const TPassepartoutForm* Value)
{
    // Null is ignored, so a chosen form cannot be cleared this way. Setting the same entry again
    // leaves the private polygon and the cached path as they are.
    if (!Value || Value == FPPForm)
        return;
    FPPForm = Value;
    BindPolygon();
}

void TPassepartoutInfo::SetPPTyp(TPassepartoutTyp Value)
{
    // A kind outside the catalogue yields null here, and the current form stays.
    SetPPForm(PassepartoutFormen().GetForm(Value));
}
