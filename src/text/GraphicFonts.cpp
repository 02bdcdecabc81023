/*
 * Keeps fonts whose characters are pictures: reads them from .wux files in one folder, finds them
 * by name and decodes a picture when its image or size is first needed. A character holds the
 * undecoded bytes; the decoded image belongs to an entry of a shared cache, which sets and clears
 * the plain pointer in the character. The folder is read on the first call of GraphicsFontsPool,
 * and again on the first call after ResetGraphicFonts. One recursive lock guards the image cache
 * and the making and dropping of both pools.
 */
#include "text/GraphicFonts.h"

#include "foundation/Exceptions.h"
#include "foundation/FileStuff.h"
#include "foundation/Filer.h"
#include "foundation/ProgGlobals.h"
#include "foundation/SafeSave.h"
#include "foundation/StringList.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "text/GraphicFontsLock.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QThread>

#include <algorithm>
#include <optional>

// The position in this table is the character's slot in a font and in a .wux file, which stores no
// character codes. Reordering or inserting entries would assign the pictures of existing files to
// other characters. The two index constants below and the ranges in GetIdxOfChar depend on the
// order too.
const std::array<char16_t, GraphicFontCharCount> GraphicFontChars = {
    u'A', u'B', u'C', u'D', u'E', u'F', u'G', u'H', u'I', u'J', u'K', u'L', u'M', u'N', u'O',
    u'P', u'Q', u'R', u'S', u'T', u'U', u'V', u'W', u'X', u'Y', u'Z', u'Ä', u'Ö', u'Ü', u'@',
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'(', u')', u'a', u'b', u'c',
    u'd', u'e', u'f', u'g', u'h', u'i', u'j', u'k', u'l', u'm', u'n', u'o', u'p', u'q', u'r',
    u's', u't', u'u', u'v', u'w', u'x', u'y', u'z', u'ä', u'ö', u'ü', u'ß', u'!', u'"', u'#',
    u'$', u'%', u'&', u'*', u'+', u',', u'-', u'.', u'/', u':', u';', u'<', u'=', u'>', u'?',
};

namespace {

constexpr int kWuxFilerBuffer = 1024;
// Distance from a capital to its small letter in GraphicFontChars: 'A' is 0 and 'a' is 42, 'Ü' is
// 28 and 'ü' is 70.
constexpr int32_t kGfUpperToLower = 42;
constexpr int32_t kGfQuestionMark = 89;
const QString kWuxMagic = QStringLiteral("@@WUX@@");
const QString kWuxEof = QStringLiteral("@@EOF@@");
const QString kWuxExt = QStringLiteral(".wux");

// Members are destroyed in reverse order, so Cache goes before Pool at program end. Its entries
// clear FImage in characters that still exist, and these then have no reason to call the cache
// when they are destroyed.
struct TGraphicFontsUnit
{
    // No value means that GraphicFontsFolder still has to work out the default.
    std::optional<QString> Folder;
    std::unique_ptr<TGraphicsFontsPool> Pool;
    std::unique_ptr<TGFCharPool> Cache;
    TGraphicFontResolver Resolver;
};

TGraphicFontsUnit& GraphicFontsUnit()
{
    static TGraphicFontsUnit state;
    return state;
}

} // namespace

std::recursive_mutex& GraphicFontsLock()
{
    // Recursive because the holders nest: CharImage locks and calls GetImage, which locks again,
    // and dropping a cached character inside TakeContent leads to Remove.
    static std::recursive_mutex lock;
    return lock;
}

// ---------------------------------------------------------------- TGFCharInfo

TGFCharInfo::TGFCharInfo() = default;

// Copies the bytes but not FImage, since the cache entry behind that pointer belongs to Source.
// The copy gets an entry of its own when its image is first asked for.
TGFCharInfo::TGFCharInfo(const TGFCharInfo* Source)
{
    if (!Source)
        return;
    FStream = Source->FStream;
    FFilename = Source->FFilename;
    FBaseLine = Source->FBaseLine;
    FLOffset = Source->FLOffset;
    FROffset = Source->FROffset;
}

TGFCharInfo::TGFCharInfo(QIODevice* ImageStream)
{
    if (ImageStream) {
        ImageStream->seek(0);
        FStream = ImageStream->readAll();
    }
}

TGFCharInfo::TGFCharInfo(QIODevice* Stream, TReader* Reader)
{
    Read(Stream, Reader);
}

TGFCharInfo::~TGFCharInfo()
{
    // The cache entry points back to this object and writes to it when destroyed, so it has to go
    // first. Without an image there is no entry, and the cache is not even created.
    if (FImage)
        CharImagePool().Remove(this);
}

// The highest baseline a character can have, in percent of its height: the layout divides by
// what is left below 100.
constexpr double kGfMaxBaseLine = 99;

// The order of the values mirrors Write: name, baseline, left and right offset, byte count, bytes.
void TGFCharInfo::Read(QIODevice* /*Stream*/, TReader* Reader)
{
    FFilename = Reader->ReadString();
    // percentages of the character's box: the baseline above its bottom edge, the offsets inside
    FBaseLine = float(std::clamp(Reader->ReadFiniteFloat(), 0.0, kGfMaxBaseLine));
    FLOffset = float(std::clamp(Reader->ReadFiniteFloat(), 0.0, 100.0));
    // Limited by what the left offset leaves, so both together never exceed the box: with 70 on
    // the left, at most 30 remain for the right.
    FROffset = float(std::clamp(Reader->ReadFiniteFloat(), 0.0, 100.0 - FLOffset));
    const int64_t n = Reader->ReadInt64();
    // A negative value means that the end of the stream is not known. The count is checked before
    // the allocation, so a damaged one cannot request a huge buffer.
    const qint64 left = Reader->KnownRemaining();
    // Without a known end a picture of more than 256 MiB is taken as damage too.
    if (n < 0 || (left >= 0 && n > left) || (left < 0 && n > (int64_t(1) << 28)))
        ThrowStreamReadError();
    QByteArray bytes(qsizetype(n), Qt::Uninitialized);
    if (n > 0)
        Reader->Read(bytes.data(), n);
    SetStream(bytes);
}

void TGFCharInfo::Write(QIODevice* /*Stream*/, TWriter* Writer) const
{
    Writer->WriteString(FFilename);
    Writer->WriteFloat(FBaseLine);
    Writer->WriteFloat(FLOffset);
    Writer->WriteFloat(FROffset);
    Writer->WriteInteger(int64_t(FStream.size()));
    // The raw bytes follow the value directly.
    if (!FStream.isEmpty())
        Writer->Write(FStream.constData(), FStream.size());
}

void TGFCharInfo::SetStream(const QByteArray& Value)
{
    // The cached image was decoded from the old bytes. Dropping it and zeroing the sizes makes the
    // next request decode the new ones.
    if (FImage)
        CharImagePool().Remove(this);
    FStream = Value;
    FImgHeight = 0;
    FImgWidth = 0;
}

bool TGFCharInfo::LoadPictureFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    SetStream(file.readAll());
    FFilename = FileName;
    FChanged = true;
    return true;
}

void TGFCharInfo::LoadCharImage()
{
    CharImagePool().GetImage(this);
}

TGPImage* TGFCharInfo::CharImage()
{
    // The lock covers the test and the loading, but not the use of the result. The cache owns the
    // image and may drop it when other characters load theirs, so the pointer is not for keeping.
    std::lock_guard lock(GraphicFontsLock());
    if (!FImage)
        LoadCharImage();
    return FImage;
}

float TGFCharInfo::GetImgHeight()
{
    // Zero stands for "not known yet"; decoding the picture sets height and width together. Both
    // survive when the image leaves the cache, so measuring does not decode it again.
    if (FImgHeight == 0)
        CharImage();
    return FImgHeight;
}

float TGFCharInfo::GetImgWidth()
{
    if (FImgWidth == 0)
        CharImage();
    return FImgWidth;
}

// Height above the baseline: an image 200 high with a baseline of 20 percent gives 200 - 40 = 160.
float TGFCharInfo::GetCharHeight()
{
    const float h = GetImgHeight();
    return FBaseLine > 0 ? h - h * FBaseLine / 100 : h;
}

// ---------------------------------------------------------------- TGFCharPool

struct TGFCharPool::TEntry
{
    // The character is changed only after the image has been made, so an exception from decoding
    // leaves it without a dangling pointer.
    explicit TEntry(TGFCharInfo* Info) : CharInfo(Info)
    {
        QBuffer buffer;
        buffer.setData(Info->FStream);
        buffer.open(QIODevice::ReadOnly);
        Image = std::make_unique<TGPImage>(&buffer);
        Info->FImage = Image.get();
        Info->FImgHeight = float(Image->GetHeight());
        Info->FImgWidth = float(Image->GetWidth());
    }
    ~TEntry()
    {
        // Clears only its own image, never one that another entry may have set. CharInfo must
        // still be alive here.
        if (CharInfo->FImage == Image.get())
            CharInfo->FImage = nullptr;
    }
    TEntry(const TEntry&) = delete;
    TEntry& operator=(const TEntry&) = delete;

    TGFCharInfo* CharInfo;
    std::unique_ptr<TGPImage> Image;
};

TGFCharPool::TGFCharPool() = default;

TGFCharPool::~TGFCharPool()
{
    std::lock_guard lock(GraphicFontsLock());
    FImagePool.clear();
}

// New entries go to the front and surplus ones are dropped from the back. CharImage does not come
// here while the character has its image, so such uses leave the order as it is.
TGPImage* TGFCharPool::GetImage(TGFCharInfo* CharInfo)
{
    std::lock_guard lock(GraphicFontsLock());
    const auto found = std::find_if(FImagePool.begin(), FImagePool.end(),
                                    [CharInfo](const auto& E) { return E->CharInfo == CharInfo; });
    if (found == FImagePool.end()) {
        FImagePool.insert(FImagePool.begin(), std::make_unique<TEntry>(CharInfo));
        while (int32_t(FImagePool.size()) > MaxImages)
            FImagePool.pop_back();
        return CharInfo->FImage;
    }
    if (found != FImagePool.begin())
        std::rotate(FImagePool.begin(), found, found + 1);
    return CharInfo->FImage;
}

void TGFCharPool::Remove(TGFCharInfo* CharInfo)
{
    std::lock_guard lock(GraphicFontsLock());
    const auto found = std::find_if(FImagePool.begin(), FImagePool.end(),
                                    [CharInfo](const auto& E) { return E->CharInfo == CharInfo; });
    if (found != FImagePool.end())
        FImagePool.erase(found);
}

// ---------------------------------------------------------------- TGraphicFont

TGraphicFont::TGraphicFont() = default;

TGraphicFont::TGraphicFont(const QString& FontName)
{
    LoadFromFile(FontName);
}

TGraphicFont::~TGraphicFont() = default;

TGFCharInfo* TGraphicFont::CharInfos(int32_t Index) const
{
    // An index out of range gives the same null as an empty slot, so callers need one test only.
    return Index >= 0 && Index < GraphicFontCharCount ? FCharInfos[size_t(Index)].get() : nullptr;
}

void TGraphicFont::SetCharInfo(int32_t Index, std::unique_ptr<TGFCharInfo> Info)
{
    if (Index < 0 || Index >= GraphicFontCharCount)
        return;
    FCharInfos[size_t(Index)] = std::move(Info);
    // Worked out anew after each change, because the slot just set or emptied may be that of the
    // question mark, which stands in for missing characters.
    FNoCharIdx = FCharInfos[kGfQuestionMark] ? kGfQuestionMark : -1;
}

void TGraphicFont::ClearChars()
{
    for (auto& info : FCharInfos)
        info.reset();
    FNoCharIdx = -1;
}

// Only the owning pointers move; the characters keep their addresses, so cache entries that refer
// to them stay valid. The file name is not taken over.
void TGraphicFont::TakeContent(TGraphicFont& Source)
{
    std::lock_guard lock(GraphicFontsLock());
    for (size_t i = 0; i < FCharInfos.size(); ++i)
        FCharInfos[i] = std::move(Source.FCharInfos[i]);
    FNoCharIdx = Source.FNoCharIdx;
    Source.FNoCharIdx = -1;
    FAvgWidth = Source.FAvgWidth;
    FMaxHeight = Source.FMaxHeight;
    FSpaceSize = Source.FSpaceSize;
    FCharSpace = Source.FCharSpace;
    FSpaceWidth = Source.FSpaceWidth;
    FSpacing = Source.FSpacing;
}

TGFCharInfo* TGraphicFont::GetFirstChar() const
{
    for (const auto& info : FCharInfos)
        if (info)
            return info.get();
    return nullptr;
}

// Tries the character itself, then its other case, then the question mark. A character outside the
// table gives -1 at once, without the question mark.
int32_t TGraphicFont::GetIdxOfChar(QChar Ch) const
{
    const auto pos = std::find(GraphicFontChars.begin(), GraphicFontChars.end(), Ch.unicode());
    if (pos == GraphicFontChars.end())
        return -1;
    const int32_t i = int32_t(pos - GraphicFontChars.begin());
    if (FCharInfos[size_t(i)])
        return i;
    // The ranges cover the letters with a partner, umlauts included. 'ß' at 71 and '@' at 29 lie
    // just outside: for '@' the offset would lead to 'ß'.
    const bool lower = (i >= 42 && i <= 70);
    const bool upper = (i <= 28);
    if (lower && FCharInfos[size_t(i - kGfUpperToLower)])
        return i - kGfUpperToLower;
    if (upper && FCharInfos[size_t(i + kGfUpperToLower)])
        return i + kGfUpperToLower;
    return FNoCharIdx;
}

bool TGraphicFont::ReadFont(QIODevice* Stream)
{
    TReader reader(Stream, kWuxFilerBuffer);
    if (reader.ReadString() != kWuxMagic)
        return false;
    // WriteFont writes 1; files with 2 or more are refused before any member is changed.
    if (reader.ReadInteger() >= 2)
        return false;
    FAvgWidth = float(reader.ReadFiniteFloat());
    FMaxHeight = float(reader.ReadFiniteFloat());
    FSpaceSize = float(reader.ReadFiniteFloat());
    FCharSpace = float(reader.ReadFiniteFloat());
    // One flag per table slot, followed by the character's data when the flag is set.
    for (auto& info : FCharInfos) {
        info.reset();
        if (reader.ReadBoolean())
            info = std::make_unique<TGFCharInfo>(Stream, &reader);
    }
    // The characters are already in place here: a wrong end mark makes the result false but does
    // not remove them.
    return reader.ReadString() == kWuxEof;
}

void TGraphicFont::WriteFont(QIODevice* Stream)
{
    TWriter writer(Stream, kWuxFilerBuffer);
    writer.WriteString(kWuxMagic);
    writer.WriteInteger(int32_t(1));
    writer.WriteFloat(FAvgWidth);
    writer.WriteFloat(FMaxHeight);
    writer.WriteFloat(FSpaceSize);
    writer.WriteFloat(FCharSpace);
    for (const auto& info : FCharInfos) {
        writer.WriteBoolean(info != nullptr);
        if (info)
            info->Write(Stream, &writer);
    }
    writer.WriteString(kWuxEof);
    writer.FlushBuffer();
}

bool TGraphicFont::LoadFromFile(const QString& FontName)
{
    return LoadFromPath(GraphicFontsFolder() + FontName + kWuxExt, FontName);
}

bool TGraphicFont::LoadFromPath(const QString& Path, const QString& FontName)
{
    // Set before the file is opened, so a font whose file is missing or damaged still has its name
    // in the pool.
    FFilename = FontName;
    bool result = false;
    QFile file(Path);
    if (file.open(QIODevice::ReadOnly)) {
        try {
            result = ReadFont(&file);
        } catch (const std::exception&) {
            // A damaged file: its values do not match the layout.
            ClearChars();
        }
    }
    // Needed on all paths, since ReadFont fills the slots directly and not through SetCharInfo.
    FNoCharIdx = FCharInfos[kGfQuestionMark] ? kGfQuestionMark : -1;
    return result;
}

bool TGraphicFont::SaveToFile(QString* Reason)
{
    // Has to come first, as WriteFont stores these metrics. It decodes the pictures whose size is
    // not known yet.
    UpdateFontMetrics();
    // The font is built completely in memory, so an exception while writing it comes before the
    // target file is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteFont(&buffer);
    buffer.close();
    QDir().mkpath(GraphicFontsFolder());
    QString reason;
    const bool ok = SafeSaveFile(GraphicFontsFolder() + FFilename + kWuxExt, bytes, QStringLiteral(".~wux"), {}, reason);
    if (Reason)
        *Reason = reason;
    return ok;
}

void TGraphicFont::UpdateFontMetrics()
{
    float maxHeight = 0, sumWidth = 0;
    int32_t count = 0;
    for (const auto& info : FCharInfos) {
        if (!info)
            continue;
        maxHeight = std::max(maxHeight, info->GetCharHeight());
        // The full image width counts, without the side offsets: widths of 100 and 140 give an
        // average of 120.
        sumWidth += info->GetImgWidth();
        ++count;
    }
    // A font without characters has no metrics.
    FMaxHeight = maxHeight;
    FAvgWidth = count > 0 ? sumWidth / float(count) : 0;
}

// ---------------------------------------------------------------- TGraphicsFontsPool

TGraphicsFontsPool::TGraphicsFontsPool(const QString& Folder)
{
    const QDir dir(Folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (!name.endsWith(kWuxExt, Qt::CaseInsensitive))
            continue;
        auto font = std::make_unique<TGraphicFont>();
        // The result does not matter: a file that does not read is a font without characters.
        font->LoadFromPath(dir.filePath(name), ExtractFileBaseName(name));
        AddNewFont(std::move(font));
    }
}

TGraphicsFontsPool::~TGraphicsFontsPool()
{
    ClearFonts();
}

void TGraphicsFontsPool::ClearFonts()
{
    FFonts.clear();
}

// A font with exactly the same name is not replaced as an object: it takes over the new content,
// so pointers handed out earlier stay valid. The return value is the font in the pool, which may
// differ from the one passed in.
TGraphicFont* TGraphicsFontsPool::AddNewFont(std::unique_ptr<TGraphicFont> Font)
{
    if (!Font)
        return nullptr;
    for (TEntry& existing : FFonts)
        if (existing.Name == Font->Filename()) {
            existing.Font->TakeContent(*Font);
            return existing.Font.get();
        }
    TGraphicFont* added = Font.get();
    // Braces evaluate from left to right, so the name is read before Font is moved away.
    TEntry entry{Font->Filename(), std::move(Font)};
    const auto less = [](const TEntry& A, const TEntry& B) {
        const int c = A.Name.compare(B.Name, Qt::CaseInsensitive);
        // Names that differ only in case are ordered by their codes, which keeps the order
        // definite: "Deco" comes before "deco".
        return c != 0 ? c < 0 : A.Name < B.Name;
    };
    FFonts.insert(std::upper_bound(FFonts.begin(), FFonts.end(), entry, less), std::move(entry));
    return added;
}

TGraphicFont* TGraphicsFontsPool::First() const
{
    return FFonts.empty() ? nullptr : FFonts.front().Font.get();
}

TGraphicFont* TGraphicsFontsPool::Fonts(int32_t Index) const
{
    return Index >= 0 && Index < Count() ? FFonts[size_t(Index)].Font.get() : nullptr;
}

// The pool keeps ownership; the pointers in the list are valid only as long as its fonts are.
void TGraphicsFontsPool::FillStrings(TStringList* Strings) const
{
    if (!Strings)
        return;
    Strings->Clear();
    for (const TEntry& entry : FFonts)
        Strings->AddObject(entry.Name, entry.Font.get());
}

TGraphicFont* TGraphicsFontsPool::FindFont(const QString& Name) const
{
    // The exact spelling wins over an earlier entry that differs in case: with "Deco" and "deco"
    // in the pool, "deco" finds the second and "DECO" the first.
    for (const TEntry& entry : FFonts)
        if (entry.Name == Name)
            return entry.Font.get();
    for (const TEntry& entry : FFonts)
        if (entry.Name.compare(Name, Qt::CaseInsensitive) == 0)
            return entry.Font.get();
    return nullptr;
}

TGraphicFont* TGraphicsFontsPool::LoadFont(const QString& Name)
{
    for (TEntry& entry : FFonts) {
        if (entry.Name != Name)
            continue;
        if (!entry.Font)
            entry.Font = std::make_unique<TGraphicFont>(Name);
        return entry.Font.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- unit state

namespace {

std::function<void(TGraphicFont*)>& FontChangedHook()
{
    static std::function<void(TGraphicFont*)> Hook;
    return Hook;
}

} // namespace

void SetGraphicFontChangedHook(std::function<void(TGraphicFont* Font)> Hook)
{
    FontChangedHook() = std::move(Hook);
}

void GraphicFontChanged(TGraphicFont* Font)
{
    // An empty hook is allowed and means that nobody is told.
    if (Font && FontChangedHook())
        FontChangedHook()(Font);
}

QString GraphicFontsFolder()
{
    TGraphicFontsUnit& unit = GraphicFontsUnit();
    if (!unit.Folder)
        unit.Folder = CommonSharedDir + QStringLiteral("Grafik-Schriften/");
    return *unit.Folder;
}

TGraphicsFontsPool& GraphicsFontsPool()
{
    std::lock_guard lock(GraphicFontsLock());
    TGraphicFontsUnit& unit = GraphicFontsUnit();
    if (!unit.Pool) {
        // Called only for its effect: the cache exists before the first font is read.
        CharImagePool();
        unit.Pool = std::make_unique<TGraphicsFontsPool>(GraphicFontsFolder());
    }
    return *unit.Pool;
}

TGFCharPool& CharImagePool()
{
    std::lock_guard lock(GraphicFontsLock());
    TGraphicFontsUnit& unit = GraphicFontsUnit();
    if (!unit.Cache)
        unit.Cache = std::make_unique<TGFCharPool>();
    return *unit.Cache;
}

void ResetGraphicFonts(const QString& Folder)
{
    std::lock_guard lock(GraphicFontsLock());
    TGraphicFontsUnit& unit = GraphicFontsUnit();
    // The cache first, so that no slot touches a freed cache.
    unit.Cache.reset();
    // Moved out first, so unit.Pool is already empty while the fonts are being destroyed.
    std::unique_ptr<TGraphicsFontsPool> pool = std::move(unit.Pool);
    // Slots of the pool's fonts remove nothing any more; a cache made while they go is dropped too.
    pool.reset();
    unit.Cache.reset();
    // An empty folder restores the default on the next use. Otherwise a closing slash is ensured,
    // because file names are appended directly: "a/b" becomes "a/b/".
    if (Folder.isEmpty())
        unit.Folder.reset();
    else
        unit.Folder = Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

void SetGraphicFontResolver(TGraphicFontResolver Resolver)
{
    GraphicFontsUnit().Resolver = std::move(Resolver);
}

// An empty name means the first font. An unknown name goes to the resolver, whose answer is
// returned as it is, or to the first font again. The result is null when the pool is empty and no
// resolver steps in.
TGraphicFont* ResolveGraphicFont(const QString& FontName, const QString& Text)
{
    TGraphicsFontsPool& pool = GraphicsFontsPool();
    if (FontName.isEmpty())
        return pool.First();
    if (TGraphicFont* font = pool.FindFont(FontName))
        return font;
    const TGraphicFontResolver& resolver = GraphicFontsUnit().Resolver;
    // The resolver runs only in the thread of the application object; other threads, or a program
    // without that object, get the first font instead.
    const bool mainThread = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (resolver && mainThread)
        return resolver(FontName, Text);
    return pool.First();
}
