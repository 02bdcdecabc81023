// The filter parameter frames: slider mappings, the change protocol of every control of every
// frame, dependent panels and the pipette's side of colour picking.
#include "TestSupport.h"

#include "graphics/GdiPStuff_Engine.h"

#include "controls/ZoomTrackBar.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/ImageInfos.h"
#include "pictures/ui/FraBildFilter.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

#include <map>
#include <optional>

namespace FraBildFilterTest {

namespace {

// Two equal records mean that no stored parameter of the filter differs, including those that no
// control shows.
QByteArray Record(const TBildFilterBasis& F)
{
    return WrittenBytes([&](TWriter& W) { F.Write(W); });
}

// What each named control shows.
std::map<QString, QString> Shown(const TFraBildFilter& Frame)
{
    // Builds a snapshot from control name to shown value, so that two frames, or one frame at two
    // moments, can be compared as maps. Labels, plain buttons and containers match no branch and
    // leave no entry.
    std::map<QString, QString> shown;
    for (QWidget* w : Frame.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Names beginning with qt_ are given by Qt to the inner parts of its own widgets, such as
        // the line edit of a spin box.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (auto* bar = dynamic_cast<TZoomTrackBar*>(w))
            shown[name] = QString::number(bar->Position());
        else if (auto* input = dynamic_cast<TIntInput*>(w))
            shown[name] = QString::number(input->Value());
        else if (auto* input = dynamic_cast<TFloatInput*>(w))
            shown[name] = QString::number(input->Value());
        else if (auto* check = dynamic_cast<QCheckBox*>(w))
            shown[name] = check->isChecked() ? "an" : "aus";
        else if (auto* radio = dynamic_cast<QRadioButton*>(w))
            shown[name] = radio->isChecked() ? "an" : "aus";
        else if (auto* list = dynamic_cast<TDataComboBox*>(w))
            shown[name] = QString::number(list->ItemIndex());
        else if (auto* panel = dynamic_cast<TPelCheckPanel*>(w))
            shown[name] = panel->Checked() ? "an" : "aus";
        else if (auto* swatch = dynamic_cast<TPelColorBox*>(w))
            shown[name] = QString::number(swatch->GetGPColor(), 16);
    }
    return shown;
}

// Changes the control as a user would; false for controls that hold no value of their own.
bool Change(QWidget* W)
{
    // The branches run in order and the first matching type decides. A true result promises that
    // the control has been moved and its handler triggered once, which the caller checks by
    // counting reports.
    if (auto* bar = dynamic_cast<TZoomTrackBar*>(W)) {
        // the ends map onto stored values exactly, whatever the mapping
        bar->SetPosition(bar->Position() != bar->Max() ? bar->Max() : bar->Min());
        return true;
    }
    // Finds the partner by name: for IIStaerke the first two letters are cut off and TB is put in
    // front, giving TBStaerke. If the parent holds such a slider, the pair is driven through the
    // slider alone.
    if (dynamic_cast<TIntInput*>(W) && dynamic_cast<TZoomTrackBar*>(W->parentWidget()->findChild<QWidget*>(
                                           QStringLiteral("TB") + W->objectName().mid(2))))
        return false; // the slider's partner: typing is tested on its own
    if (auto* input = dynamic_cast<TIntInput*>(W)) {
        // Steps down when the value is already at the maximum; a step up would be cut off there
        // and change nothing.
        input->SetValue(input->Value() < input->Max() ? input->Value() + 1 : input->Value() - 1);
        input->OnChangeValue(input);
        return true;
    }
    if (auto* input = dynamic_cast<TFloatInput*>(W)) {
        // Same rule with the input's own step: up if the result still fits below the maximum,
        // otherwise down.
        input->SetValue(input->Value() + input->Increment() <= input->Max()
                            ? input->Value() + input->Increment()
                            : input->Value() - input->Increment());
        input->OnChangeValue(input);
        return true;
    }
    if (auto* check = dynamic_cast<QCheckBox*>(W)) {
        if (dynamic_cast<TPelCheckPanel*>(W->parentWidget()))
            return false; // the check panel's own box: driven through the panel
        check->click();
        return true;
    }
    if (auto* radio = dynamic_cast<QRadioButton*>(W)) {
        // A click on a radio button that is already on changes nothing, so it would wrongly count
        // as a missing report.
        if (radio->isChecked())
            return false;
        radio->click();
        return true;
    }
    if (auto* list = dynamic_cast<TDataComboBox*>(W)) {
        // Wraps round at the end: with three entries, index 2 leads to 0. An empty list would
        // divide by zero, so this expects at least one entry.
        const int next = (list->ItemIndex() + 1) % list->count();
        list->setCurrentIndex(next);
        // setCurrentIndex does not emit activated, the signal Qt reserves for a choice by the
        // user.
        Q_EMIT list->activated(next);
        return true;
    }
    if (auto* panel = dynamic_cast<TPelCheckPanel*>(W)) {
        panel->CheckBox()->click();
        return true;
    }
    if (auto* swatch = dynamic_cast<TPelColorBox*>(W)) {
        // Asks for a colour through the request set in the fixture's SetUp, so no dialog opens.
        swatch->BtnClick();
        return true;
    }
    // Labels, pipettes, push buttons and containers end up here and are skipped by the caller.
    return false;
}

// Supplies the picture whose chain holds the filters under test and a colour request that answers
// by itself. That request is global, so it is removed after each test.
class FraBildFilterFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
    void SetUp() override
    {
        // The colour dialog answers with a fixed colour.
        SetColorRequest([](TColor& Color, uint8_t& Alpha) {
            // TColor has red in the lowest byte, so this is red 0x99, green 0x66, blue 0x33, or
            // 0xFF996633 as ARGB.
            Color = 0x00336699;
            Alpha = 255;
            return true;
        });
    }
    void TearDown() override { SetColorRequest(nullptr); }

    // As a member it lives until the test body is over, so the frames, which are locals, go before
    // the filters they write to.
    TImageInfos Infos;
};

} // namespace

// Tests both directions for each row: moving the slider to Pos must store Stored, and a filter
// holding Stored must open with the slider at Pos, or at Shows where that is given.
TEST_F(FraBildFilterFixture, SlidersStoreAndShowThroughTheirMappings)
{
    struct TCase
    {
        TBildFilterTyp Kind;
        const char* Slider;
        int32_t Pos;
        int32_t Stored;
        std::function<int32_t(TBildFilterBasis&)> Value;
        std::function<void(TBildFilterBasis&, int32_t)> SetValue;
        std::optional<int32_t> Shows = {}; // the position the stored value shows, when not Pos
    };
    // The filters come as their base type. These helpers cast to the kind named in the same row,
    // so a row must pair its kind with the matching helper.
    auto H = [](TBildFilterBasis& F) -> TBF_Helligkeit& { return static_cast<TBF_Helligkeit&>(F); };
    auto Fa = [](TBildFilterBasis& F) -> TBF_Farben& { return static_cast<TBF_Farben&>(F); };
    auto D = [](TBildFilterBasis& F) -> TBF_Deckungsgrad& { return static_cast<TBF_Deckungsgrad&>(F); };
    auto S = [](TBildFilterBasis& F) -> TBF_Solarise3& { return static_cast<TBF_Solarise3&>(F); };
    // Brightness, contrast and the colour shares store Pos * 256 / 100, so -50 gives -128.
    // Saturation is shifted by 100 first: -100, 0 and 100 give 0, 256 and 512. Opacity and the
    // solarise channels end at 255 and lose the fraction: 50 gives 127, and 1 gives 2 from 2.55.
    const TCase cases[] = {
        {bft_Helligkeit, "TBHelligkeit", -50, -128, [&](auto& F) { return H(F).Helligkeit(); },
         [&](auto& F, int32_t V) { H(F).SetHelligkeit(V); }},
        {bft_Helligkeit, "TBKontrast", 100, 256, [&](auto& F) { return H(F).Kontrast(); },
         [&](auto& F, int32_t V) { H(F).SetKontrast(V); }},
        {bft_Farben, "TBSaettigung", 0, 256, [&](auto& F) { return Fa(F).Saettigung(); },
         [&](auto& F, int32_t V) { Fa(F).SetSaettigung(V); }},
        {bft_Farben, "TBSaettigung", -100, 0, [&](auto& F) { return Fa(F).Saettigung(); },
         [&](auto& F, int32_t V) { Fa(F).SetSaettigung(V); }},
        {bft_Farben, "TBSaettigung", 100, 512, [&](auto& F) { return Fa(F).Saettigung(); },
         [&](auto& F, int32_t V) { Fa(F).SetSaettigung(V); }},
        {bft_Farben, "TBBlau", -50, -128, [&](auto& F) { return Fa(F).AnteilBlau(); },
         [&](auto& F, int32_t V) { Fa(F).SetAnteilBlau(V); }},
        {bft_Deckungsgrad, "TBDeckungsgrad", 50, 127, [&](auto& F) { return D(F).Deckungsgrad(); },
         [&](auto& F, int32_t V) { D(F).SetDeckungsgrad(V); }},
        {bft_Solarise3, "TBRed", 100, 255, [&](auto& F) { return S(F).Red(); },
         [&](auto& F, int32_t V) { S(F).SetRed(uint8_t(V)); }},
        {bft_Solarise3, "TBGreen", 1, 2, [&](auto& F) { return S(F).Green(); },
         [&](auto& F, int32_t V) { S(F).SetGreen(uint8_t(V)); }, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Slider + std::string(" ") + std::to_string(c.Pos));
        // Every row gets a filter of its own, so no value is carried over from the row before.
        TBildFilterBasis* F = Infos.AddEffekt(c.Kind);
        // The frame has no parent widget, so the unique_ptr is its sole owner.
        std::unique_ptr<TFraBildFilter> frame(CreateBildFilterFrame(c.Kind, nullptr));
        frame->SetValues(F);
        auto* bar = dynamic_cast<TZoomTrackBar*>(frame->Control(c.Slider));
        ASSERT_NE(bar, nullptr);
        // a start away from the position, so that setting it moves the slider
        bar->SetPosition(c.Pos == bar->Max() ? bar->Min() : bar->Max());
        bar->SetPosition(c.Pos);
        EXPECT_EQ(c.Value(*F), c.Stored);
        // and the stored value shows as the position
        c.SetValue(*F, c.Stored);
        // A second frame takes its position from the filter alone; the first one would still show
        // where its slider was moved.
        std::unique_ptr<TFraBildFilter> again(CreateBildFilterFrame(c.Kind, nullptr));
        again->SetValues(F);
        // truncation loses on the way back: a stored 2 shows 0
        const int32_t shows = c.Shows.value_or(c.Pos);
        EXPECT_EQ(dynamic_cast<TZoomTrackBar*>(again->Control(c.Slider))->Position(), shows);
        // The number box belongs to the slider by name: TBRed leads to IIRed.
        auto* input =
            dynamic_cast<TIntInput*>(again->Control(QStringLiteral("II") + QString(c.Slider).mid(2)));
        ASSERT_NE(input, nullptr);
        // The box repeats the slider's position and not the stored number. For the stored green
        // value 2, which is 0.78 on the slider's scale, both show 0.
        EXPECT_EQ(input->Value(), shows);
    }
}

// Drives the controls of each filter frame one after another and checks four things per change:
// one report, a changed record, a new frame that shows the same, and no movement in unrelated
// controls. A new filter kind within the range is covered without further code.
TEST_F(FraBildFilterFixture, EveryControlOfEveryFrameWritesItsOwnValueAndReportsOnce)
{
    int32_t framesWithValues = 0;
    for (int32_t kind = FirstChainFilterTyp; kind <= LastChainFilterTyp; ++kind) {
        SCOPED_TRACE(BildFilterCaption(TBildFilterTyp(kind)).toStdString());
        TBildFilterBasis* F = Infos.AddEffekt(kind);
        std::unique_ptr<TFraBildFilter> frame(CreateBildFilterFrame(kind, nullptr));
        // A frame without parameters consists of one label with a fixed text; there is nothing to
        // drive.
        if (!frame->HasValues()) {
            const QList<QLabel*> labels = frame->findChildren<QLabel*>();
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0]->text(), QStringLiteral("Keine weiteren Einstellungen notwendig."));
            continue;
        }
        ++framesWithValues;
        int32_t changes = 0;
        frame->OnChanged = [&](QObject* Sender) {
            EXPECT_EQ(Sender, frame.get());
            ++changes;
        };
        frame->SetValues(F);
        // Filling the controls must stay silent, otherwise opening a filter would already count as
        // a change.
        EXPECT_EQ(changes, 0) << "SetValues reports nothing";
        int32_t driven = 0;
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            // Disabled controls are passed over because a user could not reach them. The state is
            // read when their turn comes, so an earlier change in the same frame can lock or
            // unlock them.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !w->isEnabled())
                continue;
            // Taken anew for each control, because the changes add up: the frame is not reset
            // between two controls.
            const std::map<QString, QString> before = Shown(*frame);
            const QByteArray recordBefore = Record(*F);
            changes = 0;
            // Nothing was touched in this case, so there is no report to expect and the control
            // does not count as driven.
            if (!Change(w))
                continue;
            ++driven;
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(changes, 1);
            EXPECT_NE(Record(*F), recordBefore) << "the filter holds the change";
            // A new frame on the filter shows the change on this control and nothing else moved.
            std::unique_ptr<TFraBildFilter> again(CreateBildFilterFrame(kind, nullptr));
            again->SetValues(F);
            const std::map<QString, QString> after = Shown(*again);
            const std::map<QString, QString> now = Shown(*frame);
            // Both frames must agree on all controls. A difference means that the frame shows
            // something the filter has not stored.
            EXPECT_EQ(after, now);
            for (const auto& [n, v] : before) {
                // Allowed to move are the control itself, its partner with the same name after the
                // first two letters, such as TBRed and IIRed, and, for a radio button, the other
                // ones, since switching one on switches another off.
                const bool partner = n == name || n.mid(2) == name.mid(2) ||
                                     (dynamic_cast<QRadioButton*>(w) && n.startsWith(QLatin1String("RB")));
                if (!partner) {
                    EXPECT_EQ(now.at(n), v) << n.toStdString();
                }
            }
        }
        // Guards against a frame that claims to have values while none of its controls was
        // recognised.
        EXPECT_GT(driven, 0);
    }
    // Has to be adjusted when a kind is added, removed, or gains or loses its parameters.
    EXPECT_EQ(framesWithValues, 34);
}

TEST_F(FraBildFilterFixture, ADraggedSliderWritesOnReleaseAndATypedValueAtOnce)
{
    auto* F = static_cast<TBF_SepiaMono*>(Infos.AddEffekt(bft_SepiaMono));
    TFraBFSepiaMono frame;
    int32_t changes = 0;
    frame.OnChanged = [&](QObject*) { ++changes; };
    frame.SetValues(F);
    // Gives the slider enough length for the drag of 60 pixels below.
    frame.resize(300, 120);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    auto* bar = dynamic_cast<TZoomTrackBar*>(frame.Control("TBStaerke"));
    auto* input = dynamic_cast<TIntInput*>(frame.Control("IIStaerke"));
    ASSERT_TRUE(bar && input);
    // The mouse events must go to the inner track bar, which handles the dragging, and not to the
    // control around it.
    TTrackBar* track = bar->TrackBar();
    // drag the handle by the mouse: nothing is written until the release
    const QRect handle = [&] {
        // Qt's slider keeps its initStyleOption protected, so the option is filled by hand with
        // what the style needs to work out where the handle is.
        QStyleOptionSlider opt;
        opt.initFrom(track);
        opt.minimum = track->minimum();
        opt.maximum = track->maximum();
        opt.sliderPosition = track->sliderPosition();
        opt.orientation = track->orientation();
        return track->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, track);
    }();
    // Pressing on the centre of the handle grabs it; a press beside it on the groove would not
    // start this drag.
    QTest::mousePress(track, Qt::LeftButton, {}, handle.center());
    // The move carries the left button as held, which is what makes it a drag instead of hovering.
    QMouseEvent move(QEvent::MouseMove, QPointF(handle.center() + QPoint(60, 0)),
                     track->mapToGlobal(QPointF(handle.center() + QPoint(60, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(track, &move);
    // The handle has left the starting value of 50 while filter, number box and report counter
    // still stand where they were.
    EXPECT_NE(track->sliderPosition(), 50);
    EXPECT_EQ(F->Staerke(), 50);
    EXPECT_EQ(input->Value(), 50);
    EXPECT_EQ(changes, 0);
    QTest::mouseRelease(track, Qt::LeftButton, {}, handle.center() + QPoint(60, 0));
    EXPECT_EQ(changes, 1);
    // Compares with the slider's own position, since how far 60 pixels reach depends on the style
    // and the width.
    EXPECT_EQ(F->Staerke(), bar->Position());
    EXPECT_EQ(input->Value(), bar->Position());
    EXPECT_NE(F->Staerke(), 50);

    // typing 30 moves the slider and writes at once
    changes = 0;
    input->SetValue(30);
    input->OnChangeValue(input);
    EXPECT_EQ(bar->Position(), 30);
    EXPECT_EQ(F->Staerke(), 30);
    // The typed value moves the slider as well, but that movement must not produce a second
    // report.
    EXPECT_EQ(changes, 1);
}

TEST_F(FraBildFilterFixture, DependentPanelsFollowTheStateThatGovernsThem)
{
    {
        auto* F = static_cast<TBF_GaussianBlur*>(Infos.AddEffekt(bft_GaussianBlur));
        TFraBFGaussianBlur frame;
        frame.SetValues(F);
        auto* panel = dynamic_cast<TCustomPelPanel*>(frame.Control("PnStaerke"));
        auto* list = dynamic_cast<TDataComboBox*>(frame.Control("CBFilter"));
        ASSERT_TRUE(panel && list);
        EXPECT_EQ(list->Items().Strings(0), QStringLiteral("Standardfilter"));
        // The first entry leaves the strength to the user, so its panel is open; a named filter
        // from the list locks it.
        EXPECT_TRUE(panel->Enabled());
        list->setCurrentIndex(1);
        Q_EMIT list->activated(1);
        EXPECT_NE(F->FilterType(), cftNone);
        EXPECT_FALSE(panel->Enabled());
        // and a stored named filter opens with the panel disabled
        TFraBFGaussianBlur again;
        // Here no list entry is activated, so the lock has to come from SetValues reading the
        // stored filter.
        again.SetValues(F);
        EXPECT_FALSE(dynamic_cast<TCustomPelPanel*>(again.Control("PnStaerke"))->Enabled());
    }
    {
        auto* F = static_cast<TBF_Farben*>(Infos.AddEffekt(bft_Farben));
        // Starts away from the neutral values, otherwise the reset below would have nothing to
        // undo.
        F->SetAnteilRot(128);
        F->SetSaettigung(100);
        TFraBFFarben frame;
        frame.SetValues(F);
        auto* panel = dynamic_cast<TCustomPelPanel*>(frame.Control("PnFarben"));
        auto* grey = dynamic_cast<QCheckBox*>(frame.Control("CBGraustufen"));
        ASSERT_TRUE(panel && grey);
        EXPECT_EQ(grey->text(), QStringLiteral("Bild in Graustufen"));
        EXPECT_TRUE(panel->Enabled());
        // The click has to reach the filter and lock the colour sliders in the same step.
        grey->click();
        EXPECT_TRUE(F->Graustufen());
        EXPECT_FALSE(panel->Enabled());
        // "Originalwerte": grey off, the four sliders to 0
        dynamic_cast<QPushButton*>(frame.Control("BtnOrgValues"))->click();
        EXPECT_FALSE(F->Graustufen());
        EXPECT_TRUE(panel->Enabled());
        // Slider position 0 is stored as 256 for the saturation but as 0 for a colour share, so
        // the two expected values differ.
        EXPECT_EQ(F->Saettigung(), 256);
        EXPECT_EQ(F->AnteilRot(), 0);
    }
}

TEST_F(FraBildFilterFixture, PipettesReportThePickAndTakeOrRestoreTheirColour)
{
    auto* F = static_cast<TBF_ColorSubstitution*>(Infos.AddEffekt(bft_ColorSubstitution));
    TFraBFColorSubstitution frame;
    // Collects the calls to the picker in order. A button with its filter stands for a pick that
    // begins, two null pointers for one that has ended.
    std::vector<std::pair<TImgSpeedBtn*, TBildFilterBasis*>> picks;
    int32_t changes = 0;
    frame.OnChanged = [&](QObject*) { ++changes; };
    frame.OnColorPicker = [&](QWidget* Sender, TImgSpeedBtn* Button, TPelColorBox*, TBildFilterBasis* E) {
        EXPECT_EQ(Sender, &frame);
        picks.emplace_back(Button, E);
    };
    frame.SetValues(F);
    auto* source = dynamic_cast<TImgSpeedBtn*>(frame.Control("BtnSourceColor"));
    auto* target = dynamic_cast<TImgSpeedBtn*>(frame.Control("BtnNewColor"));
    auto* sourceBox = dynamic_cast<TPelColorBox*>(frame.Control("CBSourceColor"));
    auto* targetBox = dynamic_cast<TPelColorBox*>(frame.Control("CBNewColor"));
    ASSERT_TRUE(source && target && sourceBox && targetBox);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    // down: the dialog is told with the button and the filter
    QTest::mouseClick(target, Qt::LeftButton);
    ASSERT_TRUE(target->Down());
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], std::make_pair(target, static_cast<TBildFilterBasis*>(F)));
    // Pressing the pipette already counts as a change, before any colour has been taken.
    EXPECT_EQ(changes, 1);
    // the dialog fills the swatch; pressing the other pipette releases this one, which takes it
    targetBox->SetGPColor(0xFF112233);
    // The test has played the dialog's part by filling the swatch. This click does two things: it
    // releases the target pipette, which stores the colour from its swatch, and it starts a pick
    // for the source.
    QTest::mouseClick(source, Qt::LeftButton);
    EXPECT_FALSE(target->Down());
    EXPECT_TRUE(source->Down());
    EXPECT_EQ(F->NewColor(), 0xFF112233u);
    // no colour shown: the filter's colour comes back into the swatch
    sourceBox->SetInnerColor(clNone);
    // A second click on the pressed pipette ends the pick. The swatch holds clNone, so the
    // filter's white stays and is written back to the swatch.
    QTest::mouseClick(source, Qt::LeftButton);
    EXPECT_FALSE(source->Down());
    EXPECT_EQ(F->SourceColor(), 0xFFFFFFFFu);
    EXPECT_EQ(sourceBox->GetGPColor(), 0xFFFFFFFFu);
    // The three calls are the start for the target, the start for the source and the end. Changing
    // from one pipette to the other therefore sends no empty call in between.
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[2],
              std::make_pair(static_cast<TImgSpeedBtn*>(nullptr), static_cast<TBildFilterBasis*>(nullptr)));

    // the colour button ends a pick before the colour dialog
    QTest::mouseClick(source, Qt::LeftButton);
    ASSERT_TRUE(source->Down());
    // Emptied so that the first entry is the first call made by the colour button.
    picks.clear();
    sourceBox->BtnClick();
    EXPECT_FALSE(source->Down());
    ASSERT_FALSE(picks.empty());
    // The empty call must come first, so that the pick is over by the time the colour is asked
    // for.
    EXPECT_EQ(picks.front().first, nullptr);
    // The fixed answer of the colour request arrives as opaque ARGB, 0xFF996633.
    EXPECT_EQ(F->SourceColor(), ColorToARGB(0x00336699));
}

} // namespace FraBildFilterTest
