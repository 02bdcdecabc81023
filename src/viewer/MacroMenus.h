// The menus and menu items help macros add to a help window's menu bar, found again by ID
// (items and menus apart) to enable, check, rebind or remove them.
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class TFrmHelpView;
class TMacroCalls;
class TMacroMItems;

enum TItemType
{
    itIsItem,
    itHasItems
};

class TMacroMItem
{
public:
    TMacroMItem(TMacroMItems* Parent, TItemType Typ, const QString& ID);
    ~TMacroMItem();
    TMacroMItem(const TMacroMItem&) = delete;
    TMacroMItem& operator=(const TMacroMItem&) = delete;

    TItemType ItemType() const { return FItemType; }
    const QString& ID() const { return FID; }
    TMacroMItem* ParentItem() const { return FParentItem; }
    // The entry on screen: the item's action, or the menu's own action.
    QAction* MenuItem() const;
    // A menu's drop-down; none for an item.
    QMenu* Menu() const;
    const std::vector<TMacroMItem*>& Items() const { return FItems; }
    // The calls a click runs; none for a separator or an item without macros.
    const TMacroCalls* Macro() const { return FMacro; }

    void AddItem(TMacroMItem* Item);
    void SetChecked(bool Value);
    void SetEnabled(bool Value);
    void SetMacro(const TMacroCalls* Macro);
    // Nothing for 0 or less; else disabled when (Value and 3) = 3, checked when (Value and 8) = 8.
    void SetState(int32_t Value);

private:
    friend class TMacroMItems;
    TMacroMItems* FParent;
    TItemType FItemType;
    QString FID;
    TMacroMItem* FParentItem = nullptr;
    QPointer<QAction> FMenuItem;
    QPointer<QMenu> FMenu;
    std::vector<TMacroMItem*> FItems;
    const TMacroCalls* FMacro = nullptr;
};

class TMacroMItems
{
public:
    explicit TMacroMItems(TFrmHelpView* Parent);
    ~TMacroMItems();

    bool AddNewItem(TMacroMItem* Parent, const QString& MenuID, const QString& Caption, int32_t Position,
                    int32_t State, const TMacroCalls* Macro);
    // A menu in the window's menu bar.
    bool AddNewSubMenu(const QString& MenuID, const QString& Caption, int32_t Position);
    // A sub-menu of a macro menu.
    bool AddNewSubMenu(TMacroMItem* Parent, const QString& MenuID, const QString& Caption, int32_t Position,
                       int32_t State);
    TMacroMItem* FindMacroMItem(const QString& ItemID) const;
    TMacroMItem* FindMacroMenu(const QString& MenuID) const;
    void DeleteMacroMItem(TMacroMItem* MacroMItem);
    void ResetMacroMenu();
    void Clear();
    int32_t Count() const { return int32_t(FItems.size()); }
    // Runs the clicked entry's calls on the window.
    void MenuItemClick(QAction* Sender);

private:
    TMacroMItem* Find(TItemType Type, const QString& ID) const;
    void Insert(std::unique_ptr<TMacroMItem> Entry);

    std::vector<std::unique_ptr<TMacroMItem>> FItems; // items before menus, each by ID
    TFrmHelpView* FParent;
};
