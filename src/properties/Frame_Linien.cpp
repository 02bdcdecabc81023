/*
 * Edits the list of border lines of a TRahmenInfos in a grid, one row per line, with buttons to
 * add, remove and reorder. SetInfos binds the grid to the list itself, so edits act on the
 * caller's lines directly and there is no separate step to apply them. The grid asks for and
 * delivers cell values through the callbacks set in ConnectGrid, which convert between the line's
 * tenths of a millimetre and the millimetres shown. Edits end in Changed, which tells the owner;
 * UpdateButtons follows the row and the row count.
 */
#include "properties/Frame_Linien.h"
#include "foundation/LocaleNumbers.h"

#include "controls/InputGrid.h"
#include "fields/RahmenLinie.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/ObjPool.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>

namespace {

// Unscaled pixels, passed through Scaled or ScaleDpi where they are used. Three buttons of 120
// with gaps of 4 end at 368, where the column of move buttons begins.
constexpr int32_t LinienBreite = 392;
constexpr int32_t LinienHoehe = 150;
constexpr int32_t LinienKnopf = 120;

QPushButton* MakeLinienKnopf(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setGeometry(Scaled(X, Y, W, 24));
    return button;
}

// Packs the corner type into the pointer-sized data of a list entry. The result is a number, not
// an address: it must not be dereferenced, and it is read back through intptr_t.
void* EckenData(TRLEckenTyp Typ)
{
    return reinterpret_cast<void*>(intptr_t(Typ));
}

// Colour sample: a 5-pixel line in the opaque colour on white (grey behind light colours) and
// the opacity as a percentage when it is below full.
void DrawFarbe(QPainter& P, const TRect& R, ARGB Farbe)
{
    const QRect cell = ToQRect(R);
    P.fillRect(cell, Qt::white);
    const int32_t red = (Farbe >> 16) & 0xFF, green = (Farbe >> 8) & 0xFF, blue = Farbe & 0xFF;
    // Weighted brightness from 0 to 255; the weights add up to 256. Yellow (255, 255, 0) gives 228
    // * 255 / 256 = 227, which reaches 224 and gets the grey background; pure green gives 150 and
    // stays on white.
    const int32_t brightness = (77 * red + 151 * green + 28 * blue) / 256;
    P.fillRect(cell.adjusted(2, 2, -2, -2), brightness >= 224 ? QColor(Qt::gray) : QColor(Qt::white));
    const int32_t middle = R.Top + R.Height() / 2;
    // A QRect made from two points includes both, so middle - 2 to middle + 2 is 5 pixels high.
    P.fillRect(QRect(QPoint(R.Left + 3, middle - 2), QPoint(R.Right - 5, middle + 2)),
               QColor(red, green, blue));
    const int32_t alpha = int32_t(Farbe >> 24);
    if (alpha < 255) {
        P.setPen(Qt::black);
        // Integer division rounds down: alpha 128 shows 50%, and 254 shows 99%, so 100% never
        // appears for a colour that is not fully opaque.
        P.drawText(cell, Qt::AlignCenter, QStringLiteral("%1%").arg(alpha * 100 / 255));
    }
}

// Draws the corner picture in a square as high as the cell, centred across it and inset by one
// pixel. In a cell 60 wide and 20 high the square starts 21 pixels from the left and measures 18.
// The background uses the canvas's brush colour, so callers set that first.
void DrawEcke(TCanvas* Canvas, const TRect& R, TRLEckenTyp Typ, TColor TextColor)
{
    QPainter* p = Canvas->Handle();
    p->fillRect(ToQRect(R), ToQColor(Canvas->BrushColor));
    const int32_t side = R.Height();
    const int32_t left = R.Left + (R.Width() - side) / 2;
    const TRect square = Rect(left + 1, R.Top + 1, left + side - 1, R.Bottom - 1);
    Canvas->PenColor = TextColor;
    Canvas->PenWidth = 1;
    Canvas->PenStyle = psSolid;
    DrawEckenTyp(Canvas, Typ, square);
}

} // namespace

TFraLinien::TFraLinien(QWidget* AOwner) : QFrame(AOwner)
{
    // Asks for a colour through the dialog by default; the grid calls whatever ColorQuery holds at
    // the time of the click.
    ColorQuery = [](TColor& Color, uint8_t& Alpha) { return RequestColor(Color, Alpha); };
    CreateControls();
    InitFrame();
}

TFraLinien::~TFraLinien()
{
    // the grid must not reach the lines of a frame that may be gone
    Grid->SetExternData<TRLinienInfo>(nullptr);
    FInfos = nullptr;
}

void TFraLinien::CreateControls()
{
    resize(ScaleDpi(LinienBreite), ScaleDpi(LinienHoehe));
    Grid = new TInputGrid(this);
    Grid->setGeometry(Scaled(0, 0, LinienBreite - 28, LinienHoehe - 30));
    Grid->SetOptions(DefaultInputGridOptions | igoRowSelect | igoRowIndicator);
    CreateColumns();

    BtnAdd = MakeLinienKnopf(this, QStringLiteral("Linie hinzufügen"), 0, LinienHoehe - 26, LinienKnopf);
    BtnInsert = MakeLinienKnopf(this, QStringLiteral("Linie einfügen"), LinienKnopf + 4, LinienHoehe - 26,
                                LinienKnopf);
    BtnDelete = MakeLinienKnopf(this, QStringLiteral("Linie entfernen"), 2 * LinienKnopf + 8,
                                LinienHoehe - 26, LinienKnopf);
    const struct
    {
        QPushButton** Button;
        const char16_t* Glyph;
        const char16_t* Hint;
    } moves[] = {
        {&BtnToTop, u"\u2912", u"Linie an den Anfang (Außen)"},
        {&BtnUp, u"\u25B2", u"Linie eine Position höher (nach außen)"},
        {&BtnDown, u"\u25BC", u"Linie eine Position tiefer (nach innen)"},
        {&BtnToEnd, u"\u2913", u"Linie an das Ende (Innen)"},
    };
    int32_t y = 0;
    for (const auto& m : moves) {
        auto* button = MakeLinienKnopf(this, QString::fromUtf16(m.Glyph), LinienBreite - 24, y, 24);
        button->setToolTip(QStringLiteral("Verschiebt die ausgewählte\n") + QString::fromUtf16(m.Hint));
        *m.Button = button;
        y += 28;
    }

    // The move targets are worked out at the moment of the click, from the row selected then.
    // Targets outside the list are possible here and are turned away by MoveClick.
    connect(BtnAdd, &QPushButton::clicked, this, [this] { AddClick(false); });
    connect(BtnInsert, &QPushButton::clicked, this, [this] { AddClick(true); });
    connect(BtnDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(BtnToTop, &QPushButton::clicked, this, [this] { MoveClick(0); });
    connect(BtnUp, &QPushButton::clicked, this, [this] { MoveClick(Grid->Row() - 1); });
    connect(BtnDown, &QPushButton::clicked, this, [this] { MoveClick(Grid->Row() + 1); });
    connect(BtnToEnd, &QPushButton::clicked, this, [this] { MoveClick(Grid->RowCount() - 1); });
    // Comes after the buttons are made, because the grid's row callbacks run UpdateButtons, which
    // uses them.
    ConnectGrid();
    UpdateButtons();
}

// The order of the columns must match the sp constants, which the callbacks compare with the
// column index and which also index the array of values in OnGetCellText.
void TFraLinien::CreateColumns()
{
    TGridColumns& columns = Grid->Columns();
    columns.BeginUpdate();
    auto number = [&](const QString& Caption, double Min, double Max, double Step) {
        TGridColumn* c = columns.Add();
        c->SetCaption(Caption);
        c->SetGridColType(gctFloatInput);
        c->SetPrecision(1);
        c->SetMinValue(Min);
        c->SetMaxValue(Max);
        c->SetIncrement(Step);
        c->SetChangeEvents(true);
        c->SetCellAlignment(taRightJustify);
        c->SetWidth(70);
    };
    number(QStringLiteral("Dicke"), 0.1, 9.0, 0.1);
    TGridColumn* farbe = columns.Add();
    farbe->SetCaption(QStringLiteral("Farbe"));
    farbe->SetGridColType(gctColorBox);
    farbe->SetWidth(80);
    number(QStringLiteral("Abstand"), 0, 10.0, 0.1);
    TGridColumn* ecken = columns.Add();
    ecken->SetCaption(QStringLiteral("Ecken"));
    ecken->SetGridColType(gctDropDownList);
    // The cell's value is the data of the list entry, the packed corner type, and not its text.
    ecken->SetListValue(gclvAsData);
    ecken->SetWidth(60);
    number(QStringLiteral("Größe"), 1.0, 50.0, 1.0);
    columns.EndUpdate();
}

// The entries carry the type as data and its number as text. What the user sees is the picture
// that OnDrawListItem draws. The columns have to exist already.
void TFraLinien::InitFrame()
{
    TStringList items;
    for (TRLEckenTyp typ : EckenTypPickerOrder)
        items.AddObject(QString::number(int32_t(typ)), EckenData(typ));
    Grid->Columns()[spEcken]->SetStrings(items);
}

TRLinienInfo* TFraLinien::Linie(int32_t Row) const
{
    return static_cast<TRLinienInfo*>(Grid->Item(Row));
}

void TFraLinien::ConnectGrid()
{
    // Columns without a number are answered with OK false; without a line OK is left as the grid
    // passed it.
    Grid->OnGetFloat = [](TInputGrid*, int32_t ACol, int32_t, void* Item, double& Value, bool& OK) {
        const auto* linie = static_cast<const TRLinienInfo*>(Item);
        if (!linie)
            return;
        OK = true;
        if (ACol == spDicke)
            Value = linie->Dicke() / 10.0;
        else if (ACol == spAbstand)
            Value = linie->Abstand() / 10.0;
        else if (ACol == spGroesse)
            Value = linie->Delta() / 10.0;
        else
            OK = false;
    };
    Grid->OnGetCellText = [](TInputGrid*, int32_t ACol, int32_t, void* Item, QString& Text, bool& OK) {
        const auto* linie = static_cast<const TRLinienInfo*>(Item);
        if (!linie)
            return;
        // Indexed by column; the zeros hold the places of the colour and corner columns, which the
        // test below keeps out.
        const float values[] = {linie->Dicke(), 0, linie->Abstand(), 0, linie->Delta()};
        if (ACol == spDicke || ACol == spAbstand || ACol == spGroesse) {
            Text = FormatFloatLocale(values[ACol] / 10.0, 1, false) + QStringLiteral(" mm");
            OK = true;
        }
    };
    Grid->OnSetFloat = [this](TInputGrid*, int32_t ACol, int32_t, void* Item, const double& Value,
                              bool& Accept) {
        auto* linie = static_cast<TRLinienInfo*>(Item);
        if (!linie)
            return;
        const float tenths = MmToZehntel(Value);
        if (ACol == spDicke)
            linie->SetDicke(tenths);
        else if (ACol == spAbstand)
            linie->SetAbstand(tenths);
        else if (ACol == spGroesse)
            linie->SetDelta(tenths);
        // Reporting the edit to the owner is left to the grid's OnChanged.
        Accept = true;
    };
    Grid->OnGetColor = [](TInputGrid*, int32_t, int32_t, void* Item, uint32_t& Color) {
        if (const auto* linie = static_cast<const TRLinienInfo*>(Item))
            Color = linie->Farbe();
    };
    Grid->OnChangeColor = [this](TInputGrid*, int32_t, int32_t, void* Item, const uint32_t& Color) {
        if (auto* linie = static_cast<TRLinienInfo*>(Item)) {
            linie->SetFarbe(Color);
            Changed();
        }
    };
    Grid->OnColorBtnClick = [this](TInputGrid*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        // Changed is the callback's parameter here and hides the method of that name. With an
        // empty ColorQuery the result is false and the colour stays.
        Changed = ColorQuery && ColorQuery(Color, Alpha);
    };
    Grid->OnGetListData = [](TInputGrid*, int32_t, int32_t, void* Item, void*& Data, bool& OK) {
        if (const auto* linie = static_cast<const TRLinienInfo*>(Item)) {
            Data = EckenData(linie->Typ());
            OK = true;
        }
    };
    Grid->OnSetListData = [](TInputGrid*, int32_t, int32_t, void* Item, void* const& Data, bool& Accept) {
        if (auto* linie = static_cast<TRLinienInfo*>(Item)) {
            linie->SetTyp(TRLEckenTyp(reinterpret_cast<intptr_t>(Data)));
            Accept = true;
        }
    };
    // Draws the colour and corner cells; for other columns Drawed is left alone, so the grid can
    // draw their text.
    Grid->OnDrawCell = [](TInputGrid*, int32_t ACol, int32_t, void* Item, TCanvas* Canvas, const TRect& R,
                          TGridDrawState State, bool& Drawed) {
        const auto* linie = static_cast<const TRLinienInfo*>(Item);
        if (!linie)
            return;
        if (ACol == spFarbe) {
            DrawFarbe(*Canvas->Handle(), R, linie->Farbe());
            Drawed = true;
        } else if (ACol == spEcken) {
            // Must be set before DrawEcke, which fills the cell with it.
            Canvas->BrushColor = (State & gdSelected) ? clHighlight : clWindow;
            DrawEcke(Canvas, R, linie->Typ(), (State & gdSelected) ? clHighlightText : clWindowText);
            Drawed = true;
        }
    };
    Grid->OnDrawListItem = [](TInputGrid*, int32_t, int32_t, TCanvas* Canvas, const TStrings& Items,
                              int32_t Index, const TRect& R, TOwnerDrawState State, bool& Done) {
        Canvas->BrushColor = (State & odSelected) ? clHighlight : clWindow;
        DrawEcke(Canvas, R, TRLEckenTyp(reinterpret_cast<intptr_t>(Items.Objects(Index))),
                 (State & odSelected) ? clHighlightText : clWindowText);
        Done = true;
    };
    Grid->OnChanged = [this](TInputGrid*, int32_t, int32_t, void*) { Changed(); };
    Grid->OnChangeRow = [this](TInputGrid*, int32_t, void*) { UpdateButtons(); };
    Grid->OnRowCountChange = [this](TInputGrid*, int32_t, TInputGridReason) { UpdateButtons(); };
    Grid->OnRangeError = [this](TInputGrid*, const QString& Min, const QString& Max, const QString& Value) {
        if (OnRangeError)
            OnRangeError(this, Min, Max, Value);
    };
}

// Binds the grid to the caller's list, or detaches it when Infos is null. The row goes back to the
// first line, and buttons and columns are brought into line with the new list.
void TFraLinien::SetInfos(TRahmenInfos* Infos)
{
    FInfos = Infos;
    Grid->SetExternData(FInfos ? &FInfos->Linien() : nullptr);
    Grid->SetRow(0);
    UpdateButtons();
    ChangeFormTyp();
}

// Corner type and corner size are shown for a rectangle alone; with another shape, or without
// infos, both columns are hidden.
void TFraLinien::ChangeFormTyp()
{
    const bool rechteck = FInfos && FInfos->Form()->Form() == ftRechteck;
    Grid->Columns()[spEcken]->SetVisible(rechteck);
    Grid->Columns()[spGroesse]->SetVisible(rechteck);
}

void TFraLinien::SetEnabled(bool Value)
{
    setEnabled(Value);
}

void TFraLinien::changeEvent(QEvent* e)
{
    QFrame::changeEvent(e);
    // When the frame is enabled again, the buttons have to go back to the state that fits the row
    // and the count, not simply all on.
    if (e->type() == QEvent::EnabledChange && isEnabled())
        UpdateButtons();
}

// Deleting needs at least two lines, so one always remains. With three lines and row 0, the upward
// buttons are off and the downward ones on; in row 2 it is the reverse.
void TFraLinien::UpdateButtons()
{
    const int32_t count = Grid->RowCount();
    const int32_t row = Grid->Row();
    BtnDelete->setEnabled(count > 1);
    BtnToTop->setEnabled(row > 0);
    BtnUp->setEnabled(row > 0);
    BtnDown->setEnabled(row < count - 1);
    BtnToEnd->setEnabled(row < count - 1);
}

void TFraLinien::Changed()
{
    if (OnChange)
        OnChange(this);
}

// Starts from a copy of the selected line, so that a further line looks like its neighbour; with
// nothing selected it makes an opaque black one. The object is allocated here and handed by
// AddClick to the grid.
TRLinienInfo* TFraLinien::NewLinie() const
{
    if (const TRLinienInfo* current = Linie(Grid->Row()); current && Grid->RowCount() > 0)
        return new TRLinienInfo(*current);
    return new TRLinienInfo(FInfos, rletEckig, 0xFF000000u, 2.0f, 4.0f, 20.0f);
}

void TFraLinien::AddClick(bool Insert)
{
    if (!FInfos)
        return;
    TRLinienInfo* linie = NewLinie();
    // Inserting needs a current row; in an empty list the line is appended instead.
    if (Insert && Grid->RowCount() > 0)
        Grid->Insert(Grid->Row(), linie);
    else
        Grid->Add(linie);
    // Selects the new line, so that the next edit, move or copy applies to it.
    Grid->SetCurrentItem(linie);
    UpdateButtons();
    Changed();
}

void TFraLinien::DeleteClick()
{
    // Repeats the condition of the button, so that the last line stays even if this is reached
    // another way.
    if (!FInfos || Grid->RowCount() <= 1)
        return;
    Grid->Delete();
    UpdateButtons();
    Changed();
}

void TFraLinien::MoveClick(int32_t Target)
{
    const int32_t row = Grid->Row();
    // Moving up from the first row gives -1 and moving down from the last gives the row count;
    // both end here, as does a move to the same row, without reporting a change.
    if (!FInfos || Target < 0 || Target >= Grid->RowCount() || Target == row)
        return;
    Grid->Move(row, Target);
    // The selection follows the moved line, so repeated clicks carry the same line on.
    Grid->SetRow(Target);
    UpdateButtons();
    Changed();
}

void TFraLinien::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FrameResize();
}

// Keeps the margins of CreateControls: 28 at the right for the move buttons and 30 below for the
// others. The sizes are held at 0 or more for a very small frame.
void TFraLinien::FrameResize()
{
    const int32_t w = width(), h = height();
    Grid->setGeometry(0, 0, std::max(0, w - ScaleDpi(28)), std::max(0, h - ScaleDpi(30)));
    for (QPushButton* b : {BtnToTop, BtnUp, BtnDown, BtnToEnd})
        b->move(w - ScaleDpi(24), b->y());
    const int32_t y = h - ScaleDpi(26);
    const int32_t bw = ScaleDpi(LinienKnopf), gap = ScaleDpi(4);
    BtnAdd->setGeometry(0, y, bw, BtnAdd->height());
    if (w < ScaleDpi(LinienBreite)) {
        // narrow: "Linie entfernen" at the right edge, "Linie einfügen" filling the space between
        BtnDelete->setGeometry(w - bw, y, bw, BtnDelete->height());
        // Unscaled at a width of 300: the delete button takes 180 to 300, and this one starts at
        // 124 with 300 - 248 = 52 left, ending at 176, 4 before it. Below 248 its width is held at
        // 0.
        BtnInsert->setGeometry(bw + gap, y, std::max(0, w - 2 * (bw + gap)), BtnInsert->height());
    } else {
        BtnInsert->setGeometry(bw + gap, y, bw, BtnInsert->height());
        BtnDelete->setGeometry(2 * (bw + gap), y, bw, BtnDelete->height());
    }
}
