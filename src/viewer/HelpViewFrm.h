// The help window of a window class: tool bar, navigation pane and the topic area, in which the
// HTML display control shows the topic with its banner and footer fixed.
#pragma once

#include "platform/html/HtmlView.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QPrinter;
class QSplitter;
class QTabWidget;
class QToolBar;
class TNavHistory;
class TAorKLink;
struct TContentsNode;
class TMacroMItems;
class TPageScroller;
class TPelHTMLEdit;
class TRelTopicsLink;
class TStringList;
class TTopic;
class TWinFormClass;

class TFrmHelpView : public QWidget
{
public:
    explicit TFrmHelpView(QWidget* AOwner = nullptr);
    // Stores the placement through the options file.
    ~TFrmHelpView() override;

    // Shapes the window after its window class and shows it.
    void InitForm(TWinFormClass* AWinClass);
    bool ShowTopic(TTopic* Topic, bool AddHistory);
    void ShowNavigation();
    void HideNavigation();
    bool NavigationVisible() const;
    void ShowUserButtons(bool Value);
    // Navigation pages: contents, index, search, favourites.
    void ShowContent();
    void ShowIndex();
    void ShowSearch();
    void ShowFavoriten();
    int NavWidth() const;
    void SetNavWidth(int Value);
    void GoBack();
    // Back and Forward enabled as the history allows.
    void UpdateHistoryActions();
    TNavHistory* NavHistory() const { return FNavHistory.get(); }
    // Printing, preview and copying through the hidden buffer view (HelpViewPrint.cpp).
    void PrintCurrentPage();
    // "Drucken": a contents node with children asks whether its topics print with it.
    void ExecPrint();
    void PrintPreview();
    // The preview's paint request: the buffer printed on the preview's printer.
    void PaintPreview(QPrinter* Printer);
    void WriteBuffer(const QString& Head, const QString& Body);
    void BufferCurrentPage();
    // The node's topic and those below it, depth first, titled with the node's caption.
    void BufferTopicTree(const TContentsNode& Node);
    void PrepareBufferDivs();
    // The body's copy event: the selection, cleaned, with its text on the clipboard.
    void DocCopy();
    void CopySelection(const QString& SelectionHtml);
    QString GetSelectionHtml();
    void Refresh();
    // Made on first use, never shown.
    THtmlView* WBBuffer();
    // The last document written to the buffer.
    const QString& BufferText() const { return FBufferText; }
    void ShowAbout();
    // The annotation dialog of the shown topic: save sets or creates the annotation, delete
    // removes it with its mark; both store the annotation file.
    void ShowAnnotate();
    // Sets the view's zoom and places the regions again.
    void ZoomTo(int Percent);
    // Places banner, main and footer of the shown topic again.
    void LayoutRegions();
    // Sections: "divC" elements are the collapsed form, "divE" and "divT" the expanded one.
    void CollapseSections();
    void ExpandSections();
    // The annotation mark of the shown topic: a paper clip at the start of the banner (else
    // main, else the body; its first paragraph when it has one), its tooltip the first line.
    void InsertAnnotationMark(const QString& Annotation);
    void UpdateAnnotationMark(const QString& Annotation);
    void RemoveAnnotationMark();
    // A tool button right of the last one; the caption "|" makes a separator.
    QAction* CreateTBButton(const QString& Caption, int ImageIndex);
    // Runs the macro calls of the clicked tool button.
    void OnToolButtonClick(QAction* Button);
    // Runs the macro calls of the clicked user button.
    void OnImgSpeedBtnClick(QObject* Sender);
    // The user-button row made anew from the window's buttons, shown when it has any.
    void RecreateUserButtons();
    QWidget* PnUserButtons() const { return FPnUserButtons; }
    TMacroMItems* MacroMItems() const { return FMacroMItems.get(); }

    // Link actions of the topic document (HelpViewLinks.cpp): the handlers of its links, areas
    // and buttons after each load, the pop-up handlers after each topic and pop-up shown.
    void WireLinks();
    void WirePopups();
    void HidePopups();
    // What a click on a link with that address does; true when it acted.
    bool LinkAction(const QString& Address);
    // The topics of the link offered as menu or dialog; false when the link has none.
    bool SelectTopic(const TAorKLink* Link);
    bool SelectTopic(const TRelTopicsLink* Link);
    void AorKLinkMenu(const TAorKLink* Link);
    void RelTopicsMenu(const TRelTopicsLink* Link);
    void PopupTopicMenu(TStringList& Items);
    QMenu* PMSelectTopic();

    TWinFormClass* WinClass() const { return FWinClass; }
    TTopic* AktTopic() const { return FAktTopic; }
    TPelHTMLEdit* ZamTopic() const { return FZamTopic; }
    // Opens an edit window on a copy of the shown topic (the item exists with "-edit").
    class TFrmTopicEdit* EditTopic();
    QToolBar* TopButtons() const { return FTBTopButtons; }
    TPageScroller* ButtonScroller() const { return FPSButtons; }
    QMenuBar* MainMenu() const { return FMainMenu; }
    QMenu* PMStandard() const { return FPMStandard; }
    QMenu* PMTreeView() const { return FPMTreeView; }
    QTabWidget* PCNavigation() const { return FPCNavigation; }
    bool BrowseBarVisible() const;
    bool MarkSearch() const { return FMarkSearch; }
    void SetMarkSearch(bool Value);
    const std::optional<QString>& Annotate() const { return FAnnotate; }
    // The shown topic's text without tags.
    QString ShownText() const;

    QAction* AcHideShow = nullptr;
    QAction* AcTocPrev = nullptr;
    QAction* AcTocNext = nullptr;
    QAction* AcBack = nullptr;
    QAction* AcForward = nullptr;
    QAction* AcStop = nullptr;
    QAction* AcRefresh = nullptr;
    QAction* AcHome = nullptr;
    QAction* AcFontSize = nullptr;
    QAction* AcPrint = nullptr;
    QAction* AcOptions = nullptr;
    QAction* AcJump1 = nullptr;
    QAction* AcJump2 = nullptr;
    QAction* AcDaDruckvorschau = nullptr;
    QAction* AcBrowseNext = nullptr;
    QAction* AcBrowsePrev = nullptr;

    // Runs when the window is closed by the user or the program.
    std::function<void(TFrmHelpView* Sender)> OnClose;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void ZamTopicSetSource();
    void LinkClick(const THtmlEvent& Event);
    void PopupLinkEvent(const THtmlEvent& Event);
    void UserButtonClick(const THtmlEvent& Event);
    void SetSectionDisplay(bool Expanded);
    void DocContextMenu(const THtmlEvent& Event);
    void CreateActions();
    void CreateMenu();
    // Hides what acts only through a unit that is not there.
    void HideAbsent();
    bool Present(const QAction* Action) const;
    void ExecHome();
    bool PrintBuffer();
    // The inner HTML of the shown topic's first element of that tag.
    QString TopicPart(const char* TagName) const;

    TWinFormClass* FWinClass = nullptr;
    TTopic* FAktTopic = nullptr;
    std::unique_ptr<TNavHistory> FNavHistory;
    THtmlDocument FDocument2;
    THtmlElement FBody;
    THtmlElement FBanner, FMain, FFooter;
    THtmlElement FAnnotationMark;
    QMenuBar* FMainMenu = nullptr;
    QMenu* FPMStandard = nullptr;
    QMenu* FPMTreeView = nullptr;
    QWidget* FPnButtons = nullptr;
    TPageScroller* FPSButtons = nullptr;
    QToolBar* FTBTopButtons = nullptr;
    std::vector<QAction*> FAbsent;
    QAction* FMIMarkSearch = nullptr;
    bool FMarkSearch = true;
    std::optional<QString> FAnnotate;
    QWidget* FPnNavigation = nullptr;
    QTabWidget* FPCNavigation = nullptr;
    QSplitter* FSplitter = nullptr;
    // The pane's width while it is hidden.
    int FHiddenNavWidth = 290;
    QWidget* FPnUserButtons = nullptr;
    QWidget* FPnThemes = nullptr;
    TPelHTMLEdit* FZamTopic = nullptr;
    std::unique_ptr<TMacroMItems> FMacroMItems;
    QWidget* FTSWBBuffer = nullptr;
    THtmlView* FWBBuffer = nullptr;
    QString FBufferText;
    QMenu* FPMSelectTopic = nullptr;
    // A topic asked for while the window waits for the control; shown after the current one.
    bool FShowing = false;
    TTopic* FQueuedTopic = nullptr;
    bool FQueuedHistory = false;
};

// The topic's text as a reader sees it: head, scripts and styles removed, block ends as line
// breaks, tags dropped, entities decoded.
QString PlainTopicText(const QString& Html);
