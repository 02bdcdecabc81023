/*
 * Paints a picture whose edges can fade out through a vignette, a copy of the output bitmap with
 * its alpha shaped by a mask. The display settings feed BuildVignetteBitmap, and its result stays
 * in FBmpVignette, which is reached only under FVignetteLock. A changed setting or picture drops
 * that bitmap, and PrepareOutBitmap builds it again on the main thread. Paint asks for the output
 * bitmap first, swaps in the vignette if there is one, and then lays down fill, picture and frame
 * in that order. Write and the two read paths must agree on field order, with version 35 as the
 * border between old and new layout.
 */
#include "pictures/BildInfos.h"

#include "graphics/GdiPBlendFill.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "pictures/ImageCache.h"
#include "graphics/PaintContext.h"
#include "pictures/SerDruckImages.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPen.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <algorithm>
#include <cmath>

namespace {

constexpr float DefaultVerlExtent = 0.25f;

bool VignetteOnMainThread()
{
    // Without an application object there is no main thread to compare with, so the calling thread
    // counts as it.
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

bool VignetteUsable(const TGPBitmap* Bitmap)
{
    return Bitmap && Bitmap->GetWidth() > 0 && Bitmap->GetHeight() > 0;
}

TColor GreyOfValue(int32_t G)
{
    // The same value goes into all three channels, so 127 gives 0x7F7F7F. G must lie in 0 to 255,
    // or its upper bits would spill into the next channel.
    return TColor(uint32_t(G) | uint32_t(G) << 8 | uint32_t(G) << 16);
}

// Percentages above 100 count as 100.
int32_t CappedPercent(uint8_t Value)
{
    return std::min<int32_t>(Value, 100);
}

uint8_t StoredPercentOf(int32_t Value)
{
    // Clamping comes before the narrowing: 300 becomes 255, where a plain cast would wrap to 44.
    // Values from 101 to 255 are kept as stored and capped only when the grey is derived.
    return uint8_t(std::clamp(Value, 0, 255));
}

// A non-finite extent paints as the default; the fade covers at most the whole picture.
float VerlExtentToPaint(float Value)
{
    // The finite test has to come first, because a NaN passes through std::clamp unchanged.
    return std::isfinite(Value) ? std::clamp(Value, 0.0f, 1.0f) : DefaultVerlExtent;
}

TBlendFillType VerlaufToPaint(TBlendFillType Value)
{
    // An unknown value stays in the field, so it is written back as it was read; only painting
    // falls back to the ellipse.
    return Value >= 0 && Value < BlendFillTypeCount ? Value : bfElliptic;
}

ARGB InvertedGrey(TColor Grey)
{
    // Flips the 24 colour bits and sets full alpha: 0x000000 becomes 0xFFFFFFFF and 0xFFFFFF
    // becomes 0xFF000000. The channel order of TColor does not matter here because all three
    // channels of a grey are equal.
    return 0xFF000000u | ((uint32_t(Grey) ^ 0xFFFFFFu) & 0xFFFFFFu);
}

void PicFrameAlong(TGPGraphics* Graphics, const TGPRectF& R, ARGB Color, float Width)
{
    // GDI+ centres a pen on its line, so the rectangle is inset by half the width to keep the
    // stroke inside R. With R 100 wide and a pen of 4, the line runs from 2 to 98 and the ink from
    // 0 to 100.
    const TGPPen pen(Color, Width);
    Graphics->DrawRectangle(&pen,
                            TGPRectF{R.X + Width / 2, R.Y + Width / 2, R.Width - Width, R.Height - Width});
}

} // namespace

TBildInfos::TBildInfos()
{
    // The setters are used so that the greys match the percentages: 100 gives 0x000000 for
    // FColDeckung and 0xFFFFFF for FColTransparenz, which the plain member default of 0 would not.
    SetDeckung(100);
    SetTransparenz(100);
}

TBildInfos::~TBildInfos() = default;

// ---------------------------------------------------------------- setters

void TBildInfos::FreeVignette()
{
    std::lock_guard lock(FVignetteLock);
    // Only this object's reference goes; a copy that shares the bitmap, or a paint that holds it,
    // keeps it alive.
    FBmpVignette.reset();
}

void TBildInfos::SetDeckung(uint8_t Value)
{
    FProzDeckung = Value;
    // The grey runs against the percentage: 100 gives 0, 50 gives 127 and 0 gives 255. The cap
    // keeps the difference from going negative for stored values above 100.
    FColDeckung = GreyOfValue((100 - CappedPercent(Value)) * 255 / 100);
    FreeVignette();
}

void TBildInfos::SetTransparenz(uint8_t Value)
{
    FProzTransparenz = Value;
    // Here the grey runs with the percentage: 0 gives 0, 50 gives 127 and 100 gives 255.
    FColTransparenz = GreyOfValue(CappedPercent(Value) * 255 / 100);
    FreeVignette();
}

namespace {

template <class T> bool SettingChanged(T& Field, T Value)
{
    // An equal value reports false, so the setters keep a vignette that is still valid. A NaN
    // never equals itself and therefore counts as a change each time.
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

} // namespace

// clang-format off
void TBildInfos::SetVerlauf(TBlendFillType Value) { if (SettingChanged(FVerlauf, Value)) FreeVignette(); }
void TBildInfos::SetVerlGleich(float Value) { if (SettingChanged(FVerlGleich, Value)) FreeVignette(); }
void TBildInfos::SetVerlHorz(float Value) { if (SettingChanged(FVerlHorz, Value)) FreeVignette(); }
void TBildInfos::SetVerlVert(float Value) { if (SettingChanged(FVerlVert, Value)) FreeVignette(); }
void TBildInfos::SetVerlAnders(bool Value) { if (SettingChanged(FVerlAnders, Value)) FreeVignette(); }
void TBildInfos::SetVignette(bool Value) { if (SettingChanged(FVignette, Value)) FreeVignette(); }
void TBildInfos::SetVignetteFaktor(int32_t Value) { if (SettingChanged(FVignetteFaktor, Value)) FreeVignette(); }
void TBildInfos::SetVignetteFarbe(ARGB Value) { if (SettingChanged(FVignetteFarbe, Value)) FreeVignette(); }
void TBildInfos::SetVignetteModus(TVignetteModus Value) { if (SettingChanged(FVignetteModus, Value)) FreeVignette(); }
// clang-format on

void TBildInfos::CopyProperties(const TBildInfos& Source)
{
    // Copying onto itself must not reach FreeVignette, since the vignette still fits the settings.
    if (&Source == this)
        return;
    FVignette = Source.FVignette;
    FVignetteModus = Source.FVignetteModus;
    FVignetteFarbe = Source.FVignetteFarbe;
    FVignetteFaktor = Source.FVignetteFaktor;
    FVerlauf = Source.FVerlauf;
    FProzDeckung = Source.FProzDeckung;
    FProzTransparenz = Source.FProzTransparenz;
    FColDeckung = Source.FColDeckung;
    FColTransparenz = Source.FColTransparenz;
    FVerlGleich = Source.FVerlGleich;
    FVerlHorz = Source.FVerlHorz;
    FVerlVert = Source.FVerlVert;
    FVerlAnders = Source.FVerlAnders;
    // a vignette of the old settings must not be painted
    FreeVignette();
}

void TBildInfos::LoadBitmap(const TBitmap& Bitmap)
{
    // This throws when the bitmap cannot be used or encoded, and then the old picture, its output
    // and its vignette stay.
    OriginalBild()->LoadBitmap(Bitmap);
    Invalidate();
    UpdateSerDruckListe();
}

// ---------------------------------------------------------------- the slots

void TBildInfos::PrepareOutBitmap(bool Vignette)
{
    // The base goes first because the vignette is made from the cached output bitmap.
    TImageInfos::PrepareOutBitmap(Vignette);
    if (Vignette && FVignette && !VignetteBitmap() && VignetteOnMainThread()) {
        // Built before the lock is taken, so the mutex covers only the swap. FVignetteLock is not
        // recursive, so nothing that calls VignetteBitmap may run while it is held.
        std::shared_ptr<TGPBitmap> built = BuildVignetteBitmap();
        std::lock_guard lock(FVignetteLock);
        FBmpVignette = std::move(built);
    }
}

void TBildInfos::Invalidate()
{
    TImageInfos::Invalidate();
    // The vignette is derived from the output, so it must go whenever the output does.
    FreeVignette();
}

void TBildInfos::Assign(const TImageInfos& Source)
{
    if (&Source == this)
        return;
    TImageInfos::Assign(Source);
    if (const auto* bild = dynamic_cast<const TBildInfos*>(&Source)) {
        // This drops the own vignette, so sharing the source's one has to come afterwards.
        CopyProperties(*bild);
        // same output and settings give the same vignette: share it with the copy
        if (CachedOutBitmap()) {
            // The source's lock is already released when the own lock is taken. The two are never
            // held together, so objects assigned to each other on two threads cannot deadlock
            // here.
            std::shared_ptr<TGPBitmap> vignette = bild->VignetteBitmap();
            std::lock_guard lock(FVignetteLock);
            FBmpVignette = std::move(vignette);
        }
    }
}

void TBildInfos::Write(TWriter& Writer) const
{
    TImageInfos::Write(Writer);
    // The order from here on is the one Read expects for versions above 35.
    Writer.WriteBoolean(FVignette);
    Writer.WriteInteger(int32_t(FVignetteModus));
    // The colour is widened unsigned, so 0xFFFF0000 is written as 4294901760 and needs ReadInt64
    // on the way back.
    Writer.WriteInteger(int64_t(FVignetteFarbe));
    Writer.WriteInteger(FVignetteFaktor);
    Writer.WriteInteger(int32_t(FVerlauf));
    Writer.WriteInteger(int32_t(FProzDeckung));
    Writer.WriteInteger(int32_t(FProzTransparenz));
    Writer.WriteFloat(FVerlGleich);
    Writer.WriteFloat(FVerlHorz);
    Writer.WriteFloat(FVerlVert);
    Writer.WriteBoolean(FVerlAnders);
}

void TBildInfos::ReadExtents(TReader& Reader)
{
    // The three extents are read before one is stored, so a read that throws among them leaves the
    // old ones together.
    const float gleich = float(Reader.ReadFloat());
    const float horz = float(Reader.ReadFloat());
    const float vert = float(Reader.ReadFloat());
    FVerlGleich = gleich;
    FVerlHorz = horz;
    FVerlVert = vert;
    FVerlAnders = Reader.ReadBoolean();
}

void TBildInfos::Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos)
{
    // up to version 35 the base reads through ReadBis35
    TImageInfos::Read(Reader, FileVers, PicOwner, VignettenInfos);
    // ReadBis35 has already taken the settings of such a record; reading on would eat into the
    // data that follows.
    if (FileVers <= 35)
        return;
    FVignette = Reader.ReadBoolean();
    // The value is not checked here; Paint treats an unknown mode as no fill.
    FVignetteModus = TVignetteModus(Reader.ReadInteger());
    FVignetteFarbe = ARGB(Reader.ReadInt64());
    FVignetteFaktor = Reader.ReadInteger();
    FVerlauf = TBlendFillType(Reader.ReadInteger());
    // Going through the setters derives the greys as well, which are not part of the record.
    SetDeckung(StoredPercentOf(Reader.ReadInteger()));
    SetTransparenz(StoredPercentOf(Reader.ReadInteger()));
    ReadExtents(Reader);
    FreeVignette();
}

void TBildInfos::ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos)
{
    TImageInfos::ReadBis35(Reader, FileVers, PicOwner, VignettenInfos);
    // Set before the early return, so records without extents, those below version 19, get defined
    // values instead of what the object held before.
    FVerlGleich = FVerlHorz = FVerlVert = DefaultVerlExtent;
    FVerlAnders = true;
    FreeVignette();
    if (!VignettenInfos || FileVers < 3)
        return;
    FVignette = Reader.ReadBoolean();
    FVignetteModus = TVignetteModus(Reader.ReadInteger());
    // Up to version 12 the colour is a TColor without alpha, so full opacity is added; later
    // versions hold all 32 bits of the ARGB value.
    if (FileVers <= 12)
        FVignetteFarbe = 0xFF000000u | ColorToARGB(TColor(Reader.ReadInteger()));
    else
        FVignetteFarbe = ARGB(Reader.ReadInt64());
    FVignetteFaktor = Reader.ReadInteger();
    if (FileVers >= 9) {
        FVerlauf = TBlendFillType(Reader.ReadInteger());
        // Version 9 alone stores bytes from 0 to 255 instead of percentages, the first one
        // inverted: 0 gives 100, 128 gives 50 and 255 gives 0. The second runs straight, so 128
        // gives 50 there too.
        if (FileVers == 9) {
            const int32_t deckung = Reader.ReadInteger() & 0xFF;
            const int32_t transparenz = Reader.ReadInteger() & 0xFF;
            SetDeckung(uint8_t(100 - deckung * 100 / 255));
            SetTransparenz(uint8_t(transparenz * 100 / 255));
        } else {
            SetDeckung(StoredPercentOf(Reader.ReadInteger()));
            SetTransparenz(StoredPercentOf(Reader.ReadInteger()));
        }
    }
    if (FileVers >= 19)
        ReadExtents(Reader);
}

// ---------------------------------------------------------------- the vignette

std::shared_ptr<TGPBitmap> TBildInfos::VignetteBitmap() const
{
    std::lock_guard lock(FVignetteLock);
    // The caller gets its own reference, so the bitmap outlives a FreeVignette that runs in the
    // meantime.
    return FBmpVignette;
}

std::shared_ptr<TGPBitmap> TBildInfos::BuildVignetteBitmap()
{
    const std::shared_ptr<TGPBitmap> out = CachedOutBitmap();
    if (!VignetteUsable(out.get()))
        return nullptr;
    const int32_t w = int32_t(out->GetWidth()), h = int32_t(out->GetHeight());
    // ApplyMaskAlpha changes its target, so it works on a clone and the cached output keeps its
    // alpha.
    std::shared_ptr<TGPBitmap> vignette(out->Clone(0, 0, w, h, PixelFormat32bppARGB));
    if (!vignette || vignette->GetLastStatus() != Ok || !VignetteUsable(vignette.get()))
        return nullptr;
    TGPBitmap mask(w, h, PixelFormat32bppARGB);
    if (mask.GetLastStatus() != Ok || !VignetteUsable(&mask))
        return nullptr;
    {
        // The block ends the Graphics before ApplyMaskAlpha reads the mask; GDI+ does not allow a
        // bitmap to be locked while a Graphics still draws on it.
        TGPGraphics g(&mask);
        g.Clear(0);
        float ex, ey;
        if (FVerlAnders) {
            ex = VerlExtentToPaint(FVerlHorz);
            ey = VerlExtentToPaint(FVerlVert);
        } else {
            // One extent for both directions is measured on the shorter side, so the fade is
            // equally wide in pixels. For 400 by 200 and 0.25, a is 2, ex is 0.125 and ey is 0.25,
            // which is 50 pixels each way.
            const float a = float(w) / float(h);
            const float gleich = VerlExtentToPaint(FVerlGleich);
            if (a < 1) {
                ex = gleich;
                ey = gleich * a;
            } else {
                ex = gleich / a;
                ey = gleich;
            }
        }
        // The extents are passed as their complement, 0.25 as 0.75. With both percentages at 100
        // the first colour is black and the second white.
        FillRectBlend(&g, TGPRectF{0, 0, float(w), float(h)}, InvertedGrey(FColTransparenz),
                      InvertedGrey(FColDeckung), VerlaufToPaint(FVerlauf), true, 1 - ex, 1 - ey);
    }
    ApplyMaskAlpha(&mask, vignette.get());
    return vignette;
}

// ---------------------------------------------------------------- painting

void TBildInfos::Paint(TGPGraphics* Graphics, const TGPRectF& OutRect, TRectAlign HAlign, TRectAlign VAlign,
                       float Angle, bool Preview)
{
    if (!Graphics)
        return;
    std::shared_ptr<TGPBitmap> bitmap = GetOutBitmap(Graphics, OutRect, true, Preview);
    TBF_AusgabeBild* ausgabe = AusgabeBild();
    const float dicke = std::isfinite(ausgabe->RahmenDicke()) ? ausgabe->RahmenDicke() : 0.0f;
    // Restores the transform on every way out, so it must stand before RotateTransform.
    const TGPStateGuard state(Graphics);
    // With no picture, fill and frame take the whole OutRect, and Angle is not applied.
    if (!bitmap) {
        if (ausgabe->Fuellung()) {
            const TGPSolidBrush brush(ausgabe->FuellFarbe());
            Graphics->FillRectangle(&brush, OutRect);
        }
        if (ausgabe->Rahmen())
            PicFrameAlong(Graphics, OutRect, ausgabe->RahmenFarbe(), dicke);
        return;
    }
    // If no vignette has been built, for instance because the output was prepared on another
    // thread, the plain output is painted.
    const std::shared_ptr<TGPBitmap> vignette = FVignette ? VignetteBitmap() : nullptr;
    if (vignette)
        bitmap = vignette;
    // Must get the bitmap that is finally drawn and run before PicFrame and PicRect are used
    // below.
    UpdatePicFrame(Graphics, bitmap.get(), OutRect, HAlign, VAlign, Preview, false);
    TGPRectF d = PicFrame();
    // A positive GDI+ angle turns clockwise with y pointing down, so the minus sign makes a
    // positive Angle turn anticlockwise.
    if (Angle != 0 && std::isfinite(Angle))
        Graphics->RotateTransform(-Angle, MatrixOrderPrepend);
    // The picture is pulled in by slightly less than the frame's width, so no gap shows between
    // them: at a width of 10 it starts at 9 and the frame covers 0 to 10.
    if (ausgabe->Rahmen())
        d = InflatedRectF(d, -0.9f * dicke, -0.9f * dicke);
    // The fill lies under the picture and shows through where the vignette is transparent. With
    // vmHintergrund or an unknown mode whatever is already on the page shows instead.
    if (FVignette && CachedOutBitmap()) {
        bool fills = true;
        ARGB fill = 0;
        switch (FVignetteModus) {
        case vmWeiss:
            fill = 0xFFFFFFFFu;
            break;
        case vmSchwarz:
            fill = 0xFF000000u;
            break;
        case vmFarbe:
            fill = FVignetteFarbe;
            break;
        default:
            fills = false;
            break;
        }
        if (fills) {
            const TGPSolidBrush brush(fill);
            Graphics->FillRectangle(&brush, d);
        }
    }
    Graphics->DrawImage(bitmap.get(), d, PicRect(), UnitPixel);
    // Drawn after the picture, so that it covers the overlapping rim.
    if (ausgabe->Rahmen())
        PicFrameAlong(Graphics, PicFrame(), ausgabe->RahmenFarbe(), dicke);
    // The local reference still holds the bitmap until Paint returns; the next PrepareOutBitmap
    // with the vignette on builds it anew.
    if (vignette && AvailPhysMemMB() <= LowMemoryMB)
        FreeVignette();
}

void TBildInfos::Paint(TMyGraphics* Graphics, const TGPRectF& OutRect, bool Preview)
{
    // The scope object has a name so that it lasts until the inner Paint has returned.
    const TLadeScope Laden(*this, PaintContextOf(Graphics));
    Paint(Graphics, OutRect, raCenter, raCenter, 0, Preview);
}

void TBildInfos::PaintBild(TMyGraphics* Graphics, TGPRectF OutRect)
{
    // Goes through the overload for TMyGraphics, which opens the load scope itself.
    Paint(Graphics, OutRect, false);
}

void TBildInfos::PaintBild(TMyGraphics* Graphics, TGPRectF OutRect, TRectAlign HAlign, TRectAlign VAlign,
                           float Angle)
{
    const TLadeScope Laden(*this, PaintContextOf(Graphics));
    Paint(Graphics, OutRect, HAlign, VAlign, Angle, false);
}

void TBildInfos::PaintBild(TMyGraphics* Graphics, TGPRectF OutRect, bool Preview)
{
    Paint(Graphics, OutRect, Preview);
}
