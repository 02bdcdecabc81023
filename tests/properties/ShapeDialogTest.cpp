// The shape frames and the free-shape field dialog.
#include "document/QorDocument.h"
#include "fields/ui/FeldShapeDlg.h"

#include "TestSupport.h"
#include "app/ProgOptionen.h"
#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/UndoRedo.h"
#include "fields/FeldShape.h"
#include "fields/ui/Frame_ObjShape.h"
#include "fields/ui/Frame_Shape.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "properties/DlgResults.h"
#include "properties/Frame_DlgButtons.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtThumbnails.h"

#include <QtTest/QTest>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ShapeDialogTest {

namespace {

// Comparing two of these records covers everything _Write puts out, not just the properties a test
// names.
QByteArray Record(TFeldBasis* Feld)
{
    return WrittenBytes([&](TWriter& Writer) { Feld->_Write(&Writer); });
}

// Calls the change handler itself after setting the value, so a test does not depend on whether
// SetValue reports. The handler must be set by then.
void Confirm(TFloatInput* Input, double Value)
{
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

// Picks a form in the grid by a click on its cell.
void Pick(TBitmapGrid* Grid, intptr_t Form)
{
    for (int32_t row = 0; row < Grid->RowCount(); ++row)
        for (int32_t col = 0; col < Grid->ColCount(); ++col)
            if (Grid->GetData(col, row) == Form) {
                // Scrolls first, because the click needs the cell's position in the visible part
                // of the grid; a rectangle read before scrolling would be out of date. The click
                // goes to the middle of the cell.
                Grid->SetTopRow(row);
                const TRect r = Grid->CellRect(col, row);
                QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {},
                                  QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                return;
            }
    // Does not stop the test; the caller goes on with the form unchanged.
    ADD_FAILURE() << "form " << Form << " not in the grid";
}

class ShapeFrames : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitializeGdiPStuff();
        InitializeShapeModel();
    }
    static void TearDownTestSuite() { FinalizeShapeModel(); }

    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldShape* Feld = nullptr;
    // Owns the field, while Feld is a plain pointer to it that stays usable when a derived fixture
    // gives ownership away. Region is declared earlier and so outlives the field built on it.
    std::unique_ptr<TFeldShape> Own;

    ShapeFrames()
    {
        Region.ChangeSize(1000, 600);
        Own = std::make_unique<TFeldShape>(&Region, nullptr, 100, 50);
        Feld = Own.get();
        Feld->SetWidth(300);
        Feld->SetHeight(200);
    }
};

TEST_F(ShapeFrames, AdjustGroupPageAndLabelsFollowTheForm)
{
    // Labels pairs a value number from 1 to 4 with its caption. The two-value kinds keep the
    // numbering of the four sides, so left and right are 4 and 2. Values not listed must have an
    // empty label.
    struct TRow
    {
        TGPExtShapeForm Form;
        TGPExtAlterValues Kind;
        std::vector<std::pair<int32_t, const char*>> Labels;
    };
    const std::vector<TRow> rows = {
        {esfRectangle, eavNone, {}},
        {esfRoundRect, eavCorners, {{1, "Oben/links:"}, {2, "Oben/rechts:"}, {3, "Unten/rechts:"}, {4, "Unten/links:"}}},
        {esfRoundRect1, eavTL_BR, {{1, "Oben/links:"}, {3, "Unten/rechts:"}}},
        {esfRectHKoncav, eavLeftRight, {{4, "Links:"}, {2, "Rechts:"}}},
        {esfRectVKoncav, eavTopBottom, {{1, "Oben:"}, {3, "Unten:"}}},
        {esfRectKoncav, eavSides, {{1, "Oben:"}, {2, "Rechts:"}, {3, "Unten:"}, {4, "Links:"}}},
        {esfFahne1, eavNone, {}},
    };
    TFraObjShape frame;
    // Qt reports a child as visible only when its window is shown, so the isVisible checks need
    // this.
    frame.show();
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Form));
        Feld->SetOuterForm(row.Form);
        frame.SetInfos(Feld);
        TFraShape* adjust = frame.FraOFShape();
        const bool shown = row.Kind != eavNone;
        EXPECT_EQ(frame.GBOFAnpassungen()->Enabled(), shown);
        EXPECT_EQ(adjust->isVisible(), shown);
        EXPECT_EQ(frame.BGOuterForm()->Value(), row.Form);
        if (!shown)
            continue;
        // Selects the four single values directly in the data, past the frame's buttons, so
        // UpdateProperties has to be called to bring the frame into line.
        Feld->OFPolygons()->PolygonInfos()->SetSymetrisch(false);
        adjust->UpdateProperties(row.Kind);
        EXPECT_EQ(adjust->PCVerschieden()->ActivePage(), adjust->Page(row.Kind));
        for (int32_t value = 1; value <= 4; ++value) {
            QString expected;
            for (const auto& [v, label] : row.Labels)
                if (v == value)
                    expected = QString::fromUtf8(label);
            EXPECT_EQ(adjust->LabelOf(adjust->FIValue(value)), expected) << value;
        }
    }
}

TEST_F(ShapeFrames, SwitchingEqualAndDifferentKeepsTheValuesAndTheOutlineFollows)
{
    Feld->SetOuterForm(esfRoundRect);
    TGPExtPolygonInfos* infos = Feld->OFPolygons()->PolygonInfos();
    TFraShape frame;
    frame.SetInfos(infos, eavCorners);
    int changes = 0;
    frame.OnChange = [&](QObject*) { ++changes; };
    EXPECT_TRUE(frame.RBGleicheWerte()->isChecked());
    EXPECT_TRUE(frame.FIGleich()->isEnabled());
    EXPECT_FALSE(frame.GBVerschieden()->Enabled());
    Confirm(frame.FIGleich(), 10);

    // Uses a fixed box of 400 by 400, so that two outlines can differ only through the polygon's
    // own values.
    const auto outline = [&] {
        TGPGraphicsPath path(FillModeAlternate);
        Feld->OFPolygons()->GetPath(&path, {0, 0, 400, 400});
        std::vector<TGPPointF> pts(size_t(path.GetPointCount()));
        path.GetPathPoints(pts.data(), int32_t(pts.size()));
        return pts;
    };
    const auto equal = outline();
    frame.RBVerschieden()->click();
    EXPECT_FALSE(infos->Symetrisch());
    EXPECT_FALSE(frame.FIGleich()->isEnabled());
    EXPECT_TRUE(frame.GBVerschieden()->Enabled());
    Confirm(frame.FIValue(1), 50);
    const auto different = outline();
    EXPECT_NE(different, equal) << "the four single values reach the outline";
    frame.RBGleicheWerte()->click();
    // Switching must only choose which set of values applies. Copying one set over the other would
    // break this comparison or the one after the next click.
    EXPECT_EQ(outline(), equal);
    frame.RBVerschieden()->click();
    EXPECT_EQ(outline(), different);
    EXPECT_FLOAT_EQ(infos->AltValue(), 10);
    EXPECT_FLOAT_EQ(infos->AltValue1(), 50);
    // These three were never edited and keep 20; the common value 10 was not copied into them.
    for (float v : {infos->AltValue2(), infos->AltValue3(), infos->AltValue4()})
        EXPECT_FLOAT_EQ(v, 20);
    // Two confirmed values and three clicks on the radio buttons, one report each.
    EXPECT_EQ(changes, 5);
}

TEST_F(ShapeFrames, GridOfAllFormsAndPickingTheCurrentOneKeepsTheOutline)
{
    TFraObjShape frame;
    TBitmapGrid* grid = frame.BGOuterForm();
    // Leaves 400 pixels for the cells after frame and scroll bar. The counts below belong to this
    // width: ten columns put 438 forms into 43 full rows and a last one of 8.
    grid->resize(400 + 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width(), grid->height());
    frame.show();
    frame.SetInfos(Feld);
    EXPECT_EQ(grid->Count(), 438);
    EXPECT_EQ(grid->ColCount(), 10);
    EXPECT_EQ(grid->RowCount(), 44);

    int changes = 0;
    frame.OnShapeChanged = [&](QObject*) { ++changes; };
    const TGPExtPolygon* before = Feld->OFPolygons()->Polygons(0);
    Pick(grid, Feld->OuterForm());
    EXPECT_EQ(Feld->OFPolygons()->Polygons(0), before) << "the current form is not rebuilt";
    Pick(grid, esfRectHKoncav);
    EXPECT_EQ(Feld->OuterForm(), esfRectHKoncav);
    EXPECT_TRUE(frame.FraOFShape()->isVisible());
    // Picking the current form is reported too, although nothing is rebuilt: one report for it and
    // one for the new form.
    EXPECT_EQ(changes, 2);
}

class ShapeDialog : public ShapeFrames
{
protected:
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    std::function<void(TDlgFeldShape*)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;

    ShapeDialog()
    {
        // Gives up ownership before the field joins the list, so that Own does not delete it as
        // well. Feld still points to it.
        Own.release();
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Felder.Add(Feld);
        Feld->SetText(QStringLiteral("Hallo"));
        OldRun = TFeldDlgBasis::RunModal;
        // Replaces the modal loop, which would wait for a user. The form is shown, the script
        // plays the user, and a form still visible afterwards is answered with mrDlgNo, so a
        // script that ends early counts as cancelled.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlgFeldShape*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    ~ShapeDialog() override
    {
        // The replacement captures this fixture and must go before it does. The list is emptied
        // while Region still exists, since the members of the base class are destroyed only after
        // this destructor.
        TFeldDlgBasis::RunModal = OldRun;
        TDlgFeldShape::FreeState();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
};

TEST_F(ShapeDialog, PagesAndOneStepOnConfirmation)
{
    const QStringList captions = {"Äußere Form",       "Text + Schrift", "Textformatierung",
                                  "Schrifteffekte",    "Rahmen + Füllung", "Formschatten",
                                  "Lage + Größe des Shapes", "Einrastpunkt"};
    Feld->SetIstNeu(true);
    Script = [&](TDlgFeldShape* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Eigenschaften des Shapes:"));
        // ASSERT leaves only the script, not the test; it keeps the loop from asking for pages
        // that do not exist.
        ASSERT_EQ(F->PageControl1->PageCount(), 8);
        for (int32_t i = 0; i < 8; ++i)
            EXPECT_EQ(F->PageControl1->Pages(i)->Caption(), captions[i]);
        F->PageControl1->SetActivePageIndex(0);
        Pick(F->FraObjShape->BGOuterForm(), esfRoundRect);
        F->FraObjShape->FraOFShape()->RBVerschieden()->click();
        Confirm(F->FraObjShape->FraOFShape()->FIValue(1), 50);
        F->SetModalResult(mrDlgYes);
    };
    EXPECT_TRUE(TDlgFeldShape::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(Feld->OuterForm(), esfRoundRect);
    EXPECT_FLOAT_EQ(Feld->OFPolygons()->PolygonInfos()->AltValue1(), 50);
    // Form, switch and value were three edits, but confirming makes one undo step. Its text
    // depends on IstNeu, and newer steps are added at the end.
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(Undo.UndoItem(0)->FText, QStringLiteral("neu"));

    Feld->SetIstNeu(false);
    Script = [&](TDlgFeldShape* F) {
        Pick(F->FraObjShape->BGOuterForm(), esfRectKoncav);
        F->SetModalResult(mrDlgYes);
    };
    EXPECT_TRUE(TDlgFeldShape::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    ASSERT_EQ(Undo.UndoCount(), 2);
    EXPECT_EQ(Undo.UndoItem(1)->FText, QStringLiteral("geändert"));
}

TEST_F(ShapeDialog, CancelAfterAnotherFormGivesTheFieldBackByteForByte)
{
    Feld->SetOuterForm(esfRoundRect);
    // Called before the record is taken, so whatever it changes is already part of the state to be
    // compared.
    Feld->ResetTextChars();
    const QByteArray before = Record(Feld);
    Script = [&](TDlgFeldShape* F) {
        Pick(F->FraObjShape->BGOuterForm(), esfRectVKonvex);
        F->FraObjShape->FraOFShape()->RBVerschieden()->click();
        Confirm(F->FraObjShape->FraOFShape()->FIValue(3), 70);
        // The dialog works on the field itself, so cancelling has to restore it rather than drop a
        // copy.
        EXPECT_EQ(Feld->OuterForm(), esfRectVKonvex) << "edited live";
        F->SetModalResult(mrDlgNo);
    };
    EXPECT_FALSE(TDlgFeldShape::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_EQ(Feld->OuterForm(), esfRoundRect);
    // Also covers what is not checked by name, such as the value 70 and the switch to different
    // values.
    EXPECT_EQ(Record(Feld), before);
    EXPECT_EQ(Undo.UndoCount(), 0);
}

} // namespace

} // namespace ShapeDialogTest
