// The identifiers of the shape form numbers, as the developer line of the text rectangle
// editor shows them.
#pragma once

#include "shapes/GdiPExtShapeForms.h"

#include <QtCore/QString>

// "esfRoundRect" for 2; empty outside 0 to 438.
QString ShapeFormName(TGPExtShapeForm Form);
