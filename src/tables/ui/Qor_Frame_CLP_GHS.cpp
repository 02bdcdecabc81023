/*
 * Implements the five pages that edit a hazard-label field: basic settings, pictograms, their
 * size, product texts and statements. SetInfos binds a frame to a field and copies the values into
 * the controls with FUpdating set, so that handlers do not take the loading for user input. After
 * that the handlers write straight into the field. Changes of text, font, signal word or layout
 * also call ResetTextChars. Memo text can lag behind the typing, so it is flushed before another
 * field is bound and after text is inserted by a button.
 */
#include "tables/ui/Qor_Frame_CLP_GHS.h"

#include "barcodes/ui/BarcodeFrameParts.h"
#include "controls/PictureView.h"
#include "controls/PromptEdit.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/MyImgList.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"
#include "properties/DlgSonderzeichen.h"
#include "properties/FeldDlgBasis.h"
#include "properties/FrameLayout.h"
#include "tables/Qor_CLP_GHS_Saetze.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "tables/ui/Qor_CLP_GHS_SaetzeDlg.h"
#include "tables/ui/Qor_CLP_GHS_SatzToken.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace {

// This character marks a conditional hyphen in the statement text; the button and Ctrl+minus both
// insert it.
constexpr QChar Trennstelle(0x00A6);

TPelCheckPanel* MakeGHSCheckPanel(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y, int32_t W,
                                  int32_t H)
{
    auto* panel = new TPelCheckPanel(Parent);
    panel->SetCaption(Caption);
    panel->setGeometry(Scaled(X, Y, W, H));
    panel->SetChecked(true);
    return panel;
}

QPushButton* MakeSonderZButton(QWidget* Parent, int32_t X, int32_t Y)
{
    auto* button = new QPushButton(QStringLiteral("Ω"), Parent);
    button->setToolTip(QStringLiteral("Sonderzeichen auswählen ..."));
    button->setGeometry(Scaled(X, Y, 24, 24));
    return button;
}

// Result 2 is turned into a null character, on which the callers insert nothing. The name is
// copied because the parameter is const and the chooser gets a variable of its own.
QChar AskSonderzeichen(const QString& FontName)
{
    QString name = FontName;
    QChar ch;
    return TDlgSonderzeichen::Execute(name, ch, false, false) == 2 ? QChar() : ch;
}

// Replaces the memo's selection by Text (or inserts it at the caret).
void ReplaceSelection(QPlainTextEdit* Memo, const QString& Text)
{
    // textCursor() returns a copy. The insertion changes the document, and setting the copy back
    // puts the memo's caret behind the new text and drops the old selection.
    QTextCursor cursor = Memo->textCursor();
    cursor.insertText(Text);
    Memo->setTextCursor(cursor);
}

} // namespace

// ---------------------------------------------------------------- shared

void TGHSFrameBasis::FontTaken()
{
    // A new font needs the same reset as a new text, signal word or layout type. FFeld must be set
    // here.
    FFeld->ResetTextChars();
}

// The flush has to come before the assignment, or text typed for the old field would be written
// into the new one. Null detaches the frame.
void TGHSFrameBasis::Bind(TFeldCLP_GHS* Feld)
{
    FlushPendingChange();
    FFeld = Feld;
}

// ---------------------------------------------------------------- basic settings

TFraObjCLP_GHS::TFraObjCLP_GHS(QWidget* AOwner, TTimerClock* Clock) : TGHSFrameBasis(AOwner, Clock)
{
    resize(ScaleDpi(440), ScaleDpi(330));
    InitGHSBilder();
    // The names stand in the order of the TCLP_GHSTyp values, because the item index serves both
    // as index into FPng and as the type stored in the field.
    const char* names[5] = {"GHS_EINFACH", "GHS_AUFT_A", "GHS_AUFT_B", "GHS_AUFT_C", "GHS_AUFT_D"};
    for (size_t i = 0; i < FPng.size(); ++i)
        FPng[i] = QImage(QStringLiteral(":/RCDATA/") + QString::fromLatin1(names[i]));

    MakeLabel(this, QStringLiteral("Art und Aufteilung des Feldes:"), 8, 6, 200);
    CBTyp = new TDataComboBox(this);
    CBTyp->SetStyle(csOwnerDrawFixed);
    CBTyp->SetItemHeight(135);
    CBTyp->setGeometry(Scaled(8, 24, 200, 140));
    CBTyp->setMaxVisibleItems(2);
    // The caption "X" is not seen, since OnDrawItem paints nothing but the picture; the items only
    // have to match FPng in number and order.
    for (int32_t i = 0; i < 5; ++i)
        CBTyp->Items().AddObject(QStringLiteral("X"), reinterpret_cast<void*>(intptr_t(i)));
    CBTyp->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState) {
        TCanvas* canvas = CBTyp->Canvas();
        // An index of -1, as for a box without a choice, or of 5 and above must not reach FPng.
        if (!canvas || Index < 0 || Index >= int32_t(FPng.size()))
            return;
        QPainter* p = canvas->Handle();
        const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
        p->fillRect(r, ToQColor(canvas->BrushColor));
        const QImage& png = FPng[size_t(Index)];
        // Centres the picture: in a row 200 wide starting at 0 the centre is 99, so a picture 120
        // wide starts at 39.
        p->drawImage(QPoint(r.center().x() - png.width() / 2, r.center().y() - png.height() / 2), png);
    };
    // The type is stored first because UpdateControls and the OnTypeChanged receivers read it from
    // the field. The dialog's pages are adjusted before DoChanged reports the change.
    CBTyp->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBTyp->ItemIndex() < 0)
            return;
        FFeld->FTyp = TCLP_GHSTyp(CBTyp->ItemIndex());
        FFeld->ResetTextChars();
        UpdateControls();
        if (OnTypeChanged)
            OnTypeChanged(this);
        DoChanged();
    };
    MakeLabel(this, QStringLiteral("Füllung:"), 8, 172, 60);
    CBFuellung = MakeColor(this, 70, 166, [this](ARGB C) { FFeld->FFuellung = C; });

    CPILinien = MakeGHSCheckPanel(this, QStringLiteral("Innere Linien:"), 216, 4, 220, 80);
    LbILDicke = MakeLabel(CPILinien, QStringLiteral("Liniendicke:"), 8, 26, 76);
    // The field holds tenths of a millimetre: 0.5 in the input is stored as 5, and SetInfos shows
    // 5 / 10.0 = 0.5 again.
    FIILDicke = MakeInput(CPILinien, 86, 22, 0.1, 1.0, 0.1, 1,
                          [this](double V) { FFeld->FILDicke = FrameMmToTenths(V); });
    LbILMm = MakeLabel(CPILinien, QStringLiteral("mm"), 150, 26, 30);
    MakeLabel(CPILinien, QStringLiteral("Farbe:"), 8, 52, 76);
    CBILFarbe = MakeColor(CPILinien, 86, 46, [this](ARGB C) { FFeld->FILFarbe = C; });
    // This handler is assigned directly and so tests FUpdating and FFeld itself; a SetChecked
    // during loading must not be written back as an edit.
    CPILinien->OnChecked = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->FILinien = CPILinien->Checked();
        DoChanged();
    };
    CPRahmen = MakeGHSCheckPanel(this, QStringLiteral("Äußerer Rahmen:"), 216, 88, 220, 102);
    LbRaDicke = MakeLabel(CPRahmen, QStringLiteral("Liniendicke:"), 8, 26, 76);
    FIRaDicke = MakeInput(CPRahmen, 86, 22, 0.1, 1.0, 0.1, 1,
                          [this](double V) { FFeld->FRaDicke = FrameMmToTenths(V); });
    LbRaMm = MakeLabel(CPRahmen, QStringLiteral("mm"), 150, 26, 30);
    MakeLabel(CPRahmen, QStringLiteral("Farbe:"), 8, 52, 76);
    CBRaFarbe = MakeColor(CPRahmen, 86, 46, [this](ARGB C) { FFeld->FRaFarbe = C; });
    CBRaRundung = MakeCheck(CPRahmen, QStringLiteral("Abgerundete Ecken"), 8, 78, 200,
                            [this](bool On) { FFeld->FRaRundung = On; });
    CPRahmen->OnChecked = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->FRahmen = CPRahmen->Checked();
        DoChanged();
    };

    PnText = MakePanel(this, 4, 202, 432, 50);
    MakeLabel(PnText, QStringLiteral("Text:"), 4, 4, 40);
    MmText = MakeMemo(PnText, 74, 0, 356, 50, [this](const QString& T) {
        FFeld->FText = T;
        FFeld->ResetTextChars();
    });
    BtnTxtFont = MakeFontButton(
        PnText, 44, 0, QStringLiteral("Text"), [this] { return FFeld->Font(TFeldCLP_GHS::fTx); }, MmText);

    GBSignalwort = MakeFrameGroup(this, QStringLiteral("Signalwort:"), 4, 258, 432, 66);
    const QString words[3] = {QStringLiteral("Ohne"), QStringLiteral("Achtung"), QStringLiteral("Gefahr")};
    // The button index is the TCLP_GHSSignal value, here and in SetInfos, so the order of the
    // words must not change alone. The index is captured by value because the loop variable is
    // gone when a button is clicked.
    for (int32_t i = 0; i < 3; ++i)
        RBSignalwort[size_t(i)] = MakeRadioFor(GBSignalwort, words[i], 10 + i * 80, 22, 76, [this, i] {
            FFeld->FSignalwort = TCLP_GHSSignal(i);
            FFeld->ResetTextChars();
        });
    LbSGHorzAusr = MakeLabel(GBSignalwort, QStringLiteral("Horiz. Ausrichtung:"), 250, 26, 110);
    CBSGHorzAusr = MakeChoice(
        GBSignalwort, 250, 40, 120,
        {{QStringLiteral("Links"), 0}, {QStringLiteral("Mitte"), 1}, {QStringLiteral("Rechts"), 2}});
    CBSGHorzAusr->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBSGHorzAusr->ItemIndex() < 0)
            return;
        FFeld->FSWortAlign = uint8_t(ChoiceValue(CBSGHorzAusr));
        DoChanged();
    };
    FitToWidth(this);
}

// The numbers are the unscaled positions from the constructor. Each row is laid out again from
// them, so repeated resizing does not add up shifts.
void TFraObjCLP_GHS::resizeEvent(QResizeEvent* e)
{
    TGHSFrameBasis::resizeEvent(e);
    FitToWidth(this);
    // the line widths' captions whole, their inputs and units beside them
    FitRow({{LbILDicke, 8, 26, 76}, {FIILDicke, 86, 22, 60}, {LbILMm, 150, 26, 30}}, CPILinien->width());
    FitRow({{LbRaDicke, 8, 26, 76}, {FIRaDicke, 86, 22, 60}, {LbRaMm, 150, 26, 30}}, CPRahmen->width());
    FitRow({{RBSignalwort[0], 10, 22, 76},
            {RBSignalwort[1], 90, 22, 76},
            {RBSignalwort[2], 170, 22, 76},
            {LbSGHorzAusr, 250, 26, 110}},
           GBSignalwort->width() - ScaleDpi(4));
    // FitRow may have moved the caption, so the box below takes over its left edge and keeps its
    // own vertical position.
    CBSGHorzAusr->move(LbSGHorzAusr->x(), CBSGHorzAusr->y());
}

// Without a field the simple layout is assumed. The single text belongs to that layout alone,
// while inner lines need a divided one; the signal word's alignment is not offered for
// cgtAufteilungC.
void TFraObjCLP_GHS::UpdateControls()
{
    const TCLP_GHSTyp typ = FFeld ? FFeld->FTyp : cgtEinfach;
    PnText->setVisible(typ == cgtEinfach);
    CPILinien->SetEnabled(typ != cgtEinfach);
    LbSGHorzAusr->setVisible(typ != cgtAufteilungC);
    CBSGHorzAusr->setVisible(typ != cgtAufteilungC);
}

// Bind runs ahead of the guard, so the flush for the old field does not happen under FUpdating.
// With a null field the controls simply keep their last values.
void TFraObjCLP_GHS::SetInfos(TFeldCLP_GHS* Feld)
{
    Bind(Feld);
    TFlagGuard guard(FUpdating);
    if (!FFeld)
        return;
    CBTyp->SetItemIndex(FFeld->FTyp);
    CBFuellung->SetGPColor(FFeld->FFuellung);
    CPILinien->SetChecked(FFeld->FILinien);
    FIILDicke->SetValue(FFeld->FILDicke / 10.0);
    CBILFarbe->SetGPColor(FFeld->FILFarbe);
    CPRahmen->SetChecked(FFeld->FRahmen);
    FIRaDicke->SetValue(FFeld->FRaDicke / 10.0);
    CBRaFarbe->SetGPColor(FFeld->FRaFarbe);
    CBRaRundung->setChecked(FFeld->FRaRundung);
    MmText->setPlainText(FFeld->FText);
    // The cast turns a negative value into a very large one, so a single comparison covers both
    // ends. A value outside the range leaves the buttons as they are.
    if (size_t(FFeld->FSignalwort) < RBSignalwort.size())
        RBSignalwort[size_t(FFeld->FSignalwort)]->setChecked(true);
    SetChoiceValue(CBSGHorzAusr, FFeld->FSWortAlign);
    UpdateControls();
}

// ---------------------------------------------------------------- pictograms

TFraGHSPiktogramme::TFraGHSPiktogramme(QWidget* AOwner) : TGHSFrameBasis(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(330));
    RBSymbGefahr = MakeRadio(this, QStringLiteral("Gefahrenpiktogramme:"), 8, 6, 180);
    RBSymbTransport = MakeRadio(this, QStringLiteral("Transportpiktogramme:"), 200, 6, 180);
    // The clicked signal comes from the user and not from setChecked, so loading the frame does
    // not get here. Code that switches the buttons itself has to call SetTransport.
    for (TMyRadioButton* radio : {RBSymbGefahr, RBSymbTransport})
        QObject::connect(radio, &QRadioButton::clicked, this, [this, radio] {
            if (!FUpdating && FFeld)
                SetTransport(radio == RBSymbTransport);
        });
    PVSymbole = new TPictureView(this);
    PVSymbole->setGeometry(Scaled(4, 30, 432, 296));
    PVSymbole->SetPicFormat(pfRectangle);
    PVSymbole->SetPictureWidth(ScaleDpi(115));
    PVSymbole->SetPictureHeight(ScaleDpi(150));
    PVSymbole->SetMultiSelect(true);
    PVSymbole->SetExtendedSelect(false);
    PVSymbole->SetCanDrag(false);
    PVSymbole->OnPaintItem = [](TPictureView*, QPainter& Painter, const QRect& Out, void* Item,
                                bool Selected) {
        // The items are the TGHSSymbol pointers that FillSymbolListe adds, which the cast relies
        // on. A null item gets just its background.
        const auto* symbol = static_cast<const TGHSSymbol*>(Item);
        Painter.fillRect(Out, Selected ? QColor(0xB0, 0xC4, 0xDE) : QColor(Qt::white));
        if (!symbol)
            return;
        // The symbol is drawn into a square tile as wide as the item; a width of 0 would give no
        // usable bitmap.
        if (Out.width() > 0) {
            TGPBitmap tile(Out.width(), Out.width(), PixelFormat32bppARGB);
            {
                // The block ends the graphics object before ImagePixels reads the tile, so the
                // drawing is complete by then.
                TMyGraphics g(&tile);
                g.SetPageUnit(UnitPixel);
                symbol->DrawSymbol(&g, TGPRectF{0, 0, float(Out.width()), float(Out.width())});
            }
            Painter.drawImage(Out.topLeft(), gdip::ImagePixels(tile));
        }
        // The rest under the square takes the name. An item of 115 x 150 leaves a strip of 115 x
        // 35, which the margin of 2 on each side reduces to 111 x 31.
        const QRect below =
            QRect(Out.left(), Out.top() + Out.width(), Out.width(), Out.height() - Out.width())
                .adjusted(2, 2, -2, -2);
        Painter.fillRect(below, QColor(0xF5, 0xF5, 0xF5));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(ScaleDpi(12));
        Painter.setFont(font);
        Painter.setPen(Qt::black);
        // A name too long for the strip is cut at its end with an ellipsis instead of running into
        // the next item.
        Painter.drawText(below, Qt::AlignCenter,
                         Painter.fontMetrics().elidedText(symbol->Name(), Qt::ElideRight, below.width()));
    };
    // The view reports selecting and deselecting alike, so the new state is asked from it.
    // FUpdating keeps selections made while the list is filled from being applied to the field
    // again.
    PVSymbole->OnSelectItem = [this](TPictureView*, int32_t Index, void* Item) {
        if (FUpdating || !FFeld || !Item)
            return;
        auto* symbol = static_cast<TGHSSymbol*>(Item);
        if (PVSymbole->Selected(Index))
            FFeld->SelectSymbol(symbol);
        else
            FFeld->DeselectSymbol(symbol);
        DoChanged();
    };
    FitOnResize(this);
}

// Callers make sure that FFeld is set. The list is refilled under the guard because
// FillSymbolListe selects items; the inner block ends the guard before DoChanged reports the one
// real change.
void TFraGHSPiktogramme::SetTransport(bool Transport)
{
    FFeld->FTransport = Transport;
    {
        TFlagGuard guard(FUpdating);
        FFeld->FillSymbolListe(PVSymbole);
    }
    DoChanged();
}

// Transport pictograms exist for the simple layout only. When another layout is chosen while they
// are active, the other button is checked, and as setChecked emits no clicked signal, the field
// and list are switched through SetTransport.
void TFraGHSPiktogramme::UpdateTyp()
{
    const bool einfach = FFeld && FFeld->FTyp == cgtEinfach;
    RBSymbTransport->setEnabled(einfach);
    if (!einfach && RBSymbTransport->isChecked()) {
        RBSymbGefahr->setChecked(true);
        if (!FUpdating && FFeld)
            SetTransport(false);
    }
}

// Without a field the list is emptied, so no symbols of the former field stay on view. Otherwise
// the list is filled after the buttons are set, both from FTransport.
void TFraGHSPiktogramme::SetInfos(TFeldCLP_GHS* Feld)
{
    Bind(Feld);
    TFlagGuard guard(FUpdating);
    if (!FFeld) {
        PVSymbole->Clear();
        return;
    }
    RBSymbGefahr->setChecked(!FFeld->FTransport);
    RBSymbTransport->setChecked(FFeld->FTransport);
    FFeld->FillSymbolListe(PVSymbole);
    UpdateTyp();
}

// ---------------------------------------------------------------- pictogram size

TFraGHSPikGroesse::TFraGHSPikGroesse(QWidget* AOwner) : TGHSFrameBasis(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(300));
    MakeLabel(this, QStringLiteral("Anordung:"), 8, 10, 70);
    CBAnordnung = MakeChoice(this, 80, 6, 354,
                             {{QStringLiteral("Jedes Piktogramm einzeln"), 0},
                              {QStringLiteral("Ab drei Piktogramme: Piktogramme werden gekachelt"), 1},
                              {QStringLiteral("Ab vier Piktogramme: Piktogramme bilden ein Quadrat"), 2}});
    CBAnordnung->OnChange = [this](QObject*) {
        if (FUpdating || !FFeld || CBAnordnung->ItemIndex() < 0)
            return;
        // The item index is stored as the enum value, so the order of the choices above must stay
        // that of TCLP_GHSSymbole.
        FFeld->FAnordnung = TCLP_GHSSymbole(CBAnordnung->ItemIndex());
        DoChanged();
    };
    GBSymbolgroesse = MakeFrameGroup(this, QStringLiteral("Piktogrammgröße:"), 4, 36, 432, 150);
    // Makes one size button. Art is captured by value, so each button stores its own kind, and
    // UpdatePanels then enables the input that belongs to it.
    auto groesse = [this](const QString& Caption, int32_t Y, TCLP_GHSSymbolGroesse Art) {
        return MakeRadioFor(GBSymbolgroesse, Caption, 10, Y, 128, [this, Art] {
            FFeld->FSymbGroesse = Art;
            UpdatePanels();
        });
    };
    RBOptimaleGr = groesse(QStringLiteral("Optimale Größe"), 20, cgsg_Optimal);
    RBFesteGr = groesse(QStringLiteral("Feste Größe: "), 46, cgsg_Fest);
    RBRelativeGr = groesse(QStringLiteral("Relative Größe:"), 72, cgsg_Relativ);
    PnFesteGroesse = MakePanel(GBSymbolgroesse, 140, 42, 282, 26);
    FIFesteGroesse = MakeInput(PnFesteGroesse, 0, 0, 0, 100, 1, 1,
                               [this](double V) { FFeld->FSymbFest = FrameMmToTenths(V); });
    MakeLabel(PnFesteGroesse, QStringLiteral("mm"), 64, 4, 40);
    PnRelativeGroesse = MakePanel(GBSymbolgroesse, 140, 68, 282, 26);
    // The field holds a fraction while the input shows percent: 25 is stored as 0.25, and SetInfos
    // multiplies by 100 again. FSymbAreaSize below works the same way.
    FIRelativeGroesse = MakeInput(PnRelativeGroesse, 0, 0, 0, 100, 1, 1,
                                  [this](double V) { FFeld->FSymbRelativ = float(V / 100.0); });
    MakeLabel(PnRelativeGroesse, QStringLiteral("in % der Feldfläche"), 64, 4, 200);
    MakeLabel(GBSymbolgroesse, QStringLiteral("Mindestgröße:"), 10, 106, 96);
    FIMinGroesse = MakeInput(GBSymbolgroesse, 106, 102, 0, 100, 1, 1,
                             [this](double V) { FFeld->FSymbMin = FrameMmToTenths(V); });
    MakeLabel(GBSymbolgroesse, QStringLiteral("mm"), 168, 106, 24);
    MakeLabel(GBSymbolgroesse, QStringLiteral("Maximalgröße:"), 200, 106, 98);
    FIMaxGroesse = MakeInput(GBSymbolgroesse, 298, 102, 0, 100, 1, 1,
                             [this](double V) { FFeld->FSymbMax = FrameMmToTenths(V); });
    MakeLabel(GBSymbolgroesse, QStringLiteral("mm"), 360, 106, 24);
    // in two lines beside its input
    QLabel* abstand = MakeLabel(this, QStringLiteral("Mindestabstand der Piktogramme zum Breichsrand: "), 8, 190, 296);
    abstand->setWordWrap(true);
    abstand->resize(abstand->width(), ScaleDpi(34));
    FISymbAbstand = MakeInput(this, 310, 194, 0, 100, 0.1, 1,
                              [this](double V) { FFeld->FSymbAbstand = FrameMmToTenths(V); });
    MakeLabel(this, QStringLiteral("mm"), 374, 198, 30);
    PnSymbAreaSize = MakePanel(this, 4, 226, 432, 40);
    FLSymbAreaSize = new QLabel(PnSymbAreaSize);
    FLSymbAreaSize->setGeometry(Scaled(4, 0, 300, 40));
    FISymbAreaSize = MakeInput(PnSymbAreaSize, 306, 8, 20, 60, 1, 0,
                               [this](double V) { FFeld->FSymbAreaSize = float(V / 100.0); });
    MakeLabel(PnSymbAreaSize, QStringLiteral("%"), 370, 12, 20);
    FitOnResize(this);
}

// Only the input of the chosen size kind can be used; with the optimal size, or without a field,
// both panels are disabled.
void TFraGHSPikGroesse::UpdatePanels()
{
    const TCLP_GHSSymbolGroesse art = FFeld ? FFeld->FSymbGroesse : cgsg_Optimal;
    PnFesteGroesse->setEnabled(art == cgsg_Fest);
    PnRelativeGroesse->setEnabled(art == cgsg_Relativ);
}

// Layouts A and B measure the pictogram area by width, the others by height. For cgtAufteilungC
// the label reads "Höhe des Piktogrammbereiches in Relation zur Feldhöhe:". The simple layout has
// no such area, so the panel is hidden there.
void TFraGHSPikGroesse::UpdateTyp()
{
    const TCLP_GHSTyp typ = FFeld ? FFeld->FTyp : cgtEinfach;
    PnSymbAreaSize->setVisible(typ != cgtEinfach);
    const bool breite = typ == cgtAufteilungA || typ == cgtAufteilungB;
    FLSymbAreaSize->setText(QStringLiteral("%1 des Piktogrammbereiches\nin Relation zur Feld%2:")
                                .arg(breite ? QStringLiteral("Breite") : QStringLiteral("Höhe"),
                                     breite ? QStringLiteral("breite") : QStringLiteral("höhe")));
}

// A size kind that is neither fixed nor relative checks the button for the optimal size. The two
// update calls come last so that panels and label match the loaded field.
void TFraGHSPikGroesse::SetInfos(TFeldCLP_GHS* Feld)
{
    Bind(Feld);
    TFlagGuard guard(FUpdating);
    if (!FFeld)
        return;
    CBAnordnung->SetItemIndex(FFeld->FAnordnung);
    (FFeld->FSymbGroesse == cgsg_Fest      ? RBFesteGr
     : FFeld->FSymbGroesse == cgsg_Relativ ? RBRelativeGr
                                           : RBOptimaleGr)
        ->setChecked(true);
    FIFesteGroesse->SetValue(FFeld->FSymbFest / 10.0);
    FIRelativeGroesse->SetValue(double(FFeld->FSymbRelativ) * 100.0);
    FIMinGroesse->SetValue(FFeld->FSymbMin / 10.0);
    FIMaxGroesse->SetValue(FFeld->FSymbMax / 10.0);
    FISymbAbstand->SetValue(FFeld->FSymbAbstand / 10.0);
    FISymbAreaSize->SetValue(double(FFeld->FSymbAreaSize) * 100.0);
    UpdatePanels();
    UpdateTyp();
}

// ---------------------------------------------------------------- product texts

namespace {

// Describes one product text, so that a single loop can build the rows and one handler can serve
// them.
struct TGHSText
{
    // UTF-8 text; the line break in it splits the caption over two lines of the narrow label.
    const char* Label;
    const char* FontName;
    TFeldCLP_GHS::TSchrift Schrift;
    // A pointer to member: applied to FFeld it gives the string to read or write, whichever field
    // is bound at that time.
    QString TFeldCLP_GHS::*Text;
};

// The position in this table is also the index into Memos, FontButtons and SonderZButtons, and it
// sets the order of the rows. A new entry needs room in those arrays, and SetInfos reads this
// table up to Memos.size().
const TGHSText GHSTexte[5] = {
    {"Produkt-\nname:", "Produktname", TFeldCLP_GHS::fPN, &TFeldCLP_GHS::FProduktname},
    {"Unter-\ntitel:", "Untertitel", TFeldCLP_GHS::fUT, &TFeldCLP_GHS::FUntertitel},
    {"Mengen-\nangabe:", "Mengenangabe", TFeldCLP_GHS::fMe, &TFeldCLP_GHS::FMenge},
    {"Zusatz-\ntext:", "Zusatztext", TFeldCLP_GHS::fZu, &TFeldCLP_GHS::FZusatz},
    {"Firma /\nAdresse:", "Firma", TFeldCLP_GHS::fFi, &TFeldCLP_GHS::FFirma},
};

} // namespace

TFraGHSTexte::TFraGHSTexte(QWidget* AOwner, TTimerClock* Clock) : TGHSFrameBasis(AOwner, Clock)
{
    resize(ScaleDpi(440), ScaleDpi(320));
    // The query can be replaced by another function; when it is empty, the button does nothing.
    SonderzeichenQuery = AskSonderzeichen;
    for (size_t i = 0; i < std::size(GHSTexte); ++i) {
        const TGHSText& t = GHSTexte[i];
        // The rows are 62 apart and 58 high: the last, with i = 4, starts at 252 and ends at 310,
        // within the frame's 320.
        auto* panel = MakePanel(this, 4, 4 + int32_t(i) * 62, 432, 58);
        auto* label = new QLabel(QString::fromUtf8(t.Label), panel);
        label->setGeometry(Scaled(0, 0, 62, 36));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        Memos[i] = MakeMemo(panel, 96, 0, 334, 56, [this, i](const QString& Text) {
            FFeld->*(GHSTexte[i].Text) = Text;
            FFeld->ResetTextChars();
        });
        const TFeldCLP_GHS::TSchrift schrift = t.Schrift;
        // The font is looked up when it is needed, not now, because no field is bound yet during
        // construction.
        FontButtons[i] = MakeFontButton(
            panel, 66, 0, QString::fromUtf8(t.FontName), [this, schrift] { return FFeld->Font(schrift); },
            Memos[i]);
        SonderZButtons[i] = MakeSonderZButton(panel, 66, 28);
        QObject::connect(SonderZButtons[i], &QPushButton::clicked, this, [this, i, schrift] {
            if (FUpdating || !FFeld || !SonderzeichenQuery)
                return;
            const QChar ch = SonderzeichenQuery(FFeld->Font(schrift)->Name());
            if (ch.isNull())
                return;
            // The flush writes the changed text to the field at once instead of leaving it
            // pending.
            ReplaceSelection(Memos[i], QString(ch));
            FlushPendingChange();
        });
    }
    FitToWidth(this);
}

void TFraGHSTexte::resizeEvent(QResizeEvent* e)
{
    TGHSFrameBasis::resizeEvent(e);
    FitToWidth(this);
}

// Unlike the settings on the first page, the memos are emptied when there is no field, so no text
// of the former one remains visible.
void TFraGHSTexte::SetInfos(TFeldCLP_GHS* Feld)
{
    Bind(Feld);
    TFlagGuard guard(FUpdating);
    for (size_t i = 0; i < Memos.size(); ++i)
        Memos[i]->setPlainText(FFeld ? FFeld->*(GHSTexte[i].Text) : QString());
}

// ---------------------------------------------------------------- statements

TFraGHSSaetze::TFraGHSSaetze(QWidget* AOwner, TTimerClock* Clock) : TGHSFrameBasis(AOwner, Clock)
{
    resize(ScaleDpi(440), ScaleDpi(330));
    SonderzeichenQuery = AskSonderzeichen;
    // H must be set before BuildArt, which takes the captions, the font and the search letters
    // from it.
    HSaetze.H = true;
    BuildArt(HSaetze, 4);
    BuildArt(PSaetze, 158);
    CBTrennlinie = MakeCheck(this, QStringLiteral("Trennlinie zwischen den Satzarten anzeigen"), 8, 310, 400,
                             [this](bool On) { FFeld->FTrennlinie = On; });
    FitToWidth(this);
}

void TFraGHSSaetze::resizeEvent(QResizeEvent* e)
{
    TGHSFrameBasis::resizeEvent(e);
    FitToWidth(this);
    // FitArt measures the group's width, so it has to follow FitToWidth.
    FitArt(HSaetze);
    FitArt(PSaetze);
}

void TFraGHSSaetze::FitArt(TSatzArt& A)
{
    // the heading choice and the button in one row below the memo, else the memo shorter, the
    // choice beside the memo's buttons and the button below it on the right
    const int32_t right = A.GB->width() - ScaleDpi(8);
    if (FitRow({{A.CBUeberschrift, 8, 122, 250}, {A.BtnSatz, 264, 120, 160}}, right))
        return;
    // The shorter memo spans 20 to 94 and so frees the row at 98 for the heading choice.
    A.PM->resize(A.PM->width(), ScaleDpi(74));
    FitRow({{A.CBUeberschrift, 36, 98, 250}}, right);
    // The button ends at the right edge but starts no further right than 264. With right = 424, a
    // text 200 wide puts it at 224, and the least width of 160 at 264.
    const int32_t w = std::max(ScaleDpi(160), TextWidth(A.BtnSatz));
    A.BtnSatz->setGeometry(std::min(ScaleDpi(264), right - w), ScaleDpi(120), w, A.BtnSatz->height());
}

void TFraGHSSaetze::BuildArt(TSatzArt& A, int32_t Y)
{
    // The handlers keep this pointer after BuildArt has returned, so A has to be a member of the
    // frame and not a local.
    TSatzArt* a = &A;
    A.GB = MakeFrameGroup(this, A.H ? QStringLiteral("H- + EUH-Sätze:") : QStringLiteral("P-Sätze:"), 4, Y,
                          432, 150);
    A.PM = new TPromptMemo(A.GB);
    A.PM->setGeometry(Scaled(36, 20, 388, 96));
    A.PM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    A.PM->SetPrompt(A.H ? QStringLiteral("Geben Sie hier die notwendigen H- und/oder EUH-Sätze ein!")
                        : QStringLiteral("Geben Sie hier die notwendigen P-Sätze ein!\r\n"));
    // The filter lets the frame see Ctrl+minus before the memo does.
    A.PM->installEventFilter(this);
    BindMemo(A.PM, [this, a](const QString& Text) {
        (a->H ? FFeld->FHSaetze : FFeld->FPSaetze) = Text;
        FFeld->ResetTextChars();
    });
    // Both signals are needed, as the selection can change while the caret stays at its position.
    // UpdateToken uses BtnSatz, so nothing may move the caret before that button is made further
    // down.
    QObject::connect(A.PM, &QPlainTextEdit::cursorPositionChanged, this, [this, a] { UpdateToken(*a); });
    QObject::connect(A.PM, &QPlainTextEdit::selectionChanged, this, [this, a] { UpdateToken(*a); });
    const TFeldCLP_GHS::TSchrift schrift = A.H ? TFeldCLP_GHS::fHS : TFeldCLP_GHS::fPS;
    A.BtnFont = MakeFontButton(
        A.GB, 6, 20, A.H ? QStringLiteral("H-Sätze") : QStringLiteral("P-Sätze"),
        [this, schrift] { return FFeld->Font(schrift); }, A.PM);
    A.BtnSonderZ = MakeSonderZButton(A.GB, 6, 48);
    QObject::connect(A.BtnSonderZ, &QPushButton::clicked, this, [this, a, schrift] {
        if (FUpdating || !FFeld || !SonderzeichenQuery)
            return;
        const QChar ch = SonderzeichenQuery(FFeld->Font(schrift)->Name());
        if (!ch.isNull()) {
            ReplaceSelection(a->PM, QString(ch));
            FlushPendingChange();
        }
    });
    A.BtnTrennstelle = new QPushButton(QString(Trennstelle), A.GB);
    A.BtnTrennstelle->setToolTip(
        QStringLiteral("Fügt einen bedingten Trennstrich ein\r\n(Strg-Bindestrich)"));
    A.BtnTrennstelle->setGeometry(Scaled(6, 76, 24, 24));
    QObject::connect(A.BtnTrennstelle, &QPushButton::clicked, this, [this, a] {
        if (!FUpdating && FFeld)
            InsertText(*a, QString(Trennstelle));
    });
    A.CBUeberschrift =
        MakeCheck(A.GB,
                  A.H ? QStringLiteral("Überschrift \"Gefahrenhinweise\" anzeigen")
                      : QStringLiteral("Überschrift \"Sicherheitshinweise\" anzeigen"),
                  8, 122, 250, [this, a](bool On) { (a->H ? FFeld->FHUeberschr : FFeld->FPUeberschr) = On; });
    A.BtnSatz = new TImgButton(A.GB);
    A.BtnSatz->setGeometry(Scaled(264, 120, 160, 24));
    QObject::connect(A.BtnSatz, &QPushButton::clicked, this, [this, a] { SatzClick(*a); });
    // Gives the button its first caption and icon, as no cursor signal has come yet.
    UpdateToken(A);
}

// Looks for a reference at the caret and keeps its place in A for SatzClick. The letters limit the
// search to the memo's own kind of statement. With a token found the button offers to change it,
// otherwise to insert one.
void TFraGHSSaetze::UpdateToken(TSatzArt& A)
{
    A.Token = FindSatzToken(A.PM, A.H ? QStringLiteral("HE") : QStringLiteral("P"), A.SelStart, A.SelLength);
    const QString was = A.H ? QStringLiteral("H-/EUH-Satz") : QStringLiteral("P-Satz");
    A.BtnSatz->SetCaption(was + (A.Token ? QStringLiteral(" ändern ...") : QStringLiteral(" einfügen ...")));
    TMyImageList* images = TFeldDlgBasis::MenuImages();
    const int32_t image = A.Token ? 15 : 14;
    // Without an image list, or with one too short, the button shows its caption without an icon.
    A.BtnSatz->setIcon(images && image < images->Count() ? QIcon(QPixmap::fromImage(images->Image(image)))
                                                         : QIcon());
}

void TFraGHSSaetze::InsertText(TSatzArt& A, const QString& Text)
{
    ReplaceSelection(A.PM, Text);
    FlushPendingChange();
}

// Changes the reference at the caret or inserts a new one through the modal chooser. If that is
// not accepted, the memo stays as it was.
void TFraGHSSaetze::SatzClick(TSatzArt& A)
{
    if (FUpdating || !FFeld)
        return;
    // The memo's cursor signals update the token while the text changes: keep it first.
    const bool token = A.Token;
    // SelStart counts from 1 and cursor positions from 0: a token with start 5 and length 4 covers
    // positions 4 to 8.
    const int32_t selStart = A.SelStart - 1, selLength = A.SelLength;
    // An empty text tells the chooser to insert; otherwise it opens with the reference to change.
    QString text = token ? A.PM->toPlainText().mid(selStart, selLength) : QString();
    if (!TDlgCLP_GHS_Saetze::Execute(text, A.H))
        return;
    A.PM->setFocus();
    QTextCursor cursor = A.PM->textCursor();
    // Without a token the memo's own cursor is used, so a selection is replaced and a bare caret
    // marks the place to insert.
    if (token) {
        cursor.setPosition(selStart);
        cursor.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
    }
    const int start = cursor.selectionStart();
    cursor.insertText(text);
    // A changed reference is selected again, so the next click works on it. If 9 characters
    // replace the 4 at position 4, the selection runs from 4 to 13; an empty result leaves just
    // the caret.
    if (token) {
        cursor.setPosition(start);
        cursor.setPosition(start + int(text.size()), QTextCursor::KeepAnchor);
    }
    A.PM->setTextCursor(cursor);
    FlushPendingChange();
    // Called outright so that token, caption and icon match the final selection, whatever signals
    // came during the edit.
    UpdateToken(A);
}

bool TFraGHSSaetze::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && (Watched == HSaetze.PM || Watched == PSaetze.PM)) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // Other modifiers may be held along with Ctrl. The key is swallowed even when no field is
        // bound, so the memo does not handle it itself.
        if (key->key() == Qt::Key_Minus && (key->modifiers() & Qt::ControlModifier)) {
            if (!FUpdating && FFeld)
                InsertText(Watched == HSaetze.PM ? HSaetze : PSaetze, QString(Trennstelle));
            return true;
        }
    }
    return TGHSFrameBasis::eventFilter(Watched, Event);
}

void TFraGHSSaetze::SetInfos(TFeldCLP_GHS* Feld)
{
    Bind(Feld);
    TFlagGuard guard(FUpdating);
    // A null field empties both memos but leaves the check boxes as they are.
    HSaetze.PM->SetText(FFeld ? FFeld->FHSaetze : QString());
    PSaetze.PM->SetText(FFeld ? FFeld->FPSaetze : QString());
    if (!FFeld)
        return;
    HSaetze.CBUeberschrift->setChecked(FFeld->FHUeberschr);
    PSaetze.CBUeberschrift->setChecked(FFeld->FPUeberschr);
    CBTrennlinie->setChecked(FFeld->FTrennlinie);
    // The buttons are brought in line with the new texts even if loading them has not moved the
    // caret.
    UpdateToken(HSaetze);
    UpdateToken(PSaetze);
}
