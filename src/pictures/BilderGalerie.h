// The online picture gallery: the index of topics and pictures, the previews, and the picture
// containers (enciphered, zlib-compressed filer values) with their unpacking. The pass phrase and
// tags are encodings the server shares, not secrets: the transfer rests on TLS.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QBuffer;
class TBilderThema;
class TGPBitmap;
class TStrings;
class THTTPClient;

enum TJyxReadError : uint8_t { jyxOK = 0, jyxReadError = 1, jyxWrongID = 2, jyxWrongVers = 3 };
enum TZubErrorCode : uint8_t {
    zecOK = 0,
    zecLoadError = 1,
    zecDecryptError = 2,
    zecDecomprError = 3,
    zecWrongType = 4,
    zecWrongVers = 5,
    zecUnkown = 6,
};

// The names the gallery server uses; documented beside the test server.
struct TGalerieNamen
{
    static const QString IndexTag;     // 8 characters
    static const QString ContainerTag; // 4 characters
    static const QString IndexName;    // 10 characters
    static const QString PreviewExt;   // 3 characters
    static const QString ContainerExt; // 3 characters
};
// The gallery's address: the "Galerie" setting of the "Online" section; empty: no gallery.
QString GalerieAddress();

// The status window and cursor around the gallery's waits; the widget layer installs them.
struct TGalerieStatus
{
    std::function<void(const QString& Text, int32_t Max)> Show; // Max 0: running marquee
    std::function<void(int32_t Percent)> Progress;
    std::function<void()> Hide;
};
TGalerieStatus& GalerieStatus();

class TBildInfo
{
public:
    explicit TBildInfo(TBilderThema* Thema);
    ~TBildInfo();

    int32_t BildNr() const { return FBildNr; }
    QString Name() const;
    QString GetInfos() const;
    // The unpacked picture, fetched on first use; null after an error, which the next call retries.
    TZubErrorCode GetZubStream(const QByteArray*& Stream);
    const QByteArray* ZubStream() const { return FZubStream.get(); }
    // The preview, downloaded on first use; an empty bitmap when that failed (not retried).
    TGPBitmap* JpgImage();
    // Downloads the container and unpacks it into Stream.
    TZubErrorCode LoadBitmap(QByteArray& Stream);

    TBilderThema* FThema;
    int32_t FBildNr = 0;
    QString FFotograf;
    int32_t FDateigroesse = 0; // KB
    QString FBildgroesse;

private:
    std::unique_ptr<QByteArray> FZubStream;
    std::unique_ptr<TGPBitmap> FJpgImage;
    bool FJpgTried = false;
};

class TBilderThema
{
public:
    const QString& Name() const { return FName; }
    int32_t Count() const { return int32_t(FBilder.size()); }
    TBildInfo* Bild(int32_t Index) const { return FBilder[size_t(Index)].get(); }
    // The picture of a name "Jyx" + number; null for none.
    TBildInfo* FindBild(const QString& BildName) const;

    QString FName;
    QString FDir; // ends with "/"
    std::vector<std::unique_ptr<TBildInfo>> FBilder;
};

class TBilderInfos
{
public:
    // Loads the index; the outcome is LastResult.
    TBilderInfos();
    // Reads an inflated index (tests, and LoadIndex).
    explicit TBilderInfos(const QByteArray& Index);
    ~TBilderInfos();

    TJyxReadError LastResult() const { return FLastResult; }
    int32_t Count() const { return int32_t(FThemen.size()); }
    TBilderThema* Thema(int32_t Index) const { return FThemen[size_t(Index)].get(); }
    // "%s (%d)" per topic, with the topic as the line's object.
    void FillStrings(TStrings& Strings) const;
    TBilderThema* FindThema(const QString& Name) const;

private:
    void LoadIndex();
    void ReadIndex(QBuffer* Stream);

    std::vector<std::unique_ptr<TBilderThema>> FThemen;
    TJyxReadError FLastResult = jyxOK;
};

// Deciphers, inflates (capped) and reads a container; Stream gets the picture bytes.
TZubErrorCode UnpackZubStream(QByteArray MemStream, QByteArray& Stream);

// The index of the program run; null until it was loaded without error.
TBilderInfos* GalerieIndex();
void SetGalerieIndex(std::unique_ptr<TBilderInfos> Index);
