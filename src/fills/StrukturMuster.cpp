/*
 * Keeps pictures as fill textures in a library and finds them by checksum and byte size. An item
 * holds the raw picture bytes and a brush made from them; bytes that are no picture give a
 * transparent solid brush. The hash list owns the items, while the name list refers to the same
 * objects in sorted order for display. Documents store the items marked as used in full and refer
 * to them by checksum and size. A reference that finds nothing gives the shared NoStructure item,
 * so callers of GetItem get no null.
 */
#include "fills/StrukturMuster.h"

#include "foundation/Filer.h"
#include "fills/GPTextureStuff.h"
#include "fills/PoolCompare.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/FileStuff.h"
#include "foundation/ObjPool.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QCollator>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

// The bytes decoded, or nullptr when they are no picture.
std::unique_ptr<TGPBitmap> Decode(const QByteArray& Bytes)
{
    if (Bytes.isEmpty())
        return nullptr;
    // QBuffer needs a non-const array. QByteArray shares its data, so the bytes themselves are not
    // duplicated here.
    QByteArray copy = Bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TGPBitmap> bitmap = GPBitmapFromStream(&buffer, soReference);
    if (!bitmap || bitmap->GetLastStatus() != Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
        return nullptr;
    return bitmap;
}

template <class Shape>
void FillStruktur(TGPGraphics* Graphics, TGPBrush* Brush, const Shape& Area, bool Kippen,
                  TStatus (TGPGraphics::*FillOp)(const TGPBrush*, Shape))
{
    // Items without a picture hold a solid brush and paint nothing. The test also makes the cast
    // to a texture brush below valid.
    if (!Brush || Brush->GetType() != BrushTypeTextureFill)
        return;
    if (Kippen) {
        // The brush belongs to an item shared by all its users, so a clone is turned; turning the
        // original would add 90 degrees at each fill.
        const std::unique_ptr<TGPTextureBrush> turned(static_cast<TGPTextureBrush*>(Brush->Clone()));
        turned->RotateTransform(90);
        (Graphics->*FillOp)(turned.get(), Area);
    } else {
        (Graphics->*FillOp)(Brush, Area);
    }
}

TStrukturen& StructureLibraryObject()
{
    static TStrukturen library;
    return library;
}

} // namespace

// ---------------------------------------------------------------- TStruktur

TStruktur::TStruktur()
{
    FBrush = std::make_unique<TGPSolidBrush>(GPColor::Transparent);
}

// Expects the reader just past the leading true that TStrukturen::Read consumes. The checksum is
// taken from the stream, not computed again, and the name stays empty because it is not stored.
TStruktur::TStruktur(TReader& Reader)
{
    FHash = uint32_t(Reader.ReadInt64());
    FSize = Reader.ReadInteger();
    FImgStream = ReadRawBytes(Reader, FSize);
    FHasStream = true;
    MakeBrush();
}

// Computes the checksum from the file's bytes, so the same content gets the same key under any
// file name.
TStruktur::TStruktur(const QString& Filename)
{
    FImgStream = ReadWholeFile(Filename);
    FHasStream = true;
    FName = QFileInfo(Filename).fileName();
    FSize = int32_t(FImgStream.size());
    QBuffer buffer(&FImgStream);
    buffer.open(QIODevice::ReadOnly);
    FHash = StreamChecksum(&buffer);
    MakeBrush();
}

TStruktur::~TStruktur() = default;

// Sets a brush in either case, so FBrush is not null after construction.
void TStruktur::MakeBrush()
{
    if (const std::unique_ptr<TGPBitmap> bitmap = Decode(FImgStream))
        FBrush = std::make_unique<TGPTextureBrush>(bitmap.get(), WrapModeTile);
    else
        FBrush = std::make_unique<TGPSolidBrush>(GPColor::Transparent);
}

// Decodes the bytes anew at each call, since the item keeps no bitmap besides its brush.
void TStruktur::Draw(TMyGraphics* Graphics, const TGPRectF& Rect) const
{
    if (const std::unique_ptr<TGPBitmap> bitmap = Decode(FImgStream))
        Graphics->DrawImage(bitmap.get(), Rect, false, false, false);
}

void TStruktur::Fill(TGPGraphics* Graphics, const TGPRectF& Rect, bool Kippen) const
{
    FillStruktur<const TGPRectF&>(Graphics, FBrush.get(), Rect, Kippen, &TGPGraphics::FillRectangle);
}

void TStruktur::Fill(TGPGraphics* Graphics, const TGPGraphicsPath* Path, bool Kippen) const
{
    FillStruktur<const TGPGraphicsPath*>(Graphics, FBrush.get(), Path, Kippen, &TGPGraphics::FillPath);
}

// Writes nothing at all for an unused item. The leading true tells TStrukturen::Read that another
// item follows.
void TStruktur::Write(TWriter& Writer) const
{
    if (!FUsed || !FHasStream)
        return;
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int64_t(FHash));
    Writer.WriteInteger(int64_t(FImgStream.size()));
    Writer.Write(FImgStream.constData(), FImgStream.size());
}

// An item without picture bytes is written with size 0, which GetItem turns back into NoStructure
// when reading.
void TStruktur::WriteIdent(TWriter& Writer) const
{
    Writer.WriteInteger(int64_t(FHash));
    if (FHasStream)
        Writer.WriteInteger(int64_t(FSize));
    else
        Writer.WriteInteger(int32_t(0));
}

namespace {

TStruktur& NoStructureObject()
{
    static TStruktur none;
    return none;
}

} // namespace

TStrukturen* const StructureLibrary = &StructureLibraryObject();
TStruktur* const NoStructure = &NoStructureObject();

// ---------------------------------------------------------------- TStrukturen

TStrukturen::TStrukturen()
    : FHashList(
          std::make_unique<TObjPool<TStruktur>>(TListSortCompare<TStruktur>(CompareHashAndSize<TStruktur>),
                                                TObjPoolGetString<TStruktur>(), true, false)),
      FKey(new TStruktur())
{
    // Sorts by the locale's rules, ignoring case, so names appear as a user expects. The collator
    // is made at the first comparison and then kept.
    FNameList = std::make_unique<TObjPool<TStruktur>>(
        TListSortCompare<TStruktur>([this](const TStruktur* item, const TStruktur* key) {
            if (!FCollator) {
                FCollator = std::make_unique<QCollator>(QLocale());
                FCollator->setCaseSensitivity(Qt::CaseInsensitive);
            }
            return FCollator->compare(item->Name(), key->Name());
        }),
        TObjPoolGetString<TStruktur>([](const TStruktur* item) { return item->Name(); }), false, false);
}

// The name list only borrows its items, so it lets go of them before the hash list is destroyed.
TStrukturen::~TStrukturen()
{
    FNameList->RemoveAll();
}

// The hash list takes over ownership, and the name list gets a plain pointer to the same object.
// Item must not be null; the public AddItem checks that.
void TStrukturen::Add(std::unique_ptr<TStruktur> Item)
{
    TStruktur* struktur = Item.get();
    FHashList->Add(Item.release());
    FNameList->Add(struktur);
}

// Fills the shared key item for the search, so although the method is const, two threads must not
// look up in one library at the same time.
TStruktur* TStrukturen::Lookup(uint32_t Hash, uint32_t Size) const
{
    FKey->FHash = Hash;
    FKey->FSize = int32_t(Size);
    return FHashList->FindItem(FKey.get());
}

void TStrukturen::AddItem(std::unique_ptr<TStruktur> Item)
{
    if (Item)
        Add(std::move(Item));
}

TStruktur* TStrukturen::AddItem(const QString& Filename)
{
    auto item = std::make_unique<TStruktur>(Filename);
    TStruktur* struktur = item.get();
    Add(std::move(item));
    return struktur;
}

void TStrukturen::FillItems(TStrings& Items) const
{
    Items.Clear();
    for (TStruktur* struktur : FNameList->List())
        Items.AddObject(struktur->Name(), struktur);
}

TStruktur* TStrukturen::GetItem(uint32_t Hash, uint32_t Size) const
{
    // Zero marks a missing structure, as written by WriteIdent, and needs no search.
    if (Hash == 0 || Size == 0)
        return NoStructure;
    TStruktur* struktur = Lookup(Hash, Size);
    return struktur ? struktur : NoStructure;
}

TStruktur* TStrukturen::GetItem(TReader& Reader) const
{
    const auto hash = uint32_t(Reader.ReadInt64());
    const int32_t size = Reader.ReadInteger();
    return GetItem(hash, uint32_t(size));
}

TStruktur* TStrukturen::GetItem(const TStruktur* Struktur) const
{
    if (!Struktur)
        return NoStructure;
    return GetItem(Struktur->Hash(), uint32_t(Struktur->Size()));
}

int32_t TStrukturen::Count() const
{
    return FHashList->Count();
}

void TStrukturen::Load(const QString& Path, const QStringList& Suffixe)
{
    // The name list is emptied first because Clear ends the items it points to. Pointers handed
    // out earlier by GetItem or FillItems are invalid after this.
    FNameList->RemoveAll();
    FHashList->Clear();
    QDir dir(Path);
    for (const QString& suffix : Suffixe) {
        // Regular files only; name filters match without regard to case.
        const QStringList names =
            dir.entryList({QStringLiteral("*.") + suffix}, QDir::Files | QDir::Hidden, QDir::NoSort);
        for (const QString& name : names) {
            try {
                AddItem(dir.filePath(name));
            } catch (...) {
                // An unreadable file is left out.
            }
        }
    }
}

void TStrukturen::ResetUsed()
{
    // The marks decide what Write stores, so clear them before marking the items of the next
    // document.
    for (TStruktur* struktur : FHashList->List())
        struktur->SetUsed(false);
}

void TStrukturen::Read(TReader& Reader)
{
    while (Reader.ReadBoolean()) {
        auto struktur = std::make_unique<TStruktur>(Reader);
        // An item already in the library is still read in full, which moves the reader on to the
        // next flag, and is then dropped.
        if (!Lookup(struktur->Hash(), uint32_t(struktur->Size())))
            Add(std::move(struktur));
    }
}

void TStrukturen::Write(TWriter& Writer) const
{
    for (const TStruktur* struktur : FHashList->List())
        struktur->Write(Writer);
    // Ends the list for Read; with no item marked as used, this false is all that is written.
    Writer.WriteBoolean(false);
}
