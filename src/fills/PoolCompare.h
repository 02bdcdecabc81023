// The order of the texture and structure pools.
#pragma once

#include <cstdint>

// By checksum, then by byte size.
template <class T> int CompareHashAndSize(const T* item, const T* key)
{
    const auto compare = [](uint32_t a, uint32_t b) { return a < b ? -1 : (a > b ? 1 : 0); };
    const int c = compare(item->Hash(), key->Hash());
    return c != 0 ? c : compare(uint32_t(item->Size()), uint32_t(key->Size()));
}
