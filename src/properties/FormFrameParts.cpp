/*
 * Supplies the small parts the form frames are built from: a titled box, number inputs with fixed
 * limits, the step from millimetres to tenths, and arrows. Positions and sizes are given in design
 * pixels and scaled here.
 */
#include "properties/FormFrameParts.h"

#include "foundation/widgets/CustomInput.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLabel>

#include <cmath>

TTitelBevel::TTitelBevel(QWidget* Parent, QLabel* Title) : QFrame(Parent), FTitle(Title)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void TTitelBevel::CentreTitle(const QString& Text)
{
    FTitle->setText(Text);
    CentreTitle();
}

void TTitelBevel::CentreTitle()
{
    // The label must have the size of its new text before its centre is worked out.
    FTitle->adjustSize();
    // x() and y() are the bevel's place in its parent, so the title needs the same parent. A title
    // 16 high on a bevel at 20 goes to 12; the maximum keeps it from being cut off at the parent's
    // top.
    FTitle->move(x() + (width() - FTitle->width()) / 2, std::max(0, y() - FTitle->height() / 2));
    FTitle->raise();
}

TFloatInput* MakeMmInput(QWidget* Parent, int32_t X, int32_t Y, int32_t W, double Min, double Max,
                         double Step)
{
    auto* input = new TFloatInput(Parent);
    input->setGeometry(Scaled(X, Y, W, 22));
    input->SetAutoRange(false);
    input->SetWrap(false);
    input->SetSoundOnError(sndNone);
    input->SetShowScrollbar(false);
    input->SetPrecision(1);
    input->SetIncrement(Step);
    input->SetMin(Min);
    input->SetMax(Max);
    return input;
}

TIntInput* MakeIntInput(QWidget* Parent, int32_t X, int32_t Y, int32_t W, int32_t Min, int32_t Max, int32_t Step)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Scaled(X, Y, W, 22));
    input->SetAutoRange(false);
    input->SetWrap(false);
    input->SetSoundOnError(sndNone);
    input->SetShowScrollbar(false);
    input->SetIncrement(Step);
    input->SetMin(Min);
    input->SetMax(Max);
    return input;
}

float MmToZehntel(double Mm)
{
    // Rounds to six decimals, not to whole tenths: a product a trace above 11 becomes 11, while
    // 1.234 mm gives 12.34.
    const double tenths = std::nearbyint(Mm * 10.0 * 1e6) / 1e6;
    return float(tenths);
}

TPfeil::TPfeil(QWidget* Parent, TPfeilRichtung Richtung) : QWidget(Parent), FRichtung(Richtung)
{
    resize(ScaleDpi(16), ScaleDpi(16));
}

void TPfeil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // an arrow pointing up in a unit square, turned to its side
    const double s = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    // Indexed by TPfeilRichtung, so the angles follow the enum's order. Positive angles turn
    // clockwise, so 90 points right.
    const double turns[] = {0, 180, -90, 90};
    p.rotate(turns[FRichtung]);
    // The path is drawn for a 16 by 16 square around the origin; a widget of 32 by 24 gives the
    // factor 1.5.
    p.scale(s / 16.0, s / 16.0);
    QPainterPath arrow;
    arrow.moveTo(0, -7);
    arrow.lineTo(7, 0);
    arrow.lineTo(2.5, 0);
    arrow.lineTo(2.5, 7);
    arrow.lineTo(-2.5, 7);
    arrow.lineTo(-2.5, 0);
    arrow.lineTo(-7, 0);
    arrow.closeSubpath();
    p.drawPath(arrow);
}
