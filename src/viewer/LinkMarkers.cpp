/*
 * Turns a link address into an action and tells how that link is to be attached to events.
 * ParseLinkAddress does the decoding: a plain http address is first wrapped as an E marker,
 * FindLinkMarker cuts out the marker text, and its first letter picks the kind. The wiring,
 * bubbling and default checks start from the same address string, and nothing is kept between
 * calls.
 */
#include "viewer/LinkMarkers.h"

#include "foundation/Basics.h"

namespace {

const QString MarkerStart = QStringLiteral("\u00b6[");
const QString MarkerEnd = QStringLiteral("]\u00b6");
const QString AboutJump = QStringLiteral("about:\u00bf");

} // namespace

QString FindLinkMarker(const QString& Text)
{
    const qsizetype start = Text.indexOf(MarkerStart);
    if (start < 0)
        return {};
    const qsizetype end = Text.indexOf(MarkerEnd, start + 2);
    if (end < 0)
        return {};
    // With "x¶[K12]¶" start is 1 and end is 6, so 3 characters from index 3 give "K12". "¶[]¶"
    // gives an empty text, which callers cannot tell from a missing marker.
    return Text.mid(start + 2, end - start - 2);
}

TLinkAction ParseLinkAddress(const QString& Address)
{
    TLinkAction action;
    if (Address.startsWith(AboutJump)) {
        action.Kind = TLinkActionKind::JumpInTopic;
        action.Target = Address.mid(AboutJump.size());
        return action;
    }
    const QString address = Address.startsWith(QStringLiteral("http:")) ? WiredLinkAddress(Address) : Address;
    const QString marker = FindLinkMarker(address);
    if (marker.isEmpty())
        return action;
    action.Marker = marker;
    // Set before the switch, so it does not depend on the kind; "L#12|Top" gives 12 here and "Top"
    // as Target below.
    action.Number = StrToIntFirst(marker.mid(1), -1);
    switch (marker[0].toUpper().unicode()) {
    case u'A':
    case u'K':
        action.Kind = TLinkActionKind::AorKLink;
        break;
    case u'R':
        action.Kind = TLinkActionKind::RelTopics;
        break;
    case u'L': {
        action.Kind = TLinkActionKind::ShowTopic;
        const qsizetype bar = marker.indexOf(u'|');
        if (bar >= 0)
            action.Target = marker.mid(bar + 1);
        break;
    }
    case u'M':
        action.Kind = TLinkActionKind::Macro;
        action.MacroID = marker.mid(2);
        break;
    case u'E':
        action.Kind = TLinkActionKind::External;
        action.Address = marker.mid(1);
        break;
    case u'P':
        action.Kind = TLinkActionKind::Popup;
        break;
    case u'T':
        action.Kind = TLinkActionKind::PopupHover;
        break;
    default:
        action.Kind = TLinkActionKind::Other;
        break;
    }
    return action;
}

QString WiredLinkAddress(const QString& Address)
{
    // An address that already holds a ¶ stays as it is, so wiring twice does not nest markers.
    if (!Address.contains(u'\u00b6') && Address.startsWith(QStringLiteral("http:")))
        return MarkerStart + u'E' + Address + MarkerEnd;
    return Address;
}

TLinkWiring LinkWiring(const QString& Address)
{
    if (!Address.contains(u'\u00b6'))
        return Address.startsWith(AboutJump) || Address.startsWith(QStringLiteral("http:")) ? TLinkWiring::Click
                                                                                             : TLinkWiring::None;
    return Address.contains(QStringLiteral("[T#")) ? TLinkWiring::Hover : TLinkWiring::Click;
}

bool LinkStopsBubbling(const QString& Address)
{
    switch (ParseLinkAddress(Address).Kind) {
    case TLinkActionKind::JumpInTopic:
    case TLinkActionKind::External:
    case TLinkActionKind::Popup:
    case TLinkActionKind::PopupHover:
        return true;
    default:
        return false;
    }
}

bool LinkCancelsDefault(const QString& Address)
{
    // Wiring first makes a plain http address count as a marker too, so its default is cancelled.
    return Address.startsWith(AboutJump) || !FindLinkMarker(WiredLinkAddress(Address)).isEmpty();
}
