/*
 * Runs TDruckSchleife with callbacks that take the place of the painter, the prompts, the start
 * label dialog and saving, and that note what the run asks of them. A test picks a sheet with
 * Setze and the amount with Einstellen, calls Run and compares Log with the list Erwartet works
 * out by its own walk over the sheet. Later fixtures print real fields through a PDF printer and
 * read the file back with pdfinfo, pdftotext, pdftoppm and a barcode reader. Printer, layout,
 * counters and cut settings are global, so the fixture sets them up and resets them around each
 * test.
 */
#ifndef ZX_USE_UTF8
// Has to be defined before a ZXing header comes in: DecodeAs returns the reader's text as a UTF-8
// std::string, and names such as "Müller 3" are compared byte for byte with toStdString().
#define ZX_USE_UTF8 1
#endif
// The print loop on a recording printer: which label goes where on which page with which
// content, copy, counter and record, against an enumeration of the sheet's numbering; the
// prompts, the start label, refusals, failures, the counters written back, and whole runs
// into a PDF file.
#include "app/DruckSchleife.h"

#include "DokumentZaehler.h"
#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"

#include "document/DocumentTestSupport.h"

#include "document/DesignState.h"
#include "document/FeldVarText.h"
#include "document/Felder.h"
#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/PdfFilePrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/SystemPrinters.h"
#include "platform/win/ScreenCursor.h"
#include "document/DruckEinstellungen.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldLinie.h"
#include "fields/FeldRahmen.h"
#include "fields/RahmenLinie.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/Qor_FeldTabelle.h"
#include "pictures/BildInfos.h"
#include "pictures/SerDruckImages.h"
#include "document/QorDocument.h"
#include "document/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterDrucker.h"
#include "printing/QorPainter.h"
#include "text/MyFormText.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include "ImageDifference.h"
#include "LabelAsPrinted.h"
#include "PdfStreams.h"
#include "RecordEan.h"

#include <ZXing/ReadBarcode.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

namespace DruckSchleifeTest {

namespace {

// One painted label as the recording painter saw it.
struct TGedruckt
{
    // Sheet, column and row count from 1; Art is 1 for the label area of Etikett1 and 2 for the
    // other one.
    int32_t Seite, Art, Spalte, Reihe;
    int32_t X, Y, W, H; // tenths of a millimetre, rounded
    // Content and copy count from 0, so the second copy of the first label is i0 k1. Satz is the
    // record of the run, or the data source's current record when the run has none of its own.
    int32_t Inhalt, Kopie, ZaehlerA, Satz;
    bool operator==(const TGedruckt&) const = default;
};

std::ostream& operator<<(std::ostream& Os, const TGedruckt& G)
{
    return Os << "{S" << G.Seite << " A" << G.Art << " " << G.Spalte << "/" << G.Reihe << " (" << G.X << ","
              << G.Y << "," << G.W << "," << G.H << ") i" << G.Inhalt << " k" << G.Kopie << " z" << G.ZaehlerA
              << " r" << G.Satz << "}";
}

struct TFrage
{
    // Start is true for the first prompt of a run only. EtiNr counts from 1, unlike
    // TGedruckt::Inhalt, so content 0 is asked as label 1.
    bool Start;
    int32_t EtiNr;
    int32_t Art;
    bool operator==(const TFrage&) const = default;
};

std::ostream& operator<<(std::ostream& Os, const TFrage& F)
{
    return Os << "{" << F.Start << " " << F.EtiNr << " " << F.Art << "}";
}

int32_t R(float V)
{
    // lround takes halves away from zero, so 0.5 becomes 1. Log and expectation both round here,
    // which lets TGedruckt be compared exactly although the sheet is computed in floats.
    return int32_t(std::lround(V));
}

// The labels of one kind by the sheet's numbering: row by row, within a row by column; offset
// columns or rows as the shape allows. Column, row and rectangle per label.
struct TNummer
{
    int32_t Spalte, Reihe;
    TGPRectF Rect;
};

std::vector<TNummer> Nummerierung(const TEtikettenInfo& E, bool Versetzt)
{
    std::vector<TNummer> N;
    // The pitch is the label plus the gap. In the offset arrangements it is the distance between
    // two columns, or two rows, of the same group, because the other group lies in between.
    const float PX = E.FBreite + E.FHorzAbst, PY = E.FHoehe + E.FVertAbst;
    for (int32_t Reihe = 1; Reihe <= E.FReihen; ++Reihe) {
        const bool Gerade = Reihe % 2 == 0;
        const bool ReihenVersatz = Versetzt && E.FVersatz == etvReihen;
        // With offset rows and one label less, the even rows are one column short: 3 columns in 4
        // rows give 3 + 2 + 3 + 2 = 10 labels.
        const int32_t Spalten = ReihenVersatz && Gerade && E.FVersWeniger ? E.FSpalten - 1 : E.FSpalten;
        for (int32_t Spalte = 1; Spalte <= Spalten; ++Spalte) {
            float X = E.FRandLinks + float(Spalte - 1) * PX, Y = E.FRandOben + float(Reihe - 1) * PY;
            if (Versetzt && E.FVersatz == etvSpalte) {
                if (Spalte % 2 == 0) {
                    // With offset columns the even columns lose their label in the last row: 4
                    // columns in 3 rows give 12 - 2 = 10 labels. Only this label is skipped, since
                    // the odd columns of that row still follow.
                    if (E.FVersWeniger && Reihe == E.FReihen)
                        continue;
                    // The integer division comes before the cast and numbers the columns within
                    // their group. With a pitch of 500, columns 1 and 3 start at 100 and 600, and
                    // the offset columns 2 and 4 at 350 and 850.
                    X = E.FVersRandL + float((Spalte - 2) / 2) * PX;
                    Y = E.FVersRandO + float(Reihe - 1) * PY;
                } else {
                    X = E.FRandLinks + float((Spalte - 1) / 2) * PX;
                }
            } else if (ReihenVersatz) {
                X = (Gerade ? E.FVersRandL : E.FRandLinks) + float(Spalte - 1) * PX;
                // Rows are halved the same way. With a pitch of 500 and offsets of 100 and 350,
                // rows 1 to 4 start at 100, 350, 600 and 850.
                Y = Gerade ? E.FVersRandO + float((Reihe - 2) / 2) * PY
                           : E.FRandOben + float((Reihe - 1) / 2) * PY;
            }
            N.push_back({Spalte, Reihe, TGPRectF{X, Y, E.FBreite, E.FHoehe}});
        }
    }
    return N;
}

enum TBlattArt
{
    b3x8,
    b4x6Unten,
    bSpalten,
    bReihen,
    bGekippt,
    bZweiGleich,
    bZweiUngleich,
    bZweiUnten,
    bVorStart
};

struct TBlattFall
{
    const char* Name;
    TBlattArt Art;
    int32_t UntenDots; // the printer's bottom strip
    int32_t Etiketten; // printable per sheet
};

struct TInhalt
{
    const char* Name;
    bool Serie;
    int32_t N; // labels, or the last record with Serie
    // Counts from 0 and is read only with Serie; the names of the cases count from 1, so "records
    // 3 to 41" is Erster 2 and N 40.
    int32_t Erster;
    int32_t Kopien;
    // Index of the first position to use on the first sheet, from 0. It counts positions the
    // printer rejects as well.
    int32_t Start;
};

class DruckSchleifeFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    // The printed document: its data source and settings start empty in every test.
    TQorDocument Dokument;
    // Declared after Dokument, so it is built on a finished document and goes away before it.
    TDocumentScope Scope{Dokument};
    TFakeLayerDocument Doc;
    // The layout keeps a plain pointer to this sheet, set in Setze. The sheet is declared before
    // Layout and therefore outlives it.
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> BereichService;
    // Borrowed: the global printer owns the backend. The pointer is good only until the next
    // SetBackend, so tests that print to a PDF don't use it.
    TRecordingPrinter* Drucker = nullptr;
    TDruckDienste Dienste;
    // The loop that Run has on the stack. DrawEtikett asks it for the content and the copies,
    // which are not among its parameters.
    TDruckSchleife* Laufend = nullptr;
    std::vector<TGedruckt> Log;
    std::vector<TFrage> Fragen;
    int32_t AbbruchBei = -1; // the prompt's label number that cancels
    int32_t Gespeichert = 0;
    // Counter A of the document when the run asked its first label.
    int32_t AmStart = 0;
    int32_t Canvas = 0;

    DruckSchleifeFixture()
    {
        // The global printer gets its backend first, so the layout and the sheets set up
        // afterwards find a printer with known strips.
        Drucken(140);
        InstallGlobalDrucker();
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        SetLayout(Layout.get());
        BereichService = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices().Bereiche = BereichService.get();
        TQorSeriendruckInfo& SD = SDInfo();
        SD.Trennen();
        SD.CreateNewFields(QStringList{QStringLiteral("name")});
        for (int32_t I = 0; I < 50; ++I) {
            SD.Append();
            SD.SetFieldValue(I, 0, QStringLiteral("Satz %1").arg(I));
        }
        SD.GetFilteredRecords();
        // Record 7 stands for the one the user has selected. It differs from the first record of
        // every range printed here, so a run that moved it and did not put it back would show up
        // in ExpectRestored.
        SD.SetFilteredNo(7);
        DokumentZaehler().fill(TDruckZaehler{});
        // Counter A steps by 1 without an end, so with a start at 1 its value is the content's
        // number plus 1 in the cases compared with Erwartet.
        DokumentZaehler()[0] = TDruckZaehler{1, 1, TQorLayout::Unbegrenzt, 1, false};
        Dienste.DrawEtikett = [this](TMyGraphics* G, TLayoutBereich* Bereich, TEtikettenTyp,
                                     const TEtikettenInfo&, int32_t Spalte, int32_t Reihe, const TGPRectF&,
                                     const TGPRectF& EtiRect) {
            // The label is painted with the run's context, which steps its own counters: the
            // document's stay where the run started until it ends.
            const TPaintContext& Context = G->PaintContext();
            EXPECT_TRUE(Context.IsPrinting && Context.Laufwerte && !Context.DraftView);
            EXPECT_EQ(DokumentZaehler()[0].AktWert, AmStart);
            // The copy is the number of copies less those still to print: with two copies, 2 - 2 =
            // 0 for the first and 2 - 1 = 1 for the second. Satz falls back to the data source's
            // record when the context carries none, as in a run of equal labels.
            Log.push_back({GlobalPrinter()->PageNumber(), Bereich == Layout->GetLayoutEtikett1() ? 1 : 2,
                           Spalte, Reihe, R(EtiRect.X), R(EtiRect.Y), R(EtiRect.Width), R(EtiRect.Height),
                           Laufend->Etikett(), Laufend->Kopien() - Laufend->KopienRest(), Context.Zaehlerstand[0],
                           Context.Satz >= 0 ? Context.Satz : SDInfo().GetFilteredNo()});
        };
        Dienste.Abfrage = [this](TQorDocument&, bool Start, int32_t EtiNr, TEtikettenTyp, const TEtikettenInfo& Info,
                                 TLayoutBereich* Bereich) {
            // The kind is told by the address of the label description, which works because the
            // loop hands over the sheet's own object. The area passed along has to belong to the
            // same kind.
            const int32_t Art = &Info == Blatt.FEtikett1.get() ? 1 : 2;
            EXPECT_EQ(Bereich, Art == 1 ? Layout->GetLayoutEtikett1() : Layout->GetLayoutEtikett2());
            Fragen.push_back({Start, EtiNr, Art});
            if (Start) {
                // Taken at the first prompt, before a label is painted; DrawEtikett checks for
                // each label that the document's counter still has this value.
                AmStart = DokumentZaehler()[0].AktWert;
                VarListe().Druckbeginn();
            } else {
                VarListe().NaechstesEtikett();
            }
            // False cancels the run. Labels are numbered from 1, so the initial -1 of AbbruchBei
            // never matches.
            return EtiNr != AbbruchBei;
        };
        Dienste.SaveLayout = [this] { ++Gespeichert; };
        Dienste.UpdateCanvas = [this] { ++Canvas; };
    }
    ~DruckSchleifeFixture() override
    {
        // The global pointer is cleared before the layout is destroyed, so nothing can reach a
        // dead layout through it. The settings reset below are global too and would otherwise
        // carry over into the next test.
        SetLayout(nullptr);
        Layout.reset();
        DesignServices().Bereiche = nullptr;
        SetGlobalDrucker(nullptr);
        GlobalPrinter()->SetBackend(nullptr);
        DokumentZaehler().fill(TDruckZaehler{});
        SchnittEinstellungen() = TSchnittEinstellungen{};
        AnsichtOptionen() = TAnsichtOptionen{};
    }

    // A fresh recording printer with that bottom strip in dots.
    void Drucken(int32_t UntenDots, bool FailNewPage = false)
    {
        TRecordingPrinter::Entry E{QStringLiteral("Etiketten")};
        // Left, top, right and bottom strip in printer dots. 600 dots are 254 tenths of a
        // millimetre, so a strip of 600 on an A4 page leaves labels down to 2970 - 254 = 2716.
        E.Strips = QMargins(100, 120, 80, UntenDots);
        E.FailNewPage = FailNewPage;
        auto Backend = std::make_unique<TRecordingPrinter>(std::vector<TRecordingPrinter::Entry>{E});
        // The plain pointer is taken before the move below, which leaves Backend empty.
        Drucker = Backend.get();
        GlobalPrinter()->SetBackend(std::move(Backend));
        GlobalPrinter()->SetScaling(cscMM10);
    }

    static void Gitter(TEtikettenInfo& E, float B, float H, int32_t Spalten, int32_t Reihen, float X, float Y,
                       float DX = 0, float DY = 0)
    {
        E.FBreite = B;
        E.FHoehe = H;
        E.FSpalten = Spalten;
        E.FReihen = Reihen;
        E.FRandLinks = X;
        E.FRandOben = Y;
        E.FHorzAbst = DX;
        E.FVertAbst = DY;
    }

    void Setze(TBlattArt Art)
    {
        // Reset for each sheet, because one test runs through several and only bGekippt tilts.
        Layout->FBlattKippen = false;
        switch (Art) {
        case b3x8:
        case bGekippt:
            Blatt.SetEtikettenTyp(etRechteck1);
            Gitter(*Blatt.FEtikett1, 700, 370, 3, 8, 0, 5);
            Layout->FBlattKippen = Art == bGekippt;
            break;
        case b4x6Unten:
            Blatt.SetEtikettenTyp(etRechteck1);
            // Rows start at 50 and are 480 high: row 5 ends at 2450, row 6 at 2930. With a strip
            // of 600 dots the limit is 2716, so 5 x 4 = 20 labels remain.
            Gitter(*Blatt.FEtikett1, 500, 480, 4, 6, 50, 50);
            break;
        case bSpalten: {
            Blatt.SetEtikettenTyp(etKreis);
            TEtikettenInfo& E = *Blatt.FEtikett1;
            Gitter(E, 400, 400, 4, 3, 100, 100, 100, 100);
            E.FVersatz = etvSpalte;
            E.FVersRandL = 350;
            E.FVersRandO = 350;
            E.FVersWeniger = true;
            break;
        }
        case bReihen: {
            Blatt.SetEtikettenTyp(etOval);
            TEtikettenInfo& E = *Blatt.FEtikett1;
            Gitter(E, 500, 300, 3, 4, 100, 100, 100, 200);
            E.FVersatz = etvReihen;
            E.FVersRandL = 400;
            E.FVersRandO = 350;
            E.FVersWeniger = true;
            break;
        }
        case bZweiGleich:
        case bZweiUngleich:
            Blatt.SetEtikettenTyp(etRechteck2);
            // The columns of the two kinds stand side by side. In the unequal case kind 1 has 6
            // positions and kind 2 has 4, so the last two contents of a sheet come without a label
            // of kind 2.
            Gitter(*Blatt.FEtikett1, 800, 400, 1, Art == bZweiGleich ? 4 : 6, 100, 100, 0, 50);
            Gitter(*Blatt.FEtikett2, 800, 400, 1, 4, 1100, 100, 0, 50);
            break;
        case bVorStart: {
            // The offset labels of row 1 lie below row 2 and in the bottom strip: numbers 2 and 4
            // are rejected.
            Blatt.SetEtikettenTyp(etKreis);
            TEtikettenInfo& E = *Blatt.FEtikett1;
            Gitter(E, 400, 400, 2, 2, 100, 100, 100, 100);
            E.FVersatz = etvSpalte;
            E.FVersRandL = 350;
            E.FVersRandO = 1100;
            E.FVersWeniger = false;
            break;
        }
        case bZweiUnten:
            Blatt.SetEtikettenTyp(etRechteck2);
            // Kind 1 ends row 6 at 2550 and row 7 at 2950, so the strip of 600 dots takes its last
            // two positions and leaves 12. All 16 labels of kind 2 end at 2550 or above.
            Gitter(*Blatt.FEtikett1, 450, 400, 2, 7, 100, 150);
            Gitter(*Blatt.FEtikett2, 400, 300, 2, 8, 1100, 150);
            break;
        }
        Layout->FEtikettenBlatt = &Blatt;
        // Comes after the grid is filled in; DruckSchleifeNeuling repeats the call when it changes
        // the grid later.
        Layout->SetEtikett(true);
    }

    void Einstellen(const TInhalt& I)
    {
        TDruckEinstellungen& E = Dokument.DruckEinstellungen();
        E.DruckKopien = I.Kopien;
        // The print dialog sets the counters the run starts from.
        DokumentZaehler()[0].AktWert = 1;
        // In a serial run the amount follows from the range, both ends included: records 2 to 40
        // are 39 labels. A range of 5 to 4 gives 0, which is how the empty run is made.
        if (I.Serie) {
            E.ErsterSatz = I.Erster;
            E.LetzterSatz = I.N;
            E.DruckAnzahl = std::max(0, I.N - I.Erster + 1);
        } else {
            E.DruckAnzahl = I.N;
        }
        const int32_t S = I.Start;
        // The start is captured by value, since the function is kept in Dienste and called later,
        // when the caller's TInhalt may be gone. A test with its own DruckStart has to set it
        // after Einstellen.
        Dienste.DruckStart = [S](TEtikettenBlatt*, int32_t& Start) {
            Start = S;
            return true;
        };
    }

    void Run(TDruckArt Art)
    {
        Log.clear();
        Fragen.clear();
        // The loop is built here, so callbacks a test puts into Dienste count from the next Run
        // on. Laufend has to be set before PrintLayout, because DrawEtikett follows it for every
        // label.
        TDruckSchleife Schleife(Dienste);
        Laufend = &Schleife;
        Schleife.PrintLayout(Art);
        Laufend = nullptr;
    }

    // The expected labels: the numbering's positions that the printer prints, from the start
    // label on the first sheet; kind 2 before kind 1 at a position while its grid has a label
    // for the kind-1 labels printed so far on the sheet.
    std::vector<TGedruckt> Erwartet(const TInhalt& I, int32_t SatzVorher) const
    {
        // At least one position of kind 1 must be printable. Otherwise the content never advances
        // and the walk over the sheets does not end, so the test of the refused sheet does without
        // this list.
        std::vector<TGedruckt> Result;
        const bool Kippen = Layout->FBlattKippen;
        const float Breite = float(Layout->BlattDrehen() ? Blatt.FBlattHoehe : Blatt.FBlattBreite);
        // Turns a rectangle onto the tilted sheet: its distance from the top becomes one from the
        // right edge, and width and height change places. Label 1 of the 3 x 8 sheet, 700 x 370 at
        // (0, 5), goes to x = Breite - 375, y = 0 with 370 x 700.
        const auto Lage = [&](TGPRectF Rect) {
            return Kippen ? TGPRectF{Breite - Rect.Y - Rect.Height, Rect.X, Rect.Height, Rect.Width} : Rect;
        };
        const bool Versetzt =
            Blatt.FEtikettenTyp == etKreis || Blatt.FEtikettenTyp == etOval || Blatt.FEtikettenTyp == etCD;
        const std::vector<TNummer> Eins = Nummerierung(*Blatt.FEtikett1, Versetzt);
        const std::vector<TNummer> Zwei =
            Blatt.HatZweiEtiArten() ? Nummerierung(*Blatt.FEtikett2, false) : std::vector<TNummer>{};
        // K is the record number in a serial run and the content number otherwise. Both ends are
        // included, so 30 labels run from 0 to 29.
        int32_t K = I.Serie ? I.Erster : 0;
        const int32_t Letzter = I.Serie ? I.N : I.N - 1;
        int32_t Kopie = 0, Seite = 1, S = I.Start, A = 1;
        const auto Mehr = [&] { return K <= Letzter; };
        // Adds a label with the present state and advances nothing. The label of kind 2 and the
        // following one of kind 1 thus share content, copy, counter and record.
        const auto Neu = [&](int32_t Art, const TNummer& N) {
            const TGPRectF L = Lage(N.Rect);
            Result.push_back({Seite, Art, N.Spalte, N.Reihe, R(L.X), R(L.Y), R(L.Width), R(L.Height), K,
                              Kopie, A, I.Serie ? K : SatzVorher});
        };
        while (Mehr()) {
            int32_t Gedruckt = 0; // kind-1 positions the printer takes, so far on this sheet
            int32_t Zuletzt2 = -1;
            for (size_t Nr = 0; Nr < Eins.size() && Mehr(); ++Nr) {
                // Kind 2 is tried once for each count of kind-1 labels. With two rejected
                // positions at the end of kind 1, Gedruckt stays 12 for both of them, and without
                // Zuletzt2 label 13 of kind 2 would be listed twice.
                if (!Zwei.empty() && Gedruckt != Zuletzt2) {
                    Zuletzt2 = Gedruckt;
                    // Kind 2 is found by the number of printable kind-1 positions passed, not by
                    // Nr. It follows the start label too and has to be printable itself.
                    if (Gedruckt >= S && Gedruckt < int32_t(Zwei.size()) &&
                        Layout->CheckLastRow(Lage(Zwei[size_t(Gedruckt)].Rect)))
                        Neu(2, Zwei[size_t(Gedruckt)]);
                }
                // A rejected position uses up its number but no content, and is not counted in
                // Gedruckt.
                if (!Layout->CheckLastRow(Lage(Eins[Nr].Rect)))
                    continue;
                // The start is compared with the position's number, rejected ones included. If
                // number 2 is rejected and the start is index 2, the first label goes to number 3.
                if (int32_t(Nr) >= S) {
                    Neu(1, Eins[Nr]);
                    // Content and counter move on only after the last copy: two copies of three
                    // contents give K 0 0 1 1 2 2 and A 1 1 2 2 3 3.
                    if (++Kopie == I.Kopien) {
                        Kopie = 0;
                        ++K;
                        ++A;
                    }
                }
                // Positions before the start label count as well, so kind 2 stays next to its
                // kind-1 partner on a sheet that is partly used.
                ++Gedruckt;
            }
            ++Seite;
            // The start label applies to the first sheet only; each further one is filled from its
            // first position.
            S = 0;
        }
        return Result;
    }

    // The state every run leaves.
    void ExpectRestored(int32_t Cursor, int32_t Satz)
    {
        EXPECT_FALSE(SDInfo().IsPrinting());
        EXPECT_FALSE(SDInfo().IsPrinting());
        EXPECT_FALSE(GlobalPrinter()->Printing());
        // The cursor is compared with the one from before the run, so an hourglass left behind by
        // a failing run is noticed too.
        EXPECT_EQ(ScreenCursor(), Cursor);
        EXPECT_EQ(SDInfo().GetFilteredNo(), Satz);
        EXPECT_TRUE(SDInfo().EditMode());
    }
};

TEST_F(DruckSchleifeFixture, LabelsAgainstTheSheetNumbering)
{
    const TBlattFall Blaetter[] = {
        {"3 x 8", b3x8, 140, 24},
        {"4 x 6, last row in the bottom strip", b4x6Unten, 600, 20},
        {"offset columns, one label less", bSpalten, 140, 10},
        {"offset rows, one label less", bReihen, 140, 10},
        {"tilted 3 x 8", bGekippt, 140, 24},
        {"two kinds, equal", bZweiGleich, 140, 4},
        {"two kinds, kind 1 has more", bZweiUngleich, 140, 4},
        // Kind 1's rejected last row holds two positions: kind 2's label 13 is printed once.
        {"two kinds, kind 1's last row in the bottom strip", bZweiUnten, 600, 12},
        {"offset columns, rejected labels before the start", bVorStart, 3945, 2},
    };
    // The three amounts cover copies alone, a start label alone, and records with both. In the
    // last one 39 records in two copies are 78 labels; on the 3 x 8 sheet 21 go on page 1, then
    // 24, 24 and 9, which makes four pages.
    const TInhalt Inhalte[] = {
        {"3 labels, 2 copies", false, 3, 0, 2, 0},
        {"30 labels from label 6", false, 30, 0, 1, 5},
        {"records 3 to 41, 2 copies, from label 4", true, 40, 2, 2, 3},
    };
    for (const TBlattFall& B : Blaetter) {
        Drucken(B.UntenDots);
        Setze(B.Art);
        EXPECT_EQ(DruckbareEtiketten(*Layout), B.Etiketten) << B.Name;
        for (const TInhalt& I : Inhalte) {
            SCOPED_TRACE(std::string(B.Name) + ", " + I.Name);
            Einstellen(I);
            const int32_t Cursor = ScreenCursor();
            // Worked out before the run, from the layout and printer the run is about to use. The
            // 7 is the record expected in runs without records, set in the fixture's constructor.
            const std::vector<TGedruckt> Soll = Erwartet(I, 7);
            Run(I.Serie ? daSeriendruck : daGleich);
            EXPECT_EQ(Log, Soll);
            ASSERT_FALSE(Soll.empty());
            ASSERT_EQ(Drucker->Documents().size(), 1u);
            // The number of pages equals the page of the last label, so an extra empty page at the
            // end fails here.
            EXPECT_EQ(int32_t(Drucker->Documents()[0].Pages.size()), Soll.back().Seite);
            EXPECT_TRUE(Drucker->Documents()[0].Ended);
            // The first copy of every content asks the prompts, kind 2 included.
            int32_t Erste = 0;
            for (const TGedruckt& G : Soll)
                Erste += G.Kopie == 0 ? 1 : 0;
            ASSERT_EQ(int32_t(Fragen.size()), Erste);
            EXPECT_TRUE(Fragen.front().Start);
            ExpectRestored(Cursor, 7);
            // A fresh printer for the next amount; its document list starts empty, which the check
            // for exactly one document relies on.
            Drucken(B.UntenDots);
        }
    }
}

TEST_F(DruckSchleifeFixture, CasesOfTheLoop)
{
    // Three labels in two copies: each content twice, the prompts once per content. The cut
    // lines chosen for printing become the painter's and the view's.
    Setze(b3x8);
    Einstellen({"", false, 3, 0, 2, 0});
    Dokument.DruckEinstellungen().DruckSchnittLinien = true;
    Dokument.DruckEinstellungen().DruckLinienDicke = 3;
    Run(daGleich);
    EXPECT_TRUE(SchnittEinstellungen().Linien);
    EXPECT_FALSE(SchnittEinstellungen().Marken);
    EXPECT_EQ(SchnittEinstellungen().Dicke, 3);
    EXPECT_TRUE(AnsichtOptionen().SchnittLinien);
    std::vector<int32_t> Inhalte;
    for (const TGedruckt& G : Log)
        Inhalte.push_back(G.Inhalt);
    EXPECT_EQ(Inhalte, (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
    // Three prompts for six labels: the second copy asks nothing. The first prompt alone has Start
    // set.
    EXPECT_EQ(Fragen, (std::vector<TFrage>{{true, 1, 1}, {false, 2, 1}, {false, 3, 1}}));
    // The third content shows 3, so the counter has stepped twice over six labels.
    EXPECT_EQ(Log.back().ZaehlerA, 3);
    EXPECT_EQ(DokumentDruck().KopienJeEtikett, 2);

    // From label 6 of 24: the first sheet holds labels 6 to 24, the second starts at label 1.
    Drucken(140);
    Einstellen({"", false, 30, 0, 1, 5});
    Run(daGleich);
    ASSERT_EQ(Log.size(), 30u);
    EXPECT_EQ(Log[0].Seite, 1);
    // Index 5 on three columns is 5 = 1 * 3 + 2, hence column 3 in row 2. Page 1 takes the 19
    // positions from index 5 to 23, so entry 19 of the log is the first label of page 2.
    EXPECT_EQ(std::make_pair(Log[0].Spalte, Log[0].Reihe), std::make_pair(3, 2));
    EXPECT_EQ(Log[18].Seite, 1);
    EXPECT_EQ(std::make_pair(Log[18].Spalte, Log[18].Reihe), std::make_pair(3, 8));
    EXPECT_EQ(Log[19].Seite, 2);
    EXPECT_EQ(std::make_pair(Log[19].Spalte, Log[19].Reihe), std::make_pair(1, 1));

    // Start label 3 comes after the rejected label 2 and is printed first.
    Drucken(3945);
    Setze(bVorStart);
    Einstellen({"", false, 3, 0, 1, 2});
    Run(daGleich);
    ASSERT_EQ(Log.size(), 3u);
    // Positions 2 and 4 are rejected. From index 2 only position 3 (column 1, row 2) remains on
    // page 1, and page 2 takes the other two contents at positions 1 and 3.
    EXPECT_EQ(std::make_tuple(Log[0].Seite, Log[0].Spalte, Log[0].Reihe), std::make_tuple(1, 1, 2));
    EXPECT_EQ(std::make_tuple(Log[1].Seite, Log[1].Spalte, Log[1].Reihe), std::make_tuple(2, 1, 1));

    // A rejected last row is not counted: 20 labels, then the next page.
    Drucken(600);
    Setze(b4x6Unten);
    Einstellen({"", false, 30, 0, 1, 0});
    Run(daGleich);
    ASSERT_EQ(Log.size(), 30u);
    EXPECT_EQ(Log[19].Seite, 1);
    EXPECT_EQ(Log[20].Seite, 2);
    // The last label of page 1 is in row 5 and ends at 2450, above the strip.
    EXPECT_LT(Log[19].Y + Log[19].H, 2970 - 254);
}

TEST_F(DruckSchleifeFixture, CountersStepPerContentAndWrapAtTheirEnd)
{
    Setze(b3x8);
    Einstellen({"", false, 5, 0, 2, 0});
    // Set after Einstellen, which writes 1 into the counter's current value. The step is 3 and the
    // end 7.
    DokumentZaehler()[0] = TDruckZaehler{1, 1, 7, 3, false};
    Run(daGleich);
    std::vector<int32_t> Werte;
    for (const TGedruckt& G : Log)
        Werte.push_back(G.ZaehlerA);
    // 1, 4, 7, and as 10 lies beyond the end, the counter starts over at 1. Each value stands
    // twice for the two copies.
    EXPECT_EQ(Werte, (std::vector<int32_t>{1, 1, 4, 4, 7, 7, 1, 1, 4, 4}));
}

TEST_F(DruckSchleifeFixture, AnEmptyRangeBeginsAndEndsAnEmptyDocument)
{
    Setze(b3x8);
    // The first record is 5 and the last 4, so there are no labels. The run still opens and closes
    // a document, asks nothing and refreshes the view once.
    Einstellen({"", true, 4, 5, 1, 0});
    const int32_t Cursor = ScreenCursor();
    Run(daSeriendruck);
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Fragen.empty());
    ASSERT_EQ(Drucker->Documents().size(), 1u);
    EXPECT_TRUE(Drucker->Documents()[0].Ended);
    ExpectRestored(Cursor, 7);
    EXPECT_EQ(Canvas, 1);
}

TEST_F(DruckSchleifeFixture, ASheetWithoutPrintableLabelIsRefused)
{
    // Every row of a 2 x 1 sheet lies in a bottom strip of half the page.
    Drucken(3500);
    Blatt.SetEtikettenTyp(etRechteck1);
    // The strip of 3500 dots is about 1482 tenths, so printing ends near 1488, while these labels
    // begin at 2500.
    Gitter(*Blatt.FEtikett1, 900, 400, 2, 1, 100, 2500);
    Layout->FEtikettenBlatt = &Blatt;
    Layout->SetEtikett(true);
    Einstellen({"", false, 5, 0, 1, 0});
    EXPECT_EQ(DruckbareEtiketten(*Layout), 0);
    // Caught by hand to compare the message as well. The refusal comes before the document is
    // begun, so the printer has none, not even an aborted one.
    try {
        Run(daGleich);
        ADD_FAILURE() << "no refusal";
    } catch (const EPrinter& E) {
        EXPECT_EQ(E.Message(), KeinDruckbaresEtikett);
    }
    EXPECT_TRUE(Drucker->Documents().empty());
    EXPECT_TRUE(Log.empty());
    EXPECT_FALSE(SDInfo().IsPrinting());
}

TEST_F(DruckSchleifeFixture, CancellingTheStartLabelPrintsNothing)
{
    Setze(b3x8);
    Einstellen({"", false, 5, 0, 1, 0});
    // Replaces the function Einstellen has just put in. Declining the start label opens no
    // document, yet the view is refreshed once.
    Dienste.DruckStart = [](TEtikettenBlatt*, int32_t&) { return false; };
    Run(daGleich);
    EXPECT_TRUE(Drucker->Documents().empty());
    EXPECT_EQ(Canvas, 1);
}

TEST_F(DruckSchleifeFixture, AFailingPageEndsTheRunAndStoresNoCounter)
{
    // The printer fails when a new page is asked for. The first sheet is complete by then, so the
    // log holds its 24 labels.
    Drucken(140, true);
    Setze(b3x8);
    Einstellen({"", true, 40, 0, 1, 0});
    // The counter is marked to be kept and has moved on over 24 labels. The layout's value must
    // still be 1 afterwards and nothing saved, since the run did not finish.
    DokumentZaehler()[0].Speichern = true;
    Layout->SetAktStand(0, 1);
    const int32_t Cursor = ScreenCursor();
    EXPECT_THROW(Run(daSeriendruck), EPrinter);
    EXPECT_EQ(Log.size(), 24u);
    ASSERT_EQ(Drucker->Documents().size(), 1u);
    EXPECT_TRUE(Drucker->Documents()[0].Ended || Drucker->Documents()[0].Aborted);
    ExpectRestored(Cursor, 7);
    EXPECT_EQ(Layout->GetAktStand(0), 1);
    EXPECT_EQ(Gespeichert, 0);
}

TEST_F(DruckSchleifeFixture, AnExceptionWhilePaintingEndsTheDocumentAndPassesOn)
{
    Setze(b3x8);
    Einstellen({"", true, 40, 0, 1, 0});
    DokumentZaehler()[0].Speichern = true;
    // A copy of the recording callback, taken before it is replaced; the new one passes each label
    // on to it until it throws.
    const auto Malen = Dienste.DrawEtikett;
    Dienste.DrawEtikett = [&](TMyGraphics* G, TLayoutBereich* B, TEtikettenTyp T, const TEtikettenInfo& I,
                              int32_t S, int32_t R, const TGPRectF& M, const TGPRectF& E) {
        // Thirty labels are logged when this throws: 24 on page 1 and 6 on page 2. That explains
        // the two pages of the document, which is ended although the exception reaches the caller.
        if (Log.size() == 30)
            throw EPrinter(QStringLiteral("Feld"));
        Malen(G, B, T, I, S, R, M, E);
    };
    const int32_t Cursor = ScreenCursor();
    EXPECT_THROW(Run(daSeriendruck), EPrinter);
    ASSERT_EQ(Drucker->Documents().size(), 1u);
    EXPECT_TRUE(Drucker->Documents()[0].Ended);
    EXPECT_EQ(Drucker->Documents()[0].Pages.size(), 2u);
    ExpectRestored(Cursor, 7);
    EXPECT_EQ(Gespeichert, 0);
}

TEST_F(DruckSchleifeFixture, ACancelledPromptPrintsThePagesPaintedSoFar)
{
    Setze(b3x8);
    Einstellen({"", false, 100, 0, 1, 0});
    // Label 30 is asked but not printed: 30 prompts, 29 labels, of which 24 are on page 1 and 5 on
    // page 2. The document is ended and not aborted, so these pages are printed.
    AbbruchBei = 30;
    std::vector<QString> Status;
    // Both status callbacks write into one list, so their order is checked with the texts: sheet 1
    // twice, then sheet 2.
    Dienste.ShowStatus = [&Status](const QString& Text, int32_t) { Status.push_back(Text); };
    Dienste.ChangeStatus = [&Status](const QString& Text) { Status.push_back(Text); };
    int32_t Versteckt = 0;
    Dienste.HideStatus = [&Versteckt] { ++Versteckt; };
    Run(daGleich);
    EXPECT_EQ(Status, (std::vector<QString>{QStringLiteral("Druck von Blatt 1 ..."),
                                            QStringLiteral("Druck von Blatt 1 ..."),
                                            QStringLiteral("Druck von Blatt 2 ...")}));
    EXPECT_EQ(Versteckt, 1);
    EXPECT_EQ(Log.size(), 29u);
    EXPECT_EQ(Fragen.size(), 30u);
    ASSERT_EQ(Drucker->Documents().size(), 1u);
    EXPECT_TRUE(Drucker->Documents()[0].Ended);
    EXPECT_FALSE(Drucker->Documents()[0].Aborted);
    EXPECT_EQ(Drucker->Documents()[0].Pages.size(), 2u);
}

TEST_F(DruckSchleifeFixture, KeptCountersGoBackIntoTheLayoutOnce)
{
    struct Case
    {
        const char* Name;
        bool AKeep, BKeep;
        int32_t ASchritt, BSchritt;
        int32_t Saves;
        int32_t A, B; // the layout's values after the run
    };
    // Five labels take A from 1 to 6 and, with a step of 2, B from 1 to 11: the value the next
    // label would have. The layout is written only if a counter is both kept and changed, and
    // saved once even for two of them.
    const Case Cases[] = {
        {"A kept and changed", true, false, 1, 1, 1, 6, 1},
        {"both kept and changed: one save", true, true, 1, 2, 1, 6, 11},
        {"A changed but not kept", false, false, 1, 1, 0, 1, 1},
        {"A kept, unchanged", true, true, 0, 0, 0, 1, 1},
    };
    Setze(b3x8);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Drucken(140);
        Einstellen({"", false, 5, 0, 1, 0});
        // The counters are put in after Einstellen, which would set A's current value again. The
        // layout's own values start at 1, so a 1 after the run means that nothing was written
        // back.
        DokumentZaehler()[0] = TDruckZaehler{1, 1, TQorLayout::Unbegrenzt, C.ASchritt, C.AKeep};
        DokumentZaehler()[1] = TDruckZaehler{1, 1, TQorLayout::Unbegrenzt, C.BSchritt, C.BKeep};
        Layout->SetAktStand(0, 1);
        Layout->SetAktStand(1, 1);
        Gespeichert = 0;
        Run(daGleich);
        EXPECT_EQ(Gespeichert, C.Saves);
        EXPECT_EQ(Layout->GetAktStand(0), C.A);
        EXPECT_EQ(Layout->GetAktStand(1), C.B);
    }
}

// ---------------------------------------------------------------- PDF

// A black rectangle over its label, inset by 2 mm.
class TTinteFeld : public TProbeFeld
{
public:
    void Paint(TMyGraphics* Graphics) override
    {
        // Fills the field's whole rectangle in opaque black; the inset comes from the position and
        // size given in DruckSchleifePdf::SetUp.
        TGPSolidBrush Brush(0xFF000000);
        Graphics->FillRectangle(&Brush, FWinRect);
    }
};

QString Tool(const QString& Program, const QStringList& Arguments)
{
    QProcess P;
    P.start(Program, Arguments);
    // A program that is missing, runs longer than a minute or reports an error gives an empty
    // string. Calls that make an image ignore the result, so the image is checked afterwards
    // instead.
    if (!P.waitForFinished(60000) || P.exitCode() != 0)
        return {};
    return QString::fromUtf8(P.readAllStandardOutput());
}

int32_t Seiten(const QString& Pdf)
{
    static const QRegularExpression Pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    // Without a match the captured text is empty and toInt gives 0, so a missing file or tool
    // fails the page count.
    return Pages.match(Tool(QStringLiteral("pdfinfo"), {Pdf})).captured(1).toInt();
}

class DruckSchleifePdf : public DruckSchleifeFixture
{
protected:
    QTemporaryDir Dir;
    QString Pdf;

    // The PDF printer and the 3 x 8 sheet.
    void PdfDrucker()
    {
        ASSERT_TRUE(Dir.isValid());
        Pdf = Dir.filePath(QStringLiteral("etiketten.pdf"));
        auto Backend = std::make_unique<TPdfFilePrinter>(Pdf);
        // The same strips as the recording printer has by default, so all 24 labels of the 3 x 8
        // sheet stay printable.
        Backend->SetStrips(QMargins(100, 120, 80, 140));
        GlobalPrinter()->SetBackend(std::move(Backend));
        GlobalPrinter()->SetScaling(cscMM10);
        Setze(b3x8);
        // The recording callback is taken out, so the run paints the fields of the layout. Log
        // therefore stays empty in the PDF tests, which compare with Erwartet directly.
        Dienste.DrawEtikett = nullptr;
    }

    void SetUp() override
    {
        PdfDrucker();
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        auto* Feld = new TTinteFeld;
        Feld->FBereich = Bereich;
        // 20 tenths on each side leave the 2 mm margin; on a label of 700 x 370 the ink is 660 x
        // 330.
        Feld->FPosX = 20;
        Feld->FPosY = 20;
        Feld->FWidth = Bereich->Breite() - 40;
        Feld->FHeight = Bereich->Hoehe() - 40;
        Feld->UpdateRect();
        Doc.Felder.Add(Feld);
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(Feld);
    }

    // The label in column Spalte, row Reihe at Rect painted as a print run paints it, at one pixel per
    // tenth of a millimetre.
    QImage GemaltesEtikett(int32_t Spalte, int32_t Reihe, const TGPRectF& Rect)
    {
        return LabelAsPrinted(Layout->GetLayoutEtikett1(), Blatt, Spalte, Reihe, Rect,
                              QSize(R(Rect.Width), R(Rect.Height)));
    }
};

TEST_F(DruckSchleifePdf, FiftyRecordsFromLabelSixOnThreeSheets)
{
    // Records 0 to 49 from index 5: 19 labels on page 1, 24 on page 2 and 7 on page 3.
    Einstellen({"", true, 49, 0, 1, 5});
    Run(daSeriendruck);
    ASSERT_EQ(Seiten(Pdf), 3);
    // Page 1 at 10 pixels per centimetre: ink in the middle of labels 6 to 24, none in 1 to 5.
    Tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-gray"), QStringLiteral("-png"),
          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), Pdf,
          Dir.filePath(QStringLiteral("s"))});
    QImage Bild(Dir.filePath(QStringLiteral("s-1.png")));
    ASSERT_FALSE(Bild.isNull());
    ASSERT_NEAR(Bild.width(), 210, 1);
    const std::vector<TNummer> Eins = Nummerierung(*Blatt.FEtikett1, false);
    for (size_t Nr = 0; Nr < Eins.size(); ++Nr) {
        const TGPRectF& E = Eins[Nr].Rect;
        // At 25.4 dpi a pixel is one millimetre, or ten tenths. The middle of label 1 is at (350,
        // 190) tenths and thus at pixel (35, 19).
        const int32_t Grau = qGray(Bild.pixel(R((E.X + E.Width / 2) / 10), R((E.Y + E.Height / 2) / 10)));
        if (Nr < 5)
            EXPECT_GT(Grau, 200) << "label " << Nr + 1;
        else
            EXPECT_LT(Grau, 60) << "label " << Nr + 1;
    }
}

TEST_F(DruckSchleifePdf, ALabelFromThePdfMatchesTheLabelPaintedIntoAnImage)
{
    // A single record, number 0, at position 6, so the page has just one label.
    Einstellen({"", true, 0, 0, 1, 5});
    Run(daSeriendruck);
    ASSERT_EQ(Seiten(Pdf), 1);
    // Label 6 (column 3, row 2) at ten pixels per millimetre.
    const TGPRectF EtiRect = Nummerierung(*Blatt.FEtikett1, false)[5].Rect;
    // At 254 dpi a pixel is a tenth of a millimetre, so the label's rectangle serves unchanged as
    // the cut-out: 700 x 370 pixels at (1400, 375).
    Tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"), QStringLiteral("-png"),
          QStringLiteral("-singlefile"), QStringLiteral("-x"), QString::number(R(EtiRect.X)),
          QStringLiteral("-y"), QString::number(R(EtiRect.Y)), QStringLiteral("-W"),
          QString::number(R(EtiRect.Width)), QStringLiteral("-H"), QString::number(R(EtiRect.Height)), Pdf,
          Dir.filePath(QStringLiteral("e"))});
    const QImage Gedruckt(Dir.filePath(QStringLiteral("e.png")));
    ASSERT_EQ(Gedruckt.size(), QSize(R(EtiRect.Width), R(EtiRect.Height)));

    const QImage Gemalt = GemaltesEtikett(3, 2, EtiRect);
    int32_t Anders = 0, Tinte = 0;
    for (int32_t Y = 0; Y < Gemalt.height(); ++Y)
        for (int32_t X = 0; X < Gemalt.width(); ++X) {
            const int32_t A = qGray(Gedruckt.pixel(X, Y)), B = qGray(Gemalt.pixel(X, Y));
            // Only grey values more than 96 apart count as different, which lets lighter smoothing
            // at the edges pass.
            Anders += std::abs(A - B) > 96 ? 1 : 0;
            Tinte += B < 128 ? 1 : 0;
        }
    // Guards against two empty images that agree. The field covers 660 x 330 = 217800 of 259000
    // pixels, well above half.
    EXPECT_GT(Tinte, Gemalt.width() * Gemalt.height() / 2);
    // Only the edges may differ by a pixel.
    EXPECT_LT(Anders, (Gemalt.width() + Gemalt.height()) * 4) << Anders;
}

TEST_F(DruckSchleifePdf, FiftyRecordsFromLabelSixInTwoCopiesOnFiveSheets)
{
    Einstellen({"", true, 49, 0, 2, 5});
    Run(daSeriendruck);
    // 100 labels from index 5: 19 on the first sheet, three full sheets with 72, and 9 on the
    // fifth.
    EXPECT_EQ(Seiten(Pdf), 5);
    EXPECT_EQ(SDInfo().GetFilteredNo(), 7);
}

TEST_F(DruckSchleifePdf, ThePdfPrinterAsksForItsFileAndPrintsTheSheet)
{
    // The platform's printers without any queue: the PDF printer is the default.
    GlobalPrinter()->SetBackend(std::make_unique<TSystemPrinters>(nullptr, Dir.path()));
    GlobalPrinter()->SetScaling(cscMM10);
    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    // The title becomes the suggested file name: "Preise" in the directory given to the printer
    // makes Preise.pdf there.
    Dienste.Titel = [] { return QStringLiteral("Preise"); };
    QStringList Vorschlaege;
    SetPdfFileAsker([&](const QString& Vorschlag, QString& FileName) {
        Vorschlaege << Vorschlag;
        // The answer differs from the suggestion on purpose; that the file is then found at Pdf
        // shows that the answer is used.
        FileName = Pdf;
        return true;
    });
    Einstellen({"", false, 24, 0, 1, 0});
    Run(daGleich);
    // The function refers to local variables of this test, so it has to be taken out before they
    // go out of scope.
    SetPdfFileAsker({});
    // A list with one entry also shows that a run asks for its file just once.
    EXPECT_EQ(Vorschlaege, QStringList{Dir.path() + QStringLiteral("/Preise.pdf")});
    ASSERT_EQ(Seiten(Pdf), 1);
    EXPECT_TRUE(Tool(QStringLiteral("pdfinfo"), {Pdf}).contains(QStringLiteral("(A4)")));
    // One A4 page at 10 pixels per centimetre: ink in the middle of every label, none between them.
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-gray"),
                                      QStringLiteral("-png"), QStringLiteral("-singlefile"), Pdf,
                                      Dir.filePath(QStringLiteral("a4"))});
    QImage Bild(Dir.filePath(QStringLiteral("a4.png")));
    ASSERT_FALSE(Bild.isNull());
    ASSERT_NEAR(Bild.width(), 210, 1);
    ASSERT_NEAR(Bild.height(), 297, 1);
    const std::vector<TNummer> Eins = Nummerierung(*Blatt.FEtikett1, false);
    ASSERT_EQ(Eins.size(), 24u);
    for (size_t Nr = 0; Nr < Eins.size(); ++Nr) {
        const TGPRectF& E = Eins[Nr].Rect;
        EXPECT_LT(qGray(Bild.pixel(R((E.X + E.Width / 2) / 10), R((E.Y + E.Height / 2) / 10))), 60)
            << "label " << Nr + 1;
        // The uninked 2 mm margin of the field inside the label's top left corner.
        EXPECT_GT(qGray(Bild.pixel(R(E.X / 10), R(E.Y / 10))), 200) << "label " << Nr + 1;
    }
}

// Serial labels of two texts and an EAN-13 of their record each, printed to a PDF.
class DruckSchleifeSerienText : public DruckSchleifePdf
{
protected:
    // Two full sheets of 24 labels, which lets the test take a label's position as K % 24.
    static constexpr int32_t Saetze = 48;

    static QString Name(int32_t I) { return QStringLiteral("Müller %1").arg(I); }
    static QString Ort(int32_t I) { return QStringLiteral("Straße %1 Köln").arg(I % 97); }
    static QString Ean(int32_t I) { return RecordEan(I); }

    void SetUp() override
    {
        // Only the printer and the sheet are taken over, not the base class's SetUp: its black
        // rectangle would cover the texts and the code.
        PdfDrucker();
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        TLayer* Ebene = dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer();
        TQorSeriendruckInfo& SD = SDInfo();
        // Drops the fixture's 50 records with their single column before the three columns are
        // made.
        SD.Trennen();
        SD.CreateNewFields(QStringList{QStringLiteral("name"), QStringLiteral("city"), QStringLiteral("ean")});
        for (int32_t I = 0; I < Saetze; ++I) {
            SD.Append();
            SD.SetFieldValue(I, 0, Name(I));
            SD.SetFieldValue(I, 1, Ort(I));
            SD.SetFieldValue(I, 2, Ean(I));
        }
        SD.GetFilteredRecords();
        const struct
        {
            const char* Text;
            float Y, H, Pt;
            bool Bold;
        } Texte[] = {{"»name«", 20, 60, 11, true}, {"»city«", 80, 50, 9, false}};
        for (const auto& T : Texte) {
            auto* V = new TFeldVarText();
            V->SetBereich(Bereich);
            V->SetPosX(30);
            V->SetPosY(T.Y);
            V->SetWidth(640);
            V->SetHeight(T.H);
            TFontInfo Font(QStringLiteral("Arial"), T.Pt, 0xFF000000);
            Font.SetBold(T.Bold);
            V->SetTextFont(Font);
            V->VarText()->SetText(QString::fromUtf8(T.Text), btjustLeft);
            Doc.Felder.Add(V);
            Ebene->AddFeld(V);
        }
        auto* Strich = new TFeldStrichcode(Bereich, nullptr, 30, 140);
        Strich->SetWidth(400);
        Strich->SetHeight(210);
        Strich->SetText(QStringLiteral("»ean«"));
        // Needed after position, size and text are set, so that the field's rectangle fits them.
        Strich->UpdateRect();
        Doc.Felder.Add(Strich);
        Ebene->AddFeld(Strich);
    }
};

// The text of the code of Format that Image shows; empty where none is read.
std::string DecodeAs(const QImage& Image, ZXing::BarcodeFormat Format)
{
    // The Lum format reads one byte per pixel, hence the conversion. The view below only points at
    // these pixels, so Grau has to live until ReadBarcode is done.
    const QImage Grau = Image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints Hints;
    Hints.setTryHarder(true);
    // Only the requested kind is looked for, so a code of another kind on the cut-out reads as
    // empty.
    Hints.setFormats(Format);
    // The row length is passed because QImage pads its rows to multiples of four bytes, which may
    // be more than the width.
    const ZXing::ImageView View(Grau.constBits(), Grau.width(), Grau.height(), ZXing::ImageFormat::Lum,
                                int(Grau.bytesPerLine()));
    const ZXing::Result Gelesen = ZXing::ReadBarcode(View, Hints);
    return Gelesen.isValid() ? Gelesen.text() : std::string();
}

TEST_F(DruckSchleifeSerienText, RecordsPrintAsTextLookAsPaintedAndDecode)
{
    const TInhalt Inhalt{"", true, Saetze - 1, 0, 1, 0};
    Einstellen(Inhalt);
    Run(daSeriendruck);
    const std::vector<TGedruckt> Etiketten = Erwartet(Inhalt, 0);
    ASSERT_EQ(Etiketten.size(), size_t(Saetze));
    ASSERT_EQ(Seiten(Pdf), Etiketten.back().Seite);

    // every record's name, city and barcode digits are text of the file, in the order of the labels
    QString Text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Pdf, QStringLiteral("-")});
    // White space is removed here and from each searched name, so the check does not depend on
    // where the tool breaks lines or sets spaces.
    Text.remove(QRegularExpression(QStringLiteral("\\s")));
    qsizetype Bei = 0;
    for (const TGedruckt& E : Etiketten)
        for (QString Teil : {Name(E.Satz), Ort(E.Satz), Ean(E.Satz)}) {
            Teil.remove(u' ');
            const qsizetype Da = Text.indexOf(Teil, Bei);
            EXPECT_GE(Da, 0) << "record " << E.Satz << ": " << Teil.toStdString();
            // Each search begins at the last hit, which enforces the order of the labels. A miss
            // is -1 and leaves the position alone, so one missing text does not fail all that
            // follow.
            Bei = std::max(Bei, Da);
        }

    // the pages at 600 dpi: each label's barcode decodes to its record; some labels against the
    // same label painted into an image
    constexpr float Dpi = 600, ProZehntel = Dpi / 254;
    const int AllocationLimit = QImageReader::allocationLimit();
    // A page of A4 at 600 dpi has about 4961 x 7016 pixels, so the limit for loading is raised to
    // 256 MB. It holds for the whole process and is put back right after.
    QImageReader::setAllocationLimit(256);
    std::vector<QImage> Seite;
    for (int32_t S = 1; S <= Etiketten.back().Seite; ++S) {
        const QString Basis = Dir.filePath(QStringLiteral("s%1").arg(S));
        Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"),
                                          QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                          QStringLiteral("-f"), QString::number(S), QStringLiteral("-l"),
                                          QString::number(S), Pdf, Basis});
        Seite.emplace_back(Basis + QStringLiteral(".png"));
    }
    QImageReader::setAllocationLimit(AllocationLimit);
    // Checked only now, since a failing assertion leaves the test at once and would skip the line
    // that restores the limit.
    for (const QImage& Bild : Seite)
        ASSERT_FALSE(Bild.isNull());
    const std::vector<TNummer> Eins = Nummerierung(*Blatt.FEtikett1, false);
    for (size_t K = 0; K < Etiketten.size(); ++K) {
        const TGedruckt& E = Etiketten[K];
        const QRect Pixel(int(std::floor(float(E.X) * ProZehntel)), int(std::floor(float(E.Y) * ProZehntel)),
                          int(float(E.W) * ProZehntel), int(float(E.H) * ProZehntel));
        const QImage Gedruckt = Seite[size_t(E.Seite - 1)].copy(Pixel);
        EXPECT_EQ(DecodeAs(Gedruckt, ZXing::BarcodeFormat::EAN13), Ean(E.Satz).toStdString())
            << "label " << K + 1;
        // The first label of each sheet and the last one of all are enough for the slower
        // comparison of images.
        if (K != 0 && K != 24 && K + 1 != Etiketten.size())
            continue;
        TGPBitmap Bitmap(Pixel.width(), Pixel.height(), PixelFormat32bppARGB);
        Bitmap.SetResolution(Dpi, Dpi);
        {
            TMyGraphics G(&Bitmap);
            G.SetPageUnit(UnitMillimeter);
            G.FFaktor = 0.1f;
            G.SetPageScale(0.1f);
            G.Clear(0xFFFFFFFF);
            // Moves by the cut-out's whole pixels, not by the label's position, so both images
            // share one pixel grid. A label at 700 lies at pixel 1653.54; the cut-out starts at
            // 1653, which is 699.77 tenths, and the painted label keeps the same fraction.
            G.TranslateTransform(-float(Pixel.x()) / ProZehntel, -float(Pixel.y()) / ProZehntel);
            TPaintContext Druck;
            Druck.IsPrinting = true;
            G.SetPaintContext(&Druck);
            // Here the data source itself is put on the record and out of edit mode, as this
            // context is given no record of its own.
            SDInfo().SetFilteredNo(E.Satz);
            SDInfo().SetEditMode(false);
            TQorPainter Maler(nullptr);
            // The run started at position 1 and every sheet holds all positions, so the remainder
            // gives the label's place.
            const TNummer& N = Eins[K % Eins.size()];
            Maler.DrawEtikett(&G, Layout->GetLayoutEtikett1(), Blatt.FEtikettenTyp, *Blatt.FEtikett1, N.Spalte,
                              N.Reihe, Blatt.Etikett1Bereich(false), N.Rect);
            SDInfo().SetEditMode(true);
        }
        // the label as a whole may sit a pixel off the sheet's grid (rounding); within it every ink
        // pixel is within one pixel of the painted label
        const QImage Gemalt = gdip::ImagePixels(Bitmap);
        TInkComparison Tinte = CompareInk(Gedruckt, Gemalt);
        for (int DY = -1; DY <= 1; ++DY)
            for (int DX = -1; DX <= 1; ++DX) {
                const TInkComparison T = CompareInk(Seite[size_t(E.Seite - 1)].copy(Pixel.translated(DX, DY)), Gemalt);
                if (T.Astray < Tinte.Astray)
                    Tinte = T;
            }
        // An empty picture has no stray ink either, so the amount of ink is checked first. At the
        // least amount, 20000 pixels, ten may be astray.
        EXPECT_GT(Tinte.Ink, 20000) << "label " << K + 1;
        EXPECT_LE(Tinte.Astray, Tinte.Ink / 2000) << "label " << K + 1;
    }
}

// The check before a run finds the records whose code cannot be drawn; the data source keeps its
// record and mode.
TEST_F(DruckSchleifeSerienText, TheCheckBeforeARunNamesTheRecordsWithBadCodes)
{
    TQorFelder Codes(nullptr);
    // The present field list is remembered and put back at the end, because Codes is a local
    // object and must not stay the global list.
    TQorFelder* Vorher = GetFelder();
    SetFelder(&Codes);
    auto* Strich = new TFeldStrichcode(Layout->GetLayoutEtikett1(), nullptr, 30, 140);
    Strich->SetWidth(400);
    Strich->SetHeight(210);
    Strich->SetText(QStringLiteral("»ean«"));
    Strich->UpdateRect();
    Codes.Add(Strich);
    TQorSeriendruckInfo& SD = SDInfo();
    // Column 2 is the one of the EAN. Two digits and a text with letters are not codes that can be
    // drawn.
    SD.SetFieldValue(3, 2, QStringLiteral("12"));
    SD.SetFieldValue(40, 2, QStringLiteral("40012AB"));
    SD.SetFilteredNo(5);
    EXPECT_EQ(RecordsWithBadCodes(Dokument, 0, Saetze - 1), (std::vector<int32_t>{3, 40}));
    // The range from 4 to 39 ends just inside the two bad records 3 and 40 and must find none.
    EXPECT_EQ(RecordsWithBadCodes(Dokument, 4, 39), std::vector<int32_t>{});
    EXPECT_EQ(SD.GetFilteredNo(), 5);
    EXPECT_TRUE(SD.EditMode());
    SetFelder(Vorher);
}

// Serial labels of a text and a picture named by their record, the data source at record 7.
class DruckSchleifeSerienBild : public DruckSchleifePdf
{
protected:
    static constexpr int32_t Saetze = 30;
    // The channels of two colours are at least 192 apart somewhere, so the tolerance of 60 in
    // Farbe can match only one of them.
    static constexpr QRgb Farben[] = {0xFFE00000, 0xFF00C000, 0xFF0000E0};
    TFeldBild* Bild = nullptr;

    static QString Name(int32_t I) { return QStringLiteral("Karton%1").arg(I); }

    void SetUp() override
    {
        PdfDrucker();
        SetSDBitmapLoader([](const QString& Feld, const QString& Verz, const TPaintContext& Kontext) {
            std::unique_ptr<TGPBitmap> Bitmap;
            // The bitmap is loaded from the data source that belongs to the painting context, so a
            // run gets the picture of its own record. A failed load gives null.
            return SDInfoOf(Kontext).LoadBitmap(Feld, Verz, Bitmap, Kontext) ? std::move(Bitmap) : nullptr;
        });
        for (size_t F = 0; F < std::size(Farben); ++F) {
            // 33 x 10 has the same proportions as the field of 660 x 200, so the colour can fill
            // it to the edges.
            QImage Farbe(33, 10, QImage::Format_RGB32);
            Farbe.fill(Farben[F]);
            ASSERT_TRUE(Farbe.save(Dir.filePath(QStringLiteral("f%1.png").arg(F))));
        }
        TQorSeriendruckInfo& SD = SDInfo();
        SD.Trennen();
        SD.CreateNewFields(QStringList{QStringLiteral("name"), QStringLiteral("bild")});
        for (int32_t I = 0; I < Saetze; ++I) {
            SD.Append();
            SD.SetFieldValue(I, 0, Name(I));
            // The pictures repeat every three records, so record 7 has picture 1 and a label's
            // colour must be Satz % 3.
            SD.SetFieldValue(I, 1, QStringLiteral("f%1.png").arg(I % 3));
        }
        SD.GetFilteredRecords();
        SD.SetFilteredNo(7);

        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        TLayer* Ebene = dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer();
        auto* V = new TFeldVarText();
        V->SetBereich(Bereich);
        V->SetPosX(30);
        V->SetPosY(20);
        V->SetWidth(640);
        V->SetHeight(80);
        V->SetTextFont(TFontInfo(QStringLiteral("Arial"), 12, 0xFF000000));
        V->VarText()->SetText(QStringLiteral("»name«"), btjustLeft);
        Doc.Felder.Add(V);
        Ebene->AddFeld(V);
        Bild = new TFeldBild(Bereich, nullptr, 20, 150);
        Bild->SetWidth(660);
        Bild->SetHeight(200);
        Bild->BildInfos()->SetImgOutSize(iosFullSize);
        Bild->BildInfos()->OriginalBild()->SetBildQuelle(bqSerDru);
        Bild->BildInfos()->OriginalBild()->SetSDFeld(QStringLiteral("bild"));
        Bild->BildInfos()->OriginalBild()->SetSDVerz(Dir.path());
        Dokument.SerDruckImages().Update(Bild->BildInfos());
        Bild->UpdateRect();
        Doc.Felder.Add(Bild);
        Ebene->AddFeld(Bild);
    }
    // The loader is global and must not remain for the tests that follow.
    void TearDown() override { SetSDBitmapLoader({}); }

    // The colour of Farben nearest to the pixel; -1 for none.
    static int32_t Farbe(QRgb P)
    {
        for (size_t F = 0; F < std::size(Farben); ++F) {
            const QRgb C = Farben[F];
            if (std::abs(qRed(P) - qRed(C)) < 60 && std::abs(qGreen(P) - qGreen(C)) < 60 &&
                std::abs(qBlue(P) - qBlue(C)) < 60)
                return int32_t(F);
        }
        return -1;
    }
};

TEST_F(DruckSchleifeSerienBild, ARunLeavesTheUsersRecordAndPaintsEachLabelsOwn)
{
    std::vector<int32_t> Waehrend;
    const auto Frage = Dienste.Abfrage;
    Dienste.Abfrage = [&](TQorDocument& D, bool Start, int32_t EtiNr, TEtikettenTyp Typ,
                          const TEtikettenInfo& Info, TLayoutBereich* Bereich) {
        Waehrend.push_back(SDInfo().GetFilteredNo());
        return Frage(D, Start, EtiNr, Typ, Info, Bereich);
    };
    const TInhalt Inhalt{"", true, Saetze - 1, 0, 1, 0};
    Einstellen(Inhalt);
    Run(daSeriendruck);
    EXPECT_EQ(SDInfo().GetFilteredNo(), 7);
    // At each of the 30 prompts the data source still stands at record 7: the run carries its
    // record in its own context instead of moving the user's.
    EXPECT_EQ(Waehrend, std::vector<int32_t>(size_t(Saetze), 7));
    const std::vector<TGedruckt> Etiketten = Erwartet(Inhalt, 0);
    ASSERT_EQ(Etiketten.size(), size_t(Saetze));
    ASSERT_EQ(Seiten(Pdf), 2);

    QString Text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Pdf, QStringLiteral("-")});
    const QStringList Woerter = Text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList Namen;
    for (const TGedruckt& E : Etiketten)
        Namen << Name(E.Satz);
    // Exact equality, so each name appears once, in order, and no other text is in the file. The
    // names have no blank, so that each is a single word.
    EXPECT_EQ(Woerter, Namen);

    // at two pixels per millimetre, the middle of each label's picture
    for (int32_t S = 1; S <= 2; ++S)
        Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50.8"), QStringLiteral("-png"),
                                          QStringLiteral("-f"), QString::number(S), QStringLiteral("-l"),
                                          QString::number(S), Pdf, Dir.filePath(QStringLiteral("s"))});
    const QImage Seiten[] = {QImage(Dir.filePath(QStringLiteral("s-1.png"))),
                             QImage(Dir.filePath(QStringLiteral("s-2.png")))};
    for (const TGedruckt& E : Etiketten) {
        const QImage& Seite = Seiten[E.Seite - 1];
        ASSERT_FALSE(Seite.isNull());
        // (350, 250) is the middle of the picture field: 20 + 660 / 2 and 150 + 200 / 2. At 50.8
        // dpi a pixel covers five tenths, hence the division.
        const QRgb P = Seite.pixel(R(float(E.X + 350) / 5), R(float(E.Y + 250) / 5));
        EXPECT_EQ(Farbe(P), E.Satz % 3) << "record " << E.Satz;
    }

    // the design view shows the user's record again
    TGPBitmap* Aussen = Bild->BildInfos()->GetOutBitmap();
    ASSERT_NE(Aussen, nullptr);
    ARGB Pixel = 0;
    // The middle of the 33 x 10 picture. Without a run the field has to show record 7 and not 29,
    // the last one printed.
    ASSERT_EQ(Aussen->GetPixel(16, 5, Pixel), Ok);
    EXPECT_EQ(Farbe(Pixel), 7 % 3);
}

// A newcomer's layout on labels of 100 x 140 mm, 2 x 2 to the sheet, over 30 records: formatted
// texts of »name« and »city«, an EAN-13 of »ean« and a QR code of »name«, and the fields that print
// alike on every label: a plain text, a picture, a star, a table, a hazard label, a nutrition
// table, a line and a frame.
class DruckSchleifeNeuling : public DruckSchleifePdf
{
protected:
    static constexpr int32_t Saetze = 30;
    // The number of fields without a record's text, which the test expects as that many forms in
    // the file. A further field of this sort in SetUp has to be counted here.
    static constexpr int32_t Feste = 8;
    TFeldText* Schlicht = nullptr;

    static QString Name(int32_t I) { return QStringLiteral("Müller %1").arg(I); }
    static QString Ort(int32_t I) { return QStringLiteral("Straße %1 Köln").arg(I); }
    static QString Ean(int32_t I) { return RecordEan(I); }

    void SetUp() override
    {
        // The nutrition data is global and has to exist before the table field is made; TearDown
        // takes it away again.
        InitializeNWKInfos();
        NWKInfos->SetDefault();
        NWKInfos->AngabenListe().FindArt(nwkEnergie)->SetMenge100(1500);
        NWKInfos->AngabenListe().FindArt(nwkFett)->SetMenge100(12);
        PdfDrucker();
        Gitter(*Blatt.FEtikett1, 1000, 1400, 2, 2, 50, 50);
        // Called again because the grid was changed after PdfDrucker had set up the 3 x 8 sheet.
        // The label area is fetched afterwards.
        Layout->SetEtikett(true);
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        TLayer* Ebene = dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer();
        TQorSeriendruckInfo& SD = SDInfo();
        SD.Trennen();
        SD.CreateNewFields(QStringList{QStringLiteral("name"), QStringLiteral("city"), QStringLiteral("ean")});
        for (int32_t I = 0; I < Saetze; ++I) {
            SD.Append();
            SD.SetFieldValue(I, 0, Name(I));
            SD.SetFieldValue(I, 1, Ort(I));
            SD.SetFieldValue(I, 2, Ean(I));
        }
        SD.GetFilteredRecords();
        const auto Platz = [&](TFeldBasis* F, float X, float Y, float W, float H) {
            F->SetBereich(Bereich);
            F->SetPosX(X);
            F->SetPosY(Y);
            F->SetWidth(W);
            F->SetHeight(H);
            // The rectangle is brought up to date once area, position and size are set, and before
            // the field joins the list and the layer.
            F->UpdateRect();
            Doc.Felder.Add(F);
            Ebene->AddFeld(F);
        };
        for (const auto& [Text, Y, H, Pt] : {std::tuple{"»name«", 30.f, 70.f, 12.f}, {"»city«", 100.f, 45.f, 9.f}}) {
            auto* V = new TFeldVarText();
            V->SetTextFont(TFontInfo(QStringLiteral("Arial"), Pt, 0xFF000000));
            V->VarText()->SetText(QString::fromUtf8(Text), btjustLeft);
            Platz(V, 40, Y, 650, H);
        }
        Schlicht = new TFeldText(Bereich, nullptr, 40, 150);
        Schlicht->SetText(QStringLiteral("Frisch aus der Region"));
        Platz(Schlicht, 40, 150, 650, 60);
        auto* Strich = new TFeldStrichcode(Bereich, nullptr, 40, 220);
        Strich->SetText(QStringLiteral("»ean«"));
        Platz(Strich, 40, 220, 400, 210);
        auto* Qr = new TFeld2DBarcode(Bereich, nullptr, 480, 220);
        Qr->SetText(QStringLiteral("»name«"));
        Platz(Qr, 480, 220, 220, 220);
        const QString Datei = Dir.filePath(QStringLiteral("bild.png"));
        QImage Foto(200, 150, QImage::Format_RGB32);
        for (int Y = 0; Y < Foto.height(); ++Y)
            for (int X = 0; X < Foto.width(); ++X)
                Foto.setPixel(X, Y, qRgb(X, Y, 60));
        ASSERT_TRUE(Foto.save(Datei));
        auto* Bild = new TFeldBild(Bereich, nullptr, 760, 30);
        Bild->LoadFromFile(Datei);
        Platz(Bild, 760, 30, 200, 150);
        auto* Stern = new TFeldForm(Bereich, nullptr, 760, 230);
        Stern->RahmenForm()->SetForm(ftStern);
        Platz(Stern, 760, 230, 200, 200);
        auto* Tabelle = new TQor_FeldTabelle(Bereich, nullptr, 40, 470);
        Tabelle->SetAnzZeilen(2);
        Tabelle->SetZelle(0, 0, QStringLiteral("Sorte"));
        Tabelle->SetZelle(0, 1, QStringLiteral("Klasse I"));
        Platz(Tabelle, 40, 470, 400, 200);
        auto* Gefahr = new TFeldCLP_GHS(Bereich, nullptr, 480, 470);
        Gefahr->FTyp = cgtAufteilungA;
        Gefahr->FSignalwort = cgs_Gefahr;
        Gefahr->FProduktname = QStringLiteral("Reiniger");
        Gefahr->SelectSymbol(GHSSymbole->FindSymbol(2));
        Platz(Gefahr, 480, 470, 480, 380);
        Platz(new TFeldNWKTabelle(Bereich, nullptr, 40, 870), 40, 870, 620, 480);
        auto* Linie = new TFeldLinie(Bereich, nullptr, 40, 1365);
        Linie->SetDicke(5);
        Platz(Linie, 40, 1365, 920, 10);
        Platz(new TFeldRahmen(Bereich, nullptr, 15, 15), 15, 15, 970, 1370);
    }
    void TearDown() override { FinalizeNWKInfos(); }

    // The text layer without white space.
    QString Text(const QString& Datei) const
    {
        QString T = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Datei, QStringLiteral("-")});
        return T.remove(QRegularExpression(QStringLiteral("\\s")));
    }
};

TEST_F(DruckSchleifeNeuling, EachLabelShowsItsRecordAndTheFieldsAlikeOnEveryLabelAreWrittenOnce)
{
    const TInhalt Inhalt{"", true, Saetze - 1, 0, 1, 0};
    Einstellen(Inhalt);
    Run(daSeriendruck);
    const std::vector<TGedruckt> Etiketten = Erwartet(Inhalt, 0);
    ASSERT_EQ(Etiketten.size(), size_t(Saetze));
    // 30 labels at four to the sheet: seven full sheets and two labels on the eighth.
    ASSERT_EQ(Seiten(Pdf), 8);
    EXPECT_EQ(PdfCheckFindings(Pdf), QString());

    // each field alike on every label is one form, placed on every label
    QFile Datei(Pdf);
    ASSERT_TRUE(Datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(Datei.readAll().count("/Subtype /Form"), Feste);
    // The page contents place forms 8 x 30 = 240 times while the file holds only eight. A field
    // written anew for each label would raise the first count, a missing one would lower this one.
    EXPECT_EQ(PdfPageOperators(Pdf).count("/Fm"), Feste * Saetze);

    // every record's name and city are text of the file, in the order of the labels
    const QString Schicht = Text(Pdf);
    qsizetype Bei = 0;
    for (const TGedruckt& E : Etiketten)
        for (QString Teil : {Name(E.Satz), Ort(E.Satz)}) {
            Teil.remove(u' ');
            const qsizetype Da = Schicht.indexOf(Teil, Bei);
            EXPECT_GE(Da, 0) << "record " << E.Satz << ": " << Teil.toStdString();
            Bei = std::max(Bei, Da);
        }
    // The plain text is stored once, yet the tool reports it at every place where its form is
    // shown.
    EXPECT_EQ(Schicht.count(QStringLiteral("FrischausderRegion")), Saetze);

    // the first label painted as the sheet view paints it, at one pixel per tenth of a millimetre
    const TGPRectF Erstes = Nummerierung(*Blatt.FEtikett1, false).front().Rect;
    // One painted label serves all records, because only the regions in Fest are compared, where
    // no record's text or code lies.
    const QImage Gemalt = GemaltesEtikett(1, 1, Erstes);
    // where the fields alike lie: picture and star, and all below the codes
    const QRect Fest[] = {QRect(740, 20, 240, 430), QRect(20, 460, 960, 920)};

    std::vector<QImage> Seite;
    for (int32_t S = 1; S <= 8; ++S) {
        const QString Basis = Dir.filePath(QStringLiteral("n%1").arg(S));
        Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), QStringLiteral("-f"),
                                          QString::number(S), QStringLiteral("-l"), QString::number(S), Pdf, Basis});
        Seite.emplace_back(Basis + QStringLiteral(".png"));
        ASSERT_FALSE(Seite.back().isNull());
    }
    for (const TGedruckt& E : Etiketten) {
        const QImage& Bild = Seite[size_t(E.Seite - 1)];
        const QPoint Ecke(E.X, E.Y);
        // The cut-outs reach beyond the fields so that the reader has a white margin: the EAN at x
        // 40 to 440 is cut from 10 to 480, the QR code at 480 to 700 from 460 to 720.
        EXPECT_EQ(DecodeAs(Bild.copy(QRect(Ecke + QPoint(10, 200), QSize(470, 250))), ZXing::BarcodeFormat::EAN13),
                  Ean(E.Satz).toStdString())
            << "record " << E.Satz;
        EXPECT_EQ(DecodeAs(Bild.copy(QRect(Ecke + QPoint(460, 200), QSize(260, 260))), ZXing::BarcodeFormat::QRCode),
                  Name(E.Satz).toStdString())
            << "record " << E.Satz;
        for (const QRect& F : Fest) {
            // the label may sit a pixel off the sheet's grid; the ink lies within a pixel of the painted
            // label's but for the edges of the picture and the star's outline
            TInkComparison Tinte{0, INT32_MAX};
            for (int DY = -1; DY <= 1; ++DY)
                for (int DX = -1; DX <= 1; ++DX) {
                    const TInkComparison T = CompareInk(Bild.copy(F.translated(Ecke + QPoint(DX, DY))), Gemalt.copy(F));
                    if (T.Astray < Tinte.Astray)
                        Tinte = T;
                }
            EXPECT_GT(Tinte.Ink, 2000) << "record " << E.Satz;
            EXPECT_LE(Tinte.Astray, Tinte.Ink / 100) << "record " << E.Satz;
        }
    }
}

TEST_F(DruckSchleifeNeuling, AFieldChangedBetweenTwoPrintsPrintsChanged)
{
    Einstellen({"", true, 3, 0, 1, 0});
    Run(daSeriendruck);
    const QString Erster = Dir.filePath(QStringLiteral("erster.pdf"));
    // The second run writes to the same path, so the first file is moved out of its way.
    ASSERT_TRUE(QFile::rename(Pdf, Erster));
    Schlicht->SetText(QStringLiteral("Neu geerntet"));
    // The same printer and field are used again, so a form kept from the first run would bring
    // back the old text. Four labels must show the new one and none the old.
    Run(daSeriendruck);
    EXPECT_EQ(PdfCheckFindings(Pdf), QString());
    EXPECT_EQ(Text(Erster).count(QStringLiteral("FrischausderRegion")), 4);
    const QString Zweiter = Text(Pdf);
    EXPECT_EQ(Zweiter.count(QStringLiteral("Neugeerntet")), 4);
    EXPECT_FALSE(Zweiter.contains(QStringLiteral("Frisch")));
}

} // namespace

} // namespace DruckSchleifeTest
