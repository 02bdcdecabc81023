/*
 * Paints the grid into its viewport from back to front: background, grid lines, header strip,
 * cells and last the line of a column being resized. paintEvent first collects the columns and
 * rows in view, with -1 standing for the header in both directions, and both the lines and the
 * cells are drawn from these two lists. Lines are computed from the left and then mirrored for
 * right-to-left layouts, whereas cells take their final place from CellRect. Cell values are
 * fetched during painting, and event handlers can take over parts of it. QPainter and TCanvas are
 * two views of the same painter.
 */
#include "controls/InputGrid.h"

#include "foundation/Basics.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QFontInfo>
#include <QtGui/QLinearGradient>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <vector>

namespace {

void SetCanvasFont(TCanvas& Canvas, const QFont& Font, TColor Color)
{
    Canvas.Font.Name = Font.family();
    // A negative height means the character height in pixels, as in Windows fonts. QFontInfo is
    // asked because a QFont set in points has no pixel size of its own.
    Canvas.Font.Height = -QFontInfo(Font).pixelSize();
    Canvas.Font.Style = (Font.bold() ? fsBold : 0) | (Font.italic() ? fsItalic : 0);
    Canvas.Font.Color = Color;
}

QRect Inset(const TRect& R, int32_t D)
{
    // Both sides lose D: a cell 20 wide inset by 1 is 18 wide.
    return QRect(R.Left + D, R.Top + D, R.Width() - 2 * D, R.Height() - 2 * D);
}

TRect InsetT(const TRect& R, int32_t D)
{
    return Rect(R.Left + D, R.Top + D, R.Right - D, R.Bottom - D);
}

QColor Argb(uint32_t C)
{
    // The top byte is the opacity, then come red, green and blue: 0x80FF0000 is a half transparent
    // red.
    return QColor((C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF, (C >> 24) & 0xFF);
}

// One region's lines of one direction, drawn in one call.
void DrawLines(QPainter& P, const std::vector<QLine>& Lines, const QColor& Color, int32_t Width)
{
    // The test for the width is needed because a pen of width 0 would still draw a line one pixel
    // wide.
    if (Lines.empty() || Width <= 0)
        return;
    QPen pen(Color, Width);
    if (Width > 1) {
        // Qt's default cap would extend a thick line beyond its end points, into the neighbouring
        // cells.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    P.setPen(pen);
    P.drawLines(Lines.data(), static_cast<int>(Lines.size()));
}

// The raised inner edge of a fixed cell: light left and top, dark right and bottom, on the sides asked.
void RaisedEdge(QPainter& P, const QRect& R, bool Sides, bool TopBottom)
{
    P.setPen(ColorOf(clBtnHighlight));
    if (Sides)
        P.drawLine(R.topLeft(), R.bottomLeft());
    if (TopBottom)
        P.drawLine(R.topLeft(), R.topRight());
    // Drawn second, so the dark colour wins in the two corners where a light and a dark line meet.
    P.setPen(ColorOf(clBtnShadow));
    if (Sides)
        P.drawLine(R.topRight(), R.bottomRight());
    if (TopBottom)
        P.drawLine(R.bottomLeft(), R.bottomRight());
}

// A button face: the image and the caption laid out as the image buttons lay them out; a disabled
// caption is embossed.
void DrawButtonFace(QPainter& P, const QFont& Font, const TRect& R, const TDrawnImage& Image, const QString& Caption,
                    bool Enabled)
{
    const TButtonLayoutResult pos =
        CalcButtonLayout(Font, R, Image.List, Image.Index, Point(0, 0), Caption, blGlyphLeft, -1, 4, false, false);
    // An index outside the list draws no image; the caption is still drawn.
    if (Image.List && Image.Index >= 0 && Image.Index < Image.List->Count()) {
        TCanvas canvas(&P);
        Image.List->Draw(&canvas,
                         Rect(pos.GlyphPos.X, pos.GlyphPos.Y, pos.GlyphPos.X + Image.List->Width(),
                              pos.GlyphPos.Y + Image.List->Height()),
                         Image.Index, Image.Enabled);
    }
    if (Caption.isEmpty())
        return;
    const QRect tr = ToQRect(pos.TextBounds);
    P.setFont(Font);
    if (!Enabled) {
        P.setPen(ColorOf(clBtnHighlight));
        // The light copy, moved by one pixel, has to come first so that the dark text lies on top
        // of it.
        P.drawText(tr.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, Caption);
        P.setPen(ColorOf(clBtnShadow));
    } else
        P.setPen(ColorOf(clBtnText));
    P.drawText(tr, Qt::AlignCenter | Qt::TextShowMnemonic, Caption);
}

} // namespace

void DrawColorCell(QPainter& P, const TRect& R, uint32_t Color)
{
    const QRect r = Inset(R, 1);
    // A colour that is not fully opaque gets a checkerboard under it, so that its transparency can
    // be seen.
    if (((Color >> 24) & 0xFF) < 255) {
        constexpr int Square = 8;
        P.save();
        // The squares at the right and bottom may stick out of the cell. Intersecting keeps the
        // clip already set for the paint event, and the restore below brings it back.
        P.setClipRect(r, Qt::IntersectClip);
        P.fillRect(r, Qt::white);
        // Squares whose column and row numbers add up to an even number are grey: the one at
        // offset (0, 0) is, the one at (8, 0) stays white.
        for (int y = r.top(); y <= r.bottom(); y += Square)
            for (int x = r.left(); x <= r.right(); x += Square)
                if (((x - r.left()) / Square + (y - r.top()) / Square) % 2 == 0)
                    P.fillRect(QRect(x, y, Square, Square), QColor(0x80, 0x80, 0x80));
        P.restore();
    }
    // Blended over the checkerboard when transparent; an opaque colour covers the cell entirely.
    P.fillRect(r, Argb(Color));
}

TAlignment TInputGrid::Reading(TAlignment Align) const
{
    // Left and right change places in a right-to-left layout, so an alignment means the start or
    // end of reading; centred text is not affected.
    if (!isRightToLeft() || Align == taCenter)
        return Align;
    return Align == taLeftJustify ? taRightJustify : taLeftJustify;
}

void TInputGrid::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    TCanvas canvas(&p);
    const QRect clip = e->rect();
    p.fillRect(clip, ColorOf(FColor));
    const int32_t lw = VertLineWidth();
    const int32_t lh = HorzLineWidth();
    const int32_t header = ScaleDpi(FFixedHeight);
    const int32_t gridRight = GridWidth();
    const int32_t gridBottom = GridHeight();
    const int32_t dataLeft = FFixedCols > 0 ? FRowHeaderWidth + lw : 0;
    const int32_t dataTop = header + lh;

    std::vector<int32_t> cols;
    if (FFixedCols > 0)
        cols.push_back(-1);
    for (int32_t c = std::max(FLeftCol, 0); c < ColCount(); ++c) {
        // The unmirrored rectangle is used so that columns run from left to right in either layout
        // and the loop can stop at the first one past the viewport.
        const TRect r = LtrCellRect(c, -1);
        if (r.Width() <= 0)
            continue;
        if (r.Left > viewport()->width())
            break;
        cols.push_back(c);
    }
    // the lines and strips are laid out from the left and then mirrored in a right-to-left layout
    const bool rtl = isRightToLeft();
    const int32_t clientWidth = viewport()->width();
    const auto mirrorLines = [&](std::vector<QLine>& Lines, bool Vertical) {
        if (!rtl)
            return;
        // A line of odd width is centred on a pixel, and pixel x mirrors to width - 1 - x: in a
        // viewport of 500, x = 40 becomes 459. A line of even width is centred between two pixels
        // and needs no correction.
        const int32_t shift = Vertical ? lw % 2 : 0;
        for (QLine& l : Lines)
            l.setLine(clientWidth - l.x1() - shift, l.y1(), clientWidth - l.x2() - shift, l.y2());
    };
    std::vector<int32_t> rows{-1};
    for (int32_t r = std::max(FTopRow, 0); r < FRowCount; ++r) {
        // Rows have equal heights, so the top edge is calculated, and the first row below the
        // viewport ends the list.
        if (dataTop + (r - std::max(FTopRow, 0)) * (ScaleDpi(FRowHeight) + lh) > viewport()->height())
            break;
        rows.push_back(r);
    }

    const auto gradient = [&](const QRect& R) {
        QLinearGradient g(R.topLeft(), R.bottomLeft());
        g.setColorAt(0, ToQColor(FGradientStartColor));
        g.setColorAt(1, ToQColor(FGradientEndColor));
        p.fillRect(R, g);
    };

    // grid lines, per region and direction
    if (lw > 0 || lh > 0) {
        const QColor fixedOn = FGradientFill ? QColor(Qt::white) : QColor(Qt::black);
        // Lines that are switched off are still drawn, in the colour of their region, because the
        // cells do not cover the gap between them.
        const QColor fixedOff = ColorOf(FFixedColor);
        // Silver lines could not be seen on a silver grid, so grey is used there.
        const QColor dataOn = ToQColor(FColor == clSilver ? clGray : clSilver);
        const QColor dataOff = ColorOf(FColor);
        // The pen is centred on its coordinate: a line of 3 starting at x has its middle at x + 1.
        const int32_t vx = lw / 2;
        const int32_t hy = lh / 2;
        std::vector<QLine> fixedV, fixedH, dataV, dataH;
        for (int32_t c : cols) {
            const TRect r = LtrCellRect(c, -1);
            const int32_t x = r.Right + vx;
            fixedV.emplace_back(x, 0, x, header);
            (c == -1 ? fixedV : dataV).emplace_back(x, dataTop, x, gridBottom);
        }
        fixedH.emplace_back(0, header + hy, gridRight, header + hy);
        // Starts at 1 because rows[0] is the header, whose line was added just above.
        for (size_t i = 1; i < rows.size(); ++i) {
            // With dataTop 21, rows of 18 and lines of 1, the line under the first row in view
            // lies at 21 + 19 - 1 = 39, just below the cell's pixels 21 to 38.
            const int32_t y = dataTop + (rows[i] - std::max(FTopRow, 0) + 1) * (ScaleDpi(FRowHeight) + lh) - lh + hy;
            if (FFixedCols > 0)
                fixedH.emplace_back(0, y, FRowHeaderWidth, y);
            dataH.emplace_back(dataLeft, y, gridRight, y);
        }
        mirrorLines(fixedV, true);
        mirrorLines(dataV, true);
        mirrorLines(fixedH, false);
        mirrorLines(dataH, false);
        if (lw > 0) {
            DrawLines(p, fixedV, (FOptions & igoFixedVertLine) ? fixedOn : fixedOff, lw);
            DrawLines(p, dataV, (FOptions & igoVertLine) ? dataOn : dataOff, lw);
        }
        if (lh > 0) {
            DrawLines(p, fixedH, (FOptions & igoFixedHorzLine) ? fixedOn : fixedOff, lh);
            DrawLines(p, dataH, (FOptions & igoHorzLine) ? dataOn : dataOff, lh);
        }
    }

    // the header strip beyond the last column
    if (gridRight < viewport()->width()) {
        // Calculated from the left like the lines, so it has to be mirrored as well.
        const QRect strip = ToQRect(MirrorRect(Rect(gridRight, 0, clientWidth, header)));
        if (FGradientFill)
            gradient(strip);
        else
            p.fillRect(strip, ColorOf(FFixedColor));
    }

    // An open editor or another child that has the focus counts as the grid having it; otherwise
    // the highlight would fade as soon as editing starts.
    const bool focused = hasFocus() || isAncestorOf(QApplication::focusWidget());
    for (int32_t row : rows) {
        // For a row that RowShown turns down, the branches below draw a placeholder or only the
        // background.
        const bool canShow = row >= 0 && RowShown(row);
        for (int32_t col : cols) {
            TRect r = CellRect(col, row);
            // Cells outside the area to be repainted are skipped before any value is fetched or
            // handler called.
            if (r.Width() <= 0 || !clip.intersects(ToQRect(r)))
                continue;
            const bool fixed = col == -1 || row == -1;
            TGridDrawState state = fixed ? TGridDrawState(gdFixed) : TGridDrawState(0);
            // An open editor keeps the cell marked even when the focus is elsewhere. A read-only
            // grid has no focused cell.
            if (!fixed && col == FCol && row == FRow && (focused || (FEditor != nullptr)) && !FReadOnly)
                state |= gdFocused;
            // Row selection marks every data cell of the current row, the focused one included.
            if (col >= 0 && (FOptions & igoRowSelect) && row == FRow)
                state |= gdSelected;
            const QRect qr = ToQRect(r);
            QColor text = ColorOf(clWindowText);
            if (fixed) {
                if (FGradientFill)
                    gradient(qr);
                else
                    p.fillRect(qr, ColorOf(FFixedColor));
                if (FCtl3D)
                    RaisedEdge(p, qr, FOptions & igoFixedVertLine, FOptions & igoFixedHorzLine);
                text = ColorOf(clBtnText);
            } else if (state & (gdFocused | gdSelected)) {
                p.fillRect(qr, ColorOf(focused ? clHighlight : clBtnFace));
                text = ColorOf(focused ? clHighlightText : clBtnText);
            } else
                p.fillRect(qr, ColorOf(FColor));
            const QFont& f = col == -1 ? FFixedFont : row == -1 ? FHeaderFont : font();
            // TColor keeps red in the lowest byte, so pure red is packed as 0x0000FF. A disabled
            // grid uses grey whatever the cell's state.
            const TColor textColor = !isEnabled() ? clGrayText : static_cast<TColor>(text.red() | text.green() << 8 | text.blue() << 16);
            SetCanvasFont(canvas, f, textColor);
            p.setFont(f);
            void* item = Item(row);

            if (col == -1) {
                if (row < 0)
                    continue;
                // With a handler the cell is left to it entirely: neither the indicator nor the
                // number is drawn afterwards.
                if (OnDrawFixed) {
                    bool drawed = false;
                    OnDrawFixed(this, -1, row, item, &canvas, r, state, drawed);
                    continue;
                }
                TRect inner = InsetT(r, 2);
                if (FRowIndicator) {
                    if (row == FRow) {
                        // The arrow is 11 pixels high and centred: an inner area from 2 to 18
                        // gives top = 4, with the tip at 9 and the lower corner at 14.
                        const int32_t top = (inner.Top + inner.Bottom - 11) / 2;
                        // the arrow points into the row, from the row header's outer side
                        const int32_t base = rtl ? inner.Right - 3 : inner.Left + 2;
                        const int32_t tip = rtl ? base - 5 : base + 5;
                        const QPoint arrow[3] = {QPoint(base, top), QPoint(tip, top + 5), QPoint(base, top + 10)};
                        p.setPen(Qt::NoPen);
                        p.setBrush(Qt::black);
                        p.drawPolygon(arrow, 3);
                        p.setBrush(Qt::NoBrush);
                    }
                    // The text area gives up 2 pixels on the arrow's side, in each row, so that
                    // the numbers stay aligned.
                    if (rtl)
                        inner.Right -= 2;
                    else
                        inner.Left += 2;
                }
                // Row 0 with FTopRowNo set to 1 shows "1:".
                if (FRowNumbers)
                    DrawCellText(&canvas, QStringLiteral("%1:").arg(row + FTopRowNo), inner, Reading(taRightJustify), tlCenter,
                                 isEnabled(), true);
                continue;
            }
            const TGridColumn* column = FColumns->Items(col);
            if (row == -1) {
                bool drawed = false;
                // No item is passed, as the header belongs to no row. The caption follows unless
                // the handler reports that it has drawn.
                if (OnDrawHeader)
                    OnDrawHeader(this, col, -1, nullptr, &canvas, r, state, drawed);
                if (!drawed)
                    DrawCellText(&canvas, column->Caption(), InsetT(r, 2), Reading(column->CapAlignment()),
                                 column->CapLayout(), isEnabled(), true);
                continue;
            }
            // The open editor shows the value of this cell itself, so only the background filled
            // above is painted.
            if ((state & gdFocused) && (FEditor != nullptr) && *GridColumnKind(column->GridColType()).EditorClass)
                continue;
            const bool selected = state & gdSelected;
            switch (column->GridColType()) {
            case gctCheckBox: {
                bool checked = false;
                if (canShow)
                    GetCheckOf(col, row, checked, true);
                // State 2 stands for a row whose value cannot be shown; its box is drawn without
                // asking for a value.
                DrawCheckBox(&canvas, r, canShow ? (checked ? 1 : 0) : 2, !selected, canShow);
                break;
            }
            case gctImage:
                if (FEnabledImages) {
                    int32_t index = -1;
                    GetValueOf(col, row, index, true, true);
                    // index starts at -1, so if no value is supplied the cell stays empty.
                    if (index >= 0 && index < FEnabledImages->Count()) {
                        const int32_t w = FEnabledImages->Width();
                        const int32_t h = FEnabledImages->Height();
                        const TAlignment align = Reading(column->CellAlignment());
                        // In a cell from 100 to 160 an image 16 wide starts at 144 on the right,
                        // at 122 centred and at 100 on the left.
                        int32_t x = align == taRightJustify ? r.Right - w
                                    : align == taCenter     ? (r.Left + r.Right - w) / 2
                                                            : r.Left;
                        const int32_t y = (r.Top + r.Bottom - h) / 2;
                        FEnabledImages->Draw(&canvas, Rect(x, y, x + w, y + h), index, true);
                    }
                }
                break;
            case gctButton: {
                QRect face = Inset(r, 1);
                p.fillRect(face, ColorOf(clBtnFace));
                p.setPen(ColorOf(clBtnHighlight));
                p.drawLine(face.topLeft(), face.topRight());
                p.drawLine(face.topLeft(), face.bottomLeft());
                p.setPen(ColorOf(clBtnShadow));
                p.drawLine(face.bottomLeft(), face.bottomRight());
                p.drawLine(face.topRight(), face.bottomRight());
                // a selected cell shows the enabled image, every other cell the disabled one
                TDrawnImage image;
                if (selected)
                    image = SelectButtonImage(bkCustom, column->DefaultImages(), dsImages18, FEnabledImages,
                                              FDisabledImages, column->EnabledIndex(), column->DisabledIndex(), true);
                else if (column->DefaultImages() || FDisabledImages)
                    image = SelectButtonImage(bkCustom, column->DefaultImages(), dsImages18, FEnabledImages,
                                              FDisabledImages, column->EnabledIndex(), column->DisabledIndex(), false);
                else
                    image = TDrawnImage{FEnabledImages, column->DisabledIndex(), false};
                // An index supplied for the cell takes precedence over the column's, which stays
                // in use when GetValueOf fails.
                if (int32_t index = 0; GetValueOf(col, row, index, false))
                    image.Index = index;
                // The caption is the column's first string, and a button outside the selection
                // gets the embossed look of a disabled one.
                DrawButtonFace(p, f, ToTRect(face), image,
                               column->Strings().Count() > 0 ? column->Strings().Strings(0) : QString(), selected);
                break;
            }
            default: {
                if (!canShow)
                    break;
                bool drawed = false;
                // OnDrawCell has the first say for the text-like kinds; the steps below run only
                // if it did not draw.
                if (OnDrawCell)
                    OnDrawCell(this, col, row, item, &canvas, r, state, drawed);
                if (drawed)
                    break;
                const TGridColumnType kind = column->GridColType();
                if (kind == gctUpDownList || kind == gctDropDownList) {
                    const int32_t index = GetListIndex(col, row, false);
                    // An index outside the strings has no item to hand over, so the cell falls
                    // through to plain text.
                    if (index >= 0 && index < column->Strings().Count() && OnDrawListItem) {
                        bool done = false;
                        OnDrawListItem(this, col, row, &canvas, column->Strings(), index, r, 0, done);
                        if (done)
                            break;
                    }
                }
                if (kind == gctColorBox) {
                    QString own;
                    bool ok = false;
                    // A colour cell can show text instead if the handler supplies some. An
                    // exception counts as no text, so painting goes on with the colour.
                    if (OnGetCellText) {
                        try {
                            OnGetCellText(this, col, row, item, own, ok);
                        } catch (...) {
                            ok = false;
                        }
                    }
                    if (!ok) {
                        // The top byte is 0, that is fully transparent, so a cell for which no
                        // colour is set shows the bare checkerboard.
                        uint32_t color = 0xFFFFFF;
                        GetColorOf(col, row, color);
                        DrawColorCell(p, r, color);
                        break;
                    }
                    DrawCellText(&canvas, own, InsetT(r, 2), Reading(column->CellAlignment()), tlCenter, true, false);
                    break;
                }
                DrawCellText(&canvas, GetCellText(col, row), InsetT(r, 2), Reading(column->CellAlignment()), tlCenter, true,
                             false);
                break;
            }
            }
        }
    }
    // Drawn after the cells so that it lies on top of them.
    if (SizingLine() >= 0) {
        // the dotted line of a dragged column border
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawLine(SizingLine(), 0, SizingLine(), GridHeight());
    }
    FPainted = LaidOut();
}
