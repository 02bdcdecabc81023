#include "viewer/ViewerStart.h"

int main(int argc, char** argv)
{
    return RunViewer(argc, argv);
}
