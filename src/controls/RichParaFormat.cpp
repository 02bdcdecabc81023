/*
 * Draws a paragraph ruler into an off-screen image and lets the mouse change the indents and tab
 * stops of the associated editor. Painting does more than draw: it reads the editor's format and
 * refills the marker outlines, the snap positions and the tab list that the mouse handlers test
 * against. Positions are pixels in that image; the mouse handlers add FOffset to get there from
 * the widget, and popups subtract it. A drag changes these pixel positions alone, and the release
 * converts them to twips and writes them to the editor.
 */
#include "controls/RichParaFormat.h"

#include "platform/win/QtTypes.h"
#include "platform/win/SysColors.h"

#include <QtGui/QActionGroup>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>

using namespace RichTextDoc;

namespace {

// The 8 x 6 glyphs: a stem in columns 3-4, rows 0-3, and a foot in rows 4-5.
QImage RulerTabGlyph(TTabJustify Justify)
{
    QImage g(8, 6, QImage::Format_RGB32);
    g.fill(Qt::white);
    for (int y = 0; y < 4; ++y)
        g.setPixel(3, y, 0), g.setPixel(4, y, 0);
    // The foot tells the kinds apart: columns 3 to 7 for left, 0 to 4 for right, the full 0 to 7
    // for the others. Decimal also gets a dot.
    const int from = Justify == tjLeft ? 3 : 0;
    const int to = Justify == tjRight ? 4 : 7;
    for (int y = 4; y < 6; ++y)
        for (int x = from; x <= to; ++x)
            g.setPixel(x, y, 0);
    if (Justify == tjDecimal)
        for (int y = 1; y < 3; ++y)
            g.setPixel(6, y, 0), g.setPixel(7, y, 0);
    return g;
}

// A line drawn over the editor's content during a drag.
class TRulerGuideLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawLine(0, 0, 0, height());
    }
};

} // namespace

TRichParaFormat::TRichParaFormat(QWidget* AOwner) : TCustomPelPanel(AOwner)
{
    SetBevelOuter(bvNone);
    resize(width(), 30);
    setMinimumHeight(30);
    // At least one pixel wide, because an image of width 0 is null and cannot be painted on.
    FBuffer = QImage(std::max(1, width()), 30, QImage::Format_RGB32);
}

TRichParaFormat::~TRichParaFormat()
{
    SetAssociate(nullptr);
}

// One function shared by all rulers and returned by reference, so it can be replaced. The default
// blocks until the menu closes, and mousePressEvent relies on the choice being made when the call
// returns.
std::function<void(QMenu*, const QPoint&)>& TRichParaFormat::ExecPopup()
{
    static std::function<void(QMenu*, const QPoint&)> run = [](QMenu* Menu, const QPoint& At) { Menu->exec(At); };
    return run;
}

void TRichParaFormat::SetAssociate(TMyRichEdit* Value)
{
    if (Value == FRichEdit)
        return;
    // The old editor's link back to this ruler is cut before the new one is made.
    if (FRichEdit)
        FRichEdit->SetRichParaFormat(nullptr);
    // The guide is a child of the old editor's viewport, so it cannot be carried over; ShowGuide
    // makes another when needed.
    delete FGuide;
    FGuide = nullptr;
    FRichEdit = Value;
    if (FRichEdit) {
        FRichEdit->SetRichParaFormat(this);
        FBuffer = QImage(FRichEdit->ClientWidth() + 2 * FIndent, height(), QImage::Format_RGB32);
    }
    update();
}

void TRichParaFormat::SetTextWidth(int32_t Value)
{
    if (Value == FBuffer.width())
        return;
    FBuffer = QImage(std::max(1, Value + 2 * FIndent), height(), QImage::Format_RGB32);
    update();
}

void TRichParaFormat::SetOffset(int32_t Value)
{
    if (FBuffer.width() <= width())
        return;
    // The early return above keeps the upper bound above 0, as std::clamp needs. An image of 700
    // in a panel of 500 allows offsets from 0 to 200.
    Value = std::clamp(Value, 0, FBuffer.width() - width());
    if (Value != FOffset) {
        FOffset = Value;
        update();
    }
}

void TRichParaFormat::resizeEvent(QResizeEvent* e)
{
    TCustomPelPanel::resizeEvent(e);
    // Just the height follows the panel; the width belongs to the editor's text and is kept.
    if (FBuffer.height() != height())
        FBuffer = QImage(FBuffer.width(), height(), QImage::Format_RGB32);
}

int32_t TRichParaFormat::ScreenPixels() const
{
    return FRichEdit ? FRichEdit->ScreenLogPixels() : 96;
}

int32_t TRichParaFormat::Px(int32_t Twips) const
{
    // 1440 twips make an inch: at 96 pixels per inch, 720 twips are 48 pixels.
    return int32_t(std::nearbyint(Twips / 1440.0 * ScreenPixels()));
}

int32_t TRichParaFormat::Tw(int32_t Pixels) const
{
    // At 96 pixels per inch a pixel is 15 twips, so twips that pass through pixels get coarser:
    // 100 twips become 7 pixels and come back as 105.
    return int32_t(std::nearbyint(double(Pixels) / ScreenPixels() * 1440.0));
}

bool TRichParaFormat::Greyed(TDownObj Marker) const
{
    switch (Marker) {
    case doFirst:
        return FGreyFirst;
    // Both markers stand at FPosLeft and show the same offset, so they share a flag.
    case doNext:
    case doLeft:
        return FGreyNext;
    case doRight:
        return FGreyRight;
    default:
        return false;
    }
}

int32_t TRichParaFormat::Snap(int32_t X) const
{
    if (FRaster.empty() || X < 0)
        return FRulerRect.left();
    if (FRaster.size() == 1)
        return FRaster.front();
    // Finds the first ruler point right of X and compares it with the one before, which needs
    // FRaster in ascending order. With points 10, 19 and 29, X = 14 gives 10; X = 24 lies midway
    // and gives 29, as a tie goes right.
    const auto it = std::upper_bound(FRaster.begin(), FRaster.end(), X);
    if (it == FRaster.end())
        return FRaster.back();
    if (it == FRaster.begin())
        return *it;
    const int32_t right = *it, left = *(it - 1);
    return X - left < right - X ? left : right;
}

void TRichParaFormat::PaintScale(QPainter& P, const QColor& Fill)
{
    P.fillRect(FRulerRect, Fill);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    P.setFont(f);
    P.setPen(QPen(Qt::black, 1));
    // An inch is 2.54 cm and 4 * 2.54 = 10.16, so a step is a quarter of a centimetre: about 9.45
    // pixels at 96 per inch.
    const double step = ScreenPixels() / 10.16;
    // Rebuilt at each paint, starting with the left edge and growing to the right, the order Snap
    // depends on.
    FRaster = {FRulerRect.left()};
    const int top = FRulerRect.top(), bottom = FRulerRect.top() + FRulerRect.height();
    const int right = FRulerRect.left() + FRulerRect.width();
    for (int i = 1;; ++i) {
        // Each position is rounded from the full product, so rounding errors do not add up along
        // the ruler.
        const int x = int(std::nearbyint(FRulerRect.left() + i * step));
        if (x >= right)
            break;
        FRaster.push_back(x);
        // Every fourth step carries the centimetre number, the half a longer line, and the
        // quarters a shorter one.
        switch (i % 4) {
        case 0:
            P.drawText(QRect(x - 10, top, 20, FRulerRect.height()), Qt::AlignCenter | Qt::TextDontClip,
                       QString::number(i / 4));
            break;
        case 2:
            P.drawLine(x, top + 5, x, bottom - 5);
            break;
        default:
            P.drawLine(x, top + 7, x, bottom - 7);
            break;
        }
    }
}

// Also stores the outline it draws, which mousePressEvent uses for hit tests, so a marker that has
// not been painted cannot be caught. The first-line marker points down from the top edge, the
// next-line and right markers point up from the bottom, and the left marker is a box below the
// scale.
void TRichParaFormat::PaintMarker(QPainter& P, TDownObj Kind, int32_t x, bool Grey)
{
    const int T = FRulerRect.top(), B = FRulerRect.top() + FRulerRect.height(), m = (T + B) / 2;
    QPolygon poly;
    switch (Kind) {
    case doFirst:
        poly << QPoint(x, m - 3) << QPoint(x - 4, T) << QPoint(x - 4, T - 4) << QPoint(x + 4, T - 4) << QPoint(x + 4, T);
        FRgnFirst = poly;
        break;
    case doLeft:
        poly << QPoint(x - 4, B + 1) << QPoint(x + 4, B + 1) << QPoint(x + 4, B + 5) << QPoint(x - 4, B + 5);
        FRgnLeft = poly;
        break;
    default:
        poly << QPoint(x, m - 1) << QPoint(x + 4, B - 4) << QPoint(x + 4, B) << QPoint(x - 4, B) << QPoint(x - 4, B - 4);
        (Kind == doNext ? FRgnNext : FRgnRight) = poly;
        break;
    }
    P.setPen(Qt::NoPen);
    P.setBrush(ToQColor(clBtnFace));
    P.drawPolygon(poly, Qt::WindingFill);
    // A greyed marker gets the same colour for both edges and so loses its raised look.
    const QColor light = ToQColor(Grey ? clGrayText : clBtnHighlight);
    const QColor dark = ToQColor(Grey ? clGrayText : clBtnShadow);
    const int n = int(poly.size());
    // the two edges leaving the start point are drawn light, the rest dark; the first-line
    // and left markers walk their outline backwards from their start point
    const int start = Kind == doFirst ? 1 : Kind == doLeft ? 3 : 0;
    const bool reverse = Kind == doLeft || Kind == doFirst;
    for (int k = 0; k < n; ++k) {
        // For the first-line marker, n = 5 and start = 1: k = 0 joins points 1 and 0, k = 1 joins
        // 0 and 4, so the two sides of the tip are light.
        const int a = reverse ? (start - k + n) % n : (start + k) % n;
        const int b = reverse ? (a - 1 + n) % n : (a + 1) % n;
        P.setPen(QPen(k < 2 ? light : dark, 1));
        P.drawLine(poly[a], poly[b]);
    }
    P.setBrush(Qt::NoBrush);
}

void TRichParaFormat::PaintTabs(QPainter& P, const TParaFormat& F)
{
    FTabInfos.clear();
    int32_t last = -1;
    for (int i = 0; i < F.TabCount; ++i) {
        const TRETabInfo t = DecodeTabWord(F.Tabs[size_t(i)]);
        // Bar stops are left out, so an index into FTabInfos can differ from the index of the
        // stop's word in the format; TabMenuClick counts the same way.
        if (t.Justify == tjLine)
            continue;
        FTabInfos.push_back({FTabRect.left() + Px(t.Pos), t.Justify, t.Filler});
        last = std::max(last, t.Pos);
    }
    for (const TTabMarker& m : FTabInfos)
        P.drawImage(m.Position - 3, FTabRect.top(), RulerTabGlyph(m.Justify));
    P.setPen(QPen(ToQColor(clBtnShadow), 1));
    // Default stops lie at multiples of 720 twips beyond the last stop set: after 1000 comes (1000
    // / 720 + 1) * 720 = 1440. They are drawn just between the first-line and right markers, so
    // FPosFirst and FPosRight must be set before this runs.
    for (int32_t t = last < 0 ? 720 : (last / 720 + 1) * 720;; t += 720) {
        const int x = FTabRect.left() + Px(t);
        if (x >= FPosRight)
            break;
        if (x > FPosFirst)
            P.drawLine(x, FTabRect.top(), x, FTabRect.top() + 3);
    }
}

void TRichParaFormat::PaintBuffer()
{
    if (FBuffer.isNull())
        return;
    FBuffer.fill(ToQColor(Color()));
    QPainter p(&FBuffer);
    const QRect inner = InnerRect();
    const int w = FRichEdit ? FRichEdit->ClientWidth() : inner.width() - 2 * FIndent;
    FRulerRect = QRect(inner.left() + FIndent, (inner.top() + inner.top() + inner.height() - 16) / 2, w, 16);
    // Emptied first so that a ruler painted without markers does not keep outlines that could
    // still be hit.
    FRgnFirst = FRgnNext = FRgnLeft = FRgnRight = QPolygon();
    if (!FRichEdit || !Enabled() || !isEnabled()) {
        PaintScale(p, ToQColor(clGrayText));
        return;
    }
    const int scaleBottom = FRulerRect.top() + FRulerRect.height();
    FTabRect = QRect(FRulerRect.left(), scaleBottom + 1, FRulerRect.width(), inner.top() + inner.height() - scaleBottom - 1);
    PaintScale(p, Qt::white);
    // During a drag the editor still holds the old format; reading it now would throw the marker
    // back. The held positions are drawn instead, without a tab whose position is -1.
    if (FDownObj != doNone) {
        for (const TTabMarker& m : FTabInfos)
            if (m.Position >= 0)
                p.drawImage(m.Position - 3, FTabRect.top(), RulerTabGlyph(m.Justify));
        PaintMarker(p, doFirst, FPosFirst, false);
        PaintMarker(p, doNext, FPosLeft, false);
        PaintMarker(p, doLeft, FPosLeft, false);
        PaintMarker(p, doRight, FPosRight, false);
        return;
    }
    const TParaFormat f = FRichEdit->GetParaFormat();
    FPosFirst = FRulerRect.left() + Px(f.StartIndent);
    // The offset counts from the first line, not from the margin: a start of 720 and an offset of
    // -360 put the markers at 48 and 24 pixels at 96 per inch.
    FPosLeft = FPosFirst + Px(f.Offset);
    FPosRight = FRulerRect.left() + FRulerRect.width() - Px(f.RightIndent);
    // An attribute missing from the mask has no single value to show, so its marker is greyed.
    FGreyFirst = !(f.Mask & pmStartIndent);
    FGreyNext = !(f.Mask & pmOffset);
    FGreyRight = !(f.Mask & pmRightIndent);
    PaintTabs(p, f);
    PaintMarker(p, doFirst, FPosFirst, FGreyFirst);
    PaintMarker(p, doNext, FPosLeft, FGreyNext);
    PaintMarker(p, doLeft, FPosLeft, FGreyNext);
    PaintMarker(p, doRight, FPosRight, FGreyRight);
}

void TRichParaFormat::PaintInner(QPainter& Painter)
{
    PaintBuffer();
    Painter.drawImage(0, 0, FBuffer, FOffset, 0);
}

int32_t TRichParaFormat::TabAt(const QPoint& P) const
{
    for (size_t i = 0; i < FTabInfos.size(); ++i) {
        const int x = FTabInfos[i].Position;
        // Covers the glyph's 8 columns, x - 3 to x + 4, plus one row below it. Where glyphs
        // overlap, the earlier entry wins.
        if (QRect(QPoint(x - 3, FTabRect.top()), QPoint(x + 4, FTabRect.top() + 6)).contains(P))
            return int32_t(i);
    }
    return -1;
}

void TRichParaFormat::ShowGuide(bool On)
{
    if (!FRichEdit)
        return;
    if (!On) {
        delete FGuide;
        FGuide = nullptr;
        return;
    }
    if (!FGuide)
        FGuide = new TRulerGuideLine(FRichEdit->viewport());
    // The viewport starts where the scale starts, so taking off the scale's left edge turns a
    // ruler position into a viewport one.
    FGuide->setGeometry(FLinePos - FRulerRect.left(), 0, 1, FRichEdit->viewport()->height());
    FGuide->show();
    FGuide->raise();
}

void TRichParaFormat::WriteTabs()
{
    // Sorted before the count is cut to MaxTabStops, so the stops furthest right are the ones
    // dropped.
    std::stable_sort(FTabInfos.begin(), FTabInfos.end(),
                     [](const TTabMarker& A, const TTabMarker& B) { return A.Position < B.Position; });
    TParaFormat f;
    f.Mask = pmTabStops;
    f.TabCount = int16_t(std::min<size_t>(FTabInfos.size(), MaxTabStops));
    for (int i = 0; i < f.TabCount; ++i) {
        const TTabMarker& m = FTabInfos[size_t(i)];
        // Filler in the top four bits, justification in the next four, twips below. Filler 1,
        // justification 2 and 48 pixels at 96 per inch give 0x120002D0, since 720 is 0x2D0.
        f.Tabs[size_t(i)] = uint32_t(m.Filler) << 28 | uint32_t(m.Justify) << 24 | uint32_t(Tw(m.Position - FTabRect.left()));
    }
    FRichEdit->SetParaFormat(f);
}

void TRichParaFormat::mousePressEvent(QMouseEvent* e)
{
    // A second button pressed during a drag is ignored, so the drag keeps its marker.
    if (!FRichEdit || FDownObj != doNone)
        return;
    // Brings the outlines, snap positions and tab list up to date with the editor before they are
    // tested.
    PaintBuffer();
    const QPoint p(int(e->position().x()) + FOffset, int(e->position().y()));
    FTabIndex = -1;
    // The order settles overlaps: the box comes first, and the next-line marker wins over the
    // right one.
    if (FRgnLeft.containsPoint(p, Qt::WindingFill))
        FDownObj = doLeft, FLinePos = FPosLeft;
    else if (FRgnFirst.containsPoint(p, Qt::WindingFill))
        FDownObj = doFirst, FLinePos = FPosFirst;
    else if (FRgnNext.containsPoint(p, Qt::WindingFill))
        FDownObj = doNext, FLinePos = FPosLeft;
    else if (FRgnRight.containsPoint(p, Qt::WindingFill))
        FDownObj = doRight, FLinePos = FPosRight;
    else if (FTabRect.contains(p)) {
        FTabIndex = TabAt(p);
        if (FTabIndex >= 0) {
            TTabMarker& m = FTabInfos[size_t(FTabIndex)];
            if (e->button() == Qt::RightButton) {
                ExecPopup()(TabsPopup(), mapToGlobal(QPoint(m.Position + 5 - FOffset, FTabRect.bottom() + 2)));
                // Reset after the menu has closed, because TabMenuClick needs the index to know
                // which stop to change.
                FTabIndex = -1;
                return;
            }
            if (e->button() == Qt::MiddleButton)
                m.Justify = TTabJustify((m.Justify + 1) % 4);
            FDownObj = doTabs;
            FLinePos = m.Position;
        } else {
            const int32_t pos = Snap(p.x());
            if (e->button() == Qt::RightButton) {
                ExecPopup()(TabsPopup(), mapToGlobal(QPoint(pos + 5 - FOffset, FTabRect.bottom() + 2)));
                QApplication::processEvents();
            }
            // Added after the menu has set the kind and filler for new stops, and after pending
            // events, since a paint among them would rebuild the list from the editor and lose the
            // new entry.
            FTabInfos.push_back({pos, FNewJustify, FNewFiller});
            if (e->button() == Qt::RightButton) {
                WriteTabs();
                update();
                return;
            }
            FTabIndex = int32_t(FTabInfos.size()) - 1;
            FDownObj = doTabs;
            FLinePos = pos;
        }
    }
    if (FDownObj != doNone) {
        ShowGuide(true);
        // With the mouse grabbed, moves and the release arrive here even outside the ruler, so a
        // drag gets finished.
        grabMouse();
    }
}

void TRichParaFormat::mouseMoveEvent(QMouseEvent* e)
{
    if (FDownObj == doNone)
        return;
    const QPoint raw(int(e->position().x()) + FOffset, int(e->position().y()));
    int32_t x = Snap(raw.x());
    const int32_t half = ScreenPixels() / 2;
    const int32_t scaleRight = FRulerRect.left() + FRulerRect.width();
    // Keeps at least half an inch of text width, 48 pixels at 96 per inch: a step that comes too
    // close to the right marker is refused and the old position stays.
    if ((FDownObj == doFirst || FDownObj == doNext || FDownObj == doLeft) && x + half >= FPosRight)
        x = FLinePos;
    if (FDownObj == doRight) {
        // The last snap position lies short of the scale's end, so going past the end is what lets
        // the marker reach it exactly.
        if (raw.x() > scaleRight)
            x = scaleRight;
        if (std::max(FPosFirst, FPosLeft) >= x - half)
            x = FLinePos;
    }
    // A tab goes on even with an unchanged x, because moving up or down can take it out of the
    // strip.
    if (x == FLinePos && FDownObj != doTabs)
        return;
    switch (FDownObj) {
    case doFirst:
        FPosFirst = x;
        break;
    case doNext:
        FPosLeft = x;
        break;
    case doLeft:
        // The first line moves by the same distance, which keeps the offset: from 48 and 24,
        // dragging the box to 34 gives 58 and 34.
        FPosFirst += x - FPosLeft;
        FPosLeft = x;
        break;
    case doRight:
        FPosRight = x;
        break;
    default:
        // -1 marks a tab pulled out of the strip: it is not drawn, and it is removed if released
        // there.
        FTabInfos[size_t(FTabIndex)].Position = FTabRect.contains(raw) ? x : -1;
        break;
    }
    FLinePos = x;
    update();
    ShowGuide(true);
}

void TRichParaFormat::mouseReleaseEvent(QMouseEvent* e)
{
    if (FDownObj == doNone)
        return;
    ShowGuide(false);
    const QPoint raw(int(e->position().x()) + FOffset, int(e->position().y()));
    const int32_t left = FRulerRect.left();
    TParaFormat f;
    switch (FDownObj) {
    case doFirst:
        // The offset counts from the first line, so it must be written too or the other lines
        // would move along. With those at 48 pixels and the first line dropped at 96, the start is
        // 1440 and the offset 720 - 1440 = -720.
        f.Mask = pmStartIndent | pmOffset;
        f.StartIndent = Tw(FLinePos - left);
        f.Offset = Tw(FPosLeft - left) - f.StartIndent;
        break;
    case doNext:
        f.Mask = pmOffset;
        f.Offset = Tw(FLinePos - FPosFirst);
        break;
    case doLeft:
        f.Mask = pmStartIndent | pmOffset;
        f.StartIndent = Tw(FPosFirst - left);
        f.Offset = Tw(FLinePos - left) - f.StartIndent;
        break;
    case doRight:
        f.Mask = pmRightIndent;
        // The indent is measured from the right end of the text back to the marker.
        f.RightIndent = Tw(FRichEdit->ClientWidth() + left - FLinePos);
        break;
    default: {
        const TTabMarker dragged = FTabInfos[size_t(FTabIndex)];
        // A tab is dropped when released outside the strip or on the exact position of another
        // tab.
        bool keep = FTabRect.contains(raw) && dragged.Position >= 0;
        for (size_t i = 0; i < FTabInfos.size() && keep; ++i)
            if (int32_t(i) != FTabIndex && FTabInfos[i].Position == dragged.Position)
                keep = false;
        if (!keep)
            FTabInfos.erase(FTabInfos.begin() + FTabIndex);
        break;
    }
    }
    const TDownObj was = FDownObj;
    // Cleared before the write, so a repaint that follows reads the editor's new format instead of
    // the dragged positions.
    FDownObj = doNone;
    releaseMouse();
    if (was == doTabs)
        WriteTabs();
    else
        FRichEdit->SetParaFormat(f);
    FTabIndex = -1;
    update();
}

QMenu* TRichParaFormat::TabsPopup()
{
    if (FTabsPopup)
        return FTabsPopup;
    FTabsPopup = new QMenu(this);
    FTabsPopup->setObjectName(QStringLiteral("RichParaFormatTabPopup"));
    // radio groups: the justify items carry 0-3, the filler items 10-15
    auto addGroup = [this](std::initializer_list<const char*> Texts, int Base) {
        auto* group = new QActionGroup(FTabsPopup);
        int tag = Base;
        for (const char* t : Texts) {
            QAction* a = FTabsPopup->addAction(QString::fromUtf8(t));
            a->setCheckable(true);
            a->setData(tag++);
            a->setActionGroup(group);
        }
    };
    // The tags are cast straight to TTabJustify and TTabFiller, so the order of these labels must
    // match the values of those types.
    addGroup({"Tabstop &links", "Tabstop &zentriert", "Tabstop &rechts", "Tabstop &dezimal"}, 0);
    FTabsPopup->addSeparator();
    addGroup({"Füllzeichen: &Keine", "Füllzeichen: &Punkte", "Füllzeichen: &Striche", "Füllzeichen: L&inie",
              "Füllzeichen: Di&cke Linie", "Füllzeichen: D&oppelte Linie"},
             10);
    QObject::connect(FTabsPopup, &QMenu::triggered, this, [this](QAction* a) { TabMenuClick(a); });
    QObject::connect(FTabsPopup, &QMenu::aboutToShow, this, [this] {
        // The ticks show the clicked stop, or the settings for new stops when there is none.
        // Filler tags start at 10, so they cannot match a justification.
        const TTabMarker cur = FTabIndex >= 0 ? FTabInfos[size_t(FTabIndex)] : TTabMarker{0, FNewJustify, FNewFiller};
        for (QAction* a : FTabsPopup->actions())
            if (!a->isSeparator())
                a->setChecked(a->data().toInt() == cur.Justify || a->data().toInt() == 10 + cur.Filler);
    });
    return FTabsPopup;
}

void TRichParaFormat::TabMenuClick(QAction* Item)
{
    if (!FRichEdit || !Item)
        return;
    const int tag = Item->data().toInt();
    const bool isFiller = tag >= 10;
    // Without a clicked stop the choice sets what the next new stop will get, and the editor is
    // left alone.
    if (FTabIndex < 0) {
        if (isFiller)
            FNewFiller = TTabFiller(tag - 10);
        else
            FNewJustify = TTabJustify(tag);
        return;
    }
    TParaFormat f = FRichEdit->GetParaFormat();
    // the shown stop FTabIndex is the n-th non-bar word
    int shown = -1;
    for (int i = 0; i < f.TabCount; ++i) {
        if ((f.Tabs[size_t(i)] >> 24 & 15) == tjLine)
            continue;
        if (++shown == FTabIndex) {
            uint32_t& w = f.Tabs[size_t(i)];
            // Replaces one group of four bits and keeps the rest: filler tag 13 turns 0x120002D0
            // into 0x320002D0.
            w = isFiller ? (w & 0x0FFFFFFF) | uint32_t(tag - 10) << 28 : (w & 0xF0FFFFFF) | uint32_t(tag) << 24;
        }
    }
    f.Mask = pmTabStops;
    FRichEdit->SetParaFormat(f);
    update();
}
