/*
 * Routes help requests to registered viewers and supplies one viewer that shows them through the
 * HTML Help library. A request arrives as F1 in the key filter or as a direct call to THelpSystem,
 * which asks its viewers in order of registration. The built-in viewer turns the request into a
 * library command and sends it through CallLibrary. The library, its cookie, the viewer and the
 * selector sit in one shared state that InitRykCtrl fills and DoneRykCtrl empties; with no library
 * loaded, requests sent to it return false.
 */
#include "foundation/widgets/RykCtrl.h"

#include "platform/win/AnsiCodePage.h"

#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

namespace {

// THelpSystem also holds the viewer and the selector, so resetting them here alone would not
// release them; DoneRykCtrl takes them out there too.
struct TUnitState
{
    std::shared_ptr<THtmlHelpLibrary> Library;
    uint32_t Cookie = 0;
    QString ViewerName;
    std::shared_ptr<THTMLHelpViewer> Viewer;
    std::shared_ptr<THelpSelector> Selector;
};

TUnitState& State()
{
    // Built on first use, so it works whatever the order in which static objects are initialised.
    static TUnitState state;
    return state;
}

void LoadHelpLibrary(std::shared_ptr<THtmlHelpLibrary> Library)
{
    TUnitState& s = State();
    // The first library stays until it is unloaded; a second one or a null is ignored.
    if (s.Library || !Library)
        return;
    s.Library = std::move(Library);
    s.Cookie = 0;
    // HTML Help writes its cookie through this pointer, and the same value must go back with
    // HH_UNINITIALIZE.
    s.Library->HtmlHelpW(0, nullptr, HH_INITIALIZE, reinterpret_cast<uintptr_t>(&s.Cookie));
}

void UnloadHelpLibrary()
{
    TUnitState& s = State();
    if (!s.Library)
        return;
    // Windows are closed first, then the session ends with its cookie, and only then is the
    // library released, since both calls need it.
    s.Library->HtmlHelpW(0, nullptr, HH_CLOSE_ALL, 0);
    s.Library->HtmlHelpW(0, nullptr, HH_UNINITIALIZE, s.Cookie);
    s.Library.reset();
    s.Cookie = 0;
}

bool CallLibrary(const QString& File, uint32_t Command, uint64_t Data)
{
    // The local copy keeps the library alive through both calls below, even if the shared state is
    // emptied meanwhile.
    const std::shared_ptr<THtmlHelpLibrary> library = State().Library;
    if (!library)
        return false;
    const THelpWindow window =
        library->HtmlHelpW(HelpDesktopWindow, reinterpret_cast<const char16_t*>(File.utf16()), Command, Data);
    if (window == 0)
        return false;
    library->SetForegroundWindow(window);
    return true;
}

class THelpKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(Event);
        // Only F1 without modifiers counts; Shift+F1 passes on. The widget test also makes the
        // cast in the loop below valid.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !Watched->isWidgetType())
            return false;
        // In an open menu: the highlighted item's topic.
        if (auto* menu = qobject_cast<QMenu*>(Watched); menu && menu->activeAction())
            if (const int context = menu->activeAction()->property("HelpContext").toInt(); context != 0) {
                HelpSystem().HelpContext(context);
                return true;
            }
        // Climbs from the widget to its parents, and the nearest help setting wins. A field with
        // none inside a group with context 120 opens 120. On one widget a non-zero context beats a
        // keyword; an unset property reads as 0 or empty.
        for (QWidget* w = static_cast<QWidget*>(Watched); w; w = w->parentWidget()) {
            const int context = w->property("HelpContext").toInt();
            if (context != 0) {
                HelpSystem().HelpContext(context);
                // The key is used up here even when no viewer could show the topic.
                return true;
            }
            const QString keyword = w->property("HelpKeyword").toString();
            if (!keyword.isEmpty()) {
                HelpSystem().HelpKeyword(keyword);
                return true;
            }
        }
        return false;
    }
};

} // namespace

// --- THelpSystem

IHelpManager* THelpSystem::RegisterViewer(std::shared_ptr<ICustomHelpViewer> Viewer)
{
    Viewer->NotifyID(++FNextID);
    FViewers.push_back(std::move(Viewer));
    return this;
}

void THelpSystem::UnregisterViewer(const std::shared_ptr<ICustomHelpViewer>& Viewer)
{
    // ShutDown runs only if the viewer was really registered, so unregistering twice does nothing
    // more. Viewer must not refer to an element of FViewers, which the erase would alter before
    // ShutDown.
    if (std::erase(FViewers, Viewer) > 0)
        Viewer->ShutDown();
}

int32_t THelpSystem::Choose(const std::vector<std::shared_ptr<ICustomHelpViewer>>& Candidates, bool Contents,
                            const QString& Keyword)
{
    // With fewer than two candidates there is nothing to ask. Callers rule out an empty list
    // themselves, so 0 is a valid index for them.
    if (Candidates.size() < 2 || !HelpSelector)
        return 0;
    TStringList choices;
    for (const auto& viewer : Candidates) {
        if (Contents) {
            choices.AddObject(viewer->GetViewerName(), nullptr);
        } else {
            const auto strings = viewer->GetHelpStrings(Keyword);
            // A viewer without strings still gets an empty entry, because the chosen index must
            // match its place in Candidates.
            choices.AddObject(strings && strings->Count() > 0 ? strings->Strings(0) : QString(), nullptr);
        }
    }
    const int32_t index =
        Contents ? HelpSelector->TableOfContents(choices) : HelpSelector->SelectKeyword(choices);
    // An answer outside the list, such as -1, falls back to the first candidate.
    return index >= 0 && index < int32_t(Candidates.size()) ? index : 0;
}

bool THelpSystem::HelpCommand(uint16_t Command, int64_t Data)
{
    bool callHelp = true;
    bool result = false;
    if (OnHelp)
        result = OnHelp(Command, Data, callHelp);
    // Only a context request has built-in handling, and its result replaces the handler's. Other
    // commands return what OnHelp gave, or false without a handler.
    if (callHelp && Command == HELP_CONTEXT)
        result = ShowContextHelp(int32_t(Data), FHelpFile);
    return result;
}

bool THelpSystem::HelpKeyword(const QString& Keyword)
{
    // A handler replaces the viewers completely, even when it returns false.
    if (OnHelpKeyword)
        return OnHelpKeyword(Keyword);
    std::vector<std::shared_ptr<ICustomHelpViewer>> candidates;
    for (const auto& viewer : FViewers)
        if (viewer->UnderstandsKeyword(Keyword) > 0)
            candidates.push_back(viewer);
    if (candidates.empty())
        return false;
    return candidates[Choose(candidates, false, Keyword)]->ShowHelp(Keyword);
}

bool THelpSystem::HelpJump(const QString& Topic)
{
    for (const auto& viewer : FViewers) {
        auto* extended = dynamic_cast<IExtendedHelpViewer*>(viewer.get());
        // The first viewer that accepts the topic decides the result; if it then fails, later
        // viewers are not tried.
        if (extended && extended->UnderstandsTopic(Topic))
            return extended->DisplayTopic(Topic);
    }
    return false;
}

bool THelpSystem::ShowTableOfContents()
{
    std::vector<std::shared_ptr<ICustomHelpViewer>> candidates;
    for (const auto& viewer : FViewers)
        if (viewer->CanShowTableOfContents())
            candidates.push_back(viewer);
    if (candidates.empty())
        return false;
    return candidates[Choose(candidates, true, QString())]->ShowTableOfContents();
}

bool THelpSystem::ShowContextHelp(int32_t Context, const QString& HelpFileName)
{
    for (const auto& viewer : FViewers) {
        auto* extended = dynamic_cast<IExtendedHelpViewer*>(viewer.get());
        if (extended && extended->UnderstandsContext(Context, HelpFileName))
            return extended->DisplayHelpByContext(Context, HelpFileName);
    }
    return false;
}

void THelpSystem::InstallHelpKey()
{
    static QPointer<THelpKeyFilter> filter;
    // Repeated calls install nothing more, and a call before the application object exists has no
    // effect, so it must be made again later. The filter is a child of qApp, so its pointer clears
    // when the application goes.
    if (filter || !qApp)
        return;
    filter = new THelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

THelpSystem& HelpSystem()
{
    static THelpSystem system;
    return system;
}

// --- THTMLHelpViewer

QString THTMLHelpViewer::GetViewerName()
{
    return State().ViewerName;
}

int32_t THTMLHelpViewer::UnderstandsKeyword(const QString&)
{
    // Accepts any keyword without looking it up, so a missing one shows only in the result of
    // ShowHelp.
    return 1;
}

std::unique_ptr<TStringList> THTMLHelpViewer::GetHelpStrings(const QString& HelpString)
{
    auto list = std::make_unique<TStringList>();
    list->AddObject(GetViewerName() + QStringLiteral(": ") + HelpString, nullptr);
    return list;
}

bool THTMLHelpViewer::CanShowTableOfContents()
{
    return true;
}

bool THTMLHelpViewer::ShowTableOfContents()
{
    // HelpCommand acts by itself only on HELP_CONTEXT, so this request depends on an OnHelp
    // handler and returns false without one.
    return HelpSystem().HelpCommand(HELP_CONTENTS, 0);
}

bool THTMLHelpViewer::ShowHelp(const QString& HelpString)
{
    // The link stores only a pointer to these bytes, so they must stay in a variable until the
    // call returns.
    const QByteArray keyword = UnicodeToAnsi(HelpString);
    THHAKLink link{};
    link.cbStruct = sizeof(THHAKLink);
    link.pszKeywords = keyword.constData();
    // Any non-zero value asks HTML Help to show the index when the keyword is not found.
    link.fIndexOnFail = -1;
    return CallLibrary(HelpFile(QString()), HH_ALINK_LOOKUP, reinterpret_cast<uintptr_t>(&link));
}

void THTMLHelpViewer::NotifyID(int32_t ViewerID)
{
    FViewerID = ViewerID;
}

void THTMLHelpViewer::SoftShutDown() {}

void THTMLHelpViewer::ShutDown()
{
    // From here on HelpFile can no longer supply the manager's file and returns an empty name
    // unchanged.
    FHelpManager = nullptr;
}

bool THTMLHelpViewer::UnderstandsTopic(const QString&)
{
    return true;
}

bool THTMLHelpViewer::DisplayTopic(const QString& Topic)
{
    return CallLibrary(HtmlHelpTopicText(HelpFile(QString()), Topic), HH_DISPLAY_TOPIC, 0);
}

bool THTMLHelpViewer::UnderstandsContext(int32_t, const QString&)
{
    return true;
}

bool THTMLHelpViewer::DisplayHelpByContext(int32_t ContextID, const QString& HelpFileName)
{
    // Going through 32 bits stops sign extension: -1 is passed as 0xFFFFFFFF, not as 64 set bits.
    return CallLibrary(HelpFile(HelpFileName), HH_HELP_CONTEXT, uint64_t(uint32_t(ContextID)));
}

QString THTMLHelpViewer::HelpFile(const QString& Name)
{
    // An empty name stands for the manager's current help file; a given name is used as it is.
    if (Name.isEmpty() && FHelpManager)
        return FHelpManager->GetHelpFile();
    return Name;
}

// --- TWinHelpTester

bool TWinHelpTester::CanShowALink(const QString&, const QString&)
{
    return false;
}

bool TWinHelpTester::CanShowTopic(const QString&, const QString&)
{
    return false;
}

bool TWinHelpTester::CanShowContext(int32_t, const QString&)
{
    return false;
}

std::unique_ptr<TStringList> TWinHelpTester::GetHelpStrings(const QString&)
{
    // An empty list rather than null, so a caller can read it without a test.
    return std::make_unique<TStringList>();
}

QString TWinHelpTester::GetHelpPath()
{
    return QString();
}

QString TWinHelpTester::GetDefaultHelpFile()
{
    THTMLHelpViewer* viewer = HtmlHelpViewer();
    // There is no viewer before InitRykCtrl or after DoneRykCtrl.
    return viewer ? viewer->HelpFile(QString()) : QString();
}

// --- THelpSelector

int32_t THelpSelector::SelectKeyword(TStrings&)
{
    return 0;
}

int32_t THelpSelector::TableOfContents(TStrings& Contents)
{
    int32_t result = 0;
    // Looks for the name InitRykCtrl gives the built-in viewer. The list "Other", "RykCtrl" gives
    // 1; without a match the first entry is taken, and with several the last match wins.
    for (int32_t i = 0; i < Contents.Count(); ++i)
        if (Contents.Strings(i) == QLatin1String("RykCtrl"))
            result = i;
    return result;
}

// --- start-up and shut-down

void InitRykCtrl(std::shared_ptr<THtmlHelpLibrary> Library)
{
    TUnitState& s = State();
    THelpSystem& help = HelpSystem();
    LoadHelpLibrary(std::move(Library));
    if (!help.WinHelpTester)
        help.WinHelpTester = std::make_shared<TWinHelpTester>();
    s.Selector = std::make_shared<THelpSelector>();
    help.HelpSelector = s.Selector;
    // Guards against registering the viewer twice when this runs again; the selector above is
    // replaced each time.
    if (!s.Viewer) {
        s.ViewerName = QStringLiteral("RykCtrl");
        s.Viewer = std::make_shared<THTMLHelpViewer>();
        // Registration returns the manager the viewer needs to find the default help file.
        s.Viewer->SetHelpManager(help.RegisterViewer(s.Viewer));
    }
}

void DoneRykCtrl()
{
    TUnitState& s = State();
    THelpSystem& help = HelpSystem();
    UnloadHelpLibrary();
    if (s.Viewer) {
        // Must precede the reset, since the pointer is needed to find the viewer in the list and
        // shut it down.
        help.UnregisterViewer(s.Viewer);
        s.Viewer.reset();
    }
    s.ViewerName.clear();
    // A selector installed by someone else in the meantime is left in place.
    if (help.HelpSelector == s.Selector)
        help.HelpSelector.reset();
    s.Selector.reset();
}

THTMLHelpViewer* HtmlHelpViewer()
{
    // The caller does not own this pointer, and DoneRykCtrl can end its life.
    return State().Viewer.get();
}

QString HtmlHelpTopicText(const QString& HelpFile, const QString& Topic)
{
    QString text = HelpFile.trimmed() + QStringLiteral("::/") + Topic.trimmed();
    qsizetype start = 0;
    // Finds where the last path part begins, so that dots before it are not taken for an
    // extension. The "::/" added above guarantees a separator.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] == u'\\' || text[i] == u'/' || text[i] == u':') {
            start = i + 1;
            break;
        }
    }
    // "app.chm" with "intro" becomes "app.chm::/intro.htm", and "v1.2/intro" also gets ".htm"
    // because its dot is in the folder. "page.html" stays as it is.
    if (text.indexOf(u'.', start) < 0)
        text += QStringLiteral(".htm");
    return text;
}
