/*
 * Declares the field class for five kinds of frame and keeps the settings of all kinds side by
 * side as members, with FRahmenType naming the current one. The accessors hand out plain pointers
 * to sub-objects held by unique_ptr, so callers edit them in place and must neither delete them
 * nor keep them longer than the field. The setters written inline store the value and do nothing
 * else; any repaint or path reset has to be asked for separately. Symbol settings come in pairs, H
 * for the rows at top and bottom and V for the columns at the sides, and feed the measures from
 * which the symbol layout is computed.
 */
#pragma once

// The frame field: a line, picture, symbol or pattern frame inside the field rectangle, with an
// inner fill and picture in the area the frame leaves free.

#include "document/FeldBasis.h"
#include "fields/FeldRahmen_Layout.h"
#include "graphics/Typen.h"

#include <QtCore/QString>

#include <memory>

// Forward declarations are enough here because the class holds these types through pointers. A
// unique_ptr needs the full type when it deletes, so the constructors and the destructor must be
// defined where the full types are included, not inline in this header.
class TFillInfo;
class TGPTexture;
class TImageInfos;
class TRahmenInfos;
class TShapeInfo;

// The fixed underlying type lets a variable of this type hold any int32_t, so a switch over it
// still has to cope with a number outside 0 to 4.
enum TRahmenType : int32_t { rtLinien, rtBild, rtSymbol, rtMuster, rtSchmuck };
enum TRBRahmenType : int32_t { brtFlach, brtErhoben, brtVertieft };

class TFeldRahmen : public TFeldBasis
{
public:
    TFeldRahmen();
    TFeldRahmen(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldRahmen(CloneTag Tag, const TFeldRahmen* Source);
    TFeldRahmen(const TFeldRahmen* Source, float OffsetX, float OffsetY);
    ~TFeldRahmen() override;

    // "Linien-Rahmen", "Bilder-Rahmen", "Symbol-Rahmen", "Muster-Rahmen", "Schmuck-Rahmen".
    QString GetTypName() const;
    QString FeldName() const override { return GetTypName(); }
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void GetUsedFonts(void* Canvas) override;
    bool HasFilling() const override;
    void NewFilling(const QString& Filename) override;
    void Paint(TMyGraphics* Graphics) override;
    bool PrintsAlike() const override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void ResetPaths() override;
    void UpdateUsedResources() override;

    void PaintRahmen(TMyGraphics* Graphics, const TGPRectF& OutRect);
    // Copies of the metafile's bytes with that cell size.
    void CreateMetaInfoH(const QByteArray& Graphic, int32_t Width, int32_t Height);
    void CreateMetaInfoV(const QByteArray& Graphic, int32_t Width, int32_t Height);
    void FreeMetaInfoV();

    TRahmenType RahmenType() const { return FRahmenType; }
    void SetRahmenType(TRahmenType Value);
    // Returns the stored member without computing it. The reference follows later changes of the
    // member, so copy the rectangle if the present value must be kept.
    const TGPRectF& InnerRect() const { return FInnerRect; }
    bool FuellungInnen() const { return FFuellInnen; }
    void SetFuellungInnen(bool Value) { FFuellInnen = Value; }
    TFillInfo* InnerFill() const { return FInnerFill.get(); }
    TImageInfos* InnerBild() const { return FInnerBild.get(); }
    bool ZeigeBild() const { return FZeigeBild; }
    void SetZeigeBild(bool Value) { FZeigeBild = Value; }
    bool RahmenAnBild() const { return FRahmenAnBild; }
    void SetRahmenAnBild(bool Value) { FRahmenAnBild = Value; }
    // The cast does not check the range: a stored 7 comes back as THAlignment(7). Code that
    // switches over the result needs a path for values without an enumerator. VBildAusr and
    // BilderRahmenFuellung behave the same way.
    THAlignment HBildAusr() const { return THAlignment(FHBildAusr); }
    void SetHBildAusr(THAlignment Value) { FHBildAusr = Value; }
    TVAlignment VBildAusr() const { return TVAlignment(FVBildAusr); }
    void SetVBildAusr(TVAlignment Value) { FVBildAusr = Value; }
    TRahmenInfos* LinienInfos() const { return FRahmenInfos.get(); }
    TRMusterInfos* MusterInfos() const { return FRMusterInfos.get(); }
    TRBRahmenType BilderRahmenType() const { return FRBRahmenType; }
    void SetBilderRahmenType(TRBRahmenType Value) { FRBRahmenType = Value; }
    int32_t BilderRahmenBreite() const { return FRahmenBreite; }
    void SetBilderRahmenBreite(int32_t Value) { FRahmenBreite = Value; }
    TFuellung BilderRahmenFuellung() const { return TFuellung(FRFuellung); }
    void SetBilderRahmenFuellung(TFuellung Value) { FRFuellung = Value; }
    TColor BilderRahmenFarbe() const { return FRFarbe; }
    void SetBilderRahmenFarbe(TColor Value) { FRFarbe = Value; }
    const QString& BilderRahmenName() const { return FRMusterName; }
    // The name stays even when the texture library does not know it yet.
    void SetBilderRahmenName(const QString& Value);
    TRSymbolArt SymbolArt() const { return FRSymbolArt; }
    void SetSymbolArt(TRSymbolArt Value) { FRSymbolArt = Value; }
    bool SFontVert() const { return FRSFontVert; }
    void SetSFontVert(bool Value) { FRSFontVert = Value; }
    TRSFontChar* SFontCharH() const { return FRSFontCharH.get(); }
    TRSFontChar* SFontCharV() const { return FRSFontCharV.get(); }
    TRSMetaInfo* SMetaInfoH() const { return FRSMetaInfoH.get(); }
    TRSMetaInfo* SMetaInfoV() const { return FRSMetaInfoV.get(); }
    bool SShapeVert() const { return FRSShapeVert; }
    void SetSShapeVert(bool Value) { FRSShapeVert = Value; }
    TShapeInfo* SShapeInfoH() const { return FRSShapeInfoH.get(); }
    TShapeInfo* SShapeInfoV() const { return FRSShapeInfoV.get(); }
    bool SSpiegeln() const { return FRSSpiegeln; }
    void SetSSpiegeln(bool Value) { FRSSpiegeln = Value; }
    int32_t SMinAbstand() const { return FRSMinAbstand; }
    void SetSMinAbstand(int32_t Value) { FRSMinAbstand = Value; }
    bool SFixAbstand() const { return FRSFixAbstand; }
    void SetSFixAbstand(bool Value) { FRSFixAbstand = Value; }
    TRSVarGroesse SVarGroesse() const { return FRSVarGroesse; }
    void SetSVarGroesse(TRSVarGroesse Value) { FRSVarGroesse = Value; }
    int32_t SMinGroesse() const { return FRSMinGroesse; }
    void SetSMinGroesse(int32_t Value) { FRSMinGroesse = Value; }

    // The symbol layout the frame would paint in R, without painting.
    TSymbolLayout SymbolLayout(TMyGraphics* Graphics, const TGPRectF& R) const;

private:
    void InitRahmen();
    void CopyRahmen(const TFeldRahmen* Source);
    void PaintInner(TMyGraphics* Graphics, const TGPRectF& A);
    void PaintLinien(TMyGraphics* Graphics, const TGPRectF& R);
    void PaintBild(TMyGraphics* Graphics, const TGPRectF& R);
    void PaintSymbole(TMyGraphics* Graphics, const TGPRectF& R);
    float BildMargin() const;
    TSymbolMetrics Metrics(TMyGraphics* Graphics) const;
    void ReadSymbolPart(TReader* Reader, bool Short);
    // Takes the owning pointer by reference, so one method can fill or replace either FRSMetaInfoH
    // or FRSMetaInfoV.
    void ReadMeta(TReader* Reader, std::unique_ptr<TRSMetaInfo>& Meta);
    void ReadLegacy(TReader* Reader, int32_t Fv);
    void ReadKindPart(TReader* Reader, int32_t Fv);
    TGPTexture* Texture();

    TRahmenType FRahmenType = rtLinien;
    TGPRectF FInnerRect{};
    bool FFuellInnen = false;
    // A unique_ptr starts out null unless a constructor fills it, and the accessors pass a null on
    // as it is.
    std::unique_ptr<TFillInfo> FInnerFill;
    std::unique_ptr<TImageInfos> FInnerBild;
    bool FZeigeBild = false;
    bool FRahmenAnBild = false;
    // ordinals as read, so that values outside the enumerations are written back
    int32_t FHBildAusr = halCenter;
    int32_t FVBildAusr = valCenter;
    std::unique_ptr<TRahmenInfos> FRahmenInfos;
    std::unique_ptr<TRMusterInfos> FRMusterInfos;
    TRBRahmenType FRBRahmenType = brtErhoben;
    int32_t FRahmenBreite = 50;
    // Kept as a plain number for the same reason as the two alignments above; the getter casts it
    // to TFuellung.
    int32_t FRFuellung = fueVerlauf;
    TColor FRFarbe = 0xC0C0C0;
    QString FRMusterName;
    // A plain pointer beside the unique_ptr members: destroying the field does not delete the
    // texture through it, and the pointer says nothing about how long the texture lives.
    TGPTexture* FRMusterImage = nullptr;
    TRSymbolArt FRSymbolArt = rsaTTFont;
    bool FRSFontVert = false;
    // The H and V objects are separate allocations, so changing the character for the rows leaves
    // the one for the columns alone. The metafile and shape pairs below are split in the same way.
    std::unique_ptr<TRSFontChar> FRSFontCharH;
    std::unique_ptr<TRSFontChar> FRSFontCharV;
    std::unique_ptr<TRSMetaInfo> FRSMetaInfoH;
    std::unique_ptr<TRSMetaInfo> FRSMetaInfoV;
    bool FRSShapeVert = false;
    std::unique_ptr<TShapeInfo> FRSShapeInfoH;
    std::unique_ptr<TShapeInfo> FRSShapeInfoV;
    // This default and those down to FRSMinGroesse equal the defaults in TSymbolMetrics (turning
    // on, distance 5, not fixed, equal sizes, 50). Change both places together if they are to stay
    // in step.
    bool FRSSpiegeln = true;
    int32_t FRSMinAbstand = 5;
    bool FRSFixAbstand = false;
    TRSVarGroesse FRSVarGroesse = rsvGleich;
    int32_t FRSMinGroesse = 50;
};
