// libFuzzer harness for the INI store: reading, every query over what was read, a change and the
// write-back, read again.
//
// Byte 0: bit 0 reads the rest as a UTF-16 file; the rest is the file.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/IniFuzz/.

#include "FuzzHarness.h"
#include "FuzzTempFile.h"
#include "foundation/MyMemIniFile.h"
#include "foundation/Exceptions.h"

#include <QtCore/QDate>

#include <memory>

namespace IniFuzz {

void QueryAll(const TMyMemIniFile& Ini)
{
    for (const QString& section : Ini.ReadSections()) {
        (void)Ini.ReadSectionValues(section);
        for (const QString& key : Ini.ReadSection(section)) {
            (void)Ini.ReadString(section, key, QString());
            (void)Ini.ReadInteger(section, key, 0);
            (void)Ini.ReadFloat(section, key, 0);
            (void)Ini.ReadBoolean(section, key, false);
            (void)Ini.ReadDate(section, key, QDate());
            const int32_t size = Ini.GetDataSize(section, key);
            if (size > 0 && size <= 4096) {
                QByteArray data(size, 0);
                (void)Ini.ReadData(section, key, data.data(), size);
            }
            QList<int32_t> list;
            Ini.ReadListAsIntegers(section, key, list);
        }
    }
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    const QString path = WriteFuzzTempFile("ini", bytes);
    try {
        std::unique_ptr<TMyMemIniFile> ini = (Data[0] & 1) ? TMyMemIniFile::CreateFromWideStringFile(path)
                                                           : std::make_unique<TMyMemIniFile>(path);
        QueryAll(*ini);
        ini->WriteString(QStringLiteral("Fuzz"), QStringLiteral("Wert"), QStringLiteral("äöü €"));
        ini->UpdateFile();
        TMyMemIniFile again(path);
        QueryAll(again);
        if (again.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Wert"), QString()) !=
            QStringLiteral("äöü €"))
            std::abort();
    } catch (const Exception&) {
    }
    QFile::remove(path);
    return 0;
}

} // namespace IniFuzz

QOR_FUZZ_HARNESS(IniFuzz)
