// The property panel: which groups a kind shows, the shared boxes, the state texts, collapsing,
// and the open, close and disable rules of a group box.
#include "PanelSupport.h"

#include "foundation/Basics.h"

#include "controls/PelScrollBox.h"
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include "TestPictures.h"

namespace PanelTest {

namespace {

struct TKindRow
{
    // Also used as the suffix of the generated test name, so it may hold just letters, digits and
    // underscores.
    const char* Name;
    int Kind; // 0 text, 1 area, 2 group
    std::vector<QString> Captions;
    // A subset of Captions in the same order, because the test collects both lists in one pass
    // from top to bottom.
    std::vector<QString> Open;
};

// PanelFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class PanelGroups : public PanelFixture, public ::testing::WithParamInterface<TKindRow>
{
};

TEST_P(PanelGroups, KindShowsItsListInOrderWithItsOpenGroups)
{
    const TKindRow& row = GetParam();
    // The casts give all branches of the conditional one common type, which the pointers to three
    // different field classes do not have.
    TFeldBasis* feld = row.Kind == 0   ? static_cast<TFeldBasis*>(&Text)
                       : row.Kind == 1 ? static_cast<TFeldBasis*>(&Flaeche)
                                       : static_cast<TFeldBasis*>(&Gruppe);
    Props.ShowProps(feld);

    std::vector<QString> captions, open;
    for (TFraEigenschaft* box : Boxes()) {
        captions.push_back(box->Caption());
        if (box->IsOpen())
            open.push_back(box->Caption());
        // isVisibleTo(box) tells whether the frame would show if the box did, so the check works
        // although Dock is not shown in this test.
        EXPECT_EQ(box->Frame()->isVisibleTo(box), box->IsOpen()) << box->Caption().toStdString();
    }
    EXPECT_EQ(captions, row.Captions);
    EXPECT_EQ(open, row.Open);
    EXPECT_EQ(Props.AktFeld(), feld);
    // OldFeld is compared by ID and not by address, as it is a separate record of the field. The
    // assertion guards the dereference in the next line.
    ASSERT_NE(Props.OldFeld(), nullptr);
    EXPECT_EQ(Props.OldFeld()->ID(), feld->ID());
    EXPECT_EQ(Panel->StateText(), FeldTypeName(feld->FeldType()) + " (" + feld->GetFeldName() + ")");
    // Stacked without gaps.
    int top = 0;
    for (TFraEigenschaft* box : Boxes()) {
        // Each box starts where the heights above it end: with heights of 100 and 26 the third box
        // must stand at 126.
        EXPECT_EQ(box->y(), top);
        top += box->height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelGroups,
    ::testing::Values(TKindRow{"Text",
                               0,
                               {"Angezeigte Informationen", "Textformatierung", "Schrifteffekte", "Schrift",
                                "Rahmen + Füllung", "Objektschatten", "Lage + Größe", "Einrastpunkt"},
                               {"Angezeigte Informationen"}},
                      TKindRow{"Flaeche",
                               1,
                               {"Rahmen + Füllung", "Objektschatten", "Lage + Größe", "Einrastpunkt"},
                               {"Rahmen + Füllung"}},
                      TKindRow{
                          "Gruppe", 2, {"Lage + Größe", "Einrastpunkt"}, {"Lage + Größe", "Einrastpunkt"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The notes field is a TFeldFlaeche with another type set. The groups must therefore follow
// FeldType and not the C++ class, or the four area boxes would stay.
TEST_F(PanelFixture, KindWithoutListNamesTheFieldAndBindsNothing)
{
    Props.ShowProps(&Flaeche);
    // Makes sure that boxes were there, so that the empty list further down is the work of the
    // second ShowProps.
    ASSERT_EQ(Boxes().size(), 4u);
    TFeldFlaeche notes;
    notes.SetFeldType(ftNotizen);
    notes.SetID(9);
    Props.ShowProps(&notes);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Props.PropGrp_Aktuell(), nullptr);
    EXPECT_EQ(Props.AktFeld(), &notes);
    EXPECT_EQ(Panel->StateText(), FeldTypeName(ftNotizen) + " (" + notes.GetFeldName() + ")");
    // No frame event reaches the notes field through a hidden frame's binding.
    Props.FraSchatten()->OnChange(nullptr);
    // Flaeche was shown just before, so a binding left over in the shadow frame could have
    // recorded a step here.
    EXPECT_EQ(Undo.UndoCount(), 0);
}

TEST_F(PanelFixture, TextListWithoutTextObjectFrameLeavesItsGroupOut)
{
    // The fixture has already run CreateGroups with the hooks set. Of the eight text groups the
    // first one needs the text object frame, which leaves seven.
    SetObjTextHooks({});
    Props.ShowProps(&Text);
    ASSERT_EQ(Boxes().size(), 7u);
    EXPECT_EQ(Boxes().front()->Caption(), "Textformatierung");
}

// One box serves several kinds, while the open flag is kept for each kind's list entry. ShowProps
// has to load caption and flag into the box every time the kind changes.
TEST_F(PanelFixture, SharedPositionBoxTakesEachKindsCaptionAndFlag)
{
    Props.ShowProps(&Gruppe);
    TFraEigenschaft* lage = BoxOf("TFraLageGroesse");
    ASSERT_NE(lage, nullptr);
    EXPECT_TRUE(lage->IsOpen());
    // The button's text follows the state of the box: "t" while it is open, "u" while it is
    // closed.
    EXPECT_EQ(lage->BtnOpenClose->text(), "t");

    Props.ShowProps(&Flaeche);
    // The same pointer proves that the box was reused and not built again for the new kind.
    EXPECT_EQ(BoxOf("TFraLageGroesse"), lage);
    EXPECT_EQ(lage->Caption(), "Lage + Größe");
    EXPECT_FALSE(lage->IsOpen());
    EXPECT_EQ(lage->BtnOpenClose->text(), "u");
    EXPECT_FALSE(Props.FraLageGroesse()->isVisibleTo(lage));
    // Opening it for areas leaves the group kind's flag alone, and closing it for groups the area's.
    lage->BtnOpenCloseClick();
    EXPECT_TRUE(lage->IsOpen());
    Props.ShowProps(&Gruppe);
    // A double click on the caption toggles like the button. It closes the box here, since the
    // group kind's flag was still set.
    lage->PnCaptionDblClick();
    EXPECT_FALSE(lage->IsOpen());
    Props.ShowProps(&Flaeche);
    // By now the flags are the reverse of the start: open for areas, closed for groups. Switching
    // back and forth must bring back each of them.
    EXPECT_TRUE(lage->IsOpen());
    Props.ShowProps(&Gruppe);
    EXPECT_FALSE(lage->IsOpen());
    EXPECT_EQ(Boxes().size(), 2u);
}

// Grouped decides first: with it set, the text and picture 82 are the same for both values of
// Editable. Without it, Editable chooses between the two other texts, and the picture index is -1.
TEST_F(PanelFixture, StateTextsAndPictures)
{
    struct TRow
    {
        bool Editable, Grouped;
        QString Text;
        int Picture;
    };
    for (const TRow& r : {TRow{true, false, "(Kein Objekt ausgewählt)", -1},
                          TRow{false, true, "(Mehrere Objekte ausgewählt)", 82},
                          TRow{true, true, "(Mehrere Objekte ausgewählt)", 82},
                          TRow{false, false, "(Objekt nicht beareitbar)", -1}}) {
        // A field is shown before each row, so the empty panel checked below comes from
        // ShowPropsClear and not from the row before.
        Props.ShowProps(&Flaeche);
        Props.ShowPropsClear(r.Editable, r.Grouped);
        EXPECT_EQ(Panel->StateText(), r.Text);
        EXPECT_EQ(Panel->PictureIndex(), r.Picture);
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(Props.AktFeld(), nullptr);
        EXPECT_EQ(Props.PropGrp_Aktuell(), nullptr);
    }
    TLockedFlaeche locked;
    locked.SetID(20);
    // A field that cannot be edited takes ShowProps to the same state as ShowPropsClear(false,
    // false), and it does not become the current field.
    Props.ShowProps(&locked);
    EXPECT_EQ(Panel->StateText(), "(Objekt nicht beareitbar)");
    EXPECT_EQ(Props.AktFeld(), nullptr);
    // The locked field left no picture, so this checks that an editable field brings its own back.
    Props.ShowProps(&Flaeche);
    EXPECT_EQ(Panel->PictureIndex(), Flaeche.TypImg22Idx());
}

// Lists and clears its selection the way the program's helper does.
class TSelection : public TEditHelper
{
public:
    void ChangeAngle(double) override {}
    void ChangeField(TFeldBasis*) override {}
    void ChangePos(float, float, bool, bool, bool) override {}
    void ChangeSize(float, float, bool) override {}
    void ChangeSize(float, float, TSizeTypeSet, bool, bool, bool) override {}
    void EditFeld(TFeldBasis*) override {}
    void ShowMarks() override {}
    void ClearSelBuffer() override
    {
        // The base version runs while FSelBuffer is still filled; the fields are deselected and
        // the buffer emptied afterwards.
        TEditHelper::ClearSelBuffer();
        for (TFeldBasis* f : FSelBuffer)
            f->SetSelected(false);
        FSelBuffer.clear();
    }
};

TEST_F(PanelFixture, SelectionDrivesThePanel)
{
    TSelection sel;
    // The link is needed in both directions: the helper reports selection changes to the panel,
    // and UpdateProps below asks the helper for the selected field.
    sel.SetPropsPanel(&Props);
    Props.SetEditHelper(&sel);
    // A single selected field is expected in the panel at once. The texts for several and for no
    // objects are read after a round of events.
    sel.AddSelBuffer(&Flaeche, true);
    EXPECT_EQ(Props.AktFeld(), &Flaeche);
    sel.AddSelBuffer(&Text, false);
    QApplication::processEvents();
    EXPECT_EQ(Panel->StateText(), "(Mehrere Objekte ausgewählt)");
    EXPECT_EQ(Panel->PictureIndex(), 82);
    sel.ClearSelBuffer();
    QApplication::processEvents();
    EXPECT_EQ(Panel->StateText(), "(Kein Objekt ausgewählt)");
    EXPECT_EQ(Panel->PictureIndex(), -1);
    sel.AddSelBuffer(&Gruppe, true);
    Props.UpdateProps();
    EXPECT_EQ(Props.AktFeld(), &Gruppe);
    EXPECT_EQ(Boxes().size(), 2u);
    // Detached first, so that the last clearing no longer reaches the panel through the helper,
    // which is destroyed before the fixture.
    sel.SetPropsPanel(nullptr);
    sel.ClearSelBuffer();
}

TEST_F(PanelFixture, CollapsedPanelIgnoresSelectionAndExpandFillsIt)
{
    Panel->Collapse();
    EXPECT_TRUE(Panel->Collapsed());
    EXPECT_EQ(Dock.width(), ScaleDpi(20));
    Props.ShowProps(&Flaeche);
    EXPECT_EQ(Props.AktFeld(), nullptr);
    EXPECT_EQ(Panel->StateText(), "(Kein Objekt ausgewählt)");
    EXPECT_TRUE(Boxes().empty());

    int updates = 0;
    // Expand must call this exactly once and with Changing() set. The field is shown from inside
    // the callback, so ShowProps has to work again by that time, unlike in the collapsed state
    // above.
    Panel->OnUpdateProps = [&] {
        ++updates;
        EXPECT_TRUE(Panel->Changing());
        Props.ShowProps(&Flaeche);
    };
    Panel->Expand();
    EXPECT_FALSE(Panel->Changing());
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Panel->Collapsed());
    EXPECT_EQ(Props.AktFeld(), &Flaeche);
    EXPECT_EQ(Boxes().size(), 4u);
    // At least the normal width and not exactly that, because a scroll bar may widen the dock
    // further.
    EXPECT_GE(Dock.width(), ScaleDpi(412));
}

TEST_F(PanelFixture, DockWidensByTheScrollBarWhileItIsShown)
{
    // A height of 300 is too small for the two open boxes of a group field, which forces the
    // scroll bar to appear.
    Dock.resize(ScaleDpi(412), 300);
    // The dock must really be shown, since isVisible is false for a scroll bar inside a hidden
    // window.
    Dock.show();
    Props.ShowProps(&Gruppe);
    QApplication::processEvents();
    ASSERT_TRUE(Panel->SBEigenschaften->verticalScrollBar()->isVisible());
    const int wide = Dock.width();
    EXPECT_GT(wide, ScaleDpi(412));
    // With both boxes closed the content fits into 300 again, so the bar goes and the dock must
    // give back the added width.
    BoxOf("TFraLageGroesse")->FrameClose();
    BoxOf("TFraEinrastpunkt")->FrameClose();
    QApplication::processEvents();
    EXPECT_FALSE(Panel->SBEigenschaften->verticalScrollBar()->isVisible());
    EXPECT_EQ(Dock.width(), ScaleDpi(412));
}

TEST_F(PanelFixture, ClipboardChangesReachThePanelOnlyWhileJoined)
{
    int changes = 0;
    Panel->SetClipboadViewer();
    Panel->OnDrawClipboard = [&](QObject*) { ++changes; };
    QApplication::clipboard()->setText(QStringLiteral("eins"));
    // Events are processed before counting, as the clipboard's notice may arrive through the event
    // loop.
    QApplication::processEvents();
    EXPECT_EQ(changes, 1);
    // Showing a field leaves the chain.
    Props.ShowProps(&Flaeche);
    EXPECT_FALSE(Panel->ViewerSet());
    QApplication::clipboard()->setText(QStringLiteral("zwei"));
    QApplication::processEvents();
    // Still 1: the second text was set after ShowProps had left the chain.
    EXPECT_EQ(changes, 1);
}

class BoxDpi : public ::testing::TestWithParam<int>
{
protected:
    // The resolution is a global setting, so it goes back to 96 to keep later tests in the same
    // process from measuring with 144.
    void TearDown() override { SetScreenPPI(96); }
};

TEST_P(BoxDpi, DisableClosesAnOpenBoxAndEnableReopensIt)
{
    SetScreenPPI(GetParam());
    // The closed height scales with the resolution: 26 at 96, and 26 * 144 / 96 = 39 at 144.
    const int closed = GetParam() == 96 ? 26 : 39;
    TFraEigenschaft box;
    auto* frame = new QWidget;
    frame->resize(200, 50);
    box.SetFrame(frame);
    EXPECT_EQ(box.ClosedHeight(), closed);
    // The frame's 50 plus a margin of 8, which is not scaled. The 30 added for the open box is: 58
    // + 30 = 88 at 96 and 58 + 45 = 103 at 144.
    EXPECT_EQ(box.FrameHeight(), 58);
    EXPECT_EQ(box.height(), 58 + ScaleDpi(30));
    ASSERT_TRUE(box.IsOpen());

    box.SetBoxEnabled(false);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(box.height(), closed);
    EXPECT_EQ(box.BtnOpenClose->text(), "u");
    box.BtnOpenCloseClick(); // a disabled box stays closed
    EXPECT_FALSE(box.IsOpen());
    box.SetBoxEnabled(true);
    EXPECT_TRUE(box.IsOpen());
    EXPECT_EQ(box.height(), 58 + ScaleDpi(30));

    // Closed by hand before it is disabled, so enabling must leave it closed. Enabling restores
    // the state from before and does not simply open the box.
    box.FrameClose();
    box.SetBoxEnabled(false);
    box.SetBoxEnabled(true);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(box.height(), closed);
    // A taller frame grows an open box at once, a closed one only when it opens.
    box.SetFrameHeight(100);
    EXPECT_EQ(box.height(), closed);
    box.FrameOpen();
    // The new frame height of 100 plus the same margin of 8.
    EXPECT_EQ(box.height(), 108 + ScaleDpi(30));
}

INSTANTIATE_TEST_SUITE_P(Screens, BoxDpi, ::testing::Values(96, 144));

TEST_F(PanelFixture, DisablingAShownGroupClearsItsEntrysFlagUntilEnabled)
{
    Props.ShowProps(&Gruppe);
    // Entry 1 is the snap-point group, the second box of a group field, as the last check confirms
    // by its class name.
    TFieldPropGroup* entry = Props.PropGrp_Gruppe()->Items(1);
    ASSERT_TRUE(entry->Open());
    // Set on the list entry and not on the box, so this also checks that a change to the entry
    // reaches the box now on screen.
    entry->SetEnabled(false);
    EXPECT_FALSE(entry->Open());
    EXPECT_FALSE(entry->Enabled());
    // The box below moved up.
    EXPECT_EQ(Boxes()[1]->y(), Boxes()[0]->height());
    entry->SetEnabled(true);
    EXPECT_TRUE(entry->Open());
    EXPECT_TRUE(BoxOf("TFraEinrastpunkt")->IsOpen());
}

// The dock's picture shows every box of the list where it stands, as the box paints itself.
TEST_F(PanelFixture, RendersTheTextGroups)
{
    const auto expectBoxesShown = [&](const char* Name) {
        // Lets pending layout and paint events run, so that positions and picture belong to the
        // same state.
        QApplication::processEvents();
        const QImage shown = Dock.grab().toImage();
        SaveTestPicture(shown, QString::fromLatin1(Name));
        int checked = 0;
        for (TFraEigenschaft* box : Boxes()) {
            const QRect place(box->mapTo(&Dock, QPoint(0, 0)), box->size());
            // Boxes that reach beyond the dock's picture cannot be compared in full and are
            // skipped. That is why the lambda asks for at least two compared boxes at its end;
            // otherwise it could pass without comparing anything.
            if (!QRect(QPoint(0, 0), shown.size()).contains(place))
                continue;
            // Brought to the format of the dock's picture, so that pixel values from both images
            // compare directly.
            const QImage own = box->grab().toImage().convertToFormat(shown.format());
            // The same picture, but for a focus frame or a caret that blinks between the two grabs.
            const QImage part = shown.copy(place);
            int differing = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    differing += part.pixel(x, y) != own.pixel(x, y) ? 1 : 0;
            // Less than one percent may differ: for a box of 400 by 100, which has 40000 pixels,
            // at most 399.
            EXPECT_LT(differing, own.width() * own.height() / 100) << Name << ": " << box->Caption().toStdString();
            ++checked;
        }
        EXPECT_GE(checked, 2) << Name;
    };
    Props.ShowProps(&Text);
    Dock.show();
    expectBoxesShown("panel-text");
    Props.ShowProps(&Flaeche);
    BoxOf("TFraSchatten")->FrameOpen();
    expectBoxesShown("panel-area");
    Props.ShowProps(&Text);
    BoxOf("TFraSchrift")->FrameOpen();
    BoxOf("TFraTextInfos")->FrameOpen();
    // Gives the opened boxes more room, so that more of them lie wholly inside the picture and are
    // compared.
    Dock.resize(Dock.width(), 1400);
    expectBoxesShown("panel-text-open");
}

} // namespace

} // namespace PanelTest
