/*
 * Lets the user choose what to print and how much of it, and puts the choice into the document's
 * print settings. The constructor builds the controls and then fills them from the settings and,
 * where there is one, the layout. Changes of quantity, record range or print kind lead to
 * UpdateAnzahlen, which works out labels and sheets and decides whether printing can start. On OK
 * the counters are checked first, and only then does Bestaetigen store the fields and the dialog
 * close. The label count and the cut buttons are the exception: they write to the settings at
 * once.
 */
#include "printing/DlgDrucken.h"

#include "document/DruckEinstellungen.h"
#include "document/LabelSheet.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/RykCtrl.h"
#include "printing/DialogHelpers.h"
#include "printing/PelPrinters.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_DQOptionenDlg.h"

#include <QtWidgets/QLabel>

namespace {

// The hook lives in a function-local static, so it is constructed on first use and may be set
// before any dialog exists. All dialogs share it.
std::function<void()>& DruckerMenuHook()
{
    static std::function<void()> Hook;
    return Hook;
}

// Name of the selected printer, or an empty string when there is no list, the index lies outside
// it or the printer access throws a std::exception. The dialog can therefore open without a usable
// printer.
QString DruckerListenName()
{
    try {
        TPrinter* Printer = GlobalPrinter();
        const TStrings* Liste = Printer->Printers();
        const int32_t Index = Printer->PrinterIndex();
        if (Liste && Index >= 0 && Index < Liste->Count())
            return Liste->Strings(Index);
    } catch (const std::exception&) {
    }
    return {};
}

TIntInput* NewIntInput(QWidget* Parent, int X, int Y, int W, int32_t Min, int32_t Max, bool Thousands)
{
    auto* Input = new TIntInput(Parent);
    Input->SetMin(Min);
    Input->SetMax(Max);
    Input->SetThousands(Thousands);
    Input->setGeometry(X, Y, W, 21);
    return Input;
}

TImgSpeedBtn* NewSpeedBtn(QWidget* Parent, const QString& Caption, int X, int Y, int W, int H)
{
    auto* Btn = new TImgSpeedBtn(Parent);
    Btn->SetCaption(Caption);
    Btn->setGeometry(X, Y, W, H);
    return Btn;
}

TImgButton* NewButton(QWidget* Parent, TImgButtonKind Kind, const QString& Caption, int X, int Y, int W)
{
    auto* Btn = new TImgButton(Parent);
    Btn->SetKind(Kind);
    if (!Caption.isEmpty())
        Btn->SetCaption(Caption);
    Btn->setGeometry(X, Y, W, 27);
    return Btn;
}

} // namespace

// Doc is kept as a reference and must outlive the dialog.
TDlgDrucken::TDlgDrucken(TEtikettenBlatt* Blatt, bool Seriendruck, TQorDocument& Doc, QWidget* Parent)
    : QDialog(Parent), FBlatt(Blatt), FDoc(Doc)
{
    setObjectName(QStringLiteral("DlgDrucken"));
    // Must come first: everything below works on the controls it creates, and checking a radio
    // button already runs handlers that read several of them.
    CreateControls();
    TQorLayout* Layout = FDoc.Layout();
    const TDruckEinstellungen& E = FDoc.DruckEinstellungen();

    TxtDrucker->setText(DruckerListenName());
    // Runs before the first count, as UpdateAnzahlen divides by the layout's labels per sheet.
    if (Layout)
        Layout->UpdateDruckEtiketten();

    IIKopien->SetValue(E.GewuenschteEtiketten);
    RBSeriendruck->setEnabled(Seriendruck);
    // Serial printing is preselected only if the layout asks for it and the caller allows it;
    // otherwise the choice falls back to equal content without touching the layout's own kind.
    if (Layout && Layout->FDruckArt == daSeriendruck && Seriendruck) {
        FDoc.SDInfo().GetFilteredRecords();
        RBSeriendruck->setChecked(true);
    } else {
        RBGleich->setChecked(true);
    }
    // Remembers the preselected kind, not the layout's. Bestaetigen compares with it to tell a
    // change by the user from the fallback above.
    FSerieBeimOeffnen = RBSeriendruck->isChecked();
    PnGleich->SetEnabled(RBGleich->isChecked());
    PnSeriendruck->SetEnabled(RBSeriendruck->isChecked());

    RBSDAlles->setChecked(true);
    const int32_t Anzahl = FDoc.SDInfo().GetFilteredCount();
    // Records are counted from 1 in the fields. Without records both limits and both values are 0,
    // so 0 stands for no record.
    IISDVonSatz->SetMin(Anzahl > 0 ? 1 : 0);
    IISDVonSatz->SetMax(Anzahl);
    IISDBisSatz->SetMin(Anzahl > 0 ? 1 : 0);
    IISDBisSatz->SetMax(Anzahl);
    IISDVonSatz->SetValue(Anzahl > 0 ? 1 : 0);
    IISDBisSatz->SetValue(Anzahl);
    PnSDVonBis->SetEnabled(false);

    const auto& Z = FDoc.DruckEinstellungen().Zaehler;
    for (size_t I = 0; I < 4; ++I) {
        IIStartwert[I]->SetValue(Z[I].StartWert);
        // A counter without an end is shown as an empty field rather than as its marker value.
        if (Z[I].EndWert == ZaehlerOhneEnde)
            IIEndwert[I]->SetText(QString());
        else
            IIEndwert[I]->SetValue(Z[I].EndWert);
        IISchrittweite[I]->SetValue(Z[I].Delta);
        IIAktZaehler[I]->SetValue(Z[I].AktWert);
        CBSpeichern[I]->setChecked(Z[I].Speichern);
    }

    if (Layout) {
        BtnSchnittM->SetDown(Layout->FDruSchnittMarken);
        // Marks and lines exclude each other; if the layout has both set, the marks win.
        BtnSchnittL->SetDown(Layout->FDruSchnittLinien && !Layout->FDruSchnittMarken);
        // The thickness is stored in tenths of a millimetre and shown in millimetres: 5 appears as
        // 0.5, and Bestaetigen multiplies by 10 again.
        FIDicke->SetValue(Layout->FDruLinienDicke / 10.0);
        FFarbe = Layout->FDruLinienFarbe;
        // The field starts at 1, so a smaller count in the layout is raised to 1.
        IIAnzKopien->SetValue(std::max(Layout->FAnzKopien, 1));
    } else {
        FIDicke->SetValue(E.DruckLinienDicke / 10.0);
        FFarbe = E.DruckLinienFarbe;
        IIAnzKopien->SetValue(1);
    }
    ShowFarbe();
    UpdateLinien();

    // Comes last because it ends in UpdateAnzahlen, which needs the quantity, the copies and the
    // print kind already filled in.
    UpdateSatzbereich();
}

TDlgDrucken::~TDlgDrucken() = default;

// Serie may be null. It is written only on OK, so after a cancel the caller's value is unchanged.
bool TDlgDrucken::Execute(TEtikettenBlatt* Blatt, bool Seriendruck, TQorDocument& Doc, QWidget* Parent,
                          bool* Serie)
{
    TDlgDrucken Dlg(Blatt, Seriendruck, Doc, Parent);
    const bool Ok = Dlg.exec() == QDialog::Accepted;
    if (Ok && Serie)
        *Serie = Dlg.SeriendruckGewaehlt();
    return Ok;
}

bool TDlgDrucken::SeriendruckGewaehlt() const
{
    return RBSeriendruck->isChecked();
}

// Replaces the previous hook; an empty function switches it off, since BtnDruckerClick tests it
// before the call.
void TDlgDrucken::SetDruckerMenuHook(std::function<void()> Hook)
{
    DruckerMenuHook() = std::move(Hook);
}

void TDlgDrucken::CreateControls()
{
    setWindowTitle(QStringLiteral("Drucken ..."));
    setProperty("HelpContext", HelpCtx::Drucken);
    setFixedSize(724, 572);

    MsgRangeError = NewWertBereichMeldung(this, true);

    DlgZaehler = NewZaehlerWarnung(this, QStringLiteral("Wollen Sie trotzdem drucken?"));

    MsgPrinterError = new TExtDialog(this);
    MsgPrinterError->Title = QStringLiteral("Hinweis!");
    MsgPrinterError->DialogType = mtWarning;
    MsgPrinterError->Info = {QStringLiteral("Der ausgewählte Drucker \"%s\""),
                             QStringLiteral("ist derzeit nicht verfügbar."), QString(), QStringLiteral("%s")};

    // One function serves several inputs. It refers to the member MsgRangeError, which lives as
    // long as they do.
    const TInputRangeError RangeError = ZeigeWertBereich(MsgRangeError);

    // Printer and counts.
    NewLabel(this, QStringLiteral("Der Druck erfolgt auf: "), 8, 12);
    TxtDrucker = NewLabel(this, QString(), 140, 12, 450);
    QFont Fett = TxtDrucker->font();
    Fett.setBold(true);
    TxtDrucker->setFont(Fett);
    BtnDrucker = NewButton(this, bkCustom, QStringLiteral("Drucker ..."), 600, 6, 116);
    QObject::connect(BtnDrucker, &QPushButton::clicked, this, [this] { BtnDruckerClick(); });

    auto* LbEs = NewLabel(this, QStringLiteral("Es werden "), 8, 38);
    // The line is put together from measured widths: the count takes 60 pixels after the first
    // label, and the next text follows 4 pixels later, hence 8 + 60 + 4 = 72 plus the label's
    // width.
    TxtAnzEtiketten = NewLabel(this, QString(), 8 + LbEs->width(), 38, 60);
    TxtAnzEtiketten->setFont(Fett);
    TxtAnzEtiketten->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NewLabel(this, QStringLiteral("Etiketten bedruckt,"), 72 + LbEs->width(), 38);
    auto* LbEnt = NewLabel(this, QStringLiteral("diese entspricht (ca.) "), 8, 56);
    TxtAnzBlaetter = NewLabel(this, QString(), 8 + LbEnt->width(), 56, 60);
    TxtAnzBlaetter->setFont(Fett);
    TxtAnzBlaetter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NewLabel(this, QStringLiteral("Blättern."), 72 + LbEnt->width(), 56);
    CreateHinweis(Fett);

    // Same content.
    RBGleich = new TMyRadioButton(this);
    RBGleich->setText(QStringLiteral("Gleicher Inhalt: "));
    RBGleich->setGeometry(8, 102, 300, 19);
    PnGleich = new TPelPanel(this);
    PnGleich->setGeometry(24, 122, 356, 32);
    NewLabel(PnGleich, QStringLiteral("Anzahl der gewünschten Etiketten:"), 0, 7);
    IIKopien = NewIntInput(PnGleich, 236, 5, 80, 1, 1000000, true);
    IIKopien->OnRangeError = RangeError;
    IIKopien->OnChangeValue = [this](QObject*) { UpdateAnzahlen(); };
    BtnAddBlatt = NewSpeedBtn(PnGleich, QStringLiteral("+"), 320, 5, 22, 21);
    BtnAddBlatt->setToolTip(
        QStringLiteral("Erhöht den Wert auf bzw. um\ndie Anzahl der Etiketten pro Blatt "));
    BtnAddBlatt->OnClick = [this](QObject*) { BtnAddBlattClick(); };

    // Serial print.
    RBSeriendruck = new TMyRadioButton(this);
    RBSeriendruck->setText(QStringLiteral("Seriendruck:"));
    RBSeriendruck->setGeometry(8, 160, 300, 19);
    PnSeriendruck = new TPelPanel(this);
    PnSeriendruck->setGeometry(24, 180, 356, 112);
    // These two choices are children of PnSeriendruck and so form an exclusive group of their own,
    // apart from the print kind buttons, which are children of the dialog.
    RBSDAlles = new TMyRadioButton(PnSeriendruck);
    RBSDAlles->setText(QStringLiteral("Alle (gefilterten) Datensätze verwenden"));
    RBSDAlles->setGeometry(0, 2, 300, 19);
    RBSDVonBis = new TMultilineRadioButton(PnSeriendruck);
    RBSDVonBis->setText(QStringLiteral("Nur die folgenden, ggf. gefil-\nterten Datensätze verwenden:"));
    RBSDVonBis->setGeometry(0, 24, 300, 34);
    PnSDVonBis = new TPelPanel(PnSeriendruck);
    PnSDVonBis->setGeometry(18, 62, 330, 26);
    NewLabel(PnSDVonBis, QStringLiteral("Von:"), 0, 5);
    // The range 0 to 0 is only a start; the constructor and UpdateSatzbereich set the limits from
    // the filtered record count.
    IISDVonSatz = NewIntInput(PnSDVonBis, 32, 2, 88, 0, 0, true);
    IISDVonSatz->SetAutoRange(true);
    IISDVonSatz->OnChangeValue = [this](QObject*) { VonSatzChanged(); };
    NewLabel(PnSDVonBis, QStringLiteral("bis:"), 132, 5);
    IISDBisSatz = NewIntInput(PnSDVonBis, 160, 2, 88, 0, 0, true);
    IISDBisSatz->SetAutoRange(true);
    IISDBisSatz->OnChangeValue = [this](QObject*) { BisSatzChanged(); };
    BtnSROptionen = new TImgButton(PnSeriendruck);
    BtnSROptionen->setObjectName(QStringLiteral("BtnSROptionen"));
    BtnSROptionen->SetCaption(QStringLiteral("Optionen ..."));
    // below the range, clear of the two choices' texts
    BtnSROptionen->setGeometry(256, 88, 96, 24);
    QObject::connect(BtnSROptionen, &QPushButton::clicked, this, [this] { BtnSROptionenClick(); });
    // The count follows the choice, so the number the loop reads is never a stale one.
    QObject::connect(RBSDVonBis, &QRadioButton::toggled, this, [this](bool) {
        // One connection covers both choices, because selecting RBSDAlles unchecks this button and
        // toggles it too. The range fields need both their choice and the surrounding panel to be
        // enabled.
        PnSDVonBis->SetEnabled(PnSeriendruck->Enabled() && RBSDVonBis->isChecked());
        UpdateAnzahlen();
    });
    // Switching the outer panel must not enable the range fields while all records are chosen, so
    // their state is worked out again here.
    PnSeriendruck->OnChange = [this](QObject*) {
        PnSDVonBis->SetEnabled(PnSeriendruck->Enabled() && RBSDVonBis->isChecked());
    };
    // A switch toggles both buttons of the pair. Reacting only to the one turned on runs
    // PrintKindChanged once per switch, with the new choice in place.
    QObject::connect(RBGleich, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            PrintKindChanged();
    });
    QObject::connect(RBSeriendruck, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            PrintKindChanged();
    });

    // Copies.
    NewLabel(this, QStringLiteral("Angegebene Anzahl von inhaltsgleichen Etiketten: "), 8, 302);
    IIAnzKopien = NewIntInput(this, 260, 320, 80, 1, 1000, true);
    IIAnzKopien->OnRangeError = RangeError;
    IIAnzKopien->OnChangeValue = [this](QObject*) { UpdateAnzahlen(); };

    // Cut marks and lines.
    auto* GBOptionen = new TPelGroupBox(this);
    GBOptionen->setTitle(QStringLiteral("Druckoptionen:"));
    GBOptionen->setGeometry(8, 356, 372, 130);
    BtnSchnittM = NewSpeedBtn(GBOptionen, QString(), 10, 24, 24, 24);
    BtnSchnittL = NewSpeedBtn(GBOptionen, QString(), 10, 56, 24, 24);
    for (TImgSpeedBtn* Btn : {BtnSchnittM, BtnSchnittL}) {
        // Each button has its own group and may be released again, so neither, or either one, can
        // be down. That both are not down together is the work of the click handlers.
        Btn->SetGroupIndex(Btn == BtnSchnittM ? 1 : 2);
        Btn->SetAllowAllUp(true);
    }
    BtnSchnittM->OnClick = [this](QObject*) { BtnSchnittMClick(); };
    BtnSchnittL->OnClick = [this](QObject*) { BtnSchnittLClick(); };
    LbSchnittM = NewLabel(GBOptionen, QStringLiteral("Schnittmarken"), 40, 28, 100);
    LbSchnittL = NewLabel(GBOptionen, QStringLiteral("Schnittlinien"), 40, 60, 100);
    LbSchnittM->installEventFilter(this);
    LbSchnittL->installEventFilter(this);
    GBLinien = new TPelGroupBox(GBOptionen);
    GBLinien->setTitle(QStringLiteral("Linien:"));
    GBLinien->setGeometry(160, 16, 200, 104);
    NewLabel(GBLinien, QStringLiteral("Dicke:                      mm"), 10, 28, 180);
    FIDicke = new TFloatInput(GBLinien);
    FIDicke->SetMin(0.1);
    FIDicke->SetMax(2.0);
    FIDicke->SetIncrement(0.1);
    FIDicke->SetPrecision(1);
    FIDicke->setGeometry(56, 26, 64, 21);
    FIDicke->OnRangeError = RangeError;
    NewLabel(GBLinien, QStringLiteral("Farbe:"), 10, 64);
    CBFarbe = new QLabel(GBLinien);
    CBFarbe->setGeometry(56, 60, 64, 22);
    CBFarbe->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Needed for the colour field: ShowFarbe only sets the palette's window colour, which a label
    // does not fill by itself.
    CBFarbe->setAutoFillBackground(true);

    // Counters A to D.
    for (size_t I = 0; I < 4; ++I) {
        const QChar Name = QChar(char16_t(u'A' + I));
        auto* GB = new TPelGroupBox(this);
        GBZaehler[I] = GB;
        GB->setTitle(QStringLiteral("Zähler %1 (aktuelle Werte):").arg(Name));
        // The boxes stand 104 pixels apart, at 96, 200, 304 and 408; the last ends at 508, just
        // above the note at 512.
        GB->setGeometry(392, 96 + int(I) * 104, 324, 100);
        NewLabel(GB, QStringLiteral("Startwert:"), 10, 24);
        IIStartwert[I] = NewIntInput(GB, 84, 21, 76, 0, 100000, true);
        NewLabel(GB, QStringLiteral("Schrittweite:"), 172, 24);
        IISchrittweite[I] = NewIntInput(GB, 250, 21, 64, -1000, 1000, false);
        NewLabel(GB, QStringLiteral("akt. Stand:"), 10, 50);
        IIAktZaehler[I] = NewIntInput(GB, 84, 47, 76, -100000, 100000, true);
        BtnAufStart[I] = NewSpeedBtn(GB, QStringLiteral("«"), 162, 47, 22, 21);
        BtnAufStart[I]->setToolTip(QStringLiteral("Aktuellen Stand auf\nStartwert setzen"));
        BtnAufStart[I]->OnClick = [this, I](QObject*) { IIAktZaehler[I]->SetValue(IIStartwert[I]->Value()); };
        NewLabel(GB, QStringLiteral("Endwert*:"), 190, 50);
        IIEndwert[I] = NewIntInput(GB, 250, 47, 64, -100000, 100000, true);
        // The end value is the one counter field that may stay empty, which means no limit.
        IIEndwert[I]->SetBlankAllowed(true);
        IIEndwert[I]->SetBlankIsMaxInt(true);
        CBSpeichern[I] = new TMyCheckBox(GB);
        CBSpeichern[I]->setText(QStringLiteral("Aktuellen Zählerstand nach Druck speichern."));
        CBSpeichern[I]->setGeometry(10, 74, 310, 19);
        CBSpeichern[I]->setChecked(true);
        for (TIntInput* Input : {IIStartwert[I], IISchrittweite[I], IIAktZaehler[I], IIEndwert[I]})
            Input->OnRangeError = RangeError;
    }
    NewLabel(this, QStringLiteral("* Ein leeres Endwertfeld bedeutet keine Begrenzung."), 396, 512);

    // Buttons.
    BtnOK = NewButton(this, bkOK, QStringLiteral("Druck starten"), 316, 536, 130);
    // Closing is left to BtnOKClick, which keeps the dialog open when a counter question is not
    // answered with Yes.
    BtnOK->ModalResult = 0;
    BtnOK->SetDefault(true);
    QObject::connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    BtnCancel = NewButton(this, bkCancel, QStringLiteral("Abbrechen"), 454, 536, 130);
    QObject::connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    BtnHilfe = NewButton(this, bkHelp, QString(), 592, 536, 124);
    BtnHilfe->ModalResult = 0;
    QObject::connect(BtnHilfe, &QPushButton::clicked, this,
                     [] { HelpSystem().HelpContext(HelpCtx::Drucken); });
    // BtnCancel is created after these inputs, so they can only be given it here.
    for (TIntInput* Input : {IIKopien, IISDVonSatz, IISDBisSatz, IIAnzKopien})
        Input->SetCancelButton(BtnCancel);
}

bool TDlgDrucken::eventFilter(QObject* Watched, QEvent* Event)
{
    // A release that worked a button is consumed; all other events go on to the base class.
    if (LabelSchaltet(Watched, Event, {{LbSchnittM, BtnSchnittM}, {LbSchnittL, BtnSchnittL}}))
        return true;
    return QDialog::eventFilter(Watched, Event);
}

// The options can change which records pass the filter, so the records are fetched again before
// the range is fitted to the new count.
void TDlgDrucken::BtnSROptionenClick()
{
    TDlgDQOptionen::Execute(FDoc.SDInfo(), this);
    FDoc.SDInfo().GetFilteredRecords();
    UpdateSatzbereich();
}

// Fits both record fields to the current filtered count and keeps their values where possible. If
// the count drops from 50 to 20, a range of 10 to 40 becomes 10 to 20.
void TDlgDrucken::UpdateSatzbereich()
{
    const int32_t N = FDoc.SDInfo().GetFilteredCount();
    for (TIntInput* Input : {IISDVonSatz, IISDBisSatz}) {
        Input->SetMin(N > 0 ? 1 : 0);
        Input->SetMax(N);
        // The lower bound must not exceed the upper one for std::clamp, which is why it falls to 0
        // when there are no records.
        Input->SetValue(std::clamp(Input->Value(), N > 0 ? 1 : 0, N));
        // The hint is looked up by an index from 0, while the field counts from 1.
        Input->setToolTip(N > 0 ? FDoc.SDInfo().GetFilteredHintStr(Input->Value() - 1) : QString());
    }
    UpdateAnzahlen();
}

// Keeps the range in order by pulling the end along: with 2 to 5, a new start of 8 gives 8 to 8.
// Both fields are then equal, so BisSatzChanged would move nothing back if the new value triggers
// it.
void TDlgDrucken::VonSatzChanged()
{
    const int32_t Von = IISDVonSatz->Value();
    IISDVonSatz->setToolTip(Von > 0 ? FDoc.SDInfo().GetFilteredHintStr(Von - 1) : QString());
    if (IISDBisSatz->Value() < Von) {
        IISDBisSatz->SetValue(Von);
        IISDBisSatz->setToolTip(Von > 0 ? FDoc.SDInfo().GetFilteredHintStr(Von - 1) : QString());
    }
    UpdateAnzahlen();
}

// Mirror of VonSatzChanged: an end set below the start pulls the start down to it, so 6 to 9 with
// a new end of 4 becomes 4 to 4.
void TDlgDrucken::BisSatzChanged()
{
    const int32_t Bis = IISDBisSatz->Value();
    IISDBisSatz->setToolTip(Bis > 0 ? FDoc.SDInfo().GetFilteredHintStr(Bis - 1) : QString());
    if (IISDVonSatz->Value() > Bis) {
        IISDVonSatz->SetValue(Bis);
        IISDVonSatz->setToolTip(Bis > 0 ? FDoc.SDInfo().GetFilteredHintStr(Bis - 1) : QString());
    }
    UpdateAnzahlen();
}

// Works out the number of labels and sheets from the current fields. Every handler that changes
// one of these numbers has to end here, or the texts and the OK button would show an old state.
void TDlgDrucken::UpdateAnzahlen()
{
    int32_t N;
    if (RBSeriendruck->isChecked())
        N = RBSDAlles->isChecked() ? FDoc.SDInfo().GetFilteredCount()
                                   : std::max(IISDBisSatz->Value() - IISDVonSatz->Value() + 1, 0);
    else
        N = IIKopien->Value();
    // Stored in the settings right away and without the copies, not only when the dialog is
    // confirmed.
    FDoc.DruckEinstellungen().DruckAnzahl = N;
    TQorLayout* Layout = FDoc.Layout();
    const int32_t P = Layout ? Layout->GetDruckEtiketten() : 0;
    // Computed in 64 bits: 1000000 labels with 1000 copies each make 1000000000, and a count of
    // records has no such fixed limit.
    const int64_t T = int64_t(N) * IIAnzKopien->Value();
    // Without a printable label per sheet nothing can be printed.
    BtnOK->setEnabled(N > 0 && P > 0);
    TxtAnzEtiketten->setText(QString::number(T));
    // Returns before the divisions below, which need at least one label per sheet.
    if (N < 1 || P < 1) {
        TxtAnzBlaetter->setText(QStringLiteral("0"));
        SetHinweis(0);
        return;
    }
    // Whole sheets, rounded up, and the labels left over on the last one. With N 10, 3 copies and
    // P 8, T is 30, S is 4 and E is 2, while the text shows the fraction 3.75.
    const int64_t S = T / P + (T % P > 0 ? 1 : 0);
    const int64_t E = int64_t(P) * S - T;
    SetHinweis(E);
    TxtAnzBlaetter->setText(Format("%.2f", {double(T) / double(P)}));
}

// Enables the panel of the chosen kind and disables the other; the count then comes from the other
// source.
void TDlgDrucken::PrintKindChanged()
{
    const bool Gleich = RBGleich->isChecked();
    PnGleich->SetEnabled(Gleich);
    PnSeriendruck->SetEnabled(!Gleich);
    UpdateAnzahlen();
}

// Fills up to the next full sheet, or adds a whole sheet if the number is already full: with 8
// labels per sheet 10 becomes 16, and 16 becomes 24. The copies are not considered, and the
// field's maximum caps the result.
void TDlgDrucken::BtnAddBlattClick()
{
    TQorLayout* Layout = FDoc.Layout();
    const int32_t P = Layout ? Layout->GetDruckEtiketten() : 0;
    if (P < 1)
        return;
    int32_t V = IIKopien->Value();
    const int32_t R = V % P;
    V += R <= 0 ? P : P - R;
    IIKopien->SetValue(std::min(V, IIKopien->Max()));
    UpdateAnzahlen();
}

void TDlgDrucken::BtnDruckerClick()
{
    ShowPrinterWarning(*MsgPrinterError, 1);
    TPelPrinterSetup(this).Execute();
    ShowPrinterWarning(*MsgPrinterError, 0);
    if (DruckerMenuHook())
        DruckerMenuHook()();
    TQorLayout* Layout = FDoc.Layout();
    // The layout's orientation is applied again after the setup, as another printer may now be
    // selected. A std::exception from the printer is swallowed, so the dialog stays usable.
    try {
        if (Layout && PrinterAvailable())
            GlobalPrinter()->SetOrientation(Layout->GetOrientation());
    } catch (const std::exception&) {
    }
    TxtDrucker->setText(DruckerListenName());
    if (Layout)
        Layout->UpdateDruckEtiketten();
}

// The button already has its new state when this runs. Pressing it releases the other one, in the
// settings as well as on screen; releasing it leaves the other as it is.
void TDlgDrucken::BtnSchnittMClick()
{
    FDoc.DruckEinstellungen().DruckSchnittMarken = BtnSchnittM->Down();
    if (BtnSchnittM->Down()) {
        FDoc.DruckEinstellungen().DruckSchnittLinien = false;
        BtnSchnittL->SetDown(false);
    }
    UpdateLinien();
}

void TDlgDrucken::BtnSchnittLClick()
{
    FDoc.DruckEinstellungen().DruckSchnittLinien = BtnSchnittL->Down();
    if (BtnSchnittL->Down()) {
        FDoc.DruckEinstellungen().DruckSchnittMarken = false;
        BtnSchnittM->SetDown(false);
    }
    UpdateLinien();
}

// Thickness and colour matter only when marks or lines are printed.
void TDlgDrucken::UpdateLinien()
{
    GBLinien->SetEnabled(BtnSchnittM->Down() || BtnSchnittL->Down());
}

void TDlgDrucken::ShowFarbe()
{
    QPalette Pal = CBFarbe->palette();
    Pal.setColor(QPalette::Window, QColor::fromRgba(FFarbe));
    CBFarbe->setPalette(Pal);
}

bool TDlgDrucken::ZaehlerPruefen(int32_t Start, int32_t Ende, int32_t Schritt, const QString& Name)
{
    // The leading :: is needed, since inside the class the plain name finds this member and not
    // the helper.
    return ::ZaehlerPruefen(DlgZaehler, Start, Ende, Schritt, Name);
}

// Checks the counters in order from A to D and stops at the first one whose warning is not
// confirmed. Nothing has been stored by then, and the focus goes to that counter's end value.
void TDlgDrucken::BtnOKClick()
{
    if (!BtnOK->isEnabled())
        return;
    for (size_t I = 0; I < 4; ++I) {
        const QString Name = QStringLiteral("Zähler %1").arg(QChar(char16_t(u'A' + I)));
        if (!ZaehlerPruefen(IIStartwert[I]->Value(), IIEndwert[I]->Value(), IISchrittweite[I]->Value(),
                            Name)) {
            IIEndwert[I]->SetFocus();
            return;
        }
    }
    // Stores before closing, so the settings are complete when exec returns to Execute.
    Bestaetigen();
    accept();
}

// Copies the fields into the settings without checking them; BtnOKClick has done that before.
void TDlgDrucken::Bestaetigen()
{
    TDruckEinstellungen& E = FDoc.DruckEinstellungen();
    E.GewuenschteEtiketten = IIKopien->Value();
    E.DruckKopien = IIAnzKopien->Value();
    // A kind the layout cannot print now (serial printing without records) stays its kind.
    if (TQorLayout* Layout = FDoc.Layout(); Layout && RBSeriendruck->isChecked() != FSerieBeimOeffnen)
        Layout->FDruckArt = RBSeriendruck->isChecked() ? daSeriendruck : daGleich;
    // The settings count records from 0 with both ends included: the fields 3 and 7 become 2 and
    // 6, and all of 10 records become 0 and 9. With no records the last index is -1, before the
    // first.
    if (RBSDAlles->isChecked()) {
        E.ErsterSatz = 0;
        E.LetzterSatz = FDoc.SDInfo().GetFilteredCount() - 1;
    } else {
        E.ErsterSatz = IISDVonSatz->Value() - 1;
        E.LetzterSatz = IISDBisSatz->Value() - 1;
    }
    E.DruckSchnittMarken = BtnSchnittM->Down();
    E.DruckSchnittLinien = BtnSchnittL->Down();
    E.DruckLinienDicke = float(FIDicke->Value() * 10.0);
    E.DruckLinienFarbe = FFarbe;
    auto& Z = E.Zaehler;
    for (size_t I = 0; I < 4; ++I) {
        Z[I].StartWert = IIStartwert[I]->Value();
        Z[I].EndWert = IIEndwert[I]->Value();
        Z[I].Delta = IISchrittweite[I]->Value();
        Z[I].AktWert = IIAktZaehler[I]->Value();
        Z[I].Speichern = CBSpeichern[I]->isChecked();
    }
}
