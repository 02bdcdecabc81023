// Option flags of the program in the per-user registry store, and the program-files folder.
#pragma once

#include <QtCore/QString>

// The installation's program-files folder, without a trailing "/".
extern QString ProgramFilesDir;
// The key below which the option flags lie.
extern const QString ProgramBaseKey;

// Start-up, after the folders: finds ProgramFilesDir, opens the user's store and seeds the random
// generator (once per process). Shut-down closes the store.
void InitRegStuff();
void DoneRegStuff();

bool RegReadBool(const QString& SubKey, const QString& Name, bool Default);
void RegWriteBool(const QString& SubKey, const QString& Name, bool Value);
