// The thumbnails of the predefined forms, their display order, the shape's bitmap and the
// editing cursors of the shape model.
#include "shapes/GdiPExtThumbnails.h"

#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"
#include "platform/win/CursorRegistry.h"
#include "shapes/GdiPExtDraw.h"

namespace {

// Both ends belong to the run: {0, 11} stands for twelve forms, and equal ends stand for a single
// one.
struct TThumbRun
{
    uint16_t First, Last;
};

// The display order read as runs of consecutive numbers.
constexpr TThumbRun ThumbOrderRuns[] = {
    {0, 11},    {92, 107},  {12, 21},   {204, 215}, {22, 91},   {405, 411}, {425, 432}, {108, 112},
    {359, 359}, {236, 236}, {255, 255}, {392, 399}, {113, 128}, {318, 334}, {413, 413}, {129, 158},
    {171, 174}, {237, 252}, {309, 316}, {159, 162}, {200, 203}, {306, 306}, {166, 168}, {317, 317},
    {164, 165}, {378, 378}, {307, 308}, {170, 170}, {335, 338}, {414, 421}, {176, 176}, {221, 221},
    {169, 169}, {175, 175}, {163, 163}, {177, 190}, {382, 391}, {194, 195}, {229, 229}, {193, 193},
    {197, 197}, {230, 230}, {220, 220}, {422, 422}, {198, 199}, {196, 196}, {218, 219}, {222, 223},
    {228, 228}, {224, 225}, {261, 261}, {379, 381}, {226, 227}, {258, 259}, {233, 235}, {438, 438},
    {231, 232}, {304, 305}, {253, 254}, {256, 257}, {260, 260}, {262, 268}, {303, 303}, {269, 271},
    {191, 192}, {272, 302}, {424, 424}, {339, 342}, {404, 404}, {343, 343}, {345, 347}, {344, 344},
    {348, 348}, {352, 352}, {349, 351}, {353, 356}, {360, 361}, {423, 423}, {436, 437}, {357, 358},
    {433, 435}, {216, 217}, {400, 403}, {412, 412}, {362, 377}};

constexpr std::array<uint16_t, 439> ThumbExpandOrder()
{
    std::array<uint16_t, 439> order{};
    size_t n = 0;
    // Writes the runs one after another: {0, 11} fills places 0 to 11, then {92, 107} fills 12 to
    // 27. The size test keeps surplus numbers from being written past the end, and places not
    // reached would stay 0.
    for (const TThumbRun& run : ThumbOrderRuns)
        for (uint32_t form = run.First; form <= run.Last && n < order.size(); ++form)
            order[n++] = uint16_t(form);
    return order;
}

} // namespace

// Computed from a constant expression, so the table is ready before any dynamic initialization
// runs.
const std::array<uint16_t, 439> ClipFormDisplayOrder = ThumbExpandOrder();

TGPPolygonBitmaps* ShapeThumbnails = nullptr;

std::unique_ptr<TBitmap> TGPExtPolygons::CreateBitmap(int32_t BmpWidth, int32_t BmpHeight,
                                                      uint32_t Color) const
{
    auto bitmap = std::make_unique<TBitmap>(BmpWidth, BmpHeight, pf24bit);
    // DrawToBitmap collects the outlines in this one path, which is filled once below. With
    // alternate fill, an area covered by two outlines stays open.
    TGPGraphicsPath fill(FillModeAlternate);
    for (int32_t i = 0; i < Count(); ++i)
        Polygons(i)->DrawToBitmap(&fill, float(BmpWidth), float(BmpHeight));
    {
        // The inner block destroys the graphics object before the bitmap's image is requested
        // below.
        TMyGraphics graphics(bitmap->Canvas(), true, true);
        const TGPSolidBrush brush(Color);
        graphics.FillPath(&brush, &fill);
    }
    // ends the painter so the pixels can be read
    bitmap->Image();
    return bitmap;
}

// One empty slot for each form from 1 to esfMaxForm - 1; the slot index is the form number less
// one.
TGPPolygonBitmaps::TGPPolygonBitmaps() : FBitmaps(size_t(esfMaxForm) - 1) {}

TGPPolygonBitmaps::~TGPPolygonBitmaps() = default;

const TBitmap* TGPPolygonBitmaps::Bitmap(int32_t ClipForm) const
{
    // Form 0 has no thumbnail, so it gives null like any number out of range.
    if (ClipForm < 1 || ClipForm > Count())
        return nullptr;
    // A reference into the cache, so this const method still fills the slot. The cache keeps
    // ownership of the bitmap it returns.
    std::unique_ptr<TBitmap>& bitmap = FBitmaps[size_t(ClipForm - 1)];
    // made on first use: a start builds none of the 438
    if (!bitmap) {
        // A temporary shape, of which only the bitmap is kept. If building it throws, the slot
        // stays empty and the next call tries again.
        TGPExtPolygons form;
        form.Add(TGPExtShapeForm(ClipForm));
        bitmap = form.CreateBitmap(FBmpWidth, FBmpHeight, ThumbnailFillColor);
    }
    return bitmap.get();
}

void TGPPolygonBitmaps::DrawClipForm(TCanvas* Canvas, const TRect& OutRect, int32_t ClipForm) const
{
    const TBitmap* bitmap = Bitmap(ClipForm);
    if (!Canvas || !bitmap)
        return;
    TGPBitmap picture(*bitmap);
    TMyGraphics graphics(Canvas, false, true);
    // The target takes a width and height, not right and bottom edges, so the thumbnail is scaled
    // to fill OutRect.
    graphics.DrawImage(&picture, TGPRect{OutRect.Left, OutRect.Top, OutRect.Width(), OutRect.Height()},
                       false);
}

void TGPPolygonBitmaps::FillClipForms(const TDrawBmpFillProc& FillProc) const
{
    if (!FillProc)
        return;
    // Form 0 heads the display order. Unless FUserClipForm is set it is skipped, and the handler
    // gets 438 numbers instead of 439.
    const size_t first = FUserClipForm ? 0 : 1;
    TIntegerDynArray values(ClipFormDisplayOrder.begin() + first, ClipFormDisplayOrder.end());
    FillProc(values);
}

// ---------------------------------------------------------------- cursors

static void InitShapeCursorResources()
{
    // Qt does not allow this macro inside a namespace, which is why the function is static at file
    // level and not in the unnamed namespace above.
    Q_INIT_RESOURCE(ShapeCursors);
}

void RegisterShapeCursors()
{
    InitShapeCursorResources();
    // The position in this list fixes the cursor number: CR_EPMOVE gets FirstShapeCursor and
    // CR_EPROTATE1 gets FirstShapeCursor + 9. A name inserted in the middle would shift all later
    // numbers.
    static const char* const names[] = {"CR_EPMOVE",     "CR_EPSIZEH",     "CR_EPSIZEV",    "CR_EPSIZENOSW",
                                        "CR_EPSIZENWSO", "CR_EPMOVEPOINT", "CR_EPNEWPOINT", "CR_EPDELPOINT",
                                        "CR_EPADDPART",  "CR_EPROTATE1",   "CR_EPROTATE2"};
    int32_t id = FirstShapeCursor;
    for (const char* name : names)
        CursorRegistry::Instance().Register(id++, QString::fromLatin1(name), QPoint(16, 16));
}
