// The menu that adds a filter to a picture's chain.
#pragma once

#include <functional>

class QAction;
class QMenu;

// Appends the 37 entries that add a filter to Items, in menu order; each entry is owned by
// Items, its "Tag" property (and its data) is the kind, and a click calls OnClick.
void CreateBildFilterMenu(QMenu* Items, const std::function<void(QAction*)>& OnClick);
