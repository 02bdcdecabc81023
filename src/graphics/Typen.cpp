#include "graphics/Typen.h"

#include "foundation/Filer.h"

#include <utility>

namespace {

// Stores value when it differs (a NaN never equals the stored value) and
// tells the owner.
template <class Record, class Value>
void Change(Record* record, Value& field, Value value, const std::function<void(Record*)>& onChanged)
{
    if (field == value)
        return;
    field = value;
    if (onChanged)
        onChanged(record);
}

float ReadSingle(TReader& reader)
{
    return static_cast<float>(reader.ReadFloat());
}

} // namespace

// ---------------------------------------------------------------- TBuchtungenInfos

TBuchtungenInfos::TBuchtungenInfos() = default;

TBuchtungenInfos::TBuchtungenInfos(TChangedEvent onChanged)
    : FBuchtungO(50), FBuchtungR(0), FBuchtungU(50), FBuchtungL(0), FOnChanged(std::move(onChanged))
{}

void TBuchtungenInfos::Read(TReader& reader)
{
    FBuchtungO = ReadSingle(reader);
    FBuchtungR = ReadSingle(reader);
    FBuchtungU = ReadSingle(reader);
    FBuchtungL = ReadSingle(reader);
}

void TBuchtungenInfos::Write(TWriter& writer) const
{
    writer.WriteFloat(FBuchtungO);
    writer.WriteFloat(FBuchtungR);
    writer.WriteFloat(FBuchtungU);
    writer.WriteFloat(FBuchtungL);
}

void TBuchtungenInfos::Assign(const TBuchtungenInfos& source)
{
    FBuchtungO = source.FBuchtungO;
    FBuchtungR = source.FBuchtungR;
    FBuchtungU = source.FBuchtungU;
    FBuchtungL = source.FBuchtungL;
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

TPolygonInfos::TPolygonInfos(TChangedEvent onChanged)
    : FEcken(5), FDrehung(0), FSchaerfe(50), FAbrundung(0.2f), FRelativ(true), FRelValue(25),
      FOnChanged(std::move(onChanged))
{}

void TPolygonInfos::Read(TReader& reader)
{
    FEcken = reader.ReadInteger();
    FDrehung = ReadSingle(reader);
    FSchaerfe = ReadSingle(reader);
    FAbrundung = ReadSingle(reader);
    FRelativ = reader.ReadBoolean();
    FRelValue = reader.ReadInteger();
}

void TPolygonInfos::Write(TWriter& writer) const
{
    writer.WriteInteger(FEcken);
    writer.WriteFloat(FDrehung);
    writer.WriteFloat(FSchaerfe);
    writer.WriteFloat(FAbrundung);
    writer.WriteBoolean(FRelativ);
    writer.WriteInteger(FRelValue);
}

void TPolygonInfos::Assign(const TPolygonInfos& source)
{
    FEcken = source.FEcken;
    FDrehung = source.FDrehung;
    FSchaerfe = source.FSchaerfe;
    FAbrundung = source.FAbrundung;
    FRelativ = source.FRelativ;
    FRelValue = source.FRelValue;
    if (FOnChanged)
        FOnChanged(this);
}

void TPolygonInfos::SetEcken(int32_t value)
{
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
    Change(this, FRelativ, value, FOnChanged);
}

void TPolygonInfos::SetRelValue(int32_t value)
{
    Change(this, FRelValue, value, FOnChanged);
}

// ---------------------------------------------------------------- TRundungenInfos

TRundungenInfos::TRundungenInfos() = default;

TRundungenInfos::TRundungenInfos(TChangedEvent onChanged)
    : FEckeOL(true), FEckeOR(true), FEckeUL(true), FEckeUR(true), FRundungG(true), FRundungA(50),
      FRundungH(50), FRundungV(100), FOnChanged(std::move(onChanged))
{}

void TRundungenInfos::Read(TReader& reader)
{
    FEckeOL = reader.ReadBoolean();
    FEckeOR = reader.ReadBoolean();
    FEckeUL = reader.ReadBoolean();
    FEckeUR = reader.ReadBoolean();
    FRundungG = reader.ReadBoolean();
    FRundungA = ReadSingle(reader);
    FRundungH = ReadSingle(reader);
    FRundungV = ReadSingle(reader);
}

void TRundungenInfos::Write(TWriter& writer) const
{
    writer.WriteBoolean(FEckeOL);
    writer.WriteBoolean(FEckeOR);
    writer.WriteBoolean(FEckeUL);
    writer.WriteBoolean(FEckeUR);
    writer.WriteBoolean(FRundungG);
    writer.WriteFloat(FRundungA);
    writer.WriteFloat(FRundungH);
    writer.WriteFloat(FRundungV);
}

void TRundungenInfos::Assign(const TRundungenInfos& source)
{
    FEckeOL = source.FEckeOL;
    FEckeOR = source.FEckeOR;
    FEckeUL = source.FEckeUL;
    FEckeUR = source.FEckeUR;
    FRundungG = source.FRundungG;
    FRundungA = source.FRundungA;
    FRundungH = source.FRundungH;
    FRundungV = source.FRundungV;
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
