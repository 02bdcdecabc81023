/*
 * Splits a text outline at its markers into one path per character, then twists the characters,
 * sets them along a curve, fills them in changing colours or draws their glow. TGPTextCharPaths
 * keeps them in text order, each with its own clone of the outline. The constructor for a curve
 * ends in PlaceAlongPath, which drops the characters that do not fit. Characters must be in their
 * final places before the first DrawGlowChars, because the region built there is kept and used
 * again.
 */
#include "graphics/GPTextStuff.h"

#include "foundation/Basics.h"
#include "foundation/ObjPool.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

float MiddleX(const TGPRectF& R)
{
    return R.X + R.Width / 2;
}

// The next index of a list of Count values taken cyclically; -1 for an empty list.
int32_t NextCyclic(int32_t& Counter, size_t Count)
{
    if (Count == 0)
        return -1;
    const int32_t index = Counter % int32_t(Count);
    ++Counter;
    return index;
}

// Flattened points and the distance along the path at each of them.
struct TFlatPath
{
    TPointFDynArray Points;
    std::vector<double> Dist;

    double Length() const { return Dist.empty() ? 0 : Dist.back(); }
    int32_t Segments() const { return int32_t(Points.size()) - 1; }
};

// Works on a clone, so the caller's path keeps its curves. The point types are not read, so the
// step from one figure to the next counts as length too.
TFlatPath Flattened(const TGPGraphicsPath* Path)
{
    TFlatPath flat;
    std::unique_ptr<TGPGraphicsPath> copy(Path->Clone());
    copy->Flatten(nullptr, 0.01f);
    const int32_t n = copy->GetPointCount();
    flat.Points.resize(size_t(std::max(n, 0)));
    if (n > 0)
        copy->GetPathPoints(flat.Points.data(), n);
    flat.Dist.resize(flat.Points.size());
    double d = 0;
    for (size_t i = 0; i < flat.Points.size(); ++i) {
        if (i > 0)
            d += PointDistance(flat.Points[i - 1], flat.Points[i]);
        flat.Dist[i] = d;
    }
    return flat;
}

// A character placed along the flattened path: finds the segment holding the
// distance, the point on it and the character's angle.
struct TPathWalker
{
    TPathWalker(const TFlatPath& AFlat, bool ARotateChars, int32_t ASeg = 0)
        : Flat(AFlat), RotateChars(ARotateChars), Seg(ASeg)
    {}

    const TFlatPath& Flat;
    bool RotateChars;
    // Kept between calls, so a walk goes on from the segment found last instead of searching from
    // the start.
    int32_t Seg = 0;
    TGPPointF Point;
    float Angle = 0;

    // False when the distance lies beyond the path in the walking direction.
    bool Locate(double S, bool Forwards)
    {
        const int32_t segments = Flat.Segments();
        if (segments < 1)
            return false;
        // Each direction moves its own way first and reports running off that end, then corrects
        // the other way. With distances 0, 10 and 30, S = 15 takes a forward walk from segment 0
        // to segment 1.
        if (Forwards) {
            while (Seg < segments && S > Flat.Dist[size_t(Seg) + 1])
                ++Seg;
            if (Seg >= segments)
                return false;
            while (Seg > 0 && S < Flat.Dist[size_t(Seg)])
                --Seg;
        } else {
            // A failed walk can leave Seg at -1 here, or at the segment count when going forwards,
            // so the callers stop using the walker then.
            while (Seg >= 0 && S < Flat.Dist[size_t(Seg)])
                --Seg;
            if (Seg < 0 || S < 0)
                return false;
            while (Seg < segments - 1 && S > Flat.Dist[size_t(Seg) + 1])
                ++Seg;
        }
        const TGPPointF& a = Flat.Points[size_t(Seg)];
        const TGPPointF& b = Flat.Points[size_t(Seg) + 1];
        const double len = Flat.Dist[size_t(Seg) + 1] - Flat.Dist[size_t(Seg)];
        // In that example t is (15 - 10) / 20 = 0.25. Coinciding points give a length of 0, and
        // the segment's start is used.
        const double t = len > 0 ? (S - Flat.Dist[size_t(Seg)]) / len : 0;
        Point = {float(a.X + t * (b.X - a.X)), float(a.Y + t * (b.Y - a.Y))};
        // RotateAt is later given -Angle and turns clockwise for positive values, as y grows
        // downwards: a path falling to the right at 45 degrees gives -45 here.
        Angle = RotateChars ? float(-std::atan2(b.Y - a.Y, b.X - a.X) * 180 / std::numbers::pi) : 0;
        return true;
    }
};

// The widened character moved to Point and turned as MoveAndRotate would.
TGPRegion Silhouette(const TGPTextCharInfo* Info, const TGPPen* Pen, const TGPPointF& Point, float Angle)
{
    // The shift is measured from Center, so the character must not have been moved yet. The clone
    // leaves it untouched if the place is rejected.
    std::unique_ptr<TGPGraphicsPath> trial(Info->CharPath()->Clone());
    trial->Widen(Pen, nullptr, 0.25f);
    trial->Translate(Point.X - Info->Center().X, Point.Y - Info->Center().Y);
    if (Angle != 0)
        trial->RotateAt(-Angle, Point);
    return TGPRegion(trial.get());
}

bool Overlap(TGPGraphics* Graphics, const TGPRegion& A, const TGPRegion& B)
{
    TGPRegion common(A);
    common.Intersect(&B);
    if (Graphics)
        return !common.IsEmpty(Graphics);
    return RegionsIntersect(&A, &B);
}

// Crossings of the line at Pos (vertical for Columns) with the outline's segments.
bool Crossings(const TPointFDynArray& Points, const std::vector<uint8_t>& Types, bool Columns, float Pos,
               float& Low, float& High)
{
    // Just the lowest and highest crossings are kept, so the span through an O runs between its
    // outer edges and includes the hole. Without a crossing Low and High keep their old values,
    // which AddOversized relies on after its first loop.
    bool found = false;
    auto cross = [&](const TGPPointF& p, const TGPPointF& q) {
        const float pa = Columns ? p.X : p.Y, qa = Columns ? q.X : q.Y;
        const float pb = Columns ? p.Y : p.X, qb = Columns ? q.Y : q.X;
        if (Pos < std::min(pa, qa) || Pos > std::max(pa, qa))
            return;
        auto take = [&](float v) {
            Low = found ? std::min(Low, v) : v;
            High = found ? std::max(High, v) : v;
            found = true;
        };
        // A segment lying along the line adds both its ends; interpolating it would divide by
        // zero.
        if (pa == qa) {
            take(pb);
            take(qb);
        } else {
            take(pb + (Pos - pa) * (qb - pb) / (qa - pa));
        }
    };
    const size_t n = Points.size();
    size_t start = 0;
    for (size_t i = 0; i < n; ++i) {
        if ((Types[i] & PathPointTypePathTypeMask) == PathPointTypeStart)
            start = i;
        if (i + 1 < n && (Types[i + 1] & PathPointTypePathTypeMask) != PathPointTypeStart)
            cross(Points[i], Points[i + 1]);
        if (Types[i] & PathPointTypeCloseSubpath)
            cross(Points[i], Points[start]);
    }
    return found;
}

} // namespace

// ---------------------------------------------------------------- TGPTextCharInfo

TGPTextCharInfo::TGPTextCharInfo(const TGPGraphicsPath* Path) : FCharPath(Path->Clone())
{
    FCharPath->SetFillMode(FillModeWinding);
}

// Turns and shifts the caller's path itself and keeps a clone of the result. The box is measured
// before the turn and then just shifted, so it stays that of the upright character.
TGPTextCharInfo::TGPTextCharInfo(TGPGraphicsPath* Path, float Rotate, const TGPPointF& Offset)
{
    FCharRect = PathBounds(*Path);
    if (Rotate != 0)
        Path->RotateAt(-Rotate, RectFCenter(FCharRect));
    Path->Translate(Offset.X, Offset.Y);
    OffsetRectF(FCharRect, Offset.X, Offset.Y);
    FRotate = Rotate;
    FCharPath.reset(Path->Clone());
    FCharPath->SetFillMode(FillModeWinding);
}

TGPTextCharInfo::TGPTextCharInfo(const TGPGraphicsPath* Path, const TGPPointF& Center, float Rotate,
                                 const TGPRectF& LineRect)
    : FCharPath(Path->Clone()), FRotate(Rotate)
{
    FCharPath->SetFillMode(FillModeWinding);
    FCharRect = PathBounds(*FCharPath);
    FCharRect.Y = LineRect.Y;
    FCharRect.Height = LineRect.Height;
    MoveAndRotate(Center, Rotate);
}

TGPTextCharInfo::TGPTextCharInfo(const TGPGraphicsPath* Path, const TGPRectF& Bounds)
    : FCharPath(Path->Clone()), FCharRect(Bounds), FCenter(RectFCenter(Bounds))
{
    FCharPath->SetFillMode(FillModeWinding);
}

TGPTextCharInfo::~TGPTextCharInfo() = default;

float TGPTextCharInfo::HalfWidth() const
{
    // Holds until the character is moved, since MoveAndRotate shifts FCharRect but leaves FCenter.
    return FCenter.X - FCharRect.X;
}

// FCenter stays at the centre the character had in the straight text, because PlaceAlongPath still
// reads the spacing from it after a neighbour has been placed. A second call would shift the path
// from that old centre again, so a character is to be placed once.
void TGPTextCharInfo::MoveAndRotate(const TGPPointF& CharPos, float Angle)
{
    FCharPath->Translate(CharPos.X - FCenter.X, CharPos.Y - FCenter.Y);
    if (Angle != 0)
        FCharPath->RotateAt(-Angle, CharPos);
    CenterRectFAt(FCharRect, CharPos);
    FRotate = Angle;
}

// Sweeps the flattened outline in columns one unit apart, then in rows, and merges neighbouring
// lines of equal span into one rectangle for Region. The corners serve to join the character to
// its neighbours: TL and BL keep the first of equally high or low points, TR and BR the last one
// noted.
void TGPTextCharInfo::AddOversized(TGPRegion* Region, float Thickness, TGPPointF& TL, TGPPointF& BL,
                                   TGPPointF& TR, TGPPointF& BR) const
{
    std::unique_ptr<TGPGraphicsPath> flat(FCharPath->Clone());
    flat->Flatten(nullptr, 0.25f);
    const TGPRectF b = PathBounds(*flat);
    const int32_t n = flat->GetPointCount();
    TPointFDynArray points(size_t(std::max(n, 0)));
    std::vector<uint8_t> types(points.size());
    if (n > 0) {
        flat->GetPathPoints(points.data(), n);
        flat->GetPathTypes(types.data(), n);
    }
    TR.Y = 100000;
    BR.Y = -100000;
    // The rectangles are gathered in one winding path and united at once.
    TGPGraphicsPath area(FillModeWinding);

    bool open = false;
    float runPos = 0, runLow = 0, runHigh = 0, low = 0, high = 0, last = 0;
    for (int32_t k = 0; b.X + float(k) <= b.X + b.Width; ++k) {
        const float x = b.X + float(k);
        last = x;
        if (!Crossings(points, types, true, x, low, high))
            continue;
        if (!open) {
            open = true;
            runPos = x;
            runLow = low;
            runHigh = high;
            TL = TR = {x, low};
            BL = BR = {x, high};
            continue;
        }
        if (low == runLow && high == runHigh)
            continue;
        // A run from 3 to 7 with Thickness 2 gives x = 1 and width 4 + 4 = 8, so the rectangle
        // ends at 9.
        area.AddRectangle(MakeRect(runPos - Thickness, runLow - Thickness, x - runPos + 2 * Thickness,
                                   runHigh - runLow + 2 * Thickness));
        runPos = x;
        runLow = low;
        runHigh = high;
        if (low < TL.Y)
            TL = {x, low};
        if (high > BL.Y)
            BL = {x, high};
        if (low <= TR.Y)
            TR = {x, low};
        if (high >= BR.Y)
            BR = {x, high};
    }
    // The last run is still open here, and low and high hold the span of the last column crossed.
    if (open) {
        const float x = last;
        area.AddRectangle(MakeRect(runPos - Thickness, runLow - Thickness, x - runPos + 2 * Thickness,
                                   runHigh - runLow + 2 * Thickness));
        if (low <= TR.Y)
            TR = {x, low};
        if (high >= BR.Y)
            BR = {x, high};
    }

    open = false;
    // The rows fill what the columns leave, such as the space between the legs of an H. They stay
    // Thickness inside top and bottom and are not widened; a character lower than twice Thickness
    // gets none.
    for (int32_t k = 0; b.Y + Thickness + float(k) <= b.Y + b.Height - Thickness; ++k) {
        const float y = b.Y + Thickness + float(k);
        last = y;
        if (!Crossings(points, types, false, y, low, high))
            continue;
        if (!open) {
            open = true;
            runPos = y;
            runLow = low;
            runHigh = high;
            continue;
        }
        if (low == runLow && high == runHigh)
            continue;
        area.AddRectangle(MakeRect(runLow, runPos, runHigh - runLow, y - runPos));
        runPos = y;
        runLow = low;
        runHigh = high;
    }
    if (open)
        area.AddRectangle(MakeRect(runLow, runPos, runHigh - runLow, last - runPos));
    if (area.GetPointCount() > 0)
        Region->Union(&area);
}

// ---------------------------------------------------------------- TGPTextCharPaths

TGPTextCharPaths::TGPTextCharPaths() : FChars(std::make_unique<TObjPool<TGPTextCharInfo>>(true, false)) {}

// Each section between markers becomes one character and takes the next angle and offset, starting
// again when a list is used up; an empty list changes nothing. RotPath is emptied and then
// collects the changed characters.
TGPTextCharPaths::TGPTextCharPaths(const TGPGraphicsPath* TextPath, bool Rotate, bool Offset,
                                   const TSingleDynArray& Rotates, const TPointFDynArray& Offsets,
                                   TGPGraphicsPath* RotPath, const TGPRectF& /*TxtRect*/,
                                   float /*LineHeight*/)
    : TGPTextCharPaths()
{
    RotPath->Reset();
    const TGPRectF bounds = PathBounds(*TextPath);
    float prevMiddle = bounds.X;
    float prevBottom = bounds.Y;
    int32_t rotIndex = 0, offIndex = 0;
    TGPGraphicsPathIterator it(TextPath);
    TGPGraphicsPath sub;
    while (it.NextMarker(&sub) > 0) {
        float angle = 0;
        TGPPointF offset;
        if (Rotate) {
            const int32_t i = NextCyclic(rotIndex, Rotates.size());
            if (i >= 0)
                angle = Rotates[size_t(i)];
        }
        if (Offset) {
            const int32_t i = NextCyclic(offIndex, Offsets.size());
            if (i >= 0)
                offset = Offsets[size_t(i)];
        }
        auto* info = new TGPTextCharInfo(&sub, angle, offset);
        const TGPRectF& box = info->FCharRect;
        // A line starts where the middle does not move right or the box lies below the previous
        // one: with middles 10, 25 and 8 it is the third character. The boxes already include
        // their offsets, so these can set the flag too.
        info->FNewLine = prevMiddle >= MiddleX(box) || box.Y > prevBottom;
        prevMiddle = MiddleX(box);
        prevBottom = RectFBottom(box);
        FChars->Add(info);
        RotPath->AddPath(info->CharPath(), false);
    }
}

TGPTextCharPaths::TGPTextCharPaths(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const QString& Text,
                                   const TGPFontFamily* Family, float Size, int32_t Style, bool RotateChars,
                                   TAlignment Alignment)
    : TGPTextCharPaths()
{
    const bool blank = std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() <= ' '; });
    if (blank || !Path)
        return;
    WordTrimFormat->SetAlignment(StringAlignmentNear);
    WordTrimFormat->SetLineAlignment(StringAlignmentCenter);
    TGPGraphicsPath textPath;
    textPath.AddString(Text, -1, Family, Style, Size, TGPPointF{}, WordTrimFormat);
    const float textHeight = PathBounds(textPath).Height;
    TGPGraphicsPath barPath;
    barPath.AddString("|", -1, Family, Style, Size, TGPPointF{}, WordTrimFormat);
    const TGPRectF bar = PathBounds(barPath);
    // The bar stands for a full line: its height is the least line height, and its width becomes
    // the pen width of the overlap test.
    const float lineHeight = std::max(bar.Height, textHeight);

    TGPGraphicsPathIterator it(&textPath);
    TGPGraphicsPath sub;
    while (it.NextMarker(&sub) > 0) {
        const TGPRectF r = PathBounds(sub);
        // All boxes share top and height, so their centres lie at one height, the line that
        // follows the curve.
        FChars->Add(new TGPTextCharInfo(&sub, MakeRect(r.X, bar.Y, r.Width, lineHeight)));
    }
    if (Count() > 0)
        PlaceAlongPath(Graphics, Path, bar.Width, RotateChars, Alignment);
}

// Places one anchor character, the first, the last or the one at the middle of the text, and works
// outwards from it. Each further character starts at its straight-text spacing and is pushed on
// until its silhouette clears its neighbour's. Characters that run off the path are removed, so
// the list can end up empty.
void TGPTextCharPaths::PlaceAlongPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path, float StrokeWidth,
                                      bool RotateChars, TAlignment Alignment)
{
    TGPPen pen(0xFF000000, StrokeWidth);
    pen.SetLineJoin(LineJoinRound);
    const TFlatPath flat = Flattened(Path);
    const int32_t n = Count();
    auto item = [this](int32_t i) { return FChars->Items(i); };
    auto spacing = [&](int32_t i) { return double(item(i)->Center().X - item(i - 1)->Center().X); };

    // Places character i at distance s, searching away from the reference silhouette;
    // false when the path ends first.
    auto place = [&](TPathWalker& walker, int32_t i, double& s, bool forwards, const TGPRegion* reference,
                     TGPRegion& silhouette) {
        if (!walker.Locate(s, forwards))
            return false;
        silhouette = Silhouette(item(i), &pen, walker.Point, walker.Angle);
        while (reference && Overlap(Graphics, silhouette, *reference)) {
            // s belongs to the caller, so the push carries over to the characters that follow. It
            // moves one way, so the loop ends at the latest where the path does.
            s += forwards ? 0.1 : -0.1;
            if (!walker.Locate(s, forwards))
                return false;
            silhouette = Silhouette(item(i), &pen, walker.Point, walker.Angle);
        }
        item(i)->MoveAndRotate(walker.Point, walker.Angle);
        return true;
    };
    // Places the characters after first forwards; returns the number of the first not placed.
    auto forwardFrom = [&](TPathWalker& walker, int32_t first, double s, TGPRegion reference) {
        int32_t i = first + 1;
        for (; i < n; ++i) {
            s += spacing(i);
            TGPRegion silhouette;
            if (!place(walker, i, s, true, &reference, silhouette))
                break;
            reference = silhouette;
        }
        return i;
    };
    // Places the characters before last backwards; returns the index of the last not placed, or -1.
    auto backwardFrom = [&](TPathWalker& walker, int32_t last, double s, TGPRegion reference) {
        int32_t i = last - 1;
        for (; i >= 0; --i) {
            s -= spacing(i + 1);
            // Backwards, the left half of the character must fit on the path too; forwards, its
            // centre is enough.
            if (s - item(i)->CharRect().Width / 2 < 0)
                break;
            TGPRegion silhouette;
            if (!place(walker, i, s, false, &reference, silhouette))
                break;
            reference = silhouette;
        }
        return i;
    };
    auto dropFront = [this](int32_t count) {
        for (int32_t k = 0; k < count; ++k)
            FChars->Delete(0);
    };

    TPathWalker walker{flat, RotateChars};
    TGPRegion silhouette;
    switch (Alignment) {
    case taLeftJustify: {
        double s = item(0)->HalfWidth();
        if (!place(walker, 0, s, true, nullptr, silhouette)) {
            SetCount(0);
            return;
        }
        SetCount(forwardFrom(walker, 0, s, silhouette));
        break;
    }
    case taRightJustify: {
        const TGPTextCharInfo* last = item(n - 1);
        // Puts the right edge at the end of the path: a length of 200 and 6 from centre to right
        // edge give 194.
        double s = flat.Length() - (RectFRight(last->CharRect()) - last->Center().X);
        walker.Seg = flat.Segments() - 1;
        if (s - last->CharRect().Width / 2 < 0 || !place(walker, n - 1, s, false, nullptr, silhouette)) {
            SetCount(0);
            return;
        }
        // If index 3 is the last one not placed, the first four characters go; -1 drops none.
        dropFront(backwardFrom(walker, n - 1, s, silhouette) + 1);
        break;
    }
    case taCenter: {
        const double middle = flat.Length() / 2;
        TPathWalker probe{flat, RotateChars};
        probe.Locate(middle, true);
        // The character the middle of the text falls on; its centre keeps its distance
        // from the middle of the straight text.
        TGPGraphicsPath whole;
        // Has to be taken while the characters still stand in the straight text.
        GetTextPath(&whole);
        const TGPRectF textBounds = PathBounds(whole);
        const double half = textBounds.Width / 2.0;
        int32_t centre = 0;
        // e is the distance of the previous character's centre from the left edge. Centres at 5
        // and 17, widths of 10 and half = 11 choose the second character: 5 + 5 falls short of 11,
        // and 17 lies past it.
        double e = item(0)->HalfWidth();
        for (int32_t i = 1; i < n; ++i) {
            if (e + item(i - 1)->HalfWidth() >= half) {
                centre = i - 1;
                break;
            }
            if (e + spacing(i) > half) {
                centre = i;
                break;
            }
            e += spacing(i);
        }
        const double shift = n > 1 ? item(centre)->Center().X - (textBounds.X + half) : 0;
        // In the same example shift is 17 - 11 = 6, so on a path of length 100 the anchor goes to
        // 56.
        double s = middle + shift;
        TPathWalker ahead{flat, RotateChars, probe.Seg};
        if (!place(ahead, centre, s, s >= middle, nullptr, silhouette)) {
            SetCount(0);
            return;
        }
        // Made before forwardFrom moves ahead.Seg on, so the backward walk starts at the anchor.
        TPathWalker back{flat, RotateChars, ahead.Seg};
        const int32_t end = forwardFrom(ahead, centre, s, silhouette);
        const int32_t front = backwardFrom(back, centre, s, silhouette) + 1;
        // The tail is cut first because end counts from the front of the full list. With end 7 and
        // front 2, the characters 2 to 6 stay.
        SetCount(end);
        dropFront(front);
        break;
    }
    }
}

TGPTextCharPaths::~TGPTextCharPaths() = default;

void TGPTextCharPaths::AddCharPath(const TGPGraphicsPath* CharPath, const TGPPointF& CharPos, float Angle,
                                   const TGPRectF& LineRect)
{
    FChars->Add(new TGPTextCharInfo(CharPath, CharPos, Angle, LineRect));
}

// Takes one value from each enabled list per character, starting again when a list is used up. The
// turn comes first, about the middle of the box, and adds to FRotate; the box is shifted but not
// turned.
void TGPTextCharPaths::TwistChars(bool DoRotate, bool DoOffset, const TSingleDynArray& Rotates,
                                  const TPointFDynArray& Offsets)
{
    int32_t rotIndex = 0, offIndex = 0;
    for (int32_t i = 0; i < Count(); ++i) {
        TGPTextCharInfo* info = FChars->Items(i);
        if (DoRotate) {
            const int32_t k = NextCyclic(rotIndex, Rotates.size());
            if (k >= 0) {
                const float angle = Rotates[size_t(k)];
                info->FCharPath->RotateAt(-angle, RectFCenter(info->FCharRect));
                info->FRotate += angle;
            }
        }
        if (DoOffset) {
            const int32_t k = NextCyclic(offIndex, Offsets.size());
            if (k >= 0) {
                const TGPPointF& offset = Offsets[size_t(k)];
                info->FCharPath->Translate(offset.X, offset.Y);
                OffsetRectF(info->FCharRect, offset.X, offset.Y);
            }
        }
    }
}

void TGPTextCharPaths::DrawGlowChars(TMyGraphics* Graphics, const TGPRectF& TxtRect, ARGB Color,
                                     float Thickness, float Offset)
{
    if (!FRegion) {
        FRegion = std::make_unique<TGPRegion>();
        FRegion->MakeEmpty();
        TGPPointF prevTR, prevBR;
        for (int32_t i = 0; i < Count(); ++i) {
            const TGPTextCharInfo* info = FChars->Items(i);
            TGPPointF tl, bl, tr, br;
            info->AddOversized(FRegion.get(), Thickness, tl, bl, tr, br);
            if (i > 0 && !info->NewLine()) {
                // A patch from the previous character's right corners to this one's left corners
                // closes the gap between them. A character that starts a line gets none, or the
                // patch would reach back across the text.
                const TGPPointF gap[4] = {tl, prevTR, prevBR, bl};
                TGPGraphicsPath quad(FillModeWinding);
                quad.AddPolygon(gap, 4);
                FRegion->Union(&quad);
            }
            prevTR = tr;
            prevBR = br;
        }
    }
    if (Count() == 0)
        return;

    const TGPRectF target = InflatedRectF(TxtRect, 5 * Thickness, 5 * Thickness);
    const int32_t w = int32_t(std::ceil(target.Width));
    const int32_t h = int32_t(std::ceil(target.Height));
    if (w <= 0 || h <= 0)
        return;
    TGPBitmap bitmap(w, h, PixelFormat32bppARGB);
    FillTransparentColor(&bitmap, Color);
    {
        TMyGraphics glow(&bitmap);
        // One unit of the caller's coordinates is one pixel of the bitmap.
        glow.FFaktor = 25.4f / glow.GetDpiX();
        glow.SetPageUnit(UnitMillimeter);
        glow.SetPageScale(glow.FFaktor);
        glow.SetSmoothingMode(SmoothingModeHighQuality);
        glow.TranslateTransform(-target.X, -target.Y);
        const TGPSolidBrush brush(Color);
        glow.FillRegion(&brush, FRegion.get());
    }
    // The block above ends first, so glow is destroyed and its drawing finished before the pixels
    // are worked on. A Thickness of 3 passes 5.
    SplitBlurSteps(&bitmap, int32_t(std::nearbyint(Thickness)) + 2);

    const GraphicsState state = Graphics->Save();
    Graphics->SetSmoothingMode(SmoothingModeHighQuality);
    Graphics->SetCompositingQuality(CompositingQualityGammaCorrected);
    TGPRectF dest = target;
    dest.X += Offset;
    Graphics->DrawImage(&bitmap, dest, false, false, false);
    Graphics->Restore(state);
}

// Each section between markers gets the next colour. Three colours run 0, 1, 2, 0 or, with
// Oszilierend, 0, 1, 2, 1, 0.
void TGPTextCharPaths::FillMultiColors(TGPGraphics* Graphics, const TGPGraphicsPath* TextPath,
                                       const TGPColors& Colors, bool Oszilierend)
{
    // A damaged file may bring no colours at all.
    if (Colors.empty() || !TextPath)
        return;
    const int32_t last = int32_t(Colors.size()) - 1;
    int32_t index = 0, step = 1;
    TGPGraphicsPathIterator it(TextPath);
    TGPGraphicsPath sub;
    // a brush of this call: the zoom thread may paint at the same time
    TGPSolidBrush brush(Colors[0]);
    while (it.NextMarker(&sub) > 0) {
        brush.SetColor(Colors[size_t(index)]);
        Graphics->FillPath(&brush, &sub);
        // With a single colour the swinging step would turn to -1 and take index out of the list.
        if (last == 0)
            continue;
        if (!Oszilierend) {
            index = index == last ? 0 : index + 1;
        } else {
            if (index + step > last || index + step < 0)
                step = -step;
            index += step;
        }
    }
}

// Joins the paths of a line until a character with NewLine begins the next; TextBounds then
// replaces the lines by one rectangle around them all. Without characters the list is empty and
// the result false.
bool TGPTextCharPaths::GetLineRects(TRectFDynArray& LineRects, bool TextBounds) const
{
    LineRects.clear();
    if (Count() == 0)
        return false;
    TGPGraphicsPath line;
    for (int32_t i = 0; i < Count(); ++i) {
        const TGPTextCharInfo* info = FChars->Items(i);
        // A flag on the first character would otherwise add the bounds of an empty path.
        if (info->NewLine() && line.GetPointCount() > 0) {
            LineRects.push_back(PathBounds(line));
            line.Reset();
        }
        line.AddPath(info->CharPath(), false);
    }
    LineRects.push_back(PathBounds(line));
    if (TextBounds) {
        float l = LineRects[0].X, t = LineRects[0].Y;
        float r = RectFRight(LineRects[0]), b = RectFBottom(LineRects[0]);
        for (const TGPRectF& rect : LineRects) {
            l = std::min(l, rect.X);
            t = std::min(t, rect.Y);
            r = std::max(r, RectFRight(rect));
            b = std::max(b, RectFBottom(rect));
        }
        LineRects.assign(1, MakeRectLTRB(l, t, r, b));
    }
    return !LineRects.empty();
}

void TGPTextCharPaths::GetTextPath(TGPGraphicsPath* TextPath) const
{
    TextPath->Reset();
    for (int32_t i = 0; i < Count(); ++i)
        TextPath->AddPath(FChars->Items(i)->CharPath(), false);
}

TGPTextCharInfo* TGPTextCharPaths::Items(int32_t Index) const
{
    return FChars->Items(Index);
}

int32_t TGPTextCharPaths::Count() const
{
    return FChars->Count();
}

void TGPTextCharPaths::SetCount(int32_t Value)
{
    // Negative values count as 0, and a value above the present count is ignored, so the list can
    // be cut but not grown.
    Value = std::max(Value, 0);
    if (Value < Count())
        FChars->SetCount(Value);
}

// ---------------------------------------------------------------- routines of the unit

void AlignPath(TGPGraphicsPath* Path, const TGPRectF& SizeRect, const TGPRectF& TargetRect, int32_t HAlign,
               int32_t VAlign)
{
    // The codes differ by axis: HAlign 1 is right and 2 centred, while VAlign 1 is centred and 2
    // bottom. For a target at 10, 100 wide, and a size of 40, right gives x = 70 and centred 40.
    // The result is added to the path's own position.
    float x = TargetRect.X, y = TargetRect.Y;
    if (HAlign == 1)
        x += TargetRect.Width - SizeRect.Width;
    else if (HAlign == 2)
        x += (TargetRect.Width - SizeRect.Width) / 2;
    if (VAlign == 1)
        y += (TargetRect.Height - SizeRect.Height) / 2;
    else if (VAlign == 2)
        y += TargetRect.Height - SizeRect.Height;
    Path->Translate(x, y);
}

TStatus FillPathMapped(TMyGraphics* Graphics, const TGPBrush* Brush, const TGPGraphicsPath* Path,
                       const TGPRectF& SizeRect, const TGPRectF& TargetRect, int32_t HAlign, int32_t VAlign)
{
    std::unique_ptr<TGPGraphicsPath> copy(Path->Clone());
    AlignPath(copy.get(), SizeRect, TargetRect, HAlign, VAlign);
    return Graphics->FillPath(Brush, copy.get());
}

QString VerticalText(const QString& Text)
{
    QString result;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // The break goes before each further character, so AB becomes A, a break and B, with none
        // at the end.
        if (i > 0)
            result += QStringLiteral("\r\n");
        result += Text[i];
        // a surrogate pair stays on one line
        if (Text[i].isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate())
            result += Text[++i];
    }
    return result;
}
