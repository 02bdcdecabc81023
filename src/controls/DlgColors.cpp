/*
 * Runs a modal colour picker with three pages: a keyboard-driven palette grid, a hue and shade
 * field with a slider and a screen pipette, and a colour wheel with HSV and RGB controls. An
 * Execute overload builds the dialog, loads the start colour through InitDialog, runs it and turns
 * the result code back into a colour. Handlers write the chosen components into the shared fields
 * FAktColor, FColorH/S/V and FColorR/G/B, then call UpdateControls and UpdateErweitert to refresh
 * the views. Opacity travels apart in FColorA and is joined to the colour again for previews, the
 * recent list and the result. The value panels, the previews and the recent swatches exist once
 * and move to the page that is shown.
 */
#include "controls/DlgColors.h"

#include "controls/ColorCtrls.h"
#include "controls/MyTabCtrls.h"
#include "controls/ZoomTrackBar.h"
#include "graphics/GdiPBlendFill.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/RykCtrl.h"
#include "graphics/Colors.h"
#include "graphics/CustomColors.h"
#include "graphics/GPColors.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/MouseCapture.h"
#include "platform/win/QtTypes.h"
#include "platform/win/ScreenCursor.h"
#include "platform/win/ScreenPixel.h"
#include "platform/win/SysColors.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cmath>

// Points to the dialog whose Execute is running and is null while none runs. It owns nothing;
// TRunningDialog sets and restores it.
TDlgColors* DlgColors = nullptr;

namespace {

constexpr int32_t CursorPipette = 107;
// These codes go to done() and are compared in Execute. QDialog itself ends with 0 on Escape or
// the close box, which matches neither OK nor No and so counts as a cancel.
constexpr int32_t ColorDlgOK = 1;
constexpr int32_t ColorDlgCancel = 2;
constexpr int32_t ColorDlgNo = 7;

// #RRGGBB as the TColor of that colour.
constexpr TColor C(uint32_t Rgb)
{
    // A TColor holds red in the lowest byte, so red and blue change places and green stays:
    // 0xFF4500 becomes 0x0045FF.
    return ((Rgb >> 16) & 0xFF) | (Rgb & 0xFF00) | ((Rgb & 0xFF) << 16);
}

QRgb RgbOfHsvBytes(uint8_t H, uint8_t Sat, uint8_t V)
{
    uint8_t r, g, b;
    HSVToRGB(H, Sat, V, r, g, b);
    return qRgb(r, g, b);
}

// Maps degrees to the byte scale of HSVToRGB: 120 gives 85 and 360 gives 255. The clamp keeps the
// cast from wrapping when a hue lies outside 0 to 360.
uint8_t HueByte(int32_t Hue)
{
    return uint8_t(std::clamp(Round(Hue / 360.0 * 255), 0, 255));
}

// A mouse position in bitmap units (the bitmaps are made for 96 DPI).
int32_t Unscaled(int32_t Value)
{
    // At 144 DPI the position 192 gives 192 * 96 / 144 = 128. A resolution of zero or less returns
    // the value as it is, which also avoids dividing by zero.
    return ScreenPPI == 96 || ScreenPPI <= 0 ? Value : Round(Value * 96.0 / ScreenPPI);
}

// Makes a dialog the running one for the time of an Execute.
class TRunningDialog
{
public:
    // The former pointer is kept rather than assumed null, so a dialog opened while another one
    // runs hands the role back when it ends.
    explicit TRunningDialog(TDlgColors* Dlg) : FPrevious(DlgColors) { DlgColors = Dlg; }
    ~TRunningDialog() { DlgColors = FPrevious; }
    // A copy would restore the pointer a second time, at the end of its own life, so copying is
    // ruled out.
    TRunningDialog(const TRunningDialog&) = delete;
    TRunningDialog& operator=(const TRunningDialog&) = delete;

private:
    TDlgColors* FPrevious;
};

// A recent-colour swatch: its tag is the colour.
class TUsedColorPanel : public TPelPanel
{
public:
    explicit TUsedColorPanel(QWidget* AOwner, ARGB AColor) : TPelPanel(AOwner), Color(AColor) {}
    ARGB Color;
    std::function<void(TUsedColorPanel*)> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The click counts on release and only inside the swatch, so a user can press, drag away
        // and let go without choosing the colour.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
            OnClick(this);
    }
};

} // namespace

// The position is part of the meaning: the column index is the letter A to M and the row index the
// digit 0 to 9, with "-" for the last row. Moving an entry changes the key that selects it. Column
// C in row 0, for example, is the pure red 0xFF0000.
const std::array<std::array<TColor, PaletteCols>, PaletteRows> PaletteColors = {{
    {C(0x800000), C(0x8B0000), C(0xFF0000), C(0xFF4500), C(0xB22222), C(0xDC143C), C(0xFF6347), C(0xFF7F50),
     C(0xCD5C5C), C(0xFA8072), C(0xE9967A), C(0xFFA07A), C(0xF08080)},
    {C(0xBC8F8F), C(0xFFE4E1), C(0xFFF0F5), C(0x8B4513), C(0xA0522D), C(0xA52A2A), C(0xD2691E), C(0xB8860B),
     C(0xCD853F), C(0xDAA520), C(0xD2B48C), C(0xFFDEAD), C(0xF5DEB3)},
    {C(0xFFE4B5), C(0xFFE4C4), C(0xFFEBCD), C(0xFAEBD7), C(0xF5F5DC), C(0xFAF0E6), C(0xFF8000), C(0xFF8C00),
     C(0xFFA500), C(0xF4A460), C(0xFFD700), C(0xF0E68C), C(0xFFFF00)},
    {C(0xEEE8AA), C(0xFFFACD), C(0xFAFAD2), C(0xFFEFD5), C(0xFFDAB9), C(0xFFF8DC), C(0xFFFFE0), C(0xFFF5EE),
     C(0xFDF5E6), C(0xDED887), C(0xBDB76B), C(0xBFBF00), C(0x808000)},
    {C(0x006400), C(0x6B8E23), C(0x556B2F), C(0x008000), C(0x228B22), C(0x2E8B57), C(0x3CB371), C(0x32CD32),
     C(0x9ACD32), C(0x90EE90), C(0x00FA9A), C(0x98FB98), C(0x7CFC00)},
    {C(0x00FF00), C(0xADFF2F), C(0x7FFF00), C(0x00FF7F), C(0x7FFF7F), C(0x8FBC8B), C(0xF0FFF0), C(0xE6E6FA),
     C(0xF5FFFA), C(0xF0F8FF), C(0x008080), C(0x008B8B), C(0x5F9EA0)},
    {C(0x20B2AA), C(0x66CDAA), C(0x48D1CC), C(0x40E0D0), C(0x00CED1), C(0x87CEFA), C(0x87CEEB), C(0x7FFFD4),
     C(0x00F0F0), C(0x00FFFF), C(0xAFEEEE), C(0xE0FFFF), C(0xF0FFFF)},
    {C(0x191970), C(0x000080), C(0x00008B), C(0x483D8B), C(0x0000CD), C(0x6A5ACD), C(0x4682B4), C(0x0000FF),
     C(0x4169E1), C(0x7B68EE), C(0x6495ED), C(0xADD8E6), C(0x1E90FF)},
    {C(0x00BFFF), C(0xB0C4DE), C(0xB0E0E6), C(0x9370DB), C(0x8A2BE2), C(0x4B0082), C(0x800080), C(0x8B008B),
     C(0x9932CC), C(0x9400D3), C(0xBA55D3), C(0xFF00FF), C(0xDA70D6)},
    {C(0xEE82EE), C(0xDDA0DD), C(0xD8BFD8), C(0xFFB6C1), C(0xFFC0CB), C(0xFF69B4), C(0xDB7093), C(0xFF1493),
     C(0xC71585), C(0xDCDCDC), C(0xFFFAF0), C(0xF8F8FF), C(0xFFFFF0)},
    {C(0x000000), C(0x2F4F4F), C(0x555555), C(0x808080), C(0x708090), C(0x778899), C(0xA9A9A9), C(0xC0C0C0),
     C(0xD3D3D3), C(0xEEEEEE), C(0xF5F5F5), C(0xFFFAFA), C(0xFFFFFF)},
}};

// Draws the field of all hues once, on the first call, and hands out the same image afterwards. x
// is the hue byte. The upper half runs from white to the full colour by raising the saturation (y
// = 64 gives 128), the lower half darkens it by lowering the value (y = 192 gives 127).
// SetFromFarbraum and FarbraumMarker rely on this layout and must change together with it.
const QImage& ColorSpaceBitmap()
{
    static const QImage Bitmap = [] {
        QImage Img(256, 256, QImage::Format_RGB32);
        for (int32_t y = 0; y < 256; ++y) {
            auto* Line = reinterpret_cast<QRgb*>(Img.scanLine(y));
            for (int32_t x = 0; x < 256; ++x)
                Line[x] = y < 128 ? RgbOfHsvBytes(uint8_t(x), uint8_t(2 * y), 255)
                                  : RgbOfHsvBytes(uint8_t(x), 255, uint8_t(255 - 2 * (y - 128)));
        }
        return Img;
    }();
    return Bitmap;
}

// ---------------------------------------------------------------- TPaletteGrid

TPaletteGrid::TPaletteGrid(QWidget* AOwner) : QWidget(AOwner)
{
    // Strong focus lets both Tab and a click give the grid the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

void TPaletteGrid::SetColCount(int32_t Value)
{
    // Only added columns get the width of 20; columns that stay keep theirs. A negative count
    // empties the grid.
    FColWidths.resize(size_t(std::max(Value, 0)), 20);
    update();
}

void TPaletteGrid::SetRowCount(int32_t Value)
{
    FRowHeights.resize(size_t(std::max(Value, 0)), 20);
    update();
}

int32_t TPaletteGrid::ColWidth(int32_t Col) const
{
    // An index outside the grid has width 0, so CellRect gives an empty rectangle for it instead
    // of reading past the vector.
    return Col >= 0 && Col < ColCount() ? FColWidths[size_t(Col)] : 0;
}

void TPaletteGrid::SetColWidth(int32_t Col, int32_t Value)
{
    // Stores the width without asking for a repaint, and ignores an index outside the grid.
    // BuildPageStandard sets the widths before the grid is first painted.
    if (Col >= 0 && Col < ColCount())
        FColWidths[size_t(Col)] = Value;
}

int32_t TPaletteGrid::RowHeight(int32_t Row) const
{
    return Row >= 0 && Row < RowCount() ? FRowHeights[size_t(Row)] : 0;
}

void TPaletteGrid::SetRowHeight(int32_t Row, int32_t Value)
{
    if (Row >= 0 && Row < RowCount())
        FRowHeights[size_t(Row)] = Value;
}

QRect TPaletteGrid::CellRect(int32_t Col, int32_t Row) const
{
    // The origin is the sum of the sizes before the cell. With widths of 20, 4, 20 column 2 starts
    // at x = 24.
    int32_t x = 0, y = 0;
    for (int32_t c = 0; c < Col && c < ColCount(); ++c)
        x += FColWidths[size_t(c)];
    for (int32_t r = 0; r < Row && r < RowCount(); ++r)
        y += FRowHeights[size_t(r)];
    return QRect(x, y, ColWidth(Col), RowHeight(Row));
}

bool TPaletteGrid::MouseToCell(const QPoint& Pos, int32_t& Col, int32_t& Row) const
{
    // Column and row are searched apart, so a point right of the last column can still yield a
    // valid row. The side that misses stays -1, and DGColorsMouseDown counts on that because it
    // does not look at the return value.
    Col = -1;
    Row = -1;
    int32_t x = 0;
    for (int32_t c = 0; c < ColCount(); ++c) {
        // The interval includes its left edge and excludes its right one, so a point on a shared
        // edge belongs to exactly one column. With widths of 20 and 4, x = 20 falls into column 1.
        if (Pos.x() >= x && Pos.x() < x + FColWidths[size_t(c)]) {
            Col = c;
            break;
        }
        x += FColWidths[size_t(c)];
    }
    int32_t y = 0;
    for (int32_t r = 0; r < RowCount(); ++r) {
        if (Pos.y() >= y && Pos.y() < y + FRowHeights[size_t(r)]) {
            Row = r;
            break;
        }
        y += FRowHeights[size_t(r)];
    }
    return Col >= 0 && Row >= 0;
}

void TPaletteGrid::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    // The whole widget is filled first, because the cells need not cover it: the palette grid's
    // cells take 332 by 284 units of its 342 by 296.
    Painter.fillRect(rect(), ToQColor(clBtnFace));
    if (!OnDrawCell)
        return;
    for (int32_t r = 0; r < RowCount(); ++r)
        for (int32_t c = 0; c < ColCount(); ++c)
            OnDrawCell(Painter, c, r, CellRect(c, r));
}

void TPaletteGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    // The shift state is passed as 0, so a handler learns nothing about modifier keys here.
    // Buttons other than right and middle are reported as left.
    if (OnMouseDown)
        OnMouseDown(e->button() == Qt::RightButton    ? mbRight
                    : e->button() == Qt::MiddleButton ? mbMiddle
                                                      : mbLeft,
                    0, int32_t(e->position().x()), int32_t(e->position().y()));
}

void TPaletteGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends a double click in place of the second press, so the press handling is run by hand.
    // It has to come first, because DGColorsDblClick reads the cell that the press handler stores.
    mousePressEvent(e);
    if (OnDblClick)
        OnDblClick();
}

// ---------------------------------------------------------------- TColorFlowPanel

TColorFlowPanel::TColorFlowPanel(QWidget* AOwner) : QWidget(AOwner) {}

// Places the children from left to right in their order of creation and starts a new row when the
// next one would not fit. At 96 DPI and a width of 301, swatches of 53 by 24 stand at x = 3, 59,
// 115, 171 and 227; the sixth would end beyond the edge and goes to x = 3, y = 30.
void TColorFlowPanel::Relayout()
{
    const int32_t Margin = ScaleDpi(3);
    int32_t x = Margin, y = Margin, RowH = 0;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // isHidden asks whether the child itself is hidden, not whether it is on screen. That lets
        // CreateUsedColorPanels lay out the swatches before the dialog is shown.
        if (!w || w->isHidden())
            continue;
        const QSize sz = w->size();
        // The test for x > Margin keeps a child that is wider than the panel in its row, since
        // wrapping it would only leave an empty row.
        if (x > Margin && x + sz.width() + Margin > width()) {
            x = Margin;
            y += RowH + Margin;
            RowH = 0;
        }
        w->move(x, y);
        x += sz.width() + Margin;
        RowH = std::max(RowH, sz.height());
    }
}

void TColorFlowPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Relayout();
}

// ---------------------------------------------------------------- TDlgColors

TDlgColors::TDlgColors(QWidget* Parent) : QDialog(Parent)
{
    FormCreate();
}

TDlgColors::~TDlgColors()
{
    // The mouse capture and the screen cursor reach beyond this window, so a dialog destroyed in
    // the middle of a pick has to give both back.
    if (FPipetteActive) {
        ReleaseMouseCapture(this);
        SetScreenCursor(crDefault);
    }
}

// Builds the controls once per dialog. The order counts: the bitmaps exist before anything can
// paint, the tab handler is connected after the pages whose widgets it moves, and the key filter
// comes last so that it finds the widgets built here.
void TDlgColors::FormCreate()
{
    setWindowTitle(QStringLiteral("Farben"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ScaleDpi(670), ScaleDpi(470));

    // The height is 256 gradient rows with a margin of two rows above and below. It stays at 96
    // DPI size, and PaintSlider stretches it to the box.
    FBmpSlider = QImage(25, 260, QImage::Format_RGB32);
    FBmpBuffer = QImage(ScaleDpi(225), ScaleDpi(28), QImage::Format_ARGB32_Premultiplied);
    FBmpTransBG = std::make_unique<TGPBitmap>(ScaleDpi(225), ScaleDpi(28), PixelFormat32bppARGB);
    BuildTransBackground();

    PageControl1 = new TMyPageControl(this);
    PageControl1->setGeometry(ScaleDpi(4), ScaleDpi(4), ScaleDpi(662), ScaleDpi(422));
    TSStandard = new TMyTabSheet(PageControl1);
    TSStandard->SetCaption(QStringLiteral("Standard"));
    TSErweitert = new TMyTabSheet(PageControl1);
    TSErweitert->SetCaption(QStringLiteral("Erweitert"));
    TSFarbkreis = new TMyTabSheet(PageControl1);
    TSFarbkreis->SetCaption(QStringLiteral("Farbkreis"));

    BuildPageStandard();
    BuildPageErweitert();
    BuildPageFarbkreis();
    BuildButtons();
    BuildSliderBitmap();

    const std::array<TMyTabSheet*, 3> Sheets = {TSStandard, TSErweitert, TSFarbkreis};
    // One page without a help topic is enough to drop the help button. The other three are then
    // centred again: widths of 125 with gaps of 6 take 387, so starting at 141 leaves 141 on the
    // left and 142 on the right of 670.
    bool AnyZero = false;
    for (size_t i = 0; i < Sheets.size(); ++i) {
        Sheets[i]->HelpContext = ColorDialogHelpContexts[i];
        Sheets[i]->setProperty("HelpContext", ColorDialogHelpContexts[i]);
        AnyZero = AnyZero || ColorDialogHelpContexts[i] == 0;
    }
    if (const TMyTabSheet* Page = PageControl1->ActivePage())
        setProperty("HelpContext", Page->HelpContext);
    if (AnyZero) {
        BtnHelp->hide();
        BtnOK->move(ScaleDpi(141), ScaleDpi(432));
        BtnKeineFarbe->move(ScaleDpi(272), ScaleDpi(432));
        BtnCancel->move(ScaleDpi(403), ScaleDpi(432));
    }

    PageControl1->OnChange = [this](QObject*) { PageControl1Change(); };
    InstallKeyPreview(this);
}

// Prepares the backdrop on which PaintTrans shows a translucent colour: checkerboard, black, white
// and a hue spectrum. The strips are 40 + 40 + 40 + 105 = 225 units wide, the full width of the
// bitmap.
void TDlgColors::BuildTransBackground()
{
    TGPGraphics G(FBmpTransBG.get());
    const float H = float(ScaleDpi(28));
    std::unique_ptr<TGPHatchBrush> OwnChecker;
    // The shared checker brush may be null. The substitute belongs to OwnChecker, which lives to
    // the end of the method and so outlasts the fill that uses it.
    TGPBrush* Checker = CheckerBrush;
    if (!Checker) {
        OwnChecker = std::make_unique<TGPHatchBrush>(HatchStyleLargeCheckerBoard, 0xFFA9A9A9, 0xFFC0C0C0);
        Checker = OwnChecker.get();
    }
    G.FillRectangle(Checker, MakeRect(0.0f, 0.0f, float(ScaleDpi(40)), H));
    TGPSolidBrush Black(0xFF000000);
    G.FillRectangle(&Black, MakeRect(float(ScaleDpi(40)), 0.0f, float(ScaleDpi(40)), H));
    TGPSolidBrush White(0xFFFFFFFF);
    G.FillRectangle(&White, MakeRect(float(ScaleDpi(80)), 0.0f, float(ScaleDpi(40)), H));
    FillHueSpectrum(&G, MakeRect(float(ScaleDpi(120)), 0.0f, float(ScaleDpi(105)), H));
}

void TDlgColors::BuildPageStandard()
{
    DGColors = new TPaletteGrid(TSStandard);
    DGColors->setGeometry(ScaleDpi(5), ScaleDpi(3), ScaleDpi(342), ScaleDpi(296));
    QFont Arial(QStringLiteral("Arial"));
    Arial.setPixelSize(ScaleDpi(11));
    DGColors->setFont(Arial);
    // Odd columns and rows are narrow gaps. One header and 13 colours make 14 wide columns with 13
    // gaps between them, 27 in all; one header and 11 colours make 12 rows with 11 gaps, 23 in
    // all. DGColorsDrawCell and DGColorsMouseDown decode cells by this even and odd pattern.
    DGColors->SetColCount(27);
    DGColors->SetRowCount(23);
    for (int32_t c = 0; c < 27; ++c)
        DGColors->SetColWidth(c, ScaleDpi(c % 2 == 0 ? 20 : 4));
    for (int32_t r = 0; r < 23; ++r)
        DGColors->SetRowHeight(r, ScaleDpi(r % 2 == 0 ? 20 : 4));
    DGColors->OnDrawCell = [this](QPainter& P, int32_t Col, int32_t Row, const QRect& R) {
        DGColorsDrawCell(P, Col, Row, R);
    };
    DGColors->OnMouseDown = [this](TMouseButton B, TShiftState Sh, int32_t X, int32_t Y) {
        DGColorsMouseDown(B, Sh, X, Y);
    };
    DGColors->OnDblClick = [this] { DGColorsDblClick(); };

    LbFarbe = new QLabel(QStringLiteral("Ausgewählt:"), TSStandard);
    LbFarbe->setGeometry(ScaleDpi(5), ScaleDpi(306), ScaleDpi(78), ScaleDpi(22));
    PnFarbe = new TPelPanel(TSStandard);
    PnFarbe->SetBevelOuter(bvLowered);
    PnFarbe->setGeometry(ScaleDpi(84), ScaleDpi(303), ScaleDpi(262), ScaleDpi(28));

    // Holds three alternatives of which Execute shows one: nothing, the transparency tick or the
    // opacity bar. PageControl1Change moves the whole stack from page to page.
    NBZusatz = new QStackedWidget(TSStandard);
    NBZusatz->setGeometry(ScaleDpi(5), ScaleDpi(335), ScaleDpi(342), ScaleDpi(56));
    NBNichts = new QWidget(NBZusatz);
    NBTransparent = new QWidget(NBZusatz);
    NBDeckung = new QWidget(NBZusatz);
    NBZusatz->addWidget(NBNichts);
    NBZusatz->addWidget(NBTransparent);
    NBZusatz->addWidget(NBDeckung);
    CBTransparent = new TMultilineCheckBox(NBTransparent);
    CBTransparent->setText(QStringLiteral("Transparent, d.h. der Hintergrund scheint durch"));
    CBTransparent->setGeometry(ScaleDpi(4), ScaleDpi(8), ScaleDpi(330), ScaleDpi(36));
    CBTransparent->OnClick = [this](QObject*) { CBTransparentClick(); };
    LbDeckung = new QLabel(QStringLiteral("Deckungskraft\r\nder Farbe in %:")
                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                           NBDeckung);
    LbDeckung->setGeometry(ScaleDpi(4), ScaleDpi(6), ScaleDpi(100), ScaleDpi(40));
    TBDeckung = new TZoomTrackBar(NBDeckung);
    TBDeckung->setGeometry(ScaleDpi(108), ScaleDpi(0), ScaleDpi(230), ScaleDpi(54));
    // The bar counts in percent while FColorA counts from 0 to 255; SetAktColor and
    // TBDeckungScroll convert between them.
    TBDeckung->SetMin(0);
    TBDeckung->SetMax(100);
    TBDeckung->SetLineSize(5);
    TBDeckung->SetPageSize(10);
    TBDeckung->OnScroll = [this](QObject*, TScrollCode, int32_t& Pos) { TBDeckungScroll(Pos); };

    FPUsedColors = new TColorFlowPanel(TSStandard);
    FPUsedColors->setGeometry(ScaleDpi(356), ScaleDpi(3), ScaleDpi(301), ScaleDpi(382));
}

void TDlgColors::BuildPageErweitert()
{
    PnFarbraum = new TPelPanel(TSErweitert);
    PnFarbraum->SetBevelOuter(bvLowered);
    PnFarbraum->setGeometry(ScaleDpi(5), ScaleDpi(3), ScaleDpi(260), ScaleDpi(260));
    PBFarbraum = new TColorPaintBox(PnFarbraum);
    // The box is inset by 2 units and measures 256, so that at 96 DPI one pixel of it is one pixel
    // of ColorSpaceBitmap and mouse positions can be read as colour coordinates.
    PBFarbraum->setGeometry(ScaleDpi(2), ScaleDpi(2), ScaleDpi(256), ScaleDpi(256));
    PBFarbraum->OnPaint = [this](TColorPaintBox*, QPainter& P) { PaintFarbraum(P); };
    PBFarbraum->OnMouseDown = [this](QObject*, TMouseButton B, TShiftState, int32_t X, int32_t Y) {
        PBFarbraumMouseDown(B, X, Y);
    };
    PBFarbraum->OnMouseMove = [this](QObject*, TMouseButton, TShiftState Sh, int32_t X, int32_t Y) {
        PBFarbraumMouseMove(Sh, X, Y);
    };
    PBFarbraum->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int32_t, int32_t) {
        PBFarbraumMouseUp();
    };

    PBSlider = new TColorPaintBox(TSErweitert);
    PBSlider->setGeometry(ScaleDpi(272), ScaleDpi(3), ScaleDpi(25), ScaleDpi(260));
    PBSlider->OnPaint = [this](TColorPaintBox*, QPainter& P) { PaintSlider(P); };
    PBSlider->OnMouseDown = [this](QObject*, TMouseButton B, TShiftState, int32_t X, int32_t Y) {
        PBSliderMouseDown(B, X, Y);
    };
    PBSlider->OnMouseMove = [this](QObject*, TMouseButton, TShiftState Sh, int32_t X, int32_t Y) {
        PBSliderMouseMove(Sh, X, Y);
    };
    PBSlider->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int32_t, int32_t) {
        PBSliderMouseUp();
    };

    BtnPipette = new TImgButton(TSErweitert);
    BtnPipette->SetCaption(QStringLiteral("Farbe aufnehmen"));
    BtnPipette->setGeometry(ScaleDpi(5), ScaleDpi(274), ScaleDpi(150), ScaleDpi(30));
    QObject::connect(BtnPipette, &QPushButton::clicked, this, [this] { BtnPipetteClick(); });
    PBPipette = new TColorPaintBox(TSErweitert);
    PBPipette->setGeometry(ScaleDpi(160), ScaleDpi(274), ScaleDpi(105), ScaleDpi(30));
    PBPipette->OnPaint = [this](TColorPaintBox* Box, QPainter& P) {
        // The face colour goes down first, so the box looks empty while no pixel has been picked.
        P.fillRect(Box->rect(), ToQColor(clBtnFace));
        if (FPipetteClr != ScreenPixelNone)
            P.fillRect(Box->rect(), ToQColor(FPipetteClr));
    };
}

void TDlgColors::BuildPageFarbkreis()
{
    ColorCircle1 = new TColorCircle(TSFarbkreis);
    ColorCircle1->setGeometry(ScaleDpi(5), ScaleDpi(3), ScaleDpi(300), ScaleDpi(300));
    ColorCircle1->OnColorChanged = [this](QObject*) { SetAktColor(ColorCircle1->GPColor()); };

    PnFarbwerte = new TPelPanel(TSFarbkreis);
    PnFarbwerte->SetBevelOuter(bvNone);
    PnFarbwerte->setGeometry(ScaleDpi(317), ScaleDpi(3), ScaleDpi(340), ScaleDpi(172));
    // Each row describes one component and carries the addresses of the two member pointers to
    // fill. The loop stores the new controls through them, so the handlers below can be connected
    // only after the loop.
    struct TRow
    {
        const char* Caption;
        const char* Hint;
        TColorSliderType Kind;
        int32_t Max;
        TColorSlider** Slider;
        TIntInput** Input;
    };
    const TRow Rows[] = {
        {"H:", "Farbton (Hue)", cstHue, 360, &CSHue, &IIHue},
        {"S:", "Sättigung (Saturation)", cstSaturation, 100, &CSSat, &IISat},
        {"V:", "Intensität (Value)", cstValue, 100, &CSVal, &IIVal},
        {"R:", "Rotanteil", cstRed, 255, &CSRed, &IIRed},
        {"G:", "Grünanteil", cstGreen, 255, &CSGreen, &IIGreen},
        {"B:", "Blauanteil", cstBlue, 255, &CSBlue, &IIBlue},
    };
    for (int32_t i = 0; i < 6; ++i) {
        const TRow& R = Rows[i];
        const int32_t y = ScaleDpi(4 + 28 * i);
        auto* Lb = new QLabel(QString::fromUtf8(R.Caption), PnFarbwerte);
        Lb->setGeometry(ScaleDpi(4), y + ScaleDpi(3), ScaleDpi(20), ScaleDpi(18));
        auto* Slider = new TColorSlider(PnFarbwerte);
        Slider->SetSliderType(R.Kind);
        Slider->setGeometry(ScaleDpi(24), y, ScaleDpi(248), ScaleDpi(24));
        Slider->setToolTip(QString::fromUtf8(R.Hint));
        *R.Slider = Slider;
        auto* Input = new TIntInput(PnFarbwerte);
        Input->SetMin(0);
        Input->SetMax(R.Max);
        Input->setGeometry(ScaleDpi(278), y + ScaleDpi(1), ScaleDpi(58), ScaleDpi(22));
        Input->setToolTip(QString::fromUtf8(R.Hint));
        *R.Input = Input;
    }
    // The handlers follow one pattern: store the changed component, then let HSVChanged or
    // RGBChanged derive the other model and refresh the controls. Hue runs from 0 to 360,
    // saturation and value from 0 to 100, and red, green and blue from 0 to 255.
    CSHue->OnColorChanged = [this](QObject*) {
        FColorH = CSHue->Hue();
        HSVChanged();
    };
    CSSat->OnColorChanged = [this](QObject*) {
        FColorS = CSSat->Saturation();
        HSVChanged();
    };
    CSVal->OnColorChanged = [this](QObject*) {
        FColorV = CSVal->Value();
        HSVChanged();
    };
    CSRed->OnColorChanged = [this](QObject*) {
        FColorR = CSRed->Red();
        RGBChanged();
    };
    CSGreen->OnColorChanged = [this](QObject*) {
        FColorG = CSGreen->Green();
        RGBChanged();
    };
    CSBlue->OnColorChanged = [this](QObject*) {
        FColorB = CSBlue->Blue();
        RGBChanged();
    };
    IIHue->OnChangeValue = [this](QObject*) {
        FColorH = std::clamp(IIHue->Value(), 0, 360);
        HSVChanged();
    };
    IISat->OnChangeValue = [this](QObject*) {
        // Clamping comes before the cast, because a byte would wrap: 300 would turn into 44.
        FColorS = uint8_t(std::clamp(IISat->Value(), 0, 100));
        HSVChanged();
    };
    IIVal->OnChangeValue = [this](QObject*) {
        FColorV = uint8_t(std::clamp(IIVal->Value(), 0, 100));
        HSVChanged();
    };
    IIRed->OnChangeValue = [this](QObject*) {
        FColorR = uint8_t(std::clamp(IIRed->Value(), 0, 255));
        RGBChanged();
    };
    IIGreen->OnChangeValue = [this](QObject*) {
        FColorG = uint8_t(std::clamp(IIGreen->Value(), 0, 255));
        RGBChanged();
    };
    IIBlue->OnChangeValue = [this](QObject*) {
        FColorB = uint8_t(std::clamp(IIBlue->Value(), 0, 255));
        RGBChanged();
    };

    PnVorschau = new TPelPanel(TSFarbkreis);
    PnVorschau->SetBevelOuter(bvNone);
    PnVorschau->setGeometry(ScaleDpi(317), ScaleDpi(236), ScaleDpi(340), ScaleDpi(80));
    // Builds one preview line and stores its two boxes in the members passed by reference. y is
    // expected in scaled pixels already.
    const auto Row = [this](int32_t y, const char* Caption, TColorPaintBox*& Plain, TColorPaintBox*& Trans) {
        auto* Lb = new QLabel(QString::fromUtf8(Caption), PnVorschau);
        Lb->setGeometry(ScaleDpi(4), y + ScaleDpi(5), ScaleDpi(52), ScaleDpi(18));
        Plain = new TColorPaintBox(PnVorschau);
        Plain->setGeometry(ScaleDpi(58), y, ScaleDpi(50), ScaleDpi(28));
        Trans = new TColorPaintBox(PnVorschau);
        Trans->setGeometry(ScaleDpi(110), y, ScaleDpi(225), ScaleDpi(28));
    };
    Row(ScaleDpi(6), "Aktuell:", PBAktuell, PBAktTrans);
    Row(ScaleDpi(42), "Vorher:", PBVorher, PBVorTrans);
    PBAktuell->OnPaint = [this](TColorPaintBox* Box, QPainter& P) {
        P.fillRect(Box->rect(), QColor(FColorR, FColorG, FColorB));
    };
    PBVorher->OnPaint = [this](TColorPaintBox* Box, QPainter& P) {
        // The plain box shows the former colour without its transparency, so the alpha is forced
        // to 255; the wide box beside it shows the same colour with its real alpha.
        P.fillRect(Box->rect(), ArgbToQColor(FOldColor | 0xFF000000u));
    };
    PBAktTrans->OnPaint = [this](TColorPaintBox* Box, QPainter& P) {
        // The alpha comes from FColorA, because FAktColor is rebuilt without it whenever a slider,
        // a number or the colour field changes the colour.
        PaintTrans(P, Box, ComposeARGB(FColorA, FColorR, FColorG, FColorB));
    };
    PBVorTrans->OnPaint = [this](TColorPaintBox* Box, QPainter& P) { PaintTrans(P, Box, FOldColor); };
}

void TDlgColors::BuildButtons()
{
    BtnOK = new TImgButton(this);
    BtnOK->SetKind(bkOK);
    BtnOK->SetDefault(true);
    BtnOK->setGeometry(ScaleDpi(76), ScaleDpi(432), ScaleDpi(125), ScaleDpi(30));
    QObject::connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });

    BtnKeineFarbe = new TImgButton(this);
    BtnKeineFarbe->SetCaption(QStringLiteral("Keine Farbe"));
    BtnKeineFarbe->ModalResult = ColorDlgNo;
    BtnKeineFarbe->setToolTip(
        QStringLiteral("\"Keine Farbe\" auswählen bzw.\r\nFarbe entfernen und Dialog verlassen.")
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    BtnKeineFarbe->setGeometry(ScaleDpi(207), ScaleDpi(432), ScaleDpi(125), ScaleDpi(30));
    QObject::connect(BtnKeineFarbe, &QPushButton::clicked, this, [this] { BtnKeineFarbeClick(); });

    BtnCancel = new TImgButton(this);
    BtnCancel->SetKind(bkCancel);
    BtnCancel->setGeometry(ScaleDpi(338), ScaleDpi(432), ScaleDpi(125), ScaleDpi(30));
    QObject::connect(BtnCancel, &QPushButton::clicked, this, [this] { done(ColorDlgCancel); });

    BtnHelp = new TImgButton(this);
    BtnHelp->SetKind(bkHelp);
    BtnHelp->SetCaption(QStringLiteral("Hilfe"));
    BtnHelp->ModalResult = 0;
    BtnHelp->setGeometry(ScaleDpi(469), ScaleDpi(432), ScaleDpi(125), ScaleDpi(30));
    QObject::connect(BtnHelp, &QPushButton::clicked, this, [this] { BtnHelpClick(); });
}

void TDlgColors::InstallKeyPreview(QWidget* Root)
{
    // With the filter on each widget the dialog sees a key before the focused control does.
    // Widgets created later are not covered, which is why CreateUsedColorPanels installs the
    // filter on each swatch itself.
    Root->installEventFilter(this);
    for (QWidget* w : Root->findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool TDlgColors::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(Event);
        TShiftState Shift = 0;
        if (e->modifiers() & Qt::ShiftModifier)
            Shift |= ssShift;
        if (e->modifiers() & Qt::ControlModifier)
            Shift |= ssCtrl;
        if (e->modifiers() & Qt::AltModifier)
            Shift |= ssAlt;
        // Arrow keys are tried first, then the typed character. A result of true swallows the key;
        // on the two pages other than Standard both methods return false, so digits still reach
        // the number fields there.
        if (FormKeyDown(e->key(), Shift))
            return true;
        // Combinations with Ctrl or Alt are left alone, so they cannot select a palette cell by
        // their letter.
        if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && e->text().size() == 1 &&
            FormKeyPress(e->text().at(0)))
            return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------- Execute

bool TDlgColors::Execute(TColor& Color, bool Transparent, QWidget* Parent)
{
    TDlgColors Dlg(Parent);
    // Declared after Dlg and therefore destroyed before it, so the global pointer never refers to
    // a dialog that is already gone.
    const TRunningDialog Running(&Dlg);
    Dlg.NBZusatz->setCurrentWidget(Transparent ? Dlg.NBTransparent : Dlg.NBNichts);
    Dlg.InitDialog(Color, 255);
    // The tick must follow InitDialog, because SetAktColor clears it. For clNoColor InitDialog
    // starts with white, which is in the palette, so the Standard page is active before
    // UpdateTransparent hides the other two.
    Dlg.CBTransparent->SetChecked(Transparent && Color == clNoColor);
    Dlg.UpdateTransparent();
    Dlg.FOldColor = Dlg.FAktColor;
    const int32_t Result = Dlg.exec();
    // "Keine Farbe" counts as a choice: the method returns true and delivers clNone. After a
    // cancel it returns false and leaves Color as it was.
    bool Ok = true;
    if (Result == ColorDlgOK) {
        Color = Transparent && Dlg.CBTransparent->isChecked()
                    ? clNoColor
                    : RGBToColor(Dlg.FColorR, Dlg.FColorG, Dlg.FColorB);
    } else if (Result == ColorDlgNo) {
        Color = clNone;
    } else {
        Ok = false;
    }
    return Ok;
}

bool TDlgColors::Execute(TColor& Color, uint8_t& Alpha, QWidget* Parent)
{
    TDlgColors Dlg(Parent);
    const TRunningDialog Running(&Dlg);
    Dlg.NBZusatz->setCurrentWidget(Dlg.NBDeckung);
    Dlg.InitDialog(Color, Alpha);
    // The former colour is taken after InitDialog, so it already shows what clNone or clNoColor
    // were replaced with: opaque black or opaque white. The Alpha passed in has no effect for
    // those two.
    Dlg.FOldColor = ChangeAlpha(Dlg.FColorA, Dlg.FAktColor);
    const int32_t Result = Dlg.exec();
    bool Ok = true;
    if (Result == ColorDlgOK) {
        Color = RGBToColor(Dlg.FColorR, Dlg.FColorG, Dlg.FColorB);
        Alpha = Dlg.FColorA;
    } else if (Result == ColorDlgNo) {
        Color = clNone;
        Alpha = 0;
    } else {
        Ok = false;
    }
    return Ok;
}

bool TDlgColors::Execute(ARGB& Color, QWidget* Parent)
{
    TDlgColors Dlg(Parent);
    const TRunningDialog Running(&Dlg);
    Dlg.NBZusatz->setCurrentWidget(Dlg.NBDeckung);
    Dlg.InitDialog(ARGBToColor(Color), GetAlpha(Color));
    // The caller's value is kept unchanged for the preview, while the editable colour takes the
    // way through TColor and a separate alpha.
    Dlg.FOldColor = Color;
    const int32_t Result = Dlg.exec();
    bool Ok = true;
    if (Result == ColorDlgOK)
        Color = ComposeARGB(Dlg.FColorA, Dlg.FColorR, Dlg.FColorG, Dlg.FColorB);
    else if (Result == ColorDlgNo)
        Color = 0;
    else
        Ok = false;
    return Ok;
}

// ---------------------------------------------------------------- set-up

void TDlgColors::InitDialog(TColor Color, uint8_t Alpha)
{
    if (QWidget* Main = MainForm()) {
        QFont f = font();
        f.setFamily(Main->font().family());
        setFont(f);
    }
    // The two special values are no real colours and need a visible start: white for clNoColor and
    // black for clNone, both fully opaque.
    ARGB Start;
    if (Color == clNoColor)
        Start = 0xFFFFFFFF;
    else if (Color == clNone)
        Start = 0xFF000000;
    else
        Start = ColorRefToARGB(Alpha, ColorToRGB(Color));
    SetAktColor(Start);
    FindPaletteIndex();
    UpdateErweitert();
    UpdateControls();
    // A colour that is not in the palette opens the Erweitert page, since the grid would have
    // nothing to mark. This needs the index found just before.
    PageControl1->SetActivePage(FIdxX < 0 ? TSErweitert : TSStandard);
    // Called directly so that the shared panels are placed even if the wanted page was active
    // already.
    PageControl1Change();
    FPipetteClr = ScreenPixelNone;
    CreateUsedColorPanels();
}

void TDlgColors::FindPaletteIndex()
{
    // The search compares without alpha, so a half transparent red still marks the red cell.
    // Without a match both indices stay -1, and the rest of the code relies on the two being -1
    // together.
    const TColor Wanted = ARGBToColor(FAktColor);
    FIdxX = -1;
    FIdxY = -1;
    for (int32_t r = 0; r < PaletteRows; ++r)
        for (int32_t c = 0; c < PaletteCols; ++c)
            if (PaletteColors[size_t(r)][size_t(c)] == Wanted) {
                FIdxX = c;
                FIdxY = r;
                return;
            }
}

void TDlgColors::CreateUsedColorPanels()
{
    // The old swatches are deleted by hand before the list is emptied, because they would
    // otherwise stay in the flow panel as its children and be laid out again.
    for (TPelPanel* p : UsedColorPanels)
        delete p;
    UsedColorPanels.clear();
    for (const uint32_t Color : CustomColors.Items()) {
        auto* Swatch = new TUsedColorPanel(FPUsedColors, Color);
        Swatch->resize(ScaleDpi(53), ScaleDpi(24));
        Swatch->SetBorderWidth(ScaleDpi(3));
        Swatch->setToolTip(ColorToName(ARGBToColor(Color)));
        Swatch->OnClick = [this](TUsedColorPanel* p) { UsedColorClick(p); };
        // The painter captures nothing and takes its colour from the swatch it is called for. The
        // checkerboard is drawn only below a colour that is not opaque, because an opaque one
        // would cover it.
        Swatch->OnPaint = [](TCustomPelPanel* Sender, QPainter& Painter) {
            auto* p = static_cast<TUsedColorPanel*>(Sender);
            const QRect r = p->rect().adjusted(4, 4, -4, -4);
            TGPGraphics G(&Painter);
            const TGPRectF Box = MakeRect(float(r.x()), float(r.y()), float(r.width()), float(r.height()));
            if (GetAlpha(p->Color) != 255) {
                if (CheckerBrush) {
                    G.FillRectangle(CheckerBrush, Box);
                } else {
                    TGPHatchBrush Checker(HatchStyleLargeCheckerBoard, 0xFFA9A9A9, 0xFFC0C0C0);
                    G.FillRectangle(&Checker, Box);
                }
            }
            TGPSolidBrush Fill(p->Color);
            G.FillRectangle(&Fill, Box);
        };
        Swatch->installEventFilter(this);
        UsedColorPanels.push_back(Swatch);
    }
    FPUsedColors->Relayout();
}

// ---------------------------------------------------------------- colour derivations

void TDlgColors::HSVChanged()
{
    // Only RGB is derived here; the HSV fields keep what the user set. Calculating them back from
    // the result would lose information: a value of 0 gives black, from which no hue can be
    // recovered.
    FAktColor = HSVToARGB(FColorH, FColorS, FColorV);
    GetRGBBytes(FAktColor, FColorR, FColorG, FColorB);
    UpdateControls();
    UpdateErweitert();
}

void TDlgColors::RGBChanged()
{
    // Takes the opposite way to HSVChanged: RGB is what the user set and HSV is derived. FColorA
    // is left alone, so changing a component keeps the opacity.
    FAktColor = ComposeARGB(FColorR, FColorG, FColorB);
    int32_t h, s, v;
    ColorToHSV(FAktColor, h, s, v);
    FColorH = h;
    FColorS = uint8_t(s);
    FColorV = uint8_t(v);
    UpdateControls();
    UpdateErweitert();
}

// Takes over a complete colour, alpha included, and derives all the other fields from it. It also
// clears the transparency tick, so code that wants the tick sets it afterwards. The palette index
// is not touched; callers set it or call FindPaletteIndex.
void TDlgColors::SetAktColor(ARGB Color)
{
    FAktColor = Color;
    FColorA = GetAlpha(Color);
    // Setting the bar from code reports a scroll; the exact alpha stays.
    FSettingBar = true;
    TBDeckung->SetPosition(Round(FColorA / 255.0 * 100));
    FSettingBar = false;
    int32_t h, s, v;
    ColorToHSV(Color, h, s, v);
    FColorH = h;
    FColorS = uint8_t(s);
    FColorV = uint8_t(v);
    GetRGBBytes(Color, FColorR, FColorG, FColorB);
    CBTransparent->SetChecked(false);
    UpdateControls();
    UpdateErweitert();
}

void TDlgColors::UpdateControls()
{
    ColorCircle1->SetGPColor(FAktColor);
    for (TColorSlider* s : {CSHue, CSSat, CSVal, CSRed, CSGreen, CSBlue})
        s->SetGPColor(FAktColor);
    IIHue->SetValue(FColorH);
    IISat->SetValue(FColorS);
    IIVal->SetValue(FColorV);
    IIRed->SetValue(FColorR);
    IIGreen->SetValue(FColorG);
    IIBlue->SetValue(FColorB);
    const TColor Plain = ARGBToColor(FAktColor);
    PnFarbe->SetColor(Plain);
    QPalette Pal = PnFarbe->palette();
    // The caption stands on the colour itself, so it turns white on a dark colour and black on a
    // bright one.
    Pal.setColor(QPalette::WindowText, ColorBrightness(Plain) < 129 ? Qt::white : Qt::black);
    PnFarbe->setPalette(Pal);
    PnFarbe->update();
    PBAktuell->update();
    PBAktTrans->update();
}

void TDlgColors::UpdateErweitert()
{
    // Repaints are only scheduled: no events are processed from inside a handler.
    BuildSliderBitmap();
    PBFarbraum->update();
    UpdateColorName();
}

void TDlgColors::UpdateColorName()
{
    // The test covers all four bytes, so opaque black, 0xFF000000, still gets its name.
    PnFarbe->SetCaption(FAktColor == 0 ? QStringLiteral("(keine / ohne Farbe)")
                                       : ColorToName(ARGBToColor(FAktColor)));
    PnFarbe->update();
}

void TDlgColors::UpdateTransparent()
{
    // While the tick is set a colour has no meaning, so the pages for mixing one are hidden. The
    // grid is redrawn because its selection frame disappears with the tick.
    if (CBTransparent->isChecked()) {
        TSErweitert->SetTabVisible(false);
        TSFarbkreis->SetTabVisible(false);
        PnFarbe->SetCaption(QStringLiteral("Transparent"));
        PnFarbe->update();
    } else {
        TSErweitert->SetTabVisible(true);
        TSFarbkreis->SetTabVisible(true);
        UpdateColorName();
    }
    DGColors->update();
}

// Turns a point of the colour field into HSV, as the reverse of ColorSpaceBitmap. X = 85, Y = 64
// gives hue 120, saturation 50, value 100; at Y = 192 it is saturation 100, value 50. Points
// outside, as when dragging past the edge, are clamped: a Y of 300 gives black, a negative one
// white.
void TDlgColors::SetFromFarbraum(int32_t X, int32_t Y)
{
    FColorH = Round(std::clamp(X, 0, 255) / 255.0 * 360);
    if (Y < 128) {
        FColorS = uint8_t(Round(std::clamp(2 * Y, 0, 255) / 255.0 * 100));
        FColorV = 100;
    } else {
        FColorS = 100;
        FColorV = uint8_t(Round((255 - std::clamp(2 * Y - 256, 0, 255)) / 255.0 * 100));
    }
    FAktColor = HSVToARGB(FColorH, FColorS, FColorV);
    GetRGBBytes(FAktColor, FColorR, FColorG, FColorB);
    UpdateErweitert();
    UpdateControls();
}

// Draws the shades of the current hue from white through the full colour to almost black, so it
// must run again whenever the hue changes. The gradient fills rows 2 to 257 and columns 4 to 15;
// the rest stays white.
void TDlgColors::BuildSliderBitmap()
{
    FBmpSlider.fill(Qt::white);
    const uint8_t H = HueByte(FColorH);
    for (int32_t i = 0; i < 256; ++i) {
        const QRgb c = i < 128 ? RgbOfHsvBytes(H, uint8_t(2 * i), 255)
                               : RgbOfHsvBytes(H, 255, uint8_t(255 - (2 * i - 256)));
        auto* Line = reinterpret_cast<QRgb*>(FBmpSlider.scanLine(i + 2));
        for (int32_t x = 4; x < 16; ++x)
            Line[x] = c;
    }
    if (PBSlider)
        PBSlider->update();
}

// Finds the point of the field for the current colour. Saturation 50 at value 100 gives y = 128 /
// 2 = 64; value 50 gives (255 - 128) / 2 + 128 = 191. The field holds no colour with both parts
// below 100, so for such a colour only the value sets the height.
QPoint TDlgColors::FarbraumMarker() const
{
    const int32_t x = Round(FColorH / 360.0 * 255);
    const int32_t y =
        FColorV == 100 ? Round(FColorS / 100.0 * 255) / 2 : (255 - Round(FColorV / 100.0 * 255)) / 2 + 128;
    return QPoint(x, y);
}

int32_t TDlgColors::SliderMark() const
{
    // The same height as in FarbraumMarker, moved down by the two margin rows of the slider
    // bitmap; hence 130 instead of 128.
    return FColorV == 100 ? Round(FColorS / 100.0 * 255) / 2 + 2
                          : (255 - Round(FColorV / 100.0 * 255)) / 2 + 130;
}

void TDlgColors::PaintFarbraum(QPainter& Painter)
{
    Painter.drawImage(PBFarbraum->rect(), ColorSpaceBitmap());
    const QPoint m = FarbraumMarker();
    // The marker is calculated in bitmap units, while the painter works in scaled pixels.
    const int32_t x = ScaleDpi(m.x()), y = ScaleDpi(m.y());
    // Grey marks a running drag. Otherwise the cross is black in the bright upper half and white
    // in the darkened lower half. The four strokes leave the middle free, so the chosen colour
    // stays visible.
    QColor PenColor = FMouseDown ? QColor(0xC0, 0xC0, 0xC0) : FColorV == 100 ? Qt::black : Qt::white;
    Painter.setPen(QPen(PenColor, 3, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(x, y - 8, x, y - 3);
    Painter.drawLine(x, y + 3, x, y + 8);
    Painter.drawLine(x - 8, y, x - 3, y);
    Painter.drawLine(x + 3, y, x + 8, y);
}

void TDlgColors::PaintSlider(QPainter& Painter)
{
    Painter.drawImage(PBSlider->rect(), FBmpSlider);
    const int32_t m = ScaleDpi(SliderMark());
    const QRect r(ScaleDpi(1), m - ScaleDpi(1), ScaleDpi(20) - ScaleDpi(1), ScaleDpi(2));
    // A sunken frame: shadow above and left, highlight below and right.
    Painter.setPen(ToQColor(clBtnShadow));
    Painter.drawLine(r.left(), r.top(), r.right(), r.top());
    Painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
    Painter.setPen(ToQColor(clBtnHighlight));
    Painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    Painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void TDlgColors::PaintTrans(QPainter& Painter, TColorPaintBox* Box, ARGB Color)
{
    // Both translucent previews share this buffer, so it is emptied before each use. The inner
    // block ends the graphics object before the finished image is copied to the box.
    FBmpBuffer.fill(Qt::transparent);
    {
        TGPGraphics G(&FBmpBuffer);
        G.DrawImage(FBmpTransBG.get(), 0, 0);
        TGPSolidBrush Brush(Color);
        G.FillRectangle(&Brush, MakeRect(0.0f, 0.0f, float(FBmpBuffer.width()), float(FBmpBuffer.height())));
    }
    Painter.drawImage(Box->rect().topLeft(), FBmpBuffer);
}

void TDlgColors::AddUsedColor()
{
    // FAktColor may have lost its alpha to a later change of a component, so the current opacity
    // is put in before the colour is remembered.
    CustomColors.Add(ChangeAlpha(FColorA, FAktColor));
}

void TDlgColors::UsedColorClick(TPelPanel* Swatch)
{
    // The cast holds because the swatches from CreateUsedColorPanels, the callers of this handler,
    // are of this type. The index is searched afterwards, so the frame moves to the matching cell
    // or disappears.
    SetAktColor(static_cast<TUsedColorPanel*>(Swatch)->Color);
    FindPaletteIndex();
    DGColors->update();
}

bool TDlgColors::StandardShown() const
{
    return PageControl1->ActivePage() == TSStandard;
}

// ---------------------------------------------------------------- palette grid

void TDlgColors::DGColorsDrawCell(QPainter& Painter, int32_t Col, int32_t Row, const QRect& Rect)
{
    const QColor Face = ToQColor(clBtnFace);
    // Gaps and the empty corner get only the face colour.
    if (Col % 2 == 1 || Row % 2 == 1 || (Col == 0 && Row == 0)) {
        Painter.fillRect(Rect, Face);
        return;
    }
    if (Row == 0 || Col == 0) {
        Painter.fillRect(Rect, Face);
        QString Text;
        // The labels name the keys that FormKeyPress accepts. Column 2 shows "A" and column 26
        // "M"; row 2 shows "0", row 20 "9" and row 22 "-".
        if (Row == 0)
            Text = QChar(char16_t(u'A' + Col / 2 - 1));
        else
            Text = Row / 2 <= 10 ? QString::number(Row / 2 - 1) : QStringLiteral("-");
        Painter.setPen(palette().color(QPalette::WindowText));
        Painter.setFont(DGColors->font());
        Painter.drawText(Rect, Qt::AlignCenter | Qt::TextSingleLine, Text);
        return;
    }
    // Halving skips the gaps and subtracting one skips the header: column 6, row 4 shows
    // PaletteColors[1][2].
    Painter.fillRect(Rect, ToQColor(PaletteColors[size_t(Row / 2 - 1)][size_t(Col / 2 - 1)]));
    // Without a selection the indices are -1 and the sums 0, which no colour cell reaches, so no
    // frame appears. The black frame with a white one inside stays visible on any colour.
    if (!CBTransparent->isChecked() && Row / 2 == FIdxY + 1 && Col / 2 == FIdxX + 1) {
        Painter.setPen(Qt::black);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
        Painter.setPen(Qt::white);
        Painter.drawRect(Rect.adjusted(1, 1, -2, -2));
    }
}

// X must lie in 0 to 12 and Y in 0 to 10, as the table is read without a check. The callers make
// sure of it.
void TDlgColors::SelectPaletteCell(int32_t X, int32_t Y)
{
    FIdxX = X;
    FIdxY = Y;
    SetAktColor(ColorToARGB(PaletteColors[size_t(Y)][size_t(X)]));
    DGColors->update();
}

void TDlgColors::DGColorsMouseDown(TMouseButton, TShiftState, int32_t X, int32_t Y)
{
    int32_t c, r;
    DGColors->MouseToCell(QPoint(X, Y), c, r);
    // The cell is stored even if it is a gap, a header or -1, so that a double click there does
    // not act on an older cell.
    FColClicked = c;
    FRowClicked = r;
    // An even number from 2 up is a colour cell. The indices then stay within the table, as the
    // last column 26 gives 12 and the last row 22 gives 10.
    if (c >= 1 && r >= 1 && c % 2 == 0 && r % 2 == 0) {
        FIdxX = c / 2 - 1;
        FIdxY = r / 2 - 1;
        SetAktColor(ColorToARGB(PaletteColors[size_t(FIdxY)][size_t(FIdxX)]));
        CBTransparent->SetChecked(false);
        UpdateTransparent();
        DGColors->update();
    }
}

void TDlgColors::DGColorsDblClick()
{
    // Goes through the OK button rather than closing directly, so the colour is added to the
    // recent ones as well. A double click on a header or a gap does nothing.
    if (FColClicked >= 1 && FRowClicked >= 1 && FColClicked % 2 == 0 && FRowClicked % 2 == 0)
        BtnOK->click();
}

bool TDlgColors::FormKeyPress(QChar Key)
{
    if (!StandardShown())
        return false;
    char16_t k = Key.unicode();
    if (k >= u'a' && k <= u'm')
        k = char16_t(k - u'a' + u'A');
    // A letter changes only the column and a digit or "-" only the row; the part not yet chosen
    // becomes 0. With nothing selected, "c" picks column 2 in row 0, and "7" then moves to row 7
    // of the same column.
    if (k >= u'A' && k <= u'M') {
        SelectPaletteCell(k - u'A', FIdxY < 0 ? 0 : FIdxY);
        return true;
    }
    if (k == u'-') {
        SelectPaletteCell(FIdxX < 0 ? 0 : FIdxX, 10);
        return true;
    }
    if (k >= u'0' && k <= u'9') {
        SelectPaletteCell(FIdxX < 0 ? 0 : FIdxX, k - u'0');
        return true;
    }
    return false;
}

bool TDlgColors::FormKeyDown(int32_t Key, TShiftState)
{
    if (!StandardShown())
        return false;
    switch (Key) {
    case Qt::Key_Left:
        if (FIdxX > 0)
            SelectPaletteCell(FIdxX - 1, FIdxY < 0 ? 0 : FIdxY);
        // An arrow key is swallowed at the edge too, so it does not move the focus to another
        // control. Left and Up do nothing while no cell is selected.
        return true;
    case Qt::Key_Up:
        if (FIdxY > 0)
            SelectPaletteCell(FIdxX < 0 ? 0 : FIdxX, FIdxY - 1);
        return true;
    case Qt::Key_Right:
        // Without a selection the index is -1, so Right, like Down, lands on the first cell. 12
        // and 10 are the last column and row.
        if (FIdxX < 12) {
            if (FIdxY == -1)
                FIdxY = 0;
            SelectPaletteCell(FIdxX + 1, FIdxY);
        }
        return true;
    case Qt::Key_Down:
        if (FIdxY < 10) {
            if (FIdxX == -1)
                FIdxX = 0;
            SelectPaletteCell(FIdxX, FIdxY + 1);
        }
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- colour space and slider

void TDlgColors::PBFarbraumMouseDown(TMouseButton, int32_t X, int32_t Y)
{
    FMouseDown = true;
    SetFromFarbraum(Unscaled(X), Unscaled(Y));
}

void TDlgColors::PBFarbraumMouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
    // Moves count only with the left button held. Positions beyond the box are allowed, since
    // SetFromFarbraum clamps them.
    if (Shift & ssLeft)
        SetFromFarbraum(Unscaled(X), Unscaled(Y));
}

void TDlgColors::PBFarbraumMouseUp()
{
    FMouseDown = false;
    // The marker is grey while FMouseDown is set, so it has to be drawn again in its normal
    // colour.
    PBFarbraum->update();
}

void TDlgColors::PBSliderMouseDown(TMouseButton, int32_t, int32_t Y)
{
    FMouseDown = true;
    // The slider has no hue of its own, so the x that belongs to the current hue takes the place
    // of the mouse x and only the height is read from the mouse.
    SetFromFarbraum(Round(FColorH / 360.0 * 255), Unscaled(Y));
}

void TDlgColors::PBSliderMouseMove(TShiftState Shift, int32_t, int32_t Y)
{
    if (Shift & ssLeft)
        SetFromFarbraum(Round(FColorH / 360.0 * 255), Unscaled(Y));
}

void TDlgColors::PBSliderMouseUp()
{
    FMouseDown = false;
    // Dragging the slider greys the marker in the colour field, so the field is repainted here and
    // not just the slider.
    PBFarbraum->update();
}

// ---------------------------------------------------------------- other handlers

void TDlgColors::TBDeckungScroll(int32_t ScrollPos)
{
    // A scroll caused by SetAktColor must not write back, because percent is coarser than alpha:
    // 200 sets the bar to 78, and 78 would come back as 199.
    if (FSettingBar)
        return;
    FColorA = uint8_t(Round(std::clamp(ScrollPos, 0, 100) * 255 / 100.0));
    PBAktTrans->update();
}

// Moves the shared panels to the page that is shown. setParent hides a widget in Qt, so each moved
// one needs show() afterwards, or it would vanish on the first change of page.
void TDlgColors::PageControl1Change()
{
    TMyTabSheet* Page = PageControl1->ActivePage();
    if (!Page)
        return;
    // F1 anywhere in the dialog asks for the page's topic, not for that of the window it was opened from.
    setProperty("HelpContext", Page->HelpContext);
    if (Page == TSStandard) {
        NBZusatz->setParent(TSStandard);
        NBZusatz->move(ScaleDpi(5), ScaleDpi(335));
        FPUsedColors->setParent(TSStandard);
        FPUsedColors->setGeometry(ScaleDpi(356), ScaleDpi(3), ScaleDpi(301), ScaleDpi(382));
        // The colour may have changed on another page, where the index is not kept up to date, so
        // the cell is searched again.
        FindPaletteIndex();
    } else {
        PnFarbwerte->setParent(Page);
        PnVorschau->setParent(Page);
        PnFarbwerte->show();
        PnVorschau->show();
        NBZusatz->setParent(Page);
        NBZusatz->move(ScaleDpi(317), ScaleDpi(176));
        FPUsedColors->setParent(Page);
        FPUsedColors->setGeometry(ScaleDpi(3), ScaleDpi(321), ScaleDpi(654),
                                  ScreenPPI == 96 ? 65 : ScaleDpi(61));
    }
    NBZusatz->show();
    FPUsedColors->show();
    // Setting the same size again brings no resize event, so the swatches are arranged explicitly.
    FPUsedColors->Relayout();
    DGColors->update();
}

void TDlgColors::CBTransparentClick()
{
    UpdateTransparent();
}

void TDlgColors::BtnPipetteClick()
{
    FPipetteActive = true;
    // Tracking delivers moves without a pressed button, and the capture delivers them outside the
    // window too. Both last until PipetteRelease, which takes back everything set here.
    setMouseTracking(true);
    SetScreenCursor(CursorPipette);
    GrabMouseCapture(this);
}

void TDlgColors::PipetteMove(const QPoint& GlobalPos)
{
    if (!FPipetteActive)
        return;
    // Sampling on each move gives a live preview; the dialog's colour itself changes only on
    // release.
    FPipetteClr = GetScreenPixel(GlobalPos);
    PBPipette->update();
}

void TDlgColors::PipetteRelease()
{
    if (!FPipetteActive)
        return;
    // The picker ends with the release, also where the screen cannot be read.
    FPipetteActive = false;
    setMouseTracking(false);
    ReleaseMouseCapture(this);
    SetScreenCursor(crDefault);
    // If no pixel was read, the dialog keeps its colour. The sample is cleared afterwards, so the
    // preview box is empty and the next pick starts without an old value.
    if (FPipetteClr != ScreenPixelNone)
        SetAktColor(ColorToARGB(FPipetteClr));
    FPipetteClr = ScreenPixelNone;
    PBPipette->update();
}

void TDlgColors::mouseMoveEvent(QMouseEvent* e)
{
    // Global coordinates are used because the pointer may be over another window during a pick.
    PipetteMove(e->globalPosition().toPoint());
    QDialog::mouseMoveEvent(e);
}

void TDlgColors::mouseReleaseEvent(QMouseEvent* e)
{
    PipetteRelease();
    QDialog::mouseReleaseEvent(e);
}

void TDlgColors::BtnOKClick()
{
    // Only OK adds to the recent colours, and does so before the dialog closes; cancelling or
    // choosing no colour leaves the list as it is.
    AddUsedColor();
    done(ColorDlgOK);
}

void TDlgColors::BtnKeineFarbeClick()
{
    FAktColor = 0;
    done(ColorDlgNo);
}

void TDlgColors::BtnHelpClick()
{
    // A help context of 0 stands for a page without a topic, and nothing is opened then.
    if (TMyTabSheet* Page = PageControl1->ActivePage())
        if (Page->HelpContext != 0)
            HelpSystem().HelpContext(Page->HelpContext);
}
