// The stored line style of patterns, shapes and frames.
#pragma once

#include "foundation/RecordFields.h"

#include <cstdint>
#include <memory>

class TGPExtPen;
class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;
enum TExtDashStyle : int32_t;

class TLineStyle
{
public:
    TLineStyle(uint32_t Color, float Width, TExtDashStyle Style, bool Used);
    // Reads the record; EReadError on a damaged one.
    explicit TLineStyle(TReader& Reader);
    TLineStyle(const TLineStyle& Source) = default;
    TLineStyle& operator=(const TLineStyle& Source) = default;

    void Assign(const TLineStyle& Source);
    // Leaves the style unchanged when the record is damaged.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The last dash pattern, edsDashLong25.
    static constexpr int32_t LastStyle = 16;

    template <class V> static void Fields(V& v)
    {
        v(&TLineStyle::FUsed);
        v(&TLineStyle::FColor);
        v(&TLineStyle::FWidth);
        v(&TLineStyle::FStyle, Ordinal(LastStyle));
    }

    std::unique_ptr<TGPExtPen> CreatePen() const;
    void SetPen(TGPExtPen* Pen) const;
    // Strokes Path whatever Used says.
    void Draw(TMyGraphics* Graphics, const TGPGraphicsPath* Path) const;

    bool Used() const { return FUsed; }
    void SetUsed(bool Value) { FUsed = Value; }
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value) { FColor = Value; }
    float Width() const { return FWidth; }
    void SetWidth(float Value) { FWidth = Value; }
    TExtDashStyle Style() const { return FStyle; }
    void SetStyle(TExtDashStyle Value) { FStyle = Value; }

private:
    bool FUsed;
    uint32_t FColor;
    float FWidth;
    TExtDashStyle FStyle;
};
