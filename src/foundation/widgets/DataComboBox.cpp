/*
 * Implements combo boxes and a list box whose items carry a pointer-sized slot beside their text,
 * and builds the data, history and font-selection boxes on them. A slot holds either an object
 * pointer or a sign-extended 32-bit integer, so Data and Value are two readings of the same item
 * data, and index -1 stands for no selection. Owner drawing runs from the item delegate to
 * PaintItem, which points FCanvas at the painter while DrawItem and the handlers run. In the combo
 * boxes the handlers follow user actions, while the list box also reports index changes made by
 * SetItemIndex and counts running input events in FUserInput to tell the two sources apart.
 */
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/HistoryComboBoxes.h"

#include "foundation/Filer.h"
#include "foundation/FontStuff.h"
#include "foundation/Basics.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtGui/QFontInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>

namespace {

// Where a sorted list takes a new text: behind every text that does not come after it, in the
// user's alphabetical order regardless of case.
template <class TextAt> int32_t SortedPlace(int32_t Count, TextAt Text, const QString& S)
{
    // Binary search, so the list must already be in this collation order. Inserting "Beta" into
    // "Alpha", "beta", "Gamma": Mid 1 compares equal, so Lo becomes 2; Mid 2 comes after, so Hi
    // becomes 2; the result is 2, behind the equal entry.
    QCollator Order{QLocale()};
    Order.setCaseSensitivity(Qt::CaseInsensitive);
    int32_t Lo = 0, Hi = Count;
    while (Lo < Hi) {
        const int32_t Mid = (Lo + Hi) / 2;
        if (Order.compare(Text(Mid), S) <= 0)
            Lo = Mid + 1;
        else
            Hi = Mid;
    }
    return Lo;
}


// Shares the role that QComboBox::insertItem and addItem use for their user data argument, so a
// slot passed there is found again through this role.
constexpr int SlotRole = Qt::UserRole;

// Slots travel through a QVariant as qlonglong; a pointer wider than that would be cut off on the
// way.
static_assert(sizeof(void*) <= sizeof(qlonglong));

// Counterpart of SlotOf. The pointer is stored as a number, so the item does not own what it
// points to.
QVariant SlotVariant(const void* slot)
{
    return QVariant(static_cast<qlonglong>(reinterpret_cast<intptr_t>(slot)));
}

// An item without slot data gives an invalid QVariant, which converts to 0 and so to a null slot.
void* SlotOf(const QVariant& data)
{
    return reinterpret_cast<void*>(static_cast<intptr_t>(data.toLongLong()));
}

// The low 32 bits of a slot.
int32_t ValueOf(const void* slot)
{
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(slot));
}

// An integer value sign-extended to a slot.
void* SlotOfValue(int32_t value)
{
    // The sign extension has to match on storing and searching, since slots are compared as whole
    // pointers. On a 64-bit platform -1 becomes a slot with all 64 bits set, and ValueOf turns it
    // back into -1.
    return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

QString ListIndexErrorText(int32_t index)
{
    return QStringLiteral("Listenindex außerhalb des gültigen Bereichs (%1)").arg(index);
}

QString InsertError()
{
    return QStringLiteral("Zeile kann nicht eingefügt werden");
}

// The widget's font as the canvas font, in the window text colour.
TFont FontOf(const QWidget* widget)
{
    TFont result;
    const QFont& font = widget->font();
    result.Name = font.family();
    result.PixelsPerInch = widget->logicalDpiY();
    // A negative height means character height without internal leading, the Windows font
    // convention. QFontInfo supplies the pixel size really used, even when the font was specified
    // in points.
    result.Height = -QFontInfo(font).pixelSize();
    result.Style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                   (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
    result.Color = clWindowText;
    return result;
}

// Translates Qt's style flags into owner-draw flags. The disabled flag is inverted, because Qt
// reports the enabled state instead.
TOwnerDrawState StateOf(const QStyleOptionViewItem& option)
{
    TOwnerDrawState state = 0;
    if (option.state & QStyle::State_Selected)
        state |= odSelected;
    if (option.state & QStyle::State_HasFocus)
        state |= odFocused;
    if (!(option.state & QStyle::State_Enabled))
        state |= odDisabled;
    return state;
}

// The canvas an item is drawn on, with the colours the list prepares for its state.
void PrepareCanvas(TCanvas& canvas, const QWidget* widget, TOwnerDrawState state)
{
    canvas.Font = FontOf(widget);
    if (state & odSelected) {
        canvas.BrushColor = clHighlight;
        canvas.Font.Color = clHighlightText;
    } else {
        canvas.BrushColor = clWindow;
    }
}

// Takes font and text colour from the canvas at the moment of the call, so changes made by
// handlers or by DrawItem before it take effect.
void DrawCanvasText(TCanvas& canvas, const QString& text, const TRect& rect, uint32_t flags)
{
    QPainter* painter = canvas.Handle();
    painter->setFont(canvas.Font.ToQFont());
    painter->setPen(ColorOf(canvas.Font.Color));
    DrawTextFlags(painter, text, ToQRect(rect), flags);
}

// Points the control's canvas at a painter while an item is drawn.
class CanvasScope
{
public:
    // Remembers the earlier pointer instead of assuming null, so a nested paint gives the outer
    // one its canvas back, also when a handler throws.
    CanvasScope(TCanvas*& slot, TCanvas* canvas) : FSlot(slot), FOld(slot) { FSlot = canvas; }
    ~CanvasScope() { FSlot = FOld; }
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;

private:
    TCanvas*& FSlot;
    TCanvas* FOld;
};

// Holds a flag true for the lifetime of the scope. It ends at false whatever the value was before,
// so unlike CountScope it is not meant for nesting on one flag.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

// Counts running scopes instead of setting a flag, so an inner event that ends leaves the outer
// one still marked as running.
class CountScope
{
public:
    explicit CountScope(int32_t& count) : FCount(count) { ++FCount; }
    ~CountScope() { --FCount; }
    CountScope(const CountScope&) = delete;
    CountScope& operator=(const CountScope&) = delete;

private:
    int32_t& FCount;
};

} // namespace

// ---------------------------------------------------------------- TMyComboBoxStrings

TMyComboBoxStrings::TMyComboBoxStrings(QComboBox* ComboBox) : FComboBox(ComboBox) {}

void TMyComboBoxStrings::Clear()
{
    FComboBox->clear();
}

// Returns the row the item really took. In a sorted box the row is searched first; otherwise -1
// asks InsertObject to append. InsertObject itself does not look at the sort order, so an explicit
// row is honoured even in a sorted box.
int32_t TMyComboBoxStrings::AddObject(const QString& S, void* AObject)
{
    const auto* Box = qobject_cast<const TMyComboBox*>(FComboBox);
    if (Box && Box->Sorted()) {
        const int32_t Index = SortedPlace(Count(), [this](int32_t I) { return Strings(I); }, S);
        InsertObject(Index, S, AObject);
        return Index;
    }
    InsertObject(-1, S, AObject);
    return Count() - 1;
}

int32_t TMyComboBoxStrings::Add(const QString& S)
{
    return AddObject(S, nullptr);
}

int32_t TMyComboBoxStrings::Count() const
{
    return FComboBox->count();
}

QString TMyComboBoxStrings::Strings(int32_t Index) const
{
    return FComboBox->itemText(Index);
}

// Throws EListError for a row outside the list, so a null result means that the item exists and
// has an empty slot.
void* TMyComboBoxStrings::Objects(int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(ListIndexErrorText(Index));
    return SlotOf(FComboBox->itemData(Index, SlotRole));
}

void TMyComboBoxStrings::Insert(int32_t Index, const QString& S)
{
    InsertObject(Index, S, nullptr);
}

// Index -1 appends and Index equal to the count is also valid; anything else outside the list
// throws. On success the selection is unchanged and the edit text is as it was before.
void TMyComboBoxStrings::InsertObject(int32_t Index, const QString& S, void* AObject)
{
    const int32_t count = Count();
    if (Index == -1)
        Index = count;
    // The combo box takes no item beyond its end nor beyond its item limit.
    if (Index < 0 || Index > count || count >= FComboBox->maxCount())
        throw EOutOfResources(InsertError());
    // The first item of an empty box is not selected; the edit part keeps its text.
    const bool unselected = FComboBox->currentIndex() < 0;
    // Must be read before the insertion: when QComboBox selects the first item of an empty box, it
    // overwrites the edit with that item's text.
    const QString editText = FComboBox->lineEdit() ? FComboBox->lineEdit()->text() : QString();
    FComboBox->insertItem(Index, S, SlotVariant(AObject));
    // QComboBox reports no failure from insertItem, so an unchanged count is the sign that the
    // item was not taken.
    if (Count() == count)
        throw EOutOfResources(InsertError());
    if (unselected && FComboBox->currentIndex() >= 0)
        Unselect(editText);
}

// The order matters: changing the index to -1 clears the edit, so the text is put back afterwards.
void TMyComboBoxStrings::Unselect(const QString& EditText)
{
    FComboBox->setCurrentIndex(-1);
    if (QLineEdit* edit = FComboBox->lineEdit())
        edit->setText(EditText);
}

void TMyComboBoxStrings::Put(int32_t Index, const QString& S)
{
    // Called for its range check alone; a bad index throws here before setItemText could ignore it
    // silently.
    Objects(Index);
    FComboBox->setItemText(Index, S);
}

void TMyComboBoxStrings::PutObject(int32_t Index, void* AObject)
{
    // Unlike Put, a row outside the list is ignored without an exception.
    if (Index >= 0 && Index < Count())
        FComboBox->setItemData(Index, SlotVariant(AObject), SlotRole);
}

void TMyComboBoxStrings::Delete(int32_t Index)
{
    if (Index < 0 || Index >= Count())
        return;
    // Deleting the selected item leaves no selection rather than selecting a neighbour.
    const bool selected = Index == FComboBox->currentIndex();
    // Saved up front because removing the current item makes QComboBox move to a neighbour and
    // show its text in the edit.
    const QString editText = FComboBox->lineEdit() ? FComboBox->lineEdit()->text() : QString();
    FComboBox->removeItem(Index);
    if (selected && FComboBox->currentIndex() >= 0)
        Unselect(editText);
}

int32_t TMyComboBoxStrings::IndexOf(const QString& S) const
{
    // MatchFixedString compares the whole text without regard to case, so "arial" finds "Arial".
    // The result is -1 when nothing matches.
    return FComboBox->findText(S, Qt::MatchFixedString);
}

// Compares slots by identity from the top, so the first of several items with the same slot wins.
// A null argument finds the first item without a slot.
int32_t TMyComboBoxStrings::IndexOfObject(const void* AObject) const
{
    const int32_t count = Count();
    for (int32_t i = 0; i < count; ++i) {
        if (SlotOf(FComboBox->itemData(i, SlotRole)) == AObject)
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------- TMyComboBox

class TMyComboBox::TItemDelegate : public QStyledItemDelegate
{
public:
    explicit TItemDelegate(TMyComboBox* combo) : QStyledItemDelegate(combo), FCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FCombo->OwnerDrawn()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        TOwnerDrawState state = StateOf(option);
        // The enabled state of the box is added here, so an item's state reflects the control as
        // well as the view option.
        if (!FCombo->isEnabled())
            state |= odDisabled;
        FCombo->PaintItem(painter, index.row(), option.rect, state);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Width comes from the standard delegate; the height is replaced for owner-drawn styles.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!FCombo->OwnerDrawn())
            return size;
        // The fixed height is the starting value handed to OnMeasureItem, so a handler that leaves
        // it alone gets the default.
        int32_t height = FCombo->FItemHeight;
        if (FCombo->FStyle == csOwnerDrawVariable && FCombo->OnMeasureItem)
            FCombo->OnMeasureItem(FCombo, index.row(), height);
        size.setHeight(height);
        return size;
    }

private:
    TMyComboBox* FCombo;
};

TMyComboBox::TMyComboBox(QWidget* Owner) : QComboBox(Owner), FItems(this)
{
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new TItemDelegate(this));
    SetItemHeight(16);
    // The edit must exist before ConnectEdit runs, since that method dereferences lineEdit()
    // without a check.
    setEditable(true);
    ConnectEdit();
    // QComboBox emits activated for user choices and not for setCurrentIndex, so selecting an item
    // from code does not reach UserSelected.
    connect(this, &QComboBox::activated, this, [this](int) { UserSelected(); });
}

TMyComboBox::~TMyComboBox() = default;

bool TMyComboBox::OwnerDrawn() const
{
    return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable;
}

bool TMyComboBox::HasEditPart() const
{
    return FStyle == csDropDown || FStyle == csSimple;
}

void TMyComboBox::SetStyle(TComboBoxStyle Value)
{
    if (Value == FStyle)
        return;
    const bool hadEdit = HasEditPart();
    FStyle = Value;
    // QComboBox deletes its line edit when editing is turned off and makes another when it is
    // turned on. The completer and the connection belong to the old edit, so ConnectEdit has to
    // run again. A change between two styles with an edit keeps the existing one.
    if (HasEditPart() != hadEdit) {
        setEditable(HasEditPart());
        if (HasEditPart())
            ConnectEdit();
    }
    update();
}

void TMyComboBox::ConnectEdit()
{
    setInsertPolicy(QComboBox::NoInsert);
    SetAutoComplete(FAutoComplete);
    // textEdited fires for the user's typing but not for setText, so OnChange stays quiet when
    // SetText or Unselect fills the edit.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
        if (OnChange)
            OnChange(this);
    });
}

// OnClick comes first, then OnSelect; OnChange is the fallback when no OnSelect handler is set, so
// one choice does not raise both.
void TMyComboBox::UserSelected()
{
    if (OnClick)
        OnClick(this);
    if (OnSelect)
        OnSelect(this);
    else if (OnChange)
        OnChange(this);
}

int32_t TMyComboBox::ItemIndex() const
{
    return currentIndex();
}

void TMyComboBox::SetItemIndex(int32_t Value)
{
    // Any row outside the list, not just -1, clears the selection.
    setCurrentIndex(Value >= 0 && Value < count() ? Value : -1);
}

QString TMyComboBox::Text() const
{
    // The edit part shows the selected item's text unless the user typed over it.
    if (HasEditPart() && lineEdit())
        return lineEdit()->text();
    const int32_t index = ItemIndex();
    return index >= 0 ? itemText(index) : QString();
}

// A text found in the list selects that item, and the edit then shows the list's spelling, because
// the search ignores case. An unknown text goes into the edit with no selection; a style without
// an edit just loses its selection.
void TMyComboBox::SetText(const QString& Value)
{
    const int32_t index = FItems.IndexOf(Value);
    if (HasEditPart() && index < 0) {
        // Done before setText, because clearing the index also clears the edit.
        setCurrentIndex(-1);
        if (lineEdit())
            lineEdit()->setText(Value);
        return;
    }
    SetItemIndex(index);
}

void TMyComboBox::SetAutoComplete(bool Value)
{
    FAutoComplete = Value;
    QLineEdit* edit = lineEdit();
    if (!edit)
        return;
    // An existing completer is kept when the setting is turned on, so calling this repeatedly does
    // not build new ones. FAutoComplete is stored even without an edit; there it switches the
    // type-ahead of keyPressEvent.
    if (!Value) {
        setCompleter(nullptr);
    } else if (!edit->completer()) {
        auto* completer = new QCompleter(model(), edit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        setCompleter(completer);
    }
}

void TMyComboBox::SetItemHeight(int32_t Value)
{
    // Value is in unscaled units and the field holds device pixels, so a height read back from the
    // field must not be passed in again.
    FItemHeight = ScaleDpi(Value);
    if (view())
        view()->doItemsLayout();
}

void TMyComboBox::SetDroppedDown(bool Value)
{
    if (Value)
        showPopup();
    else
        hidePopup();
}

void TMyComboBox::showPopup()
{
    // Runs before the popup is built, so a handler can still fill or change the list that is about
    // to be shown.
    if (OnDropDown)
        OnDropDown(this);
    QComboBox::showPopup();
    FDroppedDown = true;
    QWidget* popup = view()->window();
    // The view can live inside the box's own window instead of a separate popup; resizing would
    // then hit the dialog.
    if (popup && popup != window()) {
        // The popup is at least as wide as the box. With a box of 120, a drop-down width of 200
        // gives 200, while 80 or 0 gives 120.
        const int width = FDropDownWidth > 0 ? std::max(FDropDownWidth, this->width()) : this->width();
        popup->resize(width, popup->height());
    }
}

void TMyComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // Qt may call hidePopup on a list that is not open; the flag limits OnCloseUp to one call for
    // each opening.
    if (!FDroppedDown)
        return;
    // Cleared before the handler runs, so a hidePopup call from within OnCloseUp does not raise it
    // again.
    FDroppedDown = false;
    if (OnCloseUp)
        OnCloseUp(this);
}

// Needs FCanvas, so it must be reached through PaintItem. An OnDrawItem handler replaces the whole
// drawing, background included.
void TMyComboBox::DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State)
{
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    QPainter* painter = FCanvas->Handle();
    painter->fillRect(ToQRect(Rect), ColorOf(FCanvas->BrushColor));
    // The closed box is painted with index -1 when nothing is selected; it then gets the
    // background and no text.
    if (Index < 0)
        return;
    if (!isEnabled())
        FCanvas->Font.Color = clGrayText;
    TRect textRect = Rect;
    textRect.Left += ScaleDpi(2);
    textRect.Right -= ScaleDpi(2);
    DrawCanvasText(*FCanvas, FItems.Strings(Index), textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// Shared by the popup rows and the closed field. The painter's state is saved around the call, so
// what a handler does to pen, font or clipping does not leak into the next item.
void TMyComboBox::PaintItem(QPainter* Painter, int32_t Index, const QRect& Rect, TOwnerDrawState State)
{
    Painter->save();
    TCanvas canvas(Painter);
    PrepareCanvas(canvas, this, State);
    {
        CanvasScope scope(FCanvas, &canvas);
        DrawItem(Index, ToTRect(Rect), State);
    }
    Painter->restore();
}

void TMyComboBox::paintEvent(QPaintEvent* event)
{
    if (!OwnerDrawn()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are removed so that the style draws just the frame and arrow; PaintItem then
    // fills the field through the same path as the popup rows.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    TOwnerDrawState state = odComboBoxEdit;
    // While the popup is open the highlight belongs to its rows, so the closed field is drawn
    // without it.
    if (hasFocus() && !FDroppedDown)
        state |= odSelected | odFocused;
    if (!isEnabled())
        state |= odDisabled;
    PaintItem(&painter, ItemIndex(), field, state);
}

// Collects keys into a prefix. "b" and then "e" within the delay search for "be"; after a longer
// pause "e" starts a new search. The clock restarts at every key, so the delay counts from the
// last one.
void TMyComboBox::SearchTyped(const QString& Typed)
{
    if (!FSearchClock.isValid() || FSearchClock.elapsed() > FAutoCompleteDelay)
        FSearchText.clear();
    FSearchText += Typed;
    FSearchClock.start();
    const int32_t index = findText(FSearchText, Qt::MatchStartsWith);
    // A search without a hit keeps the selection and the collected text, so further keys extend it
    // until the pause. Staying on the same item raises no event.
    if (index < 0 || index == currentIndex())
        return;
    setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so it is emitted here to make a typed choice reach
    // UserSelected like a click.
    Q_EMIT activated(index);
    Q_EMIT textActivated(itemText(index));
}

void TMyComboBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Arrow, Enter and similar keys bring no printable text and stay with QComboBox. A space is
    // printable, so it counts as a search character in the branch below.
    if (typed.isEmpty() || !typed.at(0).isPrint()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    FlagScope pressed(FKeyPressed);
    // Without an edit the typed keys go to SearchTyped, and QComboBox does not see them, so its
    // own keyboard search does not run as well.
    if (!HasEditPart() && FAutoComplete) {
        SearchTyped(typed);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TMyComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

// ---------------------------------------------------------------- TDataComboBox

TDataComboBox::TDataComboBox(QWidget* Owner) : TMyComboBox(Owner)
{
    SetStyle(csOwnerDrawFixed);
}

// With nothing selected the result is NoData, while a selected item with an empty slot gives null;
// Value treats both cases.
void* TDataComboBox::Data() const
{
    const int32_t index = ItemIndex();
    return index < 0 ? NoData : Items().Objects(index);
}

void TDataComboBox::SetData(void* Value)
{
    SetItemIndex(Items().IndexOfObject(Value));
    // An unknown value falls back to the item that carries NoData. A null NoData means there is no
    // such item, and the box stays without a selection.
    if (ItemIndex() < 0 && NoData)
        SetItemIndex(Items().IndexOfObject(NoData));
    update();
}

// Without OnGetValue the slot itself is the number. With it the slot is handed to the handler,
// which extracts the number; an item with an empty slot uses NoData in its place, and 0 remains
// when that is null too.
int32_t TDataComboBox::Value() const
{
    if (!OnGetValue)
        return ValueOf(Data());
    int32_t result = 0;
    if (void* data = Data())
        OnGetValue(const_cast<TDataComboBox*>(this), data, result);
    else if (NoData)
        OnGetValue(const_cast<TDataComboBox*>(this), NoData, result);
    return result;
}

// With OnSetValue each item is offered to the handler until one reports a match, and the first
// match is selected. If none matches, the selection stays as it was, whereas the path without a
// handler falls back to NoData or clears it.
void TDataComboBox::SetValue(int32_t Value)
{
    if (!OnSetValue) {
        SetData(SlotOfValue(Value));
        return;
    }
    bool match = false;
    const int32_t count = Items().Count();
    for (int32_t i = 0; i < count; ++i) {
        void* slot = Items().Objects(i);
        // Handlers get non-null slots, so they can read them without a check.
        if (!slot)
            continue;
        OnSetValue(this, slot, Value, match);
        if (match) {
            SetItemIndex(i);
            return;
        }
    }
}

int32_t TDataComboBox::Values(int32_t Index) const
{
    // Out-of-range rows give -1, which looks the same as a stored -1; callers that store -1 must
    // check the index themselves.
    if (Index < 0 || Index >= Items().Count())
        return -1;
    return ValueOf(Items().Objects(Index));
}

void TDataComboBox::SetValues(int32_t Index, int32_t Value)
{
    Items().PutObject(Index, SlotOfValue(Value));
}

// Removes the first item with this slot and ignores an unknown one. The object behind the slot is
// not freed.
void TDataComboBox::DeleteItem(void* Item)
{
    const int32_t index = Items().IndexOfObject(Item);
    if (index >= 0)
        Items().Delete(index);
}

// ---------------------------------------------------------------- THistoryComboBox

THistoryComboBox::THistoryComboBox(QWidget* Owner) : TMyComboBox(Owner) {}

// Moves the current text to the top. The lookup ignores case, so entering "report" when "Report"
// is listed removes the old entry and keeps the new spelling.
void THistoryComboBox::AddHistory()
{
    // Copied before the list changes, since deleting and inserting below can touch the selection
    // the text comes from.
    const QString text = Text();
    const int32_t index = Items().IndexOf(text);
    if (index >= 0)
        Items().Delete(index);
    Items().Insert(0, text);
    if (Items().Count() >= MaxHistoryItems)
        Items().Delete(Items().Count() - 1);
    SetItemIndex(0);
}

// Replaces the list by a count followed by that many strings, the layout WriteHistory produces;
// both methods must change together. Entries are added in stored order, so the newest stays on top
// unless the box is sorted.
void THistoryComboBox::ReadHistory(TReader& Reader)
{
    Items().Clear();
    const int32_t count = Reader.ReadInteger();
    for (int32_t i = 0; i < count; ++i)
        Items().Add(Reader.ReadString());
}

void THistoryComboBox::WriteHistory(TWriter& Writer) const
{
    const int32_t count = Items().Count();
    Writer.WriteInteger(count);
    for (int32_t i = 0; i < count; ++i)
        Writer.WriteString(Items().Strings(i));
}

// ---------------------------------------------------------------- TMyListBox

class TMyListBox::TListBoxStrings : public TStrings
{
public:
    explicit TListBoxStrings(QListWidget* list) : FList(list) {}

    void Clear() override { FList->clear(); }

    int32_t AddObject(const QString& S, void* AObject) override
    {
        // The list widget takes ownership of the item when it is inserted below.
        auto* item = new QListWidgetItem(S);
        item->setData(SlotRole, SlotVariant(AObject));
        const auto* Box = qobject_cast<const TMyListBox*>(FList);
        if (Box && Box->Sorted()) {
            const int32_t Index =
                SortedPlace(FList->count(), [this](int32_t I) { return FList->item(I)->text(); }, S);
            FList->insertItem(Index, item);
            return Index;
        }
        FList->addItem(item);
        return FList->count() - 1;
    }

    int32_t Count() const override { return FList->count(); }

    QString Strings(int32_t Index) const override { return Item(Index)->text(); }

    void* Objects(int32_t Index) const override { return SlotOf(Item(Index)->data(SlotRole)); }

private:
    // Common range check for the text and slot accessors; QListWidget::item would return null for
    // a bad row, and the callers dereference the result.
    QListWidgetItem* Item(int32_t Index) const
    {
        if (Index < 0 || Index >= FList->count())
            throw EListError(ListIndexErrorText(Index));
        return FList->item(Index);
    }

    QListWidget* FList;
};

class TMyListBox::TItemDelegate : public QStyledItemDelegate
{
public:
    explicit TItemDelegate(TMyListBox* list) : QStyledItemDelegate(list), FList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        FList->PaintItem(painter, index.row(), option.rect, StateOf(option));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int32_t height = FList->FItemHeight;
        // OnMeasureItem is consulted with variable heights only; FItemHeight is what it starts
        // from.
        if (FList->FVariableHeights && FList->OnMeasureItem)
            FList->OnMeasureItem(FList, index.row(), height);
        size.setHeight(height);
        return size;
    }

private:
    TMyListBox* FList;
};

TMyListBox::TMyListBox(QWidget* Owner)
    : QListWidget(Owner), FItems(std::make_unique<TListBoxStrings>(this)), FItemHeight(ScaleDpi(16))
{
    setItemDelegate(new TItemDelegate(this));
    setUniformItemSizes(true);
    // Without tracking, move events arrive only while a button is held, and the hot row could not
    // follow the pointer.
    viewport()->setMouseTracking(true);
    UpdateSelectionMode();
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    setFont(arial);
    // Selection changes made by code are ignored here because SetItemIndex calls Changed itself;
    // reporting them twice is what the counter prevents.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (FUserInput > 0)
            Changed();
    });
}

TMyListBox::~TMyListBox() = default;

TStrings& TMyListBox::Items()
{
    return *FItems;
}

// With multiple selection this is the current row, which need not be selected; with single
// selection it is the selected row, or -1.
int32_t TMyListBox::ItemIndex() const
{
    if (FMultiSelect)
        return currentRow();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// In multi-select mode this moves the current row and leaves the selection alone. In single mode
// it selects the row, or clears everything for an index outside the list. Changed follows when
// ItemIndex gives a different result than before.
void TMyListBox::SetItemIndex(int32_t Value)
{
    const int32_t old = ItemIndex();
    const QModelIndex index = Value >= 0 && Value < count() ? model()->index(Value, 0) : QModelIndex();
    if (FMultiSelect) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    } else if (index.isValid()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    if (ItemIndex() != old)
        Changed();
}

void TMyListBox::UpdateSelectionMode()
{
    if (!FMultiSelect)
        setSelectionMode(QAbstractItemView::SingleSelection);
    else
        setSelectionMode(FExtendedSelect ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::MultiSelection);
}

void TMyListBox::SetMultiSelect(bool Value)
{
    FMultiSelect = Value;
    UpdateSelectionMode();
}

void TMyListBox::SetExtendedSelect(bool Value)
{
    FExtendedSelect = Value;
    UpdateSelectionMode();
}

void TMyListBox::SetAutoSelect(bool Value)
{
    FAutoSelect = Value;
    if (Value) {
        // Hot tracking and auto-selection both react to mouse moves and exclude each other.
        // Auto-selection marks a run of rows, so it needs multi-select; turning it off does not
        // turn multi-select off.
        FHotLight = false;
        SetMultiSelect(true);
    }
}

void TMyListBox::SetAutoSelectIndex(int32_t Value)
{
    // A pointer below the last row arrives as -1 and is treated as row 0.
    Value = std::max(Value, 0);
    if (Value == FAutoSelectIndex)
        return;
    FAutoSelectIndex = Value;
    const int32_t n = count();
    // Selects everything from the top through Value: with five items and Value 2, rows 0 to 2 are
    // selected and 3 and 4 are not.
    for (int32_t i = 0; i < n; ++i)
        item(i)->setSelected(i <= Value);
    if (OnAutoSelect)
        OnAutoSelect(this);
    // Removes the current row after the handler has run. The selected run survives because
    // SetItemIndex does not touch the selection in multi-select mode.
    SetItemIndex(-1);
}

void TMyListBox::SetHotLight(bool Value)
{
    FHotLight = Value;
    if (Value)
        FAutoSelect = false;
}

void TMyListBox::SetDividerIndex(int32_t Value)
{
    if (Value == FDividerIndex)
        return;
    FDividerIndex = Value;
    viewport()->update();
}

void TMyListBox::SetVariableHeights(bool Value)
{
    FVariableHeights = Value;
    // With uniform sizes the view measures one item and uses it for all, so this must be off for
    // OnMeasureItem to give each row its own height.
    setUniformItemSizes(!Value);
    doItemsLayout();
}

void TMyListBox::SetItemHeight(int32_t Value)
{
    FItemHeight = Value;
    doItemsLayout();
}

int32_t TMyListBox::IndexOfSlot(const void* Slot) const
{
    const int32_t n = count();
    for (int32_t i = 0; i < n; ++i) {
        if (SlotOf(item(i)->data(SlotRole)) == Slot)
            return i;
    }
    return -1;
}

void* TMyListBox::Data() const
{
    const int32_t index = ItemIndex();
    return index < 0 ? NoData : SlotOf(item(index)->data(SlotRole));
}

void TMyListBox::SetData(void* Value)
{
    SetItemIndex(IndexOfSlot(Value));
    if (ItemIndex() < 0 && NoData)
        SetItemIndex(IndexOfSlot(NoData));
    // In multi-select mode SetItemIndex moved just the current row, so the item is selected
    // explicitly. Rows selected earlier stay selected.
    if (FMultiSelect && ItemIndex() >= 0)
        item(ItemIndex())->setSelected(true);
}

int32_t TMyListBox::Value() const
{
    return ValueOf(Data());
}

void TMyListBox::SetValue(int32_t Value)
{
    SetData(SlotOfValue(Value));
}

int32_t TMyListBox::Values(int32_t Index) const
{
    if (Index < 0 || Index >= count())
        return -1;
    return ValueOf(SlotOf(item(Index)->data(SlotRole)));
}

void TMyListBox::SetValues(int32_t Index, int32_t Value)
{
    if (Index >= 0 && Index < count())
        item(Index)->setData(SlotRole, SlotVariant(SlotOfValue(Value)));
}

QString TMyListBox::Text() const
{
    const int32_t index = ItemIndex();
    return index < 0 ? QString() : item(index)->text();
}

// Compares exactly, including case, unlike TMyComboBox::SetText. The first equal item wins; an
// empty or unknown text clears the index.
void TMyListBox::SetText(const QString& Value)
{
    int32_t index = -1;
    if (!Value.isEmpty()) {
        const int32_t n = count();
        for (int32_t i = 0; i < n && index < 0; ++i) {
            if (item(i)->text() == Value)
                index = i;
        }
    }
    SetItemIndex(index);
}

// Two passes in which a match at the start beats one inside the text. For "steel" in "Blue steel",
// "Steel pipe" the first pass already returns 1, although row 0 contains the word; the second pass
// runs only when no item starts with it.
int32_t TMyListBox::MatchIndex(const QString& MatchText) const
{
    const QLocale locale;
    const QString match = locale.toLower(MatchText);
    const int32_t n = count();
    for (int32_t i = 0; i < n; ++i) {
        if (locale.toLower(item(i)->text()).startsWith(match))
            return i;
    }
    for (int32_t i = 0; i < n; ++i) {
        if (locale.toLower(item(i)->text()).contains(match))
            return i;
    }
    return -1;
}

bool TMyListBox::CanSelectItem(int32_t)
{
    return true;
}

// Deliberately empty: it replaces the view's jump to items by typed letters.
void TMyListBox::keyboardSearch(const QString&) {}

int32_t TMyListBox::ItemAt(const QPoint& Pos) const
{
    const QModelIndex index = indexAt(Pos);
    return index.isValid() ? index.row() : -1;
}

void TMyListBox::PaintItem(QPainter* Painter, int32_t Index, const QRect& Rect, TOwnerDrawState State)
{
    Painter->save();
    TCanvas canvas(Painter);
    PrepareCanvas(canvas, this, State);
    {
        CanvasScope scope(FCanvas, &canvas);
        DrawItem(Index, ToTRect(Rect), State);
    }
    Painter->restore();
}

void TMyListBox::DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State)
{
    FCanvas->Font = FontOf(this);
    if (FHotLight && Index == FHotLightIndex) {
        // The underline replaces the other style bits for the hot row. A selected row keeps its
        // text colour, and the added state flag lets OnDrawItem recognise the hot row.
        FCanvas->Font.Style = fsUnderline;
        State |= odHotLight;
        if (!(State & odSelected))
            FCanvas->Font.Color = clHotLight;
    }
    if (OnBeforeDrawItem)
        OnBeforeDrawItem(this, Index);
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
    } else {
        // OnPrepareDrawItem may change font and brush for the default drawing of this row; both
        // are put back after the text is drawn.
        const TFont font = FCanvas->Font;
        const TColor brush = FCanvas->BrushColor;
        if (OnPrepareDrawItem)
            OnPrepareDrawItem(this, Index);
        QPainter* painter = FCanvas->Handle();
        painter->fillRect(ToQRect(Rect), ColorOf(FCanvas->BrushColor));
        if (Index < count()) {
            TRect textRect = Rect;
            uint32_t flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
            if (isRightToLeft()) {
                textRect.Right -= ScaleDpi(2);
                flags |= DT_RIGHT;
            } else {
                textRect.Left += ScaleDpi(2);
            }
            DrawCanvasText(*FCanvas, item(Index)->text(), textRect, flags);
        }
        FCanvas->Font = font;
        FCanvas->BrushColor = brush;
    }

    // The divider lies between two rows that are painted separately, so each draws its own line.
    // With Top 48 and Bottom 64, the row above the gap draws at 63 and the row below it at 49. An
    // index of -1 gives no line, nor does one at the last row.
    const bool below = Index == FDividerIndex && Index < count() - 1;
    const bool above = Index == FDividerIndex + 1 && Index > 0;
    if (below || above) {
        QPainter* painter = FCanvas->Handle();
        // Smoothing would spread the one-pixel line over two pixel rows.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(QColor(128, 128, 128), 1));
        const int32_t y = below ? Rect.Bottom - 1 : Rect.Top + 1;
        painter->drawLine(Rect.Left, y, Rect.Right - 1, y);
    }
}

void TMyListBox::Changed()
{
    if (OnChanged)
        OnChanged(this);
}

void TMyListBox::Selected()
{
    if (OnSelected)
        OnSelected(this);
    // OnSelected may have closed the window or popup that holds the list. The hot row is then
    // forgotten, so it is not still marked when the list is shown again.
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->isVisible()) {
            FHotLightIndex = -1;
            break;
        }
    }
}

void TMyListBox::Click()
{
    Selected();
    if (OnClick)
        OnClick(this);
}

void TMyListBox::mousePressEvent(QMouseEvent* event)
{
    // Remembered so that a release counts as a click only when the press began on this list.
    if (event->button() == Qt::LeftButton)
        FLeftPressed = true;
    if (RightClickSelect && (event->buttons() & Qt::RightButton)) {
        const int32_t index = ItemAt(event->position().toPoint());
        if (index >= 0 && CanSelectItem(index)) {
            if (!FMultiSelect) {
                SetItemIndex(index);
            } else if (!item(index)->isSelected()) {
                // A right click on an unselected row replaces the selection with that row; on a
                // selected one it keeps the whole group, so a handler can act on all of it.
                clearSelection();
                item(index)->setSelected(true);
            }
            Click();
        }
    }
    // A right press leaves the selection to RightClickSelect.
    if (event->button() == Qt::RightButton) {
        // Ends here because the base class would change the selection on a right press.
        event->accept();
        return;
    }
    CountScope input(FUserInput);
    QListWidget::mousePressEvent(event);
}

// A click is completed on release, provided the left press began here and the pointer is still
// over the viewport.
void TMyListBox::mouseReleaseEvent(QMouseEvent* event)
{
    {
        // The scope closes before Click, so a handler that changes the selection is not taken for
        // user input and Changed is not raised twice.
        CountScope input(FUserInput);
        QListWidget::mouseReleaseEvent(event);
    }
    if (event->button() != Qt::LeftButton || !FLeftPressed)
        return;
    FLeftPressed = false;
    if (viewport()->rect().contains(event->position().toPoint()))
        Click();
}

void TMyListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FLeftPressed = true;
    {
        CountScope input(FUserInput);
        QListWidget::mouseDoubleClickEvent(event);
    }
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TMyListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (FHotLight || FAutoSelect) {
        const QPoint pos = event->position().toPoint();
        if (!viewport()->rect().contains(pos)) {
            if (QWidget::mouseGrabber() == viewport())
                viewport()->releaseMouse();
            FHotLightIndex = -1;
            viewport()->update();
            return;
        }
        if (QWidget::mouseGrabber() != viewport())
            viewport()->grabMouse();
        const int32_t index = ItemAt(pos);
        if (CanSelectItem(index)) {
            if (FHotLight) {
                if (index != FHotLightIndex) {
                    FHotLightIndex = index;
                    viewport()->update();
                }
            } else if (FAutoSelect) {
                SetAutoSelectIndex(index);
            }
        }
    }
    CountScope input(FUserInput);
    QListWidget::mouseMoveEvent(event);
}

void TMyListBox::keyPressEvent(QKeyEvent* event)
{
    {
        CountScope input(FUserInput);
        QListWidget::keyPressEvent(event);
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Selected();
}

void TMyListBox::keyReleaseEvent(QKeyEvent* event)
{
    {
        CountScope input(FUserInput);
        QListWidget::keyReleaseEvent(event);
    }
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        Selected();
        break;
    default:
        break;
    }
}

void TMyListBox::hideEvent(QHideEvent* event)
{
    // A hidden list keeps no mouse capture.
    if (QWidget::mouseGrabber() == viewport())
        viewport()->releaseMouse();
    QListWidget::hideEvent(event);
}

// ---------------------------------------------------------------- sorting

void TMyComboBox::SetSorted(bool Value)
{
    if (Value == FSorted)
        return;
    FSorted = Value;
    if (!Value || count() < 2)
        return;
    // Re-added in order; the current item stays current.
    struct TEntry
    {
        QString Text;
        QVariant Slot;
        QIcon Icon;
    };
    std::vector<TEntry> Entries;
    for (int I = 0; I < count(); ++I)
        Entries.push_back({itemText(I), itemData(I, SlotRole), itemIcon(I)});
    const int Current = currentIndex();
    const QString CurrentText = Current >= 0 ? itemText(Current) : QString();
    const QVariant CurrentSlot = Current >= 0 ? itemData(Current, SlotRole) : QVariant();
    QCollator Order{QLocale()};
    Order.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(Entries.begin(), Entries.end(),
                     [&](const TEntry& A, const TEntry& B) { return Order.compare(A.Text, B.Text) < 0; });
    const QSignalBlocker Quiet(this);
    const QString Edit = lineEdit() ? lineEdit()->text() : QString();
    clear();
    int NewCurrent = -1;
    for (const TEntry& E : Entries) {
        addItem(E.Icon, E.Text, E.Slot);
        if (NewCurrent < 0 && Current >= 0 && E.Text == CurrentText && E.Slot == CurrentSlot)
            NewCurrent = count() - 1;
    }
    setCurrentIndex(NewCurrent);
    if (NewCurrent < 0 && lineEdit())
        lineEdit()->setText(Edit);
}

void TMyListBox::SetSorted(bool Value)
{
    if (Value == FSorted)
        return;
    FSorted = Value;
    if (!Value || count() < 2)
        return;
    QListWidgetItem* Current = currentItem();
    std::vector<QListWidgetItem*> Items;
    while (count() > 0)
        Items.push_back(takeItem(0));
    QCollator Order{QLocale()};
    Order.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(Items.begin(), Items.end(), [&](const QListWidgetItem* A, const QListWidgetItem* B) {
        return Order.compare(A->text(), B->text()) < 0;
    });
    for (QListWidgetItem* Item : Items)
        addItem(Item);
    if (Current)
        setCurrentItem(Current);
}

// ---------------------------------------------------------------- history boxes as QComboBox

QComboBox* CreateHistoryComboBox(QWidget* Owner, int MaxItems)
{
    auto* box = new THistoryComboBox(Owner);
    box->SetStyle(csDropDown);
    box->MaxHistoryItems = MaxItems;
    box->setCompleter(nullptr);
    return box;
}

void AddComboHistory(QComboBox* Box)
{
    if (auto* box = dynamic_cast<THistoryComboBox*>(Box))
        box->AddHistory();
}

namespace {

// The item role holding the own name of a lacking font's entry.
constexpr int LackingFontRole = Qt::UserRole + 17;

} // namespace

void SelectFontEntry(TMyComboBox* Box, const QString& Name)
{
    for (int i = Box->count() - 1; i >= 0; --i)
        if (Box->itemData(i, LackingFontRole).isValid())
            Box->Items().Delete(i);
    int32_t index = Box->Items().IndexOf(Name);
    const QString drawn = index < 0 ? FontSubstitute(Name) : QString();
    if (index < 0 && !Name.isEmpty()) {
        // the stand-in's name where the box has the room for it; the hint says it always
        QString entry = Name;
        if (!drawn.isEmpty()) {
            const QString both = QStringLiteral("%1 (%2)").arg(Name, drawn);
            QStyleOptionComboBox option;
            option.initFrom(Box);
            const int room =
                Box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Box).width();
            if (Box->fontMetrics().horizontalAdvance(both) <= room)
                entry = both;
        }
        Box->Items().Insert(0, entry);
        Box->setItemData(0, Name, LackingFontRole);
        if (!drawn.isEmpty())
            Box->setItemData(0, QStringLiteral("%1 ist nicht installiert und wird mit %2 dargestellt.").arg(Name, drawn),
                             Qt::ToolTipRole);
        index = 0;
    }
    Box->SetItemIndex(index);
}

QString FontEntryName(const TMyComboBox* Box, int32_t Index)
{
    if (Index < 0 || Index >= Box->count())
        return {};
    const QVariant own = Box->itemData(Index, LackingFontRole);
    return own.isValid() ? own.toString() : Box->itemText(Index);
}
