// Keeps the spelling engine's binding as it was while a test aims it at a fake engine; the
// process's "never change" list starts empty and is given back afterwards.
#pragma once

#include "platform/spell/Hunspell.h"
#include "viewer/htmledit/Speller.h"

class THunspellBindingGuard
{
public:
    THunspellBindingGuard() { SpellIgnors = TSpellIgnors(); }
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
        SpellIgnors = FIgnors;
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
    TSpellIgnors FIgnors = SpellIgnors;
};
