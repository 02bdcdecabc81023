/*
 * Edits a TPatternFill in place: the shared kinds through the base frame, plus a list of
 * alternating colours and a random choice. TFillColorGrid draws and selects columns but stores no
 * colours; it reports through callbacks, which the frame answers from FPatternFill. The fill's
 * colour list and the grid's column count have to stay in step, so append, insert and delete
 * change the fill first, then the count, then the selection, and finish with ColorsChanged and
 * Notify. FChanging silences the edit handlers while SetInfos loads the controls.
 */
#include "fills/ui/Frame_PatternFill.h"

#include "controls/GPHatchStyleBox.h"
#include "graphics/BlendFill.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/FillFrameLayout.h"
#include "fills/ui/GPMusterBox.h"
#include "fills/GPTextureStuff.h"
#include "graphics/HatchFill.h"
#include "fills/PatternFills.h"
#include "foundation/Basics.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/ProgGlobals.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QFont>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace {

// The ARGB of a colour the colour dialog returned; "Keine Farbe" is fully transparent.
ARGB DialogColorToARGB(TColor Color, uint8_t Alpha)
{
    // The alpha is dropped in this case: clNone with alpha 255 gives 0, not an opaque colour.
    if (Color == clNone || Color == clNoColor)
        return 0;
    return ColorRefToARGB(Alpha, Color);
}

// The shadow is drawn last and so takes the top right and bottom left corner pixels. QRect's
// corners lie inside the rectangle, so the edge stays within the cell.
void DrawRaisedEdge(QPainter& Painter, const QRect& R)
{
    Painter.setPen(ColorOf(clBtnHighlight));
    Painter.drawLine(R.topLeft(), R.topRight());
    Painter.drawLine(R.topLeft(), R.bottomLeft());
    Painter.setPen(ColorOf(clBtnShadow));
    Painter.drawLine(R.bottomLeft(), R.bottomRight());
    Painter.drawLine(R.topRight(), R.bottomRight());
}

} // namespace

// ---------------------------------------------------------------------------------- colour grid

TFillColorGrid::TFillColorGrid(QWidget* AOwner) : TColumnGrid(AOwner, 1, 0, ScaleDpi(36))
{
    // Index 0 is the header row with the numbers, index 1 the colour row.
    FRowHeights[0] = ScaleDpi(16);
    FRowHeights[1] = ScaleDpi(32);
    FScrollBar->hide();
}

// Clamps to the existing columns: with 3 columns, 5 becomes 2 and -1 becomes 0. OnSelectCell is
// raised even if the column stays the same, which refreshes the current colour when another colour
// has moved into that column. An empty grid selects nothing and raises nothing.
void TFillColorGrid::SetCol(int32_t Value)
{
    if (FColCount == 0)
        return;
    Value = std::clamp(Value, 0, FColCount - 1);
    FCol = Value;
    ScrollInView(Value);
    update();
    if (OnSelectCell)
        OnSelectCell(this, Value);
}

// A Row other than 0 means the colour row. The height is kept at 1 or more.
void TFillColorGrid::SetRowHeights(int32_t Row, int32_t Value)
{
    FRowHeights[Row == 0 ? 0 : 1] = std::max(Value, 1);
    UpdateScrollBar();
    update();
}

// Counts whole columns only: 2 pixels go to the frame and each column takes one more for its grid
// line. A width of 235 with FColWidth 36 gives 233 / 37 = 6. The result is at least 1, even in a
// very narrow grid.
int32_t TFillColorGrid::VisibleColCount() const
{
    return std::max(1, (width() - 2) / (FColWidth + 1));
}

void TFillColorGrid::UpdateScrollBar()
{
    // The number of columns that do not fit is also the largest left column: 9 columns with 6
    // visible give the range 0 to 3. It is negative when there is room to spare, hence the max
    // calls.
    const int32_t hidden = FColCount - VisibleColCount();
    FScrollBar->setVisible(hidden > 0);
    FScrollBar->setRange(0, std::max(hidden, 0));
    FScrollBar->setPageStep(VisibleColCount());
    const int32_t h = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FScrollBar);
    // The bar lies over the bottom of the grid, inside the one-pixel frame; the frame's
    // UpdateRowHeights shortens the colour row to make room for it.
    FScrollBar->setGeometry(1, height() - 1 - h, width() - 2, h);
    // After columns were removed or the grid grew wider, the view may start too far right; this
    // pulls it back to the last valid start.
    if (FLeftCol > std::max(hidden, 0))
        SetLeftCol(std::max(hidden, 0));
}

// The extra column in the test is the one cut off at the right edge, which still has to be
// painted. Columns scrolled out give an empty rectangle. With FLeftCol 2, FColWidth 36 and a
// header of 16, column 4 starts at x = 1 + 2 * 37 = 75 and the colour row at y = 18.
QRect TFillColorGrid::CellRect(int32_t ACol, int32_t ARow) const
{
    if (ACol < FLeftCol || ACol >= FColCount || ACol >= FLeftCol + VisibleColCount() + 1)
        return {};
    const int32_t x = 1 + (ACol - FLeftCol) * (FColWidth + 1);
    const int32_t y = ARow == 0 ? 1 : 1 + FRowHeights[0] + 1;
    return QRect(x, y, FColWidth, FRowHeights[ARow == 0 ? 0 : 1]);
}

// Inverse of the x calculation in CellRect; a grid line belongs to the column on its left. With
// width 36 and no scrolling, 37 still gives column 0 and 38 gives column 1. X is not checked
// against the grid's width, so during a drag past the right edge it can name a column that is out
// of view.
int32_t TFillColorGrid::ColAt(int32_t X) const
{
    if (X < 1)
        return -1;
    const int32_t col = FLeftCol + (X - 1) / (FColWidth + 1);
    return col < FColCount ? col : -1;
}

void TFillColorGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ColorOf(clWindow));
    p.setPen(ColorOf(clBtnShadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Includes the partly visible column at the right, but stops at the last existing one.
    const int32_t last = std::min(FColCount, FLeftCol + VisibleColCount() + 1);
    for (int32_t c = FLeftCol; c < last; ++c) {
        for (int32_t r = 0; r < 2; ++r) {
            const QRect cell = CellRect(c, r);
            // Saved and restored around the callback, so that its pen, font and the clip do not
            // leak into the next cell or the grid lines.
            p.save();
            // Keeps a cut-off column from painting over the frame.
            p.setClipRect(cell.intersected(rect().adjusted(1, 1, -1, -1)));
            if (OnDrawCell)
                OnDrawCell(this, c, r, p, cell, r == 1 && c == FCol);
            p.restore();
        }
        // Grid lines right of the column and below the fixed row.
        const QRect top = CellRect(c, 0);
        p.setPen(ColorOf(clBtnFace));
        p.drawLine(top.right() + 1, 1, top.right() + 1, CellRect(c, 1).bottom());
        p.drawLine(top.left(), top.bottom() + 1, top.right() + 1, top.bottom() + 1);
    }
}

void TFillColorGrid::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The number of visible columns depends on the width.
    UpdateScrollBar();
}

void TFillColorGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pos = e->position().toPoint();
    const int32_t col = ColAt(pos.x());
    if (col < 0)
        return;
    // A press in the header may start a column drag, one below it selects. With a header of 16, y
    // up to 17 counts as header, grid line included, and the colour row starts at 18.
    if (pos.y() <= FRowHeights[0] + 1) {
        FDragFrom = col;
        FDragging = false;
    } else {
        SetCol(col);
    }
}

void TFillColorGrid::mouseMoveEvent(QMouseEvent* e)
{
    // The drag begins once the pointer has left the column it started in, so a plain click in the
    // header moves nothing. Coming back does not cancel it; the release then finds the same column
    // and stops.
    if (FDragFrom >= 0 && ColAt(e->position().toPoint().x()) != FDragFrom)
        FDragging = true;
}

void TFillColorGrid::mouseReleaseEvent(QMouseEvent* e)
{
    // The drag state is copied and cleared before the early returns, so no way out leaves a drag
    // pending.
    const int32_t from = FDragFrom;
    const bool dragging = FDragging;
    FDragFrom = -1;
    FDragging = false;
    if (from < 0 || !dragging || e->button() != Qt::LeftButton)
        return;
    int32_t to = ColAt(e->position().toPoint().x());
    // A drop outside the columns still counts: left of the grid it means the first visible column,
    // past the last column the last one.
    if (to < 0)
        to = e->position().x() < 1 ? FLeftCol : FColCount - 1;
    if (to == from)
        return;
    // The selection stays with its colour. With column 2 selected, moving 0 to 3 shifts it to 1,
    // and moving 3 to 1 shifts it to 3. This has to be done before OnColumnMoved, whose handler
    // reads Col().
    if (FCol == from)
        FCol = to;
    else if (from < FCol && to >= FCol)
        --FCol;
    else if (from > FCol && to <= FCol)
        ++FCol;
    update();
    if (OnColumnMoved)
        OnColumnMoved(this, from, to);
}

// Qt sends a normal press before the double click, so the column under the pointer is already
// selected when OnDblClick runs.
void TFillColorGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton && pos.y() > FRowHeights[0] + 1 && ColAt(pos.x()) >= 0 && OnDblClick)
        OnDblClick(this);
}

void TFillColorGrid::wheelEvent(QWheelEvent* e)
{
    // One column per wheel event, whatever the size of the delta.
    if (FScrollBar->isVisible())
        SetLeftCol(FLeftCol + (e->angleDelta().y() < 0 ? 1 : -1));
}

// ---------------------------------------------------------------------------------- frame

TFraPatternFill::TFraPatternFill(QWidget* AOwner) : TFillKindsFrame(AOwner, 380)
{
    // The base constructor has already built the group box and the shared controls; the added
    // kinds go into the same box.
    QWidget* gb = FGBFuellung;

    FRBMehrfarbig = new TMultilineRadioButton(gb);
    FRBMehrfarbig->setText(QStringLiteral("einfarbig mit wechelnden Farben:"));
    fillframe::SetBox(FRBMehrfarbig, 8, 150, 88, 54);
    FPnMehrfarbig = new TPelPanel(gb);
    FPnMehrfarbig->SetBevelOuter(bvNone);
    fillframe::SetBox(FPnMehrfarbig, 100, 148, 241, 124);
    FLbCurrentColor = new QLabel(QStringLiteral("Aktuell ausgewählte Farbe:"), FPnMehrfarbig);
    fillframe::SetBox(FLbCurrentColor, 4, 6, 150, 15);
    FCBCurrentColor = new TPelColorBox(FPnMehrfarbig);
    FCBCurrentColor->ReadState();
    fillframe::SetBox(FCBCurrentColor, 160, 0, 79, 25);
    FDGColors = new TFillColorGrid(FPnMehrfarbig);
    fillframe::SetBox(FDGColors, 4, 28, 235, 52);
    FBtnColorAppend = new TImgSpeedBtn(FPnMehrfarbig);
    FBtnColorAppend->Kind = bkNew;
    FBtnColorAppend->DefaultSize = dsImages18;
    FBtnColorAppend->setToolTip(QStringLiteral("Hinzufügen einer weiteren Farbe"));
    fillframe::SetBox(FBtnColorAppend, 4, 83, 23, 22);
    FBtnColorInsert = new TImgSpeedBtn(FPnMehrfarbig);
    FBtnColorInsert->Kind = bkArrowDown;
    FBtnColorInsert->DefaultSize = dsImages18;
    FBtnColorInsert->setToolTip(QStringLiteral("Fügt eine weitere Farbe\nan der aktuelle Position ein."));
    fillframe::SetBox(FBtnColorInsert, 29, 83, 23, 22);
    FBtnColorDelete = new TImgSpeedBtn(FPnMehrfarbig);
    FBtnColorDelete->Kind = bkDelete;
    FBtnColorDelete->DefaultSize = dsImages18;
    FBtnColorDelete->setToolTip(QStringLiteral("Entfernt die aktuelle Farbe"));
    fillframe::SetBox(FBtnColorDelete, 54, 83, 23, 22);
    FCBRandom = new TMyCheckBox(FPnMehrfarbig);
    FCBRandom->setText(QStringLiteral("Zufällig Reihenfolge"));
    fillframe::SetBox(FCBRandom, 90, 86, 149, 17);
    // Neither extra check box has a text or a place in the fill: both stay hidden here, and a
    // toggle only raises OnChange.
    FCBExtInfo1 = new TMyCheckBox(FPnMehrfarbig);
    fillframe::SetBox(FCBExtInfo1, 4, 106, 120, 17);
    FCBExtInfo1->hide();
    FCBExtInfo2 = new TMyCheckBox(FPnMehrfarbig);
    fillframe::SetBox(FCBExtInfo2, 126, 106, 113, 17);
    FCBExtInfo2->hide();
    FPnExtColor = new TPelPanel(FPnMehrfarbig);
    FPnExtColor->SetBevelOuter(bvNone);
    // Starts at 126 in a panel 124 high, and Qt clips children to their parent, so it shows only
    // once FPnMehrfarbig is made taller.
    fillframe::SetBox(FPnExtColor, 0, 126, 241, 32);
    FLbExtColor = new QLabel(FPnExtColor);
    fillframe::SetBox(FLbExtColor, 4, 8, 150, 15);
    FCBExtColor = new TPelColorBox(FPnExtColor);
    FCBExtColor->ReadState();
    fillframe::SetBox(FCBExtColor, 160, 3, 79, 25);

    FRBZufaellig = new TMultilineRadioButton(gb);
    FRBZufaellig->setText(QStringLiteral("zufällige Farben:"));
    fillframe::SetBox(FRBZufaellig, 8, 278, 88, 34);
    FPnZufaellig = new TPelPanel(gb);
    FPnZufaellig->SetBevelOuter(bvNone);
    fillframe::SetBox(FPnZufaellig, 100, 287, 241, 50);
    FCBColorRange = new TDataComboBox(FPnZufaellig);
    FCBColorRange->SetStyle(csDropDownList);
    fillframe::SetBox(FCBColorRange, 4, 0, 235, 24);
    FCBGrayAllowed = new TMyCheckBox(FPnZufaellig);
    FCBGrayAllowed->setText(QStringLiteral("Graustufen erlaubt"));
    FCBGrayAllowed->setToolTip(QStringLiteral("Es sind auch Graustufen erlaubt."));
    fillframe::SetBox(FCBGrayAllowed, 4, 29, 235, 17);

    // An element fill has no picture kind.
    FRBBild->hide();
    FBtnBild->hide();

    FillBrightnessClasses(&FCBColorRange->Items());

    // Connected after all panels exist, because KindClicked runs EnableKinds, which touches them.
    for (TMyRadioButton* radio : {FRBKeine, FRBFarbe, FRBMuster, FRBSchraffur, FRBMehrfarbig, FRBZufaellig})
        QObject::connect(radio, &QAbstractButton::toggled, this, [this, radio](bool on) {
            if (on)
                KindClicked(radio);
        });
    FCBExtColor->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        ColorBoxRequest(Color, Alpha, Changed);
    };
    FCBExtColor->OnChanged = [this](QObject*) {
        if (!FChanging)
            Notify();
    };
    FCBCurrentColor->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        CurrentColorRequest(Color, Alpha, Changed);
    };
    // Only notifies: the colour itself is stored in CurrentColorRequest, unlike the hatch colours,
    // which are stored by their OnChanged handler.
    FCBCurrentColor->OnChanged = [this](QObject*) {
        if (!FChanging)
            Notify();
    };
    QObject::connect(FCBRandom, &QAbstractButton::toggled, this, [this](bool on) {
        if (FChanging || !FPatternFill)
            return;
        FPatternFill->SetRandomColors(on);
        Notify();
    });
    QObject::connect(FCBGrayAllowed, &QAbstractButton::toggled, this, [this](bool on) {
        if (FChanging || !FPatternFill)
            return;
        FPatternFill->SetGrayAllowed(on);
        Notify();
    });
    FCBColorRange->OnClick = [this](QObject*) {
        if (FChanging || !FPatternFill)
            return;
        // The item's value is the number of the TRandomColorRange, the counterpart of SetValue in
        // SetInfos.
        FPatternFill->SetColorRange(TRandomColorRange(FCBColorRange->Value()));
        Notify();
    };
    for (TMyCheckBox* box : {FCBExtInfo1, FCBExtInfo2})
        QObject::connect(box, &QAbstractButton::toggled, this, [this] {
            if (!FChanging)
                Notify();
        });
    FDGColors->OnDrawCell = [this](TFillColorGrid*, int32_t ACol, int32_t ARow, QPainter& Painter, const QRect& Rect,
                                   bool Selected) { DrawColorCell(ACol, ARow, Painter, Rect, Selected); };
    FDGColors->OnSelectCell = [this](TFillColorGrid*, int32_t ACol) { ColorCellSelected(ACol); };
    FDGColors->OnColumnMoved = [this](TFillColorGrid*, int32_t FromIndex, int32_t ToIndex) {
        if (FChanging || !FPatternFill)
            return;
        FPatternFill->MoveColor(FromIndex, ToIndex);
        // Read after MoveColor: Col() already names the new place of the selected colour, so the
        // fill must be in its new order too.
        FCBCurrentColor->SetGPColor(FPatternFill->GetFillColors(FDGColors->Col()));
        FDGColors->update();
        Notify();
    };
    FDGColors->OnDblClick = [this](TFillColorGrid*) { FCBCurrentColor->BtnClick(); };
    FBtnColorAppend->OnClick = [this](QObject*) { ColorAppend(); };
    FBtnColorInsert->OnClick = [this](QObject*) { ColorInsert(); };
    FBtnColorDelete->OnClick = [this](QObject*) { ColorDelete(); };
}

TFraPatternFill::~TFraPatternFill()
{
    FChanging = true;
    // Its handler does not test FChanging, so it is taken off separately.
    FDGColors->OnSelectCell = nullptr;
}

// Shows Value without raising OnChange and keeps the pointer, so the fill must outlive its
// display. With null the controls stay as they are, and the edits find no fill to write to.
void TFraPatternFill::SetInfos(TPatternFill* Value)
{
    FChanging = true;
    FPatternFill = Value;
    // Clears the flag on each way out, the early return for null included.
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FChanging};
    if (!Value)
        return;

    TMyRadioButton* radio = FRBKeine;
    switch (Value->FillType()) {
    case pftNone:
        radio = FRBKeine;
        break;
    case pftBlending:
        radio = FRBFarbe;
        break;
    case pftTexture:
        radio = FRBMuster;
        break;
    case pftHatched:
        radio = FRBSchraffur;
        break;
    case pftMultiColor:
        radio = FRBMehrfarbig;
        break;
    case pftRandomColors:
        radio = FRBZufaellig;
        break;
    }
    radio->setChecked(true);
    // Only a button that is on screen gets the focus.
    if (radio->isVisible())
        radio->setFocus();
    // Follows setChecked, since the enabled panels depend on the checked button.
    EnableKinds(FGBFuellung->Enabled());

    FCBFarbe->SetBlendInfo(Value->BlendInfo());
    FMBMuster->SetPath(PatternDir);
    FMBMuster->Reload();
    FMBMuster->SetTexture(Value->Texture());
    // A texture the library lacks stays the fill's; the list shows no choice until the user makes one.
    if (Value->Texture() != NoTexture && FMBMuster->Texture() != Value->Texture())
        FMBMuster->ClearSelection();

    ShowHatch(Value->HatchInfo());

    // The count comes first, because SetCol clamps to it and ignores an empty grid.
    FDGColors->SetColCount(Value->ColorCount());
    if (Value->ColorCount() > 0)
        FDGColors->SetCol(0);
    FCBCurrentColor->SetGPColor(Value->GetFillColors(0));
    // EnableKinds has called this already, but with the old column count; the row height depends
    // on the new one.
    ColorsChanged();

    FCBRandom->setChecked(Value->RandomColors());
    FCBExtInfo1->hide();
    FCBExtInfo2->hide();
    FCBColorRange->SetValue(int32_t(Value->ColorRange()));
    FCBGrayAllowed->setChecked(Value->GrayAllowed());
}

// Being virtual, this also runs for the base's SetEnabled and the group box's handler, so the two
// added panels follow them as well.
void TFraPatternFill::EnableKinds(bool Value)
{
    TFillKindsFrame::EnableKinds(Value);
    fillframe::EnableControl(FPnMehrfarbig, Value && FRBMehrfarbig->isChecked());
    fillframe::EnableControl(FPnZufaellig, Value && FRBZufaellig->isChecked());
    // The panel enables all its buttons; the delete rule comes on top.
    ColorsChanged();
}

void TFraPatternFill::KindClicked(TMyRadioButton* Radio)
{
    if (FChanging)
        return;
    if (FPatternFill) {
        if (Radio == FRBKeine)
            FPatternFill->SetFillType(pftNone);
        else if (Radio == FRBFarbe)
            FPatternFill->SetFillType(pftBlending);
        else if (Radio == FRBMuster) {
            FPatternFill->SetFillType(pftTexture);
            // Without a choice in the list the fill keeps its own texture, such as one the library
            // lacks, for which SetInfos cleared the selection.
            if (FMBMuster->ItemIndex() >= 0)
                FPatternFill->SetTexture(FMBMuster->Texture());
        } else if (Radio == FRBSchraffur)
            FPatternFill->SetFillType(pftHatched);
        else if (Radio == FRBMehrfarbig)
            FPatternFill->SetFillType(pftMultiColor);
        else if (Radio == FRBZufaellig)
            FPatternFill->SetFillType(pftRandomColors);
    }
    // Runs without a fill too, so the controls follow the radio button in either case.
    EnableKinds(FGBFuellung->Enabled());
    Notify();
}

TBlendInfo* TFraPatternFill::EditedBlend() const
{
    return FPatternFill ? FPatternFill->BlendInfo() : nullptr;
}

TGPHatchInfo* TFraPatternFill::EditedHatch() const
{
    return FPatternFill ? FPatternFill->HatchInfo() : nullptr;
}

void TFraPatternFill::TakeTexture(TGPTexture* Texture)
{
    if (FPatternFill)
        FPatternFill->SetTexture(Texture);
}

void TFraPatternFill::DrawColorCell(int32_t ACol, int32_t ARow, QPainter& Painter, const QRect& Rect, bool Selected)
{
    if (ARow == 0) {
        Painter.fillRect(Rect, ColorOf(clBtnFace));
        DrawRaisedEdge(Painter, Rect);
        // Grey text follows the panel's own state as well as the frame's, since the grid cannot
        // tell by itself.
        Painter.setPen(ColorOf(isEnabled() && FPnMehrfarbig->Enabled() ? clBtnText : clGrayText));
        Painter.setFont(font());
        Painter.drawText(Rect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("%1.").arg(ACol + 1));
        return;
    }
    Painter.fillRect(Rect, ColorOf(clWindow));
    if (!FPatternFill)
        return;
    const int32_t edge = ScaleDpi(2);
    const QColor frame = ColorOf(Selected ? clHighlight : clWindow);
    QRect r = Rect;
    Painter.fillRect(r, frame);
    // Three nested rectangles: with edge 2, a 36 x 32 cell has a selection frame, then a white
    // area of 32 x 28, then the colour in 28 x 24.
    r.adjust(edge, edge, -edge, -edge);
    Painter.fillRect(r, Qt::white);
    r.adjust(edge, edge, -edge, -edge);
    const ARGB c = FPatternFill->GetFillColors(ACol);
    // fromRgba keeps the alpha, so a half-transparent colour is mixed with the white beneath and a
    // fully transparent one shows as white.
    Painter.fillRect(r, QColor::fromRgba(c));
}

// Selecting does not alter the fill, so nothing is notified here.
void TFraPatternFill::ColorCellSelected(int32_t ACol)
{
    if (FPatternFill)
        FCBCurrentColor->SetGPColor(FPatternFill->GetFillColors(ACol));
}

void TFraPatternFill::CurrentColorRequest(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    Changed = RequestColor(Color, Alpha);
    if (!Changed || !FPatternFill)
        return;
    // Stored here because the box's OnChanged only notifies; the index is the selected column,
    // which matches the colour's index in the fill.
    FPatternFill->SetFillColors(FDGColors->Col(), DialogColorToARGB(Color, Alpha));
    FDGColors->update();
}

// A cancelled dialog leaves fill and grid alone. With 3 colours, the fill grows to 4, then the
// grid, then column 3 is selected; SetCol must come last, as its callback reads the new colour
// from the fill.
void TFraPatternFill::ColorAppend()
{
    if (!FPatternFill)
        return;
    TColor color = clBlack;
    uint8_t alpha = 255;
    if (!RequestColor(color, alpha))
        return;
    FPatternFill->AddColor(DialogColorToARGB(color, alpha));
    FDGColors->SetColCount(FDGColors->ColCount() + 1);
    FDGColors->SetCol(FDGColors->ColCount() - 1);
    ColorsChanged();
    Notify();
}

void TFraPatternFill::ColorInsert()
{
    if (!FPatternFill)
        return;
    TColor color = clBlack;
    uint8_t alpha = 255;
    if (!RequestColor(color, alpha))
        return;
    // The new colour takes the selected place and the old one moves right: inserting at 1 of 3
    // leaves the new colour selected at 1.
    const int32_t col = std::max(FDGColors->Col(), 0);
    FPatternFill->InsertColor(col, DialogColorToARGB(color, alpha));
    FDGColors->SetColCount(FDGColors->ColCount() + 1);
    FDGColors->SetCol(col);
    FCBCurrentColor->SetGPColor(FPatternFill->GetFillColors(col));
    ColorsChanged();
    Notify();
}

void TFraPatternFill::ColorDelete()
{
    // At least two colours remain. The button is off in that case, but the rule is also kept here.
    if (!FPatternFill || FPatternFill->ColorCount() <= 2)
        return;
    const int32_t col = FDGColors->Col();
    FPatternFill->DeleteColor(col);
    FDGColors->SetColCount(FDGColors->ColCount() - 1);
    // Deleting the last of 4 columns selects index 2; deleting index 1 keeps 1, which then holds
    // the colour that followed.
    FDGColors->SetCol(std::min(col, FDGColors->ColCount() - 1));
    FCBCurrentColor->SetGPColor(FPatternFill->GetFillColors(FDGColors->Col()));
    ColorsChanged();
    Notify();
}

// Has to run after a change in the number of colours and after the panel was switched, since both
// decide whether deleting is possible.
void TFraPatternFill::ColorsChanged()
{
    const bool panelOn = FPnMehrfarbig->Enabled();
    FBtnColorDelete->setEnabled(panelOn && FPatternFill && FPatternFill->ColorCount() > 2);
    UpdateRowHeights();
    FDGColors->update();
}

// The colour row gives up the height of the scroll bar when not all columns fit. Unscaled, with a
// bar of 17, it shrinks from 32 to 15 and covers y 18 to 32, while the bar starts at 52 - 1 - 17 =
// 34.
void TFraPatternFill::UpdateRowHeights()
{
    FDGColors->SetRowHeights(0, ScaleDpi(16));
    int32_t h = ScaleDpi(32);
    if (FDGColors->ColCount() > FDGColors->VisibleColCount())
        h -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FDGColors->ScrollBar());
    FDGColors->SetRowHeights(1, h);
}
