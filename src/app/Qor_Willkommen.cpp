#include "app/Qor_Willkommen.h"

#include "app/DMZentral.h"
#include "app/DesignerStart.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

constexpr int kAnimationMs = 200;

QLabel* NewAlignedLabel(QWidget* Parent, const QString& Text, const QRect& Rect, Qt::Alignment Align)
{
    auto* Label = new QLabel(Text, Parent);
    Label->setGeometry(Rect);
    Label->setAlignment(Align);
    Label->setTextFormat(Qt::PlainText);
    Label->setAttribute(Qt::WA_TranslucentBackground);
    Label->setAutoFillBackground(false);
    QPalette Pal = Label->palette();
    Pal.setColor(QPalette::WindowText, Qt::white);
    Label->setPalette(Pal);
    return Label;
}

} // namespace

// A null or invalid Picture falls back to a plain colour, so the widget's area is filled in either
// case.
void PaintQorPicture(QWidget* Widget, QSvgRenderer* Picture)
{
    QPainter P(Widget);
    P.setRenderHint(QPainter::Antialiasing);
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    if (Picture && Picture->isValid())
        Picture->render(&P, QRectF(Widget->rect()));
    else
        P.fillRect(Widget->rect(), QColor(0x1f, 0x4f, 0x7d));
}

TFrmWillkommen::TFrmWillkommen(QWidget* AOwner)
    : QWidget(AOwner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FPicture((InitQorBilder(), std::make_unique<QSvgRenderer>(QStringLiteral(":/images/Willkommen.svg"))))
{
    setObjectName(QStringLiteral("FrmWillkommen"));
    setFixedSize(600, 420);
    setStyleSheet(QStringLiteral("#FrmWillkommen { border: 1px solid #0d2540; }"));
    LbVersion = NewAlignedLabel(this, QorIdentity::VersionString(), QRect(513, 175, 79, 54), Qt::AlignCenter);
    QFont Big = LbVersion->font();
    Big.setPixelSize(26);
    Big.setBold(true);
    LbVersion->setFont(Big);
    LbVersion->setObjectName(QStringLiteral("LbVersion"));
    LbCopyright = NewAlignedLabel(this, QorIdentity::CopyrightNotice(), QRect(8, 397, 346, 16),
                                  Qt::AlignLeft | Qt::AlignVCenter);
    LbCopyright->setObjectName(QStringLiteral("LbCopyright"));
    // On a 1920 x 1080 screen at the origin the centres (959, 539) and (299, 209) put the top left
    // corner at (660, 330).
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        move(Screen->geometry().center() - rect().center());
}

TFrmWillkommen::~TFrmWillkommen() = default;

bool TFrmWillkommen::Animated()
{
    return QApplication::isEffectEnabled(Qt::UI_AnimateTooltip) &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

void TFrmWillkommen::setVisible(bool Visible)
{
    // An animation stopped before its end does not emit finished, so its closing step is skipped;
    // the opacity of a broken-off fade is restored here instead.
    if (FAnimation) {
        FAnimation->stop();
        delete FAnimation;
        FAnimation = nullptr;
        setWindowOpacity(1.0);
    }
    // During a fade the window still counts as visible, so a call to show it lands here and just
    // keeps it.
    if (!Animated() || Visible == isVisible()) {
        QWidget::setVisible(Visible);
        return;
    }
    if (Visible) {
        // Grows from its centre.
        const QRect Full = geometry();
        QWidget::setVisible(true);
        FAnimation = new QPropertyAnimation(this, "geometry", this);
        FAnimation->setDuration(kAnimationMs);
        FAnimation->setStartValue(QRect(Full.center(), QSize(1, 1)));
        FAnimation->setEndValue(Full);
        // The fixed size also set the minimum; unless it is lowered the window could not shrink to
        // 1 x 1.
        setMinimumSize(1, 1);
        connect(FAnimation, &QPropertyAnimation::finished, this, [this, Full] {
            setFixedSize(Full.size());
            setGeometry(Full);
        });
        FAnimation->start();
        return;
    }
    // Fades out, then hides.
    FAnimation = new QPropertyAnimation(this, "windowOpacity", this);
    FAnimation->setDuration(kAnimationMs);
    FAnimation->setStartValue(1.0);
    FAnimation->setEndValue(0.0);
    connect(FAnimation, &QPropertyAnimation::finished, this, [this] {
        QWidget::setVisible(false);
        // Restored after hiding, so that the next show does not start transparent.
        setWindowOpacity(1.0);
    });
    FAnimation->start();
}

void TFrmWillkommen::paintEvent(QPaintEvent*)
{
    PaintQorPicture(this, FPicture.get());
}
