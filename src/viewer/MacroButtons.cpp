/*
 * Keeps two registries of macro buttons, one for the row above the topic and one for the tool bar,
 * each holding a list per window name sorted by button ID. A record holds caption, image and
 * calls; its Qt control is a separate object, watched by a QPointer, that carries the record's
 * address in a dynamic property so a click can be traced back. Row records get controls only from
 * RecreateMacroBtns, and ResizeMacroBtns can place them after that; tool bar records get their
 * action at once. DeleteButton sets the property to 0 before it frees a record, so the leftover
 * control no longer points to it.
 */
#include "viewer/MacroButtons.h"

#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"
#include "viewer/ButtonImages.h"
#include "viewer/DataModule.h"
#include "viewer/HelpViewFrm.h"

#include <QtCore/QVariant>
#include <QtGui/QAction>

#include <algorithm>

std::function<TPoint(const TImgSpeedBtn* Button)> MeasureMacroBtn;

namespace {

const char* const MacroBtnProperty = "qorMacroBtn";
const char* const ToolBtnProperty = "qorToolBtn";

// The one comparison for button IDs and window names. Sorting and lookup must both use it, or the
// binary searches would miss entries; "OK" and "ok" are the same button.
int CompareID(const QString& A, const QString& B)
{
    return QString::compare(A, B, Qt::CaseInsensitive);
}

template <class List> auto LowerBound(List& Items, const QString& ID)
{
    return std::lower_bound(Items.begin(), Items.end(), ID,
                            [](const auto& Item, const QString& Key) { return CompareID(Item->ID(), Key) < 0; });
}

// LowerBound gives only the place where the ID belongs, so equality is tested here; a miss is the
// list's end.
template <class List> auto Found(List& Items, const QString& ID)
{
    auto it = LowerBound(Items, ID);
    return it != Items.end() && CompareID((*it)->ID(), ID) == 0 ? it : Items.end();
}

template <class Lists> auto* ListOf(Lists& Windows, const QString& WinName)
{
    for (auto& [name, list] : Windows)
        if (CompareID(name, WinName) == 0)
            return &list;
    // The cast gives this return the same type as the one above, which the deduced return type
    // requires. The operand of decltype is not evaluated, so an empty list of windows does no
    // harm.
    return static_cast<decltype(&Windows.front().second)>(nullptr);
}

TButtonLayout LayoutOf(TBtnImgPosition Position)
{
    switch (Position) {
    case bipTop: return blGlyphTop;
    case bipRight: return blGlyphRight;
    case bipBottom: return blGlyphBottom;
    default: return blGlyphLeft;
    }
}

// The row controls a rebuild made on that panel.
std::vector<TImgSpeedBtn*> RowControls(QWidget* Owner)
{
    std::vector<TImgSpeedBtn*> out;
    // Direct children only, and only those with the property. A control whose property was set to
    // 0 still counts as valid here, so the next rebuild also removes the control of a deleted
    // button.
    for (auto* control : Owner->findChildren<TImgSpeedBtn*>(Qt::FindDirectChildrenOnly))
        if (control->property(MacroBtnProperty).isValid())
            out.push_back(control);
    return out;
}

std::unique_ptr<TMacroBtns> TheMacroBtns;
std::unique_ptr<TToolbarBtns> TheToolbarBtns;

} // namespace

TMacroBtn::TMacroBtn(const QString& ButtonID) : FID(ButtonID) {}

// Copies the control pointer too, so for a moment two records name one control; GetWinList calls
// FreeButton on the copy to end that.
TMacroBtn::TMacroBtn(const TMacroBtn& Source)
    : FID(Source.FID), FCaption(Source.FCaption), FButton(Source.FButton), FEnabled(Source.FEnabled),
      FImage(Source.FImage), FMacro(Source.FMacro)
{
}

TImgSpeedBtn* TMacroBtn::Button() const
{
    return FButton.data();
}

// Only forgets the control; the widget itself stays with its parent.
void TMacroBtn::FreeButton()
{
    FButton.clear();
}

// Works without a control as well: the value is kept and CreateButton applies it to the next one.
void TMacroBtn::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    if (FButton)
        FButton->setEnabled(Value);
}

// Makes a new control from the record's present values and lets FButton follow it. An earlier
// control is not removed here; RecreateMacroBtns does that first. Later calls of SetCaption or
// SetImage do not reach the control, so they show only after another rebuild.
void TMacroBtn::CreateButton(QWidget* AOwner, std::function<void(QObject* Sender)> OnClickProc, bool FlatButtons,
                             TBtnImgPosition ImgPosition)
{
    auto* button = new TImgSpeedBtn(AOwner);
    if (DataModule1) {
        button->EnabledImages = DataModule1->ILMButtonsE;
        button->DisabledImages = DataModule1->ILMButtonsD;
    }
    button->MouseTracking = true;
    button->AllwaysOpaque = true;
    button->SetCaption(FCaption);
    button->setEnabled(FEnabled);
    // Without an image both indexes are -1.
    const int32_t index = FImage ? FImage->ImageIdx() : -1;
    button->SetEnabledIndex(index);
    button->DisabledIndex = index;
    button->OnClick = std::move(OnClickProc);
    // The address stays good when lists grow or move, because they hold the records through
    // unique_ptr.
    button->setProperty(MacroBtnProperty, QVariant::fromValue(quintptr(this)));
    button->SetFlat(FlatButtons);
    button->SetLayout(LayoutOf(ImgPosition));
    button->show();
    FButton = button;
}

TMacroBtns::TMacroBtns() = default;
TMacroBtns::~TMacroBtns() = default;

// An empty name means the global buttons. The first request for another name, even by a mere
// lookup, makes its list as a copy of the globals at that moment; globals added later do not reach
// it. Use the returned reference before asking for a new window, since growing FButtons moves the
// lists.
TMacroBtnList& TMacroBtns::GetWinList(const QString& WinName)
{
    if (WinName.isEmpty())
        return FGlobals;
    if (TMacroBtnList* list = ListOf(FButtons, WinName))
        return *list;
    TMacroBtnList list;
    for (const auto& button : FGlobals) {
        list.push_back(std::make_unique<TMacroBtn>(*button));
        list.back()->FreeButton();
    }
    FButtons.emplace_back(WinName, std::move(list));
    return FButtons.back().second;
}

TMacroBtnList::iterator TMacroBtns::FindInList(TMacroBtnList& List, const QString& ButtonID)
{
    return Found(List, ButtonID);
}

TMacroBtn* TMacroBtns::AddButton(const QString& WinName, const QString& ButtonID)
{
    TMacroBtnList& list = GetWinList(WinName);
    auto it = LowerBound(list, ButtonID);
    // A known ID returns the record as it is, so IDs stay unique within a list.
    if (it != list.end() && CompareID((*it)->ID(), ButtonID) == 0)
        return it->get();
    return list.insert(it, std::make_unique<TMacroBtn>(ButtonID))->get();
}

TMacroBtn* TMacroBtns::FindButton(const QString& WinName, const QString& ButtonID)
{
    TMacroBtnList& list = GetWinList(WinName);
    auto it = FindInList(list, ButtonID);
    return it == list.end() ? nullptr : it->get();
}

void TMacroBtns::DeleteButton(const QString& WinName, TMacroBtn* MacroBtn)
{
    TMacroBtnList& list = GetWinList(WinName);
    // Searches by address, so MacroBtn is not dereferenced until it is known to be in this
    // window's list.
    auto it = std::find_if(list.begin(), list.end(), [MacroBtn](const auto& b) { return b.get() == MacroBtn; });
    if (it == list.end())
        return;
    // Until the row is rebuilt its control no longer names the freed button.
    if (TImgSpeedBtn* control = MacroBtn->Button()) {
        control->setProperty(MacroBtnProperty, QVariant::fromValue(quintptr(0)));
        control->setEnabled(false);
    }
    list.erase(it);
}

bool TMacroBtns::RecreateMacroBtns(const QString& WinName, QWidget* AOwner,
                                   std::function<void(QObject* Sender)> OnClickProc, bool FlatButtons,
                                   TBtnImgPosition ImgPosition)
{
    // The old controls go later: the click that rebuilds the row may come from one of them.
    for (TImgSpeedBtn* control : RowControls(AOwner)) {
        control->hide();
        // Without a parent the control is no longer among the panel's children, so neither the
        // layout nor another RowControls call meets it while its deletion is pending.
        control->setParent(nullptr);
        control->deleteLater();
    }
    TMacroBtnList& list = GetWinList(WinName);
    // Each control gets its own copy of OnClickProc, which is why it is not moved here.
    for (const auto& button : list)
        button->CreateButton(AOwner, OnClickProc, FlatButtons, ImgPosition);
    return !list.empty();
}

void TMacroBtns::ResizeMacroBtns(const QString& WinName, QWidget* BtnPanel)
{
    TMacroBtnList& list = GetWinList(WinName);
    // The first button stands for the row: if it has no control, after UnlinkMacroBtns for
    // instance, there is nothing to lay out.
    if (list.empty() || !list.front()->Button())
        return;
    // All controls take the largest width and height found, and the height is at least 30.
    int32_t h = 30, w = 0;
    for (const auto& button : list) {
        if (!button->Button())
            continue;
        const TPoint size = MeasureMacroBtn ? MeasureMacroBtn(button->Button()) : button->Button()->CalcOptSize();
        h = std::max(h, ScaleDpi(size.Y));
        w = std::max(w, ScaleDpi(size.X));
    }
    int32_t panelHeight = h + 6;
    int32_t x = 2, y = 2;
    const int32_t panelWidth = BtnPanel->width();
    for (const auto& button : list) {
        TImgSpeedBtn* control = button->Button();
        if (!control)
            continue;
        // Each control is w + 12 wide. With w = 60, h = 30 and a panel 200 wide, two controls go
        // at x = 2 and 74; the third would need 146 + 74 = 220, so it starts a new row at y = 32
        // and the panel grows from 36 to 66.
        if (x + w + 14 > panelWidth) {
            x = 2;
            y += h;
            panelHeight += h;
        }
        control->setGeometry(x, y, w + 12, h);
        x += control->width();
    }
    BtnPanel->setFixedHeight(panelHeight);
}

// Drops the links to the controls but keeps the records, so SetEnabled no longer touches the
// controls and a later rebuild can make new ones.
void TMacroBtns::UnlinkMacroBtns(const QString& WinName)
{
    for (const auto& button : GetWinList(WinName))
        button->FreeButton();
}

void TMacroBtns::Clear()
{
    FGlobals.clear();
    FButtons.clear();
}

QAction* TToolBtn::Button() const
{
    return FButton.data();
}

void TToolBtn::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    if (FButton)
        FButton->setEnabled(Value);
}

void TToolBtn::CreateButton(TFrmHelpView* Form)
{
    // Reads caption and image, so both must be set before the call. The form may return no action,
    // and the record then exists without one.
    FButton = Form->CreateTBButton(FCaption, FImage ? FImage->ImageIdx() : -1);
    if (FButton)
        FButton->setProperty(ToolBtnProperty, QVariant::fromValue(quintptr(this)));
}

TToolbarBtns::TToolbarBtns() = default;

TToolbarBtns::~TToolbarBtns()
{
    Clear();
}

// Unlike the row's registry this one has no globals; a new window starts with an empty list.
TToolBtnList& TToolbarBtns::GetWinList(const QString& WinName)
{
    if (TToolBtnList* list = ListOf(FButtons, WinName))
        return *list;
    FButtons.emplace_back(WinName, TToolBtnList());
    return FButtons.back().second;
}

TToolBtn* TToolbarBtns::AddButton(TFrmHelpView* Form, const QString& ButtonID, const QString& ACaption,
                                  const TMacroCalls* AMacro, TButtonImage* AImage)
{
    TToolBtnList& list = GetWinList(Form->objectName());
    auto it = LowerBound(list, ButtonID);
    if (it != list.end() && CompareID((*it)->ID(), ButtonID) == 0)
        return it->get();
    auto button = std::make_unique<TToolBtn>(ButtonID);
    button->FCaption = ACaption;
    button->FMacro = AMacro;
    button->FImage = AImage;
    button->CreateButton(Form);
    // FEnabled starts as false, so this call passes the equality test in SetEnabled and reaches
    // the new action.
    button->SetEnabled(true);
    // The place was found before the button was made, so nothing in between may change this list.
    return list.insert(it, std::move(button))->get();
}

void TToolbarBtns::DeleteButton(const QString& WinName, TToolBtn* ToolBtn)
{
    TToolBtnList& list = GetWinList(WinName);
    auto it = std::find_if(list.begin(), list.end(), [ToolBtn](const auto& b) { return b.get() == ToolBtn; });
    if (it == list.end())
        return;
    if (QAction* action = ToolBtn->Button()) {
        action->setProperty(ToolBtnProperty, QVariant::fromValue(quintptr(0)));
        action->setVisible(false);
        // Deleted later because the click now being handled may come from this very action.
        action->deleteLater();
    }
    list.erase(it);
}

TToolBtn* TToolbarBtns::FindButton(const QString& WinName, const QString& ButtonID)
{
    TToolBtnList& list = GetWinList(WinName);
    auto it = Found(list, ButtonID);
    return it == list.end() ? nullptr : it->get();
}

// The actions are left in place and may outlive the records, so their back pointers are set to 0
// first; ToolBtnOf then returns null for them. Actions already destroyed read as null through the
// QPointer and are skipped.
void TToolbarBtns::Clear()
{
    for (auto& [name, list] : FButtons)
        for (auto& button : list)
            if (QAction* action = button->Button())
                action->setProperty(ToolBtnProperty, QVariant::fromValue(quintptr(0)));
    FButtons.clear();
}

TMacroBtns& MacroBtns()
{
    if (!TheMacroBtns)
        TheMacroBtns = std::make_unique<TMacroBtns>();
    return *TheMacroBtns;
}

TToolbarBtns& ToolbarBtns()
{
    if (!TheToolbarBtns)
        TheToolbarBtns = std::make_unique<TToolbarBtns>();
    return *TheToolbarBtns;
}

// Frees both registries with their records. A later call to MacroBtns or ToolbarBtns would start
// again with an empty one.
void DoneMacroButtons()
{
    TheMacroBtns.reset();
    TheToolbarBtns.reset();
}

TMacroBtn* AddMacroBtn(const QString& WinName, const QString& ButtonID)
{
    return MacroBtns().AddButton(WinName, ButtonID);
}

void DeleteMacroBtn(const QString& WinName, TMacroBtn* MacroBtn)
{
    MacroBtns().DeleteButton(WinName, MacroBtn);
}

TMacroBtn* FindMacroBtn(const QString& WinName, const QString& ButtonID)
{
    return MacroBtns().FindButton(WinName, ButtonID);
}

bool RecreateMacroBtnsOf(const QString& WinName, QWidget* AOwner, std::function<void(QObject* Sender)> OnClickProc,
                         bool FlatButtons, TBtnImgPosition ImgPosition)
{
    return MacroBtns().RecreateMacroBtns(WinName, AOwner, std::move(OnClickProc), FlatButtons, ImgPosition);
}

void ResizeMacroBtnsOf(const QString& WinName, QWidget* BtnPanel)
{
    // An empty name would select the globals, which are a pattern for new windows and not a row of
    // their own.
    if (!WinName.isEmpty())
        MacroBtns().ResizeMacroBtns(WinName, BtnPanel);
}

void UnlinkMacroBtns(const QString& WinName)
{
    MacroBtns().UnlinkMacroBtns(WinName);
}

TToolBtn* AddToolBtn(TFrmHelpView* Form, const QString& ButtonID, const QString& ACaption, const TMacroCalls* AMacro,
                     TButtonImage* AImage)
{
    return ToolbarBtns().AddButton(Form, ButtonID, ACaption, AMacro, AImage);
}

void DeleteToolBtn(const QString& WinName, TToolBtn* ToolBtn)
{
    ToolbarBtns().DeleteButton(WinName, ToolBtn);
}

TToolBtn* FindToolBtn(const QString& WinName, const QString& ButtonID)
{
    return ToolbarBtns().FindButton(WinName, ButtonID);
}

TMacroBtn* MacroBtnOf(const QObject* Control)
{
    // A control without the property yields 0 and therefore null, the same as one whose button was
    // deleted.
    return Control ? reinterpret_cast<TMacroBtn*>(Control->property(MacroBtnProperty).value<quintptr>()) : nullptr;
}

TToolBtn* ToolBtnOf(const QObject* Action)
{
    return Action ? reinterpret_cast<TToolBtn*>(Action->property(ToolBtnProperty).value<quintptr>()) : nullptr;
}
