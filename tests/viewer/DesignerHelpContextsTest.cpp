// Every help context the designer asks for has a topic in the shipped help file. The numbers are
// gathered from the designer's sources, where its dialogs, pages and "Hilfe" buttons name them, so
// a dialog added later is checked without a list to keep.

#include "TestData.h"
#include "ViewerSupport.h"
#include "viewer/ContentStuff.h"
#include "viewer/HelpFile.h"
#include "viewer/KeywordStuff.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Context number -> the source files that name it.
using TContexts = std::map<int32_t, std::set<QString>>;

// The forms in which the designer's sources give a help context.
TContexts DesignerContexts(const QString& SourceDir)
{
    static const QRegularExpression single[] = {
        QRegularExpression(QStringLiteral(R"(HelpContext\((\d+)\))")),
        QRegularExpression(QStringLiteral(R"(setProperty\("HelpContext",\s*(\d+)\))")),
        QRegularExpression(QStringLiteral(R"(\bF?(?:Form)?HelpContext\s*=\s*(\d+);)")),
        QRegularExpression(QStringLiteral(R"(ShowHelpTopic\((\d+)\))")),
        QRegularExpression(QStringLiteral(R"(HelpContext\(\)\s*const\s*\{\s*return\s*(\d+);)")),
        QRegularExpression(QStringLiteral(R"(constexpr int32_t (?:Help|Hilfe)\w*\s*=\s*(\d+);)")),
        // AddPage(caption, image, context, page) and the auto-text pages' Sheet(caption, context, page)
        QRegularExpression(QStringLiteral(R"(AddPage\([^;]*?,\s*-?\d+,\s*(\d+),)")),
        QRegularExpression(QStringLiteral(R"(\bSheet\("[^"]*",\s*(\d+),)")),
        // page tables: {u"Caption", context, image, frame} and {"TSName", "Caption", context}
        QRegularExpression(QStringLiteral(R"(\{u"[^"]*",\s*(\d+),\s*\d+,\s*Fra\w*\})")),
        QRegularExpression(QStringLiteral(R"(\{"TS\w+",\s*"[^"]*",\s*(\d+)\})")),
    };
    // Arrays of contexts: FormHelp[...] = {...}, ObjRahmenKindHelp{...}, Contexts = {...}
    static const QRegularExpression list(
        QStringLiteral(R"((?:Help|Hilfe)\w*(?:\[[^\]]*\]\s*=\s*\{|\{|\s*=\s*\{)([\d,\s]+)\})"));
    static const QRegularExpression number(QStringLiteral(R"(\d+)"));

    TContexts found;
    QDirIterator it(SourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(SourceDir).relativeFilePath(path);
        if (rel.startsWith(QStringLiteral("viewer/")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (const auto& re : single)
            for (auto m = re.globalMatch(text); m.hasNext();)
                found[m.next().captured(1).toInt()].insert(rel);
        for (auto m = list.globalMatch(text); m.hasNext();) {
            const QString values = m.next().captured(1);
            for (auto n = number.globalMatch(values); n.hasNext();)
                found[n.next().captured(0).toInt()].insert(rel);
        }
    }
    found.erase(0);
    return found;
}

class DesignerHelpContextsTest : public ViewerTest
{
};

TEST_F(DesignerHelpContextsTest, EveryContextTheDesignerAsksForHasAListedTopicWithAKeyword)
{
    const QString file = qEnvironmentVariable("QOR_HELP_FILE");
    if (file.isEmpty())
        GTEST_SKIP() << "QOR_HELP_FILE not set";
    const TContexts contexts = DesignerContexts(QDir::cleanPath(TestDataPath("../../src")));
    // The gathering sees the forms it is meant to: a menu item, a button, a page table, a list.
    for (const int32_t known : {92, 107, 245, 5010, 186, 1019, 219, 86, 180})
        EXPECT_TRUE(contexts.count(known)) << known;
    ASSERT_GT(contexts.size(), 100u);

    ASSERT_TRUE(HelpFile->Open(file)) << qPrintable(file);
    Topics->Read();
    Content->Read();
    Keywords->Read();
    Keywords->AfterLoad();
    // The topics the contents show, and those a keyword or sub-keyword leads to.
    std::set<const TTopic*> listed, keyed;
    for (int32_t i = 0; i < Content->Count(); ++i)
        listed.insert(Content->Items(i)->Topic());
    const auto key = [&keyed](const TKeyword* k) {
        for (int32_t i = 0; i < k->Count(); ++i)
            keyed.insert(k->GetTopic(i));
    };
    for (int32_t i = 0; i < Keywords->Count(); ++i) {
        const TMainKeyword* main = Keywords->NameItems(i);
        key(main);
        if (const TSubKeywords* subs = main->SubKeywords())
            for (int32_t j = 0; j < subs->Count(); ++j)
                key(subs->Items(j));
    }
    QStringList missing, unlisted, unkeyed;
    for (const auto& [nr, files] : contexts) {
        const TTopic* topic = Topics->FindTopic(nr);
        if (topic == NoTopic) {
            QStringList names(files.begin(), files.end());
            missing << QStringLiteral("%1 (%2)").arg(nr).arg(names.join(u' '));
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
