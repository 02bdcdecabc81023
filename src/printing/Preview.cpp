/*
 * Fits a page, taken from the printer or from user dimensions, into a widget and keeps it as a
 * finished picture that paint events copy to the screen. Changes of page, zoom or size go through
 * CalcLayout, which derives scales and rectangles and then calls PaintNow; colour and scroll
 * changes go straight to PaintNow. PaintBuffer draws background and sheet into FBuffer and lets
 * OnPaint add the content. Feedback outlines live apart in FOverlay, which paintEvent lays over a
 * copy of the buffer. Mouse and drop positions run through the inverse of the paint mapping unless
 * raw positions are asked for.
 */
#include "printing/Preview.h"

#include "foundation/Basics.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/StringList.h"
#include "platform/print/PrinterBackend.h"
#include "platform/win/MarkCanvas.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/QtTypes.h"
#include "platform/win/SystemInfo.h"
#include "printing/GuardEvent.h"
#include "printing/PelPrinters.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>

namespace {

// The page of the program's printer in its device caps; none without a usable printer.
std::optional<TPrinterPageCaps> ProgramPrinterPage()
{
    if (!PrinterAvailable())
        return std::nullopt;
    try {
        TPrinter* printer = GlobalPrinter();
        TPrinterPageCaps caps;
        caps.LogPixelsX = printer->XResolution();
        caps.LogPixelsY = printer->YResolution();
        // Both resolutions are divisors below and in CalcLayout, so a printer reporting zero or
        // less counts as having no page.
        if (caps.LogPixelsX <= 0 || caps.LogPixelsY <= 0)
            return std::nullopt;
        caps.PhysicalWidth = printer->PhysWidth();
        caps.PhysicalHeight = printer->PhysHeight();
        caps.PhysicalOffsetX = printer->PhysOffsetX();
        caps.PhysicalOffsetY = printer->PhysOffsetY();
        // The printable size arrives in dots and is turned into whole millimetres: 4800 dots at
        // 600 per inch are 203.2, stored as 203.
        caps.HorzSize = Round(printer->HorzRes() * 25.4 / caps.LogPixelsX);
        caps.VertSize = Round(printer->VertRes() * 25.4 / caps.LogPixelsY);
        return caps;
    } catch (const std::exception&) {
        // A printer that throws while being queried is treated like a missing one, so callers have
        // a single failure case to handle.
        return std::nullopt;
    }
}

// Returns a reference to the one source shared by all previews, so SetPrinterPageSource can assign
// through it. It starts empty and is created on first use.
TPrinterPageSource& PageSource()
{
    static TPrinterPageSource source;
    return source;
}

// An installed source replaces the program's printer entirely: if it returns none, the real
// printer is not asked instead. The source is called anew each time; nothing is cached here.
std::optional<TPrinterPageCaps> PrinterPageCaps()
{
    return PageSource() ? PageSource()() : ProgramPrinterPage();
}

} // namespace

void SetPrinterPageSource(TPrinterPageSource Source)
{
    // Existing previews are not notified. They meet the new source when they next lay out with the
    // printer page on, or when SetPrinterPage changes its value.
    PageSource() = std::move(Source);
}

TPreview::TPreview(QWidget* AOwner) : QWidget(AOwner)
{
    // Qt no longer clears the background with this attribute, so paintEvent has to cover the whole
    // widget, which it does by drawing the full buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and OnMouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    resize(ScaleDpi(105), ScaleDpi(105));
    // Buffer and overlay must both exist before CalcLayout runs, because it compares the buffer's
    // size and ends in PaintNow, which draws into it.
    FBuffer = std::make_unique<TBitmap>(width(), height(), pf24bit);
    NewOverlay();
    try {
        // Starts on the printer's page when there is one; a source that throws leaves the preview
        // on the user dimensions.
        FPrinterPage = PrinterPageCaps().has_value();
    } catch (const std::exception&) {
        FPrinterPage = false;
    }
    CalcLayout();
}

// Defaulted here rather than in the header, where TMarkCanvas is only forward declared and
// unique_ptr could not delete it.
TPreview::~TPreview() = default;

void TPreview::NewOverlay()
{
    // Discards every outline drawn so far. The old object is destroyed, so a pointer obtained
    // earlier from Canvas() must not be kept across a repaint or resize.
    FOverlay = std::make_unique<TMarkCanvas>(size());
}

// ---------------------------------------------------------------- properties

void TPreview::SetTransparent(bool Value)
{
    if (Value != FTransparent) {
        FTransparent = Value;
        PaintNow();
    }
}

void TPreview::SetSheetColor(TColor Value)
{
    if (Value != FSheetColor) {
        FSheetColor = Value;
        PaintNow();
    }
}

void TPreview::SetShowPrintRect(bool Value)
{
    if (Value != FShowPrintRect) {
        FShowPrintRect = Value;
        PaintNow();
    }
}

void TPreview::SetColor(TColor Value)
{
    if (Value != FColor) {
        FColor = Value;
        PaintNow();
    }
}

void TPreview::SetPrinterPage(bool Value)
{
    if (Value == FPrinterPage)
        return;
    // Turning the printer page on succeeds only if a page can be had now; otherwise the flag stays
    // false and the user dimensions remain in force, so callers should read PrinterPage() back.
    FPrinterPage = Value && PrinterPageCaps().has_value();
    CalcLayout();
}

void TPreview::SetUserHeight(int32_t Value)
{
    // At least 1, because the page height is a divisor in CalcLayout.
    Value = std::max(Value, 1);
    if (Value != FUserHeight) {
        FUserHeight = Value;
        // While the printer page is shown the new value is merely stored; it takes effect when
        // SetPrinterPage(false) lays out again.
        if (!FPrinterPage)
            CalcLayout();
    }
}

void TPreview::SetUserWidth(int32_t Value)
{
    Value = std::max(Value, 1);
    if (Value != FUserWidth) {
        FUserWidth = Value;
        if (!FPrinterPage)
            CalcLayout();
    }
}

void TPreview::SetUserBorderX(int32_t Value)
{
    if (Value != FUserBorderX) {
        FUserBorderX = Value;
        if (!FPrinterPage)
            CalcLayout();
    }
}

void TPreview::SetUserBorderY(int32_t Value)
{
    if (Value != FUserBorderY) {
        FUserBorderY = Value;
        if (!FPrinterPage)
            CalcLayout();
    }
}

void TPreview::SetUserOffsetX(int32_t Value)
{
    if (Value != FUserOffsetX) {
        FUserOffsetX = Value;
        // The user offset shifts the mapping's origin but enters no scale or rectangle, so a
        // repaint is enough and no layout is needed.
        PaintNow();
    }
}

void TPreview::SetUserOffsetY(int32_t Value)
{
    if (Value != FUserOffsetY) {
        FUserOffsetY = Value;
        PaintNow();
    }
}

void TPreview::SetCentered(bool Value)
{
    if (Value != FCentered) {
        FCentered = Value;
        CalcLayout();
    }
}

void TPreview::SetZoom(int32_t Value)
{
    // Zoom is a percentage with a floor of 50 and no upper limit here; the floor also keeps
    // FFaktor, a divisor in the conversions, above zero.
    Value = std::max(Value, 50);
    if (Value != FZoom) {
        FZoom = Value;
        CalcLayout();
    }
}

void TPreview::SetOffsetH(int32_t Value)
{
    if (Value != FOffsetH) {
        FOffsetH = Value;
        PaintNow();
    }
}

void TPreview::SetOffsetV(int32_t Value)
{
    if (Value != FOffsetV) {
        FOffsetV = Value;
        PaintNow();
    }
}

void TPreview::SetAcceptFiles(bool Value)
{
    if (Value != FAcceptFiles) {
        FAcceptFiles = Value;
        setAcceptDrops(Value);
    }
}

void TPreview::SetMouseCapture(bool Value)
{
    // Sets a flag and does not grab the mouse. It arms a single OnMouseLeaving, fired by
    // mouseMoveEvent or leaveEvent, whichever notices the exit first.
    FMouseCapture = Value;
}

TCanvas* TPreview::PaintCanvas()
{
    if (FOwnerCanvas)
        return FOwnerCanvas;
    // Outside OnPaint the caller draws into the buffer after this returns; the queued update shows
    // the result. The next PaintBuffer paints over such drawing.
    update();
    return FBuffer->Canvas();
}

// ---------------------------------------------------------------- layout

void TPreview::SetUserSize(int32_t Height, int32_t Width)
{
    Height = std::max(Height, 1);
    Width = std::max(Width, 1);
    if (Height == FUserHeight && Width == FUserWidth)
        return;
    FUserHeight = Height;
    FUserWidth = Width;
    if (!FPrinterPage)
        CalcLayout();
}

void TPreview::SetUserSize(int32_t Height, int32_t Width, int32_t BorderX, int32_t BorderY)
{
    // All four values are stored before one layout, where the single setters would each lay out
    // and repaint. Unlike the two-argument form there is no early exit for unchanged values, and
    // SetViewport relies on that to get its offsets shown with user dimensions.
    FUserHeight = std::max(Height, 1);
    FUserWidth = std::max(Width, 1);
    FUserBorderX = BorderX;
    FUserBorderY = BorderY;
    if (!FPrinterPage)
        CalcLayout();
}

void TPreview::SetViewport(double Width, double Height, double OffsetX, double OffsetY)
{
    // Written straight to the fields, bypassing the setters, so that no picture is painted with
    // new offsets and the old page size.
    FUserOffsetX = Round(OffsetX);
    FUserOffsetY = Round(OffsetY);
    SetUserSize(Round(Height), Round(Width), 0, 0);
}

void TPreview::Resize()
{
    CalcLayout();
}

void TPreview::CalcLayout()
{
    std::optional<TPrinterPageCaps> caps;
    if (FPrinterPage)
        caps = PrinterPageCaps();
    if (caps && caps->LogPixelsX > 0 && caps->LogPixelsY > 0) {
        // Dots become whole millimetres: 4960 dots at 600 per inch are 209.97, so the page is 210
        // wide.
        FPageWidth = Round(caps->PhysicalWidth * 25.4 / caps->LogPixelsX);
        FPageHeight = Round(caps->PhysicalHeight * 25.4 / caps->LogPixelsY);
        FOffsetX = Round(caps->PhysicalOffsetX * 25.4 / caps->LogPixelsX);
        FOffsetY = Round(caps->PhysicalOffsetY * 25.4 / caps->LogPixelsY);
        FPrintWidth = caps->HorzSize;
        FPrintHeight = caps->VertSize;
    } else {
        FPageWidth = FUserWidth;
        FPageHeight = FUserHeight;
        FOffsetX = FUserBorderX;
        FOffsetY = FUserBorderY;
        // The border counts on both sides: a width of 100 with a border of 5 leaves 90 to print
        // on.
        FPrintWidth = FUserWidth - 2 * FUserBorderX;
        FPrintHeight = FUserHeight - 2 * FUserBorderY;
    }
    const int32_t w = width();
    const int32_t h = height();
    // A printer page narrower than half a millimetre would divide by zero below.
    if (h == 8 || FPageHeight == 0 || FPageWidth <= 0)
        return;
    // Compares the page's proportions with those of the control less 8 pixels; the tighter side
    // sets the size and the other follows from r. In a control of 105 by 105, a page of 200 by 100
    // has r = 2 against 1, so FDx is 97 and FDy 48.5.
    const double r = double(FPageWidth) / FPageHeight;
    if (r > double(w - 8) / (h - 8)) {
        FDx = w - 8;
        FDy = FDx / r;
    } else {
        FDy = h - 8;
        FDx = FDy * r;
    }
    FFaktor = FZoom / 100.0;
    // FScale already contains the zoom, while FScaleX and FScaleY below do not. Code using the
    // latter has to apply FFaktor itself, as DistX and SheetMapping do.
    FScale = FDy / FPageHeight * FFaktor;
    int32_t c = 0;
    int32_t d = 0;
    if (FCentered) {
        // With FDx at 97 in a control 105 wide, c is 4 at zoom 100. Once the zoomed page outgrows
        // the control, c turns negative.
        c = Round((w - FDx * FFaktor) / 2);
        d = Round((h - FDy * FFaktor) / 2);
    }
    // The shown sheet never starts left of or above the control, and its size is capped at the
    // control's. A zoomed page is therefore moved under this rectangle by the scroll offsets.
    const int32_t left = std::max(0, c);
    const int32_t top = std::max(0, d);
    FSheetRect = TRect{left, top, left + std::min(w, Round(FDx * FFaktor)), top + std::min(h, Round(FDy * FFaktor))};
    FScaleX = FDx / FPageWidth;
    FScaleY = FDy / FPageHeight;
    const int32_t pl = c + Round(FOffsetX * FScale);
    const int32_t pt = d + Round(FOffsetY * FScale);
    FPrintRect = TRect{pl, pt, pl + Round(FPrintWidth * FScale), pt + Round(FPrintHeight * FScale)};
    // Buffer and overlay are replaced together, since paintEvent lays one over the other pixel by
    // pixel. The minimum of 1 keeps the buffer a valid image when the widget has no extent.
    if (FBuffer->Width() != w || FBuffer->Height() != h) {
        FBuffer->SetSize(std::max(w, 1), std::max(h, 1));
        NewOverlay();
    }
    PaintNow();
}

// ---------------------------------------------------------------- conversions

int32_t TPreview::DistX(double A) const
{
    // Turns a pixel distance into sheet coordinates: 97 pixels at ScaleX 0.97, zoom 100 and
    // PrintScale 100 give 10000. Before a first successful layout the scale is 0, and the result
    // is 0 instead of a division by zero.
    return FScaleX > 0 ? Round(A * FPrintScale / FScaleX / FFaktor) : 0;
}

int32_t TPreview::DistY(double A) const
{
    return FScaleY > 0 ? Round(A * FPrintScale / FScaleY / FFaktor) : 0;
}

int32_t TPreview::MouseXToMM(int32_t X) const
{
    // Scrolling is added and the sheet's corner subtracted before scaling, so with no offsets and
    // SheetRect.Left at 4, pixel 4 gives 0 and pixel 101 gives 10000 at the scale above.
    return FUserOffsetX * FPrintScale + DistX(X + FOffsetH - FSheetRect.Left);
}

int32_t TPreview::MouseYToMM(int32_t Y) const
{
    return FUserOffsetY * FPrintScale + DistY(Y + FOffsetV - FSheetRect.Top);
}

TPoint TPreview::SheetPosToWinPos(const TPoint& P) const
{
    // Converts a distance from the sheet's corner: neither the corner, the scroll offset nor the
    // user offset is added. Use SheetMapping for a real window position.
    return TPoint{Round(P.X * FScaleX / FPrintScale * FFaktor), Round(P.Y * FScaleY / FPrintScale * FFaktor)};
}

TRect TPreview::SheetRectToWinRect(const TRect& R) const
{
    const TPoint a = SheetPosToWinPos(TPoint{R.Left, R.Top});
    const TPoint b = SheetPosToWinPos(TPoint{R.Right, R.Bottom});
    return TRect{a.X, a.Y, b.X, b.Y};
}

TRect TPreview::VisibleSheetRect() const
{
    return TRect{DistX(FSheetRect.Left - FOffsetH), DistY(FSheetRect.Top - FOffsetV),
                 DistX(FSheetRect.Right - FOffsetH), DistY(FSheetRect.Bottom - FOffsetV)};
}

float TPreview::GetOffsetH() const
{
    // The scroll offset in sheet coordinates, left unrounded, unlike the results of DistX.
    return FScaleX > 0 ? float(FOffsetH * FPrintScale / FScaleX / FFaktor) : 0;
}

float TPreview::GetOffsetV() const
{
    return FScaleY > 0 ? float(FOffsetV * FPrintScale / FScaleY / FFaktor) : 0;
}

TRect TPreview::PageRect() const
{
    // Running the pixel corners through the mouse conversion brings in scroll and user offsets, so
    // the result is the sheet area now in view, in the coordinates OnPaint draws with.
    return TRect{MouseXToMM(FSheetRect.Left), MouseYToMM(FSheetRect.Top), MouseXToMM(FSheetRect.Right),
                 MouseYToMM(FSheetRect.Bottom)};
}

TRect TPreview::VisibleRect() const
{
    return TRect{MouseXToMM(FPrintRect.Left), MouseYToMM(FPrintRect.Top), MouseXToMM(FPrintRect.Right),
                 MouseYToMM(FPrintRect.Bottom)};
}

// ---------------------------------------------------------------- mapping

TSheetMapping TPreview::SheetMapping() const
{
    TSheetMapping m;
    // SetPrintScale takes any value, so it is held at 1 or more before it divides.
    const double ps = std::max(1, FPrintScale);
    m.ScaleX = FScaleX * FFaktor / ps;
    m.ScaleY = FScaleY * FFaktor / ps;
    // The origin is the pixel where sheet coordinate 0 falls. A user offset moves it away from the
    // sheet's corner: at ScaleX 0.0097 and PrintScale 100, an offset of 10 puts it 9.7 pixels
    // further left.
    m.OrgX = FSheetRect.Left - FOffsetH - double(FUserOffsetX) * ps * m.ScaleX;
    m.OrgY = FSheetRect.Top - FOffsetV - double(FUserOffsetY) * ps * m.ScaleY;
    m.Width = width();
    m.Height = height();
    return m;
}

QTransform TPreview::Mapping(const TRect* RotRect) const
{
    const TSheetMapping m = SheetMapping();
    const QTransform t(m.ScaleX, 0, 0, m.ScaleY, m.OrgX, m.OrgY);
    if (!RotRect)
        return t;
    // Turned by 180 degrees: the rectangle's far corner lands where its near one was.
    const QPointF corner = t.map(QPointF(RotRect->Right, RotRect->Bottom));
    const double winX = double(FUserOffsetX) * std::max(1, FPrintScale);
    const double winY = double(FUserOffsetY) * std::max(1, FPrintScale);
    // Negative scales turn the picture. With no user offset, origin 4, scale 0.0097 and Right =
    // 10000, the corner is pixel 101; sheet 0 then falls on 101 and sheet 10000 on 4.
    return QTransform(-m.ScaleX, 0, 0, -m.ScaleY, Round(corner.x()) + winX * m.ScaleX,
                      Round(corner.y()) + winY * m.ScaleY);
}

// The overlay's integer extents carry the mapping to a hundredth of a pixel.
constexpr int32_t kExtentPrecision = 100;

void TPreview::PrepareCanvas(const TRect* RotRect)
{
    // Pixels of the zoomed page per inch of paper: 97 pixels over 100 millimetres are about 24.6.
    FPixelsPerInch = FPageHeight > 0 ? FDy * FZoom / 100.0 / (FPageHeight / 25.4) : 0;
    // Window and viewport extents carry the same factor, so it cancels out in the ratio; without
    // it, 48.5 pixels would have to be rounded to a whole number and the scale would drift.
    const int32_t viewW = Round(FDx * FFaktor * kExtentPrecision);
    const int32_t viewH = Round(FDy * FFaktor * kExtentPrecision);
    const TSheetMapping m = SheetMapping();
    TMarkCanvas& c = *FOverlay;
    c.SetWindowExt(FPageWidth * FPrintScale * kExtentPrecision, FPageHeight * FPrintScale * kExtentPrecision);
    c.SetViewportExt(viewW, viewH);
    c.SetViewportOrg(Round(m.OrgX + FUserOffsetX * FPrintScale * m.ScaleX),
                     Round(m.OrgY + FUserOffsetY * FPrintScale * m.ScaleY));
    c.SetWindowOrg(FUserOffsetX * FPrintScale, FUserOffsetY * FPrintScale);
    if (RotRect) {
        // The far corner must be taken through the upright mapping, so this comes before the
        // extents change sign.
        const QPoint corner = c.LPtoDP(QPoint(RotRect->Right, RotRect->Bottom));
        c.SetViewportExt(-viewW, -viewH);
        c.SetViewportOrg(corner.x(), corner.y());
    }
}

void TPreview::RestoreCanvas()
{
    // Puts the overlay back to one unit per pixel. DrawFeedback and paintEvent need that, as they
    // go on with coordinates already converted to pixels.
    TMarkCanvas& c = *FOverlay;
    c.SetWindowOrg(0, 0);
    c.SetViewportOrg(0, 0);
    c.SetWindowExt(1, 1);
    c.SetViewportExt(1, 1);
}

// ---------------------------------------------------------------- feedback

void TPreview::DrawFeedback(const TRect& R, const TRect* RotRect, const QColor& Pen)
{
    PrepareCanvas(RotRect);
    const QPoint a = FOverlay->LPtoDP(QPoint(R.Left, R.Top));
    const QPoint b = FOverlay->LPtoDP(QPoint(R.Right, R.Bottom));
    RestoreCanvas();
    // Normalized because the caller may drag in any direction and a RotRect swaps the corners; the
    // same rectangle thus gives the same outline.
    const QRect d = QRect(a, b).normalized();
    const std::vector<QPoint> outline{d.topLeft(), d.topRight(), d.bottomRight(), d.bottomLeft(), d.topLeft()};
    FOverlay->NotXorPolyline(outline, Pen);
    update();
}

void TPreview::DrawFocusRect(const TRect& FocusRect, const TRect* RotRect)
{
    DrawFeedback(FocusRect, RotRect, QColor(Qt::blue));
}

void TPreview::DrawSelectRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    DrawFeedback(TRect{Left, Top, Right, Bottom}, nullptr, QColor(Qt::black));
}

void TPreview::DrawSelectRect(const TRect& SelectRect)
{
    DrawFeedback(SelectRect, nullptr, QColor(Qt::black));
}

void TPreview::SetRubberLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    FRubberLine = true;
    // Kept in sheet coordinates and mapped at each paint, so the line follows scrolling and
    // zooming. It touches neither buffer nor overlay and needs no more than an update to appear or
    // vanish.
    FRubberFrom = QPoint(X1, Y1);
    FRubberTo = QPoint(X2, Y2);
    update();
}

void TPreview::ClearRubberLine()
{
    if (!FRubberLine)
        return;
    FRubberLine = false;
    update();
}

void TPreview::GetTextRect(const QString& Text, const TFont& TextFont, TRect& TextRect, uint32_t Flags) const
{
    // Measured at the prepared mapping's resolution, then taken back to sheet coordinates.
    TFont font = TextFont;
    const double ppi = FPageHeight > 0 ? FDy * FZoom / 100.0 / (FPageHeight / 25.4) : 96;
    // Uses the resolution of the zoomed sheet, so the text is measured at the size it has on
    // screen; DistX and DistY then divide the zoom out again.
    font.PixelsPerInch = std::max(1, Round(ppi));
    const QFontMetrics fm(font.ToQFont());
    const bool singleLine = (Flags & 0x20) != 0; // DT_SINGLELINE
    // A single line ignores the incoming width. Otherwise the text wraps within TextRect's width,
    // at least one pixel, and its height is free to grow.
    const QRect px = singleLine ? QRect(0, 0, fm.horizontalAdvance(Text), fm.height())
                                : fm.boundingRect(QRect(0, 0, std::max(1, SheetPosToWinPos({TextRect.Width(), 0}).X), 0),
                                                  Qt::TextWordWrap, Text);
    TextRect.Right = TextRect.Left + DistX(px.width());
    TextRect.Bottom = TextRect.Top + DistY(px.height());
}

// ---------------------------------------------------------------- painting

void TPreview::PaintNow()
{
    // OnPaint may call setters that end here. Painting inside a paint would put a second painter
    // on the buffer, so the wish is noted and met after the running paint.
    if (FPainting) {
        FMustRefresh = true;
        return;
    }
    // Cleared before painting, so that an Invalidate made during OnPaint survives and brings a
    // fresh buffer at the next paint event.
    FNeedsBuffer = false;
    // A painted buffer takes every outline off the screen; what OnPaint marks stays.
    NewOverlay();
    PaintBuffer();
    update();
    if (FMustRefresh) {
        FMustRefresh = false;
        PaintNow();
    }
}

void TPreview::PaintBuffer()
{
    FPainting = true;
    GuardEvent("preview", "paint", [&] {
        // Qt allows one active painter per image, so the buffer's own canvas lets go before p
        // starts on it.
        FBuffer->Canvas()->Release();
        QImage& image = FBuffer->Image();
        QPainter p(&image);
        const int32_t w = width();
        const int32_t h = height();
        const TRect inner = FShowPrintRect ? FPrintRect : FSheetRect;
        p.setPen(Qt::NoPen);
        if (QApplication::style() && QApplication::style()->name() != QLatin1String("windows")) {
            p.fillRect(QRect(0, 0, w, h), QColor(0xE1, 0xF2, 0xFF));
        } else {
            const QColor back = ColorOf(FColor);
            // Four strips around the inner rectangle, leaving it untouched: left and right at full
            // height, then above and below between them.
            p.fillRect(QRect(0, 0, inner.Left, h), back);
            p.fillRect(QRect(inner.Right, 0, w - inner.Right, h), back);
            p.fillRect(QRect(inner.Left, 0, inner.Width(), inner.Top), back);
            p.fillRect(QRect(inner.Left, inner.Bottom, inner.Width(), h - inner.Bottom), back);
        }
        if (FShowPrintRect) {
            // The whole sheet gets a red hatch first; the print area is then filled over it with
            // the sheet colour, so the hatch remains visible in the unprintable margin.
            p.fillRect(ToQRect(FSheetRect), Qt::white);
            p.fillRect(ToQRect(FSheetRect), QBrush(Qt::red, Qt::BDiagPattern));
        }
        if (!FTransparent)
            p.fillRect(ToQRect(inner), ColorOf(FSheetColor));
        // Set while the painter still works in pixels; after setTransform the same numbers would
        // be taken as sheet coordinates. The extra pixel lets lines on the right and bottom edge
        // show.
        p.setClipRect(QRect(FSheetRect.Left, FSheetRect.Top, FSheetRect.Width() + 1, FSheetRect.Height() + 1));
        FPixelsPerInch = FPageHeight > 0 ? FDy * FZoom / 100.0 / (FPageHeight / 25.4) : 0;
        p.setTransform(Mapping());
        // Width 0 is a cosmetic pen, one pixel wide whatever the zoom; a width of 1 would be
        // scaled with the sheet.
        p.setPen(QPen(Qt::black, 0, Qt::SolidLine));
        p.setBrush(Qt::white);
        if (OnPaint) {
            TCanvas canvas(&p);
            // PaintCanvas hands out this local canvas during OnPaint. The former pointer must be
            // put back before the block ends, or PaintCanvas would return a destroyed object.
            TCanvas* held = FOwnerCanvas;
            FOwnerCanvas = &canvas;
            GuardEvent("preview", "OnPaint", [&] { OnPaint(this); });
            FOwnerCanvas = held;
        }
    });
    FPainting = false;
}

void TPreview::Invalidate()
{
    FNeedsBuffer = true;
    update();
}

void TPreview::paintEvent(QPaintEvent*)
{
    GuardEvent("preview", "paintEvent", [&] {
        // Serves a pending Invalidate. PaintBuffer is called directly because PaintNow would queue
        // another update from inside the paint event.
        if (FNeedsBuffer) {
            FNeedsBuffer = false;
            NewOverlay();
            PaintBuffer();
        }
        FBuffer->Canvas()->Release();
        // A separate picture, so the outlines never enter FBuffer and can be changed without
        // running OnPaint again.
        QImage screen = FBuffer->Image().convertToFormat(QImage::Format_RGB32);
        FOverlay->ComposeOnto(screen);
        QPainter p(this);
        p.drawImage(0, 0, screen);
        if (FRubberLine) {
            // Mapped as the overlay maps; black dashes on white show on any ground.
            PrepareCanvas(nullptr);
            const QPoint a = FOverlay->LPtoDP(FRubberFrom);
            const QPoint b = FOverlay->LPtoDP(FRubberTo);
            RestoreCanvas();
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(a, b);
            p.setPen(QPen(Qt::black, 1, Qt::DashLine));
            p.drawLine(a, b);
        }
    });
}

void TPreview::resizeEvent(QResizeEvent*)
{
    GuardEvent("preview", "resize", [&] { Resize(); });
}

// ---------------------------------------------------------------- mouse and drops

void TPreview::mousePressEvent(QMouseEvent* e)
{
    GuardEvent("preview", "mouse down", [&] {
        // Recorded before the handler check, so OnClick works without an OnMouseDown. Pressing
        // another button meanwhile clears it and cancels the click.
        FPressed = e->button() == Qt::LeftButton;
        if (!OnMouseDown)
            return;
        const QPoint p = e->position().toPoint();
        const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
        if (FRawMousePos)
            OnMouseDown(this, MouseButtonOf(e->button()), shift, p.x(), p.y());
        else
            OnMouseDown(this, MouseButtonOf(e->button()), shift, MouseXToMM(p.x()), MouseYToMM(p.y()));
    });
}

void TPreview::mouseMoveEvent(QMouseEvent* e)
{
    GuardEvent("preview", "mouse move", [&] {
        const QPoint p = e->position().toPoint();
        if (OnMouseMove) {
            const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
            if (FRawMousePos)
                OnMouseMove(this, shift, p.x(), p.y());
            else
                OnMouseMove(this, shift, MouseXToMM(p.x()), MouseYToMM(p.y()));
        }
        // While a button is held Qt keeps sending moves from outside the widget, which is how an
        // exit during a drag is noticed. The flag drops before the callback, so leaveEvent does
        // not report the same exit again and the handler may set it anew.
        if (FMouseCapture && !rect().contains(p)) {
            FMouseCapture = false;
            if (OnMouseLeaving)
                OnMouseLeaving(this);
        }
    });
}

void TPreview::mouseReleaseEvent(QMouseEvent* e)
{
    GuardEvent("preview", "mouse up", [&] {
        const QPoint p = e->position().toPoint();
        // A click needs the left button both pressed and released inside the widget. FPressed is
        // cleared before OnMouseUp, which runs ahead of OnClick.
        const bool click = FPressed && e->button() == Qt::LeftButton && rect().contains(p);
        FPressed = false;
        if (OnMouseUp) {
            const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
            if (FRawMousePos)
                OnMouseUp(this, MouseButtonOf(e->button()), shift, p.x(), p.y());
            else
                OnMouseUp(this, MouseButtonOf(e->button()), shift, MouseXToMM(p.x()), MouseYToMM(p.y()));
        }
        if (click && OnClick)
            OnClick(this);
    });
}

void TPreview::mouseDoubleClickEvent(QMouseEvent* e)
{
    GuardEvent("preview", "double click", [&] {
        // Qt sends this in place of the second press, so FPressed stays false and the second
        // release raises no OnClick: a double click gives one OnClick and one OnDblClick.
        if (e->button() == Qt::LeftButton && OnDblClick)
            OnDblClick(this);
    });
}

void TPreview::leaveEvent(QEvent*)
{
    GuardEvent("preview", "mouse leaving", [&] {
        if (FMouseCapture) {
            FMouseCapture = false;
            if (OnMouseLeaving)
                OnMouseLeaving(this);
        }
    });
}

void TPreview::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt delivers a drop only if the entering drag was accepted, so refusing here already keeps
    // out anything without URLs or without a handler.
    if (FAcceptFiles && OnDropFiles && e->mimeData() && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TPreview::dropEvent(QDropEvent* e)
{
    GuardEvent("preview", "drop", [&] {
        const QPoint p = e->position().toPoint();
        TStringList files;
        for (const QUrl& url : e->mimeData()->urls()) {
            // Web addresses and other non-file URLs are left out; if nothing remains, DropFiles
            // returns without calling a handler.
            if (url.isLocalFile())
                files.AddObject(url.toLocalFile(), nullptr);
        }
        DropFiles(files, TPoint{p.x(), p.y()});
    });
    e->acceptProposedAction();
}

void TPreview::DropFiles(const TStrings& Files, const TPoint& Pos)
{
    if (!OnDropFiles || Files.Count() == 0)
        return;
    // Without an OnAcceptFiles handler the files are accepted; with one, the handler can refuse
    // the whole drop but sees it before any position is converted.
    bool accept = true;
    if (OnAcceptFiles)
        OnAcceptFiles(this, Files, accept);
    if (!accept)
        return;
    if (FRawMousePos)
        OnDropFiles(this, Files, Pos);
    else
        OnDropFiles(this, Files, TPoint{MouseXToMM(Pos.X), MouseYToMM(Pos.Y)});
}
