#include "TestData.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

// The only unit that knows where the fixtures lie: the way from the test binaries' folder to them
// is compiled into it alone, so that every unit compiles alike in every clone and hits the
// compiler cache.
QString TestDataPath(const char* relative)
{
    static const QString folder = QDir::cleanPath(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                                                  QStringLiteral("/" QOR_TEST_DATA));
    return folder + QLatin1Char('/') + QString::fromUtf8(relative);
}
