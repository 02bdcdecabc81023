// The nutrition frames: loading writes and reports nothing, each control writes the field and
// reports once, the enabling rules and captions.
#include "RecordingDialog.h"
#include "TestSupport.h"

#include "controls/PromptEdit.h"

#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "foundation/StringList.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "nutrition/ui/NWKTeilSchrift.h"
#include "foundation/FontStuff.h"
#include "controls/MyTabCtrls.h"
#include "nutrition/ui/Qor_Frame_NWKHinweise.h"
#include "nutrition/ui/Qor_Frame_NWKKopfzeile.h"
#include "nutrition/ui/Qor_Frame_NWKSpalten.h"
#include "nutrition/ui/Qor_Frame_NWKZeilen.h"
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "nutrition/ui/Qor_Frame_NWKSprachen.h"
#include "nutrition/ui/Qor_Frame_NWKTabTitel.h"
#include "nutrition/ui/Qor_Frame_NWKTabelle.h"
#include "nutrition/ui/Qor_Frame_NWKUmrahmung.h"
#include <QtWidgets/QLabel>
#include "nutrition/ui/Qor_Frame_NWKVitUndMin.h"
#include "platform/gdiplus/GdiPlusImaging.h"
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
#include <QtWidgets/QStackedWidget>

#include <memory>
#include <string>
#include <vector>

namespace NWKFramesTest {

namespace {

// The nutrition frames are loaded with a field and then worked through their controls. The usual
// pattern is to take the bytes the field writes, call SetInfos, expect the same bytes and no
// report, then operate one control and check the field, the number of reports and the enabled
// state of dependent controls. Small helpers stand in for the user by typing, confirming, choosing
// and clicking, since setting a widget from code does not by itself run every handler. NWKInfos is
// shared by all tests of the suite and is set back before each one.
void Enter(TFloatInput* Input, const QString& Text)
{
    ASSERT_TRUE(Input->isEnabled());
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// A value taken as the input reports it once confirmed.
void Confirm(TFloatInput* Input, double Value)
{
    // A user cannot reach a disabled input, so confirming one would prove nothing about the frame.
    ASSERT_TRUE(Input->isEnabled());
    Input->SetValue(Value);
    // The handler is called by hand with the input as its sender. Tests that expect one report per
    // Confirm rely on SetValue itself staying silent.
    Input->OnChangeValue(Input);
}

// Two equal records around a SetInfos show that loading changed nothing the field would save,
// including values the test does not name.
QByteArray Record(TFeldBasis& F)
{
    return WrittenBytes([&](TWriter& W) { F._Write(&W); });
}

class NWKFrames : public ::testing::Test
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
        // NWKInfos outlives the single test. A small-area setting left over from the font test
        // would otherwise move the minimum x-height for the next one.
        NWKInfos->SetDefault();
        Window.resize(460, 400);
        // The window has to be on screen for keyboard focus, mouse clicks and isVisible() to
        // behave as they do for a user.
        Window.show();
    }

    // The window is the parent and deletes the frame. OnChanged is attached before the caller runs
    // SetInfos, so a report made while loading is counted too. A child added to a window already
    // shown stays hidden until show() is called.
    template <class TFrame> TFrame* Make()
    {
        auto* frame = new TFrame(&Window);
        frame->OnChanged = [this](QObject* S) {
            ++Changes;
            Sender = S;
        };
        frame->show();
        return frame;
    }

    // Fields declared in a test body are gone before the window deletes its frames, so a frame's
    // destructor cannot rely on its field.
    QWidget Window;
    // Reports of all frames made in the test together, counted since the last reset to 0.
    int Changes = 0;
    QObject* Sender = nullptr;
};

} // namespace

TEST_F(NWKFrames, OutlineLoadingWritesNothingAndSetsTheFillRules)
{
    TFeldNWKTabelle feld;
    feld.SetUmrahmungZeigen(true);
    feld.AbstandFüllung()->SetDoFill(true);
    feld.SetAbstFuellVon(tffInnen);
    feld.SetAbstFuellBis(tftInnen);
    // Distances are stored in tenths of what the inputs show: 15 appears as 1,5 and 300 as 30,0,
    // and a confirmed 2.5 is stored as 25.
    feld.SetAbstandO(15);
    feld.SetAbstandL(300);
    // Lines are taken off the end until one is left, the state in which the choice of the fill
    // start is to be disabled.
    while (feld.Umrahmung()->Count() > 1) {
        int32_t last = feld.Umrahmung()->Count() - 1;
        feld.Umrahmung()->Delete(last);
    }
    ASSERT_EQ(feld.Umrahmung()->Count(), 1);
    const QByteArray before = Record(feld);
    auto* frame = Make<TFraNWKUmrahmung>();

    frame->SetInfos(&feld);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Record(feld), before);
    EXPECT_TRUE(frame->CPUmrahmung->Checked());
    EXPECT_TRUE(frame->CPFuellung->Checked());
    // one line: nothing to fill from, whatever the fill
    EXPECT_FALSE(frame->PnFuelVon->Enabled());
    // The disabled panel still shows the stored start of the fill.
    EXPECT_TRUE(frame->RBFuelInnen->isChecked());
    // the third fill end is shown unticked and kept
    EXPECT_FALSE(frame->CBFuelTabelle->isChecked());
    EXPECT_FALSE(frame->CBFuelTabelle->isHidden());
    EXPECT_EQ(frame->FIAbstandO->Edit()->text(), "1,5");
    EXPECT_EQ(frame->FIAbstandL->Edit()->text(), "30,0");
    EXPECT_FALSE(frame->FraRahmenLinien->PnLinienAnz->isHidden());
    EXPECT_EQ(frame->FraRahmenLinien->CBRahmenTyp->Items().Count(), 5);

    // switching the fill panel on enables its contents, one line or not
    frame->CPFuellung->SetChecked(false);
    frame->CPFuellung->CheckBox()->click();
    EXPECT_TRUE(feld.AbstandFüllung()->DoFill());
    EXPECT_TRUE(frame->PnFuelVon->Enabled());
    // the next outline change applies the full rule: a second line makes it stay enabled
    frame->FraRahmenLinien->FraLinien->BtnAdd->click();
    EXPECT_EQ(feld.Umrahmung()->Count(), 2);
    EXPECT_TRUE(frame->PnFuelVon->Enabled());
    // Back at one line the rule disables the panel again, although the fill itself is still on.
    frame->FraRahmenLinien->FraLinien->BtnDelete->click();
    EXPECT_FALSE(frame->PnFuelVon->Enabled());
    // The frame names itself as the sender, though the click fell on a button of a frame nested
    // inside it.
    EXPECT_EQ(Sender, frame);

    Changes = 0;
    // The box can write two ends: ticked gives tftKomplett, unticked ftfAussen. The stored
    // tftInnen counts as unticked, so the first click ticks it, and the second does not bring
    // tftInnen back.
    frame->CBFuelTabelle->click();
    EXPECT_EQ(feld.AbstFuellBis(), tftKomplett);
    frame->CBFuelTabelle->click();
    EXPECT_EQ(feld.AbstFuellBis(), ftfAussen);
    Confirm(frame->FIAbstandR, 2.5);
    EXPECT_EQ(feld.AbstandR(), 25.0f);
    // Two clicks and one confirmed distance make three reports.
    EXPECT_EQ(Changes, 3);
}

TEST_F(NWKFrames, OutlineFrameServesBothFieldKinds)
{
    TFeldNWKTabelle tabelle;
    TFeldNWKTonne tonne;
    tabelle.SetUmrahmungZeigen(true);
    tonne.SetUmrahmung(true);
    tonne.SetUmrAbstandU(70);
    tonne.SetUmrFüllInnen(true);
    const QByteArray before = Record(tonne);
    auto* frame = Make<TFraNWKUmrahmung>();

    // One frame is bound to the icon field first and to the table field later. Captions and the
    // table-only fill box have to follow each binding, and edits may reach just the field bound
    // last.
    frame->SetInfos(&tonne);
    EXPECT_EQ(Record(tonne), before);
    EXPECT_TRUE(frame->CBFuelTabelle->isHidden());
    EXPECT_EQ(frame->GBAbstaende->title(), "Abstände:");
    EXPECT_EQ(frame->PnTabelle->Caption(), "Tönnchen / Texte");
    EXPECT_TRUE(frame->RBFuelInnen->isChecked());
    EXPECT_EQ(frame->FIAbstandU->Edit()->text(), "7,0");
    Confirm(frame->FIAbstandU, 3);
    EXPECT_EQ(tonne.UmrAbstandU(), 30.0f);
    // A freshly built table field supplies the default, which shows that the edit of the icon
    // field did not reach the table.
    EXPECT_EQ(tabelle.AbstandU(), TFeldNWKTabelle().AbstandU());

    frame->SetInfos(&tabelle);
    EXPECT_FALSE(frame->CBFuelTabelle->isHidden());
    EXPECT_EQ(frame->GBAbstaende->title(), "Abstände zur Tabelle:");
    EXPECT_EQ(frame->PnTabelle->Caption(), "Tabelle");
    Confirm(frame->FIAbstandU, 4);
    EXPECT_EQ(tabelle.AbstandU(), 40.0f);
    // The icon field keeps its 30 after the rebinding, so the frame has let go of it.
    EXPECT_EQ(tonne.UmrAbstandU(), 30.0f);
    EXPECT_EQ(Changes, 2);
}

TEST(NWKXHoehe, ShownWithTheUnitUpTo9Point9)
{
    // Texts have one decimal and a comma. The unit is still there at 9.9 and gone at 10.0; 1.24 is
    // rounded to 1,2.
    EXPECT_EQ(XHoeheText(9.9), "9,9 mm");
    EXPECT_EQ(XHoeheText(10.0), "10,0");
    EXPECT_EQ(XHoeheText(1.24), "1,2 mm");
}

TEST_F(NWKFrames, FontFrameWarnsBelowTheMinimumXHeight)
{
    TFontInfo font;
    font.SetName(QStringLiteral("DejaVu Sans"));
    font.SetSize(10);
    font.SetStyle(fsBold);
    font.SetColor(0xFF336699u);
    auto* frame = Make<TFraNWKSchrift>();
    frame->SetInfos(&font);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(font.Size(), 10.0f);
    EXPECT_EQ(frame->CBFontName->Text(), "DejaVu Sans");
    // The mask 3 keeps the bold and italic bits of the list value and leaves any others out of the
    // comparison.
    EXPECT_EQ(frame->CBFontStyle->Values(frame->CBFontStyle->ItemIndex()) & 3, int(fsBold));
    EXPECT_EQ(frame->CBFontColor->GetGPColor(), 0xFF336699u);
    // The expected text is worked out from the font itself, because the x-height depends on the
    // face that is drawn.
    EXPECT_EQ(frame->TxtXHoehe->text(), XHoeheText(font.xHeight()));

    struct TCase
    {
        const char* Size;
        bool KleinFlaeche;
    };
    // Size 5 runs under both area settings, so one height is held against both minimums. The row
    // with 72 comes last and leaves the warning hidden for the check after the loop.
    const TCase cases[] = {{"8", false}, {"5", false}, {"5", true}, {"4", true}, {"72", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Size);
        // This changes the global setting behind the frame's back; the Confirm that follows makes
        // the frame judge the height against the new minimum.
        NWKInfos->SetKleinFlaeche(c.KleinFlaeche);
        Changes = 0;
        Confirm(frame->FIFontSize, QString(c.Size).toDouble());
        EXPECT_EQ(font.Size(), QString(c.Size).toFloat());
        EXPECT_EQ(Changes, 1);
        EXPECT_EQ(frame->TxtXHoehe->text(), XHoeheText(font.xHeight()));
        // The comparison is strict: a height equal to the minimum brings no warning.
        EXPECT_EQ(!frame->FLbXHoehe->isHidden(), NWKInfos->MinXHoehe() > font.xHeight());
    }
    EXPECT_TRUE(frame->FLbXHoehe->isHidden());
    Confirm(frame->FIFontSize, 4);
    NWKInfos->SetKleinFlaeche(false);
    // Loading has to judge the height as well, so the warning for size 4 is there after a reload
    // without any edit.
    frame->SetInfos(&font);
    EXPECT_FALSE(frame->FLbXHoehe->isHidden());
    EXPECT_EQ(frame->FLbXHoehe->text(), "Die x-Höhe muss mind. 1,2 mm betragen!");
}

namespace {

QStringList TabTexts(const TPelTabControl* Tabs)
{
    QStringList texts;
    for (int32_t i = 0; i < Tabs->TabCount(); ++i)
        texts << Tabs->TabText(i);
    return texts;
}

// A real mouse click in the middle of the tab. The assertion makes sure the strip has switched
// before the caller looks at the column.
void ClickTab(TPelTabControl* Tabs, int32_t Index)
{
    QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->TabRect(Index).center());
    ASSERT_EQ(Tabs->TabIndex(), Index);
}

// Dark text pixels inside a tab of the strip as painted.
int DarkPixels(TPelTabControl* Tabs, int32_t Index)
{
    const QImage image = Tabs->grab().toImage();
    // Three pixels are cut off on each side so that the tab's border is not counted as text.
    const QRect r = Tabs->TabRect(Index).adjusted(3, 3, -3, -3);
    int dark = 0;
    // QRect's bottom() and right() still belong to the rectangle, hence <=. Each comparison adds 1
    // for a pixel darker than 60, so the lighter grey of a hidden column's caption adds nothing
    // and the tab yields 0.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 60;
    return dark;
}

} // namespace

TEST_F(NWKFrames, ColumnFramesOfferTheirTabsAndCoupleThePortionColumns)
{
    struct TCase
    {
        const char* Name;
        bool VM;
        // The captions expected with the percentages in columns of their own (five) and inside the
        // value columns (three).
        QStringList Fuenf, Drei;
    };
    const TCase cases[] = {
        {"table", false, {"Bezeichnung", "100 g", "RM/100 g", "Portion", "RM/Portion"},
         {"Bezeichnung", "100 g + RM", "Portion + RM"}},
        {"vitamins", true, {"Bezeichnung", "100 g", "NRV/100 g", "Portion", "NRV/Portion"},
         {"Bezeichnung", "100 g + NRV", "Portion + RM"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldNWKTabelle feld;
        TNWKTabSpalten* spalten = c.VM ? feld.VMSpalten() : feld.TabSpalten();
        // All four value columns are switched on and then the 100 g percentage alone is switched
        // off. That gives tab 2 as the one hidden column and leaves the portion pair visible for
        // the coupling further down.
        for (TNWKTabSpArt art : {tsa100G, tsa100P, tsaPortG, tsaPortP})
            spalten->Spalte(art)->SetAnzeigen(true);
        spalten->Spalte(tsa100P)->SetAnzeigen(false);
        spalten->SetInkludeRM(false);
        // Stored in tenths like the distances; the width input shows 23.5.
        spalten->Spalte(tsaPortG)->SetBreite(235);
        const QByteArray before = Record(feld);
        Changes = 0;
        // The vitamin frame is handled through the type of the table's frame, so the same checks
        // serve both.
        TFraNWKSpalten* frame = c.VM ? Make<TFraNWK_VMSpalten>() : Make<TFraNWKSpalten>();
        frame->SetInfos(&feld);
        EXPECT_EQ(Changes, 0);
        EXPECT_EQ(Record(feld), before);
        EXPECT_EQ(TabTexts(frame->TCSpalten), c.Fuenf);
        // Loading opens on the text column. It cannot be switched off and offers no width, and its
        // title can be edited in the table but not in the vitamin block.
        EXPECT_EQ(frame->Spalte(), spalten->Spalte(tsaText));
        EXPECT_FALSE(frame->CBAnzeigen->isEnabled());
        EXPECT_TRUE(frame->PnSpaBreite->isHidden());
        EXPECT_EQ(frame->PMSpaTitel->isEnabled(), !c.VM);
        // a hidden column has a grey tab
        QApplication::processEvents();
        EXPECT_GT(DarkPixels(frame->TCSpalten, 1), 0);
        EXPECT_EQ(DarkPixels(frame->TCSpalten, 2), 0);

        // a tab switch shows the column and writes nothing
        ClickTab(frame->TCSpalten, 3);
        EXPECT_EQ(frame->Spalte(), spalten->Spalte(tsaPortG));
        EXPECT_EQ(frame->FIBreite->Value(), 23.5);
        EXPECT_EQ(Changes, 0);
        EXPECT_EQ(Record(feld), before);

        // the portion off takes its percentage along; the percentage on brings the portion
        frame->CBAnzeigen->click();
        EXPECT_FALSE(spalten->Spalte(tsaPortG)->Anzeigen());
        EXPECT_FALSE(spalten->Spalte(tsaPortP)->Anzeigen());
        // Two columns changed, but the one click is reported once.
        EXPECT_EQ(Changes, 1);
        EXPECT_EQ(DarkPixels(frame->TCSpalten, 4), 0);
        ClickTab(frame->TCSpalten, 4);
        frame->CBAnzeigen->click();
        EXPECT_TRUE(spalten->Spalte(tsaPortG)->Anzeigen());
        EXPECT_TRUE(spalten->Spalte(tsaPortP)->Anzeigen());
        EXPECT_EQ(Changes, 2);
        QApplication::processEvents();
        EXPECT_GT(DarkPixels(frame->TCSpalten, 4), 0);

        // three tabs with the values' percentages in their columns
        spalten->SetInkludeRM(true);
        frame->SetInfos(&feld);
        EXPECT_EQ(TabTexts(frame->TCSpalten), c.Drei);
        if (!c.VM) {
            // Taking the percentages out again rebuilds the strip with five tabs at once, without
            // a reload, and the option to put them on a new line loses its use.
            frame->CBInkludeRM->click();
            EXPECT_FALSE(spalten->InkludeRM());
            EXPECT_EQ(TabTexts(frame->TCSpalten).size(), 5);
            EXPECT_FALSE(frame->CBRMNeueZeile->isEnabled());
        }
    }
}

TEST_F(NWKFrames, RowFramesEnableTheSecondFillForAlternatingRows)
{
    for (bool vm : {false, true}) {
        SCOPED_TRACE(vm ? "vitamins" : "table");
        TFeldNWKTabelle feld;
        // With no fill stored for either part the panel starts unticked.
        feld.SetZeFüllung(tzfKeine);
        feld.SetVMZeFüllung(tzfKeine);
        const QByteArray before = Record(feld);
        Changes = 0;
        TFraNWKZeilen* frame = vm ? Make<TFraNWK_VMZeilen>() : Make<TFraNWKZeilen>();
        frame->SetInfos(&feld);
        EXPECT_EQ(Changes, 0);
        EXPECT_EQ(Record(feld), before);
        EXPECT_FALSE(frame->CPFuellung->Checked());
        // With no fill the row choice is still preselected, and it is the value written as soon as
        // the panel is switched on.
        EXPECT_TRUE(frame->RBFuelZeile->isChecked());
        EXPECT_EQ(frame->LbFuelWechsel->text(),
                  vm ? "... wecheln die Füllungen:" : "... wechseln die Füllungen:");
        // SetChecked from code writes and reports like a click here. It is the first of the three
        // reports counted at the end; the two radio buttons give the others.
        frame->CPFuellung->SetChecked(true);
        EXPECT_EQ(vm ? feld.VMZeFüllung() : feld.ZeFüllung(), tzfZeile);
        frame->RBFuelWechselZ->click();
        EXPECT_EQ(vm ? feld.VMZeFüllung() : feld.ZeFüllung(), tzfWechselZ);
        // The second fill has a meaning just for alternating rows, so its label and button follow
        // that choice.
        EXPECT_TRUE(frame->LbFuelWechsel->isEnabled());
        EXPECT_TRUE(frame->FuellBoxB->Button()->isEnabled());
        frame->RBFuelZeile->click();
        EXPECT_FALSE(frame->LbFuelWechsel->isEnabled());
        EXPECT_FALSE(frame->FuellBoxB->Button()->isEnabled());
        EXPECT_EQ(Changes, 3);
    }
}

TEST_F(NWKFrames, HeaderStyleListsFollowTheirFamily)
{
    TFeldNWKTabelle feld;
    // The field's own font and the two header fonts differ on purpose, so the number of styles in
    // a list tells which family it was filled from.
    feld.FontInfo()->SetName(QStringLiteral("DejaVu Math TeX Gyre"));
    feld.KZeTextInfo()->SetName(QStringLiteral("DejaVu Serif"));
    feld.VMKZeTextInfo()->SetName(QStringLiteral("DejaVu Serif"));
    const QByteArray before = Record(feld);
    TStringList nurNormal, vier;
    GetGPFontStyles(QStringLiteral("DejaVu Math TeX Gyre"), &nurNormal);
    GetGPFontStyles(QStringLiteral("DejaVu Serif"), &vier);
    // With equal counts, as when a family is missing and replaced, the check could not tell the
    // two sources apart.
    if (nurNormal.Count() == vier.Count())
        GTEST_SKIP() << "the two families offer the same styles here";
    // the table's header follows the table's font, the vitamin block's its own family
    for (bool vm : {false, true}) {
        SCOPED_TRACE(vm ? "vitamins" : "table");
        TFraNWKKopfzeile* frame = vm ? Make<TFraNWK_VMKopfzeile>() : Make<TFraNWKKopfzeile>();
        frame->SetInfos(&feld);
        EXPECT_EQ(Changes, 0);
        EXPECT_EQ(Record(feld), before);
        EXPECT_EQ(frame->CoBSpKStyle->Items().Count(), (vm ? vier : nurNormal).Count());
    }
}

namespace {

// Qt emits activated when a user picks an item, not when setCurrentIndex is called, so the signal
// is sent by hand. An index of -1, for an item that was not found, fails here.
void ChooseItem(TDataComboBox* Box, int Index)
{
    ASSERT_GE(Index, 0);
    Box->setCurrentIndex(Index);
    Q_EMIT Box->activated(Index);
}

} // namespace

// The style list offers bold and italic only; choosing drops underline and strike-out too.
TEST_F(NWKFrames, FontFrameStyleIsTheChosenStyleAlone)
{
    TFontInfo font;
    font.SetName(QStringLiteral("DejaVu Serif"));
    font.SetSize(10);
    font.SetStyle(TFontStyles(fsBold | fsItalic | fsUnderline | fsStrikeOut));
    auto* frame = Make<TFraNWKSchrift>();
    frame->SetInfos(&font);
    EXPECT_EQ(Changes, 0);
    // Loading leaves all four bits in the font, although the list can show just two of them.
    EXPECT_EQ(font.Style(), TFontStyles(fsBold | fsItalic | fsUnderline | fsStrikeOut));
    EXPECT_EQ(frame->CBFontStyle->Values(frame->CBFontStyle->ItemIndex()), int(fsBold | fsItalic));

    struct TCase
    {
        // A null family leaves the current one in place.
        const char* Family;
        int Style;
        TFontStyles Expected;
    };
    // -1: keep the list's selection; a family without bold italic falls back to its first style
    const TCase cases[] = {
        {"DejaVu Sans", -1, TFontStyles(fsBold | fsItalic)},
        {nullptr, 1, TFontStyles(fsBold)},
        {"DejaVu Math TeX Gyre", -1, TFontStyles(0)},
        {"Liberation Serif", 2, TFontStyles(fsItalic)},
    };
    // The rows build on one another: the second picks bold while DejaVu Sans from the first is
    // still set, and the third starts from that bold and ends at style 0.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Family ? c.Family : "style");
        Changes = 0;
        if (c.Family) {
            const int index = frame->CBFontName->Items().IndexOf(c.Family);
            // The skip leaves the whole test, not just this row.
            if (index < 0)
                GTEST_SKIP() << c.Family << " is not installed";
            ChooseItem(frame->CBFontName, index);
            EXPECT_EQ(font.Name(), c.Family);
        }
        if (c.Style >= 0) {
            // The list position of a style depends on the family, so the entry is searched by its
            // value after the family has been chosen. If it is missing, -1 fails in ChooseItem.
            int index = -1;
            for (int i = 0; i < frame->CBFontStyle->Items().Count(); ++i)
                if (frame->CBFontStyle->Values(i) == c.Style)
                    index = i;
            ChooseItem(frame->CBFontStyle, index);
        }
        EXPECT_EQ(font.Style(), c.Expected);
        // A new family may change the style as well, yet counts as one report. The last row
        // chooses a family and then a style and expects two.
        EXPECT_EQ(Changes, 1 + (c.Family && c.Style >= 0 ? 1 : 0));
    }
}

namespace {

// Each entry carries its form as the object pointer, so the lookup converts the enum the same way
// and does not depend on the order of the list.
void ChooseForm(TNWKRahmenTeil& Teil, TFormTyp Form)
{
    const int index = Teil.CBFormType->Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(Form)));
    ASSERT_GE(index, 0);
    Teil.CBFormType->setCurrentIndex(index);
    Q_EMIT Teil.CBFormType->activated(index);
}

// The field takes ownership of a small bitmap. Its only use is to be there, so that finding
// nullptr later shows that a change has dropped it.
void Bitmap(TFeldBasis& F)
{
    F.SetShowBitmap(std::make_unique<TGPBitmap>(4, 4, PixelFormat32bppARGB));
}

} // namespace

TEST_F(NWKFrames, TableShapeShowsThePageOfItsFormAndRedrawsEveryChange)
{
    TFeldNWKTabelle feld;
    feld.TabRahmen()->Form()->SetForm(ftAchteck);
    // This inward bulge lies below the minimum of 0 that the input will accept, so clamping on
    // load would show up in the record.
    feld.TabRahmen()->Form()->Buchtungen().SetBuchtungO(-20);
    feld.SetTabRahmenZeigen(false);
    const QByteArray before = Record(feld);
    auto* frame = Make<TFraNWKTabelle>();
    frame->SetInfos(&feld);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Record(feld), before);
    TNWKRahmenTeil& teil = *frame->Rahmen;
    // The octagon shares the page of the rounded rectangle; the title tells them apart,
    // flattenings for one and roundings for the other.
    EXPECT_EQ(teil.PCRahmenform->currentWidget(), teil.TSRundungen);
    EXPECT_EQ(teil.FraRundungen->LbTitel->text(), " Abflachungen: ");
    EXPECT_FALSE(teil.PnRahmenlinie->Enabled());
    // the bulges: outward only, top and bottom only; a stored inward one stays
    EXPECT_EQ(teil.FraBuchtung->FIBuchtungO->Min(), 0.0);
    EXPECT_TRUE(teil.FraBuchtung->PnBuchtungL->isHidden());
    EXPECT_EQ(feld.TabRahmen()->Form()->Buchtungen().BuchtungO(), -20.0f);

    // Each row holds one user action and the check of its result in the field and on the frame.
    struct TCase
    {
        const char* Name;
        std::function<void()> Act;
        std::function<bool()> Stored;
    };
    // The order matters, since all rows work on the same field: a rounding is confirmed while the
    // rounded form is set, a bulge while the cushion is, and the thickness after the frame line
    // has been switched on.
    const TCase cases[] = {
        {"rounded", [&] { ChooseForm(teil, ftRoundRect); },
         [&] {
             return feld.TabRahmen()->Form()->Form() == ftRoundRect &&
                    teil.FraRundungen->LbTitel->text() == " Rundungen: " &&
                    teil.PCRahmenform->currentWidget() == teil.TSRundungen;
         }},
        {"a rounding", [&] { Confirm(teil.FraRundungen->FIRundungA, 2); },
         [&] { return feld.TabRahmen()->Form()->Rundungen().RundungA() == 20.0f; }},
        {"cushion", [&] { ChooseForm(teil, ftKissen); },
         [&] { return teil.PCRahmenform->currentWidget() == teil.TSBuchtungen; }},
        {"a bulge", [&] { Confirm(teil.FraBuchtung->FIBuchtungU, 1.5); },
         [&] { return feld.TabRahmen()->Form()->Buchtungen().BuchtungU() == 15.0f; }},
        {"frame line", [&] { teil.CBRahmenlinie->click(); },
         [&] { return feld.TabRahmenZeigen() && teil.PnRahmenlinie->Enabled(); }},
        {"thickness", [&] { Confirm(teil.FIRahmenLDicke, 0.5); },
         [&] { return feld.TabRahmen()->First()->Dicke() == 5.0f; }},
        {"rectangle", [&] { ChooseForm(teil, ftRechteck); },
         [&] { return teil.PCRahmenform->currentWidget() == teil.TSRechteck; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new bitmap for each row, because the previous change has already dropped the last one.
        Bitmap(feld);
        Changes = 0;
        c.Act();
        EXPECT_TRUE(c.Stored());
        EXPECT_EQ(Changes, 1);
        EXPECT_EQ(Sender, frame);
        // the field drops its shown bitmap, so the change is drawn at once
        EXPECT_EQ(feld.ShowBitmap(), nullptr);
    }
}

TEST_F(NWKFrames, VitaminBlockEnablesItsOptionsAndReportsInOrder)
{
    TFeldNWKTabelle feld;
    // The rest of the test assumes a block that starts inside the table.
    ASSERT_TRUE(feld.VMInTab());
    feld.SetVMGruppeAnz(false);
    const QByteArray before = Record(feld);
    auto* frame = Make<TFraNWKVitUndMin>();
    // Both callbacks and their order matter here, so names are collected. OnChanged replaces the
    // counter set by Make, and Changes stays untouched in this test.
    std::vector<std::string> events;
    frame->OnResize = [&](QObject*) { events.push_back("resize"); };
    frame->OnChanged = [&](QObject*) { events.push_back("changed"); };
    frame->OnShowTab = [&](QObject*) { events.push_back("showtab"); };
    frame->SetInfos(&feld);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Record(feld), before);
    EXPECT_FALSE(frame->CPVMTabExtra->Checked());
    EXPECT_FALSE(frame->FIAbstand->isEnabled());
    EXPECT_TRUE(frame->CBNeueZeile->isEnabled());
    EXPECT_TRUE(frame->CBNRVmitRM->isEnabled());
    EXPECT_FALSE(frame->CBSternchen->isEnabled());
    frame->CBGruppeAnz->click();
    EXPECT_TRUE(frame->CBSternchen->isEnabled());
    // The resize has to be reported before the change, so a listener that redraws on the change
    // already knows the new size.
    EXPECT_EQ(events, (std::vector<std::string>{"resize", "changed"}));

    events.clear();
    // Ticking the box takes the block out of the table, so VMInTab becomes false. The options for
    // a block inside the table are then disabled and the distance to it enabled.
    frame->CPVMTabExtra->CheckBox()->click();
    EXPECT_FALSE(feld.VMInTab());
    EXPECT_EQ(events, (std::vector<std::string>{"resize", "changed", "showtab"}));
    EXPECT_FALSE(frame->CBNeueZeile->isEnabled());
    EXPECT_TRUE(frame->FIAbstand->isEnabled());
    // the line inputs follow the line switch also when the panel comes back on
    TNWKRahmenTeil& teil = *frame->Rahmen;
    EXPECT_EQ(teil.PnRahmenlinie->Enabled(), feld.VMRahmenZeigen());
    // Whatever the default is, the line ends up switched off for the steps that follow.
    if (feld.VMRahmenZeigen())
        teil.CBRahmenlinie->click();
    EXPECT_FALSE(teil.PnRahmenlinie->Enabled());
    // The first click puts the block back into the table, the second takes it out again. Enabling
    // the outer panel must not enable the line inputs while the line is off, and the reload below
    // must not either.
    frame->CPVMTabExtra->CheckBox()->click();
    frame->CPVMTabExtra->CheckBox()->click();
    EXPECT_FALSE(teil.PnRahmenlinie->Enabled());
    frame->SetInfos(&feld);
    EXPECT_FALSE(teil.PnRahmenlinie->Enabled());

    // a rounding of the block redraws like its form: resize first
    ChooseForm(teil, ftRoundRect);
    // Choosing the form has reported by itself; clearing leaves just the events of the corner
    // click.
    events.clear();
    teil.FraRundungen->CBEckeOL->click();
    EXPECT_EQ(events, (std::vector<std::string>{"resize", "changed"}));
    Confirm(frame->FIAbstand, 3);
    EXPECT_EQ(feld.VMAbstand(), 30.0f);
}

namespace {

// Sends activated by hand for the same reason as ChooseItem, for the separator and language boxes.
void Choose(TMyComboBox* Box, int Index)
{
    Box->setCurrentIndex(Index);
    Q_EMIT Box->activated(Index);
}

int IndexOfName(const TMyComboBox* Box, const QString& Name)
{
    return Box->Items().IndexOf(Name);
}

} // namespace

TEST_F(NWKFrames, LanguagesSwitchTheirSeparatorsAndStoreTheLineBreak)
{
    TFeldNWKTabelle feld;
    // The three separators cover three cases: the line break, an entry of the list, and a text
    // that the list does not contain.
    feld.SetTrennerB(NWKNeueZeile);
    feld.SetTrennerC(QStringLiteral(" ♦  "));
    feld.SetTrennerD(QStringLiteral(" # "));
    const QByteArray before = Record(feld);
    auto* frame = Make<TFraNWKSprachen>();
    frame->SetInfos(&feld);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Record(feld), before);
    EXPECT_EQ(frame->CBTrennerB->Items().Count(), 13);
    EXPECT_EQ(frame->CBTrennerB->ItemIndex(), 0);
    // The entry with the diamond is the last of the 13, and it is found with its uneven blanks,
    // one before and two after.
    EXPECT_EQ(frame->CBTrennerC->ItemIndex(), 12);
    // a separator outside the list shows nothing and stays stored
    EXPECT_EQ(frame->CBTrennerD->ItemIndex(), -1);
    // The first language must be a real one, so its list has no entry for none; the second
    // language has that entry at the top.
    EXPECT_EQ(frame->CBSpracheA->Items().IndexOfObject(NWKKeineSprache), -1);
    EXPECT_EQ(frame->CBSpracheB->Items().Objects(0), NWKKeineSprache);
    // Without a second, third or fourth language the separators are disabled, though their stored
    // values are shown where the list has them.
    for (TDataComboBox* box : {frame->CBTrennerB, frame->CBTrennerC, frame->CBTrennerD})
        EXPECT_FALSE(box->isEnabled());

    TNWKSprachenInfo* englisch = NWKSprachen->FindSprache(nwkEnglisch);
    // The language is found by its object rather than its name, so the caption of the entry does
    // not matter.
    Choose(frame->CBSpracheB, frame->CBSpracheB->Items().IndexOfObject(englisch));
    EXPECT_EQ(feld.SpracheB(), englisch);
    EXPECT_TRUE(frame->CBTrennerB->isEnabled());
    Choose(frame->CBTrennerB, IndexOfName(frame->CBTrennerB, " / "));
    EXPECT_EQ(feld.TrennerB(), " / ");
    Choose(frame->CBTrennerB, 0);
    // The stored line break is LF followed by CR, in this order.
    EXPECT_EQ(feld.TrennerB(), QString(QChar(0x0A)) + QChar(0x0D));
    // the rows are built again in the new languages
    EXPECT_TRUE(feld.ZeilenText(NWKInfos->AngEnergie()).contains(englisch->GetBegriff(nwkEnergie)));
    Choose(frame->CBSpracheB, 0);
    EXPECT_EQ(feld.SpracheB(), NWKKeineSprache);
    EXPECT_FALSE(frame->CBTrennerB->isEnabled());
    // Four choices were made: the language, two separators and no language again.
    EXPECT_EQ(Changes, 4);
    // The unlisted separator has come through every change made to the second language.
    EXPECT_EQ(feld.TrennerD(), " # ");
}

TEST_F(NWKFrames, TitleFrameKeepsUnusedFontValuesAndItsOwnRangeMessage)
{
    TFeldNWKTabelle feld;
    feld.TitelFont()->SetName(QStringLiteral("Arial"));
    feld.TitelFont()->SetUseName(true);
    // The name is in use and the size is not, so the two switches start in opposite positions.
    feld.TitelFont()->SetUseSize(false);
    feld.SetTitelInTab(true);
    feld.SetTitelAbstand(25);
    const QByteArray before = Record(feld);
    auto* frame = Make<TFraNWKTabTitel>();
    TRecordingDialog message;
    // The recorder takes the place of the frame's range message and keeps the arguments of each
    // call.
    frame->MsgRangeError = &message;
    frame->SetInfos(&feld);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Record(feld), before);
    EXPECT_EQ(frame->LbAbstand->text(), "Abstand zur Kopfzeile:");
    EXPECT_EQ(frame->FIAbstand->Edit()->text(), "2,5");
    EXPECT_TRUE(frame->CoBSchriftArt->isEnabled());

    frame->CBSchriftArt->click();
    EXPECT_FALSE(feld.TitelFont()->UseName());
    EXPECT_FALSE(frame->CoBSchriftArt->isEnabled());
    // Switching the name off disables its box but keeps the stored name for when it is switched on
    // again.
    EXPECT_EQ(feld.TitelFont()->Name(), "Arial");
    frame->CPTitelInTab->CheckBox()->click();
    EXPECT_FALSE(feld.TitelInTab());
    EXPECT_EQ(frame->LbAbstand->text(), "Abstand zur Tabelle:");
    EXPECT_EQ(Changes, 2);

    // The size input has to be switched on first, otherwise Enter stops at its enabled check.
    frame->CBSchriftGroesse->click();
    // Typed as keys so that the input judges the text itself: 80 lies above 72, which gives one
    // message with the limits 4,0 and 72,0.
    Enter(frame->FISchriftGroesse, "80");
    ASSERT_EQ(message.Calls.size(), 1u);
    EXPECT_EQ(message.Calls[0], (QStringList{"4,0", "72,0"}));
    // After the refused value the input still takes a valid one.
    Confirm(frame->FISchriftGroesse, 12);
    EXPECT_EQ(feld.TitelFont()->Size(), 12.0f);
}

// A layout font that is not installed lists the styles of the face drawn in its stead, in every
// "Schnitt:" box of the nutrition frames, and keeps its name.
// The content box between the four distances shows its caption whole, the icon's longer one too,
// and the table's again in the frame's own font.
TEST_F(NWKFrames, DistanceBoxShowsItsCaptionWhole)
{
    auto* frame = Make<TFraNWKUmrahmung>();
    TFeldNWKTonne tonne;
    TFeldNWKTabelle tabelle;
    // The icon comes first, so that a smaller font chosen for its longer caption would be noticed
    // if it stayed on for the table.
    for (const bool icon : {true, false}) {
        SCOPED_TRACE(icon ? "icon" : "table");
        if (icon)
            frame->SetInfos(&tonne);
        else
            frame->SetInfos(&tabelle);
        // The caption is drawn either by a separate label over the panel or by the panel itself.
        // The checks below take the font of whichever one shows it.
        const bool label = frame->LbTabelle->isVisible();
        const QString caption = frame->PnTabelle->Caption();
        EXPECT_EQ(caption, icon ? QStringLiteral("Tönnchen / Texte") : QStringLiteral("Tabelle"));
        if (label) {
            EXPECT_EQ(frame->LbTabelle->text(), caption);
            // The label fills the panel except for a margin of 2 pixels at the sides and 1 at top
            // and bottom.
            EXPECT_EQ(frame->LbTabelle->geometry(), frame->PnTabelle->rect().adjusted(2, 1, -2, -1));
            // Saves a picture for looking at when the variable is set; no check depends on it.
            if (qEnvironmentVariableIsSet("QOR_TEST_PICTURES"))
                frame->GBAbstaende->grab().save(QStringLiteral("nwk-abstaende.png"));
        }
        const QFont font = label ? frame->LbTabelle->font() : frame->PnTabelle->font();
        const QRect room = frame->PnTabelle->rect().adjusted(2, 1, -2, -1);
        // The text is measured with word wrap inside the room. A word too wide or a line too many
        // makes the result larger than the room, which the two comparisons catch.
        const QRect need = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
        EXPECT_LE(need.width(), room.width());
        EXPECT_LE(need.height(), room.height());
        // The caption may be made smaller to fit, but not below 6 points.
        EXPECT_GE(font.pointSizeF(), 6.0);
        // The short caption needs neither the label nor a smaller font.
        if (!icon) {
            EXPECT_FALSE(label);
            EXPECT_EQ(font.pointSizeF(), frame->font().pointSizeF());
        }
    }
}

TEST_F(NWKFrames, StyleListsOfAFontNotInstalledAreItsStandIns)
{
    const QString Fehlt = QStringLiteral("Gibtesnicht Grotesk");
    const QString StandIn = FontSubstitute(Fehlt);
    ASSERT_FALSE(StandIn.isEmpty());
    TStringList Gp, Gdi;
    // The boxes draw on two style sources, and the lists of one family can differ between them.
    // Each box is compared with its own source below.
    GetGPFontStyles(StandIn, &Gp);
    GetFontStyles(StandIn, &Gdi);
    // With a single style the comparison would say little about where a list came from.
    ASSERT_GT(Gdi.Count(), 1) << StandIn.toStdString();

    TFeldNWKTabelle feld;
    feld.FontInfo()->SetName(Fehlt);
    feld.TitelFont()->SetName(Fehlt);
    feld.TitelFont()->SetUseName(true);
    feld.KZeTextInfo()->SetName(Fehlt);
    const QByteArray before = Record(feld);
    TFontInfo basis, teil;
    basis.SetName(Fehlt);
    teil.SetName(Fehlt);

    auto* schrift = Make<TFraNWKSchrift>();
    schrift->SetInfos(feld.FontInfo());
    auto* titel = Make<TFraNWKTabTitel>();
    titel->SetInfos(&feld);
    auto* kopf = Make<TFraNWKKopfzeile>();
    kopf->SetInfos(&feld);
    // The flag decides the family: with true the part uses its own, with false that of the base
    // font. The window owns both parts, and as they are not built by Make their reports are not
    // counted.
    auto* mitArt = new TNWKTeilSchrift(&Window, 0, 0, true, QStringLiteral("%1"));
    mitArt->SetInfos(&teil, &basis);
    auto* ohneArt = new TNWKTeilSchrift(&Window, 0, 0, false, QStringLiteral("%1"));
    ohneArt->SetInfos(&teil, &basis);
    const struct
    {
        const char* Name;
        TDataComboBox* Box;
        const TStringList& Expected;
    } cases[] = {
        {"font frame", schrift->CBFontStyle, Gp},   {"title", titel->CoBSchriftStyle, Gdi},
        {"header", kopf->CoBSpKStyle, Gp},          {"sub-font with its family", mitArt->CoBStyle, Gdi},
        {"sub-font of the base", ohneArt->CoBStyle, Gp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The names and their order are compared, not just the number of entries.
        QStringList shown, expected;
        for (int i = 0; i < c.Box->Items().Count(); ++i)
            shown << c.Box->Items().Strings(i);
        for (int i = 0; i < c.Expected.Count(); ++i)
            expected << c.Expected.Strings(i);
        EXPECT_EQ(shown, expected);
    }
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Record(feld), before);
    EXPECT_EQ(teil.Name(), Fehlt);
}

TEST_F(NWKFrames, NotesFramePlacesThePortionNoticeAndKeepsTheMemoText)
{
    TFeldNWKTabelle feld;
    feld.SetPortHinwZeigen(hzNein);
    // The text ends with a line break on purpose. The memo shows it with plain LF and without the
    // last break, and writing has to restore both.
    feld.SetPortHinweis(QStringLiteral("Zeile 1\r\nZeile 2\r\n"));
    const QByteArray before = Record(feld);
    auto* frame = Make<TFraNWKHinweise>();
    std::vector<std::string> events;
    frame->OnResize = [&](QObject*) { events.push_back("resize"); };
    frame->OnChanged = [&](QObject*) { events.push_back("changed"); };
    frame->SetInfos(&feld);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Record(feld), before);
    EXPECT_FALSE(frame->CPPortAnzeigen->Checked());
    // With the notice off the place inside the table is preselected, and it is what switching on
    // writes.
    EXPECT_TRUE(frame->RBPortInTab->isChecked());
    EXPECT_EQ(frame->PMPortHinweis->Text(), "Zeile 1\nZeile 2");
    EXPECT_EQ(frame->GBPortion->title(), NWKInfos->PortBez()->Name() + ":");

    frame->CPPortAnzeigen->CheckBox()->click();
    EXPECT_EQ(feld.PortHinwZeigen(), hzInTab);
    EXPECT_EQ(events, (std::vector<std::string>{"resize", "changed"}));
    // The distance applies to a notice below the table, so its panel is disabled while the notice
    // is inside.
    EXPECT_FALSE(frame->PnPortAbstand->Enabled());
    frame->RBPortUnterTab->click();
    EXPECT_EQ(feld.PortHinwZeigen(), hzUnter);
    EXPECT_TRUE(frame->PnPortAbstand->Enabled());

    // loading and editing never grow the note
    for (int cycle = 0; cycle < 3; ++cycle) {
        frame->SetInfos(&feld);
        // Typing a character and deleting it leaves the text as it was but makes the memo write
        // it. Over three rounds a line break added or lost on each write would show.
        frame->PMPortHinweis->moveCursor(QTextCursor::End);
        frame->PMPortHinweis->insertPlainText(QStringLiteral("x"));
        frame->PMPortHinweis->textCursor().deletePreviousChar();
        EXPECT_EQ(feld.PortHinweis(), "Zeile 1\r\nZeile 2\r\n");
    }
    frame->PMPortHinweis->clear();
    // An emptied memo stores an empty text, without the closing line break that other texts get
    // back.
    EXPECT_EQ(feld.PortHinweis(), "");
}

} // namespace NWKFramesTest
