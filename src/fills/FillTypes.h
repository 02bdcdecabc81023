// The background kinds of a fill: none, picture, gradient, texture and hatch,
// their stream records and the line fill of outlines.
#pragma once

#include "graphics/BlendFill.h"
#include "graphics/HatchFill.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TBlendInfo;
class TGPGraphicsPath;
class TGPTexture;
class TImageInfos;
class TMyGraphics;
class TReader;
class TWriter;

// Stored as the ordinal: the kind tag.
enum TFillType : int32_t
{
    ftNone,
    ftImage,
    ftBlending,
    ftTexture,
    ftHatched
};

class TFillBasic;

// Frees a fill unless it is the shared NoFill.
struct TFillDeleter
{
    void operator()(TFillBasic* Fill) const noexcept;
};
using TFillBasicPtr = std::unique_ptr<TFillBasic, TFillDeleter>;

class TFillBasic
{
public:
    explicit TFillBasic(TFillType FillBGType);
    virtual ~TFillBasic();
    TFillBasic(const TFillBasic&) = delete;
    TFillBasic& operator=(const TFillBasic&) = delete;

    TFillType FillType() const { return FFillType; }

    // The kind's data after the tag.
    virtual void ReadData(TReader& Reader);
    // A new fill of the same kind and settings; the base gives NoFill itself.
    virtual TFillBasicPtr Clone() const;
    // Takes over Source's settings when it is of the same kind.
    virtual void Copy(const TFillBasic* Source);
    virtual void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const;
    // One plain colour.
    virtual bool SolidFill() const;
    virtual void RemoveImagePathInfos();
    // The kind record: the Integer tag, then the data.
    virtual void Write(TWriter& Writer) const;

    // The virtual Fill clipped to Path; the graphics' state is restored.
    void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect, const TGPGraphicsPath* Path) const;

    // Reads a kind record: tag 0 gives NoFill, 1 to 4 the kind with its data;
    // any other tag raises EReadError.
    static TFillBasicPtr Load(TReader& Reader);

protected:
    TFillType FFillType;
};

// The one fill of kind ftNone; owners compare against it and never free it.
TFillBasic* NoFill();

class TFillImage : public TFillBasic
{
public:
    TFillImage();
    explicit TFillImage(TReader& Reader);
    explicit TFillImage(const TImageInfos* Bild);
    explicit TFillImage(const TFillBasic* Source);
    explicit TFillImage(const QString& Filename);
    ~TFillImage() override;

    // Files above version 35 through Read, older ones through ReadBis35.
    void ReadData(TReader& Reader) override;
    TFillBasicPtr Clone() const override;
    void Copy(const TFillBasic* Source) override;
    using TFillBasic::Fill;
    void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const override;
    void RemoveImagePathInfos() override;
    void Write(TWriter& Writer) const override;

    void LoadFromFile(const QString& Filename);
    TImageInfos* Bild() const { return FBild.get(); }

private:
    std::unique_ptr<TImageInfos> FBild;
};

class TFillBlending : public TFillBasic
{
public:
    // bfVert from 0xFF0000FF to 0xFF00FFFF.
    TFillBlending();
    explicit TFillBlending(TReader& Reader);
    explicit TFillBlending(const TColorInfo& ColorInfo);
    TFillBlending(TBlendFillType FillType, ARGB Color1, ARGB Color2);
    // Plain colour: bfColor1, both colours Color.
    explicit TFillBlending(ARGB Color);
    explicit TFillBlending(const TFillBasic* Source);
    ~TFillBlending() override;

    void ReadData(TReader& Reader) override;
    TFillBasicPtr Clone() const override;
    void Copy(const TFillBasic* Source) override;
    using TFillBasic::Fill;
    void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const override;
    // bfColor1 or bfColor2, whatever the colours.
    bool SolidFill() const override;
    void Write(TWriter& Writer) const override;

    void SetSolidColor(ARGB Color);
    // The gradient record of version 2.
    void ReadV2(TReader& Reader);
    // The version-3 record below file version 10, the version-10 record from 10.
    void ReadV12(TReader& Reader);

    TBlendInfo* BlendInfo() const { return FBlendInfo.get(); }
    void SetBlendInfo(const TBlendInfo* Value);

private:
    std::unique_ptr<TBlendInfo> FBlendInfo;
};

class TFillTexture : public TFillBasic
{
public:
    // NoTexture.
    TFillTexture();
    explicit TFillTexture(TReader& Reader);
    // The library's texture of that name, NoTexture when there is none.
    explicit TFillTexture(const QString& MusterName);
    explicit TFillTexture(const TFillBasic* Source);
    ~TFillTexture() override;

    // The texture identity, looked up in the library.
    void ReadData(TReader& Reader) override;
    TFillBasicPtr Clone() const override;
    void Copy(const TFillBasic* Source) override;
    using TFillBasic::Fill;
    void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const override;
    void Write(TWriter& Writer) const override;

    // A reference into the library, never freed here; null sets NoTexture.
    TGPTexture* Texture() const { return FTexture; }
    void SetTexture(TGPTexture* Value);
    QString MusterName() const;
    // A name other than the current texture's looks the texture up.
    void SetMusterName(const QString& Value);

private:
    TGPTexture* FTexture;
};

class TFillHatch : public TFillBasic
{
public:
    // HatchStyleBackwardDiagonal, fore 0xFFBFBF00, back 0xFFF0E68C.
    TFillHatch();
    explicit TFillHatch(TReader& Reader);
    explicit TFillHatch(const THatchInfo& HatchInfo);
    explicit TFillHatch(const TFillBasic* Source);
    TFillHatch(THatchStyle Style, ARGB ForeColor, ARGB BackColor);
    ~TFillHatch() override;

    void ReadData(TReader& Reader) override;
    TFillBasicPtr Clone() const override;
    void Copy(const TFillBasic* Source) override;
    using TFillBasic::Fill;
    void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const override;
    void Write(TWriter& Writer) const override;

    TGPHatchInfo* HatchInfo() const { return FHatchInfo.get(); }
    void SetHatchInfo(const TGPHatchInfo* Value);

private:
    std::unique_ptr<TGPHatchInfo> FHatchInfo;
};

// The fill of an outline's line or gaps: one fill of each of the kinds
// gradient, texture and hatch, and which of them paints.
class TFillLine : public TFillBasic
{
public:
    // Gradient, on, bfVert from 0xFF00FFFF to 0xFF0000FF, NoTexture, hatch defaults.
    TFillLine();
    // Kind ftNone, then ReadData.
    explicit TFillLine(TReader& Reader);
    explicit TFillLine(const TFillLine& Source);
    TFillLine(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool DoFill);
    ~TFillLine() override;

    // Kind, flag and the three kind records (tags 2, 3 and 4 in this order;
    // anything else raises EReadError).
    void ReadData(TReader& Reader) override;
    TFillBasicPtr Clone() const override;
    void Copy(const TFillBasic* Source) override;
    using TFillBasic::Fill;
    // Nothing when off; otherwise the chosen kind paints.
    void Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const override;
    // The gradient kind with a plain-colour gradient.
    bool SolidFill() const override;
    void Write(TWriter& Writer) const override;

    void SetFillType(TFillType Value) { FFillType = Value; }
    bool DoFill() const { return FDoFill; }
    void SetDoFill(bool Value) { FDoFill = Value; }
    TFillBlending* FillBlending() const { return FFillBlending.get(); }
    TFillTexture* FillTexture() const { return FFillTexture.get(); }
    TFillHatch* FillHatch() const { return FFillHatch.get(); }

private:
    bool FDoFill = true;
    std::unique_ptr<TFillBlending> FFillBlending;
    std::unique_ptr<TFillTexture> FFillTexture;
    std::unique_ptr<TFillHatch> FFillHatch;
};

// The fill kinds of old layout files: 1 gradient, 2 texture, 3 picture,
// 4 hatch, anything else none.
TFillType FuellungToFillType(int32_t Fuellung);
