// Placing and making the controls of the property frames and dialogs; positions and sizes are
// unscaled pixels at 96 dpi.
#pragma once

#include "foundation/Basics.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"

#include <QtCore/QRect>
#include <QtWidgets/QLabel>

#include <cstdint>
#include <functional>
#include <initializer_list>

class TFloatInput;

inline QRect Scaled(int32_t X, int32_t Y, int32_t W, int32_t H)
{
    return QRect(ScaleDpi(X), ScaleDpi(Y), ScaleDpi(W), ScaleDpi(H));
}

inline void SetScaledGeometry(QWidget* Control, int32_t Left, int32_t Top, int32_t Width, int32_t Height)
{
    Control->setGeometry(Scaled(Left, Top, Width, Height));
}

// A label of one line, W wide.
inline QLabel* MakeLabel(QWidget* Parent, const QString& Text, int32_t X, int32_t Y, int32_t W)
{
    auto* label = new QLabel(Text, Parent);
    label->setGeometry(Scaled(X, Y, W, 18));
    return label;
}

// A label as large as its text.
inline QLabel* MakeLabel(QWidget* Parent, const QString& Text, int32_t X, int32_t Y)
{
    auto* label = new QLabel(Text, Parent);
    label->move(ScaleDpi(X), ScaleDpi(Y));
    label->adjustSize();
    return label;
}

inline TMyRadioButton* MakeRadio(QWidget* Parent, const QString& Text, int32_t X, int32_t Y, int32_t W)
{
    auto* radio = new TMyRadioButton(Parent);
    radio->setText(Text);
    radio->setGeometry(Scaled(X, Y, W, 20));
    return radio;
}

// A panel without bevel.
// A number input from Min to Max with Precision decimals, stepping by 1.
TFloatInput* MakeFloatInput(QWidget* Parent, double Min, double Max, int32_t Precision, const QRect& Rect);

inline TPelPanel* MakePanel(QWidget* Parent, int32_t X, int32_t Y, int32_t W, int32_t H)
{
    auto* panel = new TPelPanel(Parent);
    panel->SetBevelOuter(bvNone);
    panel->setGeometry(Scaled(X, Y, W, H));
    return panel;
}

// One control of a row that FitRow places; X, Y and W are the designed place.
struct TRowItem
{
    QWidget* Control;
    int32_t X;
    int32_t Y;
    int32_t W;
    // Narrower than designed down to this when the row is short of room; 0: never narrower.
    int32_t MinW = 0;
    // Takes the room up to the row's right end.
    bool Stretch = false;
};

// Places a row of controls that must end by Right (pixels of their parent), DY below their designed
// places. They keep their places where those fit; a label or a button with a caption is at least
// as wide as its text. A row too long narrows the controls that may be narrower (a caption down to
// its text) and moves its controls left from its right end, never the first. False, and nothing moved, when even that does not
// fit: the caller wraps the row.
bool FitRow(std::initializer_list<TRowItem> Items, int32_t Right, int32_t DY = 0);

// The width of a label's or a caption button's text; 0 for other controls.
int32_t TextWidth(const QWidget* Control);

// Lays the controls below Frame out again for its width, from the places they were first given:
// each keeps its place where it fits; a group, panel or page stack reaching past the right end of
// its parent narrows to it, and its controls are fitted in turn; a check box, radio, label or list
// past the end narrows down to what its text needs, otherwise moves left as far as its row allows;
// one narrower than its text takes the free room to its right up to that.
void FitToWidth(QWidget* Frame);

// Fits the controls below Control to its width now and whenever it is resized, for a control a
// layout sizes; Then runs after each fitting.
void FitOnResize(QWidget* Control, std::function<void()> Then = {});
