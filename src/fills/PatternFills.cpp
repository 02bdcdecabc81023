#include "fills/PatternFills.h"

#include "foundation/Filer.h"
#include "fills/GPTextureStuff.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/HatchFill.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPEffects.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <cmath>

namespace {

constexpr ARGB kDefaultColor1 = 0xFFBA55D3;
constexpr ARGB kDefaultColor2 = 0xFFFFE4E1;
constexpr ARGB kNoColor = 0x00FFFFFF;

// What an empty colour list paints with: nothing.
const TGPSolidBrush& NoColorBrush()
{
    static const TGPSolidBrush brush(kNoColor);
    return brush;
}

QString ColorRangeName(TRandomColorRange Range)
{
    switch (Range) {
    case rcrVeryBright:
        return QStringLiteral("Sehr helle Farben");
    case rcrBright:
        return QStringLiteral("Helle Farben");
    case rcrMiddle:
        return QStringLiteral("Mitelhelle Farben");
    case rcrDark:
        return QStringLiteral("Dunkle Farben");
    case rcrVeryDark:
        return QStringLiteral("Sehr dunkle Farben");
    default:
        return QStringLiteral("Alle Farben");
    }
}

TRandomColorRange ColorRangeOf(int32_t Value)
{
    return Value >= rcrAll && Value <= rcrVeryDark ? TRandomColorRange(Value) : rcrAll;
}

bool ValidIndex(int32_t Index, int32_t Count)
{
    return Index >= 0 && Index < Count;
}

} // namespace

TPatternFill::TPatternFill()
    : FBlendInfo(std::make_unique<TBlendInfo>()), FTexture(NoTexture),
      FHatchInfo(std::make_unique<TGPHatchInfo>())
{
    AddColor(kDefaultColor1);
    AddColor(kDefaultColor2);
}

TPatternFill::TPatternFill(ARGB Color)
    : FFillType(pftMultiColor), FBlendInfo(std::make_unique<TBlendInfo>()), FTexture(NoTexture),
      FHatchInfo(std::make_unique<TGPHatchInfo>())
{
    AddColor(Color);
}

TPatternFill::TPatternFill(TBlendFillType Fill, ARGB Color1, ARGB Color2)
    : FBlendInfo(std::make_unique<TBlendInfo>(Fill, Color1, Color2)), FTexture(NoTexture),
      FHatchInfo(std::make_unique<TGPHatchInfo>())
{
    AddColor(kDefaultColor1);
    AddColor(kDefaultColor2);
}

TPatternFill::TPatternFill(const TPatternFill& Source)
    : FFillType(Source.FFillType), FBlendInfo(std::make_unique<TBlendInfo>(*Source.FBlendInfo)),
      FTexture(Source.FTexture), FHatchInfo(std::make_unique<TGPHatchInfo>(*Source.FHatchInfo)),
      FRandomColors(Source.FRandomColors), FLineByLine(Source.FLineByLine), FTilt(Source.FTilt),
      FColorRange(Source.FColorRange), FGrayAllowed(Source.FGrayAllowed)
{
    for (const ARGB color : Source.FFillColors)
        AddColor(color);
}

TPatternFill::TPatternFill(TReader& Reader)
    : FBlendInfo(std::make_unique<TBlendInfo>()), FTexture(NoTexture),
      FHatchInfo(std::make_unique<TGPHatchInfo>())
{
    FFillType = TPatternFillType(Reader.ReadInteger());
    FBlendInfo->Read(Reader);
    FTexture = TextureLibrary->GetItem(Reader);
    FHatchInfo->ReadV13(Reader);
    const int32_t count = Reader.ReadInteger();
    // Each colour takes at least two bytes; a count the stream cannot hold is damage.
    const qint64 left = Reader.KnownRemaining();
    if (count < 0 || (left >= 0 && count > left / 2))
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    for (int32_t i = 0; i < count; ++i)
        AddColor(ARGB(Reader.ReadInt64()));
    FRandomColors = Reader.ReadBoolean();
    FLineByLine = Reader.ReadBoolean();
    FTilt = Reader.ReadBoolean();
    if (Reader.FileVersion() > 28) {
        FColorRange = ColorRangeOf(Reader.ReadInteger());
        FGrayAllowed = Reader.ReadBoolean();
    }
}

TPatternFill::~TPatternFill() = default;

void TPatternFill::SetTexture(TGPTexture* Value)
{
    FTexture = Value ? Value : NoTexture;
}

// ---------------------------------------------------------------- colour list

int32_t TPatternFill::ColorCount() const
{
    return int32_t(FFillColors.size());
}

int32_t TPatternFill::FillColorsCount() const
{
    return ColorCount();
}

ARGB TPatternFill::GetFillColors(int32_t Index) const
{
    return ValidIndex(Index, ColorCount()) ? FFillColors[size_t(Index)] : kNoColor;
}

void TPatternFill::SetFillColors(int32_t Index, ARGB Value)
{
    if (!ValidIndex(Index, ColorCount()) || FFillColors[size_t(Index)] == Value)
        return;
    FFillColors[size_t(Index)] = Value;
    FFillBrushes[size_t(Index)]->SetColor(Value);
}

void TPatternFill::AddColor(ARGB Color)
{
    InsertColor(ColorCount(), Color);
}

void TPatternFill::InsertColor(int32_t Index, ARGB Color)
{
    if (Index < 0 || Index > ColorCount())
        return;
    auto brush = std::make_unique<TGPSolidBrush>(Color);
    FFillBrushes.insert(FFillBrushes.begin() + Index, std::move(brush));
    FFillColors.insert(FFillColors.begin() + Index, Color);
}

void TPatternFill::DeleteColor(int32_t Index)
{
    if (!ValidIndex(Index, ColorCount()))
        return;
    FFillColors.erase(FFillColors.begin() + Index);
    FFillBrushes.erase(FFillBrushes.begin() + Index);
    FColorIdx = 0;
    FLineIdx = 0;
}

void TPatternFill::MoveColor(int32_t FromIndex, int32_t ToIndex)
{
    if (!ValidIndex(FromIndex, ColorCount()) || !ValidIndex(ToIndex, ColorCount()) || FromIndex == ToIndex)
        return;
    const ARGB color = FFillColors[size_t(FromIndex)];
    std::unique_ptr<TGPSolidBrush> brush = std::move(FFillBrushes[size_t(FromIndex)]);
    FFillColors.erase(FFillColors.begin() + FromIndex);
    FFillBrushes.erase(FFillBrushes.begin() + FromIndex);
    FFillColors.insert(FFillColors.begin() + ToIndex, color);
    FFillBrushes.insert(FFillBrushes.begin() + ToIndex, std::move(brush));
}

// ---------------------------------------------------------------- cursor

ARGB TPatternFill::CurrentColor()
{
    const int32_t count = ColorCount();
    if (count == 0)
        return kNoColor;
    if (FRandomColors)
        return FFillColors[size_t(Random(count))];
    if (!ValidIndex(FColorIdx, count))
        FColorIdx = 0;
    const ARGB color = FFillColors[size_t(FColorIdx)];
    if (!FLineByLine)
        FColorIdx = (FColorIdx + 1) % count;
    return color;
}

const TGPBrush* TPatternFill::CurrentBrush()
{
    const int32_t count = ColorCount();
    if (count == 0)
        return &NoColorBrush();
    if (FRandomColors)
        return FFillBrushes[size_t(Random(count))].get();
    if (!ValidIndex(FColorIdx, count))
        FColorIdx = 0;
    const TGPBrush* brush = FFillBrushes[size_t(FColorIdx)].get();
    if (!FLineByLine)
        FColorIdx = (FColorIdx + 1) % count;
    return brush;
}

void TPatternFill::ResetColorIdx(int32_t StartIdx)
{
    if (StartIdx <= 0)
        FColorIdx = 0;
    else if (StartIdx >= ColorCount())
        FColorIdx = std::max(ColorCount() - 1, 0);
    else
        FColorIdx = StartIdx;
}

void TPatternFill::ResetLineIdx()
{
    FColorIdx = 0;
    FLineIdx = 0;
}

void TPatternFill::SameLineIdx()
{
    FColorIdx = FLineIdx;
}

void TPatternFill::NextLineIdx(int32_t Delta)
{
    const int32_t last = std::max(ColorCount() - 1, 0);
    const int64_t next = int64_t(FLineIdx) + Delta;
    if (next > last)
        FLineIdx = 0;
    else if (next < 0)
        FLineIdx = last;
    else
        FLineIdx = int32_t(next);
    FColorIdx = FLineIdx;
}

int32_t TPatternFill::Repeats() const
{
    return FFillType == pftMultiColor ? std::max(ColorCount(), 1) : 1;
}

// ---------------------------------------------------------------- queries

bool TPatternFill::HasRandom() const
{
    return FFillType == pftMultiColor && FRandomColors;
}

bool TPatternFill::CanTilt() const
{
    return FFillType == pftTexture || FFillType == pftHatched;
}

bool TPatternFill::IsSolidFill() const
{
    switch (FFillType) {
    case pftNone:
        return false;
    case pftBlending:
        return FBlendInfo->IsSolidFill();
    case pftHatched:
        return FHatchInfo->IsSolidFill();
    default:
        return true;
    }
}

// ---------------------------------------------------------------- painting

void TPatternFill::FillRandom(TGPGraphics* Graphics, const TGPRectF* Rect, const TGPGraphicsPath* Path) const
{
    // A brush of this call: the zoom thread may paint at the same time.
    const TGPSolidBrush brush(ColorToARGB(RandomColor(FColorRange, FGrayAllowed)));
    if (Rect)
        Graphics->FillRectangle(&brush, *Rect);
    else
        Graphics->FillPath(&brush, Path);
}

void TPatternFill::Fill(TGPGraphics* Graphics, const TGPRectF& OutRect, bool CanRotate,
                        const TGPBrush* FillBrush)
{
    switch (FFillType) {
    case pftBlending:
        FillRectBlendInfo(Graphics, OutRect, FBlendInfo.get());
        break;
    case pftTexture:
        FTexture->Fill(Graphics, OutRect, FTilt);
        break;
    case pftHatched:
        FillHatchRectInfo(Graphics, OutRect, FHatchInfo.get(), CanRotate, FTilt);
        break;
    case pftMultiColor:
        Graphics->FillRectangle(FillBrush ? FillBrush : CurrentBrush(), OutRect);
        break;
    case pftRandomColors:
        FillRandom(Graphics, &OutRect, nullptr);
        break;
    default:
        break;
    }
}

void TPatternFill::Fill(TGPGraphics* Graphics, const TGPRectF& OutRect, const TGPGraphicsPath* Path,
                        bool CanRotate, const TGPBrush* FillBrush)
{
    switch (FFillType) {
    case pftBlending:
        FillPathBlend(Graphics, Path, OutRect, FBlendInfo.get());
        break;
    case pftTexture:
        FTexture->Fill(Graphics, Path, FTilt);
        break;
    case pftHatched:
        FillHatchPathInfo(Graphics, Path, FHatchInfo.get(), CanRotate, FTilt);
        break;
    case pftMultiColor:
        Graphics->FillPath(FillBrush ? FillBrush : CurrentBrush(), Path);
        break;
    case pftRandomColors:
        FillRandom(Graphics, nullptr, Path);
        break;
    default:
        break;
    }
}

void TPatternFill::Fill(TGPGraphics* Graphics, const TGPGraphicsPath* Path, bool CanRotate,
                        const TGPBrush* FillBrush)
{
    Fill(Graphics, PathOutlineBounds(Path), Path, CanRotate, FillBrush);
}

void TPatternFill::Fill(TGPGraphics* Graphics, const TGPGraphicsPath* Path, const TGPPointF& Pos,
                        bool CanRotate, const TGPBrush* FillBrush)
{
    const std::unique_ptr<TGPGraphicsPath> moved(Path->Clone());
    const TGPMatrix shift(1, 0, 0, 1, Pos.X, Pos.Y);
    moved->Transform(&shift);
    Fill(Graphics, moved.get(), CanRotate, FillBrush);
}

void TPatternFill::DrawInfoBox(TCanvas* Canvas, const TRect& OutRect)
{
    TMyGraphics graphics(Canvas, false, true);
    const TGPRectF box = MakeRect(OutRect);
    graphics.SetClip(box);
    const auto glowText = [&](const QString& Text) {
        DrawGlowText(&graphics, Text, ArialFamily, FontStyleBold, 12, box, CenterFormat, GPColor::Black,
                     GPColor::White, float(ScaleDpi(6)));
    };
    switch (FFillType) {
    case pftNone:
        graphics.FillRectangle(WhiteBrush, box);
        graphics.DrawText(QStringLiteral("Keine Füllung"), OutRect, GPColor::Black, ScaleDpi(12));
        break;
    case pftBlending:
        FillRectBlendInfo(&graphics, box, FBlendInfo.get());
        glowText(BlendFillName(FBlendInfo->Fill()));
        break;
    case pftTexture:
        FTexture->Fill(&graphics, box, FTilt);
        break;
    case pftHatched:
        FillHatchRectInfo(&graphics, box, FHatchInfo.get(), false, false);
        break;
    case pftMultiColor: {
        const int32_t count = ColorCount();
        const int32_t width = OutRect.Right - OutRect.Left;
        if (count == 0 || width <= 0)
            break;
        const int32_t swatch = std::max(width / count, 10);
        const auto swatches = int32_t(std::nearbyint(double(width) / swatch));
        for (int32_t i = 0; i < swatches && i < count; ++i)
            graphics.FillRectangle(FFillBrushes[size_t(i)].get(),
                                   TGPRectF{box.X + float(i * swatch), box.Y, float(swatch), box.Height});
        if (FRandomColors)
            glowText(QStringLiteral("(zufällig)"));
        break;
    }
    case pftRandomColors:
        graphics.FillRectangle(WhiteBrush, box);
        graphics.DrawText(QStringLiteral("Zufällig: ") + ColorRangeName(FColorRange), OutRect, GPColor::Black,
                          ScaleDpi(10));
        break;
    default:
        break;
    }
}

void TPatternFill::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FFillType));
    FBlendInfo->Write(Writer);
    FTexture->WriteIdent(Writer);
    FHatchInfo->Write(Writer);
    Writer.WriteInteger(int64_t(FFillColors.size()));
    for (const ARGB color : FFillColors)
        Writer.WriteInteger(int64_t(color));
    Writer.WriteBoolean(FRandomColors);
    Writer.WriteBoolean(FLineByLine);
    Writer.WriteBoolean(FTilt);
    Writer.WriteInteger(int32_t(FColorRange));
    Writer.WriteBoolean(FGrayAllowed);
}
