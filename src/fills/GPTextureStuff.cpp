/*
 * Keeps textures as undecoded image bytes, identified by checksum and size, and turns them into
 * brushes when first painted. The library indexes the same objects twice: one pool owns them and
 * finds them by hash and size, the other borrows them and finds them by name. Load fills both on a
 * background thread that holds FLock during the scan. Public calls first wait for the FLoading
 * latch and only then take FLock; the reverse order would deadlock. Layouts store idents through
 * WriteIdent and the bytes of used textures through Write, and GetItem leads an ident back to its
 * object.
 */
#include "fills/GPTextureStuff.h"

#include "foundation/Filer.h"
#include "fills/PoolCompare.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/FileStuff.h"
#include "foundation/ObjPool.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QCollator>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <thread>

namespace {

constexpr ARGB kNoTextureColor = 0xFF808080;
// One step is 1,048,576 bytes, which bounds what is allocated ahead of the data when the stream's
// length is unknown.
constexpr qint64 kRawChunk = 1 << 20;

// The load thread reads the hook without a lock, so it has to be set before Load starts and left
// alone until the scan is over.
std::function<void(const QString&)>& ScanHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// Taken by value because QBuffer wants a pointer to a non-const array; the bytes are shared with
// the caller's array and not duplicated.
uint32_t ChecksumOf(QByteArray Bytes)
{
    QBuffer buffer(&Bytes);
    buffer.open(QIODevice::ReadOnly);
    return StreamChecksum(&buffer);
}

// True when the file's extension, without regard to case, is one of Suffixe (given with
// their dots).
bool HasSuffix(const QString& Name, const QStringList& Suffixe)
{
    // Only the part from the last dot counts: "a.b.JPG" gives ".JPG" and matches ".jpg". A name
    // without a dot, or ending in one, has no extension and matches nothing.
    const qsizetype dot = Name.lastIndexOf(u'.');
    if (dot < 0 || dot == Name.size() - 1)
        return false;
    const QString ext = Name.mid(dot);
    return std::any_of(Suffixe.begin(), Suffixe.end(),
                       [&](const QString& s) { return ext.compare(s, Qt::CaseInsensitive) == 0; });
}

TGPTexture& NoTextureObject()
{
    static TGPTexture texture;
    return texture;
}

TGPTextures& TextureLibraryObject()
{
    static TGPTextures library;
    return library;
}

} // namespace

TGPTextures* const TextureLibrary = &TextureLibraryObject();
TGPTexture* const NoTexture = &NoTextureObject();

void SetTextureScanHook(std::function<void(const QString& FileName)> Hook)
{
    ScanHook() = std::move(Hook);
}

QByteArray ReadRawBytes(TReader& Reader, int64_t Count)
{
    if (Count < 0)
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    // A negative value means the remaining length is unknown. If it is known, a count that is too
    // large is refused before memory is set aside for it.
    const qint64 known = Reader.KnownRemaining();
    if (known >= 0 && Count > known)
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    QByteArray bytes;
    if (known >= 0) {
        bytes.resize(qsizetype(Count));
        Reader.Read(bytes.data(), Count);
        return bytes;
    }
    // Of unknown length: grow chunk by chunk, so that a false count fails on the data.
    while (bytes.size() < Count) {
        const qint64 step = std::min<qint64>(kRawChunk, Count - bytes.size());
        const qsizetype at = bytes.size();
        bytes.resize(at + qsizetype(step));
        Reader.Read(bytes.data() + at, step);
    }
    return bytes;
}

// ---------------------------------------------------------------- TGPTexture

TGPTexture::TGPTexture()
{
    FName = QStringLiteral("(Keine Textur)");
}

// The Boolean that announces an entry has already been consumed by TGPTextures::Read. The hash is
// taken from the record as it stands and not worked out again from the bytes.
TGPTexture::TGPTexture(TReader& Reader)
{
    FHash = uint32_t(Reader.ReadInt64());
    FName = Reader.ReadString();
    FFileName = Reader.ReadString();
    FSize = Reader.ReadInteger();
    FImgStream = ReadRawBytes(Reader, FSize);
}

TGPTexture::TGPTexture(const QString& Filename)
{
    FImgStream = ReadWholeFile(Filename);
    FFileName = QFileInfo(Filename).fileName();
    FName = ExtractFileBaseName(Filename);
    // The checksum covers the file's bytes and not its name, so a renamed copy keeps its identity
    // and layouts still find it.
    FHash = ChecksumOf(FImgStream);
    FSize = int32_t(FImgStream.size());
}

TGPTexture::~TGPTexture() = default;

TGPBrush* TGPTexture::Brush()
{
    // Two threads may paint with the same texture at once; the lock lets only one of them build
    // the brush. The texture keeps ownership of the result.
    const std::lock_guard<std::mutex> lock(FBrushLock);
    if (!FBrush) {
        if (!FImgStream.isEmpty()) {
            QBuffer buffer(&FImgStream);
            buffer.open(QIODevice::ReadOnly);
            const std::unique_ptr<TGPImage> image = GPImageFromStream(&buffer, soReference);
            if (image && image->GetLastStatus() == Ok && image->GetWidth() > 0 && image->GetHeight() > 0)
                FBrush = std::make_unique<TGPTextureBrush>(image.get(), WrapModeTile);
        }
        // Bytes that are empty or cannot be decoded give a plain grey brush. It is kept like any
        // other, so the decoding is not tried again on the next paint.
        if (!FBrush)
            FBrush = std::make_unique<TGPSolidBrush>(kNoTextureColor);
    }
    return FBrush.get();
}

std::unique_ptr<TGPImage> TGPTexture::Image() const
{
    if (FImgStream.isEmpty())
        return nullptr;
    // The method is const while QBuffer needs a non-const array, hence the local copy, which
    // shares its data.
    QByteArray bytes = FImgStream;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TGPImage> image = GPImageFromStream(&buffer, soReference);
    if (!image || image->GetLastStatus() != Ok)
        return nullptr;
    return image;
}

void TGPTexture::Fill(TGPGraphics* Graphics, const TGPRectF& Rect, bool Kippen)
{
    TGPBrush* brush = Brush();
    // The type test also guards the cast below: the grey substitute is a solid brush, which has
    // nothing to turn and is used directly.
    if (Kippen && brush->GetType() == BrushTypeTextureFill) {
        // Turned on a copy, so that another thread painting with the brush is not disturbed.
        const std::unique_ptr<TGPTextureBrush> turned(static_cast<TGPTextureBrush*>(brush->Clone()));
        turned->RotateTransform(90);
        Graphics->FillRectangle(turned.get(), Rect);
    } else {
        Graphics->FillRectangle(brush, Rect);
    }
}

void TGPTexture::Fill(TGPGraphics* Graphics, const TGPGraphicsPath* Path, bool Kippen)
{
    TGPBrush* brush = Brush();
    if (Kippen && brush->GetType() == BrushTypeTextureFill) {
        const std::unique_ptr<TGPTextureBrush> turned(static_cast<TGPTextureBrush*>(brush->Clone()));
        turned->RotateTransform(90);
        Graphics->FillPath(turned.get(), Path);
    } else {
        Graphics->FillPath(brush, Path);
    }
}

void TGPTexture::Write(TWriter& Writer) const
{
    // Nothing at all is written in this case, not even the leading Boolean, so the reader does not
    // notice the gap. A missing texture has no bytes to store.
    if (!FUsed || FMissing)
        return;
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int64_t(FHash));
    Writer.WriteString(FName);
    Writer.WriteString(FFileName);
    Writer.WriteInteger(int64_t(FImgStream.size()));
    Writer.Write(FImgStream.constData(), FImgStream.size());
}

void TGPTexture::WriteIdent(TWriter& Writer) const
{
    Writer.WriteInteger(int64_t(FHash));
    // The cast to unsigned comes before the widening, so a size with the top bit set is stored as
    // a positive number: -1 would go out as 4294967295.
    Writer.WriteInteger(int64_t(uint32_t(FSize)));
}

// ---------------------------------------------------------------- TLoadThread

class TLoadThread
{
public:
    TLoadThread(TGPTextures* Library, QString Path, QStringList Suffixe)
        : FPath(std::move(Path)), FSuffixe(std::move(Suffixe)), FThread([this, Library] { Execute(Library); })
    {}
    ~TLoadThread()
    {
        if (FThread.joinable())
            FThread.join();
    }

private:
    void Execute(TGPTextures* Library)
    {
        {
            // FLock is held for the whole scan and let go before the latch opens, so a caller
            // woken by the latch can go straight on to take it.
            const std::lock_guard<std::recursive_mutex> lock(Library->FLock);
            try {
                Library->Scan(FPath, FSuffixe);
            } catch (...) {
                // What was found stays; the latch must open in any case.
            }
        }
        {
            const std::lock_guard<std::mutex> latch(Library->FLatchLock);
            Library->FLoading = false;
        }
        Library->FLatch.notify_all();
    }

    QString FPath;
    QStringList FSuffixe;
    // Must stay the last member. Members are built in the order they are declared, and the thread
    // starts reading FPath and FSuffixe as soon as it exists.
    std::thread FThread;
};

// ---------------------------------------------------------------- TGPTextures

TGPTextures::TGPTextures()
    : FHashList(
          std::make_unique<TObjPool<TGPTexture>>(TListSortCompare<TGPTexture>(CompareHashAndSize<TGPTexture>),
                                                 TObjPoolGetString<TGPTexture>(), true, false)),
      FKey(std::make_unique<TGPTexture>())
{
    FNameList = std::make_unique<TObjPool<TGPTexture>>(
        TListSortCompare<TGPTexture>([this](const TGPTexture* item, const TGPTexture* key) {
            // Built at the first comparison. The library's methods that sort or search do so under
            // FLock, so two threads do not create it together.
            if (!FCollator) {
                FCollator = std::make_unique<QCollator>(QLocale());
                FCollator->setCaseSensitivity(Qt::CaseInsensitive);
            }
            return FCollator->compare(item->Name(), key->Name());
        }),
        TObjPoolGetString<TGPTexture>([](const TGPTexture* item) { return item->Name(); }), false, false);
}

TGPTextures::~TGPTextures()
{
    // The thread is joined first, because it may still be adding to both lists.
    FLoadThread.reset();
    FNameList->RemoveAll();
}

// Must not be called while holding FLock, since the scan needs that lock before it can open the
// latch. Nor may the load thread or its scan hook call it, as they would wait for themselves.
void TGPTextures::WaitForLoad()
{
    std::unique_lock<std::mutex> latch(FLatchLock);
    FLatch.wait(latch, [this] { return !FLoading; });
}

void TGPTextures::Add(std::unique_ptr<TGPTexture> Item)
{
    TGPTexture* texture = Item.get();
    // The hash list takes ownership; the name list gets the plain pointer saved above, as Item is
    // empty after the release.
    FHashList->Add(Item.release());
    FNameList->Add(texture);
}

// Although const, it writes the wanted values into the shared FKey, so the caller has to hold
// FLock.
TGPTexture* TGPTextures::Lookup(uint32_t Hash, uint32_t Size) const
{
    FKey->FHash = Hash;
    FKey->FSize = int32_t(Size);
    return FHashList->FindItem(FKey.get());
}

void TGPTextures::AddItem(std::unique_ptr<TGPTexture> Item)
{
    if (!Item)
        return;
    WaitForLoad();
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    Add(std::move(Item));
}

TGPTexture* TGPTextures::AddItem(const QString& Filename)
{
    // The file is read before any waiting or locking, and whatever the reading throws leaves the
    // library as it was.
    auto item = std::make_unique<TGPTexture>(Filename);
    TGPTexture* texture = item.get();
    AddItem(std::move(item));
    return texture;
}

void TGPTextures::FillItems(TStrings& Items)
{
    WaitForLoad();
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    Items.Clear();
    for (TGPTexture* texture : FNameList->List())
        Items.AddObject(texture->Name(), texture);
}

TGPTexture* TGPTextures::FindTexture(const QString& Mustername)
{
    WaitForLoad();
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    FKey->FName = Mustername;
    TGPTexture* texture = FNameList->FindItem(FKey.get());
    // Callers get NoTexture and not null when the name is unknown. The comparison ignores case, so
    // "holz" finds "Holz".
    return texture ? texture : NoTexture;
}

TGPTexture* TGPTextures::GetItem(uint32_t Hash, uint32_t Size)
{
    WaitForLoad();
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    TGPTexture* texture = Lookup(Hash, Size);
    return texture ? texture : NoTexture;
}

TGPTexture* TGPTextures::GetItem(TReader& Reader)
{
    // The ident is read to its end before the lookup, so the stream moves on correctly whether or
    // not the texture is found.
    const auto hash = uint32_t(Reader.ReadInt64());
    const auto size = uint32_t(Reader.ReadInt64());
    WaitForLoad();
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    if (TGPTexture* texture = Lookup(hash, size))
        return texture;
    if (hash == 0 && size == 0)
        return NoTexture;
    for (const auto& missing : FMissingList)
        if (missing->FHash == hash && uint32_t(missing->FSize) == size)
            return missing.get();
    // The placeholder keeps the hash and size of the absent texture, so WriteIdent stores the same
    // ident again and a saved layout does not lose the reference. A second request for that ident
    // gets the same placeholder from the loop above.
    auto missing = std::make_unique<TGPTexture>();
    missing->FHash = hash;
    missing->FSize = int32_t(size);
    missing->FMissing = true;
    FMissingList.push_back(std::move(missing));
    return FMissingList.back().get();
}

TGPTexture* TGPTextures::GetItem(const TGPTexture* Texture)
{
    if (!Texture)
        return NoTexture;
    // Leads to the library's own object with the same content. A placeholder from the missing list
    // is not in the hash list and so yields NoTexture.
    return GetItem(Texture->Hash(), uint32_t(Texture->Size()));
}

int32_t TGPTextures::Count()
{
    WaitForLoad();
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    return FHashList->Count();
}

void TGPTextures::Load(const QString& Path, const QStringList& Suffixe)
{
    WaitForLoad();
    FLoadThread.reset();
    {
        const std::lock_guard<std::recursive_mutex> lock(FLock);
        // The name list goes first, as it only borrows the objects that the hash list owns.
        FNameList->RemoveAll();
        FHashList->Clear();
    }
    QStringList suffixe;
    for (const QString& suffix : Suffixe)
        suffixe.append(QLatin1Char('.') + suffix);
    {
        const std::lock_guard<std::mutex> latch(FLatchLock);
        // Set before the thread exists. If it came later, callers could slip past WaitForLoad too
        // early, or a very short scan could clear it first and leave the latch shut for good.
        FLoading = true;
    }
    try {
        FLoadThread = std::make_unique<TLoadThread>(this, Path, suffixe);
    } catch (...) {
        {
            // With no thread running, nobody else would open the latch, and the next call to
            // WaitForLoad would hang.
            const std::lock_guard<std::mutex> latch(FLatchLock);
            FLoading = false;
        }
        FLatch.notify_all();
        throw;
    }
}

void TGPTextures::Scan(const QString& Path, const QStringList& Suffixe)
{
    // Regular files only (a pipe would stall the scan); linked folders are not followed.
    QDirIterator it(Path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString filename = it.next();
        if (!HasSuffix(it.fileName(), Suffixe))
            continue;
        try {
            if (ScanHook())
                ScanHook()(filename);
            // Uses Add and not AddItem, which would wait for the very scan that is calling it.
            // FLock is already held by Execute.
            Add(std::make_unique<TGPTexture>(filename));
        } catch (...) {
            // An unreadable file is left out; the scan goes on.
        }
    }
}

void TGPTextures::Read(TReader& Reader)
{
    WaitForLoad();
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    while (Reader.ReadBoolean()) {
        auto texture = std::make_unique<TGPTexture>(Reader);
        // The entry is read completely before the test, so dropping a duplicate does not disturb
        // the stream. The texture already in the library stays, and pointers to it remain valid.
        if (!Lookup(texture->Hash(), uint32_t(texture->Size())))
            Add(std::move(texture));
    }
}

void TGPTextures::Write(TWriter& Writer)
{
    WaitForLoad();
    const std::lock_guard<std::recursive_mutex> lock(FLock);
    for (const TGPTexture* texture : FHashList->List())
        texture->Write(Writer);
    // Ends the loop in Read. With no texture in use the block consists of this one false.
    Writer.WriteBoolean(false);
}
