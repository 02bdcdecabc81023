// AutoText codes ("{" + letter + format + "}") and the state of the print counters A to D, the
// print date and the print time they show.
#pragma once

#include "document/LabelSheet.h"
#include "foundation/MyDate.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>

class TQorDocument;
struct TPaintContext;

enum TZaehler : uint8_t { zlA, zlB, zlC, zlD };

// Counter end meaning none.
constexpr int32_t ZaehlerOhneEnde = 2147483647;

// The counters, print date, print time and copies per label are the document's
// (TDruckEinstellungen); a run steps its own in its paint context.

// Every recognised code replaced by its value; exceptions of variables pass to the caller.
QString ExpandAutoText(const QString& Text);
// Never raises: a variable whose value fails shows its message in place of its code
// ("?" + name + ": " + text). Painting uses this form.
QString ExpandAutoTextSafe(const QString& Text);
// The counters, print date and print time taken from a context that carries a run's values.
QString ExpandAutoText(const QString& Text, const TPaintContext& Context);
QString ExpandAutoTextSafe(const QString& Text, const TPaintContext& Context);
// A context with the document's counters, print date and time as a run's values; while a run or
// the sheet view paints the document, that one's. Without a document: the current one's.
TPaintContext ProgrammLaufwerte();
TPaintContext ProgrammLaufwerte(const TQorDocument& Doc);

// The code at the selection or the caret (0-based SelStart); Start is 1-based.
// An edit passes its text, selection start and selection length.
bool FindAutoTextCode(const QString& Text, int32_t SelStart, int32_t SelLength, int32_t& Start,
                      int32_t& Length);

// A date written with a format of the date code; an empty format gives the short date.
QString FormatDatum(TDateTime Date, const QString& Format);

// The clock of the date codes; an empty function restores the system clock.
using TUhr = std::function<TDateTime()>;
void SetUhr(TUhr Uhr);
TDateTime Jetzt();

// The state of the program's one generator (graphics/Colors.h), and a draw of it, 0 to N - 1.
extern uint32_t ZufallSeed;
int32_t ZufallZahl(int32_t N);
