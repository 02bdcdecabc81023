/*
 * Reads ZIP containers through libzip, which is loaded at run time. Open and OpenBuffer drop the
 * former container and set FZip, which the other methods test before they call the library; a
 * non-null FZip therefore also means that the entry points are loaded. Reading goes by index: Read
 * looks the name up, ReadIndex collects the pieces, and ReadIndexTo does the checking and
 * decompression. For a container in memory, FBuffer must stay unchanged as long as FZip is open.
 */
#include "platform/zip/ZipReader.h"

#include "platform/LibraryEntry.h"

#include <QtCore/QFile>

// Types and constants only: the library is opened on first use.
#include <zip.h>


#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// The library's entry points, looked up once: a process that never opens a container does not
// load the library and what it links (its cipher library above all).
struct TZipApi
{
    // decltype takes the signature from the header without using the function, so no link
    // dependency on the library arises.
    decltype(&::zip_discard) Discard = nullptr;
    decltype(&::zip_error_fini) ErrorFini = nullptr;
    decltype(&::zip_error_init) ErrorInit = nullptr;
    decltype(&::zip_fclose) Fclose = nullptr;
    decltype(&::zip_file_get_external_attributes) FileGetExternalAttributes = nullptr;
    decltype(&::zip_fopen_index) FopenIndex = nullptr;
    decltype(&::zip_fread) Fread = nullptr;
    decltype(&::zip_get_name) GetName = nullptr;
    decltype(&::zip_get_num_entries) GetNumEntries = nullptr;
    decltype(&::zip_name_locate) NameLocate = nullptr;
    decltype(&::zip_open) Open = nullptr;
    decltype(&::zip_open_from_source) OpenFromSource = nullptr;
    decltype(&::zip_source_buffer_create) SourceBufferCreate = nullptr;
    decltype(&::zip_source_free) SourceFree = nullptr;
    decltype(&::zip_stat_index) StatIndex = nullptr;
    decltype(&::zip_stat_init) StatInit = nullptr;
    bool Loaded = false;
};

const TZipApi& ZipApi()
{
    // Runs once, and C++ guards the initialisation against concurrent first calls. A failure is
    // kept as well: later calls do not try to load again. The library is not closed, because the
    // pointers stay in use until the process ends.
    static const TZipApi api = [] {
        TZipApi a;
        void* lib = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return a;
        // The chain stops at the first missing entry point, which can leave some pointers set.
        // Callers must therefore test Loaded, not a single pointer.
        a.Loaded = ResolveEntry(lib, "zip_discard", a.Discard) &&
                   ResolveEntry(lib, "zip_error_fini", a.ErrorFini) &&
                   ResolveEntry(lib, "zip_error_init", a.ErrorInit) &&
                   ResolveEntry(lib, "zip_fclose", a.Fclose) &&
                   ResolveEntry(lib, "zip_file_get_external_attributes", a.FileGetExternalAttributes) &&
                   ResolveEntry(lib, "zip_fopen_index", a.FopenIndex) &&
                   ResolveEntry(lib, "zip_fread", a.Fread) &&
                   ResolveEntry(lib, "zip_get_name", a.GetName) &&
                   ResolveEntry(lib, "zip_get_num_entries", a.GetNumEntries) &&
                   ResolveEntry(lib, "zip_name_locate", a.NameLocate) &&
                   ResolveEntry(lib, "zip_open", a.Open) &&
                   ResolveEntry(lib, "zip_open_from_source", a.OpenFromSource) &&
                   ResolveEntry(lib, "zip_source_buffer_create", a.SourceBufferCreate) &&
                   ResolveEntry(lib, "zip_source_free", a.SourceFree) &&
                   ResolveEntry(lib, "zip_stat_index", a.StatIndex) &&
                   ResolveEntry(lib, "zip_stat_init", a.StatInit);
        return a;
    }();
    return api;
}

} // namespace

TZipReader::~TZipReader()
{
    Close();
}

bool TZipReader::Open(const QString& FileName)
{
    Close();
    if (!ZipApi().Loaded)
        return false;
    int error = 0;
    // ZIP_CHECKCONS adds consistency checks, so a container whose directory contradicts its
    // contents fails to open. The error code is not passed on.
    FZip = ZipApi().Open(QFile::encodeName(FileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    return FZip != nullptr;
}

bool TZipReader::OpenBuffer(const QByteArray& Data)
{
    Close();
    if (!ZipApi().Loaded)
        return false;
    // Assigned before the source is created, because the source refers to these bytes without
    // copying them; the 0 argument tells the library not to free them.
    FBuffer = Data;
    zip_error_t error;
    ZipApi().ErrorInit(&error);
    zip_source_t* source = ZipApi().SourceBufferCreate(FBuffer.constData(), zip_uint64_t(FBuffer.size()), 0, &error);
    if (source) {
        FZip = ZipApi().OpenFromSource(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source, and Discard releases it later. Only after a
        // failed open does it still belong to this method; freeing it after success would release
        // it twice.
        if (!FZip)
            ZipApi().SourceFree(source);
    }
    ZipApi().ErrorFini(&error);
    if (!FZip)
        FBuffer.clear();
    return FZip != nullptr;
}

void TZipReader::Close()
{
    if (FZip) {
        // Discard closes without writing anything. It must run before FBuffer is cleared, since
        // the container may still refer to those bytes.
        ZipApi().Discard(FZip);
        FZip = nullptr;
    }
    FBuffer.clear();
}

std::vector<TZipReader::TEntry> TZipReader::Entries() const
{
    std::vector<TEntry> entries;
    if (!FZip)
        return entries;
    const zip_int64_t count = ZipApi().GetNumEntries(FZip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        TEntry entry;
        const char* name = ZipApi().GetName(FZip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        // A member without a readable name still gets an entry, so that positions in the list
        // match the indices that ReadIndex takes.
        entry.Name = name ? QString::fromUtf8(name) : QString();
        zip_stat_t st;
        ZipApi().StatInit(&st);
        // The size counts only when the valid bits say it was filled in; otherwise Size stays -1.
        if (ZipApi().StatIndex(FZip, zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            entry.Size = int64_t(std::min<uint64_t>(st.size, uint64_t(INT64_MAX)));
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (ZipApi().FileGetExternalAttributes(FZip, zip_uint64_t(i), 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            // Containers made on Unix keep the file mode in the upper 16 bits, and 0170000 masks
            // out the file type. A link with mode 0120777 gives 0120000 and is not regular;
            // 0100644 gives 0100000 and is. A type of 0 means none was recorded, and the member
            // counts as regular.
            const uint32_t mode = attributes >> 16;
            const uint32_t kind = mode & 0170000u;
            if (kind != 0 && kind != 0100000u)
                entry.Regular = false;
        }
        // Catches folders whose entry has no Unix mode, as the name ends with a slash.
        if (entry.Name.endsWith(u'/'))
            entry.Regular = false;
        entries.push_back(std::move(entry));
    }
    return entries;
}

int64_t TZipReader::IndexOf(const QString& Name) const
{
    if (!FZip || Name.isEmpty())
        return -1;
    // Raw bytes: no guessing of code pages, no folding of separators or case.
    return ZipApi().NameLocate(FZip, Name.toUtf8().constData(), ZIP_FL_ENC_RAW);
}

QStringList TZipReader::Names() const
{
    QStringList names;
    if (!FZip)
        return names;
    const zip_int64_t count = ZipApi().GetNumEntries(FZip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = ZipApi().GetName(FZip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        // An empty string holds the place of an unreadable name, keeping list positions equal to
        // member indices.
        names.append(name ? QString::fromUtf8(name) : QString());
    }
    return names;
}

int64_t TZipReader::TotalSize() const
{
    if (!FZip)
        return 0;
    const zip_int64_t count = ZipApi().GetNumEntries(FZip, 0);
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        ZipApi().StatInit(&st);
        // One unknown size makes the sum meaningless, so no partial total is returned.
        if (ZipApi().StatIndex(FZip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return -1;
        // Both total and the addend are at most INT64_MAX / 2 here, so the sum cannot wrap. A
        // result of INT64_MAX / 2 means that much or more.
        total += std::min<uint64_t>(st.size, uint64_t(INT64_MAX) / 2);
        if (total > uint64_t(INT64_MAX) / 2)
            return INT64_MAX / 2;
    }
    return int64_t(total);
}

std::optional<QByteArray> TZipReader::Read(const QString& Name, int64_t MaxSize) const
{
    // An unknown name gives index -1, which ReadIndexTo refuses.
    return ReadIndex(IndexOf(Name), MaxSize);
}

std::optional<QByteArray> TZipReader::ReadIndex(int64_t Index, int64_t MaxSize) const
{
    QByteArray data;
    const bool ok = ReadIndexTo(Index, MaxSize, [&data](const char* Data, int64_t Size) {
        if (data.isEmpty())
            data.reserve(qsizetype(Size));
        data.append(Data, qsizetype(Size));
        return true;
    });
    // Pieces collected before a failure are dropped, so the caller gets the whole member or
    // nothing. An empty member gives an empty array, which differs from nullopt.
    if (!ok)
        return std::nullopt;
    return data;
}

// Sink gets pieces before the member is known to be intact. When the result is false, the caller
// must discard what Sink has already taken.
bool TZipReader::ReadIndexTo(int64_t Index, int64_t MaxSize,
                             const std::function<bool(const char*, int64_t)>& Sink) const
{
    if (!FZip || Index < 0 || Index >= ZipApi().GetNumEntries(FZip, 0))
        return false;
    zip_stat_t st;
    ZipApi().StatInit(&st);
    if (ZipApi().StatIndex(FZip, zip_uint64_t(Index), 0, &st) != 0)
        return false;
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD))
        return false;
    if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
        return false;
    // The negative test comes first because the cast would turn -1 into the largest possible
    // limit. The declared size is checked before anything is decompressed.
    if (MaxSize < 0 || st.size > zip_uint64_t(MaxSize))
        return false;

    zip_file_t* file = ZipApi().FopenIndex(FZip, zip_uint64_t(Index), 0);
    if (!file)
        return false;
    constexpr zip_uint64_t piece = 64 * 1024;
    std::unique_ptr<char[]> buffer(new char[piece]);
    zip_uint64_t total = 0;
    bool ok = true;
    while (ok && total < st.size) {
        // Never asks for more than the declared rest: 150000 bytes arrive in requests of at most
        // 65536, 65536 and 18928 when each is filled. Short reads just take more rounds.
        const zip_int64_t n = ZipApi().Fread(file, buffer.get(), std::min(piece, st.size - total));
        // 0 here means the data ended before the declared size, a negative value that reading
        // failed.
        if (n <= 0) {
            ok = false;
            break;
        }
        total += zip_uint64_t(n);
        ok = Sink(buffer.get(), int64_t(n));
    }
    // A member that yields more than its entry says is damaged too.
    if (ok) {
        char extra;
        // Only 0, the regular end of the data, is accepted. A further byte or an error reported at
        // the end, such as a wrong checksum, makes the member fail.
        if (ZipApi().Fread(file, &extra, 1) != 0)
            ok = false;
    }
    // The loop breaks instead of returning so that the member is closed after errors too.
    ZipApi().Fclose(file);
    return ok && total == st.size;
}
