// A box that shows its content through a draw handler and carries a drop-down button; the owner
// opens a pop-up from it.
#pragma once

#include "foundation/widgets/PelPanel.h"
#include "platform/win/WinTypes.h"

#include <functional>

class TCanvas;
class TImgSpeedBtn;

using TExpandBoxDraw = std::function<void(QWidget* Sender, TCanvas* DrawCanvas, const TRect& DrawRect)>;
using TExpandBoxOpen = std::function<void(QWidget* Sender)>;

class TExpandBox : public TCustomPelPanel
{
public:
    explicit TExpandBox(QWidget* AOwner = nullptr);

    // Called by the pop-up when it loses the focus: nothing while the pointer is over the box
    // (the click on the box closes it), else the box closes.
    void Close();
    // Open closes, closed opens and raises OnOpen; then OnClick.
    virtual void Click();

    bool Opened() const { return FOpened; }
    TImgSpeedBtn* Button() const { return FButton; }

    TExpandBoxDraw OnDraw;
    TExpandBoxOpen OnOpen;
    TPanelNotify OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The area left of the button, handed to OnDraw.
    virtual void PaintContent(QPainter& Painter);

private:
    void PlaceButton();

    TImgSpeedBtn* FButton;
    bool FOpened = false;
    bool FPressed = false;
};
