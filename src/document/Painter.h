#pragma once

// The painter of the design view: the normal view, fast feedback while fields are moved or
// sized or a guide line is dragged, the dimmed work space behind an edited text path or text
// rectangle, and the editing aids (grid, guide lines, snap crosses, alignment lines).
//
// The canvas coordinate system: one world unit a sheet coordinate (a tenth of a millimetre),
// mapped to the window's pixels as the window's SheetMapping says, moved by the ruler origin.
// On the layout canvas the painter's own mapping does that; the cached bitmaps have the
// window's pixel size and get the mapping as their world transform.

#include "foundation/DesignServices.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBitmap;
class TCanvas;
class TGPImage;
class TDesignWindow;
class TGPBitmap;
class TGPPen;
class TMyGraphics;

// The lines of a snap cross and the widths of its two pens, in document units.
struct TSnapCross
{
    struct TLine
    {
        TGPPointF P1, P2;
    };
    float RedWidth = 0;
    float WhiteWidth = 0;
    std::vector<TLine> Lines; // none: no cross
};

// "+" through the point of Bounds that TouchPos names (1 top left ... 9 bottom right).
TSnapCross PlusCross(const TGPRectF& Bounds, int32_t TouchPos, float Zoom);
// "x" over the snap point.
TSnapCross DiagonalCross(float X, float Y, float Zoom);

class TPainter
{
public:
    explicit TPainter(TDesignWindow* LayoutWindow);
    virtual ~TPainter();
    TPainter(const TPainter&) = delete;
    TPainter& operator=(const TPainter&) = delete;

    // Hooks and steps, in slot order.
    virtual void PaintGitter(TMyGraphics* Graphics);
    virtual void PaintLayers(TMyGraphics* Graphics);
    virtual void PaintHilfen(TMyGraphics* Graphics);
    virtual void AfterForeground(TMyGraphics* /*Graphics*/) {}
    virtual void AfterContent(TMyGraphics* /*Graphics*/) {}
    virtual void BeforeForeground(TMyGraphics* /*Graphics*/) {}
    virtual void PaintBereichHintergrund(TMyGraphics* /*Graphics*/) {}
    virtual void PaintFLinien(TMyGraphics* Graphics);
    virtual void PaintBereichMarken(TMyGraphics* /*Graphics*/) {}
    virtual void PaintMovingFields(TMyGraphics* Graphics);
    virtual void PaintSizingFields(TMyGraphics* Graphics);
    virtual void AfterFeedback() {}
    virtual void PaintBlatt(TMyGraphics* /*Graphics*/) {}
    virtual void PaintNormal() {}
    // Hands the current page's fields to the zoom thread after a zoom change.
    virtual void PaintWorkSpace(TMyGraphics* Graphics);

    // Every repaint of the design canvas, by the state.
    void Paint(bool MouseDown);
    void StartMoving(bool Mouse);
    void StartSizing(bool Mouse);
    void StartLineMoving(bool Mouse);
    void EndMoving();
    void EndSizing();
    void EndLineMoving();
    // The sized selection changed its shape: new move bitmaps on the next frame.
    void UpdateSizing();
    // Ctrl held moves, Shift held sizes, with a selection and no mouse button down.
    void KeyDown(uint16_t Key, TShiftState Shift);
    void KeyUp(uint16_t Key, TShiftState Shift);
    void AfterScrolling();
    void AfterZooming();
    void ClearEditBGBitmap();
    void PaintAlignLines(TMyGraphics* Graphics, float Zoom);
    // The grid from the picture kept for this zoom and scroll position, onto a graphics whose
    // device pixels are the window's.
    void PaintGitterBitmap(TMyGraphics* Graphics);

    // Sets the canvas coordinate system on a graphics on the layout canvas or, with Bitmap, on
    // a bitmap of the window's pixels, and hands it the design context.
    void SetCanvasSystem(TMyGraphics* Graphics, bool Bitmap) const;

    bool Zoomed() const { return FZoomed; }
    void SetZoomed(bool Value) { FZoomed = Value; }
    bool Moving() const { return FMoving; }
    bool Sizing() const { return FSizing; }
    bool LineMoving() const { return FLineMoving; }
    TDesignWindow* LWPreview() const { return FLWPreview; }
    // The services of the window's document; none: the current ones.
    void SetServices(TDesignServices* Services) { FServices = Services; }
    // The window's text path or text rectangle of the current field is being edited.
    bool TextPathEditing() const { return FTextPathEditing; }
    bool TextRectEditing() const { return FTextRectEditing; }
    void SetTextPathEditing(bool Value) { FTextPathEditing = Value; }
    void SetTextRectEditing(bool Value) { FTextRectEditing = Value; }
    // What the design view paints with: draft view as the view is set, the window's zoom.
    const TPaintContext& DesignContext() const;

protected:
    void BeginMoving();
    void BeginSizing();
    void BeginLineMoving();
    void PaintMoving();
    void PaintSizing();
    void PaintLineMoving();
    void PaintTextEdit(bool MouseDown);

    TGPBitmap* BmpBackground() const { return FBmpBackground.get(); }
    TGPBitmap* BmpForeground() const { return FBmpForeground.get(); }
    TGPBitmap* BmpGitter() const { return FBmpGitter.get(); }
    TGPBitmap* BmpLineMoving() const { return FBmpLineMoving.get(); }
    TGPBitmap* EditBGBitmap() const { return FEditBGBitmap.get(); }

private:
    // The window's pixels as a rectangle at (0, 0); empty while nothing of the sheet shows.
    TRect VisibleRect() const;
    float WindowZoom() const;
    // Draws a bitmap of the window's pixels one to one onto the layout canvas.
    void CopyToCanvas(TCanvas* Canvas, TGPImage* Image, bool SourceCopy) const;
    void CreateFeedbackBitmaps(const TRect& R);
    // The grid of the visible part in the window's pixels, drawn again only when the zoom, the
    // scroll position, the grid or the region changed.
    void UpdateGitterBitmap(const TRect& R);
    void CreateLineMovingBitmap(const TRect& R);
    void CreateEditBGBitmap(const TRect& R);
    void PaintFeedback(bool Sizing);
    void DrawCross(TMyGraphics* Graphics, const TSnapCross& Cross);
    void Repaint();
    TDesignServices& Services() const { return FServices ? *FServices : DesignServices(); }

    TDesignWindow* FLWPreview;
    TDesignServices* FServices = nullptr;
    std::unique_ptr<TGPBitmap> FEditBGBitmap;
    // Kept from drag to drag, painted anew at the start of each.
    std::unique_ptr<TGPBitmap> FBmpBackground;
    std::unique_ptr<TGPBitmap> FBmpForeground;
    std::unique_ptr<TGPBitmap> FBmpFrame;
    bool FFeedbackValid = false;
    std::unique_ptr<TGPBitmap> FBmpGitter;
    std::vector<double> FGitterKey; // what FBmpGitter shows
    std::unique_ptr<TGPBitmap> FBmpLineMoving;
    bool FZoomed = false;
    bool FTextPathEditing = false;
    bool FTextRectEditing = false;
    bool FMoving = false;
    bool FSizing = false;
    bool FLineMoving = false;
    bool FCreateFieldBmp = false;
    mutable TPaintContext FContext;
    std::unique_ptr<TGPPen> FDashPen;
    std::unique_ptr<TGPPen> FSnapPen;
};
