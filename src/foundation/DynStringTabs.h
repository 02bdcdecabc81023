#pragma once

#include "foundation/ObjPool.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>

class QByteArray;

// Appends the UTF-8 of value's UTF-16 code units; a surrogate without its partner is encoded on
// its own (three bytes), so that reading the bytes back gives the same units.
void AppendUtf8Units(QByteArray& out, const QString& value);
// The text of n bytes that AppendUtf8Units wrote; three-byte forms of surrogates stay single
// code units, a sequence cut short at the end takes what is there.
QString DecodeUtf8Units(const char* p, qsizetype n);

// Bob Jenkins' lookup3 hash (hashlittle) of the length bytes at key.
uint32_t HashLittle(const void* key, size_t length, uint32_t initval);

// One row of a string table: its column values, a selection flag and a hash of its content.
class TDynStringRow
{
public:
    explicit TDynStringRow(int32_t cols);
    // cols columns holding values, padded with empty values or cut.
    TDynStringRow(int32_t cols, const QStringList& values);

    int32_t ColCount() const;
    // Appends empty columns or removes columns from the end.
    void SetColCount(int32_t count);
    // An empty string for an index outside the columns.
    QString Col(int32_t idx) const;
    // An index outside the columns is ignored.
    void SetCol(int32_t idx, const QString& value);
    // All values at once, padded with empty values or cut to ColCount; one hash for the row.
    void SetColumns(const QStringList& values);
    bool Selected() const { return FSelected; }
    void SetSelected(bool selected) { FSelected = selected; }
    // lookup3 over the UTF-16LE text of the values, each followed by CR LF; equal rows hash equal.
    int32_t HashID() const { return FHashID; }

    void AppendCol();
    void InsertCol(int32_t idx);
    void DeleteCol(int32_t idx);

private:
    // The values as a list, and back; the row keeps them packed.
    QStringList Columns() const;
    void SetPacked(const QStringList& Columns);
    void UpdateHash(const QStringList& Columns);

    bool FSelected = true;
    int32_t FHashID = 0;
    // Packed for large data sources, in one allocation of FSize bytes: the column count, the end
    // offset of every value (two bytes each, four when the values pass 65,535 bytes), then the
    // values in UTF-8 whose surrogates keep their own three bytes, so that every UTF-16 value
    // comes back unchanged.
    uint32_t FSize = 0;
    std::unique_ptr<char[]> FPacked;
};

// A growable table of strings addressed by column and row; every row has ColCount columns.
class TDynStringTabs
{
public:
    TDynStringTabs();
    ~TDynStringTabs();

    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t count);
    int32_t RowCount() const;
    TDynStringRow* Rows(int32_t idx) const;
    // Column indexes follow the row's rules; a bad row index raises EListError.
    QString Value(int32_t colIdx, int32_t rowIdx) const;
    void SetValue(int32_t colIdx, int32_t rowIdx, const QString& value);

    // Frees all rows; ColCount stays.
    void Clear();
    void RowAppend();
    // A row with these values (padded or cut to ColCount), made in one step.
    void RowAppend(const QStringList& values);
    void RowInsert(int32_t index);
    void RowDelete(int32_t index);
    void ColAppend();
    void ColInsert(int32_t index);
    void ColDelete(int32_t index);

private:
    int32_t FColCount = 0;
    TObjPool<TDynStringRow> FRows;
};
