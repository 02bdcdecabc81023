/*
 * Builds and wires the designer's main window: actions first, then the menus, tool bars, panels
 * and canvas that share them, so that enabling or checking an action shows wherever it appears.
 * Several main windows can live at once; a list keeps the current one last, and MakeCurrent points
 * program-wide state, such as the active document, undo store and message handler, at that window.
 * The destructor releases the document while its own window is current and then hands that state
 * to the window before it. The label tabs are refilled from the layout, and each tab carries the
 * label area it stands for.
 */
#include "app/Qor_Main.h"
#include "foundation/widgets/CustomInput.h"
#include "app/Qor_Main_Private.h"

#include "document/LayoutBasis.h"

#include "app/DMZentral.h"
#include "app/DlgProgUpdate.h"
#include "app/DlgTextureDownload.h"
#include "app/DruckSchleife.h"
#include "app/FrmFeldInspektor.h"
#include "app/LayoutDatei.h"
#include "app/ProgOptionen.h"
#include "app/Ryk_ViewerStuff.h"
#include "controls/FrmStatus.h"
#include "controls/MyTabCtrls.h"
#include "controls/ZoomTrackBar.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/QorEditHelper.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "document/ZoomThread.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/RykCtrl.h"
#include "platform/print/SystemPrinters.h"
#include "platform/win/MarkCanvas.h"
#include "platform/win/PrivateMessages.h"
#include "printing/DlgDrucken.h"
#include "printing/LayoutWindow.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"
#include "properties/DlgTextFuncParams.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Qor_Eigenschaften.h"
#include "variables/ui/Qor_DQOptionenDlg.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {

// The dock of the property panel: narrow, it paints the turned caption and offers the button
// that expands the panel again.
class TEigenschaftenDock : public QWidget
{
public:
    using QWidget::QWidget;
    // Set by CreatePanels after the dock exists; the button is a child of the dock, so Qt deletes
    // it. Until it is set, resizeEvent leaves it alone.
    QToolButton* BtnOpen = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // An expanded dock is covered by the property panel, so the caption is drawn just for a
        // narrow one. CreatePanels starts the dock at ScaleDpi(20), which is below this limit.
        if (width() > ScaleDpi(30))
            return;
        QPainter P(this);
        QFont F(QStringLiteral("Tahoma"));
        F.setPixelSize(ScaleDpi(12));
        P.setFont(F);
        P.setPen(Qt::black);
        // Keeps the upper end of the strip free for the button, which resizeEvent makes
        // ScaleDpi(22) high; the two numbers belong together.
        const int32_t Top = ScaleDpi(24);
        // Moves the origin to the lower left corner and turns the axes, so that x runs up the
        // strip and y runs across it. The text rectangle is therefore as long as the dock is high,
        // less Top, and right alignment puts the end of the caption near the button. With a height
        // of 400 and a Top of 24 the text has 376 pixels and ends 24 pixels below the upper edge.
        P.translate(0, height());
        P.rotate(-90);
        P.drawText(QRect(0, 0, height() - Top, width()), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Objekt-Eigenschaften"));
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        // Resize events can arrive before CreatePanels has stored the button, hence the test. The
        // button spans the width of the strip and disappears once the dock is expanded, because
        // the panel then takes that place.
        if (BtnOpen) {
            BtnOpen->setGeometry(0, 0, width(), ScaleDpi(22));
            BtnOpen->setVisible(width() < ScaleDpi(30));
        }
    }
};

// The main windows alive, the current one last.
std::vector<TFrmMain*>& LiveMainWindows()
{
    // Created on first use, so it does not depend on the start-up order of other static objects.
    // The pointers are not owned: the constructor of a window adds it and the destructor takes it
    // out.
    static std::vector<TFrmMain*> Windows;
    return Windows;
}

// An item of Menu that shows and runs Action; it can be hidden in that menu alone.
QAction* MenuOwnItemOf(QMenu* Menu, QAction* Action)
{
    // The item belongs to the menu and goes with it. A second QAction is needed because visibility
    // belongs to the action: hiding Action itself would remove it from the main menu and the tool
    // bars too.
    auto* Item = new QAction(Menu);
    // Copies what the user sees of the action, but neither its visibility nor its checked state.
    // Leaving visibility out is the point of the separate item, so a later hide of Action is not
    // mirrored here.
    const auto Sync = [Item, Action] {
        Item->setText(Action->text());
        Item->setIcon(Action->icon());
        Item->setToolTip(Action->toolTip());
        Item->setStatusTip(Action->statusTip());
        Item->setShortcut(Action->shortcut());
        Item->setEnabled(Action->isEnabled());
    };
    Sync();
    // The changed signal also comes when an icon or the enabled state is set, so the item follows
    // later calls of UpdateActionIcons. Item is the context object, which ends the connection when
    // the menu deletes it.
    QObject::connect(Action, &QAction::changed, Item, Sync);
    // Triggering the real action keeps one path to the handler; the item has no handler of its
    // own. A disabled Action ignores the trigger.
    QObject::connect(Item, &QAction::triggered, Action, [Action] { Action->trigger(); });
    Menu->addAction(Item);
    return Item;
}

// The hint line: draws the line's current hint, else its default text.
class THintLinePanel : public QWidget
{
public:
    // The height is fixed so that the column in the centre gives its spare height to the canvas
    // and the hint line stays one line high.
    explicit THintLinePanel(QWidget* Parent) : QWidget(Parent) { setFixedHeight(22); }

protected:
    void paintEvent(QPaintEvent*) override { PaintHintLine(this); }
};

// Keeps the canvas in the display area of the label tabs.
class TTabChildLayout : public QObject
{
public:
    // Parented to the tab control, so it lives as long as the control it watches and the caller
    // need not keep the pointer.
    TTabChildLayout(TPelTabControl* Tabs, QWidget* Child) : QObject(Tabs), FTabs(Tabs), FChild(Child)
    {
        Tabs->installEventFilter(this);
    }
    void Place() const
    {
        // Leaves a border of 2 pixels inside the tab page. A display area of 500 by 400 at (0, 20)
        // places the canvas at (2, 22) with 496 by 396.
        if (FChild)
            FChild->setGeometry(FTabs->DisplayRect().adjusted(2, 2, -2, -2));
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // These events are the ones after which the page area can differ: a new size, the first
        // showing, and a layout request such as one caused by changed tabs.
        if (Watched == FTabs && (Event->type() == QEvent::Resize || Event->type() == QEvent::Show ||
                                 Event->type() == QEvent::LayoutRequest))
            Place();
        // Returning false lets the tab control handle the event as well; true would swallow its
        // own resizing and showing.
        return false;
    }

private:
    // Neither pointer is owned. The canvas is created as a child of the same tab control, so both
    // go together with the window.
    TPelTabControl* FTabs;
    QWidget* FChild;
};

// The tool bar of a group box: small buttons in one row.
// A bar of flat 25-pixel buttons without handle or gaps, so that nine fit the left panel's width.
QToolBar* GroupToolBar(QWidget* Parent, const std::initializer_list<QAction*>& Actions)
{
    // Nine buttons take 9 * 25 = 225 pixels. The left column is 250 wide and the group boxes use
    // margins of 4 on both sides, which leaves 242, so a tenth button of this size would no longer
    // fit.
    auto* Bar = new QToolBar(Parent);
    Bar->setIconSize(QSize(22, 22));
    Bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Bar->setMovable(false);
    Bar->setFloatable(false);
    Bar->setContentsMargins(0, 0, 0, 0);
    // The bar's inner layout has margins and spacing of its own, set by the style. Clearing the
    // widget's margins alone would leave gaps between the buttons and break the width reckoning.
    Bar->layout()->setContentsMargins(0, 0, 0, 0);
    Bar->layout()->setSpacing(0);
    for (QAction* A : Actions) {
        Bar->addAction(A);
        // Sizes the buttons of the actions passed in. Actions added to the bar afterwards keep
        // their natural size unless the caller sets it, as CreatePanels does for the serial
        // printing bars.
        if (QWidget* Button = Bar->widgetForAction(A))
            Button->setFixedSize(25, 25);
    }
    return Bar;
}

} // namespace

TFrmMain* FrmMain()
{
    // Gives null before the first window is constructed and after the last one is destroyed, so
    // callers must be ready for it.
    const std::vector<TFrmMain*>& Windows = LiveMainWindows();
    return Windows.empty() ? nullptr : Windows.back();
}

TFrmFeldInspektor* TFrmMain::FeldInspektor() const
{
    return FFeldInspektor.data();
}

void TFrmMain::SetFeldInspektor(TFrmFeldInspektor* Inspektor)
{
    // The inspector is remembered for this window even when another window is current. Just the
    // current window passes it on to SetLayerInspector; otherwise MakeCurrent does so later, when
    // this window gets its turn.
    FFeldInspektor = Inspektor;
    if (Inspektor && FrmMain() == this)
        SetLayerInspector(Inspektor);
    EnableInspektor();
}

void TFrmMain::MakeCurrent()
{
    std::vector<TFrmMain*>& Windows = LiveMainWindows();
    // The last entry is the current window, so there is nothing to switch. This early return also
    // means that a window already at the end of the list cannot renew its program-wide state by
    // calling this method; the constructor and the destructor both allow for that.
    if (!Windows.empty() && Windows.back() == this)
        return;
    // A main form that is one of the windows follows the current one.
    const bool FormIsWindow = std::any_of(Windows.begin(), Windows.end(),
                                          [](const TFrmMain* W) { return static_cast<const QWidget*>(W) == MainForm(); });
    // Takes the window out of its old place before appending it, so it is listed once. From the
    // list A, B, C, a call on A gives B, C, A; when A closes, C is current again.
    std::erase(Windows, this);
    Windows.push_back(this);
    // FormIsWindow was worked out before the list changed. A main form that is not in the list,
    // for example a start window, is left as it is.
    if (FormIsWindow)
        SetMainForm(this);
    // The document is switched first; the steps below then connect the other shared objects of
    // this window. Each optional one is passed on just when this window has it, so for a missing
    // one the setting of the former window stays in force.
    TQorDocument::Activate(FQorDocument.get());
    if (FFelder)
        SetFelder(FFelder);
    if (FQorDocument->UndoRedo())
        SetUndoRedo(FQorDocument->UndoRedo());
    if (FFeldInspektor)
        SetLayerInspector(FFeldInspektor);
    // The program has one hint line target. A window whose hint line is not shown leaves the
    // target unchanged.
    if (FHintLineShown)
        HintLinePanel = PnStatus;
    if (TDMZentral* Module = DMZentralOf(this))
        DMZentral = Module;
    // A window without a loaded layout has nothing to offer the property panel or the print
    // services, so both keep their state until a window with a layout becomes current.
    if (FDocument) {
        Props().SetDocument(FQorDocument.get());
        InstallDruckDienste();
    }
    // The private messages of the document reach the window.
    PrivateMsg::SetHandler([this](uint32_t Code, void* Page) { WMMainMessage(Code, Page); });
    // These two hooks, like the message handler above, hold a single function each. Installing
    // this window's replaces the one of the window before, so messages and printer menus do not
    // reach a window in the background.
    TDlgDrucken::SetDruckerMenuHook([this] { MakeDruckerPopup(); });
    SetPdfFileAsker([this](const QString& Proposed, QString& FileName) { return ChoosePdfFile(Proposed, FileName); });
    // Called at the end, when the shared state already belongs to this window, so the receiver can
    // rely on FrmMain() and the active document.
    if (FOnCurrent)
        FOnCurrent();
}

void TFrmMain::changeEvent(QEvent* Event)
{
    QMainWindow::changeEvent(Event);
    // Qt sends this event for gaining and for losing activation. Without the second test a window
    // that loses the focus would make itself current again. The base class sees the event first.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        MakeCurrent();
}

QString TFrmMain::CaptionBase()
{
    // An empty version text falls back to a fixed number, so the caption is never left without
    // one.
    const QString Version = VersionText.isEmpty() ? QStringLiteral("5.01") : VersionText;
    return QStringLiteral("Pelvant`s Kalvora ") + Version;
}

// ---------------------------------------------------------------- construction

TFrmMain::TFrmMain(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName(QStringLiteral("FrmMain"));
    // Entered at once, so that FrmMain() already gives this window to code that runs while the
    // window is being built.
    LiveMainWindows().push_back(this);
    FNeuesFeld = ftKeins;
    // Must exist before ConnectCanvas, which stores the resize watcher in it.
    FServices = std::make_unique<TServices>(this);
    // The window's document is the current one while the window lives.
    FQorDocument = std::make_unique<TQorDocument>();
    // The shared state is set step by step in this constructor rather than by MakeCurrent: the
    // window is already last in the list, so MakeCurrent would return without doing anything.
    TQorDocument::Activate(FQorDocument.get());
    // The order of these calls matters. Menus, tool bars and panels take the action pointers
    // created here; the popup menus need the print button of the tool bar; ConnectCanvas needs the
    // canvas, zoom bar and tabs made by CreatePanels; HideAbsentActions needs the popup menus. An
    // action used before its creation would enter a menu as an invalid pointer.
    CreateActions();
    CreateMenus();
    CreateToolBars();
    CreatePanels();
    CreatePopupMenus();
    ConnectCanvas();
    InstallCanvasEvents();
    HideAbsentActions();
    SetActionHelpTopics();
    UpdateActionIcons();
    resize(1024, 720);
    setWindowTitle(CaptionBase());

    // Setting the checked state in code emits toggled but not triggered, and the handlers hang on
    // triggered. These lines therefore set the look of the buttons without running a command on a
    // window that has no layout yet.
    AcFelderPfeil->setChecked(true);
    AcAnzeigeVorschau->setChecked(true);
    AcAnzeigeMarkI->setChecked(AnsichtOptionen().MarkInnere);
    AcAnzeigeMarkB->setChecked(AnsichtOptionen().MarkDruBereich);
    AcAnzeigeLineal->setChecked(true);
    // A new window has nothing to undo or redo, so both commands start disabled.
    AcEditUndo->setEnabled(false);
    AcEditRedo->setEnabled(false);

    // The private messages of the document reach the window.
    PrivateMsg::SetHandler([this](uint32_t Code, void* Page) { WMMainMessage(Code, Page); });
    // The window is the context object of the connection, so Qt drops it when the window is
    // destroyed, although the clipboard itself lives on.
    if (QClipboard* Clip = QGuiApplication::clipboard())
        connect(Clip, &QClipboard::dataChanged, this, [this] { WMDrawClipboard(); });
    // The paste commands start from what the clipboard holds now.
    WMDrawClipboard();
    TDlgDrucken::SetDruckerMenuHook([this] { MakeDruckerPopup(); });
    // This dialog function is not tied to a window. Unlike the hooks around it, it is neither
    // renewed by MakeCurrent nor cleared by the destructor.
    TDlgDQOptionen::SetTextFunctionDialog(&TDlgTextFuncParams::Execute);
    SetPdfFileAsker([this](const QString& Proposed, QString& FileName) { return ChoosePdfFile(Proposed, FileName); });

    FLayoutValues[0] = {210, 140, 100};
    FLayoutValues[1] = {210, 297, 100};
    // These calls bring commands, printer menu and history in line with the empty window; they
    // come last because they work on actions and menus that must exist by now.
    UpdateLayoutActions();
    CheckItems();
    MakeDruckerPopup();
    UpdateHistoryMenu();
}

TQorFieldProps& TFrmMain::Props()
{
    // The field properties are shared by the whole program and not kept per window. That is why
    // MakeCurrent gives them the document of the current window and the destructor checks their
    // owner before it takes them apart.
    return FieldProps();
}

TFrmMain::~TFrmMain()
{
    // The program-wide state the document's release works on is this window's.
    MakeCurrent();
    // The help viewer is closed while the window is still whole.
    if (FRykViewer)
        EndHelp();
    // Comes after MakeCurrent, so that the active document, undo store and field list are this
    // window's own and not those of another open window.
    FreeDocument();
    // The inspector can be showing the document of another window by now. It is detached just when
    // it still points to this one, which is destroyed together with the window.
    if (FFeldInspektor && FFeldInspektor->Document() == FQorDocument.get())
        FFeldInspektor->SetDocument(nullptr);
    // FPropsCreated is tested first, so a window that never set up the panel does not touch the
    // shared object. The owner test keeps a closing window from tearing down frames that belong to
    // another one.
    if (FPropsCreated && Props().Owner() == this) {
        // The panel's frames go with the window; later frames get no owner of this window.
        TQorFieldProps& Props = this->Props();
        // The callbacks are cleared before the frames are freed, so that nothing raised during the
        // freeing calls back into a half-destroyed window.
        Props.FOnSerTextChanged = nullptr;
        Props.OnPostMessage = nullptr;
        Props.CreateGroups(nullptr);
        Props.FreeFrames();
    }
    // PnStatus is deleted with the child widgets after this body has run; the shared pointer must
    // not keep pointing to it. A hint line of another window is left in place.
    if (HintLinePanel == PnStatus)
        HintLinePanel = nullptr;
    std::vector<TFrmMain*>& Windows = LiveMainWindows();
    std::erase(Windows, this);
    // The remaining window that was current most recently takes over as main form. When this was
    // the last window, the main form becomes null.
    if (MainForm() == this)
        SetMainForm(Windows.empty() ? nullptr : Windows.back());
    // The handlers capture this window and would otherwise be called after its end. If another
    // window remains, its MakeCurrent installs its own below.
    PrivateMsg::SetHandler({});
    TDlgDrucken::SetDruckerMenuHook({});
    SetPdfFileAsker({});
    // The window made current before this one is the current one again.
    if (!Windows.empty()) {
        TFrmMain* Next = Windows.back();
        // Next is taken off the end on purpose: MakeCurrent returns at once for the last entry.
        // With Next removed it runs fully, appends the window again and renews the shared state.
        Windows.pop_back();
        Next->MakeCurrent();
    }
}

QAction* TFrmMain::NewAction(const QString& Name, const QString& Caption, const QString& Hint,
                             const QString& Shortcut)
{
    // The window owns the action. The object name is more than a label: UpdateActionIcons uses it
    // as the key for the picture, so renaming an action can cost it its icon.
    auto* A = new QAction(Caption, this);
    A->setObjectName(Name);
    // "tool tip|long text": the tool tip shows the first, the hint line the second.
    const int32_t Bar = Hint.indexOf(QLatin1Char('|'));
    // For the hint "Drucken|Drucken des aktuellen Layouts." the bar is at index 7: the tool tip
    // becomes "Drucken" and the hint line shows the sentence after it. A hint without a bar serves
    // as both.
    QString Short = Bar >= 0 ? Hint.left(Bar) : Hint;
    QString Long = Bar >= 0 ? Hint.mid(Bar + 1) : Hint;
    // Without a hint the tool tip comes from the caption without its mnemonic sign, "Nach &vorne"
    // giving "Nach vorne", while the long text stays empty and the hint line gets nothing.
    if (Hint.isEmpty()) {
        Short = Caption;
        Short.remove(QLatin1Char('&'));
    }
    A->setToolTip(Short);
    A->setStatusTip(Long);
    // The shortcut works while this window is active, so two open main windows do not compete for
    // the same keys.
    A->setShortcutContext(Qt::WindowShortcut);
    if (!Shortcut.isEmpty())
        A->setShortcut(QKeySequence(Shortcut));
    // Adding the action to the window itself keeps its shortcut working even when the action sits
    // in no visible menu or tool bar.
    addAction(A);
    return A;
}

void TFrmMain::SetNewFieldAction(QAction* Action, TFeldType FeldType, int32_t Cursor)
{
    // Checkable, so that the button can stay pressed while its kind of object is being placed.
    // Type and cursor number are copied into the connection, since the table they come from ends
    // with CreateActions.
    Action->setCheckable(true);
    connect(Action, &QAction::triggered, this, [this, FeldType, Cursor] { SetNeuesFeld(FeldType, Cursor); });
}

void TFrmMain::CreateActions()
{
    // Connects to triggered, which comes from clicks and shortcuts but not from setChecked.
    // Handlers can therefore correct a check mark in code without starting themselves again. The
    // signal's checked argument is dropped.
    const auto On = [this](QAction* A, void (TFrmMain::*Handler)()) {
        connect(A, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
    };
    // Also passes the action itself, so that one handler can serve a whole group and tell by the
    // pointer which command was meant.
    const auto OnAction = [this](QAction* A, void (TFrmMain::*Handler)(QAction*)) {
        connect(A, &QAction::triggered, this, [this, A, Handler] { (this->*Handler)(A); });
    };
    // Qt flips the check mark of such an action before it emits triggered, so a handler already
    // finds the new state in isChecked().
    const auto Toggle = [](QAction* A, bool Checked = false) {
        A->setCheckable(true);
        A->setChecked(Checked);
    };

    // File
    AcDateiNeu = NewAction(QStringLiteral("AcDateiNeu"), QStringLiteral("&Neu ..."),
                           QStringLiteral("Neues Layout|Ein neues Layout erstellen."), QStringLiteral("Ctrl+N"));
    AcDateiOeffnen =
        NewAction(QStringLiteral("AcDateiOeffnen"), QStringLiteral("&Öffnen ..."),
                  QStringLiteral("Öffnen|Öffnen einer vorhandenen Layoutdatei."), QStringLiteral("Ctrl+O"));
    AcDateiSpeichern =
        NewAction(QStringLiteral("AcDateiSpeichern"), QStringLiteral("&Speichern"),
                  QStringLiteral("Speichern|Speichern des aktuelle Layouts."), QStringLiteral("Ctrl+S"));
    AcDateiSpeichernUnter = NewAction(
        QStringLiteral("AcDateiSpeichernUnter"), QStringLiteral("Speichern &unter ..."),
        QStringLiteral("Speichern unter...|Speichern des aktuellen Layouts unter einem neuen Namen. "));
    AcDateiDrucken =
        NewAction(QStringLiteral("AcDateiDrucken"), QStringLiteral("&Drucken"),
                  QStringLiteral("Drucken|Drucken des aktuellen Layouts."), QStringLiteral("Ctrl+P"));
    AcDruckerEinrichten = NewAction(QStringLiteral("AcDruckerEinrichten"), QStringLiteral("Drucker &einrichten..."),
                                    QStringLiteral("Drucker einrichten"));
    AcDateiBeenden = NewAction(QStringLiteral("AcDateiBeenden"), QStringLiteral("&Beenden"),
                               QStringLiteral("Beenden|Beenden des Programms."));
    On(AcDateiNeu, &TFrmMain::AcDateiNeuExecute);
    On(AcDateiOeffnen, &TFrmMain::AcDateiOeffnenExecute);
    On(AcDateiSpeichern, &TFrmMain::AcDateiSpeichernExecute);
    On(AcDateiSpeichernUnter, &TFrmMain::AcDateiSpeichernUnterExecute);
    On(AcDateiDrucken, &TFrmMain::AcDateiDruckenExecute);
    On(AcDruckerEinrichten, &TFrmMain::AcDruckerEinrichtenExecute);
    On(AcDateiBeenden, &TFrmMain::AcDateiBeendenExecute);
    // The text is worked out when the mouse or the keyboard reaches the command.
    // AcDateiDruckenHint gets a local copy to change, so the action's own status tip stays as it
    // was created.
    connect(AcDateiDrucken, &QAction::hovered, this, [this] {
        QString Hint = AcDateiDrucken->statusTip();
        AcDateiDruckenHint(Hint);
        SetCurrentHint(Hint);
    });

    // Edit
    AcEditUndo = NewAction(QStringLiteral("AcEditUndo"), QStringLiteral("&Rückgängig"),
                           QStringLiteral("Rückgängig|Letzte Änderung rückgängig machen."), QStringLiteral("Ctrl+Z"));
    AcEditRedo =
        NewAction(QStringLiteral("AcEditRedo"), QStringLiteral("Wiederherstellen"),
                  QStringLiteral("Widerherstellen|Die letzte Rückgängig-Aktion wiederherstellen."),
                  QStringLiteral("Ctrl+Shift+Z"));
    AcEditCut = NewAction(QStringLiteral("AcEditCut"), QStringLiteral("&Ausschneiden"),
                          QStringLiteral("Ausschneiden|Objekt(e) in Zwischenablage verschieben "),
                          QStringLiteral("Ctrl+X"));
    AcEditCopy = NewAction(QStringLiteral("AcEditCopy"), QStringLiteral("&Kopieren"),
                           QStringLiteral("Kopieren|Objekt(e) in Zwischenablage kopieren"), QStringLiteral("Ctrl+C"));
    AcEditPaste =
        NewAction(QStringLiteral("AcEditPaste"), QStringLiteral("&Einfügen"),
                  QStringLiteral("Einfügen|Objekte aus der Zwischenablage einfügen"), QStringLiteral("Ctrl+V"));
    AcEditDelete = NewAction(QStringLiteral("AcEditDelete"), QStringLiteral("&Löschen"),
                             QStringLiteral("Löschen|Objekt(e) löschen"), QStringLiteral("Ctrl+L"));
    AcEditDuplicate =
        NewAction(QStringLiteral("AcEditDuplicate"), QStringLiteral("&Duplizieren"),
                  QStringLiteral("Duplizieren|Ausgewählte(s) Objekt(e) duplizieren."), QStringLiteral("Ctrl+D"));
    AcEditClone = NewAction(QStringLiteral("AcEditClone"), QStringLiteral("&Klonen"),
                            QStringLiteral("Klonen|Ausgewählte(s) Objekte(e) klonen."), QStringLiteral("Ctrl+K"));
    On(AcEditClone, &TFrmMain::AcEditCloneExecute);
    AcEditPasteBild = NewAction(
        QStringLiteral("AcEditPasteBild"), QStringLiteral("Bild aus Zwischenablage einfügen"),
        QStringLiteral("Bild aus Zwischenablage einfügen|Erzeugt ein neues Bildobjekt mit dem Bild aus der "
                       "Zwischenablage"));
    On(AcEditPasteBild, &TFrmMain::AcEditPasteBildExecute);
    AcEditClipCopy =
        NewAction(QStringLiteral("AcEditClipCopy"), QStringLiteral("In Zwischenablage kopieren"),
                  QStringLiteral("In Zwischenablage kopieren|Kopiert die ausgewählten Objekte in die Zwischenablage."),
                  QStringLiteral("Ctrl+Alt+C"));
    AcEditClipPaste =
        NewAction(QStringLiteral("AcEditClipPaste"), QStringLiteral("Aus Zwischenablage einfügen"),
                  QStringLiteral("Aus Zwischenablage einfügen|Fügt die Objekte aus der Zwischenablage ein."),
                  QStringLiteral("Ctrl+Alt+V"));
    AcEditTextPath = NewAction(QStringLiteral("AcEditTextPath"), QStringLiteral("Textpfad bearbeiten"),
                               QStringLiteral("Textpfad bearbeiten|Pfad des gebogenen Textes\nbearbeiten"));
    AcEditTextRect = NewAction(
        QStringLiteral("AcEditTextRect"), QStringLiteral("Text-Rechteck bearbeiten"),
        QStringLiteral("Textrechteck bearbeiten|Ausgaberechteck für die Textausgabe und -ausrichtung bearbeiten."));
    // Both text editing modes are switches; their handlers read or reset the check mark rather
    // than running a single command.
    Toggle(AcEditTextPath);
    Toggle(AcEditTextRect);
    On(AcEditUndo, &TFrmMain::AcEditUndoExecute);
    On(AcEditRedo, &TFrmMain::AcEditRedoExecute);
    On(AcEditCut, &TFrmMain::AcEditCutExecute);
    On(AcEditCopy, &TFrmMain::AcEditCopyExecute);
    On(AcEditPaste, &TFrmMain::AcEditPasteExecute);
    On(AcEditDelete, &TFrmMain::AcEditDeleteExecute);
    On(AcEditDuplicate, &TFrmMain::AcEditDuplicateExecute);
    On(AcEditClipCopy, &TFrmMain::AcEditClipCopyExecute);
    On(AcEditClipPaste, &TFrmMain::AcEditClipPasteExecute);
    On(AcEditTextPath, &TFrmMain::AcEditTextPathExecute);
    On(AcEditTextRect, &TFrmMain::AcEditTextRectExecute);
    // The text names the step that would be undone at this moment, so it is asked for on hovering
    // instead of being fixed at creation. A document without an undo store keeps the hint that is
    // shown.
    connect(AcEditUndo, &QAction::hovered, this, [this] {
        if (TUndoRedo* U = FQorDocument->UndoRedo())
            SetCurrentHint(U->GetUndoText());
    });
    connect(AcEditRedo, &QAction::hovered, this, [this] {
        if (TUndoRedo* U = FQorDocument->UndoRedo())
            SetCurrentHint(U->GetRedoText());
    });

    // Labels
    AcLayoutBlatt = NewAction(QStringLiteral("AcLayoutBlatt"), QStringLiteral("&Etikettenblatt"),
                              QStringLiteral("Eigenschaften des kompletten Etikettenblatts"));
    AcLayoutBereich = NewAction(QStringLiteral("AcLayoutBereich"), QStringLiteral("&Einzelnes Etikett"),
                                QStringLiteral("Eigenschaften des einzelnen (aktuellen)  Etiketts"));
    On(AcLayoutBlatt, &TFrmMain::AcLayoutBlattExecute);
    On(AcLayoutBereich, &TFrmMain::AcLayoutBereichExecute);

    // New fields
    struct TNeu
    {
        // Address of the window's member that receives the action, which lets one loop fill all of
        // these members. An entry missing from the table would leave its member unset, although
        // menus and tool bars use it.
        QAction** Action;
        const char* Name;
        QString Caption;
        // Empty means that the loop derives it from Caption.
        QString Hint;
        TFeldType Typ;
        // Passed through to SetNeuesFeld together with the type; it is not interpreted here.
        int32_t Cursor;
    };
    const TNeu Neue[] = {
        {&AcFelderText, "AcFelderText", QStringLiteral("Neuer &Text"), {}, ftText, 301},
        {&AcFelderVarText, "AcFelderVarText", QStringLiteral("Neuer Text mit Variablen"),
         QStringLiteral("Neuer Text mit\nSeriendruck-Feldern"), ftVarText, 321},
        {&AcFelderMengenText, "AcFelderMengenText", QStringLiteral("Neuer &Mengentext"), {}, ftMengenText, 316},
        {&AcFelderBild, "AcFelderBild", QStringLiteral("Neues &Bild"), {}, ftBild, 303},
        {&AcFelderForm, "AcFelderForm", QStringLiteral("Neue For&m"), {}, ftForm, 305},
        {&AcFelderShape, "AcFelderShape", QStringLiteral("Neues Shape"), {}, ftShape, 317},
        {&AcFelderGrafik, "AcFelderGrafik", QStringLiteral("Neue &Grafik"), {}, ftGrafik, 307},
        {&AcFelderGrafikText, "AcFelderGrafikText", QStringLiteral("Neuer Grafiktext"), {}, ftGrafikText, 318},
        {&AcFelderTabelle, "AcFelderTabelle", QStringLiteral("Neue T&abelle"), {}, ftTabelle, 312},
        {&AcFelderStrichcode, "AcFelderStrichcode", QStringLiteral("Neues Strich&codefeld"), {}, ftStrichCode, 313},
        {&AcFelder2DBarcode, "AcFelder2DBarcode", QStringLiteral("Neues &2D-Codefeld"), {}, ft2DBarcode, 320},
        {&AcFelderNWKTabelle, "AcFelderNWKTabelle", QStringLiteral("Neue &NWK-Tabelle"),
         QStringLiteral("Neue Tabelle zur\nNährwertkennzeichnung"), ftNWKTabelle, 322},
        {&AcFelderNWKTonnen, "AcFelderNWKTonnen", QStringLiteral("Neue NWK-&Tönnchen"),
         QStringLiteral("Neues \"Tönnchen\" zur\nNährwertkennzeichnung"), ftNWKTonnen, 323},
        {&AcFelderCLPGHS, "AcFelderCLPGHS", QStringLiteral("Neues GHS-CLP-Feld"), {}, ftCLP_GHS, 319},
        {&AcFelderRahmen, "AcFelderRahmen", QStringLiteral("Neuer &Rahmen"), {}, ftDynRahmen, 309},
        {&AcFelderPassepartout, "AcFelderPassepartout", QStringLiteral("Neues Passepartout"), {}, ftPassepartout,
         324},
        {&AcFelderFlaeche, "AcFelderFlaeche", QStringLiteral("Neue &Fläche"), {}, ftFlaeche, 304},
        {&AcFelderLinie, "AcFelderLinie", QStringLiteral("Neue &Linie"), {}, ftLinie, 306},
        {&AcFelderObjekt, "AcFelderObjekt", QStringLiteral("Neues &Objekt"), {}, ftObjekt, 308},
        {&AcFelderSammel, "AcFelderSammel", QStringLiteral("Neues &Sammelfeld"), {}, ftSammel, 302},
    };
    // Entries differ just in data, so a new kind of object needs a line in the table, a member for
    // its action and a place in a menu or tool bar.
    for (const TNeu& N : Neue) {
        QString Hint = N.Hint;
        // NewAction would derive a tool tip from an empty hint but leave the hint line blank.
        // Filling the hint here gives both: "Neuer &Text" becomes "Neuer Text" in the tool tip and
        // in the hint line.
        if (Hint.isEmpty()) {
            Hint = N.Caption;
            Hint.remove(QLatin1Char('&'));
        }
        *N.Action = NewAction(QString::fromLatin1(N.Name), N.Caption, Hint);
        // Graphic text starts through a handler of its own instead of going straight to
        // SetNeuesFeld, so the cursor number of its table line is not passed on here.
        if (N.Typ == ftGrafikText) {
            (*N.Action)->setCheckable(true);
            On(*N.Action, &TFrmMain::AcFelderGrafikTextExecute);
        } else
            SetNewFieldAction(*N.Action, N.Typ, N.Cursor);
    }
    AcFelderPfeil = NewAction(QStringLiteral("AcFelderPfeil"), QStringLiteral("&Auswahlmodus"),
                              QStringLiteral("Auswahl-Modus"));
    // The selection mode is the resting state and starts checked; the other object actions start
    // unchecked.
    Toggle(AcFelderPfeil, true);
    AcFelderEigenschaft =
        NewAction(QStringLiteral("AcFelderEigenschaft"), QStringLiteral("&Eigenschaften"), QStringLiteral("Eigenschaften"));
    AcFeldTextZuVarText = NewAction(QStringLiteral("AcFeldTextZuVarText"), QStringLiteral("Ändern zu \"Variabler Text\""),
                                    QStringLiteral("Ändert das Text-Objekt zu einem\nObjekt \"Variabler Text\""));
    On(AcFelderPfeil, &TFrmMain::AcFelderPfeilExecute);
    On(AcFelderEigenschaft, &TFrmMain::AcFelderEigenschaftExecute);
    On(AcFeldTextZuVarText, &TFrmMain::AcFeldTextZuVarTextExecute);

    // Arrange
    AcAnordnenVorne = NewAction(QStringLiteral("AcAnordnenVorne"), QStringLiteral("Nach &vorne"), {});
    AcAnordnenHinten = NewAction(QStringLiteral("AcAnordnenHinten"), QStringLiteral("Nach &hinten"), {});
    AcAnordnen1Vorne = NewAction(QStringLiteral("AcAnordnen1Vorne"), QStringLiteral("&Eins nach vorn"), {});
    AcAnordnen1Hinten = NewAction(QStringLiteral("AcAnordnen1Hinten"), QStringLiteral("E&ins nach hinten"), {});
    AcAnordnenVorne->setShortcut(QKeySequence(QStringLiteral("Shift+PgUp")));
    AcAnordnenHinten->setShortcut(QKeySequence(QStringLiteral("Shift+PgDown")));
    AcAnordnen1Vorne->setShortcut(QKeySequence(QStringLiteral("Ctrl+PgUp")));
    AcAnordnen1Hinten->setShortcut(QKeySequence(QStringLiteral("Ctrl+PgDown")));
    // The four commands share one handler, which tells them apart by the action it receives.
    for (QAction* A : {AcAnordnenVorne, AcAnordnenHinten, AcAnordnen1Vorne, AcAnordnen1Hinten})
        OnAction(A, &TFrmMain::AcAnordnenExecute);

    // Position
    AcPosBereichLeft = NewAction(QStringLiteral("AcPosBereichLeft"), QStringLiteral("&Linksbündig"),
                                 QStringLiteral("Linksbündig"));
    AcPosBereichHCenter = NewAction(QStringLiteral("AcPosBereichHCenter"), QStringLiteral("&Horizontal zentriert"),
                                    QStringLiteral("Horizontal zentriert"));
    AcPosBereichRight = NewAction(QStringLiteral("AcPosBereichRight"), QStringLiteral("&Rechtsbündig"),
                                  QStringLiteral("Rechtsbündig"));
    AcPosBereichHAuto = NewAction(QStringLiteral("AcPosBereichHAuto"), QStringLiteral("Automatische &Breite"),
                                  QStringLiteral("Automatische Breite"));
    AcPosBereichTop = NewAction(QStringLiteral("AcPosBereichTop"), QStringLiteral("Nach &oben"),
                                QStringLiteral("Nach oben ausgerichtet"));
    AcPosBereichVCenter = NewAction(QStringLiteral("AcPosBereichVCenter"), QStringLiteral("&Vertikal zentriert"),
                                    QStringLiteral("Vertikal zentriert"));
    AcPosBereichBottom = NewAction(QStringLiteral("AcPosBereichBottom"), QStringLiteral("Nach &unten"),
                                   QStringLiteral("Nach unten ausgerichtet"));
    AcPosBereichVAuto = NewAction(QStringLiteral("AcPosBereichVAuto"), QStringLiteral("Automatische &Höhe"),
                                  QStringLiteral("Automatische Höhe"));
    AcPosEtikett1 = NewAction(QStringLiteral("AcPosEtikett1"), QStringLiteral("zum Etikett &1 verschieben"),
                              QStringLiteral("zum Etikett 1 verschieben"));
    AcPosEtikett2 = NewAction(QStringLiteral("AcPosEtikett2"), QStringLiteral("zum Etikett &2 verschieben"),
                              QStringLiteral("zum Etikett 2 verschieben"));
    // Alignment inside the label has one handler for both directions; moving to label 1 or 2 goes
    // to a different one below.
    for (QAction* A : {AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichHAuto, AcPosBereichTop,
                       AcPosBereichVCenter, AcPosBereichBottom, AcPosBereichVAuto})
        OnAction(A, &TFrmMain::AcPosBereichExecute);
    OnAction(AcPosEtikett1, &TFrmMain::AcPosEtikettExecute);
    OnAction(AcPosEtikett2, &TFrmMain::AcPosEtikettExecute);

    // Group
    AcGruppeHLeft = NewAction(QStringLiteral("AcGruppeHLeft"), QStringLiteral("&Linksbündig"), QStringLiteral("Linksbündig"));
    AcGruppeHCenter = NewAction(QStringLiteral("AcGruppeHCenter"), QStringLiteral("&Zentriert, horizontal"),
                                QStringLiteral("Horizontal zentriert"));
    AcGruppeHCentered = NewAction(QStringLiteral("AcGruppeHCentered"), QStringLiteral("&Horizontal im Bereich zentriert"),
                                  QStringLiteral("Horizontal im Bereich zentriert"));
    AcGruppeHSame = NewAction(QStringLiteral("AcGruppeHSame"), QStringLiteral("&Gleicher horizontaler Abstand"),
                              QStringLiteral("Gleicher horizontaler Abstand"));
    AcGruppeHRight =
        NewAction(QStringLiteral("AcGruppeHRight"), QStringLiteral("&Rechtsbündig"), QStringLiteral("Rechtsbündig"));
    AcGruppeVTop = NewAction(QStringLiteral("AcGruppeVTop"), QStringLiteral("Nach &oben"), QStringLiteral("Nach oben"));
    AcGruppeVCenter = NewAction(QStringLiteral("AcGruppeVCenter"), QStringLiteral("&Zentriert, vertikal"),
                                QStringLiteral("Vertikal zentriert"));
    AcGruppeVCentered = NewAction(QStringLiteral("AcGruppeVCentered"), QStringLiteral("&Vertikal im Bereich zentriert"),
                                  QStringLiteral("Vertikal im Bereich zentriert"));
    AcGruppeVSame = NewAction(QStringLiteral("AcGruppeVSame"), QStringLiteral("&Gleicher vertikaler Abstand"),
                              QStringLiteral("Gleicher vertikaler Abstand"));
    AcGruppeVBottom =
        NewAction(QStringLiteral("AcGruppeVBottom"), QStringLiteral("Nach &unten"), QStringLiteral("Nach unten"));
    ACGruppeBreite =
        NewAction(QStringLiteral("ACGruppeBreite"), QStringLiteral("Gleiche &Breite"), QStringLiteral("Gleiche Breite"));
    AcGruppeHoehe =
        NewAction(QStringLiteral("AcGruppeHoehe"), QStringLiteral("Gleiche H&öhe"), QStringLiteral("Gleiche Höhe"));
    AcGruppeGruppiert = NewAction(QStringLiteral("AcGruppeGruppiert"), QStringLiteral("&Gruppiert"),
                                  QStringLiteral("Gruppieren|Gruppierung aufheben"));
    // A switch and not a plain command: the check mark tells whether the selection is grouped, so
    // the same action groups and ungroups.
    AcGruppeGruppiert->setCheckable(true);
    for (QAction* A : {AcGruppeHLeft, AcGruppeHCenter, AcGruppeHCentered, AcGruppeHSame, AcGruppeHRight, AcGruppeVTop,
                       AcGruppeVCenter, AcGruppeVCentered, AcGruppeVSame, AcGruppeVBottom, ACGruppeBreite,
                       AcGruppeHoehe})
        OnAction(A, &TFrmMain::AcGruppeExecute);
    // Grouping gets no action argument, unlike the alignment commands above, because there is a
    // single action whose state says what to do.
    On(AcGruppeGruppiert, &TFrmMain::AcGruppeGruppiertExecute);

    // Tools
    AcWZZehntel = NewAction(QStringLiteral("AcWZZehntel"), QStringLiteral("1/10 mm Schritte"),
                            QStringLiteral("Lage- und Größen-Veränderungen mit\nden Cursortasten in 1/10 mm Schritten"));
    AcWZHundertstel =
        NewAction(QStringLiteral("AcWZHundertstel"), QStringLiteral("1/100 mm Schritte"),
                  QStringLiteral("Lage- und Größen-Veränderungen mit\nden Cursortasten in 1/100 mm Schritten"));
    // The two step widths are independent check marks without a QActionGroup. Qt does not release
    // one when the other is pressed, so that is left to the shared handler, and with neither
    // checked no step width is picked here.
    Toggle(AcWZZehntel);
    Toggle(AcWZHundertstel);
    OnAction(AcWZZehntel, &TFrmMain::AcWZExecute);
    OnAction(AcWZHundertstel, &TFrmMain::AcWZExecute);
    AcGitterAnzeigen = NewAction(QStringLiteral("AcGitterAnzeigen"), QStringLiteral("Gitterlinien anzeigen"),
                                 QStringLiteral("Schaltet die Anzeige der Gitterlininen an bzw. aus."));
    AcGitterEinfangen = NewAction(
        QStringLiteral("AcGitterEinfangen"), QStringLiteral("Gitterlinien: Objekte einfangen "),
        QStringLiteral("Objekte deren Einrastpunkt in die Nähe einer Gitterlinie kommen\nwerden von dieser dann eingefangen. "));
    AcGitterEinrasten =
        NewAction(QStringLiteral("AcGitterEinrasten"), QStringLiteral("Gitterlinien: Objekte einrasten"),
                  QStringLiteral("Objekte rasten mit ihrem Einrastpunkt\nan dem festgelegten Raster ein. "));
    AcGitterBearbeiten = NewAction(QStringLiteral("AcGitterBearbeiten"), QStringLiteral("Gitterlinien bearbeiten"),
                                   QStringLiteral("Bearbeiten der Gitterlinien und der Rasterung."));
    AcFLinienAnzeigen = NewAction(
        QStringLiteral("AcFLinienAnzeigen"), QStringLiteral("Führungslinien anzeigen"),
        QStringLiteral("Schaltet die Anzeige der Führungslinien an bzw. aus.\n(Die Objekte können an den "
                       "Führungslinien ausgerichtet werden.)"));
    AcFLinienEinfangen = NewAction(
        QStringLiteral("AcFLinienEinfangen"), QStringLiteral("Führungslinien: Objekte einfangen"),
        QStringLiteral("Objekte die in die Nähe einer Führungslinie kommen\nwerden von dieser dann eingefangen. "));
    AcFLinienBearbeiten = NewAction(QStringLiteral("AcFLinienBearbeiten"), QStringLiteral("Führungslinien bearbeiten"),
                                    QStringLiteral("Bearbeiten der Führungslinien."));
    // The switches for grid and guide lines are made checkable in one go; the two editing commands
    // are left out because they open something instead of switching it.
    for (QAction* A : {AcGitterAnzeigen, AcGitterEinfangen, AcGitterEinrasten, AcFLinienAnzeigen, AcFLinienEinfangen})
        Toggle(A);
    On(AcGitterAnzeigen, &TFrmMain::AcGitterAnzeigenExecute);
    On(AcGitterEinfangen, &TFrmMain::AcGitterEinfangenExecute);
    On(AcGitterEinrasten, &TFrmMain::AcGitterEinrastenExecute);
    On(AcFLinienAnzeigen, &TFrmMain::AcFLinienAnzeigenExecute);
    On(AcFLinienEinfangen, &TFrmMain::AcFLinienEinfangenExecute);
    On(AcGitterBearbeiten, &TFrmMain::AcGitterBearbeitenExecute);
    On(AcFLinienBearbeiten, &TFrmMain::AcFLinienBearbeitenExecute);

    // View
    AcAnzeigeVorschau =
        NewAction(QStringLiteral("AcAnzeigeVorschau"), QStringLiteral("&Vorschau"), QStringLiteral("Vorschauansicht"));
    AcAnzeigeEntwurf =
        NewAction(QStringLiteral("AcAnzeigeEntwurf"), QStringLiteral("&Entwurf"), QStringLiteral("Entwurfsansicht"));
    AcAnzeigeMarkI = NewAction(QStringLiteral("AcAnzeigeMarkI"), QStringLiteral("&Innere Markierungen"),
                               QStringLiteral("Innere Markierungen anzeigen"));
    AcAnzeigeMarkB = NewAction(QStringLiteral("AcAnzeigeMarkB"), QStringLiteral("&Unbedruckbarer Bereich"),
                               QStringLiteral("Unbedruckbarer Bereich anzeigen"));
    AcAnzeigeLineal = NewAction(QStringLiteral("AcAnzeigeLineal"), QStringLiteral("Lineal"), QStringLiteral("Lineale anzeigen"));
    AcAnzeigeSchnittM = NewAction(QStringLiteral("AcAnzeigeSchnittM"), QStringLiteral("Schnittmarken"),
                                  QStringLiteral("Schnittmarken anzeigen"));
    AcAnzeigeSchnittL = NewAction(QStringLiteral("AcAnzeigeSchnittL"), QStringLiteral("Schnittlinien"),
                                  QStringLiteral("Schnitt-Linien anzeigen"));
    AcAnzeigeSerVariabel =
        NewAction(QStringLiteral("AcAnzeigeSerVariabel"), QStringLiteral("Seriendruck: weitere Daten"),
                  QStringLiteral("Bei der Anzeige des kompletten Blattes\nwerden - sofern möglich - unterschiedliche\n"
                                 "Datensätze aus der Seriendruck-Datei dargestellt."));
    // They start unchecked here. The constructor sets some of them afterwards, partly from the
    // saved view options, once the menus and bars exist.
    for (QAction* A : {AcAnzeigeVorschau, AcAnzeigeEntwurf, AcAnzeigeMarkI, AcAnzeigeMarkB, AcAnzeigeLineal,
                       AcAnzeigeSchnittM, AcAnzeigeSchnittL, AcAnzeigeSerVariabel})
        Toggle(A);
    AcAnzeigeFeld = NewAction(QStringLiteral("AcAnzeigeFeld"), QStringLiteral("zum &aktuellen Objekt verschieben"),
                              QStringLiteral("Verschiebt die Anzeige zum aktuellen Objekt"));
    AcAnzeigeAktualisieren =
        NewAction(QStringLiteral("AcAnzeigeAktualisieren"), QStringLiteral("&Aktualisieren"), {}, QStringLiteral("Ctrl+A"));
    // With an empty hint NewAction has put a tool tip made from the caption on this action; it is
    // taken back here. QAction then falls back on its own text, so what is shown no longer depends
    // on NewAction.
    AcAnzeigeAktualisieren->setToolTip(QString());
    AcAnzeigeAktualisieren->setStatusTip(QString());
    AcAnzeigeZoomOpt =
        NewAction(QStringLiteral("AcAnzeigeZoomOpt"), QStringLiteral("Zoom: Optimal"),
                  QStringLiteral("Stellt den Zomm so, dass das aktuelle\nEtikett möglichst groß angezeigt wird."));
    // Preview and draft are two check marks for one choice. They have separate handlers and no
    // QActionGroup, so Qt does not keep them exclusive by itself.
    On(AcAnzeigeVorschau, &TFrmMain::AcAnzeigeVorschauExecute);
    On(AcAnzeigeEntwurf, &TFrmMain::AcAnzeigeEntwurfExecute);
    // These four go through one shared toggle handler, while cut marks and cut lines have handlers
    // of their own. A new view switch must be added to this list or get its own connection, or
    // clicking it changes nothing but the check mark.
    for (QAction* A : {AcAnzeigeMarkI, AcAnzeigeMarkB, AcAnzeigeLineal, AcAnzeigeSerVariabel})
        OnAction(A, &TFrmMain::AcAnzeigeToggleExecute);
    On(AcAnzeigeSchnittM, &TFrmMain::AcAnzeigeSchnittMExecute);
    On(AcAnzeigeSchnittL, &TFrmMain::AcAnzeigeSchnittLExecute);
    On(AcAnzeigeFeld, &TFrmMain::AcAnzeigeFeldExecute);
    On(AcAnzeigeAktualisieren, &TFrmMain::AcAnzeigeAktualisierenExecute);
    On(AcAnzeigeZoomOpt, &TFrmMain::AcAnzeigeZoomOptExecute);

    // Administration
    AcVerwVariablen = NewAction(QStringLiteral("AcVerwVariablen"), QStringLiteral("Variablen ..."), {});
    AcVerwAbfrReihenfolge =
        NewAction(QStringLiteral("AcVerwAbfrReihenfolge"), QStringLiteral("Abfragereihenfolge ..."), {});
    AcVerwGraphicFonts = NewAction(QStringLiteral("AcVerwGraphicFonts"), QStringLiteral("Grafikschriften ..."), {});
    On(AcVerwAbfrReihenfolge, &TFrmMain::AcVerwAbfrReihenfolgeExecute);
    On(AcVerwVariablen, &TFrmMain::AcVerwVariablenExecute);
    On(AcVerwGraphicFonts, &TFrmMain::AcVerwGraphicFontsExecute);

    // Serial printing (handlers in Qor_Main_Seriendruck.cpp).
    AcSDQuelleNeu = NewAction(QStringLiteral("AcSDQuelleNeu"), QStringLiteral("&Neue Datenquelle anlegen"),
                              QStringLiteral("Neue Seriendruck-Datenquelle anlegen"));
    AcSDQuelleVorhanden =
        NewAction(QStringLiteral("AcSDQuelleVorhanden"), QStringLiteral("&Vorhandene Datenquelle verwenden"),
                  QStringLiteral("Vorhandene Datenquell-Datei auswählen"));
    AcSDBearbeiten = NewAction(QStringLiteral("AcSDBearbeiten"), QStringLiteral("&Datenquelle bearbeiten"),
                               QStringLiteral("Seriendruck-Datenquelle bearbeiten"));
    AcSDListe = NewAction(QStringLiteral("AcSDListe"), QStringLiteral("Als Liste anzeigen..."),
                          QStringLiteral("Zeigt alle Datensätze\nin einer Liste an"));
    // The one serial printing command connected here. The others of this group are left to
    // ConnectSDActions, which CreatePanels calls later.
    On(AcSDListe, &TFrmMain::AcSDListeExecute);
    AcSDOptionen = NewAction(QStringLiteral("AcSDOptionen"), QStringLiteral("&Abfrage-Optionen"),
                             QStringLiteral("Seriendruck-Abfrage-Optionen bestimmen"));
    AcSDDrucken = NewAction(QStringLiteral("AcSDDrucken"), QStringLiteral("&Druckausgabe"),
                            QStringLiteral("Aufbereitung und Druck des Seriendrucks"));
    AcSDEditModus = NewAction(QStringLiteral("AcSDEditModus"), QStringLiteral("&Seriendruck-Vorschau"),
                              QStringLiteral("Schaltet zwischen Feld- und Vorschau-Anzeige um"));
    AcSDFirst = NewAction(QStringLiteral("AcSDFirst"), QStringLiteral("&Erster Datensatz"), QStringLiteral("Erster Datensatz"));
    AcSDPrev = NewAction(QStringLiteral("AcSDPrev"), QStringLiteral("&Vorheriger Datensatz"),
                         QStringLiteral("Vorheriger Datensatz"));
    AcSDNext = NewAction(QStringLiteral("AcSDNext"), QStringLiteral("&Nächster Datensatz"), QStringLiteral("Nächster Datensatz"));
    AcSDLast = NewAction(QStringLiteral("AcSDLast"), QStringLiteral("&Letzter Datensatz"), QStringLiteral("Letzter Datensatz"));
    AcSDUseFilter = NewAction(QStringLiteral("AcSDUseFilter"), QStringLiteral("Filter verwenden"),
                              QStringLiteral("Verwendet den angegebenen Filter"));
    AcSDUseSelected = NewAction(QStringLiteral("AcSDUseSelected"), QStringLiteral("Nur ausgewählte Datensätze"),
                                QStringLiteral("Es werden nur die ausgewählten\nDatensätze angezeigt bzw. gedruckt"));
    ACSDTrennen = NewAction(QStringLiteral("ACSDTrennen"), QStringLiteral("&Von Datenquelle trennen"), {});
    for (QAction* A : {AcSDEditModus, AcSDUseFilter, AcSDUseSelected})
        Toggle(A);
    // Moving between records makes no sense before a data source is attached, so these start
    // disabled.
    for (QAction* A : {AcSDFirst, AcSDPrev, AcSDNext, AcSDLast})
        A->setEnabled(false);
}

void TFrmMain::CreateMenus()
{
    // The entries are the same QAction objects that the tool bars show. Disabling, checking or
    // hiding one therefore acts on both places, and an entry that must differ needs an action of
    // its own.
    QMenuBar* Bar = menuBar();
    MIDatei = Bar->addMenu(QStringLiteral("&Datei"));
    MIDatei->addActions({AcDateiNeu, AcDateiOeffnen, AcDateiSpeichern, AcDateiSpeichernUnter});
    MIDatei->addSeparator();
    MIDatei->addActions({AcDateiDrucken, AcDruckerEinrichten});
    MIDatei->addSeparator();
    MIDatei->addAction(AcDateiBeenden);

    MIBearbeiten = Bar->addMenu(QStringLiteral("&Bearbeiten"));
    MIBearbeiten->addActions({AcEditUndo, AcEditRedo});
    MIBearbeiten->addSeparator();
    MIBearbeiten->addActions({AcEditCut, AcEditCopy, AcEditPaste});
    MIBearbeiten->addSeparator();
    MIBearbeiten->addActions({AcEditDuplicate, AcEditClone});
    MIBearbeiten->addSeparator();
    MIBearbeiten->addAction(AcEditPasteBild);
    MIBearbeiten->addSeparator();
    MIBearbeiten->addActions({AcEditClipCopy, AcEditClipPaste});
    MIBearbeiten->addSeparator();
    MIBearbeiten->addAction(AcEditDelete);

    MIEtiketten = Bar->addMenu(QStringLiteral("&Etiketten"));
    MIEtiketten->addActions({AcLayoutBlatt, AcLayoutBereich});

    MIObjekte = Bar->addMenu(QStringLiteral("&Objekte"));
    // AcFelderObjekt and AcFelderSammel are created but deliberately not listed; HideAbsentActions
    // hides them as well.
    MIObjekte->addActions({AcFelder2DBarcode, AcFelderBild, AcFelderFlaeche, AcFelderForm, AcFelderCLPGHS,
                           AcFelderGrafik, AcFelderGrafikText, AcFelderLinie, AcFelderMengenText, AcFelderNWKTabelle,
                           AcFelderNWKTonnen, AcFelderPassepartout, AcFelderRahmen, AcFelderShape, AcFelderStrichcode,
                           AcFelderTabelle, AcFelderText, AcFelderVarText});
    MIObjekte->addSeparator();
    MIObjekte->addAction(AcFelderPfeil);
    MIObjekte->addSeparator();
    MIObjekte->addAction(AcFelderEigenschaft);
    // A submenu, not a list of extra commands: the four actions are shared with the submenu of the
    // same name in the object popup menu.
    MIAnordnen = MIObjekte->addMenu(QStringLiteral("&Anordnen"));
    MIAnordnen->addActions({AcAnordnenVorne, AcAnordnenHinten, AcAnordnen1Vorne, AcAnordnen1Hinten});

    MIPosition = Bar->addMenu(QStringLiteral("&Position"));
    MIPosition->addActions({AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichHAuto});
    MIPosition->addSeparator();
    MIPosition->addActions({AcPosBereichTop, AcPosBereichVCenter, AcPosBereichBottom, AcPosBereichVAuto});
    MIPosition->addSeparator();
    MIPosition->addActions({AcPosEtikett1, AcPosEtikett2});

    MIGruppe = Bar->addMenu(QStringLiteral("&Gruppe"));
    QMenu* H = MIGruppe->addMenu(QStringLiteral("&Horizontale Ausrichtung"));
    H->addActions({AcGruppeHLeft, AcGruppeHCenter, AcGruppeHCentered, AcGruppeHSame, AcGruppeHRight});
    QMenu* V = MIGruppe->addMenu(QStringLiteral("&Vertikale Ausrichtung"));
    V->addActions({AcGruppeVTop, AcGruppeVCenter, AcGruppeVCentered, AcGruppeVSame, AcGruppeVBottom});
    MIGruppe->addSeparator();
    MIGruppe->addActions({ACGruppeBreite, AcGruppeHoehe});

    MIWerkzeuge = Bar->addMenu(QStringLiteral("&Werkzeuge"));
    MIWerkzeuge->addActions({AcWZZehntel, AcWZHundertstel});
    MIWerkzeuge->addSeparator();
    MIWerkzeuge->addActions({AcGitterEinfangen, AcGitterEinrasten, AcGitterBearbeiten});
    MIWerkzeuge->addSeparator();
    MIWerkzeuge->addActions({AcFLinienEinfangen, AcFLinienBearbeiten});

    MIAnzeige = Bar->addMenu(QStringLiteral("&Anzeige"));
    MIAnzeige->addActions({AcAnzeigeVorschau, AcAnzeigeEntwurf});
    MIAnzeige->addSeparator();
    MIAnzeige->addActions({AcAnzeigeMarkB, AcAnzeigeMarkI, AcAnzeigeLineal, AcAnzeigeSchnittM, AcAnzeigeSchnittL});
    MIAnzeige->addSeparator();
    MIAnzeige->addActions({AcGitterAnzeigen, AcFLinienAnzeigen});
    MIAnzeige->addSeparator();
    MIAnzeige->addAction(AcAnzeigeSerVariabel);
    MIAnzeige->addSeparator();
    MIAnzeige->addAction(AcAnzeigeFeld);
    MIAnzeige->addSeparator();
    MIZoom = MIAnzeige->addMenu(QStringLiteral("Zoom"));
    // Caption and zoom percentage side by side. The last value equals the upper end of the zoom
    // bar set in CreatePanels, so a larger entry would go beyond what the bar can show.
    const std::pair<const char*, int32_t> Zooms[] = {{"&Normal (100% Zoom)", 100},
                                                     {"Zoom: 1&50%", 150},
                                                     {"Zoom: &200%", 200},
                                                     {"Zoom: &300%", 300},
                                                     {"Zoom: &400%", 400}};
    for (const auto& [Text, Zoom] : Zooms) {
        QAction* Item = MIZoom->addAction(QString::fromUtf8(Text));
        // Keeps the percentage on the item, so code that looks through MIZoom can find the entry
        // that belongs to a given zoom.
        Item->setData(Zoom);
        // Before C++20 a lambda could not capture a structured binding; the plain copy avoids the
        // question. It is captured by value because the table ends with this function.
        const int32_t Z = Zoom;
        connect(Item, &QAction::triggered, this, [this, Z] { MIZoomClick(Z); });
    }
    MIAnzeige->addAction(AcAnzeigeZoomOpt);
    MIAnzeige->addSeparator();
    MIAnzeige->addAction(AcAnzeigeAktualisieren);

    MISeriendruck = Bar->addMenu(QStringLiteral("&Seriendruck"));
    MISeriendruck->addActions({AcSDQuelleNeu, AcSDQuelleVorhanden, AcSDBearbeiten, AcSDListe, AcSDOptionen, AcSDDrucken});
    MISeriendruck->addSeparator();
    MISeriendruck->addActions({AcSDEditModus, AcSDFirst, AcSDPrev, AcSDNext, AcSDLast});
    MISeriendruck->addSeparator();
    MISeriendruck->addActions({AcSDUseFilter, AcSDUseSelected});
    MISeriendruck->addSeparator();
    MISeriendruck->addAction(ACSDTrennen);

    MIVerwaltung = Bar->addMenu(QStringLiteral("Verwaltung"));
    MIVerwaltung->addActions({AcVerwVariablen, AcVerwAbfrReihenfolge});
    // Items made by addAction with a text belong to the menu, not to the window. UpdateActionIcons
    // searches just the direct children of the window, so these get no picture from there despite
    // their object names.
    MIVerwNWKInfos = MIVerwaltung->addAction(QStringLiteral("Nährwertkennzeichnung ..."));
    MIVerwNWKInfos->setObjectName(QStringLiteral("MIVerwNWKInfos"));
    connect(MIVerwNWKInfos, &QAction::triggered, this, [this] { MIVerwNWKInfosClick(); });
    MIVerwaltung->addSeparator();
    MIVerwaltung->addAction(AcVerwGraphicFonts);
    MIVerwaltung->addSeparator();
    MIVerwDwnlTexturen = MIVerwaltung->addAction(QStringLiteral("Download: Füllmuster ..."));
    MIVerwDwnlTexturen->setObjectName(QStringLiteral("MIVerwDwnlTexturen"));

    MIExtras = Bar->addMenu(QStringLiteral("&Extras"));
    MIUpdSearch = MIExtras->addAction(QStringLiteral("Nach Updates suchen ..."));
    MIUpdEinstellungen = MIExtras->addAction(QStringLiteral("Update-Einstellungen ..."));
    MIUpdSearch->setObjectName(QStringLiteral("MIUpdSearch"));
    MIUpdEinstellungen->setObjectName(QStringLiteral("MIUpdEinstellungen"));
    connect(MIVerwDwnlTexturen, &QAction::triggered, this, [this] { TDlgTextureDownload::Execute(false, this); });
    // Searching for updates can lead to the program being replaced, so unsaved work is asked about
    // first and a refusal ends the command. DMZentral can be null; then no connection message text
    // is passed.
    connect(MIUpdSearch, &QAction::triggered, this, [this] {
        if (AskSaveChanges())
            RunManualUpdateCheck(this, DMZentral ? DMZentral->MsgNoConnect : nullptr);
    });
    connect(MIUpdEinstellungen, &QAction::triggered, this, [this] { TDlgProgUpdateEinst::Execute(this); });

    MIHilfe = Bar->addMenu(QStringLiteral("&?"));
    MIHilfeDirekt = MIHilfe->addAction(QStringLiteral("Direkte &Hilfe"));
    MIHilfeInhalt = MIHilfe->addAction(QStringLiteral("&Inhalt der Hilfe"));
    MIHilfe->addSeparator();
    MIHilfeInfo = MIHilfe->addAction(QStringLiteral("Inf&o"));
    MIHilfeDruckerInfo = MIHilfe->addAction(QStringLiteral("&Drucker-Info"));
    MIHilfeDruckerInfo->setObjectName(QStringLiteral("MIHilfeDruckerInfo"));
    connect(MIHilfeDruckerInfo, &QAction::triggered, this, [this] { MIHilfeDruckerInfoClick(); });
    connect(MIHilfeInfo, &QAction::triggered, this, [this] { ShowInfobox(); });
    // The function needs nothing from the window, but naming the window as context ends the
    // connection together with it.
    connect(MIHilfeDirekt, &QAction::triggered, this,
            [] { HelpSystem().HelpContext(HelpCtx::DirekteHilfe); });
    connect(MIHilfeInhalt, &QAction::triggered, this, [] { HelpSystem().HelpContext(HelpCtx::Inhalt); });
}

void TFrmMain::CreateToolBars()
{
    TBLayout = addToolBar(QStringLiteral("Layout"));
    TBLayout->setObjectName(QStringLiteral("TBLayout"));
    TBLayout->setIconSize(QSize(22, 22));
    TBLayout->setMovable(false);
    TBLayout->addAction(AcDateiNeu);
    TBLayout->addAction(AcDateiOeffnen);
    // The bar creates the button itself, so the pointer has to be fetched after addAction. The
    // cast gives null if the widget is not a tool button, and later users of these two pointers
    // test for that.
    TBDateiOeffnen = qobject_cast<QToolButton*>(TBLayout->widgetForAction(AcDateiOeffnen));
    TBLayout->addAction(AcDateiSpeichern);
    TBLayout->addAction(AcDateiDrucken);
    TBDateiDrucken = qobject_cast<QToolButton*>(TBLayout->widgetForAction(AcDateiDrucken));
    TBLayout->addSeparator();
    TBLayout->addActions({AcEditUndo, AcEditRedo});
    TBLayout->addSeparator();
    TBLayout->addActions({AcEditCut, AcEditCopy, AcEditPaste});
    TBLayout->addSeparator();
    TBLayout->addAction(AcEditDelete);
    TBLayout->addSeparator();
    TBLayout->addActions({AcEditDuplicate, AcEditClone});
    TBLayout->addSeparator();
    TBLayout->addAction(AcGruppeGruppiert);
    TBLayout->addSeparator();
    TBLayout->addAction(AcEditPasteBild);
    TBLayout->addSeparator();
    TBLayout->addActions({AcLayoutBlatt, AcLayoutBereich});
    TBLayout->addSeparator();
    TBLayout->addActions({AcWZZehntel, AcWZHundertstel});
    TBLayout->addSeparator();
    // The tool bar's own entries of the view toggles, so that each view shows only its own.
    TBLayout->addAction(AcAnzeigeMarkB);
    // addWidget returns an action that stands for this one button in the bar. Hiding it removes
    // the button and leaves the menu entry of the same command visible; hiding AcAnzeigeMarkI
    // would remove both.
    TBAnzeigeMarkI = TBLayout->addWidget(new QToolButton(TBLayout));
    // The cast is sound because the widget behind this entry is the button created in the line
    // before. The default action gives it caption, icon and check mark and forwards clicks.
    static_cast<QToolButton*>(TBLayout->widgetForAction(TBAnzeigeMarkI))->setDefaultAction(AcAnzeigeMarkI);
    TBLayout->addAction(AcAnzeigeLineal);
    // Builds the same kind of separate entry for the other view switches. The returned action
    // controls whether the button is visible, while the command keeps its single state.
    const auto Entry = [this](QAction* Action) {
        auto* Button = new QToolButton(TBLayout);
        Button->setDefaultAction(Action);
        // Buttons added as widgets do not get the flat look by themselves in the way the bar's own
        // buttons do, so it is switched on here.
        Button->setAutoRaise(true);
        return TBLayout->addWidget(Button);
    };
    TBGitterAnzeigen = Entry(AcGitterAnzeigen);
    TBFLinienAnzeigen = Entry(AcFLinienAnzeigen);
    TBAnzeigeSchnittM = Entry(AcAnzeigeSchnittM);
    TBAnzeigeSchnittL = Entry(AcAnzeigeSchnittL);
    // Kept in a member so that the separator can be hidden together with the button behind it;
    // otherwise two separators would stand side by side.
    ToolButton4 = TBLayout->addSeparator();
    TBAnzeigeSerVariabel = Entry(AcAnzeigeSerVariabel);
    TBLayout->addSeparator();
    TBLayout->addAction(AcAnzeigeFeld);
    TBLayout->addSeparator();
    TBLayout->addActions({AcEditTextPath, AcEditTextRect});
    // The first separately added button was made without the Entry helper, so it gets its flat
    // look here.
    static_cast<QToolButton*>(TBLayout->widgetForAction(TBAnzeigeMarkI))->setAutoRaise(true);
}

void TFrmMain::CreatePanels()
{
    PnClient = new QWidget(this);
    PnClient->setObjectName(QStringLiteral("PnClient"));
    setCentralWidget(PnClient);
    // Three columns share this row: the scrolling left column, the centre and the property dock.
    // The centre is the one with a stretch factor, so it takes up the width that the others leave.
    auto* Row = new QHBoxLayout(PnClient);
    Row->setContentsMargins(2, 2, 2, 2);
    Row->setSpacing(3);

    // The left column scrolls where the screen is lower than its groups, so that the window fits
    // the screen and the lines under the canvas stay whole.
    auto* LeftScroll = new QScrollArea(PnClient);
    LeftScroll->setObjectName(QStringLiteral("PnLeftScroll"));
    LeftScroll->setFrameShape(QFrame::NoFrame);
    // Sideways scrolling is never needed, because the inner widget has a fixed width and the area
    // is widened when the vertical bar appears.
    LeftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the inner widget grow with the area. Without it the widget would keep its own height
    // and the stretch in the column would have nothing to share out on a high screen.
    LeftScroll->setWidgetResizable(true);
    LeftScroll->setFixedWidth(250);
    // The viewport and the inner widget leave their background unpainted, so the colour of the
    // window shows through and the column does not look like a separate pane.
    LeftScroll->viewport()->setAutoFillBackground(false);
    auto* Left = new QWidget(LeftScroll);
    Left->setAutoFillBackground(false);
    auto* Column = new QVBoxLayout(Left);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(3);
    LeftScroll->setWidget(Left);
    Row->addWidget(LeftScroll);
    // The column keeps its width: a scroll bar, when one is needed, is added beside it.
    Left->setFixedWidth(250);
    QScrollBar* LeftBar = LeftScroll->verticalScrollBar();
    // A maximum above 0 means that the content is higher than the area, so the bar is needed. With
    // a bar 17 pixels wide the area grows from 250 to 267 and shrinks back once everything fits;
    // the groups keep their 250 in both cases.
    connect(LeftBar, &QScrollBar::rangeChanged, LeftScroll, [LeftScroll, LeftBar](int, int Max) {
        LeftScroll->setFixedWidth(250 + (Max > 0 ? LeftBar->sizeHint().width() : 0));
    });

    PnFeldInspektor = new QWidget(Left);
    PnFeldInspektor->setObjectName(QStringLiteral("PnFeldInspektor"));
    // A layout constructed with a widget installs itself there and is owned by it, so no pointer
    // is kept. The panel stays empty until an inspector is put in.
    new QVBoxLayout(PnFeldInspektor);
    PnFeldInspektor->layout()->setContentsMargins(0, 0, 0, 0);
    // The stretch factor lets the inspector take up spare height, while the group boxes below keep
    // what they need.
    Column->addWidget(PnFeldInspektor, 1);

    GBAusrichten = new QGroupBox(QStringLiteral("Ausrichten / Größe: "), Left);
    auto* AL = new QVBoxLayout(GBAusrichten);
    AL->setContentsMargins(4, 2, 4, 2);
    AL->addWidget(GroupToolBar(GBAusrichten, {AcGruppeHLeft, AcGruppeHCenter, AcGruppeHCentered, AcGruppeHSame,
                                              AcGruppeHRight, ACGruppeBreite}));
    AL->addWidget(GroupToolBar(GBAusrichten, {AcGruppeVTop, AcGruppeVCenter, AcGruppeVCentered, AcGruppeVSame,
                                              AcGruppeVBottom, AcGruppeHoehe}));
    Column->addWidget(GBAusrichten);

    GBPosition = new QGroupBox(QStringLiteral("Position: "), Left);
    auto* PL = new QVBoxLayout(GBPosition);
    PL->setContentsMargins(4, 2, 4, 2);
    PL->addWidget(
        GroupToolBar(GBPosition, {AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichHAuto}));
    PL->addWidget(
        GroupToolBar(GBPosition, {AcPosBereichTop, AcPosBereichVCenter, AcPosBereichBottom, AcPosBereichVAuto}));
    // Kept in a member and named, unlike the two bars above, so that the moves between label 1 and
    // label 2 can be shown or hidden as a whole.
    TBPosSeite = GroupToolBar(GBPosition, {AcPosEtikett1, AcPosEtikett2});
    TBPosSeite->setObjectName(QStringLiteral("TBPosSeite"));
    PL->addWidget(TBPosSeite);
    Column->addWidget(GBPosition);

    GBFelder = new QGroupBox(QStringLiteral("Objekte: "), Left);
    auto* FL = new QVBoxLayout(GBFelder);
    FL->setContentsMargins(4, 2, 4, 2);
    FL->addWidget(GroupToolBar(GBFelder, {AcFelderText, AcFelderVarText, AcFelderMengenText, AcFelderBild,
                                          AcFelderForm, AcFelderShape, AcFelderGrafik, AcFelderGrafikText,
                                          AcFelderTabelle}));
    // Selection mode and properties stand between the two rows of object buttons. Both of those
    // rows already hold nine buttons, which is the limit of GroupToolBar.
    FL->addWidget(GroupToolBar(GBFelder, {AcFelderPfeil, AcFelderEigenschaft}));
    FL->addWidget(GroupToolBar(GBFelder, {AcFelderStrichcode, AcFelder2DBarcode, AcFelderNWKTabelle,
                                          AcFelderNWKTonnen, AcFelderCLPGHS, AcFelderRahmen, AcFelderPassepartout,
                                          AcFelderFlaeche, AcFelderLinie}));
    Column->addWidget(GBFelder);

    GBZoom = new QGroupBox(QStringLiteral("Zoom: "), Left);
    auto* ZL = new QGridLayout(GBZoom);
    ZL->setContentsMargins(4, 2, 4, 2);
    ZL->addWidget(new QLabel(QStringLiteral("Aktuell:"), GBZoom), 0, 0);
    TxtZoom = new QLabel(QStringLiteral("100%"), GBZoom);
    TxtZoom->setObjectName(QStringLiteral("TxtZoom"));
    ZL->addWidget(TxtZoom, 0, 1);
    ZTBZoom = new TZoomTrackBar(GBZoom);
    ZTBZoom->setObjectName(QStringLiteral("ZTBZoom"));
    // Range, page step and labels belong together: from 100 to 400 in steps of 50 there are (400 -
    // 100) / 50 + 1 = 7 positions, and the list below has seven entries. A changed range needs a
    // changed list.
    ZTBZoom->SetMin(100);
    ZTBZoom->SetMax(400);
    ZTBZoom->SetPageSize(50);
    ZTBZoom->SetFrequency(50);
    TStringList Labels;
    for (const char* L : {"100", "", "200", "", "300", "", "400"})
        Labels.AddObject(QString::fromLatin1(L), nullptr);
    ZTBZoom->SetLabels(Labels);
    ZTBZoom->SetPosition(100);
    ZTBZoom->setMinimumHeight(48);
    ZL->addWidget(ZTBZoom, 1, 0, 1, 2);
    auto* ZoomOpt = new QToolButton(GBZoom);
    ZoomOpt->setDefaultAction(AcAnzeigeZoomOpt);
    ZoomOpt->setAutoRaise(true);
    ZL->addWidget(ZoomOpt, 1, 2);
    Column->addWidget(GBZoom);

    // Two pages share one place: the details of the current object and a list for a selection. The
    // page added first is shown at the start.
    NBAuswahl = new QStackedWidget(Left);
    NBAuswahl->setObjectName(QStringLiteral("NBAuswahl"));
    GBAktFeld = new QGroupBox(QStringLiteral("Aktuelles Objekt: "), NBAuswahl);
    GBAktFeld->setObjectName(QStringLiteral("AktFeld"));
    auto* IL = new QGridLayout(GBAktFeld);
    IL->setContentsMargins(4, 2, 4, 2);
    // Takes the label members by reference and fills them, so each call creates the caption and
    // the value of one row. It captures local variables by reference and is used just inside this
    // method.
    const auto Pair = [&](QLabel*& Label, QLabel*& Text, const QString& Caption, int32_t Row) {
        Label = new QLabel(Caption, GBAktFeld);
        Text = new QLabel(GBAktFeld);
        IL->addWidget(Label, Row, 0);
        IL->addWidget(Text, Row, 1);
    };
    Pair(LbFeldArt, TxtFeldArt, QStringLiteral("Art: "), 0);
    Pair(LbFeldBereich, TxtFeldBereich, QStringLiteral("auf: "), 1);
    Pair(LbFeldGroesse, TxtFeldGroesse, QStringLiteral("Größe: "), 2);
    Pair(LbFeldPosition, TxtFeldPosition, QStringLiteral("Position: "), 3);
    NBAuswahl->addWidget(GBAktFeld);
    GBAktAuswahl = new QGroupBox(NBAuswahl);
    GBAktAuswahl->setObjectName(QStringLiteral("AktAuswahl"));
    auto* SL = new QVBoxLayout(GBAktAuswahl);
    SL->setContentsMargins(4, 2, 4, 2);
    LBAktAuswahl = new QListWidget(GBAktAuswahl);
    SL->addWidget(LBAktAuswahl);
    NBAuswahl->addWidget(GBAktAuswahl);
    // A fixed height for both pages keeps the groups below from jumping when the selection
    // changes, however long the list is. Longer lists scroll inside it.
    NBAuswahl->setFixedHeight(110);
    Column->addWidget(NBAuswahl);

    GBSerDruck = new QGroupBox(QStringLiteral("Seriendruck:"), Left);
    auto* SDL = new QVBoxLayout(GBSerDruck);
    auto* DL = new QHBoxLayout();
    DL->addWidget(new QLabel(QStringLiteral("Aktuelle Datei:"), GBSerDruck));
    TxtSerDruckDatei = new QLabel(GBSerDruck);
    TxtSerDruckDatei->setObjectName(QStringLiteral("TxtSerDruckDatei"));
    // The text is a file name. As plain text, a name containing something like "<b>" is shown as
    // it is and not read as markup.
    TxtSerDruckDatei->setTextFormat(Qt::PlainText);
    // An explicit minimum replaces the one a label derives from its text. A long file name is thus
    // cut off instead of pushing the column beyond its fixed width.
    TxtSerDruckDatei->setMinimumWidth(40);
    DL->addWidget(TxtSerDruckDatei, 1);
    SDL->addLayout(DL);
    // GroupToolBar sizes the two buttons passed here. Those added below come in afterwards with
    // their natural size and are brought in line by the loop further down.
    TBSerDruck1 = GroupToolBar(GBSerDruck, {AcSDQuelleNeu, AcSDQuelleVorhanden});
    TBSerDruck1->addSeparator();
    TBSerDruck1->addActions({AcSDBearbeiten, AcSDListe, AcSDOptionen});
    TBSerDruck1->addSeparator();
    TBSerDruck1->addActions({AcSDUseFilter, AcSDUseSelected});
    TBSerDruck1->addSeparator();
    TBSerDruck1->addAction(AcSDDrucken);
    TBSerDruck1->addSeparator();
    TBSerDruck1->addAction(ACSDTrennen);
    SDL->addWidget(TBSerDruck1);
    TBSerDruck2 = GroupToolBar(GBSerDruck, {AcSDEditModus});
    TBSerDruck2->addSeparator();
    TBSerDruck2->addActions({AcSDFirst, AcSDPrev});
    IISDRecNo = new TIntInput(TBSerDruck2);
    IISDRecNo->setObjectName(QStringLiteral("IISDRecNo"));
    // With both limits at 0 no record number can be entered before there are records.
    IISDRecNo->SetMin(0);
    IISDRecNo->SetMax(0);
    // Fixed so that the field does not take the space of the buttons beside it; five buttons of 22
    // pixels and this field make 5 * 22 + 64 = 174 pixels.
    IISDRecNo->setFixedWidth(64);
    TBSerDruck2->addWidget(IISDRecNo);
    TBSerDruck2->addActions({AcSDNext, AcSDLast});
    SDL->addWidget(TBSerDruck2);
    // Both bars fit the panel's width with small pictures and narrow margins.
    SDL->setContentsMargins(4, 4, 4, 4);
    // Replaces the sizes set by GroupToolBar. The first bar has nine buttons and four separators:
    // 9 * 22 = 198 of the 242 pixels inside the margins, which leaves 44 for the separators. At 25
    // pixels a button just 17 would remain.
    for (QToolBar* Bar : {TBSerDruck1, TBSerDruck2}) {
        Bar->setIconSize(QSize(16, 16));
        Bar->setContentsMargins(0, 0, 0, 0);
        // Walks over all entries. Separators and the record number field are not tool buttons, so
        // the cast gives null and they keep their own widths.
        for (QAction* A : Bar->actions())
            if (auto* Button = qobject_cast<QToolButton*>(Bar->widgetForAction(A)))
                Button->setFixedSize(22, 22);
    }
    // Called here rather than in CreateActions because the record number field and both bars exist
    // from this point on.
    ConnectSDActions();
    Column->addWidget(GBSerDruck);
    // Takes the inspector dock's height while the dock is empty.
    Column->addStretch(1);

    // Centre: label tabs with the canvas, hint line and position panel.
    PnCenter = new QWidget(PnClient);
    auto* CL = new QVBoxLayout(PnCenter);
    CL->setContentsMargins(0, 0, 0, 0);
    CL->setSpacing(2);
    TCPreview = new TPelTabControl(PnCenter);
    TCPreview->setObjectName(QStringLiteral("TCPreview"));
    // The canvas is a child of the tab control but not managed by a layout. A TTabChildLayout,
    // owned by the tab control, keeps it inside the page area, so one canvas serves all tabs and a
    // change of tab changes just its content.
    LWPreview = new TLayoutWindow(TCPreview);
    LWPreview->setObjectName(QStringLiteral("LWPreview"));
    LWPreview->SetAcceptFiles(true);
    LWPreview->SetCentered(false);
    LWPreview->SetUnitText(QStringLiteral("cm"));
    LWPreview->SetPrintScale(10);
    LWPreview->SetShowScrollBars(true);
    (void)new TTabChildLayout(TCPreview, LWPreview);
    // The canvas area takes the spare height; hint line and position panel below it keep their
    // own.
    CL->addWidget(TCPreview, 1);
    // This is the widget that MakeCurrent enters as HintLinePanel and that the destructor takes
    // out again, so the line of the current window shows the hints.
    PnStatus = new THintLinePanel(PnCenter);
    PnStatus->setObjectName(QStringLiteral("PnStatus"));
    CL->addWidget(PnStatus);
    PnInfos = new QWidget(PnCenter);
    PnInfos->setObjectName(QStringLiteral("PnInfos"));
    auto* InfoRow = new QHBoxLayout(PnInfos);
    InfoRow->setContentsMargins(4, 0, 4, 0);
    InfoRow->addWidget(new QLabel(QStringLiteral("Position (mm)  X: "), PnInfos));
    TxtPosX = new QLabel(PnInfos);
    // Minimum widths keep the row from twitching while the mouse moves and the numbers change
    // their length.
    TxtPosX->setMinimumWidth(50);
    InfoRow->addWidget(TxtPosX);
    InfoRow->addWidget(new QLabel(QStringLiteral("Y:"), PnInfos));
    TxtPosY = new QLabel(PnInfos);
    TxtPosY->setMinimumWidth(50);
    InfoRow->addWidget(TxtPosY);
    InfoRow->addStretch(1);
    LbHinweis = new QLabel(PnInfos);
    LbHinweis->setObjectName(QStringLiteral("LbHinweis"));
    InfoRow->addWidget(LbHinweis);
    LbCopyright = new QLabel(PnInfos);
    LbCopyright->setObjectName(QStringLiteral("LbCopyright"));
    InfoRow->addWidget(LbCopyright);
    BtnTest = new QPushButton(QStringLiteral("Test"), PnInfos);
    BtnTest->setObjectName(QStringLiteral("BtnTest"));
    InfoRow->addWidget(BtnTest);
    connect(BtnTest, &QPushButton::clicked, this, [this] { BtnTestClick(); });
    CL->addWidget(PnInfos);
    Row->addWidget(PnCenter, 1);

    // Right: the dock of the property panel.
    auto* Dock = new TEigenschaftenDock(PnClient);
    // The member has the plain widget type; the local variable keeps the real type because BtnOpen
    // is needed further down.
    PnEigenschaften = Dock;
    PnEigenschaften->setObjectName(QStringLiteral("PnEigenschaften"));
    // Starts folded: 20 scaled pixels are below the limit of 30, at which the dock stops painting
    // its caption and hides its button.
    PnEigenschaften->setFixedWidth(ScaleDpi(20));
    BtnOpenEigenschaften = new QToolButton(PnEigenschaften);
    BtnOpenEigenschaften->setObjectName(QStringLiteral("BtnOpenEigenschaften"));
    BtnOpenEigenschaften->setText(QStringLiteral("«"));
    BtnOpenEigenschaften->setToolTip(QStringLiteral("Ausklappen"));
    BtnOpenEigenschaften->setAutoRaise(true);
    // From now on the dock positions the button and switches it on and off in resizeEvent; its
    // place is not set here.
    Dock->BtnOpen = BtnOpenEigenschaften;
    Row->addWidget(PnEigenschaften);
    // The panel is created inside the dock and folded at once, which matches the narrow width set
    // above.
    TFraEigenschaften* Panel = TFraEigenschaften::DockTo(PnEigenschaften);
    Panel->Collapse();
    // Asks for the panel at the time of the click instead of keeping the pointer from above. If no
    // panel exists by then, the click does nothing.
    connect(BtnOpenEigenschaften, &QToolButton::clicked, this, [] {
        if (TFraEigenschaften* P = TFraEigenschaften::Instance())
            P->Expand();
    });
}

void TFrmMain::CreatePopupMenus()
{
    PMHistory = new QMenu(this);
    PMHistory->setObjectName(QStringLiteral("PMHistory"));
    PMDrucken = new QMenu(this);
    PMDrucken->setObjectName(QStringLiteral("PMDrucken"));
    MIDruckerSeparator = PMDrucken->addSeparator();
    MIDruckerSeparator->setData(-1);
    PMDrucken->addAction(AcDruckerEinrichten);
    // The button comes from a cast in CreateToolBars that can give null. Without it the menu still
    // exists, but there is no button to open it from.
    if (TBDateiDrucken) {
        TBDateiDrucken->setMenu(PMDrucken);
        // Splits the button: a click on the main part still prints, and the arrow opens the menu.
        // Another popup mode could make the click open the menu instead.
        TBDateiDrucken->setPopupMode(QToolButton::MenuButtonPopup);
    }

    PMFeld = new QMenu(this);
    PMFeld->setObjectName(QStringLiteral("PMFeld"));
    MITextLinks = PMFeld->addAction(QStringLiteral("Text linksbündig"));
    MITextZentriert = PMFeld->addAction(QStringLiteral("Text zentriert"));
    MITextRechts = PMFeld->addAction(QStringLiteral("Text rechtbündig"));
    MITextBlock = PMFeld->addAction(QStringLiteral("Blocksatz"));
    // The loop variable is captured by value, so each connection keeps its own item. The items are
    // checkable to show the alignment in force, and the handler learns from the pointer which one
    // was chosen.
    for (QAction* A : {MITextLinks, MITextZentriert, MITextRechts, MITextBlock}) {
        A->setCheckable(true);
        connect(A, &QAction::triggered, this, [this, A] { MITextAusrichtungClick(A); });
    }
    PMFeld->addSeparator();
    PMFeld->addActions({AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight});
    PMFeld->addSeparator();
    QMenu* Anordnen = PMFeld->addMenu(QStringLiteral("&Anordnen"));
    Anordnen->addActions({AcAnordnenVorne, AcAnordnenHinten, AcAnordnen1Vorne, AcAnordnen1Hinten});
    PMFeld->addSeparator();
    // Items of their own: the menu hides them without hiding the tool bar's and main menu's.
    MIFeldPosEtikett1 = MenuOwnItemOf(PMFeld, AcPosEtikett1);
    MIFeldPosEtikett2 = MenuOwnItemOf(PMFeld, AcPosEtikett2);
    PMFeld->addSeparator();
    // The submenu works with numbers: the signal of the menu covers its items, and the number
    // stored in the chosen one goes to DoEigenschaften. The entry for the property used last
    // carries -1, which cannot be mistaken for a position counted from 0.
    PMFeldEigenschaften = PMFeld->addMenu(QStringLiteral("&Eigenschaften"));
    MIFeldEigenschaftenZuletzt = PMFeldEigenschaften->addAction(QStringLiteral("Zuletzt ausgewählte &Eigenschaft"));
    MIFeldEigenschaftenZuletzt->setData(-1);
    PMFeldEigenschaften->setDefaultAction(MIFeldEigenschaftenZuletzt);
    // Connected to the menu and not to single items, so entries added later work without a
    // connection of their own. They do need data: an item without it would arrive as 0.
    connect(PMFeldEigenschaften, &QMenu::triggered, this,
            [this](QAction* Item) { DoEigenschaften(Item->data().toInt()); });
    MIBildEigenschaften = PMFeld->addAction(QStringLiteral("&Bild-Eigenschaften"));
    connect(MIBildEigenschaften, &QAction::triggered, this, [this] { EditBildQuelle(); });
    PMFeld->addAction(AcFeldTextZuVarText);
    // Runs before the menu appears, so that entries and check marks can be matched to the selected
    // object each time.
    connect(PMFeld, &QMenu::aboutToShow, this, [this] { PMFeldPopup(); });

    PMBlatt = new QMenu(this);
    PMBlatt->setObjectName(QStringLiteral("PMBlatt"));
    PMBlatt->addAction(AcLayoutBlatt);
    // Own items again, so that this menu can hide them for a given click position while the
    // commands stay visible in the main menu and the tool bar.
    MIBlattLayoutBereich = MenuOwnItemOf(PMBlatt, AcLayoutBereich);
    PMBlatt->addSeparator();
    MIBlattPasteBild = MenuOwnItemOf(PMBlatt, AcEditPasteBild);
    PMBlatt->addSeparator();
    MINeueHLinie = PMBlatt->addAction(QStringLiteral("Neue horizontale Führungslinie"));
    MINeueVLinie = PMBlatt->addAction(QStringLiteral("Neue vertikale Führungslinie"));
    MINeue45Linie = PMBlatt->addAction(QStringLiteral("Neue um 45° gedrehte Führungslinie"));
    MINeueM45Linie = PMBlatt->addAction(QStringLiteral("Neue um -45° gedrehte Führungslinie"));
    connect(MINeueHLinie, &QAction::triggered, this, [this] { MINeueHLinieClick(); });
    connect(MINeueVLinie, &QAction::triggered, this, [this] { MINeueVLinieClick(); });
    connect(MINeue45Linie, &QAction::triggered, this, [this] { MINeue45LinieClick(); });
    connect(MINeueM45Linie, &QAction::triggered, this, [this] { MINeueM45LinieClick(); });
    // The flag is set before PMBlattPopup runs and stays set until the chosen command is through.
    // Code called from this menu can thereby tell that it was started there and not from the menu
    // bar.
    connect(PMBlatt, &QMenu::aboutToShow, this, [this] {
        FBlattMenu = true;
        PMBlattPopup(PMBlatt);
    });
    // A command chosen from the menu runs right after it hides.
    connect(PMBlatt, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { FBlattMenu = false; }); });
}

void TFrmMain::ConnectCanvas()
{
    // Mouse, paint, file and scroll events of the canvas are passed on to methods of the window.
    // The functions capture this window, and the canvas is one of its child widgets. They are
    // single function slots, not signals: a second assignment replaces the first.
    TLayoutWindow* W = LWPreview;
    W->OnLayoutMouseDown = [this](QObject* S, TMouseButton B, TShiftState Sh, int32_t X, int32_t Y) {
        LWPreviewLayoutMouseDown(S, B, Sh, X, Y);
    };
    W->OnLayoutMouseMove = [this](QObject* S, TShiftState Sh, int32_t X, int32_t Y) {
        LWPreviewLayoutMouseMove(S, Sh, X, Y);
    };
    W->OnLayoutMouseUp = [this](QObject* S, TMouseButton B, TShiftState Sh, int32_t X, int32_t Y) {
        LWPreviewLayoutMouseUp(S, B, Sh, X, Y);
    };
    W->OnLayoutDblClick = [this](QObject* S) { LWPreviewLayoutDblClick(S); };
    W->OnLayoutMouseLeaving = [this](QObject* S) { LWPreviewLayoutMouseLeaving(S); };
    W->OnPaint = [this](QObject* S) { LWPreviewPaint(S); };
    // Accept is an output: the handler decides there, while files are held over the canvas,
    // whether they may be dropped.
    W->OnAcceptFiles = [this](QObject* S, const TStrings& Files, bool& Accept) { LWPreviewAcceptFiles(S, Files, Accept); };
    W->OnDropFiles = [this](QObject* S, const TStrings& Files, TPoint P) { LWPreviewDropFiles(S, Files, P); };
    W->SetAcceptFiles(true);
    W->OnClick = [this](QObject* S) { LWPreviewClick(S); };
    // The position comes by reference, so the handler can correct it before the scrolling takes
    // effect. The zoom bar below works in the same way.
    W->OnHorzScroll = [this](QObject* S, TScrollCode C, int32_t& P) { LWPreviewHorzScroll(S, C, P); };
    W->OnVertScroll = [this](QObject* S, TScrollCode C, int32_t& P) { LWPreviewVertScroll(S, C, P); };
    // Needs FServices, created at the start of the constructor. The watcher reports size changes
    // of the canvas, which the canvas has no slot for here.
    FServices->ResizeWatch = new TResizeWatch(W, [this] { LWPreviewResize(LWPreview); });
    ZTBZoom->OnScroll = [this](QObject* S, TScrollCode C, int32_t& P) { ZTBZoomScroll(S, C, P); };
    TCPreview->OnChange = [this](QObject* S) { TCPreviewChange(S); };
    // Called before the change and able to refuse it: if the handler sets Allow to false, the old
    // tab stays. OnChange above follows just after a change has happened.
    TCPreview->OnChanging = [this](QObject* S, bool& Allow) { TCPreviewChanging(S, Allow); };
    TCPreview->OnGetImageIndex = [this](QObject* S, int32_t Tab, int32_t& Image) {
        TCPreviewGetImageIndex(S, Tab, Image);
    };
}

void TFrmMain::SetActionHelpTopics()
{
    // F1 on the canvas, a tool bar or an item without a topic of its own: the window's topic.
    setProperty("HelpContext", HelpCtx::Hauptfenster);
    // F1 on a highlighted menu item asks for its action's topic.
    const std::pair<int32_t, std::vector<QAction*>> Topics[] = {
        {HelpCtx::MenueDatei,
         {AcDateiNeu, AcDateiOeffnen, AcDateiSpeichern, AcDateiSpeichernUnter, AcDateiDrucken,
          AcDruckerEinrichten, AcDateiBeenden}},
        {HelpCtx::MenueBearbeiten,
         {AcEditUndo, AcEditCut, AcEditCopy, AcEditPaste, AcEditDelete, AcEditDuplicate, AcEditClone}},
        {HelpCtx::MenueEtikett, {AcLayoutBlatt, AcLayoutBereich}},
        {HelpCtx::NeueFelder,
         {AcFelderPfeil, AcFelderText, AcFelderRahmen, AcFelderBild, AcFelderGrafik, AcFelderFlaeche,
          AcFelderForm, AcFelderLinie, AcFelderTabelle, AcFelderStrichcode, AcFelderEigenschaft}},
        {HelpCtx::PositionFeld,
         {AcPosBereichLeft, AcPosBereichHCenter, AcPosBereichRight, AcPosBereichTop, AcPosBereichVCenter,
          AcPosBereichBottom, AcPosEtikett1, AcPosEtikett2}},
        {HelpCtx::GruppeAusrichten,
         {AcGruppeHLeft, AcGruppeHCenter, AcGruppeHCentered, AcGruppeHSame, AcGruppeHRight, AcGruppeVTop,
          AcGruppeVCenter, AcGruppeVCentered, AcGruppeVSame, AcGruppeVBottom, ACGruppeBreite, AcGruppeHoehe}},
        {HelpCtx::Ansicht,
         {AcAnzeigeVorschau, AcAnzeigeEntwurf, AcAnzeigeMarkI, AcAnzeigeFeld, AcAnzeigeAktualisieren}},
        {HelpCtx::DirekteHilfe, {MIHilfeDirekt}},
        {HelpCtx::Inhalt, {MIHilfeInhalt}},
    };
    // The topic is stored as a property under the same name as the window's own. An action missing
    // from the table, such as AcEditRedo, gets none and so falls back on the topic of the window.
    // Were an action listed twice, the later row would win.
    for (const auto& [Topic, Actions] : Topics)
        for (QAction* A : Actions)
            if (A)
                A->setProperty("HelpContext", Topic);
}

void TFrmMain::HideAbsentActions()
{
    // Commands whose units are not part of the program yet stay out of menus and tool bars.
    for (QAction* A :
         {AcFelderObjekt, AcFelderSammel})
        A->setVisible(false);
    // A submenu is hidden through the action that represents it in its parent menu; hiding the
    // QMenu itself would just close the popup.
    PMFeldEigenschaften->menuAction()->setVisible(false);
}

void TFrmMain::UpdateActionIcons()
{
    // Without the shared module there are no pictures. The actions then keep their texts, and the
    // method can be called again once the module exists.
    if (!DMZentral)
        return;
    TCPreview->SetImages(DMZentral->ILMenue22);
    // Direct children are the actions made by NewAction. The recursive search would also find
    // items owned by menus, whose copies already follow their original through its changed signal.
    for (QAction* A : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (!A->objectName().isEmpty()) {
            const QIcon Icon = DMZentral->MenuIcon(A->objectName());
            // A name without a picture gives an empty icon. Setting it would wipe out an icon the
            // action already has.
            if (!Icon.isNull())
                A->setIcon(Icon);
        }
}

void TFrmMain::showEvent(QShowEvent* Event)
{
    // The base class handles the event first; the split look of the print button is then confirmed
    // on each showing.
    QMainWindow::showEvent(Event);
    if (TBDateiDrucken)
        TBDateiDrucken->setPopupMode(QToolButton::MenuButtonPopup);
}

// ---------------------------------------------------------------- label tabs

void TFrmMain::FillPreviewTabs()
{
    // Read before ClearTabs, which drops the selection along with the tabs.
    const int32_t Alt = TCPreview->TabIndex();
    TCPreview->ClearTabs();
    // Without a layout the control stays empty, and neither branch at the end selects anything.
    if (TQorLayout* Layout = FLayout) {
        TStringList Tabs;
        Layout->GetPreviewTabs(&Tabs);
        for (int32_t I = 0; I < Tabs.Count(); ++I)
            TCPreview->AddTab(Tabs.Strings(I), Tabs.Objects(I));
    }
    // Keeps the selected position where it still exists. With index 2 selected and four new tabs
    // it stays at 2; with two new tabs 2 < 2 fails and the first tab is chosen. The same happens
    // for -1, when nothing was selected before.
    if (Alt >= 0 && Alt < TCPreview->TabCount())
        TCPreview->SetTabIndex(Alt);
    else if (TCPreview->TabCount() > 0)
        TCPreview->SetTabIndex(0);
}

TLayoutBereich* TFrmMain::TabBereich(int32_t Index) const
{
    // An index outside the tabs gives null, so the result of TabIndex() can be passed in even when
    // no tab is selected.
    if (Index < 0 || Index >= TCPreview->TabCount())
        return nullptr;
    // The cast is unchecked. It relies on GetPreviewTabs attaching a TLayoutBereich to every tab,
    // so other kinds of objects must not be put into these tabs. The area is not owned by the tab.
    return static_cast<TLayoutBereich*>(TCPreview->TabObject(Index));
}

int32_t TFrmMain::TabIndex() const
{
    return TCPreview->TabIndex();
}

void TFrmMain::SetTabIndex(int32_t Index)
{
    // Passes the index on without testing it, unlike TabBereich; FillPreviewTabs does its own
    // range check before selecting.
    TCPreview->SetTabIndex(Index);
}

int32_t TFrmMain::TabCount() const
{
    return TCPreview->TabCount();
}

void TFrmMain::Redraw()
{
    // Does nothing while there is no canvas, so it can be called without knowing how far the
    // window has been built.
    if (LWPreview)
        LWPreview->LayoutUpdate();
}
