// Layout file: a layout of 1,000 fields (text fields with effects, area fields with gradients and
// outlines, ten pictures shared through the picture cache), variables and a data source. Prints
// the save time with and without the preview picture, the load time, the file size and peak memory.
#include "foundation/Filer.h"
#include "app/LayoutDatei.h"
#include "document/QorDocument.h"
#include "app/ProgOptionen.h"
#include "document/DesignState.h"
#include "document/FeldFlaeche.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageCache.h"
#include "pictures/ImageInfos.h"
#include "document/EtikettenBlatt.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include "../BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A picture held in the picture cache; its record names the entry.
class TBenchImage : public TImageInfos
{
public:
    // An object that never received a picture has no entry to remove.
    ~TBenchImage() override
    {
        if (FImage)
            ImageCache().RemoveImage(FImage);
    }
    // The cast is unchecked, so Source must be a TBenchImage. The factory that TDokument installs
    // creates no other type.
    void Assign(const TImageInfos& Source) override
    {
        FImage = TMemoryImage::Clone(static_cast<const TBenchImage&>(Source).FImage);
    }
    bool GetEmpty() const override { return !FImage; }
    void LoadFromFile(const QString&) override {}
    void Paint(TMyGraphics*, const TGPRectF&, bool) override {}
    // Must read exactly what Write puts out through WriteID, or the values after it in the stream
    // would be misread.
    void Read(TReader& Reader, int32_t Fv, bool, bool) override { FImage = ImageCache().GetBild(Reader, Fv); }
    void ReadBis35(TReader& Reader, int32_t Fv, bool P, bool V) override { Read(Reader, Fv, P, V); }
    void Write(TWriter& Writer) const override { TMemoryImage::WriteID(Writer, FImage.get()); }
    QString Pfad() const override { return {}; }
    void SetPfad(const QString&) override {}
    TMemoryImagePtr FImage;
};

// Keeps the label sheets in memory. The default sheet has a label of 1000 x 700, which is large
// enough for the field grid of TDokument::Build.
class TBenchKatalog : public TEtikettenKatalog
{
public:
    TBenchKatalog()
    {
        FDefault.FEtikett1->FBreite = 1000;
        FDefault.FEtikett1->FHoehe = 700;
    }
    std::unique_ptr<TEtikettenBlatt> NeuesBlatt() override { return std::make_unique<TEtikettenBlatt>(); }
    // Takes ownership and appends without searching for an equal sheet. The returned pointer stays
    // valid when the vector grows, because only the unique_ptr moves and not the sheet.
    TEtikettenBlatt* FindOrAdd(std::unique_ptr<TEtikettenBlatt> Blatt) override
    {
        FBlaetter.push_back(std::move(Blatt));
        return FBlaetter.back().get();
    }
    // The method is const but its result is not, hence the cast; callers get the catalogue's own
    // sheet, not a copy.
    TEtikettenBlatt* DefaultBlatt() const override { return const_cast<TEtikettenBlatt*>(&FDefault); }

private:
    TEtikettenBlatt FDefault;
    std::vector<std::unique_ptr<TEtikettenBlatt>> FBlaetter;
};

// Answers the dialogs without showing anything, so a run never waits for input: a save gets the
// path in Ziel, the other dialogs return 0.
class TBenchHost : public TLayoutDateiHost
{
public:
    bool MitVorschau = true;
    QString Ziel;
    int32_t ShowDialog(TLayoutDialog, const QStringList&) override { return 0; }
    bool ExecuteSaveDialog(const QString&, const QString&, QString& FileName) override
    {
        FileName = Ziel;
        return true;
    }
    int32_t ExecuteOpenDialog(bool, bool, QString&) override { return 0; }
    // With MitVorschau off nothing is painted here, so the difference between the two BM_Save
    // cases is the cost of drawing the preview.
    void PaintPreview(TMyGraphics* Graphics, TLayoutBereich* Bereich, const TQorLayout* Layout) override
    {
        if (MitVorschau)
            TLayoutDateiHost::PaintPreview(Graphics, Bereich, Layout);
    }
};

// The one document that all measurements share. Members are destroyed in reverse order, so Host
// and Katalog, declared first, outlive Datei and Layout, which work with them.
struct TDokument
{
    QTemporaryDir Dir;
    TBenchKatalog Katalog;
    TBenchHost Host;
    TSeitenService Seiten;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    std::unique_ptr<TQorFelder> Felder;
    std::unique_ptr<TLayoutDatei> Datei;
    std::vector<TBenchImage> Bilder = std::vector<TBenchImage>(10);
    QString Datei1;

    TDokument()
    {
        InitializeGdiPStuff();
        SetEtikettenKatalog(&Katalog);
        SetSeriendruckInfo(&SDInfo());
        SetVariablen(&VarListe());
        SetImageInfosFactory([] { return std::make_unique<TBenchImage>(); });
        DesignServices().Pages = &Seiten;
        // Bereiche is constructed from Layout, so Layout has to exist first; both are registered
        // globally before Datei is created.
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices().Bereiche = Bereiche.get();
        SetLayout(Layout.get());
        Felder = std::make_unique<TQorFelder>(nullptr);
        SetFelder(Felder.get());
        ProgOptionen().LayoutPath = Dir.path() + QLatin1Char('/');
        Datei = std::make_unique<TLayoutDatei>(Host, TQorDocument::Current());
        Datei->NewLayout();
        Datei1 = Dir.path() + QStringLiteral("/Bench.kvl");
        Host.Ziel = Datei1;
        // Comes last because it takes the page, area and first layer from the layout that
        // NewLayout has set up.
        Build();
    }

    void Build()
    {
        TLayoutSeite* Seite = Layout->GetEtikett1();
        Seiten.SetAktSeite(Seite);
        TLayers::SetAktLayers(Seite->Layers());
        TLayoutBereich* B = Layout->GetLayoutEtikett1();
        TLayer* Ebene = Seite->Layers()->GetLayer(0);
        for (int32_t I = 0; I < 10; ++I) {
            QImage Image(64, 48, QImage::Format_RGB32);
            // Each picture has its own colour, so the ten PNGs differ and cannot count as one
            // picture. Picture 3 is (60, 100, 195).
            Image.fill(qRgb(20 * I, 100, 255 - 20 * I));
            QByteArray Png;
            QBuffer Out(&Png);
            Out.open(QIODevice::WriteOnly);
            Image.save(&Out, "PNG");
            Bilder[size_t(I)].FImage = ImageCache().AddImage(Png, 64, 48);
        }
        for (int32_t I = 0; I < 1000; ++I) {
            // The fields form 40 columns and 25 rows, 20 apart, and overlap. Field 999 sits at
            // column 39, row 24, so at offset (780, 480). The furthest edges are 960 and 560 from
            // the corner, within the 1000 x 700 label.
            const float X = B->PaintRect().X + float(I % 40) * 20;
            // The division is done in integers before the conversion, so all fields of a row get
            // the same Y.
            const float Y = B->PaintRect().Y + float(I / 40) * 20;
            if (I % 2 == 0) {
                auto* T = new TFeldText();
                T->SetBereich(B);
                T->SetPosX(X);
                T->SetPosY(Y);
                T->SetWidth(200);
                T->SetHeight(40);
                T->SetText(QStringLiteral("Artikel %1 mit Schatten").arg(I));
                Ebene->AddFeld(T);
            } else {
                auto* F = new TFeldFlaeche();
                F->SetBereich(B);
                F->SetPosX(X);
                F->SetPosY(Y);
                F->SetWidth(120);
                F->SetHeight(80);
                F->SetDoOuterFill(true);
                // Holds for 1, 11, 21 and so on: 100 of the 500 area fields show a picture, the
                // other 400 a gradient. The tens digit picks the picture, so field 231 uses
                // picture 3 and each picture serves ten fields.
                if (I % 10 == 1) {
                    F->InnerFill()->ChangeBGTo(TFillImage(&Bilder[size_t(I / 10 % 10)]));
                    F->InnerFill()->SetDoFill(true);
                } else {
                    F->InnerFill()->Reset(bfVert, 0xFFFF0000, 0xFF0000FF, true);
                }
                Ebene->AddFeld(F);
            }
        }
        for (int32_t I = 0; I < 20; ++I)
            VarListe().Add(
                std::make_unique<TVarKonstateText>(QStringLiteral("Var%1").arg(I), QStringLiteral("Wert")));
        SDInfo().SetFileType(sdft_None);
        SDInfo().SetUseFilter(true);
        SDInfo().SetCompFldIdx(1, 0);
        SDInfo().SetCompValue(1, QStringLiteral("Müller"));
    }
};

// Built on the first call and then reused. That call must come after QGuiApplication exists, which
// main ensures.
TDokument& Dokument()
{
    static TDokument D;
    return D;
}

void BM_Save(benchmark::State& State)
{
    TDokument& D = Dokument();
    D.Host.MitVorschau = State.range(0) != 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(D.Datei->SaveLayout(true));
    State.counters["bytes"] = double(QFile(D.Datei1).size());
}

// Saves first, so the file has its preview even when the save case without one ran before. The
// file is read once and each pass loads from memory, which keeps the disk out of the timing.
void BM_Load(benchmark::State& State)
{
    TDokument& D = Dokument();
    D.Host.MitVorschau = true;
    D.Datei->SaveLayout(true);
    const QByteArray Bytes = [&] {
        QFile F(D.Datei1);
        F.open(QIODevice::ReadOnly);
        return F.readAll();
    }();
    TLayoutFehler Fehler = lfKeinFehler;
    for (auto _ : State) {
        QByteArray Data = Bytes;
        QBuffer In(&Data);
        In.open(QIODevice::ReadOnly);
        Fehler = D.Datei->ReadLayoutStream(&In);
        benchmark::DoNotOptimize(Fehler);
    }
    State.counters["fields"] = double(GetFelder()->GetCount());
    // Checks the last pass only. A count of 1000 also shows that loading replaces the fields; if
    // it added to them, the count would grow with each pass.
    if (Fehler != lfKeinFehler || GetFelder()->GetCount() != 1000)
        State.SkipWithError("the layout did not read back whole");
}

// Wall time is used because saving writes a file, and CPU time would leave out the waiting.
BENCHMARK(BM_Save)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable when the application object is created, so it must be set before
    // that; no display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    // Removes the options it knows from argv, so whatever is left is unknown and ends the run
    // before the document is built.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TDokument& D = Dokument();
    D.Datei->SaveLayout(true);
    std::printf("layout file: %d fields, %d pictures in the cache, %lld bytes\n", GetFelder()->GetCount(),
                ImageCache().Count(), static_cast<long long>(QFile(D.Datei1).size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The figure asked for, as the two benchmarks measure it: a save with the preview picture of a
    // document painted before, plus a load; median of three.
    D.Host.MitVorschau = true;
    std::vector<double> Runden, Saves, Loads;
    const auto Ms = [](auto T0) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - T0).count();
    };
    for (int32_t I = 0; I < 3; ++I) {
        // Not timed: the load of the previous round has replaced the fields, and this save paints
        // the new ones once before the clock starts.
        D.Datei->SaveLayout(true);
        auto T0 = std::chrono::steady_clock::now();
        D.Datei->SaveLayout(true);
        double Summe = Ms(T0);
        Saves.push_back(Summe);
        // Reading the file falls between the two timed parts and counts for neither.
        QFile F(D.Datei1);
        F.open(QIODevice::ReadOnly);
        QByteArray Data = F.readAll();
        QBuffer In(&Data);
        In.open(QIODevice::ReadOnly);
        T0 = std::chrono::steady_clock::now();
        D.Datei->ReadLayoutStream(&In);
        Loads.push_back(Ms(T0));
        Summe += Loads.back();
        Runden.push_back(Summe);
    }
    // The lists are sorted separately, so the three medians may come from different rounds and
    // need not add up. Saves of 10, 20, 30 with loads of 30, 10, 25 give a median total of 40, but
    // 20 and 25 for the parts.
    for (std::vector<double>* v : {&Runden, &Saves, &Loads})
        std::sort(v->begin(), v->end());
    std::printf("BM_Save/1 + BM_Load: %.1f ms (target: BM_Save/1 + BM_Load <= 100 ms; save %.1f ms, load %.1f ms)\n",
                Runden[1], Saves[1], Loads[1]);
    PrintPeakMemory();
    return 0;
}
