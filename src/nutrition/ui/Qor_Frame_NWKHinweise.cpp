/*
 * Lets the user edit the notes settings of a nutrition table and writes each change straight into
 * the field. CreateControls builds the controls and wires their signals; SetInfos takes a field
 * and loads its values into them. Every user change passes through Edit, which applies it and then
 * notifies the owner. FUpdating and FFeld are the shared state: while a load is running or no
 * field is set, the handlers write nothing. Two free functions convert the notice text between the
 * memo's line breaks and the stored ones.
 */
#include "nutrition/ui/Qor_Frame_NWKHinweise.h"

#include "controls/PromptEdit.h"
#include "fills/Fuellungen.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>

namespace {

// Two characters long, which the chop(2) in NWKTextToMemo relies on.
const QString CrLf = QStringLiteral("\r\n");

TMyCheckBox* MakeHinwCheck(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W)
{
    auto* box = new TMyCheckBox(Parent);
    box->setText(Caption);
    box->setGeometry(Scaled(X, Y, W, 20));
    return box;
}

TPelGroupBox* MakeHinwGroup(QWidget* Parent, const QString& Title, int32_t Y, int32_t H)
{
    auto* group = new TPelGroupBox(Parent);
    group->setTitle(Title);
    group->setGeometry(Scaled(4, Y, 396, H));
    return group;
}

} // namespace

QString NWKMemoToText(const QString& MemoText)
{
    // Splitting an empty string still yields one empty line, which would be stored as a lone CR LF
    // instead of nothing.
    if (MemoText.isEmpty())
        return QString();
    QString text;
    // "a\nb" becomes "a\r\nb\r\n". A trailing break survives as an empty last line: "a\n" becomes
    // "a\r\n\r\n".
    for (const QString& line : MemoText.split(QLatin1Char('\n')))
        text += line + CrLf;
    return text;
}

QString NWKTextToMemo(const QString& Text)
{
    QString memo = Text;
    // Removes one final break only, the one NWKMemoToText adds: "a\r\n\r\n" gives "a\n", so an
    // empty last line typed by the user is kept. Text stored without a final break passes
    // unchanged.
    if (memo.endsWith(CrLf))
        memo.chop(2);
    return memo.replace(CrLf, QStringLiteral("\n"));
}

TFraNWKHinweise::TFraNWKHinweise(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
    FitOnResize(this);
}

// From here on Edit and PortHinweisZeigen return at once, so a late signal can't reach the field.
TFraNWKHinweise::~TFraNWKHinweise()
{
    FUpdating = true;
    FFeld = nullptr;
}

// The controls are all created before the first handler is connected, since handlers reach across
// to other controls, such as the panels they enable.
void TFraNWKHinweise::CreateControls()
{
    resize(ScaleDpi(404), ScaleDpi(334));
    GBPortion = MakeHinwGroup(this, QStringLiteral("Portion:"), 2, 156);
    CBPortStern = MakeHinwCheck(GBPortion, QStringLiteral("Mit Sternchen markieren"), 8, 18, 200);
    CPPortAnzeigen = new TPelCheckPanel(GBPortion);
    CPPortAnzeigen->SetCaption(QStringLiteral("Hinweistext anzeigen:"));
    CPPortAnzeigen->setGeometry(Scaled(6, 40, 384, 112));
    RBPortInTab = MakeRadio(CPPortAnzeigen, QStringLiteral("Innerhalb der Tabelle"), 8, 20, 170);
    RBPortUnterTab = MakeRadio(CPPortAnzeigen, QStringLiteral("Unterhalb der Tabelle"), 190, 20, 170);
    PMPortHinweis = new TPromptMemo(CPPortAnzeigen);
    PMPortHinweis->SetPrompt(QStringLiteral("Wenn leer, dann wird ein Standardtext angezeigt"));
    PMPortHinweis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PMPortHinweis->setGeometry(Scaled(8, 42, 368, 40));
    PnPortAbstand = MakePanel(CPPortAnzeigen, 8, 84, 368, 24);
    MakeLabel(PnPortAbstand, QStringLiteral("Abstand des Hinweistextes zur Tabelle: "), 0, 4, 262);
    FIPortAbstand = MakeMmInput(PnPortAbstand, 264, 0, 60, 0, 10);

    GBRefMenge = MakeHinwGroup(this, QStringLiteral("Referenzmenge:"), 160, 62);
    CBRMStern = MakeHinwCheck(GBRefMenge, QStringLiteral("Mit Sternchen markieren"), 8, 18, 200);
    CBRIstattRM = MakeHinwCheck(GBRefMenge, QStringLiteral("\"RI\" statt \"RM\" anzeigen"), 8, 38, 300);

    GBHinwBereich = MakeHinwGroup(this, QStringLiteral("Tabellenbereich mit Hinweisen:"), 224, 108);
    MakeLabel(GBHinwBereich, QStringLiteral("Abstand diese Bereiches zur letzten Zeile: "), 8, 22, 282);
    FIHinwAbstand = MakeMmInput(GBHinwBereich, 292, 18, 60, 0, 10);
    CBHinwFuellen = MakeHinwCheck(GBHinwBereich, QStringLiteral("Bereich füllen:"), 8, 50, 122);
    FuellBox = new TNWKFuellBox(GBHinwBereich, 132, 44, 180);
    CBTrennlinie = MakeHinwCheck(GBHinwBereich, QStringLiteral("Trennlinie:"), 8, 82, 90);
    PnTrennlinie = MakePanel(GBHinwBereich, 100, 76, 290, 30);
    MakeLabel(PnTrennlinie, QStringLiteral("Dicke:"), 0, 6, 40);
    FITrennLDicke = MakeMmInput(PnTrennlinie, 42, 2, 60, 0.1, 2, 0.1);
    MakeLabel(PnTrennlinie, QStringLiteral("Farbe:"), 110, 6, 40);
    CBTrennLFarbe = new TPelColorBox(PnTrennlinie);
    CBTrennLFarbe->setGeometry(Scaled(152, 0, 110, 30));
    CBTrennLFarbe->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };

    // Pairs each plain check box with the setter that takes its state unchanged, so one loop wires
    // all three; none of them asks for OnResize.
    const std::pair<TMyCheckBox*, void (TFeldNWKTabelle::*)(bool)> marks[] = {
        {CBPortStern, &TFeldNWKTabelle::SetPortStern},
        {CBRMStern, &TFeldNWKTabelle::SetRMStern},
        {CBRIstattRM, &TFeldNWKTabelle::SetRIstattRM}};
    // The setter is copied into the lambda with set = set because the array it comes from is gone
    // by the time the box is toggled.
    for (const auto& [box, set] : marks)
        connect(box, &QCheckBox::toggled, this,
                [this, set = set](bool On) { Edit(false, [&](TFeldNWKTabelle& F) { (F.*set)(On); }); });
    CPPortAnzeigen->OnChecked = [this](QObject*) { PortHinweisZeigen(); };
    // Switching between the two radio buttons raises toggled twice, off for one and on for the
    // other. Reacting to the "on" signal alone gives one write and one notification.
    for (TMyRadioButton* radio : {RBPortInTab, RBPortUnterTab})
        connect(radio, &QRadioButton::toggled, this, [this](bool On) {
            if (On)
                PortHinweisZeigen();
        });
    connect(PMPortHinweis, &QPlainTextEdit::textChanged, this, [this] {
        Edit(false, [this](TFeldNWKTabelle& F) { F.SetPortHinweis(NWKMemoToText(PMPortHinweis->Text())); });
    });
    // The input shows millimetres while the field stores tenths, so 2.5 in the box is stored as
    // 25; SetInfos divides by 10.0 on the way back.
    FIPortAbstand->OnChangeValue = [this](QObject*) {
        Edit(true, [this](TFeldNWKTabelle& F) { F.SetPortTabAbstand(MmToZehntel(FIPortAbstand->Value())); });
    };
    FIHinwAbstand->OnChangeValue = [this](QObject*) {
        Edit(true, [this](TFeldNWKTabelle& F) { F.SetHinwAbstand(MmToZehntel(FIHinwAbstand->Value())); });
    };
    FITrennLDicke->OnChangeValue = [this](QObject*) {
        Edit(true, [this](TFeldNWKTabelle& F) { F.SetHinwTrLiDicke(MmToZehntel(FITrennLDicke->Value())); });
    };
    // The panel is switched along with the flag here; during a load this handler does nothing, so
    // SetInfos sets the panel itself.
    connect(CBTrennlinie, &QCheckBox::toggled, this, [this](bool On) {
        Edit(true, [this, On](TFeldNWKTabelle& F) {
            F.SetHinwTrennlinie(On);
            PnTrennlinie->SetEnabled(On);
        });
    });
    CBTrennLFarbe->OnChanged = [this](QObject*) {
        Edit(false, [this](TFeldNWKTabelle& F) { F.SetHinwTrLiFarbe(CBTrennLFarbe->GetGPColor()); });
    };
    connect(CBHinwFuellen, &QCheckBox::toggled, this, [this](bool On) {
        Edit(false, [this, On](TFeldNWKTabelle& F) {
            F.HinwFüllung()->SetDoFill(On);
            FuellBox->SetButtonEnabled(On);
            // an empty fill switched on asks for its content at once; a cancel leaves it on
            if (On && F.HinwFüllung()->NoFilling())
                FuellBox->Edit();
            FuellBox->Preview()->update();
        });
    });
    // FuellBox was given the field's own fill object in SetInfos, so there is nothing left to
    // write; the empty function only takes the change through Edit's guard to OnChanged.
    FuellBox->OnEdited = [this] { Edit(false, [](TFeldNWKTabelle&) {}); };
}

// A setter rather than a public member because the handler must be copied to each of the three
// inputs.
void TFraNWKHinweise::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    for (TFloatInput* input : {FIPortAbstand, FIHinwAbstand, FITrennLDicke})
        input->OnRangeError = Value;
}

// Passing null detaches the frame: the controls keep what they show, but later edits are ignored.
void TFraNWKHinweise::SetInfos(TFeldNWKTabelle* Feld)
{
    FFeld = Feld;
    if (!Feld)
        return;
    // Filling the controls raises their signals, and the flag keeps these from writing back a
    // half-loaded state. Without it, checking a radio button could store a choice made from
    // controls not yet loaded, and a field with an empty fill switched on would open the fill
    // dialog.
    TLadeFlag loading(FUpdating);
    // Both the global and its portion name may be null; the title then falls back to "Portion:".
    const TNWKPortBez* bez = NWKInfos ? NWKInfos->PortBez() : nullptr;
    GBPortion->setTitle((bez ? bez->Name() : QStringLiteral("Portion")) + QLatin1Char(':'));
    CBPortStern->setChecked(Feld->PortStern());
    // One three-way value is spread over the check panel and two radio buttons. With hzNein the
    // "inside the table" button is selected, so ticking the panel afterwards gives hzInTab.
    CPPortAnzeigen->SetChecked(Feld->PortHinwZeigen() != hzNein);
    (Feld->PortHinwZeigen() == hzUnter ? RBPortUnterTab : RBPortInTab)->setChecked(true);
    PMPortHinweis->SetText(NWKTextToMemo(Feld->PortHinweis()));
    FIPortAbstand->SetValue(Feld->PortTabAbstand() / 10.0);
    SetControlEnabled(PnPortAbstand, Feld->PortHinwZeigen() == hzUnter);
    CBRMStern->setChecked(Feld->RMStern());
    CBRIstattRM->setChecked(Feld->RIstattRM());
    FIHinwAbstand->SetValue(Feld->HinwAbstand() / 10.0);
    CBHinwFuellen->setChecked(Feld->HinwFüllung()->DoFill());
    FuellBox->SetFill(Feld->HinwFüllung());
    FuellBox->SetButtonEnabled(Feld->HinwFüllung()->DoFill());
    CBTrennlinie->setChecked(Feld->HinwTrennlinie());
    PnTrennlinie->SetEnabled(Feld->HinwTrennlinie());
    FITrennLDicke->SetValue(Feld->HinwTrLiDicke() / 10.0);
    CBTrennLFarbe->SetGPColor(Feld->HinwTrLiFarbe());
}

// Rebuilds the three-way value from the controls: panel off gives hzNein whatever the radio
// buttons say, otherwise the chosen button decides. The distance to the table applies only to
// hzUnter, so its panel is enabled for that case alone.
void TFraNWKHinweise::PortHinweisZeigen()
{
    if (FUpdating || !FFeld)
        return;
    Edit(true, [this](TFeldNWKTabelle& F) {
        const TNWKHinwZeigen zeigen = !CPPortAnzeigen->Checked() ? hzNein
                                      : RBPortInTab->isChecked() ? hzInTab
                                                                 : hzUnter;
        F.SetPortHinwZeigen(zeigen);
        SetControlEnabled(PnPortAbstand, zeigen == hzUnter);
    });
}

// Write runs before this returns, which is why callers may pass lambdas that capture locals by
// reference. Both callbacks may be unset.
void TFraNWKHinweise::Edit(bool Resize, const std::function<void(TFeldNWKTabelle&)>& Write)
{
    if (FUpdating || !FFeld)
        return;
    Write(*FFeld);
    if (Resize && OnResize)
        OnResize(this);
    if (OnChanged)
        OnChanged(this);
}
