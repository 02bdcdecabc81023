// The text import wizard on the 100,000-record CSV file: the file read and page 0 shown, the
// delimited preview filled, and the import onto the data source; the resident memory the preview
// adds beside the memory of the lines it views.
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_TextImportDlg.h"

#include "SerialFiles.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdio>
#include <unistd.h>

namespace {

// The resident memory in MB.
double ResidentMB()
{
    QFile F(QStringLiteral("/proc/self/statm"));
    if (!F.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> Parts = F.readAll().split(' ');
    return Parts.size() > 1 ? Parts[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void BM_WizardOnCsv(benchmark::State& State)
{
    const QString File = SerialFiles().Csv;
    double Page0 = 0, Preview = 0, Import = 0, LinesMB = 0, PreviewMB = 0;
    for (auto _ : State) {
        QElapsedTimer T;
        T.start();
        const double Before = ResidentMB();
        QStringList Lines;
        QString Reason;
        if (!ReadDataFileLines(File, Lines, Reason)) {
            State.SkipWithError("reading failed");
            return;
        }
        TFrmTextImport Form(Lines);
        Form.show();
        QApplication::processEvents();
        Page0 = double(T.nsecsElapsed()) / 1e6;
        LinesMB = ResidentMB() - Before;

        // a ";" inside quotes: the user picks the format, the separator and the qualifier
        T.restart();
        const double AtPage0 = ResidentMB();
        Form.RBTrennzeichen->setChecked(true);
        Form.BtnWeiter->click();
        Form.RBSemikolon->setChecked(true);
        Form.RBDoppelte->setChecked(true);
        QApplication::processEvents();
        Preview = double(T.nsecsElapsed()) / 1e6;
        PreviewMB = ResidentMB() - AtPage0;
        if (Form.CurrentPage() != 2) {
            State.SkipWithError("no delimited preview");
            return;
        }

        T.restart();
        Form.BtnWeiter->click();
        Form.BtnWeiter->click();
        Form.ApplyResult(SDInfo(), File);
        Import = double(T.nsecsElapsed()) / 1e6;
        if (SDInfo().RecordCount() != kSerialRecords) {
            State.SkipWithError("import incomplete");
            return;
        }
    }
    State.counters["page0_ms"] = Page0;
    State.counters["preview_ms"] = Preview;
    State.counters["import_ms"] = Import;
    State.counters["lines_MB"] = LinesMB;
    State.counters["preview_MB"] = PreviewMB;
    std::printf("wizard on %d records (%.1f MB file): page 0 %.0f ms, filled delimited preview %.0f ms, "
                "import %.0f ms; the lines take %.1f MB, the preview adds %.1f MB (no copy per cell); "
                "asked: the column pass ≤ 200 ms\n",
                kSerialRecords, double(QFileInfo(File).size()) / (1024.0 * 1024.0), Page0, Preview, Import,
                LinesMB, PreviewMB);
}

BENCHMARK(BM_WizardOnCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
