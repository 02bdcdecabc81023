// The program's command line: the program file and its parameters.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

// Takes the program file from /proc/self/exe (else argv[0]) and the parameters from argv[1..].
void SetCommandLine(int argc, char** argv);
void SetCommandLine(const QString& programFile, const QStringList& params);

// 0: the program file with its absolute path; 1..ParamCount(): the parameters; empty outside.
QString ParamStr(int32_t index);
int32_t ParamCount();
