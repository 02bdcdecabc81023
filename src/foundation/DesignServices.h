// The services a document holds for the units below it (fields, pictures, the status window):
// its own field list, regions and undo history, and what the window that shows it installs;
// each member may be none, and the caller then does without.
#pragma once

#include <cstdint>

class TFelderService;
class TBereichService;
class TPageService;
class TPreviewService;
class TInspectorService;
class TUndoService;

class TStatusService
{
public:
    virtual ~TStatusService() = default;
    // One step of the status window; repaints it, never processes user input.
    virtual void StatusStep() = 0;
    // One step of the paint progress line.
    virtual void PaintStep() = 0;
    // The progress line of a load follows the reader's position.
    virtual void LoadPosition(int64_t Position) = 0;
};

struct TDesignServices
{
    TFelderService* Felder = nullptr;
    TBereichService* Bereiche = nullptr;
    TPageService* Pages = nullptr;
    TStatusService* Status = nullptr;
    TPreviewService* Preview = nullptr;
    TInspectorService* Inspector = nullptr;
    TUndoService* Undo = nullptr;
};

// The current document's services, the program's own set while none is current: the seam for
// code that is handed no document, layout or field list.
TDesignServices& DesignServices();
// The set in use while no document is current.
TDesignServices& ProgramDesignServices();
// Makes Services the current set (none: the program's own); the current document calls it.
void SetCurrentDesignServices(TDesignServices* Services);
