/*
 * Edits the text effects of one TSchriftInfo on five tab pages: effects, outline, fill, text
 * background and dancing characters. SetInfos binds the style and loads the widgets while
 * FChanging is set; afterwards the widget handlers write straight into the style and report
 * through OnChange. The Bind templates and methods tie a widget to a getter and setter of
 * TSchriftInfo, and the Enable methods then grey out the panels that do not belong to the chosen
 * kind. TFarbenListe is the colour list editor used once for the outline and once for the fill,
 * with its own style pointer and its own FChanging. Both classes ignore input while they load or
 * while no style is bound.
 */
#include "properties/Frame_SchriftEffekte.h"

#include "controls/MyTabCtrls.h"
#include "fills/Fuellungen.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/Colors.h"
#include "graphics/GdiPStuff.h"
#include "platform/win/Canvas.h"
#include "platform/win/SysColors.h"
#include "properties/FrameLayout.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {

// Position and width are given in unscaled units and pass through ScaleDpi here, so callers must
// not scale them first. The height is fixed at 20 units.
TMyCheckBox* MakeCheck(QWidget* Parent, const QString& Text, int32_t X, int32_t Y, int32_t W)
{
    auto* check = new TMyCheckBox(Parent);
    check->setText(Text);
    check->setGeometry(ScaleDpi(X), ScaleDpi(Y), ScaleDpi(W), ScaleDpi(20));
    return check;
}

void SetPanelEnabled(TPelPanel* Panel, bool Value)
{
    Panel->SetEnabled(Value);
}

// ARGB from the colour request's colour and alpha.
ARGB ToARGB(TColor Color, uint8_t Alpha)
{
    // ColorToRGB runs first because ColorRefToARGB combines the alpha with a plain RGB value.
    return ColorRefToARGB(Alpha, ColorToRGB(Color));
}

// The button of Value, the first one for a value outside the group.
template <class T, size_t N> T* ButtonOfValue(const std::array<T*, N>& Buttons, int32_t Value)
{
    // The sign is tested before the cast, because a negative number cast to size_t becomes huge.
    // With six buttons the value 3 gives button 3, while 6 and -1 both give button 0, so the
    // caller can call setChecked on the result without a test of its own.
    return Buttons[Value >= 0 && size_t(Value) < N ? size_t(Value) : 0];
}

} // namespace

// Wires a radio group whose array index is the enum value, so the enumerators must run from 0
// without gaps and each slot must hold its button before the call. Click is a member function that
// takes the enum value.
template <class E, size_t N>
void TFraSchriftEffekte::BindChoices(const std::array<TMyRadioButton*, N>& Buttons,
                                     void (TFraSchriftEffekte::*Click)(E))
{
    for (size_t i = 0; i < N; ++i) {
        const auto value = E(i);
        // The signal toggled fires for the button going off as well as for the one going on;
        // passing on just the latter gives one call per switch. It also fires for setChecked in
        // code, which is why the click handlers depend on FChanging while SetInfos loads.
        QObject::connect(Buttons[i], &QRadioButton::toggled, this, [this, value, Click](bool On) {
            if (On)
                (this->*Click)(value);
        });
    }
}

// The preview of the characters' fill; a double click opens the fill editor.
class TFillPreview : public QWidget
{
public:
    // The fill is fetched through a callback at paint time instead of being stored, so after the
    // frame binds another style a plain update() shows the new fill and no old pointer is kept
    // here.
    TFillPreview(QWidget* AOwner, std::function<const TFillInfo*()> Fill, std::function<void()> DblClick)
        : QWidget(AOwner), FFill(std::move(Fill)), FDblClick(std::move(DblClick))
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const TFillInfo* fill = FFill();
        // Without a fill the area takes the window colour and so looks empty.
        if (!fill) {
            painter.fillRect(rect(), palette().color(QPalette::Window));
            return;
        }
        // The canvas draws through the painter and is declared after it, so it is destroyed first,
        // while the painter still exists.
        TCanvas canvas(&painter);
        TFillInfo::FillPaintBox(fill, &canvas, Rect(0, 0, width(), height()));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // Double clicks of other mouse buttons are dropped, and an empty callback is allowed.
        if (e->button() == Qt::LeftButton && FDblClick)
            FDblClick();
    }

private:
    std::function<const TFillInfo*()> FFill;
    std::function<void()> FDblClick;
};

// ---------------------------------------------------------------- TFarbenListe

TFarbenListe::TFarbenListe(TListe Liste, QWidget* AOwner) : QWidget(AOwner), FListe(Liste)
{
    // The list is laid out on a fixed area of 400 by 140 units; the coordinates below are relative
    // to it and scaled one by one.
    resize(ScaleDpi(400), ScaleDpi(140));
    FBtnInsert = new TImgSpeedBtn(this);
    FBtnInsert->SetCaption(QStringLiteral("+"));
    FBtnInsert->setToolTip(
        QStringLiteral("Einfügen einer weiteren Farbe\r\nan die aktuell ausgewählte Stelle"));
    FBtnInsert->setGeometry(ScaleDpi(4), ScaleDpi(6), ScaleDpi(25), ScaleDpi(25));
    FBtnAdd = new TImgSpeedBtn(this);
    FBtnAdd->SetCaption(QStringLiteral("»"));
    FBtnAdd->setToolTip(QStringLiteral("Hinzufügen einer weiteren Farbe"));
    FBtnAdd->setGeometry(ScaleDpi(32), ScaleDpi(6), ScaleDpi(25), ScaleDpi(25));
    FBtnDelete = new TImgSpeedBtn(this);
    FBtnDelete->SetCaption(QStringLiteral("−"));
    FBtnDelete->setToolTip(QStringLiteral("Entfernt die aktuelle Farbe"));
    FBtnDelete->setGeometry(ScaleDpi(60), ScaleDpi(6), ScaleDpi(25), ScaleDpi(25));
    MakeLabel(this, QStringLiteral("Aktuell ausgewählt:"), 96, 11);
    FCBAktFarbe = new TPelColorBox(this);
    FCBAktFarbe->setGeometry(ScaleDpi(222), ScaleDpi(3), ScaleDpi(76), ScaleDpi(30));
    FCBOszilierend = MakeCheck(this, QStringLiteral("Oszilierend"), 304, 9, 96);
    FGrid = new TValueGrid(this);
    FGrid->setGeometry(ScaleDpi(4), ScaleDpi(38), ScaleDpi(392), ScaleDpi(40));
    FGrid->SetDefaultColWidth(ScaleDpi(36));
    MakeLabel(this, QStringLiteral("Zufall:"), 4, 88);
    FCBBereich = new QComboBox(this);
    FCBBereich->setGeometry(ScaleDpi(50), ScaleDpi(84), ScaleDpi(196), ScaleDpi(24));
    // The entries must come in the order of TRandomColorRange: SetInfos uses the range value as
    // the combo index, and CBBereichChange casts the index back to the range.
    TStringList classes;
    FillBrightnessClasses(&classes);
    for (int32_t i = 0; i < classes.Count(); ++i)
        FCBBereich->addItem(classes.Strings(i));
    FCBGrau = MakeCheck(this, QStringLiteral("Graustufen erlaubt"), 254, 86, 146);
    FBtnAnzahl = new QPushButton(QStringLiteral("Farbenanzahl = Zeichenanzahl"), this);
    FBtnAnzahl->setGeometry(ScaleDpi(4), ScaleDpi(112), ScaleDpi(194), ScaleDpi(25));
    FBtnZufall = new QPushButton(QStringLiteral("Zufällige Farben"), this);
    FBtnZufall->setGeometry(ScaleDpi(202), ScaleDpi(112), ScaleDpi(194), ScaleDpi(25));

    // The handlers are attached after the children exist and the combo is filled. Adding the first
    // entry already changes the combo's current index, which would otherwise call CBBereichChange
    // during construction.
    FBtnInsert->OnClick = [this](QObject*) { BtnInsertClick(); };
    FBtnAdd->OnClick = [this](QObject*) { BtnAddClick(); };
    FBtnDelete->OnClick = [this](QObject*) { BtnDeleteClick(); };
    QObject::connect(FBtnAnzahl, &QPushButton::clicked, this, [this] { BtnAnzahlClick(); });
    QObject::connect(FBtnZufall, &QPushButton::clicked, this, [this] { BtnZufallClick(); });
    FCBAktFarbe->OnChanged = [this](QObject*) { CBAktFarbeChanged(); };
    // Changed tells the colour box whether a new colour was picked. RequestColor stands last in
    // the condition, so no dialog opens while the list is loading or has no style.
    FCBAktFarbe->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = !FChanging && FInfo && RequestColor(Color, Alpha);
    };
    // The signal clicked is emitted for user clicks but not for setChecked, so loading does not
    // reach the check box handlers. The combo's currentIndexChanged does fire for changes made in
    // code, and there the FChanging test is needed.
    QObject::connect(FCBOszilierend, &QCheckBox::clicked, this, [this] { CBOszilierendClick(); });
    QObject::connect(FCBBereich, &QComboBox::currentIndexChanged, this, [this] { CBBereichChange(); });
    QObject::connect(FCBGrau, &QCheckBox::clicked, this, [this] { CBGrauClick(); });
    FGrid->OnDrawCell = [this](TValueGrid*, int32_t ACol, int32_t, QPainter& Painter, const QRect& Rect,
                               bool Selected) { DrawCell(ACol, Painter, Rect, Selected); };
    FGrid->OnSelectCell = [this](TValueGrid*, int32_t ACol) { GridSelect(ACol); };
    FGrid->OnColumnMoved = [this](TValueGrid*, int32_t From, int32_t To) { GridMoved(From, To); };
    // A double click on a colour acts like the button of the colour box, which shows the colour of
    // the selected column. The result then comes back through CBAktFarbeChanged.
    FGrid->OnDblClick = [this](TValueGrid*) { FCBAktFarbe->BtnClick(); };
}

// The one place where reading picks between the outline list and the fill list. With no style
// bound it returns a static empty list, so callers can ask for the size without testing FInfo. The
// result is a reference; code that wants to alter the colours takes a copy and writes it back
// through the setter.
const TGPColors& TFarbenListe::Farben() const
{
    static const TGPColors none;
    if (!FInfo)
        return none;
    return FListe == flUmriss ? FInfo->MehrfarbenUL() : FInfo->Mehrfarben();
}

// Copies the list, replaces one entry and hands the whole list back to the style. An index outside
// the list is ignored: with four colours, 0 to 3 are accepted and 4 is not. With no style the list
// is empty, so the range test also returns before FInfo is used.
void TFarbenListe::SetFarbe(int32_t Index, ARGB Color)
{
    TGPColors colors = Farben();
    if (Index < 0 || Index >= int32_t(colors.size()))
        return;
    colors[Index] = Color;
    if (FListe == flUmriss)
        FInfo->SetMehrfarbenUL(colors);
    else
        FInfo->SetMehrfarben(colors);
}

// Binds the list to a style and loads the widgets from it. The pointer is kept and written through
// later, so the style must live until another one or null is set. With null the grid keeps its old
// columns; DrawCell then finds no colours and leaves the cells white.
void TFarbenListe::SetInfos(TSchriftInfo* Info)
{
    FInfo = Info;
    FChanging = true;
    if (FInfo) {
        const bool umriss = FListe == flUmriss;
        FCBOszilierend->setChecked(umriss ? FInfo->MFUmrissOsz() : FInfo->MFFuellOsz());
        // The column count is set before the scroll position and the selection, so that both refer
        // to columns of the new list.
        FGrid->SetColCount(int32_t(Farben().size()));
        FGrid->SetLeftCol(0);
        FGrid->SetCol(0);
        const TRandomColorRange range = umriss ? FInfo->MULFarbenBereich() : FInfo->MFFFarbenBereich();
        // A range beyond the last combo entry is shown as entry 0. The style keeps its own value,
        // because FChanging stops CBBereichChange from writing the shown entry back.
        FCBBereich->setCurrentIndex(range <= rcrVeryDark ? int(range) : 0);
        FCBGrau->setChecked(umriss ? FInfo->MULGrauErlaubt() : FInfo->MFFGrauErlaubt());
    }
    UpdateDeleteButton();
    SetRowHeight();
    FGrid->update();
    FChanging = false;
}

// The state is also kept in FPanelEnabled, because the delete button depends on it and on the
// number of colours. That button has to be worked out again after each switch.
void TFarbenListe::SetPanelEnabled(bool Value)
{
    FPanelEnabled = Value;
    setEnabled(Value);
    UpdateDeleteButton();
}

// The last colour can't be deleted, so the button needs at least two. BtnDeleteClick tests the
// same limit.
void TFarbenListe::UpdateDeleteButton()
{
    FBtnDelete->setEnabled(FPanelEnabled && Farben().size() > 1);
}

// When not all columns fit, the grid needs room for a horizontal scroll bar, and the row gives up
// that height so that both fit into the 40 units of the grid. Unscaled and with a bar 17 pixels
// thick, the row shrinks from 40 to 23. Call it after each change of the column count.
void TFarbenListe::SetRowHeight()
{
    FGrid->SetDefaultRowHeight(FGrid->AllColsVisible() ? ScaleDpi(40)
                                                       : ScaleDpi(40) - QApplication::style()->pixelMetric(
                                                                            QStyle::PM_ScrollBarExtent));
}

// Draws a fully opaque colour from the brightness range and grey setting of this list's half of
// the style. FInfo is used without a test, so the caller must have checked it.
ARGB TFarbenListe::ZufallsFarbe() const
{
    const bool umriss = FListe == flUmriss;
    const TRandomColorRange range = umriss ? FInfo->MULFarbenBereich() : FInfo->MFFFarbenBereich();
    const bool grau = umriss ? FInfo->MULGrauErlaubt() : FInfo->MFFGrauErlaubt();
    return ColorRefToARGB(255, RandomColor(range, grau));
}

// Lets the user pick a colour, starting from Color. The dialog starts with full opacity whatever
// alpha Color carries, and the alpha chosen there is taken over. When it returns false, Color is
// unchanged.
bool TFarbenListe::AskColor(ARGB& Color) const
{
    TColor color = ARGBToColor(Color);
    uint8_t alpha = 255;
    if (!RequestColor(color, alpha))
        return false;
    Color = ToARGB(color, alpha);
    return true;
}

void TFarbenListe::Changed()
{
    if (OnChange)
        OnChange(this);
}

// Shows the colour of the selected column in the colour box. There is no FChanging test at the
// top, so a selection made while SetInfos is loading still updates the box.
void TFarbenListe::GridSelect(int32_t ACol)
{
    const auto& colors = Farben();
    if (ACol < 0 || ACol >= int32_t(colors.size()))
        return;
    // Setting the box may raise its OnChanged, which would write the colour back as if the user
    // had picked it. The former flag is restored instead of false being set, because a call from
    // within SetInfos must leave the flag on for the rest of the loading.
    const bool changing = FChanging;
    FChanging = true;
    FCBAktFarbe->SetGPColor(colors[ACol]);
    FChanging = changing;
}

// Writes the picked colour into the selected column. The grid holds no colours of its own, so it
// has to be repainted to read the new one from the style.
void TFarbenListe::CBAktFarbeChanged()
{
    if (FChanging || !FInfo)
        return;
    SetFarbe(FGrid->Col(), FCBAktFarbe->GetGPColor());
    FGrid->update();
    Changed();
}

// Offers a random colour as the starting point of the dialog and inserts the result at the
// selected position. Cancelling leaves both the style and the grid as they were.
void TFarbenListe::BtnInsertClick()
{
    if (FChanging || !FInfo)
        return;
    ARGB color = ZufallsFarbe();
    if (!AskColor(color))
        return;
    // A grid without a selection may report a negative column; the insertion then goes to the
    // front.
    const int32_t col = std::max(0, FGrid->Col());
    if (FListe == flUmriss)
        FInfo->MULFarbeInsert(color, col);
    else
        FInfo->MFFFarbeInsert(color, col);
    // The style is changed first and the grid takes its column count from it, because drawing and
    // selecting read the colours from the style. The column count must also be right before
    // SetRowHeight asks whether all columns fit.
    FGrid->SetColCount(int32_t(Farben().size()));
    FGrid->SetCol(col);
    UpdateDeleteButton();
    SetRowHeight();
    Changed();
}

void TFarbenListe::BtnAddClick()
{
    if (FChanging || !FInfo)
        return;
    ARGB color = ZufallsFarbe();
    if (!AskColor(color))
        return;
    if (FListe == flUmriss)
        FInfo->MULFarbeAdd(color);
    else
        FInfo->MFFFarbeAdd(color);
    FGrid->SetColCount(int32_t(Farben().size()));
    // The new colour stands at the end, so the last column is selected: after growing from three
    // to four colours that is column 3.
    FGrid->SetCol(FGrid->ColCount() - 1);
    UpdateDeleteButton();
    SetRowHeight();
    Changed();
}

// Removes the selected colour. The tests of size and column are repeated here and don't rely on
// the state of the button, so the list keeps at least one colour.
void TFarbenListe::BtnDeleteClick()
{
    if (FChanging || !FInfo || Farben().size() <= 1)
        return;
    const int32_t col = FGrid->Col();
    if (col < 0 || col >= int32_t(Farben().size()))
        return;
    if (FListe == flUmriss)
        FInfo->MULFarbeDelete(col);
    else
        FInfo->MFFFarbeDelete(col);
    FGrid->SetColCount(int32_t(Farben().size()));
    // The selection stays at the same place, which now holds the next colour, unless the last one
    // was removed. Deleting column 3 of four leaves three columns, and min(3, 2) selects column 2.
    FGrid->SetCol(std::min(col, FGrid->ColCount() - 1));
    UpdateDeleteButton();
    SetRowHeight();
    Changed();
}

// Brings the number of colours to the number of characters. Existing colours are kept when the
// list grows; with four colours and six characters the loop runs for 4 and 5 and adds two random
// ones. An equal count returns without reporting a change.
void TFarbenListe::BtnAnzahlClick()
{
    if (FChanging || !FInfo)
        return;
    // A text without characters would ask for 0 colours, but the list must keep one. Without a
    // callback the count is taken as 4.
    const int32_t n = std::max(1, OnGetCharCount ? OnGetCharCount(this) : 4);
    const int32_t old = int32_t(Farben().size());
    if (n == old)
        return;
    if (n < old) {
        if (FListe == flUmriss)
            FInfo->MULFarbenAnzahl(n);
        else
            FInfo->MFFFarbenAnzahl(n);
    } else {
        for (int32_t i = old; i < n; ++i) {
            const ARGB color = ZufallsFarbe();
            if (FListe == flUmriss)
                FInfo->MULFarbeAdd(color);
            else
                FInfo->MFFFarbeAdd(color);
        }
    }
    FGrid->SetColCount(n);
    // No column is newly selected here, so the colour box is refreshed by hand. If the selected
    // column has been cut off, GridSelect ignores the call and the box keeps its colour.
    GridSelect(FGrid->Col());
    UpdateDeleteButton();
    SetRowHeight();
    Changed();
}

// Replaces each colour by a random one and keeps the count. The new colours are collected in a
// copy and written back at once. As the selected column stays the same, the colour box is
// refreshed through GridSelect.
void TFarbenListe::BtnZufallClick()
{
    if (FChanging || !FInfo)
        return;
    TGPColors colors = Farben();
    for (ARGB& color : colors)
        color = ZufallsFarbe();
    if (FListe == flUmriss)
        FInfo->SetMehrfarbenUL(colors);
    else
        FInfo->SetMehrfarben(colors);
    GridSelect(FGrid->Col());
    FGrid->update();
    Changed();
}

void TFarbenListe::CBOszilierendClick()
{
    if (FChanging || !FInfo)
        return;
    if (FListe == flUmriss)
        FInfo->SetMFUmrissOsz(FCBOszilierend->isChecked());
    else
        FInfo->SetMFFuellOsz(FCBOszilierend->isChecked());
    Changed();
}

// The range steers the colours drawn later by ZufallsFarbe and alters none of those in the list,
// so OnChange is not called. The same holds for the grey setting in CBGrauClick. An index of -1
// means no entry and is not cast to a range.
void TFarbenListe::CBBereichChange()
{
    if (FChanging || !FInfo || FCBBereich->currentIndex() < 0)
        return;
    const auto range = TRandomColorRange(FCBBereich->currentIndex());
    if (FListe == flUmriss)
        FInfo->SetMULFarbenBereich(range);
    else
        FInfo->SetMFFFarbenBereich(range);
}

void TFarbenListe::CBGrauClick()
{
    if (FChanging || !FInfo)
        return;
    if (FListe == flUmriss)
        FInfo->SetMULGrauErlaubt(FCBGrau->isChecked());
    else
        FInfo->SetMFFGrauErlaubt(FCBGrau->isChecked());
}

// Repeats in the style a column move made in the grid, since the cells are drawn from the style's
// order. Both positions must lie inside the list; with three colours, a move to 3 is ignored.
void TFarbenListe::GridMoved(int32_t FromIndex, int32_t ToIndex)
{
    if (FChanging || !FInfo)
        return;
    const int32_t n = int32_t(Farben().size());
    if (FromIndex < 0 || FromIndex >= n || ToIndex < 0 || ToIndex >= n)
        return;
    if (FListe == flUmriss)
        FInfo->MULFarbeMove(FromIndex, ToIndex);
    else
        FInfo->MFFFarbeMove(FromIndex, ToIndex);
    // The selection follows the moved colour, so the next pick in the colour box changes that same
    // colour.
    FGrid->SetCol(ToIndex);
    FGrid->update();
    Changed();
}

// Draws a white cell, a border that marks the selection, a white inner border and the colour
// itself. Columns beyond the list, as when no style is bound, end after the white background.
void TFarbenListe::DrawCell(int32_t ACol, QPainter& Painter, const QRect& Rect, bool Selected)
{
    Painter.fillRect(Rect.adjusted(-1, -1, 1, 1), Qt::white);
    const auto& colors = Farben();
    if (ACol < 0 || ACol >= int32_t(colors.size()))
        return;
    const QRect frame = Rect.adjusted(3, 3, -3, -3);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(Selected ? FGrid->palette().color(QPalette::Highlight)
                            : FGrid->palette().color(QPalette::Mid));
    // An unfilled drawRect with a pen one pixel wide covers one pixel more than the rectangle's
    // width and height, hence the extra -1. For a cell of 36 by 40 pixels the frame is 30 by 34,
    // the white inner border covers 26 by 30 and the colour fills the 24 by 28 inside it.
    Painter.drawRect(frame.adjusted(0, 0, -1, -1));
    Painter.setPen(Qt::white);
    Painter.drawRect(frame.adjusted(2, 2, -3, -3));
    const ARGB c = colors[ACol];
    // The alpha is kept, so a translucent colour appears lightened by the white background beneath
    // it.
    Painter.fillRect(frame.adjusted(3, 3, -3, -3), QColor(GetRed(c), GetGreen(c), GetBlue(c), GetAlpha(c)));
}

// ---------------------------------------------------------------- TFraSchriftEffekte

TFraSchriftEffekte::TFraSchriftEffekte(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(420), ScaleDpi(470));
    FPCSchriftEffekte = new TMyPageControl(this);
    FPCSchriftEffekte->setGeometry(0, 0, width(), height());
    // The help number is stored twice: as the member that PageChange reads and as a dynamic
    // property on the page widget.
    const auto addPage = [this](const QString& Caption, int32_t Help) {
        auto* page = new TMyTabSheet(FPCSchriftEffekte);
        page->SetCaption(Caption);
        page->HelpContext = Help;
        page->setProperty("HelpContext", Help);
        return page;
    };
    FTSEffekte = addPage(QStringLiteral("Effekte"), HelpCtx::Effekte);
    FTSUmriss = addPage(QStringLiteral("Umrisslinien"), HelpCtx::Umriss);
    FTSFuellung = addPage(QStringLiteral("Füllung"), HelpCtx::SchriftFuellung);
    FTSHintergrunrd = addPage(QStringLiteral("Texthintergrund"), HelpCtx::SchriftHintergrund);
    FTSTanzende = addPage(QStringLiteral("Tanzende Zeichen"), HelpCtx::TanzendeZeichen);

    // The Build methods place their widgets on the pages created above, so the pages must exist
    // first. No style is bound yet, and handlers triggered during the construction return early.
    BuildEffekte();
    BuildUmriss();
    BuildFuellung();
    BuildHintergrund();

    FFraTanzendeZeichen = new TFraTanzendeZeichen(FTSTanzende);
    FFraTanzendeZeichen->move(0, 0);
    // Edits and typing in the embedded frame are passed on as those of this frame, so an owner
    // needs to listen here alone. It gets the character count from the same source as the colour
    // lists.
    FFraTanzendeZeichen->OnChangeZeichen = [this](QObject*) { Changed(); };
    FFraTanzendeZeichen->OnChangeInput = [this](QObject*) {
        if (OnChangeInput)
            OnChangeInput(this);
    };
    FFraTanzendeZeichen->OnGetCharCount = [this](QObject*) { return CharCount(); };

    FPCSchriftEffekte->SetActivePageIndex(0);
    // The callback is attached after the first page has been activated, so PageChange is called
    // once by hand to publish the help number of that page.
    FPCSchriftEffekte->OnChange = [this](QObject*) { PageChange(); };
    PageChange();
    // Fitting comes last, when the pages and their contents exist, and is repeated in resizeEvent
    // for each new size.
    FitToWidth(this);
}

void TFraSchriftEffekte::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FitToWidth(this);
}

TFraSchriftEffekte::~TFraSchriftEffekte() = default;

// Creates a numeric input with its limits, step and decimals; the caller positions it and ties it
// to a setting through BindWidth or BindPercent.
TFloatInput* TFraSchriftEffekte::MakeInput(QWidget* Parent, double Min, double Max, double Step,
                                           int32_t Decimals)
{
    auto* input = new TFloatInput(Parent);
    input->resize(ScaleDpi(64), ScaleDpi(24));
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetIncrement(Step);
    input->SetPrecision(Decimals);
    // Typing is reported through OnChangeInput without touching the style. The style is written by
    // OnChangeValue, which the Bind methods set.
    input->OnChangeText = [this](QObject*) {
        if (!FChanging && OnChangeInput)
            OnChangeInput(this);
    };
    input->OnRangeError = [this](QObject*, const QString& MinValue, const QString& MaxValue, const QString&) {
        ShowRangeError(this, MinValue, MaxValue);
    };
    return input;
}

// Creates a colour box that opens the colour dialog. Writing the chosen colour to the style is a
// separate step, attached by BindColor through OnChanged.
TPelColorBox* TFraSchriftEffekte::MakeColorBox(QWidget* Parent)
{
    auto* box = new TPelColorBox(Parent);
    box->resize(ScaleDpi(80), ScaleDpi(30));
    box->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = !FChanging && FInfo && RequestColor(Color, Alpha);
    };
    return box;
}

void TFraSchriftEffekte::BuildEffekte()
{
    QWidget* page = FTSEffekte;
    // Lays out caption, input and unit from one starting point in unscaled units. For X = 4 the
    // caption stands at 4, the input reaches from 52 to 116 and the unit follows at 118, which
    // leaves the colour box at 210 free. Widths run from 0.1 to 6.0 mm in steps of 0.1.
    const auto widthInput = [this](QWidget* Parent, int32_t X, int32_t Y) {
        MakeLabel(Parent, QStringLiteral("Stärke:"), X, Y + 4);
        TFloatInput* input = MakeInput(Parent, 0.1, 6.0, 0.1, 1);
        // room for the caption in the frame's font
        input->move(ScaleDpi(X + 48), ScaleDpi(Y));
        MakeLabel(Parent, QStringLiteral("mm"), X + 114, Y + 4);
        return input;
    };
    FRBEffekt[teOhne] = MakeRadio(page, QStringLiteral("Ohne"), 8, 10, 100);
    FRBEffekt[teSchatten] = MakeRadio(page, QStringLiteral("Schattiert:"), 8, 44, 100);
    FPnSchatten = MakePanel(page, 110, 36, 300, 34);
    FFISchatten = widthInput(FPnSchatten, 4, 5);
    FCBSchatten = MakeColorBox(FPnSchatten);
    FCBSchatten->move(ScaleDpi(210), ScaleDpi(2));

    FRBEffekt[teRelief] = MakeRadio(page, QStringLiteral("Relief:"), 8, 80, 100);
    FRBEffekt[teGravur] = MakeRadio(page, QStringLiteral("Gravur:"), 8, 108, 100);
    // Relief and engraving share this panel and its settings, so it stands beside both radio
    // buttons and EnableEffekte enables it for either.
    FPnRelief = MakePanel(page, 110, 74, 300, 104);
    FFIRelief = widthInput(FPnRelief, 4, 5);
    MakeLabel(FPnRelief, QStringLiteral("\"Helle\" Farbe"), 4, 44);
    FCBReliefHell = MakeColorBox(FPnRelief);
    FCBReliefHell->move(ScaleDpi(110), ScaleDpi(36));
    MakeLabel(FPnRelief, QStringLiteral("\"Dunkle\" Farbe"), 4, 78);
    FCBReliefDunkel = MakeColorBox(FPnRelief);
    FCBReliefDunkel->move(ScaleDpi(110), ScaleDpi(70));

    FRBEffekt[teExtruiert] = MakeRadio(page, QStringLiteral("Extruiert:"), 8, 190, 100);
    FPnExtruiert = MakePanel(page, 110, 182, 300, 34);
    FFIExtruiert = widthInput(FPnExtruiert, 4, 5);
    FCBExtruiert = MakeColorBox(FPnExtruiert);
    FCBExtruiert->move(ScaleDpi(210), ScaleDpi(2));

    FRBEffekt[teGluehen] = MakeRadio(page, QStringLiteral("Glühen:"), 8, 228, 100);
    FPnGluehen = MakePanel(page, 110, 220, 300, 34);
    FFIGluehen = widthInput(FPnGluehen, 4, 5);
    FCBGluehen = MakeColorBox(FPnGluehen);
    FCBGluehen->move(ScaleDpi(210), ScaleDpi(2));

    FGBEffekte = new TPelGroupBox(page);
    FGBEffekte->setTitle(QStringLiteral("Weitere Angaben:"));
    FGBEffekte->setGeometry(ScaleDpi(8), ScaleDpi(264), ScaleDpi(402), ScaleDpi(84));
    MakeLabel(FGBEffekte, QStringLiteral("Effekt-Richtung:"), 10, 28);
    // The position in this table becomes the TGPShadowDirection value, so the order of the arrows
    // must follow that enum.
    const std::array<std::pair<QString, QString>, 4> buttons = {{
        {QStringLiteral("↘"), QStringLiteral("Schatten unten-rechts")},
        {QStringLiteral("↙"), QStringLiteral("Schatten unten-links")},
        {QStringLiteral("↖"), QStringLiteral("Schatten oben-links")},
        {QStringLiteral("↗"), QStringLiteral("Schatten oben-rechts")},
    }};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* btn = new QToolButton(FGBEffekte);
        btn->setText(buttons[i].first);
        btn->setToolTip(buttons[i].second);
        btn->setCheckable(true);
        // Tool buttons under the same parent with this flag exclude one another, so checking one
        // releases the other three. The toggled handler below therefore reacts to On alone.
        btn->setAutoExclusive(true);
        btn->setGeometry(ScaleDpi(120 + int32_t(i) * 30), ScaleDpi(22), ScaleDpi(28), ScaleDpi(28));
        FBtnRichtung[i] = btn;
        const auto direction = TGPShadowDirection(i);
        QObject::connect(btn, &QToolButton::toggled, this, [this, direction](bool On) {
            if (On)
                BtnRichtungClick(direction);
        });
    }
    FCBHarterRand = MakeCheck(FGBEffekte, QStringLiteral("Harter Rand"), 10, 56, 150);

    // The buttons are wired after the whole array has been filled, as BindChoices connects each
    // slot.
    BindChoices(FRBEffekt, &TFraSchriftEffekte::RBEffektClick);
    QObject::connect(FCBHarterRand, &QCheckBox::clicked, this, [this] { CBHarterRandClick(); });
    BindWidth(FFISchatten, &TSchriftInfo::BreiteSchatten, &TSchriftInfo::SetBreiteSchatten);
    BindWidth(FFIRelief, &TSchriftInfo::BreiteRelief, &TSchriftInfo::SetBreiteRelief);
    BindWidth(FFIExtruiert, &TSchriftInfo::BreiteExtrude, &TSchriftInfo::SetBreiteExtrude);
    BindWidth(FFIGluehen, &TSchriftInfo::BreiteGluehen, &TSchriftInfo::SetBreiteGluehen);
    BindColor(FCBSchatten, &TSchriftInfo::SetFarbeSchatten);
    BindColor(FCBReliefHell, &TSchriftInfo::SetFarbeHell);
    BindColor(FCBReliefDunkel, &TSchriftInfo::SetFarbeDunkel);
    BindColor(FCBExtruiert, &TSchriftInfo::SetFarbeExtrude);
    BindColor(FCBGluehen, &TSchriftInfo::SetFarbeGluehen);
}

void TFraSchriftEffekte::BuildUmriss()
{
    QWidget* page = FTSUmriss;
    FRBUmriss[toNormal] = MakeRadio(page, QStringLiteral("Ohne"), 8, 8, 180);
    FRBUmriss[toOutline] = MakeRadio(page, QStringLiteral("Einfarbige Linie"), 8, 30, 180);
    FRBUmriss[toDblOutline] = MakeRadio(page, QStringLiteral("Doppelte Linie"), 210, 8, 180);
    FRBUmriss[toGlowing] = MakeRadio(page, QStringLiteral("Glühende Linie"), 210, 30, 180);
    FRBUmriss[toMultiColor] =
        MakeRadio(page, QStringLiteral("Einfache Linie,  unterschiedliche Farben:"), 8, 52, 390);

    const auto widthInput = [this](QWidget* Parent, int32_t X, int32_t Y) {
        MakeLabel(Parent, QStringLiteral("Stärke:"), X, Y + 4);
        TFloatInput* input = MakeInput(Parent, 0.1, 6.0, 0.1, 1);
        // room for the caption in the frame's font
        input->move(ScaleDpi(X + 48), ScaleDpi(Y));
        MakeLabel(Parent, QStringLiteral("mm"), X + 114, Y + 4);
        return input;
    };
    FPnLinie1 = MakePanel(page, 8, 78, 402, 34);
    MakeLabel(FPnLinie1, QStringLiteral("Äußere Linie:"), 4, 9);
    FCBFarbeUl1 = MakeColorBox(FPnLinie1);
    FCBFarbeUl1->move(ScaleDpi(96), ScaleDpi(2));
    FFIBreiteUL1 = widthInput(FPnLinie1, 200, 5);

    // The multi-coloured outline uses the width in this panel but not its colour. When the panel
    // reports a change, the colour box is therefore set again by the same rule as in EnableUmriss,
    // so that enabling the panel doesn't leave the box enabled. Without a style the box follows
    // the panel.
    FPnLinie1->OnChange = [this](QObject*) {
        FCBFarbeUl1->SetEnabled(FPnLinie1->Enabled() && (!FInfo || FInfo->TextOutline() != toMultiColor));
    };

    FPnLinie2 = MakePanel(page, 8, 114, 402, 34);
    MakeLabel(FPnLinie2, QStringLiteral("Innere Linie:"), 4, 9);
    FCBFarbeUL2 = MakeColorBox(FPnLinie2);
    FCBFarbeUL2->move(ScaleDpi(96), ScaleDpi(2));
    FFIBreiteUL2 = widthInput(FPnLinie2, 200, 5);

    FPnGluehLinie = MakePanel(page, 8, 150, 402, 68);
    MakeLabel(FPnGluehLinie, QStringLiteral("Linie:"), 4, 9);
    FFIBreiteGL1 = widthInput(FPnGluehLinie, 96, 5);
    FCBFarbeGL1 = MakeColorBox(FPnGluehLinie);
    FCBFarbeGL1->move(ScaleDpi(300), ScaleDpi(2));
    MakeLabel(FPnGluehLinie, QStringLiteral("Glüheffekt:"), 4, 43);
    FFIBreiteGL2 = widthInput(FPnGluehLinie, 96, 39);
    FCBFarbeGL2 = MakeColorBox(FPnGluehLinie);
    FCBFarbeGL2->move(ScaleDpi(300), ScaleDpi(36));

    FPnMehrfLinie = new TFarbenListe(TFarbenListe::flUmriss, page);
    FPnMehrfLinie->move(ScaleDpi(8), ScaleDpi(222));
    FPnMehrfLinie->OnChange = [this](QObject*) { Changed(); };
    FPnMehrfLinie->OnGetCharCount = [this](QObject*) { return CharCount(); };

    FCBAbgerundet = MakeCheck(page, QStringLiteral("Linien werden abgerundet"), 8, 370, 300);

    BindChoices(FRBUmriss, &TFraSchriftEffekte::RBUmrissClick);
    QObject::connect(FCBAbgerundet, &QCheckBox::clicked, this, [this] { CBAbgerundetClick(); });
    BindWidth(FFIBreiteUL1, &TSchriftInfo::BreiteUL1, &TSchriftInfo::SetBreiteUL1);
    BindWidth(FFIBreiteUL2, &TSchriftInfo::BreiteUL2, &TSchriftInfo::SetBreiteUL2);
    BindWidth(FFIBreiteGL1, &TSchriftInfo::BreiteGL1, &TSchriftInfo::SetBreiteGL1);
    BindWidth(FFIBreiteGL2, &TSchriftInfo::BreiteGL2, &TSchriftInfo::SetBreiteGL2);
    BindColor(FCBFarbeUl1, &TSchriftInfo::SetFarbeUL1);
    BindColor(FCBFarbeUL2, &TSchriftInfo::SetFarbeUL2);
    BindColor(FCBFarbeGL1, &TSchriftInfo::SetFarbeGL1);
    BindColor(FCBFarbeGL2, &TSchriftInfo::SetFarbeGL2);
}

void TFraSchriftEffekte::BuildFuellung()
{
    QWidget* page = FTSFuellung;
    // The buttons stand in a different order on the page than in the enum. That does no harm,
    // because the array index and not the position decides which value a button stands for.
    FRBFuellung[tfMaske] = MakeRadio(page, QStringLiteral("Objekthintergrund"), 8, 8, 190);
    FRBFuellung[tfHintergrund] = MakeRadio(page, QStringLiteral("Objektfüllung"), 210, 8, 190);
    FRBFuellung[tfOhne] = MakeRadio(page, QStringLiteral("Ohne"), 8, 30, 190);
    FRBFuellung[tfSchriftFarbe] = MakeRadio(page, QStringLiteral("Schriftfarbe"), 210, 30, 190);
    FRBFuellung[tfFuellung] = MakeRadio(page, QStringLiteral("Füllung:"), 8, 58, 190);

    FPnTextFuelllung = MakePanel(page, 8, 80, 402, 80);
    // The lambda reads FInfo at each paint, so the preview follows the bound style and gets null
    // when there is none.
    FPBPreview = new TFillPreview(
        FPnTextFuelllung, [this]() -> const TFillInfo* { return FInfo ? FInfo->Fuellung() : nullptr; },
        [this] { BtnFuellungClick(); });
    FPBPreview->setGeometry(ScaleDpi(4), ScaleDpi(4), ScaleDpi(80), ScaleDpi(40));
    FBtnFuellung = new QPushButton(QStringLiteral("..."), FPnTextFuelllung);
    FBtnFuellung->setGeometry(ScaleDpi(90), ScaleDpi(11), ScaleDpi(30), ScaleDpi(25));
    // Without a fill editor the button is hidden. SetInfos asks again, so an editor that becomes
    // available later shows up with the next style.
    FBtnFuellung->setVisible(HasFillEditor());
    FCBRotFuellung = new QComboBox(FPnTextFuelllung);
    FCBRotFuellung->setGeometry(ScaleDpi(4), ScaleDpi(50), ScaleDpi(394), ScaleDpi(24));
    // Each entry carries its enum value as item data. Loading and saving go through that data, so
    // entries can be reordered without changing what is stored.
    FCBRotFuellung->addItem(QStringLiteral("Die Füllung wird nicht gedreht"), int(trfKeine));
    FCBRotFuellung->addItem(QStringLiteral("Die Füllung hat die gleiche Drehung wie das Objekt"),
                            int(trfFeld));
    FCBRotFuellung->addItem(QStringLiteral("Die Füllung hat die gleiche Drehung wie der Text"), int(trfText));
    FCBRotFuellung->addItem(QStringLiteral("Jedes Zeichen wird einzeln gefüllt und entsprechend gedreht"),
                            int(trfZeichen));

    FRBFuellung[tfMehrfarbig] = MakeRadio(page, QStringLiteral("Mehrfarbig:"), 8, 168, 190);
    FPnMehrfFuellung = new TFarbenListe(TFarbenListe::flFuellung, page);
    FPnMehrfFuellung->move(ScaleDpi(8), ScaleDpi(190));
    FPnMehrfFuellung->OnChange = [this](QObject*) { Changed(); };
    FPnMehrfFuellung->OnGetCharCount = [this](QObject*) { return CharCount(); };

    BindChoices(FRBFuellung, &TFraSchriftEffekte::RBFuellungClick);
    QObject::connect(FBtnFuellung, &QPushButton::clicked, this, [this] { BtnFuellungClick(); });
    QObject::connect(FCBRotFuellung, &QComboBox::currentIndexChanged, this,
                     [this] { CBRotFuellungChange(); });
}

void TFraSchriftEffekte::BuildHintergrund()
{
    QWidget* page = FTSHintergrunrd;
    MakeLabel(page, QStringLiteral("(Alle Angaben relativ zur aktuellen Schriftgröße)"), 8, 6);
    // Inputs in whole percent up to 100. The minimum is passed in because the overhangs and the
    // gradient width may be 0, while the relative sizes start at 1.
    const auto percentInput = [this](QWidget* Parent, const QString& Caption, int32_t X, int32_t Y,
                                     int32_t InputX, double Min) {
        MakeLabel(Parent, Caption, X, Y + 4);
        TFloatInput* input = MakeInput(Parent, Min, 100, 1, 0);
        input->move(ScaleDpi(InputX), ScaleDpi(Y));
        MakeLabel(Parent, QStringLiteral("%"), InputX + 68, Y + 4);
        return input;
    };
    FRBHintergrund[thOhne] = MakeRadio(page, QStringLiteral("Ohne"), 8, 30, 100);
    FRBHintergrund[thGluehen] = MakeRadio(page, QStringLiteral("Glühen:"), 8, 62, 100);
    FPnHGGluehen = MakePanel(page, 110, 54, 300, 34);
    FFIHGGluehen = percentInput(FPnHGGluehen, QStringLiteral("Rel. Stärke:"), 4, 5, 80, 1);
    FCBHGGluehen = MakeColorBox(FPnHGGluehen);
    FCBHGGluehen->move(ScaleDpi(210), ScaleDpi(2));
    FRBHintergrund[thOversized] = MakeRadio(page, QStringLiteral("Übergröße:"), 8, 98, 100);
    FPnHGOversized = MakePanel(page, 110, 90, 300, 34);
    FFIHGOversized = percentInput(FPnHGOversized, QStringLiteral("Rel. Stärke:"), 4, 5, 80, 1);
    FCBHGOversized = MakeColorBox(FPnHGOversized);
    FCBHGOversized->move(ScaleDpi(210), ScaleDpi(2));
    FRBHintergrund[thPolygon] = MakeRadio(page, QStringLiteral("Fläche:"), 8, 134, 100);

    FPnHGPolygon = MakePanel(page, 8, 156, 402, 240);
    MakeLabel(FPnHGPolygon, QStringLiteral("Form:"), 4, 8);
    FCBHGPolygonForm = new QComboBox(FPnHGPolygon);
    FCBHGPolygonForm->setGeometry(ScaleDpi(50), ScaleDpi(4), ScaleDpi(348), ScaleDpi(24));
    FCBHGPolygonForm->addItem(QStringLiteral("Normales Rechteck"), int(sfRectangle));
    FCBHGPolygonForm->addItem(QStringLiteral("Abgerundetes Rechteck"), int(sfRoundRect));
    FCBHGPolygonForm->addItem(QStringLiteral("Rechteck mit abgeflachen Ecken"), int(sfLeveled));
    FCBHGPolygonForm->addItem(QStringLiteral("Sechseck, die vertikalen Seiten laufen spitz zusammen"),
                              int(sfHexagon));
    FCBHGPolygonForm->addItem(QStringLiteral("Oval, die vertikalen Seiten sind halbrund"), int(sfRoundLabel));
    FCBHGPolygonForm->addItem(QStringLiteral("Seiten links und rechts sind Rundungen"), int(sfRoundedSides));
    MakeLabel(FPnHGPolygon, QStringLiteral("Farbe:"), 4, 42);
    FCBHGPolygon = MakeColorBox(FPnHGPolygon);
    FCBHGPolygon->move(ScaleDpi(50), ScaleDpi(34));
    FFIHGPolySizeX = percentInput(FPnHGPolygon, QStringLiteral("Horizotaler Überstand:"), 4, 70, 170, 0);
    FFIHGPolySizeY = percentInput(FPnHGPolygon, QStringLiteral("Vertikaler Überstand:"), 4, 98, 170, 0);
    FFIHGPolyVerlauf = percentInput(FPnHGPolygon, QStringLiteral("Verlaufsbreite:"), 4, 126, 170, 0);

    FPCFormSize = new QStackedWidget(FPnHGPolygon);
    FPCFormSize->setGeometry(ScaleDpi(0), ScaleDpi(154), ScaleDpi(402), ScaleDpi(30));
    // Page 0 stays empty for the shapes without a size setting. The calls below add rounding,
    // levelling, hexagon and bulge as pages 1 to 4, and ShowFormSize relies on exactly this order.
    FPCFormSize->addWidget(new QWidget(FPCFormSize));
    const auto sizePage = [this](const QString& Caption, const QString& Unit, double Min) {
        auto* sheet = new QWidget(FPCFormSize);
        MakeLabel(sheet, Caption, 4, 6);
        TFloatInput* input = MakeInput(sheet, Min, 100, 1, 0);
        input->move(ScaleDpi(170), ScaleDpi(2));
        MakeLabel(sheet, Unit, 238, 6);
        FPCFormSize->addWidget(sheet);
        return input;
    };
    FFIHGRoundSize =
        sizePage(QStringLiteral("Größe der Rundung:"), QStringLiteral("% der kleinsten Flächenseite"), 1);
    FFIHGLevelSize =
        sizePage(QStringLiteral("Größe der Ablachung:"), QStringLiteral("% der kleinsten Seitenlänge"), 1);
    FFIHGHexaSize =
        sizePage(QStringLiteral("Größe der Ausbuchtung:"), QStringLiteral("% der halben Formhöhe"), 1);
    FFIHGBulgeSize =
        sizePage(QStringLiteral("Größe der Ausbuchtung:"), QStringLiteral("% zur Flächenhöhe"), 5);

    FCBHGPolyKomplett = MakeCheck(
        FPnHGPolygon, QStringLiteral("Fläche umfasst den kompletten (mehrzeiligen)Text"), 4, 190, 390);

    BindChoices(FRBHintergrund, &TFraSchriftEffekte::RBHintergrundClick);
    QObject::connect(FCBHGPolygonForm, &QComboBox::currentIndexChanged, this,
                     [this] { CBHGPolygonFormChange(); });
    QObject::connect(FCBHGPolyKomplett, &QCheckBox::clicked, this, [this] { CBHGPolyKomplettClick(); });
    // The background sizes are bound as percentages and not as widths, because the style stores
    // them as fractions; the input shows 25 for 0.25.
    BindPercent(FFIHGGluehen, &TSchriftInfo::RelSizeHGGluehen, &TSchriftInfo::SetRelSizeHGGluehen);
    BindPercent(FFIHGOversized, &TSchriftInfo::RelSizeHGOversized, &TSchriftInfo::SetRelSizeHGOversized);
    BindPercent(FFIHGPolySizeX, &TSchriftInfo::RelSizeHGPolygonX, &TSchriftInfo::SetRelSizeHGPolygonX);
    BindPercent(FFIHGPolySizeY, &TSchriftInfo::RelSizeHGPolygonY, &TSchriftInfo::SetRelSizeHGPolygonY);
    BindPercent(FFIHGPolyVerlauf, &TSchriftInfo::SmoothHGPolygon, &TSchriftInfo::SetSmoothHGPolygon);
    BindPercent(FFIHGRoundSize, &TSchriftInfo::HGPolyRoundSize, &TSchriftInfo::SetHGPolyRoundSize);
    BindPercent(FFIHGLevelSize, &TSchriftInfo::HGPolyLevelSize, &TSchriftInfo::SetHGPolyLevelSize);
    BindPercent(FFIHGHexaSize, &TSchriftInfo::HGPolyHexaSize, &TSchriftInfo::SetHGPolyHexaSize);
    BindPercent(FFIHGBulgeSize, &TSchriftInfo::HGPolyBulgeSize, &TSchriftInfo::SetHGPolyBulgeSize);
    BindColor(FCBHGGluehen, &TSchriftInfo::SetFarbeHGGluehen);
    BindColor(FCBHGOversized, &TSchriftInfo::SetFarbeHGOversized);
    BindColor(FCBHGPolygon, &TSchriftInfo::SetFarbeHGPolygon);
}

// Loads all pages from a style, or lets go of the current one when Info is null. The pointer is
// kept and written through by the handlers, so the style must stay alive while it is bound. With
// null, the widgets of this frame keep their last values, but their handlers no longer write
// anything.
void TFraSchriftEffekte::SetInfos(TSchriftInfo* Info)
{
    FInfo = Info;
    if (!FInfo) {
        // Nothing shown: the embedded editors drop the style as well.
        FPnMehrfLinie->SetInfos(nullptr);
        FPnMehrfFuellung->SetInfos(nullptr);
        // The cast gives the null its pointer type, so the call stays unambiguous even if SetInfos
        // is overloaded for other pointers.
        FFraTanzendeZeichen->SetInfos(static_cast<TSchriftInfo*>(nullptr));
        FPBPreview->update();
        return;
    }
    // Setting the widgets raises the same signals as user input. The flag must stay set until the
    // last widget is loaded, or the handlers would write values back and report changes in the
    // middle of loading.
    FChanging = true;
    FBtnFuellung->setVisible(HasFillEditor());

    ButtonOfValue(FRBEffekt, FInfo->TextEffekt())->setChecked(true);
    // Line widths are stored in tenths of the shown millimetres: a stored 15 appears as 1.5.
    // WidthChanged multiplies by 10 on the way back.
    FFISchatten->SetValue(FInfo->BreiteSchatten() / 10.0);
    FFIRelief->SetValue(FInfo->BreiteRelief() / 10.0);
    FFIExtruiert->SetValue(FInfo->BreiteExtrude() / 10.0);
    FFIGluehen->SetValue(FInfo->BreiteGluehen() / 10.0);
    FCBSchatten->SetGPColor(FInfo->FarbeSchatten());
    FCBReliefHell->SetGPColor(FInfo->FarbeHell());
    FCBReliefDunkel->SetGPColor(FInfo->FarbeDunkel());
    FCBExtruiert->SetGPColor(FInfo->FarbeExtrude());
    FCBGluehen->SetGPColor(FInfo->FarbeGluehen());
    ButtonOfValue(FBtnRichtung, FInfo->EffektRichtung())->setChecked(true);
    // The check box says hard edge while the style stores the soft effect, so the value is
    // inverted here and again in CBHarterRandClick.
    FCBHarterRand->setChecked(!FInfo->WeicherEffekt());
    // The radio handlers are muted during loading and don't reach the Enable methods, so each page
    // calls its own one after its values are set.
    EnableEffekte();

    ButtonOfValue(FRBUmriss, FInfo->TextOutline())->setChecked(true);
    FCBAbgerundet->setChecked(FInfo->ULRounded());
    FFIBreiteUL1->SetValue(FInfo->BreiteUL1() / 10.0);
    FFIBreiteUL2->SetValue(FInfo->BreiteUL2() / 10.0);
    FFIBreiteGL1->SetValue(FInfo->BreiteGL1() / 10.0);
    FFIBreiteGL2->SetValue(FInfo->BreiteGL2() / 10.0);
    FCBFarbeUl1->SetGPColor(FInfo->FarbeUL1());
    FCBFarbeUL2->SetGPColor(FInfo->FarbeUL2());
    FCBFarbeGL1->SetGPColor(FInfo->FarbeGL1());
    FCBFarbeGL2->SetGPColor(FInfo->FarbeGL2());
    FPnMehrfLinie->SetInfos(FInfo);
    EnableUmriss();

    ButtonOfValue(FRBFuellung, FInfo->TextFuellung())->setChecked(true);
    // A value without an entry makes findData return -1, which leaves the combo without a
    // selection. The change handler ignores -1, so the style keeps its value.
    FCBRotFuellung->setCurrentIndex(FCBRotFuellung->findData(int(FInfo->TextRotFuellung())));
    FPnMehrfFuellung->SetInfos(FInfo);
    EnableFuellung();
    FPBPreview->update();

    ButtonOfValue(FRBHintergrund, FInfo->TextHG())->setChecked(true);
    // The style holds fractions of the font size, so a stored 0.25 is shown as 25 percent.
    // PercentChanged divides by 100 when it saves.
    FFIHGGluehen->SetValue(FInfo->RelSizeHGGluehen() * 100.0);
    FFIHGOversized->SetValue(FInfo->RelSizeHGOversized() * 100.0);
    FFIHGPolySizeX->SetValue(FInfo->RelSizeHGPolygonX() * 100.0);
    FFIHGPolySizeY->SetValue(FInfo->RelSizeHGPolygonY() * 100.0);
    FFIHGPolyVerlauf->SetValue(FInfo->SmoothHGPolygon() * 100.0);
    FFIHGRoundSize->SetValue(FInfo->HGPolyRoundSize() * 100.0);
    FFIHGLevelSize->SetValue(FInfo->HGPolyLevelSize() * 100.0);
    FFIHGHexaSize->SetValue(FInfo->HGPolyHexaSize() * 100.0);
    FFIHGBulgeSize->SetValue(FInfo->HGPolyBulgeSize() * 100.0);
    FCBHGPolygonForm->setCurrentIndex(FCBHGPolygonForm->findData(int(FInfo->TextHGForm())));
    FCBHGPolyKomplett->setChecked(FInfo->TextHGKomplett());
    FCBHGGluehen->SetGPColor(FInfo->FarbeHGGluehen());
    FCBHGOversized->SetGPColor(FInfo->FarbeHGOversized());
    FCBHGPolygon->SetGPColor(FInfo->FarbeHGPolygon());
    EnableHintergrund();
    ShowFormSize();

    FFraTanzendeZeichen->SetInfos(FInfo);
    FChanging = false;
}

// Without a callback 4 characters are assumed. A callback's answer is passed on unaltered, even 0;
// BtnAnzahlClick of the colour list raises it to at least 1.
int32_t TFraSchriftEffekte::CharCount()
{
    return OnGetCharCount ? OnGetCharCount(this) : 4;
}

void TFraSchriftEffekte::Changed()
{
    if (OnChange)
        OnChange(this);
}

// The common path for a user's edit: nothing happens while loading or without a style, otherwise
// Edit runs and OnChange follows, so the listener finds the new value in the style. There is no
// comparison with the old value, so setting the same value again is reported too.
template <class F> void TFraSchriftEffekte::EditInfo(F&& Edit)
{
    if (FChanging || !FInfo)
        return;
    Edit();
    Changed();
}

// Copies the help number of the active page to the frame and to its direct parent, so that both
// carry the topic of the page in view.
void TFraSchriftEffekte::PageChange()
{
    TMyTabSheet* page = FPCSchriftEffekte->ActivePage();
    if (!page)
        return;
    setProperty("HelpContext", page->HelpContext);
    if (parentWidget())
        parentWidget()->setProperty("HelpContext", page->HelpContext);
}

void TFraSchriftEffekte::EnableEffekte()
{
    const TTextEffekt effekt = FInfo ? FInfo->TextEffekt() : teOhne;
    SetPanelEnabled(FPnSchatten, effekt == teSchatten);
    SetPanelEnabled(FPnRelief, effekt == teRelief || effekt == teGravur);
    SetPanelEnabled(FPnGluehen, effekt == teGluehen);
    SetPanelEnabled(FPnExtruiert, effekt == teExtruiert);
    // The group with direction and hard edge applies to shadow, relief, engraving and extrusion.
    // It is off for glowing and for no effect.
    FGBEffekte->SetEnabled(effekt == teSchatten || effekt == teRelief || effekt == teGravur ||
                           effekt == teExtruiert);
}

// The first line's panel serves three outlines: single, double and multi-coloured. For the last it
// supplies the width, while the colours come from the list, which is enabled for that kind alone.
// The states are read from the style, so the new outline must be stored before this is called.
void TFraSchriftEffekte::EnableUmriss()
{
    const TTextOutline outline = FInfo ? FInfo->TextOutline() : toNormal;
    SetPanelEnabled(FPnLinie1, outline == toOutline || outline == toDblOutline || outline == toMultiColor);
    // Rechecked after the panel as well: the multi-coloured line takes its colours from the list.
    FCBFarbeUl1->SetEnabled(FPnLinie1->Enabled() && outline != toMultiColor);
    SetPanelEnabled(FPnLinie2, outline == toDblOutline);
    SetPanelEnabled(FPnGluehLinie, outline == toGlowing);
    FPnMehrfLinie->SetPanelEnabled(outline == toMultiColor);
    FCBAbgerundet->setEnabled(outline != toNormal);
}

void TFraSchriftEffekte::EnableFuellung()
{
    // Without a style the plain font colour is assumed, which switches off both the fill panel and
    // the colour list.
    const TTextFuellung fuellung = FInfo ? FInfo->TextFuellung() : tfSchriftFarbe;
    SetPanelEnabled(FPnTextFuelllung, fuellung == tfFuellung);
    FPnMehrfFuellung->SetPanelEnabled(fuellung == tfMehrfarbig);
}

void TFraSchriftEffekte::EnableHintergrund()
{
    const TTextHintergrund hg = FInfo ? FInfo->TextHG() : thOhne;
    SetPanelEnabled(FPnHGGluehen, hg == thGluehen);
    SetPanelEnabled(FPnHGOversized, hg == thOversized);
    SetPanelEnabled(FPnHGPolygon, hg == thPolygon);
}

// Shows the size input that belongs to the background shape. The page numbers follow the order in
// which BuildHintergrund fills the stack. The plain rectangle and the oval have no size and lead
// to the empty page 0, as does an unbound frame.
void TFraSchriftEffekte::ShowFormSize()
{
    const TGPBkgrShapeForm form = FInfo ? FInfo->TextHGForm() : sfRoundLabel;
    switch (form) {
    case sfRoundRect:
        FPCFormSize->setCurrentIndex(1);
        break;
    case sfLeveled:
        FPCFormSize->setCurrentIndex(2);
        break;
    case sfHexagon:
        FPCFormSize->setCurrentIndex(3);
        break;
    case sfRoundedSides:
        FPCFormSize->setCurrentIndex(4);
        break;
    default:
        FPCFormSize->setCurrentIndex(0);
    }
}

void TFraSchriftEffekte::RBEffektClick(TTextEffekt Value)
{
    EditInfo([&] {
        // The value is stored before the panels are updated, because EnableEffekte reads the
        // effect from the style and not from the buttons. The three handlers that follow keep the
        // same order.
        FInfo->SetTextEffekt(Value);
        EnableEffekte();
    });
}

void TFraSchriftEffekte::RBUmrissClick(TTextOutline Value)
{
    EditInfo([&] {
        FInfo->SetTextOutline(Value);
        EnableUmriss();
    });
}

void TFraSchriftEffekte::RBFuellungClick(TTextFuellung Value)
{
    EditInfo([&] {
        FInfo->SetTextFuellung(Value);
        EnableFuellung();
    });
}

void TFraSchriftEffekte::RBHintergrundClick(TTextHintergrund Value)
{
    EditInfo([&] {
        FInfo->SetTextHG(Value);
        EnableHintergrund();
    });
}

void TFraSchriftEffekte::BtnRichtungClick(TGPShadowDirection Value)
{
    EditInfo([&] { FInfo->SetEffektRichtung(Value); });
}

void TFraSchriftEffekte::CBHarterRandClick()
{
    EditInfo([&] { FInfo->SetWeicherEffekt(!FCBHarterRand->isChecked()); });
}

void TFraSchriftEffekte::CBAbgerundetClick()
{
    EditInfo([&] { FInfo->SetULRounded(FCBAbgerundet->isChecked()); });
}

void TFraSchriftEffekte::CBHGPolyKomplettClick()
{
    EditInfo([&] { FInfo->SetTextHGKomplett(FCBHGPolyKomplett->isChecked()); });
}

// Has its own test instead of using EditInfo, since an empty selection must be ignored too: its
// item data would turn into the number 0 and be stored as if it had been chosen.
void TFraSchriftEffekte::CBRotFuellungChange()
{
    if (FChanging || !FInfo || FCBRotFuellung->currentIndex() < 0)
        return;
    FInfo->SetTextRotFuellung(TTextRotFuellung(FCBRotFuellung->currentData().toInt()));
    Changed();
}

void TFraSchriftEffekte::CBHGPolygonFormChange()
{
    if (FChanging || !FInfo || FCBHGPolygonForm->currentIndex() < 0)
        return;
    FInfo->SetTextHGForm(TGPBkgrShapeForm(FCBHGPolygonForm->currentData().toInt()));
    // ShowFormSize reads the shape from the style, so it has to come after the setter.
    ShowFormSize();
    Changed();
}

// Is reached from the button and from a double click on the preview. The preview stays visible
// when the button is hidden, so the presence of an editor and the state of the panel are tested
// here again.
void TFraSchriftEffekte::BtnFuellungClick()
{
    if (FChanging || !FInfo || !HasFillEditor() || !FPnTextFuelllung->Enabled())
        return;
    // The editor is given the style's own fill object. Unless it returns true, there is neither a
    // repaint nor a report.
    if (!ExecuteFillEditor(FInfo->Fuellung(), nullptr))
        return;
    FPBPreview->update();
    Changed();
}

// Stores a width typed in millimetres as tenths, so 1.5 becomes 15. Getter and setter are member
// pointers, so one method serves each width input.
void TFraSchriftEffekte::WidthChanged(TFloatInput* Input, float (TSchriftInfo::*Getter)() const,
                                      void (TSchriftInfo::*Setter)(float))
{
    if (FChanging || !FInfo)
        return;
    // The result is cast to float, the type the getter returns, so that the comparison below is
    // between values of the same precision.
    const auto value = float(Input->Value() * 10.0);
    // Leaving an input confirms its value again; that is no change.
    if (value == (FInfo->*Getter)())
        return;
    (FInfo->*Setter)(value);
    Changed();
}

// Works like WidthChanged but stores a fraction, so 25 percent becomes 0.25. An unchanged value
// returns early here too and causes no OnChange.
void TFraSchriftEffekte::PercentChanged(TFloatInput* Input, float (TSchriftInfo::*Getter)() const,
                                        void (TSchriftInfo::*Setter)(float))
{
    if (FChanging || !FInfo)
        return;
    const auto value = float(Input->Value() / 100.0);
    if (value == (FInfo->*Getter)())
        return;
    (FInfo->*Setter)(value);
    Changed();
}

// Takes colour and alpha together from the box as one ARGB value. Through EditInfo it is muted
// while SetInfos fills the boxes.
void TFraSchriftEffekte::ColorChanged(TPelColorBox* Box, void (TSchriftInfo::*Setter)(ARGB))
{
    EditInfo([&] { (FInfo->*Setter)(Box->GetGPColor()); });
}

// The callback keeps copies of the pointers, not references to the parameters, which are gone once
// this method returns. Getter and setter must belong to the same setting, as the comparison in
// WidthChanged relies on it. Binding an input again replaces its former callback.
void TFraSchriftEffekte::BindWidth(TFloatInput* Input, float (TSchriftInfo::*Getter)() const,
                                   void (TSchriftInfo::*Setter)(float))
{
    Input->OnChangeValue = [this, Input, Getter, Setter](QObject*) { WidthChanged(Input, Getter, Setter); };
}

// For settings stored as fractions. An input bound here must be loaded with the factor 100 in
// SetInfos, just as those of BindWidth are loaded with a division by 10.
void TFraSchriftEffekte::BindPercent(TFloatInput* Input, float (TSchriftInfo::*Getter)() const,
                                     void (TSchriftInfo::*Setter)(float))
{
    Input->OnChangeValue = [this, Input, Getter, Setter](QObject*) { PercentChanged(Input, Getter, Setter); };
}

// No getter is needed, since ColorChanged writes without comparing. OnChanged is separate from the
// OnBtnClick set in MakeColorBox, so the dialog and the storing don't replace each other.
void TFraSchriftEffekte::BindColor(TPelColorBox* Box, void (TSchriftInfo::*Setter)(ARGB))
{
    Box->OnChanged = [this, Box, Setter](QObject*) { ColorChanged(Box, Setter); };
}
