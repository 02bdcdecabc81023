#include "app/DesignerStart.h"

int main(int argc, char** argv)
{
    return RunDesigner(argc, argv);
}
