// Every frame event of the shown field records one undo step with its text against the clone,
// which then follows the field; pending typing belongs to the field it was typed into.
#include "PanelSupport.h"

#include "document/DesignState.h"
#include "document/QorDocument.h"
#include "fields/FeldSchatten.h"
#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QApplication>

namespace PanelChangesTest {

namespace {

using TFire = std::function<void(TQorFieldProps& Props, TFeldBasis& Feld, TLayoutBereich& Region)>;

// One parameter of the suite: Fire runs while the field picked by Kind is shown, and Text is the
// caption the resulting undo step must carry.
struct TStepRow
{
    const char* Name;
    int Kind; // 0 text, 1 area, 2 group
    // Changes the field or a frame's edit where the row needs it, then calls the frame's handler
    // directly with a null sender, so no real mouse or key input is involved.
    TFire Fire;
    QString Text;
};

class PanelSteps : public PanelFixture, public ::testing::WithParamInterface<TStepRow>
{
protected:
    // Each branch is cast to the base because the conditional needs one common type to yield a
    // reference to the fixture's own field. Any Kind other than 0 or 1 gives the group.
    TFeldBasis& FeldOf(int Kind)
    {
        return Kind == 0   ? static_cast<TFeldBasis&>(Text)
               : Kind == 1 ? static_cast<TFeldBasis&>(Flaeche)
                           : static_cast<TFeldBasis&>(Gruppe);
    }
};

TEST_P(PanelSteps, OneStepWithItsTextAgainstTheStateBefore)
{
    const TStepRow& row = GetParam();
    TFeldBasis& feld = FeldOf(row.Kind);
    Props.ShowProps(&feld);
    // Taken after ShowProps, so whatever showing does to the field does not count as part of the
    // change.
    const QByteArray before = FieldBytes(feld);
    // Cleared here so that the check further down proves the event itself marked the document as
    // changed.
    TQorDocument::Current().SetGeaendert(false);

    row.Fire(Props, feld, Region);

    // Exactly one: a row that sets an edit and then fires the handler must not record two steps.
    ASSERT_EQ(Undo.UndoCount(), 1);
    const TUndoField* step = LastStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->FText, row.Text);
    EXPECT_EQ(step->FeldID(), feld.ID());
    ASSERT_NE(step->FFeld, nullptr);
    // Several rows change the field before they fire, so the old state can't be read from the
    // field any more; it has to come from the clone the panel keeps.
    EXPECT_EQ(FieldBytes(*step->FFeld), before);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    // The clone follows: undoing the step restores the record byte for byte.
    EXPECT_EQ(FieldBytes(*const_cast<TFeldBasis*>(Props.OldFeld())), FieldBytes(feld));
    // Does the undo by hand. It comes last because it overwrites the field that the clone was just
    // compared with.
    feld.CopyValues(step->FFeld.get());
    EXPECT_EQ(FieldBytes(feld), before);
}

// The frames write the field before they fire; these rows change the field the same way.
TStepRow Row(const char* Name, int Kind, TFire Fire, const char* Text)
{
    // The shared constants such as kLage are copied into the parameter, so moving from it leaves
    // them usable for further rows. The captions hold umlauts, hence the UTF-8 decoding.
    return TStepRow{Name, Kind, std::move(Fire), QString::fromUtf8(Text)};
}

const TFire kLage = [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) {
    P.FraLageGroesse()->FIPosX->SetValue(25.5);
    P.FraLageGroesse()->OnLageChanged(nullptr);
};
const TFire kGroesse = [](TQorFieldProps& P, TFeldBasis& F, TLayoutBereich&) {
    // Relative to the current width, so the value differs whatever size the field started with.
    F.SetWidth(F.Width() + 40);
    P.FraLageGroesse()->Update();
    P.FraLageGroesse()->OnGroesseChanged(nullptr);
};
const TFire kDrehung = [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) {
    P.FraLageGroesse()->OnDrehungChanged(nullptr, 30);
};
const TFire kAbstand = [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) {
    P.FraLageGroesse()->OnAbstandChanged(nullptr, 20);
};
const TFire kSchatten = [](TQorFieldProps& P, TFeldBasis& F, TLayoutBereich&) {
    F.Schatten()->SetBreite(F.Schatten()->Breite() + 5);
    P.FraSchatten()->OnChange(nullptr);
};
const TFire kEinrast = [](TQorFieldProps& P, TFeldBasis& F, TLayoutBereich&) {
    F.SetSnapHPos(shpRight);
    P.FraEinrastpunkt()->OnChanged(nullptr);
};
// The row changes neither field nor edit beforehand; the event alone must be enough to record a
// step.
const TFire kFuellung = [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) {
    P.FraRahmenFuellung()->OnChangeFuellung(nullptr);
};
const TFire kRahmen = [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) {
    P.FraRahmenFuellung()->OnChangeRahmen(nullptr);
};
// Not the same event as kDrehung: that one comes from the position frame, this one from the frame
// for border and fill, and the two steps have different captions.
const TFire kDrehen = [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) {
    P.FraRahmenFuellung()->OnChangeDrehen(nullptr);
};

// The last argument turns Name into the test's suffix, so names must be unique and made of ASCII
// letters, digits or underscores. Kind must fit the frame used: the text frames are fired only
// with Kind 0.
INSTANTIATE_TEST_SUITE_P(
    Events, PanelSteps,
    ::testing::Values(
        Row("FlaecheLage", 1, kLage, "(Lage geändert)"),
        Row("FlaecheGroesse", 1, kGroesse, "(Größe geändert)"),
        Row("FlaecheDrehung", 1, kDrehung, "(Drehung geändert)"),
        Row("FlaecheAbstand", 1, kAbstand, "(Textabstand geändert)"),
        Row(
            "FlaecheBereich", 1,
            [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich& R) {
                // The only row that needs the third argument of TFire.
                P.FraLageGroesse()->OnBereichChanged(&R);
            },
            "(Bereich geändert)"),
        Row("FlaecheFuellung", 1, kFuellung, "(Füllung geändert)"),
        Row("FlaecheRahmen", 1, kRahmen, "(Rahmen geändert)"),
        Row("FlaecheDrehen", 1, kDrehen, "(Drehung der Füllung / des Rahmens geändert)"),
        Row("FlaecheSchatten", 1, kSchatten, "(Objektschatten geändert)"),
        Row("FlaecheEinrast", 1, kEinrast, "(Einrastpunkt geändert)"),
        Row("GruppeLage", 2, kLage, "(Lage geändert)"), Row("GruppeGroesse", 2, kGroesse, "(Größe geändert)"),
        Row("GruppeEinrast", 2, kEinrast, "(Einrastpunkt geändert)"),
        Row(
            "TextInfos", 0,
            [](TQorFieldProps& P, TFeldBasis& F, TLayoutBereich&) {
                static_cast<TFeldText&>(F).SetText(QStringLiteral("abc"));
                P.FraObjText()->setProperty("x", 1);
                static_cast<TFakeObjText*>(P.FraObjText())->TextChanged();
            },
            "(Angezeigte Infos geändert)"),
        Row(
            "TextFormatierung", 0,
            [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) { P.FraTextInfos()->OnChange(nullptr); },
            "(Textformatierung geändert)"),
        Row(
            "TextEffekte", 0,
            [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) { P.FraSchriftEffekte()->OnChange(nullptr); },
            "(Schrifteffekte geändert)"),
        Row(
            "TextSchrift", 0,
            [](TQorFieldProps& P, TFeldBasis&, TLayoutBereich&) { P.FraSchrift()->OnChange(nullptr); },
            "(Schrift geändert)"),
        Row("TextRahmen", 0, kRahmen, "(Rahmen geändert)"),
        Row("TextSchatten", 0, kSchatten, "(Objektschatten geändert)"),
        Row("TextLage", 0, kLage, "(Lage geändert)"),
        Row("TextEinrast", 0, kEinrast, "(Einrastpunkt geändert)")),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Widths 11, 22 and 33 tell the states apart: the second step must hold 11, and the third 33, not
// 22, because showing the field again took over a change made without an event.
TEST_F(PanelFixture, NextStepStartsFromTheLast)
{
    Props.ShowProps(&Flaeche);
    Flaeche.Schatten()->SetBreite(11);
    Props.FraSchatten()->OnChange(nullptr);
    const QByteArray afterFirst = FieldBytes(Flaeche);
    Flaeche.Schatten()->SetBreite(22);
    Props.FraSchatten()->OnChange(nullptr);
    ASSERT_EQ(Undo.UndoCount(), 2);
    EXPECT_EQ(FieldBytes(*LastStep()->FFeld), afterFirst);
    // Showing the same field again keeps the list and refreshes the base.
    Flaeche.Schatten()->SetBreite(33);
    const QByteArray outside = FieldBytes(Flaeche);
    Props.ShowProps(&Flaeche);
    Props.FraSchatten()->OnChange(nullptr);
    EXPECT_EQ(FieldBytes(*LastStep()->FFeld), outside);
}

TEST_F(PanelFixture, GroupFieldGetsAGroupStep)
{
    Props.ShowProps(&Gruppe);
    Props.FraEinrastpunkt()->OnChanged(nullptr);
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(Undo.GetUndoAction(), uaFldGroupChanged);
}

TEST_F(PanelFixture, TextFormattingPostsTheTextRectangleCheck)
{
    std::vector<uint32_t> posted;
    // Set before ShowProps, so a message posted by merely showing the field would fail the
    // comparison too.
    Props.OnPostMessage = [&](uint32_t Msg) { posted.push_back(Msg); };
    Props.ShowProps(&Text);
    Props.FraTextInfos()->OnChange(nullptr);
    EXPECT_EQ(posted, std::vector<uint32_t>{0x87D7});
}

TEST_F(PanelFixture, CharacterCountForEffects)
{
    struct TRow
    {
        QString Text;
        int Count;
    };
    Props.ShowProps(&Text);
    // White space is not counted and the result is never below 4: "a b c d e" has nine characters
    // but gives 5, while "ab", the empty text and pure white space all give 4.
    for (const TRow& r :
         {TRow{"ab", 4}, TRow{"abcdefg", 7}, TRow{"", 4}, TRow{"a b c d e", 5}, TRow{"\t\n   ", 4}}) {
        // Set on the field without showing it again, so the count must follow the current text,
        // not the one present at ShowProps.
        Text.SetText(r.Text);
        EXPECT_EQ(Props.FraSchriftEffekte()->OnGetCharCount(nullptr), r.Count) << r.Text.toStdString();
    }
}

TEST_F(PanelFixture, PendingTypingBelongsToTheFieldItWasTypedInto)
{
    Props.ShowProps(&Text);
    const QByteArray before = FieldBytes(Text);
    ObjText()->Type(QStringLiteral("xy"));
    // Switching fields must deliver the typing first, while Text is still the panel's field;
    // otherwise the step would carry the ID of Text2 or the typing would be lost.
    Props.ShowProps(&Text2);
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(LastStep()->FText, "(Angezeigte Infos geändert)");
    EXPECT_EQ(LastStep()->FeldID(), Text.ID());
    EXPECT_EQ(FieldBytes(*LastStep()->FFeld), before);
    EXPECT_EQ(Props.OldFeld()->ID(), Text2.ID());
    EXPECT_EQ(ObjText()->Feld, &Text2);

    // Clearing the panel delivers it too.
    ObjText()->Type(QStringLiteral("z"));
    // The second step must still name Text2, although the panel is being emptied.
    Props.ShowPropsClear(true, false);
    ASSERT_EQ(Undo.UndoCount(), 2);
    EXPECT_EQ(LastStep()->FeldID(), Text2.ID());
}

TEST_F(PanelFixture, CollapsingDeliversPendingTyping)
{
    Props.ShowProps(&Text);
    ObjText()->Type(QStringLiteral("q"));
    // No other field is shown here, so collapsing alone has to trigger the delivery.
    Panel->Collapse();
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(LastStep()->FeldID(), Text.ID());
}

TEST_F(PanelFixture, MouseMovesReloadThePositionFrame)
{
    Props.ShowProps(&Flaeche);
    Flaeche.SetWidth(455);
    Props.UpdateLageGroesse();
    // The field counts in tenths of the unit the edit shows: 455 becomes 45.5. Reloading the edit
    // must not pass for user input, hence no undo step.
    EXPECT_DOUBLE_EQ(Props.FraLageGroesse()->FIWidth->Value(), 45.5);
    EXPECT_EQ(Undo.UndoCount(), 0);
}

TEST_F(PanelFixture, SerialPrintRefreshReachesTheTextFrame)
{
    int raised = 0;
    Props.FOnSerTextChanged = [&] { ++raised; };
    // Runs without any ShowProps in this test. The refresh goes down to the text frame once and
    // must not raise FOnSerTextChanged itself; only SDChanged travels back up, so raised ends at
    // 1.
    Props.UpdateSeriendruck();
    ASSERT_NE(ObjText(), nullptr);
    EXPECT_EQ(ObjText()->SerialRefreshes, 1);
    ObjText()->SDChanged();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Undo.UndoCount(), 0);
}

} // namespace

} // namespace PanelChangesTest
