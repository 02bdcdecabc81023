// The font frame of both nutrition fields: the base font and whether its x-height reaches the
// master data's minimum.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <functional>

class QLabel;
class TDataComboBox;
class TFontInfo;
class TImgButton;
class TPelColorBox;

// The x-height as the frame shows it: one decimal, with " mm" unless it is above 9.9.
QString XHoeheText(double XHoehe);

// The family whose styles a "Schnitt:" list offers for Name: the face drawn in its stead when
// Name is not installed, else Name.
QString NWKStyleFamily(const QString& Name);

class TFraNWKSchrift : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraNWKSchrift(QWidget* AOwner = nullptr);
    ~TFraNWKSchrift() override;

    // Binds to a font (not owned) and shows it without writing or notifying.
    void SetInfos(TFontInfo* AktFont);
    TFontInfo* AktFontInfo() const { return FAktFontInfo; }

    TNotify OnChanged;
    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    void SetOnRangeError(TInputRangeError Value);
    // The font dialog; replaceable for tests. True on OK.
    std::function<bool(TFontInfo* Font)> FontDialog;

    TDataComboBox* CBFontName = nullptr;
    TDataComboBox* CBFontStyle = nullptr;
    TFloatInput* FIFontSize = nullptr;
    TPelColorBox* CBFontColor = nullptr;
    TImgButton* BtnSchrift = nullptr;
    QLabel* TxtXHoehe = nullptr;
    QLabel* FLbXHoehe = nullptr;

private:
    void CreateControls();
    void FillFamilies();
    void ShowFont();
    void UpdateXHoehe();
    int32_t StyleBits() const;
    // Selects Bits in a refilled style list; true when the first style had to be taken instead.
    bool SelectStyle(int32_t Bits);
    void ChangeStep();
    void FontNameChange();
    void FontStyleChange();
    void FontSizeChange();
    void FontColorChange();
    void SchriftClick();

    TFontInfo* FAktFontInfo = nullptr;
    bool FChanging = false;
    TInputRangeError FOnRangeError;
};
