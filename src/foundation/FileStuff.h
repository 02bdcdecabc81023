// File and drive routines: bus type of a drive, file names, folder copies, whole text files, and
// the help viewer's file compare, import and temporary files.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <cstdint>
#include <functional>

enum TDriveType : uint8_t
{
    dtUnknown,
    dtNoDrive,
    dtFloppy,
    dtFixed,
    dtNetwork,
    dtCDROM,
    dtRAM
};
using TDriveTypes = uint32_t;
constexpr TDriveTypes DriveTypeBit(TDriveType type)
{
    return TDriveTypes(1) << type;
}

// The bus type of the block device holding Path; 0 when unknown.
int32_t GetDriveBusType(const QString& Path);
bool IsUsbDrive(const QString& Path);

QString ReplaceFileExt(const QString& FileName, const QString& NewExt);
QString ExtractFileBaseName(const QString& FileName);
bool IsDirectory(const QString& Path);

// Copies the files of SrcDir matching Mask (no sub folders) into DstDir, replacing existing ones;
// OnStep runs once per file. False when a copy failed; the others are still tried.
bool CopyFiles(const QString& SrcDir, const QString& DstDir, const QString& Mask,
               const std::function<void()>& OnStep = {});
// Copies SrcFile into DstDir under its own name, or with a counter 1, 2, … before the extension
// when that name is taken; NewName gets the name used. True when a counter was needed.
// EFileError when the copy fails.
bool CopyFileToUniqueName(const QString& SrcFile, const QString& DstDir, QString& NewName);

// The whole content of a file; EFileError when it cannot be read.
QByteArray ReadWholeFile(const QString& FileName);
// UTF-16 little-endian text; a leading byte-order mark FF FE is skipped. EFileError when unreadable.
QString LoadUnicodeTextFile(const QString& FileName);
// One line per line of Text, each ended by CR LF, in the ANSI code page. EFileError when unwritable.
void SaveTextToFile(const QString& Text, const QString& FileName);

// Creates a new empty file "~Vyb" + time stamp + a random part + Suffix + ".tmp" in the user's
// temporary folder and returns its path; empty when none could be created.
QString GetTempFileNameTS(const QString& Suffix);
// True when both names lead to the same file or both files hold the same bytes.
bool CompareFiles(const QString& FileA, const QString& FileB);
// The path under which FileName's content is available in Folder, copying it there when needed.
QString ImportFileToFolder(const QString& FileName, const QString& Folder);

// The bytes of a regular file of at most Cap bytes; false for anything else (missing,
// unreadable, a folder, device or FIFO, too large). A FIFO swapped in is never waited on.
bool ReadRegularFile(const QString& FileName, qint64 Cap, QByteArray& Bytes);
// The same file handed over in pieces as it is read, so that it is never held whole.
bool ReadRegularFileChunks(const QString& FileName, qint64 Cap, const std::function<void(QByteArrayView)>& Chunk);
