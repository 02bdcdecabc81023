#pragma once

// Starts the label designer and runs its event loop; returns the exit code.
int RunDesigner(int argc, char** argv);
