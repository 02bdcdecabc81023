// Main of the browser engine's tests: a real display (xcb under xvfb-run), software GL, and the
// test schemes registered before the application object.
#include <gtest/gtest.h>

#include "foundation/Basics.h"
#include "platform/html/HtmlView.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
    // The engine's sandbox cannot run as root; only then is it switched off.
    if (geteuid() == 0) {
        const std::string flags = getenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (flags.find("--no-sandbox") == std::string::npos)
            setenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").c_str(), 1);
    }
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (!getenv("DISPLAY")) {
        std::fprintf(stderr, "FATAL: no display; run under xvfb-run\n");
        return 2;
    }
    HtmlEngine::Prepare({QStringLiteral("image"), QStringLiteral("style"), QStringLiteral("script"),
                         QStringLiteral("link"), QStringLiteral("probe"),
                         QStringLiteral("slow"), QStringLiteral("never")});
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FormatSettings = TFormatSettings::FromLocale(QLocale());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
