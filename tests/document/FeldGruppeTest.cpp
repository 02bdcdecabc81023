/*
 * Checks how fields are joined into groups, scaled, moved, copied, dissolved, deleted, stored and
 * drawn. The fixture registers a field list and a recording group service globally, and its
 * helpers put plain areas into one layer and join them through TFeldGruppe::Create. Layer order
 * and membership are compared as lists of identifiers, which also stay usable after a section has
 * been read back and the old objects are gone. The storage tests write records by hand, current
 * ones with member identifiers and version 16 ones with members inline, to reach lists that the
 * normal calls would not produce.
 */
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/FeldFlaeche.h"
#include "document/FeldGrafik.h"
#include "document/FeldGruppe.h"
#include "document/Felder.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Exceptions.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include "TestPictures.h"

namespace FeldGruppeTest {

namespace {

using Ids = std::vector<int32_t>;

// Identifiers from the back of the layer to the front, so one comparison checks both membership
// and z-order.
Ids IdsOf(const TLayer& Layer)
{
    Ids ids;
    for (int32_t i = 0; i < Layer.Count(); ++i)
        ids.push_back(Layer.GetFeld(i)->ID());
    return ids;
}

Ids MemberIds(const TFeldGruppe* Gruppe)
{
    Ids ids;
    for (int32_t i = 0; i < Gruppe->Count(); ++i)
        ids.push_back(Gruppe->GetFeld(i)->ID());
    return ids;
}

// Counts the calls made while grouping. OnUndo runs inside AddUndoGrouped, so a test can look at
// the fields at that very moment; without it the step is just counted.
class TRecordingGruppen : public TGruppenService
{
public:
    std::function<void(TFeldGruppe*, const TList<TFeldBasis>&)> OnUndo;
    int UndoSteps = 0;
    int TreeRebuilds = 0;
    void AddUndoGrouped(TFeldGruppe* Gruppe, const TList<TFeldBasis>& Felder) override
    {
        ++UndoSteps;
        if (OnUndo)
            OnUndo(Gruppe, Felder);
    }
    void FillInspektorTree() override { ++TreeRebuilds; }
};

// Keeps the identifiers in the order they are added to the selection; a call with DoClear set is
// reported as a failure.
class TRecordingEdit : public TEditService
{
public:
    Ids Selected;
    void ClearSelBuffer() override { Selected.clear(); }
    void AddSelBuffer(TFeldBasis* Feld, bool DoClear) override
    {
        EXPECT_FALSE(DoClear);
        Feld->SetSelected(true);
        Selected.push_back(Feld->ID());
    }
    void AddUndoPaste() override {}
};

class GruppeFixture : public ::testing::Test
{
protected:
    TFakeDocument Doc;
    TRecordingGruppen Gruppen;
    TRecordingEdit Edit;
    TQorFelder Felder{nullptr};
    // The inner rectangle runs from (30, 20) to (970, 580); the tests with centred, right or
    // bottom alignment count from it.
    TFakeRegion Page0{{0, 0, 1000, 600}, {30, 20, 940, 560}, 0, 0, 0};
    TFakeRegion Page1{{0, 700, 1000, 600}, {30, 720, 940, 560}, 0, 1, 0};
    TLayer Layer1{nullptr, QStringLiteral("Ebene 1")};

    GruppeFixture()
    {
        Doc.Bereiche.Regions = {&Page0, &Page1};
        Doc.Pages.AktLayer = &Layer1;
        SetFelder(&Felder);
        SetGruppenService(&Gruppen);
    }
    ~GruppeFixture() override
    {
        // ClearList runs while Felder is still registered and Layer1 still exists, because the
        // fixture's members are destroyed only after this body. No field is then left that could
        // refer to a layer already gone.
        SetGruppenService(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }

    // Puts a field on top of the layer, on Page0 unless a region is given. Felder counts and
    // releases it without a separate Add, so tests hold plain pointers, which turn invalid with
    // ClearList, Delete or ReadSection.
    TFeldFlaeche* Area(float X, float Y, float W, float H, TFakeRegion* Region = nullptr)
    {
        auto* f = new TFeldFlaeche();
        f->SetBereich(AsBereich(Region ? Region : &Page0));
        f->SetPosX(X);
        f->SetPosY(Y);
        f->SetWidth(W);
        f->SetHeight(H);
        Layer1.AddFeld(f);
        return f;
    }
    static TList<TFeldBasis> ListOf(std::initializer_list<TFeldBasis*> Felder)
    {
        TList<TFeldBasis> list;
        for (TFeldBasis* f : Felder)
            list.Add(f);
        return list;
    }
    TFeldGruppe* Group(std::initializer_list<TFeldBasis*> Felder)
    {
        return TFeldGruppe::Create(ListOf(Felder));
    }
    QByteArray Section() const
    {
        return WrittenBytes([&](TWriter& W) { Felder._Write(&W); });
    }
    // Replaces the content of the list, so fields have to be looked up again by identifier
    // afterwards.
    void ReadSection(const QByteArray& Bytes, int32_t Fv)
    {
        ReadBytesAt(Bytes, Fv, [&](TReader& reader) { Felder._Read(&reader); });
    }
    TFeldGruppe* GroupOf(int32_t ID) const { return dynamic_cast<TFeldGruppe*>(Felder.Find(ID)); }
};

} // namespace

// Fields of the first one's layer and region join in z-order, placed absolutely where they
// stood; the group takes the first field's place and the undo step sees the fields unmoved.
TEST_F(GruppeFixture, GroupingKeepsPlacesAndTakesTheFirstFieldsPlace)
{
    // The areas are created from back to front, while the list given to Group below starts with c
    // and is in another order. That separates the two rules: c decides layer, region and the
    // group's place, but the members are sorted by the layer. other lies on Page1 and therefore
    // stays outside.
    TFeldFlaeche* back = Area(500, 400, 50, 50);
    TFeldFlaeche* a = Area(100, 100, 100, 50);
    TFeldFlaeche* centred = Area(0, 30, 200, 100);
    centred->SetRelXPos(rxpRahmenMitte);
    centred->SetAutoHeight(true);
    centred->UpdateRect();
    TFeldFlaeche* other = Area(10, 10, 10, 10, &Page1);
    TFeldFlaeche* c = Area(50, 300, 60, 60);
    const float centredX = centred->AbsPosX();
    const float centredY = centred->AbsPosY();
    const float innerHeight = centred->Height();
    // At this moment the group already stands in the layer, directly below c, while the members
    // are still there too and centred is still aligned to the frame. The list is the one passed
    // in, so it has four entries, other included.
    Gruppen.OnUndo = [&](TFeldGruppe* G, const TList<TFeldBasis>& List) {
        EXPECT_EQ(IdsOf(Layer1), Ids({back->ID(), a->ID(), centred->ID(), other->ID(), G->ID(), c->ID()}));
        EXPECT_EQ(List.Count(), 4);
        EXPECT_EQ(centred->RelXPos(), rxpRahmenMitte);
    };

    TFeldGruppe* g = Group({c, other, centred, a});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Gruppen.UndoSteps, 1);
    EXPECT_EQ(Gruppen.TreeRebuilds, 1);
    EXPECT_EQ(Felder.Find(g->ID()), g);
    EXPECT_EQ(IdsOf(Layer1), Ids({back->ID(), other->ID(), g->ID()}));
    EXPECT_EQ(MemberIds(g), Ids({a->ID(), centred->ID(), c->ID()}));
    EXPECT_EQ(g->FeldName(), "Gruppe (3 Objekte)");
    EXPECT_FALSE(g->IstNeu());
    EXPECT_FALSE(g->Changing());
    EXPECT_EQ(g->Layer(), &Layer1);
    for (TFeldBasis* m :
         {static_cast<TFeldBasis*>(a), static_cast<TFeldBasis*>(centred), static_cast<TFeldBasis*>(c)}) {
        EXPECT_EQ(m->Gruppe(), g);
        EXPECT_EQ(m->RelXPos(), rxpAbsolut);
        EXPECT_EQ(m->RelYPos(), rypAbsolut);
        EXPECT_FALSE(m->AutoHeight());
    }
    EXPECT_FLOAT_EQ(centred->AbsPosX(), centredX);
    EXPECT_FLOAT_EQ(centred->AbsPosY(), centredY);
    EXPECT_FLOAT_EQ(centred->Height(), innerHeight);
    EXPECT_EQ(other->Gruppe(), nullptr);
    // The bounding box of the members.
    EXPECT_FLOAT_EQ(centredX, 400);
    // centred stands at 30 + (940 - 200) / 2 = 400 and reaches to 600; c begins at 50, which gives
    // the width 550. Its automatic height is the frame's inner height of 560, so from y = 30 it
    // covers the other two members vertically.
    EXPECT_FLOAT_EQ(g->PosX(), 50);
    EXPECT_FLOAT_EQ(g->PosY(), 30);
    EXPECT_FLOAT_EQ(g->Width(), 600 - 50);
    EXPECT_FLOAT_EQ(g->Height(), 30 + 560 - 30);
}

TEST_F(GruppeFixture, NothingToGroupChangesNothing)
{
    TFeldFlaeche* a = Area(100, 100, 100, 50);
    TFeldFlaeche* outside = new TFeldFlaeche();
    outside->SetBereich(AsBereich(&Page0));
    Felder.Add(outside);
    const struct
    {
        const char* Name;
        TList<TFeldBasis> List;
    } cases[] = {
        {"empty list", ListOf({})},
        {"first field in no layer", ListOf({outside, a})},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        EXPECT_EQ(TFeldGruppe::Create(k.List), nullptr);
        EXPECT_EQ(Felder.GetCount(), 2);
        EXPECT_EQ(IdsOf(Layer1), Ids({a->ID()}));
        EXPECT_EQ(Gruppen.UndoSteps, 0);
        EXPECT_EQ(a->Gruppe(), nullptr);
    }
}

// Three direct members, one of them a group of two: the name counts 3, AnzFelder(true) 4.
TEST_F(GruppeFixture, NestedGroupCountsAndCopies)
{
    TFeldFlaeche* a = Area(100, 100, 50, 50);
    TFeldFlaeche* b = Area(200, 100, 50, 50);
    TFeldGruppe* inner = Group({a, b});
    TFeldFlaeche* c = Area(300, 100, 50, 50);
    TFeldFlaeche* d = Area(400, 100, 50, 50);
    TFeldGruppe* outer = Group({inner, c, d});
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(inner->Gruppe(), outer);
    EXPECT_EQ(outer->GetText(0, false), "Gruppe (3 Objekte)");
    EXPECT_EQ(outer->GetFeldName(), "Gruppe (3 Objekte)");
    // Without opening nested groups the members are inner, c and d; with opening them, the areas
    // a, b, c and d are counted and the group inner itself is not.
    EXPECT_EQ(outer->AnzFelder(false), 3);
    EXPECT_EQ(outer->AnzFelder(true), 4);
    EXPECT_EQ(IdsOf(Layer1), Ids({outer->ID()}));

    // A copy brings copies of every member, at any depth, under new identifiers.
    const int32_t before = Felder.GetCount();
    std::unique_ptr<TFeldBasis> copy(Felder.CopyFeld(outer, 10, 5));
    auto* g = dynamic_cast<TFeldGruppe*>(copy.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ID(), 0);
    // Five copies are registered: a, b, inner, c and d. The outer copy is not among them; it has
    // the identifier 0 and belongs to the caller until Felder.Add takes it below.
    EXPECT_EQ(Felder.GetCount(), before + 5);
    EXPECT_EQ(g->AnzFelder(true), 4);
    auto* innerCopy = dynamic_cast<TFeldGruppe*>(g->GetFeld(0));
    ASSERT_NE(innerCopy, nullptr);
    EXPECT_EQ(innerCopy->Gruppe(), g);
    EXPECT_EQ(innerCopy->GetFeld(1)->Gruppe(), innerCopy);
    EXPECT_FLOAT_EQ(innerCopy->GetFeld(1)->PosX(), 210);
    EXPECT_FLOAT_EQ(g->GetFeld(2)->PosY(), 105);
    // A clone has no members.
    const std::unique_ptr<TFeldBasis> clone = Felder.CloneFeld(outer);
    EXPECT_EQ(clone->ID(), outer->ID());
    EXPECT_EQ(clone->AnzFelder(false), 0);
    // Members attached to it know their group.
    auto* cg = static_cast<TFeldGruppe*>(clone.get());
    // c is lent to the clone while outer still lists it. Its group is therefore set back to outer
    // afterwards, before the clone is destroyed.
    cg->AddFeld(c);
    EXPECT_EQ(c->Gruppe(), cg);
    EXPECT_EQ(cg->GetFeld(0), c);
    cg->ClearFelder();
    c->SetGruppe(outer);
    Felder.Add(copy.release());
}

// Numeric sizes scale members and their distances; moves carry them; an interactive resize
// makes them whole at its end, halves going to the even neighbour.
TEST_F(GruppeFixture, ResizingAndMovingScaleTheMembers)
{
    // In the first case the factor is 50 / 100, so the distance 40 becomes 20 and the widths are
    // halved. In the sizing cases the group covers 100 to 180 and grows from 80 to 120, a factor
    // of 1.5. The distance 77 becomes 115.5 and the widths 1.5 and 4.5. Rounded to the even
    // neighbour the widths are 2 and 4, and the second position is 215.5, so 216; from the left,
    // where the group starts at 60, it is 175.5, so 176.
    const struct
    {
        const char* Name;
        std::vector<float> X, W; // members, all at y 100, height 40
        std::function<void(TFeldGruppe*)> Change;
        std::vector<float> WantX, WantW;
        float WantGroupW;
    } cases[] = {
        {"width 100 to 50",
         {100, 140},
         {20, 60},
         [](TFeldGruppe* g) { g->SetWidth(50); },
         {100, 120},
         {10, 30},
         50},
        {"x by 10",
         {100, 140},
         {20, 60},
         [](TFeldGruppe* g) { g->SetPosX(g->PosX() + 10); },
         {110, 150},
         {20, 60},
         100},
        {"drag by 10",
         {100, 140},
         {20, 60},
         [](TFeldGruppe* g) {
             g->StartMoving();
             g->ChangePos(4, 0, false);
             g->ChangePos(6, 0, false);
             g->EndChanging();
         },
         {110, 150},
         {20, 60},
         100},
        {"interactive 80 to 120",
         {100, 177},
         {1, 3},
         [](TFeldGruppe* g) {
             g->StartSizing(haRight);
             g->ChangeSize(30, 0, SizeTypeBit(stRight), false);
             g->ChangeSize(10, 0, SizeTypeBit(stRight), false);
             g->EndChanging();
         },
         {100, 216},
         {2, 4},
         120},
        {"interactive from the left",
         {100, 177},
         {1, 3},
         [](TFeldGruppe* g) {
             g->ChangeSize(-40, 0, SizeTypeBit(stLeft), false);
             g->EndChanging();
         },
         {60, 176},
         {2, 4},
         120},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        Felder.ClearList();
        std::vector<TFeldFlaeche*> members;
        TList<TFeldBasis> list;
        for (size_t i = 0; i < k.X.size(); ++i) {
            members.push_back(Area(k.X[i], 100, k.W[i], 40));
            list.Add(members.back());
        }
        TFeldGruppe* g = TFeldGruppe::Create(list);
        ASSERT_NE(g, nullptr);
        k.Change(g);
        EXPECT_FLOAT_EQ(g->Width(), k.WantGroupW);
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_FLOAT_EQ(members[i]->PosX(), k.WantX[i]) << i;
            EXPECT_FLOAT_EQ(members[i]->Width(), k.WantW[i]) << i;
            EXPECT_FLOAT_EQ(members[i]->WinRect().X, k.WantX[i]) << i;
            EXPECT_FLOAT_EQ(members[i]->PosY(), 100) << i;
        }
    }
}

// A group aligned to the frame's right edge still moves its members the way it moves.
TEST_F(GruppeFixture, AlignedGroupMovesItsMembersAlong)
{
    TFeldFlaeche* a = Area(100, 100, 50, 50);
    TFeldFlaeche* b = Area(200, 150, 50, 50);
    TFeldGruppe* g = Group({a, b});
    g->MoveRight(0);
    // The frame's inner right edge is 970: the group of width 150 starts at 820.
    EXPECT_FLOAT_EQ(g->AbsPosX(), 820);
    EXPECT_FLOAT_EQ(a->AbsPosX(), 820);
    EXPECT_FLOAT_EQ(b->AbsPosX(), 920);
    // The right edge stays at 970, so the group moves to 970 - 75 = 895. The distance between the
    // members shrinks from 100 to 50, which puts b at 945.
    g->SetWidth(75);
    EXPECT_FLOAT_EQ(g->AbsPosX(), 895);
    EXPECT_FLOAT_EQ(a->AbsPosX(), 895) << "scaled about the group's place";
    EXPECT_FLOAT_EQ(b->AbsPosX(), 945);
    // With right alignment PosX counts from the right edge inwards, so adding 10 moves the group
    // to the left, from 895 to 885.
    g->SetPosX(g->PosX() + 10);
    EXPECT_FLOAT_EQ(a->AbsPosX(), 885);
    g->MoveBottom(0);
    // b is the lowest member, so its lower edge is the group's, and that lies on the frame's inner
    // bottom, 20 + 560 = 580.
    EXPECT_FLOAT_EQ(b->AbsPosY() + b->Height(), 580);
}

// Dissolving puts the members at the group's place, in order and selected; deleting the empty
// group then keeps them, deleting a full one takes them along.
TEST_F(GruppeFixture, DissolvingKeepsMembersDeletingRemovesThem)
{
    for (bool dissolve : {true, false}) {
        SCOPED_TRACE(dissolve ? "dissolve" : "delete");
        Felder.ClearList();
        Edit.Selected.clear();
        TFeldFlaeche* back = Area(0, 0, 10, 10);
        TFeldFlaeche* a = Area(100, 100, 50, 50);
        TFeldFlaeche* b = Area(200, 100, 50, 50);
        TFeldFlaeche* c = Area(300, 100, 50, 50);
        TFeldFlaeche* front = Area(500, 500, 10, 10);
        // Grouping b and c leaves inner at b's place, and grouping a with inner leaves g at a's
        // place. The layer then holds back, g and front, with the other fields reachable through
        // their groups.
        TFeldGruppe* inner = Group({b, c});
        TFeldGruppe* g = Group({a, inner});
        ASSERT_EQ(IdsOf(Layer1), Ids({back->ID(), g->ID(), front->ID()}));
        if (dissolve) {
            // Returns the first member. The members go into the layer directly below the group,
            // which stays there empty; inner keeps its own members, since just one level is
            // dissolved.
            EXPECT_EQ(g->MoveObjects(&Edit), a);
            EXPECT_EQ(IdsOf(Layer1), Ids({back->ID(), a->ID(), inner->ID(), g->ID(), front->ID()}));
            EXPECT_EQ(Edit.Selected, Ids({a->ID(), inner->ID()}));
            EXPECT_EQ(a->Gruppe(), nullptr);
            EXPECT_EQ(inner->Gruppe(), nullptr);
            EXPECT_EQ(g->Count(), 0);
            // MoveObjects does not remove the group itself, so it is taken out of the layer and
            // deleted here. Six fields remain: back, a, b, c, front and inner. In the other branch
            // Delete meets a full group and takes a, b, c and inner with it, which leaves two.
            Layer1.DelFeld(g);
            Felder.Delete(g);
            EXPECT_EQ(Felder.GetCount(), 6);
            EXPECT_EQ(IdsOf(Layer1), Ids({back->ID(), a->ID(), inner->ID(), front->ID()}));
            EXPECT_EQ(b->Gruppe(), inner);
        } else {
            Felder.Delete(g);
            EXPECT_EQ(Felder.GetCount(), 2);
            EXPECT_EQ(IdsOf(Layer1), Ids({back->ID(), front->ID()}));
        }
    }
    // A whole page goes, groups and members in any order.
    TFeldFlaeche* a = Area(100, 100, 50, 50);
    TFeldGruppe* g = Group({Area(200, 100, 50, 50), a});
    ASSERT_NE(g, nullptr);
    Felder.DeleteAufSeite(0);
    EXPECT_EQ(Felder.GetCount(), 0);
    EXPECT_EQ(Layer1.Count(), 0);
    // Also when the members' identifiers are larger than the group's.
    const QByteArray section = WrittenBytes([this](TWriter& W) {
        TFeldGruppe g;
        g.SetBereich(AsBereich(&Page0));
        g.SetID(1);
        // Marker and tag are written by hand and the base part through the qualified call, so the
        // member list can be put together freely: true and an identifier for each member, then
        // false. The members' own records follow, and a last false ends the section.
        W.WriteBoolean(true);
        W.WriteInteger(0xFF00);
        g.TFeldBasis::_Write(&W);
        for (int32_t id : {2, 3}) {
            W.WriteBoolean(true);
            W.WriteInteger(id);
        }
        W.WriteBoolean(false);
        for (int32_t id : {2, 3}) {
            TFeldFlaeche f;
            f.SetBereich(AsBereich(&Page0));
            f.SetID(id);
            f._Write(&W);
        }
        W.WriteBoolean(false);
    });
    ReadSection(section, CurrentFileVersion);
    ASSERT_EQ(MemberIds(GroupOf(1)), Ids({2, 3}));
    Layer1.AddFeld(GroupOf(1));
    EXPECT_EQ(Felder.Find(3)->Layer(), &Layer1);
    Felder.DeleteAufSeite(0);
    EXPECT_EQ(Felder.GetCount(), 0);
    EXPECT_EQ(Layer1.Count(), 0);
}

// Current records store member identifiers; the section and the layer read back as written.
TEST_F(GruppeFixture, CurrentRecordReadsBackByteIdentical)
{
    TFeldFlaeche* a = Area(100, 100, 50, 50);
    TFeldFlaeche* b = Area(200, 100, 50, 50);
    b->SetFldAngle(30);
    TFeldGruppe* inner = Group({b, Area(300, 150, 50, 50)});
    TFeldGruppe* g = Group({inner, a});
    ASSERT_NE(g, nullptr);
    // Copied now, because reading the section replaces the fields and the pointers above become
    // invalid.
    const Ids members = MemberIds(g);
    const int32_t innerId = inner->ID();
    const int32_t groupId = g->ID();
    const QByteArray section = Section();
    const QByteArray layer = WrittenBytes([&](TWriter& W) { Layer1.Write(&W); });

    ReadSection(section, CurrentFileVersion);
    TFeldGruppe* back = GroupOf(groupId);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(MemberIds(back), members);
    EXPECT_EQ(back->GetFeld(0)->Gruppe(), back);
    EXPECT_EQ(GroupOf(innerId)->GetFeld(0)->Gruppe(), GroupOf(innerId));
    EXPECT_EQ(Hex(Section()), Hex(section));
    QByteArray data = layer;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    // The marker in front of the layer is taken here; the constructor reads on from behind it.
    ASSERT_TRUE(reader.ReadBoolean());
    TLayer layerBack(nullptr, &reader);
    EXPECT_EQ(IdsOf(layerBack), Ids({back->ID()}));
    EXPECT_EQ(back->GetFeld(1)->Layer(), &layerBack) << "members take the group's layer";
}

// Member identifiers that name no field, the group itself, a member of another group or an
// enclosing group are dropped; nothing can nest without end.
TEST_F(GruppeFixture, DamagedMemberListsAreDropped)
{
    // Fields 1 to 3 are areas, 4 and 5 groups.
    const struct
    {
        const char* Name;
        Ids Group4, Group5;
        Ids Want4, Want5;
    } cases[] = {
        {"missing", {1, 9, 2}, {3}, {1, 2}, {3}},
        {"itself", {4, 1}, {5, 2}, {1}, {2}},
        {"twice", {1, 1, 2}, {1, 3}, {1, 2}, {3}},
        {"cycle", {5, 1}, {4, 2}, {5, 1}, {2}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        const QByteArray bytes = WrittenBytes([&](TWriter& W) {
            for (int32_t id = 1; id <= 3; ++id) {
                TFeldFlaeche f;
                f.SetID(id);
                f._Write(&W);
            }
            for (const Ids* list : {&k.Group4, &k.Group5}) {
                TFeldGruppe g;
                g.SetID(list == &k.Group4 ? 4 : 5);
                W.WriteBoolean(true);
                W.WriteInteger(0xFF00);
                g.TFeldBasis::_Write(&W);
                for (int32_t id : *list) {
                    W.WriteBoolean(true);
                    W.WriteInteger(id);
                }
                W.WriteBoolean(false);
            }
            W.WriteBoolean(false);
        });
        ReadSection(bytes, CurrentFileVersion);
        EXPECT_EQ(MemberIds(GroupOf(4)), k.Want4);
        EXPECT_EQ(MemberIds(GroupOf(5)), k.Want5);
    }
    // A chain of groups deeper than the limit stops at it.
    const QByteArray chain = WrittenBytes([](TWriter& W) {
        // Group 1 is the innermost, and each following group lists the one before it. Counting
        // upwards from group 1 through its enclosing groups, with itself included, must end at
        // exactly MaxTiefe although MaxTiefe + 5 groups were written.
        for (int32_t id = 1; id <= TFeldGruppe::MaxTiefe + 5; ++id) {
            TFeldGruppe g;
            g.SetID(id);
            W.WriteBoolean(true);
            W.WriteInteger(0xFF00);
            g.TFeldBasis::_Write(&W);
            if (id > 1) {
                W.WriteBoolean(true);
                W.WriteInteger(id - 1);
            }
            W.WriteBoolean(false);
        }
        W.WriteBoolean(false);
    });
    ReadSection(chain, CurrentFileVersion);
    int32_t depth = 0;
    for (const TFeldBasis* f = Felder.Find(1); f; f = f->Gruppe())
        ++depth;
    EXPECT_EQ(depth, TFeldGruppe::MaxTiefe);
}

namespace {

// The base record of files before version 17 in region (page 0, type 0).
void WriteOldBase(TWriter& W, float X, float Y)
{
    W.WriteInteger(0);
    W.WriteInteger(0);
    for (double v : {double(X), double(Y), 100.0, 50.0})
        W.WriteFloat(v);
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(0);
    W.WriteInteger(0);
    W.WriteFloat(0.0);
    W.WriteBoolean(true);
}

void WriteOldArea(TWriter& W, float X, float Y)
{
    WriteOldBase(W, X, Y);
    // Used only as a source of default outline and fill data; the field itself is not stored.
    TFeldFlaeche area;
    W.WriteBoolean(false);
    W.WriteBoolean(true);
    area.OuterFill()->Write(W);
    area.InnerFill()->Write(W);
}

} // namespace

// Version 16 groups hold their members inline, a graphic member with its picture bytes behind.
TEST_F(GruppeFixture, OldRecordsHoldTheirMembers)
{
    // The length is given because the text contains zero bytes, at which the constructor would
    // otherwise stop: 4 bytes in front and 13 of text make 17.
    const QByteArray emf("\x01\x00\x00\x00picture bytes", 17);
    // The leading 1 is the number of fields in the section and the 2 the number of members, whose
    // records follow directly. The tag of the second member can be exchanged, so the same bytes
    // also serve for types that a group does not accept.
    const auto section = [&](int32_t SecondTag) {
        return WrittenBytes([&](TWriter& W) {
            W.WriteInteger(1);
            W.WriteInteger(0xFF00);
            WriteOldBase(W, 90, 90);
            W.WriteInteger(2);
            W.WriteInteger(0xFF04);
            WriteOldArea(W, 100, 100);
            W.WriteInteger(SecondTag);
            WriteOldArea(W, 300, 120);
            W.WriteBoolean(true); // graphic: kept in the record
            W.WriteBoolean(false);
            W.WriteString(QStringLiteral("Logo.emf"));
            W.WriteString(QString());
            W.WriteFloat(0.0);
            TFeldBasis::WriteBinaryValue(&W, [&](QIODevice* S) { S->write(emf); });
        });
    };
    ReadSection(section(0xFF07), 16);
    ASSERT_EQ(Felder.GetCount(), 3);
    TFeldGruppe* g = GroupOf(3);
    ASSERT_NE(g, nullptr);
    // These records carry no identifiers, so they are given out on reading, to the members before
    // the group that holds them: 1 and 2, then 3. Only the group enters the active layer.
    EXPECT_EQ(MemberIds(g), Ids({1, 2}));
    EXPECT_EQ(IdsOf(Layer1), Ids({3}));
    auto* grafik = dynamic_cast<TFeldGrafik*>(Felder.Find(2));
    ASSERT_NE(grafik, nullptr);
    EXPECT_EQ(grafik->Grafik(), emf);
    EXPECT_EQ(grafik->Gruppe(), g);
    EXPECT_EQ(Felder.Find(1)->Gruppe(), g);
    EXPECT_FLOAT_EQ(Felder.Find(1)->PosX(), 100);
    EXPECT_EQ(g->Bereich(), AsBereich(&Page0));

    // Written now, the group refers to its members, and reads back the same.
    const QByteArray now = Section();
    ReadSection(now, CurrentFileVersion);
    EXPECT_EQ(MemberIds(GroupOf(3)), Ids({1, 2}));
    EXPECT_EQ(Hex(Section()), Hex(now));

    // A refused member type ends the whole reading, and neither the list nor the layer keeps a
    // part of the group.
    for (int32_t tag : {0xFF0A, 0xFF0F}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadSection(section(tag), 16); }), "Unbekannter Feldtyp!");
        EXPECT_EQ(Felder.GetCount(), 0);
        EXPECT_EQ(Layer1.Count(), 0);
    }
    // Groups nested inline without end are a read error, not a crash.
    const QByteArray deep = WrittenBytes([](TWriter& W) {
        // Each group announces one member, which is the next group, so the nesting goes one level
        // beyond MaxTiefe.
        W.WriteInteger(1);
        for (int i = 0; i < TFeldGruppe::MaxTiefe + 1; ++i) {
            W.WriteInteger(0xFF00);
            WriteOldBase(W, 0, 0);
            W.WriteInteger(1);
        }
    });
    EXPECT_EQ(ErrorMessageOf<EReadError>([&] { ReadSection(deep, 16); }), "Stream-Lesefehler");
    EXPECT_EQ(Felder.GetCount(), 0);
}

// The group's bitmap shows its members where they lie, a turned one turned.
TEST_F(GruppeFixture, BitmapShowsTheMembersTurnedMemberTurned)
{
    TFeldFlaeche* frame = Area(100, 100, 400, 300);
    frame->InnerFill()->SetDoFill(false);
    frame->SetDoOuterFill(true);
    TFeldFlaeche* bar = Area(200, 220, 200, 60);
    bar->SetFldAngle(30);
    TFeldGruppe* g = Group({frame, bar});
    ASSERT_NE(g, nullptr);
    // The group measures 400 x 300, and the bitmap adds a margin of 2 pixels on each side, which
    // gives 404 x 304.
    const std::unique_ptr<TGPBitmap> bitmap = g->CreateBitmap(1, 1);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 404u);
    EXPECT_EQ(bitmap->GetHeight(), 304u);
    QImage image(int(bitmap->GetWidth()), int(bitmap->GetHeight()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            ARGB c = 0;
            bitmap->GetPixel(x, y, c);
            image.setPixel(x, y, c);
        }
    SaveTestPicture(image, QStringLiteral("group-bitmap"));
    // Bitmap pixel = document position - group position + 2.
    const auto alpha = [&](float X, float Y) {
        return qAlpha(image.pixel(int(X - 100 + 2), int(Y - 100 + 2)));
    };
    // The bar's centre is (300, 250). The point (369, 210) lies 80 from it along an axis rising by
    // 30 degrees: 300 + 80 * 0.866 and 250 - 80 * 0.5. Its mirror point (369, 290) would be
    // covered if the bar were turned the other way. (205, 225) lies inside the unturned bar, whose
    // corner is (200, 220), so it tells whether the bar was turned at all.
    EXPECT_GT(alpha(300, 250), 200) << "the bar's centre";
    EXPECT_EQ(alpha(205, 225), 0) << "the bar's upright corner is turned away";
    EXPECT_GT(alpha(369, 210), 200) << "its right end turned up";
    EXPECT_EQ(alpha(369, 290), 0);
    EXPECT_GT(alpha(101, 250), 200) << "the frame's outline";
    EXPECT_EQ(alpha(150, 150), 0) << "inside the frame";
}

} // namespace FeldGruppeTest
