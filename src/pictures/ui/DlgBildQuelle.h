// The picture-source dialog: one picture edited on a copy, with its source, its chain of filters
// in panels, its output, three views, the crop frame and the colour pipette.
#pragma once

#include "foundation/Basics.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TBildFilterBasis;
class TDragablePanel;
class TDragablePanelGroup;
class TFraBFAusgabe;
class TFraBFOriginal;
class TGPBitmap;
class TImageInfos;
class TImgSpeedBtn;
class TInfoLabel;
class TMyUpDown;
class TParamsDialog;
class TPelColorBox;
class TQorDocument;

// The view's paint box: paints and reports the mouse through its owner.
class TBildPaintBox : public QWidget
{
public:
    explicit TBildPaintBox(QWidget* Parent);
    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton Button, Qt::MouseButtons Held, int32_t X, int32_t Y)> OnMouseDown;
    std::function<void(Qt::MouseButtons Held, int32_t X, int32_t Y)> OnMouseMove;
    std::function<void(Qt::MouseButton Button, int32_t X, int32_t Y)> OnMouseUp;
    std::function<void()> OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

class TDlgBildQuelle : public QDialog
{
public:
    enum TShowImage
    {
        siOriginal = 0,
        siEffekt = 1,
        siAusgabe = 2
    };
    static constexpr int32_t mrYes = 6;
    static constexpr int32_t mrNo = 7;

    // Edits a copy of ImageInfos; only "Übernehmen" copies it back (true). One dialog for the run.
    // With Document, the picture may come from its serial-print data and goes into its serial
    // pictures; without one it has no serial source.
    static bool Execute(TImageInfos* ImageInfos, TQorDocument& Document);
    static bool Execute(TImageInfos* ImageInfos);
    // The dialog of the run, made on first use.
    static TDlgBildQuelle* Instance();
    // Frees the dialog of the run (program end, tests).
    static void FreeInstance();
    // Shows the dialog modally and returns its modal result; tests replace it.
    static std::function<int32_t(TDlgBildQuelle* Dialog)> RunModal;

    TImageInfos* ImageInfos() const { return FImageInfos.get(); }
    bool Changed() const { return FChanged; }
    TShowImage ShowImage() const { return FShowImage; }
    int32_t ModalResult() const { return FModalResult; }
    double Zoom() const { return FZoom; }
    const TRect& BmpRect() const { return FBmpRect; }
    const TRect& PicRect() const { return FPicRect; }
    TBildFilterBasis* AktEffekt() const { return FAktEffekt; }
    TBildFilterBasis* ColPickEffekt() const { return FColPickEffekt; }
    // The view as last painted.
    const QImage& Shown() const { return FShown; }

    // Handlers.
    void AddEffektClick(int32_t Kind);
    void BtnAddEffektClick();
    void BtnHelpClick();
    void BtnUebernehmenClick();
    void BtnVerwerfenClick();
    void SetShowImage(TShowImage Value);
    void UDZoomChange();
    void PBBildMouseDown(Qt::MouseButton Button, Qt::MouseButtons Held, int32_t X, int32_t Y);
    void PBBildMouseMove(Qt::MouseButtons Held, int32_t X, int32_t Y);
    void PBBildMouseUp(Qt::MouseButton Button, int32_t X, int32_t Y);
    void ColorPickerChanged(QWidget* Sender, TImgSpeedBtn* Button, TPelColorBox* ColorBox,
                            TBildFilterBasis* Effekt);
    void SetColPickEffekt(TBildFilterBasis* Effekt);
    void DPGEffektePanelCanDeleted(TDragablePanel* Panel, bool& Allowed);
    void DPGEffektePanelDelete(TDragablePanel* Panel);
    void DPGEffektePanelDraged(TDragablePanel* Panel);
    void DPGEffektePanelSelected(TDragablePanel* Panel);

    // Controls.
    QRadioButton* RBOriginal;
    QRadioButton* RBEffekt;
    QRadioButton* RBAusgabe;
    TInfoLabel* TxtZoom;
    TMyUpDown* UDZoom;
    QPushButton* BtnHelp;
    QScrollArea* SBBild;
    TBildPaintBox* PBBild;
    QPushButton* BtnAddEffekt;
    TDragablePanelGroup* DPGEffekte;
    QPushButton* BtnUebernehmen;
    QPushButton* BtnVerwerfen;
    QMenu* PMAddEffekt;
    TFraBFOriginal* FFraBFOriginal;
    TFraBFAusgabe* FFraBFAusgabe;
    // "Filter / Effekt entfernen?" and "Eingaben verwerfen?": 6 is Yes. Tests may replace them.
    TParamsDialog* DlgDeleteFilter;
    TParamsDialog* DlgDoCancel;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    explicit TDlgBildQuelle(QWidget* Parent = nullptr);
    ~TDlgBildQuelle() override;

    bool Run(TImageInfos* ImageInfos, TQorDocument* Document);
    void Finish(int32_t Result);
    void CreateEffektPanels();
    TDragablePanel* AddEffektPanel(TBildFilterBasis* Effekt);
    void UpdateOrgBitmap();
    void UpdateZoom();
    void PBBildPaint();
    void PaintOriginal();
    void PaintView(TGPBitmap* Bitmap);
    TGPBitmap* EffektBitmap();
    void EffektChanged();
    void ImageChanged();
    void ViewChanged();
    void UpdatePasteButton();
    QPoint PicturePoint(int32_t X, int32_t Y) const;
    QRect VisiblePart() const;
    void ReleasePick();
    // The pointer left the view during a pick: no colour in the swatch.
    void PickOutside();

    std::unique_ptr<TImageInfos> FImageInfos;
    bool FSeriendruck = false;
    bool FChanged = false;
    TShowImage FShowImage = siOriginal;
    std::shared_ptr<TGPBitmap> FOrgBitmap;
    int32_t FBmpWidth = 0;
    int32_t FBmpHeight = 0;
    TRect FBmpRect{0, 0, 0, 0};
    TRect FPicRect{0, 0, 0, 0};
    TRect FPicFrame{0, 0, 0, 0};
    THitArea FHitArea = haNoHit;
    int32_t FMouseX = -1;
    int32_t FMouseY = -1;
    double FFaktorX = 1.0;
    double FFaktorY = 1.0;
    double FZoom = 1.0;
    TBildFilterBasis* FAktEffekt = nullptr;
    TImgSpeedBtn* FColorPicker = nullptr;
    TPelColorBox* FColorBox = nullptr;
    TBildFilterBasis* FColPickEffekt = nullptr;
    int32_t FModalResult = 0;
    bool FRunning = false;
    // The effect view's picture, kept until something changes.
    TGPBitmap* FEffektBitmap = nullptr;
    bool FEffektValid = false;
    QImage FShown;
    QMetaObject::Connection FClipboardWatch;
};
