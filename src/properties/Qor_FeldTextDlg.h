// The dialog of the plain text field: what it shows, its orientation, font effects, font,
// outline and fill, shadow, position and size, and snap point.
#pragma once

#include "properties/FieldDlgKind.h"

#include <functional>

class TQorDocument;
class QMenu;
class TFeldBasis;
class TFeldText;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjText;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraTextInfos;
class TPreview;
class TTimerClock;

class TDlgFeldText : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldText, TFeldText>
{
public:
    // Clock null: the event loop's timers (the text frame's typing delay).
    explicit TDlgFeldText(QWidget* AParent = nullptr, TTimerClock* Clock = nullptr);
    ~TDlgFeldText() override;

    // The form the kind makes on first use, with the test clock when one is set.
    static std::unique_ptr<TDlgFeldText> MakeForm();
    // An unconfirmed field is restored, and the frame lets go of it.
    void ExecuteDone(TFeldBasis* Feld, bool Confirmed) override;
    // The clock the form is created with on first use (tests); null: the event loop's.
    static void SetTimerClock(TTimerClock* Clock);
    // Called when the dialog moves the current data record or switches the edit mode, so that
    // the main window shows the new record number; none: nothing.
    static std::function<void()>& OnSDChanged();

    TFraObjText* FraObjText = nullptr;
    TFraTextInfos* FraTextInfos = nullptr;
    TFraSchriftEffekte* FraSchriftEffekte = nullptr;
    TFraSchrift* FraSchrift = nullptr;
    TFraRahmenFuellung* FraRahmenFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

protected:
    void SetFramesDocument(TQorDocument* Document) override;
    void LoadFrames() override;
    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TFeldText* Feld() const;
    // ResetTextChars, then the dialog's change step.
    void TextLayoutChanged();
};

extern template class TFieldDlgKind<TDlgFeldText, TFeldText>;
