// The adjust values of the shape forms with adjust handles: one common value, or up to four
// single values on the page of the form's coupling kind.
#pragma once

#include "shapes/GdiPExtDraw.h"

#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class TFloatInput;
class TMyPageControl;
class TMyRadioButton;
class TMyTabSheet;
class TPelGroupBox;

class TFraShape : public QWidget
{
public:
    explicit TFraShape(QWidget* AOwner = nullptr);

    // Infos is not owned; loading writes nothing into it.
    void SetInfos(TGPExtPolygonInfos* Infos, TGPExtAlterValues AlterValues);
    // Radios, page and inputs for a coupling kind; the values stay.
    void UpdateProperties(TGPExtAlterValues AlterValues);

    TGPExtPolygonInfos* Infos() const { return FInfos; }
    TMyRadioButton* RBGleicheWerte() const { return FRBGleicheWerte; }
    TMyRadioButton* RBVerschieden() const { return FRBVerschieden; }
    TFloatInput* FIGleich() const { return FFIGleich; }
    TPelGroupBox* GBVerschieden() const { return FGBVerschieden; }
    TMyPageControl* PCVerschieden() const { return FPCVerschieden; }
    // AltValue1 ... AltValue4: top, right, bottom, left (clockwise from the top or top left).
    TFloatInput* FIValue(int32_t Index) const { return FFIValues[Index - 1]; }
    // The page of a coupling kind; none for the kinds without single values.
    TMyTabSheet* Page(TGPExtAlterValues AlterValues) const;
    // The caption of the label beside an input on the active page; empty when not placed there.
    QString LabelOf(const TFloatInput* Input) const;

    std::function<void(QObject* Sender)> OnChange;

private:
    void Changed();
    void SetSymetrisch(bool Value);

    TGPExtPolygonInfos* FInfos = nullptr;
    bool FUpdating = false;
    TMyRadioButton* FRBGleicheWerte;
    TMyRadioButton* FRBVerschieden;
    TFloatInput* FFIGleich;
    TPelGroupBox* FGBVerschieden;
    TMyPageControl* FPCVerschieden;
    std::array<TFloatInput*, 4> FFIValues{};
    std::array<TMyTabSheet*, eavCorners + 1> FPages{};
};
