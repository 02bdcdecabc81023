// Parts shared by the nutrition frames: the fill preview with its editor button.
#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class TFillInfo;
class TImgSpeedBtn;

// A fill preview beside a button that opens the fill editor on the fill (no region). A click on
// the preview (a double click where DoubleClickOnly) acts as the button.
class TNWKFuellBox : public QWidget
{
public:
    TNWKFuellBox(QWidget* Parent, int32_t X, int32_t Y, int32_t W, bool DoubleClickOnly = false);

    void SetFill(TFillInfo* Fill);
    TFillInfo* Fill() const { return FFill; }
    // Opens the fill editor; true on OK (the preview repaints).
    bool Edit();
    // The button follows Value; the preview stays readable.
    void SetButtonEnabled(bool Value);

    QWidget* Preview() const { return FPreview; }
    TImgSpeedBtn* Button() const { return FButton; }

    // After the editor returned OK.
    std::function<void()> OnEdited;

private:
    class TPreview;
    void Click();

    TFillInfo* FFill = nullptr;
    QWidget* FPreview;
    TImgSpeedBtn* FButton;
    bool FDoubleClickOnly;
};

class QLabel;
class QStackedWidget;
class TDataComboBox;
class TFloatInput;
class TFraBuchtung;
class TFraRundungen;
class TMyCheckBox;
class TPelColorBox;
class TPelPanel;
class TRahmenInfos;

// What the frame part of the table shape and vitamin block frames changed.
enum TNWKRahmenAenderung
{
    nraForm,
    nraRundungBuchtung,
    nraRahmenlinie,
    nraDicke,
    nraFarbe,
    nraHintergrund
};

// The frame of a nutrition table: form list with its pages (rounding or bulge frame), the frame
// line with the thickness and colour of line 0, and the background fill. It writes into the
// frame and fill it shows; the owner stores the line switch and runs its change step.
class TNWKRahmenTeil : public QWidget
{
public:
    TNWKRahmenTeil(QWidget* Parent, int32_t X, int32_t Y);

    void SetInfos(TRahmenInfos* Rahmen, bool Rahmenlinie, TFillInfo* Hintergrund);
    // Chooses the page for the frame's form; a form outside the list leaves it.
    void SelectPage();

    QLabel* LbFormType = nullptr;
    TDataComboBox* CBFormType = nullptr;
    QStackedWidget* PCRahmenform = nullptr;
    QWidget* TSRechteck = nullptr;
    QWidget* TSRundungen = nullptr;
    QWidget* TSBuchtungen = nullptr;
    TFraRundungen* FraRundungen = nullptr;
    TFraBuchtung* FraBuchtung = nullptr;
    TMyCheckBox* CBRahmenlinie = nullptr;
    TPelPanel* PnRahmenlinie = nullptr;
    TFloatInput* FIRahmenLDicke = nullptr;
    TPelColorBox* CBRahmenLFarbe = nullptr;
    TMyCheckBox* CBHintergrund = nullptr;
    TNWKFuellBox* FuellBox = nullptr;

    // After the part wrote; for nraRahmenlinie the owner stores the tick.
    std::function<void(TNWKRahmenAenderung Art)> OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Changed(TNWKRahmenAenderung Art);

    TRahmenInfos* FRahmen = nullptr;
    TFillInfo* FHintergrund = nullptr;
    bool FUpdating = false;
};
