/*
 * Edits the columns of a nutrition table, or those of its vitamin and mineral block when FVM is
 * set, using one set of controls for all tabs. SetInfos binds the field and loads the table-wide
 * switches, ShowSpalte loads a column and makes it FSpalte, and BuildTabs creates the tabs, each
 * carrying its column as tab object. Most controls write through Edit, which applies a function to
 * FSpalte and then notifies the owner. FUpdating is set during loading so that the handlers do not
 * take loaded values for user input.
 */
#include "nutrition/ui/Qor_Frame_NWKSpalten.h"

#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "fills/Fuellungen.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "platform/win/OwnerDraw.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>

namespace {

TMyCheckBox* MakeSpaltenCheck(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W)
{
    auto* box = new TMyCheckBox(Parent);
    box->setText(Caption);
    box->setGeometry(Scaled(X, Y, W, 20));
    return box;
}

// Tab objects are cast back from void* to TNWKTabSpalte*, so exactly this pointer type has to go
// in. The parameter type guarantees that.
void* SpaltenData(TNWKTabSpalte* Spalte)
{
    return Spalte;
}

} // namespace

TFraNWKSpalten::TFraNWKSpalten(QWidget* AOwner) : TFraNWKSpalten(AOwner, false) {    FitOnResize(this);
}

// FVM is set in the initializer list because CreateControls already chooses captions and hides
// controls by it.
TFraNWKSpalten::TFraNWKSpalten(QWidget* AOwner, bool VM) : QFrame(AOwner), FVM(VM)
{
    CreateControls();
}

TFraNWKSpalten::~TFraNWKSpalten()
{
    // The handlers test these members first, so a signal from a child control that is deleted
    // after this body no longer reaches a column.
    FUpdating = true;
    FFeld = nullptr;
    FSpalte = nullptr;
}

void TFraNWKSpalten::CreateControls()
{
    resize(ScaleDpi(404), ScaleDpi(334));
    TCSpalten = new TPelTabControl(this);
    TCSpalten->setGeometry(Scaled(2, 2, 400, 28));
    CBAnzeigen = MakeSpaltenCheck(this, QStringLiteral("Spalte anzeigen"), 8, 36, 150);
    PnSpaBreite = MakePanel(this, 170, 32, 230, 52);
    MakeLabel(PnSpaBreite, QStringLiteral("Breite:"), 0, 4, 150);
    FIBreite = MakeMmInput(PnSpaBreite, 152, 0, 60, 10, 100);
    MakeLabel(PnSpaBreite, QStringLiteral("Abstand zur Spalte davor:"), 0, 30, 150);
    FIAbstand = MakeMmInput(PnSpaBreite, 152, 26, 60, 0, 20);
    GBTitel = new TPelGroupBox(this);
    GBTitel->setTitle(QStringLiteral("Spaltentitel:"));
    GBTitel->setGeometry(Scaled(4, 86, 396, 62));
    PMSpaTitel = new TPromptMemo(GBTitel);
    PMSpaTitel->SetPrompt(QStringLiteral("Wenn leer, dann wird ein Standardtext angezeigt."));
    PMSpaTitel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PMSpaTitel->setGeometry(Scaled(8, 18, 380, 38));
    CPFuellung = new TPelCheckPanel(this);
    CPFuellung->SetCaption(QStringLiteral("Füllung:"));
    CPFuellung->setGeometry(Scaled(4, 150, 396, 78));
    FuellBox = new TNWKFuellBox(CPFuellung, 8, 20, 170, !FVM);
    RBFueKomplett = MakeRadio(CPFuellung, QStringLiteral("Komplette Spalte füllen"), 190, 18, 200);
    RBFueEinzeln = MakeRadio(CPFuellung, QStringLiteral("Jede Zelle einzeln füllen"), 190, 38, 200);
    CBFueAuchSpK = MakeSpaltenCheck(CPFuellung, QStringLiteral("Auch Spaltenkopf"), 190, 56, 200);
    CPTrennline = new TPelCheckPanel(this);
    CPTrennline->SetCaption(FVM ? QStringLiteral("Trennline zur Spalte davor:")
                                : QStringLiteral("Trennlinie zur Spalte davor:"));
    CPTrennline->setGeometry(Scaled(4, 230, 396, 54));
    MakeLabel(CPTrennline, QStringLiteral("Dicke:"), 8, 26, 40);
    FITrennLDicke = MakeMmInput(CPTrennline, 50, 22, 60, 0.1, 2, 0.1);
    MakeLabel(CPTrennline, QStringLiteral("Farbe:"), 130, 26, 40);
    CBTrennLFarbe = new TPelColorBox(CPTrennline);
    CBTrennLFarbe->SetNewStyle(true);
    CBTrennLFarbe->setGeometry(Scaled(172, 18, 110, 30));
    CBTrennLFarbe->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    CBInkludeRM = MakeSpaltenCheck(this, QStringLiteral("RM-Werte in der jeweilige Werte-Spalte anzeigen"), 8,
                                   288, 390);
    CBRMNeueZeile = MakeSpaltenCheck(this, QStringLiteral("RM-Werte in neuer Zeile angeben"), 24, 310, 370);
    // In the vitamin twin these controls are hidden or disabled but still exist, so the loading
    // code can set them without testing for null.
    if (FVM) {
        CBInkludeRM->hide();
        CBRMNeueZeile->hide();
        GBTitel->SetEnabled(false);
    }

    // a column not shown has a grey tab
    TCSpalten->OnGetTabTextColor = [](TPelTabControl* Sender, int32_t Index, QColor& Color) {
        if (const auto* spalte = static_cast<const TNWKTabSpalte*>(Sender->TabObject(Index)); spalte && !spalte->Anzeigen())
            Color = ColorOf(clGrayText);
    };
    // Index -1 means that no tab is selected. Otherwise the tab object names the column, so the
    // handler does not depend on how many tabs there are.
    TCSpalten->OnChange = [this](QObject*) {
        if (TCSpalten->TabIndex() >= 0)
            ShowSpalte(static_cast<TNWKTabSpalte*>(TCSpalten->TabObject(TCSpalten->TabIndex())));
    };
    connect(CBAnzeigen, &QCheckBox::toggled, this, [this] { AnzeigenClick(); });
    FIBreite->OnChangeValue = [this](QObject*) {
        Edit([this](TNWKTabSpalte& S) { S.SetBreite(MmToZehntel(FIBreite->Value())); });
    };
    FIAbstand->OnChangeValue = [this](QObject*) {
        Edit([this](TNWKTabSpalte& S) { S.SetAbstand(MmToZehntel(FIAbstand->Value())); });
    };
    connect(PMSpaTitel, &QPlainTextEdit::textChanged, this, [this] {
        // lines joined by CR LF, none after the last
        Edit([this](TNWKTabSpalte& S) { S.SetTitel(PMSpaTitel->Text().replace(QLatin1Char('\n'), "\r\n")); });
    });
    CPFuellung->OnChecked = [this](QObject*) {
        Edit([this](TNWKTabSpalte& S) {
            // Switching on a fill that has no filling calls the fill box's editor first. The
            // switch itself is written after that call, and the preview is repainted last to match
            // it.
            if (CPFuellung->Checked() && S.Füllung()->NoFilling())
                FuellBox->Edit();
            S.Füllung()->SetDoFill(CPFuellung->Checked());
            FuellBox->Preview()->update();
        });
    };
    // The box was given the column's own fill by ShowSpalte, so nothing is left to write. The
    // empty function goes through Edit for its guards and the notification.
    FuellBox->OnEdited = [this] { Edit([](TNWKTabSpalte&) {}); };
    // Changing the choice toggles both radio buttons, one off and one on. Acting on the one
    // switched on writes and notifies once per change.
    connect(RBFueKomplett, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Edit([](TNWKTabSpalte& S) { S.SetFKomplett(true); });
    });
    connect(RBFueEinzeln, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Edit([](TNWKTabSpalte& S) { S.SetFKomplett(false); });
    });
    connect(CBFueAuchSpK, &QCheckBox::toggled, this,
            [this](bool On) { Edit([On](TNWKTabSpalte& S) { S.SetFAuchSpK(On); }); });
    CPTrennline->OnChecked = [this](QObject*) {
        Edit([this](TNWKTabSpalte& S) { S.SetTrennlinie(CPTrennline->Checked()); });
    };
    FITrennLDicke->OnChangeValue = [this](QObject*) {
        Edit([this](TNWKTabSpalte& S) { S.SetTrennLDicke(MmToZehntel(FITrennLDicke->Value())); });
    };
    CBTrennLFarbe->OnChanged = [this](QObject*) {
        Edit([this](TNWKTabSpalte& S) { S.SetTrennLFarbe(CBTrennLFarbe->GetGPColor()); });
    };
    // This switch belongs to the whole column set and not to FSpalte, so it bypasses Edit and
    // repeats the guards. The tabs must be rebuilt because their number changes between five and
    // three.
    connect(CBInkludeRM, &QCheckBox::toggled, this, [this](bool On) {
        if (FUpdating || !FFeld)
            return;
        Spalten()->SetInkludeRM(On);
        CBRMNeueZeile->setEnabled(On);
        BuildTabs();
        ChangeStep();
    });
    // Changes neither the number of tabs nor their labels, so no rebuild is needed here.
    connect(CBRMNeueZeile, &QCheckBox::toggled, this, [this](bool On) {
        if (FUpdating || !FFeld)
            return;
        Spalten()->SetRMNeueZeile(On);
        ChangeStep();
    });
}

void TFraNWKSpalten::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    for (TFloatInput* input : {FIBreite, FIAbstand, FITrennLDicke})
        input->OnRangeError = Value;
}

// Needs a bound field: FFeld is used without a test, so callers check it first.
TNWKTabSpalten* TFraNWKSpalten::Spalten() const
{
    return FVM ? FFeld->VMSpalten() : FFeld->TabSpalten();
}

QString TFraNWKSpalten::TextTabLabel(bool Aufbau) const
{
    // When the 100G column is hidden, its text joins the label of the terms column; when it is
    // shown, it has its own place and the plain label is enough.
    if (Spalten()->Spalte(tsa100G)->Anzeigen())
        return QStringLiteral("Bezeichnung");
    const QString p = NWKInfos->Get100Text();
    // The short form is used for the vitamin twin while the tabs are being built; a later
    // relabelling passes false and gets the long form.
    return (FVM && Aufbau ? QStringLiteral("Bez. + ") : QStringLiteral("Bezeichnung + ")) + p;
}

void TFraNWKSpalten::BuildTabs()
{
    const QString p = NWKInfos->Get100Text();
    const bool inkl = Spalten()->InkludeRM();
    const QString rm = FVM ? QStringLiteral("NRV") : QStringLiteral("RM");
    TLadeFlag loading(FUpdating);
    TCSpalten->ClearTabs();
    // The terms column has to be the first tab, because AnzeigenClick rewrites the label at index
    // 0.
    TCSpalten->AddTab(TextTabLabel(true), SpaltenData(Spalten()->Spalte(tsaText)));
    TCSpalten->AddTab(inkl ? p + QStringLiteral(" + ") + rm : p, SpaltenData(Spalten()->Spalte(tsa100G)));
    // With InkludeRM on, the two percentage columns get no tab of their own, here and below, and
    // three of the five tabs remain.
    if (!inkl)
        TCSpalten->AddTab(rm + QLatin1Char('/') + p, SpaltenData(Spalten()->Spalte(tsa100P)));
    TCSpalten->AddTab(inkl ? QStringLiteral("Portion + RM") : QStringLiteral("Portion"),
                      SpaltenData(Spalten()->Spalte(tsaPortG)));
    if (!inkl)
        TCSpalten->AddTab(rm + QStringLiteral("/Portion"), SpaltenData(Spalten()->Spalte(tsaPortP)));
    // the column shown stays shown; a dropped one gives way to the terms
    int32_t index = -1;
    // The column is found by its pointer, since its index moves when tabs are dropped: tsaPortG is
    // at 3 with all five tabs and at 2 with three.
    for (int32_t i = 0; i < TCSpalten->TabCount(); ++i)
        if (TCSpalten->TabObject(i) == FSpalte)
            index = i;
    TCSpalten->SetTabIndex(std::max(index, 0));
    // If tsa100P was shown when InkludeRM is switched on, the search gives -1. Tab 0 is selected
    // and the controls must be reloaded, or they would go on editing a column without a tab.
    if (index < 0)
        ShowSpalte(Spalten()->Spalte(tsaText));
}

void TFraNWKSpalten::SetInfos(TFeldNWKTabelle* Feld)
{
    FFeld = Feld;
    // A column of the previous field must not survive the change. With a null field both pointers
    // stay null and the editing handlers do nothing.
    FSpalte = nullptr;
    if (!Feld)
        return;
    {
        TLadeFlag loading(FUpdating);
        CBInkludeRM->setChecked(Spalten()->InkludeRM());
        CBRMNeueZeile->setChecked(Spalten()->RMNeueZeile());
        CBRMNeueZeile->setEnabled(Spalten()->InkludeRM());
        if (FVM)
            CBTrennLFarbe->SetNewStyle(true);
    }
    // Called before BuildTabs so that FSpalte is already the terms column; BuildTabs then finds it
    // at index 0 and need not load it a second time.
    ShowSpalte(Spalten()->Spalte(tsaText));
    BuildTabs();
}

void TFraNWKSpalten::ShowSpalte(TNWKTabSpalte* Spalte)
{
    if (!Spalte)
        return;
    // Set before the first control is touched: FSpalte already points to the new column, and a
    // handler running now could write the old column's values into it.
    TLadeFlag loading(FUpdating);
    FSpalte = Spalte;
    CBAnzeigen->setChecked(Spalte->Anzeigen());
    // The terms column cannot be hidden and offers no width, distance or separator. Those controls
    // are hidden for it and keep the values of the column shown before.
    const bool text = Spalte->SpaltenArt() == tsaText;
    CBAnzeigen->setEnabled(!text);
    PnSpaBreite->setVisible(!text);
    CPTrennline->setVisible(!text);
    if (!text) {
        // Lengths are stored in tenths of a millimetre: 125 is shown as 12.5, and the handlers
        // convert back with MmToZehntel.
        FIBreite->SetValue(Spalte->Breite() / 10.0);
        FIAbstand->SetValue(Spalte->Abstand() / 10.0);
        CPTrennline->SetChecked(Spalte->Trennlinie());
        FITrennLDicke->SetValue(Spalte->TrennLDicke() / 10.0);
        CBTrennLFarbe->SetGPColor(Spalte->TrennLFarbe());
    }
    // The reverse of the title handler: the memo works with bare LF, the column stores CR LF.
    PMSpaTitel->SetText(QString(Spalte->Titel()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    CPFuellung->SetChecked(Spalte->Füllung()->DoFill());
    (Spalte->FKomplett() ? RBFueKomplett : RBFueEinzeln)->setChecked(true);
    CBFueAuchSpK->setChecked(Spalte->FAuchSpK());
    FuellBox->SetFill(Spalte->Füllung());
}

void TFraNWKSpalten::AnzeigenClick()
{
    if (FUpdating || !FFeld || !FSpalte)
        return;
    const bool on = CBAnzeigen->isChecked();
    FSpalte->SetAnzeigen(on);
    switch (FSpalte->SpaltenArt()) {
    case tsa100G:
        // The terms label depends on whether this column is shown, so it is renewed in place
        // without rebuilding the tabs.
        TCSpalten->SetTabText(0, TextTabLabel(false));
        break;
    case tsaPortG:
        // Keeps the rule that tsaPortP is not shown without tsaPortG: hiding the portion hides its
        // percentage too, and the next case shows the portion when the percentage is switched on.
        if (!on)
            Spalten()->Spalte(tsaPortP)->SetAnzeigen(false);
        break;
    case tsaPortP:
        if (on)
            Spalten()->Spalte(tsaPortG)->SetAnzeigen(true);
        break;
    default:
        break;
    }
    // The tab text colour is asked for while painting, so a repaint is what turns the tab grey or
    // back.
    TCSpalten->update();
    ChangeStep();
}

// The common way for a control to change the shown column. Nothing is written while loading or
// without a column, and the owner is notified after the write, so it sees the new value.
void TFraNWKSpalten::Edit(const std::function<void(TNWKTabSpalte&)>& Write)
{
    if (FUpdating || !FFeld || !FSpalte)
        return;
    Write(*FSpalte);
    ChangeStep();
}

void TFraNWKSpalten::ChangeStep()
{
    if (OnChanged)
        OnChanged(this);
}
