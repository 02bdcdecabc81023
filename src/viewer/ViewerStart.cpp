#include "viewer/ViewerStart.h"

#include <cstdio>

int RunViewer(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::fputs("Aufruf: RykViewer -file=\"<Hilfedatei>\" [-prog=<Programm>] "
               "[-context=<Themennummer> | -keyword=\"<Stichwort>\"]\n",
               stderr);
    return 1;
}
