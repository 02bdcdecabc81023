/*
 * Records edits to fields as steps that own clones, and applies those steps backwards or forwards.
 * Recording clones the state on the spot and appends a step to the undo list, dropping the oldest
 * ones beyond the limit. Applying takes a step out of its list, looks up the live field, page and
 * layer by identifier, puts the opposite step on the other list and marks the document as changed.
 * Steps cover one field, a group with its members, a selection sorted by layer position, or a set
 * of fields in the given order. A step whose target has gone is used up without effect.
 */
#include "document/UndoRedo.h"

#include "document/FeldBasis.h"
#include "document/FeldGruppe.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace {

// The members of the program's group field.
TUndoGroupAccess FeldGruppeAccess()
{
    // Groups are reached through three replaceable functions instead of direct calls, so the step
    // code below works with whatever group type the installed access understands. The casts make a
    // field of another type behave as a group without members.
    TUndoGroupAccess access;
    access.Members = [](const TFeldBasis* G) {
        TFeldList members;
        if (const auto* gruppe = dynamic_cast<const TFeldGruppe*>(G))
            for (int32_t i = 0; i < gruppe->Count(); ++i)
                members.push_back(gruppe->GetFeld(i));
        return members;
    };
    access.AddFeld = [](TFeldBasis* G, TFeldBasis* Feld) {
        if (auto* gruppe = dynamic_cast<TFeldGruppe*>(G))
            gruppe->AddFeld(Feld);
    };
    access.ClearFelder = [](TFeldBasis* G) {
        if (auto* gruppe = dynamic_cast<TFeldGruppe*>(G))
            gruppe->ClearFelder();
    };
    return access;
}

TUndoGroupAccess& GroupAccess()
{
    // Built on first use from the program's group field; SetUndoGroupAccess overwrites this one
    // instance, so a change applies to all later group operations.
    static TUndoGroupAccess access = FeldGruppeAccess();
    return access;
}

// Grouping records its step in the undo list of the group's document and rebuilds the current
// inspector tree.
class TUndoGruppenService final : public TGruppenService
{
public:
    void AddUndoGrouped(TFeldGruppe* Gruppe, const TList<TFeldBasis>& Felder) override
    {
        TQorDocument& doc = TQorDocument::Of(Gruppe);
        TUndoRedo* undo = doc.UndoRedo();
        // The installed list stands in only for the current document. A group in another document
        // that has no list of its own is not recorded, so its step cannot land in the wrong
        // history.
        if (!undo && &doc == &TQorDocument::Current())
            undo = GetUndoRedo();
        if (!undo)
            return;
        TFeldList selected;
        for (int32_t i = 0; i < Felder.Count(); ++i)
            selected.push_back(Felder.Items(i));
        // Grouping is a new edit, so the redo steps are cleared with it.
        undo->AddUndoGrouped(Gruppe, selected, true);
    }
    void FillInspektorTree() override
    {
        if (TLayers* layers = TLayers::GetAktLayers())
            layers->FillInspektorTree();
    }
};

// One static instance, so its address stays valid while it is installed and SetUndoRedo can
// recognise it by comparing pointers.
TUndoGruppenService& GruppenAdapter()
{
    static TUndoGruppenService adapter;
    return adapter;
}

std::unique_ptr<TFeldBasis> CloneOf(TFelder* Felder, const TFeldBasis* Feld)
{
    // Gives an empty pointer when either argument is null; the recording methods take that as
    // nothing to record.
    return Felder && Feld ? Felder->CloneFeld(Feld) : nullptr;
}

TUndoRedo*& UndoRedoRef()
{
    static TUndoRedo* instance = nullptr;
    return instance;
}

// A field that leaves the document: out of the field list, its layer and the inspector, freed.
void FreeFeld(TFeldBasis* Feld, TLayer* Layer)
{
    if (!Feld)
        return;
    // The layer may have been destroyed since the caller looked it up, so it is checked before the
    // field is taken out of it.
    if (TLayer::Alive(Layer))
        Layer->DelFeld(Feld);
    TFeldBasis::Delete(Feld);
}

// A group with its members: the members go first, so the group frees none of them again.
void FreeGruppe(TFelder* Felder, TFeldBasis* Gruppe, TLayer* Layer)
{
    // The member list is copied before the group is emptied, because afterwards the group could no
    // longer name the fields to be freed.
    const TFeldList members = GruppenFelder(Gruppe);
    if (IsGruppe(Gruppe) && GroupAccess().ClearFelder)
        GroupAccess().ClearFelder(Gruppe);
    for (TFeldBasis* member : members) {
        if (Felder)
            Felder->Remove(member);
        // A nested group is taken apart the same way. It gets no layer, so nothing is removed from
        // a layer on its behalf.
        if (IsGruppe(member))
            FreeGruppe(Felder, member, nullptr);
        else
            delete member;
    }
    if (Felder)
        Felder->Remove(Gruppe);
    FreeFeld(Gruppe, Layer);
}

void FillListBox(TLayer* Layer)
{
    if (TLayer::Alive(Layer))
        Layer->FillListBox();
}

// Where a new entry goes: before the first entry that is not smaller.
void InsertSorted(std::vector<std::unique_ptr<TUndoField>>& List, std::unique_ptr<TUndoField> Item)
{
    // Keeps a selection in ascending layer position, so that restoring it front to back puts the
    // lowest field in first. With entries at 2 and 5, a new one at 3 goes between them; another at
    // 3 goes ahead of the first 3.
    auto at = std::find_if(List.begin(), List.end(), [&](const std::unique_ptr<TUndoField>& E) {
        return E->FLayerIdx >= Item->FLayerIdx;
    });
    List.insert(at, std::move(Item));
}

} // namespace

// ---------------------------------------------------------------- group members

void SetUndoGroupAccess(TUndoGroupAccess Access)
{
    // An empty access restores the program's group field.
    GroupAccess() = Access.Members ? std::move(Access) : FeldGruppeAccess();
}

bool IsGruppe(const TFeldBasis* Feld)
{
    return Feld && Feld->FeldType() == ftGruppe;
}

TFeldList GruppenFelder(const TFeldBasis* Gruppe)
{
    // The list is returned by value, so callers can go on walking it while the group itself is
    // being emptied.
    if (!IsGruppe(Gruppe) || !GroupAccess().Members)
        return {};
    return GroupAccess().Members(Gruppe);
}

void GruppeAddFeld(TFeldBasis* Gruppe, TFeldBasis* Feld)
{
    if (!IsGruppe(Gruppe) || !Feld)
        return;
    if (GroupAccess().AddFeld)
        GroupAccess().AddFeld(Gruppe, Feld);
    // The link is kept on both sides: the group lists the field, and the field points back to its
    // group.
    Feld->SetGruppe(Gruppe);
}

void GruppeClearFelder(TFeldBasis* Gruppe)
{
    if (!IsGruppe(Gruppe))
        return;
    // Runs before the group is emptied, since the members are read from it. A member that already
    // points to another group keeps that link.
    for (TFeldBasis* member : GruppenFelder(Gruppe))
        if (member->Gruppe() == Gruppe)
            member->SetGruppe(nullptr);
    if (GroupAccess().ClearFelder)
        GroupAccess().ClearFelder(Gruppe);
}

// ---------------------------------------------------------------- field items

TUndoField::TUndoField(TUndoAction Aktion, const QString& Text, std::unique_ptr<TFeldBasis> Feld)
    : TUndoItem(Aktion, Text), FFeld(std::move(Feld))
{
    // The step takes ownership of the clone and notes page and layer as identifiers. Without a
    // clone the identifiers keep their initial values, and LayerValid rejects the step.
    if (!FFeld)
        return;
    if (const TLayoutBasisSeite* seite = FFeld->Seite())
        FSeitenID = seite->FSeitenID;
    const TLayer* layer = FFeld->Layer();
    if (TLayer::Alive(layer)) {
        FLayerID = layer->LayerID();
        FLayerIdx = layer->GetFeldIndex(FFeld.get());
    }
}

TUndoField::~TUndoField() = default;

int32_t TUndoField::FeldID() const
{
    return FFeld ? FFeld->ID() : 0;
}

TLayoutSeite* TUndoField::Seite() const
{
    // Looked up anew on each call, so a page deleted since recording gives null instead of a
    // dangling pointer.
    return FSeitenID ? SeitenPool().FindSeite(FSeitenID) : nullptr;
}

TLayer* TUndoField::FindLayer() const
{
    // Layer identifier 0 stands for a field without a layer. Otherwise the search runs in the
    // recorded page's layers, or in the active layers when no page was recorded.
    if (FLayerID == 0)
        return nullptr;
    TLayers* layers = nullptr;
    if (FSeitenID) {
        if (TLayoutSeite* seite = Seite())
            layers = seite->Layers();
    } else {
        layers = TLayers::GetAktLayers();
    }
    return layers ? layers->Find(FLayerID) : nullptr;
}

// Tells whether the step can still be applied: it needs a clone, and a recorded page or layer must
// still exist. A field recorded without a layer passes, so callers may get true here and null from
// FindLayer.
bool TUndoField::LayerValid() const
{
    if (!FFeld)
        return false;
    if (FSeitenID && !Seite())
        return false;
    return FLayerID == 0 || FindLayer();
}

void TUndoField::ChangeField(TFelder* Felder, TLayer* AktLayer)
{
    // GetField is virtual: for a group step this call also restores the list of members before the
    // group's values are copied.
    if (TFeldBasis* feld = GetField(Felder)) {
        feld->CopyValues(FFeld.get());
        feld->SetLayer(AktLayer);
    }
}

TFeldBasis* TUndoField::CloneField(TFelder* Felder)
{
    // Adds a copy to the field list and keeps the step's own clone, so the step remains complete.
    // The new field is not yet in any layer list; callers see to that.
    return Felder ? Felder->CloneAndAddFeld(FFeld.get()) : nullptr;
}

void TUndoField::DeleteField(TFelder* Felder)
{
    if (!Felder)
        return;
    TFeldBasis* feld = Felder->Find(FeldID());
    if (!feld)
        return;
    Felder->Remove(feld);
    delete feld;
}

TFeldBasis* TUndoField::GetField(TFelder* Felder)
{
    return Felder ? Felder->Find(FeldID()) : nullptr;
}

TUndoFieldGroup::TUndoFieldGroup(TFelder* Felder, TUndoAction Aktion, const QString& Text, TFeldBasis* Feld)
    : TUndoField(Aktion, Text, CloneOf(Felder, Feld))
{
    // The clone refers to the group's layer; its position is the live group's.
    if (Feld && TLayer::Alive(Feld->Layer())) {
        // These two lines replace what the base constructor read from the clone, and they must
        // come before the members are added only in the sense that members carry their own places.
        FLayerID = Feld->Layer()->LayerID();
        FLayerIdx = Feld->Layer()->GetFeldIndex(Feld);
    }
    for (TFeldBasis* member : GruppenFelder(Feld))
        AddField(Felder, member);
}

void TUndoFieldGroup::AddField(TFelder* Felder, TFeldBasis* Feld)
{
    // MakeUndoField turns a member that is itself a group into a nested group step, so any depth
    // of nesting is recorded. Members take over the action of the outer step and have no text of
    // their own.
    if (auto item = MakeUndoField(Felder, FAction, QString(), Feld))
        FFelder.push_back(std::move(item));
}

void TUndoFieldGroup::ChangeField(TFelder* Felder, TLayer* AktLayer)
{
    // The group comes first, which also relinks its members; then each recorded member gets its
    // own values back.
    TUndoField::ChangeField(Felder, AktLayer);
    CopyFields(Felder, AktLayer);
}

TFeldBasis* TUndoFieldGroup::CloneField(TFelder* Felder)
{
    // The members are cloned after the group because they need the new group to be attached to. If
    // the group cannot be cloned, its members are not created either.
    TFeldBasis* gruppe = TUndoField::CloneField(Felder);
    CloneFields(Felder, gruppe);
    return gruppe;
}

void TUndoFieldGroup::CloneFields(TFelder* Felder, TFeldBasis* Feld)
{
    if (!Feld)
        return;
    for (auto& item : FFelder)
        if (TFeldBasis* member = item->CloneField(Felder))
            GruppeAddFeld(Feld, member);
}

void TUndoFieldGroup::CopyFields(TFelder* Felder, TLayer* AktLayer)
{
    for (auto& item : FFelder)
        item->ChangeField(Felder, AktLayer);
}

void TUndoFieldGroup::DeleteField(TFelder* Felder)
{
    for (auto& item : FFelder)
        item->DeleteField(Felder);
    if (TFeldBasis* gruppe = TUndoField::GetField(Felder))
        GruppeClearFelder(gruppe);
    TUndoField::DeleteField(Felder);
}

// More than a lookup: the live group is emptied and filled again with the recorded members in
// recorded order. Members no longer in the field list are left out. Code that wants the group
// untouched calls Find with the identifier instead.
TFeldBasis* TUndoFieldGroup::GetField(TFelder* Felder)
{
    TFeldBasis* gruppe = TUndoField::GetField(Felder);
    if (!gruppe)
        return nullptr;
    GruppeClearFelder(gruppe);
    for (auto& item : FFelder)
        if (TFeldBasis* member = item->GetField(Felder))
            GruppeAddFeld(gruppe, member);
    return gruppe;
}

std::unique_ptr<TUndoField> MakeUndoField(TFelder* Felder, TUndoAction Aktion, const QString& Text,
                                          TFeldBasis* Feld)
{
    if (!Feld)
        return nullptr;
    std::unique_ptr<TUndoField> item;
    if (IsGruppe(Feld))
        item = std::make_unique<TUndoFieldGroup>(Felder, Aktion, Text, Feld);
    else
        item = std::make_unique<TUndoField>(Aktion, Text, CloneOf(Felder, Feld));
    // A step without a clone could not be applied, so none is returned; this happens when there is
    // no field list to clone with.
    if (!item->FFeld)
        return nullptr;
    return item;
}

namespace {

// A step over several fields takes each of them through its AddField.
template <class TStep> void AddEachField(TStep& Step, TFelder* Liste, const TFeldList& Felder)
{
    // Works for both TUndoGroup and TUndoFields; their AddField decides whether the entries are
    // sorted or keep the given order.
    for (TFeldBasis* feld : Felder)
        Step.AddField(Liste, feld);
}

} // namespace

TUndoGroup::TUndoGroup(TFelder* Felder, TUndoAction Aktion, const QString& Text, const TFeldList& Gruppe)
    : TUndoItem(Aktion, Text)
{
    AddEachField(*this, Felder, Gruppe);
}

void TUndoGroup::AddField(TFelder* Felder, TFeldBasis* Feld)
{
    // Sorted by layer position, since these fields may have to be inserted into a layer again,
    // where an order other than ascending would shift them.
    if (auto item = MakeUndoField(Felder, FAction, QString(), Feld))
        InsertSorted(FGruppe, std::move(item));
}

TUndoFields::TUndoFields(TFelder* Liste, TUndoAction Aktion, const QString& Text, const TFeldList& Felder)
    : TUndoItem(Aktion, Text)
{
    AddEachField(*this, Liste, Felder);
}

void TUndoFields::AddField(TFelder* Felder, TFeldBasis* Feld)
{
    // Keeps the caller's order: these steps only write values back into live fields and never
    // insert into a layer.
    if (auto item = MakeUndoField(Felder, FAction, QString(), Feld))
        FFelder.push_back(std::move(item));
}

// ---------------------------------------------------------------- the lists

TUndoRedo::TUndoRedo(int32_t MaxUndo) : FMaxUndo(MaxUndo) {}

TUndoRedo::~TUndoRedo()
{
    // A list that is still the installed one uninstalls itself, so GetUndoRedo does not return a
    // destroyed object.
    if (UndoRedoRef() == this)
        SetUndoRedo(nullptr);
}

TUndoRedo* GetUndoRedo()
{
    return UndoRedoRef();
}

void SetUndoRedo(TUndoRedo* UndoRedo)
{
    // A reference, so the branches below still see the previous list; the new one is stored last.
    // On uninstalling, the design service and the grouping service are reset only if they still
    // point to this list and this adapter, which leaves anything installed by others in place.
    TUndoRedo*& current = UndoRedoRef();
    if (UndoRedo) {
        DesignServices().Undo = UndoRedo;
        SetGruppenService(&GruppenAdapter());
    } else if (current && DesignServices().Undo == current) {
        DesignServices().Undo = nullptr;
        if (GruppenService() == &GruppenAdapter())
            SetGruppenService(nullptr);
    }
    current = UndoRedo;
}

TQorFelder* TUndoRedo::Felder() const
{
    // The fields of the list's own document come first; the global field list serves when no
    // document is set or it has none. The result can be null, hence the many checks before use.
    if (FDocument && FDocument->Felder())
        return FDocument->Felder();
    return GetFelder();
}

void TUndoRedo::UpdateActions()
{
    if (OnUpdateActions)
        OnUpdateActions(!FUndoList.empty(), !FRedoList.empty());
}

void TUndoRedo::MarkChanged()
{
    if (FDocument)
        FDocument->SetGeaendert(true);
    else
        TQorDocument::Current().SetGeaendert(true);
}

void MarkLayoutChanged()
{
    // For changes made outside a step: the mark goes to the document of the installed list, or to
    // the current document when no list is installed.
    if (TUndoRedo* Undo = GetUndoRedo())
        Undo->MarkChanged();
    else
        TQorDocument::Current().SetGeaendert(true);
}

void TUndoRedo::Performed()
{
    MarkChanged();
    UpdateActions();
}

void TUndoRedo::AddUndo(std::unique_ptr<TUndoItem> Item, bool ClearRedo)
{
    // A null step adds nothing, but the limit, the clearing of redo steps and the refresh of the
    // actions still take place.
    if (Item)
        FUndoList.push_back(std::move(Item));
    // The newest steps are at the end, so the surplus is cut from the front. With a limit of 20
    // and 21 steps, the first one goes. A negative limit counts as 0, and then even the step just
    // added is dropped.
    const size_t limit = size_t(std::max(FMaxUndo, 0));
    if (FUndoList.size() > limit)
        FUndoList.erase(FUndoList.begin(), FUndoList.begin() + std::ptrdiff_t(FUndoList.size() - limit));
    if (ClearRedo)
        FRedoList.clear();
    UpdateActions();
}

// Unlike AddUndo, this neither trims the list nor refreshes the actions; the methods that apply a
// step do the latter through Performed.
void TUndoRedo::AddRedo(std::unique_ptr<TUndoItem> Item)
{
    if (Item)
        FRedoList.push_back(std::move(Item));
}

void TUndoRedo::Record(std::unique_ptr<TUndoItem> Item, bool ToRedo)
{
    // ToRedo is true while a step is being undone. In the other direction the redo list must not
    // be cleared, or redoing one step would lose those still waiting.
    if (ToRedo)
        AddRedo(std::move(Item));
    else
        AddUndo(std::move(Item), false);
}

void TUndoRedo::Clear()
{
    FUndoList.clear();
    FRedoList.clear();
    UpdateActions();
}

// ---- recording fields

namespace {

// One field as a field step, a group as a group step with its members.
void RecordFeld(TUndoRedo& Undo, const QString& Text, TFeldBasis* Feld, bool ClearRedo, TUndoAction FieldKind,
                TUndoAction GroupKind)
{
    if (!Feld)
        return;
    // A group is cloned with its members inside the step's constructor. For a plain field the
    // clone is made first, so that a failed clone leaves both lists as they were.
    if (IsGruppe(Feld))
        Undo.AddUndo(std::make_unique<TUndoFieldGroup>(Undo.Felder(), GroupKind, Text, Feld), ClearRedo);
    else if (auto clone = CloneOf(Undo.Felder(), Feld))
        Undo.AddUndo(std::make_unique<TUndoField>(FieldKind, Text, std::move(clone)), ClearRedo);
}

// One field as above; several as one selection step.
void RecordFelder(TUndoRedo& Undo, const QString& Text, const TFeldList& Felder, bool ClearRedo,
                  TUndoAction FieldKind, TUndoAction GroupKind, TUndoAction SelKind)
{
    // A selection of one is stored as a field or group step, so it is undone by the methods for
    // single fields. An empty selection records nothing and does not clear the redo list.
    if (Felder.size() == 1)
        RecordFeld(Undo, Text, Felder.front(), ClearRedo, FieldKind, GroupKind);
    else if (!Felder.empty())
        Undo.AddUndo(std::make_unique<TUndoGroup>(Undo.Felder(), SelKind, Text, Felder), ClearRedo);
}

} // namespace

// Call this once the new field has its layer and position, because both are read while recording
// and redo puts the field back there.
void TUndoRedo::AddUndoNew(const QString& Text, TFeldBasis* Feld, bool ClearRedo)
{
    RecordFeld(*this, Text, Feld, ClearRedo, uaFieldNew, uaFldGroupNew);
}

void TUndoRedo::AddUndoNew(const QString& Text, const TFeldList& Felder, bool ClearRedo)
{
    RecordFelder(*this, Text, Felder, ClearRedo, uaFieldNew, uaFldGroupNew, uaSelGroupNew);
}

// Must run before the change: the clone taken here is the state that undo brings back.
void TUndoRedo::AddUndoChanged(const QString& Text, TFeldBasis* Feld, bool ClearRedo)
{
    RecordFeld(*this, Text, Feld, ClearRedo, uaFieldChanged, uaFldGroupChanged);
}

void TUndoRedo::AddUndoChanged(const QString& Text, const TFeldList& Felder, bool ClearRedo)
{
    RecordFelder(*this, Text, Felder, ClearRedo, uaFieldChanged, uaFldGroupChanged, uaSelGroupChanged);
}

// Must run while the field still exists and is in its layer, since its position cannot be found
// out afterwards.
void TUndoRedo::AddUndoDeleted(const QString& Text, TFeldBasis* Feld, bool ClearRedo)
{
    RecordFeld(*this, Text, Feld, ClearRedo, uaFieldDeleted, uaFldGroupDeleted);
}

void TUndoRedo::AddUndoDeleted(const QString& Text, const TFeldList& Felder, bool ClearRedo)
{
    RecordFelder(*this, Text, Felder, ClearRedo, uaFieldDeleted, uaFldGroupDeleted, uaSelGroupDeleted);
}

void TUndoRedo::AddUndoGrouped(TFeldBasis* Feld, const TFeldList& Selected, bool ClearRedo)
{
    // Grouping nothing records nothing.
    if (!IsGruppe(Feld) || Selected.empty())
        return;
    auto item = std::make_unique<TUndoFieldGroup>(Felder(), uaFldGroupGrouped, QString(), Feld);
    // The constructor has collected the members from the group itself. They are replaced by the
    // selected fields, whose places in the layer are what undo needs.
    item->FFelder.clear();
    // With the group at 2 and selected fields at 3 and 5, the entries are first recorded as 3 and
    // 5 and then lowered to 2 and 4, the places they have once the group is gone.
    for (TFeldBasis* feld : Selected)
        item->AddField(Felder(), feld);
    // The group already stands before its first member; undo takes it out again, so the
    // members' places are those they had without it.
    for (auto& member : item->FFelder)
        if (member->FLayerID == item->FLayerID && member->FLayerIdx > item->FLayerIdx)
            --member->FLayerIdx;
    AddUndo(std::move(item), ClearRedo);
}

void TUndoRedo::AddUndoRemoved(TFeldBasis* Feld, bool ClearRedo)
{
    // Has to be called while the group still holds its members, as they are read from it here.
    if (IsGruppe(Feld))
        AddUndo(std::make_unique<TUndoFieldGroup>(Felder(), uaFldGroupRemoved, QString(), Feld), ClearRedo);
}

void TUndoRedo::AddUndoFields(const QString& Text, const TFeldList& Felder, bool ClearRedo)
{
    // The parameter hides the method of the same name, hence the explicit this.
    if (!Felder.empty())
        AddUndo(std::make_unique<TUndoFields>(this->Felder(), uaFieldsChanged, Text, Felder), ClearRedo);
}

// Takes over a finished clone, and page and layer are read from it; the clone must therefore
// already refer to the right layer. The group versions below clone the live group themselves.
void TUndoRedo::AddRedoNew(const QString& Text, std::unique_ptr<TFeldBasis> Feld)
{
    if (Feld)
        AddRedo(std::make_unique<TUndoField>(uaFieldNew, Text, std::move(Feld)));
}

void TUndoRedo::AddRedoChanged(const QString& Text, std::unique_ptr<TFeldBasis> Feld)
{
    if (Feld)
        AddRedo(std::make_unique<TUndoField>(uaFieldChanged, Text, std::move(Feld)));
}

void TUndoRedo::AddRedoDeleted(const QString& Text, std::unique_ptr<TFeldBasis> Feld)
{
    if (Feld)
        AddRedo(std::make_unique<TUndoField>(uaFieldDeleted, Text, std::move(Feld)));
}

void TUndoRedo::AddRedoFldGroupNew(const QString& Text, TFeldBasis* Feld)
{
    AddRedo(std::make_unique<TUndoFieldGroup>(Felder(), uaFldGroupNew, Text, Feld));
}

void TUndoRedo::AddRedoFldGroupChanged(const QString& Text, TFeldBasis* Feld)
{
    AddRedo(std::make_unique<TUndoFieldGroup>(Felder(), uaFldGroupChanged, Text, Feld));
}

void TUndoRedo::AddRedoFldGroupDeleted(const QString& Text, TFeldBasis* Feld)
{
    AddRedo(std::make_unique<TUndoFieldGroup>(Felder(), uaFldGroupDeleted, Text, Feld));
}

// ---- queries

TUndoAction TUndoRedo::GetUndoAction() const
{
    // The last entry is the next one to be applied; an empty list reports uaNoAction.
    return FUndoList.empty() ? uaNoAction : FUndoList.back()->FAction;
}

TUndoAction TUndoRedo::GetRedoAction() const
{
    return FRedoList.empty() ? uaNoAction : FRedoList.back()->FAction;
}

QString TUndoRedo::GetUndoText() const
{
    return FUndoList.empty() ? QStringLiteral("Rückgängig") : StepText(*FUndoList.back());
}

QString TUndoRedo::GetRedoText() const
{
    return FRedoList.empty() ? QStringLiteral("Wiederholen") : StepText(*FRedoList.back());
}

// ---------------------------------------------------------------- plain fields

TFeldBasis* TUndoRedo::GetUndoFieldNew()
{
    // The step is owned by this method from here on, so it is spent even if its field or layer
    // turns out to be gone.
    auto s = Take<TUndoField>(FUndoList, uaFieldNew);
    TFeldBasis* f = s && s->LayerValid() && Felder() ? Felder()->Find(s->FeldID()) : nullptr;
    if (!f)
        return nullptr;
    TLayer* l = s->FindLayer();
    Felder()->Remove(f);
    // Set before cloning, because the redo step takes its layer from the clone. The clone in turn
    // has to be made before FreeFeld destroys the field.
    f->SetLayer(l);
    AddRedoNew(s->FText, CloneOf(Felder(), f));
    FreeFeld(f, l);
    Performed();
    FillListBox(l);
    return nullptr;
}

// The step's field comes back into the field list and, when its layer lives, at its place
// there; none when the step is stale or a field with its identifier is live.
TFeldBasis* TUndoRedo::Revive(const TUndoField& Step, TLayer*& Layer)
{
    Layer = nullptr;
    // The check for a live identifier keeps a field from entering the list twice, which would make
    // later lookups by identifier ambiguous.
    if (!Step.LayerValid() || !Felder() || Felder()->Find(Step.FeldID()))
        return nullptr;
    Layer = Step.FindLayer();
    TFeldBasis* f = Felder()->CloneAndAddFeld(Step.FFeld.get());
    if (!f)
        return nullptr;
    f->SetLayer(Layer);
    if (Layer)
        Layer->InsertFeld(f, Step.FLayerIdx);
    return f;
}

TFeldBasis* TUndoRedo::GetRedoFieldNew()
{
    auto s = Take<TUndoField>(FRedoList, uaFieldNew);
    TLayer* l = nullptr;
    TFeldBasis* f = s ? Revive(*s, l) : nullptr;
    if (!f)
        return nullptr;
    // Recorded after Revive, so that the new undo step sees the field at its place in the layer.
    // False keeps the remaining redo steps.
    AddUndoNew(s->FText, f, false);
    f->UpdateInspektorNode();
    Performed();
    FillListBox(l);
    return f;
}

TFeldBasis* TUndoRedo::FieldChanged(bool Undo)
{
    auto s = Take<TUndoField>(Undo ? FUndoList : FRedoList, uaFieldChanged);
    TFeldBasis* f = s && s->LayerValid() ? s->GetField(Felder()) : nullptr;
    if (!f)
        return nullptr;
    TLayer* l = s->FindLayer();
    // The present values go to the other list before they are overwritten; that is what lets the
    // change be switched back and forth.
    if (Undo)
        AddRedoChanged(s->FText, CloneOf(Felder(), f));
    else
        AddUndoChanged(s->FText, f, false);
    // CopyValues serves fields of the same class. For a different class the live field is replaced
    // by a clone of the recorded one, and f must then point to the replacement.
    if (typeid(*f) != typeid(*s->FFeld)) {
        // A step across a change of kind brings the other kind's field back in its place.
        f = Felder()->ReplaceFeld(f, CloneOf(Felder(), s->FFeld.get()));
        if (!f)
            return nullptr;
    } else
        f->CopyValues(s->FFeld.get());
    f->SetLayer(l);
    f->UpdateInspektorNode();
    Performed();
    return f;
}

TFeldBasis* TUndoRedo::GetUndoFieldChanged()
{
    return FieldChanged(true);
}

TFeldBasis* TUndoRedo::GetRedoFieldChanged()
{
    return FieldChanged(false);
}

TFeldBasis* TUndoRedo::GetUndoFieldDeleted()
{
    auto s = Take<TUndoField>(FUndoList, uaFieldDeleted);
    TLayer* l = nullptr;
    TFeldBasis* f = s ? Revive(*s, l) : nullptr;
    if (!f)
        return nullptr;
    AddRedoDeleted(s->FText, CloneOf(Felder(), f));
    Performed();
    FillListBox(l);
    return f;
}

TFeldBasis* TUndoRedo::GetRedoFieldDeleted()
{
    auto s = Take<TUndoField>(FRedoList, uaFieldDeleted);
    TFeldBasis* f = s && s->LayerValid() ? s->GetField(Felder()) : nullptr;
    if (!f)
        return nullptr;
    TLayer* l = s->FindLayer();
    Felder()->Remove(f);
    // The undo step is made from the field while it still exists; the field is freed two lines
    // further on.
    AddUndoDeleted(s->FText, f, false);
    f->SetLayer(l);
    FreeFeld(f, l);
    Performed();
    FillListBox(l);
    return nullptr;
}

// ---------------------------------------------------------------- group fields

TFeldBasis* TUndoRedo::GroupRemove(TSteps& List, TUndoAction Kind, bool ToRedo)
{
    auto s = Take<TUndoFieldGroup>(List, Kind);
    // Find is used instead of the step's GetField, so the group keeps its present members and the
    // opposite step records exactly those.
    TFeldBasis* g = s && s->LayerValid() && Felder() ? Felder()->Find(s->FeldID()) : nullptr;
    if (!g)
        return nullptr;
    TLayer* l = s->FindLayer();
    g->SetLayer(l);
    if (ToRedo)
        AddRedo(std::make_unique<TUndoFieldGroup>(Felder(), Kind, s->FText, g));
    else
        AddUndoDeleted(s->FText, g, false);
    // Only after the opposite step has cloned everything may the group and its members be freed.
    FreeGruppe(Felder(), g, l);
    Performed();
    FillListBox(l);
    return nullptr;
}

TFeldBasis* TUndoRedo::GetUndoFldGroupNew()
{
    return GroupRemove(FUndoList, uaFldGroupNew, true);
}

TFeldBasis* TUndoRedo::GetRedoFldGroupDeleted()
{
    return GroupRemove(FRedoList, uaFldGroupDeleted, false);
}

TFeldBasis* TUndoRedo::GetRedoFldGroupNew()
{
    auto s = Take<TUndoFieldGroup>(FRedoList, uaFldGroupNew);
    TLayer* l = nullptr;
    TFeldBasis* g = s ? Revive(*s, l) : nullptr;
    if (!g)
        return nullptr;
    g->UpdateInspektorNode();
    // Revive brings back the bare group. Its members have to be cloned into it before AddUndoNew,
    // or the new undo step would record an empty group.
    s->CloneFields(Felder(), g);
    AddUndoNew(s->FText, g, false);
    Performed();
    FillListBox(l);
    return g;
}

TFeldBasis* TUndoRedo::GetUndoFldGroupDeleted()
{
    auto s = Take<TUndoFieldGroup>(FUndoList, uaFldGroupDeleted);
    TLayer* l = nullptr;
    TFeldBasis* g = s ? Revive(*s, l) : nullptr;
    if (!g)
        return nullptr;
    // Members first, then the redo step, which reads them from the group.
    s->CloneFields(Felder(), g);
    AddRedoFldGroupDeleted(s->FText, g);
    Performed();
    FillListBox(l);
    return g;
}

TFeldBasis* TUndoRedo::GroupChanged(bool Undo)
{
    auto s = Take<TUndoFieldGroup>(Undo ? FUndoList : FRedoList, uaFldGroupChanged);
    TFeldBasis* g = s && s->LayerValid() && Felder() ? Felder()->Find(s->FeldID()) : nullptr;
    if (!g)
        return nullptr;
    TLayer* l = s->FindLayer();
    if (Undo)
        AddRedoFldGroupChanged(s->FText, g);
    else
        AddUndoChanged(s->FText, g, false);
    g->CopyValues(s->FFeld.get());
    g->SetLayer(l);
    g->UpdateInspektorNode();
    // The members are found by identifier and get the recorded values and the group's layer; a
    // member that no longer exists is skipped.
    s->CopyFields(Felder(), l);
    Performed();
    return g;
}

TFeldBasis* TUndoRedo::GetUndoFldGroupChanged()
{
    return GroupChanged(true);
}

TFeldBasis* TUndoRedo::GetRedoFldGroupChanged()
{
    return GroupChanged(false);
}

TFeldBasis* TUndoRedo::GetUndoFldGroupGrouped(TFeldList& SelBuffer)
{
    auto s = Take<TUndoFieldGroup>(FUndoList, uaFldGroupGrouped);
    TFeldBasis* g = s && s->LayerValid() && Felder() ? Felder()->Find(s->FeldID()) : nullptr;
    // Unlike other steps, this one cannot do without a layer, since the members are inserted into
    // it one by one.
    if (!g || !s->FindLayer())
        return nullptr;
    TLayer* l = s->FindLayer();
    g->SetLayer(l);
    // Records the group as it is now, with the members' values inside the group, so that redo can
    // restore that state.
    AddRedo(std::make_unique<TUndoFieldGroup>(Felder(), uaFldGroupGrouped, QString(), g));
    // The grouped members carry the ids of the restored ones: they leave first.
    FreeGruppe(Felder(), g, l);
    // Back at the places they had before grouping, the lowest first; selected in member order.
    std::vector<std::pair<int32_t, TFeldBasis*>> places;
    for (auto& item : s->FFelder) {
        TFeldBasis* m = item->CloneField(Felder());
        if (!m)
            continue;
        m->SetGruppe(nullptr);
        m->SetSelected(true);
        SelBuffer.push_back(m);
        places.emplace_back(item->FLayerIdx, m);
    }
    // Lowest place first, since each insertion moves what lies behind it. For places 4 and 2,
    // inserting 2 and then 4 puts both right; the other way round, the field at 4 would be pushed
    // to 5. Equal places keep member order.
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    for (const auto& [index, m] : places)
        l->InsertFeld(m, index);
    Performed();
    FillListBox(l);
    return nullptr;
}

// Builds the group of step S again from its members, as grouping left them; the opposite
// step goes to the other list.
TFeldBasis* TUndoRedo::Regroup(std::unique_ptr<TUndoFieldGroup> s, bool ToRedo)
{
    // Stops if the group is already live again, so that no second group with the same identifier
    // is made.
    if (!s || !s->LayerValid() || !s->FindLayer() || !Felder() || Felder()->Find(s->FeldID()))
        return nullptr;
    TLayer* l = s->FindLayer();
    TFeldBasis* g = Felder()->CloneAndAddFeld(s->FFeld.get());
    if (!g)
        return nullptr;
    // The layer is set first, because the opposite step created next reads it from the group.
    g->SetLayer(l);
    auto u = std::make_unique<TUndoFieldGroup>(Felder(), s->FAction, QString(), g);
    u->FFelder.clear();
    // Every member is recorded at its place before any of them leaves the layer.
    std::vector<std::pair<TUndoField*, TFeldBasis*>> members;
    for (auto& item : s->FFelder)
        if (TFeldBasis* m = item->GetField(Felder())) {
            // Records the member as a free field, before the loop below gives it the values it has
            // inside the group.
            u->AddField(Felder(), m);
            members.emplace_back(item.get(), m);
        }
    for (const auto& [item, m] : members) {
        // The member's state inside the group.
        m->CopyValues(item->FFeld.get());
        item->CopyFields(Felder(), l);
        GruppeAddFeld(g, m);
        // The member leaves the layer's own list and the inspector but stays in the field list,
        // where later steps find it by identifier.
        l->DelFeld(m);
        Felder()->RemoveInspektorNode(m);
        // The node has just been removed, so the member must not go on pointing to it.
        m->SetInspektorNode(nullptr);
    }
    // Placed once its members have left the layer, so it takes its recorded place.
    l->InsertFeld(g, s->FLayerIdx);
    // The opposite step was built before the group had a place in the layer, so its position is
    // filled in here.
    u->FLayerIdx = l->GetFeldIndex(g);
    if (ToRedo)
        AddRedo(std::move(u));
    else
        AddUndo(std::move(u), false);
    Performed();
    FillListBox(l);
    return g;
}

TFeldBasis* TUndoRedo::GetRedoFldGroupGrouped()
{
    // Redoing a grouping and undoing an ungrouping both build a group from free fields; they
    // differ in the list they read and the one that receives the opposite step.
    return Regroup(Take<TUndoFieldGroup>(FRedoList, uaFldGroupGrouped), false);
}

TFeldBasis* TUndoRedo::GetUndoFldGroupRemoved()
{
    return Regroup(Take<TUndoFieldGroup>(FUndoList, uaFldGroupRemoved), true);
}

TFeldBasis* TUndoRedo::GetRedoFldGroupRemoved(TFeldList& SelBuffer)
{
    auto s = Take<TUndoFieldGroup>(FRedoList, uaFldGroupRemoved);
    TFeldBasis* g = s && s->LayerValid() && Felder() ? Felder()->Find(s->FeldID()) : nullptr;
    if (!g || !s->FindLayer())
        return nullptr;
    TLayer* l = s->FindLayer();
    Felder()->Remove(g);
    g->SetLayer(l);
    // Recorded before the group is emptied, because the step reads its members from the group.
    AddUndo(std::make_unique<TUndoFieldGroup>(Felder(), uaFldGroupRemoved, QString(), g), false);
    // The members live on as free fields, so they are detached before the group is freed at the
    // end.
    GruppeClearFelder(g);
    for (auto& item : s->FFelder) {
        TFeldBasis* m = Felder()->Find(item->FeldID());
        if (!m)
            continue;
        // The member as it stood free after ungrouping.
        m->CopyValues(item->FFeld.get());
        m->SetGruppe(nullptr);
        l->AddFeld(m);
        m->SetSelected(true);
        SelBuffer.push_back(m);
    }
    FreeFeld(g, l);
    Performed();
    FillListBox(l);
    return nullptr;
}

// ---------------------------------------------------------------- selections

void TUndoRedo::SelRemove(TSteps& List, TUndoAction Kind, bool ToRedo)
{
    auto s = Take<TUndoGroup>(List, Kind);
    if (!s || s->FGruppe.empty() || !Felder())
        return;
    // Starts empty and collects the fields actually found, so the opposite step holds no entries
    // for fields that were already gone.
    auto r = std::make_unique<TUndoGroup>(Kind, s->FText);
    for (auto& e : s->FGruppe) {
        TFeldBasis* f = Felder()->Find(e->FeldID());
        if (!f)
            continue;
        Felder()->Remove(f);
        // Cloned into the opposite step while the field still exists; FreeFeld destroys it at the
        // end of this pass.
        r->AddField(Felder(), f);
        TLayer* l = f->Layer();
        FreeFeld(f, TLayer::Alive(l) ? l : nullptr);
    }
    if (r->FGruppe.empty())
        return;
    Record(std::move(r), ToRedo);
    Performed();
}

// The buffer stays untouched: the fields are removed, so there is nothing to select.
void TUndoRedo::UndoGroupNew(TFeldList& /*SelBuffer*/)
{
    SelRemove(FUndoList, uaSelGroupNew, true);
}

void TUndoRedo::RedoGroupDeleted(TFeldList& /*SelBuffer*/)
{
    SelRemove(FRedoList, uaSelGroupDeleted, false);
}

void TUndoRedo::SelRestore(TSteps& List, TUndoAction Kind, bool ToRedo, bool Activate, TFeldList& SelBuffer)
{
    auto s = Take<TUndoGroup>(List, Kind);
    if (!s || s->FGruppe.empty() || !Felder())
        return;
    // The first entry, the one with the lowest position, decides for the whole selection: if its
    // page or layer is gone nothing is restored, and its layer receives all the fields.
    const TUndoField& first = *s->FGruppe.front();
    if (!first.LayerValid())
        return;
    TLayer* l = first.FindLayer();
    // Undoing a deletion activates the layer the fields return to; redoing a creation leaves the
    // active layer as it is.
    if (Activate && l)
        if (TLayoutSeite* seite = first.Seite())
            seite->Layers()->ActivateLayer(l);
    auto r = std::make_unique<TUndoGroup>(Kind, s->FText);
    for (auto& e : s->FGruppe) {
        // A field that is already live is passed over, so its identifier stays unique in the field
        // list.
        if (Felder()->Find(e->FeldID()))
            continue;
        TFeldBasis* f = Felder()->CloneAndAddFeld(e->FFeld.get());
        if (!f)
            continue;
        // The entries are in ascending position, so earlier insertions do not push later ones off
        // their places.
        if (l)
            l->InsertFeld(f, e->FLayerIdx);
        else
            f->SetLayer(nullptr);
        r->AddField(Felder(), f);
        f->SetSelected(true);
        f->UpdateInspektorNode();
        SelBuffer.push_back(f);
        e->CloneFields(Felder(), f);
    }
    if (r->FGruppe.empty())
        return;
    Record(std::move(r), ToRedo);
    Performed();
    FillListBox(l);
}

void TUndoRedo::RedoGroupNew(TFeldList& SelBuffer)
{
    SelRestore(FRedoList, uaSelGroupNew, false, false, SelBuffer);
}

void TUndoRedo::UndoGroupDeleted(TFeldList& SelBuffer)
{
    SelRestore(FUndoList, uaSelGroupDeleted, true, true, SelBuffer);
}

void TUndoRedo::SelChanged(bool Undo, TFeldList& SelBuffer)
{
    auto s = Take<TUndoGroup>(Undo ? FUndoList : FRedoList, uaSelGroupChanged);
    if (!s || s->FGruppe.empty())
        return;
    auto r = std::make_unique<TUndoGroup>(uaSelGroupChanged, s->FText);
    for (auto& e : s->FGruppe) {
        // Checked entry by entry: a stale one is skipped while the others are still changed.
        TFeldBasis* f = e->LayerValid() ? Felder()->Find(e->FeldID()) : nullptr;
        if (!f)
            continue;
        TLayer* l = e->FindLayer();
        // The present state is recorded before CopyValues overwrites it on the next line.
        r->AddField(Felder(), f);
        f->CopyValues(e->FFeld.get());
        f->SetLayer(l);
        f->SetSelected(true);
        f->UpdateInspektorNode();
        // Hands the changed fields back to the caller, which can take them as the new selection.
        SelBuffer.push_back(f);
        e->CopyFields(Felder(), l);
    }
    if (r->FGruppe.empty())
        return;
    // Undo doubles as the target flag: an undone step goes to the redo list and a redone one to
    // the undo list.
    Record(std::move(r), Undo);
    Performed();
}

void TUndoRedo::UndoGroupChanged(TFeldList& SelBuffer)
{
    SelChanged(true, SelBuffer);
}

void TUndoRedo::RedoGroupChanged(TFeldList& SelBuffer)
{
    SelChanged(false, SelBuffer);
}

void TUndoRedo::FieldsChanged(bool Undo)
{
    auto s = Take<TUndoFields>(Undo ? FUndoList : FRedoList, uaFieldsChanged);
    if (!s || s->FFelder.empty())
        return;
    auto r = std::make_unique<TUndoFields>(uaFieldsChanged, s->FText);
    // Works like SelChanged but neither selects the fields nor reports them, so the user's
    // selection stays as it is.
    for (auto& e : s->FFelder) {
        TFeldBasis* f = e->LayerValid() ? Felder()->Find(e->FeldID()) : nullptr;
        if (!f)
            continue;
        r->AddField(Felder(), f);
        f->CopyValues(e->FFeld.get());
        f->SetLayer(e->FindLayer());
        f->UpdateInspektorNode();
    }
    // If none of the fields could be found, no opposite step is stored and the document is not
    // marked as changed.
    if (r->FFelder.empty())
        return;
    Record(std::move(r), Undo);
    Performed();
}

void TUndoRedo::UndoFieldsChanged()
{
    FieldsChanged(true);
}

void TUndoRedo::RedoFieldsChanged()
{
    FieldsChanged(false);
}
