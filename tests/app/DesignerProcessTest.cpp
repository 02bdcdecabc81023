// The designer as a process of its own, on a private virtual display with a private home pointed
// at a loopback server: closed while the start-up package list, a package download or the
// installer download stalls, the process is gone within a second of the close. The windows are
// driven from outside as a user would: keys through xdotool, closes as a window manager's close
// button sends them.
#include "LoopbackHttpServer.h"
#include "TextureServerSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>

namespace DesignerProcessTest {
namespace {

// Xvfb on a display number it picks itself, ended with this object.
class TPrivateDisplay
{
public:
    explicit TPrivateDisplay(const QString& NumberFile)
    {
        FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FServer.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>\"$1\""),
                       QStringLiteral("sh"), NumberFile});
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && FServer.state() != QProcess::NotRunning) {
            QFile file(NumberFile);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray number = file.readAll();
                if (number.endsWith('\n')) {
                    FName = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
                    return;
                }
            }
            QThread::msleep(20);
        }
    }
    ~TPrivateDisplay()
    {
        FServer.terminate();
        if (!FServer.waitForFinished(3000)) {
            FServer.kill();
            FServer.waitForFinished(3000);
        }
    }
    QString Name() const { return FName; }

private:
    QProcess FServer;
    QString FName;
};

// Sends WM_DELETE_WINDOW to Window, as a window manager does for its close button.
bool RequestClose(const QString& Display, unsigned long Window)
{
    static void* const x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11)
        return false;
    using TOpen = void* (*)(const char*);
    using TAtom = unsigned long (*)(void*, const char*, int);
    using TSend = int (*)(void*, unsigned long, int, long, void*);
    using TDisplayCall = int (*)(void*);
    const auto open = reinterpret_cast<TOpen>(dlsym(x11, "XOpenDisplay"));
    const auto atom = reinterpret_cast<TAtom>(dlsym(x11, "XInternAtom"));
    const auto send = reinterpret_cast<TSend>(dlsym(x11, "XSendEvent"));
    const auto flush = reinterpret_cast<TDisplayCall>(dlsym(x11, "XFlush"));
    const auto closeDisplay = reinterpret_cast<TDisplayCall>(dlsym(x11, "XCloseDisplay"));
    if (!open || !atom || !send || !flush || !closeDisplay)
        return false;
    void* display = open(Display.toLatin1().constData());
    if (!display)
        return false;
    // XClientMessageEvent inside the 24 longs of an XEvent.
    struct TClientMessage
    {
        int Type;
        unsigned long Serial;
        int SendEvent;
        void* Display;
        unsigned long Window;
        unsigned long MessageType;
        int Format;
        long Data[5];
    };
    union {
        TClientMessage Message;
        long Pad[24];
    } event{};
    constexpr int clientMessage = 33;
    event.Message.Type = clientMessage;
    event.Message.Window = Window;
    event.Message.MessageType = atom(display, "WM_PROTOCOLS", 0);
    event.Message.Format = 32;
    event.Message.Data[0] = long(atom(display, "WM_DELETE_WINDOW", 0));
    const bool sent = send(display, Window, 0, 0, &event) != 0;
    flush(display);
    closeDisplay(display);
    return sent;
}

class DesignerProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FProgram = qEnvironmentVariable("QOR_DESIGNER", QCoreApplication::applicationDirPath() +
                                                            QStringLiteral("/../src/app/Qor5_Main"));
        if (!QFile::exists(FProgram))
            GTEST_SKIP() << "no designer at " << FProgram.toStdString();
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed";
        ASSERT_TRUE(FRoot.isValid());
        FHome = FRoot.filePath(QStringLiteral("home"));
        FDisplay = std::make_unique<TPrivateDisplay>(FRoot.filePath(QStringLiteral("display")));
        ASSERT_FALSE(FDisplay->Name().isEmpty()) << "Xvfb did not start";
    }
    void TearDown() override
    {
        if (FDesigner.state() != QProcess::NotRunning) {
            FDesigner.kill();
            FDesigner.waitForFinished(3000);
        }
        FDisplay.reset();
    }

    // The settings of the private home: the options (no first-start notices, no printer
    // warning, Options more) and the program's keys (Key, Value), the server's addresses among them.
    void WriteHome(const QString& Options, const QList<QPair<QString, QString>>& Keys)
    {
        const QString config = FHome + QStringLiteral("/.config/Tarnholm/");
        QDir().mkpath(config + QStringLiteral("Qor5_Main"));
        QFile options(config + QStringLiteral("Qor5_Main/Qor.opt"));
        ASSERT_TRUE(options.open(QIODevice::WriteOnly));
        options.write(("[Status]\nWarnKeinDrucker=0\n[Main]\nNewFunc=2\n" + Options).toUtf8());
        QFile registry(config + QStringLiteral("registry.ini"));
        ASSERT_TRUE(registry.open(QIODevice::WriteOnly));
        QByteArray text = "[Software]\n";
        for (const auto& [key, value] : Keys)
            text += "Tarnholm\\Vyb\\" + key.toUtf8() + "=" + value.toUtf8() + "\n";
        registry.write(text);
    }
    QList<QPair<QString, QString>> TextureServer() const
    {
        return {{QStringLiteral("Texturen\\Server"), FServer.Url(QStringLiteral("/cmd.php"))},
                {QStringLiteral("Texturen\\Ordner"), QStringLiteral("Texturen")},
                {QStringLiteral("Online\\Texturen"), FServer.Url(QStringLiteral("/tex/"))}};
    }

    // Starts the designer and waits for its main window; false when none showed within 30 s.
    bool Start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString runtime = FRoot.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("HOME"), FHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), FHome + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), FHome + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("DISPLAY"), FDisplay->Name());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("XAUTHORITY"));
        FDesigner.setProcessEnvironment(env);
        FDesigner.setStandardOutputFile(FRoot.filePath(QStringLiteral("stdout")));
        FDesigner.setStandardErrorFile(FRoot.filePath(QStringLiteral("stderr")));
        FDesigner.start(FProgram, {});
        FMain = WaitWindow(QStringLiteral("Kalvora"), 30000);
        return FMain != 0;
    }

    QString Xdo(const QStringList& Args)
    {
        QProcess xdo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), FDisplay->Name());
        env.remove(QStringLiteral("XAUTHORITY"));
        xdo.setProcessEnvironment(env);
        xdo.start(QStringLiteral("xdotool"), Args);
        xdo.waitForFinished(5000);
        return QString::fromLatin1(xdo.readAllStandardOutput());
    }
    // The visible windows whose caption holds Caption.
    QList<unsigned long> Windows(const QString& Caption)
    {
        QList<unsigned long> found;
        for (const QString& id : Xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), Caption})
                                     .split(u'\n', Qt::SkipEmptyParts))
            found << id.toULong();
        return found;
    }
    // Waits for a visible window other than the main window whose caption holds Caption.
    unsigned long WaitWindow(const QString& Caption, int TimeoutMs = 15000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < TimeoutMs && FDesigner.state() != QProcess::NotRunning) {
            for (const unsigned long id : Windows(Caption))
                if (id != FMain)
                    return id;
            QThread::msleep(50);
        }
        return 0;
    }
    bool WaitFor(const std::function<bool()>& Done, int TimeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!Done()) {
            if (clock.elapsed() > TimeoutMs)
                return false;
            QThread::msleep(10);
        }
        return true;
    }
    // Return into the window Window until Done holds: a window just shown may not take the
    // first key yet.
    bool PressReturn(unsigned long Window, const std::function<bool()>& Done)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(Window)});
            Xdo({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Return")});
            if (WaitFor(Done, 2000))
                return true;
        }
        return false;
    }
    bool Gone(unsigned long Window) { return !Windows(QStringLiteral(".")).contains(Window); }

    // Closes the dialog Dialog (none: 0) and then the main window, as fast as a user could; the
    // time from the first close request to the end of the process (waited for 10 s at most).
    int64_t CloseAndTime(unsigned long Dialog)
    {
        QElapsedTimer clock;
        clock.start();
        if (Dialog) {
            EXPECT_TRUE(RequestClose(FDisplay->Name(), Dialog));
            // A window blocked by the dialog takes no close request.
            EXPECT_TRUE(WaitFor([&] { return Gone(Dialog); }, 10000));
        }
        EXPECT_TRUE(RequestClose(FDisplay->Name(), FMain));
        EXPECT_TRUE(FDesigner.waitForFinished(10000));
        const int64_t ms = clock.elapsed();
        RecordProperty("CloseMs", int(ms));
        return ms;
    }
    void ExpectCleanEnd()
    {
        EXPECT_EQ(FDesigner.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(FDesigner.exitCode(), 0);
        // Nothing of a cancelled transfer stays behind.
        QStringList left;
        for (QDirIterator it(FRoot.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString name = QFileInfo(it.next()).fileName();
            if (name.startsWith(QLatin1String(".Paket-")) || name.contains(QLatin1String("_Setup_")))
                left << name;
        }
        EXPECT_EQ(left, QStringList());
    }

    QString FProgram;
    QTemporaryDir FRoot;
    QString FHome;
    std::unique_ptr<TPrivateDisplay> FDisplay;
    TLoopbackHttpServer FServer{100, 60000};
    QProcess FDesigner;
    unsigned long FMain = 0;
};

TLoopbackHttpServer::TRow Stalled(const QByteArray& Body, int After)
{
    TLoopbackHttpServer::TRow row{200, {}, Body};
    row.StallAfter = After;
    return row;
}

TEST_F(DesignerProcess, EndsAtOnceWhenClosedDuringTheStalledStartUpList)
{
    FServer.Set("/cmd.php", Stalled(TextureListing({"Holz.txt"}), 0));
    WriteHome({}, TextureServer());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor([&] { return FServer.Count("/cmd.php") >= 1; }, 10000));
    EXPECT_LT(CloseAndTime(0), 1000);
    ExpectCleanEnd();
}

TEST_F(DesignerProcess, EndsAtOnceWhenClosedDuringAStalledPackage)
{
    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt"}));
    FServer.Set("/tex/Holz.ds", 200, "Holz");
    FServer.Set("/tex/Holz.zip", Stalled(QByteArray(50000, 'x'), 100));
    WriteHome({}, TextureServer());
    ASSERT_TRUE(Start());
    // The announcement at start by Return ("Ja"), then "Download starten" by Return.
    const unsigned long announced = WaitWindow(QString::fromUtf8("Neue Füllmuster gefunden"));
    ASSERT_NE(announced, 0u);
    ASSERT_TRUE(PressReturn(announced, [&] { return Gone(announced); }));
    const unsigned long dialog = WaitWindow(QStringLiteral("Download und Installation"));
    ASSERT_NE(dialog, 0u);
    ASSERT_TRUE(PressReturn(dialog, [&] { return FServer.Count("/tex/Holz.zip") == 1; }));
    EXPECT_LT(CloseAndTime(dialog), 1000);
    ExpectCleanEnd();
}

TEST_F(DesignerProcess, EndsAtOnceWhenClosedDuringAStalledInstaller)
{
    const QByteArray installer = "/upd/PelKalvora_5.02_Setup_x64.exe";
    FServer.Set("/upd/Qor.txt", 200, "5.02\r\n");
    FServer.Set("/upd/Qor-Updates_5.02.txt", 200, "<p>5.02</p>");
    FServer.Set(installer, Stalled(QByteArray(50000, 'x'), 100));
    // The search at start is due; its dialog offers "Update laden ..." as its default button.
    WriteHome(QStringLiteral("[Update]\nIntervall=1\n"),
              {{QStringLiteral("Online\\Update"), FServer.Url(QStringLiteral("/upd/"))}});
    ASSERT_TRUE(Start());
    const unsigned long dialog = WaitWindow(QStringLiteral("Kalvora"));
    ASSERT_NE(dialog, 0u);
    ASSERT_TRUE(PressReturn(dialog, [&] { return FServer.Count(installer) == 1; }));
    EXPECT_LT(CloseAndTime(dialog), 1000);
    ExpectCleanEnd();
}

} // namespace
} // namespace DesignerProcessTest
