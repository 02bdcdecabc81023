#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class QDate;
class QFont;

// INI-style file held in memory as sections of key-and-value lines; written back by UpdateFile.
// Sections and keys compare without regard to case.
//
// Files read with a byte-order mark are written back in their encoding; files read without one
// (Windows-1252) stay so while every character fits, else they become UTF-8 with mark; new files
// are UTF-8 with mark.
//
// Window and control states: foundation/widgets/IniWidgets.h.
class TMyMemIniFile
{
public:
    // Loads the file when it exists; raises EFileError when it exists but cannot be read.
    explicit TMyMemIniFile(const QString& fileName);
    // Reads the file as UTF-16 little-endian after its first two bytes, which are not checked.
    static std::unique_ptr<TMyMemIniFile> CreateFromWideStringFile(const QString& fileName);
    ~TMyMemIniFile();
    TMyMemIniFile(const TMyMemIniFile&) = delete;
    TMyMemIniFile& operator=(const TMyMemIniFile&) = delete;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Line breaks in the names or the value are stored as blanks.
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Decimal, or hexadecimal after "$" or "0x".
    int32_t ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const;
    void WriteInteger(const QString& section, const QString& key, int32_t value);
    // In the user's locale.
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;
    void WriteFloat(const QString& section, const QString& key, double value);
    // The locale's short date format, written with a four-digit year.
    QDate ReadDate(const QString& section, const QString& key, const QDate& defaultValue) const;
    void WriteDate(const QString& section, const QString& key, const QDate& value);
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // The keys of a section.
    QStringList ReadSection(const QString& section) const;
    QStringList ReadSections() const;
    // All lines of a section: "key=value", and lines without "=" as they stand.
    QStringList ReadSectionValues(const QString& section) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    // Replaces the file safely; raises EFileError when it cannot be written.
    void UpdateFile();
    const QString& FileName() const;

    bool ReadBoolean(const QString& section, const QString& key, bool defaultValue) const;
    void WriteBoolean(const QString& section, const QString& key, bool value);
    // Length in bytes of a binary value; 0 when missing or not valid hexadecimal.
    int32_t GetDataSize(const QString& section, const QString& key) const;
    // Copies the value only when its length is exactly size; returns whether it did.
    bool ReadData(const QString& section, const QString& key, void* buffer, int32_t size) const;
    void WriteData(const QString& section, const QString& key, const void* buffer, int32_t size);
    void ReadListAsIntegers(const QString& section, const QString& key, QList<int32_t>& list) const;
    void WriteListAsIntegers(const QString& section, const QString& key, const QList<int32_t>& list);
    void ReadFont(const QString& section, QFont& font, uint32_t& color, int32_t defaultSize) const;
    void WriteFont(const QString& section, const QFont& font, uint32_t color);

private:
    struct TData;
    struct TNoLoad
    {
    };
    TMyMemIniFile(const QString& fileName, TNoLoad);

    std::unique_ptr<TData> FData;
};
