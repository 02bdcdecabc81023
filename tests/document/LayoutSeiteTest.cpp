/*
 * Checks a layout page through its life: creation, numbering in the page pool, writing and reading
 * its layers and grid, clearing, and answering for the design view. Expected streams are built
 * value by value with a writer, then either compared with what the page writes or fed to its read
 * methods. The page pool, the registered design services and the current layer list outlive a
 * single page, so page identifiers are compared relative to the first one a test sees. Field
 * identifiers come from the fixture's own document and follow the order in which a test makes the
 * fields.
 */
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace LayoutSeiteTest {

namespace {

class LayoutSeiteFixture : public ::testing::Test
{
protected:
    TFakeLayerDocument Doc;

    static std::unique_ptr<TLayoutSeite> NewPage(TLayoutBlatt* Blatt = nullptr, int32_t Index = 0)
    {
        return std::make_unique<TLayoutSeite>(nullptr, nullptr, nullptr, Blatt, Index,
                                              QStringLiteral("Etikett"));
    }
    // A layer record as the layer writes it, without fields.
    static void LayerRecord(TWriter& W, int32_t ID, const char* Name)
    {
        // True announces one more layer record; the list ends at a false in this place, which the
        // callers write themselves after the last record.
        W.WriteBoolean(true);
        W.WriteInteger(ID);
        W.WriteString(QString::fromUtf8(Name));
        W.WriteBoolean(true);
        W.WriteBoolean(true);
        W.WriteInteger(160);
        W.WriteBoolean(false);
        W.WriteBoolean(false);
    }
    static QByteArray LayerSection(const TLayoutSeite& Seite)
    {
        return WrittenBytes([&](TWriter& W) { Seite.WriteLayer(W); });
    }
    // Keeps the layer's own order, so comparing with a list checks z-order as well as membership.
    static std::vector<int32_t> FieldIDs(const TLayer* Layer)
    {
        std::vector<int32_t> ids;
        for (TFeldBasis* f : Layer->Felder())
            ids.push_back(f->ID());
        return ids;
    }
};

TEST_F(LayoutSeiteFixture, ANewPageHasTheActiveLayerStandardAndAVisibleGrid)
{
    auto seite = NewPage();
    ASSERT_EQ(seite->AnzLayer(), 1);
    TLayer* layer = seite->Layers()->AktLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Name(), "Standard");
    EXPECT_EQ(layer->LayerID(), 1);
    EXPECT_EQ(seite->Layers()->SeitenID(), seite->FSeitenID);
    EXPECT_TRUE(seite->Gitter()->Sichtbar());
    // Construction alone registers the page; no sheet has to own it.
    EXPECT_EQ(SeitenPool().FindSeite(seite->FSeitenID), seite.get());

    // The written section of such a page, value by value.
    const QByteArray expected = WrittenBytes([](TWriter& W) {
        LayerRecord(W, 1, "Standard");
        // False ends the layer list, and the integer after it is the identifier of the active
        // layer.
        W.WriteBoolean(false);
        W.WriteInteger(1);
    });
    // Taken before the write, because writing the section itself advances the status: one step for
    // this page with its one layer.
    const int steps = Doc.Status.StatusSteps;
    EXPECT_EQ(LayerSection(*seite), expected);
    EXPECT_EQ(Doc.Status.StatusSteps, steps + 1);
}

TEST_F(LayoutSeiteFixture, PageIdentifiersOnlyGrowAndClonesStayOutOfThePool)
{
    auto eins = NewPage();
    auto zwei = NewPage();
    const int32_t first = eins->FSeitenID;
    EXPECT_EQ(zwei->FSeitenID, first + 1);
    // Two pages of this test are counted here, eins and zwei. The later checks expect one less, as
    // only drei is then alive.
    const int32_t count = SeitenPool().Count();

    zwei.reset();
    auto drei = NewPage();
    EXPECT_EQ(drei->FSeitenID, first + 2) << "a freed page's identifier is not given again";
    EXPECT_EQ(SeitenPool().FindSeite(first + 1), nullptr);
    eins.reset();
    // The temporary page takes first + 3 and is destroyed at the end of this statement, so it does
    // not add to the later pool count.
    EXPECT_EQ(NewPage()->FSeitenID, first + 3);
    EXPECT_EQ(SeitenPool().FindSeite(first + 2), drei.get());

    drei->Gitter()->SetGitterX(80);
    // The clone is a bare page without layers or grid. Code that receives one must check both for
    // null.
    auto clone = drei->Clone();
    auto* page = dynamic_cast<TLayoutSeite*>(clone.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Layers(), nullptr);
    EXPECT_EQ(page->Gitter(), nullptr);
    EXPECT_EQ(page->FName, drei->FName);
    EXPECT_EQ(SeitenPool().Count(), count - 1);
    // Destroying the clone must not take the entry of the page it was copied from out of the pool.
    clone.reset();
    EXPECT_EQ(SeitenPool().Count(), count - 1);
    EXPECT_EQ(SeitenPool().FindSeite(first + 2), drei.get());
}

TEST_F(LayoutSeiteFixture, TheLayerSectionReadsBackByteForByte)
{
    auto seite = NewPage();
    TLayers* layers = seite->Layers();
    TLayer* mitte = layers->AddNewLayer();
    TLayer* oben = layers->AddNewLayer();
    mitte->SetSichtbar(false);
    oben->SetDruckbar(false);
    oben->SetFrameHeight(90);
    oben->SetFrameClosed(true);
    // Fields are numbered as they are made: 1 goes to the first layer, 2 to mitte, 3 to oben and 4
    // to mitte again. Hence the list {2, 4} expected for layer 2 below.
    for (TLayer* layer : {layers->GetLayer(0), mitte, oben, mitte})
        layer->AddFeld(Doc.Felder.Make(10, 10));
    layers->ActivateLayer(mitte);

    const QByteArray written = LayerSection(*seite);
    // Reading into the page that wrote the section must replace its layers, not add to them: three
    // remain, not six. From here on the layers are looked up by identifier, since the old pointers
    // belong to the replaced list.
    ASSERT_TRUE(ReadAll(written, [&](TReader& R) { seite->ReadLayer(R); }));
    EXPECT_EQ(LayerSection(*seite), written);
    ASSERT_EQ(layers->Count(), 3);
    EXPECT_EQ(layers->AktLayer(), layers->Find(2));
    EXPECT_EQ(FieldIDs(layers->Find(2)), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(layers->Find(3)->FrameHeight(), 90);
    EXPECT_FALSE(layers->Find(2)->Sichtbar());
}

TEST_F(LayoutSeiteFixture, ReadingLeavesAnActiveLayerWhateverTheStoredOneIs)
{
    // Stored identifiers need not ascend. Records run from the bottom layer to the top one, so
    // with the unknown identifier 99 the last record, "Vorne", becomes active.
    const struct
    {
        std::vector<std::pair<int32_t, const char*>> Stored;
        int32_t StoredAkt;
        const char* Active;
        int32_t Count;
    } cases[] = {
        {{{4, "Hinten"}, {2, "Vorne"}}, 4, "Hinten", 2},
        {{{4, "Hinten"}, {2, "Vorne"}}, 99, "Vorne", 2}, // unknown: the top layer
        {{}, 1, "Standard", 1},                          // none read: a new "Standard"
    };
    for (const auto& k : cases) {
        auto seite = NewPage();
        const QByteArray section = WrittenBytes([&](TWriter& W) {
            for (const auto& [id, name] : k.Stored)
                LayerRecord(W, id, name);
            W.WriteBoolean(false);
            W.WriteInteger(k.StoredAkt);
        });
        ASSERT_TRUE(ReadAll(section, [&](TReader& R) { seite->ReadLayer(R); }));
        EXPECT_EQ(seite->AnzLayer(), k.Count);
        ASSERT_NE(seite->Layers()->AktLayer(), nullptr);
        EXPECT_EQ(seite->Layers()->AktLayer()->Name().toStdString(), k.Active);
        EXPECT_TRUE(seite->Layers()->AktLayer()->Frame()->Active());
    }

    // A damaged section raises the reader's error and still leaves an active layer.
    auto seite = NewPage();
    // The second record breaks off after its identifier, so the reader runs out of data in the
    // middle of a layer. The half-read layer must not stay in the list.
    const QByteArray section = WrittenBytes([](TWriter& W) {
        LayerRecord(W, 1, "Eins");
        W.WriteBoolean(true);
        W.WriteInteger(2);
    });
    EXPECT_ANY_THROW(ReadAll(section, [&](TReader& R) { seite->ReadLayer(R); }));
    ASSERT_EQ(seite->AnzLayer(), 1);
    EXPECT_EQ(seite->Layers()->AktLayer(), seite->Layers()->GetLayer(0));
}

TEST_F(LayoutSeiteFixture, ThePageRecordCarriesTheGridFromVersion28On)
{
    auto quelle = NewPage();
    quelle->Gitter()->SetGitterX(80);
    quelle->Gitter()->SetEinrasten(true);
    const QByteArray full = WrittenBytes([&](TWriter& W) { quelle->_Write(W); });
    // A clone has no grid and no guide lines to write, so its record is just the base part. The
    // full record puts grid and guide lines in front of that part, which is why the version 28
    // record can be assembled by appending base.
    const QByteArray base = WrittenBytes([&](TWriter& W) { quelle->Clone()->_Write(W); });
    ASSERT_GT(full.size(), base.size());
    // Before version 32 the guide lines carry no region colour.
    const TFuehrungslinien* linien = quelle->FLinien();
    ASSERT_NE(linien, nullptr);
    const QByteArray v28 = WrittenBytes([&](TWriter& W) {
                               quelle->Gitter()->Write(W);
                               W.WriteBoolean(linien->Sichtbar());
                               W.WriteInteger(int32_t(linien->Farbe()));
                               W.WriteInteger(int32_t(linien->AktFarbe()));
                               W.WriteFloat(linien->FangDelta());
                               W.WriteBoolean(linien->Einfangen());
                               W.WriteBoolean(linien->ObjRastPunkt());
                               W.WriteBoolean(false);
                           }) +
                           base;

    // The source has a grid width of 80 and a new page has 50. At version 27 no grid is read, so
    // the page must keep its 50.
    const struct
    {
        int32_t Fv;
        QByteArray Record;
        float GitterX;
    } cases[] = {{37, full, 80}, {28, v28, 80}, {27, base, 50}};
    for (const auto& k : cases) {
        auto seite = NewPage();
        EXPECT_TRUE(ReadAll(
            k.Record, [&](TReader& R) { seite->_Read(R); }, k.Fv))
            << k.Fv;
        EXPECT_EQ(seite->Gitter()->GitterX(), k.GitterX) << k.Fv;
        // An older record must write back in the current form. This works for 28 because the guide
        // lines were left at their defaults, so the region colour it lacks is the one a new page
        // already has. Version 27 is left out, as its grid settings differ from the source.
        if (k.Fv >= 28) {
            EXPECT_EQ(WrittenBytes([&](TWriter& W) { seite->_Write(W); }), full);
        }
    }
}

TEST_F(LayoutSeiteFixture, ClearingAndMovingFieldsToTheFirstPage)
{
    TLayoutBlatt blatt(nullptr, 0);
    blatt.AddSeite(NewPage(&blatt, 0));
    blatt.AddSeite(NewPage(&blatt, 1));
    auto* erste = static_cast<TLayoutSeite*>(blatt.Seiten(0));
    auto* zweite = static_cast<TLayoutSeite*>(blatt.Seiten(1));
    // Noted now, because ClearSeiten frees the second page and the pointer may not be used
    // afterwards.
    const int32_t zweiteID = zweite->FSeitenID;
    // A second layer as the target shows that the identifier is honoured: field 1 stays in the
    // first layer and must not turn up in this one.
    TLayer* ziel = erste->Layers()->AddNewLayer();
    erste->Layers()->GetLayer(0)->AddFeld(Doc.Felder.Make(0, 0));
    TLayer* hinten = zweite->Layers()->GetLayer(0);
    TLayer* vorne = zweite->Layers()->AddNewLayer();
    // The top layer gets its field first, so identifiers run against the z-order: 2 on top, 3 at
    // the bottom. Moving by identifier would give {2, 3} instead of the expected {3, 2}.
    vorne->AddFeld(Doc.Felder.Make(0, 0));
    hinten->AddFeld(Doc.Felder.Make(0, 0));

    blatt.ClearSeiten(1, ziel->LayerID());
    EXPECT_EQ(blatt.AnzSeiten(), 1);
    EXPECT_EQ(SeitenPool().FindSeite(zweiteID), nullptr);
    EXPECT_EQ(FieldIDs(ziel), (std::vector<int32_t>{3, 2})) << "bottom layer first, z-order kept";
    EXPECT_EQ(Doc.Felder.Find(2)->Layer(), ziel);

    erste->Gitter()->SetGitterX(80);
    erste->Clear();
    ASSERT_EQ(erste->AnzLayer(), 1);
    EXPECT_EQ(erste->Layers()->AktLayer()->Name(), "Standard");
    EXPECT_EQ(erste->Gitter()->GitterX(), 50);
    // Clearing the page detaches the field from its layer, but the document still finds it by its
    // identifier.
    EXPECT_EQ(Doc.Felder.Find(2)->Layer(), nullptr);
}

TEST_F(LayoutSeiteFixture, ThePageServiceAnswersFromTheCurrentPage)
{
    TSeitenService service;
    // The registered pointer refers to a local object, so it has to be set back before the test
    // returns. The checks here are all EXPECT, which do not leave the test early on failure.
    DesignServices().Pages = &service;
    float x = 113, y = 135;
    // Without a current page the position passes through unchanged, and the queries answer null or
    // 0.
    service.KorrigierePos(x, y);
    EXPECT_EQ(x, 113);
    EXPECT_EQ(service.GetAktLayer(), nullptr);
    EXPECT_EQ(service.AktSeitenID(), 0);
    EXPECT_EQ(service.GetAktGitter(), nullptr);

    auto seite = NewPage();
    seite->Gitter()->SetEinfangen(true);
    service.SetAktSeite(seite.get());
    // The current layer list is set separately from the current page, and both have to be dropped
    // when the page dies.
    TLayers::SetAktLayers(seite->Layers());
    // Each coordinate snaps to the nearest multiple of 50: 113 goes down to 100 and 135 up to 150.
    service.KorrigierePos(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 150);
    EXPECT_EQ(service.GetAktLayer(), seite->Layers()->AktLayer());
    EXPECT_EQ(service.LayerName(service.GetAktLayer()), "Standard");
    EXPECT_EQ(service.AktSeitenID(), seite->FSeitenID);
    EXPECT_EQ(service.SelCount(), 0);
    EXPECT_EQ(service.GetAktGitter(), seite->Gitter());

    // A freed current page leaves no dangling current page or layer list.
    seite.reset();
    EXPECT_EQ(service.AktSeite(), nullptr);
    EXPECT_EQ(TLayers::GetAktLayers(), nullptr);
    DesignServices().Pages = &Doc.Pages;
}

} // namespace

} // namespace LayoutSeiteTest
