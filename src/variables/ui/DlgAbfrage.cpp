/*
 * Asks the user for variable values before a label prints and shows a preview of that label beside
 * the prompts. Execute first moves the document's variables on, then builds one frame for each
 * prompt that is due and returns at once when there is none. The frames report errors and
 * permitted input through callbacks, which feed the error balloon and the hint line. FWeiter alone
 * decides the result: only the Weiter button sets it, and any other way out resets the prompted
 * variables. The preview draws the caller's region, which is held only while the dialog runs.
 */
#include "variables/ui/DlgAbfrage.h"

#include "document/DesignState.h"
#include "foundation/widgets/MainFormOwned.h"
#include "document/Layers.h"
#include "document/QorDocument.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/win/ScreenCursor.h"
#include "printing/LayoutWindow.h"
#include "variables/VarZaehler.h"
#include "variables/Variablen.h"

#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

// The hint line under the prompts: "~" switches bold on and off.
class TPnHinweis : public QWidget
{
public:
    // Keeps the pointer and not a copy, so the string must outlive the widget, and whoever changes
    // the string must call update() to show it.
    explicit TPnHinweis(QWidget* AOwner, const QString* Text) : QWidget(AOwner), FText(Text)
    {
        setObjectName(QStringLiteral("PnHinweis"));
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        P.setPen(palette().color(QPalette::Mid));
        P.drawRect(rect().adjusted(0, 0, -1, -1));
        if (!FText->isEmpty())
            DrawHintText(P, rect().adjusted(ScaleDpi(6), 0, -ScaleDpi(6), 0), font(), *FText);
    }

private:
    const QString* FText;
};

namespace {

constexpr TColor FehlerFarbe = 0x00B9DAFF;

// The lowest byte is red, then green, then blue: 0x00B9DAFF becomes QColor(255, 218, 185).
QColor FarbeVon(TColor C)
{
    return QColor(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF));
}

// The input and its inner edits take the colour.
void FaerbeEingabe(QWidget* Control, bool Fehler)
{
    if (!Control)
        return;
    // Control may be an edit inside a compound input, so the search climbs through the parents and
    // lets the first TCustomInput colour itself. The palette below is only for controls without
    // one.
    for (QWidget* W = Control; W; W = W->parentWidget())
        if (auto* Input = dynamic_cast<TCustomInput*>(W)) {
            Input->SetColor(Fehler ? FehlerFarbe : clWindow);
            return;
        }
    QPalette Pal = Control->palette();
    Pal.setColor(QPalette::Base, Fehler ? FarbeVon(FehlerFarbe) : QColor(Qt::white));
    Control->setPalette(Pal);
    for (QWidget* Kind : Control->findChildren<QWidget*>())
        Kind->setPalette(Pal);
}

// Null for a null region and for a page that is not a TLayoutSeite; the preview then shows the
// background alone.
TLayers* LayersVon(const TLayoutBereich* Bereich)
{
    if (Bereich)
        if (auto* Seite = dynamic_cast<TLayoutSeite*>(Bereich->Seite()))
            return Seite->Layers();
    return nullptr;
}

// A mask edit whose exit found a gap reports it after the focus change; until then the dialog
// must not close.
bool HatLuecke(QWidget* W)
{
    // With no focused widget the cast gives null and nothing is held back. An unmodified edit
    // passes too, as does an empty one where EmptyAllowed is set.
    auto* Edit = dynamic_cast<TMyExtMaskEdit*>(W);
    if (!Edit || !Edit->Modified() || (Edit->EmptyAllowed && Edit->Logic().IsEmpty()))
        return false;
    int32_t Pos = 0;
    return !Edit->CheckText(Edit->EditText(), Pos);
}


} // namespace

// ---------------------------------------------------------------- prompt dialog

TDlgAbfrage::TDlgAbfrage(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgAbfrage"));
    setWindowTitle(QStringLiteral("Abfrage / Benutzereingaben:"));

    LWVorschau = new TLayoutWindow(this);
    LWVorschau->setObjectName(QStringLiteral("LWVorschau"));
    LWVorschau->SetShowRuler(false);
    LWVorschau->SetShowScrollBars(false);
    LWVorschau->SetShowPrintRect(false);
    LWVorschau->setFixedSize(ScaleDpi(240), ScaleDpi(240));
    LWVorschau->OnPaint = [this](QObject*) { LWVorschauPaint(); };

    SBAbfragen = new QScrollArea(this);
    SBAbfragen->setObjectName(QStringLiteral("SBAbfragen"));
    SBAbfragen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SBAbfragen->setWidgetResizable(true);
    FFrameHost = new QWidget;
    FFrameLayout = new QVBoxLayout(FFrameHost);
    FFrameLayout->setContentsMargins(0, 0, 0, 0);
    FFrameLayout->setSpacing(0);
    // The stretch must stay the last item: BuildFrames inserts at index FFrames.size(), which is
    // always in front of it, so a few frames sit at the top instead of spreading out.
    FFrameLayout->addStretch(1);
    SBAbfragen->setWidget(FFrameHost);
    SBAbfragen->setMinimumWidth(ScaleDpi(340));

    PnHinweis = new TPnHinweis(this, &FHinweis);
    PnHinweis->setFixedHeight(ScaleDpi(40));

    BtnWeiter = new TImgButton(this);
    BtnWeiter->setObjectName(QStringLiteral("BtnWeiter"));
    BtnWeiter->SetKind(bkOK);
    BtnWeiter->SetCaption(QStringLiteral("Weiter"));
    BtnWeiter->SetDefault(true);
    BtnWeiter->setAutoDefault(true);
    QObject::connect(BtnWeiter, &QAbstractButton::clicked, this, [this] { BtnWeiterClick(); });

    BtnAbbrechen = new TImgButton(this);
    BtnAbbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
    BtnAbbrechen->SetKind(bkAbort);
    BtnAbbrechen->SetCaption(QStringLiteral("Druck abbrechen"));
    BtnAbbrechen->Cancel = true;
    BtnAbbrechen->setAutoDefault(false);
    // Lets eventFilter see the mouse release on this button, including one that does not end in a
    // click.
    BtnAbbrechen->installEventFilter(this);
    QObject::connect(BtnAbbrechen, &QAbstractButton::clicked, this, [this] { BtnAbbrechenClick(); });

    // room for the glyph beside the caption
    for (TImgButton* B : {BtnWeiter, BtnAbbrechen})
        B->setMinimumWidth(B->fontMetrics().horizontalAdvance(B->Caption()) + ScaleDpi(44));

    MsgFehler = new TExtDialog(this);
    MsgFehler->DialogType = mtError;
    MsgFehler->Title = QStringLiteral("Fehlerhafte Eingabe!");
    // The placeholder is filled by FrameError with the frame's message.
    MsgFehler->Info = QStringList{QStringLiteral("%s")};

    auto* Rechts = new QVBoxLayout;
    Rechts->addWidget(SBAbfragen, 1);
    Rechts->addWidget(PnHinweis);
    auto* Oben = new QHBoxLayout;
    Oben->addWidget(LWVorschau, 0, Qt::AlignTop);
    Oben->addLayout(Rechts, 1);
    auto* Knoepfe = new QHBoxLayout;
    Knoepfe->addStretch(1);
    Knoepfe->addWidget(BtnWeiter);
    Knoepfe->addWidget(BtnAbbrechen);
    auto* Alles = new QVBoxLayout(this);
    Alles->addLayout(Oben, 1);
    Alles->addLayout(Knoepfe);
    resize(ScaleDpi(680), ScaleDpi(320));
}

TDlgAbfrage::~TDlgAbfrage() = default;

TFraAbfrage* TDlgAbfrage::Frame(int32_t Index) const
{
    return Index >= 0 && Index < FrameCount() ? FFrames[size_t(Index)] : nullptr;
}

// True means go on printing, also when no prompt was due and the dialog never appeared. False
// means the user cancelled.
bool TDlgAbfrage::Execute(TQorDocument& Document, bool StartPrinting, int32_t EtiNr, TEtikettenTyp EtikettenTyp,
                          const TEtikettenInfo& EtikettenInfo, TLayoutBereich* Bereich)
{
    FDocument = &Document;
    setWindowTitle(Format("Abfrage / Benutzereingaben für das %d. Etikett:", {EtiNr}));
    // Has to run before the early return, because it also advances the variables to this label. It
    // reads FDocument, so that is set first.
    BuildFrames(StartPrinting);
    if (FFrames.empty())
        return true;
    FEtikettenTyp = EtikettenTyp;
    FEtikettenInfo = EtikettenInfo;
    FBereich = Bereich;
    LWVorschau->SetPrintScale(10);
    LWVorschau->SetUserSize(int32_t(std::nearbyint(EtikettenInfo.FHoehe / 10)),
                            int32_t(std::nearbyint(EtikettenInfo.FBreite / 10)), 0, 0);
    LWVorschau->SetZoom(100);
    LWVorschau->LayoutUpdate();
    FHinweis.clear();
    PnHinweis->update();
    // Drops a focus target left from an earlier run, so BtnAbbrechenMouseUp cannot act on it.
    BtnAbbrechen->setProperty("Tag", QVariant());
    const QSize Min = minimumSizeHint();
    // Only grows the dialog to fit the new frames; a larger size stays as it is.
    resize(std::max(width(), Min.width()), std::max(height(), Min.height()));

    const int32_t AltCursor = ScreenCursor();
    SetScreenCursor(crDefault);
    FWeiter = false;
    // The timer fires once exec() runs its event loop, when the dialog is up. With the input
    // itself as context, the call is dropped if the input is destroyed first.
    if (QWidget* Erste = FFrames.front()->InputControl())
        QTimer::singleShot(0, Erste, [Erste] { Erste->setFocus(Qt::TabFocusReason); });
    exec();
    SetScreenCursor(AltCursor);
    // The region belongs to the caller. Without this a later repaint of the preview could reach it
    // after Execute has returned.
    FBereich = nullptr;
    if (FWeiter)
        return true;
    // Each frame puts its own variable back first; the values are then updated once for the whole
    // list.
    for (TFraAbfrage* F : FFrames)
        F->ResetVariable();
    Document.VarListe().UpdateValues();
    return false;
}

void TDlgAbfrage::BuildFrames(bool StartPrinting)
{
    TVariablen& Vars = FDocument->VarListe();
    if (StartPrinting)
        Vars.Druckbeginn();
    else
        Vars.NaechstesEtikett();
    // The last label's frames live until here, so Frame() still reaches them after Execute has
    // returned.
    FreeFrames();

    QAbstractButton* Cancel = BtnAbbrechen;
    // A frame reads the document's variables from the start.
    const auto Made = [this](auto* F) {
        F->SetDocument(FDocument);
        return F;
    };
    int32_t Nr = 0;
    TVarBasis* V = nullptr;
    for (bool Start = true; Vars.GetAbfrage(V, Start); Start = false) {
        // Counts skipped variables as well, so a variable's number does not depend on which others
        // are due. With a counter first and a text second, the text is FraAbfrageText2 even on a
        // later label where the counter gets no frame.
        ++Nr;
        TFraAbfrage* Frame = nullptr;
        const auto* A = dynamic_cast<const TVarAbfrage*>(V);
        // At the start of printing every prompt is due; after that only one whose interval count
        // stands at 1. A variable that is not a TVarAbfrage is due at the start only.
        const bool Faellig = StartPrinting || (A && A->AktIntervall() == 1);
        switch (V->VarType()) {
        case vtZaehler:
            // A counter is asked for once, at the start, whatever its interval.
            if (StartPrinting) {
                auto* F = Made(new TFraAbfrageZaehler(FFrameHost));
                F->SetVariable(static_cast<TVarZaehler*>(V), LWVorschau, Cancel);
                Frame = F;
            }
            break;
        case vtAbfrageText:
            if (Faellig) {
                auto* F = Made(new TFraAbfrageText(FFrameHost));
                F->SetVariable(static_cast<TVarAbfrageText*>(V), LWVorschau, Cancel);
                Frame = F;
            }
            break;
        case vtAbfrageZahl:
            if (Faellig) {
                auto* F = Made(new TFraAbfrageWert(FFrameHost));
                F->SetVariable(static_cast<TVarAbfrageZahl*>(V), LWVorschau, Cancel);
                Frame = F;
            }
            break;
        case vtAbfrageDatum:
            if (Faellig) {
                auto* F = Made(new TFraAbfrageDatum(FFrameHost));
                F->SetVariable(static_cast<TVarAbfrageDatum*>(V), LWVorschau, Cancel);
                Frame = F;
            }
            break;
        case vtAbfrageListe:
            // A list without entries offers nothing to choose, so it gets no frame even at the
            // start.
            if (Faellig && !static_cast<TVarAbfrageListe*>(V)->Vorgaben().isEmpty()) {
                auto* F = Made(new TFraAbfrageListe(FFrameHost));
                F->SetVariable(static_cast<TVarAbfrageListe*>(V), LWVorschau, Cancel);
                Frame = F;
            }
            break;
        default:
            break;
        }
        if (!Frame)
            continue;
        // Indexed by the frame's Tag minus vtZaehler, so the order must match the enum values from
        // vtZaehler on, and a new frame type needs its entry here.
        static const char* const Namen[] = {"FraAbfrageZaehler", "FraAbfrageText", "FraAbfrageWert",
                                            "FraAbfrageDatum", "FraAbfrageListe"};
        Frame->setObjectName(QString::fromLatin1(Namen[Frame->Tag - vtZaehler]) + QString::number(Nr));
        // one below the other, in the order made
        FFrameLayout->insertWidget(int32_t(FFrames.size()), Frame);
        Frame->OnError = [this](TFraAbfrage* Sender, const QString& Msg, QWidget* Control) {
            FrameError(Sender, Msg, Control);
        };
        Frame->OnShowAllowed = [this](const QString& S) { FrameShowAllowed(S); };
        Frame->show();
        FFrames.push_back(Frame);
    }
}

void TDlgAbfrage::FreeFrames()
{
    // Each frame leaves the list and loses its callbacks before it is deleted, so nothing it does
    // while being destroyed can call back into the dialog.
    while (!FFrames.empty()) {
        TFraAbfrage* F = FFrames.back();
        FFrames.pop_back();
        F->OnError = nullptr;
        F->OnShowAllowed = nullptr;
        delete F;
    }
}

void TDlgAbfrage::BtnWeiterClick()
{
    // Moving the focus to the button makes the current input run its exit check. If that check
    // takes the focus back, the dialog stays open. The old widget is remembered beforehand because
    // HatLuecke must still test it for a gap that is reported later.
    QWidget* Vorher = QApplication::focusWidget();
    BtnWeiter->setFocus(Qt::OtherFocusReason);
    if (QApplication::focusWidget() != BtnWeiter || HatLuecke(Vorher))
        return;
    FWeiter = true;
    done(QDialog::Accepted);
}

void TDlgAbfrage::BtnAbbrechenClick()
{
    BtnAbbrechen->setProperty("Tag", QVariant());
    FWeiter = false;
    done(QDialog::Rejected);
}

// Returns the focus to the control stored in Tag when the button was released without a click, for
// example after pressing it and dragging off. After a real click Tag is already empty and the
// dialog hidden.
void TDlgAbfrage::BtnAbbrechenMouseUp()
{
    QObject* Tag = BtnAbbrechen->property("Tag").value<QObject*>();
    if (!Tag || !isVisible())
        return;
    BtnAbbrechen->setProperty("Tag", QVariant());
    if (auto* W = qobject_cast<QWidget*>(Tag)) {
        // For a compound input the focus goes to its inner edit.
        if (auto* Input = dynamic_cast<TCustomInput*>(W))
            Input->Edit()->setFocus(Qt::OtherFocusReason);
        else
            W->setFocus(Qt::OtherFocusReason);
    }
}

bool TDlgAbfrage::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == BtnAbbrechen && Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
        // after the button has seen the release: a click has closed the dialog by then
        QTimer::singleShot(0, this, [this] { BtnAbbrechenMouseUp(); });
    return QDialog::eventFilter(Watched, Event);
}

// Escape and the window's close button arrive here and not in BtnAbbrechenClick, and they count as
// cancelling too.
void TDlgAbfrage::reject()
{
    FWeiter = false;
    QDialog::reject();
}

void TDlgAbfrage::FrameError(TFraAbfrage*, const QString& Msg, QWidget* Control)
{
    LetzteMeldung = Msg;
    // The colour marks the input until ShowBalloon returns. Without a control nothing is coloured
    // and the balloon points at the dialog.
    FaerbeEingabe(Control, true);
    const TFormatArg Args[] = {TFormatArg(Msg)};
    MsgFehler->ShowBalloon(Control ? Control : this, 0, Args);
    FaerbeEingabe(Control, false);
}

void TDlgAbfrage::FrameShowAllowed(const QString& S)
{
    FHinweis = S;
    PnHinweis->update();
}

void TDlgAbfrage::LWVorschauPaint()
{
    if (!FBereich)
        return;
    TCanvas* Canvas = LWVorschau->LayoutCanvas();
    if (!Canvas)
        return;
    TMyGraphics G(Canvas, false, true);
    // The label as the run prints it, or as the design view shows it outside a run.
    TPaintContext Context;
    Context.Document = FDocument;
    // Null outside a run; the preview then counts as not printing, has record -1 and may use the
    // draft view.
    const TPaintContext* Lauf = FDocument ? FDocument->VarListe().LaufKontext() : nullptr;
    Context.IsPrinting = Lauf && Lauf->IsPrinting;
    // the record the run is at
    Context.Satz = Lauf ? Lauf->Satz : -1;
    Context.DraftView = DesignDraftView() && !Context.IsPrinting;
    G.SetPaintContext(&Context);
    G.SetTextRenderingHint(TextRenderingHintAntiAlias);
    G.SetSmoothingMode(SmoothingModeAntiAlias);
    // The canvas maps label units to the preview's pixels; the region's corner at the label's corner.
    const TGPRectF R = FBereich->PaintRect();
    // A region whose corner is at (50, 20) is shifted by (-50, -20) and so starts at (0, 0).
    G.TranslateTransform(-R.X, -R.Y);
    // The background goes first, since the layers are painted over it.
    FBereich->PaintHintergrund(&G);
    if (TLayers* Layers = LayersVon(FBereich))
        Layers->Paint(&G, FBereich);
}

TDlgAbfrage* DlgAbfrage()
{
    return MainFormOwned<TDlgAbfrage>();
}

void FreeDlgAbfrage()
{
    delete ProcessOwned<TDlgAbfrage>().data();
}
