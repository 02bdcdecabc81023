// The dialog of the formatted-text field: its text, font, outline and fill, shadow, position
// and size, and snap point.
#pragma once

#include "properties/FeldDlgBasis.h"

#include <functional>

class QMenu;
class TFeldBasis;
class TFeldVarText;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjVarText;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TPreview;
class TTimerClock;

class TDlgFeldVarText : public TFeldDlgBasis
{
public:
    // Clock null: the event loop's timers (the editor's typing delay).
    explicit TDlgFeldVarText(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeldVarText() override;

    // The kind's form, created on first use; true when confirmed. On anything else the field
    // is restored; a field still new is left for the caller to delete.
    static bool Execute(TFeldVarText* FeldVarText, TPreview* Preview, int32_t PageIndex);
    // For the dialog table: false for a field of another kind.
    static bool Execute(TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    // The field's properties submenu: its first item kept, one item per page.
    static void FillVarTextPageMenu(QMenu* MenuItem);
    static TFeldDlgState& State();
    // Frees the form and forgets page, position and page list (program end, tests).
    static void FreeState();
    // The clock the form is created with on first use (tests); null: the event loop's.
    static void SetTimerClock(TTimerClock* Clock);
    // Called when the dialog moves the current data record or switches the edit mode, so that
    // the main window shows the new record number; none: nothing.
    static std::function<void()>& OnSDChanged();

    TFraObjVarText* FraObjVarText = nullptr;
    TFraSchrift* FraSchrift = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void LoadFrames() override;
    void FirstActions() override;
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TFeldVarText* Feld() const;
    // The field's change: a repaint of the preview, the strip enabled.
    void Notice();
    // ResetTextChars, then the change notice.
    void TextLayoutChanged();
};
