/*
 * Keeps a text's direction, alignment and path points, and turns the points into drawable guide
 * paths. Control points are stored as fractions of the text rectangle, so they survive a change of
 * its size. MapPoint turns them into drawing coordinates and Ratio is its inverse per axis for
 * mouse positions. Checked replaces arrays of the wrong length when they are set or read, and
 * PointDel keeps at least three curve points; the fixed indexes in CreatePath, DrawPath and
 * PointAdd depend on that. Editing runs from FindCtrlPoint, which yields an index, to PointMove or
 * PointDel, while PointAdd finds its own place on the curve.
 */
#include "text/TextInfo.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Streams.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "text/TextReading.h"

#include <algorithm>
#include <cmath>

namespace {

const TPointFDynArray& DefaultCurvePts()
{
    static const TPointFDynArray pts{{0, 0.5f}, {0.5f, 0.2f}, {1, 0.5f}};
    return pts;
}

// Same numbers as the free curve, but a different shape: the curve runs through its middle point,
// while here that point only pulls the line towards itself.
const TPointFDynArray& DefaultBezier3Pts()
{
    static const TPointFDynArray pts{{0, 0.5f}, {0.5f, 0.2f}, {1, 0.5f}};
    return pts;
}

const TPointFDynArray& DefaultBezier4Pts()
{
    static const TPointFDynArray pts{{0, 0.5f}, {0.25f, 0.2f}, {0.75f, 0.8f}, {1, 0.5f}};
    return pts;
}

const TPointFDynArray& DefaultBezier5Pts()
{
    static const TPointFDynArray pts{{0, 0.5f}, {0.25f, 0.2f}, {0.5f, 0.5f}, {0.75f, 0.8f}, {1, 0.5f}};
    return pts;
}

// The two Béziers share the fourth point. Its neighbours (0.33, 0.8) and (0.67, 0.2) mirror each
// other about it, which keeps the joint smooth.
const TPointFDynArray& DefaultBezier7Pts()
{
    static const TPointFDynArray pts{{0, 0.5f},     {0.17f, 0.2f}, {0.33f, 0.8f}, {0.5f, 0.5f},
                                     {0.67f, 0.2f}, {0.83f, 0.8f}, {1, 0.5f}};
    return pts;
}

// An array outside Min to Max is swapped for the default as a whole, not cut or padded. Equal
// limits demand an exact length, and SIZE_MAX leaves the length open upwards.
TPointFDynArray Checked(const TPointFDynArray& Value, size_t Min, size_t Max, const TPointFDynArray& Default)
{
    return Value.size() >= Min && Value.size() <= Max ? Value : Default;
}

// With a rectangle at (10, 20) of 200 by 100, the point (0.5, 0.2) lands on (110, 40). Values
// outside 0 to 1 land outside the rectangle.
TGPPointF MapPoint(const TGPPointF& p, const TGPRectF& r)
{
    return {r.X + r.Width * p.X, r.Y + r.Height * p.Y};
}

TPointFDynArray MapPoints(const TPointFDynArray& pts, const TGPRectF& r)
{
    TPointFDynArray out;
    out.reserve(pts.size());
    for (const TGPPointF& p : pts)
        out.push_back(MapPoint(p, r));
    return out;
}

// The free curve through its mapped points.
std::unique_ptr<TGPGraphicsPath> CurvePath(const TPointFDynArray& pts, const TGPRectF& r)
{
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    const TPointFDynArray mapped = MapPoints(pts, r);
    if (mapped.size() >= 2)
        path->AddCurve(mapped.data(), int32_t(mapped.size()), 0.5f);
    return path;
}

// Hit test of a path widened by a 9-unit pen of its own.
bool WideHit(const TGPGraphicsPath& path, const TGPPointF& p)
{
    // Widen replaces the path by its outline, so it works on a clone and the caller's path stays
    // as it was. The pen reaches 4.5 units to either side of the line.
    std::unique_ptr<TGPGraphicsPath> wide(path.Clone());
    const TGPPen pen(0xFF000000, 9);
    wide->Widen(&pen, nullptr, 0.25f);
    return wide->IsVisible(p);
}

// Infinite and NaN values become 0, because std::clamp would let a NaN through.
float Clamp01(float v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// A rectangle without width or height gives 0 here, so no infinity or NaN gets into the stored
// points.
float Ratio(float num, float den)
{
    return den != 0 ? num / den : 0.0f;
}

} // namespace

// The rows don't follow the enumeration, so a row number is not a path kind: the second row holds
// tptEllipseObenU, whose value is 9. Take the kind from the pair.
const std::vector<std::pair<QString, TTextPfadTyp>>& TextPfadTypNamen()
{
    static const std::vector<std::pair<QString, TTextPfadTyp>> names{
        {QStringLiteral("Obere Hälfte einer Ellipse (obere Objektfläche)"), tptEllipseObenO},
        {QStringLiteral("Obere Hälfte einer Ellipse (untere Objektfläche)"), tptEllipseObenU},
        {QStringLiteral("Untere Hälfte einer Ellipse (obere Objektfläche)"), tptEllipseUntenO},
        {QStringLiteral("Untere Hälfte einer Ellipse (untere Objektfläche)"), tptEllipseUntenU},
        {QStringLiteral("Obere Hälfte eines Kreises (obere Objektfläche)"), tptKreisObenO},
        {QStringLiteral("Obere Hälfte eines Kreises (untere Objektfläche)"), tptKreisObenU},
        {QStringLiteral("Untere Hälfte eines Kreises (obere Objektfläche)"), tptKreisUntenO},
        {QStringLiteral("Untere Hälfte eines Kreises (untere Objektfläche)"), tptKreisUntenU},
        {QStringLiteral("Eine Kurve mit %d Verlaufspunkten"), tptKurve},
        {QStringLiteral("Einer Bézierkurve mit einem Stützpunkt"), tptBezier3},
        {QStringLiteral("Einer Bézierkurve mit zwei Stützpunkten"), tptBezier4},
        {QStringLiteral("Zweier Bézierkurven mit je einem Stützpunkt"), tptBezier5},
        {QStringLiteral("Zweier Bézierkurven mit je zwei Stützpunkten"), tptBezier7},
    };
    return names;
}

// The point arrays have no default in the class and must be filled here, since CreatePath indexes
// them without a length test. The string format also exists from here on, so StringFormat has an
// object to configure.
TTextInfo::TTextInfo()
    : FLFExChars(QStringLiteral(" \u00B7 ")), FCurvePts(DefaultCurvePts()), FBezier3Pts(DefaultBezier3Pts()),
      FBezier4Pts(DefaultBezier4Pts()), FBezier5Pts(DefaultBezier5Pts()), FBezier7Pts(DefaultBezier7Pts()),
      FStringFormat(std::make_unique<TGPStringFormat>(0, 0))
{}

// Runs the default constructor first, which gives the copy a string format of its own. A null
// Source therefore leaves a text info with default values.
TTextInfo::TTextInfo(const TTextInfo* Source) : TTextInfo()
{
    Assign(Source);
}

// Defined here because the header only declares TGPStringFormat, and the unique_ptr needs the
// complete type to delete it.
TTextInfo::~TTextInfo() = default;

void TTextInfo::Assign(const TTextInfo* TextInfo)
{
    if (!TextInfo || TextInfo == this)
        return;
    AssignFields(*this, *TextInfo);
}

void TTextInfo::Read(TReader& Reader)
{
    const int32_t fv = Reader.FileVersion();
    // The older layout is read entirely by ReadOld; the field list holds only from version 23 on.
    if (fv < 23) {
        ReadOld(Reader);
        return;
    }
    // Fields lists the line height only since version 28, so versions 23 to 27 get 0 here instead
    // of the 1.0 of a new object.
    if (fv < 28)
        FZeilenhoehe = 0; // the field puts the font's old line height in
    ReadFields(*this, Reader, fv);
}

void TTextInfo::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

void TAsPathPoints::Read(TReader& Reader, TPointFDynArray& Field) const
{
    TPointFDynArray pts;
    // The array is read completely before its length is judged, so a rejected array doesn't leave
    // its remaining points to be taken for the next value.
    ReadPointFArray(Reader, pts);
    switch (Count) {
    case 0:
        Field = Checked(pts, 3, SIZE_MAX, DefaultCurvePts());
        break;
    case 3:
        Field = Checked(pts, 3, 3, DefaultBezier3Pts());
        break;
    case 4:
        Field = Checked(pts, 4, 4, DefaultBezier4Pts());
        break;
    case 5:
        Field = Checked(pts, 5, 5, DefaultBezier5Pts());
        break;
    // Any Count other than 0, 3, 4 and 5 is handled as the seven-point kind. A new point count
    // needs its own case.
    default:
        Field = Checked(pts, 7, 7, DefaultBezier7Pts());
        break;
    }
}

void TAsPathPoints::Write(TWriter& Writer, const TPointFDynArray& Field) const
{
    WritePointFArray(Writer, Field);
}

void TTextInfo::SetCurvePts(const TPointFDynArray& Value)
{
    FCurvePts = Checked(Value, 3, SIZE_MAX, DefaultCurvePts());
}

void TTextInfo::SetBezier3Pts(const TPointFDynArray& Value)
{
    FBezier3Pts = Checked(Value, 3, 3, DefaultBezier3Pts());
}

void TTextInfo::SetBezier4Pts(const TPointFDynArray& Value)
{
    FBezier4Pts = Checked(Value, 4, 4, DefaultBezier4Pts());
}

void TTextInfo::SetBezier5Pts(const TPointFDynArray& Value)
{
    FBezier5Pts = Checked(Value, 5, 5, DefaultBezier5Pts());
}

void TTextInfo::SetBezier7Pts(const TPointFDynArray& Value)
{
    FBezier7Pts = Checked(Value, 7, 7, DefaultBezier7Pts());
}

// Each call reconfigures the one owned format and returns it, so a pointer from an earlier call
// shows the new settings too. The caller must not delete it or keep it beyond this object.
TGPStringFormat* TTextInfo::StringFormat()
{
    TStringAlignment align = FAlignmentH;
    // FNeueAusricht decides which of the two horizontal settings counts. Justifications other than
    // centre and right, btjustHard among them, fall back to near because the format has no
    // counterpart.
    if (FNeueAusricht)
        align = FJustification == btjustCenter  ? StringAlignmentCenter
                : FJustification == btjustRight ? StringAlignmentFar
                                                : StringAlignmentNear;
    FStringFormat->SetAlignment(align);
    FStringFormat->SetLineAlignment(FAlignmentV);
    FStringFormat->SetFormatFlags(FWordBreak ? 0 : StringFormatFlagsNoWrap);
    FStringFormat->SetTrimming(FMultiLines ? StringTrimmingEllipsisWord : StringTrimmingEllipsisCharacter);
    return FStringFormat.get();
}

// The stored FAngle counts only for trGedreht. The other directions ignore it without changing it,
// so it is still there when the text is turned freely again.
float TTextInfo::AktAngle() const
{
    switch (FTextRichtung) {
    case trNachUnten:
        return 270;
    case trNachOben:
        return 90;
    case trGedreht:
        return FAngle;
    default:
        return 0;
    }
}

TBTJustification TTextInfo::AktJustification() const
{
    if (FNeueAusricht)
        return FJustification;
    if (FAlignmentH == StringAlignmentCenter)
        return btjustCenter;
    if (FAlignmentH == StringAlignmentFar)
        return btjustRight;
    return btjustLeft;
}

// Coarser than AktJustification: btjustHard comes out as left. Passing the result back through
// SetHorzAlignment would therefore lose the hard justification.
TAlignment TTextInfo::AktHorzAlignment() const
{
    if (FNeueAusricht)
        return FJustification == btjustCenter  ? taCenter
               : FJustification == btjustRight ? taRightJustify
                                               : taLeftJustify;
    if (FAlignmentH == StringAlignmentCenter)
        return taCenter;
    if (FAlignmentH == StringAlignmentFar)
        return taRightJustify;
    return taLeftJustify;
}

// Writes only the setting currently in force; the other keeps its value and returns when
// FNeueAusricht is switched.
void TTextInfo::SetHorzAlignment(TStringAlignment Alignment)
{
    if (!FNeueAusricht)
        FAlignmentH = Alignment;
    else
        FJustification = Alignment == StringAlignmentNear     ? btjustLeft
                         : Alignment == StringAlignmentCenter ? btjustCenter
                                                              : btjustRight;
}

// With the new alignment the text itself decides, by a carriage return (13); a line feed alone
// doesn't count. Otherwise only FMultiLines decides and Text is ignored.
bool TTextInfo::OnlyOneLine(const QString& Text) const
{
    return FNeueAusricht ? !Text.contains(QChar(13)) : !FMultiLines;
}

QString TTextInfo::UseLFExChars() const
{
    switch (FTextRichtung) {
    case trNormal:
    case trNachUnten:
    case trNachOben:
    case trGedreht:
    case trFormFuellung:
        return FLFExchange ? FLFExChars : QString();
    default:
        return QString();
    }
}

// The range test needs tptKurve to tptBezier7 to stay adjacent in the enumeration. These are the
// same five kinds for which CtrlPoints returns an array.
bool TTextInfo::CanEditTextPath() const
{
    return FTextRichtung == trGeschwungen && FTextPfadTyp >= tptKurve && FTextPfadTyp <= tptBezier7;
}

bool TTextInfo::CanEditTextRect() const
{
    return FTextRichtung != trFormFuellung;
}

// Each kind has its own array, so switching the kind and back keeps the edited points.
const TPointFDynArray* TTextInfo::CtrlPoints() const
{
    switch (FTextPfadTyp) {
    case tptKurve:
        return &FCurvePts;
    case tptBezier3:
        return &FBezier3Pts;
    case tptBezier4:
        return &FBezier4Pts;
    case tptBezier5:
        return &FBezier5Pts;
    case tptBezier7:
        return &FBezier7Pts;
    default:
        return nullptr;
    }
}

TPointFDynArray* TTextInfo::CtrlPoints()
{
    // The cast is allowed because this overload runs only on a non-const object, whose arrays are
    // not const either.
    return const_cast<TPointFDynArray*>(std::as_const(*this).CtrlPoints());
}

std::unique_ptr<TGPGraphicsPath> TTextInfo::CreatePath(const TGPRectF& TxtRect, float Offset) const
{
    const float X = TxtRect.X, Y = TxtRect.Y, W = TxtRect.Width, H = TxtRect.Height, d = Offset;
    auto path = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    auto arc = [&](float top, bool circle, bool upper) {
        float x = X, w = W;
        if (1.8f * W > d) {
            x = X + d;
            w = W - 2 * d;
        }
        TGPRectF box{x, top, w, H};
        if (circle) {
            // The circle takes the smaller side and is centred in the box: 180 by 100 gives a
            // diameter of 100, starting 40 from the left.
            const float s = std::min(w, H);
            box = {x + (w - s) / 2, top + (H - s) / 2, s, s};
        }
        // Both arcs start at the left end, at 180 degrees. A positive sweep passes over the top
        // and a negative one through the bottom, so text along either runs from left to right.
        path->AddArc(box, 180, upper ? 180.0f : -180.0f);
    };
    // The box is a full H high but only half of the ellipse is drawn. With Y 0, H 100 and Offset
    // 10, the upper arc peaks at 10 and ends at 60; the lower one starts at 40 and reaches down to
    // 90.
    const float obenO = 1.8f * H > d ? Y + d : Y + 0.25f * H;
    const float untenO = 1.8f * H > d ? Y - d : Y - 0.25f * H;
    auto bezier = [&](const TGPPointF& a, const TGPPointF& b, const TGPPointF& c, const TGPPointF& e) {
        path->AddBezier(MapPoint(a, TxtRect), MapPoint(b, TxtRect), MapPoint(c, TxtRect),
                        MapPoint(e, TxtRect));
    };
    switch (FTextPfadTyp) {
    case tptEllipseObenO:
        arc(obenO, false, true);
        break;
    case tptKreisObenO:
        arc(obenO, true, true);
        break;
    case tptEllipseUntenO:
        arc(untenO, false, false);
        break;
    case tptKreisUntenO:
        arc(untenO, true, false);
        break;
    case tptEllipseObenU:
        // Shifted down by half the height, the upper half of the ellipse fills the lower half of
        // the rectangle, with its ends on the bottom edge. The lower arcs below are shifted up in
        // the same way, so their ends lie on the top edge.
        arc(Y + H / 2, false, true);
        break;
    case tptKreisObenU:
        arc(Y + H / 2, true, true);
        break;
    case tptEllipseUntenU:
        arc(Y - H / 2, false, false);
        break;
    case tptKreisUntenU:
        arc(Y - H / 2, true, false);
        break;
    case tptKurve:
        return CurvePath(FCurvePts, TxtRect);
    case tptBezier3: {
        const auto& p = FBezier3Pts;
        // A Bézier segment needs two control points, so the single one is passed twice.
        bezier(p[0], p[1], p[1], p[2]);
        break;
    }
    case tptBezier4: {
        const auto& p = FBezier4Pts;
        bezier(p[0], p[1], p[2], p[3]);
        break;
    }
    case tptBezier5: {
        const auto& p = FBezier5Pts;
        bezier(p[0], p[1], p[1], p[2]);
        // Starts at the end point of the first segment, p[2], so both form one continuous figure.
        bezier(p[2], p[3], p[3], p[4]);
        break;
    }
    case tptBezier7: {
        const auto& p = FBezier7Pts;
        bezier(p[0], p[1], p[2], p[3]);
        bezier(p[3], p[4], p[5], p[6]);
        break;
    }
    default:
        return nullptr;
    }
    return path;
}

void TTextInfo::DrawPath(TMyGraphics* Graphics, const TGPRectF& TxtRect, float Size) const
{
    if (!Graphics)
        return;
    std::unique_ptr<TGPGraphicsPath> path = CreatePath(TxtRect, 0);
    if (!path)
        return;
    // pens and brush of this call: the zoom thread may paint at the same time
    const TGPPen pathPen(0xFFFF0000, 1);
    Graphics->DrawPath(&pathPen, path.get());
    const TPointFDynArray* ctrl = CtrlPoints();
    // The arc kinds have no control points and are finished once the path is drawn.
    if (!ctrl)
        return;
    const TPointFDynArray p = MapPoints(*ctrl, TxtRect);
    const size_t n = p.size();
    TGPPen supportPen(0xFF008000, 1);
    supportPen.SetDashStyle(DashStyleDash);
    const TGPSolidBrush black(0xFF000000);
    auto line = [&](size_t a, size_t b) { Graphics->DrawLine(&supportPen, p[a].X, p[a].Y, p[b].X, p[b].Y); };
    auto diamond = [&](size_t k) {
        const TGPPointF q[4] = {{p[k].X, p[k].Y - Size},
                                {p[k].X + Size, p[k].Y},
                                {p[k].X, p[k].Y + Size},
                                {p[k].X - Size, p[k].Y}};
        Graphics->FillPolygon(&black, q, 4);
    };
    auto disc = [&](size_t k) {
        Graphics->FillEllipse(&black, p[k].X - Size, p[k].Y - Size, 2 * Size + 1, 2 * Size + 1);
    };
    // The dashed lines tie each support point to the end points it acts on: a single one to both,
    // one of a pair only to the nearer. The free curve gets none, as it passes through its points.
    switch (FTextPfadTyp) {
    case tptBezier3:
        line(0, 1), line(1, 2);
        break;
    case tptBezier4:
        line(0, 1), line(2, 3);
        break;
    case tptBezier5:
        line(0, 1), line(1, 2), line(2, 3), line(3, 4);
        break;
    case tptBezier7:
        line(0, 1), line(2, 3), line(3, 4), line(5, 6);
        break;
    default:
        break;
    }
    diamond(0);
    diamond(n - 1);
    for (size_t k = 1; k + 1 < n; ++k)
        disc(k);
}

int32_t TTextInfo::FindCtrlPoint(const TGPPointF& MousePos, const TGPRectF& TxtRect, float Size) const
{
    const TPointFDynArray* ctrl = CtrlPoints();
    if (!ctrl || ctrl->empty())
        return -2;
    auto hit = [&](const TGPPointF& q) {
        const TGPPointF m = MapPoint(q, TxtRect);
        return std::abs(m.X - MousePos.X) <= Size && std::abs(m.Y - MousePos.Y) <= Size;
    };
    // Leaves out the last point, which is tested separately for its own code -1. Where points
    // overlap, the lowest index wins, so the last point is found only if no other is hit.
    for (size_t k = 0; k + 1 < ctrl->size(); ++k)
        if (hit((*ctrl)[k]))
            return int32_t(k);
    return hit(ctrl->back()) ? -1 : -2;
}

// Tests the free curve even when another path kind is selected; PointAdd and PointDel likewise
// work on FCurvePts alone.
bool TTextInfo::CurveIsHit(const TGPPointF& MousePos, const TGPRectF& TxtRect) const
{
    return WideHit(*CurvePath(FCurvePts, TxtRect), MousePos);
}

// Walks the flattened curve and counts the control points it passes, to learn between which two
// the mouse hit. Returns the index of the new point, or -1 with the curve unchanged.
int32_t TTextInfo::PointAdd(const TGPPointF& MousePos, const TGPRectF& TxtRect)
{
    std::unique_ptr<TGPGraphicsPath> path = CurvePath(FCurvePts, TxtRect);
    path->Flatten(nullptr, 0.25f);
    const int32_t count = path->GetPointCount();
    std::vector<TGPPointF> pts(static_cast<size_t>(count));
    path->GetPathPoints(pts.data(), count);
    int32_t result = -1;
    size_t i = 1;
    // The control point that ends the current section; i is its index and thus the place for an
    // insertion.
    TGPPointF end = MapPoint(FCurvePts[1], TxtRect);
    for (size_t k = 1; k < pts.size(); ++k) {
        TGPGraphicsPath segment;
        segment.AddLine(pts[k - 1], pts[k]);
        if (WideHit(segment, MousePos)) {
            result = int32_t(i);
            break;
        }
        // The curve passes through its control points, so a vertex within half a unit of one ends
        // the section. The bound on i keeps it at the last point at most. With three points, a hit
        // behind the middle one finds i at 2, and the new point goes in between the second and
        // third.
        if (std::hypot(pts[k].X - end.X, pts[k].Y - end.Y) <= 0.5f && i + 1 < FCurvePts.size()) {
            ++i;
            end = MapPoint(FCurvePts[i], TxtRect);
        }
    }
    if (result > 0)
        FCurvePts.insert(FCurvePts.begin() + result,
                         TGPPointF{Ratio(MousePos.X - TxtRect.X, TxtRect.Width),
                                   Ratio(MousePos.Y - TxtRect.Y, TxtRect.Height)});
    return result;
}

void TTextInfo::PointDel(int32_t PointIdx)
{
    // At least three points must remain, the minimum that SetCurvePts accepts too. The -1 that
    // FindCtrlPoint gives for the last point is ignored here.
    if (FCurvePts.size() < 4 || PointIdx < 0 || size_t(PointIdx) >= FCurvePts.size())
        return;
    FCurvePts.erase(FCurvePts.begin() + PointIdx);
}

void TTextInfo::PointMove(const TGPPointF& MousePos, const TGPRectF& TxtRect, int32_t PointIdx)
{
    TPointFDynArray* ctrl = CtrlPoints();
    if (!ctrl || ctrl->empty() || (PointIdx > 0 && size_t(PointIdx) >= ctrl->size()))
        return;
    const float x = Ratio(MousePos.X - TxtRect.X, TxtRect.Width);
    const float y = Ratio(MousePos.Y - TxtRect.Y, TxtRect.Height);
    // Index 0 is the first point and any negative index means the last, matching the -1 of
    // FindCtrlPoint. A caller has to sort out -2, no hit, beforehand.
    if (PointIdx <= 0) {
        // the end points stay on the left and right edges
        TGPPointF& p = PointIdx == 0 ? ctrl->front() : ctrl->back();
        // Only the height changes, limited to the rectangle. With Y 100 and height 50, a mouse at
        // 175 gives 1.5 and is stored as 1; an inner point would keep the 1.5.
        p.Y = Clamp01(y);
    } else
        (*ctrl)[size_t(PointIdx)] = {x, y};
}
