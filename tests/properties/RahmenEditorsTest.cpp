// The editors of the frame field's parts: the inner-area page, the symbol shape, the colour
// sequence, the motif shape and the symbol character. Each works on what it is given the way
// the frame field draws it, and a cancelled editor leaves it as it was.
#include "TestSupport.h"

#include "controls/BitmapGrid.h"
#include "controls/DlgColors.h"
#include "controls/DrawGrid.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldRahmen_Symbole.h"
#include "fields/ShapeStuff.h"
#include "fields/ui/DlgFarbenMuster.h"
#include "fields/ui/DlgRahmenMuster.h"
#include "fields/ui/DlgRahmenZeichen.h"
#include "fields/ui/DlgShapeInfo.h"
#include "fields/ui/Frame_InnereFuellung.h"
#include "fills/PatternFills.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/PatternFillFrm.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtShapeForms.h"

#include "../fields/PathProbe.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace RahmenEditorsTest {

namespace {

// Opaque colours. Green is the half-bright 0x008000, the value that the default motif's third
// colour is compared with further down.
constexpr ARGB Red = 0xFFFF0000u, Yellow = 0xFFFFFF00u, Green = 0xFF008000u, Blue = 0xFF0000FFu,
               Black = 0xFF000000u;

// The next colour dialog takes Color (0: cancelled).
void ChooseColorLater(ARGB Color)
{
    // A zero timer fires once an event loop runs again, so this must be called before the call
    // that opens the dialog; the dialog's own modal loop then runs the lambda. The dialog pointer
    // is read inside the lambda, at a time when the dialog is open. If there is none, nothing is
    // clicked.
    QTimer::singleShot(0, [Color] {
        TDlgColors* dlg = DlgColors;
        if (!dlg)
            return;
        // Since 0 means cancel, the fully transparent colour 0 cannot be chosen through this
        // helper. Other alpha values pass through, such as 0x80FF0000.
        if (Color == 0) {
            dlg->BtnCancel->click();
            return;
        }
        dlg->SetAktColor(Color);
        dlg->BtnOK->click();
    });
}

// Runs Body on the dialog in place of its modal loop and answers Result.
template <class TDlg> struct TModal
{
    // Swaps the dialog class's static RunModal for as long as this object lives. Execute then runs
    // its normal loading and storing code around Body, and Result stands for the button that
    // closed the dialog. An empty Body just closes the dialog.
    TModal(std::function<void(TDlg*)> Body, int32_t Result)
    {
        Old = TDlg::RunModal;
        TDlg::RunModal = [Body, Result](TDlg* D) {
            if (Body)
                Body(D);
            return Result;
        };
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // that the next test does not run a lambda whose captures are gone.
    ~TModal() { TDlg::RunModal = Old; }
    std::function<int32_t(TDlg*)> Old;
};

// Serialises the value with its own Write, so two records are equal when all that Write stores is
// equal. This lets a test show that nothing stored changed without naming the properties one by
// one.
template <class T> QByteArray Record(const T& Value)
{
    return WrittenBytes([&](TWriter& W) { Value.Write(W); });
}

// Plays a confirmed entry: the value is set and the change handler is then called by hand, as no
// key or focus event takes part. An input without a handler just keeps the value.
void Commit(TFloatInput* Input, double Value)
{
    Input->SetValue(Value);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

// The minimum and maximum an input reports for a value outside its range.
std::pair<QString, QString> RangeReported(TFloatInput* Input, double Typed)
{
    // Stays a pair of empty strings if the input accepts the value, so a comparison with real
    // limits then fails.
    std::pair<QString, QString> seen;
    // The temporary handler holds a reference to the local result, so the old one must be back in
    // place before the function returns.
    const TInputRangeError old = Input->OnRangeError;
    Input->OnRangeError = [&](QObject*, const QString& Min, const QString& Max, const QString&) { seen = {Min, Max}; };
    // The text is formatted by the edit itself, so the decimal separator is the one it can read
    // back.
    Input->FloatEdit()->setText(Input->FloatEdit()->ValToString(Typed));
    Input->CheckValue(false);
    Input->OnRangeError = old;
    return seen;
}

} // namespace

// ------------------------------------------------------------------------ inner area

TEST(InnereFuellung, BoxesFollowTheFrameKind)
{
    struct TCase
    {
        // A picture frame shows the inner box ticked and locked although the field stores false. A
        // symbol frame leaves that box free but locks the two fit controls.
        TRahmenType Kind;
        bool FuellInnen;
        bool InnenChecked, InnenEnabled, FitEnabled;
    };
    const TCase cases[] = {
        {rtLinien, false, false, true, true},
        {rtBild, false, true, false, true},
        {rtSymbol, true, true, true, false},
        {rtMuster, false, false, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        TFeldRahmen feld;
        feld.SetRahmenType(c.Kind);
        feld.SetFuellungInnen(c.FuellInnen);
        // Both flags are set in every case, so a difference in the fit controls comes from the
        // frame kind and not from a hidden picture.
        feld.SetZeigeBild(true);
        feld.SetRahmenAnBild(true);
        TFraInnereFuellung frame;
        int changes = 0;
        // Attached before SetInfos, so that a notification raised by loading would be counted.
        frame.OnChanged = [&](QObject*) { ++changes; };
        frame.SetInfos(&feld);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(frame.CBFuellInnen()->isChecked(), c.InnenChecked);
        EXPECT_EQ(frame.CBFuellInnen()->isEnabled(), c.InnenEnabled);
        EXPECT_EQ(frame.CBRahmenAnBild()->isEnabled(), c.FitEnabled);
        EXPECT_EQ(frame.CBHAusr()->isEnabled(), c.FitEnabled);
        // the stored flag is the field's own, whatever the box shows
        EXPECT_EQ(feld.FuellungInnen(), c.FuellInnen);
    }
}

TEST(InnereFuellung, ShowingAPictureWithoutOneAsksForItAndCountsAsAChange)
{
    // Both answers lead to the same result: the picture is switched on and one change is reported,
    // even if the source dialog was left with No.
    for (const int32_t answer : {TDlgBildQuelle::mrNo, TDlgBildQuelle::mrYes}) {
        SCOPED_TRACE(answer);
        TFeldRahmen feld;
        TFraInnereFuellung frame;
        int changes = 0;
        frame.OnChanged = [&](QObject*) { ++changes; };
        frame.SetInfos(&feld);
        EXPECT_FALSE(frame.PnBild()->Enabled());
        int asked = 0;
        const auto old = TDlgBildQuelle::RunModal;
        // The replacement counts into a local variable of this pass, so it is taken out again
        // before the pass ends.
        TDlgBildQuelle::RunModal = [&](TDlgBildQuelle*) {
            ++asked;
            return answer;
        };
        frame.CBZeigeBild()->click();
        TDlgBildQuelle::RunModal = old;
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(feld.ZeigeBild());
        EXPECT_TRUE(frame.PnBild()->Enabled());
        EXPECT_EQ(changes, 1);
        // unticking asks nothing
        frame.CBZeigeBild()->click();
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(feld.ZeigeBild());
        EXPECT_EQ(changes, 2);
    }
    // The dialog is a shared instance that outlives the frames above, so it is freed once both
    // passes are done.
    TDlgBildQuelle::FreeInstance();
}

// ------------------------------------------------------------------------ symbol shape

class ShapeInfoDialog : public ::testing::Test
{
protected:
    // The tests share one dialog instance. Freeing it after each one keeps selected cells, the
    // lock state and the working shape out of the next test.
    void TearDown() override { TDlgShapeInfo::FreeInstance(); }
};

// Discard is judged by the whole record, take-over by single values. The input is in millimetres
// and the shape in tenths, so 42.0 typed is stored as 420.
TEST_F(ShapeInfoDialog, DiscardLeavesTheShapeAsItWasAndTakeOverWritesTheCopy)
{
    for (const bool take : {false, true}) {
        SCOPED_TRACE(take);
        TShapeInfo shape;
        shape.SetWidth(80);
        const QByteArray before = Record(shape);
        TModal<TDlgShapeInfo> modal(
            [](TDlgShapeInfo* D) {
                // Column 3, row 1 must hold a real shape, otherwise selecting it would prove
                // nothing. A failed ASSERT here leaves just the lambda; Execute still goes on with
                // the given answer.
                const intptr_t other = D->BGForms->GetData(3, 1);
                ASSERT_GT(other, 0);
                D->BGForms->OnSelectCell(D->BGForms, 3, 1, other);
                Commit(D->FIWidth, 42.0);
                // This edits the dialog's working shape directly, past its controls, so
                // ShapeChanged has to be called afterwards to let the dialog catch up.
                D->ShapeInfo()->Fill()->SetFillType(pftMultiColor);
                D->ShapeChanged();
            },
            take ? TDlgShapeInfo::mrYes : TDlgShapeInfo::mrNo);
        EXPECT_EQ(TDlgShapeInfo::Execute(&shape, false), take);
        if (take) {
            EXPECT_NE(Record(shape), before);
            EXPECT_FLOAT_EQ(shape.Width(), 420);
            EXPECT_EQ(shape.Fill()->FillType(), pftMultiColor);
        } else {
            EXPECT_EQ(Record(shape), before);
        }
    }
}

// The shape starts unlocked at 10.0 by 6.0 mm. Width 30.0 leaves the height at 6.0; the lock then
// lifts the height to 30.0. From there 12.5 and 7.0 are carried across in either direction, and
// the last pair is stored as 70 by 70 tenths.
TEST_F(ShapeInfoDialog, TheLockKeepsWidthAndHeightTogether)
{
    TShapeInfo shape;
    shape.SetSquare(false);
    shape.SetWidth(100);
    shape.SetHeight(60);
    TModal<TDlgShapeInfo> modal(
        [](TDlgShapeInfo* D) {
            EXPECT_EQ(D->BtnSquare->Caption(), QStringLiteral("≠"));
            Commit(D->FIWidth, 30.0);
            EXPECT_DOUBLE_EQ(D->FIHeight->Value(), 6.0);
            // pressing the lock makes the height the width
            D->BtnSquare->SetDown(true);
            // The width wins when the lock goes down: the height becomes 30.0 and the width does
            // not fall to 6.0.
            D->BtnSquare->Click();
            EXPECT_EQ(D->BtnSquare->Caption(), QStringLiteral("="));
            EXPECT_DOUBLE_EQ(D->FIHeight->Value(), 30.0);
            // a typed width follows to the height, a typed height to the width
            Commit(D->FIWidth, 12.5);
            EXPECT_DOUBLE_EQ(D->FIHeight->Value(), 12.5);
            Commit(D->FIHeight, 7.0);
            EXPECT_DOUBLE_EQ(D->FIWidth->Value(), 7.0);
        },
        TDlgShapeInfo::mrYes);
    ASSERT_TRUE(TDlgShapeInfo::Execute(&shape, false));
    EXPECT_TRUE(shape.Square());
    EXPECT_FLOAT_EQ(shape.Width(), 70);
    EXPECT_FLOAT_EQ(shape.Height(), 70);
}

TEST_F(ShapeInfoDialog, SizesAndAngleStayInTheirRanges)
{
    // The limits belong to the inputs themselves, so the instance is used without Execute and
    // without a shape.
    TDlgShapeInfo* d = TDlgShapeInfo::Instance();
    struct TCase
    {
        TFloatInput* Input;
        double Typed;
        const char *Min, *Max;
    };
    // Each typed value lies just outside one end, yet the report names both limits. The texts
    // carry a decimal comma and one decimal, as the input shows them.
    const TCase cases[] = {{d->FIWidth, 1.9, "2,0", "200,0"},
                           {d->FIHeight, 200.1, "2,0", "200,0"},
                           {d->FIAngle, -180.5, "-180,0", "180,0"},
                           {d->FIAngle, 181, "-180,0", "180,0"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        const auto [min, max] = RangeReported(c.Input, c.Typed);
        EXPECT_EQ(min, QString::fromLatin1(c.Min));
        EXPECT_EQ(max, QString::fromLatin1(c.Max));
    }
}

TEST_F(ShapeInfoDialog, ThePopupsTwoBoxesFollowTheFill)
{
    struct TCase
    {
        // The first box needs the multi-colour fill. The second needs in addition that the blend
        // runs from the centre and that the colours are not random, because random colours have no
        // order to reverse.
        TPatternFillType Type;
        bool Random, Center;
        bool First, Second;
    };
    const TCase cases[] = {
        {pftBlending, false, true, false, false},
        {pftMultiColor, false, false, true, false},
        {pftMultiColor, false, true, true, true},
        {pftMultiColor, true, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.Type) << c.Random << c.Center);
        TShapeInfo shape;
        shape.Fill()->SetFillType(c.Type);
        shape.Fill()->SetRandomColors(c.Random);
        shape.SetBlendCenter(c.Center);
        TModal<TDlgShapeInfo> modal(
            [&](TDlgShapeInfo* D) {
                // Body replaces the modal loop, so it has to show the dialog itself before the
                // popup opens from it, and hide it again at the end.
                D->show();
                D->OpenFillBox();
                TFrmPatternFill* popup = FrmPatternFill();
                EXPECT_EQ(popup->CheckBox1()->text(), QStringLiteral("von innen heraus"));
                EXPECT_EQ(popup->CheckBox2()->text(), QStringLiteral("Reihenfolge drehen"));
                EXPECT_EQ(popup->CheckBox1()->isEnabled(), c.First);
                EXPECT_EQ(popup->CheckBox2()->isEnabled(), c.Second);
                // Ends the popup through its deactivate handler while the dialog below is still
                // shown, so the next case opens it afresh.
                popup->FormDeactivate();
                D->hide();
            },
            TDlgShapeInfo::mrNo);
        TDlgShapeInfo::Execute(&shape, true);
    }
}

// ------------------------------------------------------------------------ colour sequence

TEST(FarbenMuster, TwoToEightColoursAddedAndInsertedAsBlackThroughTheColourDialog)
{
    // Two colours are the lower limit, so Remove starts out locked. The sequence then grows to
    // three by inserting, to four by adding blue, and to eight by four cancelled additions, where
    // Add and Insert lock.
    TRMusterInfo motif;
    motif.SetColors({Red, Yellow});
    TDlgFarbenMuster dlg;
    dlg.Load(motif);
    EXPECT_FALSE(dlg.BtnRemove->isEnabled());
    EXPECT_TRUE(dlg.BtnAdd->isEnabled());
    // insert at the first column: the dialog opens at once, cancelled the colour stays black
    dlg.SGColors->SetCol(0);
    // The answer has to be queued first, since InsertClick does not return until the colour dialog
    // is closed. The same holds for each AddClick below.
    ChooseColorLater(0);
    dlg.InsertClick();
    EXPECT_EQ(dlg.Colors(), (std::vector<ARGB>{Black, Red, Yellow}));
    EXPECT_EQ(dlg.CBColor->GetGPColor(), Black);
    // added at the end and chosen in the dialog
    ChooseColorLater(Blue);
    dlg.AddClick();
    EXPECT_EQ(dlg.Colors().back(), Blue);
    // The added colour becomes the selected column: index 3 of Black, Red, Yellow, Blue.
    EXPECT_EQ(dlg.SGColors->Col(), 3);
    while (dlg.Colors().size() < 8) {
        ChooseColorLater(0);
        dlg.AddClick();
    }
    EXPECT_FALSE(dlg.BtnAdd->isEnabled());
    EXPECT_FALSE(dlg.BtnInsert->isEnabled());
    EXPECT_TRUE(dlg.BtnRemove->isEnabled());
    while (dlg.Colors().size() > 2)
        dlg.RemoveClick();
    EXPECT_FALSE(dlg.BtnRemove->isEnabled());
    // Calls the handler although its button is locked: the lower limit of two is kept by the
    // handler too, not just by the button.
    dlg.RemoveClick();
    EXPECT_EQ(dlg.Colors().size(), 2u);
}

TEST(FarbenMuster, DraggingAColumnMovesItsColour)
{
    TRMusterInfo motif;
    motif.SetColors({Red, Yellow, Green, Blue});
    TDlgFarbenMuster dlg;
    dlg.Load(motif);
    // The column is taken out and put back at its target index, and those between move up by one:
    // Red goes from 0 to 2, Yellow and Green become 0 and 1, Blue stays. It is a move, not a swap
    // of 0 and 2.
    dlg.SGColors->MoveColumn(0, 2);
    EXPECT_EQ(dlg.Colors(), (std::vector<ARGB>{Yellow, Green, Red, Blue}));
}

TEST(FarbenMuster, ThePreviewShowsTheSequenceTwiceAsTheFrameRunsIt)
{
    TRMusterInfo motif;
    motif.SetColors({Red, Yellow, Blue});
    TDlgFarbenMuster dlg;
    // The preview's width decides how wide the strips are, so the size is fixed before anything is
    // drawn.
    dlg.resize(600, 400);
    dlg.Load(motif);
    dlg.CBOszilliert->setChecked(true);
    // Oscillating, three colours run forward and back without repeating a turning point: 2 * (3 -
    // 1) = 4 strips, so 8 for the two passes.
    const std::vector<std::pair<ARGB, ARGB>> pass = {{Red, Yellow}, {Yellow, Blue}, {Blue, Yellow}, {Yellow, Red}};
    std::vector<std::pair<ARGB, ARGB>> twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    EXPECT_EQ(dlg.PreviewStrips(), twice);
    // probed: each strip starts near its first colour and ends near its second
    const QImage img = dlg.PBPreview->grab().toImage();
    // The strips begin 5 pixels in and are at most 40 wide. A preview of 330 pixels or more gives
    // the full 40; one of 250 gives (250 - 10) / 8 = 30.
    const int32_t w = std::min(40, (img.width() - 10) / 8);
    for (int32_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        // Probes one pixel inside each end, clear of the neighbouring strip. With a width of 40,
        // strip 2 covers 85 to 124 and is read at 86 and 123.
        const QColor start = img.pixelColor(5 + k * w + 1, img.height() / 2);
        const QColor end = img.pixelColor(5 + k * w + w - 2, img.height() / 2);
        const QColor from = QColor::fromRgba(twice[size_t(k)].first), to = QColor::fromRgba(twice[size_t(k)].second);
        // The tolerance allows for the way the gradient has already gone at the probe. From yellow
        // to blue over 40 pixels, red and blue each change by about 6 per pixel, far less than 60
        // in sum.
        EXPECT_LT(std::abs(start.red() - from.red()) + std::abs(start.blue() - from.blue()), 60);
        EXPECT_LT(std::abs(end.red() - to.red()) + std::abs(end.blue() - to.blue()), 60);
    }
    // two colours run the same way with or without oscillation
    motif.SetColors({Red, Blue});
    // With two colours the way back is the closing step as well: Red to Blue, Blue to Red, twice
    // over, which makes 4 strips in both modes.
    for (const bool osz : {false, true}) {
        dlg.Load(motif);
        dlg.CBOszilliert->setChecked(osz);
        EXPECT_EQ(dlg.PreviewStrips().size(), 4u);
        EXPECT_EQ(dlg.PreviewStrips()[1], (std::pair<ARGB, ARGB>{Blue, Red}));
    }
}

TEST(FarbenMuster, TakeOverStoresTheSequenceAndDiscardKeepsTheMotif)
{
    TRMusterInfo motif;
    motif.SetColored(false);
    const QByteArray before = Record(motif);
    // 7 discards and 6 takes over, in this order on the same motif. Had the discarded pass changed
    // it, the second pass would move the first two colours back again and the final sequence would
    // start with red.
    for (const int32_t result : {7, 6}) {
        SCOPED_TRACE(result);
        TModal<TDlgFarbenMuster> modal(
            [](TDlgFarbenMuster* D) {
                // typed with two decimals
                D->FIAbstand->FloatEdit()->setText(QStringLiteral("2,25"));
                D->CBOszilliert->setChecked(false);
                D->SGColors->MoveColumn(0, 1);
            },
            result);
        EXPECT_EQ(TDlgFarbenMuster::Execute(&motif), result == 6);
    }
    EXPECT_NE(Record(motif), before);
    // The motif started uncoloured; taking over a sequence also switches its colours on.
    EXPECT_TRUE(motif.Colored());
    EXPECT_FALSE(motif.Oszilated());
    // 22.5 tenths, the half to the even neighbour
    EXPECT_FLOAT_EQ(motif.ColorWidth(), 22);
    EXPECT_EQ(motif.Colors(), (std::vector<ARGB>{0xFFFFFF00u, 0xFFFF0000u, 0xFF008000u}));
}

TEST(FarbenMuster, DiscardAfterEditsLeavesTheMotif)
{
    TRMusterInfo motif;
    const QByteArray before = Record(motif);
    TModal<TDlgFarbenMuster> modal(
        [](TDlgFarbenMuster* D) {
            // AddClick opens the colour dialog inside this body, so its answer is queued first.
            // The colour is added and removed again, but the width of 40 remains as an edit that
            // the discard has to drop.
            ChooseColorLater(Blue);
            D->AddClick();
            D->RemoveClick();
            Commit(D->FIAbstand, 40);
        },
        7);
    EXPECT_FALSE(TDlgFarbenMuster::Execute(&motif));
    EXPECT_EQ(Record(motif), before);
    EXPECT_FALSE(motif.Colored());
}

// ------------------------------------------------------------------------ motif shape

TEST(RahmenMuster, TheEightSectionsKeepTheirSumAboveFiveAndAtMostAHundred)
{
    TDlgRahmenMuster dlg;
    TRMusterInfo motif;
    dlg.Load(motif);
    EXPECT_EQ(dlg.RestPercent(), 13);
    EXPECT_EQ(dlg.LblAbschnittI->text(), QStringLiteral("I: 13"));
    // B to H at 60, then A = 50 is refused and A keeps its 12
    TRMusterInfo sixty;
    for (int32_t k = 1; k < 8; ++k)
        sixty.SetAbschnitt(k, k == 1 ? 0.60f : 0.0f);
    dlg.Load(sixty);
    struct TCase
    {
        int32_t Section, Percent;
        bool Allowed;
    };
    // A is 12, B is 60 and the rest 0. A = 50 would make 110, while A = 40 makes exactly 100 and
    // passes. For B the limit is 88, since 12 + 88 = 100.
    const TCase cases[] = {{0, 50, false}, {0, 40, true}, {1, 88, true}, {1, 89, false}};
    for (const TCase& c : cases)
        EXPECT_EQ(dlg.SumAllows(c.Section, c.Percent), c.Allowed) << c.Section << " " << c.Percent;
    TIntInput* a = dlg.IIAbschnitt[0];
    a->SetValue(50);
    a->OnChangeValue(a);
    // A refused value is replaced in the input by the last valid one, so the input and the working
    // motif stay in step.
    EXPECT_EQ(a->Value(), 12);
    EXPECT_FLOAT_EQ(dlg.Muster()->Abschnitt(0), 0.12f);
    a->SetValue(30);
    a->OnChangeValue(a);
    EXPECT_FLOAT_EQ(dlg.Muster()->Abschnitt(0), 0.30f);
    // The new sum is 30 + 60 = 90.
    EXPECT_EQ(dlg.RestPercent(), 10);
    // all zero but A = 5 is refused: the sum must exceed 5
    TRMusterInfo zero;
    for (int32_t k = 0; k < 8; ++k)
        zero.SetAbschnitt(k, k == 0 ? 0.10f : 0.0f);
    dlg.Load(zero);
    // The tested percentage replaces the section's own 10 and is not added to it, so the sum is 5
    // and then 6.
    EXPECT_FALSE(dlg.SumAllows(0, 5));
    EXPECT_TRUE(dlg.SumAllows(0, 6));
}

TEST(RahmenMuster, TakeOverCopiesTheWorkingMotifAndDiscardLeavesIt)
{
    for (const int32_t result : {7, 6}) {
        SCOPED_TRACE(result);
        TRMusterInfo motif;
        motif.SetColored(true);
        const QByteArray before = Record(motif);
        TModal<TDlgRahmenMuster> modal(
            [](TDlgRahmenMuster* D) {
                D->CBTyp->setCurrentIndex(2);
                // Qt emits activated for a user's choice but not for setCurrentIndex, so the
                // signal the dialog listens to is sent by hand.
                Q_EMIT D->CBTyp->activated(2);
                // 12.34 mm are 123.4 tenths, stored as 123.
                Commit(D->FILaenge, 12.34);
                Commit(D->FIHoeheO, 0.0);
                D->CBSteigung[1]->setCurrentIndex(rstTypeD);
                Q_EMIT D->CBSteigung[1]->activated(rstTypeD);
                D->CBDynamisch->click();
            },
            result);
        EXPECT_EQ(TDlgRahmenMuster::Execute(&motif), result == 6);
        if (result == 7) {
            EXPECT_EQ(Record(motif), before);
            continue;
        }
        EXPECT_EQ(motif.Typ(), rmType3);
        EXPECT_FLOAT_EQ(motif.Laenge(), 123);
        EXPECT_FLOAT_EQ(motif.HoeheO(), 0);
        EXPECT_EQ(motif.Steigung(1), rstTypeD);
        EXPECT_TRUE(motif.Dynamisch());
        // The shape editor works on a copy of the whole motif, so the colour setting it does not
        // edit must come back unchanged.
        EXPECT_TRUE(motif.Colored());
    }
}

// The top line of a 105 mm side as the editor's preview and the frame draw it.
TEST(RahmenMuster, MotifsAlongASide)
{
    using Pts = std::vector<TGPPointF>;
    const auto line = [](const TRMusterInfo& M) {
        TGPGraphicsPath path;
        // the side runs from 25 to 1075 on the base line 25
        M.DrawMusterH(&path, TGPRectF{0, 0, 1100, 200}, false, 25, 25, M.Laenge(), 0);
        return PathProbe::Dump(path).Points;
    };
    struct TCase
    {
        bool Dynamisch;
        double FirstStep, LastStep;
    };
    // dynamic: 10 motifs of 105 tenths and no gap; fixed: 10 of 100, the first 25 (2.5 mm) in
    const TCase cases[] = {{true, 25 + 0.12 * 105, 1075 - 0.13 * 105}, {false, 25 + 25 + 12, 1075 - 25 - 13}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Dynamisch);
        TRMusterInfo m;
        m.SetDynamisch(c.Dynamisch);
        const Pts p = line(m);
        std::vector<double> off;
        int32_t outer = 0;
        for (const TGPPointF& q : p) {
            if (std::abs(q.Y - 25) > 1e-3)
                off.push_back(q.X);
            // The outer level lies at y = 0. Two such points for each of ten motifs make the 20
            // expected below, so this also checks the number of motifs.
            if (std::abs(q.Y) < 1e-3)
                ++outer;
        }
        ASSERT_FALSE(off.empty());
        EXPECT_NEAR(off.front(), c.FirstStep, 1e-3);
        EXPECT_NEAR(off.back(), c.LastStep, 1e-3);
        EXPECT_EQ(outer, 20);
        EXPECT_NEAR(p.front().X, 25, 1e-3);
        EXPECT_NEAR(p.back().X, 1075, 1e-3);
    }
    // both heights 0 with rmType3: straight whatever the shapes
    TRMusterInfo flat;
    flat.SetTyp(rmType3);
    for (int32_t s = 0; s < 4; ++s)
        flat.SetSteigung(s, rstTypeJ);
    TGPGraphicsPath path;
    flat.DrawMusterH(&path, TGPRectF{0, 0, 1100, 200}, false, 0, 0, 100, 0);
    for (const TGPPointF& p : PathProbe::Dump(path).Points)
        EXPECT_NEAR(p.Y, 0, 1e-3);
}

// The schematic's motif takes each transition's shape in that transition's column, and the type's
// levels: up for an outward excursion, down for an inward one.
TEST(RahmenMuster, TheSchematicDrawsTheTypeAndEachTransitionsShape)
{
    // the preview beside it draws with the drawing layer's shared pen
    InitializeGdiPStuff();
    struct TDone
    {
        // Declared before the dialog and therefore destroyed after it, so the shared drawing
        // objects are still there while the dialog is torn down.
        ~TDone() { FinalizeGdiPStuff(); }
    } done;
    TDlgRahmenMuster dlg;
    TRMusterInfo motif;
    dlg.Load(motif);
    dlg.PnSchema->resize(ScaleDpi(470), ScaleDpi(132));
    // Counts dark pixels in a window that stays 2 pixels clear of the column borders, so lines
    // drawn there do not count as part of the motif.
    const auto ink = [&](const QImage& Image, int32_t X0, int32_t X1, int32_t Y0, int32_t Y1) {
        int n = 0;
        for (int32_t x = ScaleDpi(X0) + 2; x < ScaleDpi(X1) - 2; ++x)
            for (int32_t y = ScaleDpi(Y0); y <= ScaleDpi(Y1); ++y)
                n += QColor(Image.pixel(x, y)).value() < 80; // the black motif, not the blue levels
        return n;
    };
    const QImage straight = dlg.PnSchema->grab().toImage();
    // the first excursion goes out (up) in column C, the second in (down) in column G
    EXPECT_GT(ink(straight, 108, 156, 34, 40), 20);
    EXPECT_GT(ink(straight, 300, 348, 80, 86), 20);
    EXPECT_EQ(ink(straight, 300, 348, 34, 40), 0);
    // a curved first transition changes column B only
    dlg.CBSteigung[0]->setCurrentIndex(rstTypeH);
    Q_EMIT dlg.CBSteigung[0]->activated(rstTypeH);
    const QImage curved = dlg.PnSchema->grab().toImage();
    const auto differing = [&](int32_t X0, int32_t X1) {
        int n = 0;
        for (int32_t x = ScaleDpi(X0) + 2; x < ScaleDpi(X1) - 2; ++x)
            for (int32_t y = ScaleDpi(30); y < ScaleDpi(90); ++y)
                n += straight.pixel(x, y) != curved.pixel(x, y);
        return n;
    };
    EXPECT_GT(differing(60, 108), 20);
    EXPECT_EQ(differing(108, 444), 0);
    // type 2 turns the levels round
    dlg.CBTyp->setCurrentIndex(rmType2);
    Q_EMIT dlg.CBTyp->activated(rmType2);
    const QImage turned = dlg.PnSchema->grab().toImage();
    EXPECT_GT(ink(turned, 108, 156, 80, 86), 20);
    EXPECT_GT(ink(turned, 300, 348, 34, 40), 20);
}

// ------------------------------------------------------------------------ symbol character

TEST(RahmenZeichen, AFontThatIsNotInstalledShowsTheSubstitutesCharacters)
{
    // The font name matches no list entry, so no entry is selected, but the grid is still filled
    // and the stored character stays selected in it.
    TRSFontChar symbol;
    symbol.SetFontName(QStringLiteral("Keine Solche Schrift"));
    symbol.SetChar(QLatin1Char('A'));
    TDlgRahmenZeichen dlg;
    dlg.Load(symbol);
    EXPECT_EQ(dlg.CBSchrift->currentIndex(), -1);
    EXPECT_GT(dlg.SGZeichen->Count(), 50);
    EXPECT_EQ(dlg.SGZeichen->Value(), intptr_t('A'));
}

TEST(RahmenZeichen, FontChangeKeepsTheCharacterAndAnEmptyCellChangesNothing)
{
    // Both fonts must be installed and contain 0xE9, a character beyond ASCII, so that keeping it
    // over the font change means something.
    TRSFontChar symbol;
    symbol.SetFontName(QStringLiteral("DejaVu Sans"));
    symbol.SetChar(QChar(0xE9));
    TDlgRahmenZeichen dlg;
    dlg.Load(symbol);
    ASSERT_GE(dlg.CBSchrift->currentIndex(), 0);
    EXPECT_EQ(dlg.SGZeichen->Value(), intptr_t(0xE9));
    const int32_t serif = dlg.CBSchrift->findText(QStringLiteral("DejaVu Serif"));
    ASSERT_GE(serif, 0);
    dlg.CBSchrift->setCurrentIndex(serif);
    Q_EMIT dlg.CBSchrift->activated(serif);
    EXPECT_EQ(dlg.FontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dlg.Zeichen(), QChar(0xE9));
    EXPECT_EQ(dlg.SGZeichen->Value(), intptr_t(0xE9));
    // a click past the last character
    dlg.CellClicked(-1);
    EXPECT_EQ(dlg.Zeichen(), QChar(0xE9));
    // The preview text repeats the chosen character eight times.
    EXPECT_EQ(dlg.Vorschau(), QString(8, QChar(0xE9)));
    dlg.CellClicked('#');
    EXPECT_EQ(dlg.Vorschau(), QString(8, QLatin1Char('#')));
}

TEST(RahmenZeichen, PreviewSizeAndBackground)
{
    struct TCase
    {
        float Size;
        ARGB Color;
        double Mm;
        ARGB Background;
    };
    // The preview size is half the font size, 20 to 10 and 6 to 3, but stops at 20 where 60 would
    // give 30. Yellow gets a grey background because it would hardly show on white; black and blue
    // keep white.
    const TCase cases[] = {{60, Black, 20, 0xFFFFFFFFu}, {20, 0xFFFFFF00u, 10, 0xFF808080u}, {6, Blue, 3, 0xFFFFFFFFu}};
    for (const TCase& c : cases) {
        TRSFontChar symbol;
        symbol.SetFontSize(c.Size);
        symbol.SetFontColor(c.Color);
        TDlgRahmenZeichen dlg;
        dlg.Load(symbol);
        EXPECT_DOUBLE_EQ(dlg.PreviewSizeMM(), c.Mm) << c.Size;
        EXPECT_EQ(dlg.Background(), c.Background) << std::hex << c.Color;
    }
}

TEST(RahmenZeichen, TakeOverWritesAndDiscardLeavesTheSymbol)
{
    for (const int32_t result : {7, 6}) {
        TRSFontChar symbol;
        symbol.SetFontName(QStringLiteral("DejaVu Sans"));
        TModal<TDlgRahmenZeichen> modal(
            [](TDlgRahmenZeichen* D) {
                D->CellClicked('Z');
                // The font size is stored as typed, 33 for 33, without the factor of ten that the
                // millimetre inputs apply.
                Commit(D->FIGroesse, 33);
                // The half-transparent red shows that the alpha part reaches the symbol. The
                // colour is also chosen in the discarded pass, where it must not arrive.
                ChooseColorLater(0x80FF0000u);
                D->CBFarbe->BtnClick();
            },
            result);
        EXPECT_EQ(TDlgRahmenZeichen::Execute(&symbol), result == 6);
        // The discarded pass expects the defaults of a new symbol: an exclamation mark, size 20,
        // black.
        EXPECT_EQ(symbol.Char(), result == 6 ? QLatin1Char('Z') : QLatin1Char('!'));
        EXPECT_FLOAT_EQ(symbol.FontSize(), result == 6 ? 33 : 20);
        EXPECT_EQ(symbol.FontColor(), result == 6 ? 0x80FF0000u : Black);
    }
}

} // namespace RahmenEditorsTest
