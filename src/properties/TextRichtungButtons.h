// The text direction choices the text frames offer, in the order of the directions, with their
// place in the direction group box.
#pragma once

#include "text/TextInfo.h"

#include <cstdint>

struct TTextRichtungButton
{
    TTextRichtung Richtung;
    const char* Caption;
    const char* Hint; // lines broken by "\r\n"
    int32_t X, Y, W;
};

inline constexpr TTextRichtungButton TextRichtungButtons[] = {
    {trNormal, "Normal", "Text wird normal\r\ndargestellt", 10, 18, 190},
    {trNachUnten, "Von oben nach unten", "Entspricht einer Drehung\r\ndes Textes um -90 Grad", 10, 38, 190},
    {trNachOben, "Von unten nach oben", "Entspricht einer Drehung\r\ndes Textes um 90 Grad", 10, 58, 190},
    {trGedreht, "Gedreht", "Text wird innerhalb des\r\nFeldes gedreht angezeigt", 10, 78, 76},
    {trSenkrecht, "Senkrecht", "Der Text wird\r\nsenkrecht angezeigt", 214, 18, 192},
    {trKreisfoermig, "Kreisförmig", "Text wird kreisförmig angeordnet", 214, 38, 192},
    {trGeschwungen, "Geschwungen", "Der Text wird dem Verlauf\r\neiner geschwungenen Linie\r\nangepasst.",
     214, 58, 192},
    {trFormFuellung, "Text füllt die Form aus",
     "Der Text wird so formatiert,\r\ndass dieser möglichst komplett\r\ndie aktuelle Form ausfüllt.", 214, 78,
     192},
    {trDeformiert, "Text wird der Form angepasst",
     "Der Text wird - je nach der ausgewählten Form - \r\nhorizontal, vertikal oder in beide Richtung den "
     "\r\nFormrändern entsprechend verzerrt.",
     214, 98, 192},
};
