/*
 * Starts the basics, clipboard and custom colours, runs the designer, then saves and shuts down in
 * reverse order.
 */
#include "app/DesignerStart.h"
#include "foundation/Basics.h"
#include "foundation/ExtClipbrd.h"
#include "graphics/CustomColors.h"

int main(int argc, char** argv)
{
    InitBasics(argc, argv);
    InitExtClipbrd();
    LoadCustomColors();
    const int result = RunDesigner(argc, argv);
    SaveCustomColors();
    DoneExtClipbrd();
    DoneBasics();
    return result;
}
