// The standard selection controls: combo boxes whose items carry a data slot, a combo box with a
// history of entered texts, and an owner-drawn list box.
#pragma once

#include "foundation/Exceptions.h"
#include "foundation/StringList.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

class TCanvas;
class TMyListBox;
class TReader;
class TWriter;
template <class T> class TObjPool;
template <class T> class TSortList;

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TDrawItemEvent =
    std::function<void(QWidget* Control, int32_t Index, const TRect& Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = std::function<void(QWidget* Control, int32_t Index, int32_t& Height)>;
using TBeforeDrawItem = std::function<void(QWidget* Control, int32_t Index)>;
using TPrepareDrawItem = std::function<void(TMyListBox* Control, int32_t Index)>;
using TDCBGetValue = std::function<void(QWidget* Control, void* Data, int32_t& Value)>;
using TDCBSetValue = std::function<void(QWidget* Control, void* Data, int32_t Value, bool& Match)>;

enum TComboBoxStyle
{
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};

// The items of a combo box: texts with one pointer-sized slot each, kept in the combo box itself.
class TMyComboBoxStrings : public TStrings
{
public:
    explicit TMyComboBoxStrings(QComboBox* ComboBox);

    void Clear() override;
    // Both raise EOutOfResources when the combo box refuses the item. The first item added to an
    // empty box is not selected.
    int32_t AddObject(const QString& S, void* AObject) override;
    int32_t Add(const QString& S);
    int32_t Count() const override;
    // Empty for an index without item.
    QString Strings(int32_t Index) const override;
    // The slot unchanged, -1 included; EListError for an index outside 0..Count-1.
    void* Objects(int32_t Index) const override;
    // Index -1 appends; EOutOfResources when the combo box refuses the item.
    void Insert(int32_t Index, const QString& S);
    void InsertObject(int32_t Index, const QString& S, void* AObject);
    // Replaces the text, keeping the slot and ItemIndex.
    void Put(int32_t Index, const QString& S);
    // Nothing happens for an index without item.
    void PutObject(int32_t Index, void* AObject);
    // Deleting the selected item leaves no selection; the edit part keeps its text.
    void Delete(int32_t Index);
    // Exact text ignoring case; -1 when absent.
    int32_t IndexOf(const QString& S) const;
    int32_t IndexOfObject(const void* AObject) const;

private:
    void Unselect(const QString& EditText);

    QComboBox* FComboBox;
};

// A combo box whose text access works in every style, whose opened list may be wider than the box and
// whose owner-drawn items grey out while the box is disabled.
class TMyComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TMyComboBox(QWidget* Owner = nullptr);
    ~TMyComboBox() override;

    TMyComboBoxStrings& Items() { return FItems; }
    const TMyComboBoxStrings& Items() const { return FItems; }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    int32_t ItemIndex() const;
    void SetItemIndex(int32_t Value);
    QString Text() const;
    void SetText(const QString& Value);
    // Width of the opened list; 0 or less: the box's width.
    int32_t DropDownWidth() const { return FDropDownWidth; }
    void SetDropDownWidth(int32_t Value) { FDropDownWidth = Value; }
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool Value);
    // Milliseconds within which typed characters extend the search text.
    int32_t AutoCompleteDelay() const { return FAutoCompleteDelay; }
    void SetAutoCompleteDelay(int32_t Value) { FAutoCompleteDelay = Value; }
    // Items in alphabetical order regardless of case: turning it on sorts them, Add puts each new
    // one in its place; Insert keeps the index it is given.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    // Height of the listed items; a value set is designed at 96 dpi and scaled.
    int32_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int32_t Value);
    // True only while a typed character is being processed.
    bool KeyPressed() const { return FKeyPressed; }
    bool DroppedDown() const { return FDroppedDown; }
    void SetDroppedDown(bool Value);
    // The canvas of the item being drawn; null outside item drawing.
    TCanvas* Canvas() const { return FCanvas; }

    void showPopup() override;
    void hidePopup() override;

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnSelect;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    virtual void DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class TItemDelegate;

    bool OwnerDrawn() const;
    bool HasEditPart() const;
    void PaintItem(QPainter* Painter, int32_t Index, const QRect& Rect, TOwnerDrawState State);
    void SearchTyped(const QString& Typed);
    void UserSelected();
    void ConnectEdit();

    TMyComboBoxStrings FItems;
    TComboBoxStyle FStyle = csDropDown;
    int32_t FDropDownWidth = 0;
    bool FSorted = false;
    bool FAutoComplete = true;
    int32_t FAutoCompleteDelay = 1500;
    int32_t FItemHeight = 16;
    bool FKeyPressed = false;
    bool FDroppedDown = false;
    TCanvas* FCanvas = nullptr;
    QString FSearchText;
    QElapsedTimer FSearchClock;
};

// A combo box whose items stand for data objects or integer values.
// Selects the font Name in a box of font names. A name the machine lacks is shown first, with the
// font that draws it instead where the box has the room, "Arial (Liberation Sans)"; its hint says so
// always.
void SelectFontEntry(TMyComboBox* Box, const QString& Name);
// The font name of the entry at Index, for the entry of a lacking font its own name.
QString FontEntryName(const TMyComboBox* Box, int32_t Index);

class TDataComboBox : public TMyComboBox
{
    Q_OBJECT

public:
    explicit TDataComboBox(QWidget* Owner = nullptr);

    // NoData when nothing is selected.
    void* Data() const;
    // Selects the first item holding Value, else the NoData item; repaints.
    void SetData(void* Value);
    int32_t Value() const;
    void SetValue(int32_t Value);
    // -1 outside 0..Count-1.
    int32_t Values(int32_t Index) const;
    // Ignored outside 0..Count-1.
    void SetValues(int32_t Index, int32_t Value);
    // Deletes the first item holding Item.
    void DeleteItem(void* Item);

    // Fills the items from List with EmptyItem first when given and selects SelItem, or the current data
    // when SelItem is null.
    template <class T>
    void FillStrings(const TSortList<T>& List, std::type_identity_t<T>* SelItem,
                     std::type_identity_t<T>* EmptyItem);
    template <class T>
    void FillStrings(const TObjPool<T>& List, std::type_identity_t<T>* SelItem,
                     std::type_identity_t<T>* EmptyItem);

    // The data object that stands for no choice; null: none.
    void* NoData = nullptr;
    TDCBGetValue OnGetValue;
    TDCBSetValue OnSetValue;
};

// A combo box with the texts entered last, most recent first.
class THistoryComboBox : public TMyComboBox
{
    Q_OBJECT

public:
    explicit THistoryComboBox(QWidget* Owner = nullptr);

    // Moves the current text to the top of the history.
    void AddHistory();
    void ReadHistory(TReader& Reader);
    void WriteHistory(TWriter& Writer) const;

    int32_t MaxHistoryItems = 15;
};

// An owner-drawn list box with data slots, hot-light and auto-select tracking and a divider line.
class TMyListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit TMyListBox(QWidget* Owner = nullptr);
    ~TMyListBox() override;

    TStrings& Items();
    int32_t ItemIndex() const;
    void SetItemIndex(int32_t Value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value);
    int32_t AutoSelectIndex() const { return FAutoSelectIndex; }
    void SetAutoSelectIndex(int32_t Value);
    bool HotLight() const { return FHotLight; }
    void SetHotLight(bool Value);
    // The item under the pointer while HotLight is on; -1: none.
    int32_t HotLightIndex() const { return FHotLightIndex; }
    int32_t DividerIndex() const { return FDividerIndex; }
    void SetDividerIndex(int32_t Value);
    bool VariableHeights() const { return FVariableHeights; }
    void SetVariableHeights(bool Value);
    // As TMyComboBox::Sorted.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    int32_t ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int32_t Value);

    void* Data() const;
    void SetData(void* Value);
    int32_t Value() const;
    void SetValue(int32_t Value);
    int32_t Values(int32_t Index) const;
    void SetValues(int32_t Index, int32_t Value);
    QString Text() const;
    void SetText(const QString& Value);
    // The first item starting with MatchText, else the first containing it, ignoring case; -1: none.
    int32_t MatchIndex(const QString& MatchText) const;
    // The canvas of the item being drawn; null outside item drawing.
    TCanvas* Canvas() const { return FCanvas; }

    // Asked before the pointer makes an item hot, auto-selected or right-click-selected.
    virtual bool CanSelectItem(int32_t Index);

    void* NoData = nullptr;
    bool RightClickSelect = false;
    TNotifyEvent OnChanged;
    TNotifyEvent OnSelected;
    TNotifyEvent OnAutoSelect;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TBeforeDrawItem OnBeforeDrawItem;
    TPrepareDrawItem OnPrepareDrawItem;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void keyboardSearch(const QString& search) override;

protected:
    virtual void DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State);
    virtual void Click();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class TItemDelegate;
    class TListBoxStrings;

    int32_t ItemAt(const QPoint& Pos) const;
    int32_t IndexOfSlot(const void* Slot) const;
    void PaintItem(QPainter* Painter, int32_t Index, const QRect& Rect, TOwnerDrawState State);
    void Changed();
    void Selected();
    void UpdateSelectionMode();

    std::unique_ptr<TListBoxStrings> FItems;
    bool FSorted = false;
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    bool FAutoSelect = false;
    int32_t FAutoSelectIndex = -1;
    bool FHotLight = false;
    int32_t FHotLightIndex = -1;
    int32_t FDividerIndex = -1;
    bool FVariableHeights = false;
    int32_t FItemHeight = 16;
    bool FLeftPressed = false;
    int32_t FUserInput = 0;
    TCanvas* FCanvas = nullptr;
};

template <class T>
void TDataComboBox::FillStrings(const TSortList<T>& List, std::type_identity_t<T>* SelItem,
                                std::type_identity_t<T>* EmptyItem)
{
    if (!SelItem)
        SelItem = static_cast<T*>(Data());
    List.FillStrings(Items(), EmptyItem, true);
    SetData(SelItem);
}

template <class T>
void TDataComboBox::FillStrings(const TObjPool<T>& List, std::type_identity_t<T>* SelItem,
                                std::type_identity_t<T>* EmptyItem)
{
    if (!SelItem)
        SelItem = static_cast<T*>(Data());
    List.FillStrings(Items(), EmptyItem, true);
    SetData(SelItem);
}
