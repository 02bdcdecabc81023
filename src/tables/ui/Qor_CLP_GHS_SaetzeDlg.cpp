/*
 * Lets the user pick one catalogue sentence with up to two parameters and turns it into a
 * bracketed reference such as [code|first|second]. Run unpacks the given reference into FAktSatz
 * and FZusatz, fills the lists, shows the dialog and packs the same two members again on
 * acceptance. The kind of sentence decides the categories, and both together decide the sentence
 * list, so they are refilled in that order. FUpdating keeps the controls' handlers quiet while the
 * code itself sets them.
 */
#include "tables/ui/Qor_CLP_GHS_SaetzeDlg.h"

#include "controls/InfoLabel.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/FrameLayout.h"
#include "tables/Qor_CLP_GHS_Saetze.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>

#include <vector>

namespace {

std::unique_ptr<TDlgCLP_GHS_Saetze>& SaetzeForm()
{
    // One form is made at the first Execute and reused until FreeForm, so control states outlive a
    // run unless Run resets them. Form() gives null before and after that.
    static std::unique_ptr<TDlgCLP_GHS_Saetze> form;
    return form;
}

// Gives null for an index outside the list, such as -1 for no selection, which callers treat as no
// sentence.
const TGHSSatz* SatzOf(const TDataComboBox* Box, int32_t Index)
{
    if (Index < 0 || Index >= Box->Items().Count())
        return nullptr;
    return static_cast<const TGHSSatz*>(Box->Items().Objects(Index));
}

// A parameter may hold none of the characters that end or split a reference.
QString ZusatzClean(QString Text)
{
    Text.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char('|'));
    return Text;
}

TImgButton* MakeSatzButton(QWidget* Parent, const QString& Caption, int32_t X, int32_t Y)
{
    auto* button = new TImgButton(Parent);
    button->SetCaption(Caption);
    button->setGeometry(Scaled(X, Y, 100, 26));
    return button;
}

} // namespace

// Replaceable, so a run can be answered without a visible window. When it is empty, Run returns
// false as if the dialog had been rejected.
std::function<int32_t(TDlgCLP_GHS_Saetze* Form)> TDlgCLP_GHS_Saetze::RunModal = [](TDlgCLP_GHS_Saetze* Form) {
    return Form->exec();
};

TDlgCLP_GHS_Saetze::TDlgCLP_GHS_Saetze(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("DlgCLP_GHS_Saetze"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContext", HelpCtx::GHSSatzVariable);
    setFixedSize(ScaleDpi(460), ScaleDpi(300));

    PnHSaetze = MakePanel(this, 8, 8, 220, 24);
    RBHSaetze = MakeRadio(PnHSaetze, QStringLiteral("H-Sätze"), 0, 2, 90);
    RBHSaetze->setChecked(true);
    RBEUHSaetze = MakeRadio(PnHSaetze, QStringLiteral("EUH-Sätze"), 100, 2, 100);
    PnKategorien = MakePanel(this, 8, 36, 444, 26);
    RBAlleKategorien = MakeRadio(PnKategorien, QStringLiteral("Alle Kategorien"), 0, 3, 120);
    RBAlleKategorien->setChecked(true);
    RBNurKategorie = MakeRadio(PnKategorien, QStringLiteral("Nur"), 130, 3, 50);
    CBKategorien = new TDataComboBox(PnKategorien);
    CBKategorien->SetStyle(csDropDownList);
    CBKategorien->setGeometry(Scaled(184, 1, 130, 22));
    CBSaetze = new TDataComboBox(this);
    CBSaetze->SetStyle(csOwnerDrawFixed);
    CBSaetze->setGeometry(Scaled(8, 68, 130, 22));
    TxtSatz = new TInfoLabel(this);
    TxtSatz->SetWordWrap(true);
    TxtSatz->SetLayout(tlTop);
    TxtSatz->setGeometry(Scaled(146, 68, 306, 120));
    for (size_t i = 0; i < 2; ++i) {
        PnZusatz[i] = MakePanel(this, 8, 196 + int32_t(i) * 28, 444, 26);
        LbZusatz[i] = MakeLabel(PnZusatz[i], QString(), 0, 4, 200);
        EdtZusatz[i] = new QLineEdit(PnZusatz[i]);
        EdtZusatz[i]->setGeometry(Scaled(204, 0, 240, 22));
        QObject::connect(EdtZusatz[i], &QLineEdit::textChanged, this, [this, i] { ZusatzEdited(i); });
    }
    BtnUebernehmen = MakeSatzButton(this, QStringLiteral("Übernehmen"), 132, 264);
    BtnUebernehmen->ModalResult = mrDlgYes;
    BtnVerwerfen = MakeSatzButton(this, QStringLiteral("Verwerfen"), 240, 264);
    BtnVerwerfen->ModalResult = mrDlgNo;
    BtnHilfe = MakeSatzButton(this, QStringLiteral("Hilfe"), 348, 264);
    QObject::connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { done(mrDlgYes); });
    QObject::connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { done(mrDlgNo); });
    QObject::connect(BtnHilfe, &QPushButton::clicked, this, [] {
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(HelpCtx::GHSSatzVariable);
    });

    // The categories come first because FillSaetze may filter by the one selected there.
    for (TMyRadioButton* radio : {RBHSaetze, RBEUHSaetze})
        QObject::connect(radio, &QRadioButton::clicked, this, [this] {
            if (FUpdating)
                return;
            FillKategorien();
            FillSaetze();
        });
    for (TMyRadioButton* radio : {RBAlleKategorien, RBNurKategorie})
        QObject::connect(radio, &QRadioButton::clicked, this, [this] {
            if (FUpdating)
                return;
            CBKategorien->setEnabled(RBNurKategorie->isChecked());
            FillSaetze();
        });
    CBKategorien->OnChange = [this](QObject*) {
        if (!FUpdating)
            FillSaetze();
    };
    CBSaetze->OnChange = [this](QObject*) {
        if (!FUpdating)
            SetAktSatz(SatzOf(CBSaetze, CBSaetze->ItemIndex()));
    };
    CBSaetze->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        TCanvas* canvas = CBSaetze->Canvas();
        const TGHSSatz* satz = SatzOf(CBSaetze, Index);
        if (!canvas || !satz)
            return;
        QPainter* p = canvas->Handle();
        const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
        p->fillRect(r, ToQColor(canvas->BrushColor));
        p->setPen(ToQColor(canvas->Font.Color));
        p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    satz->gsCode);
        // Moving through the open list previews the highlighted sentence without making it
        // current; FAktSatz changes only in OnChange.
        if ((State & odSelected) && CBSaetze->DroppedDown())
            UpdatePreview(satz);
    };
}

TDlgCLP_GHS_Saetze::~TDlgCLP_GHS_Saetze() = default;

TDlgCLP_GHS_Saetze* TDlgCLP_GHS_Saetze::Form()
{
    return SaetzeForm().get();
}

void TDlgCLP_GHS_Saetze::FreeForm()
{
    SaetzeForm().reset();
}

bool TDlgCLP_GHS_Saetze::Execute(QString& Text, bool HSaetze)
{
    if (!SaetzeForm())
        SaetzeForm() = std::make_unique<TDlgCLP_GHS_Saetze>();
    return SaetzeForm()->Run(Text, HSaetze);
}

bool TDlgCLP_GHS_Saetze::Run(QString& Text, bool HSaetze)
{
    FH_Saetze = HSaetze;
    const bool aendern = !Text.isEmpty();
    setWindowTitle(
        HSaetze ? (aendern ? QStringLiteral("H- bzw. EUH-Satz ändern ...")
                           : QStringLiteral("H- bzw. EUH-Satz einfügen ..."))
                : (aendern ? QStringLiteral("P-Satz ändern ...") : QStringLiteral("P-Satz einfügen ...")));
    {
        TFlagGuard guard(FUpdating);
        RBAlleKategorien->setChecked(true);
        CBKategorien->setEnabled(false);
        PnHSaetze->setVisible(HSaetze);
        // The form is reused, so parameters of the previous run must not leak into this one.
        FZusatz = {};
        QString code;
        if (aendern) {
            // Drops the first and the last character unchecked, so a non-empty Text has to be a
            // complete reference with its brackets.
            const QString inner = Text.mid(1, Text.size() - 2);
            const QStringList parts = inner.split(QLatin1Char('|'));
            code = parts.value(0);
            FZusatz[0] = ZusatzClean(parts.value(1)).trimmed();
            // Everything after the second bar is joined into the second parameter: [X|a|b|c] gives
            // "a" and "bc". Missing parts come out empty.
            FZusatz[1] = ZusatzClean(parts.mid(2).join(QString())).trimmed();
        }
        // setText triggers ZusatzEdited, which stores nothing under the guard; FZusatz already
        // holds the values.
        for (size_t i = 0; i < 2; ++i)
            EdtZusatz[i]->setText(FZusatz[i]);
        SetAktSatz(code.isEmpty() ? nullptr : FindGHSSatz(code));
        // With no current sentence the choice between H and EUH stays as the last run left it.
        if (HSaetze && FAktSatz) {
            RBEUHSaetze->setChecked(FAktSatz->gsCode.startsWith(QLatin1Char('E')));
            RBHSaetze->setChecked(FAktSatz->gsCode.startsWith(QLatin1Char('H')));
        }
    }
    FillKategorien();
    FillSaetze();
    // On rejection Text keeps what the caller passed in.
    if (!RunModal || RunModal(this) != mrDlgYes)
        return false;
    // Accepting without a sentence still counts as success; the caller gets true and an empty
    // Text.
    if (!FAktSatz) {
        Text.clear();
        return true;
    }
    // The sentence, not the typed input, decides how many bars are written. With two parameters
    // and only the first filled the result is [X|a|]; with none, parameters left from another
    // sentence are omitted.
    Text = QLatin1Char('[') + FAktSatz->gsCode;
    if (FAktSatz->gsParams >= 1)
        Text += QLatin1Char('|') + FZusatz[0];
    if (FAktSatz->gsParams >= 2)
        Text += QLatin1Char('|') + FZusatz[1];
    Text += QLatin1Char(']');
    return true;
}

void TDlgCLP_GHS_Saetze::FillKategorien()
{
    TFlagGuard guard(FUpdating);
    CBKategorien->Items().Clear();
    const std::vector<int32_t> numbers = !FH_Saetze                 ? std::vector<int32_t>{1, 2, 3, 4, 5}
                                         : RBEUHSaetze->isChecked() ? std::vector<int32_t>{0, 2, 4}
                                                                    : std::vector<int32_t>{2, 3, 4};
    int32_t select = 0;
    for (const int32_t n : numbers) {
        // The count before adding is the index the new item gets: for EUH, category 4 is third in
        // the list and yields 2. A category that is not listed leaves the first item selected.
        if (FAktSatz && FAktSatz->gsKategorie == n)
            select = CBKategorien->Items().Count();
        // The number itself travels in the object pointer, and FillSaetze reads it back through
        // Values; item index and category number differ.
        CBKategorien->Items().AddObject(QStringLiteral("Kategorie %1").arg(n),
                                        reinterpret_cast<void*>(intptr_t(n)));
    }
    CBKategorien->SetItemIndex(select);
}

void TDlgCLP_GHS_Saetze::FillSaetze()
{
    TFlagGuard guard(FUpdating);
    // Minus one stands for no filter, as 0 is a category of its own among the EUH sentences.
    const int32_t kategorie =
        RBAlleKategorien->isChecked() ? -1 : CBKategorien->Values(CBKategorien->ItemIndex());
    const TGHSSaetze& katalog =
        FH_Saetze ? (RBEUHSaetze->isChecked() ? static_cast<const TGHSSaetze&>(EUHSaetze) : HSaetze)
                  : PSaetze;
    katalog.FillStrings(CBSaetze->Items(), kategorie);
    // The filtered list need not contain the current sentence. FAktSatz is kept all the same, so
    // the preview stays and accepting still writes that sentence.
    CBSaetze->SetItemIndex(FAktSatz ? CBSaetze->Items().IndexOfObject(FAktSatz) : -1);
}

QString TDlgCLP_GHS_Saetze::PreviewText(const TGHSSatz* Satz, const std::array<QString, 2>& Zusatz)
{
    if (!Satz)
        return QString();
    QString text = Satz->gsSatz;
    text.remove(QChar(0x00A6));
    for (int32_t i = 0; i < 2; ++i) {
        const qsizetype at = text.indexOf(QStringLiteral("%s"));
        if (at < 0)
            break;
        if (Satz->gsParams > i && !Zusatz[size_t(i)].isEmpty())
            text.replace(at, 2, Zusatz[size_t(i)]);
        else if (at > 0 && text[at - 1] == QLatin1Char('/'))
            text.remove(at - 1, 3);
        else
            text.replace(at, 2, QStringLiteral("???"));
    }
    return text;
}

void TDlgCLP_GHS_Saetze::UpdatePreview(const TGHSSatz* Satz)
{
    TxtSatz->SetCaption(PreviewText(Satz, FZusatz));
}

// Null empties the preview and hides both parameter rows. FZusatz is left alone, so typed
// parameters carry over when another sentence is chosen.
void TDlgCLP_GHS_Saetze::SetAktSatz(const TGHSSatz* Satz)
{
    FAktSatz = Satz;
    UpdatePreview(Satz);
    PnZusatz[0]->setVisible(Satz && Satz->gsParams >= 1);
    PnZusatz[1]->setVisible(Satz && Satz->gsParams >= 2);
    if (Satz) {
        LbZusatz[0]->setText(Satz->gsZusatz1 + QLatin1Char(':'));
        LbZusatz[1]->setText(Satz->gsZusatz2 + QLatin1Char(':'));
    }
}

void TDlgCLP_GHS_Saetze::ZusatzEdited(size_t Index)
{
    // The cursor is worked out before setText, which would move it to the end: in "ab|c" with the
    // cursor at 3, one character before it is dropped, giving 2. setText emits textChanged again,
    // and that nested call stores the cleaned text, hence the return.
    QLineEdit* edit = EdtZusatz[Index];
    const QString clean = ZusatzClean(edit->text());
    if (clean != edit->text()) {
        // Brackets and bars, typed or pasted, would end or split the reference.
        const int cursor =
            edit->cursorPosition() - int(edit->text().left(edit->cursorPosition()).size() -
                                         ZusatzClean(edit->text().left(edit->cursorPosition())).size());
        edit->setText(clean);
        edit->setCursorPosition(cursor);
        return;
    }
    if (FUpdating)
        return;
    // Only the stored value is trimmed; the edit keeps its spaces, so a blank typed between two
    // words is not swallowed.
    FZusatz[Index] = clean.trimmed();
    UpdatePreview(FAktSatz);
}
