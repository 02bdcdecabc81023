/*
 * Paints the design window in one of two views: a single label region with its background, grid,
 * layers and guide lines, or the whole sheet with all its labels. PaintNormal sets up the canvas
 * and calls PaintWorkSpace, which picks the view by whether WindowBereich returns a region. In the
 * sheet view PaintEtiketten walks the label positions, steps records and counters in a paint
 * context of its own and has DrawEtikett paint each label. The hooks shift the region with
 * MoveToOffset and undo this with MoveBack, so the two have to stay paired.
 */
#include "printing/QorPainter.h"

#include "document/DesignState.h"
#include "document/DesignWindow.h"
#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/PaintConstants.h"
#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/win/Canvas.h"
#include "platform/win/ScreenCursor.h"
#include "document/EtikettenBlatt.h"
#include "variables/AutoText.h"
#include "variables/Variablen.h"

#include <algorithm>
#include <array>

namespace {

// The painter constructed last, null once that one is destroyed; not owned.
TQorPainter* ThePainter = nullptr;

// The layout with a sheet to paint; none before one is chosen.
TQorLayout* SheetLayout(TQorLayout* Layout)
{
    // A non-null result guarantees both the sheet and its first label kind, which is why callers
    // dereference them without a further test.
    return Layout && Layout->FEtikettenBlatt && Layout->FEtikettenBlatt->FEtikett1 ? Layout : nullptr;
}

// The fields of a region are on its own page.
TLayers* BereichLayers(const TLayoutBereich* Bereich)
{
    // Falls back to the current layers when there is no region, when its page is not a
    // TLayoutSeite or when that page has no layers.
    if (Bereich)
        if (auto* Seite = dynamic_cast<TLayoutSeite*>(Bereich->Seite()); Seite && Seite->Layers())
            return Seite->Layers();
    return TLayers::GetAktLayers();
}

// Damaged layouts may hold no copies; every content is shown at least once.
int32_t Kopien(const TQorLayout* Layout)
{
    return Layout->FAnzKopien > 0 ? Layout->FAnzKopien : 1;
}

// The label turned by 90 degrees clockwise on the painted sheet of width Breite.
TGPRectF Gekippt(const TGPRectF& R, float Breite)
{
    // On a sheet 210 wide, a label at (10, 20) sized 50 x 30 moves to X = 210 - 20 - 30 = 160, Y =
    // 10 and becomes 30 x 50.
    return TGPRectF{Breite - R.Y - R.Height, R.X, R.Height, R.Width};
}

// The record label Nummer of the sheet view shows when the first shows record Start: past the last
// record, the first index beyond them, which names none.
int32_t SerienSatz(int32_t Nummer, int32_t Start, int32_t Anzahl)
{
    // The sum is formed in 64 bits so that it cannot overflow. With Start 3 and Anzahl 5, labels
    // 0, 1 and 2 get 3, 4 and 5, and 5 is already past the end.
    const int64_t Satz = int64_t(Start) + Nummer;
    return Satz < Anzahl ? int32_t(Satz) : std::max(Anzahl, 0);
}

} // namespace

TAnsichtOptionen& AnsichtOptionen()
{
    // One instance for the whole program: callers get a reference, so a change made through it
    // holds for every later paint.
    static TAnsichtOptionen Optionen;
    return Optionen;
}

TSchnittEinstellungen& SchnittEinstellungen()
{
    static TSchnittEinstellungen Einstellungen;
    return Einstellungen;
}

TQorPainter* Painter()
{
    return ThePainter;
}

// ---------------------------------------------------------------- life

TQorPainter::TQorPainter(TDesignWindow* LayoutWindow) : TPainter(LayoutWindow)
{
    ThePainter = this;
}

TQorPainter::~TQorPainter()
{
    // A newer painter may have registered itself meanwhile, and its entry must survive the end of
    // an older one.
    if (ThePainter == this)
        ThePainter = nullptr;
}

TQorLayout* TQorPainter::Layout() const
{
    // A layout set on the painter itself takes precedence over the one GetLayout finds.
    return FLayout ? FLayout : GetLayout();
}

// ---------------------------------------------------------------- hooks

void TQorPainter::AfterContent(TMyGraphics* /*Graphics*/)
{
    // Takes back the shift made by PaintBlatt or BeforeForeground.
    TLayoutBereich* Bereich = WindowBereich();
    if (Bereich)
        Bereich->MoveBack();
}

void TQorPainter::BeforeForeground(TMyGraphics* /*Graphics*/)
{
    TLayoutBereich* Bereich = WindowBereich();
    if (Bereich)
        Bereich->MoveToOffset();
}

void TQorPainter::PaintBereichHintergrund(TMyGraphics* Graphics)
{
    TLayoutBereich* Bereich = WindowBereich();
    if (Bereich && !DesignDraftView())
        Bereich->PaintHintergrund(Graphics);
}

void TQorPainter::PaintBereichMarken(TMyGraphics* Graphics)
{
    TLayoutBereich* Bereich = WindowBereich();
    if (Bereich && AnsichtOptionen().MarkInnere)
        Bereich->PaintMarkierungen(Graphics, false, false);
}

void TQorPainter::PaintBlatt(TMyGraphics* Graphics)
{
    TLayoutBereich* Bereich = WindowBereich();
    TQorLayout* Layout = SheetLayout(this->Layout());
    if (!Bereich || !Layout)
        return;
    // The time values are set before anything is painted, and the region is shifted after the
    // frame, which is drawn from the origin. The shift is still in force on return; AfterContent
    // ends it.
    SetZeitWerte(Layout);
    PaintLabelFrame(Graphics, Layout);
    Bereich->MoveToOffset();
}

void TQorPainter::SetZeitWerte(const TQorLayout* Layout) const
{
    // Where print variables exist they take the values and the document's print settings are left
    // untouched.
    if (TDruckVariablen* V = DruckVariablen()) {
        V->SetDruckZeitWerte(AktZeit(), Layout->GetAktDruckDatum(), Layout->FAnzKopien);
        return;
    }
    // The AutoText codes' print time, print date and copies per label: the layout's document's.
    TDruckEinstellungen& E = TQorDocument::Of(Layout).DruckEinstellungen();
    E.Druckzeit = AktZeit();
    E.Druckdatum = Layout->GetAktDruckDatum();
    E.KopienJeEtikett = Layout->FAnzKopien;
}

// The frame of the label kind being designed, at the region's size with the corner background.
void TQorPainter::PaintLabelFrame(TMyGraphics* Graphics, const TQorLayout* Layout) const
{
    // The region and the sheet are used unchecked, so callers must have tested WindowBereich and
    // SheetLayout first. Anything but the second region with an existing second label kind gets
    // the frame of kind 1.
    TLayoutBereich* Bereich = WindowBereich();
    const TGPRectF R{0, 0, Bereich->Breite(), Bereich->Hoehe()};
    const TEtikettenBlatt* Blatt = Layout->FEtikettenBlatt;
    if (Bereich == Layout->GetLayoutEtikett2() && Blatt->FEtikett2)
        Blatt->PaintFrameEtikett2(Graphics, R);
    else
        Blatt->PaintFrameEtikett1(Graphics, R);
}

// ---------------------------------------------------------------- views

void TQorPainter::PaintNormal()
{
    TLayoutBereich* Bereich = WindowBereich();
    TDesignWindow* Window = LWPreview();
    TCanvas* Canvas = Window ? Window->GetLayoutCanvas() : nullptr;
    const TRect R = Window ? Window->VisibleSheetRect() : TRect{};
    if (!Canvas || R.Width() <= 0 || R.Height() <= 0)
        return;
    // Set back here as well, so that no paint leaves the wait cursor behind.
    struct TCursorGuard
    {
        // This initialiser runs before the constructor body, so Alt holds the cursor from before
        // the hourglass.
        int32_t Alt = ScreenCursor();
        TCursorGuard() { SetScreenCursor(kCursorHourGlass); }
        ~TCursorGuard() { SetScreenCursor(Alt); }
    } CursorGuard;
    {
        // The graphics object lives just for this block and is gone before the layer marks are
        // drawn below through OnMarkCanvas.
        TMyGraphics G(Canvas, false, true);
        G.SetTextRenderingHint(TextRenderingHintAntiAlias);
        G.SetSmoothingMode(SmoothingModeAntiAlias);
        SetCanvasSystem(&G, false);
        PaintWorkSpace(&G);
        // Lifts any clip left from painting, which would otherwise cut off the markings that
        // follow.
        G.ResetClip();
        if (Bereich && AnsichtOptionen().MarkInnere)
            Bereich->PaintMarkierungen(&G, false, false);
        if (!Bereich && AnsichtOptionen().MarkDruBereich)
            if (TQorLayout* Layout = SheetLayout(this->Layout()))
                Layout->FEtikettenBlatt->PaintDruckbereich(&G, Layout->BlattDrehen());
    }
    // Layer marks belong to the region view and go through the callback's own canvas; without a
    // callback none are drawn.
    if (Bereich)
        if (TLayer* Layer = TLayers::GetAktLayer())
            if (OnMarkCanvas)
                OnMarkCanvas([&](TMarkCanvas& Marks) { Layer->PaintMarks(Marks, Bereich, false); });
}

void TQorPainter::PaintWorkSpace(TMyGraphics* Graphics)
{
    TLayoutBereich* Bereich = WindowBereich();
    TPainter::PaintWorkSpace(Graphics);
    TQorLayout* Layout = SheetLayout(this->Layout());
    if (!Layout)
        return;
    SetZeitWerte(Layout);
    // No region means the sheet view, which needs no shift and is complete after the labels.
    if (!Bereich) {
        Layout->FEtikettenBlatt->PaintSheet(Graphics, Layout->BlattDrehen());
        PaintEtiketten(Graphics);
        return;
    }
    Graphics->Clear(kLightGrey);
    PaintLabelFrame(Graphics, Layout);
    Bereich->MoveToOffset();
    // The shift is made before the try, so the handler undoes one that has taken place. Without
    // MoveBack on both paths the region would stay displaced after a failed paint.
    try {
        if (!DesignDraftView())
            Bereich->PaintHintergrund(Graphics);
        PaintGitterBitmap(Graphics);
        PaintLayers(Graphics);
        PaintFLinien(Graphics);
    } catch (...) {
        Bereich->MoveBack();
        throw;
    }
    Bereich->MoveBack();
}

// ---------------------------------------------------------------- sheet view

void TQorPainter::DrawEtikett(TMyGraphics* Graphics, TLayoutBereich* AktBereich, TEtikettenTyp EtikettenTyp,
                              const TEtikettenInfo& EtikettenInfo, int32_t Spalte, int32_t Reihe,
                              const TGPRectF& MaxRect, const TGPRectF& EtiRect)
{
    const TQorLayout* Layout = this->Layout();
    const float Zugabe = Layout ? Layout->FFuellZugabe : 0;
    const bool Kippen = Layout && Layout->FBlattKippen;
    // Filled in by PaintFrame, so the frame has to be painted before the background that uses it.
    TGPRectF FillRect;
    EtikettenInfo.PaintFrame(Graphics, EtikettenTyp, Spalte, Reihe, Zugabe, Kippen, false, MaxRect, EtiRect,
                             FillRect);
    if (AktBereich) {
        AktBereich->PaintHintergrund(Graphics, FillRect);
        // Layers paint relative to the label's corner. The guard ends with this block, so the cut
        // marks and lines below, given in sheet coordinates, are not shifted as well.
        TGPStateGuard Guard(Graphics);
        Graphics->TranslateTransform(EtiRect.X, EtiRect.Y);
        if (TLayers* Layers = BereichLayers(AktBereich))
            Layers->Paint(Graphics, AktBereich);
    }
    const TSchnittEinstellungen& S = SchnittEinstellungen();
    if (S.Marken)
        EtikettenInfo.PaintSchnittMarken(Graphics, EtikettenTyp, EtiRect, S.Dicke, S.Farbe);
    if (S.Linien)
        EtikettenInfo.PaintSchnittLinien(Graphics, EtikettenTyp, EtiRect, S.Dicke, S.Farbe);
}

void TQorPainter::PaintEtiketten(TMyGraphics* Graphics)
{
    TQorLayout* Layout = SheetLayout(this->Layout());
    if (!Layout)
        return;
    const TEtikettenBlatt* Blatt = Layout->FEtikettenBlatt;
    // DrawEtikett reads these shared settings for each label, so they are brought up to date from
    // the layout and the view options before the first one.
    TSchnittEinstellungen& Schnitt = SchnittEinstellungen();
    Schnitt.Dicke = Layout->FDruLinienDicke;
    Schnitt.Farbe = Layout->FDruLinienFarbe;
    Schnitt.Marken = AnsichtOptionen().SchnittMarken;
    Schnitt.Linien = AnsichtOptionen().SchnittLinien;

    const bool Drehen = Layout->BlattDrehen();
    const bool Kippen = Layout->FBlattKippen;
    // The painted sheet's width, which the turned labels are laid across.
    const float Breite = float(Drehen ? Blatt->FBlattHoehe : Blatt->FBlattBreite);
    const int32_t Anzahl = Kopien(Layout);

    // The labels show the records from the data source's own on and the document's counters,
    // stepped label by label in the sheet's own context; data source and counters stay as they are.
    TQorDocument& Doc = TQorDocument::Of(Layout);
    // Daten stays null when the view is not to show variable records; Satz is then never set below
    // and keeps the value from the graphics' context.
    TSeriendruckDaten* Daten = AnsichtOptionen().SDVariabel ? SeriendruckDaten(Doc) : nullptr;
    const int32_t Start = Daten ? Daten->GetFilteredNo() : -1;
    const int32_t Saetze = Daten ? Daten->GetFilteredCount() : 0;
    TPaintContext Etiketten = Graphics->PaintContext();
    Etiketten.Document = &Doc;
    {
        // Just the running values are taken over; the other fields stay as copied from the
        // graphics' context.
        const TPaintContext Werte = ProgrammLaufwerte(Doc);
        Etiketten.Laufwerte = true;
        Etiketten.Zaehlerstand = Werte.Zaehlerstand;
        Etiketten.Zaehlerstart = Werte.Zaehlerstart;
        Etiketten.Zaehlerende = Werte.Zaehlerende;
        Etiketten.Zaehlerschritt = Werte.Zaehlerschritt;
        Etiketten.ZaehlerAktiv = Werte.ZaehlerAktiv;
        Etiketten.Druckzeit = Werte.Druckzeit;
        Etiketten.Druckdatum = Werte.Druckdatum;
        Etiketten.KopienJeEtikett = Werte.KopienJeEtikett;
    }
    // Puts the sheet's context into both the graphics and the document's variables and restores
    // the former ones on leaving, also after an exception. It is declared after Etiketten and
    // therefore destroyed first, so neither is left pointing to a context that has ended.
    struct TBlattKontext
    {
        TMyGraphics* Graphics;
        const TPaintContext& Alt;
        TVariablen& Vars;
        const TPaintContext* AltLauf;
        TBlattKontext(TMyGraphics* G, const TPaintContext& Neu, TVariablen& V)
            : Graphics(G), Alt(G->PaintContext()), Vars(V), AltLauf(V.LaufKontext())
        {
            Graphics->SetPaintContext(&Neu);
            Vars.SetLaufKontext(&Neu);
        }
        ~TBlattKontext()
        {
            Graphics->SetPaintContext(&Alt);
            Vars.SetLaufKontext(AltLauf);
        }
    } BlattKontext(Graphics, Etiketten, Doc.VarListe());
    try {
        const auto Art = [&](int32_t Nr, const TEtikettenInfo& Info, TLayoutBereich* Bereich,
                             const TGPRectF& MaxRect) {
            // With offset labels of the first kind each position is tested against the sheet's
            // end, otherwise just those in the last row.
            const bool Versetzt = Nr == 1 && IstVersatzTyp(Blatt->FEtikettenTyp) && Info.FVersatz != etvKein;
            // R counts the copies still due for the current content, N the contents finished. Both
            // start afresh for each label kind, as do the counters, so the second kind begins
            // again with the first record.
            int32_t R = Anzahl, N = 0;
            Etiketten.ZaehlerZuruecksetzen();
            for (const TEtiPosition& P : Blatt->GetPositionen(Nr)) {
                const TGPRectF EtiRect = Kippen ? Gekippt(P.Rect, Breite) : P.Rect;
                // A label that fails the test is marked instead of drawn, and uses up neither a
                // copy nor a record.
                if ((Versetzt || P.Reihe == Info.FReihen) && !Layout->CheckLastRow(EtiRect)) {
                    Info.PaintLastRowMarked(Graphics, Blatt->FEtikettenTyp, EtiRect);
                    continue;
                }
                // The record changes with the first copy of a content. With two copies and Start
                // 0, the first two drawn labels show record 0 and the next two record 1.
                if (R == Anzahl && Daten)
                    Etiketten.Satz = SerienSatz(N, Start, Saetze);
                DrawEtikett(Graphics, Bereich, Blatt->FEtikettenTyp, Info, P.Spalte, P.Reihe, MaxRect,
                            EtiRect);
                // Counters advance after the last copy, so all copies of one content carry the
                // same number. Kopien never returns less than 1, without which this countdown
                // would miss 0.
                if (--R == 0) {
                    ++N;
                    Etiketten.ZaehlerNaechstesEtikett();
                    R = Anzahl;
                }
            }
        };
        Art(1, *Blatt->FEtikett1, Layout->GetLayoutEtikett1(), Blatt->Etikett1Bereich(Drehen));
        if (Blatt->HatZweiEtiArten() && Blatt->FEtikett2)
            Art(2, *Blatt->FEtikett2, Layout->GetLayoutEtikett2(), Blatt->Etikett2Bereich(Drehen));
    } catch (...) {
        // The clip is lifted on failure too, so that whoever handles the exception does not go on
        // painting inside one label's clip.
        Graphics->ResetClip();
        throw;
    }
    Graphics->ResetClip();
}
