// The viewer's process-wide values. They live in the namespace Main (the viewer's main unit) so
// that they never meet the designer's values of the same names.
#pragma once

#include <QtCore/QString>

#include <cstdint>

class TFrmStatus;

namespace Main {

// The title of the start-up dialogs and the prefix of every help window's caption.
extern const QString ProgName;
// The help file's name without its folder.
extern QString HelpFileName;
extern QString ViewerDataDir;
// The info strings of "Options.data": the help text's title, then strings 2 to 7.
extern QString HelpTitle;
extern QString InfoString2;
extern QString InfoString3;
extern QString InfoString4;
extern QString InfoString5;
extern QString InfoString6;
extern QString InfoString7;
extern bool HasBrowseSequences;
extern int32_t ZoomPercent;
// Whether the request channel listens (a caller name was given).
extern bool RequestMsg;
// The status window of the program block; none in tests that do without.
extern TFrmStatus* FrmStatus;

// Empties the values read from a help file.
void ClearHelpFileValues();

} // namespace Main
