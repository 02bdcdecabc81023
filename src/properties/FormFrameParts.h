// Parts shared by the rounding, bulge and line frames: the titled bevel, the millimetre inputs
// and the side arrows.
#pragma once

#include <QtWidgets/QFrame>

#include <cstdint>

class QLabel;
class TFloatInput;
class TIntInput;

// A sunken box with its title label set into the top edge.
class TTitelBevel : public QFrame
{
public:
    TTitelBevel(QWidget* Parent, QLabel* Title);
    // Puts the title at bevel left + (bevel width - title width) div 2.
    void CentreTitle(const QString& Text);
    void CentreTitle();

private:
    QLabel* FTitle;
};

// Sets a loading flag for its lifetime and gives it back its former value, also when an
// exception passes.
class TLadeFlag
{
public:
    explicit TLadeFlag(bool& Flag) : FFlag(Flag), FAlt(Flag) { FFlag = true; }
    ~TLadeFlag() { FFlag = FAlt; }
    TLadeFlag(const TLadeFlag&) = delete;
    TLadeFlag& operator=(const TLadeFlag&) = delete;

private:
    bool& FFlag;
    bool FAlt;
};

// A one-decimal millimetre input stepping by Step that refuses, never clamps, a value outside Min..Max.
TFloatInput* MakeMmInput(QWidget* Parent, int32_t X, int32_t Y, int32_t W, double Min, double Max,
                         double Step = 1.0);

// The same for whole numbers, stepping by Step.
TIntInput* MakeIntInput(QWidget* Parent, int32_t X, int32_t Y, int32_t W, int32_t Min, int32_t Max,
                        int32_t Step = 1);

// Millimetres shown to the stored tenths; binary noise does not decide the rounding.
float MmToZehntel(double Mm);

enum TPfeilRichtung
{
    prOben,
    prUnten,
    prLinks,
    prRechts
};

// An arrow drawn in the text colour, pointing to one side.
class TPfeil : public QWidget
{
public:
    TPfeil(QWidget* Parent, TPfeilRichtung Richtung);
    TPfeilRichtung Richtung() const { return FRichtung; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TPfeilRichtung FRichtung;
};
