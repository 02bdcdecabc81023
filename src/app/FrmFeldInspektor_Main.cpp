// The inspector's connections with the main window.
#include "app/FrmFeldInspektor.h"

#include "app/FraLayer.h"
#include "app/Qor_Main.h"
#include "document/Layer.h"
#include "document/LayerPanel.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"

#include <QtCore/QTimer>

void DockFeldInspektor(TFrmMain* Main)
{
    TFrmFeldInspektor* I = Main ? Main->FeldInspektor() : nullptr;
    if (!I)
        return;
    I->DockToMain(Main->PnFeldInspektor);
    I->SetDocument(Main->Document());
    // The window's document reaches the inspector.
    if (TQorDocument* Document = Main->Document())
        Document->Services().Inspector = I;
    I->FOnSelectField = [Main](TFeldBasis* Feld, bool ClearSelBuffer, bool DoEdit) {
        Main->InspectorSelect(Feld, ClearSelBuffer, DoEdit);
    };
    I->OnMainMessage = [Main](uint32_t Msg, bool Post) {
        if (Post)
            QTimer::singleShot(0, Main, [Main, Msg] { Main->WMMainMessage(Msg, nullptr); });
        else
            Main->WMMainMessage(Msg, nullptr);
    };
    if (TUndoRedo* U = I->UndoRedo()) {
        U->OnDeleteLayer = [I](TLayers*, TLayer* Layer, TLayer* NewAktLayer) { I->DeleteLayer(Layer, NewAktLayer); };
        U->OnAddLayer = [I](TLayers*, TLayer* Layer) { I->AddLayer(Layer, nullptr); };
    }
    // Layers made before the inspector existed get their frames now.
    for (int32_t s = 0; s < SeitenPool().Count(); ++s) {
        TLayers* L = SeitenPool().GetSeite(s)->Layers();
        for (int32_t i = 0; L && i < L->Count(); ++i)
            if (TLayer* Layer = L->GetLayer(i); !Layer->Frame()) {
                Layer->SetFrame(CreateFraLayer());
                if (Layer == L->AktLayer() && Layer->Frame())
                    Layer->Frame()->SetActive(true);
            } else {
                Layer->Frame()->SetLayer(Layer); // the state pictures exist now
            }
    }
    if (TLayers* L = TLayers::GetAktLayers())
        L->ShowLayers();
    RefreshFeldInspektor();
}

void RefreshFeldInspektor()
{
    TLayers* L = TLayers::GetAktLayers();
    if (!FrmFeldInspektor() || !L)
        return;
    L->FillInspektorTree();
    FrmFeldInspektor()->CheckLayerBtns();
}

void PostMainMessage(uint32_t Msg)
{
    if (FrmFeldInspektor() && FrmFeldInspektor()->OnMainMessage)
        FrmFeldInspektor()->OnMainMessage(Msg, true);
}

void SendMainMessage(uint32_t Msg)
{
    if (FrmFeldInspektor() && FrmFeldInspektor()->OnMainMessage)
        FrmFeldInspektor()->OnMainMessage(Msg, false);
}
