/*
 * Turns text into placed picture characters, either as a block of lines or along a path, and draws
 * them. Both layouts go through LayoutLine, which has LineChars measure the line's slots for the
 * wanted size and then moves a pen over them. The measurements are written into the font and its
 * shared slots, so CreateTextChars and DrawText hold the picture-font lock from measuring to the
 * last use. For a path, the straight line is laid out first; GfPlace then sets its characters on
 * the flattened path one after another, pushing each clear of its neighbour, and those that do not
 * fit are dropped. Positions are stored relative to the text rectangle, so drawing needs that
 * rectangle again.
 */
#include "text/GraphicFonts.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "text/GraphicFontsLock.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Distance along the path for one push. A smaller step closes the gaps between characters more
// tightly but tests more positions.
constexpr float kGfPushStep = 0.1f;
// Width of the strip just outside the text rectangle that stands in for a neighbour when the first
// or last character is placed.
constexpr float kGfStripWidth = 5;
constexpr double kGfPi = 3.14159265358979323846;

// The pairs must be replaced before the single carriage returns, or each "\r\n" would give two
// breaks. "a\r\nb\rc" gives three lines; blank lines are kept, and an empty text gives one empty
// line.
QStringList GfSplitLines(const QString& Text)
{
    QString t = Text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// A convex quadrilateral; empty when it has no points.
struct TGfQuad
{
    std::array<TGPPointF, 4> P{};
    bool Empty = true;
};

// The corners run round the rectangle, so neighbours in the array form the edges that GfOverlap
// takes its normals from.
TGfQuad GfRectQuad(const TGPRectF& R)
{
    return {{{{R.X, R.Y}, {R.X + R.Width, R.Y}, {R.X + R.Width, R.Y + R.Height}, {R.X, R.Y + R.Height}}}, false};
}

// The rectangle turned by -Angle degrees about the origin and moved to At.
TGfQuad GfTurnedQuad(const TGPRectF& R, float Angle, const TGPPointF& At)
{
    TGfQuad q = GfRectQuad(R);
    // With y pointing down, a positive a turns clockwise. On a path running straight down, At
    // gives Angle -90, a becomes +90 and the corner (10, 0) goes to (0, 10): the character's right
    // side points along the path.
    const double a = -double(Angle) * kGfPi / 180, c = std::cos(a), s = std::sin(a);
    for (TGPPointF& p : q.P) {
        const double x = p.X, y = p.Y;
        p = TGPPointF{float(x * c - y * s + At.X), float(x * s + y * c + At.Y)};
    }
    return q;
}

// Separating axes: the quads overlap when no edge normal separates them; touching is no overlap.
bool GfOverlap(const TGfQuad& A, const TGfQuad& B)
{
    // An empty quad overlaps nothing, which lets the first character of a centred text stay
    // exactly where it is put.
    if (A.Empty || B.Empty)
        return false;
    for (const TGfQuad* q : {&A, &B}) {
        for (size_t i = 0; i < 4; ++i) {
            const TGPPointF& p0 = q->P[i];
            const TGPPointF& p1 = q->P[(i + 1) % 4];
            const double nx = -(double(p1.Y) - p0.Y), ny = double(p1.X) - p0.X;
            // A picture of no width or height has edges of length zero. Their null normal would
            // project both quads to 0 and look like a separating axis, so it is skipped.
            if (nx == 0 && ny == 0)
                continue;
            double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
            for (const TGPPointF& p : A.P) {
                const double d = p.X * nx + p.Y * ny;
                minA = std::min(minA, d);
                maxA = std::max(maxA, d);
            }
            for (const TGPPointF& p : B.P) {
                const double d = p.X * nx + p.Y * ny;
                minB = std::min(minB, d);
                maxB = std::max(maxB, d);
            }
            // The normals are not scaled to length 1, so the projections grow with the edge
            // length. Scaling the tolerance alike keeps it at 1e-6 in layout units for short and
            // long edges.
            const double eps = 1e-6 * std::hypot(nx, ny);
            if (maxA <= minB + eps || maxB <= minA + eps)
                return false;
        }
    }
    return true;
}

// The flattened path as points with their distances from the start.
class TGfPathWalk
{
public:
    TGfPathWalk(const TGPGraphicsPath* Path, bool RotateChars) : FRotate(RotateChars)
    {
        // Flattening changes the path, so it is done on a copy and the caller's curves stay as
        // they are.
        std::unique_ptr<TGPGraphicsPath> copy(Path->Clone());
        copy->Flatten(nullptr, 0.1f);
        const int32_t n = copy->GetPointCount();
        FPts.resize(size_t(std::max(n, 0)));
        if (n > 0)
            copy->GetPathPoints(FPts.data(), n);
        // Running sums: FDist[i] is the length from the first point to point i, so the values
        // never fall and At can search them in order. Point types are not read, so a jump between
        // two figures counts as length too.
        FDist.assign(FPts.size(), 0);
        for (size_t i = 1; i < FPts.size(); ++i)
            FDist[i] = FDist[i - 1] + std::hypot(FPts[i].X - FPts[i - 1].X, FPts[i].Y - FPts[i - 1].Y);
    }
    float Length() const { return FDist.empty() ? 0 : FDist.back(); }
    // The point and angle at distance D; false when no segment holds D.
    bool At(float D, TGPPointF& Point, float& Angle)
    {
        if (FPts.size() < 2 || D < 0 || D > Length())
            return false;
        // The last segment found is the likely one: the passes walk in small steps.
        if (FSeg >= FPts.size() - 1)
            FSeg = 0;
        while (FSeg > 0 && D < FDist[FSeg])
            --FSeg;
        // The bound keeps FSeg + 1 a valid point, so a D equal to the whole length lands on the
        // end of the last segment.
        while (FSeg + 2 < FPts.size() && D > FDist[FSeg + 1])
            ++FSeg;
        const TGPPointF& a = FPts[FSeg];
        const TGPPointF& b = FPts[FSeg + 1];
        const float len = FDist[FSeg + 1] - FDist[FSeg];
        // Repeated points make a segment of length zero; its start is used instead of dividing by
        // zero.
        const float t = len > 0 ? (D - FDist[FSeg]) / len : 0;
        Point = TGPPointF{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
        Angle = FRotate ? -float(std::atan2(double(b.Y) - a.Y, double(b.X) - a.X) * 180 / kGfPi) : 0;
        return true;
    }

private:
    std::vector<TGPPointF> FPts;
    std::vector<float> FDist;
    // Start index of the segment found last. It makes At change the object, so two passes working
    // in different places each use their own walk.
    size_t FSeg = 0;
    bool FRotate;
};

// A character is pushed along the path at most this many steps.
constexpr int kGfMaxPlaceSteps = 100000;

// Places one character at distance D, pushed by Step until it no longer overlaps Last; false
// when the path ends first.
bool GfPlace(TGfPathWalk& Walk, TGraphicTextChar& Char, const TGPRectF& TextRect, float& D, float Step, TGfQuad& Last)
{
    // On success D holds the distance finally used and Last the new character's outline, ready for
    // the next call. On failure the character and Last are unchanged, but D may have moved, so
    // callers stop there.
    TGPPointF p;
    float angle = 0;
    if (!Walk.At(D, p, angle))
        return false;
    TGfQuad b = GfTurnedQuad(Char.OutRect(), angle, p);
    // a step that no longer moves along the path ends the placing, as the path's end does
    for (int steps = 0; GfOverlap(b, Last); ++steps) {
        // Float distances get coarse: from 2097152 on, neighbouring values lie 0.25 apart, so
        // adding 0.1 gives the same number again and the loop would make no progress.
        const float before = D;
        D += Step;
        if (!(D != before) || steps >= kGfMaxPlaceSteps || !Walk.At(D, p, angle))
            return false;
        b = GfTurnedQuad(Char.OutRect(), angle, p);
    }
    Last = b;
    Char.MoveAndRotate(TextRect, p, angle);
    return true;
}

} // namespace

// ---------------------------------------------------------------- TGraphicTextChar

TGraphicTextChar::TGraphicTextChar(TGFCharInfo* CharInfo) : FCharInfo(CharInfo)
{
    // The size is copied here because the next layout at another size overwrites the slot's
    // metrics. The slot itself is borrowed and must outlive this object. The rectangle is centred
    // on the origin so that turning it turns the character about its middle.
    const float w = CharInfo->OutWidth(), h = CharInfo->OutHeight();
    FOutRect = TGPRectF{-w / 2, -h / 2, w, h};
}

// Adds the outline of the whole picture, margins included, turned in the same direction as
// DrawChar turns the picture.
void TGraphicTextChar::AddChar(TGPGraphicsPath* Path, const TGPRectF& TextRect) const
{
    const TGPPointF at{TextRect.X + FCenterX, TextRect.Y + FCenterY};
    if (FRotate != 0) {
        const TGfQuad q = GfTurnedQuad(FOutRect, FRotate, at);
        Path->AddPolygon(q.P.data(), 4);
    } else {
        Path->AddRectangle(TGPRectF{at.X - FOutRect.Width / 2, at.Y - FOutRect.Height / 2, FOutRect.Width,
                                    FOutRect.Height});
    }
}

void TGraphicTextChar::DrawChar(TMyGraphics* Graphics, const TGPRectF& TextRect) const
{
    // Held until the picture is drawn: the cache is bounded and shared, so a decode on another
    // thread could otherwise drop the picture in between.
    std::lock_guard lock(GraphicFontsLock());
    TGPStateGuard guard(Graphics);
    // Moving comes before turning, so the turn is applied to the rectangle about its own centre
    // and not about the origin of the drawing.
    Graphics->TranslateTransform(TextRect.X + FCenterX, TextRect.Y + FCenterY);
    if (FRotate != 0)
        Graphics->RotateTransform(-FRotate);
    Graphics->DrawImage(FCharInfo->CharImage(), FOutRect);
}

void TGraphicTextChar::MoveAndRotate(const TGPRectF& TextRect, const TGPPointF& Point, float Angle)
{
    // Path points are in the coordinates of the drawing; the centre is stored relative to the
    // rectangle's corner, which AddChar and DrawChar add back.
    FCenterX = Point.X - TextRect.X;
    FCenterY = Point.Y - TextRect.Y;
    FRotate = Angle;
}

// The offsets repeat when there are fewer than characters: three characters with two offsets take
// numbers 0, 1, 0. They count placed objects, so a space uses none up, and a second call adds to
// the first.
void AddCharOffsets(TGraphicTextChars& Chars, const TPointFDynArray& Offsets)
{
    if (Offsets.empty())
        return;
    size_t k = 0;
    for (auto& c : Chars) {
        c->FCenterX += Offsets[k].X;
        c->FCenterY += Offsets[k].Y;
        k = (k + 1) % Offsets.size();
    }
}

// Adds degrees to the present turn, counter-clockwise when positive, and repeats the list as
// AddCharOffsets does.
void AddCharRotates(TGraphicTextChars& Chars, const std::vector<float>& Rotates)
{
    if (Rotates.empty())
        return;
    size_t k = 0;
    for (auto& c : Chars) {
        c->FRotate += Rotates[k];
        k = (k + 1) % Rotates.size();
    }
}

// ---------------------------------------------------------------- line and block layout

// One character of a line: its slot, or none for a space.
struct TGraphicFont::TLineChar
{
    // Borrowed from the font. Also null for a character without a usable picture, which then takes
    // up the width of a space.
    TGFCharInfo* Info = nullptr;
};

void TGraphicFont::CalcCharMetrics(TGFCharInfo* Info, float Size)
{
    const float h = Info->GetImgHeight(), w = Info->GetImgWidth();
    Info->FCharHeight = Size;
    Info->FOutHeight = Size / (100 - Info->FBaseLine) * 100;
    // a character without pixels takes no width
    Info->FOutWidth = h > 0 && w > 0 ? Info->FOutHeight * w / h : 0;
    Info->FCharLeft = Info->FOutWidth * Info->FLOffset / 100;
    Info->FCharRight = Info->FOutWidth - Info->FOutWidth * Info->FROffset / 100;
    Info->FCharWidth = Info->FCharRight - Info->FCharLeft;
    // The first measured character of the line fixes the widths for the whole line. With a scale
    // of 0.5, an average width of 80, FSpaceSize 100 and FCharSpace 10, a space is 40 wide and the
    // spacing 4.
    if (FSpaceWidth == 0 && h > 0) {
        const float s = Info->FOutHeight / h;
        FSpaceWidth = FAvgWidth * FSpaceSize / 100 * s;
        FSpacing = FAvgWidth * FCharSpace / 100 * s;
    }
}

std::vector<TGraphicFont::TLineChar> TGraphicFont::LineChars(const QString& Line, float Size)
{
    std::vector<TLineChar> chars;
    chars.reserve(size_t(Line.size()));
    // CalcCharMetrics fills these only while the space width is 0, so values left from another
    // size must be cleared. A line in which no character is measured keeps both at 0.
    FSpaceWidth = 0;
    FSpacing = 0;
    for (QChar ch : Line) {
        TLineChar c;
        if (TGFCharInfo* info = CharInfos(GetIdxOfChar(ch))) {
            // A picture that does not decode, or a base line at the top, places nothing.
            if (info->GetImgHeight() > 0 && info->GetImgWidth() > 0 && info->BaseLine() < 100) {
                CalcCharMetrics(info, Size);
                c.Info = info;
            }
        }
        chars.push_back(c);
    }
    return chars;
}

void TGraphicFont::LayoutLine(const QString& Line, float Y, float Size, TStringAlignment Alignment,
                              TGraphicTextChars* Target, float Width, TMyGraphics* Draw, const TGPRectF& Origin)
{
    // The whole line is measured before the pen moves, so spaces ahead of the first picture
    // already have their width. A repeated letter shares one slot, which works because a line has
    // a single size.
    const std::vector<TLineChar> chars = LineChars(Line, Size);
    if (chars.empty())
        return;
    float w = 0, lead = 0;
    const TLineChar& first = chars.front();
    if (first.Info) {
        w = first.Info->FCharRight;
        lead = first.Info->FCharLeft;
    } else {
        w = FSpaceWidth;
    }
    if (chars.size() > 1) {
        w += FSpacing;
        for (size_t i = 1; i + 1 < chars.size(); ++i)
            w += (chars[i].Info ? chars[i].Info->FCharWidth : FSpaceWidth) + FSpacing;
        const TLineChar& last = chars.back();
        w += last.Info ? last.Info->FOutWidth - last.Info->FCharLeft : FSpaceWidth;
    }
    float x0 = 0;
    if (Alignment == StringAlignmentCenter)
        x0 = (Width - w) / 2;
    else if (Alignment == StringAlignmentFar)
        x0 = Width - w;
    float pen = x0 + lead;
    for (const TLineChar& c : chars) {
        if (!c.Info) {
            pen += FSpaceWidth + FSpacing;
            continue;
        }
        if (Target) {
            auto tc = std::make_unique<TGraphicTextChar>(c.Info);
            tc->FCenterX = pen + c.Info->FOutWidth / 2;
            tc->FCenterY = Y + c.Info->FOutHeight / 2;
            Target->push_back(std::move(tc));
        } else if (Draw) {
            Draw->DrawImage(c.Info->CharImage(),
                            TGPRectF{Origin.X + pen, Origin.Y + Y, c.Info->FOutWidth, c.Info->FOutHeight});
        }
        // Advances by the width between the margins, so pictures may overlap in them: with
        // OutWidth 50, CharWidth 40 and spacing 4, the next picture starts 44 further on.
        pen += c.Info->FCharWidth + FSpacing;
    }
}

TGraphicTextChars TGraphicFont::CreateTextChars(const TGPRectF& TextRect, const QString& Text, float Size,
                                                TStringAlignment HAlignment, TStringAlignment VAlignment,
                                                float LineSpace)
{
    std::lock_guard lock(GraphicFontsLock());
    TGraphicTextChars result;
    const QStringList lines = GfSplitLines(Text);
    // At Size 40 and LineSpace 25 the gap is 10 and the pitch 50, so three lines are 140 high.
    // Blank lines place nothing but still move y on.
    const float a = Size * LineSpace / 100, pitch = Size + a;
    const float n = float(lines.size());
    const float height = Size * n + a * (n - 1);
    float y = 0;
    if (VAlignment == StringAlignmentCenter)
        y = (TextRect.Height - height) / 2;
    else if (VAlignment == StringAlignmentFar)
        y = TextRect.Height - height;
    for (const QString& line : lines) {
        LayoutLine(line, y, Size, HAlignment, &result, TextRect.Width, nullptr, TextRect);
        y += pitch;
    }
    return result;
}

void TGraphicFont::DrawText(TMyGraphics* Graphics, const TGPRectF& TextRect, const QString& Text, float Size,
                            TStringAlignment HAlignment, TStringAlignment VAlignment, float LineSpace)
{
    if (!Graphics)
        return;
    std::lock_guard lock(GraphicFontsLock());
    TGPStateGuard guard(Graphics);
    // Intersecting keeps a clip already set by the caller in force.
    Graphics->SetClip(TextRect, CombineModeIntersect);
    const QStringList lines = GfSplitLines(Text);
    const float pitch = Size + Size * LineSpace / 100;
    const float height = float(lines.size()) * pitch;
    float y = 0;
    if (VAlignment == StringAlignmentCenter)
        y = (TextRect.Height - height) / 2;
    else if (VAlignment == StringAlignmentFar)
        y = TextRect.Height - height;
    for (const QString& line : lines) {
        LayoutLine(line, y, Size, HAlignment, nullptr, TextRect.Width, Graphics, TextRect);
        y += pitch;
    }
}

// ---------------------------------------------------------------- path layout

TGraphicTextChars TGraphicFont::CreateTextChars(TMyGraphics* /*Graphics*/, const TGPGraphicsPath* Path,
                                                const TGPRectF& TextRect, const QString& Text, float Size,
                                                bool RotateChars, TStringAlignment AlignmentH)
{
    std::lock_guard lock(GraphicFontsLock());
    TGraphicTextChars chars;
    // The text is taken as one line at the left, where the width plays no part. Without a path
    // this straight line is the result.
    LayoutLine(Text, 0, Size, StringAlignmentNear, &chars, TextRect.Width, nullptr, TextRect);
    if (chars.empty() || !Path)
        return chars;
    const int32_t n = int32_t(chars.size());
    const float tw = chars.back()->RightSide() - chars.front()->LeftSide();
    TGfPathWalk walk(Path, RotateChars);
    const float len = walk.Length();
    // The centres in the straight line; placing moves the characters.
    std::vector<float> straight;
    // Must be done before any placing, since GfPlace overwrites the centres and gap would then
    // measure moved characters.
    for (const auto& c : chars)
        straight.push_back(c->CenterX());
    auto gap = [&](int32_t i, int32_t j) { return straight[size_t(j)] - straight[size_t(i)]; };
    // The tail is erased first so that both indexes still refer to the full list; equal indexes
    // leave nothing.
    auto keep = [&](int32_t from, int32_t to) {
        // Only characters from .. to - 1 stay.
        chars.erase(chars.begin() + to, chars.end());
        chars.erase(chars.begin(), chars.begin() + from);
    };

    if (AlignmentH == StringAlignmentNear) {
        TGfQuad last = GfRectQuad(TGPRectF{TextRect.X - kGfStripWidth, TextRect.Y, kGfStripWidth, TextRect.Height});
        float d = chars.front()->CenterX();
        int32_t i = 0;
        for (; i < n; ++i) {
            // Counts from where the previous character really ended up, so a push carries on to
            // the rest. Whole pictures are kept apart here: centres 44 apart with pictures 50 wide
            // are pushed about 6 further on a straight path.
            if (i > 0)
                d += gap(i - 1, i);
            if (d > len || !GfPlace(walk, *chars[size_t(i)], TextRect, d, kGfPushStep, last))
                break;
        }
        keep(0, i);
    } else if (AlignmentH == StringAlignmentFar) {
        TGfQuad last = GfRectQuad(TGPRectF{TextRect.X + TextRect.Width, TextRect.Y, kGfStripWidth, TextRect.Height});
        // Works backwards from the path's end, so it is the start of the text that is lost when
        // the path is too short.
        float d = len - chars.back()->HalfWidth();
        int32_t i = n - 1;
        for (; i >= 0; --i) {
            if (i < n - 1)
                d -= gap(i, i + 1);
            if (d - chars[size_t(i)]->HalfWidth() < 0 || !GfPlace(walk, *chars[size_t(i)], TextRect, d, -kGfPushStep, last))
                break;
        }
        keep(i + 1, n);
    } else {
        // The first character whose centre lies beyond the middle of the straight line.
        int32_t m = 0;
        float acc = chars[0]->HalfWidth();
        for (int32_t j = 1; j < n; ++j) {
            // acc is the centre of character j - 1, measured from the left of the text. With
            // centres at 25, 69 and 113 and tw 138, the middle is 69: character 1 lies on it but
            // not beyond, so m becomes 2.
            if (acc + gap(j - 1, j) > tw / 2 || acc + chars[size_t(j - 1)]->HalfWidth() >= tw / 2) {
                m = j;
                break;
            }
            acc += gap(j - 1, j);
        }
        // The text's middle at the path's middle: m keeps its place in the straight line.
        const float r = chars.back()->RightSide() - chars[size_t(m)]->LeftSide();
        // For a path of 200 and tw 138 the text would start at 31. Character 2 of that example has
        // r = 50 and half width 25, so dm = 100 + 69 - 50 + 25 = 144, which is 31 + 113.
        const float dm = len / 2 + tw / 2 - r + chars[size_t(m)]->HalfWidth();
        TGfQuad last;
        float d = dm, placedM = dm;
        int32_t hi = m;
        for (; hi < n; ++hi) {
            if (hi > m)
                d += gap(hi - 1, hi);
            if (d > len || !GfPlace(walk, *chars[size_t(hi)], TextRect, d, kGfPushStep, last))
                break;
            if (hi == m)
                placedM = d;
        }
        int32_t lo = m;
        // The left half is placed only if m itself found a place; otherwise the result is empty.
        // It starts again from m's outline, because last now belongs to the rightmost character.
        if (hi > m) {
            TGfPathWalk back(Path, RotateChars);
            TGPPointF p;
            float angle = 0;
            float dBack = placedM;
            back.At(dBack, p, angle);
            last = GfTurnedQuad(chars[size_t(m)]->OutRect(), angle, p);
            for (int32_t j = m - 1; j >= 0; --j) {
                dBack -= gap(j, j + 1);
                if (dBack - chars[size_t(j)]->HalfWidth() < 0
                    || !GfPlace(back, *chars[size_t(j)], TextRect, dBack, -kGfPushStep, last))
                    break;
                lo = j;
            }
        }
        keep(hi > m ? lo : m, hi);
    }
    return chars;
}

// ---------------------------------------------------------------- overview and chooser entry

void TGraphicFont::DrawChars(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (!Graphics)
        return;
    // A cell of 40 and a gap of 4 make the step. In a width of 100 the cells start at 4 and 48; a
    // third at 92 would end at 132, so it wraps. Empty slots take no cell, and drawing ends at the
    // first row that does not fit.
    constexpr float cell = 40, step = 44, start = 4;
    float x = OutRect.X + start, y = OutRect.Y + start;
    for (auto& info : FCharInfos) {
        if (!info)
            continue;
        if (x + cell > OutRect.X + OutRect.Width) {
            x = OutRect.X + start;
            y += step;
        }
        if (y + cell > OutRect.Y + OutRect.Height)
            return;
        Graphics->DrawScaledImage(info->CharImage(), TGPRectF{x, y, cell, cell});
        x += step;
    }
}

void TGraphicFont::DrawListItem(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGFListItemColors& Colors)
{
    if (!Graphics)
        return;
    const TGPSolidBrush back(Colors.Back);
    Graphics->FillRectangle(&back, OutRect);
    // The square is as wide as the entry is high. An entry of 200 × 40 has a picture of 36 × 36
    // and the name from 42 to 198; a font without characters leaves the square blank and the name
    // in place.
    const float side = OutRect.Height;
    if (TGFCharInfo* first = GetFirstChar())
        Graphics->DrawScaledImage(first->CharImage(),
                                  TGPRectF{OutRect.X + 2, OutRect.Y + 2, side - 4, side - 4});
    const std::unique_ptr<TGPFont> font = Graphics->CreateFontPx(QStringLiteral("Arial"), 18, false, false);
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentNear);
    format.SetLineAlignment(StringAlignmentCenter);
    const TGPSolidBrush text(Colors.Text);
    const TGPRectF r{OutRect.X + side + 2, OutRect.Y + 2, OutRect.Width - side - 4, OutRect.Height - 4};
    Graphics->DrawString(FFilename, int32_t(FFilename.size()), font.get(), r, &format, &text);
}
