/*
 * Draws and runs one collapsible group box: a caption bar above a client panel that holds a single
 * hosted frame. Open and closed are not stored in the box but read from its height, so resizing is
 * what changes the state, and the bound list entry is told afterwards. A height change runs from
 * the hosted frame through the event filter into the box height, then through the resize into a
 * restack of the surrounding panel. One box serves several list entries in turn, so binding an
 * entry resets caption, picture and open state.
 */
#include "properties/EigenschaftFra.h"

#include "foundation/Basics.h"
#include "graphics/MyImgList.h"
#include "platform/win/Canvas.h"
#include "properties/Eigenschaften.h"
#include "properties/EigenschaftenFra.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

namespace {

const QColor kInactiveCaption(0xBF, 0xCD, 0xDB);
const QColor kActiveCaption(0x99, 0xB4, 0xD1);
const QColor kInactiveCaptionText(0x43, 0x4E, 0x54);

// A button whose caption is a glyph of the symbol font: "4" right, "t" up, "u" down.
class TGlyphButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    // The base class paints the button with its text blanked, so background and border keep the
    // style's look, and the triangle goes on top; other captions take the normal path.
    void paintEvent(QPaintEvent* e) override
    {
        const QString t = text();
        if (t != u"4" && t != u"t" && t != u"u") {
            QToolButton::paintEvent(e);
            return;
        }
        const QString keep = t;
        setText(QString());
        QToolButton::paintEvent(e);
        setText(keep);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? palette().buttonText() : palette().mid());
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // A 16 by 16 button leaves r at 15 by 15, so s is 5.4 and the "t" triangle is 10.8 wide
        // and about 5.9 high.
        const qreal s = std::min(r.width(), r.height()) * 0.36;
        const QPointF c = r.center();
        QPainterPath path;
        if (keep == u"4") {
            path.moveTo(c.x() - s * 0.5, c.y() - s);
            path.lineTo(c.x() + s * 0.6, c.y());
            path.lineTo(c.x() - s * 0.5, c.y() + s);
        } else if (keep == u"t") {
            path.moveTo(c.x() - s, c.y() + s * 0.5);
            path.lineTo(c.x() + s, c.y() + s * 0.5);
            path.lineTo(c.x(), c.y() - s * 0.6);
        } else {
            path.moveTo(c.x() - s, c.y() - s * 0.5);
            path.lineTo(c.x() + s, c.y() - s * 0.5);
            path.lineTo(c.x(), c.y() + s * 0.6);
        }
        path.closeSubpath();
        p.drawPath(path);
    }
};

// Stops at the nearest enclosing panel; a box without one, as when newly built without a parent,
// has nothing to restack.
void Restack(QWidget* Box)
{
    for (QWidget* w = Box->parentWidget(); w; w = w->parentWidget())
        if (auto* panel = dynamic_cast<TFraEigenschaften*>(w)) {
            panel->Restack();
            return;
        }
}

} // namespace

TFraEigenschaft::TFraEigenschaft(QWidget* AOwner) : QFrame(AOwner)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(ScaleDpi(13));
    setFont(f);
    // At 144 pixels per inch this gives 39. IsOpen compares against it, so an open height must
    // stay above it.
    FClosedHeight = DpiScaling ? MulDiv(26, ScreenPPI, 96) : 26;

    PnCaption = new QWidget(this);
    PnCaption->setObjectName(QStringLiteral("PnCaption"));
    PnCaption->setAutoFillBackground(true);
    PnCaption->installEventFilter(this);
    PBImage = new QWidget(PnCaption);
    PBImage->setObjectName(QStringLiteral("PBImage"));
    PBImage->setGeometry(2, 2, 22, 22);
    PBImage->installEventFilter(this);
    TxtCaption = new QLabel(PnCaption);
    TxtCaption->setObjectName(QStringLiteral("TxtCaption"));
    TxtCaption->move(ScaleDpi(30), ScaleDpi(3));
    TxtCaption->setFont(f);
    BtnOpenClose = new TGlyphButton(PnCaption);
    BtnOpenClose->setObjectName(QStringLiteral("BtnOpenClose"));
    BtnOpenClose->setFocusPolicy(Qt::NoFocus);
    BtnOpenClose->setText(QStringLiteral("t"));
    BtnOpenClose->setFont(QFont(QStringLiteral("Marlett")));
    connect(BtnOpenClose, &QToolButton::clicked, this, [this] { BtnOpenCloseClick(); });
    CaptionColors(false);

    PnClient = new QFrame(this);
    PnClient->setObjectName(QStringLiteral("PnClient"));
    PnClient->setFrameShape(QFrame::Panel);
    PnClient->setFrameShadow(QFrame::Sunken);

    // With this as context the connection ends with the box, so no focus change reaches a
    // destroyed box.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* o, QWidget* n) { FocusChanged(o, n); });
    // A new box is open at its design height.
    FFrameHeight = 0;
    resize(ScaleDpi(408), OpenHeight());
}

// Lets the group forget the box when something else, such as its parent widget, deletes it first.
TFraEigenschaft::~TFraEigenschaft()
{
    if (FGroup && FGroup->GrpFrame() == this)
        FGroup->GrpFrameDestroyed();
}

// A frame 100 high is stored as 108; unscaled, the box becomes 138, the caption takes 26 and the
// client keeps 112.
int32_t TFraEigenschaft::OpenHeight() const
{
    return FFrameHeight + ScaleDpi(30);
}

QString TFraEigenschaft::Caption() const
{
    return TxtCaption->text();
}

void TFraEigenschaft::SetFrame(QWidget* Frame)
{
    if (FFrame)
        FFrame->removeEventFilter(this);
    FFrame = Frame;
    if (!Frame)
        return;
    // Kept before any narrowing, so that FitFrameWidth can widen the frame again up to this width.
    FFrameWidth = Frame->width();
    Frame->setParent(PnClient);
    Frame->move(4, 4);
    Frame->hide();
    Frame->installEventFilter(this);
    FitFrameWidth();
    SetFrameHeight(Frame->height());
}

// A client 408 wide with the frame at 4 leaves 400: a frame of 420 shrinks to 400, one of 380
// keeps its width.
void TFraEigenschaft::FitFrameWidth()
{
    if (!FFrame)
        return;
    const int32_t room = std::max(1, PnClient->width() - 2 * FFrame->x());
    const int32_t w = std::min(FFrameWidth, room);
    if (FFrame->width() != w)
        FFrame->resize(w, FFrame->height());
}

void TFraEigenschaft::SetBoxHeight(int32_t Value)
{
    if (height() == Value)
        return;
    resize(width(), Value);
}

void TFraEigenschaft::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    const int captionHeight = ScaleDpi(26);
    PnCaption->setGeometry(0, 0, width(), captionHeight);
    BtnOpenClose->setGeometry(width() - ScaleDpi(16) - ScaleDpi(4), (captionHeight - ScaleDpi(16)) / 2,
                              ScaleDpi(16), ScaleDpi(16));
    TxtCaption->resize(std::max(0, BtnOpenClose->x() - TxtCaption->x() - 2), captionHeight - ScaleDpi(6));
    PnClient->setGeometry(0, captionHeight, width(), std::max(0, height() - captionHeight));
    // Comes after the client got its new geometry, whose width it reads.
    FitFrameWidth();
    Restack(this);
}

void TFraEigenschaft::SetFrameHeight(int32_t Value)
{
    // Ends the circle of frame resize, box resize and frame fitting once the height is settled.
    if (Value + 8 == FFrameHeight)
        return;
    FFrameHeight = Value + 8;
    if (IsOpen())
        SetBoxHeight(OpenHeight());
}

void TFraEigenschaft::SetFieldProp(TFieldPropGroup* FieldProp)
{
    ChangeCaption(FieldProp ? FieldProp->Caption() : QString());
    // Set before opening or closing, since both write the new state into the bound entry;
    // otherwise the previous entry would take it.
    FFieldProp = FieldProp;
    if (FieldProp && FieldProp->Open() && FBoxEnabled)
        FrameOpen();
    else
        FrameClose();
    PBImage->update();
}

void TFraEigenschaft::ChangeCaption(const QString& Value)
{
    TxtCaption->setText(Value);
}

void TFraEigenschaft::FrameOpen()
{
    if (IsOpen())
        return;
    // Read before hide, so a box that was hidden on purpose stays hidden.
    const bool shown = isVisibleTo(parentWidget());
    hide();
    SetBoxHeight(OpenHeight());
    PnClient->show();
    BtnOpenClose->setText(QStringLiteral("t"));
    if (shown)
        show();
    if (FFieldProp)
        FFieldProp->SetOpen(true);
    // Needed once the box is shown again, because a reorder passes over hidden boxes.
    Restack(this);
}

void TFraEigenschaft::FrameClose()
{
    if (!IsOpen())
        return;
    const bool shown = isVisibleTo(parentWidget());
    hide();
    PnClient->hide();
    SetBoxHeight(FClosedHeight);
    BtnOpenClose->setText(QStringLiteral("u"));
    if (shown)
        show();
    if (FFieldProp)
        FFieldProp->SetOpen(false);
    Restack(this);
}

void TFraEigenschaft::SetBoxEnabled(bool Value)
{
    // A second disabling must not get further: the box is closed by then and FWasOpen would lose
    // the open state.
    if (Value == FBoxEnabled)
        return;
    FBoxEnabled = Value;
    if (!Value) {
        FWasOpen = IsOpen();
        if (FWasOpen)
            FrameClose();
    } else if (FWasOpen) {
        FrameOpen();
    }
    setEnabled(Value);
    PnCaption->setEnabled(Value);
    PBImage->update();
}

void TFraEigenschaft::BtnOpenCloseClick()
{
    if (!FBoxEnabled)
        return;
    if (IsOpen())
        FrameClose();
    else
        FrameOpen();
}

void TFraEigenschaft::PnCaptionDblClick()
{
    BtnOpenCloseClick();
}

void TFraEigenschaft::FrameEnter()
{
    CaptionColors(true);
}

void TFraEigenschaft::FrameExit()
{
    CaptionColors(false);
}

void TFraEigenschaft::CaptionColors(bool Active)
{
    FActive = Active;
    QPalette pal = PnCaption->palette();
    pal.setColor(QPalette::Window, Active ? kActiveCaption : kInactiveCaption);
    PnCaption->setPalette(pal);
    QPalette lp = TxtCaption->palette();
    lp.setColor(QPalette::WindowText, kInactiveCaptionText);
    TxtCaption->setPalette(lp);
}

void TFraEigenschaft::FocusChanged(QWidget* Old, QWidget* Now)
{
    // Only crossing the box's border counts; focus moving between two controls inside leaves the
    // caption colour alone.
    const bool wasIn = Old && isAncestorOf(Old);
    const bool isIn = Now && isAncestorOf(Now);
    if (isIn && !wasIn)
        FrameEnter();
    else if (wasIn && !isIn)
        FrameExit();
}

void TFraEigenschaft::PBImagePaint()
{
    // Entries added without a picture carry -1 and leave the area blank.
    if (!FFieldProp || FFieldProp->ImgIndex() < 0 || !TFraEigenschaften::Images22)
        return;
    QPainter p(PBImage);
    TCanvas canvas(&p);
    TFraEigenschaften::Images22->Draw(&canvas, TRect{0, 0, PBImage->width(), PBImage->height()},
                                      FFieldProp->ImgIndex(), PnCaption->isEnabled());
}

bool TFraEigenschaft::eventFilter(QObject* Watched, QEvent* e)
{
    // A frame that lays itself out anew may change its height.
    if (Watched == FFrame && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
        SetFrameHeight(FFrame->height());
    // Consumed here, as PBImage is a plain widget with no painting of its own.
    if (Watched == PBImage && e->type() == QEvent::Paint) {
        PBImagePaint();
        return true;
    }
    if ((Watched == PnCaption || Watched == PBImage) && e->type() == QEvent::MouseButtonDblClick) {
        PnCaptionDblClick();
        return true;
    }
    return QFrame::eventFilter(Watched, e);
}
