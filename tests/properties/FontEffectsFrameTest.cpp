// The font effects frame: loading a text style, each control writing into it with one change
// event, the enabling rules, the colour list editors and the fill button.
#include "TestSupport.h"
#include "controls/MyTabCtrls.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff.h"
#include "properties/Frame_SchriftEffekte.h"
#include "text/SchriftInfo.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace FontEffectsFrameTest {

namespace {

constexpr TColor Red = 0x0000FF; // red in the low byte
// Alpha 200 is 0xC8 in the top byte, followed by red, green and blue. TColor keeps red in the
// lowest byte, so confirming Red with alpha 200 has to reach the style as 0xC8FF0000, with the red
// byte moved up.
constexpr ARGB RedA200 = 0xC8FF0000;

// Answers the colour requests in turn: a colour and alpha to confirm, or nothing to cancel.
class TColorAnswers
{
public:
    TColorAnswers()
    {
        // The handler holds a pointer to this object, so it must be taken out again before the
        // object goes, which the destructor does. Copying is deleted because the handler would
        // still point at the first object, and the end of a copy would remove it too early.
        SetColorRequest([this](TColor& Color, uint8_t& Alpha) {
            ++Asked;
            // A request that no test planned for counts as cancelled; front() on an empty deque
            // would be undefined.
            if (FAnswers.empty())
                return false;
            // Taken by value, because pop_front() destroys the element.
            const auto answer = FAnswers.front();
            FAnswers.pop_front();
            if (!answer)
                return false;
            // Colour and alpha are written only on confirmation; after a cancel the caller's
            // variables keep what they held.
            Color = answer->first;
            Alpha = answer->second;
            return true;
        });
    }
    // Clears the handler for everyone, so two of these objects must not overlap. In the loops
    // below, each one ends with its iteration before the next is built.
    ~TColorAnswers() { SetColorRequest(nullptr); }
    TColorAnswers(const TColorAnswers&) = delete;
    TColorAnswers& operator=(const TColorAnswers&) = delete;

    void Confirm(TColor Color, uint8_t Alpha) { FAnswers.emplace_back(std::make_pair(Color, Alpha)); }
    void Cancel() { FAnswers.emplace_back(std::nullopt); }

    int32_t Asked = 0;

private:
    std::deque<std::optional<std::pair<TColor, uint8_t>>> FAnswers;
};

// A button is triggered through click(), which works on a page that is not showing but does
// nothing on a disabled button. Every other widget gets a real mouse click in its centre and
// therefore has to be laid out.
void Click(QWidget* Widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Widget))
        button->click();
    else
        QTest::mouseClick(Widget, Qt::LeftButton, {}, Widget->rect().center());
}

// Types as a user would: selecting everything first makes the text replace the old value, and
// Return commits it. The text uses a decimal comma, so "2,5" in the glow line width case ends up
// as 25 in the style. A disabled input fails the assertion, which leaves only this helper; the
// calling test goes on.
void Enter(TFloatInput* Input, const QString& Text)
{
    ASSERT_TRUE(Input->isEnabled());
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// The colour lists lie in a single row with one column per colour, so the column alone names a
// cell.
QPoint CellCenter(TValueGrid* Grid, int32_t Col)
{
    return Grid->CellRect(Col, 0).center();
}

// Keeps one frame for all cases of a test and counts its change events. Because the frame is
// reused, state left by one case can reach the next unless loading or the loop resets it.
class FontEffectsFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed gives the same random colours in each run, so the checks on them are
        // repeatable.
        RandSeed(20261217);
        FFrame.OnChange = [this](QObject*) { ++FChanges; };
        FFrame.resize(FFrame.size());
        // The frame is really shown and its pending events are handled, since focus, typing and
        // mouse positions need visible widgets with a final layout.
        FFrame.show();
        QApplication::processEvents();
    }

    // Shows each page once so that its controls can take the focus.
    void Load(TSchriftInfo* Info, int32_t Page)
    {
        FFrame.SetInfos(Info);
        FFrame.PCSchriftEffekte()->SetActivePageIndex(Page);
        QApplication::processEvents();
        // Reset last, so that events from loading or from switching the page do not count;
        // afterwards the counter holds only what the test itself causes.
        FChanges = 0;
    }

    TFraSchriftEffekte FFrame;
    int32_t FChanges = 0;
};

TEST_F(FontEffectsFrameTest, ANewStyleShowsItsValuesWithoutEvents)
{
    TSchriftInfo info;
    // SetInfos is called directly, not through Load, which would reset the counter and hide an
    // event raised by loading.
    FFrame.SetInfos(&info);
    EXPECT_EQ(FChanges, 0);
    EXPECT_TRUE(FFrame.RBEffekt(teOhne)->isChecked());
    // The inputs show a tenth of the stored width: a stored glow width of 10 appears as 1.0, and
    // typing 3 for the shadow stores 30.
    EXPECT_DOUBLE_EQ(FFrame.FIGluehen()->Value(), 1.0);
    EXPECT_DOUBLE_EQ(FFrame.FIExtruiert()->Value(), 0.4);
    EXPECT_DOUBLE_EQ(FFrame.FISchatten()->Value(), 0.2);
    EXPECT_EQ(FFrame.CBSchatten()->GetGPColor(), 0x80000000u);
    EXPECT_EQ(FFrame.CBGluehen()->GetGPColor(), 0xFFC0C0C0u);
    EXPECT_TRUE(FFrame.BtnRichtungUR()->isChecked());
    EXPECT_TRUE(FFrame.CBHarterRand()->isChecked());
    // This group belongs to shadow, relief and engraving together; with no effect, and also with
    // glow, it is off.
    EXPECT_FALSE(FFrame.GBEffekte()->Enabled());
    EXPECT_FALSE(FFrame.PnGluehen()->Enabled());

    EXPECT_TRUE(FFrame.RBUmriss(toNormal)->isChecked());
    EXPECT_FALSE(FFrame.CBAbgerundet()->isEnabled());
    EXPECT_DOUBLE_EQ(FFrame.FIBreiteGL2()->Value(), 0.3);
    // One column for each colour: a new style has four outline colours and, further down, six fill
    // colours.
    EXPECT_EQ(FFrame.PnMehrfLinie()->Grid()->ColCount(), 4);
    // After loading, the first column is current, so the box shows the first colour of the list.
    EXPECT_EQ(FFrame.PnMehrfLinie()->CBAktFarbe()->GetGPColor(), 0xFFDA70D6u);
    // The list index equals the ordinal of the enum value, which is why the comparisons cast the
    // enum to int.
    EXPECT_EQ(FFrame.PnMehrfLinie()->CBBereich()->currentIndex(), int(rcrBright));

    EXPECT_TRUE(FFrame.RBFuellung(tfSchriftFarbe)->isChecked());
    EXPECT_EQ(FFrame.CBRotFuellung()->currentIndex(), int(trfText));
    EXPECT_FALSE(FFrame.PnTextFuelllung()->Enabled());
    EXPECT_EQ(FFrame.PnMehrfFuellung()->Grid()->ColCount(), 6);
    EXPECT_EQ(FFrame.PnMehrfFuellung()->CBBereich()->currentIndex(), int(rcrDark));

    EXPECT_TRUE(FFrame.RBHintergrund(thOhne)->isChecked());
    EXPECT_EQ(FFrame.CBHGPolygonForm()->currentIndex(), int(sfRoundLabel));
    // The round label has no size of its own, so the empty page at index 0 is on top.
    EXPECT_EQ(FFrame.PCFormSize()->currentIndex(), 0);
    // Background sizes are stored as fractions and shown as percentages: 50 stands for 0.5, and
    // typing 40 stores 0.4.
    EXPECT_DOUBLE_EQ(FFrame.FIHGGluehen()->Value(), 50);
    EXPECT_DOUBLE_EQ(FFrame.FIHGPolyVerlauf()->Value(), 70);
    EXPECT_DOUBLE_EQ(FFrame.FIHGBulgeSize()->Value(), 20);
    EXPECT_EQ(FFrame.CBHGOversized()->GetGPColor(), 0xFFFF0000u);

    // The embedded frame works on the very same style object, not on a copy of it.
    EXPECT_EQ(FFrame.FraTanzendeZeichen()->Info(), &info);
    EXPECT_EQ(FFrame.FraTanzendeZeichen()->DGRotates()->ColCount(), 2);
}

// Each control writes into the style as it should and raises exactly one change event.
TEST_F(FontEffectsFrameTest, EachControlChangesTheStyleOnce)
{
    // One row of the table. Act receives only the frame and the colour answers, so a change can
    // reach the style only through a control; Check then reads the style and the state of the
    // controls.
    struct Case
    {
        const char* Name;
        int32_t Page;
        // Runs on the style before it is loaded. It switches on the group that Act needs, because
        // a disabled button ignores click() and Enter refuses a disabled input.
        std::function<void(TSchriftInfo&)> Prepare;
        std::function<void(TFraSchriftEffekte&, TColorAnswers&)> Act;
        std::function<void(const TSchriftInfo&, TFraSchriftEffekte&)> Check;
    };
    const auto none = [](TSchriftInfo&) {};
    // The pages are 0 for effects, 1 for outline, 2 for fill, 3 for background and 4 for dancing
    // characters.
    const std::vector<Case> cases = {
        {"shadow", 0, none, [](auto& f, auto&) { Click(f.RBEffekt(teSchatten)); },
         [](const TSchriftInfo& i, auto& f) {
             EXPECT_EQ(i.TextEffekt(), teSchatten);
             EXPECT_TRUE(f.PnSchatten()->Enabled());
             EXPECT_TRUE(f.GBEffekte()->Enabled());
         }},
        {"engraving", 0, none, [](auto& f, auto&) { Click(f.RBEffekt(teGravur)); },
         [](const TSchriftInfo& i, auto& f) {
             EXPECT_EQ(i.TextEffekt(), teGravur);
             // Engraving has no panel of its own but shares the one for relief.
             EXPECT_TRUE(f.PnRelief()->Enabled());
             EXPECT_TRUE(f.GBEffekte()->Enabled());
             EXPECT_FALSE(f.PnSchatten()->Enabled());
         }},
        {"glow", 0, [](TSchriftInfo& i) { i.SetTextEffekt(teRelief); },
         [](auto& f, auto&) { Click(f.RBEffekt(teGluehen)); },
         [](const TSchriftInfo& i, auto& f) {
             // The case starts from relief, so the relief panel and the shared group are on at
             // first and have to be switched off by the click.
             EXPECT_EQ(i.TextEffekt(), teGluehen);
             // Choosing the effect must not touch its width, which is still the default of 10.
             EXPECT_FLOAT_EQ(i.BreiteGluehen(), 10);
             EXPECT_TRUE(f.PnGluehen()->Enabled());
             EXPECT_FALSE(f.PnRelief()->Enabled());
             EXPECT_FALSE(f.GBEffekte()->Enabled());
         }},
        {"direction", 0, [](TSchriftInfo& i) { i.SetTextEffekt(teSchatten); },
         [](auto& f, auto&) { Click(f.BtnRichtungOL()); },
         [](const TSchriftInfo& i, auto&) { EXPECT_EQ(i.EffektRichtung(), sdTopLeft); }},
        {"soft edge", 0, [](TSchriftInfo& i) { i.SetTextEffekt(teSchatten); },
         [](auto& f, auto&) { Click(f.CBHarterRand()); },
         [](const TSchriftInfo& i, auto&) { EXPECT_TRUE(i.WeicherEffekt()); }},
        {"shadow width", 0, [](TSchriftInfo& i) { i.SetTextEffekt(teSchatten); },
         [](auto& f, auto&) { Enter(f.FISchatten(), QStringLiteral("3")); },
         [](const TSchriftInfo& i, auto&) { EXPECT_FLOAT_EQ(i.BreiteSchatten(), 30); }},
        {"shadow colour", 0, [](TSchriftInfo& i) { i.SetTextEffekt(teSchatten); },
         [](auto& f, auto& c) {
             // The answer has to be queued before the click, because the request is made and
             // answered while BtnClick() runs.
             c.Confirm(Red, 200);
             f.CBSchatten()->BtnClick();
         },
         [](const TSchriftInfo& i, auto&) { EXPECT_EQ(i.FarbeSchatten(), RedA200); }},
        {"dark relief colour", 0, [](TSchriftInfo& i) { i.SetTextEffekt(teRelief); },
         [](auto& f, auto& c) {
             c.Confirm(Red, 200);
             f.CBReliefDunkel()->BtnClick();
         },
         [](const TSchriftInfo& i, auto&) {
             EXPECT_EQ(i.FarbeDunkel(), RedA200);
             // The light colour keeps its default, which shows that the two relief boxes do not
             // write into each other's value.
             EXPECT_EQ(i.FarbeHell(), 0x80FFFFFFu);
         }},
        {"multi-coloured outline", 1, none, [](auto& f, auto&) { Click(f.RBUmriss(toMultiColor)); },
         [](const TSchriftInfo& i, auto& f) {
             EXPECT_EQ(i.TextOutline(), toMultiColor);
             // With the multi-coloured outline the width of the first line stays editable, but its
             // single colour is off because the colours come from the list.
             EXPECT_TRUE(f.FIBreiteUL1()->isEnabled());
             EXPECT_FALSE(f.CBFarbeUl1()->Enabled());
             EXPECT_TRUE(f.PnMehrfLinie()->isEnabled());
             EXPECT_FALSE(f.PnLinie2()->Enabled());
             EXPECT_TRUE(f.CBAbgerundet()->isEnabled());
         }},
        {"double outline", 1, [](TSchriftInfo& i) { i.SetTextOutline(toMultiColor); },
         [](auto& f, auto&) { Click(f.RBUmriss(toDblOutline)); },
         [](const TSchriftInfo& i, auto& f) {
             EXPECT_EQ(i.TextOutline(), toDblOutline);
             // Starting from the multi-coloured outline makes the colour box come back on and the
             // list go off, so both directions of the rule are covered.
             EXPECT_TRUE(f.CBFarbeUl1()->Enabled());
             EXPECT_TRUE(f.PnLinie2()->Enabled());
             EXPECT_FALSE(f.PnMehrfLinie()->isEnabled());
         }},
        {"rounded lines", 1, [](TSchriftInfo& i) { i.SetTextOutline(toOutline); },
         [](auto& f, auto&) { Click(f.CBAbgerundet()); },
         [](const TSchriftInfo& i, auto&) { EXPECT_TRUE(i.ULRounded()); }},
        {"glow line width", 1, [](TSchriftInfo& i) { i.SetTextOutline(toGlowing); },
         [](auto& f, auto&) { Enter(f.FIBreiteGL2(), QStringLiteral("2,5")); },
         [](const TSchriftInfo& i, auto&) { EXPECT_FLOAT_EQ(i.BreiteGL2(), 25); }},
        {"outline colour appended", 1, [](TSchriftInfo& i) { i.SetTextOutline(toMultiColor); },
         [](auto& f, auto& c) {
             c.Confirm(Red, 200);
             Click(f.PnMehrfLinie()->BtnAdd());
         },
         [](const TSchriftInfo& i, auto& f) {
             // Appending puts the new colour behind the last one, whatever column is current: four
             // colours become five.
             EXPECT_EQ(i.MehrfarbenUL(),
                       (TGPColors{0xFFDA70D6, 0xFF8B4513, 0xFF48D1CC, 0xFFC71585, RedA200}));
             EXPECT_EQ(f.PnMehrfLinie()->Grid()->ColCount(), 5);
             // The new column, index 4, becomes the current one, and the colour box follows it.
             EXPECT_EQ(f.PnMehrfLinie()->Grid()->Col(), 4);
             EXPECT_EQ(f.PnMehrfLinie()->CBAktFarbe()->GetGPColor(), RedA200);
         }},
        {"outline oscillating", 1, [](TSchriftInfo& i) { i.SetTextOutline(toMultiColor); },
         [](auto& f, auto&) { Click(f.PnMehrfLinie()->CBOszilierend()); },
         [](const TSchriftInfo& i, auto&) { EXPECT_TRUE(i.MFUmrissOsz()); }},
        {"multi-coloured fill", 2, none, [](auto& f, auto&) { Click(f.RBFuellung(tfMehrfarbig)); },
         [](const TSchriftInfo& i, auto& f) {
             EXPECT_EQ(i.TextFuellung(), tfMehrfarbig);
             EXPECT_TRUE(f.PnMehrfFuellung()->isEnabled());
             EXPECT_FALSE(f.PnTextFuelllung()->Enabled());
         }},
        {"fill rotation", 2, [](TSchriftInfo& i) { i.SetTextFuellung(tfFuellung); },
         [](auto& f, auto&) { f.CBRotFuellung()->setCurrentIndex(0); },
         [](const TSchriftInfo& i, auto&) { EXPECT_EQ(i.TextRotFuellung(), trfKeine); }},
        {"fill colour inserted", 2, [](TSchriftInfo& i) { i.SetTextFuellung(tfMehrfarbig); },
         [](auto& f, auto& c) {
             c.Confirm(Red, 200);
             // Inserting goes in front of the current column. With column 1 current, the new
             // colour takes index 1 and the old second colour, 0xFFFFA500, moves to index 2.
             f.PnMehrfFuellung()->Grid()->SetCol(1);
             Click(f.PnMehrfFuellung()->BtnInsert());
         },
         [](const TSchriftInfo& i, auto& f) {
             // The size is asserted first because the next checks index the list; a failure leaves
             // this lambda before they can read past the end.
             ASSERT_EQ(i.Mehrfarben().size(), 7u);
             EXPECT_EQ(i.Mehrfarben()[0], 0xFF0000FFu);
             EXPECT_EQ(i.Mehrfarben()[1], RedA200);
             EXPECT_EQ(i.Mehrfarben()[2], 0xFFFFA500u);
             EXPECT_EQ(f.PnMehrfFuellung()->Grid()->Col(), 1);
         }},
        {"fill colour deleted", 2, [](TSchriftInfo& i) { i.SetTextFuellung(tfMehrfarbig); },
         [](auto& f, auto&) { Click(f.PnMehrfFuellung()->BtnDelete()); },
         [](const TSchriftInfo& i, auto& f) {
             // No column was chosen, so the first one is deleted, although the case before left
             // column 1 current: loading a style goes back to the first column. The second colour
             // then moves up and is shown in the box.
             EXPECT_EQ(i.Mehrfarben(),
                       (TGPColors{0xFFFFA500, 0xFF008000, 0xFFFFFF00, 0xFFFF0000, 0xFFFF00FF}));
             EXPECT_EQ(f.PnMehrfFuellung()->CBAktFarbe()->GetGPColor(), 0xFFFFA500u);
         }},
        {"fill colours to the character count", 2, [](TSchriftInfo& i) { i.SetTextFuellung(tfMehrfarbig); },
         [](auto& f, auto&) {
             // Seven characters against six default colours make the list grow by one.
             f.OnGetCharCount = [](QObject*) { return 7; };
             Click(f.PnMehrfFuellung()->BtnAnzahl());
         },
         [](const TSchriftInfo& i, auto& f) {
             ASSERT_EQ(i.Mehrfarben().size(), 7u);
             // The existing colours stay in place, so the sixth is still the default. Only the
             // opacity of the added one is checked, as its colour is not fixed here.
             EXPECT_EQ(i.Mehrfarben()[5], 0xFFFF00FFu);
             EXPECT_EQ(i.Mehrfarben()[6] >> 24, 0xFFu);
             EXPECT_EQ(f.PnMehrfFuellung()->Grid()->ColCount(), 7);
         }},
        {"outline colours to the default count", 1,
         [](TSchriftInfo& i) {
             i.SetTextOutline(toMultiColor);
             // A fifth colour is added to the four defaults. With no character count handler set,
             // the button goes back to the default count and cuts the list to four, dropping the
             // added colour.
             i.MULFarbeAdd(0xFF123456);
         },
         [](auto& f, auto&) { Click(f.PnMehrfLinie()->BtnAnzahl()); },
         [](const TSchriftInfo& i, auto&) {
             EXPECT_EQ(i.MehrfarbenUL(), (TGPColors{0xFFDA70D6, 0xFF8B4513, 0xFF48D1CC, 0xFFC71585}));
         }},
        {"random fill colours", 2, [](TSchriftInfo& i) { i.SetTextFuellung(tfMehrfarbig); },
         [](auto& f, auto&) { Click(f.PnMehrfFuellung()->BtnZufall()); },
         [](const TSchriftInfo& i, auto&) {
             // A new style supplies the default list for comparison. The number of colours has to
             // stay at six while the colours themselves change.
             TSchriftInfo fresh;
             ASSERT_EQ(i.Mehrfarben().size(), 6u);
             EXPECT_NE(i.Mehrfarben(), fresh.Mehrfarben());
             for (ARGB c : i.Mehrfarben())
                 EXPECT_EQ(c >> 24, 0xFFu);
         }},
        {"fill colour dragged", 2, [](TSchriftInfo& i) { i.SetTextFuellung(tfMehrfarbig); },
         [](auto& f, auto&) {
             TValueGrid* grid = f.PnMehrfFuellung()->Grid();
             // Pressing on one cell and releasing on another is enough for a drag; no mouse move
             // is sent in between.
             QTest::mousePress(grid, Qt::LeftButton, {}, CellCenter(grid, 0));
             QTest::mouseRelease(grid, Qt::LeftButton, {}, CellCenter(grid, 2));
         },
         [](const TSchriftInfo& i, auto& f) {
             TSchriftInfo moved;
             // The expected order comes from the style's own move: the colour leaves index 0 and
             // lands at index 2, and the two between move down by one. The literal value checked
             // below pins the result independently of that method.
             moved.MFFFarbeMove(0, 2);
             EXPECT_EQ(i.Mehrfarben(), moved.Mehrfarben());
             EXPECT_EQ(i.Mehrfarben()[2], 0xFF0000FFu);
             EXPECT_EQ(f.PnMehrfFuellung()->Grid()->Col(), 2);
         }},
        {"current fill colour", 2, [](TSchriftInfo& i) { i.SetTextFuellung(tfMehrfarbig); },
         [](auto& f, auto& c) {
             c.Confirm(Red, 200);
             // Moving to another column raises no event of its own, so the single event expected
             // belongs to the colour change.
             f.PnMehrfFuellung()->Grid()->SetCol(3);
             f.PnMehrfFuellung()->CBAktFarbe()->BtnClick();
         },
         [](const TSchriftInfo& i, auto&) { EXPECT_EQ(i.Mehrfarben()[3], RedA200); }},
        {"background area", 3, none, [](auto& f, auto&) { Click(f.RBHintergrund(thPolygon)); },
         [](const TSchriftInfo& i, auto& f) {
             EXPECT_EQ(i.TextHG(), thPolygon);
             EXPECT_TRUE(f.PnHGPolygon()->Enabled());
             EXPECT_FALSE(f.PnHGGluehen()->Enabled());
         }},
        {"background form", 3, [](TSchriftInfo& i) { i.SetTextHG(thPolygon); },
         [](auto& f, auto&) { f.CBHGPolygonForm()->setCurrentIndex(int(sfRoundedSides)); },
         [](const TSchriftInfo& i, auto& f) {
             EXPECT_EQ(i.TextHGForm(), sfRoundedSides);
             // The size pages are recognised by the parent of their input, so the test does not
             // depend on the order of the pages.
             EXPECT_EQ(f.PCFormSize()->currentWidget(), f.FIHGBulgeSize()->parentWidget());
             EXPECT_DOUBLE_EQ(f.FIHGBulgeSize()->Min(), 5);
         }},
        {"background glow size", 3, [](TSchriftInfo& i) { i.SetTextHG(thGluehen); },
         [](auto& f, auto&) { Enter(f.FIHGGluehen(), QStringLiteral("40")); },
         [](const TSchriftInfo& i, auto&) { EXPECT_FLOAT_EQ(i.RelSizeHGGluehen(), 0.4f); }},
        {"area overhang", 3, [](TSchriftInfo& i) { i.SetTextHG(thPolygon); },
         [](auto& f, auto&) { Enter(f.FIHGPolySizeY(), QStringLiteral("0")); },
         [](const TSchriftInfo& i, auto&) {
             // Zero is a valid overhang, and changing the vertical one leaves the horizontal one
             // at 0.5.
             EXPECT_FLOAT_EQ(i.RelSizeHGPolygonY(), 0);
             EXPECT_FLOAT_EQ(i.RelSizeHGPolygonX(), 0.5f);
         }},
        {"rounding size", 3,
         [](TSchriftInfo& i) {
             i.SetTextHG(thPolygon);
             // The rounding input lies on the page of the rounded rectangle; with another form
             // that page would not be on top and the input could not be typed into.
             i.SetTextHGForm(sfRoundRect);
         },
         [](auto& f, auto&) { Enter(f.FIHGRoundSize(), QStringLiteral("60")); },
         [](const TSchriftInfo& i, auto&) { EXPECT_FLOAT_EQ(i.HGPolyRoundSize(), 0.6f); }},
        {"whole text", 3, [](TSchriftInfo& i) { i.SetTextHG(thPolygon); },
         [](auto& f, auto&) { Click(f.CBHGPolyKomplett()); },
         [](const TSchriftInfo& i, auto&) { EXPECT_TRUE(i.TextHGKomplett()); }},
        {"area colour", 3, [](TSchriftInfo& i) { i.SetTextHG(thPolygon); },
         [](auto& f, auto& c) {
             c.Confirm(Red, 200);
             f.CBHGPolygon()->BtnClick();
         },
         [](const TSchriftInfo& i, auto&) { EXPECT_EQ(i.FarbeHGPolygon(), RedA200); }},
        {"dancing characters", 4, [](TSchriftInfo& i) { i.SetCharRotate(true); },
         [](auto& f, auto&) { Click(f.FraTanzendeZeichen()->BtnRotAdd()); },
         [](const TSchriftInfo& i, auto&) { EXPECT_EQ(i.CharRotates().size(), 3u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each case, so an answer that was not used cannot confirm a request in a
        // later one.
        TColorAnswers colors;
        TSchriftInfo info;
        // Must come before Load: the setters change the style without the frame, which reads the
        // values when it is loaded.
        c.Prepare(info);
        // The frame outlives the case, so a handler set by an earlier one would still supply its
        // count. The case for the default count relies on there being none.
        FFrame.OnGetCharCount = nullptr;
        Load(&info, c.Page);
        c.Act(FFrame, colors);
        EXPECT_EQ(FChanges, 1);
        c.Check(info, FFrame);
    }
}

// The brightness class and the grey flag are stored without an event; a cancelled colour
// request changes nothing.
TEST_F(FontEffectsFrameTest, SomeControlsStoreWithoutEvents)
{
    // Has no page and no preparation, because all cases share one style setup. Act must leave the
    // change counter at zero, while Check looks at what was stored.
    struct Case
    {
        const char* Name;
        std::function<void(TFraSchriftEffekte&, TColorAnswers&)> Act;
        std::function<void(const TSchriftInfo&)> Check;
    };
    // The untouched defaults that the cancelled cases compare with. The lambdas capture it by
    // reference, so it has to live as long as the table.
    const TSchriftInfo fresh;
    const std::vector<Case> cases = {
        {"outline brightness class",
         [](auto& f, auto&) { f.PnMehrfLinie()->CBBereich()->setCurrentIndex(5); },
         [](const TSchriftInfo& i) { EXPECT_EQ(i.MULFarbenBereich(), rcrVeryDark); }},
        {"fill brightness class",
         [](auto& f, auto&) { f.PnMehrfFuellung()->CBBereich()->setCurrentIndex(0); },
         [](const TSchriftInfo& i) { EXPECT_EQ(i.MFFFarbenBereich(), rcrAll); }},
        {"outline greys", [](auto& f, auto&) { Click(f.PnMehrfLinie()->CBGrau()); },
         [](const TSchriftInfo& i) { EXPECT_TRUE(i.MULGrauErlaubt()); }},
        {"fill greys", [](auto& f, auto&) { Click(f.PnMehrfFuellung()->CBGrau()); },
         [](const TSchriftInfo& i) { EXPECT_TRUE(i.MFFGrauErlaubt()); }},
        {"append cancelled",
         [](auto& f, auto& c) {
             c.Cancel();
             Click(f.PnMehrfFuellung()->BtnAdd());
         },
         [&](const TSchriftInfo& i) { EXPECT_EQ(i.Mehrfarben(), fresh.Mehrfarben()); }},
        {"colour box cancelled",
         [](auto& f, auto& c) {
             c.Cancel();
             f.CBHGPolygon()->BtnClick();
         },
         [&](const TSchriftInfo& i) { EXPECT_EQ(i.FarbeHGPolygon(), fresh.FarbeHGPolygon()); }},
        {"drop outside the cells",
         [](auto& f, auto&) {
             TValueGrid* grid = f.PnMehrfFuellung()->Grid();
             QTest::mousePress(grid, Qt::LeftButton, {}, CellCenter(grid, 0));
             // Two pixels from the right edge lies beyond the last of the six cells, so the drop
             // has no target column and the order has to stay.
             QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(grid->width() - 2, 4));
         },
         [&](const TSchriftInfo& i) { EXPECT_EQ(i.Mehrfarben(), fresh.Mehrfarben()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TColorAnswers colors;
        TSchriftInfo info;
        // All three groups are switched on together, so any control in the table is enabled
        // whichever case runs.
        info.SetTextOutline(toMultiColor);
        info.SetTextFuellung(tfMehrfarbig);
        info.SetTextHG(thPolygon);
        // Only the fill page is showing. The cases for other pages still work, since they call the
        // controls directly and send no mouse or key events there.
        Load(&info, 2);
        c.Act(FFrame, colors);
        EXPECT_EQ(FChanges, 0);
        c.Check(info);
    }
}

TEST_F(FontEffectsFrameTest, ChangingTheBrightnessClassKeepsTheColours)
{
    TSchriftInfo info;
    info.SetTextFuellung(tfMehrfarbig);
    Load(&info, 2);
    // A copy, because the list in the style is replaced further down.
    const TGPColors before = info.Mehrfarben();
    FFrame.PnMehrfFuellung()->CBBereich()->setCurrentIndex(1);
    EXPECT_EQ(info.Mehrfarben(), before);
    // The next random colours come from the chosen class.
    RandSeed(99);
    // Draws one new colour for each existing one, in list order.
    Click(FFrame.PnMehrfFuellung()->BtnZufall());
    // The same seed again makes the loop below draw the same numbers as the button did. The
    // comparison therefore also fixes the number and order of the random draws: an extra draw in
    // the button would shift the colours after it.
    RandSeed(99);
    TGPColors expected;
    for (size_t i = 0; i < before.size(); ++i)
        expected.push_back(ColorRefToARGB(255, RandomColor(rcrVeryBright, false)));
    EXPECT_EQ(info.Mehrfarben(), expected);
}

TEST_F(FontEffectsFrameTest, EachFormShowsItsSizeInput)
{
    struct Case
    {
        TGPBkgrShapeForm Form;
        std::function<TFloatInput*(TFraSchriftEffekte&)> Input; // null: the empty page
    };
    // Each form differs from the one before it, and the first differs from the hexagon loaded
    // below, so every step is a real change of index and makes the frame switch pages.
    const Case cases[] = {{sfRectangle, nullptr},
                          {sfRoundRect, [](auto& f) { return f.FIHGRoundSize(); }},
                          {sfLeveled, [](auto& f) { return f.FIHGLevelSize(); }},
                          {sfHexagon, [](auto& f) { return f.FIHGHexaSize(); }},
                          {sfRoundLabel, nullptr},
                          {sfRoundedSides, [](auto& f) { return f.FIHGBulgeSize(); }}};
    TSchriftInfo info;
    info.SetTextHG(thPolygon);
    info.SetTextHGForm(sfHexagon);
    Load(&info, 3);
    for (const Case& c : cases) {
        FFrame.CBHGPolygonForm()->setCurrentIndex(int(c.Form));
        QWidget* shown = FFrame.PCFormSize()->currentWidget();
        // An empty std::function tests as false and selects the check for a page without any
        // input.
        if (c.Input)
            EXPECT_EQ(shown, c.Input(FFrame)->parentWidget()) << c.Form;
        else
            EXPECT_TRUE(shown->findChildren<TFloatInput*>().isEmpty()) << c.Form;
    }
}

TEST_F(FontEffectsFrameTest, OuterLineColourStaysOffForTheMultiColouredLine)
{
    TSchriftInfo info;
    info.SetTextOutline(toMultiColor);
    Load(&info, 1);
    EXPECT_FALSE(FFrame.CBFarbeUl1()->Enabled());
    // Switching the panel off and on again must not bring back the colour box, which the
    // multi-coloured line keeps off; the width input does return with the panel.
    FFrame.PnLinie1()->SetEnabled(false);
    FFrame.PnLinie1()->SetEnabled(true);
    EXPECT_FALSE(FFrame.CBFarbeUl1()->Enabled());
    EXPECT_TRUE(FFrame.FIBreiteUL1()->isEnabled());
    EXPECT_EQ(FChanges, 0);
}

TEST_F(FontEffectsFrameTest, ColourListDeleteButtonNeedsTwoColoursAndItsPanel)
{
    struct Case
    {
        TTextFuellung Fuellung;
        TGPColors Colors;
        bool Enabled;
    };
    // The button needs both conditions: one colour is not enough, as the list may not become
    // empty, and two colours do not help while the fill is not multi-coloured.
    const Case cases[] = {{tfMehrfarbig, {0xFF000001}, false},
                          {tfMehrfarbig, {0xFF000001, 0xFF000002}, true},
                          {tfOhne, {0xFF000001, 0xFF000002}, false}};
    for (const Case& c : cases) {
        TSchriftInfo info;
        info.SetTextFuellung(c.Fuellung);
        info.SetMehrfarben(c.Colors);
        Load(&info, 2);
        EXPECT_EQ(FFrame.PnMehrfFuellung()->BtnDelete()->isEnabled(), c.Enabled) << c.Colors.size();
    }
    // Appending to a single colour enables it.
    TColorAnswers colors;
    colors.Confirm(Red, 255);
    TSchriftInfo info;
    info.SetTextFuellung(tfMehrfarbig);
    info.SetMehrfarben({0xFF000001});
    Load(&info, 2);
    Click(FFrame.PnMehrfFuellung()->BtnAdd());
    // The button has to react to the change of the list itself, since the style is not loaded
    // again after the colour was added.
    EXPECT_TRUE(FFrame.PnMehrfFuellung()->BtnDelete()->isEnabled());
}

TEST_F(FontEffectsFrameTest, FillButtonShowsOnlyWithAFillEditor)
{
    TSchriftInfo info;
    info.SetTextFuellung(tfFuellung);
    Load(&info, 2);
    // No editor is installed yet, so the button stays hidden although its page is active and the
    // fill type would allow it.
    EXPECT_FALSE(FFrame.BtnFuellung()->isVisible());

    // The first request is confirmed and the second cancelled.
    std::vector<bool> answers = {true, false};
    std::vector<TFillInfo*> edited;
    SetFillEditor([&](TFillInfo* Fill, TLayoutBereich*) {
        edited.push_back(Fill);
        const bool ok = answers.front();
        answers.erase(answers.begin());
        return ok;
    });
    // Loaded again with the editor in place; this also sets the change counter back to zero.
    Load(&info, 2);
    EXPECT_TRUE(FFrame.BtnFuellung()->isVisible());
    Click(FFrame.BtnFuellung());
    EXPECT_EQ(FChanges, 1);
    // A double click on the preview opens the editor as well. This one is cancelled, so the
    // counter stays at one.
    QTest::mouseDClick(FFrame.PBPreview(), Qt::LeftButton);
    EXPECT_EQ(FChanges, 1);
    // The editor received the style's own fill both times, so it works on the original and not on
    // a copy.
    EXPECT_EQ(edited, (std::vector<TFillInfo*>{info.Fuellung(), info.Fuellung()}));
    // The editor refers to local variables of this test and has to be removed before they end.
    SetFillEditor(nullptr);
}

TEST_F(FontEffectsFrameTest, NoStyleLeavesNothingBehind)
{
    TColorAnswers colors;
    {
        // The style dies at the end of this block, after the frame has let go of it. Whatever the
        // frame does later with an old pointer would reach freed memory.
        auto info = std::make_unique<TSchriftInfo>();
        info->SetTextFuellung(tfMehrfarbig);
        info->SetCharRotate(true);
        Load(info.get(), 2);
        FFrame.SetInfos(nullptr);
    }
    EXPECT_EQ(FFrame.FraTanzendeZeichen()->Info(), nullptr);
    for (int32_t page = 0; page < 5; ++page) {
        FFrame.PCSchriftEffekte()->SetActivePageIndex(page);
        // Rendering runs the paint code of each page without a style.
        FFrame.grab();
    }
    // With a confirmed answer waiting, a cancelled request cannot be the reason why the add button
    // changes nothing.
    colors.Confirm(Red, 255);
    Click(FFrame.PnMehrfFuellung()->BtnAdd());
    Click(FFrame.FraTanzendeZeichen()->BtnRotAdd());
    EXPECT_EQ(FChanges, 0);
}

TEST_F(FontEffectsFrameTest, ValuesOutsideTheirGroupsShowTheFirstChoice)
{
    TSchriftInfo info;
    // The casts produce values above and below the ranges the radio groups know; each group must
    // still show exactly one checked choice.
    info.SetTextEffekt(TTextEffekt(17));
    info.SetTextOutline(TTextOutline(-1));
    info.SetTextFuellung(TTextFuellung(6));
    info.SetTextHG(TTextHintergrund(4));
    info.SetEffektRichtung(TGPShadowDirection(9));
    Load(&info, 0);
    EXPECT_TRUE(FFrame.RBEffekt(teOhne)->isChecked());
    EXPECT_TRUE(FFrame.RBUmriss(toNormal)->isChecked());
    // The first button of the fill group is the mask, not the font colour that a new style starts
    // with.
    EXPECT_TRUE(FFrame.RBFuellung(tfMaske)->isChecked());
    EXPECT_TRUE(FFrame.RBHintergrund(thOhne)->isChecked());
    EXPECT_TRUE(FFrame.BtnRichtungUR()->isChecked());
    EXPECT_EQ(FChanges, 0);
}

TEST_F(FontEffectsFrameTest, PagesCarryTheirHelpTopics)
{
    QWidget host;
    // A separate frame with a parent, because the help topic of the active page is also written to
    // the parent widget.
    TFraSchriftEffekte frame(&host);
    host.show();
    // Indexed by page; the topics do not rise with the pages, page 1 having 56 and page 2 having
    // 46.
    const int32_t topics[] = {45, 56, 46, 55, 49};
    // Going down from the last tab makes the first page the target of a real change; going up, the
    // first click might hit a tab that is already active.
    for (int32_t page = 4; page >= 0; --page) {
        TMyPageControl* pc = frame.PCSchriftEffekte();
        QTest::mouseClick(pc, Qt::LeftButton, {}, pc->TabRect(page).center());
        ASSERT_EQ(pc->ActivePageIndex(), page);
        EXPECT_EQ(frame.property("HelpContext").toInt(), topics[page]) << page;
        EXPECT_EQ(host.property("HelpContext").toInt(), topics[page]) << page;
    }
}

} // namespace

} // namespace FontEffectsFrameTest
