#include "foundation/Basics.h"
#include "foundation/ExtClipbrd.h"
#include "platform/html/HtmlView.h"
#include "viewer/ViewerStart.h"

int main(int argc, char** argv)
{
    // The topic view's URL schemes and the engine's needs come before the application object.
    HtmlEngine::Prepare({QStringLiteral("image"), QStringLiteral("style"), QStringLiteral("script"), QStringLiteral("link")});
    InitBasics(argc, argv);
    InitExtClipbrd();
    const int result = RunViewer(argc, argv);
    DoneExtClipbrd();
    DoneBasics();
    return result;
}
