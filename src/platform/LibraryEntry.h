#pragma once

// Entry points of a library opened on first use with dlopen.
#include <dlfcn.h>

// Looks Name up in Library; true when it is there.
template <typename F> bool ResolveEntry(void* Library, const char* Name, F& Entry)
{
    Entry = reinterpret_cast<F>(dlsym(Library, Name));
    return Entry != nullptr;
}
