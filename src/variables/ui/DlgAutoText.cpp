/*
 * Builds an AutoText code such as {&} from the controls of six pages and shows it together with
 * its expansion. Prepare loads a given code or the defaults into the pages; from then on a change
 * reported by a page runs Rebuild, which composes the code into TxtFormat. That label is the only
 * store of the result: Code reads it and Uebernehmen hands it to the caller. The document must be
 * set before Prepare, which takes the variable names and counter steps from it. Execute and
 * GetFilter set it, run the dialog and clear it again.
 */
#include "variables/ui/DlgAutoText.h"

#include "foundation/Basics.h"

#include "controls/MyTabCtrls.h"
#include "document/DesignState.h"
#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "foundation/HelpContexts.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "variables/AutoText.h"
#include "variables/AutoTextFormat.h"
#include "variables/ProgFunktionen.h"
#include "variables/Variablen.h"
#include "variables/ui/AutoTextSeiten.h"
#include "variables/ui/DlgAutoTextForm.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// Holds the replacement for the dialog. Being a function-local static, it exists from the first
// call on, whatever the order in which other globals are set up. The reference lets
// SetAutoTextRunner assign to it.
TAutoTextRunner& Runner()
{
    static TAutoTextRunner r;
    return r;
}

TImgButton* DlgButton(QWidget* Owner, const QString& Caption, TImgButtonKind Kind)
{
    auto* B = new TImgButton(Owner);
    B->SetKind(Kind);
    B->SetCaption(Caption);
    B->setMinimumWidth(B->fontMetrics().horizontalAdvance(Caption) + 48);
    return B;
}
} // namespace

void SetAutoTextRunner(TAutoTextRunner R) { Runner() = std::move(R); }

// A runner, when set, answers the call before the dialog is even created and is not given the
// document.
bool ExecuteAutoTextDlg(QWidget* Parent, QString& AutoText, TQorDocument& Document)
{
    if (Runner())
        return Runner()(Parent, AutoText);
    return TDlgAutoText::Instance()->Execute(Document, AutoText);
}

TDlgAutoText::TDlgAutoText(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgAutoText"));
    setWindowTitle(QStringLiteral("AutoText einfügen ..."));
    setProperty("HelpContext", HelpCtx::GitterAutoText);
    auto* Main = new QVBoxLayout(this);
    PageControl1 = new TMyPageControl(this);
    Main->addWidget(PageControl1, 1);

    // Puts a page on its own tab sheet. The pages are created without a parent and become children
    // of the sheet here, which then owns them. The help number is kept twice: HelpContextShown
    // reads the field, the property sits on the widget itself.
    const auto Sheet = [this](const char* Caption, int32_t Help, TFormatSeite* Page) {
        auto* S = new TMyTabSheet(PageControl1);
        S->SetCaption(QString::fromUtf8(Caption));
        S->HelpContext = Help;
        S->setProperty("HelpContext", Help);
        auto* L = new QVBoxLayout(S);
        Page->setParent(S);
        L->addWidget(Page);
        Page->OnChange = [this] { Rebuild(); };
        return S;
    };
    Zaehler = new TZaehlerSeite(true, nullptr);
    TSZaehler = Sheet("Zähler", HelpCtx::AutoZaehler, Zaehler);
    Datum = new TDatumSeite(true, nullptr);
    TSDatum = Sheet("Datum", HelpCtx::CodeOptionen, Datum);
    Uhrzeit = new TZeitSeite(nullptr);
    TSUhrzeit = Sheet("Uhrzeit", HelpCtx::AutoUhrzeit, Uhrzeit);
    Woche = new TWocheSeite(true, nullptr);
    TSWoche = Sheet("Kal.-woche", HelpCtx::AutoWoche, Woche);
    Variable = new TVarSeite(nullptr);
    TSVariable = Sheet("Variable", HelpCtx::GHSSatzVariable, Variable);
    Zufall = new TZufallSeite(nullptr);
    TSZufall = Sheet("Zufallszahl", HelpCtx::AutoZufall, Zufall);

    // The step of the chosen counter, below the counter page's own controls.
    auto* Schritt = new QHBoxLayout;
    Schritt->addWidget(new QLabel(QStringLiteral("Aktuelle Schrittweite: "), Zaehler));
    IISchrittweite = new TIntInput(Zaehler);
    // The range includes 0, which is allowed but brings up the hint below.
    IISchrittweite->SetMin(-1000);
    IISchrittweite->SetMax(1000);
    IISchrittweite->setFixedSize(ScaleDpi(64), TFormatSeite::InputHeight(IISchrittweite));
    Schritt->addWidget(IISchrittweite);
    Schritt->addStretch(1);
    // Both inserts go in front of the column's last item, which stays last. With 4 items the step
    // row takes index 3; the count is then 5, so the hint takes index 4, directly below the step.
    Zaehler->Spalte()->insertLayout(Zaehler->Spalte()->count() - 1, Schritt);
    LbHinweis = new QLabel(QStringLiteral("Damit sich der Wert des Zählers ändert,\nmuss die Schrittweite ungleich 0 sein!"),
                           Zaehler);
    LbHinweis->setStyleSheet(QStringLiteral("color: red"));
    Zaehler->Spalte()->insertWidget(Zaehler->Spalte()->count() - 1, LbHinweis);
    // Hooked to value and text changes, so the hint also follows typing. Rebuild is not called,
    // because the step is no part of the code.
    const auto SchrittChange = [this](QObject*) { LbHinweis->setVisible(IISchrittweite->Value() == 0); };
    IISchrittweite->OnChangeValue = SchrittChange;
    IISchrittweite->OnChangeText = SchrittChange;

    auto* Info = new QGridLayout;
    Info->addWidget(new QLabel(QStringLiteral("Format:"), this), 0, 0);
    TxtFormat = new QLabel(this);
    TxtFormat->setObjectName(QStringLiteral("TxtFormat"));
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // instead of shown.
    TxtFormat->setTextFormat(Qt::PlainText);
    Info->addWidget(TxtFormat, 0, 1);
    Info->addWidget(new QLabel(QStringLiteral("Vorschau:"), this), 1, 0);
    TxtVorschau = new QLabel(this);
    TxtVorschau->setObjectName(QStringLiteral("TxtVorschau"));
    TxtVorschau->setTextFormat(Qt::PlainText);
    Info->addWidget(TxtVorschau, 1, 1);
    Info->setColumnStretch(1, 1);
    Main->addLayout(Info);

    auto* Buttons = new QHBoxLayout;
    BtnHilfe = DlgButton(this, QStringLiteral("Hilfe"), bkHelp);
    BtnUebernehmen = DlgButton(this, QStringLiteral("&Übernehmen"), bkOK);
    BtnVerwerfen = DlgButton(this, QStringLiteral("&Verwerfen"), bkCancel);
    BtnUebernehmen->setDefault(true);
    Buttons->addWidget(BtnHilfe);
    // "Hilfe" (a help button) asks for the topic of the dialog, kept to the page shown.
    connect(BtnHilfe, &QPushButton::pressed, this,
            [this] { setProperty("HelpContext", HelpContextShown()); });
    Buttons->addStretch(1);
    Buttons->addWidget(BtnUebernehmen);
    Buttons->addWidget(BtnVerwerfen);
    Main->addLayout(Buttons);
    // The input that has the focus may hold an unfinished entry. If CommitActiveInput returns
    // false, the dialog stays open.
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] {
        if (CommitActiveInput(focusWidget()))
            accept();
    });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { reject(); });

    // Gathers the number inputs of all pages for one shared range message. Inputs() has to return
    // the same container on both calls, since begin and end are taken separately.
    std::vector<TIntInput*> Inputs = {IISchrittweite};
    for (TFormatSeite* P : std::initializer_list<TFormatSeite*>{Zaehler, Datum, Uhrzeit, Woche, Variable, Zufall})
        Inputs.insert(Inputs.end(), P->Inputs().begin(), P->Inputs().end());
    MsgRangeError = RangeErrorDialog(Inputs);
    // Switching counters toggles two radio buttons, one off and one on; testing On runs
    // ZaehlerChange once.
    for (QRadioButton* B : Zaehler->RBZaehler)
        connect(B, &QRadioButton::toggled, this, [this](bool On) {
            if (On)
                ZaehlerChange();
        });
    PageControl1->OnChange = [this](QObject*) { Rebuild(); };
    // The pages place their controls by layout; the page control must leave them their room.
    QSize Seiten(ScaleDpi(470), ScaleDpi(340));
    // expandedTo takes the larger value per dimension. Without scaling, a page hint of 500 x 200
    // becomes 524 x 248 and raises 470 x 340 to 524 x 340.
    for (TFormatSeite* P : std::initializer_list<TFormatSeite*>{Zaehler, Datum, Uhrzeit, Woche, Variable, Zufall})
        Seiten = Seiten.expandedTo(P->sizeHint() + QSize(ScaleDpi(24), ScaleDpi(48)));
    PageControl1->setMinimumSize(Seiten);
}

TDlgAutoText::~TDlgAutoText() = default;

// The dialog is a child of the window active at first use and is destroyed with it. QPointer then
// turns null and the next call makes a new dialog.
TDlgAutoText* TDlgAutoText::Instance()
{
    static QPointer<TDlgAutoText> Dlg;
    if (!Dlg)
        Dlg = new TDlgAutoText(QApplication::activeWindow());
    return Dlg;
}

// FDocument must be set; there is no check for null.
TQorDocument& TDlgAutoText::Document() const
{
    return *FDocument;
}

// Reads the step from the layout if there is one, otherwise from the print settings, where the
// mask limits the index to 0..3 (5 becomes 1).
int32_t TDlgAutoText::Schrittweite(int32_t Zaehler) const
{
    if (const TQorLayout* L = Document().Layout())
        return L->GetSchrittweite(Zaehler);
    return Document().DruckEinstellungen().Zaehler[size_t(Zaehler & 3)].Delta;
}

// Loads the step stored for the newly chosen counter, replacing what the input showed for the
// previous one. Rebuild follows because the counter's letter is part of the code.
void TDlgAutoText::ZaehlerChange()
{
    FZaehler = Zaehler->Zaehler();
    IISchrittweite->SetValue(Schrittweite(FZaehler));
    LbHinweis->setVisible(IISchrittweite->Value() == 0);
    Rebuild();
}

TFormatSeite* TDlgAutoText::PageWidget(const TMyTabSheet* Sheet) const
{
    for (auto [S, P] : std::initializer_list<std::pair<const TMyTabSheet*, TFormatSeite*>>{
             {TSZaehler, Zaehler}, {TSDatum, Datum}, {TSUhrzeit, Uhrzeit}, {TSWoche, Woche},
             {TSVariable, Variable}, {TSZufall, Zufall}})
        if (S == Sheet)
            return P;
    return nullptr;
}

// Composes the code of the active page: an opening that names the family, the page's format, then
// the closing brace. Counter 2 gives 'A' + 2 = 'C', so its code starts with {#C.
void TDlgAutoText::Rebuild()
{
    setProperty("HelpContext", HelpContextShown());
    // While Prepare fills the controls, their change events must not overwrite the code with
    // half-loaded states.
    if (FUpdating)
        return;
    const TMyTabSheet* P = PageControl1->ActivePage();
    QString C;
    if (P == TSZaehler)
        C = QStringLiteral("{#") + QChar(u'A' + Zaehler->Zaehler()) + Compose(Zaehler->Format());
    else if (P == TSDatum)
        C = (Datum->Druckdatum() ? QStringLiteral("{%") : QStringLiteral("{&")) + Compose(Datum->Format());
    else if (P == TSUhrzeit)
        C = QStringLiteral("{!") + Compose(Uhrzeit->Format());
    else if (P == TSWoche)
        C = (Woche->Druckdatum() ? QStringLiteral("{\\") : QStringLiteral("{/")) + Compose(Woche->Format());
    else if (P == TSVariable) {
        // The name comes from the edit text, so a typed name that is not in the list works too.
        FAnweisung = Compose(Variable->Format());
        C = QStringLiteral("{$") + Variable->CBVarName->currentText() + FAnweisung;
    } else if (P == TSZufall)
        C = QStringLiteral("{?") + Compose(Zufall->Format());
    else
        return;
    C += u'}';
    TxtFormat->setText(C);
    TxtVorschau->setText(ExpandAutoTextSafe(C));
}

// The dialog is reused, so every Prepare first clears what the previous call left in the pages.
void TDlgAutoText::ResetPages()
{
    Zaehler->SetZaehler(0);
    Zaehler->SetFormat(TZaehlerFormat());
    Datum->SetFormat(TDatumFormat());
    Datum->SetDruckdatum(false);
    Uhrzeit->SetFormat(TZeitFormat());
    Woche->SetFormat(TWocheFormat());
    Woche->SetDruckdatum(false);
    Variable->CBVarName->setCurrentIndex(-1);
    Variable->CBVarName->setEditText(QString());
    Variable->SetFormat(TVarFormat());
    Zufall->SetFormat(TZufallFormat());
    FAnweisung.clear();
}

// The result tells Prepare whether to rebuild the code from the controls. On false, an empty
// TxtFormat means the code could not be read in full; a variable code also returns false but has
// already filled both labels.
bool TDlgAutoText::ReadCode(const QString& Code)
{
    TProgFunc Func;
    QString Format, Name;
    if (CodeVariable(Code, Name, FAnweisung)) {
        // findText gives -1 for a name missing from the list. The edit text is set afterwards,
        // because changing the index replaces it.
        Variable->CBVarName->setCurrentIndex(Variable->CBVarName->findText(Name));
        Variable->CBVarName->setEditText(Name);
        TVarFormat F;
        Parse(FAnweisung, F);
        Variable->SetFormat(F);
        PageControl1->SetActivePage(TSVariable);
        // The code as it was read, not rebuilt from the controls.
        const QString C = QStringLiteral("{$") + Name + FAnweisung + u'}';
        TxtFormat->setText(C);
        TxtVorschau->setText(ExpandAutoTextSafe(C));
        return false;
    }
    if (!CodeFunktion(Code, Func, Format))
        return false;
    const TFormatSeiten Seiten{Zaehler, Datum, Uhrzeit, Woche, Zufall};
    const bool Ganz = Seiten.Lesen(Func, Format);
    const TFormatSeite* Seite = Seiten.Seite(Func);
    for (TMyTabSheet* S : {TSZaehler, TSDatum, TSUhrzeit, TSWoche, TSZufall})
        if (PageWidget(S) == Seite)
            PageControl1->SetActivePage(S);
    return Ganz;
}

void TDlgAutoText::Prepare(const QString& AutoText, bool Filter)
{
    FFilter = Filter;
    // Stays set until the pages are filled and must be cleared before Rebuild, which does nothing
    // while it is on.
    FUpdating = true;
    for (TMyTabSheet* S : {TSZaehler, TSDatum, TSUhrzeit, TSWoche, TSVariable, TSZufall})
        S->SetTabVisible(!Filter || S == TSDatum || S == TSWoche);
    Variable->CBVarName->clear();
    TStringList Namen;
    Document().VarListe().FillStrings(&Namen);
    for (int32_t I = 0; I < Namen.Count(); ++I)
        Variable->CBVarName->addItem(Namen.Strings(I));
    setWindowTitle(AutoText.isEmpty() ? QStringLiteral("AutoText-Feld einfügen ...")
                                      : QStringLiteral("AutoText-Feld ändern ..."));
    ResetPages();
    FZaehler = 0;
    IISchrittweite->SetValue(Schrittweite(0));
    LbHinweis->setVisible(IISchrittweite->Value() == 0);
    TxtFormat->clear();
    TxtVorschau->clear();
    if (!AutoText.isEmpty()) {
        const bool Ganz = ReadCode(AutoText);
        FUpdating = false;
        if (Ganz)
            Rebuild();
        else if (TxtFormat->text().isEmpty()) {
            // A code the pages do not read stays as it was given.
            TxtFormat->setText(AutoText);
            TxtVorschau->setText(ExpandAutoTextSafe(AutoText));
        }
        // The code may have named another counter than the 0 preset above, so the step is loaded
        // again for the one now chosen.
        FZaehler = Zaehler->Zaehler();
        IISchrittweite->SetValue(Schrittweite(FZaehler));
        LbHinweis->setVisible(IISchrittweite->Value() == 0);
        return;
    }
    FUpdating = false;
    if (!Filter) {
        PageControl1->SetActivePage(TSZaehler);
        Rebuild();
    } else {
        // The code is written after the page switch, since a switch reported through OnChange runs
        // Rebuild and would replace it.
        PageControl1->SetActivePage(TSDatum);
        TxtFormat->setText(QStringLiteral("{&}"));
        TxtVorschau->setText(ExpandAutoTextSafe(QStringLiteral("{&}")));
    }
}

// The step is not in the code, so on the counter page it is stored separately. The print settings
// take it each time, the layout only when it differs; accepting an unchanged step therefore does
// not mark the document as changed.
void TDlgAutoText::Uebernehmen(QString& AutoText)
{
    AutoText = Code();
    if (FFilter || PageControl1->ActivePage() != TSZaehler)
        return;
    const int32_t Schritt = IISchrittweite->Value();
    Document().DruckEinstellungen().Zaehler[size_t(FZaehler)].Delta = Schritt;
    if (TQorLayout* L = Document().Layout(); L && L->GetSchrittweite(FZaehler) != Schritt) {
        L->SetSchrittweite(FZaehler, Schritt);
        Document().SetGeaendert(true);
    }
}

bool TDlgAutoText::Execute(TQorDocument& Document, QString& AutoText)
{
    SetDocument(&Document);
    Prepare(AutoText, false);
    const bool Ja = exec() == QDialog::Accepted;
    if (Ja)
        Uebernehmen(AutoText);
    // The dialog outlives this call, so it must not keep a pointer to the caller's document.
    SetDocument(nullptr);
    return Ja;
}

// Runs like Execute, but the filter flag hides the other pages and makes Uebernehmen stop once the
// code is handed over.
bool TDlgAutoText::GetFilter(TQorDocument& Document, QString& AutoText)
{
    SetDocument(&Document);
    Prepare(AutoText, true);
    const bool Ja = exec() == QDialog::Accepted;
    if (Ja)
        Uebernehmen(AutoText);
    SetDocument(nullptr);
    return Ja;
}

QString TDlgAutoText::Code() const
{
    return TxtFormat->text();
}

QString TDlgAutoText::Vorschau() const
{
    return TxtVorschau->text();
}

int32_t TDlgAutoText::HelpContextShown() const
{
    const TMyTabSheet* P = PageControl1->ActivePage();
    return P ? P->HelpContext : HelpCtx::GitterAutoText;
}
