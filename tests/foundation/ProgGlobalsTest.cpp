#include "foundation/ProgGlobals.h"

#include "foundation/Filer.h"
#include "foundation/Basics.h"
#include "foundation/widgets/Progress.h"
#include "foundation/RegStuff.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/PrinterBackend.h"
#include "platform/win/Canvas.h"
#include "platform/win/CursorRegistry.h"
#include "platform/win/RegistryStore.h"

#include "RecordingDialog.h"
#include "TestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ProgGlobalsTest {

namespace {

void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// A temporary home and installation folder.
class ServicesStartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.isValid());
        Root = FRoot.path() + "/";
        FEnv.Set("HOME", QFile::encodeName(Root + "home"));
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(Root + "home/.config"));
        FEnv.Set("XDG_DATA_HOME", QFile::encodeName(Root + "home/.local/share"));
        QDir().mkpath(Root + "home");
        QDir().mkpath(Root + "inst/bin");
        Source = Root + "inst/share/Mox/Gemeinsame Dateien/";
    }

    void TearDown() override
    {
        SetTextureLibraryLoader(nullptr);
        SetStructureLibraryLoader(nullptr);
        DoneProgGlobals();
        DoneRegStuff();
        DoneBasics();
    }

    void Start()
    {
        InitBasics(Root + "inst/bin/Qor5_Main", {});
        InitRegStuff();
        InitProgGlobals();
    }

    QString Root;
    QString Source;

private:
    QTemporaryDir FRoot;
    TScopedEnvironment FEnv;
};

} // namespace

TEST_F(ServicesStartUp, FoldersFirstRunCopyCursorsAndClipboardFormat)
{
    Touch(Source + "Füllmuster/Holz.png");
    Touch(Source + "Strukturen/Leinen.jpg");
    Touch(Source + "R-Symbole/Ecke.bmp");
    std::vector<std::pair<QString, QStringList>> loads;
    SetTextureLibraryLoader(
        [&](const QString& dir, const QStringList& exts) { loads.emplace_back(dir, exts); });
    SetStructureLibraryLoader(
        [&](const QString& dir, const QStringList& exts) { loads.emplace_back(dir, exts); });
    ProgramName = "Vyb";
    VersionText = "5.0";
    Start();

    EXPECT_EQ(LayoutFileVersion, 37);
    EXPECT_EQ(SharedSourceDir, Source);
    for (const QString& dir : {CommonSharedDir, CommonDocumentsSharedDir, DataDir, LocalMakerFolder})
        EXPECT_TRUE(dir.startsWith(Root + "home/")) << dir.toStdString();
    EXPECT_TRUE(QFileInfo(CommonDocumentsSharedDir).isDir());
    EXPECT_TRUE(QFileInfo(DataDir).isDir());
    EXPECT_EQ(PatternDir, CommonSharedDir + "Füllmuster/");
    EXPECT_EQ(TextureDir, PatternDir + "Texturen/");
    EXPECT_TRUE(QFileInfo::exists(PatternDir + "Holz.png"));
    EXPECT_TRUE(QFileInfo::exists(StructureDir + "Leinen.jpg"));
    EXPECT_TRUE(QFileInfo::exists(RSymbolDir + "Ecke.bmp"));
    EXPECT_EQ(HelpFileName, Root + "inst/bin/Qor5_Main.zyc");

    const QStringList exts = {"bmp", "jpg", "png", "gif"};
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0], std::make_pair(PatternDir, exts));
    EXPECT_EQ(loads[1], std::make_pair(StructureDir, exts));

    int32_t cursors = 0;
    for (int32_t id = 200; id < 330; ++id)
        cursors += CursorRegistry::Instance().IsRegistered(id) ? 1 : 0;
    EXPECT_EQ(cursors, 32);
    EXPECT_EQ(CursorRegistry::Instance().Cursor(324).pixmap().size(), QSize(32, 32));
    EXPECT_EQ(CursorRegistry::Instance().Cursor(202).hotSpot(), QPoint(8, 8));
    for (const QImage& image : FontFamilyBitmaps)
        EXPECT_FALSE(image.isNull());
    EXPECT_GE(FieldClipboardFormat, FirstRegisteredClipboardFormat);
    EXPECT_EQ(RegisteredFormatMimeType(FieldClipboardFormat), ClipboardFormatMimeType("Mox: Vyb-Field"));
    EXPECT_EQ(ColorDialogHelpContexts, (std::array<int32_t, 3>{17, 12, 206}));

    // A copy made again moves the progress line by one step per file.
    Touch(Source + "Füllmuster/Stein.png");
    QDir(PatternDir).removeRecursively();
    QWidget Zeile;
    Zeile.resize(200, 20);
    ProgressLine->InitLine(10, &Zeile, false);
    EXPECT_TRUE(FirstRunCopy());
    EXPECT_EQ(ProgressLine->AbsPos(), 4);
    ProgressLine->RemoveLine();
}

TEST_F(ServicesStartUp, SharedFilesAreCopiedOnlyWhileThePatternFolderIsEmpty)
{
    Start(); // no installation yet: empty folders
    EXPECT_TRUE(QFileInfo(PatternDir).isDir());
    Touch(Source + "Füllmuster/Holz.png");
    Touch(Source + "Strukturen/Leinen.jpg");
    DoneProgGlobals();
    InitProgGlobals();
    EXPECT_TRUE(QFileInfo::exists(PatternDir + "Holz.png"));
    EXPECT_TRUE(QFileInfo::exists(StructureDir + "Leinen.jpg"));

    Touch(Source + "Füllmuster/Stein.png");
    QDir(StructureDir).removeRecursively();
    DoneProgGlobals();
    InitProgGlobals();
    EXPECT_FALSE(QFileInfo::exists(PatternDir + "Stein.png"));
    EXPECT_FALSE(QFileInfo::exists(StructureDir));
}

TEST(ProgGlobals, ExceptionMessageArguments)
{
    const QString CR = "\r";
    const QString advice = "Es wird empfohlen, das Programm zu beenden!";
    const QString net = CR + CR + "Vermutlich ist der ausgewählte Drucker ein Netzwerk-Drucker" + CR +
                        "und derzeit wegen Netzproblemen nicht verfügbar!" + CR + CR +
                        "Eventuell kann das Problem dadurch gelöst werden," + CR +
                        "dass über \"Systemsteuerung/Drucker\" ein anderer" + CR +
                        "(verfügbarer) Drucker als Standard-Drucker ausgewählt" + CR +
                        "und dieses Programm neu gestartet wird.";
    struct Case
    {
        std::function<void(TParamsDialog&)> Show;
        QStringList Args;
        int Closes;
    };
    const auto show = [](auto e) { return [e](TParamsDialog& d) { ShowExceptionMessage(d, e); }; };
    const Case cases[] = {
        {show(EOutOfResources("M")),
         {"M" + CR + "Grund: Die in Windows verfügbaren Ressourcen sind erschöpft.",
          "Beenden Sie ggf. andere Programme," + CR +
              "damit verwendete Ressourcen wieder freigegeben werden!"},
         0},
        {show(EOutOfMemory("M")), {"M" + CR + "Grund: Kein Arbeitsspeicher mehr verfügbar.", advice}, 0},
        {show(EPrinter("Ausgewählter Drucker ist ungültig")),
         {"", "Ausgewählter Drucker ist ungültig", net},
         0},
        {show(EPrinter("Papierstau")), {"", "Papierstau", ""}, 0},
        {show(EWin32Error("M", 87)),
         {"M", CR + "Die System-Ressourcen sind erschöpft!" + CR +
                   "Vermutlich sind zu viele Programme aktiv." + CR + CR +
                   "Das Programm wird automatisch beendet!"},
         1},
        {show(EWin32Error("M", 5)), {"M", "Das Programm wird automatisch beendet!"}, 1},
        {show(EFileError("M")), {"M", advice}, 0},
    };
    for (const Case& c : cases) {
        int closes = 0;
        SetCloseMainWindowHook([&] { ++closes; });
        TRecordingDialog dialog;
        c.Show(dialog);
        ASSERT_EQ(dialog.Calls.size(), 1u);
        EXPECT_EQ(dialog.Calls[0], c.Args);
        EXPECT_EQ(closes, c.Closes);
    }
    SetCloseMainWindowHook(nullptr);
}

TEST(ProgGlobals, HintLineRuns)
{
    using Runs = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(SplitHintText("A~B~C"), (Runs{{"A", false}, {"B", true}, {"C", false}}));
    EXPECT_EQ(SplitHintText("~Fett~ normal"), (Runs{{"Fett", true}, {" normal", false}}));
    SetHintLineText("Zeile\rzwei");
    SetCurrentHint("a\rb");
    EXPECT_EQ(HintLineText, "Zeile zwei");
    EXPECT_EQ(CurrentHint, "a b");
    SetCurrentHint("");
    SetHintLineText("");

    // Drawn, the markers leave no trace and switch to bold.
    const auto render = [](const QString& text) {
        QImage image(200, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setBackground(Qt::white);
        QFont font("Arial");
        font.setPixelSize(12);
        DrawHintText(p, image.rect(), font, text);
        return image;
    };
    EXPECT_EQ(render("A~~B"), render("AB"));
    EXPECT_NE(render("A~B~C"), render("ABC"));
}

TEST(ProgGlobals, FontRecordAndSingleArray)
{
    TFont font;
    font.Name = "Arial";
    font.SetSize(12);
    font.Color = 0x0000FF;
    font.Style = fsBold | fsUnderline;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        WriteFont(writer, font);
        WriteSingleArray(writer, {1.5f, -2.25f});
    }
    const QByteArray bytes = buffer.data();
    EXPECT_EQ(Hex(bytes.left(14)), Hex(Bytes({6, 5, 'A', 'r', 'i', 'a', 'l', 2, 12, 3, 0xFF, 0, 9, 8})));

    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    TFont read;
    read.Style = fsStrikeOut | fsItalic;
    ReadFont(reader, read);
    std::vector<float> values{9};
    ReadSingleArray(reader, values);
    EXPECT_EQ(read.Name, "Arial");
    EXPECT_EQ(read.Size(), 12);
    EXPECT_EQ(read.Color, 0x0000FFu);
    EXPECT_EQ(read.Style, fsBold);
    EXPECT_EQ(values, (std::vector<float>{1.5f, -2.25f}));

    QBuffer again;
    again.open(QIODevice::WriteOnly);
    {
        TWriter writer(&again);
        WriteFont(writer, read);
        WriteSingleArray(writer, values);
    }
    EXPECT_EQ(Hex(again.data()), Hex(bytes));
}

TEST(ProgGlobals, SmallRoutines)
{
    TStringList files, pictures, metafiles;
    for (const char* name : {"a.jpg", "b.emf", "c.txt", "d.PNG", "e.jp", "f.pn"})
        files.AddObject(name, nullptr);
    EXPECT_TRUE(SplitPictureFiles(files, pictures, metafiles));
    ASSERT_EQ(pictures.Count(), 2);
    EXPECT_EQ(pictures.Strings(0), "d.PNG");
    EXPECT_EQ(pictures.Strings(1), "a.jpg");
    ASSERT_EQ(metafiles.Count(), 1);
    EXPECT_EQ(metafiles.Strings(0), "b.emf");
    TStringList text;
    text.AddObject("c.txt", nullptr);
    EXPECT_FALSE(SplitPictureFiles(text, pictures, metafiles));
    EXPECT_EQ(pictures.Count() + metafiles.Count(), 0);

    float radius = 0, angle = 0;
    EXPECT_FLOAT_EQ(CalcArcFromChord(1, 2, radius, angle), 0);
    EXPECT_FLOAT_EQ(radius, 1);
    EXPECT_FLOAT_EQ(angle, 180);

    EXPECT_EQ(ContrastGrayARGB(0xFF000000), 0xFFFFFFFFu);
    EXPECT_EQ(ContrastGrayARGB(0xFFC0C0C0), 0xFF808080u);
    EXPECT_EQ(ContrastGrayARGB(0xFFBFBFBF), 0xFFFFFFFFu);
}

TEST_F(ServicesStartUp, MakerModeNeedsAStoredValue)
{
    EXPECT_TRUE(MakerModeValue().isEmpty());
    EXPECT_FALSE(MakerModeAllowed(""));
    EXPECT_FALSE(MakerModeAllowed("Etiketten"));
    TRegistryStore().WriteString(ProgramBaseKey + "\\Status", "MakerMode", ScrambleText("Etiketten"));
    EXPECT_TRUE(MakerModeAllowed("Etiketten"));
    EXPECT_FALSE(MakerModeAllowed("Etikett"));
}

TEST(ProgGlobals, ErrorBoxOutlineDiagonalsAndTextBox)
{
    InitializeGdiPStuff();
    TGPBitmap target(200, 100);
    {
        TMyGraphics g(&target);
        TGPFontInfo font("Arial", 10, 0xFF000000);
        DrawErrorBox(g, font, TGPRectF(30, 30, 140, 40), "Fehler");
    }
    const auto pixel = [&](int x, int y) {
        ARGB c = 0;
        target.GetPixel(x, y, c);
        return c;
    };
    EXPECT_EQ(pixel(20, 50), 0xFFFF0000u); // outline
    EXPECT_EQ(pixel(40, 27), 0xFFFF0000u); // diagonal
    EXPECT_EQ(pixel(5, 5) >> 24, 0u);      // outside
    int white = 0;
    for (int x = 80; x < 120; ++x)
        white += pixel(x, 50) == 0xFFFFFFFFu ? 1 : 0;
    EXPECT_GT(white, 0); // the text box covers the crossing
    FinalizeGdiPStuff();
}

TEST(ProgGlobals, ScrambledText)
{
    const QString a = ScrambleText("Etiketten");
    EXPECT_EQ(a.size(), 9);
    EXPECT_EQ(a, ScrambleText("Etiketten"));
    EXPECT_NE(a, ScrambleText("Etikettem"));
    EXPECT_NE(a.left(8), ScrambleText("Etikettex").left(8)); // the last character seeds every position
    for (QChar c : a)
        EXPECT_TRUE(c.unicode() >= 1 && c.unicode() <= 256);
}

} // namespace ProgGlobalsTest
