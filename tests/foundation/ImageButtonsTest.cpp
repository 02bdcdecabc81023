/*
 * Checks the picture buttons by sending mouse events straight to the widgets and looking at the
 * resulting state, callbacks and drawn picture. The layout and kind tables are compared with fixed
 * numbers, while grouping, auto-repeat, menus and action links are played through step by step.
 * The graphics layer is started once before the first test and shut down after the last. Some
 * tests replace global hooks such as the help handler or the repeat timer and put them back before
 * they end.
 */
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/RykCtrl.h"

#include "foundation/Basics.h"
#include "foundation/ControlTestSupport.h"
#include "graphics/MyImgList.h"
#include "graphics/StdImages.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/win/WinEvents.h"

#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

namespace ImageButtonsTest {

namespace {

// sendEvent delivers synchronously, so the effect can be checked right after the call. On release
// the left button no longer counts as held, which is why the buttons argument differs from that of
// a press or move.
void Mouse(QWidget* W, QEvent::Type Type, QPoint P = QPoint(5, 5))
{
    QMouseEvent e(Type, P, W->mapToGlobal(P), Qt::LeftButton,
                  Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(W, &e);
}

void Press(QWidget* W)
{
    Mouse(W, QEvent::MouseButtonPress);
    Mouse(W, QEvent::MouseButtonRelease);
}

class ImageButtons : public ::testing::Test
{
protected:
    // Runs once for the whole suite, before the first button is created, because the standard
    // picture lists are shared by all tests.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
};

} // namespace

TEST_F(ImageButtons, LayoutOfGlyphAndText)
{
    struct Case
    {
        TButtonLayout layout;
        // A margin or spacing of -1 lets the layout share out the free space. With both at -1, 125
        // - 18 - 40 = 67 is split in three: the glyph starts at 22 and the text at 22 + 18 + 22 =
        // 62. With spacing 4 the block is 62 wide and starts at 32, half of 63 rounded up, so the
        // text starts at 54.
        int32_t margin, spacing;
        int32_t glyphX, textX;
    };
    // 125 wide, 18-pixel glyph, 40-pixel text
    const Case cases[] = {
        {blGlyphLeft, -1, -1, 22, 62}, {blGlyphLeft, -1, 4, 32, 54},   {blGlyphLeft, 4, -1, 4, 53},
        {blGlyphLeft, 4, -2, 4, 42},   {blGlyphRight, -1, -1, 85, 23}, {blGlyphRight, 4, 4, 103, 59},
    };
    for (const Case& c : cases) {
        const auto r = LayoutGlyphAndText(Rect(0, 0, 125, 30), Point(18, 18), Point(40, 14), Point(0, 0),
                                          c.layout, c.margin, c.spacing);
        EXPECT_EQ(r.GlyphPos.X, c.glyphX) << c.layout << " " << c.margin << " " << c.spacing;
        EXPECT_EQ(r.TextBounds.Left, c.textX) << c.layout << " " << c.margin << " " << c.spacing;
        // Across the layout direction both parts are centred on their own: (30 - 18) / 2 = 6 and
        // (30 - 14) / 2 = 8.
        EXPECT_EQ(r.GlyphPos.Y, 6);
        EXPECT_EQ(r.TextBounds.Top, 8);
    }
    // top layout centres across, offset and origin move both
    const auto top =
        LayoutGlyphAndText(Rect(10, 20, 60, 100), Point(18, 18), Point(0, 0), Point(1, 1), blGlyphTop, 5, 4);
    // The area is 50 wide, so the glyph gets (50 - 18) / 2 = 16 on its left; downwards the margin
    // of 5 counts from the top edge at 20.
    EXPECT_EQ(top.GlyphPos, Point(10 + 16 + 1, 20 + 5 + 1));
}

TEST_F(ImageButtons, KindsBringCaptionResultAndRole)
{
    EXPECT_EQ(KindModalResult(bkCustom), 0);
    EXPECT_EQ(KindModalResult(bkHelpNew), 9);
    EXPECT_EQ(KindModalResult(bkErase), 17);
    EXPECT_EQ(KindModalResult(bkColor), 21);
    EXPECT_EQ(KindModalResult(bkSelectAll), 89);
    // From bkColor on the result is the kind's ordinal plus 2, so bkColor is 19 and bkSelectAll
    // 87. A kind inserted before or among them would shift the results of those after it.
    for (int k = bkColor; k <= bkSelectAll; ++k)
        EXPECT_EQ(KindModalResult(TImgButtonKind(k)), k + 2);
    EXPECT_EQ(KindCaption(bkClose), QStringLiteral("Schließen"));
    EXPECT_EQ(KindCaption(bkSelectAll), QStringLiteral("Alles auswählen"));
    EXPECT_EQ(KindCaption(bkFileOpen), QStringLiteral("Öffnen... "));

    TImgButton yes;
    EXPECT_EQ(yes.size(), QSize(125, 30));
    yes.SetKind(bkYes);
    EXPECT_TRUE(yes.Default());
    EXPECT_FALSE(yes.Cancel);
    EXPECT_EQ(yes.Caption(), QStringLiteral("Ja"));
    EXPECT_EQ(yes.ModalResult, 6);
    EXPECT_EQ(yes.Kind(), bkYes);
    // Kind is reported only while the properties still match it; changing Default turns it into
    // bkCustom.
    yes.SetDefault(false);
    EXPECT_EQ(yes.Kind(), bkCustom);

    TImgButton no;
    no.SetKind(bkNo);
    EXPECT_TRUE(no.Cancel);
    EXPECT_FALSE(no.Default());

    // a stored caption survives loading
    TImgButton loaded;
    // While loading, SetKind must leave the caption alone, and the differing caption must not turn
    // the kind into bkCustom afterwards.
    loaded.SetLoading(true);
    loaded.SetCaption(QStringLiteral("Übernehmen"));
    loaded.SetKind(bkOK);
    loaded.SetLoading(false);
    EXPECT_EQ(loaded.Caption(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(loaded.Kind(), bkOK);
}

TEST_F(ImageButtons, HelpButtonShowsTheNearestHelpContext)
{
    std::vector<int64_t> shown;
    HelpSystem().OnHelp = [&](uint16_t, int64_t Data, bool& CallHelp) {
        shown.push_back(Data);
        CallHelp = false;
        return true;
    };
    QWidget form;
    // The context is set on the form, not on the panel, so the button has to walk up more than one
    // parent to find it.
    form.setProperty("HelpContext", 1234);
    QWidget panel(&form);
    TImgButton help(&panel);
    help.SetKind(bkHelp);
    help.click();
    // An invalid QVariant removes the dynamic property altogether.
    form.setProperty("HelpContext", QVariant());
    help.click(); // no context anywhere: an ordinary click
    // The handler refers to the local vector, so it has to be gone before the test returns.
    HelpSystem().OnHelp = nullptr;
    EXPECT_EQ(shown, std::vector<int64_t>{1234});
}

TEST_F(ImageButtons, WhichPictureIsDrawn)
{
    TImgButton b;
    // Index 3 is for the enabled picture and 5 for the disabled one; the two null lists leave the
    // choice to the default lists.
    b.SetImages(true, nullptr, nullptr, 3, 5);
    b.SetDefaultSize(dsImages18);
    TDrawnImage img = b.DrawnImage();
    EXPECT_EQ(img.List, DefButtonsEnabled());
    EXPECT_EQ(img.Index, 3);
    b.setEnabled(false);
    img = b.DrawnImage();
    EXPECT_EQ(img.List, DefButtonsDisabled());
    EXPECT_EQ(img.Index, 5);
    // The picture from the disabled list already looks disabled, so it is drawn as an enabled one
    // and not greyed a second time.
    EXPECT_TRUE(img.Enabled);
    EXPECT_EQ(b.GetImageWidth(), 18);

    b.SetDefaultSize(dsImages32);
    b.SetKind(bkCancel);
    img = b.DrawnImage();
    EXPECT_EQ(img.List, DMStdImages()->StdImages32);
    // A standard kind picks its own picture, one below its ordinal, and the indexes 3 and 5 no
    // longer count. This picture has no disabled twin in use, so it is drawn greyed.
    EXPECT_EQ(img.Index, bkCancel - 1);
    EXPECT_FALSE(img.Enabled);
    EXPECT_EQ(b.GetImageWidth(), 18);

    // own list without a disabled list: the enabled picture greyed
    TMyImageList own(nullptr);
    b.SetEnabledImages(&own);
    EXPECT_EQ(b.Kind(), bkCustom);
    {
        // This button attaches to the list and dies before it. If it stayed registered, the Clear
        // below would notify a destroyed object. The list in turn is declared after b and goes
        // first, so b has to cope with that order as well.
        TImgButton other;
        other.SetEnabledImages(&own);
    }
    own.Clear(); // the freed button no longer listens
    // The own list is used only once the default pictures are switched off.
    b.SetDefaultImages(false);
    b.SetEnabledIndex(2);
    img = b.DrawnImage();
    EXPECT_EQ(img.List, &own);
    EXPECT_EQ(img.Index, 2);
    EXPECT_FALSE(img.Enabled);

    EXPECT_EQ(DMStdImages()->StdImages22->Count(), StdImageCount);
    EXPECT_EQ(DMStdImages()->StdImages22->Width(), 22);
    EXPECT_EQ(DMStdImages()->StdImages16->Count(), 2);
    EXPECT_EQ(DefButtonsDisabled()->Count(), StdImageCount);
}

TEST_F(ImageButtons, GroupReleasesTheOtherButton)
{
    QWidget parent;
    TImgSpeedBtn a(&parent), b(&parent);
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    int ups = 0, downs = 0;
    // The counters tell apart who was pressed and who was released: pressing b must call its down
    // handler once and the up handler of a once, with clicked set even though a itself wasn't
    // touched.
    b.OnBtnDown = [&](TCustomSpeedBtn*, bool) { ++downs; };
    a.OnBtnUp = [&](TCustomSpeedBtn*, bool clicked) {
        EXPECT_TRUE(clicked);
        ++ups;
    };
    Press(&a);
    EXPECT_TRUE(a.Down());
    Press(&b);
    EXPECT_TRUE(b.Down());
    EXPECT_FALSE(a.Down());
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);
    // without AllowAllUp a down button stays down
    Press(&b);
    EXPECT_TRUE(b.Down());
    b.SetAllowAllUp(true);
    // Set on b, the flag has to reach the other members of the group, or they would disagree on
    // whether the last button may come up.
    EXPECT_TRUE(a.AllowAllUp());
    Press(&b);
    EXPECT_FALSE(b.Down());

    // dragged off the bottom edge the button looks up again
    TImgSpeedBtn c;
    Mouse(&c, QEvent::MouseButtonPress);
    EXPECT_EQ(c.State(), bsDown);
    // Rows run from 0 to height - 1, so y = height is the first one outside and height - 1 the
    // last one inside. While the mouse button is held, the look follows the pointer in both
    // directions.
    Mouse(&c, QEvent::MouseMove, QPoint(5, c.height()));
    EXPECT_EQ(c.State(), bsUp);
    Mouse(&c, QEvent::MouseMove, QPoint(5, c.height() - 1));
    EXPECT_EQ(c.State(), bsDown);
    Mouse(&c, QEvent::MouseButtonRelease);

    TImgSpeedBtn single(&parent);
    // Without a group index a button can't stay down, so the call has no effect.
    single.SetDown(true);
    EXPECT_FALSE(single.Down());
}

TEST_F(ImageButtons, AutoRepeatOnTheTimer)
{
    TExactRepeatTimer timer;
    // The test timer moves only through Advance, which makes the click times exact and independent
    // of the machine.
    SetRepeatTimer(&timer);
    TImgSpeedBtn b;
    b.AutoRepeat = true;
    std::vector<int32_t> clicks;
    b.OnClick = [&](QObject*) { clicks.push_back(timer.Now); };
    Mouse(&b, QEvent::MouseButtonPress);
    timer.Advance(650);
    Mouse(&b, QEvent::MouseButtonRelease);
    timer.Advance(500);
    SetRepeatTimer(nullptr);
    // The first repeat comes after 400, the next ones every 100. The click at 650 is the one from
    // the release, and the further 500 add nothing because the repeat has stopped.
    EXPECT_EQ(clicks, (std::vector<int32_t>{400, 500, 600, 650}));
}

TEST_F(ImageButtons, OptimalSizeOfSpeedButton)
{
    TImgSpeedBtn b;
    EXPECT_EQ(b.size(), QSize(30, 30));
    // An empty button needs 8 each way; a picture of 18 brings it to 26, and with margin 0 just
    // the 18 remain.
    EXPECT_EQ(b.CalcOptSize(), Point(8, 8));
    b.Kind = bkOK;
    EXPECT_EQ(b.CalcOptSize(), Point(26, 26));
    b.SetMargin(0);
    // A negative margin is ignored, and the 0 set before stays.
    b.SetMargin(-5);
    EXPECT_EQ(b.Margin(), 0);
    EXPECT_EQ(b.CalcOptSize(), Point(18, 18));
    // Switching it on resizes the button at once, from 30 by 30 to its optimal size.
    b.SetAutoSize(true);
    EXPECT_EQ(b.size(), QSize(18, 18));
}

TEST_F(ImageButtons, PopupMenusAreReportedToTheActiveWindow)
{
    struct Form : QWidget
    {
        std::vector<int> seen;
        bool event(QEvent* e) override
        {
            // The form notes just this range of event types and still passes everything on to
            // QWidget.
            if (e->type() >= 2300 && e->type() <= 2302)
                seen.push_back(e->type());
            return QWidget::event(e);
        }
    } form;
    form.show();
    QApplication::setActiveWindow(&form);
    // Some platforms, such as those without a window manager, don't activate the window, and the
    // reports would have no receiver.
    if (QApplication::activeWindow() != &form)
        GTEST_SKIP() << "no active window on this platform";
    InstallPopupListEx();
    QMenu menu;
    menu.addAction(QStringLiteral("Eins"));
    menu.popup(QPoint(10, 10));
    menu.hide();
    // The order counts as well: the closed report comes before the end of the popup loop.
    EXPECT_EQ(form.seen, (std::vector<int>{WM_ENTERPOPUPLOOP, WM_POPUPCLOSED, WM_EXITPOPUPLOOP}));
}

TEST_F(ImageButtons, AcceleratorOfTheCaptionClicksTheSpeedButton)
{
    struct Case
    {
        const char* Caption;
        QKeySequence Key;
    };
    // The character after a single "&" becomes the Alt shortcut, wherever it stands. A doubled
    // "&&" is a literal ampersand and gives none.
    const Case cases[] = {{"&Speichern", QKeySequence(Qt::ALT | Qt::Key_S)},
                          {"Dr&ucken", QKeySequence(Qt::ALT | Qt::Key_U)},
                          {"A && B", QKeySequence()},
                          {"Neu", QKeySequence()}};
    for (const Case& c : cases) {
        TImgSpeedBtn b;
        b.SetCaption(QString::fromUtf8(c.Caption));
        SCOPED_TRACE(c.Caption);
        if (c.Key.isEmpty()) {
            EXPECT_EQ(b.Accelerator(), nullptr);
            continue;
        }
        ASSERT_NE(b.Accelerator(), nullptr);
        EXPECT_EQ(b.Accelerator()->key(), c.Key);
        int clicks = 0;
        b.OnClick = [&](QObject*) { ++clicks; };
        // Emitting the signal directly avoids depending on focus and real key delivery.
        Q_EMIT b.Accelerator()->activated();
        EXPECT_EQ(clicks, 1);
        // A disabled button must ignore its shortcut, so the count stays at 1.
        b.setEnabled(false);
        Q_EMIT b.Accelerator()->activated();
        EXPECT_EQ(clicks, 1);
    }
    TImgSpeedBtn b;
    b.SetCaption(QStringLiteral("&Ja"));
    // A new caption without a mark has to remove the shortcut of the old one.
    b.SetCaption(QStringLiteral("Nein"));
    EXPECT_EQ(b.Accelerator(), nullptr);
}

TEST_F(ImageButtons, DropDownMenuOpensBelowTheButton)
{
    QWidget form;
    TImgButton b(&form);
    b.move(10, 20);
    b.SetCaption(QStringLiteral("Mehr"));
    QMenu menu;
    menu.addAction(QStringLiteral("Eins"));
    int clicks = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] { ++clicks; });
    b.SetDropDownMenu(&menu);
    EXPECT_EQ(b.DropDownMenu(), &menu);
    Mouse(&b, QEvent::MouseButtonPress);
    EXPECT_TRUE(menu.isVisible());
    // The press opens the menu instead of pushing the button in, so the release that follows must
    // not count as a click.
    EXPECT_FALSE(b.isDown());
    EXPECT_EQ(menu.pos(), b.mapToGlobal(QPoint(0, b.height())));
    menu.hide();
    Mouse(&b, QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 0);

    // the arrow takes its room from the right edge
    const QFont font = b.font();
    const TRect client = Rect(0, 0, 125, 30);
    // The two calls differ in the last argument alone. With the glyph on the right and margin 0 it
    // touches the right edge, so its shift equals the room taken by the arrow.
    const auto plain =
        CalcButtonLayout(font, client, nullptr, 18, Point(0, 0), QString(), blGlyphRight, 0, 0, false, false);
    const auto arrow =
        CalcButtonLayout(font, client, nullptr, 18, Point(0, 0), QString(), blGlyphRight, 0, 0, false, true);
    EXPECT_EQ(plain.GlyphPos.X - arrow.GlyphPos.X, ScaleDpi(14));

    // without a menu a press is an ordinary click
    b.SetDropDownMenu(nullptr);
    Press(&b);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ImageButtons, ActionLinkCarriesTheActionsState)
{
    QWidget form;
    QAction action(QStringLiteral("&Drucken"));
    action.setToolTip(QStringLiteral("Druckt"));
    // The action carries its picture index as a dynamic property; the buttons take it for both the
    // enabled and the disabled picture.
    action.setProperty("ImageIndex", 7);
    action.setCheckable(true);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });

    TImgSpeedBtn speed(&form);
    // Only a button with a group can be down, and only with AllowAllUp can a single one come up
    // again. Both are needed for Down to follow the action's check mark.
    speed.SetGroupIndex(1);
    speed.SetAllowAllUp(true);
    speed.SetAction(&action);
    TImgButton button(&form);
    // The kind is set first, so its own caption has to give way to the action's text.
    button.SetKind(bkOK);
    button.SetAction(&action);
    EXPECT_EQ(speed.Action(), &action);
    EXPECT_EQ(button.Action(), &action);

    EXPECT_EQ(speed.Caption(), QStringLiteral("&Drucken"));
    EXPECT_EQ(button.Caption(), QStringLiteral("&Drucken"));
    EXPECT_EQ(speed.toolTip(), QStringLiteral("Druckt"));
    EXPECT_EQ(speed.EnabledIndex(), 7);
    EXPECT_EQ(speed.DisabledIndex, 7);
    EXPECT_EQ(button.EnabledIndex(), 7);
    EXPECT_EQ(button.DisabledIndex(), 7);
    EXPECT_FALSE(speed.Down());

    struct Change
    {
        bool Enabled, Visible, Checked;
    };
    // The second row is enabled but hidden, so both buttons must show as disabled there.
    const Change changes[] = {{false, true, true}, {true, false, false}, {true, true, true}};
    for (const Change& c : changes) {
        action.setEnabled(c.Enabled);
        action.setVisible(c.Visible);
        action.setChecked(c.Checked);
        // a hidden action also reports itself disabled
        EXPECT_EQ(speed.isEnabled(), c.Enabled && c.Visible);
        EXPECT_EQ(button.isEnabled(), c.Enabled && c.Visible);
        // isHidden is asked instead of isVisible because the form is never shown, and its children
        // would count as invisible in any case.
        EXPECT_EQ(speed.isHidden(), !c.Visible);
        EXPECT_EQ(button.isHidden(), !c.Visible);
        EXPECT_EQ(speed.Down(), c.Checked);
    }

    action.setChecked(false);
    Press(&speed);
    EXPECT_EQ(triggered, 1);
    Press(&button);
    EXPECT_EQ(triggered, 2);
    // an own click handler wins over the action
    int own = 0;
    speed.OnClick = [&](QObject*) { ++own; };
    Press(&speed);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(triggered, 2);

    // Unlinking keeps the values taken over so far but ends further updates; the other button
    // stays linked and gets the new text.
    speed.SetAction(nullptr);
    action.setText(QStringLiteral("Neu"));
    EXPECT_EQ(speed.Caption(), QStringLiteral("&Drucken"));
    EXPECT_EQ(button.Caption(), QStringLiteral("Neu"));
}

} // namespace ImageButtonsTest
