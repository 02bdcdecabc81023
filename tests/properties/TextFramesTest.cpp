// The text content frame and the text orientation frame.
#include "properties/Frame_ObjText.h"
#include "properties/Frame_Text.h"
#include "properties/Frame_TextInfos.h"

#include "controls/MyHintWindow.h"
#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/FeldText.h"
#include "document/FeldTextBasis.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "platform/thread/MainTimer.h"
#include "text/TextInfo.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <vector>
#include "TestPictures.h"

namespace TextFramesTest {

namespace {

// One clock for the frame's single timer; time moves only when told.
class TFakeClock : public TTimerClock
{
public:
    // A stopped timer is marked by Due being -1, and a running one holds the clock time at which
    // it expires. Start overwrites Due, so starting again while running moves the expiry: started
    // with 500 at time 0 and again at 100, it expires at 600.
    class TTimer : public TMainTimer
    {
    public:
        explicit TTimer(TFakeClock* Clock) : FClock(Clock) {}
        void Start(int32_t Interval) override { Due = FClock->Now + Interval; }
        void Stop() override { Due = -1; }
        bool Running() const override { return Due >= 0; }
        int64_t Due = -1;

    private:
        TFakeClock* FClock;
    };

    std::unique_ptr<TMainTimer> CreateTimer() override
    {
        // The caller owns the timer and the clock keeps a bare pointer to it for Advance to use.
        // The clock must therefore outlive the frame that asked for the timer, and Advance may be
        // called only while that frame exists.
        auto timer = std::make_unique<TTimer>(this);
        Timers.push_back(timer.get());
        return timer;
    }
    void Advance(int64_t Ms)
    {
        // Time jumps in one step before the timers are looked at, so a callback sees the final
        // time. A timer due at 500 fires once on Advance(5000), not once for each interval that
        // would have fitted.
        Now += Ms;
        for (TTimer* t : Timers)
            if (t->Due >= 0 && t->Due <= Now) {
                // Cleared before the callback runs, so that Running() is false inside it and a
                // Start made there is kept rather than wiped afterwards.
                t->Due = -1;
                if (t->OnTimer)
                    t->OnTimer();
            }
    }

    int64_t Now = 0;
    std::vector<TTimer*> Timers;
};

// Only the optional directions appear in these masks. Vertical and rotated have no bit here, since
// their buttons are expected to be visible even with a mask of 0.
constexpr TTextRichtungen TextFieldDirections = TextRichtungBit(trKreisfoermig) | TextRichtungBit(trGeschwungen);
constexpr TTextRichtungen AllDirections = TextFieldDirections | TextRichtungBit(trFormFuellung) |
                                          TextRichtungBit(trDeformiert);

void SendMouseMove(QWidget* Target, const QPoint& Pos)
{
    // Pos is in the target's own coordinates. sendEvent delivers before it returns, so the event
    // can live on the stack and the caller can check the hint on its next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(Pos), Target->mapToGlobal(QPointF(Pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Target, &move);
}

// The frame's entry of a value; as if the user had confirmed it.
void EnterValue(TFloatInput* Input, double Value)
{
    Input->SetValue(Value);
    // The handler is called by hand, so it must already be assigned, which means a frame has to
    // exist around the input. The count of one change in the angle test depends on this being the
    // single notification per entry.
    Input->OnChangeValue(Input);
}

// Angles above 180 are shown less 360, and the result is then limited to -90..90. So 300 gives
// -60, 200 gives -160 and is shown as -90, and 120 is shown as 90. The limits sit on both sides of
// the switch: 180 shows 90, 181 becomes -179 and shows -90.
TEST(FraTextInfos, AngleShownWithinNinetyAndEnteredNegativeStoredPositive)
{
    struct TShown
    {
        float Stored;
        double Shown;
    };
    for (const TShown& c : std::vector<TShown>{{300, -60}, {200, -90}, {120, 90}, {45, 45}, {0, 0}, {180, 90}, {181, -90}}) {
        TTextInfo info;
        info.SetTxtAngle(c.Stored);
        TFraTextInfos frame;
        frame.SetInfos(&info, TextFieldDirections);
        EXPECT_DOUBLE_EQ(frame.FIGedreht()->Value(), c.Shown) << c.Stored;
        // For 200 the input shows -90, so writing the shown value back while loading would turn
        // the stored angle into 270. The stored value must survive being displayed in a narrower
        // range.
        EXPECT_FLOAT_EQ(info.TxtAngle(), c.Stored) << "loading writes nothing";
    }

    struct TEntered
    {
        double Entered;
        float Stored;
    };
    // On entry a negative angle gets 360 added, so -30 is stored as 330 and -90 as 270, while zero
    // and positive values are stored as they are.
    for (const TEntered& c : std::vector<TEntered>{{-30, 330}, {-90, 270}, {30, 30}, {0, 0}}) {
        TTextInfo info;
        // The panel with the angle input is enabled only for the rotated direction, so this is the
        // state in which a user could enter a value.
        info.SetTextRichtung(trGedreht);
        TFraTextInfos frame;
        frame.SetInfos(&info, TextFieldDirections);
        int changes = 0;
        frame.OnChange = [&](QObject*) { ++changes; };
        EnterValue(frame.FIGedreht(), c.Entered);
        EXPECT_FLOAT_EQ(info.TxtAngle(), c.Stored) << c.Entered;
        EXPECT_EQ(changes, 1);
    }
}

TEST(FraTextInfos, TwoLinesDisableVerticalAndCurvedWithRedHint)
{
    TTextInfo info;
    TFraTextInfos frame;
    frame.SetInfos(&info, TextFieldDirections);
    // Shown first so that the layout has placed the buttons; the mouse positions below are taken
    // from their geometry.
    frame.show();
    frame.TextChanged(QStringLiteral("eine Zeile"));
    EXPECT_TRUE(frame.RBRichtSenkrecht()->isEnabled());
    EXPECT_TRUE(frame.RBRichtGeschwungen()->isEnabled());

    frame.TextChanged(QStringLiteral("erste\r\nzweite"));
    EXPECT_FALSE(frame.RBRichtSenkrecht()->isEnabled());
    EXPECT_FALSE(frame.RBRichtGeschwungen()->isEnabled());
    EXPECT_TRUE(frame.RBRichtNormal()->isEnabled());
    EXPECT_TRUE(frame.RBRichtKreisfoermig()->isEnabled());

    TMyHintWindow* hint = GlobalHintWindow();
    for (QWidget* button : {static_cast<QWidget*>(frame.RBRichtSenkrecht()), static_cast<QWidget*>(frame.RBRichtGeschwungen())}) {
        // A disabled widget gets no mouse events in Qt, so the group box has to find out which
        // button lies under the pointer. geometry() is relative to the button's parent, which is
        // why the position can be handed to the group box unchanged.
        SendMouseMove(frame.GBRichtung(), button->geometry().center());
        EXPECT_EQ(hint->HintControl(), button);
        // The escape here is a carriage return followed by "einzeiligem"; the break is part of the
        // expected text.
        EXPECT_EQ(hint->HintText(), QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!"));
        EXPECT_EQ(hint->WindowColor(), TColor(0xA6A6FF));
    }
    // Over an enabled control, and over none, the hint goes.
    SendMouseMove(frame.GBRichtung(), frame.RBRichtNormal()->geometry().center());
    EXPECT_EQ(hint->HintControl(), nullptr);
    // Brings the hint back first, so that the next move, to the lower left corner where no button
    // lies, has something to remove.
    SendMouseMove(frame.GBRichtung(), frame.RBRichtSenkrecht()->geometry().center());
    SendMouseMove(frame.GBRichtung(), QPoint(1, frame.GBRichtung()->height() - 2));
    EXPECT_EQ(hint->HintControl(), nullptr);

    // The pointer itself over the disabled button, as the window system delivers it.
    QApplication::setActiveWindow(&frame);
    QTest::mouseMove(frame.RBRichtNormal());
    QTest::mouseMove(frame.RBRichtSenkrecht());
    EXPECT_EQ(hint->HintControl(), frame.RBRichtSenkrecht());
    QTest::mouseMove(frame.RBRichtNormal());
    EXPECT_EQ(hint->HintControl(), nullptr);

    // The host may name another reason.
    frame.OnGetDisabledText = [](QObject*, QWidget*, QString& Text) { Text = QStringLiteral("anders"); };
    SendMouseMove(frame.GBRichtung(), frame.RBRichtGeschwungen()->geometry().center());
    EXPECT_EQ(hint->HintText(), QStringLiteral("anders"));
    // The hint window comes from a global function and still refers to a button of this frame, so
    // it is dismissed before the frame goes out of scope.
    hint->Cancel();

    frame.TextChanged(QStringLiteral("wieder eine"));
    EXPECT_TRUE(frame.RBRichtSenkrecht()->isEnabled());
    EXPECT_TRUE(frame.RBRichtGeschwungen()->isEnabled());
}

// Two independent conditions act on the curved button: the mask passed to FormChanged, which names
// the directions the form forbids, and the number of text lines. The button is enabled only when
// neither forbids it, so each of the two calls has to take the other's last state into account.
TEST(FraTextInfos, FormDisablingKeepsCurvedOffForTwoLines)
{
    TTextInfo info;
    TFraTextInfos frame;
    frame.SetInfos(&info, AllDirections);
    frame.FormChanged(TextRichtungBit(trKreisfoermig) | TextRichtungBit(trGeschwungen));
    EXPECT_FALSE(frame.RBRichtKreisfoermig()->isEnabled());
    EXPECT_FALSE(frame.RBRichtGeschwungen()->isEnabled());
    EXPECT_TRUE(frame.RBRichtFormFuellung()->isEnabled());
    frame.TextChanged(QStringLiteral("eine"));
    EXPECT_FALSE(frame.RBRichtGeschwungen()->isEnabled()) << "the form still forbids it";
    frame.FormChanged(0);
    EXPECT_TRUE(frame.RBRichtGeschwungen()->isEnabled());
    // The order matters: the form is announced again after the two lines, and a mask of 0 must not
    // enable the button by itself.
    frame.TextChanged(QStringLiteral("a\r\nb"));
    frame.FormChanged(0);
    EXPECT_FALSE(frame.RBRichtGeschwungen()->isEnabled()) << "two lines still forbid it";
}

TEST(FraTextInfos, HostsOfferTheirDirections)
{
    struct TCase
    {
        TTextRichtungen Erlaubt;
        bool Kreis, Geschwungen, FormFuellung, Deformiert;
    };
    for (const TCase& c : std::vector<TCase>{
             {TextFieldDirections, true, true, false, false},
             {TextFieldDirections | TextRichtungBit(trFormFuellung), true, true, true, false},
             {AllDirections, true, true, true, true},
             {0, false, false, false, false},
         }) {
        TTextInfo info;
        TFraTextInfos frame;
        frame.SetInfos(&info, c.Erlaubt);
        // The frame is not shown in this test, so isVisible() would be false for every button.
        // isVisibleTo tells whether the button would appear if the frame were shown.
        EXPECT_EQ(frame.RBRichtKreisfoermig()->isVisibleTo(&frame), c.Kreis) << c.Erlaubt;
        EXPECT_EQ(frame.RBRichtGeschwungen()->isVisibleTo(&frame), c.Geschwungen) << c.Erlaubt;
        EXPECT_EQ(frame.RBRichtFormFuellung()->isVisibleTo(&frame), c.FormFuellung) << c.Erlaubt;
        EXPECT_EQ(frame.RBRichtDeformieren()->isVisibleTo(&frame), c.Deformiert) << c.Erlaubt;
        EXPECT_TRUE(frame.RBRichtSenkrecht()->isVisibleTo(&frame));
        EXPECT_TRUE(frame.RBRichtGedreht()->isVisibleTo(&frame));
    }
}

// The fill page appears for normal and rotated text only when the new layout mode and text filling
// are both set; vertical text keeps the empty page even then. Circle and curve have pages of their
// own, while form filling and deforming lead to the fill page. Vertical alignment is switched off
// for circle, curve and form filling.
TEST(FraTextInfos, DirectionChoosesPageAndLayoutMode)
{
    struct TCase
    {
        TTextRichtung Richtung;
        bool Neu, TextFill;
        const char* Page;
        bool VertEnabled;
    };
    for (const TCase& c : std::vector<TCase>{
             {trNormal, true, false, "leer", true},
             {trNormal, true, true, "fuellung", true},
             {trNormal, false, true, "leer", true},
             {trGedreht, true, true, "fuellung", true},
             {trSenkrecht, true, true, "leer", true},
             {trKreisfoermig, true, true, "kreis", false},
             {trGeschwungen, true, true, "geschwungen", false},
             {trFormFuellung, false, false, "fuellung", false},
             {trDeformiert, true, true, "fuellung", true},
         }) {
        TTextInfo info;
        info.SetNeueAusricht(c.Neu);
        info.SetTextFill(c.TextFill);
        TFraTextInfos frame;
        frame.SetInfos(&info, AllDirections);
        int changes = 0;
        // Connected after SetInfos, so the single change expected below can come only from the
        // click.
        frame.OnChange = [&](QObject*) { ++changes; };
        frame.DirectionButton(c.Richtung)->click();
        EXPECT_EQ(info.TextRichtung(), c.Richtung);
        EXPECT_EQ(changes, 1);
        const TMyTabSheet* page = frame.PCTextRichtung()->ActivePage();
        // The page pointer is turned into a word so that a failure prints a readable name; "?"
        // stands for a page that is none of the four.
        const char* shown = page == frame.TSLeer()             ? "leer"
                            : page == frame.TSKreisfoermig()   ? "kreis"
                            : page == frame.TSGeschwungen()    ? "geschwungen"
                            : page == frame.TSTextFuellung()   ? "fuellung"
                                                               : "?";
        EXPECT_STREQ(shown, c.Page) << c.Richtung << " neu " << c.Neu << " fill " << c.TextFill;
        EXPECT_EQ(frame.CBNVertAusrichtung()->isEnabled(), c.VertEnabled) << c.Richtung;
        EXPECT_EQ(frame.CBAVertAusrichtung()->isEnabled(), c.VertEnabled) << c.Richtung;
        EXPECT_EQ(frame.PnGedreht()->Enabled(), c.Richtung == trGedreht);
        // Filling the form forces the new layout mode and hides the old one.
        const bool fill = c.Richtung == trFormFuellung;
        EXPECT_EQ(frame.TSAlteAusricht()->TabVisible(), !fill);
        if (fill) {
            // The form filling row starts with the new layout mode off, so finding it on here
            // proves that the click wrote it.
            EXPECT_TRUE(info.NeueAusricht());
            EXPECT_EQ(frame.PCAusrichtung()->ActivePage(), frame.TSNeueAusricht());
        }
    }
}

TEST(FraTextInfos, LoadingWritesNothingAndFillsTheControls)
{
    TTextInfo info;
    info.SetNeueAusricht(false);
    info.SetWordBreak(true);
    info.SetZeilenhoehe(1.25f);
    info.SetAlignmentH(StringAlignmentFar);
    info.SetAlignmentV(StringAlignmentNear);
    info.SetJustification(btjustFull);
    info.SetTextRichtung(trKreisfoermig);
    info.SetKreisTextArt(ktaVollkreis);
    info.SetVonWinkel(10);
    info.SetBisWinkel(200);
    info.SetUmgekehrt(true);
    info.SetTextPfadTyp(tptBezier4);
    // The copy is taken before the frame sees the object and serves as the reference for the
    // checks that loading left the values alone.
    TTextInfo before(&info);

    TFraTextInfos frame;
    int changes = 0;
    // Connected before SetInfos, unlike in the tests that count a user's step, because a change
    // reported while loading is what must be caught.
    frame.OnChange = [&](QObject*) { ++changes; };
    frame.SetInfos(&info, TextFieldDirections);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(frame.PCAusrichtung()->ActivePage(), frame.TSAlteAusricht());
    EXPECT_TRUE(frame.RBUmbrechen()->isChecked());
    // The line height is stored as a factor and shown in percent: 1.25 becomes 125.
    EXPECT_DOUBLE_EQ(frame.FIZeilenhoehe()->Value(), 125);
    EXPECT_EQ(frame.CBAHorzAusrichtung()->Value(), StringAlignmentFar);
    EXPECT_EQ(frame.CBAVertAusrichtung()->Value(), StringAlignmentNear);
    // Both pages show the same vertical alignment. The horizontal boxes differ: the old page shows
    // AlignmentH, the new one Justification.
    EXPECT_EQ(frame.CBNVertAusrichtung()->Value(), StringAlignmentNear);
    EXPECT_EQ(frame.CBNHorzAusrichtung()->Value(), btjustFull);
    EXPECT_TRUE(frame.RBRichtKreisfoermig()->isChecked());
    EXPECT_TRUE(frame.RBVollkreis()->isChecked());
    EXPECT_TRUE(frame.PnVollkreis()->Enabled());
    EXPECT_DOUBLE_EQ(frame.FIBisWinkel()->Value(), 200);
    EXPECT_TRUE(frame.RBUmgekehrt()->isChecked());
    EXPECT_EQ(frame.CBTextPfadTyp()->Value(), tptBezier4);
    EXPECT_EQ(frame.CBTextPfadTyp()->Items().Count(), 13);

    EXPECT_EQ(info.NeueAusricht(), before.NeueAusricht());
    EXPECT_EQ(info.AlignmentV(), before.AlignmentV());
    EXPECT_FLOAT_EQ(info.Zeilenhoehe(), before.Zeilenhoehe());

    // The half circles leave the start and end angles off.
    frame.RBHalbOben()->click();
    EXPECT_EQ(info.KreisTextArt(), ktaHalbOben);
    EXPECT_FALSE(frame.PnVollkreis()->Enabled());
    EXPECT_EQ(changes, 1);
}

// There is one stored vertical alignment but a box for it on each page, so a choice on one page
// must be copied to the other. The copying must not count as a second choice, hence exactly one
// call of each event.
TEST(FraTextInfos, VerticalAlignmentFollowsOnBothPages)
{
    TTextInfo info;
    info.SetNeueAusricht(false);
    TFraTextInfos frame;
    frame.SetInfos(&info, TextFieldDirections);
    int changes = 0, ausr = 0;
    frame.OnChange = [&](QObject*) { ++changes; };
    frame.OnTextAusrChanged = [&](QObject*) {
        ++ausr;
        // This runs inside the alignment event: changes is still 0 here because OnChange has to
        // follow, not precede it.
        EXPECT_EQ(changes, 0) << "the alignment event comes first";
    };
    frame.CBAVertAusrichtung()->SetValue(StringAlignmentFar);
    frame.CBAVertAusrichtung()->OnChange(frame.CBAVertAusrichtung());
    EXPECT_EQ(info.AlignmentV(), StringAlignmentFar);
    EXPECT_EQ(frame.CBNVertAusrichtung()->Value(), StringAlignmentFar);
    EXPECT_EQ(ausr, 1);
    EXPECT_EQ(changes, 1);
}

// Blanks are hard to see in a line edit, so the edit shows U+02FD in their place while the text
// info holds real blanks. Both directions are checked: loading " - " shows signs around the
// hyphen, and typed blanks are stored as blanks.
TEST(FraTextInfos, ReplacementShowsBlanksAsSignAndStoresBlanks)
{
    TTextInfo info;
    info.SetLFExChars(QStringLiteral(" - "));
    TFraTextInfos frame;
    frame.SetInfos(&info, AllDirections);
    EXPECT_EQ(frame.EdtLFChars()->text(), QStringLiteral("\u02FD-\u02FD"));
    EXPECT_EQ(info.LFExChars(), QStringLiteral(" - ")) << "loading writes nothing";

    frame.EdtLFChars()->setFocus();
    frame.EdtLFChars()->setCursorPosition(3);
    QTest::keyClicks(frame.EdtLFChars(), QStringLiteral("a b "));
    EXPECT_EQ(frame.EdtLFChars()->text(), QStringLiteral("\u02FD-\u02FDa\u02FDb\u02FD"));
    EXPECT_EQ(info.LFExChars(), QStringLiteral(" - a b "));
    // The cursor started at 3 and four characters were typed, so it must stand at 7 although typed
    // blanks were exchanged for signs on the way.
    EXPECT_EQ(frame.EdtLFChars()->cursorPosition(), 7);

    // A chosen character replaces the selection.
    frame.ExecuteCharDialog = [](QString&, QChar& Ch, bool Symbole, bool CanFontChange) {
        EXPECT_FALSE(Symbole);
        EXPECT_FALSE(CanFontChange);
        Ch = QChar(0x2022);
        return 1;
    };
    // Position 1, length 1 selects the hyphen, so the bullet takes its place and the blanks around
    // it stay.
    frame.EdtLFChars()->setSelection(1, 1);
    frame.BtnSonderzeichen()->Click();
    EXPECT_EQ(info.LFExChars(), QStringLiteral(" \u2022 a b "));
    frame.ExecuteCharDialog = [](QString&, QChar& Ch, bool, bool) {
        // The callback sets a character and still returns 2, so the frame must go by the result
        // and not by whether Ch was changed.
        Ch = QChar('x');
        return 2;
    };
    frame.BtnSonderzeichen()->Click();
    EXPECT_EQ(info.LFExChars(), QStringLiteral(" \u2022 a b "));

    // Leading, trailing and doubled blanks must all survive the way to the shown form and back.
    EXPECT_EQ(TFraTextInfos::StoreBlanks(TFraTextInfos::ShowBlanks(QStringLiteral("  x  "))),
              QStringLiteral("  x  "));
}

// A field without region: its own font is its text font.
struct TTextFrameFixture : public ::testing::Test
{
    // Clock, fields and Infos are declared before Frame and so are destroyed after it; the frame
    // holds pointers to them.
    TFakeClock Clock;
    TFeldTextBasis Feld;
    TFeldTextBasis Other;
    TTextInfo OtherInfo;
    TFraTextInfos Infos;
    std::unique_ptr<TFraText> Frame;
    std::vector<const TFeldTextBasis*> Changes;

    void SetUp() override
    {
        Frame = std::make_unique<TFraText>(nullptr, &Clock);
        // Records the field the frame is showing at the moment of the report, so the tests can
        // tell which field a change was credited to as well as how many there were.
        Frame->OnChange = [this](QObject*) { Changes.push_back(Frame->OrgFeld()); };
        Infos.SetInfos(Feld.TextInfo(), TextFieldDirections);
        Frame->SetInfos(&Feld, nullptr, &Infos, QStringLiteral("Text eingeben"));
        // The frame has to be visible, because hiding a widget that was not shown sends no hide
        // event, and one test relies on hiding to deliver a change.
        Frame->show();
        QApplication::setActiveWindow(Frame.get());
        Frame->MmText()->setFocus();
    }
};

// Each key restarts a wait of 500 ms. The last key falls at 900 and the loop ends at 1000, so 100
// ms have passed; 399 more make 499 and nothing is reported, and one more completes the wait. The
// field's text is updated at once, only the report is delayed.
TEST_F(TTextFrameFixture, TenKeysGiveOneChangeHalfASecondAfterTheLast)
{
    const QString keys = QStringLiteral("abcdefghij");
    for (QChar ch : keys) {
        QTest::keyClick(Frame->MmText(), ch.toLatin1());
        Clock.Advance(100);
    }
    EXPECT_EQ(Feld.Text(), keys) << "the field follows every key";
    EXPECT_TRUE(Changes.empty());
    Clock.Advance(399);
    EXPECT_TRUE(Changes.empty());
    Clock.Advance(1);
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0], &Feld);
    EXPECT_FALSE(Frame->ChangePending());
    // The wait must not start itself again after the report; a long idle time adds nothing.
    Clock.Advance(5000);
    EXPECT_EQ(Changes.size(), 1u);
}

// The memo works with single line feeds and the field with CR LF pairs, so Return must arrive in
// the field as the pair. The orientation frame hears of the text together with the delayed report,
// not with each key.
TEST_F(TTextFrameFixture, LinesBecomeFieldLineBreaksAndReachTheOrientationFrame)
{
    QTest::keyClicks(Frame->MmText(), QStringLiteral("oben"));
    QTest::keyClick(Frame->MmText(), Qt::Key_Return);
    QTest::keyClicks(Frame->MmText(), QStringLiteral("unten"));
    EXPECT_EQ(Feld.Text(), QStringLiteral("oben\r\nunten"));
    EXPECT_TRUE(Infos.RBRichtSenkrecht()->isEnabled()) << "told only when the change is reported";
    Clock.Advance(500);
    EXPECT_EQ(Infos.Text(), QStringLiteral("oben\r\nunten"));
    EXPECT_FALSE(Infos.RBRichtSenkrecht()->isEnabled());
}

TEST_F(TTextFrameFixture, CtrlMinusInsertsTheHyphenPoint)
{
    QTest::keyClicks(Frame->MmText(), QStringLiteral("Silben"));
    // Two steps left from the end of "Silben" put the cursor between b and e, where the following
    // insertions go.
    QTest::keyClick(Frame->MmText(), Qt::Key_Left);
    QTest::keyClick(Frame->MmText(), Qt::Key_Left);
    QTest::keyClick(Frame->MmText(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Feld.Text(), QStringLiteral("Silb\u00A6en"));
    // Without Ctrl the same key must still type an ordinary hyphen, so the shortcut must not
    // swallow it.
    QTest::keyClick(Frame->MmText(), Qt::Key_Minus);
    EXPECT_EQ(Feld.Text(), QStringLiteral("Silb\u00A6-en"));
    Frame->BtnTrennstelle()->Click();
    EXPECT_EQ(Feld.Text(), QStringLiteral("Silb\u00A6-\u00A6en"));
    Clock.Advance(500);
    // The clock stood still during the typing, the shortcut and the button click, so all of them
    // fall into one wait and give one report.
    EXPECT_EQ(Changes.size(), 1u);
}

TEST_F(TTextFrameFixture, PendingChangeIsDeliveredBeforeAnotherFieldIsShown)
{
    QTest::keyClicks(Frame->MmText(), QStringLiteral("x"));
    Clock.Advance(100);
    // Called 100 ms into the wait. The pending change must be reported before the frame switches
    // fields; reported afterwards, it would be credited to Other.
    Frame->SetInfos(&Other, nullptr, &Infos, QString());
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0], &Feld) << "the step belongs to the field typed into";
    EXPECT_EQ(Feld.Text(), QStringLiteral("x"));
    EXPECT_EQ(Other.Text(), QString());
    // The old wait must also be stopped, otherwise it would run out here and report a change for a
    // field nobody typed into.
    Clock.Advance(1000);
    EXPECT_EQ(Changes.size(), 1u) << "no second change for the field shown now";

    // Hiding the frame delivers too.
    QTest::keyClicks(Frame->MmText(), QStringLiteral("y"));
    // No time passes between the key and this call, so the second report can come only from
    // hiding.
    Frame->hide();
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Changes[1], &Other);
    Clock.Advance(1000);
    EXPECT_EQ(Changes.size(), 2u);
}

TEST_F(TTextFrameFixture, LoadingShowsTextPromptAndAlignment)
{
    Other.SetText(QStringLiteral("eins\r\nzwei"));
    Other.TextInfo()->SetAlignmentH(StringAlignmentFar);
    Frame->SetInfos(&Other, nullptr, &Infos, QStringLiteral("Hinweis"));
    // The field's CR LF appears as a single line feed in the memo, while the field keeps its pair,
    // as checked further down.
    EXPECT_EQ(Frame->MmText()->Text(), QStringLiteral("eins\nzwei"));
    EXPECT_EQ(Frame->MmText()->Alignment(), taRightJustify);
    EXPECT_EQ(Frame->MmText()->Prompt(), QStringLiteral("Hinweis"));
    // Filling the memo changes its text just as typing does, so loading has to keep that from
    // starting the wait.
    EXPECT_FALSE(Frame->ChangePending()) << "loading is no typing";
    EXPECT_EQ(Other.Text(), QStringLiteral("eins\r\nzwei"));
    Clock.Advance(1000);
    EXPECT_TRUE(Changes.empty());
}

// Result 2 leaves text and font alone, 1 inserts the character without touching the font, and 6
// inserts it and also gives the field its own font with the returned name. The rows build on each
// other: "ab" stays, then b is replaced, then a second sign is appended.
TEST_F(TTextFrameFixture, SymbolPickerResultDecidesTheFont)
{
    Frame->MmText()->SetText(QStringLiteral("ab"));
    Clock.Advance(500);
    Changes.clear();
    // Set after the text so that the rows start from the inherited font; an own font afterwards
    // can then come only from result 6.
    Feld.SetUseParentFont(true);

    struct TCase
    {
        int32_t Result;
        bool OwnFont;
        const char* Text;
    };
    for (const TCase& c : std::vector<TCase>{{2, false, "ab"}, {1, false, "a\u2663"}, {6, true, "a\u2663\u2663"}}) {
        bool symbolAsked = false;
        Frame->ExecuteCharDialog = [&](QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange) {
            symbolAsked = Symbole;
            EXPECT_TRUE(CanFontChange);
            Fontname = QStringLiteral("DejaVu Sans");
            Ch = QChar(0x2663);
            return c.Result;
        };
        QTextCursor cursor = Frame->MmText()->textCursor();
        cursor.movePosition(QTextCursor::End);
        // Extends the selection over the last character, so this row tests replacing; the others
        // insert at the end without a selection.
        if (c.Result == 1)
            cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
        Frame->MmText()->setTextCursor(cursor);
        const size_t before = Changes.size();
        Frame->BtnFSSymbole()->Click();
        EXPECT_TRUE(symbolAsked);
        EXPECT_EQ(Feld.Text(), QString::fromUtf8(c.Text)) << c.Result;
        EXPECT_EQ(!Feld.UseParentFont(), c.OwnFont) << c.Result;
        // The clock has not moved since the click, so an accepted character is reported at once
        // instead of after the wait.
        EXPECT_EQ(Changes.size(), before + (c.Result == 2 ? 0 : 1)) << c.Result;
        Clock.Advance(1000);
        // The insertion also changes the memo's text, which would normally start the wait; running
        // the clock on shows that no second report follows.
        EXPECT_EQ(Changes.size(), before + (c.Result == 2 ? 0 : 1)) << "reported once";
    }
    EXPECT_EQ(Feld.DefinedFontInfo()->Name(), QStringLiteral("DejaVu Sans"));
}

TEST_F(TTextFrameFixture, FontButtonsWriteTheOwnFont)
{
    Frame->MmText()->SetText(QStringLiteral("erste\nzweite"));
    Clock.Advance(500);
    Changes.clear();

    QString sample, title;
    // Stands in for the dialog: it notes what it was given, edits the font it was handed and
    // returns true to accept.
    Frame->ExecuteFontDialog = [&](const QString& DlgTitle, TGPFontInfo* Font, const QString& Text) {
        title = DlgTitle;
        sample = Text;
        Font->SetName(QStringLiteral("DejaVu Serif"));
        Font->SetItalic(true);
        return true;
    };
    Frame->BtnFSSchrift()->Click();
    EXPECT_EQ(title, QStringLiteral("Feldschrift auswählen:"));
    EXPECT_EQ(sample, QStringLiteral("erste")) << "the first line without a selection";
    // Accepting the dialog switches the field from the inherited font to its own, which then
    // carries the chosen name and style.
    EXPECT_FALSE(Feld.UseParentFont());
    EXPECT_EQ(Feld.DefinedFontInfo()->Name(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(Feld.DefinedFontInfo()->Italic());
    EXPECT_EQ(Changes.size(), 1u);

    Frame->BtnFSNormal()->Click();
    EXPECT_FALSE(Feld.DefinedFontInfo()->Italic());
    EXPECT_FALSE(Feld.DefinedFontInfo()->Underline());
    EXPECT_EQ(Changes.size(), 2u);

    // The italic step depends on the button being enabled, so the number of changes after this
    // block can differ. That is why the last part compares with a count taken afresh.
    if (Frame->BtnFSKursiv()->isEnabled()) {
        QTest::mouseClick(Frame->BtnFSKursiv(), Qt::LeftButton);
        EXPECT_TRUE(Feld.DefinedFontInfo()->Italic());
        EXPECT_TRUE(Frame->BtnFSKursiv()->Down());
        EXPECT_EQ(Changes.size(), 3u);
    }

    Frame->BtnFSBereichSchrift()->Click();
    EXPECT_TRUE(Feld.UseParentFont());

    // A cancelled dialog changes nothing.
    const size_t before = Changes.size();
    Frame->ExecuteFontDialog = [](const QString&, TGPFontInfo* Font, const QString&) {
        // The font is edited although the dialog is then cancelled, so the frame must discard what
        // the dialog did to it and leave the field on the inherited font.
        Font->SetBold(true);
        return false;
    };
    Frame->BtnFSSchrift()->Click();
    EXPECT_TRUE(Feld.UseParentFont());
    EXPECT_EQ(Changes.size(), before);
}

// Pictures for looking at; run with --gtest_also_run_disabled_tests.
TEST(TextFrames, DISABLED_RenderToPng)
{
    TTextInfo info;
    info.SetTextRichtung(trKreisfoermig);
    info.SetKreisTextArt(ktaVollkreis);
    TFraTextInfos infos;
    infos.SetInfos(&info, AllDirections);
    infos.TextChanged(QStringLiteral("a\r\nb"));
    infos.show();
    SaveTestPicture(infos.grab(), QStringLiteral("tf22_textinfos_kreis"));
    infos.RBRichtFormFuellung()->click();
    SaveTestPicture(infos.grab(), QStringLiteral("tf22_textinfos_fuellung"));
    // The two lines set above disabled this button, and click() does nothing on a disabled one, so
    // it is enabled by hand for the picture.
    infos.RBRichtGeschwungen()->setEnabled(true);
    infos.RBRichtGeschwungen()->click();
    SaveTestPicture(infos.grab(), QStringLiteral("tf22_textinfos_geschwungen"));
    info.SetTextRichtung(trGedreht);
    // Form filling switched the new layout mode on, so it is turned off again here. The info is
    // changed behind the frame's back, and SetInfos is needed to load it anew.
    info.SetNeueAusricht(false);
    infos.SetInfos(&info, TextFieldDirections);
    SaveTestPicture(infos.grab(), QStringLiteral("tf22_textinfos_alt"));

    TFeldTextBasis feld;
    TFraText text;
    // Loaded with no orientation frame, so text changes here have no such frame to inform.
    text.SetInfos(&feld, nullptr, nullptr, QStringLiteral("Geben Sie hier den Text ein"));
    text.show();
    SaveTestPicture(text.grab(), QStringLiteral("tf22_text_leer"));
    text.MmText()->SetText(QStringLiteral("Zwei\nZeilen"));
    SaveTestPicture(text.grab(), QStringLiteral("tf22_text_voll"));
    SUCCEED();
}

// The object text frame's font buttons and character picker write the field's own font, one
// change each.
TEST(FraObjText, FontButtonsAndPickerWriteTheOwnFont)
{
    // Declared before the frame because the frame's timer refers to it.
    TFakeClock clock;
    TFeldText feld;
    TFraObjText frame(nullptr, &clock);
    int changes = 0;
    frame.OnTextChanged = [&](QObject*) { ++changes; };
    frame.SetInfos(&feld, nullptr, nullptr);
    // Set after loading, so the picker has to switch the field to its own font by itself.
    feld.SetUseParentFont(true);

    frame.ExecuteCharDialog = [](QString& Fontname, QChar& Ch, bool, bool) {
        Fontname = QStringLiteral("DejaVu Sans");
        Ch = QChar(0x2663);
        return 6;
    };
    frame.BtnFSSymbole()->Click();
    EXPECT_FALSE(feld.UseParentFont());
    EXPECT_EQ(feld.DefinedFontInfo()->Name(), QStringLiteral("DejaVu Sans"));
    // The picked font goes to the field only; the frame's font name and the memo's display font
    // stay as they were.
    EXPECT_EQ(frame.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(frame.MmFixText()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(changes, 1);

    // Both styles are put on a copy and written back directly, giving the button something to
    // clear. This does not pass through the frame, so the count goes from 1 to 2 by the button
    // alone.
    TFontInfo italic(*feld.DefinedFontInfo());
    italic.SetItalic(true);
    italic.SetUnderline(true);
    feld.SetTextFont(italic);
    frame.BtnFSNormal()->Click();
    EXPECT_FALSE(feld.DefinedFontInfo()->Italic());
    EXPECT_FALSE(feld.DefinedFontInfo()->Underline());
    EXPECT_EQ(feld.DefinedFontInfo()->Name(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(changes, 2);

    ASSERT_TRUE(frame.BtnFSKursiv()->isEnabled());
    QTest::mouseClick(frame.BtnFSKursiv(), Qt::LeftButton);
    EXPECT_TRUE(feld.DefinedFontInfo()->Italic());
    // The italic button must add its one style and leave bold as it was.
    EXPECT_FALSE(feld.DefinedFontInfo()->Bold());
    EXPECT_EQ(changes, 3);

    // The font dialog samples the fixed text's first line without a selection.
    frame.MmFixText()->SetText(QStringLiteral("erste\nzweite"));
    QString sample;
    frame.ExecuteFontDialog = [&](const QString&, TGPFontInfo* Font, const QString& Text) {
        sample = Text;
        Font->SetBold(true);
        return true;
    };
    // Back to the inherited font, so that the check after the dialog shows it was the dialog that
    // gave the field its own font again.
    feld.SetUseParentFont(true);
    frame.BtnFSSchrift()->Click();
    EXPECT_EQ(sample, QStringLiteral("erste"));
    EXPECT_FALSE(feld.UseParentFont());
    EXPECT_TRUE(feld.DefinedFontInfo()->Bold());
}

} // namespace

} // namespace TextFramesTest
