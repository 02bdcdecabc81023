// The picture of a picture field: a picture with its filter chain plus display settings
// (opacity, edge transparency, the fade between them and what shows through), the vignette
// bitmap built from them, and the painting with alignment, rotation, frame and fill.
#pragma once

#include "graphics/BlendFill.h"
#include "graphics/GdiPStuff.h"
#include "pictures/ImageInfos.h"

#include <cstdint>
#include <memory>
#include <mutex>

class TBitmap;

// Stored as the ordinal; a value read that is none of these is kept and paints as vmHintergrund.
enum TVignetteModus : int32_t
{
    vmWeiss = 0,
    vmSchwarz = 1,
    vmFarbe = 2,
    vmHintergrund = 3,
};

class TBildInfos : public TImageInfos
{
public:
    TBildInfos();
    ~TBildInfos() override;

    // Also builds the vignette bitmap when Vignette is true and the vignette is on (main thread).
    void PrepareOutBitmap(bool Vignette) override;
    void Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos) override;
    void Write(TWriter& Writer) const override;
    // With a TBildInfos source also its settings; a vignette built from them is shared.
    void Assign(const TImageInfos& Source) override;
    void Invalidate() override;
    void ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos) override;

    // The display settings and the derived greys, not the picture; drops the vignette bitmap.
    void CopyProperties(const TBildInfos& Source);
    // A clipboard bitmap as the picture, stored as PNG.
    void LoadBitmap(const TBitmap& Bitmap);

    // Graphics' state is as it was afterwards.
    void Paint(TGPGraphics* Graphics, const TGPRectF& OutRect, TRectAlign HAlign, TRectAlign VAlign,
               float Angle, bool Preview);
    // Centred both ways, not turned.
    void Paint(TMyGraphics* Graphics, const TGPRectF& OutRect, bool Preview) override;
    using TImageInfos::Paint;
    void PaintBild(TMyGraphics* Graphics, TGPRectF OutRect);
    void PaintBild(TMyGraphics* Graphics, TGPRectF OutRect, TRectAlign HAlign, TRectAlign VAlign,
                   float Angle);
    void PaintBild(TMyGraphics* Graphics, TGPRectF OutRect, bool Preview);

    // The vignette of the output bitmap as the settings give it; none without an output.
    std::shared_ptr<TGPBitmap> BuildVignetteBitmap();
    // The built vignette bitmap; none while none is built.
    std::shared_ptr<TGPBitmap> VignetteBitmap() const;

    uint8_t Deckung() const { return FProzDeckung; }
    void SetDeckung(uint8_t Value);
    uint8_t Transparenz() const { return FProzTransparenz; }
    void SetTransparenz(uint8_t Value);
    TColor ColDeckung() const { return FColDeckung; }
    TColor ColTransparenz() const { return FColTransparenz; }
    TBlendFillType Verlauf() const { return FVerlauf; }
    void SetVerlauf(TBlendFillType Value);
    float VerlGleich() const { return FVerlGleich; }
    void SetVerlGleich(float Value);
    float VerlHorz() const { return FVerlHorz; }
    void SetVerlHorz(float Value);
    float VerlVert() const { return FVerlVert; }
    void SetVerlVert(float Value);
    bool VerlAnders() const { return FVerlAnders; }
    void SetVerlAnders(bool Value);
    bool Vignette() const { return FVignette; }
    void SetVignette(bool Value);
    int32_t VignetteFaktor() const { return FVignetteFaktor; }
    void SetVignetteFaktor(int32_t Value);
    ARGB VignetteFarbe() const { return FVignetteFarbe; }
    void SetVignetteFarbe(ARGB Value);
    TVignetteModus VignetteModus() const { return FVignetteModus; }
    void SetVignetteModus(TVignetteModus Value);

    // Free memory (MB) at or below which the vignette is released after a paint.
    static constexpr int64_t LowMemoryMB = 128;

private:
    void FreeVignette();
    void ReadExtents(TReader& Reader);

    bool FVignette = false;
    TVignetteModus FVignetteModus = vmHintergrund;
    ARGB FVignetteFarbe = 0xFFFF0000u;
    int32_t FVignetteFaktor = 5;
    TBlendFillType FVerlauf = bfElliptic;
    uint8_t FProzDeckung = 100;
    uint8_t FProzTransparenz = 100;
    TColor FColDeckung = 0;
    TColor FColTransparenz = 0;
    float FVerlGleich = 0.25f;
    float FVerlHorz = 0.25f;
    float FVerlVert = 0.25f;
    bool FVerlAnders = true;
    // Guards FBmpVignette, which a copy on another thread may share.
    mutable std::mutex FVignetteLock;
    std::shared_ptr<TGPBitmap> FBmpVignette;
};
