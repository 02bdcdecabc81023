/*
 * Keeps one layer of a layout as an ordered list of field pointers: index 0 lies at the back and
 * the last index in front, so painting runs upward and hit tests downward. Field and layer refer
 * to each other, and a change of membership has to keep both sides in step with the selection
 * record and the optional panel list, which shows the fields front to back. Fields are found,
 * copied and deleted through a shared field list. A set of live layers lets a field's layer
 * pointer be tested before it is used.
 */
#include "document/Layer.h"

#include "foundation/Filer.h"
#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "document/LayerPanel.h"
#include "document/Layers.h"
#include "foundation/SortList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The factory is a function-local static, constructed on first use, so setting it does not depend
// on the order in which static objects of different files are initialised.
TFraLayerFactory& FrameFactory()
{
    static TFraLayerFactory factory;
    return factory;
}

// The layers alive now (main thread); a field's layer reference is used only when listed.
std::unordered_set<const TLayer*>& LiveLayers()
{
    // Never freed: fields may be freed during exit.
    static auto* layers = new std::unordered_set<const TLayer*>;
    return *layers;
}

// Without a current region every field matches. A region service, where present, decides; without
// one only a field that refers to the very same region object matches.
bool InBereich(const TBereichService* Bereiche, const TLayoutBereich* AktBereich, const TFeldBasis* Feld)
{
    if (!AktBereich)
        return true;
    return Bereiche ? Bereiche->InBereich(AktBereich, Feld->Bereich()) : Feld->Bereich() == AktBereich;
}

// Bit n of Kinds stands for field type n, so type 3 is tested with 1 << 3 = 8. The unsigned cast
// turns a negative type into a large number, and the test against 64 keeps the shift within the
// mask.
bool KindIn(uint64_t Kinds, const TFeldBasis* Feld)
{
    return uint32_t(Feld->FeldType()) < 64 && (Kinds & (uint64_t(1) << Feld->FeldType())) != 0;
}

} // namespace

void SetFraLayerFactory(TFraLayerFactory Factory)
{
    FrameFactory() = std::move(Factory);
}

// Gives null while no factory is set. The layer then works without a panel, which is why FFrame is
// tested before use.
std::unique_ptr<TFraLayer> CreateFraLayer()
{
    return FrameFactory() ? FrameFactory()() : nullptr;
}

// ---------------------------------------------------------------- construction

TLayer::TLayer(TPreviewHandle* Preview, const QString& Name) : FName(Name), FPreview(Preview)
{
    // Registered before the frame is created, so Alive already answers true if the frame asks
    // during SetLayer.
    LiveLayers().insert(this);
    CreateFrame();
}

// Takes the values in the order in which Write puts them out. The leading true of Write is not
// read here, so the caller must have consumed it.
TLayer::TLayer(TPreviewHandle* Preview, TReader* Reader) : FPreview(Preview)
{
    LiveLayers().insert(this);
    try {
        FLayerID = Reader->ReadInteger();
        FName = Reader->ReadString();
        FSichtbar = Reader->ReadBoolean();
        FDruckbar = Reader->ReadBoolean();
        FFrameHeight = Reader->ReadInteger();
        FFrameClosed = Reader->ReadBoolean();
        // Each true announces one field ID and a false ends the list. The ID is read before the
        // lookup, so an unknown field is dropped without putting the reader out of step.
        while (Reader->ReadBoolean()) {
            const int32_t id = Reader->ReadInteger();
            TFeldBasis* feld = FeldListe() ? FeldListe()->Find(id) : nullptr;
            // A deleted field, one named twice or one of another layer is left out.
            if (!feld || !CanTake(feld))
                continue;
            FFelder.Add(feld);
            feld->SetLayer(this);
        }
        CreateFrame();
    } catch (...) {
        // A damaged record leaves no field referring to the layer that never came to be.
        ReleaseAll();
        // A constructor that throws gets no destructor call, which is why ReleaseAll runs here
        // before the error goes on to the caller.
        throw;
    }
}

TLayer::~TLayer()
{
    ReleaseAll();
}

// The frame goes first, because it was given a pointer to this layer. The Layer() test spares
// fields that already refer to another layer. The loop dereferences each entry, so a field has to
// leave the layer before it is freed.
void TLayer::ReleaseAll()
{
    FFrame.reset();
    for (TFeldBasis* feld : FFelder)
        if (feld->Layer() == this)
            feld->SetLayer(nullptr);
    LiveLayers().erase(this);
}

void TLayer::CreateFrame()
{
    FFrame = CreateFraLayer();
    if (FFrame)
        FFrame->SetLayer(this);
}

void TLayer::SetFrame(std::unique_ptr<TFraLayer> Value)
{
    FFrame = std::move(Value);
    if (FFrame)
        FFrame->SetLayer(this);
}

// Takes a field out of whichever layer lists it. Alive is asked before the layer is dereferenced,
// and IndexOf then confirms the membership, which also covers a new layer created at the address
// of a freed one.
void TLayer::Release(TFeldBasis* Feld)
{
    TLayer* layer = Feld ? Feld->Layer() : nullptr;
    if (Alive(layer) && layer->IndexOf(Feld) >= 0)
        layer->DelFeld(Feld);
}

// Looks up the address without dereferencing it, so a pointer to a freed layer may be passed.
bool TLayer::Alive(const TLayer* Layer)
{
    return Layer && LiveLayers().count(Layer) != 0;
}

// A layer in a collection uses the services of the collection's parent, a layer without one the
// global services.
TDesignServices& TLayer::Services() const
{
    return FLayers ? ServicesOf(FLayers->Parent()) : DesignServices();
}

// Falls back to FelderSvc when the services name no field list. The result can still be null, so
// callers test it.
TFelderService* TLayer::FeldListe() const
{
    TFelderService* Liste = Services().Felder;
    return Liste ? Liste : FelderSvc();
}

// ---------------------------------------------------------------- helpers

bool TLayer::CanTake(const TFeldBasis* Feld) const
{
    if (FFelder.IndexOf(Feld) >= 0)
        return false;
    const TLayer* other = Feld->Layer();
    // Only a live layer other than this one that really lists the field blocks it; a leftover
    // reference in the field alone does not.
    return !(other != this && Alive(other) && other->IndexOf(Feld) >= 0);
}

// ZIndex counts from the back and the list from the front, so the position is turned round. With 3
// entries, z-index 3 gives entry 0 at the top and z-index 0 gives entry 3 at the bottom. The list
// must not contain the field yet, or the count is one too high.
void TLayer::ListInsert(int32_t ZIndex, TFeldBasis* Feld)
{
    TLayerListBox* list = FFrame ? FFrame->LBFelder() : nullptr;
    if (!list)
        return;
    // The list runs front to back: entry = entries before the insertion - z-index.
    const int32_t index = std::clamp(list->Count() - ZIndex, 0, list->Count());
    list->Insert(index, QStringLiteral("X"), Feld);
    list->SetSelected(index, Feld->Selected());
}

void TLayer::ListRemove(const TFeldBasis* Feld)
{
    TLayerListBox* list = FFrame ? FFrame->LBFelder() : nullptr;
    if (!list)
        return;
    // Runs from the end, so that deleting an entry does not shift the ones still to be checked.
    for (int32_t i = list->Count() - 1; i >= 0; --i)
        if (list->Object(i) == Feld)
            list->Delete(i);
}

// Out of the z-order and the selection record; the panel's list is the caller's.
void TLayer::TakeOut(TFeldBasis* Feld)
{
    // The field's own layer reference stays as it is; setting it is also left to the caller.
    const int32_t index = FFelder.IndexOf(Feld);
    if (index >= 0)
        FFelder.Delete(index);
    const int32_t sel = FSelFelder.IndexOf(Feld);
    if (sel >= 0)
        FSelFelder.Delete(sel);
}

// Call it before the order changes, so that the step can record the fields as they were. Page ID 0
// is passed when there is no page service.
void TLayer::AddUndoStep()
{
    const TDesignServices& services = Services();
    if (TUndoService* undo = services.Undo) {
        TPageService* pages = services.Pages;
        undo->AddUndoLayerFields(pages ? pages->AktSeitenID() : 0, this, true);
    }
}

void TLayer::InvalidateFeld(TFeldBasis* Feld)
{
    if (Feld)
        Feld->Invalidate();
}

void TLayer::RepaintPreview()
{
    if (TPreviewService* preview = Services().Preview)
        preview->Repaint(FPreview);
}

// ---------------------------------------------------------------- membership and order

void TLayer::AddFeld(TFeldBasis* Feld, TFeldBasis* Before)
{
    // A field already in this layer is left where it is, even if Before names another place.
    if (!Feld || FFelder.IndexOf(Feld) >= 0)
        return;
    // A field lies in one layer: one of another layer moves here.
    TLayer* other = Feld->Layer();
    if (other != this && Alive(other) && other->IndexOf(Feld) >= 0)
        other->DelFeld(Feld);
    // A field whose ID is not positive is handed to the field list first, since the layer record
    // and GetFeldIndex refer to fields by ID.
    if (Feld->ID() <= 0 && FeldListe())
        FeldListe()->Add(Feld);
    // The field takes the index of Before and so lands directly behind it. Without Before, or with
    // one that is not in this layer, it goes to the front.
    int32_t index = Before ? GetFeldIndex(Before) : -1;
    if (index < 0)
        index = FFelder.Count();
    FFelder.Insert(index, Feld);
    Feld->SetLayer(this);
    AddInspektorNode(Feld);
    ListInsert(index, Feld);
}

// Unlike AddFeld, this refuses a field that another live layer lists instead of moving it, and it
// does not register the field with the field list.
void TLayer::InsertFeld(TFeldBasis* Feld, int32_t Index)
{
    if (!Feld || !CanTake(Feld))
        return;
    Feld->SetLayer(this);
    // An index outside the present fields means the front: with 3 fields, both -1 and 3 become 3.
    if (Index < 0 || Index >= FFelder.Count())
        Index = FFelder.Count();
    FFelder.Insert(Index, Feld);
    AddInspektorNode(Feld);
    if (Feld->Selected() && FSelFelder.IndexOf(Feld) < 0)
        FSelFelder.Add(Feld);
    ListInsert(Index, Feld);
}

// Ends the membership only; the field object is not deleted. Its layer reference is cleared only
// if it names this layer, so a field already assigned elsewhere keeps its new layer.
void TLayer::DelFeld(TFeldBasis* Feld)
{
    if (!Feld)
        return;
    if (Feld->Layer() == this)
        Feld->SetLayer(nullptr);
    TakeOut(Feld);
    ListRemove(Feld);
}

// In contrast to DelFeld, the fields themselves are deleted through the field list, if there is
// one.
void TLayer::DelFelder()
{
    if (FFrame && FFrame->LBFelder())
        FFrame->LBFelder()->Clear();
    // The loop needs its own copy because the layer is emptied before the first deletion. A
    // Release call made while a field is being deleted then finds nothing left to remove.
    std::vector<TFeldBasis*> felder(FFelder.begin(), FFelder.end());
    FFelder.Clear();
    FSelFelder.Clear();
    for (TFeldBasis* feld : felder) {
        if (feld->Layer() == this)
            feld->SetLayer(nullptr);
        if (FeldListe())
            FeldListe()->Delete(feld);
    }
}

TFeldBasis* TLayer::GetFeld(int32_t Index) const
{
    return Index >= 0 && Index < FFelder.Count() ? FFelder.Items(Index) : nullptr;
}

// Matches by ID, so another object with the same ID is found too, whereas IndexOf looks for the
// object itself.
int32_t TLayer::GetFeldIndex(const TFeldBasis* Feld) const
{
    if (!Feld)
        return -1;
    for (int32_t i = 0; i < FFelder.Count(); ++i)
        if (FFelder.Items(i)->ID() == Feld->ID())
            return i;
    return -1;
}

int32_t TLayer::IndexOf(const TFeldBasis* Feld) const
{
    return Feld ? FFelder.IndexOf(Feld) : -1;
}

TFeldBasis* TLayer::First() const
{
    return GetFeld(0);
}

TFeldBasis* TLayer::Last() const
{
    return GetFeld(FFelder.Count() - 1);
}

// Steps towards the front and wraps round: with 3 fields, index 2 leads to (2 + 1) % 3 = 0. A
// field that is not in this layer leads to First. The test for an empty layer also keeps the
// modulo from dividing by zero.
TFeldBasis* TLayer::Next(const TFeldBasis* AktFeld) const
{
    if (FFelder.Count() == 0)
        return nullptr;
    const int32_t index = IndexOf(AktFeld);
    return index < 0 ? First() : GetFeld((index + 1) % FFelder.Count());
}

TFeldBasis* TLayer::Prev(const TFeldBasis* AktFeld) const
{
    if (FFelder.Count() == 0)
        return nullptr;
    const int32_t index = IndexOf(AktFeld);
    // Index 0 wraps round to the front, and -1 for a field not found ends there as well.
    return index <= 0 ? Last() : GetFeld(index - 1);
}

// First means the back of the z-order. A field already there, or not in this layer, causes neither
// an undo step nor a repaint.
void TLayer::MoveToFirst(TFeldBasis* AktFeld)
{
    const int32_t index = IndexOf(AktFeld);
    if (index <= 0)
        return;
    AddUndoStep();
    InvalidateFeld(First());
    InvalidateFeld(AktFeld);
    FFelder.Move(index, 0);
    FillListBox();
}

void TLayer::MoveToLast(TFeldBasis* AktFeld)
{
    const int32_t index = IndexOf(AktFeld);
    if (index < 0)
        return;
    // The step is recorded also when the field already lies in front.
    AddUndoStep();
    // Has to come before the move, while Last still names the field that was in front until now.
    InvalidateFeld(Last());
    InvalidateFeld(AktFeld);
    FFelder.Move(index, FFelder.Count() - 1);
    FillListBox();
}

void TLayer::MoveToPrev(TFeldBasis* AktFeld)
{
    const int32_t index = IndexOf(AktFeld);
    if (index <= 0)
        return;
    AddUndoStep();
    InvalidateFeld(FFelder.Items(index - 1));
    InvalidateFeld(AktFeld);
    // Only the two neighbours change places, so these two are the fields invalidated above.
    FFelder.Exchange(index, index - 1);
    FillListBox();
}

void TLayer::MoveToNext(TFeldBasis* AktFeld)
{
    const int32_t index = IndexOf(AktFeld);
    // The front-most field has no neighbour to change with, and index + 1 would lie past the end.
    if (index < 0 || index >= FFelder.Count() - 1)
        return;
    AddUndoStep();
    InvalidateFeld(FFelder.Items(index + 1));
    InvalidateFeld(AktFeld);
    FFelder.Exchange(index, index + 1);
    FillListBox();
}

// Scanning from the back upward moves a selected block as one. With S selected and U not, U S S
// becomes S U S at i = 1 and S S U at i = 2; scanning the other way would split the block.
void TLayer::MoveDown(TLayerListBox* /*ListBox*/)
{
    bool moved = false;
    // A selected field steps behind an unselected one; a selected block at the back stays.
    for (int32_t i = 1; i < FFelder.Count(); ++i) {
        if (FFelder.Items(i)->Selected() && !FFelder.Items(i - 1)->Selected()) {
            FFelder.Exchange(i, i - 1);
            moved = true;
        }
    }
    if (moved) {
        FillListBox();
        RepaintPreview();
    }
}

// The mirror of MoveDown, scanning from the front downward: S S U becomes S U S at i = 1 and U S S
// at i = 0. A selected block already in front stays.
void TLayer::MoveUp(TLayerListBox* /*ListBox*/)
{
    bool moved = false;
    for (int32_t i = FFelder.Count() - 2; i >= 0; --i) {
        if (FFelder.Items(i)->Selected() && !FFelder.Items(i + 1)->Selected()) {
            FFelder.Exchange(i, i + 1);
            moved = true;
        }
    }
    if (moved) {
        FillListBox();
        RepaintPreview();
    }
}

void TLayer::MoveFelder(TLayer* FromLayer, bool ToTop)
{
    if (!FromLayer || FromLayer == this)
        return;
    // The source is emptied in one go, so the fields are kept in a copy until this layer has taken
    // them.
    std::vector<TFeldBasis*> felder(FromLayer->FFelder.begin(), FromLayer->FFelder.end());
    FromLayer->FFelder.Clear();
    FromLayer->FSelFelder.Clear();
    if (FromLayer->FFrame && FromLayer->FFrame->LBFelder())
        FromLayer->FFrame->LBFelder()->Clear();
    int32_t index = 0;
    for (TFeldBasis* feld : felder) {
        if (FFelder.IndexOf(feld) >= 0)
            continue;
        // At the back the index counts up, so the group keeps its order: A and B moved behind C
        // give A B C, where a fixed index 0 would give B A C. A field that is skipped uses up no
        // index.
        const int32_t at = ToTop ? FFelder.Count() : index++;
        FFelder.Insert(at, feld);
        feld->SetLayer(this);
        ListInsert(at, feld);
    }
}

// Moves the fields selected in the panel list within this layer. InsertIdx is a z-index from
// before the move, and a negative one means the front.
void TLayer::MoveFelder(TLayerListBox* Source, int32_t InsertIdx)
{
    if (!Source)
        return;
    std::vector<TFeldBasis*> moved; // list order: front-most first
    for (int32_t i = 0; i < Source->Count(); ++i) {
        TFeldBasis* feld = Source->Object(i);
        // Entries of foreign fields and repeated entries are passed over, so each field collected
        // has a valid index when it is deleted below.
        if (Source->Selected(i) && feld && FFelder.IndexOf(feld) >= 0 &&
            std::find(moved.begin(), moved.end(), feld) == moved.end())
            moved.push_back(feld);
    }
    if (moved.empty())
        return;
    AddUndoStep();
    for (TFeldBasis* feld : moved) {
        // Each removed field that lay behind the target lowers it by one. With A B C D, B and D
        // selected and InsertIdx 3, D at index 3 changes nothing and B at index 1 lowers it to 2.
        // A target of 0 or more cannot turn negative here, since it must exceed an index.
        const int32_t index = FFelder.IndexOf(feld);
        if (index < InsertIdx)
            --InsertIdx;
        FFelder.Delete(index);
    }
    if (InsertIdx < 0) {
        // Appended back-most first, so the front-most field of the selection ends up last and
        // therefore in front.
        for (auto it = moved.rbegin(); it != moved.rend(); ++it)
            FFelder.Add(*it);
    } else {
        InsertIdx = std::min(InsertIdx, FFelder.Count());
        // Inserting at an unchanged index pushes the previous field forward, which keeps the
        // order: into A C at 2 go D and then B, giving A C B D.
        for (TFeldBasis* feld : moved)
            FFelder.Insert(InsertIdx, feld);
    }
    FillListBox();
    RepaintPreview();
}

void TLayer::MoveFelder(TLayer* FromLayer, TLayerListBox* Source, int32_t InsertIdx)
{
    if (!FromLayer || FromLayer == this || !Source)
        return;
    std::vector<TFeldBasis*> moved; // list order: front-most first
    for (int32_t i = 0; i < Source->Count(); ++i) {
        TFeldBasis* feld = Source->Object(i);
        if (Source->Selected(i) && feld && FromLayer->IndexOf(feld) >= 0 &&
            std::find(moved.begin(), moved.end(), feld) == moved.end())
            moved.push_back(feld);
    }
    if (moved.empty())
        return;
    // TakeOut is enough here: the layer reference is set again below, and both panel lists are
    // refilled at the end.
    for (TFeldBasis* feld : moved)
        FromLayer->TakeOut(feld);
    InsertIdx = std::min(InsertIdx, FFelder.Count());
    // Goes back-most first with a rising index, so two fields inserted at 1 land at 1 and 2 in
    // their old order. A negative index passes the limit above unchanged and appends in front.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        (*it)->SetLayer(this);
        if (InsertIdx < 0)
            FFelder.Add(*it);
        else
            FFelder.Insert(InsertIdx++, *it);
    }
    FromLayer->FillListBox();
    FillListBox();
    RepaintPreview();
}

void TLayer::CopyFields(TLayer* FromLayer)
{
    if (!FromLayer || !FeldListe())
        return;
    // The copy is needed when FromLayer is this layer, because AddFeld then grows the very list
    // being walked. Copies are added back to front and so keep their order.
    const std::vector<TFeldBasis*> felder(FromLayer->FFelder.begin(), FromLayer->FFelder.end());
    for (TFeldBasis* feld : felder)
        if (TFeldBasis* copy = FeldListe()->CopyFeld(feld, -1, -1))
            AddFeld(copy);
}

void TLayer::CopySelFields(TLayer* FromLayer)
{
    if (!FromLayer || !FeldListe())
        return;
    const std::vector<TFeldBasis*> felder(FromLayer->FFelder.begin(), FromLayer->FFelder.end());
    for (TFeldBasis* feld : felder)
        if (feld->Selected())
            if (TFeldBasis* copy = FeldListe()->CopyFeld(feld, -1, -1))
                AddFeld(copy);
}

// Replaces the whole membership by the given IDs, back-most first. IDs that are unknown, repeated
// or listed by another live layer are left out.
void TLayer::UpdateFelder(const std::vector<int32_t>& FelderIDs)
{
    // The references are cleared first, so that fields missing from the new list do not go on
    // naming this layer.
    for (TFeldBasis* feld : FFelder)
        if (feld->Layer() == this)
            feld->SetLayer(nullptr);
    FFelder.Clear();
    for (int32_t id : FelderIDs) {
        TFeldBasis* feld = FeldListe() ? FeldListe()->Find(id) : nullptr;
        if (!feld || !CanTake(feld))
            continue;
        FFelder.Add(feld);
        feld->SetLayer(this);
    }
    FillListBox();
    RepaintPreview();
}

void TLayer::UpdateFelderSort(const std::vector<int32_t>& FelderIDs)
{
    // Only an exact rearrangement of the present fields is taken.
    if (int32_t(FelderIDs.size()) != FFelder.Count() || !FeldListe())
        return;
    // The new order is collected in full before anything changes. For fields 1, 2 and 3, the IDs
    // 1, 1, 2 pass the count but fail at the second 1, and the layer stays as it was.
    std::vector<TFeldBasis*> order;
    order.reserve(FelderIDs.size());
    for (int32_t id : FelderIDs) {
        TFeldBasis* feld = FeldListe()->Find(id);
        if (!feld || FFelder.IndexOf(feld) < 0 || std::find(order.begin(), order.end(), feld) != order.end())
            return;
        order.push_back(feld);
    }
    for (int32_t i = 0; i < FFelder.Count(); ++i)
        FFelder.SetItems(i, order[size_t(i)]);
    FillListBox();
    RepaintPreview();
}

// Rebuilds the record only and leaves the Selected state of the fields alone. Unknown and repeated
// IDs are dropped.
void TLayer::UpdateSelFelder(const std::vector<int32_t>& FelderIDs)
{
    FSelFelder.Clear();
    for (int32_t id : FelderIDs) {
        TFeldBasis* feld = FeldListe() ? FeldListe()->Find(id) : nullptr;
        if (feld && FSelFelder.IndexOf(feld) < 0)
            FSelFelder.Add(feld);
    }
}

// ---------------------------------------------------------------- inspector, panel and status

void TLayer::AddInspektorNode(TFeldBasis* Feld)
{
    TInspectorService* inspector = Services().Inspector;
    if (!Feld || !inspector || !FeldListe())
        return;
    // Nodes hang below the node of their field type; a type without one gets no entry in the
    // inspector.
    TInspektorNode* parent = FeldListe()->GetTypeNode(Feld->FeldType());
    if (!parent)
        return;
    TInspektorNode* node = inspector->AddChild(parent);
    // The field gets its node before UpdateInspektorNode is called, so that the update can work on
    // it.
    Feld->SetInspektorNode(node);
    if (Feld->Selected())
        inspector->SelectNode(node, true);
    Feld->UpdateInspektorNode();
}

void TLayer::FillInspektorTree()
{
    for (int32_t i = FFelder.Count() - 1; i >= 0; --i)
        AddInspektorNode(FFelder.Items(i));
}

void TLayer::FillListBox()
{
    FillListBox(FFrame ? FFrame->LBFelder() : nullptr);
}

// Entry 0 is the front-most field: with 3 fields, index 2 becomes entry 0 and index 0 entry 2. The
// selection is copied from the fields and replaces what was marked in the list.
void TLayer::FillListBox(TLayerListBox* ListBox)
{
    if (!ListBox)
        return;
    ListBox->Clear();
    for (int32_t i = FFelder.Count() - 1; i >= 0; --i) {
        TFeldBasis* feld = FFelder.Items(i);
        const int32_t index = ListBox->Count();
        ListBox->Insert(index, QStringLiteral("X"), feld);
        ListBox->SetSelected(index, feld->Selected());
    }
}

// Carries the field's Selected state into the panel list, not the other way round.
void TLayer::SelectFeld(TFeldBasis* Feld)
{
    TLayerListBox* list = FFrame ? FFrame->LBFelder() : nullptr;
    if (!list || !Feld)
        return;
    for (int32_t i = 0; i < list->Count(); ++i)
        if (list->Object(i) == Feld)
            list->SetSelected(i, Feld->Selected());
}

void TLayer::UpdateFrame()
{
    if (FFrame && FFrame->LBFelder())
        FFrame->LBFelder()->Repaint();
}

// For a layer named A with 3 fields this gives "Layer ~A~ mit 3 Objekten ausgewählt."
QString TLayer::StatusText() const
{
    return QStringLiteral("Layer ~") + FName + QStringLiteral("~ mit ") + QString::number(FFelder.Count()) +
           QStringLiteral(" Objekten ausgewählt.");
}

void TLayer::FillZoomList(TThreadFiFoList<TFeldBasis>& ZoomList) const
{
    ZoomList.Add(FFelder);
}

// ---------------------------------------------------------------- painting

namespace {

// A field that prints alike on every label is drawn once per file where the device keeps drawings,
// and placed on the labels after.
void PaintLayerFeld(TMyGraphics* Graphics, TFeldBasis* Feld, bool Drucken)
{
    if (!Drucken || !Feld->PrintsAlike()) {
        Feld->Paint(Graphics);
        return;
    }
    // The guard calls EndKept on each way out, also when Paint throws or BeginKept returns false.
    struct TKept
    {
        TMyGraphics* Graphics;
        ~TKept() { Graphics->EndKept(); }
    } Kept{Graphics};
    // The field's address is the key of the kept drawing, and Paint runs only when BeginKept
    // returns true.
    if (Graphics->BeginKept(reinterpret_cast<quintptr>(Feld)))
        Feld->Paint(Graphics);
}

} // namespace

// A hidden layer is not painted at all; a visible one that is not printable appears on screen but
// not in print.
bool TLayer::PaintsNow(const TPaintContext& Context) const
{
    return FSichtbar && (FDruckbar || !Context.IsPrinting);
}

void TLayer::Paint(TMyGraphics* Graphics)
{
    if (!PaintsNow(PaintContextOf(Graphics)))
        return;
    for (TFeldBasis* feld : FFelder)
        feld->Paint(Graphics);
}

void TLayer::Paint(TMyGraphics* Graphics, const TLayoutBereich* AktBereich)
{
    if (!PaintsNow(PaintContextOf(Graphics)))
        return;
    // This overload is the one that passes fields through PaintLayerFeld, so only here can a
    // printed drawing be kept and used again.
    const bool drucken = PaintContextOf(Graphics).IsPrinting;
    const TBereichService* bereiche = Services().Bereiche;
    for (TFeldBasis* feld : FFelder)
        if (InBereich(bereiche, AktBereich, feld))
            PaintLayerFeld(Graphics, feld, drucken);
}

void TLayer::Paint(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, uint64_t NurFeldTypes)
{
    if (!PaintsNow(PaintContextOf(Graphics)))
        return;
    const TBereichService* bereiche = Services().Bereiche;
    for (TFeldBasis* feld : FFelder)
        if (InBereich(bereiche, AktBereich, feld) && KindIn(NurFeldTypes, feld))
            feld->Paint(Graphics);
}

void TLayer::Paint(TMyGraphics* Graphics, const TLayoutBasisSeite* AktSeite)
{
    // Only the region service knows the page of a region, so nothing is painted without it, and
    // fields without a region are skipped.
    TBereichService* service = Services().Bereiche;
    if (!PaintsNow(PaintContextOf(Graphics)) || !service)
        return;
    for (TFeldBasis* feld : FFelder)
        if (feld->Bereich() && service->Seite(feld->Bereich()) == AktSeite)
            feld->Paint(Graphics);
}

// Fields of z-index From to To - 1 that are not selected and lie in AktBereich, each through
// its region's turned painting.
void TLayer::PaintRange(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, int32_t From, int32_t To)
{
    if (!PaintsNow(PaintContextOf(Graphics)))
        return;
    TBereichService* service = Services().Bereiche;
    // Both ends are limited to the present fields and To itself is excluded, so an empty or
    // reversed range paints nothing.
    for (int32_t i = std::max(From, 0); i < std::min(To, FFelder.Count()); ++i) {
        TFeldBasis* feld = FFelder.Items(i);
        if (feld->Selected() || !InBereich(service, AktBereich, feld))
            continue;
        const auto paint = [feld](TMyGraphics* G) { feld->Paint(G); };
        // The service receives the painting as a callable and runs it in the region's orientation;
        // a field without a region is painted directly.
        if (service && feld->Bereich())
            service->PaintFliped(feld->Bereich(), Graphics, paint);
        else
            paint(Graphics);
    }
}

// Together with PaintForeground this splits the layer around AktFeld: at index 2 of 5 fields, the
// background covers 0 and 1 and the foreground 3 and 4. If AktFeld is not in this layer, the
// background takes all fields and the foreground none, so no field is painted twice.
void TLayer::PaintBackground(TMyGraphics* Graphics, const TLayoutBereich* AktBereich,
                             const TFeldBasis* AktFeld)
{
    const int32_t split = IndexOf(AktFeld);
    PaintRange(Graphics, AktBereich, 0, split < 0 ? FFelder.Count() : split);
}

void TLayer::PaintForeground(TMyGraphics* Graphics, const TLayoutBereich* AktBereich,
                             const TFeldBasis* AktFeld)
{
    const int32_t split = IndexOf(AktFeld);
    if (split >= 0)
        PaintRange(Graphics, AktBereich, split + 1, FFelder.Count());
}

// Marks depend on visibility alone, so a layer that is not printable still shows them.
void TLayer::PaintMarks(TMarkCanvas& Canvas, bool Drehen)
{
    if (!FSichtbar)
        return;
    for (TFeldBasis* feld : FFelder)
        if (feld->Selected())
            feld->PaintMarks(Canvas, Drehen);
}

void TLayer::PaintMarks(TMarkCanvas& Canvas, const TLayoutBereich* AktBereich, bool Drehen)
{
    if (!FSichtbar)
        return;
    const TBereichService* bereiche = Services().Bereiche;
    for (TFeldBasis* feld : FFelder)
        if (feld->Selected() && InBereich(bereiche, AktBereich, feld))
            feld->PaintMarks(Canvas, Drehen);
}

void TLayer::CreateMoveBitmaps(TMyGraphics* Graphics)
{
    if (!FSichtbar)
        return;
    for (TFeldBasis* feld : FFelder)
        feld->CreateMoveBitmap(Graphics, false);
}

// Does not ask for visibility, so bitmaps made while the layer was visible are freed even if it
// has been hidden since.
void TLayer::FreeMoveBitmaps()
{
    for (TFeldBasis* feld : FFelder)
        feld->FreeMoveBitmap();
}

void TLayer::PaintMoveBitmaps(TMyGraphics* Graphics, float Zoom)
{
    for (TFeldBasis* feld : FFelder)
        feld->PaintMoveBitmap(Graphics, Zoom);
}

void TLayer::PaintMoveBitmaps(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, float Zoom)
{
    const TBereichService* bereiche = Services().Bereiche;
    for (TFeldBasis* feld : FFelder)
        if (InBereich(bereiche, AktBereich, feld))
            feld->PaintMoveBitmap(Graphics, Zoom);
}

// The line values are passed by reference from field to field, so each one works on what the
// earlier ones left. AktFeld is left out so that it does not align with itself, and a hidden layer
// changes nothing.
void TLayer::GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                           float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE,
                           float& BottomS, float& BottomE, const TFeldBasis* AktFeld) const
{
    if (!FSichtbar)
        return;
    for (TFeldBasis* feld : FFelder)
        if (feld != AktFeld)
            feld->GetAlignLines(AktLeft, AktTop, AktRight, AktBottom, LeftS, LeftE, TopS, TopE, RightS,
                                RightE, BottomS, BottomE);
}

// ---------------------------------------------------------------- hit tests

TFeldBasis* TLayer::HitSearch(TFeldBasis* AktFeld, const THitTest& Test, TFeldBasis** LastHit) const
{
    // Passing the last result back as AktFeld walks through overlapping fields. With 5 fields all
    // hit and AktFeld at index 2, the order of search is 1, 0, 4, 3, 2, so index 1 is returned.
    // AktFeld comes last and is returned again only if nothing else is hit.
    const int32_t count = FFelder.Count();
    if (AktFeld && Test(AktFeld)) {
        if (LastHit)
            *LastHit = AktFeld;
        // Behind the current field first, then from the front down to it.
        const int32_t index = IndexOf(AktFeld);
        for (int32_t i = index - 1; i >= 0; --i)
            if (Test(FFelder.Items(i)))
                return FFelder.Items(i);
        // An AktFeld outside this layer has index -1: the loop above does not run, and the whole
        // layer is searched from the front.
        const int32_t stop = index < 0 ? 0 : index;
        for (int32_t i = count - 1; i >= stop; --i)
            if (Test(FFelder.Items(i)))
                return FFelder.Items(i);
        return nullptr;
    }
    // LastHit is optional. Null in it tells the caller that there was no current field or that the
    // point missed it.
    if (LastHit)
        *LastHit = nullptr;
    for (int32_t i = count - 1; i >= 0; --i)
        if (Test(FFelder.Items(i)))
            return FFelder.Items(i);
    return nullptr;
}

TFeldBasis* TLayer::IsHit(int32_t X, int32_t Y, TFeldBasis* AktFeld, TFeldBasis** LastHit) const
{
    return HitSearch(
        AktFeld, [X, Y](const TFeldBasis* F) { return F->IsHit(X, Y); }, LastHit);
}

TFeldBasis* TLayer::IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich, TFeldBasis* AktFeld,
                          TFeldBasis** LastHit) const
{
    // The region service is fetched once, when the test is created, and not again for each field.
    return HitSearch(
        AktFeld,
        [X, Y, AktBereich, b = Services().Bereiche](const TFeldBasis* F) {
            return F->IsHit(X, Y) && InBereich(b, AktBereich, F);
        },
        LastHit);
}

TFeldBasis* TLayer::IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich1,
                          const TLayoutBereich* AktBereich2, TFeldBasis* AktFeld, TFeldBasis** LastHit) const
{
    return HitSearch(
        AktFeld, [=](const TFeldBasis* F) { return F->IsHit(X, Y, AktBereich1, AktBereich2); }, LastHit);
}

TFeldBasis* TLayer::IsHit(int32_t X, int32_t Y, uint64_t FeldTypes, TFeldBasis* AktFeld) const
{
    return HitSearch(
        AktFeld, [=](const TFeldBasis* F) { return F->IsHit(X, Y, FeldTypes); }, nullptr);
}

// ---------------------------------------------------------------- record and state

void TLayer::Write(TWriter* Writer) const
{
    // This true announces a layer record to whoever reads the list of layers. Two writable fields
    // 7 and 9 end the record as true, 7, true, 9, false. The reading constructor expects the same
    // order, so both have to change together.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(FLayerID);
    Writer->WriteString(FName);
    Writer->WriteBoolean(FSichtbar);
    Writer->WriteBoolean(FDruckbar);
    Writer->WriteInteger(FFrameHeight);
    Writer->WriteBoolean(FFrameClosed);
    for (TFeldBasis* feld : FFelder) {
        // A field that writes no record (the kinds of old layouts) leaves no reference behind.
        if (!feld->CanEdit())
            continue;
        Writer->WriteBoolean(true);
        Writer->WriteInteger(feld->ID());
    }
    Writer->WriteBoolean(false);
}

// Setting the same value again causes no repaint.
void TLayer::SetSichtbar(bool Value)
{
    if (Value == FSichtbar)
        return;
    FSichtbar = Value;
    RepaintPreview();
}

void TLayer::SetDruckbar(bool Value)
{
    if (Value == FDruckbar)
        return;
    FDruckbar = Value;
    RepaintPreview();
}

// The active state is kept by the frame, so a layer without one is never active and SetActive has
// no effect on it.
bool TLayer::Active() const
{
    return FFrame && FFrame->Active();
}

void TLayer::SetActive(bool Value)
{
    if (FFrame)
        FFrame->SetActive(Value);
}
