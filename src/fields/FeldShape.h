#pragma once

// The free-shape field: one shape of the shape model, filled and outlined, with its text in the
// shape's own text rectangle or bent into the form.

#include "document/FeldTextBasis.h"
#include "shapes/GdiPExtShapeForms.h"

#include <memory>

class TFillInfo;
class TGPExtPolygons;
class TLineInfo;

class TFeldShape : public TFeldTextBasis
{
public:
    TFeldShape();
    TFeldShape(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldShape(CloneTag Tag, const TFeldShape* Source);
    TFeldShape(const TFeldShape* Source, float OffsetX, float OffsetY);
    ~TFeldShape() override;

    void PaintShadow(TMyGraphics* Graphics) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    bool CanEditTextRect() const override;
    void CopyValues(const TFeldBasis* Source) override;
    void DrawEditTextRect(TMyGraphics* Graphics, float Scale, bool ShowText) override;
    void DrawFocusRect(TMarkCanvas& Canvas, double Scaling) override;
    bool EditTextRectMouseDown(const TGPPointF& MousePos) override;
    int32_t EditTextRectMouseMove(const TGPPointF& MousePos) override;
    void EditTextRectLineMove(const TGPPointF& MousePos) override;
    void Paint(TMyGraphics* Graphics) override;
    bool PrintsAlike() const override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void RemoveImagePathInfos() override;
    void ResetPaths() override;
    void UpdateUsedResources() override;
    bool CanShowFill() const override { return false; }

    TGPExtPolygons* OFPolygons() const { return FOFPolygons.get(); }
    TGPExtPolygons* IFPolygons() const { return FIFPolygons.get(); }
    TGPExtShapeForm OuterForm() const;
    void SetOuterForm(TGPExtShapeForm Value);
    TGPExtShapeForm InnerForm() const;
    void SetInnerForm(TGPExtShapeForm Value);
    bool UseInnerForm() const { return FUseInnerForm; }
    void SetUseInnerForm(bool Value) { FUseInnerForm = Value; }
    bool IFDoOuterFill() const { return FIFDoOuterFill; }
    void SetIFDoOuterFill(bool Value) { FIFDoOuterFill = Value; }
    TLineInfo* IFOuterFill() const { return FIFOuterFill.get(); }
    TFillInfo* IFInnerFill() const { return FIFInnerFill.get(); }

private:
    void InitShape();
    void CopyShape(const TFeldShape* Source);
    float OutlineWidth() const;
    // The shape, its area and its text into OutRect.
    void PaintShape(TMyGraphics* Graphics, const TGPRectF& OutRect);
    // Fill and outline of the shape; also the text style's area callback.
    void PaintArea(TMyGraphics* Graphics, const TGPRectF& Rect, float Angle);
    // The text rectangle inside the outline line of OutRect, shrunk by the inner distance.
    TGPRectF ShapeTextRect(const TGPRectF& OutRect) const;

    std::unique_ptr<TGPExtPolygons> FOFPolygons;
    bool FUseInnerForm = false;
    std::unique_ptr<TGPExtPolygons> FIFPolygons;
    bool FIFDoOuterFill = true;
    std::unique_ptr<TLineInfo> FIFOuterFill;
    std::unique_ptr<TFillInfo> FIFInnerFill;
    std::unique_ptr<TGPGraphicsPath> FFormPath;
    std::unique_ptr<TGPGraphicsPath> FOuterPath;
    std::unique_ptr<TGPGraphicsPath> FInnerPath;
    TGPRectF FInnerRect;
};
