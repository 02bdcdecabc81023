/*
 * Builds small help files from hand-made bytes and checks which of them THelpFile accepts, which
 * error it leaves and what its member lookups return. OptionsBytes makes the Options.data member
 * that Open judges a file by, and MakeFile or WriteZip puts it into a container. Open also fills
 * or empties the globals in Main, so the tests read its result there as well as from LastError.
 * THelpFile::MaxMemberSize is shared by all the tests here and has to be put back after a change.
 * The last test asks TZipReader directly about its size limit.
 */
#include "viewer/HelpFile.h"

#include "ViewerSupport.h"
#include "platform/zip/ZipReader.h"
#include "viewer/ViewerGlobals.h"

#include <gtest/gtest.h>

namespace {

using namespace RawValue;

// Values 1 to 12 of "Options.data", hand-assembled; Cut drops every value after that one.
QByteArray OptionsBytes(const QByteArray& Magic, int Version, int Cut = 12)
{
    // Values 3 to 9 are the texts "Info 3" to "Info 9", so a text found in Main names the value it
    // came from: HelpTitle is value 3, InfoString7 is value 9. Value 11 is the only true Boolean.
    std::vector<QByteArray> values = {Str(Magic), Int(Version)};
    for (int i = 3; i <= 9; ++i)
        values.push_back(Str("Info " + QByteArray::number(i)));
    values.push_back(Bool(false));
    values.push_back(Bool(true));
    values.push_back(Int(0));
    QByteArray out;
    // Cut may be at most 12, the number of values built above. With 7, the magic, the version and
    // "Info 3" to "Info 7" remain.
    for (int i = 0; i < Cut; ++i)
        out += values[size_t(i)];
    return out;
}

class HelpFileTest : public ViewerTest
{
};

TEST_F(HelpFileTest, OpenChecksTheOptions)
{
    struct TCase
    {
        const char* What;
        std::function<QString()> Make;
        THelpFileError Error;
    };
    // Kept because one case lowers the limit; it is put back at the end of each round, before the
    // next good file is opened.
    const int64_t cap = THelpFile::MaxMemberSize;
    const TCase cases[] = {
        {"version 1, byte count 0", [&] { return MakeFile({{"Options.data", OptionsBytes("@@ZYC@@", 1)}}); },
         hfeNoError},
        {"version -3", [&] { return MakeFile({{"Options.data", OptionsBytes("@@ZYC@@", -3)}}); }, hfeNoError},
        {"magic with a trailing blank", [&] { return MakeFile({{"Options.data", OptionsBytes("@@ZYC@@ ", 1)}}); },
         hfeNoHelpFile},
        {"cut after value 7", [&] { return MakeFile({{"Options.data", OptionsBytes("@@ZYC@@", 1, 7)}}); },
         hfeNoHelpFile},
        {"a Boolean where the version stands",
         [&] { return MakeFile({{"Options.data", Str("@@ZYC@@") + Bool(true)}}); }, hfeNoHelpFile},
        {"no Options.data", [&] { return MakeFile({{"Topics.data", OptionsBytes("@@ZYC@@", 1)}}); }, hfeNoHelpFile},
        {"options under another case", [&] { return MakeFile({{"options.data", OptionsBytes("@@ZYC@@", 1)}}); },
         hfeNoHelpFile},
        {"a plain text file",
         [&] {
             QFile f(Path("Text.zyc"));
             f.open(QIODevice::WriteOnly);
             f.write("Das ist keine Hilfedatei.\n");
             return f.fileName();
         },
         hfeNoHelpFile},
        {"a member above the cap",
         [&] {
             // Lowered only when Make runs, after the good file has been opened, so that just the
             // second Open meets it. The 64 bytes appended below put the member over the limit
             // whatever the options themselves take up.
             THelpFile::MaxMemberSize = 64;
             QByteArray big = OptionsBytes("@@ZYC@@", 1);
             big.append(QByteArray(64, 'x'));
             return MakeFile({{"Options.data", big}});
         },
         hfeNoHelpFile},
        {"version 2", [&] { return MakeFile({{"Options.data", OptionsBytes("@@ZYC@@", 2)}}); }, hfeWrongVers},
        {"a missing path", [&] { return Path("fehlt/keine.zyc"); }, hfeNoFileFound},
        {"a folder", [&] { return Dir.path(); }, hfeNoFileFound},
    };
    for (const TCase& c : cases) {
        // A good file first, so that stale values would show.
        ASSERT_TRUE(HelpFile->Open(MakeFile({{"Options.data", OptionsBytes("@@ZYC@@", 1)}}, "Gut.zyc")));
        // Proves that the globals were filled; otherwise finding them empty after a failed Open
        // would say nothing.
        ASSERT_EQ(Main::HelpTitle, QStringLiteral("Info 3"));
        const QString path = c.Make();
        // Open has to return true exactly when no error is expected, so the result and LastError
        // cannot disagree.
        EXPECT_EQ(HelpFile->Open(path), c.Error == hfeNoError) << c.What;
        EXPECT_EQ(HelpFile->LastError(), c.Error) << c.What;
        if (c.Error == hfeNoError) {
            EXPECT_EQ(Main::HelpTitle, QStringLiteral("Info 3")) << c.What;
            EXPECT_EQ(Main::InfoString7, QStringLiteral("Info 9")) << c.What;
            EXPECT_TRUE(Main::HasBrowseSequences) << c.What;
        } else {
            // A failed Open must not leave the title, texts or flags of the file that was open
            // before.
            EXPECT_TRUE(Main::HelpTitle.isEmpty()) << c.What;
            EXPECT_TRUE(Main::InfoString3.isEmpty()) << c.What;
            EXPECT_FALSE(Main::HasBrowseSequences) << c.What;
        }
        THelpFile::MaxMemberSize = cap;
    }
}

TEST_F(HelpFileTest, MembersByExactNames)
{
    const QString path = MakeFile({{"Options.data", OptionsBytes("@@ZYC@@", 1)},
                                   {"Topics.data", "T"},
                                   {"images\\Bild.png", "png"},
                                   {"styles\\a.css", "css"},
                                   {"scripts\\s.js", "js"},
                                   {"topics\\7.html", "<p>Grüße</p>"}});
    ASSERT_TRUE(HelpFile->Open(path));
    EXPECT_EQ(Main::HelpFileName, QStringLiteral("Test.zyc"));
    EXPECT_EQ(HelpFile->GetData("Topics")->data(), QByteArray("T"));
    EXPECT_EQ(HelpFile->GetImage("Bild.png")->data(), QByteArray("png"));
    EXPECT_EQ(HelpFile->GetStyle("a.css")->data(), QByteArray("css"));
    EXPECT_EQ(HelpFile->GetScript("s.js")->data(), QByteArray("js"));
    EXPECT_EQ(HelpFile->GetTopic(7), QStringLiteral("<p>Grüße</p>"));
    EXPECT_EQ(HelpFile->GetTopic(8), QString());
    // Lookups are exact in case too: "bild.png" does not find "Bild.png".
    EXPECT_EQ(HelpFile->GetImage("bild.png"), nullptr);
    EXPECT_EQ(HelpFile->GetData("topics"), nullptr);
    // Names are never paths: a folder step or a slash finds nothing.
    EXPECT_EQ(HelpFile->GetImage("..\\Options.data"), nullptr);
    EXPECT_EQ(HelpFile->GetImage("../Options.data"), nullptr);
    // The entry was stored with a backslash, so the same name with a slash is a different one.
    EXPECT_EQ(HelpFile->ReadMember("images/Bild.png"), nullptr);
    const auto stream = HelpFile->ReadMember("Options.data");
    ASSERT_NE(stream, nullptr);
    // The stream is handed out at its start, ready to be read without a seek.
    EXPECT_EQ(stream->pos(), 0);
}

// Hostile containers: damaged bytes, a lying directory, entry names that climb out.
TEST_F(HelpFileTest, DamagedContainersGiveNoMember)
{
    const QByteArray options = OptionsBytes("@@ZYC@@", 1);
    const QByteArray text(4000, 'a');
    const QString path = Path("Kaputt.zyc");
    ASSERT_TRUE(WriteZip(path, {{"Options.data", options}, {"topics\\1.html", text}, {"../../evil.html", "x"}},
                         false));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // Damage the stored topic's bytes: its check sum no longer fits.
    const qsizetype at = bytes.indexOf(QByteArray(100, 'a'));
    ASSERT_GT(at, 0);
    bytes[at + 50] = 'b';
    // readAll left the position at the end. The length has not changed, so writing from the start
    // replaces the file byte for byte.
    f.seek(0);
    f.write(bytes);
    f.close();

    // Open still succeeds because Options.data is intact; the damage shows only when the topic is
    // asked for.
    ASSERT_TRUE(HelpFile->Open(path));
    EXPECT_EQ(HelpFile->GetTopic(1), QString());
    // The climbing name is only a name; nothing is written anywhere.
    EXPECT_EQ(HelpFile->ReadMember("../../evil.html")->data(), QByteArray("x"));
    EXPECT_FALSE(QFile::exists(Dir.filePath("../../evil.html")));

    // Cut in the middle: the directory is gone.
    QFile cut(Path("Halb.zyc"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    EXPECT_FALSE(HelpFile->Open(cut.fileName()));
    EXPECT_EQ(HelpFile->LastError(), hfeNoHelpFile);
    // The container opened before did hold Options.data, so this also shows that a failed Open
    // lets go of it.
    EXPECT_EQ(HelpFile->ReadMember("Options.data"), nullptr);
}

TEST_F(HelpFileTest, TheReaderRefusesAnEntryLargerThanItsCap)
{
    const QString path = MakeFile({{"a", QByteArray(1000, 'z')}});
    TZipReader zip;
    ASSERT_TRUE(zip.Open(path));
    // The limit is inclusive: 1000 bytes pass with a limit of 1000 and are refused with 999. "A"
    // is refused for its name, since 5000 would be ample for the size.
    EXPECT_TRUE(zip.Read("a", 1000).has_value());
    EXPECT_FALSE(zip.Read("a", 999).has_value());
    EXPECT_FALSE(zip.Read("A", 5000).has_value());
    EXPECT_EQ(zip.Names(), QStringList{"a"});
}

} // namespace
