// Named markers on topics, set and tested by the macros; process-wide, not stored.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TTopic;

struct TMacroMarker
{
    QString mmID;
    TTopic* mmTopic = nullptr;
};

// True and a new marker without topic when none has the name (any case); else false and the old one.
bool AddMacroMarker(const QString& Name, TMacroMarker*& Marker);
TMacroMarker* FindMacroMarker(const QString& Name);
void DeleteMacroMarker(TMacroMarker* Marker);
int32_t MacroMarkerCount();
void ClearMacroMarkers();
