// Shape benchmarks: shape records written and read per second (one outline of
// 200 parts), the path plus inner contour of a 100 x 50 mm field per second, the
// forms 1 to 158 built per second, the time to build all 438 thumbnails, the composed catalogue
// entries parsed per second, and the time to build the fill editor with its shape page.
// Prints items_per_second and peak memory.
#include "../BenchSupport.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtThumbnails.h"
#include "shapes/catalogue/ShapeCatalogue.h"
#include "fills/Fuellungen.h"
#include "fills/ui/FuellungDlg.h"
#include "fields/PassepartoutFormen.h"

#include <QtWidgets/QApplication>

#include <QtCore/QBuffer>

#include <cmath>
#include <memory>

namespace {

// 200 parts around a circle, lines and cubics in turn.
std::unique_ptr<TGPExtPolygons> MakeShape()
{
    auto shape = std::make_unique<TGPExtPolygons>();
    auto p = std::make_unique<TGPExtPolygon>(shape.get());
    constexpr int n = 200;
    auto at = [](double k, double r) {
        const double a = k * 2 * M_PI / n;
        return TGPPointF{float(0.5 + r * std::cos(a)), float(0.5 + r * std::sin(a))};
    };
    for (int k = 0; k < n; ++k) {
        if (k % 2 == 0)
            p->AddLine(at(k, 0.5), at(k + 1, 0.5));
        else
            p->AppendPart(std::make_unique<TGPPolyBezier4Part>(at(k, 0.5), at(k + 0.33, 0.45),
                                                               at(k + 0.66, 0.45), at(k + 1, 0.5), p.get()));
    }
    p->CloseFigure();
    shape->AppendPolygon(std::move(p));
    return shape;
}

QByteArray Record(const TGPExtPolygons& shape)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    TWriter writer(&out);
    shape.Write(writer);
    writer.FlushBuffer();
    return bytes;
}

void BM_ShapeRecordWrite(benchmark::State& state)
{
    const auto shape = MakeShape();
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        TWriter writer(&out);
        shape->Write(writer);
        writer.FlushBuffer();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("target: none set");
}
BENCHMARK(BM_ShapeRecordWrite);

void BM_ShapeRecordRead(benchmark::State& state)
{
    QByteArray bytes = Record(*MakeShape());
    TGPExtPolygons shape;
    for (auto _ : state) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        shape.Read(reader);
        benchmark::DoNotOptimize(shape.Polygons(0));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("target: none set");
}
BENCHMARK(BM_ShapeRecordRead);

// A field of 100 x 50 mm in tenths of a millimetre, its outline and its text distance contour.
void BM_ShapePathAndInnerPath(benchmark::State& state)
{
    const auto shape = MakeShape();
    const TGPRectF field{0, 0, 1000, 500};
    for (auto _ : state) {
        TGPGraphicsPath path, inner;
        shape->GetPath(&path, field);
        shape->GetInnerPath(&path, &inner, field, 20);
        benchmark::DoNotOptimize(inner.GetPointCount());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("target: none set");
}
BENCHMARK(BM_ShapePathAndInnerPath);

// Every geometric form built as the first outline of a shape, with its path.
void BM_GeometricFormsBuilt(benchmark::State& state)
{
    int64_t forms = 0;
    for (auto _ : state) {
        for (int32_t form = 1; form <= 158; ++form) {
            TGPExtPolygons shape{TGPExtShapeForm(form)};
            benchmark::DoNotOptimize(shape.Polygons(0));
        }
        forms += 158;
    }
    state.SetItemsProcessed(forms);
    state.SetLabel("forms per second; target: none set");
}
BENCHMARK(BM_GeometricFormsBuilt);

// The start-up's thumbnails of all 438 forms; one iteration is one whole set.
void BM_ThumbnailsAtStart(benchmark::State& state)
{
    for (auto _ : state) {
        TGPPolygonBitmaps thumbnails;
        benchmark::DoNotOptimize(thumbnails.Bitmap(438));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("sets of 438 per second; target: none set, start-up should not visibly slow down");
}
BENCHMARK(BM_ThumbnailsAtStart)->Unit(benchmark::kMillisecond);

// The passe-partout catalogue with all its entries and pictures; one iteration is one catalogue.
void BM_PassepartoutPictures(benchmark::State& state)
{
    for (auto _ : state) {
        TPassepartoutFormen catalogue;
        benchmark::DoNotOptimize(catalogue.GetForm(pptSchild33));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("catalogues per second; target: none set");
}
BENCHMARK(BM_PassepartoutPictures)->Unit(benchmark::kMillisecond);

// The composed catalogue entries (432 and 434) made again from their pieces; one item is one entry.
void BM_ComposedEntriesParsed(benchmark::State& state)
{
    std::vector<TCatalogueEntry> entries;
    for (int32_t form : {432, 434})
        if (const TCatalogueTemplate* t = CatalogueTemplate(form))
            entries.push_back(t->Entry);
    for (auto _ : state) {
        state.PauseTiming();
        for (const TCatalogueEntry& e : entries) {
            UnregisterCatalogueEntry(e.Form);
            RegisterCatalogueEntry(e);
        }
        state.ResumeTiming();
        for (const TCatalogueEntry& e : entries)
            benchmark::DoNotOptimize(CatalogueTemplate(e.Form));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(entries.size()));
    state.SetLabel("entries per second; target: none set");
}
BENCHMARK(BM_ComposedEntriesParsed)->Unit(benchmark::kMicrosecond);

// The fill editor built from nothing, its shape page with the form grid included; closed at once.
void BM_FillEditorWithShapePage(benchmark::State& state)
{
    TDlgFuellung::RunModal = [](TDlgFuellung*) { return 0; };
    TFillInfo fill(true, frtReadFirst);
    for (auto _ : state) {
        TDlgFuellung::ExecuteDlg(&fill, nullptr);
        TDlgFuellung::FreeInstance();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("editors per second; target: none set");
}
BENCHMARK(BM_FillEditorWithShapePage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeGdiPStuff();
    InitializeShapeModel();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FinalizeShapeModel();
    FinalizeGdiPStuff();
    PrintPeakMemory();
    return 0;
}
