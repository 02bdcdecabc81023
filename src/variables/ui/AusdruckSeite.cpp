/*
 * Lets the user build a formula, numeric or text, and shows its current value or error. Picking an
 * entry from the choice or operator list inserts its text at the cursor. Each change of the
 * formula runs Auswerten, and each move of the cursor or change of text runs Buttons, which looks
 * for the reference under the cursor and records its place in members. ParameterClick and
 * TextParamsClick then rewrite the formula from those recorded places, so these must match the
 * text in the edit. Editing functions are open after SetEditMode(true).
 */
#include "variables/ui/AusdruckSeite.h"

#include "controls/PromptEdit.h"
#include "document/QorDocument.h"
#include "foundation/Exceptions.h"
#include "foundation/StringList.h"
#include "properties/DlgTextFuncParams.h"
#include "variables/Ausdruck.h"
#include "variables/ProgFunktionen.h"
#include "variables/TextAusdruck.h"
#include "variables/Variablen.h"
#include "variables/ui/ProgFuncParamsDlg.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolButton>

#include <array>

namespace {

// What an entry of the choice list stands for.
enum TEintrag
{
    // The item's object is a TVarBasis for eVariable, a TProgFunktion for eFunktion and null for
    // eMathe; the casts in EntryClick and the delegate rely on this pairing.
    eVariable,
    eFunktion,
    eMathe
};
constexpr int ArtRole = Qt::UserRole;
constexpr int ObjektRole = Qt::UserRole + 1;

// Each line has the form "symbol (name): hint". Symbol cuts at the first bracket and the two colon
// helpers at the first colon, so neither character may appear earlier in a new entry. "+
// (Addition): ..." gives "+" as the symbol and "(Addition)" as the name drawn beside it.
const std::array<const char*, 7> Operatoren = {
    "+ (Addition): Berechnet die ~Summe~ der Argumente",
    "- (Subtraktion): Berechnet die ~Differenz~ der Argumente",
    "* (Multiplikation): Berechnet das ~Produkt~ der Argumente",
    "/ (Division): Berechnet den ~Quotient~ der Argumente",
    "\\ (ganzz. Division): Berechnet den ~Quotient~ der ~gerundeten~ Argumente",
    "% (Modulus): Berechnet den ~Rest~ bei der Division der ~gerundeten~ Argumente",
    "^ (Potenz): Berechent die ~Potenz~ der beiden Argumente ",
};

// Without a colon the result is empty, so the hint shown for such an entry is blank.
QString NachDoppelpunkt(const QString& S)
{
    const qsizetype P = S.indexOf(u':');
    return P < 0 ? QString() : S.mid(P + 1).trimmed();
}

// Without a colon the whole text is the head.
QString VorDoppelpunkt(const QString& S)
{
    const qsizetype P = S.indexOf(u':');
    return P < 0 ? S : S.left(P);
}

// The operator's symbol, the text before its bracketed name.
QString Symbol(const QString& S)
{
    return S.left(S.indexOf(u'(')).trimmed();
}

// Digits and the underscore count as part of a name unless NurBuchstaben is set, as it is for the
// "@" search in FindParameter.
bool NameZeichen(QChar C, bool NurBuchstaben)
{
    return C.isLetter() || (!NurBuchstaben && (C.isDigit() || C == u'_'));
}

// The name of the Praefix reference under cursor C (0-based, characters before the cursor):
// going left, the search stops at Praefix or "[" (then the name must end before it); with
// KlammerPruefen a "]" met first means there is none. Ende gets the 0-based index of the name's
// last character.
QString ReferenzAm(const QString& T, int32_t C, QChar Praefix, bool NurBuchstaben, bool KlammerPruefen, int32_t& Ende)
{
    // Pos is where the name is checked from: the character before the cursor, or the one before
    // "[" when the cursor stands inside the brackets. In "$Abc[2]" with the cursor at 5 the loop
    // meets "[" at 4, so Pos becomes 3, and the result is "Abc" with Ende = 3.
    int32_t Pos = C - 1;
    int32_t I = C - 1;
    for (; I >= 0; --I) {
        if (T[I] == Praefix)
            break;
        if (T[I] == u'[') {
            Pos = I - 1;
            break;
        }
        // Stopping here keeps a cursor behind a closed bracket part from belonging to that
        // reference. When the check is off, the search runs on through the bracket to its name.
        if (KlammerPruefen && T[I] == u']')
            return {};
    }
    // I < 0 means neither mark was found, which covers a cursor at the start. Pos < 0 happens when
    // "[" is the first character, and must be tested before T[Pos] is read.
    if (I < 0 || Pos < 0 || (T[Pos] != Praefix && !NameZeichen(T[Pos], NurBuchstaben)))
        return {};
    // Going back to Praefix, every character must belong to the name; a blank or an operator in
    // between means the cursor has left the reference.
    int32_t Start = Pos;
    for (; Start >= 0 && T[Start] != Praefix; --Start)
        if (!NameZeichen(T[Start], NurBuchstaben))
            return {};
    if (Start < 0)
        return {};
    // The end is read forward from Praefix and not from the cursor, so a cursor in the middle of
    // "$Abc" still gives the whole name.
    int32_t E = Start + 1;
    while (E < T.size() && NameZeichen(T[E], NurBuchstaben))
        ++E;
    // A bare Praefix without a name is no reference.
    if (E == Start + 1)
        return {};
    Ende = E - 1;
    return T.mid(Start + 1, E - Start - 1);
}

// Finds the end of one text parameter: the next "}" or "|" from Von on, or the text's length if
// there is none, so the result can be used as an end index without a check but must be tested
// before T is read there.
int32_t NaechstesEnde(const QString& T, int32_t Von)
{
    for (int32_t I = Von; I < T.size(); ++I)
        if (T[I] == u'}' || T[I] == u'|')
            return I;
    return int32_t(T.size());
}

// Braces with a mark: grey when off, a pencil for a change, a plus for an insertion.
QIcon TextParamsIcon(int32_t Art)
{
    QPixmap Pm(16, 16);
    Pm.fill(Qt::transparent);
    QPainter P(&Pm);
    P.setRenderHint(QPainter::Antialiasing);
    QFont F = P.font();
    F.setPixelSize(13);
    F.setBold(true);
    P.setFont(F);
    P.setPen(Art == 0 ? QColor(150, 150, 150) : QColor(0, 0, 128));
    P.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, QStringLiteral("{ }"));
    if (Art == 1) {
        P.setPen(QPen(QColor(200, 120, 0), 2));
        P.drawLine(QPointF(5, 11), QPointF(11, 5));
    } else if (Art == 2) {
        P.setPen(QPen(QColor(0, 140, 0), 2));
        P.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
        P.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    }
    return QIcon(Pm);
}

// Draws Teile left to right in R, each with its font and colour; the last part is cut with an
// ellipsis when it does not fit.
struct TTeil
{
    QString Text;
    bool Fett;
    bool Grau;
};

// R shrinks from the left by the width of each part drawn, so the next part follows directly;
// drawing stops once no width is left. The grey parts keep the disabled text colour on a selected
// row too.
void TeileZeichnen(QPainter* P, const QStyleOptionViewItem& O, QRect R, const std::vector<TTeil>& Teile)
{
    const bool Sel = O.state & QStyle::State_Selected;
    const bool An = O.state & QStyle::State_Enabled;
    const QColor Normal = O.palette.color(An ? QPalette::Normal : QPalette::Disabled,
                                          Sel ? QPalette::HighlightedText : QPalette::Text);
    const QColor Grau = O.palette.color(QPalette::Disabled, QPalette::Text);
    for (size_t I = 0; I < Teile.size() && R.width() > 0; ++I) {
        QFont F = O.font;
        F.setBold(Teile[I].Fett);
        const QFontMetrics M(F);
        P->setFont(F);
        P->setPen(Teile[I].Grau ? Grau : Normal);
        const QString S = I + 1 == Teile.size() ? M.elidedText(Teile[I].Text, Qt::ElideRight, R.width())
                                                 : Teile[I].Text;
        P->drawText(R, Qt::AlignVCenter | Qt::AlignLeft, S);
        R.setLeft(R.left() + M.horizontalAdvance(S));
    }
}

// Rows as wide as the list: the drawing cuts what does not fit.
class TZeilenDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The width of 1 keeps a long entry from making the rows wider than the list, whose
        // horizontal scroll bar is switched off; the view still hands paint the full row.
        return {1, QStyledItemDelegate::sizeHint(Option, Index).height() + 2};
    }

protected:
    // The row's background and selection without its text, which it returns.
    QString Hintergrund(QPainter* P, QStyleOptionViewItem& O, const QModelIndex& Index) const
    {
        // O is filled here and used again by the caller for state, font, palette and rectangle.
        // O.widget is read without a check, so the option has to come from a view.
        initStyleOption(&O, Index);
        const QString Text = O.text;
        O.text.clear();
        O.widget->style()->drawControl(QStyle::CE_ItemViewItem, &O, P, O.widget);
        return Text;
    }
};

// Draws the entry's name in bold and its kind in grey. Variable rows read the type name through
// the stored pointer at each paint, so the list must be refilled before such a variable is
// destroyed.
class TAuswahlDelegate : public TZeilenDelegate
{
public:
    using TZeilenDelegate::TZeilenDelegate;
    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem O = Option;
        const QString Text = Hintergrund(P, O, Index);
        std::vector<TTeil> Teile;
        switch (Index.data(ArtRole).toInt()) {
        case eVariable: {
            auto* V = static_cast<TVarBasis*>(Index.data(ObjektRole).value<void*>());
            Teile = {{Text, true, false}, {QStringLiteral(" {") + V->VarTypeName() + u'}', false, true}};
            break;
        }
        case eFunktion:
            Teile = {{Text, true, false}, {QStringLiteral(" {Eing. Funktion}"), false, true}};
            break;
        default: {
            // The "|" marks around an argument are for Einfuegen and are not shown: "F(|x|): hint"
            // is drawn as a bold "F" followed by "(x)" in normal weight.
            const QString Kopf = VorDoppelpunkt(Text).remove(u'|');
            const qsizetype K = Kopf.indexOf(u'(');
            Teile = {{Kopf.left(K), true, false}, {Kopf.mid(K), false, false},
                     {QStringLiteral(" {Math. Funktion}"), false, true}};
            break;
        }
        }
        P->save();
        TeileZeichnen(P, O, O.rect.adjusted(2, 2, -2, -2), Teile);
        P->restore();
    }
};

// Draws the symbol centred in a fixed bold column, so that the bracketed names of all rows start
// at the same place. The hint after the colon is left out; OperatorClick passes it on.
class TOperatorDelegate : public TZeilenDelegate
{
public:
    using TZeilenDelegate::TZeilenDelegate;
    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem O = Option;
        const QString Text = Hintergrund(P, O, Index);
        const bool Sel = O.state & QStyle::State_Selected;
        const bool An = O.state & QStyle::State_Enabled;
        P->save();
        QFont Fett = O.font;
        Fett.setBold(true);
        const int Spalte = QFontMetrics(Fett).horizontalAdvance(QStringLiteral("% "));
        const QRect R = O.rect.adjusted(2, 0, -2, 0);
        P->setFont(Fett);
        P->setPen(An ? O.palette.color(Sel ? QPalette::HighlightedText : QPalette::Text)
                     : O.palette.color(QPalette::Disabled, QPalette::Text));
        P->drawText(QRect(R.left(), R.top(), Spalte, R.height()), Qt::AlignCenter, Symbol(Text));
        QFont Klein = O.font;
        Klein.setPointSize(8);
        P->setFont(Klein);
        P->setPen(O.palette.color(QPalette::Disabled, QPalette::Text));
        const QString Name = VorDoppelpunkt(Text).mid(Text.indexOf(u'('));
        const QRect Rest = R.adjusted(Spalte, 0, 0, 0);
        P->drawText(Rest, Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetrics(Klein).elidedText(Name, Qt::ElideRight, Rest.width()));
        P->restore();
    }
};

// The numeric formula's typing filter: letters, digits, blank and the formula characters, the
// power operator and the locale's decimal separator included.
class TZahlFormelEdit : public TErrorEdit
{
public:
    using TErrorEdit::TErrorEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString T = e->text();
        // Only a single printable character can be refused. Keys with no text or a control
        // character, such as the arrows or Backspace, go on to the base class. "$", "@" and the
        // square brackets must stay in the list because references are written with them.
        if (T.size() == 1 && T[0].isPrint() && !T[0].isLetterOrNumber() &&
            !QStringLiteral(" !#$%&()*+,-/?@[\\]^.").contains(T[0]) && T[0] != DezTrenner())
            return;
        TErrorEdit::keyPressEvent(e);
    }
};

// This static and the one in ParamDialog are shared by all pages. As function locals they are
// built on first use, so SetDialogs works however early it is called.
TAusdruckSeite::TTextFuncDialog& TextFuncDialog()
{
    static TAusdruckSeite::TTextFuncDialog D;
    return D;
}

TAusdruckSeite::TParamDialog& ParamDialog()
{
    static TAusdruckSeite::TParamDialog D;
    return D;
}

// A function set by SetDialogs takes the place of the dialog; an empty one brings the dialog back.
// Params is both the start value and the result, which counts when true is returned.
bool TextFuncAusfuehren(const QString& Ident, QString& Params)
{
    return TextFuncDialog() ? TextFuncDialog()(Ident, Params) : TDlgTextFuncParams::Execute(Ident, Params);
}

// Var decides which overload runs; Func is used when Var is null. FindParameter sets at most one
// of the two.
bool ParamAusfuehren(TProgFunktion* Func, TVarBasis* Var, QString& Params)
{
    if (ParamDialog())
        return ParamDialog()(Func, Var, Params);
    return Var ? TDlgProgFuncParams::Instance()->Execute(Var, Params)
               : TDlgProgFuncParams::Instance()->Execute(Func, Params);
}

} // namespace

void TAusdruckSeite::SetDialogs(TTextFuncDialog TextFunc, TParamDialog Param)
{
    TextFuncDialog() = std::move(TextFunc);
    ParamDialog() = std::move(Param);
}

// Builds the controls first, then connects them, then fills the list, so that no handler runs on
// controls that do not exist yet. The numeric page has the operator list and a fourth category,
// the text page has BtnTextParams; code shared by both must check these pointers before use.
TAusdruckSeite::TAusdruckSeite(bool Numerisch, QWidget* Parent)
    : QWidget(Parent), FNumerisch(Numerisch), FEval(std::make_unique<TExpressionEvaluator>())
{
    auto* G = new QGridLayout(this);
    G->addWidget(new QLabel(QStringLiteral("Ausdruck:"), this), 0, 0);
    EdtAusdruck = Numerisch ? new TZahlFormelEdit(this) : new TErrorEdit(this);
    G->addWidget(EdtAusdruck, 0, 1, 1, 2);
    BtnParameter = new QPushButton(QStringLiteral("Parameter ..."), this);
    BtnParameter->setEnabled(false);
    G->addWidget(BtnParameter, 0, 3);
    if (!Numerisch) {
        BtnTextParams = new QToolButton(this);
        BtnTextParams->setText(QStringLiteral("Teiltext etc. ..."));
        BtnTextParams->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        BtnTextParams->setIcon(TextParamsIcon(0));
        BtnTextParams->setEnabled(false);
        G->addWidget(BtnTextParams, 0, 4);
    }
    G->addWidget(new QLabel(QStringLiteral("Akt. Wert:"), this), 1, 0);
    TxtAktWert = new QLabel(this);
    TxtAktWert->setTextFormat(Qt::PlainText);
    G->addWidget(TxtAktWert, 1, 1, 1, 4);
    G->addWidget(new QLabel(QStringLiteral("Kategorie:"), this), 2, 0);
    CBKategorie = new QComboBox(this);
    CBKategorie->addItems({QStringLiteral("Alle Kategorien"), QStringLiteral("Eigene Variablen"),
                           QStringLiteral("Eingebaute Funktionen")});
    if (Numerisch)
        CBKategorie->addItem(QStringLiteral("Mathematische Funktionen"));
    G->addWidget(CBKategorie, 2, 1);
    G->addWidget(new QLabel(QStringLiteral("Auswahl:"), this), 3, 0, Qt::AlignTop);
    LBAuswahl = new QListWidget(this);
    LBAuswahl->setItemDelegate(new TAuswahlDelegate(LBAuswahl));
    LBAuswahl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text page has no operators: its list takes their room.
    G->addWidget(LBAuswahl, 3, 1, 2, Numerisch ? 1 : 4);
    BtnAuswEinfuegen = new QPushButton(QStringLiteral("Einfügen"), this);
    BtnAuswEinfuegen->setEnabled(false);
    G->addWidget(BtnAuswEinfuegen, 5, 1, 1, Numerisch ? 1 : 4, Qt::AlignRight);
    if (Numerisch) {
        G->addWidget(new QLabel(QStringLiteral("Operatoren:"), this), 2, 2, 1, 3);
        LBOperatoren = new QListWidget(this);
        LBOperatoren->setItemDelegate(new TOperatorDelegate(LBOperatoren));
        LBOperatoren->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (const char* Op : Operatoren)
            LBOperatoren->addItem(QString::fromUtf8(Op));
        G->addWidget(LBOperatoren, 3, 2, 2, 3);
        BtnOpEinfuegen = new QPushButton(QStringLiteral("Einfügen"), this);
        BtnOpEinfuegen->setEnabled(false);
        G->addWidget(BtnOpEinfuegen, 5, 2, 1, 3, Qt::AlignRight);
        connect(LBOperatoren, &QListWidget::itemClicked, this, [this](QListWidgetItem* I) { OperatorClick(I); });
        connect(LBOperatoren, &QListWidget::itemDoubleClicked, this, [this] { OperatorEinfuegen(); });
        connect(BtnOpEinfuegen, &QPushButton::clicked, this, [this] { OperatorEinfuegen(); });
    }
    G->setRowStretch(4, 1);
    G->setColumnStretch(1, 3);
    G->setColumnStretch(2, 2);

    EdtAusdruck->OnChange = [this](QObject*) { Auswerten(); };
    EdtAusdruck->OnGetErrors = [this](TErrorEdit*, const QString&, std::vector<int32_t>& Errors) {
        Auswerten(&Errors);
    };
    // Both signals are needed: moving the cursor leaves the text as it is, and deleting to the
    // right changes the text without moving the cursor.
    connect(EdtAusdruck, &QLineEdit::cursorPositionChanged, this, [this] { Buttons(); });
    connect(EdtAusdruck, &QLineEdit::textChanged, this, [this] { Buttons(); });
    connect(CBKategorie, &QComboBox::currentIndexChanged, this, [this] { FillAuswahl(); });
    connect(LBAuswahl, &QListWidget::itemClicked, this, [this](QListWidgetItem* I) { EntryClick(I); });
    connect(LBAuswahl, &QListWidget::itemDoubleClicked, this, [this] { Einfuegen(); });
    connect(BtnAuswEinfuegen, &QPushButton::clicked, this, [this] { Einfuegen(); });
    connect(BtnParameter, &QPushButton::clicked, this, [this] { ParameterClick(); });
    if (BtnTextParams)
        connect(BtnTextParams, &QToolButton::clicked, this, [this] { TextParamsClick(); });
    FillAuswahl();
}

TAusdruckSeite::~TAusdruckSeite() = default;

// The document is looked up at each call, so without an FDocument the page follows whichever
// document is current.
TVariablen& TAusdruckSeite::Variablen() const
{
    return (FDocument ? *FDocument : TQorDocument::Current()).VarListe();
}

// Null shows an empty formula. FExclude is kept as a plain pointer and passed on again at each
// later change of category, so it is set before FillAuswahl runs.
void TAusdruckSeite::ShowVar(const TVarAusdruck* Var)
{
    FExclude = Var;
    EdtAusdruck->SetText(Var ? Var->Formel() : QString());
    Auswerten();
    EdtAusdruck->CheckErrors();
    FillAuswahl();
}

void TAusdruckSeite::StoreVar(TVarAusdruck* Var) const
{
    Var->SetFormel(EdtAusdruck->text());
}

// The parameter buttons start disabled even when editing begins; Buttons enables them at the next
// cursor move or text change. Resetting FTextBild also makes TextParamsClick do nothing until a
// new place has been found.
void TAusdruckSeite::SetEditMode(bool Editing)
{
    FEditing = Editing;
    BtnParameter->setEnabled(false);
    if (BtnTextParams) {
        BtnTextParams->setEnabled(false);
        BtnTextParams->setIcon(TextParamsIcon(0));
        FTextBild = tbAus;
    }
    BtnAuswEinfuegen->setEnabled(Editing && LBAuswahl->currentItem() && LBAuswahl->currentItem()->isSelected());
    if (BtnOpEinfuegen)
        BtnOpEinfuegen->setEnabled(Editing && LBOperatoren->currentItem() &&
                                   LBOperatoren->currentItem()->isSelected());
}

// Rebuilds the list for the chosen category: 0 shows everything, 1 the variables, 2 the functions
// and 3 the mathematical functions, an index the text page does not have. Clearing the list drops
// the selection, so the insert button goes off with it.
void TAusdruckSeite::FillAuswahl()
{
    LBAuswahl->clear();
    BtnAuswEinfuegen->setEnabled(false);
    const int32_t K = CBKategorie->currentIndex();
    const auto Add = [this](const QString& Text, TEintrag Art, void* Objekt) {
        auto* Item = new QListWidgetItem(Text, LBAuswahl);
        Item->setData(ArtRole, int(Art));
        Item->setData(ObjektRole, QVariant::fromValue(Objekt));
    };
    TStringList L;
    if (K == 0 || K == 1)
        Variablen().FillStrings(&L, FNumerisch, FExclude == nullptr, FExclude);
    for (int32_t I = 0; I < L.Count(); ++I)
        Add(L.Strings(I), eVariable, L.Objects(I));
    TStringList F;
    if (K == 0 || K == 2)
        ProgFunktionen()->FillStrings(&F, FNumerisch);
    for (int32_t I = 0; I < F.Count(); ++I)
        Add(F.Strings(I), eFunktion, F.Objects(I));
    TStringList M;
    if (FNumerisch && (K == 0 || K == 3))
        FillMathFunctions(&M);
    for (int32_t I = 0; I < M.Count(); ++I)
        if (!M.Strings(I).isEmpty())
            Add(M.Strings(I), eMathe, nullptr);
}

void TAusdruckSeite::EntryClick(QListWidgetItem* Item)
{
    QString Hinweis;
    void* Objekt = Item->data(ObjektRole).value<void*>();
    switch (Item->data(ArtRole).toInt()) {
    case eVariable:
        // Getting the hint of a variable can throw; the message is then shown in place of the
        // hint, so a click on a faulty variable still selects it.
        try {
            Hinweis = static_cast<TVarBasis*>(Objekt)->Hinweis();
        } catch (const Exception& E) {
            Hinweis = E.Message();
        }
        break;
    case eFunktion:
        Hinweis = static_cast<TProgFunktion*>(Objekt)->Hinweis();
        break;
    default:
        Hinweis = NachDoppelpunkt(Item->text());
        break;
    }
    if (OnHinweis)
        OnHinweis(Hinweis);
    BtnAuswEinfuegen->setEnabled(FEditing);
    EdtAusdruck->setFocus();
}

void TAusdruckSeite::OperatorClick(QListWidgetItem* Item)
{
    if (OnHinweis)
        OnHinweis(NachDoppelpunkt(Item->text()));
    BtnOpEinfuegen->setEnabled(FEditing);
}

void TAusdruckSeite::ReplaceSelection(const QString& Text)
{
    EdtAusdruck->insert(Text);
    EdtAusdruck->setFocus();
}

void TAusdruckSeite::Einfuegen()
{
    QListWidgetItem* Item = LBAuswahl->currentItem();
    if (!FEditing || !Item)
        return;
    const int32_t Art = Item->data(ArtRole).toInt();
    if (Art == eMathe) {
        // The part before the colon goes in with its "|" marks, which are then looked up in the
        // edit's text. With "F(|x|)" in an empty formula A is 2 and B is 4; three characters
        // become one blank, giving "F( )" with the blank selected. The selection has to follow
        // setText, which would clear it.
        EdtAusdruck->insert(VorDoppelpunkt(Item->text()));
        // The first argument's marks become one selected blank to type over.
        QString T = EdtAusdruck->text();
        const qsizetype A = T.indexOf(u'|');
        const qsizetype B = A < 0 ? -1 : T.indexOf(u'|', A + 1);
        if (B > A) {
            T.replace(A, B - A + 1, QStringLiteral(" "));
            EdtAusdruck->setText(T);
            EdtAusdruck->setSelection(int(A), 1);
        }
        EdtAusdruck->setFocus();
        return;
    }
    QString Text = QString(Art == eVariable ? u'$' : u'@') + Item->text();
    // insert() replaces a selection, so the neighbour to test for a blank is the character before
    // the selection's start, not the one before the cursor.
    const int32_t C = EdtAusdruck->hasSelectedText() ? EdtAusdruck->selectionStart() : EdtAusdruck->cursorPosition();
    if (C > 1 && EdtAusdruck->text()[C - 1] != u' ')
        Text.prepend(u' ');
    ReplaceSelection(Text);
}

void TAusdruckSeite::OperatorEinfuegen()
{
    QListWidgetItem* Item = LBOperatoren->currentItem();
    if (!FEditing || !Item)
        return;
    // The blanks on both sides keep the operator apart from its operands.
    ReplaceSelection(u' ' + Symbol(Item->text()) + u' ');
}

// Runs on each cursor move and text change, setText calls of this page included, so the recorded
// places may be overwritten in the middle of an insertion. FindTextFunction uses BtnTextParams
// unchecked and is therefore called when the button exists.
void TAusdruckSeite::Buttons()
{
    if (!FEditing)
        return;
    FindParameter();
    if (BtnTextParams)
        FindTextFunction();
}

// Decides what BtnParameter acts on. In a text formula a "$" variable of a listed type comes first
// and turns the button into the one for decimal places; otherwise an "@" function is sought.
// FParamPos is the index of the name's last character, which is where ParameterClick starts.
void TAusdruckSeite::FindParameter()
{
    const QString T = EdtAusdruck->text();
    const int32_t C = EdtAusdruck->cursorPosition();
    FParamVar = nullptr;
    FParamFunc = nullptr;
    if (!FNumerisch) {
        int32_t Ende = -1;
        const QString Name = ReferenzAm(T, C, u'$', false, true, Ende);
        TVarBasis* V = Name.isEmpty() ? nullptr : Variablen().Find(Name);
        if (V && (V->VarType() == vtKonstNum || V->VarType() == vtAusdruckNum || V->VarType() == vtAbfrageZahl ||
                  V->VarType() == vtAbfrageListe || V->VarType() == vtDatenfeld)) {
            FParamVar = V;
            FParamPos = Ende;
            BtnParameter->setText(QStringLiteral("Dez.-stellen ..."));
            BtnParameter->setEnabled(true);
            return;
        }
        BtnParameter->setText(QStringLiteral("Parameter ..."));
    }
    int32_t Ende = -1;
    const QString Name = ReferenzAm(T, C, u'@', true, !FNumerisch, Ende);
    FParamFunc = Name.isEmpty() ? nullptr : ProgFunktionen()->Find(Name);
    FParamPos = Ende;
    BtnParameter->setEnabled(FParamFunc != nullptr);
}

void TAusdruckSeite::ParameterClick()
{
    if (!FParamVar && !FParamFunc)
        return;
    QString T = EdtAusdruck->text();
    // The bracket part right after the name, if there is one.
    const int32_t Nach = FParamPos + 1;
    // For "$Abc[2]" FParamPos is 3, so Nach is 4 and Zu is 6; Params becomes "2" and Laenge 3, the
    // brackets included. Without a bracket part Laenge is 0 and the replace below is a plain
    // insertion.
    qsizetype Zu = Nach < T.size() && T[Nach] == u'[' ? T.indexOf(u']', Nach) : -1;
    QString Params = Zu > Nach ? T.mid(Nach + 1, Zu - Nach - 1) : QString();
    const int32_t Laenge = Zu > Nach ? int32_t(Zu - Nach + 1) : 0;
    if (ParamAusfuehren(FParamFunc, FParamVar, Params)) {
        // A variable with no parameters loses its brackets, while a function keeps an empty pair.
        const QString Neu = FParamVar && Params.isEmpty() ? QString() : u'[' + Params + u']';
        T.replace(Nach, Laenge, Neu);
        // setText triggers Buttons, which sets FParamPos anew; the caret is therefore computed
        // from the local Nach.
        EdtAusdruck->setText(T);
        EdtAusdruck->setCursorPosition(Nach + int32_t(Neu.size()));
    }
    EdtAusdruck->setFocus();
}

// Finds the reference left of the cursor and works out which text parameter in the braces behind
// it can be changed, or where a new one can go. Sets FTextFunc (the reference with the parameters
// applied before this one), FTextParams (the current parameter, empty for an insertion),
// FTextInsPos and FTokenEnde for TextParamsClick.
void TAusdruckSeite::FindTextFunction()
{
    const QString T = EdtAusdruck->text();
    const int32_t C = EdtAusdruck->cursorPosition();
    const auto Aus = [this] {
        FTextBild = tbAus;
        FTokenEnde = -1;
        BtnTextParams->setEnabled(false);
        BtnTextParams->setIcon(TextParamsIcon(0));
    };
    int32_t S = C - 1;
    // A "$" or "@" directly behind "/" does not start a reference and is passed over.
    while (S >= 0 && !((T[S] == u'$' || T[S] == u'@') && !(S > 0 && T[S - 1] == u'/')))
        --S;
    if (S < 0)
        return Aus();
    int32_t E = S + 1;
    while (E < T.size() && NameZeichen(T[E], false))
        ++E;
    const QString Name = T.mid(S + 1, E - S - 1);
    const bool Gibt = !Name.isEmpty() && (T[S] == u'$' ? Variablen().Find(Name) != nullptr
                                                        : ProgFunktionen()->Find(Name) != nullptr);
    if (!Gibt)
        return Aus();
    // The bracket part belongs to the reference, so E moves behind it; an unclosed bracket leaves
    // no usable end and switches the button off.
    if (E < T.size() && T[E] == u'[') {
        const qsizetype Zu = T.indexOf(u']', E);
        if (Zu < 0)
            return Aus();
        E = int32_t(Zu) + 1;
    }
    FTokenEnde = E;
    FTextFunc = T.mid(S, E - S);
    FTextParams.clear();
    const bool Klammer = E < T.size() && T[E] == u'{';
    // Cursor on the reference itself: within it the first parameter is changed, directly at its
    // end a new one is put before the first. In "$A{x}" a cursor at 1 gives "x" to change, a
    // cursor at 2 an insertion at 3.
    if (C > S && C <= E) {
        if (Klammer) {
            FTextInsPos = E + 1;
            if (C < E)
                FTextParams = T.mid(E + 1, NaechstesEnde(T, E + 1) - E - 1);
        } else {
            FTextInsPos = E;
        }
    } else if (Klammer && C > E && T.indexOf(u'}', E) >= C) {
        // The parameters of the group one by one; the one holding the cursor is the current one.
        QStringList Vorher;
        // The condition above guarantees a "}" at or behind the cursor, so the loop ends there at
        // the latest. In "$A{x|y}" a cursor at 5 skips "x" and takes "y", and FTextFunc becomes
        // "$A{x}".
        for (int32_t Von = E + 1;;) {
            const int32_t Bis = NaechstesEnde(T, Von);
            if (C >= Von && C < Bis) {
                FTextParams = T.mid(Von, Bis - Von);
                FTextInsPos = Von;
                break;
            }
            if (C == Bis) {
                // Behind the first parameter the new one follows it. In "$A{x|y}" with the cursor
                // at 4 FTextInsPos is 4, and "x" joins Vorher because it is applied before the new
                // one.
                FTextInsPos = Vorher.isEmpty() ? Bis : Von - 1;
                if (Vorher.isEmpty())
                    Vorher << T.mid(Von, Bis - Von);
                break;
            }
            Vorher << T.mid(Von, Bis - Von);
            Von = Bis + 1;
        }
        if (!Vorher.isEmpty())
            FTextFunc += u'{' + Vorher.join(u'|') + u'}';
    } else {
        return Aus();
    }
    FTextBild = FTextParams.isEmpty() ? tbEinfuegen : tbAendern;
    BtnTextParams->setEnabled(true);
    BtnTextParams->setIcon(TextParamsIcon(FTextBild == tbAendern ? 1 : 2));
}

// Puts the dialog's result at the place FindTextFunction recorded. An existing parameter is
// replaced or, if the result is empty, removed; a new one gets the separators or braces its
// neighbours call for. The caret is worked out before setText, since that call runs
// FindTextFunction again.
void TAusdruckSeite::TextParamsClick()
{
    if (FTextBild == tbAus)
        return;
    QString Neu = FTextParams;
    if (TextFuncAusfuehren(FTextFunc, Neu)) {
        QString T = EdtAusdruck->text();
        const int32_t P = FTextInsPos;
        const QChar Hier = P < T.size() ? T[P] : QChar();
        const bool NachAuf = P > 0 && T[P - 1] == u'{';
        int32_t Caret = P;
        if (!FTextParams.isEmpty()) {
            const int32_t Bis = NaechstesEnde(T, P);
            if (!Neu.isEmpty()) {
                T.replace(P, Bis - P, Neu);
                Caret = P + int32_t(Neu.size());
            } else if (NachAuf && Bis < T.size() && T[Bis] == u'}') {
                // The only parameter removed: the braces go too.
                T.remove(P - 1, Bis - P + 2);
                Caret = P - 1;
            } else {
                // A removed parameter takes one of its separators with it.
                const bool Folgt = Bis < T.size() && T[Bis] == u'|';
                // In "{x|y}" removing "x" takes the "|" after it, and removing "y", the last one,
                // takes the "|" before it; both leave a single parameter without a stray
                // separator.
                T.remove(Folgt ? P : P - 1, Bis - P + 1);
                Caret = Folgt ? P : P - 1;
            }
        } else if (Neu.isEmpty()) {
            // Nothing to insert.
        } else if (NachAuf && Hier == u'}') {
            // Empty braces are already there, so the parameter goes in without a separator.
            T.insert(P, Neu);
            Caret = P + int32_t(Neu.size());
        } else if (Hier == u'}' || Hier == u'|') {
            // Behind an existing parameter the separator comes first: "{x}" becomes "{x|new}".
            T.insert(P, u'|' + Neu);
            Caret = P + 1 + int32_t(Neu.size());
        } else if (NachAuf) {
            // Before the first parameter the separator comes last: "{x}" becomes "{new|x}".
            T.insert(P, Neu + u'|');
            Caret = P + int32_t(Neu.size());
        } else {
            // No braces yet: they are added behind the reference and its bracket part. The 2 in
            // the caret counts both braces, so the cursor ends up behind the closing one.
            T.insert(FTokenEnde, u'{' + Neu + u'}');
            Caret = FTokenEnde + 2 + int32_t(Neu.size());
        }
        EdtAusdruck->setText(T);
        EdtAusdruck->setCursorPosition(Caret);
    }
    EdtAusdruck->setFocus();
}

// Works out the value and shows it, or the error in red. Errors is null on an ordinary change;
// when the edit asks for its errors, a failure adds one pair, start and length. An empty formula
// gives neither value nor error.
void TAusdruckSeite::Auswerten(std::vector<int32_t>* Errors)
{
    const QString F = EdtAusdruck->text();
    QString Wert, Fehler;
    int32_t Pos = 0, Len = 0;
    if (!F.isEmpty()) {
        // A failing variable (a circular reference) is shown like an error of the formula.
        try {
            if (FNumerisch) {
                const double V = FEval->Calculate(F, Fehler);
                if (Fehler.isEmpty())
                    Wert = FloatToStrG(V);
                else {
                    Pos = FEval->ErrorPos();
                    Len = FEval->ErrorLen();
                }
            } else {
                ParseTextExpression(F, Wert, Fehler, Pos, Len);
            }
        } catch (const Exception& E) {
            Fehler = E.Message();
            // An exception carries no place, so the whole formula is marked, counted from 1: for
            // "$Abc" the pair is 1 and 4.
            Pos = 1;
            Len = int32_t(F.size());
        }
    }
    FFehler = !Fehler.isEmpty();
    TxtAktWert->setText(FFehler ? Fehler : Wert);
    TxtAktWert->setStyleSheet(FFehler ? QStringLiteral("color: red") : QString());
    if (Errors && FFehler) {
        // Both values are raised to at least 1, so an error reported without a place still marks
        // one character.
        Errors->push_back(std::max(1, Pos));
        Errors->push_back(std::max(1, Len));
    }
    // Called last, when FFehler already holds the new state.
    if (OnUpdateUebernehmen)
        OnUpdateUebernehmen();
}
