// Contents, browse sequences and the navigation pages of a help window: the tree shapes and
// pictures, the stepping, and the pages on a window of the main form.

#include "ViewerSupport.h"
#include "controls/InfoLabel.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "viewer/BrowseStuff.h"
#include "viewer/ContentStuff.h"
#include "viewer/HelpFile.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/HelpViewServices.h"
#include "viewer/KeywordStuff.h"
#include "viewer/Main.h"
#include "viewer/Navigation.h"
#include "viewer/SelectTopicDlg.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/ViewerOptions.h"
#include "viewer/ViewerStart.h"

#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace {

// One record of a contents member before it is written. The defaults let a table give just level,
// title and topic number, and a fourth value marks a heading. Brace lists follow this member
// order, which is not the order in the stream.
struct TContentEntry
{
    int32_t Level;
    QString Titel;
    // Headings carry 0 here. A number without a topic, such as 99 in the neighbour test, ends up
    // as NoTopic in the item.
    int32_t Topic;
    bool Heading = false;
    int32_t Icon = -1;
    bool New = false;
};

// Builds the bytes of a contents member: the folder flag, the number of entries, then one record
// for each entry.
QByteArray ContentMember(const std::vector<TContentEntry>& Entries, bool UseFolders = false)
{
    return Written([&](TWriter& w) {
        w.WriteBoolean(UseFolders);
        w.WriteInteger(int32_t(Entries.size()));
        // The stored positions run 7, 8, 9 and so on, so a reader that trusted them would fail the
        // test that expects Index() to count from 0.
        int32_t index = 7; // replaced by the position
        for (const TContentEntry& e : Entries) {
            w.WriteInteger(index++);
            w.WriteInteger(e.Level);
            w.WriteString(e.Titel);
            w.WriteInteger(e.Topic);
            // The stream holds icon, new and heading in this order, while the struct lists the
            // heading first. Swapping the two flags would still give a member of the same size,
            // but with wrong pictures.
            w.WriteInteger(e.Icon);
            w.WriteBoolean(e.New);
            w.WriteBoolean(e.Heading);
        }
    });
}

struct TSequenceSource
{
    QString Name, Titel;
    std::vector<int32_t> Topics;
};

// Builds the bytes of a sequence member: the flag for hiding unused buttons, the number of
// sequences, then name, title, topic count and topic numbers of each. Sequences are written in the
// order given, which matters because a topic in two of them belongs to the later one.
QByteArray SequenzesMember(const std::vector<TSequenceSource>& Sequences, bool HideUnused = false)
{
    return Written([&](TWriter& w) {
        w.WriteBoolean(HideUnused);
        w.WriteInteger(int32_t(Sequences.size()));
        for (const TSequenceSource& s : Sequences) {
            w.WriteString(s.Name);
            w.WriteString(s.Titel);
            w.WriteInteger(int32_t(s.Topics.size()));
            for (const int32_t nr : s.Topics)
                w.WriteInteger(nr);
        }
    });
}

// Writes one keyword record, used for Keywords.data and ALinks.data alike: ID, name, topic count,
// topic numbers and a closing zero. The caller writes the number of records first, and it has to
// match the number of calls that follow.
void NavKeywordRecord(TWriter& w, int32_t ID, const QString& Name, std::initializer_list<int32_t> TopicNrs)
{
    w.WriteInteger(ID);
    w.WriteString(Name);
    w.WriteInteger(int32_t(TopicNrs.size()));
    for (const int32_t nr : TopicNrs)
        w.WriteInteger(nr);
    w.WriteInteger(int32_t(0));
}

// The tree as "title(children)" text.
QString TreeShape(const QTreeWidgetItem* Node)
{
    // Works down recursively: a node "a" with child "b", which has child "c", gives "a(b(c))". A
    // leaf gets no brackets. Siblings are parted by a blank, just like words within a title, so
    // titles with blanks are only told apart by the expected text.
    QString out = Node->text(0);
    if (Node->childCount()) {
        QStringList kids;
        for (int i = 0; i < Node->childCount(); ++i)
            kids << TreeShape(Node->child(i));
        out += u'(' + kids.join(u' ') + u')';
    }
    return out;
}

// Joins the shapes of the root nodes. A tree without nodes gives an empty text, which the case
// without levels relies on.
QString TreeShape(const QTreeWidget& Tree)
{
    QStringList roots;
    for (int i = 0; i < Tree.topLevelItemCount(); ++i)
        roots << TreeShape(Tree.topLevelItem(i));
    return roots.join(u' ');
}

QStringList RowTexts(const QListWidget* List)
{
    QStringList out;
    for (int i = 0; i < List->count(); ++i)
        out << List->item(i)->text();
    return out;
}

// Lists the nodes depth first. The iterator also visits hidden items, so a filter that merely hid
// nodes would not pass the index test.
QStringList NodeTexts(QTreeWidget* Tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        out << (*it)->text(0);
    return out;
}

// Topics 1 to 6 with texts worth searching.
TMembers NavigationMembers()
{
    // Topics 2 and 4 have captions that differ only in capitals, so the search can show them as
    // one row. Topic 6 is in neither the contents nor a sequence and serves as the topic outside
    // both.
    TMembers m = With(StandardMembers(), QStringLiteral("Topics.data"),
                      TopicsMember({{1, QStringLiteral("Start"), 0, QStringLiteral("Startseite")},
                                    {2, QStringLiteral("Drucken"), 63, QStringLiteral("Drucken")},
                                    {3, QStringLiteral("Felder"), 107, QStringLiteral("Felder")},
                                    {4, QStringLiteral("Druckgross"), 0, QStringLiteral("DRUCKEN")},
                                    {5, QStringLiteral("Rand"), 0, QStringLiteral("Seitenrand")},
                                    {6, QStringLiteral("Aus"), 0, QStringLiteral("Ausgabe")}},
                                   1));
    m = With(m, QStringLiteral("topics\\4.html"), TopicHtml(QStringLiteral("Groß geschrieben")));
    // Topics 5 and 6 differ for an exact search: here "Drucken" is a word of its own, in topic 6
    // it is only the end of "Ausdrucken".
    m = With(m, QStringLiteral("topics\\5.html"), TopicHtml(QStringLiteral("Der Rand beim Drucken")));
    m = With(m, QStringLiteral("topics\\6.html"), TopicHtml(QStringLiteral("Zum Ausdrucken")));
    m = With(m, QStringLiteral("content.data"),
             ContentMember({{0, QStringLiteral("Erste Schritte"), 0, true},
                            {1, QStringLiteral("Startseite"), 1},
                            {1, QStringLiteral("Drucken"), 2},
                            {0, QStringLiteral("Mehr"), 0, true},
                            {1, QStringLiteral("Felder"), 3},
                            {1, QStringLiteral("Seitenrand"), 5}}));
    // "Drucken" has two topics and leads to the choosing dialog; "Druckrand" has one and is shown
    // directly.
    m = With(m, QStringLiteral("Keywords.data"), Written([](TWriter& w) {
                 w.WriteInteger(int32_t(3));
                 NavKeywordRecord(w, 1, QStringLiteral("Drucken"), {2, 5});
                 NavKeywordRecord(w, 2, QStringLiteral("Druckrand"), {5});
                 NavKeywordRecord(w, 3, QStringLiteral("Felder"), {3});
             }));
    // Only this keyword connects topic 6 with "drucken" when the texts are not searched, since its
    // caption is "Ausgabe".
    m = With(m, QStringLiteral("ALinks.data"), Written([](TWriter& w) {
                 w.WriteInteger(int32_t(1));
                 NavKeywordRecord(w, 9, QStringLiteral("Ausgabe drucken"), {6});
             }));
    m = With(m, QStringLiteral("Options.data"), StandardOptions(QStringLiteral("Testhilfe"), 1, true));
    // Every tool-bar button shows.
    m = With(m, QStringLiteral("Windows.data"), Written([](TWriter& w) {
                 w.WriteBoolean(true);
                 WriteWindowClass(w, 0, QStringLiteral("main"), 0, 0xFFFFFFFF);
                 w.WriteBoolean(false);
             }));
    // The titles B and A stand in reverse, so title order differs from member order: the menu
    // begins with "Druckreihe" although it is written last. Topic 5 is in both sequences, topic 3
    // only in the first, topics 1 and 2 only in the second.
    m = With(m, QStringLiteral("Sequenzes.data"),
             SequenzesMember({{QStringLiteral("Zweite Reihe"), QStringLiteral("B"), {3, 5}},
                              {QStringLiteral("Druckreihe"), QStringLiteral("A"), {1, 2, 5}}}));
    return m;
}

// ---------------------------------------------------------------- contents and sequences as data

class ContentDataTest : public ViewerTest
{
protected:
    // Makes a help file of the members, opens it and reads its topics, but leaves contents and
    // sequences to the test. Topics come first because the other two refer to them by number. A
    // failed ASSERT here ends only this method, not the calling test.
    void Open(const TMembers& Members)
    {
        // The counter gives each call its own file name, Test1.zyc, Test2.zyc and so on, as
        // several tests open more than one file.
        ASSERT_TRUE(HelpFile->Open(MakeFile(Members, QStringLiteral("Test%1.zyc").arg(++FFiles))));
        Topics->Read();
    }

private:
    int FFiles = 0;
};

// Checks how a flat list of levels becomes a tree, and that loading numbers the entries, leaves
// the nodes collapsed and finds no entry for an unused topic.
TEST_F(ContentDataTest, LevelsNestAsTheTreeCan)
{
    struct Case
    {
        std::vector<int32_t> Levels;
        QString Shape;
    };
    // A jump of several levels nests only one deeper: with 0, 2, 2 both later entries become
    // children of "a". With 1, 1 there is no parent to hang on, so both are roots. After 0, 3 a
    // further 0 starts a new root.
    const Case cases[] = {
        {{0, 1, 2, 1, 0}, "a(b(c) d) e"},
        {{0, 2, 2}, "a(b c)"},
        {{1, 1}, "a b"},
        // A fall below the root: the entry becomes a root node.
        {{0, 3, 0}, "a(b) c"},
        {{0, 1, 2, 0, 1}, "a(b(c)) d(e)"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shape.toStdString());
        std::vector<TContentEntry> entries;
        // The size is read before the entry is added, so the titles follow the positions: "a",
        // "b", "c". All entries point to topic 1.
        for (const int32_t level : c.Levels)
            entries.push_back({level, QString(QChar(u'a' + int(entries.size()))), 1});
        Open(With(StandardMembers(), QStringLiteral("content.data"), ContentMember(entries)));
        Content->Read();
        // Has to hold before the loop, which compares items by position.
        ASSERT_EQ(Content->Count(), int32_t(c.Levels.size()));
        for (int32_t i = 0; i < Content->Count(); ++i)
            EXPECT_EQ(Content->Items(i)->Index(), i);
        QTreeWidget tree;
        Content->FillTree(&tree);
        EXPECT_EQ(TreeShape(tree), c.Shape);
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            EXPECT_FALSE((*it)->isExpanded());
        // Topic 2 has no entry in these contents, and the search for it answers with a null
        // pointer.
        EXPECT_EQ(Content->FindItem(Topics->GetTopic(2)), nullptr);
    }
}

// The pictures add up. A heading starts at 0 and gains 1 when open, 2 when new and 4 with the
// folder set: new with folders is 2 + 4 = 6. A page starts at 8, gains 1 when new, and ignores
// open state and folder set. An own picture replaces the start value: 20 for a new open heading
// gives 20 + 2 + 1 = 23.
TEST_F(ContentDataTest, PicturesFollowKindOwnSetAndState)
{
    struct Case
    {
        bool Heading, New, Open, Folders;
        // -1 means that the entry has no picture of its own.
        int32_t Own, Picture;
    };
    const Case cases[] = {
        {true, false, false, false, -1, 0}, {true, false, true, false, -1, 1}, {true, true, false, false, -1, 2},
        {true, true, true, false, -1, 3},   {true, true, false, true, -1, 6},  {true, false, true, true, -1, 5},
        {false, false, false, false, -1, 8}, {false, false, true, true, -1, 8}, {false, true, false, false, -1, 9},
        {false, true, false, false, 20, 21}, {true, true, true, false, 20, 23}, {true, false, false, false, 20, 20},
    };
    for (const Case& c : cases) {
        // The constructor takes the new flag before the heading flag, the reverse of the table.
        // The topic may be null here because the picture does not depend on it.
        const TContentItem item(0, QStringLiteral("x"), nullptr, c.Own, c.New, c.Heading);
        EXPECT_EQ(item.GetIconIndex(c.Open, c.Folders), c.Picture)
            << c.Heading << c.New << c.Open << c.Folders << " own " << c.Own;
    }
}

// Uses contents put together by hand with topics from a real file. The positions are 0 "Kopf", 1
// "Eins", 2 "Zwei", 3 "Kopf 2", 4 "Zwei noch einmal" and 5 "Fehlt".
TEST_F(ContentDataTest, NeighboursSkipEntriesWithoutTopicAndTheLaterEntryOfATopicWins)
{
    Open(StandardMembers());
    TContent content;
    for (const TContentEntry& e : std::vector<TContentEntry>{{0, "Kopf", 0, true}, {1, "Eins", 1}, {1, "Zwei", 2},
                                               {0, "Kopf 2", 0, true}, {1, "Zwei noch einmal", 2}, {1, "Fehlt", 99}})
        content.Add(new TContentItem(e.Level, e.Titel, Topics->GetTopic(e.Topic), -1, false, e.Heading));
    // Turns a missing neighbour into "-", so that a null result can be compared as text and a
    // failure prints the title.
    const auto titel = [](const TContentItem* Item) { return Item ? Item->Titel() : QStringLiteral("-"); };
    EXPECT_EQ(titel(content.FindItem(Topics->GetTopic(2))), "Zwei noch einmal");
    TContentItem *prev = nullptr, *next = nullptr;
    content.GetTocPrevNext(content.Items(1), prev, next);
    EXPECT_EQ(titel(prev), "-");
    EXPECT_EQ(titel(next), "Zwei");
    // Backwards from position 4 the heading at 3 is passed over and "Zwei" at 2 is found. Forwards
    // there is only "Fehlt", which has no topic, so there is no next entry.
    content.GetTocPrevNext(content.Items(4), prev, next);
    EXPECT_EQ(titel(prev), "Zwei");
    EXPECT_EQ(titel(next), "-");
    EXPECT_EQ(content.Items(5)->Topic(), NoTopic);
    // Without a starting entry there is no next one; the search does not begin at the top.
    EXPECT_EQ(titel(content.GetNextItem(nullptr)), "-");
    // The headings have no topic and are skipped.
    EXPECT_EQ(titel(content.GetPrevItem(content.Items(3))), "Zwei");
}

// Covers reading, order, stepping and menu of the sequences. The position is state kept in each
// sequence: FindSequenz sets it and the browse calls move it, so the order of the checks below
// matters.
TEST_F(ContentDataTest, SequencesStepWithinTheirEnds)
{
    // Topics 40 and 41 do not exist in the file. They are dropped while reading, so "Leer" stays
    // in the list as a sequence with no topics.
    Open(With(StandardMembers(), QStringLiteral("Sequenzes.data"),
              SequenzesMember({{QStringLiteral("Leer"), QStringLiteral("Z"), {40, 41}},
                               {QStringLiteral("Haupt"), QStringLiteral("a"), {1, 2, 1, 3}},
                               {QStringLiteral("Nochmal"), QStringLiteral("M"), {3}}})));
    BrowseSequenzes->Read();
    ASSERT_EQ(BrowseSequenzes->Count(), 3);
    // Title order, regardless of case.
    EXPECT_EQ(BrowseSequenzes->Items(0)->Name(), "Haupt");
    // The titles sort as a, M, Z. An order that respected case would give M, Z, a and put "Haupt"
    // last.
    EXPECT_EQ(BrowseSequenzes->Items(2)->Name(), "Leer");

    TBrowseSequenz* empty = BrowseSequenzes->Items(2);
    // Receives the neighbouring topic from CanBrowseNext and CanBrowsePrev; its value is checked
    // further down, after a call that succeeds.
    TTopic* topic = nullptr;
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_EQ(empty->BrowseStart(), NoTopic);
    EXPECT_FALSE(empty->CanBrowseNext(topic));
    EXPECT_FALSE(empty->CanBrowsePrev(topic));
    EXPECT_EQ(empty->BrowseNext(), NoTopic);
    EXPECT_EQ(empty->BrowsePrev(), NoTopic);

    // Listed twice: positioned on the first occurrence.
    TBrowseSequenz* main = BrowseSequenzes->FindSequenz(Topics->GetTopic(1));
    // The lookup also moves the found sequence to the topic asked for, so the steps below start
    // from index 0.
    ASSERT_EQ(main, BrowseSequenzes->Items(0));
    EXPECT_EQ(main->Index(), 0);
    // At the start a step back gives NoTopic and leaves the position alone, as the following check
    // of the index shows.
    EXPECT_EQ(main->BrowsePrev(), NoTopic);
    EXPECT_EQ(main->Index(), 0);
    // The list is 1, 2, 1, 3, so three steps from index 0 give topics 2, 1 and 3 at index 1, 2 and
    // 3. A step that looked its topic up again would fall back from the second 1 to index 0 and
    // never reach 3.
    EXPECT_EQ(main->BrowseNext()->TopicNr(), 2);
    EXPECT_EQ(main->BrowseNext()->TopicNr(), 1);
    EXPECT_EQ(main->BrowseNext()->TopicNr(), 3);
    EXPECT_EQ(main->BrowseNext(), NoTopic);
    // The failed step at the end has not moved the position past the last topic.
    EXPECT_EQ(main->Index(), 3);
    EXPECT_TRUE(main->CanBrowsePrev(topic));
    // The topic before index 3 is the second listing of topic 1, at index 2.
    EXPECT_EQ(topic->TopicNr(), 1);
    EXPECT_EQ(main->BrowseStart()->TopicNr(), 1);
    // In two sequences: the later one in the member.
    EXPECT_EQ(BrowseSequenzes->FindSequenz(Topics->GetTopic(3))->Name(), "Nochmal");
    // Topic 2 stands at index 1 of "Haupt", although the sequence was at another place before the
    // lookup.
    EXPECT_EQ(BrowseSequenzes->FindSequenz(Topics->GetTopic(2))->Index(), 1);
    EXPECT_EQ(BrowseSequenzes->FindSequenz(NoTopic), nullptr);

    QMenu menu;
    BrowseSequenzes->CreateSubMenus(&menu, {});
    QStringList items;
    for (QAction* a : menu.actions())
        items << a->text();
    // The entries show the names but keep the title order. The empty sequence is listed too.
    EXPECT_EQ(items, QStringList({"Haupt", "Nochmal", "Leer"}));
    EXPECT_TRUE(menu.menuAction()->isVisible());
    TBrowseSequenzes none;
    QMenu noMenu;
    none.CreateSubMenus(&noMenu, {});
    // Without sequences the whole submenu is hidden through its own action, so no empty menu is
    // offered.
    EXPECT_FALSE(noMenu.menuAction()->isVisible());
}

// Checks the state of the browse buttons at both ends of a sequence, once with unused buttons only
// disabled and once with them hidden as well.
TEST_F(ContentDataTest, TheBrowseBarOnTheFirstTopic)
{
    Open(StandardMembers());
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        TBrowseSequenzes list;
        list.SetHideUnusedBtns(hide);
        auto* sequenz = new TBrowseSequenz(QStringLiteral("Reihe"), QStringLiteral("R"));
        for (const int32_t nr : {1, 2, 3}) {
            // Each topic is entered twice: Append makes it a step of the sequence, AddTopic tells
            // the list which sequence it belongs to.
            sequenz->Append(Topics->GetTopic(nr));
            list.AddTopic(Topics->GetTopic(nr), sequenz);
        }
        list.Add(sequenz);
        TInfoLabel info;
        QWidget bar;
        // Declared after its parent and so destroyed before it; otherwise the bar would delete a
        // child that lives on the stack.
        TImgSpeedBtn start(&bar);
        QAction prev(QStringLiteral("Zurück")), next(QStringLiteral("Weiter"));
        // Needed for more than its result: it puts the sequence on topic 1, and SetButtons shows
        // the buttons for the current position.
        ASSERT_EQ(list.FindSequenz(Topics->GetTopic(1)), sequenz);
        list.SetButtons(sequenz, &info, &start, &prev, &next);
        EXPECT_EQ(info.Caption(), "Reihe");
        EXPECT_FALSE(start.isEnabled());
        EXPECT_FALSE(prev.isEnabled());
        EXPECT_TRUE(next.isEnabled());
        EXPECT_EQ(next.toolTip(), Topics->GetTopic(2)->Caption());
        EXPECT_EQ(prev.isVisible(), !hide);
        // The bar is never shown, so isVisible() would be false for the button in either case.
        // isVisibleTo asks only whether it would show along with its parent. The actions need no
        // such detour, as their visibility is a plain property.
        EXPECT_EQ(start.isVisibleTo(&bar), !hide);
        EXPECT_TRUE(next.isVisible());
        // On the last one: start and previous carry their captions.
        list.FindSequenz(Topics->GetTopic(3));
        // The lookup before this line is made for its effect alone: the sequence now stands on
        // topic 3.
        list.SetButtons(sequenz, &info, &start, &prev, &next);
        EXPECT_EQ(start.toolTip(), Topics->GetTopic(1)->Caption());
        EXPECT_EQ(prev.toolTip(), Topics->GetTopic(2)->Caption());
        EXPECT_FALSE(next.isEnabled());
        EXPECT_EQ(next.isVisible(), !hide);
        EXPECT_TRUE(prev.isVisible());
        EXPECT_TRUE(prev.isEnabled());
        // With hiding on, the start button was hidden in the first half, so this proves that it
        // comes back.
        EXPECT_TRUE(start.isVisibleTo(&bar));
    }
}

// Reading has to fail with an exception when a member ends too early. Both members begin with a
// flag and a count, so the same bytes serve for contents and sequences.
TEST_F(ContentDataTest, DamagedMembersAreReadErrors)
{
    Open(StandardMembers());
    // The first member claims 0x7FFFFFFF entries and holds none; the second claims two and stops
    // after a single number of the first.
    for (const QByteArray& bytes : {Written([](TWriter& w) {
                                         w.WriteBoolean(false);
                                         w.WriteInteger(int32_t(0x7FFFFFFF));
                                     }),
                                    Written([](TWriter& w) {
                                        w.WriteBoolean(false);
                                        w.WriteInteger(int32_t(2));
                                        w.WriteInteger(int32_t(0));
                                    })}) {
        Open(With(With(StandardMembers(), QStringLiteral("content.data"), bytes), QStringLiteral("Sequenzes.data"),
                  bytes));
        EXPECT_ANY_THROW(Content->Read());
        EXPECT_ANY_THROW(BrowseSequenzes->Read());
    }
    Open(StandardMembers());
    // The standard members alone give no readable sequences, and Read throws instead of leaving an
    // empty list.
    EXPECT_ANY_THROW(BrowseSequenzes->Read());
}

// ---------------------------------------------------------------- the rows drawn by the window

struct TRedInk
{
    // First and last red column, both inclusive; -1 as long as none was found.
    int Left = -1, Right = -1;
    bool Any() const { return Left >= 0; }
};

// Columns with clearly red pixels.
TRedInk RedInk(const QImage& Image)
{
    // Columns are scanned from left to right, so the first hit fixes Left and each later one moves
    // Right. One red pixel settles a column, hence the break.
    TRedInk ink;
    for (int x = 0; x < Image.width(); ++x)
        for (int y = 0; y < Image.height(); ++y) {
            const QColor c = Image.pixelColor(x, y);
            // The limits let the darker, smoothed edges of red letters count, but not black text,
            // the white or green ground or the blue highlight.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100) {
                if (ink.Left < 0)
                    ink.Left = x;
                ink.Right = x;
                break;
            }
        }
    return ink;
}

TEST(DrawHighlightedText, TheKeyIsMarkedWhereItIsMeasured)
{
    QFont font(QApplication::font());
    // A fixed pixel size keeps the text within the 400 by 20 row whatever the application font is
    // set to.
    font.setPixelSize(14);
    QFont bold(font);
    bold.setBold(true);
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 160));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    const QRect rect(0, 0, 400, 20);
    const auto draw = [&](const QString& Text, const QString& Key, bool Whole, bool Selected) {
        QImage image(rect.size(), QImage::Format_ARGB32);
        // Green appears in none of the palette colours used, so a spot the drawing leaves out
        // stays recognisable.
        image.fill(Qt::green);
        QPainter painter(&image);
        // Takes Selected before Whole, the reverse of the lambda's own parameters; both are bool,
        // so the compiler would not notice a swap.
        TFrmHelpView::DrawHighlightedText(painter, Text, Selected, rect, Whole, Key, font, palette);
        // The painter still exists when the image is returned, so painting has to be ended first.
        painter.end();
        return image;
    };
    struct Case
    {
        const char* Text;
        const char* Key;
        bool Whole;
        const char* Before; // the text left of the marked part; none when nothing is marked
    };
    // With whole words asked for, "Ausdruck und Druck" skips the match inside the first word and
    // marks the last one. Case plays no part in matching. A key of two characters such as "dr"
    // marks nothing, even where it occurs.
    const Case cases[] = {
        {"Das Drucken & mehr", "druck", false, "Das "},
        {"Das druck-Menü", "druck", false, "Das "},
        {"Ausdruck und Druck", "druck", true, "Ausdruck und "},
        {"Ausdruck", "druck", true, nullptr},
        {"Ausdruck", "druck", false, "Aus"},
        {"Drucken", "dr", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const QImage image = draw(QString::fromUtf8(c.Text), QString::fromUtf8(c.Key), c.Whole, false);
        const TRedInk red = RedInk(image);
        if (!c.Before) {
            EXPECT_FALSE(red.Any());
            continue;
        }
        ASSERT_TRUE(red.Any());
        // The text starts 2 pixels inside the row, and what precedes the key is measured in the
        // normal font.
        const int from = 2 + QFontMetrics(font).horizontalAdvance(QString::fromUtf8(c.Before));
        // The marked part is drawn bold and so measured with the bold font. 5 is the length of
        // "druck"; strlen counts bytes, which equals characters here because the texts before the
        // key are plain ASCII.
        const int to = from + QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(c.Text).mid(qsizetype(strlen(c.Before)), 5));
        EXPECT_GE(red.Left, from - 1);
        EXPECT_LE(red.Right, to + 1);
        // The red has to fill more than half the measured width, so a single marked letter is not
        // enough.
        EXPECT_GT(red.Right - red.Left, (to - from) / 2);
    }
    // The whole row is painted: nothing of the green background is left; selected rows carry
    // the highlight colour and no red.
    const QImage selected = draw(QStringLiteral("Das Drucken"), QStringLiteral("druck"), false, true);
    EXPECT_FALSE(RedInk(selected).Any());
    // Column 390 lies far to the right of the text, so this shows that the fill reaches the end of
    // the row.
    EXPECT_EQ(selected.pixelColor(390, 10), QColor(0, 0, 160));
    EXPECT_EQ(draw(QStringLiteral("x"), QString(), false, false).pixelColor(390, 10), QColor(Qt::white));
    // "&" is drawn as itself: the ampersand takes room.
    const QImage amp = draw(QStringLiteral("&&&&&&&&&&"), QString(), false, false);
    // Counts dark pixels along the middle line of the row. Text drawn with shortcut marks would
    // swallow ampersands.
    int inked = 0;
    for (int x = 0; x < amp.width(); ++x)
        inked += amp.pixelColor(x, 10).value() < 128;
    EXPECT_GT(inked, 5);
}

// ---------------------------------------------------------------- the pages of a window

class NavigationPaneTest : public ViewerMainTest
{
protected:
    // The base class comes first because the hooks below are set on the main form. Both dialogs
    // are replaced, as a modal one would wait for a user.
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        InstallViewerServices();
        FrmMain->ShowDialog = [this](TExtDialog& Dialog, std::span<const TFormatArg> Args) {
            // Keeps title and arguments as one text, such as "Entfernen?|Felder", and answers with
            // whatever the test has put in Answer.
            Dialogs << Dialog.Title + u'|' + ArgTexts(Args).join(u'|');
            return Answer;
        };
        TDlgSelectTopic::ShowModal = [this](TDlgSelectTopic& Dialog) {
            ++SelectShown;
            // Chooses the last topic offered, so a test can tell the result from a plain jump to
            // the first.
            Dialog.LBTopics->item(Dialog.LBTopics->count() - 1)->setSelected(true);
            return int(QDialog::Accepted);
        };
    }
    void TearDown() override
    {
        // This hook is static and outlives the test. Left in place, it would call into a fixture
        // that no longer exists.
        TDlgSelectTopic::ShowModal = [](TDlgSelectTopic& Dialog) { return Dialog.exec(); };
        ViewerMainTest::TearDown();
    }
    TFrmHelpView* Start(const TMembers& Members = NavigationMembers())
    {
        StartWith(MakeFile(Members));
        return FrmMain->MainForm();
    }
    // Ends the main form and the viewer's objects and starts them again on the same file.
    TFrmHelpView* Restart()
    {
        const QString file = Path(QStringLiteral("Test.zyc"));
        delete FrmMain;
        // Cleared before the units are shut down, so that nothing reached from there finds a
        // deleted form.
        FrmMain = nullptr;
        HelpViewServices = {};
        DoneViewerUnits();
        StartViewerUnits();
        InstallViewerServices();
        FrmMain = new TFrmMain();
        // The hook from SetUp went with the old form. This one answers 1 and records nothing, so
        // Dialogs does not grow after a restart.
        FrmMain->ShowDialog = [](TExtDialog&, std::span<const TFormatArg>) { return 1; };
        StartWith(file);
        return FrmMain->MainForm();
    }
    static int HistoryCount(TFrmHelpView* Window) { return Window->NavHistory()->Count(); }

    QStringList Dialogs;
    // The favourites test sets 7 for "No" and 6 for "Yes".
    int Answer = 1;
    int SelectShown = 0;
};

TEST_F(NavigationPaneTest, TheContentsTreeFollowsAndShowsWhatTheUserPicks)
{
    TFrmHelpView* window = Start();
    ASSERT_NE(window, nullptr);
    QTreeWidget* tree = window->TVInhalt;
    EXPECT_EQ(TreeShape(*tree), "Erste Schritte(Startseite Drucken) Mehr(Felder Seitenrand)");
    // The topic shown at start is selected by the window itself, without a second showing.
    EXPECT_EQ(tree->currentItem()->text(0), "Startseite");
    // One entry proves that selecting the node did not show the topic again.
    EXPECT_EQ(HistoryCount(window), 1);
    EXPECT_FALSE(window->AcTocPrev->isEnabled());
    EXPECT_TRUE(window->AcTocNext->isEnabled());

    // A node picked by the user shows its topic once.
    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    EXPECT_EQ(window->AktTopic()->TopicNr(), 3);
    EXPECT_EQ(HistoryCount(window), 2);
    EXPECT_TRUE(window->AcTocPrev->isEnabled());
    // A heading opens nothing.
    tree->setCurrentItem(tree->topLevelItem(1));
    // The selection is now on "Mehr" while topic 3 is still shown, and the next checks depend on
    // this difference.
    EXPECT_EQ(window->AktTopic()->TopicNr(), 3);
    // Printing sees the selected node with the nodes below it.
    TContentsNode node;
    ASSERT_TRUE(window->SelectedContentsNode(node));
    EXPECT_EQ(node.Caption, "Mehr");
    EXPECT_EQ(node.Topic, NoTopic);
    // Has to hold before the children are used by index.
    ASSERT_EQ(node.Children.size(), 2u);
    EXPECT_EQ(node.Children[1].Caption, "Seitenrand");
    EXPECT_EQ(node.Children[1].Topic, Topics->GetTopic(5));

    // The next entry: one history entry, the node follows.
    window->AcTocNext->trigger();
    // The step starts from the shown topic 3 and not from the selected heading; from "Mehr" the
    // next entry would have been "Felder" again.
    EXPECT_EQ(window->AktTopic()->TopicNr(), 5);
    EXPECT_EQ(HistoryCount(window), 3);
    EXPECT_EQ(tree->currentItem()->text(0), "Seitenrand");
    EXPECT_FALSE(window->AcTocNext->isEnabled());
    // From topic 5 back to 3, then over the heading "Mehr" to 2. Each step adds a history entry, 3
    // + 2 = 5.
    window->AcTocPrev->trigger();
    window->AcTocPrev->trigger();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 2);
    EXPECT_EQ(HistoryCount(window), 5);

    // A topic shown by link or history moves the selection too; one not in the contents leaves
    // it and disables both steps.
    window->GoBack();
    EXPECT_EQ(tree->currentItem()->text(0), "Felder");
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(6), true));
    EXPECT_EQ(tree->currentItem()->text(0), "Felder");
    EXPECT_FALSE(window->AcTocPrev->isEnabled());
    EXPECT_FALSE(window->AcTocNext->isEnabled());

    // The first entry of the tree's menu expands all nodes, the second collapses them.
    window->PMTreeView()->actions().at(0)->trigger();
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded() && tree->topLevelItem(1)->isExpanded());
    window->PMTreeView()->actions().at(1)->trigger();
    EXPECT_FALSE(tree->topLevelItem(0)->isExpanded() || tree->topLevelItem(1)->isExpanded());
}

TEST_F(NavigationPaneTest, TheIndexFiltersFromThreeCharactersAndShowsAKeywordsTopics)
{
    TFrmHelpView* window = Start();
    ASSERT_NE(window, nullptr);
    // The keyword tree is filled only when the index is first shown.
    EXPECT_EQ(window->TVKeywords->topLevelItemCount(), 0);
    window->ShowIndex();
    EXPECT_EQ(NodeTexts(window->TVKeywords), QStringList({"Drucken", "Druckrand", "Felder"}));
    EXPECT_FALSE(window->BtnIdxAnzeigen->isEnabled());
    struct Case
    {
        const char* Filter;
        QStringList Shown;
    };
    // Blanks and tabs around the filter are dropped, so " Dru\t" counts as three characters. A
    // match may lie inside the keyword, as "rand" in "Druckrand". Below three characters the full
    // list is shown.
    const Case cases[] = {
        {"dr", {"Drucken", "Druckrand", "Felder"}},
        {" Dru\t", {"Drucken", "Druckrand"}},
        {"rand", {"Druckrand"}},
        {"xyz", {}},
        {"", {"Drucken", "Druckrand", "Felder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter);
        window->EdtIdxKeyword->setText(QString::fromUtf8(c.Filter));
        EXPECT_EQ(NodeTexts(window->TVKeywords), c.Shown);
        // Each filling of the tree leaves nothing selected, so there is no topic to show.
        EXPECT_FALSE(window->BtnIdxAnzeigen->isEnabled());
    }
    EXPECT_EQ(window->IdxFilter(), "");
    // The filter is marked as typed, capitals or not; two characters mark nothing.
    window->resize(900, 600);
    for (const char* filter : {"Druck", "druck", "Dr"}) {
        SCOPED_TRACE(filter);
        window->EdtIdxKeyword->setText(QString::fromUtf8(filter));
        // Grabbing the viewport paints it without a visible window. "Dr" still lists all keywords,
        // but without any red.
        EXPECT_EQ(RedInk(window->TVKeywords->viewport()->grab().toImage()).Any(), strlen(filter) >= 3);
    }
    window->EdtIdxKeyword->setText(QStringLiteral("Druck"));
    EXPECT_EQ(window->IdxFilter(), "Druck");

    // Nothing selected: the button does nothing.
    window->BtnIdxAnzeigen->click();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 1);
    // One topic: straight there; several: the dialog chooses.
    window->TVKeywords->setCurrentItem(window->TVKeywords->topLevelItem(1));
    // With the filter "Druck" row 1 is "Druckrand", whose one topic is 5.
    EXPECT_TRUE(window->BtnIdxAnzeigen->isEnabled());
    window->BtnIdxAnzeigen->click();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 5);
    EXPECT_EQ(SelectShown, 0);
    window->TVKeywords->setCurrentItem(window->TVKeywords->topLevelItem(0));
    window->BtnIdxAnzeigen->click();
    EXPECT_EQ(SelectShown, 1);
    // "Drucken" has topics 2 and 5, and the replaced dialog picks the last.
    EXPECT_EQ(window->AktTopic()->TopicNr(), 5);
    // The topics were 1, 5 and 5 again: showing the topic already on display adds an entry too.
    EXPECT_EQ(HistoryCount(window), 3);
}

TEST_F(NavigationPaneTest, FavouritesAreAddedRemovedAndStoredAtOnce)
{
    TFrmHelpView* window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TxtFavAktTopic->Caption(), "Startseite");
    EXPECT_TRUE(window->BtnFavHinzufuegen->isEnabled());
    EXPECT_FALSE(window->BtnFavEntfernen->isEnabled());
    window->BtnFavHinzufuegen->click();
    EXPECT_FALSE(window->BtnFavHinzufuegen->isEnabled());
    EXPECT_EQ(RowTexts(window->LBFavoriten), QStringList({"Startseite"}));
    EXPECT_TRUE(window->BtnFavEntfernen->isEnabled());
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(3), true));
    EXPECT_TRUE(window->BtnFavHinzufuegen->isEnabled());
    window->BtnFavHinzufuegen->click();
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(1), true));
    EXPECT_FALSE(window->BtnFavHinzufuegen->isEnabled());
    // "Felder" was added second but stands first, so the list is kept in caption order.
    EXPECT_EQ(RowTexts(window->LBFavoriten), QStringList({"Felder", "Startseite"}));

    // "Anzeigen" shows the selected one.
    window->LBFavoriten->setCurrentRow(0);
    window->BtnFavAnzeigen->click();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 3);

    // A window made now shows the list as it is; a later change does not reach it.
    auto other = std::make_unique<TFrmHelpView>();
    other->InitForm(FrmMain->MainForm()->WinClass());
    EXPECT_EQ(RowTexts(other->LBFavoriten), QStringList({"Felder", "Startseite"}));

    // "No" keeps it; "Yes" removes it and writes the options file.
    window->LBFavoriten->setCurrentRow(0);
    Answer = 7;
    window->BtnFavEntfernen->click();
    // The question was asked, as the count of dialogs shows, yet both rows remain.
    EXPECT_EQ(RowTexts(window->LBFavoriten).size(), 2);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs.at(0), "Entfernen?|Felder");
    Answer = 6;
    window->BtnFavEntfernen->click();
    EXPECT_EQ(RowTexts(window->LBFavoriten), QStringList({"Startseite"}));
    // Removing the row leaves no selection, so there is nothing more to remove.
    EXPECT_FALSE(window->BtnFavEntfernen->isEnabled());
    // The shown topic is no favourite any more.
    EXPECT_TRUE(window->BtnFavHinzufuegen->isEnabled());
    EXPECT_EQ(RowTexts(other->LBFavoriten), QStringList({"Felder", "Startseite"}));
    // This window has to go before Restart ends the main form and the viewer's objects.
    other.reset();

    window = Restart();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RowTexts(window->LBFavoriten), QStringList({"Startseite"}));
}

TEST_F(NavigationPaneTest, TheBrowseBarAndTheSequenceMenuFollowTheTopic)
{
    TFrmHelpView* window = Start();
    ASSERT_NE(window, nullptr);
    QStringList items;
    for (QAction* a : window->MIThemenreihen->actions())
        items << a->text();
    EXPECT_EQ(items, QStringList({"Druckreihe", "Zweite Reihe"}));
    // Names of the ticked menu entries, read anew at each call because the ticks change with the
    // topic.
    const auto checked = [&] {
        QStringList out;
        for (QAction* a : window->MIThemenreihen->actions())
            if (a->isChecked())
                out << a->text();
        return out;
    };
    EXPECT_TRUE(window->BrowseBarVisible());
    EXPECT_EQ(window->TxtBrowseName->Caption(), "Druckreihe");
    EXPECT_EQ(checked(), QStringList({"Druckreihe"}));
    EXPECT_FALSE(window->BtnBrowseStart->isEnabled());
    EXPECT_FALSE(window->BtnBrowsePrev->isEnabled());
    EXPECT_TRUE(window->BtnBrowseNext->isEnabled());
    // The tool tip of a browse button is the caption of the topic it leads to.
    EXPECT_EQ(window->BtnBrowseNext->toolTip(), "Drucken");

    window->BtnBrowseNext->Click();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 2);
    EXPECT_TRUE(window->BtnBrowsePrev->isEnabled());
    EXPECT_EQ(window->BtnBrowseStart->toolTip(), "Startseite");
    window->AcBrowseNext->trigger();
    // Topic 5 is in both; the later sequence in the member holds it.
    EXPECT_EQ(window->AktTopic()->TopicNr(), 5);
    // The name stays the same after the step, so moving to the shared topic 5 does not switch to
    // the other sequence.
    EXPECT_EQ(window->TxtBrowseName->Caption(), "Druckreihe");
    EXPECT_FALSE(window->AcBrowseNext->isEnabled());
    EXPECT_FALSE(window->BtnBrowseNext->isEnabled());
    window->BtnBrowseStart->Click();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 1);
    // The topics were 1, 2, 5 and 1 again; each browse step is an entry of its own.
    EXPECT_EQ(HistoryCount(window), 4);
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(3), true));
    EXPECT_EQ(window->TxtBrowseName->Caption(), "Zweite Reihe");
    EXPECT_EQ(checked(), QStringList({"Zweite Reihe"}));

    // No sequence: the bar goes; the menu starts a sequence.
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(6), true));
    EXPECT_FALSE(window->BrowseBarVisible());
    EXPECT_EQ(checked(), QStringList());
    window->MIThemenreihen->actions().at(0)->trigger();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 1);
    EXPECT_EQ(checked(), QStringList({"Druckreihe"}));
    // Going back to a topic outside the sequences hides the bar once more, so it follows the
    // history as well as direct jumps.
    window->GoBack();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 6);
    EXPECT_FALSE(window->BrowseBarVisible());
}

TEST_F(NavigationPaneTest, TheSearchListsWhatItsBoxesAskFor)
{
    TFrmHelpView* window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->BtnSuchStart->isEnabled());
    // Blanks alone are no search term.
    window->CBSuchBegriff->setEditText(QStringLiteral("  "));
    EXPECT_FALSE(window->BtnSuchStart->isEnabled());
    struct Case
    {
        // Without boxes, A-keywords and captions are searched; NurTitel drops the keywords and so
        // "Ausgabe". AuchText adds topics 5 and 6 by their texts. Exakt then drops 6, because
        // "Ausdrucken" is not the word itself. The index keyword "Drucken" also names topic 5, yet
        // "Seitenrand" is missing from the first row, so index keywords do not count here.
        bool NurTitel, AuchText, Exakt;
        QStringList Rows;
    };
    // "drucken": A-keyword "Ausgabe drucken" (topic 6), captions "Drucken" and "DRUCKEN" (one
    // row), texts of topics 5 and 6.
    const Case cases[] = {
        {false, false, false, {"Ausgabe", "Drucken"}},
        {true, false, false, {"Drucken"}},
        {true, true, false, {"Ausgabe", "Drucken", "Seitenrand"}},
        {false, true, false, {"Ausgabe", "Drucken", "Seitenrand"}},
        {true, true, true, {"Drucken", "Seitenrand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.NurTitel).arg(c.AuchText).arg(c.Exakt).toStdString());
        window->CBSuchBegriff->setEditText(QStringLiteral(" Drucken "));
        EXPECT_TRUE(window->BtnSuchStart->isEnabled());
        window->CBSuchNurTitel->setChecked(c.NurTitel);
        window->CBSuchAuchText->setChecked(c.AuchText);
        window->CBSuchExakt->setChecked(c.Exakt);
        window->BtnSuchStart->click();
        EXPECT_EQ(RowTexts(window->LBSuchTopics), c.Rows);
        // The key is the term without outer blanks and in small letters.
        EXPECT_EQ(window->SearchKey(), "drucken");
        EXPECT_FALSE(window->BtnSuchAnzeigen->isEnabled());
    }
    EXPECT_TRUE(Dialogs.isEmpty());
    // The same term was searched five times and is kept once.
    EXPECT_EQ(window->CBSuchBegriff->count(), 1);

    // Nothing found: the message, and the rows stay.
    window->CBSuchBegriff->setEditText(QStringLiteral("Quark"));
    window->BtnSuchStart->click();
    EXPECT_EQ(Dialogs, QStringList({"Suche ...|"}));
    // These are the rows of the last successful search, which had all three boxes checked. The key
    // below belongs to them, not to "Quark".
    EXPECT_EQ(RowTexts(window->LBSuchTopics), QStringList({"Drucken", "Seitenrand"}));
    EXPECT_EQ(window->SearchKey(), "drucken");

    // A row shown from the list is a search topic until the next topic.
    window->LBSuchTopics->setCurrentRow(1);
    EXPECT_TRUE(window->BtnSuchAnzeigen->isEnabled());
    window->BtnSuchAnzeigen->click();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 5);
    EXPECT_TRUE(window->ShowingSearch());
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(1), true));
    EXPECT_FALSE(window->ShowingSearch());
    // With marking switched off, a topic opened from the result list no longer counts as a search
    // topic.
    window->SetMarkSearch(false);
    window->LBSuchTopics->setCurrentRow(1);
    window->BtnSuchAnzeigen->click();
    EXPECT_FALSE(window->ShowingSearch());

    // The history keeps nine terms.
    for (int i = 0; i < 12; ++i) {
        window->CBSuchBegriff->setEditText(QStringLiteral("Drucken %1").arg(i));
        window->CBSuchNurTitel->setChecked(false);
        window->CBSuchExakt->setChecked(false);
        // Not found, not kept.
        window->BtnSuchStart->click();
    }
    // None of the twelve numbered terms was found, so only "Drucken" from the first searches is
    // kept.
    EXPECT_EQ(window->CBSuchBegriff->count(), 1);
    // Each of these is part of a caption and is therefore found. Even if terms differing only in
    // case are merged, there are more than nine.
    for (const char* term : {"dru", "ruc", "uck", "cke", "ken", "Dru", "Druc", "ucke", "rucken", "felder", "seite"}) {
        window->CBSuchBegriff->setEditText(QString::fromUtf8(term));
        window->BtnSuchStart->click();
    }
    EXPECT_EQ(window->CBSuchBegriff->count(), 9);
    // The newest term stands at the top, so the oldest ones are those that drop out.
    EXPECT_EQ(window->CBSuchBegriff->itemText(0), "seite");
}

} // namespace
