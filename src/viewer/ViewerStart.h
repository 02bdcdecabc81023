#pragma once

// Creates the viewer's process-wide objects in their unit order: help file, link targets,
// macros with NoMacroCalls, window classes, last topics with NoTopic.
void StartViewerUnits();
// Fills the help window's services with the units that are there: history and options file.
void InstallViewerServices();
// Frees them in reverse order.
void DoneViewerUnits();

class QTranslator;
// Qt's German texts for its own dialogs, installed on the application; none when not installed.
QTranslator* InstallViewerTranslation();

// Starts the help viewer; returns the exit code.
int RunViewer(int argc, char** argv);
