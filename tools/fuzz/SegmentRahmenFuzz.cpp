// libFuzzer harness for the segmented frame: its cut, segment and size settings from the input,
// its picture from the rest, laid out, drawn into a small bitmap and hit-tested.
//
// Bytes 0-1: the column and row cut kinds; 2-3: segment columns and rows; 4: flips, stretch,
// edit mode, transparent area; 5: the corners' and sides' sections; then 15 floats (little
// endian): column A, B, gap 1, gap 2, row A, B, gap 1, gap 2, corner size, the two middle sizes,
// the segments' rotation, the drawn width and height and the pixel factor. The rest is the picture.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/SegmentRahmenFuzz/.

#include "FuzzHarness.h"
#include "fields/SegmentRahmen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QByteArray>
#include <QtGui/QImageReader>

#include <cmath>
#include <cstring>

namespace SegmentRahmenFuzz {

constexpr size_t Head = 6;
constexpr size_t Floats = 15;
// Drawn extents beyond this only repeat tiles for longer; the settings stay as they come.
constexpr float MaxExtent = 20000;

float FloatAt(const uint8_t* Data, size_t Index)
{
    float v = 0;
    std::memcpy(&v, Data + Head + 4 * Index, 4);
    return v;
}

std::unique_ptr<TImageInfos> PictureOf(const QByteArray& Bytes)
{
    if (Bytes.isEmpty())
        return nullptr;
    const QSize size = QImageReader(Bytes).size();
    if (!size.isValid() || int64_t(size.width()) * size.height() > 1024 * 1024)
        return nullptr;
    auto picture = std::make_unique<TImageInfos>();
    picture->OriginalBild()->SetMemImage(Bytes);
    picture->OriginalBild()->SetAusschnitt(TRect{0, 0, size.width(), size.height()});
    picture->PrepareOutBitmap(false);
    return picture;
}

void SetSegment(TSRSegmentInfo& Segment, uint8_t Flags, float Rotation)
{
    Segment.SetFlipHorz(Flags & 1);
    Segment.SetFlipVert(Flags & 2);
    Segment.SetRotation(Rotation);
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < Head + 4 * Floats)
        return 0;
    static const bool started = [] {
        InitializeSegmentRahmen();
        return true;
    }();
    (void)started;
    TSegmentRahmen frame;
    frame.SetHorzAufteilung(TSRQuellAufteilung(Data[0] % 7));
    frame.SetVertAufteilung(TSRQuellAufteilung(Data[1] % 7));
    frame.SetSegmentCols(3 + Data[2] % 3);
    frame.SetSegmentRows(3 + Data[3] % 3);
    const uint8_t flags = Data[4];
    frame.SetEditMode(flags & 8);
    frame.SetHasTrans(flags & 16);
    frame.SetColA(FloatAt(Data, 0));
    frame.SetColB(FloatAt(Data, 1));
    frame.SetHGap1(FloatAt(Data, 2));
    frame.SetHGap2(FloatAt(Data, 3));
    frame.SetRowA(FloatAt(Data, 4));
    frame.SetRowB(FloatAt(Data, 5));
    frame.SetVGap1(FloatAt(Data, 6));
    frame.SetVGap2(FloatAt(Data, 7));
    frame.SetCornerSize(FloatAt(Data, 8));
    frame.SetHMiddelSize(FloatAt(Data, 9));
    frame.SetVMiddelSize(FloatAt(Data, 10));
    const float rotation = FloatAt(Data, 11);
    const uint8_t sections = Data[5];
    for (TSRSegmentCorner* corner : {frame.CornerTL(), frame.CornerTR(), frame.CornerBL(), frame.CornerBR()}) {
        corner->SetCornerSection(TSRCornerSource(sections % 5));
        SetSegment(*corner, flags, rotation);
    }
    for (int32_t side = srstLeft; side <= srstBottom; ++side)
        for (TSRSegmentSide* segment : frame.Sides(TSRSideType(side))) {
            segment->SetSection(TSRSideSection((sections >> 3) % 7));
            segment->SetStretch(flags & 4);
            SetSegment(*segment, flags >> 5, rotation);
        }
    const QByteArray picture(reinterpret_cast<const char*>(Data + Head + 4 * Floats),
                             qsizetype(Size - Head - 4 * Floats));
    std::unique_ptr<TImageInfos> infos = PictureOf(picture);
    frame.SetImageInfos(infos.get());

    float width = FloatAt(Data, 12);
    float height = FloatAt(Data, 13);
    if (std::fabs(width) > MaxExtent)
        width = std::copysign(MaxExtent, width);
    if (std::fabs(height) > MaxExtent)
        height = std::copysign(MaxExtent, height);
    TGPBitmap target(64, 64, PixelFormat32bppARGB);
    {
        TMyGraphics graphics(&target);
        frame.Draw(&graphics, TGPRectF{0, 0, width, height}, FloatAt(Data, 14));
    }
    int32_t col = 0;
    int32_t row = 0;
    TRect cell{};
    (void)frame.GetMouseOver(TPoint{10, 10}, col, row, cell);
    frame.SetImageInfos(nullptr);
    return 0;
}

} // namespace SegmentRahmenFuzz

QOR_FUZZ_HARNESS(SegmentRahmenFuzz)
