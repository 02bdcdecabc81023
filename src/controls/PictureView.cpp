/*
 * Shows a list of opaque item pointers as a grid of equal tiles that scrolls vertically, and
 * handles selection and drag and drop on it. Changes to the list go through Changed, which
 * recomputes the columns and the scroll range; hit tests, tile rectangles and painting then share
 * the same pitch and FVertOffset. Selection is kept as item pointers, while the anchor, range and
 * clicked positions are indexes. A mouse press selects or arms a drag, a move past the drag
 * distance activates it, and the release completes the click or the drop. Drawing, comparing and
 * accepting drops are left to the On... callbacks.
 */
#include "controls/PictureView.h"

#include "foundation/Basics.h"
#include "foundation/widgets/MyStdCtrls.h"

#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <algorithm>

TPictureView::TPictureView(QWidget* AOwner) : QWidget(AOwner)
{
    resize(150, 180);
    // Moves must arrive without a pressed button too, because mouseMoveEvent switches the cursor
    // over tiles.
    setMouseTracking(true);
    // Qt does not erase the background with this attribute, so paintEvent has to fill the client
    // area itself before drawing tiles.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    FScrollBar = new TScrollBar95(this);
    FScrollBar->setOrientation(Qt::Vertical);
    FScrollBar->setSingleStep(1);
    // The bar's position is the pixel offset that hit tests add to Y and tile rectangles subtract
    // from it.
    FScrollBar->OnScroll = [this](QObject*, TScrollCode, int32_t& Pos) {
        if (Pos != FVertOffset) {
            FVertOffset = Pos;
            update();
        }
    };
    FTimer = new QTimer(this);
    // While a drag stays near the top or bottom edge, this gives at most four scroll steps a
    // second.
    FTimer->setInterval(250);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
}

// The bar and the timer are children of this widget, so Qt deletes them. The items are not owned
// and are not deleted here.
TPictureView::~TPictureView() = default;

int32_t TPictureView::TileW() const
{
    return FPicFormat == pfRectangle ? FPictureWidth : FPictureSize;
}

int32_t TPictureView::TileH() const
{
    return FPicFormat == pfRectangle ? FPictureHeight : FPictureSize;
}

int32_t TPictureView::PitchX() const
{
    return FPicFormat == pfRectangle ? FPictureDeltaX : FPictureDelta;
}

int32_t TPictureView::PitchY() const
{
    return FPicFormat == pfRectangle ? FPictureDeltaY : FPictureDelta;
}

// The tile area ends at the left edge of the scroll bar, so the bar must be placed before any
// layout. The lower bound keeps the width from going negative when the widget is narrower than the
// bar.
QRect TPictureView::ClientRect() const
{
    return QRect(0, 0, std::max(0, FScrollBar->x()), height());
}

// A pitch is one tile plus one space: tiles of 100 with a space of 10 repeat every 110 pixels.
// Both formats are recomputed, so switching the format finds its pitch ready.
void TPictureView::SizesChanged()
{
    FPictureDelta = FPictureSize + FPictureSpace;
    FPictureDeltaX = FPictureWidth + FPictureSpace;
    FPictureDeltaY = FPictureHeight + FPictureSpace;
    DoLayout();
    update();
}

void TPictureView::SetPicFormat(TPicFormat Value)
{
    if (Value != FPicFormat) {
        FPicFormat = Value;
        SizesChanged();
    }
}

void TPictureView::SetPictureSize(int32_t Value)
{
    if (Value != FPictureSize) {
        FPictureSize = Value;
        SizesChanged();
    }
}

void TPictureView::SetPictureHeight(int32_t Value)
{
    if (Value != FPictureHeight) {
        FPictureHeight = Value;
        SizesChanged();
    }
}

void TPictureView::SetPictureWidth(int32_t Value)
{
    if (Value != FPictureWidth) {
        FPictureWidth = Value;
        SizesChanged();
    }
}

void TPictureView::SetPictureSpace(int32_t Value)
{
    if (Value != FPictureSpace) {
        FPictureSpace = Value;
        SizesChanged();
    }
}

void TPictureView::ChangeScale(int32_t M, int32_t D)
{
    if (M == D || D == 0)
        return;
    for (int32_t* v : {&FPictureSize, &FPictureHeight, &FPictureWidth, &FPictureSpace, &FPictureDelta,
                       &FPictureDeltaX, &FPictureDeltaY})
        *v = MulDiv(*v, M, D);
    DoLayout();
    update();
}

void TPictureView::SetMultiSelect(bool Value)
{
    FMultiSelect = Value;
    if (!Value)
        ClearSelection(true);
}

void TPictureView::SetEmptyText(const QString& Value)
{
    if (Value != FEmptyText) {
        FEmptyText = Value;
        update();
    }
}

void TPictureView::SetEnabled(bool Value)
{
    if (Value != FEnabled) {
        FEnabled = Value;
        update();
    }
}

void TPictureView::SetBordered(bool Value)
{
    if (Value != FBorder) {
        FBorder = Value;
        // The bar moves in by two pixels with a border, which changes the client width and so
        // possibly the columns. The handler ignores its event argument, so null is fine here.
        resizeEvent(nullptr);
    }
}

void* TPictureView::Item(int32_t Index) const
{
    return Index >= 0 && Index < Count() ? FInfos[Index] : nullptr;
}

void TPictureView::SetItem(int32_t Index, void* Value)
{
    if (Index < 0 || Index >= Count())
        return;
    // The selection holds pointers, so the old pointer is swapped for the new one there first;
    // once FInfos is overwritten it could no longer be looked up.
    const auto sel = std::find(FSelected.begin(), FSelected.end(), FInfos[Index]);
    if (sel != FSelected.end())
        *sel = Value;
    if (FSelectedItem == FInfos[Index])
        FSelectedItem = Value;
    FInfos[Index] = Value;
    Changed();
}

// A null item, like an index out of range, counts as not selected.
bool TPictureView::Selected(int32_t Index) const
{
    const void* item = Item(Index);
    return item && std::find(FSelected.begin(), FSelected.end(), item) != FSelected.end();
}

void TPictureView::SetSelected(int32_t Index, bool Value)
{
    if (Index >= 0 && Index < Count())
        DoSelect(Index, Value, true);
}

// Deselects the previous item without an event and selects the new one with an event. A value that
// is not in the list is still stored in FSelectedItem, but it selects no tile and leaves the
// anchor alone.
void TPictureView::SetSelectedItem(void* Value)
{
    if (Value == FSelectedItem)
        return;
    if (FSelectedItem) {
        const auto old = std::find(FInfos.begin(), FInfos.end(), FSelectedItem);
        if (old != FInfos.end())
            DoSelect(static_cast<int32_t>(old - FInfos.begin()), false, false);
    }
    FSelectedItem = Value;
    const auto it = std::find(FInfos.begin(), FInfos.end(), Value);
    if (Value && it != FInfos.end()) {
        const auto index = static_cast<int32_t>(it - FInfos.begin());
        DoSelect(index, true, true);
        // The new item becomes the anchor, so a later Shift click builds its range from here.
        FLastSelItemIdx = FSelStart = FSelEnd = index;
    }
}

bool TPictureView::AutoScrolling() const
{
    return FTimer->isActive();
}

// Gives widget coordinates, already scrolled. With 3 columns, a pitch of 110 and a space of 10,
// index 4 is column 1, row 1 and starts at x 120, y 120 minus the offset. Without columns the
// result is empty; an index past the end is not checked.
QRect TPictureView::TileRect(int32_t Index) const
{
    if (FCols <= 0 || Index < 0)
        return {};
    const int32_t col = Index % FCols;
    const int32_t row = Index / FCols;
    return QRect(FPictureSpace + col * PitchX(), FPictureSpace + row * PitchY() - FVertOffset, TileW(), TileH());
}

// The layout is refreshed even inside BeginUpdate, so index and position lookups stay usable
// there; only the repaint waits.
void TPictureView::Changed()
{
    DoLayout();
    if (FNoUpdate == 0)
        update();
}

void TPictureView::DoLayout()
{
    if (FInfos.empty()) {
        FCols = FRows = 0;
        return;
    }
    const QRect client = ClientRect();
    const int32_t cx = PitchX(), cy = PitchY();
    FCols = cx > 0 ? client.width() / cx : 0;
    // The client area is narrower than one pitch. Zero columns is the state that hit tests and
    // TileRect check before they divide by FCols.
    if (FCols == 0) {
        FRows = 0;
        return;
    }
    // Rounds up for a partly filled last row: 7 items in 3 columns need 3 rows.
    FRows = Count() / FCols + (Count() % FCols ? 1 : 0);
    FScrollBar->setSingleStep(cy);
    // The extra space leaves the same gap below the last row as above the first: 3 rows of 110
    // plus 10 make 340.
    FScrollBar->SetMax(FRows * cy + FPictureSpace);
    FScrollBar->SetPageSize(client.height());
}

int32_t TPictureView::AddItem(void* Item)
{
    FInfos.push_back(Item);
    Changed();
    return Count() - 1;
}

void TPictureView::AddItems(const TPictureView* Source)
{
    if (Source)
        InsertItems(Count(), Source);
}

void TPictureView::AddSelItems(const TPictureView* Source)
{
    if (Source)
        InsertSelItems(Count(), Source);
}

// Compares pointers against the growing list, so an item that occurs twice in the source is added
// once.
void TPictureView::AddUnique(const TPictureView* Source)
{
    if (!Source)
        return;
    for (void* item : Source->FInfos)
        if (std::find(FInfos.begin(), FInfos.end(), item) == FInfos.end())
            FInfos.push_back(item);
    Changed();
}

void TPictureView::InsertItem(int32_t Index, void* Item)
{
    Index = std::clamp(Index, 0, Count());
    FInfos.insert(FInfos.begin() + Index, Item);
    Changed();
}

void TPictureView::InsertItems(int32_t Index, const TPictureView* Source)
{
    if (!Source)
        return;
    // Works on a copy, because Source may be this view and inserting a vector's own range into
    // itself is not allowed.
    const std::vector<void*> items = Source->FInfos;
    FInfos.insert(FInfos.begin() + std::clamp(Index, 0, Count()), items.begin(), items.end());
    Changed();
}

void TPictureView::InsertSelItems(int32_t Index, const TPictureView* Source)
{
    if (!Source)
        return;
    const std::vector<void*> items = Source->FSelected;
    FInfos.insert(FInfos.begin() + std::clamp(Index, 0, Count()), items.begin(), items.end());
    Changed();
}

// Drops the item from the selection as well, without a select event. As the selection is by
// pointer, another entry with the same pointer loses its selection too.
void TPictureView::DeleteItem(int32_t Index)
{
    if (Index < 0 || Index >= Count())
        return;
    void* item = FInfos[Index];
    if (FSelectedItem == item)
        FSelectedItem = nullptr;
    std::erase(FSelected, item);
    FInfos.erase(FInfos.begin() + Index);
    Changed();
}

int32_t TPictureView::RemoveItem(void* Item)
{
    const auto it = std::find(FInfos.begin(), FInfos.end(), Item);
    if (it == FInfos.end())
        return -1;
    const auto index = static_cast<int32_t>(it - FInfos.begin());
    DeleteItem(index);
    return index;
}

void TPictureView::Clear()
{
    FInfos.clear();
    FSelected.clear();
    FSelectedItem = nullptr;
    FLastSelItemIdx = FSelStart = FSelEnd = FClickedItemIdx = -1;
    Changed();
}

void TPictureView::FillItems(const std::vector<void*>& Items)
{
    FLastSelItemIdx = FSelStart = FSelEnd = FClickedItemIdx = -1;
    FSelected.clear();
    FSelectedItem = nullptr;
    FInfos = Items;
    Changed();
    // Comes after Changed, so that the bar already has the range of the new list.
    FScrollBar->SetPosition(0);
}

void TPictureView::GetItems(std::vector<void*>* Items) const
{
    if (Items)
        *Items = FInfos;
}

// Replaces the selection as a whole, whatever FMultiSelect says, and fires no select event.
void TPictureView::SelectAll()
{
    FSelected = FInfos;
    update();
}

void TPictureView::SelectNone()
{
    FSelected.clear();
    update();
}

void TPictureView::SelectInvert()
{
    std::vector<void*> inverted;
    for (void* item : FInfos)
        if (std::find(FSelected.begin(), FSelected.end(), item) == FSelected.end())
            inverted.push_back(item);
    FSelected = std::move(inverted);
    update();
}

// ToIndex is the position after the item has been taken out: moving index 0 to 2 in A B C D gives
// B C A D. A target past the end is cut to the last index. The selection needs no change, as it
// holds pointers.
void TPictureView::MoveItem(int32_t FromIndex, int32_t ToIndex)
{
    if (FromIndex < 0 || FromIndex >= Count() || ToIndex < 0)
        return;
    ToIndex = std::min(ToIndex, Count() - 1);
    void* item = FInfos[FromIndex];
    FInfos.erase(FInfos.begin() + FromIndex);
    FInfos.insert(FInfos.begin() + ToIndex, item);
    Changed();
}

void TPictureView::MoveSelectedItems(int32_t ToStartIndex)
{
    BeginUpdate();
    int32_t to = ToStartIndex;
    for (void* item : std::vector<void*>(FSelected)) {
        const auto it = std::find(FInfos.begin(), FInfos.end(), item);
        if (it == FInfos.end())
            continue;
        MoveItem(static_cast<int32_t>(it - FInfos.begin()), to++);
    }
    EndUpdate();
}

// Quicksort in place over the inclusive range L to R. It recurses into the left part and loops on
// the right one. OnCompare must be set and consistent, because the inner scans have no bounds
// check and rely on the pivot to stop them. Equal items may change their order.
void TPictureView::SortRange(int32_t L, int32_t R)
{
    auto compare = [this](void* A, void* B) {
        // A handler that leaves the result untouched reports the two items as equal.
        int32_t c = 0;
        OnCompare(this, A, B, c);
        return c;
    };
    while (L < R) {
        int32_t i = L, j = R;
        // The pivot is held by value, since the swaps may move its entry.
        void* pivot = FInfos[(L + R) / 2];
        while (i <= j) {
            while (compare(FInfos[i], pivot) < 0)
                ++i;
            while (compare(FInfos[j], pivot) > 0)
                --j;
            if (i <= j)
                std::swap(FInfos[i++], FInfos[j--]);
        }
        if (L < j)
            SortRange(L, j);
        L = i;
    }
}

void TPictureView::Sort()
{
    if (FInfos.empty() || !OnCompare)
        return;
    SortRange(0, Count() - 1);
    update();
}

// Returns -1 for the gaps as well as for positions outside the items. The gap belongs to the left
// and top of each tile: with a pitch of 110 and a space of 10, X 115 is column 1 but lies before
// its tile at 120, while X 125 hits it.
int32_t TPictureView::GetItemIndexAtPos(int32_t X, int32_t Y) const
{
    const int32_t cx = PitchX(), cy = PitchY();
    const int32_t y = Y + FVertOffset;
    if (FCols <= 0 || X < FPictureSpace || X > FCols * cx || y < FPictureSpace)
        return -1;
    const int32_t col = X / cx;
    if (X < col * cx + FPictureSpace)
        return -1;
    const int32_t row = y / cy;
    const int32_t index = col + row * FCols;
    if (y >= row * cy + FPictureSpace && index < Count())
        return index;
    return -1;
}

// Unlike the hit test, gaps count as part of the cell. Positions before the first cell are pulled
// to zero, and anything past the last item gives Count(), the place for appending.
int32_t TPictureView::GetDragIndex(int32_t X, int32_t Y) const
{
    if (FCols <= 0)
        return Count();
    const int32_t index = std::max(0, X) / PitchX() + (std::max(0, Y + FVertOffset) / PitchY()) * FCols;
    return std::min(index, Count());
}

void TPictureView::MakeVisible(void* Item)
{
    const auto it = std::find(FInfos.begin(), FInfos.end(), Item);
    if (FCols <= 0 || it == FInfos.end())
        return;
    const int32_t row = static_cast<int32_t>(it - FInfos.begin()) / FCols;
    // Puts the item's row at the top unless the end of the list comes first: with a maximum of 340
    // and a page of 180, row 2 asks for 220 and gets 160. The outer bound of zero has to come
    // last, as a list shorter than the page makes the difference negative.
    FScrollBar->SetPosition(std::max(0, std::min(FScrollBar->Max() - FScrollBar->PageSize(), row * PitchY())));
}

// Calls nest. The counter holds back the repaints of Changed and RepaintItem, but not the direct
// update calls elsewhere.
void TPictureView::BeginUpdate()
{
    ++FNoUpdate;
}

void TPictureView::EndUpdate()
{
    if (FNoUpdate < 1)
        return;
    if (--FNoUpdate == 0)
        update();
}

void TPictureView::RepaintItem(int32_t Index)
{
    const QRect r = TileRect(Index);
    if (!r.isEmpty() && FNoUpdate == 0)
        update(r);
}

void TPictureView::FireSelect(int32_t Index)
{
    if (OnSelectItem && Index >= 0 && Index < Count())
        OnSelectItem(this, Index, FInfos[Index]);
}

// Index must be valid, as it is used unchecked. Nothing happens if the item already has the wanted
// state, which keeps duplicates out of FSelected and suppresses needless events. The event covers
// deselecting too and comes after the change, so a handler can ask Selected.
void TPictureView::DoSelect(int32_t Index, bool Value, bool Event)
{
    void* item = FInfos[Index];
    const auto it = std::find(FSelected.begin(), FSelected.end(), item);
    if (Value == (it != FSelected.end()))
        return;
    if (Value)
        FSelected.push_back(item);
    else
        FSelected.erase(it);
    RepaintItem(Index);
    if (Event)
        FireSelect(Index);
}

// Fires no events. Marking the tiles before the list is emptied works because update only
// schedules the painting, which then sees them unselected.
void TPictureView::ClearSelection(bool Repaint)
{
    if (Repaint)
        for (void* item : FSelected) {
            const auto it = std::find(FInfos.begin(), FInfos.end(), item);
            if (it != FInfos.end())
                RepaintItem(static_cast<int32_t>(it - FInfos.begin()));
        }
    FSelected.clear();
}

void TPictureView::SelectOne(int32_t Index)
{
    if (Index == FLastSelItemIdx)
        return;
    ClearSelection(true);
    FLastSelItemIdx = Index;
    if (Index < 0 || Index >= Count())
        return;
    // When no drag is armed, the event and FSelectedItem are left to mouseReleaseEvent, which
    // recognises the tile by FLastSelItemIdx.
    DoSelect(Index, true, FDragArmed);
    if (FDragArmed)
        FSelectedItem = FInfos[Index];
}

void TPictureView::mousePressEvent(QMouseEvent* e)
{
    if (!FEnabled)
        return;
    const Qt::MouseButton button = e->button();
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const QPoint p = e->position().toPoint();
    const int32_t index = GetItemIndexAtPos(p.x(), p.y());
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    FClickedItemIdx = index;
    FDragArmed = false;
    if (button == Qt::RightButton && Selected(index)) {
        // A right click on a selected tile keeps the whole selection for the context menu; with -1
        // the release changes nothing either.
        FClickedItemIdx = -1;
    } else if (FCanDrag && button == Qt::LeftButton && e->buttons() == Qt::LeftButton &&
               e->modifiers() == Qt::NoModifier && FMultiSelect && Selected(index)) {
        // Pressing on a selected tile may start dragging all selected items, so the selection is
        // left alone for now. If no drag follows, EndDrag reduces it to this tile, which it finds
        // through FLastSelItemIdx.
        FDragArmed = true;
        FDragStart = p;
        FLastSelItemIdx = index;
        FClickedItemIdx = -1;
    } else {
        // Armed before the selection is changed, because SelectOne reads FDragArmed to decide
        // about its event.
        if (FCanDrag && button == Qt::LeftButton && e->buttons() == Qt::LeftButton &&
            e->modifiers() == Qt::NoModifier) {
            FDragArmed = true;
            FDragStart = p;
        }
        if (!FMultiSelect) {
            SelectOne(index);
        } else if (!FExtendedSelect) {
            if (index >= 0)
                DoSelect(index, !Selected(index), true);
        } else if (shift) {
            if (index >= 0) {
                ClearSelection(true);
                // Ctrl with Shift widens the existing range: 2 to 4 becomes 2 to 6 on a click at
                // 6, and stays as it is on a click at 3.
                if (ctrl && FSelStart >= 0) {
                    if (index < FSelStart)
                        FSelStart = index;
                    else if (index > FSelEnd)
                        FSelEnd = index;
                } else if (FLastSelItemIdx < 0) {
                    // Without an anchor the clicked item alone forms the range.
                    FSelStart = FSelEnd = FLastSelItemIdx = index;
                } else {
                    // The anchor itself does not move, so with anchor 5 a click at 2 selects 2 to
                    // 5 and a following click at 8 selects 5 to 8.
                    FSelStart = std::min(FLastSelItemIdx, index);
                    FSelEnd = std::max(FLastSelItemIdx, index);
                }
                // The range is selected silently, and one event for the clicked tile follows.
                for (int32_t i = FSelStart; i <= FSelEnd && i < Count(); ++i)
                    DoSelect(i, true, false);
                FireSelect(index);
            }
        } else if (!ctrl) {
            ClearSelection(true);
            // Without this reset, SelectOne would return early on a repeated click on the same
            // tile and leave it unselected after the clearing above.
            FLastSelItemIdx = -1;
            SelectOne(index);
        }
    }
    QWidget::mousePressEvent(e);
}

void TPictureView::mouseMoveEvent(QMouseEvent* e)
{
    if (!FEnabled)
        return;
    const QPoint p = e->position().toPoint();
    setCursor(GetItemIndexAtPos(p.x(), p.y()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Small movements during a click stay below the platform's drag distance and do not start a
    // drag.
    if (FDragArmed && (e->buttons() & Qt::LeftButton) &&
        (p - FDragStart).manhattanLength() > QApplication::startDragDistance()) {
        FDragArmed = false;
        FDragActive = true;
        FDragging = false;
    }
    if (FDragActive) {
        if (rect().contains(p)) {
            DragOver(this, p.x(), p.y());
        } else {
            // Outside the widget there is no drop position, so scrolling and the line stop until
            // the pointer comes back.
            FTimer->stop();
            HideDropLine();
        }
    }
    QWidget::mouseMoveEvent(e);
}

void TPictureView::mouseReleaseEvent(QMouseEvent* e)
{
    if (!FEnabled)
        return;
    const QPoint p = e->position().toPoint();
    if (FDragActive) {
        // The handler is asked again at the release point, since the answer from the last move may
        // be for another position.
        const bool accepted = rect().contains(p) && DragOver(this, p.x(), p.y());
        if (accepted && OnDragDrop)
            OnDragDrop(this, this, p.x(), p.y());
        EndDrag(accepted ? this : nullptr, p.x(), p.y());
        return;
    }
    // The button was pressed but never dragged far enough; EndDrag then reduces the selection to
    // the pressed tile.
    if (FDragArmed)
        EndDrag(nullptr, p.x(), p.y());
    if (e->button() == Qt::LeftButton && rect().contains(p) && OnClick)
        OnClick(this, FClickedItemIdx, Item(FClickedItemIdx));
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int32_t index = FClickedItemIdx;
    if (index >= 0 && index < Count()) {
        if (!FMultiSelect || !ctrl) {
            if (index == FLastSelItemIdx) {
                FSelectedItem = FInfos[index];
                FireSelect(index);
            }
        } else if (!shift) {
            // Ctrl toggles on release rather than on press. The last selected item cannot be
            // toggled off, so at least one stays selected.
            if (!Selected(index)) {
                DoSelect(index, true, true);
            } else if (SelCount() > 1) {
                DoSelect(index, false, true);
                // If the anchor was deselected, it passes to the item selected longest among the
                // rest. DoSelect has already removed the old one, so front() is a remaining item,
                // and the count check guarantees there is one.
                if (index == FLastSelItemIdx) {
                    const auto first = std::find(FInfos.begin(), FInfos.end(), FSelected.front());
                    FClickedItemIdx = static_cast<int32_t>(first - FInfos.begin());
                } else {
                    FClickedItemIdx = -1;
                    FSelectedItem = nullptr;
                }
            }
            // FClickedItemIdx carries the outcome of the branches above: the tile just selected,
            // the replacement anchor, or -1 for none.
            FLastSelItemIdx = FClickedItemIdx;
        }
    }
    QWidget::mouseReleaseEvent(e);
}

void TPictureView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!FEnabled)
        return;
    FDragArmed = false;
    const QPoint p = e->position().toPoint();
    FClickedItemIdx = GetItemIndexAtPos(p.x(), p.y());
    if (OnDblClick)
        OnDblClick(this, FClickedItemIdx, Item(FClickedItemIdx));
    // Qt's base handler calls mousePressEvent, so the press logic also runs for the second click,
    // after OnDblClick.
    QWidget::mouseDoubleClickEvent(e);
}

void TPictureView::contextMenuEvent(QContextMenuEvent* e)
{
    const int32_t index = GetItemIndexAtPos(e->pos().x(), e->pos().y());
    if (!FEnabled || index < 0) {
        // Accepting the event keeps it from travelling on to the parent widget.
        e->accept();
        return;
    }
    if (index == FClickedItemIdx && index == FLastSelItemIdx)
        FireSelect(index);
    QWidget::contextMenuEvent(e);
}

// The line lies in the gap before the target tile. With a space of 10 it is 5 wide and for column
// 1 covers x 112 to 116, ahead of the tile at 120.
QRect TPictureView::DropLineRect() const
{
    const int32_t w = std::max(FPictureSpace / 2, 2);
    return QRect(FDragCol * PitchX() + w / 2, FDragRow * PitchY() + FPictureSpace - FVertOffset, w, TileH());
}

void TPictureView::HideDropLine()
{
    // The old rectangle is derived from FDragCol and FDragRow, so it has to be invalidated before
    // they are reset.
    if (FDropLineVisible)
        update(DropLineRect());
    FDropLineVisible = false;
    FDragCol = FDragRow = -1;
}

// Returns whether a drop would be accepted here; without a handler it is refused. Also keeps the
// edge scrolling and the insertion line up to date.
bool TPictureView::DragOver(QObject* Source, int32_t X, int32_t Y)
{
    if (!FEnabled)
        return false;
    bool accept = false;
    if (OnDragOver)
        OnDragOver(this, Source, X, Y, accept);
    // Set even when the drop is refused: EndDrag then knows that a real drag took place and leaves
    // the selection alone.
    FDragging = true;
    if (!accept) {
        FTimer->stop();
        HideDropLine();
        return false;
    }
    const int32_t margin = std::max(FPictureSpace, 4);
    if (Y < margin || Y > ClientRect().height() - margin) {
        FDragScrollDelta = Y < margin ? -1 : 1;
        // A running timer is not restarted, otherwise steady mouse movement would keep postponing
        // the next scroll step.
        if (!FTimer->isActive())
            FTimer->start();
    } else {
        FTimer->stop();
    }
    if (FCols <= 0)
        return true;
    int32_t col = std::min(std::max(0, X) / PitchX(), FCols);
    int32_t row = std::max(0, Y + FVertOffset) / PitchY();
    // Past the end, the line goes to the slot after the last item: 7 items in 3 columns give
    // column 1 of row 2.
    if (col + row * FCols >= Count()) {
        col = Count() % FCols;
        row = Count() / FCols;
    }
    // Repaints only when the slot changes or the line was hidden.
    if (col != FDragCol || row != FDragRow || !FDropLineVisible) {
        HideDropLine();
        FDragCol = col;
        FDragRow = row;
        FDropLineVisible = true;
        update(DropLineRect());
    }
    return true;
}

void TPictureView::EndDrag(QObject* Target, int32_t X, int32_t Y)
{
    FTimer->stop();
    HideDropLine();
    // No drag came about, so the press counts as a plain click and the selection shrinks to the
    // pressed item.
    if (!FDragging && FLastSelItemIdx >= 0 && FLastSelItemIdx < Count()) {
        ClearSelection(true);
        DoSelect(FLastSelItemIdx, true, true);
        FSelectedItem = FInfos[FLastSelItemIdx];
    }
    FDragArmed = FDragActive = FDragging = false;
    if (OnEndDrag)
        OnEndDrag(this, Target, X, Y);
}

void TPictureView::TimerTick()
{
    // Hidden before scrolling, because its rectangle depends on the offset and the old place could
    // not be found afterwards. The next DragOver shows it again.
    HideDropLine();
    FScrollBar->SetPosition(FScrollBar->Position() + FDragScrollDelta * PitchY());
}

void TPictureView::resizeEvent(QResizeEvent*)
{
    const int32_t bw = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The bar gets its place first, since DoLayout takes the client width from it.
    if (FBorder)
        FScrollBar->setGeometry(width() - bw - 4, 2, bw, height() - 4);
    else
        FScrollBar->setGeometry(width() - bw, 0, bw, height());
    DoLayout();
    update();
}

void TPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect client = ClientRect();
    const QColor color = palette().color(QPalette::Window);
    p.fillRect(client, color);
    if (!FInfos.empty()) {
        const int32_t w = TileW(), h = TileH(), cx = PitchX(), cy = PitchY();
        int32_t x = FPictureSpace, y = FPictureSpace - FVertOffset;
        for (int32_t i = 0; i < Count(); ++i) {
            const QRect tile(x, y, w, h);
            // Rows scrolled off the top are not drawn but still walked through, as each position
            // follows from the previous one.
            if (y + h > client.top() && OnPaintItem) {
                // The handler may change pen, font or clipping without affecting the next tile.
                p.save();
                OnPaintItem(this, p, tile, FInfos[i], Selected(i));
                p.restore();
            }
            x += cx;
            // Wraps when the next tile would not fit. With a width of 330, tiles of 100 and a
            // pitch of 110, the third tile ends exactly at 330 and still fits, matching the 3
            // columns of DoLayout.
            if (x + w > client.right() + 1) {
                x = FPictureSpace;
                y += cy;
                if (y >= client.bottom() + 1)
                    break;
            }
        }
    } else if (!FEmptyText.isEmpty()) {
        p.setFont(font());
        const QRect box = p.fontMetrics().boundingRect(client, Qt::AlignCenter, FEmptyText);
        p.fillRect(box, color);
        if (FEnabled) {
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(box, Qt::AlignCenter, FEmptyText);
        } else {
            // Disabled text looks engraved: a light copy one pixel down and right, with the dark
            // text over it.
            p.setPen(palette().color(QPalette::Light));
            p.drawText(box.translated(1, 1), Qt::AlignCenter, FEmptyText);
            p.setPen(palette().color(QPalette::Dark));
            p.drawText(box, Qt::AlignCenter, FEmptyText);
        }
    }
    if (FDropLineVisible) {
        // Inverting keeps the line visible on light and dark tiles alike, so it has to be drawn
        // after them.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(DropLineRect(), QBrush(Qt::white, Qt::Dense4Pattern));
    }
    if (FBorder) {
        // Undoes the XOR mode that the drop line may have left on the painter.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(palette().color(QPalette::Dark));
        // An outline drawn with a thin pen reaches one pixel beyond the rectangle's size, hence
        // the reduction to keep the right and bottom edges inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
