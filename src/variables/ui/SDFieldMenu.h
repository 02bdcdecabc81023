// The data source's fields in widgets: the field menu of a text edit and the marked references.
#pragma once

#include "variables/Seriendruck.h"

class QMenu;
class QTextEdit;

// One action per named field of Info: text = name, data = field index, triggering calls
// OnClickProc with the action as sender.
void CreateFieldMenu(const TSeriendruckInfo& Info, QMenu* PopupMenu, const TSDNotifyEvent& OnClickProc);

// Marks every reference »Name« in the edit: underlined and flagged as protected.
void MarkSDFields(QTextEdit* RichEdit);
