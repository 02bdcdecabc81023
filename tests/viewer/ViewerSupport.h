/*
 * Builds small help files for the viewer's tests and runs each test against freshly started viewer
 * objects. Member builders such as TopicsMember run a function against a TWriter and return the
 * bytes of one list; StandardMembers gathers such lists and topic pages, and With and Without vary
 * one entry. MakeFile packs the result into the test's temporary folder and returns the path to
 * open. ViewerTest points the user's folders there before it starts the process-wide units.
 * ViewerMainTest puts the global FrmMain on top and removes it before the units end.
 */
#pragma once

// Help files made by the tests: ZIP containers written with libzip, list members written with
// TWriter, and a fixture that starts and ends the viewer's process-wide objects.

#include "TestSupport.h"
#include "foundation/Basics.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/Filer.h"
#include "viewer/HelpViewServices.h"
#include "viewer/MacroStuff.h"
#include "viewer/Main.h"
#include "viewer/ViewerStart.h"
#include "platform/win/CommandLine.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

// Hand-assembled filer values.
namespace RawValue {
// Byte 6, one length byte, then the text: "abc" becomes 06 03 61 62 63. The length has a single
// byte, so the text must not exceed 255 bytes.
inline QByteArray Str(const QByteArray& latin1)
{
    QByteArray out;
    out.append(char(6));
    out.append(char(latin1.size()));
    out.append(latin1);
    return out;
}
// Byte 2, then the value as one signed byte: -1 becomes 02 FF. Values outside -128 to 127 do not
// fit and would lose their upper bits.
inline QByteArray Int(int v)
{
    QByteArray out;
    out.append(char(2));
    out.append(char(int8_t(v)));
    return out;
}
// The byte carries the value itself, 9 for true and 8 for false; no payload follows.
inline QByteArray Bool(bool b)
{
    return QByteArray(1, char(b ? 9 : 8));
}
} // namespace RawValue

inline QByteArray Written(const std::function<void(TWriter&)>& Write)
{
    return WrittenBytes(Write);
}

// Members in the order added; names exactly as given.
using TMembers = std::vector<std::pair<QString, QByteArray>>;

// False when opening, adding or closing fails. libzip refuses a second member of the same name
// here, as no overwrite flag is passed, so the names in Members must differ.
inline bool WriteZip(const QString& Path, const TMembers& Members, bool Compress = true)
{
    QFile::remove(Path);
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    for (const auto& [name, data] : Members) {
        // malloc(0) may return null, so an empty member asks for one byte; the source below is
        // still given the length 0.
        void* copy = std::malloc(size_t(std::max<qsizetype>(data.size(), 1)));
        std::memcpy(copy, data.constData(), size_t(data.size()));
        // The final 1 lets libzip release the copy with free, which is why the block comes from
        // malloc.
        zip_source_t* src = zip_source_buffer(z, copy, zip_uint64_t(data.size()), 1);
        const zip_int64_t i = zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            // A source that could not be added still belongs to the caller; those added earlier
            // belong to the archive and go with zip_discard.
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
        zip_set_file_compression(z, zip_uint64_t(i), Compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // libzip writes the members only on closing, so a failure to write the file shows up here
    // rather than in the loop.
    return zip_close(z) == 0;
}

// "Options.data" of version 1 without browse sequences.
inline QByteArray StandardOptions(const QString& Title = QStringLiteral("Testhilfe"), int32_t Version = 1,
                                  bool Browse = false)
{
    return Written([&](TWriter& w) {
        w.WriteString(QStringLiteral("@@ZYC@@"));
        w.WriteInteger(Version);
        w.WriteString(Title);
        // Six texts, "Info 2" to "Info 7"; the title before them is the first of seven.
        for (int i = 2; i <= 7; ++i)
            w.WriteString(QStringLiteral("Info %1").arg(i));
        w.WriteBoolean(false);
        // Browse changes just this Boolean; the integer after it is 0 either way.
        w.WriteBoolean(Browse);
        w.WriteInteger(int32_t(0));
    });
}

struct TTopicRecord
{
    // The last three fields have defaults, so {1, "Start", 0, "Startseite"} makes a full topic of
    // window class 0 without macro lists.
    int32_t Nr;
    QString Name;
    int32_t Context;
    QString Caption;
    int32_t WinClass = 0;
    // Macro lists run on entering and leaving, -1 for none.
    int32_t MacrosStart = -1;
    int32_t MacrosLeave = -1;
};

// One window class record of 36 values.
inline void WriteWindowClass(TWriter& w, int32_t ID, const QString& Name, int32_t DefaultTopic = 0,
                             uint32_t Buttons = 12)
{
    w.WriteInteger(ID);
    w.WriteString(Name);
    w.WriteString(QString());
    for (const int32_t v : {10, 20, 400, 300})
        w.WriteInteger(v);
    // False at even places and true at odd ones, so neighbours differ and a reader that slips by
    // one place gets a wrong value.
    for (int i = 0; i < 9; ++i)
        w.WriteBoolean(i % 2 == 1);
    w.WriteInteger(int32_t(1));
    w.WriteInteger(int32_t(200));
    // Widened first, as a value above 2147483647 would turn negative in an int32_t.
    w.WriteInteger(int64_t(Buttons));
    w.WriteString(QStringLiteral("Sprung 1"));
    w.WriteString(QStringLiteral("Sprung 2"));
    for (int i = 0; i < 3; ++i)
        w.WriteBoolean(true);
    for (int i = 0; i < 3; ++i)
        w.WriteString(QString());
    // DefaultTopic takes the third of four places; the others stay 0.
    for (const int32_t v : {0, 0, DefaultTopic, 0})
        w.WriteInteger(v);
    w.WriteInteger(int32_t(-1));
    w.WriteBoolean(false);
    w.WriteBoolean(false);
    w.WriteBoolean(true);
    w.WriteInteger(int32_t(1));
}

// No count is written: true announces a record and false ends the list. An empty Classes therefore
// gives a lone false, and one class gives true, its 36 values, false.
inline QByteArray WindowsMember(const std::vector<std::pair<int32_t, QString>>& Classes)
{
    return Written([&](TWriter& w) {
        for (const auto& [id, name] : Classes) {
            w.WriteBoolean(true);
            WriteWindowClass(w, id, name);
        }
        w.WriteBoolean(false);
    });
}

// Unlike the window classes, topics are preceded by their count. DefaultTopic is not checked
// against the list, so a test may name a topic that is not in it.
inline QByteArray TopicsMember(const std::vector<TTopicRecord>& Topics, int32_t DefaultTopic)
{
    return Written([&](TWriter& w) {
        w.WriteInteger(int32_t(Topics.size()));
        for (const TTopicRecord& t : Topics) {
            w.WriteInteger(t.Nr);
            w.WriteString(t.Name);
            w.WriteInteger(t.Context);
            w.WriteString(t.Caption);
            w.WriteInteger(t.WinClass);
            // Three fixed zeros stand between the window class and the macro lists; dropping one
            // would shift the rest of the record.
            w.WriteInteger(int32_t(0));
            w.WriteInteger(int32_t(0));
            w.WriteInteger(int32_t(0));
            w.WriteInteger(t.MacrosStart);
            w.WriteInteger(t.MacrosLeave);
        }
        w.WriteInteger(DefaultTopic);
        w.WriteBoolean(false);
    });
}

// "Macros" from macro texts: (number, link, text) per list, then the start-up list's number.
struct TMacroSource
{
    int32_t Nr;
    // Picks the object built for the list: TMacroLink when true, plain TMacroCalls when false.
    bool Link;
    QString Text;
};
// Builds real macro objects from the texts and leaves the layout of the member to TMacros::Write,
// so it is not spelled out a second time here.
inline QByteArray MacrosMember(const std::vector<TMacroSource>& Lists, int32_t Startup = -1)
{
    return Written([&](TWriter& w) {
        // lists owns the objects, refs only points to them. Growing lists moves the unique_ptrs
        // and not the objects, so pointers taken earlier stay valid until Write has run.
        std::vector<std::unique_ptr<TMacroCalls>> lists;
        std::vector<const TMacroCalls*> refs;
        for (const TMacroSource& l : Lists) {
            lists.push_back(l.Link ? std::make_unique<TMacroLink>() : std::make_unique<TMacroCalls>());
            lists.back()->SetIntID(l.Nr);
            lists.back()->AddCalls(l.Text);
            refs.push_back(lists.back().get());
        }
        TMacros::Write(w, refs, Startup);
    });
}

// Text goes in unescaped: markup in it takes effect, and a literal < or & must be given as an
// entity.
inline QByteArray TopicHtml(const QString& Text)
{
    return (QStringLiteral("<html><head><title>x</title></head><body><div id=\"main\"><p>") + Text
            + QStringLiteral("</p></div></body></html>"))
        .toUtf8();
}

// A complete small help file: three topics (1 "Start", 2 "Drucken" with context 63,
// 3 "Felder" with context 107), window class 0 "main", every list member present.
inline TMembers StandardMembers(int32_t DefaultTopic = 1)
{
    TMembers m;
    m.emplace_back(QStringLiteral("Options.data"), StandardOptions());
    m.emplace_back(QStringLiteral("Macros.data"), Written([](TWriter& w) {
                       w.WriteInteger(int32_t(0));
                       w.WriteInteger(int32_t(-1));
                   }));
    m.emplace_back(QStringLiteral("Keywords.data"), Written([](TWriter& w) { w.WriteInteger(int32_t(0)); }));
    m.emplace_back(QStringLiteral("ALinks.data"), Written([](TWriter& w) { w.WriteInteger(int32_t(0)); }));
    m.emplace_back(QStringLiteral("Windows.data"), WindowsMember({{0, QStringLiteral("main")}}));
    m.emplace_back(QStringLiteral("Topics.data"),
                   TopicsMember({{1, QStringLiteral("Start"), 0, QStringLiteral("Startseite")},
                                 {2, QStringLiteral("Drucken"), 63, QStringLiteral("Drucken und Blätter")},
                                 {3, QStringLiteral("Felder"), 107, QStringLiteral("Felder")}},
                                DefaultTopic));
    m.emplace_back(QStringLiteral("content.data"), Written([](TWriter& w) {
                       w.WriteBoolean(false);
                       w.WriteInteger(int32_t(0));
                   }));
    m.emplace_back(QStringLiteral("Popups.data"), Written([](TWriter& w) {
                       w.WriteBoolean(false);
                       w.WriteBoolean(false);
                   }));
    m.emplace_back(QStringLiteral("Buttons.data"), Written([](TWriter& w) { w.WriteInteger(int32_t(0)); }));
    // The literal holds one backslash, so the member is called topics\1.html, without the forward
    // slash usual in ZIP files. The digit is the topic's Nr.
    m.emplace_back(QStringLiteral("topics\\1.html"), TopicHtml(QStringLiteral("Willkommen")));
    m.emplace_back(QStringLiteral("topics\\2.html"), TopicHtml(QStringLiteral("So wird gedruckt")));
    m.emplace_back(QStringLiteral("topics\\3.html"), TopicHtml(QStringLiteral("Alle Felder")));
    return m;
}

// Works on its own copy, so the caller's list stays whole. The match is exact, including case, and
// a name that is not there changes nothing.
inline TMembers Without(TMembers Members, const QString& Name)
{
    std::erase_if(Members, [&](const auto& m) { return m.first == Name; });
    return Members;
}

// Replaces in place, so the member keeps its position: "Windows.data" stays fifth in the standard
// list. A new name goes to the end.
inline TMembers With(TMembers Members, const QString& Name, const QByteArray& Data)
{
    for (auto& m : Members)
        if (m.first == Name) {
            m.second = Data;
            return Members;
        }
    Members.emplace_back(Name, Data);
    return Members;
}

// A dialog as shown: its title, lines and format arguments as texts.
struct TShownDialog
{
    QString Title;
    QStringList Info;
    QStringList Args;
};

// Any kind other than a string is read as an integer, so 5 becomes "5".
inline QStringList ArgTexts(std::span<const TFormatArg> Args)
{
    QStringList out;
    for (const TFormatArg& a : Args)
        out << (a.Kind() == TFormatArg::fkString ? a.String() : QString::number(a.Int()));
    return out;
}

// Every unit a help window asks for, each doing nothing; a test replaces what it watches.
inline THelpViewServices PresentServices()
{
    THelpViewServices s;
    const auto none = [](TFrmHelpView*) {};
    s.AddHistory = [](TFrmHelpView*, TTopic*) {};
    s.CanGoBack = s.CanGoForward = [](TFrmHelpView*) { return false; };
    s.GoBack = s.GoForward = s.WireLinks = s.WirePopups = s.HidePopups = none;
    s.Print = s.PrintPreview = s.Refresh = s.DocCopy = s.SaveWinPlacement = s.ShowAbout = none;
    s.Annotation = [](int32_t) { return std::optional<QString>(); };
    s.ExecuteAnnotate = [](QString&) { return 2; };
    s.StoreAnnotation = [](int32_t, const std::optional<QString>&) { return QString(); };
    // Handing back the value it was given keeps the zoom where it is: 100 stays 100.
    s.NextZoom = [](int Percent) { return Percent; };
    s.LoadWinPlacement = [](TFrmHelpView*) { return false; };
    return s;
}

// Starts the viewer's process-wide objects for each test and ends them after it; the user's
// folders (the options file) lie in the test's folder.
class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // Both variables must be set before InitBasics, or the tests would work in the real user's
        // folders.
        UserEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(Path("config")));
        UserEnv.Set("XDG_DATA_HOME", QFile::encodeName(Path("data")));
        // The user's folders are looked up anew in this test's folder.
        InitBasics(QStringLiteral("/usr/bin/RykViewer"), {});
        StartViewerUnits();
    }
    void TearDown() override
    {
        // Cleared first, because functions set by a test may refer to local variables of its body,
        // which are gone by now.
        HelpViewServices = {};
        DoneViewerUnits();
    }

    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    // A failed write is recorded but does not stop the test, and the path is returned regardless.
    // A second call with the same Name replaces the earlier file.
    QString MakeFile(const TMembers& Members, const QString& Name = QStringLiteral("Test.zyc"))
    {
        const QString path = Path(Name);
        EXPECT_TRUE(WriteZip(path, Members));
        return path;
    }

    // Googletest creates a new fixture object per test, so no two tests share this folder; it is
    // deleted with the object, after TearDown.
    QTemporaryDir Dir;
    TScopedEnvironment UserEnv;
};

// A main form on the viewer's objects, its dialogs answered silently, its request socket in a
// private runtime folder; Start runs the start-up with a help file.
class ViewerMainTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        // The units must be running before the form is created on them.
        ViewerTest::SetUp();
        QDir().mkpath(Path("run"));
        // The XDG rules ask for a runtime folder that its owner alone can access.
        QFile::setPermissions(Path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Env.Set("XDG_RUNTIME_DIR", QFile::encodeName(Path("run")));
        FrmMain = new TFrmMain();
        FrmMain->ShowDialog = [](TExtDialog&, std::span<const TFormatArg>) { return 1; };
    }
    void TearDown() override
    {
        // The form goes while the units it works on still exist; the base class ends them last.
        delete FrmMain;
        FrmMain = nullptr;
        // The command line is process-wide, so the -file option set by StartWith would otherwise
        // reach the next test.
        SetCommandLine(QStringLiteral("/usr/bin/RykViewer"), {});
        ViewerTest::TearDown();
    }
    // Sets the command line before the form starts up, then calls IdleLoad by hand, as no event
    // loop is run here.
    void StartWith(const QString& File)
    {
        SetCommandLine(QStringLiteral("/usr/bin/RykViewer"), {QStringLiteral("-file=") + File});
        FrmMain->FormCreate();
        FrmMain->IdleLoad();
    }

    TScopedEnvironment Env;
};

