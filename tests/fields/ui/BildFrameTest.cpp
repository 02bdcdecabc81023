// The picture frames: the vignette list, which controls the vignette settings enable, the percent
// widths, the delayed rebuild of the value inputs, the picture button, and the alignment frame.
#include "TestSupport.h"
#include "ManualClock.h"
#include "fields/FeldBild.h"
#include "fields/ui/Frame_Bild.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildInfos.h"
#include "pictures/ui/DlgBildQuelle.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

namespace BildFrameTest {

namespace {

// Drives two picture frames through their controls and reads back the settings object each was
// loaded with. The BildFrame fixture joins a hand-moved clock, one TBildInfos, a window and the
// TFraBild built on it, and counts OnChanged calls in Changes, so that a test can tell a value
// written from a change reported. A test fills Infos, calls SetInfos and then acts on the
// controls. The picture source dialog is reached through a static hook that a test replaces. The
// alignment frame is tested outside the fixture, on a TFeldBild of its own.
class BildFrame : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    // Clock and Infos stand before Window because members are destroyed in reverse order: the
    // window goes first, while the objects its frame was given still exist.
    TManualClock Clock;
    TBildInfos Infos;
    QWidget Window;
    TFraBild* Frame = new TFraBild(&Window, &Clock);
    int Changes = 0;

    BildFrame()
    {
        Frame->OnChanged = [this](QObject*) { ++Changes; };
        Window.resize(Frame->size());
    }
    // The hook is static and outlives the fixture. A test may have put in a lambda that refers to
    // its own locals, so it must be cleared here before the next test.
    ~BildFrame() override { TDlgBildQuelle::RunModal = nullptr; }

    // Acts as a user's choice from the list. Qt raises activated for user interaction but not for
    // a value set from code, so the signal is emitted by hand after SetValue has moved the index.
    void Choose(TBlendFillType Kind)
    {
        Frame->CBVerlauf->SetValue(Kind);
        Q_EMIT Frame->CBVerlauf->activated(Frame->CBVerlauf->ItemIndex());
    }
};

TEST_F(BildFrame, TheVignetteListHasTwentyNineFormsWithoutTheSingleColours)
{
    // An assertion, not an expectation: the lookups below reach up to row 28 and make sense only
    // with 29 rows.
    ASSERT_EQ(Frame->CBVerlauf->Items().Count(), 29);
    EXPECT_EQ(Frame->CBVerlauf->ItemIndex(), 0);
    EXPECT_EQ(Frame->CBVerlauf->Items().Strings(0), "vertikal");
    EXPECT_EQ(Frame->CBVerlauf->Items().Strings(1), "vertikal (umgekehrt)");
    EXPECT_EQ(Frame->CBVerlauf->Items().Strings(9), " diag. \\ nach innen");
    EXPECT_EQ(Frame->CBVerlauf->Items().Strings(20), "Kreis");
    EXPECT_EQ(Frame->CBVerlauf->Items().Strings(28), "diag. von untenrechts");
    for (int32_t i = 0; i < 29; ++i) {
        EXPECT_NE(Frame->CBVerlauf->Values(i), bfColor1);
        EXPECT_NE(Frame->CBVerlauf->Values(i), bfColor2);
    }
}

TEST_F(BildFrame, LoadingShowsPercentsRoundedHalfToEvenAndRaisesNothing)
{
    Infos.SetVignette(true);
    // These fractions are exact in binary, so the ties are real ones: 0.375 is 37.5 percent and
    // goes up to the even 38, while 0.125 is 12.5 percent and goes down to the even 12.
    Infos.SetVerlGleich(0.375f);
    Infos.SetVerlHorz(0.125f);
    Infos.SetVerlVert(0.5f);
    Infos.SetDeckung(40);
    Infos.SetTransparenz(70);
    Frame->SetInfos(&Infos);
    EXPECT_EQ(Frame->IIVerlGleich->Value(), 38);
    EXPECT_EQ(Frame->IIVerlHorz->Value(), 12);
    EXPECT_EQ(Frame->IIVerlVert->Value(), 50);
    EXPECT_EQ(Frame->IIDeckung->Value(), 40);
    EXPECT_EQ(Frame->IITransparenz->Value(), 70);
    // The form and the two radio buttons checked here were not set above; they show what a new
    // TBildInfos starts with.
    EXPECT_EQ(Frame->CBVerlauf->Value(), bfElliptic);
    EXPECT_TRUE(Frame->RBHintergrund->isChecked());
    EXPECT_TRUE(Frame->RBVerlAnders->isChecked());
    EXPECT_EQ(Changes, 0);
}

TEST_F(BildFrame, EnablingFollowsVignetteModeAndForm)
{
    // Farbe, Verlauf, Gleich and Breiten are the expected states of CBFarbe, GBVerlauf,
    // PnVerlGleich and PnVerlAnders. The colour box needs vmFarbe, and Anders decides which of the
    // two width panels is on, as in the two circle rows. The last row repeats settings that would
    // enable controls and shows that the vignette switch overrides them all.
    const struct
    {
        const char* Name;
        bool Vignette;
        TVignetteModus Modus;
        TBlendFillType Form;
        bool Anders;
        bool Farbe, Verlauf, Gleich, Breiten;
    } cases[] = {
        {"circle", true, vmWeiss, bfCircular, false, false, true, true, false},
        {"circle, other widths", true, vmWeiss, bfCircular, true, false, true, false, true},
        {"vertical", true, vmFarbe, bfVert, false, true, false, false, false},
        {"oval, colour", true, vmFarbe, bfOval, true, true, true, false, true},
        {"conic", true, vmSchwarz, bfConic, false, false, false, false, false},
        {"vignette off", false, vmFarbe, bfCircular, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // All four settings are written in each pass, so no row depends on what the row before it
        // left in Infos.
        Infos.SetVignette(c.Vignette);
        Infos.SetVignetteModus(c.Modus);
        Infos.SetVerlauf(c.Form);
        Infos.SetVerlAnders(c.Anders);
        Frame->SetInfos(&Infos);
        EXPECT_EQ(Frame->PnVignette->Enabled(), c.Vignette);
        EXPECT_EQ(Frame->CBFarbe->Enabled(), c.Farbe);
        EXPECT_EQ(Frame->GBVerlauf->Enabled(), c.Verlauf);
        EXPECT_EQ(Frame->PnVerlGleich->Enabled(), c.Gleich);
        EXPECT_EQ(Frame->PnVerlAnders->Enabled(), c.Breiten);
    }
    // the user's choices apply the same rules and write the settings
    Infos.SetVignette(false);
    Infos.SetVignetteModus(vmWeiss);
    Infos.SetVerlauf(bfVert);
    Infos.SetVerlAnders(false);
    Frame->SetInfos(&Infos);
    Frame->CBVignette->click();
    EXPECT_TRUE(Infos.Vignette());
    // Switching the vignette on is not enough for the width group: the form is still bfVert, which
    // has no use for it.
    EXPECT_FALSE(Frame->GBVerlauf->Enabled());
    Choose(bfCircular);
    EXPECT_EQ(Infos.Verlauf(), bfCircular);
    EXPECT_TRUE(Frame->GBVerlauf->Enabled());
    EXPECT_TRUE(Frame->PnVerlGleich->Enabled());
    Frame->RBFarbe->click();
    EXPECT_EQ(Infos.VignetteModus(), vmFarbe);
    EXPECT_TRUE(Frame->CBFarbe->Enabled());
    Choose(bfVert);
    EXPECT_FALSE(Frame->GBVerlauf->Enabled());
    Frame->CBVignette->click();
    EXPECT_FALSE(Infos.Vignette());
    EXPECT_FALSE(Frame->CBFarbe->Enabled());
    // Five user actions, five notices: the check box twice, the form twice and the colour radio
    // once. The loads by SetInfos add nothing.
    EXPECT_EQ(Changes, 5);
}

TEST_F(BildFrame, SpinningWritesEachValueAndRebuildsOnceAfterAPause)
{
    Window.show();
    QApplication::setActiveWindow(&Window);
    // Keyboard focus needs an active window, which some platforms do not grant a test; the test is
    // then skipped and not failed.
    if (!QTest::qWaitForWindowActive(&Window))
        GTEST_SKIP() << "no active window on this platform";
    Infos.SetVignette(true);
    Infos.SetDeckung(40);
    Frame->SetInfos(&Infos);
    QWidget* edit = Frame->IIDeckung->Edit();
    edit->setFocus();
    std::vector<int> written;
    for (int i = 0; i < 5; ++i) {
        // The last argument marks the press as auto-repeat from the second pass on, so the five
        // events look like one key held down.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(edit, &press);
        // sendEvent returns after the event has been handled, so this reads what the press itself
        // wrote, before the clock moves.
        written.push_back(Infos.Deckung());
        Clock.Advance(100);
    }
    EXPECT_EQ(written, (std::vector<int>{41, 42, 43, 44, 45}));
    EXPECT_EQ(Changes, 0);
    // The last press was 100 ms ago, because the loop advances once more after it. Another
    // RebuildDelay - 101 makes RebuildDelay - 1, one millisecond short of the rebuild; the next
    // step of 1 reaches it. The presses before must have restarted the wait, or a notice would
    // have come sooner.
    Clock.Advance(TFraBild::RebuildDelay - 101);
    EXPECT_EQ(Changes, 0);
    Clock.Advance(1);
    EXPECT_EQ(Changes, 1);
    // A long further wait shows that the delay fires once and does not repeat.
    Clock.Advance(5000);
    EXPECT_EQ(Changes, 1);
    // letting go ends the change: one more notice at once
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Infos.Deckung(), 45);
}

TEST_F(BildFrame, ThePictureButtonRebuildsAndNotifiesAlsoWhenCancelled)
{
    int asked = 0;
    // Stands in for the modal loop, which would otherwise wait for a user. It counts the call and
    // answers mrNo, the cancelled case.
    TDlgBildQuelle::RunModal = [&](TDlgBildQuelle*) {
        ++asked;
        return TDlgBildQuelle::mrNo;
    };
    Frame->SetInfos(&Infos);
    Frame->BtnBild->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Changes, 1);
    TDlgBildQuelle::FreeInstance();
}

// Each starting value differs from the one clicked later: raFar becomes raCenter, raNear becomes
// raFar and false becomes true. The three clicks are therefore three real changes and must give
// three notices.
TEST(BildAusrichtungFrame, RadiosAndTheCheckBoxWriteTheFieldsAlignment)
{
    // Declared before the frame so that it is destroyed after it; the frame works on this object
    // directly.
    TFeldBild feld;
    feld.SetHAlign(raFar);
    feld.SetVAlign(raNear);
    feld.SetAlignPic(false);
    TFraBildAusrichtung frame;
    int changes = 0;
    frame.OnChanged = [&](QObject*) { ++changes; };
    frame.SetInfos(&feld);
    EXPECT_TRUE(frame.RBHAlignFar->isChecked());
    EXPECT_TRUE(frame.RBVAlignNear->isChecked());
    EXPECT_FALSE(frame.CBAlignPic->isChecked());
    EXPECT_EQ(changes, 0);
    frame.RBHAlignCenter->click();
    frame.RBVAlignFar->click();
    frame.CBAlignPic->click();
    EXPECT_EQ(feld.HAlign(), raCenter);
    EXPECT_EQ(feld.VAlign(), raFar);
    EXPECT_TRUE(feld.AlignPic());
    EXPECT_EQ(changes, 3);
}

} // namespace

} // namespace BildFrameTest
