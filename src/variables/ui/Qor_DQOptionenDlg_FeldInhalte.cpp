// The grid of the page "Feldinhalte anpassen": per data field its prefix, text part and suffix,
// and the first record's value as they change it.

#include "variables/ui/Qor_DQOptionenDlg.h"

#include "controls/InputGrid.h"
#include "foundation/DynStringTabs.h"
#include "variables/Seriendruck.h"

#include <QtWidgets/QWidget>

namespace {

enum TFeldInhaltSpalte : int32_t
{
    fsName,
    fsPraefix,
    fsFunktion,
    fsTextteil,
    fsSuffix,
    fsErgebnis
};

} // namespace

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
    IGFeldInhalte->Columns().EndUpdate();
    IGFeldInhalte->SetOptions(DefaultInputGridOptions | igoTabs);

    IGFeldInhalte->OnGetText = [this](TInputGrid*, int32_t ACol, int32_t ARow, void*, QString& Text, bool& OK) {
        if (ARow < 0 || ARow >= FPraefixe.size())
            return;
        OK = true;
        switch (ACol) {
        case fsName:
            if (const TSDFieldInfo* F = SDInfo().GetFieldInfo(ARow))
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
        Grid->viewport()->update();
    };
    // the braces and bars of the text functions come from the function editor, not the keyboard
    IGFeldInhalte->OnKeyPress = [](TInputGrid* Grid, QChar& Key) {
        if (Grid->Col() == fsTextteil && (Key == u'{' || Key == u'}' || Key == u'|'))
            Key = QChar();
    };
    return IGFeldInhalte;
}

QString TDlgDQOptionen::FeldInhaltErgebnis(int32_t Row) const
{
    TSDFieldInfo Info(QString(), Row);
    Info.FPraefix = FPraefixe.value(Row);
    Info.FTextteil = FTextteile.value(Row);
    Info.FSuffix = FSuffixe.value(Row);
    // the first record's value as read, before the field's own parts change it
    const TSeriendruckInfo& Sd = SDInfo();
    const TDynStringRow* Erster = Sd.RecordCount() > 0 ? Sd.GetRow(0) : nullptr;
    return Info.ChangeValue(Erster ? Erster->Col(Row) : QString());
}
