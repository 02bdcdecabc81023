// What the stripe and band frames share: the entry's index, the change and click events, the
// move and delete buttons, and the labelled inputs and colour box they are built from.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class TFloatInput;
class TImgButton;
class TPelColorBox;

// A move or delete click, with the index of the frame's entry.
using TFraStreifenClick = std::function<void(QObject* Sender, int32_t Index)>;

class TFraStreifenBasis : public QWidget
{
public:
    int32_t Index() const { return FIndex; }

    std::function<void(QObject* Sender)> OnChange;
    TFraStreifenClick OnDeleteClick;
    // Up (left for a band) and down (right for a band).
    TFraStreifenClick OnUpClick;
    TFraStreifenClick OnDownClick;

    TImgButton* BtnMoveUp() const { return FBtnUp; }
    TImgButton* BtnMoveDown() const { return FBtnDown; }
    TImgButton* BtnDelete() const { return FBtnDelete; }

protected:
    // Width and height at 96 pixels per inch; the frame scales itself to the screen's density.
    TFraStreifenBasis(QWidget* AOwner, int32_t Width, int32_t Height);

    // The three buttons in a row from Left, with their two-line hints; a band's move left and right.
    void MakeButtons(int32_t Left, int32_t Top, bool Band, const QString& Subject, const QString& UpHint,
                     const QString& DownHint);
    QLabel* MakeLabel(const QString& Text, int32_t X, int32_t Y, int32_t W);
    // A decimal input with its range, step and decimals; OnValue gets the shown value.
    TFloatInput* MakeInput(const QString& Caption, int32_t X, int32_t Y, double Min, double Max, double Step,
                           int32_t Decimals, std::function<void(double)> OnValue);
    // A colour box whose button asks RequestColor; OnColor gets the confirmed colour.
    TPelColorBox* MakeColorBox(const QString& Caption, int32_t X, int32_t Y, std::function<void(ARGB)> OnColor);
    void Notify();

    int32_t FIndex = -1;
    // While values are shown, the inputs write nothing back.
    bool FShowing = false;

private:
    TImgButton* FBtnUp = nullptr;
    TImgButton* FBtnDown = nullptr;
    TImgButton* FBtnDelete = nullptr;
};
