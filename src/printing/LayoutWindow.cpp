/*
 * Shows a layout in a preview canvas framed by bevels, two rulers and two scroll bars.
 * ArrangeParts derives the rectangles from the window size, UpdateScrollBars takes the bar ranges
 * from the preview, and Scroll hands bar positions back to it as offsets, which the rulers read
 * again through PxX and PxY. The frame and rulers are kept as a picture that is redrawn when
 * FrameKey changes, and the mouse marks are laid over a copy of it at each paint. Mouse and drop
 * positions leave the window counted from the ruler origin. A small service at the end leads the
 * document's repaint requests to the preview.
 */
#include "printing/LayoutWindow.h"

#include "document/Painter.h"
#include "foundation/Basics.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SystemInfo.h"
#include "printing/GuardEvent.h"

#include <QtCore/QDataStream>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

void Frame3D(QPainter& P, QRect R, const QColor& TopLeft, const QColor& BottomRight, int32_t Width)
{
    // Each pass draws a frame one pixel wide and then shrinks R by one pixel per side, so Width 2
    // gives two nested frames. The second colour is drawn later and therefore wins the corners
    // both colours touch.
    for (int32_t i = 0; i < Width; ++i) {
        P.setPen(TopLeft);
        P.drawLine(R.left(), R.bottom(), R.left(), R.top());
        P.drawLine(R.left(), R.top(), R.right(), R.top());
        P.setPen(BottomRight);
        P.drawLine(R.right(), R.top(), R.right(), R.bottom());
        P.drawLine(R.right(), R.bottom(), R.left(), R.bottom());
        R.adjust(1, 1, -1, -1);
    }
}

// A raised edge is light at the top left, a lowered one swaps the two colours; with another cut
// nothing is drawn.
void Bevel(QPainter& P, const QRect& R, TBevelCut Cut, int32_t Width)
{
    const QColor light = ColorOf(clBtnHighlight);
    const QColor dark = ColorOf(clBtnShadow);
    if (Cut == bvRaised)
        Frame3D(P, R, light, dark, Width);
    else if (Cut == bvLowered)
        Frame3D(P, R, dark, light, Width);
}

} // namespace

TLayoutWindow::TLayoutWindow(QWidget* AOwner) : QWidget(AOwner)
{
    // Qt does not erase the background of an opaque widget, so paintEvent has to cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt delivers the resize event of a hidden widget when it is shown, so resizeEvent does not
    // run here while the bars and the preview do not exist yet.
    resize(ScaleDpi(100), ScaleDpi(100));
    FRulerWidth = std::clamp(ScaleDpi(24), 12, 255);
    FRulerHeight = FRulerWidth;
    FUnitText = QStringLiteral("cm");
    FHorzScrollBar = new TScrollBar95(this);
    FVertScrollBar = new TScrollBar95(this);
    FVertScrollBar->setOrientation(Qt::Vertical);
    FPreview = new TPreview(this);
    FPreview->setObjectName(objectName());
    FPreview->SetOffsetH(0);
    FPreview->SetOffsetV(0);

    for (TScrollBar95* bar : {FHorzScrollBar, FVertScrollBar}) {
        bar->OnScroll = [this, bar](QObject*, TScrollCode Code, int32_t& Pos) {
            GuardEvent("layout window", "scroll", [&] { Scroll(bar, Code, Pos); });
        };
        // The platform slider reports no end of scrolling: a released thumb and every step
        // of the arrows or the track end one here.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, bar] {
            GuardEvent("layout window", "scroll", [&] { Scroll(bar, scPosition, bar->Position()); });
        });
        // SliderMove is left out because it is the dragged thumb, whose end arrives through
        // sliderReleased; otherwise each step of a drag would count as an end of scrolling.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int Action) {
            if (Action != QAbstractSlider::SliderMove && Action != QAbstractSlider::SliderNoAction)
                GuardEvent("layout window", "scroll", [&] { Scroll(bar, scEndScroll, bar->Position()); });
        });
    }

    // The window's own handlers are tested when the event arrives, not here, so an owner can set
    // or replace them after construction.
    FPreview->OnClick = [this](QObject*) {
        if (OnClick)
            OnClick(this);
    };
    FPreview->OnDblClick = [this](QObject*) {
        if (OnLayoutDblClick)
            OnLayoutDblClick(this);
    };
    // Ten units here make one ruler unit of the origin: with FOriginX 5 an X of 120 is passed on
    // as 70, and a point before the origin becomes negative.
    FPreview->OnMouseDown = [this](QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
        if (OnLayoutMouseDown)
            OnLayoutMouseDown(this, Button, Shift, X - 10 * FOriginX, Y - 10 * FOriginY);
    };
    FPreview->OnMouseUp = [this](QObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
        if (OnLayoutMouseUp)
            OnLayoutMouseUp(this, Button, Shift, X - 10 * FOriginX, Y - 10 * FOriginY);
    };
    FPreview->OnMouseMove = [this](QObject*, TShiftState Shift, int32_t X, int32_t Y) {
        PreviewMouseMove(Shift, X, Y);
    };
    FPreview->OnMouseLeaving = [this](QObject*) { PreviewMouseLeaving(); };
    FPreview->OnAcceptFiles = [this](QWidget*, const TStrings& Files, bool& Accept) {
        if (OnAcceptFiles)
            OnAcceptFiles(this, Files, Accept);
    };
    FPreview->OnDropFiles = [this](QWidget*, const TStrings& Files, TPoint DropPos) {
        // In the layout's coordinates, as the mouse events give them.
        if (OnDropFiles)
            OnDropFiles(this, Files, TPoint{DropPos.X - 10 * FOriginX, DropPos.Y - 10 * FOriginY});
    };
    FPreview->OnPaint = [this](QObject*) {
        if (OnPaint)
            OnPaint(this);
    };
    // Has to come last, as it positions the bars and the preview created above.
    ArrangeParts();
}

TLayoutWindow::~TLayoutWindow() = default;

// ---------------------------------------------------------------- properties

void TLayoutWindow::SetBevelInner(TBevelCut Value)
{
    FBevelInner = Value;
    ArrangeParts();
    update();
}

void TLayoutWindow::SetBevelOuter(TBevelCut Value)
{
    FBevelOuter = Value;
    ArrangeParts();
    update();
}

// The width is at least 1 even while both bevels are off, so a bevel switched on later is visible.
void TLayoutWindow::SetBevelWidth(int32_t Value)
{
    FBevelWidth = std::max(Value, 1);
    ArrangeParts();
    update();
}

void TLayoutWindow::SetBorderWidth(int32_t Value)
{
    FBorderWidth = std::max(Value, 0);
    ArrangeParts();
    update();
}

// Field is FRulerWidth or FRulerHeight. The value is limited before the comparison, so asking for
// 100 when the ruler already has 64 causes no new layout.
void TLayoutWindow::SetRulerSize(int32_t& Field, int32_t Value)
{
    Value = std::clamp(Value, 12, 64);
    if (Value != Field) {
        Field = Value;
        ArrangeParts();
        update();
    }
}

void TLayoutWindow::SetRulerWidth(int32_t Value)
{
    SetRulerSize(FRulerWidth, Value);
}

void TLayoutWindow::SetRulerHeight(int32_t Value)
{
    SetRulerSize(FRulerHeight, Value);
}

void TLayoutWindow::SetShowRuler(bool Value)
{
    if (Value != FShowRuler) {
        FShowRuler = Value;
        // INT32_MAX means that no mouse mark is shown. The old marks belong to the previous
        // arrangement, so they are dropped until the mouse moves again.
        FOldMousePosX = FOldMousePosY = INT32_MAX;
        ArrangeParts();
        update();
    }
}

// ArrangeParts keeps the strips of the bars free in both cases, so hiding them neither moves nor
// enlarges the preview and no new arrangement is needed.
void TLayoutWindow::SetShowScrollBars(bool Value)
{
    if (Value != FShowScrollBars) {
        FShowScrollBars = Value;
        FHorzScrollBar->setVisible(Value);
        FVertScrollBar->setVisible(Value);
    }
}

void TLayoutWindow::SetZoom(int32_t Value)
{
    Value = std::max(Value, 50);
    if (Value == FZoom)
        return;
    // The point in the middle of a scrolled view stays there.
    const int32_t Old = FZoom;
    // Whether an axis could be scrolled, and where its middle lay, must be read before the zoom
    // and the bar ranges change. Dividing by the old zoom makes the middle independent of it:
    // position 200 with a preview 400 pixels wide at zoom 100 gives (200 + 200) / 100 = 4.
    const bool ScrolledH = FHorzScrollBar->Max() > FHorzScrollBar->PageSize();
    const bool ScrolledV = FVertScrollBar->Max() > FVertScrollBar->PageSize();
    const double CentreX = (FHorzScrollBar->Position() + FPreview->width() / 2.0) / Old;
    const double CentreY = (FVertScrollBar->Position() + FPreview->height() / 2.0) / Old;
    FZoom = Value;
    update();
    // The preview needs the new zoom before UpdateScrollBars, which takes the ranges from its
    // print rectangle.
    FPreview->SetZoom(Value);
    UpdateScrollBars();
    const auto Follow = [Value](TScrollBar95* Bar, double Centre, int32_t Page) {
        // The last position still shows a full page: a maximum of 1000 with a page of 400 gives
        // 601. The middle 4 from the example above leads to 4 * 200 - 200 = 600 at zoom 200, which
        // is within that limit.
        const int32_t Last = std::max(Bar->Min(), Bar->Max() - std::max(Bar->PageSize() - 1, 0));
        Bar->SetPosition(std::clamp(int32_t(std::lround(Centre * Value - Page / 2.0)), Bar->Min(), Last));
    };
    // An axis that fitted the view before has no scrolled middle to keep and stays where
    // UpdateScrollBars leaves it.
    if (ScrolledH)
        Follow(FHorzScrollBar, CentreX, FPreview->width());
    if (ScrolledV)
        Follow(FVertScrollBar, CentreY, FPreview->height());
    // Taken from the bars once both have their final positions; the rulers are redrawn afterwards
    // because they are computed from these offsets.
    SetPreviewOffsets();
    RedrawRulers();
}

void TLayoutWindow::SetUnitText(const QString& Value)
{
    if (Value != FUnitText) {
        FUnitText = Value;
        update();
    }
}

void TLayoutWindow::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

// The frame is repainted too, since the rulers start at the preview's sheet rectangle, whose
// position is part of FrameKey.
void TLayoutWindow::SetCentered(bool Value)
{
    FPreview->SetCentered(Value);
    update();
}

void TLayoutWindow::SetUserBorderX(int32_t Value)
{
    FPreview->SetUserBorderX(Value);
    update();
}

void TLayoutWindow::SetUserBorderY(int32_t Value)
{
    FPreview->SetUserBorderY(Value);
    update();
}

void TLayoutWindow::SetUserHeight(int32_t Value)
{
    FPreview->SetUserHeight(Value);
    update();
}

void TLayoutWindow::SetUserWidth(int32_t Value)
{
    FPreview->SetUserWidth(Value);
    update();
}

// ---------------------------------------------------------------- methods

TRect TLayoutWindow::VisibleRect() const
{
    // Moves the four edges by the ruler origin, as the mouse events do, and keeps the size: with
    // FOriginX 5 a left edge of 0 becomes -50.
    TRect r = FPreview->VisibleRect();
    r.Left -= 10 * FOriginX;
    r.Right -= 10 * FOriginX;
    r.Top -= 10 * FOriginY;
    r.Bottom -= 10 * FOriginY;
    return r;
}

TGPRectF TLayoutWindow::GetVisibleRect() const
{
    const TRect r = VisibleRect();
    return TGPRectF(float(r.Left), float(r.Top), float(r.Width()), float(r.Height()));
}

// Passed on as the preview gives it, without the shift by the ruler origin that VisibleRect
// applies.
TRect TLayoutWindow::VisibleSheetRect() const
{
    return FPreview->VisibleSheetRect();
}

void TLayoutWindow::LayoutUpdate()
{
    FPreview->Invalidate();
}

// Sets the four values in one step and then refits the bar ranges, which depend on the resulting
// print size. The height comes before the width.
void TLayoutWindow::SetUserSize(int32_t Height, int32_t Width, int32_t BorderX, int32_t BorderY)
{
    FPreview->SetUserSize(Height, Width, BorderX, BorderY);
    UpdateScrollBars();
}

void TLayoutWindow::SetViewport(double Width, double Height, double OffsetX, double OffsetY)
{
    FPreview->SetViewport(Width, Height, OffsetX, OffsetY);
}

void TLayoutWindow::DrawSelectRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    FPreview->DrawSelectRect(Left, Top, Right, Bottom);
}

void TLayoutWindow::DrawSelectRect(const TRect& SelectRect)
{
    FPreview->DrawSelectRect(SelectRect);
}

// Gives the smaller of the two percentages, so that the tighter direction decides: print width 200
// against Breite 400 gives 50, print height 300 against Hoehe 300 gives 100, and the result is 50.
// The zoom is not set here, and SetZoom would raise a result below 50.
int32_t TLayoutWindow::OptimalZoom(double Breite, double Hoehe) const
{
    // Written as a negated comparison so that NaN is caught along with zero and negative sizes;
    // the current zoom is then returned unchanged.
    if (!(Breite > 0) || !(Hoehe > 0))
        return FZoom;
    return std::min(Round(FPreview->PrintWidth() / Breite * 100), Round(FPreview->PrintHeight() / Hoehe * 100));
}

void TLayoutWindow::MouseWheelDown(TShiftState Shift, const TPoint&)
{
    TScrollBar95* bar = (Shift & ssShift) ? FHorzScrollBar : FVertScrollBar;
    bar->SetPosition(bar->Position() + bar->singleStep());
    // The position is read back from the bar, so the preview gets what the bar accepted. The end
    // code makes the preview follow even when FUpdateRuler is off.
    Scroll(bar, scEndScroll, bar->Position());
}

void TLayoutWindow::MouseWheelUp(TShiftState Shift, const TPoint&)
{
    TScrollBar95* bar = (Shift & ssShift) ? FHorzScrollBar : FVertScrollBar;
    bar->SetPosition(bar->Position() - bar->singleStep());
    Scroll(bar, scEndScroll, bar->Position());
}

bool TLayoutWindow::PtInLayoutRect(int32_t X, int32_t Y) const
{
    return X >= 0 && X <= FPreview->PrintWidth() * 100 && Y >= 0 && Y <= FPreview->PrintHeight() * 100;
}

void TLayoutWindow::UpdateUserSize()
{
    // Derives the user size from the window: a client area 800 wide and 600 high gives height 60
    // and width 80, with fractions cut off.
    FPreview->SetUserSize(FClientRect.Height() / 10, FClientRect.Width() / 10);
    UpdateScrollBars();
}

// ---------------------------------------------------------------- parts and scrolling

void TLayoutWindow::ArrangeParts()
{
    // Works from the outside in. FClientRect starts as the area inside the border and the outer
    // bevel, the rulers and bars are placed against it, and then it is narrowed step by step until
    // it encloses the preview. Steps placed before the narrowing need the wide rectangle, so the
    // order matters. A border of 2 with a raised outer bevel of 1 gives b = 3.
    const int32_t b = FBorderWidth + (FBevelOuter != bvNone ? FBevelWidth : 0);
    FClientRect = TRect{b, b, width() - b, height() - b};
    FHRulerRect.Top = FClientRect.Top + 1;
    FHRulerRect.Bottom = FClientRect.Top + FRulerHeight - 2;
    FVRulerRect.Left = FClientRect.Left + 1;
    FVRulerRect.Right = FClientRect.Left + FRulerWidth - 2;
    // The bars begin where the preview's area begins, past the ruler and the inner bevel, but
    // FClientRect itself must not move yet because its right and bottom edges still place the
    // bars.
    int32_t l = FClientRect.Left;
    int32_t t = FClientRect.Top;
    if (FShowRuler) {
        l += FRulerWidth;
        t += FRulerHeight;
    }
    if (FBevelInner != bvNone) {
        l += FBevelWidth;
        t += FBevelWidth;
    }
    const int32_t strip = ScaleDpi(15);
    const int32_t thick = ScaleDpi(13);
    // A window smaller than its rulers and bars would give negative lengths, so they are cut off
    // at 0 here and for the preview below.
    FHorzScrollBar->setGeometry(l, FClientRect.Bottom - strip, std::max(0, FClientRect.Right - l - 2), thick);
    FVertScrollBar->setGeometry(FClientRect.Right - strip, t, thick, std::max(0, FClientRect.Bottom - t - strip));
    if (FShowRuler) {
        FClientRect.Left += FRulerWidth;
        FClientRect.Top += FRulerHeight;
    }
    // Takes slightly more than the 15 units of the bar strip, which leaves a gap between the bars
    // and the preview's frame.
    FClientRect.Right -= ScaleDpi(17);
    FClientRect.Bottom -= ScaleDpi(17);
    if (FBevelInner != bvNone) {
        FClientRect.Left += FBevelWidth;
        FClientRect.Top += FBevelWidth;
        FClientRect.Right -= FBevelWidth;
        FClientRect.Bottom -= FBevelWidth;
    }
    FPreview->setGeometry(FClientRect.Left + 1, FClientRect.Top + 1, std::max(0, FClientRect.Width() - 2),
                          std::max(0, FClientRect.Height() - 2));
    FPreview->Resize();
    // The long sides of the rulers follow the preview's actual geometry, so they can be set only
    // after it has been placed. The right and bottom values lie one past the last pixel.
    const QRect pg = FPreview->geometry();
    FHRulerRect.Left = pg.left();
    FHRulerRect.Right = pg.left() + pg.width();
    FVRulerRect.Top = pg.top();
    FVRulerRect.Bottom = pg.top() + pg.height();
    SetPreviewOffsets();
}

void TLayoutWindow::SetPreviewOffsets()
{
    FPreview->SetOffsetH(FHorzScrollBar->Position());
    FPreview->SetOffsetV(FVertScrollBar->Position());
}

void TLayoutWindow::UpdateScrollBars()
{
    // The ranges are the printed size in pixels at the current zoom and the pages are the
    // preview's size, so zoom, user size and geometry have to be set before this call. A bar is
    // enabled only when the print is larger than the page; one step is a tenth of the page, 40 for
    // a page of 400, and never 0.
    const TRect pr = FPreview->PrintRect();
    const struct
    {
        TScrollBar95* Bar;
        int32_t Max;
        int32_t Page;
    } bars[] = {{FHorzScrollBar, pr.Width(), FPreview->width()}, {FVertScrollBar, pr.Height(), FPreview->height()}};
    for (const auto& b : bars) {
        b.Bar->SetPageSize(b.Page);
        b.Bar->SetMax(b.Max);
        b.Bar->SetPageSize(b.Page);
        b.Bar->setEnabled(b.Max > b.Page);
        b.Bar->setSingleStep(std::max(1, b.Page / 10));
    }
}

void TLayoutWindow::Scroll(TScrollBar95* Bar, TScrollCode Code, int32_t Pos)
{
    // While the thumb is dragged the preview follows only if FUpdateRuler is set; otherwise it
    // waits for one of the two codes that end a scroll.
    if (FUpdateRuler || Code == scEndScroll || Code == scPosition) {
        if (Bar == FHorzScrollBar)
            FPreview->SetOffsetH(Pos);
        else
            FPreview->SetOffsetV(Pos);
        RedrawRulers();
    }
    // The owner's handler hears of each step, also of those the preview skipped. It receives a
    // copy of the position, so changing it does not move the bar.
    const TScrollEvent& handler = Bar == FHorzScrollBar ? OnHorzScroll : OnVertScroll;
    if (handler) {
        int32_t pos = Pos;
        handler(Bar, Code, pos);
    }
}

void TLayoutWindow::resizeEvent(QResizeEvent*)
{
    GuardEvent("layout window", "resize", [&] {
        // The preview gets its new size first, because UpdateScrollBars uses that size as the
        // page.
        ArrangeParts();
        UpdateScrollBars();
    });
}

void TLayoutWindow::wheelEvent(QWheelEvent* e)
{
    GuardEvent("layout window", "wheel", [&] {
        TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
        // A purely horizontal wheel movement is treated as one with Shift held, which selects the
        // horizontal bar, and Ctrl is removed from it.
        if (e->angleDelta().y() == 0)
            shift = TShiftState((shift & ~ssCtrl) | ssShift);
        const QPoint pos = e->position().toPoint();
        // Only the sign counts: each event moves the bar by one single step, however large the
        // delta is, and a delta of 0 in both directions moves nothing.
        const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
        if (delta < 0)
            MouseWheelDown(shift, TPoint{pos.x(), pos.y()});
        else if (delta > 0)
            MouseWheelUp(shift, TPoint{pos.x(), pos.y()});
    });
    // Stands outside the guarded body, so the event is accepted even after an exception and does
    // not travel on to the parent widget.
    e->accept();
}

// ---------------------------------------------------------------- rulers

int32_t TLayoutWindow::PxX(double X) const
{
    // Turns a ruler position into a pixel of the scrolled sheet: X 100 at scale 4 and zoom 50 is
    // 200, and an offset of 30 leaves 170. The place of the preview and of the sheet within it is
    // not included; callers add both.
    return Round(X * FPreview->ScaleX() * FZoom / 100.0) - FPreview->OffsetH();
}

int32_t TLayoutWindow::PxY(double Y) const
{
    return Round(Y * FPreview->ScaleY() * FZoom / 100.0) - FPreview->OffsetV();
}

// Chooses the spacing from the room a number needs. Only differences of PxX are used, so the
// scroll offset cancels out. On a print wider than 500, at 1 pixel per unit and with five digits
// 35 pixels wide, 20 pixels are too few, but 100 and 50 are enough, which gives {10, 50, 50, 50}.
TRulerSpacing TLayoutWindow::HRulerSpacing() const
{
    const QFontMetrics fm(font());
    const int32_t w5 = fm.horizontalAdvance(QStringLiteral("00000"));
    const int32_t w3 = fm.horizontalAdvance(QStringLiteral("000"));
    if (FPreview->PrintWidth() > 500 && PxX(30) - PxX(10) < w5) {
        if (PxX(200) - PxX(100) < w5)
            return {10, 50, 100, 200};
        if (PxX(100) - PxX(50) < w5)
            return {10, 50, 100, 100};
        return {10, 50, 50, 50};
    }
    TRulerSpacing s;
    // On smaller prints three digits are the measure: with 21 pixels for them, 1.5 pixels per unit
    // give 15 and 30, so each 20 is labelled; 1 pixel per unit gives 10 and 20, so it is each 50.
    if (PxX(20) - PxX(10) < w3)
        s.Label = PxX(30) - PxX(10) < w3 ? 50 : 20;
    return s;
}

// Works like HRulerSpacing, but the room needed is the height of a line plus 4 pixels, since the
// numbers stand below one another here.
TRulerSpacing TLayoutWindow::VRulerSpacing() const
{
    const QFontMetrics fm(font());
    const int32_t h = fm.boundingRect(QStringLiteral("X")).height() + 4;
    if (FPreview->PrintHeight() > 500 && PxY(30) - PxY(10) < h)
        return {10, 50, 100, PxY(200) - PxY(100) < h ? 200 : 100};
    TRulerSpacing s;
    if (PxY(20) - PxY(10) < h)
        s.Label = PxY(30) - PxY(10) < h ? 50 : 20;
    return s;
}

namespace {

enum TRulerTick { rtNone, rtShort, rtLong };

// The tick at Pos; where the steps lie no more than 3 pixels apart (StepPx), only the middle and
// long ones, the middle ones short.
TRulerTick RulerTick(int32_t Pos, const TRulerSpacing& Sp, int32_t StepPx)
{
    // With Middle 50 and Long 100, wide steps give 30 a short tick and both 50 and 100 a long one;
    // with steps of 2 pixels 30 has none, 50 a short and 100 a long one. Positions left of the
    // origin work too, as the remainder of a negative multiple is also 0.
    if (Pos % Sp.Middle != 0)
        return StepPx > 3 ? rtShort : rtNone;
    if (Pos % Sp.Long != 0)
        return StepPx > 3 ? rtLong : rtShort;
    return rtLong;
}

} // namespace

void TLayoutWindow::DrawHRuler(QPainter& P, bool Fill)
{
    // Reaches 5 pixels further left than the ruler, so that a number centred on the first tick has
    // room. RedrawRulers must use the same rectangle, or parts of old digits would stay on screen.
    const QRect clip = ToQRect(FHRulerRect).adjusted(-5, 0, 0, 0);
    P.save();
    P.setClipRect(clip);
    if (Fill)
        P.fillRect(clip, ColorOf(FColor));
    P.setPen(QPen(Qt::black, 1));
    const QFontMetrics fm(font());
    const TRulerSpacing sp = HRulerSpacing();
    // The edge of the inner bevel that faces the ruler; the ticks end 3 pixels before it and the
    // numbers stand beyond their outer ends.
    const int32_t base = FClientRect.Top - FBevelWidth;
    const int32_t sheetLeft = std::max(0, FPreview->SheetRect().Left);
    // PxX subtracts the scroll offset; adding it again leaves the plain width of one step in
    // pixels.
    const int32_t s = PxX(sp.Step) + FPreview->OffsetH();
    // Starts at minus the origin so that 0 falls on it: with FOriginX 20 the first positions are
    // -20, -10 and 0, and the 0 is drawn at PxX(20).
    for (int32_t x = -FOriginX; x <= FPreview->PrintWidth() - FOriginX; x += sp.Step) {
        int32_t px = PxX(x + FOriginX) + FClientRect.Left + 1;
        if (px > FHRulerRect.Right)
            break;
        px += sheetLeft;
        const TRulerTick tick = RulerTick(x, sp, s);
        if (tick != rtNone)
            P.drawLine(px, tick == rtLong ? base - 8 : base - 5, px, base - 3);
        if (x % sp.Long == 0 && x % sp.Label == 0) {
            const QString text = QString::number(x / 10);
            const int32_t tw = fm.horizontalAdvance(text);
            // The box serves only to test the left and right ends and is therefore 1 pixel high; a
            // number that does not fit completely between the clip edges is left out.
            const QRect box(px - tw / 2, base - 10, tw, 1);
            if (box.left() >= clip.left() && box.right() <= clip.right())
                P.drawText(QPoint(box.left(), base - 9 - fm.descent()), text);
        }
    }
    P.restore();
}

void TLayoutWindow::DrawVRuler(QPainter& P, bool Fill)
{
    // Extended upwards by 10 pixels, half the height of a number's box, so that the number at the
    // first tick is not cut off.
    const QRect clip = ToQRect(FVRulerRect).adjusted(0, -10, 0, 0);
    P.save();
    P.setClipRect(clip);
    if (Fill)
        P.fillRect(clip, ColorOf(FColor));
    P.setPen(QPen(Qt::black, 1));
    const QFontMetrics fm(font());
    const TRulerSpacing sp = VRulerSpacing();
    const int32_t base = FClientRect.Left - FBevelWidth;
    const int32_t sheetTop = std::max(0, FPreview->SheetRect().Top);
    const int32_t s = PxY(sp.Step) + FPreview->OffsetV();
    for (int32_t y = -FOriginY; y <= FPreview->PrintHeight() - FOriginY; y += sp.Step) {
        const int32_t py = PxY(y + FOriginY) + FClientRect.Top + 1 + sheetTop;
        const TRulerTick tick = RulerTick(y, sp, s);
        if (tick != rtNone)
            P.drawLine(tick == rtLong ? base - 8 : base - 5, py, base - 3, py);
        if (y % sp.Long == 0 && y % sp.Label == 0) {
            const QRect box(clip.left() + 1, py - 10, base - 10 - clip.left() - 1, 20);
            const QString text = QString::number(y / 10);
            // A number wider than the ruler is written smaller, never cut at the ruler's edge.
            const int32_t tw = fm.horizontalAdvance(text);
            // The first guess scales the font by the ratio of the widths: 12 pixels for a text of
            // 20 in a box of 15 gives 9. Text width does not shrink exactly with the font size, so
            // the loop then goes down pixel by pixel, but not below 6.
            if (tw > box.width() && box.width() > 0) {
                QFont small = font();
                small.setPixelSize(std::max(6, QFontInfo(font()).pixelSize() * box.width() / tw));
                while (small.pixelSize() > 6 && QFontMetrics(small).horizontalAdvance(text) > box.width())
                    small.setPixelSize(small.pixelSize() - 1);
                P.setFont(small);
            }
            P.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
            // Undoes a reduced font, so that the next number starts from the window's font again.
            P.setFont(font());
        }
        // Positions grow downwards, so nothing after this one can be visible.
        if (py > height())
            break;
    }
    P.restore();
}

void TLayoutWindow::RedrawRulers()
{
    if (FShowRuler) {
        // Only the ruler strips are requested, widened exactly like the clips in DrawHRuler and
        // DrawVRuler, which keeps mouse movements from repainting the whole frame.
        update(ToQRect(FHRulerRect).adjusted(-5, 0, 0, 0));
        update(ToQRect(FVRulerRect).adjusted(0, -10, 0, 0));
    }
}

// Dotted inverted lines across both rulers; drawn on the frame's picture at each paint.
void TLayoutWindow::DrawMouseMarks()
{
    RedrawRulers();
}

void TLayoutWindow::PreviewMouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
    // The mouse position is divided by the scale to get ruler units: 1500 at scale 10 is 150. At
    // least 1 keeps the division valid.
    const int32_t scale = std::max(1, FPreview->PrintScale());
    if (X >= 0 && X <= FPreview->PrintWidth() * scale && Y >= 0 && Y <= FPreview->PrintHeight() * scale) {
        // Stored in window pixels with the same sheet shift as the ticks; the one pixel that the
        // ticks add is added in paintEvent.
        FOldMousePosX = PxX(double(X) / scale) + FClientRect.Left + std::max(0, FPreview->SheetRect().Left);
        FOldMousePosY = PxY(double(Y) / scale) + FClientRect.Top + std::max(0, FPreview->SheetRect().Top);
        FPreview->SetMouseCapture(true);
    } else {
        // Outside the print the marks disappear, but the owner's move handler below is still
        // called.
        FOldMousePosX = FOldMousePosY = INT32_MAX;
    }
    DrawMouseMarks();
    if (OnLayoutMouseMove)
        OnLayoutMouseMove(this, Shift, X - 10 * FOriginX, Y - 10 * FOriginY);
}

void TLayoutWindow::PreviewMouseLeaving()
{
    FOldMousePosX = FOldMousePosY = INT32_MAX;
    DrawMouseMarks();
    if (OnLayoutMouseLeaving)
        OnLayoutMouseLeaving(this);
}

// ---------------------------------------------------------------- painting

QByteArray TLayoutWindow::FrameKey() const
{
    // Everything the frame's picture shows; the mouse marks are not part of it.
    const TPreview* p = FPreview;
    const TRect sr = p->SheetRect();
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    // Whatever is newly drawn into the frame's picture has to be added here, otherwise paintEvent
    // keeps showing the old picture after it changes. The scroll offsets and the sheet corner are
    // included because they move the ruler ticks.
    out << width() << height() << FZoom << FColor << FShowRuler << int(FBevelInner) << int(FBevelOuter)
        << FBevelWidth << FBorderWidth << FRulerWidth << FRulerHeight << FUnitText << FOriginX << FOriginY
        << p->ScaleX() << p->ScaleY() << p->OffsetH() << p->OffsetV() << p->PrintWidth() << p->PrintHeight()
        << sr.Left << sr.Top << font().toString();
    return key;
}

void TLayoutWindow::paintEvent(QPaintEvent* e)
{
    GuardEvent("layout window", "paint", [&] {
        if (FFirstShow)
            UpdateScrollBars();
        const QByteArray key = FrameKey();
        // The picture is drawn anew only when its content or the window size has changed; a mere
        // mouse movement reuses it.
        if (key != FFrameKey || FFrame.size() != size()) {
            FFrameKey = key;
            FFrame = QImage(size(), QImage::Format_RGB32);
            QPainter p(&FFrame);
            p.setFont(font());
            p.fillRect(rect(), ColorOf(FColor));
            if (FBevelOuter != bvNone)
                Bevel(p, rect(), FBevelOuter, FBevelWidth);
            // ArrangeParts has already taken this bevel's width off FClientRect, so the bevel is
            // drawn around that rectangle and not inside it.
            if (FBevelInner != bvNone)
                Bevel(p, ToQRect(FClientRect).adjusted(-FBevelWidth, -FBevelWidth, FBevelWidth, FBevelWidth),
                      FBevelInner, FBevelWidth);
            if (FShowRuler) {
                p.setPen(Qt::black);
                const QFontMetrics fm(font());
                p.drawText(QPoint(FVRulerRect.Left + 1, FHRulerRect.Top + 1 + fm.ascent()), FUnitText);
                // The background has been filled above; filling again would erase the unit text in
                // the corner where the widened ruler clips overlap it.
                DrawHRuler(p, false);
                DrawVRuler(p, false);
            }
        }
        // The copy shares its pixels with FFrame until a painter opens on it and detaches it, so
        // the marks never get into the kept picture and need no erasing.
        QImage shown = FFrame;
        if (FShowRuler && (FOldMousePosX != INT32_MAX || FOldMousePosY != INT32_MAX)) {
            // The mouse marks invert what lies under them.
            QPainter p(&shown);
            // This mode ignores the pen's colour and inverts the pixels beneath, so the dotted
            // lines stand out on light and dark ground alike.
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            if (FOldMousePosX != INT32_MAX)
                p.drawLine(FOldMousePosX + 1, FHRulerRect.Top, FOldMousePosX + 1, FHRulerRect.Bottom - 1);
            if (FOldMousePosY != INT32_MAX)
                p.drawLine(FVRulerRect.Left, FOldMousePosY + 1, FVRulerRect.Right - 1, FOldMousePosY + 1);
        }
        QPainter p(this);
        // Source and target are the same rectangle, so only the exposed part is copied to the
        // window.
        p.drawImage(e->rect(), shown, e->rect());
    });
}

// ---------------------------------------------------------------- the document's repaint requests

TLayoutPreviewService::TLayoutPreviewService(TLayoutWindow* Window, TPainter* Painter)
    : FWindow(Window), FPainter(Painter)
{
}

// Without a window each request is dropped, and the callers rely on this test before they use
// FWindow.
bool TLayoutPreviewService::Serves(TPreviewHandle* Preview) const
{
    // Fields and layers name the window's canvas control; none names every view.
    return FWindow && (!Preview || Preview == FWindow->Preview());
}

// The area is ignored: the whole preview is invalidated even for a small change.
void TLayoutPreviewService::Invalidate(TPreviewHandle* Preview, const TGPRectF&)
{
    if (Serves(Preview))
        FWindow->LayoutUpdate();
}

void TLayoutPreviewService::Repaint(TPreviewHandle* Preview)
{
    if (Serves(Preview))
        FWindow->Preview()->PaintNow();
}

void TLayoutPreviewService::StartLineMoving(TPreviewHandle* Preview)
{
    // The painter is optional, so it is tested separately here and in EndLineMoving; without one
    // the request has no effect.
    if (Serves(Preview) && FPainter)
        FPainter->StartLineMoving(true);
}

void TLayoutPreviewService::EndLineMoving(TPreviewHandle* Preview)
{
    if (Serves(Preview) && FPainter)
        FPainter->EndLineMoving();
}
