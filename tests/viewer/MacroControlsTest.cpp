// The buttons, tool-bar buttons, menus, pictures and accelerators help macros build on a help
// window: the row layout with measured sizes from a fake, the menu edge cases and the handlers.

#include "ViewerSupport.h"
#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/MyImgList.h"
#include "viewer/ButtonImages.h"
#include "viewer/DataModule.h"
#include "viewer/HelpFile.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/MacroAccel.h"
#include "viewer/MacroButtons.h"
#include "viewer/MacroMarker.h"
#include "viewer/MacroMenus.h"
#include "viewer/MacroStuff.h"
#include "viewer/MacroTypes.h"

#include <QtCore/QBuffer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

namespace {

// Builds controls from help macros and checks the resulting widgets at two levels. The row tests
// add buttons straight to the registry behind MacroBtns() and lay them out on a bare panel, with a
// fake supplying the sizes. The other tests start the viewer on a generated help file, run macro
// text through Run and then look at the window's bars, menus and picture lists; the marks a macro
// saves show which bound call really ran. Both levels work on globals, so hooks are set in SetUp
// and taken back in TearDown.
class MacroButtonRowTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // Only the button whose ID equals Widest measures 80, the rest 50. A row that gives every
        // button the same width must therefore take it from "c", wherever "c" stands in the row. A
        // control that belongs to no macro button also measures 50 instead of crashing.
        MeasureMacroBtn = [this](const TImgSpeedBtn* Button) {
            const TMacroBtn* b = MacroBtnOf(Button);
            return TPoint{b && b->ID() == Widest ? 80 : 50, 24};
        };
    }
    void TearDown() override
    {
        // The hook captures this, so it has to go before the fixture is destroyed; a later layout
        // would otherwise call into a dead object.
        MeasureMacroBtn = nullptr;
        ViewerTest::TearDown();
    }
    // Recreates the controls first and places them second, since only existing controls can be
    // given a position. The rectangles come back in the order of Buttons(Win), which lets callers
    // compare by index; a button without a control gives an empty rectangle rather than shifting
    // the others.
    std::vector<QRect> Rebuild(const QString& Win, QWidget& Panel)
    {
        RecreateMacroBtnsOf(Win, &Panel, {}, false, bipLeft);
        ResizeMacroBtnsOf(Win, &Panel);
        std::vector<QRect> out;
        for (const auto& b : MacroBtns().Buttons(Win))
            out.push_back(b->Button() ? b->Button()->geometry() : QRect());
        return out;
    }
    // Counts just the direct children that map back to a macro button. Run after a second Rebuild
    // of the same panel, it also shows that the earlier controls are gone and not merely covered.
    static int Controls(QWidget& Panel)
    {
        int n = 0;
        for (auto* c : Panel.findChildren<TImgSpeedBtn*>(Qt::FindDirectChildrenOnly))
            n += MacroBtnOf(c) != nullptr;
        return n;
    }
    QString Widest = QStringLiteral("c");
};

TEST_F(MacroButtonRowTest, RowsOfEqualButtonsFromTheMeasuredSizes)
{
    for (const char* id : {"a", "b", "c", "d", "e"})
        AddMacroBtn("main", id);
    // The expected cell: the widest measured width plus 12, and a height of at least 30. At 96 DPI
    // the measured 24 is below that minimum, so h is 30.
    const int w = ScaleDpi(80) + 12, h = std::max(30, ScaleDpi(24));
    struct
    {
        int PanelWidth;
        std::vector<QPoint> Places;
        // The height is h + 6 for the first row plus h per further row. With h = 30, two rows give
        // 66. In the narrow case the first row stays empty and five follow, giving 36 + 150 = 186.
        int PanelHeight;
    } cases[] = {
        {300, {{2, 2}, {2 + w, 2}, {2 + 2 * w, 2}, {2, 2 + h}, {2 + w, 2 + h}}, h + 6 + h},
        // Narrower than one button plus 16: every button in a row of its own, one row down.
        {w + 3, {{2, 2 + h}, {2, 2 + 2 * h}, {2, 2 + 3 * h}, {2, 2 + 4 * h}, {2, 2 + 5 * h}}, h + 6 + 5 * h},
    };
    for (const auto& c : cases) {
        QWidget panel;
        panel.resize(c.PanelWidth, 36);
        const std::vector<QRect> places = Rebuild("main", panel);
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(places.size(), c.Places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].topLeft(), c.Places[i]) << c.PanelWidth << " button " << i;
            EXPECT_EQ(places[i].size(), QSize(w, h));
        }
        EXPECT_EQ(panel.height(), c.PanelHeight);
    }
    // At 96 DPI the widest measures 80: 92 wide, at 2, 94, 186.
    if (ScaleDpi(80) == 80) {
        EXPECT_EQ(w, 92);
    }
}

TEST_F(MacroButtonRowTest, OrderCaseWindowsRemovalAndDisabledButtons)
{
    for (const char* id : {"Zeta", "alpha", "Beta"})
        AddMacroBtn("main", id);
    // IDs are compared without regard to case, so adding "ZETA" hands back the existing "Zeta"
    // instead of a second button.
    EXPECT_EQ(AddMacroBtn("main", "ZETA"), FindMacroBtn("main", "zeta"));
    // The window name is part of the key: the same ID on another window is a separate button.
    EXPECT_NE(AddMacroBtn("zweit", "alpha"), FindMacroBtn("main", "alpha"));
    QStringList ids;
    for (const auto& b : MacroBtns().Buttons("main"))
        ids << b->ID();
    // Sorted without regard to case and independent of creation order. A plain comparison of
    // characters would put "alpha" last, after both capitals. "Zeta" also keeps its first spelling
    // despite the later "ZETA".
    EXPECT_EQ(ids, QStringList({"alpha", "Beta", "Zeta"}));
    EXPECT_EQ(MacroBtns().Buttons("zweit").size(), 1u);

    QWidget panel;
    panel.resize(600, 36);
    // The state is set on the macro button before this panel has any control, so Rebuild has to
    // carry it over to the control it makes. The second Rebuild below checks that it survives
    // repeated recreation.
    FindMacroBtn("main", "Beta")->SetEnabled(false);
    Rebuild("main", panel);
    EXPECT_EQ(Controls(panel), 3);
    EXPECT_FALSE(FindMacroBtn("main", "Beta")->Button()->isEnabled());
    DeleteMacroBtn("main", FindMacroBtn("main", "alpha"));
    Rebuild("main", panel);
    EXPECT_EQ(Controls(panel), 2);
    EXPECT_FALSE(FindMacroBtn("main", "Beta")->Button()->isEnabled());
    EXPECT_TRUE(FindMacroBtn("main", "Zeta")->Button()->isEnabled());
}

// One colour throughout, so reading a single pixel is enough to tell which picture ended up in a
// list.
QImage SolidPicture(QRgb Colour)
{
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Colour);
    return image;
}

// Encodes in memory, so the members of the help file need no picture files on disk. PNG loses
// nothing, which is why the tests may compare colours exactly after loading.
QByteArray PictureBytes(const QImage& Image, const char* Format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, Format);
    return bytes;
}

class MacroControlsTest : public ViewerMainTest
{
protected:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        // Set before StartWith, so the window is created with the data module already in place.
        DataModule1 = &Data;
        // Stands in for the modal dialogs: it records the arguments joined with "|" and returns at
        // once, so a macro that reports an error does not block the test.
        FrmMain->ShowDialog = [this](TExtDialog&, std::span<const TFormatArg> Args) {
            Shown << ArgTexts(Args).join(u'|');
            return 1;
        };
        TMembers members = StandardMembers();
        members.emplace_back("images\\Rot.png", PictureBytes(SolidPicture(qRgb(200, 0, 0)), "PNG"));
        members.emplace_back("images\\Gruen.png", PictureBytes(SolidPicture(qRgb(0, 160, 0)), "PNG"));
        StartWith(MakeFile(members));
        Window = FrmMain->MainForm();
        ASSERT_NE(Window, nullptr);
        // Forgets whatever was shown while starting, so that Shown holds only what the macros
        // under test cause.
        Shown.clear();
    }
    void TearDown() override
    {
        ClearMacroMarkers();
        ViewerMainTest::TearDown();
        // Cleared only after the base class has torn down the viewer, so the pointer stays valid
        // for as long as windows may still use it.
        DataModule1 = nullptr;
    }
    // Parses, prepares with AfterLoad and then executes; the result is that of ExecMacros. The
    // list is kept in Lists until the fixture ends, because tests click controls long after the
    // call that created them, and the bound calls came from that list.
    bool Run(const QString& Text)
    {
        Lists.push_back(std::make_unique<TMacroCalls>(Text));
        Lists.back()->AfterLoad();
        return Lists.back()->ExecMacros(Window);
    }
    // Separators become "-" whatever text they carry, so one string list describes both the order
    // and the kind of the entries.
    QStringList Captions(QWidget* Widget) const
    {
        QStringList out;
        for (QAction* a : Widget->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    TMacroMItem* Item(const char* ID) const { return Window->MacroMItems()->FindMacroMItem(ID); }
    // Items and menus are looked up separately, so one ID may name one of each. Both lookups give
    // null when nothing matches.
    TMacroMItem* Menu(const char* ID) const { return Window->MacroMItems()->FindMacroMenu(ID); }

    TDataModule1 Data;
    TFrmHelpView* Window = nullptr;
    QStringList Shown;
    std::vector<std::unique_ptr<TMacroCalls>> Lists;
};

TEST_F(MacroControlsTest, UserButtonsFromTheMacros)
{
    QWidget* row = Window->PnUserButtons();
    // The second call hits the same button, as the ID differs only in case, and replaces both
    // caption and macro. That is why the click below sets mark "b" and not "a".
    EXPECT_TRUE(Run("CreateButton(`hilfe´, `&&Hilfe´, `SaveMark(`a´)´, `´); CreateButton(`HILFE´, `&Zweimal´, "
                    "`SaveMark(`b´)´, `´)"));
    ASSERT_EQ(MacroBtns().Buttons("main").size(), 1u);
    TMacroBtn* button = FindMacroBtn("main", "hilfe");
    EXPECT_EQ(button->Caption(), "Zweimal");
    EXPECT_TRUE(row->isVisibleTo(Window));
    ASSERT_NE(button->Button(), nullptr);
    button->Button()->OnClick(button->Button());
    EXPECT_TRUE(FindMacroMarker("b"));
    EXPECT_FALSE(FindMacroMarker("a"));

    EXPECT_TRUE(Run("CreateButton(`x´, `&&Hilfe´, `´, `´)"));
    // A single & is dropped from the caption and a double one leaves a literal &: "&Zweimal"
    // became "Zweimal", while "&&Hilfe" becomes "&Hilfe".
    EXPECT_EQ(FindMacroBtn("main", "x")->Caption(), "&Hilfe");
    EXPECT_TRUE(Run("DisableButton(`x´)"));
    EXPECT_FALSE(FindMacroBtn("main", "x")->Button()->isEnabled());
    // One call does two things here: it enables the button again and gives it a macro in place of
    // the empty one it was created with.
    EXPECT_TRUE(Run("ChangeEnable(`x´, `SaveMark(`c´)´)"));
    EXPECT_TRUE(FindMacroBtn("main", "x")->Button()->isEnabled());
    FindMacroBtn("main", "x")->Button()->OnClick(FindMacroBtn("main", "x")->Button());
    EXPECT_TRUE(FindMacroMarker("c"));

    // An unknown ID still rebuilds; a row without buttons is hidden.
    EXPECT_TRUE(Run("DestroyButton(`hilfe´); DestroyButton(`x´); DestroyButton(`fehlt´)"));
    EXPECT_TRUE(MacroBtns().Buttons("main").empty());
    EXPECT_FALSE(row->isVisibleTo(Window));

    // Made before a condition in one list, the button shows.
    EXPECT_TRUE(Run("CreateButton(`nach´, `Nach´, `´, `´); IfThen(`IsMark(`b´)´, `SaveMark(`d´)´)"));
    EXPECT_TRUE(row->isVisibleTo(Window));
    EXPECT_NE(FindMacroBtn("main", "nach")->Button(), nullptr);
    EXPECT_TRUE(FindMacroMarker("d"));
}

TEST_F(MacroControlsTest, ToolbarButtonsAndPictures)
{
    EXPECT_TRUE(Run("LoadToolbarImage(`t´, `Rot.png´, , , ); LoadButtonImage(`u´, `Gruen.png´, , `@´, @); "
                    "LoadButtonImage(`u´, `Rot.png´, , `@´, @)"));
    // Three loads but one entry: the tool-bar picture "t" is not counted in this list, and the
    // second load for "u" replaces the first. The red pixels below confirm that the later picture
    // won.
    EXPECT_EQ(MacroButtonImages->Count(), 1);
    const int32_t u = MacroButtonImages->FindImage("u")->ImageIdx();
    ASSERT_GE(u, 0);
    EXPECT_EQ(Data.ILMButtonsE->Image(u).pixel(5, 5), qRgb(200, 0, 0));
    // The same index must be valid in both lists, so a picture is expected to be replaced in the
    // two of them together.
    EXPECT_EQ(Data.ILMButtonsD->Image(u).pixel(5, 5), qRgb(200, 0, 0));

    const int before = Window->TopButtons()->actions().size();
    // Unlike CreateButton, a repeated ID leaves the existing tool-bar button as it is: one action
    // is added, with the first text and the first macro.
    EXPECT_TRUE(Run("CreateToolbarButton(`tb´, `Eins´, `SaveMark(`eins´)´, `t´); "
                    "CreateToolbarButton(`TB´, `Zwei´, `SaveMark(`zwei´)´, `´)"));
    ASSERT_EQ(Window->TopButtons()->actions().size(), before + 1);
    QAction* tool = Window->TopButtons()->actions().last();
    EXPECT_EQ(tool->text(), "Eins");
    EXPECT_FALSE(tool->icon().isNull());
    tool->trigger();
    EXPECT_TRUE(FindMacroMarker("eins"));
    EXPECT_FALSE(FindMacroMarker("zwei"));
    EXPECT_TRUE(Run("DisableToolbarButton(`tb´)"));
    EXPECT_FALSE(tool->isEnabled());
    EXPECT_TRUE(Run("DestroyToolbarButton(`tb´)"));
    EXPECT_EQ(FindToolBtn(Window->objectName(), "tb"), nullptr);
    // The action is still read after its button was destroyed, so the macro has to hide it and not
    // delete it on the spot.
    EXPECT_FALSE(tool->isVisible());

    // Key and shift state together form the key. The second entry for 65 with 2 is ignored, so the
    // first macro stays, and a shift state that is no number counts as 0.
    EXPECT_TRUE(Run("AddAccelerator(65, 2, `SaveMark(`x´)´); AddAccelerator(65, 2, `About()´); AddAccelerator(66, keine, `About()´)"));
    EXPECT_EQ(MacroAccelCount(), 2);
    EXPECT_EQ(FindMacroAccel(65, 2)->maMacro, "SaveMark(`x´)");
    EXPECT_NE(FindMacroAccel(66, 0), nullptr);
    EXPECT_TRUE(Run("RemoveAccelerator(65, 2)"));
    EXPECT_EQ(MacroAccelCount(), 1);
}

TEST_F(MacroControlsTest, MenusFromTheMacros)
{
    QMenuBar* bar = Window->MainMenu();
    const QStringList own = Captions(bar);
    ASSERT_GE(own.size(), 3);
    EXPECT_TRUE(Run("InsertMenu(`m´, `Extra´, 2)"));
    // The ID is taken already, apart from case, so the call fails and the bar stays unchanged.
    EXPECT_FALSE(Run("InsertMenu(`M´, `Nochmal´, 0)"));
    QStringList expected = own;
    expected.insert(2, "Extra");
    EXPECT_EQ(Captions(bar), expected);
    // Far past the end appends.
    EXPECT_TRUE(Run("InsertMenu(`ende´, `Ende´, 99)"));
    EXPECT_EQ(Captions(bar).last(), "Ende");

    // Position 0 puts "Zwei" in front and 1 puts "Unter" right behind it, while -1 and 50 both
    // append. A separator can come from the text "-", from the word SEPERATOR or from the number
    // 2048.
    EXPECT_TRUE(Run("AppendItem(`m´, `a´, `Eins´, `SaveMark(`a´)´); AppendItem(`m´, `s´, `-´, `SaveMark(`s´)´); "
                    "ExtInsertItem(`m´, `z´, `Zwei´, `´, 0, ENABLED|CHECKED); "
                    "ExtInsertMenu(`m´, `sep´, `x´, -1, SEPERATOR); ExtInsertMenu(`m´, `sub´, `Unter´, 1, 0); "
                    "AppendItem(`sub´, `u´, `Drin´, `´); InsertItem(`m´, `w´, `Weit´, `´, 50); "
                    "ExtInsertItem(`m´, `t´, `Trenn´, `´, -1, 2048); AppendItem(`m´, `m´, `Gleich´, `´)"));
    QMenu* menu = Menu("m")->Menu();
    EXPECT_EQ(Captions(menu), QStringList({"Zwei", "Unter", "Eins", "-", "-", "Weit", "-", "Gleich"}));
    EXPECT_TRUE(Item("z")->MenuItem()->isChecked());
    EXPECT_TRUE(Item("z")->MenuItem()->isEnabled());
    // Created through ExtInsertMenu, yet a separator is registered as an item and not as a menu.
    ASSERT_NE(Item("sep"), nullptr);
    EXPECT_TRUE(Item("sep")->MenuItem()->isSeparator());

    // Clicks run the bound calls, after a rebinding the new ones.
    Item("a")->MenuItem()->trigger();
    EXPECT_TRUE(FindMacroMarker("a"));
    EXPECT_TRUE(Run("ChangeItemBinding(`a´, `SaveMark(`neu´)´)"));
    Item("a")->MenuItem()->trigger();
    EXPECT_TRUE(FindMacroMarker("neu"));
    // A separator keeps no working macro: even a direct trigger leaves mark "s" unset.
    Item("s")->MenuItem()->trigger();
    EXPECT_FALSE(FindMacroMarker("s"));

    // The rows run in turn on the same item, so each state has to replace the previous one
    // completely: "8" enables what "11" had disabled, and "3" takes the check away again. An
    // unknown word acts like 0, disabled and unchecked.
    struct
    {
        const char* State;
        bool Enabled, Checked;
    } states[] = {{"11", false, true}, {"8", true, true}, {"3", false, false}, {"0", false, false}, {"GRÜN", false, false}};
    for (const auto& c : states) {
        EXPECT_TRUE(Run(QStringLiteral("ExtAbleItem(`a´, %1)").arg(QString::fromUtf8(c.State))));
        EXPECT_EQ(Item("a")->MenuItem()->isEnabled(), c.Enabled) << c.State;
        EXPECT_EQ(Item("a")->MenuItem()->isChecked(), c.Checked) << c.State;
    }
    // The last state above left "a" disabled and "z" has been checked since its creation, so each
    // call has something to change.
    EXPECT_TRUE(Run("EnableItem(`a´); UncheckItem(`z´); DisableMenu(`sub´)"));
    EXPECT_TRUE(Item("a")->MenuItem()->isEnabled());
    EXPECT_FALSE(Item("z")->MenuItem()->isChecked());
    EXPECT_FALSE(Menu("sub")->MenuItem()->isEnabled());

    // An item and a menu share "m": DeleteItem takes the item only.
    EXPECT_TRUE(Run("DeleteItem(`m´)"));
    EXPECT_EQ(Item("m"), nullptr);
    ASSERT_NE(Menu("m"), nullptr);
    EXPECT_EQ(Captions(menu).size(), 7);

    // A missing menu: the error with warnings on, false.
    EXPECT_FALSE(Run("AppendItem(`fehlt´, `q´, `Q´, `´)"));
    EXPECT_EQ(Shown, QStringList({"AppendItem|Kein Menü mit der ID \"fehlt\" gefunden!|AppendItem(`fehlt´, `q´, `Q´, `´)"}));

    // Takes the whole subtree along: the nested menu "sub", the item "u" inside it and the direct
    // items must no longer be found, or the lookups would return entries of a deleted menu. The
    // separate top-level menu "ende" remains.
    EXPECT_TRUE(Run("DeleteMenu(`m´)"));
    EXPECT_EQ(Menu("m"), nullptr);
    EXPECT_EQ(Menu("sub"), nullptr);
    EXPECT_EQ(Item("u"), nullptr);
    EXPECT_EQ(Item("a"), nullptr);
    expected = own;
    expected << "Ende";
    EXPECT_EQ(Captions(bar), expected);
    EXPECT_TRUE(Run("ResetMenu()"));
    EXPECT_EQ(Captions(bar), own);
    EXPECT_EQ(Window->MacroMItems()->Count(), 0);
    // A second reset finds nothing to remove and must leave the window's own menus alone.
    EXPECT_TRUE(Run("ResetMenu()"));
    EXPECT_EQ(Captions(bar), own);
}

} // namespace
