#pragma once

// The layouts of the symbol frame and the pattern frame inside a rectangle.

#include "fields/FeldRahmen_Symbole.h"

#include <vector>

class TMyGraphics;

enum TRSymbolArt : int32_t { rsaTTFont, rsaEMFImage, rsaShape };

// The measures a symbol layout works from; Delta is La - Wc of a turned vertical font character.
struct TSymbolMetrics
{
    TRSymbolArt Art = rsaTTFont;
    float wH = 0, hH = 0;
    float Wc = 0, La = 0;
    float Delta = 0;
    // Font characters: the vertical character's height; metafiles: the vertical cell's width.
    float VertExtent = 0;
    int32_t d = 5;
    bool Fix = false;
    TRSVarGroesse Var = rsvGleich;
    int32_t MinGroesse = 50;
    bool Spiegeln = true;
};

// One symbol: side 0 top, 1 right, 2 bottom, 3 left; the size steps taken on its side before it.
struct TSymbolPlace
{
    int32_t Side = 0;
    TGPRectF Cell;
    float Size = 1;
    int32_t Steps = 0;
};

struct TSymbolLayout
{
    TGPRectF R;     // fitted with fixed distances
    TGPRectF Inner; // the area left inside the symbols
    int32_t nH = 0, nV = 0;
    // The divisors of the size steps on rows and columns (n / 2 or n); 0 without steps.
    double DivH = 0, DivV = 0;
    bool SmallH = false, SmallV = false;
    std::vector<TSymbolPlace> Places;
};

TSymbolLayout LayoutSymbols(const TGPRectF& R, const TSymbolMetrics& M);
// The quarter-turn angle of a symbol on a side.
float SymbolAngle(int32_t Side, bool Spiegeln);

// Paints the motifs inside R, outermost first; returns the rectangle left inside the last one.
TGPRectF PaintMusterRahmen(TMyGraphics* Graphics, const TRMusterInfos& Infos, TGPRectF R);
// The stripe counts per side (top, right, bottom, left) of a coloured motif of g stripes of width h
// around R.
std::array<int32_t, 4> StripeCounts(const TGPRectF& R, int64_t g, double h);
