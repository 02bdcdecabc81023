// libFuzzer harness for the layout file reader and the preview head reader, run by hand.
//
// Every input is read as a whole layout file into the program's document (which is reset to a
// new layout afterwards) and as the head of a file by the preview reader. Neither may crash, leak
// or read beyond the input; the program-wide read versions must be back at 25/37 afterwards.
//
// Build (after the normal build in build/), from the repository root, as one command line:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
//     -DQT_NO_KEYWORDS -Isrc $(pkg-config --cflags Qt6Core Qt6Gui Qt6Widgets)
//     tools/fuzz/LayoutFileFuzz.cpp src/app/LayoutDatei.cpp src/app/PreviewImage.cpp src/app/Filer.cpp
//     -Wl,--start-group build/src/libqor_designer.a build/src/libqor_shared.a -Wl,--end-group
//     $(pkg-config --libs Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6Svg fontconfig freetype2 zlib libwmf)
//     -lgif -lemf2svg -lwmflite -lpng -ljpeg -lexpat -lcups -lpthread -o build/LayoutFileFuzz
// Run (offscreen, seeded with saved layouts):
//   mkdir -p build/layoutfile-corpus && cp some/*.kvl build/layoutfile-corpus/
//   QT_QPA_PLATFORM=offscreen build/LayoutFileFuzz -max_total_time=600 -max_len=65536 build/layoutfile-corpus

#include "app/Filer.h"
#include "app/LayoutDatei.h"
#include "app/PreviewImage.h"
#include "document/DesignState.h"
#include "document/Felder.h"
#include "document/LabelSheet.h"
#include "document/QorLayout.h"
#include "graphics/GdiPStuff_Engine.h"
#include "printing/EtikettenBlatt.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class TFuzzKatalog : public TEtikettenKatalog
{
public:
    TFuzzKatalog()
    {
        FDefault.FEtikett1->FBreite = 500;
        FDefault.FEtikett1->FHoehe = 300;
    }
    std::unique_ptr<TEtikettenBlatt> NeuesBlatt() override { return std::make_unique<TEtikettenBlatt>(); }
    TEtikettenBlatt* FindOrAdd(std::unique_ptr<TEtikettenBlatt> Blatt) override
    {
        if (FBlaetter.size() > 64)
            FBlaetter.erase(FBlaetter.begin());
        FBlaetter.push_back(std::move(Blatt));
        return FBlaetter.back().get();
    }
    TEtikettenBlatt* DefaultBlatt() const override { return const_cast<TEtikettenBlatt*>(&FDefault); }

private:
    TEtikettenBlatt FDefault;
    std::vector<std::unique_ptr<TEtikettenBlatt>> FBlaetter;
};

class TFuzzHost : public TLayoutDateiHost
{
public:
    int32_t ShowDialog(TLayoutDialog, const QStringList&) override { return 1; }
    bool ExecuteSaveDialog(const QString&, const QString&, QString&) override { return false; }
    int32_t ExecuteOpenDialog(bool, bool, QString&) override { return 0; }
};

struct TWelt
{
    TFuzzKatalog Katalog;
    TFuzzHost Host;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> Bereiche;
    std::unique_ptr<TQorFelder> Felder;
    std::unique_ptr<TLayoutDatei> Datei;

    TWelt()
    {
        InitializeGdiPStuff();
        SetEtikettenKatalog(&Katalog);
        SetSeriendruckInfo(&SDInfo());
        SetVariablen(&VarListe());
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Bereiche = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices().Bereiche = Bereiche.get();
        SetLayout(Layout.get());
        Felder = std::make_unique<TQorFelder>(nullptr);
        SetFelder(Felder.get());
        Datei = std::make_unique<TLayoutDatei>(Host);
        Datei->NewLayout();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static int argc = 1;
    static char name[] = "LayoutFileFuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static TWelt Welt;

    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    {
        QBuffer Buffer;
        Buffer.setData(Bytes);
        Buffer.open(QIODevice::ReadOnly);
        try {
            Welt.Datei->ReadLayoutStream(&Buffer);
        } catch (...) {
        }
        SetReadVersions(CurrentLayoutVersion, CurrentFileVersion);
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
    if (LayoutVersion() != CurrentLayoutVersion || FileVersion() != CurrentFileVersion)
        std::abort();
    return 0;
}
