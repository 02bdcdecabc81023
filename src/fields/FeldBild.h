#pragma once

// The picture field: one picture with its filters and display settings, placed inside the
// field rectangle, with the shadow around the painted picture.

#include "document/FeldBasis.h"
#include "graphics/GdiPStuff.h"

#include <QtCore/QString>

#include <memory>

class TBildInfos;
class TBitmap;

class TFeldBild : public TFeldBasis
{
public:
    // For the factory and readers.
    TFeldBild();
    // Interactive creation at a page point.
    TFeldBild(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    // With the picture of Filename (raises as loading does); not new.
    TFeldBild(const QString& Filename, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    // With a clipboard bitmap; not new.
    TFeldBild(const TBitmap& Bitmap, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    // Without region, with the values of Source.
    explicit TFeldBild(const TFeldBild* Source);
    TFeldBild(CloneTag Tag, const TFeldBild* Source);
    TFeldBild(const TFeldBild* Source, float OffsetX, float OffsetY);
    ~TFeldBild() override;

    TBildInfos* BildInfos() const { return FBildInfos.get(); }
    TRectAlign HAlign() const { return FHAlign; }
    void SetHAlign(TRectAlign Value);
    TRectAlign VAlign() const { return FVAlign; }
    void SetVAlign(TRectAlign Value);
    // Layout units, like OrgRect; never stored.
    const TGPRectF& PicRect() const { return FPicRect; }
    bool AlignPic() const { return FAlignPic; }
    void SetAlignPic(bool Value) { FAlignPic = Value; }

    // The display settings of the picture and the placement, not the picture.
    void CopyProperties(const TFeldBild* Source);
    void LoadFromFile(const QString& Filename);
    void PaintBild(TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle);
    void UpdatePicFrame(TMyGraphics* Graphics, const TGPRectF& OutRect);
    void UpdatePicRect(const TGPRectF& OrgRect);

    float GetAlignBottom() const override;
    float GetAlignCenterH() const override;
    float GetAlignCenterV() const override;
    float GetAlignHeight() const override;
    float GetAlignLeft() const override;
    float GetAlignRight() const override;
    float GetAlignTop() const override;
    float GetAlignWidth() const override;
    bool HasImage() const override;
    void PaintShadow(TMyGraphics* Graphics) override;
    void SetAlignBottom(float Value) override;
    void SetAlignCenterH(float Value) override;
    void SetAlignCenterV(float Value) override;
    void SetAlignHeight(float Value) override;
    void SetAlignLeft(float Value) override;
    void SetAlignRight(float Value) override;
    void SetAlignTop(float Value) override;
    void SetAlignWidth(float Value) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void ChangeWinRect(float NewX, float NewY, float NewW, float NewH) override;
    void ChangePos(float DeltaX, float DeltaY, bool CanFlip) override;
    void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip) override;
    void CopyValues(const TFeldBasis* Source) override;
    void FreeMoveBitmap() override;
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void DrawFocusRect(TMarkCanvas& Canvas, double Scaling) override;
    void FreeImages(TLayoutBasisSeite* AktSeite) override;
    void MoveLeft(TShiftState Shift) override;
    void MoveHCenter(TShiftState Shift) override;
    void MoveRight(TShiftState Shift) override;
    void MoveTop(TShiftState Shift) override;
    void MoveVCenter(TShiftState Shift) override;
    void MoveBottom(TShiftState Shift) override;
    void Paint(TMyGraphics* Graphics) override;
    bool PrintsAlike() const override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void RemoveImagePathInfos() override;
    void UpdateSDInfos() override;

    // The placeholder view's text: "<Bild: " + file name + ">".
    QString EntwurfText() const;

private:
    void InitBild();
    void CopyBild(const TFeldBild* Source);
    // The picture's aspect (width over height) from PicRect; false without a usable one.
    bool PicAspect(float& Aspect) const;
    // After a base position command: with Shift the picture's alignment follows, with
    // AlignPic the field shifts so that the picture edge meets the region edge.
    void AfterMove(TShiftState Shift, bool Horizontal, TRectAlign Align);

    std::unique_ptr<TBildInfos> FBildInfos;
    TRectAlign FHAlign = raCenter;
    TRectAlign FVAlign = raCenter;
    TGPRectF FPicRect{0, 0, 0, 0};
    bool FAlignPic = true;
};
