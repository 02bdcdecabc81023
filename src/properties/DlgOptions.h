// The program's options that the field dialogs follow, read through a source the program installs.
#pragma once

#include <functional>

// True when a dialog applies every change to the label at once; false until a source is installed.
bool DlgAutoUpdate();
void SetDlgAutoUpdateSource(std::function<bool()> Source);
