// Font families, fonts and string formats of the drawing layer. Families are
// resolved through fontconfig; metrics are design units of the font files.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <memory>

class TFont;
class TGPGraphics;

namespace gdip {
// Declared by name alone: shared_ptr can point to an incomplete type, so users of this header do
// not need the definitions.
struct FontFamilyData;
struct TextAccess;
} // namespace gdip

class TGPFontFamily : public TGPStatusHolder
{
public:
    // An empty family; GetFamily of a font fills it.
    TGPFontFamily();
    // Check IsAvailable or the status afterwards, since an unknown name does not throw here.
    explicit TGPFontFamily(const QString& name);

    static const TGPFontFamily* GenericSansSerif();
    static const TGPFontFamily* GenericSerif();
    static const TGPFontFamily* GenericMonospace();

    TStatus GetFamilyName(QString& name, uint16_t language = 0) const;
    // The caller owns the new object and must delete it; the resolved data behind it is shared,
    // not duplicated.
    TGPFontFamily* Clone() const { return new TGPFontFamily(*this); }
    bool IsAvailable() const;
    // True just for a face the family really has, without the substitution the metric getters
    // accept.
    bool IsStyleAvailable(int32_t style) const;

    uint16_t GetEmHeight(int32_t style) const;
    uint16_t GetCellAscent(int32_t style) const;
    uint16_t GetCellDescent(int32_t style) const;
    uint16_t GetLineSpacing(int32_t style) const;

private:
    friend struct gdip::TextAccess;

    // Null means empty or not found. The data is const and shared by copies of the family, so it
    // must not be changed through any of them.
    std::shared_ptr<const gdip::FontFamilyData> FData;
};

class TGPFont : public TGPStatusHolder
{
public:
    // Copies the family, so the caller may destroy its object afterwards. A null family gives
    // InvalidParameter.
    TGPFont(const TGPFontFamily* family, float emSize, int32_t style = FontStyleRegular,
            TUnit unit = UnitPoint);
    TGPFont(const QString& familyName, float emSize, int32_t style = FontStyleRegular,
            TUnit unit = UnitPoint);
    // Faktor 1 means pixels: |Height| in UnitPixel; otherwise Size pt * 254 / 72 * faktor in UnitMillimeter.
    TGPFont(const TFont& font, float faktor);
    // The same with the mode given: millimetres exactly when pageUnit is UnitMillimeter.
    TGPFont(const TFont& font, float faktor, TUnit pageUnit);

    TGPFont* Clone() const { return new TGPFont(*this); }
    TStatus GetFamily(TGPFontFamily* family) const;
    // In the unit of GetUnit, not in pixels, and as passed in even when the font was refused.
    float GetSize() const { return FEmSize; }
    int32_t GetStyle() const { return FStyle; }
    TUnit GetUnit() const { return FUnit; }
    // Line spacing in world units of graphics.
    float GetHeight(const TGPGraphics* graphics) const;
    // Settled at construction: true when size and unit are valid and the family has a face for the
    // style.
    bool IsAvailable() const { return FAvailable; }

private:
    friend struct gdip::TextAccess;
    // Called from the constructor bodies, once FFamily has its value.
    void Init(float emSize, int32_t style, TUnit unit);

    TGPFontFamily FFamily;
    float FEmSize = 0;
    int32_t FStyle = FontStyleRegular;
    TUnit FUnit = UnitPoint;
    bool FAvailable = false;
};

class TGPStringFormat : public TGPStatusHolder
{
public:
    explicit TGPStringFormat(int32_t formatFlags = 0, uint16_t language = 0);
    // A null format leaves the defaults below in place and sets InvalidParameter.
    explicit TGPStringFormat(const TGPStringFormat* format);

    static const TGPStringFormat* GenericDefault();
    static const TGPStringFormat* GenericTypographic();

    // Goes through the pointer constructor, not the copy constructor, so the status of the clone
    // is Ok. The caller owns it.
    TGPStringFormat* Clone() const { return new TGPStringFormat(this); }

    // Replaces the whole set of flags and checks nothing; to add one, combine it with
    // GetFormatFlags first.
    TStatus SetFormatFlags(int32_t flags);
    int32_t GetFormatFlags() const { return FFlags; }
    TStatus SetAlignment(TStringAlignment align);
    TStringAlignment GetAlignment() const { return FAlignment; }
    TStatus SetLineAlignment(TStringAlignment align);
    TStringAlignment GetLineAlignment() const { return FLineAlignment; }
    // Horizontal left/centre/right and vertical top/centre/bottom to near/centre/far.
    TStatus SetAlignments(TAlignment alignment, TTextLayout textLayout);
    TStatus SetHotkeyPrefix(THotkeyPrefix hotkeyPrefix);
    THotkeyPrefix GetHotkeyPrefix() const { return FHotkeyPrefix; }
    // Offset and stops must not be negative. The array is copied, so it need not outlive the call.
    TStatus SetTabStops(float firstTabOffset, int32_t count, const float* tabStops);
    // Gives the size of the array GetTabStops needs to return all stops.
    int32_t GetTabStopCount() const { return int32_t(FTabStops.size()); }
    TStatus GetTabStops(int32_t count, float* firstTabOffset, float* tabStops) const;
    TStatus SetDigitSubstitution(uint16_t language, TStringDigitSubstitute substitute);
    uint16_t GetDigitSubstitutionLanguage() const { return FDigitLanguage; }
    TStringDigitSubstitute GetDigitSubstitutionMethod() const { return FDigitSubstitute; }
    TStatus SetTrimming(TStringTrimming trimming);
    TStringTrimming GetTrimming() const { return FTrimming; }
    // Copies the ranges and replaces those set before.
    TStatus SetMeasurableCharacterRanges(int32_t rangeCount, const TCharacterRange* ranges);
    int32_t GetMeasurableCharacterRangeCount() const { return int32_t(FRanges.size()); }

private:
    // Lets the layout code read fields that have no public getter, such as the stops, the ranges
    // and FTypographic.
    friend struct gdip::TextAccess;

    int32_t FFlags = 0;
    uint16_t FLanguage = 0;
    TStringAlignment FAlignment = StringAlignmentNear;
    // Applies across the lines, while FAlignment applies along them; SetAlignments sets both
    // together.
    TStringAlignment FLineAlignment = StringAlignmentNear;
    THotkeyPrefix FHotkeyPrefix = HotkeyPrefixNone;
    float FFirstTabOffset = 0;
    std::vector<float> FTabStops;
    uint16_t FDigitLanguage = 0;
    TStringDigitSubstitute FDigitSubstitute = StringDigitSubstituteUser;
    // The default cuts at a character; GenericTypographic turns trimming off.
    TStringTrimming FTrimming = StringTrimmingCharacter;
    std::vector<TCharacterRange> FRanges;
    bool FTypographic = false; // no padding; kept by copies of GenericTypographic
};
