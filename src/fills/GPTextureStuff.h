// The texture library: picture files kept as their undecoded bytes, found by identity
// (checksum and byte count) or by name, filled from the pattern folder in the background,
// and the textures section of the layout file.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QCollator;
class TGPBrush;
class TGPGraphics;
class TGPGraphicsPath;
class TGPImage;
class TLoadThread;
class TReader;
class TStrings;
class TWriter;
template <class T> class TObjPool;

// The bytes of a raw block of Count bytes that follows in the stream; a negative count
// or one beyond the bytes left raises the filer's read error before anything is allocated.
QByteArray ReadRawBytes(TReader& Reader, int64_t Count);

class TGPTexture
{
public:
    // Empty: hash 0, size 0, no bytes, no brush.
    TGPTexture();
    // One entry of the textures section, after its leading Boolean.
    explicit TGPTexture(TReader& Reader);
    // The whole file; EFileError when it cannot be read. The picture is decoded later.
    explicit TGPTexture(const QString& Filename);
    ~TGPTexture();
    TGPTexture(const TGPTexture&) = delete;
    TGPTexture& operator=(const TGPTexture&) = delete;

    uint32_t Hash() const { return FHash; }
    int32_t Size() const { return FSize; }
    const QString& Name() const { return FName; }
    const QString& Filename() const { return FFileName; }
    const QByteArray& Bytes() const { return FImgStream; }
    bool Used() const { return FUsed; }
    void SetUsed(bool Value) { FUsed = Value; }
    // Stands for a texture a layout names but the library lacks: paints like NoTexture
    // and keeps the identity it was read with.
    bool Missing() const { return FMissing; }

    // The tiling brush, decoded once on first use; bytes that are no picture give the
    // mid-grey brush of NoTexture.
    TGPBrush* Brush();
    // A new image decoded from the bytes; nullptr when they are no picture.
    std::unique_ptr<TGPImage> Image() const;

    // Kippen lays the tiles on their side; the brush itself is left as it was.
    void Fill(TGPGraphics* Graphics, const TGPRectF& Rect, bool Kippen);
    void Fill(TGPGraphics* Graphics, const TGPGraphicsPath* Path, bool Kippen);

    // One textures-section entry when Used is set; nothing otherwise.
    void Write(TWriter& Writer) const;
    // Hash, then byte count, both with the 64-bit integer writer.
    void WriteIdent(TWriter& Writer) const;

private:
    friend class TGPTextures;

    uint32_t FHash = 0;
    int32_t FSize = 0;
    QString FName;
    QString FFileName;
    QByteArray FImgStream;
    std::unique_ptr<TGPBrush> FBrush;
    bool FUsed = false;
    bool FMissing = false;
    std::mutex FBrushLock;
};

class TGPTextures
{
public:
    TGPTextures();
    // Waits for a scan still under way.
    ~TGPTextures();
    TGPTextures(const TGPTextures&) = delete;
    TGPTextures& operator=(const TGPTextures&) = delete;

    // Duplicates of identity or name are allowed.
    void AddItem(std::unique_ptr<TGPTexture> Item);
    // EFileError when the file cannot be read.
    TGPTexture* AddItem(const QString& Filename);
    // The names in name order, each with its texture as the object.
    void FillItems(TStrings& Items);
    // By name, case-insensitive; NoTexture when none matches.
    TGPTexture* FindTexture(const QString& Mustername);
    TGPTexture* GetItem(uint32_t Hash, uint32_t Size);
    // An identity written by WriteIdent. One the library lacks gives a placeholder that
    // paints like NoTexture and writes that identity again; 0, 0 gives NoTexture.
    TGPTexture* GetItem(TReader& Reader);
    TGPTexture* GetItem(const TGPTexture* Texture);
    int32_t Count();

    // Empties the library and scans Path and its sub-folders in the background for files
    // whose extension (any case) is one of Suffixe. Every other operation waits until
    // the scan has finished; a file that cannot be read is skipped.
    void Load(const QString& Path, const QStringList& Suffixe);
    // Blocks until a scan started by Load has finished.
    void WaitForLoad();

    // The textures section of the layout file.
    void Read(TReader& Reader);
    void Write(TWriter& Writer);

private:
    friend class TLoadThread;

    void Add(std::unique_ptr<TGPTexture> Item);
    TGPTexture* Lookup(uint32_t Hash, uint32_t Size) const;
    void Scan(const QString& Path, const QStringList& Suffixe);

    std::unique_ptr<TObjPool<TGPTexture>> FHashList;
    std::unique_ptr<TObjPool<TGPTexture>> FNameList;
    std::unique_ptr<TGPTexture> FKey;
    std::unique_ptr<QCollator> FCollator;
    std::vector<std::unique_ptr<TGPTexture>> FMissingList;
    std::recursive_mutex FLock;
    std::mutex FLatchLock;
    std::condition_variable FLatch;
    bool FLoading = false;
    std::unique_ptr<TLoadThread> FLoadThread;
};

// The program's library and its stand-in for no texture (mid grey, in neither list).
extern TGPTextures* const TextureLibrary;
extern TGPTexture* const NoTexture;

// Called by the start-up scan before it reads each file; tests hold or fail the scan with it.
void SetTextureScanHook(std::function<void(const QString& FileName)> Hook);
