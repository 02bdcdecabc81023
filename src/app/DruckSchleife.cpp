/*
 * Prints a sheet of labels page after page, either a fixed number of labels or one label per
 * record of a serial run. PrintLayout prepares the printer and document, opens the print job and
 * hands PrintLabels a test that says whether label index K exists. PrintLabels walks the sheet
 * positions, calling PrintLabel2 and PrintLabel1, which ask through Frage and paint through
 * Zeichne, while EndSheet changes the page. The label index, remaining copies, position counter
 * and paint context are shared members, so one object can carry one run at a time. Settings
 * changed for the run are put back by scope objects, also when painting throws.
 */
#include "app/DruckSchleife.h"

#include "barcodes/BarcodeCheck.h"
#include "barcodes/FeldBarcodeBasis.h"

#include "document/DesignState.h"
#include "document/Felder.h"
#include "document/PaintConstants.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/SerDruckImages.h"
#include "platform/win/ScreenCursor.h"
#include "document/DruckEinstellungen.h"
#include "document/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <algorithm>

const QString KeinDruckbaresEtikett =
    QStringLiteral("Auf diesem Etikettenblatt liegt kein Etikett im bedruckbaren Bereich des Druckers!");

namespace {

// The label turned by 90 degrees clockwise across the painted sheet of width Breite, as the
// sheet view lays it.
QString BlattText(int32_t Nr)
{
    return QStringLiteral("Druck von Blatt %1 ...").arg(Nr);
}

// Cursor, flags, status window and edit mode as they were, on every way out.
class TLaufZustand
{
public:
    // Must be built before the hourglass and the edit mode are set, because it records the values
    // found at this moment as the ones to return to.
    TLaufZustand(const TDruckDienste& Dienste, TQorDocument& Document, bool Seriendruck)
        : FDienste(Dienste), FDocument(Document), FSeriendruck(Seriendruck), FCursor(ScreenCursor())
    {
        if (FSeriendruck)
            FEditMode = FDocument.SDInfo().EditMode();
    }
    ~TLaufZustand()
    {
        // Still printing here means that an exception passed the regular EndDoc. An exception from
        // this EndDoc must not leave the destructor, since during unwinding that would terminate
        // the program.
        TPrinter* Printer = GlobalPrinter();
        if (Printer->Printing()) {
            try {
                Printer->EndDoc();
            } catch (...) {
                // The first error is the one that reaches the user.
            }
        }
        if (FSeriendruck) {
            FDocument.SDInfo().SetEditMode(FEditMode);
            // the pictures show the data source's own record again
            FDocument.SerDruckImages().UpdateImages();
        }
        // The context is a member of the TDruckSchleife object, so the document's variable list
        // must not keep a pointer to it after the run.
        FDocument.VarListe().SetLaufKontext(nullptr);
        FDocument.SDInfo().SetIsPrinting(false);
        SetScreenCursor(FCursor);
        if (FDienste.HideStatus)
            FDienste.HideStatus();
    }
    TLaufZustand(const TLaufZustand&) = delete;
    TLaufZustand& operator=(const TLaufZustand&) = delete;

private:
    const TDruckDienste& FDienste;
    TQorDocument& FDocument;
    bool FSeriendruck;
    int32_t FCursor;
    bool FEditMode = true;
};

void ResetTextChars(TQorDocument& Document)
{
    // The document's own field list goes first and GetFelder() stands in when it has none; with
    // neither, nothing happens.
    if (TQorFelder* Felder = Document.Felder() ? Document.Felder() : GetFelder())
        Felder->ResetTextChars();
}

} // namespace

TDruckDienste& DruckDienste()
{
    // Created on the first call and shared by all callers. A TDruckSchleife takes its services by
    // value, so later changes here do not reach a run that already has its copy.
    static TDruckDienste Dienste;
    return Dienste;
}

std::vector<TDruckPosition> DruckPositionen(const TQorLayout& Layout, int32_t Art)
{
    std::vector<TDruckPosition> Result;
    const TEtikettenBlatt* Blatt = Layout.FEtikettenBlatt;
    // Without a first label kind the result is empty, even when the positions of kind 2 are asked
    // for.
    if (!Blatt || !Blatt->FEtikett1)
        return Result;
    const std::vector<TEtiPosition> Positionen = Blatt->GetPositionen(Art);
    Result.reserve(Positionen.size());
    int32_t Nummer = 0;
    for (const TEtiPosition& P : Positionen) {
        TDruckPosition D;
        D.Spalte = P.Spalte;
        D.Reihe = P.Reihe;
        // Counts every position from 0, printable or not, so a chosen start position keeps its
        // number whatever the printer can reach.
        D.Nummer = Nummer++;
        D.Rect = Layout.AufDruckseite(P.Rect);
        // Tested on the rectangle already converted to the print page, not on the one from the
        // sheet.
        D.Druckbar = Layout.CheckLastRow(D.Rect);
        Result.push_back(D);
    }
    return Result;
}

int32_t DruckbareEtiketten(const TQorLayout& Layout)
{
    const auto Zaehle = [&Layout](int32_t Art) {
        const std::vector<TDruckPosition> P = DruckPositionen(Layout, Art);
        return int32_t(std::count_if(P.begin(), P.end(), [](const TDruckPosition& D) { return D.Druckbar; }));
    };
    const int32_t N1 = Zaehle(1);
    const int32_t N2 = Zaehle(2);
    // With two kinds the scarcer one decides: 24 and 12 printable positions give 12. No printable
    // position of kind 2 leaves the count of kind 1 as it is.
    return N2 == 0 ? N1 : std::min(N1, N2);
}

// ---------------------------------------------------------------- codes before a serial run

std::vector<int32_t> RecordsWithBadCodes(TQorDocument& Document, int32_t Erster, int32_t Letzter)
{
    std::vector<int32_t> Schlecht;
    std::vector<TFeldBasis*> Codes;
    if (TQorFelder* Felder = Document.Felder() ? Document.Felder() : GetFelder())
        for (int32_t I = 0; I < Felder->GetCount(); ++I)
            if (auto* Code = dynamic_cast<TFeldBarcodeBasis*>(Felder->GetItems(I)))
                Codes.push_back(Code);
    // Leaves before the edit mode is touched, as no record can be bad without a barcode field.
    if (Codes.empty())
        return Schlecht;
    TQorSeriendruckInfo& SD = Document.SDInfo();
    const bool AltEdit = SD.EditMode();
    // as the run paints them: every reference replaced by the record's value
    SD.SetEditMode(false);
    TPaintContext Kontext;
    Kontext.Document = &Document;
    // Erster and Letzter are inclusive record indices from 0, cut to the filtered records: -1 to
    // 50 with 10 records checks 0 to 9. With no records Letzter becomes -1 and the loop does not
    // run.
    Letzter = std::min(Letzter, SD.GetFilteredCount() - 1);
    for (int32_t K = std::max(0, Erster); K <= Letzter; ++K) {
        Kontext.Satz = K;
        if (std::any_of(Codes.begin(), Codes.end(), [&Kontext](TFeldBasis* F) { return DrawsErrorBox(F, Kontext); }))
            Schlecht.push_back(K);
    }
    SD.SetEditMode(AltEdit);
    for (TFeldBasis* F : Codes)
        F->ResetTextChars();
    return Schlecht;
}

// ---------------------------------------------------------------- the run

TDruckSchleife::TDruckSchleife(TDruckDienste Dienste) : FDienste(std::move(Dienste)) {}

TDruckSchleife::~TDruckSchleife() = default;

TQorDocument& TDruckSchleife::Dokument() const
{
    // The current document serves as long as PrintLayout has not set one.
    return FDocument ? *FDocument : TQorDocument::Current();
}

void TDruckSchleife::PrintLayout(TDruckArt DruckArt)
{
    PrintLayout(TQorDocument::Current(), DruckArt);
}

void TDruckSchleife::PrintLayout(TQorDocument& Doc, TDruckArt DruckArt)
{
    FDocument = &Doc;
    FLayout = Doc.Layout();
    if (!FLayout || !FLayout->FEtikettenBlatt || !FLayout->FEtikettenBlatt->FEtikett1)
        return;
    TEtikettenBlatt* Blatt = FLayout->FEtikettenBlatt;
    const TDruckEinstellungen& E = Doc.DruckEinstellungen();
    // At least one copy of each label is printed, whereas a count of 0 is kept and prints no
    // label.
    FKopien = std::max(1, E.DruckKopien);
    FAnzahl = std::max(0, E.DruckAnzahl);

    TSchnittEinstellungen& Schnitt = SchnittEinstellungen();
    Schnitt.Marken = E.DruckSchnittMarken;
    Schnitt.Linien = E.DruckSchnittLinien;
    Schnitt.Dicke = E.DruckLinienDicke;
    Schnitt.Farbe = E.DruckLinienFarbe;
    AnsichtOptionen().SchnittMarken = E.DruckSchnittMarken;
    AnsichtOptionen().SchnittLinien = E.DruckSchnittLinien;

    TPrinter* Printer = GlobalPrinter();
    Printer->SetScaling(cscMM10);
    Printer->ChangePaperSize(Blatt->FBlattBreite, Blatt->FBlattHoehe);
    Printer->SetOrientation(FLayout->GetOrientation());

    // Without a printable position every sheet would stay empty and the run never end.
    const std::vector<TDruckPosition> Positionen = DruckPositionen(*FLayout, 1);
    if (std::none_of(Positionen.begin(), Positionen.end(),
                     [](const TDruckPosition& P) { return P.Druckbar; }))
        throw EPrinter(KeinDruckbaresEtikett);

    // Zero-based position of the first label on the first sheet. DruckStart may change it, or
    // return false to give up; at that point no print job is open and no run state needs
    // restoring.
    int32_t Start = 0;
    if (FDienste.DruckStart && !FDienste.DruckStart(Blatt, Start)) {
        if (FDienste.UpdateCanvas)
            FDienste.UpdateCanvas();
        return;
    }
    Start = std::max(0, Start);

    ResetTextChars(Doc);
    // Date, time and copies are set once, before ProgrammLaufwerte builds the run's context from
    // the document.
    Doc.DruckEinstellungen().Druckzeit = Jetzt();
    Doc.DruckEinstellungen().Druckdatum = FLayout->GetAktDruckDatum();
    Doc.DruckEinstellungen().KopienJeEtikett = FKopien;
    FLayout->UpdateDruckEtiketten();
    Printer->Title = FDienste.Titel ? FDienste.Titel() : QString();

    const bool Seriendruck = DruckArt == daSeriendruck;
    {
        // Declared ahead of the counters' scope object below and therefore destroyed after it,
        // when the counters are already back in the document.
        TLaufZustand Zustand(FDienste, Doc, Seriendruck);
        Doc.SDInfo().SetIsPrinting(true);
        FContext = ProgrammLaufwerte(Doc);
        FContext.IsPrinting = true;
        FContext.Document = &Doc;
        Doc.VarListe().SetLaufKontext(&FContext);
        // The run's counters stay with the document on every way out.
        struct TZaehlerZurueck
        {
            std::array<TDruckZaehler, 4>& Zaehler;
            const TPaintContext& Lauf;
            ~TZaehlerZurueck()
            {
                for (size_t I = 0; I < 4; ++I)
                    Zaehler[I].AktWert = Lauf.Zaehlerstand[I];
            }
        } ZaehlerZurueck{Doc.DruckEinstellungen().Zaehler, FContext};
        SetScreenCursor(kCursorHourGlass);
        if (FDienste.ShowStatus) {
            const TQorFelder* Liste = Doc.Felder() ? Doc.Felder() : GetFelder();
            // In 64 bits because the product can outgrow 32: 100 fields times 30,000,000 labels
            // are 3,000,000,000, which ShowStatus gets as 2,147,483,647.
            const int64_t Felder = Liste ? Liste->GetCount() : 0;
            // DruckAnzahl counts the labels or the records of the run.
            int64_t Max = Felder * FAnzahl;
            if (Blatt->HatZweiEtiArten())
                Max *= 2;
            FDienste.ShowStatus(BlattText(1), int32_t(std::min<int64_t>(Max, INT32_MAX)));
        }
        Printer->BeginDoc(Printer->Title, false);
        if (!Seriendruck) {
            PrintLabels(0, Start, [this](int32_t K) { return HasMoreLabels(K); });
        } else {
            Doc.SDInfo().SetEditMode(false);
            FContext.EditMode = false;
            // Inclusive, and cut to the filtered records: 99 with 40 records becomes 39. With no
            // records it is -1, so the first test fails and no label is painted.
            FLetzterSatz = std::min(E.LetzterSatz, Doc.SDInfo().GetFilteredCount() - 1);
            PrintLabels(std::max(0, E.ErsterSatz), Start, [this](int32_t K) { return SelectRecord(K); });
        }
        Printer->EndDoc();
    }

    // Reached after a complete run and after one stopped by a refused query, but not after an
    // exception. The layout is saved only if a counter marked Speichern differs from its stored
    // value.
    bool Gespeichert = false;
    const std::array<TDruckZaehler, 4>& Zaehler = Doc.DruckEinstellungen().Zaehler;
    for (size_t I = 0; I < 4; ++I)
        if (Zaehler[I].Speichern && Zaehler[I].AktWert != FLayout->GetAktStand(int32_t(I))) {
            FLayout->SetAktStand(int32_t(I), Zaehler[I].AktWert);
            Gespeichert = true;
        }
    if (Gespeichert && FDienste.SaveLayout)
        FDienste.SaveLayout();

    ResetTextChars(Doc);
    if (FDienste.UpdateCanvas)
        FDienste.UpdateCanvas();
}

bool TDruckSchleife::HasMoreLabels(int32_t K) const
{
    // K counts labels from 0 without their copies: 3 labels with 2 copies each take 6 positions,
    // but K only runs through 0, 1 and 2.
    return K < FAnzahl;
}

bool TDruckSchleife::SelectRecord(int32_t K)
{
    // More than a question: accepting K also makes it the record that is painted next, so the test
    // has to run before the label. Repeating it for the same K changes nothing, and a refused K
    // leaves the previous record set.
    if (K > FLetzterSatz || K < 0)
        return false;
    // The record is the run's own; the data source stays at the one the user chose.
    FContext.Satz = K;
    return true;
}

void TDruckSchleife::NeueGrafik()
{
    // The engine of the previous page is released before another one is created on the same
    // printer.
    FGraphics.reset();
    TPrinter* Printer = GlobalPrinter();
    const bool Leer = Printer->Printing() && Printer->PageIsEmpty;
    FGraphics = CreatePrinterGraphics(Printer, false);
    // White on bare paper is left out where the sheets paint only opaque colours, which look the
    // same on the paper as on white; the first sheet shows what they paint.
    if (Leer && FNurDeckend)
        FGraphics->SetFreshPage();
    FGraphics->SetPaintContext(&FContext);
    // Tenths of a millimetre from the paper's corner; the device starts at the printable area.
    const float Dpi = FGraphics->GetDpiX();
    FGraphics->SetPageUnit(UnitMillimeter);
    // Makes one page unit one device pixel. The scaling below then turns tenths of a millimetre
    // into pixels: at 600 dpi, 254 units times 600/254 are 600 pixels, one inch. The translation
    // is set before the scaling, so its offsets count in pixels and are not scaled.
    FGraphics->FFaktor = 25.4f / Dpi;
    FGraphics->SetPageScale(FGraphics->FFaktor);
    FGraphics->TranslateTransform(-float(Printer->PhysOffsetLeft()), -float(Printer->PhysOffsetTop()));
    FGraphics->ScaleTransform(Dpi / 254.0f, FGraphics->GetDpiY() / 254.0f);
}

void TDruckSchleife::PrintLabels(int32_t Erster, int32_t Start, const TWeiterTest& Test)
{
    if (FDienste.ChangeStatus)
        FDienste.ChangeStatus(BlattText(1));
    // All run counters start anew here. FEtikett is the index given to the test, FEtikettNr the
    // number passed to the query; they advance separately.
    FTest = Test;
    FBlattNr = 1;
    FEtikettNr = 1;
    FErstesEtikett = true;
    FNurDeckend = false;
    FEtikett = Erster;
    FKopienRest = FKopien;
    FPosZaehler = 0;
    FStart = Start;
    FLetztes2 = -1;
    if (!FLayout)
        FLayout = Dokument().Layout();
    const TEtikettenBlatt* Blatt = FLayout->FEtikettenBlatt;
    const bool Drehen = FLayout->BlattDrehen();
    FMaxRect1 = Blatt->Etikett1Bereich(Drehen);
    FMaxRect2 = Blatt->Etikett2Bereich(Drehen);
    const std::vector<TDruckPosition> Positionen = DruckPositionen(*FLayout, 1);
    const bool ZweiArten = Blatt->HatZweiEtiArten() && Blatt->FEtikett2;
    // For a serial run this also selects the first record, before anything is painted.
    if (!FTest(FEtikett))
        return;
    // A sheet without a printable position would be walked without end.
    if (std::none_of(Positionen.begin(), Positionen.end(),
                     [](const TDruckPosition& P) { return P.Druckbar; }))
        return;
    NeueGrafik();
    try {
        bool ErsterGang = true;
        bool Weiter = true;
        // A new page is begun only when another label is due. With 4 printable positions, 10
        // labels give sheets of 4, 4 and 2; with 8 labels the eighth PrintLabel1 returns false, so
        // no blank third page follows.
        while (Weiter && FTest(FEtikett)) {
            // Every complete walk of the sheet fills one page.
            if (!ErsterGang)
                EndSheet(true);
            ErsterGang = false;
            for (const TDruckPosition& P : Positionen) {
                // The kind-2 label comes first at each position, while FEtikett and the copies
                // still belong to the kind-1 label that follows.
                if (ZweiArten && FTest(FEtikett) && !PrintLabel2()) {
                    Weiter = false;
                    break;
                }
                if (!PrintLabel1(P)) {
                    Weiter = false;
                    break;
                }
            }
        }
        EndSheet(false);
    } catch (...) {
        // The engine goes before the document is ended.
        FGraphics.reset();
        throw;
    }
    FGraphics.reset();
}

bool TDruckSchleife::Frage(const TEtikettenInfo& Info, TLayoutBereich* Bereich)
{
    const TEtikettenTyp Typ = FLayout->FEtikettenBlatt->FEtikettenTyp;
    // The service takes over the stepping of the variables, and its false ends the run. Without it
    // they are stepped here: Druckbeginn until a first label of either kind has been painted,
    // NaechstesEtikett afterwards.
    if (FDienste.Abfrage)
        return FDienste.Abfrage(Dokument(), FErstesEtikett, FEtikettNr, Typ, Info, Bereich);
    if (FErstesEtikett)
        Dokument().VarListe().Druckbeginn(&FContext);
    else
        Dokument().VarListe().NaechstesEtikett(&FContext);
    return true;
}

void TDruckSchleife::Zeichne(TLayoutBereich* Bereich, const TEtikettenInfo& Info, int32_t Spalte,
                             int32_t Reihe, const TGPRectF& MaxRect, const TGPRectF& EtiRect)
{
    const TEtikettenTyp Typ = FLayout->FEtikettenBlatt->FEtikettenTyp;
    if (FDienste.DrawEtikett) {
        FDienste.DrawEtikett(FGraphics.get(), Bereich, Typ, Info, Spalte, Reihe, MaxRect, EtiRect);
        return;
    }
    TQorPainter* P = Painter();
    if (!P) {
        // Held in a member so that the painter outlives this block and P stays valid for the call
        // below.
        FEigenerMaler = std::make_unique<TQorPainter>(nullptr);
        P = FEigenerMaler.get();
    }
    P->DrawEtikett(FGraphics.get(), Bereich, Typ, Info, Spalte, Reihe, MaxRect, EtiRect);
}

bool TDruckSchleife::PrintLabel1(const TDruckPosition& Position)
{
    // True means go on with the sheet, false ends the run. An unprintable position uses up no
    // label and is not counted in FPosZaehler.
    if (!Position.Druckbar)
        return true;
    // A start of 3 leaves positions 0, 1 and 2 free. They still count in FPosZaehler, which keeps
    // the kind-2 numbering in step.
    if (Position.Nummer >= FStart) {
        Dokument().SerDruckImages().UpdateImages();
        const TEtikettenInfo& Info = *FLayout->FEtikettenBlatt->FEtikett1;
        // Asked before the first copy only; further copies repeat the answers.
        if (FKopienRest == FKopien && !Frage(Info, FLayout->GetLayoutEtikett1()))
            return false;
        Zeichne(FLayout->GetLayoutEtikett1(), Info, Position.Spalte, Position.Reihe, FMaxRect1,
                Position.Rect);
        FErstesEtikett = false;
        // Index, counters and label number move on after the last copy, so all copies of a label
        // show the same counter values.
        if (--FKopienRest <= 0) {
            ++FEtikett;
            FContext.ZaehlerNaechstesEtikett();
            FKopienRest = FKopien;
            ++FEtikettNr;
        }
        // Tested right after painting so that the walk stops at the last label instead of going on
        // to a new sheet. In a serial run it also selects the next record.
        if (!FTest(FEtikett))
            return false;
    }
    ++FPosZaehler;
    return true;
}

bool TDruckSchleife::PrintLabel2()
{
    const TEtikettenBlatt* Blatt = FLayout->FEtikettenBlatt;
    const TEtikettenInfo* Info = Blatt->FEtikett2.get();
    // Also keeps the division by FSpalten below from dividing by zero.
    if (!Info || Info->FSpalten <= 0)
        return true;
    // The kind-2 label numbered like the kind-1 positions printed so far; each once per sheet.
    const int32_t Nummer = FPosZaehler;
    // FPosZaehler stands still at unprintable kind-1 positions, so the same number can come up
    // again.
    if (Nummer == FLetztes2)
        return true;
    FLetztes2 = Nummer;
    if (Nummer < FStart || int64_t(Nummer) >= int64_t(Info->FSpalten) * Info->FReihen)
        return true;
    Dokument().SerDruckImages().UpdateImages();
    // Numbers run along the rows: with 3 columns, number 7 is row 2, column 1 counted from 0, and
    // is passed to the painter as column 2, row 3.
    const int32_t R = Nummer / Info->FSpalten;
    const int32_t C = Nummer % Info->FSpalten;
    TGPRectF Rect = Info->GetEtiRect(Info->FRandLinks + float(C) * (Info->FBreite + Info->FHorzAbst),
                                     Info->FRandOben + float(R) * (Info->FHoehe + Info->FVertAbst));
    Rect = FLayout->AufDruckseite(Rect);
    if (!FLayout->CheckLastRow(Rect))
        return true;
    if (FKopienRest == FKopien && !Frage(*Info, FLayout->GetLayoutEtikett2()))
        return false;
    Zeichne(FLayout->GetLayoutEtikett2(), *Info, C + 1, R + 1, FMaxRect2, Rect);
    FErstesEtikett = false;
    // FEtikett and the remaining copies stay untouched, as only PrintLabel1 uses up a label or
    // record.
    ++FEtikettNr;
    return true;
}

void TDruckSchleife::EndSheet(bool NeueSeite)
{
    // The last sheet needs no page change; EndDoc in PrintLayout completes it.
    if (!NeueSeite)
        return;
    // Has to be asked before the engine is released. The first sheet sets the flag and later ones
    // can only clear it: once a sheet has painted something not opaque, it stays false for the
    // rest of the run.
    FNurDeckend = FGraphics && FGraphics->PaintedOpaqueOnly() && (FBlattNr == 1 || FNurDeckend);
    FGraphics.reset();
    GlobalPrinter()->NewPage(true);
    NeueGrafik();
    FPosZaehler = 0;
    // The start position applies to the first sheet only; the following ones are filled from
    // position 0.
    FStart = 0;
    FLetztes2 = -1;
    ++FBlattNr;
    if (FDienste.ChangeStatus)
        FDienste.ChangeStatus(BlattText(FBlattNr));
}

void PrintLayout(TQorDocument& Document, TDruckArt DruckArt)
{
    // A new object for each call, so no counter, context or engine is carried over from an earlier
    // run.
    TDruckSchleife Schleife;
    Schleife.PrintLayout(Document, DruckArt);
}
