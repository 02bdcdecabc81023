// The dancing-character values a field keeps itself, as the dancing-characters frame edits them.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <vector>

// A field that keeps the dancing-character values itself (the picture-font text field).
class TTanzendeZeichenFeld
{
public:
    virtual ~TTanzendeZeichenFeld() = default;

    virtual bool CharRotate() const = 0;
    virtual void SetCharRotate(bool Value) = 0;
    virtual float CharMaxRotate() const = 0;
    virtual void SetCharMaxRotate(float Value) = 0;
    virtual const std::vector<float>& CharRotates() const = 0;
    virtual void SetCharRotates(const std::vector<float>& Value) = 0;
    virtual bool CharOffset() const = 0;
    virtual void SetCharOffset(bool Value) = 0;
    virtual float CharMaxOffsetX() const = 0;
    virtual void SetCharMaxOffsetX(float Value) = 0;
    virtual float CharMaxOffsetY() const = 0;
    virtual void SetCharMaxOffsetY(float Value) = 0;
    virtual const TPointFDynArray& CharOffsets() const = 0;
    virtual void SetCharOffsets(const TPointFDynArray& Value) = 0;

    virtual void CharRotatesAdd(float Rotate) = 0;
    virtual void CharRotatesInsert(float Rotate, int32_t Index) = 0;
    virtual void CharRotatesDelete(int32_t Index) = 0;
    virtual void CharRotatesMove(int32_t FromIndex, int32_t ToIndex) = 0;
    virtual void CharRotatesAnzahl(int32_t Anzahl) = 0;
    virtual void CharOffsetsAdd(const TGPPointF& Offset) = 0;
    virtual void CharOffsetsInsert(const TGPPointF& Offset, int32_t Index) = 0;
    virtual void CharOffsetsDelete(int32_t Index) = 0;
    virtual void CharOffsetsMove(int32_t FromIndex, int32_t ToIndex) = 0;
    virtual void CharOffsetsAnzahl(int32_t Anzahl) = 0;

    // Drops the laid-out characters so that they are built anew.
    virtual void ResetTextChars() = 0;
    // Redraws the field on the layout at once.
    virtual void Invalidate() = 0;
};
