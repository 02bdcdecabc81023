/*
 * Places, outlines, animates and runs a borderless speech balloon whose beak points at a screen
 * point. The geometry is worked out first by a function that touches no window; LayoutAt turns the
 * result into position, outline and mask and takes the frame into the client panel, and after that
 * the form is shown, modally or with a timer. Showing and hiding pass through an animation that
 * reveals or covers the shape by changing the window mask. The frame is borrowed: hiding or
 * destroying the balloon lets go of it, and the component's call puts it back under its former
 * parent.
 */
#include "controls/BalloonForm.h"

#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/QtTypes.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>

// ---------------------------------------------------------------- flags and layout

uint32_t AnimateFlags(TAnimatedEffects Effects, bool Slide, bool Hide)
{
    uint32_t flags = 0;
    // The centre effect excludes the others: with aeCenter in the set, directions and Slide are
    // ignored. Otherwise one horizontal and one vertical direction can be combined; aeLeftToRight
    // and aeTopToBottom with Slide give 0x1 | 0x4 | 0x40000 = 0x40005.
    if (HasEffect(Effects, aeCenter))
        flags = AW_CENTER;
    else {
        if (HasEffect(Effects, aeLeftToRight))
            flags |= AW_HOR_POSITIVE;
        else if (HasEffect(Effects, aeRightToLeft))
            flags |= AW_HOR_NEGATIVE;
        if (HasEffect(Effects, aeTopToBottom))
            flags |= AW_VER_POSITIVE;
        else if (HasEffect(Effects, aeBottomToTop))
            flags |= AW_VER_NEGATIVE;
        if (Slide)
            flags |= AW_SLIDE;
    }
    if (Hide)
        flags |= AW_HIDE;
    return flags;
}

TBalloonLayout CalcBalloonLayout(QSize Frame, int32_t CaptionHeight, int32_t RoundCorner, int32_t BeakLength,
                                 int32_t BeakIndent, TBeakSide Side, TBeakPos Pos, QPoint Target,
                                 const QRect& Screen)
{
    const int32_t R = RoundCorner, L = BeakLength, I = BeakIndent;
    // The inner rectangle later loses RoundCorner in both directions, so it is added here. A 200 x
    // 100 frame with a caption 30 high and corner 10 gives w = 210 and h = 140; the beak's length
    // is added below, on its own axis.
    const int32_t w = Frame.width() + R;
    const int32_t h = Frame.height() + R + CaptionHeight;
    const int32_t x = Target.x(), y = Target.y();
    const int32_t sl = Screen.left(), st = Screen.top();
    // Built from left plus width because QRect::right() and bottom() name the last pixel, one less
    // than the edge needed here.
    const int32_t sr = Screen.left() + Screen.width(), sb = Screen.top() + Screen.height();
    TBalloonLayout out;
    int32_t left = 0, top = 0, width = 0, height = 0;
    // Near puts the target BeakIndent after the form's top or left edge, far the same distance
    // before the opposite edge. With y = 300, I = 50 and h = 140, top becomes 250 for near, 230
    // for centre and 210 for far.
    auto AlongY = [&] { return Pos == bpNear ? y - I : Pos == bpCenter ? y - h / 2 : y + I - h; };
    auto AlongX = [&] { return Pos == bpNear ? x - I : Pos == bpCenter ? x - w / 2 : x + I - w; };
    switch (Side) {
    case bsLeft:
        left = std::max(x, sl + 4);
        top = AlongY();
        width = w + L;
        height = h;
        out.ShowEffect = AnimEffects(aeLeftToRight);
        out.HideEffect = AnimEffects(aeRightToLeft);
        break;
    case bsTop:
        left = AlongX();
        top = std::max(y, st + 4);
        width = w;
        height = h + L;
        out.ShowEffect = AnimEffects(aeTopToBottom);
        out.HideEffect = AnimEffects(aeBottomToTop);
        break;
    case bsRight:
        left = x - (w + L);
        top = AlongY();
        width = w + L;
        height = h;
        out.ShowEffect = AnimEffects(aeRightToLeft);
        out.HideEffect = AnimEffects(aeLeftToRight);
        break;
    case bsBottom:
        left = AlongX();
        top = y > sb - 8 ? sb - (h + L) - 8 : y - (h + L);
        width = w;
        height = h + L;
        out.ShowEffect = AnimEffects(aeBottomToTop);
        out.HideEffect = AnimEffects(aeTopToBottom);
        break;
    }
    // kept on the screen
    if (Side == bsLeft || Side == bsRight) {
        // Along the edge that carries the beak the form is pushed back to 4 pixels from the
        // screen's top or left, or 8 from its bottom or right. The form moves, the target does
        // not.
        if (top <= st + 3)
            top = st + 4;
        else if (top + height > sb - 8)
            top = sb - height - 8;
        if (Side == bsRight && left + width > sr - 8)
            left = sr - width - 8;
    } else {
        if (left <= sl + 3)
            left = sl + 4;
        else if (left + width > sr - 8)
            left = sr - width - 8;
    }
    out.Form = QRect(left, top, width, height);
    QRect body(0, 0, width, height);
    switch (Side) {
    case bsLeft:
        body.setLeft(L);
        break;
    case bsTop:
        body.setTop(L);
        break;
    case bsRight:
        body.setRight(width - 1 - L);
        break;
    case bsBottom:
        body.setBottom(height - 1 - L);
        break;
    }
    out.Body = body;
    // An odd corner radius gives its extra pixel to the right and bottom, so exactly R is lost: 11
    // is split into 5 and 6. A 210 x 140 body with corner 10 leaves 200 x 130, which is the
    // frame's 100 plus the caption's 30.
    out.Inner = body.adjusted(R / 2, R / 2, -(R - R / 2), -(R - R / 2));
    // Taken after the clamping, so the beak still points at the same screen point. On a screen
    // starting at 0, bsLeft and bpNear with y = 10 and indent 50 give top = -40, corrected to 4,
    // and the target lies at 6 inside the form.
    out.Target = QPoint(x - left, y - top);
    return out;
}

// ---------------------------------------------------------------- shadow and animation

// A frameless pop-up with the owner's window as its transient parent.
TShadowForm::TShadowForm(QWidget* AOwner) : QDialog(AOwner, Qt::Tool | Qt::FramelessWindowHint) {}

TAnimatedForm::TAnimatedForm(QWidget* AOwner) : TShadowForm(AOwner) {}

// The flags combine effect and slide, so both setters recompute them from the two fields; showing
// and hiding read nothing but the flags. The last argument adds AW_HIDE.
void TAnimatedForm::SetHideAnimation(TAnimatedEffects Value)
{
    if (Value == FHideAnimation)
        return;
    FHideAnimation = Value;
    FHideFlags = AnimateFlags(FHideAnimation, FHideSlide, true);
}

void TAnimatedForm::SetHideSlide(bool Value)
{
    if (Value == FHideSlide)
        return;
    FHideSlide = Value;
    FHideFlags = AnimateFlags(FHideAnimation, FHideSlide, true);
}

void TAnimatedForm::SetShowAnimation(TAnimatedEffects Value)
{
    if (Value == FShowAnimation)
        return;
    FShowAnimation = Value;
    FShowFlags = AnimateFlags(FShowAnimation, FShowSlide, false);
}

void TAnimatedForm::SetShowSlide(bool Value)
{
    if (Value == FShowSlide)
        return;
    FShowSlide = Value;
    FShowFlags = AnimateFlags(FShowAnimation, FShowSlide, false);
}

bool TAnimatedForm::AnimationAllowed()
{
    return QApplication::isEffectEnabled(Qt::UI_AnimateTooltip) &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

QRegion TAnimatedForm::Shape() const
{
    return QRegion(rect());
}

void TAnimatedForm::showEvent(QShowEvent* e)
{
    TShadowForm::showEvent(e);
    if (FShowFlags != 0 && AnimationAllowed())
        Animate(FShowFlags, FShowTime, false);
}

void TAnimatedForm::setVisible(bool Visible)
{
    // The animation has to run while the window is still visible, so it comes before the base call
    // that hides it. AW_HIDE is in FHideFlags even without an effect and is masked out before the
    // test.
    if (!Visible && isVisible() && (FHideFlags & ~AW_HIDE) != 0 && AnimationAllowed())
        Animate(FHideFlags, FHideTime, true);
    TShadowForm::setVisible(Visible);
}

// Reveals (or, hiding, covers) the shape: from the centre, from a side, or sliding in with it.
void TAnimatedForm::Animate(uint32_t Flags, uint32_t Time, bool Hiding)
{
    // A running animation is stopped first so that two never set the mask at the same time. A
    // finished show animation is also still held here, until the next call or the form's end
    // deletes it.
    if (FAnimation) {
        FAnimation->stop();
        delete FAnimation;
        FAnimation = nullptr;
    }
    if (Time == 0)
        return;
    const QRegion shape = Shape();
    const QRect all = rect();
    const QPoint home = pos();
    auto* anim = new QVariantAnimation(this);
    anim->setDuration(int(Time));
    anim->setStartValue(Hiding ? 1.0 : 0.0);
    anim->setEndValue(Hiding ? 0.0 : 1.0);
    QPointer<TAnimatedForm> self(this);
    // Shape, rectangle and position are captured by value, so the steps work with the geometry the
    // form had at the start.
    QObject::connect(anim, &QVariantAnimation::valueChanged, this, [self, Flags, shape, all, home](const QVariant& V) {
        if (!self)
            return;
        const double t = std::clamp(V.toDouble(), 0.0, 1.0);
        // At least one pixel is kept in both directions, so the revealed part is not empty at t =
        // 0.
        const int w = std::max(1, int(all.width() * t)), h = std::max(1, int(all.height() * t));
        QRect part = all;
        QPoint shift(0, 0);
        if (Flags & AW_CENTER)
            part = QRect(all.center().x() - w / 2, all.center().y() - h / 2, w, h);
        else {
            // A positive direction measures the part from the left or top, a negative one from the
            // right or bottom. With a width of 200 and t = 0.25, w is 50 and the part covers
            // columns 0 to 49 or 150 to 199. Hiding takes the same steps with t falling from 1 to
            // 0.
            if (Flags & AW_HOR_POSITIVE)
                part.setWidth(w), shift.setX(all.width() - w);
            else if (Flags & AW_HOR_NEGATIVE)
                part.setLeft(all.width() - w), shift.setX(w - all.width());
            if (Flags & AW_VER_POSITIVE)
                part.setHeight(h), shift.setY(all.height() - h);
            else if (Flags & AW_VER_NEGATIVE)
                part.setTop(all.height() - h), shift.setY(h - all.height());
        }
        if (Flags & AW_SLIDE) {
            // the whole shape moves in behind the revealed edge
            self->setMask(shape.intersected(part).translated(-shift.x(), -shift.y()).intersected(QRegion(all)));
            self->move(home);
        } else
            self->setMask(shape.intersected(part));
    });
    // The full shape is put back at the end, after hiding too, so no partial mask is carried into
    // the next showing.
    QObject::connect(anim, &QVariantAnimation::finished, this, [self, shape] {
        if (self)
            self->setMask(shape);
    });
    FAnimation = anim;
    if (Hiding) {
        // The caller hides the window as soon as this returns, so a local event loop waits for the
        // end of the animation. Other events are still delivered meanwhile. The handler above was
        // connected first and has restored the mask when the loop quits.
        QEventLoop loop;
        QObject::connect(anim, &QVariantAnimation::finished, &loop, &QEventLoop::quit);
        anim->start();
        loop.exec();
        FAnimation = nullptr;
        delete anim;
    } else
        anim->start();
}

// ---------------------------------------------------------------- the balloon

std::function<int32_t(TBalloonForm* Form)> TBalloonForm::RunModal = [](TBalloonForm* Form) { return Form->exec(); };

TBalloonForm* TBalloonForm::CreateWithFrame(QWidget* AOwner, QWidget* Frame)
{
    return new TBalloonForm(AOwner, Frame);
}

TBalloonForm::TBalloonForm(QWidget* AOwner, QWidget* Frame) : TAnimatedForm(AOwner), FFrame(Frame)
{
    setObjectName(QStringLiteral("BalloonForm"));
    FClient = new TPelPanel(this);
    FClient->setObjectName(QStringLiteral("BalloonClient"));
    FClient->SetBevelOuter(bvNone);
    FClient->SetTransparent(true);
    // Closing just hides the form, so it can be shown again; deleting it is left to its holder, as
    // ShowFrame does with a unique_ptr.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

TBalloonForm::~TBalloonForm()
{
    // the frame is not ours; it leaves before the client panel goes
    if (FFrame && FFrame->parentWidget() == FClient)
        FFrame->setParent(nullptr);
}

void TBalloonForm::SetCaption(const QString& Value)
{
    FCaption = Value;
    // Empty text creates no panel. A panel that already exists stays when the text is emptied, and
    // its height still counts in the layout.
    if (!FPnCaption && Value.isEmpty())
        return;
    if (!FPnCaption) {
        FPnCaption = new TPelPanel(this);
        FPnCaption->setObjectName(QStringLiteral("PnCaption"));
        FPnCaption->setFixedHeight(30);
        FPnCaption->SetAlignment(taLeftJustify);
        FPnCaption->SetBevelEdges(beBottom);
        FPnCaption->SetBevelInner(bvRaised);
        FPnCaption->SetBevelOuter(bvLowered);
    }
    FPnCaption->SetCaption(Value);
}

void TBalloonForm::SetCloseBtn(bool Value)
{
    FCloseBtn = Value;
    // The button is a child of the caption panel, so the panel must exist first. A single space
    // stands in for an empty caption because SetCaption would return on empty text without
    // creating the panel.
    if (Value && !FPnCaption)
        SetCaption(FCaption.isEmpty() ? QString(QChar(' ')) : FCaption);
    if (Value && !FBtnClose) {
        FBtnClose = new TCloseBtn(FPnCaption);
        FBtnClose->setObjectName(QStringLiteral("BtnClose"));
        FBtnClose->setGeometry(FPnCaption->width() - 34, 1, 33, 22);
        FBtnClose->OnClick = [this](QObject*) { close(); };
    }
    if (FBtnClose)
        FBtnClose->setVisible(Value);
}

void TBalloonForm::FreeTimer()
{
    // the timer may be the one whose timeout closes the form
    if (FTimer) {
        FTimer->stop();
        FTimer->deleteLater();
    }
    FTimer = nullptr;
}

void TBalloonForm::LayoutAt(QPoint Pos, TBeakSide BeakSide, TBeakPos BeakPos)
{
    QScreen* screen = QGuiApplication::screenAt(Pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize frame = FFrame ? FFrame->size() : QSize(0, 0);
    const int32_t capH = FPnCaption ? FPnCaption->height() : 0;
    FLayout = CalcBalloonLayout(frame, capH, FRoundCorner, FBeakLength, FBeakIndent, BeakSide, BeakPos, Pos, area);
    // hideEvent gives the frame up, so it is taken in anew for each showing. The frame keeps its
    // own size, from which the form's size was just calculated.
    if (FFrame) {
        FFrame->setParent(FClient);
        FFrame->move(0, 0);
        FFrame->show();
    }
    // a compositor that places pop-ups itself may refuse the move
    setGeometry(FLayout.Form);
    // The effects follow the beak's side and replace those set before; slide settings and times
    // are kept. This must happen before the form is shown, since showEvent reads the flags.
    SetShowAnimation(FLayout.ShowEffect);
    SetHideAnimation(FLayout.HideEffect);

    // the outline: the shrunk rectangle with rounded corners and the beak at the target
    QRect r(0, 0, FLayout.Form.width(), FLayout.Form.height());
    // The border is drawn with a pen 3 wide, half of which lies outside the path; the margin of 2
    // keeps it within the form.
    r.adjust(2, 2, -2, -2);
    switch (BeakSide) {
    case bsLeft:
        r.setLeft(r.left() + FBeakLength);
        break;
    case bsTop:
        r.setTop(r.top() + FBeakLength);
        break;
    case bsRight:
        r.setRight(r.right() - FBeakLength);
        break;
    case bsBottom:
        r.setBottom(r.bottom() - FBeakLength);
        break;
    }
    TGPGraphicsPath path;
    AddCalloutRect(&path, TGPRect{r.left(), r.top(), r.width(), r.height()},
                   TPoint{FLayout.Target.x(), FLayout.Target.y()}, FRoundCorner, FBeakSize);
    FBorder = gdip::ToPainterPath(gdip::GeometryOf(path));
    // The mask must include the outer half of the border line, so the outline is united with a
    // stroke of the same width as the pen in paintEvent.
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    const QPainterPath shape = FBorder.united(stroker.createStroke(FBorder));
    FShape = QRegion(shape.toFillPolygon().toPolygon());
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        setMask(FShape);

    QRect inner = FLayout.Inner;
    // The caption takes its height off the top of the inner rectangle: of 130 pixels a panel 30
    // high leaves 100 for the client, the frame's own height.
    if (FPnCaption) {
        FPnCaption->setGeometry(inner.left(), inner.top(), inner.width(), FPnCaption->height());
        if (FBtnClose)
            FBtnClose->setGeometry(FPnCaption->width() - 34, 1, 33, 22);
        inner.setTop(inner.top() + FPnCaption->height());
    }
    FClient->setGeometry(inner);
}

QRegion TBalloonForm::Shape() const
{
    return FShape.isEmpty() ? QRegion(rect()) : FShape;
}

void TBalloonForm::ShowAt(QPoint Pos, TBeakSide BeakSide, TBeakPos BeakPos)
{
    FreeTimer();
    // The timer is made even when FAutoClose is 0 and it will not be started, because changeEvent
    // takes an existing FTimer as the sign of a non-modal balloon.
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    FTimer->setInterval(FAutoClose);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { close(); });
    LayoutAt(Pos, BeakSide, BeakPos);
    show();
    if (FAutoClose > 0)
        FTimer->start();
}

int32_t TBalloonForm::ShowModalAt(QPoint Pos, TBeakSide BeakSide, TBeakPos BeakPos)
{
    // Without a timer the modal balloon neither closes by itself nor on losing the focus.
    FreeTimer();
    LayoutAt(Pos, BeakSide, BeakPos);
    setResult(0);
    return RunModal(this);
}

void TBalloonForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = ToQColor(FColor);
    fill.setAlpha(255);
    QColor border = ToQColor(FBorderColor);
    border.setAlpha(255);
    // where the platform gives the border the face's colour the outline is kept visible
    if (border.rgb() == fill.rgb())
        border = fill.darker(160);
    p.fillPath(FBorder, fill);
    p.setPen(QPen(border, 3));
    p.drawPath(FBorder);
    KeepShadowBelow();
}

void TBalloonForm::enterEvent(QEnterEvent* e)
{
    TAnimatedForm::enterEvent(e);
    if (FTimer)
        FTimer->stop();
}

void TBalloonForm::leaveEvent(QEvent* e)
{
    TAnimatedForm::leaveEvent(e);
    // Starting again counts the full interval: with 3000 ms the balloon stays another 3000 ms
    // after each time the mouse leaves.
    if (FTimer && FAutoClose > 0)
        FTimer->start();
}

void TBalloonForm::hideEvent(QHideEvent* e)
{
    TAnimatedForm::hideEvent(e);
    // Closing by timer, button or lost focus ends in hiding, so timer and frame are released here.
    // The frame is left hidden and without a parent, and the form's destruction cannot take it
    // along.
    FreeTimer();
    if (FFrame && FFrame->parentWidget() == FClient) {
        FFrame->hide();
        FFrame->setParent(nullptr);
    }
}

void TBalloonForm::changeEvent(QEvent* e)
{
    TAnimatedForm::changeEvent(e);
    // a non-modal balloon closes when it loses the focus
    if (e->type() == QEvent::ActivationChange && FTimer && isVisible() && !isActiveWindow())
        close();
}

// ---------------------------------------------------------------- components

TBalloonComponent::TBalloonComponent(QWidget* AOwner) : QObject(AOwner), FOwner(AOwner) {}

// The side names the balloon's edge with the beak, so the balloon lies opposite: bsTop gives a
// point below the control. A control at (100, 50) sized 80 x 20 with Offset 4 gives (140, 74). The
// geometry is relative to the parent, which therefore does the mapping; without a parent it is
// already in screen coordinates.
QPoint TBalloonComponent::PointBeside(const QWidget* Control) const
{
    const QRect g = Control->geometry();
    QPoint p;
    switch (BeakSide) {
    case bsLeft:
        p = QPoint(g.left() + g.width() + Offset, g.top() + g.height() / 2);
        break;
    case bsTop:
        p = QPoint(g.left() + g.width() / 2, g.top() + g.height() + Offset);
        break;
    case bsRight:
        p = QPoint(g.left() - Offset, g.top() + g.height() / 2);
        break;
    case bsBottom:
        p = QPoint(g.left() + g.width() / 2, g.top() - Offset);
        break;
    }
    return Control->parentWidget() ? Control->parentWidget()->mapToGlobal(p) : p;
}

namespace {

// Puts a frame back where it was when the balloon is done, also when an exception passes.
class TBalloonFrameHome
{
public:
    // isHidden() rather than isVisible() is asked, so a frame whose parent is not shown yet still
    // counts as visible.
    explicit TBalloonFrameHome(QWidget* Frame)
        : FFrame(Frame), FParent(Frame ? Frame->parentWidget() : nullptr),
          FGeometry(Frame ? Frame->geometry() : QRect()), FVisible(Frame && !Frame->isHidden())
    {
    }
    ~TBalloonFrameHome()
    {
        if (!FFrame)
            return;
        FFrame->setParent(FParent);
        FFrame->setGeometry(FGeometry);
        // A frame without a parent would appear as a window of its own, so it stays hidden. The
        // parent is held in a QPointer and may have been deleted during the modal run.
        FFrame->setVisible(FVisible && FParent);
    }
    TBalloonFrameHome(const TBalloonFrameHome&) = delete;
    TBalloonFrameHome& operator=(const TBalloonFrameHome&) = delete;

private:
    QPointer<QWidget> FFrame;
    QPointer<QWidget> FParent;
    QRect FGeometry;
    bool FVisible;
};

} // namespace

int32_t TBalloonComponent::ShowFrame(QPoint ScreenPos, QWidget* Frame)
{
    // Declared before the form and so destroyed after it: the form first lets go of the frame,
    // then the frame returns to its parent.
    TBalloonFrameHome home(Frame);
    std::unique_ptr<TBalloonForm> form(TBalloonForm::CreateWithFrame(FOwner ? FOwner->window() : nullptr, Frame));
    if (FOwner && FOwner->isWindow())
        form->setFont(FOwner->font());
    form->SetBeakIndent(BeakIndent);
    form->SetBeakLength(BeakLength);
    form->SetBeakSize(BeakSize);
    form->SetBorderColor(BorderColor);
    form->SetColor(Color);
    form->SetRoundCorner(RoundCorner);
    form->SetHideAnimation(HideAnimation);
    form->SetHideSlide(HideSlide);
    form->SetHideTime(HideTime);
    form->SetShowAnimation(ShowAnimation);
    form->SetShowSlide(ShowSlide);
    form->SetShowTime(ShowTime);
    // Clears FForm on return and on an exception alike, before the form itself is deleted, so
    // Form() does not keep a dangling pointer.
    struct TFormGuard
    {
        TBalloonForm*& Slot;
        ~TFormGuard() { Slot = nullptr; }
    } guard{FForm};
    FForm = form.get();
    const int32_t result = form->ShowModalAt(ScreenPos, BeakSide, BeakPos);
    // hideEvent has normally released the frame by now; this covers a replaced RunModal that never
    // showed the form.
    if (Frame && Frame->parentWidget() == form->Client())
        Frame->setParent(nullptr);
    return result;
}

int32_t TBalloonDialog::Execute(QWidget* BesideControl, const TFrameClass& FrameClass)
{
    return Execute(PointBeside(BesideControl), FrameClass);
}

int32_t TBalloonDialog::Execute(QWidget* BesideControl, QWidget* Frame)
{
    return ShowFrame(PointBeside(BesideControl), Frame);
}

int32_t TBalloonDialog::Execute(QPoint ScreenPos, const TFrameClass& FrameClass)
{
    // The made frame lives until this call returns. ShowFrame has put it back under the owner by
    // then, and deleting it removes it from there. An empty FrameClass gives a balloon without a
    // frame.
    std::unique_ptr<QWidget> frame(FrameClass ? FrameClass(Owner()) : nullptr);
    const int32_t result = ShowFrame(ScreenPos, frame.get());
    return result;
}

int32_t TBalloonDialog::Execute(QPoint ScreenPos, QWidget* Frame)
{
    return ShowFrame(ScreenPos, Frame);
}
