#pragma once

#include <cstdint>

class QWidget;

// The logical pixels per inch of the screen under the form's top-left corner + (1, 1), else of the
// primary screen; 96 without a screen or form position.
int32_t MonitorPixelsPerInch(const QWidget* form);
