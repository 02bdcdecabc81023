/*
 * Paints coloured stripes that run side by side within the width of a main pen. Each stripe stores
 * its start and width as fractions of that width and mirrors them in the compound array of a pen
 * it owns. The setters keep that pen in step, and drawing borrows the actual width and dash style
 * from the caller's pen. The list owns its stripes and stores them as a count followed by the
 * records.
 */
#include "fills/MultiLineStuff.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "foundation/ObjPool.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "platform/gdiplus/GdiPlusGraphics.h"

#include <algorithm>

// ---------------------------------------------------------------- TMultiLineInfo

TMultiLineInfo::TMultiLineInfo(ARGB Color, float RelPos, float RelWidth)
    : FColor(Color), FRelPos(RelPos), FRelWidth(RelWidth), FPen(std::make_unique<TGPExtPen>(Color, 1.0f))
{
    UpdateCompound();
}

TMultiLineInfo::TMultiLineInfo(TReader& Reader) : TMultiLineInfo(0, 0, 0)
{
    // An opaque colour such as 0xFF0000FF is 4278190335, too large for a signed 32-bit integer,
    // hence the 64-bit read. Older records hold a TColor that must be converted.
    const ARGB color = Reader.FileVersion() >= 13 ? static_cast<ARGB>(Reader.ReadInt64())
                                           : ColorToARGB(static_cast<TColor>(Reader.ReadInteger()));
    const float relPos = float(Reader.ReadFiniteFloat());
    const float relWidth = float(Reader.ReadFiniteFloat());
    SetColor(color);
    SetRelPos(relPos);
    SetRelWidth(relWidth);
}

// Builds a new pen instead of copying the old one; its width and dash style need no transfer
// because DrawPath sets both each time.
TMultiLineInfo::TMultiLineInfo(const TMultiLineInfo& Source)
    : TMultiLineInfo(Source.FColor, Source.FRelPos, Source.FRelWidth)
{}

TMultiLineInfo::~TMultiLineInfo() = default;

void TMultiLineInfo::SetColor(ARGB Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    FPen->SetColor(Value);
}

void TMultiLineInfo::SetRelPos(float Value)
{
    if (Value == FRelPos)
        return;
    FRelPos = Value;
    UpdateCompound();
}

void TMultiLineInfo::SetRelWidth(float Value)
{
    if (Value == FRelWidth)
        return;
    FRelWidth = Value;
    UpdateCompound();
}

void TMultiLineInfo::UpdateCompound()
{
    // Start and end edge, not start and width: 0.4 and 0.2 give the band 0.4 to 0.6. The end is
    // capped at the pen's edge, so 0.8 and 0.5 give 0.8 to 1.0.
    const float bands[2] = {FRelPos, std::min(FRelPos + FRelWidth, 1.0f)};
    FPen->SetCompoundArray(bands, 2);
}

void TMultiLineInfo::DrawPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPExtPen* Pen)
{
    if (!Graphics || !Path || !Pen)
        return;
    FPen->SetWidth(Pen->GetWidth());
    FPen->SetExtDashStyle(Pen->GetExtDashStyle());
    Graphics->DrawPath(FPen.get(), Path);
}

void TMultiLineInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FColor);
    Writer.WriteFloat(FRelPos);
    Writer.WriteFloat(FRelWidth);
}

// ---------------------------------------------------------------- TMultiLineInfos

TMultiLineInfos::TMultiLineInfos() : FLines(std::make_unique<TObjPool<TMultiLineInfo>>(true, false))
{
    FLines->Add(new TMultiLineInfo(0xFF0000FF, 0.4f, 0.2f));
}

TMultiLineInfos::TMultiLineInfos(TReader& Reader)
    : FLines(std::make_unique<TObjPool<TMultiLineInfo>>(true, false))
{
    const int32_t count = Reader.ReadInteger();
    const qint64 left = Reader.KnownRemaining();
    // Every record takes at least one byte, so a count of 1000 with 40 bytes left is refused
    // before the loop starts. A negative left skips that comparison.
    if (count < 0 || (left >= 0 && count > left))
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    for (int32_t i = 0; i < count; ++i)
        Add(std::make_unique<TMultiLineInfo>(Reader));
}

TMultiLineInfos::TMultiLineInfos(const TMultiLineInfos& Source)
    : FLines(std::make_unique<TObjPool<TMultiLineInfo>>(true, false))
{
    Copy(Source);
}

TMultiLineInfos::~TMultiLineInfos() = default;

void TMultiLineInfos::Add(std::unique_ptr<TMultiLineInfo> Info)
{
    if (Info)
        FLines->Add(Info.release());
}

void TMultiLineInfos::Copy(const TMultiLineInfos& Source)
{
    // Without this check, Clear would empty the source before it is copied.
    if (&Source == this)
        return;
    FLines->Clear();
    for (int32_t i = 0; i < Source.Count(); ++i)
        FLines->Add(new TMultiLineInfo(*Source.FLines->Items(i)));
}

int32_t TMultiLineInfos::Count() const
{
    return FLines->Count();
}

void TMultiLineInfos::Delete(int32_t Index)
{
    FLines->Delete(Index);
}

void TMultiLineInfos::Exchange(int32_t Index1, int32_t Index2)
{
    FLines->Exchange(Index1, Index2);
}

void TMultiLineInfos::DrawPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPExtPen* Pen)
{
    // Index order is painting order: where stripes overlap, the later one covers the earlier.
    for (int32_t i = 0; i < FLines->Count(); ++i)
        FLines->Items(i)->DrawPath(Graphics, Path, Pen);
}

void TMultiLineInfos::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FLines->Count());
    for (int32_t i = 0; i < FLines->Count(); ++i)
        FLines->Items(i)->Write(Writer);
}

TMultiLineInfo* TMultiLineInfos::GetLine(int32_t Index) const
{
    return FLines->Items(Index);
}

void TMultiLineInfos::SetLine(int32_t Index, const TMultiLineInfo* Value)
{
    if (!Value)
        return;
    TMultiLineInfo* old = FLines->Items(Index);
    // Assigning a stripe to its own slot must stop here, or the caller's object would be deleted
    // below.
    if (old == Value)
        return;
    FLines->SetItems(Index, new TMultiLineInfo(*Value));
    delete old;
}
