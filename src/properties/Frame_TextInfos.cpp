/*
 * Shows one TTextInfo in two parts, the text direction with a page of settings for it and the
 * alignment in a new and an old form, and writes each user change straight back. SetInfos fills
 * the controls under FChanging, which keeps their handlers from storing or reporting. A handler
 * normally stores first, then calls UpdateControls if the page or enabled states depend on the
 * value, then Changed. Whether the vertical and curved directions are offered depends on the text
 * and the form, which arrive separately through TextChanged and FormChanged and meet in
 * CheckOneLine.
 */
#include "properties/Frame_TextInfos.h"

#include "controls/MyTabCtrls.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/DisabledHint.h"
#include "properties/DlgSonderzeichen.h"
#include "properties/FrameLayout.h"
#include "properties/TextPfadTypBox.h"
#include "properties/TextRichtungButtons.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cmath>

namespace {


// The escape is a carriage return, and the word after it is "einzeiligem". DisabledHintText uses
// this as its default text.
const QString OneLineHint = QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!");

// The directions that FormChanged may disable. Other bits passed to it are masked out, so a form
// cannot disable, say, trSenkrecht.
constexpr TTextRichtungen FormRichtungen =
    TextRichtungBit(trKreisfoermig) | TextRichtungBit(trGeschwungen) | TextRichtungBit(trFormFuellung);

QLabel* AddLabel(QWidget* Parent, const QString& Text, int32_t X, int32_t Y, int32_t W)
{
    auto* label = new QLabel(Text, Parent);
    label->setGeometry(Scaled(X, Y, W, 20));
    return label;
}

// Each item carries its enum value in the data pointer, so the items may be reordered freely; the
// handlers read the value back and cast it to the enum.
TDataComboBox* AddCombo(QWidget* Parent, const QRect& Rect,
                        std::initializer_list<std::pair<const char*, int32_t>> Items)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    for (const auto& [text, value] : Items)
        box->Items().AddObject(QString::fromUtf8(text), reinterpret_cast<void*>(intptr_t(value)));
    box->setGeometry(Rect);
    return box;
}

// Calls QAbstractButton's setChecked by its full name, bypassing any of the same name in a derived
// button. Qt emits no clicked for it, so the click handlers stay quiet.
void CheckButton(QAbstractButton* Button, bool Value)
{
    Button->QAbstractButton::setChecked(Value);
}

} // namespace

TFraTextInfos::TFraTextInfos(QWidget* AOwner) : QWidget(AOwner)
{
    // A replaceable default: BtnSonderzeichenClick goes through this function object, so another
    // dialog can be put in its place.
    ExecuteCharDialog = [](QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange) {
        return TDlgSonderzeichen::Execute(Fontname, Ch, Symbole, CanFontChange);
    };
    BuildControls();
    FitToWidth(this);
}

// Qt holds back the resize event of a hidden widget until it is shown, so the resize in
// BuildControls does not lead here before the controls exist.
void TFraTextInfos::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FitToWidth(this);
    // the line height's caption whole, the input a little narrower when short of room
    FitRow({{FLbZeilenhoehe, 220, 26, 72}, {FFIZeilenhoehe, 294, 24, 80, 64}, {FLbZeilenhoeheProzent, 378, 26, 20}},
           FTSNeueAusricht->width() - ScaleDpi(2));
}

TFraTextInfos::~TFraTextInfos()
{
}

// Creates all controls first and connects most handlers at the end, so that choosing pages while
// building does not call them. Positions are in unscaled pixels and pass through Scaled or
// ScaleDpi.
void TFraTextInfos::BuildControls()
{
    resize(ScaleDpi(412), ScaleDpi(428));

    // Direction
    FGBRichtung = new TPelGroupBox(this);
    FGBRichtung->setTitle(QStringLiteral(" Textrichtung: "));
    FGBRichtung->setGeometry(Scaled(0, 0, 412, 124));
    // The text is asked for through DisabledHintText each time, so an OnGetDisabledText set after
    // construction still takes effect.
    FDisabledHint = new TDisabledHint(FGBRichtung, [this](QWidget* Control) { return DisabledHintText(Control); });
    // Every table entry gets a button here. SetInfos indexes FRichtButtons by the info's direction
    // without a test, so the table needs an entry for each direction an info can hold.
    for (const TTextRichtungButton& b : TextRichtungButtons) {
        auto* button = new TMyRadioButton(FGBRichtung);
        button->setText(QString::fromUtf8(b.Caption));
        button->setToolTip(QString::fromUtf8(b.Hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        button->setGeometry(Scaled(b.X, b.Y, b.W, 20));
        FDisabledHint->Watch(button);
        const TTextRichtung richtung = b.Richtung;
        QObject::connect(button, &QRadioButton::clicked, this, [this, richtung] { RichtungClick(richtung); });
        FRichtButtons[b.Richtung] = button;
    }
    FPnGedreht = new TPelPanel(FGBRichtung);
    FPnGedreht->SetBevelOuter(bvNone);
    FPnGedreht->setGeometry(Scaled(88, 76, 120, 24));
    AddLabel(FPnGedreht, QStringLiteral("um"), 0, 2, 22);
    FFIGedreht = MakeFloatInput(FPnGedreht, -90, 90, 1, Scaled(22, 0, 62, 24));
    AddLabel(FPnGedreht, QStringLiteral("Grad"), 88, 2, 32);

    // Pages of the directions, without tabs
    FPCTextRichtung = new TMyPageControl(this);
    FPCTextRichtung->SetShowBorder(false);
    FPCTextRichtung->setGeometry(Scaled(0, 126, 412, 140));
    // Takes the page control as a parameter because it serves both: the direction pages show no
    // tabs, the two alignment pages do.
    auto makeSheet = [](TMyPageControl* Control, const QString& Caption, bool TabVisible) {
        auto* sheet = new TMyTabSheet(Control);
        sheet->SetCaption(Caption);
        sheet->SetTabVisible(TabVisible);
        return sheet;
    };
    FTSLeer = makeSheet(FPCTextRichtung, QString(), false);
    FTSKreisfoermig = makeSheet(FPCTextRichtung, QString(), false);
    FTSGeschwungen = makeSheet(FPCTextRichtung, QString(), false);
    FTSTextFuellung = makeSheet(FPCTextRichtung, QString(), false);

    FGBKreisfoermig = new TPelGroupBox(FTSKreisfoermig);
    FGBKreisfoermig->setTitle(QStringLiteral("Kreisförmiger Text:"));
    FGBKreisfoermig->setGeometry(Scaled(0, 0, 412, 136));
    FRBVollkreis = new TMyRadioButton(FGBKreisfoermig);
    FRBVollkreis->setText(QStringLiteral("ganzer Kreis"));
    FRBVollkreis->setGeometry(Scaled(10, 20, 134, 20));
    FRBHalbOben = new TMyRadioButton(FGBKreisfoermig);
    FRBHalbOben->setText(QStringLiteral("im Halbkreis oben"));
    FRBHalbOben->setGeometry(Scaled(10, 40, 134, 20));
    FRBHalbUnten = new TMyRadioButton(FGBKreisfoermig);
    FRBHalbUnten->setText(QStringLiteral("im Halbkreis unten"));
    FRBHalbUnten->setGeometry(Scaled(10, 60, 134, 20));
    FPnVollkreis = new TPelPanel(FGBKreisfoermig);
    FPnVollkreis->SetBevelOuter(bvNone);
    FPnVollkreis->setGeometry(Scaled(148, 16, 258, 118));
    AddLabel(FPnVollkreis, QStringLiteral("Text beginnt bei:"), 0, 4, 104);
    FFIVonWinkel = MakeFloatInput(FPnVollkreis, 0, 359, 0, Scaled(106, 2, 62, 24));
    AddLabel(FPnVollkreis, QStringLiteral("Grad"), 172, 4, 40);
    AddLabel(FPnVollkreis, QStringLiteral("Text endet bei:"), 0, 32, 104);
    FFIBisWinkel = MakeFloatInput(FPnVollkreis, 0, 359, 0, Scaled(106, 30, 62, 24));
    AddLabel(FPnVollkreis, QStringLiteral("Grad"), 172, 32, 40);
    FGBTextVerlauf = new TPelGroupBox(FPnVollkreis);
    FGBTextVerlauf->setTitle(QStringLiteral("Textverlauf:"));
    FGBTextVerlauf->setGeometry(Scaled(0, 56, 258, 62));
    FRBNormal = new TMyRadioButton(FGBTextVerlauf);
    FRBNormal->setText(QStringLiteral("im Uhrzeigersinn"));
    FRBNormal->setGeometry(Scaled(8, 18, 240, 20));
    FRBUmgekehrt = new TMyRadioButton(FGBTextVerlauf);
    FRBUmgekehrt->setText(QStringLiteral("gegen den Uhrzeigersinn"));
    FRBUmgekehrt->setGeometry(Scaled(8, 38, 240, 20));

    // The function reads FInfo when it is called, so the number of curve points follows the info
    // currently set and is 0 without one.
    FGBGeschwungen = BuildCurvedTextGroup(
        FTSGeschwungen, QRect(10, 18, 392, 20), [this] { return FInfo ? int32_t(FInfo->CurvePts().size()) : 0; },
        FCBTextPfadTyp, FCBRotateChars);

    FCPTextFuellung = new TPelCheckPanel(FTSTextFuellung);
    FCPTextFuellung->SetCaption(QStringLiteral("Zeilentrenner werden ersetzt ..."));
    FCPTextFuellung->setGeometry(Scaled(0, 0, 412, 84));
    AddLabel(FCPTextFuellung, QStringLiteral("... durch folgende Zeichenfolge:"), 10, 24, 300);
    FEdtLFChars = new QLineEdit(FCPTextFuellung);
    FEdtLFChars->setGeometry(Scaled(10, 46, 200, 24));
    FBtnSonderzeichen = new TImgSpeedBtn(FCPTextFuellung);
    FBtnSonderzeichen->SetCaption(QStringLiteral("..."));
    FBtnSonderzeichen->setToolTip(QStringLiteral("Sonderzeichen auswählen ..."));
    FBtnSonderzeichen->setGeometry(Scaled(214, 46, 28, 24));
    AddLabel(FCPTextFuellung, QStringLiteral("(\u02FD = Leerzeichen)"), 250, 48, 150);
    FPCTextRichtung->SetActivePage(FTSLeer);
    // The pages have no tabs: the empty tab row slides under the direction group.
    const int32_t tabRow = FPCTextRichtung->DisplayRect().top();
    // With a tab row of 20 at scale 1 the control starts at 106 and is 160 high, so its pages
    // cover 126 to 266, just above the alignment at 268. Lowering it keeps the row behind the
    // direction group.
    FPCTextRichtung->setGeometry(0, ScaleDpi(126) - tabRow, ScaleDpi(412), ScaleDpi(140) + tabRow);
    FPCTextRichtung->lower();
    FPCTextRichtung->SetActivePage(FTSLeer);

    // Alignment
    FPCAusrichtung = new TMyPageControl(this);
    FPCAusrichtung->setGeometry(Scaled(0, 268, 412, 160));
    FTSNeueAusricht = makeSheet(FPCAusrichtung, QStringLiteral("Neue ..."), true);
    FTSAlteAusricht = makeSheet(FPCAusrichtung, QStringLiteral("Alte ..."), true);

    auto* gbn = new QGroupBox(QStringLiteral(" ... Textausrichtung:"), FTSNeueAusricht);
    gbn->setObjectName(QStringLiteral("GBNAusrichtung"));
    gbn->setGeometry(Scaled(4, 4, 204, 78));
    AddLabel(gbn, QStringLiteral("Horizontal:"), 8, 22, 70);
    FCBNHorzAusrichtung = AddCombo(gbn, Scaled(80, 20, 116, 24),
                                   {{"Links", btjustLeft},
                                    {"Mitte", btjustCenter},
                                    {"Rechts", btjustRight},
                                    {"Blocksatz", btjustFull},
                                    {"Blockfüllung", btjustHard}});
    AddLabel(gbn, QStringLiteral("Vertikal:"), 8, 50, 70);
    // This box and the vertical one on the old page edit the same value; VertAusrichtungChange
    // keeps them alike.
    FCBNVertAusrichtung = AddCombo(
        gbn, Scaled(80, 48, 116, 24),
        {{"Oben", StringAlignmentNear}, {"Mitte", StringAlignmentCenter}, {"Unten", StringAlignmentFar}});
    FLbZeilenhoehe = AddLabel(FTSNeueAusricht, QStringLiteral("Zeilenhöhe:"), 220, 26, 72);
    FFIZeilenhoehe = MakeFloatInput(FTSNeueAusricht, 50, 200, 1, Scaled(294, 24, 80, 24));
    FLbZeilenhoeheProzent = AddLabel(FTSNeueAusricht, QStringLiteral("%"), 378, 26, 20);
    FCBVarCharWidth = new TMyCheckBox(FTSNeueAusricht);
    FCBVarCharWidth->setText(QStringLiteral("Variable Zeichenbreite"));
    FCBVarCharWidth->setToolTip(QStringLiteral("Bei Blocksatz kann die\nZeichenbreite geändert werden."));
    FCBVarCharWidth->setGeometry(Scaled(8, 86, 196, 18));
    FCBTextFill = new TMyCheckBox(FTSNeueAusricht);
    FCBTextFill->setText(QStringLiteral("Text wiederholen"));
    FCBTextFill->setGeometry(Scaled(214, 86, 190, 18));
    FCBAddDescent = new TMyCheckBox(FTSNeueAusricht);
    FCBAddDescent->setText(QStringLiteral("Platz für Unterlängen immer berücksichtigen"));
    FCBAddDescent->setGeometry(Scaled(8, 106, 396, 18));

    auto* gba = new QGroupBox(QStringLiteral(" ... Textausrichtung:"), FTSAlteAusricht);
    gba->setObjectName(QStringLiteral("GBAAusrichtung"));
    gba->setGeometry(Scaled(4, 4, 204, 78));
    AddLabel(gba, QStringLiteral("Horizontal:"), 8, 22, 70);
    FCBAHorzAusrichtung = AddCombo(
        gba, Scaled(80, 20, 116, 24),
        {{"Links", StringAlignmentNear}, {"Mitte", StringAlignmentCenter}, {"Rechts", StringAlignmentFar}});
    FLbVertAusrichtung = AddLabel(gba, QStringLiteral("Vertikal:"), 8, 50, 70);
    FCBAVertAusrichtung = AddCombo(
        gba, Scaled(80, 48, 116, 24),
        {{"Oben", StringAlignmentNear}, {"Mitte", StringAlignmentCenter}, {"Unten", StringAlignmentFar}});
    FGBLangerText = new TPelGroupBox(FTSAlteAusricht);
    FGBLangerText->setTitle(QStringLiteral(" Zu langen Text ... "));
    FGBLangerText->setGeometry(Scaled(214, 4, 192, 78));
    FRBAbschneiden = new TMyRadioButton(FGBLangerText);
    FRBAbschneiden->setText(QStringLiteral("... abschneiden"));
    FRBAbschneiden->setGeometry(Scaled(10, 20, 176, 20));
    FRBUmbrechen = new TMultilineRadioButton(FGBLangerText);
    FRBUmbrechen->setText(QStringLiteral("... auf mehrere Zeilen\n    umbrechen"));
    FRBUmbrechen->setGeometry(Scaled(10, 40, 176, 34));
    FPCAusrichtung->SetActivePage(FTSNeueAusricht);

    // Handlers
    FFIGedreht->OnChangeValue = [this](QObject*) { FIGedrehtChange(); };
    QObject::connect(FRBVollkreis, &QRadioButton::clicked, this, [this] { KreisArtClick(ktaVollkreis); });
    QObject::connect(FRBHalbOben, &QRadioButton::clicked, this, [this] { KreisArtClick(ktaHalbOben); });
    QObject::connect(FRBHalbUnten, &QRadioButton::clicked, this, [this] { KreisArtClick(ktaHalbUnten); });
    // EnablePnVollkreis also depends on the group's own Enabled, so it runs again when the group
    // reports a change.
    FGBKreisfoermig->OnChange = [this](QObject*) { EnablePnVollkreis(); };
    FFIVonWinkel->OnChangeValue = [this](QObject*) { FIVonWinkelChange(); };
    FFIBisWinkel->OnChangeValue = [this](QObject*) { FIBisWinkelChange(); };
    QObject::connect(FRBNormal, &QRadioButton::clicked, this, [this] { UmgekehrtClick(); });
    QObject::connect(FRBUmgekehrt, &QRadioButton::clicked, this, [this] { UmgekehrtClick(); });
    FCBTextPfadTyp->OnChange = [this](QObject*) { CBTextPfadTypChange(); };
    QObject::connect(FCBRotateChars, &QCheckBox::clicked, this, [this] { CBRotateCharsClick(); });
    FPCAusrichtung->OnChange = [this](QObject*) { PCAusrichtungChange(); };
    FCBNHorzAusrichtung->OnChange = [this](QObject*) { CBNHorzAusrichtungChange(); };
    FCBAHorzAusrichtung->OnChange = [this](QObject*) { CBAHorzAusrichtungChange(); };
    FCBAVertAusrichtung->OnChange = [this](QObject*) { VertAusrichtungChange(FCBAVertAusrichtung); };
    FCBNVertAusrichtung->OnChange = [this](QObject*) { VertAusrichtungChange(FCBNVertAusrichtung); };
    QObject::connect(FRBAbschneiden, &QRadioButton::clicked, this, [this] { WordBreakClick(); });
    QObject::connect(FRBUmbrechen, &QRadioButton::clicked, this, [this] { WordBreakClick(); });
    FFIZeilenhoehe->OnChangeValue = [this](QObject*) { FIZeilenhoeheChange(); };
    QObject::connect(FCBVarCharWidth, &QCheckBox::clicked, this, [this] { CBVarCharWidthClick(); });
    QObject::connect(FCBAddDescent, &QCheckBox::clicked, this, [this] { CBAddDescentClick(); });
    QObject::connect(FCBTextFill, &QCheckBox::clicked, this, [this] { CBTextFillClick(); });
    FCPTextFuellung->OnChecked = [this](QObject*) { CPTextFuellungChecked(); };
    // Unlike clicked, textChanged is also emitted when code sets the text, so EdtLFCharsChange
    // depends on FChanging to ignore loading.
    QObject::connect(FEdtLFChars, &QLineEdit::textChanged, this, [this] { EdtLFCharsChange(); });
    FBtnSonderzeichen->OnClick = [this](QObject*) { BtnSonderzeichenClick(); };

    // Tells the owner that an input's text was edited, without storing anything or looking at
    // FChanging.
    for (TFloatInput* input : {FFIGedreht, FFIVonWinkel, FFIBisWinkel, FFIZeilenhoehe})
        input->OnChangeText = [this](QObject*) {
            if (OnChangeInput)
                OnChangeInput(this);
        };
}

// Maps a stored angle to the input's range of -90 to 90. Above 180 it counts backwards, so 330
// shows as -30; what still lies outside is cut to the limit, so 200 shows as -90 and 120 as 90.
// Only the display is cut; the info keeps its angle until the user changes the input.
double TFraTextInfos::ShownAngle(float Angle)
{
    if (Angle > 180)
        return std::max(double(Angle) - 360, -90.0);
    return std::min(double(Angle), 90.0);
}

// Replaces one character by one character, so lengths and cursor positions stay valid.
QString TFraTextInfos::ShowBlanks(const QString& Chars)
{
    QString shown = Chars;
    shown.replace(QLatin1Char(' '), QChar(ShownBlank));
    return shown;
}

// The reverse of ShowBlanks. A ShownBlank the user typed also becomes a space, so that sign itself
// cannot be stored.
QString TFraTextInfos::StoreBlanks(const QString& Shown)
{
    QString stored = Shown;
    stored.replace(QChar(ShownBlank), QLatin1Char(' '));
    return stored;
}

// Erlaubt decides which special directions have a visible button. With null the controls keep
// their last state and the handlers that store stay idle.
void TFraTextInfos::SetInfos(TTextInfo* Info, TTextRichtungen Erlaubt)
{
    TFlagGuard guard(FChanging);
    FInfo = Info;
    FErlaubt = Erlaubt;
    if (!FInfo)
        return;

    FPCAusrichtung->SetActivePage(FInfo->NeueAusricht() ? FTSNeueAusricht : FTSAlteAusricht);

    FCBNHorzAusrichtung->SetValue(FInfo->Justification());
    FCBAHorzAusrichtung->SetValue(FInfo->AlignmentH());
    FCBAVertAusrichtung->SetValue(FInfo->AlignmentV());
    FCBNVertAusrichtung->SetValue(FInfo->AlignmentV());
    CheckButton(FInfo->WordBreak() ? FRBUmbrechen : FRBAbschneiden, true);
    // The info keeps a factor, the input shows percent: 1.2 appears as 120.
    FFIZeilenhoehe->SetValue(double(FInfo->Zeilenhoehe()) * 100);
    FCBVarCharWidth->setChecked(FInfo->VarCharWidth());
    FCBTextFill->setChecked(FInfo->TextFill());
    FCBAddDescent->setChecked(FInfo->AddDescent());
    // Checked even if the direction is not in Erlaubt; its button may then be hidden below.
    CheckButton(FRichtButtons[FInfo->TextRichtung()], true);
    FFIGedreht->SetValue(ShownAngle(FInfo->TxtAngle()));

    const bool kreis = Erlaubt & TextRichtungBit(trKreisfoermig);
    FRichtButtons[trKreisfoermig]->setVisible(kreis);
    // The circle's controls are loaded only when that direction is allowed; otherwise they keep
    // old values behind a hidden button.
    if (kreis) {
        FGBKreisfoermig->setVisible(true);
        TMyRadioButton* art = FInfo->KreisTextArt() == ktaVollkreis  ? FRBVollkreis
                              : FInfo->KreisTextArt() == ktaHalbOben ? FRBHalbOben
                                                                     : FRBHalbUnten;
        CheckButton(art, true);
        // Needs the check set just before, as it reads FRBVollkreis and not the info.
        EnablePnVollkreis();
        FFIVonWinkel->SetValue(FInfo->VonWinkel());
        FFIBisWinkel->SetValue(FInfo->BisWinkel());
        CheckButton(FInfo->Umgekehrt() ? FRBUmgekehrt : FRBNormal, true);
    }
    const bool geschwungen = Erlaubt & TextRichtungBit(trGeschwungen);
    FRichtButtons[trGeschwungen]->setVisible(geschwungen);
    if (geschwungen) {
        FCBTextPfadTyp->SetValue(FInfo->TextPfadTyp());
        FCBRotateChars->setChecked(FInfo->RotateChars());
    }
    FRichtButtons[trFormFuellung]->setVisible(Erlaubt & TextRichtungBit(trFormFuellung));
    FRichtButtons[trDeformiert]->setVisible(Erlaubt & TextRichtungBit(trDeformiert));

    FCPTextFuellung->SetChecked(FInfo->LFExchange());
    FEdtLFChars->setText(ShowBlanks(FInfo->LFExChars()));

    // Loading can write here: for trFormFuellung, UpdateControls turns the new alignment on in the
    // info. CheckOneLine comes after it, so that the info answers in its final state.
    UpdateControls();
    CheckOneLine();
}

// The text is kept because CheckOneLine is needed again later, when alignment or word break change
// without a new text.
void TFraTextInfos::TextChanged(const QString& Text)
{
    FText = Text;
    CheckOneLine();
}

// The circular and area-filling buttons depend on the form alone and are set here. The curved one
// also needs a single line, so CheckOneLine combines both conditions. A direction already chosen
// is not changed, even if its button is now disabled.
void TFraTextInfos::FormChanged(TTextRichtungen DoDisable)
{
    FFormDisabled = DoDisable & FormRichtungen;
    FRichtButtons[trKreisfoermig]->setEnabled(!(FFormDisabled & TextRichtungBit(trKreisfoermig)));
    FRichtButtons[trFormFuellung]->setEnabled(!(FFormDisabled & TextRichtungBit(trFormFuellung)));
    CheckOneLine();
}

// The info itself decides whether the text counts as one line; without an info it does. A one-line
// text whose form disables trGeschwungen leaves the vertical button enabled and the curved one
// disabled.
void TFraTextInfos::CheckOneLine()
{
    const bool oneLine = !FInfo || FInfo->OnlyOneLine(FText);
    FRichtButtons[trSenkrecht]->setEnabled(oneLine);
    FRichtButtons[trGeschwungen]->setEnabled(oneLine && !(FFormDisabled & TextRichtungBit(trGeschwungen)));
}

// Works from the info's stored values, so a handler must store before calling it.
void TFraTextInfos::UpdateControls()
{
    if (!FInfo)
        return;
    const TTextRichtung richtung = FInfo->TextRichtung();
    FPnGedreht->SetEnabled(richtung == trGedreht);

    // For these three directions both vertical boxes and the label of the old page are disabled.
    const bool vert = richtung != trKreisfoermig && richtung != trGeschwungen && richtung != trFormFuellung;
    FLbVertAusrichtung->setEnabled(vert);
    FCBAVertAusrichtung->setEnabled(vert);
    FCBNVertAusrichtung->setEnabled(vert);

    TMyTabSheet* page = FTSLeer;
    switch (richtung) {
    case trKreisfoermig:
        page = FTSKreisfoermig;
        break;
    case trGeschwungen:
        page = FTSGeschwungen;
        break;
    case trFormFuellung:
        page = FTSTextFuellung;
        break;
    // Listed apart from the default so that vertical text gets the empty page even when text
    // filling is on.
    case trSenkrecht:
        page = FTSLeer;
        break;
    default:
        // The remaining directions show the line-break replacement page only while the new
        // alignment and the repeating of text are both on.
        page = FInfo->NeueAusricht() && FInfo->TextFill() ? FTSTextFuellung : FTSLeer;
        break;
    }
    FPCTextRichtung->SetActivePage(page);

    // Area filling works with the new alignment only, so it is switched on in the info and the old
    // page loses its tab. Leaving this direction brings the tab back but does not restore the old
    // alignment.
    if (richtung == trFormFuellung) {
        FInfo->SetNeueAusricht(true);
        // Without the guard the page switch could run PCAusrichtungChange, which would come back
        // here and report a change of its own.
        TFlagGuard guard(FChanging);
        FPCAusrichtung->SetActivePage(FTSNeueAusricht);
        FTSAlteAusricht->SetTabVisible(false);
    } else {
        FTSAlteAusricht->SetTabVisible(true);
    }
}

// The start and end angles apply to the full circle only, and the panel must also stay disabled
// while its whole group is.
void TFraTextInfos::EnablePnVollkreis()
{
    FPnVollkreis->SetEnabled(FGBKreisfoermig->Enabled() && FRBVollkreis->isChecked());
}

void TFraTextInfos::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TFraTextInfos::RichtungClick(TTextRichtung Richtung)
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetTextRichtung(Richtung);
    // Brings up the page of the new direction before the owner is told, so a listener finds info
    // and controls in agreement.
    UpdateControls();
    Changed();
}

void TFraTextInfos::FIGedrehtChange()
{
    if (FChanging || !FInfo)
        return;
    double value = FFIGedreht->Value();
    // The counterpart of ShownAngle: -45 is stored as 315, while 0 to 90 are stored as they are.
    if (value < 0)
        value += 360;
    FInfo->SetTxtAngle(float(value));
    Changed();
}

void TFraTextInfos::KreisArtClick(TKreisTextArt Art)
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetKreisTextArt(Art);
    // The clicked button is already checked at this point, so the panel follows the new choice.
    EnablePnVollkreis();
    Changed();
}

void TFraTextInfos::FIVonWinkelChange()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetVonWinkel(float(FFIVonWinkel->Value()));
    Changed();
}

void TFraTextInfos::FIBisWinkelChange()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetBisWinkel(float(FFIBisWinkel->Value()));
    Changed();
}

// Serves both running directions; reading one of the two buttons is enough, since they exclude
// each other.
void TFraTextInfos::UmgekehrtClick()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetUmgekehrt(FRBUmgekehrt->isChecked());
    Changed();
}

void TFraTextInfos::CBTextPfadTypChange()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetTextPfadTyp(TTextPfadTyp(FCBTextPfadTyp->Value()));
    UpdateControls();
    Changed();
}

void TFraTextInfos::CBRotateCharsClick()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetRotateChars(FCBRotateChars->isChecked());
    Changed();
}

// Stores which alignment form applies. UpdateControls follows because the replacement page depends
// on it, and CheckOneLine asks the info again, so the vertical and curved buttons match its answer
// under the new form.
void TFraTextInfos::PCAusrichtungChange()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetNeueAusricht(FPCAusrichtung->ActivePage() == FTSNeueAusricht);
    UpdateControls();
    Changed();
    CheckOneLine();
}

void TFraTextInfos::CBNHorzAusrichtungChange()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetJustification(TBTJustification(FCBNHorzAusrichtung->Value()));
    // The alignment listener is called before the general one, here and in the other two alignment
    // handlers.
    if (OnTextAusrChanged)
        OnTextAusrChanged(this);
    Changed();
}

// The old page's horizontal alignment is a separate value from the justification of the new page;
// changing one leaves the other alone.
void TFraTextInfos::CBAHorzAusrichtungChange()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetAlignmentH(TStringAlignment(FCBAHorzAusrichtung->Value()));
    if (OnTextAusrChanged)
        OnTextAusrChanged(this);
    Changed();
}

void TFraTextInfos::VertAusrichtungChange(TDataComboBox* Sender)
{
    if (FChanging || !FInfo)
        return;
    const auto value = TStringAlignment(Sender->Value());
    FInfo->SetAlignmentV(value);
    {
        // The other page's box is set to the same value under the guard, since its own OnChange
        // leads to this method too and would report the change a second time. Choosing "Unten" on
        // the new page thus also shows on the old one.
        TFlagGuard guard(FChanging);
        (Sender == FCBAVertAusrichtung ? FCBNVertAusrichtung : FCBAVertAusrichtung)->SetValue(value);
    }
    if (OnTextAusrChanged)
        OnTextAusrChanged(this);
    Changed();
}

void TFraTextInfos::WordBreakClick()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetWordBreak(FRBUmbrechen->isChecked());
    Changed();
    // Word break is one of the settings after which the info is asked again whether the text
    // counts as one line.
    CheckOneLine();
}

void TFraTextInfos::FIZeilenhoeheChange()
{
    if (FChanging || !FInfo)
        return;
    // Percent back to a factor: 120 is stored as 1.2, and the input's limits of 50 and 200
    // correspond to 0.5 and 2.
    FInfo->SetZeilenhoehe(float(FFIZeilenhoehe->Value() / 100));
    Changed();
}

void TFraTextInfos::CBVarCharWidthClick()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetVarCharWidth(FCBVarCharWidth->isChecked());
    Changed();
}

void TFraTextInfos::CBAddDescentClick()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetAddDescent(FCBAddDescent->isChecked());
    Changed();
}

void TFraTextInfos::CBTextFillClick()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetTextFill(FCBTextFill->isChecked());
    // Repeating the text decides between the empty and the replacement page, so the page has to be
    // chosen again.
    UpdateControls();
    Changed();
}

void TFraTextInfos::CPTextFuellungChecked()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetLFExchange(FCPTextFuellung->Checked());
    Changed();
}

// Keeps blanks visible in the input while the info receives real spaces. Typing "a b" shows the
// sign of ShowBlanks between the letters, and "a b" is stored.
void TFraTextInfos::EdtLFCharsChange()
{
    if (FChanging || !FInfo)
        return;
    const QString text = FEdtLFChars->text();
    if (text.contains(QLatin1Char(' '))) {
        // setText moves the cursor to the end, which would disturb typing in the middle. The old
        // position still fits because the replacement keeps the length.
        const int pos = FEdtLFChars->cursorPosition();
        // setText emits textChanged and would enter this method again; the guard ends that inner
        // call, and the outer one stores and reports once.
        TFlagGuard guard(FChanging);
        FEdtLFChars->setText(ShowBlanks(text));
        FEdtLFChars->setCursorPosition(pos);
    }
    FInfo->SetLFExChars(StoreBlanks(FEdtLFChars->text()));
    Changed();
}

void TFraTextInfos::BtnSonderzeichenClick()
{
    if (!ExecuteCharDialog)
        return;
    QString fontName = FEdtLFChars->font().family();
    QChar ch;
    // 2 means the dialog was cancelled. The font name is only a starting value in a local copy, as
    // the dialog is told not to let the font change.
    if (ExecuteCharDialog(fontName, ch, false, false) == 2)
        return;
    // Inserts at the cursor, replacing a selection. This emits textChanged, so EdtLFCharsChange
    // stores and reports the new text and nothing more is needed here.
    FEdtLFChars->insert(QString(ch));
}

// Starts from the one-line hint and lets the owner put another text in its place for the given
// control, for instance when the form and not the text is the reason. Without a callback the
// default stays.
QString TFraTextInfos::DisabledHintText(QWidget* Control)
{
    QString text = OneLineHint;
    if (OnGetDisabledText)
        OnGetDisabledText(this, Control, text);
    return text;
}
