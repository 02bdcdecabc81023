// The markers that topic links, image-map areas and buttons carry in their address or name:
// the text between "¶[" and the next "]¶", its first character the marker letter.
#pragma once

#include <QtCore/QString>

#include <cstdint>

enum class TLinkActionKind
{
    None,
    JumpInTopic, // "about:¿" and a target name
    AorKLink,    // A, K
    RelTopics,   // R
    ShowTopic,   // L: a topic number, optionally "|" and a target name
    Macro,       // M
    External,    // E: an address
    Popup,       // P: shown when clicked
    PopupHover,  // T: shown when the mouse enters
    Other        // a marker of another letter
};

struct TLinkAction
{
    TLinkActionKind Kind = TLinkActionKind::None;
    // The marker text without "¶[" and "]¶".
    QString Marker;
    // Link, topic or pop-up number (the first run of '-' and digits after the letter; -1 when none).
    int32_t Number = -1;
    // L: the target name; about:¿: the target name.
    QString Target;
    // M: the text from the marker's third character on.
    QString MacroID;
    // E: the address.
    QString Address;
};

// The marker text between "¶[" and the next "]¶"; empty when there is none.
QString FindLinkMarker(const QString& Text);
// What an address (or a button's name) asks for.
TLinkAction ParseLinkAddress(const QString& Address);
// The address a link is wired with: a plain "http:" address becomes an E marker.
QString WiredLinkAddress(const QString& Address);
// Which event acts on a link's address: none, the click, or mouse enter and leave (T markers).
enum class TLinkWiring { None, Click, Hover };
TLinkWiring LinkWiring(const QString& Address);
// Whether the script stops the event from bubbling (P and T markers, "about:¿", E) and cancels
// its default (any marker, and "about:¿", which the engine would follow to a blank page).
bool LinkStopsBubbling(const QString& Address);
bool LinkCancelsDefault(const QString& Address);
