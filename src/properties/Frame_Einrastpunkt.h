// The frame for the point of a field's area that snaps to the grid and the guide lines.
#pragma once

#include "foundation/HelpContexts.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QLabel;
class QObject;
class QPainter;
class TFeldBasis;
class TMyRadioButton;
class TPelPanel;

class TFraEinrastpunkt : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraEinrastpunkt(QWidget* AOwner = nullptr);
    ~TFraEinrastpunkt() override;

    // Shows the field's snap point without raising OnChanged; the frame does not own the field.
    void SetFeld(TFeldBasis* Feld);
    TFeldBasis* Feld() const { return FFeld; }
    int32_t HelpContext() const { return HelpCtx::Einrastpunkt; }
    // The picture of the chosen point, as PaintBox1 shows it.
    void PaintBox1Paint(QPainter& Painter, const QRect& Rect) const;

    QLabel* Label3 = nullptr;
    TPelPanel* PnHorizontal = nullptr;
    TMyRadioButton* RBLinks = nullptr;
    TMyRadioButton* RBHMitte = nullptr;
    TMyRadioButton* RBRechts = nullptr;
    TPelPanel* PnVertikal = nullptr;
    TMyRadioButton* RBOben = nullptr;
    TMyRadioButton* RBVMitte = nullptr;
    TMyRadioButton* RBUnten = nullptr;
    QWidget* PaintBox1 = nullptr;
    QLabel* Label4 = nullptr;

    // After every change the frame wrote into the field.
    TNotify OnChanged;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateControls();
    void HPosClick(int32_t Value);
    void VPosClick(int32_t Value);

    TFeldBasis* FFeld = nullptr;
    bool FUpdating = false;
};
