/*
 * Keeps the list of recently used colours and carries it between runs and layout files. Add,
 * Assign and Read each keep the values distinct and within MaxCount, so Write can store the list
 * as it stands. One process-wide object holds the list: the layout functions pass it through a
 * filer that is already open, while the load and save functions treat the same record as the whole
 * content of a file.
 */
#include "graphics/CustomColors.h"

#include "foundation/Filer.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/SafeSave.h"
#include "graphics/GPColors.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

#include <algorithm>

TCustomColors CustomColors;

namespace {

// The smallest integer value: one type byte and one byte.
constexpr qint64 kMinValueBytes = 2;

} // namespace

TCustomColors::TCustomColors() : FItems(DefaultColors()) {}

std::vector<uint32_t> TCustomColors::DefaultColors()
{
    std::vector<uint32_t> colors{0xFF000000u};
    for (int32_t hue = 0; hue < 360; hue += 30)
        colors.push_back(HSVToARGB(hue, 100, 100));
    colors.push_back(0xFFFFFFFFu);
    return colors;
}

void TCustomColors::SetDefault()
{
    FItems = DefaultColors();
}

void TCustomColors::Add(uint32_t Color)
{
    const auto found = std::find(FItems.begin(), FItems.end(), Color);
    if (found != FItems.end()) {
        // Rotating only the range up to the match moves it to the front and shifts the newer
        // entries back by one: adding C to A, B, C, D gives C, A, B, D.
        std::rotate(FItems.begin(), found, found + 1);
        return;
    }
    FItems.insert(FItems.begin(), Color);
    if (FItems.size() > size_t(MaxCount))
        FItems.pop_back();
}

void TCustomColors::Assign(const std::vector<uint32_t>& Colors)
{
    // Built apart from FItems, so that Colors may be the list's own Items().
    std::vector<uint32_t> items;
    for (const uint32_t color : Colors) {
        if (items.size() == size_t(MaxCount))
            break;
        if (std::find(items.begin(), items.end(), color) == items.end())
            items.push_back(color);
    }
    FItems = std::move(items);
}

void TCustomColors::Read(TReader& Reader)
{
    const int64_t count = Reader.ReadInt64();
    const qint64 remaining = Reader.KnownRemaining();
    // Checked before the loop, so that a damaged count cannot start a huge one: with 9 bytes left
    // at most 4 values fit and a count of 5 is refused. A negative KnownRemaining skips the upper
    // limit.
    if (count < 0 || (remaining >= 0 && count > remaining / kMinValueBytes))
        ThrowStreamReadError();
    // All values are read, so that the stream stands after the record; the first 60 distinct count.
    std::vector<uint32_t> items;
    for (int64_t i = 0; i < count; ++i) {
        const auto color = static_cast<uint32_t>(Reader.ReadInt64());
        if (items.size() < size_t(MaxCount) && std::find(items.begin(), items.end(), color) == items.end())
            items.push_back(color);
    }
    FItems = std::move(items);
}

void TCustomColors::Write(TWriter& Writer) const
{
    Writer.WriteInteger(static_cast<int32_t>(FItems.size()));
    // Opaque colours go out as negative numbers, 0xFF000000 as -16777216; the cast to uint32_t in
    // Read restores the same bits.
    for (const uint32_t color : FItems)
        Writer.WriteInteger(static_cast<int32_t>(color));
}

void ReadCustomColors(TReader& Reader)
{
    CustomColors.Read(Reader);
}

void WriteCustomColors(TWriter& Writer)
{
    CustomColors.Write(Writer);
}

QString CustomColorsFileName()
{
    if (LocalAppDataDir.isEmpty() || ExeBaseName.isEmpty())
        return {};
    // No separator is added, so LocalAppDataDir has to end with one.
    return LocalAppDataDir + ExeBaseName + QStringLiteral(".clrs");
}

bool LoadCustomColors(const QString& FileName)
{
    TCustomColors colors;
    bool whole = false;
    QFile file(FileName);
    if (!FileName.isEmpty() && file.open(QIODevice::ReadOnly)) {
        try {
            TReader reader(&file, 1024);
            colors.Read(reader);
            // Bytes after the record count as damage, so even a readable list is then replaced by
            // the defaults.
            whole = reader.EndOfStream();
        } catch (const EReadError&) {
            whole = false;
        }
    }
    if (!whole)
        colors.SetDefault();
    CustomColors = colors;
    return whole;
}

bool SaveCustomColors(const QString& FileName)
{
    return SaveCustomColors(FileName, PosixFileOps());
}

bool SaveCustomColors(const QString& FileName, TFileOps& Ops)
{
    if (FileName.isEmpty())
        return false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer, 1024);
        CustomColors.Write(writer);
    }
    QString reason;
    return SafeSaveFile(FileName, buffer.data(), QStringLiteral(".~clrs"), QString(), reason, Ops);
}
