/*
 * Works out where things lie in the grid: row height, width of the row header, cell rectangles,
 * the visible range and the cell under the mouse. Positions are computed from left to right in
 * LtrCellRect(), and CellRect() mirrors them for right-to-left layouts. Heights and the fixed
 * header width are stored unscaled and pass through ScaleDpi() on use, while column widths come
 * ready from the column layout. Column or row -1 stands for the header.
 */
#include "controls/InputGrid.h"

#include "foundation/Basics.h"
#include "graphics/MyImgList.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

void TInputGrid::CalcRowHeight()
{
    // The tallest need wins: a font height of 16 gives 18, a drop-down column raises it to 25, and
    // a colour box to 30.
    int32_t h = GridFontHeight(font()) + 2;
    for (int32_t c = 0; c < ColCount(); ++c) {
        switch (FColumns->Items(c)->GridColType()) {
        case gctUpDownList:
        case gctDropDownList:
        case gctButton:
        case gctIntInput:
        case gctFloatInput:
            h = std::max(h, 25);
            break;
        case gctImage:
            if (FEnabledImages)
                h = std::max(h, FEnabledImages->Height());
            break;
        case gctColorBox:
            h = std::max(h, 30);
            break;
        default:
            break;
        }
    }
    FRowHeight = std::max(h, FMinRowHeight);
}

int32_t TInputGrid::CalcRowNumberWidth() const
{
    const int32_t n = SourceCount();
    // The last row's number is taken as the widest: 120 rows counted from 1 are measured as "120:
    // ".
    const QString text = n >= 2 ? QString::number(FTopRowNo + n - 1) + QStringLiteral(": ") : QStringLiteral("00:");
    return QFontMetrics(FFixedFont).horizontalAdvance(text) + (FRowIndicator ? 12 : 0);
}

// A fixed width has priority over row numbers. With neither, the present width stays.
void TInputGrid::UpdateRowHeaderWidth()
{
    if (FFixedWidth > 0)
        FRowHeaderWidth = ScaleDpi(FFixedWidth);
    else if (FOptions & igoRowNumbers)
        FRowHeaderWidth = CalcRowNumberWidth();
}

int32_t TInputGrid::HorzLineWidth() const
{
    return (FOptions & (igoFixedHorzLine | igoHorzLine)) ? FGridLineWidth : 0;
}

TRect TInputGrid::CellRect(int32_t ACol, int32_t ARow) const
{
    return MirrorRect(LtrCellRect(ACol, ARow));
}

TRect TInputGrid::MirrorRect(const TRect& R) const
{
    // In a view 400 wide, 10 to 110 becomes 290 to 390. An empty rectangle is returned as it is,
    // since mirroring would move it to the right edge.
    if (!isRightToLeft() || R.Width() <= 0)
        return R;
    const int32_t w = viewport()->width();
    return Rect(w - R.Right, R.Top, w - R.Left, R.Bottom);
}

TRect TInputGrid::LtrCellRect(int32_t ACol, int32_t ARow) const
{
    const int32_t lw = VertLineWidth();
    const int32_t lh = HorzLineWidth();
    int32_t left = 0;
    int32_t width = 0;
    if (ACol == -1) {
        if (FFixedCols > 0)
            width = FRowHeaderWidth;
    } else if (ACol >= FLeftCol && ACol < ColCount() && FColumns->Items(ACol)->Visible()) {
        // a single column scrolls by pixels
        int32_t x = (FFixedCols > 0 ? FRowHeaderWidth + lw : 0) - (ColCount() == 1 ? FColOffset : 0);
        for (int32_t c = FLeftCol; c < ACol; ++c)
            if (FColumns->Items(c)->Visible())
                x += FColumns->Items(c)->CurrentWidth() + lw;
        left = x;
        width = FColumns->Items(ACol)->CurrentWidth();
    }
    // -1 means that the row isn't in view, and the result is then an empty rectangle.
    int32_t top = -1;
    int32_t height = 0;
    const int32_t header = ScaleDpi(FFixedHeight);
    if (ARow == -1) {
        top = 0;
        height = header;
    } else if (ARow >= std::max(FTopRow, 0) && ARow < FRowCount) {
        const int32_t rowHeight = ScaleDpi(FRowHeight);
        // Counted from the first row shown. With a scaled header of 20, lines of 1 and rows of 18,
        // row 7 below top row 5 starts at 20 + 1 + 2 * 19 = 59.
        top = header + lh + (ARow - std::max(FTopRow, 0)) * (rowHeight + lh);
        height = rowHeight;
    }
    if (top < 0 || width <= 0)
        return TRect{};
    return Rect(left, top, left + width, top + height);
}

int32_t TInputGrid::GridWidth() const
{
    const int32_t lw = VertLineWidth();
    int32_t x = FFixedCols > 0 ? FRowHeaderWidth + lw : 0;
    for (int32_t c = std::max(FLeftCol, 0); c < ColCount(); ++c)
        if (FColumns->Items(c)->Visible())
            x += FColumns->Items(c)->CurrentWidth() + lw;
    return std::min(x, viewport()->width());
}

int32_t TInputGrid::GridHeight() const
{
    const int32_t lh = HorzLineWidth();
    const int32_t rows = std::max(FRowCount - std::max(FTopRow, 0), 0);
    const int32_t y = ScaleDpi(FFixedHeight) + lh + rows * (ScaleDpi(FRowHeight) + lh);
    return std::min(y, viewport()->height());
}

// Finds the column by the first visible row, then searches down that column alone. Headers, grid
// lines and empty space give -1, -1.
TGridCoord TInputGrid::MouseCoord(int32_t X, int32_t Y) const
{
    for (int32_t c = std::max(FLeftCol, 0); c < ColCount(); ++c) {
        const TRect rc = CellRect(c, std::max(FTopRow, 0));
        if (rc.Width() <= 0 || X < rc.Left || X >= rc.Right)
            continue;
        for (int32_t r = std::max(FTopRow, 0); r < FRowCount; ++r) {
            const TRect cell = CellRect(c, r);
            if (cell.Top > viewport()->height())
                break;
            if (Y >= cell.Top && Y < cell.Bottom)
                return TGridCoord{c, r};
        }
        break;
    }
    return TGridCoord{-1, -1};
}

int32_t TInputGrid::VisibleColCount() const
{
    int32_t n = 0;
    for (int32_t c = std::max(FLeftCol, 0); c < ColCount(); ++c) {
        // Measured unmirrored, so comparing the right edge with the view width works in both
        // reading directions. A column cut off at the edge isn't counted.
        const TRect rc = LtrCellRect(c, -1);
        if (rc.Width() <= 0)
            continue;
        if (rc.Right > viewport()->width())
            break;
        ++n;
    }
    return n;
}

int32_t TInputGrid::VisibleRowCount() const
{
    const int32_t lh = HorzLineWidth();
    const int32_t free = viewport()->height() - ScaleDpi(FFixedHeight) - lh;
    // Full rows only: a view of 200 with a header of 20, lines of 1 and rows of 18 leaves 179,
    // which is 9 rows.
    const int32_t n = std::max(free, 0) / (ScaleDpi(FRowHeight) + lh);
    return std::min(n, std::max(FRowCount - std::max(FTopRow, 0), 0));
}

void TInputGrid::ChangeScale(int32_t M, int32_t D)
{
    if (M == D || D == 0)
        return;
    FFixedHeight = MulDiv(FFixedHeight, M, D);
    FFixedWidth = MulDiv(FFixedWidth, M, D);
    FRowHeight = MulDiv(FRowHeight, M, D);
    FRowHeaderWidth = MulDiv(FRowHeaderWidth, M, D);
    FColumns->BeginUpdate();
    for (int32_t c = 0; c < ColCount(); ++c) {
        TGridColumn* column = FColumns->Items(c);
        // The limits are scaled before the width, because SetWidth() clamps to them. At 3 to 2, a
        // width of 100 under a maximum of 120 becomes 150 under 180; against the old maximum it
        // would stop at 120.
        column->SetMaxWidth(MulDiv(column->MaxWidth(), M, D));
        column->SetMinWidth(MulDiv(column->MinWidth(), M, D));
        column->SetWidth(MulDiv(column->Width(), M, D));
    }
    FColumns->EndUpdate();
}
