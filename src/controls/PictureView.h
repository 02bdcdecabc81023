// A vertically scrolling grid of equal tiles over caller-owned items: the host paints every tile,
// the view selects, drags and orders the items without looking inside them.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;
class TScrollBar95;
// Declared ahead because the callback aliases below name the view as their Sender before its class
// body is reached.
class TPictureView;

enum TPicFormat : uint8_t
{
    pfSquare,
    pfRectangle
};

using TPictureClick = std::function<void(TPictureView* Sender, int32_t Index, void* Item)>;
using TPicturePaintItem =
    std::function<void(TPictureView* Sender, QPainter& Canvas, const QRect& OutRect, void* Item, bool Selected)>;
using TPictureSelectItem = std::function<void(TPictureView* Sender, int32_t Index, void* Item)>;
using TPictureSortCompare = std::function<void(TPictureView* Sender, void* Item1, void* Item2, int32_t& Compare)>;
using TPictureDragOver = std::function<void(TPictureView* Sender, QObject* Source, int32_t X, int32_t Y, bool& Accept)>;
using TPictureDragDrop = std::function<void(TPictureView* Sender, QObject* Source, int32_t X, int32_t Y)>;
using TPictureEndDrag = std::function<void(TPictureView* Sender, QObject* Target, int32_t X, int32_t Y)>;

// Items are held as untyped void pointers, and a caller casts back what Item() or a callback hands
// it. The selection is a second list of the same kind of pointer, not a list of indexes. Layout,
// scrolling and drag state are plain members that start in an empty, idle state, with -1 standing
// for no index, column or row.
class TPictureView : public QWidget
{
public:
    explicit TPictureView(QWidget* AOwner = nullptr);
    ~TPictureView() override;

    TPicFormat PicFormat() const { return FPicFormat; }
    void SetPicFormat(TPicFormat Value);
    int32_t PictureSize() const { return FPictureSize; }
    void SetPictureSize(int32_t Value);
    int32_t PictureHeight() const { return FPictureHeight; }
    void SetPictureHeight(int32_t Value);
    int32_t PictureWidth() const { return FPictureWidth; }
    void SetPictureWidth(int32_t Value);
    int32_t PictureSpace() const { return FPictureSpace; }
    void SetPictureSpace(int32_t Value);
    // The three pitches have getters but no setters: they depend on the tile sizes and the space,
    // which are what a caller sets.
    int32_t PictureDelta() const { return FPictureDelta; }
    int32_t PictureDeltaX() const { return FPictureDeltaX; }
    int32_t PictureDeltaY() const { return FPictureDeltaY; }
    // Multiplies the sizes and pitches by M / D, as for a screen of M dots per inch with D = 96.
    void ChangeScale(int32_t M, int32_t D);

    bool ExtendedSelect() const { return FExtendedSelect; }
    // Stores the flag and does nothing else; a selection already made stays as it is.
    // SetMultiSelect, by contrast, is defined out of line.
    void SetExtendedSelect(bool Value) { FExtendedSelect = Value; }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool CanDrag() const { return FCanDrag; }
    void SetCanDrag(bool Value) { FCanDrag = Value; }
    bool Horizontal() const { return FHorizontal; }
    // Stores the flag without starting a layout or a repaint from here.
    void SetHorizontal(bool Value) { FHorizontal = Value; }
    const QString& EmptyText() const { return FEmptyText; }
    void SetEmptyText(const QString& Value);
    bool Enabled() const { return FEnabled; }
    // Sets the view's own FEnabled. Qt's setEnabled and isEnabled differ from these names by
    // little more than case, so take care which pair is called: Enabled() reads this flag and not
    // the widget state.
    void SetEnabled(bool Value);
    bool Bordered() const { return FBorder; }
    void SetBordered(bool Value);

    // The vector's size is narrowed to 32 bits, so indexes and counts share one signed type and -1
    // stays free to mean none.
    int32_t Count() const { return static_cast<int32_t>(FInfos.size()); }
    int32_t SelCount() const { return static_cast<int32_t>(FSelected.size()); }
    void* Item(int32_t Index) const;
    void SetItem(int32_t Index, void* Value);
    bool Selected(int32_t Index) const;
    void SetSelected(int32_t Index, bool Value);
    void* SelectedItem() const { return FSelectedItem; }
    void SetSelectedItem(void* Value);
    // Is -1 from construction on until an index is stored, so test it before using it as an index.
    int32_t ClickedItemIndex() const { return FClickedItemIdx; }
    int32_t Cols() const { return FCols; }
    int32_t Rows() const { return FRows; }
    int32_t VertOffset() const { return FVertOffset; }
    TScrollBar95* ScrollBar() const { return FScrollBar; }
    bool AutoScrolling() const;
    // The client area: left of the scroll bar.
    QRect ClientRect() const;
    // The tile of an item as shown now; empty without a column.
    QRect TileRect(int32_t Index) const;

    int32_t AddItem(void* Item);
    void AddItems(const TPictureView* Source);
    void AddSelItems(const TPictureView* Source);
    void AddUnique(const TPictureView* Source);
    void InsertItem(int32_t Index, void* Item);
    void InsertItems(int32_t Index, const TPictureView* Source);
    void InsertSelItems(int32_t Index, const TPictureView* Source);
    void DeleteItem(int32_t Index);
    int32_t RemoveItem(void* Item);
    void Clear();
    void FillItems(const std::vector<void*>& Items);
    // The result goes into a vector the caller supplies by pointer, while FillItems takes its list
    // by reference.
    void GetItems(std::vector<void*>* Items) const;
    void SelectAll();
    void SelectNone();
    void SelectInvert();
    void MoveItem(int32_t FromIndex, int32_t ToIndex);
    void MoveSelectedItems(int32_t ToStartIndex);
    void Sort();
    int32_t GetItemIndexAtPos(int32_t X, int32_t Y) const;
    int32_t GetDragIndex(int32_t X, int32_t Y) const;
    void MakeVisible(void* Item);
    void BeginUpdate();
    void EndUpdate();
    int32_t UpdateCount() const { return FNoUpdate; }

    // A drag over the view (from itself or another control) at a client point; returns whether
    // the host accepts it.
    bool DragOver(QObject* Source, int32_t X, int32_t Y);
    // Ends a drag that started in this view, over Target at a client point (no target: cancelled).
    void EndDrag(QObject* Target, int32_t X, int32_t Y);
    bool Dragging() const { return FDragActive; }
    bool DropLineVisible() const { return FDropLineVisible; }
    QRect DropLineRect() const;

    // The callbacks are public std::function members and start empty. Calling an empty one throws
    // std::bad_function_call, so each call has to be preceded by a test.
    TPictureClick OnClick;
    TPictureClick OnDblClick;
    TPicturePaintItem OnPaintItem;
    TPictureSelectItem OnSelectItem;
    // The handler returns nothing; it reports the order of the two items through its Compare
    // reference.
    TPictureSortCompare OnCompare;
    // The answer comes back through the Accept reference, so the variable passed in needs a
    // defined value in case the handler leaves it alone.
    TPictureDragOver OnDragOver;
    TPictureDragDrop OnDragDrop;
    TPictureEndDrag OnEndDrag;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    int32_t TileW() const;
    int32_t TileH() const;
    int32_t PitchX() const;
    int32_t PitchY() const;
    void SizesChanged();
    void Changed();
    void DoLayout();
    void RepaintItem(int32_t Index);
    void DoSelect(int32_t Index, bool Value, bool Event);
    void ClearSelection(bool Repaint);
    void SelectOne(int32_t Index);
    void FireSelect(int32_t Index);
    void HideDropLine();
    void TimerTick();
    void SortRange(int32_t L, int32_t R);

    // This pointer and FTimer have no initializer, unlike the members after them, so the
    // constructor has to set both before anything reads them.
    TScrollBar95* FScrollBar;
    QTimer* FTimer;
    bool FHorizontal = false;
    TPicFormat FPicFormat = pfSquare;
    int32_t FPictureSize = 126;
    int32_t FPictureHeight = 100;
    int32_t FPictureWidth = 150;
    int32_t FPictureSpace = 8;
    // The pitch is the tile size plus the space: 126 + 8 = 134. The three pitch defaults are
    // written out as literals, so changing a default size or the default space means changing
    // these too.
    int32_t FPictureDelta = 134;
    // Width plus space: 150 + 8 = 158.
    int32_t FPictureDeltaX = 158;
    // Height plus space: 100 + 8 = 108.
    int32_t FPictureDeltaY = 108;
    QString FEmptyText;
    bool FEnabled = true;
    bool FBorder = false;
    std::vector<void*> FInfos;
    std::vector<void*> FSelected;
    bool FExtendedSelect = true;
    bool FMultiSelect = false;
    int32_t FNoUpdate = 0;
    int32_t FCols = 0;
    int32_t FRows = 0;
    int32_t FVertOffset = 0;
    void* FSelectedItem = nullptr;
    // The index members start at -1 because 0 is already the first item.
    int32_t FSelStart = -1;
    int32_t FSelEnd = -1;
    int32_t FClickedItemIdx = -1;
    int32_t FLastSelItemIdx = -1;
    bool FCanDrag = false;
    bool FDropLineVisible = false;
    // Column and row start at -1 for the same reason: 0 is a real column and a real row.
    int32_t FDragCol = -1;
    int32_t FDragRow = -1;
    int32_t FDragScrollDelta = 0;
    bool FDragging = false;
    // A press armed a drag; it begins once the mouse leaves the drag distance.
    bool FDragArmed = false;
    // Dragging() reports this flag, not FDragging, which is kept separately.
    bool FDragActive = false;
    QPoint FDragStart;
};
