// The static side every field dialog kind has: its kept state, Execute for the dialog table and
// the page menu; TDlg has a default constructor and works on fields of class TFeld.
#pragma once

#include "properties/FeldDlgBasis.h"

#include <functional>
#include <memory>

class QMenu;
class TFeldBasis;
class TFeldFlaeche;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraRahmenFuellung;
class TFraSchatten;
class TPreview;
class TQorDocument;

// The strip's buttons come on, not while the form loads.
void EnableStrip(TFeldDlgBasis* Form);
// The position frame's events: region, rotation, size and position go into the edited field, each
// followed by Refresh; an input being typed in enables the strip.
void WirePositionFrame(TFeldDlgBasis* Form, TFraLageGroesse* Frame, std::function<void()> Refresh);
// The frames of a filled area: frame and fill and the shadow followed by Refresh, the position
// frame as above, the snap point enabling the strip.
void WireFlaecheFrames(TFeldDlgBasis* Form, TFraRahmenFuellung* RahmenFuellung, TFraSchatten* Schatten,
                       TFraLageGroesse* LageGroesse, TFraEinrastpunkt* Einrastpunkt,
                       std::function<void()> Refresh);
// Loads Feld into the frame and fill, shadow and snap point frames.
void LoadFlaecheFrames(TFeldFlaeche* Feld, TFraRahmenFuellung* RahmenFuellung, TFraSchatten* Schatten,
                       TFraEinrastpunkt* Einrastpunkt);

// The members are defined in FieldDlgKindImpl.h, instantiated once in each dialog's unit.
template <class TDlg, class TFeld> class TFieldDlgKind
{
public:
    static TFeldDlgState& State();
    // The form, made on first use.
    static TDlg* Form();
    // False for a field of another kind. Feld is one of Document's.
    static bool Execute(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    // The field's properties submenu: its first item kept, one item per page the field offers.
    static void FillPagesMenu(QMenu* MenuItem, const TFeldBasis* Feld = nullptr);
    // Frees the form and forgets page, position and page list (program end, tests).
    static void FreeState();
    // The form Form makes; a kind hides it to make its form otherwise.
    static std::unique_ptr<TDlg> MakeForm() { return std::make_unique<TDlg>(); }
    // The page Execute opens on; a kind hides it to choose by the field.
    static int32_t StartPage(const TFeld* Feld, int32_t PageIndex)
    {
        (void)Feld;
        return PageIndex;
    }
};
