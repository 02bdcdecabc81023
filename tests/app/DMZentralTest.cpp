/*
 * Exercises TDMZentral from two sides: the key and hint handling of the main window, and the
 * picture lists with their name tables. For the first, a fixture puts a recording helper behind
 * the page service that DesignServices() hands out, so key events passed straight to the handler
 * end up as strings in Helper.Calls and as counts in Changes. The picture tests need no window;
 * each builds its own TDMZentral and checks that index, name and pixels agree. The fixture changes
 * global state, the service pointer and the status line text, and puts it back after each test.
 */
#include "app/DMZentral.h"

#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/FeldFlaeche.h"
#include "document/LayoutSeite.h"
#include "foundation/ProgGlobals.h"
#include "graphics/MyImgList.h"
#include "platform/win/AppEvents.h"

#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace DMZentralTest {

namespace {

// Records the keyboard steps instead of moving fields.
class TRecordingHelper : public TEditHelper
{
public:
    // One entry per recorded step, such as "pos -10 0" or "size 0 -10", in the order the steps
    // arrive.
    std::vector<std::string> Calls;
    void ChangeAngle(double) override {}
    void ChangeField(TFeldBasis*) override {}
    void ChangePos(float dx, float dy, bool, bool, bool) override
    {
        // The casts cut towards zero, so -10.0f reads "pos -10 0", but a step of 10.4 would also
        // read as 10: fractions go unnoticed here.
        Calls.push_back("pos " + std::to_string(int(dx)) + " " + std::to_string(int(dy)));
    }
    void ChangeSize(float dx, float dy, bool) override
    {
        Calls.push_back("size " + std::to_string(int(dx)) + " " + std::to_string(int(dy)));
    }
    // This overload records nothing, so a key step routed through it would show up as a missing
    // entry in Calls.
    void ChangeSize(float, float, TSizeTypeSet, bool, bool, bool) override {}
    void EditFeld(TFeldBasis*) override {}
    void ShowMarks() override {}
    using TEditHelper::ChangePos;
    using TEditHelper::ChangeSize;
};

class DMZentralFixture : public ::testing::Test
{
protected:
    // The window has to be shown, activated and the events processed before the first key, because
    // the handler lets keys pass while another window is active.
    void SetUp() override
    {
        Pages.SetEditHelper(&Helper);
        // Pages dies with the fixture, so the previous pointer is kept for TearDown; otherwise the
        // global would go on pointing to a destroyed object.
        Saved = DesignServices().Pages;
        DesignServices().Pages = &Pages;
        Main.resize(300, 200);
        Main.show();
        Main.activateWindow();
        QApplication::processEvents();
        DM.SetMainForm(&Main);
        DM.OnSelectionKeyChange = [this] { ++Changes; };
    }
    void TearDown() override
    {
        // Feld is declared after Helper and therefore destroyed before it, so the selection is
        // emptied while the field still exists.
        Helper.ClearSelBuffer();
        DesignServices().Pages = Saved;
        SetHintLineText(QString());
    }
    // Calls the handler directly instead of posting the event, so the result is the handler's own
    // answer, true meaning consumed, and no focused widget sees the key.
    bool Press(int Key, Qt::KeyboardModifiers Mods)
    {
        QKeyEvent E(QEvent::KeyPress, Key, Mods);
        return DM.ApplicationEvents1Message(&E);
    }
    // Mods is the state reported with the release: letting go of Ctrl itself is passed as
    // NoModifier, letting go of an arrow with Ctrl still down as ControlModifier.
    bool Release(int Key, Qt::KeyboardModifiers Mods)
    {
        QKeyEvent E(QEvent::KeyRelease, Key, Mods);
        return DM.ApplicationEvents1Message(&E);
    }

    TPageService* Saved = nullptr;
    TSeitenService Pages;
    TRecordingHelper Helper;
    TFeldFlaeche Feld;
    QWidget Main;
    TDMZentral DM;
    int Changes = 0;
};

TEST_F(DMZentralFixture, ArrowKeysMoveWithCtrlAndSizeWithShiftWhichWins)
{
    Helper.AddSelBuffer(&Feld, true);
    // Feld is both selected and the current field, since the status line is expected to show its
    // StatusText() after a step.
    Pages.SetAktFeld(&Feld);
    const struct
    {
        int Key;
        Qt::KeyboardModifiers Mods;
        bool Consumed;
        const char* Call; // nullptr: none
    } cases[] = {
        {Qt::Key_Left, Qt::ControlModifier, true, "pos -10 0"},
        {Qt::Key_Down, Qt::ControlModifier, true, "pos 0 10"},
        {Qt::Key_Right, Qt::ShiftModifier, true, "size 10 0"},
        {Qt::Key_Up, Qt::ShiftModifier, true, "size 0 -10"},
        {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, true, "size -10 0"},
        {Qt::Key_Left, Qt::NoModifier, false, nullptr},
        {Qt::Key_A, Qt::ControlModifier, false, nullptr},
        {Qt::Key_PageUp, Qt::ShiftModifier, false, nullptr},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a size of 1 below means exactly one step from this key press.
        Helper.Calls.clear();
        const int Before = Changes;
        EXPECT_EQ(Press(c.Key, c.Mods), c.Consumed) << c.Key;
        if (c.Call) {
            // Has to be an ASSERT: with no recorded call, Calls[0] on the next line would read
            // past the end.
            ASSERT_EQ(Helper.Calls.size(), 1u) << c.Call;
            EXPECT_EQ(Helper.Calls[0], c.Call);
            EXPECT_EQ(Changes, Before + 1);
            // the status line follows the step
            EXPECT_EQ(HintLineText, Feld.StatusText()) << c.Call;
            // The recording helper leaves Feld unchanged, so its status text is the same in each
            // case; a leftover text would let the next case pass without an update.
            SetHintLineText(QString());
        } else {
            EXPECT_TRUE(Helper.Calls.empty()) << c.Key;
            EXPECT_EQ(Changes, Before);
        }
    }
}

TEST_F(DMZentralFixture, KeysPassWithoutSelectionOrWhileAnotherWindowIsActive)
{
    // Nothing is selected yet, so even a valid arrow combination is left to others.
    EXPECT_FALSE(Press(Qt::Key_Left, Qt::ControlModifier));
    EXPECT_TRUE(Helper.Calls.empty());

    Helper.AddSelBuffer(&Feld, true);
    QDialog Dlg(&Main);
    Dlg.setModal(true);
    Dlg.show();
    Dlg.activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(Press(Qt::Key_Right, Qt::ShiftModifier));
    EXPECT_TRUE(Helper.Calls.empty());
    Dlg.hide();
    Main.activateWindow();
    QApplication::processEvents();
    // The same key that was refused under the dialog is now consumed, which shows that the active
    // window made the difference and that the selection survived. The count of 1 also covers the
    // refused presses before it.
    EXPECT_TRUE(Press(Qt::Key_Right, Qt::ShiftModifier));
    EXPECT_EQ(Helper.Calls.size(), 1u);
}

TEST_F(DMZentralFixture, ReleasingTheModifierEndsTheUndoStepOnlyAfterAKeyStep)
{
    Helper.AddSelBuffer(&Feld, true);
    // Without a step in between the flags stay as they were.
    Helper.SetPosUndoAdded(true);
    // Both flags are set by hand because the recording overrides only log and never touch them.
    Helper.SetSizeUndoAdded(true);
    EXPECT_FALSE(Release(Qt::Key_Control, Qt::NoModifier));
    EXPECT_FALSE(Release(Qt::Key_Shift, Qt::NoModifier));
    EXPECT_TRUE(Helper.PosUndoAdded());
    EXPECT_TRUE(Helper.SizeUndoAdded());

    Press(Qt::Key_Right, Qt::ControlModifier);
    // Releasing the arrow after its step is consumed, but the undo step stays open while Ctrl is
    // held, so further presses can belong to it.
    EXPECT_TRUE(Release(Qt::Key_Right, Qt::ControlModifier));
    // Shift is not the modifier of the preceding Ctrl step, so its release is not consumed and
    // ends nothing.
    EXPECT_FALSE(Release(Qt::Key_Shift, Qt::NoModifier));
    EXPECT_TRUE(Helper.PosUndoAdded());
    EXPECT_TRUE(Helper.SizeUndoAdded());
    // Ctrl closes the position flag only; the size flag waits for a Shift step and the release of
    // Shift further down.
    Release(Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(Helper.PosUndoAdded());
    EXPECT_TRUE(Helper.SizeUndoAdded());

    Press(Qt::Key_Up, Qt::ShiftModifier);
    Release(Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(Helper.SizeUndoAdded());
    // With no step pending, the release of an arrow passes through, unlike the one after
    // Ctrl+Right above.
    EXPECT_FALSE(Release(Qt::Key_Right, Qt::NoModifier));
}

TEST_F(DMZentralFixture, AHintOverTheBareWindowBecomesTheDefaultTextOnOneLine)
{
    QWidget* Under = &Main;
    // Under is captured by reference, so assigning it later changes what the handler finds under
    // the mouse without setting the callback again.
    DM.ControlUnderMouse = [&Under] { return Under; };
    DM.ApplicationEvents1Hint(QStringLiteral("Neues Objekt\r\nZiehen legt die Größe fest."));
    EXPECT_EQ(HintLineText, QStringLiteral("Neues Objekt Ziehen legt die Größe fest."));

    QWidget Child(&Main);
    Under = &Child;
    DM.ApplicationEvents1Hint(QStringLiteral("Werkzeug\r\nleiste"));
    // Over a child widget the new hint must not replace the text, so the line still shows the
    // first hint with its break turned into one space.
    EXPECT_EQ(HintLineText, QStringLiteral("Neues Objekt Ziehen legt die Größe fest."));
}

// How many pixels of a 22-pixel picture are more opaque than not.
int OpaquePixels(const QImage& Image)
{
    int Opaque = 0;
    // The bounds are fixed, so the image must be at least 22 by 22. Each comparison adds 0 or 1;
    // an alpha of 128 does not count, 129 does.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 22; ++x)
            Opaque += qAlpha(Image.pixel(x, y)) > 128;
    return Opaque;
}

TEST(DMZentral, TheLabelTabsFindTheirPicturesAtTheirIndices)
{
    TDMZentral DM;
    const struct
    {
        int32_t Index;
        const char* Name;
    } Cases[] = {{104, "TabEtikett1"}, {106, "TabBlatt"},         {150, "TabEtikett1"},
                 {151, "TabEtikett2"}, {229, "FunktionAendern"}, {230, "FunktionEinfuegen"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Index);
        // Guards the image access below: index 230, for instance, needs a list of at least 231
        // pictures.
        ASSERT_GT(DM.ILMenue22->Count(), C.Index);
        EXPECT_EQ(TDMZentral::MenuImageNames().value(C.Index), QLatin1String(C.Name));
        const QImage Image = DM.ILMenue22->Image(C.Index);
        EXPECT_GT(OpaquePixels(Image), 10);
    }
    // 104 and 150 carry the same name and must show identical pixels, while different names must
    // look different.
    EXPECT_EQ(DM.ILMenue22->Image(104), DM.ILMenue22->Image(150));
    EXPECT_NE(DM.ILMenue22->Image(150), DM.ILMenue22->Image(151));
    EXPECT_NE(DM.ILMenue22->Image(104), DM.ILMenue22->Image(106));
}

// The property panel's field-kind pictures sit at the kinds' 22-pixel indices, each a picture of
// its own; the actions whose slots they took still find their pictures by name.
TEST(DMZentral, TheFieldKindsFindTheirPicturesAtTheirIndices)
{
    TDMZentral DM;
    const struct
    {
        TFeldType Kind;
        int32_t Index;
        const char* Name;
    } Cases[] = {{ftGruppe, 82, "AcGruppeGruppiert"},     {ftText, 20, "AcFelderText"},
                 {ftSammel, 15, "AcFelderSammel"},        {ftBild, 2, "AcFelderBild"},
                 {ftFlaeche, 4, "AcFelderFlaeche"},       {ftForm, 5, "AcFelderForm"},
                 {ftLinie, 10, "AcFelderLinie"},          {ftGrafik, 6, "AcFelderGrafik"},
                 {ftObjekt, 13, "AcFelderObjekt"},        {ftDynRahmen, 14, "AcFelderRahmen"},
                 {ftTabelle, 19, "AcFelderTabelle"},      {ftStrichCode, 17, "AcFelderStrichcode"},
                 {ftMengenText, 11, "AcFelderMengenText"}, {ftShape, 16, "AcFelderShape"},
                 {ftGrafikText, 7, "AcFelderGrafikText"}, {ftCLP_GHS, 3, "AcFelderCLPGHS"},
                 {ft2DBarcode, 18, "AcFelder2DBarcode"},  {ftVarText, 295, "AcFelderVarText"},
                 {ftNWKTabelle, 388, "AcFelderNWKTabelle"}, {ftNWKTonnen, 389, "AcFelderNWKTonnen"},
                 {ftPassepartout, 420, "AcFelderPassepartout"}};
    // Collects the raw pixel bytes of each picture; two kinds sharing a drawing collapse into one
    // entry and make the set smaller than the table. QByteArray copies the bytes, so they outlive
    // the local image.
    std::set<QByteArray> Seen;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(FeldTypeInfos()[C.Kind].Img22, C.Index);
        ASSERT_GT(DM.ILMenue22->Count(), C.Index);
        EXPECT_EQ(TDMZentral::MenuImageNames().value(C.Index), QLatin1String(C.Name));
        // The way back from name to index; together with the two checks above, kind, index and
        // name have to agree in both directions.
        EXPECT_EQ(TDMZentral::MenuImage(QLatin1String(C.Name)), C.Index);
        const QImage Image = DM.ILMenue22->Image(C.Index);
        EXPECT_GT(OpaquePixels(Image), 10);
        Seen.insert(QByteArray(reinterpret_cast<const char*>(Image.constBits()), int(Image.sizeInBytes())));
    }
    EXPECT_EQ(Seen.size(), std::size(Cases));
    // Every action's picture appears once, away from the kinds' and tabs' slots.
    for (const char* Action : {"AcDateiNeu", "AcDateiSpeichern", "AcEditCut", "AcWZHundertstel", "AcFelderPfeil",
                               "AcFelderEigenschaft"}) {
        SCOPED_TRACE(Action);
        const int32_t Index = TDMZentral::MenuImage(QLatin1String(Action));
        // MenuImage answers -1 for an unknown name, which would otherwise pass the inequality
        // checks below.
        ASSERT_GE(Index, 0);
        EXPECT_EQ(TDMZentral::MenuImageNames().count(QLatin1String(Action)), 1);
        for (const auto& C : Cases)
            EXPECT_NE(Index, C.Index);
        for (const int32_t Tab : {104, 106, 150, 151})
            EXPECT_NE(Index, Tab);
    }
}

// Every named slot holds a picture of its own; only the label tabs show one picture twice. The
// query options' function button takes 14 and 15 of the shared button pictures, which are not
// the frame's and the collective field's pictures at 14 and 15 of the menu pictures.
TEST(DMZentral, EveryNamedIndexHoldsAPictureOfItsOwn)
{
    TDMZentral DM;
    const QStringList& Names = TDMZentral::MenuImageNames();
    std::map<QByteArray, QString> Seen;
    for (int i = 0; i < Names.size(); ++i) {
        // Index 150 repeats the picture of 104 on purpose and would be reported as a duplicate.
        if (Names[i].isEmpty() || i == 150)
            continue;
        const QImage Image = DM.ILMenue22->Image(i);
        const QByteArray Bits(reinterpret_cast<const char*>(Image.constBits()), int(Image.sizeInBytes()));
        // emplace keeps an existing entry, so on a clash At still points to the earlier name and
        // the message can give both.
        const auto [At, New] = Seen.emplace(Bits, Names[i]);
        EXPECT_TRUE(New) << Names[i].toStdString() << " looks like " << At->second.toStdString();
    }
    for (const int32_t Index : {14, 15}) {
        SCOPED_TRACE(Index);
        const QIcon Button = DM.ButtonIcon(Index);
        ASSERT_FALSE(Button.isNull());
        EXPECT_NE(Button.pixmap(20, 20).toImage(), DM.ILButtons->Image(Index == 14 ? 15 : 14));
        // Scaled to the menu size first, because QImage compares images of different sizes as
        // unequal whatever they show.
        EXPECT_NE(DM.ILButtons->Image(Index).scaled(22, 22), DM.ILMenue22->Image(Index));
    }
    EXPECT_TRUE(DM.ButtonIcon(4).isNull());
    // Menus get the 16-pixel drawing, tool bars the 22-pixel one.
    const QIcon Icon = DM.MenuIcon(QStringLiteral("AcFelderStrichcode"));
    EXPECT_EQ(Icon.availableSizes(), (QList<QSize>{QSize(22, 22), QSize(16, 16)}));
}

TEST(DMZentral, EveryNamedPictureIsDrawnAtItsListsSize)
{
    TDMZentral DM;
    const QStringList& Names = TDMZentral::MenuImageNames();
    // The loop uses one index for both names and pictures, so the two must have the same length.
    ASSERT_EQ(DM.ILMenue22->Count(), Names.size());
    EXPECT_EQ(DM.ILMenue22->Width(), 22);
    for (int i = 0; i < Names.size(); ++i) {
        const QImage Image = DM.ILMenue22->Image(i);
        // Also holds for free slots, and comes before the pixel loops because those read a fixed
        // 22 by 22 area.
        ASSERT_EQ(Image.size(), QSize(22, 22)) << Names[i].toStdString();
        // The free slots before the tabs' pictures.
        if (Names[i].isEmpty())
            continue;
        int Opaque = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 22; ++x)
                Opaque += qAlpha(Image.pixel(x, y)) > 128;
        EXPECT_GT(Opaque, 10) << Names[i].toStdString() << " is empty";
    }
    for (TMyImageList* List : {DM.ILImages16, DM.ILSchatten22, DM.ILTabImages22, DM.ILButtons, DM.IKButtons16}) {
        ASSERT_GT(List->Count(), 0);
        for (int i = 0; i < List->Count(); ++i) {
            // the shared button pictures leave the slots before the query options' buttons free
            if (List == DM.ILButtons && TDMZentral::ButtonImageNames().value(i).isEmpty())
                continue;
            const QImage Image = List->Image(i);
            int Opaque = 0;
            for (int y = 0; y < Image.height(); ++y)
                for (int x = 0; x < Image.width(); ++x)
                    Opaque += qAlpha(Image.pixel(x, y)) > 128;
            EXPECT_GT(Opaque, 10) << i;
        }
    }
    EXPECT_EQ(TDMZentral::MenuImage(QStringLiteral("ACGruppeBreite")),
              TDMZentral::MenuImage(QStringLiteral("AcGruppeBreite")));
    // An unknown name gives -1, and the icon made from it is null rather than some other picture.
    EXPECT_EQ(TDMZentral::MenuImage(QStringLiteral("AcFelderBarcode")), -1);
    EXPECT_TRUE(DM.MenuIcon(QStringLiteral("AcFelderBarcode")).isNull());
    EXPECT_FALSE(DM.MenuIcon(QStringLiteral("AcDateiNeu")).isNull());
}

} // namespace

TEST_F(DMZentralFixture, ArrowKeysTypedIntoAnInputStayInTheInput)
{
    Helper.AddSelBuffer(&Feld, true);
    QLineEdit Edit(&Main);
    Edit.show();
    Edit.setFocus();
    QApplication::processEvents();
    // Makes sure the input really has the focus; without it the refused keys below would prove
    // nothing about inputs.
    ASSERT_TRUE(TAppEvents::FocusInEditableInput());
    EXPECT_FALSE(Press(Qt::Key_Right, Qt::ShiftModifier));
    EXPECT_FALSE(Press(Qt::Key_Left, Qt::ControlModifier));
    EXPECT_TRUE(Helper.Calls.empty());

    Edit.clearFocus();
    QApplication::processEvents();
    ASSERT_FALSE(TAppEvents::FocusInEditableInput());
    // The same Ctrl+Left that was refused while typing moves the field once the focus has left the
    // input.
    EXPECT_TRUE(Press(Qt::Key_Left, Qt::ControlModifier));
    EXPECT_EQ(Helper.Calls, std::vector<std::string>{"pos -10 0"});
}

} // namespace DMZentralTest
