// The persistent font of layout objects: a font description with four use
// flags saying which values it sets itself and which come from a parent font.
#pragma once

#include "foundation/RecordFields.h"
#include "graphics/GdiPStuff_FontInfo.h"

class TCanvas;
class TDataComboBox;
class TFont;
class TGPGraphicsPath;
class TReader;
class TStrings;
class TWriter;

class TFontInfo : public TGPFontInfo
{
public:
    using TGPFontInfo::TGPFontInfo;
    TFontInfo(const TFontInfo& Source);
    // A copy of Parent (use flags included) with the used values of Current.
    TFontInfo(const TFontInfo& Current, const TFontInfo& Parent);

    void Assign(const TGPFontInfo& FontInfo) override;
    void SetDefault() override;

    bool UseName() const { return FUseName; }
    void SetUseName(bool Value) { FUseName = Value; }
    bool UseSize() const { return FUseSize; }
    void SetUseSize(bool Value) { FUseSize = Value; }
    bool UseStyle() const { return FUseStyle; }
    void SetUseStyle(bool Value) { FUseStyle = Value; }
    bool UseColor() const { return FUseColor; }
    void SetUseColor(bool Value) { FUseColor = Value; }

    void Change(const TFontInfo& Current, const TFontInfo& Parent);
    void ApplyUsed(const TFontInfo& Current);
    ARGB CurrentColor(const TFontInfo& Parent) const;
    void UpdateFontInfo(TGPFontInfo& FontInfo) const;
    void UpdateFont(TFont& Font) const;
    // Takes name, size, style and colour without refreshing family or metrics.
    void Update(const TFont& Font);

    // Leave the alignments set on the shared typographic format.
    void AddText(TGPGraphicsPath* Path, const QString& Text, const TGPPointF& origin,
                 TStringAlignment HAlignment, TStringAlignment VAlignment) const;
    void AddText(TGPGraphicsPath* Path, const QString& Text, const TGPRectF& layoutRect,
                 TStringAlignment HAlignment, TStringAlignment VAlignment) const;

    // The style box of the font dialogs, defined on the widget side (ui/FontInfo_Styles.cpp).
    // The style chosen in a box whose entries carry style codes (bit 0 bold, bit 1 italic).
    void GetStyles(const TDataComboBox* ComboBox, TFontStyles& Styles) const;
    // Writes the chosen style into the style field without refreshing.
    void GetStyles(const TDataComboBox* ComboBox);
    // Selects the entry of Styles; true when none matched and the first entry was taken.
    bool SetStyles(TDataComboBox* ComboBox, TFontStyles Styles);
    bool SetStyles(TDataComboBox* ComboBox);
    // A new family, keeping the style chosen in StyleBox, whose entries become the family's styles.
    void ChangeFont(const QString& Name, TDataComboBox* StyleBox);

    // By the file version of the layout being read; family and metrics are not refreshed.
    void Read(TReader* Reader);
    // A stored class-library font: name, size, colour, bold, italic.
    void ReadAsFont(TReader* Reader);
    void Write(TWriter* Writer) const;

    // Bold and italic of the style as two Booleans; the other style bits are not stored.
    struct TBoldItalic
    {
        // The style values it keeps.
        static constexpr int32_t Count = 4;
        static TFontStyles Bits(bool Bold, bool Italic);
        void Read(TReader& Reader, TFontStyles& Field) const;
        void Write(TWriter& Writer, TFontStyles Field) const;
    };
    // The stored values from version 13 on; older files store size and colour as Integers.
    template <class V> static void Fields(V& v)
    {
        v(&TFontInfo::FName);
        v(&TFontInfo::FSize, AsCoordinate);
        v(&TFontInfo::FStyle, TBoldItalic{});
        v(&TFontInfo::FColor, AsColor);
        v(&TFontInfo::FUseName);
        v(&TFontInfo::FUseSize);
        v(&TFontInfo::FUseStyle);
        v(&TFontInfo::FUseColor);
    }

    // The line height factor of files written before the metrics were stored.
    float GetOldLineHeight() const;

private:
    void ReadBis12(TReader& Reader);

    bool FUseName = false;
    bool FUseSize = false;
    bool FUseStyle = false;
    bool FUseColor = false;
};

// The drawing styles 0 to 3 the family offers, by display name, each with its value.
void GetGPFontStyles(const QString& FamilyName, TStrings* Strings);
void CanvasUseFontInfo(TCanvas* Canvas, const TFontInfo& FontInfo);
