#pragma once

// The editor of a segmented frame: its picture with the cut lines and the transparent area, the
// segment counts and fixed sizes, and the frame preview whose cells open a balloon editor for
// one corner or side segment.

#include "foundation/Basics.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TBalloonDialog;
class TBildPaintBox;
class TFloatInput;
class TFraSR_Ecke;
class TFraSR_Seite;
class TImgSpeedBtn;
class TInfoLabel;
class TIntInput;
class TMyUpDown;
class TParamsDialog;
class TPelGroupBox;
class TPelPanel;
class TSegmentRahmen;

class TDlgSegmentRahmen : public QDialog
{
public:
    static constexpr int32_t mrYes = 6;
    static constexpr int32_t mrNo = 7;

    // Edits a copy of SegmentRahmen and copies it back when the dialog closes with 6.
    static bool Execute(TSegmentRahmen* SegmentRahmen);
    static TDlgSegmentRahmen* Instance();
    static void FreeInstance();
    // Shows the dialog modally and returns its modal result; tests replace it.
    static std::function<int32_t(TDlgSegmentRahmen* Dialog)> RunModal;

    // The working copy during Execute.
    TSegmentRahmen* SegmentRahmen() const { return FSegmentRahmen.get(); }
    double Zoom() const { return FZoom; }
    double FaktorX() const { return FFaktorX; }
    double FaktorY() const { return FFaktorY; }
    const TRect& BmpRect() const { return FBmpRect; }
    const std::vector<int32_t>& HorzLines() const { return FHorzLines; }
    const std::vector<int32_t>& VertLines() const { return FVertLines; }
    int32_t HorzCenter() const { return FHorzCenter; }
    int32_t VertCenter() const { return FVertCenter; }
    int32_t AktCol() const { return FAktCol; }
    int32_t AktRow() const { return FAktRow; }
    const TRect& AktRect() const { return FAktRect; }
    bool EditTrans() const { return FEditTrans; }
    const TRect& EditedTransRect() const { return FTransRect; }
    // The two views as last painted.
    const QImage& ShownBitmap() const { return FShownBitmap; }
    const QImage& ShownRahmen() const { return FShownRahmen; }
    TFraSR_Ecke* FraSR_Ecke() const { return FFraSR_Ecke; }
    TFraSR_Seite* FraSR_Seite() const { return FFraSR_Seite; }

    // Handlers.
    void BtnGetBitmapClick();
    void BtnDelBitmapClick();
    void CBTransRectClick();
    void BtnTransRectClick();
    void UDZoomChange();
    void ImgSpeedBtn1Click();
    void PBBitmapMouseDown(Qt::MouseButton Button, Qt::MouseButtons Held, int32_t X, int32_t Y);
    void PBBitmapMouseMove(Qt::MouseButtons Held, int32_t X, int32_t Y);
    void PBBitmapMouseUp(Qt::MouseButton Button, int32_t X, int32_t Y);
    void PBRahmenMouseMove(int32_t X, int32_t Y);
    void PBRahmenMouseUp(Qt::MouseButton Button, int32_t X, int32_t Y);

    // Controls.
    TPelPanel* PnLinks;
    QPushButton* BtnGetBitmap;
    TPelPanel* PnZoom;
    TInfoLabel* TxtZoom;
    TMyUpDown* UDZoom;
    QPushButton* BtnDelBitmap;
    QCheckBox* CBTransRect;
    TPelPanel* PnTransRect;
    QLabel* TxtTransRect;
    TImgSpeedBtn* BtnTransRect;
    QComboBox* CBHorzAufteilung;
    QComboBox* CBVertAufteilung;
    QScrollArea* SBBitmap;
    TBildPaintBox* PBBitmap;
    TPelPanel* PnRight;
    TIntInput* IIHorzSegmente;
    TIntInput* IIVertSegmente;
    TPelGroupBox* GBFesteGroessen;
    TFloatInput* FICornerSize;
    TPelPanel* PnHMiddelSize;
    TFloatInput* FIHMiddelSize;
    TPelPanel* PnVMiddelSize;
    TFloatInput* FIVMiddelSize;
    TImgSpeedBtn* ImgSpeedBtn1;
    TPelPanel* PnRahmen;
    TBildPaintBox* PBRahmen;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;
    // "Entfernen?": 6 removes. Tests may replace it.
    TParamsDialog* DlgRemoveBitmap;
    TBalloonDialog* BalloonDialog1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    explicit TDlgSegmentRahmen(QWidget* Parent = nullptr);
    ~TDlgSegmentRahmen() override;

    bool Run(TSegmentRahmen* SegmentRahmen);
    void UpdateControls();
    void UpdateView();
    void UpdateTransText();
    void CalcLines();
    void PBBitmapPaint();
    void PBRahmenPaint();
    void RepaintViews();
    void CutChanged(bool Rows);
    // Sets what line Idx of an axis stands for to the fraction F.
    void ApplyLine(bool Rows, int32_t Idx, float F);
    void ShowSegmentBalloon();
    QPoint PicturePoint(int32_t X, int32_t Y) const;
    TRect ViewRect(const TRect& R) const;

    std::unique_ptr<TSegmentRahmen> FSegmentRahmen;
    double FFaktorX = 1;
    double FFaktorY = 1;
    THitArea FHitArea = haNoHit;
    int32_t FMouseX = 0;
    int32_t FMouseY = 0;
    double FZoom = 1;
    int32_t FBmpWidth = 0;
    int32_t FBmpHeight = 0;
    bool FEditTrans = false;
    bool FRestartTrans = false;
    TRect FTransRect{0, 0, 0, 0};
    TRect FFrameRect{0, 0, 0, 0};
    TRect FBmpRect{0, 0, 0, 0};
    std::vector<int32_t> FHorzLines;
    std::vector<int32_t> FVertLines;
    int32_t FHorzCenter = 0;
    int32_t FVertCenter = 0;
    int32_t FHorzHit = -1;
    int32_t FVertHit = -1;
    bool FDragging = false;
    bool FUpdate = false;
    int32_t FAktCol = -1;
    int32_t FAktRow = -1;
    TRect FAktRect{0, 0, 0, 0};
    TFraSR_Ecke* FFraSR_Ecke = nullptr;
    TFraSR_Seite* FFraSR_Seite = nullptr;
    QImage FShownBitmap;
    QImage FShownRahmen;
};
