/*
 * Builds the editing page for the layout's print-time prompts, with fields common to them above a
 * stack of four pages for text, number, date and list prompts. ShowVar loads a variable into the
 * fields and picks the page, SetEditMode opens or locks them, and StoreVar writes them back.
 * FUpdating is set while ShowVar loads, which keeps the number and date handlers from acting on
 * half-loaded values; ShowVar therefore applies those rules itself, in a fixed order. The list
 * page keeps its entries in the list view alone, and each change there also refreshes the buttons
 * and the combo box of defaults. Empty captions, chained adding and removal meet in ListeEdited,
 * which defers its work until the view has finished the edit.
 */
#include "variables/ui/AbfrageSeite.h"

#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/LocaleNumbers.h"
#include "foundation/MyDate.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "foundation/widgets/MyListView.h"
#include "properties/DlgResults.h"
#include "variables/AutoText.h"
#include "variables/AutoTextFormat.h"
#include "variables/Variablen.h"
#include "variables/ui/AutoTextSeiten.h"
#include "variables/ui/VarEdits.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionMenuItem>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The mask pop-up's items: the character in bold in a narrow left column, its meaning beside it.
class TMaskenMenuStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Lets the base style paint the item without its text and then paints the text itself in two
    // columns. Separators and other elements go to the base style unchanged.
    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* P,
                     const QWidget* W) const override
    {
        // The cast gives null when the option doesn't describe a menu item, so M has to be tested
        // before it is read.
        const auto* M = qstyleoption_cast<const QStyleOptionMenuItem*>(Option);
        if (Element != CE_MenuItem || !M || M->menuItemType == QStyleOptionMenuItem::Separator) {
            QProxyStyle::drawControl(Element, Option, P, W);
            return;
        }
        // The option is const, so the text is cleared in a copy. The base then draws just the
        // background and the highlight, while M still supplies the text for the two columns.
        QStyleOptionMenuItem O = *M;
        O.text.clear();
        QProxyStyle::drawControl(Element, &O, P, W);
        // "&&" stands for the character "&".
        const bool Und = M->text.startsWith(QStringLiteral("&&"));
        // The mask character comes first, then "=", then the meaning: "0=Nur Ziffern" gives "0"
        // and the rest from position 2. The "&" entry arrives doubled as "&&=Nur ...", so its
        // meaning starts at position 3.
        const QString Zeichen = Und ? QStringLiteral("&") : M->text.left(1);
        const QString Text = M->text.mid(Und ? 3 : 2);
        const bool Sel = M->state & State_Selected;
        const bool An = M->state & State_Enabled;
        P->save();
        P->setPen(M->palette.color(An ? QPalette::Normal : QPalette::Disabled,
                                   Sel ? QPalette::HighlightedText : QPalette::Text));
        QFont Fett = M->font;
        Fett.setBold(true);
        // The column is measured on a bold "W" rather than on the item's own character, so it has
        // the same width for items of one font and their meanings line up.
        const int Spalte = QFontMetrics(Fett).horizontalAdvance(u'W') + 8;
        const QRect R = M->rect.adjusted(6, 0, -6, 0);
        P->setFont(Fett);
        P->drawText(QRect(R.left(), R.top(), Spalte, R.height()), Qt::AlignCenter, Zeichen);
        P->setFont(M->font);
        P->drawText(R.adjusted(Spalte + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, Text);
        P->restore();
    }
    // Widens menu items beyond what the base style computes, because the bold column and the gaps
    // in drawControl take more room than the plain caption.
    QSize sizeFromContents(ContentsType Type, const QStyleOption* Option, const QSize& Size,
                           const QWidget* W) const override
    {
        QSize S = QProxyStyle::sizeFromContents(Type, Option, Size, W);
        if (Type == CT_MenuItem)
            S.rwidth() += 24;
        return S;
    }
};

// Pairs a caption with its mask type. The type travels as item data of the combo box, so rows may
// be reordered without changing what StoreVar writes.
struct TTypEintrag
{
    const char* Caption;
    TMyExtMaskType Typ;
};

// The hexadecimal type is not offered.
constexpr TTypEintrag TextTypen[] = {
    {"Alle Zeichen sind erlaubt", mtAlleZeichen},
    {"Nur Buchstaben und Ziffern", mtAlphaNum},
    {"Nur Buchstaben", mtBuchstaben},
    {"Nur Großbuchstaben", mtGrossBst},
    {"Nur Kleinbuchstaben", mtKleinBst},
    {"Nur \"A\"..\"Z\",\"a\"..\"z\"", mtAlphabet},
    {"Nur \"A\"..\"Z\"", mtAlphabetGross},
    {"Nur \"a\"..\"z\"", mtAlphabetKlein},
    {"Nur Ziffern", mtZiffern},
    {"Benutzerdefiniert", mtMaske},
};

// Mask characters of the pop-up; an empty entry is the separator.
constexpr const char* MaskenZeichen[] = {
    "*=Alle Zeichen",
    "#=Ziffern oder Buchstaben",
    "0=Nur Ziffern",
    "@=Nur Buchstaben",
    "G=Nur Großbuchstaben",
    "K=Nur Kleinbuchstaben",
    "$=Ziffern oder \"A\"/\"a\".. \"Z\"/\"z\"",
    "A=Ziffern oder \"A\" .. \"Z\"",
    "a=Ziffern oder \"a\" .. \"z\"",
    "&=Nur \"A\"/\"a\" bis \"Z\"/\"z\"",
    "B=Nur \"A\" .. \"Z\"",
    "b=Nur \"a\" .. \"z\"",
    "",
    "\\=Entwertet das nachfolgende Zeichen",
};

// Captions are narrow literals with umlauts and symbols, so they are decoded explicitly as UTF-8.
QString Utf8(const char* S)
{
    return QString::fromUtf8(S);
}

} // namespace

// Defined here, where ExtDlg.h is included, since destroying the owned delete dialog needs the
// complete TExtDialog type.
TAbfrageSeite::~TAbfrageSeite() = default;

// Creates the widgets first and connects the handlers afterwards, so no handler runs while a
// widget it uses is still missing. The closing ShowVar call then fills the fields with defaults.
TAbfrageSeite::TAbfrageSeite(QWidget* Parent) : QWidget(Parent)
{
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    auto* G = new QGridLayout;
    Main->addLayout(G);
    const auto IntIn = [](int32_t Min, int32_t Max, int32_t Wert, QWidget* Owner) {
        auto* I = new TIntInput(Owner);
        I->SetMin(Min);
        I->SetMax(Max);
        I->SetValue(Wert);
        I->setFixedWidth(80);
        return I;
    };
    const auto Box = [](const char* Caption, QWidget* Owner) { return new QCheckBox(Utf8(Caption), Owner); };

    G->addWidget(new QLabel(QStringLiteral("Abfragetext:"), this), 0, 0);
    EdtAbfragetext = new QLineEdit(this);
    G->addWidget(EdtAbfragetext, 0, 1, 1, 2);
    G->addWidget(new QLabel(QStringLiteral("Abfrageintervall:"), this), 1, 0);
    CBAbfrIntervall = new QComboBox(this);
    CBAbfrIntervall->addItems({QStringLiteral("Bei Druckbeginn"), QStringLiteral("Vor jedem Etikett"),
                               QStringLiteral("Alle")});
    G->addWidget(CBAbfrIntervall, 1, 1);
    PnAbfrIntervall = new QWidget(this);
    auto* PI = new QHBoxLayout(PnAbfrIntervall);
    PI->setContentsMargins(0, 0, 0, 0);
    // The count starts at 2 because 0 (print start) and 1 (before each label) have entries of
    // their own in the combo box.
    IIAbfrIntervall = IntIn(2, 1000, 2, PnAbfrIntervall);
    PI->addWidget(IIAbfrIntervall);
    PI->addWidget(new QLabel(QStringLiteral("Etiketten"), PnAbfrIntervall));
    PI->addStretch(1);
    G->addWidget(PnAbfrIntervall, 1, 2);
    CBAbfrPflichtfeld = Box("Wert muss geändert werden", this);
    CBAbfrOptional = Box("Eingabe ist optional", this);
    CBAbfrNeueVorgabe = Box("Die Eingabe wird für die nächste Abfrage als Vorgabe genommen.", this);
    G->addWidget(CBAbfrPflichtfeld, 2, 0, 1, 3);
    G->addWidget(CBAbfrOptional, 3, 0, 1, 3);
    G->addWidget(CBAbfrNeueVorgabe, 4, 0, 1, 3);

    PCAbfrage = new QStackedWidget(this);
    Main->addWidget(PCAbfrage, 1);

    // Text prompt.
    TSAbfrText = new QWidget(PCAbfrage);
    auto* T = new QGridLayout(TSAbfrText);
    T->addWidget(new QLabel(QStringLiteral("Erlaubte Zeichen:"), TSAbfrText), 0, 0);
    CBAbfrTextType = new QComboBox(TSAbfrText);
    // The type is kept as item data; ShowVar finds the row with findData and TextTypRegeln reads
    // the type back from it.
    for (const TTypEintrag& E : TextTypen)
        CBAbfrTextType->addItem(Utf8(E.Caption), int32_t(E.Typ));
    T->addWidget(CBAbfrTextType, 0, 1);
    PnAbfrTextMaske = new QWidget(TSAbfrText);
    auto* PM = new QGridLayout(PnAbfrTextMaske);
    PM->setContentsMargins(0, 0, 0, 0);
    PM->addWidget(new QLabel(QStringLiteral("Eingabemaske:"), PnAbfrTextMaske), 0, 0);
    BEAbfrTextMaske = new QLineEdit(PnAbfrTextMaske);
    PM->addWidget(BEAbfrTextMaske, 0, 1);
    BtnAbfrTextMaske = new QToolButton(PnAbfrTextMaske);
    BtnAbfrTextMaske->setArrowType(Qt::DownArrow);
    auto* PMAbfrTextMask = new QMenu(BtnAbfrTextMaske);
    // QWidget::setStyle doesn't take ownership, so the menu is made the parent of the style and
    // deletes it along with itself.
    auto* MaskenStil = new TMaskenMenuStyle;
    MaskenStil->setParent(PMAbfrTextMask);
    PMAbfrTextMask->setStyle(MaskenStil);
    for (const char* Item : MaskenZeichen) {
        const QString S = Utf8(Item);
        if (S.isEmpty()) {
            PMAbfrTextMask->addSeparator();
            continue;
        }
        // "&" doubled shows as one.
        QAction* A = PMAbfrTextMask->addAction(QString(S).replace(u'&', QStringLiteral("&&")));
        // The character is captured from the undoubled S, so the "&" entry inserts one "&" and the
        // last entry its backslash.
        connect(A, &QAction::triggered, this, [this, C = S[0]] { MaskeZeichen(C); });
    }
    BtnAbfrTextMaske->setMenu(PMAbfrTextMask);
    BtnAbfrTextMaske->setPopupMode(QToolButton::InstantPopup);
    PM->addWidget(BtnAbfrTextMaske, 0, 2);
    CBAbfrTextOhneMaske = Box("Nur eingegebene Zeichen im Text verwenden", PnAbfrTextMaske);
    CBAbfrTextOhneMaske->setToolTip(Utf8("Es werden nur die Zeichen für den aktuellen Text verwendet,\n"
                                         "die bei der Abfrage vom Benutzer eingegeben wurden."));
    PM->addWidget(CBAbfrTextOhneMaske, 1, 0, 1, 3);
    T->addWidget(PnAbfrTextMaske, 1, 0, 1, 2);
    PnAbfrTextZeichen = new QWidget(TSAbfrText);
    auto* PZ = new QGridLayout(PnAbfrTextZeichen);
    PZ->setContentsMargins(0, 0, 0, 0);
    PZ->addWidget(new QLabel(QStringLiteral("Zeichen  mind.:"), PnAbfrTextZeichen), 0, 0);
    IIAbfrTextMinZchn = IntIn(0, 100, 0, PnAbfrTextZeichen);
    PZ->addWidget(IIAbfrTextMinZchn, 0, 1);
    PZ->addWidget(new QLabel(QStringLiteral("max.:"), PnAbfrTextZeichen), 0, 2);
    IIAbfrTextMaxZchn = IntIn(0, 100, 50, PnAbfrTextZeichen);
    PZ->addWidget(IIAbfrTextMaxZchn, 0, 3);
    CBAbfrTextLeerzeichen = Box("Leerzeichen sind zusätzlich erlaubt", PnAbfrTextZeichen);
    PZ->addWidget(CBAbfrTextLeerzeichen, 1, 0, 1, 4);
    T->addWidget(PnAbfrTextZeichen, 2, 0, 1, 2);
    T->addWidget(new QLabel(QStringLiteral("Vorgabetext:"), TSAbfrText), 3, 0);
    MEAbfrTextVorgabe = new TMyExtMaskEdit(TSAbfrText);
    T->addWidget(MEAbfrTextVorgabe, 3, 1);
    T->addWidget(new QLabel(QStringLiteral("Platzhaltertext:"), TSAbfrText), 4, 0);
    MEAbfrTextAnzeige = new TMyExtMaskEdit(TSAbfrText);
    T->addWidget(MEAbfrTextAnzeige, 4, 1);
    T->setRowStretch(5, 1);
    PCAbfrage->addWidget(TSAbfrText);

    // Number prompt.
    TSAbfrWert = new QWidget(PCAbfrage);
    auto* W = new QGridLayout(TSAbfrWert);
    // Adds a labelled number field in the given row. Rows 0 and 2 are left out because the
    // decimals and the increment use other kinds of input.
    const auto FloatIn = [this](int R, const char* Caption) {
        auto* F = new TFloatInput(TSAbfrWert);
        F->setFixedWidth(160);
        qobject_cast<QGridLayout*>(TSAbfrWert->layout())->addWidget(new QLabel(Utf8(Caption), TSAbfrWert), R, 0);
        qobject_cast<QGridLayout*>(TSAbfrWert->layout())->addWidget(F, R, 1);
        return F;
    };
    W->addWidget(new QLabel(QStringLiteral("Dezimalstellen:"), TSAbfrWert), 0, 0);
    // WertBereiche turns this number into a limit of 10^(14 - decimals), so the upper bound of 7
    // also sets the smallest limit, 10^7.
    IIAbfrWertDezStellen = IntIn(0, 7, 0, TSAbfrWert);
    W->addWidget(IIAbfrWertDezStellen, 0, 1);
    FIAbfrWertVorgabe = FloatIn(1, "Vorgabewert:");
    W->addWidget(new QLabel(Utf8("Inkrementwert:\n(bei Änderung durch Pfeile)"), TSAbfrWert), 2, 0);
    CBAbfrWertInkrement = new QComboBox(TSAbfrWert);
    CBAbfrWertInkrement->setEditable(true);
    CBAbfrWertInkrement->setEditText(QStringLiteral("1"));
    W->addWidget(CBAbfrWertInkrement, 2, 1);
    FIAbfrWertMinWert = FloatIn(3, "Mindestwert:");
    FIAbfrWertMaxWert = FloatIn(4, "Höchstwert:");
    FIAbfrWertAnzeige = FloatIn(5, "Platzhalterwert:");
    W->setRowStretch(6, 1);
    PCAbfrage->addWidget(TSAbfrWert);

    // Date prompt.
    TSAbfrDatum = new QWidget(PCAbfrage);
    auto* D = new QVBoxLayout(TSAbfrDatum);
    auto* GV = new QGroupBox(QStringLiteral("Vorgabe:"), TSAbfrDatum);
    auto* GVL = new QHBoxLayout(GV);
    RBAbfrDatumTages = new QRadioButton(QStringLiteral("Tagesdatum"), GV);
    RBAbfrDatumDruck = new QRadioButton(QStringLiteral("Druckdatum"), GV);
    RBAbfrDatumVorgabe = new QRadioButton(QStringLiteral("Ist:"), GV);
    DTPAbfrDatumVorgabe = new QDateEdit(QDate::currentDate(), GV);
    DTPAbfrDatumVorgabe->setCalendarPopup(true);
    for (QWidget* X : std::initializer_list<QWidget*>{RBAbfrDatumTages, RBAbfrDatumDruck, RBAbfrDatumVorgabe,
                                                       DTPAbfrDatumVorgabe})
        GVL->addWidget(X);
    D->addWidget(GV);
    FraAbfrDatum = new TDatumSeite(false, TSAbfrDatum);
    D->addWidget(FraAbfrDatum);
    auto* VL = new QHBoxLayout;
    VL->addWidget(new QLabel(QStringLiteral("Vorschau:"), TSAbfrDatum));
    TxtAbfrDatumVorschau = new QLabel(TSAbfrDatum);
    VL->addWidget(TxtAbfrDatumVorschau, 1);
    D->addLayout(VL);
    D->addStretch(1);
    PCAbfrage->addWidget(TSAbfrDatum);

    // List prompt.
    TSAbfrListe = new QWidget(PCAbfrage);
    auto* LG = new QGridLayout(TSAbfrListe);
    LG->addWidget(new QLabel(Utf8("Auswahlmöglichkeiten:"), TSAbfrListe), 0, 0, 1, 2);
    LVAbfrListeWerte = new TMyListView(TSAbfrListe);
    LVAbfrListeWerte->SetViewStyle(vsReport);
    LVAbfrListeWerte->Columns()->Add();
    LVAbfrListeWerte->SetShowColumnHeaders(false);
    LVAbfrListeWerte->SetRowSelect(true);
    // Entries are shown in index order, so ListeNeu, ListeFuellen and ShowVar call UpdateSortIndex
    // after they have added entries.
    LVAbfrListeWerte->SetSortType(stIndex);
    LG->addWidget(LVAbfrListeWerte, 1, 0);
    auto* LB = new QVBoxLayout;
    const auto Knopf = [&](const char* Text, const char* Hint) {
        auto* B = new QToolButton(TSAbfrListe);
        B->setText(Utf8(Text));
        B->setToolTip(Utf8(Hint));
        LB->addWidget(B);
        return B;
    };
    BtnAbfrListeNew = Knopf("+", "Neuer Eintrag");
    BtnAbfrListeEdit = Knopf("…", "Eintrag bearbeiten");
    BntAbfrListeDelete = Knopf("−", "Eintrag entfernen");
    BtnAbfrListeSortDown = Knopf("A↓", "Liste alphabetisch sortieren ");
    BtnAbfrListeSortUp = Knopf("Z↓", "Liste umgekehrt\nalphabetisch sortieren");
    BtnAbfrListeFirst = Knopf("⤒", "Einrag an den \nAnfang verschieben");
    BtnAbfrListeUp = Knopf("↑", "Eintrag nach\noben verschieben");
    BtnAbfrListeDown = Knopf("↓", "Eintrag nach\nunter verschieben");
    BtnAbfrListeLast = Knopf("⤓", "Eintrag an das\nEnde verschieben");
    LB->addStretch(1);
    LG->addLayout(LB, 1, 1);
    LG->addWidget(new QLabel(QStringLiteral("Vorgabe:"), TSAbfrListe), 2, 0, 1, 2);
    CBAbfrListeVorgabe = new QComboBox(TSAbfrListe);
    LG->addWidget(CBAbfrListeVorgabe, 3, 0, 1, 2);
    PCAbfrage->addWidget(TSAbfrListe);
    // Created once and used for each removal; LoeschenBestaetigt passes the caption that belongs
    // to the "%s" in the text.
    DlgAbfrListeDelete = std::make_unique<TExtDialog>();
    DlgAbfrListeDelete->DialogType = mtConfirmation;
    DlgAbfrListeDelete->Title = QStringLiteral("Eintrag entfernen");
    DlgAbfrListeDelete->Position = poActiveCenter;
    DlgAbfrListeDelete->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgAbfrListeDelete->SetBtnDefault(2);
    DlgAbfrListeDelete->Info = {QStringLiteral("Soll der markierte Eintrag"), QStringLiteral("\"%s\""),
                                QStringLiteral("wirklich aus der Liste entfernt werden?")};

    connect(BtnAbfrListeNew, &QToolButton::clicked, this, [this] { ListeNeu(); });
    connect(BtnAbfrListeEdit, &QToolButton::clicked, this, [this] {
        if (TMyListItem* I = LVAbfrListeWerte->Selected())
            I->EditCaption();
    });
    connect(BntAbfrListeDelete, &QToolButton::clicked, this, [this] { ListeLoeschen(); });
    connect(BtnAbfrListeSortDown, &QToolButton::clicked, this, [this] { ListeSortieren(false); });
    connect(BtnAbfrListeSortUp, &QToolButton::clicked, this, [this] { ListeSortieren(true); });
    // Runs one of the four move steps on the selected entry. The buttons are refreshed because the
    // entry may now stand at an end, and the combo box because it repeats the order of the list.
    const auto Bewegen = [this](bool (TMyListItem::*Schritt)()) {
        TMyListItem* I = LVAbfrListeWerte->Selected();
        if (!I)
            return;
        (I->*Schritt)();
        I->MakeVisible(false);
        ListeButtons();
        ListeVorgabeNeu();
    };
    connect(BtnAbfrListeFirst, &QToolButton::clicked, this, [Bewegen] { Bewegen(&TMyListItem::MoveFirst); });
    connect(BtnAbfrListeUp, &QToolButton::clicked, this, [Bewegen] { Bewegen(&TMyListItem::MoveUp); });
    connect(BtnAbfrListeDown, &QToolButton::clicked, this, [Bewegen] { Bewegen(&TMyListItem::MoveDown); });
    connect(BtnAbfrListeLast, &QToolButton::clicked, this, [Bewegen] { Bewegen(&TMyListItem::MoveLast); });
    LVAbfrListeWerte->DragMode = dmAutomatic;
    // Accepts a drag only from this same list, because ListeDrop takes the selected entry of this
    // list as the source.
    LVAbfrListeWerte->OnDragOver = [](TMyCustomListView* Sender, TMyCustomListView* Source, int32_t, int32_t,
                                      bool& Accept) { Accept = Source == Sender; };
    LVAbfrListeWerte->OnDragDrop = [this](TMyCustomListView*, TMyCustomListView*, int32_t X, int32_t Y) {
        ListeDrop(X, Y);
    };
    // The filter waits for the mouse to leave the list, which ends the chain of new entries that
    // ListeNeu starts.
    LVAbfrListeWerte->installEventFilter(this);
    LVAbfrListeWerte->OnSelectItem = [this](TMyCustomListView*, TMyListItem*, bool) { ListeButtons(); };
    LVAbfrListeWerte->OnEdited = [this](TMyCustomListView*, TMyListItem* Item, QString& S) { ListeEdited(Item, S); };

    // Common rules.
    connect(CBAbfrIntervall, &QComboBox::currentIndexChanged, this, [this] { IntervallChange(); });
    connect(CBAbfrPflichtfeld, &QCheckBox::toggled, this, [this] { PflichtChange(); });
    // The prompt text reports its changes to the owner because Vollstaendig depends on it alone.
    // The callback is optional.
    connect(EdtAbfragetext, &QLineEdit::textChanged, this, [this] {
        if (OnUpdateUebernehmen)
            OnUpdateUebernehmen();
    });

    // Text rules.
    connect(CBAbfrTextType, &QComboBox::currentIndexChanged, this, [this] { TextTypRegeln(); });
    connect(CBAbfrTextOhneMaske, &QCheckBox::toggled, this, [this] { TextTypRegeln(); });
    // The mask is applied when its input is finished, not on each keystroke, so a half-typed mask
    // never reaches the two text fields from here. The hint is cleared at the same time.
    connect(BEAbfrTextMaske, &QLineEdit::editingFinished, this, [this] {
        TextTypRegeln();
        if (OnHinweis)
            OnHinweis(QString());
    });
    // Hands the length limits to both the default and the placeholder field. It has no FUpdating
    // test, so it also works while ShowVar loads the limits.
    const auto Laengen = [this](QObject*) {
        for (TMyExtMaskEdit* E : {MEAbfrTextVorgabe, MEAbfrTextAnzeige}) {
            E->SetMinLength(IIAbfrTextMinZchn->Value());
            E->SetMaxLength(IIAbfrTextMaxZchn->Value());
        }
    };
    for (TIntInput* I : {IIAbfrTextMinZchn, IIAbfrTextMaxZchn}) {
        // Connected to the value and to the typed text, so the limits follow both ways of changing
        // the input.
        I->OnChangeValue = Laengen;
        I->OnChangeText = Laengen;
    }
    connect(CBAbfrTextLeerzeichen, &QCheckBox::toggled, this, [this](bool On) {
        MEAbfrTextVorgabe->SetBlanksAllowed(On);
        MEAbfrTextAnzeige->SetBlanksAllowed(On);
    });
    // Shows the permitted characters as a hint while there are any to report; an empty list clears
    // it. The "~" signs enclose the part to be emphasised.
    for (TMyExtMaskEdit* E : {MEAbfrTextVorgabe, MEAbfrTextAnzeige})
        E->OnShowAllowed = [this](QObject*, const QString& Keys) {
            if (OnHinweis)
                OnHinweis(Keys.isEmpty() ? QString() : QStringLiteral("Erlaubte Zeichen: ~") + Keys + u'~');
        };

    // Number rules.
    const auto Dez = [this](QObject*) {
        if (FUpdating)
            return;
        InkrementListe();
        WertBereiche();
    };
    IIAbfrWertDezStellen->OnChangeValue = Dez;
    IIAbfrWertDezStellen->OnChangeText = Dez;
    // Keeps the default and the placeholder within the entered minimum and maximum. During loading
    // ShowVar sets these ranges itself, once both limits are in place.
    const auto Grenzen = [this](QObject*) {
        if (FUpdating)
            return;
        for (TFloatInput* F : {FIAbfrWertVorgabe, FIAbfrWertAnzeige}) {
            F->SetMin(FIAbfrWertMinWert->Value());
            F->SetMax(FIAbfrWertMaxWert->Value());
        }
    };
    for (TFloatInput* F : {FIAbfrWertMinWert, FIAbfrWertMaxWert})
        F->OnChangeValue = Grenzen;
    // Passes the step to the four number fields. InkrementListe blocks this signal while it
    // rebuilds the entries, otherwise the intermediate texts would arrive here as steps.
    connect(CBAbfrWertInkrement, &QComboBox::currentTextChanged, this, [this] {
        const double S = InkrementWert();
        for (TFloatInput* F : {FIAbfrWertVorgabe, FIAbfrWertMinWert, FIAbfrWertMaxWert, FIAbfrWertAnzeige})
            F->SetIncrement(S);
    });

    // Date rules.
    for (QRadioButton* R : {RBAbfrDatumTages, RBAbfrDatumDruck, RBAbfrDatumVorgabe})
        connect(R, &QRadioButton::toggled, this, [this] { DatumChange(); });
    connect(DTPAbfrDatumVorgabe, &QDateEdit::dateChanged, this, [this] { DatumChange(); });
    FraAbfrDatum->OnChange = [this] { DatumChange(); };
    // The help context depends on the visible page, so it is renewed whenever the stack turns to
    // another one.
    connect(PCAbfrage, &QStackedWidget::currentChanged, this,
            [this] { setProperty("HelpContext", HelpContextShown()); });

    ShowVar(vtAbfrageText, nullptr);
    // The text page was already current before the connection above was made, so currentChanged
    // hasn't reported it and the property needs this first value.
    setProperty("HelpContext", HelpContextShown());
}

std::vector<TIntInput*> TAbfrageSeite::Inputs() const
{
    std::vector<TIntInput*> R = {IIAbfrIntervall, IIAbfrTextMinZchn, IIAbfrTextMaxZchn, IIAbfrWertDezStellen};
    R.insert(R.end(), FraAbfrDatum->Inputs().begin(), FraAbfrDatum->Inputs().end());
    return R;
}

// Every kind without a page of its own here lands on the text page, the same fallback that
// HelpContextShown uses.
void TAbfrageSeite::SetKind(TVarType Kind)
{
    switch (Kind) {
    case vtAbfrageZahl:
        PCAbfrage->setCurrentWidget(TSAbfrWert);
        break;
    case vtAbfrageDatum:
        PCAbfrage->setCurrentWidget(TSAbfrDatum);
        break;
    case vtAbfrageListe:
        PCAbfrage->setCurrentWidget(TSAbfrListe);
        break;
    default:
        PCAbfrage->setCurrentWidget(TSAbfrText);
        break;
    }
}

// Loads the common fields and all four pages, not just the visible one: pages of other kinds get
// the defaults of a fresh variable, so nothing of the previous variable stays behind. Var may be
// null, which gives defaults throughout. Otherwise Kind must be the kind of Var, since the casts
// below rely on it.
void TAbfrageSeite::ShowVar(TVarType Kind, const TVarAbfrage* Var)
{
    // From here until it is cleared, the number and date handlers return at once. The steps below
    // do their work in an order in which each one finds its inputs already loaded.
    FUpdating = true;
    EdtAbfragetext->setText(Var ? Var->AbfrageText() : QString());
    const int32_t Intervall = Var ? Var->Intervall() : 0;
    // The intervals 0 and 1 are also the positions of their combo entries; anything larger is the
    // third entry plus a number. An interval of 5 gives entry 2 with 5 in the input, while 0 gives
    // entry 0 with the input resting at 2.
    CBAbfrIntervall->setCurrentIndex(Intervall > 1 ? 2 : Intervall);
    IIAbfrIntervall->SetValue(Intervall > 1 ? Intervall : 2);
    PnAbfrIntervall->setVisible(Intervall > 1);
    CBAbfrPflichtfeld->setChecked(Var && Var->PflichtFeld());
    CBAbfrOptional->setChecked(Var && Var->Optional());
    CBAbfrNeueVorgabe->setChecked(Var && Var->NeueVorgabe());
    SetKind(Kind);

    const auto* Text = Var && Kind == vtAbfrageText ? static_cast<const TVarAbfrageText*>(Var) : nullptr;
    // A text variable without a name supplies the class defaults, so the lines below need no null
    // checks. The number and list pages work the same way.
    const TVarAbfrageText Leer{QString()};
    const TVarAbfrageText& TV = Text ? *Text : Leer;
    // findData gives -1 for a type the combo box doesn't offer, such as the hexadecimal one; the
    // first entry is shown then.
    CBAbfrTextType->setCurrentIndex(std::max(0, CBAbfrTextType->findData(int32_t(TV.TextType()))));
    CBAbfrTextLeerzeichen->setChecked(TV.Leerzeichen());
    BEAbfrTextMaske->setText(TV.Maske());
    CBAbfrTextOhneMaske->setChecked(TV.OhneMaske());
    IIAbfrTextMinZchn->SetValue(TV.MinZeichen());
    IIAbfrTextMaxZchn->SetValue(TV.MaxZeichen());
    // Called directly because the combo and check boxes signal only real changes. It has to come
    // before the two texts are set, so that they meet this variable's mask and lengths and not
    // those of the one shown before.
    TextTypRegeln();
    for (TMyExtMaskEdit* E : {MEAbfrTextVorgabe, MEAbfrTextAnzeige})
        E->SetBlanksAllowed(TV.Leerzeichen());
    MEAbfrTextVorgabe->SetText(TV.Vorgabe());
    MEAbfrTextAnzeige->SetText(TV.Platzhalter());

    const auto* Zahl = Var && Kind == vtAbfrageZahl ? static_cast<const TVarAbfrageZahl*>(Var) : nullptr;
    const TVarAbfrageZahl LeerZ{QString()};
    const TVarAbfrageZahl& Z = Zahl ? *Zahl : LeerZ;
    IIAbfrWertDezStellen->SetValue(Z.EingabeNachkomma());
    // Sets precision and the widest limits for the new decimals before the minimum and maximum go
    // in. The range it gives the default and placeholder still comes from the old limits and is
    // replaced a few lines below.
    WertBereiche();
    FIAbfrWertMinWert->SetValue(Z.MinWert());
    FIAbfrWertMaxWert->SetValue(Z.MaxWert());
    CBAbfrWertInkrement->setEditText(FormatFloatLocale(Z.Inkrement(), Z.EingabeNachkomma(), false));
    // Has to follow the maximum, from which the steps of 1, 10, 100 and so on are derived, and the
    // increment text, which it looks up among the new steps.
    InkrementListe();
    // The range precedes the values, so that the default and placeholder are checked against this
    // variable's limits.
    FIAbfrWertVorgabe->SetMin(Z.MinWert());
    FIAbfrWertVorgabe->SetMax(Z.MaxWert());
    FIAbfrWertAnzeige->SetMin(Z.MinWert());
    FIAbfrWertAnzeige->SetMax(Z.MaxWert());
    FIAbfrWertVorgabe->SetValue(Z.Vorgabe());
    FIAbfrWertAnzeige->SetValue(Z.Platzhalter());

    const auto* Datum = Var && Kind == vtAbfrageDatum ? static_cast<const TVarAbfrageDatum*>(Var) : nullptr;
    const TAbfrVorgabeDatum Vorgabe = Datum ? Datum->Vorgabe() : abdTagesdatum;
    (Vorgabe == abdDruckdatum ? RBAbfrDatumDruck : Vorgabe == abdWieAngegeben ? RBAbfrDatumVorgabe : RBAbfrDatumTages)
        ->setChecked(true);
    // A stored date of 0.0 means that none was set; the field then offers today.
    DTPAbfrDatumVorgabe->setDate(Datum && Datum->VorgabeDatum() != 0.0 ? DateOf(Datum->VorgabeDatum())
                                                                       : QDate::currentDate());
    TDatumFormat F;
    const QString Format = Datum ? Datum->AusgabeFormat() : QString();
    Parse(Format, F);
    FraAbfrDatum->SetFormat(F);

    const auto* Liste = Var && Kind == vtAbfrageListe ? static_cast<const TVarAbfrageListe*>(Var) : nullptr;
    const TVarAbfrageListe LeerL{QString()};
    FillListView(Liste ? *Liste : LeerL, LVAbfrListeWerte);
    LVAbfrListeWerte->UpdateSortIndex();
    ListeVorgabeNeu();
    // Entry 0 is the blank one, so a default that isn't among the choices shows as blank. Without
    // a variable nothing is selected at all.
    CBAbfrListeVorgabe->setCurrentIndex(Liste ? std::max(0, CBAbfrListeVorgabe->findText(Liste->Vorgabe())) : -1);
    FAbfrListeAdd = false;
    FUpdating = false;
    // DatumChange did nothing during loading, so it is run now. It composes FAbfrDatumFormat,
    // which StoreVar writes; without this call the format of the previous variable would remain.
    DatumChange();
    Enabling();
}

// Writes the common fields and then those of the variable's own kind. The kind is taken from Var
// and not from the visible page, so the page must have been loaded for that kind before. Var must
// not be null.
void TAbfrageSeite::StoreVar(TVarAbfrage* Var) const
{
    Var->SetAbfrageText(EdtAbfragetext->text().trimmed());
    const int32_t I = CBAbfrIntervall->currentIndex();
    // Reverses the mapping in ShowVar: entry 2 stores the number, entries 0 and 1 store
    // themselves, and a combo box without a selection (-1) counts as 0.
    Var->SetIntervall(I == 2 ? IIAbfrIntervall->Value() : std::max(0, I));
    Var->SetPflichtFeld(CBAbfrPflichtfeld->isChecked());
    Var->SetOptional(CBAbfrOptional->isChecked());
    Var->SetNeueVorgabe(CBAbfrNeueVorgabe->isChecked());
    switch (Var->VarType()) {
    case vtAbfrageText: {
        auto* T = static_cast<TVarAbfrageText*>(Var);
        T->SetLeerzeichen(CBAbfrTextLeerzeichen->isChecked());
        T->SetMaske(BEAbfrTextMaske->text());
        T->SetOhneMaske(CBAbfrTextOhneMaske->isChecked());
        T->SetMaxZeichen(IIAbfrTextMaxZchn->Value());
        T->SetMinZeichen(IIAbfrTextMinZchn->Value());
        T->SetPlatzhalter(MEAbfrTextAnzeige->Text());
        T->SetTextType(TMyExtMaskType(CBAbfrTextType->currentData().toInt()));
        T->SetVorgabe(MEAbfrTextVorgabe->Text());
        break;
    }
    case vtAbfrageZahl: {
        auto* Z = static_cast<TVarAbfrageZahl*>(Var);
        Z->SetInkrement(InkrementWert());
        Z->SetMaxWert(FIAbfrWertMaxWert->Value());
        Z->SetMinWert(FIAbfrWertMinWert->Value());
        // These are the decimals of the prompt's input, a field of its own; the variable's general
        // Nachkomma stays as it is.
        Z->SetEingabeNachkomma(IIAbfrWertDezStellen->Value());
        Z->SetPlatzhalter(FIAbfrWertAnzeige->Value());
        Z->SetVorgabe(FIAbfrWertVorgabe->Value());
        break;
    }
    case vtAbfrageDatum: {
        auto* D = static_cast<TVarAbfrageDatum*>(Var);
        // Takes the string DatumChange last composed, so whatever changes the format has to go
        // through DatumChange.
        D->SetAusgabeFormat(FAbfrDatumFormat);
        D->SetVorgabe(RBAbfrDatumDruck->isChecked()     ? abdDruckdatum
                      : RBAbfrDatumVorgabe->isChecked() ? abdWieAngegeben
                                                        : abdTagesdatum);
        // The date is stored whichever radio button is chosen, so it is still there when the user
        // later returns to the fixed date.
        D->SetVorgabeDatum(DateToDateTime(DTPAbfrDatumVorgabe->date()));
        break;
    }
    case vtAbfrageListe: {
        auto* L = static_cast<TVarAbfrageListe*>(Var);
        L->SetVorgaben(ListeWerte());
        // The blank first entry and a missing selection both give an empty string, that is, no
        // default.
        L->SetVorgabe(CBAbfrListeVorgabe->currentText());
        break;
    }
    default:
        break;
    }
}

// FEditing is the condition for every enabled state on the page, so a change of mode recomputes
// them all through Enabling.
void TAbfrageSeite::SetEditMode(bool Editing)
{
    FEditing = Editing;
    Enabling();
}

// Ignores surrounding blanks, as StoreVar does when it stores the text; a prompt text of blanks
// alone counts as missing.
bool TAbfrageSeite::Vollstaendig() const
{
    return !EdtAbfragetext->text().trimmed().isEmpty();
}

void TAbfrageSeite::IntervallChange()
{
    PnAbfrIntervall->setVisible(CBAbfrIntervall->currentIndex() == 2);
}

// A value that must be changed can't be optional, so the optional box is locked while the other is
// ticked. Its own tick isn't removed.
void TAbfrageSeite::PflichtChange()
{
    CBAbfrOptional->setEnabled(FEditing && !CBAbfrPflichtfeld->isChecked());
}

// Applies the chosen character type to the page. While editing, either the mask panel or the
// length panel is open, never both, and the default and placeholder fields take over the same
// rules as the later prompt input.
void TAbfrageSeite::TextTypRegeln()
{
    const auto Typ = TMyExtMaskType(CBAbfrTextType->currentData().toInt());
    const bool Maske = Typ == mtMaske;
    PnAbfrTextZeichen->setEnabled(FEditing && !Maske);
    PnAbfrTextMaske->setEnabled(FEditing && Maske);
    BtnAbfrTextMaske->setEnabled(PnAbfrTextMaske->isEnabled());
    // When every character is permitted, blanks already are, so the extra option has no use.
    CBAbfrTextLeerzeichen->setEnabled(PnAbfrTextZeichen->isEnabled() && Typ != mtAlleZeichen);
    for (TMyExtMaskEdit* E : {MEAbfrTextVorgabe, MEAbfrTextAnzeige}) {
        // The length limits apply to the types without a mask; with a mask they are left alone.
        if (!Maske) {
            E->SetMaxLength(IIAbfrTextMaxZchn->Value());
            E->SetMinLength(IIAbfrTextMinZchn->Value());
        }
        E->SetMaskType(Typ);
        // The suffix ";0" goes with the option to use the typed characters only: a mask "00-00"
        // becomes "00-00;0" and the hyphen stays out of the text. The mask is set after the type,
        // which has to be mtMaske for it.
        if (Maske)
            E->SetEditMask(BEAbfrTextMaske->text() + (CBAbfrTextOhneMaske->isChecked() ? QStringLiteral(";0")
                                                                                     : QString()));
    }
}

int32_t TAbfrageSeite::HelpContextShown() const
{
    if (PCAbfrage->currentWidget() == TSAbfrWert)
        return HelpCtx::VarAbfrageWert;
    if (PCAbfrage->currentWidget() == TSAbfrDatum)
        return HelpCtx::VarAbfrageDatum;
    if (PCAbfrage->currentWidget() == TSAbfrListe)
        return HelpCtx::VarAbfrageListe;
    return HelpCtx::VarAbfrageText;
}

// Inserts at the cursor, replacing a selection. The focus goes to the field not only for further
// typing: insert doesn't raise editingFinished, so the new mask takes effect when the user presses
// Enter or leaves the field.
void TAbfrageSeite::MaskeZeichen(QChar C)
{
    BEAbfrTextMaske->insert(QString(C));
    BEAbfrTextMaske->setFocus();
}

// Sets precision and limits of the four number fields from the number of decimals. It must be
// called after the decimals changed, and it reads the minimum and maximum only after they have
// their own new limits.
void TAbfrageSeite::WertBereiche()
{
    const int32_t Dez = IIAbfrWertDezStellen->Value();
    // Digits before and after the separator share a budget of 14, which a double can still hold: 0
    // decimals allow up to 10^14, 2 decimals up to 10^12 and 7 decimals up to 10^7.
    const double Grenze = std::pow(10.0, 14 - Dez);
    for (TFloatInput* F : {FIAbfrWertVorgabe, FIAbfrWertMinWert, FIAbfrWertMaxWert, FIAbfrWertAnzeige}) {
        F->SetMin(-Grenze);
        F->SetMax(Grenze);
        F->SetPrecision(Dez);
    }
    // The default and placeholder are narrowed in a second pass, because the first one may have
    // changed the minimum and maximum they depend on.
    for (TFloatInput* F : {FIAbfrWertVorgabe, FIAbfrWertAnzeige}) {
        F->SetMin(FIAbfrWertMinWert->Value());
        F->SetMax(FIAbfrWertMaxWert->Value());
    }
}

// Rebuilds the steps offered for the arrow keys: decimal fractions down to the last permitted
// place, then powers of ten up to the size of the maximum. The current text is read first because
// clearing the combo box would lose it.
void TAbfrageSeite::InkrementListe()
{
    const QString Text = CBAbfrWertInkrement->currentText();
    const QSignalBlocker Block(CBAbfrWertInkrement);
    CBAbfrWertInkrement->clear();
    const int32_t Dez = IIAbfrWertDezStellen->Value();
    const QChar Sep = FormatSettings.DecimalSeparator;
    // From the finest step to the coarsest: 2 decimals and a comma as separator give "0,01" and
    // then "0,1"; without decimals the loop adds nothing.
    for (int32_t N = Dez; N >= 1; --N)
        CBAbfrWertInkrement->addItem(QStringLiteral("0") + Sep + QString(N - 1, u'0') + u'1');
    const QString Ganz = FormatFloatLocale(std::trunc(std::fabs(FIAbfrWertMaxWert->Value())), 0, false);
    // One zero fewer than the maximum has digits, limited to 8. A maximum of 500 has three digits
    // and gives 1, 10 and 100; a maximum of 0 gives just 1, and 10^14 stops at 100000000.
    const int32_t Nullen = std::clamp(int32_t(Ganz.size()) - 1, 0, 8);
    for (int32_t N = 0; N <= Nullen; ++N)
        CBAbfrWertInkrement->addItem(QStringLiteral("1") + QString(N, u'0'));
    // The previous step survives if it is still offered. After going from 2 decimals to 1, "0,01"
    // is no longer in the list and the text becomes "1".
    CBAbfrWertInkrement->setEditText(CBAbfrWertInkrement->findText(Text) >= 0 ? Text : QStringLiteral("1"));
}

// The combo box is editable, so its text may be empty or unreadable while the user types; the step
// is 1 then.
double TAbfrageSeite::InkrementWert() const
{
    double V = 0.0;
    return TryStrToFloatLocale(CBAbfrWertInkrement->currentText(), V) ? V : 1.0;
}

// Recomposes the output format from the date page and shows a sample of it. The sample uses the
// entered date when that choice is set, and today's date for the other two, since the print date
// isn't known yet.
void TAbfrageSeite::DatumChange()
{
    if (FUpdating)
        return;
    FAbfrDatumFormat = Compose(FraAbfrDatum->Format());
    const QDate Tag = RBAbfrDatumVorgabe->isChecked() ? DTPAbfrDatumVorgabe->date() : QDate::currentDate();
    TxtAbfrDatumVorschau->setText(FormatDatum(DateToDateTime(Tag), FAbfrDatumFormat));
    // The choice of radio button decides whether the date field may be used.
    Enabling();
}

// Brings the enabled states in line with FEditing. The plain widgets are set first; those that
// also depend on another field or on the selection follow in their own methods, which can be
// called alone when just that condition changes.
void TAbfrageSeite::Enabling()
{
    for (QWidget* W : std::initializer_list<QWidget*>{EdtAbfragetext, CBAbfrIntervall, PnAbfrIntervall,
                                                      CBAbfrPflichtfeld, CBAbfrNeueVorgabe, CBAbfrTextType,
                                                      MEAbfrTextVorgabe, MEAbfrTextAnzeige, TSAbfrWert,
                                                      RBAbfrDatumTages, RBAbfrDatumDruck, RBAbfrDatumVorgabe,
                                                      FraAbfrDatum})
        W->setEnabled(FEditing);
    PflichtChange();
    TextTypRegeln();
    DTPAbfrDatumVorgabe->setEnabled(FEditing && RBAbfrDatumVorgabe->isChecked());
    LVAbfrListeWerte->setEnabled(FEditing);
    CBAbfrListeVorgabe->setEnabled(FEditing);
    ListeButtons();
}

// Reads the captions in item order. The list view is the only store of the choices on this page,
// so StoreVar, sorting, dropping and the combo box of defaults all start from here.
QStringList TAbfrageSeite::ListeWerte() const
{
    QStringList R;
    const TMyListItems* Items = LVAbfrListeWerte->Items();
    for (int32_t I = 0; I < Items->Count(); ++I)
        R << Items->Item(I)->Caption();
    return R;
}

// Has to run after each change of selection, order or count. The moves depend on the position:
// among 3 entries, index 0 locks first and up, and index 2 locks down and last. Sorting needs two
// entries but no selection.
void TAbfrageSeite::ListeButtons()
{
    const TMyListItem* S = LVAbfrListeWerte->Selected();
    const int32_t N = LVAbfrListeWerte->Items()->Count();
    const int32_t I = S ? LVAbfrListeWerte->Items()->IndexOf(S) : -1;
    BtnAbfrListeNew->setEnabled(FEditing);
    BtnAbfrListeEdit->setEnabled(FEditing && S);
    BntAbfrListeDelete->setEnabled(FEditing && S);
    BtnAbfrListeFirst->setEnabled(FEditing && S && I > 0);
    BtnAbfrListeUp->setEnabled(FEditing && S && I > 0);
    BtnAbfrListeDown->setEnabled(FEditing && S && I < N - 1);
    BtnAbfrListeLast->setEnabled(FEditing && S && I < N - 1);
    BtnAbfrListeSortDown->setEnabled(FEditing && N >= 2);
    BtnAbfrListeSortUp->setEnabled(FEditing && N >= 2);
}

// Refills the combo box of defaults from the list and finds the old choice again by its text,
// since positions shift when entries move. An entry that was renamed or removed is no longer
// found, and the blank first entry is chosen instead.
void TAbfrageSeite::ListeVorgabeNeu()
{
    const QString Gewaehlt = CBAbfrListeVorgabe->currentIndex() >= 0 ? CBAbfrListeVorgabe->currentText() : QString();
    const bool Keine = CBAbfrListeVorgabe->currentIndex() < 0;
    CBAbfrListeVorgabe->clear();
    CBAbfrListeVorgabe->addItem(QString());
    CBAbfrListeVorgabe->addItems(ListeWerte());
    // Adding to an empty combo box selects its first item by itself, so the state without a
    // selection has to be set again explicitly.
    CBAbfrListeVorgabe->setCurrentIndex(Keine ? -1 : std::max(0, CBAbfrListeVorgabe->findText(Gewaehlt)));
}

void TAbfrageSeite::Waehlen(TMyListItem* Item)
{
    // One entry at a time is selected.
    LVAbfrListeWerte->SetSelected(nullptr);
    if (Item)
        LVAbfrListeWerte->SetSelected(Item);
}

// Adds an empty entry and opens its caption for typing. FAbfrListeAdd tells ListeEdited to call
// back here after a filled caption, so several entries can be typed in a row; an empty caption or
// the mouse leaving the list ends the series. The flag has to be set before EditCaption.
void TAbfrageSeite::ListeNeu()
{
    FAbfrListeAdd = true;
    TMyListItem* I = LVAbfrListeWerte->Items()->Add();
    LVAbfrListeWerte->UpdateSortIndex();
    Waehlen(I);
    I->MakeVisible(false);
    I->EditCaption();
}

// Decides what the finished edit means. A filled caption is accepted, and a cleared one removes
// the entry, after a question if it had a caption before. S is what the view takes over after the
// call, so refusing the removal puts the old caption back into it.
void TAbfrageSeite::ListeEdited(TMyListItem* Item, QString& S)
{
    // The flag is taken and cleared at once, so editing an existing entry later doesn't start a
    // series of new ones. ListeNeu sets it again for the next entry.
    const bool Weiter = FAbfrListeAdd;
    FAbfrListeAdd = false;
    if (!S.isEmpty()) {
        // The caption is taken after this call: the next entry and the combo follow queued.
        QTimer::singleShot(0, this, [this, Weiter] {
            ListeVorgabeNeu();
            ListeButtons();
            if (Weiter)
                ListeNeu();
        });
        return;
    }
    // A new entry has no old caption yet and is dropped without a question.
    if (!Item->Caption().isEmpty() && !LoeschenBestaetigt(Item->Caption())) {
        S = Item->Caption();
        return;
    }
    // The view is still busy with this entry, so it is removed only after control has returned to
    // the event loop.
    QTimer::singleShot(0, this, [this, Item] {
        TMyListItems* Items = LVAbfrListeWerte->Items();
        // The entry is looked up again because it may have gone from the list in the meantime; a
        // negative index then leaves the list as it is.
        const int32_t I = Items->IndexOf(Item);
        if (I >= 0)
            Items->Delete(I);
        Waehlen(LVAbfrListeWerte->ItemFocused());
        ListeButtons();
        ListeVorgabeNeu();
    });
}

bool TAbfrageSeite::LoeschenBestaetigt(const QString& Caption)
{
    // Any answer other than Yes, including closing the dialog, keeps the entry.
    return DlgAbfrListeDelete->ExecuteParams(QStringList{Caption}) == mrDlgYes;
}

void TAbfrageSeite::ListeLoeschen()
{
    TMyListItem* S = LVAbfrListeWerte->Selected();
    if (!S || !LoeschenBestaetigt(S->Caption()))
        return;
    LVAbfrListeWerte->Items()->Delete(LVAbfrListeWerte->Items()->IndexOf(S));
    // The deleted entry took the selection with it, so the entry that now has the focus is
    // selected; if there is none, nothing is.
    Waehlen(LVAbfrListeWerte->ItemFocused());
    ListeButtons();
    ListeVorgabeNeu();
}

// Sorts the captions by the rules of the locale without regard to case, then refills the list.
// Both directions are stable: "b", "A", "a" becomes "A", "a", "b" ascending and "b", "A", "a"
// descending, so equal captions keep their order.
void TAbfrageSeite::ListeSortieren(bool Absteigend)
{
    QStringList W = ListeWerte();
    const TMyListItem* S = LVAbfrListeWerte->Selected();
    // The caption is copied because ListeFuellen replaces the items. The selection is found again
    // by this text, which for duplicates means the first of them.
    const QString Gewaehlt = S ? S->Caption() : QString();
    std::stable_sort(W.begin(), W.end(), [Absteigend](const QString& A, const QString& B) {
        const int C = QString::localeAwareCompare(A.toLower(), B.toLower());
        return Absteigend ? C > 0 : C < 0;
    });
    ListeFuellen(W, S ? int32_t(W.indexOf(Gewaehlt)) : -1);
}

// Moves the selected entry in front of the entry under the mouse, or to the end when it is dropped
// below the last one. Dropping an entry on itself leaves the order unchanged.
void TAbfrageSeite::ListeDrop(int32_t X, int32_t Y)
{
    TMyListItem* Quelle = LVAbfrListeWerte->Selected();
    if (!Quelle)
        return;
    TMyListItems* Items = LVAbfrListeWerte->Items();
    const TMyListItem* Ziel = LVAbfrListeWerte->GetItemAt(X, Y);
    QStringList W = ListeWerte();
    const int32_t Von = Items->IndexOf(Quelle);
    int32_t Nach = Ziel ? Items->IndexOf(Ziel) : int32_t(W.size());
    W.insert(Nach, W[Von]);
    // The copy is inserted first, which pushes the original back by one if it stands at or behind
    // the target. In A, B, C, D, dropping A on C gives A, B, A, C, D, and removing index 0 leaves
    // B, A, C, D. Dropping D on B gives A, D, B, C, D, and index 3 + 1 is removed.
    W.removeAt(Von < Nach ? Von : Von + 1);
    // Removing an original in front of the target moves the copy up by one; in the first example
    // it ends at index 1, which is then selected.
    if (Von < Nach)
        --Nach;
    ListeFuellen(W, Nach);
}

// Leaving the list with the mouse, for example towards another button, ends the series of new
// entries: the one being typed is still accepted, but no further one opens. The event itself is
// passed on.
bool TAbfrageSeite::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == LVAbfrListeWerte && e->type() == QEvent::Leave)
        FAbfrListeAdd = false;
    return QWidget::eventFilter(Watched, e);
}

// Replaces the whole content and selects the entry at Auswahl, or none when it is negative. The
// items are created anew, so item pointers taken before the call must not be used afterwards.
void TAbfrageSeite::ListeFuellen(const QStringList& Werte, int32_t Auswahl)
{
    TMyListItems* Items = LVAbfrListeWerte->Items();
    // The refill is bracketed so that the view handles it as one change.
    Items->BeginUpdate();
    Items->Clear();
    for (const QString& W : Werte)
        Items->Add()->SetCaption(W);
    Items->EndUpdate();
    LVAbfrListeWerte->UpdateSortIndex();
    if (Auswahl >= 0)
        Waehlen(Items->Item(Auswahl));
    // Buttons and defaults come last, because they read the new selection and the new captions.
    ListeButtons();
    ListeVorgabeNeu();
}
