/*
 * Tests the basic helpers: program start and folders, command line, cursors, scaling, text and
 * number formatting, geometry, lists, forms and drawing. Most cases are tables of input and
 * expected result that one loop runs through. Several helpers work on global state such as
 * FormatSettings, the screen resolution, the main form and the URL opener, so tests that change
 * these put them back. Tests on BasicsStartUp call InitBasics themselves once the fixture has
 * prepared the environment.
 */
#include "foundation/Basics.h"

#include "TestSupport.h"
#include "foundation/StringList.h"
#include "foundation/TextBetween.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/Canvas.h"
#include "platform/win/CursorRegistry.h"
#include "platform/win/Folders.h"
#include "platform/win/Shell.h"
#include "platform/win/UserName.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

namespace BasicsTest {

namespace {

// Runs a test in a temporary home with its own XDG config and data folders; restores the environment
// afterwards.
class BasicsStartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failing ASSERT in SetUp keeps the test body from running, so nothing touches the real
        // home folder.
        ASSERT_TRUE(FRoot.isValid());
        Home = FRoot.filePath("home");
        QDir().mkpath(Home);
        // The variables have to be set before InitBasics runs, since the folders are derived from
        // them.
        FEnv.Set("HOME", QFile::encodeName(Home));
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(Home + "/.config"));
        FEnv.Set("XDG_DATA_HOME", QFile::encodeName(Home + "/.local/share"));
        ProgramFolder = FRoot.filePath("prog/bin");
        QDir().mkpath(ProgramFolder);
    }

    void TearDown() override
    {
        // Runs after tests that have already called DoneBasics themselves, so a second call must
        // do no harm.
        DoneBasics();
    }

    QString DebugFileIn(const QString& folder) const
    {
        // The user name is part of the file name, so the path has to be built at run time.
        return folder + "/@DebugProt-" + LoggedOnUserName() + ".txt";
    }

    QString Home;
    QString ProgramFolder;

private:
    QTemporaryDir FRoot;
    // Declared after FRoot and therefore destroyed first: the environment is restored before the
    // temporary folder is deleted.
    TScopedEnvironment FEnv;
};

} // namespace

TEST_F(BasicsStartUp, FoldersOfTheProgramAndTheUser)
{
    InitBasics(ProgramFolder + "/Qor5_Main", {});
    EXPECT_EQ(ExeBaseName, "Qor5_Main");
    EXPECT_EQ(ProgramDir, ProgramFolder + "/");
    EXPECT_EQ(DataDir, Home + "/.config/Tarnholm/Qor5_Main/");
    EXPECT_TRUE(QDir(DataDir).exists());
    EXPECT_EQ(LocalAppDataDir, Home + "/.local/share/");
    EXPECT_EQ(PersonalDir, Home + "/Documents/");
    // There is no Windows folder on this platform; the root of the file system takes its place.
    EXPECT_EQ(WindowsDir, "/");
    EXPECT_EQ(SystemDir, "/usr/lib/");
    EXPECT_EQ(TempDir, QDir::tempPath() + "/");
    EXPECT_FALSE(DebugMode);

    EXPECT_EQ(GetCommonDataDir(), Home + "/.local/share/Tarnholm/");
    EXPECT_EQ(GetLocalMakerDir(), Home + "/.local/share/Tarnholm/");
    EXPECT_EQ(GetCommonDocumentsDir(), Home + "/Documents/Tarnholm/");
    EXPECT_TRUE(QDir(GetCommonDocumentsDir()).exists());
    // absolutePath gives the parent folder, so a program in prog/bin gets prog/share/.
    EXPECT_EQ(GetSpecialFolder(CSIDL_PROGRAM_FILES), QFileInfo(ProgramFolder).absolutePath() + "/share/");
    // An unknown folder number yields an empty text and no exception.
    EXPECT_EQ(GetSpecialFolder(0x7777), "");

    // Just the path changes; the subfolder is not created. An empty name leads back to the folder
    // from before.
    SetDataSubFolder("x");
    EXPECT_EQ(DataDir, Home + "/.config/Tarnholm/Qor5_Main/x/");
    EXPECT_FALSE(QDir(DataDir).exists());
    SetDataSubFolder("");
    EXPECT_EQ(DataDir, Home + "/.config/Tarnholm/Qor5_Main/");
}

TEST_F(BasicsStartUp, DebugProtocolOnlyWithTheSwitch)
{
    const QString file = DebugFileIn(ProgramFolder);
    InitBasics(ProgramFolder + "/Qor5_Main", {"-file=a.kvl"});
    EXPECT_FALSE(DebugMode);
    EXPECT_FALSE(QFile::exists(file));

    // InitBasics runs a second time without DoneBasics in between, and the switch is recognised in
    // capitals too.
    InitBasics(ProgramFolder + "/Qor5_Main", {"-DEBUG"});
    EXPECT_TRUE(DebugMode);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(QFileInfo(file).size(), 0);
    DoneBasics();
    // Closing down leaves the protocol file on disk, even an empty one.
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(BasicsStartUp, UnwritableProgramFolderRaisesNothing)
{
    const QString missing = ProgramFolder + "/nicht-da";
    EXPECT_NO_THROW(InitBasics(missing + "/Qor5_Main", {"-Debug"}));
    // Debug mode depends on the switch alone; a protocol file that cannot be created does not turn
    // it off.
    EXPECT_TRUE(DebugMode);
    EXPECT_FALSE(QFile::exists(DebugFileIn(missing)));

    // A root user can write here in spite of the permissions, so the expectation is limited to no
    // exception being raised.
    QFile::setPermissions(ProgramFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_NO_THROW(InitBasics(ProgramFolder + "/Qor5_Main", {"-Debug"}));
    DoneBasics();
    // Write permission has to return before the fixture ends, or the temporary folder could not be
    // emptied.
    QFile::setPermissions(ProgramFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(BasicsStartUp, CommandLineParameters)
{
    // One slash and 299 letters make 300 characters, more than a length byte could hold, so a
    // shortened value would be noticed.
    const QString longPath = "/" + QString(299, u'p');
    InitBasics(ProgramFolder + "/Qor5_Main",
               {"-prog=Qor", "-FILE=/x.kvl", "-DEBUGGING", "-context=" + longPath});
    // The given name needs to match just the start of a parameter, ignoring case: -DEBUGGING
    // satisfies -Debug. The other way round fails, as -Debugx1 is not the start of -DEBUGGING.
    EXPECT_TRUE(HasParam("-Debug"));
    EXPECT_TRUE(DebugMode);
    EXPECT_TRUE(HasParam("-PROG"));
    EXPECT_FALSE(HasParam("-Debugx1"));
    EXPECT_FALSE(HasParam("-keyword="));
    EXPECT_EQ(GetParamValue("-file="), "/x.kvl");
    EXPECT_EQ(GetParamValue("-context="), longPath);
    EXPECT_EQ(GetParamValue("-context=").size(), 300);
    // A missing parameter gives the same empty text as one without a value; HasParam tells them
    // apart.
    EXPECT_EQ(GetParamValue("-keyword="), "");
}

TEST_F(BasicsStartUp, CursorsOfTheProgram)
{
    InitBasics(ProgramFolder + "/Qor5_Main", {});
    // Each entry is a cursor number with the point inside the 32 x 32 picture that counts as its
    // position.
    const struct
    {
        int32_t Id;
        QPoint HotSpot;
    } cases[] = {{98, {16, 16}},  {99, {16, 14}},  {100, {16, 16}}, {101, {16, 16}}, {102, {8, 8}},
                 {103, {16, 16}}, {104, {11, 11}}, {105, {11, 11}}, {106, {15, 15}}, {107, {1, 30}}};
    std::vector<QImage> pictures;
    for (const auto& c : cases) {
        const QCursor cursor = CursorRegistry::Instance().Cursor(c.Id);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << c.Id;
        EXPECT_EQ(cursor.hotSpot(), c.HotSpot) << c.Id;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << c.Id;
        pictures.push_back(cursor.pixmap().toImage());
    }
    // Compares each picture with the later ones, 45 pairs for ten cursors, so that two numbers
    // sharing one picture are found.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << cases[i].Id << " " << cases[j].Id;
}

TEST(Basics, ScreenScalingRoundsHalvesAwayFromZero)
{
    // At 144 the factor is 1.5: 3 becomes 4.5 and rounds to 5, -3 becomes -4.5 and rounds to -5,
    // and 10 / 1.5 = 6.67 goes back to 7. At 120 the factor is 1.25, so 10 gives 12.5 and then 13.
    // Scaling there and back need not return other values unchanged through different steps, as
    // each step rounds.
    const struct
    {
        int32_t PPI, Value, Scaled, Unscaled;
    } cases[] = {
        {96, 10, 10, 10}, {96, 15, 15, 15}, {120, 2, 3, 2},    {120, 10, 13, 8},  {120, -2, -3, -2},
        {144, 3, 5, 2},   {144, 10, 15, 7}, {144, 15, 23, 10}, {144, -3, -5, -2}, {144, 5, 8, 3},
    };
    for (const auto& c : cases) {
        SetScreenPPI(c.PPI);
        EXPECT_EQ(ScaleDpi(c.Value), c.Scaled) << c.PPI << " " << c.Value;
        EXPECT_EQ(UnscaleDpi(c.Value), c.Unscaled) << c.PPI << " " << c.Value;
    }
    SetScreenPPI(144);
    EXPECT_TRUE(DpiScaling);
    EXPECT_FLOAT_EQ(DpiFactor, 1.5f);
    // Each edge is scaled on its own: 2, 3, 4, 10 become 3, 4.5, 6, 15, and 4.5 rounds to 5.
    EXPECT_EQ(ScaledRect(2, 3, 4, 10), Rect(3, 5, 6, 15));
    SetScreenPPI(96);
    EXPECT_FALSE(DpiScaling);
    EXPECT_EQ(ScaleDpi(3), 3);

    QWidget form;
    // Taken from the screen at run time, since the resolution depends on the machine.
    const int32_t screenPPI = std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    EXPECT_FLOAT_EQ(InitDpiScale(&form), screenPPI / 96.0f);
    EXPECT_EQ(ScreenPPI, screenPPI);
    // The resolution is global; 96 brings back a factor of 1 for later tests.
    SetScreenPPI(96);
}

namespace {

// Switches the global number format to German, with a point between thousands and a comma for
// decimals, and restores the saved one after each test.
class BasicsGerman : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSaved = FormatSettings;
        FormatSettings = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { FormatSettings = FSaved; }

private:
    TFormatSettings FSaved;
};

} // namespace

TEST_F(BasicsGerman, TextAndNumberExamples)
{
    // File sizes stay in bytes up to 10239 and change to KB at 10240 = 10 * 1024. Zero padding
    // counts digits without the sign, so -5 with width 3 is -005. INT_MIN is included because its
    // positive value does not fit into 32 bits. RemoveChars keeps U+0101 although it is in the
    // set. A bare %f has two decimals, %.0n rounds 2.5 to 3, and CharAt counts from 1.
    const struct
    {
        QString Got, Want;
    } cases[] = {
        {AddTrailingChar("/home/daten", u'/'), "/home/daten/"},
        {AddTrailingChar("/home/daten/", u'/'), "/home/daten/"},
        {AddTrailingChar("", u'/'), "/"},
        {RemoveTrailingChar("/home/daten/", u'/'), "/home/daten"},
        {RemoveTrailingChar("/home/daten", u'/'), "/home/daten"},
        {GetDelimitedField("a; b ;c", 0, u';'), "a"},
        {GetDelimitedField("a; b ;c", 1, u';'), "b"},
        {GetDelimitedField("a; b ;c", 2, u';'), "c"},
        {GetDelimitedField("a; b ;c", 3, u';'), ""},
        {GetDelimitedField("abc", 1, u';'), ""},
        {IntToStrThousands(-1234567), "-1.234.567"},
        {IntToStrThousands(INT_MIN), "-2.147.483.648"},
        {IntToStrThousands(999), "999"},
        {IntToStrThousands(1000), "1.000"},
        {FormatFileSize(10239), "10.239 Bytes"},
        {FormatFileSize(10240), "10,0 KB"},
        {FormatFileSize(5 * 1048576), "5,0 MB"},
        {FormatFileSize(0), "0 Bytes"},
        {IntToStrZeroPad(7, 3), "007"},
        {IntToStrZeroPad(-5, 3), "-005"},
        {IntToStrZeroPad(1234, 2), "1234"},
        {ExtractBetween("a[bc]d", u'[', u']'), "bc"},
        {ExtractBetween("a[bc", u'[', u']'), "bc"},
        {ExtractBetween("abc", u'[', u']'), ""},
        {RemoveChars(QStringLiteral("a-b_c\u0101"), QStringLiteral("-_\u0101")), QStringLiteral("abc\u0101")},
        {FirstLineEllipsis("eins\r\nzwei"), QStringLiteral("eins \u2026")},
        {FirstLineEllipsis("eins"), "eins"},
        {Format("%s hat %d Einträge (%x)", {QStringLiteral("Liste"), 12, 255}), "Liste hat 12 Einträge (FF)"},
        {Format("%x", {-1}), "FFFFFFFF"},
        {Format("%.1n / %.0n", {1234.56, 2.5}), "1.234,6 / 3"},
        {Format("%.1f mm / %f", {1.0, -1234.5}), "1,0 mm / -1234,50"},
        {Format("100%%", {}), "100%"},
        {QString(CharAt("abc", 1)) + CharAt("abc", 3), "ac"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Got, c.Want);

    // Thousands points and trailing text are ignored, so "1.234 Stück" is 1234, but "1-2" is no
    // number and gives the default 7. CharAt answers positions outside 1 to the length with a null
    // character. A colour missing from the table has index -1.
    const struct
    {
        int64_t Got, Want;
    } numbers[] = {
        {StrToIntDefEx("1.234 Stück", 0), 1234}, {StrToIntDefEx("Stück", -1), -1},
        {StrToIntDefEx("-12 m", 0), -12},        {StrToIntDefEx("1-2", 7), 7},
        {CharAt("abc", 0).unicode(), 0},         {CharAt("abc", 4).unicode(), 0},
        {IndexOfColorEntry(clWhite), 15},        {IndexOfColorEntry(0x123456), -1},
        {IndexOfColorEntry(clNone), 16},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n.Got, n.Want);

    EXPECT_DOUBLE_EQ(StrToFloatDefEx(" 1,5 ", 0), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatDefEx("-2,5E2", 0), -250);
    // With the German format the point is no decimal separator, so the text is rejected and the
    // default -1 comes back.
    EXPECT_DOUBLE_EQ(StrToFloatDefEx("1.5", -1), -1);
    EXPECT_DOUBLE_EQ(StrToFloatDefEx("", 3), 3);
    // The first seven characters, "Hallo W", agree; the eighth is e in one text and a in the
    // other. Case counts here.
    EXPECT_TRUE(SameTextStart("Hallo Welt", "Hallo Wald", 7));
    EXPECT_FALSE(SameTextStart("Hallo Welt", "Hallo Wald", 8));
    EXPECT_FALSE(SameTextStart("hallo", "Hallo", 3));
    // An empty text passes as numeric, so a caller that needs a digit has to check for emptiness
    // itself.
    EXPECT_TRUE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("12a"));
}

TEST(Basics, FormatRejectsArgumentsThatDoNotFit)
{
    // In turn: a missing argument, three arguments of the wrong type, an unknown letter, a percent
    // sign at the end, and a precision taken from an argument.
    const std::function<QString()> bad[] = {
        [] { return Format("%d", {}); },
        [] { return Format("%d", {QStringLiteral("x")}); },
        [] { return Format("%s", {1}); },
        [] { return Format("%d", {1.5}); },
        [] { return Format("%q", {1}); },
        [] { return Format("100%", {}); },
        [] {
            return Format("%.*d", {QStringLiteral("3"), 1});
        },
    };
    for (const auto& op : bad)
        EXPECT_THROW(op(), EConvertError);
    // Surplus arguments are ignored; too few are an error.
    EXPECT_EQ(Format("%d", {1, 2, 3}), "1");
}

TEST(Basics, ColourTable)
{
    const auto& entries = ColorEntries();
    // Stops before the index accesses below if the table has another length.
    ASSERT_EQ(entries.size(), 18u);
    EXPECT_EQ(entries[0].Name, "Schwarz");
    EXPECT_EQ(entries[1].Value, 0x000080u);
    EXPECT_EQ(entries[15].Name, QStringLiteral("Weiß"));
    // Entry 16 is the one that clNone is found under, and it follows the sixteen plain colours.
    EXPECT_EQ(entries[16].Value, 0x1FFFFFFFu);
    EXPECT_EQ(entries[16].Name, "Vorgabe");
    EXPECT_EQ(entries[17].Value, 0xFF000008u);
    EXPECT_EQ(entries[17].Name, "Windows");
}

TEST(Basics, Geometry)
{
    // A point up to 3 pixels outside an edge still hits it: with the left edge at 10, x = 7 counts
    // and 6 does not. Where two edges are in reach, as at (7, 7), the corner wins.
    const TRect r = Rect(10, 10, 110, 60);
    const struct
    {
        int32_t X, Y;
        THitArea Want;
    } zones[] = {{7, 35, haLeft},     {6, 35, haNoHit},   {7, 7, haTLeft},    {60, 35, haCenter},
                 {113, 63, haBRight}, {60, 63, haBottom}, {114, 35, haNoHit}, {112, 8, haTRight}};
    for (const auto& z : zones)
        EXPECT_EQ(GetRectZone(r, z.X, z.Y, 3, 4), z.Want) << z.X << "," << z.Y;

    // A source of 200 x 100 shrinks to 100 x 50 and is centred with (100 - 50) / 2 = 25 above. A
    // source without height is treated as a square, and a target without height gives an empty
    // rectangle in its middle. Centring 10 in 25 gives 7.5, cut to 7. For PlaceRect, 1 means right
    // across but middle down, and 2 means middle across but bottom down.
    const struct
    {
        TRect Got, Want;
    } rects[] = {
        {FitRectKeepAspect(Rect(0, 0, 200, 100), Rect(0, 0, 100, 100)), Rect(0, 25, 100, 75)},
        {FitRectKeepAspect(Rect(0, 0, 50, 0), Rect(0, 0, 100, 50)), Rect(25, 0, 75, 50)},
        {FitRectKeepAspect(Rect(0, 0, 10, 10), Rect(0, 0, 100, 0)), Rect(50, 0, 50, 0)},
        {CenterRectIn(Rect(0, 0, 10, 10), Rect(0, 0, 25, 25)), Rect(7, 7, 17, 17)},
        {PlaceRect(Rect(0, 0, 10, 10), Rect(0, 0, 100, 50), 1, 1), Rect(90, 20, 100, 30)},
        {PlaceRect(Rect(0, 0, 10, 10), Rect(0, 0, 100, 50), 2, 2), Rect(45, 40, 55, 50)},
        {AlignedSquareInRect(Rect(0, 0, 100, 50), 2, 0), Rect(25, 0, 75, 50)},
        {NormalizeRect(Rect(10, 20, 0, 5)), Rect(0, 5, 10, 20)},
    };
    for (const auto& c : rects)
        EXPECT_EQ(c.Got, c.Want);
    // Shared edges count as inside; one pixel more does not.
    EXPECT_TRUE(RectInsideRect(Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)));
    EXPECT_FALSE(RectInsideRect(Rect(0, 0, 11, 10), Rect(0, 0, 10, 10)));

    // cos = 0.25 exactly: 10 · 0.25 = 2.5 rounds to the even 2
    int32_t x = 110, y = 50;
    // The offset (10, 0) turns into (2.5, 9.68), so y becomes 59.68 and rounds to 60. A positive
    // angle leads towards larger y.
    RotatePoint(x, y, 100, 50, std::acos(0.25));
    EXPECT_EQ(x, 102);
    EXPECT_EQ(y, 60);

    // Two equal points have no direction; the result is then fixed at -π/2 and not left undefined.
    EXPECT_FLOAT_EQ(CalcAngle(MakePointF(1, 1), MakePointF(1, 1)), static_cast<float>(-M_PI / 2));
    EXPECT_FLOAT_EQ(CalcAngle(MakePointF(0, 0), MakePointF(0, 5)), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(CalcAngle(MakePointF(0, 0), MakePointF(2, 2)), static_cast<float>(M_PI / 4));
}

TEST(Basics, StreamChecksumAddsWholeWords)
{
    // Four bytes form one word, lowest byte first, so 1, 2, 3, 4 give 0x04030201 and the leftover
    // 5 and 6 are not added. The sum wraps at 32 bits: 0xFFFFFFFF + 2 = 1.
    const struct
    {
        QByteArray Data;
        uint32_t Want;
    } cases[] = {{Bytes({1, 2, 3, 4, 5, 6}), 0x04030201u},
                 {Bytes({0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0}), 1u},
                 {QByteArray(), 0u}};
    for (const auto& c : cases) {
        QBuffer buffer;
        buffer.setData(c.Data);
        buffer.open(QIODevice::ReadOnly);
        // The position is at the end on purpose: the checksum has to cover the stream from its
        // start and not from where it stands.
        buffer.seek(buffer.size());
        EXPECT_EQ(StreamChecksum(&buffer), c.Want) << Hex(c.Data).toStdString();
    }
}

TEST(Basics, ListsAndRunTimeTexts)
{
    // The addresses of four variables serve as recognisable objects and show that each one moves
    // with its text. The umlaut sorts next to the plain letter and not behind Z.
    int a = 1, b = 2, c = 3, d = 4;
    TStringList list;
    list.AddObject("Birne", &a);
    list.AddObject(QStringLiteral("Äpfel"), &b);
    list.AddObject("apfel", &c);
    list.AddObject("Zitrone", &d);
    SortStrings(list);
    ASSERT_EQ(list.Count(), 4);
    const QString order[] = {"apfel", QStringLiteral("Äpfel"), "Birne", "Zitrone"};
    const void* objects[] = {&c, &b, &a, &d};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.Strings(i), order[i]);
        EXPECT_EQ(list.Objects(i), objects[i]);
    }

    const float codes[] = {72.9f, 105.0f, 33.0f};
    // The second argument is the last index and not a count, so 1 yields two characters. An index
    // past the end stops at the array's end, and codes are cut to whole numbers: 72.9 becomes 72,
    // the letter H.
    EXPECT_EQ(FloatArrayToStr(codes, 1), "Hi");
    EXPECT_EQ(FloatArrayToStr(codes, 10), "Hi!");
    EXPECT_EQ(FloatArrayToAnsiStr(codes, 2), QByteArray("Hi!"));
}

TEST(Basics, OpenUrlAddsTheSchemeOnlyWhenMissing)
{
    QWidget main;
    std::vector<std::pair<QWidget*, QString>> opened;
    // The opener records the calls instead of starting a browser.
    SetUrlOpener([&](QWidget* owner, const QString& url) {
        opened.emplace_back(owner, url);
        return true;
    });
    SetMainForm(&main);
    for (const char* url : {"www.x.de", "HTTPS://x.de", "http://a.de/b", "ftp.x.de"})
        OpenURL(url);
    // Both globals are reset before the ASSERT, since the opener refers to local variables and the
    // main form is a local widget.
    SetMainForm(nullptr);
    SetUrlOpener({});

    const QString want[] = {"http://www.x.de", "HTTPS://x.de", "http://a.de/b", "http://ftp.x.de"};
    ASSERT_EQ(opened.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(opened[i].second, want[i]);
        EXPECT_EQ(opened[i].first, &main);
    }
}

TEST_F(BasicsStartUp, RecycleFileMovesIntoTheTrash)
{
    const QString file = Home + "/weg.txt";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    EXPECT_TRUE(RecycleFile(file));
    EXPECT_FALSE(QFile::exists(file));
    // The trash is under the data folder of the temporary home, because the fixture has redirected
    // XDG_DATA_HOME.
    EXPECT_TRUE(QFile::exists(Home + "/.local/share/Trash/files/weg.txt"));
    // A file that does not exist gives false and no exception.
    EXPECT_FALSE(RecycleFile(Home + "/fehlt.txt"));
}

TEST(Basics, FormsAndControls)
{
    QCheckBox one, two, three;
    std::vector<QCheckBox*> boxes = {&one, &two, &three};
    two.setChecked(true);
    // The single checked box is disabled so that it cannot be unchecked; as soon as a second one
    // is checked, all are enabled again.
    KeepOneChecked(boxes);
    EXPECT_TRUE(one.isEnabled());
    EXPECT_FALSE(two.isEnabled());
    EXPECT_TRUE(three.isEnabled());
    three.setChecked(true);
    KeepOneChecked(boxes);
    EXPECT_TRUE(two.isEnabled());
    EXPECT_TRUE(three.isEnabled());

    QWidget main, dialog;
    main.setGeometry(100, 100, 400, 300);
    dialog.resize(200, 100);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint onScreen(screen.left() + (screen.width() - 200) / 2,
                          screen.top() + (screen.height() - 100) / 2);

    CenterForm(&dialog, poParentCenter); // no owner and no main form: the screen
    EXPECT_EQ(dialog.pos(), onScreen);
    SetMainForm(&main);
    CenterForm(&dialog, poParentCenter); // no owner: the main form
    // The main form is 400 x 300 and the dialog 200 x 100, so the offset is 100 in both
    // directions.
    EXPECT_EQ(dialog.pos(), main.frameGeometry().topLeft() + QPoint(100, 100));
    dialog.move(0, 0);
    // The default position leaves the form where it is.
    CenterForm(&dialog, poDefault);
    EXPECT_EQ(dialog.pos(), QPoint(0, 0));
    // The main form is a local widget, so the global must not point to it after the test.
    SetMainForm(nullptr);
}

TEST(Basics, MenuItemFillsItsRowAndImageColumn)
{
    QImage image(120, 20, QImage::Format_ARGB32);
    // Black as a start makes a pixel that was never painted differ from the expected colours.
    image.fill(Qt::black);
    QAction item(QStringLiteral("&Öffnen"));
    item.setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    TCanvas canvas(&image);
    DrawMenuItemEx(&item, &canvas, Rect(0, 0, 120, 20), odSelected, QIcon(), QSize(16, 16));
    // Ends painting on the image before its pixels are read.
    canvas.Release();
    // This point is in the column for the picture, which keeps the menu colour even in a selected
    // row; the two corners show that the highlight reaches the first and the last pixel.
    EXPECT_EQ(QColor(image.pixel(10, 10)), ColorOf(clMenu));
    EXPECT_EQ(QColor(image.pixel(0, 0)), ColorOf(clHighlight));
    EXPECT_EQ(QColor(image.pixel(119, 19)), ColorOf(clHighlight));
}

TEST(Basics, GridCellColours)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    // The fixed and the selected state replace the fill colour; the selected one replaces the font
    // colour as well.
    const struct
    {
        TGridDrawState State;
        TColor Fill, Font;
    } cases[] = {
        {0, 0x00FF00, 0x0000FF}, {gdFixed, 0x808080, 0x0000FF}, {gdSelected, clHighlight, clHighlightText}};
    for (const auto& c : cases) {
        image.fill(Qt::black);
        TCanvas canvas(&image);
        TGridCellLook look;
        look.DrawingStyle = gdsClassic;
        look.Color = 0x00FF00;
        look.FixedColor = 0x808080;
        look.FontColor = 0x0000FF;
        DrawGridCell(look, &canvas, Rect(0, 0, 20, 10), c.State);
        canvas.Release();
        EXPECT_EQ(QColor(image.pixel(10, 5)), ColorOf(c.Fill)) << c.State;
        // The colour is left in the canvas font for text drawn later, and it can still be read
        // after Release.
        EXPECT_EQ(canvas.Font.Color, c.Font) << c.State;
    }
}

TEST(Basics, ReplaceBetweenTexts)
{
    // Markers are found without regard to case. From counts from 1, and from 2 the marker at 1 is
    // passed over and the one at 17 found. A negative From searches backwards from that position:
    // 32 leads to the marker at 17, 10 to the one at 1. Zero finds nothing.
    const struct
    {
        const char* Text;
        bool WithMarkers;
        int32_t From;
        bool Found;
        const char* Result;
    } cases[] = {
        {"a<TITLE>alt</title>b", false, 1, true, "a<TITLE>neu</title>b"},
        {"a<TITLE>alt</title>b", true, 1, true, "aneub"},
        {"<title>1</title><title>2</title>", false, 2, true, "<title>1</title><title>neu</title>"},
        // Backwards from the end: the last start marker.
        {"<title>1</title><title>2</title>", false, -32, true, "<title>1</title><title>neu</title>"},
        {"<title>1</title><title>2</title>", false, -10, true, "<title>neu</title><title>2</title>"},
        {"<title>ohne Ende", false, 1, false, "<title>ohne Ende"},
        {"kein Titel</title>", false, 1, false, "kein Titel</title>"},
        {"<title>x</title>", false, 0, false, "<title>x</title>"},
    };
    for (const auto& c : cases) {
        QString result;
        EXPECT_EQ(ReplaceBetweenTexts(QString::fromUtf8(c.Text), "<title>", "</title>", result, c.WithMarkers, c.From, "neu"),
                  c.Found)
            << c.Text << " " << c.From;
        // Checked in the failing cases too: without a full pair of markers the result is the
        // unchanged text, not an empty one.
        EXPECT_EQ(result, QString::fromUtf8(c.Result)) << c.Text << " " << c.From;
    }
}

} // namespace BasicsTest
