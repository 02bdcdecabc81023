#include "TestData.h"

// The only unit that knows where the fixtures lie: the folder's absolute path is compiled into it
// alone, so that the test sources compile alike in every clone and hit the compiler cache.
QString TestDataPath(const char* relative)
{
    return QStringLiteral(QOR_TEST_DATA "/") + QString::fromUtf8(relative);
}
