// Colour pickers of the fill frames: a swatch with alpha and a button that asks the owner for a new
// colour, and a two-colour gradient made of two swatches and a list of the blend styles.
#pragma once

#include "graphics/BlendFill.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/ui/LineStyleBox_Box.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QImage>

#include <cstdint>

class TBlendInfo;
class TDataComboBox;
class TImgSpeedBtn;

// The tile shown behind "Transparent", shared by all colour boxes.
const QImage& TransparentTile();

class TPelColorBox : public TCustomPelPanel
{
public:
    // 30 high, raised outer and lowered inner bevel, opaque white, the large look.
    explicit TPelColorBox(QWidget* AOwner = nullptr);

    // 0 for the no-colour marker, else colour and alpha as ARGB.
    ARGB GetGPColor() const;
    // 0 sets the no-colour marker (alpha 255).
    void SetGPColor(ARGB Value);
    // Acts as a click on the colour button.
    void BtnClick();

    // Red in the low byte; clNone (0x1FFFFFFF) no colour, clNoColor (0x10FFFFFF) transparent.
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    uint8_t InnerAlpha() const { return FInnerAlpha; }
    void SetInnerAlpha(uint8_t Value);
    // Large look: 30 pixels high; old look: 25.
    bool NewStyle() const { return FNewStyle; }
    void SetNewStyle(bool Value);
    // What a form reading the control does first: the old look.
    void ReadState();
    void SetEnabled(bool Value) override;

    TImgSpeedBtn* Button() const { return FButton; }
    // The swatch area: the client area less the button.
    QRect SwatchRect() const;
    // Inside the swatch's frame: what shows the colour.
    QRect ColorRect() const;

    THCBBtnClick OnBtnClick;
    TPanelNotify OnChanged;

protected:
    QRect GetPaintRect() const override;
    void PaintInner(QPainter& Painter) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void LayoutButton();

    TImgSpeedBtn* FButton = nullptr;
    TColor FInnerColor = clWhite;
    uint8_t FInnerAlpha = 255;
    bool FNewStyle = true;
};

class QFont;

class TColorBlend : public TCustomPelPanel
{
public:
    // 241 x 34, aqua to blue, both opaque, style bfColor1, notifications on.
    explicit TColorBlend(QWidget* AOwner = nullptr);

    // Colour 1 and 2 as ARGB and the style.
    void GetBlendInfo(TBlendInfo* Info) const;
    // Raises OnChange once.
    void SetBlendInfo(const TBlendInfo* Info);
    // ciUsed is the enabled state.
    void GetColorInfo(TColorInfo& Info) const;
    void SetColorInfo(const TColorInfo& Info);

    uint8_t Alpha1() const { return FAlpha1; }
    void SetAlpha1(uint8_t Value);
    uint8_t Alpha2() const { return FAlpha2; }
    void SetAlpha2(uint8_t Value);
    TBlendFillType BlendFill() const { return FBlendFill; }
    void SetBlendFill(TBlendFillType Value);
    int32_t BtnWidths() const { return FBtnWidths; }
    void SetBtnWidths(int32_t Value);
    TColor Color1() const { return FColor1; }
    void SetColor1(TColor Value);
    TColor Color2() const { return FColor2; }
    void SetColor2(TColor Value);
    bool NewStyle() const { return FNewStyle; }
    void SetNewStyle(bool Value);
    // What a form reading the control does first: the old look.
    void ReadState();
    void SetEnabled(bool Value) override;

    TPelColorBox* ColorBox1() const { return FColorBox1; }
    TPelColorBox* ColorBox2() const { return FColorBox2; }
    TDataComboBox* ComboBox() const { return FComboBox; }
    // The bold font a style's name is drawn in on a swatch Width wide: Base, made smaller (not
    // below 6 points) until the name fits.
    static QFont ItemFont(const QFont& Base, const QString& Name, int Width);

    // OnChange (inherited) is raised after every change of colours or style.
    THCBBtnClick OnColorBox1Click;
    THCBBtnClick OnColorBox2Click;

protected:
    // Changes of the panel itself are not reported.
    void DoChange() override {}
    void resizeEvent(QResizeEvent* e) override;

private:
    void Notify();
    void LayoutControls();
    void FillStyles();
    void StyleSelected();
    void ColorBoxClick(int32_t Box, TColor& Color, uint8_t& Alpha, bool& Changed);
    void DrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State);

    TPelColorBox* FColorBox1 = nullptr;
    TPelColorBox* FColorBox2 = nullptr;
    TDataComboBox* FComboBox = nullptr;
    bool FDoNotify = true;
    int32_t FBtnWidths = 75;
    TBlendFillType FBlendFill = bfColor1;
    TColor FColor1 = clAqua;
    uint8_t FAlpha1 = 255;
    TColor FColor2 = clBlue;
    uint8_t FAlpha2 = 255;
    bool FNewStyle = true;
};
