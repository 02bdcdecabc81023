// The recently used colours of the colour dialog: ARGB values, most recent first, distinct, at most
// 60. The list lives for the whole process, travels in every layout file and is kept from one run to
// the next in a file of its own.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <vector>

class TReader;
class TWriter;

class TCustomColors
{
public:
    static constexpr int32_t MaxCount = 60;

    // The default list.
    TCustomColors();

    const std::vector<uint32_t>& Items() const { return FItems; }
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    uint32_t operator[](int32_t Index) const { return FItems.at(static_cast<size_t>(Index)); }
    bool operator==(const TCustomColors& Other) const = default;

    // An equal entry moves to the front; a new one is inserted there, dropping the oldest beyond 60.
    void Add(uint32_t Color);
    // The first 60 distinct values of Colors, in their order.
    void Assign(const std::vector<uint32_t>& Colors);
    // Opaque black, the twelve opaque colours of hue 0, 30, ..., 330 at full saturation and value,
    // opaque white.
    void SetDefault();
    static std::vector<uint32_t> DefaultColors();

    // The record: a count, then each colour as an integer of its 32-bit value. Any integer form is
    // read, keeping its low 32 bits. The list changes only when the whole record was read; a count
    // beyond the bytes left, a cut or a value of another type raises the filer's read error.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    std::vector<uint32_t> FItems;
};

// The process-wide list.
extern TCustomColors CustomColors;

void ReadCustomColors(TReader& Reader);
void WriteCustomColors(TWriter& Writer);

// ExeBaseName + ".clrs" in LocalAppDataDir; empty while the folder is unknown.
QString CustomColorsFileName();
// At start: the list from the file; the default list when there is none or it is damaged (anything
// but one whole record). Returns whether the file was read.
bool LoadCustomColors(const QString& FileName = CustomColorsFileName());
// At exit: the list into the file, replacing it whole or not at all. Returns whether it was written.
bool SaveCustomColors(const QString& FileName = CustomColorsFileName());
