/*
 * Holds the look of a text and paints it: the fill of the letters, what lies behind them, an
 * effect and an outline. The editing methods change plain lists of offsets, angles and colours.
 * CharsStyle bundles the layout-related part of these settings for the CreateTextChars overloads,
 * which produce the text path, its bounds and the single characters. PaintTextChars takes those
 * results back and paints in a fixed order, from back to front: surroundings, background, effect,
 * fill, outline. The path it gets already lies in its final place, while character and line
 * rectangles are still in the unrotated layout, so the two need different transforms.
 */
#include "text/SchriftInfo.h"

#include "foundation/Filer.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Streams.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "text/TextInfo.h"
#include "text/TextReading.h"

#include <algorithm>
#include <optional>

namespace {

std::unique_ptr<TFillInfo> DefaultFuellung()
{
    return std::make_unique<TFillInfo>(bfColor1, 0xFFFFFFFF, 0xFFFFFF00, true, frtNone);
}

// Shrinking drops entries from the end, growing appends zero values: offset (0, 0), angle 0, or
// colour 0, which is fully transparent as ARGB. A negative count empties the list.
template <class T> void ListAnzahl(std::vector<T>& List, int32_t Anzahl)
{
    List.resize(size_t(std::max(Anzahl, 0)), T{});
}

// An index outside the list changes nothing.
template <class T> void ListDelete(std::vector<T>& List, int32_t Index)
{
    if (Index >= 0 && Index < int32_t(List.size()))
        List.erase(List.begin() + Index);
}

// The index is clamped, so the value is inserted in any case: with three entries, -5 puts it at
// the front and 99 at the end.
template <class T> void ListInsert(std::vector<T>& List, const T& Value, int32_t Index)
{
    List.insert(List.begin() + std::clamp(Index, 0, int32_t(List.size())), Value);
}

// ToIndex is the position the entry has afterwards, not a gap before the removal. From a b c d,
// moving 0 to 2 gives b c a d, and moving 3 to 1 gives a d b c. An invalid index on either side
// leaves the list alone.
template <class T> void ListMove(std::vector<T>& List, int32_t FromIndex, int32_t ToIndex)
{
    const int32_t n = int32_t(List.size());
    if (FromIndex < 0 || FromIndex >= n || ToIndex < 0 || ToIndex >= n || FromIndex == ToIndex)
        return;
    const auto from = List.begin() + FromIndex, to = List.begin() + ToIndex;
    if (FromIndex < ToIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

// Signs for the two axes with y growing downwards; any value not listed means bottom right. The
// caller multiplies them by a width, so width 3 to the top left becomes (-3, -3).
TGPPointF Direction(TGPShadowDirection d)
{
    switch (d) {
    case sdBottomLeft:
        return {-1, 1};
    case sdTopLeft:
        return {-1, -1};
    case sdTopRight:
        return {1, -1};
    default:
        return {1, 1};
    }
}

void SetJoin(TGPPen& Pen, bool Rounded)
{
    if (Rounded)
        Pen.SetLineJoin(LineJoinRound);
    else {
        // Letters have many acute corners whose mitres would stick out as long spikes. A mitre is
        // 1 / sin(angle / 2) pen widths long, so limit 2 is reached at 60 degrees and sharper
        // corners are cut off.
        Pen.SetLineJoin(LineJoinMiterClipped);
        Pen.SetMiterLimit(2);
    }
}

} // namespace

// The fill is created here because Assign, Read, Write and painting use it without a null test.
// The callback may be empty; painting checks it before the call.
TSchriftInfo::TSchriftInfo(TDoPaintFlaeche DoPaintFlaeche)
    : FFuellung(DefaultFuellung()), FDoPaintFlaeche(std::move(DoPaintFlaeche))
{}

TSchriftInfo::~TSchriftInfo() = default;

// Null and self-assignment are ignored. The fill is copied into the existing object, so this
// object keeps its own and the two never share one.
void TSchriftInfo::Assign(const TSchriftInfo* SchriftInfo)
{
    if (!SchriftInfo || SchriftInfo == this)
        return;
    AssignFields(*this, *SchriftInfo);
    FFuellung->Copy(SchriftInfo->FFuellung.get());
}

void TSchriftInfo::Read(TReader& Reader)
{
    // Data older than version 23 goes entirely through ReadV22, including whatever it holds for
    // the fill; nothing below runs for it.
    if (Reader.FileVersion() < 23) {
        ReadV22(Reader);
        return;
    }
    // Fields first, then the fill: the same order as in Write. Changing one side alone makes the
    // stream unreadable.
    ReadFields(*this, Reader, Reader.FileVersion());
    FFuellung->Read(Reader);
}

void TSchriftInfo::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
    FFuellung->Write(Writer);
}

// The fill reports its resources only while the letters are really painted with it; in the other
// modes it is kept but not counted.
void TSchriftInfo::UpdateUsedResources()
{
    if (FTextFuellung == tfFuellung)
        FFuellung->UpdateUsedStruktur();
}

// ---------------------------------------------------------------- lists

void TSchriftInfo::CharOffsetsAdd(const TGPPointF& Offset)
{
    FCharOffsets.push_back(Offset);
}

void TSchriftInfo::CharOffsetsAnzahl(int32_t Anzahl)
{
    ListAnzahl(FCharOffsets, Anzahl);
}

void TSchriftInfo::CharOffsetsDelete(int32_t Index)
{
    ListDelete(FCharOffsets, Index);
}

void TSchriftInfo::CharOffsetsInsert(const TGPPointF& Offset, int32_t Index)
{
    ListInsert(FCharOffsets, Offset, Index);
}

void TSchriftInfo::CharOffsetsMove(int32_t FromIndex, int32_t ToIndex)
{
    ListMove(FCharOffsets, FromIndex, ToIndex);
}

void TSchriftInfo::CharRotatesAdd(float Rotate)
{
    FCharRotates.push_back(Rotate);
}

void TSchriftInfo::CharRotatesAnzahl(int32_t Anzahl)
{
    ListAnzahl(FCharRotates, Anzahl);
}

void TSchriftInfo::CharRotatesDelete(int32_t Index)
{
    ListDelete(FCharRotates, Index);
}

void TSchriftInfo::CharRotatesInsert(float Rotate, int32_t Index)
{
    ListInsert(FCharRotates, Rotate, Index);
}

void TSchriftInfo::CharRotatesMove(int32_t FromIndex, int32_t ToIndex)
{
    ListMove(FCharRotates, FromIndex, ToIndex);
}

void TSchriftInfo::MFFFarbeAdd(ARGB Color)
{
    GPColorsAdd(FMehrfarben, Color);
}

// New entries are transparent until a colour is set, so the letters that get them show no fill.
void TSchriftInfo::MFFFarbenAnzahl(int32_t Anzahl)
{
    ListAnzahl(FMehrfarben, Anzahl);
}

void TSchriftInfo::MFFFarbeDelete(int32_t Index)
{
    GPColorsDelete(FMehrfarben, Index);
}

void TSchriftInfo::MFFFarbeInsert(ARGB Color, int32_t Index)
{
    GPColorsInsert(FMehrfarben, Color, Index);
}

void TSchriftInfo::MFFFarbeMove(int32_t FromIndex, int32_t ToIndex)
{
    GPColorsMove(FMehrfarben, FromIndex, ToIndex);
}

void TSchriftInfo::MULFarbeAdd(ARGB Color)
{
    GPColorsAdd(FMehrfarbenUL, Color);
}

void TSchriftInfo::MULFarbenAnzahl(int32_t Anzahl)
{
    ListAnzahl(FMehrfarbenUL, Anzahl);
}

void TSchriftInfo::MULFarbeDelete(int32_t Index)
{
    GPColorsDelete(FMehrfarbenUL, Index);
}

void TSchriftInfo::MULFarbeInsert(ARGB Color, int32_t Index)
{
    GPColorsInsert(FMehrfarbenUL, Color, Index);
}

void TSchriftInfo::MULFarbeMove(int32_t FromIndex, int32_t ToIndex)
{
    GPColorsMove(FMehrfarbenUL, FromIndex, ToIndex);
}

// ---------------------------------------------------------------- character paths

TTextCharsStyle TSchriftInfo::CharsStyle() const
{
    TTextCharsStyle style;
    style.CharRotate = FCharRotate;
    style.CharRotates = FCharRotates;
    style.CharOffset = FCharOffset;
    style.CharOffsets = FCharOffsets;
    style.TextRotFuellung = FTextRotFuellung;
    style.FillTurns = FTextFuellung == tfFuellung;
    // Outlines may be merged only if neither fill nor outline is multicoloured, since those two
    // modes colour the text piece by piece and need the pieces kept apart.
    style.MergeOutline = FTextFuellung != tfMehrfarbig && FTextOutline != toMultiColor;
    return style;
}

std::unique_ptr<TGPTextCharPaths>
TSchriftInfo::CreateTextChars(TMyGraphics* Graphics, const QString& Text, const TGPRectF& TxtRect,
                              const TFontInfo& FontInfo, TTextInfo& TextInfo, float FldAngle,
                              TGPGraphicsPath* TextPath, const TGPPointF& FldCenter,
                              const TGPPointF& RotCenter, TGPRectF& TextBounds, TGPGlyphRun* Run) const
{
    // The leading :: is needed in all three overloads: without it the name would find the members
    // of this class and not the free functions that do the layout.
    return ::CreateTextChars(Graphics, Text, TxtRect, FontInfo, TextInfo, CharsStyle(), FldAngle, TextPath,
                             FldCenter, RotCenter, TextBounds, Run);
}

std::unique_ptr<TGPTextCharPaths>
TSchriftInfo::CreateTextChars(TMyGraphics* Graphics, const QString& Text, const TGPRectF& TxtRect,
                              const TFontInfo& FontInfo, TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                              TGPGraphicsPath* TextPath, const TGPPointF& FldCenter,
                              const TGPPointF& RotCenter, TGPRectF& TextBounds) const
{
    return ::CreateTextChars(Graphics, Text, TxtRect, FontInfo, TextInfo, CharsStyle(), FldAngle, TxtRotate,
                             TextPath, FldCenter, RotCenter, TextBounds);
}

std::unique_ptr<TGPTextCharPaths>
TSchriftInfo::CreateTextChars(TMyGraphics* Graphics, const QString& Text, const TGPRectF& OutRect,
                              const TGPGraphicsPath* FormPath, const TFontInfo& FontInfo, TTextInfo& TextInfo,
                              float FldAngle, TGPGraphicsPath* TextPath, TGPRectF& TextBounds) const
{
    return ::CreateTextChars(Graphics, Text, OutRect, FormPath, FontInfo, TextInfo, CharsStyle(), FldAngle,
                             TextPath, TextBounds);
}

// ---------------------------------------------------------------- painting

void TSchriftInfo::PaintTextChars(TMyGraphics* Graphics, TGPTextCharPaths* CharPaths,
                                  const TGPGraphicsPath* TextPath, const TGPRectF& TextBounds,
                                  const TGPRectF& FldRect, const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                  const TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                                  const TGPPointF& TxtRotCenter, ARGB TextColor, const TGPGlyphRun* Run) const
{
    // CharPaths and Run may be null: the steps that depend on them are then left out or replaced
    // by filling the path. Without a path nothing is painted at all.
    if (!Graphics || !TextPath)
        return;
    const TGPStateGuard guard(Graphics);
    const TGPPointF fldCenter = RectFCenter(FldRect);
    if (TextInfo.TextRichtung() != trFormFuellung) {
        // The clip is set while the field's rotation is active, then the rotation is undone; the
        // clip stays turned with the field, and the path, already in place, is drawn without a
        // further turn.
        Graphics->RotateDeg(fldCenter, -FldAngle);
        Graphics->IntersectClip(FldRect);
        Graphics->RotateDeg(fldCenter, FldAngle);
    }
    // made only when a clip needs it
    std::optional<TGPRegion> lettersRegion;
    // Shared by mask, background and effect, so the region is built at most once per call.
    const auto letters = [&]() -> const TGPRegion* {
        if (!lettersRegion)
            lettersRegion.emplace(TextPath);
        return &*lettersRegion;
    };

    if (FTextFuellung == tfMaske && FDoPaintFlaeche) {
        const TGPStateGuard mask(Graphics);
        // The callback paints everything around the letters, which stay open as holes. The field's
        // clip is dropped for this and comes back with the guard.
        Graphics->ResetClip();
        Graphics->ExcludeClip(letters());
        FDoPaintFlaeche(Graphics, FldRect, FldAngle);
    }

    const float tt = TextInfo.AktAngle() + TxtRotate;
    // Leads from the unrotated layout to the final place: first the field's turn about its centre,
    // then the text's turn about its own. Needed for TxtRect and the character and line
    // rectangles, but wrong for TextPath, which would be turned twice.
    const auto toTextFrame = [&] {
        Graphics->RotateDeg(fldCenter, -FldAngle);
        Graphics->RotateDeg(TxtRotCenter, -tt);
    };
    // Background measures are fractions of the font size: size 40 with a factor of 0.1 gives 4.
    // The effect and outline widths further down are used as they are.
    const float size = FontInfo.Size();
    if (FTextHG != thOhne) {
        const TGPStateGuard background(Graphics);
        // In these modes the letters get no fill of their own, so the background must leave them
        // open or it would cover what should show through.
        if (FTextFuellung == tfMaske || FTextFuellung == tfHintergrund) {
            Graphics->ResetClip();
            Graphics->ExcludeClip(letters());
        }
        switch (FTextHG) {
        case thGluehen:
            if (CharPaths) {
                toTextFrame();
                CharPaths->DrawGlowChars(Graphics, TxtRect, FFarbeHGGluehen, size * FRelSizeHGGluehen, 0);
            }
            break;
        case thOversized:
            DrawAndFillPath(Graphics, TextPath, FFarbeHGOversized, size * FRelSizeHGOversized, true, false);
            break;
        case thPolygon: {
            TRectFDynArray rects;
            if (CharPaths && CharPaths->GetLineRects(rects, FTextHGKomplett) && !rects.empty()) {
                toTextFrame();
                // Stays 0 for shapes that have no size setting of their own.
                float formSize = 0;
                switch (FTextHGForm) {
                case sfRoundRect:
                    formSize = FHGPolyRoundSize;
                    break;
                case sfLeveled:
                    formSize = FHGPolyLevelSize;
                    break;
                case sfHexagon:
                    formSize = FHGPolyHexaSize;
                    break;
                case sfRoundedSides:
                    formSize = FHGPolyBulgeSize;
                    break;
                default:
                    break;
                }
                // the shape's rectangle is taken relative to the field's centre
                for (const TGPRectF& r : rects)
                    DrawBackgroundShape(Graphics, FldRect,
                                        TGPRectF{r.X - fldCenter.X, r.Y - fldCenter.Y, r.Width, r.Height},
                                        FFarbeHGPolygon, size * FRelSizeHGPolygonX, size * FRelSizeHGPolygonY,
                                        size * FSmoothHGPolygon, FTextHGForm, formSize);
            }
            break;
        }
        default:
            break;
        }
    }

    if (FTextEffekt != teOhne) {
        const TGPStateGuard effect(Graphics);
        // Effects are kept out of the letters, otherwise they would shine through a translucent or
        // missing fill.
        Graphics->ExcludeClip(letters());
        const TGPPointF v = Direction(FEffektRichtung);
        switch (FTextEffekt) {
        case teSchatten:
            DrawCastShadow(Graphics, TextPath, FBreiteSchatten * v.X, FBreiteSchatten * v.Y, FWeicherEffekt,
                           FFarbeSchatten);
            break;
        case teRelief:
        case teGravur: {
            // Both modes draw the same two shadows with the colours swapped. With width 2 towards
            // the bottom right, teRelief puts the light one at (-2, -2) and the dark one at (2,
            // 2), teGravur the reverse.
            const ARGB first = FTextEffekt == teRelief ? FFarbeHell : FFarbeDunkel;
            const ARGB second = FTextEffekt == teRelief ? FFarbeDunkel : FFarbeHell;
            const float dx = FBreiteRelief * v.X, dy = FBreiteRelief * v.Y;
            DrawCastShadow(Graphics, TextPath, -dx, -dy, FWeicherEffekt, first);
            DrawCastShadow(Graphics, TextPath, dx, dy, FWeicherEffekt, second);
            break;
        }
        case teExtruiert:
            DrawShadow(Graphics, TextPath, FFarbeExtrude, FBreiteExtrude, FWeicherEffekt, FEffektRichtung);
            break;
        case teGluehen:
            DrawGlow(Graphics, TextPath, FFarbeGluehen, FBreiteGluehen);
            break;
        default:
            break;
        }
    }

    switch (FTextFuellung) {
    case tfSchriftFarbe: {
        // a brush of this call: the zoom thread may paint at the same time
        const TGPSolidBrush brush(TextColor == 0 ? FontInfo.Color() : TextColor);
        // FillGlyphRuns stands last because it already paints; it may run only if plain letters
        // are wanted. If it returns false, the path is filled instead.
        const bool glyphs = Run && !Run->Indexes.empty() && FTextHG == thOhne && FTextEffekt == teOhne &&
                            FTextOutline == toNormal && Graphics->FillGlyphRuns({*Run}, brush);
        if (!glyphs)
            Graphics->FillTextPath(&brush, TextPath);
        break;
    }
    case tfFuellung: {
        const TGPStateGuard fill(Graphics);
        if (FTextRotFuellung == trfZeichen) {
            if (!CharPaths)
                break;
            for (int32_t k = 0; k < CharPaths->Count(); ++k) {
                const TGPTextCharInfo* c = CharPaths->Items(k);
                // Restores clip and transform for each character. Without it the clips would
                // intersect one another and leave next to nothing after the first letter.
                const TGPStateGuard one(Graphics);
                toTextFrame();
                // Clip before the turn: the character's path is taken as it lies, and only the
                // fill and its rectangle turn with the character.
                Graphics->SetClip(c->CharPath(), CombineModeIntersect);
                Graphics->RotateDeg(RectFCenter(c->CharRect()), -c->Rotate());
                FFuellung->Fill(Graphics, c->CharRect());
            }
            break;
        }
        // Set before any rotation, since the path is already in place; the turns below move only
        // the fill.
        Graphics->SetClip(TextPath, CombineModeIntersect);
        // Here the fill stays upright over the bounds of the turned path. Otherwise it spans
        // TextBounds and turns with the field, for trfText with the text as well.
        if (FTextRotFuellung == trfKeine) {
            FFuellung->Fill(Graphics, PathBounds(*TextPath));
            break;
        }
        Graphics->RotateDeg(fldCenter, -FldAngle);
        if (FTextRotFuellung == trfText)
            Graphics->RotateDeg(TxtRotCenter, -tt);
        FFuellung->Fill(Graphics, TextBounds);
        break;
    }
    case tfMehrfarbig:
        // a damaged file may bring an empty list: no fill then
        if (CharPaths && !FMehrfarben.empty())
            CharPaths->FillMultiColors(Graphics, TextPath, FMehrfarben, FMFFuellOsz);
        break;
    // The remaining modes leave the letters unfilled; only the steps before and the outline show.
    default:
        break;
    }

    switch (FTextOutline) {
    case toOutline: {
        TGPPen pen(FFarbeUL1, FBreiteUL1);
        SetJoin(pen, FULRounded);
        Graphics->DrawPath(&pen, TextPath);
        break;
    }
    case toDblOutline: {
        const TGPStateGuard inside(Graphics);
        // Only the part of the double outline that lies inside the letters remains visible.
        Graphics->SetClip(TextPath, CombineModeIntersect);
        DrawDoubleOutline(Graphics, TextPath, FFarbeUL1, FFarbeUL2, FBreiteUL1, FBreiteUL2, FULRounded);
        break;
    }
    case toGlowing:
        DrawSoftOutline2(Graphics, TextPath, FFarbeGL1, FFarbeGL2, FBreiteGL1, FBreiteGL2, FULRounded);
        break;
    case toMultiColor: {
        if (FMehrfarbenUL.empty())
            break;
        TGPPen pen(FMehrfarbenUL[0], FBreiteUL1);
        SetJoin(pen, FULRounded);
        const int32_t last = int32_t(FMehrfarbenUL.size()) - 1;
        int32_t index = 0, step = 1;
        TGPGraphicsPathIterator it(TextPath);
        TGPGraphicsPath sub;
        // Each stretch between two path markers gets one colour, so the markers set during layout
        // decide what counts as a piece.
        while (it.NextMarker(&sub) > 0) {
            pen.SetColor(FMehrfarbenUL[size_t(index)]);
            Graphics->DrawPath(&pen, &sub);
            // With a single colour the swing below would find no neighbour and step to index -1.
            if (last == 0)
                continue;
            if (!FMFUmrissOsz)
                index = index == last ? 0 : index + 1;
            else {
                // Turns round at either end without repeating the end colour: three colours run 0
                // 1 2 1 0 1, whereas the cyclic branch gives 0 1 2 0 1 2.
                if (index + step > last || index + step < 0)
                    step = -step;
                index += step;
            }
        }
        break;
    }
    default:
        break;
    }
}
