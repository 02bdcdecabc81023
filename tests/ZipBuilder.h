// Builds ZIP containers in memory for the tests, hostile ones included.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

// Packs named byte blocks into a ZIP held in memory. BuildZip lets libzip write the archive to a
// file in a temporary folder, adds the members in list order and reads the finished file back.
struct TZipMember
{
    QByteArray Name;
    QByteArray Data;
    bool Symlink = false;
};

inline QByteArray BuildZip(const std::vector<TZipMember>& Members)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("t.zip")));
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const TZipMember& m : Members) {
        // The spare byte keeps the allocation non-null for an empty member. The source is created
        // with its free flag set, so it owns this copy.
        void* copy = std::malloc(size_t(m.Data.size()) + 1);
        std::memcpy(copy, m.Data.constData(), size_t(m.Data.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(m.Data.size()), 1);
        const zip_int64_t index = zip_file_add(archive, m.Name.constData(), source, ZIP_FL_ENC_RAW);
        if (index < 0) {
            // Adding fails for a name already in the archive; the source is then still ours to
            // free, and the member is skipped.
            zip_source_free(source);
            continue;
        }
        if (m.Symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    // The archive is written only here; after a failed close the handle still has to be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    QFile file(QFile::decodeName(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
