#include "foundation/ProgGlobals.h"

#include "foundation/Basics.h"
#include "foundation/FileStuff.h"
#include "foundation/Filer.h"
#include "foundation/FontStuff.h"
#include "foundation/HelpContexts.h"
#include "foundation/RegStuff.h"
#include "foundation/StringList.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "platform/win/Canvas.h"
#include "platform/win/CommandLine.h"
#include "platform/win/CursorRegistry.h"
#include "platform/win/RegistryStore.h"
#include "platform/win/SysColors.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>

#include <cmath>
#include <new>

QString ProgramName;
QString VersionText;
QString HelpFileName;
QString SharedSourceDir;
QString LocalMakerFolder;
QString CommonDocumentsSharedDir;
QString CommonSharedDir;
QString PatternDir;
QString TextureDir;
QString StructureDir;
QString RSymbolDir;
int32_t LayoutFileVersion = 0;
TClipboardFormat FieldClipboardFormat = 0;
const TStringList* SymbolFonts = nullptr;
std::array<QImage, 7> FontFamilyBitmaps;
QObject* HintLinePanel = nullptr;
QString HintLineText;
QString CurrentHint;
std::array<int32_t, 3> ColorDialogHelpContexts = {0, 0, 0};

static void InitFieldResources()
{
    Q_INIT_RESOURCE(FieldCursors);
}

namespace {

const QChar CR(u'\r');
const QChar Quote(u'"');

struct THooks
{
    TLibraryLoader TextureLoader;
    TLibraryLoader StructureLoader;
    std::function<void()> CloseMainWindow;
    std::function<QString()> SelectedPrinterName;
    std::function<void()> ProgressStep;
};

THooks& Hooks()
{
    static THooks hooks;
    return hooks;
}

struct TCursorEntry
{
    int32_t Id;
    const char* Name;
};

constexpr TCursorEntry kCursors[] = {
    {202, "CR_ADDCTRLPTR"},      {203, "CR_DELCTRLPTR"},      {204, "CR_MOVECTRLPTR"},
    {205, "CR_VERTCTRLPTR"},     {206, "CR_LineRotate"},      {207, "CR_LineMove"},
    {208, "CR_LineHMove"},       {209, "CR_LineVMove"},       {301, "CR_ObjText"},
    {302, "CR_ObjSammel"},       {303, "CR_ObjBild"},         {304, "CR_ObjFlaeche"},
    {305, "CR_ObjForm"},         {306, "CR_ObjLinie"},        {307, "CR_ObjGrafik"},
    {308, "CR_ObjObjekt"},       {309, "CR_ObjRahmen"},       {310, "CR_ObjKalender"},
    {311, "CR_ObjKalBilder"},    {312, "CR_ObjTabelle"},      {313, "CR_ObjStrichcode1D"},
    {314, "CR_ObjWochenKal"},    {315, "CR_ObjNotizen"},      {316, "CR_ObjMengentext"},
    {317, "CR_ObjShape"},        {318, "CR_ObjGrafiktext"},   {319, "CR_ObjCLPGHS"},
    {320, "CR_ObjStrichcode2D"}, {321, "CR_ObjVarText"},      {322, "CR_ObjNWKTabelle"},
    {323, "CR_ObjNWKTonnen"},    {324, "CR_ObjPassepartout"},
};

constexpr const char* kFontFamilyBitmaps[] = {"BM_FONT_DECORATIVE", "BM_FONT_MODERN", "BM_FONT_ROMAN",
                                              "BM_FONT_SCRIPT",     "BM_FONT_SWISS",  "BM_FONT_SYMBOL",
                                              "BM_FONT_DONTCARE"};

const QStringList kLibraryExtensions = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png"),
                                        QStringLiteral("gif")};

bool IsMissingOrEmpty(const QString& Dir)
{
    return !QFileInfo(Dir).isDir() ||
           QDir(Dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QString NoCR(QString Text)
{
    return Text.replace(CR, QLatin1Char(' '));
}

void RepaintHintLine()
{
    if (HintLinePanel)
        QMetaObject::invokeMethod(HintLinePanel, "update");
}

bool IsDark(int32_t Red, int32_t Green, int32_t Blue)
{
    return std::lround(0.3 * Red + 0.6 * Green + 0.1 * Blue) < 192;
}

} // namespace

void SetTextureLibraryLoader(TLibraryLoader Loader)
{
    Hooks().TextureLoader = std::move(Loader);
}

void SetStructureLibraryLoader(TLibraryLoader Loader)
{
    Hooks().StructureLoader = std::move(Loader);
}

void SetCloseMainWindowHook(std::function<void()> Hook)
{
    Hooks().CloseMainWindow = std::move(Hook);
}

void SetSelectedPrinterNameHook(std::function<QString()> Hook)
{
    Hooks().SelectedPrinterName = std::move(Hook);
}

void SetProgressStepHook(std::function<void()> Hook)
{
    Hooks().ProgressStep = std::move(Hook);
}

bool FirstRunCopy()
{
    if (!IsMissingOrEmpty(PatternDir))
        return false;
    // Every file copied moves the progress line on by one step.
    const auto Step = [] {
        if (Hooks().ProgressStep)
            Hooks().ProgressStep();
    };
    QDir().mkpath(PatternDir);
    CopyFiles(SharedSourceDir + QStringLiteral("Füllmuster/"), PatternDir, QStringLiteral("*"), Step);
    QDir().mkpath(StructureDir);
    CopyFiles(SharedSourceDir + QStringLiteral("Strukturen/"), StructureDir, QStringLiteral("*"), Step);
    QDir().mkpath(RSymbolDir);
    CopyFiles(SharedSourceDir + QStringLiteral("R-Symbole/"), RSymbolDir, QStringLiteral("*"), Step);
    return true;
}

void InitProgGlobals()
{
    InitFieldResources();

    HelpFileName = ReplaceFileExt(ParamStr(0), QStringLiteral(".zyc"));
    QGuiApplication::setApplicationDisplayName(ProgramName + QLatin1Char(' ') + VersionText);

    LayoutFileVersion = 37;

    SharedSourceDir = ProgramFilesDir + QStringLiteral("/Mox/Gemeinsame Dateien/");
    LocalMakerFolder = GetLocalMakerDir();
    CommonDocumentsSharedDir = GetCommonDocumentsDir() + QStringLiteral("Gemeinsame Dateien/");
    CommonSharedDir = GetCommonDataDir() + QStringLiteral("Gemeinsame Dateien/");
    PatternDir = CommonSharedDir + QStringLiteral("Füllmuster/");
    TextureDir = PatternDir + QStringLiteral("Texturen/");
    StructureDir = CommonSharedDir + QStringLiteral("Strukturen/");
    RSymbolDir = CommonSharedDir + QStringLiteral("R-Symbole/");
    QDir().mkpath(CommonDocumentsSharedDir);

    FirstRunCopy();

    if (Hooks().TextureLoader)
        Hooks().TextureLoader(PatternDir, kLibraryExtensions);
    if (Hooks().StructureLoader)
        Hooks().StructureLoader(StructureDir, kLibraryExtensions);

    for (const TCursorEntry& entry : kCursors)
        CursorRegistry::Instance().Register(entry.Id, QString::fromLatin1(entry.Name), QPoint(8, 8));

    SetDataSubFolder(QString());
    QDir().mkpath(DataDir);

    SymbolFonts = &GetSymbolFonts();
    for (size_t i = 0; i < FontFamilyBitmaps.size(); ++i)
        FontFamilyBitmaps[i] = QImage(QStringLiteral(":/bitmaps/") +
                                      QString::fromLatin1(kFontFamilyBitmaps[i]) + QStringLiteral(".png"));

    FieldClipboardFormat = RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field"));

    ColorDialogHelpContexts = {HelpCtx::FarbenStandard, HelpCtx::FarbenErweitert, HelpCtx::Farbkreis};
}

void DoneProgGlobals()
{
    for (QImage& image : FontFamilyBitmaps)
        image = QImage();
    SymbolFonts = nullptr;
    HintLinePanel = nullptr;
    HintLineText.clear();
    CurrentHint.clear();
}

// ---------------------------------------------------------------- messages

void ShowExceptionMessage(TParamsDialog& Dialog, const std::exception& E)
{
    const auto* base = dynamic_cast<const Exception*>(&E);
    const QString message = base ? base->Message() : QString::fromLocal8Bit(E.what());
    const QString advice = QStringLiteral("Es wird empfohlen, das Programm zu beenden!");
    // Qt keeps no top-most order of its own to lift around the dialog.
    if (dynamic_cast<const EOutOfResources*>(&E)) {
        Dialog.ExecuteParams(
            {message + CR + QStringLiteral("Grund: Die in Windows verfügbaren Ressourcen sind erschöpft."),
             QStringLiteral("Beenden Sie ggf. andere Programme,") + CR +
                 QStringLiteral("damit verwendete Ressourcen wieder freigegeben werden!")});
    } else if (dynamic_cast<const EOutOfMemory*>(&E) || dynamic_cast<const std::bad_alloc*>(&E)) {
        Dialog.ExecuteParams(
            {message + CR + QStringLiteral("Grund: Kein Arbeitsspeicher mehr verfügbar."), advice});
    } else if (dynamic_cast<const EPrinter*>(&E)) {
        QString hint;
        if (message == QStringLiteral("Ausgewählter Drucker ist ungültig") ||
            message == QStringLiteral("Operation auf ausgewähltem Drucker nicht verfügbar"))
            hint = QString(CR) + CR +
                   QStringLiteral("Vermutlich ist der ausgewählte Drucker ein Netzwerk-Drucker") + CR +
                   QStringLiteral("und derzeit wegen Netzproblemen nicht verfügbar!") + CR + CR +
                   QStringLiteral("Eventuell kann das Problem dadurch gelöst werden,") + CR +
                   QStringLiteral("dass über ") + Quote + QStringLiteral("Systemsteuerung/Drucker") + Quote +
                   QStringLiteral(" ein anderer") + CR +
                   QStringLiteral("(verfügbarer) Drucker als Standard-Drucker ausgewählt") + CR +
                   QStringLiteral("und dieses Programm neu gestartet wird.");
        const QString printer = Hooks().SelectedPrinterName ? Hooks().SelectedPrinterName() : QString();
        Dialog.ExecuteParams({printer, message, hint});
    } else if (const auto* os = dynamic_cast<const EWin32Error*>(&E)) {
        QString text;
        if (os->ErrorCode() == 87)
            text = QString(CR) + QStringLiteral("Die System-Ressourcen sind erschöpft!") + CR +
                   QStringLiteral("Vermutlich sind zu viele Programme aktiv.") + CR + CR;
        Dialog.ExecuteParams({message, text + QStringLiteral("Das Programm wird automatisch beendet!")});
        // End through the main window's close, so unsaved work is asked for first.
        if (Hooks().CloseMainWindow)
            Hooks().CloseMainWindow();
        else if (QObject* form = MainFormObject())
            QMetaObject::invokeMethod(form, "close", Qt::QueuedConnection);
    } else {
        Dialog.ExecuteParams({message, advice});
    }
}

// ---------------------------------------------------------------- hint line

void SetHintLineText(const QString& Text)
{
    HintLineText = NoCR(Text);
    RepaintHintLine();
}

void SetCurrentHint(const QString& Text)
{
    CurrentHint = NoCR(Text);
    RepaintHintLine();
}

std::vector<std::pair<QString, bool>> SplitHintText(const QString& Text)
{
    std::vector<std::pair<QString, bool>> runs;
    bool bold = false;
    for (const QString& run : Text.split(QLatin1Char('~'))) {
        if (!run.isEmpty())
            runs.emplace_back(run, bold);
        bold = !bold;
    }
    return runs;
}

void DrawHintText(QPainter& Painter, const QRect& Client, const QFont& Font, const QString& Text)
{
    const QRect r = Client.adjusted(4, 2, -4, -2);
    Painter.fillRect(r, Painter.background());
    if (Text.isEmpty())
        return;
    Painter.save();
    QFont font = Font;
    if (font.pointSize() > 0)
        font.setPointSize(ScaleDpi(font.pointSize()));
    int32_t x = r.left();
    for (const auto& [run, bold] : SplitHintText(Text)) {
        if (x >= r.right())
            break;
        font.setBold(bold);
        Painter.setFont(font);
        const QFontMetrics metrics(font);
        const QString shown = metrics.elidedText(run, Qt::ElideRight, r.right() - x);
        const QRect line(x, r.top(), r.right() - x, r.height());
        Painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        x += metrics.horizontalAdvance(shown);
    }
    Painter.restore();
}

// ---------------------------------------------------------------- font records

void ReadFont(TReader& Reader, TFont& Font)
{
    Font.Name = Reader.ReadString();
    Font.SetSize(Reader.ReadInteger());
    Font.Color = TColor(Reader.ReadInteger());
    Font.Style = ReadFontStyleBits(Reader);
}

void WriteFont(TWriter& Writer, const TFont& Font)
{
    Writer.WriteString(Font.Name);
    Writer.WriteInteger(Font.Size());
    Writer.WriteInteger(int32_t(Font.Color));
    WriteFontStyleBits(Writer, Font.Style);
}

uint8_t ReadFontStyleBits(TReader& Reader)
{
    uint8_t bits = 0;
    if (Reader.ReadBoolean())
        bits |= fsBold;
    if (Reader.ReadBoolean())
        bits |= fsItalic;
    return bits;
}

void WriteFontStyleBits(TWriter& Writer, uint8_t Bits)
{
    Writer.WriteBoolean((Bits & fsBold) != 0);
    Writer.WriteBoolean((Bits & fsItalic) != 0);
}

void ReadSingleArray(TReader& Reader, std::vector<float>& A)
{
    const int32_t count = Reader.ReadInteger();
    A.clear();
    for (int32_t i = 0; i < count; ++i)
        A.push_back(float(Reader.ReadFloat()));
}

void WriteSingleArray(TWriter& Writer, const std::vector<float>& A)
{
    Writer.WriteInteger(int32_t(A.size()));
    for (float value : A)
        Writer.WriteFloat(value);
}

// ---------------------------------------------------------------- small routines

bool SplitPictureFiles(const TStrings& Files, TStrings& Pictures, TStrings& Metafiles)
{
    static const QStringList pictureExts = {QStringLiteral(".jpg"),  QStringLiteral(".jpeg"),
                                            QStringLiteral(".png"),  QStringLiteral(".tif"),
                                            QStringLiteral(".tiff"), QStringLiteral(".bmp")};
    static const QStringList metafileExts = {QStringLiteral(".wmf"), QStringLiteral(".emf")};
    Pictures.Clear();
    Metafiles.Clear();
    bool taken = false;
    for (int32_t i = Files.Count() - 1; i >= 0; --i) {
        const QString file = Files.Strings(i);
        const QString suffix = QFileInfo(file).suffix().toLower();
        const QString ext = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
        if (pictureExts.contains(ext)) {
            Pictures.AddObject(file, nullptr);
            taken = true;
        } else if (metafileExts.contains(ext)) {
            Metafiles.AddObject(file, nullptr);
            taken = true;
        }
    }
    return taken;
}

ARGB ContrastGrayARGB(ARGB Color)
{
    const bool dark =
        IsDark(int32_t((Color >> 16) & 0xFF), int32_t((Color >> 8) & 0xFF), int32_t(Color & 0xFF));
    return dark ? 0xFFFFFFFF : 0xFF808080;
}

float CalcArcFromChord(float Height, float Chord, float& Radius, float& Angle)
{
    Radius = (4 * Height * Height + Chord * Chord) / (8 * Height);
    Angle = float(2 * std::asin(Chord / (2 * Radius)) * 180 / M_PI);
    return Radius - Height;
}

void LoadIconFromResource(QIcon& Icon, const QString& ResName)
{
    Icon = QIcon(QStringLiteral(":/rcdata/") + ResName);
}

// ---------------------------------------------------------------- maker mode

QString ScrambleText(const QString& S)
{
    if (S.isEmpty())
        return QString();
    constexpr double kFactor = 0.0173;
    constexpr double kConstant = 3.14159;
    double state = std::fmod(S.back().unicode() * kFactor, 1.0);
    int32_t value = 0;
    const auto step = [&] {
        const double power = std::pow(state + kConstant, 5);
        state = std::trunc((power - std::floor(power)) * 100000.0) / 100000.0;
        value = int32_t(state * 256);
    };
    QString result(S.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < S.size(); ++i) {
        for (int32_t n = 0; n <= S[i].unicode(); ++n)
            step();
        result[i] = QChar(char16_t(value + 1));
    }
    return result;
}

QString MakerModeValue()
{
    return TRegistryStore().ReadString(ProgramBaseKey + QStringLiteral("\\Status"),
                                       QStringLiteral("MakerMode"), QString());
}

bool MakerModeAllowed(const QString& Text)
{
    const QString stored = MakerModeValue();
    return !stored.isEmpty() && ScrambleText(Text) == stored;
}
