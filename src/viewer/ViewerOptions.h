// The options file of a help file: zoom, favourite topics and, per window class, the placement
// of its help window with the state of the navigation pane. One INI text in the user's data
// folder, named after the help file without folder and extension, held in memory while the
// viewer runs and written back when a value that must survive changes.
#pragma once

#include <QtCore/QString>

class TFrmHelpView;
class TMyMemIniFile;
class TStringList;
struct THelpViewServices;

// GetUserDataDir + the help file's base name + ".opt"; worked out once per help file name.
QString OptionsFileName();
// The INI object, none before OpenOptions or LoadWinPlacement.
TMyMemIniFile* OptionsFile();

// Creates the INI object and reads "Zoom" with ZoomPercent as default.
void OpenOptions();
// Writes "Zoom" and saves, when the INI object exists.
void SaveZoom();
// The favourite topics as (caption, topic) in stored order; numbers without topic are dropped.
void LoadFavorites(TStringList* List);
// Writes the topic numbers of the list's entries and saves.
void SaveFavorites(const TStringList* List);
// Applies the stored state of the window's class; false when none is stored.
bool LoadWinPlacement(TFrmHelpView* Window);
// Stores the window's state and saves, when the INI object exists.
void SaveWinPlacement(TFrmHelpView* Window);
// Frees the INI object (program end, and between tests).
void DoneOptions();

// Fills the placement entries of the help window's services.
void InstallOptions(THelpViewServices& Services);
