// Serial printing through the print loop into a PDF file at 600 dpi: 1,000 and 10,000 records
// on A4 sheets of 3 x 8 labels of 70 x 37 mm, each label with the serial-print texts »name« and
// »city«, print counter A stepped per label, no prompts asked. Prints labels per second, wall and
// process CPU seconds, sheets, PDF bytes and peak memory; one case per process for its own peak:
//   bench_print --benchmark_filter='BM_PrintSerial/1000/0/0/'
//   bench_print --benchmark_filter='BM_PrintSerial/10000/1/1/'
// The second argument chooses the texts: 0 painted by a small field of the bench (the expanded
// text in the layout's sans-serif), 1 formatted-text fields with one variable each. The third puts
// an EAN-13 field of »ean« (own encoder) at (3, 14) mm, 40 x 21 mm, or leaves the place free (0),
// so the barcode's cost per label shows.
#include "app/DruckSchleife.h"

#include "barcodes/Qor_FeldStrichcode.h"

#include "document/DocumentTestSupport.h"

#include "document/FeldVarText.h"
#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/DruckEinstellungen.h"
#include "document/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterDrucker.h"
#include "text/MyFormText.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include "../BenchSupport.h"
#include "../Sheet3x8.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// "400" + nine digits of I + the EAN-13 check digit.
QString Ean(int32_t I)
{
    const QString Ziffern = QStringLiteral("400") + QStringLiteral("%1").arg(I, 9, 10, QLatin1Char('0'));
    int32_t Summe = 0;
    for (int32_t K = 0; K < 12; ++K)
        Summe += (Ziffern[K].unicode() - u'0') * (K % 2 == 0 ? 1 : 3);
    return Ziffern + QString::number((10 - Summe % 10) % 10);
}

QString Daten(const QTemporaryDir& Dir, int32_t N)
{
    QByteArray Csv = "name,city,ean\n";
    for (int32_t I = 0; I < N; ++I)
        Csv += QStringLiteral("Müller %1,Straße %2 Köln,%3\n").arg(I).arg(I % 97).arg(Ean(I)).toUtf8();
    const QString Name = Dir.filePath(QStringLiteral("daten.csv"));
    QFile F(Name);
    if (!F.open(QIODevice::WriteOnly) || F.write(Csv) != Csv.size())
        return {};
    return Name;
}

// The expanded serial-print text in the sans-serif.
class TBenchText : public TProbeFeld
{
public:
    TBenchText(QString Text, float SizePt, bool Bold) : FText(std::move(Text)), FSize(SizePt), FBold(Bold) {}
    void Paint(TMyGraphics* Graphics) override
    {
        const std::unique_ptr<TGPFont> Font =
            Graphics->CreateFont(QStringLiteral("Arial"), FSize, FBold, false);
        Graphics->DrawString(SDInfo().GetText(FText), Font.get(), 0xFF000000, FWinRect, StringAlignmentNear,
                             StringAlignmentNear);
    }

private:
    QString FText;
    float FSize;
    bool FBold;
};

void BM_PrintSerial(benchmark::State& State)
{
    const int32_t N = int32_t(State.range(0));
    const bool MitStrichcode = State.range(2) != 0;
    const int32_t Blaetter = (N + 23) / 24;
    InitializeGdiPStuff();
    QTemporaryDir Dir;
    TFakeLayerDocument Doc;
    TQorSeriendruckInfo& SD = SDInfo();
    SD.Trennen();
    SD.CreateNewFields(QStringList{QStringLiteral("name"), QStringLiteral("city"), QStringLiteral("ean")});
    SD.SetFileType(sdft_Text);
    SD.SetFileKind(sdfk_Var);
    SD.SetNamesFirst(true);
    SD.SetSeparator(QChar(u','));
    SD.SetDelimiter(QChar(0));
    SD.SetFileName(Daten(Dir, N));
    if (!SD.LoadValues() || SD.RecordCount() != N) {
        State.SkipWithError("the data file did not load");
        return;
    }
    SD.GetFilteredRecords();

    const QString Pdf = Dir.filePath(QStringLiteral("etiketten.pdf"));
    GlobalPrinter()->SetBackend(std::make_unique<TPdfFilePrinter>(Pdf));
    GlobalPrinter()->SetScaling(cscMM10);
    InstallGlobalDrucker();
    auto Sheet = std::make_unique<bench::TSheet3x8>();
    TLayoutBereich* Bereich = Sheet->Bereich();
    const struct
    {
        const char* Text;
        float X, Y, W, H, Pt;
        bool Bold;
    } Texte[] = {{"»name«", 30, 20, 640, 60, 11, true}, {"»city«", 30, 80, 640, 50, 9, false}};
    const bool Formatiert = State.range(1) != 0;
    for (const auto& T : Texte) {
        TFeldBasis* Feld = nullptr;
        if (Formatiert) {
            auto* V = new TFeldVarText();
            V->SetBereich(Bereich);
            V->SetPosX(T.X);
            V->SetPosY(T.Y);
            V->SetWidth(T.W);
            V->SetHeight(T.H);
            TFontInfo Font(QStringLiteral("Arial"), T.Pt, 0xFF000000);
            Font.SetBold(T.Bold);
            V->SetTextFont(Font);
            V->VarText()->SetText(QString::fromUtf8(T.Text), btjustLeft);
            Feld = V;
        } else {
            auto* B = new TBenchText(QString::fromUtf8(T.Text), T.Pt, T.Bold);
            B->FBereich = Bereich;
            B->FPosX = T.X;
            B->FPosY = T.Y;
            B->FWidth = T.W;
            B->FHeight = T.H;
            B->UpdateRect();
            Feld = B;
        }
        Doc.Felder.Add(Feld);
        Sheet->AddFeld(Feld);
    }
    if (MitStrichcode) {
        auto* Ean = new TFeldStrichcode(Bereich, nullptr, 30, 140);
        Ean->SetWidth(400);
        Ean->SetHeight(210);
        Ean->SetText(QStringLiteral("»ean«"));
        Ean->UpdateRect();
        Doc.Felder.Add(Ean);
        Sheet->AddFeld(Ean);
    }

    TDruckEinstellungen& D = DruckEinstellungen();
    D.DruckKopien = 1;
    D.ErsterSatz = 0;
    D.LetzterSatz = N - 1;
    D.DruckAnzahl = N;
    int32_t Seiten = 0;
    double Wand = 0, Cpu = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        const std::clock_t CpuStart = std::clock();
        DruckZaehler()[0] = TDruckZaehler{1, 1, TQorLayout::Unbegrenzt, 1, false};
        TDruckDienste Dienste;
        Dienste.DruckStart = [](TEtikettenBlatt*, int32_t& Start) {
            Start = 0;
            return true;
        };
        TDruckSchleife Schleife(Dienste);
        Schleife.PrintLayout(daSeriendruck);
        Seiten = Schleife.BlattNr();
        Wand += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        Cpu += double(std::clock() - CpuStart) / CLOCKS_PER_SEC;
        if (Zaehlerstand[0] != N + 1) {
            State.SkipWithError("wrong final counter");
            break;
        }
    }
    if (Seiten != Blaetter)
        State.SkipWithError("wrong page count");
    State.SetItemsProcessed(State.iterations() * N);
    State.counters["labels/s"] = benchmark::Counter(double(N), benchmark::Counter::kIsIterationInvariantRate);
    State.counters["sheets"] = Seiten;
    State.counters["pdf_bytes"] = double(QFileInfo(Pdf).size());
    // QOR_BENCH_PDF=file keeps the last PDF for looking at its pages
    if (const QString Kopie = qEnvironmentVariable("QOR_BENCH_PDF"); !Kopie.isEmpty()) {
        QFile::remove(Kopie);
        QFile::copy(Pdf, Kopie);
    }
    State.counters["wall_s"] = Wand / double(State.iterations());
    State.counters["cpu_s"] = Cpu / double(State.iterations());
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    State.counters["peak_MiB"] = double(Usage.ru_maxrss) / 1024.0;
    State.SetLabel(N <= 1000 ? "target: >= 6250 labels/s; barcode <= 40 us/label"
                             : "target: >= 5990 labels/s, peak <= 150 MiB; barcode <= 40 us/label");

    Sheet.reset();
    SetGlobalDrucker(nullptr);
    GlobalPrinter()->SetBackend(nullptr);
    SD.Trennen();
    FinalizeGdiPStuff();
}

BENCHMARK(BM_PrintSerial)
    ->ArgsProduct({{1000, 10000}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const int Result = RunBenchmarks(argc, argv);
    // The side-by-side run needs the peer's own program; without it there is no ratio.
    if (QStandardPaths::findExecutable(QStringLiteral("glabels-3-batch")).isEmpty())
        std::printf("peer glabels-3-batch (Debian glabels) not installed: no ratio\n");
    else
        std::printf("peer glabels-3-batch installed, but this bench does not run it: no ratio\n");
    return Result;
}
