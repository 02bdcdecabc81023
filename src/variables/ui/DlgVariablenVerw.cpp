/*
 * Lets the user list, create, change and delete the variables of a document. SetEditMode switches
 * between browsing, where the list and its buttons work, and editing, where the right-hand panel
 * works and closing is blocked. ShowVarInfo copies a variable into the controls, StoreVarInfo
 * writes them back, and PageOf finds the page for a kind. NeueVariable and VariableAendern start
 * editing; Uebernehmen and Verwerfen end it. FVarInfo points to the variable in work and FNeu
 * marks a new one. Prepare must run first, since it sets the document that the other steps use.
 */
#include "variables/ui/DlgVariablenVerw.h"

#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/QorDocument.h"
#include "foundation/HelpContexts.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/DlgResults.h"
#include "variables/Seriendruck.h"
#include "variables/VarNamen.h"
#include "variables/VarZaehler.h"
#include "variables/Variablen.h"
#include "variables/ui/AbfrageSeite.h"
#include "variables/ui/AusdruckSeite.h"
#include "variables/ui/AutoTextSeiten.h"
#include "variables/ui/FunktionSeite.h"
#include "variables/ui/ZaehlerVarSeite.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QVBoxLayout>

#include <array>
#include <functional>

namespace {

// Holds the TVarBasis pointer of a list row as void*. The row does not own the variable, so the
// list has to be refilled or the row removed when the variable goes.
constexpr int VarRole = Qt::UserRole;
// Set to 1 on the entry that stands in for field names while no data source is open.
constexpr int MarkerRole = Qt::UserRole + 1;

// Indexed by the TVarType value, not by the row in the combo box, so a new kind needs its text at
// the matching position.
const std::array<const char*, VarTypeCount> KindHints = {
    "",
    "Konstanter Text oder beliebige Zeichenfolge.",
    "Konstanter Wert, mit dem gerechnet werden kann.",
    "Mathematische Funktion",
    "Textkonstante, Textvaribalen und Abfragen können kombiniert werden.",
    "Mathematischer Ausdruck",
    "Zähler, in diversen Formaten.",
    "Beim Druck wird der auszudruckende Text bzw. Zeichenfolge abgefragt.",
    "Beim Druck wird der auszudruckende Wert abgefragt.",
    "Beim Druck wird das auszudruckende Datum abgefragt.",
    "Beim Druck kann der auszudruckende Text aus einer Liste ausgewählt werden.",
    "Der Text bzw. die Zeichenfolge wird aus einer Seriendruckquelle genommen.",
};

// Name, then " {kind}" in grey, cut at the right edge.
class TVarListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem O = Option;
        initStyleOption(&O, Index);
        const QString Name = O.text;
        // With the text emptied the style draws only the background, selection and focus; name and
        // kind are then painted on top in their own colours.
        O.text.clear();
        O.widget->style()->drawControl(QStyle::CE_ItemViewItem, &O, P, O.widget);
        auto* Var = static_cast<TVarBasis*>(Index.data(VarRole).value<void*>());
        const bool Sel = O.state & QStyle::State_Selected;
        const QRect R = O.rect.adjusted(2, 0, -2, 0);
        const QFontMetrics M(O.font);
        const QString Kind = Var ? QStringLiteral(" {") + Var->VarTypeName() + u'}' : QString();
        const QString NameShown = M.elidedText(Name, Qt::ElideRight, R.width());
        // The view uses the same painter for the other rows, so the pen is put back afterwards.
        P->save();
        P->setPen(O.palette.color(Sel ? QPalette::HighlightedText : QPalette::Text));
        P->drawText(R, Qt::AlignVCenter | Qt::AlignLeft, NameShown);
        const int W = M.horizontalAdvance(NameShown);
        // The kind appears only behind a complete name. In a 200 pixel row R is 196 wide: a name
        // of 150 leaves 46 for the kind, which is cut to fit; a name that was itself cut leaves
        // none.
        if (NameShown == Name && W < R.width()) {
            P->setPen(O.palette.color(QPalette::Disabled, QPalette::Text));
            const QRect Rest = R.adjusted(W, 0, 0, 0);
            P->drawText(Rest, Qt::AlignVCenter | Qt::AlignLeft, M.elidedText(Kind, Qt::ElideRight, Rest.width()));
        }
        P->restore();
    }
};

// The marked entry (no data source) red and bold.
class TFeldNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem O = Option;
        initStyleOption(&O, Index);
        O.textElideMode = Qt::ElideRight;
        // Both text colours are set, so the entry stays red when it is highlighted. The changes go
        // into the copy O, as Option is const.
        if (Index.data(MarkerRole).toInt() == 1) {
            O.font.setBold(true);
            O.palette.setColor(QPalette::Text, Qt::red);
            O.palette.setColor(QPalette::HighlightedText, Qt::red);
        }
        QStyledItemDelegate::paint(P, O, Index);
    }
};

// Lets through only what a name may hold; leaving rewrites the text.
class TNameEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    // Filters single printable characters only. Backspace, arrows and shortcuts carry no printable
    // text and pass through, and so does pasting; what comes in that way is cleaned up when the
    // field loses the focus.
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString T = e->text();
        if (T.size() == 1 && T[0].isPrint() && !VarNameZeichenErlaubt(T[0], text()))
            return;
        QLineEdit::keyPressEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        const QString Clean = VarNameBereinigt(text());
        // setText moves the cursor and clears the undo history, so it is called only when cleaning
        // changed something.
        if (Clean != text())
            setText(Clean);
        QLineEdit::focusOutEvent(e);
    }
};

// The kind choice; reports the highlighted item while dropped and when it closes.
class TVarKindCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> OnCloseUp;

    // QComboBox has no signal for its list closing, so the override reports it. The list is closed
    // before OnCloseUp runs.
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (OnCloseUp)
            OnCloseUp();
    }
};

} // namespace

TDlgVariablenVerw::TDlgVariablenVerw(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgVariablenVerw"));
    setWindowTitle(QStringLiteral("Verwaltung der Variablen"));
    setProperty("HelpContext", HelpCtx::VariablenVerwaltung);
    BuildFrame();
    // Comes after BuildFrame, which creates the page control that the pages are put into.
    BuildPages();

    DlgDoppelterName = std::make_unique<TExtDialog>();
    DlgDoppelterName->DialogType = mtError;
    DlgDoppelterName->Title = QStringLiteral("Doppelter Bezeichner!");
    DlgDoppelterName->Position = poActiveCenter;
    // ExecuteParams supplies the variable's name for the %s, here and in the delete question
    // below.
    DlgDoppelterName->Info = {QStringLiteral("Den Variablenname \"%s\" gibt schon."),
                              QStringLiteral("Bitte ändern Sie den Namen.")};

    DlgDeleteVar = std::make_unique<TExtDialog>();
    DlgDeleteVar->DialogType = mtConfirmation;
    DlgDeleteVar->Title = QStringLiteral("Variable löschen?");
    DlgDeleteVar->Position = poActiveCenter;
    DlgDeleteVar->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgDeleteVar->SetBtnDefault(2);
    DlgDeleteVar->Info = {QStringLiteral("Soll die Variable \"%s\" "), QStringLiteral("wirklich gelöscht werden?")};

    // Collects the integer inputs of all pages for one shared range message. This has to follow
    // BuildPages, which creates them.
    std::vector<TIntInput*> Inputs = {IIDFVonStelle, IIDFBisStelle};
    for (TIntInput* I : {FraZaehler->IIVZAnzahlStellen, FraZaehler->IIVZIntervall, FraZaehler->IIVZSchrittweite})
        Inputs.push_back(I);
    for (TIntInput* I : FraAbfrage->Inputs())
        Inputs.push_back(I);
    for (TFormatSeite* Seite : FraFunktion->Seiten())
        Inputs.insert(Inputs.end(), Seite->Inputs().begin(), Seite->Inputs().end());
    MsgRangeError = RangeErrorDialog(Inputs);
}

TDlgVariablenVerw::~TDlgVariablenVerw() = default;

void TDlgVariablenVerw::BuildFrame()
{
    auto* Main = new QGridLayout(this);

    PnVariablen = new TPelPanel(this);
    PnVariablen->SetBevelOuter(bvNone);
    auto* ListCol = new QVBoxLayout(PnVariablen);
    ListCol->setContentsMargins(0, 0, 0, 0);
    ListCol->addWidget(new QLabel(QStringLiteral("Variablen:"), PnVariablen));
    LBVariablen = new QListWidget(PnVariablen);
    LBVariablen->setObjectName(QStringLiteral("LBVariablen"));
    LBVariablen->setItemDelegate(new TVarListDelegate(LBVariablen));
    LBVariablen->setMinimumWidth(220);
    ListCol->addWidget(LBVariablen);
    Main->addWidget(PnVariablen, 0, 0);

    PnButtons = new TPelPanel(this);
    PnButtons->SetBevelOuter(bvNone);
    auto* BtnRow = new QHBoxLayout(PnButtons);
    BtnRow->setContentsMargins(0, 0, 0, 0);
    const auto MakeBtn = [](QWidget* Owner, const char* Name, const QString& Caption, TImgButtonKind Kind) {
        auto* B = new TImgButton(Owner);
        B->setObjectName(QLatin1String(Name));
        if (Kind != bkCustom)
            B->SetKind(Kind);
        B->SetCaption(Caption);
        B->setMinimumWidth(B->fontMetrics().horizontalAdvance(Caption) + 48);
        return B;
    };
    BtnVarNew = MakeBtn(PnButtons, "BtnVarNew", QStringLiteral("Neue Variable"), bkNew);
    BtnVarEdit = MakeBtn(PnButtons, "BtnVarEdit", QStringLiteral("Variable ändern"), bkEdit);
    BtnVarDelete = MakeBtn(PnButtons, "BtnVarDelete", QStringLiteral("Variable löschen"), bkDelete);
    for (TImgButton* B : {BtnVarNew, BtnVarEdit, BtnVarDelete})
        BtnRow->addWidget(B);
    Main->addWidget(PnButtons, 1, 0);

    PnVariable = new TPelPanel(this);
    PnVariable->SetBevelOuter(bvLowered);
    auto* Edit = new QGridLayout(PnVariable);
    Edit->addWidget(new QLabel(QStringLiteral("Typ:"), PnVariable), 0, 0);
    auto* Kinds = new TVarKindCombo(PnVariable);
    // Removes the description that the highlighted handler below shows while the list is open.
    Kinds->OnCloseUp = [this] { SetHinweis(QString()); };
    CBVarType = Kinds;
    CBVarType->setObjectName(QStringLiteral("CBVarType"));
    // The kind travels as item data, so ChosenType does not depend on the row number. The items
    // are added before TypChange is connected: the first one changes the current index, and
    // TypChange needs pages that BuildPages has yet to create.
    for (int32_t K = vtKonstText; K <= vtDatenfeld; ++K)
        CBVarType->addItem(VarTypeName(TVarType(K)), K);
    Edit->addWidget(CBVarType, 0, 1);
    Edit->addWidget(new QLabel(QStringLiteral("Name:"), PnVariable), 1, 0);
    EdtName = new TNameEdit(PnVariable);
    EdtName->setObjectName(QStringLiteral("EdtName"));
    Edit->addWidget(EdtName, 1, 1);
    BtnUebernehmen = MakeBtn(PnVariable, "BtnUebernehmen", QStringLiteral("Übernehmen"), bkOK);
    BtnVerwerfen = MakeBtn(PnVariable, "BtnVerwerfen", QStringLiteral("Verwerfen"), bkCancel);
    Edit->addWidget(BtnUebernehmen, 0, 2);
    Edit->addWidget(BtnVerwerfen, 1, 2);
    PnHinweis = new TPelPanel(PnVariable);
    PnHinweis->SetBevelOuter(bvLowered);
    PnHinweis->setMinimumHeight(36);
    // Paints whatever FHinweis holds at that moment; SetHinweis changes the text and asks for the
    // repaint.
    PnHinweis->OnPaint = [this](TCustomPelPanel* Sender, QPainter& P) {
        if (!FHinweis.isEmpty())
            DrawHintText(P, Sender->InnerRect().adjusted(4, 2, -4, -2), Sender->font(), FHinweis);
    };
    Edit->addWidget(PnHinweis, 2, 0, 1, 3);
    PCTypInfos = new TMyPageControl(PnVariable);
    PCTypInfos->setMinimumSize(460, 330);
    Edit->addWidget(PCTypInfos, 3, 0, 1, 3);
    Edit->setRowStretch(3, 1);
    Main->addWidget(PnVariable, 0, 1, 3, 1);

    auto* Bottom = new QHBoxLayout;
    BtnSchliessen = MakeBtn(this, "BtnSchliessen", QStringLiteral("Schließen"), bkClose);
    BtnHilfe = MakeBtn(this, "BtnHilfe", QStringLiteral("Hilfe"), bkHelp);
    Bottom->addWidget(BtnHilfe);
    Bottom->addStretch(1);
    Bottom->addWidget(BtnSchliessen);
    Main->addLayout(Bottom, 3, 0, 1, 2);

    PnButtons->OnChange = [this](QObject*) { PnButtonsChange(); };
    PnVariable->OnChange = [this](QObject*) { PnVariableChange(); };
    connect(LBVariablen, &QListWidget::itemClicked, this, [this] { ListClick(); });
    connect(LBVariablen, &QListWidget::currentRowChanged, this, [this] { PnButtonsChange(); });
    // A double-click counts as "Variable ändern" and, like that button, does nothing while the
    // button panel is disabled.
    connect(LBVariablen, &QListWidget::itemDoubleClicked, this, [this] {
        if (PnButtons->Enabled())
            VariableAendern();
    });
    connect(BtnVarNew, &QPushButton::clicked, this, [this] { NeueVariable(); });
    connect(BtnVarEdit, &QPushButton::clicked, this, [this] { VariableAendern(); });
    connect(BtnVarDelete, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { Verwerfen(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, [this] { close(); });
    connect(CBVarType, &QComboBox::currentIndexChanged, this, [this] { TypChange(); });
    // Index is a row of the combo box; the kind stored there selects the hint.
    connect(CBVarType, &QComboBox::highlighted, this, [this](int Index) {
        const int32_t K = CBVarType->itemData(Index).toInt();
        SetHinweis(QString::fromUtf8(KindHints[size_t(K)]));
    });
    connect(EdtName, &QLineEdit::textChanged, this, [this] { UpdateUebernehmen(); });
}

// Creates one page per group of kinds, each with its tab hidden. The user cannot switch pages by
// hand; ShowTypPage does it to match the kind.
void TDlgVariablenVerw::BuildPages()
{
    const auto Page = [this](const char* Name) {
        auto* S = new TMyTabSheet(PCTypInfos);
        S->setObjectName(QLatin1String(Name));
        S->SetTabVisible(false);
        return S;
    };
    TSLeer = Page("TSLeer");

    TSKonstText = Page("TSKonstText");
    auto* KT = new QGridLayout(TSKonstText);
    KT->addWidget(new QLabel(QStringLiteral("Text:"), TSKonstText), 0, 0);
    EdtKTText = new QLineEdit(TSKonstText);
    EdtKTText->setObjectName(QStringLiteral("EdtKTText"));
    KT->addWidget(EdtKTText, 0, 1);
    KT->setRowStretch(1, 1);
    connect(EdtKTText, &QLineEdit::textChanged, this, [this] { UpdateUebernehmen(); });

    TSKonstNum = Page("TSKonstNum");
    auto* KW = new QGridLayout(TSKonstNum);
    KW->addWidget(new QLabel(QStringLiteral("Wert:"), TSKonstNum), 0, 0);
    FEKWWert = new TFloatEdit(TSKonstNum);
    FEKWWert->setObjectName(QStringLiteral("FEKWWert"));
    FEKWWert->SetCheckRange(false);
    FEKWWert->SetFloating(true);
    FEKWWert->SetBlankAllowed(false);
    KW->addWidget(FEKWWert, 0, 1);
    KW->setRowStretch(1, 1);

    TSFunktion = Page("TSFunktion");
    auto* FL = new QVBoxLayout(TSFunktion);
    FL->setContentsMargins(0, 0, 0, 0);
    FraFunktion = new TFunktionSeite(TSFunktion);
    FL->addWidget(FraFunktion);

    // Builds the text and the numeric expression page alike; Numerisch tells them apart. Fra is a
    // reference to the member pointer, which is how the new page reaches the dialog's field.
    // Through the two callbacks the page updates the accept button and the hint.
    const auto AusdruckPage = [&](const char* Name, bool Numerisch, TAusdruckSeite*& Fra) {
        TMyTabSheet* S = Page(Name);
        auto* L = new QVBoxLayout(S);
        L->setContentsMargins(0, 0, 0, 0);
        Fra = new TAusdruckSeite(Numerisch, S);
        L->addWidget(Fra);
        Fra->OnUpdateUebernehmen = [this] { UpdateUebernehmen(); };
        Fra->OnHinweis = [this](const QString& Text) { SetHinweis(Text); };
        return S;
    };
    TSAusdruckText = AusdruckPage("TSAusdruckText", false, FraAusdruckText);
    TSAusdruckWert = AusdruckPage("TSAusdruckWert", true, FraAusdruckWert);

    TSVarZaehler = Page("TSVarZaehler");
    auto* ZL = new QVBoxLayout(TSVarZaehler);
    ZL->setContentsMargins(0, 0, 0, 0);
    FraZaehler = new TZaehlerVarSeite(TSVarZaehler);
    ZL->addWidget(FraZaehler);
    FraZaehler->OnUpdateUebernehmen = [this] { UpdateUebernehmen(); };
    FraZaehler->OnHinweis = [this](const QString& Text) { SetHinweis(Text); };

    TSAbfrage = Page("TSAbfrage");
    auto* AL = new QVBoxLayout(TSAbfrage);
    AL->setContentsMargins(0, 0, 0, 0);
    FraAbfrage = new TAbfrageSeite(TSAbfrage);
    AL->addWidget(FraAbfrage);
    FraAbfrage->OnUpdateUebernehmen = [this] { UpdateUebernehmen(); };
    FraAbfrage->OnHinweis = [this](const QString& Text) { SetHinweis(Text); };

    TSDatenfeld = Page("TSDatenfeld");
    auto* DF = new QGridLayout(TSDatenfeld);
    DF->addWidget(new QLabel(QStringLiteral("Feldname:"), TSDatenfeld), 0, 0);
    CBDFFeldName = new QComboBox(TSDatenfeld);
    CBDFFeldName->setObjectName(QStringLiteral("CBDFFeldName"));
    CBDFFeldName->setItemDelegate(new TFeldNameDelegate(CBDFFeldName));
    DF->addWidget(CBDFFeldName, 0, 1, 1, 3);
    CBDFTrimmen = new QCheckBox(QStringLiteral("Führende oder nachfolgende Leerzeichen entfernen"), TSDatenfeld);
    DF->addWidget(CBDFTrimmen, 1, 0, 1, 4);
    DF->addWidget(new QLabel(QStringLiteral("Verwenden von Stelle: "), TSDatenfeld), 2, 0);
    IIDFVonStelle = new TIntInput(TSDatenfeld);
    // Positions count from 1. The end position below also accepts 0, which its label explains as
    // "to the end".
    IIDFVonStelle->SetMin(1);
    IIDFVonStelle->SetMax(255);
    DF->addWidget(IIDFVonStelle, 2, 1);
    DF->addWidget(new QLabel(QStringLiteral("bis Stelle:"), TSDatenfeld), 2, 2);
    IIDFBisStelle = new TIntInput(TSDatenfeld);
    IIDFBisStelle->SetMin(0);
    IIDFBisStelle->SetMax(255);
    DF->addWidget(IIDFBisStelle, 2, 3);
    DF->addWidget(new QLabel(QStringLiteral("(0 = bis Ende)"), TSDatenfeld), 3, 3);
    auto* Texte = new QGroupBox(QStringLiteral("Folgender Text wird angezeigt, wenn ..."), TSDatenfeld);
    auto* TG = new QGridLayout(Texte);
    // Edit refers to the caller's member, so each call both adds a row and sets that member.
    const auto TextRow = [&](int Row, const QString& Caption, QLineEdit*& Edit) {
        TG->addWidget(new QLabel(Caption, Texte), Row, 0);
        Edit = new QLineEdit(Texte);
        TG->addWidget(Edit, Row, 1);
    };
    TextRow(0, QStringLiteral("Feldname nicht gefunden:"), EdtDFNotFound);
    TextRow(1, QStringLiteral("Datensatz nicht gefunden:"), EdtDFNoRecord);
    TextRow(2, QStringLiteral("Feld ist leer: "), EdtDFEmptyField);
    DF->addWidget(Texte, 4, 0, 1, 4);
    CBDFNumerisch =
        new QCheckBox(QStringLiteral("Numerischer Inhalt (Mit dem Feldinhalt kann gerechnet werden)"), TSDatenfeld);
    DF->addWidget(CBDFNumerisch, 5, 0, 1, 4);
    PnDFDezimalzeichen = new TPelPanel(TSDatenfeld);
    PnDFDezimalzeichen->SetBevelOuter(bvNone);
    auto* Dez = new QHBoxLayout(PnDFDezimalzeichen);
    Dez->addWidget(new QLabel(QStringLiteral("Dezimalzeichen im Datenfeld ist: "), PnDFDezimalzeichen));
    RBDFDezKomma = new QRadioButton(QStringLiteral("Komma (0,00)"), PnDFDezimalzeichen);
    RBDFDezPunkt = new QRadioButton(QStringLiteral("Punkt (0.00)"), PnDFDezimalzeichen);
    Dez->addWidget(RBDFDezKomma);
    Dez->addWidget(RBDFDezPunkt);
    DF->addWidget(PnDFDezimalzeichen, 6, 0, 1, 4);
    DF->setRowStretch(7, 1);
    // The choice of decimal sign matters only for numeric content, so the tick box switches its
    // panel.
    connect(CBDFNumerisch, &QCheckBox::toggled, this, [this] { DatenfeldEnabling(); });
    connect(CBDFFeldName, &QComboBox::currentIndexChanged, this, [this] { UpdateUebernehmen(); });
}

TDlgVariablenVerw* TDlgVariablenVerw::Instance()
{
    // Turns null when the dialog is destroyed together with its parent window; the next call then
    // creates a new one.
    static QPointer<TDlgVariablenVerw> Dlg;
    if (!Dlg)
        Dlg = new TDlgVariablenVerw(QApplication::activeWindow());
    return Dlg;
}

// The result tells whether a variable was stored or deleted, however the dialog was closed. Stored
// changes are already in the document by then; closing does not undo them.
bool TDlgVariablenVerw::Execute(TQorDocument& Document)
{
    TDlgVariablenVerw* Dlg = Instance();
    Dlg->Prepare(Document);
    Dlg->exec();
    Dlg->FDocument = nullptr;
    return Dlg->FChanged;
}

// Resets the reused dialog for a document. FDocument is set first because filling the lists and
// ShowVarInfo read it.
void TDlgVariablenVerw::Prepare(TQorDocument& Document)
{
    FDocument = &Document;
    FraAusdruckText->SetDocument(FDocument);
    FraAusdruckWert->SetDocument(FDocument);
    FillList();
    FillFeldNamen();
    SetEditMode(false);
    FVarInfo = nullptr;
    ShowVarInfo(nullptr);
    SetHinweis(QString());
    FChanged = false;
}

// Refills the list in the order of the document's variables. Clearing drops the current row, so a
// caller that wants a selection has to set it again.
void TDlgVariablenVerw::FillList()
{
    LBVariablen->clear();
    const TVariablen& Liste = FDocument->VarListe();
    for (int32_t I = 0; I < Liste.Count(); ++I) {
        TVarBasis* V = Liste.Items(I);
        auto* Item = new QListWidgetItem(V->Name(), LBVariablen);
        Item->setData(VarRole, QVariant::fromValue<void*>(V));
    }
}

// Tests FDocument first, so the answer is false while no document is set.
bool TDlgVariablenVerw::DatenquelleOffen() const
{
    return FDocument && FDocument->SDInfo().IsOpen();
}

void TDlgVariablenVerw::FillFeldNamen()
{
    CBDFFeldName->clear();
    if (DatenquelleOffen()) {
        TStringList Namen;
        FDocument->SDInfo().FillStrings(Namen);
        for (int32_t I = 0; I < Namen.Count(); ++I)
            CBDFFeldName->addItem(Namen.Strings(I));
        // Adding to an empty combo box makes the first entry current; -1 undoes this, so that no
        // field counts as chosen by accident.
        CBDFFeldName->setCurrentIndex(-1);
    } else {
        CBDFFeldName->addItem(QStringLiteral("Keine Seriendruck-Datenquelle ausgewählt!"));
        // The marker makes TFeldNameDelegate draw this entry in red. It is selected, so an index
        // of 0 alone does not prove that a field was chosen; UpdateUebernehmen asks for an open
        // source as well.
        CBDFFeldName->setItemData(0, 1, MarkerRole);
        CBDFFeldName->setCurrentIndex(0);
    }
}

// The list side and the edit side are never enabled together. The enabled state of BtnSchliessen
// is also what closeEvent and reject test, so disabling it here blocks every way of closing during
// an edit.
void TDlgVariablenVerw::SetEditMode(bool Editing)
{
    PnVariablen->SetEnabled(!Editing);
    PnButtons->SetEnabled(!Editing);
    BtnSchliessen->setEnabled(!Editing);
    PnVariable->SetEnabled(Editing);
    FraZaehler->SetEditMode(Editing);
    FraAbfrage->SetEditMode(Editing);
    FraAusdruckText->SetEditMode(Editing);
    FraAusdruckWert->SetEditMode(Editing);
}

// Changing and deleting need both an enabled panel and a current row. This runs when either of
// them changes.
void TDlgVariablenVerw::PnButtonsChange()
{
    const bool On = PnButtons->Enabled() && LBVariablen->currentRow() >= 0 && SelectedVar();
    BtnVarEdit->setEnabled(On);
    BtnVarDelete->setEnabled(On);
}

void TDlgVariablenVerw::PnVariableChange()
{
    // The kind can be chosen for a new variable only. An existing object was created for its kind,
    // and StoreVarInfo casts it accordingly.
    CBVarType->setEnabled(PnVariable->Enabled() && FNeu);
    DatenfeldEnabling();
}

void TDlgVariablenVerw::DatenfeldEnabling()
{
    // Nothing is switched while the panel is disabled; PnVariableChange calls again when its state
    // changes.
    if (!PnVariable->Enabled())
        return;
    CBDFFeldName->setEnabled(DatenquelleOffen());
    PnDFDezimalzeichen->SetEnabled(CBDFNumerisch->isChecked());
}

TVarBasis* TDlgVariablenVerw::SelectedVar() const
{
    QListWidgetItem* Item = LBVariablen->currentItem();
    return Item ? static_cast<TVarBasis*>(Item->data(VarRole).value<void*>()) : nullptr;
}

// Compares pointers, not names, so it also finds a variable that was just renamed. Without a match
// the current row stays.
void TDlgVariablenVerw::SelectVar(const TVarBasis* Var)
{
    for (int I = 0; I < LBVariablen->count(); ++I)
        if (LBVariablen->item(I)->data(VarRole).value<void*>() == Var)
            LBVariablen->setCurrentRow(I);
}

// No chosen row gives vtUnbekannt, for which PageOf returns the empty page and UpdateUebernehmen
// keeps the accept button off.
TVarType TDlgVariablenVerw::ChosenType() const
{
    return CBVarType->currentIndex() < 0 ? vtUnbekannt : TVarType(CBVarType->currentData().toInt());
}

TMyTabSheet* TDlgVariablenVerw::PageOf(TVarType Kind) const
{
    switch (Kind) {
    case vtKonstText:
        return TSKonstText;
    case vtKonstNum:
        return TSKonstNum;
    case vtFunktion:
        return TSFunktion;
    case vtAusdruckText:
        return TSAusdruckText;
    case vtAusdruckNum:
        return TSAusdruckWert;
    case vtZaehler:
        return TSVarZaehler;
    // The four prompt kinds share one page, which is told the exact kind through SetKind or
    // ShowVar.
    case vtAbfrageText:
    case vtAbfrageZahl:
    case vtAbfrageDatum:
    case vtAbfrageListe:
        return TSAbfrage;
    case vtDatenfeld:
        return TSDatenfeld;
    default:
        return TSLeer;
    }
}

// F1 anywhere in the dialog and its "Hilfe" ask for the topic of the page shown.
void TDlgVariablenVerw::ShowTypPage(TMyTabSheet* Page)
{
    PCTypInfos->SetActivePage(Page);
    // Set after the switch, because HelpContextShown looks at the active page.
    setProperty("HelpContext", HelpContextShown());
}

int32_t TDlgVariablenVerw::HelpContextShown() const
{
    const TMyTabSheet* P = PCTypInfos->ActivePage();
    if (P == TSKonstText)
        return HelpCtx::VarKonstText;
    if (P == TSKonstNum)
        return HelpCtx::VarKonstWert;
    if (P == TSFunktion)
        return HelpCtx::VarFunktion;
    if (P == TSAusdruckText)
        return HelpCtx::VarAusdruckText;
    if (P == TSAusdruckWert)
        return HelpCtx::VarAusdruckWert;
    if (P == TSVarZaehler)
        return HelpCtx::VarZaehler;
    if (P == TSDatenfeld)
        return HelpCtx::VarDatenfeld;
    // This page serves several kinds and so names its own help topic.
    if (P == TSAbfrage)
        return FraAbfrage->HelpContextShown();
    return HelpCtx::VariablenVerwaltung;
}

void TDlgVariablenVerw::SetHinweis(const QString& Text)
{
    FHinweis = Text;
    // Only schedules the repaint; the panel reads FHinweis later, when it is painted.
    PnHinweis->update();
}

void TDlgVariablenVerw::ShowVarInfo(TVarBasis* Var)
{
    // Setting the kind would otherwise trigger TypChange. The page is switched explicitly at the
    // end, once its controls are filled.
    const QSignalBlocker Block(CBVarType);
    // Without a variable the controls of all pages go back to their defaults, so a new variable
    // does not start with values of the one shown before.
    if (!Var) {
        CBVarType->setCurrentIndex(-1);
        EdtName->clear();
        EdtKTText->clear();
        FEKWWert->SetValue(0.0);
        // Without a data source the marked entry has to stay selected, so the index is left alone.
        if (DatenquelleOffen())
            CBDFFeldName->setCurrentIndex(-1);
        CBDFTrimmen->setChecked(false);
        IIDFVonStelle->SetValue(1);
        IIDFBisStelle->SetValue(0);
        for (QLineEdit* E : {EdtDFNotFound, EdtDFNoRecord, EdtDFEmptyField})
            E->clear();
        CBDFNumerisch->setChecked(false);
        FraFunktion->ShowVar(nullptr);
        FraZaehler->ShowVar(nullptr);
        FraAbfrage->ShowVar(vtAbfrageText, nullptr);
        FraAusdruckText->ShowVar(nullptr);
        FraAusdruckWert->ShowVar(nullptr);
        (QLocale().decimalPoint() == QStringLiteral(",") ? RBDFDezKomma : RBDFDezPunkt)->setChecked(true);
        ShowTypPage(TSLeer);
        BtnVarEdit->setEnabled(false);
        BtnVarDelete->setEnabled(false);
        return;
    }
    // Looks the row up by the stored kind, since row numbers and kind values need not agree.
    CBVarType->setCurrentIndex(CBVarType->findData(int32_t(Var->VarType())));
    EdtName->setText(Var->Name());
    switch (Var->VarType()) {
    case vtKonstText:
        EdtKTText->setText(Var->Text());
        break;
    case vtKonstNum:
        FEKWWert->SetValue(Var->Wert());
        break;
    case vtFunktion:
        // The casts here and below rely on VarType() matching the object's class.
        FraFunktion->ShowVar(static_cast<TVarFunktion*>(Var));
        break;
    case vtZaehler:
        FraZaehler->ShowVar(static_cast<TVarZaehler*>(Var));
        break;
    case vtAbfrageText:
    case vtAbfrageZahl:
    case vtAbfrageDatum:
    case vtAbfrageListe:
        FraAbfrage->ShowVar(Var->VarType(), static_cast<TVarAbfrage*>(Var));
        break;
    case vtAusdruckText:
        FraAusdruckText->ShowVar(static_cast<TVarAusdruck*>(Var));
        break;
    case vtAusdruckNum:
        FraAusdruckWert->ShowVar(static_cast<TVarAusdruck*>(Var));
        break;
    case vtDatenfeld: {
        auto* D = static_cast<TVarDatenfeld*>(Var);
        // A field that the open source does not have gives index -1, so the variable cannot be
        // accepted until the user picks an existing field.
        if (DatenquelleOffen())
            CBDFFeldName->setCurrentIndex(CBDFFeldName->findText(D->Feldname()));
        CBDFTrimmen->setChecked(D->Trimmen());
        IIDFVonStelle->SetValue(D->VonStelle());
        IIDFBisStelle->SetValue(D->BisStelle());
        EdtDFNotFound->setText(D->NotFound());
        EdtDFNoRecord->setText(D->NoRecord());
        EdtDFEmptyField->setText(D->EmptyField());
        CBDFNumerisch->setChecked(D->IstNum());
        (D->DezSep() == u',' ? RBDFDezKomma : RBDFDezPunkt)->setChecked(true);
        break;
    }
    default:
        break;
    }
    ShowTypPage(PageOf(Var->VarType()));
    BtnVarEdit->setEnabled(true);
    BtnVarDelete->setEnabled(true);
}

// Counterpart of ShowVarInfo. It goes by the object's own kind rather than the combo box; for a
// new variable both agree, because Uebernehmen creates it from ChosenType.
void TDlgVariablenVerw::StoreVarInfo(TVarBasis* Var)
{
    Var->SetName(EdtName->text().trimmed());
    switch (Var->VarType()) {
    case vtKonstText:
        // Surrounding spaces are dropped, as in the name. The replacement texts of a data field
        // further down are stored as typed.
        static_cast<TVarKonstateText*>(Var)->SetText(EdtKTText->text().trimmed());
        break;
    case vtKonstNum:
        static_cast<TVarKonstateNum*>(Var)->SetWert(FEKWWert->Value());
        break;
    case vtFunktion:
        FraFunktion->StoreVar(static_cast<TVarFunktion*>(Var));
        break;
    case vtZaehler:
        FraZaehler->StoreVar(static_cast<TVarZaehler*>(Var));
        break;
    case vtAbfrageText:
    case vtAbfrageZahl:
    case vtAbfrageDatum:
    case vtAbfrageListe:
        FraAbfrage->StoreVar(static_cast<TVarAbfrage*>(Var));
        break;
    case vtAusdruckText:
        FraAusdruckText->StoreVar(static_cast<TVarAusdruck*>(Var));
        break;
    case vtAusdruckNum:
        FraAusdruckWert->StoreVar(static_cast<TVarAusdruck*>(Var));
        break;
    case vtDatenfeld: {
        auto* D = static_cast<TVarDatenfeld*>(Var);
        // The accept button requires an open data source, so the text of the marked entry does not
        // end up here as a field name.
        D->SetFeldname(CBDFFeldName->currentText());
        D->SetTrimmen(CBDFTrimmen->isChecked());
        D->SetVonStelle(IIDFVonStelle->Value());
        D->SetBisStelle(IIDFBisStelle->Value());
        D->SetNotFound(EdtDFNotFound->text());
        D->SetNoRecord(EdtDFNoRecord->text());
        D->SetEmptyField(EdtDFEmptyField->text());
        D->SetIstNum(CBDFNumerisch->isChecked());
        // Anything but the comma button counts as a point.
        D->SetDezSep(RBDFDezKomma->isChecked() ? u',' : u'.');
        break;
    }
    default:
        break;
    }
}

// Decides whether the entries can be accepted. A name is needed for every kind, and a name of
// spaces counts as empty; the switch can then only narrow this down, never turn On back to true.
void TDlgVariablenVerw::UpdateUebernehmen()
{
    bool On = PnVariable->Enabled() && !EdtName->text().trimmed().isEmpty();
    switch (ChosenType()) {
    case vtKonstText:
        On = On && !EdtKTText->text().trimmed().isEmpty();
        break;
    // Besides the name, these kinds need nothing that is checked here.
    case vtKonstNum:
    case vtFunktion:
        break;
    case vtZaehler:
        On = On && FraZaehler->Vollstaendig();
        break;
    case vtAbfrageText:
    case vtAbfrageZahl:
    case vtAbfrageDatum:
    case vtAbfrageListe:
        On = On && FraAbfrage->Vollstaendig();
        break;
    case vtAusdruckText:
        break;
    case vtAusdruckNum:
        // A numeric expression must be present and free of errors.
        On = On && !FraAusdruckWert->Fehlerhaft() && !FraAusdruckWert->EdtAusdruck->text().isEmpty();
        break;
    case vtDatenfeld:
        // Both tests are needed: without a source the marked entry has index 0, and with one the
        // index is -1 until a field is picked.
        On = On && DatenquelleOffen() && CBDFFeldName->currentIndex() >= 0;
        break;
    default:
        // No kind chosen yet.
        On = false;
        break;
    }
    BtnUebernehmen->setEnabled(On);
}

void TDlgVariablenVerw::ListClick()
{
    // During an edit the controls hold unsaved entries that showing another variable would
    // overwrite.
    if (!PnVariablen->Enabled())
        return;
    FVarInfo = SelectedVar();
    ShowVarInfo(FVarInfo);
}

void TDlgVariablenVerw::NeueVariable()
{
    // Set before SetEditMode, because PnVariableChange reads it to decide whether the kind can be
    // chosen.
    FNeu = true;
    ShowVarInfo(nullptr);
    SetEditMode(true);
    UpdateUebernehmen();
    // Focus comes last, since a disabled combo box cannot take it.
    CBVarType->setFocus();
}

void TDlgVariablenVerw::VariableAendern()
{
    if (!FVarInfo)
        FVarInfo = SelectedVar();
    if (!FVarInfo)
        return;
    // Keeps the kind locked and makes Uebernehmen store into FVarInfo instead of adding a
    // variable.
    FNeu = false;
    ShowVarInfo(FVarInfo);
    SetEditMode(true);
    UpdateUebernehmen();
    EdtName->setFocus();
}

// Checks first and writes afterwards: if the name or the counter values are refused, the variable
// is untouched and the edit goes on.
void TDlgVariablenVerw::Uebernehmen()
{
    SetHinweis(QString());
    const QString Name = EdtName->text().trimmed();
    TVariablen& Liste = FDocument->VarListe();
    // A name may match only the variable being changed. Saving "Preis" under its old name finds
    // itself and passes; renaming it to an existing "Menge" is refused, and so is a new variable
    // with either name.
    if (TVarBasis* Found = Liste.Find(Name); Found && (FNeu || Found != FVarInfo)) {
        DlgDoppelterName->ExecuteParams(QStringList{Name});
        EdtName->setFocus();
        return;
    }
    if (ChosenType() == vtZaehler && !FraZaehler->CheckValues())
        return;
    // The names are compared before StoreVarInfo, which overwrites the old one. The list is
    // re-sorted only after the new name is in place.
    bool Umbenannt = false;
    // The object is created with its name and added first, then filled by the same StoreVarInfo
    // call that serves a changed variable.
    if (FNeu)
        FVarInfo = Liste.Add(CreateVariable(ChosenType(), Name));
    else
        Umbenannt = FVarInfo->Name() != Name;
    StoreVarInfo(FVarInfo);
    if (Umbenannt)
        Liste.Resort();
    FillList();
    // FillList dropped the current row, so the stored variable is selected again at its possibly
    // new position.
    SelectVar(FVarInfo);
    SetEditMode(false);
    // Runs once the new contents are stored, so that the list works out its values from them.
    Liste.UpdateValues();
    FDocument->SetGeaendert(true);
    FChanged = true;
}

// Until acceptance nothing is written to a variable, so discarding just reloads the controls from
// the selected row. After a cancelled new variable this shows the row that was current before, or
// empty pages if there was none.
void TDlgVariablenVerw::Verwerfen()
{
    SetHinweis(QString());
    SetEditMode(false);
    FVarInfo = SelectedVar();
    ShowVarInfo(FVarInfo);
}

void TDlgVariablenVerw::Loeschen()
{
    QListWidgetItem* Item = LBVariablen->currentItem();
    TVarBasis* Var = SelectedVar();
    // SelectedVar returns null without a current item, so Item is valid whenever the question is
    // asked. Any answer but yes leaves everything as it is.
    if (!Var || DlgDeleteVar->ExecuteParams(QStringList{Item->text()}) != mrDlgYes)
        return;
    FDocument->VarListe().Delete(Var);
    // From here on Var serves only as an address to compare; FVarInfo must not keep pointing to
    // the deleted variable.
    if (FVarInfo == Var)
        FVarInfo = nullptr;
    // Deleting a QListWidgetItem also takes it out of its list.
    delete Item;
    // Removing the current row can make a neighbour current, so the selection is cleared to match
    // the empty pages shown next.
    LBVariablen->setCurrentRow(-1);
    ShowVarInfo(nullptr);
    PnButtonsChange();
    FDocument->SetGeaendert(true);
    FChanged = true;
}

void TDlgVariablenVerw::TypChange()
{
    // The prompt page learns the kind before it is shown, because ShowTypPage asks it for its help
    // topic.
    FraAbfrage->SetKind(ChosenType());
    ShowTypPage(PageOf(ChosenType()));
    UpdateUebernehmen();
}

// Covers closing through the window frame: during an edit the event is ignored and the dialog
// stays open with its entries.
void TDlgVariablenVerw::closeEvent(QCloseEvent* e)
{
    if (!BtnSchliessen->isEnabled()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// QDialog calls this directly for the Escape key, without a close event, so the same test is
// needed here.
void TDlgVariablenVerw::reject()
{
    if (BtnSchliessen->isEnabled())
        QDialog::reject();
}
