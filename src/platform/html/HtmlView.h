// A browser view for HTML text: sources served through the layer's own scheme, URL schemes
// answered by handlers (never the network), every navigation put to the owner, optical zoom, and
// a bridge into the document that lives in an isolated script world page scripts cannot see.
// No engine header here; the view keeps the engine behind a private part.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class THtmlView;

namespace HtmlEngine {
// Call before the application object exists: registers the scheme names (path syntax, with the
// layer's own) and sets what the engine needs of the application. The engine's sandbox stays
// as the environment (QTWEBENGINE_CHROMIUM_FLAGS) says. In a process that never prepares the
// engine, views start none: they show nothing and load no document.
void Prepare(const QStringList& SchemeNames);
// MIME type by the name's extension; "application/octet-stream" for an unknown one.
QByteArray MimeTypeOf(const QString& Name);
// Why the engine cannot start in this process, in German; empty when it can. Run by root, its
// sandbox cannot start, and the engine runs only when the caller switched the sandbox off:
// "--no-sandbox" in QTWEBENGINE_CHROMIUM_FLAGS, or QTWEBENGINE_DISABLE_SANDBOX set to other than 0.
QString StartProblem();
QString StartProblem(bool Root, const QByteArray& Flags, const QByteArray& DisableSandbox);
} // namespace HtmlEngine

// One request on a registered scheme; answer it once, now or later.
class THtmlRequest
{
public:
    virtual ~THtmlRequest() = default;
    virtual QUrl Url() const = 0;
    // The URL without its scheme: "image:a/b.png" gives "a/b.png".
    QString Name() const;
    // With the MIME type of the name's extension.
    void Answer(const QByteArray& Data) { Answer(Data, HtmlEngine::MimeTypeOf(Name())); }
    virtual void Answer(const QByteArray& Data, const QByteArray& MimeType) = 0;
    virtual void Fail() = 0;
};
using THtmlSchemeHandler = std::function<void(const std::shared_ptr<THtmlRequest>& Request)>;
// Sets or (with an empty handler) removes the handler of a registered scheme; requests of a scheme
// without handler fail.
void SetHtmlSchemeHandler(const QString& Scheme, THtmlSchemeHandler Handler);

// The document a view shows at one time; handles of an older document answer nothing.
struct THtmlDocumentState;

struct THtmlElementInfo
{
    bool Valid = false;
    QString Id, TagName, InnerHtml, OuterHtml, Text;
    QSize ClientSize, OffsetSize;
};

// What a DOM event tells its handler: the tag of its target and the mouse position in the
// view's CSS pixels.
struct THtmlEvent
{
    QString TargetTag;
    QPointF ClientPos;
    // The address as written: an AREA's own, else the first A's from the target up; none
    // (HasAddress false) when the walk ends at the BODY.
    bool HasAddress = false;
    QString Address;
    // A BUTTON target's id and name.
    QString ButtonId, ButtonName;
    // The target element's handle in its document (THtmlDocument::Element).
    int TargetHandle = 0;
};

// What the script does at once with a subscribed event, before C++ hears it: with the link
// rules it stops the bubbling for P and T markers, "about:¿" and E markers and cancels the
// default for every marker of the address and for "about:¿"; LinksAndButtons reads a BUTTON's
// name as address.
enum class THtmlLinkRules { None, Links, LinksAndButtons };

// Laid-out sizes and offsets of an element.
struct THtmlLayout
{
    bool Valid = false;
    QSize OffsetSize, ClientSize;
    int OffsetTop = 0, OffsetLeft = 0, ScrollTop = 0, ScrollLeft = 0;
};
using THtmlEventHandler = std::function<void(const THtmlEvent& Event)>;

// Events that can be subscribed to.
extern const QStringList HtmlEventNames; // click, mouseover, mouseout, contextmenu, copy, resize, mouseenter, mouseleave, scroll

// A handle on an element of a document. Calls without "Wait" are asynchronous; their callback
// gets an invalid result when the document is gone.
class THtmlElement
{
public:
    THtmlElement() = default;
    THtmlElement(std::shared_ptr<THtmlDocumentState> Doc, int Handle) : FDoc(std::move(Doc)), FHandle(Handle) {}
    bool IsNull() const { return !FDoc || FHandle <= 0; }
    int Handle() const { return FHandle; }
    bool operator==(const THtmlElement& Other) const { return FDoc == Other.FDoc && FHandle == Other.FHandle; }

    void Read(std::function<void(const THtmlElementInfo&)> Done) const;
    THtmlElementInfo ReadWait() const;
    void ComputedStyle(const QString& Property, std::function<void(const QString&)> Done) const;
    QString ComputedStyleWait(const QString& Property) const;
    void SetStyle(const QString& Property, const QString& Value) const;
    void InsertHtml(bool AtEnd, const QString& Html) const;
    void Remove() const;
    void ScrollIntoView() const;
    void SetAttribute(const QString& Name, const QString& Value) const;
    // The first element of that tag inside this one, in document order.
    THtmlElement FirstByTagWait(const QString& TagName) const;
    // The handler runs after the event; with CancelDefault the page never sees its default action.
    void Subscribe(const QString& Event, bool CancelDefault, std::function<void()> Handler) const;
    void Subscribe(const QString& Event, bool CancelDefault, THtmlEventHandler Handler) const;
    void Subscribe(const QString& Event, THtmlLinkRules Rules, THtmlEventHandler Handler) const;
    // The attribute as written; a null string when absent.
    QString AttributeWait(const QString& Name) const;
    void SetInnerHtml(const QString& Html) const;
    // A new element with those attributes and inline style text, at the end of this one's
    // content or (After) right after it.
    THtmlElement CreateElementWait(const QString& TagName, const QVariantMap& Attributes, const QString& Style,
                                   bool After) const;
    THtmlLayout LayoutWait() const;
    // The nearest DIV "main" or the BODY from this element up.
    THtmlElement MainOrBodyWait() const;
    // Scrolls the nearest scrolling box above (else the page) so that the element is at its top.
    void ScrollToTop() const;

private:
    friend class THtmlDocument;
    std::shared_ptr<THtmlDocumentState> FDoc;
    int FHandle = 0;
};

class THtmlDocument
{
public:
    THtmlDocument() = default;
    explicit THtmlDocument(std::shared_ptr<THtmlDocumentState> Doc) : FDoc(std::move(Doc)) {}
    bool IsNull() const { return !FDoc; }
    bool IsCurrent() const;
    bool operator==(const THtmlDocument& Other) const { return FDoc == Other.FDoc; }
    QUrl Url() const;

    void Body(std::function<void(const THtmlElement&)> Done) const;
    THtmlElement BodyWait() const;
    THtmlElement ByIdWait(const QString& Id) const;
    void ById(const QString& Id, std::function<void(const THtmlElement&)> Done) const;
    std::vector<THtmlElement> ByTagWait(const QString& TagName) const;
    // The element of a handle an event named.
    THtmlElement Element(int Handle) const { return Handle > 0 && FDoc ? THtmlElement(FDoc, Handle) : THtmlElement(); }
    // Selection as character offsets into the body's text.
    void Selection(std::function<void(int Start, int Length)> Done) const;
    bool SelectionWait(int& Start, int& Length) const;
    void SetSelection(int Start, int Length) const;
    // Replaces the body's content; the scroll position stays.
    bool ReplaceBodyWait(const QString& Html) const;
    // Replaces the head's style sheets (STYLE and LINK elements) with those of HeadHtml, then
    // the body's content; the scroll position stays.
    bool ReplaceContentWait(const QString& HeadHtml, const QString& BodyHtml) const;
    // Wraps every occurrence of Key in the body's text (not inside SCRIPT or STYLE; letter case
    // ignored; with WholeWord only where no letter stands before or after it) in a span with a
    // yellow background; answers the number of marks, -1 when the document is gone.
    int MarkTextWait(const QString& Key, bool WholeWord) const;
    // Removes the marks: the text nodes are as they were.
    bool UnmarkTextWait() const;
    // The page's default actions of these window events never run (input, paste, drop, ...).
    void CancelDefaults(const QStringList& Events) const;
    void SubscribeWindow(const QString& Event, bool CancelDefault, std::function<void()> Handler) const;
    void SubscribeWindow(const QString& Event, bool CancelDefault, THtmlEventHandler Handler) const;

private:
    std::shared_ptr<THtmlDocumentState> FDoc;
};

enum class THtmlNavigationKind { Link, Typed, Form, BackForward, Reload, Redirect, Other };

class THtmlView : public QWidget
{
public:
    explicit THtmlView(QWidget* Parent = nullptr);
    ~THtmlView() override;

    // Loads a source text and waits (bounded by Timeout) until its document is there; false
    // when the wait ran out.
    bool LoadSource(const QString& Html);
    bool Busy() const;
    THtmlDocument Document() const;
    // Seconds that every wait of the view lasts at most.
    double Timeout() const { return FTimeout; }
    void SetTimeout(double Seconds) { FTimeout = Seconds; }
    bool ScrollBars() const { return FScrollBars; }
    void SetScrollBars(bool Value);
    void SetZoomPercent(int Percent);
    int ZoomPercent() const;

    // Copies the selection to the clipboard; selects the whole document.
    void CopySelection();
    void SelectAll();
    // Prints the document on Printer, or as a PDF file (A4, the engine's margins); each waits
    // for the end, bounded by Timeout, and answers whether it succeeded.
    bool Print(QPrinter* Printer);
    bool PrintToPdf(const QString& FilePath);
    // The engine's own PDF of the document, its text as text, in the printer's page layout:
    // written to the printer's file when it prints to a PDF file, else handed to the print
    // spooler (lp) for the printer's queue. Error tells why when it fails.
    bool PrintDocument(QPrinter* Printer, QString* Error = nullptr);

    // Processes events until Done answers true or Timeout runs out; answers whether Done came
    // true. User input waits only for the first moment, then it is taken during the wait too.
    bool WaitUntil(const std::function<bool()>& Done) const;
    // Inside a WaitUntil of this view.
    bool Waiting() const { return FWaiting > 0; }
    // Runs a script in the page's own world (as the page's scripts would).
    void RunPageScript(const QString& Script, std::function<void(const QVariant&)> Done = {});
    QVariant RunPageScriptWait(const QString& Script);
    // Runs a script in the bridge's isolated world: it sees the page's document, not its scripts,
    // and runs while page scripts are off.
    void RunIsolatedScript(const QString& Script, std::function<void(const QVariant&)> Done = {});
    QVariant RunIsolatedScriptWait(const QString& Script);
    // Scripts of the page itself (on by default); the bridge runs either way.
    bool PageScripts() const;
    void SetPageScripts(bool Value);

    // A new document is there (after a source load, or a navigation that was let through).
    std::function<void(const THtmlDocument& Document)> OnLoaded;
    // A load did not bring its document within Timeout.
    std::function<void()> OnTimeout;

    struct TPrivate;

protected:
    // Every navigation but the view's own source loads; answers whether it may go ahead.
    virtual bool DoNavigate(const QUrl& Url, bool MainFrame, THtmlNavigationKind Kind);

private:
    friend class TPage;
    std::unique_ptr<TPrivate> d;
    double FTimeout = 30;
    bool FScrollBars = true;
    mutable int FWaiting = 0;
};
