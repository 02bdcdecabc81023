// Runs every harness's entry point over each file of its corpus, <corpora>/<harness>/, so that a
// regression fails deterministically without libFuzzer. Arguments: the corpora folder, then
// optionally the harnesses to run. Fails when a harness has no corpus.
// With --field-seeds <folder> it writes instead one clipboard record of a new field of every
// kind there, the seeds of the clipboard harness.
#include "FuzzHarness.h"
#ifndef QOR_FUZZ_VIEWER
#include "FuzzWelt.h"
#include "document/FeldBasis.h"
#include "foundation/Filer.h"
#endif

#include <QtCore/QBuffer>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <cstdio>

#ifndef QOR_FUZZ_VIEWER
namespace {

int WriteFieldSeeds(const QString& Folder)
{
    TWelt& welt = FuzzWelt();
    QDir().mkpath(Folder);
    int status = 0;
    for (int kind = ftGruppe + 1; kind < FeldTypeCount; ++kind) {
        std::unique_ptr<TFeldBasis> feld;
        try {
            feld = welt.Felder->CreateFeld(FeldTypeTag(TFeldType(kind)));
        } catch (const std::exception&) {
            continue;
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            TWriter writer(&buffer);
            feld->_Write(&writer);
            writer.WriteBoolean(false);
        }
        QFile file(Folder + QStringLiteral("/feld-%1-0").arg(kind, 2, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(1, '\0') + buffer.data()) < 0)
            status = 1;
    }
    return status;
}

} // namespace
#endif

int main(int argc, char** argv)
{
#ifndef QOR_FUZZ_VIEWER
    if (argc == 3 && QByteArray(argv[1]) == "--field-seeds") {
        StartFuzzing(argc, argv);
        return WriteFieldSeeds(QString::fromLocal8Bit(argv[2]));
    }
#endif
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s corpora [harness...]\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only.append(QString::fromLocal8Bit(argv[i]));
    StartFuzzing(argc, argv);
    int status = 0;
    for (const TFuzzHarness& h : FuzzHarnesses()) {
        const QString name = QString::fromLatin1(h.Name);
        if (!only.isEmpty() && !only.contains(name))
            continue;
        const QDir dir(root + QLatin1Char('/') + name);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        if (files.isEmpty()) {
            std::fprintf(stderr, "%s: no corpus in %s\n", h.Name, qPrintable(dir.path()));
            status = 1;
            continue;
        }
        for (const QString& f : files) {
            QFile file(dir.filePath(f));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot read %s\n", h.Name, qPrintable(f));
                status = 1;
                continue;
            }
            const QByteArray bytes = file.readAll();
            h.Entry(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        }
        std::printf("%s: %d inputs\n", h.Name, int(files.size()));
        std::fflush(stdout);
    }
    return status;
}
