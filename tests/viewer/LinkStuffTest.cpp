/*
 * Checks links, link targets and button definitions from their stream form up to the action they
 * start, and two small dialogs at the end. The first fixture loads a help file with five topics
 * and a few keywords, which the links refer to by number. The second puts recording functions in
 * the place of menus, dialogs and the browser, so a test can see which topic would be shown. Both
 * work on process-wide objects such as Topics, Keywords and LinkActionHooks, so set-up and
 * tear-down have to keep their order.
 */
#include "viewer/LinkStuff.h"

#include "ViewerSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "viewer/AboutFrm.h"
#include "viewer/ButtonStuff.h"
#include "viewer/PrintDlg.h"
#include "viewer/HelpFile.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/LinkActions.h"
#include "viewer/Main.h"
#include "viewer/MacroStuff.h"
#include "viewer/SelectTopicDlg.h"
#include "viewer/KeywordStuff.h"
#include "viewer/TopicStuff.h"
#include "viewer/WindowStuff.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace RawValue;

// Writes a keyword up to its topic numbers. The number of sub-keywords follows in the stream and
// is left to the caller, who writes a 0 after each record here.
void LinkKeywordRecord(TWriter& w, int32_t ID, const QString& Name, std::initializer_list<int32_t> TopicNrs)
{
    w.WriteInteger(ID);
    w.WriteString(Name);
    w.WriteInteger(int32_t(TopicNrs.size()));
    for (const int32_t nr : TopicNrs)
        w.WriteInteger(nr);
}

// Topics 1 to 5; K-keywords 1 "Drucken" (topics 3, 1) and 2 "Rand" (topics 1, 5), each without
// sub-keywords; A-keyword 7 "Anker" (topic 2).
class LinkStuffTest : public ViewerMainTest
{
protected:
    // The keyword lists are read before the topics, at a time when their topic numbers cannot be
    // looked up yet. The two AfterLoad calls must therefore come after Topics->Read().
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        TMembers m = With(StandardMembers(), "Keywords.data", Written([](TWriter& w) {
                              w.WriteInteger(int32_t(2));
                              LinkKeywordRecord(w, 1, "Drucken", {3, 1});
                              w.WriteInteger(int32_t(0));
                              LinkKeywordRecord(w, 2, "Rand", {1, 5});
                              w.WriteInteger(int32_t(0));
                          }));
        m = With(m, "ALinks.data", Written([](TWriter& w) {
                     w.WriteInteger(int32_t(1));
                     LinkKeywordRecord(w, 7, "Anker", {2});
                     w.WriteInteger(int32_t(0));
                 }));
        m = With(m, "Topics.data",
                 TopicsMember({{1, "Start", 0, "Start"},
                               {2, "Zwei", 0, "Zwei"},
                               {3, "Drei", 0, "Drei"},
                               {4, "Vier", 0, "Vier"},
                               {5, "Fuenf", 0, "Fünf"}},
                              1));
        ASSERT_TRUE(HelpFile->Open(MakeFile(m)));
        Keywords->Read();
        ALinks->Read();
        WindowClasses->Read();
        Topics->Read();
        Keywords->AfterLoad();
        ALinks->AfterLoad();
    }

    // QBuffer needs an array it may change, hence the copy. The reader starts at the first byte on
    // each call.
    template <class Body> void ReadFrom(const QByteArray& Bytes, Body Read)
    {
        QByteArray copy = Bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        TReader reader(&buffer);
        Read(reader);
    }
};

QStringList LinkTexts(const TStrings& List)
{
    QStringList out;
    for (int32_t i = 0; i < List.Count(); ++i)
        out << List.Strings(i);
    return out;
}

// The part that both kinds of link start with: number, a 0, whether to show a menu, and whether to
// offer a single topic too.
QByteArray LinkHeader(int ID, bool AsMenu, bool ShowOne)
{
    return Int(ID) + Int(0) + Bool(AsMenu) + Bool(ShowOne);
}

TEST_F(LinkStuffTest, HandAssembledLinksReadBackAndResolve)
{
    // One A/K link: K-keywords 1 and 2 (sharing topic 1), a pair without keyword, default 4;
    // then one related-topics link with 5, 0, 5.
    const QByteArray ak = Int(1) + LinkHeader(3, true, false) + Bool(false) + Int(4) + Int(3) + Int(1) + Int(0) + Int(9) +
                          Int(0) + Int(2) + Int(0);
    const QByteArray rel = Int(1) + LinkHeader(6, false, true) + Int(3) + Int(5) + Int(0) + Int(5);
    // The same bytes are read in both ways: with loaded the topics are looked up while reading,
    // without it the numbers wait for AfterLoad.
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        TAorKLinks aks;
        TRelTopicsLinks rels;
        // Both lists come from one reader, so the second is read correctly only if the first used
        // up exactly its own bytes.
        ReadFrom(ak + rel, [&](TReader& r) {
            aks.Read(r, loaded);
            rels.Read(r, loaded);
        });
        // Until AfterLoad runs, the default topic is NoTopic and the related list is empty.
        if (!loaded) {
            EXPECT_EQ(aks.FindLink(3)->DefaultTopic(), NoTopic);
            EXPECT_EQ(rels.FindLink(6)->Topics().Count(), 0);
            aks.AfterLoad();
            rels.AfterLoad();
        }
        const TAorKLink* link = aks.FindLink(3);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(aks.FindLink(4), nullptr);
        EXPECT_TRUE(link->AsMenu());
        EXPECT_FALSE(link->ShowOne());
        EXPECT_FALSE(link->ALinks());
        EXPECT_EQ(link->DefaultTopic(), Topics->GetTopic(4));
        // Three pairs were written, but 9 is no known keyword, so that pair is dropped and two
        // remain.
        EXPECT_EQ(link->Keywords().Count(), 2);
        TStringList items;
        // Keyword 1 brings topics 3 and 1, keyword 2 brings 1 and 5. The shared topic 1 is listed
        // once, at its first place, which gives 3, 1, 5. True asks for the captions, false for the
        // names, and these differ only for topic 5.
        link->Keywords().FillTopics(items, true);
        EXPECT_EQ(LinkTexts(items), (QStringList{"Drei", "Start", "Fünf"}));
        link->Keywords().FillTopics(items, false);
        EXPECT_EQ(LinkTexts(items), (QStringList{"Drei", "Start", "Fuenf"}));
        EXPECT_EQ(items.Objects(2), Topics->GetTopic(5));

        const TRelTopicsLink* related = rels.FindLink(6);
        ASSERT_NE(related, nullptr);
        EXPECT_TRUE(related->ShowOne());
        // Unlike the keywords above, a related list keeps duplicates, so topic 5 appears twice.
        related->Topics().FillTopics(items);
        // Without TopicsLoaded the 0 is dropped; with it, it becomes NoTopic.
        EXPECT_EQ(LinkTexts(items), loaded ? QStringList({"Fünf", "", "Fünf"}) : QStringList({"Fünf", "Fünf"}));
        EXPECT_EQ(items.Objects(0), Topics->GetTopic(5));
    }
}

TEST_F(LinkStuffTest, ALinksReadFromTheAKeywords)
{
    TAorKLinks aks;
    // The true after the header selects the A-keywords. Of the two pairs only 7 exists there,
    // since 1 is the number of a K-keyword, so one keyword is left. The default topic 0 becomes
    // NoTopic.
    ReadFrom(Int(1) + LinkHeader(1, false, false) + Bool(true) + Int(0) + Int(2) + Int(7) + Int(0) + Int(1) + Int(0),
             [&](TReader& r) { aks.Read(r, true); });
    const TAorKLink& link = aks.Items(0);
    EXPECT_EQ(link.DefaultTopic(), NoTopic);
    ASSERT_EQ(link.Keywords().Count(), 1);
    EXPECT_EQ(link.Keywords().Items(0)->Name(), QStringLiteral("Anker"));
}

TEST_F(LinkStuffTest, CountsBeyondTheBytesLeftAreReadErrors)
{
    // Each count promises more than the stream holds: 100 links with one header, a negative
    // number, and 90 keyword pairs with one written. Reading has to end in an EReadError.
    const QByteArray cases[] = {
        Int(100) + LinkHeader(1, false, false),
        Int(-1),
        Int(1) + LinkHeader(1, false, false) + Bool(false) + Int(0) + Int(90) + Int(1) + Int(0),
    };
    for (const QByteArray& bytes : cases) {
        TAorKLinks aks;
        EXPECT_THROW(ReadFrom(bytes, [&](TReader& r) { aks.Read(r, true); }), EReadError) << bytes.toHex().constData();
    }
    TRelTopicsLinks rels;
    EXPECT_THROW(ReadFrom(Int(1) + LinkHeader(1, false, false) + Int(50) + Int(1), [&](TReader& r) { rels.Read(r, true); }),
                 EReadError);
}

TEST_F(LinkStuffTest, AddNumbersAfterTheHighest)
{
    // A link without a number gets the highest one plus 1. The first gets 1, the numbers 7 and 3
    // set by hand are kept, and the last gets 7 + 1 = 8. Counting on from the latest entry would
    // give 4.
    TRelTopicsLinks rels;
    EXPECT_EQ(rels.Add(std::make_unique<TRelTopicsLink>())->IntID(), 1);
    auto three = std::make_unique<TRelTopicsLink>();
    three->SetIntID(7);
    rels.Add(std::move(three));
    auto seven = std::make_unique<TRelTopicsLink>();
    seven->SetIntID(3);
    rels.Add(std::move(seven));
    EXPECT_EQ(rels.Add(std::make_unique<TRelTopicsLink>())->IntID(), 8);
    EXPECT_EQ(rels.Count(), 4);
    EXPECT_EQ(rels.Items(0).IntID(), 1);
    EXPECT_EQ(rels.Items(3).IntID(), 8);
}

TEST_F(LinkStuffTest, TargetsByNumberAndByTopicAndName)
{
    TTopic* two = Topics->GetTopic(2);
    TTopic* three = Topics->GetTopic(3);
    auto add = [](TTopic* Topic, const QString& Name, int32_t ID) {
        auto* target = new TLinkTarget(Topic, Name, ID);
        LinkTargets->AddTarget(target);
        return target;
    };
    // The numbers are added out of order, 12, 5 and 9, so the lookup must not rely on targets
    // arriving sorted.
    TLinkTarget* oben = add(three, "Oben", 12);
    TLinkTarget* unten = add(two, "unten", 5);
    TLinkTarget* umlaut = add(two, "Ärger", 9);
    EXPECT_EQ(LinkTargets->GetTarget(12), oben);
    EXPECT_EQ(LinkTargets->GetTarget(5), unten);
    // An unknown number gives the NoLinkTarget object and no null pointer, so callers compare with
    // that object.
    EXPECT_EQ(LinkTargets->GetTarget(6), NoLinkTarget);
    EXPECT_EQ(LinkTargets->GetTargetInfo(9), QStringLiteral("Ärger"));
    EXPECT_EQ(LinkTargets->GetTargetInfo(99), QStringLiteral("???"));
    EXPECT_EQ(LinkTargets->GetTarget(two, "UNTEN"), unten);
    EXPECT_EQ(LinkTargets->GetTarget(three, "oBEN"), oben);
    // The name is searched within the given topic only. "Oben" exists, but belongs to topic 3.
    EXPECT_EQ(LinkTargets->GetTarget(two, "Oben"), NoLinkTarget);
    // Only A-Z are folded.
    EXPECT_EQ(LinkTargets->GetTarget(two, "ärger"), NoLinkTarget);
    // The first letter is the same as in "Ärger" and the rest are plain letters, so this spelling
    // matches where "ärger" did not.
    EXPECT_EQ(LinkTargets->GetTarget(two, "ÄRGER"), umlaut);
    EXPECT_EQ(NoLinkTarget->Topic(), NoTopic);
    EXPECT_TRUE(NoLinkTarget->Name().isEmpty());
}

// ---------------------------------------------------------------- link actions

// The actions' hooks record; the dialog picks the row Choose (-1 cancels).
class LinkActionsTest : public LinkStuffTest
{
protected:
    // The base set-up comes first, since it creates the help file and the main window. The
    // recording functions are set after InstallLinkActions, so that they are the ones in force.
    void SetUp() override
    {
        LinkStuffTest::SetUp();
        InstallLinkActions(HelpViewServices);
        // Only the topic number is noted, and the sending window is returned as the one that shows
        // the topic.
        LinkActionHooks.ShowTopic = [this](TFrmHelpView* Sender, TTopic* Topic) {
            Shown.push_back(Topic->TopicNr());
            return Sender;
        };
        LinkActionHooks.NoKeywords = [this] { ++NoKeywords; };
        LinkActionHooks.PopupMenu = [this](QMenu* Menu) {
            MenuTexts.clear();
            for (QAction* item : Menu->actions())
                MenuTexts << item->text();
            // Kept so that a test can trigger an item after the call, as a user's choice would.
            LastMenu = Menu;
        };
        // Plays the user without opening a window. The button's state is noted before and after a
        // row is selected, and a negative Choose leaves the dialog before any row is touched.
        TDlgSelectTopic::ShowModal = [this](TDlgSelectTopic& Dialog) {
            DialogTexts.clear();
            for (int i = 0; i < Dialog.LBTopics->count(); ++i)
                DialogTexts << Dialog.LBTopics->item(i)->text();
            ShowWasEnabled = Dialog.BtnAnzeigen->isEnabled();
            if (Choose < 0)
                return int(QDialog::Rejected);
            Dialog.LBTopics->item(Choose)->setSelected(true);
            SelectEnabled = Dialog.BtnAnzeigen->isEnabled();
            return int(QDialog::Accepted);
        };
        // Notes which dialog was asked for and its arguments as text, and answers 1 without
        // showing it.
        FrmMain->ShowDialog = [this](TExtDialog& Dialog, std::span<const TFormatArg> Args) {
            QStringList args;
            for (const TFormatArg& a : Args)
                args << a.String();
            Dialogs.push_back({&Dialog, args});
            return 1;
        };
        // Addresses are noted instead of being opened, and true reports them as opened.
        HelpAddressOpener = [this](const QUrl& Url) {
            Opened << Url.toString();
            return true;
        };
        HelpAddressRefused = [this](const QString&) { ++Refused; };
    }
    // These functions are process-wide and hold a pointer to this fixture, so they are taken back
    // before it goes. ShowModal gets its normal form again, which runs the dialog.
    void TearDown() override
    {
        TDlgSelectTopic::ShowModal = [](TDlgSelectTopic& Dialog) { return Dialog.exec(); };
        LinkActionHooks = {};
        HelpAddressOpener = nullptr;
        HelpAddressRefused = nullptr;
        LinkStuffTest::TearDown();
    }
    // An A/K link over the given K-keywords (or A-keyword 7).
    std::unique_ptr<TAorKLink> AkLink(std::initializer_list<int32_t> KeywordIDs, bool AsMenu, bool ShowOne = false,
                                      bool A = false)
    {
        // A decides both the kind of the link and the list its keywords are looked up in, so the
        // two always agree.
        auto link = std::make_unique<TAorKLink>(A);
        for (const int32_t id : KeywordIDs)
            link->Keywords().Add((A ? ALinks : Keywords)->FindKeyword(id, 0));
        link->SetAsMenu(AsMenu);
        link->SetShowOne(ShowOne);
        return link;
    }
    // Clears what the topic checks look at. Opened, Refused, Dialogs and Choose are kept, so a
    // test that repeats them has to set them itself.
    void Reset()
    {
        Shown.clear();
        MenuTexts.clear();
        DialogTexts.clear();
        NoKeywords = 0;
    }

    std::vector<int32_t> Shown;
    QStringList MenuTexts, DialogTexts, Opened;
    QMenu* LastMenu = nullptr;
    int NoKeywords = 0, Refused = 0, Choose = 0;
    // Both start at the opposite of what is expected, so the checks cannot pass if the dialog was
    // never reached.
    bool ShowWasEnabled = true, SelectEnabled = false;
    std::vector<std::pair<TExtDialog*, QStringList>> Dialogs;
};

TEST_F(LinkActionsTest, AKLinksOfferTheirTopicsAsMenuOrDialog)
{
    // SelectTopic is overloaded for both kinds of link, so a null pointer needs the cast to pick
    // one. A missing link gives the message and still returns true, whereas a link without
    // keywords further down returns false.
    TFrmHelpView view;
    // No link at all.
    EXPECT_TRUE(view.SelectTopic(static_cast<const TAorKLink*>(nullptr)));
    EXPECT_EQ(NoKeywords, 1);
    EXPECT_TRUE(Shown.empty());

    // As menu: sorted captions, each topic once; an item shows its topic.
    Reset();
    // The keywords give topics 3, 1, 1 and 5. The menu offers each once, ordered by caption, so
    // the item at position 1 is "Fünf" and shows topic 5.
    auto both = AkLink({1, 2}, true);
    EXPECT_TRUE(view.SelectTopic(both.get()));
    EXPECT_EQ(MenuTexts, (QStringList{"Drei", "Fünf", "Start"}));
    ASSERT_NE(LastMenu, nullptr);
    LastMenu->actions().at(1)->trigger();
    EXPECT_EQ(Shown, (std::vector<int32_t>{5}));

    // As dialog: sorted, "Anzeigen" off until a row is chosen; cancelling shows nothing.
    Reset();
    auto dialog = AkLink({1, 2}, false);
    // Row 0 of the sorted list is "Drei", hence topic 3 below.
    Choose = 0;
    EXPECT_TRUE(view.SelectTopic(dialog.get()));
    EXPECT_EQ(DialogTexts, (QStringList{"Drei", "Fünf", "Start"}));
    EXPECT_FALSE(ShowWasEnabled);
    EXPECT_TRUE(SelectEnabled);
    EXPECT_EQ(Shown, (std::vector<int32_t>{3}));
    Reset();
    Choose = -1;
    EXPECT_TRUE(view.SelectTopic(dialog.get()));
    EXPECT_TRUE(Shown.empty());
    // Cancelling is not the same as having no topics, so there is no message.
    EXPECT_EQ(NoKeywords, 0);

    // One topic without ShowOne goes straight through, as menu and as dialog; with it, it is offered.
    for (const bool asMenu : {true, false}) {
        Reset();
        // A-keyword 7 has topic 2 as its only one. ShowOne is false, so neither menu nor dialog
        // may appear.
        auto one = AkLink({7}, asMenu, false, true);
        EXPECT_TRUE(view.SelectTopic(one.get()));
        EXPECT_EQ(Shown, (std::vector<int32_t>{2}));
        EXPECT_TRUE(MenuTexts.isEmpty());
        EXPECT_TRUE(DialogTexts.isEmpty());
    }
    Reset();
    Choose = 0;
    // The same link with ShowOne: now the dialog comes up with its single row.
    auto shown = AkLink({7}, false, true, true);
    view.SelectTopic(shown.get());
    EXPECT_EQ(DialogTexts, QStringList{"Zwei"});

    // No keywords: the message, then the default topic, and false.
    Reset();
    auto empty = AkLink({}, false);
    empty->SetDefaultTopic(Topics->GetTopic(4));
    EXPECT_FALSE(view.SelectTopic(empty.get()));
    EXPECT_EQ(NoKeywords, 1);
    EXPECT_EQ(Shown, (std::vector<int32_t>{4}));
}

TEST_F(LinkActionsTest, RelatedLinksWithAndWithoutTopics)
{
    TFrmHelpView view;
    EXPECT_TRUE(view.SelectTopic(static_cast<const TRelTopicsLink*>(nullptr)));
    EXPECT_EQ(NoKeywords, 1);
    Reset();
    // An empty related list gives the message and false, like an A/K link without keywords.
    TRelTopicsLink none;
    EXPECT_FALSE(view.SelectTopic(&none));
    EXPECT_EQ(NoKeywords, 1);
    Reset();
    TRelTopicsLink related;
    related.SetAsMenu(true);
    related.Topics().Add(Topics->GetTopic(5));
    related.Topics().Add(Topics->GetTopic(2));
    EXPECT_TRUE(view.SelectTopic(&related));
    EXPECT_EQ(MenuTexts, (QStringList{"Fünf", "Zwei"}));
}

TEST_F(LinkActionsTest, AddressesActWithoutNavigating)
{
    TFrmHelpView view;
    // Acts is the result of LinkAction and tells whether the address was dealt with here. A
    // refused address counts as dealt with, and so does a number without a topic, such as 99,
    // though nothing is shown. The pop-up marker P returns false.
    struct
    {
        const char* Address;
        bool Acts;
        int Opens, Refuses;
        std::vector<int32_t> Shows;
    } const cases[] = {
        {"http://a.b/x", true, 1, 0, {}},
        {"¶[Ehttp://a.b]¶", true, 1, 0, {}},
        {"¶[Efile:///etc/passwd]¶", true, 0, 1, {}},
        {"https://a.b", false, 0, 0, {}},
        {"seite.html", false, 0, 0, {}},
        {"¶[L#3]¶", true, 0, 0, {3}},
        {"¶[L#99]¶", true, 0, 0, {}},
        {"¶[P#12]¶", false, 0, 0, {}},
        {"¶[K#3]¶", true, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Address);
        Reset();
        // Reset leaves these two alone, so they are cleared by hand for each case.
        Opened.clear();
        Refused = 0;
        EXPECT_EQ(view.LinkAction(QString::fromUtf8(c.Address)), c.Acts);
        EXPECT_EQ(Opened.size(), c.Opens);
        EXPECT_EQ(Refused, c.Refuses);
        EXPECT_EQ(Shown, c.Shows);
    }
    // A link id the shown topic lacks reports the message.
    Reset();
    view.LinkAction(QStringLiteral("¶[R#2]¶"));
    EXPECT_EQ(NoKeywords, 1);
}

TEST_F(LinkActionsTest, UnknownMacroIsReportedWhateverTheWarningsSwitch)
{
    // Switched off on purpose: the message must appear all the same.
    ShowMacroWarnings = false;
    TFrmHelpView view;
    EXPECT_TRUE(view.LinkAction(QStringLiteral("¶[M#99]¶")));
    // Stops the test if no dialog was recorded, because the next lines read the first entry.
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0].first, FrmMain->MsgMacroError);
    EXPECT_EQ(Dialogs[0].second, (QStringList{"Makro #99", "Unbekanntes Makro!", ""}));
}

TEST(SelectTopicDialog, PlacedBesideTheMouseWithinTheWorkArea)
{
    // Beside the mouse means 10 pixels below it, or to the left and above where there is no room.
    // For (600, 100) the left edge is 600 - 510 = 90. For (100, 600) the top is 600 - 20 - 241 =
    // 339.
    const QRect area(0, 0, 1000, 800);
    const QSize size(510, 241);
    EXPECT_EQ(TDlgSelectTopic::PlaceAtCursor({100, 100}, size, area), QPoint(100, 110));
    EXPECT_EQ(TDlgSelectTopic::PlaceAtCursor({600, 100}, size, area), QPoint(90, 110));
    EXPECT_EQ(TDlgSelectTopic::PlaceAtCursor({100, 600}, size, area), QPoint(100, 339));
    EXPECT_EQ(TDlgSelectTopic::PlaceAtCursor({700, 700}, size, area), QPoint(190, 439));
    // The edge counts 8 pixels in.
    EXPECT_EQ(TDlgSelectTopic::PlaceAtCursor({481, 100}, size, area), QPoint(481, 110));
    // 481 + 510 = 991 still fits, while 482 + 510 = 992 reaches 1000 - 8 and flips the dialog to
    // the left. The result may then lie outside the area, here at 482 - 510 = -28.
    EXPECT_EQ(TDlgSelectTopic::PlaceAtCursor({482, 100}, size, area), QPoint(-28, 110));
    EXPECT_EQ(TDlgSelectTopic::PlaceAtCursor({100, 0}, size, QRect(0, -300, 1000, 550)), QPoint(100, 10));
}

// ---------------------------------------------------------------- button definitions

TEST_F(LinkStuffTest, ButtonDefinitionsReadByKindAndFoundByElementId)
{
    // The macro part is written by TMacroCalls itself, so the bytes below do not repeat its stream
    // form.
    TMacroCalls calls;
    calls.AddCalls(QStringLiteral("ExpandSections()"));
    const QByteArray macro = Written([&](TWriter& w) { calls.Write(w); });
    // 12: topic 3 at no target; 4: text pop-up (its Integer consumed); 5: K-link; 6: macro;
    // 7: related topics 5; 8: symbol.
    const QByteArray bytes = Int(6) + Int(12) + Int(1) + Int(3) + Int(0) + Int(4) + Int(3) + Int(99) + Int(5) +
                             Int(4) + LinkHeader(5, true, false) + Bool(false) + Int(2) + Int(1) + Int(1) + Int(0) +
                             Int(6) + Int(7) + macro + Int(7) + Int(6) + LinkHeader(7, false, false) + Int(1) + Int(5) +
                             Int(8) + Int(8);
    // The bytes hold the count 6 and then number, kind and a body that depends on the kind.
    // Nothing marks where a body ends, so one read too short or too long would shift all the
    // buttons after it. That is why the last one, 8, has no body and is checked as well.
    TBtnInfos infos;
    ReadFrom(bytes, [&](TReader& r) { infos.Read(r); });
    ASSERT_EQ(infos.Count(), 6);
    const TBtnInfo* topic = infos.GetInfo(QStringLiteral("Btn12"));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->ActionKind(), bakTopic);
    EXPECT_EQ(topic->LinkTopic()->Topic(), Topics->GetTopic(3));
    EXPECT_EQ(topic->LinkTopic()->Target(), NoLinkTarget);
    EXPECT_EQ(topic->AorKLink(), nullptr);
    // The first three characters of an element id are skipped and the rest must be a number.
    // "BtnX12" leaves "X12" and "Btn" leaves nothing, so both give null. "XYZ12" leaves 12 and
    // finds the same button, since the prefix itself is not compared.
    EXPECT_EQ(infos.GetInfo(QStringLiteral("BtnX12")), nullptr);
    EXPECT_EQ(infos.GetInfo(QStringLiteral("Btn")), nullptr);
    EXPECT_EQ(infos.GetInfo(QStringLiteral("XYZ12")), topic);
    EXPECT_EQ(infos.GetInfo(4)->ActionKind(), bakTextPopup);
    const TBtnInfo* klink = infos.GetInfo(5);
    ASSERT_NE(klink->AorKLink(), nullptr);
    // The topics are already loaded at this point, so the links inside a button are resolved while
    // reading and need no AfterLoad.
    EXPECT_EQ(klink->AorKLink()->DefaultTopic(), Topics->GetTopic(2));
    EXPECT_EQ(klink->AorKLink()->Keywords().Count(), 1);
    const TBtnInfo* macroInfo = infos.GetInfo(6);
    // A button has only the part that belongs to its kind; asking for another gives null.
    EXPECT_EQ(macroInfo->AorKLink(), nullptr);
    ASSERT_NE(macroInfo->MacroCalls(), nullptr);
    EXPECT_EQ(macroInfo->MacroCalls()->Count(), 1);
    ASSERT_NE(infos.GetInfo(7)->RelTopics(), nullptr);
    EXPECT_EQ(infos.GetInfo(7)->RelTopics()->Topics().Items(0), Topics->GetTopic(5));
    EXPECT_EQ(infos.GetInfo(8)->ActionKind(), bakSymbol);
}

TEST_F(LinkStuffTest, ButtonKindsOutsideTheKnownAndCountsBeyondTheBytesAreReadErrors)
{
    // The first two have a kind outside the known ones, 9 and -1. The third promises 60 buttons
    // and holds the bytes of less than one.
    for (const QByteArray& bytes : {Int(1) + Int(1) + Int(9), Int(1) + Int(1) + Int(-1), Int(60) + Int(1) + Int(0)}) {
        TBtnInfos infos;
        EXPECT_THROW(ReadFrom(bytes, [&](TReader& r) { infos.Read(r); }), EReadError) << bytes.toHex().constData();
    }
}

TEST(ViewerDialogs, PrintDialogKeepsItsLastChoiceAndTheAboutBoxItsTexts)
{
    // DlgPrint hands out one shared dialog, which is why the choice made here is still set at the
    // next call. DoneDlgPrint ends it, and the call after that starts again with the choice off.
    TDlgPrint* dialog = DlgPrint();
    EXPECT_EQ(dialog->size(), QSize(350, 183));
    EXPECT_FALSE(dialog->PrintAllTopics());
    dialog->RBAllTopics->setChecked(true);
    EXPECT_EQ(DlgPrint(), dialog);
    EXPECT_TRUE(DlgPrint()->PrintAllTopics());
    DoneDlgPrint();
    EXPECT_FALSE(DlgPrint()->PrintAllTopics());
    // Leaves no dialog behind for the tests that follow, since the check above has created a new
    // one.
    DoneDlgPrint();

    TFrmAbout about;
    EXPECT_EQ(about.size(), QSize(469, 200));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Informationen zu Pelvant's Dunmere-Viewer"));
    // An unloaded picture would give a null pixmap, so this shows that the logo was found.
    EXPECT_FALSE(about.ImgLogo->pixmap().isNull());
    EXPECT_TRUE(about.LLbHomepage->text().contains(AboutHomepage));
}

} // namespace
