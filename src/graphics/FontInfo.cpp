/*
 * Handles a font whose name, size, style and colour can each be its own or come from a parent
 * font, as four use flags decide. The merging constructor and Change start from the parent and lay
 * the used values of the current font over it, while UpdateFontInfo applies the used values to an
 * existing font. The rest converts to and from canvas fonts, adds text to graphics paths, and
 * reads and writes the font in its file forms.
 */
#include "graphics/FontInfo.h"

#include "foundation/Filer.h"
#include "foundation/FontStuff.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"
#include "platform/win/FontEnum.h"

#include <cmath>

TFontStyles TFontInfo::TBoldItalic::Bits(bool Bold, bool Italic)
{
    return TFontStyles((Bold ? fsBold : 0) | (Italic ? fsItalic : 0));
}

void TFontInfo::TBoldItalic::Read(TReader& Reader, TFontStyles& Field) const
{
    // Two separate statements fix the order, bold before italic; as arguments of one call the two
    // reads could run in either order.
    const bool bold = Reader.ReadBoolean();
    const bool italic = Reader.ReadBoolean();
    Field = Bits(bold, italic);
}

void TFontInfo::TBoldItalic::Write(TWriter& Writer, TFontStyles Field) const
{
    // Only these two bits are stored, so any other style bit is gone after a write and a read.
    Writer.WriteBoolean(Field & fsBold);
    Writer.WriteBoolean(Field & fsItalic);
}

TFontInfo::TFontInfo(const TFontInfo& Source) : TGPFontInfo(Source)
{
    FUseName = Source.FUseName;
    FUseSize = Source.FUseSize;
    FUseStyle = Source.FUseStyle;
    FUseColor = Source.FUseColor;
}

// The result takes its use flags from Parent, not from Current. With Parent Arial 10 and Current
// Verdana 14, where only the size is used, it becomes Arial 14.
TFontInfo::TFontInfo(const TFontInfo& Current, const TFontInfo& Parent) : TFontInfo(Parent)
{
    ApplyUsed(Current);
}

void TFontInfo::Assign(const TGPFontInfo& FontInfo)
{
    TGPFontInfo::Assign(FontInfo);
    if (const auto* info = dynamic_cast<const TFontInfo*>(&FontInfo)) {
        FUseName = info->FUseName;
        FUseSize = info->FUseSize;
        FUseStyle = info->FUseStyle;
        FUseColor = info->FUseColor;
    } else {
        // A plain TGPFontInfo has no flags, so its values are copied but none of them counts as
        // the font's own.
        FUseName = FUseSize = FUseStyle = FUseColor = false;
    }
}

void TFontInfo::SetDefault()
{
    TGPFontInfo::SetDefault();
    FUseName = FUseSize = FUseStyle = FUseColor = false;
}

void TFontInfo::Change(const TFontInfo& Current, const TFontInfo& Parent)
{
    // This overwrites every value and flag first, so Current must not be this same object, or its
    // own values would be lost before ApplyUsed reads them.
    Assign(Parent);
    ApplyUsed(Current);
}

void TFontInfo::ApplyUsed(const TFontInfo& Current)
{
    if (Current.FUseName)
        FName = Current.FName;
    if (Current.FUseSize)
        FSize = Current.FSize;
    if (Current.FUseStyle)
        FStyle = Current.FStyle;
    if (Current.FUseColor)
        FColor = Current.FColor;
    // The fields above are set directly, so one refresh at the end covers all of them.
    UpdateFamily(); // refreshes the metrics too
}

ARGB TFontInfo::CurrentColor(const TFontInfo& Parent) const
{
    return FUseColor ? FColor : Parent.Color();
}

void TFontInfo::UpdateFontInfo(TGPFontInfo& FontInfo) const
{
    if (FUseName)
        FontInfo.SetName(FName);
    if (FUseSize)
        FontInfo.SetSize(FSize);
    if (FUseStyle)
        FontInfo.SetStyle(FStyle);
    if (FUseColor)
        FontInfo.SetColor(FColor);
}

void TFontInfo::UpdateFont(TFont& Font) const
{
    Font.Name = FName;
    // The canvas font takes whole sizes; in the default rounding mode halves go to the even
    // number, 10.5 to 10 and 11.5 to 12.
    Font.SetSize(int32_t(std::nearbyint(FSize)));
    Font.Style = FStyle;
    Font.Color = ARGBToColor(FColor);
}

void TFontInfo::Update(const TFont& Font)
{
    FName = Font.Name;
    FSize = float(Font.Size());
    FStyle = Font.Style;
    FColor = ColorToARGB(Font.Color);
}

void TFontInfo::AddText(TGPGraphicsPath* Path, const QString& Text, const TGPPointF& origin,
                        TStringAlignment HAlignment, TStringAlignment VAlignment) const
{
    // The format object outlives this call and keeps its alignments, so both are set before each
    // use.
    TypographicFormat->SetAlignment(HAlignment);
    TypographicFormat->SetLineAlignment(VAlignment);
    Path->AddString(Text, int32_t(Text.size()), FontFamily(), GPStyle(), SizeMM(), origin, TypographicFormat);
}

void TFontInfo::AddText(TGPGraphicsPath* Path, const QString& Text, const TGPRectF& layoutRect,
                        TStringAlignment HAlignment, TStringAlignment VAlignment) const
{
    TypographicFormat->SetAlignment(HAlignment);
    TypographicFormat->SetLineAlignment(VAlignment);
    Path->AddString(Text, int32_t(Text.size()), FontFamily(), GPStyle(), SizeMM(), layoutRect,
                    TypographicFormat);
}

void TFontInfo::Read(TReader* Reader)
{
    // The first file version that stores size and colour as a float and an ARGB value.
    constexpr int32_t FloatSizeFileVersion = 13;
    // Version 12 still takes the old path and 13 is the first to use ReadFields. Write has no such
    // choice and stores only the current form.
    if (Reader->FileVersion() < FloatSizeFileVersion)
        ReadBis12(*Reader);
    else
        ReadFields(*this, *Reader, Reader->FileVersion());
}

void TFontInfo::ReadAsFont(TReader* Reader)
{
    FName = Reader->ReadString();
    FSize = float(Reader->ReadInteger());
    FColor = ColorToARGB(TColor(Reader->ReadInteger()));
    const bool bold = Reader->ReadBoolean();
    const bool italic = Reader->ReadBoolean();
    SetStyle(TBoldItalic::Bits(bold, italic));
}

void TFontInfo::Write(TWriter* Writer) const
{
    WriteFields(*this, *Writer);
}

float TFontInfo::GetOldLineHeight() const
{
    const TTextMetric tm = GetTextMetrics(GetLogFont());
    if (tm.tmHeight <= 0)
        return 1;
    // The line height as a factor of the font height: a tmHeight of 20 with an internal leading of
    // 4 gives 1.2. The casts keep the division from being cut to a whole number.
    return float(tm.tmInternalLeading) / float(tm.tmHeight) + 1;
}

void GetGPFontStyles(const QString& FamilyName, TStrings* Strings)
{
    Strings->Clear();
    const TGPFontFamily family(FamilyName);
    // The numbers are the GDI+ style bits, 1 for bold and 2 for italic, so 3 is both. Each entry's
    // object holds the number itself and must never be followed or freed as a pointer.
    for (int32_t style = 0; style <= 3; ++style)
        if (family.IsStyleAvailable(style))
            Strings->AddObject(FontStyleName(style), reinterpret_cast<void*>(intptr_t(style)));
    // The list never stays empty: when no style is available, one entry stands for style 0, as its
    // null object reads back as 0.
    if (Strings->Count() == 0)
        Strings->AddObject(QStringLiteral("Standard"), nullptr);
}

// Unlike UpdateFont this leaves the canvas font's colour as it is.
void CanvasUseFontInfo(TCanvas* Canvas, const TFontInfo& FontInfo)
{
    Canvas->Font.Name = FontInfo.Name();
    Canvas->Font.SetSize(int32_t(std::nearbyint(FontInfo.Size())));
    Canvas->Font.Style = FontInfo.Style();
}
