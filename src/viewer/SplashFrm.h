// A picture of the help file shown for a few seconds in a borderless window on top of the
// others (the SplashScreen macro); a click closes it earlier.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>

class QTimer;
class TGPBitmap;

class TFrmSplash : public QWidget
{
public:
    // Shows the help file's picture "images\" + Picture for Seconds (0: until clicked) at Percent
    // of its size; null, showing nothing, when the help file lacks the picture or it cannot be read.
    static TFrmSplash* ShowSplash(const QString& Picture, int Seconds, int Percent);

    // The client size for a picture at Percent, within the work area (aspect kept, at least 1 x 1).
    static QSize SplashSize(const QSize& Picture, int Percent, const QSize& WorkArea);

    ~TFrmSplash() override;
    QTimer* Timer1 = nullptr;
    QWidget* PaintBox1 = nullptr;

protected:
    void mousePressEvent(QMouseEvent* Event) override;

private:
    explicit TFrmSplash(std::unique_ptr<TGPBitmap> Bitmap);
    void PaintBox1Paint(QPainter& Painter);

    std::unique_ptr<TGPBitmap> FBitmap;
    friend class TSplashPaintBox;
};
