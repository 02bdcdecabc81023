#include "SheetScene.h"

#include "document/DesignState.h"
#include "document/FeldFlaeche.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "graphics/BlendFill.h"
#include "fills/Fuellungen.h"
#include "document/EtikettenBlatt.h"
#include "printing/QorPainter.h"

#include "../BenchFelder.h"

#include <memory>
#include <vector>

namespace {

using bench::TBenchFelder;

struct TScene final : TSheetScene
{
    TBenchFelder Felder;
    TEtikettenBlatt FBlatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    TQorPainter FPainter{nullptr};

    TScene()
    {
        TEtikettenInfo& E = *FBlatt.FEtikett1;
        E.FBreite = 381;
        E.FHoehe = 212;
        E.FSpalten = 5;
        E.FReihen = 13;
        E.FHorzAbst = 25;
        E.FVertAbst = 0;
        E.FRandLinks = (2100 - 5 * 381 - 4 * 25) / 2.0f;
        E.FRandOben = (2970 - 13 * 212) / 2.0f;
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        SetLayout(Layout.get());
        Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices() = TDesignServices{&Felder, Bereiche.get(), nullptr, nullptr};
        Layout->FEtikettenBlatt = &FBlatt;
        Layout->SetEtikett(true);
        Layout->FFuellZugabe = 10;
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        Bereich->SetFuellung(std::make_unique<TFillInfo>(bfVert, 0xFFFFF0C0, 0xFFC0E0FF, true, frtNone));
        TLayer* Layer = Layout->GetEtikett1()->Layers()->AktLayer();
        const float W = Bereich->Breite(), H = Bereich->Hoehe();
        const struct
        {
            float X, Y, W, H, Winkel;
        } Felder[] = {
            {20, 20, W / 2, H / 3, 0}, {W / 2, H / 2, W / 3, H / 3, 30}, {30, H * 2 / 3, W - 60, 30, 0}};
        for (const auto& F : Felder) {
            auto* Feld = new TFeldFlaeche();
            Feld->SetBereich(Bereich);
            Feld->SetPosX(F.X);
            Feld->SetPosY(F.Y);
            Feld->SetWidth(F.W);
            Feld->SetHeight(F.H);
            Feld->SetDoOuterFill(true);
            if (F.Winkel != 0)
                Feld->SetFldAngle(F.Winkel);
            this->Felder.Add(Feld);
            Layer->AddFeld(Feld);
        }
        AktBereich = nullptr;
        AnsichtOptionen().SchnittMarken = true;
        AnsichtOptionen().SchnittLinien = true;
    }
    TEtikettenBlatt& Blatt() override { return FBlatt; }
    TLayoutBereich* Bereich() override { return Layout->GetLayoutEtikett1(); }
    TQorPainter& Painter() override { return FPainter; }
    ~TScene() override
    {
        AktBereich = nullptr;
        SetLayout(nullptr);
        Layout.reset();
        DesignServices() = TDesignServices{};
    }
};

} // namespace

std::unique_ptr<TSheetScene> NewSheetScene()
{
    return std::make_unique<TScene>();
}
