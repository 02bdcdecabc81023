// The contents editor of the table: the cell texts in a grid with row numbers and column titles,
// edited in place, rows moved by mouse, added, inserted and removed. Typing reaches the table
// half a second after the last key, when the grid loses the focus, or when asked to deliver.
#pragma once

#include "tables/FeldTabelle.h"
#include "tables/ui/TabFrameBasis.h"

#include <memory>

class QPushButton;
class QTableWidget;
class TTimerClock;

class TFraTabInhalte : public TTabFrameBasis, public TTabInhaltGrid
{
public:
    explicit TFraTabInhalte(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraTabInhalte() override;

    // Delivers pending typing to the table shown so far, then shows Feld without events.
    void SetInfos(TFeldTabelle* Feld);
    // Fills the grid from the table (after the columns changed).
    void UpdateDGInhalte();

    // The grid as the table sees it: column 0 the row numbers, row 0 the titles; widths in 96-dpi pixels.
    int32_t ColCount() const override;
    void SetColCount(int32_t Value) override;
    int32_t RowCount() const override;
    void SetRowCount(int32_t Value) override;
    QString Cell(int32_t Col, int32_t Row) const override;
    void SetCell(int32_t Col, int32_t Row, const QString& Value) override;
    int32_t ColWidth(int32_t Col) const override;
    void SetColWidth(int32_t Col, int32_t Value) override;

    QTableWidget* SGInhalte = nullptr;
    QPushButton* BtnZeileAnfuegen = nullptr;
    QPushButton* BtnZeileEinfuegen = nullptr;
    QPushButton* BtnZeileEntfernen = nullptr;

protected:
    // Typing waiting on the timer goes into the table and is reported.
    void PendingDue() override { TakeContents(); }

private:
    void TakeContents();
    void UpdateGridState();
    void CellTyped();
    void RowMoved(int32_t From, int32_t To);

    bool FMoving = false;
};
