// The open states of the property panel's groups as a layout file keeps them, read and written as
// plain data; the panel applies them to its entries.
#pragma once

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <vector>

class TReader;
class TWriter;

struct TPropGroupState
{
    // The group's frame class.
    QString Name;
    bool Open = false;
};

// The panel's lists in its order: group, picture, area, form, line, graphic, object, frame,
// quantity text, shape, graphic text, passe-partout, then text, table, barcode, hazard label,
// 2D barcode, variable text and the two nutrition lists. Entries as the file holds them.
constexpr int32_t PropGroupListCount = 20;
using TPropGroupStates = std::array<std::vector<TPropGroupState>, PropGroupListCount>;

// The lists the reader's versions hold; the collective-text list of layouts before version 22 is
// read past. Damaged data is a read error and leaves States incomplete.
void ReadPropGroupStates(TReader& Reader, TPropGroupStates& States);
// Every list with all its entries, each list closed by false.
void WritePropGroupStates(TWriter& Writer, const TPropGroupStates& States);
