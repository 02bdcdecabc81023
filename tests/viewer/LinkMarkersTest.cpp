/*
 * Checks how the address of a link is read and how the link is to be wired on the page.
 * ParseLinkAddress splits an address into a kind and its values. The other functions give the
 * address to be put on the page, the event to listen for, and whether that event bubbles on or
 * runs its default.
 */
#include "viewer/LinkMarkers.h"

#include <gtest/gtest.h>

namespace {

using K = TLinkActionKind;

struct TMarkerCase
{
    const char* Address;
    K Kind;
    int32_t Number;
    const char* Target;
    const char* MacroID;
    const char* External;
};

TEST(LinkMarkers, AddressGivesActionAndValues)
{
    // The letter after "¶[" picks the kind, in either case, as "l" shows. The number after "#" may
    // be negative and is -1 where there is none; the text after "|" is the target. A marker is
    // also found inside other text, but one without its end gives None. A letter without a meaning
    // of its own gives Other and keeps its number.
    const TMarkerCase cases[] = {
        {"¶[L#12|Ziel]¶", K::ShowTopic, 12, "Ziel", "", ""},
        {"¶[l#12]¶", K::ShowTopic, 12, "", "", ""},
        {"¶[K#3]¶", K::AorKLink, 3, "", "", ""},
        {"¶[A#4]¶", K::AorKLink, 4, "", "", ""},
        {"¶[R#2]¶", K::RelTopics, 2, "", "", ""},
        {"¶[M#7]¶", K::Macro, 7, "", "7", ""},
        {"¶[Ehttp://a.b]¶", K::External, -1, "", "", "http://a.b"},
        {"http://a.b", K::External, -1, "", "", "http://a.b"},
        {"https://a.b", K::None, -1, "", "", ""},
        {"about:¿Ziel", K::JumpInTopic, -1, "Ziel", "", ""},
        {"¶[P#12]¶", K::Popup, 12, "", "", ""},
        {"¶[T#12]¶", K::PopupHover, 12, "", "", ""},
        {"seite.html", K::None, -1, "", "", ""},
        {"x¶[L#-3]¶y", K::ShowTopic, -3, "", "", ""},
        {"¶[Q#1]¶", K::Other, 1, "", "", ""},
        {"¶[L#12", K::None, -1, "", "", ""},
    };
    for (const TMarkerCase& c : cases) {
        SCOPED_TRACE(c.Address);
        // The marker signs are not ASCII, so the literals must be read as UTF-8.
        const TLinkAction action = ParseLinkAddress(QString::fromUtf8(c.Address));
        EXPECT_EQ(action.Kind, c.Kind);
        EXPECT_EQ(action.Number, c.Number);
        EXPECT_EQ(action.Target, QString::fromUtf8(c.Target));
        EXPECT_EQ(action.MacroID, QString::fromUtf8(c.MacroID));
        EXPECT_EQ(action.Address, QString::fromUtf8(c.External));
    }
}

TEST(LinkMarkers, WiringBubblingAndDefault)
{
    struct
    {
        const char* Address;
        const char* Wired;
        TLinkWiring Wiring;
        bool Stops, Cancels;
    } const cases[] = {
        {"http://a.b/c?d=%20", "¶[Ehttp://a.b/c?d=%20]¶", TLinkWiring::Click, true, true},
        {"https://a.b", "https://a.b", TLinkWiring::None, false, false},
        {"HTTP://a.b", "HTTP://a.b", TLinkWiring::None, false, false},
        {"about:¿Ziel", "about:¿Ziel", TLinkWiring::Click, true, true},
        {"¶[L#1]¶", "¶[L#1]¶", TLinkWiring::Click, false, true},
        {"¶[P#1]¶", "¶[P#1]¶", TLinkWiring::Click, true, true},
        {"¶[T#1]¶", "¶[T#1]¶", TLinkWiring::Hover, true, true},
        {"seite.html", "seite.html", TLinkWiring::None, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Address);
        const QString address = QString::fromUtf8(c.Address);
        EXPECT_EQ(WiredLinkAddress(address), QString::fromUtf8(c.Wired));
        EXPECT_EQ(LinkWiring(address), c.Wiring);
        EXPECT_EQ(LinkStopsBubbling(address), c.Stops);
        EXPECT_EQ(LinkCancelsDefault(address), c.Cancels);
    }
}

} // namespace
