// The list view: items with sub-items, images and check marks, columns with their three indexes,
// manual order, header sorting with arrows, stored column state, custom and owner drawing, hints and
// dragging within the list. The rows live in an item model of our own, shown by a tree view in report
// style and by a list view in the icon and list styles.
#pragma once

#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;
class QHeaderView;
class QMenu;
class QStackedLayout;
class TCanvas;
class TMyCustomListView;
class TMyImageList;
class TMyListItems;
class TMyListView;
class TMyMemIniFile;

enum TViewStyle
{
    vsIcon,
    vsSmallIcon,
    vsList,
    vsReport
};
enum TMySortType
{
    stNone,
    stData,
    stText,
    stBoth,
    stIndex
};
enum TItemChange
{
    ctText,
    ctImage,
    ctState
};
enum TIconArrangement
{
    iaTop,
    iaLeft
};
enum TListArrangement
{
    arAlignBottom,
    arAlignLeft,
    arAlignRight,
    arAlignTop,
    arDefault,
    arSnapToGrid
};
enum TSearchDirection
{
    sdLeft,
    sdRight,
    sdAbove,
    sdBelow,
    sdAll
};
enum TDisplayCode
{
    drBounds,
    drIcon,
    drLabel,
    drSelectBounds
};
enum TBorderStyle
{
    bsNone,
    bsSingle
};
enum TDragMode
{
    dmManual,
    dmAutomatic
};
enum TCustomDrawTarget
{
    dtControl,
    dtItem,
    dtSubItem
};
enum TCustomDrawStage
{
    cdPrePaint,
    cdPostPaint,
    cdPreErase,
    cdPostErase
};

// Item states as bits.
enum TItemStateFlag : uint8_t
{
    isNone = 0,
    isCut = 0x01,
    isDropHilited = 0x02,
    isFocused = 0x04,
    isSelected = 0x08,
    isActivating = 0x10
};
using TItemStates = uint8_t;

// Custom-draw item states as bits.
enum TCustomDrawStateFlag : uint16_t
{
    cdsSelected = 0x001,
    cdsGrayed = 0x002,
    cdsDisabled = 0x004,
    cdsChecked = 0x008,
    cdsFocused = 0x010,
    cdsDefault = 0x020,
    cdsHot = 0x040,
    cdsMarked = 0x080,
    cdsIndeterminate = 0x100
};
using TCustomDrawState = uint16_t;

// Hit-test results as bits.
enum THitTestFlag : uint16_t
{
    htAbove = 0x001,
    htBelow = 0x002,
    htNowhere = 0x004,
    htOnItem = 0x008,
    htOnButton = 0x010,
    htOnIcon = 0x020,
    htOnIndent = 0x040,
    htOnLabel = 0x080,
    htOnRight = 0x100,
    htOnStateIcon = 0x200,
    htToLeft = 0x400,
    htToRight = 0x800
};
using THitTests = uint16_t;

enum TItemFind
{
    ifData,
    ifPartialString,
    ifExactString,
    ifNearest
};

enum TListGroupStateFlag : uint16_t
{
    lgsNormal = 0x001,
    lgsHidden = 0x002,
    lgsCollapsed = 0x004,
    lgsNoHeader = 0x008,
    lgsCollapsible = 0x010,
    lgsFocused = 0x020,
    lgsSelected = 0x040,
    lgsSubseted = 0x080,
    lgsSubSetLinkFocused = 0x100
};
using TListGroupStates = uint16_t;

class TMyListItem;

// An area of the icon views, outlined when the view shows its work areas.
struct TMyWorkArea
{
    TRect Rect;
    TColor Color = clWindowText;
    QString DisplayName;
};

// Texts of sub-items 1 … n, with one image index each.
class TSubItems
{
public:
    explicit TSubItems(TMyListItem* AOwner) : FOwner(AOwner) {}

    int32_t Count() const { return int32_t(FStrings.size()); }
    const QString& operator[](int32_t Index) const;
    QString Strings(int32_t Index) const { return (*this)[Index]; }
    // Replacing text Index re-announces sub-item Index + 1.
    void SetStrings(int32_t Index, const QString& Value);
    int32_t Add(const QString& S);
    // Re-announces every following sub-item.
    void Insert(int32_t Index, const QString& S);
    void Delete(int32_t Index);
    void Clear();
    void Assign(const TSubItems& Source);
    void Assign(const QStringList& Source);
    const QStringList& Texts() const { return FStrings; }
    int32_t ImageIndex(int32_t Index) const;
    void SetImageIndex(int32_t Index, int32_t Value);

private:
    friend class TMyCustomListView;
    void Announce(int32_t SubItem);
    void CheckIndex(int32_t Index) const;

    TMyListItem* FOwner;
    QStringList FStrings;
    std::vector<int32_t> FImageIndices;
};

class TMyListItem
{
public:
    explicit TMyListItem(TMyListItems* AOwner);
    virtual ~TMyListItem();
    TMyListItem(const TMyListItem&) = delete;
    TMyListItem& operator=(const TMyListItem&) = delete;

    TMyListItems* Owner() const { return FOwner; }
    TMyCustomListView* ListView() const;

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TSubItems& SubItems() { return FSubItems; }
    const TSubItems& SubItems() const { return FSubItems; }
    void SetSubItems(const QStringList& Value) { FSubItems.Assign(Value); }
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t Value);
    int32_t OverlayIndex() const { return FOverlayIndex; }
    void SetOverlayIndex(int32_t Value);
    int32_t StateIndex() const { return FStateIndex; }
    void SetStateIndex(int32_t Value);
    int32_t Indent() const { return FIndent; }
    void SetIndent(int32_t Value);
    void* Data() const { return FData; }
    void SetData(void* Value);
    int32_t SortIndex() const { return FSortIndex; }
    void SetSortIndex(int32_t Value);
    int32_t GroupID() const { return FGroupID; }
    void SetGroupID(int32_t Value);
    bool Checked() const;
    void SetChecked(bool Value);
    bool Deleting() const { return FDeleting; }

    bool Cut() const { return FStates & isCut; }
    void SetCut(bool Value) { SetState(isCut, Value); }
    bool DropTarget() const { return FStates & isDropHilited; }
    void SetDropTarget(bool Value) { SetState(isDropHilited, Value); }
    bool Focused() const;
    void SetFocused(bool Value);
    bool Selected() const;
    void SetSelected(bool Value);

    // Row index; -1 when the view does not hold the item.
    int32_t Index() const;
    TPoint Position() const;
    // Only the two icon views place items.
    void SetPosition(const TPoint& Value);
    int32_t Left() const { return Position().X; }
    int32_t Top() const { return Position().Y; }
    TRect DisplayRect(TDisplayCode Code) const;
    int32_t GetSubItemImage(int32_t Index) const { return FSubItems.ImageIndex(Index); }
    void SetSubItemImage(int32_t Index, int32_t Value) { FSubItems.SetImageIndex(Index, Value); }
    // The last work area that holds the item's position; -1 when none.
    int32_t WorkArea() const;
    void MakeVisible(bool PartialOK);
    void Update();
    bool EditCaption();
    void CancelEdit();
    // Frees the item unless its destruction has begun or it is the view's temporary item.
    void Delete();
    // Copies the sort index as a plain value, everything else through the setters.
    virtual void Assign(const TMyListItem& Source);

    bool MoveUp();
    bool MoveDown();
    bool MoveFirst();
    bool MoveLast();

private:
    friend class TMyListItems;
    friend class TMyCustomListView;
    friend class TSubItems;
    void SetState(TItemStateFlag Flag, bool Value);
    bool MoveTo(int32_t NewSortIndex);
    void Changed(int32_t Column = -1);

    TMyListItems* FOwner;
    QString FCaption;
    TSubItems FSubItems;
    int32_t FImageIndex = 0;
    int32_t FOverlayIndex = -1;
    int32_t FStateIndex = -1;
    int32_t FIndent = 0;
    void* FData = nullptr;
    int32_t FSortIndex = 0;
    int32_t FGroupID = 0;
    bool FChecked = false;
    bool FDeleting = false;
    bool FProcessedDeleting = false;
    int32_t FIndex = -1; // row, owner-data mode only
    TItemStates FStates = 0;
    TPoint FPosition;
};

using TMyListItemClass = std::function<std::unique_ptr<TMyListItem>(TMyListItems* Owner)>;

class TMyListItems
{
public:
    explicit TMyListItems(TMyCustomListView* AOwner) : FOwner(AOwner) {}
    ~TMyListItems();
    TMyListItems(const TMyListItems&) = delete;
    TMyListItems& operator=(const TMyListItems&) = delete;

    TMyCustomListView* Owner() const { return FOwner; }
    int32_t Count() const;
    // The row count in owner-data mode.
    void SetCount(int32_t Value);
    // Null when out of range; in owner-data mode the temporary item filled for that row.
    TMyListItem* Item(int32_t Index) const;
    TMyListItem* operator[](int32_t Index) const { return Item(Index); }
    void SetItem(int32_t Index, const TMyListItem& Value);
    TMyListItem* Add() { return AddItem(nullptr, -1); }
    TMyListItem* Insert(int32_t Index) { return AddItem(nullptr, Index); }
    // Takes the item (a new one for null); a negative or too large index means the end.
    TMyListItem* AddItem(std::unique_ptr<TMyListItem> Item, int32_t Index = -1);
    TMyListItem* AddItem(TMyListItem* Item, int32_t Index = -1);
    int32_t IndexOf(const TMyListItem* Item) const;
    void Clear();
    void Delete(int32_t Index);
    void BeginUpdate();
    void EndUpdate();
    int32_t UpdateCount() const { return FUpdateCount; }
    void Assign(const TMyListItems& Source);

private:
    friend class TMyListItem;
    friend class TMyCustomListView;
    friend class TLVModel;
    // Takes the row out and frees it.
    void Remove(int32_t Index);

    TMyCustomListView* FOwner;
    std::vector<std::unique_ptr<TMyListItem>> FItems;
    int32_t FUpdateCount = 0;
};

class TMyListColumns;

class TMyListColumn
{
public:
    explicit TMyListColumn(TMyListColumns* Collection);
    ~TMyListColumn();
    TMyListColumn(const TMyListColumn&) = delete;
    TMyListColumn& operator=(const TMyListColumn&) = delete;

    TMyListColumns* Collection() const { return FCollection; }
    int32_t Index() const;
    // Moves the column in the collection and sends the display order to the header.
    void SetIndex(int32_t Value);
    QString DisplayName() const;

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TAlignment Alignment() const { return FAlignment; }
    // Ignored for the first column of the collection.
    void SetAlignment(TAlignment Value);
    // A stored width of 0 is replaced by the header's width of the column.
    int32_t Width();
    // Limited by MinWidth and MaxWidth; -1 fits the contents, -2 the contents and the header.
    void SetWidth(int32_t Value);
    int32_t WidthType() const { return FWidth; }
    int32_t MinWidth() const { return FMinWidth; }
    void SetMinWidth(int32_t Value);
    int32_t MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int32_t Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t Value);
    int32_t Tag = 0;
    int32_t ColumnID = 0;
    int32_t OrderTag() const { return FOrderTag; }
    int32_t OrgIndex() const { return FOrgIndex; }
    int32_t OrgWidth() const { return FOrgWidth; }
    int32_t OldWidth = 0;

    // Copies the settings as plain values; Tag and the parked width stay.
    void Assign(const TMyListColumn& Source);

private:
    friend class TMyListColumns;
    friend class TMyCustomListView;
    friend class TMyListView;
    friend class TMyListItems;
    void Changed();

    TMyListColumns* FCollection;
    QString FCaption;
    TAlignment FAlignment = taLeftJustify;
    int32_t FWidth = 50;
    int32_t FMinWidth = 0;
    int32_t FMaxWidth = 0;
    bool FAutoSize = false;
    int32_t FImageIndex = -1;
    int32_t FOrderTag = 0;
    int32_t FOrgIndex = 0;
    int32_t FOrgWidth = 0;
    int32_t FNewIndex = 0;
    int32_t FPrivateWidth = 0;
};

class TMyListColumns
{
public:
    explicit TMyListColumns(TMyCustomListView* AOwner) : FOwner(AOwner) {}
    ~TMyListColumns();
    TMyListColumns(const TMyListColumns&) = delete;
    TMyListColumns& operator=(const TMyListColumns&) = delete;

    TMyCustomListView* Owner() const { return FOwner; }
    int32_t Count() const { return int32_t(FItems.size()); }
    // Raises EListError for an index outside the columns.
    TMyListColumn* Items(int32_t Index) const;
    TMyListColumn* operator[](int32_t Index) const { return Items(Index); }
    TMyListColumn* Add();
    void Delete(int32_t Index);
    void Clear();
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TMyListColumn;
    friend class TMyCustomListView;
    friend class TMyListView;
    // Refreshes one column, or all for null, unless an update is open.
    void Update(TMyListColumn* Column);

    TMyCustomListView* FOwner;
    std::vector<std::unique_ptr<TMyListColumn>> FItems;
    int32_t FUpdateCount = 0;
    bool FPendingAll = false;
};

class TMyListGroups;

// The fields a group record hands to the view.
enum TListGroupField : uint32_t
{
    lgfHeader = 0x001,
    lgfFooter = 0x002,
    lgfState = 0x004,
    lgfAlign = 0x008,
    lgfGroupID = 0x010,
    lgfSubtitle = 0x100,
    lgfDescriptionTop = 0x400,
    lgfDescriptionBottom = 0x800,
    lgfTitleImage = 0x1000
};

// A group as the view holds it.
struct TListGroupRecord
{
    uint32_t Mask = 0;
    QString Header, Footer, Subtitle, DescriptionTop, DescriptionBottom;
    TListGroupStates State = 0;
    TAlignment HeaderAlign = taLeftJustify;
    TAlignment FooterAlign = taLeftJustify;
    int32_t TitleImage = -1;
    int32_t GroupID = 0;
};

class TMyListGroup
{
public:
    explicit TMyListGroup(TMyListGroups* Collection);
    ~TMyListGroup();
    TMyListGroup(const TMyListGroup&) = delete;
    TMyListGroup& operator=(const TMyListGroup&) = delete;

    int32_t Index() const;
    QString DisplayName() const;
    // Each setter re-applies all groups when the value changes.
    const QString& Header() const { return FHeader; }
    void SetHeader(const QString& Value) { Change(FHeader, Value); }
    const QString& Footer() const { return FFooter; }
    void SetFooter(const QString& Value) { Change(FFooter, Value); }
    const QString& Subtitle() const { return FSubtitle; }
    void SetSubtitle(const QString& Value) { Change(FSubtitle, Value); }
    TAlignment HeaderAlign() const { return FHeaderAlign; }
    void SetHeaderAlign(TAlignment Value) { Change(FHeaderAlign, Value); }
    TAlignment FooterAlign() const { return FFooterAlign; }
    void SetFooterAlign(TAlignment Value) { Change(FFooterAlign, Value); }
    // The stored set, brought up to date with the bits the view holds for the group.
    TListGroupStates State() const;
    void SetState(TListGroupStates Value) { Change(FState, Value); }
    int32_t TitleImage() const { return FTitleImage; }
    void SetTitleImage(int32_t Value) { Change(FTitleImage, Value); }
    int32_t GroupID() const { return FGroupID; }
    // Ignored when another group uses the value; the group's items follow the new ID.
    void SetGroupID(int32_t Value);
    void Assign(const TMyListGroup& Source);
    // The read-only values of a stored form: "TopDescription" and "BottomDescription" are kept
    // until the groups are re-applied, "ExtendedImage" and "SubsetTitle" are ignored.
    void ReadFormValue(const QString& Name, const QString& Value);
    const QString& DescriptionTop() const { return FDescriptionTop; }
    const QString& DescriptionBottom() const { return FDescriptionBottom; }

private:
    friend class TMyListGroups;
    template <class T> void Change(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        ReApplyAll();
    }
    void ReApplyAll();
    // The record that re-applying hands to the view.
    TListGroupRecord Record() const;

    TMyListGroups* FCollection;
    QString FHeader, FFooter, FSubtitle;
    int32_t FGroupID = 0;
    TListGroupStates FState = lgsNormal;
    TAlignment FHeaderAlign = taLeftJustify;
    TAlignment FFooterAlign = taLeftJustify;
    int32_t FTitleImage = -1;
    QString FDescriptionTop, FDescriptionBottom;
};

// The groups of a view; kept as a model, group view stays off.
class TMyListGroups
{
public:
    explicit TMyListGroups(TMyCustomListView* AOwner) : FOwner(AOwner) {}
    ~TMyListGroups();
    TMyListGroups(const TMyListGroups&) = delete;
    TMyListGroups& operator=(const TMyListGroups&) = delete;

    int32_t Count() const { return int32_t(FItems.size()); }
    TMyListGroup* Items(int32_t Index) const;
    TMyListGroup* Add();
    void Delete(int32_t Index);
    void Clear();
    int32_t IndexOfGroupID(int32_t ID) const;
    // Descriptions moved where a title image asks for them, then every group handed to the
    // view again; the items keep their groups.
    void ReApply();
    // The groups as the view holds them, in its order.
    const std::vector<TListGroupRecord>& ViewGroups() const { return FViewGroups; }

private:
    friend class TMyListGroup;
    void ReApply(const TMyListGroup& Group);
    void RemoveFromView(int32_t GroupID);

    TMyCustomListView* FOwner;
    std::vector<std::unique_ptr<TMyListGroup>> FItems;
    std::vector<TListGroupRecord> FViewGroups;
};

// Raises EInvalidOperation "Ungültiger Besitzer" without a view.
class TMyIconOptions
{
public:
    explicit TMyIconOptions(TMyCustomListView* AOwner);
    TIconArrangement Arrangement() const { return FArrangement; }
    void SetArrangement(TIconArrangement Value);
    bool AutoArrange() const { return FAutoArrange; }
    void SetAutoArrange(bool Value);
    bool WrapText() const { return FWrapText; }
    void SetWrapText(bool Value);
    void Assign(const TMyIconOptions& Source);

private:
    TMyCustomListView* FListView;
    TIconArrangement FArrangement = iaTop;
    bool FAutoArrange = false;
    bool FWrapText = true;
};

using TLVNotifyEvent = std::function<void(TMyCustomListView* Sender)>;
using TLVChangingEvent =
    std::function<void(TMyCustomListView* Sender, TMyListItem* Item, TItemChange Change, bool& AllowChange)>;
using TLVChangeEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item, TItemChange Change)>;
using TLVSelectItemEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item, bool Selected)>;
using TLVDeletedEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item)>;
using TLVEditingEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item, bool& AllowEdit)>;
using TLVEditedEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item, QString& S)>;
using TLVColumnClickEvent = std::function<void(TMyCustomListView* Sender, TMyListColumn* Column)>;
using TLVColumnRClickEvent =
    std::function<void(TMyCustomListView* Sender, TMyListColumn* Column, const TPoint& Point)>;
using TLVCompareEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item1, TMyListItem* Item2,
                                           intptr_t Data, int32_t& Compare)>;
using TLVCustomDrawEvent =
    std::function<void(TMyCustomListView* Sender, const TRect& ARect, bool& DefaultDraw)>;
using TLVAdvancedCustomDrawEvent = std::function<void(TMyCustomListView* Sender, const TRect& ARect,
                                                      TCustomDrawStage Stage, bool& DefaultDraw)>;
using TLVCustomDrawItemEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item,
                                                  TCustomDrawState State, bool& DefaultDraw)>;
using TLVAdvancedCustomDrawItemEvent =
    std::function<void(TMyCustomListView* Sender, TMyListItem* Item, TCustomDrawState State,
                       TCustomDrawStage Stage, bool& DefaultDraw)>;
using TLVCustomDrawSubItemEvent =
    std::function<void(TMyCustomListView* Sender, TMyListItem* Item, int32_t SubItem, TCustomDrawState State,
                       bool& DefaultDraw)>;
using TLVAdvancedCustomDrawSubItemEvent =
    std::function<void(TMyCustomListView* Sender, TMyListItem* Item, int32_t SubItem, TCustomDrawState State,
                       TCustomDrawStage Stage, bool& DefaultDraw)>;
using TLVDrawItemEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item, const TRect& Rect,
                                            TOwnerDrawState State)>;
using TLVItemEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item)>;
using TLVSubItemImageEvent =
    std::function<void(TMyCustomListView* Sender, TMyListItem* Item, int32_t SubItem, int32_t& ImageIndex)>;
using TLVInfoTipEvent = std::function<void(TMyCustomListView* Sender, TMyListItem* Item, QString& InfoTip)>;
using TLVOwnerDataFindEvent = std::function<void(
    TMyCustomListView* Sender, TItemFind Find, const QString& FindString, const TPoint& FindPosition,
    void* FindData, int32_t StartIndex, TSearchDirection Direction, bool Wrap, int32_t& Index)>;
using TLVOwnerDataHintEvent =
    std::function<void(TMyCustomListView* Sender, int32_t StartIndex, int32_t EndIndex)>;
using TLVOwnerDataStateChangeEvent =
    std::function<void(TMyCustomListView* Sender, int32_t StartIndex, int32_t EndIndex, TItemStates OldState,
                       TItemStates NewState)>;
using TLVCreateItemClassEvent = std::function<void(TMyCustomListView* Sender, TMyListItemClass& ItemClass)>;
using TLVMouseEvent = std::function<void(TMyCustomListView* Sender, TMouseButton Button, TShiftState Shift,
                                         int32_t X, int32_t Y)>;
using TLVDragOverEvent = std::function<void(TMyCustomListView* Sender, TMyCustomListView* Source, int32_t X,
                                            int32_t Y, bool& Accept)>;
using TLVDragDropEvent =
    std::function<void(TMyCustomListView* Sender, TMyCustomListView* Source, int32_t X, int32_t Y)>;
using TLVColumnResizeEvent =
    std::function<void(TMyListView* Sender, int32_t ColumnIndex, int32_t ColumnWidth)>;
using TLVColumnDragEvent = std::function<void(TMyListView* Sender, int32_t ColumnIndex)>;
using TLVSortCompare = std::function<int32_t(TMyListItem* Item1, TMyListItem* Item2, intptr_t Data)>;

class TMyCustomListView : public QWidget
{
public:
    explicit TMyCustomListView(QWidget* parent = nullptr);
    ~TMyCustomListView() override;

    // --- properties
    TMyListItems* Items() const { return FListItems.get(); }
    TMyListColumns* Columns() const { return FListColumns.get(); }
    TMyIconOptions* IconOptions() const { return FIconOptions.get(); }
    TViewStyle ViewStyle() const { return FViewStyle; }
    virtual void SetViewStyle(TViewStyle Value);
    TMySortType SortType() const { return FSortType; }
    void SetSortType(TMySortType Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool Checkboxes() const { return FCheckboxes; }
    void SetCheckboxes(bool Value);
    bool ColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool Value);
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool Value);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value);
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value);
    bool FullDrag() const { return FFullDrag; }
    // Lets the user drag header items.
    void SetFullDrag(bool Value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool OwnerData() const { return FOwnerData; }
    // Clears the items.
    void SetOwnerData(bool Value);
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool Value);
    TMyImageList* LargeImages() const { return FLargeImages; }
    void SetLargeImages(TMyImageList* Value);
    TMyImageList* SmallImages() const { return FSmallImages; }
    void SetSmallImages(TMyImageList* Value);
    TMyImageList* StateImages() const { return FStateImages; }
    void SetStateImages(TMyImageList* Value);
    bool ShowWorkAreas() const { return FShowWorkAreas; }
    void SetShowWorkAreas(bool Value);
    std::vector<TMyWorkArea>& WorkAreas() { return FWorkAreas; }
    TDragMode DragMode = dmManual;
    QMenu* PopupMenu = nullptr;

    // --- operations
    void AddItem(const QString& Item, void* AObject);
    void Clear();
    void ClearSelection();
    void SelectAll();
    void CopySelection(TMyCustomListView* Destination);
    void DeleteSelected();
    int32_t GetCount() const;
    int32_t ItemIndex() const;
    // 0 or more selects that item (other selections stay); a negative value deselects the first selected.
    void SetItemIndex(int32_t Value);
    TMyListItem* Selected() const;
    // Adds the item to the selection; null deselects every item.
    void SetSelected(TMyListItem* Value);
    int32_t SelCount() const;
    TMyListItem* ItemFocused() const;
    void SetItemFocused(TMyListItem* Value);
    TMyListItem* DropTarget() const;
    void SetDropTarget(TMyListItem* Value);
    TMyListItem* GetNextItem(TMyListItem* StartItem, TSearchDirection Direction, TItemStates States) const;
    TMyListItem* GetItemAt(int32_t X, int32_t Y) const;
    THitTests GetHitTestInfoAt(int32_t X, int32_t Y) const;
    TMyListItem* FindCaption(int32_t StartIndex, const QString& Value, bool Partial, bool Inclusive,
                             bool Wrap) const;
    TMyListItem* FindData(int32_t StartIndex, void* Value, bool Inclusive, bool Wrap) const;
    void Arrange(TListArrangement Code);
    void Scroll(int32_t DX, int32_t DY);
    int32_t StringWidth(const QString& S) const;
    void UpdateItems(int32_t FirstIndex, int32_t LastIndex);
    bool IsEditing() const;
    // Ends an in-place edit without taking its text.
    void CancelEditing();
    TMyListItem* TopItem() const;
    int32_t VisibleRowCount() const;
    TMyListColumn* GetColumnFromIndex(int32_t Index) const { return FListColumns->Items(Index); }
    // The width that the columns share: that of the rows' viewport.
    int32_t ClientWidth() const;

    bool AlphaSort();
    bool CustomSort(const TLVSortCompare& SortProc, intptr_t Data);
    bool IndexSort();
    // Item i gets sort index 10·i + 10, without sorting.
    void UpdateSortIndex();

    // The drawing surface while a draw event runs, else null.
    TCanvas* Canvas() const { return FCanvas; }
    // The widget that shows the rows in the current view style.
    QAbstractItemView* ItemView() const;
    QHeaderView* Header() const;

    // --- events
    TLVChangingEvent OnChanging;
    TLVChangeEvent OnChange;
    TLVSelectItemEvent OnSelectItem;
    TLVDeletedEvent OnInsert;
    TLVDeletedEvent OnDeletion;
    TLVEditingEvent OnEditing;
    TLVEditedEvent OnEdited;
    TLVColumnClickEvent OnColumnClick;
    TLVColumnRClickEvent OnColumnRightClick;
    TLVNotifyEvent OnColumnDragged;
    TLVCompareEvent OnCompare;
    TLVNotifyEvent OnAfterSort;
    TLVCustomDrawEvent OnCustomDraw;
    TLVAdvancedCustomDrawEvent OnAdvancedCustomDraw;
    TLVCustomDrawItemEvent OnCustomDrawItem;
    TLVAdvancedCustomDrawItemEvent OnAdvancedCustomDrawItem;
    TLVCustomDrawSubItemEvent OnCustomDrawSubItem;
    TLVAdvancedCustomDrawSubItemEvent OnAdvancedCustomDrawSubItem;
    TLVDrawItemEvent OnDrawItem;
    TLVItemEvent OnGetImageIndex;
    TLVSubItemImageEvent OnGetSubItemImage;
    TLVInfoTipEvent OnInfoTip;
    TLVItemEvent OnData;
    TLVOwnerDataFindEvent OnDataFind;
    TLVOwnerDataHintEvent OnDataHint;
    TLVOwnerDataStateChangeEvent OnDataStateChange;
    TLVCreateItemClassEvent OnCreateItemClass;
    TLVMouseEvent OnMouseUp;
    TLVDragOverEvent OnDragOver;
    TLVDragDropEvent OnDragDrop;
    TLVNotifyEvent OnEndDrag;

protected:
    // --- hooks
    virtual std::unique_ptr<TMyListItem> MakeListItem();
    virtual bool ItemChangeAllowed(TMyListItem* Item, TItemChange Change);
    virtual void ItemChanged(TMyListItem* Item, TItemChange Change);
    virtual bool ItemEditAllowed(TMyListItem* Item);
    virtual void ItemEdited(TMyListItem* Item, QString Text);
    virtual void ColumnClicked(TMyListColumn* Column);
    virtual void ColumnRightClicked(TMyListColumn* Column, const TPoint& Point);
    virtual void ItemDeleted(TMyListItem* Item);
    virtual void ItemInserted(TMyListItem* Item);
    virtual bool PaintControlStage(const TRect& ARect, TCustomDrawStage Stage);
    virtual bool PaintItemStage(TMyListItem* Item, TCustomDrawState State, TCustomDrawStage Stage);
    virtual bool PaintSubItemStage(TMyListItem* Item, int32_t SubItem, TCustomDrawState State,
                                   TCustomDrawStage Stage);
    virtual void QueryInfoTip(TMyListItem* Item, QString& InfoTip);
    virtual void PaintOwnerDrawnItem(TMyListItem* Item, const TRect& Rect, TOwnerDrawState State);
    virtual bool FetchOwnerItem(TMyListItem* Item);
    virtual int32_t FindOwnerItem(TItemFind Find, const QString& FindString, const TPoint& FindPosition,
                                  void* FindData, int32_t StartIndex, TSearchDirection Direction, bool Wrap);
    virtual bool HintOwnerRange(int32_t StartIndex, int32_t EndIndex);
    virtual bool OwnerRangeStateChanged(int32_t StartIndex, int32_t EndIndex, TItemStates OldState,
                                        TItemStates NewState);
    virtual bool HasPaintHandler(TCustomDrawTarget Target, TCustomDrawStage Stage) const;
    // The header item at a control column index was clicked.
    virtual void HeaderClicked(int32_t OrderTag);
    // Header notifications: display position and width (-1 when none).
    virtual void HeaderResizeBegun(int32_t, int32_t) {}
    virtual void HeaderResizing(int32_t, int32_t) {}
    virtual void HeaderResizeEnded(int32_t, int32_t) {}
    virtual void HeaderDragBegun(int32_t) {}
    virtual void HeaderDragEnded(int32_t) {}
    // Draws a header section; false leaves it to the style.
    virtual bool PaintHeaderSection(QPainter* Painter, const QRect& Rect, int32_t OrderTag) const;

    void resizeEvent(QResizeEvent* event) override;

    // Puts every column into the header in collection order; with ResetOrg the home indexes follow.
    void PutColumns(bool ResetOrg);
    // Applies one column's caption, alignment, image and width.
    void RefreshColumn(TMyListColumn* Column);
    void RefreshColumns();
    // Sets the header's display order to these control column indexes, by display position.
    void SetColumnOrder(const std::vector<int32_t>& Order);
    std::vector<int32_t> ColumnOrder() const;
    // Moves each column to its display position and raises OnColumnDragged.
    void SyncColumnOrder();
    void ReorderColumns(bool ByNewIndex);
    void AutoSizeColumns();
    TMyListColumn* ColumnByOrderTag(int32_t OrderTag) const;
    bool DoSort(const TLVSortCompare& Compare, intptr_t Data);
    int32_t DefaultCompare(TMyListItem* A, TMyListItem* B, intptr_t Data);
    void ScrollIntoView(TMyListItem* Item);

private:
    friend class TMyListItem;
    friend class TMyListItems;
    friend class TMyListColumn;
    friend class TMyListColumns;
    friend class TMyListGroup;
    friend class TMyListGroups;
    friend class TSubItems;
    friend class TLVModel;
    friend class TLVSelectionModel;
    friend class TLVDelegate;
    template <typename TBase> friend class TLVInnerView;
    friend class TLVTreeView;
    friend class TLVIconView;
    friend class TLVHeader;
    friend class TLVMouse;
    friend class TMyIconOptions;
    struct TPrivate;

    void ApplyViewStyle();
    void ApplyImageSizes();
    // Sets the large or the small image list: List follows its changes and forgets it when it is freed.
    void SetImageList(TMyImageList*& List, TMyImageList* Value);
    void ItemRowsChanged(int32_t First, int32_t Last, int32_t Column = -1);
    void ColumnsLayoutChanged();
    void SelectionChanged(const std::vector<int32_t>& Rows, const std::vector<bool>& Before);
    TMyListItem* OwnerItem(int32_t Row) const;
    TCustomDrawState ItemDrawState(int32_t Row) const;
    void BeginItemsUpdate();
    void EndItemsUpdate();

    std::unique_ptr<TPrivate> D;
    TCanvas* FCanvas = nullptr;
    TBorderStyle FBorderStyle = bsSingle;
    TViewStyle FViewStyle = vsIcon;
    bool FReadOnly = false;
    bool FMultiSelect = false;
    bool FHideSelection = true;
    bool FColumnClick = true;
    bool FShowColumnHeaders = true;
    TMySortType FSortType = stNone;
    TMySortType FSavedSort = stNone;
    std::unique_ptr<TMyListItems> FListItems;
    std::unique_ptr<TMyListColumns> FListColumns;
    std::unique_ptr<TMyListGroups> FListGroups;
    std::unique_ptr<TMyIconOptions> FIconOptions;
    TMyImageList* FLargeImages = nullptr;
    TMyImageList* FSmallImages = nullptr;
    TMyImageList* FStateImages = nullptr;
    bool FCheckboxes = false;
    bool FFullDrag = false;
    bool FGridLines = false;
    bool FHotTrack = false;
    bool FRowSelect = false;
    bool FOwnerData = false;
    bool FOwnerDraw = false;
    bool FShowWorkAreas = false;
    std::vector<TMyWorkArea> FWorkAreas;
    int32_t FOwnerDataCount = 0;
    TMyListItem* FLastDropTarget = nullptr;
    std::unique_ptr<TMyListItem> FTempItem;
    bool FNewItem = false;
    bool FUpdatingColumnOrder = false;
};

// The published list view: sorting by a clicked column with arrows in the header, column-order memory
// and the stored column state.
class TMyListView : public TMyCustomListView
{
public:
    explicit TMyListView(QWidget* parent = nullptr);
    ~TMyListView() override;

    // Home index of the sort column; setting it sorts (the same column again flips the direction).
    int32_t SortColumn() const { return FSortColumn; }
    void SetSortColumn(int32_t Value) { SortByColumn(Value, true); }
    bool SortInverse() const { return FSortInverse; }
    int32_t DefaultSort = 0;
    // Image 0 marks the normal, image 1 the inverse direction.
    TMyImageList* HeaderImages() const { return FHeaderImages; }
    void SetHeaderImages(TMyImageList* Value);
    bool SortedColumns = true;

    void Resort() { SortByColumn(-1, true); }
    void SaveOrder();
    void RecallOrder();
    void ResetColumnOrder();
    int32_t IndexOfCaption(const QString& Caption) const;
    int32_t IndexOfColumnTag(int32_t Tag) const;
    int32_t IndexFromOrgIndex(int32_t OrgIndex) const;
    // Section: the owner's name; key: the view's objectName.
    void WriteStatus(TMyMemIniFile& IniFile);
    // A damaged or stale value changes nothing it cannot apply and raises nothing.
    void ReadStatus(const TMyMemIniFile& IniFile);
    // The stored state as bytes, and applying such bytes; false when they do not parse.
    QByteArray StatusBytes();
    bool ApplyStatusBytes(const QByteArray& Bytes);

    TLVColumnResizeEvent OnBeginColumnResize;
    TLVColumnResizeEvent OnEndColumnResize;
    TLVColumnResizeEvent OnColumnResize;
    TLVColumnDragEvent OnBeginColumnDrag;
    TLVColumnDragEvent OnEndColumnDrag;

protected:
    virtual void NotifyBeginColumnResize(int32_t ColumnIndex, int32_t ColumnWidth);
    virtual void NotifyEndColumnResize(int32_t ColumnIndex, int32_t ColumnWidth);
    virtual void NotifyColumnResize(int32_t ColumnIndex, int32_t ColumnWidth);
    virtual void NotifyBeginColumnDrag(int32_t ColumnIndex);
    virtual void NotifyEndColumnDrag(int32_t ColumnIndex);

    void HeaderClicked(int32_t OrderTag) override;
    void HeaderResizeBegun(int32_t Position, int32_t Width) override
    {
        NotifyBeginColumnResize(Position, Width);
    }
    void HeaderResizing(int32_t Position, int32_t Width) override { NotifyColumnResize(Position, Width); }
    void HeaderResizeEnded(int32_t Position, int32_t Width) override
    {
        NotifyEndColumnResize(Position, Width);
    }
    void HeaderDragBegun(int32_t Position) override { NotifyBeginColumnDrag(Position); }
    void HeaderDragEnded(int32_t Position) override { NotifyEndColumnDrag(Position); }
    bool PaintHeaderSection(QPainter* Painter, const QRect& Rect, int32_t OrderTag) const override;

private:
    friend class TMyListColumns;
    // Sorts by the column with home index C (negative: the current one); Flip lets the same column
    // again change the direction.
    void SortByColumn(int32_t C, bool Flip);
    void SortFromArrows();
    TMyListColumn* ColumnByOrgIndex(int32_t OrgIndex) const;

    int32_t FSortColumn = 0;
    bool FSortInverse = false;
    TMyImageList* FHeaderImages = nullptr;
    std::vector<int32_t> FSavedOrder;
};
