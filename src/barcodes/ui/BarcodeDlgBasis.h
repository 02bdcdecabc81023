// What the two barcode field dialogs share: font, position and snap-point pages, the delivery
// of pending typing before reset and close, and the kind's state for the whole program run.
#pragma once

#include "properties/FeldDlgBasis.h"

#include <functional>
#include <memory>

class TFeldBarcodeBasis;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraSchrift;

class TBarcodeDlgBasis : public TFeldDlgBasis
{
public:
    ~TBarcodeDlgBasis() override;

    TFraSchrift* FraSchrift = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

    // The page indexes both dialogs share.
    static constexpr int32_t PageSchrift = 2;
    static constexpr int32_t PageLageGroesse = 3;
    static constexpr int32_t PageEinrastpunkt = 4;

    // Called when a dialog moves the current data record or switches the edit mode, so that the
    // main window shows the new record number; none: nothing.
    static std::function<void()>& OnSDChanged();
    // An unconfirmed field is restored, and the frames let go of it: the caller may delete it now.
    void ExecuteDone(TFeldBasis* Feld, bool Confirmed) override;

protected:
    TBarcodeDlgBasis(std::unique_ptr<TFeldBasis> OldFeld, QWidget* AParent);

    // Adds the font, position and snap-point pages (indexes 2 to 4) and wires them; then
    // FormCreate. FontChanged runs after the field took the font frame's choice.
    void AddCommonPages(int32_t FontHelp, const std::function<void()>& FontChanged);
    // Loads the common frames for the field.
    void LoadCommonFrames(TFeldBarcodeBasis* Feld);
    // Delivers typing the timers have not reported yet.
    virtual void FlushPendingChanges() = 0;
    // Lets go of the field after Execute.
    virtual void ReleaseFeld() = 0;
    // The strip is enabled by typing in a number input.
    void EnableStrip();

    bool PageNeedsBereich(int32_t Index) const override { return Index == PageLageGroesse; }
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TFeldBarcodeBasis* BarcodeFeld() const;
};
