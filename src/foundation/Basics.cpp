#include "foundation/Basics.h"

#include "platform/HeapTuning.h"
#include "platform/win/CommandLine.h"
#include "platform/win/CursorRegistry.h"
#include "platform/win/Folders.h"
#include "platform/win/Shell.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/UserName.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <memory>
#include <optional>

QString ExeBaseName;
QString ProgramDir;
QString DataDir;
QString LocalAppDataDir;
QString PersonalDir;
QString WindowsDir;
QString SystemDir;
QString TempDir;
QString ProgramPrefix = QStringLiteral("Qor");
bool DebugMode = false;
TFormatSettings FormatSettings;
TFormatSettings FileFormatSettings;
bool DpiScaling = false;
int32_t ScreenPPI = 96;
float DpiFactor = 1.0f;

namespace {

QWidget* gMainForm = nullptr;
QObject* gMainFormObject = nullptr;

struct TCachedFolders
{
    std::optional<QString> CommonData;
    std::optional<QString> CommonDocuments;
    std::optional<QString> LocalMaker;
};

TCachedFolders& Cached()
{
    static TCachedFolders folders;
    return folders;
}

std::unique_ptr<QFile>& DebugFile()
{
    static std::unique_ptr<QFile> file;
    return file;
}

constexpr QLatin1String kMakerFolder("Tarnholm/");

QString WithTrailingSlash(const QString& path)
{
    return AddTrailingChar(path, u'/');
}

// Creates the folder with its parents; a failure is not reported.
QString Created(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

// The fallback folders below the home folder, with their German names.
QString HomeFallback(const QString& relative)
{
    return WithTrailingSlash(HomeFolderPath()) + relative;
}

void RegisterCursors()
{
    struct TCursorDef
    {
        int32_t Id;
        const char* Name;
        QPoint HotSpot;
    };
    static const TCursorDef defs[] = {
        {98, "CR_HANDZU", {16, 16}},  {99, "CR_HAND", {16, 14}},     {100, "CR_MOVE", {16, 16}},
        {101, "CR_ROTATE", {16, 16}}, {102, "CR_ADDOBJ", {8, 8}},    {103, "CR_CENTER", {16, 16}},
        {104, "CR_ZOOMIN", {11, 11}}, {105, "CR_ZOOMOUT", {11, 11}}, {106, "CR_EDITCROSS", {15, 15}},
        {107, "CR_PIPETTE", {1, 30}},
    };
    for (const TCursorDef& def : defs)
        CursorRegistry::Instance().Register(def.Id, QString::fromLatin1(def.Name), def.HotSpot);
}

void StartBasics()
{
    DebugMode = HasParam(QStringLiteral("-Debug"));
    WindowsDir = GetSystemFolder(0);
    SystemDir = GetSystemFolder(1);
    TempDir = GetSystemFolder(2);

    const QFileInfo program(ParamStr(0));
    ExeBaseName = program.completeBaseName();
    ProgramDir = WithTrailingSlash(program.absolutePath());

    Cached() = TCachedFolders();
    DataDir = GetUserDataDir();
    LocalAppDataDir = GetLocalAppDataDir();
    PersonalDir = GetPersonalDir();

    RegisterCursors();
    CloseDebugProtocol();
    if (DebugMode)
        OpenDebugProtocol();

    FormatSettings = TFormatSettings::FromLocale(QLocale::system());
    FileFormatSettings = FormatSettings;
    FileFormatSettings.ThousandSeparator = u',';
    FileFormatSettings.DecimalSeparator = u'.';
}

} // namespace

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale)
{
    TFormatSettings settings;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    settings.DecimalSeparator = decimal.isEmpty() ? QChar(u'.') : decimal.at(0);
    settings.ThousandSeparator = group.isEmpty() ? QChar(u',') : group.at(0);
    settings.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    // Dates are typed and shown with four-digit years.
    if (!settings.ShortDateFormat.contains(QStringLiteral("yyyy")))
        settings.ShortDateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    settings.LongDateFormat = locale.dateFormat(QLocale::LongFormat);
    settings.ShortTimeFormat = locale.timeFormat(QLocale::ShortFormat);
    settings.LongTimeFormat = locale.timeFormat(QLocale::LongFormat);
    for (int month = 1; month <= 12; ++month)
        settings.LongMonthNames << locale.monthName(month, QLocale::LongFormat);
    for (QChar c : settings.ShortDateFormat)
        if (!c.isLetter()) {
            settings.DateSeparator = c;
            break;
        }
    for (QChar c : settings.LongTimeFormat)
        if (!c.isLetter()) {
            settings.TimeSeparator = c;
            break;
        }
    return settings;
}

void InitBasics(int argc, char** argv)
{
    TuneHeap();
    SetCommandLine(argc, argv);
    SetUrlOpener(DesktopUrlOpener());
    StartBasics();
}

void InitBasics(const QString& programFile, const QStringList& params)
{
    SetCommandLine(programFile, params);
    StartBasics();
}

void DoneBasics()
{
    CloseDebugProtocol();
}

void SetMainFormPointers(QWidget* form, QObject* object)
{
    gMainForm = form;
    gMainFormObject = object;
}

QWidget* MainForm()
{
    return gMainForm;
}

QObject* MainFormObject()
{
    return gMainFormObject;
}

// ---------------------------------------------------------------- folders

QString GetSpecialFolder(int32_t CSIDL)
{
    const QString path = SpecialFolderPath(CSIDL);
    return path.isEmpty() ? QString() : WithTrailingSlash(path);
}

QString GetSystemFolder(int32_t Kind)
{
    const QString path = SystemFolderPath(Kind);
    return path.isEmpty() ? QString() : WithTrailingSlash(path);
}

QString GetUserDataDir()
{
    const QString roaming = GetSpecialFolder(CSIDL_APPDATA);
    const QString folder = roaming.isEmpty() ? ProgramDir + QStringLiteral("Data/") + ExeBaseName + u'/'
                                             : roaming + kMakerFolder + ExeBaseName + u'/';
    return Created(folder);
}

QString BuildCommonDataDir()
{
    const QString common = GetSpecialFolder(CSIDL_COMMON_APPDATA);
    return Created(common.isEmpty() ? HomeFallback(QStringLiteral("Programme/Gemeinsame Dateien/Tarnholm/"))
                                    : common + kMakerFolder);
}

QString GetLocalAppDataDir()
{
    const QString local = GetSpecialFolder(CSIDL_LOCAL_APPDATA);
    return local.isEmpty() ? Created(HomeFallback(QStringLiteral("Eigene Dateien/Programmdaten/"))) : local;
}

QString GetPersonalDir()
{
    const QString personal = GetSpecialFolder(CSIDL_PERSONAL);
    return personal.isEmpty() ? Created(HomeFallback(QStringLiteral("Eigene Dateien/"))) : personal;
}

QString BuildCommonDocumentsDir()
{
    const QString documents = GetSpecialFolder(CSIDL_COMMON_DOCUMENTS);
    return Created(documents.isEmpty()
                       ? HomeFallback(QStringLiteral("Programme/Gemeinsame Dateien/Tarnholm/"))
                       : documents + kMakerFolder);
}

QString BuildLocalMakerDir()
{
    return Created(GetLocalAppDataDir() + kMakerFolder);
}

QString GetCommonDataDir()
{
    if (!Cached().CommonData)
        Cached().CommonData = BuildCommonDataDir();
    return *Cached().CommonData;
}

QString GetCommonDocumentsDir()
{
    if (!Cached().CommonDocuments)
        Cached().CommonDocuments = BuildCommonDocumentsDir();
    return *Cached().CommonDocuments;
}

QString GetLocalMakerDir()
{
    if (!Cached().LocalMaker)
        Cached().LocalMaker = BuildLocalMakerDir();
    return *Cached().LocalMaker;
}

void SetDataSubFolder(const QString& SubFolder)
{
    DataDir = GetUserDataDir();
    if (!SubFolder.isEmpty())
        DataDir += WithTrailingSlash(SubFolder);
}

QString GetWindowsUserName()
{
    return LoggedOnUserName();
}

// ---------------------------------------------------------------- command line

namespace {

// The first parameter that begins with Option, compared without regard to case.
std::optional<QString> FindParam(const QString& Option)
{
    const QString option = Option.toLower();
    for (int32_t i = 1; i <= ParamCount(); ++i) {
        const QString param = ParamStr(i);
        if (param.left(option.size()).toLower() == option)
            return param;
    }
    return std::nullopt;
}

} // namespace

bool HasParam(const QString& Option)
{
    return FindParam(Option).has_value();
}

QString GetParamValue(const QString& Option)
{
    const std::optional<QString> param = FindParam(Option);
    return param ? param->mid(Option.size()) : QString();
}

int32_t GetParamValueInt(const QString& Option, int32_t Default)
{
    bool ok = false;
    const int32_t value = GetParamValue(Option).toInt(&ok);
    return ok ? value : Default;
}

// ---------------------------------------------------------------- screen scaling

int32_t MulDiv(int32_t Value, int32_t Numerator, int32_t Denominator)
{
    if (Denominator == 0)
        return -1;
    const int64_t product = static_cast<int64_t>(Value) * Numerator;
    const bool negative = (product < 0) != (Denominator < 0);
    const int64_t p = product < 0 ? -product : product;
    const int64_t d = Denominator < 0 ? -static_cast<int64_t>(Denominator) : Denominator;
    const int64_t q = (p + d / 2) / d;
    return static_cast<int32_t>(negative ? -q : q);
}

void SetScreenPPI(int32_t PPI)
{
    ScreenPPI = PPI > 0 ? PPI : 96;
    DpiScaling = ScreenPPI != 96;
    DpiFactor = static_cast<float>(ScreenPPI) / 96.0f;
}

int32_t ScaleDpi(int32_t Value)
{
    return DpiScaling ? MulDiv(Value, ScreenPPI, 96) : Value;
}

int32_t UnscaleDpi(int32_t Value)
{
    return DpiScaling ? MulDiv(Value, 96, ScreenPPI) : Value;
}

TRect ScaledRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return Rect(ScaleDpi(Left), ScaleDpi(Top), ScaleDpi(Right), ScaleDpi(Bottom));
}

// ---------------------------------------------------------------- debug protocol

void OpenDebugProtocol()
{
    auto file = std::make_unique<QFile>(ProgramDir + QStringLiteral("@DebugProt-") + GetWindowsUserName() +
                                        QStringLiteral(".txt"));
    if (file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        DebugFile() = std::move(file);
}

void CloseDebugProtocol()
{
    DebugFile().reset();
}

// ---------------------------------------------------------------- shared types

const std::array<TColorEntry, 18>& ColorEntries()
{
    static const std::array<TColorEntry, 18> entries = {{
        {0x000000, QStringLiteral("Schwarz")},
        {0x000080, QStringLiteral("Dunkelrot")},
        {0x008000, QStringLiteral("Dunkelgrün")},
        {0x008080, QStringLiteral("Ocker")},
        {0x800000, QStringLiteral("Dunkelblau")},
        {0x800080, QStringLiteral("Purpurrot")},
        {0x808000, QStringLiteral("Blaugrün")},
        {0x808080, QStringLiteral("Grau")},
        {0xC0C0C0, QStringLiteral("Hellgrau")},
        {0x0000FF, QStringLiteral("Rot")},
        {0x00FF00, QStringLiteral("Grün")},
        {0x00FFFF, QStringLiteral("Gelb")},
        {0xFF0000, QStringLiteral("Blau")},
        {0xFF00FF, QStringLiteral("Lila")},
        {0xFFFF00, QStringLiteral("Aquamarin")},
        {0xFFFFFF, QStringLiteral("Weiß")},
        {clNone, QStringLiteral("Vorgabe")},
        {clWindowText, QStringLiteral("Windows")},
    }};
    return entries;
}

int32_t IndexOfColorEntry(TColor Color)
{
    const auto& entries = ColorEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Value == Color)
            return static_cast<int32_t>(i);
    return -1;
}

// ---------------------------------------------------------------- system

int32_t GetAvailPhysMemMB()
{
    return static_cast<int32_t>(AvailablePhysicalMemory() >> 20);
}

int32_t GetFileVersion(const QString& FileName, uint16_t& Major, uint16_t& Minor, uint16_t& Release,
                       uint16_t& Build)
{
    return FileVersionOf(FileName, Major, Minor, Release, Build);
}

uint32_t GetWindowsVolumeSerial()
{
    return VolumeSerialNumber(WindowsDir.isEmpty() ? QStringLiteral("/") : WindowsDir.left(1));
}

bool RecycleFile(const QString& Path)
{
    return MoveToTrash(Path);
}

void OpenURL(const QString& URL)
{
    const bool hasScheme = URL.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                           URL.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    ShellOpenUrl(gMainForm, hasScheme ? URL : QStringLiteral("http://") + URL);
}

TShiftState GetShiftState()
{
    return CurrentShiftState();
}
