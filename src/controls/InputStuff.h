// The integer input with up/down buttons, the list stepper, and the drawing routines of the input
// grid's cells.
#pragma once

#include "foundation/Exceptions.h"
#include "foundation/StringList.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyListView.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/SpinBtn.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>

// These three types appear below only as pointers and references, so forward declarations are
// enough and users of this header don't pull in the Qt image and font headers through it.
class QFont;
class QImage;
class TCanvas;

// The grid operation error.
class EInvalidGridOperation : public Exception
{
public:
    using Exception::Exception;
};

// Does not return, so a caller needs no return value or else branch after it. Clean-up written
// behind the call is not reached and has to sit in destructors.
[[noreturn]] void RaiseGridError(const QString& Message);

// Draws Text into Rect: end ellipsis, several lines only at line breaks for a non-top layout, and
// embossed only when disabled with Emboss; otherwise in the canvas font's colour.
void DrawCellText(TCanvas* Canvas, const QString& Text, const TRect& Rect, TAlignment Alignment,
                  TTextLayout Layout, bool Enabled, bool Emboss);
// State 0 unchecked, 1 checked, 2 undetermined.
void DrawCheckBox(TCanvas* Canvas, const TRect& Rect, int32_t State, bool Flat, bool Enabled);
// The font's text height plus three system border heights.
int32_t GridFontHeight(const QFont& Font);
TPoint ChildPointToParent(const QWidget* Child, const QWidget* Composite, TPoint P);

// The 4 × 3 boxes of the check-box picture, drawn once in the style's indicator size: row 0
// unchecked, checked, undetermined, unchecked-disabled; row 1 the same pressed; row 2 disabled.
void LoadCheckBoxBitmap();
const QImage& CheckBoxBitmap();
int32_t CheckBoxWidth();
int32_t CheckBoxHeight();

// Joins an edit and an up/down button pair in one widget. Minimum, maximum, increment, wrap and
// arrow keys are read back from FUpDown, and colour, thousands and leading zeros from FNumEdit, so
// these values have no second copy here that could go stale. Read-only, no-editing, border and
// button visibility are flags of the composite itself.
class TNumUpDown : public QWidget
{
public:
    explicit TNumUpDown(QWidget* AOwner = nullptr);

    void CheckValue(bool OnlyMax);
    void ResizeControls();
    void SelectAll();
    void SetFocus();

    // Hands out the inner edit itself. ReadOnly() and NoEditing() answer from flags of the
    // composite, so a change made directly on the edit does not alter what they report.
    TNumEdit* NumEdit() const { return FNumEdit; }
    TMyUpDown* UpDown() const { return FUpDown; }

    int32_t Value() const;
    void SetValue(int32_t Value);
    QString Text() const;
    void SetText(const QString& Value);
    int32_t Min() const { return FUpDown->Min(); }
    void SetMin(int32_t Value);
    int32_t Max() const { return FUpDown->Max(); }
    void SetMax(int32_t Value);
    int32_t Increment() const { return FUpDown->Increment(); }
    // Pure forwarding: the composite keeps no copy of the increment, so a later change made
    // through UpDown() is seen by Increment() as well.
    void SetIncrement(int32_t Value) { FUpDown->SetIncrement(Value); }
    bool Wrap() const { return FUpDown->Wrap(); }
    void SetWrap(bool Value) { FUpDown->SetWrap(Value); }
    bool ArrowKeys() const { return FUpDown->ArrowKeys(); }
    void SetArrowKeys(bool Value) { FUpDown->SetArrowKeys(Value); }
    bool Thousands() const { return FNumEdit->Thousands(); }
    void SetThousands(bool Value);
    int32_t SelStart() const;
    void SetSelStart(int32_t Value);

    bool AcceptReturn() const { return FAcceptReturn; }
    void SetAcceptReturn(bool Value) { FAcceptReturn = Value; }
    bool AutoRange() const { return FAutoRange; }
    void SetAutoRange(bool Value) { FAutoRange = Value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    QWidget* CancelButton() const { return FCancelButton; }
    // The button is referenced, not owned. Once that widget is destroyed, CancelButton() returns
    // null, so callers have to test the result.
    void SetCancelButton(QWidget* Value) { FCancelButton = Value; }
    bool NoEditing() const { return FNoEditing; }
    void SetNoEditing(bool Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);
    TSoundType SoundOnError() const { return FSoundOnError; }
    void SetSoundOnError(TSoundType Value) { FSoundOnError = Value; }
    bool AutoSelect() const { return FNumEdit->AutoSelect(); }
    void SetAutoSelect(bool Value) { FNumEdit->SetAutoSelect(Value); }
    TColor Color() const { return FNumEdit->Color(); }
    void SetColor(TColor Value) { FNumEdit->SetColor(Value); }
    bool LeadingZeros() const { return FNumEdit->LeadingZeros(); }
    void SetLeadingZeros(bool Value) { FNumEdit->SetLeadingZeros(Value); }
    bool WantTabs() const { return FNumEdit->WantTabs(); }
    void SetWantTabs(bool Value) { FNumEdit->SetWantTabs(Value); }

    TUDClickEvent OnBtnClick;
    TNotifyEvent OnChange;
    TUDChangingEvent OnChanging;
    TMyUDChangingEventEx OnChangingEx;
    TIntRangeError OnRangeError;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TEditKeyEvent OnKeyDown;
    TEditKeyPressEvent OnKeyPress;
    TEditKeyEvent OnKeyUp;
    TControlMouseEvent OnMouseDown;
    TControlMouseEvent OnMouseMove;
    TControlMouseEvent OnMouseUp;

protected:
    // Called after every OnChange; a grid editor overrides it.
    virtual void Change() {}
    // The composite's key-down handling after the edit's own keys.
    virtual void KeyDown(int32_t& Key, TShiftState Shift);

    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Bind();
    void DoChange();
    void EditEnter();
    void EditExit();
    // Key is a reference, as in KeyDown, so one stage can change the key that the following stage
    // sees.
    void EditKeyDown(int32_t& Key, TShiftState Shift);
    void UpDownClick(TUDBtnType Button);
    void UpdateButtonsEnabled();
    // Takes the address of the handler member instead of a copy. A relay built while the event is
    // still unassigned can therefore reach a handler that is set later, as long as this object
    // lives.
    TControlMouseEvent MouseRelay(const TControlMouseEvent* Target, QWidget* Child);

    bool FAcceptReturn = false;
    bool FAutoRange = false;
    // The inline accessors dereference FNumEdit and FUpDown without a test, so both must be set
    // before one of those accessors is called, also from code that runs during construction.
    TNumEdit* FNumEdit = nullptr;
    TMyUpDown* FUpDown = nullptr;
    // Stored apart from FNoEditing: each flag has its own setter and getter, and neither getter
    // takes the other flag into account.
    bool FReadOnly = false;
    bool FNoEditing = false;
    bool FShowButtons = true;
    TSoundType FSoundOnError = sndNone;
    // QPointer resets itself to null when the widget is deleted elsewhere, where a raw pointer
    // would be left dangling.
    QPointer<QWidget> FCancelButton;
    TBorderStyle FBorderStyle = bsSingle;
    bool FBtnClicked = false;
    int32_t FOldValue = 0;
};

// Keeps a string list with one current index and an up/down button to step through it. Unlike
// TNumUpDown it has no edit member: painting, keys, mouse and focus arrive in this widget's own
// overrides.
class TListUpDown : public QWidget
{
public:
    explicit TListUpDown(QWidget* AOwner = nullptr);

    TMyUpDown* UpDown() const { return FUpDown; }
    // The canvas of the paint in progress, for OnDrawItem.
    TCanvas* Canvas() const { return FCanvas; }

    const TStringList& Items() const { return FItems; }
    // Accepts the base type TStrings although the items are held in a TStringList, so a caller can
    // pass a list of another kind.
    void SetItems(const TStrings& Value);
    // Call after changing the list through ItemsRef.
    TStringList& ItemsRef() { return FItems; }
    // ItemsRef gives out a bare reference, so additions, removals or reordering made through it
    // pass unnoticed. This call is how the control learns of them.
    void ItemsChanged();
    int32_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int32_t Value);
    QString Text() const;
    void SetText(const QString& Value);
    int32_t Value() const;
    void SetValue(int32_t Value);
    void* Data() const;
    void SetData(void* Value);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // Read from the button, which holds the single copy of the orientation.
    TUDOrientation Orientation() const { return FUpDown->Orientation(); }
    void SetOrientation(TUDOrientation Value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool Wrap() const { return FUpDown->Wrap(); }
    void SetWrap(bool Value) { FUpDown->SetWrap(Value); }

    TUDClickEvent OnBtnClick;
    TNotifyEvent OnChange;
    TUDChangingEvent OnChanging;
    TMyUDChangingEventEx OnChangingEx;
    TDrawItemEvent OnDrawItem;
    TEditKeyEvent OnKeyDown;
    TControlMouseEvent OnMouseDown;
    TControlMouseEvent OnMouseMove;
    TControlMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Receives the events of objects on which this widget was installed as a filter. Returning
    // true ends the handling there; returning false lets the watched object process the event.
    bool eventFilter(QObject* Watched, QEvent* e) override;

private:
    // List index and button position are two different numberings. Convert with this function and
    // IndexOfPosition instead of assigning one number to the other.
    int32_t PositionOf(int32_t Index) const;
    int32_t IndexOfPosition(int32_t Position) const;
    void FollowPosition();
    void LayoutButtons();
    void SortItems();

    TAlignment FAlignment = taLeftJustify;
    TMyUpDown* FUpDown = nullptr;
    TBorderStyle FBorderStyle = bsSingle;
    TStringList FItems;
    // -1 means that there is no current entry. Real entries count from 0, so test the index before
    // using it as a subscript.
    int32_t FItemIndex = -1;
    bool FShowButtons = true;
    bool FSorted = false;
    TColor FColor = clWindow;
    // Null until a paint sets it. Code called through Canvas() at other times must not count on a
    // usable pointer.
    TCanvas* FCanvas = nullptr;
};
