/*
 * Hands the grid a raw pointer to each item, in the order of FItems.
 */
#include "controls/BitmapGrid.h"
#include "fields/PassepartoutFormen.h"

void TPassepartoutFormen::FillBitmapGrid(TBitmapGrid& Grid) const
{
    std::vector<void*> list;
    list.reserve(FItems.size());
    for (const auto& item : FItems)
        list.push_back(item.get());
    Grid.Fill(list);
}
