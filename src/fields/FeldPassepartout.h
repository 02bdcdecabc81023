/*
 * Declares a field that nests one form inside another, and a small sizing rule that it holds
 * twice, once for the inner form and once for the picture. The field owns its forms, fills, lines
 * and rules through unique pointers and hands them out as mutable references, even from const
 * getters, so an edit through a getter reaches the field directly and announces nothing. The
 * rectangles of a drawing stay in the field, where callers can ask for them afterwards.
 */
#pragma once

// The passe-partout field: a mount whose band between an outer and an inner form carries a fill,
// with a window that shows its own fill and a picture clipped to the inner form; each outline
// can carry a line.

#include "document/FeldBasis.h"
#include "graphics/Typen.h"

#include <memory>
#include <mutex>

// Names are enough here because the header only holds pointers and references to these types; code
// that constructs or destroys the field needs the full definitions, as unique_ptr deletes through
// them.
class TFillInfo;
class TImageInfos;
class TLineStyle;
class TPassepartoutInfo;

// A size type travels as a plain int32_t, so a number outside these values can be stored and has
// to be coped with on use.
enum TPPFormSizeType : int32_t { fstRelativ, fstRelAbstand, fstAbsAbstand };
enum TPPImageAspectRatio : int32_t { iarKeine, iarAeussere, iarInnere, iarImage };

// The rule that derives an inner rectangle from an outer one. All values of every rule are kept.
class TPPFormSize
{
public:
    TPPFormSize() = default;
    TPPFormSize(const TPPFormSize& Source) = default;
    TPPFormSize& operator=(const TPPFormSize& Source) = default;

    void Assign(const TPPFormSize& Source) { *this = Source; }
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // A size type outside the rules gives OuterRect unchanged.
    TGPRectF GetInnerRect(const TGPRectF& OuterRect) const;

    int32_t SizeType() const { return FSizeType; }
    void SetSizeType(int32_t Value) { FSizeType = Value; }
    float Relative() const { return FRelative; }
    void SetRelative(float Value) { FRelative = Value; }
    // Left, top, right, bottom.
    float RelMargin(int32_t Side) const { return FRelMargin[size_t(Side & 3)]; }
    // Masking keeps the index inside the four entries: side 4 lands on 0 and side -1 on 3, so an
    // odd side number changes another margin instead of writing out of bounds.
    void SetRelMargin(int32_t Side, float Value) { FRelMargin[size_t(Side & 3)] = Value; }
    float AbsMargin(int32_t Side) const { return FAbsMargin[size_t(Side & 3)]; }
    void SetAbsMargin(int32_t Side, float Value) { FAbsMargin[size_t(Side & 3)] = Value; }
    void SetRelMargins(float Value) { FRelMargin = {Value, Value, Value, Value}; }
    void SetAbsMargins(float Value) { FAbsMargin = {Value, Value, Value, Value}; }

private:
    int32_t FSizeType = fstRelativ;
    float FRelative = 0.9f;
    std::array<float, 4> FRelMargin{0.1f, 0.1f, 0.1f, 0.1f};
    std::array<float, 4> FAbsMargin{50.0f, 50.0f, 50.0f, 50.0f};
};

class TFeldPassepartout : public TFeldBasis
{
public:
    TFeldPassepartout();
    TFeldPassepartout(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldPassepartout(CloneTag Tag, const TFeldPassepartout* Source);
    TFeldPassepartout(const TFeldPassepartout* Source, float OffsetX, float OffsetY);
    // Waits for a drawing on another thread.
    ~TFeldPassepartout() override;

    QString GetTypName() const { return QStringLiteral("Passepartout"); }
    QString FeldName() const override { return GetTypName(); }
    void PaintShadow(TMyGraphics* Graphics) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void DrawFocusRect(TMarkCanvas& Canvas, double Scaling) override;
    bool HasFilling() const override;
    // Ignores the file, so neither the band's fill nor the window's fill changes.
    void NewFilling(const QString& /*Filename*/) override {}
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void ResetPaths() override;
    void UpdateUsedResources() override;

    // Drops the window picture's cached output and repaints; the dialog calls it after changing
    // the picture.
    void Invalidate();
    void PaintPassepartout(TMyGraphics* Graphics, const TGPRectF& R);
    void AssignPassepartout(const TFeldPassepartout* Source);

    TPassepartoutInfo& OuterForm() const { return *FOuterForm; }
    TPassepartoutInfo& InnerForm() const { return *FInnerForm; }
    TPPFormSize& InnerSize() const { return *FInnerSize; }
    // Copies the values into the existing rule, so a reference taken earlier from InnerSize stays
    // valid.
    void SetInnerSize(const TPPFormSize& Value) { FInnerSize->Assign(Value); }
    TFillInfo& FrameFill() const { return *FFrameFill; }
    TLineStyle& OuterLine() const { return *FOuterLine; }
    TLineStyle& InnerLine() const { return *FInnerLine; }
    bool FrameRaised() const { return FFrameRaised; }
    // Like the other plain setters here it only stores the value; no repaint follows and no cached
    // output is dropped.
    void SetFrameRaised(bool Value) { FFrameRaised = Value; }
    float RaisedWidth() const { return FRaisedWidth; }
    void SetRaisedWidth(float Value) { FRaisedWidth = Value; }
    TFillInfo& InnerFill() const { return *FInnerFill; }
    TImageInfos& InnerBild() const { return *FInnerBild; }
    bool ZeigeBild() const { return FZeigeBild; }
    void SetZeigeBild(bool Value) { FZeigeBild = Value; }
    int32_t BildAspect() const { return FBildAspect; }
    void SetBildAspect(int32_t Value) { FBildAspect = Value; }
    int32_t BildHAusr() const { return FBildHAusr; }
    void SetBildHAusr(int32_t Value) { FBildHAusr = Value; }
    int32_t BildVAusr() const { return FBildVAusr; }
    void SetBildVAusr(int32_t Value) { FBildVAusr = Value; }
    TPPFormSize& BildSize() const { return *FBildSize; }

    // The rectangles of the last drawing.
    const TGPRectF& OuterRect() const { return FOuterRect; }
    // Both start as 0, 0, 0, 0, so a caller that asks before any drawing gets an empty rectangle.
    const TGPRectF& InnerRect() const { return FInnerRect; }

private:
    void InitPassepartout();
    TGPRectF CalcOuterFormRect(const TGPRectF& R);
    // Only the outer step is given a rectangle; this one and the picture step take none and work
    // from what the field already holds.
    TGPRectF CalcInnerFormRect();
    TGPRectF CalcBildRect();
    bool ShowsBild() const;

    // Recursive, so the thread that holds it can lock it again when one locking method calls
    // another; a plain mutex must not be locked twice by its owner.
    std::unique_ptr<std::recursive_mutex> FLock;
    std::unique_ptr<TPassepartoutInfo> FOuterForm;
    std::unique_ptr<TPassepartoutInfo> FInnerForm;
    std::unique_ptr<TPPFormSize> FInnerSize;
    std::unique_ptr<TFillInfo> FFrameFill;
    std::unique_ptr<TLineStyle> FOuterLine;
    std::unique_ptr<TLineStyle> FInnerLine;
    bool FFrameRaised = false;
    float FRaisedWidth = 5.0f;
    std::unique_ptr<TFillInfo> FInnerFill;
    std::unique_ptr<TImageInfos> FInnerBild;
    bool FZeigeBild = false;
    int32_t FBildAspect = iarKeine;
    int32_t FBildHAusr = halCenter;
    int32_t FBildVAusr = valCenter;
    std::unique_ptr<TPPFormSize> FBildSize;
    TGPRectF FOuterRect{0, 0, 0, 0};
    TGPRectF FInnerRect{0, 0, 0, 0};
    std::unique_ptr<TGPGraphicsPath> FFramePath;
};
