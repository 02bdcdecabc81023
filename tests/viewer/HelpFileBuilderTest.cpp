// The help file builder refuses a description or topic whose links name nothing, so a broken
// link stops the build instead of doing nothing in the help.

#include "TestData.h"
#include "ViewerSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

#include <gtest/gtest.h>

namespace {

// Topics 1 and 2 with one or two definitions of each kind, which the links in GoodLinks and the
// failing cases refer to by number. Macro 1 (ja) can be linked and macro 2 (nein) cannot, which
// the M#2 case relies on. [Knöpfe] has to stay the last section: Extra is appended directly after
// it, so a row without a section header, such as "3|Thema|2|Anderswo", becomes a third button.
const char* const Description = R"(
[Hilfe]
Titel|Test
[Fenster]
0|main||0|0|600|400|0|nein||||||0|0
[Themen]
1|Eins|1|Eins|0|eins.html
2|Zwei|2|Zwei|0|zwei.html
[Makros]
1|ja|ExpandSections()
2|nein|CollapseSections()
[Stichwörter]
Zwei|2
[A-Stichwörter]
Paar|1,2
[A/K-Links]
1|1|A|nein|nein|0|Paar
[Verwandte Themen]
1|1|ja|nein|2
[Popup-Stile]
0|0|0|#ffffe1|nein|#000000|0|0|0|||0|0|0
[Popups]
1|Tooltip|0||Text
[Knöpfe]
1|Thema|2|Ziel
2|Popup|1
)";

// The target of each marker exists: L#2|Ziel is the anchor Build writes into zwei.html, ¿Hier is
// the anchor in this same text, and the numbers after A, R, M, T and P are rows of Description.
// Btn1 and Btn2 are the two rows of [Knöpfe]; Btn2 is a pop-up button and so carries its pop-up in
// the name.
const char* const GoodLinks =
    R"(<a href="¶[L#2|Ziel]¶">a</a> <a href="about:¿Hier">b</a> <a name="Hier"></a> <a href="¶[A#1]¶">c</a>)"
    R"( <a href="¶[R#1]¶">d</a> <a href="¶[M#1]¶">e</a> <a href="¶[T#1]¶">f</a> <a href="http://a.example/">g</a>)"
    R"( <button id="Btn1">h</button> <button id="Btn2" name="¶[P#1]¶">i</button>)";

class HelpFileBuilderTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        const QString viewer = qEnvironmentVariable("QOR_RYKVIEWER");
        // A skip or a fatal failure in SetUp also keeps the test body from running, so the tests
        // can rely on Tool being there.
        if (viewer.isEmpty())
            GTEST_SKIP() << "QOR_RYKVIEWER not set";
        // The builder is looked for in the folder of the viewer's executable, so one variable
        // serves both programs.
        Tool = QFileInfo(viewer).dir().filePath(QStringLiteral("MakeHelpFile"));
        ASSERT_TRUE(QFileInfo::exists(Tool)) << qPrintable(Tool);
    }

    // Writes the help folder with topic 1 holding Body and the description with Extra appended,
    // runs the builder and gives its exit code and error text.
    std::pair<int, QString> Build(const QString& Body, const QString& Extra = QString())
    {
        const QString folder = Path(QStringLiteral("help"));
        // Build runs once per case in the same test folder; removing the tree keeps files of the
        // case before out of the next one.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/topics"));
        Write(folder + QStringLiteral("/Hilfe.txt"), QString::fromUtf8(Description) + Extra);
        Write(folder + QStringLiteral("/topics/eins.html"), QStringLiteral("<html><body>") + Body + QStringLiteral("</body></html>"));
        Write(folder + QStringLiteral("/topics/zwei.html"), QStringLiteral("<html><body><a name=\"Ziel\"></a></body></html>"));
        QProcess tool;
        tool.start(Tool, {folder, Path(QStringLiteral("Test.zyc"))});
        // EXPECT rather than ASSERT, because the fatal macros return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(tool.waitForFinished(30000));
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
    }
    static void Write(const QString& File, const QString& Text)
    {
        // Opening with WriteOnly empties an existing file. The file is closed when f goes out of
        // scope, so the text is complete on disk before the builder starts.
        QFile f(File);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Text.toUtf8());
    }

    QString Tool;
};

TEST_F(HelpFileBuilderTest, EveryKindOfLinkThatNamesWhatIsThereIsWritten)
{
    const auto [code, error] = Build(QString::fromUtf8(GoodLinks));
    EXPECT_EQ(code, 0) << qPrintable(error);
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("Test.zyc"))));
}

// Each case carries one fault, either in the text of topic 1 or in the rows appended to the
// description. "Zeil", for instance, is looked up in zwei.html, which holds only "Ziel".
TEST_F(HelpFileBuilderTest, ALinkOrDefinitionThatNamesNothingStopsTheBuild)
{
    const struct
    {
        const char* Body;
        const char* Extra;
        // A part of the expected message, searched for anywhere in the error output.
        const char* Error;
    } cases[] = {
        {R"(<a href="¶[L#2|Zeil]¶">x</a>)", "", "no anchor of that name in that topic"},
        {R"(<a href="¶[L#9]¶">x</a>)", "", "no such topic"},
        {R"(<a href="about:¿Nirgends">x</a>)", "", "no anchor of that name in the topic"},
        {R"(<a href="¶[K#1]¶">x</a>)", "", "the topic has no such link"},
        {R"(<a href="¶[R#2]¶">x</a>)", "", "the topic has no such link"},
        {R"(<a href="¶[M#2]¶">x</a>)", "", "no macro link of that number"},
        {R"(<a href="¶[P#5]¶">x</a>)", "", "no such pop-up text"},
        {R"(<a href="¶[Efile:///etc/passwd]¶">x</a>)", "", "only http, https and mailto"},
        {R"(<a href="https://a.example/">x</a>)", "", "the link does nothing"},
        {R"(<a href="zwei.html">x</a>)", "", "the link does nothing"},
        {R"(<a href="¶[Q#1]¶">x</a>)", "", "unknown marker"},
        {R"(<button id="Btn7">x</button>)", "", "a button needs the id of a definition"},
        {R"(<button id="Btn2">x</button>)", "", "a pop-up button names its pop-up"},
        {R"(<a name="Hier"></a><a name="Hier"></a>)", "", "twice"},
        {"<p><b>Fett</b> und **fett**</p>", "", "markup shown as text"},
        {"", "3|Thema|2|Anderswo\n", "button 3: no topic 2 with the anchor"},
        {"", "[A/K-Links]\n2|1|K|ja|nein|0|Fehlt\n", "no K-keyword \"Fehlt\""},
        {"", "[Popups]\n2|Fenster|4|T|Text\n", "pop-up 2: no style 4"},
    };
    for (const auto& c : cases) {
        const auto [code, error] = Build(QString::fromUtf8(c.Body), QString::fromUtf8(c.Extra));
        // The exit code alone would not show which fault was found; the message check below ties
        // the refusal to the one this case is about.
        EXPECT_EQ(code, 1) << c.Body << c.Extra;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Error))) << c.Body << c.Extra << " gave: " << qPrintable(error);
    }
}

// The program's help sources with --contexts: every help context the designer asks for needs its
// topic under its name, so a topic taken out or renamed stops the build.
TEST_F(HelpFileBuilderTest, TheDesignersHelpStopsOnAContextWithoutItsTopic)
{
    const QString sources = TestDataPath("../../help");
    QString description;
    {
        // The description is read into memory and changed there; the help sources themselves are
        // not written to.
        QFile f(sources + QStringLiteral("/Hilfe.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        description = QString::fromUtf8(f.readAll());
    }
    const QString row =
        QStringLiteral("179|VariablenVerwaltung|184|Verwaltung der Variablen|0|variablen.html\n");
    // Replacing a row that is not there changes nothing, so without this check the failing cases
    // would run on the intact description.
    ASSERT_TRUE(description.contains(row));
    const struct
    {
        // What takes the place of the row: the same row, nothing at all, or the row with context
        // 184 kept and the name changed.
        QString Row;
        // Null marks the case that has to succeed. It shows that the sources pass as they are, so
        // the two refusals come from the changed row.
        const char* Error;
    } cases[] = {
        {row, nullptr},
        {QString(), "no topic for the designer's help context 184 (VariablenVerwaltung)"},
        {QString(row).replace(QStringLiteral("|VariablenVerwaltung|"), QStringLiteral("|Variablen|")),
         "184 (VariablenVerwaltung, but the topic is Variablen)"},
    };
    for (const auto& c : cases) {
        const QString folder = Path(QStringLiteral("help"));
        // QFile::copy does not overwrite, so files left from the case before would make the copies
        // below fail.
        QDir(folder).removeRecursively();
        for (const char* sub : {"topics", "images", "styles"}) {
            const QString from = sources + u'/' + QLatin1String(sub), to = folder + u'/' + QLatin1String(sub);
            // Creates the help folder as well, which the Write after this loop needs.
            ASSERT_TRUE(QDir().mkpath(to));
            for (const QString& name : QDir(from).entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(from + u'/' + name, to + u'/' + name)) << qPrintable(name);
        }
        Write(folder + QStringLiteral("/Hilfe.txt"), QString(description).replace(row, c.Row));
        QProcess tool;
        tool.start(Tool, {folder, Path(QStringLiteral("Qor5_Main.zyc")), QStringLiteral("--contexts")});
        ASSERT_TRUE(tool.waitForFinished(60000));
        const QString error = QString::fromUtf8(tool.readAllStandardError());
        if (!c.Error) {
            EXPECT_EQ(tool.exitCode(), 0) << qPrintable(error);
            continue;
        }
        EXPECT_EQ(tool.exitCode(), 1) << c.Error;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Error))) << c.Error << " gave: " << qPrintable(error);
    }
}

} // namespace
