// The choice box of text path kinds shared by the text frames and the text path editor.
#pragma once

#include "text/TextInfo.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

class QRect;
class QWidget;
class TDataComboBox;
class TMyCheckBox;
class TPelGroupBox;

// Fills Box with the path kinds Accept lets through (all when empty), in the program's order,
// each carrying its TTextPfadTyp; items are drawn with "%d" replaced by PointCount().
// The text an item of such a box shows.
QString TextPfadTypItemText(TDataComboBox* Box, int32_t Index, int32_t PointCount);

void SetupTextPfadTypBox(TDataComboBox* Box, std::function<int32_t()> PointCount,
                         const std::function<bool(TTextPfadTyp)>& Accept = {});

// The group "Geschwungener Text:" at the top left of Page: a label over the path kind box (set up
// as above, with PointCount) and the check box of the characters turned along the path.
// LabelRect places the label, in unscaled pixels.
TPelGroupBox* BuildCurvedTextGroup(QWidget* Page, const QRect& LabelRect, std::function<int32_t()> PointCount,
                                   TDataComboBox*& PathType, TMyCheckBox*& RotateChars);
