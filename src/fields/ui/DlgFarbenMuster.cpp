/*
 * Edits a list of colours held in FColors, with the grid, the colour box and the preview as views
 * of it. Load fills the list and the inputs from a motif, and Store writes them back. Changes to
 * the number of colours go through Rebuild, which resizes the grid and refreshes the dependent
 * controls. Recolouring and moving keep the count and merely repaint. Spacing and oscillation live
 * in their own controls until Store or the preview reads them.
 */
#include "fields/ui/DlgFarbenMuster.h"
#include "platform/win/QtTypes.h"

#include "controls/DlgColors.h"
#include "controls/DrawGrid.h"
#include "fields/FeldRahmen_Symbole.h"
#include "fields/ui/RahmenDlgParts.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "platform/win/Canvas.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Bounds on the number of colours, kept by the button states and again by the click methods, which
// can be called directly. Load tops a shorter list up to the minimum.
constexpr int32_t FarbenMusterMin = 2;
constexpr int32_t FarbenMusterMax = 8;
constexpr ARGB FarbenMusterBlack = 0xFF000000u;

// The sequence the drawing uses: with oscillation and more than two colours, back again.
std::vector<ARGB> FarbenMusterSequence(const std::vector<ARGB>& Colors, bool Oszilliert)
{
    // The way back leaves out both ends, because the sequence repeats and they would otherwise
    // appear twice in a row: A B C D becomes A B C D C B, followed by A again. Two colours already
    // alternate, so they stay as they are.
    std::vector<ARGB> list = Colors;
    if (Oszilliert && Colors.size() > 2)
        for (size_t i = Colors.size() - 2; i > 0; --i)
            list.push_back(Colors[i]);
    return list;
}

} // namespace

std::function<int32_t(TDlgFarbenMuster* Dialog)> TDlgFarbenMuster::RunModal = [](TDlgFarbenMuster* Dialog) {
    return Dialog->exec();
};

TDlgFarbenMuster::TDlgFarbenMuster(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Verlaufs-Farbmuster bearbeiten ..."));
    setProperty("HelpContext", HelpCtx::FarbenMuster);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(420), ScaleDpi(330));

    SGColors = new TDrawGrid(this);
    // Row 0 holds the column numbers, row 1 the colours; each column stands for the entry of
    // FColors with the same index.
    SGColors->SetRowCount(2);
    SGColors->SetFixedRows(1);
    SGColors->SetDefaultColWidth(ScaleDpi(41));
    SGColors->SetRowHeights(0, ScaleDpi(20));
    SGColors->SetRowHeights(1, ScaleDpi(36));
    SGColors->SetColMoving(true);
    SetScaledGeometry(SGColors, 8, 8, 404, 76);
    SGColors->OnDrawCell = [this](TDrawGrid*, int32_t ACol, int32_t ARow, const TRect& Rect, TGridDrawState State) {
        PaintCell(ACol, ARow, ToQRect(Rect), (State & gdSelected) != 0);
    };
    SGColors->OnSelectCell = [this](TDrawGrid*, int32_t ACol, int32_t, bool&) {
        if (ACol >= 0 && ACol < int32_t(FColors.size()))
            CBColor->SetGPColor(FColors[size_t(ACol)]);
    };
    // Dragging a column changes the grid alone, so the list has to be reordered in step or the
    // swatches would no longer match their columns.
    SGColors->OnColumnMoved = [this](TDrawGrid*, int32_t From, int32_t To) { MoveColor(From, To); };

    MakeLabel(this, QStringLiteral("Aktuell ausgewählte Farbe:"), 8, 94, 150);
    CBColor = new TPelColorBox(this);
    SetScaledGeometry(CBColor, 160, 90, 110, 30);
    CBColor->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha, this);
    };
    CBColor->OnChanged = [this](QObject*) { ColorChanged(); };

    BtnAdd = new TImgButton(this);
    BtnAdd->SetCaption(QStringLiteral("Farbe hinzufügen"));
    SetScaledGeometry(BtnAdd, 8, 128, 130, 25);
    BtnInsert = new TImgButton(this);
    BtnInsert->SetCaption(QStringLiteral("Farbe einfügen"));
    SetScaledGeometry(BtnInsert, 144, 128, 130, 25);
    BtnRemove = new TImgButton(this);
    BtnRemove->SetCaption(QStringLiteral("Farbe entfernen"));
    SetScaledGeometry(BtnRemove, 280, 128, 130, 25);
    QObject::connect(BtnAdd, &QAbstractButton::clicked, this, [this] { AddClick(); });
    QObject::connect(BtnInsert, &QAbstractButton::clicked, this, [this] { InsertClick(); });
    QObject::connect(BtnRemove, &QAbstractButton::clicked, this, [this] { RemoveClick(); });

    MakeLabel(this, QStringLiteral("Abstand der einzelnen Farben:"), 8, 166, 170);
    FIAbstand = MakeRahmenFloatInput(this, 1.0, 50.0, 1.0, 180, 162);
    MakeLabel(this, QStringLiteral("mm"), 254, 166, 30);
    CBOszilliert = new TMyCheckBox(this);
    CBOszilliert->setText(QStringLiteral("Oszillierend"));
    SetScaledGeometry(CBOszilliert, 290, 164, 120, 20);
    // The check box itself holds the state and PreviewStrips reads it from there, so a repaint is
    // enough.
    QObject::connect(CBOszilliert, &QAbstractButton::clicked, this, [this] { PBPreview->update(); });

    PBPreview = new TPaintBox(this, [this](QPainter& Painter) { PaintPreview(Painter); });
    SetScaledGeometry(PBPreview, 8, 194, 404, 90);

    const TEditorButtons buttons = MakeEditorButtons(this, 148, 296, HelpCtx::FarbenMuster);
    BtnUebernehmen = buttons.Uebernehmen;
    BtnVerwerfen = buttons.Verwerfen;
}

TDlgFarbenMuster::~TDlgFarbenMuster() = default;

// The dialog works on its own copy of the values, so the motif stays untouched unless the result
// is 6. A null motif gives false without showing a form.
bool TDlgFarbenMuster::Execute(TRMusterInfo* MusterInfo)
{
    if (!MusterInfo)
        return false;
    TDlgFarbenMuster dlg(QApplication::activeWindow());
    dlg.Load(*MusterInfo);
    if (RunModal(&dlg) != 6)
        return false;
    dlg.Store(*MusterInfo);
    return true;
}

void TDlgFarbenMuster::Load(const TRMusterInfo& Info)
{
    FColors = Info.Colors();
    if (FColors.size() < size_t(FarbenMusterMin))
        FColors.resize(size_t(FarbenMusterMin), FarbenMusterBlack);
    // The motif keeps the spacing in tenths of a millimetre, the input shows millimetres: 55
    // appears as 5.5, and Store multiplies by ten again.
    FIAbstand->SetValue(Info.ColorWidth() / 10.0);
    CBOszilliert->setChecked(Info.Oszilated());
    Rebuild(0);
}

void TDlgFarbenMuster::Store(TRMusterInfo& Info) const
{
    Info.SetColors(FColors);
    // nearest whole tenth, halves to the even neighbour
    Info.SetColorWidth(float(std::nearbyint(FIAbstand->Value() * 10.0)));
    Info.SetOszilated(CBOszilliert->isChecked());
    Info.SetColored(true);
}

// Needed after each change of the colour count. The column count is set before the column, so that
// the new index exists, and Current is clamped into the list. The clamp relies on a list that is
// not empty, which the minimum of two colours ensures.
void TDlgFarbenMuster::Rebuild(int32_t Current)
{
    SGColors->SetColCount(int32_t(FColors.size()));
    SGColors->SetCol(std::clamp(Current, 0, int32_t(FColors.size()) - 1));
    ShowCurrent();
    UpdateButtons();
    SGColors->viewport()->update();
    PBPreview->update();
}

void TDlgFarbenMuster::ShowCurrent()
{
    const int32_t col = SGColors->Col();
    if (col >= 0 && col < int32_t(FColors.size()))
        CBColor->SetGPColor(FColors[size_t(col)]);
}

void TDlgFarbenMuster::UpdateButtons()
{
    const auto n = int32_t(FColors.size());
    BtnAdd->setEnabled(n < FarbenMusterMax);
    BtnInsert->setEnabled(n < FarbenMusterMax);
    BtnRemove->setEnabled(n > FarbenMusterMin);
}

// Appends black, makes it the current column and then opens the colour choice for it. The order
// matters, because ColorChanged writes to the current column. If the choice is declined, the black
// entry stays.
void TDlgFarbenMuster::AddClick()
{
    if (int32_t(FColors.size()) >= FarbenMusterMax)
        return;
    FColors.push_back(FarbenMusterBlack);
    Rebuild(int32_t(FColors.size()) - 1);
    CBColor->BtnClick();
}

void TDlgFarbenMuster::InsertClick()
{
    if (int32_t(FColors.size()) >= FarbenMusterMax)
        return;
    // The new colour goes in front of the current one and takes over its index; without a current
    // column it goes to the front.
    const int32_t col = std::max(0, SGColors->Col());
    FColors.insert(FColors.begin() + col, FarbenMusterBlack);
    Rebuild(col);
    CBColor->BtnClick();
}

void TDlgFarbenMuster::RemoveClick()
{
    const int32_t col = SGColors->Col();
    if (int32_t(FColors.size()) <= FarbenMusterMin || col < 0)
        return;
    FColors.erase(FColors.begin() + col);
    // The selection keeps its index and so moves on to the following colour. After the last one is
    // removed it falls back: removing index 4 of five colours selects min(4, 3) = 3.
    Rebuild(std::min(col, int32_t(FColors.size()) - 1));
}

void TDlgFarbenMuster::ColorChanged()
{
    const int32_t col = SGColors->Col();
    if (col < 0 || col >= int32_t(FColors.size()))
        return;
    FColors[size_t(col)] = CBColor->GetGPColor();
    SGColors->viewport()->update();
    PBPreview->update();
}

// To is the index in the finished order, so it needs no correction after the erase. With A B C D,
// moving 0 to 2 erases to B C D and inserts to B C A D; moving 3 to 1 gives A D B C.
void TDlgFarbenMuster::MoveColor(int32_t From, int32_t To)
{
    const auto n = int32_t(FColors.size());
    if (From < 0 || To < 0 || From >= n || To >= n || From == To)
        return;
    const ARGB moved = FColors[size_t(From)];
    FColors.erase(FColors.begin() + From);
    FColors.insert(FColors.begin() + To, moved);
    SGColors->viewport()->update();
    PBPreview->update();
}

std::vector<std::pair<ARGB, ARGB>> TDlgFarbenMuster::PreviewStrips() const
{
    const std::vector<ARGB> list = FarbenMusterSequence(FColors, CBOszilliert->isChecked());
    const size_t m = list.size();
    std::vector<std::pair<ARGB, ARGB>> strips;
    // The modulo joins the last colour to the first, as in the repeating pattern. Three colours
    // without oscillation give six strips: 0-1, 1-2, 2-0 and the same again.
    for (size_t k = 0; k < 2 * m; ++k)
        strips.emplace_back(list[k % m], list[(k + 1) % m]);
    return strips;
}

void TDlgFarbenMuster::PaintCell(int32_t ACol, int32_t ARow, const QRect& Rect, bool Selected)
{
    QPainter* painter = SGColors->Canvas() ? SGColors->Canvas()->Handle() : nullptr;
    if (!painter)
        return;
    if (ARow == 0) {
        QLinearGradient gradient(Rect.topLeft(), Rect.bottomLeft());
        gradient.setColorAt(0, QColor(250, 250, 250));
        gradient.setColorAt(1, QColor(210, 210, 210));
        painter->fillRect(Rect, gradient);
        painter->setPen(QColor(160, 160, 160));
        painter->drawRect(Rect.adjusted(0, 0, -1, -1));
        painter->setPen(Qt::black);
        painter->drawText(Rect, Qt::AlignCenter, QStringLiteral("%1.").arg(ACol + 1));
        return;
    }
    painter->fillRect(Rect, Selected ? palette().highlight() : palette().base());
    // The insets leave a two pixel edge in the selection colour, then a white ring, with the
    // swatch inside both.
    const QRect inner = Rect.adjusted(2, 2, -2, -2);
    painter->fillRect(inner, Qt::white);
    if (ACol < 0 || ACol >= int32_t(FColors.size()))
        return;
    const QRect swatch = inner.adjusted(2, 2, -2, -2);
    const ARGB color = FColors[size_t(ACol)];
    // A colour that is not fully opaque is laid over a checker pattern, which makes its
    // transparency visible.
    if ((color >> 24) != 0xFF)
        PaintChecker(*painter, swatch);
    painter->fillRect(swatch, QColor::fromRgba(color));
}

void TDlgFarbenMuster::PaintPreview(QPainter& Painter)
{
    const QRect all = PBPreview->rect();
    Painter.fillRect(all, Qt::white);
    Painter.setPen(QColor(128, 128, 128));
    Painter.drawRect(all.adjusted(0, 0, -1, -1));
    const QRect inner = all.adjusted(5, 5, -5, -5);
    const std::vector<std::pair<ARGB, ARGB>> strips = PreviewStrips();
    if (strips.empty())
        return;
    // Whole pixel widths let the strips meet without gaps. An inner width of 394 gives 40 for four
    // strips (98, capped) and 14 for the 28 strips of eight oscillating colours. A width of zero
    // means there is no room, and nothing more is drawn.
    const int32_t w = std::min(40, inner.width() / int32_t(strips.size()));
    if (w <= 0)
        return;
    // The checker goes down first over the full run of strips, so that translucent blends show it
    // through.
    PaintChecker(Painter, QRectF(inner.left(), inner.top(), w * int32_t(strips.size()), inner.height()));
    for (size_t k = 0; k < strips.size(); ++k)
        PaintBlend(Painter, QRectF(inner.left() + int32_t(k) * w, inner.top(), w, inner.height()), strips[k].first,
                   strips[k].second);
}
