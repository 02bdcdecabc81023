// The sub-font group of the icon frames: per property a use box and its value control, and
// the resolved font's x-height with the warning against a too small one.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class TDataComboBox;
class TFontInfo;
class TMyCheckBox;
class TPelColorBox;

class TNWKTeilSchrift : public QWidget
{
public:
    // MitArt offers the family box and lists the styles of the sub-font's own family, else those
    // of the base font's family. Warnung holds %1 for the minimum x-height.
    TNWKTeilSchrift(QWidget* Parent, int32_t X, int32_t Y, bool MitArt, const QString& Warnung);

    // Binds to a sub-font and its base font (neither owned) and shows them without writing.
    void SetInfos(TFontInfo* Font, TFontInfo* Basis);
    TFontInfo* Font() const { return FFont; }
    // The value controls follow their use boxes.
    void EnableInputs();
    void UpdateXHoehe();
    void SetOnRangeError(TInputRangeError Value);

    // After every write into the sub-font.
    std::function<void()> OnChange;

    TMyCheckBox* CBArt = nullptr;
    TDataComboBox* CoBArt = nullptr;
    TMyCheckBox* CBStyle = nullptr;
    TDataComboBox* CoBStyle = nullptr;
    TMyCheckBox* CBGroesse = nullptr;
    TFloatInput* FIGroesse = nullptr;
    TMyCheckBox* CBFarbe = nullptr;
    TPelColorBox* CoBFarbe = nullptr;
    QLabel* TxtXHoehe = nullptr;
    QLabel* FLbXHoehe = nullptr;

private:
    void FillStyles();
    void UseClick(TMyCheckBox* Box, bool On);
    void Written(bool XHoehe);

    TFontInfo* FFont = nullptr;
    TFontInfo* FBasis = nullptr;
    QString FWarnung;
    bool FMitArt;
    bool FUpdating = false;
};
