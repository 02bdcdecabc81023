/*
 * Keeps a label layout: pages with a region each, the label sheet they belong to, four counters
 * and the print settings. SetEtikett fits the pages to the sheet and adds or removes the second
 * one; reading a layout calls it as soon as the sheet is known, before the base class reads on.
 * The sheet is held as a plain pointer into the catalogue, so copies of a layout share it. Label
 * counts are stored values that UpdateDruckEtiketten has to refresh, while orientation, print date
 * and preview are worked out on request.
 */
#include "document/QorLayout.h"

#include "document/QorDocument.h"

#include "foundation/Filer.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/Fuehrungslinien.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/StringList.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Streams.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString EtikettIcon1 = QStringLiteral("ICO_ETIKETT1");
const QString EtikettIcon2 = QStringLiteral("ICO_ETIKETT2");

// Rounded to the nearest, ties to even; 0 when not finite.
int64_t Round64(double Value)
{
    if (!std::isfinite(Value))
        return 0;
    // The clamp keeps the cast defined, as a double beyond the int64 range has no valid
    // conversion. 2.5 gives 2 and 3.5 gives 4.
    return int64_t(std::clamp(std::nearbyint(Value), -9.0e15, 9.0e15));
}

// A printer that throws counts as no printer, so a layout can be reset to its defaults without a
// working one.
QString AktDruckerName()
{
    TDrucker* Drucker = GlobalDrucker();
    if (!Drucker)
        return QString();
    try {
        return Drucker->AktDrucker();
    } catch (...) {
        return QString();
    }
}

// Expects values running from 0 to Last; -1 or Last + 1 from a damaged file becomes Default.
template <class E> E ToEnum(int32_t Value, E Last, E Default)
{
    return Value >= 0 && Value <= int32_t(Last) ? E(Value) : Default;
}

} // namespace

TDateTime AktZeit()
{
    // Whole days plus the fraction of the day: 18:00 is 64,800,000 ms and adds 0.75.
    return DateToDateTime(Today()) + QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
}


// ---------------------------------------------------------------- region

void TQorBereich::CorrectFieldPos(TGPRectF& WinRect) const
{
    TLayoutBereich::CorrectFieldPos(WinRect);
    // After the base class's correction, a field that sticks out on the right or at the bottom is
    // pushed back by the overhang and keeps its size. In a region from 0 to 100, a field at 80
    // with width 30 overhangs by 10 and moves to 70.
    const TGPRectF R = PaintRect();
    const float Rechts = WinRect.X + WinRect.Width - (R.X + R.Width);
    if (Rechts > 0)
        WinRect.X -= Rechts;
    const float Unten = WinRect.Y + WinRect.Height - (R.Y + R.Height);
    if (Unten > 0)
        WinRect.Y -= Unten;
}

// ---------------------------------------------------------------- document

TQorLayout::TQorLayout(TDesignWindow* LayoutWindow, TPreviewHandle* Preview)
    : FLayoutWindow(LayoutWindow), FPreview(Preview)
{
    // The sheet kind has to exist first, because AddEtikettSeite puts its page into FBlatt.
    FBlatt = AddBlattArt(0);
    AddEtikettSeite(24, EtikettIcon1, QStringLiteral("Etikett"));
}

TQorLayout::~TQorLayout()
{
    // Documents that merely show this layout let go while its pages still exist. The current
    // region is then cleared only if it lies on this layout, so another layout's region stays
    // current.
    TQorDocument::ForgetLayout(this);
    TPageService* pages = ServicesOf(this).Pages;
    TLayoutBereich* bereich = pages ? pages->AktBereich() : nullptr;
    if (bereich && bereich->Seite() && bereich->Seite()->Layout() == this)
        pages->SetAktBereich(nullptr);
}

std::unique_ptr<TLayoutBereich> TQorLayout::CreateBereich()
{
    return std::make_unique<TQorBereich>(0, nullptr, 0, QString(), QString());
}

void TQorLayout::AddEtikettSeite(int32_t ImageIdx, const QString& IconName, const QString& Name)
{
    // The page receives the count from before it is added, 0 for the first and 1 for the second.
    // FBlatt takes ownership once the region is in place.
    auto Seite =
        std::make_unique<TLayoutSeite>(FLayoutWindow, FPreview, this, FBlatt, FBlatt->AnzSeiten(), Name);
    Seite->AddBereich(std::make_unique<TQorBereich>(0, Seite.get(), ImageIdx, IconName, Name));
    FBlatt->AddSeite(std::move(Seite));
}

TLayoutSeite* TQorLayout::GetEtikett1() const
{
    return dynamic_cast<TLayoutSeite*>(FBlatt->Seiten(0));
}
// Null means there is no second label design; SetEtikett and RemoveEtikett2 rely on that.
TLayoutSeite* TQorLayout::GetEtikett2() const
{
    return dynamic_cast<TLayoutSeite*>(FBlatt->Seiten(1));
}

TLayoutBereich* TQorLayout::GetLayoutEtikett1() const
{
    TLayoutSeite* Seite = GetEtikett1();
    return Seite ? Seite->Bereiche(0) : nullptr;
}

TLayoutBereich* TQorLayout::GetLayoutEtikett2() const
{
    TLayoutSeite* Seite = GetEtikett2();
    return Seite ? Seite->Bereiche(0) : nullptr;
}

int32_t TQorLayout::AnzahlEtiketten() const
{
    return FBlatt->AnzSeiten();
}

// Any number other than 2 leads to the first label.
TLayoutBereich* TQorLayout::GetBereichAlt(int32_t Bereich) const
{
    return Bereich == 2 ? GetLayoutEtikett2() : GetLayoutEtikett1();
}

// Appends to Strings without clearing it, unlike GetPreviewTabs.
void TQorLayout::FillBereiche(TStrings* Strings) const
{
    for (int32_t I = 0; I < FBlatt->AnzSeiten(); ++I)
        Strings->AddObject(FBlatt->Seiten(I)->FName, FBlatt->Seiten(I)->Bereiche(0));
}

// One kind of label gives two tabs, two kinds give three; the null object marks the tab for the
// whole sheet. The IsDefault test also guarantees that FEtikettenBlatt is set further down.
void TQorLayout::GetPreviewTabs(TStrings* Strings) const
{
    Strings->Clear();
    TLayoutBereich* Etikett1 = GetLayoutEtikett1();
    if (IsDefault() || !Etikett1)
        return;
    Strings->AddObject(Etikett1->FName, Etikett1);
    TLayoutBereich* Etikett2 = GetLayoutEtikett2();
    if (Etikett2 && FEtikettenBlatt->HatZweiEtiArten())
        Strings->AddObject(Etikett2->FName, Etikett2);
    Strings->AddObject(QStringLiteral("Komplettes Blatt"), nullptr);
}

// Having no sheet counts as default too, so a false answer means the pointer can be used.
bool TQorLayout::IsDefault() const
{
    const TEtikettenKatalog* Katalog = EtikettenKatalog();
    return !FEtikettenBlatt || (Katalog && FEtikettenBlatt == Katalog->DefaultBlatt());
}

void TQorLayout::DefaultZaehler()
{
    FStartWert.fill(1);
    // With this end value SetAktZaehler leaves out its range check.
    FEndWert.fill(Unbegrenzt);
    FSchrittweite.fill(0);
    FAktStand.fill(1);
    FWertSpeichern.fill(true);
}

// Fills in the print values that layouts before version 17 do not hold.
void TQorLayout::DefaultDruckWerte()
{
    FFuellZugabe = 0;
    FAnzKopien = 1;
    FDruDatQuelle = ddqTagesdatum;
    FDruDatOffsetT = FDruDatOffsetW = FDruDatOffsetM = FDruDatOffsetJ = 0;
    FDruDatFest = DateToDateTime(Today());
    FDruckArt = daGleich;
    FDrucker = AktDruckerName();
    FDruSchnittMarken = false;
    FDruSchnittLinien = false;
    FDruLinienDicke = 5;
    FDruLinienFarbe = 0xFF808080;
}

void TQorLayout::SetDefault()
{
    // The copy buffer's fields may refer to the regions about to be replaced.
    ClearEditCopyBuffer();
    TLayoutBasis::SetDefault();
    const TEtikettenKatalog* Katalog = EtikettenKatalog();
    FEtikettenBlatt = Katalog ? Katalog->DefaultBlatt() : nullptr;
    FBlattKippen = false;
    FLetzteReihe = true;
    // The percentage of a label that may reach into the unprintable margin before CheckLastRow
    // rejects it.
    FUnbedruckbar = 15;
    FStartWert.fill(1);
    FAnzKopien = 1;
    FDruDatFest = AktZeit();
    FDrucker = AktDruckerName();
    // Half a millimetre, as the sheet settings offer it.
    FDruLinienDicke = 5;
    FDruLinienFarbe = 0xFF808080;
}

// From another kind of layout only the base part is taken. The sheet pointer is shared, and the
// stored label counts come along, so they need no recount.
void TQorLayout::Assign(const TLayoutBasis& Source)
{
    TLayoutBasis::Assign(Source);
    const auto* S = dynamic_cast<const TQorLayout*>(&Source);
    if (!S)
        return;
    FEtikettenBlatt = S->FEtikettenBlatt;
    FBlattKippen = S->FBlattKippen;
    FLetzteReihe = S->FLetzteReihe;
    FUnbedruckbar = S->FUnbedruckbar;
    FFuellZugabe = S->FFuellZugabe;
    FStartWert = S->FStartWert;
    FEndWert = S->FEndWert;
    FSchrittweite = S->FSchrittweite;
    FAktStand = S->FAktStand;
    FWertSpeichern = S->FWertSpeichern;
    FAnzKopien = S->FAnzKopien;
    FDruckEtiketten1 = S->FDruckEtiketten1;
    FDruckEtiketten2 = S->FDruckEtiketten2;
    FDruDatQuelle = S->FDruDatQuelle;
    FDruDatOffsetT = S->FDruDatOffsetT;
    FDruDatOffsetW = S->FDruDatOffsetW;
    FDruDatOffsetM = S->FDruDatOffsetM;
    FDruDatOffsetJ = S->FDruDatOffsetJ;
    FDruDatFest = S->FDruDatFest;
    FDruckArt = S->FDruckArt;
    FDrucker = S->FDrucker;
    FDruSchnittMarken = S->FDruSchnittMarken;
    FDruSchnittLinien = S->FDruSchnittLinien;
    FDruLinienDicke = S->FDruLinienDicke;
    FDruLinienFarbe = S->FDruLinienFarbe;
}

std::unique_ptr<TLayoutBasis> TQorLayout::Clone() const
{
    auto Result = std::make_unique<TQorLayout>(FLayoutWindow, FPreview);
    Result->Assign(*this);
    return Result;
}

void TQorLayout::Clear()
{
    for (int32_t I = 0; I < FBlatt->AnzSeiten(); ++I)
        if (auto* Seite = dynamic_cast<TLayoutSeite*>(FBlatt->Seiten(I)))
            Seite->Clear();
}

// ---------------------------------------------------------------- pages and sheet

void TQorLayout::FitBereich(TLayoutBereich* Bereich, const TEtikettenInfo& Info, bool Neu) const
{
    if (!Bereich)
        return;
    // SetDefault sets the region up afresh, as a new page or a layout being read needs; ChangeSize
    // adapts an existing design to the new measures.
    if (Neu)
        Bereich->SetDefault(Info.FBreite, Info.FHoehe, 30, 30, FBlattKippen);
    else
        Bereich->ChangeSize(Info.FBreite, Info.FHoehe, FBlattKippen);
}

// The guide lines take their area from the page's first region, so this has to follow a change of
// that region's size.
void TQorLayout::FitFLinien(TLayoutSeite* Seite) const
{
    TLayoutBereich* Bereich = Seite ? Seite->Bereiche(0) : nullptr;
    if (Bereich && Seite->FLinien())
        Seite->FLinien()->UpdatePosition(TGPRectF{0, 0, Bereich->Breite(), Bereich->Hoehe()});
}

// Brings the pages in line with the sheet. One kind of label leaves a single page and moves the
// second page's fields to it; two kinds give pages for both. A page added here is fitted as new
// whatever Neu says, because it has no design to keep.
void TQorLayout::SetEtikett(bool Neu)
{
    const TEtikettenBlatt* Blatt = FEtikettenBlatt;
    if (!Blatt || !Blatt->FEtikett1)
        return;
    // A sheet that reports two kinds but has no second label is treated as having one.
    const bool Zwei = Blatt->HatZweiEtiArten() && Blatt->FEtikett2;
    const QString Name = Zwei ? QStringLiteral("Etikett 1") : QStringLiteral("Einzelnes Etikett");
    if (TLayoutSeite* Seite = GetEtikett1()) {
        Seite->FName = Name;
        if (TLayoutBereich* Bereich = Seite->Bereiche(0))
            Bereich->FName = Name;
        FitBereich(Seite->Bereiche(0), *Blatt->FEtikett1, Neu);
    } else {
        AddEtikettSeite(24, EtikettIcon1, Name);
        FitBereich(GetLayoutEtikett1(), *Blatt->FEtikett1, true);
    }
    FitFLinien(GetEtikett1());
    if (!Zwei) {
        RemoveEtikett2();
        return;
    }
    if (TLayoutSeite* Seite = GetEtikett2()) {
        FitBereich(Seite->Bereiche(0), *Blatt->FEtikett2, Neu);
    } else {
        AddEtikettSeite(25, EtikettIcon2, QStringLiteral("Etikett 2"));
        FitBereich(GetLayoutEtikett2(), *Blatt->FEtikett2, true);
    }
    FitFLinien(GetEtikett2());
}

// Empties the second page before deleting it, so that no field keeps a region or layer that is
// about to go. Regions are changed first, then the fields change layers, then the current region
// and page are replaced.
void TQorLayout::RemoveEtikett2()
{
    TLayoutSeite* Seite = GetEtikett2();
    if (!Seite)
        return;
    ClearEditCopyBuffer();
    TLayoutSeite* Seite1 = GetEtikett1();
    TLayoutBereich* Ziel = GetLayoutEtikett1();
    const auto AufSeite = [Seite](const TLayoutBereich* Bereich) {
        return Bereich && Bereich->Seite() == Seite;
    };

    // Every field still on the page moves to label design 1, into its active layer.
    if (TLayers* Layers = Seite->Layers())
        for (int32_t I = 0; I < Layers->Count(); ++I)
            for (TFeldBasis* Feld : Layers->GetLayer(I)->Felder())
                Feld->SetBereich(Ziel);
    // The field list is searched as well, for fields assigned to the page that its layers do not
    // hold.
    if (TQorFelder* Felder = GetFelder())
        for (TFeldBasis* Feld : Felder->GetFelderAufSeite(Seite))
            Feld->SetBereich(Ziel);
    if (Seite1 && Seite1->Layers()) {
        TLayers* Layers1 = Seite1->Layers();
        // MoveFelderTo needs a target layer: if none is active, the last one is activated, or the
        // one from Empty() when the page has no layers.
        if (!Layers1->AktLayer())
            Layers1->ActivateLayer(Layers1->Count() > 0 ? Layers1->GetLayer(Layers1->Count() - 1)
                                                        : Layers1->Empty());
        Seite->MoveFelderTo(Layers1->AktLayer());
    }
    // What was current on the page is now label design 1.
    TPageService* pages = ServicesOf(this).Pages;
    // Has to happen while the page exists, since AufSeite reads the region's page.
    if (pages && AufSeite(pages->AktBereich()))
        pages->SetAktBereich(Ziel);
    // Both answers are taken before DelSeite, because Seite and its layers cannot be read
    // afterwards.
    const bool WarAkt = pages && pages->AktSeite() == Seite;
    const bool WarAktLayers = Seite->Layers() && TLayers::GetAktLayers() == Seite->Layers();
    // Freed here: the page leaves the page pool with it.
    FBlatt->DelSeite(Seite);
    if (WarAkt)
        pages->SetAktSeite(Seite1);
    if (WarAktLayers && Seite1)
        TLayers::SetAktLayers(Seite1->Layers());
}

bool TQorLayout::BlattDrehen() const
{
    const bool Quer = FEtikettenBlatt && FEtikettenBlatt->FAusrichtung == ba_Quer;
    // Landscape format and tilting cancel each other out: either one alone turns the sheet, both
    // together do not.
    return Quer != FBlattKippen;
}

TPrinterOrientation TQorLayout::GetOrientation() const
{
    // Follows the same rule as BlattDrehen with one exception: a sheet whose FBlattFormat is -1
    // counts as upright, so an untilted landscape one gives poPortrait.
    if (!FEtikettenBlatt || FEtikettenBlatt->FBlattFormat == -1 || FEtikettenBlatt->FAusrichtung == ba_Hoch)
        return FBlattKippen ? poLandscape : poPortrait;
    return FBlattKippen ? poPortrait : poLandscape;
}

TDateTime TQorLayout::GetAktDruckDatum() const
{
    switch (FDruDatQuelle) {
    case ddqFestDatum:
        return FDruDatFest;
    case ddqOffset: {
        const TDateTime Jetzt = AktZeit();
        // addMonths takes an int, so the years are multiplied in 64 bits and then limited:
        // 200,000,000 years would be 2,400,000,000 months, more than an int32_t holds.
        const auto Clamp = [](int64_t V) {
            return int32_t(std::clamp<int64_t>(V, std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max()));
        };
        // Days and weeks are added before months and years, and the order shows in the result. 30
        // January plus 2 days and 1 month goes by 1 February to 1 March; with the month first, a
        // common year would give 2 March.
        const QDate Datum = DateOf(Jetzt)
                                .addDays(FDruDatOffsetT)
                                .addDays(int64_t(FDruDatOffsetW) * 7)
                                .addMonths(FDruDatOffsetM)
                                .addMonths(Clamp(int64_t(FDruDatOffsetJ) * 12));
        // Offsets beyond the calendar leave today's date.
        if (!Datum.isValid())
            return Jetzt;
        // Adds the current time of day back to the shifted date.
        return DateToDateTime(Datum) + (Jetzt - std::floor(Jetzt));
    }
    case ddqTagesdatum:
    default:
        return AktZeit();
    }
}

// ---------------------------------------------------------------- counters

void TQorLayout::SetAktZaehler(std::array<TDruckZaehler, 4>& Zaehler) const
{
    // Hands the stored counters to the print run without changing the layout's own values.
    for (size_t I = 0; I < 4; ++I) {
        TDruckZaehler& Z = Zaehler[I];
        Z.AktWert = FAktStand[I];
        Z.StartWert = FStartWert[I];
        Z.EndWert = FEndWert[I];
        Z.Speichern = FWertSpeichern[I];
        Z.Delta = FSchrittweite[I];
        if (Z.EndWert == Unbegrenzt)
            continue;
        // A counter beyond its end starts over. With start 1, end 100 and step 1, a value of 101
        // becomes 1 while 100 stays; a negative step is checked the other way round, and a step of
        // 0 is not checked.
        if ((Z.Delta > 0 && Z.EndWert < Z.AktWert) || (Z.Delta < 0 && Z.AktWert < Z.EndWert))
            Z.AktWert = Z.StartWert;
    }
}

void TQorLayout::UpdateAktDelta(const std::array<TDruckZaehler, 4>& Zaehler)
{
    // Only the step widths are taken back; the stored counter values stay as they are.
    for (size_t I = 0; I < 4; ++I)
        FSchrittweite[I] = Zaehler[I].Delta;
}

// ---------------------------------------------------------------- printable labels

bool TQorLayout::CheckLastRow(const TGPRectF& EtiRect) const
{
    // When there is nothing to judge by, be it the option switched off, no printer, or a printer
    // that throws, the label counts as printable.
    if (!FLetzteReihe)
        return true;
    const TDrucker* Drucker = GlobalDrucker();
    if (!Drucker)
        return true;
    try {
        if (Drucker->Printers().isEmpty())
            return true;
        const TPrinterArea Area = Drucker->Area();
        int64_t B, S;
        if (!FBlattKippen) {
            // B is how far the label reaches into the bottom margin, S its extent in the same
            // direction. A label of height 400 ending at 2900 on a sheet of 2970 with a margin of
            // 120 gives B = 50.
            B = Round64(EtiRect.Y + EtiRect.Height) + Round64(Area.LogOffsetBottom) -
                Round64(Area.SheetHeight);
            S = Round64(EtiRect.Height);
        } else {
            // On a tilted sheet the margin is measured at the label's left edge, so the width
            // becomes the reference.
            B = Round64(Area.LogOffsetBottom) - Round64(EtiRect.X);
            S = Round64(EtiRect.Width);
        }
        if (B <= 0)
            return true;
        // A label of no size (a damaged sheet) is not judged.
        if (S <= 0)
            return true;
        // The whole-number division drops the fraction: 50 * 100 / 400 gives 12, which passes a
        // limit of 15 but not one of 12.
        return FUnbedruckbar > float(B * 100 / S);
    } catch (...) {
        return true;
    }
}

// Turns a label's rectangle by a quarter for a tilted sheet, swapping width and height. On an
// upright sheet of 2100 by 2970, Breite is 2970, and a label at 100, 200 of 500 by 300 lands at
// 2470, 100 with 300 by 500.
TGPRectF TQorLayout::AufDruckseite(const TGPRectF& R) const
{
    if (!FBlattKippen || !FEtikettenBlatt)
        return R;
    const float Breite = float(BlattDrehen() ? FEtikettenBlatt->FBlattHoehe : FEtikettenBlatt->FBlattBreite);
    return TGPRectF{Breite - R.Y - R.Height, R.X, R.Height, R.Width};
}

// Goes through the label positions of the sheet and counts those CheckLastRow accepts; the
// position is turned first, since the margin belongs to the printed page.
int32_t TQorLayout::ZaehleEtiketten(const TEtikettenInfo& E, bool Versetzt) const
{
    const float PX = E.FBreite + E.FHorzAbst;
    const float PY = E.FHoehe + E.FVertAbst;
    int32_t Result = 0;
    const auto Zaehle = [&](float X, float Y) {
        if (CheckLastRow(AufDruckseite(E.GetEtiRect(X, Y))))
            ++Result;
    };
    if (!Versetzt || E.FVersatz == etvKein) {
        for (int32_t I = 0; I < E.FReihen; ++I)
            for (int32_t J = 0; J < E.FSpalten; ++J)
                Zaehle(E.FRandLinks + float(J) * PX, E.FRandOben + float(I) * PY);
    } else if (E.FVersatz == etvSpalte) {
        // Every second column is shifted and has its own margins, so PX spans a pair of columns: 1
        // and 3 start at FRandLinks and one PX further, 2 and 4 do the same from FVersRandL. With
        // FVersWeniger the shifted columns lack the last row, so 3 rows of 4 columns make 10
        // labels instead of 12.
        for (int32_t I = 1; I <= E.FReihen; ++I)
            for (int32_t J = 1; J <= E.FSpalten; ++J) {
                if (J % 2 == 1)
                    Zaehle(E.FRandLinks + PX * float((J - 1) / 2), E.FRandOben + PY * float(I - 1));
                else if (!(E.FVersWeniger && I == E.FReihen))
                    Zaehle(E.FVersRandL + PX * float((J - 2) / 2), E.FVersRandO + PY * float(I - 1));
            }
    } else {
        // Here the rows alternate and PY spans a pair of them. With FVersWeniger the shifted rows
        // are one label shorter: 4 rows of 3 columns give 3 + 2 + 3 + 2 = 10.
        for (int32_t I = 1; I <= E.FReihen; ++I) {
            const bool Ungerade = I % 2 == 1;
            const float X0 = Ungerade ? E.FRandLinks : E.FVersRandL;
            const float Y =
                Ungerade ? E.FRandOben + PY * float((I - 1) / 2) : E.FVersRandO + PY * float((I - 2) / 2);
            const int32_t Spalten = Ungerade || !E.FVersWeniger ? E.FSpalten : E.FSpalten - 1;
            for (int32_t J = 0; J < Spalten; ++J)
                Zaehle(X0 + float(J) * PX, Y);
        }
    }
    return Result;
}

void TQorLayout::UpdateDruckEtiketten()
{
    // Cleared first, so a layout without a sheet reports 0 and not an earlier count.
    FDruckEtiketten1 = 0;
    FDruckEtiketten2 = 0;
    const TEtikettenBlatt* Blatt = FEtikettenBlatt;
    if (!Blatt || !Blatt->FEtikett1)
        return;
    bool Versetzt = true;
    // These types are counted as a plain grid, whatever FVersatz says.
    switch (Blatt->FEtikettenTyp) {
    case etRechteck1:
    case etRechteck2:
    case etAbgerundet1:
    case etAbgerundet2:
    case etOrdner:
        Versetzt = false;
        break;
    default:
        break;
    }
    FDruckEtiketten1 = ZaehleEtiketten(*Blatt->FEtikett1, Versetzt);
    if (Blatt->HatZweiEtiArten() && Blatt->FEtikett2)
        FDruckEtiketten2 = ZaehleEtiketten(*Blatt->FEtikett2, false);
}

// With two kinds of label the smaller count decides: 10 and 8 give 8. A second count of 0 reads as
// no second kind, so 10 and 0 give 10.
int32_t TQorLayout::GetDruckEtiketten() const
{
    return FDruckEtiketten2 == 0 ? FDruckEtiketten1 : std::min(FDruckEtiketten1, FDruckEtiketten2);
}

// ---------------------------------------------------------------- layout section

void TQorLayout::_WriteLayout(TWriter& Writer) const
{
    // A layout always holds a sheet once the program runs; without one there is no record.
    if (!FEtikettenBlatt)
        throw EFileError(QStringLiteral("Stream-Schreibfehler"));
    // The order from here on is the file format and has to match _ReadLayout step by step. The
    // record version comes first because reading the sheet depends on it.
    Writer.WriteInteger(BlattRecordVersion);
    FEtikettenBlatt->Write(Writer);
    Writer.WriteBoolean(FBlattKippen);
    Writer.WriteBoolean(FLetzteReihe);
    Writer.WriteFloat(FUnbedruckbar);
    for (size_t I = 0; I < 4; ++I) {
        Writer.WriteInteger(FStartWert[I]);
        Writer.WriteInteger(FEndWert[I]);
        Writer.WriteInteger(FSchrittweite[I]);
        Writer.WriteInteger(FAktStand[I]);
        Writer.WriteBoolean(FWertSpeichern[I]);
    }
    Writer.WriteFloat(FFuellZugabe);
    Writer.WriteInteger(FAnzKopien);
    Writer.WriteInteger(int32_t(FDruDatQuelle));
    Writer.WriteInteger(FDruDatOffsetT);
    Writer.WriteInteger(FDruDatOffsetW);
    Writer.WriteInteger(FDruDatOffsetM);
    Writer.WriteInteger(FDruDatOffsetJ);
    Writer.WriteFloat(FDruDatFest);
    Writer.WriteInteger(int32_t(FDruckArt));
    Writer.WriteString(FDrucker);
    Writer.WriteBoolean(FDruSchnittMarken);
    Writer.WriteBoolean(FDruSchnittLinien);
    Writer.WriteFloat(FDruLinienDicke);
    // Goes out as an unsigned value: 0xFF808080 is 4286611584, too large for int32_t, which is why
    // it is read back with ReadInt64.
    Writer.WriteInteger(int64_t(uint32_t(FDruLinienFarbe)));
    TLayoutBasis::_WriteLayout(Writer);
    // The data source and variables of the document that shows this layout.
    TQorDocument& Doc = TQorDocument::Of(this);
    // A part the document does not have writes nothing at all, not even a marker.
    if (const TLayoutDaten* Info = SeriendruckInfo(Doc))
        Info->Write(Writer);
    if (const TLayoutDaten* V = Variablen(Doc))
        V->Write(Writer);
}

// Reads what _WriteLayout writes, and older layouts by their version. The sheet comes first, then
// counters and print values, and the pages are fitted before the base class takes over.
void TQorLayout::_ReadLayout(TReader& Reader)
{
    ClearEditCopyBuffer();
    const int32_t P = Reader.LayoutVersion();
    const int32_t F = Reader.FileVersion();
    // Layouts before version 17 carry no number for the sheet record; they are read as 2.
    const int32_t Version = P >= 17 ? Reader.ReadInteger() : 2;
    TEtikettenKatalog* Katalog = EtikettenKatalog();
    if (!Katalog)
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    std::unique_ptr<TEtikettenBlatt> Neu = Katalog->NeuesBlatt();
    if (!Neu)
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    Neu->Read(Reader, Version);
    // The catalogue takes the sheet over and returns the one to use, so Neu is empty from here on.
    FEtikettenBlatt = Katalog->FindOrAdd(std::move(Neu));
    FBlattKippen = Reader.ReadBoolean();
    FLetzteReihe = Reader.ReadBoolean();
    FUnbedruckbar = P <= 16 ? float(Reader.ReadInteger()) : float(Reader.ReadFiniteFloat());

    // Needed ahead of the branches: versions 12 to 17 bring only the first counter's start and
    // step, and older ones bring no counters.
    DefaultZaehler();
    if (P >= 18) {
        for (size_t I = 0; I < 4; ++I) {
            FStartWert[I] = Reader.ReadInteger();
            FEndWert[I] = Reader.ReadInteger();
            FSchrittweite[I] = Reader.ReadInteger();
            FAktStand[I] = Reader.ReadInteger();
            FWertSpeichern[I] = Reader.ReadBoolean();
        }
    } else if (P >= 12) {
        FStartWert[0] = Reader.ReadInteger();
        FSchrittweite[0] = Reader.ReadInteger();
        FAktStand[0] = FStartWert[0];
    }

    if (P >= 17) {
        FFuellZugabe = float(Reader.ReadFiniteFloat());
        FAnzKopien = Reader.ReadInteger();
        FDruDatQuelle = ToEnum(Reader.ReadInteger(), ddqFestDatum, ddqTagesdatum);
        FDruDatOffsetT = Reader.ReadInteger();
        FDruDatOffsetW = Reader.ReadInteger();
        FDruDatOffsetM = Reader.ReadInteger();
        FDruDatOffsetJ = Reader.ReadInteger();
        FDruDatFest = Reader.ReadFloat();
        FDruckArt = ToEnum(Reader.ReadInteger(), daSeriendruck, daGleich);
        FDrucker = Reader.ReadString();
        FDruSchnittMarken = Reader.ReadBoolean();
        FDruSchnittLinien = Reader.ReadBoolean();
        FDruLinienDicke = float(Reader.ReadFiniteFloat());
        FDruLinienFarbe = ARGB(uint32_t(Reader.ReadInt64()));
    } else {
        DefaultDruckWerte();
    }

    // Must come before the base class reads on, so that its data meets pages matching the new
    // sheet in number and size.
    SetEtikett(true);
    TLayoutBasis::_ReadLayout(Reader);
    TQorDocument& Doc = TQorDocument::Of(this);
    if (TLayoutDaten* Info = SeriendruckInfo(Doc))
        Info->Read(Reader, F);
    if (F >= 28)
        if (TLayoutDaten* V = Variablen(Doc))
            V->Read(Reader, F);
}

void TQorLayout::_ReadBlattArten(TReader& Reader)
{
    if (Reader.ReadBoolean()) {
        // Reads past the number ahead of the record; with a single sheet kind there is nothing to
        // choose by it.
        Reader.ReadInteger();
        FBlatt->_Read(Reader);
        // This document has one sheet kind; a further record cannot be placed.
        if (Reader.ReadBoolean())
            throw EReadError(QStringLiteral("Stream-Lesefehler"));
    }
    // Also runs when the file held no record, so the guide lines match the regions in either case.
    for (int32_t I = 0; I < FBlatt->AnzSeiten(); ++I)
        FitFLinien(dynamic_cast<TLayoutSeite*>(FBlatt->Seiten(I)));
}

void TQorLayout::_ReadV12(TReader& Reader)
{
    // The first record holds the layout's own size and font and goes through a temporary region,
    // whose font must be copied before it is dropped. Then each page's region reads a record of
    // its own, so two pages take three records.
    std::unique_ptr<TLayoutBereich> Scratch = CreateBereich();
    Scratch->_ReadV12(Reader);
    FBreite = Scratch->Breite();
    FHoehe = Scratch->Hoehe();
    FFontInfo->Assign(*Scratch->DefinedFontInfo());
    Scratch.reset();
    for (int32_t I = 0; I < FBlatt->AnzSeiten(); ++I)
        if (TLayoutBereich* Bereich = FBlatt->Seiten(I)->Bereiche(0))
            Bereich->_ReadV12(Reader);
}

// ---------------------------------------------------------------- preview picture

std::unique_ptr<TGPBitmap> TQorLayout::PreviewBitmap(const TPreviewPaintProc& Paint) const
{
    TLayoutBereich* Bereich = GetLayoutEtikett1();
    if (!Bereich)
        return nullptr;
    // 0.2 mm per pixel; a label larger than the picture's fixed size is drawn smaller to fit.
    const double B = Bereich->Breite() / 2.0;
    const double H = Bereich->Hoehe() / 2.0;
    // A side that rounds to 0 pixels counts as no size.
    if (!std::isfinite(B) || !std::isfinite(H) || Round64(B) <= 0 || Round64(H) <= 0)
        return nullptr;
    // One factor serves both sides and keeps the proportions: a label of 1000 by 400 wants 500 by
    // 200 pixels, and a width of twice PreviewMaxSide halves both. The limits below keep a very
    // narrow label at least one pixel wide.
    const double Fit = std::min({1.0, PreviewMaxSide / B, PreviewMaxSide / H});
    const int32_t PW = int32_t(std::clamp<int64_t>(Round64(B * Fit), 1, PreviewMaxSide));
    const int32_t PH = int32_t(std::clamp<int64_t>(Round64(H * Fit), 1, PreviewMaxSide));
    // Painted in 32 bits (the raster fast path), stored in 16.
    auto Canvas = std::make_unique<TGPBitmap>(PW, PH, PixelFormat32bppRGB);
    if (Canvas->GetLastStatus() != Ok)
        return nullptr;
    Canvas->SetResolution(float(ScreenPPI), float(ScreenPPI));
    {
        // The block ends the graphics object before the bitmap it draws on is cloned.
        TMyGraphics Graphics(Canvas.get());
        // 25.4 / ScreenPPI is one pixel in millimetres; halved, it makes two layout units fill a
        // pixel, and Fit shrinks the drawing along with the picture.
        const float Scale = float(25.4 / double(ScreenPPI) / 2 * Fit);
        Graphics.SetPageUnit(UnitMillimeter);
        Graphics.SetPageScale(Scale);
        Graphics.FFaktor = Scale;
        Graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
        Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        Graphics.Clear(0xFFFFFFFF);
        if (Paint)
            Paint(&Graphics, Bereich);
    }
    std::unique_ptr<TGPBitmap> Bitmap(Canvas->Clone(0, 0, PW, PH, PixelFormat16bppRGB565));
    if (Bitmap->GetLastStatus() != Ok)
        return nullptr;
    return Bitmap;
}

void TQorLayout::WritePreviewImage(TWriter& Writer, const TPreviewPaintProc& Paint) const
{
    // Painted before anything is written, because the flag has to say whether a picture follows.
    std::unique_ptr<TGPBitmap> Bitmap = PreviewBitmap(Paint);
    // A design of no size has no picture; the reader skips the section.
    Writer.WriteBoolean(Bitmap != nullptr);
    if (Bitmap)
        WriteGPBitmap(Writer, Bitmap.get(), PictureFormatPNG, 0);
}
