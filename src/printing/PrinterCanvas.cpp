// The printer's report output: fonts, text in columns, lines, pictures in bands, clipping.
#include "printing/PelPrinters.h"

#include "platform/win/OwnerDraw.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString NotPrinting = QStringLiteral("Der Drucker druckt aktuell nicht");

// One column list shared by the text methods below. The size of an entry is the column's width and
// its sign the alignment: positive is left, negative right. Texts beyond the last entry are
// printed left-aligned one after another.
std::vector<int32_t>& TabStops()
{
    static std::vector<int32_t> tabs;
    return tabs;
}

// Colour depth used by PrintBitmap to estimate the amount of data; formats not named here fall
// back on the depth of the image itself.
int32_t BitsOf(const TBitmap& Bitmap)
{
    switch (Bitmap.PixelFormat()) {
    case pf1bit:
        return 1;
    case pf4bit:
        return 4;
    case pf8bit:
        return 8;
    case pf15bit:
    case pf16bit:
        return 16;
    case pf24bit:
        return 24;
    case pf32bit:
        return 32;
    default:
        return Bitmap.Image().depth();
    }
}

// The format of the work picture: the source's, where a painter can draw on it.
QImage::Format WorkFormat(const QImage& Source)
{
    switch (Source.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
    case QImage::Format_Invalid:
        return QImage::Format_RGB32;
    default:
        // Keeping the source's format preserves an alpha channel on the way through the work
        // picture.
        return Source.format();
    }
}

Qt::PenStyle QtPenStyle(TPenStyle Style)
{
    switch (Style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

// ---------------------------------------------------------------- fonts

void TPrinter::SetFontSize(int32_t FontSize)
{
    CheckPrinting(true);
    TPrinterCanvas* canvas = GetCanvas();
    // Inside a document the font is at the printer's resolution, as sizes are given for it.
    canvas->UpdateFont();
    // FScale is the number of user units per inch, so 12 points at 254 units per inch become
    // 42.33, stored as -42. A negative height follows the Windows convention of measuring the
    // characters rather than the line cell. With cscDot the size is passed on in points.
    if (FScaling != cscDot)
        canvas->Font.Height = -Round(double(FontSize) * FScale / 72);
    else
        canvas->Font.SetSize(std::abs(FontSize));
}

void TPrinter::ChangeFont(const QString& FontName, int32_t FontSize)
{
    CheckPrinting(true);
    TPrinterCanvas* canvas = GetCanvas();
    canvas->UpdateFont();
    canvas->Font.Name = FontName;
    // Dividing by the font's own resolution makes SetSize arrive at about FontSize × FScale / 72
    // units. For 12 points, 254 units per inch and a font at 600 per inch this is 5.08, rounded to
    // 5. The font name has to be set on the refreshed font, after UpdateFont.
    if (FScaling != cscDot)
        canvas->Font.SetSize(Round(double(std::abs(FontSize)) * FScale / canvas->Font.PixelsPerInch));
    else
        canvas->Font.SetSize(std::abs(FontSize));
}

int32_t TPrinter::GetFontHeight()
{
    CheckPrinting(true);
    // Font.Height may be negative, as SetFontSize leaves it, so callers get the magnitude.
    return std::abs(GetCanvas()->Font.Height);
}

void TPrinter::UpdateFont()
{
    GetCanvas()->UpdateFont();
}

// ---------------------------------------------------------------- text

void TPrinter::SetTabs(const std::vector<int32_t>& NewTabs)
{
    TabStops() = NewTabs;
}

const std::vector<int32_t>& TPrinter::Tabs()
{
    return TabStops();
}

namespace {

// The painter set to the canvas's font and colour.
QPainter* TextPainter(TPrinterCanvas* Canvas)
{
    // Set again for each text because the line methods leave their own pen on the painter, which
    // would otherwise colour the letters.
    QPainter* p = Canvas->Handle();
    p->setFont(Canvas->Font.ToQFont());
    p->setPen(ColorOf(Canvas->Font.Color));
    return p;
}

int32_t TextWidth(TPrinterCanvas* Canvas, const QString& Text)
{
    return QFontMetrics(Canvas->Font.ToQFont()).horizontalAdvance(Text);
}

// Writes Text with its top-left corner at (x, y).
void TextOut(TPrinterCanvas* Canvas, int32_t x, int32_t y, const QString& Text)
{
    QPainter* p = TextPainter(Canvas);
    // Qt places text by its baseline, so the ascent is added to make y the top edge.
    p->drawText(x, y + p->fontMetrics().ascent(), Text);
}

} // namespace

int32_t TPrinter::PrintText(int32_t x, int32_t y, const QString& Text, TPrintAlignment Alignment)
{
    TPrinterCanvas* canvas = GetCanvas();
    canvas->Changing();
    // Measured before drawing, since centring and right alignment need the width to find the
    // start. Left alignment returns the position after the text, so calls can be chained; the
    // other two return x unchanged.
    const int32_t width = TextWidth(canvas, Text);
    switch (Alignment) {
    case paLeft:
        TextOut(canvas, x, y, Text);
        return x + width;
    case paCenter:
        // An x of 0 stands for the centre given by PrintCenter. Otherwise a text 100 wide centred
        // on 300 starts at 250.
        TextOut(canvas, (x == 0 ? PrintCenter() : x) - width / 2, y, Text);
        return x;
    case paRight:
        TextOut(canvas, x - width, y, Text);
        return x;
    }
    return x;
}

int32_t TPrinter::PrintTabbedText(int32_t x, int32_t y, const QStringList& Texte)
{
    const std::vector<int32_t>& tabs = TabStops();
    for (qsizetype i = 0; i < Texte.size(); ++i) {
        if (size_t(i) >= tabs.size()) {
            x = PrintText(x, y, Texte[i], paLeft);
        } else if (tabs[i] < 0) {
            // The entry is negative, so subtracting it moves x to the column's right edge, where
            // the text ends. With tabs 100 and -50 from x = 0, the first text starts at 0, the
            // second ends at 150, and 150 is returned. Nothing is cut, so long texts run into the
            // neighbouring column.
            x -= tabs[i];
            PrintText(x, y, Texte[i], paRight);
        } else {
            PrintText(x, y, Texte[i], paLeft);
            x += tabs[i];
        }
    }
    return x;
}

int32_t TPrinter::PrintTabbedText(int32_t x, int32_t y, const QString& Line)
{
    QStringList texte;
    QString rest = Line;
    for (;;) {
        const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            // The part after the last tab is always added, so an empty line gives one empty text,
            // and two tabs in a row give an empty text that keeps its column.
            texte << rest;
            break;
        }
        texte << rest.left(tab);
        rest = rest.mid(tab + 1, 512);
    }
    return PrintTabbedText(x, y, texte);
}

namespace {

// Draws Text into a column of Width starting at x, one "n" short of it and as high as an "X".
void ColumnText(TPrinterCanvas* Canvas, int32_t x, int32_t y, int32_t Width, bool Right, uint32_t Flags,
                const QString& Text)
{
    const QFontMetrics fm(Canvas->Font.ToQFont());
    const int32_t h = fm.height();
    const int32_t n = fm.horizontalAdvance(QLatin1Char('n'));
    QPainter* p = TextPainter(Canvas);
    // The missing "n" is the gap between neighbouring columns: a width of 50 with an "n" of 6
    // leaves 44 for the text. Columns narrower than that get a width of 0 rather than a negative
    // one.
    DrawTextFlags(p, Text, QRect(x, y, std::max(0, Width - n), h), Flags | (Right ? DT_RIGHT : 0));
}

} // namespace

int32_t TPrinter::PrintRectText(int32_t x, int32_t y, bool Ellipsis, const QStringList& Texte)
{
    const uint32_t flags = DT_SINGLELINE | (Ellipsis ? DT_END_ELLIPSIS : 0);
    const std::vector<int32_t>& tabs = TabStops();
    for (qsizetype i = 0; i < Texte.size(); ++i) {
        if (size_t(i) >= tabs.size()) {
            // No column is left, so the text is printed in full, without an ellipsis, and x moves
            // on by its width.
            x = PrintText(x, y, Texte[i], paLeft);
            continue;
        }
        TPrinterCanvas* canvas = GetCanvas();
        canvas->Changing();
        // The sign of the entry selects the alignment, and its magnitude gives both the width and
        // the step to the next column.
        ColumnText(canvas, x, y, std::abs(tabs[i]), tabs[i] < 0, flags, Texte[i]);
        x += std::abs(tabs[i]);
    }
    return x;
}

void TPrinter::PrintListItem(int32_t x, int32_t y, const TListItem& ListItem)
{
    // DT_NOPREFIX makes an ampersand in the list's texts print as it is instead of marking a
    // shortcut letter.
    const uint32_t flags = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
    const std::vector<int32_t>& tabs = TabStops();
    TPrinterCanvas* canvas = GetCanvas();
    // The sign of x carries the caption's alignment, negative meaning right; the position is its
    // magnitude. The sign of the first tab plays no part for the caption.
    int32_t pos = std::abs(x);
    if (tabs.empty()) {
        PrintText(pos, y, ListItem.Caption, paLeft);
        return;
    }
    canvas->Changing();
    ColumnText(canvas, pos, y, std::abs(tabs[0]), x < 0, flags, ListItem.Caption);
    pos += std::abs(tabs[0]);
    for (qsizetype i = 0; i < ListItem.SubItems.size(); ++i) {
        // The caption has taken column 0, so subitem i belongs to column i + 1.
        const size_t tab = size_t(i) + 1;
        if (tab >= tabs.size()) {
            pos = PrintText(pos, y, ListItem.SubItems[i], paLeft);
            continue;
        }
        canvas->Changing();
        ColumnText(canvas, pos, y, std::abs(tabs[tab]), tabs[tab] < 0, flags, ListItem.SubItems[i]);
        pos += std::abs(tabs[tab]);
    }
}

// ---------------------------------------------------------------- lines

void TPrinter::PrintLine(int32_t X1, int32_t X2, int32_t Y, int32_t Dicke, TColor Farbe, TPenStyle PenStyle)
{
    TPrinterCanvas* canvas = GetCanvas();
    // The pen is also stored on the canvas, where the short form of PrintVLine picks it up for
    // later lines.
    canvas->PenWidth = Dicke;
    canvas->PenColor = Farbe;
    canvas->PenStyle = PenStyle;
    canvas->Changing();
    QPainter* p = canvas->Handle();
    // Flat caps end the line exactly at its end points; square ones would lengthen it by half its
    // thickness at each end.
    p->setPen(QPen(ColorOf(Farbe), Dicke, QtPenStyle(PenStyle), Qt::FlatCap));
    p->drawLine(X1, Y, X2, Y);
}

void TPrinter::PrintVLine(int32_t X, int32_t Y1, int32_t Y2)
{
    TPrinterCanvas* canvas = GetCanvas();
    canvas->Changing();
    QPainter* p = canvas->Handle();
    p->setPen(QPen(ColorOf(canvas->PenColor), canvas->PenWidth, QtPenStyle(canvas->PenStyle), Qt::FlatCap));
    p->drawLine(X, Y1, X, Y2);
}

void TPrinter::PrintVLine(int32_t X, int32_t Y1, int32_t Y2, int32_t Dicke, TColor Farbe, TPenStyle PenStyle)
{
    TPrinterCanvas* canvas = GetCanvas();
    canvas->PenWidth = Dicke;
    canvas->PenColor = Farbe;
    // These settings must be made before the short form is called, because it builds its pen from
    // them, and they stay in force afterwards.
    canvas->PenStyle = PenStyle;
    PrintVLine(X, Y1, Y2);
}

// ---------------------------------------------------------------- pictures

void TPrinter::PrintBitmap(const TRect& DestRect, const TBitmap& Bitmap, bool UseHalftone)
{
    PrintBitmap(DestRect, Bitmap, TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, UseHalftone);
}

void TPrinter::PrintBitmap(const TRect& DestRect, const TBitmap& Bitmap, const TRect& SrcRect,
                           bool UseHalftone)
{
    TPrinterCanvas* canvas = GetCanvas();
    canvas->Changing();
    QPainter* p = canvas->Handle();
    const QImage& source = Bitmap.Image();
    if (source.isNull())
        return;
    // The destination in device pixels, widened outwards to whole ones, so the bands below can
    // meet at pixel edges without gaps.
    const QRect dest =
        p->worldTransform()
            .mapRect(QRectF(QPointF(DestRect.Left, DestRect.Top), QPointF(DestRect.Right, DestRect.Bottom)))
            .toAlignedRect();
    const int32_t w = dest.width();
    const int32_t h = dest.height();
    const QRectF src(QPointF(SrcRect.Left, SrcRect.Top), QPointF(SrcRect.Right, SrcRect.Bottom));
    if (w <= 0 || h <= 0 || src.width() <= 0 || src.height() <= 0)
        return;

    // The destination is already in device pixels, so the transform is switched off to avoid
    // applying it twice. There is no return between here and the line that restores it.
    const QTransform mapping = p->worldTransform();
    p->setWorldTransform(QTransform());
    const QImage::Format format = WorkFormat(source);
    // Stretches the source part of the destination part (dx, dy, bw, bh) through the work
    // picture onto the page.
    QImage work;
    auto band = [&](int32_t dx, int32_t dy, int32_t bw, int32_t bh) {
        // The work picture only ever grows and is shared by all bands, so the usual grid allocates
        // it once, for the first and largest band.
        if (work.width() < bw || work.height() < bh)
            work = QImage(std::max(work.width(), bw), std::max(work.height(), bh), format);
        // Source pixels per device pixel: 200 over 1000 gives 0.2, so a band at 100 with a width
        // of 100 takes source columns 20 to 40.
        const double sx = src.width() / w;
        const double sy = src.height() / h;
        {
            // The inner block ends this painter before the work picture is drawn onto the page.
            QPainter wp(&work);
            // Source mode overwrites the target including alpha; blending would let the previous
            // band show through transparent parts.
            wp.setCompositionMode(QPainter::CompositionMode_Source);
            wp.setRenderHint(QPainter::SmoothPixmapTransform, UseHalftone);
            wp.drawImage(QRectF(0, 0, bw, bh), source,
                         QRectF(src.left() + dx * sx, src.top() + dy * sy, bw * sx, bh * sy));
        }
        p->drawImage(QPoint(dest.left() + dx, dest.top() + dy), work, QRect(0, 0, bw, bh));
    };
    // Small pictures go out in one piece: 20 by 30 at 24 bits is 14400. The product is formed in
    // 64 bits because large pages would overflow 32.
    if (int64_t(w) * h * BitsOf(Bitmap) < 16000) {
        band(0, 0, w, h);
    } else {
        // A grid of bands a tenth of the destination each; the remainders at the right and
        // bottom make a narrower last column and row.
        const int32_t bw = std::max(1, w / 10);
        // The minimum of 1 keeps the loops advancing when the destination is under ten pixels. A
        // width of 1005 gives ten columns of 100 and one of 5.
        const int32_t bh = std::max(1, h / 10);
        for (int32_t y = 0; y < h; y += bh)
            for (int32_t x = 0; x < w; x += bw)
                band(x, y, std::min(bw, w - x), std::min(bh, h - y));
    }
    p->setWorldTransform(mapping);
}

// ---------------------------------------------------------------- clipping

void TPrinter::SelectClipRect(const TRect& CRect)
{
    QPainter* p = GetCanvas()->Handle();
    // Remembers the current clip, or none if clipping was off, so calls can be nested; each needs
    // its own RestoreClipRect. The new rectangle replaces the old clip and is not intersected with
    // it. Qt gives the region in logical coordinates, so the transform should be the same when it
    // is restored.
    FClipRgns.push_back(p->hasClipping() ? std::optional<QRegion>(p->clipRegion()) : std::nullopt);
    p->setClipRect(QRect(CRect.Left, CRect.Top, CRect.Right - CRect.Left, CRect.Bottom - CRect.Top));
}

void TPrinter::RestoreClipRect()
{
    // A call without a matching SelectClipRect leaves the clip as it is.
    if (FClipRgns.empty())
        return;
    QPainter* p = GetCanvas()->Handle();
    if (FClipRgns.back())
        p->setClipRegion(*FClipRgns.back());
    else
        p->setClipping(false);
    FClipRgns.pop_back();
}

// ---------------------------------------------------------------- units

double TPrinter::DotValX(int32_t ScaledVal) const
{
    // User units to dots: at 254 units per inch and 600 dots per inch, 127 becomes 300. With
    // cscDot the value is already in dots.
    return FScaling == cscDot ? ScaledVal : double(ScaledVal) * FLogPixelsX / FScale;
}

double TPrinter::DotValY(int32_t ScaledVal) const
{
    // Uses the vertical resolution, which can differ from the horizontal one, so the two methods
    // are not interchangeable.
    return FScaling == cscDot ? ScaledVal : double(ScaledVal) * FLogPixelsY / FScale;
}
