// The input frames of the prompt dialog, one per prompt kind.

#include "variables/ui/DlgAbfrage.h"

#include "document/QorDocument.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/DateEdit.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "foundation/widgets/NumEdit.h"
#include "printing/LayoutWindow.h"
#include "variables/AutoText.h"
#include "variables/VarZaehler.h"
#include "variables/ui/VarEdits.h"

#include <QtCore/QVariant>
#include <QtGui/QFocusEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>

namespace {

// While an error is being reported, focus changes run no further checks.
bool Meldet = false;

const QString Pflicht = QStringLiteral("Pflichtfeld: Der Vorgabewert muss geändert werden!");
const QString NichtLeer = QStringLiteral("Das Feld darf nicht leer bleiben!");
// The trailing blank is needed because ReportError appends the quoted question directly, as in:
// Fehler im Eingabefeld "Menge":
const QString Eingabefeld = QStringLiteral("Fehler im Eingabefeld ");

// Opening of the hint line. A prompt that is both required and optional counts as required, and
// one that is neither gets no prefix.
QString Vorsatz(const TVarAbfrage* V)
{
    if (V->PflichtFeld())
        return QStringLiteral("~Pflichtfeld~ - ");
    if (V->Optional())
        return QStringLiteral("Optional - ");
    return {};
}

// Makes a second variable of the same type and name and copies the contents into it; the caller
// owns it. Since the type matches, the exit handlers can cast FOrgInfos to their own variable
// class.
std::unique_ptr<TVarBasis> Kopie(const TVarBasis* V)
{
    std::unique_ptr<TVarBasis> K = CreateVariable(V->VarType(), V->Name());
    K->Assign(*V);
    return K;
}

// The input's check reacts only to a real exit: not to a window switch, a popup, or a focus
// change while an error is reported.
bool IstAustritt(const QFocusEvent* e)
{
    return !Meldet && IsExitFocusReason(e->reason());
}

// Enter on a focus gained by a real move, Exit on a real exit.
void FokusWege(QEvent* Event, const std::function<void()>& Enter, const std::function<void()>& Exit)
{
    // Only the exit side looks at Meldet; a FocusIn during a report is judged by its reason alone.
    if (Event->type() == QEvent::FocusIn && IsExitFocusReason(static_cast<QFocusEvent*>(Event)->reason()))
        Enter();
    else if (Event->type() == QEvent::FocusOut && IstAustritt(static_cast<QFocusEvent*>(Event)))
        Exit();
}

// True when the focus is moving to the cancel button, in which case the caller skips its check and
// leaves the variable alone. This works during FocusOut because Qt has already made the new widget
// focusWidget() when the old one gets the event. Without it, a wrong entry would raise an error
// just as the user tries to cancel.
bool GehtZuAbbrechen(QAbstractButton* Cancel, QWidget* Control)
{
    if (!Cancel || QApplication::focusWidget() != Cancel)
        return false;
    // Leaves the control just left on the button. It is stored as a QObject*, so a reader has to
    // ask the property for that type.
    Cancel->setProperty("Tag", QVariant::fromValue<QObject*>(Control));
    return true;
}

// Builds the Qt display format from the program's own field order and separator: day, month,
// four-digit year with "." gives "dd.MM.yyyy".
QString QtDatumsFormat()
{
    const TDateEditFormat& F = DateEditFormat();
    QStringList Teile;
    for (TDateFieldKind K : F.Order)
        switch (K) {
        case dfDay:
            Teile << QStringLiteral("dd");
            break;
        case dfMonth:
            // Must be upper case, as Qt reads "mm" as minutes.
            Teile << QStringLiteral("MM");
            break;
        case dfYear2:
            Teile << QStringLiteral("yy");
            break;
        case dfYear4:
            Teile << QStringLiteral("yyyy");
            break;
        }
    return Teile.join(F.Separator);
}

} // namespace

// ---------------------------------------------------------------- base

TFraAbfrage::TFraAbfrage(QWidget* AOwner, TVarType Kind) : QFrame(AOwner), Tag(int32_t(Kind))
{
    LbAbfragetext = new QLabel(this);
    // In unscaled units the question takes 4 to 22 and the input 24 to 48, set in resizeEvent; the
    // rest of the 58 is room for the separator from paintEvent. Change these numbers together.
    setFixedHeight(ScaleDpi(58));
}

TFraAbfrage::~TFraAbfrage() = default;

// Keeps the full text in FFrageText, since the label may hold only a shortened one. Resizing
// shortens again from the full text, and ReportError quotes it uncut.
void TFraAbfrage::SetAbfragetext(const QString& Text)
{
    FFrageText = Text;
    LbAbfragetext->setText(
        LbAbfragetext->fontMetrics().elidedText(Text, Qt::ElideRight, std::max(0, LbAbfragetext->width())));
}

// Has to run before SetVariable writes the default into the variable as its current value,
// otherwise the copy would no longer show the state before the prompt. The variable and the
// preview are only pointed to, not owned. A further call replaces the copy, so ResetVariable goes
// back to the latest one.
void TFraAbfrage::Beginne(TVarBasis* Variable, TLayoutWindow* Vorschau, const QString& Frage)
{
    FVariable = Variable;
    FVorschau = Vorschau;
    FOrgInfos = Kopie(Variable);
    SetAbfragetext(Frage);
}

// Precondition: SetDocument has been called, as the pointer is used without a test. The exit
// handlers come here once an answer is accepted.
TVariablen& TFraAbfrage::Variablen() const
{
    return FDocument->VarListe();
}

// Does nothing before the first Beginne. The copy is kept, so the call can be repeated. The
// document's other variables and the preview are not refreshed here; that is left to the caller.
void TFraAbfrage::ResetVariable()
{
    if (FVariable && FOrgInfos)
        FVariable->Assign(*FOrgInfos);
}

void TFraAbfrage::ShowAllowed(const QString& Hint)
{
    if (OnShowAllowed)
        OnShowAllowed(Hint);
}

void TFraAbfrage::ReportError(QWidget* Control, const QString& Heading, const QString& Msg)
{
    // With a heading, the question follows in quotes and the message starts after a carriage
    // return. Without one the message stands alone, as the counter frame uses it.
    const QString Text =
        Heading.isEmpty() ? Msg : Heading + u'"' + FFrageText + QStringLiteral("\":") + u'\r' + Msg;
    // Meldet is shared by all frames. Giving the focus back to the faulty input takes it from the
    // one just entered, whose own exit check would otherwise run and report a second error. The
    // old value is saved so that a nested report does not clear the flag while the outer one is
    // still running.
    const bool Alt = Meldet;
    Meldet = true;
    if (Control)
        Control->setFocus(Qt::OtherFocusReason);
    if (OnError)
        OnError(this, Text, Control);
    Meldet = Alt;
}

void TFraAbfrage::RefreshVorschau()
{
    if (FVorschau)
        FVorschau->LayoutUpdate();
}

// The label gets its geometry before the text is set again, because the shortening measures the
// label's width. The widths are held at 0 or more for a frame narrower than its two margins.
void TFraAbfrage::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    const int32_t m = ScaleDpi(8);
    LbAbfragetext->setGeometry(m, ScaleDpi(4), std::max(0, width() - 2 * m), ScaleDpi(18));
    SetAbfragetext(FFrageText);
    if (QWidget* C = InputControl())
        C->setGeometry(m, ScaleDpi(24), std::max(0, width() - 2 * m), ScaleDpi(24));
}

// A darker line directly above a lighter one at the bottom edge gives an engraved separator
// between stacked frames.
void TFraAbfrage::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter P(this);
    P.setPen(palette().color(QPalette::Mid));
    P.drawLine(ScaleDpi(4), height() - 2, width() - ScaleDpi(4), height() - 2);
    P.setPen(palette().color(QPalette::Light));
    P.drawLine(ScaleDpi(4), height() - 1, width() - ScaleDpi(4), height() - 1);
}

// ---------------------------------------------------------------- text

TFraAbfrageText::TFraAbfrageText(QWidget* AOwner) : TFraAbfrage(AOwner, vtAbfrageText)
{
    EdtText = new TMyExtMaskEdit(this);
    EdtText->setObjectName(QStringLiteral("EdtText"));
    EdtText->OnShowAllowed = [this](QObject*, const QString& Keys) { EdtTextShowAllowed(Keys); };
    // The handlers capture the frame itself. The edit is a child of the frame and is deleted with
    // it, so they do not outlive what they point to.
    EdtText->OnExit = [this](QObject*) { EdtTextExit(); };
}

QWidget* TFraAbfrageText::InputControl() const
{
    return EdtText;
}

QWidget* TFraAbfrageText::SetVariable(TVarAbfrageText* Variable, TLayoutWindow* Vorschau,
                                      QAbstractButton* Cancel)
{
    FAbfrageText = Variable;
    Beginne(Variable, Vorschau, Variable->AbfrageText());
    EdtText->CancelButton = Cancel;
    EdtText->SetBlanksAllowed(Variable->Leerzeichen());
    // Required beats optional here too, in line with Vorsatz.
    EdtText->EmptyAllowed = Variable->Optional() && !Variable->PflichtFeld();
    EdtText->SetMaskType(Variable->TextType());
    EdtText->SetEditMask(Variable->OhneMaske() ? Variable->Maske() + QStringLiteral(";0")
                                               : Variable->Maske());
    // A masked text gets no length limits in the edit, but EdtTextExit compares with MinZeichen
    // for every text type.
    if (Variable->TextType() != mtMaske) {
        EdtText->SetMaxLength(Variable->MaxZeichen());
        EdtText->SetMinLength(Variable->MinZeichen());
    }
    EdtText->SetText(Variable->Vorgabe());
    // The default becomes the current answer at once, so the variable has a value for this label
    // before the user has touched the input.
    Variable->SetAktText(Variable->Vorgabe());
    return EdtText;
}

// An empty key list clears the hint. Otherwise SetVariable must have run, since the limits come
// from the variable.
void TFraAbfrageText::EdtTextShowAllowed(const QString& AllowedKeys)
{
    if (AllowedKeys.isEmpty()) {
        ShowAllowed(QString());
        return;
    }
    // For a required prompt with keys A-Z, at least 2 and at most 10 characters, this builds
    // "~Pflichtfeld~ - Erlaubte Zeichen: ~A-Z~  (~mind. 2~, max. 10 Zeichen)". A minimum of 0 is
    // not mentioned.
    QString Hinweis =
        Vorsatz(FAbfrageText) + QStringLiteral("Erlaubte Zeichen: ~") + AllowedKeys + QStringLiteral("~  (");
    if (FAbfrageText->MinZeichen() > 0)
        Hinweis += Format("~mind. %d~, ", {FAbfrageText->MinZeichen()});
    Hinweis += Format("max. %d Zeichen)", {FAbfrageText->MaxZeichen()});
    ShowAllowed(Hinweis);
}

void TFraAbfrageText::EdtTextExit()
{
    if (Meldet || !FAbfrageText)
        return;
    // The required check compares with the default from the copy, not the variable's. With
    // NeueVorgabe an accepted answer becomes the variable's default, so returning to the field and
    // leaving it again would otherwise count as unchanged.
    const auto* Org = static_cast<const TVarAbfrageText*>(FOrgInfos.get());
    const QString Text = EdtText->Text();
    QString Msg;
    if (FAbfrageText->PflichtFeld() && Text == Org->Vorgabe())
        Msg = Pflicht;
    else if (!FAbfrageText->Optional() && Text.trimmed().isEmpty())
        Msg = NichtLeer;
    const int32_t Min = FAbfrageText->MinZeichen();
    // Runs after the other two checks and replaces their message, so a text that is too short is
    // reported by its length even if another rule is broken as well.
    if (Text.size() < Min)
        Msg = Min == 1 ? QStringLiteral("Es muss mindestens ein Zeichen angegeben werden!")
                       : Format("Es müssen mindestens %d Zeichen angegeben werden!", {Min});
    if (!Msg.isEmpty()) {
        ReportError(EdtText, Eingabefeld, Msg);
        return;
    }
    // Order matters: store the answer, let the document's variables follow, then redraw the
    // preview, which would otherwise show old values. A rejected entry has returned above and
    // changes nothing.
    FAbfrageText->SetAktText(Text);
    Variablen().UpdateValues();
    if (FAbfrageText->NeueVorgabe())
        FAbfrageText->SetVorgabe(FAbfrageText->AktText());
    RefreshVorschau();
}

// ---------------------------------------------------------------- number

TFraAbfrageWert::TFraAbfrageWert(QWidget* AOwner) : TFraAbfrage(AOwner, vtAbfrageZahl)
{
    FIWert = new TFloatInput(this);
    FIWert->setObjectName(QStringLiteral("FIWert"));
    FIWert->SetAutoRange(true);
    FIWert->SetShowScrollbar(false);
    FIWert->OnEnter = [this](QObject*) { FIWertEnter(); };
    FIWert->OnExit = [this](QObject*) { FIWertExit(); };
    FIWert->OnRangeError = [this](QObject*, const QString& MinValue, const QString& MaxValue,
                                  const QString&) { FIWertRangeError(MinValue, MaxValue); };
}

// The whole input, which the base class positions. SetVariable and the error reports use its inner
// Edit() instead, as that is the part that takes the focus.
QWidget* TFraAbfrageWert::InputControl() const
{
    return FIWert;
}

QWidget* TFraAbfrageWert::SetVariable(TVarAbfrageZahl* Variable, TLayoutWindow* Vorschau,
                                      QAbstractButton* Cancel)
{
    FAbfrageZahl = Variable;
    Beginne(Variable, Vorschau, Variable->AbfrageText());
    FIWert->SetCancelButton(Cancel);
    FIWert->SetMin(Variable->MinWert());
    FIWert->SetMax(Variable->MaxWert());
    FIWert->SetIncrement(Variable->Inkrement());
    // Decimal places are held within 0 to 7: 9 becomes 7 and -1 becomes 0.
    FIWert->SetPrecision(std::clamp(Variable->EingabeNachkomma(), 0, 7));
    FIWert->SetBlankAllowed(Variable->Optional());
    FIWert->SetValue(Variable->Vorgabe());
    Variable->SetAktWert(Variable->Vorgabe());
    return FIWert->Edit();
}

void TFraAbfrageWert::FIWertEnter()
{
    if (!FAbfrageZahl)
        return;
    // With decimals allowed and a comma as separator, the hint names the characters as ~Ziffern~
    // und ~","~; without decimals only the digits. The limits shown are read back from the input,
    // not from the variable.
    QString Hinweis = Vorsatz(FAbfrageZahl) + QStringLiteral("Erlaubte Zeichen: ~Ziffern~ ");
    if (FAbfrageZahl->EingabeNachkomma() > 0)
        Hinweis += QStringLiteral("und ~\"") + FormatSettings.DecimalSeparator + QStringLiteral("\"~ ");
    Hinweis += QStringLiteral("(minimaler Wert: ~") + FloatToStrLocale(FIWert->Min()) +
               QStringLiteral("~, maximaler Wert: ~") + FloatToStrLocale(FIWert->Max()) +
               QStringLiteral("~)");
    ShowAllowed(Hinweis);
}

void TFraAbfrageWert::FIWertExit()
{
    if (Meldet || !FAbfrageZahl)
        return;
    // Cleared before the checks, so the hint also goes when the entry is rejected.
    ShowAllowed(QString());
    const auto* Org = static_cast<const TVarAbfrageZahl*>(FOrgInfos.get());
    QString Msg;
    // Compared by value with the default in the copy: typing the same number again still counts as
    // unchanged. Emptiness is judged by the text instead.
    if (FAbfrageZahl->PflichtFeld() && FIWert->Value() == Org->Vorgabe())
        Msg = Pflicht;
    else if (!FAbfrageZahl->Optional() && FIWert->Text().trimmed().isEmpty())
        Msg = NichtLeer;
    if (!Msg.isEmpty()) {
        ReportError(FIWert->Edit(), Eingabefeld, Msg);
        return;
    }
    FAbfrageZahl->SetAktWert(FIWert->Value());
    Variablen().UpdateValues();
    if (FAbfrageZahl->NeueVorgabe())
        FAbfrageZahl->SetVorgabe(FAbfrageZahl->AktWert());
    RefreshVorschau();
}

// Called by the input itself with the limits already as text; FIWertExit does no range check of
// its own. Ignored while another error is being reported, so that messages do not pile up.
void TFraAbfrageWert::FIWertRangeError(const QString& MinValue, const QString& MaxValue)
{
    if (Meldet)
        return;
    ReportError(FIWert->Edit(), Eingabefeld,
                Format("Der Wert muss zwischen %s und %s liegen!", {MinValue, MaxValue}));
}

// ---------------------------------------------------------------- date

TFraAbfrageDatum::TFraAbfrageDatum(QWidget* AOwner) : TFraAbfrage(AOwner, vtAbfrageDatum)
{
    DTPDatum = new QDateEdit(this);
    DTPDatum->setObjectName(QStringLiteral("DTPDatum"));
    DTPDatum->setCalendarPopup(false);
    // Read once when the frame is made; a later change of the program's date format does not reach
    // an existing frame.
    DTPDatum->setDisplayFormat(QtDatumsFormat());
    // The date edit has no enter and exit callbacks like the other inputs, so its focus events are
    // watched through a filter.
    DTPDatum->installEventFilter(this);
}

QWidget* TFraAbfrageDatum::InputControl() const
{
    return DTPDatum;
}

TDateTime TFraAbfrageDatum::Datum() const
{
    return DateToDateTime(DTPDatum->date());
}

// A value without a valid date shows today instead.
void TFraAbfrageDatum::SetDatum(TDateTime Value)
{
    const QDate D = DateOf(Value);
    DTPDatum->setDate(D.isValid() ? D : Today());
}

QWidget* TFraAbfrageDatum::SetVariable(TVarAbfrageDatum* Variable, TLayoutWindow* Vorschau,
                                       QAbstractButton* Cancel)
{
    FAbfrageDatum = Variable;
    FCancelButton = Cancel;
    Beginne(Variable, Vorschau, Variable->AbfrageText());
    switch (Variable->Vorgabe()) {
    case abdTagesdatum:
        SetDatum(DateToDateTime(Today()));
        break;
    case abdDruckdatum:
    {
        const TDateTime Druckdatum = ProgrammLaufwerte().Druckdatum;
        // A print date of 0 or less counts as not set, and today takes its place.
        SetDatum(Druckdatum > 0 ? Druckdatum : DateToDateTime(Today()));
    }
        break;
    case abdWieAngegeben:
        SetDatum(Variable->VorgabeDatum());
        break;
    }
    // Read back from the control, not taken from the variable, so that the required check compares
    // like with like: a time of day is gone and an invalid default has already become today.
    FOldDate = Datum();
    Variable->SetAktDatum(FOldDate);
    return DTPDatum;
}

bool TFraAbfrageDatum::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == DTPDatum)
        FokusWege(
            Event, [this] { DTPDatumEnter(); }, [this] { DTPDatumExit(); });
    // The filter only watches; the event still goes on to the date edit.
    return TFraAbfrage::eventFilter(Watched, Event);
}

void TFraAbfrageDatum::DTPDatumEnter()
{
    if (!FAbfrageDatum)
        return;
    ShowAllowed((FAbfrageDatum->PflichtFeld() ? QStringLiteral("~Pflichtfeld~ - ") : QString()) +
                QStringLiteral("Erlaubte Zeichen: ~Ziffern~"));
}

// Meldet needs no test here because FokusWege has already made it through IstAustritt. There is no
// check for an empty entry either, as a date edit always holds a date.
void TFraAbfrageDatum::DTPDatumExit()
{
    if (!FAbfrageDatum || GehtZuAbbrechen(FCancelButton, DTPDatum))
        return;
    ShowAllowed(QString());
    if (FAbfrageDatum->PflichtFeld() && Datum() == FOldDate) {
        ReportError(DTPDatum, Eingabefeld, Pflicht);
        return;
    }
    FAbfrageDatum->SetAktDatum(Datum());
    Variablen().UpdateValues();
    if (FAbfrageDatum->NeueVorgabe()) {
        FAbfrageDatum->SetVorgabeDatum(FAbfrageDatum->AktDatum());
        // Needed along with the date: with the default still set to today or the print date, the
        // next SetVariable would ignore the stored date.
        FAbfrageDatum->SetVorgabe(abdWieAngegeben);
    }
    RefreshVorschau();
}

// ---------------------------------------------------------------- list

TFraAbfrageListe::TFraAbfrageListe(QWidget* AOwner) : TFraAbfrage(AOwner, vtAbfrageListe)
{
    CBAuswahl = new TDataComboBox(this);
    CBAuswahl->setObjectName(QStringLiteral("CBAuswahl"));
    CBAuswahl->setEditable(false);
    CBAuswahl->installEventFilter(this);
}

QWidget* TFraAbfrageListe::InputControl() const
{
    return CBAuswahl;
}

QWidget* TFraAbfrageListe::SetVariable(TVarAbfrageListe* Variable, TLayoutWindow* Vorschau,
                                       QAbstractButton* Cancel)
{
    FAbfrageListe = Variable;
    FCancelButton = Cancel;
    Beginne(Variable, Vorschau, Variable->AbfrageText());
    CBAuswahl->clear();
    // The blank first entry is the only way to choose nothing, as the box cannot be typed in.
    if (Variable->Optional() && !Variable->PflichtFeld())
        CBAuswahl->addItem(QString());
    CBAuswahl->addItems(Variable->Vorgaben());
    // If the default is not among the entries, findText gives -1 and nothing is selected. Unless
    // the prompt is optional, leaving the box is then refused until an entry is chosen.
    CBAuswahl->setCurrentIndex(CBAuswahl->findText(Variable->Vorgabe(), Qt::MatchExactly));
    Variable->SetAktAuswahl(Variable->Vorgabe());
    return CBAuswahl;
}

bool TFraAbfrageListe::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == CBAuswahl)
        FokusWege(
            Event, [this] { CBAuswahlEnter(); }, [this] { CBAuswahlExit(); });
    return TFraAbfrage::eventFilter(Watched, Event);
}

void TFraAbfrageListe::CBAuswahlEnter()
{
    if (FAbfrageListe)
        ShowAllowed(Vorsatz(FAbfrageListe) +
                    QStringLiteral("Wählen Sie einen Eintrag aus der Aufklappliste aus."));
}

// On the way to the cancel button nothing is checked or stored. Otherwise it follows the text
// prompt: check against the copied default, store, update the variables, redraw.
void TFraAbfrageListe::CBAuswahlExit()
{
    if (!FAbfrageListe || GehtZuAbbrechen(FCancelButton, CBAuswahl))
        return;
    ShowAllowed(QString());
    const auto* Org = static_cast<const TVarAbfrageListe*>(FOrgInfos.get());
    const QString Text = CBAuswahl->currentText();
    QString Msg;
    if (FAbfrageListe->PflichtFeld() && Text == Org->Vorgabe())
        Msg = Pflicht;
    else if (!FAbfrageListe->Optional() && Text.isEmpty())
        Msg = QStringLiteral("Es muss ein Eintrag ausgewählt werden!");
    if (!Msg.isEmpty()) {
        ReportError(CBAuswahl, QStringLiteral("Fehler im Asuwahlfeld "), Msg);
        return;
    }
    FAbfrageListe->SetAktAuswahl(Text);
    Variablen().UpdateValues();
    if (FAbfrageListe->NeueVorgabe())
        FAbfrageListe->SetVorgabe(Text);
    RefreshVorschau();
}

// ---------------------------------------------------------------- counter

TFraAbfrageZaehler::TFraAbfrageZaehler(QWidget* AOwner) : TFraAbfrage(AOwner, vtZaehler)
{
    EdtText = new TMyExtMaskEdit(this);
    EdtText->setObjectName(QStringLiteral("EdtText"));
    EdtText->OnShowAllowed = [this](QObject*, const QString& Keys) { EdtTextShowAllowed(Keys); };
    // FGemeldet swallows exactly one report, the one that follows an error EdtTextExit has already
    // shown. The flag is cleared as it is used, so the next report is shown again.
    EdtText->OnError = [this](QObject*, int32_t) {
        if (FGemeldet)
            FGemeldet = false;
        else
            EdtTextError();
    };
    EdtText->OnExit = [this](QObject*) { EdtTextExit(); };
}

QWidget* TFraAbfrageZaehler::InputControl() const
{
    return EdtText;
}

QWidget* TFraAbfrageZaehler::SetVariable(TVarZaehler* Variable, TLayoutWindow* Vorschau,
                                         QAbstractButton* Cancel)
{
    FZaehler = Variable;
    Beginne(Variable, Vorschau, Variable->Abfragetext());
    EdtText->CancelButton = Cancel;
    SetMaskEdit(*Variable, EdtText);
    const QString Start = Variable->StartWert();
    EdtText->SetText(Start);
    Variable->SetStartWert(Start);
    return EdtText;
}

void TFraAbfrageZaehler::EdtTextShowAllowed(const QString& AllowedKeys)
{
    if (AllowedKeys.isEmpty()) {
        ShowAllowed(QString());
        return;
    }
    QString Hinweis = QStringLiteral("Erlaubte Zeichen: ~") + AllowedKeys + u'~';
    // For a counter with 6 digits this adds " (Anzahl Stellen: 6)". A free format has no such
    // count to show, nor has a counter whose digit count is 0.
    if (FZaehler->Basis() != zbFreiesFormat && FZaehler->AnzahlStellen() > 0)
        Hinweis += Format(" (Anzahl Stellen: %d)", {FZaehler->AnzahlStellen()});
    ShowAllowed(Hinweis);
}

// Reached both from the edit's own report and from EdtTextExit; the test of Meldet stops a second
// message while one is being shown.
void TFraAbfrageZaehler::EdtTextError()
{
    if (Meldet || !FZaehler)
        return;
    QString Msg = QStringLiteral("Eingabe ist nicht vollständig!");
    if (FZaehler->Basis() != zbFreiesFormat && FZaehler->AnzahlStellen() > 0)
        Msg += u'\r' + Format("Es müssen %d Zeichen eingegeben werden", {FZaehler->AnzahlStellen()});
    ReportError(EdtText, QString(), Msg);
}

void TFraAbfrageZaehler::EdtTextExit()
{
    if (Meldet || !FZaehler)
        return;
    int32_t Pos = 0;
    // Checks the raw text in the edit. The position is only there because the call requires it and
    // is not used further.
    if (!EdtText->CheckText(EdtText->EditText(), Pos)) {
        // The edit reports a changed text's gap once the focus change is over; report it now so
        // that the dialog does not close meanwhile.
        FGemeldet = EdtText->Modified();
        EdtTextError();
        return;
    }
    // The answer becomes the counter's start value itself; this prompt has no separate default to
    // update, unlike the other kinds.
    FZaehler->SetStartWert(EdtText->Text());
    Variablen().UpdateValues();
    RefreshVorschau();
}
