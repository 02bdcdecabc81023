// Sends one request to the help viewer started with "-prog=<caller>".
// Usage: RykRequest <caller> <code> [<parameter>]; exit status 1 when no viewer answers.

#include "platform/ipc/RequestChannel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3 || argc > 4) {
        std::fputs("usage: RykRequest <caller> <code> [<parameter>]\n", stderr);
        return 2;
    }
    const QString caller = QString::fromLocal8Bit(argv[1]);
    const int32_t code = QString::fromLocal8Bit(argv[2]).toInt();
    const int32_t param = argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;
    return RequestChannel::Send(caller, code, param) ? 0 : 1;
}
