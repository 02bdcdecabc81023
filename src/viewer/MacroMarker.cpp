/*
 * Keeps one process-wide list of named markers, sorted so that adding and finding share one binary
 * search. The list owns the markers and callers get plain pointers. Such a pointer stays valid
 * while other markers come and go, until its own marker is deleted or the list is cleared.
 */
#include "viewer/MacroMarker.h"

#include "viewer/TopicStuff.h"

#include <algorithm>

namespace {

// Sorted by name without regard to case.
std::vector<std::unique_ptr<TMacroMarker>>& MacroMarkers()
{
    static std::vector<std::unique_ptr<TMacroMarker>> markers;
    return markers;
}

auto FindPlace(const QString& Name)
{
    auto& list = MacroMarkers();
    return std::lower_bound(list.begin(), list.end(), Name, [](const auto& M, const QString& N) {
        return QString::compare(M->mmID, N, Qt::CaseInsensitive) < 0;
    });
}

} // namespace

bool AddMacroMarker(const QString& Name, TMacroMarker*& Marker)
{
    const auto it = FindPlace(Name);
    if (it != MacroMarkers().end() && QString::compare((*it)->mmID, Name, Qt::CaseInsensitive) == 0) {
        Marker = it->get();
        return false;
    }
    auto marker = std::make_unique<TMacroMarker>();
    marker->mmID = Name;
    marker->mmTopic = NoTopic;
    Marker = marker.get();
    // Nothing has changed the list since FindPlace, so the iterator still marks the sorted place.
    MacroMarkers().insert(it, std::move(marker));
    return true;
}

TMacroMarker* FindMacroMarker(const QString& Name)
{
    const auto it = FindPlace(Name);
    return it != MacroMarkers().end() && QString::compare((*it)->mmID, Name, Qt::CaseInsensitive) == 0 ? it->get()
                                                                                                      : nullptr;
}

void DeleteMacroMarker(TMacroMarker* Marker)
{
    // Matches by address, so null removes nothing; a match is freed here.
    std::erase_if(MacroMarkers(), [Marker](const auto& M) { return M.get() == Marker; });
}

int32_t MacroMarkerCount()
{
    return int32_t(MacroMarkers().size());
}

void ClearMacroMarkers()
{
    MacroMarkers().clear();
}
