// What link actions need beyond the help window: showing a topic, the message of a link
// without topics, opening a menu at the mouse and the pop-up texts.
// The program fills them (InstallLinkActions); tests record through them.
#pragma once

#include <QtCore/QString>

#include <functional>

class QMenu;
class THtmlDocument;
struct THtmlEvent;
class TFrmHelpView;
struct THelpViewServices;
class TTopic;

struct TLinkActionHooks
{
    // Shows the topic as the main form does (with history); answers the window that shows it.
    std::function<TFrmHelpView*(TFrmHelpView* Sender, TTopic* Topic)> ShowTopic;
    // "Dieser Link ist nicht mit Themen verbunden."
    std::function<void()> NoKeywords;
    // Opens the menu at the mouse.
    std::function<void(QMenu* Menu)> PopupMenu;
    // Pop-up texts: shows the text a P or T marker names; hides those of a document.
    std::function<void(TFrmHelpView* Sender, const THtmlDocument& Document, const QString& Marker,
                       const THtmlEvent* Event)>
        ShowHtmlPopup;
    std::function<void(const THtmlDocument& Document)> HideHtmlPopups;
};

extern TLinkActionHooks LinkActionHooks;

// Runs the help file's macro with that number; reports "Unbekanntes Makro!" when there is none,
// whatever the macro warnings switch says.
void ExecMacroLink(TFrmHelpView* Sender, const QString& MacroID);

// The standard hooks, and the window's link entries of the services.
void InstallLinkActions(THelpViewServices& Services);
