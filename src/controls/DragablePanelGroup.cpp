/*
 * Stacks collapsible panels in a scroll area, where opening one panel closes the others. The
 * vertical order lives in each panel's FTop: a move changes it, ReorderPanels sorts the list by
 * it, and Realign rewrites all tops into a stack without gaps. Clicks and keys on a header go
 * through Toggle to Collapse or Expand, and opening ends in the group's Selected. A dragged panel
 * travels as MIME data, and the panel under the mouse asks the group whether it may land there.
 * Init comes before AddPanel, which places a new panel above the one at the end of the list.
 */
#include "controls/DragablePanelGroup.h"

#include "foundation/Exceptions.h"
#include "graphics/MyImgList.h"
#include "graphics/StdImages.h"
#include "foundation/widgets/MyExtCtrls.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QStyleOptionFocusRect>

#include <algorithm>

namespace {

constexpr int32_t DragThreshold = 4;
constexpr int32_t ButtonSize = 26;
const char* const PanelFormat = "application/x-qor-dragable-panel";

// Reads back the panel address that mouseMoveEvent wrote as a decimal number. Data without this
// format gives null, which PanelDragOver rejects.
TDragablePanel* DraggedPanel(const QMimeData* Data)
{
    if (!Data || !Data->hasFormat(QLatin1String(PanelFormat)))
        return nullptr;
    return reinterpret_cast<TDragablePanel*>(Data->data(QLatin1String(PanelFormat)).toULongLong());
}

} // namespace

// ---------------------------------------------------------------- surface

TDragablePanelSurface::TDragablePanelSurface(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("PanelSurface"));
}

// ---------------------------------------------------------------- panel

TDragablePanel::TDragablePanel(TDragablePanelGroup* Group, int32_t Index) : FPanelIndex(Index)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    FPanelSurface = new TDragablePanelSurface(this);
    SetPanelGroup(Group);
    FAllowResize = true;
    resize(Group ? Group->FContent->width() : 200, 200);
    FAllowResize = false;
    // Qt holds back the resize event of a hidden widget until it is shown, so the surface is
    // placed directly here.
    PlaceSurface();
}

TDragablePanel::~TDragablePanel()
{
    // Takes the panel out of the group's list. Clear relies on this, and the pointer is null if
    // the group has already let go of the panel.
    if (FPanelGroup)
        FPanelGroup->Remove(this);
}

// Sets the group pointer and the Qt parent, which is the scrolled content and not the group
// itself. The panel is not entered in the group's list here; NewPanel does that. Anything but a
// group, null included, throws before a member is changed.
void TDragablePanel::SetPanelGroup(QWidget* Parent)
{
    auto* Group = dynamic_cast<TDragablePanelGroup*>(Parent);
    if (!Group)
        throw EInvalidOperation(QStringLiteral("Dem CategoryPanel muss eine CategoryPanelGroup übergeordnet sein"));
    FPanelGroup = Group;
    setParent(Group->FContent);
}

int32_t TDragablePanel::HeaderHeight() const
{
    return FPanelGroup ? FPanelGroup->HeaderHeight() : 28;
}

int32_t TDragablePanel::CollapsedHeight() const
{
    // The extra 6 pixels hold the separator that PaintHeader draws below a collapsed header. A
    // header of 28 gives 34.
    return HeaderHeight() + 6;
}

void TDragablePanel::SetCaption(const QString& Value)
{
    FCaption = Value;
    update(0, 0, width(), HeaderHeight());
}

void TDragablePanel::SetCanDelete(bool Value)
{
    FCanDelete = Value;
    CalcHeaderRects();
    update();
}

// Puts the client into the surface and fits the panel to the client's height: a client of 120
// under a header of 28 gives 148. A collapsed panel just stores that height for its next opening.
// Null only drops the pointer; the previous client is neither hidden nor reparented.
void TDragablePanel::SetClient(QWidget* Value)
{
    if (Value == FClient)
        return;
    FClient = Value;
    if (!Value)
        return;
    Value->setParent(FPanelSurface);
    Value->move(0, 0);
    Value->resize(FPanelSurface->width(), Value->height());
    Value->show();
    const int32_t H = Value->height() + HeaderHeight();
    if (FCollapsed) {
        FExpandedHeight = H;
    } else {
        SetHeight(H);
        if (FPanelGroup)
            FPanelGroup->Realign();
    }
}

// Sets the height without the limits of SetPanelHeight, so it also works on a collapsed panel.
void TDragablePanel::SetHeight(int32_t Value)
{
    FAllowResize = true;
    SetPanelHeight(Value);
    FAllowResize = false;
}

// Without FAllowResize a collapsed panel refuses any height but its current one, and an expanded
// panel refuses to become smaller than its header. The result tells whether the height was
// accepted.
bool TDragablePanel::SetPanelHeight(int32_t Value)
{
    if (!(FAllowResize || Value == height() || (!FCollapsed && Value >= HeaderHeight())))
        return false;
    resize(width(), Value);
    return true;
}

// Moving a panel is how its place in the list changes: a new top makes the group sort by FTop and
// close the gaps, so the value given is a sorting position and seldom the final one. A collapsed
// panel moves only under FAllowResize.
bool TDragablePanel::SetPanelTop(int32_t Value)
{
    if (!(FAllowResize || !FCollapsed))
        return false;
    if (Value == FTop)
        return true;
    FTop = Value;
    move(x(), Value);
    if (FPanelGroup && !FPanelGroup->FAligning)
        FPanelGroup->ReorderPanels();
    return true;
}

void TDragablePanel::PlaceSurface()
{
    // While collapsed the surface starts below the separator, which leaves it no height. The
    // client follows the width only and keeps its own height, so collapsing does not squash it.
    const int32_t Top = FCollapsed ? CollapsedHeight() : HeaderHeight();
    FPanelSurface->setGeometry(0, Top, width(), std::max(0, height() - Top));
    if (FClient)
        FClient->resize(FPanelSurface->width(), FClient->height());
}

void TDragablePanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PlaceSurface();
    CalcHeaderRects();
}

// Closes this panel alone and opens no other; Collapse adds that step.
void TDragablePanel::DoCollapse()
{
    if (FCollapsed)
        return;
    FAllowResize = true;
    FPanelSurface->hide();
    FCollapsed = true;
    // The height must be saved before the panel shrinks, as DoExpand restores it from here.
    FExpandedHeight = height();
    // FCollapsed is already set, so this call would be refused without FAllowResize.
    SetPanelHeight(CollapsedHeight());
    if (FPanelGroup)
        FPanelGroup->Realign();
    FAllowResize = false;
    if (OnCollapse)
        OnCollapse(this);
}

// Opens this panel without closing the others, so callers that want a single open panel use
// ExpandOnly. The handler runs before the group's Selected, at a time when the layout is already
// final.
void TDragablePanel::DoExpand()
{
    if (!FCollapsed)
        return;
    FAllowResize = true;
    FCollapsed = false;
    PlaceSurface();
    FPanelSurface->show();
    SetPanelHeight(FExpandedHeight);
    if (FPanelGroup) {
        FPanelGroup->Realign();
        // Realign may have pushed the panel out of sight, so it is scrolled into view once its new
        // position is known.
        if (FPanelGroup->verticalScrollBar()->isVisible())
            FPanelGroup->ensureWidgetVisible(this, 0, 0);
    }
    FAllowResize = false;
    if (OnExpand)
        OnExpand(this);
    if (FPanelGroup)
        FPanelGroup->Selected(this);
}

// The group's last panel opens in place of the closed one, so that one panel stays open.
// Collapsing the last panel this way therefore opens it again at once.
void TDragablePanel::Collapse()
{
    if (FCollapsed)
        return;
    DoCollapse();
    if (FPanelGroup && FPanelGroup->LastPanel())
        FPanelGroup->LastPanel()->DoExpand();
}

void TDragablePanel::Expand()
{
    if (FCollapsed && FPanelGroup)
        FPanelGroup->ExpandOnly(this);
}

void TDragablePanel::SetCollapsed(bool Value)
{
    if (Value == FCollapsed)
        return;
    if (Value)
        Collapse();
    else
        Expand();
}

void TDragablePanel::Toggle()
{
    if (FCollapsed)
        Expand();
    else
        Collapse();
}

// Computes the areas used both for painting and for hit tests. At width 200, header 28 and a 16
// pixel chevron on the left, the glyph sits at (4, 5), the delete button at (170, 1) with 26
// pixels a side, and the text spans x 24 to 165, or 24 to 175 without the button.
void TDragablePanel::CalcHeaderRects()
{
    const int32_t W = width();
    const int32_t H = HeaderHeight();
    QSize Chevron(16, 16);
    const bool Themed = FPanelGroup && FPanelGroup->HeaderStyle() == hsThemed;
    if (Themed) {
        const int32_t S = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        Chevron = QSize(S, S);
    } else if (HasChevronImage()) {
        Chevron = QSize(FPanelGroup->Images()->Width(), FPanelGroup->Images()->Height());
    }
    TChevronAlignment Align = FPanelGroup ? FPanelGroup->ChevronAlignment : caLeft;
    // A right-to-left layout swaps the two sides; a centred chevron stays where it is.
    if (isRightToLeft() && Align != caCenter)
        Align = Align == caLeft ? caRight : caLeft;
    const int32_t X = Align == caLeft ? 4 : Align == caRight ? W - Chevron.width() - 4 : (W - Chevron.width()) / 2;
    const int32_t Y = (H - Chevron.height()) / 2 - 1;
    FGlyphRect = QRect(X, Y, Chevron.width(), Chevron.height());
    if (Themed && FCollapsed)
        FGlyphRect.setTop(FGlyphRect.top() + 1);
    if (FCanDelete) {
        FButtonRect = QRect(W - 30, (H - ButtonSize) / 2, ButtonSize, ButtonSize);
        // QRect built from two points includes both corners, hence the extra -1 on the right and
        // bottom.
        FTextRect = QRect(QPoint(Chevron.width() + 8, 0), QPoint(FButtonRect.left() - 4 - 1, H - 1 - 1));
    } else {
        FButtonRect = QRect();
        FTextRect = QRect(QPoint(Chevron.width() + 8, 0), QPoint(W - Chevron.width() - 8 - 1, H - 1 - 1));
    }
}

void TDragablePanel::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    // The chevron image may depend on the collapsed state, so the areas are refreshed before each
    // painting.
    CalcHeaderRects();
    PaintHeader(P);
}

// Tells whether the current state, collapsed or expanded, has its own image. A true result also
// guarantees a group and an image list, which CalcHeaderRects and ShownChevronImage use unchecked.
bool TDragablePanel::HasChevronImage() const
{
    if (!FPanelGroup || !FPanelGroup->Images())
        return false;
    return (FCollapsed ? FCollapsedImageIndex : FExpandedImageIndex) != -1;
}

// Picks the image for the current state. A hot or pressed state whose index is -1 falls back to
// the plain image; -1 as the result makes PaintChevron draw the lines itself.
int32_t TDragablePanel::ShownChevronImage() const
{
    if (!HasChevronImage() || FPanelGroup->HeaderStyle() == hsThemed)
        return -1;
    const int32_t Hot = FCollapsed ? FCollapsedHotImageIndex : FExpandedHotImageIndex;
    const int32_t Pressed = FCollapsed ? FCollapsedPressedImageIndex : FExpandedPressedImageIndex;
    if (FHeaderState == hsHot && Hot != -1)
        return Hot;
    if (FHeaderState == hsPressed && Pressed != -1)
        return Pressed;
    return FCollapsed ? FCollapsedImageIndex : FExpandedImageIndex;
}

void TDragablePanel::SetImageIndex(int32_t& Field, int32_t Value, bool ForCollapsed, THeaderState ForState)
{
    Field = Value;
    // Without an image the chevron may change to the drawn one, so the whole header is repainted.
    if (Value == -1) {
        update(0, 0, width(), HeaderHeight());
        return;
    }
    if (FPanelGroup && FPanelGroup->HeaderStyle() == hsImage && FCollapsed == ForCollapsed &&
        FHeaderState == ForState)
        update(FGlyphRect);
}

void TDragablePanel::PaintHeader(QPainter& P)
{
    const int32_t H = HeaderHeight();
    const QRect Header(0, 0, width(), H);
    const TDragablePanelGroup* G = FPanelGroup;
    const THeaderStyle Style = G ? G->HeaderStyle() : hsGradient;
    // The image style with no image set falls through to the gradient. A panel without a group
    // also uses the gradient, so G is valid in this branch.
    if (Style == hsImage && !G->HeaderImage().isNull()) {
        P.drawImage(Header, G->HeaderImage());
    } else if (Style == hsThemed) {
        QStyleOptionHeader Opt;
        Opt.initFrom(this);
        Opt.rect = Header;
        Opt.state |= QStyle::State_Raised;
        if (FHeaderState == hsHot)
            Opt.state |= QStyle::State_MouseOver;
        else if (FHeaderState == hsPressed)
            Opt.state |= QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_HeaderSection, &Opt, &P, this);
    } else {
        QLinearGradient Grad(0, 0, G && G->GradientDirection == Qt::Horizontal ? width() : 0,
                             G && G->GradientDirection == Qt::Horizontal ? 0 : H);
        Grad.setColorAt(0, G ? G->GradientBaseColor : QColor(0xF0, 0xF0, 0xF0));
        Grad.setColorAt(1, G ? G->GradientColor : QColor(0xC0, 0xC0, 0xC0));
        P.fillRect(Header, Grad);
    }
    PaintChevron(P);

    P.setFont(G ? G->HeaderFont : font());
    P.setPen(palette().color(QPalette::WindowText));
    const Qt::Alignment Align = (G ? G->HeaderAlignment : Qt::AlignLeft) | Qt::AlignVCenter;
    P.drawText(FTextRect, int(Align | Qt::TextSingleLine | Qt::TextExpandTabs),
               P.fontMetrics().elidedText(FCaption, Qt::ElideRight, FTextRect.width()));
    if (hasFocus()) {
        QStyleOptionFocusRect Focus;
        Focus.initFrom(this);
        Focus.rect = QRect(2, 2, width() - 4 - 2, H - 3 - 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Focus, &P, this);
    }

    if (FCanDelete) {
        // Light top and left edges with dark bottom and right ones look raised while hot; swapping
        // them looks sunken while pressed.
        if (FButtonState != hsNormal) {
            const bool Raised = FButtonState == hsHot;
            P.setPen(palette().color(Raised ? QPalette::Light : QPalette::Dark));
            P.drawLine(FButtonRect.topLeft(), FButtonRect.topRight());
            P.drawLine(FButtonRect.topLeft(), FButtonRect.bottomLeft());
            P.setPen(palette().color(Raised ? QPalette::Dark : QPalette::Light));
            P.drawLine(FButtonRect.bottomLeft(), FButtonRect.bottomRight());
            P.drawLine(FButtonRect.topRight(), FButtonRect.bottomRight());
        }
        TMyImageList* Images = DMStdImages()->StdImages22;
        // Index 12 needs at least 13 images. The image is centred as 22 pixels in the 26 pixel
        // button, a margin of 2 on each side.
        if (Images && Images->Count() > 12) {
            const QImage Img = Images->Image(12);
            P.drawImage(FButtonRect.left() + (ButtonSize - 22) / 2, FButtonRect.top() + (ButtonSize - 22) / 2, Img);
        }
    }
    // The separator is a light line above a dark one in the middle of the 6 pixel strip: with a
    // header of 28, at y 30 and 31 of the rows 28 to 33.
    if (FCollapsed) {
        P.fillRect(0, H, width(), 6, palette().color(QPalette::Window));
        P.setPen(palette().color(QPalette::Light));
        P.drawLine(5, H + 2, width() - 5, H + 2);
        P.setPen(palette().color(QPalette::Dark));
        P.drawLine(5, H + 3, width() - 5, H + 3);
    }
}

void TDragablePanel::PaintChevron(QPainter& P)
{
    const TDragablePanelGroup* G = FPanelGroup;
    if (G && G->HeaderStyle() == hsThemed) {
        QStyleOption Opt;
        Opt.initFrom(this);
        Opt.rect = FGlyphRect;
        if (FHeaderState == hsHot)
            Opt.state |= QStyle::State_MouseOver;
        else if (FHeaderState == hsPressed)
            Opt.state |= QStyle::State_Sunken;
        style()->drawPrimitive(FCollapsed ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp, &Opt, &P,
                               this);
        return;
    }
    if (const int32_t Index = ShownChevronImage(); Index >= 0) {
        const QImage Img = G->Images()->Image(Index);
        if (!Img.isNull())
            P.drawImage(FGlyphRect.topLeft(), Img);
        return;
    }
    // The chevron: pointing down while collapsed (it opens), up while expanded.
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    const QColor Chevron = !G ? Qt::black : FHeaderState == hsNormal ? G->ChevronColor : G->ChevronHotColor;
    P.setPen(QPen(Chevron, 2));
    const QPointF C = QRectF(FGlyphRect).center();
    // D flips the tip. With the centre at (12, 13) and a collapsed panel, the upper stroke runs
    // (8, 8), (12, 12), (16, 8) and the lower one lies 5 pixels further down; with D at -1 the
    // tips point up.
    const qreal D = FCollapsed ? 1 : -1;
    for (qreal Off : {-3.0, 2.0})
        P.drawPolyline(std::array<QPointF, 3>{QPointF(C.x() - 4, C.y() + Off - D * 2),
                                              QPointF(C.x(), C.y() + Off + D * 2),
                                              QPointF(C.x() + 4, C.y() + Off - D * 2)}
                           .data(),
                       3);
    P.restore();
}

// Splits the header into three zones: the delete button, the text, which can start a drag, and the
// rest, which shows the pressed chevron. Nothing is toggled or deleted until the release.
void TDragablePanel::mousePressEvent(QMouseEvent* e)
{
    const QPoint At = e->position().toPoint();
    if (e->button() != Qt::LeftButton || At.y() >= HeaderHeight()) {
        QWidget::mousePressEvent(e);
        return;
    }
    FPressPos = At;
    FTitlePressed = false;
    if (FCanDelete && FButtonRect.contains(At)) {
        FButtonState = hsPressed;
        update(FButtonRect);
    } else if (FTextRect.contains(At)) {
        // A panel that may not be dragged never arms the drag.
        FTitlePressed = FDragable;
    } else {
        FHeaderState = hsPressed;
        update(FGlyphRect);
        if (focusPolicy() & Qt::TabFocus)
            setFocus();
    }
}

void TDragablePanel::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint At = e->position().toPoint();
    if (FTitlePressed && (e->buttons() & Qt::LeftButton)) {
        // The distance is the sum of both axes: a move by (2, 1) gives 3 and still waits, (3, 1)
        // gives 4 and starts the drag.
        if ((At - FPressPos).manhattanLength() < DragThreshold)
            return;
        FTitlePressed = false;
        // exec returns only when the drag is over, and the panel may be deleted meanwhile. Self is
        // tested first, so no member of a deleted panel is read.
        QPointer<TDragablePanel> Self(this);
        auto* Data = new QMimeData;
        Data->setData(QLatin1String(PanelFormat), QByteArray::number(quintptr(this)));
        auto* Drag = new QDrag(this);
        Drag->setMimeData(Data);
        Drag->exec(Qt::MoveAction);
        // Runs after a cancelled or refused drag as well.
        if (Self && FPanelGroup)
            FPanelGroup->PanelEndDrag(this);
        return;
    }
    FMouseInClient = true;
    if (At.y() >= HeaderHeight())
        return;
    if (FCanDelete && FButtonState == hsNormal && FButtonRect.contains(At)) {
        FButtonState = hsHot;
        update(FButtonRect);
    } else if (FHeaderState == hsNormal && !FTextRect.contains(At)) {
        FHeaderState = hsHot;
        update(FGlyphRect);
    }
}

void TDragablePanel::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint At = e->position().toPoint();
    const bool Title = FTitlePressed;
    FTitlePressed = false;
    if (e->button() != Qt::LeftButton || At.y() >= HeaderHeight()) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    if (FCanDelete && FButtonRect.contains(At)) {
        FButtonState = hsHot;
        update(FButtonRect);
        // Nothing of the panel is touched after the request.
        if (FPanelGroup)
            FPanelGroup->DeletePanel(this);
        return;
    }
    // A press on the title that ends elsewhere in the header does not toggle, and neither does a
    // release on the text.
    if (Title || FTextRect.contains(At))
        return;
    FHeaderState = hsHot;
    Toggle();
}

void TDragablePanel::leaveEvent(QEvent* e)
{
    // Both hover states return to normal here; the move handler only turns them on.
    FMouseInClient = false;
    FButtonState = hsNormal;
    FHeaderState = hsNormal;
    update();
    QWidget::leaveEvent(e);
}

// Left and Right set a definite state, while Return, Enter and Space switch it. Other keys go on
// to the base class.
void TDragablePanel::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Toggle();
        break;
    case Qt::Key_Left:
        if (!FCollapsed)
            Collapse();
        break;
    case Qt::Key_Right:
        if (FCollapsed)
            Expand();
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

void TDragablePanel::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Moving the focus by keyboard can reach a panel outside the visible part.
    if (FPanelGroup && FPanelGroup->verticalScrollBar()->isVisible())
        FPanelGroup->ensureWidgetVisible(this, 0, 0);
    update(0, 0, width(), HeaderHeight());
}

void TDragablePanel::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update(0, 0, width(), HeaderHeight());
}

void TDragablePanel::dragEnterEvent(QDragEnterEvent* e)
{
    if (FPanelGroup && FPanelGroup->PanelDragOver(DraggedPanel(e->mimeData()), this))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TDragablePanel::dragMoveEvent(QDragMoveEvent* e)
{
    if (FPanelGroup && FPanelGroup->PanelDragOver(DraggedPanel(e->mimeData()), this))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TDragablePanel::dropEvent(QDropEvent* e)
{
    TDragablePanel* Source = DraggedPanel(e->mimeData());
    // The check is repeated at the drop, and a refused drop leaves the order as it was.
    if (!FPanelGroup || !FPanelGroup->PanelDragOver(Source, this)) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    FPanelGroup->PanelDragDrop(Source, this);
}

// ---------------------------------------------------------------- group

TDragablePanelGroup::TDragablePanelGroup(QWidget* Parent) : QScrollArea(Parent)
{
    setObjectName(QStringLiteral("DragablePanelGroup"));
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setTracking(true);
    FContent = new QWidget;
    FContent->setAutoFillBackground(true);
    QPalette Pal = FContent->palette();
    Pal.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA4)); // medium grey
    FContent->setPalette(Pal);
    setWidget(FContent);
    // Realign sets the content's size itself from the panel heights, so the scroll area must not
    // resize it.
    setWidgetResizable(false);
    resize(200, 350);
    FContent->resize(viewport()->width(), 0);
}

TDragablePanelGroup::~TDragablePanelGroup()
{
    // Unregisters from the image list first, so that it cannot call back into a destroyed group.
    SetImages(nullptr);
    // The panels are detached, not freed by the list; their widgets go with the content.
    for (TDragablePanel* P : FPanels)
        P->FPanelGroup = nullptr;
    FPanels.clear();
}

// Style and images can change the chevron's size, so the areas are computed anew along with the
// repaint.
void TDragablePanelGroup::RepaintHeaders()
{
    for (TDragablePanel* P : FPanels) {
        P->CalcHeaderRects();
        P->update();
    }
}

void TDragablePanelGroup::SetHeaderStyle(THeaderStyle Value)
{
    if (Value == FHeaderStyle)
        return;
    FHeaderStyle = Value;
    RepaintHeaders();
}

void TDragablePanelGroup::SetHeaderImage(const QImage& Value)
{
    FHeaderImage = Value;
    if (FHeaderStyle == hsImage)
        RepaintHeaders();
}

// Follows an image list that the group does not own: changes repaint the headers, and its
// destruction resets the pointer.
void TDragablePanelGroup::SetImages(TMyImageList* Value)
{
    if (Value == FImages)
        return;
    if (FImages) {
        FImages->UnRegisterChanges(this);
        // Without this, the later destruction of the old list would clear the pointer to the new
        // one.
        QObject::disconnect(FImagesGone);
    }
    FImages = Value;
    if (FImages) {
        FImages->RegisterChanges(this, [this] { RepaintHeaders(); });
        FImagesGone = QObject::connect(FImages, &QObject::destroyed, this, [this] {
            FImages = nullptr;
            RepaintHeaders();
        });
    }
    RepaintHeaders();
}

void TDragablePanelGroup::InsertControl(QWidget* Control)
{
    auto* Panel = dynamic_cast<TDragablePanel*>(Control);
    if (!Panel)
        throw Exception(QStringLiteral("Nur CategoryPanels können in eine CategoryPanelGroup eingefügt werden"));
    Panel->SetPanelGroup(this);
}

// Creates a panel and appends it to the end of the list, still expanded. It has to be in the list
// before SetClient, whose Realign then counts it in.
TDragablePanel* TDragablePanelGroup::NewPanel(QWidget* Client, const QString& Title)
{
    auto* P = new TDragablePanel(this, Count());
    FPanels.push_back(P);
    P->SetClient(Client);
    P->SetCaption(Title);
    P->FTop = FPanels.size() > 1 ? FPanels[FPanels.size() - 2]->FTop + FPanels[FPanels.size() - 2]->height() : 0;
    P->show();
    return P;
}

// Sets up the two fixed panels, which can be neither dragged nor deleted. The first one starts
// open and the last one is closed.
void TDragablePanelGroup::Init(QWidget* First, const QString& FirstTitle, QWidget* Last, const QString& LastTitle)
{
    FFirstPanel = NewPanel(First, FirstTitle);
    FLastPanel = NewPanel(Last, LastTitle);
    for (TDragablePanel* P : {FFirstPanel, FLastPanel}) {
        P->SetDragable(false);
        P->SetCanDelete(false);
    }
    Realign();
    ExpandOnly(FFirstPanel);
}

// Adds a panel above the last one and opens it. The last panel's top minus 10 sorts in between
// because the neighbour above is taller than 10: with tops 0 and 228 the new panel gets 218, and
// Realign then sets the real positions.
TDragablePanel* TDragablePanelGroup::AddPanel(QWidget* Client)
{
    TDragablePanel* P = NewPanel(Client, QString());
    TDragablePanel* Before = FPanels.size() > 1 ? FPanels[FPanels.size() - 2] : nullptr;
    if (Before) {
        P->FAllowResize = true;
        P->SetPanelTop(Before->FTop - 10);
        P->FAllowResize = false;
    }
    ReorderPanels();
    ExpandOnly(P);
    return P;
}

// Deletes the panels between the first and the last without asking the deletion handlers. Each
// delete removes the panel from the list through its destructor, which is what ends the loop.
void TDragablePanelGroup::Clear()
{
    while (Count() > 2)
        delete FPanels[1];
    if (FFirstPanel)
        ExpandOnly(FFirstPanel);
    ReorderPanels();
}

void TDragablePanelGroup::ExpandOnly(TDragablePanel* Panel)
{
    // The handlers for collapsing, expanding and selecting run inside the loop and may reorder the
    // list, so a copy is walked.
    const std::vector<TDragablePanel*> Panels = FPanels;
    for (TDragablePanel* P : Panels) {
        if (P != Panel)
            P->DoCollapse();
        else if (P->Collapsed())
            P->DoExpand();
        else if (P != FCurrentPanel)
            Selected(P); // a new panel starts expanded
    }
}

// An index outside the list gives null, which SetCurrentPanel ignores; SetCurrentIndex thus does
// nothing for a bad index.
TDragablePanel* TDragablePanelGroup::GetPanel(int32_t Idx) const
{
    return Idx >= 0 && Idx < Count() ? FPanels[size_t(Idx)] : nullptr;
}

// Stores the current panel and reports it without comparing it with the old one. Callers that want
// no repeated report check beforehand.
void TDragablePanelGroup::Selected(TDragablePanel* Panel)
{
    FCurrentPanel = Panel;
    if (OnPanelSelected)
        OnPanelSelected(this, Panel);
}

void TDragablePanelGroup::SetCurrentPanel(TDragablePanel* Value)
{
    if (Value == FCurrentPanel || !Value)
        return;
    // Expand reaches Selected through DoExpand, so the current panel is set on both paths.
    if (Value->Collapsed())
        Value->Expand();
    else
        Selected(Value);
}

int32_t TDragablePanelGroup::CurrentIndex() const
{
    return FCurrentPanel ? FCurrentPanel->PanelIndex() : -1;
}

void TDragablePanelGroup::SetCurrentIndex(int32_t Value)
{
    if (Value != CurrentIndex())
        SetCurrentPanel(GetPanel(Value));
}

// Every panel grows or shrinks with its header, so the surface of an expanded one keeps its
// height. From 28 to 34, an expanded panel of 228 becomes 234 and a collapsed one of 34 becomes
// 40.
void TDragablePanelGroup::SetHeaderHeight(int32_t Value)
{
    if (Value == FHeaderHeight)
        return;
    const int32_t Delta = Value - FHeaderHeight;
    // Set before the loop, since PlaceSurface reads the new header height.
    FHeaderHeight = Value;
    for (auto it = FPanels.rbegin(); it != FPanels.rend(); ++it) {
        TDragablePanel* P = *it;
        P->SetHeight(P->height() + Delta);
        P->PlaceSurface();
        P->update();
    }
    Realign();
}

// Accepts a listed panel of this group over any target but the first. A drop lands above its
// target, so this keeps the first panel on top; a drop on the last one lands just before it.
bool TDragablePanelGroup::PanelDragOver(QObject* Source, TDragablePanel* Target) const
{
    auto* Panel = dynamic_cast<TDragablePanel*>(Source);
    return Panel && Panel->PanelGroup() == this && Target && Target != GetPanel(0) &&
           std::find(FPanels.begin(), FPanels.end(), Panel) != FPanels.end();
}

void TDragablePanelGroup::PanelDragDrop(TDragablePanel* Source, TDragablePanel* Target)
{
    if (!PanelDragOver(Source, Target))
        return;
    // Equal tops: the moving panel goes first, so it lands just above the target.
    FMoving = Source;
    Source->FAllowResize = true;
    // Setting the top sorts and realigns at once. With A, B, C at 0, 34, 68, dropping C on B gives
    // both 34; C wins the tie as FMoving, and the result is A 0, C 34, B 68.
    Source->SetPanelTop(Target->FTop);
    Source->FAllowResize = false;
    FMoving = nullptr;
}

void TDragablePanelGroup::PanelEndDrag(TDragablePanel* Source)
{
    ReorderPanels();
    if (OnPanelDraged)
        OnPanelDraged(this, Source);
}

// Asks, reports, then removes the panel. Without a permission handler deletion is allowed; with
// one, the handler has to set Allowed to true.
void TDragablePanelGroup::DeletePanel(TDragablePanel* Panel)
{
    bool Allowed = true;
    if (OnPanelCanDeleted) {
        Allowed = false;
        OnPanelCanDeleted(this, Panel, Allowed);
    }
    if (!Allowed)
        return;
    if (OnPanelDelete)
        OnPanelDelete(this, Panel);
    // Read before the removal, as it decides whether the first panel has to open in place of the
    // deleted one.
    const bool WasExpanded = !Panel->Collapsed();
    Remove(Panel);
    // Keeps the panel's destructor from removing it a second time.
    Panel->FPanelGroup = nullptr;
    Panel->hide();
    // The panel may be handling the mouse release that asked for this.
    Panel->deleteLater();
    if (WasExpanded && FFirstPanel && FFirstPanel != Panel)
        ExpandOnly(FFirstPanel);
    ReorderPanels();
}

// Drops each reference the group holds to the panel and closes the gap. The panel itself is not
// deleted, and a panel that is not listed does no harm.
void TDragablePanelGroup::Remove(TDragablePanel* Panel)
{
    FPanels.erase(std::remove(FPanels.begin(), FPanels.end(), Panel), FPanels.end());
    if (FCurrentPanel == Panel)
        FCurrentPanel = nullptr;
    if (FFirstPanel == Panel)
        FFirstPanel = nullptr;
    if (FLastPanel == Panel)
        FLastPanel = nullptr;
    if (FMoving == Panel)
        FMoving = nullptr;
    Realign();
}

// Sorts by FTop, renumbers the panels and stacks them anew. On equal tops the panel being dropped
// goes first; other ties keep their order.
void TDragablePanelGroup::ReorderPanels()
{
    FReorderPanels = false;
    TDragablePanel* Moving = FMoving;
    std::stable_sort(FPanels.begin(), FPanels.end(), [this, Moving](TDragablePanel* A, TDragablePanel* B) {
        if (A->FTop != B->FTop)
            FReorderPanels = true;
        if (A->FTop != B->FTop)
            return A->FTop < B->FTop;
        return A == Moving && B != Moving;
    });
    for (size_t i = 0; i < FPanels.size(); ++i)
        FPanels[i]->FPanelIndex = int32_t(i);
    Realign();
}

void TDragablePanelGroup::Realign()
{
    // Resizing the content can show or hide the scroll bar, and the resize event that follows
    // would enter here again.
    if (FAligning)
        return;
    FAligning = true;
    int32_t Y = 0;
    // The viewport's width, also before the group is first shown.
    const QScrollBar* Bar = verticalScrollBar();
    // At width 200 with a frame of 1 and no bar this gives 198. The lower limit of 1 covers a
    // group narrower than its frame and bar.
    const int32_t W = std::max(1, width() - 2 * frameWidth() - (Bar->isVisible() ? Bar->width() : 0));
    for (TDragablePanel* P : FPanels) {
        // FTop is written directly, because SetPanelTop refuses collapsed panels.
        P->FTop = Y;
        P->setGeometry(0, Y, W, P->height());
        // Hidden panels get no resize event yet, so surface and header areas are updated by hand.
        P->PlaceSurface();
        P->CalcHeaderRects();
        Y += P->height();
    }
    FContent->resize(W, Y);
    FAligning = false;
}

void TDragablePanelGroup::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    Realign();
}
