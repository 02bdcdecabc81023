/*
 * Builds the settings pages for counter, date, time, calendar week, random number and variable,
 * and converts between their controls and the format structs. A page's constructor makes its
 * controls mostly through the base's factory methods, which route edits to Changed(); SetFormat()
 * fills the controls and Format() reads them back. FUpdating, shared by base and pages, holds
 * Changed() off while controls are being made or filled, so OnChange stays silent then.
 * TFormatSeiten maps a program function to its page and loads a format string into it. A new
 * control has to be added to both SetFormat() and Format(), or its setting is lost on the round
 * trip.
 */
#include "variables/ui/AutoTextSeiten.h"

#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "variables/ProgFunktionen.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Shows values without firing the pages' change events.
class TUpdating
{
public:
    // Remembers the flag's former value, which the destructor puts back instead of a plain false.
    // A quiet block inside another, or one opened while the page is still being built, therefore
    // does not switch the events on too early.
    explicit TUpdating(bool& Flag) : FFlag(Flag), FOld(Flag) { FFlag = true; }
    ~TUpdating() { FFlag = FOld; }

private:
    bool& FFlag;
    bool FOld;
};

// A caption with the input standing in its gap.
QWidget* Luecke(QWidget* Parent, QWidget* Vorne, TIntInput* Input, const QString& Hinten)
{
    // Adding Vorne and Input to the layout of W makes them children of W, which from then on owns
    // them; the page's own pointers to them stay valid as long as W exists. An empty Hinten leaves
    // out the second label, as for the offset row, whose whole text stands before the input.
    auto* W = new QWidget(Parent);
    auto* L = new QHBoxLayout(W);
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(Vorne);
    L->addWidget(Input);
    if (!Hinten.isEmpty())
        L->addWidget(new QLabel(Hinten, W));
    L->addStretch(1);
    return W;
}

// Puts one row per pair into a titled box: label in column 0, input in column 1. The inputs move
// from the page into the box. Letztes may be null when the caller needs no label back.
QGroupBox* Verschieben(QWidget* Parent, const QString& Caption,
                       std::initializer_list<std::pair<const char*, TIntInput*>> Zeilen, QLabel** Letztes = nullptr)
{
    auto* G = new QGroupBox(Caption, Parent);
    auto* L = new QGridLayout(G);
    int Row = 0;
    for (const auto& [Text, Input] : Zeilen) {
        auto* Lb = new QLabel(QString::fromUtf8(Text), G);
        L->addWidget(Lb, Row, 0);
        L->addWidget(Input, Row, 1);
        // Overwritten on every pass, so it ends as the label of the last row. The time page gets
        // its "Sekunden:" label this way and greys it later, so that row has to stay last in its
        // list.
        if (Letztes)
            *Letztes = Lb;
        ++Row;
    }
    // Column 2 holds nothing and takes the spare width, which keeps labels and inputs close
    // together on the left.
    L->setColumnStretch(2, 1);
    return G;
}

} // namespace

// ---------------------------------------------------------------- base

TFormatSeite::TFormatSeite(QWidget* Parent) : QWidget(Parent)
{
    // Quiet until the derived page has made its controls.
    FUpdating = true;
    // The column into which the derived constructors add their rows from top to bottom; each
    // closes it with a stretch so that the rows stay at the top.
    FSpalte = new QVBoxLayout(this);
}

// The larger of a fixed minimum and the font's height plus a margin. With a scale of 1, a font 12
// high gives max(24, 22) = 24 and a font 20 high gives max(24, 30) = 30, so large fonts are not
// cut off.
int32_t TFormatSeite::InputHeight(const QWidget* Input)
{
    return std::max(ScaleDpi(24), Input->fontMetrics().height() + ScaleDpi(10));
}

// Makes a number input for Min to Max that reports both a changed value and changed text to
// Changed(). It is also entered in FInputs; an input made without this method would be missing
// from that list.
TIntInput* TFormatSeite::Input(int32_t Min, int32_t Max)
{
    auto* I = new TIntInput(this);
    I->SetMin(Min);
    I->SetMax(Max);
    // The input has no size hint of its own: a layout would squeeze it below its digits.
    I->setFixedSize(ScaleDpi(64), InputHeight(I));
    I->OnChangeValue = [this](QObject*) { Changed(); };
    I->OnChangeText = [this](QObject*) { Changed(); };
    FInputs.push_back(I);
    return I;
}

QCheckBox* TFormatSeite::Box(const QString& Caption)
{
    auto* B = new QCheckBox(Caption, this);
    connect(B, &QCheckBox::toggled, this, [this] { Changed(); });
    return B;
}

// Switching from one radio button to another toggles both, one off and one on. Reacting to the
// "on" alone gives one Changed() per choice instead of two.
QRadioButton* TFormatSeite::Radio(const QString& Caption)
{
    auto* B = new QRadioButton(Caption, this);
    connect(B, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            Changed();
    });
    return B;
}

// The position of an entry is its meaning: the pages cast the current index to an enum and back.
// "Monat" in the date list, for example, is index 2 and is read as TDatumWert(2). Entries and enum
// values therefore have to change together and in the same order.
QComboBox* TFormatSeite::Combo(std::initializer_list<const char*> Items)
{
    auto* C = new QComboBox(this);
    for (const char* T : Items)
        C->addItem(QString::fromUtf8(T));
    // Connected after filling, because the first entry added already moves the current index from
    // -1 to 0.
    connect(C, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    return C;
}

// Makes the choice between the two date sources and hands the buttons back through the references.
// A page that does not call this has no such buttons, which is why its Druckdatum() and
// SetDruckdatum() test the pointers.
QGroupBox* TFormatSeite::QuellenGruppe(QRadioButton*& Tages, QRadioButton*& Druck)
{
    auto* G = new QGroupBox(QStringLiteral("Datumsquelle:"), this);
    auto* L = new QHBoxLayout(G);
    Tages = Radio(QStringLiteral("Tagesdatum"));
    Druck = Radio(QStringLiteral("Druckdatum"));
    // Qt makes radio buttons with the same parent exclude one another. Left on the page, these two
    // would form one group with its standard/format pair, and checking "Tagesdatum" would clear
    // the choice there.
    Tages->setParent(G);
    Druck->setParent(G);
    L->addWidget(Tages);
    L->addWidget(Druck);
    L->addStretch(1);
    Tages->setChecked(true);
    return G;
}

// The common end of all control signals. The enabling is brought up to date first, so a listener
// finds the page in its final state. While FUpdating is set neither step runs; this matters during
// construction, when UpdateEnabling() would reach for controls that have not been made yet.
void TFormatSeite::Changed()
{
    if (FUpdating)
        return;
    UpdateEnabling();
    if (OnChange)
        OnChange();
}

// ---------------------------------------------------------------- counter

TZaehlerSeite::TZaehlerSeite(bool MitZaehlerWahl, QWidget* Parent) : TFormatSeite(Parent)
{
    // Without the choice of counter RBZaehler stays unfilled; Zaehler() then answers 0 and
    // SetZaehler() does nothing.
    if (MitZaehlerWahl) {
        auto* Zeile = new QHBoxLayout;
        for (int K = 0; K < 4; ++K) {
            // K counts up from the letter A, so K = 2 gives "Zähler C". The same index is what
            // Zaehler() returns and SetZaehler() takes.
            RBZaehler[size_t(K)] = Radio(QStringLiteral("Zähler ") + QChar(u'A' + K));
            Zeile->addWidget(RBZaehler[size_t(K)]);
        }
        RBZaehler[0]->setChecked(true);
        Zeile->addStretch(1);
        FSpalte->addLayout(Zeile);
    }
    PelGroupBox1 = new QGroupBox(QStringLiteral("Angezeigter Wert:"), this);
    auto* G = new QHBoxLayout(PelGroupBox1);
    RBAktStand = Radio(QStringLiteral("Aktueller Stand"));
    RBStartwert = Radio(QStringLiteral("Startwert"));
    RBEndwert = Radio(QStringLiteral("Endwert"));
    // The group box has to be the parent before one of the three is checked. As children of the
    // page they would share a group with the counter buttons, and checking "Aktueller Stand" would
    // clear "Zähler A".
    for (QRadioButton* B : {RBAktStand, RBStartwert, RBEndwert}) {
        B->setParent(PelGroupBox1);
        G->addWidget(B);
    }
    RBAktStand->setChecked(true);
    FSpalte->addWidget(PelGroupBox1);
    CBZaehler = Box(QStringLiteral("Die Zahl hat mind."));
    IIZaehler = Input(2, 9);
    FSpalte->addWidget(Luecke(this, CBZaehler, IIZaehler, QStringLiteral("Stellen, ggf. mit Vornullen")));
    CBOffset = Box(QStringLiteral("Die Zahl wird um\nden folgenden Wert verändert:"));
    IIOffset = Input(-1000, 1000);
    FSpalte->addWidget(Luecke(this, CBOffset, IIOffset, QString()));
    FSpalte->addStretch(1);
    // Every control exists from here on, so events may pass. SetFormat() then shows the defaults,
    // quiet through its own guard, and sets the enabling for the first time.
    FUpdating = false;
    SetFormat(TZaehlerFormat());
}

void TZaehlerSeite::SetFormat(const TZaehlerFormat& F)
{
    {
        TUpdating U(FUpdating);
        (F.Wert == zwStartwert ? RBStartwert : F.Wert == zwEndwert ? RBEndwert : RBAktStand)->setChecked(true);
        CBZaehler->setChecked(F.MitStellen);
        IIZaehler->SetValue(F.Stellen);
        CBOffset->setChecked(F.MitOffset);
        IIOffset->SetValue(F.Offset);
    }
    // Has to be called here because Changed(), which otherwise does it, returned early for every
    // control set above. The inner block ends the quiet phase before this.
    UpdateEnabling();
}

TZaehlerFormat TZaehlerSeite::Format() const
{
    TZaehlerFormat F;
    // With neither start nor end value checked the current count is the result, matching
    // SetFormat(), which shows any other Wert as "Aktueller Stand".
    F.Wert = RBStartwert->isChecked() ? zwStartwert : RBEndwert->isChecked() ? zwEndwert : zwAktStand;
    F.MitStellen = CBZaehler->isChecked();
    // The number is read even when its box is off, as is the offset below. A value switched off
    // thus survives a round trip through the struct; MitStellen and MitOffset say whether it
    // counts.
    F.Stellen = IIZaehler->Value();
    F.MitOffset = CBOffset->isChecked();
    F.Offset = IIOffset->Value();
    return F;
}

int32_t TZaehlerSeite::Zaehler() const
{
    for (int32_t K = 0; K < 4; ++K)
        if (RBZaehler[size_t(K)] && RBZaehler[size_t(K)]->isChecked())
            return K;
    return 0;
}

void TZaehlerSeite::SetZaehler(int32_t Index)
{
    if (!RBZaehler[0])
        return;
    TUpdating U(FUpdating);
    // An index out of range goes to the nearest counter: -1 checks A and 7 checks D. Lesen()
    // relies on this, since it passes a plain difference of enum values. OnChange is not called.
    RBZaehler[size_t(std::clamp(Index, 0, 3))]->setChecked(true);
}

void TZaehlerSeite::UpdateEnabling()
{
    IIZaehler->setEnabled(CBZaehler->isChecked());
    IIOffset->setEnabled(CBOffset->isChecked());
}

// ---------------------------------------------------------------- date

TDatumSeite::TDatumSeite(bool MitQuelle, QWidget* Parent) : TFormatSeite(Parent)
{
    RBDatumStandard = Radio(QStringLiteral("Standard-Datumsformat"));
    RBDatumFormat = Radio(QStringLiteral("Datumsformat wie angegeben:"));
    FSpalte->addWidget(RBDatumStandard);
    FSpalte->addWidget(RBDatumFormat);
    PnDatumFormat = new QWidget(this);
    auto* P = new QGridLayout(PnDatumFormat);
    P->setContentsMargins(20, 0, 0, 0);
    // Values and separators alternate in row 0: the values take columns 0, 2 and 4, the two
    // separators columns 1 and 3.
    for (size_t K = 0; K < 3; ++K) {
        CBDatumWert[K] = Combo({"", "Tag", "Monat", "Jahr"});
        CBDatumWert[K]->setParent(PnDatumFormat);
        P->addWidget(CBDatumWert[K], 0, int(2 * K));
        if (K < 2) {
            CBDatumTrenner[K] = Combo({".", "-", "/", "|", "[Std]", "[Lz]", "(ohne)"});
            CBDatumTrenner[K]->setParent(PnDatumFormat);
            P->addWidget(CBDatumTrenner[K], 0, int(2 * K + 1));
        }
    }
    CBTag2stellig = Box(QStringLiteral("Tag immer 2-stellig"));
    CBMonat2stellig = Box(QStringLiteral("Monat immer 2-stellig"));
    CBJahr4stellig = Box(QStringLiteral("Jahr immer 4-stellig"));
    CBMonatKurz = Box(QStringLiteral("Monatsname - kurz"));
    CBMonatLang = Box(QStringLiteral("Monatsname - lang"));
    const std::array<QCheckBox*, 5> Boxen = {CBTag2stellig, CBMonat2stellig, CBJahr4stellig, CBMonatKurz,
                                             CBMonatLang};
    for (size_t K = 0; K < Boxen.size(); ++K) {
        Boxen[K]->setParent(PnDatumFormat);
        // The first three boxes stand below each other at the left, the other two at the right
        // from column 3. K = 4, the long month name, gives row 1 + 4 % 3 = 2 and column 3, beside
        // the two-digit month.
        P->addWidget(Boxen[K], 1 + int(K % 3), K < 3 ? 0 : 3, 1, 3);
    }
    // The three month styles exclude one another but, unlike radio buttons, may all be off; hence
    // check boxes with this handler. It acts on switching on alone, so the unchecking it causes
    // does not start another round. It does not look at FUpdating and so also works during
    // SetFormat().
    for (QCheckBox* M : {CBMonat2stellig, CBMonatKurz, CBMonatLang})
        connect(M, &QCheckBox::toggled, this, [this, M](bool On) {
            if (!On)
                return;
            for (QCheckBox* Other : {CBMonat2stellig, CBMonatKurz, CBMonatLang})
                if (Other != M)
                    Other->setChecked(false);
        });
    FSpalte->addWidget(PnDatumFormat);
    IIDatumTage = Input(-365, 365);
    IIDatumMonate = Input(-120, 120);
    IIDatumJahre = Input(-100, 100);
    auto* Unten = new QHBoxLayout;
    Unten->addWidget(Verschieben(this, QStringLiteral("Datum verschieben um..."),
                                 {{"Tage:", IIDatumTage}, {"Monate:", IIDatumMonate}, {"Jahre:", IIDatumJahre}}));
    // With MitQuelle false the source buttons are never made, and Druckdatum() answers false
    // whatever SetDruckdatum() was given.
    if (MitQuelle)
        Unten->addWidget(QuellenGruppe(RBTagesdatum, RBDruckdatum), 0, Qt::AlignTop);
    FSpalte->addLayout(Unten);
    FSpalte->addStretch(1);
    FUpdating = false;
    SetFormat(TDatumFormat());
}

void TDatumSeite::SetFormat(const TDatumFormat& F)
{
    {
        TUpdating U(FUpdating);
        (F.Standard ? RBDatumStandard : RBDatumFormat)->setChecked(true);
        for (size_t K = 0; K < 3; ++K)
            CBDatumWert[K]->setCurrentIndex(F.Werte[K]);
        for (size_t K = 0; K < 2; ++K)
            CBDatumTrenner[K]->setCurrentIndex(F.Trenner[K]);
        // The order decides when F sets more than one month style, because each box switched on
        // clears the others. With Monat2 and MonatLang both true, MonatLang is set last and is the
        // one that remains.
        CBTag2stellig->setChecked(F.Tag2);
        CBMonat2stellig->setChecked(F.Monat2);
        CBJahr4stellig->setChecked(F.Jahr4);
        CBMonatKurz->setChecked(F.MonatKurz);
        CBMonatLang->setChecked(F.MonatLang);
        IIDatumTage->SetValue(F.Tage);
        IIDatumMonate->SetValue(F.Monate);
        IIDatumJahre->SetValue(F.Jahre);
    }
    UpdateEnabling();
}

TDatumFormat TDatumSeite::Format() const
{
    TDatumFormat F;
    // Asks for the "as given" button and negates it, so that the standard format is also the
    // answer if neither button is checked.
    F.Standard = !RBDatumFormat->isChecked();
    // A combo box without a selection has index -1, for instance after being given an index beyond
    // its entries. It is read as the first entry, 0, so no negative number reaches the enum.
    for (size_t K = 0; K < 3; ++K)
        F.Werte[K] = TDatumWert(std::max(0, CBDatumWert[K]->currentIndex()));
    for (size_t K = 0; K < 2; ++K)
        F.Trenner[K] = TDatumTrenner(std::max(0, CBDatumTrenner[K]->currentIndex()));
    F.Tag2 = CBTag2stellig->isChecked();
    F.Monat2 = CBMonat2stellig->isChecked();
    F.Jahr4 = CBJahr4stellig->isChecked();
    F.MonatKurz = CBMonatKurz->isChecked();
    F.MonatLang = CBMonatLang->isChecked();
    F.Tage = IIDatumTage->Value();
    F.Monate = IIDatumMonate->Value();
    F.Jahre = IIDatumJahre->Value();
    return F;
}

bool TDatumSeite::Druckdatum() const
{
    return RBDruckdatum && RBDruckdatum->isChecked();
}

void TDatumSeite::SetDruckdatum(bool Value)
{
    if (!RBTagesdatum)
        return;
    // Quiet like SetFormat(), so loading a function does not count as an edit. UpdateEnabling() is
    // not needed, as nothing on the page depends on the source.
    TUpdating U(FUpdating);
    (Value ? RBDruckdatum : RBTagesdatum)->setChecked(true);
}

void TDatumSeite::UpdateEnabling()
{
    // Disabling the panel disables the combo and check boxes in it in one go. They keep their
    // values, and Format() still returns them with Standard set. The shifts lie outside the panel
    // and stay usable with the standard format.
    PnDatumFormat->setEnabled(RBDatumFormat->isChecked());
}

// ---------------------------------------------------------------- time

TZeitSeite::TZeitSeite(QWidget* Parent) : TFormatSeite(Parent)
{
    RBZeitStandard = Radio(QStringLiteral("Standard-Zeitformat"));
    RBZeitFormat = Radio(QStringLiteral("Zeitformat wie angegeben:"));
    FSpalte->addWidget(RBZeitStandard);
    FSpalte->addWidget(RBZeitFormat);
    PnZeitFormat = new QWidget(this);
    auto* P = new QGridLayout(PnZeitFormat);
    P->setContentsMargins(20, 0, 0, 0);
    P->addWidget(new QLabel(QStringLiteral("Trennzeichen:"), PnZeitFormat), 0, 0);
    CBZeitTrenner = Combo({":", "/", "\\", "|", "-", "[Std]", "[Lz]", "(ohne)"});
    CBZeitTrenner->setParent(PnZeitFormat);
    P->addWidget(CBZeitTrenner, 0, 1);
    CBStunden2stellig = Box(QStringLiteral("Stunden immer 2-stellig"));
    CBMinuten2stellig = Box(QStringLiteral("Minuten immer 2-stellig"));
    CBSekundenAnzeigen = Box(QStringLiteral("Sekunden anzeigen"));
    CBSekunden2stellig = Box(QStringLiteral("... immer 2-stellig"));
    int Row = 1;
    for (QCheckBox* B : {CBStunden2stellig, CBMinuten2stellig, CBSekundenAnzeigen}) {
        B->setParent(PnZeitFormat);
        P->addWidget(B, Row++, 0, 1, 2);
    }
    CBSekunden2stellig->setParent(PnZeitFormat);
    // After the loop Row is 4, so this box lands in row 3, next to "Sekunden anzeigen", whose
    // caption it continues. The boxes of the loop span columns 0 and 1, which leaves column 2 free
    // for it.
    P->addWidget(CBSekunden2stellig, Row - 1, 2);
    FSpalte->addWidget(PnZeitFormat);
    IIStunden = Input(-23, 23);
    IIMinuten = Input(-120, 120);
    IISekunden = Input(-120, 120);
    FSpalte->addWidget(Verschieben(this, QStringLiteral("Uhrzeit verschieben um..."),
                                   {{"Stunden:", IIStunden}, {"Minuten:", IIMinuten}, {"Sekunden:", IISekunden}},
                                   &LbSekunden));
    FSpalte->addStretch(1);
    FUpdating = false;
    SetFormat(TZeitFormat());
}

void TZeitSeite::SetFormat(const TZeitFormat& F)
{
    {
        TUpdating U(FUpdating);
        (F.Standard ? RBZeitStandard : RBZeitFormat)->setChecked(true);
        CBZeitTrenner->setCurrentIndex(F.Trenner);
        CBStunden2stellig->setChecked(F.Stunden2);
        CBMinuten2stellig->setChecked(F.Minuten2);
        CBSekundenAnzeigen->setChecked(F.SekundenAnzeigen);
        CBSekunden2stellig->setChecked(F.Sekunden2);
        IIStunden->SetValue(F.Stunden);
        IIMinuten->SetValue(F.Minuten);
        IISekunden->SetValue(F.Sekunden);
    }
    UpdateEnabling();
}

TZeitFormat TZeitSeite::Format() const
{
    TZeitFormat F;
    F.Standard = !RBZeitFormat->isChecked();
    F.Trenner = TZeitTrenner(std::max(0, CBZeitTrenner->currentIndex()));
    F.Stunden2 = CBStunden2stellig->isChecked();
    F.Minuten2 = CBMinuten2stellig->isChecked();
    F.SekundenAnzeigen = CBSekundenAnzeigen->isChecked();
    F.Sekunden2 = CBSekunden2stellig->isChecked();
    F.Stunden = IIStunden->Value();
    F.Minuten = IIMinuten->Value();
    F.Sekunden = IISekunden->Value();
    return F;
}

void TZeitSeite::UpdateEnabling()
{
    const bool Format = RBZeitFormat->isChecked();
    PnZeitFormat->setEnabled(Format);
    // The seconds count when a format of one's own is chosen and shows them. With the standard
    // format Sek is false even if "Sekunden anzeigen" is ticked, so the seconds shift is greyed
    // while hours and minutes stay open. Label and input need their own calls because they lie
    // outside PnZeitFormat.
    const bool Sek = Format && CBSekundenAnzeigen->isChecked();
    CBSekunden2stellig->setEnabled(Sek);
    LbSekunden->setEnabled(Sek);
    IISekunden->setEnabled(Sek);
}

// ---------------------------------------------------------------- calendar week

TWocheSeite::TWocheSeite(bool MitQuelle, QWidget* Parent) : TFormatSeite(Parent)
{
    RBWocheStandard = Radio(QStringLiteral("Standardformat"));
    RBWocheFormat = Radio(QStringLiteral("Format wie angegeben:"));
    FSpalte->addWidget(RBWocheStandard);
    FSpalte->addWidget(RBWocheFormat);
    PnWocheFormat = new QWidget(this);
    auto* P = new QGridLayout(PnWocheFormat);
    P->setContentsMargins(20, 0, 0, 0);
    CBWocheWert[0] = Combo({"", "Woche", "Jahr"});
    CBWocheTrenner = Combo({"/", "|", "-", "[Lz]", "(ohne)"});
    CBWocheWert[1] = Combo({"", "Woche", "Jahr"});
    int Col = 0;
    // The order of this list is the order on screen: first value, separator, second value. It
    // matches the indices 0 and 1 that SetFormat() and Format() use for the values.
    for (QComboBox* C : {CBWocheWert[0], CBWocheTrenner, CBWocheWert[1]}) {
        C->setParent(PnWocheFormat);
        P->addWidget(C, 0, Col++);
    }
    CBWWoche2stellig = Box(QStringLiteral("Woche immer 2-stellig"));
    CBWJahr4stellig = Box(QStringLiteral("Jahr immer 4-stellig"));
    CBWWoche2stellig->setParent(PnWocheFormat);
    CBWJahr4stellig->setParent(PnWocheFormat);
    P->addWidget(CBWWoche2stellig, 1, 0, 1, 3);
    P->addWidget(CBWJahr4stellig, 2, 0, 1, 3);
    FSpalte->addWidget(PnWocheFormat);
    IIWocheWochen = Input(-365, 365);
    IIWocheJahre = Input(-100, 100);
    auto* Unten = new QHBoxLayout;
    Unten->addWidget(Verschieben(this, QStringLiteral("Datum verschieben um..."),
                                 {{"Wochen:", IIWocheWochen}, {"Jahre:", IIWocheJahre}}));
    if (MitQuelle)
        Unten->addWidget(QuellenGruppe(RBTagesdatum, RBDruckdatum), 0, Qt::AlignTop);
    FSpalte->addLayout(Unten);
    FSpalte->addStretch(1);
    FUpdating = false;
    SetFormat(TWocheFormat());
}

void TWocheSeite::SetFormat(const TWocheFormat& F)
{
    {
        TUpdating U(FUpdating);
        (F.Standard ? RBWocheStandard : RBWocheFormat)->setChecked(true);
        CBWocheWert[0]->setCurrentIndex(F.Werte[0]);
        CBWocheWert[1]->setCurrentIndex(F.Werte[1]);
        CBWocheTrenner->setCurrentIndex(F.Trenner);
        CBWWoche2stellig->setChecked(F.Woche2);
        CBWJahr4stellig->setChecked(F.Jahr4);
        IIWocheWochen->SetValue(F.Wochen);
        IIWocheJahre->SetValue(F.Jahre);
    }
    UpdateEnabling();
}

TWocheFormat TWocheSeite::Format() const
{
    TWocheFormat F;
    F.Standard = !RBWocheFormat->isChecked();
    // Index 0 is the empty entry, so a value left blank and a combo box without a selection read
    // the same.
    F.Werte = {TWocheWert(std::max(0, CBWocheWert[0]->currentIndex())),
               TWocheWert(std::max(0, CBWocheWert[1]->currentIndex()))};
    F.Trenner = TWocheTrenner(std::max(0, CBWocheTrenner->currentIndex()));
    F.Woche2 = CBWWoche2stellig->isChecked();
    F.Jahr4 = CBWJahr4stellig->isChecked();
    F.Wochen = IIWocheWochen->Value();
    F.Jahre = IIWocheJahre->Value();
    return F;
}

bool TWocheSeite::Druckdatum() const
{
    return RBDruckdatum && RBDruckdatum->isChecked();
}

void TWocheSeite::SetDruckdatum(bool Value)
{
    // The two source buttons are made together, so testing one of them covers both.
    if (!RBTagesdatum)
        return;
    TUpdating U(FUpdating);
    (Value ? RBDruckdatum : RBTagesdatum)->setChecked(true);
}

void TWocheSeite::UpdateEnabling()
{
    PnWocheFormat->setEnabled(RBWocheFormat->isChecked());
}

// ---------------------------------------------------------------- random

TZufallSeite::TZufallSeite(QWidget* Parent) : TFormatSeite(Parent)
{
    IIZufall = Input(1, 9);
    FSpalte->addWidget(
        Luecke(this, new QLabel(QStringLiteral("Die Zufallszahl hat max."), this), IIZufall, QStringLiteral("Stellen")));
    CBZufallNullen = Box(QStringLiteral("Eventuell der Zahl Nullen voranstellen"));
    FSpalte->addWidget(CBZufallNullen);
    FSpalte->addStretch(1);
    FUpdating = false;
    SetFormat(TZufallFormat());
}

void TZufallSeite::SetFormat(const TZufallFormat& F)
{
    // Needs neither the inner block nor UpdateEnabling() of the other pages: no control here
    // depends on another, so the guard may last to the end.
    TUpdating U(FUpdating);
    IIZufall->SetValue(F.Stellen);
    CBZufallNullen->setChecked(F.Nullen);
}

TZufallFormat TZufallSeite::Format() const
{
    // The values follow the order of the members of TZufallFormat: leading zeros first, then the
    // digits.
    return {CBZufallNullen->isChecked(), IIZufall->Value()};
}

// ---------------------------------------------------------------- variable

TVarSeite::TVarSeite(QWidget* Parent) : TFormatSeite(Parent)
{
    auto* Name = new QHBoxLayout;
    Name->addWidget(new QLabel(QStringLiteral("Variable:"), this));
    // Not made with Combo(), because the name may also be typed: currentTextChanged reports each
    // keystroke as well as a pick from the list. SetFormat() and Format() leave the name alone, so
    // whoever uses the page fills and reads this box directly.
    CBVarName = new QComboBox(this);
    CBVarName->setEditable(true);
    CBVarName->setMinimumWidth(200);
    connect(CBVarName, &QComboBox::currentTextChanged, this, [this] { Changed(); });
    Name->addWidget(CBVarName, 1);
    FSpalte->addLayout(Name);

    CPVarTextTeil = new QGroupBox(QStringLiteral("Textteil:"), this);
    CPVarTextTeil->setCheckable(true);
    connect(CPVarTextTeil, &QGroupBox::toggled, this, [this] { Changed(); });
    auto* T = new QGridLayout(CPVarTextTeil);
    // Two radio buttons "von Links"/"von Rechts" of their own group.
    const auto Seite = [this](QWidget* Owner, QRadioButton*& Links, QRadioButton*& Rechts) {
        // The explicit group is needed because PnVonX holds two such pairs. By parent alone its
        // four buttons would exclude one another, and choosing a side for the start position would
        // clear the side for the character count.
        auto* G = new QButtonGroup(Owner);
        Links = Radio(QStringLiteral("von Links"));
        Rechts = Radio(QStringLiteral("von Rechts"));
        Links->setParent(Owner);
        Rechts->setParent(Owner);
        G->addButton(Links);
        G->addButton(Rechts);
        Links->setChecked(true);
    };
    RBVonBisZeichen = Radio(QStringLiteral("Von - Bis Zeichen:"));
    // As children of the group box, this button and RBVonXZeichen exclude each other by their
    // common parent, apart from the left/right pairs inside the two panels.
    RBVonBisZeichen->setParent(CPVarTextTeil);
    T->addWidget(RBVonBisZeichen, 0, 0);
    PnVonBis = new QWidget(CPVarTextTeil);
    auto* VB = new QHBoxLayout(PnVonBis);
    VB->setContentsMargins(20, 0, 0, 0);
    IIVBVonPosition = Input(1, 999);
    IIVBBisPosition = Input(0, 999);
    Seite(PnVonBis, RBVBVonLinks, RBVBVonRechts);
    VB->addWidget(new QLabel(QStringLiteral("Von:"), PnVonBis));
    VB->addWidget(IIVBVonPosition);
    VB->addWidget(new QLabel(QStringLiteral("bis:"), PnVonBis));
    VB->addWidget(IIVBBisPosition);
    VB->addWidget(RBVBVonLinks);
    VB->addWidget(RBVBVonRechts);
    VB->addStretch(1);
    IIVBVonPosition->setParent(PnVonBis);
    IIVBBisPosition->setParent(PnVonBis);
    T->addWidget(PnVonBis, 1, 0);

    RBVonXZeichen = Radio(QStringLiteral("Von Zeichen, X Zeichen:"));
    RBVonXZeichen->setParent(CPVarTextTeil);
    T->addWidget(RBVonXZeichen, 2, 0);
    PnVonX = new QWidget(CPVarTextTeil);
    auto* VX = new QGridLayout(PnVonX);
    VX->setContentsMargins(20, 0, 0, 0);
    IIVXVonPosition = Input(1, 999);
    IIVXZeichen = Input(0, 999);
    IIVXVonPosition->setParent(PnVonX);
    IIVXZeichen->setParent(PnVonX);
    // The first pair is the side the start position is counted from, the second the side that
    // belongs to the number of characters. They fill columns 3 and 4 of rows 0 and 1 and are
    // independent of each other.
    Seite(PnVonX, RBVXVonLinks, RBVXVonRechts);
    Seite(PnVonX, RBVXZeichenLinks, RBVXZeichenRechts);
    VX->addWidget(new QLabel(QStringLiteral("Von:"), PnVonX), 0, 0);
    VX->addWidget(IIVXVonPosition, 0, 1);
    VX->addWidget(RBVXVonLinks, 0, 3);
    VX->addWidget(RBVXVonRechts, 0, 4);
    VX->addWidget(IIVXZeichen, 1, 1);
    VX->addWidget(new QLabel(QStringLiteral("Zeichen"), PnVonX), 1, 2);
    VX->addWidget(RBVXZeichenLinks, 1, 3);
    VX->addWidget(RBVXZeichenRechts, 1, 4);
    VX->setColumnStretch(5, 1);
    T->addWidget(PnVonX, 3, 0);
    FSpalte->addWidget(CPVarTextTeil);

    // The lower limit -1 is a setting of its own, explained by the label below, so code that uses
    // Nachkomma has to expect a negative number.
    IIVarKommaStellen = Input(-1, 8);
    FSpalte->addWidget(Luecke(this, new QLabel(QStringLiteral("Nachkommastelle bei einer eventuellen Zahl: "), this),
                              IIVarKommaStellen, QString()));
    FSpalte->addWidget(new QLabel(QStringLiteral("(-1 = nur notwendige Nachkommastellen)"), this));
    FSpalte->addStretch(1);
    FUpdating = false;
    SetFormat(TVarFormat());
}

void TVarSeite::SetFormat(const TVarFormat& F)
{
    {
        TUpdating U(FUpdating);
        // Both ways of describing the part are filled whichever one F selects, so the values of
        // the unused one are kept and reappear when the user switches over.
        CPVarTextTeil->setChecked(F.TextTeil);
        (F.VonBis ? RBVonBisZeichen : RBVonXZeichen)->setChecked(true);
        IIVBVonPosition->SetValue(F.VBVon);
        IIVBBisPosition->SetValue(F.VBBis);
        (F.VBVonRechts ? RBVBVonRechts : RBVBVonLinks)->setChecked(true);
        IIVXVonPosition->SetValue(F.VXVon);
        (F.VXVonRechts ? RBVXVonRechts : RBVXVonLinks)->setChecked(true);
        IIVXZeichen->SetValue(F.VXZeichen);
        (F.VXZeichenVonRechts ? RBVXZeichenRechts : RBVXZeichenLinks)->setChecked(true);
        IIVarKommaStellen->SetValue(F.Nachkomma);
    }
    UpdateEnabling();
}

TVarFormat TVarSeite::Format() const
{
    TVarFormat F;
    F.TextTeil = CPVarTextTeil->isChecked();
    F.VonBis = RBVonBisZeichen->isChecked();
    F.VBVon = IIVBVonPosition->Value();
    F.VBBis = IIVBBisPosition->Value();
    F.VBVonRechts = RBVBVonRechts->isChecked();
    F.VXVon = IIVXVonPosition->Value();
    F.VXVonRechts = RBVXVonRechts->isChecked();
    F.VXZeichen = IIVXZeichen->Value();
    F.VXZeichenVonRechts = RBVXZeichenRechts->isChecked();
    F.Nachkomma = IIVarKommaStellen->Value();
    return F;
}

void TVarSeite::UpdateEnabling()
{
    // At most one of the two panels is open: the one whose radio button is checked, and neither
    // while the text part is switched off.
    const bool On = CPVarTextTeil->isChecked();
    PnVonBis->setEnabled(On && RBVonBisZeichen->isChecked());
    PnVonX->setEnabled(On && RBVonXZeichen->isChecked());
}

// ---------------------------------------------------------------- the pages together

TFormatSeite* TFormatSeiten::Seite(TProgFunc Func) const
{
    // The grouping has to stay the same as in Lesen(); otherwise a format would be loaded into one
    // page while another is handed out. Functions not named here get the counter page.
    switch (Func) {
    case pfTagesdatum:
    case pfDruckdatum:
        return Datum;
    case pfUhrzeit:
        return Uhrzeit;
    case pfKWTagesdatum:
    case pfKWDruckdatum:
        return Woche;
    case pfZufall:
        return Zufall;
    default:
        return Zaehler;
    }
}

std::vector<TFormatSeite*> TFormatSeiten::Alle() const
{
    // One entry per page, not per function: the date and week pages each serve two functions. The
    // variable page does not belong to this set.
    return {Zaehler, Datum, Uhrzeit, Woche, Zufall};
}

namespace {
// The type of F picks the matching Parse(); it has to be named in the call, while the page type
// follows from the argument. The page is filled even if Parse() returns false, with whatever F
// then holds, and the caller learns from the result that the format was not fully accepted.
template <class TFormat, class TSeite> bool LeseInto(TSeite* S, const QString& Format)
{
    TFormat F;
    const bool Ganz = Parse(Format, F);
    S->SetFormat(F);
    return Ganz;
}
} // namespace

bool TFormatSeiten::Lesen(TProgFunc Func, const QString& Format) const
{
    switch (Func) {
    case pfTagesdatum:
    case pfDruckdatum:
        // Day and print date share one page, so the source comes from Func, not from the format
        // string. The buttons are set quietly and independently of the format that follows.
        Datum->SetDruckdatum(Func == pfDruckdatum);
        return LeseInto<TDatumFormat>(Datum, Format);
    case pfUhrzeit:
        return LeseInto<TZeitFormat>(Uhrzeit, Format);
    case pfKWTagesdatum:
    case pfKWDruckdatum:
        Woche->SetDruckdatum(Func == pfKWDruckdatum);
        return LeseInto<TWocheFormat>(Woche, Format);
    case pfZufall:
        return LeseInto<TZufallFormat>(Zufall, Format);
    default:
        // The distance from pfZaehlerA is the counter's index, so the counter functions have to
        // follow one another in the enum. Any other function arriving here is brought into 0 to 3
        // by SetZaehler().
        Zaehler->SetZaehler(Func - pfZaehlerA);
        return LeseInto<TZaehlerFormat>(Zaehler, Format);
    }
}

// Makes one message for all the given inputs and replaces the OnRangeError each of them had. The
// caller has to keep the returned dialog for as long as an input can report a range error, because
// the handlers hold a plain pointer to it.
std::unique_ptr<TExtDialog> RangeErrorDialog(const std::vector<TIntInput*>& Inputs)
{
    auto Msg = std::make_unique<TExtDialog>();
    Msg->DialogType = mtInformation;
    Msg->Title = QStringLiteral("Fehlerhafter Wert!");
    Msg->Position = poActiveCenter;
    Msg->Info = {QStringLiteral("Der eingegeben Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
    TExtDialog* M = Msg.get();
    // Each input passes its own limits when the error occurs, so one dialog serves them all. Min
    // and Max go in the order of the two %s in the text: for a range of 2 to 9, first 2, then 9.
    for (TIntInput* I : Inputs)
        I->OnRangeError = [M](QObject*, const QString& Min, const QString& Max, const QString&) {
            M->ExecuteParams(QStringList{Min, Max});
        };
    return Msg;
}
