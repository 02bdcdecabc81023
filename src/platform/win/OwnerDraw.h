// Owner-drawing stand-ins: the class library's draw-state sets, text-drawing flags and system colours.
#pragma once

#include "platform/win/WinTypes.h"

#include <cstdint>

class QColor;
class QPainter;
class QRect;
class QString;

// Text-drawing flags.
constexpr uint32_t DT_LEFT = 0x0000;
constexpr uint32_t DT_CENTER = 0x0001;
constexpr uint32_t DT_RIGHT = 0x0002;
constexpr uint32_t DT_VCENTER = 0x0004;
constexpr uint32_t DT_BOTTOM = 0x0008;
constexpr uint32_t DT_WORDBREAK = 0x0010;
constexpr uint32_t DT_SINGLELINE = 0x0020;
constexpr uint32_t DT_EXPANDTABS = 0x0040;
constexpr uint32_t DT_NOCLIP = 0x0100;
constexpr uint32_t DT_NOPREFIX = 0x0800;
constexpr uint32_t DT_END_ELLIPSIS = 0x8000;
constexpr uint32_t DT_HIDEPREFIX = 0x00100000;

// State of an owner-drawn item, as bits.
enum TOwnerDrawStateFlag : uint32_t
{
    odSelected = 0x001,
    odGrayed = 0x002,
    odDisabled = 0x004,
    odChecked = 0x008,
    odFocused = 0x010,
    odDefault = 0x020,
    odHotLight = 0x040,
    odInactive = 0x080,
    odNoAccel = 0x100,
    odNoFocusRect = 0x200,
    // The edit part of a closed combo box.
    odComboBoxEdit = 0x1000,
};
using TOwnerDrawState = uint32_t;

// State of a grid cell, as bits.
enum TGridDrawStateFlag : uint32_t
{
    gdSelected = 0x01,
    gdFocused = 0x02,
    gdFixed = 0x04,
    gdRowSelected = 0x08,
    gdHotTrack = 0x10,
    gdPressed = 0x20,
};
using TGridDrawState = uint32_t;

enum TGridDrawingStyle
{
    gdsClassic,
    gdsThemed,
    gdsGradient
};

// The colour of a TColor; system colours come from the application's palette.
QColor ColorOf(TColor color);

// Draws text into rect with the painter's font and pen as the flags say: alignment, single line or word
// break, expanded tabs, "&" accelerators (shown, hidden or taken literally), end ellipsis, clipping.
void DrawTextFlags(QPainter* painter, const QString& text, const QRect& rect, uint32_t flags);
