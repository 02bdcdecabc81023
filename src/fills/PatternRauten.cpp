/*
 * Builds, stores and paints two patterns: lozenges, joined into stars or interlocking blocks, and
 * Christmas stars, repeated evenly or scattered at random. Where an element is repeated, the base
 * class lays it out and ElementBounds reports FOuterSize, which therefore has to be current before
 * the base draws. Lozenge blocks and scattered stars bypass that layout and compute their own
 * centres. Scattered stars are placed on the first draw and kept in FRandomStars until the
 * rectangle changes or Verteilen empties the list. Pens exist only while a draw runs, and the
 * stream constructors read values in the order in which Write puts them out.
 */
#include "fills/PatternRauten.h"

#include "fills/BlendFill_DC.h"
#include "fills/FillTypes.h"
#include "fills/PatternAngles.h"
#include "fills/PatternFills.h"
#include "fills/PatternShapes.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "graphics/Colors.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Whether Step moves From in single precision.
bool Moves(float From, float Step)
{
    // The sum is formed in double and then rounded to float, as the loops do it. From 16777216 a
    // step of 1 rounds back to 16777216, so the answer is false. Zero, negative and NaN steps fail
    // too.
    return std::isfinite(From) && float(double(From) + Step) > From;
}

// b when a = b, else a whole number of steps of Random above the smaller one.
int32_t RandInt(int32_t a, int32_t b)
{
    if (a == b)
        return b;
    // The bounds may come in either order. For 5 and 8 the span is 4, so a Random(4) of 0 to 3
    // gives 5 to 8. The difference is taken in 64 bits because it can exceed int32_t, and the span
    // is capped to fit Random's argument.
    const int64_t span = std::min<int64_t>(std::llabs(int64_t(b) - a) + 1, INT32_MAX);
    return int32_t(std::min<int64_t>(int64_t(std::min(a, b)) + Random(int32_t(span)), INT32_MAX));
}

// The result keeps the fraction of the smaller bound and rises in whole steps: 10 and 12.4 give a
// span of round(2.4) + 1 = 3, hence 10, 11 or 12. Equal or non-finite bounds return b without
// drawing a number.
float RandFloat(float a, float b)
{
    if (a == b || !std::isfinite(a) || !std::isfinite(b))
        return b;
    const double span = std::min(std::round(std::fabs(double(b) - a)) + 1, double(INT32_MAX));
    return float(std::min(a, b) + double(Random(int32_t(span))));
}

// Compares exactly, with no tolerance, so even a tiny change of the rectangle counts as a new one.
// A NaN member never matches.
bool SameRect(const TGPRectF& A, const TGPRectF& B)
{
    return A.X == B.X && A.Y == B.Y && A.Width == B.Width && A.Height == B.Height;
}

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

// The delegated constructor supplies defaults first. The line and fill follow the plain values in
// the stream, so both are read after ReadValues and replace the default objects.
TPatternRauten::TPatternRauten(TReader& Reader) : TPatternRauten()
{
    ReadValues(Reader);
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
}

// Fill and line are cloned so that the two patterns share nothing they own. FOuterSize is derived
// again from the copied FGroesse.
TPatternRauten::TPatternRauten(const TPatternRauten& Source)
    : TPatternRepeat(ptRauten, true), FFill(std::make_unique<TPatternFill>(*Source.FFill)),
      FLine(std::make_unique<TLineStyle>(*Source.FLine))
{
    AssignValues(&Source);
    AssignFields(*this, Source);
    FOuterSize = 2 * FGroesse;
}

TPatternRauten::~TPatternRauten() = default;

// A lozenge reaches FGroesse from the centre, so a star spans twice that: 40 gives 80. The setters
// restore this value because drawing relies on it through ElementBounds.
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

// Reads only the plain values; the fill and line stay in the stream for the constructor. The outer
// size must be computed last, once FGroesse has arrived.
void TPatternRauten::ReadValues(TReader& Reader)
{
    TPatternRepeat::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
    FOuterSize = 2 * FGroesse;
}

void TPatternRauten::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    WriteFields(*this, Writer);
    FFill->Write(Writer);
    FLine->Write(Writer);
}

// G is the long diagonal from apex to tip, and Half the angle between it and a side. Each side is
// G / (2 cos Half): G = 30 and Half = 30 give about 17.32, which puts the side corners level with
// the middle of the diagonal. The corners are returned in order round the outline, as AddPolygon
// needs them.
std::array<TGPPointF, 4> TPatternRauten::Corners(const TLozenge& Lozenge, float G)
{
    const TGPPointF& a = Lozenge.Apex;
    const TGPPointF e{float(a.X + G / (2 * std::cos(Lozenge.Half * kPatternDegToRad))), a.Y};
    const TGPPointF tip{a.X + G, a.Y};
    return {a, RotatePoint(a, e, (Lozenge.Direction - Lozenge.Half) * kPatternDegToRad),
            RotatePoint(a, tip, Lozenge.Direction * kPatternDegToRad),
            RotatePoint(a, e, (Lozenge.Direction + Lozenge.Half) * kPatternDegToRad)};
}

std::vector<TPatternRauten::TLozenge> TPatternRauten::Lozenges(const TGPPointF& Center) const
{
    std::vector<TLozenge> result;
    if (FStars) {
        if (FAnzahl < 1)
            return result;
        // The cap limits the work for a huge count. The angles still come from the uncapped
        // FAnzahl, so the lozenges keep their true width and spacing.
        const int32_t n = std::min(FAnzahl, MaxLozenges);
        // Half of each lozenge's share of the circle, so neighbours touch along their sides. Six
        // lozenges have a half angle of 30 and axes 60 degrees apart, the first pointing straight
        // up when FAngle is 0.
        const double half = 180.0 / FAnzahl;
        for (int32_t i = 0; i < n; ++i)
            result.push_back({Center, -90.0 - FAngle + i * 360.0 / FAnzahl, half});
        return result;
    }
    // The long diagonals of the three lozenges form an equilateral triangle standing on Center.
    // With FGroesse 40 its corners lie at (-20, 0), (20, 0) and (0, -34.64) from there, and the
    // lozenges meet in its middle at (0, -11.55).
    const float g = FGroesse / 2;
    result.push_back({TGPPointF{Center.X - g, Center.Y}, 300, 30});
    result.push_back({TGPPointF{Center.X + g, Center.Y}, 180, 30});
    result.push_back({TGPPointF{Center.X + g, Center.Y}, 240, 30});
    return result;
}

// Adds the lozenges in drawing coordinates to one path, without resetting it; DrawElement instead
// paints them one at a time.
void TPatternRauten::AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path)
{
    for (const TLozenge& l : Lozenges(Center)) {
        const auto corners = Corners(l, FGroesse);
        Path->AddPolygon(corners.data(), 4);
    }
}

void TPatternRauten::DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center)
{
    for (const TLozenge& l : Lozenges(Center)) {
        Path->Reset();
        // The shape is built at the origin with direction 0 and put in place by the transform. Its
        // bounds are then those of the unturned lozenge, and the gradient turns along with it.
        const auto corners = Corners(TLozenge{TGPPointF{0, 0}, 0, l.Half}, FGroesse);
        Path->AddPolygon(corners.data(), 4);
        TGPRectF bounds;
        Path->GetBounds(&bounds);
        // Restores the transform after each lozenge; otherwise the shifts and turns would add up.
        // Translating before rotating makes the lozenge turn about its own apex.
        const TGPStateGuard state(Graphics);
        Graphics->TranslateTransform(l.Apex.X, l.Apex.Y);
        Graphics->RotateTransform(float(l.Direction));
        PaintPatternElement(Graphics, Path, bounds, *FFill, FBlendCenter, FBlendReverse, FLinePen.get());
    }
}

std::vector<TGPPointF> TPatternRauten::BlockCenters(const TGPRectF& OutRect) const
{
    std::vector<TGPPointF> centers;
    const float g = FGroesse;
    // The row distance is the height of the block's triangle, g x sin 120. For g = 40 the rows are
    // 34.64 apart, and every second row starts 20 further left, which makes the blocks interlock.
    const float f = RotatePoint(TGPPointF{0, 0}, TGPPointF{g, 0}, 120 * kPatternDegToRad).Y;
    // The negated comparisons also catch NaN, which would pass a test such as g <= 0.
    if (!(g > 0) || !std::isfinite(g) || !(f > 0))
        return centers;
    // The limits lie one step beyond the rectangle because a block reaches up and to both sides of
    // its centre, so a centre outside can still show inside.
    const float right = float(double(OutRect.X) + OutRect.Width + g);
    const float bottom = float(double(OutRect.Y) + OutRect.Height + f);
    const float x0 = float(double(OutRect.X) + OffsetX());
    const float x1 = float(double(OutRect.X) - g / 2.0 + OffsetX());
    float y = float(double(OutRect.Y) + g / 2.0 + OffsetY());
    // A step lost in single precision would never end; the largest values lie at the ends.
    if (!Moves(std::min(x0, x1), g) || !Moves(right, g) || !Moves(y, f) || !Moves(bottom, f))
        return centers;
    for (bool second = false; y < bottom; second = !second) {
        for (float x = second ? x1 : x0; x < right; x = float(double(x) + g))
            centers.push_back(TGPPointF{x, y});
        y = float(double(y) + f);
    }
    return centers;
}

void TPatternRauten::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    // Starts the fill's colour sequence at the same point in each draw, so repainting does not
    // shift the colours.
    FFill->ResetColorIdx(0);
    const TPatternPenScope pen(FLinePen, *FLine);
    // Only stars use the base class's layout; the blocks need the offset rows of BlockCenters.
    if (FStars) {
        TPatternRepeat::Draw(Graphics, OutRect);
        return;
    }
    TGPGraphicsPath path(FillModeAlternate);
    for (const TGPPointF& c : BlockCenters(OutRect))
        DrawElement(Graphics, &path, c);
}

// Only the extent matters here, so the square is given at the origin.
TGPRectF TPatternRauten::ElementBounds() const
{
    return TGPRectF{0, 0, FOuterSize, FOuterSize};
}

// ---------------------------------------------------------------- Christmas stars

TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(ARGB Color1, ARGB Color2)
    : FLine(std::make_unique<TLineStyle>(Color1, 2, edsSolid, false)), FFill(BlendFill(Color1, Color2))
{}

// One ReadFields call takes in the whole kind, matching the single WriteFields call in Write; no
// line or fill is read separately as it is for the lozenges.
TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

// The pen and the random-size flag are left out: CreatePen makes the one for a draw, and
// PlaceStars sets the other before placing.
TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(const TPatternXmasStarTypeInfo& Source)
    : SpitzenMin(Source.SpitzenMin), SpitzenMax(Source.SpitzenMax), SizeMin(Source.SizeMin),
      SizeMax(Source.SizeMax), AngleMin(Source.AngleMin), AngleMax(Source.AngleMax),
      SharpMin(Source.SharpMin), SharpMax(Source.SharpMax), Abrundung(Source.Abrundung),
      BlendCenter(Source.BlendCenter), BlendReverse(Source.BlendReverse),
      FLine(std::make_unique<TLineStyle>(*Source.FLine)), FFill(std::make_unique<TPatternFill>(*Source.FFill))
{}

TPatternXmasStarTypeInfo::~TPatternXmasStarTypeInfo() = default;

void TPatternXmasStarTypeInfo::CreatePen()
{
    // An unused line gives a null pen, and this also replaces a pen left from before.
    FLinePen = FLine->Used() ? FLine->CreatePen() : nullptr;
}

void TPatternXmasStarTypeInfo::FreePen()
{
    FLinePen.reset();
}

// ---------------------------------------------------------------- a placed star

TPatternXmasStarInfo::TPatternXmasStarInfo(TPatternWeihSternTyp Typ)
    : SternTyp(Typ), FPath(std::make_unique<TGPGraphicsPath>())
{}

TPatternXmasStarInfo::TPatternXmasStarInfo(const TPatternXmasStarInfo& Source)
    : SternTyp(Source.SternTyp), Center(Source.Center), Groesse(Source.Groesse), Spitzen(Source.Spitzen),
      Drehung(Source.Drehung), Schaerfe(Source.Schaerfe), Abrundung(Source.Abrundung),
      FPath(std::make_unique<TGPGraphicsPath>())
{
    // The copy takes the finished outline instead of computing it again, so it matches the source
    // even if UpdatePath has not run since its last change.
    FPath->AddPath(Source.FPath.get(), false);
}

TPatternXmasStarInfo::~TPatternXmasStarInfo() = default;

// Appends to Path without resetting it; a caller that reuses a path must clear it first.
void TPatternXmasStarInfo::GetPath(TGPGraphicsPath* Path, float Scale) const
{
    // Point counts from a file are bounded as the lozenges of a star are.
    const int32_t n = std::min(Spitzen, TPatternRauten::MaxLozenges);
    // Scale changes only the diameter; the number of points, turn and sharpness stay as they are.
    const float d = Groesse * Scale;
    switch (SternTyp) {
    case pwtWeihnachts:
        AddXmasStarPath(Center, Path, n, d, Drehung, Schaerfe);
        break;
    case pwtAbgerundet:
        AddRoundedStarPath(Center, Path, n, d, Drehung, Schaerfe, Abrundung);
        break;
    case pwtKonkav:
        AddConcaveStarPath(Center, Path, n, d, Drehung, Schaerfe);
        break;
    }
}

// Has to run after a change of centre, size or shape, because scattered stars are painted from the
// stored path and not from these values.
void TPatternXmasStarInfo::UpdatePath()
{
    FPath->Reset();
    GetPath(FPath.get(), 1);
}

// Shrinks the star in place, neighbour by neighbour, so a false result may leave it partly shrunk.
// PlaceStar copes with that by drawing a new size at each attempt.
bool TPatternXmasStarInfo::ShrinkIsOK(const std::vector<const TPatternXmasStarInfo*>& Conflicts, float MinSize)
{
    for (const TPatternXmasStarInfo* s : Conflicts) {
        // The missing distance. With radii 50 and 40 and centres 100 apart, b is 1.2 x 90 - 100 =
        // 8: the diameter falls from 100 to 84, and the required 1.2 x 82 = 98.4 now fits.
        const float b = 1.2f * (Radius() + s->Radius()) - PointDistance(Center, s->Center);
        if (!(b > 0) || Groesse - 2 * b < MinSize)
            return false;
        SetRadius(Radius() - b);
    }
    return true;
}

void TPatternXmasStarTypeInfo::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

TPatternXmasStar::TPatternXmasStar() : TPatternRepeat(ptXmasStar, true)
{
    SetStagger(true);
    auto weih = std::make_unique<TPatternXmasStarTypeInfo>(0xFFC0C0C0, 0xFFF5F5F5);
    auto abgr = std::make_unique<TPatternXmasStarTypeInfo>(0xFFFFD700, 0xFFFFFF00);
    // Equal bounds switch off the variation, since RandInt and RandFloat then return the bound
    // itself.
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
    // This order is also the stream order, as ReadValues and Write both walk the array from the
    // front.
    FStarTypeInfo = {std::move(weih), std::move(abgr), std::move(konk)};
}

TPatternXmasStar::TPatternXmasStar(TReader& Reader) : TPatternXmasStar()
{
    ReadValues(Reader);
}

// Kinds and placed stars are cloned one by one, as both are held through owning pointers.
TPatternXmasStar::TPatternXmasStar(const TPatternXmasStar& Source)
    : TPatternRepeat(ptXmasStar, true), FDoRepeat(Source.FDoRepeat), FSternTyp(Source.FSternTyp),
      FAnzahlSterne(Source.FAnzahlSterne), FSternArten(Source.FSternArten),
      FVerteilMuster(Source.FVerteilMuster), FVerteilInverse(Source.FVerteilInverse),
      FVollstaendig(Source.FVollstaendig), FOuterSize(Source.FOuterSize)
{
    AssignValues(&Source);
    for (size_t i = 0; i < FStarTypeInfo.size(); ++i)
        FStarTypeInfo[i] = std::make_unique<TPatternXmasStarTypeInfo>(*Source.FStarTypeInfo[i]);
    for (const auto& star : Source.FRandomStars)
        FRandomStars.push_back(std::make_unique<TPatternXmasStarInfo>(*star));
}

TPatternXmasStar::~TPatternXmasStar() = default;

// The list is filled in a fixed order that differs from the parameters. With all three false it
// stays empty and PlaceStars places nothing. Stars already placed remain until the next placement.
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
    // Checks the count before the loop, so a damaged one cannot make the list grow without limit.
    // A negative remainder means the length is not known, and then only the sign is tested.
    if (n < 0 || (left >= 0 && n > left))
        PatternValueError();
    FSternArten.clear();
    for (int32_t i = 0; i < n; ++i)
        FSternArten.push_back(TPatternWeihSternTyp(ReadPatternOrdinal(Reader, 3)));
    FVerteilMuster = TBlendFillType(ReadPatternOrdinal(Reader, BlendFillTypeCount));
    FVerteilInverse = Reader.ReadBoolean();
    FVollstaendig = Reader.ReadBoolean();
}

// The scattered stars themselves are not written; a pattern built from the stream places new ones
// when it is drawn.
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

// Only empties the list; EnsurePlaced sees that and scatters anew at the next draw.
void TPatternXmasStar::Verteilen()
{
    FRandomStars.clear();
}

TGPRectF TPatternXmasStar::ElementBounds() const
{
    return TGPRectF{0, 0, FOuterSize, FOuterSize};
}

// Takes the upper bound of each range, so all repeated stars look alike and SizeMax is the size
// that Draw reports to the layout.
void TPatternXmasStar::AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path)
{
    const TPatternXmasStarTypeInfo& t = *TypeInfo(FSternTyp);
    TPatternXmasStarInfo star(FSternTyp);
    star.Center = Center;
    star.Spitzen = t.SpitzenMax;
    star.Groesse = t.SizeMax;
    star.Drehung = t.AngleMax;
    star.Schaerfe = t.SharpMax;
    star.Abrundung = t.Abrundung;
    star.GetPath(Path, 1);
}

void TPatternXmasStar::PaintStar(TMyGraphics* Graphics, const TGPGraphicsPath* Path, TPatternWeihSternTyp Typ,
                                 const TGPPointF& Center, float Diameter)
{
    TPatternXmasStarTypeInfo& t = *TypeInfo(Typ);
    // The gradient area is the square around the star's full circle, not the bounds of its path,
    // so it stays centred whatever the turn or number of points.
    const TGPRectF r{Center.X - Diameter / 2, Center.Y - Diameter / 2, Diameter, Diameter};
    PaintPatternElement(Graphics, Path, r, *t.Fill(), t.BlendCenter, t.BlendReverse, t.LinePen());
}

void TPatternXmasStar::DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center)
{
    Path->Reset();
    AddElementPath(Center, Path);
    PaintStar(Graphics, Path, FSternTyp, Center, TypeInfo(FSternTyp)->SizeMax);
}

namespace {

// The pens of the kinds for the time of one draw, freed also on an exception.
struct TStarPens
{
    // These pointers are borrowed: the kinds belong to the pattern, which has to outlive this
    // object.
    std::vector<TPatternXmasStarTypeInfo*> Kinds;
    explicit TStarPens(std::vector<TPatternXmasStarTypeInfo*> Infos) : Kinds(std::move(Infos))
    {
        for (auto* k : Kinds)
            k->CreatePen();
    }
    ~TStarPens()
    {
        for (auto* k : Kinds)
            k->FreePen();
    }
    // A copy would release the pens at its own end while the first object still needs them.
    TStarPens(const TStarPens&) = delete;
    TStarPens& operator=(const TStarPens&) = delete;
};

} // namespace

void TPatternXmasStar::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (FDoRepeat) {
        TPatternXmasStarTypeInfo* t = TypeInfo(FSternTyp);
        t->Fill()->ResetColorIdx(0);
        const TStarPens pens({t});
        // Must precede the base call, which lays out the repeats by ElementBounds.
        FOuterSize = t->SizeMax;
        TPatternRepeat::Draw(Graphics, OutRect);
        return;
    }
    EnsurePlaced(OutRect);
    // All three kinds get pens, because the placed stars may mix them.
    const TStarPens pens({Weih(), Abgr(), Konk()});
    for (const auto& star : FRandomStars)
        PaintStar(Graphics, star->Path(), star->SternTyp, star->Center, star->Groesse);
}

// Paints a given fill through the star shapes in place of the kinds' own fills and lines, so no
// pens are made.
void TPatternXmasStar::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic)
{
    if (FDoRepeat) {
        FOuterSize = TypeInfo(FSternTyp)->SizeMax;
        TPatternRepeat::Draw(Graphics, OutRect, FillBasic);
        return;
    }
    // In scattered mode a null fill draws nothing and leaves the placement untouched.
    if (!FillBasic)
        return;
    EnsurePlaced(OutRect);
    TGPGraphicsPath path(FillModeAlternate);
    for (const auto& star : FRandomStars)
        path.AddPath(star->Path(), false);
    const TGPStateGuard state(Graphics);
    // Intersecting keeps a clip that is already set in force, and the guard above removes the star
    // clip when the draw ends.
    Graphics->SetClip(&path, CombineModeIntersect);
    FillBasic->Fill(Graphics, OutRect);
}

// Keeps the stars still between repaints of one rectangle. If placement yielded none, the list is
// empty and the next draw tries again.
void TPatternXmasStar::EnsurePlaced(const TGPRectF& R)
{
    if (FRandomStars.empty() || !SameRect(R, FOldOutRect))
        PlaceStars(R);
}

void TPatternXmasStar::PlaceStars(const TGPRectF& R)
{
    FRandomStars.clear();
    FOldOutRect = R;
    // PlaceStar reads this flag to decide whether a star may shrink, so it is refreshed here from
    // the current bounds.
    for (auto& t : FStarTypeInfo)
        t->SetSizeRandom(t->SizeMin != t->SizeMax);
    const double w = std::ceil(double(R.Width));
    const double h = std::ceil(double(R.Height));
    // The density map has a pixel per drawing unit: beyond a working bitmap no stars.
    if (FSternArten.empty() || !(w >= 1 && h >= 1) || w * h > MaxDrawBitmapPixels)
        return;
    TBitmap map(int32_t(w), int32_t(h), pf24bit);
    {
        // The inner block ends the painter before the map is read for picking points.
        QPainter painter(&map.Image());
        // Bright areas of the map attract stars. The inverse setting swaps the two colours, while
        // bfColor1 starts with white whatever that setting is.
        const bool whiteFirst = FVerteilMuster == bfColor1 || FVerteilInverse;
        const TRect r{0, 0, int32_t(w), int32_t(h)};
        FillBlendDC(&painter, r, r, whiteFirst ? clWhite : clBlack, whiteFirst ? clBlack : clWhite,
                    FVerteilMuster, 250, 2);
    }
    const int32_t n = std::min(FAnzahlSterne, MaxStars);
    // Takes the kinds in turn: eight stars over three kinds give 3, 3 and 2. A zero or negative
    // count places nothing.
    for (int32_t i = 0; i < n; ++i)
        PlaceStar(FSternArten[size_t(i) % FSternArten.size()], R, map);
}

// Tries ten times and then gives up without a star, so a crowded rectangle may hold fewer than
// asked for. The shape values are drawn once; size and centre change with each attempt.
void TPatternXmasStar::PlaceStar(TPatternWeihSternTyp Typ, const TGPRectF& R, const TBitmap& Map)
{
    const TPatternXmasStarTypeInfo& t = *TypeInfo(Typ);
    auto star = std::make_unique<TPatternXmasStarInfo>(Typ);
    star->Spitzen = RandInt(t.SpitzenMin, t.SpitzenMax);
    star->Drehung = RandFloat(t.AngleMin, t.AngleMax);
    star->Schaerfe = RandFloat(t.SharpMin, t.SharpMax);
    star->Abrundung = t.Abrundung;
    // Moves or shrinks the star by the part of 1.1 x its radius that lies beyond an edge.
    const auto keepInside = [&](float& pos, float low, float high, float a) {
        float b = 0;
        if (low > pos - a)
            b = low - (pos - a);
        else if (pos + a > high)
            b = -(pos + a - high);
        if (b == 0)
            return;
        // Shrinking is preferred to moving. A star of size 100 at 40 from the low edge needs 55,
        // so b is 15: with SizeMin 60 its radius drops to 35, with SizeMin 75 the size of 70 would
        // be too small and the centre moves to 55.
        if (t.SizeRandom() && star->Groesse - 2 * std::fabs(b) >= t.SizeMin)
            star->SetRadius(star->Radius() - std::fabs(b));
        else
            pos += b;
    };
    std::vector<const TPatternXmasStarInfo*> conflicts;
    for (int32_t attempt = 0; attempt < 10; ++attempt) {
        star->Groesse = RandFloat(t.SizeMin, t.SizeMax);
        star->Center = RandomBrightPoint(&Map, R);
        if (FVollstaendig) {
            // Computed once for both axes, so after a shrink in X the Y test still uses the larger
            // reach and errs on the inner side.
            const float a = 1.1f * star->Radius();
            keepInside(star->Center.X, R.X, R.X + R.Width, a);
            keepInside(star->Center.Y, R.Y, R.Y + R.Height, a);
        }
        conflicts.clear();
        for (const auto& placed : FRandomStars)
            if (PointDistance(star->Center, placed->Center) < 1.2f * (star->Radius() + placed->Radius()))
                conflicts.push_back(placed.get());
        // Only a kind with a varying size may shrink to fit; a fixed size has to find a free spot.
        if (conflicts.empty() || (t.SizeRandom() && star->ShrinkIsOK(conflicts, t.SizeMin))) {
            // The path is built once centre and size are final. The return must follow the move at
            // once, since star is null afterwards.
            star->UpdatePath();
            FRandomStars.push_back(std::move(star));
            return;
        }
    }
}
