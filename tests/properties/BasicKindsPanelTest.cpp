// The panel over the picture, form, line, graphic, frame, body-text, free-shape and picture-font
// kinds: the registry's frame classes and their factories, each kind's groups and the frames it
// binds, every frame event as one undo step with its side effects, and the position frame's clone
// after mouse moves.
#include "PanelSupport.h"

#include "controls/MyRichEdit.h"
#include "controls/PromptEdit.h"
#include "document/FeldGrafik.h"
#include "document/QorDocument.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldGrafikText.h"
#include "fields/FeldLinie.h"
#include "fields/FeldMengenText.h"
#include "fields/FeldPassepartout.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldShape.h"
#include "fields/ui/Frame_Bild.h"
#include "fields/ui/Frame_InnereFuellung.h"
#include "fields/ui/Frame_ObjForm.h"
#include "fields/ui/Frame_ObjGrafik.h"
#include "fields/ui/Frame_ObjLinie.h"
#include "fields/ui/Frame_ObjRahmen.h"
#include "fields/ui/Frame_ObjShape.h"
#include "fields/ui/Frame_PPFuellung.h"
#include "fields/ui/Frame_PPRahmenInfos.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "graphics/FontInfo.h"
#include "properties/Frame_ObjGrafikText.h"
#include "properties/Frame_ObjMengentext.h"
#include "properties/Frame_PPAussenInnen.h"
#include "properties/Frame_Text.h"
#include "properties/Frame_TextFormatierung.h"
#include "text/TextInfo.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <map>

namespace BasicKindsPanelTest {

namespace {

// Counts the drops of its glyph cache.
template <class T> class TCounting : public T
{
public:
    using T::T;
    // Counts and then forwards, so the field still drops its glyphs like an uncounted one. Tests
    // read the counter before and after an event and compare the two.
    void ResetTextChars() override
    {
        ++Resets;
        T::ResetTextChars();
    }
    int Resets = 0;
};

// The values are indexes into Kinds(), so both lists must keep the same order: kMengenText is 5,
// and the sixth entry there is &MengenText. A new kind has to be added at the same place in both.
enum TKind
{
    kBild,
    kForm,
    kLinie,
    kGrafik,
    kRahmen,
    kMengenText,
    kShape,
    kGrafikText,
    kPassepartout
};

// Holds one field of each kind as a plain member, all in the fixture's region. GoogleTest builds a
// new fixture for every test, so position, size, text and reset counters start afresh each time
// and tests may change the fields freely.
class BasicKinds : public PanelFixture
{
protected:
    TFeldBild Bild{&Region, nullptr, 10, 10};
    // The form, the free shape and the picture-font text are wrapped because their glyph cache is
    // watched; the other kinds count as zero in Resets().
    TCounting<TFeldForm> Form{&Region, nullptr, 10, 10};
    TFeldLinie Linie{&Region, nullptr, 10, 10};
    TFeldGrafik Grafik{&Region, nullptr, 10, 10};
    TFeldRahmen Rahmen{&Region, nullptr, 10, 10};
    TFeldMengenText MengenText{&Region, nullptr, 10, 10};
    TCounting<TFeldShape> Shape{&Region, nullptr, 10, 10};
    TCounting<TFeldGrafikText> GrafikText{&Region, nullptr, 10, 10};
    TFeldPassepartout Passepartout{&Region, nullptr, 10, 10};

    BasicKinds()
    {
        RegisterFeldKind(ftBild, FeldKindOf<TFeldBild>());
        RegisterFeldKind(ftForm, FeldKindOf<TFeldForm>());
        RegisterFeldKind(ftLinie, FeldKindOf<TFeldLinie>());
        RegisterFeldKind(ftGrafik, FeldKindOf<TFeldGrafik>());
        RegisterFeldKind(ftDynRahmen, FeldKindOf<TFeldRahmen>());
        RegisterFeldKind(ftMengenText, FeldKindOf<TFeldMengenText>());
        RegisterFeldKind(ftShape, FeldKindOf<TFeldShape>());
        RegisterFeldKind(ftGrafikText, FeldKindOf<TFeldGrafikText>());
        RegisterFeldKind(ftPassepartout, FeldKindOf<TFeldPassepartout>());
        // The fields get the IDs 20 to 28 in the order of Kinds(), for example 21 for the form.
        // Distinct IDs let a test tell from an undo step which field it belongs to.
        int id = 20;
        for (TFeldBasis* f : Kinds()) {
            f->SetID(id++);
            f->SetWidth(400);
            f->SetHeight(200);
        }
    }

    std::vector<TFeldBasis*> Kinds()
    {
        return {&Bild, &Form, &Linie, &Grafik, &Rahmen, &MengenText, &Shape, &GrafikText, &Passepartout};
    }
    // at() throws for a value outside the list, so an enum entry without a field fails the test
    // instead of reading past the end.
    TFeldBasis& FeldOf(int Kind) { return *Kinds().at(size_t(Kind)); }

    // Puts caption and open state into one string per group, "Rahmen +" for an open one and
    // "Rahmen" for a closed one. Comparing the resulting list checks number, order and open state
    // of the groups at once.
    std::vector<QString> Captions() const
    {
        std::vector<QString> captions;
        for (TFraEigenschaft* box : Boxes())
            captions.push_back(box->Caption() + (box->IsOpen() ? " +" : ""));
        return captions;
    }
};

// ---- lists

TEST_F(BasicKinds, EachKindShowsItsGroupsAndBindsItsFrames)
{
    struct TRow
    {
        int Kind;
        std::vector<QString> Captions; // " +" marks an open group
        // Tells whether the frames of this kind work on the given field. It gets panel and field
        // as arguments, so the table needs no access to the fixture.
        std::function<bool(TFieldProps&, TFeldBasis&)> Bound;
    };
    const TRow rows[] = {
        {kBild,
         {"Bild / Bild-Vignette +", "Bildausrichtung +", "Bildschatten", "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) {
             return P.FraObjBild()->BildInfos() == static_cast<TFeldBild&>(F).BildInfos();
         }},
        {kForm,
         {"Art der Form +", "Text +", "Textformatierung", "Schrifteffekte", "Schrift", "Rahmen + Füllung",
          "Formschatten", "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) {
             // Form and free shape share the text frame, so its prompt has to change with the kind
             // shown. The \r is the line break inside the prompt.
             return P.FraObjForm()->Feld() == &F && P.FraText()->OrgFeld() == &F &&
                    P.FraRahmenFuellung()->Feld() == &F &&
                    P.FraText()->MmText()->Prompt() ==
                        "Geben Sie hier den Text ein,\rder innerhalb der Form erscheinen soll.";
         }},
        {kLinie,
         {"Art + Muster der Linie +", "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) { return P.FraObjLinie()->Feld() == &F; }},
        {kGrafik,
         {"Grafik +", "Rahmen + Füllung", "Objektschatten", "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) {
             return P.FraObjGrafik()->Feld() == &F && P.FraRahmenFuellung()->Feld() == &F;
         }},
        {kRahmen,
         {"Rahmen +", "Innere Füllung", "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) {
             return P.FraLageGroesse()->Feld() == &F &&
                    P.FraLageGroesse()->LbAbstand->text() == "Abstand des Rahmens zum Rand:";
         }},
        {kMengenText,
         {"Text +", "Rahmen + Füllung", "Objektschatten", "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) {
             // the frame field's distance caption does not stay
             return P.FraObjMengentext()->Feld() == &F &&
                    P.FraLageGroesse()->LbAbstand->text() == "Abstand des Textes zum Rand:";
         }},
        {kShape,
         {"Umriss der äußeren Form +", "Text +", "Schrift", "Textformatierung", "Schrifteffekte",
          "Rahmen + Füllung", "Formschatten", "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) {
             return P.FraText()->OrgFeld() == &F &&
                    P.FraText()->MmText()->Prompt() ==
                        "Geben Sie hier den Text ein,\rder innerhalb des Shapes erscheinen soll.";
         }},
        {kGrafikText,
         {"Text / Grafikschrift +", "Textformatierung", "Tanzende Zeichen", "Rahmen + Füllung", "Objektschatten",
          "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) { return P.FraObjGrafikText()->Feld() == &F; }},
        {kPassepartout,
         {"Äußere Form +", "Innere Form", "Rand", "Füllung des inneren Bereiches", "Objektschatten",
          "Lage + Größe", "Einrastpunkt"},
         [](TFieldProps& P, TFeldBasis& F) {
             auto& pp = static_cast<TFeldPassepartout&>(F);
             // The outer and inner frames are bound to the two form objects inside the field, the
             // edge and filling frames to the field itself. Addresses are compared, so a frame
             // working on a copy would fail.
             return P.FraPPAussen()->Infos() == &pp.OuterForm() && P.FraPPInnen()->Infos() == &pp.InnerForm() &&
                    P.FraPPRand()->Infos() == &pp && P.FraPPFuellung()->Infos() == &pp;
         }},
    };
    // The rows run one after another on the same panel, so what one kind leaves behind can show up
    // in the next. The body text comes straight after the frame field for that reason: the
    // distance caption must have changed back from "Rahmens" to "Textes".
    for (const TRow& row : rows) {
        TFeldBasis& feld = FeldOf(row.Kind);
        SCOPED_TRACE(FeldTypeName(feld.FeldType()).toStdString());
        Props.ShowProps(&feld);
        EXPECT_EQ(Captions(), row.Captions);
        EXPECT_TRUE(row.Bound(Props, feld));
        EXPECT_EQ(Props.AktFeld(), &feld);
        // isVisibleTo asks whether the frame would be visible if its box were, so the check works
        // without the panel being on screen. A closed group must hide its frame, an open one show
        // it.
        for (TFraEigenschaft* box : Boxes())
            EXPECT_EQ(box->Frame()->isVisibleTo(box), box->IsOpen()) << box->Caption().toStdString();
    }
    // The free shape's orientation frame offers the deformed direction, the form's does not.
    Props.ShowProps(&Shape);
    // isHidden reports an explicit hide and does not depend on the window being shown. The free
    // shape comes first and the form second, so the same button has to be hidden again after it
    // was offered.
    EXPECT_FALSE(Props.FraTextInfos()->RBRichtDeformieren()->isHidden());
    EXPECT_FALSE(Props.FraTextInfos()->RBRichtFormFuellung()->isHidden());
    Props.ShowProps(&Form);
    EXPECT_TRUE(Props.FraTextInfos()->RBRichtDeformieren()->isHidden());
    EXPECT_FALSE(Props.FraTextInfos()->RBRichtFormFuellung()->isHidden());
}

// The outer and inner form are two groups with two frames and open states of their own.
TEST_F(BasicKinds, APassepartoutsTwoFormsOpenOnTheirOwn)
{
    Props.ShowProps(&Passepartout);
    TFraEigenschaft* aussen = BoxOf("TFraPPAussen");
    TFraEigenschaft* innen = BoxOf("TFraPPInnen");
    ASSERT_NE(aussen, nullptr);
    ASSERT_NE(innen, nullptr);
    // Both groups edit the same sort of data, so a lookup that mixed them up could return one box
    // twice. The frames are compared as QWidget pointers, independent of their declared types.
    EXPECT_NE(aussen, innen);
    EXPECT_NE(static_cast<QWidget*>(Props.FraPPAussen()), static_cast<QWidget*>(Props.FraPPInnen()));
    // Each click toggles: the inner form starts closed and opens, the outer one starts open and
    // closes. After that the states are the reverse of the initial ones, so a reset to the
    // defaults would be noticed.
    innen->BtnOpenCloseClick();
    aussen->BtnOpenCloseClick();
    EXPECT_EQ(Captions()[0], "Äußere Form");
    EXPECT_EQ(Captions()[1], "Innere Form +");
    // Showing another kind in between makes the panel build its groups anew; the two states must
    // survive that.
    Props.ShowProps(&Shape);
    Props.ShowProps(&Passepartout);
    EXPECT_EQ(Captions()[0], "Äußere Form");
    EXPECT_EQ(Captions()[1], "Innere Form +");
}

TEST_F(BasicKinds, DiagonalStripeFormsExplainTheirDisabledOptions)
{
    // The handler receives the hint by reference and leaves it alone when it has nothing to
    // explain, so a text of the test's own reveals whether it was written.
    QString hint = "unverändert";
    Props.ShowProps(&Form);
    Props.FraTextInfos()->OnGetDisabledText(nullptr, nullptr, hint);
    EXPECT_EQ(hint, "unverändert");
    // The form is changed without showing the field again, so the handler has to look at the
    // field's current form on each call.
    Form.RahmenForm()->SetForm(ftDiagStreifen);
    Props.FraTextInfos()->OnGetDisabledText(nullptr, nullptr, hint);
    EXPECT_EQ(hint, "Option ist bei der Form\r\"Digonaler Streifen\" nicht verfügbar!");
}

// ---- changes

struct TStepRow
{
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits or underscores.
    const char* Name;
    int Kind;
    // Calls the event a frame raises after an input. The test has already changed the field by
    // then, so the row does nothing but fire.
    std::function<void(TFieldProps& P, TFeldBasis& F)> Fire;
    // The undo step's text as UTF-8, since several texts contain umlauts.
    const char* Text;
    bool Glyphs = false;     // the field's glyph cache is dropped first
    bool Status = false;     // the hint line shows the field's status text after
    uint32_t Posted = 0;     // the message posted to the main window after
};

// BasicKinds already is a GoogleTest fixture through its base, so only the parameter interface is
// added here. Deriving from TestWithParam would bring in a second Test base.
class BasicSteps : public BasicKinds, public ::testing::WithParamInterface<TStepRow>
{
};

// Returns the number of cache drops, or 0 for a kind that is not wrapped in TCounting. For such a
// kind the comparison before and after is 0 > 0, so its row must leave Glyphs at false.
int Resets(TFeldBasis& F)
{
    if (auto* f = dynamic_cast<TCounting<TFeldForm>*>(&F))
        return f->Resets;
    if (auto* f = dynamic_cast<TCounting<TFeldShape>*>(&F))
        return f->Resets;
    if (auto* f = dynamic_cast<TCounting<TFeldGrafikText>*>(&F))
        return f->Resets;
    return 0;
}

// Plays one panel change from start to end: show the field, alter it, fire the event, then check
// the undo step and everything that should or should not have happened beside it. Finally the
// step's copy is put back into the field, which must restore it byte for byte.
TEST_P(BasicSteps, OneStepWithItsTextAndItsSideEffects)
{
    const TStepRow& row = GetParam();
    TFeldBasis& feld = FeldOf(row.Kind);
    std::vector<uint32_t> posted;
    Props.OnPostMessage = [&](uint32_t Msg) { posted.push_back(Msg); };
    Props.ShowProps(&feld);
    const QByteArray before = FieldBytes(feld);
    // Read after ShowProps, so drops caused by binding the field do not count as an effect of the
    // event.
    const int resets = Resets(feld);
    // A marker that no handler writes: if it is still there afterwards, the event left the hint
    // line alone.
    SetHintLineText("vorher");
    // Cleared first, so that the flag checked below can only come from the event.
    TQorDocument::Current().SetGeaendert(false);

    // The frames write the field before they fire.
    feld.SetPosX(feld.PosX() + 7);
    // The position now differs by 7 from the bytes in before. This difference shows whether the
    // step took the old state or the altered one.
    row.Fire(Props, feld);

    // An assertion that ends the test, because the lines below read the last step and need one to
    // exist.
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(LastStep()->FText, QString::fromUtf8(row.Text));
    EXPECT_EQ(LastStep()->FeldID(), feld.ID());
    // The step keeps the field as it was before the change, although the field had been altered
    // when the event fired. The panel therefore has to take the old state from its own copy.
    EXPECT_EQ(FieldBytes(*LastStep()->FFeld), before);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    // After the step the panel's copy has caught up with the field, so the next change is measured
    // from here and does not include this one again.
    EXPECT_EQ(FieldBytes(*const_cast<TFeldBasis*>(Props.OldFeld())), FieldBytes(feld));
    EXPECT_EQ(Resets(feld) > resets, row.Glyphs);
    // The hint is saved first, because the expected text is produced by sending the field's status
    // through the same setter. Both sides then have passed through the same processing, whatever
    // the setter does to a text.
    const QString hint = HintLineText;
    SetHintLineText(feld.StatusText());
    EXPECT_EQ(hint, row.Status ? HintLineText : QString("vorher"));
    // Exactly one message when the row names one, otherwise none; 0 stands for no message.
    EXPECT_EQ(posted, row.Posted ? std::vector<uint32_t>{row.Posted} : std::vector<uint32_t>{});
    feld.CopyValues(LastStep()->FFeld.get());
    EXPECT_EQ(FieldBytes(feld), before);
}

// The values after the text are Glyphs, Status and Posted, and those left out keep their defaults.
// "FormTextInfos" with true, false, 0x87D7 expects a dropped glyph cache, an untouched hint line
// and this one message. Defaults are checked as strictly as set values: "FormText" fails if the
// event drops the cache or posts anything.
INSTANTIATE_TEST_SUITE_P(
    Events, BasicSteps,
    ::testing::Values(
        TStepRow{"Bild", kBild, [](TFieldProps& P, TFeldBasis&) { P.FraObjBild()->OnChanged(nullptr); },
                 "(Bild / Bild-Vignette geändert)"},
        TStepRow{"BildAusrichtung", kBild,
                 [](TFieldProps& P, TFeldBasis&) { P.FraBildAusrichtung()->OnChanged(nullptr); },
                 "(Bildausrichtung geändert)"},
        TStepRow{"Form", kForm, [](TFieldProps& P, TFeldBasis&) { P.FraObjForm()->OnFormChanged(nullptr); },
                 "(Form geändert)", false, true},
        TStepRow{"FormText", kForm, [](TFieldProps& P, TFeldBasis&) { P.FraText()->OnChange(nullptr); },
                 "(Text geändert)"},
        TStepRow{"FormTextInfos", kForm, [](TFieldProps& P, TFeldBasis&) { P.FraTextInfos()->OnChange(nullptr); },
                 "(Textformatierung geändert)", true, false, 0x87D7},
        TStepRow{"Linie", kLinie, [](TFieldProps& P, TFeldBasis&) { P.FraObjLinie()->OnLinieChanged(nullptr); },
                 "(Linienart geändert)", false, true},
        TStepRow{"LinieMuster", kLinie,
                 [](TFieldProps& P, TFeldBasis&) { P.FraObjLinie()->OnMusterChanged(nullptr); },
                 "(Linienmuster geändert)"},
        TStepRow{"Grafik", kGrafik, [](TFieldProps& P, TFeldBasis&) { P.FraObjGrafik()->OnGrafikChanged(nullptr); },
                 "(Grafik geändert)"},
        TStepRow{"Rahmen", kRahmen, [](TFieldProps& P, TFeldBasis&) { P.FraObjRahmen()->OnRahmenChanged(nullptr); },
                 "(Rahmenart geändert)", false, true},
        TStepRow{"InnereFuellung", kRahmen,
                 [](TFieldProps& P, TFeldBasis&) { P.FraInnereFuellung()->OnChanged(nullptr); },
                 "(innere Füllung geändert)"},
        TStepRow{"MengenText", kMengenText,
                 [](TFieldProps& P, TFeldBasis&) { P.FraObjMengentext()->OnTextChanged(nullptr); },
                 "(Text geändert)"},
        TStepRow{"Shape", kShape, [](TFieldProps& P, TFeldBasis&) { P.FraObjShape()->OnShapeChanged(nullptr); },
                 "(Shapeform geändert)"},
        TStepRow{"ShapeSchrift", kShape,
                 [](TFieldProps& P, TFeldBasis&) { P.FraSchrift()->OnChange(nullptr); }, "(Schrift geändert)",
                 true},
        TStepRow{"GrafikText", kGrafikText,
                 [](TFieldProps& P, TFeldBasis&) { P.FraObjGrafikText()->OnGrafikTextChanged(nullptr); },
                 "(Grafiktext geändert)"},
        TStepRow{"GrafikTextFormat", kGrafikText,
                 [](TFieldProps& P, TFeldBasis&) { P.FraTextFormatierung()->OnChangeFormat(nullptr); },
                 "(Textformatierung geändert)", true, false, 0x87D8},
        TStepRow{"GrafikTextTanzend", kGrafikText,
                 [](TFieldProps& P, TFeldBasis&) { P.FraTanzendeZeichen()->OnChangeZeichen(nullptr); },
                 "(\"Tanzende Zeichen\" geändert)"},
        TStepRow{"PPAussen", kPassepartout,
                 [](TFieldProps& P, TFeldBasis&) { P.FraPPAussen()->OnChanged()(nullptr); }, "(Äußere Form geändert)"},
        TStepRow{"PPInnen", kPassepartout,
                 [](TFieldProps& P, TFeldBasis&) { P.FraPPInnen()->OnChanged()(nullptr); }, "(Innere Form geändert)"},
        TStepRow{"PPRand", kPassepartout, [](TFieldProps& P, TFeldBasis&) { P.FraPPRand()->OnChanged(nullptr); },
                 "(Rand geändert)"},
        TStepRow{"PPFuellung", kPassepartout,
                 [](TFieldProps& P, TFeldBasis&) { P.FraPPFuellung()->OnChanged(nullptr); }, "(Füllung geändert)"},
        TStepRow{"PPBild", kPassepartout,
                 [](TFieldProps& P, TFeldBasis&) { P.FraPPFuellung()->OnImageChanged(nullptr); }, "(Bild geändert)"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Goes to the right and back to the left for each field, so that an editor which merely happens to
// start with the expected alignment does not pass.
TEST_F(BasicKinds, TextOrientationAlignsTheTextEditorOfFormsAndShapes)
{
    // The element type is spelled out because &Form and &Shape have different types, from which no
    // common list type could be deduced.
    for (TFeldTextBasis* feld : std::initializer_list<TFeldTextBasis*>{&Form, &Shape}) {
        Props.ShowProps(feld);
        feld->TextInfo()->SetHorzAlignment(StringAlignmentFar);
        Props.FraTextInfos()->OnChange(nullptr);
        EXPECT_EQ(Props.FraText()->MmText()->Alignment(), taRightJustify);
        feld->TextInfo()->SetHorzAlignment(StringAlignmentNear);
        Props.FraTextInfos()->OnChange(nullptr);
        EXPECT_EQ(Props.FraText()->MmText()->Alignment(), taLeftJustify);
    }
    // The picture-font text's own editor follows the text formatting frame.
    Props.ShowProps(&GrafikText);
    GrafikText.TextInfo()->SetHorzAlignment(StringAlignmentCenter);
    Props.FraTextFormatierung()->OnTextAusrChanged(nullptr);
    EXPECT_EQ(Props.FraObjGrafikText()->MText->Alignment(), taCenter);
}

// Checks both the order and the condition of the refit: the undo step is there at once, the
// editor's width follows from the event loop, and it does not follow when another kind is on show.
TEST_F(BasicKinds, SizeChangesOfABodyTextRefitItsEditorAfterTheStep)
{
    Props.ShowProps(&MengenText);
    TFraObjMengentext* frame = Props.FraObjMengentext();
    const int before = frame->REText->ClientWidth();
    MengenText.SetWidth(900);
    Props.FraLageGroesse()->Update();
    Props.FraLageGroesse()->OnGroesseChanged(nullptr);
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(LastStep()->FText, "(Größe geändert)");
    // posted: the editor follows once the handler has returned
    EXPECT_EQ(frame->REText->ClientWidth(), before);
    // Delivers the posted refit. The width compared just before must still be the old one, the one
    // after it a larger one, as the field grew from 400 to 900.
    QApplication::processEvents();
    EXPECT_GT(frame->REText->ClientWidth(), before);

    // not while another kind is shown
    Props.ShowProps(&Grafik);
    // The body text shrinks to 400 while the graphic is shown. A refit that ignored the kind on
    // show would narrow the editor, so an unchanged width proves that none took place.
    MengenText.SetWidth(400);
    const int wide = frame->REText->ClientWidth();
    Props.FraLageGroesse()->OnAbstandChanged(nullptr, 20);
    QApplication::processEvents();
    EXPECT_EQ(frame->REText->ClientWidth(), wide);
}

// A field moved with the mouse, then its font changed in the panel: undoing the font change
// leaves the field where it was moved.
TEST_F(BasicKinds, AMouseMoveBecomesTheBaseOfTheNextPanelChange)
{
    Props.ShowProps(&Form);
    const float x = Form.PosX();
    Form.SetPosX(x + 250);
    // Tells the panel about the move and makes the moved field its new base. Without this the font
    // step would store the field from before the move, and undoing the font would also move it
    // back.
    Props.UpdateLageGroesse();
    const QByteArray moved = FieldBytes(Form);
    TFontInfo font = *Form.DefinedFontInfo();
    font.SetSize(font.Size() + 12);
    // As with a real frame, the field receives the new font before the event is fired.
    Form.SetTextFont(font);
    Props.FraSchrift()->OnChange(nullptr);
    ASSERT_EQ(Undo.UndoCount(), 1);
    Form.CopyValues(LastStep()->FFeld.get());
    EXPECT_FLOAT_EQ(Form.PosX(), x + 250);
    // The whole content is compared as well, so the font must be the old one again while the
    // position stays the moved one.
    EXPECT_EQ(FieldBytes(Form), moved);
}

// A position or size input left without a new value confirms it again: no step, so that the next
// undo takes back the last real change.
TEST_F(BasicKinds, ConfirmingAnUnchangedPositionOrSizeRecordsNothing)
{
    // Both events fire here with the inputs as the panel filled them, so neither may add a step.
    // Then one real change is confirmed twice and must give a single step.
    Props.ShowProps(&Linie);
    Props.FraLageGroesse()->OnLageChanged(nullptr);
    Props.FraLageGroesse()->OnGroesseChanged(nullptr);
    EXPECT_EQ(Undo.UndoCount(), 0);
    Props.FraLageGroesse()->FIPosX->SetValue(Props.FraLageGroesse()->FIPosX->Value() + 3);
    // The first call records the move by 3. The second finds nothing new, because the panel's base
    // has moved along with the first step.
    Props.FraLageGroesse()->OnLageChanged(nullptr);
    Props.FraLageGroesse()->OnLageChanged(nullptr);
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(LastStep()->FText, "(Lage geändert)");
}

// ---- registry

TEST_F(BasicKinds, FactoriesMakeEachFrameOnceWithItsName)
{
    struct TRow
    {
        const char* Class;
        const char* Name; // the component name, "" for none
    };
    const TRow rows[] = {
        {"TFraInnereFuellung", ""}, {"TFraLageGroesse", ""},  {"TFraRahmenFuellung", ""}, {"TFraSchatten", ""},
        {"TFraSchrift", "FFraSchrift"}, {"TFraSchriftEffekte", ""}, {"TFraText", ""},      {"TFraTextInfos", ""},
        {"TFraTextFormatierung", ""}, {"TFraTanzendeZeichen", ""}, {"TFraBildAusrichtung", ""},
        {"TFraEinrastpunkt", ""},   {"TFraBild", ""},         {"TFraObjForm", ""},        {"TFraObjLinie", ""},
        {"TFraObjGrafik", ""},      {"TFraObjRahmen", ""},    {"TFraObjMengentext", ""},  {"TFraObjShape", ""},
        {"TFraObjGrafikText", ""},  {"TFraPPAussen", "FraPPAussen"}, {"TFraPPInnen", "FraPPInnen"},
        {"TFraPPRahmenInfos", ""},  {"TFraPPFuellung", ""},
    };
    // Remembers the frames of the first round by class name, to be compared by address in the
    // second.
    std::map<QString, QWidget*> first;
    // The second round repeats every creation. A factory that built a new frame on each call would
    // return another address and orphan the one the panel already uses.
    for (int round = 0; round < 2; ++round) {
        // The lists of different kinds name the same classes, position and size for example, so
        // within one round a frame is already requested several times.
        for (TFieldPropGroups* list : Props.PropGroupLists())
            list->CreateFrames();
        for (const TRow& row : rows) {
            TPropertyGroup* group = PropertyGroups().Find(QString::fromLatin1(row.Class));
            // The checks for group, factory and frame end the test, as each following line uses
            // what they found.
            ASSERT_NE(group, nullptr) << row.Class;
            ASSERT_TRUE(group->HasFactory()) << row.Class;
            // Asked for once more by the group itself, after the lists, so the direct way has to
            // lead to the same frame too.
            group->CreateFrame();
            QWidget* frame = group->PropFrame();
            ASSERT_NE(frame, nullptr) << row.Class;
            EXPECT_EQ(frame->objectName(), QString::fromLatin1(row.Name)) << row.Class;
            if (round == 0)
                first[row.Class] = frame;
            else
                EXPECT_EQ(frame, first[row.Class]) << row.Class;
        }
    }
}

} // namespace

} // namespace BasicKindsPanelTest
