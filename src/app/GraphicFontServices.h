// The picture-font editors' ties to the program: the remembered picture folder and the fields
// that follow a changed font.
#pragma once

void InstallGraphicFontServices();
// Frees the kept editor forms (program end).
void FreeGraphicFontServices();
