// The colour dialog "Farben": a fixed palette, a hue/brightness colour space, a colour circle with
// component sliders and inputs, a screen picker and the recently used colours. One modal instance
// at a time, reached through DlgColors while an Execute runs.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QPoint>
#include <QtGui/QImage>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QStackedWidget;
class TColorCircle;
class TColorPaintBox;
class TColorSlider;
class TGPBitmap;
class TImgButton;
class TIntInput;
class TMultilineCheckBox;
class TMyPageControl;
class TMyTabSheet;
class TPelPanel;
class TZoomTrackBar;

// The palette of the page "Standard": 11 rows of 13 TColor values, columns A to M.
constexpr int32_t PaletteRows = 11;
constexpr int32_t PaletteCols = 13;
extern const std::array<std::array<TColor, PaletteCols>, PaletteRows> PaletteColors;

// The colour space of the page "Erweitert", 256 x 256, built on first use.
const QImage& ColorSpaceBitmap();

// The palette grid: 27 columns and 23 rows, colour cells at even indices, gaps at odd ones.
class TColorDrawGrid : public QWidget
{
public:
    explicit TColorDrawGrid(QWidget* AOwner = nullptr);

    int32_t ColCount() const { return int32_t(FColWidths.size()); }
    int32_t RowCount() const { return int32_t(FRowHeights.size()); }
    void SetColCount(int32_t Value);
    void SetRowCount(int32_t Value);
    int32_t ColWidth(int32_t Col) const;
    void SetColWidth(int32_t Col, int32_t Value);
    int32_t RowHeight(int32_t Row) const;
    void SetRowHeight(int32_t Row, int32_t Value);
    QRect CellRect(int32_t Col, int32_t Row) const;
    // The cell under a point; false outside the cells.
    bool MouseToCell(const QPoint& Pos, int32_t& Col, int32_t& Row) const;

    std::function<void(QPainter& Painter, int32_t Col, int32_t Row, const QRect& Rect)> OnDrawCell;
    std::function<void(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)> OnMouseDown;
    std::function<void()> OnDblClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    std::vector<int32_t> FColWidths;
    std::vector<int32_t> FRowHeights;
};

// Lays its children out left to right, wrapping at the right edge.
class TFlowPanel : public QWidget
{
public:
    explicit TFlowPanel(QWidget* AOwner = nullptr);
    void Relayout();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class TDlgColors : public QDialog
{
public:
    explicit TDlgColors(QWidget* Parent = nullptr);
    ~TDlgColors() override;

    // A plain colour: with Transparent the choice "Transparent" is offered (0x10FFFFFF).
    // True on OK or "Keine Farbe" (Color 0x1FFFFFFF); false leaves Color unchanged.
    static bool Execute(TColor& Color, bool Transparent, QWidget* Parent = nullptr);
    // A colour with its opacity byte. "Keine Farbe" gives 0x1FFFFFFF and Alpha 0.
    static bool Execute(TColor& Color, uint8_t& Alpha, QWidget* Parent = nullptr);
    // An ARGB colour. "Keine Farbe" gives 0.
    static bool Execute(ARGB& Color, QWidget* Parent = nullptr);

    // State, in declaration order.
    int32_t FColClicked = -1;
    int32_t FRowClicked = -1;
    int32_t FIdxX = -1;
    int32_t FIdxY = -1;
    QImage FBmpSlider;
    QImage FBmpBuffer;
    std::unique_ptr<TGPBitmap> FBmpTransBG;
    uint8_t FColorA = 255;
    uint8_t FColorR = 0;
    uint8_t FColorG = 0;
    uint8_t FColorB = 0;
    int32_t FColorH = 0;
    uint8_t FColorS = 0;
    uint8_t FColorV = 0;
    bool FMouseDown = false;
    TColor FPipetteClr = 0x1FFFFFFF;
    ARGB FAktColor = 0xFF000000;
    ARGB FOldColor = 0xFF000000;

    // Controls.
    TMyPageControl* PageControl1 = nullptr;
    TMyTabSheet* TSStandard = nullptr;
    TMyTabSheet* TSErweitert = nullptr;
    TMyTabSheet* TSFarbkreis = nullptr;
    TColorDrawGrid* DGColors = nullptr;
    QLabel* LbFarbe = nullptr;
    TPelPanel* PnFarbe = nullptr;
    QStackedWidget* NBZusatz = nullptr;
    QWidget* NBNichts = nullptr;
    QWidget* NBTransparent = nullptr;
    QWidget* NBDeckung = nullptr;
    TMultilineCheckBox* CBTransparent = nullptr;
    QLabel* LbDeckung = nullptr;
    TZoomTrackBar* TBDeckung = nullptr;
    TFlowPanel* FPUsedColors = nullptr;
    TPelPanel* PnFarbraum = nullptr;
    TColorPaintBox* PBFarbraum = nullptr;
    TColorPaintBox* PBSlider = nullptr;
    TImgButton* BtnPipette = nullptr;
    TColorPaintBox* PBPipette = nullptr;
    TColorCircle* ColorCircle1 = nullptr;
    TPelPanel* PnFarbwerte = nullptr;
    TColorSlider* CSHue = nullptr;
    TColorSlider* CSSat = nullptr;
    TColorSlider* CSVal = nullptr;
    TColorSlider* CSRed = nullptr;
    TColorSlider* CSGreen = nullptr;
    TColorSlider* CSBlue = nullptr;
    TIntInput* IIHue = nullptr;
    TIntInput* IISat = nullptr;
    TIntInput* IIVal = nullptr;
    TIntInput* IIRed = nullptr;
    TIntInput* IIGreen = nullptr;
    TIntInput* IIBlue = nullptr;
    TPelPanel* PnVorschau = nullptr;
    TColorPaintBox* PBAktuell = nullptr;
    TColorPaintBox* PBVorher = nullptr;
    TColorPaintBox* PBAktTrans = nullptr;
    TColorPaintBox* PBVorTrans = nullptr;
    TImgButton* BtnOK = nullptr;
    TImgButton* BtnKeineFarbe = nullptr;
    TImgButton* BtnCancel = nullptr;
    TImgButton* BtnHelp = nullptr;
    // The recent-colour swatches, in list order.
    std::vector<TPelPanel*> UsedColorPanels;

    // Set-up.
    void InitDialog(TColor Color, uint8_t Alpha);
    void FindPaletteIndex();
    void CreateUsedColorPanels();

    // Colour derivations.
    void HSVChanged();
    void RGBChanged();
    void SetAktColor(ARGB Color);
    void UpdateControls();
    void UpdateErweitert();
    void UpdateColorName();
    void UpdateTransparent();
    void SetFromFarbraum(int32_t X, int32_t Y);
    void BuildSliderBitmap();
    // The marker point of the colour space and the slider's mark line, in bitmap units.
    QPoint FarbraumMarker() const;
    int32_t SliderMark() const;
    void AddUsedColor();
    void UsedColorClick(TPelPanel* Swatch);
    // True while the page "Standard" is shown.
    bool StandardShown() const;

    // Event handlers.
    void DGColorsDrawCell(QPainter& Painter, int32_t Col, int32_t Row, const QRect& Rect);
    void DGColorsMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void DGColorsDblClick();
    // Return whether the key was consumed.
    bool FormKeyPress(QChar Key);
    bool FormKeyDown(int32_t Key, TShiftState Shift);
    void PBFarbraumMouseDown(TMouseButton Button, int32_t X, int32_t Y);
    void PBFarbraumMouseMove(TShiftState Shift, int32_t X, int32_t Y);
    void PBFarbraumMouseUp();
    void PBSliderMouseDown(TMouseButton Button, int32_t X, int32_t Y);
    void PBSliderMouseMove(TShiftState Shift, int32_t X, int32_t Y);
    void PBSliderMouseUp();
    // A move of the bar to ScrollPos (percent).
    void TBDeckungScroll(int32_t ScrollPos);
    void PageControl1Change();
    void CBTransparentClick();
    void BtnPipetteClick();
    // Screen picker: a move and a release at a global screen position.
    void PipetteMove(const QPoint& GlobalPos);
    void PipetteRelease();
    bool PipetteActive() const { return FPipetteActive; }
    void BtnOKClick();
    void BtnKeineFarbeClick();
    void BtnHelpClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void FormCreate();
    void BuildPageStandard();
    void BuildPageErweitert();
    void BuildPageFarbkreis();
    void BuildButtons();
    void BuildTransBackground();
    void SelectPaletteCell(int32_t X, int32_t Y);
    void PaintFarbraum(QPainter& Painter);
    void PaintSlider(QPainter& Painter);
    void PaintTrans(QPainter& Painter, TColorPaintBox* Box, ARGB Color);
    void InstallKeyPreview(QWidget* Root);

    bool FPipetteActive = false;
    // Guards the bar's scroll handler while the dialog sets the bar itself.
    bool FSettingBar = false;
};

// The dialog of a running Execute, else null.
extern TDlgColors* DlgColors;
