#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDate;
class QFont;
class QObject;
class QRadioButton;
class QSlider;
class QSplitter;
class QTabBar;
class QTabWidget;
class QWidget;
class TMyCustomListView;

// Name of the section that holds a control's state: the objectName of the nearest ancestor that is a
// window or carries the dynamic property "IniOwner" = true; empty when there is none.
QString IniOwnerName(const QWidget* control);

// INI-style file held in memory as sections of key-and-value lines; written back by UpdateFile.
// Sections and keys compare without regard to case.
//
// Files read with a byte-order mark are written back in their encoding; files read without one
// (Windows-1252) stay so while every character fits, else they become UTF-8 with mark; new files
// are UTF-8 with mark.
//
// The control and form helpers do nothing when the section or key name would be empty.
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
    void ReadFormState(QWidget* form) const;
    void WriteFormState(const QWidget* form);
    // The key defaults to the component's objectName.
    bool ReadCheckBoxes(const QObject* component, std::array<uint8_t, 9>& value,
                        const QString& key = QString()) const;
    void WriteCheckBoxes(const QObject* component, const std::array<uint8_t, 9>& value,
                         const QString& key = QString());
    // Column widths by collection index (a negative value hides the column: width 0, maximum width its
    // absolute value), then, when stored, the sort column (0 when not below the column count) and the
    // direction; sort column -1 and ascending when none are stored.
    void ReadListView(TMyCustomListView* listView, int32_t& sortColumn, bool& descending) const;
    void ReadListView(TMyCustomListView* listView) const;
    // Each column's width, or its negated maximum width when the width is 0 or less; the sort entries
    // follow only when sortColumn is 0 or more.
    void WriteListView(TMyCustomListView* listView, int32_t sortColumn = -1, bool descending = false);
    void ReadCheckBox(QCheckBox* control, bool defaultValue) const;
    void WriteCheckBox(const QCheckBox* control);
    void ReadRadioButton(QRadioButton* control, bool defaultValue) const;
    void WriteRadioButton(const QRadioButton* control);
    void ReadComboBox(QComboBox* control, const QString& defaultText) const;
    void WriteComboBox(const QComboBox* control);
    void ReadPageControl(QTabWidget* control, int32_t defaultIndex) const;
    void WritePageControl(const QTabWidget* control);
    void ReadTabControl(QTabBar* control, int32_t defaultIndex) const;
    void WriteTabControl(const QTabBar* control);
    void ReadTrackBar(QSlider* control, int32_t defaultValue) const;
    void WriteTrackBar(const QSlider* control);
    // The size of the first widget in per cent of the splitter's extent along its orientation.
    void ReadSplitter(QSplitter* control, int32_t defaultPercent) const;
    void WriteSplitter(const QSplitter* control);

private:
    struct TData;
    struct TNoLoad
    {
    };
    TMyMemIniFile(const QString& fileName, TNoLoad);
    void ReadChecked(QAbstractButton* control, bool defaultValue) const;
    void WriteChecked(const QAbstractButton* control);
    // The stored index when it lies in 0..count-1, else defaultIndex; none when the control has no place.
    std::optional<int32_t> ReadIndex(const QObject* control, int32_t count, int32_t defaultIndex) const;

    std::unique_ptr<TData> FData;
};
