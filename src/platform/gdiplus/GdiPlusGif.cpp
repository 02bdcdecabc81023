// GIF writing through giflib. The palette is the picture's own colours when
// it has no more than fit, otherwise a median cut of a 5-bit-per-channel
// histogram; both are deterministic. Alpha below 128 is the transparent index.
#include "platform/gdiplus/GdiPlusImaging_Internal.h"

#include <QtCore/QIODevice>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

namespace gdip {

namespace {

constexpr int MaxColours = 256;
constexpr int Bins = 32 * 32 * 32;

// Packs the top five bits of each channel. qRgb(255, 128, 7) gives 31, 16 and 0, so the bin is 31
// * 1024 + 16 * 32 = 32256. Fit and MedianCut rebuild the same index from their loop counters, so
// a change of layout has to be made there too.
int BinOf(QRgb c)
{
    return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
}

// Both bounds are inclusive, from 0 to 31, in the order r, g, b. Count is current only after Fit
// has run.
struct Box
{
    int Lo[3];
    int Hi[3];
    uint64_t Count;
};

// Shrinks box to the bins it actually holds and counts its pixels.
void Fit(Box& box, const std::vector<uint32_t>& counts)
{
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    uint64_t total = 0;
    for (int r = box.Lo[0]; r <= box.Hi[0]; ++r)
        for (int g = box.Lo[1]; g <= box.Hi[1]; ++g)
            for (int b = box.Lo[2]; b <= box.Hi[2]; ++b) {
                const uint32_t n = counts[size_t((r << 10) | (g << 5) | b)];
                if (!n)
                    continue;
                total += n;
                const int v[3] = {r, g, b};
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], v[k]);
                    hi[k] = std::max(hi[k], v[k]);
                }
            }
    box.Count = total;
    // An empty box keeps its bounds, because lo and hi are still inside out then.
    if (total)
        for (int k = 0; k < 3; ++k) {
            box.Lo[k] = lo[k];
            box.Hi[k] = hi[k];
        }
}

// Median cut: palette colours and, per histogram bin, its palette index.
void MedianCut(const std::vector<uint32_t>& counts, const std::vector<std::array<uint64_t, 3>>& sums,
               int maxColours, std::vector<QRgb>& palette, std::vector<uint8_t>& binIndex)
{
    std::vector<Box> boxes{Box{{0, 0, 0}, {31, 31, 31}, 0}};
    Fit(boxes[0], counts);
    while (int(boxes.size()) < maxColours) {
        // split the box with the widest channel range (ties: more pixels, then the earlier box)
        int best = -1, bestRange = 0;
        for (int i = 0; i < int(boxes.size()); ++i)
            for (int k = 0; k < 3; ++k) {
                const int range = boxes[size_t(i)].Hi[k] - boxes[size_t(i)].Lo[k];
                if (range > bestRange || (range == bestRange && range > 0 && best >= 0 &&
                                          boxes[size_t(i)].Count > boxes[size_t(best)].Count)) {
                    best = i;
                    bestRange = range;
                }
            }
        // Every box is down to a single bin, so the palette stays shorter than maxColours.
        if (best < 0)
            break;
        Box& box = boxes[size_t(best)];
        int axis = 0;
        for (int k = 1; k < 3; ++k)
            if (box.Hi[k] - box.Lo[k] > box.Hi[axis] - box.Lo[axis])
                axis = k;
        // the plane where half of the box's pixels lie below
        std::vector<uint64_t> plane(32, 0);
        for (int r = box.Lo[0]; r <= box.Hi[0]; ++r)
            for (int g = box.Lo[1]; g <= box.Hi[1]; ++g)
                for (int b = box.Lo[2]; b <= box.Hi[2]; ++b) {
                    const int v[3] = {r, g, b};
                    plane[size_t(v[axis])] += counts[size_t((r << 10) | (g << 5) | b)];
                }
        // Stopping before Hi leaves at least one plane for the upper half. With 1, 1 and 8 pixels
        // in planes 10 to 12, below reaches 1 and then 2, short of half of 10, so the loop ends
        // with cut at 11 and the upper box gets plane 12. Fit left pixels in both end planes of an
        // occupied box, so neither half comes out empty.
        uint64_t below = 0;
        int cut = box.Lo[axis];
        for (int p = box.Lo[axis]; p < box.Hi[axis]; ++p) {
            below += plane[size_t(p)];
            cut = p;
            if (below * 2 >= box.Count)
                break;
        }
        // Copied before box is narrowed. box refers into boxes, so it must not be used after the
        // push_back below, which can move the elements.
        Box upper = box;
        box.Hi[axis] = cut;
        upper.Lo[axis] = cut + 1;
        Fit(box, counts);
        Fit(upper, counts);
        boxes.push_back(upper);
    }
    palette.clear();
    binIndex.assign(Bins, 0);
    for (const Box& box : boxes) {
        uint64_t n = 0, s[3] = {0, 0, 0};
        for (int r = box.Lo[0]; r <= box.Hi[0]; ++r)
            for (int g = box.Lo[1]; g <= box.Hi[1]; ++g)
                for (int b = box.Lo[2]; b <= box.Hi[2]; ++b) {
                    const size_t bin = size_t((r << 10) | (g << 5) | b);
                    if (!counts[bin])
                        continue;
                    n += counts[bin];
                    for (int k = 0; k < 3; ++k)
                        s[k] += sums[bin][size_t(k)];
                    // This is the slot the box's colour takes at the push_back below. It fits a
                    // byte because there are at most maxColours boxes, and the caller passes no
                    // more than 256.
                    binIndex[bin] = uint8_t(palette.size());
                }
        if (!n)
            continue;
        // The mean of the pixels' full 8-bit values, not of the bins. Adding n / 2 rounds to
        // nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3.
        palette.push_back(qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n)));
    }
}

// giflib calls this for its output; UserData is the device pointer given to EGifOpen. giflib takes
// a count other than length as a failed write, so a short write or the -1 of an error ends the
// encoding.
int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return int(device->write(reinterpret_cast<const char*>(bytes), length));
}

} // namespace

TStatus EncodeGif(const QImage& pixels, QIODevice& device)
{
    const QImage image = pixels.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return OutOfMemory;
    const int w = image.width(), h = image.height();
    if (w > 0xFFFF || h > 0xFFFF)
        return InvalidParameter;

    // the picture's own colours, while they fit
    bool transparent = false;
    std::unordered_map<QRgb, int> exact;
    bool fits = true;
    QRgb last = 0;
    // Tells a remembered black, which is also 0, from no colour yet.
    bool haveLast = false;
    for (int y = 0; y < h && fits; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) < 128) {
                transparent = true;
                continue;
            }
            const QRgb c = line[x] & 0xFFFFFF;
            if (haveLast && c == last)
                continue;
            last = c;
            haveLast = true;
            if (exact.emplace(c, 0).second && int(exact.size()) > MaxColours) {
                fits = false;
                break;
            }
        }
    }
    // Known only after the scan: 256 opaque colours and one clear pixel need 257 slots, so such a
    // picture goes to the median cut.
    const int room = MaxColours - (transparent ? 1 : 0);
    if (fits && int(exact.size()) > room)
        fits = false;

    std::vector<QRgb> palette;
    std::vector<uint8_t> binIndex;
    if (fits) {
        for (const auto& e : exact)
            palette.push_back(e.first);
        // Hash map order is unspecified; sorting makes the indices depend on the colours alone.
        std::sort(palette.begin(), palette.end());
        for (int i = 0; i < int(palette.size()); ++i)
            exact[palette[size_t(i)]] = i;
    } else {
        std::vector<uint32_t> counts(Bins, 0);
        std::vector<std::array<uint64_t, 3>> sums(Bins, {0, 0, 0});
        // The scan above may have stopped before it reached a clear pixel, so the flag is worked
        // out again over the whole picture.
        transparent = false;
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb c = line[x];
                if (qAlpha(c) < 128) {
                    transparent = true;
                    continue;
                }
                const size_t bin = size_t(BinOf(c));
                ++counts[bin];
                sums[bin][0] += uint64_t(qRed(c));
                sums[bin][1] += uint64_t(qGreen(c));
                sums[bin][2] += uint64_t(qBlue(c));
            }
        }
        MedianCut(counts, sums, MaxColours - (transparent ? 1 : 0), palette, binIndex);
    }
    const int transparentIndex = transparent ? int(palette.size()) : -1;
    // giflib makes colour maps only in powers of two. Five colours and the transparent slot need 6
    // entries and get a map of 8; the transparent and the spare entries stay black.
    int mapSize = 2;
    while (mapSize < int(palette.size()) + (transparent ? 1 : 0))
        mapSize *= 2;
    std::vector<GifColorType> colours(size_t(mapSize), GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                  GifByteType(qBlue(palette[i]))};

    int error = 0;
    GifFileType* gif = EGifOpen(&device, WriteToDevice, &error);
    if (!gif)
        return Win32Error;
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    bool ok = map != nullptr;
    // Has to come before the screen descriptor, which writes the file signature. The graphic
    // control extension belongs to GIF89a.
    EGifSetGifVersion(gif, transparent);
    ok = ok && EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
    if (ok && transparent) {
        // Bit 0 of the first byte marks the transparent index as valid. The block applies to the
        // image after it, so it precedes the image descriptor.
        const GifByteType control[4] = {0x01, 0, 0, GifByteType(transparentIndex)};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<size_t>(w));
    for (int y = 0; y < h && ok; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            // Clear pixels are in neither exact nor the histogram, so they must be tested first.
            if (qAlpha(c) < 128)
                row[size_t(x)] = GifPixelType(transparentIndex);
            else if (fits)
                row[size_t(x)] = GifPixelType(exact[c & 0xFFFFFF]);
            else
                row[size_t(x)] = binIndex[size_t(BinOf(c))];
        }
        ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
    }
    // The close call stands first so that it runs even after a failure, since it releases gif.
    // Bytes already written stay in the device.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    if (map)
        GifFreeMapObject(map);
    return ok ? Ok : Win32Error;
}

} // namespace gdip
