#pragma once

// The message dialogs and the save chooser shared by the data-source dialogs. Tests answer them
// through hooks.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>

class QWidget;
class TSeriendruckInfo;

// Gets the dialog's name and arguments, returns the button index (0 = OK/Yes, 1 = Cancel/No);
// -1 lets the dialog show itself.
using TSDMessageHook = std::function<int32_t(const QString& Name, const QStringList& Args)>;
void SetSDMessageHook(TSDMessageHook Hook);
// "DlgDoppelterName", "DlgLoeschen", "MsgLesefehler", "DlgUeberschreiben", "MsgSpeicherFehler", "DlgKeineDatensaetze".
int32_t SDMessage(QWidget* Parent, const QString& Name, const QStringList& Args);

// The save dialog of a new data file: Folder and Proposed preset; false when cancelled.
using TSDSaveChooser = std::function<bool(const QString& Folder, const QString& Proposed, QString& FileName)>;
void SetSDSaveChooser(TSDSaveChooser Chooser);
bool SDChooseSaveFile(QWidget* Parent, const QString& Folder, const QString& Proposed, QString& FileName);

// SaveValues of sd with its answers: a refused write asks whether the file may be overwritten (Yes
// allows it and tries again), a failed write shows the reason. False when nothing was written
// while something was to be written.
bool SDSaveValuesAsking(TSeriendruckInfo& sd, QWidget* Parent);
