#include "viewer/ViewerOptions.h"

#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/MyMemIniFile.h"
#include "foundation/StringList.h"
#include "platform/win/WorkArea.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/HelpViewServices.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowFormClass.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtWidgets/QTabWidget>

#include <memory>

namespace {

const QString Globals = QStringLiteral("globals");

std::unique_ptr<TMyMemIniFile> Ini;
QString FileNameFor;
QString FileName;

QString Section(const TFrmHelpView* Window)
{
    return QStringLiteral("winclass-") + Window->objectName();
}

TMyMemIniFile* Options()
{
    if (!Ini)
        Ini = std::make_unique<TMyMemIniFile>(OptionsFileName());
    return Ini.get();
}

void Save()
{
    try {
        Ini->UpdateFile();
    } catch (const Exception&) {
        // A file that cannot be written keeps the values of this run only.
    }
}

} // namespace

QString OptionsFileName()
{
    if (FileName.isEmpty() || FileNameFor != Main::HelpFileName) {
        FileNameFor = Main::HelpFileName;
        FileName = GetUserDataDir() + QFileInfo(Main::HelpFileName).completeBaseName() + QStringLiteral(".opt");
    }
    return FileName;
}

TMyMemIniFile* OptionsFile()
{
    return Ini.get();
}

void OpenOptions()
{
    Ini = std::make_unique<TMyMemIniFile>(OptionsFileName());
    Main::ZoomPercent = Ini->ReadInteger(Globals, QStringLiteral("Zoom"), Main::ZoomPercent);
}

void SaveZoom()
{
    if (!Ini)
        return;
    Ini->WriteInteger(Globals, QStringLiteral("Zoom"), Main::ZoomPercent);
    Save();
}

void LoadFavorites(TStringList* List)
{
    List->Clear();
    if (!Options())
        return;
    const int32_t size = Ini->GetDataSize(Globals, QStringLiteral("Favorites"));
    if (size <= 0)
        return;
    QByteArray bytes(size, Qt::Uninitialized);
    if (!Ini->ReadData(Globals, QStringLiteral("Favorites"), bytes.data(), size))
        return;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    try {
        TReader reader(&stream, 2048);
        const int32_t count = reader.ReadInteger();
        // every number takes at least two bytes
        const qint64 known = reader.KnownRemaining();
        if (count < 0 || (known >= 0 && qint64(count) * 2 > known))
            ThrowStreamReadError();
        for (int32_t i = 0; i < count; ++i) {
            TTopic* topic = Topics ? Topics->GetTopic(reader.ReadInteger()) : NoTopic;
            if (topic && topic != NoTopic)
                List->AddObject(topic->Caption(), topic);
        }
    } catch (const Exception&) {
        // A damaged value keeps the favourites read so far.
    }
}

void SaveFavorites(const TStringList* List)
{
    if (!Options())
        return;
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    {
        TWriter writer(&stream, 2048);
        writer.WriteInteger(List->Count());
        for (int32_t i = 0; i < List->Count(); ++i) {
            // An entry without topic is stored as none and dropped when read.
            const auto* topic = static_cast<const TTopic*>(List->Objects(i));
            writer.WriteInteger(topic ? topic->TopicNr() : -1);
        }
        writer.FlushBuffer();
    }
    const QByteArray& bytes = stream.data();
    Ini->WriteData(Globals, QStringLiteral("Favorites"), bytes.constData(), int32_t(bytes.size()));
    Save();
}

bool LoadWinPlacement(TFrmHelpView* Window)
{
    const TMyMemIniFile* ini = Options();
    const QString section = Section(Window);
    const int32_t left = ini->ReadInteger(section, QStringLiteral("WinLeft"), -1);
    if (left < 0)
        return false;
    int32_t state = ini->ReadInteger(section, QStringLiteral("WinState"), SW_SHOWNORMAL);
    const int32_t top = ini->ReadInteger(section, QStringLiteral("WinTop"), 0);
    const int32_t height = ini->ReadInteger(section, QStringLiteral("WinHeight"), 600);
    const int32_t width = ini->ReadInteger(section, QStringLiteral("WinWidth"), 800);
    const bool navVisible = ini->ReadBoolean(section, QStringLiteral("NavVisible"), true);
    const int32_t navWidth = ini->ReadInteger(section, QStringLiteral("NavWidth"), 290);
    const int32_t tabIndex = ini->ReadInteger(section, QStringLiteral("TabIndex"), 0);
    Window->SetMarkSearch(ini->ReadBoolean(section, QStringLiteral("MarkSearch"), true));

    // A window class without the pane never gets one.
    const bool hasPane = !Window->WinClass() || Window->WinClass()->Navigation();
    if (navVisible && hasPane)
        Window->ShowNavigation();
    else
        Window->HideNavigation();
    Window->SetNavWidth(navWidth);
    switch (tabIndex) {
    case 0:
        Window->ShowContent();
        break;
    case 1:
        Window->ShowIndex();
        break;
    case 2:
        Window->ShowSearch();
        break;
    case 3:
        Window->ShowFavoriten();
        break;
    default:
        break;
    }

    if (state == SW_SHOWMINIMIZED)
        state = SW_SHOWNORMAL;
    TWindowPlacement placement;
    placement.ShowCmd = state;
    placement.Flags = WPF_RESTORETOMAXIMIZED;
    placement.NormalPosition = QRect(left, top, width, height);
    SetWindowPlacement(Window, placement);
    return true;
}

void SaveWinPlacement(TFrmHelpView* Window)
{
    if (!Ini)
        return;
    const TWindowPlacement placement = GetWindowPlacement(Window);
    const QString section = Section(Window);
    const QRect& r = placement.NormalPosition;
    Ini->WriteInteger(section, QStringLiteral("WinState"), placement.ShowCmd);
    Ini->WriteInteger(section, QStringLiteral("WinLeft"), r.left());
    Ini->WriteInteger(section, QStringLiteral("WinTop"), r.top());
    Ini->WriteInteger(section, QStringLiteral("WinHeight"), r.height());
    Ini->WriteInteger(section, QStringLiteral("WinWidth"), r.width());
    Ini->WriteBoolean(section, QStringLiteral("NavVisible"), Window->NavigationVisible());
    Ini->WriteInteger(section, QStringLiteral("NavWidth"), Window->NavWidth());
    Ini->WriteInteger(section, QStringLiteral("TabIndex"), Window->PCNavigation()->currentIndex());
    Ini->WriteBoolean(section, QStringLiteral("MarkSearch"), Window->MarkSearch());
    Save();
}

void DoneOptions()
{
    Ini.reset();
    FileName.clear();
    FileNameFor.clear();
}

void InstallOptions(THelpViewServices& Services)
{
    Services.LoadWinPlacement = [](TFrmHelpView* Window) { return LoadWinPlacement(Window); };
    Services.SaveWinPlacement = [](TFrmHelpView* Window) { SaveWinPlacement(Window); };
}
