// What the table and hazard-label dialogs share: the wiring of the position frame, the repaint
// after each change, typing still waiting on a timer delivered before a button acts and before
// closing, and the kind's form kept for the program run.
#pragma once

#include "properties/FeldDlgBasis.h"

#include <functional>
#include <memory>

class TFraLageGroesse;

class TTabDlgBasis : public TFeldDlgBasis
{
public:
    // An unconfirmed field is restored, and the frames let go of it: the caller may delete it now.
    void ExecuteDone(TFeldBasis* Feld, bool Confirmed) override;

protected:
    using TFeldDlgBasis::TFeldDlgBasis;

    // Connects the position frame (BereichChanged runs after a new region was set), then
    // FormCreate and the button strip.
    void FinishCreate(TFraLageGroesse* Lage, const std::function<void()>& BereichChanged);
    // The field changed: its paint cache goes; the design view repaints always (AlwaysRepaint)
    // or by the automatic-update option; the strip is enabled.
    void Refresh();
    void EnableStrip();
    // Delivers typing the timers have not reported yet.
    virtual void FlushPendingChanges() = 0;
    // Lets go of the field after Execute.
    virtual void ReleaseFeld() = 0;

    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;

    bool AlwaysRepaint = false;
};
