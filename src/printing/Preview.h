// The sheet preview control: fits a page into the control, zooms and scrolls it, paints
// background, sheet and print area into one buffer on which the owner paints the content in
// sheet coordinates, and keeps feedback outlines on an inverting overlay.
//
// Coordinates. Every place that maps between the window and the sheet uses this one mapping:
// - sheet units are the page's unit (millimetres), sheet coordinates sheet units × PrintScale
//   (the layout window works in tenths of a millimetre);
// - scale: ScaleX = Dx / PageWidth pixels per sheet unit at zoom 100, where Dx × Dy is the
//   page fitted into the control less 8 pixels; at zoom Z the scale is ScaleX × Z / 100, so
//   zoom 100 shows the whole page (the label view's canvas or the whole sheet) in the control;
// - the window pixel of sheet coordinate x is
//     SheetRect.Left − OffsetH + (x − UserOffsetX × PrintScale) × ScaleX × Z / 100 / PrintScale,
//   y likewise with Top, OffsetV, UserOffsetY and ScaleY. SheetMapping and Mapping give it;
//   MouseXToMM and MouseYToMM are its inverse, rounded; SheetPosToWinPos is its distance part;
//   the rulers place the tick of x millimetres at the same pixel;
// - VisibleSheetRect is SheetRect moved by the scroll offsets, in sheet coordinates: its
//   corner is the sheet coordinate distance of the shown sheet's corner from the window's;
// - during OnPaint, PaintCanvas's painter holds this mapping and the clip to the sheet; the
//   drawing layer keeps both, so graphics made on it draw in sheet coordinates when their own
//   page transform is one to one (page unit millimetre, page scale 25.4 / dpi);
// - the overlay (Canvas) gets the same mapping by PrepareCanvas.
#pragma once

#include "document/PreviewHandle.h"
#include "document/DesignWindow.h"
#include "platform/win/Canvas.h"
#include "platform/win/WinTypes.h"

#include <QtGui/QTransform>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>

class TMarkCanvas;
class TStrings;

using TOnAcceptFiles = std::function<void(QWidget* Sender, const TStrings& Files, bool& Accept)>;
using TOnDropFiles = std::function<void(QWidget* Sender, const TStrings& Files, TPoint DropPos)>;
using TPreviewNotify = std::function<void(QObject* Sender)>;
using TPreviewMouseEvent =
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TPreviewMouseMoveEvent = std::function<void(QObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;

// The physical page of the current printer in device units, as the device caps give it.
struct TPrinterPageCaps
{
    int32_t PhysicalWidth = 0;
    int32_t PhysicalHeight = 0;
    int32_t PhysicalOffsetX = 0;
    int32_t PhysicalOffsetY = 0;
    int32_t LogPixelsX = 0;
    int32_t LogPixelsY = 0;
    int32_t HorzSize = 0; // printable width in millimetres
    int32_t VertSize = 0; // printable height in millimetres
};
// None when no printer with device settings is selected.
using TPrinterPageSource = std::function<std::optional<TPrinterPageCaps>()>;
// Replaces where previews take the printer page from; an empty source restores the program's printer.
void SetPrinterPageSource(TPrinterPageSource Source);

class TPreview : public QWidget, public TPreviewHandle
{
public:
    explicit TPreview(QWidget* AOwner = nullptr);
    ~TPreview() override;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TColor SheetColor() const { return FSheetColor; }
    void SetSheetColor(TColor Value);
    bool ShowPrintRect() const { return FShowPrintRect; }
    void SetShowPrintRect(bool Value);
    bool PrinterPage() const { return FPrinterPage; }
    void SetPrinterPage(bool Value);
    int32_t UserHeight() const { return FUserHeight; }
    void SetUserHeight(int32_t Value);
    int32_t UserWidth() const { return FUserWidth; }
    void SetUserWidth(int32_t Value);
    int32_t UserBorderX() const { return FUserBorderX; }
    void SetUserBorderX(int32_t Value);
    int32_t UserBorderY() const { return FUserBorderY; }
    void SetUserBorderY(int32_t Value);
    int32_t UserOffsetX() const { return FUserOffsetX; }
    void SetUserOffsetX(int32_t Value);
    int32_t UserOffsetY() const { return FUserOffsetY; }
    void SetUserOffsetY(int32_t Value);
    bool Centered() const { return FCentered; }
    void SetCentered(bool Value);
    int32_t PrintScale() const { return FPrintScale; }
    void SetPrintScale(int32_t Value) { FPrintScale = Value; }
    bool RawMousePos() const { return FRawMousePos; }
    void SetRawMousePos(bool Value) { FRawMousePos = Value; }
    int32_t Zoom() const { return FZoom; }
    void SetZoom(int32_t Value);
    int32_t OffsetH() const { return FOffsetH; }
    void SetOffsetH(int32_t Value);
    int32_t OffsetV() const { return FOffsetV; }
    void SetOffsetV(int32_t Value);
    bool AcceptFiles() const { return FAcceptFiles; }
    void SetAcceptFiles(bool Value);
    bool MouseCapture() const { return FMouseCapture; }
    void SetMouseCapture(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // The overlay on the screen that feedback outlines are drawn on.
    TMarkCanvas* Canvas() const { return FOverlay.get(); }
    // During OnPaint the canvas whose painter maps sheet coordinates; otherwise the buffer's
    // canvas in window pixels, shown at the next paint.
    TCanvas* PaintCanvas();
    double Dx() const { return FDx; }
    double Dy() const { return FDy; }
    double Scale() const { return FScale; }
    double ScaleX() const { return FScaleX; }
    double ScaleY() const { return FScaleY; }
    double PixelsPerInch() const { return FPixelsPerInch; }
    TRect SheetRect() const { return FSheetRect; }
    TRect PrintRect() const { return FPrintRect; }
    int32_t PrintWidth() const { return FPrintWidth; }
    int32_t PrintHeight() const { return FPrintHeight; }
    int32_t PageWidth() const { return FPageWidth; }
    int32_t PageHeight() const { return FPageHeight; }
    TRect PageRect() const;
    TRect VisibleRect() const;

    void SetUserSize(int32_t Height, int32_t Width);
    void SetUserSize(int32_t Height, int32_t Width, int32_t BorderX, int32_t BorderY);
    void SetViewport(double Width, double Height, double OffsetX, double OffsetY);
    int32_t MouseXToMM(int32_t X) const;
    int32_t MouseYToMM(int32_t Y) const;
    TPoint SheetPosToWinPos(const TPoint& P) const;
    TRect SheetRectToWinRect(const TRect& R) const;
    TRect VisibleSheetRect() const;
    float GetOffsetH() const;
    float GetOffsetV() const;
    // Sheet coordinates to window pixels.
    TSheetMapping SheetMapping() const;
    // The same as a transform; with a rotation rectangle turned by 180 degrees about it.
    QTransform Mapping(const TRect* RotRect = nullptr) const;
    // Prepares the mapping on the overlay; RestoreCanvas undoes it.
    void PrepareCanvas(const TRect* RotRect);
    void RestoreCanvas();
    void DrawFocusRect(const TRect& FocusRect, const TRect* RotRect);
    void DrawSelectRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    void DrawSelectRect(const TRect& SelectRect);
    // The rubber band of a line being drawn, painted over everything until cleared.
    void SetRubberLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    void ClearRubberLine();
    bool HasRubberLine() const { return FRubberLine; }
    // Measures Text in TextFont; TextRect receives the size in sheet coordinates.
    void GetTextRect(const QString& Text, const TFont& TextFont, TRect& TextRect, uint32_t Flags) const;
    void Resize();
    // Paints the buffer now (the owner's OnPaint included) and shows it.
    void PaintNow();
    // Asks for a new buffer at the next paint.
    void Invalidate();
    // Files dropped at a window pixel.
    void DropFiles(const TStrings& Files, const TPoint& Pos);

    TOnAcceptFiles OnAcceptFiles;
    TOnDropFiles OnDropFiles;
    TPreviewNotify OnClick;
    TPreviewNotify OnDblClick;
    TPreviewMouseEvent OnMouseDown;
    TPreviewNotify OnMouseLeaving;
    TPreviewMouseMoveEvent OnMouseMove;
    TPreviewMouseEvent OnMouseUp;
    TPreviewNotify OnPaint;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void CalcLayout();
    void PaintBuffer();
    void DrawFeedback(const TRect& R, const TRect* RotRect, const QColor& Pen);
    int32_t DistX(double A) const;
    int32_t DistY(double A) const;
    void NewOverlay();

    bool FTransparent = false;
    TColor FSheetColor = clWhite;
    bool FShowPrintRect = false;
    bool FPrinterPage = false;
    int32_t FUserHeight = 100;
    int32_t FUserWidth = 100;
    int32_t FUserBorderX = 0;
    int32_t FUserBorderY = 0;
    int32_t FUserOffsetX = 0;
    int32_t FUserOffsetY = 0;
    bool FCentered = true;
    int32_t FPageWidth = 0;
    int32_t FPageHeight = 0;
    double FOffsetX = 0;
    double FOffsetY = 0;
    int32_t FPrintWidth = 0;
    int32_t FPrintHeight = 0;
    int32_t FPrintScale = 100;
    bool FRawMousePos = false;
    TRect FSheetRect;
    TRect FPrintRect;
    double FScale = 0;
    double FScaleX = 0;
    double FScaleY = 0;
    int32_t FZoom = 100;
    double FDx = 0;
    double FDy = 0;
    double FFaktor = 1;
    bool FRubberLine = false;
    QPoint FRubberFrom, FRubberTo;
    int32_t FOffsetH = 0;
    int32_t FOffsetV = 0;
    double FPixelsPerInch = 0;
    bool FPainting = false;
    bool FMustRefresh = false;
    bool FNeedsBuffer = false;
    bool FAcceptFiles = false;
    std::unique_ptr<TBitmap> FBuffer;
    std::unique_ptr<TMarkCanvas> FOverlay;
    TCanvas* FOwnerCanvas = nullptr;
    TColor FColor = clBtnFace;
    bool FMouseCapture = false;
    bool FPressed = false;
};
