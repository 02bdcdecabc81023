/*
 * Shows HTML in a web engine page and lets C++ read, change and listen to its elements. LoadSource
 * stores a text under a number, loads it through a private scheme and waits until the bridge
 * script injected into the page reports the document with a token. From then on each element call
 * travels as a script carrying that token and a numeric handle, and events come back over the web
 * channel to the handlers kept with the document. The Wait variants run a nested event loop up to
 * the view's time-out. HtmlEngine::Prepare has to run before the first view is built, or the view
 * stays empty.
 */
#include "platform/html/HtmlView.h"

#include "platform/html/HtmlBridge.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWebChannel/QWebChannel>
#include <QtWebEngineCore/QWebEngineLoadingInfo>
#include <QtWebEngineCore/QWebEnginePage>
#include <QtWebEngineCore/QWebEngineProfile>
#include <QtWebEngineCore/QWebEngineScript>
#include <QtWebEngineCore/QWebEngineScriptCollection>
#include <QtWebEngineCore/QWebEngineSettings>
#include <QtWebEngineCore/QWebEngineUrlRequestInfo>
#include <QtWebEngineCore/QWebEngineUrlRequestInterceptor>
#include <QtWebEngineCore/QWebEngineUrlRequestJob>
#include <QtWebEngineCore/QWebEngineUrlScheme>
#include <QtWebEngineCore/QWebEngineUrlSchemeHandler>
#include <QtGui/QPageLayout>
#include <QtPrintSupport/QPrinter>
#include <QtGui/QPageSize>
#include <QtWebEngineWidgets/QWebEngineView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include <unistd.h>

// The gate for events in both directions: Subscribe refuses a name that is not listed, and Notify
// drops it. A new event has to be added here before it can be heard.
const QStringList HtmlEventNames = {QStringLiteral("click"),       QStringLiteral("mouseover"),
                                    QStringLiteral("mouseout"),    QStringLiteral("contextmenu"),
                                    QStringLiteral("copy"),        QStringLiteral("resize"),
                                    QStringLiteral("mouseenter"),  QStringLiteral("mouseleave"),
                                    QStringLiteral("scroll")};

class TPage;

namespace {

// The scheme through which the view's own source texts reach the engine.
const QString SourceScheme = QStringLiteral("qorhtml");

// Set by HtmlEngine::Prepare. A view built while this is false gets no page, and its methods then
// do nothing or return their defaults.
bool EnginePrepared = false;

// The names given to Prepare. SharedProfile installs the handler for them once, while the
// interceptor looks them up at each request.
QStringList& SchemeNames()
{
    static QStringList names;
    return names;
}

// Looked up anew at each request, so a handler may be set, replaced or removed while pages are
// open.
QHash<QString, THtmlSchemeHandler>& SchemeHandlers()
{
    static QHash<QString, THtmlSchemeHandler> handlers;
    return handlers;
}

// Source texts by their URL; only the latest few are kept.
std::map<int, QByteArray>& Sources()
{
    // Keyed by the rising number LoadSource gives out, so begin() is the oldest text and the one
    // to drop first.
    static std::map<int, QByteArray> sources;
    return sources;
}

// A reply body that lives as long as its job.
QBuffer* NewBuffer(QObject* Owner, const QByteArray& Data)
{
    auto* buffer = new QBuffer(Owner);
    buffer->setData(Data);
    // The engine reads the body from this device, so it has to be open before it is passed to
    // reply().
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// One request to an application scheme. The first Answer or Fail uses up the job and clears the
// pointer; later calls do nothing, so a handler cannot reply twice.
class TRequest : public THtmlRequest
{
public:
    // The URL is copied because a handler may ask for it after the job has gone.
    explicit TRequest(QWebEngineUrlRequestJob* Job) : FJob(Job), FUrl(Job->requestUrl()) {}
    QUrl Url() const override { return FUrl; }
    using THtmlRequest::Answer;
    void Answer(const QByteArray& Data, const QByteArray& MimeType) override
    {
        if (!FJob)
            return;
        // The job owns the buffer, so the body lives as long as the engine may read it and is
        // freed with the job.
        FJob->reply(MimeType, NewBuffer(FJob, Data));
        FJob = nullptr;
    }
    void Fail() override
    {
        if (FJob)
            FJob->fail(QWebEngineUrlRequestJob::UrlNotFound);
        FJob = nullptr;
    }

private:
    // Becomes null by itself when the engine deletes the job, for instance after a cancelled load;
    // a late answer then ends at the null test.
    QPointer<QWebEngineUrlRequestJob> FJob;
    QUrl FUrl;
};

// One instance serves the private source scheme and the application's schemes alike and tells them
// apart by the URL.
class TSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* Job) override
    {
        const QUrl url = Job->requestUrl();
        const QString scheme = url.scheme();
        if (scheme == SourceScheme) {
            // The number is the last path segment: "qorhtml:source/7" has the path "source/7" and
            // gives 7. Text that is no number gives 0, which is never in use because LoadSource
            // counts from 1.
            const auto found = Sources().find(url.path().section(u'/', -1).toInt());
            if (found == Sources().end())
                Job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            else
                Job->reply(QByteArrayLiteral("text/html;charset=UTF-8"), NewBuffer(Job, found->second));
            return;
        }
        // value() gives an empty function for a scheme without a handler, so such a request fails
        // at once instead of staying open.
        const THtmlSchemeHandler handler = SchemeHandlers().value(scheme);
        if (!handler) {
            Job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // Shared ownership lets the handler keep the request and answer it after this call has
        // returned.
        handler(std::make_shared<TRequest>(Job));
    }
};

// Nothing but the registered schemes and inline data ever leaves the page.
class TInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    // Asked for each request of the profile, subresources included. A scheme that Prepare was not
    // given is blocked here even when the page's own HTML refers to it.
    void interceptRequest(QWebEngineUrlRequestInfo& Info) override
    {
        const QString scheme = Info.requestUrl().scheme();
        if (scheme != SourceScheme && scheme != u"data" && !SchemeNames().contains(scheme))
            Info.block(true);
    }
};

QWebEngineProfile* SharedProfile()
{
    // The profile belongs to the application object. The guarded pointer turns null when that
    // object is destroyed, so a later call builds a new profile instead of returning a dead one.
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        // No storage name: off the record, nothing is written to disk.
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile->setSpellCheckEnabled(false);
        profile->setUrlRequestInterceptor(new TInterceptor(profile));
        auto* handler = new TSchemeHandler(profile);
        profile->installUrlSchemeHandler(SourceScheme.toLatin1(), handler);
        // Runs only when the profile is created, which is why the names have to be in place before
        // the first view.
        for (const QString& name : SchemeNames())
            profile->installUrlSchemeHandler(name.toLatin1(), handler);
    }
    return profile;
}

// The bridge: element handles, reads and writes, selection offsets and event subscriptions.
// It runs in the application's isolated world, so page scripts see neither it nor its channel.
const char* const BridgeScript = R"JS(
(function () {
  if (window.__qorBridge) return;
  var token = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var handles = [null];
  var channel = null, queue = [];
  // Search marks: each replaced text node with the nodes that took its place.
  var marks = [];
  function reg(e) { if (!e) return 0; var i = handles.indexOf(e); if (i > 0) return i; handles.push(e); return handles.length - 1; }
  function el(t, h) { return t === token ? (handles[h] || null) : null; }
  function send(h, name, detail) { if (channel) channel.objects.bridge.notify(token, h, name, detail); else queue.push([h, name, detail]); }
  function textOffset(node, offset) { var r = document.createRange(); r.setStart(document.body, 0); r.setEnd(node, offset); return r.toString().length; }
  function pointAt(pos) {
    var w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT), n, last = null;
    while ((n = w.nextNode())) { if (pos <= n.data.length) return [n, pos]; pos -= n.data.length; last = n; }
    return last ? [last, last.data.length] : [document.body, document.body.childNodes.length];
  }
  // The address as written: an AREA its own, else the first A above the target; none at the BODY.
  function linkAddress(e) {
    if (e && e.tagName === 'AREA') return e.getAttribute('href') || '';
    while (e && e.tagName !== 'A' && e.tagName !== 'BODY') e = e.parentElement;
    return e && e.tagName === 'A' ? (e.getAttribute('href') || '') : null;
  }
  function marker(s) {
    var a = s.indexOf('\u00b6['); if (a < 0) return '';
    var b = s.indexOf(']\u00b6', a + 2); return b < 0 ? '' : s.substring(a + 2, b);
  }
  window.__qorBridge = {
    body: function (t) { return t === token ? reg(document.body) : 0; },
    byId: function (t, id) { return t === token ? reg(document.getElementById(id)) : 0; },
    byTag: function (t, tag) { return t === token ? Array.prototype.map.call(document.getElementsByTagName(tag), reg) : []; },
    read: function (t, h) {
      var e = el(t, h); if (!e) return null;
      return { id: e.id, tag: e.tagName, inner: e.innerHTML, outer: e.outerHTML, text: e.innerText,
               cw: e.clientWidth, ch: e.clientHeight, ow: e.offsetWidth, oh: e.offsetHeight };
    },
    style: function (t, h, p) { var e = el(t, h); return e ? getComputedStyle(e).getPropertyValue(p) : null; },
    setStyle: function (t, h, p, v) { var e = el(t, h); if (e) e.style.setProperty(p, v); return !!e; },
    insert: function (t, h, atEnd, html) { var e = el(t, h); if (e) e.insertAdjacentHTML(atEnd ? 'beforeend' : 'afterbegin', html); return !!e; },
    remove: function (t, h) { var e = el(t, h); if (e) e.remove(); return !!e; },
    scroll: function (t, h) { var e = el(t, h); if (e) e.scrollIntoView(); return !!e; },
    setAttr: function (t, h, n, v) { var e = el(t, h); if (e) e.setAttribute(n, v); return !!e; },
    first: function (t, h, tag) { var e = el(t, h); return e ? reg(e.getElementsByTagName(tag)[0]) : 0; },
    selection: function (t) {
      if (t !== token || !document.body) return null;
      var s = window.getSelection();
      if (!s.rangeCount) return [0, 0];
      var r = s.getRangeAt(0);
      if (!document.body.contains(r.startContainer) || !document.body.contains(r.endContainer)) return [0, 0];
      var a = textOffset(r.startContainer, r.startOffset), b = textOffset(r.endContainer, r.endOffset);
      return [a, b - a];
    },
    replaceBody: function (t, html) {
      if (t !== token || !document.body) return false;
      var x = window.scrollX, y = window.scrollY;
      document.body.innerHTML = html;
      window.scrollTo(x, y);
      return true;
    },
    replaceContent: function (t, head, html) {
      if (t !== token || !document.body || !document.head) return false;
      var x = window.scrollX, y = window.scrollY;
      Array.prototype.slice.call(document.head.querySelectorAll('style, link')).forEach(function (e) { e.remove(); });
      var tpl = document.createElement('template');
      tpl.innerHTML = head;
      Array.prototype.slice.call(tpl.content.querySelectorAll('style, link')).forEach(function (e) { document.head.appendChild(e); });
      document.body.innerHTML = html;
      window.scrollTo(x, y);
      return true;
    },
    markText: function (t, key, whole) {
      if (t !== token || !document.body || !key) return -1;
      key = key.toLowerCase();
      var letter = /\p{L}/u, count = 0, nodes = [], n;
      var w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, { acceptNode: function (x) {
        for (var p = x.parentNode; p && p !== document.body; p = p.parentNode)
          if (p.tagName === 'SCRIPT' || p.tagName === 'STYLE' || (p.hasAttribute && p.hasAttribute('data-qor-hit')))
            return NodeFilter.FILTER_REJECT;
        return NodeFilter.FILTER_ACCEPT;
      } });
      while ((n = w.nextNode())) nodes.push(n);
      nodes.forEach(function (node) {
        var text = node.data, low = text.toLowerCase();
        if (low.length !== text.length) return;
        var at = low.indexOf(key), from = 0, parts = [];
        while (at >= 0) {
          var end = at + key.length;
          if (!whole || ((at === 0 || !letter.test(low.charAt(at - 1))) && (end >= low.length || !letter.test(low.charAt(end))))) {
            if (at > from) parts.push(document.createTextNode(text.substring(from, at)));
            var span = document.createElement('span');
            span.setAttribute('data-qor-hit', '1');
            span.style.backgroundColor = 'yellow';
            span.textContent = text.substring(at, end);
            parts.push(span);
            from = end;
            ++count;
          }
          at = low.indexOf(key, end);
        }
        if (!parts.length) return;
        if (from < text.length) parts.push(document.createTextNode(text.substring(from)));
        var parent = node.parentNode;
        parts.forEach(function (p) { parent.insertBefore(p, node); });
        parent.removeChild(node);
        marks.push({ node: node, parts: parts });
      });
      return count;
    },
    unmarkText: function (t) {
      if (t !== token) return false;
      marks.splice(0).reverse().forEach(function (m) {
        var first = m.parts[0];
        if (!first.parentNode) return;
        first.parentNode.insertBefore(m.node, first);
        m.parts.forEach(function (p) { if (p.parentNode) p.parentNode.removeChild(p); });
      });
      return true;
    },
    cancel: function (t, names) {
      if (t !== token) return false;
      names.forEach(function (n) { window.addEventListener(n, function (ev) { ev.preventDefault(); }, true); });
      return true;
    },
    select: function (t, start, len) {
      if (t !== token || !document.body) return false;
      var a = pointAt(start), b = pointAt(start + len), r = document.createRange();
      r.setStart(a[0], a[1]); r.setEnd(b[0], b[1]);
      var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);
      return true;
    },
    subscribe: function (t, h, name, cancel, links) {
      var target = h === -1 ? (t === token ? window : null) : el(t, h);
      if (!target) return false;
      target.addEventListener(name, function (ev) {
        if (cancel) ev.preventDefault();
        var tg = ev.target && ev.target.tagName ? ev.target : null;
        var a = linkAddress(tg), btn = tg && tg.tagName === 'BUTTON' ? tg : null;
        if (links) {
          // C++ hears the event only afterwards: the marker rules act here.
          var m = marker(a !== null ? a : (btn && links === 2 ? (btn.getAttribute('name') || '') : ''));
          var l = m ? m.charAt(0).toUpperCase() : '', jump = a !== null && a.indexOf('about:\u00bf') === 0;
          if (l === 'P' || l === 'T' || l === 'E' || jump) ev.stopPropagation();
          // The engine follows an "about:" address to a blank page without asking the veto.
          if (m || jump) ev.preventDefault();
        }
        send(h, name, { tag: tg ? tg.tagName : '', x: ev.clientX || 0, y: ev.clientY || 0, href: a,
                        bid: btn ? btn.id : '', bname: btn ? (btn.getAttribute('name') || '') : '', th: tg ? reg(tg) : 0 });
      });
      return true;
    },
    attr: function (t, h, n) { var e = el(t, h); return e ? e.getAttribute(n) : null; },
    setInner: function (t, h, html) { var e = el(t, h); if (e) e.innerHTML = html; return !!e; },
    create: function (t, h, after, tag, attrs, style) {
      var e = el(t, h); if (!e) return 0;
      var n = document.createElement(tag);
      for (var k in attrs) n.setAttribute(k, attrs[k]);
      if (style) n.style.cssText = style;
      if (after) e.parentNode.insertBefore(n, e.nextSibling); else e.appendChild(n);
      return reg(n);
    },
    layout: function (t, h) {
      var e = el(t, h); if (!e) return null;
      return { ow: e.offsetWidth, oh: e.offsetHeight, ot: e.offsetTop, ol: e.offsetLeft, cw: e.clientWidth,
               ch: e.clientHeight, st: e.scrollTop, sl: e.scrollLeft };
    },
    mainAbove: function (t, h) {
      var e = el(t, h);
      while (e && !(e.tagName === 'DIV' && e.id === 'main') && e.tagName !== 'BODY') e = e.parentElement;
      return reg(e);
    },
    scrollTop: function (t, h) {
      var e = el(t, h); if (!e) return false;
      var s = e.parentElement;
      while (s && s !== document.body && !(s.scrollHeight > s.clientHeight && /(auto|scroll)/.test(getComputedStyle(s).overflowY))) s = s.parentElement;
      if (s && s !== document.body) s.scrollTop += e.getBoundingClientRect().top - s.getBoundingClientRect().top;
      else e.scrollIntoView({ block: 'start' });
      return true;
    }
  };
  new QWebChannel(qt.webChannelTransport, function (ch) {
    channel = ch;
    queue.splice(0).forEach(function (q) { ch.objects.bridge.notify(token, q[0], q[1], q[2]); });
    function ready() { ch.objects.bridge.documentReady(location.href, token); }
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', ready); else ready();
  });
})();
)JS";

// Qt's own client script for the web channel. It defines the QWebChannel class that the bridge
// script constructs; an unreadable resource gives an empty string.
QString ChannelScript()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Translates the engine's navigation types into the view's own; a type without a counterpart
// becomes Other, so callers never meet an unmapped value.
THtmlNavigationKind KindOf(QWebEnginePage::NavigationType Type)
{
    switch (Type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return THtmlNavigationKind::Link;
    case QWebEnginePage::NavigationTypeTyped:
        return THtmlNavigationKind::Typed;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return THtmlNavigationKind::Form;
    case QWebEnginePage::NavigationTypeBackForward:
        return THtmlNavigationKind::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return THtmlNavigationKind::Reload;
    case QWebEnginePage::NavigationTypeRedirect:
        return THtmlNavigationKind::Redirect;
    default:
        return THtmlNavigationKind::Other;
    }
}

// Starts a call with a callback and waits (bounded by the view's time-out) for its result.
QVariant WaitForResult(const THtmlView& View, const std::function<void(std::function<void(const QVariant&)>)>& Start)
{
    // Held by shared pointer in both the wait and the callback: an answer that comes after the
    // time-out still writes to living memory, not to a stack frame that has gone.
    struct TResult
    {
        bool Got = false;
        QVariant Value;
        QPointer<QEventLoop> Loop;
    };
    auto result = std::make_shared<TResult>();
    Start([result](const QVariant& v) {
        result->Value = v;
        result->Got = true;
        // The wait ends with the result, not at its next look.
        if (result->Loop)
            result->Loop->quit();
    });
    // Start may have called back already. Entering the loop then would wait out the full time-out,
    // since nothing would end it any more.
    if (result->Got)
        return result->Value;
    QEventLoop loop;
    result->Loop = &loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The time-out is in seconds and the timer takes milliseconds: 5 becomes 5000.
    limit.start(int(View.Timeout() * 1000));
    // User input stays queued during the wait, so no click or key press is handled in the middle
    // of the caller's work.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    result->Loop = nullptr;
    // Still an invalid QVariant when the time-out ended the loop; callers turn that into their own
    // empty result.
    return result->Value;
}

} // namespace

// What is known of one loaded document. Document and element objects share it and may outlive both
// the page and the view; calls made through it then give an invalid result.
struct THtmlDocumentState
{
    std::shared_ptr<THtmlView::TPrivate*> View; // emptied when the view goes
    // Made up by the bridge script for each page it runs in. It tells documents apart even when
    // they have the same URL, and the script turns down calls that carry another one.
    QString Token;
    QUrl Url;
    // Keyed by element handle and event name, with handle -1 for the window. Handlers under one
    // key run in the order they were added.
    std::map<std::pair<int, QString>, std::vector<THtmlEventHandler>> Handlers;

    // Goes through a shared cell that outlives the view: the view's destructor writes null into
    // it, and each document kept beyond that sees null here.
    THtmlView::TPrivate* ViewPrivate() const { return View ? *View : nullptr; }
    void Call(const QString& Function, QJsonArray Args, std::function<void(const QVariant&)> Done) const;
    QVariant CallWait(const QString& Function, QJsonArray Args) const;
};

// The view's private half. The engine pointers stay null when the engine was not prepared, and Doc
// stays null until the first document has reported itself.
struct THtmlView::TPrivate
{
    THtmlView* Owner = nullptr;
    QWebEngineView* View = nullptr;
    TPage* Page = nullptr;
    QWebChannel* Channel = nullptr;
    THtmlBridgeObject* Bridge = nullptr;
    std::shared_ptr<TPrivate*> Self;
    std::shared_ptr<THtmlDocumentState> Doc;
    QUrl PendingUrl; // the source load that is on its way
    QUrl LoadingUrl; // the main-frame load that keeps the view busy
    // Set by LoadSource and by each accepted main-frame navigation; cleared when the load of
    // LoadingUrl ends or when LoadSource gives up.
    bool Busy = false;

    void Ready(const QString& Href, const QString& Token);
    void Notify(const QString& Token, int Handle, const QString& Event, const THtmlEvent& Info);
    void Run(const QString& Script, QWebEngineScript::ScriptWorldId World, std::function<void(const QVariant&)> Done);
};

class TPage : public QWebEnginePage
{
public:
    TPage(THtmlView::TPrivate* Owner, QWebEngineProfile* Profile, QObject* Parent)
        : QWebEnginePage(Profile, Parent), FOwner(Owner)
    {
    }
    bool Navigate(const QUrl& Url, bool MainFrame, THtmlNavigationKind Kind);

protected:
    bool acceptNavigationRequest(const QUrl& Url, NavigationType Type, bool MainFrame) override
    {
        // The load that LoadSource itself started passes without a question to DoNavigate. Any
        // other address is put to the view, even while that load is pending.
        if (MainFrame && !FOwner->PendingUrl.isEmpty() && Url == FOwner->PendingUrl)
            return true;
        return Navigate(Url, MainFrame, KindOf(Type));
    }
    // With no page returned the engine has nowhere to open a window, so such a request comes to
    // nothing.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    // Empty on purpose of the override: console output of pages does not reach the application's
    // log.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    THtmlView::TPrivate* FOwner;
};

// The path part alone: "help:img/a.png" gives "img/a.png".
QString THtmlRequest::Name() const
{
    return Url().path();
}

// Goes by the last extension without regard to case, so "img/Logo.PNG" is image/png. Unknown
// extensions and names without one count as plain bytes.
QByteArray HtmlEngine::MimeTypeOf(const QString& Name)
{
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("html"), "text/html"},       {QStringLiteral("htm"), "text/html"},
        {QStringLiteral("css"), "text/css"},         {QStringLiteral("js"), "text/javascript"},
        {QStringLiteral("png"), "image/png"},        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("jpg"), "image/jpeg"},       {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("bmp"), "image/bmp"},        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("ico"), "image/x-icon"},     {QStringLiteral("txt"), "text/plain"},
        {QStringLiteral("webp"), "image/webp"},
    };
    const qsizetype dot = Name.lastIndexOf(u'.');
    // A slash after the last dot means the dot belongs to a folder: "v1.2/readme" has no
    // extension, though it contains a dot.
    if (dot < 0 || Name.indexOf(u'/', dot) >= 0)
        return QByteArrayLiteral("application/octet-stream");
    return types.value(Name.mid(dot + 1).toLower(), QByteArrayLiteral("application/octet-stream"));
}

// Has to run before the application object is created, because Qt takes custom schemes and the
// context sharing attribute only until then. Only the first call counts; names passed later are
// ignored.
void HtmlEngine::Prepare(const QStringList& Names)
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    EnginePrepared = true;
    SchemeNames() = Names;
    for (const QString& name : Names + QStringList{SourceScheme}) {
        QWebEngineUrlScheme scheme(name.toLatin1());
        // Path syntax means addresses without a host, such as "qorhtml:source/7"; the code that
        // takes numbers and names from url.path() relies on it.
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// Decides from its arguments alone and returns an empty string when nothing stands in the way. The
// engine's sandbox does not start for root, so root needs it switched off explicitly.
QString HtmlEngine::StartProblem(bool Root, const QByteArray& Flags, const QByteArray& DisableSandbox)
{
    if (!Root)
        return {};
    // The flag has to be a whole word among the space-separated ones. For the second variable any
    // value except an empty one and "0" counts, so "1" and "yes" both switch the sandbox off.
    const bool switchedOff = QString::fromLocal8Bit(Flags).split(u' ', Qt::SkipEmptyParts).contains(QStringLiteral("--no-sandbox")) ||
                             (!DisableSandbox.isEmpty() && DisableSandbox != "0");
    if (switchedOff)
        return {};
    return QStringLiteral("Die Anzeige der Hilfethemen kann nicht starten: Das Programm läuft mit den Rechten des "
                          "Systemverwalters (root), und so kann die Schutzumgebung (Sandbox) der Anzeige nicht "
                          "starten. Starten Sie das Programm als gewöhnlicher Benutzer, oder schalten Sie die "
                          "Schutzumgebung ausdrücklich ab (QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox oder "
                          "QTWEBENGINE_DISABLE_SANDBOX=1).");
}

// Takes the effective user, not the one who started the program, so a program with the set-user-ID
// bit of root counts as root.
QString HtmlEngine::StartProblem()
{
    return StartProblem(::geteuid() == 0, qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), qgetenv("QTWEBENGINE_DISABLE_SANDBOX"));
}

// An empty handler removes the entry, and requests for the scheme then fail as not found. A
// handler is reached only if its scheme was among the names given to Prepare.
void SetHtmlSchemeHandler(const QString& Scheme, THtmlSchemeHandler Handler)
{
    if (Handler)
        SchemeHandlers().insert(Scheme, std::move(Handler));
    else
        SchemeHandlers().remove(Scheme);
}

bool TPage::Navigate(const QUrl& Url, bool MainFrame, THtmlNavigationKind Kind)
{
    const bool accept = FOwner->Owner->DoNavigate(Url, MainFrame, Kind);
    // Subframe navigations leave the state alone: Busy speaks of the main frame only, and a
    // frame's URL in LoadingUrl would hide the end of the main load.
    if (accept && MainFrame) {
        FOwner->LoadingUrl = Url;
        FOwner->Busy = true;
    }
    return accept;
}

// Takes up a document that the bridge script has reported. Documents handed out earlier keep their
// old state, which is no longer the current one, so their calls stop reaching the page.
void THtmlView::TPrivate::Ready(const QString& Href, const QString& Token)
{
    // A repeated report of the same document would otherwise replace its state and lose the
    // handlers subscribed so far.
    if (Doc && Doc->Token == Token)
        return;
    auto doc = std::make_shared<THtmlDocumentState>();
    doc->View = Self;
    doc->Token = Token;
    doc->Url = QUrl(Href);
    Doc = doc;
    // The load has arrived. Left set, the address would let a later navigation to it pass without
    // asking DoNavigate.
    if (doc->Url == PendingUrl)
        PendingUrl.clear();
    // Comes last, so that a handler calling Document() already gets the new document.
    if (Owner->OnLoaded)
        Owner->OnLoaded(THtmlDocument(doc));
}

void THtmlView::TPrivate::Notify(const QString& Token, int Handle, const QString& Event, const THtmlEvent& Info)
{
    // Events wait in a timer before they get here, so the page may have changed meanwhile; one
    // that carries the former document's token is dropped.
    if (!Doc || Token != Doc->Token || !HtmlEventNames.contains(Event))
        return;
    const auto found = Doc->Handlers.find({Handle, Event});
    if (found == Doc->Handlers.end())
        return;
    const auto handlers = found->second; // a handler may load a new document
    // Holds the old state until the last handler has returned, even if one of them replaces the
    // document.
    const auto keep = Doc;
    for (const auto& handler : handlers)
        handler(Info);
}

// Done is never called from inside Run. It comes from the event loop, with an invalid value when
// there is no page, so callers can rely on one order of events.
void THtmlView::TPrivate::Run(const QString& Script, QWebEngineScript::ScriptWorldId World,
                              std::function<void(const QVariant&)> Done)
{
    if (!Page) {
        if (Done)
            QTimer::singleShot(0, [Done = std::move(Done)] { Done(QVariant()); });
        return;
    }
    if (Done)
        Page->runJavaScript(Script, World, [Done = std::move(Done)](const QVariant& v) {
            // The result takes a turn through the event loop, so Done starts only after the
            // engine's callback has returned.
            QTimer::singleShot(0, [Done, v] { Done(v); });
        });
    else
        Page->runJavaScript(Script, World);
}

void THtmlDocumentState::Call(const QString& Function, QJsonArray Args, std::function<void(const QVariant&)> Done) const
{
    THtmlView::TPrivate* d = ViewPrivate();
    // A replaced document must not act on the page that followed it. Its call is answered with an
    // invalid value, still through the event loop, so a waiting caller returns soon instead of
    // timing out.
    if (!d || !d->Doc || d->Doc->Token != Token) {
        if (Done)
            QTimer::singleShot(0, [Done] { Done(QVariant()); });
        return;
    }
    // Each bridge function takes the token as its first parameter and checks it again, since the
    // page can change between the test above and the script's run.
    Args.prepend(Token);
    // The arguments go over as a JSON array, so quotes and line breaks in them need no further
    // escaping: byId with "main" runs b.byId.apply(null, ["token","main"]). Both places are filled
    // by one arg() call; with chained calls a "%2" inside the text would be replaced as well.
    // Function goes in as it is and has to be the name of a bridge function.
    const QString script = QStringLiteral("(function(a){var b=window.__qorBridge;return b?b.%1.apply(null,a):null;})(%2)")
                               .arg(Function, QString::fromUtf8(QJsonDocument(Args).toJson(QJsonDocument::Compact)));
    d->Run(script, QWebEngineScript::ApplicationWorld, std::move(Done));
}

// The blocking form of Call. It gives an invalid value when the view has gone, the document has
// been replaced or the time-out has passed.
QVariant THtmlDocumentState::CallWait(const QString& Function, QJsonArray Args) const
{
    THtmlView::TPrivate* d = ViewPrivate();
    if (!d)
        return {};
    return WaitForResult(*d->Owner, [&](std::function<void(const QVariant&)> Done) {
        Call(Function, std::move(Args), std::move(Done));
    });
}

// Builds the page, the channel and the injected script in that order. Until Prepare has run, just
// the empty layout is made and the engine pointers stay null, which the other methods test for.
THtmlView::THtmlView(QWidget* Parent) : QWidget(Parent), d(std::make_unique<TPrivate>())
{
    d->Owner = this;
    // A cell of its own, shared with the documents, so that the destructor can reach all of them
    // with one write.
    d->Self = std::make_shared<TPrivate*>(d.get());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!EnginePrepared)
        return;
    d->View = new QWebEngineView(this);
    // Leaves the context menu to the parent widget, so the engine's own menu does not appear.
    d->View->setContextMenuPolicy(Qt::NoContextMenu);
    // A child of the web view: the destructor deletes the view and takes the page, channel and
    // bridge along.
    d->Page = new TPage(d.get(), SharedProfile(), d->View);
    QWebEngineSettings* settings = d->Page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    // A failed load then does not put the engine's error page in place of the content.
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Loading a document does not pull the keyboard focus away from the widget that has it.
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    d->View->setPage(d->Page);
    layout->addWidget(d->View);

    d->Bridge = new THtmlBridgeObject();
    d->Bridge->setParent(d->Page);
    // The engine runs no task of its own inside a nested wait that one of its callbacks started:
    // everything it reports is handled from the application's event loop, through a timer. Not
    // as a zero-time call: that is a posted event, delivered in the same pass as the engine's own
    // posted work, and a handler waiting there for the engine waited out its whole time-out.
    d->Bridge->OnReady = [this](const QString& Href, const QString& Token) {
        QTimer::singleShot(1, this, [this, Href, Token] { d->Ready(Href, Token); });
    };
    d->Bridge->OnNotify = [this](const QString& Token, int Handle, const QString& Event, const QVariantMap& Detail) {
        THtmlEvent info;
        // Strings that come from the page are cut to fixed lengths, so an event's size stays
        // bounded whatever the document contains.
        info.TargetTag = Detail.value(QStringLiteral("tag")).toString().left(64);
        info.ClientPos = QPointF(Detail.value(QStringLiteral("x")).toDouble(), Detail.value(QStringLiteral("y")).toDouble());
        const QVariant href = Detail.value(QStringLiteral("href"));
        // The script sends null when the target lies in no link and an empty string for a link
        // without an address; this flag keeps the two apart once Address is a plain string.
        info.HasAddress = href.isValid() && !href.isNull();
        info.Address = href.toString().left(4096);
        info.ButtonId = Detail.value(QStringLiteral("bid")).toString().left(256);
        info.ButtonName = Detail.value(QStringLiteral("bname")).toString().left(4096);
        info.TargetHandle = Detail.value(QStringLiteral("th")).toInt();
        // The details are copied into the timer's call. With the view as context object, a call
        // still pending when the view is destroyed is dropped.
        QTimer::singleShot(1, this, [this, Token, Handle, Event, info] { d->Notify(Token, Handle, Event, info); });
    };
    d->Channel = new QWebChannel(d->Page);
    // The name is part of the contract with the script, which looks for channel.objects.bridge.
    d->Channel->registerObject(QStringLiteral("bridge"), d->Bridge);
    // Has to be the world the bridge script runs in, as the channel's transport object exists only
    // there.
    d->Page->setWebChannel(d->Channel, QWebEngineScript::ApplicationWorld);
    QWebEngineScript script;
    script.setName(QStringLiteral("qorbridge"));
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    // Runs before the page's own content is parsed. There is no body at that moment, so the script
    // waits for DOMContentLoaded before it reports the document.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // A script in a subframe would report a token of its own, and Ready would take the frame for
    // the new main document.
    script.setRunsOnSubFrames(false);
    // The channel script comes first, as the bridge script uses its class while it runs.
    script.setSourceCode(ChannelScript() + QString::fromLatin1(BridgeScript));
    d->Page->scripts().insert(script);

    QObject::connect(d->Page, &QWebEnginePage::loadingChanged, this, [p = d.get()](const QWebEngineLoadingInfo& Info) {
        // Success, failure and stop all end the busy state, but only for the load waited for: the
        // end of an earlier, overtaken load has another URL and leaves Busy set.
        if (Info.status() != QWebEngineLoadingInfo::LoadStartedStatus && Info.url() == p->LoadingUrl)
            p->Busy = false;
    });
}

THtmlView::~THtmlView()
{
    *d->Self = nullptr;
    if (!d->View)
        return;
    // Cleared before the page is deleted, so nothing reported during the deletion starts a call
    // into a view that is half gone.
    d->Bridge->OnReady = nullptr;
    d->Bridge->OnNotify = nullptr;
    delete d->View; // page, channel and bridge go with it, before the private part
}

// Returns once the bridge has reported this very document, so elements can be reached straight
// afterwards. False means that there is no page or the time-out has passed.
bool THtmlView::LoadSource(const QString& Html)
{
    static int counter = 0;
    // A new number for each call makes each address unique. Two loads of the same text stay
    // distinguishable, and no cached reply of an earlier one can match.
    const int id = ++counter;
    auto& sources = Sources();
    sources[id] = Html.toUtf8();
    // The store is shared by all views and keeps the four newest texts: when number 5 is stored,
    // number 1 goes, and going back to it is answered as not found.
    while (sources.size() > 4)
        sources.erase(sources.begin());
    const QUrl url(SourceScheme + QStringLiteral(":source/") + QString::number(id));
    if (!d->Page)
        return false;
    // Has to be set before load(), because acceptNavigationRequest compares the address with it to
    // let this load through.
    d->PendingUrl = url;
    d->LoadingUrl = url;
    d->Busy = true;
    d->Page->load(url);
    // Compares the URL instead of just testing for a document, since the former document stays in
    // Doc until the new one reports itself.
    const bool loaded = WaitUntil([this, url] { return d->Doc && d->Doc->Url == url; });
    if (!loaded) {
        // The load is given up: its address loses its free pass, and Busy is cleared by hand
        // without waiting for the engine to report the stop.
        d->PendingUrl.clear();
        d->Page->triggerAction(QWebEnginePage::Stop);
        d->Busy = false;
        if (OnTimeout)
            OnTimeout();
    }
    return loaded;
}

bool THtmlView::Busy() const
{
    return d->Busy;
}

// An empty document object before the first load; callers may use it, as its methods test for
// that.
THtmlDocument THtmlView::Document() const
{
    return d->Doc ? THtmlDocument(d->Doc) : THtmlDocument();
}

void THtmlView::SetScrollBars(bool Value)
{
    // Kept even without a page, so that the property still reads back what was set.
    FScrollBars = Value;
    if (d->Page)
        d->Page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, Value);
}

void THtmlView::SetZoomPercent(int Percent)
{
    // The engine counts in factors: 150 percent is 1.5.
    if (d->Page)
        d->Page->setZoomFactor(Percent / 100.0);
}

int THtmlView::ZoomPercent() const
{
    // Rounded, not cut off: 1.15 times 100 falls just below 115 in binary arithmetic and would
    // read back as 114.
    return d->Page ? qRound(d->Page->zoomFactor() * 100) : 100;
}

void THtmlView::CopySelection()
{
    if (d->Page)
        d->Page->triggerAction(QWebEnginePage::Copy);
}

void THtmlView::SelectAll()
{
    if (d->Page)
        d->Page->triggerAction(QWebEnginePage::SelectAll);
}

// Waits for the end of the job and is true only if it finished in time and the engine reported
// success.
bool THtmlView::Print(QPrinter* Printer)
{
    if (!d->View || !Printer)
        return false;
    bool finished = false, success = false;
    const QMetaObject::Connection c = QObject::connect(d->View, &QWebEngineView::printFinished, this, [&](bool Ok) {
        finished = true;
        success = Ok;
    });
    d->View->print(Printer);
    WaitUntil([&] { return finished; });
    // The lambda refers to local variables. If it stayed connected after a time-out, a late signal
    // would write to variables that no longer exist.
    QObject::disconnect(c);
    return finished && success;
}

// Fixed to A4 portrait with margins of 15 mm on each side; PrintDocument takes the printer's
// layout instead.
bool THtmlView::PrintToPdf(const QString& FilePath)
{
    if (!d->Page)
        return false;
    bool finished = false, success = false;
    const QMetaObject::Connection c = QObject::connect(
        d->Page, &QWebEnginePage::pdfPrintingFinished, this, [&](const QString& Path, bool Ok) {
            // The signal belongs to the page, not to the job, so the end of another PDF job has to
            // be told apart by its path.
            if (Path != FilePath)
                return;
            finished = true;
            success = Ok;
        });
    d->Page->printToPdf(FilePath, QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                              QPageLayout::Millimeter));
    WaitUntil([&] { return finished; });
    QObject::disconnect(c);
    return finished && success;
}

// Goes one of two ways: a printer set to PDF with a file name has the engine write that file; any
// other gets the page as PDF data through the lp command. Error is written only on failure.
bool THtmlView::PrintDocument(QPrinter* Printer, QString* Error)
{
    const auto fail = [&](const QString& Reason) {
        if (Error)
            *Error = Reason;
        return false;
    };
    if (!d->Page || !Printer)
        return fail(QStringLiteral("Die Seite ist nicht geladen."));
    const QPageLayout layout = Printer->pageLayout();
    // A PDF printer without a file name takes the second way and goes to the spooler.
    if (Printer->outputFormat() == QPrinter::PdfFormat && !Printer->outputFileName().isEmpty()) {
        bool finished = false, success = false;
        const QString file = Printer->outputFileName();
        const QMetaObject::Connection c = QObject::connect(
            d->Page, &QWebEnginePage::pdfPrintingFinished, this, [&](const QString& Path, bool Ok) {
                if (Path != file)
                    return;
                finished = true;
                success = Ok;
            });
        d->Page->printToPdf(file, layout);
        WaitUntil([&] { return finished; });
        QObject::disconnect(c);
        return finished && success ? true : fail(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(file));
    }
    // The engine may answer after the wait gave up: its answer goes to a place of its own.
    const auto result = std::make_shared<std::optional<QByteArray>>();
    d->Page->printToPdf([result](const QByteArray& Bytes) { *result = Bytes; }, layout);
    WaitUntil([&] { return result->has_value(); });
    // A missing value means no answer in time, an empty one that the engine could not make the
    // PDF; neither is worth passing on.
    if (!result->has_value() || (*result)->isEmpty())
        return fail(QStringLiteral("Die Druckdaten konnten nicht erstellt werden."));
    const QByteArray pdf = **result;
    // The spooler reads the PDF from its input; the queue and the copies are plain arguments.
    QStringList arguments;
    if (!Printer->printerName().isEmpty())
        arguments << QStringLiteral("-d") << Printer->printerName();
    // At least one copy, even if the printer object reports zero or less.
    arguments << QStringLiteral("-n") << QString::number(std::max(1, Printer->copyCount()));
    if (!Printer->docName().isEmpty())
        arguments << QStringLiteral("-t") << Printer->docName();
    // The double dash ends the options, and the single dash names standard input as the file to
    // print.
    arguments << QStringLiteral("--") << QStringLiteral("-");
    QProcess spooler;
    spooler.start(QStringLiteral("lp"), arguments);
    if (!spooler.waitForStarted(5000))
        return fail(QStringLiteral("Das Druckprogramm „lp“ konnte nicht gestartet werden."));
    spooler.write(pdf);
    // Tells lp that the data is complete once the pending bytes are written; without it lp would
    // go on waiting for more.
    spooler.closeWriteChannel();
    // The process writes its data from the event loop, so the wait also drives the transfer and
    // does not just watch for its end.
    WaitUntil([&] { return spooler.state() == QProcess::NotRunning; });
    if (spooler.state() != QProcess::NotRunning) {
        spooler.kill();
        // Gives the killed process up to a second to end before its object is destroyed.
        spooler.waitForFinished(1000);
        return fail(QStringLiteral("Das Druckprogramm antwortet nicht."));
    }
    // A crash and a non-zero exit code both count as a refusal; what lp wrote to its error output
    // becomes part of the message.
    if (spooler.exitStatus() != QProcess::NormalExit || spooler.exitCode() != 0)
        return fail(QStringLiteral("Der Drucker hat den Auftrag abgelehnt: %1")
                        .arg(QString::fromLocal8Bit(spooler.readAllStandardError()).trimmed()));
    return true;
}

// Runs the event loop until Done holds or the time-out has passed. Handlers and timers run
// meanwhile, so the view's state may have changed on return, and Done has to be cheap because it
// is asked about every 10 ms.
bool THtmlView::WaitUntil(const std::function<bool()>& Done) const
{
    if (Done())
        return true;
    QElapsedTimer clock;
    clock.start();
    const qint64 limit = qint64(FTimeout * 1000);
    // User input waits only a moment: a longer wait takes it, so the window answers meanwhile.
    constexpr qint64 InputHeld = 150;
    // A counter instead of a flag, because a handler run by the loop may start another wait. The
    // guard counts down on each way out.
    ++FWaiting;
    const auto leave = qScopeGuard([this] { --FWaiting; });
    QEventLoop loop;
    QTimer tick;
    // held marks the first stretch, in which input is kept back. ours tells that the timer below
    // ended the loop; if something else did, such as the application quitting, the wait is not
    // taken up again.
    bool held = true, ours = false;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        // Three reasons to leave: the condition holds, the whole time is up, or the first 150 ms
        // are over. The last counts only while held is set.
        if (Done() || clock.elapsed() >= limit || (held && clock.elapsed() >= InputHeld)) {
            ours = true;
            loop.quit();
        }
    });
    tick.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Has to be cleared before the second loop, or the timer would end that one at its first tick,
    // as the 150 ms have already passed.
    held = false;
    // The rest of the wait in a second loop, unless the application was told to end.
    if (ours && !Done() && clock.elapsed() < limit && !QCoreApplication::closingDown())
        loop.exec(QEventLoop::AllEvents);
    // Asked once more instead of using the timer's finding, so a condition met at the last moment
    // still counts.
    return Done();
}

// Runs in the page's own world: it sees the variables of page scripts but not the bridge.
void THtmlView::RunPageScript(const QString& Script, std::function<void(const QVariant&)> Done)
{
    d->Run(Script, QWebEngineScript::MainWorld, std::move(Done));
}

QVariant THtmlView::RunPageScriptWait(const QString& Script)
{
    return WaitForResult(*this, [&](std::function<void(const QVariant&)> Done) { RunPageScript(Script, std::move(Done)); });
}

// Runs in the world of the bridge script, out of sight of page scripts, though both work on the
// same document tree.
void THtmlView::RunIsolatedScript(const QString& Script, std::function<void(const QVariant&)> Done)
{
    d->Run(Script, QWebEngineScript::ApplicationWorld, std::move(Done));
}

QVariant THtmlView::RunIsolatedScriptWait(const QString& Script)
{
    // The lambda hands the waiting callback on to the asynchronous form, so both forms share one
    // path to the engine.
    return WaitForResult(*this, [&](std::function<void(const QVariant&)> Done) { RunIsolatedScript(Script, std::move(Done)); });
}

bool THtmlView::PageScripts() const
{
    // True without a page, which is the engine's default for this setting.
    return !d->Page || d->Page->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled);
}

// Governs the page's main world only. The bridge runs in the isolated world and keeps working with
// page scripts switched off.
void THtmlView::SetPageScripts(bool Value)
{
    if (d->Page)
        d->Page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, Value);
}

// Accepts each navigation. TPage asks here before any load except the one LoadSource started, and
// a false would stop it.
bool THtmlView::DoNavigate(const QUrl&, bool, THtmlNavigationKind)
{
    return true;
}

// Documents and elements.

namespace {

// Unpacks the answer of the script's read function; the short keys have to match the ones written
// there.
THtmlElementInfo InfoOf(const QVariant& Value)
{
    THtmlElementInfo info;
    const QVariantMap m = Value.toMap();
    // An unknown handle, a replaced document and a time-out all arrive as an empty map and leave
    // Valid false.
    if (m.isEmpty())
        return info;
    info.Valid = true;
    info.Id = m.value(QStringLiteral("id")).toString();
    info.TagName = m.value(QStringLiteral("tag")).toString();
    info.InnerHtml = m.value(QStringLiteral("inner")).toString();
    info.OuterHtml = m.value(QStringLiteral("outer")).toString();
    info.Text = m.value(QStringLiteral("text")).toString();
    info.ClientSize = QSize(m.value(QStringLiteral("cw")).toInt(), m.value(QStringLiteral("ch")).toInt());
    info.OffsetSize = QSize(m.value(QStringLiteral("ow")).toInt(), m.value(QStringLiteral("oh")).toInt());
    return info;
}

// The common end of the Subscribe methods for elements and the window. Without a document, or for
// an event that is not listed, nothing is registered on either side.
void Subscribe(const std::shared_ptr<THtmlDocumentState>& Doc, int Handle, const QString& Event, bool CancelDefault,
               THtmlEventHandler Handler, THtmlLinkRules Rules = THtmlLinkRules::None)
{
    if (!Doc || !HtmlEventNames.contains(Event))
        return;
    // Stored before the page is told, so the handler is already in place when the first event
    // arrives.
    Doc->Handlers[{Handle, Event}].push_back(std::move(Handler));
    // The rules go over as a number. The script applies its marker rules for any value but 0, and
    // for 2 it also looks at the name of a button.
    Doc->Call(QStringLiteral("subscribe"), {Handle, Event, CancelDefault, int(Rules)}, {});
}

} // namespace

// A null element is answered at once, inside the call; otherwise Done comes later from the event
// loop.
void THtmlElement::Read(std::function<void(const THtmlElementInfo&)> Done) const
{
    if (IsNull())
        return Done({});
    FDoc->Call(QStringLiteral("read"), {FHandle}, [Done = std::move(Done)](const QVariant& v) { Done(InfoOf(v)); });
}

THtmlElementInfo THtmlElement::ReadWait() const
{
    return IsNull() ? THtmlElementInfo() : InfoOf(FDoc->CallWait(QStringLiteral("read"), {FHandle}));
}

// Gives the value in force after all style sheets, not just what the element's style attribute
// says. An unreachable element gives an empty string.
void THtmlElement::ComputedStyle(const QString& Property, std::function<void(const QString&)> Done) const
{
    if (IsNull())
        return Done({});
    FDoc->Call(QStringLiteral("style"), {FHandle, Property},
               [Done = std::move(Done)](const QVariant& v) { Done(v.toString()); });
}

QString THtmlElement::ComputedStyleWait(const QString& Property) const
{
    return IsNull() ? QString() : FDoc->CallWait(QStringLiteral("style"), {FHandle, Property}).toString();
}

// Sent without waiting and without a report: if the element or document has gone, the call has no
// effect.
void THtmlElement::SetStyle(const QString& Property, const QString& Value) const
{
    if (!IsNull())
        FDoc->Call(QStringLiteral("setStyle"), {FHandle, Property, Value}, {});
}

// Both places lie inside the element: after its last child or before its first.
void THtmlElement::InsertHtml(bool AtEnd, const QString& Html) const
{
    if (!IsNull())
        FDoc->Call(QStringLiteral("insert"), {FHandle, AtEnd, Html}, {});
}

// Takes the element out of the page, but the script's handle table still holds it, so this object
// can still be read afterwards.
void THtmlElement::Remove() const
{
    if (!IsNull())
        FDoc->Call(QStringLiteral("remove"), {FHandle}, {});
}

void THtmlElement::SetAttribute(const QString& Name, const QString& Value) const
{
    if (!IsNull())
        FDoc->Call(QStringLiteral("setAttr"), {FHandle, Name, Value}, {});
}

void THtmlElement::Subscribe(const QString& Event, THtmlLinkRules Rules, THtmlEventHandler Handler) const
{
    if (!IsNull())
        ::Subscribe(FDoc, FHandle, Event, false, std::move(Handler), Rules);
}

QString THtmlElement::AttributeWait(const QString& Name) const
{
    if (IsNull())
        return {};
    const QVariant v = FDoc->CallWait(QStringLiteral("attr"), {FHandle, Name});
    // A missing attribute comes back as null, as a failed call does, so both give a null string.
    return v.isNull() ? QString() : v.toString();
}

// The old children are thrown out of the page; elements obtained for them before still have a
// handle but now refer to detached nodes.
void THtmlElement::SetInnerHtml(const QString& Html) const
{
    if (!IsNull())
        FDoc->Call(QStringLiteral("setInner"), {FHandle, Html}, {});
}

// Places the new element right behind this one as a sibling when After is set, else inside it as
// the last child. On failure the handle is 0, which the script never gives to an element.
THtmlElement THtmlElement::CreateElementWait(const QString& TagName, const QVariantMap& Attributes,
                                             const QString& Style, bool After) const
{
    if (IsNull())
        return {};
    const QJsonObject attrs = QJsonObject::fromVariantMap(Attributes);
    return THtmlElement(FDoc, FDoc->CallWait(QStringLiteral("create"), {FHandle, After, TagName, attrs, Style}).toInt());
}

// Fetches all measures in a single call, so they belong to the same state of the page; separate
// calls could straddle a change.
THtmlLayout THtmlElement::LayoutWait() const
{
    THtmlLayout layout;
    if (IsNull())
        return layout;
    const QVariantMap m = FDoc->CallWait(QStringLiteral("layout"), {FHandle}).toMap();
    if (m.isEmpty())
        return layout;
    auto i = [&m](const char* Key) { return m.value(QLatin1String(Key)).toInt(); };
    layout.Valid = true;
    layout.OffsetSize = QSize(i("ow"), i("oh"));
    layout.ClientSize = QSize(i("cw"), i("ch"));
    layout.OffsetTop = i("ot");
    layout.OffsetLeft = i("ol");
    layout.ScrollTop = i("st");
    layout.ScrollLeft = i("sl");
    return layout;
}

// Climbs from the element itself, not from its parent, to the nearest DIV with the id "main" and
// stops at the body if there is none.
THtmlElement THtmlElement::MainOrBodyWait() const
{
    return IsNull() ? THtmlElement() : THtmlElement(FDoc, FDoc->CallWait(QStringLiteral("mainAbove"), {FHandle}).toInt());
}

void THtmlElement::ScrollToTop() const
{
    if (!IsNull())
        FDoc->CallWait(QStringLiteral("scrollTop"), {FHandle});
}

// Searches all descendants in document order, not just the children; with no match the handle is
// 0.
THtmlElement THtmlElement::FirstByTagWait(const QString& TagName) const
{
    return IsNull() ? THtmlElement() : THtmlElement(FDoc, FDoc->CallWait(QStringLiteral("first"), {FHandle, TagName}).toInt());
}

void THtmlElement::ScrollIntoView() const
{
    if (!IsNull())
        FDoc->Call(QStringLiteral("scroll"), {FHandle}, {});
}

// Wraps a handler without parameters for the overload that takes the event's details and drops
// them.
void THtmlElement::Subscribe(const QString& Event, bool CancelDefault, std::function<void()> Handler) const
{
    Subscribe(Event, CancelDefault, THtmlEventHandler([Handler = std::move(Handler)](const THtmlEvent&) { Handler(); }));
}

void THtmlElement::Subscribe(const QString& Event, bool CancelDefault, THtmlEventHandler Handler) const
{
    if (!IsNull())
        ::Subscribe(FDoc, FHandle, Event, CancelDefault, std::move(Handler));
}

// Compares the shared state itself, not the URL, so a document loaded again from the same address
// counts as another one.
bool THtmlDocument::IsCurrent() const
{
    const THtmlView::TPrivate* d = FDoc ? FDoc->ViewPrivate() : nullptr;
    return d && d->Doc == FDoc;
}

// The address the bridge reported at load time; it can still be read after the document has been
// replaced.
QUrl THtmlDocument::Url() const
{
    return FDoc ? FDoc->Url : QUrl();
}

void THtmlDocument::Body(std::function<void(const THtmlElement&)> Done) const
{
    if (!FDoc)
        return Done({});
    // The callback holds the document's state, so the element it passes on is bound to this
    // document even if the caller has dropped its own object.
    FDoc->Call(QStringLiteral("body"), {}, [doc = FDoc, Done = std::move(Done)](const QVariant& v) {
        Done(THtmlElement(doc, v.toInt()));
    });
}

void THtmlDocument::ById(const QString& Id, std::function<void(const THtmlElement&)> Done) const
{
    if (!FDoc)
        return Done({});
    FDoc->Call(QStringLiteral("byId"), {Id}, [doc = FDoc, Done = std::move(Done)](const QVariant& v) {
        Done(THtmlElement(doc, v.toInt()));
    });
}

THtmlElement THtmlDocument::BodyWait() const
{
    return FDoc ? THtmlElement(FDoc, FDoc->CallWait(QStringLiteral("body"), {}).toInt()) : THtmlElement();
}

THtmlElement THtmlDocument::ByIdWait(const QString& Id) const
{
    return FDoc ? THtmlElement(FDoc, FDoc->CallWait(QStringLiteral("byId"), {Id}).toInt()) : THtmlElement();
}

// An element the script has met before gets its old handle again, so repeated searches do not make
// new handles for the same nodes. No match and a failed call both give an empty list.
std::vector<THtmlElement> THtmlDocument::ByTagWait(const QString& TagName) const
{
    std::vector<THtmlElement> out;
    if (FDoc)
        for (const QVariant& v : FDoc->CallWait(QStringLiteral("byTag"), {TagName}).toList())
            out.emplace_back(FDoc, v.toInt());
    return out;
}

// Start and length count characters in the body's text, without tags. With "Hello" in one
// paragraph, selecting "ell" gives 1 and 3 if nothing stands before it.
void THtmlDocument::Selection(std::function<void(int Start, int Length)> Done) const
{
    if (!FDoc)
        return Done(0, 0);
    FDoc->Call(QStringLiteral("selection"), {}, [Done = std::move(Done)](const QVariant& v) {
        const QVariantList l = v.toList();
        // Any answer other than a pair, such as the null of a failed call, becomes 0 and 0.
        Done(l.size() == 2 ? l[0].toInt() : 0, l.size() == 2 ? l[1].toInt() : 0);
    });
}

// The return value separates a failed call from an empty selection, as both leave 0 in the two
// numbers, which are set in any case.
bool THtmlDocument::SelectionWait(int& Start, int& Length) const
{
    const QVariantList l = FDoc ? FDoc->CallWait(QStringLiteral("selection"), {}).toList() : QVariantList();
    Start = l.size() == 2 ? l[0].toInt() : 0;
    Length = l.size() == 2 ? l[1].toInt() : 0;
    return l.size() == 2;
}

// Exchanges the body's content without a new load: the token, the window's subscriptions and the
// scroll position stay, while elements inside the old content become detached.
bool THtmlDocument::ReplaceBodyWait(const QString& Html) const
{
    return FDoc && FDoc->CallWait(QStringLiteral("replaceBody"), {Html}).toBool();
}

// Of HeadHtml only the style and link elements are taken, and they replace the ones in the head;
// other head content stays as it is.
bool THtmlDocument::ReplaceContentWait(const QString& HeadHtml, const QString& BodyHtml) const
{
    return FDoc && FDoc->CallWait(QStringLiteral("replaceContent"), {HeadHtml, BodyHtml}).toBool();
}

// Highlights the hits and returns their number, ignoring case. In "Banane" the key "an" gives 2,
// but 0 with WholeWord, because letters adjoin each hit. An empty key gives -1.
int THtmlDocument::MarkTextWait(const QString& Key, bool WholeWord) const
{
    if (!FDoc)
        return -1;
    const QVariant v = FDoc->CallWait(QStringLiteral("markText"), {Key, WholeWord});
    // An invalid answer, as after a time-out or for a replaced document, must not read as zero
    // hits and becomes -1 too.
    return v.isValid() ? v.toInt() : -1;
}

// Puts the original text nodes back, last mark first, so the page regains the nodes it had before
// MarkTextWait.
bool THtmlDocument::UnmarkTextWait() const
{
    return FDoc && FDoc->CallWait(QStringLiteral("unmarkText"), {}).toBool();
}

// Suppresses the default action of these events in the whole window for as long as the document
// lives; page handlers still see them. The names are not checked against HtmlEventNames.
void THtmlDocument::CancelDefaults(const QStringList& Events) const
{
    if (FDoc)
        FDoc->Call(QStringLiteral("cancel"), {QJsonArray::fromStringList(Events)}, {});
}

// Takes the same character counts that Selection returns. A position beyond the text ends at the
// last text node, and the wait lets a following read see the new selection.
void THtmlDocument::SetSelection(int Start, int Length) const
{
    if (FDoc)
        FDoc->CallWait(QStringLiteral("select"), {Start, Length});
}

void THtmlDocument::SubscribeWindow(const QString& Event, bool CancelDefault, std::function<void()> Handler) const
{
    SubscribeWindow(Event, CancelDefault,
                    THtmlEventHandler([Handler = std::move(Handler)](const THtmlEvent&) { Handler(); }));
}

// Handle -1 stands for the window, both in the handler table and in the script, where real
// elements count from 1.
void THtmlDocument::SubscribeWindow(const QString& Event, bool CancelDefault, THtmlEventHandler Handler) const
{
    ::Subscribe(FDoc, -1, Event, CancelDefault, std::move(Handler));
}
