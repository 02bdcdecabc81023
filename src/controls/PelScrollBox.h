// A scroll box whose content can be dragged with the right mouse button, scrolled with both wheels,
// and whose scroll ranges follow its children.
#pragma once

#include "foundation/widgets/MyStdCtrls.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QScrollArea>

#include <cstdint>
#include <functional>

class TPelScrollBoxPanView;

class TPelScrollBox : public QScrollArea
{
public:
    explicit TPelScrollBox(QWidget* AOwner = nullptr);
    ~TPelScrollBox() override;

    // The page the children are placed on; its size is the scroll range.
    QWidget* Content() const { return FContent; }

    // Control: an optional child in whose coordinates X and Y are given; it is hidden while panning.
    void StartMoving(QWidget* Control, int32_t X, int32_t Y);
    void Moving(int32_t X, int32_t Y);
    void EndMoving(int32_t X, int32_t Y);
    bool Panning() const { return !FBuffer.isNull(); }
    // The content as shown while panning (white where uncovered); null otherwise.
    QImage PanImage() const;

    // The page grows or shrinks to the largest bottom and right edge of its children.
    void UpdateScrollBars();

    bool CanPan() const { return FCanPan; }
    void SetCanPan(bool Value) { FCanPan = Value; }

    // Asked first for every wheel turn; answering true leaves the box out.
    std::function<bool(TShiftState Shift, int32_t WheelDelta, const QPoint& MousePos)> OnMouseWheel;
    TScrollEvent OnScrollHorz;
    TScrollEvent OnScrollVert;

protected:
    // Paints under the content; empty here.
    virtual void Paint(QPainter& Painter);
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool AnyBarVisible() const;
    void Notify(bool Horizontal, TScrollCode Code, int32_t Position);

    QWidget* FContent;
    QImage FBuffer;
    int32_t FClickedX = 0;
    int32_t FClickedY = 0;
    QPoint FOffset;
    QPointer<QWidget> FMoveControl;
    QPointer<TPelScrollBoxPanView> FPanView;
    bool FCanPan = true;
};
