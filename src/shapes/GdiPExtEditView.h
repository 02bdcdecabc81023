// What the outline editor of a shape asks of the view that hosts it.
#pragma once

#include <cstdint>

// The editor's two popup menus.
enum TGPEditMenu : int32_t
{
    gemNone,
    gemPartMenu,
    gemTransformMenu
};

class TGPEditView
{
public:
    // The editor's program-wide shapes forget a view that goes away.
    virtual ~TGPEditView();
    // Repaints the work layer (handles and drag previews) and shows it.
    virtual void RepaintWork() = 0;
    virtual void RepaintBkGrd() = 0;
    // An id of the cursor table, 0 for the default cursor; shown at once.
    virtual void SetEditCursor(int32_t Cursor) = 0;
    virtual int32_t EditCursor() const = 0;
    // The menu the view pops up on the next context request.
    virtual void SetEditPopupMenu(TGPEditMenu Menu) = 0;
    virtual TGPEditMenu EditPopupMenu() const = 0;
};
