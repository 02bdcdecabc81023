/*
 * Checks the undo and redo history against real pages, layers, fields, grids and guide lines. The
 * fixture builds a two-page document and installs its field list, history and message handler
 * globally, where the code under test finds them. A test records a step through an AddUndo call,
 * makes the edit, then goes back and forth and compares byte snapshots of the document. The
 * central test does this with random but seeded scripts, in which TScript plays the part of the
 * editing code. Other tests pin down the step texts, the length of the lists, the places fields
 * return to, the messages sent and the handling of groups. Undo and redo may replace objects, so
 * tests look fields up by id afterwards instead of keeping pointers.
 */
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"

#include "document/FeldFlaeche.h"
#include "document/FeldGruppe.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "platform/win/PrivateMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace UndoRedoTest {

namespace {

// Makes TLayoutBasis usable on its own. Clone creates an empty layout of this same class and fills
// it through Assign, so a copy holds exactly what Assign carries over. GetBereichAlt answers null
// for whatever number it is asked.
class TCloneLayout : public TLayoutBasis
{
public:
    std::unique_ptr<TLayoutBasis> Clone() const override
    {
        auto clone = std::make_unique<TCloneLayout>();
        clone->Assign(*this);
        return clone;
    }
    TLayoutBereich* GetBereichAlt(int32_t) const override { return nullptr; }
};

// Two pages of one sheet kind, each with one region; the real field list, page pool and
// undo lists; a message handler that records and switches the current layer list.
class UndoFixture : public ::testing::Test
{
public:
    // The members depend on their order: Bereiche is built from the address of Layout, so Layout
    // has to come first. Destruction runs backwards, so the history goes before the field list and
    // the layout.
    TFakeDocument Doc;
    TCloneLayout Layout;
    TLayoutBereichService Bereiche{&Layout};
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutSeite* Seite[2] = {};
    // Code and page of each message the handler received, oldest first. A test that counts
    // messages empties this just before the part it wants to observe.
    std::vector<std::pair<uint32_t, void*>> Sent;
    // The pairs reported by OnUpdateActions, undo possible first and redo possible second. The
    // last entry is the state the commands would show now.
    std::vector<std::pair<bool, bool>> Actions;

    UndoFixture()
    {
        // The services, the field list and the history are reached through global accessors, so
        // they are installed here before any page, region or field is created.
        DesignServices().Bereiche = &Bereiche;
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Undo.SetLayout(&Layout);
        Undo.OnUpdateActions = [this](bool U, bool R) { Actions.emplace_back(U, R); };
        TLayoutBlatt* blatt = Layout.AddBlattArt(0);
        for (int i = 0; i < 2; ++i) {
            auto page = std::make_unique<TLayoutSeite>(nullptr, nullptr, &Layout, blatt, i,
                                                       QStringLiteral("Etikett"));
            auto region = std::make_unique<TLayoutBereich>(0, page.get(), -1, QString(),
                                                           QStringLiteral("Etikett %1").arg(i + 1));
            // Both regions get the same size and margins, so a test may use either page and sees
            // the same geometry.
            region->SetDefault(600, 400, 30, 20);
            page->AddBereich(std::move(region));
            // The plain pointer has to be taken before the move in the next statement, which
            // leaves page empty. From then on the sheet kind owns the page, and Seite only refers
            // to it.
            Seite[i] = page.get();
            blatt->AddSeite(std::move(page));
        }
        // Stands in for the main window: it notes the message and then follows it. Whatever the
        // code, the layer list of the given page becomes the current one; only ShowSeite also
        // changes the current page.
        PrivateMsg::SetHandler([this](uint32_t Code, void* Page) {
            Sent.emplace_back(Code, Page);
            auto* seite = static_cast<TLayoutSeite*>(Page);
            TLayers::SetAktLayers(seite->Layers());
            if (Code == PrivateMsg::ShowSeite)
                Doc.Pages.SetAktSeite(seite);
        });
    }
    ~UndoFixture() override
    {
        // The handler captures this fixture, so it is taken away first and cannot be called during
        // the rest of the teardown. The history and the field list are each emptied while they are
        // still installed, because clearing them may run code that asks for the global object.
        PrivateMsg::SetHandler({});
        Undo.Clear();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }

    TLayers* Layers(int Page) const { return Seite[Page]->Layers(); }
    int32_t ID(int Page) const { return Seite[Page]->FSeitenID; }

    TFeldBasis* NewFeld(int Page, TLayer* Layer, float X, float Y)
    {
        // The new field belongs to the field list once added there; the layer only refers to it.
        // It is appended to the layer, so a series of calls gives the layer order the position
        // tests rely on. Nothing is recorded here, so callers add the undo step themselves when
        // they want one.
        auto* f = new TFeldFlaeche();
        f->SetBereich(Seite[Page]->Bereiche(0));
        f->SetPosX(X);
        f->SetPosY(Y);
        f->SetWidth(100);
        f->SetHeight(50);
        Felder.Add(f);
        Layer->AddFeld(f);
        return f;
    }

    static std::vector<int32_t> IDs(const TLayer* Layer)
    {
        // The ids come in the order of the layer, so comparing two such lists checks the stacking
        // order as well as the membership.
        std::vector<int32_t> ids;
        for (const TFeldBasis* f : Layer->Felder())
            ids.push_back(f->ID());
        return ids;
    }

    // The field-list, layer and layout sections, grids and regions; guide lines as a set.
    std::map<std::string, QByteArray> Snapshot() const
    {
        // Uses the writers of the document itself, so two states count as equal when they would be
        // written alike. Each part has its own key, such as "layers0" or "grid1", so that a
        // failing comparison can name the part that differs.
        std::map<std::string, QByteArray> s;
        s["fields"] = WrittenBytes([&](TWriter& W) { Felder._Write(&W); });
        s["layout"] = WrittenBytes([&](TWriter& W) { Layout._WriteLayout(W); });
        for (int page = 0; page < 2; ++page) {
            TLayoutSeite* seite = Seite[page];
            const std::string p = std::to_string(page);
            s["layers" + p] = WrittenBytes([&](TWriter& W) { seite->Layers()->Write(W); });
            s["grid" + p] = WrittenBytes([&](TWriter& W) { seite->Gitter()->Write(W); });
            s["region" + p] = WrittenBytes([&](TWriter& W) { seite->Bereiche(0)->_Write(W); });
            // The set sorts the lines by their bytes, so a line that returns at another index in
            // the list does not count as a difference. The id is written in front of each line,
            // which makes a line that came back under a new id show up.
            std::set<QByteArray> lines;
            TFuehrungslinien* linien = seite->FLinien();
            for (int32_t i = 0; i < linien->Count(); ++i)
                lines.insert(WrittenBytes([&](TWriter& W) {
                    W.WriteInteger(linien->Linie(i)->ID());
                    linien->Linie(i)->Write(W);
                }));
            // Visibility and colour belong to the list and not to a line, so they are written once
            // in front of the sorted lines.
            QByteArray bytes = WrittenBytes([&](TWriter& W) {
                W.WriteBoolean(linien->Sichtbar());
                W.WriteInteger(int32_t(linien->Farbe()));
            });
            for (const QByteArray& line : lines)
                bytes += line;
            s["lines" + p] = bytes;
        }
        return s;
    }
    static void ExpectSame(const std::map<std::string, QByteArray>& A,
                           const std::map<std::string, QByteArray>& B)
    {
        // Walks the sections of A and looks each up in B; at() throws if B lacks one, which cannot
        // happen between two results of Snapshot because they have the same keys. Comparing inside
        // EXPECT_TRUE keeps a failure to the section name instead of printing the raw bytes.
        for (const auto& [name, bytes] : A)
            EXPECT_TRUE(bytes == B.at(name)) << "section " << name << " differs";
    }

    // The main window's Undo and Redo commands.
    void PerformUndo()
    {
        TFeldList sel;
        // The kind of the newest step decides which call performs it, since each kind has its own
        // function. An empty history reports uaNoAction and ends in the default branch, so calling
        // this without a step is harmless. The selection some calls hand back is dropped here;
        // tests that need it call the history directly.
        switch (Undo.GetUndoAction()) {
        case uaFieldNew:
            Undo.GetUndoFieldNew();
            break;
        case uaFieldChanged:
            Undo.GetUndoFieldChanged();
            break;
        case uaFieldDeleted:
            Undo.GetUndoFieldDeleted();
            break;
        case uaFldGroupNew:
            Undo.GetUndoFldGroupNew();
            break;
        case uaFldGroupChanged:
            Undo.GetUndoFldGroupChanged();
            break;
        case uaFldGroupDeleted:
            Undo.GetUndoFldGroupDeleted();
            break;
        case uaFldGroupGrouped:
            Undo.GetUndoFldGroupGrouped(sel);
            break;
        case uaFldGroupRemoved:
            Undo.GetUndoFldGroupRemoved();
            break;
        case uaSelGroupNew:
            Undo.UndoGroupNew(sel);
            break;
        case uaSelGroupChanged:
            Undo.UndoGroupChanged(sel);
            break;
        case uaSelGroupDeleted:
            Undo.UndoGroupDeleted(sel);
            break;
        case uaFieldsChanged:
            Undo.UndoFieldsChanged();
            break;
        case uaLayerNew:
            Undo.UndoLayerNew();
            break;
        case uaLayerChanged:
            Undo.UndoLayerChanged();
            break;
        case uaLayerFields:
            Undo.UndoLayerFields();
            break;
        case uaLayerFldMoved:
            Undo.UndoLayerFldMoved();
            break;
        case uaLayerFldCopied:
            Undo.UndoLayerFldCopied();
            break;
        case uaLayerMoved:
            Undo.UndoLayerMoved();
            break;
        case uaLayerDeleted:
            Undo.UndoLayerDeleted();
            break;
        case uaLayerDelMoved:
            Undo.UndoLayerDelMoved();
            break;
        case uaLayoutChanged:
            Undo.UndoLayout();
            break;
        case uaRegionChanged:
            Undo.UndoRegion();
            break;
        case uaGridChanged:
            Undo.UndoGrid();
            break;
        case uaGuidelinesChanged:
            Undo.UndoGuidelines();
            break;
        case uaGuidelineNew:
            Undo.UndoGuidelineNew();
            break;
        case uaGuidelineChanged:
            Undo.UndoGuidelineChanged();
            break;
        case uaGuidelineDeleted:
            Undo.UndoGuidelineDeleted();
            break;
        default:
            break;
        }
        // Performing a step can leave the restored fields selected, as the grouping test shows.
        // Clearing that brings the fields to the same selection state after every command.
        Deselect();
    }
    void PerformRedo()
    {
        // The mirror of PerformUndo, driven by the newest redo step. For groups the sides swap:
        // undoing a grouping or redoing an ungrouping sets members free and fills sel, while the
        // opposite directions bring back one group and need no list.
        TFeldList sel;
        switch (Undo.GetRedoAction()) {
        case uaFieldNew:
            Undo.GetRedoFieldNew();
            break;
        case uaFieldChanged:
            Undo.GetRedoFieldChanged();
            break;
        case uaFieldDeleted:
            Undo.GetRedoFieldDeleted();
            break;
        case uaFldGroupNew:
            Undo.GetRedoFldGroupNew();
            break;
        case uaFldGroupChanged:
            Undo.GetRedoFldGroupChanged();
            break;
        case uaFldGroupDeleted:
            Undo.GetRedoFldGroupDeleted();
            break;
        case uaFldGroupGrouped:
            Undo.GetRedoFldGroupGrouped();
            break;
        case uaFldGroupRemoved:
            Undo.GetRedoFldGroupRemoved(sel);
            break;
        case uaSelGroupNew:
            Undo.RedoGroupNew(sel);
            break;
        case uaSelGroupChanged:
            Undo.RedoGroupChanged(sel);
            break;
        case uaSelGroupDeleted:
            Undo.RedoGroupDeleted(sel);
            break;
        case uaFieldsChanged:
            Undo.RedoFieldsChanged();
            break;
        case uaLayerNew:
            Undo.RedoLayerNew();
            break;
        case uaLayerChanged:
            Undo.RedoLayerChanged();
            break;
        case uaLayerFields:
            Undo.RedoLayerFields();
            break;
        case uaLayerFldMoved:
            Undo.RedoLayerFldMoved();
            break;
        case uaLayerFldCopied:
            Undo.RedoLayerFldCopied();
            break;
        case uaLayerMoved:
            Undo.RedoLayerMoved();
            break;
        case uaLayerDeleted:
            Undo.RedoLayerDeleted();
            break;
        case uaLayerDelMoved:
            Undo.RedoLayerDelMoved();
            break;
        case uaLayoutChanged:
            Undo.RedoLayout();
            break;
        case uaRegionChanged:
            Undo.RedoRegion();
            break;
        case uaGridChanged:
            Undo.RedoGrid();
            break;
        case uaGuidelinesChanged:
            Undo.RedoGuidelines();
            break;
        case uaGuidelineNew:
            Undo.RedoGuidelineNew();
            break;
        case uaGuidelineChanged:
            Undo.RedoGuidelineChanged();
            break;
        case uaGuidelineDeleted:
            Undo.RedoGuidelineDeleted();
            break;
        default:
            break;
        }
        Deselect();
    }
    // Deleting a group as the document does: its members leave the field list with it.
    void FreeMembersAndGroup(TFeldBasis* G)
    {
        // The copy is needed because the next call empties the group's own list. With that list
        // empty, the BeforeDelete of TTestGruppe finds nothing to free when the group goes, so no
        // member is deleted twice. Each member leaves the field list before its memory is
        // released.
        const TFeldList members = GruppenFelder(G);
        GruppeClearFelder(G);
        for (TFeldBasis* m : members) {
            Felder.Remove(m);
            delete m;
        }
        Felder.Delete(G);
    }
    // The edit helper clears the selection before every command.
    void Deselect()
    {
        for (int32_t i = 0; i < Felder.GetCount(); ++i)
            Felder.GetItems(i)->SetSelected(false);
    }
};

// ---------------------------------------------------------------- field kinds of the tests

// A text field and a group for the step texts; the group keeps its members in a plain list.
class TTextFeld : public TFeldFlaeche
{
public:
    TTextFeld() { SetFeldType(ftText); }
    // The copying constructors set the type again themselves, so a copy is a text field whatever
    // the base constructor leaves there.
    TTextFeld(CloneTag Tag, const TTextFeld* Source) : TFeldFlaeche(Tag, Source) { SetFeldType(ftText); }
    TTextFeld(const TTextFeld* Source, float dx, float dy) : TFeldFlaeche(Source, dx, dy)
    {
        SetFeldType(ftText);
    }
};

// A group reduced to a plain list of pointers. The two copying constructors take over the base
// data but not Members, so a copied group starts empty and has to be filled through the AddFeld
// access that TKindScope installs.
class TTestGruppe : public TFeldFlaeche
{
public:
    TTestGruppe() { SetFeldType(ftGruppe); }
    TTestGruppe(CloneTag Tag, const TTestGruppe* Source) : TFeldFlaeche(Tag, Source)
    {
        SetFeldType(ftGruppe);
    }
    TTestGruppe(const TTestGruppe* Source, float dx, float dy) : TFeldFlaeche(Source, dx, dy)
    {
        SetFeldType(ftGruppe);
    }
    // The members leave the field list with the group.
    void BeforeDelete() override
    {
        // A member leaves the field list before it is deleted, so the list never holds a dead
        // pointer. Calling its BeforeDelete first lets a member that is itself a group free its
        // own members. Clearing the list at the end makes a second call do nothing.
        for (TFeldBasis* m : Members) {
            GetFelder()->Remove(m);
            m->BeforeDelete();
            delete m;
        }
        Members.clear();
    }
    // Plain pointers without a destructor behind them: members are freed only by BeforeDelete.
    // Code that wants to keep them has to clear this list before it deletes the group.
    TFeldList Members;
};

// Swaps in the test classes for text and group fields for as long as it lives, together with the
// functions the history uses to reach a group's members. The fixture is torn down after the locals
// of a test body, so a test with such groups clears the history itself while this object still
// exists.
struct TKindScope
{
    TKindScope()
    {
        RegisterFeldKind(ftText, FeldKindOf<TTextFeld>());
        RegisterFeldKind(ftGruppe, FeldKindOf<TTestGruppe>());
        TUndoGroupAccess access;
        // The casts hold because ftGruppe is registered for TTestGruppe during this scope; a real
        // TFeldGruppe must not reach these functions. AddFeld only stores the pointer and does not
        // set the member's link back to its group.
        access.Members = [](const TFeldBasis* G) { return static_cast<const TTestGruppe*>(G)->Members; };
        access.AddFeld = [](TFeldBasis* G, TFeldBasis* F) {
            static_cast<TTestGruppe*>(G)->Members.push_back(F);
        };
        access.ClearFelder = [](TFeldBasis* G) { static_cast<TTestGruppe*>(G)->Members.clear(); };
        SetUndoGroupAccess(access);
    }
    ~TKindScope()
    {
        // Puts the program's own classes back and removes the access functions.
        // RealGroupingIsUndoneAndRedone depends on this, as it works with TFeldGruppe and creates
        // no scope of its own.
        RegisterFeldKind(ftText, FeldKindOf<TFeldText>());
        RegisterFeldKind(ftGruppe, FeldKindOf<TFeldGruppe>());
        SetUndoGroupAccess({});
    }
};

// ---------------------------------------------------------------- the oracle

class TScript
{
public:
    TScript(UndoFixture& F, uint32_t Seed) : F(F), Rnd(Seed) {}

    // Both ends of the distribution are included, hence N - 1: Pick(3) gives 0, 1 or 2. N must be
    // at least 1. The engine repeats its numbers for a seed, but how they are mapped to a range is
    // up to the standard library, so another toolchain may play a different script for the same
    // seed.
    int Pick(int N) { return std::uniform_int_distribution<int>(0, N - 1)(Rnd); }
    // A multiple of 10 from 0 to 490, so two calls can well return the same position.
    float Pos() { return float(Pick(50) * 10); }

    TLayer* AnyLayer(int Page)
    {
        TLayers* layers = F.Layers(Page);
        // Needs at least one layer on the page. Cases 13 and 14 of Step keep to that by refusing
        // to delete when fewer than two are left.
        return layers->GetLayer(Pick(layers->Count()));
    }
    TFeldList FieldsOf(TLayer* Layer) const
    {
        // A copy, so a loop over it is not disturbed when its body takes fields out of the layer.
        return TFeldList(Layer->Felder().begin(), Layer->Felder().end());
    }
    // A field of a layer, not a group member.
    TFeldBasis* AnyField()
    {
        // Looks through the whole field list, so the result can lie on either page, whatever page
        // the step has drawn. A group that is not itself inside a group counts as free too, and a
        // step on it is then recorded as a group step.
        TFeldList free;
        for (int32_t i = 0; i < F.Felder.GetCount(); ++i)
            if (!F.Felder.GetItems(i)->Gruppe())
                free.push_back(F.Felder.GetItems(i));
        return free.empty() ? nullptr : free[size_t(Pick(int(free.size())))];
    }
    TTestGruppe* AnyGruppe()
    {
        // Only outermost groups are offered. Null means there is none at the moment, and the step
        // is skipped.
        std::vector<TTestGruppe*> groups;
        for (int32_t i = 0; i < F.Felder.GetCount(); ++i)
            if (IsGruppe(F.Felder.GetItems(i)) && !F.Felder.GetItems(i)->Gruppe())
                groups.push_back(static_cast<TTestGruppe*>(F.Felder.GetItems(i)));
        return groups.empty() ? nullptr : groups[size_t(Pick(int(groups.size())))];
    }
    TTestGruppe* NewGruppe(int Page, TLayer* Layer)
    {
        // The group comes back empty, already in the field list and the layer. The caller adds the
        // members, because whether they go in before or after recording depends on the kind of
        // step.
        auto* g = new TTestGruppe();
        g->SetBereich(F.Seite[Page]->Bereiche(0));
        g->SetPosX(Pos());
        g->SetWidth(300);
        F.Felder.Add(g);
        Layer->AddFeld(g);
        return g;
    }

    // One edit as the editing code records it; false when it does not apply now.
    bool Step(int Kind)
    {
        // The page is drawn for every kind, even for those that take a field from anywhere, so
        // each step uses up this number first.
        const int page = Pick(2);
        const int32_t sid = F.ID(page);
        TLayers* layers = F.Layers(page);
        TUndoRedo& U = F.Undo;
        // The place of the recording call matters in each case. Something new is recorded once it
        // exists; changes, deletions and moves are recorded before the edit, because the history
        // has to read the old state from the live object.
        switch (Kind) {
        case 0: {
            TFeldBasis* f = F.NewFeld(page, AnyLayer(page), Pos(), Pos());
            U.AddUndoNew(QStringLiteral("neu"), f, true);
            return true;
        }
        case 1: {
            TFeldBasis* f = AnyField();
            if (!f)
                return false;
            U.AddUndoChanged(QStringLiteral("geändert"), f, true);
            f->SetPosX(Pos());
            // The new X may happen to equal the old one. Growing the width makes sure the step
            // changes something.
            f->SetWidth(f->Width() + 10);
            return true;
        }
        case 2: {
            TFeldBasis* f = AnyField();
            if (!f)
                return false;
            // After Delete the pointer is dead, so the step must have read the field by then.
            U.AddUndoDeleted(QStringLiteral("löschen"), f, true);
            F.Felder.Delete(f);
            return true;
        }
        case 3: {
            TLayer* l = AnyLayer(page);
            TFeldList neu;
            // The bound is drawn anew at each check, yet the result is two or three fields: 0 and
            // 1 are below 2 in any case, 2 passes only if Pick returns 1, and 3 can never pass.
            for (int i = 0; i < 2 + Pick(2); ++i)
                neu.push_back(F.NewFeld(page, l, Pos(), Pos()));
            U.AddUndoNew(QStringLiteral("aus Zwischenablage einfügen"), neu, true);
            return true;
        }
        case 4:
        case 5: {
            TFeldList felder = FieldsOf(AnyLayer(page));
            if (felder.size() < 2)
                return false;
            // The first two fields of one layer stand for a selection. A list of two is needed
            // because a list of one is recorded as a plain field step.
            felder.resize(2);
            if (Kind == 4) {
                U.AddUndoChanged(QStringLiteral("- Position verändert"), felder, true);
                for (TFeldBasis* f : felder)
                    f->SetPosY(Pos());
            } else {
                U.AddUndoDeleted(QStringLiteral("löschen"), felder, true);
                for (TFeldBasis* f : felder)
                    F.Felder.Delete(f);
            }
            return true;
        }
        case 6: {
            TFeldBasis* a = AnyField();
            TFeldBasis* b = AnyField();
            // Both draws are independent and may hit the same field, in which case there is no
            // pair to align. Unlike the selection above, the two may lie on different layers or
            // pages.
            if (!a || a == b || !b)
                return false;
            U.AddUndoFields(QStringLiteral("ausrichten"), {a, b}, true);
            a->SetPosX(Pos());
            b->SetPosX(a->PosX());
            return true;
        }
        case 7: {
            // The active layer has to be read before the new one is activated, since the step is
            // given both.
            TLayer* a = layers->AktLayer();
            TLayer* n = layers->AddNewLayer();
            layers->ActivateLayer(n);
            U.AddUndoLayerNew(sid, n, a, true);
            return true;
        }
        case 8: {
            TLayer* l = AnyLayer(page);
            U.AddUndoLayerChanged(QStringLiteral("Sichtbarkeit geändert"), sid, l, true);
            // Flipping the visibility and lengthening the name change the layer on every run, so
            // an undo that does nothing would be noticed.
            l->SetSichtbar(!l->Sichtbar());
            l->SetName(l->Name() + QStringLiteral("x"));
            return true;
        }
        case 9: {
            TLayer* l = AnyLayer(page);
            if (l->Count() < 2)
                return false;
            // The shuffle works on ids and leaves the layer alone until UpdateFelderSort, so the
            // step still records the old order. The new order may happen to equal the old one.
            std::vector<int32_t> ids = UndoFixture::IDs(l);
            std::shuffle(ids.begin(), ids.end(), Rnd);
            U.AddUndoLayerFields(sid, l, true);
            l->UpdateFelderSort(ids);
            return true;
        }
        case 10:
        case 11: {
            TLayer* s = AnyLayer(page);
            TLayer* t = AnyLayer(page);
            if (s == t)
                return false;
            if (Kind == 10) {
                U.AddUndoLayerFldMoved(sid, s, t, true);
                std::vector<int32_t> ids = UndoFixture::IDs(s);
                std::vector<int32_t> to = UndoFixture::IDs(t);
                // The first half of the source goes in front of the target's fields. With ids {1,
                // 2, 3} and {4}, half is 1, the target becomes {1, 4} and the source keeps {2, 3}.
                const size_t half = ids.size() / 2;
                to.insert(to.begin(), ids.begin(), ids.begin() + std::ptrdiff_t(half));
                ids.erase(ids.begin(), ids.begin() + std::ptrdiff_t(half));
                // The source is emptied before the target takes its fields and gets its remainder
                // last, so no field is listed in two layers at once.
                s->UpdateFelder({});
                t->UpdateFelder(to);
                s->UpdateFelder(ids);
            } else {
                if (s->Count() == 0)
                    return false;
                // The old count must be read before the copying, while the step is recorded after
                // it, when the copies exist.
                const int32_t before = t->Count();
                t->CopyFields(s);
                U.AddUndoLayerFldCopied(sid, s, t, before, true);
            }
            return true;
        }
        case 12: {
            TLayer* l = AnyLayer(page);
            U.AddUndoLayerMoved(layers, l, true);
            if (Pick(2))
                layers->MoveTop(l);
            else
                layers->MoveBottom(l);
            return true;
        }
        case 13:
        case 14: {
            // A page keeps at least one layer, which AnyLayer relies on.
            if (layers->Count() < 2)
                return false;
            TLayer* l = AnyLayer(page);
            if (Kind == 13) {
                U.AddUndoLayerDeleted(layers, l, true);
                // In this kind the fields are deleted along with the layer, so they go first; in
                // the other kind they move to the target and live on.
                l->DelFelder();
                layers->DeleteLayer(l);
            } else {
                TLayer* t = AnyLayer(page);
                if (t == l)
                    return false;
                U.AddUndoLayerDelMoved(layers, l, t, true);
                std::vector<int32_t> to = UndoFixture::IDs(t);
                const std::vector<int32_t> from = UndoFixture::IDs(l);
                // The fields of the deleted layer go behind those of the target: {5, 6} joined to
                // {1} gives {1, 5, 6}. As above, the source is emptied before the target takes
                // them.
                to.insert(to.end(), from.begin(), from.end());
                l->UpdateFelder({});
                t->UpdateFelder(to);
                layers->DeleteLayer(l, t);
            }
            return true;
        }
        case 15: {
            TGitter* g = F.Seite[page]->Gitter();
            U.AddUndoGrid(sid, g, true);
            // Gives 20 to 110 in steps of 10. The width may repeat, but the switch on the next
            // line always flips.
            g->SetGitterX(float(20 + Pick(10) * 10));
            g->SetEinfangen(!g->Einfangen());
            return true;
        }
        case 16: {
            TFuehrungslinien* fl = F.Seite[page]->FLinien();
            U.AddUndoGuidelines(sid, fl, true);
            fl->SetFarbe(0xFF000000u + uint32_t(Pick(255)));
            // Adds a line under the same step that covers the colour, so its undo has to restore
            // the properties of the list and its content together.
            fl->AddLinie(std::make_unique<TFuehrungslinie>(fl, Pos(), Pos(), 90), true);
            return true;
        }
        case 17:
            // Has no recording call beside it because CreateNewLine records its own step. The
            // angle is 0 or 90.
            F.Seite[page]->FLinien()->CreateNewLine(sid, Pos(), Pos(), float(Pick(2) * 90));
            return true;
        case 18: {
            TFuehrungslinien* fl = F.Seite[page]->FLinien();
            if (fl->Count() == 0)
                return false;
            // DeleteAktLinie works on the active line, so the chosen one is activated first. It
            // does its own recording, and its result tells whether the step took place.
            fl->ActivateLine(fl->Linie(Pick(fl->Count()))->ID());
            return fl->DeleteAktLinie(sid);
        }
        case 19: {
            TFuehrungslinien* fl = F.Seite[page]->FLinien();
            if (fl->Count() == 0)
                return false;
            TFuehrungslinie* line = fl->Linie(Pick(fl->Count()));
            U.AddUndoGuidelineChanged(QStringLiteral("Verschieben"), sid, line, true);
            line->SetDrehPosX(line->DrehPosX() + 15);
            return true;
        }
        case 20: {
            TLayoutBereich* b = F.Seite[page]->Bereiche(0);
            U.AddUndoRegion(b, true);
            b->FRndLinks = float(Pick(20) * 10);
            b->FAnschnSeiten = TAnschnSeiten(Pick(16));
            return true;
        }
        case 21: {
            U.AddUndoLayout(QStringLiteral("Bogen geändert"), &F.Layout, true);
            F.Layout.FBreite = float(1000 + Pick(100));
            F.Layout.FAnschnitte = !F.Layout.FAnschnitte;
            return true;
        }
        case 22: {
            TLayer* l = AnyLayer(page);
            TTestGruppe* g = NewGruppe(page, l);
            for (int i = 0; i < 2 + Pick(2); ++i) {
                TFeldBasis* m = F.NewFeld(page, l, Pos(), Pos());
                // NewFeld puts each field into the layer, so it has to leave again before the
                // group takes it; otherwise it would be in both. The group is recorded only when
                // its members are in.
                l->DelFeld(m);
                GruppeAddFeld(g, m);
            }
            U.AddUndoNew(QStringLiteral("neu"), g, true);
            return true;
        }
        case 23: {
            TTestGruppe* g = AnyGruppe();
            if (!g)
                return false;
            U.AddUndoChanged(QStringLiteral("geändert"), g, true);
            g->SetPosY(Pos());
            // Moves a member under the same step as the group, so the undo has to bring back the
            // members' data as well.
            if (!g->Members.empty())
                g->Members.front()->SetPosX(Pos());
            return true;
        }
        case 24: {
            TTestGruppe* g = AnyGruppe();
            if (!g)
                return false;
            U.AddUndoDeleted(QStringLiteral("löschen"), g, true);
            F.Felder.Delete(g);
            return true;
        }
        case 25: {
            TLayer* l = AnyLayer(page);
            TFeldList sel = FieldsOf(l);
            if (sel.size() < 2)
                return false;
            sel.resize(2);
            TTestGruppe* g = NewGruppe(page, l);
            // Recorded while the group is still empty and the members are still in the layer with
            // their page positions, since that is the state undo returns to.
            U.AddUndoGrouped(g, sel, true);
            for (TFeldBasis* m : sel) {
                l->DelFeld(m);
                GruppeAddFeld(g, m);
                // From here the position counts from the group: a field at 300 in a group at 120
                // gets 180. Case 26 adds the same amount back.
                m->SetPosX(m->PosX() - g->PosX());
            }
            g->SetHeight(g->Height() + 20);
            return true;
        }
        case 26: {
            TTestGruppe* g = AnyGruppe();
            // The members go back into the group's layer, so without a living layer the step
            // cannot be carried out.
            if (!g || !TLayer::Alive(g->Layer()))
                return false;
            TLayer* l = g->Layer();
            U.AddUndoRemoved(g, true);
            // Runs over a copy, so the loop does not depend on what the calls in its body do to
            // the group's list.
            for (TFeldBasis* m : TFeldList(g->Members)) {
                m->SetPosX(m->PosX() + g->PosX());
                m->SetGruppe(nullptr);
                l->AddFeld(m);
            }
            // The members belong to the layer again. If they stayed in this list, BeforeDelete
            // would free them together with the group.
            g->Members.clear();
            F.Felder.Delete(g);
            return true;
        }
        default:
            return false;
        }
    }

    UndoFixture& F;
    std::mt19937 Rnd;
};

TEST_F(UndoFixture, EverySeededScriptUndoesToTheStartAndRedoesToTheEnd)
{
    // Declared outside the loop so it covers all seeds; each round clears the history before the
    // scope can end.
    TKindScope groups;
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Undo.Clear();
        TScript script(*this, seed);
        // A few fields on both pages and a second layer on each before the script starts.
        for (int page = 0; page < 2; ++page) {
            // The second layer gives the kinds that move, copy or merge between layers something
            // to work with from the start. Fields 0 and 2 go to the first layer and field 1 to the
            // new one. None of this is recorded, so it belongs to the state the undo run must end
            // at.
            TLayer* oben = Layers(page)->AddNewLayer();
            for (int i = 0; i < 3; ++i)
                NewFeld(page, i % 2 ? oben : Layers(page)->GetLayer(0), script.Pos(), script.Pos());
        }
        // The state before each recorded step, and the end.
        std::vector<std::map<std::string, QByteArray>> states{Snapshot()};
        std::vector<TUndoAction> kinds;
        // Ninety-five draws stay below the hundred steps the history keeps. No early step can drop
        // out, and the count really grows by one with each recording.
        for (int i = 0; i < 95; ++i) {
            const int kind = script.Pick(27);
            const int32_t before = Undo.UndoCount();
            if (script.Step(kind) && Undo.UndoCount() == before + 1) {
                // The kind is read from the history and not taken from the script, because one
                // script kind can lead to different steps: a change may hit a plain field or a
                // group.
                kinds.push_back(Undo.GetUndoAction());
                states.push_back(Snapshot());
            } else {
                // No step was added, so the newest state is taken again instead of a new one. That
                // keeps states one entry longer than kinds, with states[i] before step i and
                // states[i + 1] after it.
                states.back() = Snapshot();
            }
        }
        seen.insert(kinds.begin(), kinds.end());
        ASSERT_EQ(Undo.UndoCount(), int32_t(kinds.size()));
        // Reset after the edits, so the check behind the undo loop shows that undoing itself marks
        // the document as changed.
        TQorDocument::Current().SetGeaendert(false);

        // Counts down without letting the unsigned index wrap inside the body: with three steps it
        // runs through 2, 1 and 0, and with none it is not entered.
        for (size_t i = kinds.size(); i-- > 0;) {
            ASSERT_EQ(int(Undo.GetUndoAction()), int(kinds[i]));
            PerformUndo();
            ASSERT_EQ(Undo.UndoCount(), int32_t(i)) << "kind " << int(kinds[i]) << " was not performed";
            // Each undone step must move to the redo list. With ten steps, undoing step 9 leaves
            // nine to undo and one to redo.
            ASSERT_EQ(Undo.RedoCount(), int32_t(kinds.size() - i));
            SCOPED_TRACE(testing::Message() << "undo of step " << i << ", kind " << int(kinds[i]));
            ExpectSame(Snapshot(), states[i]);
        }
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
        for (size_t i = 0; i < kinds.size(); ++i) {
            ASSERT_EQ(int(Undo.GetRedoAction()), int(kinds[i]));
            PerformRedo();
            ASSERT_EQ(Undo.RedoCount(), int32_t(kinds.size() - i - 1));
            SCOPED_TRACE(testing::Message() << "redo of step " << i << ", kind " << int(kinds[i]));
            // Redoing step i has to arrive at the state taken right after it was first made, hence
            // i + 1.
            ExpectSame(Snapshot(), states[i + 1]);
        }

        // Back to an empty document for the next seed.
        Undo.Clear();
        Felder.ClearList();
        for (int page = 0; page < 2; ++page)
            Seite[page]->Clear();
    }
    // Every kind was part of some script.
    for (int kind = uaFieldNew; kind <= uaGuidelineDeleted; ++kind)
        if (kind != uaPageChanged) {
            // Counts over all seeds together, so a single script need not contain every kind. The
            // one left out, uaPageChanged, has no branch in PerformUndo or PerformRedo. If a
            // change to the script kinds or the seeds makes this fail, some kind is no longer
            // exercised.
            EXPECT_TRUE(seen.count(kind)) << "kind " << kind;
        }
}

// ---------------------------------------------------------------- texts and lists

TEST_F(UndoFixture, StepTextsAsTheActionHintsShowThem)
{
    TKindScope kinds;
    TLayers* layers = Layers(0);
    TLayer* standard = layers->GetLayer(0);
    TLayer* zwei = layers->AddNewLayer(7, QStringLiteral("Hinten"));
    auto* text = new TTextFeld();
    Felder.Add(text);
    standard->AddFeld(text);
    auto* gruppe = new TTestGruppe();
    Felder.Add(gruppe);
    standard->AddFeld(gruppe);
    // Three members, because the expected group text names their number. Each is taken out of the
    // layer before it joins the group.
    for (int i = 0; i < 3; ++i) {
        TFeldBasis* member = NewFeld(0, standard, 0, 0);
        standard->DelFeld(member);
        GruppeAddFeld(gruppe, member);
    }
    TFeldBasis* a = NewFeld(0, standard, 0, 0);
    TFeldBasis* b = NewFeld(0, standard, 0, 0);
    TFuehrungslinien* linien = Seite[0]->FLinien();
    TFuehrungslinie* linie = linien->AddLinie(std::make_unique<TFuehrungslinie>(linien, 10, 10, 0), true);

    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Rückgängig"));
    EXPECT_EQ(Undo.GetRedoText(), QStringLiteral("Wiederholen"));
    const struct
    {
        // Kept as a function so that each recording happens inside the loop, where the count
        // before and after it can be compared. The edits themselves are not made, since only the
        // kind and the text of the step are checked.
        std::function<void()> Record;
        TUndoAction Kind;
        const char* Text;
    } cases[] = {
        {[&] { Undo.AddUndoChanged(QStringLiteral("geändert"), text, true); }, uaFieldChanged,
         "Text geändert"},
        {[&] { Undo.AddUndoNew(QStringLiteral("neu"), TFeldList{gruppe}, true); }, uaFldGroupNew,
         "Gruppe (3 Objekte) neu"},
        {[&] {
             // Two fields make a selection step, while the list holding just the group above is
             // recorded as a step on that one object.
             Undo.AddUndoChanged(QStringLiteral("- Position verändert"), {a, b}, true);
         },
         uaSelGroupChanged, "Gruppe - Position verändert"},
        {[&] {
             Undo.AddUndoFields(QStringLiteral("Ausrichten"), {a, b}, true);
         },
         uaFieldsChanged, "Ausrichten"},
        {[&] { Undo.AddUndoRemoved(gruppe, true); }, uaFldGroupRemoved, "Gruppenobjekt aufgelöst"},
        {[&] { Undo.AddUndoLayerNew(ID(0), zwei, standard, true); }, uaLayerNew, "Ebene \"Hinten\" neu"},
        {[&] { Undo.AddUndoLayerChanged(QStringLiteral("Sichtbarkeit geändert"), ID(0), zwei, true); },
         uaLayerChanged, "Ebene \"Hinten\": Sichtbarkeit geändert"},
        {[&] { Undo.AddUndoLayerFields(ID(0), standard, true); }, uaLayerFields,
         "Ebene \"Standard\": Objektreihenfolge geändert"},
        {[&] { Undo.AddUndoLayerFldMoved(ID(0), standard, zwei, true); }, uaLayerFldMoved,
         "Ebene \"Standard\": Objekte nach \"Hinten\" verschoben"},
        {[&] { Undo.AddUndoLayerFldCopied(ID(0), zwei, standard, 0, true); }, uaLayerFldCopied,
         "Ebene \"Hinten\": Objekte nach \"Standard\" dupliziert"},
        {[&] { Undo.AddUndoLayerMoved(layers, zwei, true); }, uaLayerMoved, "Layer \"Hinten\" verschoben"},
        {[&] { Undo.AddUndoLayerDeleted(layers, zwei, true); }, uaLayerDeleted,
         "Layer \"Hinten\" inkl. Objekte gelöscht"},
        {[&] { Undo.AddUndoLayerDelMoved(layers, zwei, standard, true); }, uaLayerDelMoved,
         "Layer \"Hinten\" gelöscht (Objekte verschoben)"},
        {[&] { Undo.AddUndoLayout(QStringLiteral("Etikettenbogen geändert"), &Layout, true); },
         uaLayoutChanged, "Etikettenbogen geändert"},
        {[&] { Undo.AddUndoRegion(Seite[0]->Bereiche(0), true); }, uaRegionChanged, "Änderungen Etikett 1"},
        {[&] { Undo.AddUndoGrid(ID(0), Seite[0]->Gitter(), true); }, uaGridChanged,
         "Gitterlinien/Raster verändert"},
        {[&] { Undo.AddUndoGuidelines(ID(0), linien, true); }, uaGuidelinesChanged,
         "Führungslinien verändert"},
        {[&] { Undo.AddUndoGuidelineNew(ID(0), 0, linie); }, uaGuidelineNew, "Neue Führungslinie"},
        {[&] { Undo.AddUndoGuidelineChanged(QStringLiteral("Verschieben"), ID(0), linie); },
         uaGuidelineChanged, "Führungslinie geändert (Verschieben)"},
        {[&] { Undo.AddUndoGuidelineDeleted(ID(0), 0, linie); }, uaGuidelineDeleted,
         "Führungslinie gelöscht"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const int32_t before = Undo.UndoCount();
        c.Record();
        ASSERT_EQ(Undo.UndoCount(), before + 1);
        EXPECT_EQ(Undo.GetUndoAction(), c.Kind);
        EXPECT_EQ(Undo.GetUndoText(), QString::fromUtf8(c.Text));
    }
    // Undo and redo keep a layer step's text exactly.
    Undo.AddUndoLayerChanged(QStringLiteral("Sichtbarkeit geändert"), ID(0), zwei, true);
    // The step was recorded while the layer was still called "Hinten". After the redo the layer is
    // "Neu" again but the text still says "Hinten", so the text is kept with the step and not
    // built from the current name.
    zwei->SetName(QStringLiteral("Neu"));
    Undo.UndoLayerChanged();
    EXPECT_EQ(Undo.GetRedoText(), QStringLiteral("Ebene \"Hinten\": Sichtbarkeit geändert"));
    EXPECT_EQ(zwei->Name(), QStringLiteral("Hinten"));
    Undo.RedoLayerChanged();
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Ebene \"Hinten\": Sichtbarkeit geändert"));
    EXPECT_EQ(zwei->Name(), QStringLiteral("Neu"));
    // A list of one field records a plain step; nothing to group or to select records nothing.
    Undo.AddUndoDeleted(QStringLiteral("löschen"), TFeldList{a}, true);
    EXPECT_EQ(Undo.GetUndoAction(), uaFieldDeleted);
    const int32_t count = Undo.UndoCount();
    Undo.AddUndoNew(QStringLiteral("neu"), TFeldList{}, true);
    Undo.AddUndoGrouped(gruppe, {}, true);
    EXPECT_EQ(Undo.UndoCount(), count);
    // Cleared here because the test classes are still registered; the fixture's destructor runs
    // only after kinds is gone. The group then lets go of its members, which are in the field list
    // in their own right.
    Undo.Clear();
    GruppeClearFelder(gruppe);
}

TEST_F(UndoFixture, TheListsKeepTheNewestHundredAndOnlyRecordingEmptiesRedo)
{
    // One more than the list holds, so the step named "1" falls out and "2" becomes the oldest at
    // index 0.
    for (int i = 1; i <= 101; ++i)
        Undo.AddUndoLayout(QString::number(i), &Layout, true);
    ASSERT_EQ(Undo.UndoCount(), 100);
    EXPECT_EQ(Undo.UndoItem(0)->FText, QStringLiteral("2"));
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("101"));
    EXPECT_EQ(Actions.back(), std::make_pair(true, false));

    Undo.UndoLayout();
    Undo.UndoLayout();
    Undo.UndoLayout();
    // Steps 101, 100 and 99 were undone in that order, so 99 is next to redo and 97 steps remain.
    // One redo makes that 98 and 2.
    EXPECT_EQ(Undo.RedoCount(), 3);
    EXPECT_EQ(Undo.GetRedoText(), QStringLiteral("99"));
    Undo.RedoLayout();
    EXPECT_EQ(Undo.RedoCount(), 2) << "performing keeps the rest of the redo list";
    EXPECT_EQ(Undo.UndoCount(), 98);
    EXPECT_EQ(Actions.back(), std::make_pair(true, true));
    // A new recording leaves nothing to redo, whatever its kind: a grid step discards the layout
    // steps too.
    Undo.AddUndoGrid(ID(0), Seite[0]->Gitter(), true);
    EXPECT_EQ(Undo.RedoCount(), 0);
    EXPECT_EQ(Actions.back(), std::make_pair(true, false));
    Undo.Clear();
    EXPECT_EQ(Actions.back(), std::make_pair(false, false));
    EXPECT_EQ(Undo.GetUndoAction(), uaNoAction);
}

TEST_F(UndoFixture, AStepWhoseObjectIsGoneIsDroppedAndChangesNothing)
{
    TLayers* layers = Layers(1);
    TLayer* zwei = layers->AddNewLayer();
    TFeldBasis* a = NewFeld(1, zwei, 0, 0);
    TFeldBasis* b = NewFeld(1, zwei, 0, 0);
    TFuehrungslinien* linien = Seite[1]->FLinien();
    TFuehrungslinie* linie = linien->AddLinie(std::make_unique<TFuehrungslinie>(linien, 10, 10, 0), true);
    const struct
    {
        const char* Name;
        std::function<void()> Record;
        std::function<void()> Remove;
    } cases[] = {
        {"field", [&] { Undo.AddUndoChanged(QStringLiteral("geändert"), a, true); },
         [&] { Felder.Delete(a); }},
        {"selection",
         [&] {
             // Naming b twice gives a list of two entries and thus a selection step, although
             // deleting one field is enough to leave it without any object.
             Undo.AddUndoChanged(QStringLiteral("geändert"), TFeldList{b, b}, true);
         },
         [&] { Felder.Delete(b); }},
        {"layer", [&] { Undo.AddUndoLayerChanged(QStringLiteral("Name geändert"), ID(1), zwei, true); },
         [&] { layers->DeleteLayer(zwei); }},
        {"guide line", [&] { Undo.AddUndoGuidelineChanged(QStringLiteral("Drehen"), ID(1), linie); },
         [&] { linien->DelLinie(linie); }},
    };
    // The order of the cases matters: both fields stand on the layer that the third case deletes,
    // so they have to be gone by then.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Record();
        c.Remove();
        TQorDocument::Current().SetGeaendert(false);
        // Taken after the object was removed, so the comparison shows that the failed undo alone
        // changed nothing. Both lists must be empty afterwards: the step is used up and does not
        // turn into a redo.
        const auto before = Snapshot();
        PerformUndo();
        EXPECT_EQ(Undo.UndoCount(), 0);
        EXPECT_EQ(Undo.RedoCount(), 0);
        EXPECT_FALSE(TQorDocument::Current().Geaendert());
        ExpectSame(Snapshot(), before);
    }
}

// ---------------------------------------------------------------- positions

TEST_F(UndoFixture, AStepMarksTheDocumentOfItsHistoryNotTheCurrentOne)
{
    TLayer* l = Layers(0)->GetLayer(0);
    TFeldBasis* a = NewFeld(0, l, 0, 0);
    TQorDocument Eigenes;
    // From here the history marks this document. The current one is reset below, so a mark on the
    // wrong document would be seen.
    Undo.SetDocument(&Eigenes);
    Undo.AddUndoChanged(QStringLiteral("geändert"), a, true);
    TQorDocument::Current().SetGeaendert(false);
    PerformUndo();
    EXPECT_TRUE(Eigenes.Geaendert());
    EXPECT_FALSE(TQorDocument::Current().Geaendert());
    // an edit beside the history reaches the same document through the installed history
    Eigenes.SetGeaendert(false);
    MarkLayoutChanged();
    EXPECT_TRUE(Eigenes.Geaendert());
    EXPECT_FALSE(TQorDocument::Current().Geaendert());
    // Eigenes ends with this test body, while the fixture still uses the history in its
    // destructor, so the link must be cut here.
    Undo.SetDocument(nullptr);
}

TEST_F(UndoFixture, FieldsComeBackAtTheirPlaces)
{
    TLayer* l = Layers(0)->GetLayer(0);
    TFeldBasis* a = NewFeld(0, l, 0, 0);
    TFeldBasis* x = NewFeld(0, l, 0, 0);
    TFeldBasis* b = NewFeld(0, l, 0, 0);
    TFeldBasis* y = NewFeld(0, l, 0, 0);
    TFeldBasis* c = NewFeld(0, l, 0, 0);
    // The ids are kept because the pointers do not survive: undoing a new field deletes it, and
    // redo creates another object with the same id.
    const int32_t A = a->ID(), X = x->ID(), B = b->ID(), Y = y->ID(), C = c->ID();
    TFeldList sel;

    // Pasted one after the other at the end: back in their order.
    TFeldBasis* p = NewFeld(0, l, 0, 0);
    TFeldBasis* q = NewFeld(0, l, 0, 0);
    const int32_t P = p->ID(), Q = q->ID();
    Undo.AddUndoNew(QStringLiteral("aus Zwischenablage einfügen"), {p, q}, true);
    Undo.UndoGroupNew(sel);
    EXPECT_EQ(IDs(l), (std::vector<int32_t>{A, X, B, Y, C}));
    Undo.RedoGroupNew(sel);
    EXPECT_EQ(IDs(l), (std::vector<int32_t>{A, X, B, Y, C, P, Q}));
    EXPECT_EQ(sel.size(), 2u);
    Undo.UndoGroupNew(sel);

    // Two new fields that stood apart: the later one comes back one place further forward.
    Undo.AddUndoNew(QStringLiteral("neu"), {y, x}, true);
    Undo.UndoGroupNew(sel);
    EXPECT_EQ(IDs(l), (std::vector<int32_t>{A, B, C}));
    Undo.RedoGroupNew(sel);
    EXPECT_EQ(IDs(l), (std::vector<int32_t>{A, X, Y, B, C}));

    // A deleted field returns with its id at its old place, and its redo finds it again.
    TFeldBasis* mitte = Felder.Find(Y);
    Undo.AddUndoDeleted(QStringLiteral("löschen"), mitte, true);
    Felder.Delete(mitte);
    TFeldBasis* back = Undo.GetUndoFieldDeleted();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ID(), Y);
    EXPECT_EQ(back->Layer(), l);
    EXPECT_EQ(IDs(l), (std::vector<int32_t>{A, X, Y, B, C}));
    Undo.GetRedoFieldDeleted();
    EXPECT_EQ(Felder.Find(Y), nullptr);
    EXPECT_EQ(IDs(l), (std::vector<int32_t>{A, X, B, C}));
}

TEST_F(UndoFixture, LayerStepsSwitchTheLayerListAndGridAndLineStepsThePage)
{
    TLayer* l1 = Layers(1)->GetLayer(0);
    TFuehrungslinien* linien = Seite[0]->FLinien();
    const struct
    {
        const char* Name;
        std::function<void()> Record;
        // The message expected for both directions. Zero means that no message may be sent, and
        // Page is not looked at then.
        uint32_t Code;
        int Page;
    } cases[] = {
        {"layer", [&] { Undo.AddUndoLayerChanged(QStringLiteral("Name geändert"), ID(1), l1, true); },
         PrivateMsg::AktLayers, 1},
        {"grid", [&] { Undo.AddUndoGrid(ID(1), Seite[1]->Gitter(), true); }, PrivateMsg::ShowSeite, 1},
        {"guide lines", [&] { Undo.AddUndoGuidelines(ID(0), linien, true); }, PrivateMsg::ShowSeite, 0},
        {"new guide line", [&] { linien->CreateNewLine(ID(0), 50, 50, 90); }, PrivateMsg::ShowSeite, 0},
        {"region", [&] { Undo.AddUndoRegion(Seite[1]->Bereiche(0), true); }, 0, 1},
        {"layout", [&] { Undo.AddUndoLayout(QStringLiteral("Bogen"), &Layout, true); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Record();
        // Emptied after the recording, so only messages from the undo and the redo are counted:
        // exactly one each.
        Sent.clear();
        PerformUndo();
        PerformRedo();
        EXPECT_EQ(Undo.RedoCount(), 0);
        if (c.Code == 0) {
            EXPECT_TRUE(Sent.empty());
            continue;
        }
        ASSERT_EQ(Sent.size(), 2u);
        for (const auto& [code, page] : Sent) {
            EXPECT_EQ(code, c.Code);
            EXPECT_EQ(page, Seite[c.Page]);
        }
    }
}

// ---------------------------------------------------------------- groups

TEST_F(UndoFixture, GroupingAndUngroupingGoBackAndForthWithTheirMembers)
{
    TKindScope kinds;
    TLayer* l = Layers(0)->GetLayer(0);
    // Created first and left out of the group, so it stays in front of the members in the layer
    // and their return can be checked against it.
    TFeldBasis* c = NewFeld(0, l, 300, 300);
    TFeldBasis* a = NewFeld(0, l, 100, 100);
    TFeldBasis* b = NewFeld(0, l, 200, 100);
    const int32_t A = a->ID(), B = b->ID();
    const auto free = Snapshot();

    // Grouping as the group's constructor does it: record, then take the members in.
    auto* g = new TTestGruppe();
    g->SetBereich(Seite[0]->Bereiche(0));
    Felder.Add(g);
    l->AddFeld(g);
    const int32_t G = g->ID();
    Undo.AddUndoGrouped(g, {a, b}, true);
    for (TFeldBasis* m : {a, b}) {
        l->DelFeld(m);
        GruppeAddFeld(g, m);
        // With a fixed offset of 100, a moves from 100 to 0 and b from 200 to 100. The ungrouping
        // further down adds the same 100.
        m->SetPosX(m->PosX() - 100);
    }
    g->SetWidth(200);
    const auto grouped = Snapshot();
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Neues Gruppenobjekt"));

    TFeldList sel;
    // Null is the expected result here: undoing a grouping leaves no group, and the freed members
    // are handed back in sel, selected.
    ASSERT_EQ(Undo.GetUndoFldGroupGrouped(sel), nullptr);
    EXPECT_EQ(Felder.Find(G), nullptr);
    ASSERT_EQ(sel.size(), 2u);
    EXPECT_EQ(sel[0]->ID(), A);
    EXPECT_TRUE(sel[0]->Selected());
    EXPECT_EQ(sel[0]->Gruppe(), nullptr);
    EXPECT_EQ(IDs(l), (std::vector<int32_t>{c->ID(), A, B}));
    // The history is called directly here, without the clean-up that PerformUndo does at its end.
    Deselect();
    ExpectSame(Snapshot(), free);

    TFeldBasis* back = Undo.GetRedoFldGroupGrouped();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ID(), G);
    ASSERT_EQ(static_cast<TTestGruppe*>(back)->Members.size(), 2u);
    for (TFeldBasis* m : static_cast<TTestGruppe*>(back)->Members)
        EXPECT_EQ(m->Gruppe(), back);
    ExpectSame(Snapshot(), grouped);
    PerformUndo();
    ExpectSame(Snapshot(), free);
    PerformRedo();
    ExpectSame(Snapshot(), grouped);

    // Ungrouping: record, the members leave with their positions on the page, the group goes.
    g = static_cast<TTestGruppe*>(Felder.Find(G));
    Undo.AddUndoRemoved(g, true);
    for (TFeldBasis* m : TFeldList(g->Members)) {
        m->SetPosX(m->PosX() + 100);
        m->SetGruppe(nullptr);
        l->AddFeld(m);
    }
    // Emptied before the deletion, because the members now stand in the layer and must outlive the
    // group.
    g->Members.clear();
    Felder.Delete(g);
    const auto ungrouped = Snapshot();
    TFeldBasis* restored = Undo.GetUndoFldGroupRemoved();
    ASSERT_NE(restored, nullptr);
    for (TFeldBasis* m : static_cast<TTestGruppe*>(restored)->Members)
        EXPECT_EQ(m->Gruppe(), restored);
    ExpectSame(Snapshot(), grouped);
    sel.clear();
    Undo.GetRedoFldGroupRemoved(sel);
    EXPECT_EQ(sel.size(), 2u);
    Deselect();
    ExpectSame(Snapshot(), ungrouped);
    PerformUndo();
    ExpectSame(Snapshot(), grouped);

    // A new group, changed and deleted, with its members.
    g = static_cast<TTestGruppe*>(Felder.Find(G));
    Undo.AddUndoChanged(QStringLiteral("geändert"), g, true);
    g->SetPosY(77);
    // Only the group was named in the recording, yet this change to its member has to go back and
    // forth with it.
    g->Members[0]->SetPosY(5);
    const auto changed = Snapshot();
    PerformUndo();
    ExpectSame(Snapshot(), grouped);
    PerformRedo();
    ExpectSame(Snapshot(), changed);
    Undo.AddUndoDeleted(QStringLiteral("löschen"), g, true);
    // Frees the members as well, so the undo that follows has to rebuild both them and the group.
    // The ids A and B must lead to nothing until then.
    FreeMembersAndGroup(g);
    const auto deleted = Snapshot();
    EXPECT_EQ(Felder.Find(A), nullptr);
    PerformUndo();
    ExpectSame(Snapshot(), changed);
    PerformRedo();
    ExpectSame(Snapshot(), deleted);
    PerformUndo();
    ExpectSame(Snapshot(), changed);
    // Has to happen before kinds ends, because the steps hold data of the test group class.
    Undo.Clear();
    for (int32_t id : {A, B})
        if (TFeldBasis* m = Felder.Find(id))
            m->SetGruppe(nullptr);
}

} // namespace

namespace {

// The program's group field records its grouping through the installed undo list.
TEST_F(UndoFixture, RealGroupingIsUndoneAndRedone)
{
    TLayer* layer = Layers(0)->AktLayer();
    TFeldBasis* a = NewFeld(0, layer, 50, 50);
    TFeldBasis* b = NewFeld(0, layer, 200, 80);
    NewFeld(0, layer, 400, 200);
    const auto before = Snapshot();
    TList<TFeldBasis> list;
    list.Add(a);
    list.Add(b);
    // Create makes its own undo entry, so there is no recording call here. No TKindScope is set up
    // either: the group is a real TFeldGruppe.
    TFeldGruppe* gruppe = TFeldGruppe::Create(list);
    ASSERT_NE(gruppe, nullptr);
    ASSERT_EQ(Undo.GetUndoAction(), uaFldGroupGrouped);
    EXPECT_EQ(a->Gruppe(), gruppe);
    // Three fields less the two grouped ones, plus the group itself.
    EXPECT_EQ(layer->Count(), 2);
    const auto grouped = Snapshot();

    TFeldList sel;
    Undo.GetUndoFldGroupGrouped(sel);
    EXPECT_EQ(Snapshot(), before);
    ASSERT_NE(Undo.GetRedoAction(), uaNoAction);
    Undo.GetRedoFldGroupGrouped();
    EXPECT_EQ(Snapshot(), grouped);
    // Redo may have built a new object, so the group is found by its place: with two entries the
    // index is 0, in front of the field that was not grouped. The cast also checks that a real
    // group came back.
    const auto* again = dynamic_cast<const TFeldGruppe*>(layer->GetFeld(layer->Count() - 2));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Count(), 2);
}

} // namespace

} // namespace UndoRedoTest
