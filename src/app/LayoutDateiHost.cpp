// The layout file host's defaults that reach the property panel.
#include "app/LayoutDatei.h"

#include "properties/Qor_Eigenschaften.h"

TPropGroupStates TLayoutDateiHost::PropGroupStates() const
{
    return FieldProps().GroupStates();
}

void TLayoutDateiHost::SetPropGroupStates(const TPropGroupStates& States)
{
    FieldProps().ApplyGroupStates(States);
}
