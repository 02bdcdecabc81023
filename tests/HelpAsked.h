// Help requests recorded instead of shown, for the tests of "Hilfe" and F1.
#pragma once

#include "foundation/widgets/RykCtrl.h"

#include <cstdint>
#include <vector>

// From now on every help topic asked for is added to Asked, and no help is shown.
inline void RecordHelpTopics(std::vector<int32_t>& Asked)
{
    HelpSystem().OnHelp = [&Asked](uint16_t Command, int64_t Data, bool& CallHelp) {
        CallHelp = false;
        if (Command == HELP_CONTEXT)
            Asked.push_back(int32_t(Data));
        return true;
    };
}
