// The thumbnails of all predefined forms for the form pickers, with their display order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBitmap;
class TCanvas;
class TGPExtPolygon;
struct TRect;

using TIntegerDynArray = std::vector<int32_t>;
// Receives the form numbers to show, in display order.
using TDrawBmpFillProc = std::function<void(const TIntegerDynArray& Values)>;

// Every form number 0 to 438 once, like forms together, the hand-made form first.
extern const std::array<uint16_t, 439> ClipFormDisplayOrder;

// The colour the thumbnails are filled with.
constexpr uint32_t ThumbnailFillColor = 0xFF20B2AA;

class TGPPolygonBitmaps
{
public:
    // The 64 x 64 thumbnails of the forms 1 to 438, each made when it is first asked for.
    TGPPolygonBitmaps();
    virtual ~TGPPolygonBitmaps();
    TGPPolygonBitmaps(const TGPPolygonBitmaps&) = delete;
    TGPPolygonBitmaps& operator=(const TGPPolygonBitmaps&) = delete;

    // Stretches the thumbnail of a form 1 to 438 into OutRect; any other number draws nothing.
    void DrawClipForm(TCanvas* Canvas, const TRect& OutRect, int32_t ClipForm) const;
    // Passes the display order once: all of it with a UserClipForm, else without the hand-made
    // form. Nothing without FillProc.
    void FillClipForms(const TDrawBmpFillProc& FillProc) const;

    int32_t Count() const { return int32_t(FBitmaps.size()); }
    // Form 1 ... 438; nullptr for any other number.
    const TBitmap* Bitmap(int32_t ClipForm) const;
    int32_t BmpWidth() const { return FBmpWidth; }
    int32_t BmpHeight() const { return FBmpHeight; }
    // Not owned.
    TGPExtPolygon* UserClipForm() const { return FUserClipForm; }
    void SetUserClipForm(TGPExtPolygon* Value) { FUserClipForm = Value; }

private:
    mutable std::vector<std::unique_ptr<TBitmap>> FBitmaps;
    int32_t FBmpWidth = 64;
    int32_t FBmpHeight = 64;
    TGPExtPolygon* FUserClipForm = nullptr;
};

// The editing cursors "CR_EPMOVE" ... "CR_EPROTATE2" under 2200 to 2210 in the screen's cursor table.
constexpr int32_t FirstShapeCursor = 2200;
constexpr int32_t LastShapeCursor = 2210;
void RegisterShapeCursors();

// The program's thumbnails: made by InitializeShapeModel, freed by FinalizeShapeModel.
extern TGPPolygonBitmaps* ShapeThumbnails;
