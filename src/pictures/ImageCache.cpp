/*
 * Keeps one counted entry per distinct picture, with its encoded bytes in memory up to a size
 * limit and in a temporary file above it. AddImage hashes the bytes and looks for an entry in a
 * list sorted by width, height and hash; RemoveImage gives a reference back and unlists the entry
 * at zero. Read has to fill the cache before picture references are resolved, since GetBild with a
 * reader finds only entries already listed. The cache lock guards the lists and each entry has its
 * own lock; where both are needed, the cache lock comes first.
 */
#include "pictures/ImageCache.h"

#include "foundation/Filer.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/DesignServices.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <limits>

// Starts at the floor of CalcMaxMemImageSize, 1024 * 1014 = 1038336 bytes, until a TImageCache is
// constructed and computes the limit.
std::atomic<int64_t> MaxMemImageSize{1024 * 1014};

namespace {

// A copy of Value taken while Lock is held.
template <class T> T UnderLock(std::mutex& Lock, const T& Value)
{
    // Value comes by reference so that the copy happens here; a by-value parameter would be copied
    // before the lock is taken.
    std::lock_guard<std::mutex> guard(Lock);
    return Value;
}

constexpr int64_t kImageChunkSize = 1 << 20;
constexpr int32_t kMaxNameTries = 100000;

std::mutex gMemSourceLock;
std::function<int64_t()> gMemSource;

int64_t AvailMB()
{
    // The function is copied under the lock and called after it is released, so a source that
    // itself calls SetAvailPhysMemSource does not block on the same mutex.
    std::function<int64_t()> source;
    {
        std::lock_guard<std::mutex> guard(gMemSourceLock);
        source = gMemSource;
    }
    return source ? source() : GetAvailPhysMemMB();
}

void UpdateMaxMemImageSize()
{
    MaxMemImageSize = CalcMaxMemImageSize(AvailMB());
}

[[noreturn]] void CannotCreate(const QString& Path)
{
    throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(Path));
}

[[noreturn]] void CannotRead(const QString& Path)
{
    throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(Path));
}

QString NewTempFileName()
{
    // The stamp goes down to milliseconds, so two names made within one millisecond are equal;
    // CreateExclusive sorts that out when the file is made.
    return u'~' + ProgramPrefix + u'-' +
           QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmsszzz")) + QStringLiteral(".tmp");
}

// The name with a counter before its extension.
QString CountedName(const QString& Name, int32_t Counter)
{
    QString base = Name;
    if (base.endsWith(QStringLiteral(".tmp")))
        base.chop(4);
    return base + u'-' + QString::number(Counter) + QStringLiteral(".tmp");
}

// Opens Dir + Name as a new file; a taken name gets a counter, and Name follows.
std::unique_ptr<QFile> CreateExclusive(const QString& Dir, QString& Name)
{
    for (int32_t counter = 0; counter < kMaxNameTries; ++counter) {
        const QString name = counter == 0 ? Name : CountedName(Name, counter);
        auto file = std::make_unique<QFile>(Dir + name);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            Name = name;
            return file;
        }
        // The open failed though no file has the name, so the cause lies elsewhere, such as the
        // folder or the rights, and another counter would not help.
        if (!QFile::exists(Dir + name))
            CannotCreate(Dir + name);
    }
    CannotCreate(Dir + Name);
}

void WriteAll(QFile& File, const char* Data, qint64 Count)
{
    if (File.write(Data, Count) != Count)
        CannotCreate(File.fileName());
}

int CompareKey(const TMemoryImage& A, int32_t Width, int32_t Height, const QString& Hash)
{
    // The result is the sign of A's key against the wanted one. InsertSorted and FindLocked both
    // rely on this order, or the binary search would miss entries.
    if (A.Width() != Width)
        return A.Width() < Width ? -1 : 1;
    if (A.Height() != Height)
        return A.Height() < Height ? -1 : 1;
    return A.HashCode().compare(Hash, Qt::CaseSensitive);
}

bool OldLess(const TMemoryImagePtr& A, const TMemoryImagePtr& B)
{
    return std::make_pair(A->Size(), A->OldHash()) < std::make_pair(B->Size(), B->OldHash());
}

void ReportStatusStep()
{
    if (TStatusService* status = DesignServices().Status)
        status->StatusStep();
}

void LoadPosition(int64_t Position)
{
    if (TStatusService* status = DesignServices().Status)
        status->LoadPosition(Position);
}

} // namespace

int64_t CalcMaxMemImageSize(int64_t AvailMB)
{
    // With 8000 MB free, 8000 * 1024 / 250 is 32768 and the limit 33226752 bytes; with 100 MB the
    // quotient is 409, so the floor of 1024 applies. A negative amount counts as 0.
    const int64_t x = std::max<int64_t>(AvailMB, 0) * 1024 / 250;
    return std::max<int64_t>(x, 1024) * 1014;
}

int64_t AvailPhysMemMB()
{
    return AvailMB();
}

void SetAvailPhysMemSource(std::function<int64_t()> Source)
{
    std::lock_guard<std::mutex> guard(gMemSourceLock);
    gMemSource = std::move(Source);
}

QString ImageHashCode(const QByteArray& Bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(Bytes, QCryptographicHash::Md5).toHex());
}

QString ImageTempDir()
{
    static std::mutex lock;
    static std::unique_ptr<QTemporaryDir> dir;
    std::lock_guard<std::mutex> guard(lock);
    // A failed attempt leaves an invalid object in dir, so the next call tries again instead of
    // returning a path that was never made.
    if (!dir || !dir->isValid()) {
        QString base = TempDir.isEmpty() ? QDir::tempPath() : TempDir;
        if (!base.endsWith(u'/'))
            base += u'/';
        dir = std::make_unique<QTemporaryDir>(base + u'~' + ProgramPrefix + QStringLiteral("-XXXXXX"));
        if (!dir->isValid())
            throw EFileError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(base));
    }
    return dir->path() + u'/';
}

// ---------------------------------------------------------------- TMemoryImage

TMemoryImage::TMemoryImage() : FFilename(NewTempFileName()) {}

TMemoryImage::TMemoryImage(const QByteArray& Source, int32_t BmpWidth, int32_t BmpHeight) : TMemoryImage()
{
    // The delegated constructor has finished by now, so the destructor runs even if SaveToTempFile
    // throws; FFileWritten is still false then and nothing is removed twice.
    FSize = Source.size();
    FHashCode = ImageHashCode(Source);
    if (FSize > MaxMemImageSize)
        SaveToTempFile(Source);
    else
        FOrgImage = Source;
    FRefCount = 1;
    FWidth = BmpWidth;
    FHeight = BmpHeight;
}

TMemoryImage::TMemoryImage(TReader& Reader, int32_t FileVers) : TMemoryImage()
{
    Read(Reader, FileVers);
}

TMemoryImage::~TMemoryImage()
{
    if (FFileWritten)
        QFile::remove(TempPath());
}

int32_t TMemoryImage::AddRef(const TMemoryImagePtr& Image)
{
    if (!Image)
        return -1;
    std::lock_guard<std::mutex> guard(Image->FLock);
    // The load comes before the increment: if it throws, the count stays 0. FFileWritten stays
    // true afterwards, so the file is kept and Write can drop the memory copy again without saving
    // it anew.
    if (Image->FRefCount == 0 && Image->FOrgImage.isEmpty() && Image->FFileWritten)
        Image->LoadFromTempFile();
    return ++Image->FRefCount;
}

int32_t TMemoryImage::Release(const TMemoryImagePtr& Image)
{
    if (!Image)
        return -1;
    std::lock_guard<std::mutex> guard(Image->FLock);
    if (Image->FRefCount > 0)
        --Image->FRefCount;
    return Image->FRefCount;
}

TMemoryImagePtr TMemoryImage::Clone(const TMemoryImagePtr& Image)
{
    AddRef(Image);
    return Image;
}

void TMemoryImage::WriteID(TWriter& Writer, const TMemoryImage* Image)
{
    if (!Image) {
        Writer.WriteBoolean(false);
        return;
    }
    std::lock_guard<std::mutex> guard(Image->FLock);
    Writer.WriteBoolean(true);
    Writer.WriteInteger(Image->FSize);
    Writer.WriteString(Image->FHashCode);
    Writer.WriteInteger(Image->FWidth);
    Writer.WriteInteger(Image->FHeight);
}

std::unique_ptr<TGPBitmap> TMemoryImage::CreateBitmap() const
{
    QByteArray bytes;
    QString path;
    {
        // Only the choice of source is made under the lock; decoding may take long and works on
        // the local copy of the bytes or the path.
        std::lock_guard<std::mutex> guard(FLock);
        if (!FOrgImage.isEmpty() || !FFileWritten)
            bytes = FOrgImage;
        else
            path = TempPath();
    }
    if (!path.isEmpty())
        return std::make_unique<TGPBitmap>(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return GPBitmapFromStream(&buffer, soReference);
}

void TMemoryImage::Read(TReader& Reader, int32_t FileVers)
{
    // Versions up to 35 store a 64-bit number instead of the hash text and no pixel size, so both
    // are worked out below. Everything is read into locals first, and a failing reader leaves the
    // fields as they were.
    const bool old = FileVers <= 35;
    const int64_t size = Reader.ReadInt64();
    QString hash;
    int64_t oldHash = 0;
    if (old)
        oldHash = Reader.ReadInt64();
    else
        hash = Reader.ReadString();
    const int64_t count = Reader.ReadInt64();
    const int64_t known = Reader.KnownRemaining();
    if (count < 0 || (known >= 0 && count > known))
        ThrowStreamReadError();

    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray bytes;
    QString filename = NewTempFileName();
    QString dir;
    bool inFile = false;
    if (count <= MaxMemImageSize) {
        if (known >= 0) {
            bytes.resize(count);
            Reader.Read(bytes.data(), count);
        } else {
            // With the remaining length unknown, the buffer grows only as bytes arrive: 2.5 MiB
            // come as 1, 1 and 0.5 MiB, and a far too large count fails before its whole amount is
            // allocated.
            for (int64_t done = 0; done < count;) {
                const int64_t n = std::min(kImageChunkSize, count - done);
                bytes.resize(done + n);
                Reader.Read(bytes.data() + done, n);
                done += n;
            }
        }
        if (old)
            md5.addData(bytes);
    } else {
        dir = ImageTempDir();
        std::unique_ptr<QFile> file = CreateExclusive(dir, filename);
        try {
            QByteArray chunk(static_cast<qsizetype>(std::min(kImageChunkSize, count)), Qt::Uninitialized);
            for (int64_t done = 0; done < count;) {
                const int64_t n = std::min(kImageChunkSize, count - done);
                Reader.Read(chunk.data(), n);
                if (old)
                    md5.addData(QByteArrayView(chunk.constData(), n));
                WriteAll(*file, chunk.constData(), n);
                done += n;
            }
            // QFile buffers its writes, so a full disk may show only on close; the error has to be
            // checked after it.
            file->close();
            if (file->error() != QFileDevice::NoError)
                CannotCreate(file->fileName());
        } catch (...) {
            file->remove();
            throw;
        }
        inFile = true;
    }

    int32_t width = 0;
    int32_t height = 0;
    // Width and height follow the bytes. The file is complete by now but not yet recorded in
    // FFileWritten, so a read error here has to delete it or it would stay behind.
    if (!old) {
        try {
            width = Reader.ReadInteger();
            height = Reader.ReadInteger();
        } catch (...) {
            if (inFile)
                QFile::remove(dir + filename);
            throw;
        }
    }

    {
        std::lock_guard<std::mutex> guard(FLock);
        // An earlier file goes first, while FDir and FFilename still name it.
        if (FFileWritten)
            QFile::remove(TempPath());
        FSize = size;
        FOldHash = oldHash;
        FHashCode = old ? QString::fromLatin1(md5.result().toHex()) : hash;
        FOrgImage = bytes;
        FFilename = filename;
        FDir = dir;
        FFileWritten = inFile;
        FWidth = width;
        FHeight = height;
    }
    // The pixel size comes from decoding, which has to wait until the fields are set and the lock
    // is free, as CreateBitmap uses both. A picture that cannot be decoded keeps size 0 x 0.
    if (old) {
        const std::unique_ptr<TGPBitmap> bitmap = CreateBitmap();
        if (bitmap && bitmap->GetLastStatus() == Ok) {
            std::lock_guard<std::mutex> guard(FLock);
            FWidth = static_cast<int32_t>(std::min<uint32_t>(bitmap->GetWidth(), INT32_MAX));
            FHeight = static_cast<int32_t>(std::min<uint32_t>(bitmap->GetHeight(), INT32_MAX));
        }
    }
}

void TMemoryImage::Write(TWriter& Writer)
{
    std::lock_guard<std::mutex> guard(FLock);
    // This True is taken by the loop in TImageCache::Read, not by TMemoryImage::Read.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FSize);
    Writer.WriteString(FHashCode);
    int64_t count = FOrgImage.size();
    if (FOrgImage.isEmpty() && FFileWritten) {
        QFile file(TempPath());
        if (!file.open(QIODevice::ReadOnly))
            CannotRead(file.fileName());
        count = file.size();
        Writer.WriteInteger(count);
        QByteArray chunk;
        for (int64_t done = 0; done < count;) {
            chunk = file.read(std::min(kImageChunkSize, count - done));
            // The count is already in the stream, so a file that ends early must be an error; a
            // shorter body would shift everything read after it.
            if (chunk.isEmpty())
                CannotRead(file.fileName());
            Writer.Write(chunk.constData(), chunk.size());
            done += chunk.size();
        }
    } else {
        Writer.WriteInteger(count);
        Writer.Write(FOrgImage.constData(), count);
    }
    Writer.WriteInteger(FWidth);
    Writer.WriteInteger(FHeight);
    // Once written, a large picture gives up its memory copy, but only after the temporary file
    // exists. An entry that AddRef loaded back still has its file and is not saved again.
    if (count > MaxMemImageSize) {
        if (!FFileWritten)
            SaveToTempFile(FOrgImage);
        FOrgImage.clear();
    }
}

QByteArray TMemoryImage::OrgImage() const
{
    return UnderLock(FLock, FOrgImage);
}

QByteArray TMemoryImage::Bytes() const
{
    std::lock_guard<std::mutex> guard(FLock);
    if (!FOrgImage.isEmpty() || !FFileWritten)
        return FOrgImage;
    QFile file(TempPath());
    if (!file.open(QIODevice::ReadOnly))
        CannotRead(file.fileName());
    return file.readAll();
}

int32_t TMemoryImage::RefCount() const
{
    return UnderLock(FLock, FRefCount);
}

int32_t TMemoryImage::Width() const
{
    return UnderLock(FLock, FWidth);
}

int32_t TMemoryImage::Height() const
{
    return UnderLock(FLock, FHeight);
}

int64_t TMemoryImage::Size() const
{
    return UnderLock(FLock, FSize);
}

QString TMemoryImage::HashCode() const
{
    return UnderLock(FLock, FHashCode);
}

int64_t TMemoryImage::OldHash() const
{
    return UnderLock(FLock, FOldHash);
}

QString TMemoryImage::Filename() const
{
    return UnderLock(FLock, FFilename);
}

bool TMemoryImage::InTempFile() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FFileWritten && FOrgImage.isEmpty();
}

// Called with FLock held.
void TMemoryImage::SaveToTempFile(const QByteArray& Bytes)
{
    const QString dir = ImageTempDir();
    // FFilename changes here if the name was taken. FFileWritten is set last, so an incomplete
    // file is not taken for the source of the bytes.
    std::unique_ptr<QFile> file = CreateExclusive(dir, FFilename);
    FDir = dir;
    try {
        WriteAll(*file, Bytes.constData(), Bytes.size());
        file->close();
        if (file->error() != QFileDevice::NoError)
            CannotCreate(file->fileName());
    } catch (...) {
        file->remove();
        throw;
    }
    FFileWritten = true;
}

// Called with FLock held.
void TMemoryImage::LoadFromTempFile()
{
    QFile file(TempPath());
    if (!file.open(QIODevice::ReadOnly))
        CannotRead(file.fileName());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        CannotRead(file.fileName());
    FOrgImage = std::move(bytes);
}

QString TMemoryImage::TempPath() const
{
    return FDir + FFilename;
}

// ---------------------------------------------------------------- TImageCache

TImageCache::TImageCache()
{
    UpdateMaxMemImageSize();
}

TImageCache::~TImageCache() = default;

TMemoryImagePtr TImageCache::AddImage(const QByteArray& Stream, int32_t BmpWidth, int32_t BmpHeight)
{
    const QString hash = ImageHashCode(Stream);
    std::lock_guard<std::mutex> guard(FLock);
    // Lookup and insertion share one lock, so two threads adding the same picture end up with one
    // entry.
    if (TMemoryImagePtr found = FindLocked(hash, BmpWidth, BmpHeight)) {
        TMemoryImage::AddRef(found);
        return found;
    }
    auto image = std::make_shared<TMemoryImage>(Stream, BmpWidth, BmpHeight);
    InsertSorted(image);
    return image;
}

TMemoryImagePtr TImageCache::FindImage(const QByteArray& Stream, int32_t BmpWidth, int32_t BmpHeight) const
{
    const QString hash = ImageHashCode(Stream);
    std::lock_guard<std::mutex> guard(FLock);
    return FindLocked(hash, BmpWidth, BmpHeight);
}

TMemoryImagePtr TImageCache::GetBild(const QByteArray& Stream, int32_t BmpWidth, int32_t BmpHeight)
{
    return AddImage(Stream, BmpWidth, BmpHeight);
}

TMemoryImagePtr TImageCache::GetBild(TReader& Reader, int32_t FileVers)
{
    if (!Reader.ReadBoolean())
        return nullptr;
    // The fields are consumed even if nothing is found, which leaves the reader right behind the
    // reference. The size takes part in the lookup for old versions only.
    const int64_t size = Reader.ReadInt64();
    TMemoryImagePtr found;
    if (FileVers <= 35) {
        const int64_t oldHash = Reader.ReadInt64();
        std::lock_guard<std::mutex> guard(FLock);
        const auto it = std::find_if(FOldHashes.begin(), FOldHashes.end(), [&](const TMemoryImagePtr& image) {
            return image->Size() == size && image->OldHash() == oldHash;
        });
        if (it != FOldHashes.end())
            found = *it;
    } else {
        const QString hash = Reader.ReadString();
        const int32_t width = Reader.ReadInteger();
        const int32_t height = Reader.ReadInteger();
        std::lock_guard<std::mutex> guard(FLock);
        found = FindLocked(hash, width, height);
    }
    TMemoryImage::AddRef(found);
    return found;
}

void TImageCache::RemoveImage(TMemoryImagePtr& Image)
{
    if (!Image)
        return;
    // The local pointer is declared before the guard and so dies after it: the entry's destructor,
    // which may delete a file, runs with the cache lock released.
    TMemoryImagePtr image = std::move(Image);
    Image.reset();
    std::lock_guard<std::mutex> guard(FLock);
    if (TMemoryImage::Release(image) > 0)
        return;
    // Matching by pointer leaves alone an equal entry that was read or added after Clear dropped
    // this one.
    std::erase(FImages, image);
    std::erase(FOldHashes, image);
}

void TImageCache::Clear()
{
    // Declared outside the locked block, so that entries without other holders are destroyed after
    // the lock is released.
    std::vector<TMemoryImagePtr> images;
    std::vector<TMemoryImagePtr> oldHashes;
    {
        std::lock_guard<std::mutex> guard(FLock);
        images.swap(FImages);
        oldHashes.swap(FOldHashes);
        UpdateMaxMemImageSize();
    }
}

int32_t TImageCache::Count() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return static_cast<int32_t>(FImages.size());
}

std::vector<TMemoryImagePtr> TImageCache::Images() const
{
    std::lock_guard<std::mutex> guard(FLock);
    return FImages;
}

void TImageCache::Read(TReader& Reader, int32_t FileVers)
{
    std::vector<TMemoryImagePtr> images;
    std::vector<TMemoryImagePtr> oldHashes;
    {
        std::lock_guard<std::mutex> guard(FLock);
        images.swap(FImages);
        oldHashes.swap(FOldHashes);
    }
    // Entries are read without the cache lock, which is taken just for the insertion. They start
    // at count 0 until a reference names them. An exception leaves those read so far listed.
    while (Reader.ReadBoolean()) {
        auto image = std::make_shared<TMemoryImage>(Reader, FileVers);
        {
            std::lock_guard<std::mutex> guard(FLock);
            InsertSorted(image);
            if (FileVers <= 35) {
                FOldHashes.insert(std::upper_bound(FOldHashes.begin(), FOldHashes.end(), image, OldLess),
                                  image);
            }
        }
        LoadPosition(Reader.Position());
    }
}

void TImageCache::Write(TWriter& Writer)
{
    // Works on a snapshot, so the cache lock is not held while writing. Entries that were read but
    // have no reference are left out, yet still make a status step.
    for (const TMemoryImagePtr& image : Images()) {
        if (image->RefCount() > 0)
            image->Write(Writer);
        ReportStatusStep();
    }
    Writer.WriteBoolean(false);
}

// Called with FLock held.
void TImageCache::InsertSorted(const TMemoryImagePtr& Image)
{
    const int32_t width = Image->Width();
    const int32_t height = Image->Height();
    const QString hash = Image->HashCode();
    // An equal key goes behind those already present. The new entry's key was copied once above,
    // which saves locking it for every comparison.
    const auto it = std::upper_bound(FImages.begin(), FImages.end(), Image,
                                     [&](const TMemoryImagePtr&, const TMemoryImagePtr& item) {
                                         return CompareKey(*item, width, height, hash) > 0;
                                     });
    FImages.insert(it, Image);
}

// Called with FLock held.
TMemoryImagePtr TImageCache::FindLocked(const QString& Hash, int32_t Width, int32_t Height) const
{
    // The 0 is a filler the comparison ignores; the key comes from the captures. The entry found
    // is the first not below the key and still has to be tested for equality.
    const auto it =
        std::lower_bound(FImages.begin(), FImages.end(), 0, [&](const TMemoryImagePtr& item, int) {
            return CompareKey(*item, Width, Height, Hash) < 0;
        });
    if (it != FImages.end() && CompareKey(**it, Width, Height, Hash) == 0)
        return *it;
    return nullptr;
}

TImageCache& ImageCache()
{
    static TImageCache cache;
    return cache;
}
