#include "viewer/LinkStuff.h"

#include "ViewerSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "viewer/HelpFile.h"
#include "viewer/KeywordStuff.h"
#include "viewer/TopicStuff.h"
#include "viewer/WindowStuff.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace {

using namespace RawValue;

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
class LinkStuffTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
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
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        TAorKLinks aks;
        TRelTopicsLinks rels;
        ReadFrom(ak + rel, [&](TReader& r) {
            aks.Read(r, loaded);
            rels.Read(r, loaded);
        });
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
        EXPECT_EQ(link->Keywords().Count(), 2);
        TStringList items;
        link->Keywords().FillTopics(items, true);
        EXPECT_EQ(LinkTexts(items), (QStringList{"Drei", "Start", "Fünf"}));
        link->Keywords().FillTopics(items, false);
        EXPECT_EQ(LinkTexts(items), (QStringList{"Drei", "Start", "Fuenf"}));
        EXPECT_EQ(items.Objects(2), Topics->GetTopic(5));

        const TRelTopicsLink* related = rels.FindLink(6);
        ASSERT_NE(related, nullptr);
        EXPECT_TRUE(related->ShowOne());
        related->Topics().FillTopics(items);
        // Without TopicsLoaded the 0 is dropped; with it, it becomes NoTopic.
        EXPECT_EQ(LinkTexts(items), loaded ? QStringList({"Fünf", "", "Fünf"}) : QStringList({"Fünf", "Fünf"}));
        EXPECT_EQ(items.Objects(0), Topics->GetTopic(5));
    }
}

TEST_F(LinkStuffTest, ALinksReadFromTheAKeywords)
{
    TAorKLinks aks;
    ReadFrom(Int(1) + LinkHeader(1, false, false) + Bool(true) + Int(0) + Int(2) + Int(7) + Int(0) + Int(1) + Int(0),
             [&](TReader& r) { aks.Read(r, true); });
    const TAorKLink& link = aks.Items(0);
    EXPECT_EQ(link.DefaultTopic(), NoTopic);
    ASSERT_EQ(link.Keywords().Count(), 1);
    EXPECT_EQ(link.Keywords().Items(0)->Name(), QStringLiteral("Anker"));
}

TEST_F(LinkStuffTest, CountsBeyondTheBytesLeftAreReadErrors)
{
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
    TLinkTarget* oben = add(three, "Oben", 12);
    TLinkTarget* unten = add(two, "unten", 5);
    TLinkTarget* umlaut = add(two, "Ärger", 9);
    EXPECT_EQ(LinkTargets->GetTarget(12), oben);
    EXPECT_EQ(LinkTargets->GetTarget(5), unten);
    EXPECT_EQ(LinkTargets->GetTarget(6), NoLinkTarget);
    EXPECT_EQ(LinkTargets->GetTargetInfo(9), QStringLiteral("Ärger"));
    EXPECT_EQ(LinkTargets->GetTargetInfo(99), QStringLiteral("???"));
    EXPECT_EQ(LinkTargets->GetTarget(two, "UNTEN"), unten);
    EXPECT_EQ(LinkTargets->GetTarget(three, "oBEN"), oben);
    EXPECT_EQ(LinkTargets->GetTarget(two, "Oben"), NoLinkTarget);
    // Only A-Z are folded.
    EXPECT_EQ(LinkTargets->GetTarget(two, "ärger"), NoLinkTarget);
    EXPECT_EQ(LinkTargets->GetTarget(two, "ÄRGER"), umlaut);
    EXPECT_EQ(NoLinkTarget->Topic(), NoTopic);
    EXPECT_TRUE(NoLinkTarget->Name().isEmpty());
}

} // namespace
