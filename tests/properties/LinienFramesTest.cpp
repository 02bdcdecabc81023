// The rounding, bulge and line frames: loading writes and reports nothing, each control writes
// its record in tenths of a millimetre and reports once, the lines list's buttons and the parts
// shown by form kind.
#include "TestSupport.h"
#include "controls/InputGrid.h"
#include "fields/RahmenLinie.h"
#include "foundation/ObjPool.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Typen.h"
#include "properties/FormFrameParts.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_Linien.h"
#include "properties/Frame_RahmenLinien.h"
#include "properties/Frame_Rundungen.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include <cmath>
#include <functional>
#include <memory>

namespace LinienFramesTest {

namespace {

// Works on the input as a user would: focus, replace the shown text, confirm with Return.
// ASSERT_TRUE leaves this helper but not the calling test, so after a disabled input the caller's
// remaining checks still run.
void Enter(TFloatInput* Input, const QString& Text)
{
    ASSERT_TRUE(Input->isEnabled());
    Input->Edit()->setFocus();
    // With the old text selected the first key replaces it. Without this the typed digits would be
    // added to the ones already shown, so "30" typed into "5,0" would give some other number.
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// Records range errors: the three texts belong to the latest report, and Count tells a single
// report from a repeated one.
struct TRange
{
    QString Min, Max, Value;
    int Count = 0;
    // The returned handler captures this object by pointer and writes into it, so it works for
    // this TRange and not for a copy, and may run only while the object exists.
    TInputRangeError Handler()
    {
        return [this](QObject*, const QString& A, const QString& B, const QString& V) {
            Min = A, Max = B, Value = V, ++Count;
        };
    }
};

// The comparison is exact, so the frame has to round as the integer division here does. With a
// bevel at x 4 that is 201 wide and a title 100 wide, the title must stand at 4 + 101 / 2 = 54.
bool TitleCentred(const QLabel* Title, const QWidget* Bevel)
{
    return Title->x() == Bevel->x() + (Bevel->width() - Title->width()) / 2;
}

// A shown window holding the frame under test.
template <class TFrame> class FrameHost : public ::testing::Test
{
protected:
    // Must stay declared before Frame: members are initialised in this order and the frame takes
    // the window as its parent.
    QWidget Window;
    // Owned by Window as its child, so the fixture has no delete for it.
    TFrame* Frame = new TFrame(&Window);
    int Changes = 0;
    // Keeps the latest sender. The tests reset Changes but not this, so a sender check proves
    // something only together with a count above zero.
    QObject* Sender = nullptr;
    TRange Range;

    FrameHost()
    {
        Window.resize(Frame->width() + 20, Frame->height() + 20);
        Window.show();
    }
    // The tests hook this to OnChange themselves, mostly before loading, so that a report sent
    // during loading is counted as well.
    void Count(QObject* S)
    {
        ++Changes;
        Sender = S;
    }
};

using RoundingFrame = FrameHost<TFraRundungen>;
using BulgeFrame = FrameHost<TFraBuchtung>;
using LinesFrame = FrameHost<TFraLinien>;
using FrameLinesFrame = FrameHost<TFraRahmenLinien>;

} // namespace

TEST_F(RoundingFrame, LoadShowsMillimetresAndWritesNothing)
{
    int recordChanges = 0;
    // The record has a change callback of its own, apart from the frame's OnChange. Watching both
    // shows a load that sets a value as well as one that merely reports.
    TRundungenInfos infos([&](TRundungenInfos*) { ++recordChanges; });
    infos.SetEckeOR(false);
    infos.SetEckeUL(false);
    infos.SetRundungG(false);
    infos.SetRundungA(125);
    infos.SetRundungH(40);
    infos.SetRundungV(75);
    // A snapshot of the record in its written form. Comparing bytes also covers values that have
    // no check of their own below.
    const QByteArray before = WrittenBytes([&](TWriter& w) { infos.Write(w); });
    // Drops whatever the setters above have counted, so that the later check for zero concerns the
    // loading alone.
    recordChanges = 0;
    Frame->OnChange = [this](QObject* S) { Count(S); };

    // The second argument picks the wording: false gives "Abflachungen", true gives "Rundungen".
    // ChangeTyp below switches it without loading the record again.
    Frame->SetInfos(&infos, false);
    // The record holds tenths of a millimetre and the input shows millimetres with a decimal
    // comma: 125 / 10 gives "12,5", and 40 keeps its zero as "4,0".
    EXPECT_EQ(Frame->FIRundungA->Edit()->text(), "12,5");
    EXPECT_EQ(Frame->FIRundungH->Edit()->text(), "4,0");
    EXPECT_EQ(Frame->FIRundungV->Edit()->text(), "7,5");
    // RundungG is false, so the radio button for different radii is on and its panel is the
    // enabled one, while the panel of the common radius is disabled.
    EXPECT_TRUE(Frame->RBRundungU->isChecked());
    EXPECT_FALSE(Frame->PnRundungG->isEnabled());
    EXPECT_TRUE(Frame->PnRundungU->isEnabled());
    // The setup cleared just OR and UL. The ticks at OL and UR therefore show that a new record
    // starts with those corners on.
    EXPECT_TRUE(Frame->CBEckeOL->isChecked());
    EXPECT_FALSE(Frame->CBEckeOR->isChecked());
    EXPECT_FALSE(Frame->CBEckeUL->isChecked());
    EXPECT_TRUE(Frame->CBEckeUR->isChecked());
    EXPECT_EQ(Frame->LbTitel->text(), " Abflachungen: ");
    EXPECT_TRUE(TitleCentred(Frame->LbTitel, Frame->Bevel1));
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(recordChanges, 0);
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { infos.Write(w); }), before);

    // The two titles differ in length, so the label has to be centred again after the new text is
    // set.
    Frame->ChangeTyp(true);
    EXPECT_EQ(Frame->LbTitel->text(), " Rundungen: ");
    EXPECT_TRUE(TitleCentred(Frame->LbTitel, Frame->Bevel1));
    // the right-hand parts keep to the widened frame's edge
    const int gap = Frame->width() - Frame->PnRundungU->x();
    Frame->resize(Frame->width() + 100, Frame->height());
    EXPECT_EQ(Frame->width() - Frame->PnRundungU->x(), gap);
    EXPECT_TRUE(TitleCentred(Frame->LbTitel, Frame->Bevel1));
}

TEST_F(RoundingFrame, EachControlWritesAndReportsOnce)
{
    // Act works the control, Stored inspects the record afterwards. Each case starts from a fresh
    // record, so its expectation doesn't depend on the cases before it.
    struct TCase
    {
        const char* Name;
        std::function<void(TFraRundungen&)> Act;
        std::function<bool(const TRundungenInfos&)> Stored;
    };
    // 30 is the upper bound and must still be accepted; the range test below shows 31 refused.
    // 12,3 has to arrive as exactly 123, because the comparison allows no remainder from
    // multiplying a fraction by ten. Switching to different radii must leave the three stored
    // radii 50, 50 and 100 alone.
    const TCase cases[] = {
        {"30 into the common radius", [](TFraRundungen& F) { Enter(F.FIRundungA, "30"); },
         [](const TRundungenInfos& I) { return I.RundungA() == 300.0f; }},
        {"12,3 into the common radius", [](TFraRundungen& F) { Enter(F.FIRundungA, "12,3"); },
         [](const TRundungenInfos& I) { return I.RundungA() == 123.0f; }},
        {"top-right corner", [](TFraRundungen& F) { F.CBEckeOR->click(); },
         [](const TRundungenInfos& I) { return I.EckeOR(); }},
        {"different radii",
         [](TFraRundungen& F) {
             F.RBRundungU->click();
             EXPECT_TRUE(F.PnRundungU->isEnabled());
             EXPECT_FALSE(F.PnRundungG->isEnabled());
         },
         [](const TRundungenInfos& I) {
             return !I.RundungG() && I.RundungA() == 50.0f && I.RundungH() == 50.0f && I.RundungV() == 100.0f;
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRundungenInfos infos;
        infos.SetRundungG(true);
        infos.SetRundungA(50);
        infos.SetRundungH(50);
        infos.SetRundungV(100);
        Frame->SetInfos(&infos, true);
        Frame->OnChange = [this](QObject* S) { Count(S); };
        // Reset after SetInfos, so that the count of one belongs to the action. The handler from
        // the previous round is still attached while the next record is loaded.
        Changes = 0;
        c.Act(*Frame);
        EXPECT_TRUE(c.Stored(infos));
        EXPECT_EQ(Changes, 1);
        EXPECT_EQ(Sender, Frame);
    }
}

TEST_F(RoundingFrame, ValueOutOfRangeIsReportedAndNotStored)
{
    TRundungenInfos infos;
    infos.SetRundungG(true);
    infos.SetRundungA(50);
    Frame->SetInfos(&infos, true);
    Frame->SetOnRangeError(Range.Handler());
    Frame->OnChange = [this](QObject* S) { Count(S); };
    // Just above the limit: 31 mm would be 310 in the record, while the largest accepted input is
    // 30 mm.
    Enter(Frame->FIRundungA, "31");
    EXPECT_EQ(Range.Count, 1);
    // The bounds reach the handler as finished texts in millimetres, with comma and one decimal,
    // and not as the record's tenths.
    EXPECT_EQ(Range.Min, "0,0");
    EXPECT_EQ(Range.Max, "30,0");
    // A refused input leaves the old radius in place and sends no change report, so the owner
    // hears of the range error alone.
    EXPECT_EQ(infos.RundungA(), 50.0f);
    EXPECT_EQ(Changes, 0);
}

TEST_F(BulgeFrame, RestrictionsSetTitleLimitsAndSides)
{
    struct TCase
    {
        // The two flags work independently: the first decides title and lower limit, the second
        // whether the left and right inputs are shown. Therefore the four combinations are run.
        bool NurAus, NurObenUnten;
        const char* Title;
        double Min;
    };
    const TCase cases[] = {
        {false, false, " Aus- und Einbuchtungen: ", -30},
        {true, false, " Ausbuchtungen: ", 0},
        {true, true, " Ausbuchtungen: ", 0},
        {false, true, " Aus- und Einbuchtungen: ", -30},
    };
    // The cases share one frame, so a load must also undo the previous limits. Between the third
    // and the fourth the minimum goes from 0 back to -30.
    for (const TCase& c : cases) {
        // Two cases share each title, so the second flag is appended to tell them apart in a
        // failure message, as in " Ausbuchtungen: 1".
        SCOPED_TRACE(c.Title + QString::number(c.NurObenUnten).toStdString());
        TBuchtungenInfos infos;
        // -20 is 2 mm inwards and lies below the minimum of 0 in the outward-only cases. Loading
        // must not clamp it, or opening the frame would alter the stored form.
        infos.SetBuchtungO(-20);
        infos.SetBuchtungR(15);
        infos.SetBuchtungU(50);
        infos.SetBuchtungL(-5);
        const QByteArray before = WrittenBytes([&](TWriter& w) { infos.Write(w); });
        Frame->OnChange = [this](QObject* S) { Count(S); };
        Changes = 0;
        Frame->SetInfos(&infos, c.NurAus, c.NurObenUnten);
        EXPECT_EQ(Frame->LbTitel->text(), c.Title);
        EXPECT_TRUE(TitleCentred(Frame->LbTitel, Frame->Bevel1));
        for (TFloatInput* input :
             {Frame->FIBuchtungO, Frame->FIBuchtungR, Frame->FIBuchtungU, Frame->FIBuchtungL}) {
            EXPECT_EQ(input->Min(), c.Min);
            EXPECT_EQ(input->Max(), 30.0);
        }
        // isHidden asks for the widget's own hidden state, so the result doesn't depend on whether
        // the parents are on screen.
        EXPECT_EQ(Frame->PnBuchtungL->isHidden(), c.NurObenUnten);
        EXPECT_EQ(Frame->PnBuchtungR->isHidden(), c.NurObenUnten);
        // a stored inward bulge stays shown and stored, also where only outward ones are allowed
        EXPECT_EQ(Frame->FIBuchtungO->Edit()->text(), "-2,0");
        EXPECT_EQ(Frame->FIBuchtungR->Edit()->text(), "1,5");
        EXPECT_EQ(Changes, 0);
        EXPECT_EQ(WrittenBytes([&](TWriter& w) { infos.Write(w); }), before);

        // 4,5 mm is stored as 45. The top bulge must still be -20 afterwards: storing one side
        // must not write the others back, least of all clamped to the limits in force.
        Enter(Frame->FIBuchtungU, "4,5");
        EXPECT_EQ(infos.BuchtungU(), 45.0f);
        EXPECT_EQ(infos.BuchtungO(), -20.0f);
        EXPECT_EQ(Changes, 1);
    }
}

TEST_F(BulgeFrame, TopAndBottomInputsStayInTheMiddleWhenWidened)
{
    // Measured before the first resize, as the share of the width at which the inputs start. The
    // later positions are judged against it.
    const double ratio = double(Frame->FIBuchtungO->x()) / Frame->width();
    // Both widths are computed from the original width before the loop starts. From 400 the frame
    // goes to 800 and then to 437, so the second step also tests shrinking.
    for (int width : {Frame->width() * 2, Frame->width() + 37}) {
        Frame->resize(width, Frame->height());
        // One pixel of tolerance covers rounding to whole pixels: a ratio of 0.375 at width 437
        // gives 163.875, so 163 and 164 both pass.
        EXPECT_LE(std::abs(Frame->FIBuchtungO->x() - ratio * width), 1.0);
        EXPECT_LE(std::abs(Frame->FIBuchtungU->x() - ratio * width), 1.0);
        // The right margin is 6 pixels at 96 dpi and grows with the screen: at 144 dpi it is 6 *
        // 144 / 96 = 9.
        EXPECT_EQ(Frame->PnBuchtungR->x() + Frame->PnBuchtungR->width() + 6 * Frame->logicalDpiX() / 96,
                  width);
        EXPECT_TRUE(TitleCentred(Frame->LbTitel, Frame->Bevel1));
    }
}

TEST_F(LinesFrame, ButtonsFollowTheRowsAndNewLinesCopyTheCurrentOne)
{
    // The three numbers are thickness, gap and delta in tenths of a millimetre. They differ from
    // each other and from the default line, so a copy that mixes them up or falls back to defaults
    // is noticed.
    TRahmenInfos infos(rletRund, 0x80FF0000u, 5.0f, 10.0f, 30.0f);
    Frame->SetInfos(&infos);
    Frame->OnChange = [this](QObject* S) { Count(S); };
    ASSERT_EQ(Frame->Grid->RowCount(), 1);
    // one line: nothing to remove or move
    for (QPushButton* b : {Frame->BtnDelete, Frame->BtnToTop, Frame->BtnUp, Frame->BtnDown, Frame->BtnToEnd})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    // The arguments are column, then row. Columns 0, 2 and 4 show the thickness 5, the gap 10 and
    // the delta 30 of the single line.
    EXPECT_EQ(Frame->Grid->GetCellText(0, 0), "0,5 mm");
    EXPECT_EQ(Frame->Grid->GetCellText(2, 0), "1,0 mm");
    EXPECT_EQ(Frame->Grid->GetCellText(4, 0), "3,0 mm");
    EXPECT_EQ(Frame->BtnToEnd->toolTip(), "Verschiebt die ausgewählte\nLinie an das Ende (Innen)");

    Frame->BtnAdd->click();
    // Fatal on purpose, because the next line fetches the second entry and the checks after it
    // dereference the pointer.
    ASSERT_EQ(infos.Count(), 2);
    const TRLinienInfo* copy = infos.GetLinie(1);
    EXPECT_EQ(copy->Typ(), rletRund);
    EXPECT_EQ(copy->Farbe(), 0x80FF0000u);
    EXPECT_EQ(copy->Dicke(), 5.0f);
    EXPECT_EQ(copy->Abstand(), 10.0f);
    EXPECT_EQ(copy->Delta(), 30.0f);
    // The copy must belong to the list it was added to, beyond having equal values.
    EXPECT_EQ(copy->Parent(), &infos);
    // Asks for at least one report and leaves open how many one click sends; the same holds for
    // moving and deleting below.
    EXPECT_GE(Changes, 1);
    // the new last row is current
    EXPECT_EQ(Frame->Grid->Row(), 1);
    EXPECT_TRUE(Frame->BtnDelete->isEnabled());
    EXPECT_TRUE(Frame->BtnUp->isEnabled());
    EXPECT_TRUE(Frame->BtnToTop->isEnabled());
    EXPECT_FALSE(Frame->BtnDown->isEnabled());
    EXPECT_FALSE(Frame->BtnToEnd->isEnabled());

    // a move takes the current line along and reports
    infos.GetLinie(1)->SetDicke(7.0f);
    Changes = 0;
    Frame->BtnToTop->click();
    EXPECT_EQ(infos.GetLinie(0)->Dicke(), 7.0f);
    EXPECT_EQ(Frame->Grid->Row(), 0);
    EXPECT_GE(Changes, 1);
    EXPECT_FALSE(Frame->BtnUp->isEnabled());
    EXPECT_TRUE(Frame->BtnToEnd->isEnabled());

    Changes = 0;
    Frame->BtnDelete->click();
    EXPECT_EQ(infos.Count(), 1);
    // The deleted line is the moved one with 7, which was current in row 0. The original with 5
    // must be what is left.
    EXPECT_EQ(infos.GetLinie(0)->Dicke(), 5.0f);
    EXPECT_GE(Changes, 1);
    EXPECT_FALSE(Frame->BtnDelete->isEnabled());

    // enabling again recomputes the buttons
    Frame->SetEnabled(false);
    Frame->SetEnabled(true);
    EXPECT_FALSE(Frame->BtnDelete->isEnabled());
}

TEST_F(LinesFrame, InsertIntoAnEmptyListGivesTheDefaultLine)
{
    // This constructor creates no line, so there is no current one to copy and the frame has to
    // supply its own values. No OnChange is attached either, so the click must work without a
    // handler.
    TRahmenInfos infos(ftRechteck);
    Frame->SetInfos(&infos);
    Frame->BtnInsert->click();
    ASSERT_EQ(infos.Count(), 1);
    const TRLinienInfo* linie = infos.GetLinie(0);
    EXPECT_EQ(linie->Typ(), rletEckig);
    EXPECT_EQ(linie->Farbe(), 0xFF000000u);
    EXPECT_EQ(linie->Dicke(), 2.0f);
    EXPECT_EQ(linie->Abstand(), 4.0f);
    EXPECT_EQ(linie->Delta(), 20.0f);
}

TEST_F(LinesFrame, ThicknessOutOfRangeIsRefusedNamingTheBounds)
{
    TRahmenInfos infos(rletEckig, 0xFF000000u, 2.0f, 4.0f, 20.0f);
    Frame->SetInfos(&infos);
    Frame->OnRangeError = Range.Handler();
    Frame->OnChange = [this](QObject* S) { Count(S); };
    // QApplication::focusWidget returns a widget only for the active window, so without this the
    // search for the cell editor below could end with null.
    QApplication::setActiveWindow(&Window);
    Frame->Grid->setFocus();
    Frame->Grid->FocusCell(TFraLinien::spDicke, 0);
    // The grid's editor is reached through the keyboard focus that FocusCell gives it. The cast
    // yields null if something else has the focus, and the ASSERT stops there.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "9,5");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Range.Count, 1);
    EXPECT_EQ(Range.Min, "0,1");
    EXPECT_EQ(Range.Max, "9,0");
    EXPECT_EQ(Range.Value, "9,5");
    // The refused 9,5 mm would have been 95; the line keeps its 2.
    EXPECT_EQ(infos.GetLinie(0)->Dicke(), 2.0f);

    // The second attempt confirms by leaving the cell instead of pressing Return. The editor is
    // looked up again, since the earlier pointer need not belong to the editor now open.
    Frame->Grid->FocusCell(TFraLinien::spDicke, 0);
    edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "1,5");
    Frame->Grid->FocusCell(TFraLinien::spAbstand, 0);
    // Moving on to the next column has stored 1,5 mm as 15.
    EXPECT_EQ(infos.GetLinie(0)->Dicke(), 15.0f);
    EXPECT_GE(Changes, 1);
}

namespace {

// The order counts: FillFormen adds the entries in this sequence, so an index here equals the
// index in the combo box. "Kissen" is number 5, which the nutrition test relies on.
const struct
{
    const char* Caption;
    TFormTyp Form;
} Formen[] = {
    {"Rechteck", ftRechteck},  {"Abgerundetes Rechteck", ftRoundRect},
    {"Achteck", ftAchteck},    {"Oval", ftOval},
    {"Sechseck", ftSechseckH}, {"Kissen", ftKissen},
    {"Raute", ftRaute},
};

void FillFormen(TFraRahmenLinien& Frame)
{
    for (const auto& f : Formen)
        Frame.AddFormTyp(f.Caption, f.Form);
}

// Imitates a user's choice. Setting the index in code doesn't emit activated, so the signal is
// sent by hand. A form that is not in the table changes nothing.
void Choose(TFraRahmenLinien& Frame, TFormTyp Form)
{
    for (int i = 0; i < int(std::size(Formen)); ++i)
        if (Formen[i].Form == Form) {
            Frame.CBRahmenTyp->setCurrentIndex(i);
            Q_EMIT Frame.CBRahmenTyp->activated(i);
        }
}

} // namespace

TEST_F(FrameLinesFrame, FormKindShowsItsParts)
{
    struct TCase
    {
        TFormTyp Form;
        // The flags tell which part is visible; Ecken stands for the two list columns for corners
        // and size, which appear for the rectangle.
        bool Rundungen, Buchtung, AlteForm, Ecken;
        const char* Titel;
    };
    // "Raute" is outside the table: the parts stay as the hexagon left them
    const TCase cases[] = {
        {ftRoundRect, true, false, false, false, " Rundungen: "},
        {ftOval, false, false, false, false, " Abflachungen: "},
        {ftAchteck, true, false, false, false, " Abflachungen: "},
        {ftKissen, false, true, false, false, " Abflachungen: "},
        {ftRechteck, false, false, false, true, " Abflachungen: "},
        {ftSechseckH, false, false, true, false, " Abflachungen: "},
        {ftRaute, false, false, true, false, " Abflachungen: "},
    };
    FillFormen(*Frame);
    TRahmenInfos infos(ftRechteck, 0xFF000000u, 2.0f);
    Frame->SetInfos(&infos);
    Frame->SetOnChange([this](QObject* S) { Count(S); });
    // The order matters. The record starts as a rectangle and the first case chooses another form,
    // so each step is a real change, and the last case needs the hexagon directly before it.
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Form));
        Changes = 0;
        Choose(*Frame, c.Form);
        EXPECT_EQ(infos.Form()->Form(), c.Form);
        // Showing, hiding and moving the parts must not add reports of their own. The sender is
        // the outer frame here, unlike for a change inside a part.
        EXPECT_EQ(Changes, 1);
        EXPECT_EQ(Sender, Frame);
        EXPECT_EQ(!Frame->FraRundungen->isHidden(), c.Rundungen);
        EXPECT_EQ(!Frame->FraBuchtung->isHidden(), c.Buchtung);
        EXPECT_EQ(!Frame->PnAlteForm->isHidden(), c.AlteForm);
        EXPECT_EQ(Frame->FraLinien->Grid->Columns()[TFraLinien::spEcken]->Visible(), c.Ecken);
        EXPECT_EQ(Frame->FraLinien->Grid->Columns()[TFraLinien::spGroesse]->Visible(), c.Ecken);
        EXPECT_EQ(Frame->FraRundungen->LbTitel->text(), c.Titel);
        // the shown part stands at the top of the box, the lines list right below it
        int below = 0;
        // At most one of the three is shown. For the oval and the rectangle none is, so below
        // stays 0 and the lines list itself stands at the top.
        for (QWidget* part :
             {static_cast<QWidget*>(Frame->FraRundungen), static_cast<QWidget*>(Frame->FraBuchtung),
              static_cast<QWidget*>(Frame->PnAlteForm)})
            if (!part->isHidden()) {
                EXPECT_EQ(part->y(), 0);
                below = part->height();
            }
        EXPECT_FALSE(Frame->FraLinien->isHidden());
        EXPECT_EQ(Frame->FraLinien->y(), below);
    }
    // a change in a part reaches the owner with the part as sender
    Choose(*Frame, ftRoundRect);
    // The choice of the form has just been counted, so it is cleared before the click in the part.
    Changes = 0;
    Frame->FraRundungen->CBEckeOL->click();
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Sender, Frame->FraRundungen);
}

TEST_F(FrameLinesFrame, NutritionLoadingWritesNothingAndSwitchesTheLines)
{
    FillFormen(*Frame);
    // The record is filled with things this way of loading restricts or doesn't show: an inward
    // bulge, a switched-off line list and the old-form flag. The byte comparison then proves they
    // all survive.
    TRahmenInfos infos(ftKissen, 0xFF112233u, 3.0f);
    infos.Add(rletSchraeg, 0x80FFFFFFu, 4.0f, 6.0f, 25.0f);
    infos.SetLinienAnz(false);
    infos.Form()->Buchtungen().SetBuchtungO(-15);
    infos.Form()->Rundungen().SetRundungA(125);
    infos.Form()->SetAlt6EckForm(true);
    const QByteArray before = WrittenBytes([&](TWriter& w) { infos.Write(w); });
    Frame->SetOnChange([this](QObject* S) { Count(S); });

    Frame->SetInfos(&infos, true, true);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { infos.Write(w); }), before);
    EXPECT_EQ(Frame->CBRahmenTyp->ItemIndex(), 5);
    EXPECT_FALSE(Frame->FraBuchtung->isHidden());
    EXPECT_EQ(Frame->FraBuchtung->LbTitel->text(), " Ausbuchtungen: ");
    EXPECT_TRUE(Frame->FraBuchtung->PnBuchtungL->isHidden());
    EXPECT_FALSE(Frame->PnLinienAnz->isHidden());
    EXPECT_FALSE(Frame->CBLinienAnz->isChecked());
    EXPECT_FALSE(Frame->FraLinien->isEnabled());
    // Both lines are listed although the list is disabled: the switch affects editing, not the
    // contents.
    EXPECT_EQ(Frame->FraLinien->Grid->RowCount(), 2);

    Frame->CBLinienAnz->click();
    EXPECT_TRUE(infos.LinienAnz());
    EXPECT_TRUE(Frame->FraLinien->isEnabled());
    Frame->CBLinienAnz->click();
    EXPECT_FALSE(infos.LinienAnz());
    EXPECT_FALSE(Frame->FraLinien->isEnabled());
    // Switching the lines off again keeps both entries, so turning them on later brings them back.
    // The two clicks account for the two reports.
    EXPECT_EQ(infos.Count(), 2);
    EXPECT_EQ(Changes, 2);

    // the frame-field loading hides the switch, enables the lines and shows the old-form tick
    Frame->SetInfos(&infos);
    EXPECT_TRUE(Frame->PnLinienAnz->isHidden());
    EXPECT_TRUE(Frame->FraLinien->isEnabled());
    // The tick follows the record even though the cushion form doesn't show the panel it belongs
    // to.
    EXPECT_TRUE(Frame->CBAlteForm->isChecked());
    EXPECT_EQ(Frame->FraBuchtung->LbTitel->text(), " Aus- und Einbuchtungen: ");
    // Still the two reports from the clicks, so the second loading has added none.
    EXPECT_EQ(Changes, 2);
}

TEST_F(FrameLinesFrame, AnotherFrameLoadsIntoTheSameLinesList)
{
    FillFormen(*Frame);
    TRahmenInfos erste(ftKissen, 0xFF112233u, 3.0f);
    erste.Add(rletSchraeg, 0x80FFFFFFu, 4.0f, 6.0f, 25.0f);
    TRahmenInfos zweite(ftRechteck, 0xFF000000u, 7.0f);
    // Taken before the first load, so the final comparison covers both loads and the edit made in
    // between.
    const QByteArray vorher = WrittenBytes([&](TWriter& w) { erste.Write(w); });
    Frame->SetInfos(&erste, true, true);
    TFraLinien* linien = Frame->FraLinien;
    TInputGrid* grid = linien->Grid;
    ASSERT_EQ(grid->RowCount(), 2);
    // Makes the second row current. The next record has one line, so the grid must bring its
    // current row back to 0 instead of pointing past the end.
    grid->SetRow(1);

    Frame->SetInfos(&zweite);
    // Loading reuses the existing frame and grid, so pointers to them stay valid across SetInfos.
    EXPECT_EQ(Frame->FraLinien, linien);
    EXPECT_EQ(linien->Grid, grid);
    EXPECT_EQ(linien->Infos(), &zweite);
    ASSERT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->GetCellText(TFraLinien::spDicke, 0), "0,7 mm");
    // The cushion had these columns hidden; loading a rectangle has to show them again.
    EXPECT_TRUE(grid->Columns()[TFraLinien::spEcken]->Visible());
    EXPECT_FALSE(linien->BtnDelete->isEnabled());
    // the lines list now edits the second frame only
    linien->BtnAdd->click();
    EXPECT_EQ(zweite.Count(), 2);
    EXPECT_EQ(zweite.GetLinie(1)->Parent(), &zweite);
    // Had the list kept a reference to the first record, the added line would have shown up here.
    EXPECT_EQ(WrittenBytes([&](TWriter& w) { erste.Write(w); }), vorher);
}

// Placed while its window is still hidden, as a dialog page does: the parts span the box once shown.
TEST(FrameLinesLayout, PartsSpanTheBoxWhenPlacedBeforeShowing)
{
    QWidget host;
    auto* frame = new TFraRahmenLinien(&host);
    FillFormen(*frame);
    // The frame gets its size while nothing is visible and the host still has its initial size.
    // The parts have to be fitted later, when the window is shown.
    frame->setGeometry(6, 20, 388, 196);
    TRahmenInfos infos(ftRoundRect, 0xFF000000u, 2.0f);
    frame->SetInfos(&infos, true, true);
    host.resize(400, 220);
    host.show();
    // Lets waiting layout and resize events run before the widths are read.
    QApplication::processEvents();
    // The viewport is the area inside the scroll box without frame and scroll bar, which is the
    // width the parts should fill.
    const int w = frame->SBTeile->viewport()->width();
    // Guards the comparison below, which would also hold if the box and its parts had all stayed
    // tiny. The frame is 388 wide, so more than 300 is expected.
    EXPECT_GT(w, 300);
    for (QWidget* part : {static_cast<QWidget*>(frame->FraRundungen), static_cast<QWidget*>(frame->FraLinien),
                          static_cast<QWidget*>(frame->PnLinienAnz)})
        EXPECT_EQ(part->width(), w);
}

} // namespace LinienFramesTest
