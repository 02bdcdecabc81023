// The outline frame, its stroke rows and the outline-and-fill frame: what each control writes into
// the line or field shown, and that loading writes and raises nothing.
#include "../fills/FillFramesSupport.h"
#include "TestSupport.h"
#include "foundation/Filer.h"
#include "controls/GPHatchStyleBox.h"
#include "controls/MyTabCtrls.h"
#include "document/DesignState.h"
#include "document/FeldFlaeche.h"
#include "fills/ui/ColorStuff.h"
#include "fills/FillTypes.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "fills/Fuellungen.h"
#include "fills/ui/GPMusterBox.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/HatchFill.h"
#include "fills/LineStuff.h"
#include "fills/MultiLineStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "properties/Frame_MultiLine.h"
#include "properties/Frame_Rahmen3.h"
#include "properties/Frame_RahmenFuellung.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace RahmenFuellungFrameTest {

namespace {

// Covers all that the line's Write stores, so equal bytes before and after a step mean that no
// stored setting changed.
QByteArray LineBytes(const TLineInfo& Line)
{
    return WrittenBytes([&](TWriter& writer) { Line.Write(writer); });
}

// setCurrentIndex alone does not make Qt emit activated, which stands for a user's choice. Both
// steps are needed for the frame to see the new index and react to it.
void Pick(TMyComboBox* Box, int32_t Index)
{
    Box->setCurrentIndex(Index);
    Q_EMIT Box->activated(Index);
}

// Sends a real mouse click through the widget's own event handling, so a disabled button does not
// react, unlike a handler that is called directly.
void Press(QWidget* Button)
{
    QTest::mouseClick(Button, Qt::LeftButton);
}

// The handler is called unchecked, so this is meant for inputs that the frame has already wired
// up.
void Confirm(TIntInput* Input, int32_t Value)
{
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

// Three strokes told apart by their colours.
void SetStrokes(TLineInfo& Line, std::initializer_list<ARGB> Colors)
{
    // Empties the list from the front before filling it. With three colours the positions are 0.1,
    // 0.3 and 0.5, each 0.2 wide; with an empty list the line is left without strokes.
    TMultiLineInfos* lines = Line.MultiLines();
    while (lines->Count() > 0)
        lines->Delete(0);
    float pos = 0.1f;
    for (ARGB color : Colors) {
        lines->Add(std::make_unique<TMultiLineInfo>(color, pos, 0.2f));
        pos += 0.2f;
    }
}

// Reads the order from the line itself, whereas Rows reads it from the widgets. Comparing both
// shows that rows and strokes stay in step.
std::vector<ARGB> StrokeColors(const TLineInfo& Line)
{
    std::vector<ARGB> colors;
    for (int32_t i = 0; i < Line.MultiLines()->Count(); ++i)
        colors.push_back(Line.MultiLines()->GetLine(i)->Color());
    return colors;
}

// What each row shows and which of its buttons are enabled.
struct TRowState
{
    ARGB Color;
    bool Up, Down, Delete;
    // Compares all four members, so vectors of rows can be checked in a single expectation.
    friend bool operator==(const TRowState&, const TRowState&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the namespace of TRowState.
void PrintTo(const TRowState& s, std::ostream* os)
{
    *os << std::hex << s.Color << std::dec << ' ' << s.Up << s.Down << s.Delete;
}

// Stands in for the page service with no layer and an adjustable number of selected objects. The
// count starts at 1, the case in which the rotate box is shown.
class TFakePages : public TPageService
{
public:
    TLayer* GetAktLayer() const override { return nullptr; }
    QString LayerName(const TLayer*) const override { return {}; }
    void KorrigierePos(float&, float&) const override {}
    int32_t SelCount() const override { return Count; }
    int32_t Count = 1;
};

class RahmenFrame : public ::testing::Test
{
protected:
    // Runs before the first fixture object is built, so the drawing layer is ready when the Frame
    // member is constructed.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        // A dashed line, so that the gap tab is on offer from the start in the tests that do not
        // choose a style of their own.
        Line.SetDashStyle(edsDash21);
        SetStrokes(Line, {0xFF110000, 0xFF220000, 0xFF330000});
        // Connected before any Load, so that the tests can prove that loading raises nothing.
        Frame.OnChange = Changes.Handler();
        Frame.show();
    }

    // The frame is given the address of the line and edits it in place, so the line must live as
    // long as the frame shows it.
    void Load() { Frame.SetLineInfo(true, &Line); }

    // Taken from the widgets alone, first row first. Up, Down and Delete depend on the row's place
    // and on the number of strokes, so the whole list is compared after each step.
    std::vector<TRowState> Rows() const
    {
        std::vector<TRowState> rows;
        for (int32_t i = 0; i < Frame.LineFrameCount(); ++i) {
            TFraMultiLine* row = Frame.LineFrames(i);
            rows.push_back({row->CBFarbe()->GetGPColor(), row->BtnUp()->isEnabled(),
                            row->BtnDown()->isEnabled(), row->BtnDelete()->isEnabled()});
        }
        return rows;
    }

    // The order of these members matters: the texture library, the scripted colour dialog and the
    // line are built before the frame and destroyed after it. In the library Holz has index 0 and
    // Stein index 1.
    TTextureFolder Textures{{QStringLiteral("Holz"), QStringLiteral("Stein")}};
    TScriptedColors Dialog;
    TNotifyCount Changes;
    TLineInfo Line;
    TFraRahmen3 Frame;
};

TEST_F(RahmenFrame, TheGapTabShowsOnlyForDashedLines)
{
    const struct
    {
        TExtDashStyle Style;
        bool Visible;
    } cases[] = {{edsSolid, false}, {edsDot, true}, {edsDashLong25, true}};
    for (const auto& c : cases) {
        // The style is set on the line behind the frame's back, so it takes a new Load for the tab
        // to follow.
        Line.SetDashStyle(c.Style);
        Load();
        EXPECT_EQ(c.Visible, Frame.FillSpacesPage().Sheet->TabVisible()) << c.Style;
    }

    // A dashed line with the gap tab active turns solid: the line fill's tab takes over and the gap
    // fill keeps its settings.
    Line.SetDashStyle(edsDot);
    Line.FillSpaces()->SetDoFill(true);
    Line.FillSpaces()->SetFillType(ftHatched);
    Load();
    // The gap tab has to be the active one, because the case of interest is that the page in front
    // disappears.
    Frame.PCFuellung()->SetActivePage(Frame.FillSpacesPage().Sheet);
    Pick(Frame.CBDashStyle(), edsSolid);
    EXPECT_EQ(edsSolid, Line.DashStyle());
    EXPECT_FALSE(Frame.FillSpacesPage().Sheet->TabVisible());
    EXPECT_EQ(Frame.FillLinePage().Sheet, Frame.PCFuellung()->ActivePage());
    EXPECT_TRUE(Line.FillSpaces()->DoFill());
    EXPECT_EQ(ftHatched, Line.FillSpaces()->FillType());
    // Covers the whole test: the loads and the forced change of page raise nothing, and just the
    // chosen dash style counts.
    EXPECT_EQ(1, Changes.Count);
}

TEST_F(RahmenFrame, LoadingKeepsATextureTheLibraryLacks)
{
    TGPTexture* missing = TTextureFolder::MissingTexture();
    TGPTexture* stein = TextureLibrary->FindTexture(QStringLiteral("Stein"));
    TGPTexture* holz = TextureLibrary->FindTexture(QStringLiteral("Holz"));
    const struct
    {
        const char* Name;
        // What the line should hold after loading. A texture unknown to the library is kept and
        // shown with an empty name, while no texture at all is replaced by the first entry, Holz.
        TGPTexture* Texture;
        TGPTexture* Kept;
        QString Shown;
    } cases[] = {
        {"missing", missing, missing, QString()},
        {"listed", stein, stein, QStringLiteral("Stein")},
        {"none", NoTexture, holz, QStringLiteral("Holz")},
    };
    for (const auto& c : cases) {
        Line.FillLine()->FillTexture()->SetTexture(c.Texture);
        Line.FillSpaces()->FillTexture()->SetTexture(c.Texture);
        Load();
        EXPECT_EQ(c.Kept, Line.FillLine()->FillTexture()->Texture()) << c.Name;
        EXPECT_EQ(c.Kept, Line.FillSpaces()->FillTexture()->Texture()) << c.Name;
        EXPECT_EQ(c.Shown, Frame.FillLinePage().MBTexture->Text()) << c.Name;
        EXPECT_EQ(c.Shown, Frame.FillSpacesPage().MBTexture->Text()) << c.Name;
    }
    // This includes the case in which loading put Holz in place of no texture.
    EXPECT_EQ(0, Changes.Count);
}

TEST_F(RahmenFrame, LoadingWritesAndRaisesNothing)
{
    TGPTexture* stein = TextureLibrary->FindTexture(QStringLiteral("Stein"));
    const struct
    {
        // The four rows mix dash styles, caps, alignments and fill kinds, so that each fill kind
        // occurs once for the line and once for the gaps.
        TExtDashStyle Style;
        int32_t Cap;
        TLineAlignment Alignment;
        TFillType LineKind, GapKind;
        bool Strokes;
    } cases[] = {{edsSolid, 0, laCenter, ftBlending, ftTexture, false},
                 {edsDot, 2, laInner, ftTexture, ftHatched, true},
                 {edsDashLong25, 3, laOuter, ftHatched, ftNone, true},
                 {edsDash33, 1, laOuter, ftNone, ftBlending, false}};
    for (const auto& c : cases) {
        Line.SetDashStyle(c.Style);
        Line.SetDashCap(c.Cap);
        Line.SetLineAlignment(c.Alignment);
        Line.FillLine()->SetFillType(c.LineKind);
        Line.FillSpaces()->SetFillType(c.GapKind);
        Line.FillSpaces()->SetDoFill(c.Strokes);
        Line.SetDoMultiLines(c.Strokes);
        // A listed texture is set on both fills, because loading a fill without one would put the
        // first library entry in its place and so change the bytes compared below.
        Line.FillLine()->FillTexture()->SetTexture(stein);
        Line.FillSpaces()->FillTexture()->SetTexture(stein);
        // Taken after the last setter, so that the comparison covers the load alone.
        const QByteArray before = LineBytes(Line);
        // The first argument is the frame's own tick, which DoFill reports back. It is not part of
        // the line.
        Frame.SetLineInfo(c.Strokes, &Line);
        EXPECT_EQ(before, LineBytes(Line)) << c.Style;
        EXPECT_EQ(c.Strokes, Frame.DoFill()) << c.Style;
        // Cap value 1 has no button, so all three stay up. The other values used, 0, 2 and 3, must
        // each press one down.
        EXPECT_EQ(c.Cap == 1, !Frame.BtnCapNormal()->Down() && !Frame.BtnCapRound()->Down() &&
                                  !Frame.BtnCapTriangle()->Down())
            << c.Style;
    }
    EXPECT_EQ(0, Changes.Count);
}

TEST_F(RahmenFrame, StrokeButtonsFollowTheStrokeTab)
{
    Line.SetDoMultiLines(true);
    Load();
    // Switching the stroke tab off locks the row buttons but keeps the rows and their colours.
    // Switching it on again brings back the place-dependent state: no Up on the first row, no Down
    // on the last.
    Frame.TSMultiLines()->ToggleClickCheck();
    EXPECT_FALSE(Line.DoMultiLines());
    EXPECT_EQ((std::vector<TRowState>{{0xFF110000, false, false, false},
                                      {0xFF220000, false, false, false},
                                      {0xFF330000, false, false, false}}),
              Rows());
    EXPECT_FALSE(Frame.BtnAddLine()->isEnabled());
    Frame.TSMultiLines()->ToggleClickCheck();
    EXPECT_EQ((std::vector<TRowState>{{0xFF110000, false, true, true},
                                      {0xFF220000, true, true, true},
                                      {0xFF330000, true, false, true}}),
              Rows());
    EXPECT_TRUE(Frame.BtnAddLine()->isEnabled());
    EXPECT_EQ(2, Changes.Count);
}

TEST_F(RahmenFrame, StrokeRowsRebindAfterDeleteAndMove)
{
    Line.SetDoMultiLines(true);
    Load();
    // Press sends real mouse events, so the page with the rows is brought to the front before the
    // first click.
    Frame.PCFuellung()->SetActivePage(Frame.TSMultiLines());
    EXPECT_EQ((std::vector<TRowState>{{0xFF110000, false, true, true},
                                      {0xFF220000, true, true, true},
                                      {0xFF330000, true, false, true}}),
              Rows());

    // Moving down swaps a stroke with its successor: 11, 22, 33 becomes 22, 11, 33. Moving the
    // last row up then gives 22, 33, 11. The rows stay where they are and take on the colours of
    // their new strokes.
    Press(Frame.LineFrames(0)->BtnDown());
    EXPECT_EQ((std::vector<ARGB>{0xFF220000, 0xFF110000, 0xFF330000}), StrokeColors(Line));
    Press(Frame.LineFrames(2)->BtnUp());
    EXPECT_EQ((std::vector<ARGB>{0xFF220000, 0xFF330000, 0xFF110000}), StrokeColors(Line));
    EXPECT_EQ((std::vector<TRowState>{{0xFF220000, false, true, true},
                                      {0xFF330000, true, true, true},
                                      {0xFF110000, true, false, true}}),
              Rows());

    // The row at the deleted place shows the stroke that followed; the last row goes.
    Press(Frame.LineFrames(0)->BtnDelete());
    // Lets anything the click left in the event queue finish before the rows are read.
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<ARGB>{0xFF330000, 0xFF110000}), StrokeColors(Line));
    EXPECT_EQ((std::vector<TRowState>{{0xFF330000, false, true, true}, {0xFF110000, true, false, true}}),
              Rows());
    Press(Frame.LineFrames(1)->BtnDelete());
    // The last remaining stroke cannot be deleted by its button, and it has no neighbour to change
    // places with, so all three buttons are off.
    EXPECT_EQ((std::vector<TRowState>{{0xFF330000, false, false, false}}), Rows());

    // A new stroke copies the last one.
    Frame.BtnAddLine()->click();
    ASSERT_EQ(2, Line.MultiLines()->Count());
    const TMultiLineInfo* added = Line.MultiLines()->GetLine(1);
    EXPECT_EQ(0xFF330000u, added->Color());
    // The copy takes position and width as well as colour, so it lies exactly on the stroke it was
    // made from.
    EXPECT_FLOAT_EQ(Line.MultiLines()->GetLine(0)->RelPos(), added->RelPos());
    EXPECT_FLOAT_EQ(Line.MultiLines()->GetLine(0)->RelWidth(), added->RelWidth());
    EXPECT_EQ((std::vector<TRowState>{{0xFF330000, false, true, true}, {0xFF330000, true, false, true}}),
              Rows());
    // Two moves, two deletions and one addition, each reported once.
    EXPECT_EQ(5, Changes.Count);
}

TEST_F(RahmenFrame, AddingToAnEmptyStrokeListAppendsTheDefaultStroke)
{
    // An empty list can be loaded although the row buttons would not leave one behind. With no
    // last stroke to copy, adding falls back to an opaque blue one at 0.4 with width 0.2.
    SetStrokes(Line, {});
    Line.SetDoMultiLines(true);
    Load();
    EXPECT_EQ(0, Frame.LineFrameCount());
    Frame.BtnAddLine()->click();
    ASSERT_EQ(1, Line.MultiLines()->Count());
    EXPECT_EQ(0xFF0000FFu, Line.MultiLines()->GetLine(0)->Color());
    EXPECT_FLOAT_EQ(0.4f, Line.MultiLines()->GetLine(0)->RelPos());
    EXPECT_FLOAT_EQ(0.2f, Line.MultiLines()->GetLine(0)->RelWidth());
    EXPECT_EQ((std::vector<TRowState>{{0xFF0000FF, false, false, false}}), Rows());
    EXPECT_EQ(1, Changes.Count);
}

TEST_F(RahmenFrame, EachControlWritesItsValueAndRaisesOneChange)
{
    TGPTexture* stein = TextureLibrary->FindTexture(QStringLiteral("Stein"));
    // References to the frame's own page records. Line fill and gap fill have the same controls,
    // so testing both shows that neither writes into the other's fill.
    const TLineFillPage& fl = Frame.FillLinePage();
    const TLineFillPage& fs = Frame.FillSpacesPage();
    // The cases run in this order on one line without reloading, so each builds on the state left
    // by those before it; the strokes are switched on before the stroke inputs are used. Widths
    // are typed in millimetres and stored in tenths (2.5 as 25), stroke values as percentages and
    // stored as fractions (35 as 0.35).
    const struct
    {
        const char* Name;
        std::function<void()> Act;
        std::function<bool()> Written;
    } cases[] = {
        {"width",
         [&] {
             Frame.EdDicke()->SetValue(2.5);
             Frame.EdDicke()->OnChangeValue(Frame.EdDicke());
         },
         [&] { return Line.LineWidth() == 25.0f; }},
        {"dash", [&] { Pick(Frame.CBDashStyle(), edsDashLong10); },
         [&] { return Line.DashStyle() == edsDashLong10; }},
        {"inner", [&] { Press(Frame.BtnAlignInner()); }, [&] { return Line.LineAlignment() == laInner; }},
        {"outer", [&] { Press(Frame.BtnAlignOuter()); }, [&] { return Line.LineAlignment() == laOuter; }},
        {"triangle", [&] { Press(Frame.BtnCapTriangle()); }, [&] { return Line.DashCap() == 3; }},
        {"round", [&] { Press(Frame.BtnCapRound()); }, [&] { return Line.DashCap() == 2; }},
        {"line fill texture", [&] { fl.RBTexture->click(); },
         [&] { return Line.FillLine()->FillType() == ftTexture; }},
        {"line blend",
         [&] {
             // The answer is set before the button opens the dialog. Opacity 128 becomes the alpha
             // byte 0x80. The blend box writes its colour although the case before has switched
             // the fill kind to texture.
             Dialog.Confirm(clRed, 128);
             fl.CBBlend->ColorBox1()->BtnClick();
         },
         [&] { return Line.FillLine()->FillBlending()->BlendInfo()->Color1() == 0x80FF0000u; }},
        {"line texture", [&] { Pick(fl.MBTexture->ComboBox(), 1); },
         [&] { return Line.FillLine()->FillTexture()->Texture() == stein; }},
        {"line hatch", [&] { Pick(fl.HSHatch, 7); },
         [&] { return Line.FillLine()->FillHatch()->HatchInfo()->HatchStyle() == THatchStyle(7); }},
        {"line fore",
         [&] {
             Dialog.Confirm(clGreen, 255);
             fl.CBFore->BtnClick();
         },
         [&] { return Line.FillLine()->FillHatch()->HatchInfo()->ForeColor() == 0xFF008000u; }},
        {"line fill off", [&] { fl.Sheet->ToggleClickCheck(); }, [&] { return !Line.FillLine()->DoFill(); }},
        {"gap fill on", [&] { fs.Sheet->ToggleClickCheck(); }, [&] { return Line.FillSpaces()->DoFill(); }},
        {"gap fill hatch", [&] { fs.RBHatch->click(); },
         [&] { return Line.FillSpaces()->FillType() == ftHatched; }},
        {"gap blend",
         [&] {
             Dialog.Confirm(clYellow, 255);
             fs.CBBlend->ColorBox2()->BtnClick();
         },
         [&] { return Line.FillSpaces()->FillBlending()->BlendInfo()->Color2() == 0xFFFFFF00u; }},
        {"gap texture", [&] { Pick(fs.MBTexture->ComboBox(), 1); },
         [&] { return Line.FillSpaces()->FillTexture()->Texture() == stein; }},
        {"gap hatch", [&] { Pick(fs.HSHatch, 9); },
         [&] { return Line.FillSpaces()->FillHatch()->HatchInfo()->HatchStyle() == THatchStyle(9); }},
        {"gap back",
         [&] {
             // No colour is stored as 0, fully transparent, even though an opacity of 255 comes
             // with it.
             Dialog.Confirm(clNone, 255);
             fs.CBBack->BtnClick();
         },
         [&] { return Line.FillSpaces()->FillHatch()->HatchInfo()->BackColor() == 0u; }},
        {"strokes on", [&] { Frame.TSMultiLines()->ToggleClickCheck(); },
         [&] { return Line.DoMultiLines(); }},
        {"stroke pos", [&] { Confirm(Frame.LineFrames(1)->EdPos(), 35); },
         [&] { return Line.MultiLines()->GetLine(1)->RelPos() == 0.35f; }},
        {"stroke width", [&] { Confirm(Frame.LineFrames(2)->EdDicke(), 60); },
         [&] { return Line.MultiLines()->GetLine(2)->RelWidth() == 0.6f; }},
        {"stroke colour",
         [&] {
             // Opacity 64 gives the alpha byte 0x40 in front of blue.
             Dialog.Confirm(clBlue, 64);
             Frame.LineFrames(0)->CBFarbe()->BtnClick();
         },
         [&] { return Line.MultiLines()->GetLine(0)->Color() == 0x400000FFu; }},
    };
    // Starting values that differ from what the cases write. If the line fill were already off or
    // the gap fill already on, the toggles would end up the wrong way round.
    Line.SetDashCap(0);
    Line.FillLine()->SetDoFill(true);
    Line.FillLine()->SetFillType(ftBlending);
    Line.FillSpaces()->SetDoFill(false);
    Line.FillSpaces()->SetFillType(ftBlending);
    Load();
    for (const auto& c : cases) {
        // Counting starts anew for each case, so a control that reports twice, or not at all, is
        // named by its own case.
        Changes.Count = 0;
        c.Act();
        EXPECT_TRUE(c.Written()) << c.Name;
        EXPECT_EQ(1, Changes.Count) << c.Name;
    }

    // A cancelled colour dialog writes and raises nothing.
    Changes.Count = 0;
    // Set before the click, since the dialog is answered while BtnClick runs.
    Dialog.Cancel();
    fl.CBBack->BtnClick();
    EXPECT_EQ(0, Changes.Count);
}

TEST_F(RahmenFrame, FillKindsEnableOnlyTheirOwnControls)
{
    const struct
    {
        // The tab's tick outranks the kind: in the last case the kind is texture, but with the
        // tick gone its controls are locked too.
        bool Ticked;
        TFillType Kind;
        bool Blend, Texture, Hatch;
    } cases[] = {{true, ftBlending, true, false, false},
                 {true, ftTexture, false, true, false},
                 {true, ftHatched, false, false, true},
                 {true, ftNone, false, false, false},
                 {false, ftTexture, false, false, false}};
    for (const auto& c : cases) {
        Line.FillLine()->SetDoFill(c.Ticked);
        Line.FillLine()->SetFillType(c.Kind);
        Load();
        const TLineFillPage& page = Frame.FillLinePage();
        EXPECT_EQ(c.Blend, page.CBBlend->Enabled()) << c.Kind << c.Ticked;
        EXPECT_EQ(c.Texture, page.MBTexture->Enabled()) << c.Kind << c.Ticked;
        EXPECT_EQ(c.Hatch, page.PnHatch->Enabled()) << c.Kind << c.Ticked;
        EXPECT_EQ(c.Kind == ftTexture && c.Ticked, page.RBTexture->isChecked() && page.Sheet->Checked());
    }
    EXPECT_EQ(0, Changes.Count);
}

class RahmenFuellungFrame : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    void SetUp() override
    {
        // The frame reads the number of selected fields through this global service, so it is set
        // before the frame is shown or given a field.
        DesignServices().Pages = &Pages;
        Feld.SetDoOuterFill(true);
        Feld.OuterFill()->SetDashStyle(edsDash31);
        // 12 tenths, which the width input shows as 1.2.
        Feld.OuterFill()->SetLineWidth(12);
        Feld.InnerFill()->SetDoFill(true);
        Frame.OnChangeRahmen = Rahmen.Handler();
        Frame.OnChangeFuellung = Fuellung.Handler();
        Frame.OnChangeDrehen = Drehen.Handler();
        Frame.show();
    }
    // The service object is a member of the fixture, so the global pointer must be cleared before
    // that object is destroyed.
    void TearDown() override { DesignServices().Pages = nullptr; }

    // The sum over all three handlers shows up an event that went to the wrong one or to more than
    // one.
    int32_t Events() const { return Rahmen.Count + Fuellung.Count + Drehen.Count; }

    TTextureFolder Textures{{QStringLiteral("Holz")}};
    TFakePages Pages;
    TNotifyCount Rahmen, Fuellung, Drehen;
    TFeldFlaeche Feld;
    TFraRahmenFuellung Frame;
};

TEST_F(RahmenFuellungFrame, LoadingRaisesNothing)
{
    // Outline and fill always have opposite states, so a frame that mixed up the two ticks would
    // be noticed in both passes.
    for (bool outline : {true, false}) {
        Feld.SetDoOuterFill(outline);
        Feld.InnerFill()->SetDoFill(!outline);
        Frame.SetFeld(&Feld);
        EXPECT_EQ(outline, Frame.DoFill());
        EXPECT_EQ(outline, Frame.FraRahmen()->CPRahmen()->Checked());
        EXPECT_EQ(!outline, Frame.FraFuellung()->CPFuellung()->Checked());
    }
    EXPECT_EQ(0, Events());
}

TEST_F(RahmenFuellungFrame, UntickingTheOutlineKeepsTheLineValues)
{
    Frame.SetFeld(&Feld);
    const QByteArray before = LineBytes(*Feld.OuterFill());
    // Unticking changes just the field's own flag. The line's bytes stay the same, so ticking
    // again brings back the old width of 1.2 along with the enabled inputs.
    Frame.FraRahmen()->CPRahmen()->CheckBox()->click();
    EXPECT_FALSE(Feld.DoOuterFill());
    EXPECT_FALSE(Frame.FraRahmen()->EdDicke()->isEnabled());
    EXPECT_FALSE(Frame.FraRahmen()->CBDashStyle()->isEnabled());
    EXPECT_EQ(before, LineBytes(*Feld.OuterFill()));
    EXPECT_EQ(1, Rahmen.Count);

    Frame.FraRahmen()->CPRahmen()->CheckBox()->click();
    EXPECT_TRUE(Feld.DoOuterFill());
    EXPECT_TRUE(Frame.FraRahmen()->EdDicke()->isEnabled());
    EXPECT_DOUBLE_EQ(1.2, Frame.FraRahmen()->EdDicke()->Value());
    EXPECT_EQ(2, Rahmen.Count);
    EXPECT_EQ(2, Events());
}

TEST_F(RahmenFuellungFrame, EachEventReachesItsHandler)
{
    Frame.SetFeld(&Feld);
    const struct
    {
        const char* Name;
        std::function<void()> Act;
        std::function<bool()> Written;
        TNotifyCount* Event;
    } cases[] = {
        {"outline width",
         [&] {
             Frame.FraRahmen()->EdDicke()->SetValue(3.0);
             Frame.FraRahmen()->EdDicke()->OnChangeValue(Frame.FraRahmen()->EdDicke());
         },
         [&] { return Feld.OuterFill()->LineWidth() == 30.0f && Feld.DoOuterFill(); }, &Rahmen},
        {"fill off", [&] { Frame.FraFuellung()->CPFuellung()->CheckBox()->click(); },
         [&] { return !Feld.InnerFill()->DoFill(); }, &Fuellung},
        {"rotate off", [&] { Frame.CBDrehen()->click(); }, [&] { return !Feld.RotateFilling(); }, &Drehen},
        {"rotate on", [&] { Frame.CBDrehen()->click(); }, [&] { return Feld.RotateFilling(); }, &Drehen},
    };
    // The order counts: the rotate box is clicked twice, first off and then on, which relies on
    // the field starting with rotation on.
    for (const auto& c : cases) {
        const int32_t before = c.Event->Count;
        const int32_t all = Events();
        c.Act();
        EXPECT_TRUE(c.Written()) << c.Name;
        EXPECT_EQ(before + 1, c.Event->Count) << c.Name;
        // The total also rises by just one, so neither of the other two handlers was called along
        // with the expected one.
        EXPECT_EQ(all + 1, Events()) << c.Name;
    }
}

TEST_F(RahmenFuellungFrame, TheRotateBoxShowsOnlyForOneSelectedField)
{
    const struct
    {
        int32_t Selected;
        bool Visible;
    } cases[] = {{1, true}, {2, false}, {0, false}};
    // Rotation is off throughout, so a load that wrote a default back, or ticked the box while
    // hiding it, would show up in the checks below.
    Feld.SetRotateFilling(false);
    for (const auto& c : cases) {
        // The count is changed before SetFeld, because the visibility of the box is checked after
        // a fresh load of the same field. The box is hidden for several selected fields and also
        // for none.
        Pages.Count = c.Selected;
        Frame.SetFeld(&Feld);
        EXPECT_EQ(c.Visible, Frame.CBDrehen()->isVisible()) << c.Selected;
        EXPECT_FALSE(Frame.CBDrehen()->isChecked());
        EXPECT_FALSE(Feld.RotateFilling());
    }
    EXPECT_EQ(0, Events());
}

} // namespace

} // namespace RahmenFuellungFrameTest
