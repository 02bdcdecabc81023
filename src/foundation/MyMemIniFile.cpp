/*
 * Keeps the content of an INI file in memory, answers and changes values there, and writes to the
 * disk only in UpdateFile. The constructor picks the encoding and decodes the bytes, and Parse
 * turns the text into sections of lines. Sections and lines stand in vectors, with hashes from
 * case-folded names to positions beside them; each change must keep both in step. The typed
 * readers look up a line, convert its text and fall back when that fails, while the typed writers
 * format a value and pass it to WriteString. UpdateFile joins the lines with Text, encodes them
 * and saves the result.
 */
#include "foundation/MyMemIniFile.h"

#include "foundation/Exceptions.h"
#include "foundation/FileStuff.h"
#include "foundation/SafeSave.h"
#include "platform/win/AnsiCodePage.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QtEndian>
#include <QtGui/QFont>
#include <QtGui/QFontInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The encoding found at loading decides how UpdateFile writes. Only Ansi can change later, to
// Utf8, when a character does not fit.
enum class TEncoding
{
    Ansi,
    Utf8,
    Utf16LE,
    Utf16BE
};

// A line without "=" has IsEntry false: it is written back and listed by ReadSectionValues but
// cannot be found by key.
struct TLine
{
    QString Key; // the whole text when the line holds no "="
    QString Value;
    bool IsEntry = true;
};

// Keys holds plain positions in Lines, so whatever is inserted into or erased from Lines must be
// matched there.
struct TSection
{
    QString Name;
    std::vector<TLine> Lines;
    QHash<QString, qsizetype> Keys; // folded key -> index into Lines

    // Needed after an erase, which moves the later lines down by one. Lines without "=" get no
    // entry but still count: when such a line stands before A=1, the key A maps to 1.
    void Reindex()
    {
        Keys.clear();
        for (qsizetype i = 0; i < qsizetype(Lines.size()); ++i)
            if (Lines[i].IsEntry)
                Keys.insert(Lines[i].Key.toCaseFolded(), i);
    }

    // The pointer refers into Lines and holds only until a line is added or erased there.
    const TLine* Find(const QString& key) const
    {
        const auto it = Keys.constFind(key.toCaseFolded());
        return it == Keys.cend() ? nullptr : &Lines[it.value()];
    }
};

// Removes blanks and control characters at both ends.
QStringView Trim(QStringView s)
{
    // Both loops stop when the ends meet, so text of nothing but blanks gives an empty view. The
    // result points into the caller's text, which must outlive it.
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= u' ')
        ++b;
    while (e > b && s[e - 1].unicode() <= u' ')
        --e;
    return s.sliced(b, e - b);
}

// Keeps names and values on one line of the file.
QString OneLine(const QString& s)
{
    // A CR LF pair becomes two blanks. A break left in the text would be read back by Parse as the
    // start of another line.
    QString out = s;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

QString FromUtf16(const QByteArray& bytes, qsizetype start, bool bigEndian)
{
    // start skips the mark and must not exceed the size. An odd last byte is dropped: 7 bytes from
    // position 2 on give 2 characters.
    const qsizetype count = (bytes.size() - start) / 2;
    QString text(count, Qt::Uninitialized);
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + start;
    // The bytes 41 00 give U+0041 in little-endian order, 00 41 the same in big-endian order.
    // Surrogate pairs stay whole because the units keep their sequence.
    for (qsizetype i = 0; i < count; ++i, p += 2)
        text[i] = QChar(bigEndian ? char16_t(p[0] << 8 | p[1]) : char16_t(p[1] << 8 | p[0]));
    return text;
}

// Puts the mark first, by which the constructor recognises the encoding at the next load.
QByteArray ToUtf16(const QString& text, bool bigEndian)
{
    QByteArray out;
    out.reserve(2 + text.size() * 2);
    out.append(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const char hi = char(u >> 8);
        const char lo = char(u & 0xFF);
        out.append(bigEndian ? hi : lo);
        out.append(bigEndian ? lo : hi);
    }
    return out;
}

// The size is tested first, so that a file shorter than the mark is not read past its end.
bool StartsWith(const QByteArray& bytes, const char* mark, qsizetype size)
{
    return bytes.size() >= size && std::equal(mark, mark + size, bytes.constData());
}

// The value of a hexadecimal digit, -1 for any other character.
int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// Takes blanks at the ends, one sign, then decimal digits or hexadecimal ones after "$" or "0x".
// "-$10" gives -16; a stray character as in "12a", missing digits as in "0x" or a number out of
// range gives nullopt.
std::optional<int32_t> ParseInteger(QStringView s)
{
    s = Trim(s);
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < s.size() && s[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i == s.size())
        return std::nullopt;
    // Hexadecimal may use all 32 bits, so "$FFFFFFFF" is accepted and becomes -1. In decimal the
    // negative side reaches one further than the positive, to -2147483648.
    const uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int d = HexDigit(s[i].unicode());
        if (d < 0 || (!hex && d > 9))
            return std::nullopt;
        value = value * (hex ? 16 : 10) + uint64_t(d);
        // Checking after each digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit variable cannot overflow however long the text is.
        if (value > limit)
            return std::nullopt;
    }
    // Negating as unsigned is defined for 0x80000000 too: the bits stay the same and mean the
    // smallest int32_t.
    uint32_t bits = uint32_t(value);
    if (negative)
        bits = 0u - bits;
    return static_cast<int32_t>(bits);
}

// Decodes upper- or lower-case hexadecimal, two digits per byte.
std::optional<QByteArray> ParseHex(QStringView s)
{
    // Empty text is valid and gives an empty array, which callers can tell from the nullopt of
    // malformed text.
    if (s.size() % 2 != 0)
        return std::nullopt;
    QByteArray out(s.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); i += 2) {
        const int high = HexDigit(s[i].unicode());
        const int low = HexDigit(s[i + 1].unicode());
        if (high < 0 || low < 0)
            return std::nullopt;
        out[i / 2] = char(high * 16 + low);
    }
    return out;
}

// The default locale without thousands separators in writing and reading. Where the comma is the
// decimal separator and the point groups thousands, "1.234" is refused instead of being read as
// 1234, and ReadFloat then takes it as 1.234.
QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// The short date format with the year widened to four digits, so dates survive a round trip.
QString FourDigitYear(QString format)
{
    // "dd.MM.yy" becomes "dd.MM.yyyy". A format that already has "yyyy" must stay as it is, since
    // the replacement would double it to eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace

// Section names are unique after folding, because Parse and WriteString both create sections
// through Add. The order of the vector is the order in the file.
struct TMyMemIniFile::TData
{
    QString FileName;
    TEncoding Encoding = TEncoding::Utf8;
    std::vector<TSection> Sections;
    QHash<QString, qsizetype> Index; // folded name -> index into Sections

    // Needed after a section is erased: of three sections, removing the one at 1 moves the last
    // from 2 to 1.
    void Reindex()
    {
        Index.clear();
        for (qsizetype i = 0; i < qsizetype(Sections.size()); ++i)
            Index.insert(Sections[i].Name.toCaseFolded(), i);
    }

    // The pointer refers into Sections, so adding or erasing a section ends its validity.
    TSection* Find(const QString& name)
    {
        const auto it = Index.constFind(name.toCaseFolded());
        return it == Index.cend() ? nullptr : &Sections[it.value()];
    }

    const TSection* Find(const QString& name) const
    {
        const auto it = Index.constFind(name.toCaseFolded());
        return it == Index.cend() ? nullptr : &Sections[it.value()];
    }

    // A known name returns the existing section, so a header repeated in the file continues the
    // first one. The size before push_back is the position the new section gets.
    TSection& Add(const QString& name)
    {
        if (TSection* s = Find(name))
            return *s;
        Index.insert(name.toCaseFolded(), qsizetype(Sections.size()));
        Sections.push_back(TSection{name, {}, {}});
        return Sections.back();
    }

    // Gives nullptr for a missing section and a missing key alike, so the readers need one test
    // only.
    const TLine* FindLine(const QString& section, const QString& key) const
    {
        const TSection* s = Find(section);
        return s ? s->Find(key) : nullptr;
    }

    void Parse(QStringView text);
    QString Text() const;
};

void TMyMemIniFile::TData::Parse(QStringView text)
{
    TSection* current = nullptr;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = Trim(text.sliced(pos, end - pos));
        // A CR LF pair counts as one break. At the end of the text pos becomes size + 1, which
        // ends the loop as well.
        pos = end + 1;
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++pos;

        // Blank lines and comments are dropped here, so a later UpdateFile writes the file without
        // them.
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            // Add may move the sections in memory; current is replaced in the same step and so
            // does not keep an old address.
            current = &Add(Trim(line.sliced(1, line.size() - 2)).toString());
            continue;
        }
        // Lines before the first header belong to no section and are dropped.
        if (!current)
            continue;
        // Only the first "=" separates: "a=b=c" gives the key "a" and the value "b=c".
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            current->Lines.push_back(TLine{line.toString(), QString(), false});
            continue;
        }
        const QString key = Trim(line.first(eq)).toString();
        const QString folded = key.toCaseFolded();
        if (current->Keys.contains(folded))
            continue; // the first occurrence wins
        current->Keys.insert(folded, qsizetype(current->Lines.size()));
        current->Lines.push_back(TLine{key, Trim(line.sliced(eq + 1)).toString(), true});
    }
}

// A blank line follows each section, and a section without lines still keeps its header.
QString TMyMemIniFile::TData::Text() const
{
    const QLatin1String crlf("\r\n");
    QString out;
    for (const TSection& s : Sections) {
        out += QLatin1Char('[') + s.Name + QLatin1Char(']') + crlf;
        for (const TLine& l : s.Lines) {
            out += l.Key;
            if (l.IsEntry)
                out += QLatin1Char('=') + l.Value;
            out += crlf;
        }
        out += crlf;
    }
    return out;
}

// Both ways of loading start from this empty state. Encoding stays at UTF-8 here, which is what a
// file that does not exist yet is saved in.
TMyMemIniFile::TMyMemIniFile(const QString& fileName, TNoLoad) : FData(std::make_unique<TData>())
{
    FData->FileName = fileName;
}

TMyMemIniFile::TMyMemIniFile(const QString& fileName) : TMyMemIniFile(fileName, TNoLoad{})
{
    if (!QFile::exists(fileName))
        return;
    const QByteArray bytes = ReadWholeFile(fileName);

    QString text;
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) {
        FData->Encoding = TEncoding::Utf8;
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (StartsWith(bytes, "\xFF\xFE", 2)) {
        // Decoding starts behind the mark: as a character, U+FEFF would stand before the first "["
        // and Parse would not see a header there.
        FData->Encoding = TEncoding::Utf16LE;
        text = FromUtf16(bytes, 2, false);
    } else if (StartsWith(bytes, "\xFE\xFF", 2)) {
        FData->Encoding = TEncoding::Utf16BE;
        text = FromUtf16(bytes, 2, true);
    } else {
        // An existing but empty file ends up here too and counts as ANSI.
        FData->Encoding = TEncoding::Ansi;
        text = AnsiToUnicode(bytes);
    }
    FData->Parse(text);
}

std::unique_ptr<TMyMemIniFile> TMyMemIniFile::CreateFromWideStringFile(const QString& fileName)
{
    // The constructor is private, so std::make_unique could not call it. Encoding is set before
    // the file is looked for, so a new file is saved as UTF-16 little-endian as well.
    std::unique_ptr<TMyMemIniFile> ini(new TMyMemIniFile(fileName, TNoLoad{}));
    ini->FData->Encoding = TEncoding::Utf16LE;
    if (QFile::exists(fileName)) {
        const QByteArray bytes = ReadWholeFile(fileName);
        // Two bytes or fewer hold no character behind the mark, and FromUtf16 needs its start
        // within the data.
        if (bytes.size() > 2)
            ini->FData->Parse(FromUtf16(bytes, 2, false));
    }
    return ini;
}

// Defaulted here, where TData is complete; the unique_ptr in the class needs that to delete it.
TMyMemIniFile::~TMyMemIniFile() = default;

QString TMyMemIniFile::ReadString(const QString& section, const QString& key,
                                  const QString& defaultValue) const
{
    // An entry with an empty value returns the empty text; the default stands in for a missing
    // entry only.
    const TLine* line = FData->FindLine(section, key);
    return line ? line->Value : defaultValue;
}

// The other writers end here. An existing key keeps its position and spelling and only gets the
// new value; a missing section or key is appended.
void TMyMemIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    TSection& s = FData->Add(OneLine(section));
    const QString name = OneLine(key);
    const QString folded = name.toCaseFolded();
    const auto it = s.Keys.constFind(folded);
    if (it != s.Keys.cend()) {
        s.Lines[it.value()].Value = OneLine(value);
        return;
    }
    s.Keys.insert(folded, qsizetype(s.Lines.size()));
    // Blanks at the ends of the value stay in memory but are trimmed by Parse at the next load.
    s.Lines.push_back(TLine{name, OneLine(value), true});
}

int32_t TMyMemIniFile::ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const
{
    const TLine* line = FData->FindLine(section, key);
    if (!line)
        return defaultValue;
    // An entry that holds no valid number counts like a missing one.
    return ParseInteger(line->Value).value_or(defaultValue);
}

void TMyMemIniFile::WriteInteger(const QString& section, const QString& key, int32_t value)
{
    WriteString(section, key, QString::number(value));
}

double TMyMemIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    const TLine* line = FData->FindLine(section, key);
    if (!line)
        return defaultValue;
    bool ok = false;
    const QStringView text = Trim(line->Value);
    double value = NumberLocale().toDouble(text, &ok);
    if (!ok) {
        // a file written under another locale may hold "." as decimal separator
        QLocale c = QLocale::c();
        // Refuses "1,234", which the C locale would otherwise read as 1234, when the user's locale
        // has not accepted it either.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        value = c.toDouble(text, &ok);
    }
    return ok ? value : defaultValue;
}

void TMyMemIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    // The fewest significant digits (15 to 17) that read back as the same number.
    const QLocale locale = NumberLocale();
    QString text;
    // 0.1 survives with 15 digits, while 0.1 + 0.2 needs 17 to keep its final 4 in
    // 0.30000000000000004. NaN equals nothing, so it runs through to the last precision.
    for (int precision = 15; precision <= 17; ++precision) {
        text = locale.toString(value, 'g', precision);
        bool ok = false;
        if (locale.toDouble(text, &ok) == value && ok)
            break;
    }
    WriteString(section, key, text);
}

QDate TMyMemIniFile::ReadDate(const QString& section, const QString& key, const QDate& defaultValue) const
{
    const TLine* line = FData->FindLine(section, key);
    if (!line)
        return defaultValue;
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QString text = Trim(line->Value).toString();
    // The four-digit form goes first. Only a locale whose own format has a two-digit year gets the
    // second attempt below.
    QDate date = locale.toDate(text, FourDigitYear(format));
    if (!date.isValid() && format != FourDigitYear(format)) {
        // Two-digit year: the century that puts it within 50 years of today.
        date = locale.toDate(text, format);
        if (date.isValid()) {
            // If the current year is 2025, base is 1975: year 80 becomes 1980 and stays, while 30
            // becomes 1930, lies below base and moves to 2030. Results lie in 1975..2074.
            const int base = QDate::currentDate().year() - 50;
            int year = date.year() % 100 + base / 100 * 100;
            if (year < base)
                year += 100;
            date = QDate(year, date.month(), date.day());
        }
    }
    return date.isValid() ? date : defaultValue;
}

void TMyMemIniFile::WriteDate(const QString& section, const QString& key, const QDate& value)
{
    const QLocale locale;
    WriteString(section, key, locale.toString(value, FourDigitYear(locale.dateFormat(QLocale::ShortFormat))));
}

bool TMyMemIniFile::SectionExists(const QString& section) const
{
    return FData->Find(section) != nullptr;
}

bool TMyMemIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FData->FindLine(section, key) != nullptr;
}

// Lines without "=" are left out, and a missing section gives an empty list.
QStringList TMyMemIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const TSection* s = FData->Find(section))
        for (const TLine& l : s->Lines)
            if (l.IsEntry)
                keys.append(l.Key);
    return keys;
}

QStringList TMyMemIniFile::ReadSections() const
{
    QStringList names;
    for (const TSection& s : FData->Sections)
        names.append(s.Name);
    return names;
}

QStringList TMyMemIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    if (const TSection* s = FData->Find(section))
        for (const TLine& l : s->Lines)
            lines.append(l.IsEntry ? l.Key + QLatin1Char('=') + l.Value : l.Key);
    return lines;
}

void TMyMemIniFile::EraseSection(const QString& section)
{
    const auto it = FData->Index.constFind(section.toCaseFolded());
    if (it == FData->Index.cend())
        return;
    // The iterator belongs to Index, so its value must be used before Reindex clears that hash.
    FData->Sections.erase(FData->Sections.begin() + it.value());
    FData->Reindex();
}

void TMyMemIniFile::DeleteKey(const QString& section, const QString& key)
{
    TSection* s = FData->Find(section);
    if (!s)
        return;
    const auto it = s->Keys.constFind(key.toCaseFolded());
    if (it == s->Keys.cend())
        return;
    // The section stays even when its last line goes. Positions behind the gap are off by one
    // until Reindex has run.
    s->Lines.erase(s->Lines.begin() + it.value());
    s->Reindex();
}

void TMyMemIniFile::UpdateFile()
{
    const QString text = FData->Text();
    // A local copy, so that the object keeps its old encoding when the save raises. One character
    // outside the ANSI code page switches the whole file to UTF-8.
    TEncoding encoding = FData->Encoding;
    if (encoding == TEncoding::Ansi && !IsAnsiRepresentable(text))
        encoding = TEncoding::Utf8;

    QByteArray bytes;
    switch (encoding) {
    case TEncoding::Ansi:
        bytes = UnicodeToAnsi(text);
        break;
    case TEncoding::Utf8:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case TEncoding::Utf16LE:
        bytes = ToUtf16(text, false);
        break;
    case TEncoding::Utf16BE:
        bytes = ToUtf16(text, true);
        break;
    }

    const QString suffix = QFileInfo(FData->FileName).suffix();
    // "a.ini" gives ".~ini", a name without suffix ".~tmp".
    const QString tempExt = suffix.isEmpty() ? QStringLiteral(".~tmp") : QStringLiteral(".~") + suffix;
    QString reason;
    if (!SafeSaveFile(FData->FileName, bytes, tempExt, QString(), reason))
        throw EFileError(
            QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.").arg(FData->FileName) +
            QLatin1Char('\n') + reason);
    // Reached only after a successful save. A file that has become UTF-8 stays so, even when the
    // character that caused it is removed again.
    FData->Encoding = encoding;
}

const QString& TMyMemIniFile::FileName() const
{
    return FData->FileName;
}

bool TMyMemIniFile::ReadBoolean(const QString& section, const QString& key, bool defaultValue) const
{
    const TLine* line = FData->FindLine(section, key);
    if (!line)
        return defaultValue;
    const std::optional<int32_t> value = ParseInteger(line->Value);
    // Numbers other than 0 are true; text such as "true" is no number and gives the default.
    return value ? *value != 0 : defaultValue;
}

void TMyMemIniFile::WriteBoolean(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int32_t TMyMemIniFile::GetDataSize(const QString& section, const QString& key) const
{
    const TLine* line = FData->FindLine(section, key);
    if (!line)
        return 0;
    const std::optional<QByteArray> data = ParseHex(line->Value);
    return data ? int32_t(data->size()) : 0;
}

bool TMyMemIniFile::ReadData(const QString& section, const QString& key, void* buffer, int32_t size) const
{
    const TLine* line = FData->FindLine(section, key);
    // A null buffer is allowed with size 0, which succeeds when the value is empty.
    if (!line || size < 0 || (size > 0 && !buffer))
        return false;
    const std::optional<QByteArray> data = ParseHex(line->Value);
    if (!data || data->size() != size)
        return false;
    if (size > 0)
        std::memcpy(buffer, data->constData(), size_t(size));
    return true;
}

void TMyMemIniFile::WriteData(const QString& section, const QString& key, const void* buffer, int32_t size)
{
    // A null buffer or a size of 0 or less stores an empty value, so the key exists and
    // GetDataSize returns 0.
    const QByteArray data =
        buffer && size > 0 ? QByteArray(static_cast<const char*>(buffer), size) : QByteArray();
    WriteString(section, key, QString::fromLatin1(data.toHex().toUpper()));
}

void TMyMemIniFile::ReadListAsIntegers(const QString& section, const QString& key, QList<int32_t>& list) const
{
    // Emptied first, so that a missing or malformed value leaves an empty list and no old numbers.
    list.clear();
    const TLine* line = FData->FindLine(section, key);
    if (!line)
        return;
    const std::optional<QByteArray> data = ParseHex(line->Value);
    if (!data || data->size() < 4)
        return;
    const auto* p = reinterpret_cast<const uchar*>(data->constData());
    const int32_t count = qFromLittleEndian<int32_t>(p);
    const qsizetype held = (data->size() - 4) / 4;
    // The stored count is limited by what is there: 12 bytes hold 2 numbers behind the count, so a
    // count of 5 yields 2, and a negative count yields none.
    const qsizetype n = count > 0 ? std::min<qsizetype>(count, held) : 0;
    list.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        list.append(qFromLittleEndian<int32_t>(p + 4 + 4 * i));
}

void TMyMemIniFile::WriteListAsIntegers(const QString& section, const QString& key,
                                        const QList<int32_t>& list)
{
    // The count comes first, then the numbers, 4 bytes each and little-endian on every machine:
    // the list 1, 2 is stored as "020000000100000002000000".
    QByteArray data(4 + 4 * list.size(), Qt::Uninitialized);
    auto* p = reinterpret_cast<uchar*>(data.data());
    qToLittleEndian<int32_t>(int32_t(list.size()), p);
    for (qsizetype i = 0; i < list.size(); ++i)
        qToLittleEndian<int32_t>(list[i], p + 4 + 4 * i);
    WriteData(section, key, data.constData(), int32_t(data.size()));
}

void TMyMemIniFile::ReadFont(const QString& section, QFont& font, uint32_t& color, int32_t defaultSize) const
{
    QString name = ReadString(section, QStringLiteral("Name"), QStringLiteral("Arial"));
    if (name.isEmpty())
        name = QStringLiteral("Arial");
    font.setFamily(name);
    // A stored size of 0 or less gives way to defaultSize; when that is not positive either, the
    // font keeps the size it came with.
    const int32_t size = ReadInteger(section, QStringLiteral("Size"), defaultSize);
    if (size > 0)
        font.setPointSize(size);
    else if (defaultSize > 0)
        font.setPointSize(defaultSize);
    // One bit per attribute: 5 means bold and underlined.
    const int32_t style = ReadInteger(section, QStringLiteral("Style"), 0);
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    // The colour is stored as a signed number, so 0xFF000000 stands in the file as -16777216; the
    // cast brings the same bits back.
    color = static_cast<uint32_t>(ReadInteger(section, QStringLiteral("Color"), 0));
}

void TMyMemIniFile::WriteFont(const QString& section, const QFont& font, uint32_t color)
{
    // A font sized in pixels reports -1 as its point size; QFontInfo then gives the points of the
    // font really used.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    const int32_t style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                          (font.strikeOut() ? 8 : 0);
    WriteString(section, QStringLiteral("Name"), font.family());
    // Only whole points are stored. In the default rounding mode halves go to the even number: 8.5
    // becomes 8 and 9.5 becomes 10.
    WriteInteger(section, QStringLiteral("Size"), int32_t(std::nearbyint(points)));
    WriteInteger(section, QStringLiteral("Style"), style);
    WriteInteger(section, QStringLiteral("Color"), static_cast<int32_t>(color));
}
