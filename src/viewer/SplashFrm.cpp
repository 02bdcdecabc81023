/*
 * Shows a picture from the help file in a frameless window on top of the others, centred on the
 * primary screen, until a time runs out or it is clicked. ShowSplash loads and decodes the
 * picture, sizes the form and shows it. The form owns the bitmap and deletes itself on closing, so
 * the returned pointer is valid only until then. A child widget covers the form and passes
 * painting and clicks back to it.
 */
#include "viewer/SplashFrm.h"

#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "viewer/HelpFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

class TSplashPaintBox : public QWidget
{
public:
    explicit TSplashPaintBox(TFrmSplash* Form) : QWidget(Form), FForm(Form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FForm->PaintBox1Paint(painter);
    }
    // The child fills the form and receives the press first, so it hands it on to close the
    // splash.
    void mousePressEvent(QMouseEvent* Event) override { FForm->mousePressEvent(Event); }

private:
    TFrmSplash* FForm;
};

TFrmSplash::TFrmSplash(std::unique_ptr<TGPBitmap> Bitmap)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FBitmap(std::move(Bitmap))
{
    // Timer and click both end in close(), which through this also frees the form and its bitmap.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new TSplashPaintBox(this);
    layout->addWidget(PaintBox1);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &QWidget::close);
}

TFrmSplash::~TFrmSplash()
{
    // The timer is a child and still exists here; children are deleted later, in the base class
    // destructor.
    Timer1->stop();
}

QSize TFrmSplash::SplashSize(const QSize& Picture, int Percent, const QSize& WorkArea)
{
    // A negative percentage counts as 0, which the last line turns into a size of 1 x 1. The
    // 64-bit product keeps large pictures and percentages from overflowing.
    const int64_t percent = std::max(Percent, 0);
    double w = double(int64_t(Picture.width()) * percent / 100);
    double h = double(int64_t(Picture.height()) * percent / 100);
    // A help file may ask for any size: never more than the screen holds.
    if (WorkArea.width() > 0 && WorkArea.height() > 0 && (w > WorkArea.width() || h > WorkArea.height())) {
        // The smaller ratio keeps the proportions: 1600 x 600 in an 800 x 600 area gives min(0.5,
        // 1) and so 800 x 300.
        const double scale = std::min(WorkArea.width() / w, WorkArea.height() / h);
        w = std::floor(w * scale);
        h = std::floor(h * scale);
    }
    return {std::max(1, int(w)), std::max(1, int(h))};
}

TFrmSplash* TFrmSplash::ShowSplash(const QString& Picture, int Seconds, int Percent)
{
    const std::unique_ptr<QBuffer> data = HelpFile ? HelpFile->GetImage(Picture) : nullptr;
    if (!data || data->size() == 0)
        return nullptr;
    InitializeGdiPStuff();
    std::unique_ptr<TGPBitmap> bitmap = GPBitmapFromStream(data.get(), soReference);
    if (!bitmap || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
        return nullptr;
    // Read before the move in the next line, which leaves bitmap empty.
    const QSize picture(int(bitmap->GetWidth()), int(bitmap->GetHeight()));
    auto* form = new TFrmSplash(std::move(bitmap));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = SplashSize(picture, Percent, area.size());
    form->resize(size);
    // The work area needn't start at 0: an 800 x 300 splash in a 1920 x 1040 area at 0, 40 goes to
    // 560, 410.
    form->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    form->show();
    // With 0 or less no timer runs and the splash stays until it is clicked.
    if (Seconds > 0)
        form->Timer1->start(Seconds * 1000);
    return form;
}

void TFrmSplash::mousePressEvent(QMouseEvent*)
{
    close();
}

void TFrmSplash::PaintBox1Paint(QPainter& Painter)
{
    if (!FBitmap)
        return;
    TMyGraphics graphics(&Painter, 96, false);
    graphics.SetPageUnit(UnitPixel);
    graphics.SetPageScale(1);
    // Page unit and scale make one unit one pixel, so this rectangle is the whole paint box. The
    // scaling happens at each paint and FBitmap keeps its original size.
    graphics.DrawScaledImage(FBitmap.get(), TGPRect{0, 0, PaintBox1->width(), PaintBox1->height()});
}
