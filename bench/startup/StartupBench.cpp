// Designer start: starts the program five times with a fresh home folder on the offscreen
// platform and prints the time from the start of the process to the first paint of its main
// window (median, least, most) beside the budget. The program reports that paint and ends when
// QOR_STARTUP_PROBE is set.
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(QOR_DESIGNER_PROGRAM);
    constexpr int runs = 5;
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QOR_STARTUP_PROBE"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        bool painted = false;
        while (!painted && process.waitForReadyRead(20000))
            painted = process.readAllStandardOutput().contains("main window painted");
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!process.waitForFinished(10000))
            process.kill();
        if (!painted) {
            std::fprintf(stderr, "run %d: the main window was not painted\n", run);
            return 1;
        }
        // the first run warms the caches and is not counted
        if (run > 0)
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("designer start to main window painted: median %.0f ms (least %.0f, most %.0f, %d runs); "
                "budget 250 ms\n",
                times[times.size() / 2], times.front(), times.back(), runs);
    return 0;
}
