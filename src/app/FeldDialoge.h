#pragma once

// The field dialogs by field kind. Each field-dialog unit registers its kind's opener and the
// filler of the properties submenu; a kind without an entry opens nothing.

#include <cstdint>
#include <functional>

class QMenu;
class TFeldBasis;
class TPreview;
class TQorDocument;
enum TFeldType : uint8_t;

struct TFeldDialog
{
    // Runs the dialog on a field of Document with the canvas's preview control at a page (-1:
    // the page last used); true when confirmed.
    std::function<bool(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex)> Execute;
    // Adds one item per dialog page the field offers behind the menu's fixed first item
    // (caption, page image, the page index as the item's data).
    std::function<void(QMenu* Menu, const TFeldBasis* Feld)> FillPagesMenu;
};

// An empty entry removes the kind's dialog.
void RegisterFeldDialog(TFeldType FeldType, TFeldDialog Dialog);
// The entry of a kind, none when it has no dialog.
const TFeldDialog* FeldDialog(TFeldType FeldType);

// Enters the dialogs the program has; at start, before the first field is edited.
void RegisterProgramFeldDialoge();
// Frees the dialogs' forms; at exit, while the application still exists.
void FreeProgramFeldDialoge();
