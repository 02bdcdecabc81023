// The field list of a benchmark scene: owns the fields it is given and numbers them.
#pragma once

#include "document/DesignState.h"
#include "document/FeldBasis.h"

#include <memory>
#include <vector>

namespace bench {

class TBenchFelder final : public TFelderService
{
public:
    std::vector<std::unique_ptr<TFeldBasis>> Owned;
    void Add(TFeldBasis* Feld) override
    {
        if (Feld->ID() <= 0)
            Feld->SetID(int32_t(Owned.size()) + 1);
        Owned.emplace_back(Feld);
    }
    void Delete(TFeldBasis*) override {}
    TFeldBasis* Find(int32_t) const override { return nullptr; }
    TFeldBasis* CopyFeld(const TFeldBasis*, float, float) override { return nullptr; }
    TInspektorNode* GetTypeNode(int32_t) const override { return nullptr; }
};

} // namespace bench
