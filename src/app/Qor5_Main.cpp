#include "app/DesignerStart.h"
#include "foundation/Basics.h"

int main(int argc, char** argv)
{
    InitBasics(argc, argv);
    const int result = RunDesigner(argc, argv);
    DoneBasics();
    return result;
}
