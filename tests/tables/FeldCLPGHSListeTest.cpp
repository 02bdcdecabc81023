/*
 * Checks that FillSymbolListe replaces a view's tiles with the symbols of the field's current kind
 * and marks those the field has selected.
 */
#include "TestSupport.h"

#include "controls/PictureView.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "tables/Qor_FeldCLP_GHS.h"

#include <gtest/gtest.h>

#include <vector>

namespace FeldCLPGHSListeTest {

namespace {

std::vector<int32_t> SelectedIDs(const TPictureView& View)
{
    std::vector<int32_t> R;
    for (int32_t I = 0; I < View.Count(); ++I)
        if (View.Selected(I))
            R.push_back(static_cast<TGHSSymbol*>(View.Item(I))->ID());
    return R;
}

} // namespace

TEST(FeldCLPGHSListe, FillsTheTilesOfTheFieldsKindWithItsOwnSelected)
{
    TFeldCLP_GHS Feld;
    for (int32_t ID : {7, 2, 1300})
        Feld.SelectSymbol(GHSSymbole->FindSymbol(ID));
    TPictureView View;
    // This selected leftover tile must be gone after the fill, together with its selection.
    int Alt = 0;
    View.AddItem(&Alt);
    View.SetSelected(0, true);

    Feld.FillSymbolListe(&View);
    EXPECT_EQ(View.Count(), 9);
    EXPECT_EQ(SelectedIDs(View), (std::vector<int32_t>{2, 7}));
    EXPECT_EQ(static_cast<TGHSSymbol*>(View.Item(0))->ID(), 1);
    // Zero shows that no update begun on the view was left open.
    EXPECT_EQ(View.UpdateCount(), 0);

    Feld.FTransport = true;
    Feld.FillSymbolListe(&View);
    EXPECT_EQ(View.Count(), 22);
    EXPECT_EQ(SelectedIDs(View), std::vector<int32_t>{1300});
}

} // namespace FeldCLPGHSListeTest
