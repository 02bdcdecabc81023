#pragma once

// The benchmark's data files: 100,000 records of 10 fields as a UTF-8 CSV file with qualifiers
// and as the own TAB file, written once into a temporary folder.

#include <QtCore/QString>

#include <cstdint>

constexpr int32_t kSerialRecords = 100'000;

struct TSerialFiles
{
    QString Csv;
    QString Tab;
};
const TSerialFiles& SerialFiles();
