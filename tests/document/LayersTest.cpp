/*
 * Drives the layer list of a document and checks it through doubles that record what the list
 * tells its surroundings. The fixture installs a fake layer area as the global inspector, builds
 * layers from a list of names and hangs logging fields on them; painting then leaves a string such
 * as P1P2 that shows both order and draft state. The inspector, the current list and the hint line
 * are global, so the fixture resets them when a test ends. Tests that look at placed frames first
 * make their list the current one.
 */
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/Layers.h"
#include "document/QorDocument.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LayersTest {

namespace {

// Logs each paint with the draft flag the field saw: "P3" or "D3".
class TPaintLogFeld : public TProbeFeld
{
public:
    explicit TPaintLogFeld(std::string* Journal) : FJournal(Journal) {}
    void Paint(TMyGraphics* G) override
    {
        *FJournal += (PaintContextOf(G).DraftView ? "D" : "P") + std::to_string(ID());
    }

private:
    std::string* FJournal;
};

// Records the frames as the inspector's layer area shows them, from the top.
class TFakeLayerArea : public TLayerInspector
{
public:
    std::vector<TFraLayer*> Placed;
    std::vector<int32_t> Tops;
    std::vector<TFraLayer*> Scrolled;
    int TreeRepaints = 0;
    int Clears = 0;
    int Depth = 0;
    // Takes the entry out of Placed and Tops together, because entry i of one belongs to entry i
    // of the other. A frame that was not placed is ignored.
    void RemoveFrame(TFraLayer* Frame) override
    {
        for (size_t i = 0; i < Placed.size(); ++i)
            if (Placed[i] == Frame) {
                Placed.erase(Placed.begin() + ptrdiff_t(i));
                Tops.erase(Tops.begin() + ptrdiff_t(i));
                return;
            }
    }
    // Answers a fixed height of 160, which the list adds to Top for the next frame: four layers
    // land at 0, 160, 320 and 480.
    int32_t PlaceFrame(TFraLayer* Frame, int32_t Top) override
    {
        Placed.push_back(Frame);
        Tops.push_back(Top);
        return 160;
    }
    void ScrollInView(TFraLayer* Frame) override { Scrolled.push_back(Frame); }
    void RepaintTree() override { ++TreeRepaints; }
    void BeginTreeUpdate() override { ++Depth; }
    void EndTreeUpdate() override { --Depth; }
    void ClearTree() override
    {
        EXPECT_EQ(Depth, 1) << "the tree is cleared with its updates suspended";
        ++Clears;
    }
};

class TFakeMenu : public TLayerMenu
{
public:
    std::vector<std::pair<QString, TLayer*>> Items;
    void Clear() override { Items.clear(); }
    void AddItem(const QString& Caption, TLayer* Layer) override { Items.emplace_back(Caption, Layer); }
};

class LayersFixture : public ::testing::Test
{
protected:
    TFakeLayerDocument Doc;
    TFakeLayerArea Area;
    TLayers Layers{nullptr, 7, nullptr};
    std::string Journal;

    LayersFixture() { SetLayerInspector(&Area); }
    // Runs before the members are destroyed: the globals let go of Layers and Area while both
    // still exist, and the hint line is emptied because a test expects it to start empty.
    ~LayersFixture() override
    {
        TLayers::SetAktLayers(nullptr);
        SetLayerInspector(nullptr);
        SetHintLineText(QString());
    }

    // Layers named as given, bottom first, the first one active.
    void Build(std::initializer_list<const char*> Names)
    {
        // With the list empty, GetNextID starts at 1, so the names get identifiers 1, 2, 3 from
        // the bottom. Tests rely on the identifier being the index plus 1.
        Layers.Clear();
        for (const char* name : Names)
            Layers.AddNewLayer(Layers.GetNextID(), QString::fromUtf8(name));
        Layers.ActivateLayer(Layers.GetLayer(0));
    }
    TPaintLogFeld* AddFeld(TLayer* Layer)
    {
        // The field joins the document's fields before the layer. Identifiers count up from 1 in
        // the order of these calls, and expected journals such as P1P2P3 depend on that.
        auto* f = new TPaintLogFeld(&Journal);
        Doc.Felder.Add(f);
        Layer->AddFeld(f);
        return f;
    }
    std::string Names() const
    {
        std::string out;
        for (int32_t i = 0; i < Layers.Count(); ++i)
            out += (i ? "," : "") + Layers.GetLayer(i)->Name().toStdString();
        return out;
    }
    static bool FrameActive(const TLayer* Layer) { return Layer->Frame()->Active(); }
};

TEST_F(LayersFixture, NewLayersTakeTheNextIdentifierAndTheFirstFreeName)
{
    // Name and identifier are counted apart: Standard takes identifier 1, so the next layer is
    // called Ebene 1 but carries identifier 2.
    TLayer* standard = Layers.Empty();
    EXPECT_EQ(standard->Name(), "Standard");
    EXPECT_EQ(standard->LayerID(), 1);
    TLayer* first = Layers.AddNewLayer();
    EXPECT_EQ(first->Name(), "Ebene 1");
    EXPECT_EQ(first->LayerID(), 2);

    const struct
    {
        std::vector<std::pair<int32_t, const char*>> Present;
        const char* Name;
        int32_t ID;
    } cases[] = {
        {{}, "Ebene 1", 1},
        {{{1, "Ebene 1"}, {2, "ebene 2"}}, "Ebene 3", 3}, // names compare regardless of case
        {{{1, "Ebene 1"}, {2, "Ebene 3"}}, "Ebene 2", 3},
        {{{5, "Ebene 2"}, {3, "EBENE 1"}}, "Ebene 3", 6}, // the largest identifier plus 1
    };
    // The free name fills a gap while the identifier does not: with Ebene 1 and Ebene 3 present
    // under 1 and 2, the new layer becomes Ebene 2 with identifier 3.
    for (const auto& k : cases) {
        Layers.Clear();
        for (const auto& [id, name] : k.Present)
            Layers.AddNewLayer(id, QString::fromUtf8(name));
        TLayer* added = Layers.AddNewLayer();
        EXPECT_EQ(added->Name(), QString::fromUtf8(k.Name)) << k.Name;
        EXPECT_EQ(added->LayerID(), k.ID) << k.Name;
        EXPECT_TRUE(Layers.IsTopLayer(added));
    }
}

TEST_F(LayersFixture, LayersAreFoundByIdentifierAndNameAlsoAfterRenaming)
{
    Build({"Hinten", "Mitte", "Vorne"});
    TLayer* mitte = Layers.GetLayer(1);
    EXPECT_EQ(Layers.Find(2), mitte);
    EXPECT_EQ(Layers.Find(QStringLiteral("mITTE")), mitte);
    EXPECT_EQ(Layers.Find(4), nullptr);
    EXPECT_EQ(Layers.Find(QStringLiteral("Mitt")), nullptr);

    // Both values change on the layer itself, not through the list, so a lookup has to see the
    // current ones; the old identifier 2 no longer answers.
    mitte->SetName(QStringLiteral("Aaa"));
    mitte->SetLayerID(9);
    EXPECT_EQ(Layers.Find(QStringLiteral("aaa")), mitte);
    EXPECT_EQ(Layers.Find(9), mitte);
    EXPECT_EQ(Layers.Find(2), nullptr);
    EXPECT_EQ(Layers.GetNextID(), 10);
    // The second argument is left out of the comparison, so a layer does not collide with its own
    // name.
    EXPECT_TRUE(Layers.NameExists(QStringLiteral("VORNE"), mitte));
    EXPECT_FALSE(Layers.NameExists(QStringLiteral("aaa"), mitte));

    TStringList strings;
    Layers.FillStrings(strings, Layers.GetLayer(0));
    ASSERT_EQ(strings.Count(), 2);
    EXPECT_EQ(strings.Strings(0), "Aaa");
    EXPECT_EQ(strings.Objects(0), mitte);
    EXPECT_EQ(strings.Strings(1), "Vorne");
}

TEST_F(LayersFixture, DeletingALayerActivatesItsNeighbourAndKeepsTheLastOne)
{
    const struct
    {
        int32_t Active;
        int32_t Deleted;
        // Left to itself, the list activates the layer that moves into the freed index: deleting B
        // from A, B, C activates C although A was active. If the top layer goes, the new top one
        // takes over. An explicit choice wins.
        int32_t NewAkt; // -1: chosen by the list
        const char* Rest;
        const char* NowActive;
    } cases[] = {
        {2, 2, -1, "A,B", "B"}, // the active top layer: the one below
        {0, 0, -1, "B,C", "B"}, // the bottom layer: the one above
        {0, 1, -1, "A,C", "C"},
        {0, 1, 0, "A,C", "A"},
    };
    for (const auto& k : cases) {
        Build({"A", "B", "C"});
        Layers.ActivateLayer(Layers.GetLayer(k.Active));
        TQorDocument::Current().SetGeaendert(false);
        TLayer* newAkt = k.NewAkt < 0 ? nullptr : Layers.GetLayer(k.NewAkt);
        const QString deleted = Layers.GetLayer(k.Deleted)->Name();
        Layers.DeleteLayer(Layers.GetLayer(k.Deleted), newAkt);
        EXPECT_EQ(Names(), k.Rest) << k.Deleted;
        ASSERT_NE(Layers.AktLayer(), nullptr);
        EXPECT_EQ(Layers.AktLayer()->Name().toStdString(), k.NowActive) << k.Deleted;
        EXPECT_TRUE(FrameActive(Layers.AktLayer()));
        EXPECT_EQ(Layers.Find(deleted), nullptr);
        EXPECT_EQ(Layers.Find(k.Deleted + 1), nullptr);
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
    }

    // Fields left on a deleted layer move onto the new active one; the last layer stays.
    Build({"A", "B"});
    TPaintLogFeld* f = AddFeld(Layers.GetLayer(1));
    Layers.DeleteLayer(Layers.GetLayer(1));
    ASSERT_EQ(Layers.Count(), 1);
    EXPECT_EQ(f->Layer(), Layers.GetLayer(0));
    EXPECT_EQ(Layers.GetLayer(0)->IndexOf(f), 0);
    Layers.DeleteLayer(Layers.GetLayer(0));
    EXPECT_EQ(Layers.Count(), 1);
    EXPECT_EQ(Layers.AktLayer(), Layers.GetLayer(0));
}

TEST_F(LayersFixture, MovesReorderAndTheInspectorShowsTheTopLayerFirst)
{
    const struct
    {
        void (TLayers::*Move)(TLayer*);
        int32_t Index;
        const char* Order;
    } cases[] = {
        {&TLayers::MoveUp, 3, "A,B,C,D"},   // the top layer stays
        {&TLayers::MoveDown, 0, "A,B,C,D"}, // the bottom layer stays
        {&TLayers::MoveUp, 1, "A,C,B,D"},   {&TLayers::MoveDown, 2, "A,C,B,D"},
        {&TLayers::MoveTop, 0, "B,C,D,A"},  {&TLayers::MoveBottom, 2, "C,A,B,D"},
    };
    TLayers::SetAktLayers(&Layers);
    for (const auto& k : cases) {
        Build({"A", "B", "C", "D"});
        // Counted after Build, so the check covers the move alone. One repaint is expected even
        // where the top or bottom layer cannot move.
        const int repaints = Doc.Preview.Repaints;
        (Layers.*k.Move)(Layers.GetLayer(k.Index));
        EXPECT_EQ(Names(), k.Order) << k.Order;
        EXPECT_EQ(Doc.Preview.Repaints, repaints + 1);
        ASSERT_EQ(Area.Placed.size(), 4u);
        EXPECT_EQ(Area.Placed.front(), Layers.GetLayer(3)->Frame());
        EXPECT_EQ(Area.Tops, (std::vector<int32_t>{0, 160, 320, 480}));
    }

    Build({"A", "B", "C"});
    // Identifiers are given bottom first: 3, 2, 1 puts C at the bottom and A, identifier 1, on
    // top, where its frame comes first.
    Layers.UpdateLayerPos({3, 2, 1});
    EXPECT_EQ(Names(), "C,B,A");
    EXPECT_EQ(Area.Placed.front(), Layers.Find(1)->Frame());
    // A list that is no rearrangement of all layers changes nothing.
    for (const std::vector<int32_t>& ids : {std::vector<int32_t>{1, 2}, {1, 1, 2}, {1, 2, 7}})
        Layers.UpdateLayerPos(ids);
    // The three lists fail differently: 1, 2 is too short, 1, 1, 2 has the right length but a
    // duplicate, and 1, 2, 7 names an unknown identifier.
    EXPECT_EQ(Names(), "C,B,A");
}

TEST_F(LayersFixture, ActivatingAndSwitchingTheCurrentList)
{
    Build({"A", "B"});
    TLayers other{nullptr, 8, nullptr};
    other.ActivateLayer(other.Empty());
    EXPECT_EQ(TLayers::GetAktLayer(), nullptr);

    // Not the current list: the layers' state only.
    Layers.ActivateLayer(Layers.GetLayer(1));
    EXPECT_FALSE(FrameActive(Layers.GetLayer(0)));
    EXPECT_TRUE(FrameActive(Layers.GetLayer(1)));
    EXPECT_TRUE(HintLineText.isEmpty());
    EXPECT_TRUE(Area.Scrolled.empty());

    TLayers::SetAktLayers(&Layers);
    EXPECT_EQ(TLayers::GetAktLayer(), Layers.GetLayer(1));
    EXPECT_EQ(Area.Placed.size(), 2u);
    const int repaints = Doc.Preview.Repaints;
    // The number is an identifier, not an index: 1 is the bottom layer at index 0.
    Layers.ActivateLayer(1);
    EXPECT_EQ(TLayers::GetAktLayer(), Layers.GetLayer(0));
    EXPECT_EQ(HintLineText, Layers.GetLayer(0)->StatusText());
    EXPECT_EQ(Area.Scrolled, std::vector<TFraLayer*>{Layers.GetLayer(0)->Frame()});
    EXPECT_EQ(Doc.Preview.Repaints, repaints + 1);
    // Neither an unknown identifier nor a layer of another list changes the active layer.
    Layers.ActivateLayer(99);
    Layers.ActivateLayer(other.GetLayer(0));
    EXPECT_EQ(Layers.AktLayer(), Layers.GetLayer(0));

    TLayers::SetAktLayers(&other);
    EXPECT_EQ(Area.Placed, std::vector<TFraLayer*>{other.GetLayer(0)->Frame()});
    EXPECT_EQ(TLayers::GetAktLayer(), other.GetLayer(0));
}

TEST_F(LayersFixture, PaintingSplitsTheActiveLayerAtTheCurrentFieldAndHandsOnTheContext)
{
    Build({"Unten", "Aktiv", "Oben"});
    TLayer* unten = Layers.GetLayer(0);
    TLayer* aktiv = Layers.GetLayer(1);
    TLayer* oben = Layers.GetLayer(2);
    AddFeld(unten);
    AddFeld(unten);
    AddFeld(aktiv);
    // Field 4 is the current one. The background covers the layer below and the fields before it,
    // 1 to 3; the foreground covers field 5 and the layer above, 6. Field 4 itself is in neither
    // part, only in the full paint.
    TFeldBasis* akt = AddFeld(aktiv);
    AddFeld(aktiv);
    AddFeld(oben);
    Layers.ActivateLayer(aktiv);

    const struct
    {
        bool Draft;
        bool Printing;
        // Matters on paper only: the second case turns it off without printing and field 6 is
        // still painted, the third prints and loses it.
        bool ObenDruckbar;
        const char* Background;
        const char* Foreground;
        const char* All;
    } cases[] = {
        {false, false, true, "P1P2P3", "P5P6", "P1P2P3P4P5P6"},
        {true, false, false, "D1D2D3", "D5D6", "D1D2D3D4D5D6"},
        {false, true, false, "P1P2P3", "P5", "P1P2P3P4P5"}, // on paper: no hidden print
    };
    TGPBitmap canvas(4, 4, PixelFormat32bppARGB);
    TMyGraphics g(&canvas);
    for (const auto& k : cases) {
        TPaintContext context;
        context.DraftView = k.Draft;
        context.IsPrinting = k.Printing;
        g.SetPaintContext(&context);
        oben->SetDruckbar(k.ObenDruckbar);
        Journal.clear();
        Layers.PaintBackground(&g, nullptr, akt);
        EXPECT_EQ(Journal, k.Background);
        Journal.clear();
        Layers.PaintForeground(&g, nullptr, akt);
        EXPECT_EQ(Journal, k.Foreground);
        Journal.clear();
        Layers.Paint(&g);
        EXPECT_EQ(Journal, k.All);
    }
}

TEST_F(LayersFixture, PaintingARegionOrOnlySomeKinds)
{
    TFakeRegion regionA{{0, 0, 1000, 600}, {100, 50, 800, 500}};
    TFakeRegion regionB{{0, 700, 1000, 600}, {100, 750, 800, 500}};
    Build({"A", "B"});
    TPaintLogFeld* a1 = AddFeld(Layers.GetLayer(0));
    TPaintLogFeld* b2 = AddFeld(Layers.GetLayer(1));
    // The letter stands for the region and the number for the identifier: a3 lies in region A but
    // on the upper layer B, so filtering by region has to look through both layers.
    TPaintLogFeld* a3 = AddFeld(Layers.GetLayer(1));
    a1->FBereich = AsBereich(&regionA);
    b2->FBereich = AsBereich(&regionB);
    a3->FBereich = AsBereich(&regionA);
    a3->SetFeldType(ftLinie);

    const struct
    {
        const TLayoutBereich* Bereich;
        // A bit mask over field types in which 0 means no restriction. The 1 is widened before
        // shifting so that the mask is built in 64 bits.
        uint64_t Kinds;
        const char* Painted;
    } cases[] = {
        {nullptr, 0, "P1P2P3"},
        {AsBereich(&regionA), 0, "P1P3"},
        {AsBereich(&regionB), 0, "P2"},
        {AsBereich(&regionA), uint64_t(1) << ftLinie, "P3"},
    };
    for (const auto& k : cases) {
        Journal.clear();
        // Painting works without a graphics object here; the log shows P, so the context found for
        // a null one has draft view off.
        Layers.Paint(nullptr, k.Bereich, k.Kinds);
        EXPECT_EQ(Journal, k.Painted);
    }
}

TEST_F(LayersFixture, MenuAndInspectorTree)
{
    Build({"Standard"});
    TFakeMenu menu;
    // The leftover entry shows that CreateMenuItems clears the menu first. A list with a single
    // layer then leaves it empty.
    menu.Items.emplace_back(QStringLiteral("alt"), nullptr);
    Layers.CreateMenuItems(menu);
    EXPECT_TRUE(menu.Items.empty());

    Build({"Zwei", "eins", "Drei"});
    Layers.ActivateLayer(Layers.GetLayer(2));
    Layers.CreateMenuItems(menu);
    ASSERT_EQ(menu.Items.size(), 2u);
    // The active layer Drei is missing. Having eins before Zwei is neither the order from the
    // bottom nor a case-sensitive sort, which would put Z before e.
    EXPECT_EQ(menu.Items[0].first, "eins");
    EXPECT_EQ(menu.Items[0].second, Layers.GetLayer(1));
    EXPECT_EQ(menu.Items[1].first, "Zwei");

    // The tree lists the top layer's fields first.
    Doc.Felder.TypeNodes = true;
    TPaintLogFeld* bottom = AddFeld(Layers.GetLayer(0));
    TPaintLogFeld* top = AddFeld(Layers.GetLayer(2));
    Doc.Inspector.Nodes.clear();
    Layers.FillInspektorTree();
    EXPECT_EQ(Area.Clears, 1);
    EXPECT_EQ(Area.Depth, 0);
    ASSERT_EQ(Doc.Inspector.Nodes.size(), 2u);
    EXPECT_EQ(top->InspektorNode(), Doc.Inspector.Nodes[0].get());
    EXPECT_EQ(bottom->InspektorNode(), Doc.Inspector.Nodes[1].get());
}

} // namespace

} // namespace LayersTest
