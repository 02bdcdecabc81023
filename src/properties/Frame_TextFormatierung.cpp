/*
 * Builds a fixed layout of direction buttons, direction pages and alignment boxes, and edits the
 * TTextInfo handed to SetInfos in place. Loading runs under FUpdating, so the handlers that write
 * to the info return early while the controls are being filled. A user's change takes the opposite
 * path: the handler writes to the info, UpdateControls adapts pages and enabled states where
 * needed, and Changed or AusrChanged tells the owner. Without an info these handlers do nothing.
 */
#include "properties/Frame_TextFormatierung.h"

#include "controls/MyTabCtrls.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/DisabledHint.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_TextInfos.h"
#include "properties/TextPfadTypBox.h"
#include "properties/TextRichtungButtons.h"

#include <QtWidgets/QLabel>

namespace {

// Numbers the texts from 0 in the order given, and the handlers cast that number straight to
// TStringAlignment. The order must therefore stay near, center, far: "Links" is 0, "Mitte" 1,
// "Rechts" 2, and likewise from "Oben" to "Unten".
TDataComboBox* AddAlignmentBox(QWidget* Parent, const QRect& Rect, std::initializer_list<const char*> Texts)
{
    auto* box = new TDataComboBox(Parent);
    box->SetStyle(csDropDownList);
    intptr_t value = 0;
    for (const char* text : Texts)
        box->Items().AddObject(QString::fromUtf8(text), reinterpret_cast<void*>(value++));
    box->setGeometry(Rect);
    return box;
}

TMyRadioButton* AddFormatRadio(QWidget* Parent, const QString& Text, const QRect& Rect)
{
    auto* button = new TMyRadioButton(Parent);
    button->setText(Text);
    button->setGeometry(Rect);
    return button;
}

// Checks through QAbstractButton's own setChecked, whatever a derived button may declare under
// that name. Qt sends no clicked signal for a check set by code, so loading does not start the
// click handlers.
void CheckFormat(QAbstractButton* Button)
{
    Button->QAbstractButton::setChecked(true);
}

} // namespace

TFraTextFormatierung::TFraTextFormatierung(QWidget* AOwner) : QWidget(AOwner)
{
    BuildControls();
}

TFraTextFormatierung::~TFraTextFormatierung() = default;

// The range test comes before the index because FRichtButtons ends at trGeschwungen. A direction
// beyond it gives null, which callers must expect.
TMyRadioButton* TFraTextFormatierung::DirectionButton(TTextRichtung Richtung) const
{
    return Richtung >= trNormal && Richtung <= trGeschwungen ? FRichtButtons[Richtung] : nullptr;
}

void TFraTextFormatierung::BuildControls()
{
    resize(ScaleDpi(412), ScaleDpi(300));

    FGBRichtung = new TPelGroupBox(this);
    FGBRichtung->setTitle(QStringLiteral(" Textrichtung: "));
    FGBRichtung->setGeometry(Scaled(0, 0, 412, 104));
    auto* hint = new TDisabledHint(FGBRichtung, [](QWidget*) {
        // The escape here is a carriage return; the word after it is "einzeiligem".
        return QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!");
    });
    for (const TTextRichtungButton& b : TextRichtungButtons) {
        // Stops at the first table entry beyond trGeschwungen, for which FRichtButtons has no
        // slot. The table's order matters: an entry behind that one gets no button either,
        // whatever its direction.
        if (b.Richtung > trGeschwungen)
            break;
        auto* button = AddFormatRadio(FGBRichtung, QString::fromUtf8(b.Caption), Scaled(b.X, b.Y, b.W, 20));
        // The tool tip gets plain line feeds where the table has CR LF.
        button->setToolTip(QString::fromUtf8(b.Hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        hint->Watch(button);
        // Copied so that the click handler keeps its own direction after the loop has moved on.
        const TTextRichtung richtung = b.Richtung;
        QObject::connect(button, &QRadioButton::clicked, this, [this, richtung] {
            if (FUpdating || !FInfo)
                return;
            FInfo->SetTextRichtung(richtung);
            // Must follow the store, since it reads the direction back from the info.
            UpdateControls();
            Changed();
        });
        FRichtButtons[b.Richtung] = button;
    }
    FRichtButtons[trKreisfoermig]->hide();
    FRichtButtons[trGeschwungen]->hide();
    FPnGedreht = new TPelPanel(FGBRichtung);
    FPnGedreht->SetBevelOuter(bvNone);
    FPnGedreht->setGeometry(Scaled(88, 76, 120, 24));
    MakeLabel(FPnGedreht, QStringLiteral("um"), 0, 3, 22);
    FFIGedreht = MakeFloatInput(FPnGedreht, -90, 90, 1, Scaled(22, 0, 62, 24));
    MakeLabel(FPnGedreht, QStringLiteral("Grad"), 88, 3, 32);

    // The direction pages, without tabs.
    FPCTextRichtung = new TMyPageControl(this);
    FPCTextRichtung->SetShowBorder(false);
    const auto makeSheet = [this] {
        auto* sheet = new TMyTabSheet(FPCTextRichtung);
        sheet->SetTabVisible(false);
        return sheet;
    };
    FTSLeer = makeSheet();
    FTSGeschwungen = makeSheet();
    FTSKreisfoermig = makeSheet();

    // The point count is fetched through a function, so it follows whichever info is set at the
    // time of the call and is 0 without one. The call also fills in FCBTextPfadTyp and
    // FCBRotateChars, which the handlers below need.
    BuildCurvedTextGroup(
        FTSGeschwungen, QRect(10, 20, 392, 18), [this] { return FInfo ? int32_t(FInfo->CurvePts().size()) : 0; },
        FCBTextPfadTyp, FCBRotateChars);

    FGBKreisfoermig = new TPelGroupBox(FTSKreisfoermig);
    FGBKreisfoermig->setTitle(QStringLiteral("Kreisförmiger Text:"));
    FGBKreisfoermig->setGeometry(Scaled(0, 0, 412, 126));
    FRBVollkreis = AddFormatRadio(FGBKreisfoermig, QStringLiteral("ganzer Kreis"), Scaled(10, 20, 134, 20));
    FRBHalbOben = AddFormatRadio(FGBKreisfoermig, QStringLiteral("im Halbkreis oben"), Scaled(10, 40, 134, 20));
    FRBHalbUnten = AddFormatRadio(FGBKreisfoermig, QStringLiteral("im Halbkreis unten"), Scaled(10, 60, 134, 20));
    FPnVollkreis = new TPelPanel(FGBKreisfoermig);
    FPnVollkreis->SetBevelOuter(bvNone);
    FPnVollkreis->setGeometry(Scaled(148, 16, 258, 108));
    MakeLabel(FPnVollkreis, QStringLiteral("Text beginnt bei:"), 0, 5, 104);
    FFIVonWinkel = MakeFloatInput(FPnVollkreis, 0, 359, 0, Scaled(106, 2, 62, 24));
    MakeLabel(FPnVollkreis, QStringLiteral("Grad"), 172, 5, 40);
    MakeLabel(FPnVollkreis, QStringLiteral("Text endet bei:"), 0, 33, 104);
    FFIBisWinkel = MakeFloatInput(FPnVollkreis, 0, 359, 0, Scaled(106, 30, 62, 24));
    MakeLabel(FPnVollkreis, QStringLiteral("Grad"), 172, 33, 40);
    auto* gbVerlauf = new TPelGroupBox(FPnVollkreis);
    gbVerlauf->setTitle(QStringLiteral("Textverlauf:"));
    gbVerlauf->setGeometry(Scaled(0, 56, 258, 52));
    FRBNormal = AddFormatRadio(gbVerlauf, QStringLiteral("im Uhrzeigersinn"), Scaled(8, 16, 240, 16));
    FRBUmgekehrt = AddFormatRadio(gbVerlauf, QStringLiteral("gegen den Uhrzeigersinn"), Scaled(8, 32, 240, 16));
    FGBKreisfoermig->hide();

    FPCTextRichtung->SetActivePage(FTSLeer);
    // The tab row still takes up height although no sheet shows a tab. The control is moved up by
    // that height and made taller by it: with a row of 20 at scale 1 it starts at 86 and is 148
    // high, so the pages cover 106 to 234, between the two groups.
    const int32_t tabRow = FPCTextRichtung->DisplayRect().top();
    FPCTextRichtung->setGeometry(0, ScaleDpi(106) - tabRow, ScaleDpi(412), ScaleDpi(128) + tabRow);
    // Created after the direction group, the control would otherwise lie on top of it and cover
    // its lower edge with the tab row.
    FPCTextRichtung->lower();

    FGBAAusrichtung = new TPelGroupBox(this);
    FGBAAusrichtung->setTitle(QStringLiteral("Textausrichtung:"));
    FGBAAusrichtung->setGeometry(Scaled(0, 236, 412, 60));
    MakeLabel(FGBAAusrichtung, QStringLiteral("Horizontal:"), 10, 26, 70);
    FCBHorzAusrichtung = AddAlignmentBox(FGBAAusrichtung, Scaled(80, 22, 110, 24), {"Links", "Mitte", "Rechts"});
    FLbVertAusrichtung = MakeLabel(FGBAAusrichtung, QStringLiteral("Vertikal:"), 214, 26, 62);
    FCBVertAusrichtung = AddAlignmentBox(FGBAAusrichtung, Scaled(278, 22, 124, 24), {"Oben", "Mitte", "Unten"});

    // Handlers: each stores its value, then reports.
    const auto store = [this](auto&& Apply) {
        return [this, Apply](auto&&...) {
            if (FUpdating || !FInfo)
                return;
            Apply();
            Changed();
        };
    };
    FFIGedreht->OnChangeValue = store([this] {
        double value = FFIGedreht->Value();
        // Negative input is stored as the same angle counted up to 360: -30 becomes 330, while 45
        // stays 45. ShownAngle turns it back when loading.
        if (value < 0)
            value += 360;
        FInfo->SetTxtAngle(float(value));
    });
    FCBTextPfadTyp->OnChange = store([this] {
        FInfo->SetTextPfadTyp(TTextPfadTyp(FCBTextPfadTyp->Value()));
        UpdateControls();
    });
    QObject::connect(FCBRotateChars, &QCheckBox::clicked, this,
                     store([this] { FInfo->SetRotateChars(FCBRotateChars->isChecked()); }));
    FFIVonWinkel->OnChangeValue = store([this] { FInfo->SetVonWinkel(float(FFIVonWinkel->Value())); });
    FFIBisWinkel->OnChangeValue = store([this] { FInfo->SetBisWinkel(float(FFIBisWinkel->Value())); });
    // The init capture "art = art" makes a real variable of the structured binding, which a lambda
    // could not capture directly before C++20.
    for (auto [button, art] : {std::pair{FRBVollkreis, ktaVollkreis}, std::pair{FRBHalbOben, ktaHalbOben},
                               std::pair{FRBHalbUnten, ktaHalbUnten}})
        QObject::connect(button, &QRadioButton::clicked, this, store([this, art = art] {
                             FInfo->SetKreisTextArt(art);
                             FPnVollkreis->SetEnabled(art == ktaVollkreis);
                         }));
    // Both buttons share a handler that reads only FRBUmgekehrt; its check is already up to date
    // when clicked arrives.
    for (TMyRadioButton* button : {FRBNormal, FRBUmgekehrt})
        QObject::connect(button, &QRadioButton::clicked, this,
                         store([this] { FInfo->SetUmgekehrt(FRBUmgekehrt->isChecked()); }));
    // Not built with store, because AusrChanged already ends in Changed and the owner would be
    // told twice.
    FCBHorzAusrichtung->OnChange = [this](QObject*) {
        if (FUpdating || !FInfo)
            return;
        FInfo->SetAlignmentH(TStringAlignment(FCBHorzAusrichtung->Value()));
        AusrChanged();
    };
    FCBVertAusrichtung->OnChange = [this](QObject*) {
        if (FUpdating || !FInfo)
            return;
        FInfo->SetAlignmentV(TStringAlignment(FCBVertAusrichtung->Value()));
        AusrChanged();
    };
    // Passes on edits of the text alone. Nothing is written to the info here, and neither
    // FUpdating nor FInfo is looked at.
    for (TFloatInput* input : {FFIGedreht, FFIVonWinkel, FFIBisWinkel})
        input->OnChangeText = [this](QObject*) {
            if (OnChangeInput)
                OnChangeInput(this);
        };
}

// With null the controls keep what they last showed, and the handlers that store have no target
// until another info is set.
void TFraTextFormatierung::SetInfos(TTextInfo* Info)
{
    TFlagGuard guard(FUpdating);
    FInfo = Info;
    if (!FInfo)
        return;
    FCBHorzAusrichtung->SetValue(FInfo->AlignmentH());
    FCBVertAusrichtung->SetValue(FInfo->AlignmentV());
    // A direction without a button in this frame leaves the checked button as it was.
    if (TMyRadioButton* button = DirectionButton(FInfo->TextRichtung()))
        CheckFormat(button);
    FFIGedreht->SetValue(TFraTextInfos::ShownAngle(FInfo->TxtAngle()));
    CheckFormat(FInfo->KreisTextArt() == ktaVollkreis  ? FRBVollkreis
          : FInfo->KreisTextArt() == ktaHalbOben ? FRBHalbOben
                                                 : FRBHalbUnten);
    FPnVollkreis->SetEnabled(FInfo->KreisTextArt() == ktaVollkreis);
    FFIVonWinkel->SetValue(FInfo->VonWinkel());
    FFIBisWinkel->SetValue(FInfo->BisWinkel());
    CheckFormat(FInfo->Umgekehrt() ? FRBUmgekehrt : FRBNormal);
    // Hidden since BuildControls; the curved direction appears with the first info, while the
    // circular one stays hidden.
    FRichtButtons[trGeschwungen]->show();
    FCBTextPfadTyp->SetValue(FInfo->TextPfadTyp());
    FCBRotateChars->setChecked(FInfo->RotateChars());
    UpdateControls();
}

// Looks for the carriage return only, so a lone line feed still counts as one line. Just the
// buttons change: a direction already chosen stays in the info even when its button is disabled.
void TFraTextFormatierung::UpdateTextRichtungen(const QString& Text)
{
    const bool oneLine = !Text.contains(QChar(13));
    FRichtButtons[trSenkrecht]->setEnabled(oneLine);
    FRichtButtons[trGeschwungen]->setEnabled(oneLine);
}

// Derives everything from the direction stored in the info, not from the buttons, so it has to run
// after each change of direction. Circular and curved text have a page of their own and no
// vertical alignment; any other direction shows the empty page.
void TFraTextFormatierung::UpdateControls()
{
    if (!FInfo)
        return;
    const TTextRichtung richtung = FInfo->TextRichtung();
    FPnGedreht->SetEnabled(richtung == trGedreht);
    const bool vert = richtung != trKreisfoermig && richtung != trGeschwungen;
    FLbVertAusrichtung->setEnabled(vert);
    FCBVertAusrichtung->setEnabled(vert);
    FPCTextRichtung->SetActivePage(richtung == trKreisfoermig  ? FTSKreisfoermig
                                   : richtung == trGeschwungen ? FTSGeschwungen
                                                               : FTSLeer);
}

void TFraTextFormatierung::Changed()
{
    if (OnChangeFormat)
        OnChangeFormat(this);
}

// The alignment listener is called first, then the general one, so an owner that sets both gets
// two calls for one change.
void TFraTextFormatierung::AusrChanged()
{
    if (OnTextAusrChanged)
        OnTextAusrChanged(this);
    Changed();
}
