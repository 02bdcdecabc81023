#pragma once

#include <QtCore/QString>

// The path of a fixture under tests/data/, for instance TestDataPath("app/Muster.kvl").
QString TestDataPath(const char* relative);
