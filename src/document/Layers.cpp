/*
 * Keeps the layers of one page in z-order and drives them as a unit for painting, the inspector
 * and the record. FLayers takes over the layers, while two further pools hold the same pointers
 * sorted by identifier and by name, so a layer that joins or leaves has to pass through all three.
 * Created and read layers both come in through Enter, which activates nothing; a caller picks the
 * active layer afterwards. The page services hold the current list, and activation reaches the
 * inspector, the hint line and the preview just for that one.
 */
#include "document/Layers.h"

#include "document/QorDocument.h"
#include "foundation/Filer.h"
#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "document/Layer.h"
#include "document/LayerPanel.h"
#include "document/LayoutBasisSeite.h"
#include "document/ZoomThread.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"

#include <algorithm>
#include <mutex>

namespace {

// The function-local static is null until an inspector is installed, so a query made earlier finds
// none and does not depend on the start-up order of other files.
TLayerInspector*& InspectorSlot()
{
    static TLayerInspector* inspector = nullptr;
    return inspector;
}

// Compares instead of subtracting, because the difference of identifiers such as 2000000000 and
// -2000000000 does not fit into an int.
int CompareIDs(const TLayer* Item, const TLayer* Key)
{
    return Item->LayerID() < Key->LayerID() ? -1 : Item->LayerID() > Key->LayerID() ? 1 : 0;
}

// Regardless of case; equal exactly when the names are equal regardless of case.
int CompareNames(const TLayer* Item, const TLayer* Key)
{
    // Folding makes "Logo" and "LOGO" one string for the locale-aware order. Where the locale
    // ranks two different names as equal, the second comparison breaks the tie, so a search by
    // name does not stop at a differently spelled layer.
    const int result = QString::localeAwareCompare(Item->Name().toCaseFolded(), Key->Name().toCaseFolded());
    return result != 0 ? result : QString::compare(Item->Name(), Key->Name(), Qt::CaseInsensitive);
}

} // namespace

void SetLayerInspector(TLayerInspector* Inspector)
{
    InspectorSlot() = Inspector;
}

TLayerInspector* LayerInspector()
{
    return InspectorSlot();
}

// ---------------------------------------------------------------- construction

TLayers::TLayers(TLayoutBasisSeite* Parent, int32_t SeitenID, TPreviewHandle* Preview)
    : FParent(Parent), FSeitenID(SeitenID), FPreview(Preview), FLayers(true, false),
      FLayerIDs(TListSortCompare<TLayer>(&CompareIDs), {}, false, false),
      FNamen(
          TListSortCompare<TLayer>(&CompareNames), [](const TLayer* L) { return L->Name(); }, false, false),
      FKey(std::make_unique<TLayer>(nullptr, QString()))
{
    // The key layer just carries the identifier or name being looked for and never joins the list,
    // so it is left without a panel.
    FKey->SetFrame(nullptr);
}

TLayers::~TLayers()
{
    // The window that shows the page's document lets go of its layers.
    if (TPageService* pages = ServicesOf(FParent).Pages; pages && pages->AktLayers() == this) {
        // The panels belong to the layers, so the inspector has to let go of them while the layers
        // still exist.
        HideLayers();
        pages->SetAktLayers(nullptr);
    }
    // The active pointer and both lookup pools drop their references before the members, and with
    // them the layers, are destroyed.
    FAktLayer = nullptr;
    FLayerIDs.Clear();
    FNamen.Clear();
}

// The order counts: panels leave the inspector, then the active pointer and the lookup pools let
// go, and FLayers frees the layers last. Any layer pointer a caller still holds is invalid
// afterwards.
void TLayers::Clear()
{
    HideLayers();
    FAktLayer = nullptr;
    FLayerIDs.Clear();
    FNamen.Clear();
    FLayers.Clear();
}

TLayer* TLayers::Empty()
{
    Clear();
    // With the list empty, GetNextID starts over, so "Standard" gets identifier 1.
    return AddNewLayer(GetNextID(), QStringLiteral("Standard"));
}

// Takes ownership of the layer and links it back to this list. An index outside 0 to Count() means
// on top: with three layers, -1 and 7 both become 3. The lookup pools are sorted before the new
// layer is added, since names or identifiers may have changed since the last sort.
void TLayers::Enter(std::unique_ptr<TLayer> Layer, int32_t Index)
{
    TLayer* layer = Layer.release();
    layer->SetLayers(this);
    if (Index < 0 || Index > FLayers.Count())
        Index = FLayers.Count();
    FLayers.Insert(Index, layer);
    Resort();
    FLayerIDs.Add(layer);
    FNamen.Add(layer);
}

// The setters of a layer just store the new name or identifier and do not tell the list, so the
// pools can be out of order at any time. Whatever searches them or relies on their order calls
// this first; it is const because the pools are mutable.
void TLayers::Resort() const
{
    FLayerIDs.Sort();
    FNamen.Sort();
}

// ---------------------------------------------------------------- contents

TLayer* TLayers::AddNewLayer()
{
    QString name;
    // Tries numbers upwards until a name is free: with "Ebene 1" and "Ebene 3" present the result
    // is "Ebene 2". The search disregards case, so "EBENE 1" also blocks number 1.
    for (int32_t n = 1;; ++n) {
        name = QStringLiteral("Ebene ") + QString::number(n);
        if (!Find(name))
            break;
    }
    return AddNewLayer(GetNextID(), name);
}

TLayer* TLayers::AddNewLayer(int32_t LayerID, const QString& Name)
{
    return InsertNewLayer(LayerID, -1, Name);
}

// The identifier is set before Enter, so the layer is sorted in under its final number. Neither
// identifier nor name is tested for duplicates here; that is up to the caller.
TLayer* TLayers::InsertNewLayer(int32_t LayerID, int32_t LayerIdx, const QString& Name)
{
    auto layer = std::make_unique<TLayer>(FPreview, Name);
    layer->SetLayerID(LayerID);
    TLayer* result = layer.get();
    Enter(std::move(layer), LayerIdx);
    return result;
}

// Does nothing for a layer of another list or for the sole layer. A successor that is missing,
// foreign or Layer itself is replaced by a neighbour: of layers 0, 1 and 2, deleting 1 activates 2
// and deleting 2 activates 1. Activation comes first, so FAktLayer does not point to the freed
// layer and the remaining fields have a target.
void TLayers::DeleteLayer(TLayer* Layer, TLayer* NewAktLayer)
{
    const int32_t index = IndexOfLayer(Layer);
    if (index < 0 || Count() <= 1)
        return;
    if (!NewAktLayer || NewAktLayer == Layer || IndexOfLayer(NewAktLayer) < 0)
        NewAktLayer = index < Count() - 1 ? GetLayer(index + 1) : GetLayer(index - 1);
    ActivateLayer(NewAktLayer);
    // Fields left on the layer would belong to no layer at all.
    if (Layer->Count() > 0)
        NewAktLayer->MoveFelder(Layer, true);
    // The inspector gives up the panel before the layer that owns it is freed.
    if (TFraLayer* frame = Layer->Frame())
        if (TLayerInspector* inspector = LayerInspector())
            inspector->RemoveFrame(frame);
    // The lookup pools lose the pointer first, because DeleteItem on FLayers ends the layer's
    // life.
    FLayerIDs.RemoveItem(Layer);
    FNamen.RemoveItem(Layer);
    FLayers.DeleteItem(Layer);
    TQorDocument::Of(FParent ? FParent->Layout() : nullptr).SetGeaendert(true);
}

void TLayers::DelFelder()
{
    for (int32_t i = 0; i < Count(); ++i)
        GetLayer(i)->DelFelder();
}

void TLayers::MoveFelderTo(TLayer* Layer)
{
    if (!Layer)
        return;
    // Layer itself is skipped, as it would otherwise be source and target at once. The source
    // layers stay in the list.
    for (int32_t i = 0; i < Count(); ++i)
        if (GetLayer(i) != Layer)
            Layer->MoveFelder(GetLayer(i), true);
}

// ---------------------------------------------------------------- queries

TLayer* TLayers::GetLayer(int32_t Index) const
{
    // Gives null outside the range; loops from 0 to Count() - 1 can therefore use the result
    // unchecked.
    return Index >= 0 && Index < FLayers.Count() ? FLayers.Items(Index) : nullptr;
}

int32_t TLayers::IndexOfLayer(const TLayer* Layer) const
{
    return Layer ? FLayers.IndexOf(Layer) : -1;
}

// The pool compares layers with layers, so the identifier is first put into FKey, which then
// serves as the sought item. Both searches by key write to FKey and re-sort the pools, so even
// these const methods change shared state and must not run on two threads at once.
TLayer* TLayers::Find(int32_t ID) const
{
    Resort();
    FKey->SetLayerID(ID);
    return FLayerIDs.FindItem(FKey.get());
}

TLayer* TLayers::Find(const QString& Name) const
{
    Resort();
    FKey->SetName(Name);
    return FNamen.FindItem(FKey.get());
}

bool TLayers::NameExists(const QString& Name, const TLayer* AktLayer) const
{
    // Scans all layers instead of using Find, which could return AktLayer itself and so hide a
    // second layer of the same name.
    for (int32_t i = 0; i < Count(); ++i)
        if (GetLayer(i) != AktLayer && QString::compare(GetLayer(i)->Name(), Name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TLayers::IsTopLayer(const TLayer* Layer) const
{
    return Layer && Count() > 0 && GetLayer(Count() - 1) == Layer;
}

bool TLayers::IsBottomLayer(const TLayer* Layer) const
{
    return Layer && Count() > 0 && GetLayer(0) == Layer;
}

// Answers one more than the highest identifier and does not fill gaps: 1, 2 and 7 give 8. Once the
// layer with the highest number is deleted, that number can be given out again.
int32_t TLayers::GetNextID() const
{
    Resort();
    const TLayer* last = FLayerIDs.Last();
    return last ? last->LayerID() + 1 : 1;
}

void TLayers::FillStrings(TStrings& Strings, const TLayer* Exclude) const
{
    Resort();
    FNamen.FillStringsExclude(Strings, Exclude, true);
}

void TLayers::CreateMenuItems(TLayerMenu& Menu) const
{
    Resort();
    Menu.Clear();
    for (int32_t i = 0; i < FNamen.Count(); ++i) {
        TLayer* layer = FNamen.Items(i);
        if (layer != FAktLayer)
            Menu.AddItem(layer->Name(), layer);
    }
}

void TLayers::GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                            float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE,
                            float& BottomS, float& BottomE, const TFeldBasis* AktFeld) const
{
    // None of the eight results is set here. The same references pass through layer after layer,
    // so what one layer wrote is in place when the next one runs.
    for (int32_t i = 0; i < Count(); ++i)
        GetLayer(i)->GetAlignLines(AktLeft, AktTop, AktRight, AktBottom, LeftS, LeftE, TopS, TopE, RightS,
                                   RightE, BottomS, BottomE, AktFeld);
}

// Queues identifiers instead of pointers, so an entry does not dangle when its field is freed.
// Fields of hidden layers are queued too.
void TLayers::FillZoomList(TZoomQueue& ZoomList) const
{
    for (int32_t i = 0; i < Count(); ++i)
        for (TFeldBasis* feld : GetLayer(i)->Felder())
            ZoomList.Add(feld->ID());
}

// ---------------------------------------------------------------- order

void TLayers::Reordered()
{
    // The panels are stacked in z-order, so a new order means placing them again.
    ShowLayers();
    RepaintPreview();
}

void TLayers::MoveTop(TLayer* Layer)
{
    const int32_t index = IndexOfLayer(Layer);
    // A layer that is not in this list has index -1: nothing moves, but panels and preview are
    // still refreshed.
    if (index >= 0)
        FLayers.Move(index, Count() - 1);
    Reordered();
}

void TLayers::MoveBottom(TLayer* Layer)
{
    const int32_t index = IndexOfLayer(Layer);
    if (index >= 0)
        FLayers.Move(index, 0);
    Reordered();
}

void TLayers::MoveUp(TLayer* Layer)
{
    const int32_t index = IndexOfLayer(Layer);
    if (index >= 0 && index < Count() - 1)
        FLayers.Move(index, index + 1);
    Reordered();
}

void TLayers::MoveDown(TLayer* Layer)
{
    const int32_t index = IndexOfLayer(Layer);
    if (index > 0)
        FLayers.Move(index, index - 1);
    Reordered();
}

void TLayers::UpdateLayerPos(const std::vector<int32_t>& LayerIDs)
{
    // A list from a stale undo step could lose or double layers: only an exact rearrangement.
    std::vector<TLayer*> order;
    // For layers 1, 2 and 3 the list {3, 1, 2} puts layer 3 at the back. {1, 9, 2} and {1, 1, 2}
    // break off early, leaving fewer entries than layers.
    if (int32_t(LayerIDs.size()) == Count()) {
        for (int32_t id : LayerIDs) {
            TLayer* layer = Find(id);
            if (!layer || std::find(order.begin(), order.end(), layer) != order.end())
                break;
            order.push_back(layer);
        }
    }
    // The new order is complete before the first position is overwritten, so a rejected list
    // leaves the old order untouched.
    if (int32_t(order.size()) == Count())
        for (int32_t i = 0; i < Count(); ++i)
            FLayers.SetItems(i, order[size_t(i)]);
    ShowLayers();
}

// ---------------------------------------------------------------- active layer

void TLayers::ActivateLayer(TLayer* Layer)
{
    if (!Layer || Layer == FAktLayer || IndexOfLayer(Layer) < 0)
        return;
    if (FAktLayer)
        FAktLayer->SetActive(false);
    FAktLayer = Layer;
    Layer->SetActive(true);
    // In a list that is not current just the active states change; inspector, hint line and
    // preview show another page's layers.
    if (GetAktLayers() != this)
        return;
    if (TLayerInspector* inspector = LayerInspector()) {
        if (Layer->Frame())
            inspector->ScrollInView(Layer->Frame());
        inspector->RepaintTree();
    }
    SetHintLineText(Layer->StatusText());
    RepaintPreview();
}

void TLayers::ActivateLayer(int32_t LayerID)
{
    // An unknown identifier gives null, which the other overload ignores, so the active layer
    // stays.
    ActivateLayer(Find(LayerID));
}

TLayers* TLayers::GetAktLayers()
{
    // Being static, this has no page to ask and goes by the installed services, whereas the
    // destructor uses those of its page's document.
    const TPageService* pages = DesignServices().Pages;
    return pages ? pages->AktLayers() : nullptr;
}

TLayer* TLayers::GetAktLayer()
{
    const TLayers* layers = GetAktLayers();
    return layers ? layers->FAktLayer : nullptr;
}

void TLayers::SetAktLayers(TLayers* Layers)
{
    TPageService* pages = DesignServices().Pages;
    TLayers* old = pages ? pages->AktLayers() : nullptr;
    if (!pages || Layers == old)
        return;
    // The old list takes its panels out before the new one places its own. Null is allowed and
    // leaves no list current.
    if (old)
        old->HideLayers();
    pages->SetAktLayers(Layers);
    if (Layers)
        Layers->ShowLayers();
}

// ---------------------------------------------------------------- inspector

void TLayers::ShowLayers()
{
    TLayerInspector* inspector = LayerInspector();
    if (!inspector)
        return;
    // Panels already in the area are taken off before they are placed again. The loop runs from
    // the top layer down and adds up the heights: panels of 160 and 40 go to offsets 0 and 160. A
    // layer without a panel takes no room.
    HideLayers();
    int32_t top = 0;
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (TFraLayer* frame = GetLayer(i)->Frame())
            top += inspector->PlaceFrame(frame, top);
    inspector->RepaintTree();
}

void TLayers::HideLayers()
{
    TLayerInspector* inspector = LayerInspector();
    if (!inspector)
        return;
    for (int32_t i = 0; i < Count(); ++i)
        if (TFraLayer* frame = GetLayer(i)->Frame())
            inspector->RemoveFrame(frame);
}

void TLayers::UpdateLayerInfos()
{
    for (int32_t i = 0; i < Count(); ++i)
        GetLayer(i)->UpdateFrame();
}

void TLayers::FillInspektorTree()
{
    if (TFelderService* felder = ServicesOf(FParent).Felder)
        felder->ClearTypeNodes();
    TLayerInspector* inspector = LayerInspector();
    if (!inspector) {
        AppendInspektorTree();
        return;
    }
    // Each BeginTreeUpdate needs its EndTreeUpdate, so the update is also closed when a layer
    // throws, and the exception then travels on.
    inspector->BeginTreeUpdate();
    try {
        inspector->ClearTree();
        AppendInspektorTree();
    } catch (...) {
        inspector->EndTreeUpdate();
        throw;
    }
    inspector->EndTreeUpdate();
}

// Starts with the top layer, like the panels. Nothing is cleared, so the nodes of another list can
// be appended to a tree that is already filled.
void TLayers::AppendInspektorTree()
{
    for (int32_t i = Count() - 1; i >= 0; --i)
        GetLayer(i)->FillInspektorTree();
}

// ---------------------------------------------------------------- painting

void TLayers::RepaintPreview() const
{
    if (TPreviewService* preview = ServicesOf(FParent).Preview)
        preview->Repaint(FPreview);
}

// Paints From up to but not including To and takes no lock; the callers already hold the render
// lock. With the top layer active, PaintForeground passes an empty range.
void TLayers::PaintLayers(int32_t From, int32_t To, TMyGraphics* Graphics)
{
    for (int32_t i = std::max(From, 0); i < std::min(To, Count()); ++i)
        GetLayer(i)->Paint(Graphics);
}

// Forms a pair with PaintForeground, with room for the current field in between. With four layers
// and layer 2 active, this paints layers 0 and 1 and the back part of 2; the other call paints the
// front part of 2 and layer 3. Without an active layer everything is painted here and nothing
// there. The lock is released between the two calls.
void TLayers::PaintBackground(TMyGraphics* Graphics, const TLayoutBereich* AktBereich,
                              const TFeldBasis* AktFeld)
{
    std::lock_guard lock(RenderLock());
    const int32_t akt = IndexOfLayer(FAktLayer);
    if (akt < 0) {
        PaintLayers(0, Count(), Graphics);
        return;
    }
    PaintLayers(0, akt, Graphics);
    FAktLayer->PaintBackground(Graphics, AktBereich, AktFeld);
}

void TLayers::PaintForeground(TMyGraphics* Graphics, const TLayoutBereich* AktBereich,
                              const TFeldBasis* AktFeld)
{
    std::lock_guard lock(RenderLock());
    const int32_t akt = IndexOfLayer(FAktLayer);
    if (akt < 0)
        return;
    FAktLayer->PaintForeground(Graphics, AktBereich, AktFeld);
    PaintLayers(akt + 1, Count(), Graphics);
}

void TLayers::Paint(TMyGraphics* Graphics)
{
    std::lock_guard lock(RenderLock());
    PaintLayers(0, Count(), Graphics);
}

void TLayers::Paint(TMyGraphics* Graphics, const TLayoutBereich* AktBereich)
{
    std::lock_guard lock(RenderLock());
    for (int32_t i = 0; i < Count(); ++i)
        GetLayer(i)->Paint(Graphics, AktBereich);
}

void TLayers::Paint(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, uint64_t NurFeldTypes)
{
    // An empty mask means no filter. The call is handed on before the lock is taken, because the
    // other overload takes it itself.
    if (NurFeldTypes == 0) {
        Paint(Graphics, AktBereich);
        return;
    }
    std::lock_guard lock(RenderLock());
    for (int32_t i = 0; i < Count(); ++i)
        GetLayer(i)->Paint(Graphics, AktBereich, NurFeldTypes);
}

void TLayers::Paint(TMyGraphics* Graphics, const TLayoutBasisSeite* AktSeite)
{
    std::lock_guard lock(RenderLock());
    for (int32_t i = 0; i < Count(); ++i)
        GetLayer(i)->Paint(Graphics, AktSeite);
}

// ---------------------------------------------------------------- record

void TLayers::Write(TWriter& Writer) const
{
    if (TStatusService* status = ServicesOf(FParent).Status)
        status->StatusStep();
    for (int32_t i = 0; i < Count(); ++i)
        GetLayer(i)->Write(&Writer);
    // The end mark: Read expects a true before each layer and stops at this false. Without it the
    // data that follows would be taken for another layer.
    Writer.WriteBoolean(false);
}

void TLayers::Read(TReader& Reader)
{
    Clear();
    // The loop condition consumes the marker and the constructor reads the rest of the record.
    // Layers were written from the back, so appending each one restores the z-order. If a record
    // throws, the layers read before it stay in the list.
    while (Reader.ReadBoolean())
        Enter(std::make_unique<TLayer>(FPreview, &Reader), -1);
}
