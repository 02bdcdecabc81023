#pragma once

// What the text import reads from a file's lines: the proposed format, the proposed fixed-width
// breaks, the offsets and widths of fixed columns, and the check of the field names.

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

struct TTextFormat
{
    bool Found = false;     // a format was recognised
    bool Fixed = false;     // fixed widths; else delimited by Separator
    QChar Separator;
};

// Fixed when every line from L2 on is as long as L1; else the first of TAB, ";", "," and " "
// that L0 holds and L1 holds as often.
TTextFormat DetectTextFormat(const QStringList& Lines);

// Offsets where a marked position follows blanks in the profile of the data lines (L0 left out
// when it holds the names). ProfileLength gets the length of the longest data line.
std::vector<int32_t> ProposeBreaks(const QStringList& Lines, bool NamesFirst, int32_t& ProfileLength);

// Offset and width of fixed column I for ascending Breaks; the last column is 255 wide.
int32_t FieldStart(const std::vector<int32_t>& Breaks, int32_t I);
int32_t FieldWidth(const std::vector<int32_t>& Breaks, int32_t I);

// Field names compare as the data source finds them: A to Z without case.
bool SameSDFieldName(const QString& A, const QString& B);
// Empty names become "Feld-%d" (1-based column); returns the first column whose name an earlier
// column already has, -1 when all differ.
int32_t CheckImportNames(QStringList& Names);
