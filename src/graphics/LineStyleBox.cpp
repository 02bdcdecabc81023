#include "graphics/LineStyleBox.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"

TLineStyle::TLineStyle(uint32_t Color, float Width, TExtDashStyle Style, bool Used)
    : FUsed(Used), FColor(Color), FWidth(Width), FStyle(Style)
{}

TLineStyle::TLineStyle(TReader& Reader) : TLineStyle(0, 0, edsSolid, false)
{
    Read(Reader);
}

void TLineStyle::Assign(const TLineStyle& Source)
{
    FUsed = Source.FUsed;
    FColor = Source.FColor;
    FWidth = Source.FWidth;
    FStyle = Source.FStyle;
}

void TLineStyle::Read(TReader& Reader)
{
    const bool used = Reader.ReadBoolean();
    const auto color = static_cast<uint32_t>(Reader.ReadInt64());
    const auto width = static_cast<float>(Reader.ReadFloat());
    const int32_t style = Reader.ReadInteger();
    // The ordinal indexes the dash patterns: anything else is a damaged file.
    if (style < edsSolid || style > edsDashLong25)
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    FUsed = used;
    FColor = color;
    FWidth = width;
    FStyle = TExtDashStyle(style);
}

void TLineStyle::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FUsed);
    Writer.WriteInteger(int64_t(FColor));
    Writer.WriteFloat(FWidth);
    Writer.WriteInteger(int32_t(FStyle));
}

std::unique_ptr<TGPExtPen> TLineStyle::CreatePen() const
{
    auto pen = std::make_unique<TGPExtPen>(FColor, FWidth);
    pen->SetExtDashStyle(FStyle);
    return pen;
}

void TLineStyle::SetPen(TGPExtPen* Pen) const
{
    Pen->SetColor(FColor);
    Pen->SetWidth(FWidth);
    Pen->SetExtDashStyle(FStyle);
}

void TLineStyle::Draw(TMyGraphics* Graphics, const TGPGraphicsPath* Path) const
{
    const std::unique_ptr<TGPExtPen> pen = CreatePen();
    Graphics->DrawPath(pen.get(), Path);
}
