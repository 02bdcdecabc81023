/*
 * Lets the user choose font, size, colour and one character for a symbol frame and holds the
 * choice in the form's own fields until it is confirmed. Load copies a TRSFontChar into these
 * fields and the controls, the handlers change the fields and repaint the preview, and Store
 * writes the four values back. The grid deals in plain code numbers, which CodeChar turns into
 * characters with the help of FSymbol. FSymbol must therefore match FName before the grid is
 * filled or searched.
 */
#include "fields/ui/DlgRahmenZeichen.h"

#include "controls/BitmapGrid.h"
#include "controls/CharListBox.h"
#include "controls/DlgColors.h"
#include "fields/FeldRahmen_Symbole.h"
#include "fields/ui/RahmenDlgParts.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/win/Canvas.h"
#include "properties/FontDatabase.h"
#include "properties/FrameLayout.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace {

// Both ends are included: FillGrid and SelectCurrent walk this range, and CellClicked turns down a
// code outside it. Code 33 is the first one after the space.
constexpr int32_t RahmenZeichenFirst = 33;
constexpr int32_t RahmenZeichenLast = 255;
constexpr int32_t RahmenZeichenColumns = 10;

} // namespace

std::function<int32_t(TDlgRahmenZeichen* Dialog)> TDlgRahmenZeichen::RunModal = [](TDlgRahmenZeichen* Dialog) {
    return Dialog->exec();
};

TDlgRahmenZeichen::TDlgRahmenZeichen(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Rahmen-Zeichen festlegen ..."));
    setProperty("HelpContext", HelpCtx::RahmenZeichen);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(640), ScaleDpi(420));

    auto* group = new QGroupBox(QStringLiteral("Symbol-Schrift: "), this);
    SetScaledGeometry(group, 8, 8, 260, 120);
    MakeLabel(group, QStringLiteral("Schrift:"), 8, 24, 50);
    CBSchrift = new QComboBox(group);
    CBSchrift->addItems(FontDatabase().Families());
    SetScaledGeometry(CBSchrift, 60, 20, 190, 22);
    MakeLabel(group, QStringLiteral("Farbe:"), 8, 56, 50);
    CBFarbe = new TPelColorBox(group);
    SetScaledGeometry(CBFarbe, 60, 50, 110, 30);
    MakeLabel(group, QStringLiteral("Größe:"), 8, 92, 50);
    FIGroesse = MakeRahmenFloatInput(group, 6.0, 100.0, 1.0, 60, 88);
    FIGroesse->SetValue(6.0);

    SGZeichen = new TBitmapGrid(this);
    SGZeichen->SetDefaultColWidth(ScaleDpi(34));
    SGZeichen->SetDefaultRowHeight(ScaleDpi(34));
    SGZeichen->SetColCount(RahmenZeichenColumns);
    SGZeichen->SetScrollBars(ssVertical);
    // Ten columns of 34 take 340; the other 20 leave room for the vertical scroll bar.
    SetScaledGeometry(SGZeichen, 276, 8, 34 * RahmenZeichenColumns + 20, 360);
    SGZeichen->OnDrawCell = [this](TBitmapGrid* G, int32_t, int32_t, intptr_t Value, const TRect& Rect,
                                   TGridDrawState State) {
        QPainter* p = G->Canvas() ? G->Canvas()->Handle() : nullptr;
        if (!p)
            return;
        const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
        p->fillRect(r, (State & gdSelected) ? palette().highlight() : palette().base());
        // An empty cell comes with a negative value: its background is painted, but no character
        // is looked up.
        if (Value < 0)
            return;
        QFont f(FName);
        // The same pixel size as in FillGrid, so the widths tested there belong to the characters
        // as drawn here.
        f.setPixelSize(21);
        p->setFont(f);
        p->setPen((State & gdSelected) ? palette().highlightedText().color() : palette().text().color());
        p->drawText(r, Qt::AlignCenter, QString(CodeChar(int32_t(Value))));
    };
    SGZeichen->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Value) { CellClicked(Value); };

    MakeLabel(this, QStringLiteral("Symbol:"), 8, 140, 60);
    PBVorschau = new TPaintBox(this, [this](QPainter& Painter) { PaintPreview(Painter); });
    SetScaledGeometry(PBVorschau, 8, 160, 260, 208);

    const TEditorButtons buttons = MakeEditorButtons(this, 360, 380, HelpCtx::RahmenZeichen);
    BtnUebernehmen = buttons.Uebernehmen;
    BtnVerwerfen = buttons.Verwerfen;

    // Qt emits activated only for a choice by the user, so setCurrentIndex in Load does not come
    // back through this handler.
    QObject::connect(CBSchrift, &QComboBox::activated, this, [this](int) {
        FName = CBSchrift->currentText();
        FontChanged();
    });
    FIGroesse->OnChangeValue = [this](QObject*) {
        FSize = float(FIGroesse->Value());
        PBVorschau->update();
    };
    CBFarbe->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha, this);
    };
    CBFarbe->OnChanged = [this](QObject*) {
        FColor = ColorRefToARGB(CBFarbe->InnerAlpha(), CBFarbe->InnerColor());
        // Reads FColor, so it has to follow the assignment above.
        ChooseBackground();
        PBVorschau->update();
    };
}

TDlgRahmenZeichen::~TDlgRahmenZeichen() = default;

bool TDlgRahmenZeichen::Execute(TRSFontChar* RSFontChar)
{
    if (!RSFontChar)
        return false;
    TDlgRahmenZeichen dlg(QApplication::activeWindow());
    dlg.Load(*RSFontChar);
    // Closing the form with Escape makes exec return 0; any result but 6 leaves the caller's
    // object as it was.
    if (RunModal(&dlg) != 6)
        return false;
    dlg.Store(*RSFontChar);
    return true;
}

void TDlgRahmenZeichen::Load(const TRSFontChar& Source)
{
    FName = Source.FontName();
    FSize = Source.FontSize();
    FColor = Source.FontColor();
    FZeichen = Source.Char();
    FSymbol = FontDatabase().FontClass(FName) == fcSymbol;
    FillGrid();
    FVorschau = QString(8, FZeichen);
    // A font that is not in the list leaves -1 and thus no selection, but FName keeps its name, so
    // Store writes that name back unless the user picks another font.
    int32_t found = -1;
    for (int32_t i = 0; i < CBSchrift->count(); ++i)
        if (CBSchrift->itemText(i).compare(FName, Qt::CaseInsensitive) == 0)
            found = i;
    CBSchrift->setCurrentIndex(found);
    FIGroesse->SetValue(std::clamp(double(FSize), 6.0, 100.0));
    CBFarbe->SetGPColor(FColor);
    ChooseBackground();
    PBVorschau->update();
}

void TDlgRahmenZeichen::Store(TRSFontChar& Target) const
{
    Target.SetFontName(FName);
    Target.SetFontSize(FSize);
    Target.SetFontColor(FColor);
    Target.SetChar(FZeichen);
}

QChar TDlgRahmenZeichen::CodeChar(int32_t Code) const
{
    return TCharListBox::CodeToChar(Code, FSymbol);
}

void TDlgRahmenZeichen::FillGrid()
{
    QFont font(FName);
    font.setPixelSize(21);
    const QFontMetricsF metrics(font);
    std::vector<int32_t> codes;
    for (int32_t code = RahmenZeichenFirst; code <= RahmenZeichenLast; ++code) {
        const QChar ch = CodeChar(code);
        // A character without a width would look like an empty cell, so being in the font is not
        // enough.
        if (!ch.isNull() && metrics.inFont(ch) && metrics.horizontalAdvance(ch) > 0)
            codes.push_back(code);
    }
    SGZeichen->Fill(codes);
    SelectCurrent();
    SGZeichen->viewport()->update();
}

void TDlgRahmenZeichen::SelectCurrent()
{
    // The first matching code wins, by its mapped character or by its bare number. If CodeChar(65)
    // lies in a symbol font's private range, a stored plain "A" (value 65) fails the first test,
    // and the second still finds code 65. Without a match the grid gets NoValue().
    int32_t code = -1;
    for (int32_t c = RahmenZeichenFirst; c <= RahmenZeichenLast && code < 0; ++c)
        if (CodeChar(c) == FZeichen || (FZeichen.unicode() == c))
            code = c;
    SGZeichen->SetValue(code < 0 ? SGZeichen->NoValue() : intptr_t(code));
}

void TDlgRahmenZeichen::FontChanged()
{
    // the character stays, selected when the new font has it
    FSymbol = FontDatabase().FontClass(FName) == fcSymbol;
    FillGrid();
    PBVorschau->update();
}

void TDlgRahmenZeichen::CellClicked(intptr_t Code)
{
    if (Code < RahmenZeichenFirst || Code > RahmenZeichenLast)
        return;
    FZeichen = CodeChar(int32_t(Code));
    FVorschau = QString(8, FZeichen);
    PBVorschau->update();
}

double TDlgRahmenZeichen::PreviewSizeMM() const
{
    // Size 30 gives 15 mm, size 40 gives 20 mm, and size 100 stays at 20 mm.
    return std::min(double(FSize) * 0.5, 20.0);
}

void TDlgRahmenZeichen::ChooseBackground()
{
    // A light character would be lost on white, so a brightness above 192 gets mid grey; 192
    // itself still gets white.
    FBGround = ARGBBrightness(FColor) > 192 ? 0xFF808080u : 0xFFFFFFFFu;
}

void TDlgRahmenZeichen::PaintPreview(QPainter& Painter)
{
    Painter.fillRect(PBVorschau->rect(), QColor::fromRgba(FBGround));
    QFont font(FName);
    // Millimetres become pixels at 25.4 mm to the inch: size 20 is 10 mm, which at 96 dpi is 37.8
    // and is cut to 37. The lower bound of 1 is there because QFont::setPixelSize needs a value
    // above 0.
    font.setPixelSize(std::max(1, int(PreviewSizeMM() * PBVorschau->logicalDpiY() / 25.4)));
    Painter.setFont(font);
    Painter.setPen(QColor::fromRgba(FColor));
    Painter.drawText(PBVorschau->rect(), Qt::AlignCenter, FVorschau);
}
