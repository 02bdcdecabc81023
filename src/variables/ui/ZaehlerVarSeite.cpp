/*
 * Builds the controls for one counter variable and moves its settings between them and a
 * TVarZaehler. ShowVar fills the page and StoreVar writes it back without testing anything, so
 * CheckValues belongs before it. The index of CBVZBasis selects the permitted characters, the edit
 * masks and the enabled panels. User changes to the basis or digit count end in ApplyMasks, while
 * FUpdating holds those handlers back as ShowVar fills the page. FVZStellen remembers the digit
 * count the three masked texts were last laid out for, which tells StellenChange how much to cut
 * or pad.
 */
#include "variables/ui/ZaehlerVarSeite.h"

#include "controls/Separator.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "variables/VarZaehler.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

// These five characters must match the cases in PlatzhalterBereich and Erlaubt. ApplyMasks escapes
// everything else in an own format as a literal.
constexpr const char* Platzhalter = "0AaBb";

// Lets through, of letters and digits, only the placeholders of the own format.
class TFormatEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    // Called with true after the field gains focus and with false after it loses it; the page uses
    // the loss to apply the finished format.
    std::function<void(bool)> OnFocus;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString T = e->text();
        // A typed "x" is swallowed, while "-" goes through as a literal, as do keys without text
        // such as the arrows. Text set by setText does not pass here, so ApplyMasks must still be
        // able to escape other letters.
        if (T.size() == 1 && T[0].isLetterOrNumber() && !QString::fromLatin1(Platzhalter).contains(T[0]))
            return;
        QLineEdit::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        if (OnFocus)
            OnFocus(true);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        if (OnFocus)
            OnFocus(false);
    }
};

// Lowest and highest character of a basis, or of an own-format placeholder.
struct TBereich
{
    QChar Min, Max;
};

// Gives only the two ends, for filling and padding. Characters such as ":" and "@" lie between '0'
// and 'Z', so membership has to be tested with InBasis and not by comparing against Min and Max.
// The default covers the decimal basis and also the own format, whose callers look up the
// placeholder instead.
TBereich BasisBereich(int32_t Basis)
{
    switch (Basis) {
    case zbHexadezimal:
        return {u'0', u'F'};
    case zbGrossbuchstaben:
        return {u'A', u'Z'};
    case zbKleinbuchstaben:
        return {u'a', u'z'};
    case zbAlphaNumGross:
        return {u'0', u'Z'};
    case zbAlphaNumKlein:
        return {u'0', u'z'};
    default:
        return {u'0', u'9'};
    }
}

// False means that P is a literal, or the null character FormatZeichen returns past the end of the
// format; B then keeps its old value.
bool PlatzhalterBereich(QChar P, TBereich& B)
{
    switch (P.unicode()) {
    case u'0':
        B = {u'0', u'9'};
        return true;
    case u'A':
        B = {u'0', u'Z'};
        return true;
    case u'a':
        B = {u'0', u'z'};
        return true;
    case u'B':
        B = {u'A', u'Z'};
        return true;
    case u'b':
        B = {u'a', u'z'};
        return true;
    default:
        return false;
    }
}

// Letters count only in the case of the basis, so 'a' fails for hexadecimal. The own format falls
// into the default and is accepted here, because its rule depends on the position, which Erlaubt
// checks.
bool InBasis(int32_t Basis, QChar C)
{
    const bool Ziffer = C >= u'0' && C <= u'9';
    switch (Basis) {
    case zbDezimal:
        return Ziffer;
    case zbHexadezimal:
        return Ziffer || (C >= u'A' && C <= u'F');
    case zbGrossbuchstaben:
        return C >= u'A' && C <= u'Z';
    case zbKleinbuchstaben:
        return C >= u'a' && C <= u'z';
    case zbAlphaNumGross:
        return Ziffer || (C >= u'A' && C <= u'Z');
    case zbAlphaNumKlein:
        return Ziffer || (C >= u'a' && C <= u'z');
    default:
        return true;
    }
}

} // namespace

TZaehlerVarSeite::TZaehlerVarSeite(QWidget* Parent) : QWidget(Parent)
{
    auto* G = new QGridLayout(this);
    const auto Combo = [this](std::initializer_list<const char*> Items) {
        auto* C = new QComboBox(this);
        for (const char* T : Items)
            C->addItem(QString::fromUtf8(T));
        return C;
    };
    const auto Input = [this](int32_t Min, int32_t Max, QWidget* Owner) {
        auto* I = new TIntInput(Owner);
        I->SetMin(Min);
        I->SetMax(Max);
        I->setFixedWidth(80);
        return I;
    };
    const auto Row = [&](int R, const char* Caption, QWidget* W) {
        G->addWidget(new QLabel(QString::fromUtf8(Caption), this), R, 0);
        G->addWidget(W, R, 1);
    };
    // The order of the items is the order of the TZaehlerBasis values: the index is compared with
    // the zb constants and cast to the enum in StoreVar. A new basis must take the same place in
    // both.
    CBVZBasis = Combo({"Dezimal (0..9)", "Hexadezimal (0..9, A..F)", "Großbuchstaben (A..Z)", "Kleinbuchstaben  (a..z)",
                       "Alphanum. Groß (0..9, A..Z)", "Alphanum. Klein (0..9, a..z)", "Eigenes Format"});
    Row(0, "Angez. Zeichen: ", CBVZBasis);
    PnAnzahl = new QWidget(this);
    auto* AL = new QHBoxLayout(PnAnzahl);
    AL->setContentsMargins(0, 0, 0, 0);
    AL->addWidget(new QLabel(QStringLiteral("Anzahl:"), PnAnzahl));
    IIVZAnzahlStellen = Input(1, 20, PnAnzahl);
    AL->addWidget(IIVZAnzahlStellen);
    G->addWidget(PnAnzahl, 0, 2);
    PnVZFormat = new QWidget(this);
    auto* FL = new QHBoxLayout(PnVZFormat);
    FL->setContentsMargins(0, 0, 0, 0);
    FL->addWidget(new QLabel(QStringLiteral("Eigenes Format: "), PnVZFormat));
    auto* Format = new TFormatEdit(PnVZFormat);
    EDTVZFormat = Format;
    FL->addWidget(EDTVZFormat);
    G->addWidget(PnVZFormat, 1, 0, 1, 3);
    PnVZNullen = new QWidget(this);
    auto* NL = new QHBoxLayout(PnVZNullen);
    NL->setContentsMargins(0, 0, 0, 0);
    NL->addWidget(new QLabel(QStringLiteral("Führende Nullen:"), PnVZNullen));
    CBVZNullen = Combo({"anzeigen", "durch Leerstellen ersetzen", "nicht anzeigen"});
    // Combo makes the box a child of the page; as a child of the panel it is enabled and disabled
    // together with it.
    CBVZNullen->setParent(PnVZNullen);
    NL->addWidget(CBVZNullen);
    G->addWidget(PnVZNullen, 2, 0, 1, 3);
    MEVZStartwert = new TMyExtMaskEdit(this);
    Row(3, "Startwert:", MEVZStartwert);
    auto* Sep = new TSeparator(this);
    Sep->SetCaption(QStringLiteral("Updateintervall:"));
    Sep->setMinimumHeight(20);
    G->addWidget(Sep, 4, 0, 1, 3);
    CBVZIntervall = Combo({"Nach jedem Etikett", "Nach"});
    Row(5, "Erhöhen:", CBVZIntervall);
    PnVZIntervall = new QWidget(this);
    auto* IL = new QHBoxLayout(PnVZIntervall);
    IL->setContentsMargins(0, 0, 0, 0);
    // The range starts at 2 because an interval of 1 is the first entry of CBVZIntervall. ShowVar
    // and StoreVar translate between the two forms.
    IIVZIntervall = Input(2, 1000, PnVZIntervall);
    IL->addWidget(IIVZIntervall);
    IL->addWidget(new QLabel(QStringLiteral("Etiketten"), PnVZIntervall));
    G->addWidget(PnVZIntervall, 5, 2);
    IIVZSchrittweite = Input(-999999, 999999, this);
    Row(6, "Schrittweite:", IIVZSchrittweite);
    MEVZMinWert = new TMyExtMaskEdit(this);
    Row(7, "Mindestwert:", MEVZMinWert);
    MEVZMaxWert = new TMyExtMaskEdit(this);
    Row(8, "Höchstwert:", MEVZMaxWert);
    // Item index = reset value; each overflow caption names what its value does.
    CBVZZuruecksetzen = Combo({"Bei jedem Druckbeginn", "Nachfrage bei Druckbeginn",
                               "Nein, bei Überlauf auf Startwert setzen", "Nein, bei Überlauf auf Mindestwert setzen"});
    Row(9, "Zurücksetzen:", CBVZZuruecksetzen);
    PnVZAbfragetext = new QWidget(this);
    auto* PL = new QHBoxLayout(PnVZAbfragetext);
    PL->setContentsMargins(0, 0, 0, 0);
    PL->addWidget(new QLabel(QStringLiteral("Abfragetext:"), PnVZAbfragetext));
    EdtVZAbfragetext = new QLineEdit(PnVZAbfragetext);
    PL->addWidget(EdtVZAbfragetext);
    G->addWidget(PnVZAbfragetext, 10, 0, 1, 3);
    G->setRowStretch(11, 1);
    G->setColumnStretch(3, 1);

    MsgFormatError = std::make_unique<TExtDialog>();
    MsgFormatError->DialogType = mtError;
    MsgFormatError->Title = QStringLiteral("Falsches Format!");
    MsgFormatError->Position = poActiveCenter;
    // The "%s" stands for the field name that CheckValues hands to ExecuteParams.
    MsgFormatError->Info = {QStringLiteral("Bei \"%s\" stimmt der angegeben Wert"),
                            QStringLiteral("nicht mit dem angegebenen Format übereien. ")};

    // Connected after the items were added, so filling the box does not trigger it. The FUpdating
    // check keeps ShowVar from rebuilding the masks while the other fields still hold the previous
    // variable.
    connect(CBVZBasis, &QComboBox::currentIndexChanged, this, [this] {
        if (!FUpdating)
            BasisChange();
    });
    // Serves both the value and the text event. A second call for the same number does nothing,
    // since StellenChange compares it with FVZStellen.
    const auto Stellen = [this](QObject*) {
        if (!FUpdating)
            StellenChange();
    };
    IIVZAnzahlStellen->OnChangeValue = Stellen;
    IIVZAnzahlStellen->OnChangeText = Stellen;
    // The masks follow the own format when the field is left, not at each key, so a half-typed
    // format is not imposed on the three values. The hint is shown for as long as the field has
    // the focus.
    Format->OnFocus = [this](bool In) {
        if (In) {
            if (OnHinweis)
                OnHinweis(QStringLiteral("Platzhalter: ~0~: Ziffern, ~A~/~a~: Ziffern und Groß-/Kleinbst., "
                                         "~B~/~b~: Nur Groß-/Kleinbst."));
            return;
        }
        ApplyMasks();
        if (OnHinweis)
            OnHinweis(QString());
    };
    connect(CBVZIntervall, &QComboBox::currentIndexChanged, this,
            [this] { PnVZIntervall->setVisible(CBVZIntervall->currentIndex() == 1); });
    // The prompt panel depends on the reset choice, so the enabling is renewed before the manager
    // is asked. FUpdating is not consulted here: the callback can also run while ShowVar is still
    // filling the page.
    const auto Update = [this] {
        Enabling();
        if (OnUpdateUebernehmen)
            OnUpdateUebernehmen();
    };
    connect(CBVZZuruecksetzen, &QComboBox::currentIndexChanged, this, Update);
    connect(EdtVZAbfragetext, &QLineEdit::textChanged, this, Update);
    // Fills the blanks from Pos onwards, with the lowest character for start and minimum and the
    // highest for the maximum. In decimal, two digits 12 followed by two blanks become 1200 or
    // 1299. Where Grenze returns a null character, at a literal of the own format, the text stays
    // as it is.
    for (TMyExtMaskEdit* E : {MEVZStartwert, MEVZMinWert, MEVZMaxWert})
        E->OnComplete = [this, E](QObject*, int32_t Pos, QString& Text) {
            const bool Hoechste = E == MEVZMaxWert;
            for (int32_t I = std::max(0, Pos); I < Text.size(); ++I)
                if (Text[I] == QChar(DefaultMaskBlank))
                    if (const QChar C = Grenze(I, Hoechste); !C.isNull())
                        Text[I] = C;
        };
    // Needs all the controls and therefore comes last; it gives the masks and FVZStellen a
    // consistent start before the first variable is shown.
    ShowVar(nullptr);
}

// Defined here because the unique_ptr member needs the complete TExtDialog, which the header only
// declares.
TZaehlerVarSeite::~TZaehlerVarSeite() = default;

QChar TZaehlerVarSeite::FormatZeichen(int32_t Pos) const
{
    const QString F = EDTVZFormat->text();
    return Pos >= 0 && Pos < F.size() ? F.at(Pos) : QChar();
}

QChar TZaehlerVarSeite::Grenze(int32_t Pos, bool Hoechste) const
{
    const int32_t Basis = CBVZBasis->currentIndex();
    TBereich B = BasisBereich(Basis);
    // For the own format the range comes from the placeholder at Pos; for the other bases it is
    // the same at each position.
    if (Basis == zbFreiesFormat && !PlatzhalterBereich(FormatZeichen(Pos), B))
        return QChar();
    return Hoechste ? B.Max : B.Min;
}

bool TZaehlerVarSeite::Erlaubt(int32_t Pos, QChar C) const
{
    const int32_t Basis = CBVZBasis->currentIndex();
    if (Basis != zbFreiesFormat)
        return InBasis(Basis, C);
    // B is only a by-product here: the call tells placeholders from literals, and literal
    // positions are not tested. With the format "A0", position 0 takes '7' or 'K' but not 'k', and
    // position 1 takes digits only.
    TBereich B;
    if (!PlatzhalterBereich(FormatZeichen(Pos), B))
        return true;
    const bool Ziffer = C >= u'0' && C <= u'9';
    switch (EDTVZFormat->text().at(Pos).unicode()) {
    case u'0':
        return Ziffer;
    case u'A':
        return Ziffer || (C >= u'A' && C <= u'Z');
    case u'a':
        return Ziffer || (C >= u'a' && C <= u'z');
    case u'B':
        return C >= u'A' && C <= u'Z';
    // Only 'b' can arrive here, as the other placeholders have their own case and literals have
    // already returned.
    default:
        return C >= u'a' && C <= u'z';
    }
}

void TZaehlerVarSeite::ApplyMasks()
{
    const int32_t Basis = CBVZBasis->currentIndex();
    const int32_t N = IIVZAnzahlStellen->Value();
    for (TMyExtMaskEdit* E : {MEVZStartwert, MEVZMinWert, MEVZMaxWert}) {
        // The text is taken out before the mask changes and entered again under the new one at the
        // end of the loop. Callers that want other text afterwards empty the fields first.
        const QString Alt = E->Text();
        E->SetBlanksAllowed(Basis != zbFreiesFormat);
        E->SetMaxLength(N);
        E->SetMinLength(N);
        switch (Basis) {
        case zbDezimal:
            E->SetMaskType(mtZiffern);
            break;
        case zbHexadezimal:
            E->SetMaskType(mtHexaDezimal);
            break;
        case zbGrossbuchstaben:
            E->SetMaskType(mtAlphabetGross);
            break;
        case zbKleinbuchstaben:
            E->SetMaskType(mtAlphabetKlein);
            break;
        case zbAlphaNumGross:
        case zbAlphaNumKlein:
            E->SetMaskType(mtMaske);
            // One mask character for each digit: four digits give "AAAA" or "aaaa".
            E->SetEditMask(QString(N, Basis == zbAlphaNumGross ? u'A' : u'a'));
            break;
        default: {
            QString Maske;
            // Literals get a backslash so that the mask does not read them as its own symbols: the
            // format "0-A" becomes "0\-A".
            for (const QChar C : EDTVZFormat->text()) {
                if (!QString::fromLatin1(Platzhalter).contains(C))
                    Maske += u'\\';
                Maske += C;
            }
            E->SetMaskType(mtMaske);
            E->SetEditMask(Maske);
            // Replaces the lengths set from N above. The width is that of the format without the
            // added backslashes, so "0-A" counts 3 and not 4.
            E->SetMaxLength(int32_t(EDTVZFormat->text().size()));
            E->SetMinLength(int32_t(EDTVZFormat->text().size()));
            break;
        }
        }
        E->SetText(Alt);
    }
}

void TZaehlerVarSeite::StellenChange()
{
    const int32_t N = IIVZAnzahlStellen->Value();
    // A count below 1 is ignored and FVZStellen keeps the last usable one, so the next valid entry
    // is still measured against the real text width.
    if (N == FVZStellen || N < 1)
        return;
    const int32_t Basis = CBVZBasis->currentIndex();
    const TBereich B = BasisBereich(Basis);
    QString Werte[3] = {MEVZStartwert->Text(), MEVZMinWert->Text(), MEVZMaxWert->Text()};
    for (int32_t K = 0; K < 3; ++K) {
        QString& W = Werte[K];
        // Digits are cut and added on the left, where the high places are. From 4 to 2 digits
        // "0012" becomes "12"; from 4 to 6 it becomes "000012", while a maximum of "9999" grows to
        // "999999" so that it stays the largest value.
        if (N < FVZStellen)
            W = W.right(N);
        else if (Basis != zbFreiesFormat)
            W = QString(N - FVZStellen, K == 2 ? B.Max : B.Min) + W;
    }
    FVZStellen = N;
    // Emptied first, because ApplyMasks enters the current text again and that still has the old
    // width.
    MEVZStartwert->SetText(QString());
    MEVZMinWert->SetText(QString());
    MEVZMaxWert->SetText(QString());
    ApplyMasks();
    MEVZStartwert->SetText(Werte[0]);
    MEVZMinWert->SetText(Werte[1]);
    MEVZMaxWert->SetText(Werte[2]);
}

// The values are not converted to the new basis. Characters that no longer fit are found later by
// CheckValues.
void TZaehlerVarSeite::BasisChange()
{
    Enabling();
    ApplyMasks();
}

void TZaehlerVarSeite::Enabling()
{
    const int32_t Basis = CBVZBasis->currentIndex();
    // The own format brings its width with it, so the digit count is hidden and not just disabled.
    PnAnzahl->setVisible(Basis != zbFreiesFormat);
    PnVZFormat->setEnabled(FEditing && Basis == zbFreiesFormat);
    // Leading zeros exist only where '0' is the lowest character; the two letter bases start at
    // 'A' and 'a'.
    PnVZNullen->setEnabled(FEditing && (Basis == zbDezimal || Basis == zbHexadezimal || Basis == zbAlphaNumGross ||
                                        Basis == zbAlphaNumKlein));
    PnVZAbfragetext->setEnabled(FEditing && CBVZZuruecksetzen->currentIndex() == zrAbfrage);
}

void TZaehlerVarSeite::SetEditMode(bool Editing)
{
    FEditing = Editing;
    Enabling();
}

bool TZaehlerVarSeite::Vollstaendig() const
{
    // A prompt of nothing but blanks counts as missing.
    return CBVZZuruecksetzen->currentIndex() != zrAbfrage || !EdtVZAbfragetext->text().trimmed().isEmpty();
}

void TZaehlerVarSeite::ShowVar(const TVarZaehler* Var)
{
    FUpdating = true;
    // A newly built counter supplies the values when Var is null, so the code below needs no null
    // checks.
    const TVarZaehler Leer{QString()};
    const TVarZaehler& V = Var ? *Var : Leer;
    FVZStellen = V.AnzahlStellen();
    IIVZAnzahlStellen->SetValue(V.AnzahlStellen());
    CBVZBasis->setCurrentIndex(V.Basis());
    EDTVZFormat->setText(V.Format());
    // One list stands for two flags: entry 0 is KeineNullen off, entry 1 is both KeineNullen and
    // FuelleBlanks, entry 2 is KeineNullen alone. StoreVar does the reverse.
    CBVZNullen->setCurrentIndex(!V.KeineNullen() ? 0 : V.FuelleBlanks() ? 1 : 2);
    // The order matters: old texts go first, then the masks are built from the basis, count and
    // format set above, and only then do the new values enter under their own masks.
    for (TMyExtMaskEdit* E : {MEVZStartwert, MEVZMinWert, MEVZMaxWert})
        E->SetText(QString());
    ApplyMasks();
    MEVZStartwert->SetText(V.StartWert());
    MEVZMinWert->SetText(V.MinWert());
    MEVZMaxWert->SetText(V.MaxWert());
    CBVZIntervall->setCurrentIndex(V.Intervall() == 1 ? 0 : 1);
    // Set directly as well, because currentIndexChanged does not fire when the index stays the
    // same.
    PnVZIntervall->setVisible(V.Intervall() != 1);
    // The hidden input gets 2, its lowest value, as a starting point for a user who switches to
    // "Nach".
    IIVZIntervall->SetValue(V.Intervall() == 1 ? 2 : V.Intervall());
    IIVZSchrittweite->SetValue(V.Schrittweite());
    CBVZZuruecksetzen->setCurrentIndex(V.Zuruecksetzen());
    EdtVZAbfragetext->setText(V.Abfragetext());
    FUpdating = false;
    Enabling();
}

bool TZaehlerVarSeite::CheckValues()
{
    const std::pair<TMyExtMaskEdit*, const char*> Werte[] = {
        {MEVZStartwert, "Startwert"}, {MEVZMinWert, "Mindeswert"}, {MEVZMaxWert, "Höchstwert"}};
    for (const auto& [E, Name] : Werte) {
        const QString T = E->Text();
        // Stops at the first character that fails, so one message appears at a time. The index
        // doubles as the position in the own format.
        for (int32_t I = 0; I < T.size(); ++I) {
            if (Erlaubt(I, T[I]))
                continue;
            E->setFocus();
            E->setSelection(I, 1);
            MsgFormatError->ExecuteParams(QStringList{QString::fromUtf8(Name)});
            return false;
        }
    }
    return true;
}

// Var must not be null.
void TZaehlerVarSeite::StoreVar(TVarZaehler* Var) const
{
    Var->SetBasis(TZaehlerBasis(CBVZBasis->currentIndex()));
    Var->SetAnzahlStellen(IIVZAnzahlStellen->Value());
    Var->SetFormat(EDTVZFormat->text());
    Var->SetKeineNullen(CBVZNullen->currentIndex() != 0);
    Var->SetFuelleBlanks(CBVZNullen->currentIndex() == 1);
    Var->SetStartWert(MEVZStartwert->Text());
    Var->SetIntervall(CBVZIntervall->currentIndex() == 0 ? 1 : IIVZIntervall->Value());
    Var->SetSchrittweite(IIVZSchrittweite->Value());
    Var->SetMinWert(MEVZMinWert->Text());
    Var->SetMaxWert(MEVZMaxWert->Text());
    Var->SetZuruecksetzen(TZaehlerReset(CBVZZuruecksetzen->currentIndex()));
    Var->SetAbfragetext(EdtVZAbfragetext->text());
    // Comes after all the setters, so that the text is updated from the complete new settings.
    Var->UpdateAktText();
}
