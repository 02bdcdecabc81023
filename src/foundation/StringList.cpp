/*
 * Keeps pairs of text and pointer in one vector, where both readers go through a single range
 * check that raises the list error.
 */
#include "foundation/StringList.h"

#include "foundation/ObjPool.h"

void TStringList::Clear()
{
    FEntries.clear();
}

int32_t TStringList::AddObject(const QString& S, void* AObject)
{
    FEntries.emplace_back(S, AObject);
    return static_cast<int32_t>(FEntries.size()) - 1;
}

int32_t TStringList::Count() const
{
    return static_cast<int32_t>(FEntries.size());
}

QString TStringList::Strings(int32_t Index) const
{
    return Entry(Index).first;
}

void* TStringList::Objects(int32_t Index) const
{
    return Entry(Index).second;
}

const std::pair<QString, void*>& TStringList::Entry(int32_t Index) const
{
    // Tested before the cast, which would turn -1 into a huge index.
    if (Index < 0 || Index >= Count())
        ListError::Index(Index);
    return FEntries[static_cast<size_t>(Index)];
}
