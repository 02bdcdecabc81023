#pragma once

// A field with an outline and a fill; itself the plain filled-area kind.

#include "document/FeldBasis.h"

#include <memory>

class TFillInfo;
class TLineInfo;

class TFeldFlaeche : public TFeldBasis
{
public:
    TFeldFlaeche();
    TFeldFlaeche(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldFlaeche(CloneTag, const TFeldFlaeche* Source);
    TFeldFlaeche(const TFeldFlaeche* Source, float OffsetX, float OffsetY);
    ~TFeldFlaeche() override;

    // Fill and outline are drawn by Paint.
    virtual bool CanShowFill() const { return true; }

    void CopyValues(const TFeldBasis* Source) override;
    void AdjustInnerRect(TGPRectF& Rect) const override;
    TGPRectF GetInnerRect() const;
    bool HasFilling() const override;
    // Whether the inner fill shows a picture named by the serial-print record.
    bool FillFromRecord() const;
    void NewFilling(const QString& Filename) override;
    void RemoveImagePathInfos() override;
    void UpdateUsedResources() override;
    void PaintShadow(TMyGraphics* Graphics) override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void PaintFlaeche(TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle);
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;

    // Whether the inner fill is on, stored ahead of the fills.
    struct TFillOn
    {
        void Read(TReader& Reader, std::unique_ptr<TFillInfo>& Field) const;
        void Write(TWriter& Writer, const std::unique_ptr<TFillInfo>& Field) const;
        void Copy(std::unique_ptr<TFillInfo>& Target, const std::unique_ptr<TFillInfo>& Source) const;
    };
    // The area's own section from version 13 on; older files take ReadBis12.
    template <class V> static void Fields(V& v)
    {
        v(&TFeldFlaeche::FDoOuterFill);
        v(&TFeldFlaeche::FInnerFill, TFillOn{});
        v(&TFeldFlaeche::FOuterFill, AsOwnedRecord);
        v(&TFeldFlaeche::FInnerFill, AsOwnedRecord);
    }

    bool DoOuterFill() const { return FDoOuterFill; }
    void SetDoOuterFill(bool Value) { FDoOuterFill = Value; }
    TLineInfo* OuterFill() const { return FOuterFill.get(); }
    TFillInfo* InnerFill() const { return FInnerFill.get(); }
    float InnerWidth() const { return GetInnerRect().Width; }
    float InnerHeight() const { return GetInnerRect().Height; }

protected:
    // Defaults; the fill is on only for the plain area kind.
    void InitFlaeche(bool DoFill);
    void CopyFlaeche(const TFeldFlaeche* Source);
    void ReadBis12(TReader& Reader, int32_t FileVersion);

    bool FDoOuterFill = false;
    std::unique_ptr<TLineInfo> FOuterFill;
    std::unique_ptr<TFillInfo> FInnerFill;
};
