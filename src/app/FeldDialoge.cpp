#include "app/FeldDialoge.h"

#include "document/FeldBasis.h"

#include <array>

namespace {

std::array<TFeldDialog, FeldTypeCount>& Dialoge()
{
    static std::array<TFeldDialog, FeldTypeCount> Table;
    return Table;
}

} // namespace

void RegisterFeldDialog(TFeldType FeldType, TFeldDialog Dialog)
{
    if (size_t(FeldType) < Dialoge().size())
        Dialoge()[size_t(FeldType)] = std::move(Dialog);
}

const TFeldDialog* FeldDialog(TFeldType FeldType)
{
    if (size_t(FeldType) >= Dialoge().size())
        return nullptr;
    const TFeldDialog& D = Dialoge()[size_t(FeldType)];
    return D.Execute ? &D : nullptr;
}
