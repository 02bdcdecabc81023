/*
 * Reads numbered pop-up styles and texts from the help file and builds a chosen text as positioned
 * DIV elements inside the live topic document. ShowHtmlPopup stores document, source element and
 * point in the shared Showing; Build then runs at once or, after the style's delay, from the
 * timer. Build measures the content, places the box, adds shadow bars and may start the same timer
 * again for the time-out. Styles must be loaded before texts and freed after them, because each
 * text keeps a plain pointer into the style list.
 */
#include "viewer/PopupStuff.h"

#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "platform/html/HtmlView.h"
#include "viewer/HelpFile.h"
#include "viewer/MacroTypes.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <algorithm>
#include <functional>

// Both lists are null until LoadPopups and again after DonePopups.
TFormPopupStyles* FormPopupStyles = nullptr;
TFormPopupTexte* FormPopupTexte = nullptr;
std::function<void(const THtmlDocument& Document)> OnPopupShown;

namespace {

// One timer for every window's delay and time-out.
QTimer* PopupTimer()
{
    static QTimer* timer = nullptr;
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        // The timer repeats until stopped, so its handlers stop it themselves: DelayedShow
        // directly, the time-out through the hide routine.
        timer->setSingleShot(false);
        // The timer dies with the application object. Clearing the pointer keeps later calls off
        // the deleted timer; they get null, which callers check for.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { timer = nullptr; });
    }
    return timer;
}

// Holds a lambda with a plain pointer to a text, so DonePopups clears it before the texts are
// deleted.
std::function<void()> TimerHandler;

void StopTimer()
{
    if (QTimer* timer = PopupTimer())
        timer->stop();
}

// Replaces whatever was pending: a new delay or time-out cancels the previous one. Interval is in
// milliseconds; without an application object nothing is started.
void StartTimer(int Interval, std::function<void()> Handler)
{
    QTimer* timer = PopupTimer();
    if (!timer)
        return;
    timer->stop();
    // Drops the connection of the previous start; otherwise connections would pile up and the
    // handler would run several times per tick.
    timer->disconnect();
    TimerHandler = std::move(Handler);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (TimerHandler)
            TimerHandler();
    });
    timer->setInterval(Interval);
    timer->start();
}

// What a pop-up being shown remembers.
struct TShowing
{
    THtmlDocument Document;
    THtmlElement Source;
    int X = 4, Y = 4;
};
// Outlives Build on purpose: the time-out and mouseleave handlers hide the box through the
// document kept here. X and Y keep their 4, 4 when no event element is given.
TShowing Showing;

QString PxText(int Value)
{
    return QString::number(Value) + QStringLiteral("px");
}

} // namespace

// Red sits in the lowest byte and CSS wants it first, so the bytes are emitted in reverse; the top
// byte is ignored. Example: 0x00FF8000 becomes #0080ff.
QString PopupCssColor(int32_t WinColor)
{
    const uint32_t c = uint32_t(WinColor);
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xff, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xff, 2, 16, QLatin1Char('0'));
}

// Example across: a box of 200 with shadow 5 at X 700 in a container of 800 would end at 905, so x
// becomes 595. Example down: Y 550 with ContainerTop 50 gives 510; height 100 plus shadow 5 passes
// 600, so y becomes 600 - 105 - 10 = 485.
QPoint PlacePopup(const TPopupPlacement& P)
{
    const int w = P.BoxWidth + P.ShadowX;
    int x = P.X;
    if (P.ContainerWidth < x + w)
        x = P.ContainerWidth - w;
    // Reached when the box is wider than the container too; its left edge then stays visible and
    // the right one runs over.
    if (x < 0)
        x = 4;
    const int h = P.BoxHeight + P.ShadowY;
    int y = P.Y - P.ContainerTop + 10;
    if (P.ContainerHeight < y + h)
        y = P.ContainerHeight - h - 10;
    if (y < 0)
        y = 4;
    // The limits above are tested in the visible area; scrolling is added last because absolute
    // positions count from the start of the scrolled content.
    return {x + P.ScrollLeft, y + P.ScrollTop};
}

// ---------------------------------------------------------------- styles and texts

void TFormPopupStyle::Read(TReader& Reader)
{
    // The values are taken purely by position, so the order of these calls is the stored format.
    // Moving one would shift the fields after it.
    IntID = Reader.ReadInteger();
    Width = Reader.ReadInteger();
    Height = Reader.ReadInteger();
    Timeout = Reader.ReadInteger();
    Delay = Reader.ReadInteger();
    CapColor = Reader.ReadInteger();
    Shadow = Reader.ReadBoolean();
    ShadowColor = Reader.ReadInteger();
    ShadowOpacity = Reader.ReadInteger();
    ShadowX = Reader.ReadInteger();
    ShadowY = Reader.ReadInteger();
    CloseShow = Reader.ReadBoolean();
    CloseText = Reader.ReadString();
    FormatText = Reader.ReadString();
    CaptionFont = Reader.ReadString();
    CloseFont = Reader.ReadString();
    BorderSize = Reader.ReadInteger();
    DeltaX = Reader.ReadInteger();
    DeltaY = Reader.ReadInteger();
}

void TFormPopupStyles::Load(TReader& Reader)
{
    // This destroys the styles that loaded texts point to, so the texts have to be loaded again
    // afterwards.
    FIntIDs.clear();
    FDefault = nullptr;
    // A true flag precedes each style and a false one ends the list.
    while (Reader.ReadBoolean()) {
        auto style = std::make_unique<TFormPopupStyle>();
        style->Read(Reader);
        FIntIDs.push_back(std::move(style));
    }
    // Find searches by halves and needs this order, so the default is looked up only after it.
    // With duplicate numbers the stable sort keeps stream order, and the first one read is found.
    std::stable_sort(FIntIDs.begin(), FIntIDs.end(), [](const auto& a, const auto& b) { return a->IntID < b->IntID; });
    FDefault = Find(0);
}

TFormPopupStyle* TFormPopupStyles::Find(int32_t ID) const
{
    // Stops at the first number not below ID, which may be a larger one, hence the equality test.
    // With 0, 3 and 7 loaded, 5 stops at 7 and gives null.
    const auto it = std::lower_bound(FIntIDs.begin(), FIntIDs.end(), ID,
                                     [](const auto& s, int32_t id) { return s->IntID < id; });
    return it != FIntIDs.end() && (*it)->IntID == ID ? it->get() : nullptr;
}

TFormPopupStyle* TFormPopupStyles::GetStyle(int32_t ID) const
{
    TFormPopupStyle* style = Find(ID);
    return style ? style : FDefault;
}

void TFormPopupText::Read(TReader& Reader, const TFormPopupStyles& Styles)
{
    FIntID = Reader.ReadInteger();
    FTooltip = Reader.ReadBoolean();
    FText = Reader.ReadString();
    // Resolved once, while reading. The style stays owned by Styles, which must therefore outlive
    // this text; null remains possible when no style 0 exists.
    FStyle = Styles.GetStyle(Reader.ReadInteger());
    FTitle = Reader.ReadString();
}

void TFormPopupTexte::Load(TReader& Reader, const TFormPopupStyles& Styles)
{
    FIntIDs.clear();
    while (Reader.ReadBoolean()) {
        auto text = std::make_unique<TFormPopupText>();
        text->Read(Reader, Styles);
        FIntIDs.push_back(std::move(text));
    }
    // Sorted for the binary search in GetText; among equal numbers the first one read wins.
    std::stable_sort(FIntIDs.begin(), FIntIDs.end(), [](const auto& a, const auto& b) { return a->IntID() < b->IntID(); });
}

TFormPopupText* TFormPopupTexte::GetText(int32_t ID) const
{
    const auto it = std::lower_bound(FIntIDs.begin(), FIntIDs.end(), ID,
                                     [](const auto& t, int32_t id) { return t->IntID() < id; });
    return it != FIntIDs.end() && (*it)->IntID() == ID ? it->get() : nullptr;
}

TFormPopupText* TFormPopupTexte::GetText(const QString& Href) const
{
    // An Href without a number therefore finds the text numbered 0, if one was loaded.
    return GetText(StrToIntFirst(Href, 0));
}

bool TFormPopupTexte::ShowHtmlPopup(const THtmlDocument& Document, const QString& HRef, const THtmlEvent* Event) const
{
    TFormPopupText* text = GetText(HRef);
    return text && text->ShowHtmlPopup(Document, Event);
}

void TFormPopupTexte::OnHideHtmlPopups(const THtmlDocument& Document)
{
    // Comes before the null check, so a waiting delay is cancelled even when there is no document.
    // The elements are only hidden here; the next Build removes them.
    StopTimer();
    if (Document.IsNull())
        return;
    // Without waiting: a click that starts a navigation leaves the document busy meanwhile.
    for (const QString& id : {QStringLiteral("DivPopup"), QStringLiteral("DivVShadow"), QStringLiteral("DivHShadow")})
        Document.ById(id, [](const THtmlElement& Element) {
            if (!Element.IsNull())
                Element.SetStyle(QStringLiteral("display"), QStringLiteral("none"));
        });
}

// ---------------------------------------------------------------- showing

bool TFormPopupText::ShowHtmlPopup(const THtmlDocument& Document, const THtmlEvent* Event)
{
    if (Document.IsNull())
        return false;
    // A delay or time-out of the previous pop-up must not fire once Showing describes the new one.
    StopTimer();
    Showing = {};
    Showing.Document = Document;
    THtmlElement source = Event ? Document.Element(Event->TargetHandle) : THtmlElement();
    if (Event && !source.IsNull()) {
        Showing.X = int(Event->ClientPos.x());
        Showing.Y = int(Event->ClientPos.y());
    } else {
        // Without a usable event element the pop-up hangs on "main", or on the body when there is
        // no "main".
        const THtmlElement body = Document.BodyWait();
        if (body.IsNull())
            return false;
        source = Document.ByIdWait(QStringLiteral("main"));
        if (source.IsNull())
            source = body;
    }
    Showing.Source = source;
    // A delay below 1 builds the box before returning. The result is true either way, so it means
    // the request was accepted, not that the box is already visible.
    if (!FStyle || FStyle->Delay < 1)
        Build();
    else
        StartTimer(FStyle->Delay, [this] { DelayedShow(); });
    return true;
}

void TFormPopupText::DelayedShow()
{
    // Has to precede Build, which may start the same timer for the time-out; stopping afterwards
    // would cancel that.
    StopTimer();
    Build();
}

void TFormPopupText::OnHideHtmlPopups()
{
    if (!Showing.Document.IsNull())
        TFormPopupTexte::OnHideHtmlPopups(Showing.Document);
}

void TFormPopupText::Build()
{
    // Stands in when not even a default style exists: no shadow, no time-out, no extra size.
    static const TFormPopupStyle Plain;
    const TFormPopupStyle& s = FStyle ? *FStyle : Plain;
    const THtmlDocument doc = Showing.Document;
    // The reader may have moved to another topic during the delay; nothing is built then.
    if (doc.IsNull() || !doc.IsCurrent() || Showing.Source.IsNull())
        return;
    const int sx = s.Shadow ? s.ShadowX : 0;
    const int sy = s.Shadow ? s.ShadowY : 0;
    const THtmlElementInfo info = Showing.Source.ReadWait();
    // The box goes into the scrolling area, not into the clicked element: the source itself serves
    // only when it is "main" or the body.
    THtmlElement container = Showing.Source;
    if (!(info.Id == u"main" || info.TagName == u"BODY"))
        container = Showing.Source.MainOrBodyWait();
    if (container.IsNull())
        return;

    // Ids must stay unique, or the hide routine could find the old box instead of the new one. The
    // shadows are looked for only when an old box exists.
    if (const THtmlElement old = doc.ByIdWait(QStringLiteral("DivPopup")); !old.IsNull()) {
        old.SetInnerHtml(QString());
        old.Remove();
        for (const QString& id : {QStringLiteral("DivVShadow"), QStringLiteral("DivHShadow")})
            if (const THtmlElement shadow = doc.ByIdWait(id); !shadow.IsNull())
                shadow.Remove();
    }

    const THtmlElement popup = container.CreateElementWait(
        QStringLiteral("DIV"), {{QStringLiteral("id"), QStringLiteral("DivPopup")}},
        QStringLiteral("position:absolute; left:0px; top:0px; ") + s.FormatText, false);
    if (popup.IsNull())
        return;
    // Set after FormatText was applied, so a non-empty PopupColor replaces a background colour
    // given there.
    if (!PopupColor.isEmpty())
        popup.SetStyle(QStringLiteral("background-color"), PopupColor);
    popup.SetStyle(QStringLiteral("display"), QString());
    // Provisional width: it gives title and text room to take their natural width, which is
    // measured below before the box is shrunk to fit.
    popup.SetStyle(QStringLiteral("width"), QStringLiteral("2000px"));
    if (FTooltip)
        popup.Subscribe(QStringLiteral("mouseleave"), false, [this] { OnHideHtmlPopups(); });

    THtmlElement title;
    if (!FTitle.isEmpty()) {
        title = popup.CreateElementWait(QStringLiteral("DIV"), {{QStringLiteral("id"), QStringLiteral("DivTitle")}},
                                        QStringLiteral("position:absolute; left:0px; top:0px; width:auto; height:auto; "
                                                       "padding:2px;"),
                                        false);
        title.SetInnerHtml(QStringLiteral("<FONT style=\"") + s.CaptionFont + QStringLiteral("\">") + FTitle +
                           QStringLiteral("</FONT>"));
        title.SetStyle(QStringLiteral("background-color"), PopupCssColor(s.CapColor));
        title.SetStyle(QStringLiteral("width"), QStringLiteral("auto"));
    }
    const THtmlElement text = popup.CreateElementWait(
        QStringLiteral("DIV"), {{QStringLiteral("id"), QStringLiteral("DivText")}},
        QStringLiteral("position:absolute; left:0px; width:auto; height:auto; padding:2px;"), false);
    text.SetStyle(QStringLiteral("width"), QStringLiteral("auto"));
    // The text is placed directly under the title, so the title is measured first; without one the
    // text starts at 0.
    const int titleHeight = title.IsNull() ? 0 : title.LayoutWait().OffsetSize.height();
    text.SetStyle(QStringLiteral("top"), PxText(titleHeight));
    text.SetInnerHtml(FText);

    QSize textSize = text.LayoutWait().OffsetSize;
    // The narrower part is widened to the other: title 120 and text 200 make the title 200. The
    // text is measured again since a new width can change its size.
    if (!title.IsNull()) {
        const int titleWidth = title.LayoutWait().OffsetSize.width();
        if (textSize.width() > titleWidth)
            title.SetStyle(QStringLiteral("width"), PxText(textSize.width()));
        else
            text.SetStyle(QStringLiteral("width"), PxText(titleWidth));
        textSize = text.LayoutWait().OffsetSize;
    }
    // Example: a text of 200 x 80 under a title of 20 with DeltaX 10 and DeltaY 6 gives a box of
    // 210 x 106.
    const int boxWidth = textSize.width() + s.DeltaX;
    const int boxHeight = titleHeight + textSize.height() + s.DeltaY;
    popup.SetStyle(QStringLiteral("width"), PxText(boxWidth));
    popup.SetStyle(QStringLiteral("height"), PxText(boxHeight));

    const THtmlLayout area = container.LayoutWait();
    // Measured again because borders or padding from FormatText can make the outer size differ
    // from the width and height just set.
    const THtmlLayout laid = popup.LayoutWait();
    TPopupPlacement p;
    p.BoxWidth = laid.OffsetSize.width();
    p.BoxHeight = laid.OffsetSize.height();
    // Taken from the style even when Shadow is off, unlike sx and sy, so the distance to the edges
    // doesn't depend on that switch.
    p.ShadowX = s.ShadowX;
    p.ShadowY = s.ShadowY;
    p.X = Showing.X;
    p.Y = Showing.Y;
    p.ContainerWidth = area.ClientSize.width();
    p.ContainerHeight = area.ClientSize.height();
    p.ContainerTop = area.OffsetTop;
    p.ScrollLeft = area.ScrollLeft;
    p.ScrollTop = area.ScrollTop;
    const QPoint at = PlacePopup(p);
    popup.SetStyle(QStringLiteral("left"), PxText(at.x()));
    popup.SetStyle(QStringLiteral("top"), PxText(at.y()));
    if (!title.IsNull())
        title.SetStyle(QStringLiteral("width"), PxText(p.BoxWidth - s.BorderSize));

    if (s.Shadow) {
        const QString style = QStringLiteral("font-size:1px; position:absolute;");
        const QString color = PopupCssColor(s.ShadowColor);
        const QString filter = QStringLiteral("Alpha(opacity=%1)").arg(s.ShadowOpacity);
        // The old filter text alone leaves the shadow opaque in this engine.
        const QString opacity = QString::number(std::clamp(s.ShadowOpacity, 0, 100) / 100.0);
        // Returns the bar so that the second one can be attached to the first. The ids must match
        // those the hide routine and the next Build look up.
        const auto shade = [&](const THtmlElement& After, const QString& Id, int Left, int Width, int Top, int Height) {
            const THtmlElement bar = After.CreateElementWait(QStringLiteral("DIV"), {{QStringLiteral("id"), Id}}, style, true);
            bar.SetStyle(QStringLiteral("background-color"), color);
            bar.SetStyle(QStringLiteral("filter"), filter);
            bar.SetStyle(QStringLiteral("opacity"), opacity);
            bar.SetStyle(QStringLiteral("left"), PxText(Left));
            bar.SetStyle(QStringLiteral("width"), PxText(Width));
            bar.SetStyle(QStringLiteral("top"), PxText(Top));
            bar.SetStyle(QStringLiteral("height"), PxText(Height));
            bar.SetStyle(QStringLiteral("display"), QString());
            return bar;
        };
        // Example: a 210 x 106 box at 100, 50 with offsets of 4 gets a right bar at 310, 54 of 4 x
        // 102 and a bottom bar at 104, 156 of 210 x 4. They meet without overlapping, so the
        // translucent corner isn't darker.
        const THtmlElement v = shade(popup, QStringLiteral("DivVShadow"), at.x() + p.BoxWidth, sx, at.y() + sy,
                                     p.BoxHeight - sy);
        shade(v, QStringLiteral("DivHShadow"), at.x() + sx, p.BoxWidth, at.y() + p.BoxHeight, sy);
    }
    // The time-out counts from the finished box, not from the click. At 0 or below the box stays
    // until something hides it.
    if (s.Timeout > 0)
        StartTimer(s.Timeout, [this] { OnHideHtmlPopups(); });
    // Only the element is released; the document is still needed for hiding.
    Showing.Source = {};
    if (OnPopupShown)
        OnPopupShown(doc);
}

// ---------------------------------------------------------------- loading

void LoadPopups()
{
    // Makes a repeated load start afresh and frees the former lists.
    DonePopups();
    FormPopupStyles = new TFormPopupStyles();
    FormPopupTexte = new TFormPopupTexte();
    // Leaves both lists created but empty, so lookups simply find nothing.
    if (!HelpFile || !HelpFile->HasMember(QStringLiteral("Popups.data")))
        return;
    const std::unique_ptr<QBuffer> stream = HelpFile->GetData(QStringLiteral("Popups"));
    if (!stream)
        ThrowStreamReadError();
    // One reader serves both lists: the styles come first in the stream and the texts continue
    // where they end.
    TReader reader(stream.get(), 2048);
    FormPopupStyles->Load(reader);
    FormPopupTexte->Load(reader, *FormPopupStyles);
}

void DonePopups()
{
    // The order matters: the timer's handler points to a text and the texts point to styles, so
    // each user goes before what it uses.
    StopTimer();
    TimerHandler = nullptr;
    Showing = {};
    delete FormPopupTexte;
    FormPopupTexte = nullptr;
    delete FormPopupStyles;
    FormPopupStyles = nullptr;
}

bool PopupTimerActive()
{
    const QTimer* timer = PopupTimer();
    return timer && timer->isActive();
}
