// Helpers of the print dialogs that lay out their controls in code.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtCore/Qt>
#include <QtWidgets/QLabel>

#include <cstdint>
#include <initializer_list>
#include <utility>

class QEvent;
class TExtDialog;
class TImgSpeedBtn;

// The item data role that holds a list entry's value.
constexpr int DatenRolle = Qt::UserRole;

// A label at (X, Y); W < 0: as wide as its text.
inline QLabel* NewLabel(QWidget* Parent, const QString& Text, int X, int Y, int W = -1, int H = 17)
{
    auto* Label = new QLabel(Text, Parent);
    if (W < 0)
        W = Label->sizeHint().width();
    Label->setGeometry(X, Y, W, H);
    return Label;
}

// The print dialogs' message for a value outside its range, with minimum and maximum; owned by
// Parent. Error: shown as an error, else as a note.
TExtDialog* NewWertBereichMeldung(QWidget* Parent, bool Error);
// An input's range error shown by Msg (read when it happens), with minimum and maximum.
TInputRangeError ZeigeWertBereich(TExtDialog* const& Msg);

// A label that works its button: a mouse release on the label toggles the button and clicks it.
// True when Event was such a release.
bool LabelSchaltet(QObject* Watched, QEvent* Event,
                   std::initializer_list<std::pair<QLabel*, TImgSpeedBtn*>> Paare);

// The warning on a counter whose end value is never reached, with the question it ends with;
// owned by Parent.
TExtDialog* NewZaehlerWarnung(QWidget* Parent, const QString& Frage);
// True when the counter's next value does not pass its end (no end or no step: true), else
// Warnung's answer Yes.
bool ZaehlerPruefen(TExtDialog* Warnung, int32_t Start, int32_t Ende, int32_t Schritt, const QString& Name);
