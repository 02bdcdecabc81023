/*
 * Drives the tab controls with synthetic mouse, key, wheel and tooltip events sent straight to the
 * widget, then checks the result through the controls' getters, callbacks and painted pixels.
 * Small fixture structs build a control with its sheets or tabs in the constructor, and each test
 * makes its own, so no state passes between tests. No test calls show(); where layout or drawing
 * matters, grab() renders the widget and so runs its paint code. sendEvent() delivers before it
 * returns, which lets the expectations follow each event directly.
 */
#include "controls/MyTabCtrls.h"

#include "graphics/MyImgList.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace MyTabCtrlsTest {

namespace {

// The buttons argument is the state after the event: the left button is down after the press and
// no button is down after the release. Both go to the same point, so the pair counts as a click
// and not as a drag.
void Click(QWidget* w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Sends a hover move with no button held. QApplication drops such moves for a widget without mouse
// tracking, so the callers rely on the control having tracking switched on.
void MoveTo(QWidget* w, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Returns whether the event came back accepted, which tells a consumed wheel step from one left to
// the parent. A delta of 120 is one notch, and negative values turn the wheel towards the user.
bool Wheel(QWidget* w, QPoint p, int delta)
{
    // The pixel delta stays null, so only the angle delta carries the step.
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// A check page control with three sheets; painting it once places the check boxes.
struct TCheckPages
{
    TCheckPages(bool HideSecondTab = false)
    {
        Control.resize(360, 200);
        for (const char* caption : {"Füllung", "  Linienfüllung ", "Inverse Füllung"}) {
            auto* sheet = new TCheckTabSheet(&Control);
            sheet->SetCaption(QString::fromUtf8(caption));
            // The callback captures this, so a TCheckPages must stay where it was built; a copy
            // would still report into the first object.
            sheet->OnClickCheck = [this](QObject* sender) { Clicked.push_back(sender); };
            Sheets.push_back(sheet);
        }
        // Visibility is settled before the grab below, so the box positions match the final tab
        // row.
        Sheets[1]->SetTabVisible(!HideSecondTab);
        Control.grab();
    }
    // Tab counts visible tabs, not sheets, and must be below TabCount(): GetTabSheet() gives null
    // beyond that and the result is dereferenced here.
    QPoint BoxCentre(int32_t Tab) const { return Control.GetTabSheet(Tab)->CheckBoxRect().center(); }

    TCheckPageControl Control;
    // Sheets in creation order, hidden ones included, so Sheets[1] stays the second sheet even
    // when tab 1 shows another one.
    std::vector<TCheckTabSheet*> Sheets;
    // Senders of OnClickCheck, one entry per call, in call order.
    std::vector<QObject*> Clicked;
};

TEST(CheckTabSheet, ToggleOrderFollowsAllowGrayedAndOnlyCheckedEnablesThePage)
{
    struct TCase
    {
        bool AllowGrayed;
        // States expected after each toggle, beginning from unchecked. With AllowGrayed the cycle
        // is grayed, checked, unchecked; the fourth toggle gives grayed again and so proves that
        // the cycle closes.
        std::vector<TCheckBoxState> States;
    };
    const std::vector<TCase> cases = {
        {false, {cbChecked, cbUnchecked, cbChecked, cbUnchecked}},
        {true, {cbGrayed, cbChecked, cbUnchecked, cbGrayed}},
    };
    for (const TCase& c : cases) {
        TCheckPages pages;
        TCheckTabSheet* sheet = pages.Sheets[0];
        auto* edit = new QLineEdit(sheet);
        // A new line edit is enabled by default. It joins the sheet after construction, and
        // ReadState() comes before the check that the unchecked state has reached it.
        sheet->ReadState();
        EXPECT_FALSE(edit->isEnabled()) << "an unchecked page starts disabled";
        sheet->SetAllowGrayed(c.AllowGrayed);
        for (size_t i = 0; i < c.States.size(); ++i) {
            sheet->ToggleClickCheck();
            EXPECT_EQ(sheet->CheckBoxState(), c.States[i]) << c.AllowGrayed << i;
            // Grayed counts as not checked, so it keeps the page's controls disabled too.
            EXPECT_EQ(sheet->Checked(), c.States[i] == cbChecked);
            EXPECT_EQ(edit->isEnabled(), c.States[i] == cbChecked) << c.AllowGrayed << i;
        }
        // Every toggle must report exactly once with the sheet as sender, including the steps to
        // grayed and unchecked.
        EXPECT_EQ(pages.Clicked, std::vector<QObject*>(c.States.size(), sheet));
    }
}

TEST(CheckTabSheet, AutoEnableOffLeavesTheControlsAndSwitchingItOnAppliesAtOnce)
{
    TCheckPages pages;
    TCheckTabSheet* sheet = pages.Sheets[0];
    auto* edit = new QLineEdit(sheet);
    sheet->SetAutoEnable(false);
    // The sheet starts unchecked, so the next two calls are the real changes. The sequence ends
    // unchecked while the edit is still enabled, which shows that no state was passed on.
    sheet->SetChecked(false);
    sheet->SetChecked(true);
    sheet->SetChecked(false);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(pages.Clicked.empty()) << "setting the state is no click";
    // No SetChecked() follows before the check: switching the option on must itself apply the
    // current unchecked state.
    sheet->SetAutoEnable(true);
    EXPECT_FALSE(edit->isEnabled());
    sheet->SetChecked(true);
    EXPECT_TRUE(edit->isEnabled());
}

// Builds a sheet with a direct child, a child inside a plain widget and a child inside a check
// panel. The sheet's state has to reach the first two, while the panel's own tick decides about
// its child as long as the sheet is on.
TEST(CheckTabSheet, EnablingGoesIntoPlainContainersButStopsAtPanels)
{
    TCheckPages pages;
    TCheckTabSheet* sheet = pages.Sheets[0];
    auto* direct = new QLineEdit(sheet);
    auto* box = new QWidget(sheet);
    auto* inBox = new QLineEdit(box);
    auto* checkPanel = new TPelCheckPanel(sheet);
    auto* inCheckPanel = new QLineEdit(checkPanel);
    // Ticking and unticking after the child was added makes the panel apply its unticked state to
    // that child. The assertion then secures the starting point for the rest of the test.
    checkPanel->SetChecked(true);
    checkPanel->SetChecked(false);
    ASSERT_FALSE(inCheckPanel->isEnabled());

    sheet->SetChecked(true);
    EXPECT_TRUE(direct->isEnabled());
    EXPECT_TRUE(inBox->isEnabled());
    // The panel's own check box must follow the sheet, or the user could not tick the panel on an
    // enabled page.
    EXPECT_TRUE(checkPanel->CheckBox()->isEnabled());
    EXPECT_FALSE(inCheckPanel->isEnabled()) << "the unticked check panel keeps its child off";
    checkPanel->SetChecked(true);
    EXPECT_TRUE(inCheckPanel->isEnabled());

    sheet->SetChecked(false);
    EXPECT_FALSE(direct->isEnabled());
    EXPECT_FALSE(inBox->isEnabled());
    EXPECT_FALSE(checkPanel->CheckBox()->isEnabled());
    // Nothing has unticked the panel since, yet its child must read as disabled while the sheet is
    // off.
    EXPECT_FALSE(inCheckPanel->isEnabled());
}

TEST(CheckPageControl, CaptionsGetFiveSpacesForTheBox)
{
    TCheckPages pages;
    // The tab text is the trimmed caption behind exactly five spaces: the two leading spaces and
    // the trailing one are dropped, not added to. Caption() still returns the text as it was set.
    EXPECT_EQ(pages.Control.TabText(1), QStringLiteral("     Linienfüllung"));
    EXPECT_EQ(pages.Sheets[1]->Caption(), QStringLiteral("  Linienfüllung "));
    // A later caption change must reach the tab text at once, with no new paint in between.
    pages.Sheets[2]->SetCaption(QStringLiteral("Linien"));
    EXPECT_EQ(pages.Control.TabText(2), QStringLiteral("     Linien"));
}

TEST(CheckPageControl, ABoxClickTogglesWithoutChangingThePageAndATabClickSelects)
{
    TCheckPages pages;
    ASSERT_EQ(pages.Control.ActivePage(), pages.Sheets[0]);
    int changes = 0;
    pages.Control.OnChange = [&](QObject*) { ++changes; };
    // Tab 1 is not the active one, so a box click that wrongly selected its page would show up in
    // ActivePage() and in the change count.
    const QRect box = pages.Control.GetTabSheet(1)->CheckBoxRect();
    ASSERT_EQ(box.size(), QSize(14, 14));
    EXPECT_TRUE(pages.Control.TabRect(1).contains(box));

    const auto* hook = dynamic_cast<TTabControlStyleHookCheckBox*>(pages.Control.StyleHook());
    ASSERT_NE(hook, nullptr);
    MoveTo(&pages.Control, box.center());
    EXPECT_EQ(hook->HotIndex(), 1);
    // The box is 14 pixels wide, so 30 pixels right of its centre is well outside it and the hot
    // index has to fall back to -1.
    MoveTo(&pages.Control, box.center() + QPoint(30, 0));
    EXPECT_EQ(hook->HotIndex(), -1);
    Click(&pages.Control, box.center());
    // The release must clear the pressed index again, even though the click toggled the box.
    EXPECT_EQ(hook->Pressed(), -1);
    EXPECT_TRUE(pages.Sheets[1]->Checked());
    EXPECT_EQ(pages.Control.ActivePage(), pages.Sheets[0]);
    EXPECT_EQ(changes, 0);

    const QRect tab = pages.Control.TabRect(1);
    // A point close to the right end of the tab, meant to miss the box. It selects the page and
    // must leave the tick from the earlier click alone.
    Click(&pages.Control, QPoint(tab.right() - 3, tab.center().y()));
    EXPECT_EQ(pages.Control.ActivePage(), pages.Sheets[1]);
    EXPECT_TRUE(pages.Sheets[1]->Checked());
    EXPECT_EQ(changes, 1);
}

TEST(CheckPageControl, TabsCountOnlyVisibleSheets)
{
    // With the second tab hidden, three sheets give two tabs: tab 1 is Sheets[2] and tab 2 does
    // not exist. A click on the box of tab 1 must therefore tick Sheets[2] and not Sheets[1].
    TCheckPages pages(true);
    EXPECT_EQ(pages.Control.TabCount(), 2);
    EXPECT_EQ(pages.Control.GetTabSheet(1), pages.Sheets[2]);
    EXPECT_EQ(pages.Control.GetTabSheet(2), nullptr);
    Click(&pages.Control, pages.BoxCentre(1));
    EXPECT_EQ(pages.Sheets[2]->CheckBoxState(), cbChecked);
    EXPECT_EQ(pages.Sheets[1]->CheckBoxState(), cbUnchecked);
    EXPECT_EQ(pages.Control.ActivePage(), pages.Sheets[0]);
}

// Eight sheets in a row too narrow for them.
struct TWidePages
{
    // Width decides whether the tabs overflow: the tests use 220 for a row that must scroll and
    // 1200 for one that holds all eight tabs.
    explicit TWidePages(int Width, bool MultiLine = false)
    {
        Control.resize(Width, 150);
        Control.SetMultiLine(MultiLine);
        for (int i = 1; i <= 8; ++i)
            (new TMyTabSheet(&Control))->SetCaption(QStringLiteral("Seite %1").arg(i));
    }
    TMyPageControl Control;
};

TEST(MyPageControl, WheelOverTheTabRowScrollsOverflowingTabsOneByOne)
{
    // The steps build on each other, since one control runs through all of them: LeftTab goes 0,
    // 1, 2, 1, stays 1 for the wheel over the page, then goes to 0 and stays there. The steps over
    // the page and at the left end change nothing but are still accepted.
    struct TStep
    {
        int Y; // 0: over the tab row
        int Delta;
        int LeftTab;
        bool Handled;
    };
    const TStep steps[] = {
        {0, -120, 1, true},   {0, -120, 2, true}, {0, 120, 1, true},
        {100, -120, 1, true}, {0, 120, 0, true},  {0, 120, 0, true},
    };
    TWidePages pages(220);
    ASSERT_TRUE(pages.Control.TabsOverflow());
    ASSERT_EQ(pages.Control.LeftTab(), 0);
    for (const TStep& s : steps) {
        // The row's height is read from the first visible tab, so the test depends on no fixed tab
        // height.
        const int y = s.Y == 0 ? pages.Control.TabRect(pages.Control.LeftTab()).center().y() : s.Y;
        EXPECT_EQ(Wheel(&pages.Control, QPoint(60, y), s.Delta), s.Handled);
        EXPECT_EQ(pages.Control.LeftTab(), s.LeftTab) << s.Delta;
    }
    TWidePages wide(1200);
    EXPECT_FALSE(wide.Control.TabsOverflow());
    // With nothing to scroll the event must come back unaccepted, so a surrounding widget can use
    // it.
    EXPECT_FALSE(Wheel(&wide.Control, QPoint(60, 10), -120));
    EXPECT_EQ(wide.Control.LeftTab(), 0);
}

TEST(MyPageControl, LeftTabIsClampedAndMinusOneOnMultiLine)
{
    TWidePages pages(220);
    pages.Control.SetLeftTab(3);
    EXPECT_EQ(pages.Control.LeftTab(), 3);
    // Tabs scrolled out on the left keep a rectangle, with a negative left edge, instead of an
    // empty one.
    EXPECT_LT(pages.Control.TabRect(2).left(), 0);
    pages.Control.SetLeftTab(100);
    // The upper limit depends on the font's text widths, so the test checks its effect, the last
    // tab fitting in the control, and not a fixed index.
    const int32_t last = pages.Control.LeftTab();
    EXPECT_GT(last, 3);
    EXPECT_LE(pages.Control.TabRect(7).right(), pages.Control.width()) << "the last tab fits";
    pages.Control.SetLeftTab(-5);
    EXPECT_EQ(pages.Control.LeftTab(), 0);
    QWidget* arrows = pages.Control.ScrollArrows();
    ASSERT_FALSE(arrows->isHidden());
    EXPECT_GE(arrows->geometry().left(), pages.Control.width() - 40);
    // The right half of the arrows widget scrolls forward and the left half back: two clicks at
    // three quarters of its width go from 0 to 2, one click at a quarter goes back to 1.
    Click(arrows, QPoint(arrows->width() * 3 / 4, arrows->height() / 2));
    Click(arrows, QPoint(arrows->width() * 3 / 4, arrows->height() / 2));
    EXPECT_EQ(pages.Control.LeftTab(), 2);
    Click(arrows, QPoint(arrows->width() / 4, arrows->height() / 2));
    EXPECT_EQ(pages.Control.LeftTab(), 1);
    EXPECT_FALSE(arrows->grab().toImage().isNull());

    TWidePages multi(220, true);
    EXPECT_EQ(multi.Control.LeftTab(), -1);
    // With several rows there is no first visible tab, so setting one has no effect and LeftTab
    // stays at -1.
    multi.Control.SetLeftTab(2);
    EXPECT_EQ(multi.Control.LeftTab(), -1);
    EXPECT_GE(multi.Control.TabRect(0).left(), 0);
    EXPECT_TRUE(multi.Control.ScrollArrows()->isHidden());
    EXPECT_GT(multi.Control.TabRect(7).top(), multi.Control.TabRect(0).top() - 200);
    // Only a different row is asked for; the wrapped row may lie above or below that of the first
    // tab.
    EXPECT_NE(multi.Control.TabRect(7).top(), multi.Control.TabRect(0).top()) << "the tabs wrap";
}

TEST(MyPageControl, PaneFrameFollowsShowBorder)
{
    TMyPageControl control;
    control.resize(200, 120);
    new TMyTabSheet(&control);
    control.Pages(0)->SetCaption(QStringLiteral("Seite"));
    const QRect display = control.DisplayRect();
    // Column 1 at half the page's height is where the left side of the frame shows. The same point
    // is probed with and without the border. Widget coordinates match image pixels only at a
    // device pixel ratio of 1.
    const QPoint probe(1, display.center().y());
    const QColor background = ColorOf(clBtnFace);
    EXPECT_NE(control.grab().toImage().pixelColor(probe), background);
    control.SetShowBorder(false);
    EXPECT_EQ(control.grab().toImage().pixelColor(probe), background);
}

TEST(MyPageControl, DrawEventsFireForEveryTabAndDisabledTextIsGrey)
{
    TMyPageControl control;
    control.resize(300, 120);
    for (const char* c : {"Eins", "Zwei", "Drei"})
        (new TMyTabSheet(&control))->SetCaption(QString::fromLatin1(c));
    control.SetActivePageIndex(1);
    std::vector<std::pair<int32_t, bool>> drawn;
    control.OnBeforeDrawTab = [&](TCustomTabControl*, int32_t index, const QRect& r, bool active) {
        drawn.emplace_back(index, active);
        EXPECT_TRUE(r.intersects(control.TabRect(index)));
    };
    control.grab();
    // Inactive tabs come in index order and the active one last, so with tab 1 active the order is
    // 0, 2, 1. The comparison must come before the next grab(), which would add further entries to
    // drawn.
    const std::vector<std::pair<int32_t, bool>> expected = {{0, false}, {2, false}, {1, true}};
    EXPECT_EQ(drawn, expected) << "the active tab is drawn last";

    control.setEnabled(false);
    const QImage image = control.grab().toImage();
    const QRect tab = control.TabRect(0);
    bool black = false;
    // Searches the whole first tab for one pixel of pure black. The comparison is exact, so any
    // shade of grey passes.
    for (int y = tab.top(); y <= tab.bottom(); ++y)
        for (int x = tab.left(); x <= tab.right(); ++x)
            black |= image.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_FALSE(black);
}

TEST(MyPageControl, ImagesSetTheTabHeightAndHiddenTabsMoveTheRest)
{
    TMyPageControl control;
    control.resize(300, 120);
    auto* a = new TMyTabSheet(&control);
    auto* b = new TMyTabSheet(&control);
    auto* c = new TMyTabSheet(&control);
    TMyImageList images;
    images.SetHeight(22);
    control.SetImages(&images);
    // The image height of 22 gives tabs 8 pixels higher; without images TabHeight() goes back to
    // 0.
    EXPECT_EQ(control.TabHeight(), 30);
    // This also lets go of the list, which is declared after the control and so destroyed before
    // it.
    control.SetImages(nullptr);
    EXPECT_EQ(control.TabHeight(), 0);
    b->SetTabVisible(false);
    EXPECT_EQ(control.TabCount(), 2);
    // A hidden tab has index -1, and the sheets behind it move up by one.
    EXPECT_EQ(c->TabIndex(), 1);
    EXPECT_EQ(b->TabIndex(), -1);
    control.SetActivePage(c);
    EXPECT_EQ(control.TabIndex(), 1);
    // isVisibleTo() asks whether the sheet would show if the control did; isVisible() would be
    // false for both sheets, as the control is never shown.
    EXPECT_TRUE(c->isVisibleTo(&control));
    EXPECT_FALSE(a->isVisibleTo(&control));
    TMyPageControl other;
    control.SetActivePage(new TMyTabSheet(&other));
    EXPECT_EQ(control.ActivePage(), c) << "a sheet of another control is ignored";

    // Hiding the active page's tab hands over to the tab now at its place, else the last one.
    c->SetTabVisible(false);
    // Only a still has a tab here: c was at place 1, nothing follows it, so the last remaining tab
    // takes over.
    EXPECT_EQ(control.ActivePage(), a);
    b->SetTabVisible(true);
    c->SetTabVisible(true);
    control.SetActivePage(b);
    // The tabs are a, b and c with b at place 1. Once b is hidden c stands at place 1 and becomes
    // active.
    b->SetTabVisible(false);
    EXPECT_EQ(control.ActivePage(), c);
    EXPECT_EQ(control.TabIndex(), 1);
    // A page can be shown without a tab.
    control.SetActivePage(b);
    EXPECT_EQ(control.ActivePage(), b);
    EXPECT_EQ(control.TabIndex(), -1);
    // Changing another sheet's caption must not make the control leave a page that has no tab.
    a->SetCaption(QStringLiteral("Neu"));
    EXPECT_EQ(control.ActivePage(), b);
}

TEST(MyPageControl, KeysStepThroughTheTabs)
{
    struct TCase
    {
        int32_t Start;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int32_t Expected;
    };
    // Arrow keys stop at both ends, while Ctrl+Tab wraps from 7 to 0 and Ctrl+Shift+Tab from 0 to
    // 7. Qt reports Shift+Tab as Key_Backtab, hence that key in the table. Up has no effect on a
    // horizontal row.
    const TCase cases[] = {
        {0, Qt::Key_Right, Qt::NoModifier, 1},
        {0, Qt::Key_Left, Qt::NoModifier, 0},
        {7, Qt::Key_Right, Qt::NoModifier, 7},
        {7, Qt::Key_Tab, Qt::ControlModifier, 0},
        {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 7},
        {3, Qt::Key_Up, Qt::NoModifier, 3},
    };
    for (const TCase& c : cases) {
        TWidePages pages(220);
        pages.Control.SetActivePageIndex(c.Start);
        QKeyEvent key(QEvent::KeyPress, c.Key, c.Modifiers);
        QApplication::sendEvent(&pages.Control, &key);
        EXPECT_EQ(pages.Control.ActivePageIndex(), c.Expected) << c.Start << " " << c.Key;
        // After the wrap from 7 to 0 the row has to scroll back, or tab 0 would keep a negative
        // left edge.
        const QRect r = pages.Control.TabRect(c.Expected);
        EXPECT_GE(r.left(), 0) << "the chosen tab is scrolled into view";
    }
}

TEST(MyPageControl, SideTabsStackAndTurnTheirText)
{
    for (TTabPosition position : {tpLeft, tpRight}) {
        TMyPageControl control;
        control.resize(260, 200);
        control.SetTabPosition(position);
        for (const char* c : {"Erste Seite", "Zweite Seite"})
            (new TMyTabSheet(&control))->SetCaption(QString::fromLatin1(c));
        const QRect a = control.TabRect(0);
        const QRect b = control.TabRect(1);
        EXPECT_GT(a.height(), a.width());
        // QRect::bottom() is the last row inside the rectangle, so adding 1 means that the tabs
        // touch without gap or overlap.
        EXPECT_EQ(b.top(), a.bottom() + 1);
        const QRect display = control.DisplayRect();
        EXPECT_TRUE(position == tpLeft ? display.left() > a.right() : display.right() < a.left());
        // The ink of the inactive tab's text runs along the tab.
        const QImage image = control.grab().toImage();
        // Collects the bounding box of all dark pixels in tab 1. The margin of 3 pixels keeps the
        // tab's edge lines out, which would otherwise stretch the box to the full tab.
        QRect ink;
        for (int y = b.top() + 3; y < b.bottom() - 3; ++y)
            for (int x = b.left() + 3; x < b.right() - 3; ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isNull()) << position;
        // Turned text gives a box much taller than wide; upright text of this length would give
        // the opposite.
        EXPECT_GT(ink.height(), 2 * ink.width()) << position;
    }
}

// A tab control with three tabs and a hint per tab.
struct THintTabs
{
    explicit THintTabs(int Width = 400)
    {
        Control.resize(Width, 120);
        // The control's own tooltip differs from the texts of OnGetTabHint, so a test can tell
        // which of the two was shown.
        Control.setToolTip(QStringLiteral("Etiketten"));
        for (int i = 0; i < 6; ++i)
            Control.AddTab(QStringLiteral("Etikett %1").arg(i));
        Control.OnGetTabHint = [](TPelTabControl*, int32_t tab, QString& hint) {
            hint = QStringLiteral("Hinweis %1").arg(tab);
        };
    }
    // The hint shown for a hover at p, or "" for none.
    QString HintAt(QPoint p)
    {
        QHelpEvent help(QEvent::ToolTip, p, Control.mapToGlobal(p));
        QApplication::sendEvent(&Control, &help);
        return Control.HintWindow()->isVisible() ? Control.HintWindow()->text() : QString();
    }
    // The centre of a tab, moved dx pixels sideways to reach a second point in the same tab.
    QPoint InTab(int32_t tab, int dx = 0) const { return Control.TabRect(tab).center() + QPoint(dx, 0); }

    TPelTabControl Control;
};

TEST(PelTabControl, HintBelongsToTheTabUnderThePointer)
{
    THintTabs tabs(700);
    EXPECT_EQ(tabs.HintAt(tabs.InTab(0)), QStringLiteral("Hinweis 0"));
    MoveTo(&tabs.Control, tabs.InTab(0, 5));
    EXPECT_TRUE(tabs.Control.HintWindow()->isVisible()) << "moving inside one tab keeps the hint";
    MoveTo(&tabs.Control, tabs.InTab(1));
    EXPECT_FALSE(tabs.Control.HintWindow()->isVisible()) << "the next tab ends it";
    EXPECT_EQ(tabs.HintAt(tabs.InTab(1)), QStringLiteral("Hinweis 1"));
    // 700 pixels leave free space right of the sixth tab. That strip belongs to no tab, and not
    // even the control's own tooltip may appear there.
    EXPECT_EQ(tabs.HintAt(QPoint(tabs.Control.TabRect(5).right() + 20, 8)), QString()) << "beside the tabs";
    EXPECT_EQ(tabs.HintAt(tabs.Control.DisplayRect().center()), QStringLiteral("Etiketten"));
    QMouseEvent press(QEvent::MouseButtonPress, tabs.InTab(1), tabs.Control.mapToGlobal(tabs.InTab(1)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&tabs.Control, &press);
    EXPECT_FALSE(tabs.Control.HintWindow()->isVisible()) << "a button ends it";

    THintTabs narrow(200);
    ASSERT_FALSE(narrow.Control.ScrollArrows()->isHidden());
    // The arrows lie over the right end of the row, so this point must give no hint even if a tab
    // reaches beneath them.
    const QPoint arrows(narrow.Control.width() - 20, narrow.Control.TabRect(0).center().y());
    EXPECT_EQ(narrow.HintAt(arrows), QString()) << "no hint over the scroll arrows";
    EXPECT_EQ(narrow.HintAt(narrow.InTab(0)), QStringLiteral("Hinweis 0"));
}

TEST(PelTabControl, TabFontEventAndTabsListStayInStep)
{
    TPelTabControl control;
    control.resize(300, 80);
    int region = 7;
    control.Tabs().AddObject(QStringLiteral("Bogen"), nullptr);
    control.Tabs().AddObject(QStringLiteral("Etikett"), &region);
    EXPECT_EQ(control.TabCount(), 2);
    // The list hands back the very pointer it was given; region is a local variable and stays
    // owned by the test.
    EXPECT_EQ(control.Tabs().Objects(1), &region);
    EXPECT_EQ(control.TabIndex(), 0);
    std::vector<int32_t> fonts;
    control.OnGetTabFont = [&](TPelTabControl* sender, int32_t tab, QFont& font) {
        EXPECT_EQ(sender, &control);
        fonts.push_back(tab);
        font.setBold(true);
    };
    control.grab();
    // The font may also be asked for while tabs are measured, so only the last two calls are taken
    // as the drawing order. This check keeps end() - 2 inside the vector.
    ASSERT_GE(fonts.size(), 2u);
    EXPECT_EQ(std::vector<int32_t>(fonts.end() - 2, fonts.end()), (std::vector<int32_t>{1, 0}))
        << "the active tab is drawn last";
    QFont bold = control.font();
    bold.setBold(true);
    EXPECT_EQ(control.TabRect(1).width(), QFontMetrics(bold, &control).horizontalAdvance("Etikett") + 12)
        << "a tab is as wide as its text in its own font";
    bool refuse = true;
    int changes = 0;
    // Clearing allow vetoes the change: the first click must leave tab 0 selected without an
    // OnChange call, so the count after both clicks is 1.
    control.OnChanging = [&](QObject*, bool& allow) { allow = !refuse; };
    control.OnChange = [&](QObject*) { ++changes; };
    Click(&control, control.TabRect(1).center());
    EXPECT_EQ(control.TabIndex(), 0);
    refuse = false;
    Click(&control, control.TabRect(1).center());
    EXPECT_EQ(control.TabIndex(), 1);
    EXPECT_EQ(changes, 1);
    control.Tabs().Clear();
    EXPECT_EQ(control.TabIndex(), -1);
    EXPECT_EQ(control.LeftTab(), -1);
}

} // namespace

} // namespace MyTabCtrlsTest
