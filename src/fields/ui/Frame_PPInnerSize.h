// How large an inner area is within the area around it: one page per size rule; switching the page
// only chooses the rule, the values of the other rules stay stored.
#pragma once

#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QWidget>

#include <array>
#include <functional>

class QLabel;
class TFloatInput;
class TMyPageControl;
class TMyTabSheet;
class TPelPanel;
class TPPFormSize;

class TFraPPInnerSize : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraPPInnerSize(QWidget* AOwner = nullptr);
    ~TFraPPInnerSize() override;

    // The name of the inner area in the middle panels and the text after the relative value.
    void Init(const QString& InnereForm, const QString& RelativText);
    // Infos is not owned; loading writes nothing into it and raises nothing.
    void SetInfos(TPPFormSize* Infos);
    TPPFormSize* Infos() const { return FInfos; }

    const TInputRangeError& OnRangeError() const { return FOnRangeError; }
    // Also the range error handler of all nine inputs.
    void SetOnRangeError(TInputRangeError Value);

    TMyPageControl* PCGroessenArt = nullptr;
    TMyTabSheet* TSRelativ = nullptr;
    TMyTabSheet* TSRelAbstand = nullptr;
    TMyTabSheet* TSAbsAbstand = nullptr;
    QLabel* LbRelativ = nullptr;
    TFloatInput* FIRelativ = nullptr;
    TPelPanel* PnRelInnereForm = nullptr;
    TPelPanel* PnAbsInnereForm = nullptr;
    // Left, above, right, below.
    std::array<TFloatInput*, 4> FIRelAbstand{};
    std::array<TFloatInput*, 4> FIAbsAbstand{};

    TNotify OnChanged;

private:
    void CreateMarginPage(TMyTabSheet* Page, const QString& Title, double Max, TPelPanel*& Middle,
                          std::array<TFloatInput*, 4>& Inputs);
    void InputChange(TFloatInput* Input);
    void Changed();

    TPPFormSize* FInfos = nullptr;
    bool FUpdating = false;
    TInputRangeError FOnRangeError;
};
