// Printing, print preview and copying of topics through a cleaned copy in a hidden buffer view,
// and the zoom steps of the topic display.
#pragma once

#include <QtCore/QString>

#include <functional>

struct THelpViewServices;
class THtmlView;
class TTopic;

// The buffer document of a head and a body part: SCRIPT and OBJECT elements gone, the body
// without the DIVs "TopPanel", "DivPopup", "DivVShadow" and "DivHShadow", both parts without
// their own tags.
QString BufferDocumentText(QString Head, QString Body);
// The text between "<title>" and "</title>" replaced by NewTitle; Head unchanged without title.
QString RetitledHead(const QString& Head, const QString& NewTitle);
// Appends the topic's body without its tags to Body; takes its head without the head tags while
// Head is empty. NoTopic adds nothing.
void CollectTopicHtml(TTopic* Topic, QString& Head, QString& Body);
// The zoom after Percent: 10 more, or 100 less when that would pass 200.
int NextZoomPercent(int Percent);

// Prints the prepared buffer in place of the print dialog and the printer (tests).
extern std::function<bool(THtmlView& Buffer)> HelpBufferPrinter;

// Printing, preview, refresh, copy and zoom of the help windows.
void InstallPrinting(THelpViewServices& Services);
