/*
 * Stores a line style, reads and writes it through the field list in TLineStyle::Fields, and turns
 * it into pens for stroking.
 */
#include "graphics/LineStyleBox.h"

#include "foundation/Filer.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"

TLineStyle::TLineStyle(uint32_t Color, float Width, TExtDashStyle Style, bool Used)
    : FUsed(Used), FColor(Color), FWidth(Width), FStyle(Style)
{}

// The delegated constructor sets every field first, because Read starts by copying this object.
TLineStyle::TLineStyle(TReader& Reader) : TLineStyle(0, 0, edsSolid, false)
{
    Read(Reader);
}

// The header only forward-declares the enum, so its literal limit is checked here, where the names
// are known.
static_assert(TLineStyle::LastStyle == edsDashLong25);

void TLineStyle::Assign(const TLineStyle& Source)
{
    AssignFields(*this, Source);
}

void TLineStyle::Read(TReader& Reader)
{
    // Read into a copy, so that a damaged record leaves this one as it was.
    TLineStyle read(*this);
    ReadFields(read, Reader, Reader.FileVersion());
    *this = read;
}

void TLineStyle::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

std::unique_ptr<TGPExtPen> TLineStyle::CreatePen() const
{
    auto pen = std::make_unique<TGPExtPen>(FColor, FWidth);
    pen->SetExtDashStyle(FStyle);
    return pen;
}

// Overwrites colour, width and dash style of an existing pen, which must not be null; FUsed is not
// consulted.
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
