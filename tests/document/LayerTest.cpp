/*
 * Exercises a layer as a stack of fields, index 0 at the back and the last index in front, against
 * a fake document, panel list, inspector and preview. The tests make fields through Doc.Felder,
 * which numbers them, hand them to a TLayer, run an operation and compare the identifiers from
 * back to front with an expected list. Where the order changes, ExpectListInStep often checks as
 * well that the panel's list is the exact reverse of the stack. Painting tests compare a journal
 * string that the fields write themselves. A field belongs to at most one layer, so several tests
 * must release fields from one layer before another can load or restore them.
 */
#include "DocumentSupport.h"
#include "DocumentTestSupport.h"
#include "TestSupport.h"

#include "foundation/Exceptions.h"
#include "foundation/SortList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LayerTest {

namespace {

// Logs every paint, alignment and move-bitmap call into a shared journal.
class TLogFeld : public TProbeFeld
{
public:
    explicit TLogFeld(std::string* Journal) : FJournal(Journal) {}
    // The identifier is read at the time of the call, so the journal shows which fields were
    // reached and in which order: painting fields 1 and 2 gives "P1P2".
    void Paint(TMyGraphics*) override { *FJournal += "P" + std::to_string(ID()); }
    void CreateMoveBitmap(TMyGraphics*, bool) override { *FJournal += "M" + std::to_string(ID()); }
    void GetAlignLines(float, float, float, float, float&, float&, float&, float&, float&, float&, float&,
                       float&) const override
    {
        *FJournal += "A" + std::to_string(ID());
    }

private:
    std::string* FJournal;
};

// Flags every field of a region as belonging to the region "AB", and turns painting of region B.
class TFlipBereiche : public TFakeBereiche
{
public:
    // Acts as the combined region: while it is the current one, a field of any non-null region
    // counts as inside.
    TLayoutBereich* Both = nullptr;
    // Painting that goes through PaintFliped for this region leaves a "~" in the journal.
    TLayoutBereich* Turned = nullptr;
    std::string* Journal = nullptr;
    bool InBereich(const TLayoutBereich* Akt, const TLayoutBereich* B) const override
    {
        // A null B is inside nothing, even when Akt is null too; the test on B must come first, or
        // two null pointers would compare equal.
        return B && (B == Akt || Akt == Both);
    }
    void PaintFliped(TLayoutBereich* B, TMyGraphics* G,
                     const std::function<void(TMyGraphics*)>& Paint) const override
    {
        // The mark is written before Paint runs, so a turned field 4 reads "~P4" and the mark
        // stands directly in front of the field it applies to.
        if (B == Turned)
            *Journal += "~";
        Paint(G);
    }
};

class LayerFixture : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so Layer goes first while the regions and the
    // document it works with still exist. Moving Doc below Layer would break that.
    TFakeLayerDocument Doc;
    TFakeRegion RegionA{{0, 0, 1000, 600}, {100, 50, 800, 500}};
    // The region starts at page y 700, below RegionA, so the same field coordinates land on
    // different page points in the two regions.
    TFakeRegion RegionB{{0, 700, 1000, 600}, {100, 750, 800, 500}, 0, 0, 1};
    TLayer Layer{nullptr, QStringLiteral("Ebene 1")};

    // Puts the new field in front of those already in Layer, and in RegionA unless another region
    // is given. In a fresh fixture the first call yields field 1, the next field 2.
    TProbeFeld* Add(float X = 0, float Y = 0, TFakeRegion* Region = nullptr)
    {
        TProbeFeld* f = Doc.Felder.Make(X, Y, AsBereich(Region ? Region : &RegionA));
        Layer.AddFeld(f);
        return f;
    }
    // The fields' identifiers from the back to the front.
    static std::vector<int32_t> Order(const TLayer& L)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < L.Count(); ++i)
            ids.push_back(L.GetFeld(i)->ID());
        return ids;
    }
    // The panel's list must show the fields front to back, selection mirrored.
    static void ExpectListInStep(const TLayer& L)
    {
        const TFakeListBox& list = TFakeLayerDocument::ListOf(L);
        // Has to be an ASSERT: with unequal counts the loop below would index past one of the two
        // sequences. It leaves only this helper, and the calling test runs on.
        ASSERT_EQ(list.Count(), L.Count());
        for (int32_t i = 0; i < list.Count(); ++i) {
            // Entry i belongs to index Count - 1 - i. With the stack {3, 1, 2} the list must read
            // 2, 1, 3.
            EXPECT_EQ(list.Object(i), L.GetFeld(L.Count() - 1 - i)) << "entry " << i;
            // The text is the same for every entry, so the order can only be checked through the
            // object pointers above.
            EXPECT_EQ(list.Entries[size_t(i)].Text, "X");
            EXPECT_EQ(list.Selected(i), list.Object(i)->Selected()) << "entry " << i;
        }
    }
    QByteArray Record(const TLayer& L)
    {
        return WrittenBytes([&](TWriter& W) { L.Write(&W); });
    }
};

using Ids = std::vector<int32_t>;

// Next goes towards the front and wraps to the back, Prev the other way round. A field outside the
// layer is treated like null: Next then answers the back-most field a, Prev the front-most field
// c.
TEST_F(LayerFixture, NextAndPrevWrapAndAnswerNoneWhenEmpty)
{
    EXPECT_EQ(Layer.Next(nullptr), nullptr);
    EXPECT_EQ(Layer.Prev(nullptr), nullptr);
    TProbeFeld* a = Add();
    TProbeFeld* b = Add();
    TProbeFeld* c = Add();
    TProbeFeld outsider;
    const struct
    {
        const TFeldBasis* Akt;
        TFeldBasis* Next;
        TFeldBasis* Prev;
    } cases[] = {{a, b, c}, {b, c, a}, {c, a, b}, {&outsider, a, c}, {nullptr, a, c}};
    for (const auto& k : cases) {
        EXPECT_EQ(Layer.Next(k.Akt), k.Next);
        EXPECT_EQ(Layer.Prev(k.Akt), k.Prev);
    }
}

// The search starts just behind the current field if that field lies under the point, and wraps to
// the front after the back-most hit. At (60, 60) this gives front, middle, back, front, and the
// field at (500, 400) is passed over.
TEST_F(LayerFixture, RepeatedClicksOnAStackWalkFromFrontToBack)
{
    TProbeFeld* back = Add(0, 0);
    TProbeFeld* elsewhere = Add(500, 400);
    TProbeFeld* middle = Add(20, 20);
    TProbeFeld* front = Add(40, 40);
    (void)elsewhere;
    // Each click makes the hit field current.
    const struct
    {
        TFeldBasis* Akt;
        TFeldBasis* Hit;
        TFeldBasis* LastHit;
    } clicks[] = {
        {nullptr, front, nullptr}, {front, middle, front}, {middle, back, middle}, {back, front, back}};
    for (const auto& k : clicks) {
        // Preset to a field that is wrong for the first click, so a call that left the output
        // untouched would be noticed.
        TFeldBasis* last = middle;
        EXPECT_EQ(Layer.IsHit(60, 60, k.Akt, &last), k.Hit);
        EXPECT_EQ(last, k.LastHit);
    }
    // The current field away from the point: a plain search, the last hit cleared.
    TFeldBasis* last = middle;
    // The front field starts at (40, 40) and does not cover (30, 30), so being current has no
    // effect and the front-most field under the point wins.
    EXPECT_EQ(Layer.IsHit(30, 30, front, &last), middle);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(Layer.IsHit(990, 590, nullptr), nullptr);
}

TEST_F(LayerFixture, HitVariantsFilterByRegionAndKind)
{
    TProbeFeld* inA = Add(0, 0, &RegionA);
    TProbeFeld* inB = Add(0, 0, &RegionB);
    // Field positions count from the region's origin: 700 - 700 puts the field at page y 0, on top
    // of the one in RegionA. UpdateRect has to follow, because the position is written directly to
    // the member.
    inB->FPosY = -700; // both cover page point (50, 50)
    inB->UpdateRect();
    inA->SetFeldType(ftText);
    inB->SetFeldType(ftFlaeche);
    EXPECT_EQ(Layer.IsHit(50, 50, nullptr), inB);
    EXPECT_EQ(Layer.IsHit(50, 50, AsBereich(&RegionA), nullptr), inA);
    // The cast picks the overload that takes a region; a null region means no filter, so the
    // front-most field answers again.
    EXPECT_EQ(Layer.IsHit(50, 50, static_cast<const TLayoutBereich*>(nullptr), nullptr), inB);
    EXPECT_EQ(Layer.IsHit(50, 50, AsBereich(&RegionA), AsBereich(&RegionA), nullptr), inA);
    TFeldBasis* last = nullptr;
    // The current field is the only one that passes the filter, so the walk wraps round to it and
    // it is both the hit and the last hit.
    EXPECT_EQ(Layer.IsHit(50, 50, AsBereich(&RegionA), AsBereich(&RegionA), inA, &last), inA);
    EXPECT_EQ(last, inA);
    // Kinds are passed as a bit mask with one bit per TFeldType value. The mask is 64 bits wide,
    // hence the cast before the shift.
    EXPECT_EQ(Layer.IsHit(50, 50, uint64_t(1) << ftText, nullptr), inA);
    EXPECT_EQ(Layer.IsHit(50, 50, uint64_t(1) << ftFlaeche, inB), inB);
    // A hidden layer's fields still answer.
    Layer.SetSichtbar(false);
    EXPECT_EQ(Layer.IsHit(50, 50, nullptr), inB);
}

// A selected field steps past one unselected neighbour, but not past a selected one that is stuck
// at the end. Moving {0, 1, 3} down leaves fields 1 and 2 in place and takes 4 past 3: 1 2 4 3 5.
// Selecting {2, 3} moves the pair as a block past field 2: 1 3 4 2 5.
TEST_F(LayerFixture, MoveDownAndUpStepSelectedFieldsPastBlocksAtTheEnds)
{
    const struct
    {
        bool Down;
        std::vector<int> Selected; // z-indexes
        Ids Expected;
    } cases[] = {
        {true, {0, 1, 3}, {1, 2, 4, 3, 5}},  {true, {2, 3}, {1, 3, 4, 2, 5}},
        {true, {0, 1}, {1, 2, 3, 4, 5}},     {false, {3, 4}, {1, 2, 3, 4, 5}},
        {false, {0, 3, 4}, {2, 1, 3, 4, 5}}, {false, {1}, {1, 3, 2, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Selected));
        TLayer layer(nullptr, QStringLiteral("L"));
        for (int i = 0; i < 5; ++i) {
            TProbeFeld* f = Doc.Felder.Make(0, 0, AsBereich(&RegionA));
            // Fixed identifiers let the cases share one numbering, whatever number Make handed
            // out.
            f->SetID(i + 1);
            f->SetSelected(std::find(c.Selected.begin(), c.Selected.end(), i) != c.Selected.end());
            layer.AddFeld(f);
        }
        if (c.Down)
            layer.MoveDown(nullptr);
        else
            layer.MoveUp(nullptr);
        EXPECT_EQ(Order(layer), c.Expected);
        ExpectListInStep(layer);
        // DelFelder deletes the fields themselves, which the final check on Owned relies on.
        // Merely destroying a layer only detaches its fields.
        layer.DelFelder();
    }
    EXPECT_TRUE(Doc.Felder.Owned.empty());
}

// First means the back of the stack and Last the front. A field of no layer changes nothing and
// records nothing. MoveToLast on the front-most field keeps the order and still records a step,
// while MoveToNext on it records none.
TEST_F(LayerFixture, ArrangeCommandsRecordUndoOnlyWhenTheyCanMove)
{
    enum Op
    {
        First,
        Last,
        Prev,
        Next
    };
    const struct
    {
        Op Operation;
        int Index; // -1: a field of no layer
        size_t UndoSteps;
        Ids Expected;
    } cases[] = {
        {First, 0, 0, {1, 2, 3}},  {First, 2, 1, {3, 1, 2}}, {Last, 2, 1, {1, 2, 3}},
        {Last, 0, 1, {2, 3, 1}},   {Prev, 0, 0, {1, 2, 3}},  {Prev, 2, 1, {1, 3, 2}},
        {Prev, -1, 0, {1, 2, 3}},  {Next, 2, 0, {1, 2, 3}},  {Next, 0, 1, {2, 1, 3}},
        {First, -1, 0, {1, 2, 3}}, {Last, -1, 0, {1, 2, 3}}, {Next, -1, 0, {1, 2, 3}},
    };
    TProbeFeld outsider;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Operation << " " << c.Index);
        TLayer layer(nullptr, QStringLiteral("L"));
        for (int i = 0; i < 3; ++i)
            layer.AddFeld(Doc.Felder.Make(0, 0, AsBereich(&RegionA)));
        // Cleared after the setup, so that only steps recorded by the command itself are counted.
        Doc.Undo.Steps.clear();
        TFeldBasis* f = c.Index < 0 ? &outsider : layer.GetFeld(c.Index);
        const Ids before = Order(layer);
        switch (c.Operation) {
        case First:
            layer.MoveToFirst(f);
            break;
        case Last:
            layer.MoveToLast(f);
            break;
        case Prev:
            layer.MoveToPrev(f);
            break;
        case Next:
            layer.MoveToNext(f);
            break;
        }
        Ids expected;
        // The table holds 1-based positions in the old order, not identifiers. If the fields are
        // numbered 4, 5, 6, the entry {3, 1, 2} stands for 6, 4, 5.
        for (int32_t k : c.Expected)
            expected.push_back(before[size_t(k - 1)]);
        EXPECT_EQ(Order(layer), expected);
        ASSERT_EQ(Doc.Undo.Steps.size(), c.UndoSteps);
        if (c.UndoSteps) {
            EXPECT_EQ(Doc.Undo.Steps[0].Layer, &layer);
            EXPECT_TRUE(Doc.Undo.Steps[0].Flag);
        }
        ExpectListInStep(layer);
        layer.DelFelder();
    }
}

TEST_F(LayerFixture, HiddenAndNonPrintableLayers)
{
    std::string journal;
    for (int i = 0; i < 2; ++i) {
        auto* f = new TLogFeld(&journal);
        f->FBereich = AsBereich(&RegionA);
        // Registering the field gives it the identifier that the journal prints, here 1 and then
        // 2.
        Doc.Felder.Add(f);
        f->SetSelected(true);
        Layer.AddFeld(f);
    }
    // The printable flag matters only to Paint, and only while printing; alignment and move
    // bitmaps ignore it. A hidden layer reaches its fields through none of the three calls, which
    // leaves just the two separators.
    const struct
    {
        bool Sichtbar, Druckbar, Printing;
        const char* Expected;
    } cases[] = {
        {true, true, false, "P1P2|A1A2|M1M2"},
        {true, false, false, "P1P2|A1A2|M1M2"},
        {true, false, true, "|A1A2|M1M2"},
        {true, true, true, "P1P2|A1A2|M1M2"},
        {false, true, false, "||"},
    };
    TGPBitmap canvas(4, 4, PixelFormat32bppARGB);
    TMyGraphics g(&canvas);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        Layer.SetSichtbar(c.Sichtbar);
        Layer.SetDruckbar(c.Druckbar);
        TPaintContext context;
        context.IsPrinting = c.Printing;
        // The context lives for a single pass of the loop, so the new one must be set before each
        // Paint.
        g.SetPaintContext(&context);
        journal.clear();
        Layer.Paint(&g);
        journal += "|";
        float v[8] = {};
        Layer.GetAlignLines(0, 0, 0, 0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], nullptr);
        journal += "|";
        Layer.CreateMoveBitmaps(nullptr);
        EXPECT_EQ(journal, c.Expected);
    }
}

TEST_F(LayerFixture, PaintVariantsChooseFieldsByRegionKindAndCurrentField)
{
    std::string journal;
    TFlipBereiche bereiche;
    TFakeRegion both;
    bereiche.Both = AsBereich(&both);
    bereiche.Turned = AsBereich(&RegionB);
    bereiche.Journal = &journal;
    // The layer asks this shared service about regions. It points to a local object from here on
    // and has to be set back before the test ends.
    DesignServices().Bereiche = &bereiche;
    TFakeRegion* regions[] = {&RegionA, &RegionB, &RegionA, &RegionB, &RegionA};
    const TFeldType kinds[] = {ftText, ftFlaeche, ftFlaeche, ftText, ftText};
    std::vector<TLogFeld*> f;
    for (int i = 0; i < 5; ++i) {
        f.push_back(new TLogFeld(&journal));
        f.back()->FBereich = AsBereich(regions[i]);
        f.back()->SetFeldType(kinds[i]);
        Doc.Felder.Add(f.back());
        Layer.AddFeld(f.back());
    }
    // Field 2 is selected and field 3 is current. PaintBackground takes the unselected fields
    // behind the current one, which leaves field 1; PaintForeground takes those in front of it, 4
    // and 5. The Paint variants draw selected fields too.
    f[1]->SetSelected(true);
    TFeldBasis* akt = f[2];
    const TLayoutBereich* a = AsBereich(&RegionA);
    const TLayoutBereich* b = AsBereich(&RegionB);
    // Only the background and foreground calls pass through PaintFliped; the Paint variants show
    // no "~" for fields 2 and 4 in RegionB. The fourth case joins both filters: RegionB holds 2
    // and 4, and of these only 4 is a text field.
    const struct
    {
        std::function<void()> Paint;
        const char* Expected;
    } cases[] = {
        {[&] { Layer.Paint(nullptr, static_cast<const TLayoutBereich*>(nullptr)); }, "P1P2P3P4P5"},
        {[&] { Layer.Paint(nullptr, a); }, "P1P3P5"},
        {[&] { Layer.Paint(nullptr, bereiche.Both); }, "P1P2P3P4P5"},
        {[&] { Layer.Paint(nullptr, b, uint64_t(1) << ftText); }, "P4"},
        {[&] { Layer.PaintBackground(nullptr, nullptr, akt); }, "P1"},
        {[&] { Layer.PaintForeground(nullptr, nullptr, akt); }, "~P4P5"},
        {[&] { Layer.PaintForeground(nullptr, a, akt); }, "P5"},
    };
    for (const auto& c : cases) {
        journal.clear();
        c.Paint();
        EXPECT_EQ(journal, c.Expected);
    }
    akt = nullptr;
    journal.clear();
    Layer.PaintBackground(nullptr, nullptr, akt);
    Layer.PaintForeground(nullptr, nullptr, akt);
    EXPECT_EQ(journal, "P1P3~P4P5") << "no current field: all unselected ones behind";
    // The local service is about to go out of scope, so the shared pointer returns to the
    // fixture's own. The checks above are EXPECTs, which do not leave the test early, so a failed
    // one cannot skip this line.
    DesignServices().Bereiche = &Doc.Bereiche;
}

// Marker, 5, "Ebene 1", visible, not printable, 160, open, fields 1 and 2, end.
const QByteArray kGoldenLayer =
    QByteArray::fromHex("09 0205 0607456265 6e652031 09 08 03a000 08 09 0201 09 0202 08");

TEST_F(LayerFixture, RecordRoundTripsThroughGoldenBytes)
{
    Add();
    Add();
    Layer.SetLayerID(5);
    Layer.SetDruckbar(false);
    // Compared as spaced hex text, so a failure shows the differing bytes in readable form.
    EXPECT_EQ(Record(Layer).toHex(' '), kGoldenLayer.toHex(' '));

    QByteArray data = kGoldenLayer;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    // The constructor does not read the leading marker; the caller must consume it first, or the
    // fields of the record would be read one value too early.
    ASSERT_TRUE(reader.ReadBoolean());
    {
        // The loaded layer takes the fields over from the first.
        for (int32_t id : {1, 2})
            Layer.DelFeld(Doc.Felder.Find(id));
        // Loading passes over a field that still belongs to another layer. Without the DelFeld
        // calls before it, this layer would come out empty.
        TLayer loaded(nullptr, &reader);
        EXPECT_EQ(loaded.LayerID(), 5);
        EXPECT_EQ(loaded.Name(), "Ebene 1");
        EXPECT_TRUE(loaded.Sichtbar());
        EXPECT_FALSE(loaded.Druckbar());
        EXPECT_EQ(loaded.FrameHeight(), 160);
        EXPECT_FALSE(loaded.FrameClosed());
        EXPECT_EQ(Order(loaded), (Ids{1, 2}));
        EXPECT_EQ(Doc.Felder.Find(1)->Layer(), &loaded);
        ExpectListInStep(loaded);
        EXPECT_EQ(Record(loaded), kGoldenLayer);
    }
    EXPECT_EQ(Doc.Felder.Find(1)->Layer(), nullptr) << "a freed layer leaves no reference behind";
}

// Entries are judged one by one: 2 is loose and taken, 4 no longer exists, the second 2 is already
// in, 3 stays with Layer, and 1 was released before and is taken. The result is {2, 1}, in the
// order of the record.
TEST_F(LayerFixture, RecordSkipsDeletedDuplicateAndForeignFields)
{
    Add();                                     // 1, in Layer
    TProbeFeld* loose = Doc.Felder.Make(0, 0); // 2, in no layer
    Add();                                     // 3, in Layer
    TProbeFeld* gone = Doc.Felder.Make(0, 0);  // 4, deleted below
    Doc.Felder.Delete(gone);
    Layer.DelFeld(Doc.Felder.Find(1));
    // 2, deleted 4, 2 again, 3 of another layer, 1.
    const QByteArray bytes =
        QByteArray::fromHex("0203 06054e65756573 09 09 03a000 08 090202 090204 090202 090203 090201 08");
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    TLayer loaded(nullptr, &reader);
    // Skipped entries are still read up to the end marker, so whatever follows in a stream would
    // start at the right place.
    EXPECT_TRUE(reader.EndOfStream());
    EXPECT_EQ(Order(loaded), (Ids{2, 1}));
    EXPECT_EQ(loose->Layer(), &loaded);
    EXPECT_EQ(Order(Layer), (Ids{3}));
    EXPECT_EQ(Doc.Felder.Find(3)->Layer(), &Layer);
}

TEST_F(LayerFixture, DamagedRecordRaisesTheReadErrorAndLeavesNoReference)
{
    TProbeFeld* f = Doc.Felder.Make(0, 0); // 1
    // Cut off after the first entry: the end marker is missing.
    QByteArray data = QByteArray::fromHex("0203 0601 41 09 09 03a000 08 090201");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    EXPECT_THROW(TLayer(nullptr, &reader), EReadError);
    // Field 1 was read before the data ran out. C++ normally runs no destructor for an object
    // whose constructor throws, so the constructor itself has to leave the field without a
    // reference.
    EXPECT_EQ(f->Layer(), nullptr);
}

TEST_F(LayerFixture, RestoringFromIdentifiersKeepsOneLayerPerField)
{
    Add(); // 1
    Add(); // 2
    Add(); // 3
    TLayer other(nullptr, QStringLiteral("Andere"));
    other.AddFeld(Doc.Felder.Make(0, 0)); // 4
    Doc.Felder.Make(0, 0);                // 5, in no layer
    // Sorting accepts only a complete permutation of the present fields; a short list, a
    // duplicate, an unknown or a foreign identifier leaves the order as it was. Filling picks what
    // it can: from {5, 2, 2, 4, 99, 1} it drops the second 2, the foreign 4 and the unknown 99,
    // giving {5, 2, 1}.
    const struct
    {
        int Kind; // 0 sort, 1 fill
        Ids Input, Expected;
    } cases[] = {
        {0, {3, 1, 2}, {3, 1, 2}},  {0, {2, 1}, {1, 2, 3}},    {0, {1, 1, 2}, {1, 2, 3}},
        {0, {1, 2, 99}, {1, 2, 3}}, {0, {1, 2, 4}, {1, 2, 3}}, {1, {5, 2, 2, 4, 99, 1}, {5, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Input));
        // Puts the layer back to the same start, since the cases share it.
        Layer.UpdateFelder({1, 2, 3});
        if (c.Kind == 0)
            Layer.UpdateFelderSort(c.Input);
        else
            Layer.UpdateFelder(c.Input);
        EXPECT_EQ(Order(Layer), c.Expected);
        ExpectListInStep(Layer);
        EXPECT_EQ(Order(other), (Ids{4}));
        for (int32_t id : c.Expected)
            EXPECT_EQ(Doc.Felder.Find(id)->Layer(), &Layer);
    }
    // Dropped by the last restore: no layer.
    EXPECT_EQ(Doc.Felder.Find(3)->Layer(), nullptr);
    // InsertFeld refuses a field of another layer as well as one that is already here, so neither
    // call changes the order.
    Layer.InsertFeld(Doc.Felder.Find(4), 0);
    Layer.InsertFeld(Doc.Felder.Find(1), 0);
    EXPECT_EQ(Order(Layer), (Ids{5, 2, 1}));
    // Unknown and repeated identifiers are dropped, leaving 2 and 5. The selection keeps the order
    // of the input: 2 comes first although 5 lies further back in the layer.
    Layer.UpdateSelFelder({2, 99, 2, 5});
    ASSERT_EQ(Layer.SelFelder().Count(), 2);
    EXPECT_EQ(Layer.SelFelder().Items(0)->ID(), 2);
}

TEST_F(LayerFixture, PanelListFollowsEveryChangeOfTheOrder)
{
    TProbeFeld* a = Add();
    TProbeFeld* b = Add();
    TProbeFeld* c = Doc.Felder.Make(0, 0, AsBereich(&RegionA));
    // Selected before it joins the layer, so the list entry has to take the selection over when it
    // is created.
    c->SetSelected(true);
    TProbeFeld* d = Doc.Felder.Make(0, 0, AsBereich(&RegionA));
    TLayer other(nullptr, QStringLiteral("Andere"));
    // The steps build on one another and cannot be reordered. AddFeld with a second field inserts
    // directly behind that field: c before a gives {3, 1, 2}. The last step shows that AddFeld
    // takes a field away from its old layer, where InsertFeld would refuse it.
    const struct
    {
        std::function<void()> Step;
        Ids Expected;
    } steps[] = {
        {[&] { Layer.AddFeld(c, a); }, {3, 1, 2}},
        {[&] { Layer.InsertFeld(d, 1); }, {3, 4, 1, 2}},
        {[&] { Layer.InsertFeld(d, 0); }, {3, 4, 1, 2}},
        {[&] { Layer.MoveToFirst(b); }, {2, 3, 4, 1}},
        {[&] { Layer.MoveToNext(c); }, {2, 4, 3, 1}},
        {[&] { Layer.DelFeld(a); }, {2, 4, 3}},
        {[&] { Layer.AddFeld(a, c); }, {2, 4, 1, 3}},
        {[&] {
             c->SetSelected(false);
             Layer.SelectFeld(c);
         },
         {2, 4, 1, 3}},
        {[&] { Doc.Felder.Delete(d); }, {2, 1, 3}},
        {[&] { other.AddFeld(b); }, {1, 3}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::PrintToString(s.Expected));
        s.Step();
        EXPECT_EQ(Order(Layer), s.Expected);
        ExpectListInStep(Layer);
    }
    EXPECT_EQ(b->Layer(), &other);
    EXPECT_EQ(Order(other), (Ids{2}));
    ExpectListInStep(other);
}

TEST_F(LayerFixture, DragAndDropInsideAndBetweenLayers)
{
    for (int i = 0; i < 5; ++i)
        Add(); // 1 (back) .. 5 (front); list: 5 4 3 2 1
    TLayer other(nullptr, QStringLiteral("Andere"));
    other.AddFeld(Doc.Felder.Make(0, 0)); // 6
    other.AddFeld(Doc.Felder.Make(0, 0)); // 7
    // Marks list entries only and leaves the fields' own selection alone, because a drag takes its
    // fields from the list.
    auto select = [](TLayer& L, Ids ListIds) {
        TFakeListBox& list = TFakeLayerDocument::ListOf(L);
        for (auto& e : list.Entries)
            e.Selected = std::find(ListIds.begin(), ListIds.end(), e.Feld->ID()) != ListIds.end();
        return &list;
    };
    // InsertIdx is a stack index counted before the dragged fields are taken out, and -1 means the
    // front. Dragging 5 and 1 to index 3 aims at field 4; without them the rest is {2, 3, 4}, and
    // they land behind 4 in their old relative order: {2, 3, 1, 5, 4}.
    const struct
    {
        bool FromOther;
        Ids Selected;
        int32_t InsertIdx;
        Ids Expected, ExpectedOther;
    } cases[] = {
        {false, {4, 2}, -1, {1, 3, 5, 2, 4}, {6, 7}}, {false, {4, 2}, 0, {2, 4, 1, 3, 5}, {6, 7}},
        {false, {5, 1}, 3, {2, 3, 1, 5, 4}, {6, 7}},  {true, {7, 6}, 1, {1, 6, 7, 2, 3, 4, 5}, {}},
        {true, {6}, -1, {1, 2, 3, 4, 5, 6}, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Selected));
        Layer.UpdateFelder({1, 2, 3, 4, 5});
        other.UpdateFelder({6, 7});
        Doc.Undo.Steps.clear();
        if (c.FromOther)
            Layer.MoveFelder(&other, select(other, c.Selected), c.InsertIdx);
        else
            Layer.MoveFelder(select(Layer, c.Selected), c.InsertIdx);
        EXPECT_EQ(Order(Layer), c.Expected);
        EXPECT_EQ(Order(other), c.ExpectedOther);
        // A move inside one layer records a single undo step; a move between layers records none
        // here.
        EXPECT_EQ(Doc.Undo.Steps.size(), c.FromOther ? 0u : 1u);
        for (int32_t id : c.Expected)
            EXPECT_EQ(Doc.Felder.Find(id)->Layer(), &Layer);
        ExpectListInStep(Layer);
        ExpectListInStep(other);
        // Releases the fields from both layers, because UpdateFelder takes only fields that no
        // other layer holds.
        Layer.UpdateFelder({});
        other.UpdateFelder({});
    }
}

TEST_F(LayerFixture, TakingOverAndCopyingTheFieldsOfAnotherLayer)
{
    Add(); // 1
    TLayer other(nullptr, QStringLiteral("Andere"));
    TProbeFeld* selected = Doc.Felder.Make(100, 200, AsBereich(&RegionA)); // 2
    selected->SetSelected(true);
    other.AddFeld(selected);
    other.AddFeld(Doc.Felder.Make(0, 0, AsBereich(&RegionA))); // 3

    Layer.CopySelFields(&other);
    ASSERT_EQ(Order(Layer), (Ids{1, 4}));
    // The copy is shifted by -1 in both directions, from (100, 200) to (99, 199), and becomes the
    // front-most field. It gets a new identifier, 4, and the source stays in its layer.
    EXPECT_FLOAT_EQ(Layer.Last()->PosX(), 99);
    EXPECT_FLOAT_EQ(Layer.Last()->PosY(), 199);
    Layer.CopyFields(&other);
    EXPECT_EQ(Order(Layer), (Ids{1, 4, 5, 6}));
    Layer.UpdateFelder({1});

    // With false the fields taken over go behind the present ones and keep their order: 2 and 3 in
    // front of 1 in the index order.
    Layer.MoveFelder(&other, false);
    EXPECT_EQ(Order(Layer), (Ids{2, 3, 1}));
    EXPECT_EQ(other.Count(), 0);
    ExpectListInStep(other);
    ExpectListInStep(Layer);
    other.MoveFelder(&Layer, true);
    EXPECT_EQ(Order(other), (Ids{2, 3, 1}));
    EXPECT_EQ(selected->Layer(), &other);
    ExpectListInStep(other);
}

TEST_F(LayerFixture, InspectorNodesAndSelectionMirrors)
{
    Doc.Felder.TypeNodes = true;
    TProbeFeld* f = Doc.Felder.Make(123.4f, 56.7f, AsBereich(&RegionA));
    f->SetFeldType(ftFlaeche);
    f->SetSelected(true);
    Layer.AddFeld(f);
    ASSERT_EQ(Doc.Inspector.Nodes.size(), 1u);
    const TFakeInspector::TNode& node = *Doc.Inspector.Nodes[0];
    EXPECT_EQ(f->InspektorNode(), &node);
    EXPECT_EQ(node.Parent, Doc.Felder.GetTypeNode(ftFlaeche));
    // The inspector shows a tenth of the stored value with a decimal comma: 123.4 becomes 12,34.
    EXPECT_EQ(node.Text, "Position: 12,34 / 5,67");
    EXPECT_EQ(node.Data, f);
    EXPECT_TRUE(node.Selected);
    EXPECT_EQ(node.Image, 0);

    // Baseline for the check after UpdateInspektorNode: deselecting, selecting and updating the
    // node together may add exactly one repaint of the list.
    const int repaints = TFakeLayerDocument::ListOf(Layer).Repaints;
    f->SetSelected(false);
    f->Deselect();
    EXPECT_FALSE(node.Selected);
    // An unselected field shows its region's image, a selected one image 0.
    EXPECT_EQ(node.Image, RegionA.ImageIndex);
    EXPECT_FALSE(TFakeLayerDocument::ListOf(Layer).Selected(0));
    EXPECT_FALSE(Doc.Preview.Invalidated.empty());
    f->SetSelected(true);
    f->Select(true);
    EXPECT_TRUE(node.Selected);
    EXPECT_EQ(node.SelectedImage, 0);
    EXPECT_TRUE(TFakeLayerDocument::ListOf(Layer).Selected(0));
    f->UpdateInspektorNode();
    EXPECT_EQ(TFakeLayerDocument::ListOf(Layer).Repaints, repaints + 1);

    TProbeFeld* front = Doc.Felder.Make(0, 0, AsBereich(&RegionA));
    Layer.AddFeld(front);
    // Nodes already exist at this point, so only the increase counts: one new node for each of the
    // two fields.
    const size_t before = Doc.Inspector.Nodes.size();
    Layer.FillInspektorTree();
    ASSERT_EQ(Doc.Inspector.Nodes.size(), before + 2);
    EXPECT_EQ(Doc.Inspector.Nodes[before]->Data, front) << "front-most first";
    EXPECT_EQ(Doc.Inspector.Nodes[before + 1]->Data, f);
}

TEST_F(LayerFixture, StatusZoomQueueAndPanelState)
{
    Add();
    Add();
    EXPECT_EQ(Layer.StatusText(), "Layer ~Ebene 1~ mit 2 Objekten ausgewählt.");
    TThreadFiFoList<TFeldBasis> queue;
    Layer.FillZoomList(queue);
    // The second fill must not queue a field twice, so the count stays at 2. The back-most field
    // comes out first.
    Layer.FillZoomList(queue);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Get(), Layer.First());

    EXPECT_FALSE(Layer.Active());
    Layer.SetActive(true);
    EXPECT_TRUE(Layer.Active());
    const int repaints = Doc.Preview.Repaints;
    // A new layer is visible and printable, so these two calls change nothing.
    Layer.SetSichtbar(true);
    Layer.SetDruckbar(true);
    EXPECT_EQ(Doc.Preview.Repaints, repaints) << "unchanged values repaint nothing";
    Layer.SetSichtbar(false);
    EXPECT_EQ(Doc.Preview.Repaints, repaints + 1);

    // Without a panel factory a layer has no panel, and every panel call does nothing.
    SetFraLayerFactory({});
    // Frame() is null for this layer, so the calls below must cope without a panel while the field
    // list itself keeps working.
    TLayer bare(nullptr, QStringLiteral("Ohne"));
    EXPECT_EQ(bare.Frame(), nullptr);
    TProbeFeld* f = Doc.Felder.Make(0, 0, AsBereich(&RegionA));
    bare.AddFeld(f);
    bare.SelectFeld(f);
    bare.UpdateFrame();
    bare.SetActive(true);
    // Without a panel the layer reports inactive even after SetActive(true).
    EXPECT_FALSE(bare.Active());
    bare.DelFeld(f);
    EXPECT_EQ(bare.Count(), 0);
}

} // namespace

} // namespace LayerTest
