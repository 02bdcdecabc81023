// Placing and making the controls of the property frames and dialogs; positions and sizes are
// unscaled pixels at 96 dpi.
#pragma once

#include "foundation/Basics.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"

#include <QtCore/QRect>
#include <QtWidgets/QLabel>

#include <cstdint>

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
inline TPelPanel* MakePanel(QWidget* Parent, int32_t X, int32_t Y, int32_t W, int32_t H)
{
    auto* panel = new TPelPanel(Parent);
    panel->SetBevelOuter(bvNone);
    panel->setGeometry(Scaled(X, Y, W, H));
    return panel;
}
