/*
 * Edits the header row of a nutrition table: its distance, separator line, fill, text colour and
 * text style. The same frame serves two headers, and FVM, fixed at construction, decides in every
 * read and write whether the table's KZe values or the VMKZe values are used. SetInfos loads the
 * controls from the field, and user changes return through Edit, which writes them and raises
 * OnChanged. FUpdating suppresses writes while a load is running.
 */
#include "nutrition/ui/Qor_Frame_NWKKopfzeile.h"

#include "fills/Fuellungen.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

namespace {

TMyCheckBox* MakeKopfCheck(QWidget* Parent, const QString& Caption, int32_t Y)
{
    auto* box = new TMyCheckBox(Parent);
    box->setText(Caption);
    box->setGeometry(Scaled(8, Y, 110, 20));
    return box;
}

TPelColorBox* MakeKopfColor(QWidget* Parent, int32_t X, int32_t Y)
{
    auto* box = new TPelColorBox(Parent);
    box->setGeometry(Scaled(X, Y, 110, 30));
    // The result of RequestColor becomes Changed, which tells the colour box whether a new colour
    // was picked.
    box->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    return box;
}

} // namespace

// The one-argument form always edits the table's own header.
TFraNWKKopfzeile::TFraNWKKopfzeile(QWidget* AOwner) : TFraNWKKopfzeile(AOwner, false) {}

// FVM is set before CreateControls runs; the handlers read it at each change rather than fixing a
// setter when they are connected.
TFraNWKKopfzeile::TFraNWKKopfzeile(QWidget* AOwner, bool VM) : QFrame(AOwner), FVM(VM)
{
    CreateControls();
}

// Edit does nothing from here on, should a control still signal during destruction.
TFraNWKKopfzeile::~TFraNWKKopfzeile()
{
    FUpdating = true;
    FFeld = nullptr;
}

void TFraNWKKopfzeile::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Runs before the two rows are placed, so their positions have the last word and the panel
    // width is read afterwards.
    FitToWidth(this);
    // the captions whole, their inputs beside them
    FitRow({{LbAbstand, 8, 12, 200}, {FIAbstand, 210, 8, 60}}, width() - ScaleDpi(4));
    // The numbers repeat the geometry in CreateControls, for example 42, 2, 60 for the thickness
    // input. A control moved there must be moved here as well, or the next resize puts it back.
    FitRow({{LbTrLiDicke, 0, 6, 40}, {FITrLiDicke, 42, 2, 60}, {LbTrLiFarbe, 110, 6, 40}, {CBTrLiFarbe, 152, 0, 110}},
           PnTrennlinie->width());
}

void TFraNWKKopfzeile::CreateControls()
{
    resize(ScaleDpi(404), ScaleDpi(220));
    LbAbstand = MakeLabel(this, QStringLiteral("Abstand zur restlichen Tabelle: "), 8, 12, 200);
    FIAbstand = MakeMmInput(this, 210, 8, 60, 0, 10);
    CBTrennlinie = MakeKopfCheck(this, QStringLiteral("Trennlinie:"), 46);
    PnTrennlinie = MakePanel(this, 120, 40, 280, 32);
    LbTrLiDicke = MakeLabel(PnTrennlinie, QStringLiteral("Dicke:"), 0, 6, 40);
    FITrLiDicke = MakeMmInput(PnTrennlinie, 42, 2, 60, 0.1, 2, 0.1);
    LbTrLiFarbe = MakeLabel(PnTrennlinie, QStringLiteral("Farbe:"), 110, 6, 40);
    CBTrLiFarbe = MakeKopfColor(PnTrennlinie, 152, 0);
    CBFuellung = MakeKopfCheck(this, QStringLiteral("Füllung:"), 86);
    FuellBox = new TNWKFuellBox(this, 120, 80, 200);
    CBSpKFarbe = MakeKopfCheck(this, QStringLiteral("Textfarbe:"), 128);
    CoBSpKFarbe = MakeKopfColor(this, 120, 122);
    CBSpKStyle = MakeKopfCheck(this, QStringLiteral("Textschnitt:"), 168);
    CoBSpKStyle = new TDataComboBox(this);
    CoBSpKStyle->SetStyle(csDropDownList);
    CoBSpKStyle->setGeometry(Scaled(120, 166, 160, 22));
    FitToWidth(this);

    // Millimetres are turned into tenths before Edit is called; 1.5 in the box is stored as 15.
    FIAbstand->OnChangeValue = [this](QObject*) {
        const float v = MmToZehntel(FIAbstand->Value());
        Edit([&](TFeldNWKTabelle& F) { FVM ? F.SetVMKZeAbstand(v) : F.SetKZeAbstand(v); });
    };
    connect(CBTrennlinie, &QCheckBox::toggled, this, [this](bool On) {
        Edit([&](TFeldNWKTabelle& F) {
            FVM ? F.SetVMKZeTrennlinie(On) : F.SetKZeTrennlinie(On);
            PnTrennlinie->SetEnabled(On);
        });
    });
    FITrLiDicke->OnChangeValue = [this](QObject*) {
        const float v = MmToZehntel(FITrLiDicke->Value());
        Edit([&](TFeldNWKTabelle& F) { FVM ? F.SetVMKZeTrLiDicke(v) : F.SetKZeTrLiDicke(v); });
    };
    CBTrLiFarbe->OnChanged = [this](QObject*) {
        const ARGB c = CBTrLiFarbe->GetGPColor();
        Edit([&](TFeldNWKTabelle& F) { FVM ? F.SetVMKZeTrLiFarbe(c) : F.SetKZeTrLiFarbe(c); });
    };
    // Sets the flag on the fill object the field owns, then refreshes the button and the preview,
    // which do not follow that flag by themselves.
    connect(CBFuellung, &QCheckBox::toggled, this, [this](bool On) {
        Edit([&](TFeldNWKTabelle& F) {
            (FVM ? F.VMKZeFüllung() : F.KZeFüllung())->SetDoFill(On);
            FuellBox->SetButtonEnabled(On);
            FuellBox->Preview()->update();
        });
    });
    // The box edits the fill object received in SetInfos, so only the notification remains to be
    // done.
    FuellBox->OnEdited = [this] { Edit([](TFeldNWKTabelle&) {}); };
    // Switching the colour off clears only the use flag; the chosen colour stays in the font info
    // and is there again when the box is ticked.
    connect(CBSpKFarbe, &QCheckBox::toggled, this, [this](bool On) {
        Edit([&](TFeldNWKTabelle& F) {
            (FVM ? F.VMKZeTextInfo() : F.KZeTextInfo())->SetUseColor(On);
            SetControlEnabled(CoBSpKFarbe, On);
        });
    });
    CoBSpKFarbe->OnChanged = [this](QObject*) {
        Edit([&](TFeldNWKTabelle& F) {
            (FVM ? F.VMKZeTextInfo() : F.KZeTextInfo())->SetColor(CoBSpKFarbe->GetGPColor());
        });
    };
    connect(CBSpKStyle, &QCheckBox::toggled, this, [this](bool On) {
        Edit([&](TFeldNWKTabelle& F) {
            (FVM ? F.VMKZeTextInfo() : F.KZeTextInfo())->SetUseStyle(On);
            CoBSpKStyle->setEnabled(On);
        });
    });
    // Replaces only the lowest two bits of the style and keeps the others. With a style of 6 and a
    // list value of 1, 6 & ~3 leaves 4, and 4 | 1 stores 5. With nothing selected the index is
    // negative, so the list is not read and both bits become 0.
    CoBSpKStyle->OnChange = [this](QObject*) {
        Edit([&](TFeldNWKTabelle& F) {
            TFontInfo* info = FVM ? F.VMKZeTextInfo() : F.KZeTextInfo();
            const int32_t index = CoBSpKStyle->ItemIndex();
            const int32_t bits = index < 0 ? 0 : CoBSpKStyle->Values(index) & 3;
            info->SetStyle(TFontStyles((info->Style() & ~3) | bits));
        });
    };
}

// Copies the handler to both number inputs, so it has to be called again whenever the handler
// changes.
void TFraNWKKopfzeile::SetOnRangeError(TInputRangeError Value)
{
    FOnRangeError = Value;
    FIAbstand->OnRangeError = Value;
    FITrLiDicke->OnRangeError = Value;
}

// Null only detaches the frame; the controls keep their last values and Edit ignores them.
void TFraNWKKopfzeile::SetInfos(TFeldNWKTabelle* Feld)
{
    FFeld = Feld;
    if (!Feld)
        return;
    // Setting the check boxes below raises toggled; the flag stops those handlers from writing to
    // the field and reporting a change nobody made.
    TLadeFlag loading(FUpdating);
    // Stored tenths are shown as millimetres, 15 as 1.5; the same holds for the line thickness.
    FIAbstand->SetValue((FVM ? Feld->VMKZeAbstand() : Feld->KZeAbstand()) / 10.0);
    const bool linie = FVM ? Feld->VMKZeTrennlinie() : Feld->KZeTrennlinie();
    CBTrennlinie->setChecked(linie);
    PnTrennlinie->SetEnabled(linie);
    FITrLiDicke->SetValue((FVM ? Feld->VMKZeTrLiDicke() : Feld->KZeTrLiDicke()) / 10.0);
    CBTrLiFarbe->SetGPColor(FVM ? Feld->VMKZeTrLiFarbe() : Feld->KZeTrLiFarbe());
    // The box receives the field's own fill, not a copy made here, so it must be set again for
    // each new field.
    TFillInfo* fill = FVM ? Feld->VMKZeFüllung() : Feld->KZeFüllung();
    CBFuellung->setChecked(fill->DoFill());
    FuellBox->SetFill(fill);
    FuellBox->SetButtonEnabled(fill->DoFill());
    TFontInfo* info = FVM ? Feld->VMKZeTextInfo() : Feld->KZeTextInfo();
    CBSpKFarbe->setChecked(info->UseColor());
    SetControlEnabled(CoBSpKFarbe, info->UseColor());
    CBSpKStyle->setChecked(info->UseStyle());
    CoBSpKStyle->setEnabled(info->UseStyle());
    // the table's header styles follow the table font, the block's its own family
    CoBSpKStyle->Items().Clear();
    // The list depends on the font family, so it is emptied and refilled on each load, and this
    // must happen before the current style is passed to the combo box on the next line.
    GetGPFontStyles(NWKStyleFamily(FVM ? info->Name() : Feld->FontInfo()->Name()), &CoBSpKStyle->Items());
    info->SetStyles(CoBSpKStyle, info->Style());
    CoBSpKFarbe->SetGPColor(info->Color());
}

// The common path for every change made by the user. Write is called at once, so the handlers'
// captures by reference stay valid, and OnChanged may be unset.
void TFraNWKKopfzeile::Edit(const std::function<void(TFeldNWKTabelle&)>& Write)
{
    if (FUpdating || !FFeld)
        return;
    Write(*FFeld);
    if (OnChanged)
        OnChanged(this);
}
