/*
 * Edits the title of a nutrition table: its text, distance, fill, separator line and font.
 * SetInfos copies the field's values into the controls while FUpdating is set; after that each
 * user change passes through Edit, which writes to the field, resets its paths and notifies the
 * owner. The four font check boxes decide which properties of the title font are used and enable
 * the matching inputs. Range errors of the font size go to a dialog owned by the frame, those of
 * the other number inputs to the handler given by the owner.
 */
#include "nutrition/ui/Qor_Frame_NWKTabTitel.h"

#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/FontStuff.h"
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

TPelColorBox* MakeTitelColorBox(QWidget* Parent, int32_t X, int32_t Y)
{
    auto* box = new TPelColorBox(Parent);
    box->setGeometry(Scaled(X, Y, 110, 30));
    box->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    return box;
}

TMyCheckBox* MakeUseBox(QWidget* Parent, const QString& Caption, int32_t Y)
{
    auto* box = new TMyCheckBox(Parent);
    box->setText(Caption);
    box->setGeometry(Scaled(8, Y, 76, 20));
    return box;
}

} // namespace

TFraNWKTabTitel::TFraNWKTabTitel(QWidget* AOwner) : QFrame(AOwner)
{
    FMsgRangeError = std::make_unique<TExtDialog>();
    FMsgRangeError->Title = QStringLiteral("Fehlerhafter Wert!");
    FMsgRangeError->DialogType = mtInformation;
    // The two placeholders are filled by RangeError with the lower and then the upper limit, so
    // their order must stay.
    FMsgRangeError->Info = {QStringLiteral("Der eingegeben Wert muss"),
                            QStringLiteral("zwischen %s und %s liegen!")};
    // RangeError uses this plain pointer and does nothing when it is null; the unique_ptr alone
    // keeps the dialog alive and deletes it.
    MsgRangeError = FMsgRangeError.get();
    CreateControls();
    FitOnResize(this);
}

TFraNWKTabTitel::~TFraNWKTabTitel()
{
    // The child controls are deleted after this body, and their handlers return early once these
    // two are set.
    FUpdating = true;
    FFeld = nullptr;
}

void TFraNWKTabTitel::CreateControls()
{
    resize(ScaleDpi(404), ScaleDpi(334));
    MakeLabel(this, QStringLiteral("Überschrift:"), 8, 10, 80);
    EdtTitel = new QLineEdit(this);
    EdtTitel->setGeometry(Scaled(92, 6, 304, 22));
    LbAbstand = MakeLabel(this, QStringLiteral("Abstand zur Kopfzeile:"), 8, 40, 150);
    FIAbstand = MakeMmInput(this, 160, 36, 66, 0, 100);
    MakeLabel(this, QStringLiteral("mm"), 230, 40, 24);

    CPTitelInTab = new TPelCheckPanel(this);
    CPTitelInTab->SetCaption(QStringLiteral("Überschrift in Tabelle integrieren:"));
    CPTitelInTab->setGeometry(Scaled(4, 64, 396, 118));
    FraFuellung = new TFraFuellung3(CPTitelInTab);
    FraFuellung->setGeometry(Scaled(8, 22, 185, 65));
    CPTrennline = new TPelCheckPanel(CPTitelInTab);
    CPTrennline->SetCaption(QStringLiteral("Trennlinie:"));
    CPTrennline->setGeometry(Scaled(200, 22, 188, 90));
    MakeLabel(CPTrennline, QStringLiteral("Dicke:"), 8, 26, 42);
    FITLDicke = MakeMmInput(CPTrennline, 8 + 44, 22, 60, 0.1, 2, 0.1);
    MakeLabel(CPTrennline, QStringLiteral("mm"), 8 + 44 + 62, 26, 26);
    MakeLabel(CPTrennline, QStringLiteral("Farbe:"), 8, 60, 40);
    CBTLFarbe = MakeTitelColorBox(CPTrennline, 52, 54);

    GBSchrift = new TPelGroupBox(this);
    GBSchrift->setTitle(QStringLiteral("Schrift:"));
    GBSchrift->setGeometry(Scaled(4, 188, 396, 142));
    CBSchriftArt = MakeUseBox(GBSchrift, QStringLiteral("Art:"), 22);
    CoBSchriftArt = new TDataComboBox(GBSchrift);
    CoBSchriftArt->SetStyle(csDropDownList);
    CoBSchriftArt->setGeometry(Scaled(88, 20, 220, 22));
    // The families are listed once, at construction; SetInfos merely selects among them.
    const TStringList& families = GetFontFamilies();
    for (int32_t i = 0; i < families.Count(); ++i)
        CoBSchriftArt->Items().Add(families.Strings(i));
    CBSchriftStyle = MakeUseBox(GBSchrift, QStringLiteral("Schnitt:"), 50);
    CoBSchriftStyle = new TDataComboBox(GBSchrift);
    CoBSchriftStyle->SetStyle(csDropDownList);
    CoBSchriftStyle->setGeometry(Scaled(88, 48, 160, 22));
    CBSchriftGroesse = MakeUseBox(GBSchrift, QStringLiteral("Größe:"), 78);
    FISchriftGroesse = MakeMmInput(GBSchrift, 88, 76, 66, 4, 72);
    CBSchriftFarbe = MakeUseBox(GBSchrift, QStringLiteral("Farbe:"), 108);
    CoBSchriftFarbe = MakeTitelColorBox(GBSchrift, 88, 102);

    // The size input is tied to the frame's own dialog here, which is why SetOnRangeError leaves
    // it out.
    FISchriftGroesse->OnRangeError = [this](QObject*, const QString& Min, const QString& Max,
                                            const QString&) { RangeError(Min, Max); };
    // The signal textEdited comes from typing and not from setText, so loading a title does not
    // trigger it. Capturing by reference is fine because Edit runs the function before it returns.
    connect(EdtTitel, &QLineEdit::textEdited, this,
            [this](const QString& Text) { Edit([&](TFeldNWKTabelle& F) { F.SetTitel(Text); }); });
    FIAbstand->OnChangeValue = [this](QObject*) {
        Edit([this](TFeldNWKTabelle& F) { F.SetTitelAbstand(MmToZehntel(FIAbstand->Value())); });
    };
    // The label is renewed inside Edit, so this does not happen during loading; SetInfos renews it
    // itself.
    CPTitelInTab->OnChecked = [this](QObject*) {
        Edit([this](TFeldNWKTabelle& F) {
            F.SetTitelInTab(CPTitelInTab->Checked());
            UpdateAbstandLabel();
        });
    };
    // The fill frame was given the field's own fill in SetInfos, so the empty function has nothing
    // to write and Edit supplies the guards, the path reset and the notification.
    FraFuellung->OnChange = [this](QObject*) { Edit([](TFeldNWKTabelle&) {}); };
    CPTrennline->OnChecked = [this](QObject*) {
        Edit([this](TFeldNWKTabelle& F) { F.SetTitelTLinie(CPTrennline->Checked()); });
    };
    FITLDicke->OnChangeValue = [this](QObject*) {
        Edit([this](TFeldNWKTabelle& F) { F.SetTitelTLDicke(MmToZehntel(FITLDicke->Value())); });
    };
    CBTLFarbe->OnChanged = [this](QObject*) {
        Edit([this](TFeldNWKTabelle& F) { F.SetTitelTLFarbe(CBTLFarbe->GetGPColor()); });
    };
    // Pairs each check box with the setter of its font property, so one handler serves all four.
    const std::pair<TMyCheckBox*, void (TFontInfo::*)(bool)> uses[] = {
        {CBSchriftArt, &TFontInfo::SetUseName},
        {CBSchriftStyle, &TFontInfo::SetUseStyle},
        {CBSchriftGroesse, &TFontInfo::SetUseSize},
        {CBSchriftFarbe, &TFontInfo::SetUseColor}};
    // A structured binding cannot be captured directly in C++17, hence the init capture. It also
    // copies the member pointer, which the handler needs long after the loop has ended.
    for (const auto& [box, set] : uses)
        connect(box, &QCheckBox::toggled, this, [this, set = set](bool On) {
            if (FUpdating || !FFeld)
                return;
            // Follows the check boxes at once, before the owner is notified by Edit.
            EnableFontInputs();
            Edit([&](TFeldNWKTabelle& F) { (F.TitelFont()->*set)(On); });
        });
    // The index is tested first because a list without a selection has no entry whose name could
    // be read.
    CoBSchriftArt->OnChange = [this](QObject*) {
        if (CoBSchriftArt->ItemIndex() < 0)
            return;
        Edit([this](TFeldNWKTabelle& F) {
            F.TitelFont()->ChangeFont(FontEntryName(CoBSchriftArt, CoBSchriftArt->ItemIndex()),
                                      CoBSchriftStyle);
        });
    };
    CoBSchriftStyle->OnChange = [this](QObject*) {
        Edit([this](TFeldNWKTabelle& F) { F.TitelFont()->GetStyles(CoBSchriftStyle); });
    };
    FISchriftGroesse->OnChangeValue = [this](QObject*) {
        Edit([this](TFeldNWKTabelle& F) { F.TitelFont()->SetSize(float(FISchriftGroesse->Value())); });
    };
    CoBSchriftFarbe->OnChanged = [this](QObject*) {
        Edit([this](TFeldNWKTabelle& F) { F.TitelFont()->SetColor(CoBSchriftFarbe->GetGPColor()); });
    };
}

void TFraNWKTabTitel::RangeError(const QString& Min, const QString& Max)
{
    if (MsgRangeError)
        MsgRangeError->ExecuteParams(QStringList{Min, Max});
}

// Reaches the distance and line thickness inputs, which stay without this handler until it is
// called.
void TFraNWKTabTitel::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    FIAbstand->OnRangeError = Value;
    FITLDicke->OnRangeError = Value;
}

void TFraNWKTabTitel::SetInfos(TFeldNWKTabelle* Feld)
{
    // A null field is stored too: the controls keep their contents, but Edit then writes nothing.
    FFeld = Feld;
    if (!Feld)
        return;
    TLadeFlag loading(FUpdating);
    EdtTitel->setText(Feld->Titel());
    TFontInfo* font = Feld->TitelFont();
    SelectFontEntry(CoBSchriftArt, font->Name());
    // The styles of the previous font are removed and those of the new family listed before
    // SetStyles can select the current one.
    CoBSchriftStyle->Items().Clear();
    GetFontStyles(NWKStyleFamily(font->Name()), &CoBSchriftStyle->Items());
    font->SetStyles(CoBSchriftStyle, font->Style());
    FISchriftGroesse->SetValue(font->Size());
    CoBSchriftFarbe->SetGPColor(font->Color());
    CBSchriftArt->setChecked(font->UseName());
    CBSchriftStyle->setChecked(font->UseStyle());
    CBSchriftGroesse->setChecked(font->UseSize());
    CBSchriftFarbe->setChecked(font->UseColor());
    // Reads the four check boxes, so it has to come after they are loaded. Their own handlers
    // return during loading and would not do it.
    EnableFontInputs();
    CPTitelInTab->SetChecked(Feld->TitelInTab());
    // Reads the check panel, so it must follow the line that sets it.
    UpdateAbstandLabel();
    // The field stores tenths of a millimetre: 25 is shown as 2.5, and the handler converts back
    // on a change.
    FIAbstand->SetValue(Feld->TitelAbstand() / 10.0);
    FraFuellung->SetFillInfo(Feld->TitelFüllung(), false, nullptr);
    CPTrennline->SetChecked(Feld->TitelTLinie());
    FITLDicke->SetValue(Feld->TitelTLDicke() / 10.0);
    CBTLFarbe->SetGPColor(Feld->TitelTLFarbe());
}

// An integrated title sits inside the table, so the distance is measured to the header row; a
// separate title keeps its distance from the table as a whole.
void TFraNWKTabTitel::UpdateAbstandLabel()
{
    LbAbstand->setText(CPTitelInTab->Checked() ? QStringLiteral("Abstand zur Kopfzeile:")
                                               : QStringLiteral("Abstand zur Tabelle:"));
}

// Each input can be used only while its check box is on. The value of a disabled input is left as
// it is, so it reappears when the box is checked again.
void TFraNWKTabTitel::EnableFontInputs()
{
    CoBSchriftArt->setEnabled(CBSchriftArt->isChecked());
    CoBSchriftStyle->setEnabled(CBSchriftStyle->isChecked());
    FISchriftGroesse->SetEnabled(CBSchriftGroesse->isChecked());
    SetControlEnabled(CoBSchriftFarbe, CBSchriftFarbe->isChecked());
}

// The path that changes take to the field. It does nothing while loading or without a field, and
// the write comes before ChangeStep so that the reset and the listener follow the new value.
void TFraNWKTabTitel::Edit(const std::function<void(TFeldNWKTabelle&)>& Write)
{
    if (FUpdating || !FFeld)
        return;
    Write(*FFeld);
    ChangeStep();
}

void TFraNWKTabTitel::ChangeStep()
{
    // The paths are reset before the owner is told, so a listener that uses the field does so
    // after the reset. FFeld needs no test because Edit has made it.
    FFeld->ResetPaths();
    if (OnChanged)
        OnChanged(this);
}
