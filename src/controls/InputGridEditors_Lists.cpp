// The in-place editors over combo boxes, up-downs, numeric inputs, a check box, a button and a
// colour swatch.
#include "controls/InputGridEditors.h"

#include "foundation/Basics.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyledItemDelegate>

#include <cmath>

namespace {

// The dialog codes of the non-edit editors: with igoTabs, Tab goes to the editor's key handling.
bool IsGridTab(const TInputGrid* Grid, const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    return (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !(k->modifiers() & Qt::AltModifier) &&
           (Grid->Options() & igoTabs);
}

// The drop-down entries drawn through the grid.
class TListItemDelegate final : public QStyledItemDelegate
{
public:
    TListItemDelegate(TInputGrid* Grid, const TStrings& Items, const int32_t& Height, QObject* Parent)
        : QStyledItemDelegate(Parent), FGrid(Grid), FItems(Items), FHeight(Height)
    {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        TCanvas canvas(Painter);
        const bool selected = Option.state & QStyle::State_Selected;
        canvas.BrushColor = selected ? clHighlight : clWindow;
        canvas.Font.Name = Option.font.family();
        canvas.Font.Color = selected ? clHighlightText : clWindowText;
        FGrid->DrawListItem(&canvas, FItems, Index.row(), ToTRect(Option.rect),
                            selected ? odSelected | odFocused : 0);
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), FHeight);
    }

private:
    TInputGrid* FGrid;
    const TStrings& FItems;
    const int32_t& FHeight;
};

} // namespace

// ---------------------------------------------------------------- shared list behaviour

bool TGridListEditor::CanLeave()
{
    bool accept = true;
    const int32_t index = ListIndex();
    if (!FEscape && index != FOldValue && index >= 0)
        FGrid->SetEditListIndex(ListItems(), index, accept);
    if (accept) {
        FOldValue = index;
        FGrid->EditDone();
    }
    return accept;
}

void TGridListEditor::SetInitValue(int32_t InitValue)
{
    SetListIndex(InitValue);
    // what the list shows after its clamp is the old value: only a step by the user commits
    FOldValue = ListIndex();
}

void TGridListEditor::SetInitValue(void* InitValue)
{
    int32_t index = -1;
    for (int32_t i = 0; i < ListItems().Count() && index < 0; ++i)
        if (ListItems().Objects(i) == InitValue)
            index = i;
    SetInitValue(index);
}

void TGridListEditor::SetInitValue(const QString& InitValue)
{
    int32_t index = -1;
    for (int32_t i = 0; i < ListItems().Count() && index < 0; ++i)
        if (ListItems().Strings(i).compare(InitValue, Qt::CaseInsensitive) == 0)
            index = i;
    SetInitValue(index);
}

void TGridListEditor::ListChanged()
{
    if (FChangeEvents && !FEscape)
        FGrid->ChangeListIndex(ListItems(), ListIndex());
}

// The key-press stage of the list, up-down and input editors: Escape is swallowed.
#define QOR_PRESS_STAGE(Swallow)                                                                             \
    {                                                                                                        \
        const QChar ch0 = KeyChar(e);                                                                        \
        if (!ch0.isNull()) {                                                                                 \
            QPointer<QWidget> alive(FWindow);                                                                \
            const QChar ch = PassKeyPress(ch0);                                                              \
            if (!alive || ch.isNull() || ch == u'\t' || (Swallow && ch == QChar(27))) {                      \
                e->accept();                                                                                 \
                return;                                                                                      \
            }                                                                                                \
        }                                                                                                    \
    }

// ---------------------------------------------------------------- drop-down list

TGridDropDownList::TGridDropDownList(TInputGrid* Grid)
    : QComboBox(nullptr), TGridListEditor(Grid, this, gctDropDownList)
{
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    setItemDelegate(new TListItemDelegate(Grid, FItems, FItemHeight, this));
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling)
            ListChanged();
    });
}

void TGridDropDownList::SetItems(const TStrings& Items)
{
    FFilling = true;
    FItems.Clear();
    clear();
    for (int32_t i = 0; i < Items.Count(); ++i) {
        FItems.AddObject(Items.Strings(i), Items.Objects(i));
        addItem(Items.Strings(i));
    }
    setCurrentIndex(-1);
    FFilling = false;
}

void TGridDropDownList::SetItemHeight(int32_t Value)
{
    FItemHeight = std::max(Value, 1);
}

void TGridDropDownList::SetListIndex(int32_t Index)
{
    FFilling = true;
    setCurrentIndex(Index >= 0 && Index < count() ? Index : -1);
    FFilling = false;
}

bool TGridDropDownList::event(QEvent* e)
{
    if (IsGridTab(FGrid, e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (PassToGrid(e, true, true))
        return true;
    return QComboBox::event(e);
}

void TGridDropDownList::keyPressEvent(QKeyEvent* e)
{
    if (RouteKeyDown(e))
        return;
    QOR_PRESS_STAGE(true)
    // Ctrl+Up and plain Up and Down change the selection
    const int32_t key = e->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int32_t next = std::clamp(currentIndex() + (key == Qt::Key_Down ? 1 : -1), 0, count() - 1);
        if (count() > 0 && next != currentIndex())
            setCurrentIndex(next);
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void TGridDropDownList::mousePressEvent(QMouseEvent* e)
{
    if (TakeDoubleClick(e)) {
        FGrid->DblClick();
        return;
    }
    QComboBox::mousePressEvent(e);
}

void TGridDropDownList::paintEvent(QPaintEvent* e)
{
    QComboBox::paintEvent(e);
}

// ---------------------------------------------------------------- list up-down

TGridListUpDown::TGridListUpDown(TInputGrid* Grid)
    : TListUpDown(nullptr), TGridListEditor(Grid, this, gctUpDownList)
{
    SetBorderStyle(bsNone);
    SetColor(clBtnHighlight);
    setFocusPolicy(Qt::ClickFocus);
    OnChange = [this](QObject*) {
        if (!FFilling)
            ListChanged();
    };
    OnDrawItem = [this](QWidget*, int32_t Index, const TRect& R, TOwnerDrawState State) {
        if (Canvas())
            FGrid->DrawListItem(Canvas(), Items(), Index, R, State);
    };
}

void TGridListUpDown::SetListIndex(int32_t Index)
{
    FFilling = true;
    SetItemIndex(Index);
    FFilling = false;
}

bool TGridListUpDown::event(QEvent* e)
{
    if (IsGridTab(FGrid, e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (PassToGrid(e, true, true))
        return true;
    return TListUpDown::event(e);
}

void TGridListUpDown::keyPressEvent(QKeyEvent* e)
{
    if (RouteKeyDown(e))
        return;
    QOR_PRESS_STAGE(true)
    // Down without modifier steps to the next entry
    if (e->key() == Qt::Key_Down && !(KeyShift(e) & (ssShift | ssAlt | ssCtrl))) {
        if (ItemIndex() < Items().Count() - 1)
            SetItemIndex(ItemIndex() + 1);
        e->accept();
        return;
    }
    TListUpDown::keyPressEvent(e);
}

void TGridListUpDown::mousePressEvent(QMouseEvent* e)
{
    if (TakeDoubleClick(e)) {
        FGrid->DblClick();
        return;
    }
    TListUpDown::mousePressEvent(e);
}

// ---------------------------------------------------------------- number up-down

TGridUpDownEdit::TGridUpDownEdit(TInputGrid* Grid)
    : TNumUpDown(nullptr), TGridEditor(Grid, this, gctUpDownValue)
{
    SetBorderStyle(bsNone);
    SetColor(clBtnHighlight);
    SetWantTabs(true);
    setFocusPolicy(Qt::ClickFocus);
    NumEdit()->installEventFilter(this);
}

bool TGridUpDownEdit::CanLeave()
{
    return Commit(Value(), FOldValue, &TInputGrid::SetEditValue, true);
}

void TGridUpDownEdit::SetInitValue(int32_t InitValue)
{
    FFilling = true;
    SetValue(InitValue);
    FOldValue = Value();
    FFilling = false;
}

void TGridUpDownEdit::SelectAll()
{
    TNumUpDown::SelectAll();
}

void TGridUpDownEdit::Change()
{
    if (!FFilling && FChangeEvents && !FEscape)
        FGrid->ChangeValue(Value());
}

// ---------------------------------------------------------------- numeric inputs

template <class TBase, class T>
TGridValueInput<TBase, T>::TGridValueInput(TInputGrid* Grid, TGridColumnType Kind)
    : TBase(nullptr), TGridEditor(Grid, this, Kind)
{
    this->SetColor(clBtnHighlight);
    this->SetArrowKeys(true);
    this->setFocusPolicy(Qt::ClickFocus);
    this->Edit()->installEventFilter(this);
    QObject::connect(this->Edit(), &QLineEdit::textChanged, this, [this] {
        if (FFilling || !FChangeEvents || FEscape)
            return;
        if constexpr (std::is_same_v<T, double>)
            FGrid->ChangeFloat(this->Value());
        else
            FGrid->ChangeValue(this->Value());
    });
}

template <class TBase, class T> bool TGridValueInput<TBase, T>::CanLeave()
{
    if (!FEscape && !this->ValidateValue())
        return false;
    if constexpr (std::is_same_v<T, double>)
        return Commit(this->Value(), FOldValue, &TInputGrid::SetEditFloat, true);
    else
        return Commit(this->Value(), FOldValue, &TInputGrid::SetEditValue, true);
}

template <class TBase, class T> void TGridValueInput<TBase, T>::SetInitValue(T InitValue)
{
    FFilling = true;
    FOldValue = InitValue;
    this->SetValue(InitValue);
    FFilling = false;
}

template <class TBase, class T> void TGridValueInput<TBase, T>::SelectAll()
{
    TBase::SelectAll();
}

template <class TBase, class T> bool TGridValueInput<TBase, T>::DoRangeError(T Value)
{
    if constexpr (std::is_same_v<T, double>)
        return FGrid->DoRangeError(this->FloatEdit()->ValToString(this->Min()),
                                   this->FloatEdit()->ValToString(this->Max()),
                                   this->FloatEdit()->ValToString(Value));
    else
        return FGrid->DoRangeError(QString::number(this->Min()), QString::number(this->Max()),
                                   QString::number(Value));
}

// The composite editors see their inner edit's keys first.
#define QOR_COMPOSITE_FILTER(Class, Base)                                                                    \
    if (Watched == Inner && e->type() == QEvent::KeyPress) {                                                 \
        auto* k = static_cast<QKeyEvent*>(e);                                                                \
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !(FGrid->Options() & igoTabs))       \
            return false;                                                                                    \
        if (RouteKeyDown(k))                                                                                 \
            return true;                                                                                     \
        const QChar ch0 = KeyChar(k);                                                                        \
        if (!ch0.isNull()) {                                                                                 \
            QPointer<QWidget> alive(FWindow);                                                                \
            const QChar ch = PassKeyPress(ch0);                                                              \
            if (!alive || ch.isNull() || ch == u'\t' || ch == QChar(27))                                     \
                return true;                                                                                 \
        }                                                                                                    \
        return false;                                                                                        \
    }                                                                                                        \
    if (Watched == Inner && e->type() != QEvent::MouseButtonDblClick && PassToGrid(e, true, false))          \
        return true;                                                                                         \
    if (Watched == Inner && e->type() == QEvent::MouseButtonPress &&                                         \
        TakeDoubleClick(static_cast<QMouseEvent*>(e))) {                                                     \
        FGrid->DblClick();                                                                                   \
        return true;                                                                                         \
    }                                                                                                        \
    return Base::eventFilter(Watched, e);

bool TGridUpDownEdit::eventFilter(QObject* Watched, QEvent* e)
{
    QObject* Inner = NumEdit();
    QOR_COMPOSITE_FILTER(TGridUpDownEdit, TNumUpDown)
}

template <class TBase, class T> bool TGridValueInput<TBase, T>::eventFilter(QObject* Watched, QEvent* e)
{
    QObject* Inner = this->Edit();
    QOR_COMPOSITE_FILTER(TGridValueInput, TBase)
}

template class TGridValueInput<TIntInput, int32_t>;
template class TGridValueInput<TFloatInput, double>;

// ---------------------------------------------------------------- check box

TGridCheckBox::TGridCheckBox(TInputGrid* Grid) : QWidget(nullptr), TGridEditor(Grid, this, gctCheckBox)
{
    setFocusPolicy(Qt::ClickFocus);
}

bool TGridCheckBox::CanLeave()
{
    return Commit(FChecked, FOldCheck, &TInputGrid::SetEditCheck, true);
}

void TGridCheckBox::SetInitCheck(bool InitCheck)
{
    FOldCheck = InitCheck;
    SetChecked(InitCheck);
}

void TGridCheckBox::SetChecked(bool Value)
{
    if (Value == FChecked)
        return;
    FChecked = Value;
    update();
}

void TGridCheckBox::SetFlat(bool Value)
{
    if (Value == FFlat)
        return;
    FFlat = Value;
    update();
}

void TGridCheckBox::Toggle()
{
    FChecked = !FChecked;
    update();
    if (FChangeEvents)
        FGrid->ChangeCheck(FChecked);
}

bool TGridCheckBox::event(QEvent* e)
{
    if (IsGridTab(FGrid, e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (PassToGrid(e, false, false))
        return true;
    return QWidget::event(e);
}

void TGridCheckBox::keyPressEvent(QKeyEvent* e)
{
    if (RouteKeyDown(e))
        return;
    QOR_PRESS_STAGE(false)
    if (e->key() == Qt::Key_Space)
        Toggle();
    e->accept();
}

void TGridCheckBox::mousePressEvent(QMouseEvent* e)
{
    // any button toggles
    Toggle();
    e->accept();
}

void TGridCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    if (!FFlat) {
        p.setPen(ToQColor(clBtnHighlight));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(ToQColor(clBtnShadow));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.fillRect(r.adjusted(1, 1, -1, -1), ToQColor(clBtnFace));
    }
    TCanvas canvas(&p);
    DrawCheckBox(&canvas, ToTRect(r), FChecked ? 1 : 0, FFlat, true);
}

// ---------------------------------------------------------------- button

TGridButton::TGridButton(TInputGrid* Grid) : TImgButton(nullptr), TGridEditor(Grid, this, gctButton)
{
    SetDefault(false);
    setAutoDefault(false);
    setFocusPolicy(Qt::ClickFocus);
    SetImages(false, Grid->EnabledImages(), Grid->DisabledImages(), -1, -1);
    disconnect(this, &QAbstractButton::clicked, nullptr, nullptr);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

bool TGridButton::Hide()
{
    if (!Visible())
        return true;
    HideWindow();
    return true;
}

void TGridButton::Click()
{
    QString text = Caption();
    FGrid->DoBtnClick(text);
}

bool TGridButton::event(QEvent* e)
{
    if (IsGridTab(FGrid, e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (PassToGrid(e, false, false))
        return true;
    return TImgButton::event(e);
}

void TGridButton::keyPressEvent(QKeyEvent* e)
{
    if (RouteKeyDown(e))
        return;
    const QChar ch0 = KeyChar(e);
    if (!ch0.isNull()) {
        QPointer<QWidget> alive(FWindow);
        PassKeyPress(ch0, false);
        if (!alive)
            return;
    }
    TImgButton::keyPressEvent(e);
}

// ---------------------------------------------------------------- colour

TGridColorBox::TGridColorBox(TInputGrid* Grid) : TPelColorBox(nullptr), TGridEditor(Grid, this, gctColorBox)
{
    setFocusPolicy(Qt::ClickFocus);
    OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        FGrid->DoColorBtnClick(Color, Alpha, Changed);
    };
}

void TGridColorBox::SetInitValue(uint32_t InitValue)
{
    FOldValue = InitValue;
    SetGPColor(InitValue);
}

bool TGridColorBox::event(QEvent* e)
{
    if (PassToGrid(e, true, false))
        return true;
    return TPelColorBox::event(e);
}

void TGridColorBox::keyPressEvent(QKeyEvent* e)
{
    int32_t key = NormalKey(e);
    FGrid->DoKeyDown(key, KeyShift(e));
    if (key == 0) {
        e->accept();
        return;
    }
    TPelColorBox::keyPressEvent(e);
}

void TGridColorBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    BtnClick();
}

#undef QOR_PRESS_STAGE
#undef QOR_COMPOSITE_FILTER
