/*
 * Joins the markup model of the edit control to the web page that displays it. Render writes the
 * model's body and head into the page, and RequestLayout then asks the page where its elements
 * stand, which LayoutArrived passes to the overlay. The application's event filter catches keys
 * and mouse events of the view and turns them into calls on the control. Caret and selection cross
 * as character offsets into the body's text: ReadSelection takes them from the page before a key
 * changes the model, and WriteSelection puts them back afterwards. Elements cross as a tag and an
 * index among the elements of that tag, so both sides need the same order of elements.
 */
#include "viewer/htmledit/HtmlEditSurface.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/HtmlBehaviors.h"
#include "viewer/htmledit/HtmlEditOverlay.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

namespace {

// The answer of KeyCodeOf for characters without a code of their own here. It must not be 0,
// because KeyPress enters no text for a key of code 0.
constexpr int VkProcessKey = 0xE5;

// Where the page's elements and marks stand, for the overlay.
const char* const LayoutScript = R"JS(
(function () {
  var b = document.body; if (!b) return '';
  function r4(q) { return [q.left, q.top, q.width, q.height]; }
  var out = { rects: {}, marks: { P: [], PRE: [], BR: [] } };
  ['TABLE', 'TD', 'DIV', 'A', 'IMG', 'BUTTON', 'OBJECT', 'HR'].forEach(function (t) {
    out.rects[t] = Array.prototype.map.call(b.getElementsByTagName(t), function (e) { return r4(e.getBoundingClientRect()); });
  });
  ['P', 'PRE'].forEach(function (t) {
    Array.prototype.forEach.call(b.getElementsByTagName(t), function (e) {
      var r = document.createRange(); r.selectNodeContents(e);
      var l = r.getClientRects(), q = e.getBoundingClientRect();
      if (!q.width && !q.height) { out.marks[t].push([]); return; }
      if (l.length) { var z = l[l.length - 1]; out.marks[t].push([z.right, z.top, 0, z.height]); }
      else out.marks[t].push([q.left, q.top, 0, q.height]);
    });
  });
  Array.prototype.forEach.call(b.getElementsByTagName('BR'), function (e) {
    var q = e.getBoundingClientRect(); out.marks.BR.push([q.left, q.top, 0, q.height]);
  });
  return JSON.stringify(out);
})()
)JS";

QString CssCursor(Qt::CursorShape Shape)
{
    switch (Shape) {
    case Qt::WaitCursor: return QStringLiteral("wait");
    case Qt::BusyCursor: return QStringLiteral("progress");
    case Qt::PointingHandCursor: return QStringLiteral("pointer");
    case Qt::IBeamCursor: return QStringLiteral("text");
    case Qt::CrossCursor: return QStringLiteral("crosshair");
    case Qt::SizeAllCursor: return QStringLiteral("move");
    case Qt::ForbiddenCursor: return QStringLiteral("not-allowed");
    case Qt::SizeHorCursor: return QStringLiteral("ew-resize");
    case Qt::SizeVerCursor: return QStringLiteral("ns-resize");
    case Qt::SizeFDiagCursor: return QStringLiteral("nwse-resize");
    case Qt::SizeBDiagCursor: return QStringLiteral("nesw-resize");
    case Qt::WhatsThisCursor: return QStringLiteral("help");
    case Qt::BlankCursor: return QStringLiteral("none");
    default: return QStringLiteral("default");
    }
}

// Quotes, backslashes and control characters become hexadecimal escapes. The space after an escape
// ends it: a quote followed by b becomes \22 and a space before the b, while without the space the
// b would be read as another hexadecimal digit.
QString CssString(const QString& Text)
{
    QString out;
    for (const QChar c : Text) {
        if (c == u'"' || c == u'\\' || c < u' ')
            out += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            out += c;
    }
    return u'"' + out + u'"';
}

} // namespace

// The control is the parent and so owns this object. The filter is installed before the overlay
// exists, which is why eventFilter tests FOverlay on a resize. The overlay is a child of the
// control, raised so that it lies over the page's widget.
THtmlEditSurface::THtmlEditSurface(TPelHTMLEdit* Edit) : QObject(Edit), FEdit(Edit)
{
    FEdit->OnRender = [this] { Render(); };
    // Keys reach the engine through widgets and windows it makes as it likes; the filter sees
    // every key of the process and keeps those meant for this view.
    QCoreApplication::instance()->installEventFilter(this);
    FEdit->SetLayout(this);
    // The page shows the model; none of its own scripts runs.
    FEdit->SetPageScripts(false);
    FOverlay = new THtmlEditOverlay(FEdit);
    FOverlay->setGeometry(FEdit->rect());
    FOverlay->raise();
    FOverlay->show();
}

THtmlEditSurface::~THtmlEditSurface()
{
    FEdit->SetLayout(nullptr);
}

// Gives a script expression for the page's counterpart of a model element: the third IMG of the
// body becomes getElementsByTagName('IMG')[2]. The text is empty for a null element and for one
// outside the body, such as a STYLE in the head, and callers must test for that before building a
// script.
QString THtmlEditSurface::PageElement(const PMarkupElement& Element) const
{
    TMarkupDocument* doc = FEdit->MarkupServices();
    const PMarkupElement body = doc->body();
    if (!Element || !body)
        return QString();
    if (Element == body)
        return QStringLiteral("document.body");
    // The body of the page is the model's body: elements of one tag stand in the same order.
    const auto same = body->getElementsByTagName(Element->tagName());
    const auto it = std::find(same.begin(), same.end(), Element);
    if (it == same.end())
        return QString();
    return QStringLiteral("document.body.getElementsByTagName('%1')[%2]").arg(Element->tagName()).arg(it - same.begin());
}

// Takes screen coordinates. The script answers the tag and the index with a space between, or
// nothing when the point hits the body itself or no element in it. Splitting an empty answer gives
// one part instead of two, so it ends as null here.
PMarkupElement THtmlEditSurface::ElementAtPoint(int X, int Y)
{
    const QPoint p = FEdit->mapFromGlobal(QPoint(X, Y));
    const QString script = QStringLiteral(
        "(function(){var e=document.elementFromPoint(%1,%2);if(!e||!document.body.contains(e)||e===document.body)return '';"
        "var all=document.body.getElementsByTagName(e.tagName);return e.tagName+' '+Array.prototype.indexOf.call(all,e);})()")
                               .arg(p.x())
                               .arg(p.y());
    const QStringList answer = FEdit->RunIsolatedScriptWait(script).toString().split(u' ');
    const PMarkupElement body = FEdit->MarkupServices()->body();
    if (answer.size() != 2 || !body)
        return nullptr;
    const auto same = body->getElementsByTagName(answer[0]);
    const int index = answer[1].toInt();
    return index >= 0 && size_t(index) < same.size() ? same[size_t(index)] : nullptr;
}

// Gives the screen position of the left and bottom of the caret's line, with its height. The
// script uses up the offset along the text nodes and passes over blank ones. With runs of 3 and 2
// characters, offset 3 is used up by the first and lands at the start of the second; past the last
// run it takes that run's end. A caret without height borrows its parent's box. Without any text
// the answer is false and the results stay untouched.
bool THtmlEditSurface::PointerPos(const TMarkupPointer& Pointer, int& X, int& Y, int& LineHeight)
{
    const int offset = TextOffsetOf(*FEdit->MarkupServices(), Pointer);
    const QString script = QStringLiteral(
        "(function(){var w=document.createTreeWalker(document.body,NodeFilter.SHOW_TEXT),n,p=%1,last=null;"
        "function at(n,p){var r=document.createRange();r.setStart(n,p);r.setEnd(n,p);"
        "var b=r.getBoundingClientRect();if(!b.height&&n.parentElement)b=n.parentElement.getBoundingClientRect();"
        "return [b.left,b.bottom,b.height].join(' ');}"
        "while((n=w.nextNode())){if(p<n.data.length&&n.data.trim())return at(n,p);"
        "if(p<n.data.length)p=0;else p-=n.data.length;last=n;}return last?at(last,last.data.length):'';})()")
                               .arg(offset);
    const QStringList answer = FEdit->RunIsolatedScriptWait(script).toString().split(u' ');
    if (answer.size() != 3)
        return false;
    const QPoint global = FEdit->mapToGlobal(QPoint(int(answer[0].toDouble()), int(answer[1].toDouble())));
    X = global.x();
    Y = global.y();
    LineHeight = int(answer[2].toDouble());
    return true;
}

// Scrolls to the element that holds the pointer, not to the exact character. With 'nearest' the
// page does not move when the element is already in view.
void THtmlEditSurface::ScrollIntoView(const TMarkupPointer& Pointer)
{
    const QString element = PageElement(Pointer.CurrentScope());
    if (!element.isEmpty())
        FEdit->RunIsolatedScriptWait(QStringLiteral("(function(){var e=%1;if(e)e.scrollIntoView({block:'nearest'});return 1;})()").arg(element));
}

QString THtmlEditSurface::ComputedStyle(const PMarkupElement& Element, const QString& Property)
{
    const QString element = PageElement(Element);
    if (element.isEmpty() || FEdit->Document().IsNull())
        return QString();
    // The name is set between single quotes in the script, where a quote would end the string
    // early and a backslash would change the character after it.
    QString property = Property;
    property.remove(u'\'').remove(u'\\');
    return FEdit->RunIsolatedScriptWait(QStringLiteral("(function(){var e=%1;return e?getComputedStyle(e).getPropertyValue('%2'):'';})()")
                                        .arg(element, property))
        .toString()
        .trimmed();
}

QString THtmlEditSurface::DisplayBody() const
{
    const PMarkupElement body = FEdit->MarkupServices()->body();
    // Highlight segments show here only, never in the source.
    return body ? TPelHTMLEdit::MarkupOnly(FEdit->MarkupServices()->InnerHtmlWithSegments(body)) : QString();
}

// Render compares the head as text, so whatever changes this style, such as a new pad or another
// cursor, makes the next render replace the head as well.
QString THtmlEditSurface::AidStyle() const
{
    // The aids are painted over the page; the page only makes room for the target markers and
    // shows the control's cursor while it overrides the page's.
    QString css;
    if (FEdit->AutoTargets() && FEdit->ShowTargets()) {
        css += QStringLiteral("a[name]:not([href]) { padding-left: 16px; }\n");
        // These rules weigh as much as the general one above, so they win only by coming later.
        // FTargetPads holds just the names whose width is not 16.
        for (auto it = FTargetPads.begin(); it != FTargetPads.end(); ++it)
            css += QStringLiteral("a[name=%1]:not([href]) { padding-left: %2px; }\n").arg(CssString(it.key())).arg(it.value());
    }
    if (FEdit->CursorOverride())
        css += QStringLiteral("html, html * { cursor: %1 !important; }\n").arg(CssCursor(FEdit->Cursor().shape()));
    // A topic's fixed regions flow one below the other while it is edited: no region covers
    // another's text, and all of it scrolls.
    css += QStringLiteral("#banner, #main, #footer { position: static !important; top: auto !important; "
                          "height: auto !important; overflow: visible !important; }\n");
    return QStringLiteral("<style id=\"qor-edit-aids\">") + css + QStringLiteral("</style>");
}

// Only styles, links and the title go to the page; other head elements, scripts among them, stay
// in the model. The aids come last so that they win over document rules of equal weight.
QString THtmlEditSurface::DisplayHead() const
{
    TMarkupDocument* doc = FEdit->MarkupServices();
    const PMarkupElement head = doc->head();
    QString headHtml;
    if (head)
        for (const PMarkupElement& child : head->children())
            if (child->tagName() == u"STYLE" || child->tagName() == u"LINK" || child->tagName() == u"TITLE")
                headHtml += child->outerHTML();
    return headHtml + AidStyle();
}

QString THtmlEditSurface::DisplayCopy() const
{
    return QStringLiteral("<html><head>") + DisplayHead() + QStringLiteral("</head><body>") + DisplayBody()
           + QStringLiteral("</body></html>");
}

// Tries the cheapest way first: the body alone when the head is unchanged, else head and body, and
// a full load when the page was never loaded, is no longer current or refuses the replacement. A
// call during a render returns at once and is not made up for later.
void THtmlEditSurface::Render()
{
    if (FRendering)
        return;
    FRendering = true;
    THtmlDocument doc = FEdit->Document();
    // Noted before the page is touched, because a full load may choose another widget to watch.
    // The focus goes to whichever is watched afterwards.
    const bool focused = FWatched && FWatched->hasFocus();
    const QString head = DisplayHead();
    // After a command: the body, and the head's style sheets when they changed.
    bool replaced = FLoaded && !doc.IsNull() && doc.IsCurrent();
    if (replaced)
        replaced = head == FWrittenHead ? doc.ReplaceBodyWait(DisplayBody()) : doc.ReplaceContentWait(head, DisplayBody());
    if (!replaced) {
        FEdit->LoadSource(DisplayCopy());
        doc = FEdit->Document();
        if (!doc.IsNull()) {
            // Editable only so that the engine draws the caret and moves it.
            doc.BodyWait().SetAttribute(QStringLiteral("contenteditable"), QStringLiteral("true"));
            doc.CancelDefaults({QStringLiteral("beforeinput"), QStringLiteral("paste"), QStringLiteral("cut"),
                                QStringLiteral("drop"), QStringLiteral("dragstart"), QStringLiteral("keypress")});
            // The page reports rectangles relative to its visible part, so they are out of date
            // after each scroll or resize. A full load brings a new document, which needs its own
            // subscription.
            for (const char* event : {"scroll", "resize"})
                doc.SubscribeWindow(QLatin1String(event), false, [this] { RequestLayout(); });
            FLoaded = true;
        }
        WatchFocusWidget();
    }
    FWrittenHead = head;
    if (focused && FWatched)
        FWatched->setFocus();
    // Must follow the new body, as the offsets are counted in its text. It also stores what was
    // written, for ReadSelection to compare with.
    WriteSelection();
    FRendering = false;
    const PMarkupElement selected = FOverlay->Selected();
    // The command that led to this render may have removed the selected element from the model.
    if (selected && !selected->InDocument())
        FOverlay->SetSelected(nullptr);
    RequestLayout();
    // Pictures that load later move what follows them.
    QTimer::singleShot(300, this, [this] { RequestLayout(); });
}

// Asks without waiting. Each request gets the next number, by which LayoutArrived tells a late
// answer from the current one.
void THtmlEditSurface::RequestLayout()
{
    if (FEdit->Document().IsNull())
        return;
    const int sequence = ++FLayoutAsked;
    // The answer can come after this object is gone; the guarded pointer is then null and the
    // answer is dropped.
    QPointer<THtmlEditSurface> self(this);
    FEdit->RunIsolatedScript(QString::fromLatin1(LayoutScript), [self, sequence](const QVariant& Answer) {
        if (self)
            self->LayoutArrived(Answer.toString(), sequence);
    });
}

// Waits for the requests made up to this call, not for those that follow. An answer without a
// usable layout ends the wait too, because LayoutArrived counts it before looking at it.
bool THtmlEditSurface::WaitForLayout()
{
    const int asked = FLayoutAsked;
    return FEdit->WaitUntil([this, asked] { return FLayoutGot >= asked; });
}

// With 5 requests made, answer 4 raises FLayoutGot but is otherwise dropped, as answer 5 will
// describe the page better. An accepted layout is given the zoom, goes to the overlay and is then
// used to check the widths of the target markers.
void THtmlEditSurface::LayoutArrived(const QString& Json, int Sequence)
{
    FLayoutGot = std::max(FLayoutGot, Sequence);
    THtmlOverlayLayout layout;
    if (Sequence < FLayoutAsked || !layout.Read(Json))
        return;
    layout.Zoom = FEdit->ZoomPercent() / 100.0;
    FOverlay->setGeometry(FEdit->rect());
    FOverlay->SetPageLayout(std::move(layout));
    if (!FEdit->AutoTargets() || !FEdit->ShowTargets())
        return;
    // A target's marker is as wide as its behaviour asks for its line.
    bool changed = false;
    for (const auto& behavior : FEdit->Behaviors()) {
        if (!dynamic_cast<TTargetBehavior*>(behavior.get()) || !behavior->Element()->InDocument())
            continue;
        const QRect r = FOverlay->RectOf(behavior->Element());
        if (r.isEmpty())
            continue;
        QSize size;
        // RectOf answers scaled pixels while the style needs CSS pixels, so the height is divided
        // back: 30 at zoom 1.5 asks for a line of 20.
        behavior->DoGetSize(int(r.height() / FOverlay->PageLayout().Zoom), size);
        const QString name = behavior->Element()->getAttribute(QStringLiteral("name"));
        // A name without an entry has the 16 pixels of the general rule in AidStyle. For the same
        // reason a width of 16 removes the entry instead of storing it.
        const int pad = FTargetPads.value(name, 16);
        if (pad != size.width()) {
            if (size.width() == 16)
                FTargetPads.remove(name);
            else
                FTargetPads[name] = size.width();
            changed = true;
        }
    }
    // New widths need a new style in the page, and so another render, whose layout comes back
    // here. This ends once the widths agree with the stored ones. The timer keeps Render from
    // running inside the page's answer.
    if (changed && !FRendering)
        QTimer::singleShot(0, this, [this] { Render(); });
}

// Follows the chain of focus proxies to its last widget. Without a proxy it takes the last child
// that accepts the focus; the overlay accepts none and is never chosen. With no such child
// FWatched becomes null, which Render allows for.
void THtmlEditSurface::WatchFocusWidget()
{
    QWidget* focus = FEdit->focusProxy();
    for (QWidget* w = FEdit->focusProxy(); w; w = w->focusProxy())
        focus = w;
    if (!focus) {
        const auto children = FEdit->findChildren<QWidget*>();
        for (QWidget* child : children)
            if (child->focusPolicy() != Qt::NoFocus)
                focus = child;
    }
    FWatched = focus;
}

// Counts the characters of the text runs between the start of the body and the pointer; tags count
// nothing. With paragraphs "ab" and "cd" and the pointer between c and d, the first run gives 2,
// the second is passed and counted singly to 1, and the answer is 3. A pointer that is not set, or
// a missing body, gives 0.
int THtmlEditSurface::TextOffsetOf(TMarkupDocument& Doc, const TMarkupPointer& Pointer)
{
    const PMarkupElement body = Doc.body();
    if (!body || !Pointer.IsPositioned())
        return 0;
    TMarkupPointer p(&Doc), end(&Doc);
    p.MoveAdjacentToElement(body, ELEM_ADJ_AfterBegin);
    end.MoveAdjacentToElement(body, ELEM_ADJ_BeforeEnd);
    int count = 0;
    while (p.IsLeftOf(Pointer) && p.IsLeftOf(end)) {
        TMarkupContextType context = CONTEXT_TYPE_None;
        QString text;
        const int before = p.Index();
        // A step that does not get further ends the walk; otherwise the loop would never finish.
        if (!p.Right(true, &context, nullptr, &text) || p.Index() <= before)
            break;
        if (context == CONTEXT_TYPE_Text) {
            if (p.IsRightOf(Pointer)) {
                // The pointer lies inside this run.
                TMarkupPointer q(&Doc);
                q.MoveToPointer(Pointer);
                int inside = 0;
                TMarkupPointer r(&Doc);
                r.MoveToPointer(p);
                // The walk has already passed the run, so r goes back to its start and counts
                // characters up to the pointer.
                r.Left(true);
                while (r.IsLeftOf(q) && r.MoveUnit(MOVEUNIT_NEXTCHAR))
                    ++inside;
                return count + inside;
            }
            count += int(text.size());
        }
    }
    return count;
}

// The reverse of TextOffsetOf. An offset between two runs fits both: with "ab" and "cd", offset 2
// means the end of "ab", or the start of "cd" when PreferNext is set. An offset beyond the text
// leaves the pointer at the end of the body. Without a body the pointer is not moved at all.
void THtmlEditSurface::MoveToTextOffset(TMarkupDocument& Doc, TMarkupPointer& Pointer, int Offset, bool PreferNext)
{
    const PMarkupElement body = Doc.body();
    if (!body)
        return;
    TMarkupPointer end(&Doc);
    Pointer.MoveAdjacentToElement(body, ELEM_ADJ_AfterBegin);
    end.MoveAdjacentToElement(body, ELEM_ADJ_BeforeEnd);
    int left = Offset;
    TMarkupPointer lastText(&Doc);
    while (Pointer.IsLeftOf(end)) {
        TMarkupContextType context = CONTEXT_TYPE_None;
        QString text;
        // Only looks at what comes next, without moving, so that the pointer still stands before
        // the run when the offset falls into it.
        if (!Pointer.Right(false, &context, nullptr, &text))
            return;
        if (context == CONTEXT_TYPE_Text) {
            if (left < text.size() || (left == text.size() && left > 0 && !PreferNext)) {
                for (int i = 0; i < left; ++i)
                    Pointer.MoveUnit(MOVEUNIT_NEXTCHAR);
                return;
            }
            left -= int(text.size());
        }
        const int before = Pointer.Index();
        if (!Pointer.Right(true) || Pointer.Index() <= before)
            return;
    }
}

// Brings the page's caret into the model, and has to run before a key changes the model, because
// the engine moves the caret on its own. While an element is selected as a whole, the model's
// selection holds and the page's is ignored.
void THtmlEditSurface::ReadSelection()
{
    if (FControlSelected)
        return;
    THtmlDocument doc = FEdit->Document();
    int start = 0, length = 0;
    if (doc.IsNull() || !doc.SelectionWait(start, length))
        return;
    // Unmoved since the last render: the model's own place is the finer one (an empty
    // paragraph has no text to count).
    if (start == FWrittenStart && length == FWrittenLength)
        return;
    TMarkupDocument& model = *FEdit->MarkupServices();
    TMarkupPointer a(&model), b(&model);
    // A selection that starts where a text run ends starts at the next one, not in the paragraph before.
    MoveToTextOffset(model, a, start, length > 0);
    if (length == 0) {
        model.selection().SetCaret(a);
        return;
    }
    MoveToTextOffset(model, b, start + length);
    model.selection().SelectRange(a, b);
}

// Does nothing while the page is missing or the model has no caret. The offsets are stored exactly
// as sent, since ReadSelection takes a page selection equal to them as unmoved.
void THtmlEditSurface::WriteSelection()
{
    THtmlDocument doc = FEdit->Document();
    if (doc.IsNull())
        return;
    TMarkupDocument& model = *FEdit->MarkupServices();
    if (!model.selection().Caret().IsPositioned())
        return;
    const PMarkupRange range = model.selection().createRange();
    const int a = TextOffsetOf(model, range->Start());
    const int b = TextOffsetOf(model, range->End());
    doc.SetSelection(a, b - a);
    FWrittenStart = a;
    FWrittenLength = b - a;
}

// Letters and digits have the same number in Qt as their key code. The answer 0 means that the key
// is no input for the document, as with the arrow or function keys; KeyPress, KeyRelease and the
// shortcut test in eventFilter rely on it.
int THtmlEditSurface::KeyCodeOf(int QtKey)
{
    if ((QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) || (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9))
        return QtKey;
    switch (QtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Space: return 32;
    // Other characters come as their text; their key code must not read as a command key
    // ('.' is 46, as Delete).
    default: return QtKey > 0x20 && QtKey < 0x100 ? VkProcessKey : 0;
    }
}

// True means the key is used up and the page never sees it; false leaves it to the engine. Editing
// keys go to the model, and the page receives their result when it is rendered.
bool THtmlEditSurface::KeyPress(QKeyEvent* Event)
{
    const int qtKey = Event->key();
    // Home and End alone go by the model's paragraphs and items, so that what is typed next lands
    // where the caret shows.
    if ((qtKey == Qt::Key_Home || qtKey == Qt::Key_End) && !(Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        // The same three steps as for typed text: take over the page's caret, let the control move
        // its own, and show the new place in the page.
        ReadSelection();
        FEdit->KeyEntry(qtKey == Qt::Key_Home ? 36 : 35, Qt::NoModifier, QString());
        WriteSelection();
        return true;
    }
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The engine moves the caret; the model reads it before the next change.
        return false;
    default: break;
    }
    Qt::KeyboardModifiers shift = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Qt reports Shift+Tab as a key of its own, which KeyCodeOf turns into a plain Tab. The Shift
    // is added here so that the control can still tell the two apart.
    if (qtKey == Qt::Key_Backtab)
        shift |= Qt::ShiftModifier;
    const int key = KeyCodeOf(qtKey);
    // Keys without a code are used up here, while the modifier keys pressed alone go on to the
    // page.
    if (key == 0)
        return qtKey != Qt::Key_Shift && qtKey != Qt::Key_Control && qtKey != Qt::Key_Alt && qtKey != Qt::Key_Meta
               ? true : false;
    ReadSelection();
    const bool ctrl = shift & Qt::ControlModifier;
    if (ctrl && !(shift & Qt::ShiftModifier) && (key == 'C' || key == 'X' || key == 'V')) {
        QString html, text;
        if (key == 'V') {
            // HTML is handed over only when the clipboard has it, the plain text in either case.
            // The key is used up even when there is nothing to paste.
            const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
            if (mime)
                FEdit->Paste(mime->hasHtml() ? mime->html() : QString(), mime->text());
            return true;
        }
        if (key == 'C')
            FEdit->Copy(html, text);
        else
            FEdit->Cut(html, text);
        auto* mime = new QMimeData;
        mime->setHtml(html);
        mime->setText(text);
        // The clipboard takes ownership of the data, so it must not be deleted here.
        QGuiApplication::clipboard()->setMimeData(mime);
        return true;
    }
    // With Ctrl, Qt may supply a control character as the text, which must not end up in the
    // document.
    const QString text = ctrl ? QString() : Event->text();
    FEdit->KeyEntry(key, shift, text);
    // The key may have deleted the selected element or changed the kind of selection, so both the
    // flag and the overlay are set anew from the model.
    FControlSelected = FEdit->MarkupServices()->selection().type() == u"Control";
    FOverlay->SetSelected(FControlSelected ? FEdit->GetCurrentElement() : nullptr);
    WriteSelection();
    return true;
}

namespace {

// A target is a link element with a name and no href; a missing href and an empty one count the
// same.
bool IsTarget(const PMarkupElement& Element)
{
    return Element && Element->tagName() == u"A" && !Element->getAttribute(QStringLiteral("name")).isEmpty()
           && Element->getAttribute(QStringLiteral("href")).isEmpty();
}

} // namespace

// Takes a point in the view's pixels and divides it by the zoom for the page: x 150 at 150 percent
// is 100. The script measures the text from the start of the body to the caret position there,
// which is the offset MoveToTextOffset expects, or answers -1 outside the body.
bool THtmlEditSurface::PlaceAt(const QPoint& At, TMarkupPointer& Pointer)
{
    const double zoom = FEdit->ZoomPercent() / 100.0;
    const QString script = QStringLiteral(
        "(function(){var r=document.caretRangeFromPoint(%1,%2);if(!r||!document.body.contains(r.startContainer))return -1;"
        "var q=document.createRange();q.setStart(document.body,0);q.setEnd(r.startContainer,r.startOffset);"
        "return q.toString().length;})()")
                               .arg(At.x() / zoom)
                               .arg(At.y() / zoom);
    const QVariant answer = FEdit->RunIsolatedScriptWait(script);
    if (!answer.isValid() || answer.toInt() < 0)
        return false;
    MoveToTextOffset(*FEdit->MarkupServices(), Pointer, answer.toInt());
    return Pointer.IsPositioned();
}

bool THtmlEditSurface::PointerAtPoint(int X, int Y, TMarkupPointer& Pointer)
{
    return PlaceAt(FEdit->mapFromGlobal(QPoint(X, Y)), Pointer);
}

// True keeps the press from the page. The order matters: handles come first, then a drag of the
// element already selected, and only then is the old selection dropped and a new one looked for. A
// first click therefore selects a picture, and a second press on it can drag it.
bool THtmlEditSurface::MousePress(QMouseEvent* Event)
{
    // A right click asks the control for its menu: the suggestions on a marked word.
    if (Event->button() == Qt::RightButton) {
        FEdit->ContextPopup(FEdit->mapFromGlobal(Event->globalPosition().toPoint()));
        return true;
    }
    if (Event->button() != Qt::LeftButton)
        return false;
    // After the page has placed the caret.
    QTimer::singleShot(0, FEdit, [edit = FEdit] { edit->MouseDown(); });
    const QPoint global = Event->globalPosition().toPoint();
    const QPoint at = FEdit->mapFromGlobal(global);
    // A handle of the selected picture or table starts a resize, when the element allows one.
    const PMarkupElement selected = FControlSelected ? FOverlay->Selected() : nullptr;
    if (THtmlEditOverlay::HasHandles(selected)) {
        const QRect rect = FOverlay->RectOf(selected);
        const int handle = THtmlEditOverlay::HandleAt(rect, at);
        if (handle >= 0) {
            // When the control refuses the resize, FResize stays unset and the mouse moves that
            // follow do nothing. The press is used up all the same, so that the selection remains.
            if (FEdit->BeginResize(selected))
                FResize = {selected, handle, rect, at};
            return true;
        }
    }
    if (selected && (selected->tagName() == u"IMG" || IsTarget(selected)) && FOverlay->RectOf(selected).contains(at)) {
        // Not yet a drag: Moving stays false until the mouse has gone far enough, so a plain click
        // leaves the element where it is.
        FMove = {selected, at, false};
        return true;
    }
    // A click on a picture, button, object, rule or a table's edge selects the element itself.
    FControlSelected = false;
    FOverlay->SetSelected(nullptr);
    const PMarkupElement element = ElementAtPoint(global.x(), global.y());
    // The page answers the innermost element, so a TABLE is found only where no cell or other
    // content lies under the point.
    if (element && (QStringList({"IMG", "BUTTON", "OBJECT", "HR", "TABLE"}).contains(element->tagName()) || IsTarget(element))) {
        FEdit->MarkupServices()->selection().SelectControl(element);
        FControlSelected = true;
        FOverlay->SetSelected(element);
        return true;
    }
    return false;
}

// Sees the events of the whole application and must therefore pass on what is not meant for this
// view. True stops an event, false lets it go on to its widget.
bool THtmlEditSurface::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    if (Watched == FEdit && type == QEvent::Resize && FOverlay) {
        FOverlay->setGeometry(FEdit->rect());
        RequestLayout();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride
        && type != QEvent::InputMethod && type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    // Only what goes to a widget of this view.
    auto* widget = qobject_cast<QWidget*>(Watched);
    // Widgets the engine creates within the view are descendants of the control and pass this
    // test; other windows of the program do not.
    if (!widget || (widget != FEdit && !FEdit->isAncestorOf(widget)))
        return false;
    if (FEdit->BrowseMode())
        return QObject::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::ShortcutOverride: {
        // Keys of the document come before the window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(Event);
        // Accepting a ShortcutOverride makes Qt send the key as an ordinary key press instead of
        // triggering a shortcut. Keys without a code, such as the function keys, and combinations
        // with Alt are left to the window.
        if (KeyCodeOf(key->key()) != 0 && !(key->modifiers() & Qt::AltModifier)) {
            const int k = KeyCodeOf(key->key());
            const bool ctrl = key->modifiers() & Qt::ControlModifier;
            // The window keeps its own menu keys, and Strg+0 … Strg+9 for the font templates.
            if (!(ctrl && (k == 'S' || k == 'W' || k == 'Q' || k == 'E' || k == 'F' || (k >= '0' && k <= '9'))))
                Event->accept();
        }
        return false;
    }
    case QEvent::MouseButtonPress: return MousePress(static_cast<QMouseEvent*>(Event));
    case QEvent::MouseMove: {
        if (FMove.Element) {
            const QPoint at = FEdit->mapFromGlobal(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
            // A distance of 3 and 1 makes 4 and is still a click; 3 and 2 makes 5 and starts the
            // drag. Once started it stays a drag, even if the mouse returns to where it began.
            FMove.Moving = FMove.Moving || (at - FMove.From).manhattanLength() > 4;
            if (FMove.Moving)
                FOverlay->SetDragRect(FOverlay->RectOf(FMove.Element).translated(at - FMove.From));
            return true;
        }
        if (!FResize.Element)
            return false;
        const QPoint at = FEdit->mapFromGlobal(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
        // Reckoned from the rectangle and the point at the press, not from the last step, so that
        // an edge stopped at its limit follows the mouse again as soon as it comes back.
        FOverlay->SetDragRect(THtmlEditOverlay::Resized(FResize.Start, FResize.Handle, at - FResize.From));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (FMove.Element) {
            const TMove move = FMove;
            // Cleared before the drop, so that mouse events during or after it no longer belong to
            // this drag.
            FMove = {};
            FOverlay->SetDragRect(QRect());
            TMarkupPointer place(FEdit->MarkupServices());
            const QPoint at = FEdit->mapFromGlobal(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
            if (move.Moving && PlaceAt(at, place)) {
                FEdit->Drop(move.Element, place);
                // The element stays selected only if it is still part of the document after the
                // drop.
                FControlSelected = move.Element->InDocument();
                FOverlay->SetSelected(FControlSelected ? move.Element : nullptr);
                if (FControlSelected)
                    FEdit->MarkupServices()->selection().SelectControl(move.Element);
            }
            return true;
        }
        if (!FResize.Element)
            return false;
        const QPoint at = FEdit->mapFromGlobal(static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
        const QRect r = THtmlEditOverlay::Resized(FResize.Start, FResize.Handle, at - FResize.From);
        const PMarkupElement element = FResize.Element;
        FResize = {};
        FOverlay->SetDragRect(QRect());
        const double zoom = FOverlay->PageLayout().Zoom > 0 ? FOverlay->PageLayout().Zoom : 1;
        // The control gets the size in CSS pixels: 150 pixels at zoom 1.5 are stored as 100.
        FEdit->EndResize(element, int(std::lround(r.width() / zoom)), int(std::lround(r.height() / zoom)));
        return true;
    }
    case QEvent::KeyPress: return KeyPress(static_cast<QKeyEvent*>(Event));
    case QEvent::KeyRelease: {
        const int key = KeyCodeOf(static_cast<QKeyEvent*>(Event)->key());
        // The page moves the caret with the navigation keys; a pending spelling check follows it.
        static const QMap<int, int> navigation = {{Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
                                                  {Qt::Key_Home, 36},   {Qt::Key_Left, 37},     {Qt::Key_Up, 38},
                                                  {Qt::Key_Right, 39},  {Qt::Key_Down, 40}};
        // Yields 0 for a key that is not in the table, so nav also tells whether this is a
        // navigation key.
        const int nav = navigation.value(static_cast<QKeyEvent*>(Event)->key());
        if (nav && FEdit->SpellCheck() && FEdit->CheckOnMove() && !static_cast<QKeyEvent*>(Event)->isAutoRepeat()) {
            // Runs after the page has handled the key, so that ReadSelection finds the caret at
            // its new place. The release itself goes on to the page.
            QTimer::singleShot(0, FEdit, [this, nav] {
                ReadSelection();
                FEdit->KeyRelease(nav);
            });
            return false;
        }
        if (key && !static_cast<QKeyEvent*>(Event)->isAutoRepeat())
            FEdit->KeyRelease(key);
        // A release is kept from the page when its key has a code, in line with KeyPress, which
        // handles such keys itself.
        return key != 0;
    }
    case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(Event);
        // Text still being composed has no commit string. It is used up without reaching the model
        // or the page, and the finished text is then entered character by character.
        if (!im->commitString().isEmpty()) {
            ReadSelection();
            for (const QChar c : im->commitString())
                FEdit->KeyEntry(c.toUpper().unicode() < 0x100 ? c.toUpper().unicode() : 0x20, Qt::NoModifier, QString(c));
            WriteSelection();
        }
        return true;
    }
    default: return QObject::eventFilter(Watched, Event);
    }
}
