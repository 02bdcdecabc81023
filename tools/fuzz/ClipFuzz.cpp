// libFuzzer harness for pasting fields from the program's private clipboard formats into the
// document, which is then painted and written as a layout file and read back.
//
// Byte 0: bit 0 offers the rest under the second format instead of the first.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/ClipFuzz/.

#include "FuzzHarness.h"
#include "FuzzWelt.h"
#include "foundation/Exceptions.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/Filer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "platform/win/ClipboardFormats.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>

namespace ClipFuzz {

int TestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    TWelt& welt = FuzzWelt();
    static FakeClipboardBackend backend;
    ExtClipboard()->SetBackend(&backend);
    const QString format = QString::fromLatin1((Data[0] & 1) ? "Mox: Qor-Field" : "Mox: Vyb-Field");
    auto mime = std::make_unique<QMimeData>();
    SetMimeFormatData(mime.get(), RegisterClipboardFormat(format),
                      QByteArray(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1)));
    backend.SetMimeData(std::move(mime));
    // a label page with its layers to paste onto, as the designer has one
    welt.Layout->FEtikettenBlatt = welt.Katalog.DefaultBlatt();
    welt.Layout->SetEtikett(true);
    if (TLayoutSeite* seite = welt.Layout->GetEtikett1()) {
        welt.Seiten.SetAktSeite(seite);
        TLayers::SetAktLayers(seite->Layers());
    }
    try {
        if (welt.Felder->ClipboardPaste(welt.Layout->GetLayoutEtikett1(), nullptr)) {
            const QByteArray file = welt.Datei->WriteLayoutBytes();
            QBuffer buffer;
            buffer.setData(file);
            buffer.open(QIODevice::ReadOnly);
            welt.Datei->ReadLayoutStream(&buffer);
        }
    } catch (const Exception&) {
    }
    welt.Seiten.SetAktSeite(nullptr);
    TLayers::SetAktLayers(nullptr);
    welt.Datei->NewLayout();
    ExtClipboard()->SetBackend(nullptr);
    return 0;
}

} // namespace ClipFuzz

QOR_FUZZ_HARNESS(ClipFuzz)
