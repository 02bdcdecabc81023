// The element passes of the HTML control in edit mode: behaviours on sections, tables, targets and
// images, locked buttons, objects and rules, and the paragraph marks.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/HtmlBehaviors.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCursor>

#include <algorithm>

#include <set>

// The site carries the behaviour as a raw pointer, which FBehaviors keeps valid by sharing
// ownership. Init gets the site before the behaviour joins the list, so painting meets only
// initialised ones.
void TPelHTMLEdit::AttachBehavior(const std::shared_ptr<TCustomBehavior>& Behavior)
{
    const auto site = std::make_shared<TBehaviorSite>();
    site->Element = Behavior->Element();
    site->Behavior = Behavior.get();
    Behavior->Init(site);
    FBehaviors.push_back(Behavior);
}

// The key is the element's address plus the event name, so setting a handler again replaces the
// old one. The element passes can therefore run repeatedly without an event firing twice.
void TPelHTMLEdit::SetElementHandler(const PMarkupElement& Element, const QString& Event, TObjectProcedure Handler)
{
    FElementHandlers[{Element.get(), Event}] = std::make_shared<TEventObject>(std::move(Handler));
}

// The result tells whether there was a handler, not what it decided. A handler refuses by setting
// FEventReturnValue to false, which the caller reads afterwards. FEventSource holds the element
// just for the length of the call, so work that runs later needs its own copy.
bool TPelHTMLEdit::FireElementEvent(const PMarkupElement& Element, const QString& Event)
{
    const auto it = FElementHandlers.find({Element.get(), Event});
    if (it == FElementHandlers.end())
        return false;
    FEventSource = Element;
    FEventReturnValue = true;
    it->second->Invoke(0);
    FEventSource.reset();
    return true;
}

void TPelHTMLEdit::AddImageBehavior(const PMarkupElement& Image)
{
    // The behaviour does no drawing of its own here: it passes the image on to OnDrawImage, if one
    // is set.
    AttachBehavior(std::make_shared<THtmlImageBehavior>(Image, [this](THtmlImageBehavior* Sender, QPainter*, const QRect&) {
        if (OnDrawImage)
            OnDrawImage(this, Sender->Element());
    }));
    SetElementHandler(Image, QStringLiteral("ondragend"), [this] { ElementDragEnd(); });
    SetElementHandler(Image, QStringLiteral("onresizestart"), [this] { ImageResizeStart(); });
    SetElementHandler(Image, QStringLiteral("onresizeend"), [this] { ImageResizeEnd(); });
}

void TPelHTMLEdit::AddSectionBehavior(const PMarkupElement& Section)
{
    Section->setContentEditable(QStringLiteral("true"));
    AttachBehavior(std::make_shared<TSectionBehavior>(Section, [](TCustomBehavior*, bool& Show) { Show = true; }));
}

void TPelHTMLEdit::AddZeroBorderTable(const PMarkupElement& Table)
{
    // The flag is read at each draw, so switching the borders on or off needs a repaint but no new
    // behaviours.
    const THtmlBehaviorDraw draw = [this](TCustomBehavior*, bool& Show) { Show = FShowZeroBorders; };
    const TBorderStyleQuery border = [this](const PMarkupElement& Element) { return BorderStyleOf(Element); };
    AttachBehavior(std::make_shared<TTableBehavior>(Table, draw, border));
    for (const PMarkupElement& cell : Table->getElementsByTagName(QStringLiteral("TD")))
        AttachBehavior(std::make_shared<TTableBehavior>(cell, draw, border));
}

QString TPelHTMLEdit::BorderStyleOf(const PMarkupElement& Element)
{
    if (FLayout)
        return FLayout->ComputedStyle(Element, QStringLiteral("border-style"));
    // Without a layout: the inline style, else a table or cell without a border attribute has none.
    const QString inline_ = Element->style().Get(QStringLiteral("border-style"));
    if (!inline_.isEmpty())
        return inline_;
    // toInt gives 0 for a missing or non-numeric attribute, so such a table has no border. With
    // border="1" the table is "outset" and its cells, through the loop below, are "inset".
    if (Element->tagName() == u"TABLE")
        return Element->getAttribute(QStringLiteral("border")).toInt() > 0 ? QStringLiteral("outset") : QStringLiteral("none");
    // The nearest enclosing table decides, so a cell of a nested table ignores the border of the
    // outer one.
    for (PMarkupElement e = Element->parentElement(); e; e = e->parentElement())
        if (e->tagName() == u"TABLE")
            return e->getAttribute(QStringLiteral("border")).toInt() > 0 ? QStringLiteral("inset") : QStringLiteral("none");
    return QStringLiteral("none");
}

// Does nothing in browse mode. Sections, objects, images, rules and paragraph marks are handled on
// every run, whereas targets, zero-border tables and spelling depend on their flags.
void TPelHTMLEdit::UpdateBehaviors()
{
    if (FBrowseMode)
        return;
    UpdateSectionBehaviors();
    UpdateObjectElements();
    UpdateImages();
    UpdateHRElements();
    ShowParaGlyphs(FShowParaBr);
    if (FAutoTargets)
        UpdateTargets();
    if (FAutoZeroBorders)
        UpdateZeroBorderTables();
    // The spelling pass runs after the current event.
    if (FSpellCheck)
        QTimer::singleShot(0, this, [this] { SpellCheckMessage(); });
}

void TPelHTMLEdit::UpdateSectionBehaviors()
{
    // A prefix test, case-sensitive: "section" and "section2" both match, "Section" does not.
    for (const PMarkupElement& div : FMarkup->getElementsByTagName(QStringLiteral("DIV")))
        if (div->className().startsWith(u"section"))
            AddSectionBehavior(div);
}

void TPelHTMLEdit::UpdateZeroBorderTables()
{
    for (const PMarkupElement& table : FMarkup->getElementsByTagName(QStringLiteral("TABLE")))
        AddZeroBorderTable(table);
}

void TPelHTMLEdit::UpdateObjectElements()
{
    for (const PMarkupElement& button : FMarkup->getElementsByTagName(QStringLiteral("BUTTON"))) {
        // Buttons are locked in two ways: their content can't be edited, and a resize is refused
        // by the handler.
        button->setContentEditable(QStringLiteral("false"));
        SetElementHandler(button, QStringLiteral("onresizestart"), [this] { CancelResize(); });
    }
    for (const PMarkupElement& object : FMarkup->getElementsByTagName(QStringLiteral("OBJECT"))) {
        SetElementHandler(object, QStringLiteral("ondblclick"), [this] {
            if (OnDblClick)
                OnDblClick(this);
        });
        SetElementHandler(object, QStringLiteral("onresizestart"), [this] { CancelResize(); });
    }
}

void TPelHTMLEdit::UpdateHRElements()
{
    for (const PMarkupElement& hr : FMarkup->getElementsByTagName(QStringLiteral("HR"))) {
        hr->setContentEditable(QStringLiteral("false"));
        SetElementHandler(hr, QStringLiteral("onresizestart"), [this] { CancelResize(); });
    }
}

void TPelHTMLEdit::UpdateImages()
{
    for (const PMarkupElement& img : FMarkup->getElementsByTagName(QStringLiteral("IMG"))) {
        img->setContentEditable(QStringLiteral("true"));
        // Images with an id get the full behaviour, with drawing, drag and resize handlers. The
        // others get the resize handlers alone, so dragging one of them does not start a later
        // pass.
        if (!FBrowseMode && !img->id().isEmpty()) {
            AddImageBehavior(img);
            continue;
        }
        SetElementHandler(img, QStringLiteral("onresizestart"), [this] { ImageResizeStart(); });
        SetElementHandler(img, QStringLiteral("onresizeend"), [this] { ImageResizeEnd(); });
    }
}

void TPelHTMLEdit::ImageResizeStart()
{
    // Images share the resize events of tables. Without a listener the resize is allowed, and only
    // a refusal is written, because FireElementEvent has already set the return value to true.
    bool allowed = true;
    if (OnTableResizeStart)
        OnTableResizeStart(this, FEventSource, allowed);
    if (!allowed)
        FEventReturnValue = false;
}

void TPelHTMLEdit::ImageResizeEnd()
{
    if (OnTableResizeEnd)
        OnTableResizeEnd(this, FEventSource);
}

// Takes effect only while an event is being fired: BeginResize reads the flag right after the
// handler returns.
void TPelHTMLEdit::CancelResize()
{
    FEventReturnValue = false;
}

bool TPelHTMLEdit::ResizeElement(const PMarkupElement& Element, int Width, int Height)
{
    if (!BeginResize(Element))
        return false;
    EndResize(Element, Width, Height);
    return true;
}

// An element without a handler may be resized. For a rule the handler runs and sets the return
// value to false, so the result is false. The order of the two tests matters: the flag is read
// only after a handler ran, never as a leftover of an earlier event.
bool TPelHTMLEdit::BeginResize(const PMarkupElement& Element)
{
    return Element && !(FireElementEvent(Element, QStringLiteral("onresizestart")) && !FEventReturnValue);
}

void TPelHTMLEdit::EndResize(const PMarkupElement& Element, int Width, int Height)
{
    // The element can have left the document since the resize began.
    if (!Element || !Element->InDocument())
        return;
    RunCommand([&] {
        // Sizes below 1 become 1, so a drag past the opposite edge, say to -5, still leaves
        // something visible to grab.
        Element->setAttribute(QStringLiteral("width"), QString::number(std::max(1, Width)));
        Element->setAttribute(QStringLiteral("height"), QString::number(std::max(1, Height)));
    });
    // Fired after the command, so that listeners see the new size.
    FireElementEvent(Element, QStringLiteral("onresizeend"));
}

void TPelHTMLEdit::ElementDragEnd()
{
    // Copied into a local, and only the number of the pass goes into the timer, since FEventSource
    // is cleared as soon as the handler returns.
    const PMarkupElement source = FEventSource;
    if (!source)
        return;
    int pass = 0;
    if (source->tagName() == u"A" && source->getAttribute(QStringLiteral("href")).isEmpty())
        pass = 2;
    else if (source->tagName() == u"IMG")
        pass = 52;
    if (pass)
        // Runs once the drag has finished.
        QTimer::singleShot(0, this, [this, pass] { UpdateElements(pass); });
}

// Draws again after any pass, even for a number that matches neither branch.
void TPelHTMLEdit::UpdateElements(int Pass)
{
    if (Pass == 2)
        UpdateZeroBorderTables();
    else if (Pass == 52)
        UpdateImages();
    Render();
}

// Builds one record per tag. Each starts with "%%", the tag and "^^", and ends with the "**" that
// closes the common fields. ExecGlyphCommand splits the text by these marks, so the two have to
// change together.
QString TPelHTMLEdit::BuildParaGlyphTable() const
{
    const QString x = QCoreApplication::applicationFilePath();
    const QString fields = QStringLiteral("^^%%3^^%%3^^%%4^^%%7^^%%12^^%%7^^%%12^^**");
    return QStringLiteral("%%p^^%%res://") + x + QStringLiteral("/GIFS/GIF_PARA^^%%1") + fields
           + QStringLiteral("%%pre^^%%res://") + x + QStringLiteral("/GIFS/GIF_PARA^^%%1") + fields
           + QStringLiteral("%%br^^%%res://") + x + QStringLiteral("/GIFS/GIF_BR^^%%0") + fields;
}

void TPelHTMLEdit::ShowParaGlyphs(bool Show)
{
    if (!FMarkup->documentElement())
        return;
    if (Show)
        ExecGlyphCommand(IDM_REPLACEGLYPHCONTENTS, BuildParaGlyphTable());
    else
        ExecGlyphCommand(IDM_EMPTYGLYPHTABLE, QString());
}

void TPelHTMLEdit::ExecGlyphCommand(int Command, const QString& Table)
{
    // The glyph table names which tags show a mark; the overlay paints them.
    FGlyphTags.clear();
    // The tag lies between the leading "%%" and the first "^^": in "%%br^^" that mark is at 4, so
    // two characters from position 2 give "BR". The other command leaves the list empty, which
    // hides all marks.
    if (Command == IDM_REPLACEGLYPHCONTENTS)
        for (const QString& entry : Table.split(QStringLiteral("**"), Qt::SkipEmptyParts))
            if (entry.startsWith(QStringLiteral("%%")))
                FGlyphTags << entry.mid(2, entry.indexOf(QStringLiteral("^^")) - 2).toUpper();
    Render();
}

void TPelHTMLEdit::SetCursorOverride(bool Override)
{
    if (FCursorOverride == Override)
        return;
    FCursorOverride = Override;
    Render();
}

QCursor TPelHTMLEdit::Cursor() const
{
    return cursor();
}

void TPelHTMLEdit::SetCursor(const QCursor& Value)
{
    // Any shape but the arrow overrides the cursor of the page, and setting the arrow ends the
    // override.
    if (FMarkup->documentElement())
        SetCursorOverride(Value.shape() != Qt::ArrowCursor);
    setCursor(Value);
    // The page shows the new shape at once.
    if (FCursorOverride)
        Render();
}

void TPelHTMLEdit::PaintBehaviors(QPainter* Painter, const std::function<QRect(const PMarkupElement&)>& RectOf)
{
    // Behaviours attached twice to one element paint once.
    std::set<std::pair<TMarkupElement*, const std::type_info*>> painted;
    for (const auto& behavior : FBehaviors) {
        const PMarkupElement& element = behavior->Element();
        // Behaviours stay in the list after their element has left the document, so they are
        // skipped here.
        if (!element || !element->InDocument())
            continue;
        // The key holds the element and the dynamic type of the behaviour. Different kinds on one
        // element all paint, but of the same kind only the one attached first does, as when
        // UpdateZeroBorderTables has run again after a drag.
        if (!painted.insert({element.get(), &typeid(*behavior)}).second)
            continue;
        const QRect rect = RectOf(element);
        if (rect.isEmpty())
            continue;
        THtmlPainterInfo info;
        behavior->DoGetPainterInfo(info);
        // The behaviour may paint outside its element by the margins it asks for.
        behavior->Draw(Painter, rect.marginsAdded(info.Expand));
    }
}
