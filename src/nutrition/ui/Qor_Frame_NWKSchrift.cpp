/*
 * Edits one bound TFontInfo, its family, style, size and colour, through single controls or a font
 * dialog, and compares its x-height with the minimum from NWKInfos. SetInfos stores the font and
 * loads the controls while FChanging is set, which makes the change handlers return without
 * writing back. A user's change runs the other way: a handler writes the control's value into the
 * font, ChangeStep notifies the owner, and the x-height display is refreshed where the change can
 * affect it. The style list depends on the family, so it is rebuilt before a style is selected in
 * it.
 */
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "foundation/LocaleNumbers.h"

#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/FontStuff.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/FontInfo.h"
#include "nutrition/NWKInfos.h"
#include "properties/DlgSchriften.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtCore/QLocale>
#include <QtWidgets/QLabel>

QString NWKStyleFamily(const QString& Name)
{
    const QString StandIn = FontSubstitute(Name);
    return StandIn.isEmpty() ? Name : StandIn;
}

QString XHoeheText(double XHoehe)
{
    const QString number = FormatFloatLocale(XHoehe, 1, false);
    // The unrounded value is tested: 9.9 still gets the unit, 9.92 does not.
    return XHoehe > 9.9 ? number : number + QStringLiteral(" mm");
}

TFraNWKSchrift::TFraNWKSchrift(QWidget* AOwner) : QFrame(AOwner)
{
    FontDialog = [](TFontInfo* Font) {
        return TDlgSchriften::Execute(QStringLiteral("Tabellenschrift auswählen:"), Font, QString());
    };
    CreateControls();
}

TFraNWKSchrift::~TFraNWKSchrift()
{
    // Qt deletes the child controls after this body has run. Either assignment alone makes the
    // handlers return early if a control still signals by then.
    FChanging = true;
    FAktFontInfo = nullptr;
}

void TFraNWKSchrift::CreateControls()
{
    resize(ScaleDpi(404), ScaleDpi(200));
    MakeLabel(this, QStringLiteral("Art:"), 8, 14, 70);
    CBFontName = new TDataComboBox(this);
    CBFontName->SetStyle(csDropDownList);
    CBFontName->setMaxVisibleItems(12);
    CBFontName->setGeometry(Scaled(84, 10, 230, 22));
    MakeLabel(this, QStringLiteral("Schnitt:"), 8, 44, 70);
    CBFontStyle = new TDataComboBox(this);
    CBFontStyle->SetStyle(csDropDownList);
    CBFontStyle->setGeometry(Scaled(84, 40, 160, 22));
    MakeLabel(this, QStringLiteral("Größe:"), 8, 74, 70);
    FIFontSize = MakeMmInput(this, 84, 70, 70, 4, 150);
    FIFontSize->SetAutoRange(true);
    MakeLabel(this, QStringLiteral("Farbe:"), 8, 106, 70);
    CBFontColor = new TPelColorBox(this);
    CBFontColor->setGeometry(Scaled(84, 100, 120, 30));
    BtnSchrift = new TImgButton(this);
    BtnSchrift->setText(QStringLiteral("Schrift..."));
    BtnSchrift->setGeometry(Scaled(320, 10, 76, 24));
    MakeLabel(this, QStringLiteral("x-Höhe:"), 8, 142, 70);
    TxtXHoehe = MakeLabel(this, QString(), 84, 142, 100);
    FLbXHoehe = MakeLabel(this, QString(), 8, 168, 390);
    FLbXHoehe->setStyleSheet(QStringLiteral("color: red"));
    FLbXHoehe->hide();

    CBFontName->OnChange = [this](QObject*) { FontNameChange(); };
    CBFontStyle->OnChange = [this](QObject*) { FontStyleChange(); };
    FIFontSize->OnChangeValue = [this](QObject*) { FontSizeChange(); };
    // Color and Alpha are references, so the dialog's choice goes straight back to the box, and
    // Changed tells it whether there was one.
    CBFontColor->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    CBFontColor->OnChanged = [this](QObject*) { FontColorChange(); };
    connect(BtnSchrift, &QPushButton::clicked, this, [this] { SchriftClick(); });
}

void TFraNWKSchrift::SetOnRangeError(TInputRangeError Value)
{
    // The stored copy serves the getter; the size input, the one number input here, gets its own.
    FOnRangeError = Value;
    FIFontSize->OnRangeError = Value;
}

void TFraNWKSchrift::FillFamilies()
{
    // SetInfos runs this on every call, so without clearing the families would pile up as
    // duplicates.
    CBFontName->Items().Clear();
    const TStringList& families = GetFontFamilies();
    for (int32_t i = 0; i < families.Count(); ++i)
        CBFontName->Items().Add(families.Strings(i));
}

void TFraNWKSchrift::SetInfos(TFontInfo* AktFont)
{
    FillFamilies();
    {
        TLadeFlag loading(FChanging);
        FAktFontInfo = AktFont;
        ShowFont();
    }
}

// Must run with FChanging set, as both callers ensure, because setting the controls can fire their
// handlers. Without a font the controls keep what they showed before.
void TFraNWKSchrift::ShowFont()
{
    if (!FAktFontInfo)
        return;
    SelectFontEntry(CBFontName, FAktFontInfo->Name());
    // The order matters: the list is emptied, filled with the family's styles, and only then can
    // SetStyles select the font's own style in it.
    CBFontStyle->Items().Clear();
    GetGPFontStyles(NWKStyleFamily(FAktFontInfo->Name()), &CBFontStyle->Items());
    FAktFontInfo->SetStyles(CBFontStyle, FAktFontInfo->Style());
    FIFontSize->SetValue(FAktFontInfo->Size());
    CBFontColor->SetGPColor(FAktFontInfo->Color());
    UpdateXHoehe();
}

void TFraNWKSchrift::UpdateXHoehe()
{
    if (!FAktFontInfo)
        return;
    TxtXHoehe->setText(XHoeheText(FAktFontInfo->xHeight()));
    TxtXHoehe->adjustSize();
    // Without NWKInfos the minimum is 0, which no ordinary x-height falls below, so the warning
    // stays hidden.
    const float minimum = NWKInfos ? NWKInfos->MinXHoehe() : 0.0f;
    FLbXHoehe->setText(QStringLiteral("Die x-Höhe muss mind. %1 mm betragen!")
                           .arg(FormatFloatLocale(double(minimum), 1, false)));
    FLbXHoehe->adjustSize();
    // An x-height equal to the minimum passes: with a minimum of 1.2 the warning shows at 1.1 but
    // not at 1.2.
    FLbXHoehe->setVisible(minimum > FAktFontInfo->xHeight());
}

// Gives the two low bits of the selected entry's value, so a result from 0 to 3. An empty list or
// no selection counts as 0.
int32_t TFraNWKSchrift::StyleBits() const
{
    if (CBFontStyle->Items().Count() == 0 || CBFontStyle->ItemIndex() < 0)
        return 0;
    return CBFontStyle->Values(CBFontStyle->ItemIndex()) & 3;
}

bool TFraNWKSchrift::SelectStyle(int32_t Bits)
{
    auto indexOf = [this](int32_t Value) {
        for (int32_t i = 0; i < CBFontStyle->Items().Count(); ++i)
            if (CBFontStyle->Values(i) == Value)
                return i;
        return -1;
    };
    // The entry for the lowest bit alone is chosen first, as a fallback for the full match. With
    // Bits 3 and a list holding 0 and 1, entry 1 is selected here and stays, because 3 is not
    // found.
    CBFontStyle->SetItemIndex(indexOf(Bits & 1));
    if (const int32_t full = indexOf(Bits); full > 0)
        CBFontStyle->SetItemIndex(full);
    if (CBFontStyle->ItemIndex() >= 0)
        return false;
    // Also reached when the full match is the first entry, as the test above wants an index over
    // 0. The same entry is then taken, and the caller reads the same bits back.
    CBFontStyle->SetItemIndex(0);
    return true;
}

void TFraNWKSchrift::ChangeStep()
{
    if (OnChanged)
        OnChanged(this);
}

void TFraNWKSchrift::FontNameChange()
{
    if (FChanging || !FAktFontInfo || CBFontName->ItemIndex() < 0)
        return;
    // Read before the list is cleared below, since StyleBits takes its result from the selected
    // entry.
    int32_t bits = StyleBits();
    FAktFontInfo->SetName(FontEntryName(CBFontName, CBFontName->ItemIndex()));
    {
        TLadeFlag loading(FChanging);
        CBFontStyle->Items().Clear();
        GetGPFontStyles(NWKStyleFamily(FAktFontInfo->Name()), &CBFontStyle->Items());
        if (SelectStyle(bits))
            bits = StyleBits();
    }
    // Written after the list is settled, so that a style the new family lacks has been replaced
    // when SelectStyle had to fall back.
    FAktFontInfo->SetStyle(TFontStyles(bits));
    ChangeStep();
    UpdateXHoehe();
}

void TFraNWKSchrift::FontStyleChange()
{
    if (FChanging || !FAktFontInfo)
        return;
    FAktFontInfo->SetStyle(TFontStyles(StyleBits()));
    ChangeStep();
    UpdateXHoehe();
}

void TFraNWKSchrift::FontSizeChange()
{
    if (FChanging || !FAktFontInfo)
        return;
    FAktFontInfo->SetSize(float(FIFontSize->Value()));
    ChangeStep();
    UpdateXHoehe();
}

void TFraNWKSchrift::FontColorChange()
{
    if (FChanging || !FAktFontInfo)
        return;
    FAktFontInfo->SetColor(CBFontColor->GetGPColor());
    ChangeStep();
}

void TFraNWKSchrift::SchriftClick()
{
    // The dialog is opened by the last operand, so it appears only when all the tests before it
    // pass. Cancelling leaves without a notification.
    if (FChanging || !FAktFontInfo || !FontDialog || !FontDialog(FAktFontInfo))
        return;
    {
        TLadeFlag loading(FChanging);
        // The dialog works on the font itself, so the controls have to be read again from it.
        ShowFont();
    }
    ChangeStep();
    UpdateXHoehe();
}
