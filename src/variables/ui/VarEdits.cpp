/*
 * Carries variables and their choices between the model and the edits. Filling and reading back
 * come in pairs: choices travel as row captions, while prompts travel as variable pointers in the
 * row data, so the order of the rows becomes the order in the model. Each function does nothing
 * when its widget is null.
 */
#include "variables/ui/VarEdits.h"

#include "foundation/widgets/MyExtMaskEdit.h"
#include "foundation/widgets/MyListView.h"
#include "variables/VarZaehler.h"
#include "variables/Variablen.h"

#include <vector>

void SetMaskEdit(const TVarZaehler& Zaehler, TMyExtMaskEdit* MaskEdit)
{
    if (!MaskEdit)
        return;
    MaskEdit->SetMaskType(mtMaske);
    MaskEdit->SetEditMask(Zaehler.EditMask());
}

void FillListView(const TVarAbfrageListe& Liste, TMyListView* ListView)
{
    if (!ListView)
        return;
    TMyListItems* Items = ListView->Items();
    Items->BeginUpdate();
    Items->Clear();
    for (const QString& s : Liste.Vorgaben())
        Items->Add()->SetCaption(s);
    Items->EndUpdate();
}

// Replaces the whole list by the captions in row order, empty captions and duplicates included.
void SetVorgaben(TVarAbfrageListe& Liste, TMyListView* ListView)
{
    if (!ListView)
        return;
    QStringList Werte;
    const TMyListItems* Items = ListView->Items();
    for (int32_t i = 0; i < Items->Count(); ++i)
        Werte << Items->Item(i)->Caption();
    Liste.SetVorgaben(Werte);
}

void FillAbfrage(const TVariablen& Liste, TMyListView* ListView)
{
    if (!ListView)
        return;
    TMyListItems* Items = ListView->Items();
    Items->BeginUpdate();
    Items->Clear();
    for (int32_t i = 0; i < Liste.AbfrageCount(); ++i) {
        TVarBasis* V = Liste.Abfrage(i);
        if (!TVariablen::Gefragt(V))
            continue;
        TMyListItem* Item = Items->Add();
        Item->SetCaption(V->Name());
        // The type decides the cast: whatever is not a counter is taken as a TVarAbfrage, so a
        // further kind of prompt would need its own branch here.
        if (V->VarType() == vtZaehler)
            Item->SubItems().Add(static_cast<TVarZaehler*>(V)->Abfragetext());
        else
            Item->SubItems().Add(static_cast<TVarAbfrage*>(V)->AbfrageText());
        Item->SubItems().Add(V->VarTypeName());
        // The row only refers to the variable, so the variable must exist for as long as
        // UpdateAbfrage may read the row.
        Item->SetData(V);
    }
    Items->EndUpdate();
}

void UpdateAbfrage(TVariablen& Liste, TMyListView* ListView)
{
    if (!ListView)
        return;
    const TMyListItems* Items = ListView->Items();
    std::vector<TVarBasis*> Rows;
    // Casts back to the type FillAbfrage stored, so only rows filled there may be in the list.
    // Rows moved to the order C, A, B are handed over in just that order.
    for (int32_t i = 0; i < Items->Count(); ++i)
        Rows.push_back(static_cast<TVarBasis*>(Items->Item(i)->Data()));
    Liste.UpdateAbfrage(Rows);
}
