/*
 * Edits the filter conditions and the two sort keys of a serial-print source. The constructor
 * builds the pages, fills the field boxes, takes a snapshot of the settings and then loads them
 * into the widgets; the order matters, because Load checks field numbers against the filled boxes.
 * While the dialog is open the five condition rows are kept without gaps by SetFeldEntry.
 * BtnOKClick writes everything to the source and rebuilds its filtered list, and if the user then
 * backs out, reject puts the snapshot back. Two free functions find and replace one function in a
 * text such as {ab|cd}.
 */
#include "variables/ui/Qor_DQOptionenDlg.h"

#include "controls/InputGrid.h"
#include "controls/PromptEdit.h"
#include "document/DesignState.h"
#include "document/QorDocument.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/RykCtrl.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/ui/SDDialoge.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPalette>
#include <QtGui/QIcon>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// A static inside a function exists from the first call on, so it can be set from other static
// initialisation without an order problem. While it is empty the function buttons are hidden and
// EditTextFunction returns false.
TDlgDQOptionen::TTextFunctionDialog& TextFunctionDialog()
{
    static TDlgDQOptionen::TTextFunctionDialog dialog;
    return dialog;
}

// The empty first entry reads "(ohne)" in the dropped-down list.
class TFeldDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Changes just the text painted in the dropped-down list. The item itself stays empty, so the
    // closed box shows nothing when no field is chosen.
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        if (Index.row() == 0)
            Option->text = QStringLiteral("(ohne)");
    }
};

void SetGrey(QWidget* W, bool Grey)
{
    QPalette p = W->palette();
    p.setColor(QPalette::Base, Grey ? W->palette().color(QPalette::Button) : QColor(Qt::white));
    W->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------- text functions

void TextFunctionAt(const QString& Text, int32_t SelStart, int32_t& Pos, QString& Function)
{
    // Finds the function around the caret and the place where a new one would go. In "{ab|cd}"
    // caret 2 gives Pos 1 and "ab", caret 5 gives Pos 4 and "cd". An empty Function means that the
    // caret is between functions, and Pos then lies one behind the insertion point
    // ApplyTextFunction will use.
    Function.clear();
    const int32_t n = int32_t(Text.size());
    if (n == 0) {
        Pos = 0;
        return;
    }
    if (SelStart <= 0) {
        // In front of the whole text the new function is to become the first: Pos 2 makes
        // ApplyTextFunction insert at index 1, right behind the opening brace.
        Pos = 2;
        return;
    }
    int32_t i = SelStart + 1;
    // The caret is before the last character or behind it, which in "{ab|cd}" is caret 6 or 7. Pos
    // becomes 7, and a new function is added before the closing brace.
    if (i >= n) {
        Pos = n;
        return;
    }
    // i is one past the caret, so this looks at the character right of it. With caret 3 in
    // "{ab|cd}" that is the separator: Pos is 4, no function is reported, and a new one goes
    // between the two.
    if (Text.at(i - 1) == QLatin1Char('|')) {
        Pos = i;
        return;
    }
    // Back to the start of the function. The test of i > 0 comes first and ends the walk in a text
    // that has no opening brace.
    while (i > 0 && Text.at(i - 1) != QLatin1Char('{') && Text.at(i - 1) != QLatin1Char('|'))
        --i;
    Pos = i;
    int32_t j = i;
    while (j < n && Text.at(j) != QLatin1Char('|') && Text.at(j) != QLatin1Char('}'))
        ++j;
    Function = Text.mid(i, j - i);
}

QString ApplyTextFunction(const QString& Text, int32_t Pos, const QString& Old, const QString& New,
                          int32_t& Caret)
{
    // The inverse step to TextFunctionAt and dependent on its Pos. A non-empty Old is replaced in
    // place, an empty one means insertion. Caret stays at -1 when the caller need not place the
    // caret.
    Caret = -1;
    QString t = Text;
    const int32_t n = int32_t(t.size());
    // Pos may come from a longer text than the present one, so it is limited before it is used as
    // an index.
    const int32_t p = std::clamp(Pos, 0, n);
    if (!Old.isEmpty()) {
        int32_t j = p;
        while (j < n && t.at(j) != QLatin1Char('}') && t.at(j) != QLatin1Char('|'))
            ++j;
        t.replace(p, j - p, New);
    } else if (!t.isEmpty()) {
        // Pos lies one behind the place to insert. For "{ab|cd}", Pos 2 finds a letter at index 1
        // and gives "{New|ab|cd}"; Pos 4 finds the separator at index 3 and gives "{ab|New|cd}";
        // Pos 7 finds the closing brace at index 6 and gives "{ab|cd|New}". The character found
        // decides on which side the new separator goes.
        const int32_t at = std::max(p - 1, 0);
        const QChar c = t.at(at);
        if (c != QLatin1Char('}') && c != QLatin1Char('|'))
            t.insert(at, New + QLatin1Char('|'));
        else
            t.insert(at, QLatin1Char('|') + New);
    } else {
        // The first function also brings the braces. The caret goes before the closing one:
        // "{New}" has 5 characters, so Caret is 4.
        t = QLatin1Char('{') + New + QLatin1Char('}');
        Caret = int32_t(t.size()) - 1;
    }
    return t;
}

// ---------------------------------------------------------------- the settings at open

struct TDlgDQOptionen::TSettings
{
    // The source counts its conditions from 1 to 5, the arrays from 0 to 4, hence the k - 1
    // throughout.
    std::array<int32_t, 5> FldIdx{};
    std::array<QString, 5> Part;
    std::array<SD_CompType, 5> Type{};
    std::array<bool, 5> CaseIg{};
    std::array<QString, 5> Value;
    std::array<SD_CompOpp, 5> Opp{};
    bool UseFilter = false;
    int32_t SortFldIdx1 = -1;
    int32_t SortFldIdx2 = -1;
    SD_SortType SortType1 = sdst_Asc;
    SD_SortType SortType2 = sdst_Asc;
    int32_t RecordNo = 0;

    void Take(const TSeriendruckInfo& S)
    {
        for (int32_t k = 1; k <= 5; ++k) {
            FldIdx[size_t(k - 1)] = S.CompFldIdx(k);
            Part[size_t(k - 1)] = S.CompPart(k);
            Type[size_t(k - 1)] = S.CompType(k);
            CaseIg[size_t(k - 1)] = S.CompCaseIg(k);
            Value[size_t(k - 1)] = S.CompValue(k);
            Opp[size_t(k - 1)] = S.CompOpp(k);
        }
        UseFilter = S.UseFilter();
        SortFldIdx1 = S.SortFldIdx1();
        SortFldIdx2 = S.SortFldIdx2();
        SortType1 = S.SortType1();
        SortType2 = S.SortType2();
        // The position in the filtered list is turned into a record number, because that position
        // loses its meaning once filter or sorting change.
        RecordNo = S.GetFiltered(S.GetFilteredNo());
    }

    // Sets conditions, sort keys, switch and record number first and rebuilds the filtered list
    // last, so that the list is made from the complete old settings.
    void Put(TSeriendruckInfo& S) const
    {
        for (int32_t k = 1; k <= 5; ++k) {
            S.SetCompFldIdx(k, FldIdx[size_t(k - 1)]);
            S.SetCompPart(k, Part[size_t(k - 1)]);
            S.SetCompType(k, Type[size_t(k - 1)]);
            S.SetCompCaseIg(k, CaseIg[size_t(k - 1)]);
            S.SetCompValue(k, Value[size_t(k - 1)]);
            // The first condition has no predecessor to be linked with by and/or, so its link is
            // not written.
            if (k >= 2)
                S.SetCompOpp(k, Opp[size_t(k - 1)]);
        }
        S.SetSortFldIdx1(SortFldIdx1);
        S.SetSortFldIdx2(SortFldIdx2);
        S.SetSortType1(SortType1);
        S.SetSortType2(SortType2);
        S.SetUseFilter(UseFilter);
        // A negative number means that there was no current record at the time of Take, and then
        // the present one is left alone.
        if (RecordNo >= 0)
            S.SetRecordNo(RecordNo);
        S.GetFilteredRecords();
        S.SyncFiltered();
    }
};

// ---------------------------------------------------------------- form

TDlgDQOptionen::TDlgDQOptionen(TSeriendruckInfo& SD, QWidget* Parent) : QDialog(Parent), FSD(SD)
{
    setObjectName(QStringLiteral("DlgDQOptionen"));
    setWindowTitle(QStringLiteral("Seriendruck-Optionen"));
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    main->addWidget(PageControl1);
    BuildFilterPage();
    TSFeldInhalte = new QWidget(PageControl1);
    TSFeldInhalte->setObjectName(QStringLiteral("TSFeldInhalte"));
    auto* fl = new QVBoxLayout(TSFeldInhalte);
    auto* hint =
        new QLabel(QStringLiteral("Geben Sie hier an, auf welche Art die gelesenen Feldinhalte vor der "
                                  "Weiterverarbeitung ggf. geändert werden sollen:"),
                   TSFeldInhalte);
    hint->setWordWrap(true);
    fl->addWidget(hint);
    fl->addWidget(BuildFeldInhalte(TSFeldInhalte), 1);
    PageControl1->addTab(TSFeldInhalte, QStringLiteral("Feldinhalte anpassen"));
    // The page is hidden but still built, since Load fills its grid. The index 1 depends on this
    // page being added right after the filter page.
    PageControl1->setTabVisible(1, false);
    BuildSortPage();

    auto* buttons = new QHBoxLayout();
    BtnHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    BtnHilfe->setObjectName(QStringLiteral("BtnHilfe"));
    BtnLoeschen = new QPushButton(QStringLiteral("&Alle löschen"), this);
    BtnLoeschen->setObjectName(QStringLiteral("BtnLoeschen"));
    BtnOK = new QPushButton(QStringLiteral("Übernehmen"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Verwerfen"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(BtnHilfe);
    buttons->addWidget(BtnLoeschen);
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    main->addLayout(buttons);

    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { BtnLoeschenClick(); });
    connect(BtnHilfe, &QPushButton::clicked, this, [this] { HelpSystem().HelpContext(HelpTopic()); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });

    // The boxes need their entries before Load, which treats a field number beyond the last entry
    // as no field.
    FillBoxes();
    FOpened = std::make_unique<TSettings>();
    FOpened->Take(FSD);
    Load();
    PageControl1->setCurrentWidget(TSFilter);
    // Called by hand because the tab widget sends no change signal when the filter page is already
    // the current one.
    PageControl1Change();
}

// Defined here because TSettings is complete only in this file, and deleting FOpened needs the
// complete type.
TDlgDQOptionen::~TDlgDQOptionen() = default;

// Affects dialogs opened afterwards: the visibility of the function buttons is decided once, while
// the filter page is built.
void TDlgDQOptionen::SetTextFunctionDialog(TTextFunctionDialog Dialog)
{
    TextFunctionDialog() = std::move(Dialog);
}

// True when the settings were taken over. After false the source has its former filter and sort
// settings again, thanks to reject.
bool TDlgDQOptionen::Execute(TSeriendruckInfo& SD, QWidget* Parent)
{
    TDlgDQOptionen form(SD, Parent);
    return form.exec() == QDialog::Accepted;
}

// Serves the help button and, through the HelpContext property, F1 as well, so both open the same
// topic.
int32_t TDlgDQOptionen::HelpTopic() const
{
    if (PageControl1->currentWidget() == TSSort)
        return HelpCtx::DQSortierung;
    return PageControl1->currentWidget() == TSFeldInhalte ? HelpCtx::DQFeldInhalte : HelpCtx::DQFilter;
}

// Builds five equal rows below a line of headings. Condition k sits in Rows[k] and in grid line k
// + 1, and its widget names end in k + 1; the lambdas capture k so that each signal finds its own
// row.
void TDlgDQOptionen::BuildFilterPage()
{
    TSFilter = new QWidget(PageControl1);
    TSFilter->setObjectName(QStringLiteral("TSFilter"));
    auto* pl = new QVBoxLayout(TSFilter);
    CPUseFilter = new TPelCheckPanel(TSFilter);
    CPUseFilter->setObjectName(QStringLiteral("CPUseFilter"));
    CPUseFilter->SetCaption(QStringLiteral("Filter verwenden:"));
    CPUseFilter->setMinimumSize(620, 230);
    pl->addWidget(CPUseFilter);
    auto* grid = new QGridLayout(CPUseFilter);
    grid->setContentsMargins(10, 26, 10, 10);
    const QStringList heads = {QStringLiteral("Feld:"), QStringLiteral("Textteil des Feldes:"),
                               QStringLiteral("Vergleich:"), QStringLiteral("Vergleichen mit:")};
    const int heads_cols[] = {1, 2, 4, 6};
    for (int i = 0; i < 4; ++i)
        grid->addWidget(new QLabel(heads.at(i), CPUseFilter), 0, heads_cols[i]);
    // The order is part of the data: Store casts the index in the box to SD_CompType and Load sets
    // it back from there. An entry added or moved here must match that enumeration.
    const QStringList ops = {QStringLiteral("Gleich"),
                             QStringLiteral("Ungleich"),
                             QStringLiteral("Kleiner"),
                             QStringLiteral("Größer"),
                             QStringLiteral("Kleiner oder gleich"),
                             QStringLiteral("Größer oder gleich"),
                             QStringLiteral("ist leer"),
                             QStringLiteral("ist nicht leer"),
                             QStringLiteral("beginnt mit"),
                             QStringLiteral("enthält"),
                             QStringLiteral("endet mit")};
    for (int32_t k = 0; k < 5; ++k) {
        TRow& r = Rows[size_t(k)];
        const QString n = QString::number(k + 1);
        const int row = k + 1;
        if (k > 0) {
            // The first row has no and/or box, so CBOpp remains unset there and other methods test
            // it or start at the second row. As with the comparisons, the order of the two entries
            // has to match SD_CompOpp.
            r.CBOpp = new QComboBox(CPUseFilter);
            r.CBOpp->setObjectName(QStringLiteral("CBOpp") + n);
            r.CBOpp->addItems({QStringLiteral("Und"), QStringLiteral("Oder")});
            grid->addWidget(r.CBOpp, row, 0);
        }
        r.CBFeld = new QComboBox(CPUseFilter);
        r.CBFeld->setObjectName(QStringLiteral("CBFeld") + n);
        r.CBFeld->view()->setItemDelegate(new TFeldDelegate(r.CBFeld));
        grid->addWidget(r.CBFeld, row, 1);
        r.EdtPart = new TErrorEdit(CPUseFilter);
        r.EdtPart->setObjectName(QStringLiteral("EdtPart") + n);
        // The dialog's eventFilter limits what can be typed into this edit.
        r.EdtPart->installEventFilter(this);
        grid->addWidget(r.EdtPart, row, 2);
        r.BtnPart = new QToolButton(CPUseFilter);
        r.BtnPart->setObjectName(QStringLiteral("BtnPart") + n);
        ShowPicture(r.BtnPart, 230, false);
        r.BtnPart->setVisible(bool(TextFunctionDialog()));
        grid->addWidget(r.BtnPart, row, 3);
        r.CBComp = new QComboBox(CPUseFilter);
        r.CBComp->setObjectName(QStringLiteral("CBComp") + n);
        r.CBComp->addItems(ops);
        grid->addWidget(r.CBComp, row, 4);
        r.BtnCaseIgnore = new QToolButton(CPUseFilter);
        r.BtnCaseIgnore->setObjectName(QStringLiteral("BtnCaseIgnore") + n);
        r.BtnCaseIgnore->setCheckable(true);
        r.BtnCaseIgnore->setText(QStringLiteral("Aa"));
        grid->addWidget(r.BtnCaseIgnore, row, 5);
        r.EdtValue = new QLineEdit(CPUseFilter);
        r.EdtValue->setObjectName(QStringLiteral("EdtValue") + n);
        r.EdtValue->installEventFilter(this);
        grid->addWidget(r.EdtValue, row, 6);
        r.BtnFunc = new QToolButton(CPUseFilter);
        r.BtnFunc->setObjectName(QStringLiteral("BtnFunc") + n);
        r.BtnFunc->setText(QStringLiteral("f"));
        r.BtnFunc->setToolTip(QStringLiteral("mit Wert einer eingebauten\rFunktion vergleichen"));
        ShowPicture(r.BtnFunc, 14, true);
        grid->addWidget(r.BtnFunc, row, 7);
        SetCaseIgnore(k, false);

        // The signal activated comes from a choice by the user and not from setCurrentIndex, so
        // SetFeldEntry can set the box itself without being called again.
        connect(r.CBFeld, qOverload<int>(&QComboBox::activated), this, [this, k](int e) {
            if (!FLoading)
                SetFeldEntry(k, e);
        });
        connect(r.BtnCaseIgnore, &QToolButton::clicked, this,
                [this, k] { SetCaseIgnore(k, Rows[size_t(k)].BtnCaseIgnore->isChecked()); });
        // Both signals are needed: moving the caret can reach another function without a change of
        // text, and a new text can change the function under an unmoved caret.
        connect(r.EdtPart, &QLineEdit::textChanged, this, [this, k] { FindPartFunction(k); });
        connect(r.EdtPart, &QLineEdit::cursorPositionChanged, this, [this, k] { FindPartFunction(k); });
        connect(r.BtnPart, &QToolButton::clicked, this, [this, k] { EditPartFunction(k); });
        connect(r.EdtValue, &QLineEdit::cursorPositionChanged, this, [this, k] { FindValueCode(k); });
        connect(r.EdtValue, &QLineEdit::selectionChanged, this, [this, k] { FindValueCode(k); });
    }
    CPUseFilter->OnChecked = [this](QObject*) { CPUseFilterChecked(); };
    pl->addStretch(1);
    PageControl1->addTab(TSFilter, QStringLiteral("Datensätze filtern"));
}

void TDlgDQOptionen::BuildSortPage()
{
    TSSort = new QWidget(PageControl1);
    TSSort->setObjectName(QStringLiteral("TSSort"));
    auto* pl = new QVBoxLayout(TSSort);
    // Builds one sort key and hands its widgets back through the reference parameters, so both
    // keys look and behave alike.
    auto group = [&](int32_t N, QGroupBox*& GB, QComboBox*& CB, QWidget*& Pn, QRadioButton*& Asc,
                     QRadioButton*& Desc) {
        const QString n = QString::number(N);
        GB = new QGroupBox(n + QStringLiteral(". Sortierschlüssel:"), TSSort);
        GB->setObjectName(QStringLiteral("GBSort") + n);
        auto* l = new QHBoxLayout(GB);
        CB = new QComboBox(GB);
        CB->setObjectName(QStringLiteral("CBSort") + n);
        CB->view()->setItemDelegate(new TFeldDelegate(CB));
        CB->setMinimumWidth(220);
        l->addWidget(CB);
        // Radio buttons with the same parent exclude one another. A panel for each key keeps the
        // two pairs independent.
        Pn = new QWidget(GB);
        Pn->setObjectName(QStringLiteral("PnSortType") + n);
        auto* pnl = new QVBoxLayout(Pn);
        Asc = new QRadioButton(QStringLiteral("Aufsteigend"), Pn);
        Asc->setObjectName(QStringLiteral("RBSortAsc") + n);
        Desc = new QRadioButton(QStringLiteral("Absteigend"), Pn);
        Desc->setObjectName(QStringLiteral("RBSortDesc") + n);
        Asc->setChecked(true);
        pnl->addWidget(Asc);
        pnl->addWidget(Desc);
        l->addWidget(Pn);
        Pn->setEnabled(false);
        pl->addWidget(GB);
    };
    group(1, GBSort1, CBSort1, PnSortType1, RBSortAsc1, RBSortDesc1);
    group(2, GBSort2, CBSort2, PnSortType2, RBSortAsc2, RBSortDesc2);
    // A second key makes sense only after a first; CBSort1Change opens this group once the first
    // is chosen.
    GBSort2->setEnabled(false);
    pl->addStretch(1);
    connect(CBSort1, qOverload<int>(&QComboBox::activated), this, [this](int) { CBSort1Change(); });
    connect(CBSort2, qOverload<int>(&QComboBox::activated), this, [this](int) { CBSort2Change(); });
    PageControl1->addTab(TSSort, QStringLiteral("Datensätze sortieren"));
}

void TDlgDQOptionen::FillBoxes()
{
    const TSeriendruckInfo& sd = FSD;
    // The empty first entry shifts everything by one: field 0 is entry 1, and entry 0 stands for
    // no field, which the source knows as -1. Load adds one and Store subtracts it.
    QStringList names{QString()};
    for (int32_t i = 0; i < sd.FieldCount(); ++i)
        names << sd.GetFieldName(i);
    for (TRow& r : Rows)
        r.CBFeld->addItems(names);
    CBSort1->addItems(names);
    CBSort2->addItems(names);
}

// ---------------------------------------------------------------- rows

std::function<QIcon(int32_t Index, bool Button)> TDlgDQOptionen::Picture;

void TDlgDQOptionen::ShowPicture(QToolButton* Btn, int32_t Index, bool Button)
{
    // The number is kept as a property even if no picture can be supplied; in that case the button
    // goes on showing its text.
    Btn->setProperty("ImageIndex", Index);
    const QIcon icon = Picture ? Picture(Index, Button) : QIcon();
    if (icon.isNull())
        return;
    Btn->setIcon(icon);
    Btn->setIconSize(QSize(Button ? 20 : 22, Button ? 20 : 22));
    Btn->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// The one place that changes state, picture and tooltip together. setChecked does not send
// clicked, so the handler that calls this is not started again.
void TDlgDQOptionen::SetCaseIgnore(int32_t K, bool Pressed)
{
    QToolButton* b = Rows[size_t(K)].BtnCaseIgnore;
    b->setChecked(Pressed);
    ShowPicture(b, Pressed ? 418 : 417, false);
    b->setToolTip(Pressed ? QStringLiteral("Groß-/Kleinschreibung\rwird nicht unterschieden")
                          : QStringLiteral("Groß-/Kleinschreibung\rwird unterschieden"));
}

// Opens a row that had no field until now, with "equal" as its comparison, and offers the next row
// by opening its field box and its link. The last row, K = 4, has no next one.
void TDlgDQOptionen::EnableRow(int32_t K)
{
    TRow& r = Rows[size_t(K)];
    for (QWidget* w : {static_cast<QWidget*>(r.EdtPart), static_cast<QWidget*>(r.BtnPart),
                       static_cast<QWidget*>(r.CBComp), static_cast<QWidget*>(r.BtnCaseIgnore),
                       static_cast<QWidget*>(r.EdtValue), static_cast<QWidget*>(r.BtnFunc)})
        w->setEnabled(true);
    SetGrey(r.EdtPart, false);
    SetGrey(r.EdtValue, false);
    r.CBComp->setCurrentIndex(sdct_EQ);
    if (K < 4) {
        TRow& next = Rows[size_t(K + 1)];
        next.CBOpp->setEnabled(true);
        next.CBOpp->setCurrentIndex(sdco_AND);
        next.CBFeld->setEnabled(true);
        next.CBFeld->setCurrentIndex(0);
    }
}

// Closes and empties a row, and takes the field box and the link of the next row away too. The
// row's own field box stays as it is, so that a field can be chosen there again.
void TDlgDQOptionen::DisableRow(int32_t K)
{
    TRow& r = Rows[size_t(K)];
    for (QWidget* w : {static_cast<QWidget*>(r.EdtPart), static_cast<QWidget*>(r.BtnPart),
                       static_cast<QWidget*>(r.CBComp), static_cast<QWidget*>(r.BtnCaseIgnore),
                       static_cast<QWidget*>(r.EdtValue), static_cast<QWidget*>(r.BtnFunc)})
        w->setEnabled(false);
    SetGrey(r.EdtPart, true);
    SetGrey(r.EdtValue, true);
    r.EdtPart->clear();
    r.EdtValue->clear();
    r.CBComp->setCurrentIndex(-1);
    if (K < 4) {
        TRow& next = Rows[size_t(K + 1)];
        next.CBOpp->setEnabled(false);
        next.CBOpp->setCurrentIndex(-1);
        next.CBFeld->setEnabled(false);
        // Index -1 leaves the box blank, unlike entry 0. Store subtracts one and gets -2, which
        // counts as no field just like -1.
        next.CBFeld->setCurrentIndex(-1);
    }
}

// Applies a chosen field and keeps the used rows together at the top. OldIdx holds the entry
// before the choice, which the box can no longer tell. With fields A, B, C, clearing the first row
// copies B up, and the recursion copies C up and empties the third row: B, C, none.
void TDlgDQOptionen::SetFeldEntry(int32_t K, int32_t E)
{
    TRow& r = Rows[size_t(K)];
    if (E < 0 || E >= r.CBFeld->count())
        E = 0;
    if (E > 0) {
        // A row that already had a field just changes it; its comparison and value are kept.
        if (r.OldIdx == 0)
            EnableRow(K);
    } else if (K < 4 && Rows[size_t(K + 1)].OldIdx > 0) {
        const TRow& next = Rows[size_t(K + 1)];
        r.EdtPart->setText(next.EdtPart->text());
        r.CBComp->setCurrentIndex(next.CBComp->currentIndex());
        SetCaseIgnore(K, next.BtnCaseIgnore->isChecked());
        r.EdtValue->setText(next.EdtValue->text());
        if (K >= 1)
            r.CBOpp->setCurrentIndex(next.CBOpp->currentIndex());
        // The next row's entry has to be read before the recursion, because that overwrites it. E
        // then falls through to the lines at the end, which store it for this row.
        E = next.OldIdx;
        SetFeldEntry(K + 1, 0);
    } else {
        // No used row follows, so this one is emptied and the rest with it. Their OldIdx is
        // cleared here, that of row K at the end of the method.
        for (int32_t j = K; j < 5; ++j) {
            DisableRow(j);
            if (j > K)
                Rows[size_t(j)].OldIdx = 0;
        }
    }
    r.OldIdx = E;
    r.CBFeld->setCurrentIndex(E);
}

// Leaves the place and the function in InsPos and PartParam, where EditPartFunction picks them up,
// and lets the button's picture tell whether the caret is on a function.
void TDlgDQOptionen::FindPartFunction(int32_t K)
{
    TRow& r = Rows[size_t(K)];
    TextFunctionAt(r.EdtPart->text(), r.EdtPart->cursorPosition(), r.InsPos, r.PartParam);
    ShowPicture(r.BtnPart, r.PartParam.isEmpty() ? 230 : 229, false);
}

void TDlgDQOptionen::EditPartFunction(int32_t K)
{
    TRow& r = Rows[size_t(K)];
    if (!TextFunctionDialog())
        return;
    // Brought up to date once more, so that text, place and function passed on belong together.
    FindPartFunction(K);
    QString text = r.EdtPart->text();
    int32_t caret = -1;
    if (EditTextFunction(FSD.GetValue(r.CBFeld->currentIndex() - 1), text, r.InsPos, r.PartParam, caret)) {
        r.EdtPart->setText(text);
        // setText moves the caret to the end, so the wanted position can only be set afterwards.
        if (caret >= 0)
            r.EdtPart->setCursorPosition(caret);
    }
    r.EdtPart->setFocus();
}

bool TDlgDQOptionen::TextFunctionDialogSet()
{
    return bool(TextFunctionDialog());
}

// Works on plain strings without touching a row. Text and Caret change only when the dialog set by
// SetTextFunctionDialog confirms; on false both are as the caller passed them.
bool TDlgDQOptionen::EditTextFunction(const QString& Value, QString& Text, int32_t InsPos, const QString& Part,
                                      int32_t& Caret)
{
    if (!TextFunctionDialog())
        return false;
    // the functions before the caret, without the opening brace and the separator at InsPos
    const QString before = Text.left(InsPos);
    // Drops the first and the last character: in "{ab|cd}" with InsPos 4, before is "{ab|" and
    // inner is "ab". With InsPos 1 there is just the brace, and the size test yields an empty
    // string.
    const QString inner = before.size() >= 2 ? before.mid(1, before.size() - 2) : QString();
    QString function = Part;
    // The dialog gets the field value followed by the functions in front of the edited one. The
    // second argument goes in as the present function and comes back as the new one.
    if (!TextFunctionDialog()(QChar(0x00DE) + Value + QLatin1Char('{') + inner + QLatin1Char('}'), function))
        return false;
    Text = ApplyTextFunction(Text, InsPos, Part, function, Caret);
    return true;
}

void TDlgDQOptionen::FindValueCode(int32_t K)
{
    TRow& r = Rows[size_t(K)];
    // Without a selection selectionStart() gives -1, so the caret position is used with a length
    // of 0.
    const int32_t start =
        r.EdtValue->hasSelectedText() ? r.EdtValue->selectionStart() : r.EdtValue->cursorPosition();
    const int32_t length = int32_t(r.EdtValue->selectedText().size());
    r.AutoText = FindAutoTextCode(r.EdtValue->text(), start, length, r.SelStart, r.SelLength);
    ShowPicture(r.BtnFunc, r.AutoText ? 15 : 14, true);
}

// Returning true swallows the event. Key presses in the text part edits are restricted here, while
// value edits are only watched and their events go on as usual.
bool TDlgDQOptionen::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        for (TRow& r : Rows) {
            if (Watched != r.EdtPart)
                continue;
            auto* key = static_cast<QKeyEvent*>(Event);
            // Moving the caret stays possible, since its position selects the function to edit.
            if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
                return false;
            // a typed character only replaces the whole text
            const bool whole = r.EdtPart->selectedText().size() == r.EdtPart->text().size();
            // Typing "x" passes when everything is selected. An empty edit passes as well, because
            // 0 selected characters equal a length of 0. With "{ab}" and no selection, 0 differs
            // from 4 and the key is swallowed.
            const bool character = !key->text().isEmpty() && key->text().at(0).isPrint();
            return !(character && whole);
        }
    }
    // Looked at on release, when the mouse or key has already changed caret and selection.
    if (Event->type() == QEvent::MouseButtonRelease || Event->type() == QEvent::KeyRelease)
        for (int32_t k = 0; k < 5; ++k)
            if (Watched == Rows[size_t(k)].EdtValue)
                FindValueCode(k);
    return QDialog::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------- filter switch and pages

void TDlgDQOptionen::CPUseFilterChecked()
{
    // With the filter on, each widget's state is worked out afresh from OldIdx: a row's contents
    // need a field in that row, its field box and link need one in the row before.
    const bool on = CPUseFilter->Checked();
    BtnLoeschen->setEnabled(on || PageControl1->currentWidget() == TSSort);
    if (!on)
        return;
    for (int32_t k = 0; k < 5; ++k) {
        TRow& r = Rows[size_t(k)];
        const bool field = r.OldIdx > 0;
        for (QWidget* w : {static_cast<QWidget*>(r.EdtPart), static_cast<QWidget*>(r.BtnPart),
                           static_cast<QWidget*>(r.CBComp), static_cast<QWidget*>(r.BtnCaseIgnore),
                           static_cast<QWidget*>(r.EdtValue), static_cast<QWidget*>(r.BtnFunc)})
            w->setEnabled(field);
        r.CBFeld->setEnabled(k == 0 || Rows[size_t(k - 1)].OldIdx > 0);
        // The first row has no link box, and that test also keeps k - 1 from becoming -1.
        if (r.CBOpp)
            r.CBOpp->setEnabled(Rows[size_t(k - 1)].OldIdx > 0);
    }
}

void TDlgDQOptionen::PageControl1Change()
{
    // F1 asks for the topic of the page shown, as "Hilfe" does.
    setProperty("HelpContext", HelpTopic());
    // Clearing is offered on the sort page in any case, elsewhere only while the filter is in use.
    BtnLoeschen->setEnabled(PageControl1->currentWidget() == TSSort || CPUseFilter->Checked());
}

void TDlgDQOptionen::BtnLoeschenClick()
{
    if (PageControl1->currentWidget() == TSFilter) {
        // From the last row to the first, so that no used row follows the one being cleared. Going
        // forwards, A, B, C would become B, C and then B, and B would remain, because SetFeldEntry
        // moves later rows up.
        for (int32_t k = 4; k >= 0; --k)
            SetFeldEntry(k, 0);
    } else {
        // Both keys are emptied before the call; with the second still set, CBSort1Change would
        // move it up to the first place.
        CBSort1->setCurrentIndex(0);
        CBSort2->setCurrentIndex(0);
        CBSort1Change();
    }
}

void TDlgDQOptionen::CBSort1Change()
{
    if (CBSort1->currentIndex() > 0) {
        PnSortType1->setEnabled(true);
        GBSort2->setEnabled(true);
        SetGrey(CBSort2, false);
        PnSortType2->setEnabled(CBSort2->currentIndex() > 0);
        return;
    }
    // The first key was removed while a second exists: the second takes its place together with
    // its direction. The direction is copied before the lines below reset the second group.
    if (CBSort2->currentIndex() > 0) {
        CBSort1->setCurrentIndex(CBSort2->currentIndex());
        (RBSortDesc2->isChecked() ? RBSortDesc1 : RBSortAsc1)->setChecked(true);
        PnSortType1->setEnabled(true);
    } else {
        RBSortAsc1->setChecked(true);
        PnSortType1->setEnabled(false);
    }
    GBSort2->setEnabled(false);
    CBSort2->setCurrentIndex(0);
    SetGrey(CBSort2, true);
    RBSortAsc2->setChecked(true);
    PnSortType2->setEnabled(false);
}

void TDlgDQOptionen::CBSort2Change()
{
    PnSortType2->setEnabled(CBSort2->currentIndex() > 0);
}

// ---------------------------------------------------------------- loading and storing

void TDlgDQOptionen::Load()
{
    const TSeriendruckInfo& sd = FSD;
    // Keeps the field boxes' handler from acting while the rows are being filled.
    FLoading = true;
    for (int32_t k = 0; k < 5; ++k)
        DisableRow(k);
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t idx = sd.CompFldIdx(k + 1);
        // The count includes the empty entry: 3 fields make 4 entries, so field 2 is entry 3 and
        // accepted, field 3 would be entry 4 and is not. The first condition without a usable
        // field ends the list, and later ones are not loaded.
        if (idx < 0 || idx + 1 >= Rows[size_t(k)].CBFeld->count()) {
            SetFeldEntry(k, 0);
            break;
        }
        // The field goes first, because opening the row sets the comparison to "equal" and would
        // overwrite a loaded one.
        SetFeldEntry(k, idx + 1);
        TRow& r = Rows[size_t(k)];
        r.EdtPart->setText(sd.CompPart(k + 1));
        if (r.CBOpp)
            r.CBOpp->setCurrentIndex(sd.CompOpp(k + 1));
        r.CBComp->setCurrentIndex(sd.CompType(k + 1));
        SetCaseIgnore(k, sd.CompCaseIg(k + 1));
        r.EdtValue->setText(sd.CompValue(k + 1));
        FindPartFunction(k);
    }
    CPUseFilter->SetChecked(sd.UseFilter());
    CPUseFilterChecked();

    auto sortKey = [](QComboBox* CB, QRadioButton* Asc, QRadioButton* Desc, int32_t Idx, SD_SortType Type) {
        // A sort field of -1 or one beyond the list falls back to the empty entry.
        CB->setCurrentIndex(Idx + 1 < CB->count() ? std::max(Idx + 1, 0) : 0);
        (Idx >= 0 && Type == sdst_Desc ? Desc : Asc)->setChecked(true);
    };
    sortKey(CBSort1, RBSortAsc1, RBSortDesc1, sd.SortFldIdx1(), sd.SortType1());
    sortKey(CBSort2, RBSortAsc2, RBSortDesc2, sd.SortFldIdx2(), sd.SortType2());
    // CBSort1Change comes second and has the last word: without a first key it moves the second up
    // or closes its group again.
    CBSort2Change();
    CBSort1Change();

    // These lists are the dialog's working copies of the field settings; the source gets them back
    // in Store.
    FPraefixe.clear();
    FTextteile.clear();
    FSuffixe.clear();
    FFieldValues.clear();
    for (int32_t i = 0; i < sd.FieldCount(); ++i) {
        const TSDFieldInfo* f = sd.GetFieldInfo(i);
        FPraefixe << f->FPraefix;
        FTextteile << f->FTextteil;
        FSuffixe << f->FSuffix;
        // The first record supplies a sample value for each field; without records the sample is
        // empty.
        FFieldValues << (sd.RecordCount() > 0 ? sd.GetFieldValue(0, i) : QString());
    }
    IGFeldInhalte->SetRowCount(int32_t(FPraefixe.size()));
    FindFeldInhaltFunction(IGFeldInhalte->Row());
    FLoading = false;
}

void TDlgDQOptionen::Store()
{
    TSeriendruckInfo& sd = FSD;
    // Entry 0 becomes -1, the source's sign for no field, and that decides whether there is a
    // filter at all.
    const int32_t first = Rows[0].CBFeld->currentIndex() - 1;
    sd.SetCompFldIdx(1, first);
    auto condition = [&](int32_t k) {
        const TRow& r = Rows[size_t(k - 1)];
        sd.SetCompPart(k, r.EdtPart->text().trimmed());
        // A blank comparison box has index -1, which is raised to 0, the first entry.
        sd.SetCompType(k, SD_CompType(std::max(r.CBComp->currentIndex(), 0)));
        sd.SetCompCaseIg(k, r.BtnCaseIgnore->isChecked());
        sd.SetCompValue(k, r.EdtValue->text());
    };
    if (first < 0) {
        // Without a first condition the others are removed too and the filter is switched off,
        // whatever the check box says.
        for (int32_t k = 2; k <= 5; ++k)
            sd.SetCompFldIdx(k, -1);
        sd.SetUseFilter(false);
    } else {
        sd.SetUseFilter(CPUseFilter->Checked());
        condition(1);
        for (int32_t k = 2; k <= 5; ++k) {
            const int32_t idx = Rows[size_t(k - 1)].CBFeld->currentIndex() - 1;
            if (idx < 0) {
                // Conditions are stored without gaps: the first row with no field ends the list,
                // and older settings behind it are cleared in the source.
                for (int32_t j = k; j <= 5; ++j)
                    sd.SetCompFldIdx(j, -1);
                break;
            }
            sd.SetCompFldIdx(k, idx);
            sd.SetCompOpp(k, SD_CompOpp(std::max(Rows[size_t(k - 1)].CBOpp->currentIndex(), 0)));
            condition(k);
        }
    }
    sd.SetSortFldIdx1(CBSort1->currentIndex() - 1);
    if (sd.SortFldIdx1() >= 0) {
        sd.SetSortType1(RBSortAsc1->isChecked() ? sdst_Asc : sdst_Desc);
        sd.SetSortFldIdx2(CBSort2->currentIndex() - 1);
        if (sd.SortFldIdx2() >= 0)
            sd.SetSortType2(RBSortAsc2->isChecked() ? sdst_Asc : sdst_Desc);
    } else {
        sd.SetSortFldIdx2(-1);
    }
    // The second limit keeps the index within the lists, which are as long as the field count was
    // when Load ran.
    for (int32_t i = 0; i < sd.FieldCount() && i < FPraefixe.size(); ++i) {
        TSDFieldInfo* f = sd.GetFieldInfo(i);
        f->FPraefix = FPraefixe.at(i);
        f->FTextteil = FTextteile.at(i);
        f->FSuffix = FSuffixe.at(i);
    }
}

void TDlgDQOptionen::BtnOKClick()
{
    TSeriendruckInfo& sd = FSD;
    // The current record is noted by its number before Store changes the filter; SyncFiltered can
    // later go by it in the rebuilt list.
    sd.SetRecordNo(sd.GetFiltered(sd.GetFilteredNo()));
    Store();
    // Set before the warning below, because the source has been changed from here on and reject
    // must know it.
    FStored = true;
    sd.GetFilteredRecords();
    sd.SyncFiltered();
    // No record passes the new filter. Any answer but 0 keeps the dialog open with the new
    // settings already in the source; they stay there until the next takeover or until reject.
    if (sd.GetFilteredCount() == 0 && SDMessage(this, QStringLiteral("DlgKeineDatensaetze"), {}) != 0)
        return;
    TQorDocument::Of(&sd).SetGeaendert(true);
    accept();
}

// QDialog also calls this for Escape and for closing the window, so every way of backing out
// restores the source.
void TDlgDQOptionen::reject()
{
    // settings stored by an answered warning go back to those the dialog opened with
    if (FStored) {
        FOpened->Put(FSD);
        // The source now matches the snapshot again, so a repeated call has nothing left to put
        // back.
        FStored = false;
    }
    QDialog::reject();
}
