/*
 * Edits how rows are filled, spaced and divided by lines, for the nutrition table or for its
 * vitamin block. FVM, set at construction, picks one of two tables of member pointers, so the same
 * controls and handlers serve both sets of field properties. SetInfos loads the controls under
 * FUpdating; edits go through Edit, which drops them while loading or unbound, runs the write and
 * then notifies. The three mode handlers work out the mode afresh from the panel's check and its
 * radio buttons, so it does not matter which of them raised the event. resizeEvent arranges the
 * controls for the width at hand.
 */
#include "nutrition/ui/Qor_Frame_NWKZeilen.h"

#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLabel>

namespace {

// The row settings of the table or of the vitamin block, read and written alike.
struct TZeilenWerte
{
    // Called as (Feld->*w.Fuellung)(). The two constants below are filled by position, so the
    // order of these members is binding; swapped entries of the same type, such as the two fills,
    // would still compile.
    TNWKTabZeFüllung (TFeldNWKTabelle::*Fuellung)() const;
    void (TFeldNWKTabelle::*SetFuellung)(TNWKTabZeFüllung);
    // The fills have no setters: the getters return pointers, and the fill boxes edit the objects
    // behind them.
    TFillInfo* (TFeldNWKTabelle::*FuellungA)() const;
    TFillInfo* (TFeldNWKTabelle::*FuellungB)() const;
    TNWKTabZeTrenner (TFeldNWKTabelle::*AbstTrenner)() const;
    void (TFeldNWKTabelle::*SetAbstTrenner)(TNWKTabZeTrenner);
    // In tenths of a millimetre, as is TrLiDicke; the inputs show a tenth of the number.
    float (TFeldNWKTabelle::*Abstand)() const;
    void (TFeldNWKTabelle::*SetAbstand)(float);
    TNWKTabZeTrenner (TFeldNWKTabelle::*TrLiTrenner)() const;
    void (TFeldNWKTabelle::*SetTrLiTrenner)(TNWKTabZeTrenner);
    float (TFeldNWKTabelle::*TrLiDicke)() const;
    void (TFeldNWKTabelle::*SetTrLiDicke)(float);
    ARGB (TFeldNWKTabelle::*TrLiFarbe)() const;
    void (TFeldNWKTabelle::*SetTrLiFarbe)(ARGB);
};

const TZeilenWerte TabWerte = {
    &TFeldNWKTabelle::ZeFüllung,        &TFeldNWKTabelle::SetZeFüllung,  &TFeldNWKTabelle::ZeFüllungA,
    &TFeldNWKTabelle::ZeFüllungB,       &TFeldNWKTabelle::ZeAbstTrenner, &TFeldNWKTabelle::SetZeAbstTrenner,
    &TFeldNWKTabelle::ZeAbstand,        &TFeldNWKTabelle::SetZeAbstand,  &TFeldNWKTabelle::ZeTrLiTrenner,
    &TFeldNWKTabelle::SetZeTrLiTrenner, &TFeldNWKTabelle::ZeTrLiDicke,   &TFeldNWKTabelle::SetZeTrLiDicke,
    &TFeldNWKTabelle::ZeTrLiFarbe,      &TFeldNWKTabelle::SetZeTrLiFarbe};

// Same slots as TabWerte, filled with the vitamin block's counterparts. A new row setting needs an
// entry in both.
const TZeilenWerte VMWerte = {&TFeldNWKTabelle::VMZeFüllung,     &TFeldNWKTabelle::SetVMZeFüllung,
                              &TFeldNWKTabelle::VMZeFüllungA,    &TFeldNWKTabelle::VMZeFüllungB,
                              &TFeldNWKTabelle::VMZeAbstTrenner, &TFeldNWKTabelle::SetVMZeAbstTrenner,
                              &TFeldNWKTabelle::VMZeAbstand,     &TFeldNWKTabelle::SetVMZeAbstand,
                              &TFeldNWKTabelle::VMZeTrLiTrenner, &TFeldNWKTabelle::SetVMZeTrLiTrenner,
                              &TFeldNWKTabelle::VMZeTrLiDicke,   &TFeldNWKTabelle::SetVMZeTrLiDicke,
                              &TFeldNWKTabelle::VMZeTrLiFarbe,   &TFeldNWKTabelle::SetVMZeTrLiFarbe};

TPelCheckPanel* MakeZeilenPanel(QWidget* Parent, const QString& Caption, int32_t Y, int32_t H)
{
    auto* panel = new TPelCheckPanel(Parent);
    panel->SetCaption(Caption);
    panel->setGeometry(Scaled(4, Y, 396, H));
    return panel;
}

// Radio buttons of one panel exclude each other only among themselves.
void Group(QWidget* Owner, std::initializer_list<TMyRadioButton*> Radios)
{
    // The group is a child of Owner and goes with it. QButtonGroup is exclusive by default, so
    // checking one button releases the one checked before.
    auto* group = new QButtonGroup(Owner);
    for (TMyRadioButton* radio : Radios)
        group->addButton(radio);
}

} // namespace

// The plain constructor makes the frame for the nutrition table itself; the vitamin block needs
// the one with VM.
TFraNWKZeilen::TFraNWKZeilen(QWidget* AOwner) : TFraNWKZeilen(AOwner, false) {}

TFraNWKZeilen::TFraNWKZeilen(QWidget* AOwner, bool VM) : QFrame(AOwner), FVM(VM)
{
    CreateControls();
}

void TFraNWKZeilen::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FitToWidth(this);
    const int32_t gap = ScaleDpi(4);
    // the fill choices whole, both fill boxes in one column beside them
    int32_t textW = 0;
    // The widest text decides for all four controls, so that the fill boxes share one left edge.
    for (QWidget* w : std::initializer_list<QWidget*>{RBFuelZeile, RBFuelWechselZ, RBFuelWechselG, LbFuelWechsel})
        textW = std::max(textW, TextWidth(w));
    // At a scale of 1, a widest text of 140 keeps the column at 170, while 180 moves it to 8 + 180
    // + 4 = 192.
    const int32_t boxX = std::max(ScaleDpi(170), ScaleDpi(8) + textW + gap);
    // Controls are widened to the text but not past the gap before the boxes, and are not
    // narrowed. With a column at 192 and a control at 8, the limit is 192 - 4 - 8 = 180.
    for (QWidget* w : std::initializer_list<QWidget*>{RBFuelZeile, RBFuelWechselZ, RBFuelWechselG, LbFuelWechsel})
        w->resize(std::max(w->width(), std::min(textW, boxX - gap - w->x())), w->height());
    // At most 200 wide, less where the panel ends earlier: a panel 340 wide with the column at 192
    // leaves 340 - 4 - 192 = 144.
    for (TNWKFuellBox* box : {FuellBoxA, FuellBoxB})
        box->setGeometry(boxX, box->y(), std::min(ScaleDpi(200), CPFuellung->width() - ScaleDpi(4) - boxX),
                         box->height());
    // the spacing's choices and input in one row, else the second choice and the input below
    const int32_t right = CPAbstand->width() - ScaleDpi(6);
    // How far everything below the spacing's first row moves down; it stays 0 while that row fits.
    int32_t dy = 0;
    if (!FitRow({{RBAbstZeile, 8, 22, 150}, {RBAbstGruppe, 162, 22, 164}, {FIAbstand, 330, 20, 60}}, right)) {
        FitRow({{RBAbstZeile, 8, 22, 150}}, right);
        dy = ScaleDpi(22);
        FitRow({{RBAbstGruppe, 8, 22, 164}, {FIAbstand, 330, 20, 60}}, right, dy);
    }
    // Computed from the design values and not from the current geometry, so repeated resizing does
    // not add up and a wider frame goes back to one row. At a scale of 1 a second row makes the
    // panel 72 high instead of 50 and moves the line panel from 180 to 202.
    CPAbstand->resize(CPAbstand->width(), ScaleDpi(50) + dy);
    CPTrennlinie->move(CPTrennlinie->x(), ScaleDpi(180) + dy);
    const int32_t lineRight = CPTrennlinie->width() - ScaleDpi(6);
    FitRow({{RBTrLiZeile, 8, 22, 150}, {RBTrLIGruppe, 162, 22, 164}}, lineRight);
    FitRow({{LbTrennLDicke, 8, 56, 40}, {FITrennLDicke, 50, 52, 60}, {LbTrennLFarbe, 130, 56, 40},
            {CBTrennLFarbe, 172, 48, 110}},
           lineRight);
    // the alignment's caption in two lines when its row is too short for one
    const int32_t alignRight = width() - ScaleDpi(4);
    // An earlier, narrower layout may have left the label wrapped, so the one-line form is
    // restored before the row is tried.
    LbSpKVertAusr->setWordWrap(false);
    LbSpKVertAusr->resize(LbSpKVertAusr->width(), ScaleDpi(18));
    if (!FitRow({{LbSpKVertAusr, 8, 278, 200}, {RBZeTextOben, 210, 276, 60}, {RBZeTextMittig, 270, 276, 64},
                 {RBZeTextUnten, 334, 276, 60}},
                alignRight, dy)) {
        LbSpKVertAusr->setWordWrap(true);
        // The taller label starts at 271 instead of 278, which keeps its middle at 287 (271 + 16
        // and 278 + 9), level with the radio buttons.
        LbSpKVertAusr->resize(LbSpKVertAusr->width(), ScaleDpi(32));
        FitRow({{LbSpKVertAusr, 8, 271, 200, 120}, {RBZeTextOben, 210, 276, 60}, {RBZeTextMittig, 270, 276, 64},
                {RBZeTextUnten, 334, 276, 60}},
               alignRight, dy);
    }
}

TFraNWKZeilen::~TFraNWKZeilen()
{
    // Edit drops whatever still arrives after this.
    FUpdating = true;
    FFeld = nullptr;
}

void TFraNWKZeilen::CreateControls()
{
    // The frame is not visible yet, so Qt holds the resize event back until it is about to be
    // shown; by then the children that resizeEvent uses exist.
    resize(ScaleDpi(404), ScaleDpi(334));
    CPFuellung = MakeZeilenPanel(this, QStringLiteral("Zeilen werden gefüllt:"), 2, 120);
    RBFuelZeile = MakeRadio(CPFuellung, QStringLiteral("Jede Zeile gleich:"), 8, 20, 150);
    RBFuelWechselZ = MakeRadio(CPFuellung, QStringLiteral("Bei jeder Zeile ..."), 8, 42, 150);
    RBFuelWechselG = MakeRadio(CPFuellung, QStringLiteral("Bei jeder Gruppe ..."), 8, 64, 150);
    FuellBoxA = new TNWKFuellBox(CPFuellung, 170, 18, 200, !FVM);
    LbFuelWechsel = MakeLabel(CPFuellung,
                              FVM ? QStringLiteral("... wecheln die Füllungen:")
                                  : QStringLiteral("... wechseln die Füllungen:"),
                              8, 92, 160);
    FuellBoxB = new TNWKFuellBox(CPFuellung, 170, 84, 200, !FVM);
    Group(CPFuellung, {RBFuelZeile, RBFuelWechselZ, RBFuelWechselG});

    CPAbstand = MakeZeilenPanel(this, QStringLiteral("Abstand:"), 126, 50);
    RBAbstZeile = MakeRadio(CPAbstand, QStringLiteral("Zwischen jeder Zeile:"), 8, 22, 150);
    RBAbstGruppe = MakeRadio(CPAbstand, QStringLiteral("Nur zwischen Gruppen:"), 162, 22, 164);
    FIAbstand = MakeMmInput(CPAbstand, 330, 20, 60, 0, 20);
    Group(CPAbstand, {RBAbstZeile, RBAbstGruppe});

    CPTrennlinie = MakeZeilenPanel(this, QStringLiteral("Trennlinie:"), 180, 88);
    RBTrLiZeile = MakeRadio(CPTrennlinie, QStringLiteral("Zwischen jeder Zeile:"), 8, 22, 150);
    RBTrLIGruppe = MakeRadio(CPTrennlinie, QStringLiteral("Nur zwischen Gruppen:"), 162, 22, 164);
    LbTrennLDicke = MakeLabel(CPTrennlinie, QStringLiteral("Dicke:"), 8, 56, 40);
    // Starts at 0.1 and not at 0, because having no line is expressed by the unticked panel.
    FITrennLDicke = MakeMmInput(CPTrennlinie, 50, 52, 60, 0.1, 2, 0.1);
    LbTrennLFarbe = MakeLabel(CPTrennlinie, QStringLiteral("Farbe:"), 130, 56, 40);
    CBTrennLFarbe = new TPelColorBox(CPTrennlinie);
    CBTrennLFarbe->setGeometry(Scaled(172, 48, 110, 30));
    // The dialog changes Color and Alpha in place and its result tells the box whether to take
    // them; the field is written in OnChanged below.
    CBTrennLFarbe->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    Group(CPTrennlinie, {RBTrLiZeile, RBTrLIGruppe});

    LbSpKVertAusr = MakeLabel(this, QStringLiteral("Vertikale Ausrichtung des Textes:"), 8, 278, 200);
    RBZeTextOben = MakeRadio(this, QStringLiteral("oben"), 210, 276, 60);
    RBZeTextMittig = MakeRadio(this, QStringLiteral("mittig"), 270, 276, 64);
    RBZeTextUnten = MakeRadio(this, QStringLiteral("unten"), 334, 276, 60);
    Group(this, {RBZeTextOben, RBZeTextMittig, RBZeTextUnten});
    FitToWidth(this);
    // The text alignment is a single setting of the whole table, so the vitamin variant does not
    // offer it. The controls are created all the same, since resizeEvent lays them out without
    // asking for FVM.
    if (FVM)
        for (QWidget* w :
             std::initializer_list<QWidget*>{LbSpKVertAusr, RBZeTextOben, RBZeTextMittig, RBZeTextUnten})
            w->hide();

    // Refers to one of the two constants at namespace scope, so the handlers that capture it by
    // reference can still use it after this method has returned.
    const TZeilenWerte& werte = FVM ? VMWerte : TabWerte;
    CPFuellung->OnChecked = [this](QObject*) { FuellModus(); };
    // toggled also comes from the button being released; without the test on On, one change of
    // choice would write and notify twice.
    for (TMyRadioButton* radio : {RBFuelZeile, RBFuelWechselZ, RBFuelWechselG})
        connect(radio, &QRadioButton::toggled, this, [this](bool On) {
            if (On)
                FuellModus();
        });
    CPAbstand->OnChecked = [this](QObject*) { AbstandModus(); };
    for (TMyRadioButton* radio : {RBAbstZeile, RBAbstGruppe})
        connect(radio, &QRadioButton::toggled, this, [this](bool On) {
            if (On)
                AbstandModus();
        });
    CPTrennlinie->OnChecked = [this](QObject*) { TrennModus(); };
    for (TMyRadioButton* radio : {RBTrLiZeile, RBTrLIGruppe})
        connect(radio, &QRadioButton::toggled, this, [this](bool On) {
            if (On)
                TrennModus();
        });
    FIAbstand->OnChangeValue = [this, &werte](QObject*) {
        Edit([&] { (FFeld->*werte.SetAbstand)(MmToZehntel(FIAbstand->Value())); });
    };
    FITrennLDicke->OnChangeValue = [this, &werte](QObject*) {
        Edit([&] { (FFeld->*werte.SetTrLiDicke)(MmToZehntel(FITrennLDicke->Value())); });
    };
    CBTrennLFarbe->OnChanged = [this, &werte](QObject*) {
        Edit([&] { (FFeld->*werte.SetTrLiFarbe)(CBTrennLFarbe->GetGPColor()); });
    };
    const std::pair<TMyRadioButton*, TTextLayout> alignments[] = {
        {RBZeTextOben, tlTop}, {RBZeTextMittig, tlCenter}, {RBZeTextUnten, tlBottom}};
    // The init capture copies the structured binding, which C++17 does not let a lambda capture by
    // its name.
    for (const auto& [radio, layout] : alignments)
        connect(radio, &QRadioButton::toggled, this, [this, layout = layout](bool On) {
            if (On)
                Edit([&] { FFeld->SetInhVAlignment(layout); });
        });
    // The box has already changed the fill object, so there is nothing left to write; Edit is used
    // for its loading check and its notice.
    FuellBoxA->OnEdited = [this] { Edit([] {}); };
    FuellBoxB->OnEdited = [this] { Edit([] {}); };
}

void TFraNWKZeilen::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    FIAbstand->OnRangeError = Value;
    FITrennLDicke->OnRangeError = Value;
}

void TFraNWKZeilen::SetInfos(TFeldNWKTabelle* Feld)
{
    // Set before the null check, so a null field unbinds the frame and Edit ignores further input.
    FFeld = Feld;
    if (!Feld)
        return;
    const TZeilenWerte& w = FVM ? VMWerte : TabWerte;
    // Held until the end of the method, because checking the radio buttons below emits toggled and
    // would otherwise write back through the mode handlers.
    TLadeFlag loading(FUpdating);
    const TNWKTabZeFüllung fuellung = (Feld->*w.Fuellung)();
    // With tzfKeine the panel is unticked and the choice falls back to RBFuelZeile, so ticking the
    // panel afterwards makes FuellModus write tzfZeile.
    CPFuellung->SetChecked(fuellung != tzfKeine);
    (fuellung == tzfWechselZ   ? RBFuelWechselZ
     : fuellung == tzfWechselG ? RBFuelWechselG
                               : RBFuelZeile)
        ->setChecked(true);
    FuellBoxA->SetFill((Feld->*w.FuellungA)());
    FuellBoxB->SetFill((Feld->*w.FuellungB)());
    // Spacing and dividing line follow the same pattern: tztKeiner unticks the panel and
    // preselects the choice for each row.
    const TNWKTabZeTrenner abstand = (Feld->*w.AbstTrenner)();
    CPAbstand->SetChecked(abstand != tztKeiner);
    (abstand == tztGruppe ? RBAbstGruppe : RBAbstZeile)->setChecked(true);
    // A stored 15 is shown as 1.5 mm.
    FIAbstand->SetValue((Feld->*w.Abstand)() / 10.0);
    const TNWKTabZeTrenner trenner = (Feld->*w.TrLiTrenner)();
    CPTrennlinie->SetChecked(trenner != tztKeiner);
    (trenner == tztGruppe ? RBTrLIGruppe : RBTrLiZeile)->setChecked(true);
    FITrennLDicke->SetValue((Feld->*w.TrLiDicke)() / 10.0);
    CBTrennLFarbe->SetGPColor((Feld->*w.TrLiFarbe)());
    // The vitamin variant has these buttons hidden and leaves them unset. An alignment other than
    // top or bottom is shown as centred.
    if (!FVM) {
        const TTextLayout layout = Feld->InhVAlignment();
        (layout == tlTop      ? RBZeTextOben
         : layout == tlBottom ? RBZeTextUnten
                              : RBZeTextMittig)
            ->setChecked(true);
    }
    // Called directly because FuellModus, which does this after an edit, writes nothing while
    // loading. It comes after the panel's check is set, which it reads.
    UpdateWechsel();
}

// The second fill matters when fills alternate by row or by group; with tzfZeile its label and
// button are disabled. Reads the mode from the field, so a field must be bound and the new mode
// already written.
void TFraNWKZeilen::UpdateWechsel()
{
    const TZeilenWerte& w = FVM ? VMWerte : TabWerte;
    const TNWKTabZeFüllung fuellung = (FFeld->*w.Fuellung)();
    const bool wechsel = fuellung == tzfWechselZ || fuellung == tzfWechselG;
    LbFuelWechsel->setEnabled(wechsel && CPFuellung->Checked());
    FuellBoxB->SetButtonEnabled(wechsel && CPFuellung->Checked());
}

void TFraNWKZeilen::FuellModus()
{
    const TZeilenWerte& w = FVM ? VMWerte : TabWerte;
    Edit([&] {
        // The panel's check comes first, so an unticked panel gives tzfKeine whatever the radio
        // buttons say; they keep their choice for the next time it is ticked.
        const TNWKTabZeFüllung fuellung = !CPFuellung->Checked()        ? tzfKeine
                                          : RBFuelZeile->isChecked()    ? tzfZeile
                                          : RBFuelWechselZ->isChecked() ? tzfWechselZ
                                                                        : tzfWechselG;
        (FFeld->*w.SetFuellung)(fuellung);
        // Inside the write, so that it is skipped when no field is bound and is done before
        // OnChanged is raised.
        UpdateWechsel();
    });
}

void TFraNWKZeilen::AbstandModus()
{
    // Neither this handler nor TrennModus touches the stored distance, thickness or colour, so
    // these outlast switching the panel off and on.
    const TZeilenWerte& w = FVM ? VMWerte : TabWerte;
    Edit([&] {
        (FFeld->*w.SetAbstTrenner)(!CPAbstand->Checked()      ? tztKeiner
                                   : RBAbstZeile->isChecked() ? tztZeile
                                                              : tztGruppe);
    });
}

void TFraNWKZeilen::TrennModus()
{
    const TZeilenWerte& w = FVM ? VMWerte : TabWerte;
    Edit([&] {
        (FFeld->*w.SetTrLiTrenner)(!CPTrennlinie->Checked()   ? tztKeiner
                                   : RBTrLiZeile->isChecked() ? tztZeile
                                                              : tztGruppe);
    });
}

// The common way for edits into the field. Write runs before this returns, which is why callers
// can pass lambdas that capture their locals by reference.
void TFraNWKZeilen::Edit(const std::function<void()>& Write)
{
    if (FUpdating || !FFeld)
        return;
    Write();
    if (OnChanged)
        OnChanged(this);
}
