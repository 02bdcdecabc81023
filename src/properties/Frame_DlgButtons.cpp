/*
 * Builds a vertical strip of buttons with pictures drawn in code, and turns clicks into window
 * moves, modal results and notifications. The corner buttons go to MoveToCorner; the others go to
 * BtnClick, which sets a result on the top-level window for the two closing buttons and then calls
 * OnBtnClick for each of the six. The enabled state of BtnUebernehmen doubles as the mark for
 * pending changes: SetEnabled sets it and CanClose reads it.
 */
#include "properties/Frame_DlgButtons.h"

#include "properties/DlgOptions.h"
#include "foundation/Basics.h"
#include "foundation/widgets/ExtDlg.h"
#include "platform/win/WorkArea.h"
#include "properties/FeldDlgBasis.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QDialog>
#include <QtWidgets/QToolButton>

namespace {

// Also the size of the grid the pictures are drawn on: coordinates in MakeIcon run from 0 to 24.
constexpr int32_t IconSize = 24;

// The pictures of the six main buttons, drawn once.
enum TIconKind
{
    ikPreview,
    ikApply,
    ikReset,
    ikOk,
    ikCancel,
    ikHelp
};

// Paints on a pixmap of 48 x 48 pixels through a scale of 2, so the shapes can use the 24-unit
// grid and stay sharp on dense screens. The point (10, 18) lands on pixel (20, 36).
QIcon MakeIcon(TIconKind Kind)
{
    QPixmap pm(IconSize * 2, IconSize * 2);
    // A new QPixmap has undefined content, so it must be cleared before painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    const QColor green(0x2E, 0x8B, 0x2E);
    const QColor red(0xC8, 0x28, 0x28);
    const QColor blue(0x1E, 0x5A, 0xB4);
    // Also clears the brush; otherwise a fill set for an earlier shape would colour the next
    // outline.
    auto pen = [&](const QColor& c, qreal w) {
        QPen pn(c, w);
        pn.setCapStyle(Qt::RoundCap);
        pn.setJoinStyle(Qt::RoundJoin);
        p.setPen(pn);
        p.setBrush(Qt::NoBrush);
    };
    // The head is built with its tip at the origin, pointing right. The transform turns it first
    // and moves it second, so the tip lands exactly on the given point whatever the angle. It
    // leaves the painter without a pen and with a filled brush, so an outline drawn afterwards
    // needs pen() again.
    auto arrowHead = [&](QPointF tip, qreal angleDeg, const QColor& c) {
        QPainterPath head;
        head.moveTo(0, 0);
        head.lineTo(-5, -3.5);
        head.lineTo(-5, 3.5);
        head.closeSubpath();
        QTransform t;
        t.translate(tip.x(), tip.y());
        t.rotate(angleDeg);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(t.map(head));
    };
    switch (Kind) {
    case ikPreview: {
        // An eye over a page.
        pen(QColor(0x50, 0x50, 0x50), 1.2);
        p.drawRect(QRectF(4.5, 3.5, 15, 17));
        pen(blue, 1.6);
        // Two mirrored curves between the same corners. A quadratic curve reaches only halfway to
        // its control point, so the lids lie at y 8.5 and 15.5, not at 5 and 19.
        QPainterPath eye;
        eye.moveTo(6, 12);
        eye.quadTo(12, 5, 18, 12);
        eye.quadTo(12, 19, 6, 12);
        p.drawPath(eye);
        p.setBrush(blue);
        p.drawEllipse(QPointF(12, 12), 2, 2);
        break;
    }
    case ikApply: {
        // A check mark over a line: take over, stay open.
        pen(green, 2.6);
        p.drawPolyline(QPolygonF({QPointF(5, 11), QPointF(10, 16), QPointF(19, 5)}));
        pen(QColor(0x50, 0x50, 0x50), 1.6);
        p.drawLine(QPointF(5, 20.5), QPointF(19, 20.5));
        break;
    }
    case ikReset: {
        pen(blue, 2.2);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
        // Starting at 100 and sweeping 260 degrees ends at 360, which leaves the gap at the upper
        // right; the arrow head sits near the start of the arc.
        p.drawArc(QRectF(5, 5, 14, 14), 100 * 16, 260 * 16);
        arrowHead(QPointF(8.5, 5.5), 200, blue);
        break;
    }
    case ikOk:
        pen(green, 3.2);
        p.drawPolyline(QPolygonF({QPointF(4, 12), QPointF(10, 18), QPointF(20, 5)}));
        break;
    case ikCancel:
        pen(red, 3.2);
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case ikHelp: {
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QRectF(3, 3, 18, 18));
        QFont f = p.font();
        f.setBold(true);
        // A pixel size follows the painter's scale but not the screen's dpi, so the question mark
        // keeps its proportion to the disc.
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    p.end();
    // Set only after painting: a painter opened on a pixmap with ratio 2 scales by itself, and
    // together with scale(2, 2) the shapes would be four times their size. The icon now counts as
    // 24 units wide.
    pm.setDevicePixelRatio(2);
    return QIcon(pm);
}

QToolButton* MakeButton(QWidget* Parent, const QString& Hint)
{
    auto* b = new QToolButton(Parent);
    b->setToolTip(QString(Hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TFraDlgButtons::TFraDlgButtons(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

TFraDlgButtons::~TFraDlgButtons() = default;

void TFraDlgButtons::CreateControls()
{
    const int32_t w = ScaleDpi(50);
    // Leaves 4 unscaled pixels on either side of PnButtons.
    setFixedWidth(w + ScaleDpi(8));
    PnButtons = new QFrame(this);
    PnButtons->setFrameShape(QFrame::NoFrame);

    const QString cornerHint = QStringLiteral("Verschiebt das Fenster\r\nin die entsprechende Ecke");
    BtnTopLeft = MakeButton(PnButtons, cornerHint);
    BtnTopRight = MakeButton(PnButtons, cornerHint);
    BtnButtomLeft = MakeButton(PnButtons, cornerHint);
    BtnButtonRight = MakeButton(PnButtons, cornerHint);
    // The arrows point into the corners.
    BtnTopLeft->setText(QString(QChar(0x2196)));
    BtnTopRight->setText(QString(QChar(0x2197)));
    BtnButtomLeft->setText(QString(QChar(0x2199)));
    BtnButtonRight->setText(QString(QChar(0x2198)));

    BtnVorschau = MakeButton(PnButtons, QStringLiteral("Vorschau"));
    BtnZuweisen = MakeButton(PnButtons, QStringLiteral("Zuweisen"));
    BtnReset = MakeButton(PnButtons, QStringLiteral("Zurücksetzen"));
    BtnUebernehmen = MakeButton(PnButtons, QStringLiteral("Übernehmen und\r\nFenster schließen"));
    BtnVerwerfen = MakeButton(PnButtons, QStringLiteral("Verwerfen und\r\nFenster schließen"));
    BtnHilfe = MakeButton(PnButtons, QStringLiteral("Hilfe"));
    const std::pair<QToolButton*, TIconKind> icons[] = {
        {BtnVorschau, ikPreview}, {BtnZuweisen, ikApply},   {BtnReset, ikReset},
        {BtnUebernehmen, ikOk},   {BtnVerwerfen, ikCancel}, {BtnHilfe, ikHelp},
    };
    for (const auto& [btn, kind] : icons) {
        btn->setIcon(MakeIcon(kind));
        btn->setIconSize(QSize(ScaleDpi(IconSize), ScaleDpi(IconSize)));
    }

    // Corner block, then the main buttons with two gaps.
    const int32_t half = w / 2;
    const int32_t ch = ScaleDpi(20);
    BtnTopLeft->setGeometry(0, 0, half, ch);
    // The right column takes what the halving leaves over: a width of 75 splits into 37 and 38.
    BtnTopRight->setGeometry(half, 0, w - half, ch);
    BtnButtomLeft->setGeometry(0, ch, half, ch);
    BtnButtonRight->setGeometry(half, ch, w - half, ch);
    const int32_t bh = ScaleDpi(40);
    const int32_t gap = ScaleDpi(14);
    // y runs down the strip as the top of the next button. At 96 dpi the main buttons start at 50,
    // the closing pair at 190 and help at 288; the panel ends up 328 high and the strip at least
    // 336.
    int32_t y = 2 * ch + ScaleDpi(10);
    for (QToolButton* b : {BtnVorschau, BtnZuweisen, BtnReset}) {
        b->setGeometry(0, y, w, bh);
        y += bh + ScaleDpi(2);
    }
    y += gap;
    for (QToolButton* b : {BtnUebernehmen, BtnVerwerfen}) {
        b->setGeometry(0, y, w, bh);
        y += bh + ScaleDpi(2);
    }
    y += gap;
    BtnHilfe->setGeometry(0, y, w, bh);
    y += bh;
    PnButtons->setGeometry(ScaleDpi(4), ScaleDpi(4), w, y);
    setMinimumHeight(y + ScaleDpi(8));

    DlgDoCancel = new TExtDialog(this);
    DlgDoCancel->DialogType = mtConfirmation;
    DlgDoCancel->Title = QStringLiteral("Verwerfen?");
    DlgDoCancel->Info = QStringList{QStringLiteral("Möchten Sie die Änderungen wirklich verwerfen?")};
    DlgDoCancel->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgDoCancel->Position = poActiveCenter;

    QObject::connect(BtnVorschau, &QToolButton::clicked, this, [this] { BtnClick(fdbPreview); });
    QObject::connect(BtnZuweisen, &QToolButton::clicked, this, [this] { BtnClick(fdbOpenChange); });
    QObject::connect(BtnReset, &QToolButton::clicked, this, [this] { BtnClick(fdbReset); });
    QObject::connect(BtnUebernehmen, &QToolButton::clicked, this, [this] { BtnClick(fdbCloseChange); });
    QObject::connect(BtnVerwerfen, &QToolButton::clicked, this, [this] { BtnClick(fdbCancel); });
    QObject::connect(BtnHilfe, &QToolButton::clicked, this, [this] { BtnClick(fdbHelp); });
    QObject::connect(BtnTopLeft, &QToolButton::clicked, this, [this] { MoveToCorner(false, false); });
    QObject::connect(BtnTopRight, &QToolButton::clicked, this, [this] { MoveToCorner(true, false); });
    QObject::connect(BtnButtomLeft, &QToolButton::clicked, this, [this] { MoveToCorner(false, true); });
    QObject::connect(BtnButtonRight, &QToolButton::clicked, this, [this] { MoveToCorner(true, true); });
    // Must come last, as it touches the buttons made above. The strip starts without pending
    // changes, so CanClose agrees without asking until SetEnabled(true) is called.
    SetEnabled(false);
}

// Unlike QWidget::setEnabled, this leaves discard, help and the corner buttons usable. The option
// for automatic repainting is read at each call, so a change to it shows on the preview button
// only after the next one.
void TFraDlgButtons::SetEnabled(bool Enabled)
{
    BtnZuweisen->setEnabled(Enabled);
    BtnReset->setEnabled(Enabled);
    BtnUebernehmen->setEnabled(Enabled);
    BtnVorschau->setEnabled(Enabled && !DlgAutoUpdate());
}

// isEnabled() is also false while a parent widget is disabled, so a disabled strip closes without
// the question.
bool TFraDlgButtons::CanClose()
{
    if (!BtnUebernehmen->isEnabled())
        return true;
    // Any answer other than yes keeps the window open.
    return DlgDoCancel->Execute() == mrDlgYes;
}

QWidget* TFraDlgButtons::OwnerForm() const
{
    return window();
}

// A TFeldDlgBasis receives the result through its own method, and another QDialog is ended by
// done(). A window that is neither stays open, and the click is only reported.
void TFraDlgButtons::SetModalResult(int32_t Result)
{
    QWidget* form = OwnerForm();
    if (auto* dlg = dynamic_cast<TFeldDlgBasis*>(form))
        dlg->SetModalResult(Result);
    else if (auto* plain = qobject_cast<QDialog*>(form))
        plain->done(Result);
}

// The dialog takes a typed value over when it handles take-over and closing; the strip's
// buttons never take the focus from the input.
void TFraDlgButtons::BtnClick(TFraDlgBtnType BtnType)
{
    // The result is set before OnBtnClick runs, so a handler for these two buttons finds the
    // closing already under way. The other four buttons leave the window open.
    if (BtnType == fdbCloseChange)
        SetModalResult(mrDlgYes);
    else if (BtnType == fdbCancel)
        SetModalResult(mrDlgNo);
    if (OnBtnClick)
        OnBtnClick(this, BtnType);
}

void TFraDlgButtons::MoveToCorner(bool Right, bool Bottom)
{
    QWidget* form = OwnerForm();
    // A strip without a parent is its own window and must not move itself.
    if (!form || form == this)
        return;
    const QRect area = WorkAreaOf(form);
    if (area.isEmpty())
        return;
    // The frame size includes title bar and borders, and move() places that same outer corner, so
    // the whole window stays inside the work area. With an area 1920 wide from 0 and a window of
    // 600, the right corner gives left = 1320.
    const QSize size = form->frameGeometry().size();
    const int32_t left = Right ? area.x() + area.width() - size.width() : area.x();
    const int32_t top = Bottom ? area.y() + area.height() - size.height() : area.y();
    form->move(left, top);
}
