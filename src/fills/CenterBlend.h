// The blend from the centre of an outline: a path gradient over the fill's colours.
#pragma once

class TGPGraphics;
class TGPGraphicsPath;
class TPatternFill;

// Fills Path with the colours of Fill taken in turn (CurrentColor) at the positions i / (n - 1)
// from the outline (0) to the centre (1): the first colour taken goes to the centre, with Reverse
// to the outline. One colour fills plainly; an empty list paints nothing.
void FillCenterBlend(TGPGraphics* Graphics, const TGPGraphicsPath* Path, TPatternFill& Fill, bool Reverse);
