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
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPainter;
class QPalette;
class QPushButton;
class QTreeWidget;
class QMenuBar;
class QPrinter;
class QSplitter;
class QTabWidget;
class QToolBar;
class TNavHistory;
class TAorKLink;
class TBrowseSequenz;
class TImgSpeedBtn;
class TInfoLabel;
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
    void ReportAnnotationError(const QString& Error);
    // Sets the view's zoom and places the regions again.
    void ZoomTo(int Percent);
    // Places banner, main and footer of the shown topic again.
    void LayoutRegions();
    // Scrolls the shown topic's anchor of Name to the top of its region; before the regions of a
    // new topic are placed, once more when they are.
    void JumpToTarget(const QString& Name);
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

    // Navigation pages (HelpViewNav.cpp). Contents: the node of the topic shown and the
    // neighbours of its entry; browse bar and "Themenreihen" for the topic's sequence.
    void SyncContents();
    void SyncBrowseSequence();
    // A step to the next or previous entry of the contents, or along the browse sequence.
    void TocStep(bool Next);
    void BrowseStep(bool Next);
    void BrowseStart();
    void BrowseMenuItemClick(TBrowseSequenz* Sequenz);
    // The selected contents node with the nodes below it; false when none is selected.
    bool SelectedContentsNode(TContentsNode& Node) const;
    // Index: the tree is filled on first need; a filter of three characters or more filters.
    void FillKeywords();
    void EdtIdxKeywordChange();
    void UpdateIdxButton();
    // The selected keyword's topic, or the one chosen for a keyword with several.
    void ShowKeywordTopic();
    // Favourites: "Entfernen" and "Anzeigen" follow the selection.
    void UpdateFavButtons();
    void BtnFavHinzufuegenClick();
    void BtnFavEntfernenClick();
    void BtnFavAnzeigenClick();
    // Search page.
    void CBSuchBegriffChange();
    void BtnSuchStartClick();
    void BtnSuchAnzeigenClick();
    // Marks every hit of the last search in the document (true) or removes the marks.
    void MarkSearchHits(bool Mark);
    // The number of marks in the document shown.
    int Highlights() const { return FHighlights; }
    bool ShowingSearch() const { return FShowSearch; }
    const QString& SearchKey() const { return FSearchKey; }
    const QString& IdxFilter() const { return FIdxFilter; }
    // One row: the key's first counting occurrence in bold (red unless selected), one line,
    // centred, cut with an ellipsis. A key shorter than three characters draws plain.
    static void DrawHighlightedText(QPainter& Canvas, const QString& Text, bool Selected, const QRect& Rect,
                                    bool WholeWord, const QString& Key, const QFont& Font, const QPalette& Palette);

    QTreeWidget* TVInhalt = nullptr;
    QLineEdit* EdtIdxKeyword = nullptr;
    QTreeWidget* TVKeywords = nullptr;
    QPushButton* BtnIdxAnzeigen = nullptr;
    QComboBox* CBSuchBegriff = nullptr;
    QCheckBox* CBSuchExakt = nullptr;
    QCheckBox* CBSuchNurTitel = nullptr;
    QCheckBox* CBSuchAuchText = nullptr;
    QPushButton* BtnSuchStart = nullptr;
    QPushButton* BtnSuchAnzeigen = nullptr;
    QListWidget* LBSuchTopics = nullptr;
    QListWidget* LBFavoriten = nullptr;
    QPushButton* BtnFavEntfernen = nullptr;
    QPushButton* BtnFavAnzeigen = nullptr;
    QPushButton* BtnFavHinzufuegen = nullptr;
    TInfoLabel* TxtFavAktTopic = nullptr;
    TInfoLabel* TxtBrowseName = nullptr;
    TImgSpeedBtn* BtnBrowseStart = nullptr;
    TImgSpeedBtn* BtnBrowsePrev = nullptr;
    TImgSpeedBtn* BtnBrowseNext = nullptr;
    QMenu* MIThemenreihen = nullptr;

    // Runs when the window is closed by the user or the program.
    std::function<void(TFrmHelpView* Sender)> OnClose;

protected:
    void closeEvent(QCloseEvent* Event) override;
    // Strg+C in the topic gives the cleaned copy at once, as "Kopieren" does.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ZamTopicSetSource();
    void LinkClick(const THtmlEvent& Event);
    void PopupLinkEvent(const THtmlEvent& Event);
    void UserButtonClick(const THtmlEvent& Event);
    void SetSectionDisplay(bool Expanded);
    void DocContextMenu(const THtmlEvent& Event);
    void CreateActions();
    void CreateNavigationPages();
    // The favourites page after a topic is shown.
    void TopicShownInFavorites();
    void FillFavorites();
    void CreateBrowseBar();
    void PCNavigationChange();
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
    // The window's own selection in the contents tree is under way.
    bool FTocSetting = false;
    class TContentItem* FTocPrev = nullptr;
    class TContentItem* FTocNext = nullptr;
    TBrowseSequenz* FSequenz = nullptr;
    QString FIdxFilter;
    QString FSearchKey;
    bool FSearchExact = false;
    int FHighlights = 0;
    bool FShowSearch = false;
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
    // A layout waits for the page; a resize arriving meanwhile runs it again afterwards.
    bool FLayingOut = false;
    bool FLayoutAgain = false;
    // Whether the shown document's regions have been placed; the anchor to jump to once they are.
    bool FRegionsPlaced = false;
    QString FPendingTarget;
    bool FLoadTimedOut = false;
};

// The topic's text as a reader sees it: head, scripts and styles removed, block ends as line
// breaks, tags dropped, entities decoded.
QString PlainTopicText(const QString& Html);
// A page of the topic's reader text under a German note, for a topic the engine cannot show.
QString ReaderPage(const QString& Caption, const QString& Html);
// Deeper topics are shown by ReaderPage.
constexpr int MaxShownNesting = 1024;
