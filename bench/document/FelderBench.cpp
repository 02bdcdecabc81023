// The field list of a document of 5,000 area fields on two regions: its section written and
// read back, and 5,000 lookups by identifier in a random order. Prints records or lookups per
// second; the main prints peak memory.
#include "document/DesignState.h"
#include "document/FeldFlaeche.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "foundation/Filer.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Each benchmark builds its own TDocument, which installs its field list and region service in the
// global design services and then fills the list. Because those services are global, only one
// TDocument can be in use at a time. Building happens ahead of the timed loop, so the loops
// measure just the writing, reading or finding. Writing and reading share Section(), which
// serialises the list into a byte array and also serves as the reference for the read check.
constexpr int kFields = 5'000;

// Two regions of one page, looked up by their stored reference.
class TTwoBereiche final : public TBereichService
{
public:
    TTwoBereiche(TLayoutBereich* A, TLayoutBereich* B) : FA(A), FB(B) {}

    TGPRectF PaintRect(const TLayoutBereich* B) const override { return B->PaintRect(); }
    TGPRectF BereichRect(const TLayoutBereich* B) const override { return B->BereichRect(); }
    TGPRectF InnerRect(const TLayoutBereich* B) const override { return B->InnerRect(); }
    TLayoutBasisSeite* Seite(const TLayoutBereich*) const override { return nullptr; }
    int32_t ImageIndex(const TLayoutBereich*) const override { return 0; }
    // Must stay the inverse of GetBereich: FB is stored as type 1 and anything else as 0, so a
    // field on the second region gets that region back after reading.
    void StoreRef(const TLayoutBereich* B, int32_t& BlattArt, int32_t& SeitenIdx,
                  int32_t& BereichTyp) const override
    {
        BlattArt = 0;
        SeitenIdx = 0;
        BereichTyp = B == FB ? 1 : 0;
    }
    TLayoutBereich* GetBereich(int32_t BlattArt, int32_t SeitenIdx, int32_t BereichTyp) const override
    {
        if (BlattArt != 0 || SeitenIdx != 0)
            return nullptr;
        return BereichTyp == 0 ? FA : BereichTyp == 1 ? FB : nullptr;
    }
    // Ignores the number and answers with the first region.
    TLayoutBereich* GetBereichAlt(int32_t) const override { return FA; }

private:
    TLayoutBereich* FA;
    TLayoutBereich* FB;
};

struct TDocument
{
    TLayoutBereich A{0, nullptr, -1, QString(), QStringLiteral("Etikett 1")};
    TLayoutBereich B{1, nullptr, -1, QString(), QStringLiteral("Etikett 2")};
    TTwoBereiche Bereiche{&A, &B};
    // Declared after the regions and therefore destroyed before them, as its fields point to them.
    TQorFelder Felder{nullptr};

    TDocument()
    {
        A.SetDefault(1000, 600, 30, 20);
        B.SetDefault(1000, 600, 30, 20);
        DesignServices() = TDesignServices{&Felder, &Bereiche, nullptr, nullptr};
        for (int i = 0; i < kFields; ++i) {
            auto* f = new TFeldFlaeche();
            f->SetBereich(i % 2 ? &B : &A);
            f->SetPosX(float(i % 50) * 18);
            // The grid has 50 columns and 30 rows at a pitch of 18, so it repeats after 1,500
            // fields: field 1,510 lands on field 10, at X 180 and Y 0.
            f->SetPosY(float(i / 50 % 30) * 18);
            f->SetWidth(16);
            f->SetHeight(16);
            f->SetDoOuterFill(i % 3 == 0);
            // No identifier is set here; BM_FindFelder relies on the list numbering the fields 1
            // to 5,000.
            Felder.Add(f);
        }
    }
    ~TDocument()
    {
        // The fields go while the services are still installed and both regions still exist.
        Felder.ClearList();
        DesignServices() = TDesignServices{};
    }

    QByteArray Section() const
    {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        TWriter writer(&buffer);
        Felder._Write(&writer);
        // Without the flush, bytes still held by the writer would be missing from the result.
        writer.FlushBuffer();
        return out;
    }
};

void RecordCounter(benchmark::State& state, qsizetype Bytes)
{
    state.SetItemsProcessed(state.iterations() * kFields);
    state.SetBytesProcessed(state.iterations() * int64_t(Bytes));
    state.counters["records/s"] =
        benchmark::Counter(double(state.iterations()) * kFields, benchmark::Counter::kIsRate);
}

void BM_WriteFelder(benchmark::State& state)
{
    TDocument doc;
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = doc.Section();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    RecordCounter(state, size);
}

void BM_ReadFelder(benchmark::State& state)
{
    TDocument doc;
    QByteArray bytes = doc.Section();
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        doc.Felder._Read(&reader);
    }
    // Every iteration reads into the same list, so the count matches only if reading replaces the
    // fields instead of appending them.
    if (doc.Felder.GetCount() != kFields || doc.Section() != bytes)
        state.SkipWithError("the section read back differs");
    RecordCounter(state, bytes.size());
}

void BM_FindFelder(benchmark::State& state)
{
    TDocument doc;
    std::vector<int32_t> ids(kFields);
    std::iota(ids.begin(), ids.end(), 1);
    // The fixed seed gives the same lookup order on each run, which keeps results comparable.
    std::shuffle(ids.begin(), ids.end(), std::mt19937(13));
    for (auto _ : state) {
        for (int32_t id : ids)
            if (doc.Felder.Find(id)->ID() != id)
                state.SkipWithError("wrong field found");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFields);
    state.counters["finds/s"] =
        benchmark::Counter(double(state.iterations()) * kFields, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_WriteFelder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFelder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindFelder)->Unit(benchmark::kMicrosecond)->UseRealTime();
