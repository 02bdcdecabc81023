/*
 * Checks the local socket channel over which a calling program sends a viewer a command and a
 * parameter, both 32-bit integers. A caller name is turned into a socket path, TRequestServer
 * listens there and passes each request to OnRequest, and RequestChannel::Send delivers one and
 * tells whether it got through. The socket folder comes from XDG_RUNTIME_DIR, which every test
 * points at its own private folder. Arrival is asynchronous, so the event loop has to run before
 * results are compared. The last test does the same with real viewer processes.
 */
#include "platform/ipc/RequestChannel.h"

#include "TestSupport.h"
#include "ViewerSupport.h"

#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class ChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Run = Dir.filePath("run");
        ASSERT_TRUE(QDir().mkpath(Run));
        // Only the owner may enter the folder. TheSocketLiesInAPrivateFolder shows that a folder
        // open to others is not used, so these rights are needed for sockets to land in Run.
        QFile::setPermissions(Run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Env.Set("XDG_RUNTIME_DIR", QFile::encodeName(Run));
    }

    // Lets the servers take what has arrived.
    static void Settle() { QTest::qWait(100); }

    QTemporaryDir Dir;
    QString Run;
    TScopedEnvironment Env;
};

TEST_F(ChannelTest, SocketNames)
{
    // Characters that are special in a path are percent-encoded as UTF-8 bytes: the slash becomes
    // %2F and ä becomes %C3%A4. The percent sign is encoded too, so two different names cannot end
    // up the same.
    EXPECT_EQ(RequestChannel::SocketName("Qor5_Main"), QStringLiteral("rykviewer:Qor5_Main"));
    EXPECT_EQ(RequestChannel::SocketName("../x/y"), QStringLiteral("rykviewer:..%2Fx%2Fy"));
    EXPECT_EQ(RequestChannel::SocketName("a b%ä"), QStringLiteral("rykviewer:a%20b%25%C3%A4"));
    // One file inside the runtime folder, whatever the name holds.
    for (const QString& name : {QStringLiteral("../x/y"), QStringLiteral("/etc/passwd"), QString(300, u'z')}) {
        // A slash left in the name would lead out of the folder, so the parent of the resulting
        // path is compared with Run.
        const QString path = RequestChannel::SocketPath(name);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(Run).absoluteFilePath()) << qPrintable(name);
        // On Linux the path field of a socket address holds 108 bytes including the closing zero,
        // so the path must be shorter.
        EXPECT_LT(QFile::encodeName(path).size(), 108) << qPrintable(name);
    }
    // Names of 300 and 301 characters must both be shortened to fit, yet still give separate
    // sockets. Cutting off the end alone would make them equal.
    EXPECT_NE(RequestChannel::SocketPath(QString(300, u'z')), RequestChannel::SocketPath(QString(301, u'z')));
}

// A runtime folder that others may enter, or none at all: the socket never lies in an open folder.
TEST_F(ChannelTest, TheSocketLiesInAPrivateFolder)
{
    QFile::setPermissions(Run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                   QFile::ExeOther);
    for (const bool missing : {false, true}) {
        if (missing)
            Env.Set("XDG_RUNTIME_DIR", QFile::encodeName(Dir.filePath("keiner/da")));
        // Refusing to listen is an accepted outcome. If the server does listen, its folder must be
        // another one than Run and closed to group and others.
        TRequestServer server;
        if (!server.Listen("A"))
            continue;
        const QFileInfo folder(QFileInfo(server.FullServerName()).absolutePath());
        EXPECT_NE(folder.absoluteFilePath(), QFileInfo(Run).absoluteFilePath());
        EXPECT_EQ(folder.permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::WriteOther | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ExeGroup),
                  QFile::Permissions());
    }
    EXPECT_TRUE(QDir(Run).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ChannelTest, RequestsReachOnlyTheirViewer)
{
    std::vector<std::pair<int32_t, int32_t>> gotA, gotB;
    TRequestServer a, b;
    a.OnRequest = [&](int32_t c, int32_t p) { gotA.emplace_back(c, p); };
    b.OnRequest = [&](int32_t c, int32_t p) { gotB.emplace_back(c, p); };
    ASSERT_TRUE(a.Listen("Designer A"));
    ASSERT_TRUE(b.Listen("Designer B"));
    EXPECT_TRUE(QFileInfo(a.FullServerName()).isReadable());
    EXPECT_EQ(QFileInfo(a.FullServerName()).permissions() & (QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    EXPECT_TRUE(RequestChannel::Send("Designer A", 1, 107));
    // A negative parameter must arrive with its sign, and 258 needs more than one byte, so a
    // command cut to its lowest byte would show as 2.
    EXPECT_TRUE(RequestChannel::Send("Designer B", 258, -70000));
    EXPECT_FALSE(RequestChannel::Send("Designer C", 2, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gotA.empty() && !gotB.empty(); }, 5000));
    EXPECT_EQ(gotA, (std::vector<std::pair<int32_t, int32_t>>{{1, 107}}));
    EXPECT_EQ(gotB, (std::vector<std::pair<int32_t, int32_t>>{{258, -70000}}));

    // A second viewer of the same caller does not take the name over.
    TRequestServer again;
    EXPECT_FALSE(again.Listen("Designer A"));
}

TEST_F(ChannelTest, AnythingButEightBytesIsDropped)
{
    std::vector<std::pair<int32_t, int32_t>> got;
    TRequestServer server;
    server.OnRequest = [&](int32_t c, int32_t p) { got.emplace_back(c, p); };
    ASSERT_TRUE(server.Listen("P"));
    // A size of 0 stands for a connection that sends nothing. The sizes 9 and 16 show that a
    // longer message is dropped whole and not read as one or two requests of eight bytes.
    for (const int size : {3, 0, 9, 16}) {
        QLocalSocket socket;
        socket.connectToServer(server.FullServerName());
        ASSERT_TRUE(socket.waitForConnected(1000));
        QByteArray data(size, '\1');
        socket.write(data);
        socket.flush();
        // Waiting both before and after the disconnect gives the server the chance to react to
        // either event, so a wrongly accepted request would be seen.
        Settle();
        socket.disconnectFromServer();
        Settle();
    }
    EXPECT_TRUE(got.empty());
    // A well-formed one still arrives afterwards.
    QLocalSocket socket;
    socket.connectToServer(server.FullServerName());
    ASSERT_TRUE(socket.waitForConnected(1000));
    char data[8];
    // The message layout: the command in the first four bytes, the parameter in the next four,
    // both little-endian whatever the machine's own byte order.
    qToLittleEndian<int32_t>(77, data);
    qToLittleEndian<int32_t>(5, data + 4);
    socket.write(data, 8);
    socket.flush();
    socket.disconnectFromServer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !got.empty(); }, 5000));
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{77, 5}}));
}

TEST_F(ChannelTest, AStaleSocketIsReplaced)
{
    const QString path = RequestChannel::SocketPath("S");
    {
        // A plain file stands in for a socket left behind by a viewer that has ended. Listen has
        // to remove it, as a socket cannot be bound to a path that exists.
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    // nobody answers there
    EXPECT_FALSE(RequestChannel::Send("S", 1, 107, 200));
    TRequestServer server;
    EXPECT_TRUE(server.Listen("S"));
    EXPECT_EQ(server.FullServerName(), path);
}

// Two real viewers of different callers: each ends on its own request with status 0; a viewer
// without a caller name makes no socket.
TEST_F(ChannelTest, TwoViewersOfDifferentCallers)
{
    const QString viewer = qEnvironmentVariable("QOR_RYKVIEWER");
    if (viewer.isEmpty())
        GTEST_SKIP() << "QOR_RYKVIEWER not set";
    const QString file = Dir.filePath("Hilfe.zyc");
    ASSERT_TRUE(WriteZip(file, StandardMembers()));
    // The copy includes the XDG_RUNTIME_DIR set by the fixture, so the child processes and this
    // test work out the same socket paths. The home folders are redirected to keep the user's own
    // settings out.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", Dir.filePath("home"));
    env.insert("XDG_CONFIG_HOME", Dir.filePath("home/.config"));
    env.insert("XDG_DATA_HOME", Dir.filePath("home/.local/share"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The topic view's engine: software drawing, and no sandbox when running as root.
    env.insert("QTWEBENGINE_CHROMIUM_FLAGS", geteuid() == 0 ? "--disable-gpu --no-sandbox" : "--disable-gpu");

    auto start = [&](QProcess& p, const QStringList& args) {
        p.setProcessEnvironment(env);
        p.start(viewer, args);
        ASSERT_TRUE(p.waitForStarted(5000));
    };
    // The socket appears some time after the process has started, so its path is polled for up to
    // ten seconds.
    auto waitFor = [](const QString& path) {
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(path) && t.elapsed() < 10000)
            QTest::qWait(50);
        return QFileInfo::exists(path);
    };

    QProcess plain, a, b;
    start(plain, {"-file=" + file});
    start(a, {"-prog=../A", "-file=" + file, "-context=63"});
    start(b, {"-prog=B", "-file=" + file});
    ASSERT_TRUE(waitFor(RequestChannel::SocketPath("../A")));
    ASSERT_TRUE(waitFor(RequestChannel::SocketPath("B")));

    // Command 2 is the one that ends the viewer, so it comes last. Viewer B has to survive it,
    // which shows that the requests reached A alone.
    EXPECT_TRUE(RequestChannel::Send("../A", 1, 107));
    EXPECT_TRUE(RequestChannel::Send("../A", 258, 0));
    EXPECT_TRUE(RequestChannel::Send("../A", 2, 0));
    EXPECT_TRUE(a.waitForFinished(10000));
    EXPECT_EQ(a.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.state(), QProcess::Running);

    EXPECT_TRUE(RequestChannel::Send("B", 2, 0));
    EXPECT_TRUE(b.waitForFinished(10000));
    EXPECT_EQ(b.exitCode(), 0);

    // Only the two named sockets were ever made, and they are gone with their viewers.
    EXPECT_EQ(plain.state(), QProcess::Running);
    EXPECT_TRUE(QDir(Run).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    plain.kill();
    plain.waitForFinished(5000);
}

} // namespace
