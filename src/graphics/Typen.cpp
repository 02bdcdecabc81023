/*
 * Implements three option records that share one pattern. Setters go through Change, which stores
 * and notifies only on a difference, while Read, Write and Assign leave the walk over the values
 * to the field helpers. Each record's Fields list fixes the stream order, so reordering it changes
 * what existing data means. The handler is optional and is tested before each call.
 */
#include "graphics/Typen.h"

#include "foundation/Filer.h"
#include "foundation/RecordFields.h"

#include <utility>

namespace {

// Stores value when it differs (a NaN never equals the stored value) and
// tells the owner.
template <class Record, class Value>
void Change(Record* record, Value& field, Value value, const std::function<void(Record*)>& onChanged)
{
    // The comparison is exact, without tolerance for floats, so setting the stored value again is
    // silent and a handler that writes the same value back does not loop.
    if (field == value)
        return;
    // Stored before the handler runs, so the handler already reads the new value through the
    // getter.
    field = value;
    if (onChanged)
        onChanged(record);
}

} // namespace

// ---------------------------------------------------------------- TBuchtungenInfos

TBuchtungenInfos::TBuchtungenInfos() = default;

// Starts from working values, whereas the default constructor leaves zeros and no handler. The
// handler is not called during construction.
TBuchtungenInfos::TBuchtungenInfos(TChangedEvent onChanged)
    : FBuchtungO(50), FBuchtungR(0), FBuchtungU(50), FBuchtungL(0), FOnChanged(std::move(onChanged))
{}

void TBuchtungenInfos::Read(TReader& reader)
{
    // The reader's file version goes along because the record itself stores none.
    ReadFields(*this, reader, reader.FileVersion());
}

void TBuchtungenInfos::Write(TWriter& writer) const
{
    WriteFields(*this, writer);
}

void TBuchtungenInfos::Assign(const TBuchtungenInfos& source)
{
    AssignFields(*this, source);
    // Fires once for the whole record, even when no value differed, unlike the setters. The
    // handler gets this record, not the source.
    if (FOnChanged)
        FOnChanged(this);
}

void TBuchtungenInfos::SetBuchtungO(float value)
{
    Change(this, FBuchtungO, value, FOnChanged);
}

void TBuchtungenInfos::SetBuchtungR(float value)
{
    Change(this, FBuchtungR, value, FOnChanged);
}

void TBuchtungenInfos::SetBuchtungU(float value)
{
    Change(this, FBuchtungU, value, FOnChanged);
}

void TBuchtungenInfos::SetBuchtungL(float value)
{
    Change(this, FBuchtungL, value, FOnChanged);
}

// ---------------------------------------------------------------- TPolygonInfos

TPolygonInfos::TPolygonInfos() = default;

// These starting values differ from the zeros and false of the default constructor, so the choice
// of constructor matters for a record that is never read or assigned.
TPolygonInfos::TPolygonInfos(TChangedEvent onChanged)
    : FEcken(5), FDrehung(0), FSchaerfe(50), FAbrundung(0.2f), FRelativ(true), FRelValue(25),
      FOnChanged(std::move(onChanged))
{}

void TPolygonInfos::Read(TReader& reader)
{
    ReadFields(*this, reader, reader.FileVersion());
}

void TPolygonInfos::Write(TWriter& writer) const
{
    WriteFields(*this, writer);
}

void TPolygonInfos::Assign(const TPolygonInfos& source)
{
    AssignFields(*this, source);
    if (FOnChanged)
        FOnChanged(this);
}

void TPolygonInfos::SetEcken(int32_t value)
{
    // Stored as given, without a range check. From the starting value 5, setting 5 does nothing,
    // while setting 6 stores it and fires once.
    Change(this, FEcken, value, FOnChanged);
}

void TPolygonInfos::SetDrehung(float value)
{
    Change(this, FDrehung, value, FOnChanged);
}

void TPolygonInfos::SetAbrundung(float value)
{
    Change(this, FAbrundung, value, FOnChanged);
}

void TPolygonInfos::SetSchaerfe(float value)
{
    Change(this, FSchaerfe, value, FOnChanged);
}

void TPolygonInfos::SetRelativ(bool value)
{
    // Switches the flag alone; FRelValue keeps its number and is not converted.
    Change(this, FRelativ, value, FOnChanged);
}

void TPolygonInfos::SetRelValue(int32_t value)
{
    Change(this, FRelValue, value, FOnChanged);
}

// ---------------------------------------------------------------- TRundungenInfos

TRundungenInfos::TRundungenInfos() = default;

// All five flags start as true here but as false in the default constructor.
TRundungenInfos::TRundungenInfos(TChangedEvent onChanged)
    : FEckeOL(true), FEckeOR(true), FEckeUL(true), FEckeUR(true), FRundungG(true), FRundungA(50),
      FRundungH(50), FRundungV(100), FOnChanged(std::move(onChanged))
{}

void TRundungenInfos::Read(TReader& reader)
{
    ReadFields(*this, reader, reader.FileVersion());
}

void TRundungenInfos::Write(TWriter& writer) const
{
    WriteFields(*this, writer);
}

void TRundungenInfos::Assign(const TRundungenInfos& source)
{
    AssignFields(*this, source);
    // One notification covers all eight values, where eight setter calls could fire up to eight
    // times and show the handler half-changed states.
    if (FOnChanged)
        FOnChanged(this);
}

void TRundungenInfos::SetEckeOL(bool value)
{
    Change(this, FEckeOL, value, FOnChanged);
}

void TRundungenInfos::SetEckeOR(bool value)
{
    Change(this, FEckeOR, value, FOnChanged);
}

void TRundungenInfos::SetEckeUL(bool value)
{
    Change(this, FEckeUL, value, FOnChanged);
}

void TRundungenInfos::SetEckeUR(bool value)
{
    Change(this, FEckeUR, value, FOnChanged);
}

void TRundungenInfos::SetRundungG(bool value)
{
    // Changes only this flag; FRundungA, FRundungH and FRundungV keep their values, so switching
    // back loses nothing.
    Change(this, FRundungG, value, FOnChanged);
}

void TRundungenInfos::SetRundungA(float value)
{
    Change(this, FRundungA, value, FOnChanged);
}

void TRundungenInfos::SetRundungH(float value)
{
    Change(this, FRundungH, value, FOnChanged);
}

void TRundungenInfos::SetRundungV(float value)
{
    Change(this, FRundungV, value, FOnChanged);
}
