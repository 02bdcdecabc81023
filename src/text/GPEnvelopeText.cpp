/*
 * Turns text into GDI+ path outlines, laid out in a rectangle or inside the outline of another
 * path. SetFont loads a glyph source and its kerning pairs; LoadGlyph converts a character's
 * contours once and caches them. LayoutLines is the shared core: it takes slot after slot from a
 * TSlotSource, chooses where the line breaks and adds the glyph outlines. The two front ends
 * differ in their slots: GetBlockText moves one baseline down a rectangle, GetEnvelopeText walks
 * the strips that GetStrips cuts from the envelope. A font must be set first; without one both lay
 * out nothing.
 */
#include "text/GPEnvelopeText.h"

#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/AnsiCodePage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar NoChar = QChar(0);

// The second character takes the high half, so pairs sort by second and then by first character:
// 0x41 followed by 0x56 gives 0x00560041. Fill and GetAmount must build the key the same way, or
// the binary search misses.
uint32_t PairKey(uint16_t first, uint16_t second)
{
    return (uint32_t(second) << 16) | first;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// value must fit an int32_t.
int32_t RoundI(double v)
{
    return int32_t(std::nearbyint(v));
}

} // namespace

// ---- kerning pairs and glyph cache

void TETKernings::Clear()
{
    FPairs.clear();
}

// Replaces the former pairs; null or a count of zero or less leaves none. The stable sort keeps
// duplicates in their given order, so GetAmount finds the first of them.
void TETKernings::Fill(const TKerningPair* KerningPairs, int32_t Cnt)
{
    FPairs.clear();
    if (KerningPairs && Cnt > 0)
        FPairs.assign(KerningPairs, KerningPairs + Cnt);
    std::stable_sort(FPairs.begin(), FPairs.end(), [](const TKerningPair& a, const TKerningPair& b) {
        return PairKey(a.wFirst, a.wSecond) < PairKey(b.wFirst, b.wSecond);
    });
}

// Binary search over the pairs sorted by Fill; a pair without an entry kerns by 0.
int32_t TETKernings::GetAmount(QChar Char1, QChar Char2) const
{
    const uint32_t key = PairKey(Char1.unicode(), Char2.unicode());
    auto it = std::lower_bound(FPairs.begin(), FPairs.end(), key, [](const TKerningPair& p, uint32_t k) {
        return PairKey(p.wFirst, p.wSecond) < k;
    });
    return it != FPairs.end() && PairKey(it->wFirst, it->wSecond) == key ? it->iKernAmount : 0;
}

TGlyphData::TGlyphData() = default;

// Clones the path, so the caller keeps its own; a null path becomes an empty one, and the layout
// code can use FPath without a null test.
TGlyphData::TGlyphData(QChar Glyph, const TGPGraphicsPath* Path, const TGPPointF& BlackBox,
                       const TGPPointF& CellInc)
    : FGlyph(Glyph), FPath(Path ? Path->Clone() : new TGPGraphicsPath()), FBlackBox(BlackBox),
      FCellInc(CellInc)
{}

TGlyphData::~TGlyphData() = default;

// Inserts at the sorted place that Find relies on. Entries are held by pointer, so the one
// returned stays valid when later glyphs are inserted, until Clear. LoadGlyph asks Find first and
// so adds no duplicates.
TGlyphData* TGPGlyphCache::AddGlyph(QChar Glyph, const TGPGraphicsPath* Path, const TGPPointF& BlackBox,
                                    const TGPPointF& CellInc)
{
    auto data = std::make_unique<TGlyphData>(Glyph, Path, BlackBox, CellInc);
    auto it = std::lower_bound(
        FGlyphs.begin(), FGlyphs.end(), Glyph.unicode(),
        [](const std::unique_ptr<TGlyphData>& g, uint16_t k) { return g->FGlyph.unicode() < k; });
    return FGlyphs.insert(it, std::move(data))->get();
}

TGlyphData* TGPGlyphCache::Find(QChar Glyph) const
{
    auto it = std::lower_bound(
        FGlyphs.begin(), FGlyphs.end(), Glyph.unicode(),
        [](const std::unique_ptr<TGlyphData>& g, uint16_t k) { return g->FGlyph.unicode() < k; });
    return it != FGlyphs.end() && (*it)->FGlyph == Glyph ? it->get() : nullptr;
}

void TGPGlyphCache::Clear()
{
    FGlyphs.clear();
}

// Keeps the crossings ordered by x rounded to a whole unit, for GetStrips to walk them from left
// to right; the stored x keeps its fraction.
void TPointsX::Add(float PosX, TETLineType LineType)
{
    const double key = std::nearbyint(double(PosX));
    auto it = std::lower_bound(FScans.begin(), FScans.end(), key,
                               [](const THorScan& s, double k) { return std::nearbyint(double(s.x)) < k; });
    FScans.insert(it, THorScan{PosX, LineType});
}

// ---- glyph text

TGPGraphicsText::TGPGraphicsText() = default;
TGPGraphicsText::~TGPGraphicsText() = default;

// Cached glyphs and kerning belong to the old font and flip direction, so they go before the new
// source is made. On failure FFont is null and the layouts return 0.
bool TGPGraphicsText::SetFont(const tagLOGFONTA& logfont, bool bFlipY)
{
    FFlipY = bFlipY;
    FGlyphCache.Clear();
    FKerningPairs.Clear();
    FFont = CreateGlyphSource(logfont);
    if (!FFont)
        return false;
    const std::vector<TKerningPair> pairs = FFont->KerningPairs();
    FKerningPairs.Fill(pairs.data(), int32_t(pairs.size()));
    return true;
}

// Describes the GDI+ font as a LOGFONT for the overload above. With Graphics or Font null the
// structure is passed on as constructed.
bool TGPGraphicsText::SetFont(TMyGraphics* Graphics, const TGPFont* Font, bool bFlipY)
{
    tagLOGFONTA lf;
    if (Graphics && Font) {
        // the em size in world units of the graphics
        const float size = Font->GetSize();
        const float dpi = Graphics->GetDpiY();
        float pixels = 0;
        switch (Font->GetUnit()) {
        case UnitPixel:
            pixels = size;
            break;
        case UnitPoint:
            // 12 points at 96 dpi are 16 pixels; with 2 pixels per world unit the em below becomes
            // 8 and lfHeight -8.
            pixels = size * dpi / 72.0f;
            break;
        case UnitInch:
            pixels = size * dpi;
            break;
        case UnitDocument:
            pixels = size * dpi / 300.0f;
            break;
        case UnitMillimeter:
            pixels = size * dpi / 25.4f;
            break;
        default:
            break;
        }
        const float perWorld = Graphics->PixelsPerWorldUnit();
        // A size in world units is already what is wanted and bypasses the pixels, which is why
        // the switch has no case for it. A scale of zero or less gives 0 instead of a division.
        const float em = Font->GetUnit() == UnitWorld ? size : (perWorld > 0 ? pixels / perWorld : 0);
        // Keeps the cast in RoundI within range; NaN and infinity fail the test too. The minus
        // sign asks GDI for the em height instead of the cell height.
        if (std::isfinite(em) && std::abs(em) < 1e9f)
            lf.lfHeight = -RoundI(em);
        lf.lfWeight = Font->GetStyle() & FontStyleBold ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = Font->GetStyle() & FontStyleItalic ? 1 : 0;
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfOutPrecision = OUT_TT_PRECIS;
        TGPFontFamily family;
        QString name;
        Font->GetFamily(&family);
        family.GetFamilyName(name);
        // Cut in bytes after the conversion, as lfFaceName holds LF_FACESIZE bytes and the last
        // must stay free for the terminating zero.
        const QByteArray ansi = UnicodeToAnsi(name).left(LF_FACESIZE - 1);
        std::copy(ansi.begin(), ansi.end(), lf.lfFaceName);
    }
    return SetFont(lf, bFlipY);
}

TTextMetric TGPGraphicsText::TextMetrics() const
{
    return FFont ? FFont->TextMetrics() : TTextMetric();
}

// Returns the cached glyph or builds it from the font's contours, never null. A failed outline is
// cached too, as an empty path with zero metrics, so the font is not asked for it again.
TGlyphData* TGPGraphicsText::LoadGlyph(QChar Char)
{
    if (TGlyphData* cached = FGlyphCache.Find(Char))
        return cached;
    TGlyphMetrics metrics;
    std::vector<TGlyphContour> contours;
    std::vector<TGPPointF> pts;
    std::vector<uint8_t> types;
    if (FFont && FFont->GlyphOutline(Char.unicode(), FFlipY, metrics, contours)) {
        for (const TGlyphContour& contour : contours) {
            const size_t figure = pts.size();
            TGPPointF cur = contour.Start;
            pts.push_back(cur);
            types.push_back(PathPointTypeStart);
            auto bezier = [&](const TGPPointF& c1, const TGPPointF& c2, const TGPPointF& e) {
                pts.insert(pts.end(), {c1, c2, e});
                types.insert(types.end(), 3, uint8_t(PathPointTypeBezier));
                cur = e;
            };
            for (const TGlyphCurve& curve : contour.Curves) {
                const auto& p = curve.Points;
                if (curve.Type == TT_PRIM_LINE) {
                    for (const TGPPointF& q : p) {
                        pts.push_back(q);
                        types.push_back(PathPointTypeLine);
                        cur = q;
                    }
                } else if (curve.Type == TT_PRIM_QSPLINE) {
                    // each control point but the last ends at the midpoint to the next one
                    for (size_t k = 0; k + 1 < p.size(); ++k) {
                        const TGPPointF b = p[k];
                        const TGPPointF e = k + 2 == p.size()
                                                ? p[k + 1]
                                                : TGPPointF{(b.X + p[k + 1].X) / 2, (b.Y + p[k + 1].Y) / 2};
                        // Writes the quadratic curve as an equal cubic one, since GDI+ paths hold
                        // cubic curves: from (0,0) over (3,3) to (6,0) the control points become
                        // (2,2) and (4,2).
                        bezier({cur.X + (b.X - cur.X) * 2 / 3, cur.Y + (b.Y - cur.Y) * 2 / 3},
                               {b.X + (e.X - b.X) / 3, b.Y + (e.Y - b.Y) / 3}, e);
                    }
                } else if (curve.Type == TT_PRIM_CSPLINE) {
                    // Cubic points come in threes; a remainder of one or two is ignored.
                    for (size_t k = 0; k + 2 < p.size(); k += 3)
                        bezier(p[k], p[k + 1], p[k + 2]);
                }
            }
            // A contour with nothing but its start point is taken out again; otherwise its last
            // point closes the figure.
            if (pts.size() - figure < 2) {
                pts.resize(figure);
                types.resize(figure);
            } else
                types.back() |= PathPointTypeCloseSubpath;
        }
        if (!types.empty())
            types.back() |= PathPointTypePathMarker;
    } else
        metrics = {};
    const TGPGraphicsPath path(pts.data(), types.data(), int32_t(pts.size()));
    TGlyphData* glyph = FGlyphCache.AddGlyph(Char, &path, TGPPointF{float(metrics.BlackBoxX), float(metrics.BlackBoxY)},
                                             TGPPointF{float(metrics.CellIncX), float(metrics.CellIncY)});
    if (glyph && FFont)
        glyph->FIndex = FFont->GlyphIndex(Char.unicode());
    return glyph;
}

// Counts the kerning with the character before, while AddChar counts it with the one after. Over a
// line the sums agree: advances of 10 and 10 with a kerning of -2 give 10 + 8 here and 8 + 10
// there.
float TGPGraphicsText::CharWidth(QChar LastChar, QChar Char)
{
    return LoadGlyph(Char)->FCellInc.X + float(FKerningPairs.GetAmount(LastChar, Char));
}

// Adds the glyph at Pos and moves Pos on to the next pen position; with a null Path it just moves
// the pen.
float TGPGraphicsText::AddChar(QChar Char, QChar NextChar, TGPPointF& Pos, TGPGraphicsPath* Path)
{
    const TGlyphData* glyph = LoadGlyph(Char);
    if (Path && glyph->FPath->GetPointCount() > 0) {
        // Translate changes the path it is called on, so a copy is moved and the cached outline
        // stays at the origin.
        std::unique_ptr<TGPGraphicsPath> copy(glyph->FPath->Clone());
        copy->Translate(Pos.X, Pos.Y);
        Path->AddPath(copy.get(), false);
    }
    Pos.X += glyph->FCellInc.X + float(FKerningPairs.GetAmount(Char, NextChar));
    Pos.Y += glyph->FCellInc.Y;
    return Pos.X;
}

// ---- block layout

TGPBlockText::TGPBlockText() = default;
TGPBlockText::~TGPBlockText() = default;

void TGPBlockText::SetScaleMargins(float min, float max)
{
    FScaleMin = min;
    FScaleMax = max;
}

void TGPBlockText::GetScaleMargins(float& min, float& max) const
{
    min = FScaleMin;
    max = FScaleMax;
}

// LayoutLines tests the result as bits: 8 adds a hyphen at the break, 4 lets the character be
// skipped after a line, 2 lets a justified line be stretched; 0 is no break. A carriage return is
// 5, without the 2, so a paragraph's last line keeps its natural width. LastChar is tested before
// the blank, so a blank right after a hyphen gives 3, not 7.
int32_t TGPBlockText::BreakClass(QChar LastChar, QChar Char) const
{
    if (Char == QChar(10))
        return 4;
    if (Char == QChar(13))
        return 5;
    if (LastChar == u'-' || LastChar == u'/')
        return 3;
    if (Char == u' ')
        return 7;
    if (Char == QChar(0xA6))
        return 11;
    return 0;
}

// Index counts from 1, so position i of the string is asked for as i + 1; outside the text the
// answer is 0.
int32_t TGPBlockText::BreakClassAt(const QString& Text, int32_t Index, int32_t Length) const
{
    if (Index < 1 || Index > Length || Index > Text.size())
        return 0;
    return BreakClass(Index > 1 ? Text[Index - 2] : NoChar, Text[Index - 1]);
}

namespace {

// A place where the line could end: the index to go on from, the width and text up to there, and
// the break class. Class 0 means none was found yet.
struct TBreak
{
    int32_t Index = -1;
    float Width = 0;
    int32_t Class = 0;
    QString Line;
};

// A factor that is no number counts as 1.
float LineFactor(float factor)
{
    return std::isfinite(factor) ? factor : 1.0f;
}

} // namespace

// For each slot it collects characters until the width is exceeded, chooses the break, places and
// aligns the glyphs and skips the blanks behind. The index returned counts in the working text T,
// which differs from Text when a fill replaces line ends.
int32_t TGPBlockText::LayoutLines(TGPGraphicsPath* pathOutput, const QString& Text, TSlotSource& Slots,
                                  bool DoScale, bool TextFill, const QString& LFExChars, bool Envelope,
                                  bool& Descender)
{
    FLaidIndexes.clear();
    FLaidOrigins.clear();
    FLaidPlain = true;
    if (Text.isEmpty())
        return 0;
    QString T = Text;
    // The replacement is also appended, so that it separates the end of the text from its next
    // repetition.
    if (TextFill && !LFExChars.isEmpty())
        T = QString(Text).replace(QStringLiteral("\r\n"), LFExChars) + LFExChars;
    const int32_t n = int32_t(T.size());
    if (n == 0)
        return 0;
    const bool justified = FJustification == btjustFull || FJustification == btjustHard;
    const bool hard = FJustification == btjustHard;
    const float wS = CharWidth(NoChar, u' ');
    const float wH = CharWidth(NoChar, u'-');

    int32_t pos = 0;
    float indent = 0;
    while (pos < n && BreakClassAt(T, pos + 1, n) == 7) {
        ++pos;
        indent += wS;
    }
    int32_t i = pos;
    TSlot slot;
    while ((TextFill || pos < n) && Slots.Next(slot)) {
        const float W = slot.Width;
        if (TextFill && !std::isfinite(W))
            break; // a fill would never reach the end of such a line
        // collect
        float w = indent;
        TBreak last;
        QChar prev = NoChar;
        QString line;
        i = pos;
        int32_t c = 0;
        int32_t idle = 0; // characters in a row that added no width
        bool endLayout = false;
        for (;;) {
            if (!TextFill && i >= n)
                break;
            c = BreakClass(prev, T[i]);
            bool added = false;
            if (c != 4) {
                if (c != 0) {
                    // Noted before the character is added, so Width and Line end just ahead of it.
                    last = {i, w, c, line};
                    if (c == 5)
                        break;
                }
                // The broken bar marks a possible hyphenation: it adds no width and no glyph, and
                // a hyphen appears only if the line breaks there.
                if (c != 11) {
                    const float v = CharWidth(prev, T[i]);
                    if (w + v > W) {
                        // The class now tells whether the last character that fitted was a blank,
                        // which the trimming below needs. With hard breaks the line ends right
                        // here, even inside a word.
                        c = BreakClass(NoChar, prev);
                        if (hard)
                            last = {i - 1, w, 1, line};
                        break;
                    }
                    added = v > 0;
                    w += v;
                    line += T[i];
                    prev = T[i];
                }
            }
            ++i;
            if (TextFill) {
                idle = added ? 0 : idle + 1;
                if (idle > n) {
                    endLayout = true; // a whole pass over the text adds no width
                    break;
                }
                if (i >= n) {
                    // In a fill the end of the text counts as a break and reading restarts at 0.
                    // After a trailing blank the line goes on into the next repetition; without
                    // one, and with no line-end replacement, it ends here.
                    last = {n, w, 7, line};
                    i = 0;
                    if (T[n - 1] == u' ')
                        continue;
                    if (hard && w + wS > W) {
                        last = {0, w, 1, line};
                        break;
                    }
                    if (LFExChars.isEmpty()) {
                        if (Envelope)
                            last.Class = 5;
                        break;
                    }
                }
            }
        }
        if (endLayout)
            break;

        if (c == 5 && i == pos) {
            // a line that starts with a CR
            pos = std::min(n, pos + 1);
            if (pos < n && T[pos] == QChar(10))
                ++pos;
            if (TextFill && pos >= n)
                pos = 0;
            indent = 0;
            if (!Slots.LineDone())
                break;
            continue;
        }

        int32_t L = 1;
        if (i < n) {
            if (c == 7 && !line.isEmpty()) {
                i = i > 0 ? i - 1 : n - 1; // after a wrap the blank ends the text
                line.chop(1);
                last.Width -= wS;
            }
            TBreak next;
            // Measures the alternative of keeping the cut word whole, from the overflow to the
            // next possible break. If the text ends before one is found, next.Class stays 0.
            if (last.Index < i && last.Class != 1) {
                next.Width = w;
                next.Line = line;
                int32_t j = i;
                QChar p = i > 0 ? T[i - 1] : NoChar;
                while (j < n) {
                    const int32_t k = BreakClass(p, T[j]);
                    if (k != 0) {
                        next.Class = k;
                        break;
                    }
                    next.Width += CharWidth(p, T[j]);
                    next.Line += T[j];
                    p = T[j];
                    ++j;
                }
                next.Index = j;
            } else {
                next = {i, w, 0, line};
            }
            enum
            {
                BreakAtLast,
                Extend,
                Keep
            } choice = BreakAtLast;
            // No break so far means a word longer than the slot: it is taken to its end and
            // overruns, or is cut where it stopped fitting if no later break exists.
            if (last.Class == 0)
                choice = next.Class != 0 ? Extend : Keep;
            else if (justified && last.Class != 5 && next.Class != 0 && next.Class != 5) {
                // Weighs stretching the short line against squeezing the long one. Scale limits
                // aside, for W = 100 the widths 90 and 120 give 1.11 against 1.2, and the break
                // stays; 70 and 110 give 1.43 against 1.1, and the next word is taken in.
                const float d1 = last.Width + ((last.Class & 8) ? wH : 0);
                const float d2 = next.Width + ((next.Class & 8) ? wH : 0);
                const float t1 = d1 > 0 ? std::min(W / d1, FScaleMax) : 1.0f;
                const float t2 = d2 > 0 ? std::max(W / d2, FScaleMin) : 1.0f;
                choice = t1 <= 1 / t2 ? BreakAtLast : Extend;
            }
            if (choice == Extend && hard && !DoScale && next.Width > 0 && W / next.Width < FScaleMin)
                choice = BreakAtLast;
            if (choice == BreakAtLast) {
                // Hard breaks keep the line as collected; otherwise text and index go back to
                // those noted at the last break.
                if (hard)
                    L = last.Class == 5 ? 5 : 3;
                else {
                    line = last.Line;
                    i = std::max(last.Index, 0);
                    L = last.Class;
                }
            } else if (choice == Extend) {
                line = next.Line;
                i = next.Index;
                L = next.Class;
            }
        } else
            L = 5;

        // Goes on by one character, so that a slot too narrow for anything cannot hold the loop in
        // place; the slot is used up.
        if (line.isEmpty()) {
            pos = pos + 1;
            if (pos >= n)
                pos = TextFill ? 0 : n;
            if (!Slots.LineDone())
                break;
            continue;
        }

        // draw
        QString glyphs = line;
        if (L & 8)
            glyphs += FHyphen;
        TGPGraphicsPath linePath;
        const size_t firstGlyph = FLaidIndexes.size();
        // Can run twice for a line, so it first cuts the recorded glyphs back to the line's start.
        // Glyphs without an outline, such as blanks, are not recorded, and the gap goes between
        // glyphs but not after the last.
        auto place = [&](float gap) {
            TGPPointF pen = slot.Pen;
            FLaidIndexes.resize(firstGlyph);
            FLaidOrigins.resize(firstGlyph);
            for (qsizetype k = 0; k < glyphs.size(); ++k) {
                const QChar nextChar = k + 1 < line.size() ? glyphs[k + 1] : NoChar;
                if (const TGlyphData* glyph = LoadGlyph(glyphs[k]); glyph->FPath->GetPointCount() > 0) {
                    FLaidIndexes.push_back(glyph->FIndex);
                    FLaidOrigins.push_back(pen);
                }
                AddChar(glyphs[k], nextChar, pen, &linePath);
                if (k + 1 < glyphs.size())
                    pen.X += gap;
            }
        };
        place(0);
        // Without scaling, a justified line changes its width through the gaps: the pass with gap
        // 0 measures, Reset drops its outlines so that they do not appear twice, and the second
        // pass spreads the difference.
        if (!DoScale && justified && (L & 2)) {
            const float b = PathBounds(linePath).Width;
            linePath.Reset();
            place((W - b) / float(glyphs.size()));
        }
        const TGPRectF lb = PathBounds(linePath);
        // Overwritten for each line, so the caller learns about the last one drawn. At a baseline
        // of 100 the outlines must reach below 102 to count.
        Descender = lb.Y + lb.Height > 1.02f * slot.Pen.Y;
        float k = 1;
        if (DoScale && justified && (L & 2) && lb.Width > 0)
            k = W / lb.Width;
        float shift = 0, target = 0;
        switch (FJustification) {
        case btjustCenter:
            shift = -(lb.X + lb.Width / 2);
            target = slot.Left + W / 2;
            break;
        case btjustRight: {
            int32_t blanks = 0;
            // Blanks that end a paragraph keep their width, so right-aligned text moves left by
            // them.
            if (L == 5)
                for (qsizetype q = line.size() - 1; q >= 0 && line[q] == u' '; --q)
                    ++blanks;
            shift = -(lb.X + lb.Width + wS * float(blanks));
            target = slot.Left + W;
            break;
        }
        default:
            shift = -lb.X;
            target = slot.Left + indent;
            break;
        }
        // move, scale x about 0, move
        TGPMatrix m(k, 0, 0, 1, shift * k + target, 0);
        // An x becomes k * (x + shift) + target: for a justified line with bounds from 10 to 60, W
        // = 100, no indent and Left = 0, k is 2 and shift -10, which puts it at 0 to 100.
        linePath.Transform(&m);
        pathOutput->AddPath(&linePath, false);
        // Glyph indexes and origins cannot express a stretched line, so after one LaidGlyphs
        // returns false.
        FLaidPlain = FLaidPlain && k == 1;
        for (size_t g = firstGlyph; g < FLaidOrigins.size(); ++g)
            FLaidOrigins[g].X = FLaidOrigins[g].X * k + shift * k + target;

        // skip after the line
        float next = 0;
        const bool blankEnd = !line.isEmpty() && line.back() == u' ';
        // The blank or carriage return the line ended on is passed without effect. Further blanks
        // become the next line's indent: if three stand here, it is indented by two. A second
        // carriage return stops the skipping and so makes an empty line.
        if (i < n && (blankEnd || c == 7 || c == 5 || T[i] == u' ' || T[i] == QChar(13)))
            ++i;
        while (i < n) {
            const int32_t cls = BreakClassAt(T, i + 1, n);
            if (!(cls & 4) || cls == 5)
                break;
            if (T[i] == u' ')
                next += wS;
            ++i;
        }
        indent = next;
        pos = i;
        if (TextFill && pos >= n)
            pos = 0;
        if (!Slots.LineDone())
            break;
    }
    return i;
}

// LineHeight is a factor on the way in and the line step on the way out, so a caller must set it
// anew before the next call. The text is laid out at the origin first, since the vertical shift
// needs the finished bounds.
int32_t TGPBlockText::GetBlockText(TGPGraphicsPath* pathOutput, const QString& Text, const TGPRectF& OutRect,
                                   TBTJustification Justification, TStringAlignment VertAlignment,
                                   bool AddDescent, bool DoScale, bool TextFill, const QString& LFExChars,
                                   TGPRectF& TextBounds, float& LineHeight)
{
    FJustification = Justification;
    const TTextMetric tm = TextMetrics();
    // Ascent 80, descent 20, leading 5 and a factor of 1.2 make a step of 126.
    const float a = float(tm.tmAscent), d = float(tm.tmDescent), e = float(tm.tmExternalLeading);
    // a step below one unit would never leave the rectangle
    float s = float(RoundI(double(a + d + e) * double(LineFactor(LineHeight))));
    if (!(s >= 1))
        s = 1;
    LineHeight = s;

    class TSlots : public TSlotSource
    {
    public:
        TSlots(float width, float first, float step, float fill, bool textFill)
            : FWidth(width), FBaseline(first), FStep(step), FFill(fill), FTextFill(textFill)
        {}
        bool Next(TSlot& Slot) override
        {
            Slot = {0, {0, FBaseline}, FWidth};
            return true;
        }
        bool LineDone() override
        {
            FBaseline += FStep;
            // The height ends the layout just for a fill; other text runs on below the rectangle
            // until it is used up.
            return !(FTextFill && !(FBaseline <= FFill));
        }

    private:
        float FWidth, FBaseline, FStep, FFill;
        bool FTextFill;
    } slots(OutRect.Width, a, s, OutRect.Height, TextFill);

    TGPGraphicsPath laid;
    bool descender = false;
    const int32_t result =
        FFont ? LayoutLines(&laid, Text, slots, DoScale, TextFill, LFExChars, false, descender) : 0;
    TextBounds = PathBounds(laid);
    float h = TextBounds.Height;
    if (AddDescent && !descender)
        h += d - e;
    float shift = OutRect.Y;
    if (VertAlignment == StringAlignmentCenter)
        shift = OutRect.Y - TextBounds.Y / 2 + (OutRect.Height - h) / 2;
    else if (VertAlignment == StringAlignmentFar)
        shift = OutRect.Y - TextBounds.Y + (OutRect.Height - h - e);
    laid.Translate(OutRect.X, shift);
    // The recorded origins take the same shift as the outlines, or a run from LaidGlyphs would
    // stand elsewhere.
    for (TGPPointF& o : FLaidOrigins) {
        o.X += OutRect.X;
        o.Y += shift;
    }
    TextBounds.X += OutRect.X;
    TextBounds.Y += shift;
    // A null pathOutput is allowed and just measures.
    if (pathOutput)
        pathOutput->AddPath(&laid, false);
    return result;
}

// Offers the last layout as a glyph run instead of outlines. It needs a flipped font, no stretched
// line and at least one recorded glyph; index 0, the missing glyph in TrueType fonts, rules it
// out.
bool TGPBlockText::LaidGlyphs(TGPGlyphRun& Run) const
{
    if (!FFont || !FFlipY || !FLaidPlain || FLaidIndexes.empty() ||
        std::find(FLaidIndexes.begin(), FLaidIndexes.end(), 0u) != FLaidIndexes.end())
        return false;
    double em = 0;
    int index = 0;
    if (!FFont->FaceOf(Run.FontFile, index, em) || !(em > 0))
        return false;
    Run.FaceIndex = index;
    Run.EmSize = float(em);
    Run.Indexes = FLaidIndexes;
    Run.Origins = FLaidOrigins;
    return true;
}

// LineHeight is passed by value here, so the caller's factor is not overwritten by the step.
int32_t TGPBlockText::GetBlockText(TGPGraphicsPath* pathOutput, const QString& Text, const TGPRectF& OutRect,
                                   TBTJustification Justification, TStringAlignment VertAlignment,
                                   float LineHeight)
{
    TGPRectF bounds;
    return GetBlockText(pathOutput, Text, OutRect, Justification, VertAlignment, false, false, false,
                        QString(), bounds, LineHeight);
}

// ---- envelope layout

TGPEnvelopeText::TGPEnvelopeText(const TGPGraphicsPath* pathEnvelope, float flatness)
    : FEnvelope(pathEnvelope ? pathEnvelope->Clone() : new TGPGraphicsPath())
{
    // GetStrips joins the path points by straight lines, so curves must be flattened first. This
    // is done on a copy; the caller's path stays as it was.
    FEnvelope->Flatten(nullptr, flatness);
}

TGPEnvelopeText::~TGPEnvelopeText() = default;

// Cuts the envelope into rows and returns the pieces that lie inside; a hole splits a row into
// several strips. A step below 1 or an envelope without points gives none.
TBTStrips TGPEnvelopeText::GetStrips(float Step, float Gap) const
{
    TBTStrips strips;
    const TTextMetric tm = TextMetrics();
    const float a = float(tm.tmAscent), il = float(tm.tmInternalLeading);
    const TGPRectF box = PathBounds(*FEnvelope);
    if (!(Step >= 1) || FEnvelope->GetPointCount() == 0)
        return strips;
    // The last row needs no gap below it, so one gap is added to the height: 100 with step 30 and
    // gap 10 gives 3 rows using 80, and the first starts 10 below the top.
    const double rowsD = std::trunc((double(box.Height) + Gap) / Step);
    const int32_t rows = rowsD > 0 && rowsD < 1e6 ? int32_t(rowsD) : 0;
    const float used = float(rows) * Step - Gap;
    const int32_t count = FEnvelope->GetPointCount();
    std::vector<TGPPointF> pts(static_cast<size_t>(count));
    std::vector<uint8_t> types(static_cast<size_t>(count));
    FEnvelope->GetPathPoints(pts.data(), count);
    FEnvelope->GetPathTypes(types.data(), count);
    for (int32_t r = 0; r < rows; ++r) {
        const float top = box.Y + (box.Height - used) / 2 + float(r) * Step;
        const float base = top + a;
        TPointsX scans;
        // An end point counts for one side only, so a corner shared by two edges is not crossed
        // twice, and a horizontal edge never counts, which also keeps the division from hitting
        // zero.
        auto cross = [&](const TGPPointF& p1, const TGPPointF& p2) {
            for (const auto& [y, type] : {std::pair{top, lineTop}, std::pair{base, lineBottom}})
                if ((p1.Y <= y && y < p2.Y) || (p2.Y <= y && y < p1.Y))
                    scans.Add(p1.X + (p2.X - p1.X) * (y - p1.Y) / (p2.Y - p1.Y), type);
        };
        TGPPointF prev, start;
        int32_t segments = 0;
        for (int32_t k = 0; k < count; ++k) {
            if ((types[size_t(k)] & PathPointTypePathTypeMask) == PathPointTypeStart) {
                prev = start = pts[size_t(k)];
                segments = 0;
                continue;
            }
            cross(prev, pts[size_t(k)]);
            ++segments;
            prev = pts[size_t(k)];
            if ((types[size_t(k)] & PathPointTypeCloseSubpath) && segments > 1)
                cross(prev, start);
        }
        // Each crossing flips the bit of its line, and a strip runs while both are inside. With
        // the top line crossed at 10 and 90 and the base line at 20 and 80, the strip starts at 20
        // and is 60 wide.
        int32_t state = lineNone;
        float from = 0;
        for (int32_t k = 0; k < scans.Count(); ++k) {
            const THorScan* h = scans.GetItem(k);
            if (state == lineBoth)
                strips.push_back({from, base - il, h->x - from});
            state ^= h->LineType;
            if (state == lineBoth)
                from = h->x;
        }
    }
    return strips;
}

int32_t TGPEnvelopeText::GetEnvelopeText(TGPGraphicsPath* pathOutput, const QString& Text, bool HardBreaks,
                                         bool DoScale, bool TextFill, const QString& LFExChars,
                                         float& LineHeight)
{
    FJustification = HardBreaks ? btjustHard : btjustFull;
    const TTextMetric tm = TextMetrics();
    const float H = float(tm.tmHeight), a = float(tm.tmAscent), d = float(tm.tmDescent),
                e = float(tm.tmExternalLeading);
    const float extra = float(RoundI(double(H) * double(LineFactor(LineHeight)) - H));
    // The factor acts on the gap and not on the row itself: height 100, ascent 80, descent 20,
    // leading 5 and factor 1.2 give extra 20, gap 45 and step 125.
    const float gap = d + e + extra;
    float step = a + gap;
    // a step below one unit would divide the rows by zero
    if (!(step >= 1))
        step = 1;
    LineHeight = step;
    if (!FFont || !pathOutput)
        return 0;

    class TSlots : public TSlotSource
    {
    public:
        explicit TSlots(TBTStrips strips) : FStrips(std::move(strips)) {}
        bool Next(TSlot& Slot) override
        {
            // The layout ends when the strips are used up, even if text is left.
            if (FIndex >= FStrips.size())
                return false;
            const TBTStrip& s = FStrips[FIndex++];
            Slot = {s.X, {s.X, s.Y}, s.Width};
            return true;
        }
        bool LineDone() override { return true; }

    private:
        TBTStrips FStrips;
        size_t FIndex = 0;
    } slots(GetStrips(step, gap));
    bool descender = false;
    return LayoutLines(pathOutput, Text, slots, DoScale, TextFill, LFExChars, true, descender);
}
