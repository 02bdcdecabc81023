// Writes the standard catalogue file of label sheets: MakeKatalog <file>.
#include "StdKatalog.h"

#include <cstdio>
#include <exception>

// Hands the single argument to StdKatalog::Schreibe and maps the outcome to the exit status: 0
// with the sheet count printed, 1 for a std::exception, 2 for a wrong argument count.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeKatalog <file>\n");
        return 2;
    }
    try {
        const int32_t N = StdKatalog::Schreibe(QString::fromLocal8Bit(argv[1]));
        std::printf("MakeKatalog: %d sheets written to %s\n", int(N), argv[1]);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "MakeKatalog: %s\n", E.what());
        return 1;
    }
    return 0;
}
