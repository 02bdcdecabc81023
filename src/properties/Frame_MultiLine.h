// One row of the overlaid-stroke list of the outline frame: colour, position and width of one
// stroke, and buttons that move it up, move it down or delete it.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TFraMultiLine;
class TImgSpeedBtn;
class TIntInput;
class TMultiLineInfo;
class TPelColorBox;
class TPelPanel;

// A row button was pressed: the row and the index of its stroke.
using TFraMultiLineClick = std::function<void(TFraMultiLine* Sender, int32_t Index)>;

class TFraMultiLine : public QWidget
{
public:
    explicit TFraMultiLine(QWidget* AOwner = nullptr);
    ~TFraMultiLine() override;

    // Shows the stroke LineInfo at position Index of a list of Lines strokes, raising nothing.
    void SetLineInfo(TMultiLineInfo* LineInfo, int32_t Index, int32_t Lines);
    // Passes on to the inner panel; its buttons then follow the index rules again.
    void SetEnabled(bool Value);

    // The height of one row in pixels.
    static int32_t RowHeight();

    TMultiLineInfo* Line() const { return FLine; }
    int32_t Index() const { return FIndex; }
    int32_t Lines() const { return FLines; }

    TPelPanel* PnInner() const { return FPnInner; }
    TPelColorBox* CBFarbe() const { return FCBFarbe; }
    TIntInput* EdPos() const { return FEdPos; }
    TIntInput* EdDicke() const { return FEdDicke; }
    TImgSpeedBtn* BtnUp() const { return FBtnUp; }
    TImgSpeedBtn* BtnDown() const { return FBtnDown; }
    TImgSpeedBtn* BtnDelete() const { return FBtnDelete; }

    std::function<void(QObject* Sender)> OnChange;
    TFraMultiLineClick OnUpClick;
    TFraMultiLineClick OnDownClick;
    TFraMultiLineClick OnDeleteClick;

protected:
    void changeEvent(QEvent* e) override;

private:
    void UpdateButtons();
    void Notify();
    void PosChanged();
    void DickeChanged();
    void ColorRequest(TColor& Color, uint8_t& Alpha, bool& Changed);
    void ColorChanged();

    TMultiLineInfo* FLine = nullptr;
    int32_t FIndex = 0;
    int32_t FLines = 0;
    bool FChanging = false;

    TPelPanel* FPnInner;
    TPelColorBox* FCBFarbe;
    TIntInput* FEdPos;
    TIntInput* FEdDicke;
    TImgSpeedBtn* FBtnUp;
    TImgSpeedBtn* FBtnDown;
    TImgSpeedBtn* FBtnDelete;
};
