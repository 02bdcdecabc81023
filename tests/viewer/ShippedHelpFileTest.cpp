// The help file the build writes from help/: it opens, every list member holds exactly its
// framing, and every reference inside it names something that is there.

#include "ViewerSupport.h"
#include "foundation/Filer.h"
#include "platform/zip/ZipReader.h"
#include "viewer/BrowseStuff.h"
#include "viewer/ContentStuff.h"
#include "viewer/HelpFile.h"
#include "viewer/ButtonStuff.h"
#include "viewer/KeywordStuff.h"
#include "viewer/LinkStuff.h"
#include "viewer/MacroStuff.h"
#include "viewer/PopupStuff.h"
#include "foundation/StringList.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowStuff.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

// Opens the help file named by the environment for each test. Without the variable the skip in
// SetUp keeps the test body from running, so a plain test run does not fail for want of the file.
class ShippedHelpFileTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        File = qEnvironmentVariable("QOR_HELP_FILE");
        if (File.isEmpty())
            GTEST_SKIP() << "QOR_HELP_FILE not set";
        ASSERT_TRUE(HelpFile->Open(File)) << qPrintable(File);
    }

    // Walks a member with Walk and expects its last byte to be the last one read.
    void ExpectWalk(const QString& List, const std::function<void(TReader&)>& Walk)
    {
        // A missing member fails here and leaves only this helper; the calling test continues with
        // whatever its sets and counters hold by then.
        const auto stream = HelpFile->GetData(List);
        ASSERT_NE(stream, nullptr) << qPrintable(List);
        TReader reader(stream.get(), 2048);
        EXPECT_NO_THROW(Walk(reader)) << qPrintable(List);
        // Bytes left over mean that the walk and the writer disagree about the layout, even if
        // each single read succeeded.
        EXPECT_TRUE(reader.EndOfStream()) << qPrintable(List);
    }

    QString File;
};

// Reads one keyword: a number and a name, both dropped, then a count and that many topic numbers.
// Main and sub-keywords share this layout. The set swallows duplicates, so a topic named by many
// keywords is checked once.
void ReadKeyword(TReader& r, std::set<int32_t>& TopicNrs)
{
    r.ReadInteger();
    r.ReadString();
    for (int32_t n = r.ReadInteger(); n > 0; --n)
        TopicNrs.insert(r.ReadInteger());
}

// Walks the members field by field and gathers two sets on the way: the topic numbers that exist
// and those that are referred to. They can be compared only after the topics member has been
// walked, since the keywords, contents and windows before it already refer to topics. The order of
// the reads is the file layout; dropping or swapping one shifts everything after it.
TEST_F(ShippedHelpFileTest, EveryListHoldsExactlyItsFraming)
{
    std::set<int32_t> topicNrs, referenced;
    int subKeywords = 0;
    // The macro lists read by the viewer's own reader, to the end of the member.
    ExpectWalk("Macros", [](TReader& r) { Macros->Read(r); });
    // The start-up list marks the start and builds the help file's buttons and menu.
    const QString startup = StartupMacroCalls->GetDispText();
    EXPECT_TRUE(startup.startsWith(QStringLiteral("SaveMark(`Start´); LoadButtonImage("))) << qPrintable(startup);
    for (const char* macro : {"CreateButton(", "CreateToolbarButton(", "InsertMenu(", "ExtInsertMenu(", "AddAccelerator("})
        EXPECT_TRUE(startup.contains(QLatin1String(macro))) << macro;
    int aKeywords = 0;
    ExpectWalk("ALinks", [&](TReader& r) {
        // Each main keyword is followed directly by the count of its sub-keywords and by these
        // themselves, so the inner loop has to finish before the next main keyword can be read.
        for (int32_t n = r.ReadInteger(); n > 0; --n, ++aKeywords) {
            ReadKeyword(r, referenced);
            for (int32_t m = r.ReadInteger(); m > 0; --m)
                ReadKeyword(r, referenced);
        }
    });
    EXPECT_GE(aKeywords, 2);
    // Buttons and pop-ups by the viewer's own readers.
    ExpectWalk("Buttons", [](TReader& r) {
        // A local list takes the data, so the walk leaves the global button list alone.
        TBtnInfos buttons;
        buttons.Read(r);
        EXPECT_GE(buttons.Count(), 2);
    });
    ExpectWalk("Popups", [](TReader& r) {
        // The styles come first in the member, and the texts need them as an argument to load.
        TFormPopupStyles styles;
        styles.Load(r);
        TFormPopupTexte texts;
        texts.Load(r, styles);
        EXPECT_GE(styles.Count(), 2);
        EXPECT_GE(texts.Count(), 3);
    });
    ExpectWalk("Keywords", [&](TReader& r) {
        for (int32_t n = r.ReadInteger(); n > 0; --n) {
            ReadKeyword(r, referenced);
            // Counts over all main keywords; the total is checked after the walk.
            for (int32_t m = r.ReadInteger(); m > 0; --m, ++subKeywords)
                ReadKeyword(r, referenced);
        }
    });
    // Several keywords have sub-keywords: "Drucken" and "Layout" among them.
    EXPECT_GE(subKeywords, 5);
    ExpectWalk("content", [&](TReader& r) {
        r.ReadBoolean();
        // Collecting the levels in a set checks both directions: a level that never occurs fails
        // the comparison, and so does a fourth one.
        std::set<int32_t> levels;
        for (int32_t n = r.ReadInteger(); n > 0; --n) {
            r.ReadInteger();
            levels.insert(r.ReadInteger());
            r.ReadString();
            // Zero or less means that the entry opens no topic, so it must not count as a
            // reference.
            if (const int32_t nr = r.ReadInteger(); nr > 0)
                referenced.insert(nr);
            r.ReadInteger();
            r.ReadBoolean();
            r.ReadBoolean();
        }
        EXPECT_EQ(levels, (std::set<int32_t>{0, 1, 2}));
    });
    QStringList classes;
    int links = 0;
    ExpectWalk("Windows", [&](TReader& r) {
        // This list has no count. A true flag precedes each window class, and the first false ends
        // the list.
        while (r.ReadBoolean()) {
            r.ReadInteger();
            classes << r.ReadString();
            r.ReadString();
            for (int i = 0; i < 4; ++i)
                r.ReadInteger();
            for (int i = 0; i < 9; ++i)
                r.ReadBoolean();
            r.ReadInteger();
            r.ReadInteger();
            r.ReadInt64();
            r.ReadString();
            r.ReadString();
            for (int i = 0; i < 3; ++i)
                r.ReadBoolean();
            for (int i = 0; i < 3; ++i)
                r.ReadString();
            // Four topic numbers in a row, each of them optional.
            for (int i = 0; i < 4; ++i)
                if (const int32_t nr = r.ReadInteger(); nr > 0)
                    referenced.insert(nr);
            r.ReadInteger();
            for (int i = 0; i < 3; ++i)
                r.ReadBoolean();
            r.ReadInteger();
        }
    });
    // Compares the order too: the main class has to come first.
    EXPECT_EQ(classes, QStringList({"main", "kurz"}));
    ExpectWalk("Topics", [&](TReader& r) {
        for (int32_t n = r.ReadInteger(); n > 0; --n) {
            topicNrs.insert(r.ReadInteger());
            r.ReadString();
            r.ReadInteger();
            r.ReadString();
            r.ReadInteger();
            // The three link lists are created anew for each topic, so their counts can be added
            // to the total without carrying over links of the topic before.
            TAorKLinks offers;
            offers.Read(r);
            for (int32_t i = 0; i < offers.Count(); ++i)
                if (const int32_t nr = offers.Items(i).DefaultTopicNr(); nr > 0)
                    referenced.insert(nr);
            links += offers.Count();
            TRelTopicsLinks related;
            related.Read(r);
            // Related topics are taken over without a test for zero, so each number listed here
            // has to be a real topic.
            for (int32_t i = 0; i < related.Count(); ++i)
                referenced.insert(related.Items(i).Topics().TopicNrs().begin(), related.Items(i).Topics().TopicNrs().end());
            links += related.Count();
            TMacroLinks macroLinks;
            macroLinks.Read(r);
            links += int(macroLinks.MacroIDs().size());
            r.ReadInteger();
            r.ReadInteger();
        }
        // One more topic number follows the last record. It is taken over unfiltered, so a zero
        // here would fail the check below unless a topic 0 existed.
        referenced.insert(r.ReadInteger());
        TLinkTargets targets;
        // The link targets close the member; unless they are read, the walk would not reach the
        // end of the stream.
        targets.Read(r);
        EXPECT_GE(targets.Count(), 4);
    });
    EXPECT_GE(links, 5);
    EXPECT_GE(topicNrs.size(), 5u);
    EXPECT_LE(topicNrs.size(), 200u);
    // Covers the references gathered so far; those from the browse sequences are added later and
    // need the second loop at the end.
    for (const int32_t nr : referenced)
        EXPECT_TRUE(topicNrs.count(nr)) << "topic " << nr;
    EXPECT_TRUE(Main::HasBrowseSequences);
    int sequences = 0;
    ExpectWalk("Sequenzes", [&](TReader& r) {
        r.ReadBoolean();
        // A sequence is two strings, a count and the numbers of its topics.
        for (int32_t n = r.ReadInteger(); n > 0; --n, ++sequences) {
            r.ReadString();
            r.ReadString();
            for (int32_t m = r.ReadInteger(); m > 0; --m)
                referenced.insert(r.ReadInteger());
        }
    });
    EXPECT_EQ(sequences, 2);
    for (const int32_t nr : referenced)
        EXPECT_TRUE(topicNrs.count(nr)) << "topic " << nr;
}

// The contents and browse sequences as the viewer reads them: headings that open topics, an own
// picture set, entries marked new, and sequences whose topics are all there.
TEST_F(ShippedHelpFileTest, ContentsAndSequencesAreWhatTheNavigationPaneShows)
{
    // The topics are read before the two lists that refer to them.
    Topics->Read();
    Content->Read();
    BrowseSequenzes->Read();
    bool headingWithTopic = false, ownPictures = false, marked = false;
    for (int32_t i = 0; i < Content->Count(); ++i) {
        const TContentItem* item = Content->Items(i);
        // Each flag stays true once one entry has set it, so the check after the loop asks for at
        // least one such entry, not for all in one.
        headingWithTopic = headingWithTopic || (item->IsHeading() && item->Topic() != NoTopic);
        ownPictures = ownPictures || item->IconIndex() >= 10;
        marked = marked || item->NewEntry();
        // A heading may stand without a topic, but any other entry has to open one.
        EXPECT_TRUE(item->IsHeading() || item->Topic() != NoTopic) << qPrintable(item->Titel());
    }
    EXPECT_TRUE(headingWithTopic && ownPictures && marked);
    ASSERT_EQ(BrowseSequenzes->Count(), 2);
    for (int32_t i = 0; i < BrowseSequenzes->Count(); ++i)
        EXPECT_GE(BrowseSequenzes->Items(i)->Count(), 3);
}

TEST_F(ShippedHelpFileTest, TopicsOpenAndTheirReferencesExist)
{
    // Macros and window classes are read before the topics, whose start macros and window class
    // are checked below.
    Macros->Read();
    WindowClasses->Read();
    Topics->Read();
    ASSERT_NE(Topics->DefaultTopic(), NoTopic);
    EXPECT_EQ(Topics->FindTopic(63)->Name(), QStringLiteral("NeuesLayout"));
    EXPECT_EQ(Topics->FindTopic(107)->Name(), QStringLiteral("Blatteinstellungen"));
    // Finds quoted references and splits them: "image:logo.png" gives the kind image and the name
    // logo.png. An empty name does not match.
    static const QRegularExpression ref(QStringLiteral("\"(image|style):([^\"]+)\""));
    // These show that the loop met each kind at least once; without them a help file with no
    // references at all would pass.
    bool image = false, style = false, sections = false;
    for (int32_t i = 0; i < Topics->Count(); ++i) {
        TTopic* topic = Topics->GetItem(i);
        const QString html = topic->HTMLText();
        ASSERT_FALSE(html.isEmpty()) << topic->TopicNr();
        ASSERT_NE(topic->WinClass(), nullptr);
        // One topic belongs to the second window class, all the others to the main class.
        EXPECT_EQ(topic->WinClass()->Name(),
                  topic->Name() == QStringLiteral("Kurzuebersicht") ? QStringLiteral("kurz") : QStringLiteral("main"));
        for (const char* region : {"id=\"banner\"", "id=\"main\"", "id=\"footer\""})
            EXPECT_TRUE(html.contains(QLatin1String(region))) << topic->TopicNr() << region;
        for (auto it = ref.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QString kind = m.captured(1), name = m.captured(2);
            const bool present = kind == QStringLiteral("image") ? HelpFile->GetImage(name) != nullptr
                                                                 : HelpFile->GetStyle(name) != nullptr;
            EXPECT_TRUE(present) << qPrintable(kind + u':' + name);
            (kind == QStringLiteral("image") ? image : style) = true;
        }
        // Both id prefixes have to occur in the same topic; finding them in two different topics
        // does not count.
        sections = sections || (html.contains(QStringLiteral("id=\"divC")) && html.contains(QStringLiteral("id=\"divE")));
    }
    EXPECT_TRUE(image);
    EXPECT_TRUE(style);
    EXPECT_TRUE(sections);
    // The sections topic is written open and collapsed by its start macros.
    TTopic* sheet = Topics->FindTopic(107);
    EXPECT_TRUE(sheet->MacrosStart()->GetDispText().contains(QStringLiteral("CollapseSections()")));
    EXPECT_TRUE(sheet->HTMLText().contains(QStringLiteral("id=\"divC1\" class=\"abschnitt\" style=\"display:none\"")));

    // The keyword lists read and bind: "Drucken" has sub-keywords with "druck", "Layout" has
    // "Seitenrand"; Jump 2 of the main class opens a topic of the second class.
    Keywords->Read();
    ALinks->Read();
    // Binding waits until both keyword lists and the topics are read.
    Keywords->AfterLoad();
    ALinks->AfterLoad();
    EXPECT_GT(ALinks->Count(), 1);
    const TMainKeyword* printing = Keywords->FindMainKeyword(QStringLiteral("Drucken"));
    ASSERT_NE(printing, nullptr);
    ASSERT_NE(printing->SubKeywords(), nullptr);
    int withDruck = 0;
    // Adds 1 for each match, because a bool converts to 0 or 1. Lower case makes "Drucken" count
    // as well as names with the word inside.
    for (int32_t i = 0; i < printing->SubKeywords()->Count(); ++i)
        withDruck += printing->SubKeywords()->Items(i)->Name().toLower().contains(QStringLiteral("druck"));
    EXPECT_GE(withDruck, 2);
    // A sub-keyword is looked up by its main keyword and its own name, joined by a comma and a
    // space.
    const TKeyword* margin = Keywords->FindKeyword(QStringLiteral("Layout, Seitenrand"));
    ASSERT_NE(margin, nullptr);
    EXPECT_EQ(margin->Count(), 1);
    const TWindowClass* main = WindowClasses->GetClass(0);
    // Compares the objects themselves, so the topic must point to the very class in the list and
    // not merely to one of the same name.
    EXPECT_EQ(Topics->GetTopic(main->Jump1Topic())->WinClass(), main);
    EXPECT_EQ(Topics->GetTopic(main->Jump2Topic())->WinClass()->Name(), QStringLiteral("kurz"));
    EXPECT_FALSE(WindowClasses->GetClass(QStringLiteral("kurz"))->Navigation());
}

// Copies the entries in their order into a list that can be compared with an expected one and
// joined for a failure message.
QStringList Captions(const TStringList& Items)
{
    QStringList out;
    for (int32_t i = 0; i < Items.Count(); ++i)
        out << Items.Strings(i);
    return out;
}

// Read in the viewer's order, the topics' links, the buttons and the pop-ups find what they name.
TEST_F(ShippedHelpFileTest, LinksButtonsAndPopUpsBindToWhatTheyName)
{
    Macros->Read();
    Keywords->Read();
    ALinks->Read();
    WindowClasses->Read();
    Topics->Read();
    LoadPopups();
    BtnInfos->Read();
    // Binding starts only after all lists are read, since a button may name a topic or a pop-up
    // that is read later than the macros and keywords.
    Macros->AfterLoad();
    Keywords->AfterLoad();
    ALinks->AfterLoad();
    BtnInfos->AfterLoad();

    // The start topic: an A-link offering two topics in the dialog, a K-link menu whose two
    // keywords share a topic, which it lists once.
    const TTopic* start = Topics->GetTopic(1);
    const TAorKLink* sheet = start->AorKLinks().FindLink(1);
    // A failed ASSERT leaves the test, which keeps the lines below from using a null link.
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->ALinks());
    EXPECT_FALSE(sheet->AsMenu());
    TStringList items;
    sheet->Keywords().FillTopics(items, true);
    EXPECT_EQ(Captions(items).size(), 2) << qPrintable(Captions(items).join(u'|'));
    const TAorKLink* printing = start->AorKLinks().FindLink(2);
    ASSERT_NE(printing, nullptr);
    EXPECT_FALSE(printing->ALinks());
    EXPECT_TRUE(printing->AsMenu());
    // The same list is filled again. The exact comparison that follows holds only if filling
    // replaces the two entries from before.
    printing->Keywords().FillTopics(items, true);
    EXPECT_EQ(Captions(items), QStringList({"Drucken", "Seriendruck"}));
    // One topic, straight through.
    const TAorKLink* series = Topics->GetTopic(4)->AorKLinks().FindLink(1);
    ASSERT_NE(series, nullptr);
    series->Keywords().FillTopics(items, true);
    EXPECT_EQ(Captions(items), QStringList{"Seriendruck"});
    EXPECT_FALSE(series->ShowOne());
    const TRelTopicsLink* related = Topics->GetTopic(6)->RelTopicsLinks().FindLink(1);
    ASSERT_NE(related, nullptr);
    related->Topics().FillTopics(items);
    EXPECT_EQ(Captions(items).size(), 3);
    // An empty caption would leave the user with a blank line to choose from.
    EXPECT_FALSE(Captions(items).contains(QString()));
    const TMacroCalls* expand = Topics->GetTopic(3)->MacroLinks().FindLink(3);
    ASSERT_NE(expand, nullptr);
    EXPECT_EQ(expand->GetDispText(), QStringLiteral("ExpandSections()"));

    // Button 1 opens the printing topic at an anchor; button 2 shows a pop-up with a title.
    const TBtnInfo* toAnchor = BtnInfos->GetInfo(QStringLiteral("Btn1"));
    ASSERT_NE(toAnchor, nullptr);
    ASSERT_NE(toAnchor->LinkTopic(), nullptr);
    // The button has to lead to the same topic object that the list returns, not to a copy.
    EXPECT_EQ(toAnchor->LinkTopic()->Topic(), Topics->GetTopic(5));
    EXPECT_EQ(toAnchor->LinkTopic()->Target()->Name(), QStringLiteral("Probedruck"));
    const TBtnInfo* popupButton = BtnInfos->GetInfo(QStringLiteral("Btn2"));
    ASSERT_NE(popupButton, nullptr);
    ASSERT_NE(popupButton->FormPopup(), nullptr);
    EXPECT_EQ(popupButton->FormPopup()->Title(), QStringLiteral("Layout"));
    // Looks up by number here, where the button test file members use a reference string.
    const TFormPopupText* tooltip = FormPopupTexte->GetText(1);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->Tooltip());
    const TFormPopupText* window = FormPopupTexte->GetText(2);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Style(), nullptr);
    EXPECT_TRUE(window->Style()->Shadow);
    EXPECT_EQ(window->Style()->ShadowOpacity, 40);
}

} // namespace

// The help names the designer as its window caption and splash do, "Kalvora", in its title,
// its information texts and every topic; the working name of the sources never shows.
TEST_F(ShippedHelpFileTest, NamesTheProgramsAsTheirWindowsDo)
{
    WindowClasses->Read();
    Topics->Read();
    const QString designer = QStringLiteral("Kalvora");
    // The lookahead lets the working name pass when "_Main" follows directly and reports it
    // anywhere else.
    static const QRegularExpression workingName(QStringLiteral("Qor5(?!_Main)"));
    EXPECT_TRUE(Main::HelpTitle.contains(designer)) << qPrintable(Main::HelpTitle);
    // Goes through pointers, so the texts are checked in place without being copied.
    for (const QString* info : {&Main::HelpTitle, &Main::InfoString2, &Main::InfoString3, &Main::InfoString4,
                                &Main::InfoString5, &Main::InfoString6, &Main::InfoString7})
        EXPECT_FALSE(info->contains(workingName)) << qPrintable(*info);
    int named = 0;
    for (int32_t i = 0; i < Topics->Count(); ++i) {
        TTopic* topic = Topics->GetItem(i);
        const QString html = topic->HTMLText();
        EXPECT_FALSE(html.contains(workingName)) << topic->TopicNr();
        EXPECT_FALSE(topic->Caption().contains(workingName)) << topic->TopicNr();
        // Where the help speaks of its viewer, it uses the viewer's own caption.
        if (html.contains(QStringLiteral("Viewer"))) {
            // Takes the first two words of the program name: from "A B C" it would look for "A B".
            EXPECT_TRUE(html.contains(Main::ProgName.section(u' ', 0, 1))) << topic->TopicNr();
        }
        // Counts topics, not occurrences: a topic that names the designer five times adds 1.
        named += html.contains(designer) ? 1 : 0;
    }
    // The start topic and the others whose footer names the program.
    ASSERT_NE(Topics->DefaultTopic(), NoTopic);
    // The first half guards the second: a missing topic fails the check instead of being
    // dereferenced.
    EXPECT_TRUE(Topics->FindTopic(1) && Topics->FindTopic(1)->HTMLText().contains(designer));
    // At most one topic may do without the name; of 10 topics, 9 have to carry it.
    EXPECT_GE(named, Topics->Count() - 1);
}
