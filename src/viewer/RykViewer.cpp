#include "foundation/Basics.h"
#include "viewer/ViewerStart.h"

int main(int argc, char** argv)
{
    InitBasics(argc, argv);
    const int result = RunViewer(argc, argv);
    DoneBasics();
    return result;
}
