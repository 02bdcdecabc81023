// The hatch values, their records and the fill forms that take them.
#include "graphics/HatchFill.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"

TGPHatchInfo::TGPHatchInfo()
    : FHatchStyle(HatchStyleBackwardDiagonal), FForeColor(0xFFBFBF00), FBackColor(0xFFF0E68C)
{}

TGPHatchInfo::TGPHatchInfo(THatchStyle Style, ARGB ForeColor, ARGB BackColor)
    : FHatchStyle(Style), FForeColor(ForeColor), FBackColor(BackColor)
{}

void TGPHatchInfo::Copy(const TGPHatchInfo& Source)
{
    *this = Source;
}

// Looks at the alpha values alone, not at the style: a line hatch in two opaque colours gives
// true, while an alpha of 254 in either colour gives false.
bool TGPHatchInfo::IsSolidFill() const
{
    return GetAlpha(FForeColor) == 255 && GetAlpha(FBackColor) == 255;
}

void TGPHatchInfo::ReadV13(TReader& Reader)
{
    FHatchStyle = static_cast<THatchStyle>(Reader.ReadInteger());
    // An opaque colour such as 0xFFBFBF00 is 4290756352, too large for a signed 32-bit integer,
    // hence the 64-bit read.
    FForeColor = static_cast<ARGB>(Reader.ReadInt64());
    FBackColor = static_cast<ARGB>(Reader.ReadInt64());
}

void TGPHatchInfo::ReadV10(TReader& Reader)
{
    // The old record is read completely into a local before any field is set, then each colour and
    // its separate alpha are joined into one ARGB value.
    THatchInfo info;
    ReadHatchInfo(Reader, info);
    FHatchStyle = info.hiHatchStyle;
    FForeColor = ColorRefToARGB(info.hiForeAlpha, info.hiForeColor);
    FBackColor = ColorRefToARGB(info.hiBackAlpha, info.hiBackColor);
}

// Keeps the field order that ReadV13 expects; the two must change together. The colours are passed
// without a cast to int32_t, which would make an opaque one negative.
void TGPHatchInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FHatchStyle));
    Writer.WriteInteger(FForeColor);
    Writer.WriteInteger(FBackColor);
}

void ReadHatchInfo(TReader& Reader, THatchInfo& Info)
{
    Info.hiHatchStyle = static_cast<THatchStyle>(Reader.ReadInteger());
    Info.hiForeColor = static_cast<TColor>(Reader.ReadInteger());
    // The cast keeps the low 8 bits: 255 stays 255, but 256 would become 0.
    Info.hiForeAlpha = static_cast<uint8_t>(Reader.ReadInteger());
    Info.hiBackColor = static_cast<TColor>(Reader.ReadInteger());
    Info.hiBackAlpha = static_cast<uint8_t>(Reader.ReadInteger());
}

// A null info paints nothing; a null graphics is caught in FillHatchRect.
void FillHatchRectInfo(TGPGraphics* graphics, const TGPRectF& rect, const TGPHatchInfo* info, bool rotatable,
                       bool turn90)
{
    if (info)
        FillHatchRect(graphics, rect, info->HatchStyle(), info->ForeColor(), info->BackColor(), rotatable,
                      turn90);
}

void FillHatchPathInfo(TGPGraphics* graphics, const TGPGraphicsPath* path, const TGPHatchInfo* info,
                       bool rotatable, bool turn90)
{
    if (info)
        FillHatchPath(graphics, path, info->HatchStyle(), info->ForeColor(), info->BackColor(), rotatable,
                      turn90);
}
