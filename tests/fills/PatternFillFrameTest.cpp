#include "fills/ui/Frame_PatternFill.h"

#include "FillFramesSupport.h"
#include "controls/DlgColors.h"
#include "controls/GPHatchStyleBox.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/ExpandBox.h"
#include "fills/ui/GPMusterBox.h"
#include "graphics/HatchFill.h"
#include "fills/ui/PatternFillFrm.h"
#include "fills/PatternFills.h"
#include "foundation/Basics.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PatternFillFrameTest {

namespace {

// Colours here are ARGB with red above blue, while the scripted dialog takes red in the low byte
// and alpha apart. Confirm(0x0000FF, 128) therefore gives 0x80FF0000.
constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB Yellow = 0xFFFFFF00;

// Copies the colours in index order, so a whole list can be compared at once.
std::vector<ARGB> Colors(const TPatternFill& Fill)
{
    std::vector<ARGB> out;
    for (int32_t i = 0; i < Fill.ColorCount(); ++i)
        out.push_back(Fill.GetFillColors(i));
    return out;
}

// The constructor already puts the first colour in the fill, so the loop appends from the second
// on. The list must hold at least one colour, since its first element is read unchecked.
std::unique_ptr<TPatternFill> MultiColorFill(std::initializer_list<ARGB> List)
{
    auto fill = std::make_unique<TPatternFill>(*List.begin());
    for (auto it = List.begin() + 1; it != List.end(); ++it)
        fill->AddColor(*it);
    fill->SetFillType(pftMultiColor);
    return fill;
}

// The enabled state each kind's controls show.
struct TKindStates
{
    // KindStates fills these by position, so the order here and there must stay the same.
    bool Farbe, Muster, Schraffur, Mehrfarbig, Zufaellig;
    friend bool operator==(const TKindStates&, const TKindStates&) = default;
};

TKindStates KindStates(const TFraPatternFill& Frame)
{
    return {Frame.CBFarbe()->Enabled(), Frame.MBMuster()->Enabled(), Frame.PnSchraffur()->Enabled(),
            Frame.PnMehrfarbig()->Enabled(), Frame.PnZufaellig()->Enabled()};
}

// GoogleTest finds this by argument lookup and prints five digits on a failure, such as 00010 when
// just the multi-colour controls are enabled.
void PrintTo(const TKindStates& s, std::ostream* os)
{
    *os << s.Farbe << s.Muster << s.Schraffur << s.Mehrfarbig << s.Zufaellig;
}

class PatternFillFrame : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse, so the textures, the scripted
    // dialog and the counter exist before the frame and outlive it.
    TTextureFolder Textures{{QStringLiteral("Holz"), QStringLiteral("Stein")}};
    TScriptedColors Dialog;
    TNotifyCount Changes;
    TFraPatternFill Frame;
};

TEST_F(PatternFillFrame, LoadingIsSilentAndEachRadioSetsItsKindOnce)
{
    auto fill = MultiColorFill({Red, Green, Blue});
    // The handler is attached before loading on purpose: a notification sent by SetInfos would
    // show up in the count.
    Frame.OnChange = Changes.Handler();
    Frame.SetInfos(fill.get());
    EXPECT_EQ(0, Changes.Count);
    EXPECT_TRUE(Frame.RBMehrfarbig()->isChecked());
    EXPECT_EQ(3, Frame.DGColors()->ColCount());
    // Loading selects the first column, and the colour button shows that column's colour.
    EXPECT_EQ(0, Frame.DGColors()->Col());
    EXPECT_EQ(Red, Frame.CBCurrentColor()->GetGPColor());
    EXPECT_FALSE(Frame.CBExtInfo1()->isVisibleTo(&Frame));
    EXPECT_EQ((TKindStates{false, false, false, true, false}), KindStates(Frame));

    struct TCase
    {
        TMyRadioButton* Radio;
        TPatternFillType Kind;
        TKindStates States;
    };
    // The fill is loaded as multi-colour and that kind comes last, so each click picks a radio
    // that is not yet checked. The checks after the loop rely on multi-colour being the final
    // choice.
    const TCase cases[] = {
        {Frame.RBFarbe(), pftBlending, {true, false, false, false, false}},
        {Frame.RBMuster(), pftTexture, {false, true, false, false, false}},
        {Frame.RBSchraffur(), pftHatched, {false, false, true, false, false}},
        {Frame.RBZufaellig(), pftRandomColors, {false, false, false, false, true}},
        {Frame.RBKeine(), pftNone, {false, false, false, false, false}},
        {Frame.RBMehrfarbig(), pftMultiColor, {false, false, false, true, false}},
    };
    for (const TCase& c : cases) {
        const int32_t before = Changes.Count;
        c.Radio->click();
        EXPECT_EQ(c.Kind, fill->FillType()) << c.Radio->text().toStdString();
        // Changing the choice unchecks one radio and checks another, but must be reported as one
        // change.
        EXPECT_EQ(before + 1, Changes.Count) << c.Radio->text().toStdString();
        EXPECT_EQ(c.States, KindStates(Frame)) << c.Radio->text().toStdString();
    }
    // The texture radio takes the picker's choice.
    EXPECT_EQ(QStringLiteral("Holz"), fill->Texture()->Name());

    // Off disables every kind; on again enables only the chosen one, also through the group box itself.
    Frame.SetEnabled(false);
    EXPECT_EQ((TKindStates{false, false, false, false, false}), KindStates(Frame));
    EXPECT_FALSE(Frame.RBFarbe()->isEnabled());
    Frame.GBFuellung()->SetEnabled(true);
    EXPECT_EQ((TKindStates{false, false, false, true, false}), KindStates(Frame));
    EXPECT_TRUE(Frame.RBFarbe()->isEnabled());
}

TEST_F(PatternFillFrame, ColourListButtonsEditTheFill)
{
    auto fill = MultiColorFill({Red, Green, Blue});
    Frame.SetInfos(fill.get());
    Frame.OnChange = Changes.Handler();
    Frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame));

    // Insert while column 2 is selected: the new colour takes position 2.
    Frame.DGColors()->SetCol(2);
    EXPECT_EQ(Blue, Frame.CBCurrentColor()->GetGPColor());
    // Red and green are the two low bytes in this order, so 0x00FFFF is yellow.
    Dialog.Confirm(0x00FFFF, 255); // yellow as a COLORREF
    Frame.BtnColorInsert()->Click();
    EXPECT_EQ((std::vector<ARGB>{Red, Green, Yellow, Blue}), Colors(*fill));
    EXPECT_EQ(4, Frame.DGColors()->ColCount());
    // The selection stays at index 2, which now holds the new colour, while blue has moved to 3.
    EXPECT_EQ(2, Frame.DGColors()->Col());
    EXPECT_EQ(Yellow, Frame.CBCurrentColor()->GetGPColor());
    ASSERT_EQ(1u, Dialog.Asked.size());
    // For a new colour the dialog starts with opaque black, not with the blue of the selected
    // column.
    EXPECT_EQ(std::make_pair(TColor(clBlack), uint8_t(255)), Dialog.Asked[0]);
    EXPECT_EQ(1, Changes.Count);

    // A cancelled dialog appends nothing.
    Dialog.Cancel();
    Frame.BtnColorAppend()->Click();
    EXPECT_EQ(4, fill->ColorCount());
    EXPECT_EQ(1, Changes.Count);

    // The current colour's own button writes the colour of the selected column.
    Dialog.Confirm(0x0000FF, 128);
    // Column 2 is still selected, so the inserted yellow is overwritten with half transparent red.
    Frame.CBCurrentColor()->BtnClick();
    EXPECT_EQ(0x80FF0000u, fill->GetFillColors(2));
    EXPECT_EQ(2, Changes.Count);

    // Each cell shows its colour: an opaque one is the pixel in the middle of its cell.
    Frame.DGColors()->repaint();
    // The grab is in device pixels and CellRect in logical ones, hence the factor on
    // high-resolution screens. Column 3 holds blue since the insertion, and row 1 is the row that
    // shows the colours.
    const QImage picture = Frame.DGColors()->grab().toImage();
    const QPoint middle = Frame.DGColors()->CellRect(3, 1).center() * picture.devicePixelRatio();
    EXPECT_EQ(Blue, picture.pixel(middle));

    // Deleting stops at two colours.
    EXPECT_TRUE(Frame.BtnColorDelete()->isEnabled());
    // Removes column 2. Blue slides into its place and becomes the current colour, and three
    // colours remain, so another delete is allowed.
    Frame.BtnColorDelete()->Click();
    EXPECT_EQ((std::vector<ARGB>{Red, Green, Blue}), Colors(*fill));
    EXPECT_EQ(Blue, Frame.CBCurrentColor()->GetGPColor());
    EXPECT_TRUE(Frame.BtnColorDelete()->isEnabled());
    Frame.BtnColorDelete()->Click();
    EXPECT_EQ(2, fill->ColorCount());
    EXPECT_FALSE(Frame.BtnColorDelete()->isEnabled());
    // The four changes are the insertion, the recolouring and two deletions. The cancelled append
    // does not count.
    EXPECT_EQ(4, Changes.Count);

    // Two colours loaded: the delete button starts disabled.
    auto pair = MultiColorFill({Red, Green});
    Frame.SetInfos(pair.get());
    EXPECT_FALSE(Frame.BtnColorDelete()->isEnabled());
}

TEST_F(PatternFillFrame, DraggingAColumnMovesItsColour)
{
    auto fill = MultiColorFill({Red, Green, Blue});
    Frame.SetInfos(fill.get());
    Frame.OnChange = Changes.Handler();
    Frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame));
    TFillColorGrid* grid = Frame.DGColors();
    // Row 0 is the part of the grid that drags a column; row 1 selects.
    const QPoint from = grid->CellRect(0, 0).center();
    const QPoint to = grid->CellRect(2, 0).center();
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(grid, to);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, to);
    // Red is taken out and put in at index 2, so the others move up by one. Swapping the two ends
    // would give blue, green, red instead.
    EXPECT_EQ((std::vector<ARGB>{Green, Blue, Red}), Colors(*fill));
    EXPECT_EQ(1, Changes.Count);
    // A press on the colour row selects instead.
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(1, 1).center());
    // After the move column 1 holds blue. Selecting it updates the colour button but is not a
    // change to the fill.
    EXPECT_EQ(1, grid->Col());
    EXPECT_EQ(Blue, Frame.CBCurrentColor()->GetGPColor());
    EXPECT_EQ((std::vector<ARGB>{Green, Blue, Red}), Colors(*fill));
    EXPECT_EQ(1, Changes.Count);
}

TEST_F(PatternFillFrame, RandomColourControlsShowAndWriteTheFill)
{
    auto fill = MultiColorFill({Red, Green});
    // These settings are made before SetInfos so that the frame has something other than its
    // initial state to show.
    fill->SetRandomColors(true);
    fill->SetColorRange(rcrDark);
    Frame.SetInfos(fill.get());
    EXPECT_TRUE(Frame.CBRandom()->isChecked());
    EXPECT_FALSE(Frame.CBGrayAllowed()->isChecked());
    EXPECT_EQ(int32_t(rcrDark), Frame.CBColorRange()->Value());
    EXPECT_EQ(6, Frame.CBColorRange()->count());

    Frame.OnChange = Changes.Handler();
    // The box was loaded checked, so this click turns the option off.
    Frame.CBRandom()->click();
    EXPECT_FALSE(fill->RandomColors());
    Frame.RBZufaellig()->click();
    Frame.CBGrayAllowed()->click();
    EXPECT_TRUE(fill->GrayAllowed());
    Frame.CBColorRange()->setCurrentIndex(1);
    // Qt emits activated for a user's choice, not for setCurrentIndex, so the test emits it by
    // hand after the index is set.
    Q_EMIT Frame.CBColorRange()->activated(1);
    EXPECT_EQ(TRandomColorRange(Frame.CBColorRange()->Value()), fill->ColorRange());
    // Makes sure that entry 1 is not the range loaded at the start; otherwise the check above
    // would pass without any write.
    EXPECT_NE(rcrDark, fill->ColorRange());
    // One change each for the random box, the radio, the grey box and the range.
    EXPECT_EQ(4, Changes.Count);
}

TEST_F(PatternFillFrame, ATextureTheLibraryLacksIsKept)
{
    TPatternFill fill;
    fill.SetFillType(pftTexture);
    TGPTexture* missing = TTextureFolder::MissingTexture();
    ASSERT_TRUE(missing->Missing());
    fill.SetTexture(missing);
    Frame.SetInfos(&fill);
    // Loading must not write the picker's choice back: the fill keeps its texture while the picker
    // shows no selection (-1).
    EXPECT_EQ(missing, fill.Texture());
    EXPECT_EQ(-1, Frame.MBMuster()->ItemIndex());
    // A listed texture is shown.
    TPatternFill listed;
    // The library is searched by name, and "Stein" is one of the two textures the fixture
    // supplies.
    listed.SetTexture(TextureLibrary->FindTexture(QStringLiteral("Stein")));
    Frame.SetInfos(&listed);
    EXPECT_EQ(QStringLiteral("Stein"), Frame.MBMuster()->Text());
}

TEST_F(PatternFillFrame, HatchColourReachesFillAndBox)
{
    TPatternFill fill;
    fill.SetFillType(pftHatched);
    Frame.SetInfos(&fill);
    Frame.OnChange = Changes.Handler();
    Dialog.Confirm(0x0000FF, 128);
    Frame.CBVGFarbe()->BtnClick();
    // One confirmed colour has to arrive in two places, the fill's hatch and the box that shows
    // the hatch styles, with a single notification.
    EXPECT_EQ(0x80FF0000u, fill.HatchInfo()->ForeColor());
    EXPECT_EQ(0x80FF0000u, Frame.CBSchraffur()->GetForeground());
    EXPECT_EQ(1, Changes.Count);
}

TEST(PatternFillFrameDialog, ColourButtonsOpenTheColourDialog)
{
    TTextureFolder textures{{}};
    // This test stands outside the fixture so that no scripted colours replace the real dialog.
    TFraPatternFill frame;
    TPatternFill fill;
    fill.SetFillType(pftHatched);
    fill.HatchInfo()->SetForeColor(Red);
    frame.SetInfos(&fill);
    TNotifyCount changes;
    frame.OnChange = changes.Handler();
    struct TCase
    {
        const char* Name;
        bool KeineFarbe;
        ARGB Fore;
        int32_t Changes;
    };
    // The order matters because both the colour and the count carry over: Cancel must leave red
    // and 0 changes, then the second button sets the colour to 0 and makes it 1.
    const TCase cases[] = {{"Cancel", false, Red, 0}, {"Keine Farbe", true, 0, 1}};
    for (const TCase& c : cases) {
        bool seen = false;
        // BtnClick does not return until the dialog closes, so the button press is queued first
        // and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            TDlgColors* dialog = DlgColors;
            seen = dialog != nullptr;
            if (dialog)
                (c.KeineFarbe ? dialog->BtnKeineFarbe : dialog->BtnCancel)->click();
        });
        frame.CBVGFarbe()->BtnClick();
        // Without this check the Cancel case would also pass if no dialog had opened, since
        // nothing changes there.
        EXPECT_TRUE(seen) << c.Name;
        EXPECT_EQ(c.Fore, fill.HatchInfo()->ForeColor()) << c.Name;
        EXPECT_EQ(c.Fore, frame.CBVGFarbe()->GetGPColor()) << c.Name;
        EXPECT_EQ(c.Changes, changes.Count) << c.Name;
    }
}

// ---------------------------------------------------------------------------------- pop-up

class PatternFillPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Host.setGeometry(100, 100, 300, 80);
        Box = new TExpandBox(&Host);
        Box->setGeometry(10, 10, 120, 25);
        Host.show();
        // The host must be on screen before any test maps the box to global coordinates or moves
        // the focus.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    }

    TTextureFolder Textures{{QStringLiteral("Holz")}};
    QWidget Host;
    // Owned by Host as its Qt parent, so the fixture does not delete it.
    TExpandBox* Box = nullptr;
    TFrmPatternFill Popup;
    TPatternFill Fill{Red};
};

TEST_F(PatternFillPopup, HeightFollowsTheOptions)
{
    struct TCase
    {
        bool MultiColor;
        bool RandomColors;
        const char* ExtColorText;
        int32_t Height;
        int32_t PanelHeight;
        int32_t RandomTop;
    };
    // Heights are in unscaled units. Without multi-colour the height is 148 whatever the other
    // options say. With it, the extra colour row adds 36 to the panel (124 to 160), to the random
    // row's top (278 to 314) and to the total (288 to 324). The random row adds another 56, which
    // gives 344 or 380.
    const TCase cases[] = {
        {false, false, "", 148, 0, 0},        {false, true, "Innen:", 148, 0, 0},
        {true, false, "", 288, 124, 278},     {true, true, "", 344, 124, 278},
        {true, false, "Innen:", 324, 160, 314}, {true, true, "Innen:", 380, 160, 314},
    };
    for (const TCase& c : cases) {
        const QString text = QString::fromUtf8(c.ExtColorText);
        Popup.ShowAt(Box, &Fill, nullptr, c.MultiColor, c.RandomColors, text);
        TFraPatternFill* frame = Popup.FraPatternFill1();
        const std::string name = std::to_string(c.Height) + " " + c.ExtColorText;
        EXPECT_EQ(ScaleDpi(c.Height), Popup.ClientHeight()) << name;
        EXPECT_EQ(c.MultiColor, frame->PnMehrfarbig()->isVisibleTo(frame)) << name;
        EXPECT_EQ(c.MultiColor, frame->RBMehrfarbig()->isVisibleTo(frame)) << name;
        // Only the kinds that fit are offered; the random row falls below the edge otherwise.
        EXPECT_EQ(c.MultiColor && c.RandomColors, frame->PnZufaellig()->geometry().bottom() < Popup.ClientHeight())
            << name;
        // The hatch row has to fit in every case, even at the smallest height.
        EXPECT_LT(frame->PnSchraffur()->geometry().bottom(), Popup.ClientHeight()) << name;
        if (c.MultiColor) {
            EXPECT_EQ(ScaleDpi(c.PanelHeight), frame->PnMehrfarbig()->height()) << name;
            EXPECT_EQ(ScaleDpi(c.RandomTop), frame->RBZufaellig()->y()) << name;
            EXPECT_EQ(ScaleDpi(c.RandomTop + 9), frame->PnZufaellig()->y()) << name;
            // The extra colour row lies inside the panel only with its text.
            EXPECT_EQ(!text.isEmpty(), frame->PnExtColor()->geometry().bottom() < frame->PnMehrfarbig()->height())
                << name;
        }
        if (!text.isEmpty() && c.MultiColor) {
            EXPECT_EQ(text, frame->LbExtColor()->text());
        }
        Popup.hide();
    }
}

TEST_F(PatternFillPopup, DropsBelowTheBoxAndAlignsRightAtTheScreenEdge)
{
    const QRect screen = Host.screen()->geometry();
    struct TCase
    {
        const char* Name;
        int32_t HostLeft;
        bool RightAligned;
    };
    // The box starts 10 pixels into the host, so in the second case about 190 pixels remain from
    // its left side to the screen edge. That is too little for the pop-up, which must then line up
    // with the box's right side.
    const TCase cases[] = {{"left", screen.left() + 20, false}, {"right edge", screen.right() - 200, true}};
    for (const TCase& c : cases) {
        Host.move(c.HostLeft, 100);
        // Lets the move take effect before the box's position is read.
        QApplication::processEvents();
        Popup.ShowAt(Box, &Fill, nullptr, false, false, QString());
        const QPoint bottomLeft = Box->mapToGlobal(QPoint(0, Box->height()));
        const QPoint bottomRight = Box->mapToGlobal(QPoint(Box->width(), Box->height()));
        EXPECT_EQ(bottomLeft.y(), Popup.y()) << c.Name;
        if (c.RightAligned)
            EXPECT_EQ(bottomRight.x(), Popup.x() + Popup.width()) << c.Name;
        else
            EXPECT_EQ(bottomLeft.x(), Popup.x()) << c.Name;
        Popup.hide();
    }
}

TEST_F(PatternFillPopup, ChangesReachTheCallerAndExtrasStayQuietWhileChanging)
{
    TNotifyCount changes;
    Popup.ShowAt(Box, &Fill, changes.Handler(), true, false, QString());
    EXPECT_EQ(Box, Popup.Control());
    EXPECT_EQ(0, changes.Count);
    // While this flag is set, the caller can prepare the extra controls without the check box
    // reporting a change. It must be cleared again, or the user's clicks would stay silent as
    // well.
    Popup.SetChanging(true);
    Popup.CheckBox1()->setText(QStringLiteral("Farbverlauf zur Mitte"));
    Popup.CheckBox1()->setChecked(true);
    Popup.CheckBox1()->show();
    Popup.SetChanging(false);
    EXPECT_EQ(0, changes.Count);
    Popup.CheckBox1()->click();
    EXPECT_EQ(1, changes.Count);
    // A change made inside the embedded frame reaches the same handler as the pop-up's own check
    // box.
    Popup.FraPatternFill1()->RBFarbe()->click();
    EXPECT_EQ(pftBlending, Fill.FillType());
    EXPECT_EQ(2, changes.Count);
}

TEST_F(PatternFillPopup, ExpandBoxOpensAndClosesByItsRules)
{
    // Counted apart because a click that closes the box must raise OnClick but not OnOpen.
    int32_t opened = 0;
    int32_t clicks = 0;
    Box->OnOpen = [&](QWidget*) {
        ++opened;
        Popup.ShowAt(Box, &Fill, nullptr, false, false, QString());
    };
    Box->OnClick = [&](QObject*) { ++clicks; };
    const QPoint inside = Box->mapToGlobal(Box->rect().center());
    const QPoint outside = Box->mapToGlobal(QPoint(Box->width() + 40, Box->height() + 40));

    // Losing the focus elsewhere closes the box.
    QTest::mouseClick(Box, Qt::LeftButton, Qt::NoModifier, Box->rect().center());
    EXPECT_TRUE(Box->Opened());
    EXPECT_TRUE(Popup.isVisible());
    QCursor::setPos(outside);
    // Called directly, so the result depends on the pointer position just set and not on the
    // window system's focus handling.
    Popup.FormDeactivate();
    EXPECT_FALSE(Popup.isVisible());
    EXPECT_FALSE(Box->Opened());

    // A click on the open box: the pop-up goes, the box stays closed and nothing reopens.
    Box->Button()->Click();
    EXPECT_TRUE(Box->Opened());
    EXPECT_EQ(2, opened);
    QCursor::setPos(inside);
    Popup.FormDeactivate();
    EXPECT_FALSE(Popup.isVisible());
    // With the pointer over the box, the pop-up hides but the box still counts as open. The mouse
    // click that follows then closes it; had the box been closed already, that click would open
    // the pop-up again.
    EXPECT_TRUE(Box->Opened());
    QTest::mouseClick(Box, Qt::LeftButton, Qt::NoModifier, Box->rect().center());
    EXPECT_FALSE(Box->Opened());
    EXPECT_FALSE(Popup.isVisible());
    EXPECT_EQ(2, opened);
    // Two clicks opened the box and the third closed it.
    EXPECT_EQ(3, clicks);
    QCursor::setPos(outside);
}

TEST_F(PatternFillPopup, HidesWhenTheFocusGoesElsewhereButNotForItsOwnDialog)
{
    Popup.ShowAt(Box, &Fill, nullptr, false, false, QString());
    // The pop-up was shown by hand and OnOpen is not set here, so this click is what puts the box
    // in its opened state. The last check needs that state to see it close.
    Box->Click();
    Popup.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Popup));

    // A modal dialog opened from the pop-up leaves it open.
    QDialog dialog(&Popup);
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Runs the event loop a little longer, so that a delayed hide would have happened by now.
    QTest::qWait(20);
    EXPECT_TRUE(Popup.isVisible());
    dialog.hide();

    // Any other window taking the focus closes pop-up and box.
    QCursor::setPos(Box->mapToGlobal(QPoint(Box->width() + 40, Box->height() + 40)));
    Host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host));
    QTest::qWait(20);
    EXPECT_FALSE(Popup.isVisible());
    EXPECT_FALSE(Box->Opened());
}

TEST_F(PatternFillPopup, ExpandBoxDrawsItsContentLeftOfTheButton)
{
    TRect drawn;
    Box->OnDraw = [&](QWidget* Sender, TCanvas* DrawCanvas, const TRect& DrawRect) {
        EXPECT_EQ(Box, Sender);
        drawn = DrawRect;
        Fill.DrawInfoBox(DrawCanvas, DrawRect);
    };
    // Grabbing renders the widget at once, which calls OnDraw and fills in drawn before the checks
    // below.
    const QImage picture = Box->grab().toImage();
    // The content ends two scaled pixels before the button.
    EXPECT_EQ(Box->Button()->x() - ScaleDpi(2), drawn.Right);
    EXPECT_GT(drawn.Width(), 0);
    EXPECT_EQ(Box->height() - 2, drawn.Height());
    // A one-colour element fill paints its colour.
    const double dpr = picture.devicePixelRatio();
    // The point lies 3 pixels inside the left edge at half height, and is scaled to the device
    // pixels of the picture. Red is the one colour the fixture's fill was made with.
    EXPECT_EQ(Red, picture.pixel(QPoint(drawn.Left + 3, drawn.Top + drawn.Height() / 2) * dpr));
}

} // namespace

} // namespace PatternFillFrameTest
