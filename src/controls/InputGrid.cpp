/*
 * Keeps a grid of rows and typed columns in step with its row source, its column settings and the
 * application's handlers. Rows are opaque pointers from one source at a time, while cell contents
 * are not stored here but asked from the handlers through ReadCell, which turns a missing handler,
 * an invalid cell or an exception into a default. Editors read at FCol/FRow, but their changes and
 * commits go to FEditCol/FEditRow, so those must name the edited cell beforehand. Column changes
 * run through ColumnsChanged, which lays out first and then compares the result with FPainted to
 * limit the repaint.
 */
#include "controls/InputGrid.h"
#include "controls/InputGridEditors.h"

#include "foundation/Basics.h"
#include "foundation/LocaleNumbers.h"
#include "graphics/MyImgList.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QColor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

// The own list as a row source.
class TListRowSource final : public TGridRowSource
{
public:
    // Keeps a reference, so the list must outlive this source, and changes made through the source
    // land in that list itself.
    explicit TListRowSource(TList<void>& List) : FList(List) {}
    // The address of the list serves as its identity: SetExternData treats two sources with the
    // same pool as the same rows.
    const void* Pool() const override { return &FList; }
    int32_t Count() const override { return FList.Count(); }
    void* Items(int32_t Index) const override
    {
        // An index outside the list gives null instead of reaching the list.
        return Index >= 0 && Index < FList.Count() ? FList.Items(Index) : nullptr;
    }
    int32_t Add(void* Item) override { return FList.Add(Item); }
    void Insert(int32_t Index, void* Item) override { FList.Insert(Index, Item); }
    void SetItems(int32_t Index, void* Item) override { FList.SetItems(Index, Item); }
    void SetCount(int32_t Count) override { FList.SetCount(Count); }
    void Move(int32_t CurIndex, int32_t NewIndex) override { FList.Move(CurIndex, NewIndex); }
    int32_t IndexOf(const void* Item) const override { return FList.IndexOf(Item); }
    bool Sort() override { return false; }
    TList<void> InnerList() const override { return FList; }
    void SetInnerList(const TList<void>& List) override { FList = List; }

private:
    TList<void>& FList;
};

// The float display of a column's format "#0." followed by the decimals.
QString FormatByColumn(const TGridColumn& Column, double Value)
{
    // "#0.00" has its dot at index 2 and 5 characters, so 5 - 2 - 1 = 2 decimals; "#0" has no dot
    // and gives 0, as does "#0.".
    const int32_t dot = Column.Format().indexOf(u'.');
    const int32_t decimals = dot < 0 ? 0 : static_cast<int32_t>(Column.Format().size()) - dot - 1;
    return FormatFloatLocale(Value, decimals, false);
}

} // namespace

// Moves the lightness by Delta on a scale of 0 to 240 and keeps hue and saturation. For 0xF0F0F0
// and -25, lightness 240 of 255 becomes 226 of 240, then 201, then 214 of 255, which gives the
// grey 0xD6D6D6. The clamp stops at black or white.
TColor ShadowColor(TColor Color, int32_t Delta)
{
    const TColor rgb = Color & 0xFFFFFF;
    // Red is in the lowest byte and blue in the third, the reverse of Qt's QRgb; the result is
    // packed in the same order.
    QColor c(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    int h = 0, s = 0, l = 0;
    c.getHsl(&h, &s, &l);
    const int32_t l240 = std::clamp(static_cast<int32_t>(std::lround(l * 240.0 / 255.0)) + Delta, 0, 240);
    // Qt reports hue -1 for greys. Taking 0 instead changes nothing, because their saturation is
    // 0.
    const QColor shadow = QColor::fromHsl(std::max(h, 0), s, static_cast<int>(std::lround(l240 * 255.0 / 240.0)));
    return static_cast<TColor>(shadow.red() | (shadow.green() << 8) | (shadow.blue() << 16));
}

TInputGrid::TInputGrid(QWidget* AOwner)
    : QAbstractScrollArea(AOwner), FColumns(std::make_unique<TGridColumns>(this)),
      FOwnSource(std::make_unique<TListRowSource>(FData)), FFixedFont(font()), FHeaderFont(font()),
      FGradientEndColor(ShadowColor(0xF0F0F0, -25))
{
    resize(320, 120);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // Without this, Qt sends move events only while a mouse button is down.
    viewport()->setMouseTracking(true);
    CreateEditors();
    for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar* bar = axis == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
        // Qt raises this signal for slider actions but not for setValue, so positions the grid
        // writes to the bar itself do not come back here.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, axis](int Action) { ScrollBarAction(axis, Action); });
        // Releasing the slider hands over its final position, unless FScrolling shows that a
        // scroll is already being carried out.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, axis, bar] {
            if (!FScrolling)
                ModifyScrollBar(axis, scPosition, bar->sliderPosition());
        });
    }
    // focus entering and leaving the grid together with its editors
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Old, QWidget* Now) {
        // The signal covers the whole application, so both ends are tested. A move between the
        // grid and one of its editors has both inside and counts as neither entering nor leaving.
        // A null Now, as when the application loses the focus, is no exit either.
        const bool wasIn = Owns(Old);
        const bool isIn = Owns(Now);
        if (!wasIn && isIn)
            FocusEnter();
        else if (wasIn && !isIn && Now)
            FocusExit(Now);
    });
}

TInputGrid::~TInputGrid()
{
    // Comes first because deleting an editor can move the focus, and the handler would then run on
    // a grid being taken apart.
    disconnect(FFocusWatch);
    // Cleared before the deletions, so that nothing running during them finds a current editor.
    FEditor = nullptr;
    for (TGridEditor* editor : FEditors)
        delete editor;
    FEditors.clear();
    FreeItems();
    // The image lists are not owned. The callback registered with them captures this grid and must
    // not stay behind after it is gone.
    if (FEnabledImages)
        FEnabledImages->UnRegisterChanges(this);
    if (FDisabledImages)
        FDisabledImages->UnRegisterChanges(this);
    // The columns were created with a pointer to this grid, so they are destroyed while it is
    // still whole.
    FColumns.reset();
}

// ---------------------------------------------------------------- rows and items

TGridRowSource* TInputGrid::Source()
{
    // The own source always stays in place behind an external one, so dropping the external source
    // falls back to FData.
    return FExtern ? FExtern.get() : FOwnSource.get();
}

const TGridRowSource* TInputGrid::Source() const
{
    return FExtern ? FExtern.get() : FOwnSource.get();
}

int32_t TInputGrid::SourceCount() const
{
    return Source()->Count();
}

void* TInputGrid::Item(int32_t ARow) const
{
    // The bound is the grid's own FRowCount, not the count of the source; the two can differ while
    // a source is being exchanged.
    if (ARow < 0 || ARow >= FRowCount)
        return nullptr;
    return Source()->Items(ARow);
}

void TInputGrid::SetData(const TList<void>& List)
{
    // Handing the grid its own list back must not replace the list by itself.
    if (&List == &FData)
        return;
    TakeOwnList(List);
    Repaint();
}

void TInputGrid::SetExternData(std::unique_ptr<TGridRowSource> Source)
{
    // Another source object over the same pool brings no new rows; it is discarded and the current
    // one stays.
    if (FExtern && Source && FExtern->Pool() == Source->Pool())
        return;
    if (!FExtern && !Source)
        return;
    // A null Source returns the grid to its own list, and the count below is then taken from
    // there.
    FExtern = std::move(Source);
    const int32_t count = SourceCount();
    // rows the new source lacks belong to the old one: nothing is released for them
    if (count < FRowCount) {
        // Written directly instead of through SetRowCount: with 10 rows and a source of 4, the
        // count just drops to 4. The ranges, the repaint and the notification therefore have to
        // follow here.
        FRowCount = count;
        if (FRowCount == 0)
            FTopRow = -1;
        UpdateScrollRanges();
        Repaint();
        if (OnRowCountChange)
            OnRowCountChange(this, FRowCount, igrCountSetting);
        return;
    }
    SetRowCount(count);
}

// The tag is stored in the pointer slot itself, not behind it, so a slot used this way must not be
// dereferenced. Tags live in the own list even while an external source is set. The -1 for a
// missing index cannot be told from a stored -1.
int32_t TInputGrid::RowTag(int32_t Index) const
{
    if (Index < 0 || Index >= FData.Count())
        return -1;
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(FData.Items(Index)));
}

void TInputGrid::SetRowTag(int32_t Index, int32_t Value)
{
    if (Index < 0)
        return;
    // Writing past the end lengthens the own list, but FRowCount is left as it is.
    if (Index >= FData.Count())
        FData.SetCount(Index + 1);
    // Widening through intptr_t keeps the sign, so a tag of -5 reads back as -5 with 64-bit
    // pointers too.
    FData.SetItems(Index, reinterpret_cast<void*>(static_cast<intptr_t>(Value)));
}

// ---------------------------------------------------------------- columns and cells

void TInputGrid::SetColumns(const TGridColumns& Value)
{
    FColumns->Assign(Value);
}

bool TInputGrid::IsValidCell(int32_t ACol, int32_t ARow) const
{
    // A hidden column has no valid cells, so ReadCell yields the default for it without calling
    // the handler.
    return ACol >= 0 && ACol < ColCount() && ARow >= 0 && ARow < FRowCount && FColumns->Items(ACol)->Visible();
}

int32_t TInputGrid::RowHeaderWidth() const
{
    return FFixedCols > 0 ? FRowHeaderWidth : 0;
}

int32_t TInputGrid::VertLineWidth() const
{
    return (FOptions & (igoFixedVertLine | igoVertLine)) ? FGridLineWidth : 0;
}

int32_t TInputGrid::ColWidths(int32_t Index) const
{
    // Index -1 stands for the row header; other indexes outside the columns count as width 0.
    if (Index == -1)
        return RowHeaderWidth();
    if (Index < 0 || Index >= ColCount())
        return 0;
    return FColumns->Items(Index)->CurrentWidth();
}

void TInputGrid::SetColWidths(int32_t Index, int32_t Value)
{
    if (Index >= ColCount())
        RaiseGridError(QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"));
    FColumns->Items(Index)->SetWidth(Value);
}

void TInputGrid::UpdateColumnWidths()
{
    FColumns->LayOutWidths(FAutoColSizing, VertLineWidth(), RowHeaderWidth(), FFixedCols, viewport()->width());
}

// Item and Batch are parked in fields only while ColumnsChanged runs, for RepaintColumnChange to
// read. Item forces a repaint from that column even if its place and width are unchanged; Batch
// forces a full one. Clearing them keeps later direct calls of ColumnsChanged unaffected.
void TInputGrid::ColumnsChangedBy(const TGridColumn* Item, bool Batch)
{
    FChangedColumn = Item;
    FBatchChange = Batch;
    ColumnsChanged();
    FChangedColumn = nullptr;
    FBatchChange = false;
}

void TInputGrid::ColumnsChanged()
{
    // The order matters: the layout taken by LaidOut needs the new heights, widths and clamped
    // columns, and the open editor is placed last, when the cells have their final positions.
    CalcRowHeight();
    UpdateColumnWidths();
    // With 3 columns left, a current column of 4 becomes 2; with none left it becomes 0, not -1.
    if (FCol >= ColCount())
        FCol = std::max(0, ColCount() - 1);
    if (FLeftCol >= ColCount())
        FLeftCol = std::max(0, ColCount() - 1);
    RepaintColumnChange(LaidOut());
    UpdateScrollRanges();
    PlaceOpenEditor(false);
}

// Takes a snapshot of what decides where cells are drawn, in left-to-right coordinates, to be
// compared with the one in FPainted.
TInputGrid::TPaintedLayout TInputGrid::LaidOut() const
{
    TPaintedLayout l;
    l.Valid = true;
    l.LeftCol = FLeftCol;
    l.TopRow = FTopRow;
    l.Col = FCol;
    l.RowHeight = ScaleDpi(FRowHeight);
    l.Header = ScaleDpi(FFixedHeight);
    l.LineWidth = VertLineWidth();
    l.LineHeight = HorzLineWidth();
    l.ClientWidth = viewport()->width();
    for (int32_t c = std::max(FLeftCol, 0); c < ColCount(); ++c) {
        const TRect r = LtrCellRect(c, -1);
        // Columns without width are left out, so a position in this list is not a column number;
        // Index carries that.
        if (r.Width() <= 0)
            continue;
        // Columns starting beyond the right edge are not recorded, since a change there shows
        // nothing. One that is cut off by the edge still is.
        if (r.Left > l.ClientWidth)
            break;
        l.Columns.push_back(TPaintedColumn{FColumns->Items(c), c, r.Left, r.Width()});
    }
    return l;
}

// Repaints from the first column whose place, size or settings differ from what was painted to
// the right edge; everything when the rows, the row header or the first cell changed.
void TInputGrid::RepaintColumnChange(const TPaintedLayout& Now)
{
    const TPaintedLayout& was = FPainted;
    if (!was.Valid || FBatchChange || FFixedCols > 0 || (FOptions & igoRowSelect) || Now.LeftCol != was.LeftCol ||
        Now.TopRow != was.TopRow || Now.RowHeight != was.RowHeight || Now.Header != was.Header ||
        Now.LineWidth != was.LineWidth || Now.LineHeight != was.LineHeight || Now.ClientWidth != was.ClientWidth) {
        viewport()->update();
        return;
    }
    const size_t count = std::max(was.Columns.size(), Now.Columns.size());
    // The value count means that no difference was found. If columns at 0, 50 and 100 were painted
    // and the second grows from 50 to 60, the first matches, the second differs in width, and the
    // repaint starts at 50.
    size_t first = count;
    for (size_t i = 0; i < count && first == count; ++i) {
        // One list has run out, so the first column found only in the other is the difference.
        if (i >= was.Columns.size() || i >= Now.Columns.size())
            first = i;
        else {
            const TPaintedColumn& a = was.Columns[i];
            const TPaintedColumn& b = Now.Columns[i];
            // A changed setting such as a colour does not show in the geometry, hence the test for
            // FChangedColumn. When the current column has moved, both its old and its new place
            // count as changed.
            if (a.Column != b.Column || a.Left != b.Left || a.Width != b.Width || b.Column == FChangedColumn ||
                (was.Col != Now.Col && (b.Index == was.Col || b.Index == Now.Col)))
                first = i;
        }
    }
    if (first == count)
        return;
    // The smaller of the old and the new left edge is used, so the strip covers both where the
    // column was and where it is now.
    int32_t left = Now.ClientWidth;
    if (first < was.Columns.size())
        left = was.Columns[first].Left;
    if (first < Now.Columns.size())
        left = std::min(left, Now.Columns[first].Left);
    // The edges were computed left to right, so the strip goes through MirrorRect before it
    // reaches the widget.
    viewport()->update(ToQRect(MirrorRect(Rect(left, 0, Now.ClientWidth, viewport()->height()))));
}

void TInputGrid::FitColumnToTexts(int32_t ACol)
{
    TGridColumn* column = FColumns->Items(ACol);
    // These types get no text from the typed reads of GetCellText, so there is nothing to fit and
    // the width stays.
    switch (column->GridColType()) {
    case gctCheckBox:
    case gctButton:
    case gctEditButton:
    case gctImage:
    case gctColorBox:
        return;
    default:
        break;
    }
    const QFontMetrics metrics(font());
    // Reads the text of every row, not just the visible ones, so the handlers run once or more per
    // row. The header text is not measured.
    int32_t widest = 0;
    for (int32_t r = 0; r < FRowCount; ++r)
        widest = std::max(widest, static_cast<int32_t>(metrics.horizontalAdvance(GetCellText(ACol, r))));
    // If all texts are empty the column keeps its width. Otherwise the measured pixels, the grid
    // line and 4 pixels of room are converted back by UnscaleDpi: a text of 95 with a line of 1
    // gives 100 before the conversion.
    if (widest > 0)
        SetColWidths(ACol, UnscaleDpi(widest + VertLineWidth() + 4));
}

// ---------------------------------------------------------------- current and edit cell

void TInputGrid::SetCol(int32_t Value)
{
    if (Value == FCol || !CanLeaveGrid(false))
        return;
    FocusCell(Value, FRow);
}

void TInputGrid::SetRow(int32_t Value)
{
    if (Value == FRow || !CanLeaveGrid(false))
        return;
    // The handler below is given FRow as FocusCell left it, not the requested Value.
    FocusCell(FCol, Value);
    if (OnRowEnter)
        OnRowEnter(this, FRow, Item(FRow));
}

void* TInputGrid::CurrentItem() const
{
    return Item(FRow);
}

void TInputGrid::SetCurrentItem(void* Value)
{
    const int32_t index = Source()->IndexOf(Value);
    // An item the source does not know, or one beyond the shown rows, leaves the current row
    // alone.
    if (index < 0 || index >= FRowCount || !CanLeaveGrid(false))
        return;
    SetRow(index);
}

void TInputGrid::SetEditCell(int32_t ACol, int32_t ARow)
{
    FEditCol = ACol;
    FEditRow = ARow;
}

// The row number is ignored: the whole viewport is repainted.
void TInputGrid::InvalidateRow(int32_t)
{
    viewport()->update();
}

// ---------------------------------------------------------------- options and properties

void TInputGrid::SetOptions(TInputGridOptions Value)
{
    // Stored before the calls below, which work with the new options.
    FOptions = Value;
    FRowIndicator = Value & igoRowIndicator;
    FRowNumbers = Value & igoRowNumbers;
    const int32_t fixedCols = (Value & igoRowHeader) ? 1 : 0;
    // Showing or hiding the row header sends the grid back to its first cell. The fields are set
    // directly, so OnRowEnter is not raised here.
    if (fixedCols != FFixedCols) {
        FFixedCols = fixedCols;
        FLeftCol = 0;
        FTopRow = 0;
        FCol = 0;
        FRow = 0;
    }
    if (Value & igoRowSelect)
        FocusCell(FCol, FRow);
    UpdateRowHeaderWidth();
    UpdateColumnWidths();
    viewport()->update();
}

void TInputGrid::SetAutoColSizing(bool Value)
{
    if (FAutoColSizing == Value)
        return;
    FAutoColSizing = Value;
    ColumnsChanged();
}

void TInputGrid::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    // a single border is a sunken edge with Ctl3D and a plain line without
    if (Value != bsSingle)
        setFrameStyle(QFrame::NoFrame);
    else
        setFrameStyle(FCtl3D ? QFrame::StyledPanel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
}

void TInputGrid::SetCtl3D(bool Value)
{
    if (FCtl3D == Value)
        return;
    FCtl3D = Value;
    // The frame depends on both the style and Ctl3D, so the unchanged style is applied again.
    // SetBorderStyle must therefore not return early on an equal value.
    SetBorderStyle(FBorderStyle);
    viewport()->update();
}

// Field is a reference to the member itself, so one routine serves both lists. The old list loses
// its callback before the member changes; afterwards it could no longer be reached from here.
void TInputGrid::BindImages(TMyImageList*& Field, TMyImageList* Value)
{
    if (Field == Value)
        return;
    if (Field)
        Field->UnRegisterChanges(this);
    Field = Value;
    if (Field)
        Field->RegisterChanges(this, [this] { viewport()->update(); });
    viewport()->update();
}

void TInputGrid::SetEnabledImages(TMyImageList* Value)
{
    BindImages(FEnabledImages, Value);
}

void TInputGrid::SetDisabledImages(TMyImageList* Value)
{
    BindImages(FDisabledImages, Value);
}

// For properties whose change needs only a repaint; no size is computed again. A property that
// affects widths or heights needs a setter of its own, like those below.
#define QOR_GRID_SETTER(Name, Type, Field)                                                                   \
    void TInputGrid::Set##Name(Type Value)                                                                   \
    {                                                                                                        \
        if (Field == Value)                                                                                  \
            return;                                                                                          \
        Field = Value;                                                                                       \
        viewport()->update();                                                                                \
    }

QOR_GRID_SETTER(Color, TColor, FColor)
QOR_GRID_SETTER(FixedColor, TColor, FFixedColor)
QOR_GRID_SETTER(FixedFont, const QFont&, FFixedFont)
QOR_GRID_SETTER(HeaderFont, const QFont&, FHeaderFont)
QOR_GRID_SETTER(GradientFill, bool, FGradientFill)
QOR_GRID_SETTER(GradientStartColor, TColor, FGradientStartColor)
QOR_GRID_SETTER(GradientEndColor, TColor, FGradientEndColor)
#undef QOR_GRID_SETTER

void TInputGrid::SetFixedHeight(int32_t Value)
{
    FFixedHeight = Value;
    viewport()->update();
}

void TInputGrid::SetFixedWidth(int32_t Value)
{
    FFixedWidth = Value;
    // Has to precede ColumnsChanged, which lays out the columns with the row header's width.
    UpdateRowHeaderWidth();
    ColumnsChanged();
}

void TInputGrid::SetGridLineWidth(int32_t Value)
{
    FGridLineWidth = Value;
    // The line width enters into the column layout, so a repaint alone would not do.
    ColumnsChanged();
}

void TInputGrid::SetMinRowHeight(int32_t Value)
{
    FMinRowHeight = Value;
    CalcRowHeight();
    viewport()->update();
}

void TInputGrid::SetScrollBars(TScrollStyle Value)
{
    FScrollBars = Value;
    // A bar the style does not name is switched off entirely; a named one appears only when there
    // is something to scroll.
    setHorizontalScrollBarPolicy((Value == ssHorizontal || Value == ssBoth) ? Qt::ScrollBarAsNeeded
                                                                             : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((Value == ssVertical || Value == ssBoth) ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
}

void TInputGrid::SetTopRowNo(int32_t Value)
{
    // Row numbering starts at 1 or higher; 0 and negative values become 1.
    FTopRowNo = std::max(Value, 1);
    UpdateRowHeaderWidth();
    viewport()->update();
}

// A sort column of -1 lets an edit in any column trigger the sort. For triggering columns
// CommitEdit holds OnChanged back and EditDone raises it after sorting.
bool TInputGrid::IsAutoSortTrigger(int32_t ACol) const
{
    return FAutoSort && (FSortColumn == -1 || FSortColumn == ACol);
}

// ---------------------------------------------------------------- value reads

template <class TValue, class THandler>
bool TInputGrid::ReadCell(const THandler& Handler, int32_t ACol, int32_t ARow, TValue& Value, TValue Default,
                          bool ForEditor)
{
    // Set first, so the caller has a defined value even when false is returned.
    Value = Default;
    if (!Handler || !IsValidCell(ACol, ARow))
        return false;
    // The flag starts true for an editor and false for display. A handler that never touches it
    // thus supplies a value to the editor, while for display it must set the flag itself.
    bool ok = ForEditor;
    try {
        Handler(this, ACol, ARow, Item(ARow), Value, ok);
    } catch (...) {
        // An exception counts as no value, so one failing cell does not break off the painting or
        // reading of the others.
        ok = false;
    }
    // Drops whatever the handler wrote before it declined or threw.
    if (!ok)
        Value = Default;
    return ok;
}

bool TInputGrid::GetTextOf(int32_t ACol, int32_t ARow, QString& Text, bool ForEditor)
{
    return ReadCell(OnGetText, ACol, ARow, Text, QString(), ForEditor);
}

bool TInputGrid::GetValueOf(int32_t ACol, int32_t ARow, int32_t& Value, bool ForEditor, bool IndexForDisplay)
{
    // A list index defaults to -1, because 0 would mean the first entry.
    return ReadCell(OnGetValue, ACol, ARow, Value, IndexForDisplay ? -1 : 0, ForEditor);
}

bool TInputGrid::GetFloatOf(int32_t ACol, int32_t ARow, double& Value, bool ForEditor)
{
    return ReadCell(OnGetFloat, ACol, ARow, Value, 0.0, ForEditor);
}

bool TInputGrid::GetDateTimeOf(int32_t ACol, int32_t ARow, TDateTime& Value, bool ForEditor)
{
    return ReadCell(OnGetDateTime, ACol, ARow, Value, 0.0, ForEditor);
}

bool TInputGrid::GetCheckOf(int32_t ACol, int32_t ARow, bool& Checked, bool ForEditor)
{
    return ReadCell(OnGetCheck, ACol, ARow, Checked, false, ForEditor);
}

bool TInputGrid::GetListDataOf(int32_t ACol, int32_t ARow, void*& Data, bool ForEditor)
{
    return ReadCell(OnGetListData, ACol, ARow, Data, static_cast<void*>(nullptr), ForEditor);
}

// Unlike the other reads there is no flag for the handler to set: a call that returns without an
// exception counts as success. Otherwise the colour is white.
bool TInputGrid::GetColorOf(int32_t ACol, int32_t ARow, uint32_t& Color)
{
    Color = 0xFFFFFF;
    if (!OnGetColor || !IsValidCell(ACol, ARow))
        return false;
    try {
        OnGetColor(this, ACol, ARow, Item(ARow), Color);
    } catch (...) {
        Color = 0xFFFFFF;
        return false;
    }
    return true;
}

// Finds the list entry for a cell by the column's kind of value: the number itself, the entry with
// the same object pointer, or the entry with the same text regardless of case. The first match
// wins if entries repeat.
int32_t TInputGrid::GetListIndex(int32_t ACol, int32_t ARow, bool ForEditor)
{
    if (ACol < 0 || ACol >= ColCount())
        return -1;
    const TGridColumn* column = FColumns->Items(ACol);
    switch (column->ListValue()) {
    case gclvAsValue: {
        int32_t index = -1;
        // The number is passed on without a check against the list, so callers must test its upper
        // bound, as GetCellText does.
        return GetValueOf(ACol, ARow, index, ForEditor, true) ? index : -1;
    }
    case gclvAsData: {
        void* data = nullptr;
        if (!GetListDataOf(ACol, ARow, data, ForEditor))
            return -1;
        for (int32_t i = 0; i < column->Strings().Count(); ++i)
            if (column->Strings().Objects(i) == data)
                return i;
        return -1;
    }
    case gclvAsText: {
        QString text;
        if (!GetTextOf(ACol, ARow, text, ForEditor))
            return -1;
        for (int32_t i = 0; i < column->Strings().Count(); ++i)
            if (column->Strings().Strings(i).compare(text, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    }
    return -1;
}

QString TInputGrid::GetCellText(int32_t ACol, int32_t ARow)
{
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= FRowCount)
        return QString();
    // This handler takes precedence for every column type, including those without text of their
    // own. If it leaves ok false or throws, the typed read below follows.
    if (OnGetCellText) {
        QString text;
        bool ok = false;
        try {
            OnGetCellText(this, ACol, ARow, Item(ARow), text, ok);
        } catch (...) {
            ok = false;
        }
        if (ok)
            return text;
    }
    const TGridColumn* column = FColumns->Items(ACol);
    QString text;
    bool ok = false;
    // Sets text and ok together, so a column whose typed handler has no value can still show what
    // OnGetText supplies.
    const auto textFallback = [&] { ok = GetTextOf(ACol, ARow, text, false); };
    switch (column->GridColType()) {
    case gctFixText:
    case gctEditText:
    case gctEditButton:
    case gctEditExtern:
        textFallback();
        break;
    case gctFixFloat:
    case gctEditFloat:
    case gctFloatInput: {
        double v = 0;
        ok = GetFloatOf(ACol, ARow, v, false);
        // Only gctFloatInput falls back to the text; the other float columns stay empty without a
        // number.
        if (ok)
            text = FormatByColumn(*column, v);
        else if (column->GridColType() == gctFloatInput)
            textFallback();
        break;
    }
    case gctFixDate:
    case gctEditDate:
    case gctFixTime:
    case gctEditTime:
    case gctFixDateTime:
    case gctEditDateTime: {
        TDateTime v = 0;
        ok = GetDateTimeOf(ACol, ARow, v, false);
        if (!ok)
            textFallback();
        else if (column->GridColType() == gctFixDate || column->GridColType() == gctEditDate)
            text = DateToStrEx(v, column->DateZero());
        else if (column->GridColType() == gctFixTime || column->GridColType() == gctEditTime)
            text = TimeToStrEx(v, true, column->TimeZero());
        else
            text = DateTimeToStrEx(v, column->DateTimeZero());
        break;
    }
    case gctFixValue:
    case gctEditValue:
    case gctUpDownValue:
    case gctIntInput: {
        int32_t v = 0;
        ok = GetValueOf(ACol, ARow, v, false);
        if (ok)
            text = QString::number(v);
        else
            textFallback();
        break;
    }
    case gctUpDownList:
    case gctDropDownList: {
        const int32_t index = GetListIndex(ACol, ARow, false);
        // An index of -1 and one beyond the list both end in the text fallback.
        if (index >= 0 && index < column->Strings().Count()) {
            text = column->Strings().Strings(index);
            ok = true;
        } else
            textFallback();
        break;
    }
    // These leave ok false, so the result is empty.
    case gctCheckBox:
    case gctButton:
    case gctImage:
    case gctColorBox:
        break;
    }
    return ok ? text : QString();
}

// ---------------------------------------------------------------- relays for the editors

QString TInputGrid::GetCurrentText()
{
    // Reads as an editor does: the handler need not confirm its value, and a failed read leaves
    // the default. The other GetCurrent functions work alike, except that the colour read has no
    // such flag.
    QString v;
    GetTextOf(FCol, FRow, v, true);
    return v;
}

int32_t TInputGrid::GetCurrentValue()
{
    int32_t v = 0;
    GetValueOf(FCol, FRow, v, true);
    return v;
}

double TInputGrid::GetCurrentFloat()
{
    double v = 0;
    GetFloatOf(FCol, FRow, v, true);
    return v;
}

TDateTime TInputGrid::GetCurrentDateTime()
{
    TDateTime v = 0;
    GetDateTimeOf(FCol, FRow, v, true);
    return v;
}

bool TInputGrid::GetCurrentCheck()
{
    bool v = false;
    GetCheckOf(FCol, FRow, v, true);
    return v;
}

void* TInputGrid::GetCurrentListData()
{
    void* v = nullptr;
    GetListDataOf(FCol, FRow, v, true);
    return v;
}

uint32_t TInputGrid::GetCurrentColor()
{
    uint32_t v = 0xFFFFFF;
    GetColorOf(FCol, FRow, v);
    return v;
}

// Passes on a change from the editor for the edit cell, which can differ from the current one.
// Unlike in CommitEdit, an exception of the handler reaches the caller.
template <class TValue, class THandler> void TInputGrid::RelayChange(const THandler& Handler, const TValue& Value)
{
    if (Handler && IsValidCell(FEditCol, FEditRow))
        Handler(this, FEditCol, FEditRow, Item(FEditRow), Value);
}

void TInputGrid::ChangeText(const QString& Value)
{
    RelayChange(OnChangeText, Value);
}

void TInputGrid::ChangeValue(int32_t Value)
{
    RelayChange(OnChangeValue, Value);
}

void TInputGrid::ChangeFloat(double Value)
{
    RelayChange(OnChangeFloat, Value);
}

void TInputGrid::ChangeDateTime(TDateTime Value)
{
    RelayChange(OnChangeDateTime, Value);
}

void TInputGrid::ChangeCheck(bool Value)
{
    RelayChange(OnChangeCheck, Value);
}

void TInputGrid::ChangeColor(uint32_t Value)
{
    RelayChange(OnChangeColor, Value);
}

void TInputGrid::ChangeListIndex(const TStrings& Items, int32_t Index)
{
    // Having nothing selected, index -1, reports no change.
    if (!IsValidCell(FEditCol, FEditRow) || Index < 0 || Index >= Items.Count())
        return;
    // Sends the same kind of value that GetListIndex looks up. For index 2 of A, B, C that is the
    // number 2, the object of C or the text "C".
    switch (FColumns->Items(FEditCol)->ListValue()) {
    case gclvAsValue:
        RelayChange(OnChangeValue, Index);
        break;
    case gclvAsData:
        RelayChange(OnChangeListData, Items.Objects(Index));
        break;
    case gclvAsText:
        RelayChange(OnChangeText, Items.Strings(Index));
        break;
    }
}

// Hands the final value to the handler, which decides through Accept; only then come the
// selection, OnChanged and the repaint, so OnChanged finds the value already stored by the
// handler.
template <class TValue, class THandler>
void TInputGrid::CommitEdit(const THandler& Handler, const TValue& Value, bool& Accept)
{
    // Without a handler Accept is not touched, and the value the caller put there decides.
    if (!Handler || !IsValidCell(FEditCol, FEditRow))
        return;
    try {
        Handler(this, FEditCol, FEditRow, Item(FEditRow), Value, Accept);
    } catch (...) {
        // After an exception the steps below are skipped, so no change is reported.
        return;
    }
    // Only a line edit inside this grid is selected, never one elsewhere in the application that
    // has the focus.
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()); editor && isAncestorOf(editor))
        editor->selectAll();
    // In a column that triggers sorting the row may still move, so the report is left to EditDone.
    if (Accept && !IsAutoSortTrigger(FEditCol) && OnChanged)
        OnChanged(this, FEditCol, FEditRow, Item(FEditRow));
    if (FOptions & igoUpdateAfterEdit)
        InvalidateRow(FRow);
}

void TInputGrid::SetEditText(const QString& Value, bool& Accept)
{
    CommitEdit(OnSetText, Value, Accept);
}

void TInputGrid::SetEditValue(int32_t Value, bool& Accept)
{
    CommitEdit(OnSetValue, Value, Accept);
}

void TInputGrid::SetEditFloat(double Value, bool& Accept)
{
    CommitEdit(OnSetFloat, Value, Accept);
}

void TInputGrid::SetEditDateTime(TDateTime Value, bool& Accept)
{
    CommitEdit(OnSetDateTime, Value, Accept);
}

void TInputGrid::SetEditCheck(bool Value, bool& Accept)
{
    CommitEdit(OnSetCheck, Value, Accept);
}

void TInputGrid::SetEditListIndex(const TStrings& Items, int32_t Index, bool& Accept)
{
    // An index outside the list commits nothing and leaves Accept as the caller set it.
    if (!IsValidCell(FEditCol, FEditRow) || Index < 0 || Index >= Items.Count())
        return;
    switch (FColumns->Items(FEditCol)->ListValue()) {
    case gclvAsValue:
        CommitEdit(OnSetValue, Index, Accept);
        break;
    case gclvAsData:
        CommitEdit(OnSetListData, Items.Objects(Index), Accept);
        break;
    case gclvAsText:
        CommitEdit(OnSetText, Items.Strings(Index), Accept);
        break;
    }
}

void TInputGrid::EditDone()
{
    // For other columns CommitEdit has already reported the change.
    if (!IsAutoSortTrigger(FEditCol))
        return;
    // the change names the edited item at its row after sorting
    void* edited = Item(FEditRow);
    // Sorting moves items between rows, so the item's pointer was taken before and is looked up
    // after. An item edited in row 5 that sorts to row 2 is reported with row 2.
    SortRows(FEditRow);
    // The old row number is kept when the row has no item or the item is not found among the shown
    // rows.
    int32_t row = FEditRow;
    if (edited) {
        const int32_t index = Source()->IndexOf(edited);
        if (index >= 0 && index < FRowCount)
            row = index;
    }
    if (OnChanged)
        OnChanged(this, FEditCol, row, Item(row));
}

// Returns true once a handler has been told, false when there is none and the caller has to deal
// with the error itself.
bool TInputGrid::DoRangeError(const QString& MinValue, const QString& MaxValue, const QString& NewValue)
{
    if (!OnRangeError)
        return false;
    OnRangeError(this, MinValue, MaxValue, NewValue);
    return true;
}

void TInputGrid::DoBtnClick(QString& Text)
{
    // Text goes in by reference, so the handler can replace it for the caller. The cell reported
    // is the current one, not the edit cell.
    if (OnBtnClick)
        Guarded([&] { OnBtnClick(this, FCol, FRow, Item(FRow), Text); });
}

// ---------------------------------------------------------------- widget

void TInputGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Widths come first because they depend on the viewport's width; the scroll ranges and the
    // editor's place then follow from them.
    UpdateColumnWidths();
    UpdateScrollRanges();
    PlaceOpenEditor(true);
}
