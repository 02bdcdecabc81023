// A keyboard hook of the main thread: sees the Shift and Ctrl presses and releases of the
// whole application before their receivers and always passes them on.
#pragma once

#include <cstdint>
#include <functional>

// VirtualKey is 16 for Shift and 17 for Ctrl; auto-repeated events are not reported.
using TKeyboardHookProc = std::function<void(int32_t VirtualKey, bool KeyUp)>;

class TThreadKeyboardHook;

// Nullptr without an application object.
TThreadKeyboardHook* SetThreadKeyboardHook(TKeyboardHookProc Proc);
void UnhookThreadKeyboardHook(TThreadKeyboardHook* Hook);
