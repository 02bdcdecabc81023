// The editable table of the dialogs: the caller's items as rows, typed columns, and every cell value
// read, changed and written through the caller's events.
#pragma once

#include "controls/BitmapGrid.h"
#include "controls/InputStuff.h"
#include "foundation/ObjPool.h"
#include "foundation/StringList.h"
#include "foundation/widgets/DateEdit.h"
#include "foundation/widgets/DateTimeEdit.h"
#include "foundation/widgets/TimeEdit.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QFont>
#include <QtWidgets/QAbstractScrollArea>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TCanvas;
class TInputGrid;
class TGridColumns;
class TGridEditor;
class TMyImageList;
class QTimer;
class TReader;
class TWriter;

using TDateTime = double;

enum TGridColumnType
{
    gctFixText,
    gctFixFloat,
    gctFixDate,
    gctFixValue,
    gctEditText,
    gctEditFloat,
    gctEditDate,
    gctEditValue,
    gctUpDownValue,
    gctUpDownList,
    gctDropDownList,
    gctCheckBox,
    gctButton,
    gctEditButton,
    gctFixTime,
    gctEditTime,
    gctFixDateTime,
    gctEditDateTime,
    gctEditExtern,
    gctImage,
    gctIntInput,
    gctFloatInput,
    gctColorBox
};
constexpr int32_t GridColumnTypeCount = gctColorBox + 1;

// What a kind opens on the current cell (empty: no editor) and whether the keyboard stops on it.
struct TGridColumnKind
{
    const char* EditorClass;
    bool Keyboard;
};
const TGridColumnKind& GridColumnKind(TGridColumnType Kind);

enum TGridColListValue
{
    gclvAsValue,
    gclvAsData,
    gclvAsText
};

class TGridColumn
{
public:
    explicit TGridColumn(TGridColumns* Collection);
    ~TGridColumn();
    TGridColumn(const TGridColumn&) = delete;
    TGridColumn& operator=(const TGridColumn&) = delete;

    void Assign(const TGridColumn& Source);
    TGridColumns* Collection() const { return FCollection; }
    int32_t Index() const;
    // Moving a column notifies a change of all columns.
    void SetIndex(int32_t Value);
    // The caption, or the class's name when it is empty.
    QString DisplayName() const;
    // The owning grid's images, or nullptr without one; the disabled ones fall back to the enabled.
    TMyImageList* GetEnabledImages() const;
    TMyImageList* GetDisabledImages() const;

    int32_t CurrentWidth() const { return FCurrentWidth; }
    int32_t DefaultWidth() const;
    // The steps of the width calculation.
    void GetWidths(int32_t LineWidth, int32_t& AutoTotal, int32_t& AutoCols, int32_t& FixedTotal);
    void DoAutoSizing(int32_t& Gap, int32_t Share, int32_t& AutoCols);

    // The data values of the list entries.
    void Write(TWriter& Writer) const;
    void Read(TReader& Reader);

    TGridColumnType GridColType() const { return FGridColType; }
    void SetGridColType(TGridColumnType Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TAlignment CapAlignment() const { return FCapAlignment; }
    void SetCapAlignment(TAlignment Value);
    TTextLayout CapLayout() const { return FCapLayout; }
    void SetCapLayout(TTextLayout Value);
    TAlignment CellAlignment() const { return FCellAlignment; }
    void SetCellAlignment(TAlignment Value);
    bool ChangeEvents() const { return FChangeEvents; }
    void SetChangeEvents(bool Value) { FChangeEvents = Value; }
    bool CheckRange() const { return FCheckRange; }
    void SetCheckRange(bool Value) { FCheckRange = Value; }
    TDateZero DateZero() const { return FDateZero; }
    void SetDateZero(TDateZero Value);
    TDateTimeZero DateTimeZero() const { return FDateTimeZero; }
    void SetDateTimeZero(TDateTimeZero Value);
    TNoTime TimeZero() const { return FTimeZero; }
    void SetTimeZero(TNoTime Value);
    bool DefaultImages() const { return FDefaultImages; }
    void SetDefaultImages(bool Value);
    int32_t EnabledIndex() const { return FEnabledIndex; }
    void SetEnabledIndex(int32_t Value);
    int32_t DisabledIndex() const { return FDisabledIndex; }
    void SetDisabledIndex(int32_t Value);
    const TStringList& Strings() const { return FStrings; }
    void SetStrings(const TStrings& Value);
    TGridColListValue ListValue() const { return FListValue; }
    void SetListValue(TGridColListValue Value);
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value) { FIncrement = Value; }
    int32_t Precision() const { return FPrecision; }
    void SetPrecision(int32_t Value);
    const QString& Format() const { return FFormat; }
    int32_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t Value) { FMaxLength = Value; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value) { FMinValue = Value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { FMaxValue = Value; }
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value);
    int32_t MinWidth() const { return FMinWidth; }
    void SetMinWidth(int32_t Value);
    int32_t MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int32_t Value);
    bool AutoSizing() const { return FAutoSizing; }
    void SetAutoSizing(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t Value) { FTag = Value; }

private:
    friend class TGridColumns;
    TInputGrid* Grid() const;
    // Reports a change of this column, or only for the listed kinds.
    void Changed();
    void ChangedFor(std::initializer_list<TGridColumnType> Kinds);

    TGridColumns* FCollection = nullptr;
    TGridColumnType FGridColType = gctEditText;
    QString FCaption;
    TAlignment FCapAlignment = taCenter;
    TTextLayout FCapLayout = tlCenter;
    TAlignment FCellAlignment = taLeftJustify;
    bool FChangeEvents = false;
    bool FCheckRange = false;
    TDateZero FDateZero = dzClear;
    TDateTimeZero FDateTimeZero = dtzClear;
    TNoTime FTimeZero = ntBlanks;
    bool FDefaultImages = false;
    int32_t FEnabledIndex = 0;
    int32_t FDisabledIndex = 0;
    TStringList FStrings;
    TGridColListValue FListValue = gclvAsValue;
    double FIncrement = 1.0;
    int32_t FPrecision = 2;
    QString FFormat = QStringLiteral("#0.00");
    int32_t FMaxLength = 0;
    double FMinValue = 0.0;
    double FMaxValue = 100.0;
    int32_t FWidth = 50;
    int32_t FMinWidth = 0;
    int32_t FMaxWidth = 0;
    bool FAutoSizing = false;
    bool FVisible = true;
    int32_t FTag = 0;
    int32_t FCurrentWidth = 0;
};

class TGridColumns
{
public:
    explicit TGridColumns(TInputGrid* AOwner);
    ~TGridColumns();
    TGridColumns(const TGridColumns&) = delete;
    TGridColumns& operator=(const TGridColumns&) = delete;

    TInputGrid* Owner() const { return FOwner; }
    // Adds a column and notifies the grid at once.
    TGridColumn* Add();
    // Both raise Exception for an index outside the collection.
    TGridColumn* Items(int32_t Index) const;
    void SetItems(int32_t Index, const TGridColumn& Value);
    TGridColumn* operator[](int32_t Index) const { return Items(Index); }
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // The visible columns.
    int32_t ColCount() const;
    bool HasAutoSizing() const;
    void Assign(const TGridColumns& Source);
    void Clear();
    void Delete(int32_t Index);
    void BeginUpdate() { ++FUpdateCount; }
    // Notifies the grid when no update is left open.
    void EndUpdate();
    int32_t UpdateCount() const { return FUpdateCount; }

    // Lays out every column's width over ClientWidth (see TGridColumn's width steps).
    void LayOutWidths(bool AutoColSizing, int32_t LineWidth, int32_t RowHeaderWidth, int32_t FixedCols,
                      int32_t ClientWidth);

    void Write(TWriter& Writer) const;
    void Read(TReader& Reader);

private:
    friend class TGridColumn;
    void Update(TGridColumn* Item);
    void Detach(TGridColumn* Item);
    void MoveItem(TGridColumn* Item, int32_t NewIndex);

    TInputGrid* FOwner = nullptr;
    std::vector<TGridColumn*> FItems;
    int32_t FUpdateCount = 0;
    bool FDestroying = false;
};

// The row source of a grid: the own list or a bound pool, through this adapter.
class TGridRowSource
{
public:
    virtual ~TGridRowSource() = default;
    virtual const void* Pool() const = 0;
    virtual int32_t Count() const = 0;
    virtual void* Items(int32_t Index) const = 0;
    virtual int32_t Add(void* Item) = 0;
    virtual void Insert(int32_t Index, void* Item) = 0;
    virtual void SetItems(int32_t Index, void* Item) = 0;
    virtual void SetCount(int32_t Count) = 0;
    virtual void Move(int32_t CurIndex, int32_t NewIndex) = 0;
    virtual int32_t IndexOf(const void* Item) const = 0;
    // Sorts by the source's own order; false when it has none.
    virtual bool Sort() = 0;
    // A copy of the items in row order, and writing a reordered copy back.
    virtual TList<void> InnerList() const = 0;
    virtual void SetInnerList(const TList<void>& List) = 0;
};

template <class T> class TObjPoolRowSource final : public TGridRowSource
{
public:
    explicit TObjPoolRowSource(TObjPool<T>& Pool) : FPool(Pool) {}
    const void* Pool() const override { return &FPool; }
    int32_t Count() const override { return FPool.Count(); }
    void* Items(int32_t Index) const override
    {
        return Index >= 0 && Index < FPool.Count() ? static_cast<void*>(FPool.Items(Index)) : nullptr;
    }
    int32_t Add(void* Item) override { return FPool.Add(static_cast<T*>(Item)); }
    void Insert(int32_t Index, void* Item) override { FPool.Insert(Index, static_cast<T*>(Item)); }
    void SetItems(int32_t Index, void* Item) override { FPool.SetItems(Index, static_cast<T*>(Item)); }
    void SetCount(int32_t Count) override { FPool.SetCount(Count); }
    void Move(int32_t CurIndex, int32_t NewIndex) override { FPool.Move(CurIndex, NewIndex); }
    int32_t IndexOf(const void* Item) const override { return FPool.IndexOf(static_cast<const T*>(Item)); }
    bool Sort() override
    {
        FPool.Sort();
        return true;
    }
    TList<void> InnerList() const override
    {
        TList<void> list;
        for (T* item : FPool.List())
            list.Add(item);
        return list;
    }
    void SetInnerList(const TList<void>& List) override
    {
        for (int32_t i = 0; i < List.Count() && i < FPool.Count(); ++i)
            FPool.SetItems(i, static_cast<T*>(List.Items(i)));
    }

private:
    TObjPool<T>& FPool;
};

enum TInputGridOption : uint32_t
{
    igoFixedVertLine = 1u << 0,
    igoFixedHorzLine = 1u << 1,
    igoVertLine = 1u << 2,
    igoHorzLine = 1u << 3,
    igoColSizing = 1u << 4,
    igoRowSelect = 1u << 5,
    igoRowHeader = 1u << 6,
    igoRowIndicator = 1u << 7,
    igoRowNumbers = 1u << 8,
    igoTabs = 1u << 9,
    igoThumbTracking = 1u << 10,
    igoUpdateAfterEdit = 1u << 11,
    igoAutoAppend = 1u << 12,
    igoAppendOnTab = 1u << 13,
    igoNoAutoEdit = 1u << 14
};
using TInputGridOptions = uint32_t;
constexpr TInputGridOptions DefaultInputGridOptions = igoFixedVertLine | igoFixedHorzLine | igoVertLine | igoHorzLine;

enum TInputGridState
{
    igsNormal,
    igsSelecting,
    igsColSizing
};

enum TInputGridReason
{
    igrInsert,
    igrDelete,
    igrCountSetting
};

struct TGridCoord
{
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

using TIGNotify = std::function<void(TInputGrid* Sender)>;
using TIGGetTextEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, QString& Text, bool& OK)>;
using TIGGetValueEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, int32_t& Value, bool& OK)>;
using TIGGetFloatEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, double& Value, bool& OK)>;
using TIGGetDateTimeEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, TDateTime& Value, bool& OK)>;
using TIGGetCheckEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, bool& Checked, bool& OK)>;
using TIGGetListDataEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, void*& Data, bool& OK)>;
using TIGGetColorEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, uint32_t& Color)>;
using TIGGetCellText = TIGGetTextEvent;
template <class T>
using TIGSetEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, const T& Value, bool& Accept)>;
using TIGSetTextEvent = TIGSetEvent<QString>;
using TIGSetValueEvent = TIGSetEvent<int32_t>;
using TIGSetFloatEvent = TIGSetEvent<double>;
using TIGSetDateTimeEvent = TIGSetEvent<TDateTime>;
using TIGSetCheckEvent = TIGSetEvent<bool>;
using TIGSetListDataEvent = TIGSetEvent<void*>;
template <class T>
using TIGChangeEvent = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, const T& Value)>;
using TIGChangeTextEvent = TIGChangeEvent<QString>;
using TIGChangeValueEvent = TIGChangeEvent<int32_t>;
using TIGChangeFloatEvent = TIGChangeEvent<double>;
using TIGChangeDateTimeEvent = TIGChangeEvent<TDateTime>;
using TIGChangeCheckEvent = TIGChangeEvent<bool>;
using TIGChangeListDataEvent = TIGChangeEvent<void*>;
using TIGChangeColorEvent = TIGChangeEvent<uint32_t>;
using TIGChanged = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item)>;

using TIGRowEnter = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item)>;
using TIGRowExit = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item, bool& CanExit)>;
using TIGChangeRow = std::function<void(TInputGrid* Sender, int32_t NewRow, void* Item)>;
using TIGInsertEvent = std::function<void(TInputGrid* Sender, int32_t& ARow, void*& Item, bool& Allowed)>;
using TIGDeleteEvent = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item, bool& Done)>;
using TIGCreateItem = std::function<void(TInputGrid* Sender, int32_t ARow, void*& Item)>;
using TIGFreeItem = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item, bool& CanFree)>;
using TIGShowRow = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item, bool& CanShow)>;
using TIGRowCountChange = std::function<void(TInputGrid* Sender, int32_t Rows, TInputGridReason Reason)>;
using TIGSortEvent = std::function<void(TInputGrid* Sender, TList<void>& AData, int32_t& ARow, bool& Done)>;

using TIGSelectCellEvent = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, bool& CanSelect)>;
using TIGSelectedCellEvent = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow)>;
using TIGCellCanEdit = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, bool& CanEdit)>;
using TIGBtnClick = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, QString& Text)>;
using TIGColorBtnClick = std::function<void(TInputGrid* Sender, TColor& Color, uint8_t& Alpha, bool& Changed)>;
using TIGEditExtern = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item,
                                         TGridColumn* Column, QString& Text, bool& Changed)>;
using TIGRangeError = std::function<void(TInputGrid* Sender, const QString& MinValue, const QString& MaxValue,
                                         const QString& NewValue)>;
using TIGDateTimeError =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, const QString& Input, bool& DoReset)>;
using TIGKeyEvent = std::function<void(TInputGrid* Sender, int32_t& Key, TShiftState Shift)>;
using TIGKeyPressEvent = std::function<void(TInputGrid* Sender, QChar& Key)>;
using TIGMouseEvent =
    std::function<void(TInputGrid* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
// A wheel notch down or up; Handled keeps the grid from scrolling.
using TIGMouseWheelUpDown =
    std::function<void(TInputGrid* Sender, TShiftState Shift, const TPoint& MousePos, bool& Handled)>;
using TIGDrawCell = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, TCanvas* Canvas,
                                       const TRect& ARect, TGridDrawState State, bool& Drawed)>;
using TIGDrawListItem = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, TCanvas* Canvas,
                                           const TStrings& Items, int32_t Index, const TRect& ARect,
                                           TOwnerDrawState State, bool& Done)>;

// A colour cell: a checkerboard below full opacity, then the ARGB colour over it.
void DrawColorCell(QPainter& P, const TRect& R, uint32_t Color);

// The gradient's end colour: Color with its lightness (0–240 scale) moved by Delta.
TColor ShadowColor(TColor Color, int32_t Delta);

class TInputGrid : public QAbstractScrollArea
{
public:
    explicit TInputGrid(QWidget* AOwner = nullptr);
    ~TInputGrid() override;

    // ---- rows and items
    int32_t RowCount() const { return FRowCount; }
    // Grows the row source with nil entries or cuts it at the end.
    void SetRowCount(int32_t Value);
    // The item of a row; nil for a row the source does not have.
    void* Item(int32_t ARow) const;
    const TList<void>& Data() const { return FData; }
    // Unbinds the pool, releases the items and copies List's entries; RowCount stays.
    void SetData(const TList<void>& List);
    TGridRowSource* ExternData() const { return FExtern.get(); }
    void SetExternData(std::unique_ptr<TGridRowSource> Source);
    template <class T> void SetExternData(TObjPool<T>* Pool)
    {
        SetExternData(Pool ? std::make_unique<TObjPoolRowSource<T>>(*Pool) : nullptr);
    }
    // Releases every row's item through OnFreeItem; freed entries become nil.
    void FreeItems();
    // Frees an own-list item that OnFreeItem allows to free; without one the entry is only cleared.
    std::function<void(void* Item)> ItemDeleter;

    // ---- row operations
    bool Add(void* AItem);
    // Before the current row.
    bool Insert(void* AItem);
    // False unless -1 <= ARow < RowCount.
    bool Insert(int32_t ARow, void* AItem);
    bool Delete();
    bool Delete(int32_t ARow);
    void Clear();
    void Move(int32_t FromRow, int32_t ToRow);
    void MoveItemUp();
    void MoveItemDown();
    void MoveItemToTop();
    void MoveItemToBottom();
    void Sort();
    // A flag, not a counter.
    void BeginUpdate() { FUpdating = true; }
    // Makes up the work skipped in update mode.
    void EndUpdate();
    bool Updating() const { return FUpdating; }
    void UpdateData();
    void UpdateRow();
    // As the Data setter, then UpdateData.
    void CopyData(const TList<void>& List);
    // Unbinds the pool, releases the items and takes exactly the given entries as rows.
    void AssignData(const TList<void>& List);
    void AssignData(const TStrings& Strings);
    template <class T> void AssignData(const TObjPool<T>& Pool)
    {
        TList<void> list;
        for (T* item : Pool.List())
            list.Add(item);
        AssignData(list);
    }
    // Repaints and raises OnChanged (-1, Row, item) for the current row.
    void DataChanged();
    void FreeRowItem(int32_t ARow);
    void CreateRowItem(int32_t ARow);
    void RowEnter(int32_t ARow);
    void RowExit(int32_t ARow, bool& CanExit);
    bool RowShown(int32_t ARow);
    bool InsertRow(int32_t ARow, void* AItem);
    bool DeleteRow(int32_t ARow);
    // Sorts through OnSort or the bound pool's own order; ARow's item stays current.
    virtual void SortRows(int32_t ARow);
    int32_t RowTag(int32_t Index) const;
    void SetRowTag(int32_t Index, int32_t Value);

    // ---- columns and cells
    TGridColumns& Columns() { return *FColumns; }
    const TGridColumns& Columns() const { return *FColumns; }
    void SetColumns(const TGridColumns& Value);
    int32_t ColCount() const { return FColumns->Count(); }
    bool IsValidCell(int32_t ACol, int32_t ARow) const;
    int32_t ColWidths(int32_t Index) const;
    void SetColWidths(int32_t Index, int32_t Value);
    QString CellText(int32_t ACol, int32_t ARow) { return GetCellText(ACol, ARow); }
    QString GetCellText(int32_t ACol, int32_t ARow);
    // Sets the column's width to its widest text; nothing for the kinds without one.
    void FitColumnToTexts(int32_t ACol);
    // Re-lays out after a column change: row height, widths, current cell and scroll ranges.
    virtual void ColumnsChanged();
    // ColumnsChanged for a change of one column's settings (Item), of the collection's order or
    // count (nullptr), or of anything in it (Batch: after an update).
    void ColumnsChangedBy(const TGridColumn* Item, bool Batch = false);
    // The laid-out widths over the present client width.
    void UpdateColumnWidths();
    int32_t RowHeaderWidth() const;
    int32_t FixedCols() const { return FFixedCols; }

    // ---- layout
    // The font height + 2, raised by the column kinds, the images and MinRowHeight.
    void CalcRowHeight();
    // "n: " for the last row number, "00:" below two rows, 12 wider with the indicator.
    int32_t CalcRowNumberWidth() const;
    void UpdateRowHeaderWidth();
    int32_t HorzLineWidth() const;
    // The cell's rectangle in client pixels, mirrored in a right-to-left layout; empty for a cell
    // that takes no room or lies before the first visible one.
    TRect CellRect(int32_t ACol, int32_t ARow) const;
    // The same unmirrored: columns laid out from the left.
    TRect LtrCellRect(int32_t ACol, int32_t ARow) const;
    // A rectangle of the unmirrored layout where it shows in the client area.
    TRect MirrorRect(const TRect& R) const;
    // The data cell under a client point, (-1, -1) elsewhere.
    TGridCoord MouseCoord(int32_t X, int32_t Y) const;
    int32_t GridWidth() const;
    int32_t GridHeight() const;
    int32_t VisibleColCount() const;
    int32_t VisibleRowCount() const;
    // Form scaling by M/D.
    void ChangeScale(int32_t M, int32_t D);

    // ---- current and edit cell
    int32_t Col() const { return FCol; }
    void SetCol(int32_t Value);
    int32_t Row() const { return FRow; }
    void SetRow(int32_t Value);
    int32_t LeftCol() const { return FLeftCol; }
    int32_t TopRow() const { return FTopRow; }
    int32_t EditCol() const { return FEditCol; }
    int32_t EditRow() const { return FEditRow; }
    void* CurrentItem() const;
    void SetCurrentItem(void* Value);
    bool CanLeaveGrid(bool Escape);
    TInputGridState State() const { return FState; }
    bool EditorActive() const { return FEditorActive; }
    void SetEditorActive(bool Value);
    bool EditorVisible() const { return FEditor != nullptr; }
    void SetEditorVisible(bool Value);
    // The open editor, or nullptr; the editor of a kind (nullptr for the kinds without one).
    TGridEditor* InplaceEditor() const { return FEditor; }
    TGridEditor* EditorOf(TGridColumnType Kind) const;
    TGridColumnType EditKind() const { return FEditKind; }
    // The cell is valid, the keyboard stops on its kind unless ByMouse, and OnSelectCell allows it.
    bool CellSelectable(int32_t ACol, int32_t ARow, bool ByMouse);
    // Makes a cell current, closes the old editor and opens the new one; Toggle flips a check box.
    virtual void FocusCell(int32_t ACol, int32_t ARow, bool Show = true, bool Toggle = false);
    void ShowEditor();
    bool HideEditor();
    bool EditorCanLeave();
    // The grid or one of its editors has the keyboard focus.
    bool HasFocusWithin() const;
    // W is the grid or lies in it, also in a pop-up of one of its editors.
    bool Owns(const QWidget* W) const;

    // ---- keyboard, mouse and scrolling
    void KeyDown(int32_t& Key, TShiftState Shift);
    void KeyPress(QChar& Key);
    void KeyUp(int32_t& Key, TShiftState Shift);
    // Raises OnKeyDown with the grid as Sender.
    void DoKeyDown(int32_t& Key, TShiftState Shift);
    void DblClick();
    // A wheel turn in eighths of a degree; one row per notch that OnMouseWheelDown or
    // OnMouseWheelUp leaves unhandled. MousePos in client pixels.
    void WheelTurn(int32_t Delta, TShiftState Shift = 0, const TPoint& MousePos = {});
    void SetLeftCol(int32_t Value);
    void SetTopRow(int32_t Value);
    void MoveTopLeft(int32_t NewLeft, int32_t NewTop);
    // Scrolls until the cell is fully visible.
    void ClampInView(int32_t ACol, int32_t ARow);
    TGridCoord MaxTopLeft() const;
    // A scroll command on an axis (Qt::Horizontal or Qt::Vertical); Position for the thumb codes.
    enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom };
    void ModifyScrollBar(Qt::Orientation Axis, TScrollCode Code, int32_t Position);
    // The pixel offset of a single-column grid.
    int32_t ColOffset() const { return FColOffset; }
    // The border of the column under a header point, -1 when none.
    int32_t CalcSizingState(int32_t X, int32_t Y, int32_t& Offset) const;
    // The position of the dotted sizing line while a border is dragged, -1 otherwise.
    int32_t SizingLine() const { return FState == igsColSizing ? FSizingPos : -1; }
    // Ends a mouse mode: column sizing and the open editor's.
    void CancelMode();

    // ---- options and properties
    TInputGridOptions Options() const { return FOptions; }
    void SetOptions(TInputGridOptions Value);
    bool ShowsRowIndicator() const { return FRowIndicator; }
    bool ShowsRowNumbers() const { return FRowNumbers; }
    bool AutoAppend() const { return FAutoAppend; }
    void SetAutoAppend(bool Value) { FAutoAppend = Value; }
    bool AutoColSizing() const { return FAutoColSizing; }
    void SetAutoColSizing(bool Value);
    bool AutoSort() const { return FAutoSort; }
    void SetAutoSort(bool Value) { FAutoSort = Value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TMyImageList* EnabledImages() const { return FEnabledImages; }
    void SetEnabledImages(TMyImageList* Value);
    TMyImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TMyImageList* Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor Value);
    const QFont& FixedFont() const { return FFixedFont; }
    void SetFixedFont(const QFont& Value);
    const QFont& HeaderFont() const { return FHeaderFont; }
    void SetHeaderFont(const QFont& Value);
    int32_t FixedHeight() const { return FFixedHeight; }
    void SetFixedHeight(int32_t Value);
    int32_t FixedWidth() const { return FFixedWidth; }
    void SetFixedWidth(int32_t Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value) { FFlat = Value; }
    // Raised edges on the fixed cells and a sunken border.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    bool GradientFill() const { return FGradientFill; }
    void SetGradientFill(bool Value);
    TColor GradientStartColor() const { return FGradientStartColor; }
    void SetGradientStartColor(TColor Value);
    TColor GradientEndColor() const { return FGradientEndColor; }
    void SetGradientEndColor(TColor Value);
    int32_t GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int32_t Value);
    int32_t MinRowHeight() const { return FMinRowHeight; }
    void SetMinRowHeight(int32_t Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    int32_t SortColumn() const { return FSortColumn; }
    void SetSortColumn(int32_t Value) { FSortColumn = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    int32_t RowHeight() const { return FRowHeight; }
    int32_t TopRowNo() const { return FTopRowNo; }
    void SetTopRowNo(int32_t Value);
    // The width of the vertical lines, 0 without any.
    int32_t VertLineWidth() const;
    bool IsAutoSortTrigger(int32_t ACol) const;

    // ---- value reads: display reads need OK set by the handler, editor reads count unless refused
    bool GetTextOf(int32_t ACol, int32_t ARow, QString& Text, bool ForEditor);
    bool GetValueOf(int32_t ACol, int32_t ARow, int32_t& Value, bool ForEditor, bool IndexForDisplay = false);
    bool GetFloatOf(int32_t ACol, int32_t ARow, double& Value, bool ForEditor);
    bool GetDateTimeOf(int32_t ACol, int32_t ARow, TDateTime& Value, bool ForEditor);
    bool GetCheckOf(int32_t ACol, int32_t ARow, bool& Checked, bool ForEditor);
    bool GetListDataOf(int32_t ACol, int32_t ARow, void*& Data, bool ForEditor);
    bool GetColorOf(int32_t ACol, int32_t ARow, uint32_t& Color);
    // The entry index of a list cell by its column's ListValue; -1 when unanswered.
    int32_t GetListIndex(int32_t ACol, int32_t ARow, bool ForEditor);

    // ---- relays for the in-place editors, on the edit cell
    QString GetCurrentText();
    int32_t GetCurrentValue();
    double GetCurrentFloat();
    TDateTime GetCurrentDateTime();
    bool GetCurrentCheck();
    void* GetCurrentListData();
    uint32_t GetCurrentColor();
    void ChangeText(const QString& Value);
    void ChangeValue(int32_t Value);
    void ChangeFloat(double Value);
    void ChangeDateTime(TDateTime Value);
    void ChangeCheck(bool Value);
    void ChangeColor(uint32_t Value);
    void ChangeListIndex(const TStrings& Items, int32_t Index);
    void SetEditText(const QString& Value, bool& Accept);
    void SetEditValue(int32_t Value, bool& Accept);
    void SetEditFloat(double Value, bool& Accept);
    void SetEditDateTime(TDateTime Value, bool& Accept);
    void SetEditCheck(bool Value, bool& Accept);
    void SetEditListIndex(const TStrings& Items, int32_t Index, bool& Accept);
    void EditDone();
    bool DoRangeError(const QString& MinValue, const QString& MaxValue, const QString& NewValue);
    void DoBtnClick(QString& Text);
    void DoDateTimeError(QObject* Sender, const QString& Input, bool& DoReset);
    void DoColorBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed);
    void DrawListItem(TCanvas* Canvas, const TStrings& Items, int32_t Index, const TRect& ARect,
                      TOwnerDrawState State);

    // ---- value events
    TIGGetTextEvent OnGetText;
    TIGGetValueEvent OnGetValue;
    TIGGetFloatEvent OnGetFloat;
    TIGGetDateTimeEvent OnGetDateTime;
    TIGGetCheckEvent OnGetCheck;
    TIGGetListDataEvent OnGetListData;
    TIGGetColorEvent OnGetColor;
    TIGGetCellText OnGetCellText;
    TIGSetTextEvent OnSetText;
    TIGSetValueEvent OnSetValue;
    TIGSetFloatEvent OnSetFloat;
    TIGSetDateTimeEvent OnSetDateTime;
    TIGSetCheckEvent OnSetCheck;
    TIGSetListDataEvent OnSetListData;
    TIGChangeTextEvent OnChangeText;
    TIGChangeValueEvent OnChangeValue;
    TIGChangeFloatEvent OnChangeFloat;
    TIGChangeDateTimeEvent OnChangeDateTime;
    TIGChangeCheckEvent OnChangeCheck;
    TIGChangeListDataEvent OnChangeListData;
    TIGChangeColorEvent OnChangeColor;
    TIGChanged OnChanged;
    // ---- row events
    TIGRowEnter OnRowEnter;
    TIGRowExit OnRowExit;
    TIGChangeRow OnChangeRow;
    TIGInsertEvent OnInsert;
    TIGDeleteEvent OnDelete;
    TIGCreateItem OnCreateItem;
    TIGFreeItem OnFreeItem;
    TIGShowRow OnShowRow;
    TIGRowCountChange OnRowCountChange;
    TIGSortEvent OnSort;
    // ---- cell, editor and drawing events
    TIGSelectCellEvent OnSelectCell;
    TIGSelectedCellEvent OnSelectedCell;
    TIGCellCanEdit OnCellCanEdit;
    TIGBtnClick OnBtnClick;
    TIGColorBtnClick OnColorBtnClick;
    TIGEditExtern OnEditExtern;
    TIGRangeError OnRangeError;
    TIGDateTimeError OnDateTimeEditError;
    TIGNotify OnStateChanged;
    TIGNotify OnTopLeftChanged;
    TIGDrawCell OnDrawCell;
    TIGDrawCell OnDrawFixed;
    TIGDrawCell OnDrawHeader;
    TIGDrawListItem OnDrawListItem;
    // ---- input events
    TIGKeyEvent OnKeyDown;
    TIGKeyPressEvent OnKeyPress;
    TIGKeyEvent OnKeyUp;
    TIGNotify OnClick;
    TIGNotify OnDblClick;
    TIGMouseEvent OnMouseDown;
    TIGMouseEvent OnMouseMove;
    TIGMouseEvent OnMouseUp;
    TIGMouseWheelUpDown OnMouseWheelDown;
    TIGMouseWheelUpDown OnMouseWheelUp;
    TIGNotify OnEnter;
    TIGNotify OnExit;

protected:
    // The cell whose editor is open; (-1, -1) when none.
    void SetEditCell(int32_t ACol, int32_t ARow);
    void InvalidateRow(int32_t ARow);

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool Next) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateEditors();
    void PlaceOpenEditor(bool Follow);
    // The column layout as painted, to repaint only what a column change moved.
    struct TPaintedColumn
    {
        const TGridColumn* Column;
        int32_t Index;
        int32_t Left;
        int32_t Width;
    };
    struct TPaintedLayout
    {
        bool Valid = false;
        std::vector<TPaintedColumn> Columns;
        int32_t LeftCol = 0, TopRow = 0, Col = 0, RowHeight = 0, Header = 0, LineWidth = 0, LineHeight = 0,
                ClientWidth = 0;
    };
    TPaintedLayout LaidOut() const;
    void RepaintColumnChange(const TPaintedLayout& Now);
    // A text alignment as a right-to-left layout reads it: left and right swapped.
    TAlignment Reading(TAlignment Align) const;
    TRect EditorRect(int32_t ACol, int32_t ARow) const;
    void FocusEnter();
    void FocusExit(QWidget* Now);
    void MouseDown(QMouseEvent* e, bool Double);
    // Runs a host handler at the event boundary: an exception is shown as an input error.
    bool Guarded(const std::function<void()>& Handler);
    void UpdateScrollPos();
    void ScrollBarAction(Qt::Orientation Axis, int Action);
    TGridRowSource* Source();
    const TGridRowSource* Source() const;
    int32_t SourceCount() const;
    template <class TValue, class THandler>
    bool ReadCell(const THandler& Handler, int32_t ACol, int32_t ARow, TValue& Value, TValue Default, bool ForEditor);
    template <class TValue, class THandler> void CommitEdit(const THandler& Handler, const TValue& Value, bool& Accept);
    template <class TValue, class THandler> void RelayChange(const THandler& Handler, const TValue& Value);
    void UpdateScrollRanges();
    // Watches an image list for changes that repaint the grid.
    void BindImages(TMyImageList*& Field, TMyImageList* Value);
    void Repaint();
    void AddItemRow(int32_t& ARow, void* AItem);
    void RemoveRow(int32_t ARow);
    void TakeOwnList(const TList<void>& List);

    std::unique_ptr<TGridColumns> FColumns;
    TList<void> FData;
    std::unique_ptr<TGridRowSource> FOwnSource;
    std::unique_ptr<TGridRowSource> FExtern;
    int32_t FRowCount = 0;
    int32_t FCol = 0;
    int32_t FRow = 0;
    int32_t FLeftCol = 0;
    int32_t FTopRow = 0;
    int32_t FEditCol = -1;
    int32_t FEditRow = -1;
    TInputGridState FState = igsNormal;
    bool FEditorActive = false;
    bool FEditorVisible = false;
    bool FFocusing = false;
    bool FUpdating = false;
    TGridEditor* FEditor = nullptr;
    TGridColumnType FEditKind = gctFixText;
    std::vector<TGridEditor*> FEditors;
    QMetaObject::Connection FFocusWatch;
    int32_t FColOffset = 0;
    int32_t FSizingCol = -1;
    int32_t FSizingPos = -1;
    int32_t FSizingOffset = 0;
    bool FScrolling = false;
    TPaintedLayout FPainted;
    const TGridColumn* FChangedColumn = nullptr;
    bool FBatchChange = false;
    // The open editor allowed leaving and committed; the next HideEditor does not ask again.
    bool FLeaveGranted = false;

    TInputGridOptions FOptions = DefaultInputGridOptions;
    bool FRowIndicator = false;
    bool FRowNumbers = false;
    int32_t FFixedCols = 0;
    bool FAutoAppend = false;
    bool FAutoColSizing = false;
    bool FAutoSort = false;
    TBorderStyle FBorderStyle = bsSingle;
    TMyImageList* FEnabledImages = nullptr;
    TMyImageList* FDisabledImages = nullptr;
    TColor FColor = clWindow;
    TColor FFixedColor = clBtnFace;
    QFont FFixedFont;
    QFont FHeaderFont;
    int32_t FFixedHeight = 21;
    int32_t FFixedWidth = 64;
    bool FFlat = false;
    bool FCtl3D = true;
    bool FGradientFill = true;
    TColor FGradientStartColor = 0xFFFFFF;
    TColor FGradientEndColor = 0;
    int32_t FGridLineWidth = 1;
    int32_t FMinRowHeight = 0;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssBoth;
    int32_t FSortColumn = -1;
    bool FWrap = false;
    int32_t FRowHeight = 21;
    int32_t FRowHeaderWidth = 64;
    int32_t FTopRowNo = 1;
};
