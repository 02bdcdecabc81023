// The frames both nutrition field dialogs end with: frame and fill, field shadow, position and
// size, snap point.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <cstdint>
#include <functional>

class QWidget;
class TFeldDlgBasis;
class TFeldFlaeche;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraRahmenFuellung;
class TFraSchatten;
class TParamsDialog;

// A page of a nutrition dialog.
struct TNWKDlgSeite
{
    const char16_t* Caption;
    int32_t Help;
    int32_t Image;
    QWidget* Content;
};

struct TNWKDlgRahmen
{
    TFraRahmenFuellung* RahmenFuellung;
    TFraSchatten* Schatten;
    TFraLageGroesse* LageGroesse;
    TFraEinrastpunkt* Einrastpunkt;

    // Every change in them marks the dialog changed; the snap point also sets the buttons.
    void Verbinden(TFeldDlgBasis* Dlg, const std::function<void()>& Changed) const;
    // Shows the field in them.
    void Laden(TFeldFlaeche* Feld) const;
};

// A value outside its range shown by the dialog's range message, with minimum and maximum.
TInputRangeError NWKBereichsMeldung(TParamsDialog* const& Meldung);
