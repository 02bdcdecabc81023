// The print loop: one printer document for the layout's labels on whole sheets. It walks the
// label positions of every sheet in the sheet's numbering, asks the prompts of each new label,
// paints each label through the sheet painter, steps copies, labels or serial-print records and
// counters, and writes kept counters back into the layout. Dialogs and windows are reached
// through TDruckDienste, so this unit holds no widgets.
#pragma once

#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TEtikettenBlatt;
class TEtikettenInfo;
class TLayoutBereich;
class TMyGraphics;
class TQorDocument;
class TQorLayout;
class TQorPainter;
enum TDruckArt : int32_t;
enum TEtikettenTyp : uint8_t;

// The refusal of a sheet on which the printer can print no label.
extern const QString KeinDruckbaresEtikett;

// What the loop asks of the program around it. Every member may be empty.
struct TDruckDienste
{
    // The start-label dialog: false when cancelled, else Start (from 0) is the first label.
    // Empty: printing starts at label 1.
    std::function<bool(TEtikettenBlatt* Blatt, int32_t& Start)> DruckStart;
    // The prompts of one label, StartPrinting for the run's first; false stops the run. It
    // advances the prompt variables itself. Bereich is the region of the label being printed (its
    // preview), Document the document being printed. Empty: nothing is asked, the variables advance.
    std::function<bool(TQorDocument& Document, bool StartPrinting, int32_t EtiNr, TEtikettenTyp Typ,
                       const TEtikettenInfo& Info, TLayoutBereich* Bereich)>
        Abfrage;
    // Saves the layout under its own name; called once after kept counters changed it.
    std::function<void()> SaveLayout;
    // The layout's display name, the document's title.
    std::function<QString()> Titel;
    // The design canvas repaints.
    std::function<void()> UpdateCanvas;
    // The status window with its progress maximum, a new text, hiding it.
    std::function<void(const QString& Text, int32_t Maximum)> ShowStatus;
    std::function<void(const QString& Text)> ChangeStatus;
    std::function<void()> HideStatus;
    // One label on the printer page. Empty: the program's sheet painter (DrawEtikett).
    std::function<void(TMyGraphics* Graphics, TLayoutBereich* Bereich, TEtikettenTyp Typ,
                       const TEtikettenInfo& Info, int32_t Spalte, int32_t Reihe, const TGPRectF& MaxRect,
                       const TGPRectF& EtiRect)>
        DrawEtikett;
};

// The program's services; the main window fills them.
TDruckDienste& DruckDienste();

// One label position of a kind as printed: column and row from 1, its number in the sheet's
// numbering from 0, the rectangle on the printer page (turned with a tilted sheet) and whether
// the printer prints it under the last-row rule.
struct TDruckPosition
{
    int32_t Spalte = 0;
    int32_t Reihe = 0;
    int32_t Nummer = 0;
    TGPRectF Rect;
    bool Druckbar = true;
};

// The positions of label kind Art (1 or 2) in numbering order, as the loop prints them.
std::vector<TDruckPosition> DruckPositionen(const TQorLayout& Layout, int32_t Art);
// The printable labels per sheet with the loop's own test: kind 1's count, or the smaller of
// both counts when kind 2 has any.
int32_t DruckbareEtiketten(const TQorLayout& Layout);

// The records from Erster to Letzter (positions among the passing records, from 0) on which a
// barcode field of the layout would draw an error box in place of its code, in order. The current
// record and the edit mode are left as they were.
std::vector<int32_t> RecordsWithBadCodes(TQorDocument& Document, int32_t Erster, int32_t Letzter);

class TDruckSchleife
{
public:
    using TWeiterTest = std::function<bool(int32_t K)>;

    explicit TDruckSchleife(TDruckDienste Dienste = DruckDienste());
    ~TDruckSchleife();
    TDruckSchleife(const TDruckSchleife&) = delete;
    TDruckSchleife& operator=(const TDruckSchleife&) = delete;

    // The whole run on the document's layout with its print settings. Raises with
    // KeinDruckbaresEtikett before any document when no position of the sheet is printable;
    // printer errors pass on after the document was ended and the state restored.
    void PrintLayout(TQorDocument& Document, TDruckArt DruckArt);
    // The same on the current document.
    void PrintLayout(TDruckArt DruckArt);
    // The sheets from label index Erster, skipping the positions numbered below Start on the first.
    void PrintLabels(int32_t Erster, int32_t Start, const TWeiterTest& Test);
    // One position of kind 1 or 2; false ends the run.
    bool PrintLabel1(const TDruckPosition& Position);
    bool PrintLabel2();
    void EndSheet(bool NeueSeite);
    // Continuation tests of label index K; SelectRecord also makes record K the current one.
    bool HasMoreLabels(int32_t K) const;
    bool SelectRecord(int32_t K);

    // The loop state, as a label being painted sees it.
    int32_t Etikett() const { return FEtikett; }
    int32_t KopienRest() const { return FKopienRest; }
    int32_t Kopien() const { return FKopien; }
    int32_t EtikettNr() const { return FEtikettNr; }
    int32_t BlattNr() const { return FBlattNr; }
    int32_t PositionsZaehler() const { return FPosZaehler; }
    // What the labels of the run are painted with.
    const TPaintContext& PaintContext() const { return FContext; }

private:
    void NeueGrafik();
    void Zeichne(TLayoutBereich* Bereich, const TEtikettenInfo& Info, int32_t Spalte, int32_t Reihe,
                 const TGPRectF& MaxRect, const TGPRectF& EtiRect);
    bool Frage(const TEtikettenInfo& Info, TLayoutBereich* Bereich);
    // The document being printed; before a run, the current one.
    TQorDocument& Dokument() const;

    TDruckDienste FDienste;
    TQorDocument* FDocument = nullptr;
    TQorLayout* FLayout = nullptr;
    std::unique_ptr<TMyGraphics> FGraphics;
    TPaintContext FContext;
    TWeiterTest FTest;
    int32_t FAnzahl = 0;
    int32_t FKopien = 1;
    int32_t FLetzterSatz = -1;
    int32_t FEtikett = 0;
    int32_t FKopienRest = 1;
    int32_t FPosZaehler = 0;
    int32_t FStart = 0;
    int32_t FEtikettNr = 1;
    bool FErstesEtikett = true;
    bool FNurDeckend = false; // the sheet before painted only opaque colours
    int32_t FBlattNr = 1;
    // The kind-2 label last handled on this sheet, so that rejected kind-1 positions do not
    // repeat it.
    int32_t FLetztes2 = -1;
    TGPRectF FMaxRect1;
    TGPRectF FMaxRect2;
    // The sheet painter of a run without the program's.
    std::unique_ptr<TQorPainter> FEigenerMaler;
};

// The run of TDruckSchleife with the program's services.
void PrintLayout(TQorDocument& Document, TDruckArt DruckArt);
