// Metafiles: header parsing, record-chain checks, conversion to SVG (EMF and
// EMF+ through emf2svg, WMF through libwmf's SVG device) and drawing.
#include "platform/gdiplus/GdiPlusImaging_Internal.h"
#include "platform/LibraryEntry.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <emf2svg.h>
#include <fontconfig/fontconfig.h>
extern "C" {
#include <libwmf/api.h>
#include <libwmf/svg.h>
}


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

namespace gdip {

namespace {

// The converters' libraries are opened on the first metafile: a process that reads none does not
// load them and what they stand on.
struct TEmfApi
{
    // Stays null when the library or its entry is missing, so callers test Loaded before they call
    // it.
    int (*Convert)(char*, size_t, char**, size_t*, generatorOptions*) = nullptr;
    bool Loaded = false;
};

// Opens the EMF converter on the first call and gives the same table to later ones. The local
// static makes concurrent first calls wait for one load, and a failed load is remembered as well:
// Loaded stays false for the life of the process.
const TEmfApi& EmfApi()
{
    static const TEmfApi api = [] {
        TEmfApi a;
        // The handle is not kept or closed, because the resolved pointer is used for as long as
        // the process runs. RTLD_LOCAL keeps the library's symbols out of the lookup of libraries
        // loaded later.
        if (void* lib = dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL))
            a.Loaded = ResolveEntry(lib, "emf2svg", a.Convert);
        return a;
    }();
    return api;
}

struct TWmfApi
{
    wmf_error_t (*ApiCreate)(wmfAPI**, unsigned long, wmfAPI_Options*) = nullptr;
    wmf_error_t (*ApiDestroy)(wmfAPI*) = nullptr;
    wmf_error_t (*MemOpen)(wmfAPI*, unsigned char*, long) = nullptr;
    wmf_error_t (*MemClose)(wmfAPI*) = nullptr;
    wmf_error_t (*Scan)(wmfAPI*, unsigned long, wmfD_Rect*) = nullptr;
    wmf_error_t (*Play)(wmfAPI*, unsigned long, wmfD_Rect*) = nullptr;
    wmfStream* (*StreamCreate)(wmfAPI*, FILE*) = nullptr;
    void (*StreamDestroy)(wmfAPI*, wmfStream*, char**, unsigned long*) = nullptr;
    void (*SvgFunction)(wmfAPI*) = nullptr;
    bool Loaded = false;
};

// Works like EmfApi. The lookups are chained with &&, so Loaded is true only when each entry was
// found; WmfToSvg can then call them all after that one test.
const TWmfApi& WmfApi()
{
    static const TWmfApi api = [] {
        TWmfApi a;
        if (void* lib = dlopen("libwmf-0.2.so.7", RTLD_NOW | RTLD_LOCAL))
            a.Loaded = ResolveEntry(lib, "wmf_api_create", a.ApiCreate) &&
                       ResolveEntry(lib, "wmf_api_destroy", a.ApiDestroy) &&
                       ResolveEntry(lib, "wmf_mem_open", a.MemOpen) && ResolveEntry(lib, "wmf_mem_close", a.MemClose) &&
                       ResolveEntry(lib, "wmf_scan", a.Scan) && ResolveEntry(lib, "wmf_play", a.Play) &&
                       ResolveEntry(lib, "wmf_stream_create", a.StreamCreate) &&
                       ResolveEntry(lib, "wmf_stream_destroy", a.StreamDestroy) &&
                       ResolveEntry(lib, "wmf_svg_function", a.SvgFunction);
        return a;
    }();
    return api;
}

constexpr uint32_t EmrHeader = 1;
constexpr uint32_t EmrEof = 14;
constexpr uint32_t EmrComment = 70;
constexpr uint32_t EmfSignature = 0x464D4520;   // " EMF"
constexpr uint32_t EmfPlusComment = 0x2B464D45; // "EMF+"
constexpr uint32_t EmfPlusHeaderType = 0x4001;
constexpr uint32_t WmfPlaceableKey = 0x9AC6CDD7;
constexpr int EmfHeaderMinSize = 88;
constexpr int PlaceableSize = 22;
constexpr int WmfHeaderSize = 18;

// Reads four bytes in the host's order, which has to be little-endian to match the file formats.
// There is no bounds check, so callers must have established that at + 4 bytes exist. memcpy is
// used because records may start at addresses unfit for a direct 32-bit load.
uint32_t Read32(const QByteArray& b, qsizetype at)
{
    uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

uint16_t Read16(const QByteArray& b, qsizetype at)
{
    uint16_t v = 0;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}

int32_t ReadI32(const QByteArray& b, qsizetype at)
{
    return int32_t(Read32(b, at));
}

int16_t ReadI16(const QByteArray& b, qsizetype at)
{
    return int16_t(Read16(b, at));
}

// The 88-byte minimum comes first for two reasons: it covers the reads at 0 and 40 made here, and
// it lets ParseEmf read its fixed fields, the last ending at 84 + 4 = 88, without further size
// checks.
bool IsEmf(const QByteArray& b)
{
    return b.size() >= EmfHeaderMinSize && Read32(b, 0) == EmrHeader && Read32(b, 40) == EmfSignature;
}

// Tests the key alone. The bytes behind it may still be too short or wrong, so ParseWmf and
// GetEmbeddedSize also call IsWmfHeaderAt at offset 22.
bool IsPlaceable(const QByteArray& b)
{
    return b.size() >= 4 && Read32(b, 0) == WmfPlaceableKey;
}

// The header has no signature of its own, so three fields must agree: the type, a header length of
// 9 words (the 18 bytes of WmfHeaderSize) and one of two versions.
bool IsWmfHeaderAt(const QByteArray& b, qsizetype at)
{
    if (b.size() < at + WmfHeaderSize)
        return false;
    const uint16_t type = Read16(b, at), words = Read16(b, at + 2), version = Read16(b, at + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

TRect RectAt(const QByteArray& b, qsizetype at)
{
    return TRect{ReadI32(b, at), ReadI32(b, at + 4), ReadI32(b, at + 8), ReadI32(b, at + 12)};
}

// The EMF+ records of the comment of size bytes at at lie inside its data.
bool EmfPlusCommentSound(const QByteArray& b, qsizetype at, uint32_t size)
{
    if (size < 12)
        return false;
    // A comment record holds type, size and data length in its first 12 bytes, then the data. The
    // test on size above keeps size - 12 from wrapping below zero.
    const uint32_t data = Read32(b, at + 8);
    if (data > size - 12)
        return false;
    // Comments that are not EMF+ are accepted without a look inside. The length test has to come
    // first, since with fewer than four data bytes the tag would be read from outside the data.
    if (data < 4 || Read32(b, at + 12) != EmfPlusComment)
        return true;
    qsizetype p = at + 16;
    const qsizetype end = at + 12 + qsizetype(data);
    while (p < end) {
        if (end - p < 12)
            return false;
        const uint32_t recordSize = Read32(b, p + 4), dataSize = Read32(b, p + 8);
        // Requiring at least 12 bytes per record makes the loop advance on each pass and keeps
        // recordSize - 12 from wrapping. A 16-byte record, for example, may claim at most 4 bytes
        // of data.
        if (recordSize < 12 || recordSize % 4 != 0 || qsizetype(recordSize) > end - p ||
            dataSize > recordSize - 12)
            return false;
        p += recordSize;
    }
    return true;
}

// The fields of one EMF record at at of size bytes that the converter follows without checking:
// offsets, sizes and counts of the parts a record carries.
class EmfRecordFields
{
public:
    // Holds a reference to the bytes, not a copy, so the object must not outlive them. The caller
    // must already know that size bytes from at lie in the array; the methods below only check
    // against Size.
    EmfRecordFields(const QByteArray& b, qsizetype at, uint32_t size) : B(b), At(at), Size(size) {}

    // the field at off of the record lies in it
    bool Has(uint64_t off, uint64_t bytes = 4) const { return off + bytes <= Size; }
    // Gives 0 for a field outside the record instead of reading past it. Where 0 would pass as a
    // valid value, callers have to test Has first.
    uint32_t Field(uint64_t off) const { return Has(off) ? Read32(B, At + qsizetype(off)) : 0; }
    // count items of unit bytes from off lie in the record
    bool Fits(uint64_t off, uint64_t count, uint64_t unit) const
    {
        // Testing count against Size first keeps the product small: count is then below 2^32 and
        // the units used are at most 16, so 64 bits cannot overflow. The test on off keeps Size -
        // off from wrapping.
        return count <= Size && off <= Size && count * unit <= Size - off;
    }
    // a part named by an offset and a byte size lies in the record, past the fields before it
    bool PartFits(uint64_t offField, uint64_t sizeField, uint64_t minOff) const
    {
        // Only the size field needs an explicit test. An offset field outside the record reads as
        // 0, which fails the minOff test below unless the part is empty, and an empty part passes
        // whatever its offset says.
        if (!Has(sizeField))
            return false;
        const uint32_t off = Field(offField), bytes = Field(sizeField);
        if (bytes == 0)
            return true;
        return off >= minOff && Fits(off, bytes, 1);
    }
    // a bitmap header and its bits named at offBmi.. lie in the record, the bits as many as the
    // header's size and depth need
    bool BitmapFits(uint64_t offBmi, uint64_t minOff) const
    {
        // Four consecutive fields describe the bitmap: header offset, header size, bits offset and
        // bits size. Both parts must fit before the fields inside the header are read.
        if (!PartFits(offBmi, offBmi + 4, minOff) || !PartFits(offBmi + 8, offBmi + 12, minOff))
            return false;
        const uint32_t bmi = Field(offBmi), cbBmi = Field(offBmi + 4), cbBits = Field(offBmi + 12);
        // No header means the record carries no bitmap, which is accepted.
        if (cbBmi == 0)
            return true;
        if (cbBmi < 40 || Field(bmi) < 40 || Field(bmi) > cbBmi)
            return false;
        // The casts to int32_t restore the sign before widening. A negative height is legal in a
        // bitmap and marks rows stored from the top down, so only its magnitude counts below.
        const int64_t width = int32_t(Field(bmi + 4)), height = int32_t(Field(bmi + 8));
        const uint32_t planesBits = Field(bmi + 12), compression = Field(bmi + 16);
        const uint64_t bits = planesBits >> 16, used = Field(bmi + 32);
        // These limits also bound the products below: stride times height stays far under 64 bits.
        if (width < 0 || width > 65535 || height < -65535 || height > 65535)
            return false;
        uint64_t colours = used;
        // A count of zero stands for the full palette of the depth. At 8 bits that is 256 entries,
        // so with a 40-byte header cbBmi must be at least 40 + 256 * 4 = 1064.
        if (bits <= 8 && colours == 0)
            colours = uint64_t(1) << bits;
        if (bits <= 8 && Field(bmi) + colours * 4 > cbBmi)
            return false;
        // Only for these two compression values does the size of the bits follow from the
        // dimensions; with others the extent was checked by PartFits alone.
        if (compression == 0 || compression == 3) {
            // Rows are padded to four bytes. A row of 3 pixels at 24 bits has 72 bits, (72 + 31) /
            // 32 = 3 words, so 12 bytes; two such rows need cbBits of at least 24.
            const uint64_t stride = ((uint64_t(width) * bits + 31) / 32) * 4;
            if (stride * uint64_t(height < 0 ? -height : height) > cbBits)
                return false;
        }
        return true;
    }

private:
    const QByteArray& B;
    qsizetype At;
    uint32_t Size;
};

// The text of an EMR_EXTTEXTOUT record (its emrtext at 36) lies in the record, as do the
// character advances.
bool EmfTextSound(const EmfRecordFields& r, uint64_t unit)
{
    if (!r.Has(56))
        return false;
    const uint32_t chars = r.Field(44), offString = r.Field(48), options = r.Field(52);
    // Bit 0x100 in the options means the 16-byte rectangle at 56 is absent, which moves the offset
    // of the advances from 72 to 56.
    const uint64_t offDxField = (options & 0x100) ? 56 : 72;
    if (chars == 0)
        return true;
    if (offString < 56 || !r.Fits(offString, chars, unit) || !r.Has(offDxField))
        return false;
    const uint32_t offDx = r.Field(offDxField);
    // A zero offset means no advances are stored. Otherwise there is one 4-byte value per
    // character, or a pair of 8 bytes when option bit 0x2000 is set: 10 characters need 40 or 80
    // bytes.
    return offDx == 0 || (offDx >= 56 && r.Fits(offDx, chars, (options & 0x2000) ? 8 : 4));
}

// A region's data of cb bytes at off: its header and its rectangles lie in the record.
bool EmfRegionSound(const EmfRecordFields& r, uint64_t cbField, uint64_t off)
{
    if (!r.Has(cbField))
        return false;
    const uint32_t cb = r.Field(cbField);
    if (!r.Fits(off, cb, 1))
        return false;
    if (cb == 0)
        return true;
    if (cb < 32)
        return false;
    const uint32_t count = r.Field(off + 8);
    // The region has a 32-byte header and 16 bytes per rectangle, so cb = 64 allows at most (64 -
    // 32) / 16 = 2. Dividing the space rather than multiplying the count avoids a 32-bit overflow.
    return count <= (cb - 32) / 16;
}

// Checks the variable parts of one record by its type; the offsets are those of the record
// layouts, counted from the record's start. A new type whose counts or offsets the converter
// follows needs its own case here, since the default accepts it.
bool EmfRecordSound(const QByteArray& b, qsizetype at, uint32_t type, uint32_t size)
{
    const EmfRecordFields r(b, at, size);
    switch (type) {
    case 2: case 3: case 4: case 5: case 6: // poly records, 32-bit points
        return r.Has(28) && r.Fits(28, r.Field(24), 8);
    case 85: case 86: case 87: case 88: case 89: // poly records, 16-bit points
        return r.Has(28) && r.Fits(28, r.Field(24), 4);
    case 7: case 8: case 90: case 91: { // poly-poly records
        if (!r.Has(32))
            return false;
        const uint32_t polys = r.Field(24), points = r.Field(28);
        if (!r.Fits(32, polys, 4))
            return false;
        // The points follow the table of per-polygon counts. With 3 polygons the table fills 32 to
        // 44 and the points start at 44.
        const uint64_t pointsAt = 32 + uint64_t(polys) * 4;
        uint64_t total = 0;
        for (uint32_t i = 0; i < polys; ++i)
            total += r.Field(32 + uint64_t(i) * 4);
        // The counts must not add up to more than the points present, or walking the polygons
        // would run past the last point. The sum is 64 bits wide so that large counts cannot wrap
        // to a small total. Types 7 and 8 have 8-byte points, 90 and 91 have 4-byte ones.
        return total <= points && r.Fits(pointsAt, points, type <= 8 ? 8 : 4);
    }
    case 56: // EMR_POLYDRAW
        // Each point takes 8 bytes for its coordinates and one more for its type; the 16-bit
        // variant below needs 4 + 1.
        return r.Has(28) && r.Fits(28, r.Field(24), 9);
    case 92: // EMR_POLYDRAW16
        return r.Has(28) && r.Fits(28, r.Field(24), 5);
    case 49: { // EMR_CREATEPALETTE
        // With a byte count of 0, Has just tests that the record is at least as long as its fixed
        // part. The bitmap cases below use it in the same way.
        if (!r.Has(16, 0))
            return false;
        // The entry count is the upper half of the 32-bit word at 12.
        const uint32_t entries = r.Field(12) >> 16;
        return r.Fits(16, entries, 4);
    }
    case 50: // EMR_SETPALETTEENTRIES
        return r.Has(20, 0) && r.Fits(20, r.Field(16), 4);
    case 71: // EMR_FILLRGN
        return EmfRegionSound(r, 24, 32);
    case 72: // EMR_FRAMERGN
        return EmfRegionSound(r, 24, 40);
    case 73: case 74: // EMR_INVERTRGN, EMR_PAINTRGN
        return EmfRegionSound(r, 24, 28);
    case 75: // EMR_EXTSELECTCLIPRGN
        return EmfRegionSound(r, 8, 16);
    case 76: case 77: case 114: case 116: // EMR_BITBLT, EMR_STRETCHBLT, ALPHABLEND, TRANSPARENTBLT
        return r.Has(100, 0) && r.BitmapFits(84, 100);
    case 78: // EMR_MASKBLT
        // Mask and source are two separate bitmaps, each with its own four fields, and both must
        // fit. The same holds for the record below.
        return r.Has(128, 0) && r.BitmapFits(84, 128) && r.BitmapFits(112, 128);
    case 79: // EMR_PLGBLT
        return r.Has(140, 0) && r.BitmapFits(100, 140) && r.BitmapFits(124, 140);
    case 80: case 81: // EMR_SETDIBITSTODEVICE, EMR_STRETCHDIBITS
        return r.Has(64, 0) && r.BitmapFits(48, 64);
    case 93: case 94: // EMR_CREATEMONOBRUSH, EMR_CREATEDIBPATTERNBRUSHPT
        return r.Has(32, 0) && r.BitmapFits(16, 32);
    case 95: // EMR_EXTCREATEPEN
        return r.Has(52, 0) && r.BitmapFits(12, 52) && r.Fits(52, r.Field(48), 4);
    case 83: // EMR_EXTTEXTOUTA
        return EmfTextSound(r, 1);
    case 84: // EMR_EXTTEXTOUTW
        return EmfTextSound(r, 2);
    case 82: // EMR_EXTCREATEFONTINDIRECTW: at least the logical font
        return r.Has(12 + 92, 0);
    case 118: { // EMR_GRADIENTFILL
        if (!r.Has(36, 0))
            return false;
        const uint32_t vertices = r.Field(24), shapes = r.Field(28), mode = r.Field(32);
        // The shapes follow the 16-byte vertices. Mode 2 uses three 4-byte indices per shape, the
        // other modes two.
        return r.Fits(36, vertices, 16) &&
               r.Fits(36 + uint64_t(vertices) * 16, shapes, mode == 2 ? 12 : 8);
    }
    default:
        return true;
    }
}

// The header record's description and pixel format lie inside it.
bool EmfHeaderSound(const QByteArray& b, uint32_t size)
{
    const EmfRecordFields r(b, 0, size);
    const uint32_t chars = r.Field(60), offDescription = r.Field(64);
    // the converter reads a description at a non-zero offset, up to a terminator when its length is 0
    if (offDescription != 0 && (chars == 0 || offDescription < uint32_t(EmfHeaderMinSize) ||
                                !r.Fits(offDescription, chars, 2)))
        return false;
    if (size >= 100) {
        // The pixel format fields exist only in headers of 100 bytes or more, hence the test on
        // size above; its data must start behind them.
        const uint32_t cbPixelFormat = r.Field(88), offPixelFormat = r.Field(92);
        if (cbPixelFormat != 0 && (offPixelFormat < 100 || !r.Fits(offPixelFormat, cbPixelFormat, 1)))
            return false;
    }
    return true;
}

// Every EMF record lies inside the bytes, and so does every EMF+ record in a comment, and the
// parts the records name; the chain reaches EMR_EOF.
bool EmfChainSound(const QByteArray& b)
{
    qsizetype at = 0;
    while (at + 8 <= b.size()) {
        const uint32_t type = Read32(b, at), size = Read32(b, at + 4);
        // A size of at least 8 guarantees that the walk moves on, and comparing with the bytes
        // left, not with at + size, keeps the reads of the checks below inside the array.
        if (size < 8 || size % 4 != 0 || qsizetype(size) > b.size() - at)
            return false;
        // The chain ends here, so bytes behind the end record are not examined. A file that runs
        // out before this record is rejected below.
        if (type == EmrEof)
            return true;
        if (type == EmrComment && !EmfPlusCommentSound(b, at, size))
            return false;
        if (at == 0 && !EmfHeaderSound(b, size))
            return false;
        if (!EmfRecordSound(b, at, type, size))
            return false;
        at += size;
    }
    return false;
}

// Every WMF record from start lies inside the bytes, and the chain reaches META_EOF.
bool WmfChainSound(const QByteArray& b, qsizetype start)
{
    qsizetype at = start + WmfHeaderSize;
    while (at + 6 <= b.size()) {
        // Sizes count 16-bit words. The smallest record is 3 words: a 4-byte size and a 2-byte
        // function. The 64-bit type lets the doubling below work for any stored value.
        const uint64_t words = Read32(b, at);
        const uint16_t function = Read16(b, at + 4);
        if (words < 3 || words * 2 > uint64_t(b.size() - at))
            return false;
        if (function == 0)
            return true;
        at += qsizetype(words * 2);
    }
    return false;
}

// Needs bytes that passed IsEmf. It fills h as it goes, so after a failure h may be partly set;
// ParseMetafile resets it then.
TStatus ParseEmf(const QByteArray& b, TMetafileHeader& h)
{
    TEnhMetaHeader3& e = h.EmfHeader;
    e.iType = Read32(b, 0);
    e.nSize = Read32(b, 4);
    e.rclBounds = RectAt(b, 8);
    e.rclFrame = RectAt(b, 24);
    e.dSignature = Read32(b, 40);
    e.nVersion = Read32(b, 44);
    e.nBytes = Read32(b, 48);
    e.nRecords = Read32(b, 52);
    e.nHandles = Read16(b, 56);
    e.sReserved = Read16(b, 58);
    e.nDescription = Read32(b, 60);
    e.offDescription = Read32(b, 64);
    e.nPalEntries = Read32(b, 68);
    e.szlDevice = TSize{ReadI32(b, 72), ReadI32(b, 76)};
    e.szlMillimeters = TSize{ReadI32(b, 80), ReadI32(b, 84)};
    // The tests on nSize run before EmfChainSound, so the header record is known to span its 88
    // fixed bytes when EmfHeaderSound reads them.
    if (e.nSize < uint32_t(EmfHeaderMinSize) || e.nSize % 4 != 0 || qsizetype(e.nSize) > b.size() ||
        !EmfChainSound(b))
        return GenericError;

    h.Type = MetafileTypeEmf;
    h.Size = uint32_t(b.size());
    h.Version = e.nVersion;
    // Pixels per inch of the reference device: 1920 pixels over 508 mm give 1920 * 25.4 / 508 =
    // 96. Missing or negative sizes fall back to 96, which also avoids a division by zero.
    h.DpiX = e.szlMillimeters.cx > 0 && e.szlDevice.cx > 0
                 ? float(e.szlDevice.cx * 25.4 / e.szlMillimeters.cx)
                 : 96;
    h.DpiY = e.szlMillimeters.cy > 0 && e.szlDevice.cy > 0
                 ? float(e.szlDevice.cy * 25.4 / e.szlMillimeters.cy)
                 : 96;
    // the sizes derived below must fit in 32 bits
    int64_t x = 0, y = 0, width = 0, height = 0;

    // an EMF+ header travels in the first comment record
    const qsizetype c = e.nSize;
    // The comment must directly follow the header record. Its data starts at 12 with the tag, the
    // first EMF+ record at 16 and that record's own data at 28. The 40 bytes required here reach
    // to the end of the horizontal resolution; the vertical one needs 44 and is tested separately.
    if (c + 40 <= b.size() && Read32(b, c) == EmrComment && Read32(b, c + 4) >= 40 &&
        Read32(b, c + 12) == EmfPlusComment && Read16(b, c + 16) == EmfPlusHeaderType) {
        const uint16_t flags = Read16(b, c + 18);
        // The lowest flag bit says that plain EMF records for the same picture are present too;
        // without it only the EMF+ records describe the picture.
        h.Type = (flags & 1) ? MetafileTypeEmfPlusDual : MetafileTypeEmfPlusOnly;
        h.EmfPlusHeaderSize = int32_t(Read32(b, c + 4));
        h.Version = Read32(b, c + 28);
        h.EmfPlusFlags = Read32(b, c + 32);
        h.LogicalDpiX = int32_t(Read32(b, c + 36));
        h.LogicalDpiY = c + 44 <= b.size() ? int32_t(Read32(b, c + 40)) : h.LogicalDpiX;
    }

    // the frame is in hundredths of a millimetre, both edges inclusive
    const TRect& f = e.rclFrame;
    if (f.Right > f.Left && f.Bottom > f.Top) {
        // There are 2540 hundredths of a millimetre in an inch, so a frame from 0 to 5080 at 96
        // dpi gives 5080 * 96 / 2540 = 192 pixels. The differences are taken in double, since two
        // 32-bit edges can lie further apart than an int32_t holds.
        const double v[4] = {f.Left * double(h.DpiX) / 2540.0, f.Top * double(h.DpiY) / 2540.0,
                             (double(f.Right) - f.Left) * h.DpiX / 2540.0,
                             (double(f.Bottom) - f.Top) * h.DpiY / 2540.0};
        // Has to come before the conversion to integers, which is undefined for values out of
        // range. The comparison is negated so that a NaN is refused as well.
        for (double d : v)
            if (!(std::fabs(d) < 2147483647.0))
                return GenericError;
        x = int64_t(std::nearbyint(v[0]));
        y = int64_t(std::nearbyint(v[1]));
        width = int64_t(std::nearbyint(v[2]));
        height = int64_t(std::nearbyint(v[3]));
    } else {
        // With an empty frame the bounds serve instead. They are whole device units with both
        // edges included, so 0 to 99 is 100 wide.
        const TRect& r = e.rclBounds;
        x = r.Left;
        y = r.Top;
        width = int64_t(r.Right) - r.Left + 1;
        height = int64_t(r.Bottom) - r.Top + 1;
    }
    // Also catches a frame so small that it rounds to nothing: 10 units at 96 dpi are 0.38 pixels,
    // hence a width of 0.
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX)
        return GenericError;
    h.X = int32_t(x);
    h.Y = int32_t(y);
    h.Width = int32_t(width);
    h.Height = int32_t(height);
    return Ok;
}

void ReadWmfHeader(const QByteArray& b, qsizetype at, TMetaHeader& w)
{
    w.mtType = Read16(b, at);
    w.mtHeaderSize = Read16(b, at + 2);
    w.mtVersion = Read16(b, at + 4);
    w.mtSize = Read32(b, at + 6);
    w.mtNoObjects = Read16(b, at + 10);
    w.mtMaxRecord = Read32(b, at + 12);
    w.mtNoParameters = Read16(b, at + 16);
}

TStatus ParseWmf(const QByteArray& b, TMetafileHeader& h)
{
    const bool placeable = IsPlaceable(b);
    const qsizetype start = placeable ? PlaceableSize : 0;
    // The order matters: WmfChainSound starts behind a header that IsWmfHeaderAt has shown to be
    // there. Success also guarantees the bytes of the placeable header read below.
    if (!IsWmfHeaderAt(b, start) || !WmfChainSound(b, start))
        return GenericError;
    ReadWmfHeader(b, start, h.WmfHeader);
    h.Size = uint32_t(b.size());
    h.Version = h.WmfHeader.mtVersion;
    if (placeable) {
        const int16_t left = ReadI16(b, 6), top = ReadI16(b, 8), right = ReadI16(b, 10),
                      bottom = ReadI16(b, 12);
        const uint16_t inch = Read16(b, 14);
        h.Type = MetafileTypeWmfPlaceable;
        // The resolution is the number of logical units per inch; a stored 0 is replaced by 1440
        // to keep later divisions valid.
        h.DpiX = h.DpiY = inch > 0 ? float(inch) : 1440.0f;
        // The corners may be stored in either order, so the smaller one becomes the origin and the
        // extent is taken as a magnitude.
        h.X = std::min(left, right);
        h.Y = std::min(top, bottom);
        h.Width = std::abs(int32_t(right) - left);
        h.Height = std::abs(int32_t(bottom) - top);
    } else {
        // the window set by the records gives the bounds
        h.Type = MetafileTypeWmf;
        h.DpiX = h.DpiY = 96;
        int32_t ox = 0, oy = 0, ex = 0, ey = 0;
        qsizetype at = WmfHeaderSize;
        while (at + 6 <= b.size()) {
            // WmfChainSound has already shown that each record has at least 3 words and lies
            // inside the bytes, so this walk needs no checks of its own and always advances.
            const qsizetype bytes = qsizetype(Read32(b, at)) * 2;
            const uint16_t function = Read16(b, at + 4);
            if (function == 0)
                break;
            // Function 0x020B sets the window's origin and 0x020C its extent. Both store y before
            // x, and 10 bytes are the record's 6 plus two 16-bit values. Later records overwrite
            // earlier ones, so the last of each kind counts.
            if (bytes >= 10 && (function == 0x020B || function == 0x020C)) {
                const int16_t y = ReadI16(b, at + 6), x = ReadI16(b, at + 8);
                (function == 0x020B ? ox : ex) = x;
                (function == 0x020B ? oy : ey) = y;
            }
            at += bytes;
        }
        // An extent may be negative. With ox = 100 and ex = -50 the window covers 50 to 100, so X
        // = 50 and Width = 50.
        h.X = std::min(ox, ox + ex);
        h.Y = std::min(oy, oy + ey);
        h.Width = std::abs(ex);
        h.Height = std::abs(ey);
    }
    // A WMF without a placeable header whose records set no extent ends here with 0 by 0 and is
    // refused.
    if (h.Width <= 0 || h.Height <= 0)
        return GenericError;
    return Ok;
}

TStatus EmfToSvg(const QByteArray& bytes, const TMetafileHeader& h, QByteArray& svg)
{
    generatorOptions options{};
    char ns[] = "svg";
    options.nameSpace = ns;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    // The picture's pixel size from ParseEmf, which is above zero in both directions for a
    // successfully parsed header.
    options.imgWidth = h.Width;
    options.imgHeight = h.Height;
    char* out = nullptr;
    size_t outLength = 0;
    const TEmfApi& api = EmfApi();
    if (!api.Loaded)
        return GenericError;
    QByteArray copy = bytes; // the converter takes a mutable buffer
    const int ok = api.Convert(copy.data(), size_t(copy.size()), &out, &outLength, &options);
    // The text is copied before its buffer is released, and the buffer is released even when the
    // conversion reports failure. MetafileToSvg clears svg if the status is not Ok.
    if (out) {
        svg = QByteArray(out, qsizetype(outLength));
        std::free(out);
    }
    return ok && !svg.isEmpty() ? Ok : GenericError;
}

// The file fontconfig picks for family and style, or empty.
QByteArray FontFile(const char* family, const char* style)
{
    QByteArray file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // fontconfig answers with its closest match, so a family that is not installed can still yield
    // a file, of another font. The path belongs to the match and must be copied before the pattern
    // is destroyed.
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = QByteArray(reinterpret_cast<const char*>(path));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

// The standard PostScript faces libwmf asks for, mapped to the system's metric-compatible fonts.
struct WmfFonts
{
    // Names and Files own the strings that Map points into, so they must stay unchanged for as
    // long as Map is in use.
    std::vector<QByteArray> Names;
    std::vector<QByteArray> Files;
    std::vector<wmfMapping> Map;

    WmfFonts()
    {
        const char* faces[][3] = {
            {"Times-Roman", "Times New Roman", "Regular"},
            {"Times-Italic", "Times New Roman", "Italic"},
            {"Times-Bold", "Times New Roman", "Bold"},
            {"Times-BoldItalic", "Times New Roman", "Bold Italic"},
            {"Helvetica", "Arial", "Regular"},
            {"Helvetica-Oblique", "Arial", "Italic"},
            {"Helvetica-Bold", "Arial", "Bold"},
            {"Helvetica-BoldOblique", "Arial", "Bold Italic"},
            {"Courier", "Courier New", "Regular"},
            {"Courier-Oblique", "Courier New", "Italic"},
            {"Courier-Bold", "Courier New", "Bold"},
            {"Courier-BoldOblique", "Courier New", "Bold Italic"},
            {"Symbol", "Symbol", "Regular"},
        };
        for (const auto& face : faces) {
            const QByteArray file = FontFile(face[1], face[2]);
            if (file.isEmpty())
                continue;
            Names.emplace_back(face[0]);
            Files.push_back(file);
        }
        // Runs only after both lists are complete, because the entries take raw pointers from
        // them.
        for (size_t i = 0; i < Names.size(); ++i)
            Map.push_back(wmfMapping{Names[i].data(), Files[i].data(), FT_ENCODING_UNICODE});
        // The list has no count; this null entry marks its end.
        Map.push_back(wmfMapping{nullptr, nullptr, FT_ENCODING_NONE});
    }
};

wmfMapping* WmfFontMap()
{
    // Static, because the API receives only a pointer. The fonts are looked up once, at the first
    // WMF conversion, so fonts installed later are not noticed by the running process.
    static WmfFonts fonts;
    return fonts.Map.data();
}

// Sets the header's file size and largest record of the WMF at start to what its records say,
// since the player allocates by them; false when the records do not lie inside the bytes.
bool WmfSizesTrue(QByteArray& b, qsizetype start)
{
    if (!IsWmfHeaderAt(b, start))
        return false;
    uint32_t largest = 0;
    qsizetype at = start + WmfHeaderSize;
    while (at + 6 <= b.size()) {
        const uint32_t words = Read32(b, at);
        if (words < 3 || uint64_t(words) * 2 > uint64_t(b.size() - at))
            return false;
        largest = std::max(largest, words);
        at += qsizetype(words) * 2;
        // at has already moved past the record, so its function is read by stepping back. Breaking
        // only now includes the end record in the total.
        if (Read16(b, at - qsizetype(words) * 2 + 4) == 0)
            break;
    }
    // Counted in words and including the 18-byte header. A header, one 10-byte record and the
    // 6-byte end record make 34 bytes, so total is 17 and largest is 5. Both are written over the
    // header's fields at 6 and 12.
    const uint32_t total = uint32_t((at - start) / 2);
    std::memcpy(b.data() + start + 6, &total, 4);
    std::memcpy(b.data() + start + 12, &largest, 4);
    return largest > 0;
}

TStatus WmfToSvg(const QByteArray& bytes, const TMetafileHeader& h, QByteArray& svg)
{
    const TWmfApi& lib = WmfApi();
    if (!lib.Loaded)
        return GenericError;
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = lib.SvgFunction;
    options.font.ps = WmfFontMap();
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_FONTMAP | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    // Creation can fail after the API object exists, so a non-null pointer is still destroyed.
    if (lib.ApiCreate(&api, flags, &options) != wmf_E_None) {
        if (api)
            lib.ApiDestroy(api);
        return GenericError;
    }
    // WmfSizesTrue changes the header and the library takes a non-const buffer, so both work on a
    // copy. It must live until MemClose, since the player reads from it.
    QByteArray copy = bytes;
    if (!WmfSizesTrue(copy, h.IsWmfPlaceable() ? PlaceableSize : 0))
        return GenericError;
    TStatus status = GenericError;
    wmfD_Rect bbox{};
    // Scan has to run before Play: it goes through the records and finds the bounds that Play
    // takes.
    if (lib.MemOpen(api, reinterpret_cast<unsigned char*>(copy.data()), long(copy.size())) == wmf_E_None &&
        lib.Scan(api, 0, &bbox) == wmf_E_None) {
        wmf_svg_t* ddata = WMF_SVG_GetData(api);
        // Without a FILE the stream collects its output in memory, from where StreamDestroy hands
        // it over below.
        ddata->out = lib.StreamCreate(api, nullptr);
        ddata->Description = nullptr;
        ddata->bbox = bbox;
        // the whole frame, not just what is drawn, in the player's points (without a
        // placeable header the player takes a logical unit for a point)
        const float k = h.IsWmfPlaceable() ? 72.0f / h.DpiX : 1.0f;
        // For a placeable file with 1440 units per inch k is 0.05, so a width of 2880 units
        // becomes 144 points, two inches.
        ddata->bbox.TL = wmfD_Coord{h.X * k, h.Y * k};
        ddata->bbox.BR = wmfD_Coord{(h.X + h.Width) * k, (h.Y + h.Height) * k};
        ddata->width = unsigned(h.Width);
        ddata->height = unsigned(h.Height);
        ddata->flags |= WMF_SVG_INLINE_IMAGES;
        const wmf_error_t played = lib.Play(api, 0, &bbox);
        char* out = nullptr;
        unsigned long outLength = 0;
        if (ddata->out)
            lib.StreamDestroy(api, ddata->out, &out, &outLength);
        if (played == wmf_E_None && out && outLength > 0) {
            // Copied before ApiDestroy releases the memory behind out.
            svg = QByteArray(out, qsizetype(outLength));
            status = Ok;
        }
        // out belongs to the API's memory and goes with it
        lib.MemClose(api);
    }
    lib.ApiDestroy(api);
    return status;
}

struct SvgCacheEntry
{
    QByteArray Bytes;
    QByteArray Svg;
    // Failures are stored too, so bytes that cannot be converted are not tried again while their
    // entry lasts.
    TStatus Status;
};

// Conversions of recently seen metafiles, so a picture drawn on every label is converted once.
class SvgCache
{
public:
    bool Find(const QByteArray& bytes, QByteArray& svg, TStatus& status)
    {
        std::lock_guard<std::mutex> guard(FLock);
        // Compares the complete bytes, so different metafiles cannot be mistaken for each other;
        // the size test skips most of that work.
        for (const SvgCacheEntry& e : FEntries)
            if (e.Bytes.size() == bytes.size() && e.Bytes == bytes) {
                svg = e.Svg;
                status = e.Status;
                return true;
            }
        return false;
    }
    void Add(const QByteArray& bytes, const QByteArray& svg, TStatus status)
    {
        std::lock_guard<std::mutex> guard(FLock);
        // Does not look for an existing entry: two threads that miss on the same bytes each
        // convert and add them, and Find then gives the older one.
        FEntries.push_back(SvgCacheEntry{bytes, svg, status});
        // Drops the entry added first. Find does not reorder entries, so frequent use does not
        // keep one in the cache.
        if (FEntries.size() > MaxEntries)
            FEntries.pop_front();
    }

private:
    static constexpr size_t MaxEntries = 32;
    std::mutex FLock;
    std::deque<SvgCacheEntry> FEntries;
};

SvgCache& Cache()
{
    static SvgCache cache;
    return cache;
}

// The renderer of meta, made on first use; meta.Lock is held by the caller.
QSvgRenderer* RendererLocked(MetafileData& meta)
{
    if (!meta.Converted) {
        // Set before the attempt, so a failed conversion is not repeated. From then on a null
        // Renderer means failure and ConvertStatus gives the reason.
        meta.Converted = true;
        QByteArray svg;
        meta.ConvertStatus = MetafileToSvg(meta.Bytes, meta.Header, svg);
        if (meta.ConvertStatus == Ok) {
            auto renderer = std::make_unique<QSvgRenderer>(svg);
            if (renderer->isValid())
                meta.Renderer = std::move(renderer);
            else
                meta.ConvertStatus = GenericError;
        }
    }
    return meta.Renderer.get();
}

} // namespace

// Defined here, where QSvgRenderer is a complete type; the header only declares it, and the
// unique_ptr needs the full class to delete it.
MetafileData::~MetafileData() = default;

// Looks only at signatures and header fields, so ParseMetafile can still refuse what this accepts.
bool LooksLikeMetafile(const QByteArray& bytes)
{
    return IsEmf(bytes) || IsPlaceable(bytes) || IsWmfHeaderAt(bytes, 0);
}

TStatus ParseMetafile(const QByteArray& bytes, TMetafileHeader& header)
{
    header = TMetafileHeader();
    TStatus s = UnknownImageFormat;
    if (IsEmf(bytes))
        s = ParseEmf(bytes, header);
    else if (IsPlaceable(bytes) || IsWmfHeaderAt(bytes, 0))
        s = ParseWmf(bytes, header);
    // The parsers fill the header step by step; resetting it keeps callers from seeing half of
    // one.
    if (s != Ok)
        header = TMetafileHeader();
    return s;
}

// The header must be the one ParseMetafile made from these bytes: the cache is keyed by the bytes
// alone and would return the same SVG for any other header.
TStatus MetafileToSvg(const QByteArray& bytes, const TMetafileHeader& header, QByteArray& svg)
{
    TStatus status = Ok;
    if (Cache().Find(bytes, svg, status))
        return status;
    if (header.IsEmfOrEmfPlus())
        status = EmfToSvg(bytes, header, svg);
    else if (header.IsWmf())
        status = WmfToSvg(bytes, header, svg);
    else
        status = InvalidParameter;
    if (status != Ok)
        svg.clear();
    Cache().Add(bytes, svg, status);
    return status;
}

TStatus PaintMetafile(MetafileData& meta, QPainter& painter, const QRectF& bounds)
{
    // Held through the rendering as well as the conversion. Clones share one MetafileData, so
    // drawing them from several threads takes turns on the single renderer.
    std::lock_guard<std::mutex> guard(meta.Lock);
    QSvgRenderer* renderer = RendererLocked(meta);
    if (!renderer)
        return meta.ConvertStatus;
    renderer->render(&painter, bounds);
    return Ok;
}

QImage RenderMetafile(MetafileData& meta, int32_t width, int32_t height)
{
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass. The
    // largest square allowed is 16384 x 16384.
    if (width <= 0 || height <= 0 || int64_t(width) * height > MaxMetafilePixels)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A new QImage has undefined contents; zero makes the areas the picture leaves open
    // transparent.
    image.fill(0);
    {
        // The inner block ends the painter before the image is moved from; a QImage must not be
        // taken away while it is being painted on.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (PaintMetafile(meta, painter, QRectF(0, 0, width, height)) != Ok)
            return {};
    }
    return std::move(image).convertToFormat(QImage::Format_ARGB32);
}

} // namespace gdip

// ---------------------------------------------------------------- TGPMetafile

namespace {

// Writes to d only after the parse has succeeded, so on failure the caller's data stays as it was.
// No conversion happens here; that waits for the first drawing.
TStatus LoadMetafile(const QByteArray& bytes, gdip::ImageData& d)
{
    auto meta = std::make_shared<gdip::MetafileData>();
    const TStatus s = gdip::ParseMetafile(bytes, meta->Header);
    if (s != Ok)
        return s;
    meta->Bytes = bytes;
    d.Type = ImageTypeMetafile;
    d.Raw = meta->Header.IsWmf() ? ImageFormatWMF : ImageFormatEMF;
    d.DpiX = meta->Header.DpiX;
    d.DpiY = meta->Header.DpiY;
    d.Format = PixelFormat32bppRGB;
    d.Meta = std::move(meta);
    return Ok;
}

} // namespace

namespace gdip {

TStatus DecodeMetafile(const QByteArray& bytes, ImageData& data)
{
    return LoadMetafile(bytes, data);
}

} // namespace gdip

TGPMetafile::TGPMetafile(const QString& filename)
{
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly)) {
        SetStatus(file.exists() ? AccessDenied : FileNotFound);
        return;
    }
    SetStatus(LoadMetafile(file.readAll(), *FData));
}

TGPMetafile::TGPMetafile(QIODevice* stream)
{
    if (!stream || !stream->isReadable()) {
        SetStatus(InvalidParameter);
        return;
    }
    // Takes the rest of the stream and leaves it at its end. For a metafile followed by other
    // data, GetEmbeddedSize tells how many bytes belong to it.
    SetStatus(LoadMetafile(stream->readAll(), *FData));
}

TGPMetafile::~TGPMetafile() = default;

TGPMetafile* TGPMetafile::Clone() const
{
    auto* copy = new TGPMetafile();
    copy->FData->Type = FData->Type;
    copy->FData->Raw = FData->Raw;
    copy->FData->DpiX = FData->DpiX;
    copy->FData->DpiY = FData->DpiY;
    copy->FData->Format = FData->Format;
    // Shared, not copied: the clone uses the same bytes, header and renderer, so a conversion made
    // through one image serves the other.
    copy->FData->Meta = FData->Meta;
    // A clone of an image that failed to load has no Meta, and its status says so.
    if (FData->Type != ImageTypeMetafile)
        copy->SetStatus(InvalidParameter);
    return copy;
}

TStatus TGPMetafile::GetMetafileHeader(TMetafileHeader& header) const
{
    if (FData->Type != ImageTypeMetafile)
        return SetStatus(InvalidParameter);
    header = FData->Meta->Header;
    return Ok;
}

TStatus TGPMetafile::GetMetafileHeader(const QString& filename, TMetafileHeader& header)
{
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? AccessDenied : FileNotFound;
    return gdip::ParseMetafile(file.readAll(), header);
}

TStatus TGPMetafile::GetMetafileHeader(QIODevice* stream, TMetafileHeader& header)
{
    if (!stream || !stream->isReadable())
        return InvalidParameter;
    // Reading consumes the stream, so the position is restored for random-access devices. A
    // sequential one cannot go back, and its data is gone after the call.
    const qint64 at = stream->pos();
    const TStatus s = gdip::ParseMetafile(stream->readAll(), header);
    if (!stream->isSequential())
        stream->seek(at);
    return s;
}

TStatus TGPMetafile::GetEmbeddedSize(QIODevice* stream, qint64& size)
{
    size = 0;
    if (!stream || !stream->isReadable())
        return InvalidParameter;
    // peek leaves the position alone. It may return fewer than 88 bytes, which rules out an EMF
    // but not a short placeable WMF, whose two headers need only 22 + 18 = 40.
    const QByteArray head = stream->peek(gdip::EmfHeaderMinSize);
    qint64 length = 0;
    if (gdip::IsEmf(head)) {
        length = gdip::Read32(head, 48);
        if (length < gdip::EmfHeaderMinSize || length % 4 != 0)
            return InvalidParameter;
    } else if (gdip::IsPlaceable(head) && gdip::IsWmfHeaderAt(head, gdip::PlaceableSize)) {
        // The size field counts words and leaves out the placeable header: 100 words give 22 + 200
        // = 222 bytes. The 64-bit type keeps the doubling from overflowing.
        const qint64 words = gdip::Read32(head, gdip::PlaceableSize + 6);
        if (words * 2 < gdip::WmfHeaderSize)
            return InvalidParameter;
        length = gdip::PlaceableSize + words * 2;
    } else {
        // A WMF without the placeable header ends here too, although ParseMetafile would accept
        // it.
        return UnknownImageFormat;
    }
    // A sequential stream does not know its full size, so there the length is passed on without
    // this check. The records themselves are not walked in either case.
    if (!stream->isSequential() && length > stream->size() - stream->pos())
        return InvalidParameter;
    size = length;
    return Ok;
}

QByteArray TGPMetafile::GetData() const
{
    // Meta is null when loading failed, which gives an empty array.
    return FData->Meta ? FData->Meta->Bytes : QByteArray();
}
