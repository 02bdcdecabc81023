// The process-wide picture cache: the encoded bytes of every distinct picture of
// the layout once, counted, large ones in temporary files, written and read as
// the layout's picture section.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TGPBitmap;
class TReader;
class TWriter;
class TMemoryImage;

// Entries are shared between the cache and their holders: one outlives the
// cache's Clear while a holder keeps it.
using TMemoryImagePtr = std::shared_ptr<TMemoryImage>;

// Bytes above which a picture's bytes are held in a temporary file.
extern std::atomic<int64_t> MaxMemImageSize;

// max(AvailMB * 1024 div 250, 1024) * 1014.
int64_t CalcMaxMemImageSize(int64_t AvailMB);
// The free physical memory in megabytes the limit is computed from; an empty
// function restores GetAvailPhysMemMB.
void SetAvailPhysMemSource(std::function<int64_t()> Source);
// The free physical memory in megabytes, from that source.
int64_t AvailPhysMemMB();

// MD5 of all bytes as 32 lowercase hexadecimal digits.
QString ImageHashCode(const QByteArray& Bytes);

// The private folder of the temporary picture files (mode 0700, made once per
// process inside the temporary folder, removed at exit), with "/" at its end.
// EFileError when it cannot be made.
QString ImageTempDir();

class TMemoryImage
{
public:
    // Empty; FFilename gets a fresh temporary file name.
    TMemoryImage();
    // The bytes of an encoded picture with its pixel size; count 1. Bytes above
    // MaxMemImageSize go to the temporary file at once.
    TMemoryImage(const QByteArray& Source, int32_t BmpWidth, int32_t BmpHeight);
    // One entry of the picture section; count 0.
    TMemoryImage(TReader& Reader, int32_t FileVers);
    // Deletes the temporary file (a missing one is no error).
    ~TMemoryImage();
    TMemoryImage(const TMemoryImage&) = delete;
    TMemoryImage& operator=(const TMemoryImage&) = delete;

    // The new count; -1 on nil. The first reference of an entry whose bytes are
    // only in the temporary file loads them back.
    static int32_t AddRef(const TMemoryImagePtr& Image);
    // The new count; -1 on nil. Never frees the entry.
    static int32_t Release(const TMemoryImagePtr& Image);
    // One more reference to the same entry; nil gives nil.
    static TMemoryImagePtr Clone(const TMemoryImagePtr& Image);
    // The picture reference; nil writes Boolean False.
    static void WriteID(TWriter& Writer, const TMemoryImage* Image);

    // A new bitmap decoded from the memory copy, or from the temporary file
    // while the bytes are only there.
    std::unique_ptr<TGPBitmap> CreateBitmap() const;
    // One entry of the picture section. A negative byte count or one beyond
    // the bytes left is the read error.
    void Read(TReader& Reader, int32_t FileVers);
    void Write(TWriter& Writer);

    // The memory copy; empty while the bytes are only in the temporary file.
    QByteArray OrgImage() const;
    // The encoded bytes, from memory or from the temporary file.
    QByteArray Bytes() const;
    int32_t RefCount() const;
    int32_t Width() const;
    int32_t Height() const;
    int64_t Size() const;
    QString HashCode() const;
    int64_t OldHash() const;
    // Name of the temporary file, without folder.
    QString Filename() const;
    // True while the temporary file holds the bytes.
    bool InTempFile() const;

private:
    friend class TImageCache;

    void SaveToTempFile(const QByteArray& Bytes);
    void LoadFromTempFile();
    QString TempPath() const;

    mutable std::mutex FLock;
    int64_t FSize = 0;
    int64_t FOldHash = 0;
    QString FHashCode;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    int32_t FRefCount = 0;
    QByteArray FOrgImage;
    QString FFilename;
    // The folder FFilename was created in; set with FFileWritten.
    QString FDir;
    bool FFileWritten = false;
};

class TImageCache
{
public:
    // Empty lists and MaxMemImageSize computed.
    TImageCache();
    ~TImageCache();
    TImageCache(const TImageCache&) = delete;
    TImageCache& operator=(const TImageCache&) = delete;

    // The entry of equal bytes and pixel size with one more reference, or a new
    // one with count 1.
    TMemoryImagePtr AddImage(const QByteArray& Stream, int32_t BmpWidth, int32_t BmpHeight);
    TMemoryImagePtr FindImage(const QByteArray& Stream, int32_t BmpWidth, int32_t BmpHeight) const;
    // The same as AddImage.
    TMemoryImagePtr GetBild(const QByteArray& Stream, int32_t BmpWidth, int32_t BmpHeight);
    // Reads a picture reference; the entry it names with one more reference, nil
    // when none is named or none is cached.
    TMemoryImagePtr GetBild(TReader& Reader, int32_t FileVers);
    // Releases one reference and empties Image. At count 0 the entry leaves the
    // cache; an entry no longer listed only loses the reference.
    void RemoveImage(TMemoryImagePtr& Image);
    // Drops every entry (holders keep theirs) and computes MaxMemImageSize again.
    void Clear();
    int32_t Count() const;
    // The entries in key order (width, height, hash text).
    std::vector<TMemoryImagePtr> Images() const;

    // The picture section: empties the cache, then reads entries until Boolean False.
    void Read(TReader& Reader, int32_t FileVers);
    // The referenced entries in key order, then Boolean False.
    void Write(TWriter& Writer);

private:
    void InsertSorted(const TMemoryImagePtr& Image);
    TMemoryImagePtr FindLocked(const QString& Hash, int32_t Width, int32_t Height) const;

    mutable std::mutex FLock;
    std::vector<TMemoryImagePtr> FImages;
    std::vector<TMemoryImagePtr> FOldHashes;
};

// The process-wide cache.
TImageCache& ImageCache();
