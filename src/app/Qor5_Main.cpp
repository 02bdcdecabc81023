#include "app/DesignerStart.h"
#include "foundation/Basics.h"
#include "foundation/ExtClipbrd.h"

int main(int argc, char** argv)
{
    InitBasics(argc, argv);
    InitExtClipbrd();
    const int result = RunDesigner(argc, argv);
    DoneExtClipbrd();
    DoneBasics();
    return result;
}
