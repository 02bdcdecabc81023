// The compact fill entry of the property frames: a check panel that switches a whole fill on or
// off, a small preview and, once a fill editor is registered, a button that opens it.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class TFillInfo;
class TImgSpeedBtn;
class TLayoutBereich;
class TPelCheckPanel;

class TFraFuellung3 : public QWidget
{
public:
    explicit TFraFuellung3(QWidget* AOwner = nullptr);
    ~TFraFuellung3() override;

    // Shows FillInfo (may be null) for the region Bereich, raising nothing. The caller keeps
    // the fill unless it passes it on with GetFillInfo or FreeFillInfo.
    void SetFillInfo(TFillInfo* FillInfo, bool BildErlaubt, TLayoutBereich* Bereich);
    // Hands the frame's fill to the region, which frees its old one and owns this one from then on.
    void GetFillInfo(TLayoutBereich* Bereich);
    // Frees the frame's fill and forgets it.
    void FreeFillInfo();
    // The panel follows the frame's state.
    void SetEnabled(bool Value);

    // The fill shown: the caller's, or the one the frame made when its panel was ticked without one.
    TFillInfo* FillInfo() const { return FFillInfo; }
    bool UseImage() const { return FUseImage; }

    TPelCheckPanel* CPFuellung() const { return FCPFuellung; }
    QWidget* PBPreview() const { return FPBPreview; }
    TImgSpeedBtn* BtnFuellung() const { return FBtnFuellung; }

    std::function<void(QObject* Sender)> OnChange;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class TPreview;

    void FuellungChecked();
    void BtnFuellungClick();
    void ChangeStep();
    void UpdateButton();

    TFillInfo* FFillInfo = nullptr;
    // The fill the frame made itself, until it is handed on or freed.
    std::unique_ptr<TFillInfo> FOwnFill;
    // The fill went to a region with GetFillInfo; FreeFillInfo then only forgets it.
    bool FHandedOn = false;
    bool FUseImage = false;
    TLayoutBereich* FBereich = nullptr;
    bool FUpdating = false;

    TPelCheckPanel* FCPFuellung;
    QWidget* FPBPreview;
    TImgSpeedBtn* FBtnFuellung;
};
