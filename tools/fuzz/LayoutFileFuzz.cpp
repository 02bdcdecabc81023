// libFuzzer harness for the layout file reader and the preview head reader.
//
// Every input is read as a whole layout file into the program's document (which is reset to a
// new layout afterwards) and as the head of a file by the preview reader. Neither may crash, leak
// or read beyond the input; the program-wide read versions must be back at 25/37 afterwards.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/LayoutFileFuzz/.

#include "FuzzHarness.h"
#include "FuzzWelt.h"
#include "app/LayoutDatei.h"
#include "app/PreviewImage.h"
#include "document/DesignState.h"
#include "document/Felder.h"
#include "document/LabelSheet.h"
#include "document/QorLayout.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "document/EtikettenBlatt.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace LayoutFileFuzz {

int TestOneInput(const uint8_t* Data, size_t Size)
{
    TWelt& Welt = FuzzWelt();

    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    {
        QBuffer Buffer;
        Buffer.setData(Bytes);
        Buffer.open(QIODevice::ReadOnly);
        try {
            Welt.Datei->ReadLayoutStream(&Buffer);
        } catch (...) {
        }
        Welt.Datei->NewLayout();
    }
    {
        QBuffer Buffer;
        Buffer.setData(Bytes);
        Buffer.open(QIODevice::ReadOnly);
        QString Fehler;
        const QByteArray Bild = ReadPreviewBytes(&Buffer, Fehler);
        if (Bild.size() > Bytes.size() || (Bild.isEmpty() == Fehler.isEmpty()))
            std::abort();
    }
    return 0;
}

} // namespace LayoutFileFuzz

QOR_FUZZ_HARNESS(LayoutFileFuzz)
