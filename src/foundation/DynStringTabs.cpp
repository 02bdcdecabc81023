/*
 * Packs the strings of a table row into one byte block and unpacks them again, with a hash kept
 * beside the block. Every change to a row's values ends in SetPacked, which rebuilds block and
 * hash from the full list of columns, so the two stay in step. Reading one value decodes just its
 * own bytes, found through the stored end offsets. The table keeps its rows in a pool and repeats
 * a column change on every row before it updates its own count, which new rows take as their
 * width.
 */
#include "foundation/DynStringTabs.h"

#include <algorithm>
#include <cstring>
#include <QtCore/QByteArray>
#include <memory>
#include <vector>

namespace {

// k must stay within 1 to 31, as all the constants below do; with 0 the right shift would be by
// 32, which C++ leaves undefined.
uint32_t Rot(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

// Little-endian word of four bytes.
uint32_t Word(const uint8_t* p)
{
    // Built by shifts, so the result does not depend on the machine's byte order and p needs no
    // alignment: 01 02 03 04 gives 0x04030201.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Stirs a full block into the state. Each step uses what the steps before it produced, so a
// changed order or rotation count changes the hashes of keys longer than 12 bytes.
void Mix(uint32_t& a, uint32_t& b, uint32_t& c)
{
    a -= c;
    a ^= Rot(c, 4);
    c += b;
    b -= a;
    b ^= Rot(a, 6);
    a += c;
    c -= b;
    c ^= Rot(b, 8);
    b += a;
    a -= c;
    a ^= Rot(c, 16);
    c += b;
    b -= a;
    b ^= Rot(a, 19);
    a += c;
    c -= b;
    c ^= Rot(b, 4);
    b += a;
}

// Runs once, after the last bytes are added; c is written last and is the word the caller returns.
void Final(uint32_t& a, uint32_t& b, uint32_t& c)
{
    c ^= b;
    c -= Rot(b, 14);
    a ^= c;
    a -= Rot(c, 11);
    b ^= a;
    b -= Rot(a, 25);
    c ^= b;
    c -= Rot(b, 16);
    a ^= c;
    a -= Rot(c, 4);
    b ^= a;
    b -= Rot(a, 14);
    c ^= b;
    c -= Rot(b, 24);
}

} // namespace

uint32_t HashLittle(const void* key, size_t length, uint32_t initval)
{
    const auto* k = static_cast<const uint8_t*>(key);
    // The length is part of the start state, so keys that differ only in trailing zero bytes,
    // which the padded tail makes alike, still start differently.
    uint32_t a = 0xdeadbeef + static_cast<uint32_t>(length) + initval;
    uint32_t b = a;
    uint32_t c = a;
    // Strictly greater, so that the last block is left for Final even when it is full: 24 bytes
    // take one round here and leave 12, 25 bytes take two and leave 1.
    while (length > 12) {
        a += Word(k);
        b += Word(k + 4);
        c += Word(k + 8);
        Mix(a, b, c);
        length -= 12;
        k += 12;
    }
    // Reached only for an empty key, which is never read and so may be null.
    if (length == 0)
        return c;
    // The last 1 to 12 bytes, padded with zeros.
    uint8_t tail[12] = {};
    std::memcpy(tail, k, length);
    a += Word(tail);
    b += Word(tail + 4);
    c += Word(tail + 8);
    Final(a, b, c);
    return c;
}

void AppendUtf8Units(QByteArray& out, const QString& value)
{
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t cp = value.at(i).unicode();
        // The bounds test comes before the look at the next unit, so a high surrogate at the end
        // of the text counts as unpaired.
        if (QChar::isHighSurrogate(cp) && i + 1 < n && value.at(i + 1).isLowSurrogate()) {
            // D83D DE00 becomes U+1F600 and is written as F0 9F 98 80; D83D alone takes the
            // three-byte branch below and is written as ED A0 BD.
            cp = QChar::surrogateToUcs4(value.at(i), value.at(i + 1));
            ++i;
        }
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
}

QString DecodeUtf8Units(const char* p, qsizetype n)
{
    QString out;
    // n units are enough, since no sequence gives more code units than it has bytes.
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const auto b = uint8_t(p[i]);
        char32_t cp = b;
        qsizetype more = 0;
        // Tested from the highest lead byte down, because each lower limit would also accept the
        // longer forms.
        if (b >= 0xF0) {
            cp = b & 0x07;
            more = 3;
        } else if (b >= 0xE0) {
            cp = b & 0x0F;
            more = 2;
        } else if (b >= 0xC0) {
            cp = b & 0x1F;
            more = 1;
        }
        // Keeps the read inside the n bytes: for E2 82 at the very end, more drops from 2 to 1.
        more = std::min(more, n - i - 1);
        for (qsizetype k = 1; k <= more; ++k)
            cp = (cp << 6) | (uint8_t(p[i + k]) & 0x3F);
        i += more + 1;
        if (cp > 0xFFFF) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(char16_t(cp));
        }
    }
    return out;
}

namespace {

int32_t PackedInt(const char* b, qsizetype at)
{
    // Copied out rather than cast, so the position needs no alignment; the byte order is the
    // machine's own, as SetPacked writes it.
    int32_t v = 0;
    std::memcpy(&v, b + at, 4);
    return v;
}

// The packed row's first word: the column count, and in its top bit whether the end offsets
// take four bytes each (values of more than 65,535 bytes together) or two.
constexpr uint32_t WideOffsets = 0x80000000u;

// The end offset of value idx in a packed row whose offsets are Width bytes wide.
int32_t PackedEnd(const char* b, qsizetype idx, int Width)
{
    // The offsets start behind the four-byte head: value 2 has its end at byte 8 with two-byte
    // offsets and at byte 12 with four-byte ones.
    if (Width == 4)
        return PackedInt(b, 4 + 4 * idx);
    uint16_t v = 0;
    std::memcpy(&v, b + 4 + 2 * idx, 2);
    return v;
}

} // namespace

TDynStringRow::TDynStringRow(int32_t cols)
{
    QStringList columns;
    for (int32_t i = 0; i < cols; ++i)
        columns.append(QString());
    SetPacked(columns);
}

TDynStringRow::TDynStringRow(int32_t cols, const QStringList& values)
{
    // A negative length would make mid return the whole list, so a negative cols is raised to 0
    // and gives a row without columns.
    QStringList columns = values.mid(0, std::max(cols, 0));
    while (columns.size() < cols)
        columns.append(QString());
    SetPacked(columns);
}

int32_t TDynStringRow::ColCount() const
{
    return FSize < 4 ? 0 : int32_t(uint32_t(PackedInt(FPacked.get(), 0)) & ~WideOffsets);
}

QStringList TDynStringRow::Columns() const
{
    QStringList out;
    const int32_t n = ColCount();
    out.reserve(n);
    for (int32_t i = 0; i < n; ++i)
        out.append(Col(i));
    return out;
}

// Writes head, end offsets and values into a fresh block. For "ab", "" and "c" the ends are 2, 2,
// 3, the values start at byte 10 and FSize is 4 + 6 + 3 = 13; Col(1) then runs from 2 to 2 and is
// empty.
void TDynStringRow::SetPacked(const QStringList& columns)
{
    const auto n = int32_t(columns.size());
    QByteArray values;
    std::vector<int32_t> ends(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        AppendUtf8Units(values, columns.at(i));
        ends[size_t(i)] = int32_t(values.size());
    }
    const int width = values.size() > 0xFFFF ? 4 : 2;
    const uint32_t head = uint32_t(n) | (width == 4 ? WideOffsets : 0u);
    FSize = uint32_t(4 + width * qsizetype(n) + values.size());
    FPacked = std::make_unique_for_overwrite<char[]>(size_t(FSize));
    char* out = FPacked.get();
    std::memcpy(out, &head, 4);
    for (int32_t i = 0; i < n; ++i) {
        if (width == 4) {
            std::memcpy(out + 4 + 4 * qsizetype(i), &ends[size_t(i)], 4);
        } else {
            // Fits, because no end is larger than the total, which is at most 65,535 here.
            const auto end = uint16_t(ends[size_t(i)]);
            std::memcpy(out + 4 + 2 * qsizetype(i), &end, 2);
        }
    }
    if (!values.isEmpty())
        std::memcpy(out + 4 + width * qsizetype(n), values.constData(), size_t(values.size()));
    // Hashed from the list and not from the block, so the width of the offsets has no influence on
    // it.
    UpdateHash(columns);
}

void TDynStringRow::SetColCount(int32_t count)
{
    if (count < 0)
        ListError::Count(count);
    if (count == ColCount())
        return;
    QStringList columns = Columns();
    if (count < ColCount())
        columns.resize(count);
    else
        while (columns.size() < count)
            columns.append(QString());
    SetPacked(columns);
}

QString TDynStringRow::Col(int32_t idx) const
{
    const int32_t n = ColCount();
    if (idx < 0 || idx >= n)
        return QString();
    const int width = uint32_t(PackedInt(FPacked.get(), 0)) & WideOffsets ? 4 : 2;
    const qsizetype base = 4 + width * qsizetype(n);
    // A value starts where the one before it ends; the first has no predecessor and starts at 0.
    const int32_t start = idx == 0 ? 0 : PackedEnd(FPacked.get(), idx - 1, width);
    const int32_t end = PackedEnd(FPacked.get(), idx, width);
    return DecodeUtf8Units(FPacked.get() + base + start, end - start);
}

void TDynStringRow::SetCol(int32_t idx, const QString& value)
{
    // An equal value returns early too, which saves rebuilding and rehashing the whole row.
    if (idx < 0 || idx >= ColCount() || Col(idx) == value)
        return;
    QStringList columns = Columns();
    columns[idx] = value;
    SetPacked(columns);
}

void TDynStringRow::SetColumns(const QStringList& values)
{
    const int32_t count = ColCount();
    QStringList columns = values.mid(0, count);
    while (columns.size() < count)
        columns.append(QString());
    SetPacked(columns);
}

void TDynStringRow::AppendCol()
{
    QStringList columns = Columns();
    columns.append(QString());
    SetPacked(columns);
}

void TDynStringRow::InsertCol(int32_t idx)
{
    // An idx equal to ColCount is allowed and appends; DeleteCol needs an existing column.
    if (idx < 0 || idx > ColCount())
        ListError::Index(idx);
    QStringList columns = Columns();
    columns.insert(idx, QString());
    SetPacked(columns);
}

void TDynStringRow::DeleteCol(int32_t idx)
{
    if (idx < 0 || idx >= ColCount())
        ListError::Index(idx);
    QStringList columns = Columns();
    columns.removeAt(idx);
    SetPacked(columns);
}

void TDynStringRow::UpdateHash(const QStringList& columns)
{
    std::vector<uint8_t> bytes;
    for (const QString& value : columns) {
        // The line end closes each value, so "ab", "c" and "a", "bc" give different bytes. A
        // single empty column adds 0D 00 0A 00, while a row without columns hashes no bytes at
        // all.
        for (const QChar ch : value + QStringLiteral("\r\n")) {
            bytes.push_back(static_cast<uint8_t>(ch.unicode() & 0xFF));
            bytes.push_back(static_cast<uint8_t>(ch.unicode() >> 8));
        }
    }
    FHashID = static_cast<int32_t>(HashLittle(bytes.data(), bytes.size(), 0));
}

TDynStringTabs::TDynStringTabs() : FRows(true, false) {}

TDynStringTabs::~TDynStringTabs() = default;

void TDynStringTabs::SetColCount(int32_t count)
{
    if (count < 0)
        ListError::Count(count);
    if (count == FColCount)
        return;
    for (TDynStringRow* row : FRows.List())
        row->SetColCount(count);
    FColCount = count;
}

int32_t TDynStringTabs::RowCount() const
{
    return FRows.Count();
}

TDynStringRow* TDynStringTabs::Rows(int32_t idx) const
{
    return FRows.Items(idx);
}

QString TDynStringTabs::Value(int32_t colIdx, int32_t rowIdx) const
{
    return FRows.Items(rowIdx)->Col(colIdx);
}

// Each changed cell repacks its whole row; to fill a row, RowAppend with the values packs just
// once.
void TDynStringTabs::SetValue(int32_t colIdx, int32_t rowIdx, const QString& value)
{
    FRows.Items(rowIdx)->SetCol(colIdx, value);
}

void TDynStringTabs::Clear()
{
    FRows.Clear();
}

void TDynStringTabs::RowAppend()
{
    // The unique_ptr owns the row until the pool has taken it, so an exception from Add frees it;
    // release comes last, or the row would have two owners.
    auto row = std::make_unique<TDynStringRow>(FColCount);
    FRows.Add(row.get());
    row.release();
}

void TDynStringTabs::RowAppend(const QStringList& values)
{
    auto row = std::make_unique<TDynStringRow>(FColCount, values);
    FRows.Add(row.get());
    row.release();
}

void TDynStringTabs::RowInsert(int32_t index)
{
    auto row = std::make_unique<TDynStringRow>(FColCount);
    FRows.Insert(index, row.get());
    row.release();
}

void TDynStringTabs::RowDelete(int32_t index)
{
    FRows.Delete(index);
}

void TDynStringTabs::ColAppend()
{
    for (TDynStringRow* row : FRows.List())
        row->AppendCol();
    ++FColCount;
}

void TDynStringTabs::ColInsert(int32_t index)
{
    // Checked here too, so that a table without rows keeps a sound column count.
    if (index < 0 || index > FColCount)
        ListError::Index(index);
    for (TDynStringRow* row : FRows.List())
        row->InsertCol(index);
    ++FColCount;
}

void TDynStringTabs::ColDelete(int32_t index)
{
    if (index < 0 || index >= FColCount)
        ListError::Index(index);
    // Every row has FColCount columns, so the check above holds for each of them and none can
    // refuse the index halfway.
    for (TDynStringRow* row : FRows.List())
        row->DeleteCol(index);
    --FColCount;
}
