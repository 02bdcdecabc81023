// The one text layout behind drawing, measuring, range measuring and string
// outlines: unhinted advances without kerning, greedy line breaking, trimming,
// tab stops and alignment in a layout rectangle.
#include "platform/gdiplus/GdiPlusTextInternal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gdip {
namespace {

constexpr char32_t Ellipsis = 0x2026;

// One code point of the text as it goes onto a line. Source and SourceLength point back into the
// caller's UTF-16 text: the length is 2 for a surrogate pair or a doubled "&&", and 0 for an
// inserted ellipsis, which stands for no text. Glyph is a plain pointer, so items must not outlive
// Layout::Glyphs. X and Width mean nothing until Place has run over the list.
struct Item
{
    int32_t Source = 0; // first UTF-16 unit in the caller's text
    int32_t SourceLength = 1;
    char32_t Code = 0;
    const GlyphData* Glyph = nullptr;
    float Advance = 0; // world units; tabs get theirs on the line
    float X = 0;       // left edge, relative to the line's left
    float Width = 0;
    bool Hotkey = false; // shown underlined

    bool IsTab() const { return Code == '\t'; }
    bool IsSpace() const { return Code == ' ' || Code == '\t' || Code == 0x3000; }
    // CR and LF count here too, but BuildLayout takes them out as paragraph ends; what remains
    // gets no advance and no outline.
    bool IsControl() const { return (Code < 0x20 && Code != '\t') || Code == 0x7F; }
    bool IsBreakAfter() const { return IsSpace() || Code == '-'; }
};

// Left and Top are filled in by the alignment step at the end of BuildLayout, once the width of
// the line and the number of lines are known.
struct Line
{
    std::vector<Item> Items;
    float Left = 0;        // world x of the line's left edge
    float Top = 0;         // world y of the line's top
    float Width = 0;       // measured width (trailing spaces only when asked)
    int32_t SourceEnd = 0; // one past the last caller's unit this line consumed
};

struct Options
{
    int32_t Flags = 0;
    TStringAlignment Alignment = StringAlignmentNear;
    TStringAlignment LineAlignment = StringAlignmentNear;
    TStringTrimming Trimming = StringTrimmingCharacter;
    THotkeyPrefix Hotkey = HotkeyPrefixNone;
    bool Typographic = false;
    float FirstTab = 0;
    std::vector<float> Tabs;
};

// Result of BuildLayout. Glyphs runs parallel to the code points that were looked up, with the
// ellipsis glyph added last; trimming relies on finding it at back(). Fitted is an offset in
// UTF-16 units, and Bounds includes Pad on both sides of the lines.
struct Layout
{
    float EmSize = 0;
    float Scale = 0; // world units per design unit
    float Ascent = 0;
    float LineHeight = 0;
    float Pad = 0;
    Options Opt;
    const FaceMetrics* Metrics = nullptr;
    std::vector<std::shared_ptr<const GlyphData>> Glyphs; // keeps the items' glyphs alive
    std::vector<Line> Lines;
    int32_t Fitted = 0;
    TGPRectF Bounds;
};

Options OptionsOf(const TGPStringFormat* format)
{
    const TGPStringFormat& f = format ? *format : *TGPStringFormat::GenericDefault();
    Options o;
    o.Flags = f.GetFormatFlags();
    o.Alignment = f.GetAlignment();
    o.LineAlignment = f.GetLineAlignment();
    o.Trimming = f.GetTrimming();
    o.Hotkey = f.GetHotkeyPrefix();
    o.Typographic = TextAccess::Typographic(f);
    o.FirstTab = TextAccess::FirstTabOffset(f);
    o.Tabs = TextAccess::TabStops(f);
    return o;
}

// The next tab position after x (relative to the line start).
float NextTab(const Layout& layout, float x)
{
    // Stops are distances, each added to the one before, and the last distance repeats for ever.
    // With FirstTab 0 and tabs 50 and 30 the stops are 50, 80, 110 and so on: x = 60 gives 80, and
    // x = 100 gives 80 + 30 * floor(20 / 30 + 1) = 110.
    const Options& o = layout.Opt;
    float stop = o.FirstTab;
    if (!o.Tabs.empty()) {
        for (float t : o.Tabs) {
            stop += t;
            if (stop > x)
                return stop;
        }
        const float last = o.Tabs.back();
        // A last distance of zero or less cannot be repeated, and dividing by it must be avoided;
        // the tab then gets no width.
        if (last <= 0)
            return x;
        return stop + last * std::floor((x - stop) / last + 1);
    }
    // without tab stops: every four em
    const float step = 4 * layout.EmSize;
    // The result lies past x even when x is itself a stop: with an em of 10, x = 25 gives 40 and x
    // = 40 gives 80. FirstTab plays no part here.
    return step * std::floor(x / step + 1);
}

// Places items from x = 0 on and returns the width up to the last item.
float Place(const Layout& layout, std::vector<Item>& items)
{
    // A tab's width depends on where it starts, so this has to run again after items are cut,
    // inserted or moved to another line; widths from an earlier run would be stale.
    float x = 0;
    for (Item& it : items) {
        it.X = x;
        it.Width = it.IsTab() ? NextTab(layout, x) - x : it.Advance;
        x += it.Width;
    }
    return x;
}

// Expects placed items. A line of nothing but spaces measures 0 unless trailing spaces are asked
// for, and alignment then treats it as empty.
float MeasuredWidth(const Layout& layout, const std::vector<Item>& items)
{
    if (items.empty())
        return 0;
    if (layout.Opt.Flags & StringFormatFlagsMeasureTrailingSpaces)
        return items.back().X + items.back().Width;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (!it->IsSpace())
            return it->X + it->Width;
    return 0;
}

// Width of items[0, n) without trailing spaces, after Place.
float PrefixWidth(const std::vector<Item>& items, size_t n)
{
    // Trailing spaces are dropped whatever the format flags say, because fitting and underlining
    // look at visible text, unlike MeasuredWidth.
    while (n > 0 && items[n - 1].IsSpace())
        --n;
    return n == 0 ? 0 : items[n - 1].X + items[n - 1].Width;
}

// Breaks one paragraph into lines of at most width (spaces may hang over).
std::vector<std::vector<Item>> BreakParagraph(const Layout& layout, const std::vector<Item>& para,
                                              float width, bool wrap)
{
    std::vector<std::vector<Item>> lines;
    // Tolerance for the rounding of summed advances: text that was measured and is laid out again
    // in exactly that width must not break one item early.
    const float eps = 1e-4f * layout.EmSize;
    size_t pos = 0;
    // The body runs at least once, so an empty paragraph still gives one empty line and blank
    // lines keep their height.
    do {
        size_t end = para.size();
        if (wrap) {
            // x starts again at 0 for each line, which measures tabs from the start of the line
            // being tried, just as Place does later.
            float x = 0;
            size_t lastBreak = 0;
            for (size_t i = pos; i < para.size(); ++i) {
                const Item& it = para[i];
                const float w = it.IsTab() ? NextTab(layout, x) - x : it.Advance;
                // A space never starts a new line; it hangs over the edge instead. The test i >
                // pos leaves at least one item on each line, without which a width smaller than
                // one glyph, or a negative one, would loop for ever.
                if (!it.IsSpace() && i > pos && x + w > width + eps) {
                    // The break goes after the last space or hyphen, or in the middle of the word
                    // if the line has none. With advances of 1 and a width of 5, "ab cdef"
                    // overflows at "e" (index 5) while lastBreak is 3, giving "ab " and "cdef".
                    end = lastBreak > pos ? lastBreak : i;
                    break;
                }
                x += w;
                if (it.IsBreakAfter())
                    lastBreak = i + 1;
            }
        }
        lines.emplace_back(para.begin() + pos, para.begin() + end);
        pos = end;
    } while (pos < para.size());
    return lines;
}

// Tells whether a cut after n items leaves no word split. n must be from 1 to items.size(); the
// test for the full size comes first because items[n] does not exist there.
bool IsWordEnd(const std::vector<Item>& items, size_t n)
{
    return n == items.size() || items[n - 1].IsBreakAfter() || items[n].IsSpace();
}

// The ellipsis takes the source position of the first item it replaces but a length of 0, so
// SourceEndOf and the range measuring pass over it.
Item EllipsisItem(const Layout& layout, const Item& after)
{
    Item e;
    e.Source = after.Source;
    e.SourceLength = 0;
    e.Code = Ellipsis;
    e.Glyph = layout.Glyphs.back().get();
    e.Advance = e.Glyph->Advance * layout.Scale;
    return e;
}

// Cuts a placed line that is wider than width according to the trimming.
void TrimToWidth(const Layout& layout, std::vector<Item>& items, float width)
{
    const float eps = 1e-4f * layout.EmSize;
    const TStringTrimming mode = layout.Opt.Trimming;
    if (mode == StringTrimmingNone || items.empty())
        return;
    // Relies on the order of the enumeration, where the three ellipsis modes come after None,
    // Character and Word.
    const bool ellipsis = mode >= StringTrimmingEllipsisCharacter;
    // The ellipsis is paid for in advance: with a width of 100 and an ellipsis 10 wide, the kept
    // text has 90.
    const float room = width - (ellipsis ? layout.Glyphs.back()->Advance * layout.Scale : 0) + eps;
    const bool byWord = mode == StringTrimmingWord || mode == StringTrimmingEllipsisWord;

    if (mode == StringTrimmingEllipsisPath) {
        // keep the start and the end, the end from the last path separator on
        size_t tail = items.size();
        for (size_t i = items.size(); i-- > 0;)
            if (items[i].Code == '\\' || items[i].Code == '/') {
                tail = i;
                break;
            }
        // Without a separator the tail is the last item alone, so the general steps below still
        // have something to keep.
        if (tail == items.size())
            tail = items.size() - 1;
        auto widthOf = [](const std::vector<Item>& v, size_t a, size_t b) {
            float w = 0;
            for (size_t i = a; i < b; ++i)
                w += v[i].Width;
            return w;
        };
        // A file name too wide by itself loses items from its front, down to one item, which stays
        // even if it does not fit.
        while (tail + 1 < items.size() && widthOf(items, tail, items.size()) > room)
            ++tail;
        size_t head = 0;
        // The head gets the room the tail leaves. With items and ellipsis 10 wide each and a width
        // of 100, "C:\folder\a.txt" has the tail "\a.txt" (60), so three items fit in the
        // remaining 30 and the result is "C:\…\a.txt".
        while (head < tail && widthOf(items, 0, head + 1) + widthOf(items, tail, items.size()) <= room)
            ++head;
        std::vector<Item> out(items.begin(), items.begin() + head);
        // head never passes tail, and tail is a valid index, so items[head] exists even when
        // nothing was dropped in between.
        out.push_back(EllipsisItem(layout, items[head]));
        out.insert(out.end(), items.begin() + tail, items.end());
        items = std::move(out);
        Place(layout, items);
        return;
    }

    // The largest n that fits wins. Trailing spaces do not count in PrefixWidth, so a space after
    // the last fitting word may be kept with it.
    size_t keep = 0;
    for (size_t n = 1; n <= items.size(); ++n)
        if (PrefixWidth(items, n) <= room && (!byWord || IsWordEnd(items, n)))
            keep = n;
    // Not even the first word fits: cut it by characters rather than show nothing of it.
    if (byWord && keep == 0)
        for (size_t n = 1; n <= items.size(); ++n)
            if (PrefixWidth(items, n) <= room)
                keep = n;
    // Copied before the resize, which would destroy it. When everything is kept there is no next
    // item and the last one serves.
    const Item next = items[std::min(keep, items.size() - 1)];
    items.resize(keep);
    if (ellipsis) {
        // The ellipsis follows the last visible character directly, with no gap from spaces before
        // it.
        while (!items.empty() && items.back().IsSpace())
            items.pop_back();
        items.push_back(EllipsisItem(layout, next));
    }
    Place(layout, items);
}

// Goes back past inserted ellipses to the last item that came from the text; fallback is the
// answer when none is left.
int32_t SourceEndOf(const std::vector<Item>& items, int32_t fallback)
{
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->SourceLength > 0)
            return it->Source + it->SourceLength;
    return fallback;
}

// Runs in a fixed order: checks, metrics, items and glyphs, paragraphs, lines, alignment. All
// failures return before any line is added, so a failed layout has no lines and Fitted 0, which
// MeasureStringLayout relies on.
TStatus BuildLayout(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                    const TGPRectF& rect, const TGPStringFormat* format, Layout& layout)
{
    const FontFamilyData* data = TextAccess::Data(family);
    if (!data)
        return FontFamilyNotFound;
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(emSize > 0) || !std::isfinite(emSize))
        return InvalidParameter;
    FontFace* face = data->FaceFor(style);
    if (!face)
        return FontStyleNotFound;
    const FaceMetrics& m = MetricsOf(*face);
    layout.Metrics = &m;
    layout.EmSize = emSize;
    // Turns the font's design units into world units: with an EmHeight of 2048 and an emSize of
    // 16, an advance of 1024 becomes 8.
    layout.Scale = emSize / float(m.EmHeight);
    layout.Ascent = float(m.CellAscent) * layout.Scale;
    layout.LineHeight = float(m.LineSpacing) * layout.Scale;
    layout.Opt = OptionsOf(format);
    // The pad is taken from both ends of the usable width and added back to the bounds, so an em
    // of 12 costs 4 units of a line.
    layout.Pad = layout.Opt.Typographic ? 0 : emSize / 6;
    const Options& o = layout.Opt;

    // code points with their place in the caller's text; hotkey prefixes go
    std::vector<Item> items;
    // Filled in step with items, so that index i means the same character in both; a hotkey prefix
    // must be skipped in both.
    std::vector<char32_t> codes;
    items.reserve(size_t(text.size()));
    codes.reserve(size_t(text.size()) + 1);
    bool hotkey = false;
    for (int32_t i = 0; i < text.size();) {
        Item it;
        it.Source = i;
        const QChar c = text.at(i);
        // A surrogate without its partner falls through to the other branch and becomes an item of
        // one unit.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            it.Code = QChar::surrogateToUcs4(c, text.at(i + 1));
            it.SourceLength = 2;
        } else {
            it.Code = c.unicode();
        }
        i += it.SourceLength;
        // "&File" gives "F" with Source 1 and the hotkey mark, or without the mark when prefixes
        // are hidden. "&&" gives a single "&" that covers two units. An "&" at the very end has
        // nothing to mark and stays as text.
        if (o.Hotkey != HotkeyPrefixNone && it.Code == '&' && i < text.size()) {
            if (text.at(i) != QLatin1Char('&')) {
                hotkey = o.Hotkey == HotkeyPrefixShow;
                continue;
            }
            it.SourceLength = 2;
            ++i;
        }
        it.Hotkey = hotkey;
        // The mark belongs to the one item after the prefix.
        hotkey = false;
        items.push_back(it);
        codes.push_back(it.Code);
    }
    // Has to come after all the text's codes: it keeps the indexes of items and glyphs equal and
    // puts the ellipsis at Glyphs.back().
    codes.push_back(Ellipsis);
    layout.Glyphs = GlyphsFor(*face, codes);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].Glyph = layout.Glyphs[i].get();
        items[i].Advance = items[i].IsControl() ? 0 : items[i].Glyph->Advance * layout.Scale;
    }

    const bool boundedWidth = rect.Width > 0;
    const bool boundedHeight = rect.Height > 0;
    // A width of zero or less in the rectangle means unlimited; infinity lets the later
    // comparisons work without a special case. A rectangle narrower than both pads gives a
    // negative width, which BreakParagraph copes with by placing one item per line.
    const float width = boundedWidth ? rect.Width - 2 * layout.Pad : std::numeric_limits<float>::infinity();
    const bool wrap = boundedWidth && !(o.Flags & StringFormatFlagsNoWrap);
    const float eps = 1e-4f * emSize;

    // paragraphs end at CR, LF or CR LF
    struct Paragraph
    {
        std::vector<Item> Items;
        int32_t SourceEnd = 0;
    };
    std::vector<Paragraph> paragraphs;
    // Empty text gets no paragraph, hence no line and a bounding box without size, whereas a text
    // of one line break gets two empty lines.
    if (!items.empty()) {
        paragraphs.emplace_back();
        paragraphs.back().Items.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            if (it.Code == '\r' || it.Code == '\n') {
                // The units of the break belong to the paragraph before it. In "a\r\nb" the first
                // paragraph ends at 3 and the second at 4. Two equal characters, as in "\n\n", are
                // two breaks.
                int32_t end = it.Source + it.SourceLength;
                // CR LF and LF CR are one break each
                if (i + 1 < items.size() && (items[i + 1].Code == '\r' || items[i + 1].Code == '\n') &&
                    items[i + 1].Code != it.Code) {
                    ++i;
                    end = items[i].Source + items[i].SourceLength;
                }
                paragraphs.back().SourceEnd = end;
                paragraphs.emplace_back();
                // Kept if no item follows, so that an empty paragraph at the end still reports the
                // right end of consumed text.
                paragraphs.back().SourceEnd = end;
                continue;
            }
            paragraphs.back().Items.push_back(it);
            paragraphs.back().SourceEnd = it.Source + it.SourceLength;
        }
    }

    size_t maxLines = std::numeric_limits<size_t>::max();
    if (boundedHeight) {
        // With the line limit, lines must fit whole; otherwise one that is partly visible counts
        // too. A height of 50 with lines of 20 gives 2 or 3. The tolerance keeps a height of
        // exactly two lines from being rounded to one or three.
        const float n = (o.Flags & StringFormatFlagsLineLimit)
                            ? std::floor((rect.Height + eps) / layout.LineHeight)
                            : std::ceil((rect.Height - eps) / layout.LineHeight);
        // A huge, infinite or NaN quotient fails this test and leaves the count unlimited, instead
        // of being converted to an integer it does not fit.
        if (n < 1e9f)
            maxLines = size_t(std::max(0.0f, n));
    }

    for (size_t p = 0; p < paragraphs.size() && layout.Lines.size() < maxLines; ++p) {
        const Paragraph& para = paragraphs[p];
        auto broken = BreakParagraph(layout, para.Items, width, wrap);
        size_t offset = 0;
        for (size_t l = 0; l < broken.size(); ++l) {
            Line line;
            line.Items = std::move(broken[l]);
            // Taken before trimming, because offset must advance by what the break gave this line
            // and not by what was left of it.
            const size_t count = line.Items.size();
            const bool last = l + 1 == broken.size();
            Place(layout, line.Items);
            // This depends on the paragraph alone: if the last visible line also ends its
            // paragraph, later paragraphs are dropped without an ellipsis. An unlimited width
            // cannot get here, as such a paragraph is a single line.
            if (layout.Lines.size() + 1 == maxLines && !last && o.Trimming != StringTrimmingNone) {
                // the last visible line takes the rest of its paragraph, cut to the width
                line.Items.assign(para.Items.begin() + offset, para.Items.end());
                Place(layout, line.Items);
                TrimToWidth(layout, line.Items, width);
            } else if (boundedWidth && PrefixWidth(line.Items, line.Items.size()) > width + eps) {
                TrimToWidth(layout, line.Items, width);
            }
            // A line that shows the end of its paragraph untrimmed has also consumed the line
            // break after it; others end at their last item from the text. For "ab\ncd" the first
            // line ends at 3, not 2.
            const bool whole = last && line.Items.size() == count && layout.Lines.size() + 1 <= maxLines &&
                               (line.Items.empty() || line.Items.back().Code != Ellipsis);
            line.SourceEnd =
                whole ? para.SourceEnd
                      : SourceEndOf(line.Items, para.Items.empty() ? 0 : para.Items[offset].Source);
            // Must follow the trimming, which changes the items and places them anew.
            line.Width = MeasuredWidth(layout, line.Items);
            offset += count;
            layout.Lines.push_back(std::move(line));
            if (layout.Lines.size() >= maxLines)
                break;
        }
    }
    // Hotkey prefixes ahead of this point and both halves of surrogate pairs count, since it is a
    // position in the caller's text.
    layout.Fitted = layout.Lines.empty() ? 0 : layout.Lines.back().SourceEnd;

    // alignment
    const float total = float(layout.Lines.size()) * layout.LineHeight;
    // Without a height, rect.Y is the line the text is aligned to: its top, middle or bottom. With
    // Y = 10, a height of 100 and 40 of text, centred text starts at 40 and far text at 70; text
    // taller than the rectangle sticks out above it.
    float top = rect.Y;
    if (o.LineAlignment == StringAlignmentCenter)
        top = boundedHeight ? rect.Y + (rect.Height - total) / 2 : rect.Y - total / 2;
    else if (o.LineAlignment == StringAlignmentFar)
        top = boundedHeight ? rect.Y + rect.Height - total : rect.Y - total;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < layout.Lines.size(); ++i) {
        Line& line = layout.Lines[i];
        line.Top = top + float(i) * layout.LineHeight;
        // rect.X is likewise the reference point when there is no width. For X = 0, a width of
        // 100, a pad of 2 and a line of 40, centring gives 2 + (96 - 40) / 2 = 30 and far
        // alignment gives 58.
        if (o.Alignment == StringAlignmentCenter)
            line.Left =
                boundedWidth ? rect.X + layout.Pad + (width - line.Width) / 2 : rect.X - line.Width / 2;
        else if (o.Alignment == StringAlignmentFar)
            line.Left = boundedWidth ? rect.X + rect.Width - layout.Pad - line.Width
                                     : rect.X - layout.Pad - line.Width;
        else
            line.Left = rect.X + layout.Pad;
        left = std::min(left, line.Left - layout.Pad);
        right = std::max(right, line.Left + line.Width + layout.Pad);
    }
    if (layout.Lines.empty())
        layout.Bounds = {rect.X, rect.Y, 0, 0};
    else
        layout.Bounds = {left, top, right - left, total};
    return Ok;
}

// Adds a closed figure of four points, growing Points and Types by the same number, as they must
// stay parallel.
void AppendRect(PathGeometry& out, float x, float y, float w, float h)
{
    out.Points.insert(out.Points.end(), {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    out.Types.insert(out.Types.end(), {PathPointTypeStart, PathPointTypeLine, PathPointTypeLine,
                                       uint8_t(PathPointTypeLine | PathPointTypeCloseSubpath)});
}

} // namespace

namespace {

// Shared by the outlines, their bounds and the glyph list, so that all three agree on what is
// visible. It also guarantees at least one point, which StringOutlines needs when it marks the
// last one.
bool Drawn(const Item& it)
{
    return !(it.IsSpace() || it.IsControl() || it.Glyph->Points.empty());
}

// Underline, hotkey marks and strikeout of each line as rectangles.
void AppendDecorations(const Layout& layout, int32_t style, PathGeometry& out)
{
    const float s = layout.Scale;
    for (const Line& line : layout.Lines) {
        const float baseline = line.Top + layout.Ascent;
        const float w = PrefixWidth(line.Items, line.Items.size());
        const float thickness = std::max(1, layout.Metrics->UnderlineThickness) * s;
        // Font positions count upwards from the baseline while layout y grows downwards, hence the
        // minus. The position is the middle of the stroke: at scale 0.01, a position of -100 and a
        // thickness of 50 put the rectangle from 0.75 to 1.25 below the baseline.
        const float underline = baseline - layout.Metrics->UnderlinePosition * s - thickness / 2;
        if (w > 0 && (style & FontStyleUnderline))
            AppendRect(out, line.Left, underline, w, thickness);
        // Single marks are left out when the style underlines the text anyway, or the same area
        // would be covered twice.
        for (const Item& it : line.Items)
            if (it.Hotkey && !(style & FontStyleUnderline))
                AppendRect(out, line.Left + it.X, underline, it.Width, thickness);
        if (w > 0 && (style & FontStyleStrikeout)) {
            const float t = std::max(1, layout.Metrics->StrikeoutThickness) * s;
            // Here the position is the top edge of the bar, not its middle.
            AppendRect(out, line.Left, baseline - layout.Metrics->StrikeoutPosition * s, w, t);
        }
    }
}

// Leaves *clipRect as the caller set it, empty, when clipping is off or the rectangle has no limit
// in either direction.
void SetClipRect(const Layout& layout, const TGPRectF& layoutRect, float emSize, TGPRectF* clipRect)
{
    const bool boundedW = layoutRect.Width > 0;
    const bool boundedH = layoutRect.Height > 0;
    if (clipRect && !(layout.Opt.Flags & StringFormatFlagsNoClip) && (boundedW || boundedH)) {
        const TGPRectF& b = layout.Bounds;
        TGPRectF c = layoutRect;
        if (!boundedW) {
            // In an unlimited direction the clip must not cut anything, so it spans the text and
            // the reference point with an em to spare. With layoutRect.X = 50, text from 10 to 50
            // and an em of 10, X is 0 and Width is 40 + 20 + 40 = 100.
            c.X = std::min(b.X, layoutRect.X) - emSize;
            c.Width = b.Width + 2 * emSize + std::abs(b.X - layoutRect.X);
        }
        if (!boundedH) {
            c.Y = std::min(b.Y, layoutRect.Y) - emSize;
            c.Height = b.Height + 2 * emSize + std::abs(b.Y - layoutRect.Y);
        }
        *clipRect = c;
    }
}

} // namespace

// Appends to out, keeping the points already there, and leaves it untouched on failure.
TStatus StringOutlines(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                       const TGPRectF& layoutRect, const TGPStringFormat* format, PathGeometry& out,
                       TGPRectF* clipRect)
{
    if (clipRect)
        *clipRect = TGPRectF{};
    Layout layout;
    const TStatus status = BuildLayout(text, family, style, emSize, layoutRect, format, layout);
    if (status != Ok)
        return status;
    const float s = layout.Scale;
    size_t total = out.Points.size();
    for (const Line& line : layout.Lines)
        for (const Item& it : line.Items)
            if (Drawn(it))
                total += it.Glyph->Points.size();
    // room for the glyphs and a few rectangles per line
    out.Points.reserve(total + 12 * layout.Lines.size());
    out.Types.reserve(total + 12 * layout.Lines.size());
    for (const Line& line : layout.Lines) {
        const float baseline = line.Top + layout.Ascent;
        for (const Item& it : line.Items) {
            if (!Drawn(it))
                continue;
            const float x0 = line.Left + it.X;
            const std::vector<TGPPointF>& src = it.Glyph->Points;
            const size_t start = out.Points.size();
            out.Points.resize(start + src.size());
            // Fetched after the resize, which may move the points.
            TGPPointF* dst = out.Points.data() + start;
            for (size_t i = 0; i < src.size(); ++i)
                dst[i] = {x0 + src[i].X * s, baseline - src[i].Y * s};
            out.Types.insert(out.Types.end(), it.Glyph->Types.begin(), it.Glyph->Types.end());
            // The marker on each glyph's last point lets a reader of the path tell the glyphs
            // apart; the decoration rectangles added afterwards carry none.
            out.Types.back() |= PathPointTypePathMarker;
        }
    }
    AppendDecorations(layout, style, out);
    SetClipRect(layout, layoutRect, emSize, clipRect);
    return Ok;
}

// Gives the extent and point count StringOutlines would produce, without building the glyph
// outlines. The two have to change together.
TStatus StringOutlineBounds(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                            const TGPRectF& layoutRect, const TGPStringFormat* format, TGPRectF& bounds,
                            TGPPointF& farCorner, int32_t& pointCount)
{
    bounds = TGPRectF{};
    farCorner = TGPPointF{};
    pointCount = 0;
    Layout layout;
    const TStatus status = BuildLayout(text, family, style, emSize, layoutRect, format, layout);
    if (status != Ok)
        return status;
    const float s = layout.Scale;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    const auto take = [&](float x, float y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    size_t points = 0;
    for (const Line& line : layout.Lines) {
        const float baseline = line.Top + layout.Ascent;
        for (const Item& it : line.Items) {
            if (!Drawn(it))
                continue;
            // the same arithmetic as the outline's points, at the corners of the glyph's box
            const GlyphData& g = *it.Glyph;
            const float x0 = line.Left + it.X;
            // The flip of y makes MinY the lower edge on the page; take sorts the values, so the
            // order of the corners does not matter.
            take(x0 + g.MinX * s, baseline - g.MinY * s);
            take(x0 + g.MaxX * s, baseline - g.MaxY * s);
            points += g.Points.size();
        }
    }
    PathGeometry decorations;
    AppendDecorations(layout, style, decorations);
    for (const TGPPointF& p : decorations.Points)
        take(p.X, p.Y);
    points += decorations.Points.size();
    pointCount = int32_t(points);
    // With nothing visible the minimum and maximum still hold their extreme starting values, so
    // the zeros set at the start stand.
    if (points > 0) {
        bounds = {minX, minY, float(double(maxX) - minX), float(double(maxY) - minY)};
        // Passed separately because X + Width, rounded to float, need not give maxX again.
        farCorner = {maxX, maxY};
    }
    return Ok;
}

// Yields glyph indexes with baseline origins in world units for drawing through the font,
// appending to out; underlines and strikeouts come along as geometry.
TStatus StringGlyphs(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                     const TGPRectF& layoutRect, const TGPStringFormat* format, GlyphPlacement& out,
                     TGPRectF* clipRect)
{
    if (clipRect)
        *clipRect = TGPRectF{};
    Layout layout;
    const TStatus status = BuildLayout(text, family, style, emSize, layoutRect, format, layout);
    if (status != Ok)
        return status;
    // Neither lookup can be null here: BuildLayout has returned Ok after checking both.
    out.Face = TextAccess::Data(family)->FaceFor(style);
    out.EmSize = emSize;
    for (const Line& line : layout.Lines) {
        const float baseline = line.Top + layout.Ascent;
        for (const Item& it : line.Items)
            if (Drawn(it)) {
                out.Indexes.push_back(it.Glyph->Index);
                out.Origins.push_back({line.Left + it.X, baseline});
            }
    }
    AppendDecorations(layout, style, out.Decorations);
    SetClipRect(layout, layoutRect, emSize, clipRect);
    return Ok;
}

TStatus MeasureStringLayout(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                            const TGPRectF& layoutRect, const TGPStringFormat* format, TGPRectF& boundingBox,
                            int32_t* codepointsFitted, int32_t* linesFilled)
{
    Layout layout;
    const TStatus status = BuildLayout(text, family, style, emSize, layoutRect, format, layout);
    // The outputs are written on failure too: an empty box and, from the untouched layout, counts
    // of 0.
    boundingBox = status == Ok ? layout.Bounds : TGPRectF{};
    if (codepointsFitted)
        *codepointsFitted = layout.Fitted;
    if (linesFilled)
        *linesFilled = int32_t(layout.Lines.size());
    return status;
}

TStatus MeasureRangesLayout(const QString& text, const TGPFontFamily& family, int32_t style, float emSize,
                            const TGPRectF& layoutRect, const TGPStringFormat* format,
                            std::vector<std::vector<TGPRectF>>& rangeRects)
{
    rangeRects.clear();
    const std::vector<TCharacterRange> noRanges;
    const auto& ranges = format ? TextAccess::Ranges(*format) : noRanges;
    for (const TCharacterRange& r : ranges) {
        // A negative length reaches back from First: First 5 with Length -2 covers units 3 and 4.
        // The sums are made in 64 bits so that extreme values are refused instead of overflowing.
        const int64_t first = r.Length < 0 ? int64_t(r.First) + r.Length : r.First;
        if (first < 0 || first + std::abs(int64_t(r.Length)) > text.size())
            return InvalidParameter;
    }
    Layout layout;
    const TStatus status = BuildLayout(text, family, style, emSize, layoutRect, format, layout);
    if (status != Ok)
        return status;
    const bool trailing = layout.Opt.Flags & StringFormatFlagsMeasureTrailingSpaces;
    rangeRects.resize(ranges.size());
    for (size_t k = 0; k < ranges.size(); ++k) {
        const TCharacterRange& r = ranges[k];
        // The check above has shown both ends to lie within the text, so 32 bits are enough now.
        const int32_t first = r.Length < 0 ? r.First + r.Length : r.First;
        const int32_t end = first + std::abs(r.Length);
        for (const Line& line : layout.Lines) {
            // trailing spaces take no room unless they are measured
            size_t visible = line.Items.size();
            if (!trailing)
                while (visible > 0 && line.Items[visible - 1].IsSpace())
                    --visible;
            float lo = std::numeric_limits<float>::max();
            float hi = std::numeric_limits<float>::lowest();
            for (size_t i = 0; i < visible; ++i) {
                const Item& it = line.Items[i];
                // Any overlap counts, so a range touching one unit of a surrogate pair or of "&&"
                // takes in the whole item.
                if (it.SourceLength == 0 || it.Source >= end || it.Source + it.SourceLength <= first)
                    continue;
                lo = std::min(lo, it.X);
                hi = std::max(hi, it.X + it.Width);
            }
            // A range gives one rectangle for each line it touches and none where it meets just
            // items without width.
            if (hi > lo)
                rangeRects[k].push_back({line.Left + lo, line.Top, hi - lo, layout.LineHeight});
        }
    }
    return Ok;
}

} // namespace gdip
