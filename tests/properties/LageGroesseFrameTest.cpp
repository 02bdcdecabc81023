// The position and size frame: references, ranges, automatic sizes and the events it raises.
#include "TestSupport.h"
#include "document/FeldBasis.h"
#include "document/LayoutBereich.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/Frame_LageGroesse.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>
#include <vector>

namespace LageGroesseFrameTest {

namespace {

// The using declaration makes the flag public, so a test can allow rotation for the field
// directly.
class TFrameFeld : public TFeldBasis
{
public:
    using TFeldBasis::FCanRotate;
};

// Counts the frame's events by name.
struct TEventLog
{
    // Holds the names in the order of the events, over the whole test.
    std::vector<QString> Events;
    // Filled only by the two events that carry a number, so its indices do not match those of
    // Events.
    std::vector<float> Values;
    void Attach(TFraLageGroesse& F)
    {
        F.OnChangeInput = [this](QObject*) { Events.push_back("input"); };
        F.OnBereichChanged = [this](TLayoutBereich*) { Events.push_back("bereich"); };
        F.OnAbstandChanged = [this](QObject*, float V) {
            Events.push_back("abstand");
            Values.push_back(V);
        };
        F.OnDrehungChanged = [this](QObject*, float V) {
            Events.push_back("drehung");
            Values.push_back(V);
        };
        F.OnGroesseChanged = [this](QObject*) { Events.push_back("groesse"); };
        F.OnLageChanged = [this](QObject*) { Events.push_back("lage"); };
    }
    // Counts from the start of the test, so expected numbers add up from step to step.
    int Count(const char* Name) const { return int(std::count(Events.begin(), Events.end(), QString(Name))); }
};

class LageGroesseFrame : public ::testing::Test
{
protected:
    // A region 100 x 60 mm at 0 / 0; margins left 3 mm, right 17 mm (inner width 80 mm), top and
    // bottom 15 mm (inner height 30 mm).
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    // Declared after the region and before the frame: destruction runs backwards, so the frame
    // goes before the field it shows, and the field before its region.
    TFrameFeld Feld;
    TFraLageGroesse Frame;
    TEventLog Log;

    LageGroesseFrame()
    {
        // Stored lengths are tenths of a millimetre, so 1000 is 100 mm. The uneven side margins
        // put the inner area at 30 to 830 with its centre at 430, while the region's centre is at
        // 500; a mix-up of the two shows in the results.
        Region.ChangeSize(1000, 600);
        Region.FRndLinks = 30;
        Region.FRndRechts = 170;
        Region.FRndOben = 150;
        Region.FRndUnten = 150;
        Feld.SetBereich(&Region);
        Feld.SetWidth(200);
        Feld.SetHeight(100);
    }

    void Show(TRelXPos X, TRelYpos Y, float PosX, float PosY)
    {
        Feld.SetRelXPos(X);
        Feld.SetRelYPos(Y);
        Feld.SetPosX(PosX);
        Feld.SetPosY(PosY);
        Frame.SetFeld(&Feld, true);
        // Sets all handlers anew, so a test that wants its own has to assign them after this call.
        // In a repeated call the earlier handlers are already in place while the field loads.
        Log.Attach(Frame);
    }

    // What a user's choice in a reference list does.
    static void Choose(TDataComboBox* Box, int32_t Ordinal)
    {
        // Searches by the stored ordinal, since the position of an entry in the list need not
        // equal it.
        for (int32_t i = 0; i < Box->Items().Count(); ++i)
            if (Box->Values(i) == Ordinal) {
                Box->setCurrentIndex(i);
                // Qt emits activated only for a user's choice, not for setCurrentIndex(), so it is
                // sent by hand.
                Q_EMIT Box->activated(i);
                return;
            }
        FAIL() << "no item for " << Ordinal;
    }

    // Converts the field's relative position to an absolute one, which makes positions under
    // different references comparable.
    float AbsX(const TFeldBasis& F) const
    {
        return F.RelToAbsX(F.RelXPos(), F.PosX(), F.Width(), Region.BereichRect(), Region.GetOrgInnerRect());
    }
    float AbsY(const TFeldBasis& F) const
    {
        return F.RelToAbsY(F.RelYPos(), F.PosY(), F.Height(), Region.BereichRect(), Region.GetOrgInnerRect());
    }
};

TEST_F(LageGroesseFrame, LoadingShowsMillimetresAndRaisesNothing)
{
    Feld.SetAbstand(15);
    Feld.SetFixiert(true);
    Feld.SetAutoHeight(true);
    Show(rxpRahmenRechts, rypRahmenUnten, 125, 40);

    EXPECT_DOUBLE_EQ(Frame.FIPosX->Value(), 12.5);
    EXPECT_DOUBLE_EQ(Frame.FIPosY->Value(), 4.0);
    EXPECT_DOUBLE_EQ(Frame.FIWidth->Value(), 20.0);
    EXPECT_DOUBLE_EQ(Frame.FIHeight->Value(), 10.0);
    EXPECT_DOUBLE_EQ(Frame.FIAbstand->Value(), 1.5);
    EXPECT_EQ(Frame.CBRelHPos->Value(), rxpRahmenRechts);
    EXPECT_EQ(Frame.CBRelVPos->Value(), rypRahmenUnten);
    EXPECT_TRUE(Frame.RBFesteBreite->isChecked());
    EXPECT_TRUE(Frame.RBAutoHoehe->isChecked());
    EXPECT_TRUE(Frame.PnWidth->Enabled());
    // An automatic height cannot be edited, so its panel is off while the width panel stays on.
    EXPECT_FALSE(Frame.PnHeight->Enabled());
    EXPECT_TRUE(Frame.CBFixiert->isChecked());
    // The size limit is the whole region, not the inner area of 80 x 30 mm.
    EXPECT_DOUBLE_EQ(Frame.FIWidth->Max(), 100.0);
    EXPECT_DOUBLE_EQ(Frame.FIHeight->Max(), 60.0);
    // one region on the page; a field that cannot rotate
    EXPECT_FALSE(Frame.CBBereich->isEnabled());
    EXPECT_EQ(Frame.CBBereich->Data(), &Region);
    EXPECT_FALSE(Frame.PnDrehung->Enabled());
    EXPECT_FALSE(Frame.FIDrehung->isEnabled());
    EXPECT_TRUE(Log.Events.empty());

    // a second load of another state raises nothing either
    Feld.SetAutoWidth(true);
    Feld.SetAutoHeight(false);
    // Reads the field again with the log attached, so switching the radio buttons from code must
    // not look like a user's change.
    Frame.Update();
    EXPECT_TRUE(Frame.RBAutoBreite->isChecked());
    EXPECT_TRUE(Frame.RBFesteHoehe->isChecked());
    EXPECT_TRUE(Log.Events.empty());
}

TEST_F(LageGroesseFrame, AbstandCaptionAndRow)
{
    Frame.SetFeld(&Feld, QString());
    EXPECT_EQ(Frame.LbAbstand->text(), "Abstand des Textes zum Rand:");
    Frame.SetFeld(&Feld, QStringLiteral("Abstand des Rahmens zum Rand:"));
    EXPECT_EQ(Frame.LbAbstand->text(), "Abstand des Rahmens zum Rand:");
    // The overload with a flag shows or hides the row and returns to the standard caption.
    Frame.SetFeld(&Feld, false);
    // isHidden() reads the row's own flag; isVisible() would be false anyway, as the frame is
    // never shown here.
    EXPECT_TRUE(Frame.PnAbstand->isHidden());
    EXPECT_EQ(Frame.LbAbstand->text(), "Abstand des Textes zum Rand:");
    Frame.SetFeld(&Feld, QString());
    // An empty caption does not bring back a row that was hidden before.
    EXPECT_TRUE(Frame.PnAbstand->isHidden());
}

TEST_F(LageGroesseFrame, LeftReferenceToAbsoluteKeepsThePlace)
{
    Show(rxpRahmenLinks, rypRahmenOben, 125, 0);
    ASSERT_DOUBLE_EQ(Frame.FIPosX->Value(), 12.5);
    Choose(Frame.CBRelHPos, rxpAbsolut);
    // The left margin of 3 mm is added: 12.5 mm from the inner edge is 15.5 mm from the region's
    // edge.
    EXPECT_NEAR(Frame.FIPosX->Value(), 15.5, 1e-9);
    EXPECT_EQ(Log.Count("lage"), 1);
}

TEST_F(LageGroesseFrame, PositionRangeFollowsTheReference)
{
    // The limits come from the region of 100 x 60 mm. From the middle only half of it lies on
    // either side, hence 50 and 30; the minimum is the negative maximum.
    const struct
    {
        int32_t XRef, YRef;
        double XMax, YMax;
    } cases[] = {
        {rxpRahmenLinks, rypRahmenOben, 100, 60},  {rxpRahmenMitte, rypRahmenMitte, 50, 30},
        {rxpRahmenRechts, rypRahmenUnten, 100, 60}, {rxpAbsolut, rypAbsolut, 100, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.XRef);
        // loaded from the field
        Show(TRelXPos(c.XRef), TRelYpos(c.YRef), 0, 0);
        EXPECT_DOUBLE_EQ(Frame.FIPosX->Max(), c.XMax);
        EXPECT_DOUBLE_EQ(Frame.FIPosX->Min(), -c.XMax);
        EXPECT_DOUBLE_EQ(Frame.FIPosY->Max(), c.YMax);
        EXPECT_DOUBLE_EQ(Frame.FIPosY->Min(), -c.YMax);
        // chosen in the list
        Show(c.XRef == rxpRahmenMitte ? rxpAbsolut : rxpRahmenMitte,
             c.YRef == rypRahmenMitte ? rypAbsolut : rypRahmenMitte, 0, 0);
        // The field was just loaded with another reference, so the choice is a real change and the
        // new range must come from it.
        Choose(Frame.CBRelHPos, c.XRef);
        Choose(Frame.CBRelVPos, c.YRef);
        EXPECT_DOUBLE_EQ(Frame.FIPosX->Max(), c.XMax);
        EXPECT_DOUBLE_EQ(Frame.FIPosY->Min(), -c.YMax);
    }
}

TEST_F(LageGroesseFrame, AutomaticWidthAndHeight)
{
    Show(rxpRahmenLinks, rypRahmenOben, 125, 40);
    Frame.RBAutoBreite->click();
    // The inner width: 100 mm less the margins of 3 and 17 mm. The field then fills the inner
    // area, so it is centred with offset 0.
    EXPECT_DOUBLE_EQ(Frame.FIWidth->Value(), 80.0);
    EXPECT_EQ(Frame.FIWidth->FloatEdit()->text(), "80,00");
    EXPECT_EQ(Frame.CBRelHPos->Value(), rxpRahmenMitte);
    EXPECT_DOUBLE_EQ(Frame.FIPosX->Value(), 0.0);
    EXPECT_FALSE(Frame.PnWidth->Enabled());
    // the range follows the middle reference at once
    EXPECT_DOUBLE_EQ(Frame.FIPosX->Max(), 50.0);
    // Width, reference and position all change, yet the owner hears of it once.
    EXPECT_EQ(Log.Count("groesse"), 1);

    Frame.RBAutoHoehe->click();
    EXPECT_DOUBLE_EQ(Frame.FIHeight->Value(), 30.0);
    EXPECT_EQ(Frame.CBRelVPos->Value(), rypRahmenMitte);
    EXPECT_FALSE(Frame.PnHeight->Enabled());
    EXPECT_EQ(Log.Count("groesse"), 2);

    // The frame does not write these values into the field by itself; GetInfos copies them over,
    // turning 80.0 mm back into 800.
    Frame.GetInfos(&Feld);
    EXPECT_TRUE(Feld.AutoWidth());
    EXPECT_TRUE(Feld.AutoHeight());
    EXPECT_FLOAT_EQ(Feld.Width(), 800);
    EXPECT_FLOAT_EQ(Feld.Height(), 300);
    EXPECT_EQ(Feld.RelXPos(), rxpRahmenMitte);

    Frame.RBFesteBreite->click();
    EXPECT_TRUE(Frame.PnWidth->Enabled());
    EXPECT_EQ(Log.Count("groesse"), 3);
}

TEST_F(LageGroesseFrame, EqualSidesTakeTheShorterInnerSide)
{
    Show(rxpRahmenLinks, rypRahmenOben, 0, 0);
    // With the height row off, both sides are kept equal: the automatic size is the smaller of 80
    // and 30 mm for both, and the height's radio buttons follow those of the width.
    Frame.PnHoehe->SetEnabled(false);
    EXPECT_FALSE(Frame.PnHeight->Enabled());
    Frame.RBAutoBreite->click();
    EXPECT_TRUE(Frame.RBAutoHoehe->isChecked());
    EXPECT_EQ(Frame.FIWidth->FloatEdit()->text(), "30,00");
    EXPECT_EQ(Frame.FIHeight->FloatEdit()->text(), "30,00");

    Frame.RBFesteBreite->click();
    EXPECT_TRUE(Frame.RBFesteHoehe->isChecked());
    // the height's own panel stays off while the whole row is off
    EXPECT_FALSE(Frame.PnHeight->Enabled());
    Frame.PnHoehe->SetEnabled(true);
    EXPECT_TRUE(Frame.PnHeight->Enabled());
}

TEST_F(LageGroesseFrame, TypingAPositionFixesTheAutomaticWidth)
{
    Feld.SetAutoWidth(true);
    Show(rxpRahmenMitte, rypRahmenOben, 0, 0);
    // Typing needs the focus in an active window, so the frame is put into one; platforms that
    // cannot activate it skip the test.
    QWidget window;
    Frame.setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        GTEST_SKIP() << "no active window on this platform";
    ASSERT_TRUE(Frame.RBAutoBreite->isChecked());
    Frame.FIPosX->SetFocus();
    Frame.FIPosX->SelectAll();
    QTest::keyClicks(Frame.FIPosX->Edit(), "5");
    // Typing reports input at once, without a fixed number of events; the position event comes
    // only with Return.
    EXPECT_GE(Log.Count("input"), 1);
    QTest::keyClick(Frame.FIPosX->Edit(), Qt::Key_Return);
    // A typed position no longer fits a field that fills the inner width, so the width becomes
    // fixed.
    EXPECT_TRUE(Frame.RBFesteBreite->isChecked());
    EXPECT_TRUE(Frame.PnWidth->Enabled());
    EXPECT_EQ(Log.Count("lage"), 1);
    // The window would delete its children when it ends, but the frame is a member of the fixture
    // and must be taken out first.
    Frame.setParent(nullptr);
}

TEST_F(LageGroesseFrame, PositionOutsideTheRangeIsReportedAndRefused)
{
    Show(rxpAbsolut, rypAbsolut, 100, 0);
    QWidget window;
    Frame.setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        GTEST_SKIP() << "no active window on this platform";
    bool shown = false;
    QString title;
    // Set up before typing, because the message box holds up the test until it is closed. The
    // timer fires while the box is open and closes it; without a box, shown stays false.
    QTimer::singleShot(0, [&] {
        if (TExtDlgWindow* dlg = Frame.MsgRangeError->DlgForm()) {
            shown = true;
            title = Frame.MsgRangeError->Title;
            dlg->done(1);
        }
    });
    Frame.FIPosX->SetFocus();
    Frame.FIPosX->SelectAll();
    // 150 mm lies beyond the limit of 100 mm for an absolute position.
    QTest::keyClicks(Frame.FIPosX->Edit(), "150");
    QTest::keyClick(Frame.FIPosX->Edit(), Qt::Key_Return);
    EXPECT_TRUE(shown);
    EXPECT_EQ(title, "Fehlerhafter Wert!");
    // The message text keeps its placeholders; the limits are not written into the stored lines.
    EXPECT_EQ(Frame.MsgRangeError->Info,
              (QStringList{"Der eingegebene Wert muss", "zwischen %s und %s liegen!"}));
    // The refused value must not reach the owner as a new position.
    EXPECT_EQ(Log.Count("lage"), 0);
    Frame.setParent(nullptr);
}

TEST_F(LageGroesseFrame, AngleButtonsAndLock)
{
    // Pointers to members let one loop cover all buttons. Angles above 180 are given as negative
    // ones: 270 as -90 and 315 as -45.
    const struct
    {
        TCustomSpeedBtn* TFraLageGroesse::*Button;
        float Angle;
    } cases[] = {
        {&TFraLageGroesse::BtnGrad000, 0},   {&TFraLageGroesse::BtnGrad045, 45},
        {&TFraLageGroesse::BtnGrad090, 90},  {&TFraLageGroesse::BtnGrad180, 180},
        {&TFraLageGroesse::BtnGrad270, -90}, {&TFraLageGroesse::BtnGrad315, -45},
    };
    Show(rxpAbsolut, rypAbsolut, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Angle);
        // Only the values are cleared for each button; the event names add up to the six counted
        // after the loop.
        Log.Values.clear();
        (Frame.*c.Button)->Click();
        EXPECT_DOUBLE_EQ(Frame.FIDrehung->Value(), c.Angle);
        EXPECT_EQ(Log.Values, std::vector<float>{c.Angle});
    }
    EXPECT_EQ(Frame.BtnGrad270->Caption(), "-90°");
    EXPECT_EQ(Log.Count("drehung"), 6);

    Frame.CBFixiert->click();
    // The lock goes straight into the field, without a call to GetInfos.
    EXPECT_TRUE(Feld.Fixiert());
    EXPECT_EQ(Log.Count("input"), 1);
}

// Over every pair of references, with a fixed width and after "Automatisch", the owner writing
// the frame's values back leaves the field where it was.
TEST_F(LageGroesseFrame, ReferenceChangeKeepsTheAbsolutePosition)
{
    const TRelXPos xRefs[] = {rxpAbsolut, rxpRahmenLinks, rxpRahmenMitte, rxpRahmenRechts};
    const TRelYpos yRefs[] = {rypAbsolut, rypRahmenOben, rypRahmenMitte, rypRahmenUnten};
    for (bool automatic : {false, true})
        for (int from = 0; from < 4; ++from)
            for (int to = 0; to < 4; ++to) {
                SCOPED_TRACE(testing::Message() << "automatic " << automatic << " from " << from << " to " << to);
                // The previous round wrote its size and automatic flags back into the field, so
                // each round starts from the same state.
                Feld.SetAutoWidth(false);
                Feld.SetAutoHeight(false);
                Feld.SetWidth(200);
                Feld.SetHeight(100);
                Show(xRefs[from], yRefs[from], 123, 45);
                // These stand in for the owner, which copies the frame's values into the field on
                // each event. They are set after Show, which would replace them.
                Frame.OnGroesseChanged = [this](QObject*) { Frame.GetInfos(&Feld); };
                Frame.OnLageChanged = [this](QObject*) { Frame.GetLage(&Feld); };
                if (automatic) {
                    Frame.RBAutoBreite->click();
                    Frame.RBAutoHoehe->click();
                }
                // Measured after the automatic sizing, because that moves the field to the middle;
                // only the change of reference has to keep the place.
                const float x = AbsX(Feld);
                const float y = AbsY(Feld);
                Choose(Frame.CBRelHPos, xRefs[to]);
                Choose(Frame.CBRelVPos, yRefs[to]);
                EXPECT_EQ(Feld.RelXPos(), xRefs[to]);
                EXPECT_EQ(Feld.RelYPos(), yRefs[to]);
                // For example, 123 from the left inner edge becomes 153 absolute. The tolerance is
                // in stored units, about 0.005 mm, and leaves room for rounding to two decimals.
                EXPECT_NEAR(AbsX(Feld), x, 0.051);
                EXPECT_NEAR(AbsY(Feld), y, 0.051);
                // a reference change fixes the size at what it was
                EXPECT_TRUE(Frame.RBFesteBreite->isChecked());
                EXPECT_TRUE(Frame.RBFesteHoehe->isChecked());
                // The fixed width keeps the automatic result of 80 mm instead of going back to the
                // earlier 20 mm.
                EXPECT_FLOAT_EQ(Feld.Width(), automatic ? 800 : 200);
            }
}

TEST_F(LageGroesseFrame, RenderAt96And144Dpi)
{
    // The resolution is global, so it is restored at the end for the tests that follow.
    const int32_t oldPPI = ScreenPPI;
    for (int32_t ppi : {96, 144}) {
        // Set before the frame is built, so that its layout is made for this resolution.
        SetScreenPPI(ppi);
        TFraLageGroesse frame;
        Feld.FCanRotate = true;
        frame.SetFeld(&Feld, true);
        const QImage image = frame.grab().toImage();
        // grab() delivers device pixels, so the scaled width is multiplied by the pixel ratio of
        // the screen.
        EXPECT_EQ(image.width(), ScaleDpi(440) * int(image.devicePixelRatio()));
        // The images are written only on request, through the environment variable.
        if (!qEnvironmentVariableIsEmpty("QOR_RENDER_DIR"))
            image.save(qEnvironmentVariable("QOR_RENDER_DIR") + QStringLiteral("/lagegroesse_%1.png").arg(ppi));
    }
    SetScreenPPI(oldPPI);
}

} // namespace

} // namespace LageGroesseFrameTest
