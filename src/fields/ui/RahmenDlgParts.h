// Small parts the frame field's editors share: a paint box, the range-checked number input,
// the "Übernehmen" / "Verwerfen" / "Hilfe" row and the checkerboard and blend painting.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtWidgets/QWidget>

#include <functional>

class QDialog;
class QPainter;
class QPushButton;
class TFloatInput;
class TIntInput;

class TPaintBox : public QWidget
{
public:
    TPaintBox(QWidget* Parent, std::function<void(QPainter& Painter)> Paint);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<void(QPainter& Painter)> FPaint;
};

// One decimal, its range error shown as "Fehlerhafter Wert!" over Parent's window.
TFloatInput* MakeRahmenFloatInput(QWidget* Parent, double Min, double Max, double Step, int32_t X, int32_t Y,
                            int32_t W = 70);
TIntInput* MakeRahmenIntInput(QWidget* Parent, int32_t Min, int32_t Max, int32_t X, int32_t Y, int32_t W = 60);

struct TEditorButtons
{
    QPushButton* Uebernehmen = nullptr;
    QPushButton* Verwerfen = nullptr;
    QPushButton* Hilfe = nullptr;
};
// "&Übernehmen" closes with 6, "&Verwerfen" with 7, "&Hilfe" shows HelpContext; from X, Y on.
TEditorButtons MakeEditorButtons(QDialog* Dialog, int32_t X, int32_t Y, int32_t HelpContext);

// The large grey-on-white checkerboard that shows transparency.
void PaintChecker(QPainter& Painter, const QRectF& R);
// A horizontal blend from one colour into the next across R.
void PaintBlend(QPainter& Painter, const QRectF& R, ARGB From, ARGB To);
