// A scroll box around one paint area whose size can exceed the client area, and on it the
// zoomable edit box of three layers: background, objects (white transparent) and work (XOR).
#pragma once

#include "platform/win/WinTypes.h"
#include "shapes/GdiPExtEditView.h"

#include <QtCore/QRect>
#include <QtWidgets/QScrollArea>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class TBitmap;
class TCanvas;
class TPelPaintArea;

class TPelScrollingPaintBox : public QScrollArea
{
public:
    using TNotifyEvent = std::function<void(TPelScrollingPaintBox* Sender)>;
    using TMouseEvent = std::function<void(TPelScrollingPaintBox* Sender, TMouseButton Button,
                                           TShiftState Shift, int32_t X, int32_t Y)>;
    using TMouseMoveEvent =
        std::function<void(TPelScrollingPaintBox* Sender, TShiftState Shift, int32_t X, int32_t Y)>;

    explicit TPelScrollingPaintBox(QWidget* AOwner = nullptr);
    ~TPelScrollingPaintBox() override;

    // The paint area's canvas while it paints, nullptr otherwise.
    TCanvas* Canvas() const { return FCanvas; }
    QWidget* PaintArea() const;
    virtual int32_t ScrollHeight() const;
    virtual int32_t ScrollWidth() const;
    virtual void SetScrollHeight(int32_t Value);
    virtual void SetScrollWidth(int32_t Value);
    // With AutoSize exactly this size, otherwise at least the client size.
    void SetScrollSize(int32_t Width, int32_t Height);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value) { FAutoSize = Value; }
    // Scrolls so that a point or rectangle of the paint area becomes visible.
    void MakeVisible(const QPoint& P);
    void MakeVisible(const QRect& R);
    QRect ScrollRect() const;
    QRect VisibleRect() const;
    QSize ClientSize() const;

    TNotifyEvent OnPaint;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    friend class TPelPaintArea;
    virtual void PaintAreaMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    virtual void PaintAreaMouseMove(TShiftState Shift, int32_t X, int32_t Y);
    virtual void PaintAreaMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    // Paints the paint area; fires OnPaint here.
    virtual void PaintAreaPaint(TCanvas* Canvas);
    virtual void ScrollSizeChanged();
    void resizeEvent(QResizeEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    // Sets the paint area's size and tells ScrollSizeChanged.
    void SetPaintAreaSize(int32_t Width, int32_t Height);

private:
    void ScrollBy(int32_t DX, int32_t DY);

    TCanvas* FCanvas = nullptr;
    bool FAutoSize = false;
    TPelPaintArea* FPaintBox;
    int32_t FHorzMargin = 0;
    int32_t FVertMargin = 0;
};

class TGPEditBox : public TPelScrollingPaintBox, public TGPEditView
{
public:
    using TGPEditBoxPaint =
        std::function<void(TGPEditBox* Sender, TCanvas* Canvas, const QRect& OutRect, float Scale)>;
    using TGPEditBoxZooming = std::function<void(TGPEditBox* Sender, float Scale)>;

    explicit TGPEditBox(QWidget* AOwner = nullptr);
    ~TGPEditBox() override;

    float Scale() const { return FScale; }
    int32_t Zoom() const;
    // Any percentage; the same zoom changes nothing.
    void SetZoom(int32_t Value);
    // Unzoomed sizes are set; the zoomed size of the paint area is read.
    void SetScrollHeight(int32_t Value) override;
    void SetScrollWidth(int32_t Value) override;
    bool UseBackground() const { return FUseBackground; }
    void SetUseBackground(bool Value);
    const QRect& OutRect() const { return FOutRect; }

    void RepaintBkGrd() override;
    void RepaintObjs();
    void RepaintWork() override;
    void RepaintAll();
    void SetEditCursor(int32_t Cursor) override;
    int32_t EditCursor() const override { return FEditCursor; }
    void SetEditPopupMenu(TGPEditMenu Menu) override;
    TGPEditMenu EditPopupMenu() const override { return FPopupMenu; }
    // Where the menus of the kinds come from; set by the editor's set-up.
    static void SetPopupMenuProvider(std::function<QMenu*(TGPEditMenu Menu)> Provider);

    // The layers; the background only while it is used.
    const TBitmap* Background() const { return FBackground.get(); }
    const TBitmap* ObjectBmp() const { return FObjectBmp.get(); }
    const TBitmap* SelectBmp() const { return FSelectBmp.get(); }
    const TBitmap* PaintBmp() const { return FPaintBmp.get(); }
    // Composes the layers into the composition buffer.
    void Compose();

    TGPEditBoxPaint OnPaintBkGrd;
    TGPEditBoxPaint OnPaintObjs;
    TGPEditBoxPaint OnPaintWork;
    TGPEditBoxZooming OnZooming;

protected:
    void PaintAreaMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void PaintAreaMouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
    void PaintAreaMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void PaintAreaPaint(TCanvas* Canvas) override;
    void ScrollSizeChanged() override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void UpdateOutRect();
    void PaintWorkLayer();

    bool FUseBackground = false;
    std::unique_ptr<TBitmap> FBackground;
    std::unique_ptr<TBitmap> FObjectBmp;
    std::unique_ptr<TBitmap> FSelectBmp;
    std::unique_ptr<TBitmap> FPaintBmp;
    float FScale = 1.0f;
    int32_t FSetScrollHeight = 0;
    int32_t FSetScrollWidth = 0;
    QRect FOutRect;
    int32_t FEditCursor = 0;
    TGPEditMenu FPopupMenu = gemNone;
};
