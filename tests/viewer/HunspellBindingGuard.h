// Keeps the spelling engine's binding as it was while a test aims it at a fake engine.
#pragma once

#include "platform/spell/Hunspell.h"

class THunspellBindingGuard
{
public:
    THunspellBindingGuard() = default;
    THunspellBindingGuard(const THunspellBindingGuard&) = delete;
    THunspellBindingGuard& operator=(const THunspellBindingGuard&) = delete;
    ~THunspellBindingGuard()
    {
        HunspellLoaded = FLoaded;
        HunspellCreate = FCreate;
        HunspellDestroy = FDestroy;
        HunspellSpell = FSpell;
        HunspellSuggest = FSuggest;
        HunspellFreeList = FFree;
        HunspellAdd = FAdd;
        HunspellGetDicEncoding = FEncoding;
    }

private:
    bool FLoaded = HunspellLoaded;
    THunspellCreate FCreate = HunspellCreate;
    THunspellDestroy FDestroy = HunspellDestroy;
    THunspellSpell FSpell = HunspellSpell;
    THunspellSuggest FSuggest = HunspellSuggest;
    THunspellFreeList FFree = HunspellFreeList;
    THunspellAdd FAdd = HunspellAdd;
    THunspellGetDicEncoding FEncoding = HunspellGetDicEncoding;
};
