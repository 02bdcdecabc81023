/*
 * Builds the short instruction that cuts, converts, filters or reverses a text, and shows a live
 * preview of its effect on a given expression. Execute prepares the shared dialog, runs it and
 * returns the instruction left in FAnweisung. Rebuild turns the controls into the instruction and
 * ParseCode does the reverse for an existing one, so a change of the notation has to be made in
 * both. Changes in the controls lead to Rebuild, except while FUpdating is set.
 */
#include "properties/DlgTextFuncParams.h"

#include "controls/MyTabCtrls.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "variables/TextAusdruck.h"
#include "variables/ui/AutoTextSeiten.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Stands in for a space in the field of excluded characters, where a real one would be hard to
// see. ParseCode puts it in and Rebuild turns it back, so the instruction itself contains plain
// spaces.
constexpr char16_t SichtbaresLeer = 0x02FD;

// Refuses "{", "}" and "|" whether typed or pasted; with Leer, a space becomes "˽".
class TCodeZeichenEdit : public QLineEdit
{
public:
    // The refused characters delimit the instruction in the expression that Rebuild composes, so
    // inside it they would break it up.
    TCodeZeichenEdit(bool Leer, QWidget* Parent) : QLineEdit(Parent), FLeer(Leer)
    {
        // textEdited comes from user input, pasting included, but not from setText. The correction
        // below therefore does not trigger itself, and text set by code passes unfiltered.
        connect(this, &QLineEdit::textEdited, this, [this](const QString& T) {
            const QString Rein = Gefiltert(T);
            if (Rein != T) {
                // setText moves the cursor to the end, so its place is worked out first. Typing
                // "{" between a and b gives "a{b" with the cursor at 2; one character is removed,
                // so it returns to 1. Replaced spaces do not change the length.
                const int Pos = cursorPosition() - int(T.size() - Rein.size());
                setText(Rein);
                setCursorPosition(std::max(0, Pos));
            }
        });
    }
    QString Gefiltert(QString T) const
    {
        T.remove(u'{').remove(u'}').remove(u'|');
        if (FLeer)
            T.replace(u' ', QChar(SichtbaresLeer));
        return T;
    }

private:
    bool FLeer;
};

} // namespace

TDlgTextFuncParams::TDlgTextFuncParams(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgTextFuncParams"));
    setWindowTitle(QStringLiteral("Teiltext und andere Textfunktionen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* Main = new QVBoxLayout(this);
    auto* Info = new QGridLayout;
    CBFunktion = new QComboBox(this);
    for (const char* T : {"Originaltext (ohne Modifikation)", "Teiltext", "Nur Großbuchstaben", "Nur Kleinbuchstaben",
                          "Zeichen filtern", "Zeichenfolge umdrehen"})
        CBFunktion->addItem(QString::fromUtf8(T));
    Info->addWidget(new QLabel(QStringLiteral("Funktion:"), this), 0, 0);
    Info->addWidget(CBFunktion, 0, 1);
    const auto InfoZeile = [&](int R, const char* Caption, QLabel*& Wert) {
        Info->addWidget(new QLabel(QString::fromUtf8(Caption), this), R, 0);
        Wert = new QLabel(this);
        // Instructions such as "<2-5" and evaluated texts may contain markup characters; plain
        // text format shows them literally.
        Wert->setTextFormat(Qt::PlainText);
        Info->addWidget(Wert, R, 1);
    };
    InfoZeile(1, "Anweisung:", TxtAnweisung);
    InfoZeile(2, "Vorschau:", TxtVorschau);
    InfoZeile(3, "Akt. Wert:", TxtAktWert);
    Info->setColumnStretch(1, 1);
    Main->addLayout(Info);

    PageControl1 = new TMyPageControl(this);
    Main->addWidget(PageControl1, 1);
    const auto Page = [this] {
        auto* S = new TMyTabSheet(PageControl1);
        // The tabs are hidden because the function combo box chooses the page.
        S->SetTabVisible(false);
        return S;
    };
    TSLeer = Page();
    TSTeiltext = Page();
    TSFiltern = Page();

    std::vector<TIntInput*> Inputs;
    // Creates a number field and also records it in Inputs, which later supplies the range error
    // dialog and the loop that sets the defaults. Min differs by use: positions start at 1, while
    // the end position and the character count may be 0.
    const auto Input = [&](QWidget* Owner, int32_t Min) {
        auto* I = new TIntInput(Owner);
        I->SetMin(Min);
        I->SetMax(999);
        I->setFixedWidth(64);
        I->OnChangeValue = [this](QObject*) { Rebuild(); };
        // Rebuild reads the text of the field, not its value, so a change of the text has to
        // trigger it too.
        I->OnChangeText = [this](QObject*) { Rebuild(); };
        Inputs.push_back(I);
        return I;
    };
    const auto Radio = [this](const char* Caption, QWidget* Owner) {
        auto* B = new QRadioButton(QString::fromUtf8(Caption), Owner);
        connect(B, &QRadioButton::toggled, this, [this](bool On) {
            // Switching a group emits toggled for the button going off as well; reacting to the
            // one going on gives a single update per switch.
            if (On) {
                Enabling();
                Rebuild();
            }
        });
        return B;
    };
    // Radio buttons with the same parent exclude each other by default. The "Von Zeichen, X
    // Zeichen" panel holds two direction pairs, so each pair gets its own button group to stay
    // independent.
    const auto Seite = [&](QWidget* Owner, QRadioButton*& Links, QRadioButton*& Rechts) {
        auto* G = new QButtonGroup(Owner);
        Links = Radio("von Links", Owner);
        Rechts = Radio("von Rechts", Owner);
        G->addButton(Links);
        G->addButton(Rechts);
    };
    auto* T = new QVBoxLayout(TSTeiltext);
    RBEinzelZeichen = Radio("Einzelnes Zeichen:", TSTeiltext);
    T->addWidget(RBEinzelZeichen);
    PnEinzelZeichen = new QWidget(TSTeiltext);
    auto* EZ = new QHBoxLayout(PnEinzelZeichen);
    EZ->setContentsMargins(20, 0, 0, 0);
    EZ->addWidget(new QLabel(QStringLiteral("Position:"), PnEinzelZeichen));
    IIEZPosition = Input(PnEinzelZeichen, 1);
    EZ->addWidget(IIEZPosition);
    Seite(PnEinzelZeichen, RBEZLinks, RBEZRechts);
    EZ->addWidget(RBEZLinks);
    EZ->addWidget(RBEZRechts);
    EZ->addStretch(1);
    T->addWidget(PnEinzelZeichen);
    RBVonBisZeichen = Radio("Von - Bis Zeichen:", TSTeiltext);
    T->addWidget(RBVonBisZeichen);
    PnVonBisZeichen = new QWidget(TSTeiltext);
    auto* VB = new QHBoxLayout(PnVonBisZeichen);
    VB->setContentsMargins(20, 0, 0, 0);
    VB->addWidget(new QLabel(QStringLiteral("Von:"), PnVonBisZeichen));
    IIVBVonPosition = Input(PnVonBisZeichen, 1);
    VB->addWidget(IIVBVonPosition);
    VB->addWidget(new QLabel(QStringLiteral("bis:"), PnVonBisZeichen));
    IIVBBisPosition = Input(PnVonBisZeichen, 0);
    VB->addWidget(IIVBBisPosition);
    Seite(PnVonBisZeichen, RBVBLinks, RBVBRechts);
    VB->addWidget(RBVBLinks);
    VB->addWidget(RBVBRechts);
    VB->addStretch(1);
    T->addWidget(PnVonBisZeichen);
    RBVonXZeichen = Radio("Von Zeichen, X Zeichen:", TSTeiltext);
    T->addWidget(RBVonXZeichen);
    PnVonXZeichen = new QWidget(TSTeiltext);
    auto* VX = new QGridLayout(PnVonXZeichen);
    VX->setContentsMargins(20, 0, 0, 0);
    VX->addWidget(new QLabel(QStringLiteral("Von:"), PnVonXZeichen), 0, 0);
    IIVXVonPosition = Input(PnVonXZeichen, 1);
    VX->addWidget(IIVXVonPosition, 0, 1);
    Seite(PnVonXZeichen, RBVXVonLinks, RBVXVonRechts);
    VX->addWidget(RBVXVonLinks, 0, 3);
    VX->addWidget(RBVXVonRechts, 0, 4);
    IIVXZeichen = Input(PnVonXZeichen, 0);
    VX->addWidget(IIVXZeichen, 1, 1);
    VX->addWidget(new QLabel(QStringLiteral("Zeichen"), PnVonXZeichen), 1, 2);
    Seite(PnVonXZeichen, RBVXZchnLinks, RBVXZchnRechts);
    VX->addWidget(RBVXZchnLinks, 1, 3);
    VX->addWidget(RBVXZchnRechts, 1, 4);
    VX->setColumnStretch(5, 1);
    T->addWidget(PnVonXZeichen);
    T->addStretch(1);

    auto* F = new QVBoxLayout(TSFiltern);
    GBNurZeichen = new QGroupBox(QStringLiteral("Es werden nur folgenden Zeichen angezeigt:"), TSFiltern);
    auto* NZ = new QGridLayout(GBNurZeichen);
    RBNurZiffern = Radio("Ziffern", GBNurZeichen);
    RBNurBuchstaben = Radio("Buchstaben", GBNurZeichen);
    RBNurGrossbuchstaben = Radio("Großbuchstaben", GBNurZeichen);
    RBNurKleinbuchstaben = Radio("Kleinbuchstaben", GBNurZeichen);
    RBAlleAusser = Radio("Alle außer folgende Zeichen:", GBNurZeichen);
    int Row = 0;
    for (QRadioButton* B : {RBNurZiffern, RBNurBuchstaben, RBNurGrossbuchstaben, RBNurKleinbuchstaben, RBAlleAusser})
        NZ->addWidget(B, Row++, 0);
    EdtAlleAusser = new TCodeZeichenEdit(true, GBNurZeichen);
    // Row is 5 after the loop, so Row - 1 = 4 places the field beside the last button, "Alle außer
    // folgende Zeichen:".
    NZ->addWidget(EdtAlleAusser, Row - 1, 1);
    F->addWidget(GBNurZeichen);
    GBAnstelle = new QGroupBox(QStringLiteral("Anstelle der nicht erlaubten Zeichen wird ..."), TSFiltern);
    auto* AN = new QGridLayout(GBAnstelle);
    RBKeinErsatz = Radio("Nichts angezeigt", GBAnstelle);
    RBErsetzen = Radio("Folgendes Zeichen angezeigt:", GBAnstelle);
    EdtErsatz = new TCodeZeichenEdit(false, GBAnstelle);
    // The instruction has room for one replacement character; ParseCode reads back just one as
    // well.
    EdtErsatz->setMaxLength(1);
    EdtErsatz->setAlignment(Qt::AlignCenter);
    EdtErsatz->setFixedWidth(40);
    AN->addWidget(RBKeinErsatz, 0, 0);
    AN->addWidget(RBErsetzen, 1, 0);
    AN->addWidget(EdtErsatz, 1, 1);
    F->addWidget(GBAnstelle);
    F->addStretch(1);
    // textChanged also reports changes made by setText, so corrected and cleared fields reach
    // Rebuild too.
    for (QLineEdit* E : {EdtAlleAusser, EdtErsatz})
        connect(E, &QLineEdit::textChanged, this, [this] { Rebuild(); });

    auto* Buttons = new QHBoxLayout;
    BtnUebernehmen = new TImgButton(this);
    BtnUebernehmen->SetKind(bkOK);
    BtnUebernehmen->setDefault(true);
    BtnVerwerfen = new TImgButton(this);
    BtnVerwerfen->SetKind(bkCancel);
    BtnVerwerfen->SetCaption(QStringLiteral("Verwerfen"));
    Buttons->addStretch(1);
    Buttons->addWidget(BtnUebernehmen);
    Buttons->addWidget(BtnVerwerfen);
    Main->addLayout(Buttons);
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] {
        // A click through the keyboard can leave the focus in a number field, so its input is
        // committed first. If that fails, the dialog stays open.
        if (CommitActiveInput(focusWidget()))
            accept();
    });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { reject(); });
    connect(CBFunktion, &QComboBox::currentIndexChanged, this, [this] {
        const int I = CBFunktion->currentIndex();
        // The indexes follow the order in which the functions were added: 1 is "Teiltext", 4 is
        // "Zeichen filtern". The remaining functions have no settings and show the empty page.
        PageControl1->SetActivePage(I == 1 ? TSTeiltext : I == 4 ? TSFiltern : TSLeer);
        Rebuild();
    });

    MsgRangeError = RangeErrorDialog(Inputs);

    // Defaults: a part of the text, from - to, every number 1 and every direction from the left.
    CBFunktion->setCurrentIndex(1);
    PageControl1->SetActivePage(TSTeiltext);
    RBVonBisZeichen->setChecked(true);
    for (TIntInput* I : Inputs)
        I->SetValue(1);
    for (QRadioButton* B : {RBEZLinks, RBVBLinks, RBVXVonLinks, RBVXZchnLinks, RBNurZiffern, RBKeinErsatz})
        B->setChecked(true);
    EdtErsatz->setText(QStringLiteral("0"));
    // The larger of the two heights is used, so a bigger font does not cut off controls.
    setFixedSize(ScaleDpi(368), std::max(ScaleDpi(403), sizeHint().height()));
    // Cleared once the defaults are in place. FAnweisung is filled by the Rebuild in Prepare, not
    // here.
    FUpdating = false;
    Enabling();
}

TDlgTextFuncParams::~TDlgTextFuncParams() = default;

TDlgTextFuncParams* TDlgTextFuncParams::Instance()
{
    // The dialog belongs to the window active at its creation and is destroyed with it. QPointer
    // then becomes null, and the next call creates a new dialog.
    static QPointer<TDlgTextFuncParams> Dlg;
    if (!Dlg)
        Dlg = new TDlgTextFuncParams(QApplication::activeWindow());
    return Dlg;
}

bool TDlgTextFuncParams::Execute(const QString& Ident, QString& Params)
{
    TDlgTextFuncParams* Dlg = Instance();
    // Params changes only on acceptance. It may come back empty with a result of true, namely for
    // "Originaltext".
    Dlg->Prepare(Ident, Params);
    if (Dlg->exec() != QDialog::Accepted)
        return false;
    Params = Dlg->FAnweisung;
    return true;
}

void TDlgTextFuncParams::Prepare(const QString& Ident, const QString& Params)
{
    TxtAktWert->setText(EvalTextExpressionSafe(Ident));
    // Set before the field is cleared, because clearing can already start a Rebuild, which
    // composes the preview from FIdent.
    FIdent = Ident;
    EdtAlleAusser->clear();
    // An empty instruction means inserting. The controls then keep the choices of the previous
    // use, apart from the cleared list of excluded characters.
    const bool Aendern = !Params.isEmpty();
    setWindowTitle(Aendern ? QStringLiteral("Teiltext oder andere Textfunktionen ändern:")
                           : QStringLiteral("Teiltext oder andere Textfunktionen einfügen:"));
    BtnUebernehmen->SetCaption(Aendern ? QStringLiteral("Ändern") : QStringLiteral("Einfügen"));
    if (Aendern) {
        // Holds back Rebuild while the controls are half set; one call at the end covers the
        // finished state.
        FUpdating = true;
        ParseCode(Params);
        FUpdating = false;
    }
    // Needed even after ParseCode: a radio button that was already checked emits no toggled and so
    // would not update the enabled states.
    Enabling();
    Rebuild();
}

// Code must not be empty, as its first character is read at once; Prepare ensures that. This
// character selects the function: one of "#*-Bb" a filter, "A", "a" or "~" a conversion, "<" or a
// digit a part of the text. Upper and lower case are distinct.
void TDlgTextFuncParams::ParseCode(const QString& Code)
{
    const QChar C = Code.at(0);
    if (QStringLiteral("#*-Bb").contains(C)) {
        CBFunktion->setCurrentIndex(4);
        if (C == u'-') {
            RBAlleAusser->setChecked(true);
            // setText bypasses the field's own filter, so the spaces are made visible here.
            EdtAlleAusser->setText(Code.mid(1).replace(u' ', QChar(SichtbaresLeer)));
        } else {
            (C == u'#' ? RBNurZiffern : C == u'*' ? RBNurBuchstaben : C == u'B' ? RBNurGrossbuchstaben
                                                                       : RBNurKleinbuchstaben)
                ->setChecked(true);
            (Code.size() == 1 ? RBKeinErsatz : RBErsetzen)->setChecked(true);
            // "#0" means digits with "0" in place of the others. A bare "#" leaves the old
            // character in the field, which is then disabled.
            if (Code.size() > 1)
                EdtErsatz->setText(Code.mid(1, 1));
        }
    } else if (C == u'A' || C == u'a' || C == u'~') {
        CBFunktion->setCurrentIndex(C == u'A' ? 2 : C == u'a' ? 3 : 5);
    } else if (C == u'<' || (C >= u'0' && C <= u'9')) {
        CBFunktion->setCurrentIndex(1);
        // A leading "<" counts the position from the right and is cut off before the numbers are
        // split.
        const bool Rechts = C == u'<';
        QString Rest = Rechts ? Code.mid(1) : Code;
        // The comma has to be looked for before the dash, as the count may carry a minus sign:
        // "2,-4" means from 2, 4 characters to the right-hand setting. Split at the dash, it would
        // give "2," and "4".
        if (const qsizetype K = Rest.indexOf(u','); K >= 0) {
            RBVonXZeichen->setChecked(true);
            (Rechts ? RBVXVonRechts : RBVXVonLinks)->setChecked(true);
            IIVXVonPosition->SetText(Rest.left(K));
            QString N = Rest.mid(K + 1);
            const bool ZRechts = N.startsWith(u'-');
            (ZRechts ? RBVXZchnRechts : RBVXZchnLinks)->setChecked(true);
            IIVXZeichen->SetText(ZRechts ? N.mid(1) : N);
        } else if (const qsizetype S = Rest.indexOf(u'-'); S >= 0) {
            RBVonBisZeichen->setChecked(true);
            (Rechts ? RBVBRechts : RBVBLinks)->setChecked(true);
            IIVBVonPosition->SetText(Rest.left(S));
            // For "<3-5", Rest is "3-5" and S is 1, which gives from 3 to 5 with "von Rechts"
            // checked.
            IIVBBisPosition->SetText(Rest.mid(S + 1));
        } else {
            RBEinzelZeichen->setChecked(true);
            (Rechts ? RBEZRechts : RBEZLinks)->setChecked(true);
            IIEZPosition->SetText(Rest);
        }
    }
    const int I = CBFunktion->currentIndex();
    // Repeats the choice of page, because setCurrentIndex emits nothing when the index stays the
    // same.
    PageControl1->SetActivePage(I == 1 ? TSTeiltext : I == 4 ? TSFiltern : TSLeer);
}

// Makes each group of fields usable only while its radio button is checked. The replacement box is
// locked for "Alle außer", since everything after the "-" of that instruction is read as excluded
// characters, leaving no place for a replacement.
void TDlgTextFuncParams::Enabling()
{
    PnEinzelZeichen->setEnabled(RBEinzelZeichen->isChecked());
    PnVonBisZeichen->setEnabled(RBVonBisZeichen->isChecked());
    PnVonXZeichen->setEnabled(RBVonXZeichen->isChecked());
    EdtAlleAusser->setEnabled(RBAlleAusser->isChecked());
    GBAnstelle->setEnabled(!RBAlleAusser->isChecked());
    EdtErsatz->setEnabled(RBErsetzen->isChecked());
}

void TDlgTextFuncParams::Rebuild()
{
    if (FUpdating)
        return;
    // Takes the text as typed, so an empty field yields an incomplete instruction such as "1-"
    // until a number is entered.
    const auto Zahl = [](const TIntInput* I) { return I->Text().trimmed(); };
    QString A;
    switch (CBFunktion->currentIndex()) {
    case 1:
        // Written as ParseCode reads it: position 3 from the right gives "<3", 2 to 5 from the
        // left "2-5", and from 2 with 4 characters from the right "2,-4".
        if (RBEinzelZeichen->isChecked())
            A = (RBEZRechts->isChecked() ? QStringLiteral("<") : QString()) + Zahl(IIEZPosition);
        else if (RBVonBisZeichen->isChecked())
            A = (RBVBRechts->isChecked() ? QStringLiteral("<") : QString()) + Zahl(IIVBVonPosition) + u'-' +
                Zahl(IIVBBisPosition);
        else
            A = (RBVXVonRechts->isChecked() ? QStringLiteral("<") : QString()) + Zahl(IIVXVonPosition) + u',' +
                (RBVXZchnRechts->isChecked() ? QStringLiteral("-") : QString()) + Zahl(IIVXZeichen);
        break;
    case 2:
        A = QStringLiteral("A");
        break;
    case 3:
        A = QStringLiteral("a");
        break;
    case 4:
        if (RBAlleAusser->isChecked()) {
            // Works on a copy, so the field goes on showing the visible spaces.
            A = u'-' + QString(EdtAlleAusser->text()).replace(QChar(SichtbaresLeer), u' ');
        } else {
            A = RBNurZiffern->isChecked()      ? QStringLiteral("#")
                : RBNurBuchstaben->isChecked() ? QStringLiteral("*")
                : RBNurGrossbuchstaben->isChecked() ? QStringLiteral("B")
                                                    : QStringLiteral("b");
            // With an empty replacement field nothing is appended, and the instruction equals the
            // one for "Nichts angezeigt".
            if (RBErsetzen->isChecked())
                A += EdtErsatz->text();
        }
        break;
    case 5:
        A = QStringLiteral("~");
        break;
    default:
        break;
    }
    FAnweisung = A;
    TxtAnweisung->setText(A);
    // An expression that already ends in "}" gets the instruction added inside its braces:
    // "Name{A}" with "1-3" becomes "Name{A|1-3}", while "Name" becomes "Name{1-3}".
    const QString Ausdruck = FIdent.endsWith(u'}') ? FIdent.left(FIdent.size() - 1) + u'|' + A + u'}'
                                                   : FIdent + u'{' + A + u'}';
    TxtVorschau->setText(EvalTextExpressionSafe(Ausdruck));
}
