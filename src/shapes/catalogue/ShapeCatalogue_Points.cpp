// Decimals and point text of catalogue entries, and the transforms on them.
#include "shapes/catalogue/ShapeCatalogue.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Coordinates are held as whole multiples of this unit, so 0.25 is 250'000'000'000. Mirrors and
// turns then need only integer subtraction and stay exact however often they are chained.
constexpr int64_t CatOne = 1'000'000'000'000; // 1 in units of 10^-12
// Must match the number of zeros in CatOne and the width in the "%012lld" of CatalogueSingle;
// change the three together.
constexpr int CatPlaces = 12;
constexpr size_t CatMaxTokens = 65536;
// Larger magnitudes than this are no coordinates.
constexpr int64_t CatLimit = 1'000'000 * CatOne;

TCatalogueDecimal CatOneMinus(const TCatalogueDecimal& V)
{
    return {CatOne - V.Units};
}

// At must lie inside Text. Length is written only when the answer is true: 2 for the two-byte
// middle dot, otherwise 1.
bool CatIsSeparator(std::string_view Text, size_t At, size_t& Length)
{
    const char c = Text[At];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        Length = 1;
        return true;
    }
    // the middle dot in UTF-8
    if (c == '\xC2' && At + 1 < Text.size() && Text[At + 1] == '\xB7') {
        Length = 2;
        return true;
    }
    return false;
}

// The tokens are views into Text and hold no characters of their own, so they are valid only as
// long as its buffer. Runs of separators yield no empty tokens.
std::vector<std::string_view> CatTokens(std::string_view Text)
{
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < Text.size()) {
        size_t len = 0;
        if (CatIsSeparator(Text, i, len)) {
            i += len;
            continue;
        }
        const size_t start = i;
        while (i < Text.size() && !CatIsSeparator(Text, i, len))
            ++i;
        tokens.push_back(Text.substr(start, i - start));
    }
    return tokens;
}

bool CatParsePoint(std::string_view Token, TCatalogueDecimalPoint& P)
{
    // Splits at the first comma only. A second comma, as in "0,1,2", stays in the Y text and makes
    // the decimal parser refuse it. P.X may already be overwritten when Y fails.
    const size_t comma = Token.find(',');
    if (comma == std::string_view::npos)
        return false;
    return ParseCatalogueDecimal(Token.substr(0, comma), P.X) &&
           ParseCatalogueDecimal(Token.substr(comma + 1), P.Y);
}

QString CatTokenText(std::string_view Token)
{
    return QString::fromUtf8(Token.data(), qsizetype(Token.size()));
}

} // namespace

// Accepts an optional sign, digits and an optional fraction, with no blanks and no exponent. Value
// is written only on success. Example: "-0.25" gives whole 0, fraction 25 and places 2; ten more
// multiplications by ten make 250'000'000'000, and the sign is applied last.
bool ParseCatalogueDecimal(std::string_view Text, TCatalogueDecimal& Value)
{
    size_t i = 0;
    // The sign is kept apart because the whole part of "-0.25" is 0 and could not carry it.
    bool negative = false;
    if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) {
        negative = Text[i] == '-';
        ++i;
    }
    int64_t whole = 0;
    int digits = 0;
    for (; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i, ++digits) {
        whole = whole * 10 + (Text[i] - '0');
        // Checked after each digit, so a long run of digits is refused long before whole could
        // overflow. With whole at most 1'000'000, the units computed below stay near 10^18, which
        // fits in int64_t.
        if (whole > CatLimit / CatOne)
            return false;
    }
    int64_t fraction = 0;
    int places = 0;
    if (i < Text.size() && Text[i] == '.') {
        for (++i; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i, ++places) {
            // A thirteenth decimal is refused instead of rounded, even if it is a zero, because
            // the value could not be guaranteed exact.
            if (places == CatPlaces)
                return false;
            fraction = fraction * 10 + (Text[i] - '0');
        }
    }
    // Rejects trailing characters and texts without any digit, such as "", "-" or ".". One side of
    // the point may be missing: ".5" and "5." both pass.
    if (i != Text.size() || digits + places == 0)
        return false;
    for (int p = places; p < CatPlaces; ++p)
        fraction *= 10;
    const int64_t units = whole * CatOne + fraction;
    Value.Units = negative ? -units : units;
    return true;
}

// Writes the exact decimal as text and lets from_chars pick the nearest float, so there is a
// single rounding. Converting the units to float and then dividing would round twice.
float CatalogueSingle(const TCatalogueDecimal& Value)
{
    // The sign is printed separately: for -0.25 the quotient is 0, which would lose the minus, and
    // a negative remainder would put a second sign after the point.
    const int64_t a = std::llabs(Value.Units);
    char text[48];
    const int n = std::snprintf(text, sizeof text, "%s%lld.%012lld", Value.Units < 0 ? "-" : "",
                                static_cast<long long>(a / CatOne), static_cast<long long>(a % CatOne));
    float result = 0;
    std::from_chars(text, text + n, result);
    return result;
}

// Widens Constant through its shortest decimal text, so 0.1f enters the sum as the double 0.1 and
// not as 0.10000000149. The sum is formed in double and rounded to float once.
float CatalogueCoord(double Base, float Constant)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, Constant);
    double constant = 0;
    std::from_chars(text, written.ptr, constant);
    return float(Base + constant);
}

// Works within the unit square, where 1 - v mirrors a coordinate. TurnRight takes (0,0) to (1,0),
// then (1,1), then (0,1) and back; TurnLeft undoes it.
TCatalogueDecimalPoint TransformCataloguePoint(const TCatalogueDecimalPoint& P, TCatalogueTransform Transform)
{
    switch (Transform) {
    case TCatalogueTransform::None:
        return P;
    case TCatalogueTransform::MirrorLeftRight:
        return {CatOneMinus(P.X), P.Y};
    case TCatalogueTransform::MirrorTopBottom:
        return {P.X, CatOneMinus(P.Y)};
    case TCatalogueTransform::TurnRight:
        return {CatOneMinus(P.Y), P.X};
    case TCatalogueTransform::TurnHalf:
        return {CatOneMinus(P.X), CatOneMinus(P.Y)};
    case TCatalogueTransform::TurnLeft:
        return {P.Y, CatOneMinus(P.X)};
    case TCatalogueTransform::MirrorDiagonal:
        return {P.Y, P.X};
    case TCatalogueTransform::MirrorAntiDiagonal:
        return {CatOneMinus(P.Y), CatOneMinus(P.X)};
    }
    // Reached only for a value outside the cases above; the point is then returned unchanged.
    return P;
}

// Reads "start", a point, then parts: L with one point, Q with one or two, C with three, each
// optionally preceded by J and a new start point. On failure Error is set and Parts may keep the
// parts read so far; on success Error is left alone.
bool ParseCataloguePoints(std::string_view Text, TCatalogueParts& Parts, QString& Error)
{
    Parts.clear();
    const std::vector<std::string_view> tokens = CatTokens(Text);
    size_t t = 0;
    // Consumes the next token as a point and moves t on only if it parsed. Sets Error itself, so
    // callers just return false.
    auto point = [&](TCatalogueDecimalPoint& P) {
        if (t >= tokens.size()) {
            Error = QStringLiteral("Punktliste endet mitten in einem Teil");
            return false;
        }
        if (!CatParsePoint(tokens[t], P)) {
            Error = QStringLiteral("Kein Punkt: „%1“").arg(CatTokenText(tokens[t]));
            return false;
        }
        ++t;
        return true;
    };
    // the largest form holds a few hundred parts: far more is no outline, and its work is bounded
    if (tokens.size() > CatMaxTokens) {
        Error = QStringLiteral("Punktliste zu lang");
        return false;
    }
    if (tokens.empty() || tokens[0] != "start") {
        Error = QStringLiteral("Punktliste beginnt nicht mit „start“");
        return false;
    }
    ++t;
    TCatalogueDecimalPoint current;
    if (!point(current))
        return false;
    while (t < tokens.size()) {
        TCataloguePart part;
        // Each part begins where the previous one ended, unless a J replaces this point.
        part.Points[0] = current;
        if (tokens[t] == "J") {
            ++t;
            if (!point(part.Points[0]))
                return false;
            // Guards the unconditional read of the kind below. A second J in a row passes here but
            // is then refused as an unknown part.
            if (t >= tokens.size()) {
                Error = QStringLiteral("„J“ ohne folgenden Teil");
                return false;
            }
        }
        const std::string_view kind = tokens[t++];
        if (kind == "L") {
            if (!point(part.Points[1]))
                return false;
        } else if (kind == "Q") {
            part.Quadratic = true;
            if (!point(part.Points[1]))
                return false;
            // a second point makes the first the control point
            part.Straight = t >= tokens.size() || tokens[t].find(',') == std::string_view::npos;
            if (!part.Straight && !point(part.Points[2]))
                return false;
        } else if (kind == "C") {
            part.Cubic = true;
            for (size_t k = 1; k < 4; ++k)
                if (!point(part.Points[k]))
                    return false;
        } else {
            Error = QStringLiteral("Unbekannter Teil „%1“").arg(CatTokenText(kind));
            return false;
        }
        // Must come after the flags and points are filled in, as the end is asked of the finished
        // part.
        current = part.End();
        Parts.push_back(part);
    }
    if (Parts.empty()) {
        Error = QStringLiteral("Punktliste ohne Teile");
        return false;
    }
    return true;
}

// Transforms the points first, then reverses, then rotates, so StartAt counts parts in the already
// reversed order.
TCatalogueParts DeriveCatalogueParts(const TCatalogueParts& Source, TCatalogueTransform Transform,
                                     bool Reversed, int32_t StartAt)
{
    TCatalogueParts parts;
    parts.reserve(Source.size());
    for (const TCataloguePart& s : Source) {
        TCataloguePart p = s;
        for (TCatalogueDecimalPoint& pt : p.Points)
            pt = TransformCataloguePoint(pt, Transform);
        // Reversal needs both steps: the points inside each part here, and the order of the parts
        // below. A to B, B to C becomes C to B, B to A, which still joins up. Only the points in
        // use are swapped.
        if (Reversed)
            std::reverse(p.Points.begin(), p.Points.begin() + p.PointCount());
        parts.push_back(p);
    }
    if (Reversed)
        std::reverse(parts.begin(), parts.end());
    // An empty list would make the modulo below divide by zero.
    if (!parts.empty()) {
        const int32_t n = int32_t(parts.size());
        // Wraps any start into 0 to n-1, negative ones too: with four parts, -1 becomes 3 and 5
        // becomes 1.
        const int32_t s = ((StartAt % n) + n) % n;
        std::rotate(parts.begin(), parts.begin() + s, parts.end());
    }
    return parts;
}

// Appends three further turns, each made from the one before. A quarter from (0.5,0) to (1,0.5)
// turns into one from (1,0.5) to (0.5,1), so the copies join and the fourth ends at the first
// start.
TCatalogueParts TurnCatalogueQuarter(const TCatalogueParts& Quarter)
{
    TCatalogueParts parts = Quarter;
    TCatalogueParts turned = Quarter;
    for (int k = 1; k < 4; ++k) {
        turned = DeriveCatalogueParts(turned, TCatalogueTransform::TurnRight, false, 0);
        parts.insert(parts.end(), turned.begin(), turned.end());
    }
    return parts;
}

// ---------------------------------------------------------------- entry helpers

TCatalogueOutline CataloguePoints(std::string_view Text)
{
    TCatalogueOutline o;
    o.Kind = TCatalogueSourceKind::Points;
    o.Text = Text;
    return o;
}

TCatalogueOutline CatalogueQuarter(std::string_view Text)
{
    TCatalogueOutline o;
    o.Kind = TCatalogueSourceKind::Quarter;
    o.Text = Text;
    return o;
}

// Stores the arguments without checking or applying them. Outline comes last in the parameter
// list, not next to From.
TCatalogueOutline CatalogueDerived(int32_t From, TCatalogueTransform Transform, bool Reversed, int32_t StartAt,
                                   int32_t Outline)
{
    TCatalogueOutline o;
    o.Kind = TCatalogueSourceKind::Derived;
    o.From = From;
    o.Outline = Outline;
    o.Transform = Transform;
    o.Reversed = Reversed;
    o.StartAt = StartAt;
    return o;
}

TCatalogueOutline CatalogueBuilder(TShapeFormBuilder Builder)
{
    TCatalogueOutline o;
    o.Kind = TCatalogueSourceKind::Builder;
    o.Builder = Builder;
    return o;
}

TCatalogueOutline CatalogueComposed(std::vector<TCataloguePiece> Pieces, std::vector<TCataloguePointOverride> Overrides)
{
    TCatalogueOutline o;
    o.Kind = TCatalogueSourceKind::Composed;
    // Both lists are taken by value and moved on, so a caller passing temporaries pays for no copy
    // of the elements.
    o.Pieces = std::move(Pieces);
    o.Overrides = std::move(Overrides);
    return o;
}

TCataloguePiece CataloguePiece(std::string_view Text)
{
    TCataloguePiece p;
    p.Text = Text;
    return p;
}

TCataloguePiece CatalogueRunOfEntry(int32_t From, int32_t Outline, int32_t First, int32_t Count,
                                    TCatalogueTransform Transform, bool Reversed)
{
    // The values are matched by position, here and in the two helpers below, so reordering the
    // members of the piece type would silently change their meaning.
    return {TCataloguePieceKind::Entry, {}, From, Outline, First, Count, Transform, Reversed};
}

TCataloguePiece CatalogueRunOfOutline(int32_t Outline, int32_t First, int32_t Count, TCatalogueTransform Transform,
                                      bool Reversed)
{
    // The 0 fills the place that holds From in an entry run.
    return {TCataloguePieceKind::Outline, {}, 0, Outline, First, Count, Transform, Reversed};
}

TCataloguePiece CatalogueRunBefore(int32_t First, int32_t Count, TCatalogueTransform Transform, bool Reversed)
{
    return {TCataloguePieceKind::Before, {}, 0, 0, First, Count, Transform, Reversed};
}

TCatalogueInnerRect CatalogueRect(float X, float Y, float Width, float Height)
{
    TCatalogueInnerRect r;
    // Rule records which of the other fields were filled in; each of these rectangle helpers sets
    // just the ones belonging to its rule.
    r.Rule = TCatalogueInnerRule::Literal;
    r.Rect = {X, Y, Width, Height};
    return r;
}

TCatalogueInnerRect CatalogueCalcRect()
{
    TCatalogueInnerRect r;
    r.Rule = TCatalogueInnerRule::Calc;
    return r;
}

TCatalogueInnerRect CatalogueRectPoints(const TGPPointF& TL, const TGPPointF& BR)
{
    TCatalogueInnerRect r;
    r.Rule = TCatalogueInnerRule::Points;
    r.TL = TL;
    r.BR = BR;
    return r;
}

TCatalogueInnerRect CatalogueRectMidPoints(int32_t I, int32_t J)
{
    TCatalogueInnerRect r;
    r.Rule = TCatalogueInnerRule::MidPoints;
    r.I = I;
    r.J = J;
    return r;
}

TCatalogueCornerCoord CatalogueMidX(int32_t Part)
{
    // The flag in the middle is all that separates this from CatalogueMidY.
    return {Part, false, 0};
}

TCatalogueCornerCoord CatalogueMidY(int32_t Part)
{
    return {Part, true, 0};
}

TCatalogueCornerCoord CatalogueConst(float Value)
{
    // Puts -1 in the part place, and the number itself in the third place, which the two helpers
    // above leave at 0.
    return {-1, false, Value};
}

TCatalogueInnerRect CatalogueRectMidCorners(const std::array<TCatalogueCornerCoord, 4>& Corners)
{
    TCatalogueInnerRect r;
    r.Rule = TCatalogueInnerRule::Corners;
    r.Corners = Corners;
    return r;
}
