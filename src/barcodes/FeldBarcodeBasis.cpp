#include "barcodes/FeldBarcodeBasis.h"

#include "document/FeldTextBasis.h"
#include "graphics/FontInfo.h"

const TFontInfo& DefaultBarcodeFont()
{
    static const TFontInfo font;
    return font;
}

TFeldBarcodeBasis::~TFeldBarcodeBasis() = default;

void TFeldBarcodeBasis::InitBarcodeFeld(TFeldType Kind, TLayoutBereich* Bereich)
{
    SetFeldType(Kind);
    FFontInfo = std::make_unique<TFontInfo>();
    if (Bereich)
        if (const TFontInfo* parent = RegionFont(Bereich))
            FFontInfo->Assign(*parent);
    FCanRotate = true;
}

void TFeldBarcodeBasis::SetHeight(float Value)
{
    if (Value != FHeight)
        MarkStale();
    TFeldBasis::SetHeight(Value);
}

void TFeldBarcodeBasis::SetWidth(float Value)
{
    if (Value != FWidth)
        MarkStale();
    TFeldBasis::SetWidth(Value);
}

void TFeldBarcodeBasis::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip)
{
    TFeldBasis::ChangeSize(dx, dy, SizeTypeSet, CanFlip);
    MarkStale();
}

const TFontInfo& TFeldBarcodeBasis::ParentFont() const
{
    const TFontInfo* parent = FBereich ? RegionFont(FBereich) : nullptr;
    return parent ? *parent : DefaultBarcodeFont();
}

const TFontInfo& TFeldBarcodeBasis::TextFont() const
{
    return FUseParentFont ? ParentFont() : *FFontInfo;
}

void TFeldBarcodeBasis::SetTextFont(const TFontInfo& Value)
{
    FFontInfo->Assign(Value);
}
