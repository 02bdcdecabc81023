/*
 * Edits two lists of a text, the rotations and the offsets of single characters, through one
 * target that is either a field given by the caller or an adapter around a style. Loading fills
 * the controls while FChanging is set, and the handlers then leave the target alone. A user action
 * changes the target, brings the grid, the current value and the delete buttons into line where
 * needed, and ends by reporting the change. The column grid holds no values: it draws through a
 * callback, reports selections and drags, and must be told its column count after a list changes
 * length. The getters read the target on each call, so the frame keeps no copy that could go
 * stale.
 */
#include "properties/Frame_TanzendeZeichen.h"
#include "foundation/LocaleNumbers.h"

#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Colors.h"
#include "properties/FrameLayout.h"
#include "text/SchriftInfo.h"
#include "text/StyleZeichen.h"

#include <QtCore/QLocale>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>

// Gives a random value around zero in steps of a tenth, the precision of the inputs for the
// current value. With Max = 2.5 the range is 50: a draw of 0 gives -2.5, a draw of 49 gives 4.9 -
// 2.5 = 2.4.
float RandomZeichenWert(float Max)
{
    // Twenty is ten steps per unit for both signs. Rounding matters because a float may lie just
    // below its decimal value: 0.7f * 20 is 13.9999998, which a plain cast would cut to 13 instead
    // of 14.
    const auto range = int32_t(std::nearbyint(double(Max) * 20));
    return float(double(Random(range)) / 10.0 - double(Max));
}

namespace {

// The style answers in real pixels, so callers subtract this from sizes that have already been
// through ScaleDpi and do not scale it again.
int32_t ScrollBarExtent()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// X and Y are unscaled design units. ScaleDpi is applied here, so a caller that scaled first would
// scale twice.
TImgSpeedBtn* MakeListButton(QWidget* Parent, const QString& Glyph, const QString& Hint, int32_t X, int32_t Y)
{
    auto* btn = new TImgSpeedBtn(Parent);
    btn->SetCaption(Glyph);
    btn->setToolTip(Hint);
    btn->setGeometry(ScaleDpi(X), ScaleDpi(Y), ScaleDpi(25), ScaleDpi(25));
    return btn;
}

// Position and width are unscaled here too; the height is fixed at 25 units.
QPushButton* MakePushButton(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W)
{
    auto* btn = new QPushButton(Caption, Parent);
    btn->setGeometry(ScaleDpi(X), ScaleDpi(Y), ScaleDpi(W), ScaleDpi(25));
    return btn;
}


} // namespace

// ---------------------------------------------------------------- TValueGrid

TValueGrid::TValueGrid(QWidget* AOwner) : TColumnGrid(AOwner, 0, -1, 36)
{
    // Gives the bar its range, place and visibility at once, without waiting for the first resize
    // event.
    UpdateScrollBar();
}

// At least one row remains, because paintEvent tests row 0 to find out whether a column is
// visible.
void TValueGrid::SetRowCount(int32_t Value)
{
    FRowCount = std::max(1, Value);
    update();
}

// An index outside the columns is ignored without an event, so on an empty grid even SetCol(0)
// does nothing. A valid index raises OnSelectCell even if it is already current; the frame relies
// on this to refresh its input after an insert at the same place. FCol is set before the event, so
// a handler reading Col() sees the new column.
void TValueGrid::SetCol(int32_t Value)
{
    if (Value < 0 || Value >= FColCount)
        return;
    FCol = Value;
    ScrollInView(Value);
    update();
    if (OnSelectCell)
        OnSelectCell(this, Value);
}

// SetRowHeights subtracts the scroll bar from a fixed height, which could leave nothing with a
// thick bar; the floor keeps the height positive.
void TValueGrid::SetDefaultRowHeight(int32_t Value)
{
    FRowHeight = std::max(1, Value);
    update();
}

// Counts whole columns only: a width of 376 with columns of 36 gives 10. The floor of 1 keeps the
// last column reachable, and no more than that, when the grid is narrower than a column.
int32_t TValueGrid::VisibleColCount() const
{
    return std::max(1, width() / FColWidth);
}

// With columns of 36 in a width of 376, ten need 360 and fit, eleven need 396 and do not.
bool TValueGrid::AllColsVisible() const
{
    return FColCount * FColWidth <= width();
}

// Returns an empty rectangle for a cell that does not exist or is scrolled out; a column cut off
// at the right edge still gets its full one. With FLeftCol = 2 and a width of 36, column 5 starts
// at 3 * 36 = 108 and is 35 wide. The pixel left over shows the background as a grid line.
QRect TValueGrid::CellRect(int32_t ACol, int32_t ARow) const
{
    if (ACol < FLeftCol || ACol >= FColCount || ARow < 0 || ARow >= FRowCount)
        return {};
    const int32_t x = (ACol - FLeftCol) * FColWidth;
    if (x >= width())
        return {};
    return QRect(x, ARow * FRowHeight, FColWidth - 1, FRowHeight - 1);
}

int32_t TValueGrid::ColAt(QPoint P) const
{
    // Negative positions must be caught before the division: -5 / 36 is 0 in C++ and would hit the
    // first visible column. They do occur, since a drag can end outside the widget.
    if (P.x() < 0 || P.y() < 0 || P.y() >= FRowCount * FRowHeight || P.x() >= width())
        return -1;
    const int32_t col = FLeftCol + P.x() / FColWidth;
    return col < FColCount ? col : -1;
}

void TValueGrid::UpdateScrollBar()
{
    // The largest first column that still fills the view: 15 columns with 10 visible give 5.
    const int32_t maxLeft = std::max(0, FColCount - VisibleColCount());
    FScrollBar->setRange(0, maxLeft);
    FScrollBar->setPageStep(VisibleColCount());
    FScrollBar->setVisible(!AllColsVisible());
    const int32_t sb = ScrollBarExtent();
    FScrollBar->setGeometry(0, height() - sb, width(), sb);
    // After a deletion or a widening, the old first column may lie beyond the new limit and leave
    // a gap at the right.
    if (FLeftCol > maxLeft)
        SetLeftCol(maxLeft);
}

void TValueGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // Painted before the cells, so that it shows through the one-pixel gaps between them as lines.
    painter.fillRect(QRect(0, 0, width(), FRowCount * FRowHeight), palette().color(QPalette::Mid));
    for (int32_t col = FLeftCol; col < FColCount; ++col) {
        // Columns run from left to right, so the first one without a rectangle lies beyond the
        // right edge, and so do those after it.
        if (CellRect(col, 0).isEmpty())
            break;
        for (int32_t row = 0; row < FRowCount; ++row) {
            const QRect r = CellRect(col, row);
            // The callback may change font, pen and clipping; save and restore keep that from
            // reaching the next cell and the frame.
            painter.save();
            painter.setClipRect(r);
            if (OnDrawCell)
                OnDrawCell(this, col, row, painter, r, col == FCol);
            else
                painter.fillRect(r, palette().color(QPalette::Base));
            painter.restore();
        }
    }
    // Drawn last, otherwise the cells would cover the border.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TValueGrid::resizeEvent(QResizeEvent*)
{
    UpdateScrollBar();
}

void TValueGrid::mousePressEvent(QMouseEvent* e)
{
    // Cleared before the tests, so that a press with another button or beside the columns cannot
    // leave an old drag start behind.
    FDragCol = -1;
    if (e->button() != Qt::LeftButton)
        return;
    setFocus();
    const int32_t col = ColAt(e->position().toPoint());
    if (col < 0)
        return;
    SetCol(col);
    FDragCol = col;
}

// Ends a drag. The start column is taken and cleared first, so whichever button is released, no
// drag survives. A release on the same column was a plain click, one outside the columns cancels.
// The grid does not reorder anything; that is left to OnColumnMoved.
void TValueGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const int32_t from = FDragCol;
    FDragCol = -1;
    if (e->button() != Qt::LeftButton || from < 0)
        return;
    const int32_t to = ColAt(e->position().toPoint());
    if (to < 0 || to == from)
        return;
    if (OnColumnMoved)
        OnColumnMoved(this, from, to);
}

// Qt sends the second press of a double-click here instead of to mousePressEvent, and the base
// handler is not called, so that press starts no drag. The first press has already selected the
// column.
void TValueGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && ColAt(e->position().toPoint()) >= 0 && OnDblClick)
        OnDblClick(this);
}

void TValueGrid::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The frame's DrawCell chooses its colours by the enabled state, so the cells must be painted
    // again.
    if (e->type() == QEvent::EnabledChange)
        update();
}

// ---------------------------------------------------------------- TFraTanzendeZeichen

TFraTanzendeZeichen::TFraTanzendeZeichen(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(404), ScaleDpi(364));

    FCPRotate = new TPelCheckPanel(this);
    FCPRotate->SetCaption(QStringLiteral("Zeichen einzeln drehen:"));
    FCPRotate->setGeometry(ScaleDpi(4), ScaleDpi(4), ScaleDpi(396), ScaleDpi(164));
    FBtnRotInsert = MakeListButton(
        FCPRotate, QStringLiteral("+"),
        QStringLiteral("Einfügen eines weiteren Wertes\r\nan die aktuell ausgewählte Stelle"), 10, 24);
    FBtnRotAdd = MakeListButton(FCPRotate, QStringLiteral("»"),
                                QStringLiteral("Hinzufügen eines weiteren Wertes"), 38, 24);
    FBtnRotDelete =
        MakeListButton(FCPRotate, QStringLiteral("−"), QStringLiteral("Entfernt den aktuellen Wert"), 66, 24);
    MakeLabel(FCPRotate, QStringLiteral("Max. zufällige Drehung"), 110, 29);
    FFIMaxRotate = new TFloatInput(FCPRotate);
    FFIMaxRotate->setGeometry(ScaleDpi(250), ScaleDpi(24), ScaleDpi(60), ScaleDpi(24));
    // The maximum is a magnitude that counts for both signs and so starts at 0, whereas the
    // current value below runs from -25 to 25.
    FFIMaxRotate->SetMin(0);
    FFIMaxRotate->SetMax(25);
    FFIMaxRotate->SetIncrement(1);
    FFIMaxRotate->SetPrecision(0);
    MakeLabel(FCPRotate, QStringLiteral("Grad"), 316, 29);
    MakeLabel(FCPRotate, QStringLiteral("Aktuell:"), 10, 58);
    FFIAktRotate = new TFloatInput(FCPRotate);
    FFIAktRotate->setGeometry(ScaleDpi(66), ScaleDpi(54), ScaleDpi(70), ScaleDpi(24));
    FFIAktRotate->SetMin(-25);
    FFIAktRotate->SetMax(25);
    FFIAktRotate->SetIncrement(1);
    FFIAktRotate->SetPrecision(1);
    FDGRotates = new TValueGrid(FCPRotate);
    FDGRotates->setGeometry(ScaleDpi(10), ScaleDpi(84), ScaleDpi(376), ScaleDpi(40));
    FDGRotates->SetDefaultColWidth(ScaleDpi(36));
    FBtnRotAnzahl = MakePushButton(FCPRotate, QStringLiteral("Werteanzahl = Zeichenanzahl"), 10, 130, 186);
    FBtnRotZufall = MakePushButton(FCPRotate, QStringLiteral("Zufällige Drehung"), 200, 130, 176);

    FCPOffset = new TPelCheckPanel(this);
    FCPOffset->SetCaption(QStringLiteral("Zeichen einzeln verschieben:"));
    FCPOffset->setGeometry(ScaleDpi(4), ScaleDpi(172), ScaleDpi(396), ScaleDpi(188));
    FBtnOffInsert = MakeListButton(
        FCPOffset, QStringLiteral("+"),
        QStringLiteral("Einfügen eines weiteren Wertes\r\nan die aktuell ausgewählte Stelle"), 10, 24);
    FBtnOffAdd = MakeListButton(FCPOffset, QStringLiteral("»"),
                                QStringLiteral("Hinzufügen eines weiteren Wertes"), 38, 24);
    FBtnOffDelete =
        MakeListButton(FCPOffset, QStringLiteral("−"), QStringLiteral("Entfernt den aktuellen Wert"), 66, 24);
    MakeLabel(FCPOffset, QStringLiteral("Max. zufälliger Versatz\n(horiz./vert.):"), 110, 22);
    FFIMaxOffsetX = new TFloatInput(FCPOffset);
    FFIMaxOffsetX->setGeometry(ScaleDpi(250), ScaleDpi(24), ScaleDpi(70), ScaleDpi(24));
    FFIMaxOffsetY = new TFloatInput(FCPOffset);
    FFIMaxOffsetY->setGeometry(ScaleDpi(322), ScaleDpi(24), ScaleDpi(70), ScaleDpi(24));
    for (TFloatInput* input : {FFIMaxOffsetX, FFIMaxOffsetY}) {
        input->SetMin(0);
        input->SetMax(9.9);
        input->SetIncrement(0.1);
        input->SetPrecision(1);
    }
    MakeLabel(FCPOffset, QStringLiteral("Aktuell:"), 10, 58);
    FFIAktOffsetX = new TFloatInput(FCPOffset);
    FFIAktOffsetX->setGeometry(ScaleDpi(66), ScaleDpi(54), ScaleDpi(70), ScaleDpi(24));
    FFIAktOffsetY = new TFloatInput(FCPOffset);
    FFIAktOffsetY->setGeometry(ScaleDpi(142), ScaleDpi(54), ScaleDpi(70), ScaleDpi(24));
    for (TFloatInput* input : {FFIAktOffsetX, FFIAktOffsetY}) {
        input->SetMin(-9.9);
        input->SetMax(9.9);
        input->SetIncrement(0.1);
        input->SetPrecision(1);
    }
    FDGOffsets = new TValueGrid(FCPOffset);
    FDGOffsets->setGeometry(ScaleDpi(10), ScaleDpi(84), ScaleDpi(376), ScaleDpi(64));
    // The upper row shows X, the lower one Y, so a column is one offset.
    FDGOffsets->SetRowCount(2);
    FDGOffsets->SetDefaultColWidth(ScaleDpi(36));
    FBtnOffAnzahl = MakePushButton(FCPOffset, QStringLiteral("Werteanzahl = Zeichenanzahl"), 10, 154, 186);
    FBtnOffZufall = MakePushButton(FCPOffset, QStringLiteral("Zufälliger Versatz"), 200, 154, 176);

    // The handlers are attached last because they reach across both panels: CPRotateChecked, for
    // one, updates both delete buttons, and all of these controls must exist by then.
    FCPRotate->OnChecked = [this](QObject*) { CPRotateChecked(); };
    FCPOffset->OnChecked = [this](QObject*) { CPOffsetChecked(); };
    FBtnRotInsert->OnClick = [this](QObject*) { BtnRotInsertClick(); };
    FBtnRotAdd->OnClick = [this](QObject*) { BtnRotAddClick(); };
    FBtnRotDelete->OnClick = [this](QObject*) { BtnRotDeleteClick(); };
    FBtnOffInsert->OnClick = [this](QObject*) { BtnOffInsertClick(); };
    FBtnOffAdd->OnClick = [this](QObject*) { BtnOffAddClick(); };
    FBtnOffDelete->OnClick = [this](QObject*) { BtnOffDeleteClick(); };
    QObject::connect(FBtnRotAnzahl, &QPushButton::clicked, this, [this] { BtnRotAnzahlClick(); });
    QObject::connect(FBtnRotZufall, &QPushButton::clicked, this, [this] { BtnRotZufallClick(); });
    QObject::connect(FBtnOffAnzahl, &QPushButton::clicked, this, [this] { BtnOffAnzahlClick(); });
    QObject::connect(FBtnOffZufall, &QPushButton::clicked, this, [this] { BtnOffZufallClick(); });
    FFIMaxRotate->OnChangeValue = [this](QObject*) { FIMaxRotateChange(); };
    FFIAktRotate->OnChangeValue = [this](QObject*) { FIAktRotateChange(); };
    FFIMaxOffsetX->OnChangeValue = [this](QObject*) { FIMaxOffsetXChange(); };
    FFIMaxOffsetY->OnChangeValue = [this](QObject*) { FIMaxOffsetYChange(); };
    FFIAktOffsetX->OnChangeValue = [this](QObject*) { FIAktOffsetXChange(); };
    FFIAktOffsetY->OnChangeValue = [this](QObject*) { FIAktOffsetYChange(); };
    for (TFloatInput* input :
         {FFIMaxRotate, FFIAktRotate, FFIMaxOffsetX, FFIMaxOffsetY, FFIAktOffsetX, FFIAktOffsetY}) {
        // Fires while text is being typed, before it need be a valid value, so it reports
        // OnChangeInput and leaves the target alone. The guard drops the text changes caused by
        // SetValue.
        input->OnChangeText = [this](QObject*) {
            if (!FChanging && OnChangeInput)
                OnChangeInput(this);
        };
        input->OnRangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
            ShowRangeError(this, Min, Max);
        };
    }
    // Both grids share this callback; DrawCell tells them apart by the Grid pointer.
    const auto drawCell = [this](TValueGrid* Grid, int32_t ACol, int32_t ARow, QPainter& Painter,
                                 const QRect& Rect,
                                 bool Selected) { DrawCell(Grid, ACol, ARow, Painter, Rect, Selected); };
    FDGRotates->OnDrawCell = drawCell;
    FDGOffsets->OnDrawCell = drawCell;
    // Selecting a column only shows its value. It changes nothing in the target and reports
    // nothing.
    FDGRotates->OnSelectCell = [this](TValueGrid*, int32_t) { ShowAktRotate(); };
    FDGOffsets->OnSelectCell = [this](TValueGrid*, int32_t) { ShowAktOffset(); };
    FDGRotates->OnColumnMoved = [this](TValueGrid*, int32_t From, int32_t To) { DGRotatesMoved(From, To); };
    FDGOffsets->OnColumnMoved = [this](TValueGrid*, int32_t From, int32_t To) { DGOffsetsMoved(From, To); };
}

// A unique_ptr needs the complete type to delete its object, and StyleZeichen.h is included here.
TFraTanzendeZeichen::~TFraTanzendeZeichen() = default;

// Wraps the style in an adapter, so that the handlers deal with one interface whatever is edited.
// The frame owns the adapter but not the style. With null there is no target: the getters then
// give false, 0 or empty lists and the handlers return early.
void TFraTanzendeZeichen::SetInfos(TSchriftInfo* Info)
{
    FInfo = Info;
    FFeld = nullptr;
    FStyleTarget = Info ? std::make_unique<TStyleZeichen>(*Info) : nullptr;
    FTarget = FStyleTarget.get();
    Load();
}

// Uses the caller's object directly as target and drops an adapter left from a style. Feld is not
// owned and must stay alive while it is bound.
void TFraTanzendeZeichen::SetInfos(TTanzendeZeichenFeld* Feld)
{
    FFeld = Feld;
    FInfo = nullptr;
    FStyleTarget.reset();
    FTarget = Feld;
    Load();
}

bool TFraTanzendeZeichen::GetCharRotate() const
{
    return FTarget && FTarget->CharRotate();
}

float TFraTanzendeZeichen::GetMaxRotate() const
{
    return FTarget ? FTarget->CharMaxRotate() : 0;
}

// A reference needs something to refer to, hence the static empty list when there is no target.
// Otherwise it may be the target's live list, so the handlers that alter values work on a copy.
const std::vector<float>& TFraTanzendeZeichen::GetRotates() const
{
    static const std::vector<float> none;
    return FTarget ? FTarget->CharRotates() : none;
}

bool TFraTanzendeZeichen::GetCharOffset() const
{
    return FTarget && FTarget->CharOffset();
}

float TFraTanzendeZeichen::GetMaxOffsetX() const
{
    return FTarget ? FTarget->CharMaxOffsetX() : 0;
}

float TFraTanzendeZeichen::GetMaxOffsetY() const
{
    return FTarget ? FTarget->CharMaxOffsetY() : 0;
}

const TPointFDynArray& TFraTanzendeZeichen::GetOffsets() const
{
    static const TPointFDynArray none;
    return FTarget ? FTarget->CharOffsets() : none;
}

// Shows the target without writing to it. For each grid the column count comes first, because
// SetCol rejects an index beyond it.
void TFraTanzendeZeichen::Load()
{
    FChanging = true;
    FCPRotate->SetChecked(GetCharRotate());
    FDGRotates->SetColCount(int32_t(GetRotates().size()));
    FDGRotates->SetLeftCol(0);
    FDGRotates->SetCol(0);
    // Called directly because SetCol(0) raises no event for an empty list, and the input would
    // keep the value of the previous target.
    ShowAktRotate();
    FFIMaxRotate->SetValue(GetMaxRotate());
    FCPOffset->SetChecked(GetCharOffset());
    FDGOffsets->SetColCount(int32_t(GetOffsets().size()));
    FDGOffsets->SetLeftCol(0);
    FDGOffsets->SetCol(0);
    ShowAktOffset();
    FFIMaxOffsetX->SetValue(GetMaxOffsetX());
    FFIMaxOffsetY->SetValue(GetMaxOffsetY());
    SetRowHeights();
    UpdateDeleteButtons();
    FDGRotates->update();
    FDGOffsets->update();
    FChanging = false;
}

// Keeps the scroll bar, which sits at the bottom of the grid, clear of the cells by taking its
// thickness off the fixed height. Unscaled and with a bar of 16, the single rotation row gets 40 -
// 16 = 24 and each offset row (64 - 16) / 2 = 24.
void TFraTanzendeZeichen::SetRowHeights()
{
    const int32_t sb = ScrollBarExtent();
    FDGRotates->SetDefaultRowHeight(ScaleDpi(40) - sb);
    FDGRotates->resize(FDGRotates->width(), ScaleDpi(40));
    FDGOffsets->SetDefaultRowHeight((ScaleDpi(64) - sb) / 2);
    FDGOffsets->resize(FDGOffsets->width(), ScaleDpi(64));
}

// The last value of a list cannot be deleted, so a button needs at least two values as well as an
// enabled panel.
void TFraTanzendeZeichen::UpdateDeleteButtons()
{
    FBtnRotDelete->setEnabled(FCPRotate->Enabled() && GetRotates().size() > 1);
    FBtnOffDelete->setEnabled(FCPOffset->Enabled() && GetOffsets().size() > 1);
}

// Shows the selected rotation, or 0 if the column has no value. FChanging keeps SetValue from
// being taken for an edit. The former state is restored instead of false, because Load calls this
// and needs the guard to stay set for its remaining steps.
void TFraTanzendeZeichen::ShowAktRotate()
{
    const bool changing = FChanging;
    FChanging = true;
    const int32_t col = FDGRotates->Col();
    const auto& values = GetRotates();
    FFIAktRotate->SetValue(col >= 0 && col < int32_t(values.size()) ? values[col] : 0);
    FChanging = changing;
}

// Works like ShowAktRotate for both coordinates, and also repaints the grid.
void TFraTanzendeZeichen::ShowAktOffset()
{
    const bool changing = FChanging;
    FChanging = true;
    const int32_t col = FDGOffsets->Col();
    const auto& values = GetOffsets();
    const TGPPointF p = col >= 0 && col < int32_t(values.size()) ? values[col] : TGPPointF{0, 0};
    FFIAktOffsetX->SetValue(p.X);
    FFIAktOffsetY->SetValue(p.Y);
    FDGOffsets->update();
    FChanging = changing;
}

int32_t TFraTanzendeZeichen::CharCount()
{
    return OnGetCharCount ? OnGetCharCount(this) : 4;
}

// Follows changes of a list or of a panel's check mark. The handlers of the maxima leave it out: a
// new maximum alters no existing value, only the random ones drawn later.
void TFraTanzendeZeichen::ResetChars()
{
    if (FTarget)
        FTarget->ResetTextChars();
}

void TFraTanzendeZeichen::Changed()
{
    if (OnChangeZeichen)
        OnChangeZeichen(this);
}

// X is drawn before Y, each within its own maximum.
TGPPointF TFraTanzendeZeichen::RandomOffset() const
{
    const float x = RandomZeichenWert(GetMaxOffsetX());
    const float y = RandomZeichenWert(GetMaxOffsetY());
    return {x, y};
}

// The button and the grid are refreshed before the guard, since they must also follow a check mark
// set by Load.
void TFraTanzendeZeichen::CPRotateChecked()
{
    UpdateDeleteButtons();
    FDGRotates->update();
    if (FChanging || !FTarget)
        return;
    FTarget->SetCharRotate(FCPRotate->Checked());
    ResetChars();
    Changed();
}

void TFraTanzendeZeichen::CPOffsetChecked()
{
    // As for the rotation, this part also runs while loading.
    UpdateDeleteButtons();
    FDGOffsets->update();
    if (FChanging || !FTarget)
        return;
    FTarget->SetCharOffset(FCPOffset->Checked());
    ResetChars();
    Changed();
}

void TFraTanzendeZeichen::BtnRotInsertClick()
{
    if (FChanging || !FTarget)
        return;
    const float value = RandomZeichenWert(GetMaxRotate());
    // Without a selection the column is negative, and the value goes to the front.
    const int32_t col = std::max(0, FDGRotates->Col());
    FTarget->CharRotatesInsert(value, col);
    ResetChars();
    // The count must grow before SetCol. The column index stays the same, yet SetCol is still
    // needed: its event puts the new value into the input.
    FDGRotates->SetColCount(int32_t(GetRotates().size()));
    FDGRotates->SetCol(col);
    UpdateDeleteButtons();
    Changed();
}

void TFraTanzendeZeichen::BtnRotAddClick()
{
    if (FChanging || !FTarget)
        return;
    const float value = RandomZeichenWert(GetMaxRotate());
    FTarget->CharRotatesAdd(value);
    ResetChars();
    FDGRotates->SetColCount(int32_t(GetRotates().size()));
    // Selects the new value at the end and scrolls it into view.
    FDGRotates->SetCol(FDGRotates->ColCount() - 1);
    UpdateDeleteButtons();
    Changed();
}

// Checks the length itself and does not rely on the disabled button.
void TFraTanzendeZeichen::BtnRotDeleteClick()
{
    if (FChanging || !FTarget || GetRotates().size() <= 1)
        return;
    const int32_t col = FDGRotates->Col();
    if (col < 0 || col >= int32_t(GetRotates().size()))
        return;
    FTarget->CharRotatesDelete(col);
    ResetChars();
    FDGRotates->SetColCount(int32_t(GetRotates().size()));
    // The value that moved up is selected; after deleting the last of five, index 4, the new last
    // one at index 3 is taken.
    FDGRotates->SetCol(std::min(col, FDGRotates->ColCount() - 1));
    UpdateDeleteButtons();
    Changed();
}

// Matches the number of values to the number of characters, with at least one left for an empty
// text. Existing values are kept when the list grows: from 3 to 7, the loop runs for i = 3 to 6
// and adds four random ones. An equal length counts as no change and is not reported.
void TFraTanzendeZeichen::BtnRotAnzahlClick()
{
    if (FChanging || !FTarget)
        return;
    const int32_t n = std::max(1, CharCount());
    const int32_t old = int32_t(GetRotates().size());
    if (n == old)
        return;
    if (n < old) {
        FTarget->CharRotatesAnzahl(n);
    } else {
        for (int32_t i = old; i < n; ++i) {
            const float value = RandomZeichenWert(GetMaxRotate());
            FTarget->CharRotatesAdd(value);
        }
    }
    ResetChars();
    FDGRotates->SetColCount(n);
    // SetCol is not called here, so no event would refresh the input.
    ShowAktRotate();
    UpdateDeleteButtons();
    Changed();
}

// Fills a copy and hands it over in one call. The length stays the same, so the column count and
// the delete button need no update.
void TFraTanzendeZeichen::BtnRotZufallClick()
{
    if (FChanging || !FTarget)
        return;
    std::vector<float> values = GetRotates();
    for (float& value : values)
        value = RandomZeichenWert(GetMaxRotate());
    FTarget->SetCharRotates(values);
    ResetChars();
    ShowAktRotate();
    FDGRotates->update();
    Changed();
}

void TFraTanzendeZeichen::BtnOffInsertClick()
{
    if (FChanging || !FTarget)
        return;
    const TGPPointF value = RandomOffset();
    // A negative column, meaning no selection, becomes the front here too.
    const int32_t col = std::max(0, FDGOffsets->Col());
    FTarget->CharOffsetsInsert(value, col);
    ResetChars();
    FDGOffsets->SetColCount(int32_t(GetOffsets().size()));
    FDGOffsets->SetCol(col);
    UpdateDeleteButtons();
    Changed();
}

void TFraTanzendeZeichen::BtnOffAddClick()
{
    if (FChanging || !FTarget)
        return;
    const TGPPointF value = RandomOffset();
    FTarget->CharOffsetsAdd(value);
    ResetChars();
    FDGOffsets->SetColCount(int32_t(GetOffsets().size()));
    // SetColCount has to come first, or the new last index would be rejected.
    FDGOffsets->SetCol(FDGOffsets->ColCount() - 1);
    UpdateDeleteButtons();
    Changed();
}

void TFraTanzendeZeichen::BtnOffDeleteClick()
{
    if (FChanging || !FTarget || GetOffsets().size() <= 1)
        return;
    const int32_t col = FDGOffsets->Col();
    if (col < 0 || col >= int32_t(GetOffsets().size()))
        return;
    FTarget->CharOffsetsDelete(col);
    ResetChars();
    FDGOffsets->SetColCount(int32_t(GetOffsets().size()));
    // Keeps the selection in place, or moves it to the new last offset if the last one was
    // deleted.
    FDGOffsets->SetCol(std::min(col, FDGOffsets->ColCount() - 1));
    UpdateDeleteButtons();
    Changed();
}

// Follows the same steps as BtnRotAnzahlClick; each added offset draws both coordinates anew.
void TFraTanzendeZeichen::BtnOffAnzahlClick()
{
    if (FChanging || !FTarget)
        return;
    const int32_t n = std::max(1, CharCount());
    const int32_t old = int32_t(GetOffsets().size());
    if (n == old)
        return;
    if (n < old) {
        FTarget->CharOffsetsAnzahl(n);
    } else {
        for (int32_t i = old; i < n; ++i) {
            const TGPPointF value = RandomOffset();
            FTarget->CharOffsetsAdd(value);
        }
    }
    ResetChars();
    FDGOffsets->SetColCount(n);
    ShowAktOffset();
    UpdateDeleteButtons();
    Changed();
}

// Replaces each offset but keeps their number, again through a copy written back at once.
void TFraTanzendeZeichen::BtnOffZufallClick()
{
    if (FChanging || !FTarget)
        return;
    TPointFDynArray values = GetOffsets();
    for (TGPPointF& value : values)
        value = RandomOffset();
    FTarget->SetCharOffsets(values);
    ResetChars();
    ShowAktOffset();
    FDGOffsets->update();
    Changed();
}

void TFraTanzendeZeichen::FIMaxRotateChange()
{
    if (FChanging || !FTarget)
        return;
    const auto value = float(FFIMaxRotate->Value());
    // An event that brings the same value is dropped, so it does not count as a change.
    if (value == GetMaxRotate())
        return;
    FTarget->SetCharMaxRotate(value);
    Changed();
}

// Writes the input into the selected column by way of a copy of the whole list. Nothing happens if
// the column has no value or the value is the same.
void TFraTanzendeZeichen::FIAktRotateChange()
{
    if (FChanging || !FTarget)
        return;
    const int32_t col = FDGRotates->Col();
    std::vector<float> values = GetRotates();
    if (col < 0 || col >= int32_t(values.size()) || values[col] == float(FFIAktRotate->Value()))
        return;
    values[col] = float(FFIAktRotate->Value());
    FTarget->SetCharRotates(values);
    ResetChars();
    FDGRotates->update();
    Changed();
}

void TFraTanzendeZeichen::FIMaxOffsetXChange()
{
    if (FChanging || !FTarget)
        return;
    // Narrowed to float before the comparison, because the stored maximum is a float: 0.1 as a
    // double does not equal 0.1f and would look like a change.
    const auto value = float(FFIMaxOffsetX->Value());
    if (value == GetMaxOffsetX())
        return;
    FTarget->SetCharMaxOffsetX(value);
    Changed();
}

void TFraTanzendeZeichen::FIMaxOffsetYChange()
{
    if (FChanging || !FTarget)
        return;
    const auto value = float(FFIMaxOffsetY->Value());
    if (value == GetMaxOffsetY())
        return;
    FTarget->SetCharMaxOffsetY(value);
    Changed();
}

void TFraTanzendeZeichen::FIAktOffsetXChange()
{
    if (FChanging || !FTarget)
        return;
    const int32_t col = FDGOffsets->Col();
    TPointFDynArray values = GetOffsets();
    if (col < 0 || col >= int32_t(values.size()) || values[col].X == float(FFIAktOffsetX->Value()))
        return;
    // Only X is replaced; Y keeps the value from the copy.
    values[col].X = float(FFIAktOffsetX->Value());
    FTarget->SetCharOffsets(values);
    FTarget->ResetTextChars();
    // This handler and the one for Y also invalidate the target, which the rotation handler does
    // not do.
    FTarget->Invalidate();
    FDGOffsets->update();
    Changed();
}

void TFraTanzendeZeichen::FIAktOffsetYChange()
{
    if (FChanging || !FTarget)
        return;
    const int32_t col = FDGOffsets->Col();
    TPointFDynArray values = GetOffsets();
    if (col < 0 || col >= int32_t(values.size()) || values[col].Y == float(FFIAktOffsetY->Value()))
        return;
    // The counterpart for the lower row; X is left as it was.
    values[col].Y = float(FFIAktOffsetY->Value());
    FTarget->SetCharOffsets(values);
    FTarget->ResetTextChars();
    FTarget->Invalidate();
    FDGOffsets->update();
    Changed();
}

void TFraTanzendeZeichen::DGRotatesMoved(int32_t FromIndex, int32_t ToIndex)
{
    if (FChanging || !FTarget)
        return;
    const int32_t n = int32_t(GetRotates().size());
    // The indices come from the columns of the grid, so they are checked against the list itself
    // before it is touched.
    if (FromIndex < 0 || FromIndex >= n || ToIndex < 0 || ToIndex >= n)
        return;
    FTarget->CharRotatesMove(FromIndex, ToIndex);
    ResetChars();
    // The selection follows the moved value. The count is unchanged, so SetCol accepts the index,
    // and its event refreshes the input.
    FDGRotates->SetCol(ToIndex);
    Changed();
}

void TFraTanzendeZeichen::DGOffsetsMoved(int32_t FromIndex, int32_t ToIndex)
{
    if (FChanging || !FTarget)
        return;
    const int32_t n = int32_t(GetOffsets().size());
    if (FromIndex < 0 || FromIndex >= n || ToIndex < 0 || ToIndex >= n)
        return;
    FTarget->CharOffsetsMove(FromIndex, ToIndex);
    ResetChars();
    // Here too the dragged offset stays selected, and its coordinates are shown again.
    FDGOffsets->SetCol(ToIndex);
    Changed();
}

void TFraTanzendeZeichen::DrawCell(TValueGrid* Grid, int32_t ACol, int32_t ARow, QPainter& Painter,
                                   const QRect& Rect, bool Selected)
{
    const QPalette& pal = Grid->palette();
    QColor back = pal.color(QPalette::Base);
    QColor text = pal.color(QPalette::Text);
    // Tested before the selection, so a disabled grid shows no highlighted column.
    if (!Grid->isEnabled()) {
        text = pal.color(QPalette::Disabled, QPalette::Text);
    } else if (Selected) {
        back = pal.color(QPalette::Highlight);
        text = pal.color(QPalette::HighlightedText);
    }
    Painter.fillRect(Rect, back);
    float value = 0;
    if (Grid == FDGRotates) {
        const auto& values = GetRotates();
        // The background is already filled, so a column without a value stays blank instead of
        // reading past the end of the list.
        if (ACol >= int32_t(values.size()))
            return;
        value = values[ACol];
    } else {
        const auto& values = GetOffsets();
        if (ACol >= int32_t(values.size()))
            return;
        // Row 0 is X, row 1 Y.
        value = ARow == 0 ? values[ACol].X : values[ACol].Y;
    }
    Painter.setFont(Grid->font());
    Painter.setPen(text);
    // Right-aligned with a margin of two pixels and one decimal, which fits the steps of a tenth
    // in the values.
    Painter.drawText(Rect.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                     FormatFloatLocale(double(value), 1, false));
}
