#pragma once

// The line field: a frame along the four edges, or a horizontal or vertical line through the
// middle; a band of a colour or blend, with an optional row of motifs over it.

#include "document/FeldBasis.h"
#include "graphics/BlendFill.h"

class TGPGraphicsPath;

enum TLinienType : int32_t { ltRahmen, ltHLinie, ltVLinie };
enum TMusterType : int32_t { mtKeins, mtRechteck, mtOval, mtRaute, mtSechseck, mtSchraeg1, mtSchraeg2 };

class TFeldLinie : public TFeldBasis
{
public:
    TFeldLinie();
    TFeldLinie(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldLinie(CloneTag Tag, const TFeldLinie* Source);
    TFeldLinie(const TFeldLinie* Source, float OffsetX, float OffsetY);

    QString GetTypName() const;
    QString FeldName() const override { return GetTypName(); }
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void Paint(TMyGraphics* Graphics) override;
    bool PrintsAlike() const override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;

    // One straight band LineRect inside OutRect with the motifs of MusterType; Reverse lays them
    // from the far end.
    void PaintHorzLine(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                       TMusterType MusterType, bool FramePart, bool Reverse) const;
    void PaintVertLine(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                       TMusterType MusterType, bool FramePart, bool Reverse) const;

    // Lays the line along the segment from (X1, Y1) to (X2, Y2), page coordinates: a horizontal
    // or vertical line of its thickness for a straight segment, else a horizontal one turned to
    // the segment's angle; the field's length is the segment's.
    void LayAlong(float X1, float Y1, float X2, float Y2);

    // Kinds outside the enumerations read as the default and are written back as read.
    TLinienType LinienType() const;
    void SetLinienType(TLinienType Value) { FLinienType = Value; }
    TMusterType MusterType() const;
    void SetMusterType(TMusterType Value) { FMusterType = Value; }
    float Dicke() const { return FDicke; }
    void SetDicke(float Value) { FDicke = Value; }
    bool Hintergrund() const { return FHintergrund; }
    void SetHintergrund(bool Value) { FHintergrund = Value; }
    const TColorInfo& HFuellung() const { return FHFuellung; }
    void SetHFuellung(const TColorInfo& Value) { FHFuellung = Value; }
    bool Muster() const { return FMuster; }
    void SetMuster(bool Value) { FMuster = Value; }
    const TColorInfo& MFuellung() const { return FMFuellung; }
    void SetMFuellung(const TColorInfo& Value) { FMFuellung = Value; }
    int32_t MusterDicke() const { return FMDicke; }
    void SetMusterDicke(int32_t Value) { FMDicke = Value; }
    int32_t MusterLaenge() const { return FMLaenge; }
    void SetMusterLaenge(int32_t Value) { FMLaenge = Value; }
    int32_t MusterAbstand() const { return FMAbstand; }
    void SetMusterAbstand(int32_t Value) { FMAbstand = Value; }

    // More motifs than this in one band paint none.
    static constexpr double MaxMotifs = 20000;

private:
    void InitLinie();
    void CopyLinie(const TFeldLinie* Source);
    void PaintLinie(TMyGraphics* Graphics, const TGPRectF& OutRect) const;
    void BandFill(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect, bool FramePart,
                  bool Vertical) const;
    // The motif band, length, gap and period of a row.
    struct TMotifRow
    {
        TGPRectF Band;
        double L = 0, G = 0, P = 0;
    };
    // Paints the band, and the motif band of mtKeins; true when motifs are to be laid.
    bool BeginMotifs(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                     TMusterType MusterType, bool FramePart, bool Vertical, TMotifRow& Row) const;
    void FillMotifs(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPGraphicsPath& Path,
                    const TGPRectF& Band) const;
    void AddMotif(TGPGraphicsPath& Path, const TGPRectF& M, TMusterType Type, bool Vertical) const;

    int32_t FLinienType = ltHLinie;
    float FDicke = 50.0f;
    bool FHintergrund = true;
    TColorInfo FHFuellung;
    bool FMuster = false;
    int32_t FMusterType = mtKeins;
    TColorInfo FMFuellung;
    int32_t FMDicke = 100;
    int32_t FMLaenge = 200;
    int32_t FMAbstand = 200;
};
