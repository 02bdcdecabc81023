/*
 * Runs the modal dialog in which the nutrition data of a document are edited in place. Execute
 * picks the document's data, LoadControls backs them up and fills the controls, and the handlers
 * then write straight into the data through Edit, which also records that something changed.
 * Applying marks the document as modified; any other result restores the backup. The grid rows
 * hold pointers to the entries and are painted from them, so a changed amount needs a repaint
 * rather than a refill. FUpdating keeps handlers quiet while code sets the controls, and the form
 * object is kept between calls.
 */
#include "nutrition/ui/Qor_NWK_InfoFrm.h"

#include "controls/InfoLabel.h"
#include "document/DesignState.h"
#include "document/QorDocument.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/NWKAngaben.h"
#include "nutrition/NWKInfos.h"

#include <algorithm>
#include <QtGui/QFontMetrics>
#include <QtCore/QPointer>

#include <functional>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
// The role under which column 0 keeps the pointer to the entry of its row.
constexpr int AngabeRole = Qt::UserRole + 1;

// The vitamin and mineral group rows are headings: they are painted without indent, and
// SelectAngabe hides the amount controls for them.
bool IstUeberschrift(const TNWKAngabeBasis* A)
{
    return A->AngabenArt() == nwkVitaminGr || A->AngabenArt() == nwkMineralstoffGr;
}

// Appends one row for the entry. The cells of columns 1 to 3 stay without text, because the
// delegate asks the entry for its values each time it paints.
void AddRow(QTableWidget* Grid, TNWKAngabeBasis* Angabe)
{
    const int Row = Grid->rowCount();
    Grid->setRowCount(Row + 1);
    auto* Item = new QTableWidgetItem(QStringLiteral("  ") + Angabe->Name());
    // A plain pointer without ownership, so the entry has to outlive the row. It is stored as
    // void* from exactly this type, and GridAngabe casts it back to the same one.
    Item->setData(AngabeRole, QVariant::fromValue(static_cast<void*>(Angabe)));
    Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    Grid->setItem(Row, 0, Item);
    for (int Col = 1; Col < Grid->columnCount(); ++Col) {
        auto* Cell = new QTableWidgetItem;
        Cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Grid->setItem(Row, Col, Cell);
    }
}

// Rebuilds the grid from the entries that pass Test, in the order Anzeige returns them. Null
// entries are dropped before Test, which takes a reference. Emptying the grid can move the current
// cell and so emit a signal, which is why FillGrid calls this with FUpdating set.
template <class TTest> void FillRows(QTableWidget* Grid, const TNWKInfos& Infos, TTest&& Test)
{
    Grid->setRowCount(0);
    const TNWKAngaben& Liste = Infos.AngabenListe();
    for (int32_t I = 0; I < Liste.Count(); ++I)
        if (TNWKAngabeBasis* A = Liste.Anzeige(I); A && Test(*A))
            AddRow(Grid, A);
}

// The owner drawing of the entry rows.
class TAngabenDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The cast relies on the delegate having been created with the grid as its parent.
        const auto* Grid = static_cast<const QTableWidget*>(parent());
        TNWKAngabeBasis* A = GridAngabe(Grid, Index.row());
        // A row without an entry is left unpainted.
        if (!A)
            return;
        const bool Selected = Option.state & QStyle::State_Selected;
        // the first entry row counts as row 1: odd rows yellowish, even rows bluish
        const QColor Hinten = Selected            ? Option.palette.color(QPalette::Highlight)
                              : Index.row() % 2 == 0 ? QColor(250, 250, 210)
                                                     : QColor(240, 255, 255);
        P->save();
        P->fillRect(Option.rect, Hinten);
        QFont Font = Option.font;
        // Mandatory entries stand out in bold, which is also why BuildControls measures the column
        // width with a bold font.
        Font.setBold(A->PflichtAngabe());
        P->setFont(Font);
        // An entry that will not be displayed is gray, or white while its row is selected; the
        // others take the palette's text colours.
        P->setPen(!A->Anzeigen() ? (Selected ? QColor(Qt::white) : QColor(128, 128, 128))
                                 : Option.palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
        QString Text;
        switch (Index.column()) {
        case 0:
            Text = IstUeberschrift(A) ? A->Name() : QStringLiteral("  ") + A->Name();
            break;
        case 1:
            Text = A->GetEditAngabe100();
            break;
        case 2:
            Text = A->GetEditAngabePortion();
            break;
        // Column 3, the percentage of the reference intake.
        default:
            Text = A->AngRMPortProz();
            break;
        }
        const int Rand = ScaleDpi(2);
        const QRect R = Option.rect.adjusted(Rand, 0, -Rand, 0);
        const Qt::Alignment H = Index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight;
        P->drawText(R, int(H | Qt::AlignVCenter | Qt::TextSingleLine), Text);
        P->restore();
    }
};

// The one form kept between calls. The QPointer turns null by itself when the form is destroyed,
// for example along with its parent, so callers have to test it.
QPointer<TFrmNWK_Info>& KeptForm()
{
    static QPointer<TFrmNWK_Info> Form;
    return Form;
}

// Runs Take at every value the input commits and at every typed text that gives a value in its
// range, so that the master data follow the typing.
template <class TInput> void OnValue(TInput* Input, std::function<void()> Take)
{
    // Both callbacks keep their own copy of Take, so it may capture the form but no locals by
    // reference.
    Input->OnChangeValue = [Take](QObject*) { Take(); };
    // Half-typed input is skipped: with a range of 0 to 2, typing 5 takes nothing and the data
    // keep their last value. An empty text is not read as zero.
    Input->OnChangeText = [Input, Take](QObject*) {
        if (!Input->Text().isEmpty() && Input->Value() >= Input->Min() && Input->Value() <= Input->Max())
            Take();
    };
}

QLabel* NewLabel(const QString& Text, QWidget* Parent)
{
    return new QLabel(Text, Parent);
}

} // namespace

// Lists the mandatory entries plus those with an amount above zero, so an optional entry with
// amount 0 is left out.
void FillStringGrid(QTableWidget* Grid, const TNWKInfos& Infos)
{
    FillRows(Grid, Infos, [](const TNWKAngabeBasis& A) { return A.PflichtAngabe() || A.Menge100() > 0; });
}

// With Alle false this lists the mandatory entries alone, whatever their amounts. The choice that
// also looks at the amounts uses the overload without the flag.
void FillStringGrid(QTableWidget* Grid, const TNWKInfos& Infos, bool Alle)
{
    FillRows(Grid, Infos, [Alle](const TNWKAngabeBasis& A) { return Alle || A.PflichtAngabe(); });
}

// Returns null for a row outside the grid, such as the -1 that Qt reports when no cell is current,
// so callers can pass a row number unchecked and test the result.
TNWKAngabeBasis* GridAngabe(const QTableWidget* Grid, int Row)
{
    const QTableWidgetItem* Item = Row >= 0 && Row < Grid->rowCount() ? Grid->item(Row, 0) : nullptr;
    return Item ? static_cast<TNWKAngabeBasis*>(Item->data(AngabeRole).value<void*>()) : nullptr;
}

// ---------------------------------------------------------------- the form

TFrmNWK_Info::TFrmNWK_Info(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("FrmNWK_Info"));
    // A starting value; Execute puts the document's own data in its place before anything is
    // loaded.
    FInfos = NWKInfos;
    setWindowTitle(QStringLiteral("Informationen zur Nährwertkennzeichnung:"));
    setProperty("HelpContext", HelpCtx::NWKInfos);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(ScaleDpi(13));
    setFont(Font);
    BuildControls();
    // Must follow BuildControls, as it connects the widgets created there. Values are not loaded
    // until LoadControls.
    ConnectControls();
    // The controls may have widened the window for their amounts.
    setFixedSize(std::max(ScaleDpi(825), width()), ScaleDpi(446));

    FDlgVerwerfen = std::make_unique<TExtDialog>();
    FDlgVerwerfen->Title = QStringLiteral("Verwerfen?");
    FDlgVerwerfen->DialogType = mtConfirmation;
    FDlgVerwerfen->Position = poActiveCenter;
    FDlgVerwerfen->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    FDlgVerwerfen->Info = {QStringLiteral("Wollen Sie die Änderungen wirklich verwerfen?")};
    // done() asks through this pointer, while FDlgVerwerfen owns the dialog and keeps it for the
    // life of the form.
    FVerwerfen = FDlgVerwerfen.get();
}

// Defined where TExtDialog is a complete type, as the deletion by its unique_ptr requires.
TFrmNWK_Info::~TFrmNWK_Info() = default;

void TFrmNWK_Info::BuildControls()
{
    auto* Haupt = new QVBoxLayout(this);
    auto* Spalten = new QHBoxLayout;
    Haupt->addLayout(Spalten, 1);

    GBAngaben = new TPelGroupBox(this);
    GBAngaben->setTitle(QStringLiteral("Nährwertangaben:"));
    auto* Links = new QVBoxLayout(GBAngaben);
    auto* Wahl = new QVBoxLayout;
    Wahl->setSpacing(ScaleDpi(2));
    RBNurPflicht = new TMyRadioButton(GBAngaben);
    RBNurPflicht->setText(QStringLiteral("Nur Pflichtangaben"));
    // The choice for the first showing. LoadControls does not touch it, so a kept form opens again
    // with the choice last made.
    RBNurPflicht->setChecked(true);
    RBMitMenge = new TMyRadioButton(GBAngaben);
    RBMitMenge->setText(QStringLiteral("... zzgl. Menge > 0"));
    RBAlle = new TMyRadioButton(GBAngaben);
    RBAlle->setText(QStringLiteral("Alle möglichen Angaben"));
    for (QWidget* W : {RBNurPflicht, RBMitMenge, RBAlle})
        Wahl->addWidget(W);
    Links->addLayout(Wahl);
    SGAngaben = new QTableWidget(0, 4, GBAngaben);
    SGAngaben->setObjectName(QStringLiteral("SGAngaben"));
    SGAngaben->verticalHeader()->hide();
    SGAngaben->verticalHeader()->setDefaultSectionSize(ScaleDpi(20));
    SGAngaben->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGAngaben->setSelectionMode(QAbstractItemView::SingleSelection);
    SGAngaben->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGAngaben->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is always present because its width is part of the fixed grid width below; there is
    // no horizontal bar to reach a cut-off column.
    SGAngaben->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SGAngaben->setShowGrid(true);
    // The grid has to be the parent, since the delegate finds its entries through parent().
    SGAngaben->setItemDelegate(new TAngabenDelegate(SGAngaben));
    SGAngaben->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SGAngaben->horizontalHeader()->setHighlightSections(false);
    // The amounts take the widest value they show per 100 g, the energy in bold:
    // "8888 kJ / 8888 kcal".
    QFont FettWert = font();
    FettWert.setBold(true);
    // Never narrower than 70 units. A wider font pushes it up: if the sample text takes 122 pixels
    // at scale 1, the column becomes 130.
    const int WertBreite =
        std::max(ScaleDpi(70), QFontMetrics(FettWert).horizontalAdvance(QStringLiteral("8888\u202FkJ / 8888\u202Fkcal")) +
                                   ScaleDpi(8));
    SGAngaben->setColumnWidth(0, ScaleDpi(210));
    SGAngaben->setColumnWidth(1, WertBreite);
    SGAngaben->setColumnWidth(2, WertBreite);
    SGAngaben->setColumnWidth(3, ScaleDpi(50));
    // All four header items are created here because Redraw uses those of columns 1 and 2 without
    // a null test. Their texts come from Redraw, as they depend on the unit and the portion.
    for (int Col = 0; Col < 4; ++Col) {
        auto* Kopf = new QTableWidgetItem;
        QFont Fett = font();
        Fett.setBold(true);
        Kopf->setFont(Fett);
        Kopf->setTextAlignment((Col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        SGAngaben->setHorizontalHeaderItem(Col, Kopf);
    }
    SGAngaben->horizontalHeaderItem(0)->setText(QStringLiteral("Angaben"));
    SGAngaben->horizontalHeaderItem(3)->setText(QStringLiteral("RM"));
    // The sum of the columns, 4 units of slack and the scroll bar. With WertBreite 130, scale 1
    // and a bar of 17 pixels this is 264 + 260 + 17 = 541, and the window below grows from 825 to
    // 945.
    const int GridBreite =
        ScaleDpi(210 + 50 + 4) + 2 * WertBreite + SGAngaben->verticalScrollBar()->sizeHint().width();
    SGAngaben->setFixedWidth(GridBreite);
    Links->addWidget(SGAngaben, 1);
    GBAngaben->setFixedWidth(GridBreite + ScaleDpi(24));
    // The window grows by what the amount columns took beyond their first width.
    setFixedSize(ScaleDpi(825) + 2 * (WertBreite - ScaleDpi(70)), ScaleDpi(446));
    Spalten->addWidget(GBAngaben);

    auto* Rechts = new QVBoxLayout;
    Spalten->addLayout(Rechts, 1);
    GBAllgemein = new TPelGroupBox(this);
    GBAllgemein->setTitle(QStringLiteral("Allgemeine Angaben:"));
    auto* G = new QGridLayout(GBAllgemein);
    G->addWidget(NewLabel(QStringLiteral("Einheit:"), GBAllgemein), 0, 0);
    // The two unit buttons share a parent and so exclude each other; LoadControls relies on that
    // and checks just the one that applies.
    RBEinheitG = new TMyRadioButton(GBAllgemein);
    RBEinheitG->setText(QStringLiteral("Gramm (g)"));
    RBEinheitML = new TMyRadioButton(GBAllgemein);
    RBEinheitML->setText(QStringLiteral("Milliliter (ml)"));
    G->addWidget(RBEinheitG, 0, 1);
    G->addWidget(RBEinheitML, 0, 2, 1, 2);
    const auto Check = [this](const QString& Text) {
        auto* C = new TMyCheckBox(GBAllgemein);
        C->setText(Text);
        return C;
    };
    CBGetraenk = Check(QStringLiteral("Ist Getränk"));
    CBBrennwert = Check(QStringLiteral("Begriff \"Brennwert\" anstatt \"Energie\" verwenden"));
    CBDavonEinr = Check(QStringLiteral("\"Davon\"-Angaben einrücken"));
    CBDavonSpiegel = Check(QStringLiteral("\"Davon\"-Angaben mit Spiegelstrich"));
    G->addWidget(CBGetraenk, 1, 0, 1, 4);
    G->addWidget(CBBrennwert, 2, 0, 1, 4);
    G->addWidget(CBDavonEinr, 3, 0, 1, 4);
    G->addWidget(CBDavonSpiegel, 4, 0, 1, 4);
    G->addWidget(NewLabel(QStringLiteral("Verzehreinheit:"), GBAllgemein), 5, 0);
    CBPortBez = new TDataComboBox(GBAllgemein);
    CBPortBez->setObjectName(QStringLiteral("CBPortBez"));
    G->addWidget(CBPortBez, 5, 1, 1, 2);
    G->addWidget(NewLabel(QStringLiteral("Packung:"), GBAllgemein), 6, 0);
    FIPackung = new TFloatInput(GBAllgemein);
    FIPackung->SetMax(500000);
    FIPackung->SetIncrement(10);
    // The package amount is a whole number. The portion input below gets no precision here,
    // because its decimal places follow the value of IIPortDezStellen.
    FIPackung->SetPrecision(0);
    G->addWidget(FIPackung, 6, 1);
    LbPackungE = NewLabel(QString(), GBAllgemein);
    G->addWidget(LbPackungE, 6, 2);
    LbPortion = NewLabel(QString(), GBAllgemein);
    G->addWidget(LbPortion, 7, 0);
    FIPortion = new TFloatInput(GBAllgemein);
    FIPortion->SetMax(2000);
    FIPortion->SetIncrement(1);
    G->addWidget(FIPortion, 7, 1);
    LbPortionE = NewLabel(QString(), GBAllgemein);
    G->addWidget(LbPortionE, 7, 2);
    CBPortCirca = Check(QStringLiteral("Circa"));
    G->addWidget(CBPortCirca, 7, 3);
    LbPortDezSt = NewLabel(QStringLiteral("Portion hat"), GBAllgemein);
    G->addWidget(LbPortDezSt, 8, 0);
    IIPortDezStellen = new TIntInput(GBAllgemein);
    IIPortDezStellen->SetMin(0);
    IIPortDezStellen->SetMax(2);
    G->addWidget(IIPortDezStellen, 8, 1);
    G->addWidget(NewLabel(QStringLiteral("Nachkommastellen"), GBAllgemein), 8, 2, 1, 2);
    G->addWidget(NewLabel(QStringLiteral("RM-Wert hat"), GBAllgemein), 9, 0);
    IIRMDezStellen = new TIntInput(GBAllgemein);
    IIRMDezStellen->SetMin(0);
    IIRMDezStellen->SetMax(2);
    G->addWidget(IIRMDezStellen, 9, 1);
    G->addWidget(NewLabel(QStringLiteral("Nachkommastellen"), GBAllgemein), 9, 2, 1, 2);
    CBKleinFlaeche = new TMultilineCheckBox(GBAllgemein);
    CBKleinFlaeche->setText(QStringLiteral("Größte Oberfläche der Verpackung ist < 80 cm² "));
    G->addWidget(CBKleinFlaeche, 10, 0, 1, 4);
    for (TCustomInput* I : {static_cast<TCustomInput*>(FIPackung), static_cast<TCustomInput*>(FIPortion),
                            static_cast<TCustomInput*>(IIPortDezStellen), static_cast<TCustomInput*>(IIRMDezStellen)})
        I->setFixedSize(ScaleDpi(90), ScaleDpi(24));
    Rechts->addWidget(GBAllgemein);

    GBAngabe = new TPelGroupBox(this);
    auto* A = new QGridLayout(GBAngabe);
    LbMenge100 = NewLabel(QStringLiteral("Menge pro 100 g:"), GBAngabe);
    A->addWidget(LbMenge100, 0, 0);
    FIMenge100 = new TFloatInput(GBAngabe);
    FIMenge100->setFixedSize(ScaleDpi(90), ScaleDpi(24));
    A->addWidget(FIMenge100, 0, 1);
    LBMengeE = NewLabel(QString(), GBAngabe);
    A->addWidget(LBMengeE, 0, 2);
    // Threshold and check box sit in one panel so that SelectAngabe can hide them together for
    // entries that are neither vitamin nor mineral.
    PnAnzeigeAb = new TPelPanel(GBAngabe);
    auto* P = new QHBoxLayout(PnAnzeigeAb);
    P->setContentsMargins(0, 0, 0, 0);
    P->addWidget(NewLabel(QStringLiteral("Wird angezeigt ab:"), PnAnzeigeAb));
    TxtAnzeigeAb = new TInfoLabel(PnAnzeigeAb);
    TxtAnzeigeAb->setFixedSize(ScaleDpi(90), ScaleDpi(20));
    P->addWidget(TxtAnzeigeAb);
    CBAnzeigen = new TMyCheckBox(PnAnzeigeAb);
    CBAnzeigen->setText(QStringLiteral("Trotzdem anzeigen"));
    P->addWidget(CBAnzeigen);
    P->addStretch(1);
    A->addWidget(PnAnzeigeAb, 1, 0, 1, 3);
    A->setColumnStretch(2, 1);
    Rechts->addWidget(GBAngabe);
    Rechts->addStretch(1);

    auto* Knoepfe = new QHBoxLayout;
    Knoepfe->addStretch(1);
    BtnUebernehmen = new TImgButton(this);
    BtnUebernehmen->setObjectName(QStringLiteral("BtnUebernehmen"));
    // The kind matters for control flow: done() and Execute compare the dialog's result with the
    // modal result of bkYes.
    BtnUebernehmen->SetKind(bkYes);
    BtnUebernehmen->SetCaption(QStringLiteral("Übernehmen"));
    BtnVerwerfen = new TImgButton(this);
    BtnVerwerfen->setObjectName(QStringLiteral("BtnVerwerfen"));
    BtnVerwerfen->SetKind(bkNo);
    BtnVerwerfen->SetCaption(QStringLiteral("Verwerfen"));
    for (TImgButton* B : {BtnUebernehmen, BtnVerwerfen}) {
        B->setMinimumWidth(ScaleDpi(110));
        Knoepfe->addWidget(B);
    }
    Haupt->addLayout(Knoepfe);
}

// Gate for the handlers that change the data. During loading it does nothing; otherwise it sets
// FChanged, which makes done() ask before closing, and runs Change.
template <class F> void TFrmNWK_Info::Edit(F&& Change)
{
    if (FUpdating)
        return;
    FChanged = true;
    Change();
}

void TFrmNWK_Info::ConnectControls()
{
    // Filled once per form. The item data are TNWKPortBez pointers, as the cast in the OnChange
    // handler below expects.
    NWKPortBezListe->FillStrings(CBPortBez->Items());

    // clicked reports the user's action and not setChecked. Changing the filter bypasses Edit,
    // since it alters the view and not the data.
    for (TMyRadioButton* R : {RBNurPflicht, RBMitMenge, RBAlle})
        connect(R, &QAbstractButton::clicked, this, [this] { FillGrid(); });
    // Also fires when only the column changes. The false argument then makes SelectAngabe return,
    // so a half-typed amount is not reloaded.
    connect(SGAngaben, &QTableWidget::currentCellChanged, this, [this](int Row, int, int, int) {
        if (!FUpdating)
            if (TNWKAngabeBasis* A = GridAngabe(SGAngaben, Row))
                SelectAngabe(A, false);
    });
    for (TMyRadioButton* R : {RBEinheitG, RBEinheitML})
        connect(R, &QAbstractButton::clicked, this, [this] {
            Edit([this] {
                // The order counts: UpdateEinheiten fetches the new header texts, and Redraw then
                // puts them into the grid.
                FInfos->SetIstMl(RBEinheitML->isChecked());
                UpdateEinheiten();
                Redraw();
            });
        });
    connect(CBGetraenk, &QAbstractButton::clicked, this, [this] {
        Edit([this] {
            FInfos->SetGetraenk(CBGetraenk->isChecked());
            Redraw();
            // The threshold is read again, so that the panel matches the data after the drink flag
            // has changed.
            UpdateAnzeigeAb();
        });
    });
    connect(CBBrennwert, &QAbstractButton::clicked, this, [this] {
        Edit([this] {
            FInfos->SetBrennwert(CBBrennwert->isChecked());
            // The setting can change the name of the energy entry, so the box title is renewed if
            // that entry is selected. The grid reads the name while painting.
            if (FAngabe && FAngabe == FInfos->AngEnergie())
                GBAngabe->setTitle(FAngabe->Name() + u':');
            Redraw();
        });
    });
    connect(CBDavonEinr, &QAbstractButton::clicked, this, [this] {
        Edit([this] {
            FInfos->SetDavonEinr(CBDavonEinr->isChecked());
            Redraw();
        });
    });
    connect(CBDavonSpiegel, &QAbstractButton::clicked, this, [this] {
        Edit([this] {
            FInfos->SetDavonSpiegel(CBDavonSpiegel->isChecked());
            Redraw();
        });
    });
    CBPortBez->OnChange = [this](QObject*) {
        Edit([this] {
            // An entry without data leaves the consumption unit as it is.
            if (auto* Bez = static_cast<TNWKPortBez*>(CBPortBez->Data())) {
                FInfos->SetPortBez(Bez);
                UpdatePortBez();
            }
        });
    };
    OnValue(FIPackung, [this] { Edit([this] { FInfos->SetPackung(FIPackung->Value()); }); });
    OnValue(FIPortion, [this] {
        Edit([this] {
            FInfos->SetPortion(FIPortion->Value());
            // The column header contains the portion, so its cached text is renewed before Redraw
            // shows it.
            FHeaderPort = FInfos->GetPortionText();
            Redraw();
        });
    });
    connect(CBPortCirca, &QAbstractButton::clicked, this,
            [this] { Edit([this] { FInfos->SetPortCirca(CBPortCirca->isChecked()); }); });
    OnValue(IIPortDezStellen, [this] {
        Edit([this] {
            FInfos->SetPortDezStellen(IIPortDezStellen->Value());
            // The portion input has to show as many places as the data now prescribe.
            FIPortion->SetPrecision(IIPortDezStellen->Value());
            FHeaderPort = FInfos->GetPortionText();
            Redraw();
        });
    });
    OnValue(IIRMDezStellen, [this] {
        Edit([this] {
            FInfos->SetRMDezStellen(IIRMDezStellen->Value());
            Redraw();
        });
    });
    CBKleinFlaeche->OnClick = [this](QObject*) {
        Edit([this] { FInfos->SetKleinFlaeche(CBKleinFlaeche->isChecked()); });
    };
    OnValue(FIMenge100, [this] { TakeMenge(); });
    FIMenge100->OnKeyDown = [this](QObject*, int32_t& Key, TShiftState) {
        if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
            return;
        // Enter takes the amount and moves on to the next row; it never closes the form
        const double Wert = FIMenge100->Value();
        // An unchanged amount is not taken again, so pressing Enter just to walk through the rows
        // does not count as a change. A value outside the range is skipped too.
        if (FAngabe && Wert != FAngabe->Menge100() && Wert >= FIMenge100->Min() && Wert <= FIMenge100->Max())
            TakeMenge();
        // Moving the current cell triggers the handler above, which loads the next entry and
        // focuses the amount again, so amounts can be typed one after the other. The last row
        // stays current.
        const int Row = SGAngaben->currentRow();
        if (Row >= 0 && Row + 1 < SGAngaben->rowCount())
            SGAngaben->setCurrentCell(Row + 1, 0);
        // Key is a reference, so the zero reaches the input that called.
        Key = 0;
    };
    connect(CBAnzeigen, &QAbstractButton::clicked, this, [this] {
        Edit([this] {
            if (FAngabe)
                FAngabe->SetImmerAnzeigen(CBAnzeigen->isChecked());
            Redraw();
        });
    });
    connect(BtnUebernehmen, &QAbstractButton::clicked, this, [this] {
        // Takes over text still being typed in the focused input; if that fails, the form stays
        // open.
        if (CommitActiveInput(QApplication::focusWidget()))
            done(BtnUebernehmen->ModalResult);
    });
    // The question about lost changes is left to done(), so this button behaves like Escape or the
    // window's close button.
    connect(BtnVerwerfen, &QAbstractButton::clicked, this, [this] { done(BtnVerwerfen->ModalResult); });
}

// QDialog routes its closing paths through here. The tests short-circuit, so the question appears
// only for a visible, changed form that is not being applied; any answer but yes returns and
// leaves the form open.
void TFrmNWK_Info::done(int Result)
{
    // Closing asks before changes are lost; "Übernehmen" and an unchanged form close at once.
    if (Result != KindModalResult(bkYes) && FChanged && isVisible() &&
        FVerwerfen->ExecuteParams(QStringList{}) != KindModalResult(bkYes))
        return;
    QDialog::done(Result);
}

// The range is not tested here; OnValue and the Enter handler deal with typed values beforehand.
void TFrmNWK_Info::TakeMenge()
{
    Edit([this] {
        if (!FAngabe)
            return;
        FAngabe->SetMenge100(FIMenge100->Value());
        // The check box depends on how the amount compares with the threshold, so it is renewed
        // with each amount.
        UpdateAnzeigeAb();
        Redraw();
    });
}

// Shows the cached header texts and repaints the cells. It does not fetch the headers, so code
// that changes the unit or portion must renew them first.
void TFrmNWK_Info::Redraw()
{
    SGAngaben->horizontalHeaderItem(1)->setText(FHeader100);
    SGAngaben->horizontalHeaderItem(2)->setText(FHeaderPort);
    SGAngaben->viewport()->update();
}

void TFrmNWK_Info::FillGrid()
{
    // The old state is saved rather than assumed false, because LoadControls calls this while its
    // own lock is on.
    const bool War = FUpdating;
    FUpdating = true;
    if (RBMitMenge->isChecked())
        FillStringGrid(SGAngaben, *FInfos);
    else
        FillStringGrid(SGAngaben, *FInfos, RBAlle->isChecked());
    // Looks for the selected entry by pointer in the new rows; -1 means the filter dropped it or
    // nothing was selected.
    int Row = -1;
    for (int R = 0; R < SGAngaben->rowCount() && Row < 0; ++R)
        if (FAngabe && GridAngabe(SGAngaben, R) == FAngabe)
            Row = R;
    FUpdating = War;
    // The entry is still listed: only the highlight moves to its new row, and the controls keep
    // what they show.
    if (Row >= 0) {
        const bool Alt = FUpdating;
        FUpdating = true;
        SGAngaben->setCurrentCell(Row, 0);
        FUpdating = Alt;
    } else if (SGAngaben->rowCount() > 0) {
        // The entry is gone, as when a vitamin was selected under all entries and the filter goes
        // back to mandatory ones. The first row takes over, and since the signal is locked, its
        // controls are loaded by a direct call.
        const bool Alt = FUpdating;
        FUpdating = true;
        SGAngaben->setCurrentCell(0, 0);
        FUpdating = Alt;
        SelectAngabe(GridAngabe(SGAngaben, 0), true);
    }
    Redraw();
}

// Makes an entry current and sets up the amount controls for it. Always forces a reload of the
// same entry, needed when its data may have changed meanwhile. Null, as from an empty grid,
// changes nothing.
void TFrmNWK_Info::SelectAngabe(TNWKAngabeBasis* Angabe, bool Always)
{
    if (!Angabe || (!Always && Angabe == FAngabe))
        return;
    FAngabe = Angabe;
    GBAngabe->setTitle(Angabe->Name() + u':');
    const bool Ueberschrift = IstUeberschrift(Angabe);
    for (QWidget* W : {static_cast<QWidget*>(LbMenge100), static_cast<QWidget*>(FIMenge100),
                       static_cast<QWidget*>(LBMengeE)})
        W->setVisible(!Ueberschrift);
    // A heading has no amount, so limits, value and focus are left alone.
    if (Ueberschrift) {
        PnAnzeigeAb->setVisible(false);
        return;
    }
    const bool VitMin = Angabe->IstVitamin() || Angabe->IstMineral();
    // The limit depends on the kind: 999999 without decimals for energy, ten times the reference
    // amount for vitamins and minerals (800 for a reference of 80), and 99.99 for the rest.
    double Max = 99.99;
    int32_t Stellen = 2;
    if (Angabe->AngabenArt() == nwkEnergie) {
        Max = 999999;
        Stellen = 0;
    } else if (VitMin)
        Max = 10 * Angabe->Referenzmenge();
    const bool War = FUpdating;
    FUpdating = true;
    // Precision and maximum come before the value, so that an energy of 1500 does not meet the
    // 99.99 of the entry shown before.
    FIMenge100->SetPrecision(Stellen);
    FIMenge100->SetMax(Max);
    FIMenge100->SetValue(Angabe->Menge100());
    FUpdating = War;
    PnAnzeigeAb->setVisible(VitMin);
    UpdateAnzeigeAb();
    LBMengeE->setText(Angabe->GetEinheit() + QStringLiteral(" (max. %1)").arg(Max, 0, 'f', 0));
    // With everything selected, the next keystroke replaces the old amount.
    FIMenge100->SelectAll();
    FIMenge100->SetFocus();
}

// Does nothing for other entries, whose panel is hidden, so callers need not check the kind.
void TFrmNWK_Info::UpdateAnzeigeAb()
{
    if (!FAngabe || !(FAngabe->IstVitamin() || FAngabe->IstMineral()))
        return;
    TxtAnzeigeAb->SetCaption(NWKFormatZahl(FAngabe->AnzeigenAb(), 2) + u' ' + FAngabe->GetEinheit());
    const bool War = FUpdating;
    FUpdating = true;
    CBAnzeigen->setChecked(FAngabe->ImmerAnzeigen());
    FUpdating = War;
    // Forcing the display makes sense only below the threshold: with a threshold of 12, an amount
    // of 10 enables the box and 12 disables it.
    CBAnzeigen->setEnabled(FAngabe->AnzeigenAb() > FAngabe->Menge100());
}

// Renews the unit labels and both cached headers. The grid shows them after the next Redraw, which
// is left to the caller.
void TFrmNWK_Info::UpdateEinheiten()
{
    const QString Einheit = FInfos->GetMengenEinheit();
    LbPackungE->setText(Einheit);
    LbPortionE->setText(Einheit);
    LbMenge100->setText(FInfos->IstMl() ? QStringLiteral("Menge pro 100 ml:") : QStringLiteral("Menge pro 100 g:"));
    FHeader100 = FInfos->Get100Text();
    FHeaderPort = FInfos->GetPortionText();
}

void TFrmNWK_Info::UpdatePortBez()
{
    TNWKPortBez* Bez = FInfos->PortBez();
    // Compared by pointer: the standard unit is one particular object, and "Circa" is disabled for
    // it.
    CBPortCirca->setEnabled(Bez != NWKStdPortBez);
    const QString Name = Bez ? Bez->Name() : QString();
    // For a unit named Portion the labels read Portion: and "Portion" hat. Without a unit the name
    // is empty and just the punctuation remains.
    LbPortion->setText(Name + u':');
    LbPortDezSt->setText(u'"' + Name + QStringLiteral("\" hat"));
}

void TFrmNWK_Info::LoadControls()
{
    // Taken before anything can be edited, as this is the state that Restore in Execute goes back
    // to.
    FInfos->Backup();
    FUpdating = true;
    FillGrid();
    (FInfos->IstMl() ? RBEinheitML : RBEinheitG)->setChecked(true);
    CBGetraenk->setChecked(FInfos->Getraenk());
    CBBrennwert->setChecked(FInfos->Brennwert());
    CBDavonEinr->setChecked(FInfos->DavonEinr());
    CBDavonSpiegel->setChecked(FInfos->DavonSpiegel());
    CBPortCirca->setChecked(FInfos->PortCirca());
    CBKleinFlaeche->SetChecked(FInfos->KleinFlaeche());
    CBPortBez->SetData(FInfos->PortBez());
    FIPackung->SetValue(FInfos->Packung());
    // Set before the value, so that the portion is shown with its own number of places and not
    // with that of the last use.
    FIPortion->SetPrecision(FInfos->PortDezStellen());
    FIPortion->SetValue(FInfos->Portion());
    IIPortDezStellen->SetValue(FInfos->PortDezStellen());
    IIRMDezStellen->SetValue(FInfos->RMDezStellen());
    UpdateEinheiten();
    UpdatePortBez();
    // Forced, because a kept form may still have the same entry selected while its amount has
    // changed since the last showing.
    SelectAngabe(FAngabe ? FAngabe : GridAngabe(SGAngaben, 0), true);
    Redraw();
    FUpdating = false;
}

// Null before the first Execute and after the form has been destroyed.
TFrmNWK_Info* TFrmNWK_Info::Instance()
{
    return KeptForm();
}

// Returns true only if the user applied the data. A document without nutrition data gives false,
// and no form appears.
bool TFrmNWK_Info::Execute(TQorDocument& Document, QWidget* Owner)
{
    TNWKInfos* Infos = NWKInfosOf(Document);
    if (!Infos)
        return false;
    QPointer<TFrmNWK_Info>& Form = KeptForm();
    // A form made for another owner cannot be reused, as its parent is fixed on creation. Deleting
    // it clears the QPointer, and the next test creates a new one.
    if (Form && Form->parentWidget() != Owner)
        delete Form.data();
    if (!Form)
        Form = new TFrmNWK_Info(Owner);
    Form->FInfos = Infos;
    Form->LoadControls();
    // Reset after loading, so that the question about lost changes depends solely on what the user
    // does from here on.
    Form->FChanged = false;
    const int Result = Form->exec();
    if (Result == KindModalResult(bkYes)) {
        Document.SetGeaendert(true);
        return true;
    }
    // The edits went straight into the data, so discarding them means going back to the backup.
    Infos->Restore();
    return false;
}
