/*
 * Implements the page with its layers, grid and guide lines, the pool that gives pages their ids,
 * and the service that answers questions about the current page. A normal page enters the pool
 * first, because its layers are built with the id it gets there. Pages made with CloneTag stay out
 * of the pool and start without layers, grid or guide lines, which is why many methods test these
 * for null. On destruction a page leaves the pool and reports itself to the page service.
 */
#include "document/LayoutSeite.h"

#include "foundation/Filer.h"
#include "document/EditHelper.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"

// ---------------------------------------------------------------- page

TLayoutSeite::TLayoutSeite(TDesignWindow* LayoutWindow, TPreviewHandle* Preview, TLayoutBasis* Layout,
                           TLayoutBlatt* Blatt, int32_t Index, const QString& Name)
    : TLayoutBasisSeite(Layout, Blatt, Index, Name), FLayoutWindow(LayoutWindow), FPreview(Preview)
{
    // Must come first: AddSeite sets FSeitenID, which the layers receive two lines further down.
    SeitenPool().AddSeite(this);
    FInPool = true;
    FLayers = std::make_unique<TLayers>(this, FSeitenID, FPreview);
    FLayers->ActivateLayer(FLayers->Empty());
    FGitter = std::make_unique<TGitter>(NeuesGitterSichtbar());
    FFLinien = std::make_unique<TFuehrungslinien>(FPreview, Layout);
}

// Builds a bare page outside the pool. The pool's own search key needs this, since registering it
// would call SeitenPool() while that object is still being constructed.
TLayoutSeite::TLayoutSeite(CloneTag, TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index,
                           const QString& Name)
    : TLayoutBasisSeite(Layout, Blatt, Index, Name)
{}

TLayoutSeite::~TLayoutSeite()
{
    // Only registered pages sign off. The pool's key page is destroyed along with the pool and
    // must not reach back into it.
    if (FInPool)
        SeitenPool().DelSeite(this);
    if (TPageService* pages = ServicesOf(this).Pages)
        pages->SeiteFreed(this);
    FLayers.reset();
    FGitter.reset();
    FFLinien.reset();
}

void TLayoutSeite::_Read(TReader& Reader)
{
    // Grid and guide lines stand before the base data from version 28 on, in the order _Write puts
    // them. Older files start directly with the base data.
    if (Reader.FileVersion() >= 28 && FGitter) {
        FGitter->Read(Reader);
        if (FFLinien)
            FFLinien->Read(Reader);
    }
    TLayoutBasisSeite::_Read(Reader);
}

void TLayoutSeite::_Write(TWriter& Writer) const
{
    if (FGitter) {
        FGitter->Write(Writer);
        if (FFLinien)
            FFLinien->Write(Writer);
    }
    TLayoutBasisSeite::_Write(Writer);
}

int32_t TLayoutSeite::AnzLayer() const
{
    return FLayers ? FLayers->Count() : 0;
}

// The copy takes what Assign transfers and gets no pool entry; its layers come into being if
// ReadLayer is called on it.
std::unique_ptr<TLayoutBasisSeite> TLayoutSeite::Clone() const
{
    std::unique_ptr<TLayoutSeite> clone(new TLayoutSeite(CloneTag{}, FLayout, FBlatt, FIndex, FName));
    clone->Assign(*this);
    return clone;
}

void TLayoutSeite::DelFelder()
{
    if (FLayers)
        FLayers->DelFelder();
}

void TLayoutSeite::EmptyLayer()
{
    if (!FLayers)
        return;
    FLayers->ActivateLayer(FLayers->Empty());
    // The display is refreshed only if this page's layers are the ones currently shown; otherwise
    // another page's list would be replaced.
    if (TLayers::GetAktLayers() == FLayers.get())
        FLayers->ShowLayers();
}

void TLayoutSeite::Clear()
{
    EmptyLayer();
    if (FGitter)
        FGitter->Clear();
    if (FFLinien)
        FFLinien->Clear();
}

// Looks the layer number up on the sheet's first page and falls back to this page if there is no
// sheet, no first page of this type or no layers on it. An unknown number leads to that page's
// active layer.
void TLayoutSeite::MoveFelderTo(int32_t Layer)
{
    auto* first = dynamic_cast<TLayoutSeite*>(FBlatt ? FBlatt->Seiten(0) : nullptr);
    if (!first || !first->FLayers)
        first = this;
    if (!first->FLayers)
        return;
    TLayer* target = first->FLayers->Find(Layer);
    MoveFelderTo(target ? target : first->FLayers->AktLayer());
}

void TLayoutSeite::MoveFelderTo(TLayer* Layer)
{
    if (FLayers)
        FLayers->MoveFelderTo(Layer);
}

// Makes the layer with this id active, else the last one, else the empty layer. With three layers
// and an unknown id, index 2 is taken. FLayers must exist.
void TLayoutSeite::ActivateRead(int32_t AktLayerID)
{
    TLayer* layer = FLayers->Find(AktLayerID);
    if (!layer)
        layer = FLayers->Count() > 0 ? FLayers->GetLayer(FLayers->Count() - 1) : FLayers->Empty();
    FLayers->ActivateLayer(layer);
}

void TLayoutSeite::ReadLayer(TReader& Reader)
{
    if (!FLayers)
        FLayers = std::make_unique<TLayers>(this, FSeitenID, FPreview);
    try {
        FLayers->Read(Reader);
    } catch (...) {
        // A damaged section still leaves the page an active layer.
        if (!FLayers->AktLayer())
            ActivateRead(0);
        throw;
    }
    // The active layer's id follows the layer section, so it can be resolved once the layers have
    // been read.
    ActivateRead(Reader.ReadInteger());
}

void TLayoutSeite::WriteLayer(TWriter& Writer) const
{
    if (!FLayers) {
        Writer.WriteBoolean(false);
        Writer.WriteInteger(0);
        return;
    }
    FLayers->Write(Writer);
    // 0 stands for no active layer.
    Writer.WriteInteger(FLayers->AktLayer() ? FLayers->AktLayer()->LayerID() : 0);
}

// ---------------------------------------------------------------- page pool

TSeitenPool::TSeitenPool()
    : FSeiten(TListSortCompare<TLayoutSeite>([](const TLayoutSeite* Item, const TLayoutSeite* Key) {
                  // Compares instead of subtracting, so ids far apart cannot overflow the result.
                  return Item->FSeitenID < Key->FSeitenID ? -1 : Item->FSeitenID > Key->FSeitenID ? 1 : 0;
              }),
              {}, false, false),
      FKey(new TLayoutSeite(TLayoutSeite::CloneTag{}, nullptr, nullptr, 0, QString()))
{}

TSeitenPool::~TSeitenPool() = default;

void TSeitenPool::AddSeite(TLayoutSeite* Seite)
{
    if (!Seite || FSeiten.IndexOf(Seite) >= 0)
        return;
    // The id has to be set before Add, because the list is ordered by it. Counting upwards also
    // means that a removed page's id is not given out again.
    Seite->FSeitenID = ++FLastID;
    FSeiten.Add(Seite);
}

void TSeitenPool::DelSeite(TLayoutSeite* Seite)
{
    if (Seite && FSeiten.IndexOf(Seite) >= 0)
        FSeiten.RemoveItem(Seite);
}

// Writes the wanted id into the key page and lets the list search for an equal one. The key is
// shared by all calls, so this changes state although the method is const.
TLayoutSeite* TSeitenPool::FindSeite(int32_t SeitenID) const
{
    FKey->FSeitenID = SeitenID;
    return FSeiten.FindItem(FKey.get());
}

// Index is a position in the list, not a page id; outside the range the result is null.
TLayoutSeite* TSeitenPool::GetSeite(int32_t Index) const
{
    return Index >= 0 && Index < FSeiten.Count() ? FSeiten.Items(Index) : nullptr;
}

TSeitenPool& SeitenPool()
{
    static TSeitenPool pool;
    return pool;
}

// ---------------------------------------------------------------- page services

TLayer* TSeitenService::GetAktLayer() const
{
    return FAktLayers ? FAktLayers->AktLayer() : nullptr;
}

QString TSeitenService::LayerName(const TLayer* Layer) const
{
    return Layer ? Layer->Name() : QString();
}

// Leaves X and Y unchanged when there is no current page or it has no grid.
void TSeitenService::KorrigierePos(float& X, float& Y) const
{
    if (FAktSeite && FAktSeite->Gitter())
        FAktSeite->Gitter()->KorrigierePos(X, Y);
}

int32_t TSeitenService::SelCount() const
{
    return FEditHelper ? FEditHelper->SelCount() : 0;
}

QString TSeitenService::AnzahlObjekte() const
{
    return FEditHelper ? FEditHelper->AnzahlObjekte() : QString();
}

TGitter* TSeitenService::GetAktGitter() const
{
    return FAktSeite ? FAktSeite->Gitter() : nullptr;
}

int32_t TSeitenService::AktSeitenID() const
{
    return FAktSeite ? FAktSeite->FSeitenID : 0;
}

// Clears the current page only if it is the one being destroyed, so the other methods here do not
// follow a dead pointer.
void TSeitenService::SeiteFreed(const TLayoutSeite* Seite)
{
    if (FAktSeite == Seite)
        FAktSeite = nullptr;
}
