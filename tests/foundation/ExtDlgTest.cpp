/*
 * Drives modal dialogs from inside their own event loop and checks layout, titles, symbols, result
 * codes and input rules. Since showing a dialog blocks the caller, a case that wants to look at
 * the open window first queues a zero-delay timer, whose callback inspects the window and then
 * ends it. The result is the number a button, a key or the timer callback gave, and 99 marks a
 * window that the fixture had to close itself. Beep sink, screen resolution and timer hook are
 * global settings, so the fixture resets them after each case.
 */
#include "foundation/widgets/ExtDlg.h"

#include "foundation/Basics.h"
#include "graphics/ExtDlgSymbols.h"
#include "graphics/MyImgList.h"
#include "platform/win/Beep.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include "TestPictures.h"

namespace ExtDlgTest {

namespace {

void SilentBeep(uint32_t) {}

class ExtDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetBeepSink(SilentBeep);
        // Layout numbers in the cases hold for 96 dpi; a case that needs another resolution sets
        // it itself.
        SetScreenPPI(96);
    }
    void TearDown() override
    {
        // Runs after a failed case too, so neither a changed resolution nor a hook that shortens
        // timers reaches the next one.
        SetBeepSink(nullptr);
        SetScreenPPI(96);
        TExtDialog::SetAutoCloseTimerHook(nullptr);
    }

    // Shows the dialog; Inspect runs once its window is up, then a window still open is closed with 99.
    int32_t Run(TExtDialog& Dialog, const std::function<void(TExtDlgWindow*)>& Inspect, bool Params = false)
    {
        // Queued before the dialog is executed, because that call returns only when the window is
        // closed. The captured references stay valid, as this function is still on the stack when
        // the timer fires.
        QTimer::singleShot(0, [&] {
            TExtDlgWindow* window = Dialog.DlgForm();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(Dialog.IsVisible());
            Inspect(window);
            // The form is asked for again because Inspect may already have ended the dialog, for
            // example by a click. Calling done(99) then would replace the result under test.
            if (Dialog.DlgForm() && Dialog.DlgForm()->isVisible())
                Dialog.DlgForm()->done(99);
        });
        return Params ? Dialog.ExecuteParams({QStringLiteral("x")}) : Dialog.Execute();
    }

    static std::vector<TImgButton*> Buttons(TExtDlgWindow* Window)
    {
        std::vector<TImgButton*> result;
        // The children come in the order they were added, and the cases use the index as the
        // position of the button.
        for (QObject* child : Window->children())
            if (auto* button = dynamic_cast<TImgButton*>(child))
                result.push_back(button);
        return result;
    }
};

TEST_F(ExtDlgTest, SymbolListsHoldFiftyImagesInThreeSizes)
{
    TDMExtDlgSymbols* symbols = DMExtDlgSymbols();
    for (auto [list, size] :
         {std::pair{symbols->ExtDlgSymbols32, 32}, std::pair{symbols->ExtDlgSymbols48, 48},
          std::pair{symbols->ExtDlgSymbols64, 64}}) {
        EXPECT_EQ(list->Count(), 50);
        EXPECT_EQ(list->Width(), size);
        EXPECT_EQ(list->Image(8).size(), QSize(size, size));
        // Two different symbols must not look the same, which would happen if one picture filled
        // the whole list.
        EXPECT_NE(list->Image(8), list->Image(19));
    }
}

TEST_F(ExtDlgTest, FullConfigurationLayoutAt96Dpi)
{
    TExtDialog dialog;
    dialog.Info = {QStringLiteral("Soll die Datei gespeichert werden?")};
    dialog.DialogType = mtConfirmation;
    dialog.SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo) | BtnSet(mbCancel));
    dialog.BtnMinWidth = 120;
    Run(dialog, [&](TExtDlgWindow* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Bestätigung:"));
        SaveTestPicture(window->grab(), QStringLiteral("extdlg_full"));
        const auto buttons = Buttons(window);
        ASSERT_EQ(buttons.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // Each step is the width of 120 plus a gap of 6, which puts the buttons at 15, 141 and
            // 267.
            EXPECT_EQ(buttons[i]->x(), 15 + int(i) * 126);
            EXPECT_EQ(buttons[i]->y(), 54);
            EXPECT_EQ(buttons[i]->width(), 120);
            EXPECT_EQ(buttons[i]->height(), 30);
        }
        // The last button ends at 267 + 120 = 387, and a right margin of 15 gives 402. Downwards,
        // 54 + 30 = 84 and 5 more give 89.
        EXPECT_EQ(window->size(), QSize(402, 89));
        EXPECT_TRUE(buttons[0]->isDefault());
    });
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(ExtDlgTest, KindGivesTitleAndSymbol)
{
    const struct
    {
        TMsgDlgType Kind;
        const char* Title;
        int32_t Symbol;
    } cases[] = {{mtWarning, "Warnung!", 25},
                 {mtError, "Fehler!", 8},
                 {mtInformation, "Hinweis:", 19},
                 {mtConfirmation, "Bestätigung:", 45},
                 {mtCustom, "Information:", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        TExtDialog dialog;
        dialog.Info = {QStringLiteral("Text")};
        dialog.DialogType = c.Kind;
        Run(dialog, [&](TExtDlgWindow* window) {
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.Title));
            auto* box = window->findChild<QWidget*>(QStringLiteral("PaintBox"));
            // An index of -1 means no symbol: the custom kind must have no paint box at all, and
            // the others must have one.
            ASSERT_EQ(box != nullptr, c.Symbol >= 0);
            if (!box)
                return;
            EXPECT_EQ(box->size(), QSize(32, 32));
            const QImage shown = box->grab().toImage();
            // At 96 dpi the symbol comes from the 32-pixel list, so the box can be compared with
            // it pixel by pixel, without scaling.
            const QImage expected = DMExtDlgSymbols()->ExtDlgSymbols32->Image(c.Symbol);
            for (QPoint pt : {QPoint(16, 16), QPoint(16, 24), QPoint(10, 26)})
                EXPECT_EQ(shown.pixel(pt), expected.pixel(pt));
        });
    }
    // A title set by the caller is shown as it stands, in place of one chosen by kind.
    TExtDialog titled;
    titled.Title = QStringLiteral("Eigener Titel");
    Run(titled,
        [](TExtDlgWindow* window) { EXPECT_EQ(window->windowTitle(), QStringLiteral("Eigener Titel")); });
}

TEST_F(ExtDlgTest, EscapeAnswersCancelWhenNoAndCancelAreShown)
{
    const struct
    {
        TBtnSystemSet Buttons;
        // Cancel gives 2 and wins when both buttons are shown; No gives 7 when it stands without
        // Cancel. With OK alone Escape does not close the window, so the result is the fixture's
        // 99.
        int32_t Expected;
    } cases[] = {{TBtnSystemSet(BtnSet(mbYes) | BtnSet(mbNo) | BtnSet(mbCancel)), 2},
                 {TBtnSystemSet(BtnSet(mbYes) | BtnSet(mbNo)), 7},
                 {BtnSet(mbOK), 99}};
    for (const auto& c : cases) {
        TExtDialog dialog;
        dialog.SetBtnSystem(c.Buttons);
        const int32_t result = Run(dialog, [](TExtDlgWindow* window) {
            // Sent straight to the window and handled before sendEvent returns, so the case does
            // not depend on keyboard focus.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window, &escape);
        });
        EXPECT_EQ(result, c.Expected);
    }
}

TEST_F(ExtDlgTest, ButtonRulesAndResults)
{
    TExtDialog empty;
    // An empty set turns into OK as soon as it is assigned, and with that one button the default
    // can only be 1: both 0 and 5 end there.
    empty.SetBtnSystem(0);
    EXPECT_EQ(empty.BtnSystem(), BtnSet(mbOK));
    empty.SetBtnDefault(0);
    EXPECT_EQ(empty.BtnDefault(), 1);
    empty.SetBtnDefault(5);
    EXPECT_EQ(empty.BtnDefault(), 1);

    // Stored without buttons: the window still shows one OK.
    TExtDialog loaded;
    // Between the two SetLoading calls the zeros arrive as stored values would. Once loading has
    // ended, the default must have become 1.
    loaded.SetLoading(true);
    loaded.SetBtnSystem(0);
    loaded.SetBtnDefault(0);
    loaded.SetLoading(false);
    EXPECT_EQ(loaded.BtnDefault(), 1);
    int32_t result = Run(loaded, [](TExtDlgWindow* window) {
        const auto buttons = Buttons(window);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->Caption(), QStringLiteral("OK"));
        EXPECT_TRUE(buttons[0]->isDefault());
        buttons[0]->click();
    });
    EXPECT_EQ(result, 1);

    // Own custom buttons return their position; the second one gives 2, like cancel.
    TExtDialog own;
    own.SetBtnSystem(BtnSet(mbYes));
    own.AddButton(QStringLiteral("Später"), true, -1, -1);
    own.AddButton(QStringLiteral("Nie"), true, -1, -1);
    // The default counts across both kinds of button, starting at 1: Yes is 1, the own buttons are
    // 2 and 3, so this selects index 2.
    own.SetBtnDefault(3);
    result = Run(own, [](TExtDlgWindow* window) {
        const auto buttons = Buttons(window);
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_TRUE(buttons[2]->isDefault());
        buttons[2]->click();
    });
    EXPECT_EQ(result, 2);
}

// Captions given without own buttons are the buttons, in order, in place of the "OK" of an
// empty system set; beside system buttons they follow them.
TEST_F(ExtDlgTest, ButtonCaptionsBecomeTheOwnButtons)
{
    TExtDialog own;
    own.SetBtnSystem(0);
    own.BtnCaptions = {QStringLiteral("Ersetzen"), QStringLiteral("Einfügen"), QStringLiteral("Abbrechen")};
    // The same dialog runs twice. If the first run left the captions behind as added buttons, the
    // second would show six instead of three.
    for (int32_t round = 0; round < 2; ++round) {
        const int32_t result = Run(own, [](TExtDlgWindow* window) {
            const auto buttons = Buttons(window);
            ASSERT_EQ(buttons.size(), 3u);
            EXPECT_EQ(buttons[0]->Caption(), QStringLiteral("Ersetzen"));
            EXPECT_EQ(buttons[2]->Caption(), QStringLiteral("Abbrechen"));
            // The second caption returns 2, its position among the own buttons.
            buttons[1]->click();
        });
        EXPECT_EQ(result, 2);
    }

    TExtDialog beside;
    // Here the system set is not empty, so Cancel keeps index 0 and the caption follows at 1.
    beside.SetBtnSystem(BtnSet(mbCancel));
    beside.BtnCaptions = {QStringLiteral("Weiter")};
    Run(beside, [](TExtDlgWindow* window) {
        const auto buttons = Buttons(window);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[1]->Caption(), QStringLiteral("Weiter"));
    });
}

TEST_F(ExtDlgTest, CheckBoxStateComesBack)
{
    TExtDialog dialog;
    dialog.Info = {QStringLiteral("Die Vorlage wurde geändert.")};
    dialog.DialogType = mtInformation;
    dialog.CheckBoxCaption = QStringLiteral("Nicht mehr anzeigen");
    dialog.Bevel = bsAll;
    // Has to come before the window is built; sizes then grow by 144 / 96 = 1.5.
    SetScreenPPI(144);
    Run(dialog, [&](TExtDlgWindow* window) {
        SaveTestPicture(window->grab(), QStringLiteral("extdlg_check144"));
        auto* box = window->findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr);
        // The check box sits below the first text line (18 pixels high at 144 dpi).
        EXPECT_GE(box->y() - dialog.InfoRect().Top, 20);
        // The box must end no lower than the top edge of the first button, or the two would
        // overlap.
        EXPECT_LE(box->geometry().bottom(), window->findChild<TImgButton*>()->y());
        EXPECT_FALSE(box->isChecked());
        // Changed only on the widget. The dialog's own field has to follow by the time Run
        // returns, even though the window is closed with 99 and not by a button.
        box->setChecked(true);
    });
    EXPECT_TRUE(dialog.CheckBoxChecked);
}

TEST_F(ExtDlgTest, AutoCloseAnswersCancel)
{
    // Static, so the hook can reach it without a capture.
    static int32_t interval = 0;
    TExtDialog::SetAutoCloseTimerHook([](QTimer* timer) {
        // Notes the interval the dialog chose, then shortens it to 5 ms so the case does not wait
        // in real time. AutoClose counts seconds: 3 must arrive here as 3000.
        interval = timer->interval();
        timer->setInterval(5);
    });
    TExtDialog dialog;
    dialog.AutoClose = 3;
    // Nobody closes this window by hand; it ends through the timer and must answer like Cancel.
    EXPECT_EQ(dialog.Execute(), 2);
    EXPECT_EQ(interval, 3000);
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(ExtDlgTest, SymbolSizeFollowsDpi)
{
    // 144 dpi scales 32 to exactly 48. 168 dpi would give 56, which is none of the sizes in the
    // symbol lists, and the next larger one, 64, is expected.
    for (auto [ppi, size] : {std::pair{96, 32}, std::pair{144, 48}, std::pair{168, 64}}) {
        SCOPED_TRACE(ppi);
        SetScreenPPI(ppi);
        TExtDialog dialog;
        dialog.DialogType = mtWarning;
        Run(dialog, [&](TExtDlgWindow* window) {
            EXPECT_EQ(dialog.RealSymbSize(), size);
            auto* box = window->findChild<QWidget*>(QStringLiteral("PaintBox"));
            ASSERT_NE(box, nullptr);
            // One pixel of tolerance leaves room for rounding in the scaled layout.
            EXPECT_NEAR(box->width(), size, 1);
        });
    }
}

TEST_F(ExtDlgTest, MismatchedPlaceholdersRaiseBeforeAnyWindow)
{
    static int32_t timersMade = 0;
    // Counts the timers handed to the hook. With AutoClose set, a count still at 0 shows that the
    // exception came before the dialog got as far as its timer.
    TExtDialog::SetAutoCloseTimerHook([](QTimer*) { ++timersMade; });
    TExtDialog dialog;
    dialog.AutoClose = 1;
    dialog.Info = {QStringLiteral("%d Dateien von %s")};
    // The first placeholder wants a number and gets the text "a"; the next call has one value for
    // two placeholders.
    EXPECT_THROW(dialog.ExecuteParams({QStringLiteral("a"), QStringLiteral("b")}), EConvertError);
    EXPECT_THROW(dialog.ExecuteParams({7}), EConvertError);
    EXPECT_EQ(timersMade, 0);
    EXPECT_FALSE(dialog.IsVisible());

    // An argument is never read as a format.
    dialog.AutoClose = 0;
    dialog.Info = {QStringLiteral("Datei %s")};
    QTimer::singleShot(0, [&] {
        ASSERT_NE(dialog.DlgForm(), nullptr);
        dialog.DlgForm()->done(1);
    });
    // The argument looks like a format itself. If it were expanded again, its placeholders would
    // find no values and the call would raise instead of returning 1.
    EXPECT_EQ(dialog.ExecuteParams(QStringList{QStringLiteral("%d%s")}), 1);
}

TEST_F(ExtDlgTest, BalloonNearTheBottomPopsAbove)
{
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget host;
    host.setGeometry(work.left() + 20, work.top() + 20, 300, 80);
    auto* edit = new QLineEdit(&host);
    edit->setGeometry(10, 10, 200, 24);
    TExtDialog dialog;
    dialog.Title = QStringLiteral("Eingabe");
    dialog.Info = {QStringLiteral("Der Wert ist zu groß.")};

    struct TShown
    {
        bool PopAbove;
        int32_t TextTop;
        int32_t ButtonTop;
    };
    // ShowBalloon returns only after done(1), so the callback reads the values while the window is
    // up and hands them out through the local variable.
    auto show = [&] {
        TShown shown{};
        QTimer::singleShot(0, [&] {
            TExtDlgWindow* window = dialog.DlgForm();
            ASSERT_NE(window, nullptr);
            shown = {dialog.PopAbove(), dialog.InfoRect().Top, Buttons(window).at(0)->y()};
            // The flag becomes 0 or 1 in the picture's name, so the second picture does not
            // overwrite the first.
            SaveTestPicture(window->grab(), QStringLiteral("extdlg_balloon%1").arg(shown.PopAbove));
            window->done(1);
        });
        dialog.ShowBalloon(edit, 0);
        return shown;
    };
    const TShown below = show();
    // The edit ends 34 pixels below the top of the host, so only about 16 pixels of the work area
    // remain under it, too few for the balloon.
    host.move(work.left() + 20, work.bottom() - 50);
    const TShown above = show();
    EXPECT_FALSE(below.PopAbove);
    EXPECT_TRUE(above.PopAbove);
    // When the balloon pops above, its content starts 11 pixels higher inside the window. Text and
    // button move by the same amount, so the distance between them stays.
    EXPECT_EQ(above.TextTop, below.TextTop - 11);
    EXPECT_EQ(above.ButtonTop, below.ButtonTop - 11);
}

TEST_F(ExtDlgTest, InputQueryEnablesConfirmOnlyForNonBlankText)
{
    const struct
    {
        const char* Start;
        bool YesNo;
        // Blanks alone count as no text, while " a " is enough to confirm. The last case changes
        // the captions, not the rule.
        bool Enabled;
    } cases[] = {{"", false, false}, {"   ", false, false}, {" a ", false, true}, {"", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Start);
        QString value = QString::fromUtf8(c.Start);
        QTimer::singleShot(0, [&] {
            TDlgForm* form = nullptr;
            // The query function returns no handle to its window, so the form is searched among
            // the visible top-level widgets.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TDlgForm*>(w); f && f->isVisible())
                    form = f;
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->FBtnOK->isEnabled(), c.Enabled);
            EXPECT_EQ(form->FBtnOK->Caption(), c.YesNo ? QStringLiteral("Ja") : QStringLiteral("OK"));
            // Text set from code has to enable the button just as typing does. A disabled button
            // ignores click(), and the query would then stay open.
            form->FEdit->setText(QStringLiteral("Neu"));
            EXPECT_TRUE(form->FBtnOK->isEnabled());
            form->FBtnOK->click();
        });
        // The variable carries the start text in and, after confirmation, the new text out.
        EXPECT_TRUE(
            ExtInputQuery(QStringLiteral("Name"), QStringLiteral("Neuer Name:"), value, c.YesNo, 300, 255));
        EXPECT_EQ(value, QStringLiteral("Neu"));
    }
}

} // namespace

} // namespace ExtDlgTest
