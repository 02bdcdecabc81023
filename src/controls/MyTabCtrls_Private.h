// Shared by the tab control sources only.
#pragma once

#include "controls/MyTabCtrls.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

// The two arrows that scroll an overflowing tab row; the style hook paints their picture.
class TTabScrollArrows : public QWidget
{
public:
    explicit TTabScrollArrows(TCustomTabControl* AControl);

    // 0 left half, 1 right half, -1 neither.
    int32_t HotHalf() const { return FHotHalf; }
    int32_t PressedHalf() const { return FPressedHalf; }
    void SetImage(const QImage& Image) { FImage = Image; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int32_t HalfAt(const QPoint& P) const;

    TCustomTabControl* FControl;
    QImage FImage;
    int32_t FHotHalf = -1;
    int32_t FPressedHalf = -1;
};
