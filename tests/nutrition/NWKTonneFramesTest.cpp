// The four icon frames: loading writes and reports nothing, each control writes its property,
// the display rules follow the chosen kinds and shapes, and the x-height warnings.
#include "TestSupport.h"

#include "controls/PromptEdit.h"
#include "fields/FeldSchatten.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "nutrition/ui/NWKTeilSchrift.h"
#include "nutrition/ui/Qor_Frame_NWKTonAussen.h"
#include "nutrition/ui/Qor_Frame_NWKTonInhalte.h"
#include "nutrition/ui/Qor_Frame_NWKTonnen.h"
#include "nutrition/ui/Qor_Frame_NWKZusTexte.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_Rundungen.h"
#include "properties/Frame_Schatten.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

#include <functional>

namespace NWKTonneFramesTest {

namespace {

// Types like a user: the old text is selected so that the keys replace it, and Return commits the
// entry. The input must be enabled, otherwise the function fails the test and returns without
// typing. Decimals are written with the German comma.
void Enter(TCustomInput* Input, const QString& Text)
{
    ASSERT_TRUE(Input->isEnabled());
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// Looks the entry up by the enum value kept as its item object and sends activated by hand, since
// setCurrentIndex alone does not emit it. If the value is not in the list, the test fails and the
// selection stays as it was.
template <typename T> void Choose(TMyComboBox* Box, T Value)
{
    const int index = Box->Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(Value)));
    ASSERT_GE(index, 0);
    Box->setCurrentIndex(index);
    Q_EMIT Box->activated(index);
}

// For a box whose entry positions are themselves the enum values, such as the shadow kinds; the
// value is passed as the index without a lookup.
void ChooseIndex(TMyComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    Q_EMIT Box->activated(Index);
}

// Snapshot of what the field writes, used to prove that loading a frame changed none of it.
QByteArray Record(TFeldBasis& F)
{
    return WrittenBytes([&](TWriter& W) { F._Write(&W); });
}

// Every setting away from its default; Ein decides every switch and use flag.
void Besonders(TFeldNWKTonne& F, bool Ein)
{
    // Both variants use a kind with a group page, so between them the two pages of the group
    // control get loaded.
    F.SetTönDarstArt(Ein ? tdaGruppe6 : tdaGruppe5);
    F.SetTönAbstand(35);
    F.SetZusAbstand(45);
    // Some switches are set against Ein, so on and off are mixed within one field. A frame that
    // confuses two switches is then easier to notice than if they all had the same value.
    F.SetPortAngaben(!Ein);
    F.SetTönBreite(205);
    F.SetTönHöhe(310);
    F.TönForm()->Form()->SetForm(Ein ? ftRoundRect : ftZylinder);
    F.TönForm()->First()->SetDicke(7);
    F.SetTönRahLinie(Ein);
    F.TönFüllung()->SetDoFill(Ein);
    F.TönSchatten()->SetArt(Ein ? saGluehen : saKeine);
    F.TönSchatten()->SetRichtung(sdTopLeft);
    F.TönSchatten()->SetHarterSchatten(Ein);
    F.TönSchatten()->SetBreite(33);
    F.SetTönRahmenZeigen(Ein);
    F.TönRahmen()->Form()->SetForm(ftAchteck);
    F.SetProzForm(Ein ? tpfKreis : tpfKeine);
    F.SetProzSterne(3);
    F.SetProzFormBreite(120);
    F.SetProzFormHöhe(130);
    F.SetProzFormLage(-20);
    F.SetProzFormSteg(20);
    F.SetProzLinie(!Ein);
    F.SetProzLDicke(7);
    F.SetProzLFarbe(0xFF123456u);
    F.ProzFüllung()->SetDoFill(!Ein);
    F.SetWertInProzBer(Ein);
    // Size and colour are set even when their use flags are off. The controls are then disabled
    // but still loaded, and loading must not write a substitute value back.
    for (TFontInfo* font : {F.BezFont(), F.WertFont(), F.ProzFont(), F.PortFont(), F.RMFont(), F.P100Font()}) {
        font->SetUseName(Ein);
        font->SetUseStyle(Ein);
        font->SetUseSize(Ein);
        font->SetUseColor(Ein);
        font->SetSize(11);
        font->SetColor(0xFF336699u);
    }
    // The portion heading is filled when the heading for 100 g is empty and the other way round,
    // so each variant loads one filled and one empty text.
    F.SetPortText(Ein ? QStringLiteral("Je Riegel") : QString());
    F.SetPortSterne(2);
    F.SetPortEinzeilig(!Ein);
    F.SetPortGebogen(Ein);
    F.SetRMAnzeigen(!Ein);
    F.SetRMText(QStringLiteral("Referenz"));
    F.SetP100Lage(pglUnterAT);
    F.SetP100Text(Ein ? QString() : QStringLiteral("100 g"));
    F.SetP100Sterne(1);
    F.SetP100Einzeilig(!Ein);
    F.SetP100Gebogen(Ein);
}

// Holds the four frames in one visible window and counts their change reports in a single counter.
// A test loads a field through SetInfos, works the controls and then reads the field and Changes.
class NWKTonneFrames : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitializeGdiPStuff();
        InitializeNWKInfos();
    }
    static void TearDownTestSuite() { FinalizeNWKInfos(); }

    void SetUp() override
    {
        NWKInfos->SetDefault();
        // The window is shown before the frames are made, and each frame is shown when created, so
        // focus and visibility behave as in use.
        Window.resize(480, 480);
        Window.show();
        Tonnen = Make<TFraNWKTonnen>();
        Inhalte = Make<TFraNWKTonInhalte>();
        Texte = Make<TFraNWKZusTexte>();
        Aussen = Make<TFraNWKTonAussen>();
    }

    // The counter is attached before any field is loaded, so a report sent during loading would be
    // counted too.
    template <class TFrame> TFrame* Make()
    {
        auto* frame = new TFrame(&Window);
        frame->resize(460, 460);
        frame->OnChanged = [this](QObject*) { ++Changes; };
        frame->show();
        return frame;
    }

    // Gives all four frames the same field, so a change made in one of them can be checked on that
    // field whichever frame it came from.
    void LoadAll(TFeldNWKTonne& F)
    {
        Tonnen->SetInfos(&F);
        Inhalte->SetInfos(&F);
        Texte->SetInfos(&F);
        Aussen->SetInfos(&F);
    }

    QWidget Window;
    TFraNWKTonnen* Tonnen = nullptr;
    TFraNWKTonInhalte* Inhalte = nullptr;
    TFraNWKZusTexte* Texte = nullptr;
    TFraNWKTonAussen* Aussen = nullptr;
    int Changes = 0;
};

} // namespace

TEST_F(NWKTonneFrames, LoadingWritesAndReportsNothing)
{
    // The frames live through all three passes while the field is new each time. The third pass
    // loads the on state over controls left by the off state, so switches going from on to off and
    // from off to on are both covered.
    for (const bool ein : {true, false, true}) {
        SCOPED_TRACE(ein);
        TFeldNWKTonne f;
        Besonders(f, ein);
        const QByteArray before = Record(f);
        const std::pair<const char*, std::function<void()>> loads[] = {
            {"Tonnen", [&] { Tonnen->SetInfos(&f); }},
            {"Inhalte", [&] { Inhalte->SetInfos(&f); }},
            {"ZusTexte", [&] { Texte->SetInfos(&f); }},
            {"Aussen", [&] { Aussen->SetInfos(&f); }}};
        // Checking after each frame names the one that wrote or reported. Changes is not reset in
        // between, so it has to remain 0 to the end of the last pass.
        for (const auto& [name, load] : loads) {
            SCOPED_TRACE(name);
            load();
            EXPECT_EQ(Changes, 0);
            EXPECT_EQ(Record(f), before);
        }
        // the shown state, as far as the record tells
        EXPECT_EQ(Tonnen->CBPortAngaben->isChecked(), ein);
        EXPECT_EQ(Tonnen->Form->CBRahmenlinie->isChecked(), ein);
        EXPECT_EQ(Inhalte->ProzSchrift->CBGroesse->isChecked(), ein);
        EXPECT_EQ(Inhalte->ProzSchrift->FIGroesse->isEnabled(), ein);
        EXPECT_EQ(Texte->PortSchrift->CoBArt->isEnabled(), ein);
        EXPECT_EQ(Texte->CPRMText->Checked(), !ein);
        EXPECT_EQ(Aussen->CPTonRahmenZeigen->Checked(), ein);
    }
}

TEST_F(NWKTonneFrames, EachControlWritesItsProperty)
{
    // One control action together with the test that reads the property back from the field.
    struct TCase
    {
        const char* Name;
        std::function<void()> Act;
        std::function<bool(TFeldNWKTonne&)> Written;
    };
    using F = TFeldNWKTonne;
    // Lengths are typed in millimetres and stored in tenths: 20,5 gives 205 and -1,5 gives -15.
    // Font sizes and asterisk counts are stored as typed. A case that clicks a check box relies on
    // the default of a new field, so changing a default turns the expected value of its case
    // around.
    const TCase cases[] = {
        {"kind", [&] { Choose(Tonnen->CBDarstArt, tdaGruppe6); }, [](F& f) { return f.TönDarstArt() == tdaGruppe6; }},
        {"spacing", [&] { Enter(Tonnen->FITonAbstand, "3"); }, [](F& f) { return f.TönAbstand() == 30; }},
        {"width", [&] { Enter(Tonnen->FITonBreite, "20,5"); }, [](F& f) { return f.TönBreite() == 205; }},
        {"height", [&] { Enter(Tonnen->FITonHoehe, "31"); }, [](F& f) { return f.TönHöhe() == 310; }},
        {"form", [&] { Choose(Tonnen->Form->CBFormType, ftAchteck); },
         [](F& f) { return f.TönForm()->Form()->Form() == ftAchteck; }},
        {"line width", [&] { Enter(Tonnen->Form->FIRahmenLDicke, "1,5"); },
         [](F& f) { return f.TönForm()->First()->Dicke() == 15; }},
        {"icon line", [&] { Tonnen->Form->CBRahmenlinie->click(); }, [](F& f) { return !f.TönRahLinie(); }},
        {"shadow kind", [&] { ChooseIndex(Tonnen->Schatten->CBSchattenArt, saVerlauf); },
         [](F& f) { return f.TönSchatten()->Art() == saVerlauf; }},
        {"shadow direction", [&] { Tonnen->Schatten->BtnSchattenOL->Click(); },
         [](F& f) { return f.TönSchatten()->Richtung() == sdTopLeft; }},
        {"web", [&] { Enter(Inhalte->FIProzFormSteg, "3,0"); }, [](F& f) { return f.ProzFormSteg() == 30; }},
        {"position", [&] { Enter(Inhalte->FIProzFormLage, "-1,5"); }, [](F& f) { return f.ProzFormLage() == -15; }},
        {"asterisks", [&] { Enter(Inhalte->IIProzSterne, "2"); }, [](F& f) { return f.ProzSterne() == 2; }},
        {"shape", [&] { Choose(Inhalte->CBProzForm, tpfLinse); }, [](F& f) { return f.ProzForm() == tpfLinse; }},
        {"shape line", [&] { Inhalte->CBLinie->click(); }, [](F& f) { return !f.ProzLinie(); }},
        {"shape fill", [&] { Inhalte->CBFuellung->click(); }, [](F& f) { return !f.ProzFüllung()->DoFill(); }},
        {"amount place", [&] { Inhalte->CBWertInProzBer->click(); }, [](F& f) { return f.WertInProzBer(); }},
        {"own size", [&] { Inhalte->ProzSchrift->CBGroesse->click(); }, [](F& f) { return !f.ProzFont()->UseSize(); }},
        {"size", [&] { Enter(Inhalte->ProzSchrift->FIGroesse, "12"); },
         [](F& f) { return f.ProzFont()->Size() == 12; }},
        {"portion heading", [&] { QTest::keyClicks(Texte->PEPortText, "Je Riegel"); },
         [](F& f) { return f.PortText() == "Je Riegel"; }},
        {"one line", [&] { Texte->CBPortEinzeilig->click(); }, [](F& f) { return !f.PortEinzeilig(); }},
        {"energy place", [&] { Choose(Texte->CBP100Lage, pglUnterAT); }, [](F& f) { return f.P100Lage() == pglUnterAT; }},
        {"energy asterisks", [&] { Enter(Texte->IIP100Sterne, "3"); }, [](F& f) { return f.P100Sterne() == 3; }},
        {"sentence", [&] { Texte->CPRMText->CheckBox()->click(); }, [](F& f) { return !f.RMAnzeigen(); }},
        {"own colour", [&] { Texte->RMSchrift->CBFarbe->click(); }, [](F& f) { return f.RMFont()->UseColor(); }},
        {"outer frame", [&] { Aussen->CPTonRahmenZeigen->CheckBox()->click(); },
         [](F& f) { return f.TönRahmenZeigen(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new field per case keeps the cases independent, and the counter is cleared after
        // loading so that it counts the action alone.
        TFeldNWKTonne f;
        LoadAll(f);
        Changes = 0;
        c.Act();
        EXPECT_TRUE(c.Written(f));
        // At least one report is required rather than exactly one, because typing a text sends
        // several keys.
        EXPECT_GE(Changes, 1);
    }
    // stored tenths show as millimetres with the German comma
    TFeldNWKTonne f;
    // The way back is checked as well: the stored 20 must appear as 2,0 with its decimal.
    f.SetProzFormSteg(20);
    Inhalte->SetInfos(&f);
    EXPECT_EQ(Inhalte->FIProzFormSteg->Edit()->text(), "2,0");
}

TEST_F(NWKTonneFrames, PanelsAndPagesFollowKindFormAndShape)
{
    TFeldNWKTonne f;
    LoadAll(f);
    // Asks whether a widget would be visible if the window were, so a hidden panel in between
    // counts as hidden.
    auto shown = [&](QWidget* W) { return W->isVisibleTo(&Window); };
    // Expected display for one kind; a null Seite means that the group pages are not shown at all.
    struct TArt
    {
        TTönDarstArt Art;
        bool Abstand;
        QWidget* Seite;
    };
    // Kinds with and without a group page alternate, so the page control has to disappear and come
    // back with the other page.
    for (const TArt& c : {TArt{tdaGruppe5, true, Tonnen->TSGruppe5}, TArt{tdaEnergie100, false, nullptr},
                          TArt{tdaGruppe6, true, Tonnen->TSGruppe6}, TArt{tdaEnergie2, true, nullptr}}) {
        SCOPED_TRACE(int(c.Art));
        Choose(Tonnen->CBDarstArt, c.Art);
        EXPECT_EQ(shown(Tonnen->PnAbstand), c.Abstand);
        EXPECT_EQ(shown(Tonnen->PCGruppen), c.Seite != nullptr);
        if (c.Seite) {
            EXPECT_EQ(Tonnen->PCGruppen->currentWidget(), c.Seite);
        }
        // The two inputs sit on different group pages, so each must be visible for its own kind
        // and hidden for the other three.
        EXPECT_EQ(shown(Tonnen->FIZusAbstand), c.Seite == Tonnen->TSGruppe6);
        EXPECT_EQ(shown(Tonnen->CBPortAngaben), c.Seite == Tonnen->TSGruppe5);
    }

    TNWKRahmenTeil* teil = Tonnen->Form;
    struct TForm
    {
        TFormTyp Form;
        QWidget* Seite;
        const char* Titel;
    };
    // Two forms share each page. The page alone does not settle the title: ftRoundRect and
    // ftAchteck both use TSRundungen but need different headings, so the heading must be set again
    // on each choice. ftRechteck has no page and no title to check.
    for (const TForm& c : {TForm{ftRechteck, nullptr, ""}, TForm{ftKissen, teil->TSBuchtungen, " Ausbuchtungen: "},
                           TForm{ftRoundRect, teil->TSRundungen, " Rundungen: "},
                           TForm{ftZylinder, teil->TSBuchtungen, " Ausbuchtungen: "},
                           TForm{ftAchteck, teil->TSRundungen, " Abflachungen: "}}) {
        SCOPED_TRACE(int(c.Form));
        Choose(teil->CBFormType, c.Form);
        EXPECT_EQ(shown(teil->PCRahmenform), c.Seite != nullptr);
        if (!c.Seite)
            continue;
        EXPECT_EQ(teil->PCRahmenform->currentWidget(), c.Seite);
        if (c.Seite == teil->TSBuchtungen) {
            // Both bulging forms offer the upper input but not the left panel.
            EXPECT_FALSE(shown(teil->FraBuchtung->PnBuchtungL));
            EXPECT_TRUE(shown(teil->FraBuchtung->FIBuchtungO));
            EXPECT_EQ(teil->FraBuchtung->LbTitel->text(), c.Titel);
        } else {
            EXPECT_EQ(teil->FraRundungen->LbTitel->text(), c.Titel);
        }
    }

    // Expected state of the percentage area for one shape: whether size, position, and line with
    // fill can be set, and how the labels read.
    struct TShape
    {
        TTönProzForm Form;
        bool Groesse, Lage, LinieFuell;
        const char* Breite;
        bool Hoehe;
        const char* Linie;
    };
    // A circle needs one size, so its width label changes and the height disappears. tpfBereich
    // draws a dividing line instead of a shape line. The ellipse comes last to prove that the
    // label returns to Formlinie after Trennlinie.
    for (const TShape& c : {TShape{tpfKreis, true, true, true, "Kreisgröße:", false, "Formlinie:"},
                            TShape{tpfAngepasst, true, false, true, "Formbreite:", true, "Formlinie:"},
                            TShape{tpfKeine, false, false, false, "Formbreite:", true, "Formlinie:"},
                            TShape{tpfBereich, false, false, true, "Formbreite:", true, "Trennlinie:"},
                            TShape{tpfEllipse, true, true, true, "Formbreite:", true, "Formlinie:"}}) {
        SCOPED_TRACE(int(c.Form));
        Choose(Inhalte->CBProzForm, c.Form);
        EXPECT_EQ(Inhalte->FIProzFormBreite->isEnabled(), c.Groesse);
        EXPECT_EQ(Inhalte->FIProzFormSteg->isEnabled(), c.Groesse);
        EXPECT_EQ(Inhalte->FIProzFormLage->isEnabled(), c.Lage);
        EXPECT_EQ(Inhalte->CBLinie->isEnabled(), c.LinieFuell);
        EXPECT_EQ(Inhalte->CBFuellung->isEnabled(), c.LinieFuell);
        // The line width needs both a shape that allows a line and the line switched on. The line
        // switch is not touched in this loop, so the shape decides the changes.
        EXPECT_EQ(Inhalte->FILiDicke->isEnabled(), c.LinieFuell && f.ProzLinie());
        EXPECT_EQ(Inhalte->LbProzFormBreite->text(), c.Breite);
        EXPECT_EQ(shown(Inhalte->FIProzFormHoehe), c.Hoehe);
        EXPECT_EQ(Inhalte->CBLinie->text(), c.Linie);
    }

    // An own heading disables the asterisks and the one-line option; removing the text must empty
    // the property and enable both again.
    QTest::keyClicks(Texte->PEPortText, "Je Riegel");
    EXPECT_FALSE(Texte->IIPortSterne->isEnabled());
    EXPECT_FALSE(Texte->CBPortEinzeilig->isEnabled());
    Texte->PEPortText->selectAll();
    QTest::keyClick(Texte->PEPortText, Qt::Key_Delete);
    EXPECT_TRUE(f.PortText().isEmpty());
    EXPECT_TRUE(Texte->IIPortSterne->isEnabled());
    EXPECT_TRUE(Texte->CBPortEinzeilig->isEnabled());
    EXPECT_FALSE(shown(Texte->CBPortGebogen));
}

TEST_F(NWKTonneFrames, XHeightWarningsFollowTheMinimumAndUseFlagsShowTheirControls)
{
    TFeldNWKTonne f;
    // The small base font reaches the parts that do not use their own size, such as the percentage
    // font whose use flag is cleared below.
    f.FontInfo()->SetSize(4);
    f.FontInfo()->UpdateFamily();
    f.ProzFont()->SetUseSize(false);
    f.RMFont()->SetUseName(false);
    f.RMFont()->SetUseStyle(true);
    // All six font groups from both frames are checked by the same rule, so a group whose warning
    // is not connected is found.
    const TNWKTeilSchrift* gruppen[] = {Inhalte->ProzSchrift, Inhalte->WertSchrift, Inhalte->BezSchrift,
                                        Texte->PortSchrift,   Texte->RMSchrift,     Texte->P100Schrift};
    // The larger minimum of 1.2 comes first and the smaller 0.9 last. The checks after the loop
    // therefore see the frames with 0.9, and a warning that is still shown there would hold for
    // 1.2 as well.
    for (const bool klein : {false, true}) {
        SCOPED_TRACE(klein);
        NWKInfos->SetKleinFlaeche(klein);
        const float minimum = NWKInfos->MinXHoehe();
        EXPECT_FLOAT_EQ(minimum, klein ? 0.9f : 1.2f);
        // The frames are loaded again after the switch, so that the warning texts are built with
        // the new minimum.
        LoadAll(f);
        const QString zahl = klein ? QStringLiteral("0,9") : QStringLiteral("1,2");
        for (const TNWKTeilSchrift* g : gruppen) {
            // The own font is resolved against the base font of the field, which supplies whatever
            // the use flags leave open. The warning depends on this resolved height, and a height
            // equal to the minimum gives no warning.
            const TFontInfo resolved(*g->Font(), *f.FontInfo());
            EXPECT_EQ(g->TxtXHoehe->text(), XHoeheText(resolved.xHeight()));
            EXPECT_EQ(!g->FLbXHoehe->isHidden(), minimum > resolved.xHeight());
            EXPECT_TRUE(g->FLbXHoehe->text().contains(zahl));
        }
        // The groups word the warning differently, a short form beside the percentage font and a
        // full sentence for the 100 g heading, but both carry the same number.
        EXPECT_EQ(Inhalte->ProzSchrift->FLbXHoehe->text(), "(mind. " + zahl + " mm!)");
        EXPECT_EQ(Texte->P100Schrift->FLbXHoehe->text(), "Die x-Höhe muss mind. " + zahl + " mm betragen!");
    }
    // a 4 pt base font stays below both minimums
    EXPECT_FALSE(Inhalte->BezSchrift->FLbXHoehe->isHidden());
    // Name and style were set to opposite use flags above, so each flag has to enable its own
    // control and not its neighbour's.
    EXPECT_FALSE(Texte->RMSchrift->CBArt->isChecked());
    EXPECT_FALSE(Texte->RMSchrift->CoBArt->isEnabled());
    EXPECT_TRUE(Texte->RMSchrift->CBStyle->isChecked());
    EXPECT_TRUE(Texte->RMSchrift->CoBStyle->isEnabled());
    // a larger own size lifts the percentage font above the minimum
    Changes = 0;
    // The click must come first, because the size input is disabled until the own size is switched
    // on and Enter requires an enabled input. Click and entry report once each, which makes 2;
    // typing the two digits adds no report of its own.
    Inhalte->ProzSchrift->CBGroesse->click();
    Enter(Inhalte->ProzSchrift->FIGroesse, "40");
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(Inhalte->ProzSchrift->FLbXHoehe->isHidden());
    // The setting is global and would otherwise carry over beyond this test.
    NWKInfos->SetKleinFlaeche(false);
}

TEST_F(NWKTonneFrames, AnEmptyIconFillSwitchedOnAsksForItsContentAndStaysOnWhenCancelled)
{
    int asked = 0;
    // Replaces the fill dialog by a function that counts its calls and returns false, as if the
    // user had cancelled.
    SetFillEditor([&](TFillInfo*, TLayoutBereich*) {
        ++asked;
        return false;
    });
    TFeldNWKTonne f;
    // Copying from null empties both fills, so the next click meets a fill without content, which
    // the assertion confirms before anything is clicked.
    f.TönFüllung()->Copy(nullptr);
    f.ProzFüllung()->Copy(nullptr);
    ASSERT_TRUE(f.TönFüllung()->NoFilling());
    LoadAll(f);
    // Cancelling does not take the switch back: the fill stays on although it has no content, and
    // this counts as one change.
    Tonnen->Form->CBHintergrund->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(f.TönFüllung()->DoFill());
    EXPECT_TRUE(f.TönFüllung()->NoFilling());
    EXPECT_EQ(Changes, 1);
    // the percentage area's fill switches without the editor
    Inhalte->CBFuellung->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(f.ProzFüllung()->DoFill());
    EXPECT_TRUE(Inhalte->FuellBox->Button()->isEnabled());
    // The replacement refers to the local counter, so it has to be removed before the test ends.
    SetFillEditor(nullptr);
}

TEST_F(NWKTonneFrames, TheHundredGramBoxMakesTheFiveIconsShowValuesPer100)
{
    // Amounts per 100 for the five kinds of value shown in the group, all above zero. With a
    // portion of 30 the values per portion differ from these, so the two pictures can be told
    // apart.
    const std::pair<TNWKAngabenArt, double> mengen[] = {
        {nwkEnergie, 1500}, {nwkFett, 12}, {nwkFettGesFS, 3}, {nwkZucker, 20}, {nwkSalz, 1.2}};
    for (const auto& [art, menge] : mengen)
        NWKInfos->AngabenListe().FindArt(art)->SetMenge100(menge);
    NWKInfos->SetPortion(30);
    // At 254 dpi a millimetre has 10 pixels, and the page scale of 0.1 makes one unit a tenth of a
    // millimetre, so one unit is one pixel. The 800 by 300 bitmap is then 80 by 30 mm, with a
    // margin of 10 pixels around the drawing.
    auto render = [](TFeldNWKTonne& F) {
        TGPBitmap bild(800, 300, PixelFormat32bppARGB);
        bild.SetResolution(254, 254);
        TMyGraphics g(&bild);
        // Opaque white gives every picture the same ground, so the comparison is decided by the
        // drawing alone.
        g.Clear(0xFFFFFFFF);
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(0.1f);
        g.FFaktor = 0.1f;
        F.DrawTonnen(&g, TGPRectF{10, 10, 780, 280});
        return gdip::ImagePixels(bild);
    };
    TFeldNWKTonne neu;
    EXPECT_TRUE(neu.PortAngaben());
    Tonnen->SetInfos(&neu);
    EXPECT_FALSE(Tonnen->CBPortAngaben->isChecked());
    // The kind is chosen before the first picture, so the two pictures of this field differ by the
    // box alone.
    Choose(Tonnen->CBDarstArt, tdaGruppe5);
    const QImage proPortion = render(neu);
    Tonnen->CBPortAngaben->click();
    EXPECT_FALSE(neu.PortAngaben());
    // A second field gets the same settings through its properties, without a frame. Equal
    // pictures show that the box has the effect of the property.
    TFeldNWKTonne pro100;
    pro100.SetTönDarstArt(tdaGruppe5);
    pro100.SetPortAngaben(false);
    const QImage bild = render(neu);
    EXPECT_EQ(bild, render(pro100));
    // Without this check the comparison above would also pass if the flag had no influence on the
    // drawing.
    EXPECT_NE(bild, proPortion);
}

} // namespace NWKTonneFramesTest
