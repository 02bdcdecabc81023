// Drawing shared by the font lists of the font and special character dialogs.
#pragma once

#include "graphics/GdiPStuff_FontInfo.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QPixmap>

class QPainter;
class TMyComboBox;

// The 16 x 16 icon of a font class.
QPixmap FontClassIcon(TFontClass Class);

// One entry of a font list: background, class icon and the name in its own face. The name follows
// in parentheses in Arial when the face rises more than TopLimit pixels above its text area or
// is a script or decorative face. TextRect is where the sample goes.
void DrawFontListItem(TMyComboBox* Box, int32_t Index, const QRect& ItemRect, const QRect& TextRect,
                      int32_t TopLimit);
