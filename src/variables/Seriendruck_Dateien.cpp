// The data files of the data source: the own TAB file, delimited and fixed-width text files.

#include "variables/Seriendruck.h"

#include "foundation/DynStringTabs.h"
#include "foundation/FileStuff.h"

#include "platform/win/AnsiCodePage.h"
#include "variables/Seriendruck_Intern.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QStringDecoder>

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

namespace {

// Data files are read up to this size.
constexpr qint64 MaxDataFileSize = qint64(512) << 20;

QSet<QString>& WritableFiles()
{
    static QSet<QString> files;
    return files;
}

QString FileKey(const QString& FileName)
{
    return QDir::cleanPath(QFileInfo(FileName).absoluteFilePath());
}

bool IsCont(uint8_t b)
{
    return b >= 0x80 && b <= 0xBF;
}

// Lines split at CR LF, CR or LF; a final break makes no empty last line.
template <class Text, class Out> void SplitLines(const Text& text, Out&& put)
{
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text.at(i);
        if (c != '\r' && c != '\n')
            continue;
        put(text.sliced(start, i - start));
        if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        put(text.sliced(start));
}

// Characters no value holds: a byte-order mark past the start of the file, and NUL.
QString WithoutMarks(QString line)
{
    line.remove(QChar(0xFEFF));
    line.remove(QChar(0));
    return line;
}

// UTF-16 without a mark shows by its NUL bytes: the high bytes of the ASCII characters
// (tabs, line ends, digits) sit on one side only.
std::optional<QStringConverter::Encoding> Utf16ByNuls(const QByteArray& bytes)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 65536) & ~qsizetype(1);
    qsizetype even = 0;
    qsizetype odd = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        even += bytes.at(i) == 0;
        odd += bytes.at(i + 1) == 0;
    }
    const qsizetype units = n / 2;
    if (odd >= 2 && odd * 8 >= units && even * 8 <= odd)
        return QStringConverter::Utf16LE;
    if (even >= 2 && even * 8 >= units && odd * 8 <= even)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// A line of a file without a mark of UTF-16: UTF-8 where its bytes are, else the code page.
QString DecodeByteLine(QByteArray line)
{
    // a UTF-8 mark inside the file is dropped before the line's encoding is decided, also one
    // that only the NULs around it hid
    line.replace('\0', "");
    line.replace("\xEF\xBB\xBF", "");
    return WithoutMarks(sd::IsUtf8Line(line) ? sd::DecodeUtf8Line(line) : AnsiToUnicode(line));
}

// Each line of the file in turn, decoded.
template <class Put> void ForEachDecodedLine(const QByteArray& bytes, Put&& put)
{
    const auto putText = [&put](const QString& line) { put(WithoutMarks(line)); };
    const auto decoded = [&bytes](QStringConverter::Encoding encoding, qsizetype bom) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
        return QString(decoder(QByteArrayView(bytes).sliced(bom)));
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        SplitLines(decoded(QStringConverter::Utf8, 3), putText);
    else if (bytes.startsWith("\xFF\xFE"))
        SplitLines(decoded(QStringConverter::Utf16LE, 2), putText);
    else if (bytes.startsWith("\xFE\xFF"))
        SplitLines(decoded(QStringConverter::Utf16BE, 2), putText);
    else if (const auto utf16 = Utf16ByNuls(bytes))
        SplitLines(decoded(*utf16, 0), putText);
    else
        SplitLines(bytes, [&put](const QByteArray& line) { put(DecodeByteLine(line)); });
}

// Feeds the lines of a file read in pieces to Put: each piece's whole lines at once, the rest
// kept for the next. A line break of CR LF may be cut between two pieces.
class TLineFeeder
{
public:
    template <class Put> void Feed(QByteArrayView Chunk, Put&& put)
    {
        FRest.append(Chunk);
        qsizetype end = FRest.size();
        // a CR at the end may be the first half of CR LF
        if (end > 0 && FRest.at(end - 1) == '\r')
            --end;
        qsizetype lastBreak = -1;
        for (qsizetype i = end; i-- > 0;) {
            if (FRest.at(i) == '\r' || FRest.at(i) == '\n') {
                lastBreak = i;
                break;
            }
        }
        if (lastBreak < 0)
            return;
        SplitLines(QByteArrayView(FRest).first(lastBreak + 1), put);
        FRest.remove(0, lastBreak + 1);
    }
    template <class Put> void Finish(Put&& put)
    {
        SplitLines(QByteArrayView(FRest), put);
        FRest.clear();
    }

private:
    QByteArray FRest;
};

QStringList DecodeLines(const QByteArray& bytes)
{
    QStringList lines;
    ForEachDecodedLine(bytes, [&lines](const QString& line) { lines.append(line); });
    return lines;
}

// A line given as text gets the same test on its bytes in the code page.
QString RedecodeLine(const QString& text)
{
    const QString line = WithoutMarks(text);
    if (!IsAnsiRepresentable(line))
        return line;
    const QByteArray bytes = UnicodeToAnsi(line);
    return sd::IsUtf8Line(bytes) ? sd::DecodeUtf8Line(bytes) : line;
}

// The fields of a delimited line; a doubled qualifier inside a qualified part stands for one
// qualifier character. At most MaxFields fields are kept (-1: all).
QStringList SplitDelimited(const QString& Line, QChar Separator, QChar Qualifier, qsizetype MaxFields)
{
    QStringList fields;
    QString value;
    bool inside = false;
    const bool qualified = Qualifier != QChar(0);
    const qsizetype n = Line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Line.at(i);
        if (qualified && c == Qualifier) {
            if (inside && i + 1 < n && Line.at(i + 1) == Qualifier) {
                value += c;
                ++i;
            } else {
                inside = !inside;
            }
        } else if (inside || c != Separator) {
            value += c;
        } else {
            fields.append(value);
            value.clear();
            if (MaxFields >= 0 && fields.size() >= MaxFields)
                return fields;
        }
    }
    if (MaxFields < 0 || fields.size() < MaxFields)
        fields.append(value);
    return fields;
}

// A record whose qualified value runs on over more lines or characters than these is taken as
// a qualifier that never closes.
constexpr qsizetype MaxRecordLines = 1000;
constexpr qsizetype MaxRecordChars = qsizetype(1) << 20;

// Whether a delimited line leaves a qualified value open that began a field, starting inside one
// when Inside. A qualifier opened inside a field (5" Diskette) runs on over no line break.
bool EndsInsideQualifier(const QString& Line, QChar Separator, QChar Qualifier, bool Inside)
{
    const qsizetype n = Line.size();
    bool fieldStart = Inside;
    for (qsizetype i = 0; i < n; ++i) {
        if (Line.at(i) != Qualifier)
            continue;
        if (Inside && i + 1 < n && Line.at(i + 1) == Qualifier) {
            ++i;
        } else {
            Inside = !Inside;
            if (Inside)
                fieldStart = i == 0 || Line.at(i - 1) == Separator;
        }
    }
    return Inside && fieldStart;
}

// What the own data file holds of a text: tabs, line breaks and NULs become blanks; byte-order
// marks, which its reader drops wherever they stand, are left out.
QString Sanitized(const QString& Text)
{
    QString out = Text;
    for (QChar& ch : out)
        if (ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == QChar(0))
            ch = u' ';
    out.remove(QChar(0xFEFF));
    return out;
}

} // namespace

namespace sd {

bool IsUtf8Line(const QByteArray& Bytes)
{
    const auto* p = reinterpret_cast<const uint8_t*>(Bytes.constData());
    const qsizetype n = Bytes.size();
    bool multi = false;
    for (qsizetype i = 0; i < n;) {
        const uint8_t b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        qsizetype more = 0;
        uint8_t lo = 0x80;
        uint8_t hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b == 0xE0) {
            more = 2;
            lo = 0xA0;
        } else if (b >= 0xE1 && b <= 0xEF) {
            more = 2;
        } else if (b == 0xF0) {
            more = 3;
            lo = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            more = 3;
        } else if (b == 0xF4) {
            more = 3;
            hi = 0x8F;
        } else {
            return false;
        }
        if (i + more >= n)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (qsizetype k = 2; k <= more; ++k)
            if (!IsCont(p[i + k]))
                return false;
        multi = true;
        i += more + 1;
    }
    return multi;
}

QByteArray EncodeUtf8Line(const QString& Line)
{
    // a lone surrogate keeps its three-byte form, which the line reader takes back as it is
    QByteArray out;
    out.reserve(Line.size());
    AppendUtf8Units(out, Line);
    return out;
}

QString DecodeUtf8Line(const QByteArray& Bytes)
{
    return DecodeUtf8Units(Bytes.constData(), Bytes.size());
}

} // namespace sd

void AllowDataFileWrite(const QString& FileName)
{
    if (!FileName.isEmpty())
        WritableFiles().insert(FileKey(FileName));
}

bool DataFileWriteAllowed(const QString& FileName)
{
    return !FileName.isEmpty() && WritableFiles().contains(FileKey(FileName));
}

QString TSeriendruckInfo::ValueChangedBySave() const
{
    const auto changed = [](const QString& Text) { return Sanitized(Text) != Text; };
    for (int32_t f = 0; f < FieldCount(); ++f)
        if (changed(GetFieldName(f)))
            return QStringLiteral("der Name des Feldes %1").arg(f + 1);
    for (int32_t r = 0; r < RecordCount(); ++r)
        for (int32_t f = 0; f < FieldCount(); ++f)
            if (changed(FFieldValues->Value(f, r)))
                return QStringLiteral("der Wert des Feldes \"%1\" im Datensatz %2").arg(GetFieldName(f)).arg(r + 1);
    return QString();
}

bool TSeriendruckInfo::HasValuesChangedBySave() const
{
    return !ValueChangedBySave().isEmpty();
}

bool TSeriendruckInfo::SaveValues()
{
    if (!FMustSave || FFileType != sdft_Data || FieldCount() == 0)
        return false;
    if (!DataFileWriteAllowed(FFileName))
        throw ESDWriteRefused(
            QStringLiteral("Die Datenquelle \"%1\" wurde in dieser Sitzung weder angelegt noch gewählt. "
                           "Bitte bestätigen Sie, dass sie überschrieben werden darf.")
                .arg(FFileName));
    QStringList lines;
    QStringList names;
    for (int32_t f = 0; f < FieldCount(); ++f)
        names.append(Sanitized(GetFieldName(f)));
    lines.append(names.join(QChar(9)));
    for (int32_t r = 0; r < RecordCount(); ++r) {
        QStringList values;
        for (int32_t f = 0; f < FieldCount(); ++f)
            values.append(Sanitized(FFieldValues->Value(f, r)));
        lines.append(values.join(QChar(9)));
    }
    // The code page when the reader's own decoding of every line's bytes gives the line back (no
    // bytes that read as UTF-8 or as a byte-order mark) and the file does not begin like a mark;
    // else UTF-8, which the per-line test reads back.
    bool ansi = std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return IsAnsiRepresentable(line) && DecodeByteLine(UnicodeToAnsi(line)) == line;
    });
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += ansi ? UnicodeToAnsi(line) : sd::EncodeUtf8Line(line);
        bytes += "\r\n";
    }
    if (ansi && (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                 Utf16ByNuls(bytes))) {
        ansi = false;
        bytes.clear();
        for (const QString& line : lines) {
            bytes += sd::EncodeUtf8Line(line);
            bytes += "\r\n";
        }
    }
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFileError(QStringLiteral("Die Datenquelle \"%1\" konnte nicht gespeichert werden: %2")
                             .arg(FFileName, file.errorString()));
    FMustSave = false;
    return true;
}

bool TSeriendruckInfo::LoadValues()
{
    bool ok = true;
    switch (FFileType) {
    case sdft_None:
        return true;
    case sdft_Data:
    case sdft_Text:
        ok = ImportTextFile();
        break;
    case sdft_Word:
        ok = false;
        FLastError = sdeNoWordDS;
        break;
    }
    if (!ok) {
        ClearFixInfos();
        ClearValues();
        FFieldInfos.Clear();
        FFieldValues->SetColCount(0);
        FFileType = sdft_None;
    }
    return ok;
}

bool TSeriendruckInfo::ImportTextFile()
{
    FLastError = sdeNoError;
    try {
        // Line by line into the records as the file is read, so that neither its bytes nor its
        // lines are ever held whole; the first 64 KiB decide on UTF-16, which is decoded whole.
        BeginParse();
        qsizetype index = 0;
        const auto parse = [this, &index](const QString& line) { ParseLine(index++, line, false); };
        const auto parseBytes = [&parse](QByteArrayView line) { parse(DecodeByteLine(line.toByteArray())); };
        QByteArray head;
        enum { Deciding, Bytes, Utf8, Whole } mode = Deciding;
        TLineFeeder feeder;
        const auto decide = [&] {
            if (head.startsWith("\xEF\xBB\xBF")) {
                mode = Utf8;
                head.remove(0, 3);
            } else {
                mode = head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") || Utf16ByNuls(head) ? Whole
                                                                                                         : Bytes;
            }
        };
        const auto parseUtf8 = [&parse](QByteArrayView line) { parse(WithoutMarks(QString::fromUtf8(line))); };
        const auto feed = [&](QByteArrayView chunk) {
            if (mode == Bytes)
                feeder.Feed(chunk, parseBytes);
            else
                feeder.Feed(chunk, parseUtf8);
        };
        const bool read = ReadRegularFileChunks(FFileName, MaxDataFileSize, [&](QByteArrayView chunk) {
            if (mode == Deciding || mode == Whole) {
                head.append(chunk);
                if (mode == Deciding && head.size() >= 65536) {
                    decide();
                    if (mode != Whole) {
                        feed(head);
                        head.clear();
                    }
                }
                return;
            }
            feed(chunk);
        });
        if (!read) {
            const QFileInfo info(FFileName);
            FLastError = info.isFile() && info.size() > MaxDataFileSize ? sdeTooLarge : sdeNoFile;
            return false;
        }
        if (mode == Deciding) {
            decide();
            if (mode != Whole) {
                feed(head);
                head.clear();
            }
        }
        if (mode == Whole) {
            ForEachDecodedLine(head, parse);
        } else if (mode == Bytes) {
            feeder.Finish(parseBytes);
        } else {
            feeder.Finish(parseUtf8);
        }
        EndParse();
        return true;
    } catch (const std::exception&) {
        FLastError = sdeNoFile;
        return false;
    }
}

bool ReadDataFileLines(const QString& FileName, QStringList& Lines, QString& Reason)
{
    Reason.clear();
    const QFileInfo info(FileName);
    if (FileName.isEmpty() || !info.exists()) {
        Reason = QStringLiteral("Die Datei wurde nicht gefunden.");
        return false;
    }
    if (!info.isFile()) {
        Reason = QStringLiteral("Sie ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe).");
        return false;
    }
    if (info.size() > MaxDataFileSize) {
        Reason = QStringLiteral("Die Datei ist größer als %1 MB.").arg(MaxDataFileSize >> 20);
        return false;
    }
    QByteArray bytes;
    bool ok = false;
    try {
        ok = ReadRegularFile(FileName, MaxDataFileSize, bytes);
        if (ok)
            Lines = DecodeLines(bytes);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok)
        Reason = info.isReadable() ? QStringLiteral("Die Datei konnte nicht gelesen werden.")
                                   : QStringLiteral("Es fehlt die Berechtigung zum Lesen.");
    return ok;
}

void TSeriendruckInfo::ImportTextBuffer(const QStringList& Buffer)
{
    ParseLines(Buffer, true);
    // Only a file with a names line is the own kind: saving writes one.
    const bool own = FFileKind == sdfk_Var && FSeparator == QChar(9) && FDelimiter == QChar(0) && FNamesFirst;
    FFileType = own ? sdft_Data : sdft_Text;
}

void TSeriendruckInfo::ImportDecodedLines(const QStringList& Lines)
{
    ParseLines(Lines, false);
    const bool own = FFileKind == sdfk_Var && FSeparator == QChar(9) && FDelimiter == QChar(0) && FNamesFirst;
    FFileType = own ? sdft_Data : sdft_Text;
}

QString TSeriendruckInfo::ImportNotice() const
{
    if (FUnclosedLine <= 0)
        return QString();
    return QStringLiteral("Der mit %1 begonnene Text in Zeile %2 wird nicht geschlossen; "
                          "die Zeilen ab dort wurden jede für sich gelesen.")
        .arg(FDelimiter)
        .arg(FUnclosedLine);
}

void TSeriendruckInfo::ImportDataBuffer(const QStringList& Buffer)
{
    ParseLines(Buffer, true);
    FFileType = sdft_Data;
}

void TSeriendruckInfo::ParseLines(const QStringList& Lines, bool Redecode)
{
    BeginParse();
    for (qsizetype i = 0; i < Lines.size(); ++i)
        ParseLine(i, Lines.at(i), Redecode);
    EndParse();
}

void TSeriendruckInfo::BeginParse()
{
    FFieldValues->Clear();
    FFiltered.clear();
    FFieldValues->SetColCount(FieldCount());
    FOpenRecord.clear();
    FOpenRecordChars = 0;
    FUnclosedLine = 0;
}

void TSeriendruckInfo::ParseLine(qsizetype Index, const QString& Text, bool Redecode)
{
    if (Index == 0 && FNamesFirst)
        return;
    const QString line = Redecode ? RedecodeLine(Text) : Text;
    const bool runsOn = FFileKind == sdfk_Var && FDelimiter != QChar(0) && FDelimiter != FSeparator;
    if (!runsOn) {
        AppendRecord(line);
        return;
    }
    if (FOpenRecord.isEmpty()) {
        if (!EndsInsideQualifier(line, FSeparator, FDelimiter, false)) {
            AppendRecord(line);
            return;
        }
        FOpenRecordLine = Index + 1;
    } else if (!EndsInsideQualifier(line, FSeparator, FDelimiter, true)) {
        FOpenRecord.append(line);
        // the program's own line break, which texts draw as one
        AppendRecord(FOpenRecord.join(QStringLiteral("\r\n")));
        FOpenRecord.clear();
        FOpenRecordChars = 0;
        return;
    }
    FOpenRecord.append(line);
    FOpenRecordChars += line.size();
    if (FOpenRecord.size() > MaxRecordLines || FOpenRecordChars > MaxRecordChars)
        FlushOpenRecord();
}

void TSeriendruckInfo::FlushOpenRecord()
{
    if (FOpenRecord.isEmpty())
        return;
    if (FUnclosedLine == 0)
        FUnclosedLine = FOpenRecordLine;
    const QStringList lines = std::exchange(FOpenRecord, QStringList());
    FOpenRecordChars = 0;
    for (const QString& line : lines)
        AppendRecord(line);
}

void TSeriendruckInfo::AppendRecord(const QString& Record)
{
    const int32_t fields = FieldCount();
    QStringList values;
    if (FFileKind == sdfk_Var) {
        values = SplitDelimited(Record, FSeparator, FDelimiter, fields);
    } else {
        values.reserve(fields);
        for (const TSDFieldInfo* info : FFieldInfos.List()) {
            const qsizetype pos = std::max<qsizetype>(info->FFieldPos, 0);
            const qsizetype len = std::max<qsizetype>(info->FFieldLen, 0);
            values.append(pos < Record.size() ? sd::Trim(Record.mid(pos, len)) : QString());
        }
    }
    // the row made with its values at once: no empty row to replace
    FFieldValues->RowAppend(values);
    ApplyUnselected(FFieldValues->Rows(RecordCount() - 1));
}

void TSeriendruckInfo::EndParse()
{
    FlushOpenRecord();
    FRecordNo = RecordCount() > 0 ? 0 : -1;
    GetFilteredRecords();
}

void TSeriendruckInfo::SplitRecord(const QString& Line, QChar Separator, QChar Qualifier, int32_t RecIdx)
{
    FFieldValues->Rows(RecIdx)->SetColumns(SplitDelimited(Line, Separator, Qualifier, FieldCount()));
}

void SplitAtSeparator(QStringList& Strings, const QString& Line, QChar Separator, QChar Qualifier)
{
    Strings = SplitDelimited(Line, Separator, Qualifier, -1);
}

void SplitAtPositions(QStringList& Strings, const QString& Line, const std::vector<int32_t>& Positions)
{
    Strings.clear();
    const qsizetype n = Line.size();
    qsizetype prev = 0;
    for (const int32_t p : Positions) {
        const qsizetype next = std::clamp<qsizetype>(p, prev, n);
        Strings.append(Line.mid(prev, next - prev));
        prev = next;
    }
    Strings.append(Line.mid(prev));
}

int32_t CountFields(const QStringList& Lines, QChar Separator, QChar Qualifier)
{
    if (Lines.isEmpty())
        return 0;
    int32_t count = 1;
    bool inside = false;
    for (const QChar c : Lines.first()) {
        if (Qualifier != QChar(0) && c == Qualifier)
            inside = !inside;
        else if (!inside && c == Separator && count < INT32_MAX)
            ++count;
    }
    return count;
}

std::vector<std::pair<qsizetype, qsizetype>> DelimitedRecords(const QStringList& Lines, qsizetype First,
                                                              QChar Separator, QChar Qualifier)
{
    std::vector<std::pair<qsizetype, qsizetype>> records;
    const bool runsOn = Qualifier != QChar(0) && Qualifier != Separator;
    const qsizetype n = Lines.size();
    for (qsizetype i = std::max<qsizetype>(First, 0); i < n;) {
        qsizetype count = 1;
        if (runsOn && EndsInsideQualifier(Lines.at(i), Separator, Qualifier, false)) {
            // as the reader: closed within the caps, or each line a record of its own
            qsizetype chars = Lines.at(i).size();
            bool closed = false;
            while (i + count < n && count <= MaxRecordLines && chars <= MaxRecordChars) {
                const QString& line = Lines.at(i + count);
                ++count;
                if (!EndsInsideQualifier(line, Separator, Qualifier, true)) {
                    closed = true;
                    break;
                }
                chars += line.size();
            }
            if (!closed) {
                for (qsizetype k = 0; k < count; ++k)
                    records.emplace_back(i + k, 1);
                i += count;
                continue;
            }
        }
        records.emplace_back(i, count);
        i += count;
    }
    return records;
}

QString SDFileFilter()
{
    return QStringLiteral("Datenquellen (*.txt; *.csv)|*.txt;*.csv|Textdateien (*.txt)|*.txt|"
                          "Text CSV (*.csv)|*.csv|Alle Dateien (*.*)|*.*");
}
