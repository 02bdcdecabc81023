#include "foundation/Basics.h"
#include "foundation/ExtClipbrd.h"
#include "viewer/ViewerStart.h"

int main(int argc, char** argv)
{
    InitBasics(argc, argv);
    InitExtClipbrd();
    const int result = RunViewer(argc, argv);
    DoneExtClipbrd();
    DoneBasics();
    return result;
}
