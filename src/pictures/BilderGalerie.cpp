#include "pictures/BilderGalerie.h"

#include "foundation/CryptStuff.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/HTTPClient.h"
#include "foundation/Inflate.h"
#include "foundation/StringList.h"
#include "pictures/BildSchritte.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QLocale>


#include <algorithm>

namespace {

// Inflated bytes of one container at most.
constexpr qsizetype kMaxContainer = 64 * 1024 * 1024;

std::unique_ptr<TBilderInfos>& IndexSlot()
{
    static std::unique_ptr<TBilderInfos> index;
    return index;
}


} // namespace

const QString TGalerieNamen::IndexTag = QStringLiteral("JYXINDEX");
const QString TGalerieNamen::ContainerTag = QStringLiteral("JYXC");
const QString TGalerieNamen::IndexName = QStringLiteral("index.jyxz");
const QString TGalerieNamen::PreviewExt = QStringLiteral(".vb");
const QString TGalerieNamen::ContainerExt = QStringLiteral(".zb");

QString GalerieAddress()
{
    return OnlineAddress(QStringLiteral("Galerie"));
}

TGalerieStatus& GalerieStatus()
{
    static TGalerieStatus status;
    return status;
}

TBilderInfos* GalerieIndex()
{
    return IndexSlot().get();
}

void SetGalerieIndex(std::unique_ptr<TBilderInfos> Index)
{
    IndexSlot() = std::move(Index);
}

// ---------------------------------------------------------------- containers

TZubErrorCode UnpackZubStream(QByteArray MemStream, QByteArray& Stream)
{
    try {
        TCryptClass(CipherPassPhrase()).CryptMemory(MemStream);
    } catch (...) {
        return zecDecryptError;
    }
    try {
        QByteArray plain;
        if (!InflateCapped(MemStream, kMaxContainer, plain))
            return zecDecomprError;
        QBuffer buffer(&plain);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer, 1024);
        if (reader.ReadString() != TGalerieNamen::ContainerTag)
            return zecWrongType;
        if (reader.ReadInteger() > 1)
            return zecWrongVers;
        const int64_t n = reader.ReadInt64();
        // The count must fit the inflated bytes that are left.
        const qint64 left = reader.KnownRemaining();
        if (n < 0 || left < 0 || n > left)
            return zecDecomprError;
        QByteArray bytes(qsizetype(n), Qt::Uninitialized);
        reader.Read(bytes.data(), n);
        Stream = std::move(bytes);
        return zecOK;
    } catch (...) {
        return zecDecomprError;
    }
}

// ---------------------------------------------------------------- pictures

TBildInfo::TBildInfo(TBilderThema* Thema) : FThema(Thema) {}

TBildInfo::~TBildInfo() = default;

QString TBildInfo::Name() const
{
    return QStringLiteral("Jyx%1").arg(FBildNr, 6, 10, QLatin1Char('0'));
}

QString TBildInfo::GetInfos() const
{
    const QLocale locale;
    if (FDateigroesse > 896)
        return FBildgroesse + QStringLiteral("  (ca. %1 MB)").arg(locale.toString(FDateigroesse / 1024.0, 'f', 2));
    return FBildgroesse + QStringLiteral("  (ca. %1 KB)").arg(FDateigroesse);
}

TZubErrorCode TBildInfo::LoadBitmap(QByteArray& Stream)
{
    const TGalerieStatus& status = GalerieStatus();
    if (status.Show)
        status.Show(QStringLiteral("Download des Bildes ..."), 100);
    struct THide
    {
        ~THide()
        {
            if (GalerieStatus().Hide)
                GalerieStatus().Hide();
        }
    } hide;
    THTTPClient client;
    QBuffer container;
    if (!client.DownloadFile(GalerieAddress() + Name() + TGalerieNamen::ContainerExt, &container))
        return zecLoadError;
    return UnpackZubStream(container.data(), Stream);
}

TZubErrorCode TBildInfo::GetZubStream(const QByteArray*& Stream)
{
    if (!FZubStream) {
        auto bytes = std::make_unique<QByteArray>();
        const TZubErrorCode code = LoadBitmap(*bytes);
        if (code != zecOK) {
            Stream = nullptr;
            return code;
        }
        FZubStream = std::move(bytes);
    }
    Stream = FZubStream.get();
    return zecOK;
}

TGPBitmap* TBildInfo::JpgImage()
{
    if (!FJpgTried) {
        FJpgTried = true;
        try {
            THTTPClient client;
            QBuffer preview;
            if (client.DownloadFile(GalerieAddress() + FThema->FDir + Name() + TGalerieNamen::PreviewExt, &preview))
                FJpgImage = DecodePictureBytes(preview.data());
        } catch (const Exception&) {
            // An empty preview, not retried.
        }
    }
    return FJpgImage.get();
}

// ---------------------------------------------------------------- topics and index

TBildInfo* TBilderThema::FindBild(const QString& BildName) const
{
    bool ok = false;
    const int32_t nr = BildName.mid(3).toInt(&ok);
    if (!ok)
        return nullptr;
    const auto it = std::lower_bound(FBilder.begin(), FBilder.end(), nr,
                                     [](const std::unique_ptr<TBildInfo>& b, int32_t n) { return b->FBildNr < n; });
    return it != FBilder.end() && (*it)->FBildNr == nr ? it->get() : nullptr;
}

TBilderInfos::TBilderInfos()
{
    LoadIndex();
}

TBilderInfos::TBilderInfos(const QByteArray& Index)
{
    QByteArray data = Index;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    ReadIndex(&buffer);
}

TBilderInfos::~TBilderInfos() = default;

void TBilderInfos::LoadIndex()
{
    THTTPClient client;
    QBuffer stream;
    bool loaded = false;
    try {
        loaded = client.ReadCompressed(GalerieAddress() + TGalerieNamen::IndexName, &stream);
    } catch (const Exception&) {
        loaded = false;
    }
    // A failed download is a read error: the index is dropped and the next opening tries again.
    if (!loaded) {
        FLastResult = jyxReadError;
        return;
    }
    stream.seek(0);
    ReadIndex(&stream);
}

void TBilderInfos::ReadIndex(QBuffer* Stream)
{
    FLastResult = jyxOK;
    try {
        TReader reader(Stream, 2048);
        if (reader.ReadString() != TGalerieNamen::IndexTag) {
            FLastResult = jyxWrongID;
            return;
        }
        if (reader.ReadInteger() != 1) {
            FLastResult = jyxWrongVers;
            return;
        }
        while (reader.ReadBoolean()) {
            auto thema = std::make_unique<TBilderThema>();
            thema->FName = reader.ReadString();
            thema->FDir = reader.ReadString() + u'/';
            while (reader.ReadBoolean()) {
                auto bild = std::make_unique<TBildInfo>(thema.get());
                bild->FBildNr = reader.ReadInteger();
                bild->FFotograf = reader.ReadString();
                bild->FDateigroesse = reader.ReadInteger();
                bild->FBildgroesse = reader.ReadString();
                thema->FBilder.push_back(std::move(bild));
            }
            std::stable_sort(thema->FBilder.begin(), thema->FBilder.end(),
                             [](const auto& a, const auto& b) { return a->FBildNr < b->FBildNr; });
            FThemen.push_back(std::move(thema));
        }
    } catch (...) {
        FLastResult = jyxReadError;
    }
    const QLocale locale;
    std::stable_sort(FThemen.begin(), FThemen.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a->FName.toLower(), b->FName.toLower()) < 0;
    });
}

void TBilderInfos::FillStrings(TStrings& Strings) const
{
    Strings.Clear();
    for (const auto& thema : FThemen)
        Strings.AddObject(QStringLiteral("%1 (%2)").arg(thema->FName).arg(thema->Count()), thema.get());
}

TBilderThema* TBilderInfos::FindThema(const QString& Name) const
{
    for (const auto& thema : FThemen)
        if (thema->FName == Name)
            return thema.get();
    return nullptr;
}
