/*
 * Lists the symbols whose transport flag matches the field's and marks the chosen ones as
 * selected; a null view is left alone, and without GHSSymbole the view ends up empty.
 */
#include "controls/PictureView.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"

void TFeldCLP_GHS::FillSymbolListe(TPictureView* View) const
{
    if (!View)
        return;
    View->BeginUpdate();
    View->Clear();
    for (int32_t i = 0; GHSSymbole && i < GHSSymbole->Count(); ++i) {
        TGHSSymbol* symbol = GHSSymbole->GetItem(i);
        if (symbol->IsTransport() != FTransport)
            continue;
        const int32_t index = View->AddItem(symbol);
        if (IsSymbolSelected(symbol->ID()))
            View->SetSelected(index, true);
    }
    View->EndUpdate();
}
