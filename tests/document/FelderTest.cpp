/*
 * Tests the list that owns a document's fields: how it numbers them, makes, clones and copies them
 * by kind, frees them, stores and reads its section and pastes from the clipboard. A field handed
 * to a layer also reaches the list, which gives it an identifier and a place in the inspector
 * tree, so the checks look at list, layers and tree together. The fixture hangs fakes into
 * process-wide services and empties the list while they still exist. Old and damaged files are
 * written by hand as bytes and read under a stated version.
 */
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/PreviewHandle.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGrafik.h"
#include "document/FeldGruppe.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/QorDocument.h"
#include "fields/FeldNotizen.h"
#include "fields/FeldSchatten.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Exceptions.h"
#include "foundation/ExtClipbrd.h"
#include "platform/win/ClipboardFormats.h"

#include <QtCore/QMimeData>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace FelderTest {

namespace {

// An inspector tree: ordered top-level nodes with children.
class TTreeInspector : public TInspectorService
{
public:
    struct TNode : TInspektorNode
    {
        TNode* Parent = nullptr;
        std::vector<TNode*> Children;
        QString Text;
        void* Data = nullptr;
        int32_t Image = -2;
    };
    // Store owns the nodes until the inspector dies, while Top and Children only point. A deleted
    // node leaves its list but not the memory, so a pointer still held to it stays valid.
    std::vector<std::unique_ptr<TNode>> Store;
    std::vector<TNode*> Top;

    TInspektorNode* AddChild(TInspektorNode* Parent) override
    {
        TNode* node = Make();
        node->Parent = static_cast<TNode*>(Parent);
        node->Parent->Children.push_back(node);
        return node;
    }
    TInspektorNode* InsertTopNode(int32_t Index) override
    {
        TNode* node = Make();
        // An index outside the list is pulled back: with two top nodes, 5 inserts at 2 and -1 at
        // 0.
        Top.insert(Top.begin() + std::clamp<int32_t>(Index, 0, int32_t(Top.size())), node);
        return node;
    }
    int32_t ChildCount(TInspektorNode* Node) const override
    {
        return int32_t(static_cast<TNode*>(Node)->Children.size());
    }
    void UpdateNode(TInspektorNode* Node, const QString& Text, void* Data, int32_t Image, int32_t) override
    {
        auto* n = static_cast<TNode*>(Node);
        n->Text = Text;
        n->Data = Data;
        n->Image = Image;
    }
    void SelectNode(TInspektorNode*, bool) override {}
    void DeleteNode(TInspektorNode* Node) override
    {
        auto* n = static_cast<TNode*>(Node);
        auto& list = n->Parent ? n->Parent->Children : Top;
        // On a miss the ASSERT returns from DeleteNode, so erase is never called with end().
        ASSERT_NE(std::find(list.begin(), list.end(), n), list.end()) << "deleting a node not in the tree";
        list.erase(std::find(list.begin(), list.end(), n));
    }
    QStringList TopTexts() const
    {
        QStringList texts;
        for (const TNode* n : Top)
            texts << n->Text;
        return texts;
    }

private:
    TNode* Make()
    {
        // Growing Store moves only the unique_ptrs; the nodes keep their addresses, on which Top,
        // Children and the fields' node pointers rely.
        Store.push_back(std::make_unique<TNode>());
        return Store.back().get();
    }
};

// Records what a paste asks of the editor. The identifier is noted at the moment of the call, so
// Selected also shows that a field had its final number before it was selected.
class TRecordingEdit : public TEditService
{
public:
    std::vector<int32_t> Selected;
    int Clears = 0;
    int UndoSteps = 0;
    void ClearSelBuffer() override
    {
        ++Clears;
        Selected.clear();
    }
    void AddSelBuffer(TFeldBasis* Feld, bool DoClear) override
    {
        EXPECT_FALSE(DoClear);
        Feld->SetSelected(true);
        Selected.push_back(Feld->ID());
    }
    void AddUndoPaste() override { ++UndoSteps; }
};

using Ids = std::vector<int32_t>;

// The IdsOf overloads keep the container's order and do not sort, so a comparison with Ids checks
// order as well as content.
Ids IdsOf(const TFelder& Felder)
{
    Ids ids;
    for (int32_t i = 0; i < Felder.GetCount(); ++i)
        ids.push_back(Felder.GetItems(i)->ID());
    return ids;
}

Ids IdsOf(const TLayer& Layer)
{
    Ids ids;
    for (int32_t i = 0; i < Layer.Count(); ++i)
        ids.push_back(Layer.GetFeld(i)->ID());
    return ids;
}

Ids IdsOf(const TList<TFeldBasis>& List)
{
    Ids ids;
    for (const TFeldBasis* f : List)
        ids.push_back(f->ID());
    return ids;
}

class FelderFixture : public ::testing::Test
{
protected:
    TFakeDocument Doc;
    TTreeInspector Inspector;
    TRecordingEdit Edit;
    FakeClipboardBackend Clipboard;
    TQorFelder Felder{nullptr};
    // The last two numbers are page and region kind. Page 1 has two regions of different kind,
    // which lets a query by page be told from one by kind.
    TFakeRegion Page0{{0, 0, 1000, 600}, {30, 20, 940, 560}, 0, 0, 0};
    TFakeRegion Page1{{0, 700, 1000, 600}, {30, 720, 940, 560}, 0, 1, 0};
    TFakeRegion Page1Kind1{{0, 1400, 1000, 600}, {30, 1420, 940, 560}, 0, 1, 1};
    TLayer Layer1{nullptr, QStringLiteral("Ebene 1")};
    TLayer Layer2{nullptr, QStringLiteral("Ebene 2")};

    FelderFixture()
    {
        Doc.Bereiche.Regions = {&Page0, &Page1, &Page1Kind1};
        Doc.Pages.AktLayer = &Layer1;
        DesignServices().Inspector = &Inspector;
        SetFelder(&Felder);
        Felder.ClearTypeNodes();
        ExtClipboard()->SetBackend(&Clipboard);
    }
    ~FelderFixture() override
    {
        ExtClipboard()->SetBackend(nullptr);
        // Members die in reverse order, the layers before the list. Clearing here frees the fields
        // while the layers they have to be taken out of still exist.
        Felder.ClearList();
        SetFelder(nullptr);
        Felder.ClearTypeNodes();
    }

    // An area field at X in Region on Layer (the active one without).
    TFeldFlaeche* AddFlaeche(float X, TFakeRegion* Region = nullptr, TLayer* Layer = nullptr)
    {
        // Created with plain new because the list takes the field over once it is in a layer;
        // ClearList or Delete frees it.
        auto* f = new TFeldFlaeche();
        f->SetBereich(AsBereich(Region ? Region : &Page0));
        f->SetPosX(X);
        f->SetPosY(X / 2);
        f->SetWidth(120);
        f->SetHeight(80);
        (Layer ? Layer : &Layer1)->AddFeld(f);
        return f;
    }
    TProbeFeld* AddProbe(TFeldType Kind)
    {
        // The field only claims Kind; its class stays TProbeFeld. That is enough for the inspector
        // groups, while cloning and copying refuse it.
        auto* f = new TProbeFeld();
        f->SetFeldType(Kind);
        Layer1.AddFeld(f);
        return f;
    }
    QByteArray Section() const
    {
        return WrittenBytes([&](TWriter& W) { Felder._Write(&W); });
    }
    // Reads a field-list section written for file version Fv.
    void ReadSection(const QByteArray& Bytes, int32_t Fv)
    {
        ReadBytesAt(Bytes, Fv, [&](TReader& reader) { Felder._Read(&reader); });
    }
    void PutOnClipboard(const QString& Format, const QByteArray& Bytes)
    {
        auto data = std::make_unique<QMimeData>();
        ASSERT_TRUE(SetMimeFormatData(data.get(), RegisterClipboardFormat(Format), Bytes));
        Clipboard.SetMimeData(std::move(data));
    }
};

// The record of an area field as files of version 25 (no identifier, page and region type)
// or 32 (identifier, sheet kind, page, region type, snap point) store it.
void WriteOldFlaeche(TWriter& W, int32_t Fv, int32_t ID, int32_t Seite, float X)
{
    W.WriteInteger(int32_t(0xFF04));
    // Version 25 goes straight from the tag to the page; 32 has the identifier and a sheet kind of
    // 0 in between.
    if (Fv > 27) {
        W.WriteInteger(ID);
        W.WriteInteger(0);
    }
    W.WriteInteger(Seite);
    W.WriteInteger(0);
    for (float v : {X, 10.0f, 120.0f, 80.0f})
        W.WriteFloat(v);
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(0);
    W.WriteInteger(0);
    W.WriteFloat(0.0);
    W.WriteBoolean(true);
    // The shadow and the fills are written by a default field's own writers, so only the frame of
    // the record is spelled out in old form.
    TFeldFlaeche defaults;
    defaults.Schatten()->Write(&W);
    W.WriteBoolean(false); // fixed
    if (Fv > 27) {
        W.WriteInteger(0);
        W.WriteInteger(0);
        W.WriteBoolean(false);
    }
    W.WriteBoolean(true); // outline
    W.WriteBoolean(true); // fill
    defaults.OuterFill()->Write(W);
    defaults.InnerFill()->Write(W);
}

} // namespace

TEST_F(FelderFixture, EmptyListWritesOnlyFalseAndNumbersFromOne)
{
    // Each record starts with true and a closing false ends the list, so no fields means that one
    // false.
    EXPECT_EQ(Hex(Section()), Hex(WrittenBytes([](TWriter& W) { W.WriteBoolean(false); })));
    EXPECT_EQ(AddFlaeche(0)->ID(), 1);
}

// Freed identifiers below the largest are not given again; a taken one is not kept.
TEST_F(FelderFixture, NewFieldsGetTheLargestIdentifierPlusOne)
{
    // Each case starts from the identifiers 1, 2, 3. Deleting 3 leaves 2 as the largest, so 3
    // comes next; deleting 2 or 1 leaves 3, so 4 does. A carried 2 is taken and becomes 4, a free
    // 9 stays 9, and -5 is not accepted and becomes 4.
    const struct
    {
        int32_t Deleted; // 0: none
        int32_t Carried; // the new field's identifier before it is added
        int32_t Next;
    } cases[] = {{3, 0, 3}, {2, 0, 4}, {1, 0, 4}, {0, 2, 4}, {0, 9, 9}, {0, -5, 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "deleted " << k.Deleted << " carried " << k.Carried);
        Felder.ClearList();
        for (int i = 0; i < 3; ++i)
            AddFlaeche(float(i));
        if (k.Deleted)
            Felder.Delete(Felder.Find(k.Deleted));
        auto* f = new TFeldFlaeche();
        f->SetID(k.Carried);
        Felder.Add(f);
        EXPECT_EQ(f->ID(), k.Next);
        EXPECT_EQ(Felder.Find(k.Next), f);
        const Ids ids = IdsOf(Felder);
        // The order is checked first because adjacent_find sees only neighbours: it proves
        // uniqueness in a sorted list alone.
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "identifiers unique";
    }
    // The largest possible identifier taken: the first gap from 1 on.
    Felder.ClearList();
    auto* top = new TFeldFlaeche();
    // The largest plus one would overflow int32_t here, so numbering falls back to free numbers:
    // 1, then 2.
    top->SetID(std::numeric_limits<int32_t>::max());
    Felder.Add(top);
    EXPECT_EQ(AddFlaeche(0)->ID(), 1);
    EXPECT_EQ(AddFlaeche(0)->ID(), 2);
}

TEST_F(FelderFixture, OnlyRegisteredKindsAreMadeEveryOtherTagIsUnknown)
{
    // This test needs a list of its own, because the fixture's has no preview and could not show
    // that a new field is given the canvas.
    TPreviewHandle canvas;
    TQorFelder felder(&canvas);
    std::vector<int32_t> tags;
    for (int32_t kind = 1; kind < FeldTypeCount; ++kind)
        tags.push_back(FeldTypeTag(TFeldType(kind)));
    // 0xFF1A lies just above the highest tag in the map below and 0xFEFF just under the group's.
    // 0x1FF04 equals the area's tag in its lower 16 bits, so a lookup that cut the tag down would
    // wrongly accept it.
    tags.insert(tags.end(), {0xFF1A, 0, 0x1FF04, 0xFEFF, -1});
    // the kinds registered so far, beside the group, the text and the area checked below
    const std::map<int32_t, TFeldType> Made = {{0xFF03, ftBild},       {0xFF05, ftForm}, {0xFF06, ftLinie}, {0xFF11, ftMengenText},
                                               {0xFF09, ftDynRahmen},
                                               {0xFF07, ftGrafik},     {0xFF0E, ftStrichCode}, {0xFF0D, ftTabelle},
                                               {0xFF15, ft2DBarcode}, {0xFF16, ftVarText},
                                               {0xFF17, ftNWKTabelle}, {0xFF14, ftCLP_GHS}, {0xFF12, ftShape},
                                               {0xFF19, ftPassepartout}, {0xFF13, ftGrafikText},
                                               {0xFF18, ftNWKTonnen},  {0xFF02, ftSammel}, {0xFF08, ftObjekt},
                                               {0xFF10, ftNotizen}};
    for (int32_t tag : tags) {
        SCOPED_TRACE(testing::Message() << std::hex << tag);
        if (tag == 0xFF00) {
            const std::unique_ptr<TFeldBasis> f = felder.CreateFeld(tag);
            ASSERT_NE(dynamic_cast<TFeldGruppe*>(f.get()), nullptr);
            EXPECT_EQ(f->FeldType(), ftGruppe);
            EXPECT_EQ(f->AnzFelder(false), 0);
            continue;
        }
        if (tag == 0xFF01) {
            const std::unique_ptr<TFeldBasis> f = felder.CreateFeld(tag);
            ASSERT_NE(dynamic_cast<TFeldText*>(f.get()), nullptr);
            EXPECT_EQ(f->FeldType(), ftText);
            EXPECT_EQ(f->Preview(), &canvas);
            continue;
        }
        if (tag == 0xFF04) {
            const std::unique_ptr<TFeldBasis> f = felder.CreateFeld(tag);
            ASSERT_NE(dynamic_cast<TFeldFlaeche*>(f.get()), nullptr);
            EXPECT_EQ(f->FeldType(), ftFlaeche);
            EXPECT_EQ(f->ID(), 0);
            EXPECT_EQ(f->Bereich(), nullptr);
            EXPECT_EQ(f->Layer(), nullptr);
            EXPECT_EQ(f->Preview(), &canvas);
            EXPECT_EQ(f->PosX(), 0);
            EXPECT_EQ(f->PosY(), 0);
            continue;
        }
        if (const auto kind = Made.find(tag); kind != Made.end()) {
            const std::unique_ptr<TFeldBasis> f = felder.CreateFeld(tag);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->FeldType(), kind->second);
            EXPECT_EQ(f->Preview(), &canvas);
            continue;
        }
        EXPECT_EQ(ErrorMessageOf<EReadError>([&] { felder.CreateFeld(tag); }), "Unbekannter Feldtyp!");
    }
}

TEST_F(FelderFixture, CloneAndCopyOnlyOfRegisteredKindsThatHaveThem)
{
    TFeldFlaeche* area = AddFlaeche(100);
    area->SetDoOuterFill(true);
    area->OuterFill()->SetLineWidth(7);
    const std::unique_ptr<TFeldBasis> clone = Felder.CloneFeld(area);
    const std::unique_ptr<TFeldBasis> copy(Felder.CopyFeld(area, -1, -1));
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(copy, nullptr);
    // A clone keeps its identifier, so it can stand in for the original. A copy has 0 and gets a
    // new number when added; the offset of -1 moves it from (100, 50) to (99, 49).
    EXPECT_EQ(clone->ID(), area->ID());
    EXPECT_EQ(copy->ID(), 0);
    EXPECT_FLOAT_EQ(copy->PosX(), 99);
    EXPECT_FLOAT_EQ(copy->PosY(), 49);
    for (const TFeldBasis* c : {clone.get(), copy.get()}) {
        EXPECT_EQ(c->Bereich(), area->Bereich());
        EXPECT_FLOAT_EQ(static_cast<const TFeldFlaeche*>(c)->OuterFill()->LineWidth(), 7);
    }
    EXPECT_EQ(Felder.CloneFeld(nullptr), nullptr);
    EXPECT_EQ(Felder.CopyFeld(nullptr, 0, 0), nullptr);
    // Kinds without a class, and a field whose class is not its kind's.
    for (int32_t kind = 0; kind < FeldTypeCount; ++kind) {
        SCOPED_TRACE(kind);
        // The class has to count besides the kind: a probe that claims ftFlaeche is no
        // TFeldFlaeche, and treating it as one would read members it lacks.
        TProbeFeld probe;
        probe.SetFeldType(TFeldType(kind));
        EXPECT_EQ(Felder.CloneFeld(&probe), nullptr);
        EXPECT_EQ(Felder.CopyFeld(&probe, 0, 0), nullptr);
    }
    // A notes field clones but never copies.
    TFeldNotizen notes;
    EXPECT_NE(dynamic_cast<TFeldNotizen*>(Felder.CloneFeld(&notes).get()), nullptr);
    EXPECT_EQ(Felder.CopyFeld(&notes, 0, 0), nullptr);
    // CloneAndAddFeld brings a deleted field back under its identifier.
    const std::unique_ptr<TFeldBasis> kept = Felder.CloneFeld(area);
    Felder.Delete(area);
    TFeldBasis* back = Felder.CloneAndAddFeld(kept.get());
    EXPECT_EQ(Felder.Find(kept->ID()), back);
}

// Ordered by key, equal keys in creation order; a group goes with its kind's last field and
// comes back at its place.
TEST_F(FelderFixture, GroupNodesOrderedAndGoneWithTheKindsLastField)
{
    // The kinds are asked for in mixed order, so the order of the texts below can only come from
    // the keys and, among equals, from the sequence of these calls.
    for (TFeldType kind : {ftPassepartout, ftText, ftShape, ftFlaeche, ftGruppe, ftBild, ftForm})
        EXPECT_NE(Felder.GetTypeNode(kind), nullptr);
    EXPECT_EQ(Inspector.TopTexts(),
              QStringList({"Texte", "Bilder", "Shapes", "Flächen", "Passepartout", "Formen", "Gruppen"}));
    const auto* areas = static_cast<TTreeInspector::TNode*>(Felder.GetTypeNode(ftFlaeche));
    // Data holds the number 6 cast to a pointer, not an address, so it must not be dereferenced.
    EXPECT_EQ(areas->Data, reinterpret_cast<void*>(intptr_t(6)));
    EXPECT_EQ(areas->Image, 3);
    EXPECT_EQ(Felder.GetTypeNode(ftFlaeche), areas) << "one node per kind";
    for (TFeldType kind : {ftKeins, ftKalender, ftWochenKal, ftNotizen})
        EXPECT_EQ(Felder.GetTypeNode(kind), nullptr);
    EXPECT_EQ(Felder.GetTypeNode(FeldTypeCount), nullptr);

    Felder.ClearTypeNodes();
    Inspector.Top.clear();
    TFeldFlaeche* a = AddFlaeche(0);
    TFeldFlaeche* b = AddFlaeche(10);
    AddProbe(ftShape);
    AddProbe(ftBild);
    // Flächen now comes before Shapes, the reverse of the order above: the two have equal keys,
    // and this time the area was added first.
    EXPECT_EQ(Inspector.TopTexts(), QStringList({"Bilder", "Flächen", "Shapes"}));
    ASSERT_NE(a->InspektorNode(), nullptr);
    Felder.Delete(a);
    EXPECT_EQ(Inspector.TopTexts(), QStringList({"Bilder", "Flächen", "Shapes"}));
    Felder.Delete(b);
    EXPECT_EQ(Inspector.TopTexts(), QStringList({"Bilder", "Shapes"}));
    AddFlaeche(20);
    EXPECT_EQ(Inspector.TopTexts(), QStringList({"Bilder", "Shapes", "Flächen"}));
    Felder.ClearList();
    EXPECT_TRUE(Inspector.Top.empty());
}

// Every path that frees fields takes them out of their layers; page and region queries.
TEST_F(FelderFixture, DeletesLeaveNoFieldInALayer)
{
    // Fields 1 and 3 are on Layer1, 2 on Layer2; 2 and 3 lie on page 1, 1 and 2 in regions of kind
    // 0. So DeleteAufSeite(1) leaves 1 and DeleteAufBereich(0) leaves 3.
    const struct
    {
        const char* Name;
        std::function<void()> Delete;
        Ids Left;
    } cases[] = {
        {"Delete", [this] { Felder.Delete(Felder.Find(2)); }, {1, 3}},
        {"DeleteAufSeite", [this] { Felder.DeleteAufSeite(1); }, {1}},
        {"DeleteAufBereich", [this] { Felder.DeleteAufBereich(0); }, {3}},
        {"ClearList", [this] { Felder.ClearList(); }, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        Felder.ClearList();
        AddFlaeche(0, &Page0);
        AddFlaeche(10, &Page1, &Layer2);
        AddFlaeche(20, &Page1Kind1);
        EXPECT_TRUE(Felder.FelderAufSeite(1));
        EXPECT_FALSE(Felder.FelderAufSeite(2));
        EXPECT_EQ(IdsOf(Felder.GetFelderAufSeite(1)), Ids({2, 3}));
        EXPECT_EQ(IdsOf(Felder.GetFelderAufBereich(1)), Ids({3}));
        k.Delete();
        EXPECT_EQ(IdsOf(Felder), k.Left);
        // The layers together must hold just what the list holds. They are joined and sorted
        // because field 2 sits on Layer2 and would otherwise come after 3.
        Ids onLayers = IdsOf(Layer1);
        for (int32_t id : IdsOf(Layer2))
            onLayers.push_back(id);
        std::sort(onLayers.begin(), onLayers.end());
        EXPECT_EQ(onLayers, k.Left);
    }
    // A field the list does not hold is not its to free.
    TFeldFlaeche outsider;
    // The outsider lives on the stack, so a Delete that freed it would damage the heap.
    Felder.Delete(&outsider);
    Felder.Remove(&outsider);
}

TEST_F(FelderFixture, SectionReadsBackByteIdenticalWithItsLayers)
{
    AddFlaeche(0, &Page0, &Layer1)->SetFldAngle(30);
    AddFlaeche(10, &Page1, &Layer2)->SetDoOuterFill(true);
    AddFlaeche(20, &Page0, &Layer2)->InnerFill()->SetDoFill(false);
    AddFlaeche(30, &Page1Kind1, &Layer1);
    const QByteArray section = Section();
    // The layers have to be written before ReadSection, which empties them. The section of fields
    // does not put its fields back on layers, so these are stored apart.
    const QByteArray layers = WrittenBytes([&](TWriter& W) {
        Layer1.Write(&W);
        Layer2.Write(&W);
    });

    ReadSection(section, CurrentFileVersion);
    EXPECT_EQ(Layer1.Count() + Layer2.Count(), 0) << "the read emptied the list and the layers first";
    EXPECT_EQ(IdsOf(Felder), Ids({1, 2, 3, 4}));
    EXPECT_EQ(Felder.Find(4)->Bereich(), AsBereich(&Page1Kind1));
    EXPECT_EQ(Hex(Section()), Hex(section));

    QByteArray data = layers;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    // TLayer::Write leads with true and the reading constructor starts behind it, so the flag is
    // taken off first. The fields must be in the list again by now for the layers to hold them.
    ASSERT_TRUE(reader.ReadBoolean());
    TLayer back1(nullptr, &reader);
    ASSERT_TRUE(reader.ReadBoolean());
    TLayer back2(nullptr, &reader);
    EXPECT_EQ(IdsOf(back1), Ids({1, 4}));
    EXPECT_EQ(IdsOf(back2), Ids({2, 3}));
    EXPECT_EQ(Hex(WrittenBytes([&](TWriter& W) {
                  back1.Write(&W);
                  back2.Write(&W);
              })),
              Hex(layers));
}

// Files up to version 32 carry a count; before 28 no identifiers, and before 28 no layer section.
TEST_F(FelderFixture, CountFormOfOldFiles)
{
    // Version 25 stores no identifiers: the records are numbered 1, 2, 3 as read and go on the
    // active layer. Version 32 brings 7, 3, 5, and the list sorts by identifier, so X turns from
    // 30, 10, 20 into 10, 20, 30; its fields are left without a layer.
    const struct
    {
        int32_t Fv;
        Ids Stored;
        Ids ListOrder; // identifiers after the read
        std::vector<float> XInListOrder;
        Ids OnLayer;
    } cases[] = {
        {25, {0, 0, 0}, {1, 2, 3}, {30, 10, 20}, {1, 2, 3}},
        {32, {7, 3, 5}, {3, 5, 7}, {10, 20, 30}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Fv);
        Felder.ClearList();
        const float xs[] = {30, 10, 20};
        const QByteArray bytes = WrittenBytes([&](TWriter& W) {
            W.WriteInteger(3);
            for (int i = 0; i < 3; ++i)
                WriteOldFlaeche(W, k.Fv, k.Stored[size_t(i)], i == 1 ? 1 : 0, xs[i]);
        });
        ReadSection(bytes, k.Fv);
        EXPECT_EQ(IdsOf(Felder), k.ListOrder);
        std::vector<float> x;
        for (int32_t i = 0; i < Felder.GetCount(); ++i)
            x.push_back(Felder.GetItems(i)->PosX());
        EXPECT_EQ(x, k.XInListOrder);
        EXPECT_EQ(IdsOf(Layer1), k.OnLayer);
        // Only the second record lies on page 1. It became 2 in version 25, while 7 is the first
        // record of version 32, on page 0.
        EXPECT_EQ(Felder.Find(k.Fv < 28 ? 2 : 7)->Bereich(), AsBereich(k.Fv < 28 ? &Page1 : &Page0));
    }
}

// A damaged section leaves an empty list and no field in a layer, and reserves no memory for a
// count the stream cannot hold.
TEST_F(FelderFixture, DamagedSectionLeavesNothing)
{
    const QByteArray good = WrittenBytes([](TWriter& W) { WriteOldFlaeche(W, 25, 0, 0, 5); });
    // Each input begins well, so something has been read when it fails: a full record before the
    // unknown tag, one record and 30 bytes of another for a count of 2, and a single record for a
    // count of 2147483647.
    const struct
    {
        const char* Name;
        int32_t Fv;
        QByteArray Bytes;
        QString Message;
    } cases[] = {
        {"unknown tag", CurrentFileVersion, WrittenBytes([](TWriter& W) {
             TFeldFlaeche f;
             f.SetBereich(nullptr);
             f._Write(&W);
             W.WriteBoolean(true);
             W.WriteInteger(int32_t(0xFF0F));
         }),
         "Unbekannter Feldtyp!"},
        {"truncated record", 25, WrittenBytes([&](TWriter& W) { W.WriteInteger(2); }) + good + good.left(30),
         "Stream-Lesefehler"},
        {"huge count", 32, WrittenBytes([](TWriter& W) {
             W.WriteInteger(std::numeric_limits<int32_t>::max());
             WriteOldFlaeche(W, 32, 4, 0, 5);
         }),
         "Stream-Lesefehler"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        // This gives the read an older field to clear, which must be gone as well, not just the
        // half-read ones. A failed read leaves the list empty, so the cases need no clean-up
        // between them.
        AddFlaeche(0);
        EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadSection(k.Bytes, k.Fv); }), k.Message);
        EXPECT_EQ(Felder.GetCount(), 0);
        EXPECT_EQ(Layer1.Count(), 0);
    }
}

// The paste reads the field-list records from either format; pasted fields are new ones.
TEST_F(FelderFixture, PasteIntoTheOwnDocumentGivesFreshIdentifiers)
{
    for (const QString& format : {QStringLiteral("Mox: Vyb-Field"), QStringLiteral("Mox: Qor-Field")}) {
        SCOPED_TRACE(format.toStdString());
        Felder.ClearList();
        Edit = TRecordingEdit();
        TQorDocument::Current().SetGeaendert(false);
        TFeldFlaeche* a = AddFlaeche(40, &Page0);
        TFeldFlaeche* b = AddFlaeche(50, &Page0);
        // A field of another document with an identifier free here.
        TFeldFlaeche foreign;
        foreign.SetBereich(AsBereich(&Page0));
        foreign.SetPosX(50);
        // Add would keep a free number like 9, as the numbering test shows; the paste must replace
        // it all the same.
        foreign.SetID(9);
        PutOnClipboard(format, WrittenBytes([&](TWriter& W) {
                           a->_Write(&W);
                           foreign._Write(&W);
                           W.WriteBoolean(false);
                       }));
        ASSERT_TRUE(Felder.ClipboardPaste(AsBereich(&Page1), &Edit));
        EXPECT_EQ(IdsOf(Felder), Ids({1, 2, 3, 4}));
        EXPECT_EQ(Felder.Find(1), a);
        EXPECT_EQ(Felder.Find(2), b);
        EXPECT_EQ(Felder.Find(9), nullptr);
        EXPECT_EQ(IdsOf(Layer1), Ids({1, 2, 3, 4}));
        for (int32_t id : {3, 4}) {
            EXPECT_EQ(Felder.Find(id)->Bereich(), AsBereich(&Page1));
            EXPECT_TRUE(Felder.Find(id)->Selected());
        }
        // Clipboard order decides the numbers: the copy of a is 3, the foreign field 4.
        EXPECT_FLOAT_EQ(Felder.Find(4)->PosX(), 50);
        EXPECT_EQ(Edit.Clears, 1);
        EXPECT_EQ(Edit.Selected, Ids({3, 4}));
        EXPECT_EQ(Edit.UndoSteps, 1);
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
    }
}

TEST_F(FelderFixture, DamagedOrMissingClipboardDataPastesNothing)
{
    TFeldFlaeche* a = AddFlaeche(40);
    // One complete record without the closing false; the cases append what is to go wrong.
    const QByteArray record = WrittenBytes([&](TWriter& W) { a->_Write(&W); });
    // A broken record raises, while a clipboard with nothing to read just returns false. In the
    // first case one record reads well before the failure, and still it must not reach the list:
    // adding can start only once everything has been read.
    const struct
    {
        const char* Name;
        const char* Format;
        QByteArray Bytes;
        bool Raises;
    } cases[] = {
        {"truncated second record", "Mox: Vyb-Field", record + record.left(record.size() / 2), true},
        {"unknown kind", "Mox: Vyb-Field", record + WrittenBytes([](TWriter& W) {
                                               W.WriteBoolean(true);
                                               W.WriteInteger(int32_t(0xFF0A));
                                           }),
         true},
        {"no records", "Mox: Vyb-Field", WrittenBytes([](TWriter& W) { W.WriteBoolean(false); }), false},
        {"empty data", "Mox: Qor-Field", QByteArray(), false},
        {"another format", "Mox: FormText", record, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        TQorDocument::Current().SetGeaendert(false);
        PutOnClipboard(QString::fromLatin1(k.Format), k.Bytes);
        if (k.Raises)
            EXPECT_THROW(Felder.ClipboardPaste(AsBereich(&Page1), &Edit), EReadError);
        else
            EXPECT_FALSE(Felder.ClipboardPaste(AsBereich(&Page1), &Edit));
        EXPECT_EQ(IdsOf(Felder), Ids({1}));
        EXPECT_EQ(IdsOf(Layer1), Ids({1}));
        EXPECT_EQ(Edit.Clears + Edit.UndoSteps, 0);
        EXPECT_FALSE(TQorDocument::Current().Geaendert());
    }
    // Without an active layer nothing is pasted either.
    PutOnClipboard(QStringLiteral("Mox: Vyb-Field"),
                   record + WrittenBytes([](TWriter& W) { W.WriteBoolean(false); }));
    // The data is complete now, the closing false included, so the missing layer is the sole
    // ground for refusing.
    Doc.Pages.AktLayer = nullptr;
    EXPECT_FALSE(Felder.ClipboardPaste(AsBereich(&Page1), &Edit));
    EXPECT_EQ(IdsOf(Felder), Ids({1}));
}

} // namespace FelderTest
