// Modal results of the dialogs and of the field dialogs' button strip.
#pragma once

#include <cstdint>

constexpr int32_t mrDlgOk = 1;
constexpr int32_t mrDlgCancel = 2;
constexpr int32_t mrDlgYes = 6;
constexpr int32_t mrDlgNo = 7;
