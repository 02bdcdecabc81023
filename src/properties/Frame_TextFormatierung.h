// The text formatting frame of picture-font texts: direction with the angle of rotated text,
// the path kind of curved text and the alignment, edited in place in a TTextInfo.
#pragma once

#include "text/TextInfo.h"

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class TDataComboBox;
class TFloatInput;
class TMyCheckBox;
class TMyPageControl;
class TMyRadioButton;
class TMyTabSheet;
class TPelGroupBox;
class TPelPanel;

// The controls are created with Qt parents, which delete them; the pointers here do not own. Those
// without an initializer are set by BuildControls, which the constructor runs, so the accessors
// can be used as soon as the frame exists.
class TFraTextFormatierung : public QWidget
{
public:
    explicit TFraTextFormatierung(QWidget* AOwner = nullptr);
    ~TFraTextFormatierung() override;

    // Info is not owned; loading writes nothing into it.
    void SetInfos(TTextInfo* Info);
    // The field's text: a carriage return disables the vertical and the curved direction.
    void UpdateTextRichtungen(const QString& Text);
    // Null until SetInfos has been given an info, and again after it was given null. The caller
    // must keep the info alive for as long as it is set.
    TTextInfo* Info() const { return FInfo; }

    TPelGroupBox* GBRichtung() const { return FGBRichtung; }
    // Null for a direction beyond trGeschwungen; the named accessors below go through it with
    // directions inside the range.
    TMyRadioButton* DirectionButton(TTextRichtung Richtung) const;
    TMyRadioButton* RBRichtNormal() const { return DirectionButton(trNormal); }
    TMyRadioButton* RBRichtNachUnten() const { return DirectionButton(trNachUnten); }
    TMyRadioButton* RBRichtGedreht() const { return DirectionButton(trGedreht); }
    TMyRadioButton* RBRichtSenkrecht() const { return DirectionButton(trSenkrecht); }
    TMyRadioButton* RBRichtKreisfoermig() const { return DirectionButton(trKreisfoermig); }
    TMyRadioButton* RBRichtGeschwungen() const { return DirectionButton(trGeschwungen); }
    TPelPanel* PnGedreht() const { return FPnGedreht; }
    TFloatInput* FIGedreht() const { return FFIGedreht; }
    TMyPageControl* PCTextRichtung() const { return FPCTextRichtung; }
    TMyTabSheet* TSLeer() const { return FTSLeer; }
    TMyTabSheet* TSGeschwungen() const { return FTSGeschwungen; }
    TMyTabSheet* TSKreisfoermig() const { return FTSKreisfoermig; }
    TPelGroupBox* GBKreisfoermig() const { return FGBKreisfoermig; }
    TMyRadioButton* RBVollkreis() const { return FRBVollkreis; }
    TMyRadioButton* RBHalbOben() const { return FRBHalbOben; }
    TMyRadioButton* RBHalbUnten() const { return FRBHalbUnten; }
    TPelPanel* PnVollkreis() const { return FPnVollkreis; }
    TFloatInput* FIVonWinkel() const { return FFIVonWinkel; }
    TFloatInput* FIBisWinkel() const { return FFIBisWinkel; }
    TMyRadioButton* RBNormal() const { return FRBNormal; }
    TMyRadioButton* RBUmgekehrt() const { return FRBUmgekehrt; }
    TDataComboBox* CBTextPfadTyp() const { return FCBTextPfadTyp; }
    TMyCheckBox* CBRotateChars() const { return FCBRotateChars; }
    TPelGroupBox* GBAAusrichtung() const { return FGBAAusrichtung; }
    TDataComboBox* CBHorzAusrichtung() const { return FCBHorzAusrichtung; }
    QLabel* LbVertAusrichtung() const { return FLbVertAusrichtung; }
    TDataComboBox* CBVertAusrichtung() const { return FCBVertAusrichtung; }

    // Called after a user's change has been written to the info, so the listener can read the new
    // value there.
    std::function<void(QObject* Sender)> OnChangeFormat;
    // Called for a change of horizontal or vertical alignment only, just before OnChangeFormat.
    std::function<void(QObject* Sender)> OnTextAusrChanged;
    // Called when the text of one of the three angle inputs changes. It is separate from storing
    // the value, so the info need not hold the new angle yet.
    std::function<void(QObject* Sender)> OnChangeInput;

private:
    void BuildControls();
    // Sets pages and enabled states from the info's direction; does nothing without an info.
    void UpdateControls();
    void Changed();
    void AusrChanged();

    TTextInfo* FInfo = nullptr;
    // Set while SetInfos fills the controls, so that their change callbacks do not write back or
    // report.
    bool FUpdating = false;

    TPelGroupBox* FGBRichtung;
    // Indexed by TTextRichtung. The braces start all slots at null, so a direction that got no
    // button reads as null.
    TMyRadioButton* FRichtButtons[trGeschwungen + 1]{};
    TPelPanel* FPnGedreht;
    TFloatInput* FFIGedreht;
    TMyPageControl* FPCTextRichtung;
    TMyTabSheet* FTSLeer;
    TMyTabSheet* FTSGeschwungen;
    TMyTabSheet* FTSKreisfoermig;
    TPelGroupBox* FGBKreisfoermig;
    TMyRadioButton* FRBVollkreis;
    TMyRadioButton* FRBHalbOben;
    TMyRadioButton* FRBHalbUnten;
    // Enabled only for ktaVollkreis, as the half circles do not use its start angle, end angle and
    // running direction.
    TPelPanel* FPnVollkreis;
    TFloatInput* FFIVonWinkel;
    TFloatInput* FFIBisWinkel;
    TMyRadioButton* FRBNormal;
    TMyRadioButton* FRBUmgekehrt;
    // This box and FCBRotateChars are created by BuildCurvedTextGroup together with their group.
    TDataComboBox* FCBTextPfadTyp;
    TMyCheckBox* FCBRotateChars;
    TPelGroupBox* FGBAAusrichtung;
    TDataComboBox* FCBHorzAusrichtung;
    QLabel* FLbVertAusrichtung;
    TDataComboBox* FCBVertAusrichtung;
};
