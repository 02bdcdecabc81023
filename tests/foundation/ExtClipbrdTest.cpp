/*
 * Checks the clipboard wrapper at two levels: through a backend inside this process, and between
 * two real processes that share an X server. The parameterised cases write through the wrapper and
 * read back, or place mime data straight on the backend to control what the wrapper finds. A
 * publish count, taken relative to a base recorded during set-up, shows whether a group of writes
 * reached the backend as one replacement. The process test starts this executable again as a
 * writer, which keeps serving its data, and then as a reader, which prints hex lines that are
 * compared with blocks computed by the same functions.
 */
#include "foundation/ExtClipbrd.h"
#include "TestSupport.h"
#include "foundation/Filer.h"
#include "platform/win/ClipboardFormats.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QProcess>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <unistd.h>

namespace ExtClipbrdTest {

namespace {

// Holds each byte value from 0 to 255 once, in order, so a transfer that stops at a zero byte or
// treats the bytes as text changes the result.
QByteArray AllBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// Builds the drop as local file URLs under /tmp. No file is created here, so the cases work with
// names alone.
std::unique_ptr<QMimeData> FileDrop(const QStringList& names)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& name : names)
        urls.append(QUrl::fromLocalFile(QStringLiteral("/tmp/") + name));
    data->setUrls(urls);
    return data;
}

// Drops the directories, so expectations compare names and their order without the /tmp prefix.
QStringList FileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}

} // namespace

// Every case runs on the in-memory fake and on Qt's clipboard.
class ExtClipbrdTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        InitExtClipbrd();
        Vyb = RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field"));
        // False selects the fake owned by the fixture, true the default backend, which outlives
        // it.
        Backend = GetParam() ? DefaultClipboardBackend() : &Fake;
        // Replaces whatever an earlier case left behind; Qt's clipboard keeps its content from one
        // case to the next.
        Backend->SetMimeData(std::make_unique<QMimeData>());
        Clip = std::make_unique<TExtClipboard>(Backend);
        // Counter is the context object of the connection, so the lambda that captures the fixture
        // is disconnected when the fixture is destroyed. Without it, a later clipboard change
        // would write to freed memory.
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &Counter,
                         [this] { ++QtChanges; });
        // Base is still 0 at this point, so the call returns the raw count. If the clearing above
        // brought that to 1, Base becomes 1 and the next reading is 0.
        Base = Published();
    }

    // How often the backend's content was replaced since SetUp.
    int Published() const { return (GetParam() ? QtChanges : Fake.PublishCount()) - Base; }

    // Goes past the wrapper, so a case can offer combinations of formats of its own choice.
    // Ownership of the data passes to the backend.
    void Put(std::unique_ptr<QMimeData> data) { Backend->SetMimeData(std::move(data)); }

    // Declared before Clip and therefore destroyed after it, so the wrapper does not outlive the
    // fake it may point to.
    FakeClipboardBackend Fake;
    ClipboardBackend* Backend = nullptr;
    std::unique_ptr<TExtClipboard> Clip;
    TClipboardFormat Vyb = 0;
    QObject Counter;
    // Counted in both runs, but read by Published only in the Qt run.
    int QtChanges = 0;
    int Base = 0;
};

TEST_P(ExtClipbrdTest, MemoryStreamRoundTripIsByteIdentical)
{
    // 256 + 5 + 256 = 517 bytes. The zeros in the middle reveal a cut at a zero byte, and the
    // second run behind them reveals lost or shifted bytes.
    const QByteArray block = AllBytes() + QByteArray(5, '\0') + AllBytes();
    QBuffer out;
    out.setData(block);
    out.open(QIODevice::ReadWrite);
    out.seek(100); // the whole content goes, whatever the position
    Clip->SetMemoryStream(Vyb, &out);

    QBuffer in;
    // The target starts filled and closed. The read has to replace its content, open it and leave
    // it at position 0.
    in.setData(QByteArray("old content"));
    ASSERT_TRUE(Clip->GetMemoryStream(Vyb, &in));
    EXPECT_EQ(Hex(in.data()), Hex(block));
    EXPECT_TRUE(in.isOpen());
    EXPECT_EQ(in.pos(), 0);

    // Registered but not put on the clipboard. The read returns false and still empties the open
    // target, so the 517 bytes from before cannot be mistaken for a result.
    const TClipboardFormat qor = RegisterClipboardFormat(QStringLiteral("Mox: Qor-Field"));
    EXPECT_FALSE(Clip->GetMemoryStream(qor, &in));
    EXPECT_TRUE(in.data().isEmpty());
    EXPECT_TRUE(in.isOpen());
}

TEST_P(ExtClipbrdTest, WriteUnderAnUnregisteredFormatRaisesAndKeepsTheClipboard)
{
    Clip->SetAsText(QStringLiteral("bleibt"));
    QBuffer block;
    block.setData(QByteArray("x"));
    // Each of these ids has to be refused before the clipboard is emptied, or the text checked
    // below would be gone.
    for (TClipboardFormat format : {TClipboardFormat(0), CF_BITMAP, TClipboardFormat(0xFFFF)})
        EXPECT_THROW(Clip->SetMemoryStream(format, &block), EClipboardError) << format;
    EXPECT_EQ(Clip->AsText(), QStringLiteral("bleibt"));
}

TEST_P(ExtClipbrdTest, HtmlTextIsUtf16LeWithOneNul)
{
    // The last text starts with a character outside the basic plane, which takes two UTF-16 units.
    const QString texts[] = {QString(), QStringLiteral("a"), QStringLiteral("<p>Grüße – ẞ</p>"),
                             QString::fromUtf8("\xF0\x9F\x98\x80 x")};
    for (const QString& text : texts) {
        Clip->SetAsHtmlText(text);
        QBuffer raw;
        ASSERT_TRUE(Clip->GetMemoryStream(CF_HTMLTEXT(), &raw));
        QByteArray expected;
        // Writes each unit low byte first: "a" is 0x0061 and gives 61 00, so with the terminator
        // its block is 61 00 00 00.
        for (QChar c : text)
            expected += Bytes({c.unicode() & 0xFF, c.unicode() >> 8});
        expected += Bytes({0, 0});
        // The size counts UTF-16 units, not characters. The last text has 4 units (a surrogate
        // pair, the space and the x), which makes 10 bytes; the empty text still gives 2.
        EXPECT_EQ(raw.size(), 2 * text.size() + 2) << text.toStdString();
        EXPECT_EQ(Hex(raw.data()), Hex(expected));
        EXPECT_EQ(Clip->AsHtmlText(), text);
    }
}

TEST_P(ExtClipbrdTest, HtmlTextReadStopsAtNulOrAtTheEndOfTheBlock)
{
    const struct
    {
        QByteArray block;
        const char* text;
    } cases[] = {
        {Bytes({'a', 0, 0, 0, 'b', 0, 0, 0}), "a"},
        {Bytes({'a', 0, 'b', 0}), "ab"},      // no NUL at all
        {Bytes({'a', 0, 'b', 0, 'c'}), "ab"}, // odd length
        {QByteArray(), ""},
    };
    for (const auto& c : cases) {
        // The blocks go in as raw bytes with no terminator added here, so the read has to respect
        // the end of the block by itself. In the odd case, 5 bytes make two whole units and a
        // single byte that is dropped.
        Clip->SetBuffer(CF_HTMLTEXT(), c.block.constData(), int32_t(c.block.size()));
        EXPECT_EQ(Clip->AsHtmlText(), QString::fromLatin1(c.text)) << Hex(c.block).toStdString();
    }
    // With nothing on the clipboard the read yields an empty string instead of failing.
    Clip->Clear();
    EXPECT_EQ(Clip->AsHtmlText(), QString());
}

TEST_P(ExtClipbrdTest, DroppedFilesPicturesAndMetafiles)
{
    Put(FileDrop({QStringLiteral("a.png"), QStringLiteral("b.txt"), QStringLiteral("c.emf")}));

    QStringList files;
    Clip->ReadDroppedFiles(files);
    // The drop a, b, c comes back as b, c, a. Callers must not take the list order for the drop
    // order.
    EXPECT_EQ(FileNames(files), QStringList({"b.txt", "c.emf", "a.png"}));
    // The list still holds three names here, and each getter has to replace them rather than add
    // to them.
    EXPECT_TRUE(Clip->GetGraphicFiles(files));
    EXPECT_EQ(FileNames(files), QStringList({"a.png"}));
    EXPECT_TRUE(Clip->GetMetaFiles(files));
    EXPECT_EQ(FileNames(files), QStringList({"c.emf"}));

    // A count cannot be -1, so a method that leaves the variable untouched fails the check.
    int32_t count = -1;
    EXPECT_TRUE(Clip->HasGraphic(count));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Clip->HasMetafile(count));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(Clip->HasGraphic());

    Put(FileDrop({QStringLiteral("b.txt")}));
    // Without a match the getter returns false and also empties the list, and the count goes back
    // to 0.
    EXPECT_FALSE(Clip->GetGraphicFiles(files));
    EXPECT_TRUE(files.isEmpty());
    EXPECT_FALSE(Clip->HasGraphic(count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(Clip->HasMetafile());
}

TEST_P(ExtClipbrdTest, ExtensionsMatchExactly)
{
    // Upper and lower case are equal, only the last extension decides, and a name that consists of
    // nothing but the extension counts as well.
    const QStringList pictures = {"x.bmp", "x.PNG",  "x.jpg",     "x.jpeg",
                                  "x.Tif", "x.tiff", "x.txt.png", ".png"};
    // Near misses: endings cut short or too long, a picture extension on the directory or before
    // the last dot, and fragments such as "x.p" or "x.ng.j" that a substring search over the known
    // extensions could let through.
    const QStringList others = {"x.jp",  "x.p",          "x.ti",      "x.pn", "x.tiffx", "x.",
                                "noext", "dir.png/file", "x.png.txt", "x.mp", "x.ng.j"};
    Put(FileDrop(others + pictures));
    QStringList files;
    EXPECT_TRUE(Clip->GetGraphicFiles(files));
    EXPECT_EQ(FileNames(files), pictures) << files.join(QLatin1Char(' ')).toStdString();
}

TEST_P(ExtClipbrdTest, BitmapOrMetafilePictureCountsWithoutFiles)
{
    // Matching files are present too, yet both counts must be 0: a picture held directly on the
    // clipboard takes precedence over the files.
    auto data = FileDrop({QStringLiteral("a.png"), QStringLiteral("b.emf")});
    data->setImageData(QImage(2, 2, QImage::Format_ARGB32));
    // Two bytes cannot be a whole metafile, so the answer has to rest on the format being present,
    // not on its content.
    data->setData(QStringLiteral("image/x-wmf"), Bytes({0xD7, 0xCD}));
    Put(std::move(data));

    int32_t count = -1;
    EXPECT_TRUE(Clip->HasGraphic(count));
    EXPECT_EQ(count, 0);
    // Reset, so the 0 from the first call cannot pass for an answer of the second.
    count = -1;
    EXPECT_TRUE(Clip->HasMetafile(count));
    EXPECT_EQ(count, 0);
}

TEST_P(ExtClipbrdTest, AddBufferKeepsTheFormatsAlreadyThere)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(QStringLiteral("Etikett"));
    // A registered format beside plain text: both kinds have to survive the addition.
    SetMimeFormatData(data.get(), Vyb, Bytes({1, 2, 3}));
    Put(std::move(data));

    Clip->AddHtmlText(QStringLiteral("<b>x</b>"));
    EXPECT_EQ(Clip->AsText(), QStringLiteral("Etikett"));
    QBuffer block;
    EXPECT_TRUE(Clip->GetMemoryStream(Vyb, &block));
    EXPECT_EQ(block.data(), Bytes({1, 2, 3}));
    EXPECT_EQ(Clip->AsHtmlText(), QStringLiteral("<b>x</b>"));

    // the buffer operation of the base empties first
    Clip->SetAsHtmlText(QStringLiteral("allein"));
    EXPECT_FALSE(Clip->HasFormat(Vyb));
    EXPECT_FALSE(Clip->HasFormat(CF_UNICODETEXT));
    EXPECT_EQ(Clip->AsHtmlText(), QStringLiteral("allein"));
}

TEST_P(ExtClipbrdTest, OneBracketPublishesAllItsFormatsAtOnce)
{
    Clip->SetAsText(QStringLiteral("vorher"));
    // Taken after the first write, so the difference below covers the bracket alone.
    const int before = Published();
    QBuffer block;
    block.setData(Bytes({9, 8, 7}));

    Clip->Open();
    Clip->SetAsText(QStringLiteral("Feld"));
    // Brackets nest. The next Close ends only this inner level, and nothing may be published until
    // the outer one.
    Clip->Open();
    // Inside a bracket this call does not drop what has been collected: text, block and HTML are
    // all expected at the end.
    Clip->SetMemoryStream(Vyb, &block);
    Clip->Close();
    Clip->AddHtmlText(QStringLiteral("<i>Feld</i>"));
    EXPECT_EQ(Published(), before);
    // Asks the backend itself, which must keep the old content while the bracket is open.
    EXPECT_EQ(Backend->MimeData()->text(), QStringLiteral("vorher"));
    EXPECT_FALSE(MimeHasFormat(Backend->MimeData(), Vyb));
    Clip->Close();

    EXPECT_EQ(Published(), before + 1);
    const QMimeData* data = Backend->MimeData();
    EXPECT_EQ(data->text(), QStringLiteral("Feld"));
    EXPECT_EQ(MimeFormatData(data, Vyb), Bytes({9, 8, 7}));
    EXPECT_TRUE(MimeHasFormat(data, CF_HTMLTEXT()));

    // an unmatched close publishes nothing more
    Clip->Close();
    EXPECT_EQ(Published(), before + 1);
}

TEST_P(ExtClipbrdTest, DamagedPrivateBlockIsAReadError)
{
    QBuffer record;
    record.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the record is read, so the bytes are taken only
        // after its destructor has run.
        TWriter writer(&record);
        writer.WriteBoolean(true);
        writer.WriteString(QStringLiteral("Ein Textfeld mit etwas Inhalt"));
        writer.WriteBoolean(false);
    }
    QBuffer damaged;
    // Taking 8 bytes off the end leaves the first boolean readable but cuts into the string, as
    // the two reads below show.
    damaged.setData(record.data().left(record.data().size() - 8));
    Clip->SetMemoryStream(Vyb, &damaged);

    QBuffer in;
    // The shortened block passes through the clipboard unchanged in kind; only the reader notices
    // that the string is incomplete.
    ASSERT_TRUE(Clip->GetMemoryStream(Vyb, &in));
    TReader reader(&in);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_THROW(reader.ReadString(), EReadError);
}

// The returned word becomes the last part of the test name, as in
// Backends/ExtClipbrdTest.HtmlTextIsUtf16LeWithOneNul/Fake.
INSTANTIATE_TEST_SUITE_P(Backends, ExtClipbrdTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Qt" : "Fake"; });

TEST(ExtClipbrd, GlobalInstance)
{
    TExtClipboard* first = ExtClipboard();
    EXPECT_EQ(ExtClipboard(), first);

    FakeClipboardBackend fake;
    first->SetBackend(&fake);
    first->SetAsText(QStringLiteral("x"));
    EXPECT_EQ(fake.PublishCount(), 1);
    // The fake is a local object, so the global instance must stop pointing to it before it goes
    // out of scope.
    first->SetBackend(nullptr);

    // After the clean-up a new request has to create an instance again. Its address is not
    // compared with the first, since freed memory may be handed out again.
    DoneExtClipbrd();
    TExtClipboard* second = ExtClipboard();
    ASSERT_NE(second, nullptr);
    delete second; // clears the global reference
    TExtClipboard* third = ExtClipboard();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(ExtClipboard(), third);
    DoneExtClipbrd();
}

// ---------------------------------------------------------------- a second process

namespace {

// Carries the mode, "writer" or "reader", to the child. When it is not set, the child test skips
// itself.
const char* const ChildModeVariable = "QOR_CLIPBOARD_CHILD";
// Must match the suite and test name of the child below, prefix included. Otherwise the filter
// selects nothing and the writer's ready line never comes.
const char* const ChildTest = "ExtClipbrdProcess.DISABLED_Child";

struct PrivateBlock
{
    // Both processes register the format by this name, so neither depends on the numeric id the
    // other one got.
    QString Name;
    QByteArray Bytes;
};

// The four private formats, with contents in which any changed, lost or added byte shows;
// one block is large enough to need several transfers.
std::vector<PrivateBlock> PrivateBlocks()
{
    QByteArray large(1 << 20, '\0');
    // The i / 251 term moves the pattern on by one every 251 bytes, so it does not repeat every
    // 256: index 0 gives 0, index 256 gives (1792 + 1) & 0xFF = 1. A chunk lost or swapped in
    // transfer therefore shows.
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char((i * 7 + i / 251) & 0xFF);
    return {{QStringLiteral("Mox: Vyb-Field"), AllBytes() + QByteArray(3, '\0')},
            {QStringLiteral("Mox: Qor-Field"), large},
            {QStringLiteral("Mox: FormText"), Bytes({0, 0, 0x0A, 0x0D, 0xFF, 0})}};
}

QString HtmlSample()
{
    return QString::fromUtf8("<p>Grüße – \xF0\x9F\x98\x80</p>");
}

void PrintLine(const QByteArray& line)
{
    // Writes by length and flushes at once. Output to a pipe is buffered in blocks, so without the
    // flush the parent would wait in vain for the ready line of a writer that keeps running.
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Reads lines until one starts with prefix; empty on timeout or end of output.
QByteArray WaitForLine(QProcess& process, const QByteArray& prefix, int timeoutMs)
{
    // One deadline covers the whole wait, so unrelated lines, such as those gtest prints, do not
    // restart it.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Complete lines are used up before the state is checked, so a line printed just before
        // the process ended is still found.
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith(prefix))
                return line;
        }
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return QByteArray();
        // Waits in slices of 1 to 200 ms: 5000 ms left gives 200, 120 gives 120, and 0 gives 1.
        // The upper bound makes the loop look at the process state again.
        process.waitForReadyRead(int(std::max<qint64>(1, std::min<qint64>(deadline.remainingTime(), 200))));
    }
}

// Ends the process when the test leaves, however it leaves.
struct ProcessGuard
{
    QProcess Process;
    ~ProcessGuard()
    {
        if (Process.state() == QProcess::NotRunning)
            return;
        Process.terminate();
        // A process that does not react to the request within 3 seconds is killed, and the second
        // wait collects it before the QProcess is destroyed.
        if (!Process.waitForFinished(3000)) {
            Process.kill();
            Process.waitForFinished(3000);
        }
    }
};

void StartChild(QProcess& process, const QByteArray& display, const QString& mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display));
    env.insert(QString::fromLatin1(ChildModeVariable), mode);
    // Keeps the child away from a Wayland desktop session, so the transfer runs over the X server
    // started for the test.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    // Messages on the error channel stay out of the output that is searched for CLIP: lines.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("-platform"), QStringLiteral("xcb"),
                   QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=") + QString::fromLatin1(ChildTest)});
}

} // namespace

// Run by the test below in a child process on an X server: the writer puts the private
// formats on the clipboard and serves them until its input closes; the reader prints them.
TEST(ExtClipbrdProcess, DISABLED_Child)
{
    const QByteArray mode = qgetenv(ChildModeVariable);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    InitExtClipbrd();
    TExtClipboard clipboard;
    const std::vector<PrivateBlock> blocks = PrivateBlocks();

    if (mode == "writer") {
        // One bracket around all blocks and the HTML, so the reader cannot meet a half-filled
        // clipboard.
        clipboard.Open();
        for (const PrivateBlock& block : blocks) {
            QBuffer stream;
            stream.setData(block.Bytes);
            clipboard.SetMemoryStream(RegisterClipboardFormat(block.Name), &stream);
        }
        clipboard.AddHtmlText(HtmlSample());
        clipboard.Close();
        // Printed only after the bracket is closed, because the parent starts the reader on seeing
        // it.
        PrintLine("CLIP:READY");

        // On X11 the owner of the clipboard delivers the data when another client asks for it. The
        // writer must therefore stay alive and run its event loop until the reader is done.
        QEventLoop loop;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
            char buffer[256];
            // Zero means the parent closed the pipe, a negative value an error; both end the loop.
            // Bytes that do arrive are dropped.
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                loop.quit();
        });
        // Limits the writer's life if its input stays open. The limit is longer than the 30
        // seconds the parent grants the reader.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        return;
    }

    for (size_t i = 0; i < blocks.size(); ++i) {
        QBuffer stream;
        const bool found = clipboard.GetMemoryStream(RegisterClipboardFormat(blocks[i].Name), &stream);
        // Hex keeps zero bytes and line ends out of the line format. A missing block prints "-",
        // which decodes to no bytes and fails the size check in the parent.
        PrintLine("CLIP:" + QByteArray::number(qulonglong(i)) + "=" + (found ? stream.data().toHex() : "-"));
    }
    PrintLine("CLIP:html=" + clipboard.AsHtmlText().toUtf8().toHex());
}

TEST(ExtClipbrdProcess, SecondProcessReadsThePrivateFormats)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/Xvfb")))
        GTEST_SKIP() << "needs /usr/bin/Xvfb";

    // the server picks a free display and names it on its output once it accepts clients
    ProcessGuard server;
    server.Process.start(QStringLiteral("/usr/bin/Xvfb"),
                         {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("320x240x24")});
    ASSERT_TRUE(server.Process.waitForStarted(10000));
    const QByteArray display = WaitForLine(server.Process, "", 20000);
    ASSERT_FALSE(display.isEmpty()) << server.Process.readAllStandardError().toStdString();

    // Declared after the server's guard and so destroyed before it: the clients end before their
    // display does.
    ProcessGuard writer;
    StartChild(writer.Process, display, QStringLiteral("writer"));
    ASSERT_FALSE(WaitForLine(writer.Process, "CLIP:READY", 30000).isEmpty())
        << writer.Process.readAllStandardError().toStdString();

    ProcessGuard reader;
    StartChild(reader.Process, display, QStringLiteral("reader"));
    // The wait also collects output. The large block alone makes 2,097,152 hex digits, more than a
    // pipe holds, so a reader nobody listens to would block.
    ASSERT_TRUE(reader.Process.waitForFinished(30000));
    EXPECT_EQ(reader.Process.exitCode(), 0) << reader.Process.readAllStandardError().toStdString();
    std::map<QByteArray, QByteArray> read;
    for (const QByteArray& line : reader.Process.readAllStandardOutput().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        // In "CLIP:0=00ff" the sign is at index 6, so one character from index 5 gives the key "0"
        // and the rest is the value.
        const qsizetype equals = trimmed.indexOf('=');
        if (trimmed.startsWith("CLIP:") && equals > 0)
            read[trimmed.mid(5, equals - 5)] = trimmed.mid(equals + 1);
    }

    // The end of its input tells the writer to leave. This has to wait until the reader has
    // finished, since the data goes with its owner.
    writer.Process.closeWriteChannel();
    EXPECT_TRUE(writer.Process.waitForFinished(10000));
    EXPECT_EQ(writer.Process.exitCode(), 0);

    const std::vector<PrivateBlock> blocks = PrivateBlocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
        // A line that was not printed yields an empty value here, so it shows up as a wrong size.
        const QByteArray got = QByteArray::fromHex(read[QByteArray::number(qulonglong(i))]);
        EXPECT_EQ(got.size(), blocks[i].Bytes.size()) << blocks[i].Name.toStdString();
        // Compared inside EXPECT_TRUE, so a mismatch does not print the whole large block.
        EXPECT_TRUE(got == blocks[i].Bytes) << blocks[i].Name.toStdString();
    }
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromHex(read["html"])), HtmlSample());
}

} // namespace ExtClipbrdTest
