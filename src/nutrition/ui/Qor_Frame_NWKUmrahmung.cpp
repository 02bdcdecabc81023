/*
 * Edits the outline, its fill and the four distances of one nutrition field, which is either a
 * table field or an icon field. Each SetInfos sets its own field pointer and clears the other, so
 * at most one is bound and the handlers branch on the one that is set. Loading fills the controls
 * under FUpdating, which the handlers that write to a field test first, so shown values are not
 * written back. An edit runs from the control through its handler into the field and ends in
 * ChangeStep, which resets the paths and then notifies.
 */
#include "nutrition/ui/Qor_Frame_NWKUmrahmung.h"

#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_RahmenLinien.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>

namespace {} // namespace

TFraNWKUmrahmung::TFraNWKUmrahmung(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

TFraNWKUmrahmung::~TFraNWKUmrahmung()
{
    // From here on, handlers that write to a field return early: they find the flag set and no
    // field bound.
    FUpdating = true;
    FTabelle = nullptr;
    FTonnen = nullptr;
}

void TFraNWKUmrahmung::CreateControls()
{
    resize(ScaleDpi(404), ScaleDpi(352));
    CPUmrahmung = new TPelCheckPanel(this);
    CPUmrahmung->SetCaption(QStringLiteral("Umrahmung:"));
    CPUmrahmung->setGeometry(Scaled(2, 2, 400, 348));

    FraRahmenLinien = new TFraRahmenLinien(CPUmrahmung);
    FraRahmenLinien->setGeometry(Scaled(4, 18, 392, 212));
    // The first entry names std::pair so that the element type of the list can be deduced; the
    // bare braces after it are converted to that type.
    for (const auto& [caption, form] : {std::pair{u"Rechteck", ftRechteck},
                                        {u"Abgerundetes Rechteck", ftRoundRect},
                                        {u"Abgeflachtes Rechteck (Achteck)", ftAchteck},
                                        {u"Kissen (Seiten mit. Aus-/Einbuchtungen)", ftKissen},
                                        {u"Zylinder (2D)", ftZylinder}})
        FraRahmenLinien->AddFormTyp(QString::fromUtf16(caption), form);
    FraRahmenLinien->SetOnChange([this](QObject*) { RahmenChanged(); });

    CPFuellung = new TPelCheckPanel(CPUmrahmung);
    CPFuellung->SetCaption(QStringLiteral("Füllung:"));
    CPFuellung->setGeometry(Scaled(6, 232, 199, 112));
    FuellBox = new TNWKFuellBox(CPFuellung, 8, 18, 180);
    // No value is written here: the box works on the fill object that SetInfos hands it, so an
    // edit needs just the path reset and the notice.
    FuellBox->OnEdited = [this] { ChangeStep(); };
    CBFuelTabelle = new TMyCheckBox(CPFuellung);
    CBFuelTabelle->setText(QStringLiteral("Inklusive Tabellenbereich"));
    CBFuelTabelle->setGeometry(Scaled(8, 50, 190, 20));
    // "Ab äußerer / innerer Linie", the two choices one below the other
    PnFuelVon = MakePanel(CPFuellung, 8, 70, 184, 40);
    MakeLabel(PnFuelVon, QStringLiteral("Ab"), 0, 3, 20);
    RBFuelAussen = MakeRadio(PnFuelVon, QStringLiteral("äußerer"), 20, 1, 80);
    RBFuelInnen = MakeRadio(PnFuelVon, QStringLiteral("innerer"), 20, 19, 76);
    MakeLabel(PnFuelVon, QStringLiteral("Linie"), 98, 21, 34);

    GBAbstaende = new TPelGroupBox(CPUmrahmung);
    GBAbstaende->setTitle(QStringLiteral("Abstände zur Tabelle:"));
    GBAbstaende->setGeometry(Scaled(206, 232, 188, 94));
    // The top input stays below the title's line, which it would otherwise cover.
    FIAbstandO = MakeMmInput(GBAbstaende, 64, 18, 60, 0, 30);
    FIAbstandL = MakeMmInput(GBAbstaende, 4, 42, 56, 0, 30);
    PnTabelle = new TPelPanel(GBAbstaende);
    PnTabelle->SetCaption(QStringLiteral("Tabelle"));
    PnTabelle->setGeometry(Scaled(62, 40, 64, 26));
    LbTabelle = new QLabel(PnTabelle);
    LbTabelle->setAlignment(Qt::AlignCenter);
    LbTabelle->setWordWrap(true);
    // Opaque, so that the panel's own caption beneath does not show through the wrapped text.
    LbTabelle->setAutoFillBackground(true);
    LbTabelle->hide();
    FIAbstandR = MakeMmInput(GBAbstaende, 128, 42, 56, 0, 30);
    FIAbstandU = MakeMmInput(GBAbstaende, 64, 67, 60, 0, 30);

    CPUmrahmung->OnChecked = [this](QObject*) { UmrahmungChecked(); };
    CPFuellung->OnChecked = [this](QObject*) { FuellungChecked(); };
    connect(CBFuelTabelle, &QCheckBox::toggled, this, [this] { FuelTabelleClick(); });
    // A change of choice emits toggled twice, for the button released and for the one checked;
    // reacting to the checked one writes the field once.
    connect(RBFuelAussen, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            FuelVonClick(false);
    });
    connect(RBFuelInnen, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            FuelVonClick(true);
    });
    // Each input passes itself along, which lets AbstandChange pick the matching setter by
    // comparing pointers.
    for (TFloatInput* input : {FIAbstandO, FIAbstandR, FIAbstandU, FIAbstandL})
        input->OnChangeValue = [this, input](QObject*) { AbstandChange(input); };
}

void TFraNWKUmrahmung::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    for (TFloatInput* input : {FIAbstandO, FIAbstandR, FIAbstandU, FIAbstandL})
        input->OnRangeError = Value;
    FraRahmenLinien->SetOnRangeError(Value);
}

// Shows the values that both kinds of field share. Callers hold the loading flag, since setChecked
// emits toggled just as a click does.
void TFraNWKUmrahmung::LoadCommon(bool Zeigen, bool DoFill, int32_t Linien, bool Innen, float O, float R,
                                  float U, float L)
{
    CPUmrahmung->SetChecked(Zeigen);
    CPFuellung->SetChecked(DoFill);
    // A single line is outer and inner at once, so the choice is offered from two lines on.
    PnFuelVon->SetEnabled(Linien > 1);
    (Innen ? RBFuelInnen : RBFuelAussen)->setChecked(true);
    // The field keeps distances in tenths of a millimetre: a stored 25 is shown as 2.5, and
    // AbstandChange converts back.
    FIAbstandO->SetValue(O / 10.0);
    FIAbstandR->SetValue(R / 10.0);
    FIAbstandU->SetValue(U / 10.0);
    FIAbstandL->SetValue(L / 10.0);
}

void TFraNWKUmrahmung::SetInfos(TFeldNWKTabelle* Feld)
{
    // Both pointers are set before the null check, so a null field unbinds the frame; the controls
    // then keep showing their last values.
    FTonnen = nullptr;
    FTabelle = Feld;
    if (!Feld)
        return;
    // Must precede the first control that is set, or its handler would write half-loaded values
    // into the newly bound field.
    TLadeFlag loading(FUpdating);
    FraRahmenLinien->SetInfos(Feld->Umrahmung(), false, false);
    FuellBox->SetFill(Feld->AbstandFüllung());
    LoadCommon(Feld->UmrahmungZeigen(), Feld->AbstandFüllung()->DoFill(), Feld->Umrahmung()->Count(),
               Feld->AbstFuellVon() == tffInnen, Feld->AbstandO(), Feld->AbstandR(), Feld->AbstandU(),
               Feld->AbstandL());
    CBFuelTabelle->setChecked(Feld->AbstFuellBis() == tftKomplett);
    CBFuelTabelle->show();
    GBAbstaende->setTitle(QStringLiteral("Abstände zur Tabelle:"));
    ShowContentCaption(QStringLiteral("Tabelle"));
}

void TFraNWKUmrahmung::SetInfos(TFeldNWKTonne* Feld)
{
    FTabelle = nullptr;
    FTonnen = Feld;
    if (!Feld)
        return;
    TLadeFlag loading(FUpdating);
    FraRahmenLinien->SetInfos(Feld->UmrForm(), false, false);
    FuellBox->SetFill(Feld->UmrFüllung());
    // Here Umrahmung() is the on/off switch and UmrForm() holds the lines, whereas on a table
    // field Umrahmung() is the line object and UmrahmungZeigen() the switch.
    LoadCommon(Feld->Umrahmung(), Feld->UmrFüllung()->DoFill(), Feld->UmrForm()->Count(),
               Feld->UmrFüllInnen(), Feld->UmrAbstandO(), Feld->UmrAbstandR(), Feld->UmrAbstandU(),
               Feld->UmrAbstandL());
    // Extending the fill over the table area is a setting of table fields; FuelTabelleClick
    // ignores the box when no table is bound.
    CBFuelTabelle->hide();
    GBAbstaende->setTitle(QStringLiteral("Abstände:"));
    ShowContentCaption(QStringLiteral("Tönnchen / Texte"));
}

void TFraNWKUmrahmung::ShowContentCaption(const QString& Caption)
{
    // The box between the four inputs has no room to grow: a caption too long for its line goes
    // on two, in a font small enough for both (not below 6 points).
    const QRect Room = PnTabelle->rect().adjusted(2, 1, -2, -1);
    // Measured with the frame's font, the same one the shrinking below starts from.
    const bool OneLine = QFontMetrics(font()).horizontalAdvance(Caption) <= Room.width();
    PnTabelle->SetCaption(Caption);
    // over the panel's own single line
    LbTabelle->setVisible(!OneLine);
    if (OneLine) {
        LbTabelle->clear();
        return;
    }
    // Starts from the full size on each call, so a size reduced for an earlier caption does not
    // carry over.
    QFont Font = font();
    const auto Fits = [&] {
        return QFontMetrics(Font).boundingRect(Room, Qt::AlignCenter | Qt::TextWordWrap, Caption).height() <= Room.height();
    };
    // Shrinks in half points and clamps at 6: 6.3 goes to 6.0, not 5.8. At 6 the loop ends even if
    // the text is still too high. A font set in pixels reports a point size of -1 and is left as
    // it is.
    while (!Fits() && Font.pointSizeF() > 6.0)
        Font.setPointSizeF(std::max(6.0, Font.pointSizeF() - 0.5));
    LbTabelle->setFont(Font);
    QPalette Colours = LbTabelle->palette();
    Colours.setColor(QPalette::Window, ColorOf(PnTabelle->Color()));
    LbTabelle->setPalette(Colours);
    LbTabelle->setGeometry(Room);
    LbTabelle->setText(Caption);
}

void TFraNWKUmrahmung::ChangeStep()
{
    // The reset comes before the notice, so that a listener does not run while the paths still
    // stem from the old values.
    if (FTabelle)
        FTabelle->ResetPaths();
    else if (FTonnen)
        FTonnen->ResetPaths();
    if (OnChanged)
        OnChanged(this);
}

// The line frame edits the object it got in SetInfos, so what remains is to bring the dependent
// controls and paths up to date.
void TFraNWKUmrahmung::RahmenChanged()
{
    if (FUpdating || (!FTabelle && !FTonnen))
        return;
    if (FTabelle) {
        const TRahmenInfos* umr = FTabelle->Umrahmung();
        // Lines may have been added or removed, so the outer/inner choice is decided anew: with
        // the fill on and lines shown, going from two lines to one disables it.
        PnFuelVon->SetEnabled(CPFuellung->Checked() && umr->LinienAnz() && umr->Count() > 1);
        FTabelle->TabRahmen()->VoidPaths();
    }
    ChangeStep();
}

void TFraNWKUmrahmung::UmrahmungChecked()
{
    if (FUpdating)
        return;
    if (FTabelle)
        FTabelle->SetUmrahmungZeigen(CPUmrahmung->Checked());
    else if (FTonnen)
        FTonnen->SetUmrahmung(CPUmrahmung->Checked());
    else
        return;
    ChangeStep();
}

void TFraNWKUmrahmung::FuellungChecked()
{
    if (FUpdating)
        return;
    if (FTabelle)
        FTabelle->AbstandFüllung()->SetDoFill(CPFuellung->Checked());
    else if (FTonnen)
        FTonnen->UmrFüllung()->SetDoFill(CPFuellung->Checked());
    else
        return;
    // The switch was written to the fill object directly, past the box, so its preview has to be
    // told to repaint.
    FuellBox->Preview()->update();
    ChangeStep();
}

void TFraNWKUmrahmung::FuelTabelleClick()
{
    if (FUpdating || !FTabelle)
        return;
    FTabelle->SetAbstFuellBis(CBFuelTabelle->isChecked() ? tftKomplett : ftfAussen);
    ChangeStep();
}

void TFraNWKUmrahmung::FuelVonClick(bool Innen)
{
    if (FUpdating)
        return;
    // A table field stores the choice as an enum value, an icon field as a bool.
    if (FTabelle)
        FTabelle->SetAbstFuellVon(Innen ? tffInnen : tffAussen);
    else if (FTonnen)
        FTonnen->SetUmrFüllInnen(Innen);
    else
        return;
    ChangeStep();
}

void TFraNWKUmrahmung::AbstandChange(TFloatInput* Input)
{
    // Both pointers are tested because the else branch below uses FTonnen without a check of its
    // own.
    if (FUpdating || (!FTabelle && !FTonnen))
        return;
    const float value = MmToZehntel(Input->Value());
    if (FTabelle) {
        if (Input == FIAbstandO)
            FTabelle->SetAbstandO(value);
        else if (Input == FIAbstandR)
            FTabelle->SetAbstandR(value);
        else if (Input == FIAbstandU)
            FTabelle->SetAbstandU(value);
        else
            FTabelle->SetAbstandL(value);
    } else {
        if (Input == FIAbstandO)
            FTonnen->SetUmrAbstandO(value);
        else if (Input == FIAbstandR)
            FTonnen->SetUmrAbstandR(value);
        else if (Input == FIAbstandU)
            FTonnen->SetUmrAbstandU(value);
        else
            FTonnen->SetUmrAbstandL(value);
    }
    ChangeStep();
}
