// Replacing the text between two markers, found without regard to case.
#pragma once

#include <QtCore/QString>

#include <cstdint>

// Finds StartMarker from the 1-based position From (backwards from -From when From is negative),
// then EndMarker after it, and puts into Result the text with what lies between them (with the
// markers when WithMarkers) replaced by NewText. Without either marker Result is Text and the
// answer false.
bool ReplaceBetweenTexts(const QString& Text, const QString& StartMarker, const QString& EndMarker, QString& Result,
                         bool WithMarkers, int32_t From, const QString& NewText);
