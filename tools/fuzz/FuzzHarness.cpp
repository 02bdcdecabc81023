/*
 * Collects the harnesses that register themselves during static initialisation, and sets up the Qt
 * application once before their entry points run.
 */
#include "FuzzHarness.h"

#include "graphics/GdiPStuff_Engine.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>

#include <cstdlib>

std::vector<TFuzzHarness>& HarnessList()
{
    // Built on the first call, because registrations run from static initialisers in other source
    // files, whose relative order is unspecified.
    static std::vector<TFuzzHarness> list;
    return list;
}

bool RegisterFuzzHarness(const char* Name, TFuzzEntry Entry)
{
    HarnessList().push_back(TFuzzHarness{Name, Entry});
    return true;
}

const std::vector<TFuzzHarness>& FuzzHarnesses()
{
    return HarnessList();
}

void StartFuzzing(int argc, char** argv)
{
    // the application keeps its arguments and outlives every static of the harnesses
    static int count = 1;
    static char* arguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    static QApplication* app = nullptr;
    if (app)
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    app = new QApplication(count, arguments);
    InitializeGdiPStuff();
}
