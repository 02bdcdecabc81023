// The dancing-characters values of a text style behind the field interface the frame edits.
#pragma once

#include "text/SchriftInfo.h"
#include "text/TanzendeZeichenFeld.h"

// A text style edited through the field's interface; it has no laid-out characters of its own,
// so resetting them and repainting do nothing unless a derived class says otherwise.
class TStyleZeichen : public TTanzendeZeichenFeld
{
public:
    // Keeps a reference, not a copy: Info has to outlive this object, and a temporary cannot be
    // passed.
    explicit TStyleZeichen(TSchriftInfo& Info) : FInfo(Info) {}

    // Nothing is cached here. Reads show the current state of the style, and an edit is in the
    // style as soon as the call returns, so there is no later step that applies or discards the
    // changes.
    bool CharRotate() const override { return FInfo.CharRotate(); }
    void SetCharRotate(bool Value) override { FInfo.SetCharRotate(Value); }
    float CharMaxRotate() const override { return FInfo.CharMaxRotate(); }
    void SetCharMaxRotate(float Value) override { FInfo.SetCharMaxRotate(Value); }
    // The reference leads through to the list inside the style; it stays good as long as the style
    // lives, not just this adapter.
    const std::vector<float>& CharRotates() const override { return FInfo.CharRotates(); }
    void SetCharRotates(const std::vector<float>& Value) override { FInfo.SetCharRotates(Value); }
    bool CharOffset() const override { return FInfo.CharOffset(); }
    void SetCharOffset(bool Value) override { FInfo.SetCharOffset(Value); }
    float CharMaxOffsetX() const override { return FInfo.CharMaxOffsetX(); }
    void SetCharMaxOffsetX(float Value) override { FInfo.SetCharMaxOffsetX(Value); }
    float CharMaxOffsetY() const override { return FInfo.CharMaxOffsetY(); }
    void SetCharMaxOffsetY(float Value) override { FInfo.SetCharMaxOffsetY(Value); }
    const TPointFDynArray& CharOffsets() const override { return FInfo.CharOffsets(); }
    void SetCharOffsets(const TPointFDynArray& Value) override { FInfo.SetCharOffsets(Value); }

    void CharRotatesAdd(float Rotate) override { FInfo.CharRotatesAdd(Rotate); }
    // Index goes through unchecked; its valid range is decided by the style.
    void CharRotatesInsert(float Rotate, int32_t Index) override { FInfo.CharRotatesInsert(Rotate, Index); }
    void CharRotatesDelete(int32_t Index) override { FInfo.CharRotatesDelete(Index); }
    void CharRotatesMove(int32_t FromIndex, int32_t ToIndex) override
    {
        FInfo.CharRotatesMove(FromIndex, ToIndex);
    }
    void CharRotatesAnzahl(int32_t Anzahl) override { FInfo.CharRotatesAnzahl(Anzahl); }
    void CharOffsetsAdd(const TGPPointF& Offset) override { FInfo.CharOffsetsAdd(Offset); }
    void CharOffsetsInsert(const TGPPointF& Offset, int32_t Index) override
    {
        FInfo.CharOffsetsInsert(Offset, Index);
    }
    void CharOffsetsDelete(int32_t Index) override { FInfo.CharOffsetsDelete(Index); }
    void CharOffsetsMove(int32_t FromIndex, int32_t ToIndex) override
    {
        FInfo.CharOffsetsMove(FromIndex, ToIndex);
    }
    void CharOffsetsAnzahl(int32_t Anzahl) override { FInfo.CharOffsetsAnzahl(Anzahl); }

    // The field interface declares this and Invalidate as pure virtual, so both need a body for
    // the class to be created at all.
    void ResetTextChars() override {}
    void Invalidate() override {}

protected:
    // Protected so that a derived class can reach the style when it rebuilds or redraws. As a
    // reference it cannot be bound to another style later, and the adapter cannot be assigned.
    TSchriftInfo& FInfo;
};
