#pragma once

// What the two barcode field kinds share: the font of their texts, the staleness of their caches
// on size changes, and their place among the special kinds.

#include "document/FeldBasis.h"

#include <memory>

class TFontInfo;

class TFeldBarcodeBasis : public TFeldBasis
{
public:
    using TFeldBasis::TFeldBasis;
    ~TFeldBarcodeBasis() override;

    void SetHeight(float Value) override;
    void SetWidth(float Value) override;
    void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip) override;
    bool IsSpecial() const override { return true; }
    void ResetTextChars() override { MarkStale(); }
    void UpdateSDInfos() override { ResetTextChars(); }

    TFontInfo* DefinedFont() const { return FFontInfo.get(); }
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    // The region's current font; the default font for a field without a region.
    const TFontInfo& ParentFont() const;
    const TFontInfo& TextFont() const;
    void SetTextFont(const TFontInfo& Value);
    bool CacheValid() const { return FCacheValid; }

protected:
    // The own font, a copy of the region's current one when there is a region.
    void InitBarcodeFeld(TFeldType Kind, TLayoutBereich* Bereich);
    void MarkStale() { FCacheValid = false; }

    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    // The cache belongs to the code data it was made from and the current properties.
    bool FCacheValid = false;
};

// The default font info of fields without a region.
const TFontInfo& DefaultBarcodeFont();
