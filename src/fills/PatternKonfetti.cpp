/*
 * Keeps a list of round dots, scatters them by rejection sampling against a gradient map, and
 * draws them either directly when printing or through a cached bitmap on screen. Positions,
 * colours and sizes are rolled separately by Verteilen, Faerben and NeueGroessen and then kept, so
 * repeated drawing shows the same dots. Changing a setting such as the colour mode or the size
 * range does not touch existing dots until the matching method runs. Those three methods drop the
 * bitmap, and the next screen drawing builds it again.
 */
#include "fills/PatternKonfetti.h"

#include "foundation/Filer.h"
#include "foundation/RecordFields.h"
#include "fills/BlendFill_DC.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Atomic, so one thread can set the flag while another one draws.
std::atomic<bool> Printing{false};

// Pixels of the cached screen rendering.
constexpr double kMaxCachePixels = 64.0e6;

} // namespace

bool PrintingActive()
{
    return Printing;
}

void SetPrintingActive(bool Value)
{
    Printing = Value;
}

// ---------------------------------------------------------------- one dot

TPatternKonfettiBlatt::TPatternKonfettiBlatt(ARGB Farbe, float Groesse) : FColor(Farbe)
{
    SetSize(Groesse);
}

TPatternKonfettiBlatt::TPatternKonfettiBlatt(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
    // The half size is not stored. Passing the value just read through SetSize derives it;
    // otherwise the dot would be drawn off its centre.
    SetSize(FSize);
}

void TPatternKonfettiBlatt::SetSize(float Value)
{
    FSize = Value;
    FHalfSize = Value / 2;
}

void TPatternKonfettiBlatt::Draw(TGPGraphics* Graphics, const TGPRectF& OutRect) const
{
    const TGPSolidBrush brush(FColor);
    // The relative position gives the centre, and the half size leads to the corner GDI+ expects.
    // With X = 0, Width = 2000, a relative position of 0.5 and size 25, the left edge is 1000 -
    // 12.5 = 987.5.
    Graphics->FillEllipse(&brush, OutRect.X + OutRect.Width * FRelPosX - FHalfSize,
                          OutRect.Y + OutRect.Height * FRelPosY - FHalfSize, FSize, FSize);
}

void TPatternKonfettiBlatt::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// ---------------------------------------------------------------- the pattern

TPatternKonfetti::TPatternKonfetti() : TPatternBasic(ptKonfetti, false)
{
    for (int32_t i = 0; i < 1000; ++i)
        FBlaettchen.push_back(std::make_unique<TPatternKonfettiBlatt>(NewColor(), 25));
    // New dots all sit at position 0, 0, so they have to be scattered before the pattern is
    // usable.
    Verteilen();
}

TPatternKonfetti::TPatternKonfetti(TReader& Reader) : TPatternBasic(ptKonfetti, false)
{
    ReadValues(Reader);
}

TPatternKonfetti::TPatternKonfetti(const TPatternKonfetti& Source)
    : TPatternBasic(ptKonfetti, false)
{
    AssignValues(&Source);
    AssignFields(*this, Source);
    // The fixed-size flag and the size span are not among the Fields, so the copy derives them
    // again. The bitmap is not copied either and is built at the first screen drawing.
    UpdateSizeRange();
}

TPatternKonfetti::~TPatternKonfetti() = default;

TPatternKonfettiBlatt* TPatternKonfetti::Blatt(int32_t Index) const
{
    return Index >= 0 && Index < BlaettchenMenge() ? FBlaettchen[size_t(Index)].get() : nullptr;
}

void TPatternKonfetti::UpdateSizeRange()
{
    FFesteGroesse = FMinGroesse == FMaxGroesse;
    // The span counts tenths of a unit, since Random works with whole numbers. Sizes 10 to 25 give
    // 250 - 100 = 150 steps.
    FDeltaGroesse = FFesteGroesse ? 0
                                  : int32_t(std::nearbyint(double(FMaxGroesse) * 10)) -
                                        int32_t(std::nearbyint(double(FMinGroesse) * 10));
}

ARGB TPatternKonfetti::NewColor() const
{
    switch (FFarben) {
    case pkfAuswahl:
        // An empty list has nothing to pick: the fixed colour.
        if (FFarbenListe.empty())
            return FFarbeFest;
        return FFarbenListe[size_t(Random(int32_t(FFarbenListe.size())))];
    case pkfZufaellig:
        // Sets the alpha byte so that random colours are always opaque.
        return ColorToARGB(RandomColor(FFarbenZufall, FFarbenGrau)) | 0xFF000000;
    case pkfEinfarbig:
        break;
    }
    return FFarbeFest;
}

float TPatternKonfetti::NewSize() const
{
    if (FFesteGroesse)
        return FMinGroesse;
    // With a minimum of 10 and a span of 150, Random yields 0 to 149, so sizes run from 10 to
    // 24.9.
    return float(FMinGroesse + Random(FDeltaGroesse) / 10.0);
}

void TPatternKonfetti::SetBlaettchenMenge(int32_t Value)
{
    // Negative counts are ignored. Shrinking drops dots from the end of the list. Growing keeps
    // the existing dots and adds new ones at position 0, 0, where they stay until Verteilen is
    // called.
    if (Value < 0 || Value == BlaettchenMenge())
        return;
    if (Value < BlaettchenMenge())
        FBlaettchen.resize(size_t(Value));
    else
        while (BlaettchenMenge() < Value)
            FBlaettchen.push_back(std::make_unique<TPatternKonfettiBlatt>(NewColor(), NewSize()));
    FBitmap.reset();
}

void TPatternKonfetti::SetMinGroesse(float Value)
{
    if (Value != FMinGroesse) {
        FMinGroesse = Value;
        UpdateSizeRange();
    }
}

void TPatternKonfetti::SetMaxGroesse(float Value)
{
    if (Value != FMaxGroesse) {
        FMaxGroesse = Value;
        UpdateSizeRange();
    }
}

void TPatternKonfetti::SetVollstaendig(bool Value)
{
    if (Value != FVollstaendig) {
        FVollstaendig = Value;
        FBitmap.reset();
    }
}

void TPatternKonfetti::Verteilen()
{
    FBitmap.reset();
    // The map is a grey picture of the density: the brighter a pixel, the more likely a dot lands
    // there. It is square whatever the shape of the target, because positions are stored as
    // fractions.
    QImage map(1000, 1000, QImage::Format_RGB888);
    map.fill(Qt::black);
    {
        QPainter painter(&map);
        // The single-colour style begins with white whether or not the inverse flag is set.
        const bool whiteFirst = FVerteilMuster == bfColor1 || FVerteilInverse;
        const TRect r{0, 0, 999, 999};
        FillBlendDC(&painter, r, r, whiteFirst ? clWhite : clBlack, whiteFirst ? clBlack : clWhite,
                    FVerteilMuster, 250, 2);
    }
    for (auto& b : FBlaettchen) {
        int32_t x = 0, y = 0;
        for (int32_t attempt = 1; attempt <= 6; ++attempt) {
            x = Random(1000);
            y = Random(1000);
            // A white pixel (255) accepts each try and a black one (0) only 1 in 256. The sixth
            // try is taken unconditionally, which bounds the loop but lets a few dots fall into
            // dark areas. Blue stands for the brightness, as all channels are equal in grey.
            if (attempt == 6 || Random(256) <= qBlue(map.pixel(x, y)))
                break;
        }
        // The random hundredths place the dot within its map pixel, so dots do not line up on a
        // grid of 1000 steps. For x = 500 and a roll of 25 the result is 500.25 / 1000 = 0.50025,
        // and the largest is 0.99999.
        b->SetRelPosX(float((x + Random(100) / 100.0) / 1000));
        b->SetRelPosY(float((y + Random(100) / 100.0) / 1000));
    }
}

void TPatternKonfetti::Faerben()
{
    for (auto& b : FBlaettchen)
        b->SetColor(NewColor());
    FBitmap.reset();
}

void TPatternKonfetti::NeueGroessen()
{
    for (auto& b : FBlaettchen)
        b->SetSize(NewSize());
    FBitmap.reset();
}

void TPatternKonfetti::FarbeAdd(ARGB Color)
{
    FFarbenListe.push_back(Color);
}

void TPatternKonfetti::FarbeInsert(ARGB Color, int32_t Index)
{
    // An index equal to the list size is valid and appends. The dots keep their colours until
    // Faerben is called.
    if (Index >= 0 && Index <= int32_t(FFarbenListe.size()))
        FFarbenListe.insert(FFarbenListe.begin() + Index, Color);
}

void TPatternKonfetti::FarbeDelete(int32_t Index)
{
    if (Index >= 0 && Index < int32_t(FFarbenListe.size()))
        FFarbenListe.erase(FFarbenListe.begin() + Index);
}

void TPatternKonfetti::SetFarbeAt(int32_t Index, ARGB Color)
{
    if (Index >= 0 && Index < int32_t(FFarbenListe.size()))
        FFarbenListe[size_t(Index)] = Color;
}

void TPatternKonfetti::FarbeMove(int32_t FromIndex, int32_t ToIndex)
{
    const int32_t n = int32_t(FFarbenListe.size());
    if (FromIndex < 0 || FromIndex >= n || ToIndex < 0 || ToIndex >= n)
        return;
    const ARGB c = FFarbenListe[size_t(FromIndex)];
    FFarbenListe.erase(FFarbenListe.begin() + FromIndex);
    // ToIndex is the final position, counted after the removal. Moving 0 to 2 in A B C D gives B C
    // A D. The range check keeps this valid even for the last position, where the insert appends.
    FFarbenListe.insert(FFarbenListe.begin() + ToIndex, c);
}

void TPatternKonfetti::FarbenAnzahl(int32_t Anzahl)
{
    if (Anzahl >= 0)
        FFarbenListe.resize(size_t(Anzahl), 0xFF000000);
}

void TPatternKonfetti::ReadValues(TReader& Reader)
{
    // The base values come first, in the order Write puts them out.
    TPatternBasic::ReadValues(Reader);
    ReadFields(*this, Reader, Reader.FileVersion());
    UpdateSizeRange();
    FBitmap.reset();
}

void TPatternKonfetti::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    WriteFields(*this, Writer);
}

void TPatternKonfetti::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (PrintingActive()) {
        for (const auto& b : FBlaettchen)
            b->Draw(Graphics, OutRect);
        return;
    }
    const float dpiX = Graphics->GetDpiX(), dpiY = Graphics->GetDpiY();
    // The position of OutRect is not compared, because the bitmap is drawn from origin 0, 0 and
    // placed by DrawImage. Moving the pattern therefore reuses the cache, while a new size or
    // resolution rebuilds it.
    if (!FBitmap || OutRect.Width != FOutWidth || OutRect.Height != FOutHeight || dpiX != FOutDpiX ||
        dpiY != FOutDpiY) {
        FBitmap.reset();
        // Units are tenths of a millimetre, and 0.003937 is about 1/254 inch. A width of 2540 at
        // 96 dpi gives 960 pixels.
        const double w = std::nearbyint(OutRect.Width * 0.003937 * dpiX);
        const double h = std::nearbyint(OutRect.Height * 0.003937 * dpiY);
        // The negated comparisons also catch NaN. In these cases nothing is drawn and the cache
        // stays empty.
        if (!(w >= 1) || !(h >= 1) || w * h > kMaxCachePixels)
            return;
        FBitmap = std::make_unique<TGPBitmap>(int32_t(w), int32_t(h), PixelFormat32bppARGB);
        FBitmap->SetResolution(dpiX, dpiY);
        FOutWidth = OutRect.Width;
        FOutHeight = OutRect.Height;
        FOutDpiX = dpiX;
        FOutDpiY = dpiY;
        TMyGraphics g(FBitmap.get());
        g.FFaktor = 0.1f;
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(0.1f);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // Alpha zero leaves the gaps between the dots transparent.
        g.Clear(0x00FFFFFF);
        // Insetting by half the largest size keeps whole dots inside the bitmap. With m = 25 and a
        // width of 1000, centres run from 12.5 to 987.5. Without the inset, dots near the edge are
        // cut off.
        const float m = FMaxGroesse;
        const TGPRectF inner = FVollstaendig ? TGPRectF{m / 2, m / 2, OutRect.Width - m, OutRect.Height - m}
                                             : TGPRectF{0, 0, OutRect.Width, OutRect.Height};
        for (const auto& b : FBlaettchen)
            b->Draw(&g, inner);
    }
    Graphics->DrawImage(FBitmap.get(), OutRect, false, false, false);
}
