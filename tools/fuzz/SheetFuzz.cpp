// libFuzzer harness for the label-sheet files: the user's catalogue file and the favourites file.
//
// Byte 0: bit 0 reads the rest as a favourites file over the catalogue, else as the user's
// catalogue file. A catalogue that reads completely is saved and must read back with as many
// sheets.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/SheetFuzz/.

#include "FuzzHarness.h"
#include "FuzzTempFile.h"
#include "foundation/Exceptions.h"
#include "printing/EtikettenPool.h"

namespace SheetFuzz {

TEtikettenDateien Dateien(const QString& Anwender)
{
    TEtikettenDateien d;
    d.Standard = FuzzTempFile("std.yoq");
    d.Installiert = FuzzTempFile("inst.yoq");
    d.Anwender = Anwender;
    d.Favoriten = FuzzTempFile("fav.yoq");
    d.AltListe = FuzzTempFile("alt.tuq");
    d.AltListeAlt = FuzzTempFile("altalt.tuq");
    return d;
}

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    if (Data[0] & 1) {
        TEtikettenPool katalog(Dateien(FuzzTempFile("none.yoq")));
        katalog.Load();
        const QString path = WriteFuzzTempFile("fav.yoq", bytes);
        TFavoritenPool favoriten(katalog, path);
        favoriten.Load();
        (void)favoriten.Count();
        QFile::remove(path);
        return 0;
    }
    const QString path = WriteFuzzTempFile("anw.yoq", bytes);
    {
        TEtikettenPool pool(Dateien(path));
        if (pool.Load()) {
            const int32_t count = pool.Count();
            try {
                if (pool.Save(false)) {
                    TEtikettenPool again(Dateien(path));
                    if (!again.Load() || again.Count() != count)
                        std::abort();
                }
            } catch (const EFileError&) {
            }
        }
    }
    QFile::remove(path);
    return 0;
}

} // namespace SheetFuzz

QOR_FUZZ_HARNESS(SheetFuzz)
