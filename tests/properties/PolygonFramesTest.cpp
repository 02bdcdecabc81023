// The polygon frame: loading a record for a form or passe-partout kind, the limits and panels each
// kind sets, the unit conversions, and which inputs write and raise a change.
#include "TestSupport.h"
#include "fields/PassepartoutFormen.h"
#include "fields/RahmenLinie.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Typen.h"
#include "properties/Frame_PolygonInfos.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>

namespace PolygonFramesTest {

namespace {

// Keeps the number of range reports and the texts of the latest one.
struct TRangeErrorLog
{
    int Count = 0;
    QString Min, Max, Value;
};

class PolygonFrame : public ::testing::Test
{
protected:
    // Both counters stand before Infos and Frame, so they are initialised before a callback can
    // raise them. RecordChanges counts writes to the record, FrameChanges the notices of the
    // frame.
    int RecordChanges = 0;
    int FrameChanges = 0;
    TRangeErrorLog RangeErrors;
    TPolygonInfos Infos{[this](TPolygonInfos*) { ++RecordChanges; }};
    QWidget Window;
    // Frame and Other are children of Window and are freed with it.
    TFraPolygonInfos* Frame = new TFraPolygonInfos(&Window);
    QPushButton* Other = new QPushButton(&Window);

    PolygonFrame()
    {
        Infos.SetEcken(5);
        Infos.SetDrehung(0);
        Infos.SetSchaerfe(50);
        Infos.SetAbrundung(0.2f);
        // The setters above raise the record's callback themselves, so the count starts again
        // here.
        RecordChanges = 0;
        Frame->OnChange = [this](QObject* Sender) {
            // The sender must be the frame itself and not the input inside it that was edited.
            EXPECT_EQ(Sender, Frame);
            ++FrameChanges;
        };
        Frame->SetOnRangeError([this](QObject*, const QString& Min, const QString& Max, const QString& Value) {
            ++RangeErrors.Count;
            RangeErrors.Min = Min;
            RangeErrors.Max = Max;
            RangeErrors.Value = Value;
        });
        // Placed below the frame so that the two do not overlap. The button is there to take the
        // focus away from an input.
        Other->move(0, Frame->height() + 4);
    }

    // Key and focus tests need an active window. Where the platform gives none this returns false,
    // and those tests skip instead of failing.
    bool ShowWindow()
    {
        Window.show();
        QApplication::setActiveWindow(&Window);
        return QTest::qWaitForWindowActive(&Window);
    }

    static void Type(TCustomInput* Input, const QString& Text)
    {
        // The input needs the focus to take keys, and selecting its text makes the typed keys
        // replace the old value. Return then confirms the entry.
        Input->Edit()->setFocus();
        Input->Edit()->selectAll();
        QTest::keyClicks(Input->Edit(), Text);
        QTest::keyClick(Input->Edit(), Qt::Key_Return);
    }

    struct TState
    {
        QString Label;
        int32_t Min, Max;
        bool Schaerfe, Abrundung;
    };
    TState State() const
    {
        // The panels are asked with isHidden because most tests here do not show the window, where
        // isVisible would be false for each panel.
        return {Frame->LbEckenAnz->text(), Frame->IIEcken->Min(), Frame->IIEcken->Max(),
                !Frame->PnSchaerfe->isHidden(), !Frame->PnAbrundung->isHidden()};
    }
};

TEST_F(PolygonFrame, LoadingShowsTheRecordInItsUnitsAndRaisesNothing)
{
    // before any kind: 3 to 50 corners
    EXPECT_EQ(Frame->IIEcken->Min(), 3);
    EXPECT_EQ(Frame->IIEcken->Max(), 50);
    Frame->SetInfos(&Infos, ftSternAbger);
    EXPECT_EQ(Frame->IIEcken->Value(), 5);
    EXPECT_DOUBLE_EQ(Frame->FIDrehung->Value(), 0);
    EXPECT_DOUBLE_EQ(Frame->FISchaerfe->Value(), 50);
    // The record stores a fraction and the frame shows percent: 0.2 becomes 20.0. The other three
    // values are shown as they are stored.
    EXPECT_DOUBLE_EQ(Frame->FIAbrundung->Value(), 20.0);
    EXPECT_EQ(Frame->FIAbrundung->Text(), QLocale().toString(20.0, 'f', 1));
    EXPECT_EQ(FrameChanges, 0);
    EXPECT_EQ(RecordChanges, 0);
}

TEST_F(PolygonFrame, EachKindSetsCaptionLimitsAndPanels)
{
    const QString ecken = QStringLiteral("Anzahl der Ecken:");
    const QString spitzen = QStringLiteral("Anzahl der Spitzen:");
    // The rows build on each other. A row named "keeps" expects the state of the row before it, so
    // the rectangle still has the star's 5 to 99. Moving or inserting a row changes what those
    // rows must expect.
    const struct
    {
        // The call is wrapped because the kinds come from two sets, one with ft names and one with
        // ppt names.
        std::function<void(TFraPolygonInfos&)> Change;
        const char* Name;
        TState Want;
    } cases[] = {
        {[](TFraPolygonInfos& F) { F.ChangeTyp(ftStern3D); }, "3D star", {spitzen, 3, 8, true, false}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(ftStern); }, "star", {spitzen, 5, 99, false, false}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(ftRechteck); }, "rectangle keeps", {spitzen, 5, 99, false, false}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(ftSternAbger); }, "rounded star", {spitzen, 3, 99, true, true}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(ftPolygon); }, "polygon", {ecken, 3, 99, false, false}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(ftSternWeihn); }, "christmas star", {spitzen, 3, 99, true, false}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(pptPolygon); }, "ppt polygon", {ecken, 3, 99, false, false}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(pptSternKonkav); }, "ppt concave", {spitzen, 3, 99, true, false}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(pptRechteck); }, "ppt rectangle keeps", {spitzen, 3, 99, true, false}},
        {[](TFraPolygonInfos& F) { F.ChangeTyp(ftKissen); }, "cushion keeps", {spitzen, 3, 99, true, false}},
    };
    Frame->SetInfos(&Infos, ftPolygon);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change(*Frame);
        const TState s = State();
        EXPECT_EQ(s.Label, c.Want.Label);
        EXPECT_EQ(s.Min, c.Want.Min);
        EXPECT_EQ(s.Max, c.Want.Max);
        EXPECT_EQ(s.Schaerfe, c.Want.Schaerfe);
        EXPECT_EQ(s.Abrundung, c.Want.Abrundung);
        // 5 lies inside all ranges of the table, so no change of limits may touch the value.
        EXPECT_EQ(Frame->IIEcken->Value(), 5);
    }
    EXPECT_EQ(FrameChanges, 0);
    EXPECT_EQ(RecordChanges, 0);
}

TEST_F(PolygonFrame, InputsWriteInTheRecordsUnitsAndAnUnchangedValueRaisesNothing)
{
    if (!ShowWindow())
        GTEST_SKIP() << "no active window on this platform";
    Frame->SetInfos(&Infos, ftSternAbger);
    const struct
    {
        TCustomInput* Input;
        QString Text;
        std::function<double()> Stored;
        // In the record's unit: 35 typed as percent must be stored as 0.35.
        double Want;
    } cases[] = {
        {Frame->FIAbrundung, "35", [this] { return Infos.Abrundung(); }, 0.35},
        {Frame->FIDrehung, QLocale().toString(-12.5), [this] { return Infos.Drehung(); }, -12.5},
        {Frame->FISchaerfe, "70", [this] { return Infos.Schaerfe(); }, 70},
        {Frame->IIEcken, "7", [this] { return Infos.Ecken(); }, 7},
    };
    int changes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        Type(c.Input, c.Text);
        ++changes;
        // Compared as float, since a value such as 0.35 differs slightly between float and double.
        EXPECT_FLOAT_EQ(float(c.Stored()), float(c.Want));
        EXPECT_EQ(FrameChanges, changes);
        EXPECT_EQ(RecordChanges, changes);
        // the focus leaves without an edit: nothing is written or raised
        Other->setFocus();
        QApplication::processEvents();
        // Typing the value that is already stored and confirming it must count as no change. Both
        // counters stay at one change per row.
        Type(c.Input, c.Text);
        Other->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(FrameChanges, changes);
        EXPECT_EQ(RecordChanges, changes);
    }
    EXPECT_EQ(RangeErrors.Count, 0);
}

TEST_F(PolygonFrame, AStoredValueOutsideTheNewLimitsStaysShownAndIsRefusedOnConfirm)
{
    if (!ShowWindow())
        GTEST_SKIP() << "no active window on this platform";
    // 2 lies below the star's minimum of 5. Setting it raises the record's callback, hence the
    // reset in the next line.
    Infos.SetEcken(2);
    RecordChanges = 0;
    Frame->SetInfos(&Infos, ftStern);
    // Loading does not clamp: the input shows the stored 2 although its limits are 5 to 99.
    EXPECT_EQ(Frame->IIEcken->Value(), 2);
    Frame->IIEcken->Edit()->setFocus();
    // Return alone, without typing, already checks the range. The value is reported and refused,
    // and the record keeps its 2.
    QTest::keyClick(Frame->IIEcken->Edit(), Qt::Key_Return);
    EXPECT_EQ(RangeErrors.Count, 1);
    EXPECT_EQ(RangeErrors.Min, "5");
    EXPECT_EQ(RangeErrors.Max, "99");
    EXPECT_EQ(RangeErrors.Value, "2");
    EXPECT_EQ(Infos.Ecken(), 2);
    EXPECT_EQ(FrameChanges, 0);
    EXPECT_EQ(RecordChanges, 0);
    // a typed value outside the range as well
    Type(Frame->FIAbrundung, QStringLiteral("120"));
    EXPECT_EQ(RangeErrors.Count, 2);
    // The percentage ends at 99.0, so the typed 120 is refused and the stored fraction stays 0.2.
    EXPECT_EQ(RangeErrors.Max, QLocale().toString(99.0, 'f', 1));
    EXPECT_FLOAT_EQ(Infos.Abrundung(), 0.2f);
}

} // namespace

} // namespace PolygonFramesTest
