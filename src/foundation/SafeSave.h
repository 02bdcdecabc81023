#pragma once

// Replacing a file so that it is always either the old or the new file, whole.
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

struct TFileState
{
    bool Exists = false;
    bool IsLink = false;
    bool IsFolder = false;
    uint32_t Mode = 0; // permission bits
};

// The file operations the safe save needs. Each returns 0 or an errno value.
class TFileOps
{
public:
    virtual ~TFileOps() = default;
    // Does not follow a link at path; a missing path gives 0 with Exists false.
    virtual int Stat(const QString& path, TFileState& state) = 0;
    virtual int ReadLink(const QString& path, QString& target) = 0;
    // Creates the file; fails when anything exists at path, a link included.
    virtual int OpenExclusive(const QString& path, int& fd) = 0;
    virtual int SetMode(int fd, uint32_t mode) = 0;
    // Writes all bytes.
    virtual int Write(int fd, const char* data, size_t size) = 0;
    virtual int SyncFile(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Link(const QString& from, const QString& to) = 0;
    // Copies content and permission bits into a new file created like OpenExclusive.
    virtual int Copy(const QString& from, const QString& to) = 0;
    virtual int Rename(const QString& from, const QString& to) = 0;
    virtual int SyncFolder(const QString& folder) = 0;
    // Removes the entry, never what a link points to; a missing path gives ENOENT.
    virtual int Remove(const QString& path) = 0;
};

// The operations of the running system.
class TPosixFileOps : public TFileOps
{
public:
    int Stat(const QString& path, TFileState& state) override;
    int ReadLink(const QString& path, QString& target) override;
    int OpenExclusive(const QString& path, int& fd) override;
    int SetMode(int fd, uint32_t mode) override;
    int Write(int fd, const char* data, size_t size) override;
    int SyncFile(int fd) override;
    int Close(int fd) override;
    int Link(const QString& from, const QString& to) override;
    int Copy(const QString& from, const QString& to) override;
    int Rename(const QString& from, const QString& to) override;
    int SyncFolder(const QString& folder) override;
    int Remove(const QString& path) override;
};

// Passes every call on to another set of operations, except that the call numbered FailAt (from 1)
// fails with FailError, and so does the one FailAlso names. Counts the calls.
class TFailingFileOps : public TFileOps
{
public:
    explicit TFailingFileOps(TFileOps& inner, int failAt = 0, int failError = 5 /* EIO */)
        : FInner(inner), FFailAt(failAt), FFailError(failError)
    {}
    int Calls() const { return FCalls; }
    void FailAlso(int call) { FFailAlso = call; }

    int Stat(const QString& path, TFileState& state) override;
    int ReadLink(const QString& path, QString& target) override;
    int OpenExclusive(const QString& path, int& fd) override;
    int SetMode(int fd, uint32_t mode) override;
    int Write(int fd, const char* data, size_t size) override;
    int SyncFile(int fd) override;
    int Close(int fd) override;
    int Link(const QString& from, const QString& to) override;
    int Copy(const QString& from, const QString& to) override;
    int Rename(const QString& from, const QString& to) override;
    int SyncFolder(const QString& folder) override;
    int Remove(const QString& path) override;

private:
    bool Fails()
    {
        ++FCalls;
        return FCalls == FFailAt || FCalls == FFailAlso;
    }

    TFileOps& FInner;
    int FFailAt;
    int FFailError;
    int FFailAlso = 0;
    int FCalls = 0;
};

TFileOps& PosixFileOps();

// Why a file operation failed: the program's own German text, the system's text after it in
// brackets.
QString FileErrorText(int error);

// Writes bytes to fileName through a temporary file named like fileName with the extension
// tempExt (".~kvl"), which replaces it only when complete and synced; the old file's permission
// bits are kept. With a backup name the old file becomes the backup (hard link, or a copy where
// links fail); without one the old file is kept under a second name the same way until the new one
// is in place, so that any failure can put it back. A link at fileName is followed: the file it names is
// replaced. Temporary files an interrupted save left beside the file are removed first. On failure the
// temporary files are removed, the file and the backup are left as they were, reason
// tells why and the result is false. Only when the old file cannot be put back after the new one
// took its place is the new file left there, and the old one stays under its second name; newInPlace
// tells the first and oldKeptAt names the second, and without newInPlace reason says both.
bool SafeSaveFile(const QString& fileName, const QByteArray& bytes, const QString& tempExt,
                  const QString& backupName, QString& reason, TFileOps& ops = PosixFileOps(),
                  bool* newInPlace = nullptr, QString* oldKeptAt = nullptr);
