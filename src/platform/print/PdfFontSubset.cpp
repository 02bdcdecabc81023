/*
 * Builds what a PDF needs to embed part of a font: a TrueType program, a subset tag, widths, a
 * character map and descriptor values. The constructor loads and checks the font's tables, Use
 * marks glyphs in FUsed, and the output methods work from those marks. Glyph numbers are kept, so
 * an unused glyph becomes an empty entry instead of shifting the ones after it. Program also marks
 * the parts of composite glyphs, so Tag and Widths can give different results before and after it.
 */
#include "platform/print/PdfFontSubset.h"

#include <QtCore/QCryptographicHash>

#include <QtGui/QPainterPath>
#include <QtGui/QRawFont>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <utility>

namespace {

// Font tables are big-endian. An offset outside the table reads as 0, and the code below leans on
// that instead of checking each offset itself.
uint32_t U16(const QByteArray& t, qsizetype at)
{
    if (at < 0 || at + 2 > t.size())
        return 0;
    const auto* p = reinterpret_cast<const uint8_t*>(t.constData()) + at;
    return uint32_t(p[0]) << 8 | p[1];
}

int32_t S16(const QByteArray& t, qsizetype at)
{
    // The narrowing to 16 bits brings back the sign: 0xFF38 becomes -200.
    return int16_t(uint16_t(U16(t, at)));
}

uint32_t U32(const QByteArray& t, qsizetype at)
{
    return U16(t, at) << 16 | U16(t, at + 2);
}

void Put16(QByteArray& t, qsizetype at, uint32_t v)
{
    // A value that does not fit is dropped; the table never grows here.
    if (at + 2 > t.size())
        return;
    t[at] = char(v >> 8);
    t[at + 1] = char(v);
}

void Put32(QByteArray& t, qsizetype at, uint32_t v)
{
    Put16(t, at, v >> 16);
    Put16(t, at + 2, v & 0xFFFF);
}

void Append16(QByteArray& t, uint32_t v)
{
    t += char(v >> 8);
    t += char(v);
}

void Append32(QByteArray& t, uint32_t v)
{
    Append16(t, v >> 16);
    Append16(t, v & 0xFFFF);
}

// The TrueType checksum: big-endian words added modulo 2^32, with missing bytes at the end counted
// as zero. The bytes 00 01 00 00 02 give 0x00010000 + 0x02000000 = 0x02010000.
uint32_t CheckSum(const QByteArray& t)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < t.size(); i += 4) {
        uint32_t word = 0;
        for (int k = 0; k < 4; ++k)
            word = word << 8 | (i + k < t.size() ? uint8_t(t[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

QByteArray Thousandths(double v)
{
    char buf[32];
    const double r = std::nearbyint(v * 1000) / 1000;
    std::snprintf(buf, sizeof buf, "%.3f", r);
    QByteArray s(buf);
    // Trailing zeros go only while a point is left, so 0.250 becomes 0.25 and 500.000 becomes 500,
    // not 5. A tiny negative such as -0.0001 ends as -0, which the return turns into 0.
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.')))
        s.chop(1);
    return s == "-0" ? QByteArray("0") : s;
}

} // namespace

namespace {

class TRawFontSource : public TPdfFaceSource
{
public:
    explicit TRawFontSource(const QRawFont& font) : FFont(font) {}
    QByteArray Table(const char* tag) const override { return FFont.fontTable(tag); }
    QString FamilyName() const override { return FFont.familyName(); }
    QString StyleName() const override { return FFont.styleName(); }
    QPainterPath GlyphPath(uint32_t glyph, double pixelSize) const override
    {
        // One sized copy is kept and rebuilt only when the size changes, as a subset asks for its
        // glyphs at a single size. The copy changes inside a const method, so one source must not
        // be used by two threads at once.
        if (FSized.pixelSize() != pixelSize || !FSized.isValid()) {
            FSized = FFont;
            FSized.setPixelSize(pixelSize);
        }
        return FSized.pathForGlyph(glyph);
    }

private:
    QRawFont FFont;
    mutable QRawFont FSized;
};

} // namespace

std::shared_ptr<const TPdfFaceSource> PdfFaceOf(const QRawFont& font)
{
    return std::make_shared<TRawFontSource>(font);
}

// Identifies a face by its names and the first 36 bytes of the head table, which include the
// font's revision and time stamps. The zero bytes keep the names apart: AB with C differs from A
// with BC.
QByteArray TPdfFontSubset::KeyOf(const TPdfFaceSource& face)
{
    return face.FamilyName().toUtf8() + '\0' + face.StyleName().toUtf8() + '\0' + face.Table("head").left(36);
}

TPdfFontSubset::TPdfFontSubset(const QRawFont& font, bool fromOutlines)
    : TPdfFontSubset(PdfFaceOf(font), fromOutlines)
{
}

// FValid is set only at the end, after the checks have passed; while it is false, Program returns
// nothing and Width returns 0.
TPdfFontSubset::TPdfFontSubset(std::shared_ptr<const TPdfFaceSource> face, bool fromOutlines)
{
    const TPdfFaceSource& font = *face;
    const auto read = [&](std::initializer_list<std::pair<QByteArray TPdfFontSubset::*, const char*>> tables) {
        for (const auto& [table, tag] : tables)
            this->*table = font.Table(tag);
    };
    read({{&TPdfFontSubset::FHead, "head"}, {&TPdfFontSubset::FHhea, "hhea"}, {&TPdfFontSubset::FMaxp, "maxp"},
          {&TPdfFontSubset::FHmtx, "hmtx"}, {&TPdfFontSubset::FLoca, "loca"}, {&TPdfFontSubset::FGlyf, "glyf"}});
    // These sizes cover the fixed offsets read next, up to the loca format at byte 50 of head.
    if (FHead.size() < 54 || FHhea.size() < 36 || FMaxp.size() < 6)
        return;
    FUnitsPerEm = int32_t(U16(FHead, 18));
    FLongLoca = S16(FHead, 50) != 0;
    FGlyphs = int32_t(U16(FMaxp, 4));
    FMetrics = int32_t(U16(FHhea, 34));
    // a face of other outlines (CFF) gets TrueType glyphs made from them
    FOutlines = fromOutlines || FLoca.isEmpty() || FGlyf.isEmpty();
    // The hmtx table needs 4 bytes for each full metric. The loca table needs one entry more than
    // there are glyphs, because a glyph ends where the next one starts: 300 glyphs with short
    // offsets take 602 bytes.
    if (FUnitsPerEm <= 0 || FUnitsPerEm > 16384 || FGlyphs <= 0 || FMetrics <= 0 ||
        FHmtx.size() < qsizetype(FMetrics) * 4 ||
        (!FOutlines && FLoca.size() < qsizetype(FGlyphs + 1) * (FLongLoca ? 4 : 2)))
        return;
    if (FOutlines) {
        FLoca.clear();
        FGlyf.clear();
        // The reference font stays valid after this move, since FFace now owns the same object;
        // the reads below still use it.
        FFace = std::move(face);
    }
    read({{&TPdfFontSubset::FCmap, "cmap"}, {&TPdfFontSubset::FCvt, "cvt "}, {&TPdfFontSubset::FFpgm, "fpgm"},
          {&TPdfFontSubset::FPrep, "prep"}, {&TPdfFontSubset::FOs2, "OS/2"}, {&TPdfFontSubset::FPost, "post"}});
    // the PostScript name from the name table, else the family's without spaces
    const QByteArray names = font.Table("name");
    const uint32_t count = U16(names, 2), strings = U16(names, 4);
    for (uint32_t i = 0; i < count && FName.isEmpty(); ++i) {
        const qsizetype r = 6 + qsizetype(i) * 12;
        // Name id 6 is the PostScript name; records are 12 bytes each after a 6-byte header.
        if (U16(names, r + 6) != 6)
            continue;
        const uint32_t platform = U16(names, r), length = U16(names, r + 8), offset = U16(names, r + 10);
        const QByteArray raw = names.mid(strings + offset, length);
        // Platform 1 stores one byte per character. Platforms 0 and 3 store big-endian UTF-16, of
        // which the low byte is kept: 00 41 gives A.
        if (platform == 1)
            FName = raw;
        else if (platform == 3 || platform == 0)
            for (qsizetype k = 1; k < raw.size(); k += 2)
                FName += raw[k];
    }
    QByteArray clean;
    for (const char c : std::as_const(FName))
        if (c > 32 && c < 127 && !QByteArray("()<>[]{}/%#").contains(c))
            clean += c;
    FName = clean;
    if (FName.isEmpty())
        for (const QChar c : font.FamilyName())
            if (c.unicode() > 32 && c.unicode() < 127 && c != QLatin1Char(' '))
                FName += char(c.unicode());
    if (FName.isEmpty())
        FName = "Font";
    FUsed.assign(size_t(FGlyphs), false);
    // Glyph 0 is the one shown for missing characters and belongs to every TrueType font.
    FUsed[0] = true;
    FValid = true;
}

void TPdfFontSubset::Use(uint32_t glyph)
{
    // Numbers beyond the font are ignored; before a successful load FUsed is empty, so nothing is
    // marked.
    if (glyph < FUsed.size())
        FUsed[glyph] = true;
}

// The advance in thousandths of the em, to three decimals: 1229 units of 2048 give 600.098. Glyphs
// after the last full metric share that metric's advance.
double TPdfFontSubset::Width(uint32_t glyph) const
{
    if (!FValid)
        return 0;
    const uint32_t g = std::min<uint32_t>(glyph, uint32_t(FMetrics - 1));
    return std::nearbyint(U16(FHmtx, qsizetype(g) * 4) * 1000.0 / FUnitsPerEm * 1000) / 1000;
}

uint32_t TPdfFontSubset::GlyphStart(uint32_t glyph) const
{
    // Short entries hold half the byte offset, hence the doubling.
    return FLongLoca ? U32(FLoca, qsizetype(glyph) * 4) : U16(FLoca, qsizetype(glyph) * 2) * 2;
}

uint32_t TPdfFontSubset::GlyphEnd(uint32_t glyph) const
{
    // The cap keeps a loca entry that points past the glyph data from stretching the glyph beyond
    // it.
    return std::min<uint32_t>(GlyphStart(glyph + 1), uint32_t(FGlyf.size()));
}

// A TrueType glyph of the outline in font units (y downwards), each cubic piece as two quadratic ones.
QByteArray TPdfFontSubset::OutlineGlyph(uint32_t glyph, uint32_t& points, uint32_t& contours) const
{
    // At a pixel size equal to the units per em, one pixel is one font unit.
    const QPainterPath path = FFace->GlyphPath(glyph, FUnitsPerEm);
    struct TPoint
    {
        int32_t X, Y;
        bool On;
    };
    std::vector<std::vector<TPoint>> shapes;
    const auto at = [](double x, double y, bool on) {
        // Qt's y axis points down and TrueType's points up, so y changes sign.
        return TPoint{int32_t(std::lround(x)), int32_t(std::lround(-y)), on};
    };
    // The current point, needed because a cubic element does not carry its own start.
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isMoveTo()) {
            shapes.emplace_back();
            shapes.back().push_back(at(e.x, e.y, true));
        } else if (shapes.empty()) {
            continue;
        } else if (e.isLineTo()) {
            shapes.back().push_back(at(e.x, e.y, true));
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF p0 = last, p1(e.x, e.y), p2(path.elementAt(i + 1).x, path.elementAt(i + 1).y),
                          p3(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            // halves of the cubic at t = 1/2, each with the quadratic control of its ends' tangents
            const QPointF m01 = (p0 + p1) / 2, m12 = (p1 + p2) / 2, m23 = (p2 + p3) / 2, a = (m01 + m12) / 2,
                          b = (m12 + m23) / 2, mid = (a + b) / 2;
            // Each control is (3 * (inner points) - (end points)) / 4 of its half. On one axis, a
            // cubic 0, 8, 16, 24 has its middle at 12 and the controls 6 and 18.
            const QPointF c1 = (3 * (m01 + a) - (p0 + mid)) / 4, c2 = (3 * (b + m23) - (mid + p3)) / 4;
            shapes.back().push_back(at(c1.x(), c1.y(), false));
            shapes.back().push_back(at(mid.x(), mid.y(), true));
            shapes.back().push_back(at(c2.x(), c2.y(), false));
            shapes.back().push_back(at(p3.x(), p3.y(), true));
            // A cubic takes three path elements; the loop's own step covers the third.
            i += 2;
            last = p3;
            continue;
        }
        last = QPointF(e.x, e.y);
    }
    // TrueType contours close by themselves, so an end point that repeats the start is dropped.
    for (auto& shape : shapes)
        if (shape.size() > 1 && shape.back().On && shape.back().X == shape.front().X &&
            shape.back().Y == shape.front().Y)
            shape.pop_back();
    // Done before counting, so a lone move adds neither a contour nor a point.
    shapes.erase(std::remove_if(shapes.begin(), shapes.end(), [](const auto& c) { return c.size() < 2; }),
                 shapes.end());
    contours = uint32_t(shapes.size());
    points = 0;
    // A blank glyph such as a space takes no bytes at all and gets an empty loca entry.
    if (shapes.empty())
        return {};
    int32_t left = INT32_MAX, bottom = INT32_MAX, right = INT32_MIN, top = INT32_MIN;
    // Control points count too, so the box may be larger than the ink but does not cut it.
    for (const auto& shape : shapes)
        for (const TPoint& p : shape) {
            left = std::min(left, p.X);
            right = std::max(right, p.X);
            bottom = std::min(bottom, p.Y);
            top = std::max(top, p.Y);
        }
    QByteArray g;
    Append16(g, contours);
    for (const int32_t v : {left, bottom, right, top})
        Append16(g, uint32_t(v) & 0xFFFF);
    for (const auto& shape : shapes) {
        points += uint32_t(shape.size());
        // The number of the contour's last point, counted across all contours: contours of 4 and 3
        // points give 3 and 6.
        Append16(g, points - 1);
    }
    // No instructions follow.
    Append16(g, 0);
    // Only the on-curve bit is set; without the short or repeat bits, every coordinate below must
    // take a full 16-bit difference.
    for (const auto& shape : shapes)
        for (const TPoint& p : shape)
            g += char(p.On ? 1 : 0);
    // Differences run on from one contour to the next, and all x values come before the first y.
    int32_t x = 0, y = 0;
    for (const auto& shape : shapes)
        for (const TPoint& p : shape) {
            Append16(g, uint32_t(p.X - x) & 0xFFFF);
            x = p.X;
        }
    for (const auto& shape : shapes)
        for (const TPoint& p : shape) {
            Append16(g, uint32_t(p.Y - y) & 0xFFFF);
            y = p.Y;
        }
    return g;
}

QByteArray TPdfFontSubset::Program()
{
    if (!FValid)
        return {};
    // the parts of composite glyphs are used as well
    std::vector<uint32_t> pending;
    for (uint32_t g = 0; g < FUsed.size(); ++g)
        if (FUsed[g])
            pending.push_back(g);
    // Glyphs made from outlines are already whole, so only original ones are searched for parts.
    while (!pending.empty() && !FOutlines) {
        const uint32_t g = pending.back();
        pending.pop_back();
        const uint32_t start = GlyphStart(g), end = GlyphEnd(g);
        // The header takes 10 bytes, and a negative contour count marks a composite glyph.
        if (end < start + 10 || S16(FGlyf, start) >= 0)
            continue;
        qsizetype at = start + 10;
        // Bit 0x20 says another part follows; it is preset so that the first one is read.
        for (uint32_t flags = 0x20; (flags & 0x20) && at + 4 <= end;) {
            flags = U16(FGlyf, at);
            const uint32_t part = U16(FGlyf, at + 2);
            // Marking before queueing handles a part once, so glyphs that refer to each other
            // cannot loop forever.
            if (part < FUsed.size() && !FUsed[part]) {
                FUsed[part] = true;
                pending.push_back(part);
            }
            // Arguments take 4 or 2 bytes, then a scale takes 2, 4 or 8: flags 0x0029 put the next
            // part 4 + 4 + 2 = 10 bytes on.
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            at += (flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0;
        }
    }
    // The font ends at its highest used glyph: 0, 36 and 500 in use give 501 glyphs.
    uint32_t glyphs = 1;
    for (uint32_t g = 0; g < FUsed.size(); ++g)
        if (FUsed[g])
            glyphs = g + 1;

    QByteArray glyf;
    std::vector<uint32_t> offsets;
    offsets.reserve(glyphs + 1);
    uint32_t mostPoints = 0, mostContours = 0;
    for (uint32_t g = 0; g < glyphs; ++g) {
        // Pushed before the skip, so an unused glyph starts where the next one does and is empty.
        offsets.push_back(uint32_t(glyf.size()));
        if (!FUsed[g])
            continue;
        if (FOutlines) {
            uint32_t points = 0, contours = 0;
            glyf += OutlineGlyph(g, points, contours);
            mostPoints = std::max(mostPoints, points);
            mostContours = std::max(mostContours, contours);
        } else if (const uint32_t start = GlyphStart(g), end = GlyphEnd(g); end > start) {
            glyf += FGlyf.mid(start, end - start);
        }
        // Padding also keeps offsets even, which the halved short loca entries depend on.
        while (glyf.size() % 4)
            glyf += '\0';
    }
    offsets.push_back(uint32_t(glyf.size()));
    // A short entry reaches 0xFFFF * 2 = 0x1FFFE at most, so larger data needs the long form.
    const bool longLoca = glyf.size() >= 0x20000;
    QByteArray loca;
    for (const uint32_t o : offsets) {
        if (longLoca)
            Append32(loca, o);
        else
            Append16(loca, o / 2);
    }
    QByteArray head = FHead.left(54);
    // The checksum field must be zero while the sums are taken; the last step fills it in.
    Put32(head, 8, 0);
    Put16(head, 50, longLoca ? 1 : 0);
    QByteArray maxp = FMaxp;
    if (FOutlines) {
        // the TrueType form of the table: glyphs, their most points and contours, one zone
        maxp = QByteArray(32, '\0');
        Put32(maxp, 0, 0x00010000);
        Put16(maxp, 6, mostPoints);
        Put16(maxp, 8, mostContours);
        Put16(maxp, 14, 2);
    }
    Put16(maxp, 4, glyphs);
    QByteArray hhea = FHhea;
    // There cannot be more full metrics than glyphs. The remaining glyphs have only a 2-byte
    // bearing: 3 metrics and 5 glyphs take 3 * 4 + 2 * 2 = 16 bytes.
    const uint32_t metrics = std::min<uint32_t>(uint32_t(FMetrics), glyphs);
    Put16(hhea, 34, metrics);
    QByteArray hmtx = FHmtx.left(qsizetype(metrics) * 4 + qsizetype(glyphs - metrics) * 2);
    // Bearings the source table lacks are filled with zeros.
    while (hmtx.size() < qsizetype(metrics) * 4 + qsizetype(glyphs - metrics) * 2)
        hmtx += '\0';

    const QByteArray none;
    // The directory must be sorted by tag. The hinting tables are left out for outline glyphs,
    // which carry no instructions.
    std::vector<std::pair<QByteArray, const QByteArray*>> tables = {
        {"cvt ", FOutlines ? &none : &FCvt}, {"fpgm", FOutlines ? &none : &FFpgm}, {"glyf", &glyf},
        {"head", &head}, {"hhea", &hhea}, {"hmtx", &hmtx}, {"loca", &loca}, {"maxp", &maxp},
        {"prep", FOutlines ? &none : &FPrep}};
    tables.erase(std::remove_if(tables.begin(), tables.end(), [](const auto& t) { return t.second->isEmpty(); }),
                 tables.end());
    const uint32_t n = uint32_t(tables.size());
    uint32_t power = 1, log = 0;
    // Search values for the header, from the largest power of two within the table count: 9 tables
    // give 8 and 3, so the fields are 128, 3 and 16.
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    QByteArray out;
    Append32(out, 0x00010000);
    Append16(out, n);
    Append16(out, power * 16);
    Append16(out, log);
    Append16(out, n * 16 - power * 16);
    // Data starts after the 12-byte header and 16 bytes per table, at 156 for 9 tables.
    uint32_t offset = 12 + 16 * n;
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        out += tag;
        Append32(out, CheckSum(*data));
        Append32(out, offset);
        Append32(out, uint32_t(data->size()));
        if (tag == "head")
            headAt = offset;
        // The directory holds the true length, while the offset moves on by the padded one; this
        // must match the padding in the loop below.
        offset += (uint32_t(data->size()) + 3) & ~3u;
    }
    for (const auto& t : tables) {
        out += *t.second;
        while (out.size() % 4)
            out += '\0';
    }
    // Makes the checksum of the finished file equal the constant 0xB1B0AFBA, as the format asks.
    // It has to come last, when all other bytes are final.
    Put32(out, headAt + 8, 0xB1B0AFBA - CheckSum(out));
    return out;
}

// Six letters derived from the font and its marked glyphs, so the same subset gets the same tag
// again. Glyph 10 sets bit 2 of byte 1 in the hashed map; each letter comes from two digest bytes,
// 01 02 being 258 % 26 = 24, a Y.
QByteArray TPdfFontSubset::Tag() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(FName);
    hash.addData(FHead);
    hash.addData(FMaxp);
    // Keeps an outline-made program apart from an original one with the same glyphs.
    hash.addData(QByteArrayView(FOutlines ? "o" : "t", 1));
    QByteArray used((qsizetype(FUsed.size()) + 7) / 8, '\0');
    for (size_t g = 0; g < FUsed.size(); ++g)
        if (FUsed[g])
            used[qsizetype(g / 8)] = char(used[qsizetype(g / 8)] | (1 << (g % 8)));
    hash.addData(used);
    const QByteArray digest = hash.result();
    QByteArray tag(6, 'A');
    for (int i = 0; i < 6; ++i)
        tag[i] = char('A' + (quint8(digest[i * 2]) << 8 | quint8(digest[i * 2 + 1])) % 26);
    return tag;
}

// Runs of neighbouring used glyphs share one inner array. With 0, 36 and 37 in use the text is [0
// [w0], then 36 [w36 w37], then the closing bracket.
QByteArray TPdfFontSubset::Widths() const
{
    QByteArray w = "[";
    for (uint32_t g = 0; g < FUsed.size();) {
        if (!FUsed[g]) {
            ++g;
            continue;
        }
        w += QByteArray::number(g) + " [";
        for (bool first = true; g < FUsed.size() && FUsed[g]; ++g, first = false)
            w += (first ? "" : " ") + Thousandths(Width(g));
        w += "]\n";
    }
    return w + "]";
}

QByteArray TPdfFontSubset::ToUnicode() const
{
    // one walk over the face's character map: the lowest character of each used glyph
    std::vector<char32_t> chars(FUsed.size(), 0);
    const auto note = [&](uint32_t c, uint32_t g) {
        // The first character noted for a glyph stays. Control characters are passed over, and 0
        // in chars means none was found.
        if (g < chars.size() && FUsed[g] && c >= 0x20 && !chars[g])
            chars[g] = c;
    };
    const uint32_t tables = U16(FCmap, 2);
    qsizetype best = -1;
    int bestRank = 0;
    for (uint32_t i = 0; i < tables; ++i) {
        const qsizetype r = 4 + qsizetype(i) * 8;
        const uint32_t platform = U16(FCmap, r), encoding = U16(FCmap, r + 2);
        const qsizetype at = U32(FCmap, r + 4);
        const uint32_t format = U16(FCmap, at);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        // Format 12 is preferred because it reaches beyond 0xFFFF, which format 4 cannot; other
        // formats and non-Unicode tables rank 0 and are never chosen.
        const int rank = !unicode ? 0 : format == 12 ? 2 : format == 4 ? 1 : 0;
        if (rank > bestRank) {
            bestRank = rank;
            best = at;
        }
    }
    if (bestRank == 2) {
        const uint32_t groups = U32(FCmap, best + 12);
        for (uint32_t i = 0; i < groups; ++i) {
            const qsizetype r = best + 16 + qsizetype(i) * 12;
            // The group count comes from the font, so the end of the table stops the walk as well.
            if (r + 12 > FCmap.size())
                break;
            const uint32_t first = U32(FCmap, r), last = std::min<uint32_t>(U32(FCmap, r + 4), 0x10FFFF);
            const uint32_t glyph = U32(FCmap, r + 8);
            for (uint32_t c = first; c <= last; ++c)
                note(c, glyph + (c - first));
        }
    } else if (bestRank == 1) {
        const uint32_t segments = U16(FCmap, best + 6) / 2;
        // The extra 2 skips a reserved word between the end codes and the start codes.
        const qsizetype ends = best + 14, starts = ends + segments * 2 + 2, deltas = starts + segments * 2,
                        ranges = deltas + segments * 2;
        for (uint32_t s = 0; s < segments; ++s) {
            const uint32_t first = U16(FCmap, starts + s * 2), last = U16(FCmap, ends + s * 2);
            const uint32_t delta = U16(FCmap, deltas + s * 2), range = U16(FCmap, ranges + s * 2);
            // 0xFFFF only closes the segment list and is no character.
            for (uint32_t c = first; c <= last && c != 0xFFFF; ++c) {
                uint32_t g;
                if (range == 0) {
                    // The sum wraps at 16 bits: character 0x41 with delta 0xFFE3 gives 0x10024, so
                    // glyph 0x24.
                    g = (c + delta) & 0xFFFF;
                } else {
                    // The range value is a byte distance from its own place in the table. A 0
                    // found there means no glyph, so the delta must not be added to it.
                    g = U16(FCmap, ranges + s * 2 + range + (c - first) * 2);
                    if (g)
                        g = (g + delta) & 0xFFFF;
                }
                if (g)
                    note(c, g);
            }
        }
    }
    QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // ranges of glyphs one after the other within one high byte, each with its characters
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    for (uint32_t g = 0; g < chars.size(); ++g) {
        if (!chars[g])
            continue;
        // Glyphs 0xFE to 0x100 therefore make two ranges, the second starting at 0x100.
        if (!ranges.empty() && ranges.back().second + 1 == g && (g & 0xFF) != 0 && g - ranges.back().first < 100)
            ranges.back().second = g;
        else
            ranges.emplace_back(g, g);
    }
    char buf[40];
    // A bfrange block may hold at most 100 entries, so longer lists are split.
    for (size_t i = 0; i < ranges.size(); i += 100) {
        const size_t n = std::min<size_t>(100, ranges.size() - i);
        map += QByteArray::number(qulonglong(n)) + " beginbfrange\n";
        for (size_t k = i; k < i + n; ++k) {
            std::snprintf(buf, sizeof buf, "<%04X> <%04X> [", ranges[k].first, ranges[k].second);
            map += buf;
            for (uint32_t g = ranges[k].first; g <= ranges[k].second; ++g) {
                const uint32_t c = chars[g];
                // Characters above 0xFFFF are written as a UTF-16 surrogate pair: 0x1F600 leaves
                // 0xF600, which gives D83D and DE00.
                if (c < 0x10000)
                    std::snprintf(buf, sizeof buf, "<%04X>", c);
                else
                    std::snprintf(buf, sizeof buf, "<%04X%04X>", 0xD800 + ((c - 0x10000) >> 10),
                                  0xDC00 + ((c - 0x10000) & 0x3FF));
                map += buf;
            }
            map += "]\n";
        }
        map += "endbfrange\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// Font units are scaled to 1000 per em, as PDF descriptors expect.
QByteArray TPdfFontSubset::Descriptor() const
{
    const double s = 1000.0 / FUnitsPerEm;
    const auto n = [&](int32_t v) { return Thousandths(v * s); };
    const int32_t ascent = S16(FHhea, 4), descent = S16(FHhea, 6);
    // The capital height exists in OS/2 tables from version 2 on; without it the ascent stands in.
    const int32_t cap = FOs2.size() >= 90 && U16(FOs2, 0) >= 2 ? S16(FOs2, 88) : ascent;
    // The angle is a signed 16.16 number: 0xFFF40000 is -12 degrees.
    const double italic = FPost.size() >= 8 ? int32_t(U32(FPost, 4)) / 65536.0 : 0;
    // The stem width below is only estimated from this weight: 400 gives 50 + 24 = 74 and 700
    // gives 50 + 75 = 125.
    const uint32_t weight = FOs2.size() >= 6 ? U16(FOs2, 4) : 400;
    return "/Flags 4\n/FontBBox [" + n(S16(FHead, 36)) + ' ' + n(S16(FHead, 38)) + ' ' + n(S16(FHead, 40)) + ' ' +
           n(S16(FHead, 42)) + "]\n/ItalicAngle " + Thousandths(italic) + "\n/Ascent " + n(ascent) +
           "\n/Descent " + n(descent) + "\n/CapHeight " + n(cap) + "\n/StemV " +
           QByteArray::number(50 + int(weight * weight / 6500)) + '\n';
}
