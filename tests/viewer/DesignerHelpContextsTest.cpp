// Every help context the designer asks for (its table in foundation/HelpContexts.h) has a topic in
// the shipped help file that the contents list and a keyword leads to.

#include "ViewerSupport.h"
#include "foundation/HelpContexts.h"
#include "viewer/ContentStuff.h"
#include "viewer/HelpFile.h"
#include "viewer/KeywordStuff.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class DesignerHelpContextsTest : public ViewerTest
{
};

TEST_F(DesignerHelpContextsTest, EveryContextTheDesignerAsksForHasAListedTopicWithAKeyword)
{
    const QString file = qEnvironmentVariable("QOR_HELP_FILE");
    if (file.isEmpty())
        GTEST_SKIP() << "QOR_HELP_FILE not set";
    // Guards against a table that has shrunk: with few or no entries the loop below would pass
    // after checking next to nothing.
    ASSERT_GT(std::size(HelpCtx::All), 100u);

    ASSERT_TRUE(HelpFile->Open(file)) << qPrintable(file);
    Topics->Read();
    Content->Read();
    Keywords->Read();
    Keywords->AfterLoad();
    // The topics the contents show, and those a keyword or sub-keyword leads to.
    std::set<const TTopic*> listed, keyed;
    // An entry whose Topic() is NoTopic puts that value in the set too. It has no effect, as the
    // last loop skips NoTopic before it looks in the sets.
    for (int32_t i = 0; i < Content->Count(); ++i)
        listed.insert(Content->Items(i)->Topic());
    // The sets hold addresses, not numbers, so a match needs the keyword lists and FindTopic to
    // hand out the same TTopic object.
    const auto key = [&keyed](const TKeyword* k) {
        for (int32_t i = 0; i < k->Count(); ++i)
            keyed.insert(k->GetTopic(i));
    };
    for (int32_t i = 0; i < Keywords->Count(); ++i) {
        const TMainKeyword* main = Keywords->NameItems(i);
        key(main);
        // A main keyword may have no sub-keyword list, hence the null check. The search goes one
        // level down and no deeper.
        if (const TSubKeywords* subs = main->SubKeywords())
            for (int32_t j = 0; j < subs->Count(); ++j)
                key(subs->Items(j));
    }
    QStringList missing, unlisted, unkeyed;
    // Faults are collected first and expected empty afterwards, so one run names all of them. A
    // context without a topic is reported as missing only, not also as unlisted and unkeyed.
    for (const HelpCtx::TEntry& e : HelpCtx::All) {
        const int32_t nr = e.Context;
        const TTopic* topic = Topics->FindTopic(nr);
        if (topic == NoTopic) {
            missing << QStringLiteral("%1 (%2)").arg(nr).arg(QLatin1String(e.Name));
            continue;
        }
        if (!listed.count(topic))
            unlisted << QString::number(nr);
        if (!keyed.count(topic))
            unkeyed << QString::number(nr);
    }
    EXPECT_TRUE(missing.isEmpty()) << "no topic: " << qPrintable(missing.join(QStringLiteral(", ")));
    EXPECT_TRUE(unlisted.isEmpty()) << "not in the contents: " << qPrintable(unlisted.join(u' '));
    EXPECT_TRUE(unkeyed.isEmpty()) << "without keyword: " << qPrintable(unkeyed.join(u' '));
}

} // namespace
