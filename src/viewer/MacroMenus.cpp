/*
 * Builds, finds and removes the menus and menu items that macros add to one help window. One
 * sorted list owns the entries, while the parent and child pointers between them only mirror the
 * menu tree. Adding creates the Qt object, places it on screen and then files the entry. Deleting
 * works from the leaves up, and an entry's destructor takes its Qt object off the screen. A click
 * finds its entry by the action and runs the calls bound to it.
 */
#include "viewer/MacroMenus.h"

#include "viewer/HelpViewFrm.h"
#include "viewer/MacroStuff.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>

namespace {

// Orders by kind first, then by ID in any case. Find and Insert must use the same order, or the
// binary search misses entries.
int CompareMacroMItem(TItemType TypeA, const QString& IDA, TItemType TypeB, const QString& IDB)
{
    if (TypeA != TypeB)
        return TypeA < TypeB ? -1 : 1;
    return QString::compare(IDA, IDB, Qt::CaseInsensitive);
}

// Puts Action into Widget's entries at Position; below 0 or past the end appends.
void PlaceAction(QWidget* Widget, QAction* Action, int32_t Position)
{
    // With three entries, Position 1 lands before the second one, while 3 and -1 append.
    const QList<QAction*> actions = Widget->actions();
    if (Position < 0 || Position >= actions.size())
        Widget->addAction(Action);
    else
        Widget->insertAction(actions.at(Position), Action);
}

// Both low bits are needed to disable, so 1 or 2 alone leaves the entry enabled; 8 checks it, and
// 11 (8 + 3) does both.
void ApplyState(QAction* Action, int32_t State)
{
    if (State <= 0)
        return;
    if ((State & 3) == 3)
        Action->setEnabled(false);
    if ((State & 8) == 8) {
        Action->setCheckable(true);
        Action->setChecked(true);
    }
}

} // namespace

TMacroMItem::TMacroMItem(TMacroMItems* Parent, TItemType Typ, const QString& ID)
    : FParent(Parent), FItemType(Typ), FID(ID)
{
}

TMacroMItem::~TMacroMItem()
{
    // Qt may have deleted the object already together with its parent; the QPointer is null then
    // and nothing is left to remove.
    QAction* action = MenuItem();
    if (!action)
        return;
    // associatedObjects returns a list of its own, so removing the action inside the loop does not
    // disturb it. The entry leaves the screen at once, although the object lives on until the
    // event loop deletes it.
    for (QObject* holder : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(holder))
            widget->removeAction(action);
    // The click that deletes an entry may come from its own menu item: it goes later.
    if (QMenu* menu = FMenu.data())
        menu->deleteLater();
    else
        action->deleteLater();
}

QAction* TMacroMItem::MenuItem() const
{
    return FMenu ? FMenu->menuAction() : FMenuItem.data();
}

QMenu* TMacroMItem::Menu() const
{
    return FMenu.data();
}

// Links both ways without taking ownership; the entry itself belongs to the list in TMacroMItems.
void TMacroMItem::AddItem(TMacroMItem* Item)
{
    FItems.push_back(Item);
    Item->FParentItem = this;
}

void TMacroMItem::SetChecked(bool Value)
{
    if (QAction* action = MenuItem()) {
        action->setCheckable(true);
        action->setChecked(Value);
    }
}

void TMacroMItem::SetEnabled(bool Value)
{
    if (QAction* action = MenuItem())
        action->setEnabled(Value);
}

void TMacroMItem::SetMacro(const TMacroCalls* Macro)
{
    if (!MenuItem())
        return;
    FMacro = Macro == NoMacroCalls ? nullptr : Macro;
}

void TMacroMItem::SetState(int32_t Value)
{
    if (!MenuItem() || Value <= 0)
        return;
    // Unlike ApplyState this also takes states back: 8 enables and checks, 3 disables and
    // unchecks. The entry becomes checkable in either case.
    SetEnabled((Value & 3) != 3);
    SetChecked((Value & 8) == 8);
}

TMacroMItems::TMacroMItems(TFrmHelpView* Parent) : FParent(Parent) {}

TMacroMItems::~TMacroMItems()
{
    Clear();
}

TMacroMItem* TMacroMItems::Find(TItemType Type, const QString& ID) const
{
    // The nullptr key only fills the argument lower_bound asks for; the real key is the captured
    // Type and ID.
    const auto it = std::lower_bound(FItems.begin(), FItems.end(), nullptr, [&](const auto& Item, std::nullptr_t) {
        return CompareMacroMItem(Item->FItemType, Item->FID, Type, ID) < 0;
    });
    return it != FItems.end() && CompareMacroMItem((*it)->FItemType, (*it)->FID, Type, ID) == 0 ? it->get() : nullptr;
}

void TMacroMItems::Insert(std::unique_ptr<TMacroMItem> Entry)
{
    const auto it = std::lower_bound(FItems.begin(), FItems.end(), Entry.get(), [](const auto& Item, const TMacroMItem* Key) {
        return CompareMacroMItem(Item->FItemType, Item->FID, Key->FItemType, Key->FID) < 0;
    });
    FItems.insert(it, std::move(Entry));
}

TMacroMItem* TMacroMItems::FindMacroMItem(const QString& ItemID) const
{
    return Find(itIsItem, ItemID);
}

TMacroMItem* TMacroMItems::FindMacroMenu(const QString& MenuID) const
{
    return Find(itHasItems, MenuID);
}

bool TMacroMItems::AddNewItem(TMacroMItem* Parent, const QString& MenuID, const QString& Caption, int32_t Position,
                              int32_t State, const TMacroCalls* Macro)
{
    // An item has no drop-down and so cannot be a parent. Only another item with this ID blocks
    // the new one; a menu may share it.
    if (!Parent || !Parent->Menu() || FindMacroMItem(MenuID))
        return false;
    auto entry = std::make_unique<TMacroMItem>(this, itIsItem, MenuID);
    Parent->AddItem(entry.get());
    auto* action = new QAction(Parent->Menu());
    entry->FMenuItem = action;
    // The sign is tested first because a negative number has its high bits set: -1 & 2048 is not
    // 0.
    if (Caption == u"-" || (State > 0 && (State & 2048) != 0)) {
        action->setSeparator(true);
    } else {
        action->setText(Caption);
        ApplyState(action, State);
        entry->SetMacro(Macro);
        // The window is the context object, so the connection ends when the window goes.
        QObject::connect(action, &QAction::triggered, FParent, [this, action] { MenuItemClick(action); });
    }
    PlaceAction(Parent->Menu(), action, Position);
    Insert(std::move(entry));
    return true;
}

bool TMacroMItems::AddNewSubMenu(const QString& MenuID, const QString& Caption, int32_t Position)
{
    if (FindMacroMenu(MenuID))
        return false;
    auto entry = std::make_unique<TMacroMItem>(this, itHasItems, MenuID);
    QMenuBar* bar = FParent->MainMenu();
    auto* menu = new QMenu(Caption, bar);
    entry->FMenu = menu;
    PlaceAction(bar, menu->menuAction(), Position);
    Insert(std::move(entry));
    return true;
}

bool TMacroMItems::AddNewSubMenu(TMacroMItem* Parent, const QString& MenuID, const QString& Caption, int32_t Position,
                                 int32_t State)
{
    if (!Parent || !Parent->Menu() || FindMacroMenu(MenuID))
        return false;
    auto entry = std::make_unique<TMacroMItem>(this, itHasItems, MenuID);
    Parent->AddItem(entry.get());
    auto* menu = new QMenu(Caption, Parent->Menu());
    entry->FMenu = menu;
    ApplyState(menu->menuAction(), State);
    PlaceAction(Parent->Menu(), menu->menuAction(), Position);
    Insert(std::move(entry));
    return true;
}

void TMacroMItems::DeleteMacroMItem(TMacroMItem* Entry)
{
    if (!Entry)
        return;
    if (TMacroMItem* parent = Entry->FParentItem)
        std::erase(parent->FItems, Entry);
    // Each child takes itself out of this list through its FParentItem, so the loop ends. It
    // starts again at the front each time because the list shrinks under it.
    while (!Entry->FItems.empty())
        DeleteMacroMItem(Entry->FItems.front());
    // Searched only now, since deleting the children has shifted FItems. The erase frees Entry.
    const auto it = std::find_if(FItems.begin(), FItems.end(), [Entry](const auto& e) { return e.get() == Entry; });
    if (it != FItems.end())
        FItems.erase(it);
}

void TMacroMItems::ResetMacroMenu()
{
    for (;;) {
        const auto it = std::find_if(FItems.begin(), FItems.end(), [](const auto& e) { return e->FItemType == itHasItems; });
        if (it == FItems.end())
            break;
        // The first menu in list order that no other menu holds goes with everything below it.
        TMacroMItem* entry = it->get();
        // Starting from the root removes the whole tree in one call; the search then begins
        // afresh, as the old iterator is no longer valid.
        while (entry->FParentItem)
            entry = entry->FParentItem;
        DeleteMacroMItem(entry);
    }
    while (!FItems.empty())
        DeleteMacroMItem(FItems.front().get());
}

void TMacroMItems::Clear()
{
    ResetMacroMenu();
}

void TMacroMItems::MenuItemClick(QAction* Sender)
{
    for (const auto& entry : FItems)
        if (entry->FItemType == itIsItem && entry->FMenuItem == Sender) {
            // The calls may delete this very entry or change FItems, so neither the entry nor the
            // loop is touched again after the run.
            if (const TMacroCalls* calls = entry->FMacro)
                calls->ExecMacros(FParent);
            return;
        }
}
