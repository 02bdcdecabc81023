#include "foundation/DynStringTabs.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

uint32_t Rot(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

// Little-endian word of four bytes.
uint32_t Word(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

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
    uint32_t a = 0xdeadbeef + static_cast<uint32_t>(length) + initval;
    uint32_t b = a;
    uint32_t c = a;
    while (length > 12) {
        a += Word(k);
        b += Word(k + 4);
        c += Word(k + 8);
        Mix(a, b, c);
        length -= 12;
        k += 12;
    }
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

TDynStringRow::TDynStringRow(int32_t cols)
{
    if (cols > 0)
        SetColCount(cols);
    else
        UpdateHash();
}

int32_t TDynStringRow::ColCount() const
{
    return static_cast<int32_t>(FColumns.size());
}

void TDynStringRow::SetColCount(int32_t count)
{
    if (count < 0)
        ListError::Count(count);
    if (count == ColCount())
        return;
    if (count < ColCount())
        FColumns.resize(count);
    else
        while (ColCount() < count)
            FColumns.append(QString());
    UpdateHash();
}

QString TDynStringRow::Col(int32_t idx) const
{
    return idx >= 0 && idx < ColCount() ? FColumns.at(idx) : QString();
}

void TDynStringRow::SetCol(int32_t idx, const QString& value)
{
    if (idx < 0 || idx >= ColCount() || FColumns.at(idx) == value)
        return;
    FColumns[idx] = value;
    UpdateHash();
}

void TDynStringRow::SetColumns(const QStringList& values)
{
    const int32_t count = ColCount();
    QStringList columns = values.mid(0, count);
    while (columns.size() < count)
        columns.append(QString());
    FColumns = std::move(columns);
    UpdateHash();
}

void TDynStringRow::AppendCol()
{
    FColumns.append(QString());
    UpdateHash();
}

void TDynStringRow::InsertCol(int32_t idx)
{
    if (idx < 0 || idx > ColCount())
        ListError::Index(idx);
    FColumns.insert(idx, QString());
    UpdateHash();
}

void TDynStringRow::DeleteCol(int32_t idx)
{
    if (idx < 0 || idx >= ColCount())
        ListError::Index(idx);
    FColumns.removeAt(idx);
    UpdateHash();
}

void TDynStringRow::UpdateHash()
{
    std::vector<uint8_t> bytes;
    for (const QString& value : FColumns) {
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
    auto row = std::make_unique<TDynStringRow>(FColCount);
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
    for (TDynStringRow* row : FRows.List())
        row->DeleteCol(index);
    --FColCount;
}
