// A layout on an A4 sheet of 3 x 8 labels of 70 x 37 mm, installed as the current layout with its
// region service while it lives.
#pragma once

#include "document/DesignState.h"
#include "document/EtikettenBlatt.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"

#include <memory>

namespace bench {

struct TSheet3x8
{
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
    TLayoutBereichService Bereiche{Layout.get()};

    TSheet3x8()
    {
        TEtikettenInfo& E = *Blatt.FEtikett1;
        E.FBreite = 700;
        E.FHoehe = 370;
        E.FSpalten = 3;
        E.FReihen = 8;
        E.FRandLinks = 0;
        E.FRandOben = 5;
        Layout->SetDefault();
        SetLayout(Layout.get());
        DesignServices().Bereiche = &Bereiche;
        Layout->FEtikettenBlatt = &Blatt;
        Layout->SetEtikett(true);
    }
    ~TSheet3x8()
    {
        SetLayout(nullptr);
        Layout.reset();
        DesignServices().Bereiche = nullptr;
    }
    TSheet3x8(const TSheet3x8&) = delete;
    TSheet3x8& operator=(const TSheet3x8&) = delete;

    TLayoutBereich* Bereich() const { return Layout->GetLayoutEtikett1(); }
    // Puts Feld on the label's current layer.
    void AddFeld(TFeldBasis* Feld) const { Layout->GetEtikett1()->Layers()->AktLayer()->AddFeld(Feld); }
};

} // namespace bench
