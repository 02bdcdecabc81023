/*
 * Shows the contents of a bound table field in an editable grid and hands changes back to it.
 * Typed text goes from the cell editor into the grid item, whose change signal starts the shared
 * FTimer, so the notice is delayed. Adding, inserting, removing or dragging a row instead stops
 * that timer and hands over the grid at once. FUpdating is set while code rebuilds the grid, so
 * that those item changes do not count as typing. The cell accessors at the end use table
 * coordinates, in which row 0 is the heading and column 0 the row number.
 */
#include "tables/ui/Qor_Frame_TabInhalte.h"

#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "platform/thread/MainTimer.h"
#include "properties/DlgResults.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>

namespace {

// In-place editing that reports every key, not only the finished edit.
class TInhaltDelegate : public QStyledItemDelegate
{
public:
    TInhaltDelegate(QObject* Parent, std::function<void(const QModelIndex&, const QString&)> Typed)
        : QStyledItemDelegate(Parent), FTyped(std::move(Typed))
    {}
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&,
                          const QModelIndex& Index) const override
    {
        auto* edit = new QLineEdit(Parent);
        edit->setFrame(false);
        // A persistent index follows its cell when rows are inserted above it and turns invalid
        // when the row is removed, so a late key cannot land in another row.
        const QPersistentModelIndex at(Index);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, at](const QString& Text) {
            if (at.isValid())
                FTyped(at, Text);
        });
        return edit;
    }
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
    {
        // The base call fills the option from the model, so the overrides have to come after it.
        QStyledItemDelegate::initStyleOption(Option, Index);
        Option->textElideMode = Qt::ElideRight;
        Option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        Option->features &= ~QStyleOptionViewItem::WrapText;
    }

private:
    std::function<void(const QModelIndex&, const QString&)> FTyped;
};

QPushButton* MakeRowButton(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setGeometry(Scaled(X, Y, 120, 24));
    return button;
}

} // namespace

TFraTabInhalte::TFraTabInhalte(QWidget* AOwner, TTimerClock* Clock) : TTabFrameBasis(AOwner, Clock)
{
    resize(ScaleDpi(440), ScaleDpi(300));
    MakeDeleteQuestion(QStringLiteral("Zeile löschen?"));

    SGInhalte = new QTableWidget(this);
    SGInhalte->setGeometry(Scaled(4, 4, 432, 258));
    SGInhalte->verticalHeader()->setFixedWidth(ScaleDpi(30));
    SGInhalte->verticalHeader()->setDefaultSectionSize(ScaleDpi(20));
    SGInhalte->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SGInhalte->verticalHeader()->setSectionsMovable(true);
    SGInhalte->horizontalHeader()->setFixedHeight(ScaleDpi(22));
    SGInhalte->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    SGInhalte->setWordWrap(false);
    SGInhalte->setTabKeyNavigation(true);
    // A cell that was never filled has no item, so the first key creates one. Both branches raise
    // itemChanged and so reach CellTyped.
    SGInhalte->setItemDelegate(
        new TInhaltDelegate(SGInhalte, [this](const QModelIndex& Index, const QString& Text) {
            if (QTableWidgetItem* item = SGInhalte->item(Index.row(), Index.column()))
                item->setText(Text);
            else
                SGInhalte->setItem(Index.row(), Index.column(), new QTableWidgetItem(Text));
        }));
    QObject::connect(SGInhalte, &QTableWidget::itemChanged, this, [this] { CellTyped(); });
    QObject::connect(SGInhalte->verticalHeader(), &QHeaderView::sectionMoved, this,
                     [this](int, int From, int To) { RowMoved(From, To); });
    // Leaving the grid delivers typing still waiting for the timer. A cell editor is a child of
    // the grid and does not count as leaving. Now is null when the application loses focus, which
    // also delivers.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        if (ChangePending() && Now != SGInhalte && !SGInhalte->isAncestorOf(Now))
            FlushPendingChange();
    });

    BtnZeileAnfuegen = MakeRowButton(this, QStringLiteral("Zeile anfügen"), 4, 268);
    BtnZeileEinfuegen = MakeRowButton(this, QStringLiteral("Zeile einfügen"), 130, 268);
    BtnZeileEntfernen = MakeRowButton(this, QStringLiteral("Zeile entfernen"), 256, 268);
    QObject::connect(BtnZeileAnfuegen, &QPushButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        // TakeContents below hands over the whole grid, including text just typed, so the delayed
        // notice is no longer needed.
        FTimer->Stop();
        {
            TFlagGuard guard(FUpdating);
            SGInhalte->insertRow(SGInhalte->rowCount());
        }
        SGInhalte->setCurrentCell(SGInhalte->rowCount() - 1, 0);
        // Has to precede setFocus: with the first row the grid is still disabled, and a disabled
        // widget takes no focus.
        UpdateGridState();
        SGInhalte->setFocus();
        TakeContents();
    });
    QObject::connect(BtnZeileEinfuegen, &QPushButton::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FTimer->Stop();
        // currentRow is -1 without a current cell, which becomes 0. With row 2 current, the new
        // row gets index 2 and the old one moves to 3.
        const int32_t row = SGInhalte->rowCount() == 0 ? 0 : std::max(0, SGInhalte->currentRow());
        {
            TFlagGuard guard(FUpdating);
            SGInhalte->insertRow(row);
        }
        SGInhalte->setCurrentCell(row, 0);
        UpdateGridState();
        SGInhalte->setFocus();
        TakeContents();
    });
    QObject::connect(BtnZeileEntfernen, &QPushButton::clicked, this, [this] {
        // Without a current row or an AskLoeschen handler nothing is removed. The question gets
        // the row number counted from 1, as the user sees it.
        const int32_t row = SGInhalte->currentRow();
        if (FUpdating || !FFeld || row < 0 || !AskLoeschen ||
            AskLoeschen(QStringLiteral("Zeile"), row + 1, QString()) != mrDlgYes)
            return;
        FTimer->Stop();
        {
            TFlagGuard guard(FUpdating);
            SGInhalte->removeRow(row);
        }
        if (SGInhalte->rowCount() == 0)
            UpdateGridState();
        else
            SGInhalte->setFocus();
        BtnZeileEntfernen->setEnabled(SGInhalte->rowCount() > 0);
        TakeContents();
    });
    FitOnResize(this);
}

TFraTabInhalte::~TFraTabInhalte() = default;

void TFraTabInhalte::CellTyped()
{
    if (FUpdating || !FFeld)
        return;
    // The field waits for the delay, but OnInputChanged reports the input at once.
    FTimer->Start(TFeldFrameBasis::TypingDelay);
    if (OnInputChanged)
        OnInputChanged(this);
}

// Uses FFeld without a test, so callers must make sure that a field is bound.
void TFraTabInhalte::TakeContents()
{
    FFeld->SetInhalte(*this);
    DoChanged();
}

void TFraTabInhalte::RowMoved(int32_t From, int32_t To)
{
    // Moving the section back below raises sectionMoved again; this stops the nested call.
    if (FMoving)
        return;
    // The rows themselves move; the header keeps logical and visual order alike.
    {
        TFlagGuard moving(FMoving);
        SGInhalte->verticalHeader()->moveSection(To, From);
    }
    if (FUpdating || !FFeld)
        return;
    FTimer->Stop();
    {
        // To is the index after removal, so it needs no correction in either direction. Dragging A
        // in A, B, C from 0 to 2 leaves B, C, then inserts at 2 and gives B, C, A. The texts are
        // saved first because removeRow deletes the items.
        TFlagGuard guard(FUpdating);
        QStringList texts;
        for (int32_t c = 0; c < SGInhalte->columnCount(); ++c)
            texts << (SGInhalte->item(From, c) ? SGInhalte->item(From, c)->text() : QString());
        SGInhalte->removeRow(From);
        SGInhalte->insertRow(To);
        for (int32_t c = 0; c < SGInhalte->columnCount(); ++c)
            SGInhalte->setItem(To, c, new QTableWidgetItem(texts[c]));
    }
    SGInhalte->setCurrentCell(To, std::max(0, SGInhalte->currentColumn()));
    TakeContents();
}

void TFraTabInhalte::UpdateGridState()
{
    const bool rows = SGInhalte->rowCount() > 0;
    SGInhalte->setEnabled(rows);
    SGInhalte->setEditTriggers(rows ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    BtnZeileEntfernen->setEnabled(rows);
}

void TFraTabInhalte::UpdateDGInhalte()
{
    TFlagGuard guard(FUpdating);
    FTimer->Stop();
    // Dropping rows and columns first also discards the old headings, and leaves the grid empty
    // when no field is bound.
    SGInhalte->setRowCount(0);
    SGInhalte->setColumnCount(0);
    if (FFeld)
        FFeld->GetInhalte(*this);
    UpdateGridState();
    BtnZeileAnfuegen->setEnabled(FFeld != nullptr);
    BtnZeileEinfuegen->setEnabled(FFeld != nullptr);
}

void TFraTabInhalte::SetInfos(TFeldTabelle* Feld)
{
    // Has to run while FFeld still points to the previous field, or its pending typing would be
    // credited to the new one.
    FlushPendingChange();
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    UpdateDGInhalte();
}

// ---------------------------------------------------------------- the grid as the table sees it

int32_t TFraTabInhalte::ColCount() const
{
    // Counts the row-number column too: three grid columns give 4. An empty grid therefore reports
    // 1, and setting 0 or 1 both leave no grid columns.
    return SGInhalte->columnCount() + 1;
}

void TFraTabInhalte::SetColCount(int32_t Value)
{
    SGInhalte->setColumnCount(std::max(0, Value - 1));
}

int32_t TFraTabInhalte::RowCount() const
{
    return SGInhalte->rowCount() + 1;
}

void TFraTabInhalte::SetRowCount(int32_t Value)
{
    SGInhalte->setRowCount(std::max(0, Value - 1));
}

// Cell(0, 0) is empty, Cell(0, 3) gives "3", Cell(2, 0) the heading of grid column 1, and Cell(2,
// 3) the item at grid row 2, column 1. Cells without an item read as empty text.
QString TFraTabInhalte::Cell(int32_t Col, int32_t Row) const
{
    if (Col <= 0 && Row <= 0)
        return QString();
    if (Col <= 0)
        return QString::number(Row);
    if (Row <= 0) {
        const QTableWidgetItem* header = SGInhalte->horizontalHeaderItem(Col - 1);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem* item = SGInhalte->item(Row - 1, Col - 1);
    return item ? item->text() : QString();
}

void TFraTabInhalte::SetCell(int32_t Col, int32_t Row, const QString& Value)
{
    // Row numbers are computed in Cell, so writes to column 0 are dropped.
    if (Col <= 0)
        return;
    if (Row <= 0)
        SGInhalte->setHorizontalHeaderItem(Col - 1, new QTableWidgetItem(Value));
    else if (QTableWidgetItem* item = SGInhalte->item(Row - 1, Col - 1))
        item->setText(Value);
    else
        SGInhalte->setItem(Row - 1, Col - 1, new QTableWidgetItem(Value));
}

int32_t TFraTabInhalte::ColWidth(int32_t Col) const
{
    // Widths are in unscaled units. Column 0 is the vertical header, whose width the constructor
    // fixes at 30, so SetColWidth ignores it.
    return Col <= 0 ? 30 : UnscaleDpi(SGInhalte->columnWidth(Col - 1));
}

void TFraTabInhalte::SetColWidth(int32_t Col, int32_t Value)
{
    if (Col > 0)
        SGInhalte->setColumnWidth(Col - 1, ScaleDpi(Value));
}
