// What a help window asks of the units for history, links and pop-ups, annotations, printing
// and zoom, the options file and the about box. An empty entry means the unit is not there: the
// window goes without it, and the actions and menu items that act only through it stay hidden.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TFrmHelpView;
class TTopic;

// Results of the annotation dialog.
enum : int
{
    AnnotateSave = 1,
    AnnotateDelete = 7
};

// A contents node as printing sees it: caption, topic (NoTopic for none) and the nodes below.
struct TContentsNode
{
    QString Caption;
    TTopic* Topic = nullptr;
    std::vector<TContentsNode> Children;
};

struct THelpViewServices
{
    // History: the topic shown is added; back and forward by the window's history.
    std::function<void(TFrmHelpView* Window, TTopic* Topic)> AddHistory;
    std::function<bool(TFrmHelpView* Window)> CanGoBack, CanGoForward;
    std::function<void(TFrmHelpView* Window)> GoBack, GoForward;
    // The selected contents node with its subtree; false when none is selected.
    std::function<bool(TFrmHelpView* Window, TContentsNode& Node)> SelectedContents;
    // Links and pop-ups of the new document; a click on the body hides the pop-ups.
    std::function<void(TFrmHelpView* Window)> WireLinks, WirePopups, HidePopups;
    // Annotations: the text stored for a topic; the dialog (AnnotateSave, AnnotateDelete or
    // anything else) with the text to edit; storing (none deletes) saves the annotation file and
    // gives the German reason when it could not be written, else nothing.
    std::function<std::optional<QString>(int32_t TopicNr)> Annotation;
    std::function<int(QString& Text)> ExecuteAnnotate;
    std::function<QString(int32_t TopicNr, const std::optional<QString>& Text)> StoreAnnotation;
    // Printing, print preview, reload and copy of the topic document.
    std::function<void(TFrmHelpView* Window)> Print, PrintPreview, Refresh, DocCopy;
    // The zoom step after Percent.
    std::function<int(int Percent)> NextZoom;
    // Options file: applies a stored placement (false when none), stores it.
    std::function<bool(TFrmHelpView* Window)> LoadWinPlacement;
    std::function<void(TFrmHelpView* Window)> SaveWinPlacement;
    std::function<void(TFrmHelpView* Window)> ShowAbout;
};

// The program fills what its units offer (InstallViewerServices: history and options file); tests
// fill what they check.
extern THelpViewServices HelpViewServices;
