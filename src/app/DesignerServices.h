// Connects the document, the painter and the pictures to the program's variables,
// data source, options and nutrition data.
#pragma once

// At start, before the first layout is read.
void InstallDesignerServices();
// At exit; the document no longer reaches the services afterwards.
void RemoveDesignerServices();
