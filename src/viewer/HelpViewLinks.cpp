// The help window's link actions: wiring the topic document's links, areas and buttons, and
// what a link, pop-up link or button does.
#include "viewer/HelpViewFrm.h"

#include "foundation/StringList.h"
#include "viewer/ButtonStuff.h"
#include "viewer/HelpViewServices.h"
#include "viewer/LinkActions.h"
#include "viewer/LinkMarkers.h"
#include "viewer/LinkStuff.h"
#include "viewer/Main.h"
#include "viewer/MacroStuff.h"
#include "viewer/PopupStuff.h"
#include "viewer/SelectTopicDlg.h"
#include "viewer/TopicStuff.h"
#include "viewer/WindowFormClass.h"
#include "viewer/WindowStuff.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <map>
#include <set>

// InstallLinkActions fills these hooks. The callers below test each one before calling it, so a
// click on a link made before the installation simply does nothing. A new caller must make the
// same test.
TLinkActionHooks LinkActionHooks;

namespace {

// The handlers attached to the elements of one window's document, so that wiring again after
// a pop-up adds only what is new.
struct TWired
{
    // The document that Events belongs to; FirstTime compares it to notice that the window has
    // loaded another one.
    THtmlDocument Document;
    // Pairs of element handle and event name, valid only for the Document above.
    std::set<std::pair<int, QString>> Events;
};
// Keyed by window address. The entry is made on the first wiring and erased when the window is
// destroyed, so a later window at the same address cannot inherit old handles. OnPopupShown also
// searches this map to find the window that owns a document.
std::map<const TFrmHelpView*, TWired> Wired;

// One handler per element and event: the bridge calls every handler of an element's event
// for each of its listeners, so a second subscription would run both twice.
bool FirstTime(const TFrmHelpView* View, const THtmlDocument& Document, const THtmlElement& Element,
               const QString& Event)
{
    // Inserts only when the window has no entry yet, so the destroyed connection below is made
    // once per window however often it is wired.
    const auto [at, added] = Wired.try_emplace(View);
    if (added)
        QObject::connect(View, &QObject::destroyed, [View] { Wired.erase(View); });
    TWired& wired = at->second;
    // Handles recorded for the previous document say nothing about elements of the new one.
    // Without the clear, a new element with a reused handle would be taken for wired and stay
    // dead.
    if (!(wired.Document == Document)) {
        wired.Document = Document;
        wired.Events.clear();
    }
    // The insert succeeds only for a new pair. A button with an id starting "Btn" and a name such
    // as "xxP1" is asked about by both WireLinks and WirePopups; the second request gets false and
    // adds no handler.
    return wired.Events.insert({Element.Handle(), Event}).second;
}

// Returns the window that now shows the topic, which need not be Sender, or null when nothing was
// shown. Callers must make any jump to an anchor in the returned window. Null and NoTopic both
// count as no topic, so a cancelled choice can be passed straight in.
TFrmHelpView* ShowLinkTopic(TFrmHelpView* Sender, TTopic* Topic)
{
    if (!Topic || Topic == NoTopic || !LinkActionHooks.ShowTopic)
        return nullptr;
    return LinkActionHooks.ShowTopic(Sender, Topic);
}

void NoKeywords()
{
    if (LinkActionHooks.NoKeywords)
        LinkActionHooks.NoKeywords();
}

} // namespace

void ExecMacroLink(TFrmHelpView* Sender, const QString& MacroID)
{
    // A successful macro ends here. A missing macro table and a failed call both lead to the
    // message, which needs the main window; without one the failure is silent.
    if (Macros && Macros->ExecMacro(Sender, MacroID))
        return;
    if (FrmMain)
        FrmMain->ShowMessage(FrmMain->MsgMacroError,
                             {QStringLiteral("Makro #") + MacroID, QStringLiteral("Unbekanntes Makro!"), QString()});
}

void InstallLinkActions(THelpViewServices& Services)
{
    LinkActionHooks.ShowTopic = [](TFrmHelpView* Sender, TTopic* Topic) -> TFrmHelpView* {
        // With no main window the topic opens in the window that was clicked.
        if (!FrmMain)
            return Sender->ShowTopic(Topic, true) ? Sender : nullptr;
        if (!FrmMain->ShowTopic(Topic, true))
            return nullptr;
        // The main window may have put the topic into a window of another class, so the active
        // class is asked for its help window after the topic is shown. Sender is the answer only
        // when that class is not a TWinFormClass.
        auto* winClass = dynamic_cast<TWinFormClass*>(FrmMain->AktWinClass());
        return winClass ? winClass->FrmHelpView() : Sender;
    };
    LinkActionHooks.NoKeywords = [] {
        if (FrmMain)
            FrmMain->ShowMessage(FrmMain->MsgLinkNoKeywords, {});
    };
    // QMenu::popup returns at once while the menu is still open, so the menu and whatever its
    // actions use must outlive the call.
    LinkActionHooks.PopupMenu = [](QMenu* Menu) { Menu->popup(QCursor::pos()); };
    LinkActionHooks.ShowHtmlPopup = [](TFrmHelpView*, const THtmlDocument& Document, const QString& Marker,
                                       const THtmlEvent* Event) {
        if (FormPopupTexte)
            FormPopupTexte->ShowHtmlPopup(Document, Marker, Event);
    };
    LinkActionHooks.HideHtmlPopups = [](const THtmlDocument& Document) { TFormPopupTexte::OnHideHtmlPopups(Document); };
    // Handlers for links inside a pop-up can only be attached once its elements exist. The owner
    // is found by its document, so only a window that FirstTime has already recorded is reached.
    // Wiring runs over the whole document again, and FirstTime lets just the new elements through.
    OnPopupShown = [](const THtmlDocument& Document) {
        for (const auto& [view, wired] : Wired)
            if (wired.Document == Document) {
                // The map's key is a const pointer, while wiring changes the window.
                auto* window = const_cast<TFrmHelpView*>(view);
                window->WireLinks();
                window->WirePopups();
                // Leaving right after the wiring means the loop never continues over a map that
                // the wiring may have touched.
                return;
            }
    };
    Services.WireLinks = [](TFrmHelpView* Window) { Window->WireLinks(); };
    Services.WirePopups = [](TFrmHelpView* Window) { Window->WirePopups(); };
    Services.HidePopups = [](TFrmHelpView* Window) { Window->HidePopups(); };
}

// ---------------------------------------------------------------- wiring

void TFrmHelpView::WireLinks()
{
    // Topic documents are only ever replaced through ShowTopic.
    FZamTopic->OnBeforeNavigate = [](TPelHTMLEdit*, const QString&, const QVariant&, const QString&, bool& Cancel) {
        Cancel = true;
    };
    // The navigation handler above is set before this test, so it is in force even while no
    // document is loaded.
    if (FDocument2.IsNull())
        return;
    for (const QString& tag : {QStringLiteral("A"), QStringLiteral("AREA")}) {
        for (const THtmlElement& element : FDocument2.ByTagWait(tag)) {
            const QString address = element.AttributeWait(QStringLiteral("href"));
            switch (LinkWiring(address)) {
            case TLinkWiring::None:
                break;
            case TLinkWiring::Click:
                // This runs on every pass, outside the FirstTime test, and touches only links
                // whose wired form differs from the present address. The target is emptied along
                // with the rewrite.
                if (WiredLinkAddress(address) != address) {
                    element.SetAttribute(QStringLiteral("href"), WiredLinkAddress(address));
                    element.SetAttribute(QStringLiteral("target"), QString());
                }
                if (FirstTime(this, FDocument2, element, QStringLiteral("click")))
                    element.Subscribe(QStringLiteral("click"), THtmlLinkRules::Links, [this](const THtmlEvent& Event) {
                        LinkClick(Event);
                        PopupLinkEvent(Event);
                    });
                break;
            case TLinkWiring::Hover:
                // Mouse entry shows the text (WirePopups); leaving hides it.
                if (FirstTime(this, FDocument2, element, QStringLiteral("mouseleave")))
                    element.Subscribe(QStringLiteral("mouseleave"), THtmlLinkRules::Links,
                                      [this](const THtmlEvent&) { HidePopups(); });
                break;
            }
        }
    }
    for (const THtmlElement& button : FDocument2.ByTagWait(QStringLiteral("BUTTON"))) {
        // The comparison is case-sensitive: "Btn7" is wired here, "btn7" is not.
        if (!button.AttributeWait(QStringLiteral("id")).startsWith(QStringLiteral("Btn")))
            continue;
        if (FirstTime(this, FDocument2, button, QStringLiteral("click")))
            button.Subscribe(QStringLiteral("click"), THtmlLinkRules::LinksAndButtons, [this](const THtmlEvent& Event) {
                UserButtonClick(Event);
                PopupLinkEvent(Event);
            });
    }
}

void TFrmHelpView::WirePopups()
{
    if (FDocument2.IsNull())
        return;
    for (const QString& tag : {QStringLiteral("A"), QStringLiteral("AREA")}) {
        for (const THtmlElement& element : FDocument2.ByTagWait(tag)) {
            const QString marker = FindLinkMarker(element.AttributeWait(QStringLiteral("href")));
            // A marker needs a second character "#" to count. With "p#12" the letter is raised to
            // P and a click opens the pop-up; with "T#5" it is mouse entry; any other letter
            // leaves the event empty and nothing is attached.
            if (marker.size() < 2 || marker[1] != u'#')
                continue;
            const QChar letter = marker[0].toUpper();
            const QString event = letter == u'P' ? QStringLiteral("click")
                                  : letter == u'T' ? QStringLiteral("mouseenter")
                                                   : QString();
            if (!event.isEmpty() && FirstTime(this, FDocument2, element, event))
                element.Subscribe(event, THtmlLinkRules::Links, [this](const THtmlEvent& Event) {
                    LinkClick(Event);
                    PopupLinkEvent(Event);
                });
        }
    }
    for (const THtmlElement& button : FDocument2.ByTagWait(QStringLiteral("BUTTON"))) {
        const QString name = button.AttributeWait(QStringLiteral("name"));
        // The length test protects the index. Unlike the link letters, this P is not case-folded,
        // so a lower-case p in third place is passed over.
        if (name.size() >= 3 && name[2] == u'P' && FirstTime(this, FDocument2, button, QStringLiteral("click")))
            button.Subscribe(QStringLiteral("click"), THtmlLinkRules::LinksAndButtons, [this](const THtmlEvent& Event) {
                UserButtonClick(Event);
                PopupLinkEvent(Event);
            });
    }
}

void TFrmHelpView::HidePopups()
{
    if (LinkActionHooks.HideHtmlPopups && !FDocument2.IsNull())
        LinkActionHooks.HideHtmlPopups(FDocument2);
}

// ---------------------------------------------------------------- events

void TFrmHelpView::LinkClick(const THtmlEvent& Event)
{
    if (Event.HasAddress)
        LinkAction(Event.Address);
}

// The result tells whether the address was of a known kind, not whether something was shown: a
// topic number that finds nothing still gives true.
bool TFrmHelpView::LinkAction(const QString& Address)
{
    const TLinkAction action = ParseLinkAddress(Address);
    switch (action.Kind) {
    case TLinkActionKind::JumpInTopic:
        JumpToTarget(action.Target);
        return true;
    case TLinkActionKind::AorKLink:
        // With no current topic the link is null, and SelectTopic answers that with the
        // no-keywords message. The type of the pointer picks the overload.
        SelectTopic(FAktTopic ? FAktTopic->AorKLinks().FindLink(action.Number) : nullptr);
        return true;
    case TLinkActionKind::RelTopics:
        SelectTopic(FAktTopic ? FAktTopic->RelTopicsLinks().FindLink(action.Number) : nullptr);
        return true;
    case TLinkActionKind::ShowTopic: {
        TFrmHelpView* shown = ShowLinkTopic(this, Topics ? Topics->GetTopic(action.Number) : nullptr);
        // The jump goes to the window that received the topic, not necessarily this one.
        if (shown && !action.Target.isEmpty())
            shown->JumpToTarget(action.Target);
        return true;
    }
    case TLinkActionKind::Macro:
        ExecMacroLink(this, action.MacroID);
        return true;
    case TLinkActionKind::External:
        OpenHelpAddress(action.Address);
        return true;
    default:
        return false;
    }
}

void TFrmHelpView::PopupLinkEvent(const THtmlEvent& Event)
{
    // The address wins; the button's name is used only when the event has no address and its
    // target is a BUTTON. Anything else gives an empty text.
    const QString text = Event.HasAddress ? Event.Address : Event.TargetTag == u"BUTTON" ? Event.ButtonName : QString();
    const QString marker = FindLinkMarker(text);
    if (marker.isEmpty())
        return;
    const QChar letter = marker[0].toUpper();
    // The click handlers call this for ordinary links as well, so markers with other letters must
    // drop out here.
    if (letter != u'P' && letter != u'T')
        return;
    // The pop-up's own links get their handlers once it is built (OnPopupShown).
    if (LinkActionHooks.ShowHtmlPopup)
        LinkActionHooks.ShowHtmlPopup(this, FDocument2, marker, &Event);
}

void TFrmHelpView::UserButtonClick(const THtmlEvent& Event)
{
    // An id without an entry, like a missing table, leaves the click without effect.
    const TBtnInfo* info = BtnInfos ? BtnInfos->GetInfo(Event.ButtonId) : nullptr;
    if (!info)
        return;
    switch (info->ActionKind()) {
    case bakTopic: {
        const TLinkTopic* link = info->LinkTopic();
        TFrmHelpView* shown = ShowLinkTopic(this, link->Topic());
        if (shown && link->Target() && !link->Target()->Name().isEmpty())
            shown->JumpToTarget(link->Target()->Name());
        break;
    }
    // Both kinds carry the same link type and differ only in the keywords behind it, so one call
    // serves them.
    case bakKLink:
    case bakALink:
        SelectTopic(info->AorKLink());
        break;
    case bakRelTopics:
        SelectTopic(info->RelTopics());
        break;
    case bakMacro:
        info->MacroCalls()->ExecMacros(this);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- offering topics

bool TFrmHelpView::SelectTopic(const TAorKLink* Link)
{
    // A null link counts as handled once the message is out, hence true.
    if (!Link) {
        NoKeywords();
        return true;
    }
    if (Link->Keywords().Count() > 0) {
        if (Link->AsMenu()) {
            AorKLinkMenu(Link);
        } else {
            TStringList items;
            // The list is filled only to learn whether any topic stands behind the keywords; the
            // dialog is given the link itself. Keywords without topics thus bring the message
            // instead of an empty dialog.
            Link->Keywords().FillTopics(items, true);
            if (items.Count() == 0)
                NoKeywords();
            else
                ShowLinkTopic(this, DlgSelectTopic()->Execute(Link));
        }
        return true;
    }
    // Without keywords the message comes first, then the default topic if there is one. The result
    // is false even when that topic is shown.
    NoKeywords();
    ShowLinkTopic(this, Link->DefaultTopic());
    return false;
}

bool TFrmHelpView::SelectTopic(const TRelTopicsLink* Link)
{
    if (Link && Link->Topics().Count() > 0) {
        if (Link->AsMenu())
            RelTopicsMenu(Link);
        else
            ShowLinkTopic(this, DlgSelectTopic()->Execute(Link));
        return true;
    }
    NoKeywords();
    // A missing link gives true, as in the other overload; a link with no topics gives false.
    return !Link;
}

namespace {

// Common end of both menu paths. With one item and ShowOne false the topic opens directly; with
// ShowOne true the same item appears as a one-line menu. Items must hold TTopic pointers as their
// objects, since they are cast unchecked.
void OfferTopics(TFrmHelpView* View, TStringList& Items, bool ShowOne)
{
    if (Items.Count() == 0)
        NoKeywords();
    else if (Items.Count() == 1 && !ShowOne)
        ShowLinkTopic(View, static_cast<TTopic*>(Items.Objects(0)));
    else
        View->PopupTopicMenu(Items);
}

} // namespace

void TFrmHelpView::AorKLinkMenu(const TAorKLink* Link)
{
    // Link must not be null here; SelectTopic has tested it before calling.
    TStringList items;
    Link->Keywords().FillTopics(items, true);
    OfferTopics(this, items, Link->ShowOne());
}

void TFrmHelpView::RelTopicsMenu(const TRelTopicsLink* Link)
{
    TStringList items;
    Link->Topics().FillTopics(items);
    OfferTopics(this, items, Link->ShowOne());
}

QMenu* TFrmHelpView::PMSelectTopic()
{
    // The window is the parent and deletes the menu, which is kept and refilled for each offer.
    if (!FPMSelectTopic)
        FPMSelectTopic = new QMenu(this);
    return FPMSelectTopic;
}

void TFrmHelpView::PopupTopicMenu(TStringList& Items)
{
    QMenu* menu = PMSelectTopic();
    // Clearing also deletes the old actions, as the menu owns them, and their connections go with
    // them.
    menu->clear();
    std::vector<std::pair<QString, TTopic*>> entries;
    for (int32_t i = 0; i < Items.Count(); ++i)
        entries.emplace_back(Items.Strings(i), static_cast<TTopic*>(Items.Objects(i)));
    // Sorting the pairs keeps each caption with its topic and leaves the caller's list in its own
    // order. Being stable, it keeps two topics both captioned "Start" in the order they were
    // listed.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto& [text, topic] : entries) {
        QAction* item = menu->addAction(text);
        // The topic pointer is captured by value because the entries and the caller's list are
        // gone by the time an item is chosen.
        connect(item, &QAction::triggered, this, [this, topic = topic] { ShowLinkTopic(this, topic); });
    }
    if (LinkActionHooks.PopupMenu)
        LinkActionHooks.PopupMenu(menu);
}
