/*
 * Binds the spelling library at run time and publishes its entry points as global function
 * pointers. LoadHunspell makes one attempt with the standard name, and LoadHunspellLibrary does
 * the work for a given name. Code that creates or destroys engine handles reports it here, because
 * the count decides whether the library closes at program exit or only with the last handle.
 */
#include "platform/spell/Hunspell.h"

#include "platform/LibraryEntry.h"

#include <cstdlib>

bool HunspellLoaded = false;
void* HunspellLibHandle = nullptr;
THunspellCreate HunspellCreate = nullptr;
THunspellDestroy HunspellDestroy = nullptr;
THunspellSpell HunspellSpell = nullptr;
THunspellSuggest HunspellSuggest = nullptr;
THunspellFreeList HunspellFreeList = nullptr;
THunspellAdd HunspellAdd = nullptr;
THunspellGetDicEncoding HunspellGetDicEncoding = nullptr;

namespace {

bool Tried = false;
bool Exiting = false;
int LiveHandles = 0;

void CloseLibrary()
{
    if (!HunspellLibHandle)
        return;
    // The function pointers keep their old values; the cleared HunspellLoaded is what tells
    // callers not to use them any more.
    dlclose(HunspellLibHandle);
    HunspellLibHandle = nullptr;
    HunspellLoaded = false;
}

void AtExit()
{
    // If handles are still alive, closing is left to HunspellHandleDestroyed, which looks at this
    // flag.
    Exiting = true;
    if (LiveHandles == 0)
        CloseLibrary();
}

} // namespace

bool LoadHunspellLibrary(const char* LibName)
{
    void* Library = dlopen(LibName, RTLD_NOW | RTLD_LOCAL);
    if (!Library)
        return false;
    // Resolved into locals first, so a library that lacks an entry point cannot leave the globals
    // half changed.
    THunspellCreate Create = nullptr;
    THunspellDestroy Destroy = nullptr;
    THunspellSpell Spell = nullptr;
    THunspellSuggest Suggest = nullptr;
    THunspellFreeList FreeList = nullptr;
    THunspellAdd Add = nullptr;
    THunspellGetDicEncoding GetDicEncoding = nullptr;
    const bool All = ResolveEntry(Library, "Hunspell_create", Create) && ResolveEntry(Library, "Hunspell_destroy", Destroy)
                     && ResolveEntry(Library, "Hunspell_spell", Spell) && ResolveEntry(Library, "Hunspell_suggest", Suggest)
                     && ResolveEntry(Library, "Hunspell_free_list", FreeList) && ResolveEntry(Library, "Hunspell_add", Add)
                     && ResolveEntry(Library, "Hunspell_get_dic_encoding", GetDicEncoding);
    if (!All || HunspellLoaded || LiveHandles > 0) {
        // An incomplete library, or one bound already: the binding stays.
        dlclose(Library);
        // A complete library answers true when one is already bound, although the earlier one
        // stays in use; an incomplete one answers false.
        return All && HunspellLoaded;
    }
    HunspellLibHandle = Library;
    HunspellCreate = Create;
    HunspellDestroy = Destroy;
    HunspellSpell = Spell;
    HunspellSuggest = Suggest;
    HunspellFreeList = FreeList;
    HunspellAdd = Add;
    HunspellGetDicEncoding = GetDicEncoding;
    HunspellLoaded = true;
    // The static makes the registration happen once, however often a library is bound.
    static const bool Registered = (std::atexit(AtExit), true);
    (void)Registered;
    return true;
}

bool LoadHunspell()
{
    if (!Tried) {
        // Set before the attempt, so a failure is not retried here; a library bound directly
        // through LoadHunspellLibrary still shows in the answer.
        Tried = true;
        LoadHunspellLibrary(HunspellLibName);
    }
    return HunspellLoaded;
}

void HunspellHandleCreated()
{
    ++LiveHandles;
}

void HunspellHandleDestroyed()
{
    if (--LiveHandles == 0 && Exiting)
        CloseLibrary();
}
