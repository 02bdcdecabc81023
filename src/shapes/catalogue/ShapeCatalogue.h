// Catalogue forms as data: one entry per form number, with its outlines given as
// point text, as a transform of another entry, composed of pieces and turned runs of
// parts, or by a builder, and the registry that builds them for the form dispatcher.
#pragma once

#include "shapes/GdiPExtDraw.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------- numbers

// An exact decimal in units of 10^-12, as written in the point text.
struct TCatalogueDecimal
{
    int64_t Units = 0;
    friend bool operator==(const TCatalogueDecimal&, const TCatalogueDecimal&) = default;
};

// The text as a decimal of at most twelve places; false for anything else.
bool ParseCatalogueDecimal(std::string_view Text, TCatalogueDecimal& Value);
// The Single nearest to the decimal, correctly rounded.
float CatalogueSingle(const TCatalogueDecimal& Value);
// Base plus Constant, the constant taken as the shortest decimal of the Single, in double
// and rounded to Single once.
float CatalogueCoord(double Base, float Constant);

// ---------------------------------------------------------------- entries

// About the centre of the unit square, y downwards.
enum class TCatalogueTransform : uint8_t
{
    None,
    MirrorLeftRight,    // (1 - x, y)
    MirrorTopBottom,    // (x, 1 - y)
    TurnRight,          // (1 - y, x), 90 degrees clockwise
    TurnHalf,           // (1 - x, 1 - y)
    TurnLeft,           // (y, 1 - x)
    MirrorDiagonal,     // (y, x)
    MirrorAntiDiagonal, // (1 - y, 1 - x)
};

struct TCatalogueDecimalPoint
{
    TCatalogueDecimal X, Y;
    friend bool operator==(const TCatalogueDecimalPoint&, const TCatalogueDecimalPoint&) = default;
};

TCatalogueDecimalPoint TransformCataloguePoint(const TCatalogueDecimalPoint& P, TCatalogueTransform Transform);

// One line, quadratic or cubic part. A line and a straight quadratic use the first two points,
// a quadratic with its control point the first three.
struct TCataloguePart
{
    bool Cubic = false;
    bool Quadratic = false;
    // Created from its ends only: the control point is their midpoint.
    bool Straight = false;
    std::array<TCatalogueDecimalPoint, 4> Points{};
    int32_t PointCount() const { return Cubic ? 4 : Quadratic && !Straight ? 3 : 2; }
    const TCatalogueDecimalPoint& Start() const { return Points[0]; }
    const TCatalogueDecimalPoint& End() const { return Points[size_t(PointCount() - 1)]; }
    friend bool operator==(const TCataloguePart&, const TCataloguePart&) = default;
};
using TCatalogueParts = std::vector<TCataloguePart>;

// Parses point text: "start x,y", then items "L x,y", "Q x,y" (straight), "Q cx,cy x,y" or
// "C x1,y1 x2,y2 x,y", each optionally
// preceded by "J x,y" (the part starts there), separated by middle dots. On failure the German
// reason goes to Error.
bool ParseCataloguePoints(std::string_view Text, TCatalogueParts& Parts, QString& Error);
// The parts transformed, reversed (parts last to first, points backwards) and turned so that
// the part at StartAt comes first.
TCatalogueParts DeriveCatalogueParts(const TCatalogueParts& Source, TCatalogueTransform Transform,
                                     bool Reversed, int32_t StartAt);
// The quarter followed by its three turns of 90 degrees clockwise.
TCatalogueParts TurnCatalogueQuarter(const TCatalogueParts& Quarter);

enum class TCatalogueSourceKind : uint8_t
{
    Points,   // Text in the point notation
    Quarter,  // Text of one quarter, repeated by turning
    Derived,  // outline Outline of the entry From, transformed
    Builder,  // Builder appends the parts
    Composed, // Pieces one after the other, then the point overrides
};

enum class TCataloguePieceKind : uint8_t
{
    Points,  // Text in the point notation
    Entry,   // a run of outline Outline of the entry From
    Outline, // a run of the earlier outline Outline of the same entry
    Before,  // a run of the parts the pieces before it gave
};

// One piece of a composed outline: point text, or the parts First to First + Count - 1 (from 0)
// of a source outline, transformed and, when Reversed, taken last to first with their points
// backwards.
struct TCataloguePiece
{
    TCataloguePieceKind Kind = TCataloguePieceKind::Points;
    std::string_view Text;
    int32_t From = 0;
    int32_t Outline = 0;
    int32_t First = 0;
    int32_t Count = 0;
    TCatalogueTransform Transform = TCatalogueTransform::None;
    bool Reversed = false;
};

// Sets point Point (0 the start, the last one the end) of part Part (from 0) of a composed
// outline to the decimals X, Y. Moving an end moves the next part's start and moving a start
// the previous part's end, round the outline unless its end is open.
struct TCataloguePointOverride
{
    int32_t Part = 0;
    int32_t Point = 0;
    std::string_view X, Y;
};

TCataloguePiece CataloguePiece(std::string_view Text);
TCataloguePiece CatalogueRunOfEntry(int32_t From, int32_t Outline, int32_t First, int32_t Count,
                                    TCatalogueTransform Transform, bool Reversed = false);
TCataloguePiece CatalogueRunOfOutline(int32_t Outline, int32_t First, int32_t Count, TCatalogueTransform Transform,
                                      bool Reversed = false);
TCataloguePiece CatalogueRunBefore(int32_t First, int32_t Count, TCatalogueTransform Transform,
                                   bool Reversed = false);

struct TCatalogueOutline
{
    TCatalogueSourceKind Kind = TCatalogueSourceKind::Points;
    std::string_view Text;
    int32_t From = 0;
    int32_t Outline = 0;
    TCatalogueTransform Transform = TCatalogueTransform::None;
    bool Reversed = false;
    int32_t StartAt = 0;
    TShapeFormBuilder Builder = nullptr;
    std::vector<TCataloguePiece> Pieces;
    std::vector<TCataloguePointOverride> Overrides;
    // Parts that start away from the previous end, and whether the last end may differ from
    // the first start; anything else is a transcription fault.
    TIntegerDynArray Gaps;
    bool OpenEnd = false;
};

TCatalogueOutline CataloguePoints(std::string_view Text);
TCatalogueOutline CatalogueQuarter(std::string_view Text);
TCatalogueOutline CatalogueDerived(int32_t From, TCatalogueTransform Transform, bool Reversed = false,
                                   int32_t StartAt = 0, int32_t Outline = 0);
TCatalogueOutline CatalogueBuilder(TShapeFormBuilder Builder);
TCatalogueOutline CatalogueComposed(std::vector<TCataloguePiece> Pieces,
                                    std::vector<TCataloguePointOverride> Overrides = {});

enum class TCatalogueInnerRule : uint8_t
{
    Keep,      // the dispatcher's (0, 0, 1, 1)
    Literal,   // Rect, the empty one included
    Calc,      // CalcInnerRect after the parts
    Points,    // SetInnerRectPoints(TL, BR)
    MidPoints, // SetInnerRectMidPoints(I, J)
    Corners,   // SetInnerRectPoints from Corners
};

// One coordinate of a corner: the constant Value, or the x or y of the named part's midpoint.
struct TCatalogueCornerCoord
{
    int32_t Part = -1;
    bool Y = false;
    float Value = 0;
};
TCatalogueCornerCoord CatalogueMidX(int32_t Part);
TCatalogueCornerCoord CatalogueMidY(int32_t Part);
TCatalogueCornerCoord CatalogueConst(float Value);

struct TCatalogueInnerRect
{
    TCatalogueInnerRule Rule = TCatalogueInnerRule::Keep;
    TGPRectF Rect;
    TGPPointF TL, BR;
    int32_t I = 0, J = 0;
    // Top-left x and y, bottom-right x and y.
    std::array<TCatalogueCornerCoord, 4> Corners{};
};

TCatalogueInnerRect CatalogueRect(float X, float Y, float Width, float Height);
TCatalogueInnerRect CatalogueCalcRect();
TCatalogueInnerRect CatalogueRectPoints(const TGPPointF& TL, const TGPPointF& BR);
TCatalogueInnerRect CatalogueRectMidPoints(int32_t I, int32_t J);
TCatalogueInnerRect CatalogueRectMidCorners(const std::array<TCatalogueCornerCoord, 4>& Corners);

struct TCatalogueEntry
{
    int32_t Form = 0;
    // Several outlines built by the composite frame; one otherwise.
    bool Composite = false;
    std::vector<TCatalogueOutline> Outlines;
    TGPExtDeformKind DeformKind = edkNone;
    TIntegerDynArray TLParts, RLParts, BLParts, LLParts;
    // Of the first outline.
    TCatalogueInnerRect InnerRect;
    bool SetsDellung = false;
    float Dellung = 0;
};

// ---------------------------------------------------------------- registry

// Takes the entry into the registry and the dispatcher's table. Refused, with the German reason,
// for a number outside 1 to 438, a number already registered, or a single-outline entry for a
// composite number and the reverse. The entry's text must outlive the registry.
QString RegisterCatalogueEntry(const TCatalogueEntry& Entry);
// One form of a catalogue share: number, the generator it stands for, outline, deformation, the
// top, right, bottom and left border parts, and the inner rectangle (none: the whole square).
struct TCatalogueRow
{
    int32_t Form;
    std::string_view Name;
    TCatalogueOutline Outline;
    TGPExtDeformKind Kind;
    TIntegerDynArray Top, Right, Bottom, Left;
    TCatalogueInnerRect InnerRect;
};

// The entry a row gives.
TCatalogueEntry CatalogueEntryOf(const TCatalogueRow& Row);
// Removes an entry; its number builds the rectangle again.
void UnregisterCatalogueEntry(int32_t Form);
std::vector<int32_t> RegisteredCatalogueForms();

// The parsed and checked outlines of an entry, made on first use and then fixed.
struct TCatalogueTemplate
{
    TCatalogueEntry Entry;
    std::vector<TCatalogueParts> Outlines; // empty for builder outlines
    QString Error;                         // why the entry is refused; empty when sound
};
// Nullptr for an unregistered number. Thread-safe; valid until an entry is removed, and a refused
// one until an entry is added.
const TCatalogueTemplate* CatalogueTemplate(int32_t Form);
// The German reason an entry is refused at first use: a part text that does not parse, a source
// that is missing, a border index that names no part, a gap or open end the entry does not name.
// Empty for a sound entry. Refused entries build the rectangle.
QString CatalogueEntryError(int32_t Form);

// The single-outline forms from the card suits to the aeroplanes (159 to 232 less the composites).
void RegisterCatalogueSuitsToPlanes();
// The single-outline forms from the snowflakes to the wave shields (233 to 303 and 438).
void RegisterCatalogueSnowflakesToShields();
// The single-outline forms from the aeroplanes to the lenses (304 to 337, 382 to 411 and five flowers).
void RegisterCataloguePlanesToLenses();
// The single-outline forms from the leafy twig to the galaxies (422 to 437 less the composite).
void RegisterCatalogueLeavesToGalaxies();
// The figurative composite forms 339 to 361.
void RegisterCatalogueFigures();

// The generic builders the registry puts in the dispatcher's tables.
void BuildCatalogueOutline(TGPExtPolygon& Polygon);
void BuildCatalogueShape(TGPExtPolygons& Shape, int32_t ClipForm);
