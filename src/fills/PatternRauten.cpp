#include "fills/PatternRauten.h"

#include "foundation/Filer.h"
#include "fills/PatternFills.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/LineStyleBox.h"

namespace {

std::unique_ptr<TPatternFill> BlendFill(ARGB Color1, ARGB Color2)
{
    return std::make_unique<TPatternFill>(bfToOuter, Color1, Color2);
}

} // namespace

// ---------------------------------------------------------------- lozenges

TPatternRauten::TPatternRauten()
    : TPatternRepeat(ptRauten, true), FFill(std::make_unique<TPatternFill>()),
      FLine(std::make_unique<TLineStyle>(0xFF0000FF, 2, edsSolid, true))
{}

TPatternRauten::TPatternRauten(TReader& Reader) : TPatternRauten()
{
    ReadValues(Reader);
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
}

TPatternRauten::TPatternRauten(const TPatternRauten& Source)
    : TPatternRepeat(ptRauten, true), FStars(Source.FStars), FAnzahl(Source.FAnzahl),
      FGroesse(Source.FGroesse), FAngle(Source.FAngle), FFill(std::make_unique<TPatternFill>(*Source.FFill)),
      FLine(std::make_unique<TLineStyle>(*Source.FLine)), FBlendCenter(Source.FBlendCenter),
      FBlendReverse(Source.FBlendReverse), FOuterSize(2 * Source.FGroesse)
{
    AssignValues(&Source);
}

TPatternRauten::~TPatternRauten() = default;

void TPatternRauten::SetStars(bool Value)
{
    if (Value != FStars) {
        FStars = Value;
        FOuterSize = 2 * FGroesse;
    }
}

void TPatternRauten::SetAnzahl(int32_t Value)
{
    if (Value != FAnzahl) {
        FAnzahl = Value;
        FOuterSize = 2 * FGroesse;
    }
}

void TPatternRauten::SetGroesse(float Value)
{
    if (Value != FGroesse) {
        FGroesse = Value;
        FOuterSize = 2 * FGroesse;
    }
}

void TPatternRauten::ReadValues(TReader& Reader)
{
    TPatternRepeat::ReadValues(Reader);
    FStars = Reader.ReadBoolean();
    FAnzahl = Reader.ReadInteger();
    FGroesse = float(Reader.ReadFloat());
    FAngle = float(Reader.ReadFloat());
    FBlendCenter = Reader.ReadBoolean();
    FBlendReverse = Reader.ReadBoolean();
    FOuterSize = 2 * FGroesse;
}

void TPatternRauten::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    Writer.WriteBoolean(FStars);
    Writer.WriteInteger(FAnzahl);
    Writer.WriteFloat(FGroesse);
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FBlendCenter);
    Writer.WriteBoolean(FBlendReverse);
    FFill->Write(Writer);
    FLine->Write(Writer);
}

void TPatternRauten::Draw(TMyGraphics*, const TGPRectF&) {}

void TPatternRauten::Draw(TMyGraphics*, const TGPRectF&, const TFillBasic*) {}

TGPRectF TPatternRauten::ElementBounds() const
{
    return TGPRectF{0, 0, FOuterSize, FOuterSize};
}

// ---------------------------------------------------------------- Christmas stars

TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(ARGB Color1, ARGB Color2)
    : FLine(std::make_unique<TLineStyle>(Color1, 2, edsSolid, false)), FFill(BlendFill(Color1, Color2))
{}

TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(TReader& Reader)
{
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
    SpitzenMin = Reader.ReadInteger();
    SpitzenMax = Reader.ReadInteger();
    SizeMin = float(Reader.ReadFloat());
    SizeMax = float(Reader.ReadFloat());
    AngleMin = float(Reader.ReadFloat());
    AngleMax = float(Reader.ReadFloat());
    SharpMin = float(Reader.ReadFloat());
    SharpMax = float(Reader.ReadFloat());
    Abrundung = float(Reader.ReadFloat());
    BlendCenter = Reader.ReadBoolean();
    BlendReverse = Reader.ReadBoolean();
}

TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(const TPatternXmasStarTypeInfo& Source)
    : SpitzenMin(Source.SpitzenMin), SpitzenMax(Source.SpitzenMax), SizeMin(Source.SizeMin),
      SizeMax(Source.SizeMax), AngleMin(Source.AngleMin), AngleMax(Source.AngleMax),
      SharpMin(Source.SharpMin), SharpMax(Source.SharpMax), Abrundung(Source.Abrundung),
      BlendCenter(Source.BlendCenter), BlendReverse(Source.BlendReverse),
      FLine(std::make_unique<TLineStyle>(*Source.FLine)), FFill(std::make_unique<TPatternFill>(*Source.FFill))
{}

TPatternXmasStarTypeInfo::~TPatternXmasStarTypeInfo() = default;

void TPatternXmasStarTypeInfo::Write(TWriter& Writer) const
{
    FFill->Write(Writer);
    FLine->Write(Writer);
    Writer.WriteInteger(SpitzenMin);
    Writer.WriteInteger(SpitzenMax);
    for (float v : {SizeMin, SizeMax, AngleMin, AngleMax, SharpMin, SharpMax, Abrundung})
        Writer.WriteFloat(v);
    Writer.WriteBoolean(BlendCenter);
    Writer.WriteBoolean(BlendReverse);
}

TPatternXmasStar::TPatternXmasStar() : TPatternRepeat(ptXmasStar, true)
{
    SetStagger(true);
    auto weih = std::make_unique<TPatternXmasStarTypeInfo>(0xFFC0C0C0, 0xFFF5F5F5);
    auto abgr = std::make_unique<TPatternXmasStarTypeInfo>(0xFFFFD700, 0xFFFFFF00);
    abgr->SpitzenMin = abgr->SpitzenMax = 5;
    abgr->SizeMin = 75;
    abgr->SizeMax = 120;
    abgr->AngleMin = abgr->AngleMax = 15;
    abgr->SharpMin = abgr->SharpMax = 30;
    abgr->Abrundung = 0.2f;
    auto konk = std::make_unique<TPatternXmasStarTypeInfo>(0xFF1E90FF, 0xFFB0E0E6);
    konk->SizeMin = 75;
    konk->SizeMax = 120;
    konk->SharpMin = konk->SharpMax = 70;
    FStarTypeInfo = {std::move(weih), std::move(abgr), std::move(konk)};
}

TPatternXmasStar::TPatternXmasStar(TReader& Reader) : TPatternXmasStar()
{
    ReadValues(Reader);
}

TPatternXmasStar::TPatternXmasStar(const TPatternXmasStar& Source)
    : TPatternRepeat(ptXmasStar, true), FDoRepeat(Source.FDoRepeat), FSternTyp(Source.FSternTyp),
      FAnzahlSterne(Source.FAnzahlSterne), FSternArten(Source.FSternArten),
      FVerteilMuster(Source.FVerteilMuster), FVerteilInverse(Source.FVerteilInverse),
      FVollstaendig(Source.FVollstaendig)
{
    AssignValues(&Source);
    for (size_t i = 0; i < FStarTypeInfo.size(); ++i)
        FStarTypeInfo[i] = std::make_unique<TPatternXmasStarTypeInfo>(*Source.FStarTypeInfo[i]);
}

TPatternXmasStar::~TPatternXmasStar() = default;

void TPatternXmasStar::SetSternArten(bool Abgr, bool Konk, bool Weih)
{
    FSternArten.clear();
    if (Weih)
        FSternArten.push_back(pwtWeihnachts);
    if (Abgr)
        FSternArten.push_back(pwtAbgerundet);
    if (Konk)
        FSternArten.push_back(pwtKonkav);
}

void TPatternXmasStar::ReadValues(TReader& Reader)
{
    TPatternRepeat::ReadValues(Reader);
    for (auto& info : FStarTypeInfo)
        info = std::make_unique<TPatternXmasStarTypeInfo>(Reader);
    FDoRepeat = Reader.ReadBoolean();
    FSternTyp = TPatternWeihSternTyp(ReadPatternOrdinal(Reader, 3));
    FAnzahlSterne = Reader.ReadInteger();
    const int32_t n = Reader.ReadInteger();
    const qint64 left = Reader.KnownRemaining();
    if (n < 0 || (left >= 0 && n > left))
        PatternValueError();
    FSternArten.clear();
    for (int32_t i = 0; i < n; ++i)
        FSternArten.push_back(TPatternWeihSternTyp(ReadPatternOrdinal(Reader, 3)));
    FVerteilMuster = TBlendFillType(ReadPatternOrdinal(Reader, BlendFillTypeCount));
    FVerteilInverse = Reader.ReadBoolean();
    FVollstaendig = Reader.ReadBoolean();
}

void TPatternXmasStar::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    for (const auto& info : FStarTypeInfo)
        info->Write(Writer);
    Writer.WriteBoolean(FDoRepeat);
    Writer.WriteInteger(int32_t(FSternTyp));
    Writer.WriteInteger(FAnzahlSterne);
    Writer.WriteInteger(int64_t(FSternArten.size()));
    for (TPatternWeihSternTyp t : FSternArten)
        Writer.WriteInteger(int32_t(t));
    Writer.WriteInteger(int32_t(FVerteilMuster));
    Writer.WriteBoolean(FVerteilInverse);
    Writer.WriteBoolean(FVollstaendig);
}

void TPatternXmasStar::Draw(TMyGraphics*, const TGPRectF&) {}

void TPatternXmasStar::Draw(TMyGraphics*, const TGPRectF&, const TFillBasic*) {}
