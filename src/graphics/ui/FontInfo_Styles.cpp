// The font style box of the font dialogs.
#include "graphics/FontInfo.h"

#include "foundation/FontStuff.h"
#include "foundation/widgets/DataComboBox.h"

// The selected item's data holds a two-bit code, 1 for bold and 2 for italic, so data 3 gives
// fsBold | fsItalic. An empty list or no selection leaves Styles at 0.
void TFontInfo::GetStyles(const TDataComboBox* ComboBox, TFontStyles& Styles) const
{
    Styles = 0;
    if (ComboBox->Items().Count() == 0 || ComboBox->ItemIndex() < 0)
        return;
    const intptr_t code = reinterpret_cast<intptr_t>(ComboBox->Data());
    Styles = TFontStyles((code & 1 ? fsBold : 0) | (code & 2 ? fsItalic : 0));
}

void TFontInfo::GetStyles(const TDataComboBox* ComboBox)
{
    GetStyles(ComboBox, FStyle);
}

bool TFontInfo::SetStyles(TDataComboBox* ComboBox, TFontStyles Styles)
{
    intptr_t code = Bold() ? 1 : 0;
    ComboBox->SetData(reinterpret_cast<void*>(code));
    if (Styles & fsItalic) {
        code += 2;
        const TStrings& items = ComboBox->Items();
        for (int32_t i = 1; i < items.Count(); ++i)
            if (reinterpret_cast<intptr_t>(items.Objects(i)) == code) {
                ComboBox->SetItemIndex(i);
                break;
            }
    }
    // When nothing is selected, the first item is taken, and true tells the caller that the box
    // fell back to it.
    if (ComboBox->ItemIndex() < 0) {
        ComboBox->SetItemIndex(0);
        return true;
    }
    return false;
}

bool TFontInfo::SetStyles(TDataComboBox* ComboBox)
{
    return SetStyles(ComboBox, FStyle);
}

void TFontInfo::ChangeFont(const QString& Name, TDataComboBox* StyleBox)
{
    TFontStyles styles = 0;
    // The styles must be read before GetGPFontStyles gets the item list, because they come from
    // the selected item's data.
    GetStyles(StyleBox, styles);
    SetName(Name);
    GetGPFontStyles(Name, &StyleBox->Items());
    SetStyles(StyleBox, styles);
    FStyle = styles & (fsBold | fsItalic);
}
