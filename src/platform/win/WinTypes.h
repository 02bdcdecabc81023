// Plain value types of the class library that both programs pass around:
// integer points, sizes and rectangles, colours, alignments, font styles and
// shift states.
#pragma once

#include <cstdint>
#include <vector>

// Stays an aggregate despite its default values, so Point() can fill it with braces.
struct TPoint
{
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize
{
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// Right and Bottom lie one past the last column and row, as the plain differences show: Rect(10,
// 20, 30, 50) is 20 wide and 30 high. Nothing orders the edges, so swapped ones give a negative
// width or height.
struct TRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return TRect{left, top, right, bottom};
}

inline TPoint Point(int32_t x, int32_t y)
{
    return TPoint{x, y};
}

// 0x00BBGGRR; system colours are 0xFF0000nn with nn the system colour index.
using TColor = uint32_t;

// Red is in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation:
// 0x000080 is a dark red and 0x800000 a dark blue.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNoColor = 0x10FFFFFF; // the system's own "no colour"
// clNoColor, clNone and clDefault carry the top bytes 0x10, 0x1F and 0x20, so they equal no plain
// colour and IsSystemColor is false for them. Test for them before splitting a value into its
// channels.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The tag in the top byte; the index is or-ed into the low bits, so clBtnFace is 0xFF000000 | 15 =
// 0xFF00000F.
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;
// The indices jump from 24 to 26 here; 25 has no constant.
constexpr TColor clHotLight = clSystemColor | 26;
constexpr TColor clGradientActiveCaption = clSystemColor | 27;
constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
constexpr TColor clMenuHighlight = clSystemColor | 29;
constexpr TColor clMenuBar = clSystemColor | 30;

// Looks at the top byte alone, so 0xFF000019 passes although no constant has index 25, while
// clWhite, 0x00FFFFFF, does not.
inline bool IsSystemColor(TColor c)
{
    return (c & 0xFF000000u) == clSystemColor;
}

// The centre is the last value in the first two enums but the middle one in TTextLayout:
// taVerticalCenter is 2 and tlCenter is 1. Convert between them by name, not by cast.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// Font style set as bits.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

// Shift state set as bits.
enum TShiftStateFlag : uint16_t {
    // One bit each, so keys and buttons combine by or: Shift with the left button is 0x01 | 0x08 =
    // 0x09.
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    // ShiftStateOf does not set this bit.
    ssDouble = 0x40,
};
using TShiftState = uint16_t;

// Plain ordinals 0, 1 and 2, not the ssLeft, ssRight and ssMiddle bits.
enum TMouseButton { mbLeft, mbRight, mbMiddle };
