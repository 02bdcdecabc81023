#include "DocumentSupport.h"
#include "DocumentTestSupport.h"

#include "document/FeldFlaeche.h"
#include "document/Felder.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/UndoRedo.h"
#include "platform/win/PrivateMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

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
    TFakeDocument Doc;
    TCloneLayout Layout;
    TLayoutBereichService Bereiche{&Layout};
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutSeite* Seite[2] = {};
    std::vector<std::pair<uint32_t, void*>> Sent;
    std::vector<std::pair<bool, bool>> Actions;

    UndoFixture()
    {
        DesignServices().Bereiche = &Bereiche;
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Undo.SetLayout(&Layout);
        Undo.OnUpdateActions = [this](bool U, bool R) { Actions.emplace_back(U, R); };
        TLayoutBlatt* blatt = Layout.AddBlattArt(0);
        for (int i = 0; i < 2; ++i) {
            auto page = std::make_unique<TLayoutSeite>(nullptr, nullptr, &Layout, blatt, i, QStringLiteral("Etikett"));
            auto region = std::make_unique<TLayoutBereich>(0, page.get(), -1, QString(),
                                                           QStringLiteral("Etikett %1").arg(i + 1));
            region->SetDefault(600, 400, 30, 20);
            page->AddBereich(std::move(region));
            Seite[i] = page.get();
            blatt->AddSeite(std::move(page));
        }
        PrivateMsg::SetHandler([this](uint32_t Code, void* Page) {
            Sent.emplace_back(Code, Page);
            auto* seite = static_cast<TLayoutSeite*>(Page);
            TLayers::SetAktLayers(seite->Layers());
            if (Code == PrivateMsg::ShowSeite)
                AktSeite = seite;
        });
    }
    ~UndoFixture() override
    {
        PrivateMsg::SetHandler({});
        Undo.Clear();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
        TLayers::SetAktLayers(nullptr);
        AktSeite = nullptr;
    }

    TLayers* Layers(int Page) const { return Seite[Page]->Layers(); }
    int32_t ID(int Page) const { return Seite[Page]->FSeitenID; }

    TFeldBasis* NewFeld(int Page, TLayer* Layer, float X, float Y)
    {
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
        std::vector<int32_t> ids;
        for (const TFeldBasis* f : Layer->Felder())
            ids.push_back(f->ID());
        return ids;
    }

    // The field-list, layer and layout sections, grids and regions; guide lines as a set.
    std::map<std::string, QByteArray> Snapshot() const
    {
        std::map<std::string, QByteArray> s;
        s["fields"] = Written([&](TWriter& W) { Felder._Write(&W); });
        s["layout"] = Written([&](TWriter& W) { Layout._WriteLayout(W); });
        for (int page = 0; page < 2; ++page) {
            TLayoutSeite* seite = Seite[page];
            const std::string p = std::to_string(page);
            s["layers" + p] = Written([&](TWriter& W) { seite->Layers()->Write(W); });
            s["grid" + p] = Written([&](TWriter& W) { seite->Gitter()->Write(W); });
            s["region" + p] = Written([&](TWriter& W) { seite->Bereiche(0)->_Write(W); });
            std::set<QByteArray> lines;
            TFuehrungslinien* linien = seite->FLinien();
            for (int32_t i = 0; i < linien->Count(); ++i)
                lines.insert(Written([&](TWriter& W) {
                    W.WriteInteger(linien->Linie(i)->ID());
                    linien->Linie(i)->Write(W);
                }));
            QByteArray bytes = Written([&](TWriter& W) {
                W.WriteBoolean(linien->Sichtbar());
                W.WriteInteger(int32_t(linien->Farbe()));
            });
            for (const QByteArray& line : lines)
                bytes += line;
            s["lines" + p] = bytes;
        }
        return s;
    }
    static void ExpectSame(const std::map<std::string, QByteArray>& A, const std::map<std::string, QByteArray>& B)
    {
        for (const auto& [name, bytes] : A)
            EXPECT_TRUE(bytes == B.at(name)) << "section " << name << " differs";
    }

    // The main window's Undo and Redo commands.
    void PerformUndo()
    {
        TFeldList sel;
        switch (Undo.GetUndoAction()) {
        case uaFieldNew: Undo.GetUndoFieldNew(); break;
        case uaFieldChanged: Undo.GetUndoFieldChanged(); break;
        case uaFieldDeleted: Undo.GetUndoFieldDeleted(); break;
        case uaFldGroupNew: Undo.GetUndoFldGroupNew(); break;
        case uaFldGroupChanged: Undo.GetUndoFldGroupChanged(); break;
        case uaFldGroupDeleted: Undo.GetUndoFldGroupDeleted(); break;
        case uaFldGroupGrouped: Undo.GetUndoFldGroupGrouped(sel); break;
        case uaFldGroupRemoved: Undo.GetUndoFldGroupRemoved(); break;
        case uaSelGroupNew: Undo.UndoGroupNew(sel); break;
        case uaSelGroupChanged: Undo.UndoGroupChanged(sel); break;
        case uaSelGroupDeleted: Undo.UndoGroupDeleted(sel); break;
        case uaFieldsChanged: Undo.UndoFieldsChanged(); break;
        case uaLayerNew: Undo.UndoLayerNew(); break;
        case uaLayerChanged: Undo.UndoLayerChanged(); break;
        case uaLayerFields: Undo.UndoLayerFields(); break;
        case uaLayerFldMoved: Undo.UndoLayerFldMoved(); break;
        case uaLayerFldCopied: Undo.UndoLayerFldCopied(); break;
        case uaLayerMoved: Undo.UndoLayerMoved(); break;
        case uaLayerDeleted: Undo.UndoLayerDeleted(); break;
        case uaLayerDelMoved: Undo.UndoLayerDelMoved(); break;
        case uaLayoutChanged: Undo.UndoLayout(); break;
        case uaRegionChanged: Undo.UndoRegion(); break;
        case uaGridChanged: Undo.UndoGrid(); break;
        case uaGuidelinesChanged: Undo.UndoGuidelines(); break;
        case uaGuidelineNew: Undo.UndoGuidelineNew(); break;
        case uaGuidelineChanged: Undo.UndoGuidelineChanged(); break;
        case uaGuidelineDeleted: Undo.UndoGuidelineDeleted(); break;
        default: break;
        }
        Deselect();
    }
    void PerformRedo()
    {
        TFeldList sel;
        switch (Undo.GetRedoAction()) {
        case uaFieldNew: Undo.GetRedoFieldNew(); break;
        case uaFieldChanged: Undo.GetRedoFieldChanged(); break;
        case uaFieldDeleted: Undo.GetRedoFieldDeleted(); break;
        case uaFldGroupNew: Undo.GetRedoFldGroupNew(); break;
        case uaFldGroupChanged: Undo.GetRedoFldGroupChanged(); break;
        case uaFldGroupDeleted: Undo.GetRedoFldGroupDeleted(); break;
        case uaFldGroupGrouped: Undo.GetRedoFldGroupGrouped(); break;
        case uaFldGroupRemoved: Undo.GetRedoFldGroupRemoved(sel); break;
        case uaSelGroupNew: Undo.RedoGroupNew(sel); break;
        case uaSelGroupChanged: Undo.RedoGroupChanged(sel); break;
        case uaSelGroupDeleted: Undo.RedoGroupDeleted(sel); break;
        case uaFieldsChanged: Undo.RedoFieldsChanged(); break;
        case uaLayerNew: Undo.RedoLayerNew(); break;
        case uaLayerChanged: Undo.RedoLayerChanged(); break;
        case uaLayerFields: Undo.RedoLayerFields(); break;
        case uaLayerFldMoved: Undo.RedoLayerFldMoved(); break;
        case uaLayerFldCopied: Undo.RedoLayerFldCopied(); break;
        case uaLayerMoved: Undo.RedoLayerMoved(); break;
        case uaLayerDeleted: Undo.RedoLayerDeleted(); break;
        case uaLayerDelMoved: Undo.RedoLayerDelMoved(); break;
        case uaLayoutChanged: Undo.RedoLayout(); break;
        case uaRegionChanged: Undo.RedoRegion(); break;
        case uaGridChanged: Undo.RedoGrid(); break;
        case uaGuidelinesChanged: Undo.RedoGuidelines(); break;
        case uaGuidelineNew: Undo.RedoGuidelineNew(); break;
        case uaGuidelineChanged: Undo.RedoGuidelineChanged(); break;
        case uaGuidelineDeleted: Undo.RedoGuidelineDeleted(); break;
        default: break;
        }
        Deselect();
    }
    // The edit helper clears the selection before every command.
    void Deselect()
    {
        for (int32_t i = 0; i < Felder.GetCount(); ++i)
            Felder.GetItems(i)->SetSelected(false);
    }
};

// ---------------------------------------------------------------- the oracle

class TScript
{
public:
    TScript(UndoFixture& F, uint32_t Seed) : F(F), Rnd(Seed) {}

    int Pick(int N) { return std::uniform_int_distribution<int>(0, N - 1)(Rnd); }
    float Pos() { return float(Pick(50) * 10); }

    TLayer* AnyLayer(int Page)
    {
        TLayers* layers = F.Layers(Page);
        return layers->GetLayer(Pick(layers->Count()));
    }
    TFeldList FieldsOf(TLayer* Layer) const { return TFeldList(Layer->Felder().begin(), Layer->Felder().end()); }
    TFeldBasis* AnyField()
    {
        if (F.Felder.GetCount() == 0)
            return nullptr;
        return F.Felder.GetItems(Pick(F.Felder.GetCount()));
    }

    // One edit as the editing code records it; false when it does not apply now.
    bool Step(int Kind)
    {
        const int page = Pick(2);
        const int32_t sid = F.ID(page);
        TLayers* layers = F.Layers(page);
        TUndoRedo& U = F.Undo;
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
            f->SetWidth(f->Width() + 10);
            return true;
        }
        case 2: {
            TFeldBasis* f = AnyField();
            if (!f)
                return false;
            U.AddUndoDeleted(QStringLiteral("löschen"), f, true);
            F.Felder.Delete(f);
            return true;
        }
        case 3: {
            TLayer* l = AnyLayer(page);
            TFeldList neu;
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
            if (!a || a == b || !b)
                return false;
            U.AddUndoFields(QStringLiteral("ausrichten"), {a, b}, true);
            a->SetPosX(Pos());
            b->SetPosX(a->PosX());
            return true;
        }
        case 7: {
            TLayer* a = layers->AktLayer();
            TLayer* n = layers->AddNewLayer();
            layers->ActivateLayer(n);
            U.AddUndoLayerNew(sid, n, a, true);
            return true;
        }
        case 8: {
            TLayer* l = AnyLayer(page);
            U.AddUndoLayerChanged(QStringLiteral("Sichtbarkeit geändert"), sid, l, true);
            l->SetSichtbar(!l->Sichtbar());
            l->SetName(l->Name() + QStringLiteral("x"));
            return true;
        }
        case 9: {
            TLayer* l = AnyLayer(page);
            if (l->Count() < 2)
                return false;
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
                const size_t half = ids.size() / 2;
                to.insert(to.begin(), ids.begin(), ids.begin() + std::ptrdiff_t(half));
                ids.erase(ids.begin(), ids.begin() + std::ptrdiff_t(half));
                s->UpdateFelder({});
                t->UpdateFelder(to);
                s->UpdateFelder(ids);
            } else {
                if (s->Count() == 0)
                    return false;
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
            if (layers->Count() < 2)
                return false;
            TLayer* l = AnyLayer(page);
            if (Kind == 13) {
                U.AddUndoLayerDeleted(layers, l, true);
                l->DelFelder();
                layers->DeleteLayer(l);
            } else {
                TLayer* t = AnyLayer(page);
                if (t == l)
                    return false;
                U.AddUndoLayerDelMoved(layers, l, t, true);
                std::vector<int32_t> to = UndoFixture::IDs(t);
                const std::vector<int32_t> from = UndoFixture::IDs(l);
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
            g->SetGitterX(float(20 + Pick(10) * 10));
            g->SetEinfangen(!g->Einfangen());
            return true;
        }
        case 16: {
            TFuehrungslinien* fl = F.Seite[page]->FLinien();
            U.AddUndoGuidelines(sid, fl, true);
            fl->SetFarbe(0xFF000000u + uint32_t(Pick(255)));
            fl->AddLinie(std::make_unique<TFuehrungslinie>(fl, Pos(), Pos(), 90), true);
            return true;
        }
        case 17:
            F.Seite[page]->FLinien()->CreateNewLine(sid, Pos(), Pos(), float(Pick(2) * 90));
            return true;
        case 18: {
            TFuehrungslinien* fl = F.Seite[page]->FLinien();
            if (fl->Count() == 0)
                return false;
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
        default: {
            U.AddUndoLayout(QStringLiteral("Bogen geändert"), &F.Layout, true);
            F.Layout.FBreite = float(1000 + Pick(100));
            F.Layout.FAnschnitte = !F.Layout.FAnschnitte;
            return true;
        }
        }
    }

    UndoFixture& F;
    std::mt19937 Rnd;
};

TEST_F(UndoFixture, EverySeededScriptUndoesToTheStartAndRedoesToTheEnd)
{
    std::set<int> seen;
    for (uint32_t seed : {1u, 7u, 42u, 2024u, 99991u}) {
        SCOPED_TRACE(seed);
        Undo.Clear();
        TScript script(*this, seed);
        // A few fields on both pages and a second layer on each before the script starts.
        for (int page = 0; page < 2; ++page) {
            TLayer* oben = Layers(page)->AddNewLayer();
            for (int i = 0; i < 3; ++i)
                NewFeld(page, i % 2 ? oben : Layers(page)->GetLayer(0), script.Pos(), script.Pos());
        }
        const auto start = Snapshot();
        std::vector<TUndoAction> kinds;
        for (int i = 0; i < 60; ++i) {
            const int kind = script.Pick(22);
            const int32_t before = Undo.UndoCount();
            if (script.Step(kind) && Undo.UndoCount() == before + 1)
                kinds.push_back(Undo.GetUndoAction());
        }
        seen.insert(kinds.begin(), kinds.end());
        ASSERT_EQ(Undo.UndoCount(), int32_t(kinds.size()));
        const auto end = Snapshot();
        LayoutGeaendert = false;

        for (size_t i = kinds.size(); i-- > 0;) {
            ASSERT_EQ(Undo.GetUndoAction(), kinds[i]);
            PerformUndo();
            ASSERT_EQ(Undo.UndoCount(), int32_t(i)) << "kind " << int(kinds[i]) << " was not performed";
            ASSERT_EQ(Undo.RedoCount(), int32_t(kinds.size() - i));
        }
        EXPECT_TRUE(LayoutGeaendert);
        ExpectSame(Snapshot(), start);
        for (size_t i = 0; i < kinds.size(); ++i) {
            ASSERT_EQ(Undo.GetRedoAction(), kinds[i]);
            PerformRedo();
            ASSERT_EQ(Undo.RedoCount(), int32_t(kinds.size() - i - 1));
        }
        ExpectSame(Snapshot(), end);

        // Back to an empty document for the next seed.
        Undo.Clear();
        Felder.ClearList();
        for (int page = 0; page < 2; ++page)
            Seite[page]->Clear();
    }
    // Every kind but the group ones was part of some script.
    for (int kind = uaFieldNew; kind <= uaGuidelineDeleted; ++kind)
        if ((kind < uaFldGroupNew || kind > uaFldGroupRemoved) && kind != uaPageChanged)
            EXPECT_TRUE(seen.count(kind)) << "kind " << kind;
}

} // namespace
