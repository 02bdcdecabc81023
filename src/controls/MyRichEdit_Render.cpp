/*
 * Lays rich text out for a painter's resolution, measures the whole lines that fit a rectangle and
 * paints them, with rectangles in twips (1440 to the inch). DrawRichText loads RTF into one hidden
 * shared editor, has FormatRange measure first unless the text is aligned top, then has it paint.
 * FormatRange keeps its layout between these calls, so a call without a record must drop it
 * whenever the text changes.
 */
#include "controls/MyRichEdit.h"

#include "foundation/Basics.h"
#include "platform/win/Canvas.h"

#include <QtCore/QPointer>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>

#include <cmath>

int32_t TCustomRichEdit2::FormatRange(TFormatRange* Range, bool Render)
{
    if (!Range) {
        FFormatDoc.reset();
        FFormatDevice = nullptr;
        FFormatWidth = -1;
        return 0;
    }
    QPainter* Target = Range->hdcTarget ? Range->hdcTarget : Range->hdc;
    const QPaintDevice* Device = Target ? Target->device() : nullptr;
    const int DpiX = Device ? Device->logicalDpiX() : 96;
    const int DpiY = Device ? Device->logicalDpiY() : 96;
    const double Width = double(Range->rc.Width()) * DpiX / 1440.0;
    // Device and width are the whole key, so a changed text is not noticed here. At 96 dpi an rc
    // 7200 twips wide gives 480 pixels.
    if (!FFormatDoc || FFormatDevice != Device || FFormatWidth != Width) {
        // Works on a clone, so the margin, width and device set below leave the editor's own
        // document alone.
        FFormatDoc.reset(document()->clone());
        if (Device)
            FFormatDoc->documentLayout()->setPaintDevice(const_cast<QPaintDevice*>(Device));
        FFormatDoc->setDocumentMargin(0);
        FFormatDoc->setTextWidth(Width);
        FFormatDevice = Device;
        FFormatWidth = Width;
    }
    // The whole lines that fit into the rectangle's height.
    const double Room = double(Range->rc.Height()) * DpiY / 1440.0;
    double Fit = 0;
    int32_t End = 0;
    QAbstractTextDocumentLayout* Layout = FFormatDoc->documentLayout();
    bool Full = false;
    for (QTextBlock B = FFormatDoc->begin(); B.isValid() && !Full; B = B.next()) {
        // Asking for the box makes Qt lay the block out, so it comes before the line count is
        // read.
        const QRectF Box = Layout->blockBoundingRect(B);
        const QTextLayout* L = B.layout();
        for (int I = 0; L && I < L->lineCount(); ++I) {
            const QTextLine Line = L->lineAt(I);
            const double Bottom = Box.top() + Line.y() + Line.height();
            if (Bottom > Room + 0.01) {
                Full = true;
                break;
            }
            Fit = Bottom;
            End = B.position() + Line.textStart() + Line.textLength();
        }
    }
    // Rounded up to a whole twip, so a second call with this height finds room for the same lines;
    // 1e-6 keeps float noise from adding one. 40 pixels at 96 dpi give 600 twips.
    Range->rc.Bottom = Range->rc.Top + int32_t(std::ceil(Fit * 1440.0 / DpiY - 1e-6));
    if (Render && Range->hdc && Fit > 0) {
        QPainter* P = Range->hdc;
        P->save();
        P->translate(double(Range->rc.Left) * DpiX / 1440.0, double(Range->rc.Top) * DpiY / 1440.0);
        const QRectF Clip(0, 0, Width, Fit);
        P->setClipRect(Clip, Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext Context;
        Context.clip = Clip;
        Context.palette.setColor(QPalette::Text, Qt::black);
        Layout->draw(P, Context);
        P->restore();
    }
    return End;
}

TMyRichEdit* GetRenderRichEdit()
{
    // QPointer turns null when the main form deletes its child, so a later call makes a new
    // editor.
    static QPointer<TMyRichEdit> Edit;
    if (!Edit) {
        // Owned by the main form; without one (tests) it lives to the end of the process.
        Edit = new TMyRichEdit(MainForm());
        Edit->setVisible(false);
        Edit->setAttribute(Qt::WA_TranslucentBackground);
    }
    return Edit;
}

int32_t DrawRichText(TCanvas* Canvas, const QByteArray& Text, const TRect& Rect, uint8_t VerticalAlign,
                     int32_t Resolution)
{
    TMyRichEdit* Edit = GetRenderRichEdit();
    Edit->SetFormatedText(Text);
    QPainter* P = Canvas->Handle();
    const QPaintDevice* Device = P ? P->device() : nullptr;
    const int X = Device ? Device->logicalDpiX() : 96;
    const int Y = Device ? Device->logicalDpiY() : 96;
    TFormatRange Range;
    Range.hdc = P;
    Range.hdcTarget = P;
    if (Resolution != 0)
        Range.rc = {Rect.Left * 1440 / Resolution, Rect.Top * 1440 / Resolution, Rect.Right * 1440 / Resolution,
                    Rect.Bottom * 1440 / Resolution};
    else
        Range.rc = {Rect.Left * 1440 / X, Rect.Top * 1440 / Y, Rect.Right * 1440 / X, Rect.Bottom * 1440 / Y};
    Range.rcPage = Range.rc;
    int32_t Height = 0;
    Edit->FormatRange(nullptr, false);
    try {
        if (VerticalAlign != 0) {
            const TRect Full = Range.rc;
            Edit->FormatRange(&Range, false);
            const int32_t H = Range.rc.Bottom - Range.rc.Top;
            // Measuring moved rc's bottom, so the full rectangle comes back first. Centring H =
            // 400 in 0 .. 1000 gives 300 .. 700; the width is unchanged, so painting reuses the
            // measured layout.
            Range.rc = Full;
            if (VerticalAlign == 1)
                Range.rc.Top = (Full.Top + Full.Bottom - H) / 2;
            else
                Range.rc.Top = Full.Bottom - H;
            Range.rc.Bottom = Range.rc.Top + H;
            Range.rcPage = Range.rc;
        }
        Edit->FormatRange(&Range, true);
        Height = Range.rc.Bottom - Range.rc.Top;
    } catch (...) {
        // The editor outlives this call, so a failure too must leave it without layout and text.
        Edit->FormatRange(nullptr, false);
        Edit->Clear();
        throw;
    }
    Edit->FormatRange(nullptr, false);
    Height = Resolution != 0 ? Height * Resolution / 1440 : Height * Y / 1440;
    Edit->Clear();
    return Height;
}
