// The glyph cache: button pictures by resource name, each made once and kept for the run.
#pragma once

class QImage;
class QString;

// The picture of Name (upper-cased); nullptr for a name without a picture. "BM_EXIT",
// "BM_BACK", "BM_HELP" and "BBOK" … "BBALL" are the standard pictures of their button kinds.
const QImage* GetResBitmap(const QString& Name);
