/*
 * Turns the layout the page reports as JSON into rectangles and paints the editing aids from them.
 * An element of the model is found on the page by its tag and its position among the elements of
 * that tag, so a layout fits only while the model's body and the page's hold the same elements in
 * the same order. SetPageLayout, SetSelected and SetDragRect store state and ask for a repaint,
 * and Paint reads all of it. Layout rectangles are in CSS pixels and are scaled by Zoom when used,
 * while the drag rectangle is already in overlay pixels.
 */
#include "viewer/htmledit/HtmlEditOverlay.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Odd, so that a handle has a middle pixel: HandleSize / 2 is 3, with three pixels on either side.
constexpr int HandleSize = 7;

// A '#' becomes a dark grey pixel and the rest stays transparent. Each row must have at least 7
// characters, since the loop reads that many without looking for the end.
QImage GlyphOf(const char* const (&Rows)[12])
{
    QImage image(7, 12, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 7; ++x)
            if (Rows[y][x] == '#')
                image.setPixel(x, y, qRgb(0x40, 0x40, 0x40));
    return image;
}

std::vector<QRect> RectsOf(const QJsonValue& List)
{
    std::vector<QRect> out;
    for (const QJsonValue& r : List.toArray()) {
        const QJsonArray a = r.toArray();
        if (a.size() != 4) {
            // A malformed or empty entry still takes its place as a null rectangle. Leaving it out
            // would shift the later ones to the wrong elements.
            out.emplace_back();
            continue;
        }
        out.emplace_back(int(std::floor(a[0].toDouble())), int(std::floor(a[1].toDouble())), int(std::ceil(a[2].toDouble())),
                         int(std::ceil(a[3].toDouble())));
    }
    return out;
}

} // namespace

// An empty or unreadable text gives an empty object, and the old rectangles then stay as they
// were. Zoom is not part of the JSON; the caller sets it.
bool THtmlOverlayLayout::Read(const QString& Json)
{
    const QJsonObject o = QJsonDocument::fromJson(Json.toUtf8()).object();
    if (o.isEmpty())
        return false;
    Rects.clear();
    Marks.clear();
    const QJsonObject rects = o.value(QStringLiteral("rects")).toObject();
    for (auto it = rects.begin(); it != rects.end(); ++it)
        Rects[it.key().toUpper()] = RectsOf(it.value());
    const QJsonObject marks = o.value(QStringLiteral("marks")).toObject();
    for (auto it = marks.begin(); it != marks.end(); ++it)
        Marks[it.key().toUpper()] = RectsOf(it.value());
    return true;
}

THtmlEditOverlay::THtmlEditOverlay(TPelHTMLEdit* Edit) : QWidget(Edit), FEdit(Edit)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void THtmlEditOverlay::SetPageLayout(THtmlOverlayLayout Layout)
{
    FLayout = std::move(Layout);
    update();
}

// A new selection drops the drag rectangle, which belonged to the former element. Selecting the
// same element again changes nothing, so a drag under way keeps its outline.
void THtmlEditOverlay::SetSelected(const PMarkupElement& Element)
{
    if (FSelected == Element)
        return;
    FSelected = Element;
    FDragRect = QRect();
    update();
}

void THtmlEditOverlay::SetDragRect(const QRect& Rect)
{
    FDragRect = Rect;
    update();
}

// The result is empty for a null element, one outside the document or body, a tag the layout does
// not list, or an index past its list. The position is cut down and the size rounded up: left 10
// and width 21 at zoom 1.5 give 15 and 32.
QRect THtmlEditOverlay::RectOf(const PMarkupElement& Element) const
{
    TMarkupDocument* doc = FEdit->MarkupServices();
    const PMarkupElement body = doc ? doc->body() : nullptr;
    if (!Element || !body || !Element->InDocument())
        return {};
    const auto found = FLayout.Rects.find(Element->tagName());
    if (found == FLayout.Rects.end())
        return {};
    // The page's body shows the model's: elements of one tag stand in the same order.
    const auto same = body->getElementsByTagName(Element->tagName());
    const auto it = std::find(same.begin(), same.end(), Element);
    const size_t index = size_t(it - same.begin());
    if (it == same.end() || index >= found->second.size())
        return {};
    const QRect r = found->second[index];
    const double z = FLayout.Zoom;
    return QRect(int(r.left() * z), int(r.top() * z), int(std::ceil(r.width() * z)), int(std::ceil(r.height() * z)));
}

// The table holds for each handle an index into xs and one into ys. For an element at 0,0 of 100
// by 50, handle 3 takes x 99 and y 24, so its square starts at 96,21.
QRect THtmlEditOverlay::HandleRect(const QRect& Element, int Handle)
{
    const int l = Element.left(), r = Element.left() + Element.width() - 1;
    const int t = Element.top(), b = Element.top() + Element.height() - 1;
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    static const int kind[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    const int xs[3] = {l, cx, r}, ys[3] = {t, cy, b};
    if (Handle < 0 || Handle > 7)
        return {};
    return QRect(xs[kind[Handle][0]] - HandleSize / 2, ys[kind[Handle][1]] - HandleSize / 2, HandleSize, HandleSize);
}

// The square that can be grabbed is one pixel larger on each side than the painted one. Where
// handles of a small element overlap, the lowest number wins.
int THtmlEditOverlay::HandleAt(const QRect& Element, const QPoint& Point)
{
    if (Element.isEmpty())
        return -1;
    for (int h = 0; h < 8; ++h)
        if (HandleRect(Element, h).adjusted(-1, -1, 1, 1).contains(Point))
            return h;
    return -1;
}

// Works with right and bottom edges that lie one past the last pixel. A moving edge stops one
// pixel before the opposite one: 10,10 of 100 by 50 with handle 0 moved by 200,5 gives 109,15 of 1
// by 45.
QRect THtmlEditOverlay::Resized(const QRect& Element, int Handle, const QPoint& Delta)
{
    int l = Element.left(), t = Element.top(), r = Element.left() + Element.width(), b = Element.top() + Element.height();
    const bool left = Handle == 0 || Handle == 6 || Handle == 7;
    const bool right = Handle >= 2 && Handle <= 4;
    const bool top = Handle >= 0 && Handle <= 2;
    const bool bottom = Handle >= 4 && Handle <= 6;
    if (left)
        l = std::min(l + Delta.x(), r - 1);
    if (right)
        r = std::max(r + Delta.x(), l + 1);
    if (top)
        t = std::min(t + Delta.y(), b - 1);
    if (bottom)
        b = std::max(b + Delta.y(), t + 1);
    return QRect(l, t, r - l, b - t);
}

bool THtmlEditOverlay::HasHandles(const PMarkupElement& Element)
{
    return Element && (Element->tagName() == u"IMG" || Element->tagName() == u"TABLE");
}

const QImage& THtmlEditOverlay::ParaGlyph()
{
    static const char* const rows[12] = {"..#####", ".###.#.", "####.#.", "####.#.", ".###.#.", "..##.#.",
                                         "...#.#.", "...#.#.", "...#.#.", "...#.#.", "...#.#.", "......."};
    static const QImage glyph = GlyphOf(rows);
    return glyph;
}

const QImage& THtmlEditOverlay::BreakGlyph()
{
    static const char* const rows[12] = {".......", ".......", "......#", "......#", "......#", "..#...#",
                                         ".##...#", "#######", ".##....", "..#....", ".......", "......."};
    static const QImage glyph = GlyphOf(rows);
    return glyph;
}

void THtmlEditOverlay::Paint(QPainter& Painter)
{
    // A target reserves a marker as wide as its line is high, at most 16 pixels.
    FEdit->PaintBehaviors(&Painter, [this](const PMarkupElement& Element) {
        QRect r = RectOf(Element);
        // The element's own rectangle also covers its text; the marker is just its left end.
        if (Element->tagName() == u"A" && Element->getAttribute(QStringLiteral("href")).isEmpty())
            r.setWidth(std::min(r.height(), 16));
        return r;
    });
    const double z = FLayout.Zoom;
    for (const QString& tag : FEdit->GlyphTags()) {
        const auto found = FLayout.Marks.find(tag);
        if (found == FLayout.Marks.end())
            continue;
        const QImage& glyph = tag == u"BR" ? BreakGlyph() : ParaGlyph();
        for (const QRect& m : found->second) {
            // Marks have width 0, so isEmpty() would drop them all. isNull() drops just those
            // whose height is 0 too, which are the placeholders.
            if (m.isNull())
                continue;
            const int lineHeight = int(m.height() * z);
            // The glyph keeps its size at any zoom and is centred in the scaled line: a line of 20
            // pixels moves it down by 4. In a line lower than 12 it starts at the top.
            Painter.drawImage(QPoint(int(m.left() * z) + 1, int(m.top() * z) + std::max(0, (lineHeight - 12) / 2)), glyph);
        }
    }
    const QRect selected = RectOf(FSelected);
    if (!selected.isEmpty()) {
        Painter.save();
        Painter.setBrush(Qt::NoBrush);
        Painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine));
        // A one pixel pen draws the right and bottom lines just outside the rectangle given, hence
        // the shrinking by one.
        Painter.drawRect(selected.adjusted(0, 0, -1, -1));
        if (HasHandles(FSelected)) {
            Painter.setPen(QPen(Qt::black, 1));
            Painter.setBrush(Qt::white);
            for (int h = 0; h < 8; ++h)
                Painter.drawRect(HandleRect(selected, h).adjusted(0, 0, -1, -1));
        }
        // Painted within the selection's branch, so a drag outline shows only while the selected
        // element has a rectangle.
        if (!FDragRect.isEmpty()) {
            Painter.setBrush(Qt::NoBrush);
            Painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            Painter.drawRect(FDragRect.adjusted(0, 0, -1, -1));
        }
        Painter.restore();
    }
}

void THtmlEditOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}
