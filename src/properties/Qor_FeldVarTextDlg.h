// The dialog of the formatted-text field: its text, font, outline and fill, shadow, position
// and size, and snap point.
#pragma once

#include "properties/FieldDlgKind.h"

#include <functional>

class TQorDocument;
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

class TDlgFeldVarText : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldVarText, TFeldVarText>
{
public:
    // Clock null: the event loop's timers (the editor's typing delay).
    explicit TDlgFeldVarText(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeldVarText() override;

    // The form the kind makes on first use, with the test clock when one is set.
    static std::unique_ptr<TDlgFeldVarText> MakeForm();
    // An unconfirmed field is restored, and the frame lets go of it.
    void ExecuteDone(TFeldBasis* Feld, bool Confirmed) override;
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
    void SetFramesDocument(TQorDocument* Document) override;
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

extern template class TFieldDlgKind<TDlgFeldVarText, TFeldVarText>;
