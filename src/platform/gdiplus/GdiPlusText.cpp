/*
 * Resolves font families, checks font parameters and stores text layout options, then turns font
 * sizes into pixels or world units. A family name becomes shared face data; a font keeps its own
 * copy of the family, and Init decides once whether family, size, style and unit go together. The
 * conversion functions at the end read just the size and unit of a font. Constructors cannot
 * return an error, so they leave it in FLastStatus. Setters report a failure through SetStatus,
 * while a success returns Ok without resetting the stored status, so the returned value tells
 * whether that call worked.
 */
#include "platform/gdiplus/GdiPlusText.h"

#include "platform/gdiplus/GdiPlusTextInternal.h"
#include "platform/win/Canvas.h"

#include <cmath>

// ---------------------------------------------------------------- TGPFontFamily

TGPFontFamily::TGPFontFamily() = default;

// A failed lookup leaves an object that can still be queried: FData is null, IsAvailable gives
// false and the metrics read as 0.
TGPFontFamily::TGPFontFamily(const QString& name) : FData(gdip::ResolveFamily(name))
{
    if (!FData)
        FLastStatus = FontFamilyNotFound;
}

const TGPFontFamily* TGPFontFamily::GenericSansSerif()
{
    // The initializer runs once, on the first call, and later calls return the same object. It
    // stays owned by this function, so callers must not delete it. The lambda fills FData directly
    // because the public constructors take either nothing or a name.
    static const TGPFontFamily family = [] {
        TGPFontFamily f;
        f.FData = gdip::ResolveGeneric(GenericFontFamilySansSerif);
        return f;
    }();
    return &family;
}

const TGPFontFamily* TGPFontFamily::GenericSerif()
{
    static const TGPFontFamily family = [] {
        TGPFontFamily f;
        f.FData = gdip::ResolveGeneric(GenericFontFamilySerif);
        return f;
    }();
    return &family;
}

const TGPFontFamily* TGPFontFamily::GenericMonospace()
{
    static const TGPFontFamily family = [] {
        TGPFontFamily f;
        f.FData = gdip::ResolveGeneric(GenericFontFamilyMonospace);
        return f;
    }();
    return &family;
}

TStatus TGPFontFamily::GetFamilyName(QString& name, uint16_t) const
{
    if (!FData) {
        // Clears the output so that text left from an earlier call is not taken for a family name.
        name.clear();
        return SetStatus(FontFamilyNotFound);
    }
    name = FData->Name;
    return Ok;
}

bool TGPFontFamily::IsAvailable() const
{
    return FData != nullptr;
}

bool TGPFontFamily::IsStyleAvailable(int32_t style) const
{
    // The mask drops underline and strikeout, which need no face of their own, and keeps the index
    // within the four faces. Bold with underline, 1 | 4 = 5, becomes 5 & 3 = 1, the bold slot.
    return FData && FData->Faces[style & FontStyleBoldItalic] != nullptr;
}

namespace {

// Shared body of the four metric getters; get picks the field. FaceFor may substitute another
// face, so a style for which IsStyleAvailable is false can still give a nonzero metric.
template <class Get> uint16_t FaceValue(const gdip::FontFamilyData* data, int32_t style, Get get)
{
    if (!data)
        return 0;
    const gdip::FontFace* face = data->FaceFor(style);
    return face ? uint16_t(get(gdip::MetricsOf(*face))) : 0;
}

} // namespace

uint16_t TGPFontFamily::GetEmHeight(int32_t style) const
{
    // FaceValue is a free function and cannot record a status, so the getter does it first; the
    // result is then 0.
    if (!FData)
        SetStatus(FontFamilyNotFound);
    return FaceValue(FData.get(), style, [](const gdip::FaceMetrics& m) { return m.EmHeight; });
}

uint16_t TGPFontFamily::GetCellAscent(int32_t style) const
{
    if (!FData)
        SetStatus(FontFamilyNotFound);
    return FaceValue(FData.get(), style, [](const gdip::FaceMetrics& m) { return m.CellAscent; });
}

uint16_t TGPFontFamily::GetCellDescent(int32_t style) const
{
    if (!FData)
        SetStatus(FontFamilyNotFound);
    return FaceValue(FData.get(), style, [](const gdip::FaceMetrics& m) { return m.CellDescent; });
}

uint16_t TGPFontFamily::GetLineSpacing(int32_t style) const
{
    if (!FData)
        SetStatus(FontFamilyNotFound);
    return FaceValue(FData.get(), style, [](const gdip::FaceMetrics& m) { return m.LineSpacing; });
}

// ---------------------------------------------------------------- TGPFont

TGPFont::TGPFont(const TGPFontFamily* family, float emSize, int32_t style, TUnit unit)
{
    if (family)
        FFamily = *family;
    // With a null family FFamily is still empty, so Init cannot mark the font available. The
    // status it sets is then replaced, because a null pointer is a bad argument and not a failed
    // lookup.
    Init(emSize, style, unit);
    if (!family)
        FLastStatus = InvalidParameter;
}

TGPFont::TGPFont(const QString& familyName, float emSize, int32_t style, TUnit unit) : FFamily(familyName)
{
    Init(emSize, style, unit);
}

// The comparison is exact: any faktor other than 1, however close, selects millimetres.
TGPFont::TGPFont(const TFont& font, float faktor)
    : TGPFont(font, faktor, faktor == 1 ? UnitPixel : UnitMillimeter)
{}

TGPFont::TGPFont(const TFont& font, float faktor, TUnit pageUnit) : FFamily(font.Name)
{
    // Underline and strikeout of the source font are dropped here and do not reach GetStyle.
    const int32_t style = font.Style & FontStyleBoldItalic;
    // An inch is 72 points or 254 tenths of a millimetre, so 254 / 72 turns points into tenths of
    // a millimetre before faktor scales them. A 12 pt font with faktor 0.1 gives 12 * 254 / 72 *
    // 0.1, about 4.23. The pixel branch ignores faktor and takes the absolute value because Height
    // may be negative; a Height of 0 ends as InvalidParameter in Init.
    if (pageUnit == UnitMillimeter)
        Init(float(font.Size()) * 254.0f / 72.0f * faktor, style, UnitMillimeter);
    else
        Init(float(std::abs(font.Height)), style, UnitPixel);
}

// Stores the values even when they are refused, so the getters return what was passed. FFamily
// must be set before this call, since both availability checks read it.
void TGPFont::Init(float emSize, int32_t style, TUnit unit)
{
    FEmSize = emSize;
    FStyle = style;
    FUnit = unit;
    FAvailable = false;
    // The negated comparison also catches NaN, for which emSize <= 0 would be false. The order of
    // the tests decides which error is reported when several apply: parameters first, then family,
    // then style.
    if (!(emSize > 0) || !std::isfinite(emSize) || unit == UnitDisplay || unit < UnitWorld ||
        unit > UnitMillimeter)
        FLastStatus = InvalidParameter;
    else if (!FFamily.IsAvailable())
        FLastStatus = FontFamilyNotFound;
    else if (!FFamily.IsStyleAvailable(style))
        FLastStatus = FontStyleNotFound;
    else
        FAvailable = true;
}

TStatus TGPFont::GetFamily(TGPFontFamily* family) const
{
    if (!family)
        return SetStatus(InvalidParameter);
    *family = FFamily;
    // The copy has been made by now even if the family is empty, so on FontFamilyNotFound the
    // caller's object has been overwritten too.
    return FFamily.IsAvailable() ? Ok : SetStatus(FontFamilyNotFound);
}

// ---------------------------------------------------------------- TGPStringFormat

TGPStringFormat::TGPStringFormat(int32_t formatFlags, uint16_t language)
    : FFlags(formatFlags), FLanguage(language)
{}

TGPStringFormat::TGPStringFormat(const TGPStringFormat* format)
{
    if (format) {
        *this = *format;
        // The copy starts at Ok whatever error the source last recorded.
        FLastStatus = Ok;
    } else {
        FLastStatus = InvalidParameter;
    }
}

const TGPStringFormat* TGPStringFormat::GenericDefault()
{
    static const TGPStringFormat format;
    return &format;
}

const TGPStringFormat* TGPStringFormat::GenericTypographic()
{
    static const TGPStringFormat format = [] {
        TGPStringFormat f(StringFormatFlagsNoFitBlackBox | StringFormatFlagsLineLimit |
                          StringFormatFlagsNoClip);
        f.FTrimming = StringTrimmingNone;
        // Set directly because no public setter reaches this flag; copies take it along with the
        // other fields.
        f.FTypographic = true;
        return f;
    }();
    return &format;
}

TStatus TGPStringFormat::SetFormatFlags(int32_t flags)
{
    FFlags = flags;
    return Ok;
}

namespace {

bool ValidAlignment(TStringAlignment a)
{
    return a >= StringAlignmentNear && a <= StringAlignmentFar;
}

} // namespace

TStatus TGPStringFormat::SetAlignment(TStringAlignment align)
{
    if (!ValidAlignment(align))
        return SetStatus(InvalidParameter);
    FAlignment = align;
    return Ok;
}

TStatus TGPStringFormat::SetLineAlignment(TStringAlignment align)
{
    if (!ValidAlignment(align))
        return SetStatus(InvalidParameter);
    FLineAlignment = align;
    return Ok;
}

// Cannot fail: values without a case of their own, left and top among them, fall to near.
TStatus TGPStringFormat::SetAlignments(TAlignment alignment, TTextLayout textLayout)
{
    switch (alignment) {
    case taRightJustify:
        FAlignment = StringAlignmentFar;
        break;
    case taCenter:
        FAlignment = StringAlignmentCenter;
        break;
    default:
        FAlignment = StringAlignmentNear;
        break;
    }
    switch (textLayout) {
    case tlCenter:
        FLineAlignment = StringAlignmentCenter;
        break;
    case tlBottom:
        FLineAlignment = StringAlignmentFar;
        break;
    default:
        FLineAlignment = StringAlignmentNear;
        break;
    }
    return Ok;
}

TStatus TGPStringFormat::SetHotkeyPrefix(THotkeyPrefix hotkeyPrefix)
{
    if (hotkeyPrefix < HotkeyPrefixNone || hotkeyPrefix > HotkeyPrefixHide)
        return SetStatus(InvalidParameter);
    FHotkeyPrefix = hotkeyPrefix;
    return Ok;
}

TStatus TGPStringFormat::SetTabStops(float firstTabOffset, int32_t count, const float* tabStops)
{
    if (count < 0 || (count > 0 && !tabStops) || firstTabOffset < 0)
        return SetStatus(InvalidParameter);
    // Checks every stop before anything is stored, so a refused call leaves the earlier stops and
    // offset intact. The negated test refuses NaN as well.
    for (int32_t i = 0; i < count; ++i)
        if (!(tabStops[i] >= 0))
            return SetStatus(InvalidParameter);
    FFirstTabOffset = firstTabOffset;
    // A count of 0, with which tabStops may be null, empties the list.
    FTabStops.assign(tabStops, tabStops + count);
    return Ok;
}

TStatus TGPStringFormat::GetTabStops(int32_t count, float* firstTabOffset, float* tabStops) const
{
    if (count < 0 || !firstTabOffset || (count > 0 && !tabStops))
        return SetStatus(InvalidParameter);
    *firstTabOffset = FFirstTabOffset;
    // Copies no more than both sides hold: with 3 stops stored and a count of 5, three entries are
    // written and the last two stay as they were.
    const int32_t n = std::min<int32_t>(count, int32_t(FTabStops.size()));
    std::copy(FTabStops.begin(), FTabStops.begin() + n, tabStops);
    return Ok;
}

TStatus TGPStringFormat::SetDigitSubstitution(uint16_t language, TStringDigitSubstitute substitute)
{
    if (substitute < StringDigitSubstituteUser || substitute > StringDigitSubstituteTraditional)
        return SetStatus(InvalidParameter);
    FDigitLanguage = language;
    FDigitSubstitute = substitute;
    return Ok;
}

TStatus TGPStringFormat::SetTrimming(TStringTrimming trimming)
{
    if (trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath)
        return SetStatus(InvalidParameter);
    FTrimming = trimming;
    return Ok;
}

TStatus TGPStringFormat::SetMeasurableCharacterRanges(int32_t rangeCount, const TCharacterRange* ranges)
{
    if (rangeCount < 0 || (rangeCount > 0 && !ranges))
        return SetStatus(InvalidParameter);
    // Replaces the earlier ranges as a whole; a count of 0 removes them. The ranges are not
    // checked against any text here.
    FRanges.assign(ranges, ranges + rangeCount);
    return Ok;
}

// ---------------------------------------------------------------- unit conversion

namespace gdip {

// At 96 dpi, 12 points give 12 * 96 / 72 = 16 pixels, and 25.4 millimetres give 96.
float FontEmSizeInPixels(const TGPFont& font, float dpi)
{
    const float size = font.GetSize();
    switch (font.GetUnit()) {
    case UnitPixel:
        return size;
    case UnitPoint:
        return size * dpi / 72.0f;
    case UnitInch:
        return size * dpi;
    case UnitDocument:
        return size * dpi / 300.0f;
    case UnitMillimeter:
        return size * dpi / 25.4f;
    default:
        return 0;
    }
}

float FontEmSizeInWorld(const TGPFont& font, float dpi, float pixelsPerWorldUnit)
{
    // Must come before the conversion below, which returns 0 for world units. Neither dpi nor
    // scale matters here.
    if (font.GetUnit() == UnitWorld)
        return font.GetSize();
    // Keeps zero, negative and NaN scales out of the division. For a valid one, 12 points at 96
    // dpi with 2 pixels per world unit give 16 / 2 = 8.
    if (!(pixelsPerWorldUnit > 0))
        return 0;
    return FontEmSizeInPixels(font, dpi) / pixelsPerWorldUnit;
}

} // namespace gdip
