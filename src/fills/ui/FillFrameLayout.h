// The fixed layout the fill frames share.
#pragma once

#include "foundation/Basics.h"
#include "foundation/widgets/PelPanel.h"

#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <cstdint>

namespace fillframe {

// The fixed layout is made for this font.
inline QFont FrameFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    return font;
}

inline void SetBox(QWidget* Control, int32_t Left, int32_t Top, int32_t Width, int32_t Height)
{
    Control->setGeometry(ScaleDpi(Left), ScaleDpi(Top), ScaleDpi(Width), ScaleDpi(Height));
}

// The enabled state of a control inside the frame, whichever kind of control it is.
inline void EnableControl(QWidget* Control, bool Value)
{
    if (auto* panel = dynamic_cast<TCustomPelPanel*>(Control))
        panel->SetEnabled(Value);
    else
        Control->setEnabled(Value);
}

} // namespace fillframe
