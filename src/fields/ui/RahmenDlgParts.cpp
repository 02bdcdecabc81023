/*
 * Builds and paints the small pieces that the frame editors share. The input makers set range,
 * size and a range-error message, MakeEditorButtons creates a row whose first two buttons end the
 * dialog with a result code, and TPaintBox passes its paint event to a callback. The two paint
 * functions draw through the painter they are given and keep no state.
 */
#include "fields/ui/RahmenDlgParts.h"

#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "properties/FeldDlgBasis.h"
#include "properties/FrameLayout.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

TPaintBox::TPaintBox(QWidget* Parent, std::function<void(QPainter& Painter)> Paint)
    : QWidget(Parent), FPaint(std::move(Paint))
{
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Calling an empty std::function would throw, so a box without a callback stays unpainted.
    if (FPaint)
        FPaint(painter);
}

namespace {

template <class TInput> void RahmenDlgRangeError(TInput* Input, QWidget* Parent)
{
    // The window is looked up when the error occurs, not here, so the message belongs to the right
    // window even if Parent is put into a dialog later.
    Input->OnRangeError = [Parent](QObject*, const QString& MinValue, const QString& MaxValue, const QString&) {
        ShowRangeError(Parent ? Parent->window() : nullptr, MinValue, MaxValue);
    };
}

} // namespace

TFloatInput* MakeRahmenFloatInput(QWidget* Parent, double Min, double Max, double Step, int32_t X, int32_t Y, int32_t W)
{
    auto* input = new TFloatInput(Parent);
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetIncrement(Step);
    input->SetPrecision(1);
    SetScaledGeometry(input, X, Y, W, 21);
    RahmenDlgRangeError(input, Parent);
    return input;
}

TIntInput* MakeRahmenIntInput(QWidget* Parent, int32_t Min, int32_t Max, int32_t X, int32_t Y, int32_t W)
{
    auto* input = new TIntInput(Parent);
    input->SetMin(Min);
    input->SetMax(Max);
    SetScaledGeometry(input, X, Y, W, 21);
    RahmenDlgRangeError(input, Parent);
    return input;
}

TEditorButtons MakeEditorButtons(QDialog* Dialog, int32_t X, int32_t Y, int32_t HelpContext)
{
    TEditorButtons b;
    b.Uebernehmen = new QPushButton(QStringLiteral("&Übernehmen"), Dialog);
    // Makes the Return key accept the dialog.
    b.Uebernehmen->setDefault(true);
    SetScaledGeometry(b.Uebernehmen, X, Y, 84, 26);
    b.Verwerfen = new QPushButton(QStringLiteral("&Verwerfen"), Dialog);
    SetScaledGeometry(b.Verwerfen, X + 90, Y, 84, 26);
    b.Hilfe = new QPushButton(QStringLiteral("&Hilfe"), Dialog);
    SetScaledGeometry(b.Hilfe, X + 180, Y, 84, 26);
    QObject::connect(b.Uebernehmen, &QPushButton::clicked, Dialog, [Dialog] { Dialog->done(6); });
    QObject::connect(b.Verwerfen, &QPushButton::clicked, Dialog, [Dialog] { Dialog->done(7); });
    QObject::connect(b.Hilfe, &QPushButton::clicked, Dialog, [HelpContext] {
        // The help hook is tested at the click, so it may be set after the dialog is built;
        // without one the button does nothing.
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(HelpContext);
    });
    return b;
}

void PaintChecker(QPainter& Painter, const QRectF& R)
{
    TGPGraphics g(&Painter);
    const TGPHatchBrush brush(HatchStyleLargeCheckerBoard, 0xFF808080u, 0xFFFFFFFFu);
    g.FillRectangle(&brush, TGPRectF{float(R.x()), float(R.y()), float(R.width()), float(R.height())});
}

void PaintBlend(QPainter& Painter, const QRectF& R, ARGB From, ARGB To)
{
    QLinearGradient gradient(R.topLeft(), R.topRight());
    // fromRgba keeps the alpha of the colour, which QColor's plain QRgb constructor would drop; a
    // blend into transparency depends on it.
    gradient.setColorAt(0, QColor::fromRgba(From));
    gradient.setColorAt(1, QColor::fromRgba(To));
    Painter.fillRect(R, gradient);
}
