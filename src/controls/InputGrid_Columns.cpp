/*
 * Keeps the columns of an input grid: their order, their settings and the pixel widths worked out
 * from these. The set owns its columns, and a column joins the set in its constructor and takes
 * itself out in its destructor. A changed setting travels from the setter through Changed() and
 * Update() to the grid's ColumnsChangedBy(), unless the set is being destroyed, has no grid or has
 * its update count raised. Widths are laid out in two passes over the columns that share running
 * totals. List data is streamed by position, so a column's strings must be in place before Read()
 * runs.
 */
#include "controls/InputGrid.h"

#include "foundation/Basics.h"
#include "foundation/Filer.h"
#include "graphics/MyImgList.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Indexed by the numeric value of TGridColumnType, so the rows must stay in the order of the
// enumerators. A kind inserted into the enumeration needs its row at the same position, or the
// kinds after it would get a neighbour's entry.
constexpr std::array<TGridColumnKind, GridColumnTypeCount> GridColumnKinds{{
    {"", false},                      // gctFixText
    {"", false},                      // gctFixFloat
    {"", false},                      // gctFixDate
    {"", false},                      // gctFixValue
    {"TGridTextEdit", true},          // gctEditText
    {"TGridFloatEdit", true},         // gctEditFloat
    {"TGridDateEdit", true},          // gctEditDate
    {"TGridNumEdit", true},           // gctEditValue
    {"TGridUpDownEdit", true},        // gctUpDownValue
    {"TGridListUpDown", true},        // gctUpDownList
    {"TGridDropDownList", true},      // gctDropDownList
    {"TGridCheckBox", true},          // gctCheckBox
    {"TGridButton", true},            // gctButton
    {"TGridEditButton", true},        // gctEditButton
    {"", true},                       // gctFixTime
    {"TGridTimeEdit", true},          // gctEditTime
    {"", true},                       // gctFixDateTime
    {"TGridDateTimeEdit", true},      // gctEditDateTime
    {"", true},                       // gctEditExtern
    {"", true},                       // gctImage
    {"TGridIntInput", true},          // gctIntInput
    {"TGridFloatInput", true},        // gctFloatInput
    {"TGridColorBox", true},          // gctColorBox
}};

} // namespace

const TGridColumnKind& GridColumnKind(TGridColumnType Kind)
{
    // at() checks the index, so a value beyond the table throws std::out_of_range instead of
    // reading past its end.
    return GridColumnKinds.at(static_cast<size_t>(Kind));
}

// ---------------------------------------------------------------- TGridColumn

TGridColumn::TGridColumn(TGridColumns* Collection) : FCollection(Collection)
{
    // The column goes to the end of the set without a notice to the grid; Add() and Assign() send
    // that once the column is in place.
    if (FCollection)
        FCollection->FItems.push_back(this);
}

TGridColumn::~TGridColumn()
{
    // Deleting a column is enough to remove it from its set. Clear() and Delete() rely on this and
    // don't erase from FItems themselves.
    if (FCollection)
        FCollection->Detach(this);
}

TInputGrid* TGridColumn::Grid() const
{
    return FCollection ? FCollection->Owner() : nullptr;
}

void TGridColumn::Changed()
{
    if (FCollection)
        FCollection->Update(this);
}

// Filters the notice, not the value: the setter has stored it already. A setting that the present
// kind doesn't use leaves the grid undisturbed, and a later change of kind notifies through
// Changed() without a filter.
void TGridColumn::ChangedFor(std::initializer_list<TGridColumnType> Kinds)
{
    if (std::find(Kinds.begin(), Kinds.end(), FGridColType) != Kinds.end())
        Changed();
}

int32_t TGridColumn::Index() const
{
    // -1 stands for a column that belongs to no set.
    if (!FCollection)
        return -1;
    const auto& items = FCollection->FItems;
    return static_cast<int32_t>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TGridColumn::SetIndex(int32_t Value)
{
    if (FCollection && Value != Index())
        FCollection->MoveItem(this, Value);
}

QString TGridColumn::DisplayName() const
{
    return FCaption.isEmpty() ? QStringLiteral("TGridColumn") : FCaption;
}

TMyImageList* TGridColumn::GetEnabledImages() const
{
    const TInputGrid* grid = Grid();
    return grid ? grid->EnabledImages() : nullptr;
}

TMyImageList* TGridColumn::GetDisabledImages() const
{
    const TInputGrid* grid = Grid();
    if (!grid)
        return nullptr;
    // Without a list for the disabled state, the enabled images serve for both.
    return grid->DisabledImages() ? grid->DisabledImages() : grid->EnabledImages();
}

// Copies straight into the fields, so the grid hears of one change instead of one per property,
// and width and limits arrive together without being clamped against old values. FCollection and
// FCurrentWidth are left out: the column stays in its own set, and its width on screen comes from
// the next LayOutWidths().
void TGridColumn::Assign(const TGridColumn& Source)
{
    if (&Source == this)
        return;
    FGridColType = Source.FGridColType;
    FCaption = Source.FCaption;
    FCapAlignment = Source.FCapAlignment;
    FCapLayout = Source.FCapLayout;
    FCellAlignment = Source.FCellAlignment;
    FChangeEvents = Source.FChangeEvents;
    FCheckRange = Source.FCheckRange;
    FDateZero = Source.FDateZero;
    FDateTimeZero = Source.FDateTimeZero;
    FTimeZero = Source.FTimeZero;
    FDefaultImages = Source.FDefaultImages;
    FEnabledIndex = Source.FEnabledIndex;
    FDisabledIndex = Source.FDisabledIndex;
    FStrings.Clear();
    for (int32_t i = 0; i < Source.FStrings.Count(); ++i)
        FStrings.AddObject(Source.FStrings.Strings(i), Source.FStrings.Objects(i));
    FListValue = Source.FListValue;
    FIncrement = Source.FIncrement;
    FPrecision = Source.FPrecision;
    FFormat = Source.FFormat;
    FMaxLength = Source.FMaxLength;
    FMinValue = Source.FMinValue;
    FMaxValue = Source.FMaxValue;
    FWidth = Source.FWidth;
    FMinWidth = Source.FMinWidth;
    FMaxWidth = Source.FMaxWidth;
    FAutoSizing = Source.FAutoSizing;
    FVisible = Source.FVisible;
    FTag = Source.FTag;
    Changed();
}

// Setting the value a field already has sends no notice. The setters for MinWidth and MaxWidth
// leave FWidth as it is; new limits take effect with the next SetWidth().
#define QOR_COLUMN_SETTER(Name, Type, Field)                                                                 \
    void TGridColumn::Set##Name(Type Value)                                                                  \
    {                                                                                                        \
        if (Field == Value)                                                                                  \
            return;                                                                                          \
        Field = Value;                                                                                       \
        Changed();                                                                                           \
    }

QOR_COLUMN_SETTER(GridColType, TGridColumnType, FGridColType)
QOR_COLUMN_SETTER(Caption, const QString&, FCaption)
QOR_COLUMN_SETTER(CapAlignment, TAlignment, FCapAlignment)
QOR_COLUMN_SETTER(CapLayout, TTextLayout, FCapLayout)
QOR_COLUMN_SETTER(CellAlignment, TAlignment, FCellAlignment)
QOR_COLUMN_SETTER(ListValue, TGridColListValue, FListValue)
QOR_COLUMN_SETTER(MinWidth, int32_t, FMinWidth)
QOR_COLUMN_SETTER(MaxWidth, int32_t, FMaxWidth)
QOR_COLUMN_SETTER(AutoSizing, bool, FAutoSizing)
QOR_COLUMN_SETTER(Visible, bool, FVisible)
#undef QOR_COLUMN_SETTER

#define QOR_COLUMN_KIND_SETTER(Name, Type, Field, ...)                                                       \
    void TGridColumn::Set##Name(Type Value)                                                                  \
    {                                                                                                        \
        if (Field == Value)                                                                                  \
            return;                                                                                          \
        Field = Value;                                                                                       \
        ChangedFor({__VA_ARGS__});                                                                           \
    }

QOR_COLUMN_KIND_SETTER(DateZero, TDateZero, FDateZero, gctFixDate, gctEditDate)
QOR_COLUMN_KIND_SETTER(TimeZero, TNoTime, FTimeZero, gctFixTime, gctEditTime)
QOR_COLUMN_KIND_SETTER(DateTimeZero, TDateTimeZero, FDateTimeZero, gctFixDateTime, gctEditDateTime)
QOR_COLUMN_KIND_SETTER(DefaultImages, bool, FDefaultImages, gctButton, gctImage)
QOR_COLUMN_KIND_SETTER(EnabledIndex, int32_t, FEnabledIndex, gctButton, gctImage)
QOR_COLUMN_KIND_SETTER(DisabledIndex, int32_t, FDisabledIndex, gctButton, gctImage)
#undef QOR_COLUMN_KIND_SETTER

void TGridColumn::SetPrecision(int32_t Value)
{
    // Clamped before the comparison, so asking for 9 on a column that already has 7 changes
    // nothing.
    Value = std::clamp(Value, 0, 7);
    if (FPrecision == Value)
        return;
    FPrecision = Value;
    // The format follows the precision and replaces the one held before: 2 gives "#0.00", 0 gives
    // "#0.".
    FFormat = QStringLiteral("#0.") + QString(Value, u'0');
    ChangedFor({gctFixFloat, gctEditFloat, gctFloatInput});
}

void TGridColumn::SetStrings(const TStrings& Value)
{
    // Given its own list, the column would clear the source before copying from it.
    if (&Value == &FStrings)
        return;
    FStrings.Clear();
    for (int32_t i = 0; i < Value.Count(); ++i)
        FStrings.AddObject(Value.Strings(i), Value.Objects(i));
    ChangedFor({gctButton, gctImage});
}

void TGridColumn::SetWidth(int32_t Value)
{
    if (Value == FWidth)
        return;
    // A negative width passes both limits untouched, and a maximum of 0 means no upper limit. With
    // limits of 40 and 200, a request for 10 gives 40 and one for 500 gives 200.
    if (Value >= 0 && Value < FMinWidth)
        Value = FMinWidth;
    else if (Value >= 0 && FMaxWidth > 0 && Value > FMaxWidth)
        Value = FMaxWidth;
    // Clamping can lead back to the present width: a column at its maximum of 200 that is asked
    // for 500 must not notify the grid.
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed();
}

int32_t TGridColumn::DefaultWidth() const
{
    return FVisible ? ScaleDpi(FWidth) : 0;
}

// First pass of the layout: adds this column to the shared totals and gives it its design width
// for now. That width stands if the second pass isn't reached.
void TGridColumn::GetWidths(int32_t LineWidth, int32_t& AutoTotal, int32_t& AutoCols, int32_t& FixedTotal)
{
    if (!FVisible) {
        FCurrentWidth = 0;
        return;
    }
    if (FAutoSizing) {
        // An auto-sizing column enters the total with its minimum, or with its design width if no
        // minimum is set.
        AutoTotal += LineWidth + ScaleDpi(FMinWidth != 0 ? FMinWidth : FWidth);
        ++AutoCols;
    } else
        FixedTotal += LineWidth + ScaleDpi(FWidth);
    FCurrentWidth = ScaleDpi(FWidth);
}

// Second pass: hands this column its part of the free space and counts it off. Gap and AutoCols
// carry over from column to column, so the calls must run through the whole set in one go.
void TGridColumn::DoAutoSizing(int32_t& Gap, int32_t Share, int32_t& AutoCols)
{
    if (!FVisible || !FAutoSizing || AutoCols <= 0)
        return;
    // The last auto-sizing column takes whatever is left, which includes the rounding remainder
    // and what earlier columns gave up to their maximum.
    int32_t w = AutoCols == 1 ? Gap : Share;
    if (FMaxWidth != 0)
        w = std::min(w, FMaxWidth);
    if (AutoCols > 1)
        Gap -= w;
    FCurrentWidth = w;
    --AutoCols;
}

// Writes one integer per string, with neither the count nor the texts. Read() goes by the strings
// the column holds at that time, so these must match in number and order.
void TGridColumn::Write(TWriter& Writer) const
{
    for (int32_t i = 0; i < FStrings.Count(); ++i)
        Writer.WriteInteger(static_cast<int64_t>(reinterpret_cast<intptr_t>(FStrings.Objects(i))));
}

void TGridColumn::Read(TReader& Reader)
{
    // Gathered in a second list because FStrings supplies count and texts during the loop; if the
    // reader throws, FStrings is still unchanged.
    TStringList strings;
    for (int32_t i = 0; i < FStrings.Count(); ++i)
        strings.AddObject(FStrings.Strings(i), reinterpret_cast<void*>(static_cast<intptr_t>(Reader.ReadInt64())));
    FStrings.Clear();
    for (int32_t i = 0; i < strings.Count(); ++i)
        FStrings.AddObject(strings.Strings(i), strings.Objects(i));
}

// ---------------------------------------------------------------- TGridColumns

TGridColumns::TGridColumns(TInputGrid* AOwner) : FOwner(AOwner) {}

TGridColumns::~TGridColumns()
{
    // Set before Clear() so that the columns' destructors don't call into the owning grid.
    FDestroying = true;
    Clear();
}

TGridColumn* TGridColumns::Add()
{
    auto* column = new TGridColumn(this);
    Update(nullptr);
    return column;
}

TGridColumn* TGridColumns::Items(int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("EXCEPTION TGridColumns.GetItem: Index = %1").arg(Index));
    return FItems[static_cast<size_t>(Index)];
}

// Overwrites the settings of the column already there, so pointers to it stay valid and Value
// remains the caller's.
void TGridColumns::SetItems(int32_t Index, const TGridColumn& Value)
{
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("EXCEPTION TGridColumns.SetItem: Index = %1").arg(Index));
    FItems[static_cast<size_t>(Index)]->Assign(Value);
}

// Counts visible columns only, so it is no upper bound for Items(), which checks against Count().
int32_t TGridColumns::ColCount() const
{
    return static_cast<int32_t>(std::count_if(FItems.begin(), FItems.end(), [](const TGridColumn* c) {
        return c->Visible();
    }));
}

bool TGridColumns::HasAutoSizing() const
{
    return std::any_of(FItems.begin(), FItems.end(), [](const TGridColumn* c) {
        return c->Visible() && c->AutoSizing();
    });
}

void TGridColumns::Assign(const TGridColumns& Source)
{
    if (&Source == this)
        return;
    // Clear() and the new columns would each notify the grid; the raised count holds this back
    // until EndUpdate() reports once.
    BeginUpdate();
    Clear();
    for (const TGridColumn* column : Source.FItems)
        (new TGridColumn(this))->Assign(*column);
    EndUpdate();
}

void TGridColumns::Clear()
{
    if (FItems.empty())
        return;
    ++FUpdateCount;
    // Each destructor calls Detach(), which shortens FItems and so ends the loop.
    while (!FItems.empty())
        delete FItems.back();
    --FUpdateCount;
    Update(nullptr);
}

void TGridColumns::Delete(int32_t Index)
{
    delete Items(Index);
}

void TGridColumns::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
    // Runs when the outermost level closes, and passes true as a second argument, which Update()
    // doesn't.
    if (FUpdateCount == 0 && !FDestroying && FOwner)
        FOwner->ColumnsChangedBy(nullptr, true);
}

void TGridColumns::Detach(TGridColumn* Item)
{
    FItems.erase(std::remove(FItems.begin(), FItems.end(), Item), FItems.end());
    // Cut before the notice goes out, so the column no longer refers to a set it has left.
    Item->FCollection = nullptr;
    Update(nullptr);
}

void TGridColumns::MoveItem(TGridColumn* Item, int32_t NewIndex)
{
    // Clamped while the column is still counted: after the erase, Count() - 1 is the end position,
    // which appends. Moving A to 2 in A, B, C, D gives B, C, A, D.
    NewIndex = std::clamp(NewIndex, 0, Count() - 1);
    FItems.erase(std::remove(FItems.begin(), FItems.end(), Item), FItems.end());
    FItems.insert(FItems.begin() + NewIndex, Item);
    Update(nullptr);
}

void TGridColumns::Update(TGridColumn* Item)
{
    if (FUpdateCount > 0 || FDestroying || !FOwner)
        return;
    FOwner->ColumnsChangedBy(Item);
}

void TGridColumns::LayOutWidths(bool AutoColSizing, int32_t LineWidth, int32_t RowHeaderWidth, int32_t FixedCols,
                                int32_t ClientWidth)
{
    if (!AutoColSizing || !HasAutoSizing()) {
        for (TGridColumn* column : FItems)
            column->FCurrentWidth = column->DefaultWidth();
        return;
    }
    int32_t autoTotal = 0;
    int32_t autoCols = 0;
    int32_t fixedTotal = (LineWidth + RowHeaderWidth) * FixedCols;
    for (TGridColumn* column : FItems)
        column->GetWidths(LineWidth, autoTotal, autoCols, fixedTotal);
    fixedTotal -= LineWidth;
    const int32_t avail = ClientWidth - 1;
    // No room to spare: the columns keep the design widths from the first pass.
    if (autoTotal + fixedTotal >= avail)
        return;
    int32_t gap = avail - fixedTotal;
    // HasAutoSizing() tests the same two conditions by which GetWidths() counts, so autoCols is at
    // least 1 here. With a gap of 200 and two columns the share is 100; if the first is limited to
    // 60, the second gets 140.
    const int32_t share = gap / autoCols;
    for (TGridColumn* column : FItems) {
        if (autoCols <= 0)
            break;
        column->DoAutoSizing(gap, share, autoCols);
    }
}

void TGridColumns::Write(TWriter& Writer) const
{
    for (const TGridColumn* column : FItems)
        column->Write(Writer);
}

void TGridColumns::Read(TReader& Reader)
{
    for (TGridColumn* column : FItems)
        column->Read(Reader);
}
