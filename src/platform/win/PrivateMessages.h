#pragma once

// The program's private messages to the main window that must be handled before the sender
// goes on: the call returns after the registered handler has run.

#include <cstdint>
#include <functional>

namespace PrivateMsg {

// Make the layer list of the page the current one; the canvas keeps its page.
constexpr uint32_t AktLayers = 0x87D4;
// Show the page; its first region, layer list, grid and guide lines become the current ones.
constexpr uint32_t ShowSeite = 0x87D5;

using THandler = std::function<void(uint32_t Code, void* Page)>;

// The main window's handler; an empty function removes it. Main thread only.
void SetHandler(THandler Handler);
// Runs the handler now; without one nothing happens.
void Send(uint32_t Code, void* Page);

} // namespace PrivateMsg
