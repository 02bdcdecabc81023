/*
 * Builds and runs the docked property panel, a single instance behind PanelRef that lives inside a
 * dock panel. Being hidden is the collapsed state, so Collapse and Expand switch visibility and
 * dock width together. A resize of the dock panel passes through eventFilter into resizeEvent,
 * which sizes the scroll box; the resize of its viewport then restacks the group boxes and adjusts
 * the dock width. FRestacking keeps these steps from re-entering the stacking. The caption follows
 * FFeld, which the panel only refers to, and Clear also ends the clipboard notifications.
 */
#include "properties/EigenschaftenFra.h"

#include "controls/InfoLabel.h"
#include "controls/PelScrollBox.h"
#include "document/FeldBasis.h"
#include "foundation/Basics.h"
#include "graphics/MyImgList.h"
#include "platform/win/Canvas.h"
#include "properties/EigenschaftFra.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <algorithm>

TMyImageList* TFraEigenschaften::Images22 = nullptr;

namespace {

// The QPointer turns null when the panel is destroyed, for instance by its parent widget. Instance
// then returns nullptr and the next DockTo builds a new panel.
QPointer<TFraEigenschaften>& PanelRef()
{
    static QPointer<TFraEigenschaften> panel;
    return panel;
}

int32_t VScrollWidth(const QWidget* W)
{
    return W->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, W);
}

// Draws a glyph button caption of the symbol font; see the group box.
class TCloseButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        const QString keep = text();
        setText(QString());
        QToolButton::paintEvent(e);
        setText(keep);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().buttonText());
        const QPointF c = QRectF(rect()).center();
        // A triangle pointing right, sized by the shorter side. On a 16 by 20 button the centre is
        // (8, 10) and s is 4.8, so the shape spans x 5.6 to 10.88 and y 5.2 to 14.8.
        const qreal s = std::min(width(), height()) * 0.3;
        const QPointF tri[3] = {
            {c.x() - s * 0.5, c.y() - s}, {c.x() + s * 0.6, c.y()}, {c.x() - s * 0.5, c.y() + s}};
        p.drawPolygon(tri, 3);
    }
};

} // namespace

TFraEigenschaften::TFraEigenschaften(QWidget* AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("FraEigenschaften"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(ScaleDpi(13));
    setFont(f);

    PnCaption = new QFrame(this);
    PnCaption->setObjectName(QStringLiteral("PnCaption"));
    static_cast<QFrame*>(PnCaption)->setFrameShape(QFrame::NoFrame);
    // The bevel on the caption's bottom edge.
    auto* bevel = new QFrame(PnCaption);
    bevel->setObjectName(QStringLiteral("BvCaption"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    FBevel = bevel;
    PnCaption->installEventFilter(this);
    PBFeldTyp = new QWidget(PnCaption);
    PBFeldTyp->setObjectName(QStringLiteral("PBFeldTyp"));
    // The position follows the DPI but the size stays at 22 pixels, the same as the source
    // rectangle in PBFeldTypPaint.
    PBFeldTyp->setGeometry(ScaleDpi(8), ScaleDpi(3), 22, 22);
    PBFeldTyp->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("Eigenschaften:"), PnCaption);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(ScaleDpi(36), ScaleDpi(7));
    Label1->adjustSize();
    TxtFeldtyp = new TInfoLabel(PnCaption);
    TxtFeldtyp->setObjectName(QStringLiteral("TxtFeldtyp"));
    BtnClose = new TCloseButton(PnCaption);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setText(QStringLiteral("4"));
    BtnClose->setFont(QFont(QStringLiteral("Marlett")));
    BtnClose->setToolTip(QStringLiteral("Einklappen"));
    BtnClose->setFocusPolicy(Qt::NoFocus);
    connect(BtnClose, &QToolButton::clicked, this, [this] { BtnCloseClick(); });

    SBEigenschaften = new TPelScrollBox(this);
    SBEigenschaften->setObjectName(QStringLiteral("SBEigenschaften"));
    SBEigenschaften->setFrameShape(QFrame::NoFrame);
    SBEigenschaften->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SBEigenschaften->verticalScrollBar()->setTracking(true);
    // The viewport is watched in its own right because it also changes width when the vertical
    // scroll bar appears or goes, while the scroll box keeps its size.
    SBEigenschaften->viewport()->installEventFilter(this);
    SBEigenschaften->installEventFilter(this);
    QPalette pal = SBEigenschaften->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    SBEigenschaften->setPalette(pal);
    SBEigenschaften->viewport()->setAutoFillBackground(true);
    SBEigenschaften->viewport()->setPalette(pal);
    if (QWidget* content = SBEigenschaften->Content()) {
        content->setAutoFillBackground(true);
        content->setPalette(pal);
    }

    // Needs TxtFeldtyp and PBFeldTyp, so it has to follow their creation.
    Clear(true, false);
    resize(ScaleDpi(412), ScaleDpi(600));
    // The explicit hide makes Collapsed() true from the start, even before the dock panel itself
    // is shown.
    setVisible(false);
}

TFraEigenschaften::~TFraEigenschaften()
{
    UnsetClipboadViewer();
}

TFraEigenschaften* TFraEigenschaften::DockTo(QWidget* Panel)
{
    QPointer<TFraEigenschaften>& panel = PanelRef();
    if (!panel)
        panel = new TFraEigenschaften(Panel);
    panel->SetDockPanel(Panel);
    return panel;
}

TFraEigenschaften* TFraEigenschaften::Instance()
{
    return PanelRef();
}

// Passing nullptr only drops the link and the event filter; the panel keeps its present parent.
void TFraEigenschaften::SetDockPanel(QWidget* Panel)
{
    if (FDockPanel)
        FDockPanel->removeEventFilter(this);
    FDockPanel = Panel;
    if (!Panel)
        return;
    if (parentWidget() != Panel) {
        // setParent hides a widget, so the state is saved and put back. isHidden is asked rather
        // than isVisible because the latter is also false while merely an ancestor is not shown.
        const bool visible = !isHidden();
        setParent(Panel);
        setVisible(visible);
    }
    Panel->installEventFilter(this);
    setGeometry(Panel->rect());
}

QWidget* TFraEigenschaften::GroupParent() const
{
    return SBEigenschaften->Content();
}

// Changing() reports true for the whole call; the local guard resets the flag on every way out,
// including an exception from the flush.
void TFraEigenschaften::Collapse()
{
    FChanging = true;
    struct TDone
    {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FChanging};
    // Flushed before hiding, while the panel still counts as expanded for the handlers that run.
    if (OnFlushChanges)
        OnFlushChanges();
    setVisible(false);
    if (FDockPanel)
        FDockPanel->setFixedWidth(ScaleDpi(20));
}

void TFraEigenschaften::Expand()
{
    FChanging = true;
    struct TDone
    {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FChanging};
    // Holds back Restack while the groups are being filled in, so that viewport resizes do not
    // stack a half-built list.
    FRestacking = true;
    // Must come before OnUpdateProps, since the controller ignores a request to show a field while
    // the panel is collapsed.
    setVisible(true);
    try {
        if (OnUpdateProps)
            OnUpdateProps();
    } catch (...) {
        // Restack returns at once while the flag is set, so it is cleared first. What was shown up
        // to the failure is stacked, then the exception goes on to the caller.
        FRestacking = false;
        Restack();
        throw;
    }
    FRestacking = false;
    Restack();
    // Follows Restack because the width depends on whether the scroll bar is now visible.
    SetDockWidth();
    // Catches up for a field named while the panel was hidden, where SetFeld leaves out this call.
    if (FFeld)
        FFeld->FreeShowBitmap();
}

void TFraEigenschaften::SetDockWidth()
{
    if (!FDockPanel)
        return;
    // At 96 DPI this gives 412, or 429 with a scroll bar 17 pixels wide.
    int32_t w = ScaleDpi(412);
    if (SBEigenschaften->verticalScrollBar()->isVisible())
        w += VScrollWidth(this);
    FDockPanel->setFixedWidth(w);
}

void TFraEigenschaften::SBEigenschaftenResize()
{
    // A collapsed panel must not widen the dock panel again from its 20 pixels.
    if (isHidden())
        return;
    if (SBEigenschaften->viewport()->width() != ScaleDpi(408))
        SetDockWidth();
}

// Order comes from the present tops, heights from the boxes themselves. Two boxes at tops 0 and
// 100 with heights 40 and 60 end up at 0 and 40, and the content becomes 100 high. Call it after a
// box changes its height or visibility.
void TFraEigenschaften::Restack()
{
    if (FRestacking)
        return;
    FRestacking = true;
    QWidget* content = SBEigenschaften->Content();
    std::vector<QWidget*> boxes;
    for (QObject* o : content->children())
        if (auto* box = dynamic_cast<TFraEigenschaft*>(o); box && !box->isHidden())
            boxes.push_back(box);
    // Boxes with equal tops keep their order among the content's children.
    std::stable_sort(boxes.begin(), boxes.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    const int32_t width = std::max(SBEigenschaften->viewport()->width(), ScaleDpi(100));
    int32_t top = 0;
    for (QWidget* box : boxes) {
        box->setGeometry(0, top, width, box->height());
        top += box->height();
    }
    content->resize(width, std::max(top, 1));
    // May show or hide the scroll bar and so resize the viewport; the nested Restack this causes
    // returns at the FRestacking check.
    SBEigenschaften->UpdateScrollBars();
    FRestacking = false;
}

// With nullptr the caption text stays as it was, since UpdateName does nothing without a field;
// Clear is the call that writes a state text.
void TFraEigenschaften::SetFeld(TFeldBasis* Feld)
{
    FFeld = Feld;
    UpdateName();
    PBFeldTyp->update();
    if (Feld && !isHidden())
        Feld->FreeShowBitmap();
}

void TFraEigenschaften::UpdateName()
{
    if (!FFeld)
        return;
    TxtFeldtyp->SetCaption(FeldTypeName(FFeld->FeldType()) + QStringLiteral(" (") + FFeld->GetFeldName() +
                           QStringLiteral(")"));
}

void TFraEigenschaften::Clear(bool Editable, bool Grouped)
{
    FFeld = nullptr;
    FGrouped = Grouped;
    // Grouped outranks Editable: with both set, the text for several objects appears.
    if (Grouped)
        TxtFeldtyp->SetCaption(QStringLiteral("(Mehrere Objekte ausgewählt)"));
    else if (Editable)
        TxtFeldtyp->SetCaption(QStringLiteral("(Kein Objekt ausgewählt)"));
    else
        TxtFeldtyp->SetCaption(QStringLiteral("(Objekt nicht beareitbar)"));
    PBFeldTyp->update();
    UnsetClipboadViewer();
}

QString TFraEigenschaften::StateText() const
{
    return TxtFeldtyp->Caption();
}

int32_t TFraEigenschaften::PictureIndex() const
{
    // A named field comes before FGrouped, which SetFeld does not reset.
    if (FFeld)
        return FFeld->TypImg22Idx();
    return FGrouped ? 82 : -1;
}

void TFraEigenschaften::PBFeldTypPaint()
{
    QPainter p(PBFeldTyp);
    p.fillRect(PBFeldTyp->rect(), PBFeldTyp->palette().color(QPalette::Window));
    const int32_t index = PictureIndex();
    // The background is already filled, so without a picture or an image list the box is simply
    // blank.
    if (index < 0 || !Images22)
        return;
    const TRect r =
        FitRectKeepAspect(TRect{0, 0, 22, 22}, TRect{0, 0, PBFeldTyp->width(), PBFeldTyp->height()});
    TCanvas canvas(&p);
    Images22->Draw(&canvas, r, index, true);
}

void TFraEigenschaften::BtnCloseClick()
{
    Collapse();
}

void TFraEigenschaften::SetClipboadViewer()
{
    // A second connection would overwrite FClipConnection, and the first could then no longer be
    // disconnected.
    if (FViewerSet)
        return;
    if (QClipboard* clip = QGuiApplication::clipboard())
        FClipConnection = connect(clip, &QClipboard::dataChanged, this, [this] { ClipboardChanged(); });
    FViewerSet = true;
}

void TFraEigenschaften::UnsetClipboadViewer()
{
    if (!FViewerSet)
        return;
    // The handler goes with the connection, so whoever joins again must also assign
    // OnDrawClipboard again.
    OnDrawClipboard = nullptr;
    disconnect(FClipConnection);
    FViewerSet = false;
}

void TFraEigenschaften::ClipboardChanged()
{
    if (FViewerSet && OnDrawClipboard)
        OnDrawClipboard(this);
}

bool TFraEigenschaften::eventFilter(QObject* Watched, QEvent* e)
{
    // A QPainter may draw on PBFeldTyp only during that widget's paint event. Returning true ends
    // the event here, so the widget's own painting does not run.
    if (Watched == PBFeldTyp && e->type() == QEvent::Paint) {
        PBFeldTypPaint();
        return true;
    }
    if (e->type() == QEvent::Resize) {
        if (Watched == FDockPanel) {
            setGeometry(FDockPanel->rect());
        } else if (Watched == SBEigenschaften->viewport()) {
            // Stacking first settles whether the scroll bar shows, which the dock width then takes
            // into account.
            Restack();
            SBEigenschaftenResize();
        }
    }
    return QFrame::eventFilter(Watched, e);
}

void TFraEigenschaften::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    const int32_t captionHeight = ScaleDpi(28);
    PnCaption->setGeometry(0, 0, width(), captionHeight);
    FBevel->setGeometry(0, captionHeight - 2, width(), 2);
    BtnClose->setGeometry(width() - ScaleDpi(16) - ScaleDpi(2), (captionHeight - ScaleDpi(20)) / 2,
                          ScaleDpi(16), ScaleDpi(20));
    // A substituted face can be wider than the one the label was placed for.
    const int32_t left = std::max(ScaleDpi(126), Label1->x() + Label1->width() + ScaleDpi(4));
    // The name fills the space between label and button. At 96 DPI and 412 wide the button starts
    // at 394; with a label 100 wide, left is 140 and the name gets 252. A very narrow panel gives
    // width 0, not a negative one.
    TxtFeldtyp->setGeometry(left, (captionHeight - ScaleDpi(20)) / 2, std::max(0, BtnClose->x() - left - 2),
                            ScaleDpi(20));
    SBEigenschaften->setGeometry(0, captionHeight, width(), std::max(0, height() - captionHeight));
}
