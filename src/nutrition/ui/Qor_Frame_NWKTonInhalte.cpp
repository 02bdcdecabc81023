/*
 * Builds and runs the editor for what stands inside the nutrition icons, laid out as three
 * collapsible panels. User input goes from a control's handler through Edit, which drops it while
 * values are being loaded or no field is bound, lets the handler write to the field, and then
 * resets the paths and notifies. SetInfos takes the opposite way and fills the controls under the
 * FUpdating flag. UpdateForm keeps enabling and captions in step with the percentage shape and
 * reads that shape from the field, so the field has to be written first.
 */
#include "nutrition/ui/Qor_Frame_NWKTonInhalte.h"

#include "controls/CollapsePanels.h"
#include "fills/Fuellungen.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "nutrition/ui/NWKTeilSchrift.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

const QString kInhalteWarnung = QStringLiteral("(mind. %1 mm!)");

// Entries outside the bounds are taken as the nearer bound.
TFloatInput* MakeLaenge(QWidget* Parent, int32_t X, int32_t Y, double Min, double Max, double Step = 1.0)
{
    TFloatInput* input = MakeMmInput(Parent, X, Y, 66, Min, Max, Step);
    input->SetAutoRange(true);
    MakeLabel(Parent, QStringLiteral("mm"), X + 70, Y + 3, 24);
    return input;
}

} // namespace

TFraNWKTonInhalte::TFraNWKTonInhalte(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

TFraNWKTonInhalte::~TFraNWKTonInhalte()
{
    // From here on Edit returns at once, so a control that signals during teardown can't reach the
    // field or the owner.
    FUpdating = true;
    FFeld = nullptr;
}

// Builds the content of the first panel at its design size and returns it without a parent;
// CreateControls hands it to the panel group. The handlers are attached later, in CreateControls,
// so setting up the controls here triggers nothing.
QWidget* TFraNWKTonInhalte::CreateProzBereich()
{
    auto* client = new QWidget;
    client->resize(ScaleDpi(400), ScaleDpi(404));
    ProzSchrift = new TNWKTeilSchrift(client, 8, 4, false, kInhalteWarnung);
    QLabel* lbSterne = MakeLabel(client, QStringLiteral("Prozentangabe mit Sternchen:"), 8, 128, 190);
    IIProzSterne = MakeIntInput(client, 200, 124, 50, 0, 4);
    IIProzSterne->SetAutoRange(true);
    QLabel* lbForm = MakeLabel(client, QStringLiteral("Bereichsform:"), 8, 158, 90);
    CBProzForm = new TDataComboBox(client);
    CBProzForm->SetStyle(csDropDownList);
    CBProzForm->setGeometry(Scaled(100, 154, 292, 22));
    // Each entry carries its enum value in the object pointer. Reading and selecting go through
    // that value, so entries can be reordered or reworded without touching the stored shape.
    for (const auto& [caption, form] :
         {std::pair{u"Der Bereich wird nicht weiter hervorgehoben", tpfKeine},
          {u"Angepasst (Form wird durch die Tönnchenform bestimmt)", tpfAngepasst},
          {u"Rechteck", tpfRechteck},
          {u"Abgerundetes Rechteck", tpfAbgerundet},
          {u"Abgeflachtes Rechteck (Achteck)", tpfAchteck},
          {u"Kreis", tpfKreis},
          {u"Ellipse", tpfEllipse},
          {u"Oval", tpfOval},
          {u"Tonnenform / Zylinder (2D)", tpfTonne},
          {u"Linsenform", tpfLinse},
          {u"Unteres Drittel des Tönnchens", tpfBereich}})
        CBProzForm->Items().AddObject(QString::fromUtf16(caption), reinterpret_cast<void*>(intptr_t(form)));

    PnProzGroesse = MakePanel(client, 8, 182, 390, 28);
    LbProzFormBreite = MakeLabel(PnProzGroesse, QStringLiteral("Formbreite:"), 0, 5, 84);
    FIProzFormBreite = MakeLaenge(PnProzGroesse, 86, 2, 10, 50);
    LbProzFormHoehe = MakeLabel(PnProzGroesse, QStringLiteral("Formhöhe:"), 186, 5, 80);
    FIProzFormHoehe = MakeLaenge(PnProzGroesse, 268, 2, 10, 50);
    PnProzLage = MakePanel(client, 8, 212, 390, 36);
    QLabel* lbLage = MakeLabel(PnProzLage, QStringLiteral("Relative Lage: "), 0, 9, 84);
    FIProzFormLage = MakeLaenge(PnProzLage, 86, 6, -10, 10);
    // MakeLaenge doesn't return its unit label, so it is fetched as the newest label in the panel.
    // This has to happen before the next two labels are made, or one of those would be picked up
    // instead.
    QLabel* lbLageMm = PnProzLage->findChildren<QLabel*>().back();
    QLabel* lbBezug1 = MakeLabel(PnProzLage, QStringLiteral("bezogen auf den unteren Rand"), 186, 0, 200);
    QLabel* lbBezug2 = MakeLabel(PnProzLage, QStringLiteral("des Tönnchens"), 186, 16, 200);
    PnProzSteg = MakePanel(client, 8, 250, 390, 28);
    MakeLabel(PnProzSteg, QStringLiteral("Stegbreite:"), 0, 5, 84);
    FIProzFormSteg = MakeLaenge(PnProzSteg, 86, 2, 0, 5);

    PnLinieFuell = MakePanel(client, 8, 282, 390, 118);
    CBLinie = new TMyCheckBox(PnLinieFuell);
    CBLinie->setText(QStringLiteral("Formlinie:"));
    CBLinie->setGeometry(Scaled(0, 8, 100, 20));
    PnLinie = MakePanel(PnLinieFuell, 100, 0, 290, 68);
    MakeLabel(PnLinie, QStringLiteral("Dicke:"), 0, 9, 44);
    FILiDicke = MakeLaenge(PnLinie, 46, 6, 0.1, 2, 0.1);
    MakeLabel(PnLinie, QStringLiteral("Farbe:"), 0, 42, 44);
    CBLiFarbe = new TPelColorBox(PnLinie);
    CBLiFarbe->setGeometry(Scaled(46, 34, 110, 30));
    CBLiFarbe->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    CBFuellung = new TMyCheckBox(PnLinieFuell);
    CBFuellung->setText(QStringLiteral("Füllung:"));
    CBFuellung->setGeometry(Scaled(0, 82, 100, 20));
    FuellBox = new TNWKFuellBox(PnLinieFuell, 100, 76, 200);
    // fitted to the width the collapse panel gives; captions whole, their inputs beside them
    FitOnResize(client, [this, client, lbSterne, lbForm, lbLage, lbLageMm, lbBezug1, lbBezug2] {
        const int32_t right = client->width() - ScaleDpi(8);
        FitRow({{lbSterne, 8, 128, 190}, {IIProzSterne, 200, 124, 50}}, right);
        FitRow({{lbForm, 8, 158, 90}, {CBProzForm, 100, 154, 292, 150}}, right);
        // This row must be fitted before the lines below, which take their left edge from where
        // the unit label ends up.
        FitRow({{lbLage, 0, 9, 84}, {FIProzFormLage, 86, 6, 66}, {lbLageMm, 156, 9, 24}}, PnProzLage->width());
        // the two lines after the unit, as wide as the room lets them
        const int32_t x = std::max(ScaleDpi(186), lbLageMm->x() + lbLageMm->width() + ScaleDpi(4));
        // Unscaled, with the unit label at 156 and 24 wide, x is max(186, 184) = 186, and a panel
        // 390 wide leaves w = 204. The lower bound of 0 keeps a very narrow panel from giving a
        // negative width.
        const int32_t w = std::max(0, PnProzLage->width() - x);
        // too narrow for the first line: the two run on as one text over both lines
        const bool joined = TextWidth(lbBezug1) > w || lbBezug1->wordWrap();
        // Word wrap doubles as the mark that the texts were joined. It keeps later resizes from
        // appending the second line again, and it also makes the joined layout stay once the panel
        // has been too narrow, even if it grows wide again.
        if (joined && !lbBezug1->wordWrap()) {
            lbBezug1->setText(lbBezug1->text() + u' ' + lbBezug2->text());
            lbBezug1->setWordWrap(true);
        }
        lbBezug2->setVisible(!joined);
        lbBezug1->setGeometry(x, 0, w, joined ? PnProzLage->height() : ScaleDpi(18));
        lbBezug2->setGeometry(x, lbBezug2->y(), w, lbBezug2->height());
    });
    return client;
}

void TFraNWKTonInhalte::CreateControls()
{
    resize(ScaleDpi(430), ScaleDpi(440));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Gruppe = new TCollapsePanelGroup(this);
    layout->addWidget(Gruppe);
    CPPrezBereich = Gruppe->AddPanel(QStringLiteral("Bereich mit Prozentangaben:"), CreateProzBereich());

    auto* wert = new QWidget;
    wert->resize(ScaleDpi(400), ScaleDpi(146));
    WertSchrift = new TNWKTeilSchrift(wert, 8, 4, false, kInhalteWarnung);
    CBWertInProzBer = new TMyCheckBox(wert);
    CBWertInProzBer->setText(QStringLiteral("Im gleichen Bereich wie die Prozentangaben"));
    CBWertInProzBer->setGeometry(Scaled(8, 122, 380, 20));
    FitOnResize(wert);
    CPWertangabe = Gruppe->AddPanel(QStringLiteral("Mengenangaben:"), wert);

    auto* bez = new QWidget;
    bez->resize(ScaleDpi(400), ScaleDpi(122));
    BezSchrift = new TNWKTeilSchrift(bez, 8, 4, false, kInhalteWarnung);
    FitOnResize(bez);
    CPBezeichnung = Gruppe->AddPanel(QStringLiteral("Bezeichnungen:"), bez);

    // The empty write means these handlers store nothing themselves; Edit is used for its loading
    // guard, the path reset and the notification.
    for (TNWKTeilSchrift* schrift : {ProzSchrift, WertSchrift, BezSchrift})
        schrift->OnChange = [this] { Edit([](TFeldNWKTonne&) {}); };
    IIProzSterne->OnChangeValue = [this](QObject*) {
        Edit([this](TFeldNWKTonne& F) { F.SetProzSterne(IIProzSterne->Value()); });
    };
    CBProzForm->OnChange = [this](QObject*) {
        // Without a selected entry there is no enum value to read back from Data().
        if (CBProzForm->ItemIndex() < 0)
            return;
        Edit([this](TFeldNWKTonne& F) {
            // The order matters: UpdateForm asks the field for its shape, so it would show the
            // state of the previous one if it ran first.
            F.SetProzForm(TTönProzForm(reinterpret_cast<intptr_t>(CBProzForm->Data())));
            UpdateForm();
        });
    };
    // Pairs each length input with its setter so that one handler body serves them all. The field
    // keeps tenths of a millimetre: a stored 25 is shown as 2.5 by SetInfos, and MmToZehntel
    // converts the entry on the way back.
    const std::pair<TFloatInput*, void (TFeldNWKTonne::*)(float)> laengen[] = {
        {FIProzFormBreite, &TFeldNWKTonne::SetProzFormBreite},
        {FIProzFormHoehe, &TFeldNWKTonne::SetProzFormHöhe},
        {FIProzFormLage, &TFeldNWKTonne::SetProzFormLage},
        {FIProzFormSteg, &TFeldNWKTonne::SetProzFormSteg},
        {FILiDicke, &TFeldNWKTonne::SetProzLDicke}};
    for (const auto& [input, set] : laengen)
        input->OnChangeValue = [this, input = input, set = set](QObject*) {
            // Capturing by reference is fine here because Edit runs the function before it
            // returns; the outer handler outlives the loop and therefore holds its own copies of
            // input and set.
            Edit([&](TFeldNWKTonne& F) { (F.*set)(MmToZehntel(input->Value())); });
        };
    connect(CBLinie, &QCheckBox::toggled, this, [this](bool On) {
        Edit([this, On](TFeldNWKTonne& F) {
            F.SetProzLinie(On);
            PnLinie->SetEnabled(On);
        });
    });
    CBLiFarbe->OnChanged = [this](QObject*) {
        Edit([this](TFeldNWKTonne& F) { F.SetProzLFarbe(CBLiFarbe->GetGPColor()); });
    };
    connect(CBFuellung, &QCheckBox::toggled, this, [this](bool On) {
        Edit([this, On](TFeldNWKTonne& F) {
            // The flag goes to the field's own fill object, the same one FuellBox is given in
            // SetInfos.
            F.ProzFüllung()->SetDoFill(On);
            EnableFuellung(On);
        });
    });
    FuellBox->OnEdited = [this] { Edit([](TFeldNWKTonne&) {}); };
    connect(CBWertInProzBer, &QCheckBox::toggled, this,
            [this](bool On) { Edit([On](TFeldNWKTonne& F) { F.SetWertInProzBer(On); }); });
}

void TFraNWKTonInhalte::SetInfos(TFeldNWKTonne* Feld)
{
    // A null field unbinds the frame: the controls keep their last contents, but Edit ignores what
    // is done with them.
    FFeld = Feld;
    if (!Feld)
        return;
    // Held until the end of the function, so the setters below, which can fire the change
    // handlers, neither write to the field nor notify.
    TLadeFlag loading(FUpdating);
    ProzSchrift->SetInfos(Feld->ProzFont(), Feld->FontInfo());
    WertSchrift->SetInfos(Feld->WertFont(), Feld->FontInfo());
    BezSchrift->SetInfos(Feld->BezFont(), Feld->FontInfo());
    CBWertInProzBer->setChecked(Feld->WertInProzBer());
    CBWertInProzBer->setEnabled(Feld->ProzForm() > tpfBereich);
    IIProzSterne->SetValue(Feld->ProzSterne());
    CBProzForm->SetItemIndex(
        CBProzForm->Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(Feld->ProzForm()))));
    FIProzFormBreite->SetValue(Feld->ProzFormBreite() / 10.0);
    FIProzFormHoehe->SetValue(Feld->ProzFormHöhe() / 10.0);
    FIProzFormLage->SetValue(Feld->ProzFormLage() / 10.0);
    FIProzFormSteg->SetValue(Feld->ProzFormSteg() / 10.0);
    FILiDicke->SetValue(Feld->ProzLDicke() / 10.0);
    CBLinie->setChecked(Feld->ProzLinie());
    PnLinie->SetEnabled(Feld->ProzLinie());
    CBLiFarbe->SetGPColor(Feld->ProzLFarbe());
    CBFuellung->setChecked(Feld->ProzFüllung()->DoFill());
    FuellBox->SetFill(Feld->ProzFüllung());
    EnableFuellung(Feld->ProzFüllung()->DoFill());
    // Comes last because it reads the line and fill check boxes, which have to show the new
    // field's values by then.
    UpdateForm();
}

void TFraNWKTonInhalte::UpdateForm()
{
    const TTönProzForm form = FFeld ? FFeld->ProzForm() : tpfKeine;
    // The greater-than tests depend on the numeric order of TTönProzForm, not on the order in the
    // list. A value inserted into or moved within that enum can change which panels are enabled
    // here, and likewise the test for CBWertInProzBer in SetInfos.
    PnProzGroesse->SetEnabled(form > tpfBereich);
    PnProzLage->SetEnabled(form > tpfAngepasst);
    PnProzSteg->SetEnabled(form > tpfBereich);
    PnLinieFuell->SetEnabled(form != tpfKeine);
    if (form != tpfKeine) {
        // the panel's enabling passes to its children; the inner ones follow their boxes again
        PnLinie->SetEnabled(CBLinie->isChecked());
        EnableFuellung(CBFuellung->isChecked());
    }
    // A circle is described by one measure, so the width input is relabelled as its size and the
    // height input is hidden. For tpfBereich the line is captioned as a divider instead of an
    // outline.
    LbProzFormBreite->setText(form == tpfKreis ? QStringLiteral("Kreisgröße:") : QStringLiteral("Formbreite:"));
    LbProzFormHoehe->setVisible(form != tpfKreis);
    FIProzFormHoehe->setVisible(form != tpfKreis);
    CBLinie->setText(form == tpfBereich ? QStringLiteral("Trennlinie:") : QStringLiteral("Formlinie:"));
}

void TFraNWKTonInhalte::EnableFuellung(bool On)
{
    FuellBox->SetButtonEnabled(On);
    FuellBox->Preview()->setEnabled(On);
}

void TFraNWKTonInhalte::Edit(const std::function<void(TFeldNWKTonne&)>& Write)
{
    // Covers both silent cases: values being loaded and no bound field. ChangeStep relies on this
    // check, as it uses FFeld without testing it.
    if (FUpdating || !FFeld)
        return;
    Write(*FFeld);
    ChangeStep();
}

void TFraNWKTonInhalte::ChangeStep()
{
    // The paths go before the notification so that a listener that redraws at once doesn't meet
    // shapes built from the old values.
    FFeld->ResetPaths();
    if (OnChanged)
        OnChanged(this);
}
