#pragma once

// Starts the help viewer; returns the exit code.
int RunViewer(int argc, char** argv);
