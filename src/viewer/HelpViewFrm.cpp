/*
 * Builds a help window, with the navigation pane on the left and the topic view on the right, and
 * takes a topic from request to screen. ShowTopic gives the HTML to FZamTopic, whose OnSetSource
 * callback leads to ZamTopicSetSource; that wires the new document's events, sets the annotation
 * mark and asks for the layout. Macros, history and the navigation pages follow in ShowTopic.
 * Because loading lets events run, FShowing and FLayingOut turn nested requests into one repeat
 * afterwards. Optional features come from HelpViewServices, and actions whose function is unset
 * when the window is built are hidden.
 */
#include "viewer/HelpViewFrm.h"

#include "foundation/Basics.h"
#include "platform/html/MarkupDocument.h"
#include "viewer/BrowseStuff.h"
#include "viewer/DataModule.h"
#include "viewer/TopicEditFrm.h"
#include "viewer/HelpViewServices.h"
#include "viewer/MacroButtons.h"
#include "viewer/MacroMenus.h"
#include "viewer/MacroStuff.h"
#include "viewer/MacroTypes.h"
#include "viewer/Main.h"
#include "viewer/Navigation.h"
#include "viewer/PageScroller.h"
#include "viewer/TopicRegions.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowFormClass.h"
#include "viewer/htmledit/HtmlTextStuff.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <utility>

// Turns each non-empty line of the topic's plain text into a paragraph. PlainTopicText has decoded
// the entities, so the lines are escaped again: "a &lt; b" becomes "a < b" and goes back into the
// page as "a &lt; b". The div has the id "main" so that ZamTopicSetSource finds it as it does in a
// normal topic.
QString ReaderPage(const QString& Caption, const QString& Html)
{
    QString page = QStringLiteral("<html><head><title>") + Caption.toHtmlEscaped() +
                   QStringLiteral("</title></head><body style=\"font-family: sans-serif\"><div id=\"main\"><p style=\"color: #a00000\">"
                                  "Dieses Thema kann nicht vollständig dargestellt werden; es wird als Text gezeigt.</p>");
    for (const QString& line : PlainTopicText(Html).split(u'\n'))
        if (!line.isEmpty())
            page += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    return page + QStringLiteral("</div></body></html>");
}

namespace {

// Every entity decoded once: the help's own table first, then any character number and every
// name HTML knows, as the engine reads them; a name nobody knows stays as written.
QString DecodeTopicEntities(const QString& Text)
{
    // The digit limits keep each number within a uint; values that are too large, such as 9999999,
    // are sorted out by the range test below. Decoded text is not scanned again, so "&amp;lt;"
    // ends as "&lt;" and not as "<".
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    QString result;
    qsizetype from = 0;
    for (auto it = entity.globalMatch(Text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(Text).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString body = m.captured(1);
        QString decoded = DecodeEntity(body);
        // Getting the entity back as it was written means that the help's table does not know it,
        // and the general rules below have their turn.
        if (decoded != m.captured(0)) {
            result += decoded;
            continue;
        }
        decoded.clear();
        if (body.startsWith(u'#')) {
            bool ok = false;
            const uint code = body.at(1).toLower() == u'x' ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
            // Control characters, surrogates and numbers above 0x10FFFF are no text of their own
            // and leave decoded empty, which keeps the entity as written. "#x41" is read from its
            // third character as hexadecimal 41, which is 65 or "A".
            if (ok && code >= 32 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
                decoded = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else {
            decoded = QTextDocumentFragment::fromHtml(m.captured(0)).toPlainText();
            if (decoded == m.captured(0))
                decoded.clear();
        }
        result += decoded.isEmpty() ? m.captured(0) : decoded;
    }
    result += QStringView(Text).mid(from);
    return result;
}

} // namespace

// The order of the steps matters. Block ends become line breaks while the tags are still there,
// and entities are decoded only after the tags are gone; otherwise an escaped "&lt;b&gt;" would
// turn into a tag and vanish from the text.
QString PlainTopicText(const QString& Html)
{
    QString html = Html;
    RemoveElements(html, QStringLiteral("head"), false);
    RemoveElements(html, QStringLiteral("script"), false);
    RemoveElements(html, QStringLiteral("style"), false);
    static const QRegularExpression blockEnd(
        QStringLiteral("<(br\\s*/?|/p|/h[1-6]|/li|/div|/tr|/table|/ul|/ol)\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(blockEnd, QStringLiteral("\n"));
    QString text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype lt = html.indexOf(u'<', from);
        // A length of -1 takes everything up to the end when no further tag follows.
        text += QStringView(html).mid(from, lt < 0 ? -1 : lt - from);
        if (lt < 0)
            break;
        // A "<" that is never closed ends the text: "a <b" gives "a ".
        const qsizetype gt = html.indexOf(u'>', lt);
        if (gt < 0)
            break;
        from = gt + 1;
    }
    text = DecodeTopicEntities(text);
    // Source indentation and blank runs collapse; paragraphs stay apart.
    QStringList lines;
    // An empty line is kept only after a non-empty one, so the lines "a", "", "", "b" become "a",
    // "", "b". Leading blank lines never get in, and trimmed() removes a trailing one.
    for (const QString& line : text.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty() || (!lines.isEmpty() && !lines.last().isEmpty()))
            lines.append(simple);
    }
    return lines.join(u'\n').trimmed();
}

namespace {

// The narrowest the pane may be, in pixels; also the lower limit when its width is remembered or
// set.
constexpr int NavigationWidth = 290;

// A panel that tells when its size changed.
class TRowPanel : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent* Event) override
    {
        QWidget::resizeEvent(Event);
        // Calling an empty std::function would throw, and a panel may do without a handler.
        if (OnResize)
            OnResize();
    }
};

// The result is a TRowPanel behind a QWidget pointer; the constructor relies on that when it casts
// the panel back to set OnResize. Panels start hidden and so take no room until they are shown.
QWidget* Panel(QWidget* Parent, int Height)
{
    auto* panel = new TRowPanel(Parent);
    panel->setFixedHeight(Height);
    panel->hide();
    return panel;
}

} // namespace

// The order of the steps counts. CreateMenu puts the actions from CreateActions into the menus,
// and both must be done before HideAbsent, since CreateMenu adds entries of its own to FAbsent.
TFrmHelpView::TFrmHelpView(QWidget* AOwner) : QWidget(AOwner, Qt::Window), FNavHistory(std::make_unique<TNavHistory>())
{
    FAktTopic = NoTopic;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FMainMenu = new QMenuBar(this);
    layout->setMenuBar(FMainMenu);

    FPnButtons = new QWidget(this);
    FPnButtons->setFixedHeight(57);
    auto* buttonsLayout = new QVBoxLayout(FPnButtons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    FPSButtons = new TPageScroller(FPnButtons);
    FPSButtons->SetButtonSize(24);
    FTBTopButtons = new QToolBar;
    FTBTopButtons->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FTBTopButtons->setIconSize(QSize(22, 22));
    FTBTopButtons->setMovable(false);
    FTBTopButtons->setFloatable(false);
    FPSButtons->SetControl(FTBTopButtons);
    FTBTopButtons->hide();
    buttonsLayout->addWidget(FPSButtons);
    layout->addWidget(FPnButtons);

    CreateActions();
    CreateMenu();

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setHandleWidth(8);
    FSplitter->setChildrenCollapsible(false);
    FPnNavigation = new QWidget(FSplitter);
    FPnNavigation->setMinimumWidth(NavigationWidth);
    auto* navLayout = new QVBoxLayout(FPnNavigation);
    navLayout->setContentsMargins(0, 0, 0, 0);
    FPCNavigation = new QTabWidget(FPnNavigation);
    CreateNavigationPages();
    FPCNavigation->hide();
    navLayout->addWidget(FPCNavigation);

    auto* pnRight = new QWidget(FSplitter);
    auto* rightLayout = new QVBoxLayout(pnRight);
    rightLayout->setContentsMargins(4, 4, 4, 4);
    rightLayout->setSpacing(0);
    FPnUserButtons = Panel(pnRight, 36);
    // isVisibleTo(this) asks whether the panel would show once the window does, so the buttons are
    // also arranged while the window itself is still hidden.
    static_cast<TRowPanel*>(FPnUserButtons)->OnResize = [this] {
        if (FPnUserButtons->isVisibleTo(this))
            ResizeMacroBtnsOf(MacroWinName(this), FPnUserButtons);
    };
    FPnThemes = Panel(pnRight, 36);
    CreateBrowseBar();
    FZamTopic = new TPelHTMLEdit(pnRight);
    // The engine's widgets under the view come and go: keys are looked at on their way.
    qApp->installEventFilter(this);
    FZamTopic->SetBrowseMode(true);
    FZamTopic->SetScrollBars(false);
    // A topic the engine has not laid out in a few seconds is shown as text.
    FZamTopic->SetTimeout(6);
    // Only a flag is set here. ShowTopic looks at it after SetSource has returned and loads the
    // text page then, not from within the running load.
    FZamTopic->OnTimeout = [this] { FLoadTimedOut = true; };
    FZamTopic->SetShowParaBr(false);
    FZamTopic->SetShowTargets(false);
    FZamTopic->SetShowZeroBorders(false);
    FZamTopic->OnSetSource = [this](TPelHTMLEdit*) { ZamTopicSetSource(); };
    rightLayout->addWidget(FPnUserButtons);
    rightLayout->addWidget(FPnThemes);
    rightLayout->addWidget(FZamTopic, 1);
    FSplitter->addWidget(FPnNavigation);
    FSplitter->addWidget(pnRight);
    FSplitter->setStretchFactor(1, 1);
    layout->addWidget(FSplitter, 1);

    FMacroMItems = std::make_unique<TMacroMItems>(this);
    HideAbsent();
    ShowContent();
}

// The placement is saved only if InitForm gave the window a class. The source callback is taken
// off so that the view cannot call into a window that is being destroyed, and the macro menu items
// go while the child widgets still exist, before QWidget's destructor deletes them.
TFrmHelpView::~TFrmHelpView()
{
    if (FWinClass && HelpViewServices.SaveWinPlacement)
        HelpViewServices.SaveWinPlacement(this);
    FZamTopic->OnSetSource = nullptr;
    FMacroMItems.reset();
    UnlinkMacroBtns(MacroWinName(this));
}

void TFrmHelpView::CreateActions()
{
    const THelpViewServices& s = HelpViewServices;
    // Makes an action owned by the window. Tag is kept as the action's data: each action on the
    // toolbar has a single bit of its own, those outside it have 0. With an empty Execute nothing
    // is connected.
    const auto action = [this](const QString& Caption, int Image, int Tag, std::function<void()> Execute) {
        auto* a = new QAction(Caption, this);
        a->setData(Tag);
        if (DataModule1)
            a->setIcon(DataModule1->MenuIcon(Image));
        if (Execute)
            connect(a, &QAction::triggered, this, std::move(Execute));
        return a;
    };
    // Copies the service function when the action is made, so a function put into HelpViewServices
    // later does not reach an existing window's action. The empty test keeps a click without a
    // service from throwing.
    const auto run = [this](const std::function<void(TFrmHelpView*)>& Run) {
        return [this, Run] {
            if (Run)
                Run(this);
        };
    };
    AcHideShow = action(QStringLiteral("Ausblenden"), 14, 2, [this] {
        if (NavigationVisible())
            HideNavigation();
        else
            ShowNavigation();
    });
    AcBack = action(QStringLiteral("Zurück"), 0, 4, run(s.GoBack));
    AcForward = action(QStringLiteral("Vorwärts"), 1, 8, run(s.GoForward));
    AcStop = action(QStringLiteral("Abbrechen"), 2, 16, {});
    AcRefresh = action(QStringLiteral("Aktualisieren"), 3, 32, run(s.Refresh));
    AcRefresh->setShortcut(Qt::Key_F5);
    AcHome = action(QStringLiteral("Startseite"), 4, 64, [this] { ExecHome(); });
    AcOptions = action(QStringLiteral("Optionen"), 11, 4096, {});
    AcPrint = action(QStringLiteral("Drucken"), 5, 8192, run(s.Print));
    AcJump1 = action(QStringLiteral("Sprung 1"), 9, 262144, [this] {
        if (FWinClass)
            FWinClass->ExecBtnJump1();
    });
    AcJump2 = action(QStringLiteral("Sprung 2"), 10, 524288, [this] {
        if (FWinClass)
            FWinClass->ExecBtnJump2();
    });
    AcFontSize = action(QStringLiteral("Schriftgröße"), 8, 1048576, [this] {
        // The stored value only sets where the steps go on.
        if (HelpViewServices.NextZoom) {
            // The percentage lives in Main and not in the window, so a step taken in one window
            // goes on from the last step of another.
            Main::ZoomPercent = HelpViewServices.NextZoom(Main::ZoomPercent);
            ZoomTo(Main::ZoomPercent);
        }
    });
    AcTocNext = action(QStringLiteral("Nächstes"), 6, 2097152, [this] { TocStep(true); });
    AcTocPrev = action(QStringLiteral("Vorheriges"), 7, 4194304, [this] { TocStep(false); });
    AcDaDruckvorschau = action(QStringLiteral("Druckvorschau ..."), 13, 0, run(s.PrintPreview));
    AcBrowseNext = action(QStringLiteral("Nächstes Thema"), 22, 0, [this] { BrowseStep(true); });
    AcBrowsePrev = action(QStringLiteral("Vorheriges Thema"), 23, 0, [this] { BrowseStep(false); });
    // Nothing has been shown yet, so there is nowhere to step; UpdateHistoryActions sets back and
    // forward again with each topic.
    AcTocPrev->setEnabled(false);
    AcTocNext->setEnabled(false);
    AcBack->setEnabled(false);
    AcForward->setEnabled(false);
    for (QAction* a : {AcHideShow, AcTocPrev, AcTocNext, AcBack, AcForward, AcStop, AcRefresh, AcHome, AcFontSize,
                       AcPrint, AcOptions, AcJump1, AcJump2}) {
        FTBTopButtons->addAction(a);
        if (QWidget* button = FTBTopButtons->widgetForAction(a))
            button->setFixedSize(80, 45);
    }
}

// Applies a window class to a freshly built window and shows it. A class without navigation loses
// both the button bar and the pane. Buttons of absent services are not handed to the class, so it
// has no say in their state. The stored placement comes before the class's own position and size,
// which count only when nothing was restored.
void TFrmHelpView::InitForm(TWinFormClass* AWinClass)
{
    FWinClass = AWinClass;
    setObjectName(AWinClass->Name());
    if (AWinClass->Navigation()) {
        for (QAction* a : FTBTopButtons->actions())
            if (Present(a))
                AWinClass->ShowButton(a);
        if (!AWinClass->Jump1Text().isEmpty())
            AcJump1->setText(AWinClass->Jump1Text());
        if (!AWinClass->Jump2Text().isEmpty())
            AcJump2->setText(AWinClass->Jump2Text());
    } else {
        FPnButtons->hide();
        HideNavigation();
    }
    FillFavorites();
    if (!AWinClass->ShowMenu())
        FMainMenu->hide();
    const QString caption = AWinClass->Caption().isEmpty() ? Main::HelpTitle : AWinClass->Caption();
    setWindowTitle(Main::ProgName + QStringLiteral(" - ") + caption);
    if (HelpViewServices.LoadWinPlacement && HelpViewServices.LoadWinPlacement(this)) {
        // Brings the menu's check mark into line with the flag. The toggled signal that may follow
        // ends in SetMarkSearch, which returns at once because the value is the same.
        FMIMarkSearch->setChecked(FMarkSearch);
    } else {
        // A class without a size, or with a negative one, gets 480 x 360 before scaling.
        const int32_t w = AWinClass->Width() > 0 ? AWinClass->Width() : 480;
        const int32_t h = AWinClass->Height() > 0 ? AWinClass->Height() : 360;
        setGeometry(ScaleDpi(AWinClass->Left()), ScaleDpi(AWinClass->Top()), ScaleDpi(w), ScaleDpi(h));
        if (FPnNavigation->isVisibleTo(this))
            SetNavWidth(ScaleDpi(AWinClass->NavWidth()));
    }
    FTBTopButtons->show();
    // A window made again for its class shows the buttons macros filed under its name.
    if (!MacroBtns().Buttons(MacroWinName(this)).empty())
        RecreateUserButtons();
    show();
}

// Asks relative to the window, so the answer is already right before the window has been shown.
bool TFrmHelpView::NavigationVisible() const
{
    return FPnNavigation->isVisibleTo(const_cast<TFrmHelpView*>(this));
}

// Takes the pane away without moving the topic on the screen: the left edge goes right by the pane
// and the splitter handle, and the width shrinks by as much. With a pane of 290 and a handle of 8,
// a window at x = 100 and 900 wide ends at x = 398 and 602 wide.
void TFrmHelpView::HideNavigation()
{
    if (!NavigationVisible())
        return;
    // Read before hide(), because the splitter reports 0 for a hidden pane.
    FHiddenNavWidth = std::max(FSplitter->sizes().value(0), NavigationWidth);
    const int shift = FPnNavigation->width() + FSplitter->handleWidth();
    FPnNavigation->hide();
    // The window's minimum follows the hidden pane first; a shown window may still hold the
    // first request to its old minimum, so it is made again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect g = geometry();
    const QRect target(g.x() + shift, g.y(), std::max(g.width() - shift, 1), g.height());
    setGeometry(target);
    if (geometry() != target)
        setGeometry(target);
    AcHideShow->setText(QStringLiteral("Einblenden"));
    if (DataModule1)
        AcHideShow->setIcon(DataModule1->MenuIcon(15));
}

// The reverse of HideNavigation: from x = 398 and a width of 602, a pane of 290 and a handle of 8
// lead back to x = 100 and 900. The topic side is given the former window width, so it keeps its
// size.
void TFrmHelpView::ShowNavigation()
{
    if (NavigationVisible())
        return;
    const int shift = std::max(FPnNavigation->width(), NavigationWidth) + FSplitter->handleWidth();
    const QRect g = geometry();
    setGeometry(g.x() - shift, g.y(), g.width() + shift, g.height());
    FPnNavigation->show();
    FSplitter->setSizes({shift - FSplitter->handleWidth(), g.width()});
    AcHideShow->setText(QStringLiteral("Ausblenden"));
    if (DataModule1)
        AcHideShow->setIcon(DataModule1->MenuIcon(14));
}

int TFrmHelpView::NavWidth() const
{
    // A hidden pane keeps the width it had.
    return NavigationVisible() ? FSplitter->sizes().value(0) : FHiddenNavWidth;
}

// Values below NavigationWidth are raised to it: 200 becomes 290. The topic side gets what is left
// of the splitter or of the window, whichever is more, so it still gets a sensible width when the
// splitter has no real sizes yet. The width is also remembered for NavWidth to report while the
// pane is hidden.
void TFrmHelpView::SetNavWidth(int Value)
{
    const QList<int> sizes = FSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int nav = std::max(Value, NavigationWidth);
    FHiddenNavWidth = nav;
    FSplitter->setSizes({nav, std::max(total - nav, width() - nav)});
}

void TFrmHelpView::ShowContent()
{
    FPCNavigation->setCurrentIndex(0);
}

// The keyword list is filled on each call, after the page has been brought to the front.
void TFrmHelpView::ShowIndex()
{
    FPCNavigation->setCurrentIndex(1);
    FillKeywords();
}

// The search page may be hidden, and the call then leaves the current page alone; ShowFavoriten
// does the same for page 3.
void TFrmHelpView::ShowSearch()
{
    if (FPCNavigation->isTabVisible(2))
        FPCNavigation->setCurrentIndex(2);
}

void TFrmHelpView::ShowFavoriten()
{
    if (FPCNavigation->isTabVisible(3))
        FPCNavigation->setCurrentIndex(3);
}

// Goes through the action, so a disabled "Zurück" does nothing here either.
void TFrmHelpView::GoBack()
{
    AcBack->trigger();
}

// Both an unset service and a negative answer disable the action.
void TFrmHelpView::UpdateHistoryActions()
{
    const THelpViewServices& s = HelpViewServices;
    AcBack->setEnabled(s.CanGoBack && s.CanGoBack(this));
    AcForward->setEnabled(s.CanGoForward && s.CanGoForward(this));
}

void TFrmHelpView::ShowAbout()
{
    if (HelpViewServices.ShowAbout)
        HelpViewServices.ShowAbout(this);
}

// The early return also ends the circle with the menu: setChecked emits toggled, which calls this
// method again with the value just stored. The hits in the page are touched only while FShowSearch
// is set; otherwise the flag just waits for the next search.
void TFrmHelpView::SetMarkSearch(bool Value)
{
    if (FMarkSearch == Value)
        return;
    FMarkSearch = Value;
    FMIMarkSearch->setChecked(Value);
    if (FShowSearch)
        MarkSearchHits(Value);
}

bool TFrmHelpView::BrowseBarVisible() const
{
    return FPnThemes->isVisibleTo(const_cast<TFrmHelpView*>(this));
}

// Text and boxes change size with the zoom, so the regions have to be measured again.
void TFrmHelpView::ZoomTo(int Percent)
{
    FZamTopic->SetZoomPercent(Percent);
    LayoutRegions();
}

// The panel takes its height from the topic view, hence the new layout; an unchanged state skips
// it.
void TFrmHelpView::ShowUserButtons(bool Value)
{
    if (FPnUserButtons->isVisibleTo(this) == Value)
        return;
    FPnUserButtons->setVisible(Value);
    LayoutRegions();
}

// Shows a topic, or queues it when another is still on its way. False means there was nothing to
// show: no topic, NoTopic or empty HTML. True does not mean that the topic is on screen yet, since
// a queued one returns true as well.
bool TFrmHelpView::ShowTopic(TTopic* Topic, bool AddHistory)
{
    if (!Topic || Topic == NoTopic || Topic->HTMLText().isEmpty())
        return false;
    // There is room for one waiting topic. If B and then C are asked for while A loads, C replaces
    // B and is shown after A.
    if (FShowing) {
        // Runs when the current one is on screen.
        FQueuedTopic = Topic;
        FQueuedHistory = AddHistory;
        return true;
    }
    // Set before the leave macros run, so a jump made by one of them is queued instead of starting
    // a second load inside this one. The old topic is still the current one while they run.
    FShowing = true;
    if (FAktTopic && FAktTopic != NoTopic)
        FAktTopic->ExecLeaveMacros(this);
    FAktTopic = Topic;
    // The marks belonged to the document that goes.
    FHighlights = 0;
    FShowSearch = false;
    setWindowTitle(Main::ProgName + QStringLiteral(" - ") + Topic->Caption());
    // A load that is still running must end before the view gets its next source.
    FZamTopic->WaitWhileBusy();
    if (!FPCNavigation->isVisibleTo(this)) {
        // The pages take their room before the document comes, so it is not resized later.
        FPCNavigation->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    FRegionsPlaced = false;
    // An anchor still waiting belongs to the former topic and would scroll the new one.
    FPendingTarget.clear();
    // Nested deeper than the engine lays out in time: the reader's text at once.
    const QString& html = Topic->HTMLText();
    const bool tooDeep = TMarkupDocument::EstimatedNesting(html) > MaxShownNesting;
    FLoadTimedOut = false;
    // ZamTopicSetSource is called through OnSetSource for the document loaded here. A topic that
    // is too deep gets the text page straight away, without first using up the time limit.
    FZamTopic->SetSource(tooDeep ? ReaderPage(Topic->Caption(), html) : html);
    // The second attempt loads the much simpler text page. It is not made for a topic that was too
    // deep, because that already shows this page.
    if (FLoadTimedOut && !tooDeep) {
        FLoadTimedOut = false;
        FZamTopic->SetSource(ReaderPage(Topic->Caption(), html));
    }
    // The pointer is replaced before the macros run, so they run once for the whole program, with
    // the first topic shown in whichever window, even if one of them asks for another topic. They
    // come before the topic's own start macros.
    if (StartupMacroCalls && StartupMacroCalls != NoMacroCalls) {
        TMacroCalls* startup = StartupMacroCalls;
        StartupMacroCalls = NoMacroCalls;
        startup->ExecMacros(this);
    }
    Topic->ExecStartMacros(this);
    const THelpViewServices& s = HelpViewServices;
    // A caller that passes false for AddHistory leaves the history as it is, but the two history
    // actions are still updated below.
    if (AddHistory && s.AddHistory)
        s.AddHistory(this, Topic);
    UpdateHistoryActions();
    SyncContents();
    SyncBrowseSequence();
    if (s.WirePopups)
        s.WirePopups(this);
    TopicShownInFavorites();
    // Must be cleared before the queued topic is shown, or ShowTopic would only queue it again.
    // The queue is emptied first for the same reason: the nested call can then take a new request
    // of its own.
    FShowing = false;
    if (TTopic* next = FQueuedTopic) {
        FQueuedTopic = nullptr;
        ShowTopic(next, FQueuedHistory);
    }
    return true;
}

// Runs for each document the view loads, the text page included. The element handles and
// subscriptions of the former document are of no use for the new one, so all of them are fetched
// and made again here. Banner, main part and footer may each be missing; the handles are then
// null.
void TFrmHelpView::ZamTopicSetSource()
{
    FDocument2 = FZamTopic->Document2();
    if (FDocument2.IsNull())
        return;
    FRegionsPlaced = false;
    FDocument2.SubscribeWindow(QStringLiteral("resize"), true, [this] { LayoutRegions(); });
    FBody = FZamTopic->GetBodyElement();
    const THelpViewServices& s = HelpViewServices;
    if (s.WireLinks)
        s.WireLinks(this);
    FBanner = FDocument2.ByIdWait(QStringLiteral("banner"));
    FMain = FDocument2.ByIdWait(QStringLiteral("main"));
    FFooter = FDocument2.ByIdWait(QStringLiteral("footer"));
    // Subscribed only if the service is there when the document loads, and asked again at each
    // click, because the table can change in between.
    if (s.HidePopups)
        FBody.Subscribe(QStringLiteral("click"), false, [this] {
            if (HelpViewServices.HidePopups)
                HelpViewServices.HidePopups(this);
        });
    // The browser's own menu never opens.
    FDocument2.SubscribeWindow(QStringLiteral("contextmenu"), true,
                               [this](const THtmlEvent& Event) { DocContextMenu(Event); });
    if (s.DocCopy)
        FBody.Subscribe(QStringLiteral("copy"), true, [this] {
            if (HelpViewServices.DocCopy)
                HelpViewServices.DocCopy(this);
        });
    // The note is an optional: an empty string is still a note and gets its mark, only a missing
    // value means none. Both members are cleared first so that a topic without a note does not
    // inherit the former one's.
    FAnnotate.reset();
    FAnnotationMark = {};
    if (s.Annotation && FAktTopic && FAktTopic != NoTopic)
        FAnnotate = s.Annotation(FAktTopic->TopicNr());
    if (FAnnotate)
        InsertAnnotationMark(*FAnnotate);
    // Comes after the mark was inserted, since the mark becomes part of the page that is measured.
    LayoutRegions();
}

void TFrmHelpView::LayoutRegions()
{
    // While the next topic loads, the old document waits in vain; the new one is laid out when
    // it is there. The layout reads the page while events go on; a layout asked for meanwhile
    // (a zoom's resize) is run after it, so the last sizes read are the ones written.
    if (FLayingOut) {
        FLayoutAgain = true;
        return;
    }
    FLayingOut = true;
    do {
        FLayoutAgain = false;
        // Without a current, idle document nothing is measured and FRegionsPlaced stays as it was,
        // so an anchor kept by JumpToTarget goes on waiting.
        if (!FDocument2.IsNull() && FDocument2.IsCurrent() && !FZamTopic->Busy()) {
            LayoutTopicRegions(FDocument2);
            FRegionsPlaced = true;
        }
    } while (FLayoutAgain);
    FLayingOut = false;
    // an anchor jumped to before the regions were placed is scrolled to again now that they are
    if (FRegionsPlaced && !FPendingTarget.isEmpty())
        FZamTopic->JumpToTarget(std::exchange(FPendingTarget, QString()));
}

// Jumps at once and, before the first layout, also keeps the name for LayoutRegions. Only the
// latest name is kept, so of several early jumps the last one counts.
void TFrmHelpView::JumpToTarget(const QString& Name)
{
    FZamTopic->JumpToTarget(Name);
    if (!FRegionsPlaced)
        FPendingTarget = Name;
}

namespace {

// A menu item for an action under a caption of its own; it follows the action's state.
QAction* MenuItem(QMenu* Menu, QAction* Action, const QString& Caption)
{
    // A separate item is needed because an action put into the menu directly would show its own
    // caption, such as "Drucken" instead of "Drucken ...".
    auto* item = Menu->addAction(Action->icon(), Caption);
    item->setShortcut(Action->shortcut());
    const auto follow = [item, Action] {
        item->setEnabled(Action->isEnabled());
        item->setVisible(Action->isVisible());
    };
    // The changed signal only reports later changes, so the present state is copied once by hand.
    // As visibility is copied too, an action hidden by HideAbsent takes its menu item with it.
    follow();
    QObject::connect(Action, &QAction::changed, item, follow);
    QObject::connect(item, &QAction::triggered, Action, &QAction::trigger);
    return item;
}

} // namespace

TFrmTopicEdit* TFrmHelpView::EditTopic()
{
    auto* window = new TFrmTopicEdit(this);
    window->setWindowFlag(Qt::Window);
    // The editor starts from the source the view holds now, not from the topic object.
    window->SetTopic(FZamTopic->Source(), windowTitle());
    window->show();
    return window;
}

// Fills the menu bar and the two context menus. Most entries are the toolbar's own actions, so
// enabling or hiding one shows everywhere. Entries that lack their service or data are still
// created but noted in FAbsent, which HideAbsent works through later.
void TFrmHelpView::CreateMenu()
{
    const THelpViewServices& s = HelpViewServices;
    QMenu* file = FMainMenu->addMenu(QStringLiteral("Datei"));
    file->addAction(AcDaDruckvorschau);
    MenuItem(file, AcPrint, QStringLiteral("Drucken ..."));
    file->addSeparator();
    connect(file->addAction(QStringLiteral("Beenden")), &QAction::triggered, this, [this] { close(); });

    QMenu* edit = FMainMenu->addMenu(QStringLiteral("Bearbeiten"));
    QAction* copy = edit->addAction(QStringLiteral("Kopieren"));
    copy->setShortcut(QKeySequence::Copy);
    // The cleaned copy when the copy unit is there, else the browser's own.
    connect(copy, &QAction::triggered, this, [this] {
        if (HelpViewServices.DocCopy)
            HelpViewServices.DocCopy(this);
        else
            FZamTopic->CopySelection();
    });
    QAction* all = edit->addAction(QStringLiteral("Alles auswählen"));
    all->setShortcut(QKeySequence::SelectAll);
    connect(all, &QAction::triggered, this, [this] { FZamTopic->SelectAll(); });
    edit->addSeparator();
    edit->addAction(QStringLiteral("In diesem Thema suchen ..."));
    edit->addSeparator();
    // The editing entry exists only when the program was started with "-edit".
    if (QCoreApplication::arguments().contains(QStringLiteral("-edit"))) {
        QAction* editTopic = edit->addAction(QStringLiteral("Thema bearbeiten ..."));
        editTopic->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        connect(editTopic, &QAction::triggered, this, [this] { EditTopic(); });
        edit->addSeparator();
    }
    QAction* annotate = edit->addAction(QStringLiteral("Anmerken ..."));
    connect(annotate, &QAction::triggered, this, [this] { ShowAnnotate(); });
    // All three functions are needed: ZamTopicSetSource loads the note with the first, and
    // ShowAnnotate edits and stores it with the other two.
    if (!s.Annotation || !s.ExecuteAnnotate || !s.StoreAnnotation)
        FAbsent.push_back(annotate);

    QMenu* view = FMainMenu->addMenu(QStringLiteral("Ansicht"));
    view->addAction(QStringLiteral("Navigationsregister"));
    view->addSeparator();
    view->addAction(AcStop);
    view->addAction(AcRefresh);
    view->addSeparator();
    FMIMarkSearch = view->addAction(QStringLiteral("Suchbegriff hervorheben"));
    FMIMarkSearch->setCheckable(true);
    // Checked before the signal is connected, so building the menu does not call SetMarkSearch.
    FMIMarkSearch->setChecked(true);
    connect(FMIMarkSearch, &QAction::toggled, this, [this](bool On) { SetMarkSearch(On); });

    QMenu* go = FMainMenu->addMenu(QStringLiteral("Wecheln zu"));
    go->addAction(AcBack);
    go->addAction(AcForward);
    MenuItem(go, AcTocPrev, QStringLiteral("Vorheriges im Inhalt"));
    MenuItem(go, AcTocNext, QStringLiteral("Nächstes im Inhalt"));
    go->addAction(AcHome);
    go->addSeparator();
    go->addAction(AcBrowsePrev);
    go->addAction(AcBrowseNext);

    MIThemenreihen = FMainMenu->addMenu(QStringLiteral("Themenreihen"));
    // THelpFile::ReadOptions sets HasBrowseSequences, so the help file has to be open before a
    // window is built for this menu to appear.
    if (Main::HasBrowseSequences && BrowseSequenzes)
        BrowseSequenzes->CreateSubMenus(MIThemenreihen, [this](TBrowseSequenz* Sequenz) { BrowseMenuItemClick(Sequenz); });
    else
        FAbsent.push_back(MIThemenreihen->menuAction());

    // Linux gives programs no system menu: the two info commands live here only.
    QMenu* help = FMainMenu->addMenu(QStringLiteral("?"));
    QAction* about = help->addAction(QStringLiteral("Info ..."));
    connect(about, &QAction::triggered, this, [this] { ShowAbout(); });
    if (!s.ShowAbout)
        FAbsent.push_back(about);
    connect(help->addAction(QStringLiteral("Info zum Hilfetext ...")), &QAction::triggered, this, [] {
        if (FrmMain)
            FrmMain->ShowInfos();
    });

    // The menu that DocContextMenu opens over the topic. It shares its actions with the menu bar
    // and needs no updating of its own.
    FPMStandard = new QMenu(this);
    FPMStandard->addAction(AcBack);
    FPMStandard->addAction(AcForward);
    FPMStandard->addSeparator();
    FPMStandard->addAction(all);
    FPMStandard->addSeparator();
    FPMStandard->addAction(AcPrint);
    FPMStandard->addAction(AcDaDruckvorschau);
    FPMStandard->addAction(AcRefresh);
    FPMStandard->addSeparator();
    FPMStandard->addAction(annotate);

    FPMTreeView = new QMenu(this);
    for (const bool expand : {true, false}) {
        QAction* a = FPMTreeView->addAction(expand ? QStringLiteral("Alle öffnen") : QStringLiteral("Alle schließen"));
        // expand is captured by value, so each entry keeps its own direction. TVInhalt is looked
        // up only on the click, which matters because the menus are built before the navigation
        // pages.
        connect(a, &QAction::triggered, this, [this, expand] {
            if (expand)
                TVInhalt->expandAll();
            else
                TVInhalt->collapseAll();
        });
    }
    FPMTreeView->addSeparator();
    FPMTreeView->addAction(AcDaDruckvorschau);
    FPMTreeView->addAction(AcPrint);
}

// Collects the actions whose service is unset and hides them together with the entries CreateMenu
// noted. This happens once, while the window is built; a service set afterwards does not bring an
// action back.
void TFrmHelpView::HideAbsent()
{
    const THelpViewServices& s = HelpViewServices;
    const std::pair<QAction*, bool> actions[] = {
        {AcBack, bool(s.GoBack)},           {AcForward, bool(s.GoForward)},
        {AcRefresh, bool(s.Refresh)},       {AcFontSize, bool(s.NextZoom)},
        {AcPrint, bool(s.Print)},           {AcDaDruckvorschau, bool(s.PrintPreview)},
    };
    for (const auto& [a, present] : actions)
        if (!present)
            FAbsent.push_back(a);
    for (QAction* a : FAbsent)
        a->setVisible(false);
}

bool TFrmHelpView::Present(const QAction* Action) const
{
    return std::find(FAbsent.begin(), FAbsent.end(), Action) == FAbsent.end();
}

// Adds a button for a macro in the size of the built-in ones. The caption "|" stands for a
// separator, which gets neither icon nor click handler; a negative ImageIndex gives a button
// without a picture.
QAction* TFrmHelpView::CreateTBButton(const QString& Caption, int ImageIndex)
{
    if (Caption == u"|")
        return FTBTopButtons->addSeparator();
    auto* button = new QAction(Caption, this);
    if (DataModule1 && ImageIndex >= 0)
        button->setIcon(DataModule1->MenuIcon(ImageIndex));
    FTBTopButtons->addAction(button);
    if (QWidget* widget = FTBTopButtons->widgetForAction(button))
        widget->setFixedSize(80, 45);
    connect(button, &QAction::triggered, this, [this, button] { OnToolButtonClick(button); });
    return button;
}

void TFrmHelpView::OnToolButtonClick(QAction* Button)
{
    // A button that has no record or no macro simply does nothing.
    if (const TToolBtn* button = ToolBtnOf(Button); button && button->Macro())
        button->Macro()->ExecMacros(this);
}

void TFrmHelpView::OnImgSpeedBtnClick(QObject* Sender)
{
    if (const TMacroBtn* button = MacroBtnOf(Sender); button && button->Macro())
        button->Macro()->ExecMacros(this);
}

// Builds the macro buttons filed under this window's name anew in the panel. When there are none
// the panel is hidden, which gives its height back to the topic. The panel is shown first and the
// buttons are sized after that.
void TFrmHelpView::RecreateUserButtons()
{
    const QString name = MacroWinName(this);
    const bool flat = FWinClass && FWinClass->UserBtnsFlat();
    const TBtnImgPosition position = FWinClass ? FWinClass->ImagePosition() : bipLeft;
    if (RecreateMacroBtnsOf(name, FPnUserButtons, [this](QObject* Sender) { OnImgSpeedBtnClick(Sender); }, flat,
                            position)) {
        ShowUserButtons(true);
        ResizeMacroBtnsOf(name, FPnUserButtons);
    } else {
        ShowUserButtons(false);
    }
}

void TFrmHelpView::DocContextMenu(const THtmlEvent& Event)
{
    if (Event.TargetTag.compare(QLatin1String("OBJECT"), Qt::CaseInsensitive) == 0)
        return;
    // The event's position is in unzoomed page units, while the widget needs its own pixels: at
    // 150 percent, (100, 40) becomes (150, 60). Clicks on an OBJECT element open no menu.
    const double zoom = FZamTopic->ZoomPercent() / 100.0;
    FPMStandard->popup(FZamTopic->mapToGlobal((Event.ClientPos * zoom).toPoint()));
}

namespace {

// The text up to the first line break, with " …" when more lines follow.
QString FirstLine(const QString& Text)
{
    const qsizetype br = Text.indexOf(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    return br < 0 ? Text : Text.left(br) + QStringLiteral(" …");
}

} // namespace

// Puts the pin at the first paragraph of the banner, else of the main part, else of the body;
// without a paragraph the container itself takes it. A document that already has the mark is left
// alone, so there is never a second one from here. The handle is kept for UpdateAnnotationMark,
// and the two ids are what RemoveAnnotationMark looks for.
void TFrmHelpView::InsertAnnotationMark(const QString& Annotation)
{
    if (FDocument2.IsNull() || !FDocument2.ByIdWait(QStringLiteral("paperclipA")).IsNull())
        return;
    THtmlElement container = !FBanner.IsNull() ? FBanner : !FMain.IsNull() ? FMain : FBody;
    if (const THtmlElement para = container.FirstByTagWait(QStringLiteral("p")); !para.IsNull())
        container = para;
    container.InsertHtml(false, QStringLiteral("<a id=\"paperclipA\" href=\"#\" style=\"margin-right: 8px\">"
                                               "<img id=\"paperclipImg\" src=\"image:NotePin.png\" border=\"0\" "
                                               "width=\"16\" height=\"16\"></a>"));
    FAnnotationMark = FDocument2.ByIdWait(QStringLiteral("paperclipA"));
    const THtmlElement& mark = FAnnotationMark;
    mark.SetAttribute(QStringLiteral("title"), FirstLine(Annotation));
    // The dialog opens after the page's event, whose handler must not wait on the page.
    mark.Subscribe(QStringLiteral("click"), true, [this] { QTimer::singleShot(0, this, [this] { ShowAnnotate(); }); });
}

void TFrmHelpView::UpdateAnnotationMark(const QString& Annotation)
{
    // The mark of this document, without waiting on the page (the dialog may run inside a wait).
    if (!FDocument2.IsNull() && !FAnnotationMark.IsNull())
        FAnnotationMark.SetAttribute(QStringLiteral("title"), FirstLine(Annotation));
}

void TFrmHelpView::RemoveAnnotationMark()
{
    if (FDocument2.IsNull())
        return;
    for (const char* id : {"paperclipA", "paperclipImg"})
        FDocument2.ByIdWait(QLatin1String(id)).Remove();
    // With the handle cleared, a later UpdateAnnotationMark no longer writes to the removed
    // element.
    FAnnotationMark = {};
}

void TFrmHelpView::ReportAnnotationError(const QString& Error)
{
    // The note stays in the window and the list; only the file is behind.
    if (Error.isEmpty())
        return;
    if (FrmMain)
        FrmMain->ShowMessage(FrmMain->MsgAnnotationNotSaved, {Error});
}

// Lets the user edit the note of the current topic and brings page, window and store into line
// with the answer. Any result other than save or delete changes nothing. The page is updated
// before storing, and an error from the store is reported without undoing that.
void TFrmHelpView::ShowAnnotate()
{
    const THelpViewServices& s = HelpViewServices;
    if (!s.ExecuteAnnotate || !s.StoreAnnotation || !FAktTopic || FAktTopic == NoTopic)
        return;
    // Carries the text both ways: the dialog starts with the present note, or an empty text if
    // there is none, and leaves the edited one here.
    QString text = FAnnotate.value_or(QString());
    switch (s.ExecuteAnnotate(text)) {
    case AnnotateSave: {
        // Asked before the assignment below, after which has_value() would always be true and a
        // first note would never get its mark.
        const bool had = FAnnotate.has_value();
        FAnnotate = text;
        if (had)
            UpdateAnnotationMark(text);
        else
            InsertAnnotationMark(text);
        ReportAnnotationError(s.StoreAnnotation(FAktTopic->TopicNr(), FAnnotate));
        break;
    }
    case AnnotateDelete:
        RemoveAnnotationMark();
        // Reset before the call, because the empty optional is what tells the store that there is
        // no note any more.
        FAnnotate.reset();
        ReportAnnotationError(s.StoreAnnotation(FAktTopic->TopicNr(), FAnnotate));
        break;
    default:
        break;
    }
}

void TFrmHelpView::CollapseSections()
{
    SetSectionDisplay(false);
}

void TFrmHelpView::ExpandSections()
{
    SetSectionDisplay(true);
}

// Sections are told apart by the start of their id. Expanding gives "display: none" to the divs
// starting with divC and an empty value to those starting with divE or divT; collapsing does the
// opposite. Divs with other ids are not touched.
void TFrmHelpView::SetSectionDisplay(bool Expanded)
{
    if (FDocument2.IsNull())
        return;
    for (const THtmlElement& div : FDocument2.ByTagWait(QStringLiteral("div"))) {
        const QString id = div.ReadWait().Id;
        if (id.startsWith(QLatin1String("divC")))
            div.SetStyle(QStringLiteral("display"), Expanded ? QStringLiteral("none") : QString());
        else if (id.startsWith(QLatin1String("divE")) || id.startsWith(QLatin1String("divT")))
            div.SetStyle(QStringLiteral("display"), Expanded ? QString() : QStringLiteral("none"));
    }
}

// ExecBtnHome is tried first; only when it returns false does the default topic open, through the
// main form. A window without a class does nothing here.
void TFrmHelpView::ExecHome()
{
    if (FWinClass && !FWinClass->ExecBtnHome() && Topics && FrmMain)
        FrmMain->ShowTopic(Topics->DefaultTopic(), true);
}

// Taken from the topic's HTML and not from the loaded page, so it does not depend on whether the
// view is ready.
QString TFrmHelpView::ShownText() const
{
    return FAktTopic && FAktTopic != NoTopic ? PlainTopicText(FAktTopic->HTMLText()) : QString();
}

// As the filter sits on the application, it sees the events of all widgets and must pick its own:
// a copy key on the topic view or on one of the widgets inside it. Returning true uses the key up,
// so the view's own copy does not run after the service's. Without DocCopy the key goes on its
// normal way.
bool TFrmHelpView::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && FZamTopic && HelpViewServices.DocCopy) {
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (widget && (widget == FZamTopic || FZamTopic->isAncestorOf(widget))
            && static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Copy)) {
            HelpViewServices.DocCopy(this);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// Closing in the middle of a load would pull the window away from under code that is still waiting
// in it, so the request is refused and made again every 50 ms until the topic is there. The timer
// is bound to the window and ends with it. OnClose comes last, so nothing here uses the window
// after its handler has run.
void TFrmHelpView::closeEvent(QCloseEvent* Event)
{
    // Asked to close while a topic is being shown: once it is there.
    if (FShowing || FZamTopic->Waiting()) {
        Event->ignore();
        QTimer::singleShot(50, this, [this] { close(); });
        return;
    }
    Event->accept();
    if (OnClose)
        OnClose(this);
}
