/*
 * Draws the design view for the state it is in and keeps the bitmaps that make dragging and text
 * editing fast. Paint picks one path: text editing comes first, then moving, sizing, guide line
 * dragging and last the normal view, which is an empty hook here. The Start, Begin, Update and End
 * methods only set flags, drop or invalidate cached pictures and ask the window for a repaint; the
 * frame methods build what is missing on the next paint. A drag frame is put together in a bitmap
 * of the window's pixel size and then copied to the canvas, so SetCanvasSystem and CopyToCanvas
 * must stay exact inverses. The current page, field, region and layers are looked up anew when
 * needed, and null is a normal answer for them.
 */
#include "document/Painter.h"

#include "document/DesignState.h"
#include "document/DesignWindow.h"
#include "document/FeldBasis.h"
#include "document/FeldTextBasis.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/PaintConstants.h"
#include "document/ZoomThread.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "platform/win/ScreenCursor.h"

#include <QtGui/QTransform>

#include <cstdint>
#include <limits>


namespace {

// Windows virtual key codes, compared with the Key that KeyDown and KeyUp receive.
constexpr uint16_t kKeyShift = 0x10;
constexpr uint16_t kKeyControl = 0x11;
// Alpha 0, so where nothing is painted the picture below stays unchanged when the bitmap is drawn
// over it.
constexpr ARGB kTransparentWhite = 0x00FFFFFF;

// Null when there is no page service or no current page. The grid and guide line lookups below
// pass that null on, so callers test a single pointer.
TLayoutSeite* WindowSeite(const TDesignServices& Services)
{
    TPageService* pages = Services.Pages;
    return pages ? pages->AktSeite() : nullptr;
}

TGitter* AktSeitenGitter(const TDesignServices& Services)
{
    TLayoutSeite* seite = WindowSeite(Services);
    return seite ? seite->Gitter() : nullptr;
}

TFuehrungslinien* AktFLinien(const TDesignServices& Services)
{
    TLayoutSeite* seite = WindowSeite(Services);
    return seite ? seite->FLinien() : nullptr;
}

// Comes from the static current layer list, not from the services handed in as for the page and
// its grid.
TLayer* AktLayersLayer()
{
    return TLayers::GetAktLayer();
}

bool HasSelection(const TDesignServices& Services)
{
    const TPageService* pages = Services.Pages;
    return pages && pages->SelCount() > 0;
}

QString SelectionText(const TDesignServices& Services)
{
    const TPageService* pages = Services.Pages;
    return pages ? pages->AnzahlObjekte() : QString();
}

// A bitmap of the visible part; none for an empty one.
std::unique_ptr<TGPBitmap> NewBitmap(const TRect& R, ARGB Color, TPixelFormat Format = PixelFormat32bppPARGB)
{
    if (R.Width() <= 0 || R.Height() <= 0)
        return nullptr;
    auto bitmap = std::make_unique<TGPBitmap>(R.Width(), R.Height(), Format);
    // A bitmap object can exist although GDI+ failed to create its pixels, so the status decides.
    // Callers treat null as "skip this picture".
    if (bitmap->GetLastStatus() != Ok)
        return nullptr;
    TMyGraphics g(bitmap.get());
    g.Clear(Color);
    return bitmap;
}

// False for a missing bitmap too, so one test covers both "not made yet" and "window size
// changed". The 64-bit casts keep the comparison from mixing signed and unsigned values.
bool SameSize(const TGPBitmap* Bitmap, const TRect& R)
{
    return Bitmap && int64_t(Bitmap->GetWidth()) == R.Width() && int64_t(Bitmap->GetHeight()) == R.Height();
}

} // namespace

// ---------------------------------------------------------------- snap crosses

TSnapCross PlusCross(const TGPRectF& Bounds, int32_t TouchPos, float Zoom)
{
    TSnapCross cross;
    // Written as !(Zoom > 0) so that NaN is refused together with zero and negative zooms. The
    // cross returned then has no lines, and DrawCross draws nothing.
    if (TouchPos < tpTopLeft || TouchPos > tpBottomRight || !(Zoom > 0))
        return cross;
    // Positions run row by row, three to a row. TouchPos 6 gives column 2 and row 1, which is the
    // right edge at half height: X + Width, Y + Height / 2.
    const int32_t col = (TouchPos - 1) % 3, row = (TouchPos - 1) / 3;
    const float x = Bounds.X + Bounds.Width * float(col) / 2;
    const float y = Bounds.Y + Bounds.Height * float(row) / 2;
    // Dividing by the zoom keeps the cross the same size on screen. At zoom 100 the arm is 10
    // units with pens 4 and 8 wide; at zoom 200 it is 5 units with pens 2 and 4 wide.
    const float arm = 1000 / Zoom;
    cross.RedWidth = 400 / Zoom;
    cross.WhiteWidth = 800 / Zoom;
    cross.Lines = {{{x - arm, y}, {x + arm, y}}, {{x, y - arm}, {x, y + arm}}};
    return cross;
}

TSnapCross DiagonalCross(float X, float Y, float Zoom)
{
    TSnapCross cross;
    if (!(Zoom > 0))
        return cross;
    // The same measures as in PlusCross, but the arm is applied to both axes, so the strokes are
    // longer by the factor √2.
    const float arm = 1000 / Zoom;
    cross.RedWidth = 400 / Zoom;
    cross.WhiteWidth = 800 / Zoom;
    cross.Lines = {{{X - arm, Y - arm}, {X + arm, Y + arm}}, {{X - arm, Y + arm}, {X + arm, Y - arm}}};
    return cross;
}

// ---------------------------------------------------------------- life

TPainter::TPainter(TDesignWindow* LayoutWindow)
    : FLWPreview(LayoutWindow), FDashPen(std::make_unique<TGPPen>(0xFF008000u, 1.0f)),
      FSnapPen(std::make_unique<TGPPen>(0xFFFF0000u, 1.0f))
{
    // GDI+ counts dash lengths in pen widths, so the dashes grow and shrink with the width that
    // PaintAlignLines sets for the zoom.
    const float pattern[] = {4, 4};
    FDashPen->SetDashPattern(pattern, 2);
}

TPainter::~TPainter() = default;

TRect TPainter::VisibleRect() const
{
    if (!FLWPreview)
        return {};
    // The sheet part only decides whether anything shows. The result is in window pixels and takes
    // its size from the mapping, and callers take an empty rectangle as "paint nothing".
    const TRect shown = FLWPreview->VisibleSheetRect();
    const TSheetMapping m = FLWPreview->SheetMapping();
    if (shown.Width() <= 0 || shown.Height() <= 0 || !(m.ScaleX > 0) || !(m.ScaleY > 0))
        return {};
    return TRect{0, 0, m.Width, m.Height};
}

float TPainter::WindowZoom() const
{
    // Never returns zero or less: without a window or with an unusable zoom it is 100, so widths
    // can be divided by it.
    const float zoom = FLWPreview ? FLWPreview->Zoom() : 100;
    return zoom > 0 ? zoom : 100;
}

const TPaintContext& TPainter::DesignContext() const
{
    // Refreshed on each call in one shared member, so the reference returned earlier shows the new
    // values as well.
    FContext.DraftView = DesignDraftView();
    FContext.Zoom = WindowZoom();
    return FContext;
}

void TPainter::SetCanvasSystem(TMyGraphics* Graphics, bool Bitmap) const
{
    Graphics->SetPaintContext(&DesignContext());
    // One page unit is one unit of what lies below: the canvas's mapping or the bitmap's pixels.
    Graphics->SetPageUnit(UnitMillimeter);
    // Millimetres per device pixel, 25.4 / 96 or about 0.265 at 96 dpi. As the page scale it makes
    // one page unit exactly one pixel.
    Graphics->FFaktor = 25.4f / Graphics->GetDpiX();
    Graphics->SetPageScale(Graphics->FFaktor);
    if (!FLWPreview)
        return;
    // Each transform is put in front of the earlier ones, so a point meets them in reverse: ruler
    // origin, scale, offset. With origin 3, ScaleX 0.5 and OrgX 20, coordinate 100 becomes (100 +
    // 30) * 0.5 + 20 = 85. The calls add to the world transform already set, so a second call on
    // the same graphics needs the first one undone.
    if (Bitmap) {
        const TSheetMapping m = FLWPreview->SheetMapping();
        Graphics->TranslateTransform(float(m.OrgX), float(m.OrgY));
        Graphics->ScaleTransform(float(m.ScaleX), float(m.ScaleY));
    }
    // The ruler origin is in millimetres and the coordinates are tenths, hence the factor 10. The
    // canvas needs this shift as well, because its own mapping covers only scale and offset.
    Graphics->TranslateTransform(FLWPreview->OriginX() * 10, FLWPreview->OriginY() * 10);
}

void TPainter::CopyToCanvas(TCanvas* Canvas, TGPImage* Image, bool SourceCopy) const
{
    if (!Canvas || !Image || !FLWPreview)
        return;
    const TSheetMapping m = FLWPreview->SheetMapping();
    // The scales are divided by below, so a mapping without a positive scale draws nothing.
    if (!(m.ScaleX > 0) || !(m.ScaleY > 0))
        return;
    TMyGraphics g(Canvas, false, true);
    // Source copy replaces the canvas pixels outright; without it the image is blended by its
    // alpha over what is there.
    if (SourceCopy)
        g.SetCompositingMode(CompositingModeSourceCopy);
    // Pixels map one to one, so nearest neighbour keeps them sharp where a smoothing mode could
    // blur them through rounding in the transform.
    g.SetInterpolationMode(InterpolationModeNearestNeighbor);
    // The inverse of the canvas's mapping: the bitmap's pixels land on the window's.
    g.ScaleTransform(float(1 / m.ScaleX), float(1 / m.ScaleY));
    // Together with the scaling this takes pixel p to (p - Org) / Scale, which the canvas's
    // mapping turns back into p.
    g.TranslateTransform(float(-m.OrgX), float(-m.OrgY));
    g.DrawImage(Image, 0.0f, 0.0f, float(Image->GetWidth()), float(Image->GetHeight()));
}

void TPainter::Repaint()
{
    if (FLWPreview)
        FLWPreview->LayoutUpdate();
}

// ---------------------------------------------------------------- steps

void TPainter::PaintGitter(TMyGraphics* Graphics)
{
    if (TGitter* gitter = AktSeitenGitter(Services()))
        gitter->DrawGitter(Graphics, FLWPreview);
}

void TPainter::PaintLayers(TMyGraphics* Graphics)
{
    if (TLayers* layers = TLayers::GetAktLayers())
        layers->Paint(Graphics, static_cast<const TLayoutBereich*>(WindowBereich()));
}

void TPainter::PaintFLinien(TMyGraphics* Graphics)
{
    if (TFuehrungslinien* linien = AktFLinien(Services()))
        linien->DrawLines(Graphics, WindowZoom(), WindowBereich(), true);
}

void TPainter::PaintMovingFields(TMyGraphics* Graphics)
{
    TLayer* layer = AktLayersLayer();
    if (!layer)
        return;
    if (TLayoutBereich* bereich = WindowBereich()) {
        // The region stands at its drag offset only while the move bitmaps are painted. MoveBack
        // has to follow on every path, or the offset would stay in the region.
        bereich->MoveToOffset();
        layer->PaintMoveBitmaps(Graphics, bereich, WindowZoom());
        bereich->MoveBack();
    } else
        layer->PaintMoveBitmaps(Graphics, WindowZoom());
}

void TPainter::PaintSizingFields(TMyGraphics* Graphics)
{
    PaintMovingFields(Graphics);
}

void TPainter::PaintWorkSpace(TMyGraphics* Graphics)
{
    // One-shot: the zoom thread is told once per zoom change, and the flag is cleared even when
    // there is no thread to tell.
    if (!FZoomed)
        return;
    if (ZoomThread)
        ZoomThread->ZoomChanged(Graphics, WindowSeite(Services()));
    FZoomed = false;
}

void TPainter::DrawCross(TMyGraphics* Graphics, const TSnapCross& Cross)
{
    if (Cross.Lines.empty())
        return;
    // The widths come with the cross because they depend on the zoom, so the pens are set before
    // each use.
    FSnapPen->SetWidth(Cross.RedWidth);
    SetSharedPenColor(clWhite, Cross.WhiteWidth);
    // White goes down first and the narrower red on top of it, which leaves a white rim and keeps
    // the line visible on any background.
    for (const TSnapCross::TLine& line : Cross.Lines) {
        if (SharedPen)
            Graphics->DrawLine(SharedPen, line.P1, line.P2);
        Graphics->DrawLine(FSnapPen.get(), line.P1, line.P2);
    }
}

void TPainter::PaintHilfen(TMyGraphics* Graphics)
{
    const float zoom = WindowZoom();
    TFeldBasis* akt = WindowFeld();
    TFuehrungslinien* linien = AktFLinien(Services());
    if (linien)
        linien->DrawLines(Graphics, zoom, WindowBereich(), true);
    // A touched guide line takes precedence: the grid's touch marks and its snap cross are drawn
    // only when no guide line is touched. The alignment lines follow in both cases.
    if (linien && linien->TouchPos() != tpNone) {
        linien->DrawTouched(Graphics);
        if (akt)
            DrawCross(Graphics, PlusCross(akt->RotBounds(), linien->TouchPos(), zoom));
    } else if (TGitter* gitter = AktSeitenGitter(Services()); gitter && akt) {
        gitter->DrawTouched(Graphics, FLWPreview, akt);
        if (gitter->ZeigeSnapPos())
            DrawCross(Graphics, DiagonalCross(akt->GetSnapPosX(), akt->GetSnapPosY(), zoom));
    }
    PaintAlignLines(Graphics, zoom);
}

void TPainter::PaintAlignLines(TMyGraphics* Graphics, float Zoom)
{
    TLayers* layers = TLayers::GetAktLayers();
    const TFeldBasis* akt = WindowFeld();
    if (!akt || !layers || !(Zoom > 0))
        return;
    // 3 units at zoom 100 and 1.5 at zoom 200, so the lines look equally thick at every zoom.
    FDashPen->SetWidth(300 / Zoom);
    SetSharedPenColor(clWhite, 300 / Zoom);
    const TGPRectF& b = akt->RotBounds();
    const float left = b.X, top = b.Y, right = b.X + b.Width, bottom = b.Y + b.Height;
    constexpr float none = std::numeric_limits<float>::max();
    // Start and end for the left, top, right and bottom edge. -1 and the largest float mean
    // "nothing found on this side" and have to be set before the call, since found() compares
    // against them.
    float ls = -1, le = none, ts = -1, te = none, rs = -1, re = none, bs = -1, be = none;
    layers->GetAlignLines(left, top, right, bottom, ls, le, ts, te, rs, re, bs, be, akt);
    auto draw = [&](float x1, float y1, float x2, float y2) {
        if (SharedPen)
            Graphics->DrawLine(SharedPen, x1, y1, x2, y2);
        Graphics->DrawLine(FDashPen.get(), x1, y1, x2, y2);
    };
    // One hit on either side is enough for a line. The missing end is replaced by the field's own
    // edge: with top 200, bottom 300, ls 50 and le untouched, the left line runs from y 50 to y
    // 300.
    auto found = [](float s, float e) { return s > -1 || e < none; };
    if (found(ls, le))
        draw(left, ls > -1 ? ls : top, left, le < none ? le : bottom);
    if (found(rs, re))
        draw(right, rs > -1 ? rs : top, right, re < none ? re : bottom);
    if (found(ts, te))
        draw(ts > -1 ? ts : left, top, te < none ? te : right, top);
    if (found(bs, be))
        draw(bs > -1 ? bs : left, bottom, be < none ? be : right, bottom);
}

// ---------------------------------------------------------------- cached bitmaps

void TPainter::CreateFeedbackBitmaps(const TRect& R)
{
    const auto* bereich = static_cast<const TLayoutBereich*>(WindowBereich());

    // The pixel buffers of the last drag are painted over when the size is the same.
    if (!SameSize(FBmpBackground.get(), R))
        FBmpBackground = NewBitmap(R, kLightGrey, PixelFormat32bppRGB);
    // Without a background PaintFeedback shows no frame at all, so the foreground and the grid are
    // not prepared either.
    if (!FBmpBackground)
        return;
    {
        TMyGraphics g(FBmpBackground.get());
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // Needed for a reused buffer, which still holds the picture of the last drag.
        g.Clear(kLightGrey);
        SetCanvasSystem(&g, true);
        PaintBlatt(&g);
        PaintBereichHintergrund(&g);
        if (TLayers* layers = TLayers::GetAktLayers())
            layers->PaintBackground(&g, bereich, WindowFeld());
        AfterContent(&g);
    }

    // A separate layer, because PaintFeedback draws the moving fields between background and
    // foreground. If it cannot be made, the frame is shown without it.
    if (!SameSize(FBmpForeground.get(), R))
        FBmpForeground = NewBitmap(R, kTransparentWhite);
    if (FBmpForeground) {
        {
            TMyGraphics g(FBmpForeground.get());
            g.Clear(kTransparentWhite);
            SetCanvasSystem(&g, true);
            BeforeForeground(&g);
            if (TLayers* layers = TLayers::GetAktLayers())
                layers->PaintForeground(&g, bereich, WindowFeld());
            AfterContent(&g);
            AfterForeground(&g);
        }
        // 128 of 255 as the alpha limit lets the moving fields show through the objects lying
        // above them.
        SetMaxAlpha(FBmpForeground.get(), 128);
    }

    UpdateGitterBitmap(R);
}

void TPainter::UpdateGitterBitmap(const TRect& R)
{
    // Everything the grid picture depends on, gathered as numbers. The length counts as well: with
    // window and grid there are 19 entries, with a region 24, so entering or leaving a region
    // changes the key. A new influence on DrawGitter has to be added here, or an outdated picture
    // would be kept.
    std::vector<double> key{double(R.Width()), double(R.Height()), WindowZoom()};
    if (FLWPreview) {
        const TSheetMapping m = FLWPreview->SheetMapping();
        const TGPRectF v = FLWPreview->GetVisibleRect();
        key.insert(key.end(), {m.ScaleX, m.ScaleY, m.OrgX, m.OrgY, FLWPreview->OriginX(), FLWPreview->OriginY(),
                               v.X, v.Y, v.Width, v.Height});
    }
    if (const TGitter* gitter = AktSeitenGitter(Services()))
        key.insert(key.end(), {double(reinterpret_cast<uintptr_t>(gitter)), double(gitter->Sichtbar()),
                               gitter->GitterX(), gitter->GitterY(), gitter->GVersatzX(), gitter->GVersatzY()});
    if (const TLayoutBereich* bereich = WindowBereich()) {
        const TGPRectF g = bereich->GitterRect();
        key.insert(key.end(), {double(reinterpret_cast<uintptr_t>(bereich)), g.X, g.Y, g.Width, g.Height});
    }
    // The bitmap is tested too, since AfterScrolling drops it without touching the key. For the
    // same reason a failed creation is tried again on the next call.
    if (FBmpGitter && key == FGitterKey)
        return;
    FGitterKey = std::move(key);
    FBmpGitter = NewBitmap(R, kTransparentWhite);
    if (FBmpGitter) {
        TMyGraphics g(FBmpGitter.get());
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        SetCanvasSystem(&g, true);
        PaintGitter(&g);
    }
}

void TPainter::PaintGitterBitmap(TMyGraphics* Graphics)
{
    const TRect R = VisibleRect();
    if (!Graphics || R.Width() <= 0 || R.Height() <= 0)
        return;
    UpdateGitterBitmap(R);
    if (!FBmpGitter)
        return;
    TGPMatrix world;
    // The caller's transform, page unit, page scale and interpolation are changed below and put
    // back at the end, also when nothing could be drawn.
    Graphics->GetTransform(&world);
    const TUnit unit = Graphics->GetPageUnit();
    const float scale = Graphics->GetPageScale();
    const TInterpolationMode interpolation = Graphics->GetInterpolationMode();
    Graphics->ResetTransform();
    Graphics->SetPageUnit(UnitPixel);
    Graphics->SetPageScale(1);
    bool invertible = false;
    // With the world transform and page scale neutral, what remains is the mapping of the target
    // itself. Its inverse cancels it, so one bitmap pixel covers one device pixel.
    const QTransform back = Graphics->WorldToDevice().inverted(&invertible);
    if (invertible) {
        const TGPMatrix toWindow(back);
        Graphics->SetTransform(&toWindow);
        Graphics->SetInterpolationMode(InterpolationModeNearestNeighbor);
        Graphics->DrawImage(FBmpGitter.get(), 0.0f, 0.0f, float(FBmpGitter->GetWidth()),
                            float(FBmpGitter->GetHeight()));
    }
    Graphics->SetInterpolationMode(interpolation);
    Graphics->SetPageUnit(unit);
    Graphics->SetPageScale(scale);
    Graphics->SetTransform(&world);
}

void TPainter::CreateLineMovingBitmap(const TRect& R)
{
    // Holds everything except the guide lines, which PaintLineMoving draws over it in each frame.
    // A guide line painted here would seem to stay behind at its old place.
    FBmpLineMoving = NewBitmap(R, kTransparentWhite);
    if (!FBmpLineMoving)
        return;
    {
        TMyGraphics g(FBmpLineMoving.get());
        SetCanvasSystem(&g, true);
        PaintBlatt(&g);
        PaintBereichHintergrund(&g);
        PaintLayers(&g);
        AfterContent(&g);
        PaintGitter(&g);
        PaintBereichMarken(&g);
    }
    GrayscaleMaxAlpha(FBmpLineMoving.get(), 255);
}

void TPainter::CreateEditBGBitmap(const TRect& R)
{
    // A failed bitmap is handled by the branch below instead of a return, so the old cursor comes
    // back in that case too.
    const int32_t cursor = ScreenCursor();
    SetScreenCursor(kCursorHourGlass);
    FEditBGBitmap = NewBitmap(R, 0xFFFFFFFF);
    if (FEditBGBitmap) {
        {
            TMyGraphics g(FEditBGBitmap.get());
            g.SetTextRenderingHint(TextRenderingHintAntiAlias);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            SetCanvasSystem(&g, true);
            PaintWorkSpace(&g);
        }
        GrayscaleMaxAlpha(FEditBGBitmap.get(), 128);
    }
    SetScreenCursor(cursor);
}

// ---------------------------------------------------------------- frames

void TPainter::Paint(bool MouseDown)
{
    // Pending messages are not processed here: that would paint re-entrantly.
    if (FTextPathEditing || FTextRectEditing)
        PaintTextEdit(MouseDown);
    else if (FMoving)
        PaintMoving();
    else if (FSizing)
        PaintSizing();
    else if (FLineMoving)
        PaintLineMoving();
    else
        PaintNormal();
}

void TPainter::PaintFeedback(bool Sizing)
{
    const TRect R = VisibleRect();
    TCanvas* canvas = FLWPreview ? FLWPreview->GetLayoutCanvas() : nullptr;
    if (!canvas || R.Width() <= 0 || R.Height() <= 0)
        return;
    // Made on the first frame of the state, and again when the visible part changed its size.
    const bool create = !FFeedbackValid || !SameSize(FBmpBackground.get(), R);
    if (create) {
        CreateFeedbackBitmaps(R);
        // Stays false when the background could not be made, so the next frame tries again.
        FFeedbackValid = FBmpBackground != nullptr;
    }
    if (!FBmpBackground)
        return;
    // In sizing, BeginSizing and UpdateSizing ask for new field pictures through FCreateFieldBmp
    // while the background is kept. In moving, the pictures made with the background serve the
    // whole drag.
    if (create || (Sizing && FCreateFieldBmp)) {
        FCreateFieldBmp = false;
        if (TLayer* layer = AktLayersLayer()) {
            TMyGraphics g(canvas, false, true);
            SetCanvasSystem(&g, false);
            layer->CreateMoveBitmaps(&g);
        }
    }
    if (!SameSize(FBmpFrame.get(), R))
        FBmpFrame = NewBitmap(R, kLightGrey, PixelFormat32bppRGB);
    if (!FBmpFrame)
        return;
    TGPBitmap& frame = *FBmpFrame;
    {
        TMyGraphics g(&frame);
        // Copying without blending overwrites the whole previous frame in the reused buffer. The
        // layers after it need blending for their alpha, so the mode is switched back at once.
        g.SetCompositingMode(CompositingModeSourceCopy);
        g.DrawImage(FBmpBackground.get(), 0, 0);
        g.SetCompositingMode(CompositingModeSourceOver);
        g.SetCompositingQuality(CompositingQualityHighSpeed);
        g.SetSmoothingMode(SmoothingModeNone);
        g.SetPixelOffsetMode(PixelOffsetModeHalf);
        g.SetInterpolationMode(InterpolationModeNearestNeighbor);
        {
            // The guard takes the canvas system off again after the fields. The foreground and
            // grid bitmaps are already in window pixels and would otherwise be shifted and scaled
            // a second time.
            TGPStateGuard guard(&g);
            SetCanvasSystem(&g, true);
            if (Sizing)
                PaintSizingFields(&g);
            else
                PaintMovingFields(&g);
        }
        if (FBmpForeground)
            g.DrawImage(FBmpForeground.get(), 0, 0);
        if (FBmpGitter)
            g.DrawImage(FBmpGitter.get(), 0, 0);
        // Set anew for the aids, which are in sheet coordinates; this relies on the guard above
        // having restored the plain pixel system.
        SetCanvasSystem(&g, true);
        PaintHilfen(&g);
    }
    // The window's pixels are copied one to one, so no stretching mode is needed.
    CopyToCanvas(canvas, &frame, true);
    AfterFeedback();
}

void TPainter::PaintMoving()
{
    PaintFeedback(false);
}

void TPainter::PaintSizing()
{
    PaintFeedback(true);
}

void TPainter::PaintLineMoving()
{
    const TRect R = VisibleRect();
    TCanvas* canvas = FLWPreview ? FLWPreview->GetLayoutCanvas() : nullptr;
    if (!canvas || R.Width() <= 0 || R.Height() <= 0)
        return;
    // Made on the first frame of the drag and reused until EndLineMoving drops it.
    if (!FBmpLineMoving)
        CreateLineMovingBitmap(R);
    std::unique_ptr<TGPBitmap> frame = NewBitmap(R, kLightGrey);
    if (!frame)
        return;
    {
        TMyGraphics g(frame.get());
        if (FBmpLineMoving)
            g.DrawImage(FBmpLineMoving.get(), 0, 0);
        SetCanvasSystem(&g, true);
        PaintFLinien(&g);
    }
    CopyToCanvas(canvas, frame.get(), false);
}

void TPainter::PaintTextEdit(bool MouseDown)
{
    const TRect R = VisibleRect();
    TCanvas* canvas = FLWPreview ? FLWPreview->GetLayoutCanvas() : nullptr;
    if (!canvas || R.Width() <= 0 || R.Height() <= 0)
        return;
    // Kept between repaints, so typing or dragging a handle redraws only the text path or
    // rectangle. ClearEditBGBitmap, also called on scrolling and zooming, forces a new one.
    if (!FEditBGBitmap)
        CreateEditBGBitmap(R);
    if (FEditBGBitmap)
        CopyToCanvas(canvas, FEditBGBitmap.get(), false);
    TMyGraphics g(canvas, false, true);
    SetCanvasSystem(&g, false);
    TFeldBasis* feld = WindowFeld();
    if (!feld)
        return;
    TGPStateGuard guard(&g);
    const TBereichService* bereiche = Services().Bereiche;
    // Applies only when the field lies in a region, the window is not showing a region itself, and
    // the region is shown flipped. The two transforms turn the drawing by 180 degrees: in a region
    // 500 wide and 300 high, point (100, 50) lands on (400, 250).
    if (bereiche && feld->Bereich() && !WindowBereich() && bereiche->FlipShow(feld->Bereich())) {
        const TGPRectF rect = bereiche->BereichRect(feld->Bereich());
        g.TranslateTransform(rect.Width, rect.Height);
        g.ScaleTransform(-1, -1);
    }
    // The path's handles are drawn at the scale the editor's hit test uses, so that each one
    // shows where and as large as the mouse finds it.
    if (FTextPathEditing)
        feld->DrawEditTextPath(&g, EditCanvasScale(), !MouseDown);
    else
        feld->DrawEditTextRect(&g, WindowZoom(), !MouseDown);
}

// ---------------------------------------------------------------- states

void TPainter::BeginMoving()
{
    FMoving = true;
    Repaint();
}

void TPainter::BeginSizing()
{
    FSizing = true;
    // Makes PaintFeedback build the field pictures even if the background is still valid.
    FCreateFieldBmp = true;
    Repaint();
}

void TPainter::BeginLineMoving()
{
    FLineMoving = true;
    Repaint();
}

void TPainter::StartMoving(bool Mouse)
{
    // A state already begun with the key is carried on by the mouse drag without a restart; only
    // the status text is added.
    if (!FMoving)
        BeginMoving();
    if (Mouse)
        if (TGitter* gitter = AktSeitenGitter(Services()))
            gitter->ZeigeStatus(SelectionText(Services()) +
                                QStringLiteral(" mit der Maus verschieben. Mit ~Strg~ nur horizontal oder "
                                               "vertikal. ~Umschalt~ + Ziehen löst Objekt von diagonalen "
                                               "Linien."));
}

void TPainter::StartSizing(bool Mouse)
{
    if (!FSizing)
        BeginSizing();
    if (Mouse)
        if (TGitter* gitter = AktSeitenGitter(Services()))
            gitter->ZeigeStatus(SelectionText(Services()) +
                                QStringLiteral(" Größe verändern. Mit ~Strg~ nur horizontal oder vertikal."));
}

void TPainter::StartLineMoving(bool /*Mouse*/)
{
    if (!FLineMoving)
        BeginLineMoving();
}

void TPainter::EndMoving()
{
    // Ending a state that is not active does nothing, so callers need not check first and no extra
    // repaint is caused.
    if (!FMoving)
        return;
    FMoving = false;
    // The buffers stay allocated, but the next drag has to paint them anew, because the fields now
    // lie elsewhere.
    FFeedbackValid = false;
    if (TLayer* layer = AktLayersLayer())
        layer->FreeMoveBitmaps();
    Repaint();
}

void TPainter::EndSizing()
{
    if (!FSizing)
        return;
    FSizing = false;
    FFeedbackValid = false;
    if (TLayer* layer = AktLayersLayer())
        layer->FreeMoveBitmaps();
    Repaint();
}

void TPainter::EndLineMoving()
{
    if (!FLineMoving)
        return;
    FLineMoving = false;
    // Unlike the feedback buffers this picture is tested only for existence, so it has to be freed
    // for the next drag to get fresh contents.
    FBmpLineMoving.reset();
    if (TFuehrungslinien* linien = AktFLinien(Services()))
        linien->EndLineMoving();
    Repaint();
}

void TPainter::UpdateSizing()
{
    if (!FSizing)
        return;
    // FFeedbackValid is left alone on purpose of speed: only the field pictures are rebuilt, not
    // the background and foreground.
    FCreateFieldBmp = true;
    if (TLayer* layer = AktLayersLayer())
        layer->FreeMoveBitmaps();
    Repaint();
}

void TPainter::KeyDown(uint16_t Key, TShiftState Shift)
{
    if (!HasSelection(Services()) || (Shift & (ssLeft | ssRight)))
        return;
    // Key repeat sends the key again while it is held; the state test keeps that from beginning
    // the state and repainting each time.
    if (Key == kKeyControl && !FMoving)
        BeginMoving();
    else if (Key == kKeyShift && !FSizing)
        BeginSizing();
}

void TPainter::KeyUp(uint16_t Key, TShiftState Shift)
{
    // With a mouse button down the release of the key is ignored, so a running drag keeps its
    // state until EndMoving or EndSizing is called.
    if (!HasSelection(Services()) || (Shift & (ssLeft | ssRight)))
        return;
    if (Key == kKeyControl)
        EndMoving();
    else if (Key == kKeyShift)
        EndSizing();
}

void TPainter::AfterScrolling()
{
    // These pictures show the old scroll position or zoom and cannot be shifted, so they are made
    // again on the next paint that needs them.
    ClearEditBGBitmap();
    FBmpGitter.reset();
    // Drop the cached parts so that the state begins anew at the new place.
    if (FMoving || FSizing)
        FFeedbackValid = false;
    // Calls the Begin method directly, because StartMoving skips it while the flag is set and no
    // repaint would follow.
    if (FMoving)
        BeginMoving();
    if (FSizing)
        BeginSizing();
}

void TPainter::AfterZooming()
{
    AfterScrolling();
}

void TPainter::ClearEditBGBitmap()
{
    FEditBGBitmap.reset();
}
