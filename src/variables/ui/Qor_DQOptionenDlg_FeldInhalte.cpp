// The grid of the page "Feldinhalte anpassen": per data field its prefix, text part and suffix,
// and the first record's value as they change it.

#include "variables/ui/Qor_DQOptionenDlg.h"

#include "controls/InputGrid.h"
#include "controls/InputGridEditors.h"
#include "foundation/DynStringTabs.h"
#include "platform/win/QtTypes.h"
#include "properties/FeldDlgBasis.h"
#include "variables/Seriendruck.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

namespace {

// The values are column numbers: BuildFeldInhalte adds the columns in the order of its Spalten
// array, and the grid callbacks compare ACol with these names. A new column must therefore go in
// at the same place in both lists; fsFunktion is 2, the third entry, the one of kind gctButton.
enum TFeldInhaltSpalte : int32_t
{
    fsName,
    fsPraefix,
    fsFunktion,
    fsTextteil,
    fsSuffix,
    fsErgebnis
};

// The pictures of the function button: change the function under the caret, insert one.
constexpr int32_t BildFunktionAendern = 229;
constexpr int32_t BildFunktionEinfuegen = 230;

} // namespace

// The callbacks serve the cells from FPraefixe, FTextteile and FSuffixe and write edits back
// there, so FSD is not changed by typing in the grid. A grid row number is also the field index in
// all three lists.
TInputGrid* TDlgDQOptionen::BuildFeldInhalte(QWidget* Page)
{
    IGFeldInhalte = new TInputGrid(Page);
    IGFeldInhalte->setObjectName(QStringLiteral("IGFeldInhalte"));
    const struct
    {
        TGridColumnType Kind;
        const char16_t* Caption;
        int32_t Width;
    } Spalten[] = {
        {gctFixText, u"Feldname", 110}, {gctEditText, u"Präfixtext", 90}, {gctButton, u"", 24},
        {gctEditText, u"Textteil", 130}, {gctEditText, u"Suffixtext", 90}, {gctFixText, u"Ergebnis", 140},
    };
    IGFeldInhalte->Columns().BeginUpdate();
    for (const auto& S : Spalten) {
        TGridColumn* C = IGFeldInhalte->Columns().Add();
        C->SetGridColType(S.Kind);
        C->SetCaption(QString::fromUtf16(S.Caption));
        C->SetWidth(S.Width);
    }
    TGridColumn* Funktion = IGFeldInhalte->Columns().Items(fsFunktion);
    Funktion->SetEnabledIndex(BildFunktionEinfuegen);
    Funktion->SetDisabledIndex(BildFunktionEinfuegen);
    // Without a text-function dialog the button would have nothing to open, so its column is
    // hidden.
    Funktion->SetVisible(TextFunctionDialogSet());
    IGFeldInhalte->Columns().EndUpdate();
    IGFeldInhalte->SetOptions(DefaultInputGridOptions | igoTabs);
    IGFeldInhalte->SetEnabledImages(TFeldDlgBasis::MenuImages());

    // the caret of the text-part editor decides what the function button does
    if (auto* Edit = qobject_cast<QLineEdit*>(IGFeldInhalte->EditorOf(gctEditText)->Window())) {
        // Both signals are needed: moving the caret changes no text, and the Delete key changes
        // the text while the caret stays where it is. Either can put another function under the
        // caret.
        const auto Follow = [this] { FindFeldInhaltFunction(IGFeldInhalte->Row()); };
        QObject::connect(Edit, &QLineEdit::cursorPositionChanged, IGFeldInhalte, Follow);
        QObject::connect(Edit, &QLineEdit::textChanged, IGFeldInhalte, Follow);
    }
    // FInsPos0 and FPart0Param describe one row at a time, so they have to be found again as soon
    // as another row is entered.
    IGFeldInhalte->OnRowEnter = [this](TInputGrid*, int32_t ARow, void*) { FindFeldInhaltFunction(ARow); };
    IGFeldInhalte->OnGetValue = [this](TInputGrid* Grid, int32_t ACol, int32_t ARow, void*, int32_t& Value,
                                       bool& OK) {
        if (ACol != fsFunktion)
            return;
        OK = true;
        // FPart0Param belongs to the current row, so the other rows show the insert picture even
        // if their text part contains functions.
        Value = ARow == Grid->Row() && !FPart0Param.isEmpty() ? BildFunktionAendern : BildFunktionEinfuegen;
    };
    IGFeldInhalte->OnBtnClick = [this](TInputGrid*, int32_t ACol, int32_t ARow, void*, QString&) {
        if (ACol == fsFunktion)
            EditFeldInhaltFunction(ARow);
    };

    IGFeldInhalte->OnGetText = [this](TInputGrid*, int32_t ACol, int32_t ARow, void*, QString& Text, bool& OK) {
        // Only the length of FPraefixe is tested, yet the same index goes into FTextteile and
        // FSuffixe: the three lists must stay equally long.
        if (ARow < 0 || ARow >= FPraefixe.size())
            return;
        OK = true;
        switch (ACol) {
        case fsName:
            if (const TSDFieldInfo* F = FSD.GetFieldInfo(ARow))
                Text = F->FieldName();
            break;
        case fsPraefix:
            Text = FPraefixe.at(ARow);
            break;
        case fsTextteil:
            Text = FTextteile.at(ARow);
            break;
        case fsSuffix:
            Text = FSuffixe.at(ARow);
            break;
        case fsErgebnis:
            Text = FeldInhaltErgebnis(ARow);
            break;
        default:
            OK = false;
        }
    };
    IGFeldInhalte->OnSetText = [this](TInputGrid* Grid, int32_t ACol, int32_t ARow, void*, const QString& Value,
                                      bool& Accept) {
        if (ARow < 0 || ARow >= FPraefixe.size())
            return;
        Accept = true;
        if (ACol == fsPraefix)
            FPraefixe[ARow] = Value;
        else if (ACol == fsSuffix)
            FSuffixe[ARow] = Value;
        else if (ACol == fsTextteil)
            FTextteile[ARow] = Value;
        // The whole viewport is repainted because fsErgebnis is worked out from the three edited
        // parts and would otherwise still show the old result.
        Grid->viewport()->update();
    };
    // the braces and bars of the text functions come from the function editor, not the keyboard
    IGFeldInhalte->OnKeyPress = [](TInputGrid* Grid, QChar& Key) {
        if (Grid->Col() == fsTextteil && (Key == u'{' || Key == u'}' || Key == u'|'))
            Key = QChar();
    };
    return IGFeldInhalte;
}

// Sets FInsPos0 and FPart0Param for Row, which the button picture and EditFeldInhaltFunction then
// use. A Row outside the list reads as an empty text.
void TDlgDQOptionen::FindFeldInhaltFunction(int32_t Row)
{
    QString Text = FTextteile.value(Row);
    int32_t Caret = int32_t(Text.size());
    TGridEditor* Editor = IGFeldInhalte->InplaceEditor();
    auto* Edit = Editor ? qobject_cast<QLineEdit*>(Editor->Window()) : nullptr;
    // While the user types, the editor is ahead of FTextteile, so its text and caret count. Prefix
    // and suffix are edited with the same editor type, hence the test for column and row.
    if (Edit && IGFeldInhalte->EditCol() == fsTextteil && IGFeldInhalte->EditRow() == Row) {
        Text = Edit->text();
        Caret = Edit->cursorPosition();
    }
    TextFunctionAt(Text, Caret, FInsPos0, FPart0Param);
    IGFeldInhalte->viewport()->update(ToQRect(IGFeldInhalte->CellRect(fsFunktion, Row)));
}

// Works at the position and on the function that FindFeldInhaltFunction found last, so that call
// must have been made for the same Row. Cancelling the dialog leaves the list as it was.
void TDlgDQOptionen::EditFeldInhaltFunction(int32_t Row)
{
    if (Row < 0 || Row >= FTextteile.size())
        return;
    QString Text = FTextteile.at(Row);
    int32_t Caret = -1;
    if (!EditTextFunction(ErsterWert(Row), Text, FInsPos0, FPart0Param, Caret))
        return;
    FTextteile[Row] = Text;
    // back into the text part, the caret after the changed function
    QMetaObject::invokeMethod(
        IGFeldInhalte,
        [this, Row, Caret] {
            // This runs queued, after the button click has been dealt with, so that the click
            // cannot take the focus away again.
            IGFeldInhalte->FocusCell(fsTextteil, Row);
            TGridEditor* Editor = IGFeldInhalte->InplaceEditor();
            if (auto* Edit = Editor ? qobject_cast<QLineEdit*>(Editor->Window()) : nullptr) {
                Edit->deselect();
                // Caret is -1 unless the changed function has an empty text to fill in; then the
                // caret goes to the end.
                Edit->setCursorPosition(Caret >= 0 ? Caret : int32_t(Edit->text().size()));
            }
            FindFeldInhaltFunction(Row);
            IGFeldInhalte->viewport()->update();
        },
        Qt::QueuedConnection);
}

// The edited parts go into a temporary TSDFieldInfo, so the preview follows the grid while the
// field in FSD keeps its own parts.
QString TDlgDQOptionen::FeldInhaltErgebnis(int32_t Row) const
{
    TSDFieldInfo Info(QString(), Row);
    Info.FPraefix = FPraefixe.value(Row);
    Info.FTextteil = FTextteile.value(Row);
    Info.FSuffix = FSuffixe.value(Row);
    return Info.ChangeValue(ErsterWert(Row));
}

QString TDlgDQOptionen::ErsterWert(int32_t Row) const
{
    // as read, before the field's own parts change it
    const TSeriendruckInfo& Sd = FSD;
    // Without records there is no first row, and the preview then shows what the parts make of an
    // empty value.
    const TDynStringRow* Erster = Sd.RecordCount() > 0 ? Sd.GetRow(0) : nullptr;
    return Erster ? Erster->Col(Row) : QString();
}
