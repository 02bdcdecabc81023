// The viewer when its browser engine cannot start: it says why instead of dying without a word.
#include "platform/html/HtmlView.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace EngineStartTest {

TEST(EngineStart, RootNeedsTheCallersSandboxSwitch)
{
    const struct
    {
        const char* Name;
        bool Root;
        QByteArray Flags, Disable;
        bool Starts;
    } cases[] = {
        {"user", false, "", "", true},
        {"root", true, "--disable-gpu", "", false},
        {"root, switch in the engine's flags", true, "--disable-gpu --no-sandbox", "", true},
        {"root, a longer switch", true, "--no-sandbox-x", "", false},
        {"root, sandbox disabled", true, "", "1", true},
        {"root, sandbox not disabled", true, "", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString problem = HtmlEngine::StartProblem(c.Root, c.Flags, c.Disable);
        EXPECT_EQ(problem.isEmpty(), c.Starts);
        if (!c.Starts) {
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Die Anzeige der Hilfethemen kann nicht starten")));
            EXPECT_TRUE(problem.contains(QStringLiteral("(root)")));
        }
    }
}

// Started by root without the switch, the viewer says why on its error output and stays to show
// it in a box, rather than ending with a crash.
TEST(EngineStart, RootWithoutTheSwitchSaysWhy)
{
    const QString viewer = qEnvironmentVariable("QOR_RYKVIEWER");
    const QString helpFile = qEnvironmentVariable("QOR_HELP_FILE");
    if (viewer.isEmpty() || helpFile.isEmpty())
        GTEST_SKIP() << "QOR_RYKVIEWER or QOR_HELP_FILE not set";
    if (::geteuid() != 0)
        GTEST_SKIP() << "the engine's sandbox starts for a user";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--disable-gpu"));
    env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(viewer, {QStringLiteral("-file=") + helpFile});
    ASSERT_TRUE(p.waitForStarted(5000));
    QByteArray err;
    QElapsedTimer t;
    t.start();
    while (!err.contains('\n') && p.state() == QProcess::Running && t.elapsed() < 10000) {
        p.waitForReadyRead(100);
        err += p.readAllStandardError();
    }
    err += p.readAllStandardError();
    EXPECT_TRUE(QString::fromLocal8Bit(err).contains(QStringLiteral("Die Anzeige der Hilfethemen kann nicht starten")))
        << err.toStdString();
    // The box waits for its answer; the process has not crashed.
    EXPECT_EQ(p.state(), QProcess::Running);
    p.kill();
    p.waitForFinished(5000);
}

} // namespace EngineStartTest
