// The button strip at the right edge of every field dialog: four corner buttons, preview,
// take-over, reset, take over and close, discard and close, help.
#pragma once

#include "properties/DlgResults.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QObject;
class QToolButton;
class TExtDialog;

enum TFraDlgBtnType : uint8_t
{
    fdbPreview,
    fdbOpenChange,
    fdbReset,
    fdbCloseChange,
    fdbCancel,
    fdbHelp
};

using TFraDlgBtnClick = std::function<void(QObject* Sender, TFraDlgBtnType BtnType)>;

class TFraDlgButtons : public QFrame
{
public:
    explicit TFraDlgButtons(QWidget* AOwner = nullptr);
    ~TFraDlgButtons() override;

    // Take-over, reset and OK follow Enabled; preview only while the option of automatic
    // repainting is off.
    void SetEnabled(bool Enabled);
    // True without pending changes (OK disabled); otherwise asks "Verwerfen?".
    bool CanClose();

    QFrame* PnButtons = nullptr;
    QToolButton* BtnTopLeft = nullptr;
    QToolButton* BtnTopRight = nullptr;
    QToolButton* BtnButtomLeft = nullptr;
    QToolButton* BtnButtonRight = nullptr;
    QToolButton* BtnVorschau = nullptr;
    QToolButton* BtnZuweisen = nullptr;
    QToolButton* BtnReset = nullptr;
    QToolButton* BtnUebernehmen = nullptr;
    QToolButton* BtnVerwerfen = nullptr;
    QToolButton* BtnHilfe = nullptr;
    TExtDialog* DlgDoCancel = nullptr;

    TFraDlgBtnClick OnBtnClick;

private:
    void CreateControls();
    void BtnClick(TFraDlgBtnType BtnType);
    void MoveToCorner(bool Right, bool Bottom);
    // The form the strip moves and closes: its top-level window.
    QWidget* OwnerForm() const;
    void SetModalResult(int32_t Result);
};
