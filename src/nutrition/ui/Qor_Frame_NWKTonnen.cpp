/*
 * Edits how the nutrition icons are shown: display type, spacing, size, shape and shadow. The
 * display type stays in a fixed header, while the rest sits in a scrolling column. Handlers pass
 * their write to Edit, which skips it during loading or without a field and otherwise finishes
 * with a path reset and OnChanged. The three Update methods show or hide groups according to the
 * field's current state, so they run after the field has been written or bound.
 */
#include "nutrition/ui/Qor_Frame_NWKTonnen.h"

#include "controls/Separator.h"
#include "fields/FeldSchatten.h"
#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_Rundungen.h"
#include "properties/Frame_Schatten.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

TFraNWKTonnen::TFraNWKTonnen(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

TFraNWKTonnen::~TFraNWKTonnen()
{
    // Edit does nothing from here on, whatever the controls still signal while they are torn down.
    FUpdating = true;
    FFeld = nullptr;
}

void TFraNWKTonnen::CreateControls()
{
    resize(ScaleDpi(470), ScaleDpi(420));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(ScaleDpi(4), ScaleDpi(4), 0, 0);
    auto* kopf = new QWidget(this);
    kopf->setFixedHeight(ScaleDpi(28));
    MakeLabel(kopf, QStringLiteral("Anzeige:"), 0, 5, 60);
    CBDarstArt = new TDataComboBox(kopf);
    CBDarstArt->SetStyle(csDropDownList);
    CBDarstArt->setGeometry(Scaled(64, 2, 340, 22));
    // The enum value travels in the entry's object pointer, so the order of the list is free;
    // SetInfos finds the entry by that value.
    for (const auto& [caption, art] : {std::pair{u"Nur Energie pro 100g", tdaEnergie100},
                                       {u"Nur Energie pro Portion", tdaEnergiePort},
                                       {u"Nur Energie pro 100g + Portion übereinander", tdaEnergieVert},
                                       {u"Nur Energie pro 100g + %-Wert nebeneinander", tdaEnergieHorz},
                                       {u"Nur Energie in 2 Tönnchen: 100g + Portion", tdaEnergie2},
                                       {u"5 Tönnchen (Big 5)", tdaGruppe5},
                                       {u"1 + 5 Tönnchen (Energie/100g + Big 5/Portion)", tdaGruppe6}})
        CBDarstArt->Items().AddObject(QString::fromUtf16(caption), reinterpret_cast<void*>(intptr_t(art)));
    kopf->resize(ScaleDpi(440), kopf->height());
    FitOnResize(kopf);
    top->addWidget(kopf);

    SBTonnen = new QScrollArea(this);
    SBTonnen->setFrameShape(QFrame::NoFrame);
    SBTonnen->setWidgetResizable(true);
    top->addWidget(SBTonnen, 1);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScaleDpi(2));
    SBTonnen->setWidget(body);
    // as high as designed, as wide as the column: what they hold is fitted to it
    auto fixed = [column](QWidget* W) {
        W->setFixedHeight(W->height());
        FitOnResize(W);
        column->addWidget(W);
    };

    PnAbstand = MakePanel(body, 0, 0, 440, 58);
    MakeLabel(PnAbstand, QStringLiteral("Abstand:"), 0, 5, 150);
    FITonAbstand = MakeMmInput(PnAbstand, 156, 2, 66, 0, 100);
    MakeLabel(PnAbstand, QStringLiteral("mm"), 226, 5, 24);
    // Both pages share one row below the spacing input; UpdateAbstand chooses which is shown, or
    // hides the row.
    PCGruppen = new QStackedWidget(PnAbstand);
    PCGruppen->setGeometry(Scaled(0, 30, 440, 26));
    TSGruppe5 = new QWidget;
    TSGruppe6 = new QWidget;
    PCGruppen->addWidget(TSGruppe5);
    PCGruppen->addWidget(TSGruppe6);
    CBPortAngaben = new TMyCheckBox(TSGruppe5);
    CBPortAngaben->setText(QStringLiteral("Angaben beziehen sich auf 100g"));
    CBPortAngaben->setGeometry(Scaled(0, 2, 300, 20));
    MakeLabel(TSGruppe6, QStringLiteral("Zusätzlicher Abstand:"), 0, 5, 150);
    FIZusAbstand = MakeMmInput(TSGruppe6, 156, 2, 66, 0, 100);
    MakeLabel(TSGruppe6, QStringLiteral("mm"), 226, 5, 24);
    fixed(PnAbstand);

    Separator1 = new TSeparator(body);
    Separator1->SetCaption(QStringLiteral("Tönnchen:"));
    Separator1->SetAlignment(taLeftJustify);
    Separator1->setGeometry(Scaled(0, 0, 440, 20));
    fixed(Separator1);
    auto* groesse = new QWidget(body);
    groesse->setGeometry(Scaled(0, 0, 440, 56));
    MakeLabel(groesse, QStringLiteral("Tönnchenbreite:"), 0, 5, 150);
    FITonBreite = MakeMmInput(groesse, 156, 2, 66, 10, 100);
    MakeLabel(groesse, QStringLiteral("mm"), 226, 5, 24);
    MakeLabel(groesse, QStringLiteral("Tönnchenhöhe:"), 0, 33, 150);
    FITonHoehe = MakeMmInput(groesse, 156, 30, 66, 10, 100);
    MakeLabel(groesse, QStringLiteral("mm"), 226, 33, 24);
    fixed(groesse);

    Form = new TNWKRahmenTeil(body, 0, 0);
    Form->LbFormType->setText(QStringLiteral("Tönnchenform:"));
    Form->CBRahmenlinie->setText(QStringLiteral("Rahmenlinie:"));
    Form->CBHintergrund->setText(QStringLiteral("Füllung:"));
    fixed(Form);
    Schatten = new TFraSchatten(body);
    fixed(Schatten);
    // Takes up spare height, so the fixed rows stay together at the top when the scroll area is
    // taller than they are.
    column->addStretch(1);

    CBDarstArt->OnChange = [this](QObject*) {
        if (CBDarstArt->ItemIndex() < 0)
            return;
        Edit([this](TFeldNWKTonne& F) {
            // Written first, because UpdateAbstand reads the display type back from the field.
            F.SetTönDarstArt(TTönDarstArt(reinterpret_cast<intptr_t>(CBDarstArt->Data())));
            UpdateAbstand();
        });
    };
    // ticked: per 100 g, as the caption says
    connect(CBPortAngaben, &QCheckBox::toggled, this,
            [this](bool On) { Edit([On](TFeldNWKTonne& F) { F.SetPortAngaben(!On); }); });
    // One handler body serves all four lengths through the setter pointers. The field holds tenths
    // of a millimetre, so an icon width stored as 250 appears as 25.0.
    const std::pair<TFloatInput*, void (TFeldNWKTonne::*)(float)> laengen[] = {
        {FITonAbstand, &TFeldNWKTonne::SetTönAbstand},
        {FIZusAbstand, &TFeldNWKTonne::SetZusAbstand},
        {FITonBreite, &TFeldNWKTonne::SetTönBreite},
        {FITonHoehe, &TFeldNWKTonne::SetTönHöhe}};
    for (const auto& [input, set] : laengen)
        input->OnChangeValue = [this, input = input, set = set](QObject*) {
            Edit([&](TFeldNWKTonne& F) { (F.*set)(MmToZehntel(input->Value())); });
        };
    // The line flag is the one value stored here. For a change of shape the page visibility is
    // refreshed from the field's form object, which Form was given in SetInfos; any other change
    // just goes on to the path reset and the notification.
    Form->OnChange = [this](TNWKRahmenAenderung Art) {
        Edit([this, Art](TFeldNWKTonne& F) {
            if (Art == nraRahmenlinie)
                F.SetTönRahLinie(Form->CBRahmenlinie->isChecked());
            if (Art == nraForm)
                UpdateFormPages();
        });
    };
    Schatten->OnChange = [this](QObject*) {
        Edit([this](TFeldNWKTonne&) {
            // The group has to be made visible before the scroll area is asked to bring it into
            // view. The choice below compares the combo's index directly with the enum values, so
            // the order of its entries must match TSchattenArt. With no matching group, nothing is
            // scrolled.
            UpdateSchatten();
            if (QWidget* group = Schatten->CBSchattenArt->ItemIndex() == saSchatten  ? Schatten->GBSchatten
                                 : Schatten->CBSchattenArt->ItemIndex() == saGluehen ? Schatten->GBGluehen
                                 : Schatten->CBSchattenArt->ItemIndex() == saVerlauf ? Schatten->GBVerlauf
                                                                                     : nullptr)
                SBTonnen->ensureWidgetVisible(group);
        });
    };
}

void TFraNWKTonnen::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    FITonBreite->OnRangeError = Value;
    FITonHoehe->OnRangeError = Value;
    Form->FIRahmenLDicke->OnRangeError = Value;
    Form->FraRundungen->SetOnRangeError(Value);
    Form->FraBuchtung->SetOnRangeError(Value);
}

void TFraNWKTonnen::SetInfos(TFeldNWKTonne* Feld)
{
    // Null unbinds: the controls keep what they show, and later input is dropped by Edit.
    FFeld = Feld;
    if (!Feld)
        return;
    // Stays in force to the end of the function, so filling the controls doesn't write to the
    // field or raise OnChanged.
    TLadeFlag loading(FUpdating);
    CBDarstArt->SetItemIndex(
        CBDarstArt->Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(Feld->TönDarstArt()))));
    FITonAbstand->SetValue(Feld->TönAbstand() / 10.0);
    FIZusAbstand->SetValue(Feld->ZusAbstand() / 10.0);
    FITonBreite->SetValue(Feld->TönBreite() / 10.0);
    FITonHoehe->SetValue(Feld->TönHöhe() / 10.0);
    // Inverted, as in the handler: the box is ticked for values per 100 g, while the field's flag
    // is true for portions.
    CBPortAngaben->setChecked(!Feld->PortAngaben());
    Form->SetInfos(Feld->TönForm(), Feld->TönRahLinie(), Feld->TönFüllung());
    Schatten->SetInfos(Feld->TönSchatten());
    UpdateAbstand();
    UpdateFormPages();
    UpdateSchatten();
}

void TFraNWKTonnen::UpdateAbstand()
{
    const TTönDarstArt art = FFeld ? FFeld->TönDarstArt() : tdaEnergie2;
    // Spacing matters where several icons stand side by side. The two-icon energy display gets the
    // spacing input alone, tdaGruppe5 adds the page with the 100 g box, and tdaGruppe6 the page
    // with the extra spacing; the remaining types hide the whole panel. Without a field,
    // tdaEnergie2 is assumed.
    PnAbstand->setVisible(art == tdaEnergie2 || art == tdaGruppe5 || art == tdaGruppe6);
    PCGruppen->setVisible(art == tdaGruppe5 || art == tdaGruppe6);
    PCGruppen->setCurrentWidget(art == tdaGruppe6 ? TSGruppe6 : TSGruppe5);
}

// A plain rectangle has no roundings or bulges to set, so its pages are hidden, as they are
// without a field.
void TFraNWKTonnen::UpdateFormPages()
{
    // the cylinder keeps the bulge page: its drawing uses the bottom bulge
    Form->PCRahmenform->setVisible(FFeld && FFeld->TönForm()->Form()->Form() != ftRechteck);
}

// At most one group is visible, the one for the field's shadow type; with saKeine or no field, all
// three are hidden.
void TFraNWKTonnen::UpdateSchatten()
{
    const TSchattenArt art = FFeld ? FFeld->TönSchatten()->Art() : saKeine;
    Schatten->GBSchatten->setVisible(art == saSchatten);
    Schatten->GBGluehen->setVisible(art == saGluehen);
    Schatten->GBVerlauf->setVisible(art == saVerlauf);
}

void TFraNWKTonnen::Edit(const std::function<void(TFeldNWKTonne&)>& Write)
{
    if (FUpdating || !FFeld)
        return;
    Write(*FFeld);
    ChangeStep();
}

void TFraNWKTonnen::ChangeStep()
{
    // FFeld is used unchecked, so calls must come through Edit. Resetting before notifying lets a
    // listener redraw from the new values.
    FFeld->ResetPaths();
    if (OnChanged)
        OnChanged(this);
}
