// Drawing, the header, in-place editing, hints, the context menu and dragging within the list.
#include "foundation/Basics.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/MyListView_Private.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

namespace {

// Packs red into the low byte, green into the next and blue into the third, which is the Windows
// colour order. Red 255, green 128, blue 0 gives 0x0080FF. Alpha is dropped.
TColor ToTColor(const QColor& c)
{
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

TFont ToTFont(const QFont& f, const QColor& color)
{
    TFont font;
    font.Name = f.family();
    // QFontInfo reports the pixel size really in use, even for a font set in points, where
    // QFont::pixelSize() would return -1. The minus sign follows the Windows convention that a
    // negative height measures the characters and not the whole cell.
    font.Height = -QFontInfo(f).pixelSize();
    font.Style = TFontStyles((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) |
                             (f.underline() ? fsUnderline : 0) | (f.strikeOut() ? fsStrikeOut : 0));
    font.Color = ToTColor(color);
    return font;
}

// Compares exactly the four fields that ToTFont fills, so a change to any other font field would
// go unnoticed by TCanvasBinding::Changed.
bool SameFont(const TFont& a, const TFont& b)
{
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Color == b.Color;
}

// Binds a canvas to a painter with the view's font and brush while it lives.
class TCanvasBinding
{
public:
    // Slot is a reference to the view's canvas pointer, so assigning FSlot redirects the view
    // itself. The previous pointer is kept to let bindings nest. FFont and FBrush are copied only
    // after the canvas has its starting values, because Changed compares against them.
    TCanvasBinding(TCanvas*& Slot, QPainter* Painter, const QWidget* Widget, const QFont& Font)
        : FSlot(Slot), FCanvas(Painter)
    {
        FCanvas.Font = ToTFont(Font, Widget->palette().color(QPalette::Text));
        FCanvas.BrushColor = ToTColor(Widget->palette().color(QPalette::Base));
        FFont = FCanvas.Font;
        FBrush = FCanvas.BrushColor;
        FPrevious = FSlot;
        FSlot = &FCanvas;
    }
    // Also runs when a paint handler throws, as the binding lives inside the guarded lambda. The
    // view is therefore never left pointing at a canvas that has been destroyed.
    ~TCanvasBinding() { FSlot = FPrevious; }
    TCanvasBinding(const TCanvasBinding&) = delete;
    TCanvasBinding& operator=(const TCanvasBinding&) = delete;

    // Compares values and does not track assignments: a handler that sets a colour and then puts
    // the old one back counts as having changed nothing.
    bool Changed() const { return !SameFont(FCanvas.Font, FFont) || FCanvas.BrushColor != FBrush; }
    TCanvas& Canvas() { return FCanvas; }

private:
    TCanvas*& FSlot;
    TCanvas* FPrevious = nullptr;
    TCanvas FCanvas;
    TFont FFont;
    TColor FBrush;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// TLVDelegate

TCustomDrawState TLVDelegate::DrawState(const QStyleOptionViewItem& Option, const TMyListItem* Item)
{
    TCustomDrawState s = 0;
    if (Option.state & QStyle::State_Selected)
        s |= cdsSelected;
    if (Option.state & QStyle::State_HasFocus)
        s |= cdsFocused;
    if (!(Option.state & QStyle::State_Enabled))
        s |= cdsDisabled;
    if (Option.state & QStyle::State_MouseOver)
        s |= cdsHot;
    // Item may be null; the other flags come from the style option alone.
    if (Item && Item->Checked())
        s |= cdsChecked;
    return s;
}

bool TLVDelegate::ControlStage(QPainter* Painter, QWidget* Viewport, TCustomDrawStage Stage) const
{
    // With no handler for this stage no canvas is built, and true lets the default drawing go
    // ahead.
    if (!FView->HasPaintHandler(dtControl, Stage))
        return true;
    // Keeps its value if the handler throws, so a failing handler does not suppress the list's
    // normal drawing.
    bool result = true;
    GuardEvent([&] {
        TCanvasBinding bind(FView->FCanvas, Painter, Viewport, Viewport->font());
        result = FView->PaintControlStage(ToTRect(Viewport->rect()), Stage);
    });
    return result;
}

bool TLVDelegate::BeginRow(QPainter* Painter, const QStyleOptionViewItem& Option, int Row) const
{
    // A reference to the record shared with initStyleOption and drawRow. It is reset before
    // anything else, so a row without a handler cannot inherit the font and colours of the row
    // painted before it.
    TLVRowPaint& rp = FView->D->RowPaint;
    rp = TLVRowPaint();
    rp.Row = Row;
    TMyListItem* item = FView->Items()->Item(Row);
    if (!item || !FView->HasPaintHandler(dtItem, cdPrePaint))
        return true;
    GuardEvent([&] {
        TCanvasBinding bind(FView->FCanvas, Painter, FView->ItemView(), Option.font);
        // A false result from the handler refuses the whole row. Skip carries that out of the
        // lambda, and BeginRow then returns false.
        if (!FView->PaintItemStage(item, DrawState(Option, item), cdPrePaint)) {
            rp.Skip = true;
            return;
        }
        // The canvas ends with this lambda, so its font and colours are converted and stored now
        // for the cells that are painted later. Unchanged values are not stored, which leaves the
        // cells with their ordinary style.
        if (bind.Changed()) {
            rp.Changed = true;
            rp.Font = bind.Canvas().Font.ToQFont();
            rp.Text = ColorOf(bind.Canvas().Font.Color);
            rp.Back = ColorOf(bind.Canvas().BrushColor);
        }
    });
    return !rp.Skip;
}

void TLVDelegate::EndRow(QPainter* Painter, const QStyleOptionViewItem& Option, int Row) const
{
    // Cleared before the post-paint handler runs, so the colours of this row do not outlive it
    // even if there is no handler or no item.
    FView->D->RowPaint = TLVRowPaint();
    TMyListItem* item = FView->Items()->Item(Row);
    if (!item || !FView->HasPaintHandler(dtItem, cdPostPaint))
        return;
    GuardEvent([&] {
        TCanvasBinding bind(FView->FCanvas, Painter, FView->ItemView(), Option.font);
        FView->PaintItemStage(item, DrawState(Option, item), cdPostPaint);
    });
}

void TLVDelegate::OwnerDrawRow(QPainter* Painter, const QStyleOptionViewItem& Option, int Row) const
{
    TMyListItem* item = FView->Items()->Item(Row);
    TOwnerDrawState state = 0;
    if (Option.state & QStyle::State_Selected)
        state |= odSelected;
    if (Option.state & QStyle::State_HasFocus)
        state |= odFocused;
    if (!(Option.state & QStyle::State_Enabled))
        state |= odDisabled;
    // The handler draws with the same painter the view goes on using, so its pen, font, clipping
    // and transform are undone by the restore after the guarded call.
    Painter->save();
    GuardEvent([&] {
        TCanvasBinding bind(FView->FCanvas, Painter, FView->ItemView(), Option.font);
        // A row that has no item is still filled with the base colour, so no old pixels remain
        // there.
        if (item)
            FView->PaintOwnerDrawnItem(item, ToTRect(Option.rect), state);
        else
            Painter->fillRect(Option.rect, ColorOf(bind.Canvas().BrushColor));
    });
    Painter->restore();
}

void TLVDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base class fills the option from the model first; everything below overrides that result
    // and would be lost if it ran earlier.
    QStyledItemDelegate::initStyleOption(option, index);
    TMyListItem* item = FView->Items()->Item(index.row());
    if (!item)
        return;
    // Only the first report column is indented, by one small image width per level. With 16 pixel
    // images and an indent of 2 the cell content starts 32 pixels further right.
    if (index.column() == 0 && FView->ViewStyle() == vsReport && item->Indent() > 0) {
        const int step = FView->SmallImages() ? FView->SmallImages()->Width() : ScaleDpi(16);
        option->rect.setLeft(option->rect.left() + item->Indent() * step);
    }
    // A drop target borrows the selected look without being selected. Since this comes before the
    // next test, without row select that look too stays in column 0 of a report.
    if (item->DropTarget())
        option->state |= QStyle::State_Selected;
    if (!FView->RowSelect() && FView->ViewStyle() == vsReport && index.column() > 0)
        option->state &= ~QStyle::State_Selected;
    const TLVRowPaint& rp = FView->D->RowPaint;
    // The row is compared because Qt also calls this method outside painting, for instance for
    // size hints, and possibly for another row than the one BeginRow prepared.
    if (rp.Row == index.row() && rp.Changed) {
        option->font = rp.Font;
        option->palette.setColor(QPalette::Text, rp.Text);
        option->backgroundBrush = rp.Back;
    }
}

void TLVDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const bool report = FView->ViewStyle() == vsReport;
    // The icon views have no row pass of their own: the item stages run around their one cell.
    if (!report && !BeginRow(painter, option, row)) {
        // EndRow is not reached on this path, so the shared row record has to be cleared here.
        FView->D->RowPaint = TLVRowPaint();
        return;
    }
    TMyListItem* item = FView->Items()->Item(row);
    bool draw = true;
    const int k = index.column();
    if (report && k > 0 && item && FView->HasPaintHandler(dtSubItem, cdPrePaint)) {
        // Sub-item 0 is the item itself and is drawn by default.
        GuardEvent([&] {
            TCanvasBinding bind(FView->FCanvas, painter, FView->ItemView(), option.font);
            draw = FView->PaintSubItemStage(item, k, DrawState(option, item), cdPrePaint);
        });
    }
    if (draw) {
        // Works on a copy: the post-paint stage and the grid lines below still need the full cell
        // rectangle after the state image has taken its part.
        QStyleOptionViewItem opt = option;
        TMyImageList* states = FView->StateImages();
        // State images give way to checkboxes, and an index outside the image list draws nothing.
        // The picture is centred vertically: 16 pixels high in a 20 pixel row puts it 2 pixels
        // below the top.
        if (k == 0 && item && states && !FView->Checkboxes() && item->StateIndex() >= 0 &&
            item->StateIndex() < states->Count()) {
            const QImage pic = states->Image(item->StateIndex());
            painter->drawImage(
                QPoint(opt.rect.left(), opt.rect.top() + (opt.rect.height() - pic.height()) / 2), pic);
            opt.rect.setLeft(opt.rect.left() + states->Width());
        }
        // The base paint calls initStyleOption, and that is where the indent, the drop highlight
        // and the stored row font and colours are applied.
        QStyledItemDelegate::paint(painter, opt, index);
    }
    if (report && k > 0 && item && FView->HasPaintHandler(dtSubItem, cdPostPaint)) {
        GuardEvent([&] {
            TCanvasBinding bind(FView->FCanvas, painter, FView->ItemView(), option.font);
            FView->PaintSubItemStage(item, k, DrawState(option, item), cdPostPaint);
        });
    }
    // Each cell draws only its bottom and right edges, so neighbouring cells do not double a line.
    // This comes after the cell and its post-paint stage, to keep the lines on top.
    if (FView->GridLines() && report) {
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
    if (!report)
        EndRow(painter, option, row);
}

QWidget* TLVDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    FView->D->Editor = editor;
    return editor;
}

void TLVDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // Only the editor on record is forgotten, so the destruction of an earlier editor leaves the
    // pointer to a newer one intact.
    if (FView->D->Editor == editor)
        FView->D->Editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

// The model is not written here. The text goes to ItemEdited, which takes over the result of the
// edit. An editor that is not a QLineEdit yields an empty text.
void TLVDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QString text = line ? line->text() : QString();
    TMyListItem* item = FView->Items()->Item(index.row());
    // Cleared before ItemEdited, so EditorClosing cannot report the same edit a second time as a
    // cancelled one.
    FView->FNewItem = false;
    GuardEvent([&] { FView->ItemEdited(item, text); });
}

void TMyCustomListView::PaintOwnerDrawnItem(TMyListItem* Item, const TRect& Rect, TOwnerDrawState State)
{
    // An assigned handler replaces the default drawing entirely, background included.
    if (OnDrawItem) {
        OnDrawItem(this, Item, Rect, State);
        return;
    }
    // The canvas is bound only while a TCanvasBinding lives; a call from outside a paint pass has
    // nothing to draw on.
    if (!FCanvas)
        return;
    QPainter* p = FCanvas->Handle();
    const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    p->fillRect(r, ColorOf(FCanvas->BrushColor));
    p->setFont(FCanvas->Font.ToQFont());
    p->setPen(ColorOf(FCanvas->Font.Color));
    p->drawText(r.adjusted(2, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine),
                Item->Caption());
}

// ---------------------------------------------------------------------------------------------
// TLVHeader

TLVHeader::TLVHeader(TMyCustomListView* View) : QHeaderView(Qt::Horizontal, View), FView(View)
{
    connect(this, &QHeaderView::sectionClicked, this,
            [this](int logical) { GuardEvent([&] { FView->HeaderClicked(logical); }); });
    // Qt emits this signal for widths set by code as well. Only a change made while the left
    // button is down, and not flagged as internal, counts as the user resizing. The first one
    // reports the start of the drag, and each one, including the first, reports progress.
    connect(this, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        if (!FPressed || FInternal)
            return;
        GuardEvent([&] {
            if (!FResizing) {
                FResizing = true;
                FResized = logical;
                FView->HeaderResizeBegun(visualIndex(logical), size);
            }
            FView->HeaderResizing(visualIndex(logical), size);
        });
    });
    // Acts on the first move of a drag only; FDragging blocks the rest until the next press. The
    // logical index is stored because it stays the same while the visual position changes.
    connect(this, &QHeaderView::sectionMoved, this, [this](int logical, int oldVisual, int) {
        if (!FPressed || FInternal || FDragging)
            return;
        FDragging = true;
        FMoved = logical;
        GuardEvent([&] { FView->HeaderDragBegun(oldVisual); });
    });
    connect(this, &QHeaderView::sectionHandleDoubleClicked, this, [this](int logical) {
        GuardEvent([&] {
            // Fits the section to its contents, then copies the resulting width into the column so
            // that both agree.
            if (TMyListColumn* column = FView->ColumnByOrderTag(logical)) {
                FView->D->Tree->resizeColumnToContents(logical);
                column->SetWidth(sectionSize(logical));
            }
            if (FView->HasPaintHandler(dtControl, cdPrePaint))
                FView->ItemView()->viewport()->update();
        });
    });
}

void TLVHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Stays false if the handler throws, and the standard section is drawn instead.
    bool done = false;
    painter->save();
    GuardEvent([&] { done = FView->PaintHeaderSection(painter, rect, logicalIndex); });
    painter->restore();
    if (!done)
        QHeaderView::paintSection(painter, rect, logicalIndex);
}

void TLVHeader::mousePressEvent(QMouseEvent* e)
{
    FPressed = e->button() == Qt::LeftButton;
    FResizing = false;
    FDragging = false;
    QHeaderView::mousePressEvent(e);
}

void TLVHeader::mouseReleaseEvent(QMouseEvent* e)
{
    // The base class goes first, while FPressed is still set, because Qt may finish a section move
    // on release and emit sectionMoved from here. The flags are therefore read only afterwards.
    QHeaderView::mouseReleaseEvent(e);
    const bool resizing = FResizing;
    const bool dragging = FDragging;
    // Reset before the code below changes widths: the resize signals this causes must not be taken
    // for another user drag.
    FPressed = FResizing = FDragging = false;
    GuardEvent([&] {
        if (resizing && FResized >= 0) {
            if (TMyListColumn* column = FView->ColumnByOrderTag(FResized)) {
                // The final width is held within the column's limits, where a maximum of 0 means
                // no upper limit. With limits 20 and 100, a drag to 120 ends at 100 and a drag to
                // 10 ends at 20.
                int32_t w = sectionSize(FResized);
                if (w <= column->MinWidth())
                    w = column->MinWidth();
                else if (column->MaxWidth() > 0 && w >= column->MaxWidth())
                    w = column->MaxWidth();
                column->SetWidth(w);
                FView->RefreshColumn(column);
                FView->HeaderResizeEnded(visualIndex(FResized), w);
            }
        }
        if (dragging) {
            FView->FUpdatingColumnOrder = true;
            FView->HeaderDragEnded(visualIndex(FMoved));
            FView->SyncColumnOrder();
        }
    });
}

void TLVHeader::contextMenuEvent(QContextMenuEvent* e)
{
    const int logical = logicalIndexAt(e->pos());
    TMyListColumn* column = logical >= 0 ? FView->ColumnByOrderTag(logical) : nullptr;
    if (!column) {
        QHeaderView::contextMenuEvent(e);
        return;
    }
    // The handler gets the position in the coordinates of the list view, not those of the header.
    const QPoint p = FView->mapFromGlobal(e->globalPos());
    GuardEvent([&] { FView->ColumnRightClicked(column, Point(p.x(), p.y())); });
    e->accept();
}

// ---------------------------------------------------------------------------------------------
// TLVMouse

bool TLVMouse::Press(QAbstractItemView* View, QMouseEvent* E)
{
    FArmed = false;
    if (E->button() != Qt::LeftButton)
        return false;
    const QPoint pos = E->position().toPoint();
    const QModelIndex index = View->indexAt(pos);
    TMyListItem* item = index.isValid() ? FView->Items()->Item(index.row()) : nullptr;
    // With multiple selection, Shift and Ctrl change the selection, so such a press is left to Qt.
    // In a single selection list the modifiers do not prevent a drag.
    const bool shiftOrCtrl = E->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (FView->DragMode == dmAutomatic && item && item->Selected() &&
        (!FView->MultiSelect() || !shiftOrCtrl)) {
        // Pressing a selected item may begin a drag; the selection stays until the mouse is released.
        View->setFocus(Qt::MouseFocusReason);
        FArmed = true;
        FPressPos = pos;
        FDragItem = item;
        return true;
    }
    return false;
}

bool TLVMouse::Move(QAbstractItemView* View, QMouseEvent* E)
{
    const QPoint pos = E->position().toPoint();
    // The distance is the sum of both axes. With a start distance of 10, a movement of 6 across
    // and 4 down begins the drag.
    if (FArmed && !FDragging && (pos - FPressPos).manhattanLength() >= QApplication::startDragDistance()) {
        FDragging = true;
        FView->FLastDropTarget = nullptr;
        View->viewport()->setCursor(Qt::DragMoveCursor);
    }
    // An armed press swallows small movements too, otherwise the view would start selecting with
    // the mouse before the drag distance is reached.
    if (!FDragging)
        return FArmed;
    GuardEvent([&] { UpdateDropTarget(View, pos); });
    return true;
}

void TLVMouse::UpdateDropTarget(QAbstractItemView* View, const QPoint& Pos)
{
    if (!View->viewport()->rect().contains(Pos)) {
        // Leaving: the target is remembered and loses its highlight.
        if (TMyListItem* target = FView->DropTarget(); target && target != FView->FLastDropTarget) {
            target->SetDropTarget(false);
            FView->FLastDropTarget = target;
        }
        return;
    }
    const QModelIndex index = View->indexAt(Pos);
    TMyListItem* item = index.isValid() ? FView->Items()->Item(index.row()) : nullptr;
    // Over empty space nothing is updated, so the last target keeps its highlight.
    if (!item)
        return;
    // While the mouse stays on an accepted target OnDragOver is not asked again. An item that
    // refused is not highlighted, so it is asked on every move.
    if (item->DropTarget() && item != FView->FLastDropTarget)
        return;
    FView->FLastDropTarget = nullptr;
    // Goes through the whole list so that at most one item is left highlighted.
    for (int32_t r = 0; r < FView->Items()->Count(); ++r)
        if (TMyListItem* other = FView->Items()->Item(r); other && other != item && other->DropTarget())
            other->SetDropTarget(false);
    // Without an OnDragOver handler no item accepts. With one, the answer starts as true and the
    // handler has to clear it to refuse.
    bool accept = false;
    if (FView->OnDragOver) {
        accept = true;
        FView->OnDragOver(FView, FView, Pos.x(), Pos.y(), accept);
    }
    item->SetDropTarget(accept);
}

bool TLVMouse::Release(QAbstractItemView* View, QMouseEvent* E)
{
    if (E->button() != Qt::LeftButton)
        return false;
    const QPoint pos = E->position().toPoint();
    const bool armed = FArmed;
    const bool dragged = FDragging;
    // Cleared before any handler runs; the copies above decide what this release means.
    FArmed = FDragging = false;
    if (dragged) {
        View->viewport()->unsetCursor();
        GuardEvent([&] {
            TMyListItem* target = nullptr;
            for (int32_t r = 0; r < FView->Items()->Count() && !FView->OwnerData(); ++r)
                if (TMyListItem* item = FView->Items()->Item(r); item->DropTarget())
                    target = item;
            bool accept = false;
            // The handler is asked again at the release point, so the drop depends on this answer
            // and not on the highlight. A release outside the viewport never drops.
            if (View->viewport()->rect().contains(pos) && FView->OnDragOver) {
                accept = true;
                FView->OnDragOver(FView, FView, pos.x(), pos.y(), accept);
            }
            FView->FLastDropTarget = nullptr;
            if (target)
                target->SetDropTarget(false);
            if (accept && FView->OnDragDrop)
                FView->OnDragDrop(FView, FView, pos.x(), pos.y());
            // Comes after OnDragDrop, since that handler may have rearranged the items.
            if (accept && FView->SortType() == stIndex)
                FView->UpdateSortIndex();
            // Reported for refused drags as well, not only after a drop.
            if (FView->OnEndDrag)
                FView->OnEndDrag(FView);
        });
    } else if (armed) {
        // A press on a selected item that did not become a drag is a plain click.
        const QModelIndex index = View->indexAt(pos);
        if (index.isValid() && !(E->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            View->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
    }
    FDragItem = nullptr;
    // Looked up again because the drop handlers may have moved or removed items. OnMouseUp is
    // reported over an item, or after a drag wherever it ended.
    const QModelIndex under = View->indexAt(pos);
    if (FView->OnMouseUp && (under.isValid() || dragged)) {
        const TShiftState shift = TShiftState((E->modifiers() & Qt::ShiftModifier ? ssShift : 0) |
                                              (E->modifiers() & Qt::ControlModifier ? ssCtrl : 0) |
                                              (E->modifiers() & Qt::AltModifier ? ssAlt : 0));
        GuardEvent([&] { FView->OnMouseUp(FView, mbLeft, shift, pos.x(), pos.y()); });
    }
    // Must match what Press returned: Qt did not see the press of an armed item, so it does not
    // get the release either.
    return armed || dragged;
}

bool TLVMouse::ToolTip(QAbstractItemView* View, QHelpEvent* E)
{
    if (!FView->OnInfoTip)
        return false;
    const QModelIndex index = View->indexAt(E->pos());
    TMyListItem* item = index.isValid() ? FView->Items()->Item(index.row()) : nullptr;
    if (!item)
        return false;
    // The caption is what appears if QueryInfoTip leaves the text alone or throws.
    QString tip = item->Caption();
    GuardEvent([&] { FView->QueryInfoTip(item, tip); });
    const TRect r = item->DisplayRect(drBounds);
    const QRect bounds(r.Left, r.Top, r.Width(), r.Height());
    const QPoint at =
        View->viewport()->mapToGlobal(QPoint(bounds.left() + ScaleDpi(16), bounds.top() + ScaleDpi(16)));
    // Passing the item's bounds makes Qt hide the tip once the mouse leaves them.
    QToolTip::showText(at, tip, View->viewport(), bounds);
    return true;
}

bool TLVMouse::ContextMenu(QAbstractItemView* View, QContextMenuEvent* E)
{
    View->setFocus(Qt::OtherFocusReason);
    QPoint pos = E->pos();
    // A menu opened from the keyboard has no useful mouse position, so it appears at the middle of
    // the selected item. Bounds from 10 to 110 across and 40 to 60 down give the point 60, 50.
    if (E->reason() == QContextMenuEvent::Keyboard) {
        if (TMyListItem* item = FView->Selected()) {
            const TRect r = item->DisplayRect(drSelectBounds);
            pos = QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        }
    }
    if (!FView->PopupMenu)
        return false;
    FView->PopupMenu->popup(View->viewport()->mapToGlobal(pos));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Inner views

bool TLVMouse::StartEdit(QAbstractItemView* View, const QModelIndex& Index,
                         QAbstractItemView::EditTrigger Trigger)
{
    if (!Index.isValid() || FView->ReadOnly() || FView->IsEditing())
        return false;
    // Qt passes AllEditTriggers when code asks for an edit, so that is allowed whatever triggers
    // are enabled. User actions must match one of them.
    if (Trigger != QAbstractItemView::AllEditTriggers && !(View->editTriggers() & Trigger))
        return false;
    if (!(Index.model()->flags(Index) & Qt::ItemIsEditable))
        return false;
    TMyListItem* item = FView->Items()->Item(Index.row());
    if (!item)
        return false;
    // Remains false if the handler throws, which refuses the edit. The handler is asked last,
    // after the cheaper tests have passed.
    bool allowed = false;
    FView->FNewItem = false;
    GuardEvent([&] { allowed = FView->ItemEditAllowed(item); });
    if (!allowed)
        return false;
    // Kept for EditorClosing, which gets no index and needs to know which item was being edited.
    FView->D->EditItem = item;
    FView->FNewItem = item->Caption().isEmpty();
    return true;
}

void TLVMouse::EditorClosing(bool Cancelled)
{
    TMyListItem* item = FView->D->EditItem;
    // An edit that began on an empty caption reports its end even when cancelled.
    if (Cancelled && FView->FNewItem)
        GuardEvent([&] { FView->ItemEdited(item, QString()); });
    FView->FNewItem = false;
    FView->D->EditItem = nullptr;
}

namespace {

// Runs Handler with its exceptions caught; true when it consumed the event.
bool Consumed(const std::function<bool()>& Handler)
{
    // Stays false when Handler throws, so the event then goes on to Qt's own handling.
    bool used = false;
    GuardEvent([&] { used = Handler(); });
    return used;
}

} // namespace

template <typename TBase>
void TLVInnerView<TBase>::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // RevertModelCache is the hint Qt's delegate gives when an edit is cancelled, for instance
    // with Escape. The base class closes the editor only after the edit state has been settled.
    FView->D->Mouse->EditorClosing(hint == QAbstractItemDelegate::RevertModelCache);
    TBase::closeEditor(editor, hint);
}

template <typename TBase> void TLVInnerView<TBase>::paintEvent(QPaintEvent* e)
{
    auto* delegate = static_cast<TLVDelegate*>(this->itemDelegate());
    bool draw = true;
    {
        // This painter lives in its own block because a widget can have only one active painter,
        // and the base paintEvent opens another on the same viewport.
        QPainter p(this->viewport());
        draw = delegate->ControlStage(&p, this->viewport(), cdPrePaint);
    }
    if (draw)
        TBase::paintEvent(e);
    // The post-paint stage and PaintOver run even when the pre-paint stage suppressed the default
    // drawing.
    QPainter p(this->viewport());
    delegate->ControlStage(&p, this->viewport(), cdPostPaint);
    PaintOver(p);
}

template <typename TBase> bool TLVInnerView<TBase>::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && FView->D->Mouse->ToolTip(this, static_cast<QHelpEvent*>(event)))
        return true;
    return TBase::viewportEvent(event);
}

template <typename TBase> void TLVInnerView<TBase>::mousePressEvent(QMouseEvent* e)
{
    if (!Consumed([&] { return FView->D->Mouse->Press(this, e); }))
        TBase::mousePressEvent(e);
}

template <typename TBase> void TLVInnerView<TBase>::mouseMoveEvent(QMouseEvent* e)
{
    if (!Consumed([&] { return FView->D->Mouse->Move(this, e); }))
        TBase::mouseMoveEvent(e);
}

template <typename TBase> void TLVInnerView<TBase>::mouseReleaseEvent(QMouseEvent* e)
{
    if (!Consumed([&] { return FView->D->Mouse->Release(this, e); }))
        TBase::mouseReleaseEvent(e);
}

template <typename TBase> void TLVInnerView<TBase>::contextMenuEvent(QContextMenuEvent* e)
{
    if (!Consumed([&] { return FView->D->Mouse->ContextMenu(this, e); }))
        TBase::contextMenuEvent(e);
}

// The member templates are defined in this source file, so both instances are created explicitly
// here for use elsewhere.
template class TLVInnerView<QTreeView>;
template class TLVInnerView<QListView>;

bool TLVTreeView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Only the caption can be edited, so a trigger on any cell, say in column 3, opens the editor
    // in column 0 of the same row.
    const QModelIndex first = index.sibling(index.row(), 0);
    if (!FView->D->Mouse->StartEdit(this, first, trigger))
        return false;
    return QTreeView::edit(first, trigger, event);
}

void TLVTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    auto* delegate = static_cast<TLVDelegate*>(itemDelegate());
    // Owner drawing bypasses the row stages and the cells altogether. The option does not yet
    // carry the row's selection at this point, hence the question to the selection model.
    if (FView->OwnerDraw()) {
        QStyleOptionViewItem opt = option;
        if (selectionModel()->isSelected(index.sibling(index.row(), 0)))
            opt.state |= QStyle::State_Selected;
        delegate->OwnerDrawRow(painter, opt, index.row());
        return;
    }
    if (delegate->BeginRow(painter, option, index.row())) {
        const TLVRowPaint& rp = FView->D->RowPaint;
        // Fills the full row width with the handler's colour first, so parts not covered by cells
        // match the cells.
        if (rp.Changed)
            painter->fillRect(option.rect, rp.Back);
        QTreeView::drawRow(painter, option, index);
    }
    // Also called for a row that BeginRow refused, so the row record is cleared and the post-paint
    // stage still takes place.
    delegate->EndRow(painter, option, index.row());
}

bool TLVIconView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!FView->D->Mouse->StartEdit(this, index, trigger))
        return false;
    return QListView::edit(index, trigger, event);
}

void TLVIconView::PaintOver(QPainter& p)
{
    if (FView->ShowWorkAreas() && (FView->ViewStyle() == vsIcon || FView->ViewStyle() == vsSmallIcon)) {
        // Areas are in item coordinates; the scroll offsets are the view origin.
        const QPoint origin(horizontalOffset(), verticalOffset());
        for (const TMyWorkArea& area : FView->WorkAreas()) {
            const QRect r = QRect(area.Rect.Left, area.Rect.Top, area.Rect.Width(), area.Rect.Height())
                                .translated(-origin);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ColorOf(area.Color), 1, Qt::DotLine));
            // An outline one pixel wide extends one pixel past the rectangle's size to the right
            // and below, so it is shrunk by one to stay inside the area.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            if (!area.DisplayName.isEmpty()) {
                p.setPen(QPen(ColorOf(area.Color), 1, Qt::SolidLine));
                // drawText expects the baseline, so the ascent is added to place the name directly
                // below the area. With top 10, height 50 and ascent 12, bottom() is 59 and the
                // baseline is at 72.
                p.drawText(QPoint(r.left(), r.bottom() + 1 + p.fontMetrics().ascent()), area.DisplayName);
            }
        }
    }
}
