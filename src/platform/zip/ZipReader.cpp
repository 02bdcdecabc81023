#include "platform/zip/ZipReader.h"

#include <QtCore/QFile>

#include <zip.h>

#include <algorithm>
#include <cstdint>

TZipReader::~TZipReader()
{
    Close();
}

bool TZipReader::Open(const QString& FileName)
{
    Close();
    int error = 0;
    FZip = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    return FZip != nullptr;
}

bool TZipReader::OpenBuffer(const QByteArray& Data)
{
    Close();
    FBuffer = Data;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(FBuffer.constData(), zip_uint64_t(FBuffer.size()), 0, &error);
    if (source) {
        FZip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!FZip)
            zip_source_free(source);
    }
    zip_error_fini(&error);
    if (!FZip)
        FBuffer.clear();
    return FZip != nullptr;
}

void TZipReader::Close()
{
    if (FZip) {
        zip_discard(FZip);
        FZip = nullptr;
    }
    FBuffer.clear();
}

std::vector<TZipReader::TEntry> TZipReader::Entries() const
{
    std::vector<TEntry> entries;
    if (!FZip)
        return entries;
    const zip_int64_t count = zip_get_num_entries(FZip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        TEntry entry;
        const char* name = zip_get_name(FZip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        entry.Name = name ? QString::fromUtf8(name) : QString();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(FZip, zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
            entry.Size = int64_t(std::min<uint64_t>(st.size, uint64_t(INT64_MAX)));
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(FZip, zip_uint64_t(i), 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            const uint32_t mode = attributes >> 16;
            const uint32_t kind = mode & 0170000u;
            if (kind != 0 && kind != 0100000u)
                entry.Regular = false;
        }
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
    return zip_name_locate(FZip, Name.toUtf8().constData(), ZIP_FL_ENC_RAW);
}

QStringList TZipReader::Names() const
{
    QStringList names;
    if (!FZip)
        return names;
    const zip_int64_t count = zip_get_num_entries(FZip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(FZip, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        names.append(name ? QString::fromUtf8(name) : QString());
    }
    return names;
}

int64_t TZipReader::TotalSize() const
{
    if (!FZip)
        return 0;
    const zip_int64_t count = zip_get_num_entries(FZip, 0);
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(FZip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return -1;
        total += std::min<uint64_t>(st.size, uint64_t(INT64_MAX) / 2);
        if (total > uint64_t(INT64_MAX) / 2)
            return INT64_MAX / 2;
    }
    return int64_t(total);
}

std::optional<QByteArray> TZipReader::Read(const QString& Name, int64_t MaxSize) const
{
    const int64_t index = IndexOf(Name);
    if (index < 0)
        return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(FZip, zip_uint64_t(index), 0, &st) != 0)
        return std::nullopt;
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD))
        return std::nullopt;
    if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
        return std::nullopt;
    if (MaxSize < 0 || st.size > zip_uint64_t(MaxSize))
        return std::nullopt;

    zip_file_t* file = zip_fopen_index(FZip, zip_uint64_t(index), 0);
    if (!file)
        return std::nullopt;
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    zip_int64_t total = 0;
    bool ok = true;
    while (total < zip_int64_t(st.size)) {
        const zip_int64_t n = zip_fread(file, data.data() + total, st.size - zip_uint64_t(total));
        if (n <= 0) {
            ok = false;
            break;
        }
        total += n;
    }
    // A member that yields more than its entry says is damaged too.
    if (ok) {
        char extra;
        if (zip_fread(file, &extra, 1) != 0)
            ok = false;
    }
    zip_fclose(file);
    if (!ok || total != zip_int64_t(st.size))
        return std::nullopt;
    return data;
}
