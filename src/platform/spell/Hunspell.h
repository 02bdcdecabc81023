// The spelling engine's library, opened at run time where it is installed: its entry points, the
// flag that all of them resolved, and the module handle.
#pragma once

extern "C" {
struct Hunhandle;
}

using THunspellCreate = Hunhandle* (*)(const char* AffPath, const char* DicPath);
using THunspellDestroy = void (*)(Hunhandle* Handle);
using THunspellSpell = int (*)(Hunhandle* Handle, const char* Word);
using THunspellSuggest = int (*)(Hunhandle* Handle, char*** List, const char* Word);
using THunspellFreeList = void (*)(Hunhandle* Handle, char*** List, int Count);
using THunspellAdd = int (*)(Hunhandle* Handle, const char* Word);
using THunspellGetDicEncoding = char* (*)(Hunhandle* Handle);

extern bool HunspellLoaded;
extern void* HunspellLibHandle;
extern THunspellCreate HunspellCreate;
extern THunspellDestroy HunspellDestroy;
extern THunspellSpell HunspellSpell;
extern THunspellSuggest HunspellSuggest;
extern THunspellFreeList HunspellFreeList;
extern THunspellAdd HunspellAdd;
extern THunspellGetDicEncoding HunspellGetDicEncoding;

// Debian's engine library.
inline constexpr const char* HunspellLibName = "libhunspell-1.7.so.0";

// Opens Debian's library on the first call and resolves every entry point; HunspellLoaded only
// when all of them resolve. Later calls answer the first outcome. The library is closed at program
// end once no engine handle is left.
bool LoadHunspell();
// One attempt with the given library: binds it when every entry point resolves; otherwise the
// binding stays as it was and the answer is false.
bool LoadHunspellLibrary(const char* LibName);

// Engine handles alive; the library is not closed while any is.
void HunspellHandleCreated();
void HunspellHandleDestroyed();
