// The geometric forms given by constant points, as catalogue entries: the octagon 16, the
// ellipse and ovals, flags to troughs, curved forms to crosses, the star symbols and the
// triangles, corners and arrows.
#include "shapes/GdiPExtDraw.h"
#include "shapes/catalogue/ShapeCatalogue.h"

#include <string_view>
#include <vector>

namespace {

// One row of the table that GeoFixedForms builds on its first call and that
// RegisterGeometricFixedForms turns, row by row, into catalogue entries. A row is pure data: the
// outline is text in a unit square with y growing downwards, and the part lists and the inner
// rectangle refer to that outline, so a change to the outline usually means changing them as well.
// Rows are brace-initialised without field names, which makes the order of the fields part of the
// table's format; two swapped part lists would still compile and would mix up the sides.
struct TGeoFixedForm
{
    // Key under which the entry is registered. The numbers have gaps: 17 and 18 are not in the
    // table, and the rows jump from 112 to 127 and from 128 to 147. Of these, 113 to 125 and 129
    // to 142 belong to GeoRingForms, whose outlines are computed, so a new row needs a number that
    // neither table holds.
    int32_t Form;
    // A start point followed by segments, each running on from the end of the one before. L
    // carries one point, C two control points and an end, and Q either a control point and an end,
    // as in "Q 0.5,0 1,0.2", or just an end. In each row the last segment leads back to the start
    // point, which closes the outline. End points lie within 0 to 1, but control points may leave
    // that range, like the 1.2 and -0.2 of form 24. The view refers to a string literal, which
    // lives as long as the program.
    std::string_view Points;
    // Goes together with the lists that are filled: edkHorz rows give top and bottom, edkVert rows
    // right and left, edkBoth rows all four, and edkNone rows, such as the arrows 155 to 158,
    // leave all four empty. Changing the kind of a row therefore means changing its lists too.
    TGPExtDeformKind Kind;
    // Segment numbers, counted from 0 after the start point. The lists follow the clockwise
    // outline, so top runs left to right and bottom right to left. In form 16 part 7 goes from
    // 0,0.2 to 0.2,0, part 0 on to 0.8,0 and part 1 to 1,0.2, which makes the top {7, 0, 1}; the
    // upright parts 2 and 6 are in no list. Lists may skip parts: the cross 108 has {10, 0, 2} on
    // top and leaves out the upright edges 11 and 1. Inserting a segment shifts the numbers of
    // those after it.
    TIntegerDynArray Top, Right, Bottom, Left;
    // Given in one of four ways: left to CatalogueCalcRect, by two part numbers, by two corners
    // through GeoRect, or by the four numbers of CatalogueRect. Form 16 names parts 7 and 3, whose
    // midpoints are 0.1,0.1 and 0.9,0.9. The arguments of CatalogueRect can't be moved to GeoRect
    // unchanged: in form 127 the second corner would then lie at y 0.29, above the first at 0.41.
    TCatalogueInnerRect InnerRect;
};

// Builds an inner rectangle from its top left and bottom right corners, in the unit coordinates of
// the outline. The constants follow from the shapes. The ellipse 19 has radius 0.5 around 0.5,0.5,
// so its 45-degree points lie at 0.5 minus and plus 0.5 * 0.70711, which is 0.14645 and 0.85355.
// In form 36 the upper side passes through 0.25,0.1875 and the lower side through 0.75,0.4375, and
// these two points are the corners.
TCatalogueInnerRect GeoRect(float X1, float Y1, float X2, float Y2)
{
    // The rows that come through here keep X1 below X2 and Y1 below Y2. Nothing at this point
    // sorts the corners, so a new row has to keep that order itself.
    return CatalogueRectPoints({X1, Y1}, {X2, Y2});
}

// Returns the table by const reference, so callers share one copy. As a function-local static it
// is built when the function is first entered, together with its vectors and inner rectangles, and
// C++ guarantees that this happens once even if two threads arrive at the same time. The curved
// rows use the quarter-circle factor 0.552284: a radius of 0.5 gives a handle of 0.5 * 0.552284 =
// 0.276142, hence the 0.223858 and 0.776142 on either side of the centre 0.5. Another radius needs
// its handles worked out again.
const std::vector<TGeoFixedForm>& GeoFixedForms()
{
    // One form a line: number, outline, deformation, top, right, bottom and left parts, inner rectangle.
    // clang-format off
    static const std::vector<TGeoFixedForm> forms = {
        {16, "start 0.2,0 Q 0.8,0 Q 1,0.2 Q 1,0.8 Q 0.8,1 Q 0.2,1 Q 0,0.8 Q 0,0.2 Q 0.2,0", edkHorz, {7, 0, 1}, {}, {3, 4, 5}, {}, CatalogueRectMidPoints(7, 3)}, // esfAchteckU
        {19, "start 0.5,0 C 0.776142,0 1,0.223858 1,0.5 C 1,0.776142 0.776142,1 0.5,1 C 0.223858,1 0,0.776142 0,0.5 C 0,0.223858 0.223858,0 0.5,0", edkHorz, {3, 0}, {}, {1, 2}, {}, GeoRect(0.14644662f, 0.14644662f, 0.8535534f, 0.8535534f)}, // esfEllipse
        {20, "start 0.25,0 Q 0.75,0 C 0.888071,0 1,0.223858 1,0.5 C 1,0.776142 0.888071,1 0.75,1 Q 0.25,1 C 0.111929,1 0,0.776142 0,0.5 C 0,0.223858 0.111929,0 0.25,0", edkBoth, {0}, {1, 2}, {3}, {4, 5}, CatalogueCalcRect()}, // esfOvalH
        {21, "start 0,0.25 C 0,0.111929 0.223858,0 0.5,0 C 0.776142,0 1,0.111929 1,0.25 Q 1,0.75 C 1,0.888071 0.776142,1 0.5,1 C 0.223858,1 0,0.888071 0,0.75 Q 0,0.25", edkBoth, {0, 1}, {2}, {3, 4}, {5}, CatalogueCalcRect()}, // esfOvalV
        {22, "start 0,0 C 0.25,0.3 0.75,-0.2 1,0.1 Q 1,1 C 0.75,0.7 0.25,1.2 0,0.9 Q 0,0", edkBoth, {0}, {1}, {2}, {3}, CatalogueCalcRect()}, // esfFahne1
        {23, "start 0,0.1 C 0.25,-0.2 0.75,0.3 1,0 Q 1,0.9 C 0.75,1.2 0.25,0.7 0,1 Q 0,0.1", edkBoth, {0}, {1}, {2}, {3}, CatalogueCalcRect()}, // esfFahne2
        {24, "start 0,0 Q 0.9,0 C 1.2,0.25 0.6,0.75 1,1 Q 0.1,1 C -0.2,0.75 0.3,0.25 0,0", edkBoth, {0}, {1}, {2}, {3}, CatalogueCalcRect()}, // esfFahne3
        {25, "start 0.1,0 Q 1,0 C 0.6,0.25 1.2,0.75 0.9,1 Q 0,1 C 0.3,0.75 -0.2,0.25 0.1,0", edkBoth, {0}, {1}, {2}, {3}, CatalogueCalcRect()}, // esfFahne4
        {26, "start 0.05,0.05 C 0.3,0.15 0.7,-0.05 0.95,0.05 C 0.85,0.3 1.05,0.7 0.95,0.95 C 0.7,0.75 0.3,1.05 0.05,0.95 C 0.15,0.7 -0.05,0.3 0.05,0.05", edkBoth, {0}, {1}, {2}, {3}, CatalogueCalcRect()}, // esfForm1
        {27, "start 0.05,0.05 C 0.3,-0.05 0.7,0.15 0.95,0.05 C 1.05,0.3 0.85,0.7 0.95,0.95 C 0.7,1.05 0.3,0.75 0.05,0.95 C -0.05,0.7 0.15,0.3 0.05,0.05", edkBoth, {0}, {1}, {2}, {3}, CatalogueCalcRect()}, // esfForm2
        {28, "start 0.25,0 Q 0.75,0 Q 1,1 Q 0,1 Q 0.25,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfTrapezO
        {29, "start 0,0 Q 1,0 Q 0.75,1 Q 0.25,1 Q 0,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfTrapezU
        {30, "start 0,0 Q 1,0.25 Q 1,0.75 Q 0,1 Q 0,0", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfTrapezR
        {31, "start 0,0.25 Q 1,0 Q 1,1 Q 0,0.75 Q 0,0.25", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfTrapezL
        {32, "start 0.3,0 Q 1,0 Q 0.7,1 Q 0,1 Q 0.3,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfParalleloR
        {33, "start 0,0 Q 0.7,0 Q 1,1 Q 0.3,1 Q 0,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfParalleloL
        {34, "start 0,0.3 Q 1,0 Q 1,0.7 Q 0,1 Q 0,0.3", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfParalleloO
        {35, "start 0,0 Q 1,0.3 Q 1,1 Q 0,0.7 Q 0,0", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfParalleloU
        {36, "start 0,0.25 Q 1,0 Q 1,0.25 Q 0,1 Q 0,0.25", edkHorz, {0}, {}, {2}, {}, GeoRect(0.25f, 0.1875f, 0.75f, 0.4375f)}, // esfVerjuengendRO
        {37, "start 0,0 Q 1,0.25 Q 1,1 Q 0,0.25 Q 0,0", edkHorz, {0}, {}, {2}, {}, GeoRect(0.25f, 0.1875f, 0.75f, 0.4375f)}, // esfVerjuengendLO
        {38, "start 0,0 Q 1,0.75 Q 1,1 Q 0,0.75 Q 0,0", edkHorz, {0}, {}, {2}, {}, GeoRect(0.25f, 0.5625f, 0.75f, 0.8125f)}, // esfVerjuengendRU
        {39, "start 0,0.75 Q 1,0 Q 1,0.75 Q 0,1 Q 0,0.75", edkHorz, {0}, {}, {2}, {}, GeoRect(0.25f, 0.5625f, 0.75f, 0.8125f)}, // esfVerjuengendLU
        {40, "start 0,0.25 Q 0.5,0 Q 1,0.25 Q 1,1 Q 0.5,0.75 Q 0,1 Q 0,0.25", edkBoth, {0, 1}, {2}, {3, 4}, {5}, CatalogueCalcRect()}, // esfDoppelpfeilO
        {41, "start 0,0 Q 0.75,0 Q 1,0.5 Q 0.75,1 Q 0,1 Q 0.25,0.5 Q 0,0", edkBoth, {0}, {1, 2}, {3}, {4, 5}, CatalogueCalcRect()}, // esfDoppelpfeilR
        {42, "start 0,0 Q 0.5,0.25 Q 1,0 Q 1,0.75 Q 0.5,1 Q 0,0.75 Q 0,0", edkBoth, {0, 1}, {2}, {3, 4}, {5}, CatalogueCalcRect()}, // esfDoppelpfeilU
        {43, "start 0.25,0 Q 1,0 Q 0.75,0.5 Q 1,1 Q 0.25,1 Q 0,0.5 Q 0.25,0", edkBoth, {0}, {1, 2}, {3}, {4, 5}, CatalogueCalcRect()}, // esfDoppelpfeilL
        {44, "start 0,0.2 L 0.33,0 L 0.67,0.2 L 1,0 Q 1,0.8 L 0.67,1 L 0.33,0.8 L 0,1 Q 0,0.2", edkBoth, {0, 1, 2}, {3}, {4, 5, 6}, {7}, CatalogueCalcRect()}, // esfZickZack1
        {45, "start 0,0 L 0.33,0.2 L 0.67,0 L 1,0.2 Q 1,1 L 0.67,0.8 L 0.33,1 L 0,0.8 Q 0,0", edkBoth, {0, 1, 2}, {3}, {4, 5, 6}, {7}, CatalogueCalcRect()}, // esfZickZack2
        {46, "start 0,0 Q 0.8,0 L 1,0.33 L 0.8,0.67 L 1,1 Q 0.2,1 L 0,0.67 L 0.2,0.33 L 0,0", edkBoth, {0}, {1, 2, 3}, {4}, {5, 6, 7}, CatalogueCalcRect()}, // esfZickZack3
        {47, "start 0.2,0 Q 1,0 L 0.8,0.33 L 1,0.67 L 0.8,1 Q 0,1 L 0.2,0.67 L 0,0.33 L 0.2,0", edkBoth, {0}, {1, 2, 3}, {4}, {5, 6, 7}, CatalogueCalcRect()}, // esfZickZack4
        {48, "start 0,0.2 L 0.25,0 L 0.5,0.2 L 0.75,0 L 1,0.2 Q 1,1 L 0.75,0.8 L 0.5,1 L 0.25,0.8 L 0,1 Q 0,0.2", edkBoth, {0, 1, 2, 3}, {4}, {5, 6, 7, 8}, {9}, CatalogueCalcRect()}, // esfZickZack5
        {49, "start 0,0 L 0.25,0.2 L 0.5,0 L 0.75,0.2 L 1,0 Q 1,0.8 L 0.75,1 L 0.5,0.8 L 0.25,1 L 0,0.8 Q 0,0", edkBoth, {0, 1, 2, 3}, {4}, {5, 6, 7, 8}, {9}, CatalogueCalcRect()}, // esfZickZack6
        {50, "start 0,0 Q 0.8,0 L 1,0.25 L 0.8,0.5 L 1,0.75 L 0.8,1 Q 0,1 L 0.2,0.75 L 0,0.5 L 0.2,0.25 L 0,0", edkBoth, {0}, {1, 2, 3, 4}, {5}, {6, 7, 8, 9}, CatalogueCalcRect()}, // esfZickZack7
        {51, "start 0.2,0 Q 1,0 L 0.8,0.25 L 1,0.5 L 0.8,0.75 L 1,1 Q 0.2,1 L 0,0.75 L 0.2,0.5 L 0,0.25 L 0.2,0", edkBoth, {0}, {1, 2, 3, 4}, {5}, {6, 7, 8, 9}, CatalogueCalcRect()}, // esfZickZack8
        {52, "start 0,0 L 0.5,0.2 L 1,0 L 1,1 L 0.5,0.8 L 0,1 L 0,0", edkHorz, {0, 1}, {}, {3, 4}, {}, CatalogueCalcRect()}, // esfForm3
        {53, "start 0,0.2 L 0.33,0 L 0.67,0 L 1,0.2 L 1,1 L 0.67,0.8 L 0.33,0.8 L 0,1 L 0,0.2", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, CatalogueCalcRect()}, // esfForm4
        {54, "start 0,0 L 0.33,0.2 L 0.67,0.2 L 1,0 L 1,0.8 L 0.67,1 L 0.33,1 L 0,0.8 L 0,0", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, CatalogueCalcRect()}, // esfForm5
        {55, "start 0,0 L 0.33,0.2 L 0.67,0.2 L 1,0 L 1,1 L 0.67,0.8 L 0.33,0.8 L 0,1 L 0,0", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, CatalogueCalcRect()}, // esfForm6
        {56, "start 0,0 L 1,0 L 0.8,0.5 L 1,1 L 0,1 L 0.2,0.5 L 0,0", edkVert, {}, {1, 2}, {}, {4, 5}, CatalogueCalcRect()}, // esfForm7
        {57, "start 0.2,0 L 1,0 L 0.8,0.33 L 0.8,0.67 L 1,1 L 0.2,1 L 0,0.67 L 0,0.33 L 0.2,0", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, CatalogueCalcRect()}, // esfForm8
        {58, "start 0,0 L 0.8,0 L 1,0.33 L 1,0.67 L 0.8,1 L 0,1 L 0.2,0.67 L 0.2,0.33 L 0,0", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, CatalogueCalcRect()}, // esfForm9
        {59, "start 0,0 L 1,0 L 0.8,0.33 L 0.8,0.67 L 1,1 L 0,1 L 0.2,0.67 L 0.2,0.33 L 0,0", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, CatalogueCalcRect()}, // esfForm10
        {60, "start 0,0.4 L 0.5,0 L 1,0.4 L 1,1 L 0,1 L 0,0.4", edkHorz, {0, 1}, {}, {3}, {}, CatalogueCalcRect()}, // esfHaus1O
        {61, "start 0,0 L 0.6,0 L 1,0.5 L 0.6,1 L 0,1 L 0,0", edkVert, {}, {1, 2}, {}, {4}, CatalogueCalcRect()}, // esfHaus1R
        {62, "start 0,0 L 1,0 L 1,0.6 L 0.5,1 L 0,0.6 L 0,0", edkHorz, {0}, {}, {2, 3}, {}, CatalogueCalcRect()}, // esfHaus1U
        {63, "start 0.4,0 L 1,0 L 1,1 L 0.4,1 L 0,0.5 L 0.4,0", edkVert, {}, {1}, {}, {3, 4}, CatalogueCalcRect()}, // esfHaus1L
        {64, "start 0,0.4 L 0.33,0 L 0.67,0 L 1,0.4 L 1,1 L 0,1 L 0,0.4", edkHorz, {0, 1, 2}, {}, {4}, {}, CatalogueCalcRect()}, // esfHaus2O
        {65, "start 0,0 L 0.6,0 L 1,0.33 L 1,0.67 L 0.6,1 L 0,1 L 0,0", edkVert, {}, {1, 2, 3}, {}, {5}, CatalogueCalcRect()}, // esfHaus2R
        {66, "start 0,0 L 1,0 L 1,0.6 L 0.67,1 L 0.33,1 L 0,0.6 L 0,0", edkHorz, {0}, {}, {2, 3, 4}, {}, CatalogueCalcRect()}, // esfHaus2U
        {67, "start 0.4,0 L 1,0 L 1,1 L 0.4,1 L 0,0.67 L 0,0.33 L 0.4,0", edkVert, {}, {1}, {}, {3, 4, 5}, CatalogueCalcRect()}, // esfHaus2L
        {68, "start 0,0 L 0.5,0.4 L 1,0 L 1,1 L 0,1 L 0,0", edkHorz, {0, 1}, {}, {3}, {}, CatalogueCalcRect()}, // esfTrog1O
        {69, "start 0,0 L 1,0 L 0.6,0.5 L 1,1 L 0,1 L 0,0", edkVert, {}, {1, 2}, {}, {4}, CatalogueCalcRect()}, // esfTrog1R
        {70, "start 0,0 L 1,0 L 1,1 L 0.5,0.6 L 0,1 L 0,0", edkHorz, {0}, {}, {2, 3}, {}, CatalogueCalcRect()}, // esfTrog1U
        {71, "start 0,0 L 1,0 L 1,1 L 0,1 L 0.4,0.5 L 0,0", edkVert, {}, {1}, {}, {3, 4}, CatalogueCalcRect()}, // esfTrog1L
        {72, "start 0,0 L 0.33,0.4 L 0.67,0.4 L 1,0 L 1,1 L 0,1 L 0,0", edkHorz, {0, 1, 2}, {}, {4}, {}, CatalogueCalcRect()}, // esfTrog2O
        {73, "start 0,0 L 1,0 L 0.6,0.33 L 0.6,0.67 L 1,1 L 0,1 L 0,0", edkVert, {}, {1, 2, 3}, {}, {5}, CatalogueCalcRect()}, // esfTrog2R
        {74, "start 0,0 L 1,0 L 1,1 L 0.67,0.6 L 0.33,0.6 L 0,1 L 0,0", edkHorz, {0}, {}, {2, 3, 4}, {}, CatalogueCalcRect()}, // esfTrog2U
        {75, "start 0,0 L 1,0 L 1,1 L 0,1 L 0.4,0.67 L 0.4,0.33 L 0,0", edkVert, {}, {1}, {}, {3, 4, 5}, CatalogueCalcRect()}, // esfTrog2L
        {76, "start 0,0 C 0.25,0.3 0.5,0.4 1,0.5 Q 1,0.9 Q 0.5,1 0,0.9 Q 0,0", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfGekruemmt1
        {77, "start 0,0.5 C 0.5,0.4 0.75,0.3 1,0 Q 1,0.9 Q 0.5,1 0,0.9 Q 0,0.5", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfGekruemmt2
        {78, "start 0,0 C 0.5,0.1 0.75,0.2 1,0.5 Q 1,1 Q 0.5,0.9 0,1 Q 0,0", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfGekruemmt3
        {79, "start 0,0.5 C 0.25,0.2 0.5,0.1 1,0 Q 1,1 Q 0.5,0.9 0,1 Q 0,0.5", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfGekruemmt4
        {80, "start 0,0.2 Q 0.5,0 1,0.2 Q 1,1 Q 0.5,0.8 0,1 Q 0,0.2", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfZylinderO
        {81, "start 0,0 Q 0.5,0.2 1,0 Q 1,0.8 Q 0.5,1 0,0.8 Q 0,0", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfZylinderU
        {82, "start 0,0 Q 0.8,0 Q 1,0.5 0.8,1 Q 0,1 Q 0.2,0.5 0,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfZylinderR
        {83, "start 0.2,0 Q 1,0 Q 0.8,0.5 1,1 Q 0.2,1 Q 0,0.5 0.2,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfZylinderL
        {84, "start 0,0.1 Q 0.165,0 0.33,0.1 Q 0.5,0.2 0.67,0.1 Q 0.835,0 1,0.1 Q 1,0.9 Q 0.835,0.8 0.67,0.9 Q 0.5,1 0.33,0.9 Q 0.165,0.8 0,0.9 Q 0,0.1", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, CatalogueCalcRect()}, // esfWelle1
        {85, "start 0,0.1 Q 0.165,0.2 0.33,0.1 Q 0.5,0 0.67,0.1 Q 0.835,0.2 1,0.1 Q 1,0.9 Q 0.835,1 0.67,0.9 Q 0.5,0.8 0.33,0.9 Q 0.165,1 0,0.9 Q 0,0.1", edkHorz, {0, 1, 2}, {}, {4, 5, 6}, {}, CatalogueCalcRect()}, // esfWelle2
        {86, "start 0.1,0 Q 0.9,0 Q 1,0.165 0.9,0.33 Q 0.8,0.5 0.9,0.67 Q 1,0.835 0.9,1 Q 0.1,1 Q 0.2,0.835 0.1,0.67 Q 0,0.5 0.1,0.33 Q 0.2,0.165 0.1,0", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, CatalogueCalcRect()}, // esfWelle3
        {87, "start 0.1,0 Q 0.9,0 Q 0.8,0.165 0.9,0.33 Q 1,0.5 0.9,0.67 Q 0.8,0.835 0.9,1 Q 0.1,1 Q 0,0.835 0.1,0.67 Q 0.2,0.5 0.1,0.33 Q 0,0.165 0.1,0", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, CatalogueCalcRect()}, // esfWelle4
        {88, "start 0,0.5 C 0,0.223858 0.223858,0 0.5,0 C 0.776142,0 1,0.223858 1,0.5 Q 0,0.5", edkHorz, {0, 1}, {}, {2}, {}, GeoRect(0.14644662f, 0.14644662f, 0.8535534f, 0.5f)}, // esfHalbkreisO
        {89, "start 0.5,0 C 0.776142,0 1,0.223858 1,0.5 C 1,0.776142 0.776142,1 0.5,1 Q 0.5,0", edkVert, {}, {0, 1}, {}, {2}, GeoRect(0.5f, 0.14644662f, 0.8535534f, 0.8535534f)}, // esfHalbkreisR
        {90, "start 1,0.5 C 1,0.776142 0.776142,1 0.5,1 C 0.223858,1 0,0.776142 0,0.5 Q 1,0.5", edkHorz, {2}, {}, {0, 1}, {}, GeoRect(0.14644662f, 0.5f, 0.8535534f, 0.8535534f)}, // esfHalbkreisU
        {91, "start 0.5,1 C 0.223858,1 0,0.776142 0,0.5 C 0,0.223858 0.223858,0 0.5,0 Q 0.5,1", edkVert, {}, {2}, {}, {0, 1}, GeoRect(0.14644662f, 0.14644662f, 0.5f, 0.8535534f)}, // esfHalbkreisL
        {92, "start 0,0.5 C 0,0.223858 0.223858,0 0.5,0 C 0.776142,0 1,0.223858 1,0.5 L 1,1 L 0,1 L 0,0.5", edkHorz, {0, 1}, {}, {3}, {}, CatalogueCalcRect()}, // esfRectRundO
        {93, "start 0,0 L 0.5,0 C 0.776142,0 1,0.223858 1,0.5 C 1,0.776142 0.776142,1 0.5,1 L 0,1 L 0,0", edkVert, {}, {1, 2}, {}, {4}, CatalogueCalcRect()}, // esfRectRundR
        {94, "start 0,0 L 1,0 L 1,0.5 C 1,0.776142 0.776142,1 0.5,1 C 0.223858,1 0,0.776142 0,0.5 L 0,0", edkHorz, {0}, {}, {2, 3}, {}, CatalogueCalcRect()}, // esfRectRundU
        {95, "start 0.5,0 L 1,0 L 1,1 L 0.5,1 C 0.223858,1 0,0.776142 0,0.5 C 0,0.223858 0.223858,0 0.5,0", edkVert, {}, {1}, {}, {3, 4}, CatalogueCalcRect()}, // esfRectRundL
        {96, "start 0,0.2 Q 0.5,0 1,0.2 L 1,1 L 0,1 L 0,0.2", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfRectBogenO
        {97, "start 0,0 L 0.8,0 Q 1,0.5 0.8,1 L 0,1 L 0,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfRectBogenR
        {98, "start 0,0 L 1,0 L 1,0.8 Q 0.5,1 0,0.8 L 0,0", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfRectBogenU
        {99, "start 0.2,0 L 1,0 L 1,1 L 0.2,1 Q 0,0.5 0.2,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfRectBogenL
        {100, "start 0,0 C 0,0.276142 0.223858,0.5 0.5,0.5 C 0.776142,0.5 1,0.276142 1,0 L 1,1 L 0,1 L 0,0", edkHorz, {0, 1}, {}, {3}, {}, CatalogueCalcRect()}, // esfRectInvRundO
        {101, "start 0,0 L 1,0 C 0.723858,0 0.5,0.223858 0.5,0.5 C 0.5,0.776142 0.723858,1 1,1 L 0,1 L 0,0", edkVert, {}, {1, 2}, {}, {4}, CatalogueCalcRect()}, // esfRectInvRundR
        {102, "start 0,0 L 1,0 L 1,1 C 1,0.723858 0.776142,0.5 0.5,0.5 C 0.223858,0.5 0,0.723858 0,1 L 0,0", edkHorz, {0}, {}, {2, 3}, {}, CatalogueCalcRect()}, // esfRectInvRundU
        {103, "start 0,0 L 1,0 L 1,1 L 0,1 C 0.276142,1 0.5,0.776142 0.5,0.5 C 0.5,0.223858 0.276142,0 0,0", edkVert, {}, {1}, {}, {3, 4}, CatalogueCalcRect()}, // esfRectInvRundL
        {104, "start 0,0 Q 0.5,0.2 1,0 L 1,1 L 0,1 L 0,0", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfRectInvBogenO
        {105, "start 0,0 L 1,0 Q 0.8,0.5 1,1 L 0,1 L 0,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfRectInvBogenR
        {106, "start 0,0 L 1,0 L 1,1 Q 0.5,0.8 0,1 L 0,0", edkHorz, {0}, {}, {2}, {}, CatalogueCalcRect()}, // esfRectInvBogenU
        {107, "start 0,0 L 1,0 L 1,1 L 0,1 Q 0.2,0.5 0,0", edkVert, {}, {1}, {}, {3}, CatalogueCalcRect()}, // esfRectInvBogenL
        {108, "start 0.33,0 Q 0.67,0 Q 0.67,0.33 Q 1,0.33 Q 1,0.67 Q 0.67,0.67 Q 0.67,1 Q 0.33,1 Q 0.33,0.67 Q 0,0.67 Q 0,0.33 Q 0.33,0.33 Q 0.33,0", edkHorz, {10, 0, 2}, {}, {4, 6, 8}, {}, GeoRect(0.0f, 0.33f, 1.0f, 0.67f)}, // esfKreuz
        {109, "start 0.33,0 Q 0.67,0 C 0.67,0.18225372 0.8177463,0.33 1,0.33 Q 1,0.67 C 0.8177463,0.67 0.67,0.8177463 0.67,1 Q 0.33,1 C 0.33,0.8177463 0.18225372,0.67 0,0.67 Q 0,0.33 C 0.18225372,0.33 0.33,0.18225372 0.33,0", edkVert, {}, {1, 2, 3}, {}, {5, 6, 7}, GeoRect(0.0f, 0.33f, 1.0f, 0.67f)}, // esfKreuzKonvex
        {110, "start 0.33,0.165 C 0.33,0.07387314 0.40887314,0 0.5,0 C 0.59112686,0 0.67,0.07387314 0.67,0.165 Q 0.67,0.33 Q 0.835,0.33 C 0.92612684,0.33 1,0.40887314 1,0.5 C 1,0.59112686 0.92612684,0.67 0.835,0.67 Q 0.67,0.67 Q 0.67,0.835 C 0.67,0.92612684 0.59112686,1 0.5,1 C 0.40887314,1 0.33,0.92612684 0.33,0.835 Q 0.33,0.67 Q 0.165,0.67 C 0.07387314,0.67 0,0.59112686 0,0.5 C 0,0.40887314 0.07387314,0.33 0.165,0.33 Q 0.33,0.33 Q 0.33,0.165", edkHorz, {13, 14, 0, 1, 3, 4}, {}, {5, 6, 8, 9, 11, 12}, {}, GeoRect(0.165f, 0.33f, 0.835f, 0.67f)}, // esfKreuzRund
        {111, "start 0.4,0.4 Q 0.4,0.2 0.3,0 Q 0.7,0 Q 0.6,0.2 0.6,0.4 Q 0.8,0.4 1,0.3 Q 1,0.7 Q 0.8,0.6 0.6,0.6 Q 0.6,0.8 0.7,1 Q 0.3,1 Q 0.4,0.8 0.4,0.6 Q 0.2,0.6 0,0.7 Q 0,0.3 Q 0.2,0.4 0.4,0.4", edkNone, {}, {}, {}, {}, GeoRect(0.0f, 0.4f, 1.0f, 0.6f)}, // esfEisernesKreuz
        {112, "start 0.4,0.4 Q 0.3,0 Q 0.5,0.2 Q 0.7,0 Q 0.6,0.4 Q 1,0.3 Q 0.8,0.5 Q 1,0.7 Q 0.6,0.6 Q 0.7,1 Q 0.5,0.8 Q 0.3,1 Q 0.4,0.6 Q 0,0.7 Q 0.2,0.5 Q 0,0.3 Q 0.4,0.4", edkNone, {}, {}, {}, {}, GeoRect(0.2f, 0.4f, 0.8f, 0.6f)}, // esfMalteserKreuz
        {127, "start 1,0.609 L 0.513,0.718 L 0.631,0.966 L 0.426,0.834 L 0.255,1 L 0.272,0.806 L 0.088,0.797 L 0.21,0.626 L 0,0.47 L 0.271,0.397 L 0.275,0.192 L 0.374,0.352 L 0.637,0 L 0.543,0.391 L 1,0.609", edkNone, {}, {}, {}, {}, CatalogueRect(0.21f, 0.41f, 0.38f, 0.29f)}, // esfSternSymbol2R
        {128, "start 0,0.609 L 0.457,0.391 L 0.363,0 L 0.626,0.352 L 0.725,0.192 L 0.729,0.397 L 1,0.47 L 0.79,0.626 L 0.912,0.797 L 0.728,0.806 L 0.745,1 L 0.574,0.834 L 0.369,0.966 L 0.487,0.718 L 0,0.609", edkNone, {}, {}, {}, {}, CatalogueRect(0.4f, 0.41f, 0.39f, 0.29f)}, // esfSternSymbol2L
        {147, "start 0.5,0 Q 1,1 Q 0,1 Q 0.5,0", edkHorz, {2, 0}, {}, {1}, {}, GeoRect(0.25f, 0.5f, 0.75f, 1.0f)}, // esfDreieckO
        {148, "start 0,0 Q 1,0.5 Q 0,1 Q 0,0", edkVert, {}, {0, 1}, {}, {2}, GeoRect(0.0f, 0.25f, 0.5f, 0.75f)}, // esfDreieckR
        {149, "start 0,0 Q 1,0 Q 0.5,1 Q 0,0", edkHorz, {0}, {}, {1, 2}, {}, GeoRect(0.25f, 0.0f, 0.75f, 0.5f)}, // esfDreieckU
        {150, "start 1,0 Q 1,1 Q 0,0.5 Q 1,0", edkVert, {}, {0}, {}, {1, 2}, GeoRect(0.5f, 0.25f, 1.0f, 0.75f)}, // esfDreieckL
        {151, "start 0,0 Q 1,0 Q 0,1 Q 0,0", edkHorz, {0}, {}, {1}, {}, GeoRect(0.0f, 0.0f, 0.5f, 0.5f)}, // esfEckeOL
        {152, "start 0,0 Q 1,0 Q 1,1 Q 0,0", edkHorz, {0}, {}, {2}, {}, GeoRect(0.5f, 0.0f, 1.0f, 0.5f)}, // esfEckeOR
        {153, "start 0,0 Q 1,1 Q 0,1 Q 0,0", edkHorz, {0}, {}, {1}, {}, GeoRect(0.0f, 0.5f, 0.5f, 1.0f)}, // esfEckeUL
        {154, "start 1,0 Q 1,1 Q 0,1 Q 1,0", edkHorz, {2}, {}, {1}, {}, GeoRect(0.5f, 0.5f, 1.0f, 1.0f)}, // esfEckeUR
        {155, "start 0,0.5 Q 0.5,0 Q 1,0.5 Q 0.75,0.5 Q 0.75,1 Q 0.25,1 Q 0.25,0.5 Q 0,0.5", edkNone, {}, {}, {}, {}, GeoRect(0.25f, 0.25f, 0.75f, 1.0f)}, // esfPfeilO
        {156, "start 0.5,0 Q 1,0.5 Q 0.5,1 Q 0.5,0.75 Q 0,0.75 Q 0,0.25 Q 0.5,0.25 Q 0.5,0", edkNone, {}, {}, {}, {}, GeoRect(0.0f, 0.25f, 0.75f, 0.75f)}, // esfPfeilR
        {157, "start 0.25,0.5 Q 0.25,0 Q 0.75,0 Q 0.75,0.5 Q 1,0.5 Q 0.5,1 Q 0,0.5 Q 0.25,0.5", edkNone, {}, {}, {}, {}, GeoRect(0.25f, 0.0f, 0.75f, 0.75f)}, // esfPfeilU
        {158, "start 0.5,0.25 Q 1,0.25 Q 1,0.75 Q 0.5,0.75 Q 0.5,1 Q 0,0.5 Q 0.5,0 Q 0.5,0.25", edkNone, {}, {}, {}, {}, GeoRect(0.25f, 0.25f, 1.0f, 0.75f)}, // esfPfeilL
    };
    // clang-format on
    return forms;
}

} // namespace

// Feeds the table to the catalogue. It stands outside the unnamed namespace because
// RegisterGeometricForms, in another source file, calls it through a declaration of its own; a new
// name or signature has to be changed there as well, or the program does not link.
void RegisterGeometricFixedForms()
{
    // The reference avoids copying a row with its vectors on each pass. If nothing has used
    // GeoFixedForms before, the whole table is built here, before the first pass.
    for (const TGeoFixedForm& f : GeoFixedForms()) {
        // A new entry for each row: members that are not assigned below keep what a default
        // TCatalogueEntry holds, and nothing carries over from the row before.
        TCatalogueEntry e;
        e.Form = f.Form;
        // The member takes a list of outlines and a fixed form supplies just one, so the part
        // numbers assigned below count within this single outline.
        e.Outlines = {CataloguePoints(f.Points)};
        // Has to come from the same row as the lists below it, since the kind and the filled lists
        // belong together; for edkNone the lists are assigned empty.
        e.DeformKind = f.Kind;
        // TLParts receives the top list, not something for a top left corner: the first letter
        // names the side, with the same pairing as in GeoLists. The row's four lists share one
        // type, so a mix-up in this line or the next three would compile.
        e.TLParts = f.Top;
        e.RLParts = f.Right;
        e.BLParts = f.Bottom;
        e.LLParts = f.Left;
        e.InnerRect = f.InnerRect;
        // Stays last, so that the catalogue is handed a complete entry; e itself ends with this
        // pass of the loop.
        RegisterCatalogueEntry(e);
    }
}
