// The cursors of the handles of a frame being sized or moved.
#pragma once

#include "foundation/Basics.h"

#include <cstdint>

namespace sizingcursor {
// Ids of the class library's cursor table.
constexpr int32_t SizeNESW = -6;
constexpr int32_t SizeNS = -7;
constexpr int32_t SizeNWSE = -8;
constexpr int32_t SizeWE = -9;
constexpr int32_t SizeAll = -22;
} // namespace sizingcursor

// The cursor over Area: the sizing cursor of a corner or side, the moving cursor in the middle,
// Other for an area that neither sizes nor moves.
constexpr int32_t SizingCursor(THitArea Area, int32_t Other)
{
    switch (Area) {
    case haTLeft:
    case haBRight:
        return sizingcursor::SizeNWSE;
    case haTop:
    case haBottom:
        return sizingcursor::SizeNS;
    case haTRight:
    case haBLeft:
        return sizingcursor::SizeNESW;
    case haLeft:
    case haRight:
        return sizingcursor::SizeWE;
    case haCenter:
        return sizingcursor::SizeAll;
    default:
        return Other;
    }
}
