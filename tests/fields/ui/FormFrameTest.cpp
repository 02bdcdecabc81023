// The form field frame: one table over the offered kinds (page, old-form box, rounding title, the
// height panel and the disabled orientations), loading that never writes the kind, and the inputs
// with their clamps.
#include "TestSupport.h"
#include "fields/FeldForm.h"
#include "fields/ui/Frame_ObjForm.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/Typen.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_PolygonInfos.h"
#include "properties/Frame_Rundungen.h"
#include "properties/Frame_TextInfos.h"
#include "text/TextInfo.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

namespace FormFrameTest {

namespace {

// Tests the form field frame together with the two frames it steers, the text orientations and the
// position and size. The FormFrame fixture owns one field and these frames, and Load hands all of
// them to the frame under test. Choose plays the user's pick of a kind, which writes the field,
// turns the page and reports through OnFormChanged. Tests that write to the field directly have to
// call Load again before they look at the controls. Record gives the field's saved bytes, for
// showing that a load writes nothing.
QByteArray Record(TFeldForm& Feld)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer has to end before the buffer is read, so that nothing it might still hold is
        // left out.
        TWriter writer(&buffer);
        Feld._Write(&writer);
    }
    return buffer.data();
}

class FormFrame : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    // Declared first and so destroyed last, after the frames that were given pointers into it.
    TFeldForm Feld;
    TFraTextInfos TextInfos;
    TFraLageGroesse Lage;
    TFraObjForm Frame;
    int Changes = 0;
    int Help = 0;

    FormFrame()
    {
        Feld.SetWidth(400);
        Feld.SetHeight(200);
        // Names the orientations that depend on the form. The stripe later has to turn them off,
        // which can be seen only if they are offered at all.
        TextInfos.SetInfos(Feld.TextInfo(), TextRichtungBit(trKreisfoermig) | TextRichtungBit(trGeschwungen) |
                                                TextRichtungBit(trFormFuellung));
        Frame.OnFormChanged = [this](QObject*) { ++Changes; };
        // Keeps the last topic reported, so a test reads it right after the action that raised it.
        Frame.OnHelpContext = [this](QObject*, int32_t Topic) { Help = Topic; };
    }
    void Load() { Frame.SetInfos(&Feld, &TextInfos, &Lage); }
    // Emits activated by hand because a combo box does not raise it when its value is set from
    // code; the frame's reaction hangs on that signal.
    void Choose(TFormTyp Kind)
    {
        Frame.CBFormType->SetValue(Kind);
        Q_EMIT Frame.CBFormType->activated(Frame.CBFormType->ItemIndex());
    }
};

TEST_F(FormFrame, EachKindChoosesItsPageAndPreparesIt)
{
    using P = TFraObjForm;
    // The rows stand in the order of the list, as the loop also compares row i with entry i of the
    // combo box. A null Titel means that the rounding frame must be hidden.
    const struct
    {
        TFormTyp Kind;
        int32_t Page;
        bool AlteForm;
        const char* Titel; // rounding frame shown with this title
        int32_t Help;
    } cases[] = {
        {ftRechteck, P::TSSimply, false, nullptr, 18},     {ftRoundRect, P::TSSimply, false, " Rundungen: ", 21},
        {ftAchteck, P::TSSimply, false, " Abflachungen: ", 14}, {ftKissen, P::TSKissen, false, nullptr, 14},
        {ftZylinder, P::TSKissen, false, nullptr, 14},     {ftOval, P::TSSimply, false, nullptr, 18},
        {ftEllipse, P::TSSimply, false, nullptr, 18},      {ftRaute, P::TSSimply, false, nullptr, 18},
        {ftSechseckH, P::TSSimply, true, nullptr, 18},     {ftSechseckV, P::TSSimply, true, nullptr, 18},
        {ftPolygon, P::TSPolygon, false, nullptr, 32},     {ftStern, P::TSPolygon, false, nullptr, 36},
        {ftSternPoly, P::TSPolygon, false, nullptr, 33},   {ftSternAbger, P::TSPolygon, false, nullptr, 201},
        {ftSternKonkav, P::TSPolygon, false, nullptr, 203}, {ftSternWeihn, P::TSPolygon, false, nullptr, 205},
        {ftKreuz1, P::TSKreuz, false, nullptr, 28},        {ftKreuz2, P::TSKreuz, false, nullptr, 29},
        {ftKreuz3, P::TSKreuz, false, nullptr, 27},        {ftParallel, P::TSParalell, false, nullptr, 30},
        {ftTrapez, P::TSParalell, false, nullptr, 39},     {ftErhTafel, P::TSRahmen, false, nullptr, 37},
        {ftVertTafel, P::TSRahmen, false, nullptr, 38},    {ftDiagStreifen, P::TSStreifen, false, nullptr, 39},
    };
    // The table has 24 rows too, and each is used as an index into the list, so a different count
    // stops the test here.
    ASSERT_EQ(Frame.CBFormType->Items().Count(), 24);
    // Set before Load, since the height panel is off only while equal sides are on and the kind is
    // on the simple page.
    Feld.SetGleichseitig(true);
    Load();
    // equal sides: the height stays off on the simple page, any other kind but the stripe turns it on
    EXPECT_FALSE(Lage.PnHoehe->Enabled());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(FormTypText(c.Kind).toStdString());
        EXPECT_EQ(Frame.CBFormType->Values(int32_t(i)), c.Kind);
        Choose(c.Kind);
        EXPECT_EQ(Feld.FormTyp(), c.Kind);
        EXPECT_EQ(Frame.PCFormArt->currentIndex(), c.Page);
        EXPECT_EQ(Help, c.Help);
        if (c.Page == P::TSSimply) {
            // Asks isHidden and not isVisible: the frame is never shown in this test, so isVisible
            // would be false for every child, whatever the frame had chosen.
            EXPECT_EQ(!Frame.PnAlteForm->isHidden(), c.AlteForm);
            EXPECT_EQ(!Frame.FraRundungen->isHidden(), c.Titel != nullptr);
            // The title is compared only when the rounding frame is shown; for the other kinds
            // there is no title to expect.
            if (c.Titel) {
                EXPECT_EQ(Frame.FraRundungen->LbTitel->text(), QString::fromUtf8(c.Titel));
            }
            EXPECT_FALSE(Lage.PnHoehe->Enabled());
        } else if (c.Kind != ftDiagStreifen) {
            EXPECT_TRUE(Lage.PnHoehe->Enabled());
        }
        // only the stripe disables the circular, curved and form-filling orientations
        const bool stripe = c.Kind == ftDiagStreifen;
        // Checked for each kind, so it also shows that the other 23 leave these orientations on.
        EXPECT_EQ(TextInfos.RBRichtKreisfoermig()->isEnabled(), !stripe);
        EXPECT_EQ(TextInfos.RBRichtFormFuellung()->isEnabled(), !stripe);
        EXPECT_TRUE(TextInfos.RBRichtNormal()->isEnabled());
    }
    // The flag outlives all the changes of kind, even those that turned the height panel on: the
    // panel follows the kind while the field's setting stays.
    EXPECT_TRUE(Feld.Gleichseitig());
    // One notice for each of the 24 choices, and none from Load.
    EXPECT_EQ(Changes, 24);
}

TEST_F(FormFrame, LoadingOnlyReadsAndAThreeDStarKeepsItsKind)
{
    // A kind that is not offered in the list. It can come only from the field, so the frame must
    // show it without a matching entry.
    Feld.RahmenForm()->SetForm(ftStern3D);
    Feld.RahmenForm()->FormInfos().SetEcken(6);
    const QByteArray before = Record(Feld);
    Load();
    // No entry is selected, yet the page below is still the right one: the page follows the
    // field's kind, not the list's index.
    EXPECT_EQ(Frame.CBFormType->ItemIndex(), -1);
    EXPECT_EQ(Frame.PCFormArt->currentIndex(), TFraObjForm::TSPolygon);
    // The 3D star limits the corners to 3 to 8. The 6 set above lies inside, so nothing has to be
    // clamped.
    EXPECT_EQ(Frame.FraPolygonInfos->IIEcken->Min(), 3);
    EXPECT_EQ(Frame.FraPolygonInfos->IIEcken->Max(), 8);
    EXPECT_EQ(Feld.FormTyp(), ftStern3D);
    // The load must not replace the unknown kind by one from the list, which would change the
    // user's field just by showing it.
    EXPECT_EQ(Record(Feld), before);
    EXPECT_EQ(Changes, 0);
}

TEST_F(FormFrame, InputsAndTheirClamps)
{
    // equal sides make 40 x 20 into 40 x 40
    Load();
    Frame.CBGleichseitig->click();
    EXPECT_TRUE(Feld.Gleichseitig());
    // The height takes the width's value: 200 becomes 400, in tenths of a millimetre.
    EXPECT_FLOAT_EQ(Feld.Height(), 400);
    EXPECT_FALSE(Lage.PnHoehe->Enabled());

    // a cross at 60 shows 45; the stored value follows when the input reports
    Feld.RahmenForm()->SetForm(ftKreuz1);
    Feld.RahmenForm()->FormInfos().SetRelValue(60);
    // The two lines before went past the frame, so it has to be loaded again to show them.
    Load();
    EXPECT_EQ(Frame.IIKrRelativ->Value(), 45);
    // The clamp is so far only in the input: the field still holds 60 after loading. It gets 45
    // when the handler below reports the shown value.
    EXPECT_EQ(Feld.RahmenForm()->FormInfos().RelValue(), 60);
    Frame.IIKrRelativ->OnChangeValue(Frame.IIKrRelativ);
    EXPECT_EQ(Feld.RahmenForm()->FormInfos().RelValue(), 45);
    // "Fest:" uses the common rounding radius and keeps the relative value
    Frame.FIKrFest->SetValue(2.5);
    Frame.RBKrFest->click();
    Frame.FIKrFest->OnChangeValue(Frame.FIKrFest);
    EXPECT_FALSE(Feld.RahmenForm()->FormInfos().Relativ());
    // The input is in millimetres and the field in tenths, so 2.5 is stored as 25.
    EXPECT_FLOAT_EQ(Feld.RahmenForm()->Rundungen().RundungA(), 25);
    EXPECT_EQ(Feld.RahmenForm()->FormInfos().RelValue(), 45);
    EXPECT_FALSE(Frame.PnKrRelativ->Enabled());

    // 200 degrees selects "180°", for the trapezoid as for the parallelogram
    for (TFormTyp kind : {ftParallel, ftTrapez}) {
        Feld.RahmenForm()->SetForm(kind);
        Feld.RahmenForm()->FormInfos().SetDrehung(200);
        Load();
        EXPECT_TRUE(Frame.RBDeg180->isChecked());
    }
    // The field is still the trapezoid of the last pass with 200 stored; the click replaces that
    // by exactly 90.
    Frame.RBDeg90->click();
    EXPECT_FLOAT_EQ(Feld.RahmenForm()->FormInfos().Drehung(), 90);

    // the boards: frame width in millimetres, its colours by hand
    Feld.RahmenForm()->SetForm(ftErhTafel);
    Load();
    // The frame colours start out automatic, so the panel for setting them by hand is off until
    // its radio button is clicked.
    EXPECT_FALSE(Frame.PnRaAngabe->Enabled());
    Frame.RBRaAngabe->click();
    EXPECT_FALSE(Feld.RahmenAuto());
    EXPECT_TRUE(Frame.PnRaAngabe->Enabled());
    Frame.FIRahmenBreite->SetValue(2.5);
    // SetValue alone changes the input; calling the handler makes the frame store 2.5 mm as 25.
    Frame.FIRahmenBreite->OnChangeValue(Frame.FIRahmenBreite);
    EXPECT_FLOAT_EQ(Feld.RahmenBreite(), 25);
}

} // namespace

} // namespace FormFrameTest
