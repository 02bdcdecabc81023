#include "document/Felder.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "document/QorDocument.h"
#include "tables/Qor_FeldTabelle.h"

#include "foundation/Filer.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGrafik.h"
#include "document/FeldGruppe.h"
#include "document/FeldSammel.h"
#include "document/FeldText.h"
#include "text/TextInfo.h"
#include "document/FeldVarText.h"
#include "document/Layer.h"
#include "fields/FeldForm.h"
#include "fields/FeldGrafikText.h"
#include "fields/FeldLinie.h"
#include "fields/FeldMengenText.h"
#include "fields/FeldNotizen.h"
#include "fields/FeldObjekt.h"
#include "fields/FeldPassepartout.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldShape.h"
#include "document/LayoutBasisSeite.h"
#include "fields/FeldBild.h"
#include "foundation/Exceptions.h"
#include "foundation/ExtClipbrd.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "tables/Qor_FeldCLP_GHS.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <vector>


namespace {

enum TOwner : uint8_t
{
    owNone,
    owFelder,
    owQor
};

struct TKindRow
{
    TOwner Owner;
    bool Clone;
    bool Copy;
    TFeldGroup Group;
};

// By ordinal: which list's factory makes the kind, whether it clones and copies, and its
// inspector group.
constexpr std::array<TKindRow, FeldTypeCount> kKindRows{{
    {owNone, false, false, {}},                              // ftKeins
    {owFelder, true, true, {u"Gruppen", 13, 23}},            // ftGruppe
    {owQor, true, true, {u"Texte", 1, 19}},                  // ftText
    {owQor, true, true, {u"Sammeltexte", 2, 14}},            // ftSammel
    {owFelder, true, true, {u"Bilder", 4, 1}},               // ftBild
    {owFelder, true, true, {u"Flächen", 6, 3}},              // ftFlaeche
    {owFelder, true, true, {u"Formen", 9, 4}},               // ftForm
    {owFelder, true, true, {u"Linien", 10, 9}},              // ftLinie
    {owFelder, true, true, {u"Grafiken", 5, 5}},             // ftGrafik
    {owFelder, true, true, {u"Objekte", 11, 12}},            // ftObjekt
    {owFelder, true, true, {u"Rahmen", 7, 13}},              // ftDynRahmen
    {owNone, false, false, {}},                              // ftKalender
    {owNone, false, false, {}},                              // ftKalBilder
    {owNone, false, false, {}},                              // ftTuerchen
    {owQor, true, true, {u"Tabellen", 3, 18}},               // ftTabelle
    {owQor, true, true, {u"Strichcodefelder", 11, 16}},      // ftStrichCode
    {owNone, false, false, {}},                              // ftWochenKal
    {owFelder, true, false, {}},                             // ftNotizen
    {owFelder, true, true, {u"Mengentexte", 12, 10}},        // ftMengenText
    {owFelder, true, true, {u"Shapes", 6, 15}},              // ftShape
    {owFelder, true, true, {u"Grafiktexte", 2, 6}},          // ftGrafikText
    {owQor, true, true, {u"CLP-GHS-Felder", 2, 2}},          // ftCLP_GHS
    {owQor, true, true, {u"2D-Codefelder", 12, 17}},         // ft2DBarcode
    {owQor, true, true, {u"Variabler Text", 13, 36}},        // ftVarText
    {owQor, true, true, {u"Nährwerttabelle", 14, 52}},       // ftNWKTabelle
    {owQor, true, true, {u"Nährwert-\"Tönnchen\"", 15, 53}}, // ftNWKTonnen
    {owFelder, true, true, {u"Passepartout", 8, 54}},        // ftPassepartout
}};

constexpr int32_t kFirstTag = 0xFF00;
// Every tag of the table takes a 32-bit integer value: a record is at least this long.
constexpr int64_t kMinRecordBytes = 5;

const TKindRow* RowOf(int32_t FeldType)
{
    return FeldType >= 0 && FeldType < FeldTypeCount ? &kKindRows[size_t(FeldType)] : nullptr;
}

// The kind a tag names; -1 for any value outside the table.
int32_t KindOfTag(int32_t Tag)
{
    const int64_t kind = int64_t(Tag) - kFirstTag + 1;
    return kind >= 1 && kind < FeldTypeCount ? int32_t(kind) : -1;
}

// The registered constructors; the field list registers the kinds built so far.
std::array<TFeldKind, FeldTypeCount>& Kinds()
{
    static std::array<TFeldKind, FeldTypeCount> kinds = [] {
        std::array<TFeldKind, FeldTypeCount> k{};
        k[ftGruppe] = FeldKindOf<TFeldGruppe>();
        k[ftText] = FeldKindOf<TFeldText>();
        k[ftBild] = FeldKindOf<TFeldBild>();
        k[ftFlaeche] = FeldKindOf<TFeldFlaeche>();
        k[ftForm] = FeldKindOf<TFeldForm>();
        k[ftDynRahmen] = FeldKindOf<TFeldRahmen>();
        k[ftLinie] = FeldKindOf<TFeldLinie>();
        k[ftMengenText] = FeldKindOf<TFeldMengenText>();
        k[ftPassepartout] = FeldKindOf<TFeldPassepartout>();
        k[ftGrafik] = FeldKindOf<TFeldGrafik>();
        k[ftVarText] = FeldKindOf<TFeldVarText>();
        k[ftStrichCode] = FeldKindOf<TFeldStrichcode>();
        k[ft2DBarcode] = FeldKindOf<TFeld2DBarcode>();
        k[ftShape] = FeldKindOf<TFeldShape>();
        k[ftTabelle] = FeldKindOf<TQor_FeldTabelle>();
        k[ftNWKTabelle] = FeldKindOf<TFeldNWKTabelle>();
        k[ftNWKTonnen] = FeldKindOf<TFeldNWKTonne>();
        k[ftCLP_GHS] = FeldKindOf<TFeldCLP_GHS>();
        k[ftGrafikText] = FeldKindOf<TFeldGrafikText>();
        k[ftSammel] = FeldKindOf<TFeldSammel>();
        k[ftObjekt] = FeldKindOf<TFeldObjekt>();
        k[ftNotizen] = FeldKindOf<TFeldNotizen>();
        return k;
    }();
    return kinds;
}

TQorFelder*& FelderRef()
{
    static TQorFelder* felder = nullptr;
    return felder;
}

TClipboardFormat VybFieldFormat()
{
    return RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field"));
}

TClipboardFormat QorFieldFormat()
{
    return RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field"));
}

// The page index and region type of the field's region; false without a region.
bool RegionRef(const TBereichService* Bereiche, const TFeldBasis* Feld, int32_t& SeitenIndex,
               int32_t& BereichTyp)
{
    if (!Feld->Bereich() || !Bereiche)
        return false;
    int32_t blattArt = 0;
    Bereiche->StoreRef(Feld->Bereich(), blattArt, SeitenIndex, BereichTyp);
    return true;
}

bool OnSeite(const TBereichService* Bereiche, const TFeldBasis* Feld, int32_t SeitenIndex)
{
    int32_t seite = 0, typ = 0;
    return RegionRef(Bereiche, Feld, seite, typ) && seite == SeitenIndex;
}

bool OnBereich(const TBereichService* Bereiche, const TFeldBasis* Feld, int32_t BereichTyp)
{
    int32_t seite = 0, typ = 0;
    return RegionRef(Bereiche, Feld, seite, typ) && typ == BereichTyp;
}

int32_t IndexOfSeite(const TLayoutBasisSeite* Seite)
{
    return Seite ? Seite->Index() : -1;
}

std::unique_ptr<TFeldBasis> CloneOwnKind(const TFeldBasis* Feld, TOwner Owner)
{
    const TKindRow* row = RowOf(Feld->FeldType());
    if (!row || row->Owner != Owner || !row->Clone)
        return nullptr;
    const TFeldKind& kind = Kinds()[Feld->FeldType()];
    return kind.Clone ? kind.Clone(Feld) : nullptr;
}

TFeldBasis* CopyOwnKind(const TFeldBasis* Feld, TOwner Owner, float DeltaX, float DeltaY)
{
    const TKindRow* row = RowOf(Feld->FeldType());
    if (!row || row->Owner != Owner || !row->Copy)
        return nullptr;
    const TFeldKind& kind = Kinds()[Feld->FeldType()];
    return kind.Copy ? kind.Copy(Feld, DeltaX, DeltaY).release() : nullptr;
}

void StatusStep(const TDesignServices& Services)
{
    if (TStatusService* status = Services.Status)
        status->StatusStep();
}

// The groups among fields the list frees together leave their members to the list.
void LeaveMembersToList(const std::vector<TFeldBasis*>& Felder)
{
    for (TFeldBasis* feld : Felder)
        if (auto* gruppe = dynamic_cast<TFeldGruppe*>(feld))
            gruppe->SetListFreesMembers();
}

} // namespace

// ---------------------------------------------------------------- kinds and groups

void RegisterFeldKind(TFeldType FeldType, const TFeldKind& Kind)
{
    const TKindRow* row = RowOf(FeldType);
    if (!row || row->Owner == owNone)
        return;
    TFeldKind& entry = Kinds()[FeldType];
    entry = Kind;
    if (!row->Clone)
        entry.Clone = nullptr;
    if (!row->Copy)
        entry.Copy = nullptr;
}

TFeldGroup FeldGroup(int32_t FeldType)
{
    const TKindRow* row = RowOf(FeldType);
    return row ? row->Group : TFeldGroup{};
}

void TFelder::ClearTypeNodes()
{
    FTypeNodes.fill(nullptr);
    FTopNodes.clear();
}

TQorFelder* GetFelder()
{
    return FelderRef();
}

void SetFelder(TQorFelder* Felder)
{
    TQorFelder*& current = FelderRef();
    if (Felder)
        DesignServices().Felder = Felder;
    else if (current && DesignServices().Felder == current)
        DesignServices().Felder = nullptr;
    current = Felder;
}

// ---------------------------------------------------------------- the list

TFelder::TFelder(TPreviewHandle* Preview)
    : FPreview(Preview),
      FObjekte(TListSortCompare<TFeldBasis>([](const TFeldBasis* Item, const TFeldBasis* Key) {
                   return Item->ID() < Key->ID() ? -1 : Item->ID() > Key->ID() ? 1 : 0;
               }),
               nullptr, true, false),
      FKey(std::make_unique<TFeldBasis>())
{}

TFelder::~TFelder()
{
    ClearList();
    FKey.reset();
    if (FelderRef() == this)
        SetFelder(nullptr);
    if (DesignServices().Felder == this)
        DesignServices().Felder = nullptr;
}

void TFelder::Add(TFeldBasis* Feld)
{
    if (!Feld)
        return;
    if (Feld->ID() > 0) {
        const TFeldBasis* same = Find(Feld->ID());
        if (same == Feld)
            return;
        // Identifiers stay unique: a taken one is replaced like a missing one.
        if (same)
            Feld->SetID(0);
    }
    if (Feld->ID() <= 0) {
        const TFeldBasis* last = FObjekte.Last();
        if (!last) {
            Feld->SetID(1);
        } else if (last->ID() < std::numeric_limits<int32_t>::max()) {
            Feld->SetID(last->ID() + 1);
        } else {
            // The largest identifier is taken: the first gap from 1 on.
            int32_t id = 1;
            for (int32_t i = 0; i < FObjekte.Count() && FObjekte.Items(i)->ID() <= id; ++i)
                if (FObjekte.Items(i)->ID() == id)
                    ++id;
            Feld->SetID(id);
        }
    }
    FObjekte.Add(Feld);
}

TFeldBasis* TFelder::Find(int32_t ID) const
{
    FKey->SetID(ID);
    return FObjekte.FindItem(FKey.get());
}

int32_t TFelder::IndexOfFeld(const TFeldBasis* Feld) const
{
    if (!Feld)
        return -1;
    FKey->SetID(Feld->ID());
    int32_t index = -1;
    return FObjekte.Find(FKey.get(), index) && FObjekte.Items(index) == Feld ? index : -1;
}

TFeldBasis* TFelder::FindAndRemove(int32_t ID)
{
    FKey->SetID(ID);
    int32_t index = -1;
    if (!FObjekte.Find(FKey.get(), index))
        return nullptr;
    return FObjekte.Remove(index);
}

void TFelder::Free(TFeldBasis* Feld)
{
    TLayer::Release(Feld);
    delete Feld;
}

void TFelder::Delete(TFeldBasis* Feld)
{
    if (IndexOfFeld(Feld) < 0)
        return;
    RemoveInspektorNode(Feld);
    Feld->BeforeDelete();
    // BeforeDelete may have changed the list.
    const int32_t index = IndexOfFeld(Feld);
    if (index >= 0)
        FObjekte.Remove(index);
    Free(Feld);
}

void TFelder::Remove(TFeldBasis* Feld)
{
    const int32_t index = IndexOfFeld(Feld);
    if (index < 0)
        return;
    RemoveInspektorNode(Feld);
    FObjekte.Remove(index);
}

void TFelder::ClearList()
{
    std::vector<TFeldBasis*> felder(FObjekte.List().begin(), FObjekte.List().end());
    LeaveMembersToList(felder);
    FObjekte.RemoveAll();
    for (TFeldBasis* feld : felder) {
        RemoveInspektorNode(feld);
        Free(feld);
    }
}

TFeldBasis* TFelder::CloneAndAddFeld(const TFeldBasis* Feld)
{
    std::unique_ptr<TFeldBasis> clone = CloneFeld(Feld);
    if (!clone)
        return nullptr;
    TFeldBasis* raw = clone.get();
    Add(raw);
    clone.release();
    return raw;
}

TFeldBasis* TFelder::ReplaceFeld(TFeldBasis* Old, std::unique_ptr<TFeldBasis> New)
{
    if (!Old || !New || IndexOfFeld(Old) < 0)
        return nullptr;
    TLayer* layer = Old->Layer();
    int32_t index = -1;
    if (layer && TLayer::Alive(layer)) {
        index = layer->IndexOf(Old);
        layer->DelFeld(Old);
    } else
        layer = nullptr;
    Remove(Old);
    if (TPageService* pages = Services().Pages)
        pages->FeldFreed(Old);
    delete Old;
    TFeldBasis* raw = New.release();
    Add(raw);
    if (layer)
        layer->InsertFeld(raw, index);
    return raw;
}

TList<TFeldBasis> TFelder::Matching(const TPredicate& Test) const
{
    TList<TFeldBasis> list;
    for (TFeldBasis* feld : FObjekte.List())
        if (Test(feld))
            list.Add(feld);
    return list;
}

bool TFelder::AnyMatching(const TPredicate& Test) const
{
    const auto& list = FObjekte.List();
    return std::any_of(list.begin(), list.end(), Test);
}

void TFelder::DeleteMatching(const TPredicate& Test)
{
    // Groups and their members go together, in any order.
    std::vector<TFeldBasis*> matching;
    for (TFeldBasis* feld : FObjekte.List())
        if (Test(feld))
            matching.push_back(feld);
    LeaveMembersToList(matching);
    const std::set<TFeldBasis*> freed(matching.begin(), matching.end());
    for (int32_t i = FObjekte.Count() - 1; i >= 0; --i) {
        TFeldBasis* feld = FObjekte.Items(i);
        if (!freed.count(feld))
            continue;
        RemoveInspektorNode(feld);
        FObjekte.Remove(i);
        Free(feld);
    }
}

bool TFelder::FelderAufSeite(int32_t SeitenIndex) const
{
    return AnyMatching(
        [b = Services().Bereiche, SeitenIndex](const TFeldBasis* f) { return OnSeite(b, f, SeitenIndex); });
}

bool TFelder::FelderAufSeite(const TLayoutBasisSeite* Seite) const
{
    return FelderAufSeite(IndexOfSeite(Seite));
}

TList<TFeldBasis> TFelder::GetFelderAufSeite(int32_t SeitenIndex) const
{
    return Matching(
        [b = Services().Bereiche, SeitenIndex](const TFeldBasis* f) { return OnSeite(b, f, SeitenIndex); });
}

TList<TFeldBasis> TFelder::GetFelderAufSeite(const TLayoutBasisSeite* Seite) const
{
    return GetFelderAufSeite(IndexOfSeite(Seite));
}

void TFelder::DeleteAufSeite(int32_t SeitenIndex)
{
    DeleteMatching(
        [b = Services().Bereiche, SeitenIndex](const TFeldBasis* f) { return OnSeite(b, f, SeitenIndex); });
}

void TFelder::DeleteAufSeite(const TLayoutBasisSeite* Seite)
{
    DeleteAufSeite(IndexOfSeite(Seite));
}

bool TFelder::FelderAufBereich(int32_t BereichTyp) const
{
    return AnyMatching(
        [b = Services().Bereiche, BereichTyp](const TFeldBasis* f) { return OnBereich(b, f, BereichTyp); });
}

TList<TFeldBasis> TFelder::GetFelderAufBereich(int32_t BereichTyp) const
{
    return Matching(
        [b = Services().Bereiche, BereichTyp](const TFeldBasis* f) { return OnBereich(b, f, BereichTyp); });
}

void TFelder::DeleteAufBereich(int32_t BereichTyp)
{
    DeleteMatching(
        [b = Services().Bereiche, BereichTyp](const TFeldBasis* f) { return OnBereich(b, f, BereichTyp); });
}

void TFelder::AddToLayer(TFeldBasis* Feld)
{
    TPageService* pages = Services().Pages;
    if (TLayer* layer = pages ? pages->GetAktLayer() : nullptr)
        layer->AddFeld(Feld);
}

// ---------------------------------------------------------------- factory

std::unique_ptr<TFeldBasis> TFelder::CreateOwnKind(int32_t Tag, bool QorKinds) const
{
    const int32_t kind = KindOfTag(Tag);
    const TKindRow* row = RowOf(kind);
    if (!row || row->Owner != (QorKinds ? owQor : owFelder) || !Kinds()[size_t(kind)].Create)
        return nullptr;
    std::unique_ptr<TFeldBasis> feld = Kinds()[size_t(kind)].Create();
    feld->SetPreview(FPreview);
    return feld;
}

std::unique_ptr<TFeldBasis> TFelder::CreateFeld(int32_t Tag)
{
    std::unique_ptr<TFeldBasis> feld = CreateOwnKind(Tag, false);
    if (!feld)
        throw EReadError(QStringLiteral("Unbekannter Feldtyp!"));
    return feld;
}

std::unique_ptr<TFeldBasis> TFelder::CloneFeld(const TFeldBasis* Feld)
{
    return Feld ? CloneOwnKind(Feld, owFelder) : nullptr;
}

TFeldBasis* TFelder::CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY)
{
    return Feld ? CopyOwnKind(Feld, owFelder, DeltaX, DeltaY) : nullptr;
}

// ---------------------------------------------------------------- inspector groups

TInspektorNode* TFelder::AddTypeNode(const QString& Text, int32_t Order, int32_t ImageIndex) const
{
    TInspectorService* inspector = Services().Inspector;
    if (!inspector)
        return nullptr;
    // In front of the first group with a greater key: equal keys keep their creation order.
    std::vector<TTopNode>& nodes = FTopNodes;
    const auto at =
        std::find_if(nodes.begin(), nodes.end(), [Order](const TTopNode& n) { return n.Order > Order; });
    const int32_t index = int32_t(at - nodes.begin());
    TInspektorNode* node = inspector->InsertTopNode(index);
    if (!node)
        return nullptr;
    inspector->UpdateNode(node, Text, reinterpret_cast<void*>(intptr_t(Order)), ImageIndex, ImageIndex);
    nodes.insert(nodes.begin() + index, TTopNode{node, Order});
    return node;
}

TInspektorNode* TFelder::TypeNodeOf(int32_t FeldType) const
{
    const TFeldGroup group = FeldGroup(FeldType);
    if (!group.Text)
        return nullptr;
    TInspektorNode*& node = FTypeNodes[size_t(FeldType)];
    if (!node)
        node = AddTypeNode(QString::fromUtf16(group.Text), group.Order, group.ImageIndex);
    return node;
}

TInspektorNode* TFelder::GetTypeNode(int32_t FeldType) const
{
    const TKindRow* row = RowOf(FeldType);
    return row && row->Owner == owFelder ? TypeNodeOf(FeldType) : nullptr;
}

void TFelder::RemoveInspektorNode(TFeldBasis* Feld) const
{
    TInspectorService* inspector = Services().Inspector;
    if (!Feld || !inspector || !Feld->InspektorNode())
        return;
    // An empty tree holds no node of the field any more.
    if (FTopNodes.empty()) {
        Feld->SetInspektorNode(nullptr);
        return;
    }
    try {
        inspector->DeleteNode(Feld->InspektorNode());
        Feld->SetInspektorNode(nullptr);
        const int32_t kind = Feld->FeldType();
        TInspektorNode* group = kind < FeldTypeCount ? FTypeNodes[size_t(kind)] : nullptr;
        if (group && inspector->ChildCount(group) == 0) {
            inspector->DeleteNode(group);
            FTypeNodes[size_t(kind)] = nullptr;
            std::vector<TTopNode>& nodes = FTopNodes;
            nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                                       [group](const TTopNode& n) { return n.Node == group; }),
                        nodes.end());
        }
    } catch (...) {
        // The tree's failure leaves the document alone.
    }
}

// ---------------------------------------------------------------- record

void TFelder::_Write(TWriter* Writer) const
{
    for (TFeldBasis* feld : FObjekte.List())
        feld->_Write(Writer);
    Writer->WriteBoolean(false);
}

void TFelder::ReadRecord(TReader* Reader, int32_t Fv)
{
    StatusStep(Services());
    std::unique_ptr<TFeldBasis> feld = CreateFeld(Reader->ReadInteger());
    feld->_Read(Reader);
    if (Fv <= 19 && feld->FeldType() == ftText)
        ConvertMengenText(feld);
    TFeldBasis* raw = feld.get();
    Add(raw);
    feld.release();
    if (Fv <= 27)
        AddToLayer(raw);
}

void TFelder::_ReadExtended(QIODevice* Stream, int32_t FileVers)
{
    // Old files carry the pictures of graphic fields behind the value stream, in list order,
    // then the data of embedded objects.
    if (FileVers <= 12)
        for (int32_t i = 0; i < GetCount(); ++i)
            if (auto* grafik = dynamic_cast<TFeldGrafik*>(GetItems(i)))
                grafik->_ReadGrafik(Stream);
    // Where an object's data do not fit, it and the later ones stay empty and nothing more is read.
    bool readable = true;
    for (int32_t i = 0; i < GetCount() && readable; ++i)
        if (auto* objekt = dynamic_cast<TFeldObjekt*>(GetItems(i)))
            readable = objekt->_ReadObject(Stream);
}

void TFelder::_Read(TReader* Reader)
{
    ClearList();
    const int32_t fv = Reader->FileVersion();
    try {
        if (fv >= 33) {
            while (Reader->ReadBoolean())
                ReadRecord(Reader, fv);
            UpdateGruppen();
            return;
        }
        const int32_t count = Reader->ReadInteger();
        if (count > 0) {
            // A damaged count reserves no more than the rest of the stream can hold.
            const int64_t remaining = Reader->KnownRemaining();
            if (remaining >= 0)
                FObjekte.SetCapacity(int32_t(std::min<int64_t>(count, remaining / kMinRecordBytes)));
        }
        for (int32_t i = 0; i < count; ++i)
            ReadRecord(Reader, fv);
        if (fv >= 28)
            UpdateGruppen();
    } catch (...) {
        // No partial document: the fields read so far leave their layers and are freed.
        ClearList();
        throw;
    }
}

// ---------------------------------------------------------------- document-wide forwards

void TFelder::UpdateGruppen()
{
    for (TFeldBasis* feld : FObjekte.List())
        feld->UpdateGruppenFelder();
}

void TFelder::UpdateUsedResources()
{
    for (TFeldBasis* feld : FObjekte.List())
        feld->UpdateUsedResources();
}

void TFelder::ResetTextChars()
{
    for (TFeldBasis* feld : FObjekte.List())
        feld->ResetTextChars();
}

void TFelder::RemoveImagePathInfos()
{
    for (TFeldBasis* feld : FObjekte.List())
        feld->RemoveImagePathInfos();
}

bool TFelder::UseDatenquelle() const
{
    return AnyMatching([](const TFeldBasis* f) { return f->UseDatenquelle(); });
}

// ---------------------------------------------------------------- the program's list

TQorFelder::TQorFelder(TPreviewHandle* Preview) : TFelder(Preview) {}

void TQorFelder::ConvertMengenText(std::unique_ptr<TFeldBasis>& Feld)
{
    const auto* text = dynamic_cast<const TFeldText*>(Feld.get());
    if (!text || !text->HatMengenText())
        return;
    auto mengen = std::make_unique<TFeldMengenText>(text, text->MengenText(), text->TextInfo()->AlignmentV());
    mengen->SetID(text->ID());
    Feld = std::move(mengen);
}

std::unique_ptr<TFeldBasis> TQorFelder::CreateFeld(int32_t Tag)
{
    if (std::unique_ptr<TFeldBasis> feld = CreateOwnKind(Tag, true))
        return feld;
    return TFelder::CreateFeld(Tag);
}

std::unique_ptr<TFeldBasis> TQorFelder::CloneFeld(const TFeldBasis* Feld)
{
    const TKindRow* row = Feld ? RowOf(Feld->FeldType()) : nullptr;
    if (row && row->Owner == owQor)
        return CloneOwnKind(Feld, owQor);
    return TFelder::CloneFeld(Feld);
}

TFeldBasis* TQorFelder::CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY)
{
    const TKindRow* row = Feld ? RowOf(Feld->FeldType()) : nullptr;
    if (row && row->Owner == owQor)
        return CopyOwnKind(Feld, owQor, DeltaX, DeltaY);
    return TFelder::CopyFeld(Feld, DeltaX, DeltaY);
}

TInspektorNode* TQorFelder::GetTypeNode(int32_t FeldType) const
{
    const TKindRow* row = RowOf(FeldType);
    if (row && row->Owner == owQor)
        return TypeNodeOf(FeldType);
    return TFelder::GetTypeNode(FeldType);
}

void TQorFelder::ChangeEtikett(TLayoutBereich* ZuEtikett)
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        TFeldBasis* feld = GetItems(i);
        if (feld->Bereich() == ZuEtikett)
            continue;
        feld->SetBereich(ZuEtikett);
        feld->UpdateInspektorNode();
    }
}

bool TQorFelder::ClipboardPaste(TLayoutBereich* Bereich, TEditService* Edit)
{
    TExtClipboard* clipboard = ExtClipboard();
    const TClipboardFormat vyb = VybFieldFormat();
    const TClipboardFormat qor = QorFieldFormat();
    if (!clipboard->HasFormat(vyb) && !clipboard->HasFormat(qor))
        return false;
    TPageService* pages = Services().Pages;
    if (!pages || !pages->GetAktLayer())
        return false;
    QBuffer stream;
    const auto fetch = [&](TClipboardFormat Format) {
        return clipboard->GetMemoryStream(Format, &stream) && stream.size() > 0;
    };
    if (!fetch(vyb) && !fetch(qor))
        return false;
    stream.seek(0);

    // Every record is read before the document changes, so damaged data pastes nothing.
    std::vector<std::unique_ptr<TFeldBasis>> felder;
    {
        TReader reader(&stream, 2048);
        while (reader.ReadBoolean()) {
            std::unique_ptr<TFeldBasis> feld = CreateFeld(reader.ReadInteger());
            feld->_Read(&reader);
            felder.push_back(std::move(feld));
        }
    }
    if (felder.empty())
        return false;

    // A group's members come as records before it; they are listed but join no layer.
    std::set<int32_t> memberIDs;
    std::vector<TFeldGruppe*> gruppen;
    for (const std::unique_ptr<TFeldBasis>& feld : felder)
        if (auto* gruppe = dynamic_cast<TFeldGruppe*>(feld.get())) {
            gruppen.push_back(gruppe);
            memberIDs.insert(gruppe->MemberIDs().begin(), gruppe->MemberIDs().end());
        }

    if (Edit)
        Edit->ClearSelBuffer();
    std::map<int32_t, int32_t> renumbered;
    std::vector<TFeldBasis*> topLevel;
    for (std::unique_ptr<TFeldBasis>& feld : felder) {
        TFeldBasis* raw = feld.get();
        const int32_t stored = raw->ID();
        raw->SetBereich(Bereich);
        // A new field: the stored identifier may belong to a field of this document.
        raw->SetID(0);
        Add(raw);
        feld.release();
        if (stored > 0)
            renumbered[stored] = raw->ID();
        if (stored <= 0 || memberIDs.count(stored) == 0)
            topLevel.push_back(raw);
    }
    // Members named by a stored identifier that came along; any other would be a field of
    // this document.
    for (TFeldGruppe* gruppe : gruppen) {
        std::vector<int32_t> ids;
        for (int32_t id : gruppe->MemberIDs())
            if (auto it = renumbered.find(id); it != renumbered.end())
                ids.push_back(it->second);
        gruppe->SetMemberIDs(std::move(ids));
        gruppe->UpdateGruppenFelder();
    }
    for (TFeldBasis* raw : topLevel) {
        AddToLayer(raw);
        if (Edit)
            Edit->AddSelBuffer(raw, false);
    }
    if (Edit)
        Edit->AddUndoPaste();
    TQorDocument::Of(topLevel.empty() ? nullptr : topLevel.front()).SetGeaendert(true);
    return true;
}

void TQorFelder::ResetSDFelder()
{
    for (int32_t i = 0; i < GetCount(); ++i)
        GetItems(i)->UpdateSDInfos();
}

void TQorFelder::UpdateValues()
{
    for (int32_t i = 0; i < GetCount(); ++i)
        GetItems(i)->UpdateValues();
}
