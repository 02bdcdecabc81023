// libFuzzer harness for the container of the help file: opening, the member names, the sizes
// added up and every member read within a cap. Nothing may leak or read beyond the input.
//
// The input is the container.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/ZipFuzz/.

#include "FuzzHarness.h"
#include "FuzzTempFile.h"
#include "platform/zip/ZipReader.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <cstdlib>

namespace ZipFuzz {

constexpr int64_t MaxMember = 1024 * 1024;

int TestOneInput(const uint8_t* Data, size_t Size)
{
    const QString path = WriteFuzzTempFile("hilfe.zyc", QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    {
        TZipReader zip;
        if (zip.Open(path)) {
            (void)zip.TotalSize();
            const QStringList names = zip.Names();
            for (qsizetype i = 0; i < names.size() && i < 64; ++i) {
                const std::optional<QByteArray> bytes = zip.Read(names[i], MaxMember);
                if (bytes && bytes->size() > MaxMember)
                    std::abort();
            }
            (void)zip.Read(QStringLiteral("Options.data"), MaxMember);
            // a second open of the same reader closes the first
            (void)zip.Open(path);
        }
    }
    QFile::remove(path);
    return 0;
}

} // namespace ZipFuzz

QOR_FUZZ_HARNESS(ZipFuzz)
