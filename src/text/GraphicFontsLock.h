// The one lock of the picture fonts: slot metrics, the picture cache and the fonts' working
// values are shared by every picture-text field, painted on the main and the zoom thread.
#pragma once

#include <mutex>

std::recursive_mutex& GraphicFontsLock();
