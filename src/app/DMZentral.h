// The central data module: shared image lists, the default hint and the arrow-key hook,
// and a few message dialogs many windows use.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QIcon>

#include <cstdint>
#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;
class TExtDialog;
class TMyImageList;

class TDMZentral : public QObject
{
public:
    explicit TDMZentral(QObject* AOwner = nullptr);
    ~TDMZentral() override;
    TDMZentral(const TDMZentral&) = delete;
    TDMZentral& operator=(const TDMZentral&) = delete;

    // Image lists (owned by the module).
    TMyImageList* ILMenue22 = nullptr;     // 22 px: actions, tool bars, menus, label tabs
    TMyImageList* ILImages16 = nullptr;    // 16 px: field kinds
    TMyImageList* ILSchatten22 = nullptr;  // 22 px: shadow and font effects
    TMyImageList* ILTabImages22 = nullptr; // 22 px: the field inspector's tabs
    TMyImageList* ILButtons = nullptr;     // 20 px: shared button pictures (frames, query options)
    TMyImageList* IKButtons16 = nullptr;   // 16 px: the sheet settings dialog

    // Shared message dialogs (owned by the module).
    TExtDialog* MsgRangeError = nullptr;
    TExtDialog* MsgNoConnect = nullptr;
    TExtDialog* DlgGalerieInternet = nullptr;
    TExtDialog* MsgJyxReadError = nullptr;
    TExtDialog* MsgJyxWrongVers = nullptr;

    // The index in ILMenue22 of an action's picture ("AcDateiNeu"), -1 when it has none.
    static int32_t MenuImage(const QString& ActionName);
    // The action's picture as an icon, a null icon when it has none.
    QIcon MenuIcon(const QString& ActionName) const;
    // The index in ILImages16 of a field kind's picture by the kind's new-field action
    // ("AcFelderText"), or "Gruppe" for groups; -1 when none.
    static int32_t FieldImage(const QString& ActionName);
    // The names that have a picture in ILMenue22, in index order.
    static const QStringList& MenuImageNames();
    // The shared button picture at Index of ILButtons as an icon; null for an empty slot.
    QIcon ButtonIcon(int32_t Index) const;
    // The names of ILButtons in index order; empty slots hold an empty name.
    static const QStringList& ButtonImageNames();

    // The window the arrow-key hook and the default hint belong to.
    void SetMainForm(QWidget* MainForm) { FMainForm = MainForm; }
    QWidget* MainForm() const { return FMainForm; }
    // Runs after an arrow key moved or sized the selection (field infos, command state, repaint).
    std::function<void()> OnSelectionKeyChange;
    // The control under the mouse cursor, disabled ones included; the screen's by default.
    std::function<QWidget*()> ControlUnderMouse;

    // The application's hint changed to Hint.
    void ApplicationEvents1Hint(const QString& Hint);
    // The arrow-key hook: true when the message is consumed.
    bool ApplicationEvents1Message(QEvent* Msg);

private:
    bool MainFormActive() const;
    bool KeyDown(QKeyEvent* Key);
    bool KeyUp(QKeyEvent* Key);
    void CreateImageLists();
    void CreateDialogs();

    QWidget* FMainForm = nullptr;
    bool FKeyPosChange = false;
    bool FKeySizeChange = false;
};

// Makes the program's pictures (":/images/...") available.
void InitQorBilder();

// The current main window's data module (the one made first until another window becomes
// current); none before the start-up creates one.
extern TDMZentral* DMZentral;
// The data module of the main window Main, none when it has none.
TDMZentral* DMZentralOf(const QWidget* Main);
