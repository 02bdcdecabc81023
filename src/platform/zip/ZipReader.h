// A read-only ZIP container: members are found by their names exactly as stored and read whole
// into memory or in pieces. Stored and deflate members only.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct zip;

class TZipReader
{
public:
    TZipReader() = default;
    ~TZipReader();
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    // Opens the file for reading; false when it is no readable ZIP container. An open
    // container is closed first.
    bool Open(const QString& FileName);
    // Opens a container held in memory; the reader keeps its own copy of the bytes.
    bool OpenBuffer(const QByteArray& Data);
    void Close();
    bool IsOpen() const { return FZip != nullptr; }

    // The member's index, -1 when no member carries exactly this name.
    int64_t IndexOf(const QString& Name) const;
    bool Contains(const QString& Name) const { return IndexOf(Name) >= 0; }
    // The names of all members in directory order.
    QStringList Names() const;
    // The member's bytes; none when it is missing, larger than MaxSize (by its directory entry
    // or by the bytes that come out), compressed otherwise than stored or deflate, or damaged.
    std::optional<QByteArray> Read(const QString& Name, int64_t MaxSize) const;
    // The same for the member at Index in directory order (Entries(), Names()).
    std::optional<QByteArray> ReadIndex(int64_t Index, int64_t MaxSize) const;
    // The member at Index handed to Sink in pieces of at most 64 KiB, on the same terms as
    // ReadIndex; false when ReadIndex would give none or Sink returned false.
    bool ReadIndexTo(int64_t Index, int64_t MaxSize, const std::function<bool(const char* Data, int64_t Size)>& Sink) const;
    // The sizes of all members as their directory entries give them, added up; -1 when an entry
    // gives none.
    int64_t TotalSize() const;

    // One member as the directory gives it.
    struct TEntry
    {
        QString Name;
        int64_t Size = -1;   // uncompressed; -1 when the entry gives none
        bool Regular = true; // false for folders, links and other special members
    };
    std::vector<TEntry> Entries() const;

private:
    zip* FZip = nullptr;
    QByteArray FBuffer;
};
