#include "app/DesignerStart.h"

#include "app/DesignerServices.h"

#include "fills/GPTextureStuff.h"
#include "fills/StrukturMuster.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/ProgGlobals.h"
#include "platform/win/CommandLine.h"
#include "graphics/GdiPStuff_Engine.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

namespace QorIdentity {

QString WindowTitle()
{
    return QStringLiteral("Pelvant`s Kalvora");
}

QString ApplicationTitle()
{
    return QStringLiteral("Pelvant's Kalvora");
}

QString ApplicationKey()
{
    return QStringLiteral("PelKalvora");
}

QString ProgAbk()
{
    return QStringLiteral("Qor");
}

QString LayoutExt()
{
    return QStringLiteral(".kvl");
}

QString VersionString()
{
    return QStringLiteral("%1.%2").arg(VersionMajor).arg(VersionMinor, 2, 10, QLatin1Char('0'));
}

QString CaptionBase()
{
    return WindowTitle() + QLatin1Char(' ') + VersionString();
}

QString AppUserModelId()
{
    return QStringLiteral("MoxPelvant.Qor") + QString::number(VersionMajor);
}

QString CopyrightNotice()
{
    return QStringLiteral("Copyright © Pelvant & Partner. Alle Rechte vorbehalten.");
}

QString ParentFontText()
{
    return QStringLiteral("wie Etikett");
}

QString ParentFontHint()
{
    return QStringLiteral("Übernehme Etikettenschrift");
}

QString MakerSwitch()
{
    return QStringLiteral("-hst");
}

QString DeveloperSwitch()
{
    return QStringLiteral("-entw");
}

} // namespace QorIdentity

void SetQorIdentity()
{
    QGuiApplication::setApplicationName(QorIdentity::ApplicationTitle());
    QGuiApplication::setApplicationVersion(QorIdentity::VersionString());
    QGuiApplication::setDesktopFileName(QorIdentity::AppUserModelId());
    ProgramName = QorIdentity::ApplicationTitle();
    VersionText = QorIdentity::VersionString();
}

QString SwitchValue(const QString& Switch)
{
    const QString Prefix = Switch + QLatin1Char('=');
    for (int32_t i = 1; i <= ParamCount(); ++i) {
        const QString P = ParamStr(i);
        if (P.startsWith(Prefix, Qt::CaseInsensitive))
            return P.mid(Prefix.size());
    }
    return {};
}

bool HasSwitch(const QString& Switch)
{
    for (int32_t i = 1; i <= ParamCount(); ++i)
        if (ParamStr(i).compare(Switch, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}


int RunDesigner(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetQorIdentity();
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
