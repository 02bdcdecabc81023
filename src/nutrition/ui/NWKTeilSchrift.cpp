/*
 * Edits a sub-font that can replace single properties of a base font, each through a use box and a
 * value control. Input handlers write straight into the bound sub-font and then call Written,
 * which refreshes the x-height where the property can affect it and notifies the owner. SetInfos
 * has to bind both fonts first; it loads the controls under FUpdating so that showing a font does
 * not change it.
 */
#include "nutrition/ui/NWKTeilSchrift.h"
#include "foundation/LocaleNumbers.h"

#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/FontStuff.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "graphics/FontInfo.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtCore/QLocale>
#include <QtWidgets/QLabel>

TNWKTeilSchrift::TNWKTeilSchrift(QWidget* Parent, int32_t X, int32_t Y, bool MitArt, const QString& Warnung)
    : QWidget(Parent), FWarnung(Warnung), FMitArt(MitArt)
{
    // Each row takes 28 units plus 4 at the end: 144 high with the family row, 116 without it.
    const int32_t rows = MitArt ? 5 : 4;
    setGeometry(Scaled(X, Y, 384, rows * 28 + 4));
    int32_t y = 0;
    // Captures y by reference, so each call places its box on the row reached so far.
    auto useBox = [this, &y](const QString& Caption) {
        auto* box = new TMyCheckBox(this);
        box->setText(Caption);
        box->setGeometry(Scaled(0, y + 3, 78, 20));
        return box;
    };
    if (MitArt) {
        CBArt = useBox(QStringLiteral("Art:"));
        CoBArt = new TDataComboBox(this);
        CoBArt->SetStyle(csDropDownList);
        CoBArt->setGeometry(Scaled(80, y + 2, 220, 22));
        const TStringList& families = GetFontFamilies();
        for (int32_t i = 0; i < families.Count(); ++i)
            CoBArt->Items().Add(families.Strings(i));
        y += 28;
    }
    CBStyle = useBox(QStringLiteral("Schnitt:"));
    CoBStyle = new TDataComboBox(this);
    CoBStyle->SetStyle(csDropDownList);
    CoBStyle->setGeometry(Scaled(80, y + 2, 160, 22));
    y += 28;
    CBGroesse = useBox(QStringLiteral("Größe:"));
    FIGroesse = MakeMmInput(this, 80, y + 2, 66, 4, 72);
    MakeLabel(this, QStringLiteral("pt"), 150, y + 5, 20);
    y += 28;
    CBFarbe = useBox(QStringLiteral("Farbe:"));
    CoBFarbe = new TPelColorBox(this);
    CoBFarbe->setGeometry(Scaled(80, y - 2, 110, 30));
    CoBFarbe->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    y += 28;
    MakeLabel(this, QStringLiteral("x-Höhe:"), 0, y + 5, 60);
    TxtXHoehe = MakeLabel(this, QString(), 80, y + 5, 70);
    FLbXHoehe = MakeLabel(this, QString(), 152, y + 5, 232);
    FLbXHoehe->setStyleSheet(QStringLiteral("color: red"));
    FLbXHoehe->hide();

    // CBArt is null without the family row and is skipped here.
    for (TMyCheckBox* box : {CBArt, CBStyle, CBGroesse, CBFarbe})
        if (box)
            connect(box, &QCheckBox::toggled, this, [this, box](bool On) { UseClick(box, On); });
    if (CoBArt)
        CoBArt->OnChange = [this](QObject*) {
            if (FUpdating || !FFont || CoBArt->ItemIndex() < 0)
                return;
            {
                // ChangeFont also receives the style box. The flag keeps a change it triggers
                // there from running the style handler and writing a second time.
                TLadeFlag loading(FUpdating);
                FFont->ChangeFont(FontEntryName(CoBArt, CoBArt->ItemIndex()), CoBStyle);
            }
            Written(true);
        };
    CoBStyle->OnChange = [this](QObject*) {
        if (FUpdating || !FFont)
            return;
        FFont->GetStyles(CoBStyle);
        Written(true);
    };
    FIGroesse->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FFont)
            return;
        FFont->SetSize(float(FIGroesse->Value()));
        Written(true);
    };
    CoBFarbe->OnChanged = [this](QObject*) {
        if (FUpdating || !FFont)
            return;
        FFont->SetColor(CoBFarbe->GetGPColor());
        // Colour has no influence on the x-height, so the measurement is skipped.
        Written(false);
    };
}

void TNWKTeilSchrift::SetOnRangeError(TInputRangeError Value)
{
    FIGroesse->OnRangeError = std::move(Value);
}

// Needs both fonts; SetInfos calls it only after checking them. The old entries are cleared first,
// and the font's current style is selected once the new list is in place.
void TNWKTeilSchrift::FillStyles()
{
    CoBStyle->Items().Clear();
    if (FMitArt)
        GetFontStyles(NWKStyleFamily(FFont->Name()), &CoBStyle->Items());
    else
        GetGPFontStyles(NWKStyleFamily(FBasis->Name()), &CoBStyle->Items());
    FFont->SetStyles(CoBStyle, FFont->Style());
}

// With either font null the pointers are still stored, but the controls keep what they showed.
// Without a sub-font the input handlers do nothing.
void TNWKTeilSchrift::SetInfos(TFontInfo* Font, TFontInfo* Basis)
{
    FFont = Font;
    FBasis = Basis;
    if (!Font || !Basis)
        return;
    TLadeFlag loading(FUpdating);
    if (CoBArt)
        SelectFontEntry(CoBArt, Font->Name());
    FillStyles();
    FIGroesse->SetValue(Font->Size());
    CoBFarbe->SetGPColor(Font->Color());
    if (CBArt)
        CBArt->setChecked(Font->UseName());
    CBStyle->setChecked(Font->UseStyle());
    CBGroesse->setChecked(Font->UseSize());
    CBFarbe->setChecked(Font->UseColor());
    // UseClick returns early during loading, so the value controls must be matched to their boxes
    // here.
    EnableInputs();
    UpdateXHoehe();
}

void TNWKTeilSchrift::EnableInputs()
{
    if (CoBArt)
        CoBArt->setEnabled(CBArt->isChecked());
    CoBStyle->setEnabled(CBStyle->isChecked());
    FIGroesse->SetEnabled(CBGroesse->isChecked());
    SetControlEnabled(CoBFarbe, CBFarbe->isChecked());
}

void TNWKTeilSchrift::UpdateXHoehe()
{
    if (!FFont || !FBasis)
        return;
    // Measured on a temporary font built from both, so the sub-font and its base stay untouched.
    const TFontInfo resolved(*FFont, *FBasis);
    const float xHoehe = resolved.xHeight();
    TxtXHoehe->setText(XHoeheText(xHoehe));
    const float minimum = NWKInfos ? NWKInfos->MinXHoehe() : 0.0f;
    FLbXHoehe->setText(FWarnung.arg(FormatFloatLocale(double(minimum), 1, false)));
    // The warning appears only strictly below the minimum: with 1.2 required, 1.1 shows it and 1.2
    // does not. Without NWKInfos the minimum is 0, which no ordinary x-height falls below.
    FLbXHoehe->setVisible(minimum > xHoehe);
}

// Switching a box changes only the use flag; the value stays in the sub-font. The last branch
// stands for the colour box, the only connected box left by then.
void TNWKTeilSchrift::UseClick(TMyCheckBox* Box, bool On)
{
    if (FUpdating || !FFont)
        return;
    EnableInputs();
    if (Box == CBArt)
        FFont->SetUseName(On);
    else if (Box == CBStyle)
        FFont->SetUseStyle(On);
    else if (Box == CBGroesse)
        FFont->SetUseSize(On);
    else
        FFont->SetUseColor(On);
    Written(Box != CBFarbe);
}

// The x-height is refreshed before OnChange, so the owner finds the labels up to date.
void TNWKTeilSchrift::Written(bool XHoehe)
{
    if (XHoehe)
        UpdateXHoehe();
    if (OnChange)
        OnChange();
}
