#include "app/Qor_Infobox.h"

#include "app/DMZentral.h"
#include "app/DesignerStart.h"
#include "app/Qor_Willkommen.h"
#include "foundation/Basics.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

QLabel* NewLabel(QWidget* Parent, const QString& Name, const QString& Text, const QRect& Rect)
{
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(Name);
    Label->setGeometry(Rect);
    Label->setTextFormat(Qt::PlainText);
    Label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette Pal = Label->palette();
    Pal.setColor(QPalette::WindowText, Qt::white);
    Label->setPalette(Pal);
    return Label;
}

QRect ScreenRect(QWidget* Widget)
{
    const QScreen* Screen = Widget ? Widget->screen() : nullptr;
    // No widget, or a widget without a screen, falls back to the primary screen; without even
    // that, 1024 by 768 is assumed.
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// The comma expression runs InitQorBilder first, so that its work is done by the time the renderer
// opens the resource path.
TFrmInfobox::TFrmInfobox(QWidget* AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FPicture((InitQorBilder(), std::make_unique<QSvgRenderer>(QStringLiteral(":/images/Willkommen.svg"))))
{
    setObjectName(QStringLiteral("FrmInfobox"));
    setFixedSize(600, 420);
    setWindowTitle(QorIdentity::CaptionBase());
    LbVersion = NewLabel(this, QStringLiteral("LbVersion"),
                         QStringLiteral("Version ") + QorIdentity::VersionString(), QRect(491, 158, 105, 20));
    QFont Bold = LbVersion->font();
    Bold.setBold(true);
    LbVersion->setFont(Bold);
    LbCopyright = NewLabel(this, QStringLiteral("LbCopyright"), QorIdentity::CopyrightNotice(),
                           QRect(8, 396, 350, 16));
}

TFrmInfobox::~TFrmInfobox() = default;

void TFrmInfobox::PlaceBox(QWidget* ActiveForm, QWidget* MainForm)
{
    QRect Area;
    if (!ActiveForm)
        Area = ScreenRect(nullptr);
    else if (MainForm && ScreenRect(MainForm).width() >= 700)
        Area = MainForm->frameGeometry();
    else
        Area = ScreenRect(ActiveForm);
    // On a 1920 by 1080 screen at the origin the centre is (959, 539), so the 600 by 420 box goes
    // to (659, 329).
    move(Area.center() - QPoint(width() / 2, height() / 2));
}

void TFrmInfobox::Execute()
{
    TFrmInfobox Box(QApplication::activeWindow());
    Box.PlaceBox(QApplication::activeWindow(), MainForm());
    Box.exec();
}

void TFrmInfobox::paintEvent(QPaintEvent*)
{
    PaintQorPicture(this, FPicture.get());
}
