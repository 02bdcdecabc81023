// Inner pieces of the list view shared by its source files.
#pragma once

#include "foundation/Exceptions.h"
#include "foundation/widgets/MyListView.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeView>

#include <functional>

class QStackedLayout;

// Runs an event handler's body; an exception is reported and goes no further.
void GuardEvent(const std::function<void()>& Body);

// Reports an item or column index out of range.
[[noreturn]] inline void ThrowListIndexError(int32_t Index)
{
    throw EListError(QString::asprintf("Der Index %d liegt außerhalb der Grenzen", Index));
}

// The rows of a view: column k shows sub-item k (the caption for 0), k being a control column index.
class TLVModel : public QAbstractTableModel
{
public:
    explicit TLVModel(TMyCustomListView* View) : FView(View) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void BeginInsert(int Row) { beginInsertRows(QModelIndex(), Row, Row); }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(int First, int Last) { beginRemoveRows(QModelIndex(), First, Last); }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    void BeginInsertColumn(int Column) { beginInsertColumns(QModelIndex(), Column, Column); }
    void EndInsertColumn() { endInsertColumns(); }
    void BeginRemoveColumn(int Column) { beginRemoveColumns(QModelIndex(), Column, Column); }
    void EndRemoveColumn() { endRemoveColumns(); }
    void RowsChanged(int First, int Last, int Column);
    void HeaderChanged() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1)); }
    // Puts the rows in a new order; Order[i] is the old row of new row i. Selection and focus follow.
    void Permute(const std::vector<int>& Order);

private:
    QVariant Data(const QModelIndex& index, int role) const;
    QVariant ColumnAlignment(int OrderTag) const;
    TMyCustomListView* FView;
};

// Asks the view before the selected state of a row changes and reports each change.
class TLVSelectionModel : public QItemSelectionModel
{
public:
    TLVSelectionModel(TLVModel* Model, TMyCustomListView* View) : QItemSelectionModel(Model), FView(View) {}
    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    // Selects or deselects one row without asking.
    void SetRow(int Row, bool Selected);

private:
    TMyCustomListView* FView;
    bool FInside = false;
};

// Custom-draw stages, owner drawing and in-place editing of captions.
class TLVDelegate : public QStyledItemDelegate
{
public:
    explicit TLVDelegate(TMyCustomListView* View) : QStyledItemDelegate(View), FView(View) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // The item's pre-paint stage for a row; false when its default drawing is skipped.
    bool BeginRow(QPainter* Painter, const QStyleOptionViewItem& Option, int Row) const;
    // The item's post-paint stage.
    void EndRow(QPainter* Painter, const QStyleOptionViewItem& Option, int Row) const;
    // A control stage; false when the default drawing is skipped.
    bool ControlStage(QPainter* Painter, QWidget* Viewport, TCustomDrawStage Stage) const;
    // Owner drawing of a whole row.
    void OwnerDrawRow(QPainter* Painter, const QStyleOptionViewItem& Option, int Row) const;
    static TCustomDrawState DrawState(const QStyleOptionViewItem& Option, const TMyListItem* Item);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    TMyCustomListView* FView;
};

class TLVHeader : public QHeaderView
{
public:
    explicit TLVHeader(TMyCustomListView* View);
    QSize ContentsSize(int Logical) const { return sectionSizeFromContents(Logical); }
    bool FPressed = false;
    bool FResizing = false;
    bool FDragging = false;
    bool FInternal = false; // programmatic change, not the user's
    int FMoved = -1;        // the section the user drags
    int FResized = -1;      // the section the user sizes

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    TMyCustomListView* FView;
};

// Mouse, hint, context-menu and drag handling shared by both inner views.
class TLVMouse
{
public:
    explicit TLVMouse(TMyCustomListView* View) : FView(View) {}
    // Each answers true when the event was consumed.
    bool Press(QAbstractItemView* View, QMouseEvent* E);
    bool Move(QAbstractItemView* View, QMouseEvent* E);
    bool Release(QAbstractItemView* View, QMouseEvent* E);
    bool ToolTip(QAbstractItemView* View, QHelpEvent* E);
    bool ContextMenu(QAbstractItemView* View, QContextMenuEvent* E);
    bool Dragging() const { return FDragging; }
    // Whether an in-place edit may begin; asks the view.
    bool StartEdit(QAbstractItemView* View, const QModelIndex& Index, QAbstractItemView::EditTrigger Trigger);
    void EditorClosing(bool Cancelled);

private:
    void UpdateDropTarget(QAbstractItemView* View, const QPoint& Pos);
    TMyCustomListView* FView;
    bool FArmed = false;
    bool FDragging = false;
    QPoint FPressPos;
    TMyListItem* FDragItem = nullptr;
};

// What both inner views do alike: the paint stages, hints, the mouse through TLVMouse and the end of
// an in-place edit.
template <typename TBase> class TLVInnerView : public TBase
{
public:
    explicit TLVInnerView(TMyCustomListView* View) : TBase(View), FView(View) {}
    void CancelEditing(QWidget* Editor) { closeEditor(Editor, QAbstractItemDelegate::RevertModelCache); }
    bool BeginEditing(const QModelIndex& Index) { return this->edit(Index, TBase::AllEditTriggers, nullptr); }

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* e) override;
    // Paints over the finished view, after the post-paint stage.
    virtual void PaintOver(QPainter& Painter) { (void)Painter; }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

    TMyCustomListView* FView;
};

extern template class TLVInnerView<QTreeView>;
extern template class TLVInnerView<QListView>;

class TLVTreeView : public TLVInnerView<QTreeView>
{
public:
    using TLVInnerView::TLVInnerView;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
};

class TLVIconView : public TLVInnerView<QListView>
{
public:
    using TLVInnerView::TLVInnerView;
    void SetPosition(const QPoint& P, const QModelIndex& I) { setPositionForIndex(P, I); }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void PaintOver(QPainter& Painter) override;
};

// What an item's pre-paint stage decided for the cells of its row.
struct TLVRowPaint
{
    int Row = -1;
    bool Skip = false;
    bool Changed = false;
    QFont Font;
    QColor Text, Back;
};

struct TMyCustomListView::TPrivate
{
    TLVRowPaint RowPaint;
    TLVModel* Model = nullptr;
    TLVSelectionModel* Selection = nullptr;
    TLVDelegate* Delegate = nullptr;
    TLVTreeView* Tree = nullptr;
    TLVIconView* Icons = nullptr;
    TLVHeader* Header = nullptr;
    QStackedLayout* Stack = nullptr;
    std::unique_ptr<TLVMouse> Mouse;
    TMyListItem* EditItem = nullptr;
    QWidget* Editor = nullptr;
    bool Sorting = false;
};
