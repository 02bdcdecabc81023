// The outline editor's two popup menus with their pictures, and the editor's set-up and
// tear-down around them: menus first, then the keyboard hook.
#pragma once

#include <QtGui/QPixmap>

#include <vector>

class QMenu;

// Builds the image list and both menus, points the edit boxes at them and installs the
// keyboard hook. Repeated calls do nothing.
void InitializeShapeEditor();
// Removes the hook, frees the copy buffers, both menus and the image list.
void FinalizeShapeEditor();

// Nullptr before the set-up.
QMenu* ShapePartMenu();
QMenu* ShapeTransformMenu();
// The menus' pictures in the order of their entries.
const std::vector<QPixmap>& ShapeEditImages();
// The picture of a named menu bitmap ("BM_EDITCOPY" ...); a null picture for an unknown name.
QPixmap ShapeEditBitmap(const char* Name);
