/*
 * Builds one of two label sheets ready to paint and enters its layout, field list and area service
 * in the program's global design state. The constructor first writes the label grid into the
 * sheet, then InitLayout creates the layout and ties it to the sheet and the services, and last
 * the fields go onto the layer of the first label. Lengths are tenths of a millimetre. The
 * destructor clears the global entries whatever they hold, so two scenes must not live at the same
 * time.
 */
#include "SheetScene.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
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
#include <tuple>
#include <vector>

namespace {

using bench::TBenchFelder;

struct TScene final : TSheetScene
{
    // The services point to Felder and the layout to FBlatt, so both are declared before Layout
    // and outlive it.
    TBenchFelder Felder;
    TEtikettenBlatt FBlatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    TQorPainter FPainter{nullptr};

    explicit TScene(bool Barcodes)
    {
        if (Barcodes) {
            InitBarcodes();
            return;
        }
        TEtikettenInfo& E = *FBlatt.FEtikett1;
        E.FBreite = 381;
        E.FHoehe = 212;
        E.FSpalten = 5;
        E.FReihen = 13;
        E.FHorzAbst = 25;
        E.FVertAbst = 0;
        // What the grid leaves free is split evenly: (2100 - 1905 - 100) / 2 = 47.5 on the left
        // and (2970 - 2756) / 2 = 107 on top.
        E.FRandLinks = (2100 - 5 * 381 - 4 * 25) / 2.0f;
        E.FRandOben = (2970 - 13 * 212) / 2.0f;
        InitLayout();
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
        // The local array hides the member of the same name, hence this->Felder below.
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
        AnsichtOptionen().SchnittMarken = true;
        AnsichtOptionen().SchnittLinien = true;
    }
    void InitLayout()
    {
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        SetLayout(Layout.get());
        Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
        // These are plain pointers into the scene, which is why the destructor has to empty them.
        DesignServices() = TDesignServices{&Felder, Bereiche.get(), nullptr, nullptr};
        Layout->FEtikettenBlatt = &FBlatt;
        Layout->SetEtikett(true);
    }

    void InitBarcodes()
    {
        TEtikettenInfo& E = *FBlatt.FEtikett1;
        E.FBreite = 700;
        E.FHoehe = 370;
        E.FSpalten = 3;
        E.FReihen = 8;
        E.FRandLinks = 0;
        // 8 x 370 = 2960 leaves 10 of the sheet's 2970, half of it above the first row.
        E.FRandOben = 5;
        InitLayout();
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        TLayer* Layer = Layout->GetEtikett1()->Layers()->AktLayer();
        // The fields stay apart on the 700 wide label: the bars span 30 to 430, the QR code 450 to
        // 680.
        auto* Ean = new TFeldStrichcode(Bereich, nullptr, 30, 140);
        // The last digit is the EAN-13 check digit: 20 + 3 x 23 = 89, and 1 more makes 90.
        Ean->SetText(QStringLiteral("4006381333931"));
        auto* Qr = new TFeld2DBarcode(Bereich, nullptr, 450, 20);
        Qr->SetText(QStringLiteral("Etikett 4006381333931"));
        for (const auto& [Feld, W, H] : {std::tuple<TFeldBasis*, float, float>{Ean, 400, 210}, {Qr, 230, 230}}) {
            Feld->SetWidth(W);
            Feld->SetHeight(H);
            Felder.Add(Feld);
            Layer->AddFeld(Feld);
        }
    }

    TEtikettenBlatt& Blatt() override { return FBlatt; }
    TLayoutBereich* Bereich() override { return Layout->GetLayoutEtikett1(); }
    TQorPainter& Painter() override { return FPainter; }
    ~TScene() override
    {
        // The layout leaves the global state before it is destroyed; the services are cleared
        // afterwards, so they can still be reached while it is torn down.
        SetLayout(nullptr);
        Layout.reset();
        DesignServices() = TDesignServices{};
    }
};

} // namespace

std::unique_ptr<TSheetScene> NewSheetScene()
{
    return std::make_unique<TScene>(false);
}

std::unique_ptr<TSheetScene> NewBarcodeSheetScene()
{
    return std::make_unique<TScene>(true);
}
