#include "app/DesignerStart.h"

#include "app/DesignerServices.h"

#include "fills/GPTextureStuff.h"
#include "fills/StrukturMuster.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_Engine.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

int RunDesigner(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qor5_Main"));
    InitializeGdiPStuff();
    InstallDesignerServices();
    // The start-up fills the libraries: textures in the background, structures at once.
    SetTextureLibraryLoader(
        [](const QString& Dir, const QStringList& Extensions) { TextureLibrary->Load(Dir, Extensions); });
    SetStructureLibraryLoader(
        [](const QString& Dir, const QStringList& Extensions) { StructureLibrary->Load(Dir, Extensions); });
    QMainWindow window;
    window.setObjectName(QStringLiteral("FrmMain"));
    window.setWindowTitle(QStringLiteral("Qor5"));
    window.resize(1024, 700);
    window.show();
    const int result = app.exec();
    DoneExtClipbrd(); // while the application's clipboard still exists
    RemoveDesignerServices();
    FinalizeGdiPStuff();
    return result;
}
