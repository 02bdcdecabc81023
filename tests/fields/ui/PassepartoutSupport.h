#pragma once

// Passe-partout dialog tests: picking a kind in the picker as the user does.

#include "controls/BitmapGrid.h"
#include "fields/PassepartoutFormen.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace PassepartoutSupport {

// Scrolls to the kind's cell and clicks it.
inline void PickKind(TBitmapGrid* Grid, TPassepartoutTyp Kind)
{
    const auto wanted = reinterpret_cast<intptr_t>(PassepartoutFormen().GetForm(Kind));
    for (int32_t row = 0; row < Grid->RowCount(); ++row)
        for (int32_t col = 0; col < Grid->ColCount(); ++col)
            if (Grid->GetData(col, row) == wanted) {
                Grid->SetTopRow(row);
                const TRect r = Grid->CellRect(col, row);
                QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {},
                                  QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                return;
            }
    ADD_FAILURE() << "kind " << int(Kind) << " not in the picker";
}

} // namespace PassepartoutSupport
