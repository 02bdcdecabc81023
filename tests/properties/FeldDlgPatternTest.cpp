// The field dialog pattern on a small dialog kind of its own: live editing, take-over, reset,
// the close query, pages, the page menu and the corner buttons of the button strip.
#include "TestSupport.h"
#include "app/ProgOptionen.h"
#include "controls/MyTabCtrls.h"
#include "document/DesignState.h"
#include "document/FeldFlaeche.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "platform/win/WorkArea.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_DlgButtons.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <memory>

namespace FeldDlgPatternTest {

namespace {

// Five pages; pages 1 and 4 need the field's region. Page 0 holds an input for the field's
// x position in millimetres (0 ... 100).
class TDlgTestFeld : public TFeldDlgBasis
{
public:
    // The base class receives a field of its own, without a region. The input's handlers and the
    // five pages are set up first, and FormCreate runs last, when all of them exist.
    TDlgTestFeld() : TFeldDlgBasis(std::make_unique<TFeldFlaeche>(nullptr, nullptr, 0, 0))
    {
        Input = new TFloatInput();
        Input->SetMin(0);
        Input->SetMax(100);
        Input->SetPrecision(1);
        // The input is in millimetres and the field counts in tenths: 20 becomes a position of
        // 200. The handler may also run while no field is being edited, hence the test of
        // FOrgFeld.
        Input->OnChangeValue = [this](QObject*) {
            if (FOrgFeld)
                FOrgFeld->SetPosX(float(Input->Value() * 10.0));
            Changed();
        };
        // Typing only enables the strip.
        Input->OnChangeText = [this](QObject*) { FraDlgButtons->SetEnabled(true); };
        // Takes the range error without doing anything. That such a value still cannot be
        // confirmed is checked by InvalidInputBlocksConfirming.
        Input->OnRangeError = [](QObject*, const QString&, const QString&, const QString&) {};
        // The last number before the widget is the page's help topic: the page at index 2 has 13,
        // the one at index 3 has 14.
        AddPage("Eins", 1, 11, Input);
        AddPage("Zwei", 2, 12, nullptr);
        AddPage("Drei", 3, 13, nullptr);
        AddPage("Vier", 4, 14, nullptr);
        AddPage("Fünf", 5, 15, nullptr);
        FormCreate();
    }

    // One state for this dialog kind, kept from one opening to the next. It holds the dialog
    // itself, the page last shown and the window position, which the tests for remembering rely
    // on.
    static TFeldDlgState& State()
    {
        static TFeldDlgState state;
        return state;
    }
    // The static state outlives a test, so the fixture clears it at its end. The next test then
    // gets a new dialog, page 0 and no remembered position.
    static void FreeState()
    {
        State().Form.reset();
        State().PageIndex = State().Left = State().Top = 0;
        State().PageList.reset();
    }
    // Creates the dialog at the first call and hands out the same one afterwards. The cast relies
    // on the state holding no other kind of dialog than this one.
    static TDlgTestFeld* Form()
    {
        if (!State().Form)
            State().Form = std::make_unique<TDlgTestFeld>();
        return static_cast<TDlgTestFeld*>(State().Form.get());
    }
    // A PageIndex of -1 opens the page that was shown last. The result is true only when the
    // dialog was confirmed; a take-over followed by cancel gives false.
    static bool Execute(TFeldBasis* Feld, int32_t PageIndex)
    {
        return Form()->ExecuteDlg(State(), TQorDocument::Current(), Feld, nullptr, PageIndex);
    }
    // Works without opening the dialog: the page list is built from the form, and the menu is then
    // filled from that list.
    static void FillPagesMenu(QMenu* Menu)
    {
        BuildPageList(State(), Form());
        FillMenuFromPages(State(), Menu);
    }

    TFloatInput* Input = nullptr;
    // Counts the calls of LoadFrames over the life of the dialog, so a test has to compare with an
    // earlier value and not with a fixed number.
    int Loads = 0;

protected:
    void LoadFrames() override
    {
        ++Loads;
        // The way back from tenths to millimetres: a position of 100 shows as 10.0.
        Input->SetValue(FOrgFeld->PosX() / 10.0);
    }
    // The index counts from zero, so these are the pages "Zwei" and "Fünf".
    bool PageNeedsBereich(int32_t Index) const override { return Index == 1 || Index == 4; }
};

// Answers the next message box of D with Answer while Action runs; the number of boxes answered.
int Answering(TExtDialog* D, int32_t Answer, const std::function<void()>& Action)
{
    int asked = 0;
    // Action does not return while a message box is open. The timer still fires in the event loop
    // of the box, and that is where the answer is given.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // DlgForm is tested at each tick because the box may not be open yet. If none opens, asked
        // stays 0, which is how the tests notice a close without a question.
        if (TExtDlgWindow* w = D->DlgForm()) {
            ++asked;
            w->done(Answer);
        }
    });
    timer.start();
    Action();
    timer.stop();
    return asked;
}

class FeldDlgPattern : public ::testing::Test
{
protected:
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldFlaeche* Feld = nullptr;
    // What the test does in the open dialog. It is called by the replaced RunModal and may be left
    // empty.
    std::function<void(TDlgTestFeld* Form)> Script;
    // The function that was in RunModal before, put back by the destructor.
    std::function<int32_t(TFeldDlgBasis*)> OldRun;

    FeldDlgPattern()
    {
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        // The field starts at x 100, the value that the tests expect back after a reset or a
        // cancel.
        Feld = new TFeldFlaeche(&Region, nullptr, 100, 50);
        Felder.Add(Feld);
        Feld->SetWidth(200);
        Feld->SetHeight(100);
        OldRun = TFeldDlgBasis::RunModal;
        // Stands in for the modal loop: the dialog is shown and the script runs straight through.
        // A script that closes the dialog sets the result by that; one that leaves it open counts
        // as a cancel, so Execute always returns.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlgTestFeld*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
        // The document is shared by all tests, so its modified flag is cleared before the test
        // starts.
        TQorDocument::Current().SetGeaendert(false);
    }
    // RunModal goes back first, because the replacement holds a pointer to this fixture. The
    // dialog is freed while the undo list and the field list are still registered, and only then
    // are these two taken out. The work area source is reset for the test that puts in its own.
    ~FeldDlgPattern() override
    {
        TFeldDlgBasis::RunModal = OldRun;
        SetWorkAreaSource(nullptr);
        TDlgTestFeld::FreeState();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }

    // The texts from the oldest step to the newest: item 0 is the step that was recorded first.
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
    // A change as a frame makes it: into the field, then the live change.
    static void Change(TDlgTestFeld* F, float PosX)
    {
        F->FOrgFeld->SetPosX(PosX);
        F->Changed();
    }
    // Stands for the state of the strip, as this button is switched together with those for
    // take-over and reset.
    static bool OkEnabled(TDlgTestFeld* F) { return F->FraDlgButtons->BtnUebernehmen->isEnabled(); }
};

TEST_F(FeldDlgPattern, ConfirmCancelAndTakeOverRecordTheRightSteps)
{
    struct Case
    {
        const char* Name;
        bool IstNeu;
        std::function<void(TDlgTestFeld*)> Script;
        bool Confirmed;
        QStringList Steps;
        float PosX;
        bool IstNeuAfter;
        // The layout's modified flag: set by OK and by take-over.
        bool Modified;
    };
    // A new field can be confirmed without a change, as adding it is a step in itself. It is
    // recorded as "neu", while a later change to a field that is no longer new is recorded as
    // "geändert".
    const std::vector<Case> cases = {
        {"new, OK at once",
         true,
         [](TDlgTestFeld* F) { F->FraDlgButtons->BtnUebernehmen->click(); },
         true,
         {"neu"},
         100,
         false,
         true},
        {"new, change, cancel",
         true,
         [](TDlgTestFeld* F) {
             // Cancelling puts 100 back, records nothing and leaves the field marked as new.
             Change(F, 300);
             F->FraDlgButtons->BtnVerwerfen->click();
         },
         false,
         {},
         100,
         true,
         false},
        {"change, take over, change, cancel",
         true,
         [](TDlgTestFeld* F) {
             // The take-over makes 300 the state to go back to, records "neu" and clears the new
             // mark. The 400 set afterwards is dropped by cancel, which returns to 300 and not to
             // 100. Execute gives false, yet the step and the modified flag remain.
             Change(F, 300);
             F->FraDlgButtons->BtnZuweisen->click();
             EXPECT_FALSE(OkEnabled(F));
             Change(F, 400);
             F->FraDlgButtons->BtnVerwerfen->click();
         },
         false,
         {"neu"},
         300,
         false,
         true},
        {"take over, then OK",
         true,
         [](TDlgTestFeld* F) {
             // Two steps arise: the take-over records "neu" and clears the mark, so the
             // confirmation with 400 is already a change to an existing field.
             Change(F, 300);
             F->FraDlgButtons->BtnZuweisen->click();
             Change(F, 400);
             F->FraDlgButtons->BtnUebernehmen->click();
         },
         true,
         {"neu", "geändert"},
         400,
         false,
         true},
        {"existing, change, OK",
         false,
         [](TDlgTestFeld* F) {
             // An existing field opens with nothing to confirm; the first change switches the
             // button on.
             EXPECT_FALSE(OkEnabled(F));
             Change(F, 250);
             EXPECT_TRUE(OkEnabled(F));
             F->FraDlgButtons->BtnUebernehmen->click();
         },
         true,
         {"geändert"},
         250,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The undo list, the field and the document are shared by all cases, so each case sets
        // them back before it opens the dialog.
        Undo.Clear();
        Feld->SetPosX(100);
        Feld->SetIstNeu(c.IstNeu);
        TQorDocument::Current().SetGeaendert(false);
        Script = [&](TDlgTestFeld* F) {
            // Checked before the case's own script makes a change: on opening, confirming is
            // possible exactly when the field is new.
            EXPECT_EQ(OkEnabled(F), c.IstNeu);
            c.Script(F);
        };
        EXPECT_EQ(TDlgTestFeld::Execute(Feld, 0), c.Confirmed);
        EXPECT_EQ(Steps(), c.Steps);
        EXPECT_FLOAT_EQ(Feld->PosX(), c.PosX);
        EXPECT_EQ(Feld->IstNeu(), c.IstNeuAfter);
        EXPECT_EQ(TQorDocument::Current().Geaendert(), c.Modified);
    }
}

TEST_F(FeldDlgPattern, ChangedStepRestoresTheTakenOverState)
{
    Feld->SetIstNeu(false);
    Script = [](TDlgTestFeld* F) {
        Change(F, 300);
        F->FraDlgButtons->BtnZuweisen->click();
        Change(F, 400);
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    // Fatal, as are the checks of the steps and the pointers below, because what follows reads the
    // two undo items and would have nothing to read without them.
    ASSERT_TRUE(TDlgTestFeld::Execute(Feld, 0));
    ASSERT_EQ(Steps(), (QStringList{"geändert", "geändert"}));
    // The take-over's step keeps the field as it was opened, the confirmation's as it was
    // taken over.
    const auto* first = dynamic_cast<const TUndoField*>(Undo.UndoItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->FFeld->PosX(), 100);
    const auto* step = dynamic_cast<const TUndoField*>(Undo.UndoItem(1));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->FAction, uaFieldChanged);
    // The step holds a field object of its own and names the edited one by its ID. That is why its
    // position can be 300 while the field itself is already at 400.
    EXPECT_EQ(step->FeldID(), Feld->ID());
    EXPECT_FLOAT_EQ(step->FFeld->PosX(), 300);
    EXPECT_FLOAT_EQ(Feld->PosX(), 400);
}

TEST_F(FeldDlgPattern, ResetRestoresAndTheCloseBoxAsksOnlyWithChanges)
{
    Feld->SetIstNeu(false);
    // Starts with a value that no count can have, so a script that never ran would not pass as
    // "not asked".
    int asked = -1;
    Script = [&](TDlgTestFeld* F) {
        // Opening the dialog has already loaded the frames, so only the difference counts: the
        // reset must load them exactly once more.
        const int loads = F->Loads;
        Change(F, 300);
        F->FraDlgButtons->BtnReset->click();
        EXPECT_FLOAT_EQ(Feld->PosX(), 100);
        EXPECT_EQ(F->Loads, loads + 1);
        EXPECT_DOUBLE_EQ(F->Input->Value(), 10.0);
        EXPECT_FALSE(OkEnabled(F));
        EXPECT_FALSE(F->FraDlgButtons->BtnReset->isEnabled());
        // After the reset nothing is pending and the window closes without a question. The
        // prepared Yes is not used, and the count is 0.
        asked = Answering(F->FraDlgButtons->DlgDoCancel, mrDlgYes, [&] { F->close(); });
        EXPECT_FALSE(F->isVisible());
    };
    EXPECT_FALSE(TDlgTestFeld::Execute(Feld, 0));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(Steps().isEmpty());

    // With pending changes: No keeps the dialog and its changes, Yes discards them.
    Script = [&](TDlgTestFeld* F) {
        // Opened a second time with the same dialog. The first close is answered with No and
        // leaves 300 in the field, the second with Yes, after which the field is back at 100.
        Change(F, 300);
        asked = Answering(F->FraDlgButtons->DlgDoCancel, mrDlgNo, [&] { F->close(); });
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(F->isVisible());
        EXPECT_FLOAT_EQ(Feld->PosX(), 300);
        asked = Answering(F->FraDlgButtons->DlgDoCancel, mrDlgYes, [&] { F->close(); });
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(F->isVisible());
    };
    EXPECT_FALSE(TDlgTestFeld::Execute(Feld, 0));
    EXPECT_FLOAT_EQ(Feld->PosX(), 100);
    EXPECT_TRUE(Steps().isEmpty());
}

TEST_F(FeldDlgPattern, InvalidInputBlocksConfirming)
{
    Feld->SetIstNeu(false);
    // A lambda cannot skip the test from inside. It notes here that no window became active, and
    // the skip follows after Execute has returned.
    bool active = true;
    Script = [&](TDlgTestFeld* F) {
        QApplication::setActiveWindow(F);
        if (!QTest::qWaitForWindowActive(F)) {
            active = false;
            return;
        }
        F->Input->SetFocus();
        F->Input->SelectAll();
        // 150 lies above the maximum of 100. Typing it still switches the strip on, so the buttons
        // can be clicked and have to refuse the value themselves.
        QTest::keyClicks(F->Input->Edit(), "150");
        ASSERT_TRUE(OkEnabled(F));
        // Neither OK nor take-over may close the dialog, change the field or record a step while
        // the input is out of range.
        F->FraDlgButtons->BtnUebernehmen->click();
        EXPECT_TRUE(F->isVisible());
        F->FraDlgButtons->BtnZuweisen->click();
        EXPECT_TRUE(F->isVisible());
        EXPECT_FLOAT_EQ(Feld->PosX(), 100);
        EXPECT_TRUE(Steps().isEmpty());
        // Gives events still waiting in the queue time to be handled before the input gets the
        // focus again.
        QTest::qWait(20);
        // A valid value typed and confirmed at once is taken over before the step.
        F->Input->SetFocus();
        F->Input->SelectAll();
        // The button is clicked while the focus is still in the input. The typed 20 has to reach
        // the field first, as 200, so that the step and the result contain it.
        QTest::keyClicks(F->Input->Edit(), "20");
        F->FraDlgButtons->BtnUebernehmen->click();
        EXPECT_FALSE(F->isVisible());
    };
    const bool confirmed = TDlgTestFeld::Execute(Feld, 0);
    if (!active)
        GTEST_SKIP() << "no active window on this platform";
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Steps(), QStringList{"geändert"});
    EXPECT_FLOAT_EQ(Feld->PosX(), 200);
}

TEST_F(FeldDlgPattern, PagesShownAndRemembered)
{
    struct Case
    {
        const char* Name;
        bool Region;
        int32_t PageIndex;
        int32_t Expected;
    };
    // Pages 1 and 4 need a region; a hidden or unknown page gives page 0.
    const Case cases[] = {
        {"first opening, last page", true, -1, 0},
        {"page 3", true, 3, 3},
        {"remembered", true, -1, 3},
        {"hidden page 1", false, 1, 0},
        {"hidden page 4", false, 4, 0},
        {"shown page 2", false, 2, 2},
        {"remembered 2", false, -1, 2},
        {"unknown page", true, 9, 0},
    };
    // The cases build on one another, because the page shown last is remembered: -1 gives 3 after
    // the case with page 3, and 2 after the one with page 2. Changing their order changes the
    // expected pages.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Feld->SetIstNeu(false);
        // Without a region the field loses the two pages that need one.
        Feld->SetBereich(c.Region ? &Region : nullptr);
        int32_t shown = -1;
        // The visibility of the tabs and of the menu items, read in page order, so that the two
        // lists can be compared directly.
        std::vector<bool> tabs, items;
        Script = [&](TDlgTestFeld* F) {
            shown = F->PageControl1->ActivePageIndex();
            for (int32_t i = 0; i < F->PageControl1->PageCount(); ++i)
                tabs.push_back(F->PageControl1->Pages(i)->TabVisible());
            for (QAction* a : F->PMTabSheets->actions())
                items.push_back(a->isVisible());
        };
        TDlgTestFeld::Execute(Feld, c.PageIndex);
        EXPECT_EQ(shown, c.Expected);
        const std::vector<bool> all(5, true);
        const std::vector<bool> some = {true, false, true, true, false};
        EXPECT_EQ(tabs, c.Region ? all : some);
        // The page menu must offer the same pages as the tabs, so a hidden page is hidden in both.
        EXPECT_EQ(items, tabs);
    }
}

TEST_F(FeldDlgPattern, PositionRememberedAndHelpFollowsThePage)
{
    Script = [](TDlgTestFeld* F) {
        F->move(300, 200);
        F->PageControl1->SetActivePageIndex(2);
        // Called by hand after the page is set. The page at index 2 brings its help topic 13 with
        // it.
        F->PageControl1Change();
        EXPECT_EQ(F->FormHelpContext, 13);
    };
    int32_t helped = 0;
    // The help function is a static member shared by all field dialogs. It is kept here and put
    // back below, since the replacement writes into a local variable.
    auto oldHelp = TFeldDlgBasis::ShowHelpTopic;
    TFeldDlgBasis::ShowHelpTopic = [&](int32_t Context) { helped = Context; };
    TDlgTestFeld::Execute(Feld, 0);
    EXPECT_EQ(TDlgTestFeld::State().Left, 300);
    EXPECT_EQ(TDlgTestFeld::State().Top, 200);
    QPoint pos;
    // The second opening asks for the remembered page with -1. The dialog must stand where it was
    // left, and the help button must ask for the topic of that page, although no page was chosen
    // this time.
    Script = [&](TDlgTestFeld* F) {
        pos = F->pos();
        F->FraDlgButtons->BtnHilfe->click();
    };
    TDlgTestFeld::Execute(Feld, -1);
    TFeldDlgBasis::ShowHelpTopic = oldHelp;
    EXPECT_EQ(pos, QPoint(300, 200));
    EXPECT_EQ(helped, 13);
}

TEST_F(FeldDlgPattern, RightClickOnATabPopsThePageMenu)
{
    Feld->SetBereich(nullptr);
    // Each start value is the opposite of the expected one, so the checks fail if the script does
    // not run.
    bool overTab = false, elsewhere = true, left = true;
    int32_t page = -1, help = -1;
    QStringList items;
    Script = [&](TDlgTestFeld* F) {
        // Sends the release straight to the page control and reports whether the menu came up. The
        // menu is hidden again at once, so that one try cannot pass for the next.
        auto release = [&](QPoint At, Qt::MouseButton Button) {
            QMouseEvent e(QEvent::MouseButtonRelease, QPointF(At), F->PageControl1->mapToGlobal(QPointF(At)),
                          Button, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(F->PageControl1, &e);
            const bool shown = F->PMTabSheets->isVisible();
            F->PMTabSheets->hide();
            return shown;
        };
        const QPoint tab = F->PageControl1->TabRect(1).center();
        overTab = release(tab, Qt::RightButton);
        left = release(tab, Qt::LeftButton);
        elsewhere = release(F->PageControl1->rect().center(), Qt::RightButton);
        for (QAction* a : F->PMTabSheets->actions())
            if (a->isVisible())
                items << a->text();
        // The index counts the hidden items too: entry 3 is "Vier", the page at index 3, although
        // it is the third visible item.
        F->PMTabSheets->actions()[3]->trigger();
        page = F->PageControl1->ActivePageIndex();
        help = F->FormHelpContext;
    };
    TDlgTestFeld::Execute(Feld, 0);
    EXPECT_TRUE(overTab);
    EXPECT_FALSE(left);
    EXPECT_FALSE(elsewhere);
    // Pages 1 and 4 are hidden for a field without a region.
    EXPECT_EQ(items, (QStringList{"Eins", "Drei", "Vier"}));
    EXPECT_EQ(page, 3);
    EXPECT_EQ(help, 14);
}

TEST_F(FeldDlgPattern, FillPagesMenuTwiceKeepsTheFirstItemAndOneItemPerPage)
{
    QMenu menu;
    QAction* first = menu.addAction("Zuletzt ausgewählte &Eigenschaft");
    // The data of an item is the page to open; -1 stands for the page used last.
    first->setData(-1);
    TDlgTestFeld::FillPagesMenu(&menu);
    // Filling again must replace the page items and not add to them: one fixed item and five pages
    // make six, not eleven.
    TDlgTestFeld::FillPagesMenu(&menu);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 6);
    // Compares the pointer, so the fixed item must still be the same object and not a new one with
    // the same text.
    EXPECT_EQ(items[0], first);
    const QStringList captions = {"Eins", "Zwei", "Drei", "Vier", "Fünf"};
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(items[i]->text(), captions[i - 1]);
        // The fixed item shifts the pages by one: item 1 is "Eins" and carries page 0.
        EXPECT_EQ(items[i]->data().toInt(), i - 1);
    }
}

TEST_F(FeldDlgPattern, CornerButtonsUseTheWorkAreaEdges)
{
    // The area starts at y 27 and not at 0, so a position worked out from the height alone would
    // be noticed. Its lower edge is 27 + 997 = 1024.
    const QRect area(0, 27, 1280, 997);
    SetWorkAreaSource([&](const QWidget*) { return area; });
    struct Case
    {
        const char* Name;
        // A pointer to a member, so that the table can name the button before a dialog exists; the
        // script applies it to the strip of the open dialog.
        QToolButton* TFraDlgButtons::*Button;
        bool Right, Bottom;
    };
    const Case cases[] = {
        {"top left", &TFraDlgButtons::BtnTopLeft, false, false},
        {"top right", &TFraDlgButtons::BtnTopRight, true, false},
        {"bottom left", &TFraDlgButtons::BtnButtomLeft, false, true},
        {"bottom right", &TFraDlgButtons::BtnButtonRight, true, true},
    };
    std::vector<QPoint> got;
    QSize size;
    bool changed = false;
    Script = [&](TDlgTestFeld* F) {
        // The size with the window frame, because it is the frame that has to touch the edges of
        // the area.
        size = F->frameGeometry().size();
        for (const Case& c : cases) {
            (F->FraDlgButtons->*c.Button)->click();
            got.push_back(F->frameGeometry().topLeft());
        }
        changed = OkEnabled(F);
    };
    Feld->SetIstNeu(false);
    TDlgTestFeld::Execute(Feld, 0);
    // Fatal, because the loop below reads four entries.
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].Name);
        // A window of 400 by 300 would stand at x 1280 - 400 = 880 on the right and at y 1024 -
        // 300 = 724 at the bottom.
        const QPoint expected(cases[i].Right ? 1280 - size.width() : 0,
                              cases[i].Bottom ? 27 + 997 - size.height() : 27);
        EXPECT_EQ(got[i], expected);
    }
    // Moving the window is no change to the field, so there must be nothing to confirm.
    EXPECT_FALSE(changed);
}

TEST(WorkArea, ScreenOfTheWindowAndScrollBarMetrics)
{
    QWidget w;
    w.resize(100, 100);
    w.show();
    QScreen* screen = w.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(WorkAreaOf(&w), screen->availableGeometry());
    // Without a window the primary screen counts.
    EXPECT_EQ(WorkAreaOf(nullptr), QGuiApplication::primaryScreen()->availableGeometry());
    const int32_t extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_GT(extent, 0);
    // Both scroll bar values come from the style of the application, so they are compared with it
    // and not with a fixed number.
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), extent);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), extent);
    EXPECT_EQ(GetSystemMetrics(0), 0);
}

TEST_F(FeldDlgPattern, PreviewButtonFollowsTheAutomaticRepaintOption)
{
    struct Case
    {
        bool AutoUpdate;
        bool Enabled;
        bool Preview;
    };
    // The preview button is on only when the strip is on and automatic repainting is off, which is
    // the first case. With automatic repainting the other buttons follow the strip and the preview
    // stays off.
    const Case cases[] = {
        {false, true, true}, {true, true, false}, {false, false, false}, {true, false, false}};
    TFraDlgButtons strip;
    // The options are shared by the whole program, so the old value is put back after the loop.
    const bool old = ProgOptionen().DlgAutoUpdate;
    for (const Case& c : cases) {
        // Set before SetEnabled, so that the state of the buttons is worked out with this case's
        // option.
        ProgOptionen().DlgAutoUpdate = c.AutoUpdate;
        strip.SetEnabled(c.Enabled);
        EXPECT_EQ(strip.BtnVorschau->isEnabled(), c.Preview);
        EXPECT_EQ(strip.BtnZuweisen->isEnabled(), c.Enabled);
        EXPECT_EQ(strip.BtnReset->isEnabled(), c.Enabled);
        EXPECT_EQ(strip.BtnUebernehmen->isEnabled(), c.Enabled);
        // Cancel, help and the corner buttons do not follow the strip: they stay usable while
        // there is nothing to confirm.
        EXPECT_TRUE(strip.BtnVerwerfen->isEnabled());
        EXPECT_TRUE(strip.BtnHilfe->isEnabled());
        EXPECT_TRUE(strip.BtnTopLeft->isEnabled());
    }
    ProgOptionen().DlgAutoUpdate = old;
    EXPECT_EQ(strip.DlgDoCancel->Title, "Verwerfen?");
    EXPECT_EQ(strip.DlgDoCancel->Info, QStringList{"Möchten Sie die Änderungen wirklich verwerfen?"});
}

} // namespace

} // namespace FeldDlgPatternTest
