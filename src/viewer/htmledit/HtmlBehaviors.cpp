/*
 * Paints the marks that an HTML editor lays over or under elements: frames for borderless tables
 * and cells, flags for targets, dashed frames for sections and custom drawing for images. Draw is
 * the entry: it asks the owner's callback whether to show the mark, then passes control to DoDraw
 * with the plain painter or to DoDrawGdiP with a GDI+ surface. The derived classes override these
 * hooks and the ones for size and painter flags. GDI+ drawing goes through the pen and brush
 * shared by the program, so each painter sets colour and dash before it draws.
 */
#include "viewer/htmledit/HtmlBehaviors.h"

#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/html/MarkupDocument.h"

#include <QtCore/QStringList>

// Holds the site passed to the most recent Init of any behavior, and keeps it alive until another
// replaces it.
std::shared_ptr<TBehaviorSite> LastBehaviorSite;

namespace {

// Windows colour values.
constexpr TColor BehaviorWhite = 0xFFFFFF;
constexpr TColor BehaviorBlack = 0x000000;
constexpr TColor BehaviorGrey = 0x808080;
// Red is the lowest byte and blue the highest, the reverse of HTML notation.
constexpr TColor BehaviorRed = 0x0000FF;

// Dash and gap lengths alternate, in units of the pen width. Call it after SetSharedPenColor,
// which sets a dash style of its own.
void DashPattern(std::initializer_list<float> Pattern)
{
    SharedPen->SetDashPattern(Pattern.begin(), int32_t(Pattern.size()));
}

} // namespace

TCustomBehavior::TCustomBehavior(PMarkupElement Element, THtmlBehaviorDraw OnDraw)
    : FElement(std::move(Element)), FOnDraw(std::move(OnDraw))
{
}

TCustomBehavior::~TCustomBehavior() = default;

// Without a callback the mark is shown; a callback can turn it off by clearing the flag.
bool TCustomBehavior::AskShow()
{
    bool show = true;
    if (FOnDraw)
        FOnDraw(this, show);
    return show;
}

void TCustomBehavior::Draw(QPainter* Painter, const QRect& Bounds)
{
    if (!AskShow())
        return;
    // The shared pen and brush exist from the first paint on, in whichever program runs this.
    static const bool toolkitReady = (InitializeGdiPStuff(), true);
    (void)toolkitReady;
    if (!FGdiPDraw) {
        DoDraw(Painter, Bounds);
        return;
    }
    // One unit is one pixel, so Bounds can be used for drawing without conversion.
    TMyGraphics graphics(Painter, 96, false);
    graphics.SetPageUnit(UnitPixel);
    graphics.SetPageScale(1);
    // Hairlines on whole pixels, as the engine's painters draw them.
    graphics.SetSmoothingMode(SmoothingModeNone);
    DoDrawGdiP(graphics, Bounds);
}

void TCustomBehavior::DoDraw(QPainter*, const QRect&) {}
void TCustomBehavior::DoDrawGdiP(TMyGraphics&, const QRect&) {}
void TCustomBehavior::DoGetSize(int, QSize&) {}
void TCustomBehavior::DoMapSize(int, QRect&) {}

// The default puts the mark beneath the content, so text stays readable on top of it; derived
// classes change the layer where needed.
void TCustomBehavior::DoGetPainterInfo(THtmlPainterInfo& Info)
{
    Info.Flags = HTMLPAINTER_TRANSPARENT;
    Info.ZOrder = HTMLPAINT_ZORDER_BELOW_CONTENT;
}

void TCustomBehavior::Init(const std::shared_ptr<TBehaviorSite>& Site)
{
    LastBehaviorSite = Site;
}

// ---------------------------------------------------------------- tables and cells

TTableBehavior::TTableBehavior(PMarkupElement Element, THtmlBehaviorDraw OnDraw, TBorderStyleQuery BorderStyle)
    : TCustomBehavior(std::move(Element), std::move(OnDraw)), FBorderStyle(std::move(BorderStyle))
{
}

void TTableBehavior::DoGetPainterInfo(THtmlPainterInfo& Info)
{
    Info.Flags = HTMLPAINTER_TRANSPARENT;
    Info.ZOrder = HTMLPAINT_ZORDER_ABOVE_CONTENT;
}

void TTableBehavior::DoDrawGdiP(TMyGraphics& Graphics, const QRect& Bounds)
{
    // The query, when given, takes the place of the element's own border-style, so the two are
    // never combined.
    const QString style = (FBorderStyle ? FBorderStyle(FElement) : FElement->style().Get(QStringLiteral("border-style"))).trimmed();
    // Right and bottom are the last pixels inside Bounds; without the minus one the lines would
    // fall just outside.
    const int l = Bounds.left(), t = Bounds.top(), r = Bounds.left() + Bounds.width() - 1,
              b = Bounds.top() + Bounds.height() - 1;
    if (FElement->tagName() == u"TABLE") {
        // For a table with no border at all, a solid white frame goes under the black dashes, so
        // the gaps show white and the frame is visible on any background. Other elements get grey
        // dots instead, one pixel on and three off.
        SetSharedPenColor(BehaviorWhite, 1, DashStyleSolid);
        if (style == u"none")
            Graphics.DrawRectangle(SharedPen, l, t, r - l, b - t);
        SetSharedPenColor(BehaviorBlack, 1, DashStyleDash);
    } else {
        SetSharedPenColor(BehaviorGrey, 1, DashStyleSolid);
        DashPattern({1, 3});
    }
    if (style == u"none") {
        Graphics.DrawRectangle(SharedPen, l, t, r - l, b - t);
        return;
    }
    // A single word other than "none" gives every side a border, so there is nothing to mark.
    if (!style.contains(u' '))
        return;
    const QStringList words = style.split(u' ');
    bool top = false, right = false, bottom = false, left = false;
    const auto none = [&](int i) { return words.at(i) == u"none"; };
    // Follows the CSS shorthand: two words are top/bottom and right/left, three are top,
    // right/left and bottom, four run clockwise from the top. "none solid" thus marks the top and
    // bottom edges only.
    switch (words.size()) {
    case 2: top = bottom = none(0); right = left = none(1); break;
    case 3: top = none(0); right = left = none(1); bottom = none(2); break;
    case 4: top = none(0); right = none(1); bottom = none(2); left = none(3); break;
    default: return;
    }
    if (top)
        Graphics.DrawLine(SharedPen, l, t, r, t);
    if (right)
        Graphics.DrawLine(SharedPen, r, t, r, b);
    if (bottom)
        Graphics.DrawLine(SharedPen, l, b, r, b);
    if (left)
        Graphics.DrawLine(SharedPen, l, t, l, b);
}

// ---------------------------------------------------------------- targets

TTargetBehavior::TTargetBehavior(PMarkupElement Element, THtmlBehaviorDraw OnDraw)
    : TCustomBehavior(std::move(Element), std::move(OnDraw))
{
    // Announces that this behavior takes part in layout, through DoGetSize and DoMapSize.
    FLayoutInfo = BEHAVIORLAYOUTINFO_MODIFYNATURAL | BEHAVIORLAYOUTINFO_MAPSIZE;
}

// The flag starts as false here, unlike in AskShow, so without a callback the target takes no
// space. A content height of 20 gives 16 by 20, a height of 10 gives 10 by 10.
void TTargetBehavior::DoGetSize(int ContentHeight, QSize& Proposed)
{
    bool show = false;
    if (FOnDraw)
        FOnDraw(this, show);
    Proposed = show ? QSize(std::min(ContentHeight, 16), ContentHeight) : QSize(0, 0);
}

void TTargetBehavior::DoMapSize(int InHeight, QRect& Out)
{
    bool show = false;
    if (FOnDraw)
        FOnDraw(this, show);
    if (!show)
        return;
    // Centres a band of at most 16 pixels vertically. For a height of 20, a is 16 and top is 2, so
    // the band covers rows 2 to 17; QRect corners are inclusive, hence the minus one.
    const int a = std::min(InHeight, 16);
    const int top = (InHeight - a) / 2;
    Out = QRect(QPoint(0, top), QPoint(InHeight - 1, top + a - 1));
}

void TTargetBehavior::DoGetPainterInfo(THtmlPainterInfo& Info)
{
    TCustomBehavior::DoGetPainterInfo(Info);
}

void TTargetBehavior::DoDrawGdiP(TMyGraphics& Graphics, const QRect& Bounds)
{
    const int left = Bounds.left() + 1, top = Bounds.top() + 1;
    const int right = Bounds.left() + Bounds.width() - 1;
    // The height is taken from the width, not from Bounds, which keeps the flag's proportions in a
    // tall line. With Bounds 16 wide at 0,0, left and top are 1, right and bottom 15: the pole is
    // 3 wide and the triangle's tip lies at 15,8.
    const int bottom = top + (right - left);
    SharedBrush->SetColor(ColorToARGB(BehaviorBlack));
    Graphics.FillRectangle(SharedBrush, left, top, 3, bottom - top);
    SharedBrush->SetColor(ColorToARGB(BehaviorRed));
    const TGPPoint flag[3] = {{left + 3, top}, {right, (top + bottom) / 2}, {left + 3, bottom}};
    Graphics.FillPolygon(SharedBrush, flag, 3);
}

// ---------------------------------------------------------------- sections

TSectionBehavior::TSectionBehavior(PMarkupElement Element, THtmlBehaviorDraw OnDraw)
    : TCustomBehavior(std::move(Element), std::move(OnDraw))
{
}

void TSectionBehavior::DoGetPainterInfo(THtmlPainterInfo& Info)
{
    TCustomBehavior::DoGetPainterInfo(Info);
    // Asks for one extra pixel on each side, giving the frame room around the element's box.
    Info.Expand = QMargins(1, 1, 1, 1);
}

void TSectionBehavior::DoDrawGdiP(TMyGraphics& Graphics, const QRect& Bounds)
{
    SetSharedPenColor(BehaviorRed, 1, DashStyleSolid);
    // Short dash, gap, long dash, gap: the pattern repeats every 12 pixels with this one-pixel
    // pen.
    DashPattern({2, 2, 6, 2});
    Graphics.DrawRectangle(SharedPen, Bounds.left(), Bounds.top(), Bounds.width() - 1, Bounds.height() - 1);
}

// ---------------------------------------------------------------- images

THtmlImageBehavior::THtmlImageBehavior(PMarkupElement Element, THtmlImageDraw OnImageDraw)
    : TCustomBehavior(std::move(Element), {}), FOnImageDraw(std::move(OnImageDraw))
{
    // Sends Draw down the DoDraw path, so the image callback receives the QPainter itself. As the
    // base gets an empty draw callback, AskShow always answers true.
    FGdiPDraw = false;
}

void THtmlImageBehavior::DoGetPainterInfo(THtmlPainterInfo& Info)
{
    Info.Flags = HTMLPAINTER_TRANSPARENT;
    Info.ZOrder = HTMLPAINT_ZORDER_ABOVE_CONTENT;
}

void THtmlImageBehavior::DoDraw(QPainter* Painter, const QRect& Bounds)
{
    if (FOnImageDraw)
        FOnImageDraw(this, Painter, Bounds);
}
