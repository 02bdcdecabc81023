// The screen cursor: one cursor shown over the whole application until it is set back to the
// default. Ids are those of the cursor table (CursorRegistry). Main thread only.
#pragma once

#include <cstdint>

constexpr int32_t crDefault = 0;

int32_t ScreenCursor();
void SetScreenCursor(int32_t Id);
