/*
 * Builds help files with made-up "Topics.data" members, reads them and checks the resulting
 * topics: lookups, links, damaged input, searching and the cache of texts. A test passes its
 * members to Load, which fills the global WindowClasses, Topics and LinkTargets from the opened
 * HelpFile. Texts are not part of that: topics fetch them on demand from the source given to
 * TTopic::SetTextSource, which the tests replace by lambdas that record each read. Failed lookups
 * give placeholder objects such as NoTopic, so results are compared with those and not with null.
 */
#include "viewer/TopicStuff.h"

#include "ViewerSupport.h"
#include "foundation/StringList.h"
#include "viewer/HelpFile.h"
#include "viewer/LinkStuff.h"
#include "viewer/MacroStuff.h"
#include "viewer/WindowStuff.h"

#include <gtest/gtest.h>

namespace {

using namespace RawValue;

class TopicStuffTest : public ViewerTest
{
protected:
    // The window classes are read first because a topic names its class by number. A failed ASSERT
    // here leaves only this function, and the calling test goes on.
    void Load(const TMembers& Members)
    {
        ASSERT_TRUE(HelpFile->Open(MakeFile(Members)));
        WindowClasses->Read();
        Topics->Read();
    }
    void TearDown() override
    {
        // The sources set by the tests refer to local variables that are gone once the test body
        // has returned, so the source is dropped before anything else is torn down.
        TTopic::SetTextSource({});
        ViewerTest::TearDown();
    }
};

TEST_F(TopicStuffTest, LookupsByNumberContextAndName)
{
    // Each record gives number, name, context and caption, and the last one also a class number,
    // 9. The final 2 is the number of the default topic. The records are out of order on purpose:
    // item 0 must still be topic 1.
    Load(With(StandardMembers(2), "Topics.data",
              TopicsMember({{3, "Felder", 107, "Felder"},
                            {1, "Start", 0, "Startseite"},
                            {2, "DruckenUndMehr", 63, "Drucken"},
                            {5, "Ohne", -4, "Ohne Kontext", 9}},
                           2)));
    EXPECT_EQ(Topics->Count(), 4);
    EXPECT_EQ(Topics->GetItem(0)->TopicNr(), 1);
    EXPECT_EQ(Topics->DefaultTopic()->TopicNr(), 2);
    EXPECT_EQ(Topics->GetTopic(3)->Caption(), QStringLiteral("Felder"));
    EXPECT_EQ(Topics->GetTopic(4), NoTopic);

    // Numbers below 1 are answered with NoTopic before any search, so the counter must stand
    // still.
    const int32_t before = Topics->LookupCount();
    EXPECT_EQ(Topics->GetTopic(0), NoTopic);
    EXPECT_EQ(Topics->GetTopic(-1), NoTopic);
    EXPECT_EQ(Topics->LookupCount(), before);

    EXPECT_EQ(Topics->FindTopic(63)->TopicNr(), 2);
    // Topics 1 and 5 carry the contexts 0 and -4, yet neither is found: only a positive context
    // can be looked up.
    EXPECT_EQ(Topics->FindTopic(0), NoTopic);
    EXPECT_EQ(Topics->FindTopic(-4), NoTopic);
    // Names match without regard to case but only in full, so the beginning "Druck" finds nothing.
    EXPECT_EQ(Topics->FindTopic(QStringLiteral("druckenundmehr"))->TopicNr(), 2);
    EXPECT_EQ(Topics->FindTopic(QStringLiteral("FELDER"))->TopicNr(), 3);
    EXPECT_EQ(Topics->FindTopic(QStringLiteral("Druck")), NoTopic);

    // A class number without class gives the default class.
    ASSERT_NE(DefaultWinClass, nullptr);
    EXPECT_EQ(Topics->GetTopic(5)->WinClass(), DefaultWinClass);
    EXPECT_EQ(Topics->GetTopic(5)->MacrosStart(), NoMacroCalls);
}

TEST_F(TopicStuffTest, LinkTextGivesTopicAndTarget)
{
    Load(StandardMembers());
    // Filled beforehand to show that the call always sets the target here: first to the part after
    // the bar, then to an empty string for a link without a bar.
    QString target = QStringLiteral("alt");
    EXPECT_EQ(Topics->GetTopicAndTarget(QStringLiteral("L#2|Ziel"), target)->TopicNr(), 2);
    EXPECT_EQ(target, QStringLiteral("Ziel"));
    EXPECT_EQ(Topics->GetTopicAndTarget(QStringLiteral("L#3"), target)->TopicNr(), 3);
    EXPECT_TRUE(target.isEmpty());
    // The marker letter is not read: "2" alone is no number after it.
    EXPECT_EQ(Topics->GetTopicAndTarget(QStringLiteral("2"), target), NoTopic);
    // No digits stand between the marker and the bar, so there is no topic number to read.
    EXPECT_EQ(Topics->GetTopicAndTarget(QStringLiteral("L#|x"), target), NoTopic);
}

// One "Topics" member assembled by hand: one record with an A/K link of two keywords, a
// related-topics link with 5, 0, 5, two macro links, then the default topic and two targets.
TEST_F(TopicStuffTest, HandAssembledTopicsMemberWithLinks)
{
    // The number of topic records. In each record the topic's own fields come first, then the A/K
    // links, the related topics and the macro links, each group led by its count.
    QByteArray t = Int(1);
    t += Int(12) + Str("Ziel") + Int(0) + Str("Thema 12") + Int(0);
    // One link with ID 4. The three flags are AsMenu, ShowOne and ALinks, followed by the default
    // topic 12 and two keyword pairs, (1, 0) and (2, 3).
    t += Int(1) + Int(4) + Int(0) + Bool(true) + Bool(false) + Bool(true) + Int(12) + Int(2) + Int(1) + Int(0) +
         Int(2) + Int(3);
    t += Int(1) + Int(6) + Int(0) + Bool(false) + Bool(true) + Int(3) + Int(5) + Int(0) + Int(5);
    t += Int(2) + Int(7) + Int(8);
    // The IDs of the macros run on entering and on leaving the topic; -1 is kept as it is read.
    t += Int(9) + Int(-1);
    t += Int(12);
    // The targets have no count. A true stands before each one, and the false after the last ends
    // the list.
    t += Bool(true) + Int(40) + Str("Anker") + Int(0) + Int(77);
    t += Bool(true) + Int(30) + Str("Oben") + Int(0) + Int(0);
    t += Bool(false);
    Load(With(StandardMembers(), "Topics.data", t));

    TTopic* topic = Topics->GetTopic(12);
    ASSERT_NE(topic, NoTopic);
    EXPECT_EQ(Topics->DefaultTopic(), topic);
    ASSERT_EQ(topic->AorKLinks().Count(), 1);
    const TAorKLink& ak = topic->AorKLinks().Items(0);
    EXPECT_EQ(ak.IntID(), 4);
    EXPECT_TRUE(ak.AsMenu());
    EXPECT_FALSE(ak.ShowOne());
    EXPECT_TRUE(ak.ALinks());
    // The link names the very topic it belongs to, and that number must resolve as well.
    EXPECT_EQ(ak.DefaultTopic(), topic);
    // No keyword list is loaded: both pairs are dropped.
    EXPECT_EQ(ak.Keywords().Count(), 0);
    ASSERT_EQ(topic->RelTopicsLinks().Count(), 1);
    const TLinkTopics& rel = topic->RelTopicsLinks().Items(0).Topics();
    // Three numbers were written and two entries remain. The file has no topic 5, and such an
    // entry stays in the list as NoTopic.
    ASSERT_EQ(rel.Count(), 2);
    EXPECT_EQ(rel.Items(0), NoTopic);
    EXPECT_EQ(rel.Items(1), NoTopic);
    EXPECT_EQ(topic->MacroLinks().MacroIDs(), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(topic->MacrosStartID(), 9);
    EXPECT_EQ(topic->MacrosLeaveID(), -1);
    // Load never reads targets on their own: they come in with the topics, from the end of the
    // same member.
    ASSERT_EQ(LinkTargets->Count(), 2);
    EXPECT_EQ(LinkTargets->GetTarget(40)->Name(), QStringLiteral("Anker"));
    EXPECT_EQ(LinkTargets->GetTarget(40)->ImpID(), 77);
    EXPECT_EQ(LinkTargets->GetTarget(40)->Topic(), NoTopic);
    EXPECT_EQ(LinkTargets->GetTarget(41), NoLinkTarget);
}

TEST_F(TopicStuffTest, DamagedTopicsMembersRaise)
{
    ASSERT_TRUE(HelpFile->Open(MakeFile(StandardMembers())));
    WindowClasses->Read();
    const QByteArray good = TopicsMember({{1, "A", 0, "A"}}, 1);
    // The damaged variants are cut from a valid member. mid(2) removes its own record count, which
    // takes two bytes, so that a false count of 100 can stand in its place.
    const QByteArray cases[] = {
        QByteArray(),
        good.left(good.size() - 1),              // the targets' end is missing
        Int(100) + good.mid(2),                  // a count far beyond the records
        Int(1) + Int(1) + Str("A") + Int(0) + Str("A") + Int(0) + Int(1) + Int(1), // a link cut short
    };
    for (const QByteArray& bytes : cases) {
        ASSERT_TRUE(HelpFile->Open(MakeFile(With(StandardMembers(), "Topics.data", bytes), "D.zyc")));
        EXPECT_THROW(Topics->Read(), EReadError) << bytes.toHex().constData();
    }
    ASSERT_TRUE(HelpFile->Open(MakeFile(Without(StandardMembers(), "Topics.data"), "E.zyc")));
    // A member that is absent raises the same error as a damaged one.
    EXPECT_THROW(Topics->Read(), EReadError);
}

TEST_F(TopicStuffTest, WholeWordMatch)
{
    struct TCase
    {
        const char* Text;
        const char* Key;
        bool Whole;
        bool Match;
    };
    // A whole word ends where no letter follows, so the digit in "Etikett2" is a border, while
    // umlauts count as letters. A first hit inside a longer word does not end the search:
    // "Etiketten und ein Etikett" matches at its second place.
    const TCase cases[] = {
        {"Das Etikett: fertig", "etikett", true, true},
        {"Etikett2 drucken", "etikett", true, true},
        {"Etiketten drucken", "etikett", true, false},
        {"Etiketten drucken", "etikett", false, true},
        {"etikett am Anfang", "etikett", true, true},
        {"am Ende das Etikett", "etikett", true, true},
        {"Etiketten und ein Etikett", "etikett", true, true},
        {"Zwischenetikett", "etikett", true, false},
        {"Größenetikett", "etikett", true, false},
        {"ÄEtikett", "etikett", true, false},
        {"(Etikett)", "etikett", true, true},
        {"nichts", "etikett", false, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TLinkBasic::MatchText(QString::fromUtf8(c.Text), QString::fromLatin1(c.Key), c.Whole), c.Match)
            << c.Text;
}

TEST_F(TopicStuffTest, SearchByTitleAndText)
{
    int reads = 0;
    // Counts every read. Topic 2 has its body tag in capitals and with an attribute, and must be
    // recognised all the same; other numbers get an empty text.
    TTopic::SetTextSource([&reads](int32_t Nr) {
        ++reads;
        if (Nr == 1)
            return QStringLiteral("<html><head><title>Kopf</title></head><body>Xylofon &amp; mehr</body></html>");
        if (Nr == 2)
            return QStringLiteral("<html><BODY class=a><p>Farbe</p></BODY></html>");
        return QString();
    });
    Load(StandardMembers());

    TStringList found;
    // Searching twice into one list must not add a topic twice. The last flag decides whether the
    // texts are searched too; here only the titles are.
    Topics->Search(QStringLiteral("drucken"), false, false, found);
    Topics->Search(QStringLiteral("drucken"), false, false, found);
    EXPECT_EQ(found.Count(), 2);

    found.Clear();
    Topics->Search(QStringLiteral("xylofon"), true, true, found);
    Topics->Search(QStringLiteral("xylofon"), true, true, found);
    ASSERT_EQ(found.Count(), 1);
    EXPECT_EQ(static_cast<TTopic*>(found.Objects(0))->TopicNr(), 1);
    EXPECT_EQ(found.Strings(0), QStringLiteral("Startseite"));

    // The head is no text; entities are decoded; the first character after the body tag counts.
    found.Clear();
    Topics->Search(QStringLiteral("kopf"), false, true, found);
    Topics->Search(QStringLiteral("& mehr"), false, true, found);
    EXPECT_EQ(found.Count(), 1);
    // The only x in the text is the first letter of "Xylofon", so a start one character too late
    // would miss it.
    EXPECT_TRUE(Topics->GetTopic(1)->Search(QStringLiteral("x"), false));

    // Topic 1 read once; topic 3 has an empty member, asked for again on every search.
    EXPECT_TRUE(Topics->GetTopic(2)->Search(QStringLiteral("farbe"), true));
    // By now topics 1 and 2 have been read, so their next two requests must come from the cache
    // and leave the counter alone.
    const int afterFirst = reads;
    Topics->GetTopic(1)->HTMLText();
    Topics->GetTopic(2)->HTMLText();
    EXPECT_EQ(reads, afterFirst);
    Topics->GetTopic(3)->HTMLText();
    Topics->GetTopic(3)->HTMLText();
    EXPECT_EQ(reads, afterFirst + 2);
    EXPECT_EQ(NoTopic->HTMLText(), QStringLiteral(" "));
}

// Texts read beyond the cache's budget drop the oldest, which are read again when asked for.
TEST_F(TopicStuffTest, CachedTextsStayWithinTheBudget)
{
    QList<int32_t> reads;
    TTopic::SetTextSource([&reads](int32_t Nr) {
        reads << Nr;
        // Forty equal letters that depend on the number: topic 1 gives b, topic 2 gives c. A text
        // mixed up between topics would show.
        return QString(40, QChar(u'a' + Nr));
    });
    // The budget is static and shared by all topics, so the old value is kept and put back at the
    // end.
    const qsizetype budget = TTopic::CachedTextBudget;
    TTopic::CachedTextBudget = 100;
    Load(StandardMembers());
    for (const int32_t nr : {1, 2, 3})
        ASSERT_EQ(Topics->GetTopic(nr)->HTMLText(), QString(40, QChar(u'a' + nr)));
    // 120 characters: topic 1 went when 3 came
    EXPECT_EQ(reads, QList<int32_t>({1, 2, 3}));
    // Both texts together are 80 characters, within the 100, so neither is read again.
    Topics->GetTopic(2)->HTMLText();
    Topics->GetTopic(3)->HTMLText();
    EXPECT_EQ(reads.size(), 3);
    // Topic 1 was dropped, so asking for it costs a fourth read and still gives its own text.
    EXPECT_EQ(Topics->GetTopic(1)->HTMLText(), QString(40, QChar(u'b')));
    EXPECT_EQ(reads.size(), 4);
    // a text over the budget alone stays while it is the newest
    TTopic::CachedTextBudget = 10;
    // Empties the list, so that topic 2 is read afresh under the new budget and not answered from
    // a text kept earlier.
    Topics->Clear();
    Load(StandardMembers());
    EXPECT_EQ(Topics->GetTopic(2)->HTMLText().size(), 40);
    TTopic::CachedTextBudget = budget;
}

} // namespace
