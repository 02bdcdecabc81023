/*
 * Builds the viewer's fixed-size about box and shows it modally. The constructor places the
 * controls and draws the logo in code, while Execute adds the program name and notice, centres the
 * box and waits until it is closed. A box made without Execute has those two labels empty.
 */
#include "viewer/AboutFrm.h"

#include "viewer/ViewerGlobals.h"
#include "viewer/WindowStuff.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// The extern declarations in the header give these constants external linkage; without that
// include a namespace-level const would be private to this unit.
const QString AboutNotice = QStringLiteral("© 2026 Tarnholm Software");
const QString AboutHomepage = QStringLiteral("https://www.tarnholm.example/");

namespace {

// The program's picture: an open book with a question mark.
QPixmap LogoPicture()
{
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 110), 3));
    p.setBrush(QColor(240, 244, 255));
    // The pages mirror each other about x = 64: control points at 48 and 26 on the left answer 80
    // and 102 on the right. They share the spine from y = 34 to 108.
    QPainterPath left, right;
    left.moveTo(64, 34);
    left.cubicTo(48, 24, 26, 24, 10, 30);
    left.lineTo(10, 104);
    left.cubicTo(26, 98, 48, 98, 64, 108);
    left.closeSubpath();
    right.moveTo(64, 34);
    right.cubicTo(80, 24, 102, 24, 118, 30);
    right.lineTo(118, 104);
    right.cubicTo(102, 98, 80, 98, 64, 108);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    QFont font = p.font();
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(200, 80, 30));
    p.drawText(QRect(64, 30, 54, 74), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

} // namespace

TFrmAbout::TFrmAbout(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Informationen zu Pelvant's Dunmere-Viewer"));
    setFixedSize(469, 200);
    ImgLogo = new QLabel(this);
    ImgLogo->setGeometry(12, 24, 128, 128);
    ImgLogo->setPixmap(LogoPicture());
    LbProgname = new QLabel(this);
    QFont big = LbProgname->font();
    big.setPixelSize(16);
    big.setBold(true);
    LbProgname->setFont(big);
    LbProgname->setGeometry(156, 16, 300, 24);
    LbCopyright = new QLabel(this);
    LbCopyright->setGeometry(156, 44, 300, 18);
    auto* text = new QLabel(QStringLiteral("Programm zur Anzeige von mit Pelvant's Dunmere "
                                           "erzeugten Hilfedateien.\n"
                                           "Weitere Programme finden Sie auf unserer Webseite:"),
                            this);
    text->setWordWrap(true);
    text->setGeometry(156, 66, 305, 62);
    // The single argument fills both places of %1, link target and visible text, and is escaped
    // because both are HTML.
    LLbHomepage = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(AboutHomepage.toHtmlEscaped()), this);
    LLbHomepage->setTextFormat(Qt::RichText);
    LLbHomepage->setGeometry(156, 132, 300, 18);
    // QLabel does not open external links by itself by default, it only emits this signal.
    connect(LLbHomepage, &QLabel::linkActivated, this, [](const QString& Link) { OpenHelpAddress(Link); });
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setGeometry(369, 162, 88, 27);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TFrmAbout::Execute(QWidget* Parent)
{
    TFrmAbout box(Parent);
    box.LbProgname->setText(Main::ProgName);
    box.LbCopyright->setText(AboutNotice);
    // For a 1920 x 1040 area at the origin the centre is (959, 519); minus the box's own centre
    // (234, 99) that puts the corner at (725, 420).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
    box.exec();
}
