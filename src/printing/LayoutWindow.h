// The design surface: a sheet preview framed by rulers in centimetres with marks that follow
// the mouse, two scroll bars, zoom and wheel scrolling; mouse events reach the owner in sheet
// coordinates relative to the ruler origin.
#pragma once

#include "document/DesignState.h"
#include "document/DesignWindow.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "printing/Preview.h"

#include <QtWidgets/QWidget>

#include <climits>

// Only pointers to TPainter occur in this header, so the name is enough here; code that calls the
// painter needs its full definition.
class TPainter;

// Tick and label spacing of a ruler, in millimetres.
struct TRulerSpacing
{
    // The defaults give a tick for each millimetre, a middle one at 5, 15, 25 and a long one with
    // a label at 10, 20, 30, so labels fall on whole centimetres.
    int32_t Step = 1;
    int32_t Middle = 5;
    int32_t Long = 10;
    int32_t Label = 10;
    // Compares the four distances member by member; a field added later takes part without further
    // code.
    friend bool operator==(const TRulerSpacing&, const TRulerSpacing&) = default;
};

// The window is a widget and at the same time the TDesignWindow that the design code talks to.
// Frame settings such as bevels, rulers and zoom live in its own fields, while the sheet settings
// are kept by FPreview and passed through. The inline forwarders use FPreview without a test, so
// it must be set before one of them is called.
class TLayoutWindow : public QWidget, public TDesignWindow
{
public:
    explicit TLayoutWindow(QWidget* AOwner = nullptr);
    ~TLayoutWindow() override;

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    int32_t BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int32_t Value);
    int32_t BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int32_t Value);
    int32_t RulerWidth() const { return FRulerWidth; }
    void SetRulerWidth(int32_t Value);
    int32_t RulerHeight() const { return FRulerHeight; }
    void SetRulerHeight(int32_t Value);
    bool ShowRuler() const { return FShowRuler; }
    void SetShowRuler(bool Value);
    bool ShowScrollBars() const { return FShowScrollBars; }
    void SetShowScrollBars(bool Value);
    // Carries the Get because TDesignWindow claims the name Zoom for the float value; both read
    // FZoom.
    int32_t GetZoom() const { return FZoom; }
    void SetZoom(int32_t Value);
    QString UnitText() const { return FUnitText; }
    void SetUnitText(const QString& Value);
    bool UpdateRuler() const { return FUpdateRuler; }
    // Only stores the flag; this setter redraws nothing.
    void SetUpdateRuler(bool Value) { FUpdateRuler = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // Passed to the inner preview.
    bool AcceptFiles() const { return FPreview->AcceptFiles(); }
    void SetAcceptFiles(bool Value) { FPreview->SetAcceptFiles(Value); }
    bool Centered() const { return FPreview->Centered(); }
    void SetCentered(bool Value);
    bool PrinterPage() const { return FPreview->PrinterPage(); }
    void SetPrinterPage(bool Value) { FPreview->SetPrinterPage(Value); }
    TColor SheetColor() const { return FPreview->SheetColor(); }
    void SetSheetColor(TColor Value) { FPreview->SetSheetColor(Value); }
    bool ShowPrintRect() const { return FPreview->ShowPrintRect(); }
    void SetShowPrintRect(bool Value) { FPreview->SetShowPrintRect(Value); }
    bool Transparent() const { return FPreview->Transparent(); }
    void SetTransparent(bool Value) { FPreview->SetTransparent(Value); }
    int32_t UserBorderX() const { return FPreview->UserBorderX(); }
    void SetUserBorderX(int32_t Value);
    int32_t UserBorderY() const { return FPreview->UserBorderY(); }
    void SetUserBorderY(int32_t Value);
    int32_t UserHeight() const { return FPreview->UserHeight(); }
    void SetUserHeight(int32_t Value);
    int32_t UserWidth() const { return FPreview->UserWidth(); }
    void SetUserWidth(int32_t Value);
    int32_t PrintScale() const { return FPreview->PrintScale(); }
    void SetPrintScale(int32_t Value) { FPreview->SetPrintScale(Value); }
    // The cursor goes to the preview widget alone; the rulers and scroll bars are not given it.
    void SetPreviewCursor(const QCursor& Value) { FPreview->setCursor(Value); }

    TScrollBar95* HorzScrollBar() const { return FHorzScrollBar; }
    TScrollBar95* VertScrollBar() const { return FVertScrollBar; }
    TPreview* Preview() const { return FPreview; }
    // The same object as Preview() under a second name, so a change made through one is seen
    // through the other.
    TPreview* Layout() const { return FPreview; }
    // Same canvas as GetLayoutCanvas, but callable on a const window.
    TCanvas* LayoutCanvas() const { return FPreview->PaintCanvas(); }
    TRect VisibleRect() const;
    // This and SetOriginY store the number and ask for no repaint, so rulers already on screen
    // keep the old origin until they are drawn again.
    void SetOriginX(int32_t Value) { FOriginX = Value; }
    void SetOriginY(int32_t Value) { FOriginY = Value; }
    TRect GetClientRect() const { return FClientRect; }
    TRect HRulerRect() const { return FHRulerRect; }
    TRect VRulerRect() const { return FVRulerRect; }
    // Pixel positions of the mouse marks on the rulers; INT32_MAX when there is none.
    int32_t OldMousePosX() const { return FOldMousePosX; }
    int32_t OldMousePosY() const { return FOldMousePosY; }

    // Height comes before Width here, while SetViewport takes Width first. All four are int32_t,
    // so swapped arguments compile without an error.
    void SetUserSize(int32_t Height, int32_t Width, int32_t BorderX, int32_t BorderY);
    void SetViewport(double Width, double Height, double OffsetX, double OffsetY);
    void DrawSelectRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
    void DrawSelectRect(const TRect& SelectRect);
    void SetRubberLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) { FPreview->SetRubberLine(X1, Y1, X2, Y2); }
    void ClearRubberLine() { FPreview->ClearRubberLine(); }
    // Being const, it only works out a zoom and leaves FZoom alone; the result takes effect when
    // the caller hands it to SetZoom.
    int32_t OptimalZoom(double Breite, double Hoehe) const;
    void MouseWheelDown(TShiftState Shift, const TPoint& MousePos);
    void MouseWheelUp(TShiftState Shift, const TPoint& MousePos);
    bool PtInLayoutRect(int32_t X, int32_t Y) const;
    void UpdateUserSize();
    void UpdateScrollBars();
    TRulerSpacing HRulerSpacing() const;
    TRulerSpacing VRulerSpacing() const;

    // What the design code asks of the window.
    TGPRectF GetVisibleRect() const override;
    // Passes FZoom on unscaled: the initial setting arrives as 100.0 and not as a factor of 1.0.
    float Zoom() const override { return float(FZoom); }
    TRect VisibleSheetRect() const override;
    TSheetMapping SheetMapping() const override { return FPreview->SheetMapping(); }
    // Whole numbers are exact in a float up to 16777216; beyond that the design code would see a
    // rounded origin.
    float OriginX() const override { return float(FOriginX); }
    float OriginY() const override { return float(FOriginY); }
    TCanvas* GetLayoutCanvas() override { return FPreview->PaintCanvas(); }
    void LayoutUpdate() override;

    TPreviewNotify OnClick;
    TPreviewNotify OnLayoutDblClick;
    TPreviewMouseEvent OnLayoutMouseDown;
    TPreviewNotify OnLayoutMouseLeaving;
    TPreviewMouseMoveEvent OnLayoutMouseMove;
    TPreviewMouseEvent OnLayoutMouseUp;
    TOnAcceptFiles OnAcceptFiles;
    TOnDropFiles OnDropFiles;
    TPreviewNotify OnPaint;
    TScrollEvent OnHorzScroll;
    TScrollEvent OnVertScroll;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void ArrangeParts();
    // Field takes Value held to 12..64; the parts move where it changes.
    void SetRulerSize(int32_t& Field, int32_t Value);
    void SetPreviewOffsets();
    void Scroll(TScrollBar95* Bar, TScrollCode Code, int32_t Pos);
    // Takes a double and gives a whole pixel, so two positions closer together than a pixel can
    // give the same result.
    int32_t PxX(double X) const;
    int32_t PxY(double Y) const;
    void DrawHRuler(QPainter& P, bool Fill);
    void DrawVRuler(QPainter& P, bool Fill);
    void RedrawRulers();
    void DrawMouseMarks();
    void PreviewMouseMove(TShiftState Shift, int32_t X, int32_t Y);
    void PreviewMouseLeaving();

    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int32_t FBevelWidth = 1;
    int32_t FBorderWidth = 0;
    // A default written here bypasses SetRulerSize, so it must itself lie within 12..64, as 24
    // does.
    int32_t FRulerWidth = 24;
    int32_t FRulerHeight = 24;
    bool FShowRuler = true;
    bool FShowScrollBars = true;
    TRect FClientRect;
    TScrollBar95* FHorzScrollBar = nullptr;
    TScrollBar95* FVertScrollBar = nullptr;
    TPreview* FPreview = nullptr;
    int32_t FZoom = 100;
    QString FUnitText;
    bool FUpdateRuler = false;
    TRect FHRulerRect;
    TRect FVRulerRect;
    int32_t FOriginX = 0;
    int32_t FOriginY = 0;
    bool FFirstShow = true;
    // Zero is a real pixel position and cannot mean that there is no mark; both marks start out
    // absent.
    int32_t FOldMousePosX = INT32_MAX;
    int32_t FOldMousePosY = INT32_MAX;
    TColor FColor = clBtnFace;
    // The frame's picture: bevels, corner text and rulers; the mouse marks are inverted on a copy.
    QByteArray FrameKey() const;
    // Holds no mouse marks, so a mouse move alone does not put this picture out of date.
    QImage FFrame;
    QByteArray FFrameKey;
};

// Repaint requests of the document, served by one layout window. The document's preview
// handle is that window; requests for other handles are ignored. With a painter the guide
// lines' drag view is started and ended on it.
class TLayoutPreviewService : public TPreviewService
{
public:
    // The service keeps both pointers as they are and declares no destructor to free them, so
    // window and painter have to outlive it. A null Painter is the case without a drag view.
    explicit TLayoutPreviewService(TLayoutWindow* Window, TPainter* Painter = nullptr);
    void Invalidate(TPreviewHandle* Preview, const TGPRectF& Rect) override;
    void Repaint(TPreviewHandle* Preview) override;
    void StartLineMoving(TPreviewHandle* Preview) override;
    void EndLineMoving(TPreviewHandle* Preview) override;

private:
    bool Serves(TPreviewHandle* Preview) const;
    TLayoutWindow* FWindow;
    TPainter* FPainter;
};
