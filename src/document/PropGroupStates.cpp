/*
 * Stores the panel's lists as runs of records, each record led in by true and each list closed by
 * false; the writer puts out the whole array in order, and the reader takes the lists the file's
 * versions call for.
 */
#include "document/PropGroupStates.h"

#include "foundation/Filer.h"

namespace {

void ReadPropGroupList(TReader& Reader, std::vector<TPropGroupState>* List)
{
    while (Reader.ReadBoolean()) {
        TPropGroupState State;
        State.Name = Reader.ReadString();
        State.Open = Reader.ReadBoolean();
        // A null List still consumes its records, so the reader ends up at the next list.
        if (List)
            List->push_back(std::move(State));
    }
}

} // namespace

void ReadPropGroupStates(TReader& Reader, TPropGroupStates& States)
{
    for (auto& List : States)
        List.clear();
    const int32_t Lv = Reader.LayoutVersion();
    for (int32_t I = 0; I < 11; ++I)
        ReadPropGroupList(Reader, &States[I]);
    // A list left out here stays empty from the clearing above; reading it anyway would swallow
    // the next one.
    if (Reader.FileVersion() >= 37)
        ReadPropGroupList(Reader, &States[11]);
    ReadPropGroupList(Reader, &States[12]);
    if (Lv < 22)
        ReadPropGroupList(Reader, nullptr);
    for (int32_t I = 13; I <= 16; ++I)
        ReadPropGroupList(Reader, &States[I]);
    if (Lv >= 21)
        ReadPropGroupList(Reader, &States[17]);
    if (Lv >= 22) {
        ReadPropGroupList(Reader, &States[18]);
        ReadPropGroupList(Reader, &States[19]);
    }
}

void WritePropGroupStates(TWriter& Writer, const TPropGroupStates& States)
{
    for (const auto& List : States) {
        for (const TPropGroupState& State : List) {
            Writer.WriteBoolean(true);
            Writer.WriteString(State.Name);
            Writer.WriteBoolean(State.Open);
        }
        Writer.WriteBoolean(false);
    }
}
