// The open help file: a ZIP container whose "Options.data" is checked once at start and whose
// members (lists, topics, pictures, scripts, style sheets) are handed out on demand.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class QBuffer;
class TZipReader;

enum THelpFileError
{
    hfeNoError,
    hfeNoFileFound,
    hfeNoHelpFile,
    hfeWrongVers
};

class THelpFile
{
public:
    THelpFile();
    ~THelpFile();
    THelpFile(const THelpFile&) = delete;
    THelpFile& operator=(const THelpFile&) = delete;

    bool Open(const QString& FileName);
    int32_t FileVersion() const { return FFileVersion; }
    THelpFileError LastError() const { return FLastError; }

    // A new stream owned by the caller, or none. Names use "\" as folder separator.
    std::unique_ptr<QBuffer> GetData(const QString& Name) const;
    std::unique_ptr<QBuffer> GetImage(const QString& Name) const;
    std::unique_ptr<QBuffer> GetScript(const QString& Name) const;
    std::unique_ptr<QBuffer> GetStyle(const QString& Name) const;
    // The topic's HTML (UTF-8); empty on any failure.
    QString GetTopic(int32_t TopicNr) const;
    // The whole member in a new stream at position 0; none on any failure, never an exception.
    std::unique_ptr<QBuffer> ReadMember(const QString& Name) const;
    bool HasMember(const QString& Name) const;

    // Members larger than this are refused (bytes).
    static int64_t MaxMemberSize;
    // The most the members of a help file inflate to together; a larger one is refused.
    static int64_t MaxTotalSize;

private:
    void ReadOptions();

    std::unique_ptr<TZipReader> FZipFile;
    int32_t FFileVersion = 0;
    THelpFileError FLastError = hfeNoError;
};

// The process-wide help file; none outside the viewer's start and end.
extern THelpFile* HelpFile;
