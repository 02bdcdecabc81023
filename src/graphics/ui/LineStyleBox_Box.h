// The compact editor of a line style: width up-down, dash-style list and colour button in one row.
#pragma once

#include "foundation/widgets/PelPanel.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <cstdint>
#include <functional>

class TDataComboBox;
class TImgSpeedBtn;
class TLineStyle;
class TUpDownFloat;
enum TExtDashStyle : int32_t;

// Asks the owner for a new colour; set Changed to take Color and Alpha.
using THCBBtnClick = std::function<void(QObject* Sender, TColor& Color, uint8_t& Alpha, bool& Changed)>;

class TLineStyleBox : public TCustomPelPanel
{
public:
    explicit TLineStyleBox(QWidget* AOwner = nullptr);
    ~TLineStyleBox() override;

    void GetInfos(TLineStyle* LineStyle) const;
    void SetInfos(const TLineStyle* LineStyle);
    // Keeps the used flag.
    void SetInfos(uint32_t Color, float Width, TExtDashStyle Style);

    uint32_t LineColor() const { return FColor; }
    void SetLineColor(uint32_t Value);
    TExtDashStyle LineStyle() const { return FStyle; }
    void SetLineStyle(TExtDashStyle Value);
    bool LineUsed() const { return FUsed; }
    void SetLineUsed(bool Value);
    // Tenths of a millimetre.
    float LineWidth() const { return FWidth; }
    void SetLineWidth(float Value);

    TUpDownFloat* UpDown() const { return FUpDownFloat; }
    TDataComboBox* ComboBox() const { return FComboBox; }
    TImgSpeedBtn* ColorBtn() const { return FColorBtn; }

    THCBBtnClick OnBtnClick;
    TPanelNotify OnChanged;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void SyncControls();
    void Changed();
    void UpDownChanged();
    void ComboClick();
    void ColorBtnClick();
    void DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State);

    TUpDownFloat* FUpDownFloat = nullptr;
    TDataComboBox* FComboBox = nullptr;
    TImgSpeedBtn* FColorBtn = nullptr;
    bool FUsed = false;
    uint32_t FColor = 0xFF000000;
    float FWidth = 10;
    TExtDashStyle FStyle;
};
