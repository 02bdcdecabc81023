// The system printers through a private spooler (tests/cups/run-cups-test sets it up): the queue,
// its papers and bins, and a document that arrives as a PDF.
#include "foundation/StringList.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterInfo.h"

#include "TestPictures.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace CupsPrinterTest {

namespace {

// The queue has to exist in the spooler under exactly this name and be its default.
const QString QueueName = QStringLiteral("TestDrucker");

// Standard output of a tool, empty when it cannot run or fails.
QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A start that fails also ends up here, since waitForFinished then returns false.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Waits until the spooler holds no unfinished job and the device file has content.
bool WaitForOutput(const QString& fileName)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        // A listing that fails or hangs doesn't count as an empty queue; the loop simply asks
        // again.
        const bool finished = lpstat.waitForFinished(10000) && lpstat.exitCode() == 0;
        // An empty queue means the spooler has finished with its jobs, and the size check adds
        // that something was written.
        if (finished && lpstat.readAllStandardOutput().trimmed().isEmpty() && QFileInfo(fileName).size() > 0)
            return true;
        QThread::msleep(100);
    }
    // The limit is checked between rounds, so a last listing that takes its full 10 seconds can
    // stretch the wait to about 40.
    return false;
}

class CupsPrinter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("CUPS_SERVER"))
            << "CUPS_SERVER is not set: run this binary through tests/cups/run-cups-test";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("QOR_CUPS_OUTPUT"))
            << "QOR_CUPS_OUTPUT is not set: run this binary through tests/cups/run-cups-test";
        UseSystemPrinters();
    }
    // Runs after a failed SetUp too, and takes the system printers away again so that the next
    // test starts without them.
    void TearDown() override { GlobalPrinter()->SetBackend(nullptr); }
};

TEST_F(CupsPrinter, TheQueueIsListedAsDefaultWithThePapersAndBinsOfItsDriver)
{
    TPrinter* printer = GlobalPrinter();
    // The queue, then the PDF printer the platform always lists.
    ASSERT_EQ(printer->Printers()->Count(), 2);
    EXPECT_EQ(printer->Printers()->Strings(0), QueueName);
    EXPECT_EQ(printer->Printers()->Strings(1), QStringLiteral("PDF-Datei"));
    EXPECT_TRUE(printer->PrinterFound(QueueName));
    EXPECT_TRUE(PrinterAvailable());
    // The queue is both the first entry and the selected one, without any test having chosen it.
    EXPECT_EQ(printer->PrinterIndex(), 0);
    EXPECT_EQ(printer->PrinterName(), QueueName);

    // The papers in the order the driver lists them: code 9 is 210 x 297 mm, code 11 is 148 x 210
    // mm.
    const struct
    {
        uint16_t Code;
        int32_t Width; // 1/10 mm
        int32_t Length;
    } expected[] = {{9, 2100, 2970}, {11, 1480, 2100}};
    // Fatal, because the loop indexes both lists up to the expected length.
    ASSERT_EQ(printer->PaperSizes().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TPaperSize& paper = *printer->PaperSizes()[i];
        EXPECT_EQ(paper.psPaperSize, expected[i].Code) << i;
        EXPECT_EQ(paper.psPaperWidth, expected[i].Width) << i;
        EXPECT_EQ(paper.psPaperLength, expected[i].Length) << i;
    }
    EXPECT_EQ(printer->PaperSize(), 9) << "the driver's default paper";
    // The driver gives whole points: 595 x 842.
    EXPECT_NEAR(printer->SheetWidth(), 2100, 1);
    // Whole points don't convert evenly: 595 * 254 / 72 = 2099.03 and 842 * 254 / 72 = 2970.39, so
    // the sheet may be off by one tenth of a millimetre.
    EXPECT_NEAR(printer->SheetHeight(), 2970, 1);

    // The driver's slots and media with their codes; unknown keywords count from 256.
    const struct
    {
        // Names are what the user reads; the codes are what PaperSource and MediaType work with.
        // Both lists have to agree entry by entry.
        const TStringList* List;
        QStringList Names;
        std::vector<intptr_t> Codes;
    } choices[] = {
        {printer->BinNames(), {QStringLiteral("Oberes Fach"), QStringLiteral("Unteres Fach")}, {1, 2}},
        {printer->MediaTypes(), {QStringLiteral("Normalpapier"), QStringLiteral("Etikettenbogen")}, {1, 257}},
    };
    for (const auto& c : choices) {
        ASSERT_EQ(c.List->Count(), c.Names.size());
        for (int32_t i = 0; i < c.List->Count(); ++i) {
            EXPECT_EQ(c.List->Strings(i), c.Names[i]);
            // The object slot of the string list holds the code itself, cast to a pointer. It must
            // be cast back and never dereferenced.
            EXPECT_EQ(reinterpret_cast<intptr_t>(c.List->Objects(i)), c.Codes[i]) << i;
        }
    }
    EXPECT_EQ(printer->PaperSource(), 1) << "the driver's default slot";
    EXPECT_EQ(printer->MediaType(), 1u) << "the driver's default media";
}

TEST_F(CupsPrinter, TheChosenSlotAndMediaGoWithTheJob)
{
    const QString output = qEnvironmentVariable("QOR_CUPS_OUTPUT");
    // The options of the job are expected in a tmp folder next to the output file. The old file is
    // removed first so that an earlier job's options can't be read by mistake.
    const QString optionsFile = QFileInfo(output).dir().filePath(QStringLiteral("tmp/job-options"));
    QFile::remove(optionsFile);
    TPrinter* printer = GlobalPrinter();
    // Slot 2 is "Unteres Fach" and media 257 is "Etikettenbogen" in the lists above. The job must
    // carry the driver's own keywords for them, Lower and Labels, and neither the codes nor the
    // displayed names.
    printer->SetPaperSource(2);
    printer->SetMediaType(257);
    printer->BeginDoc(QStringLiteral("Etiketten"), false);
    printer->PrintText(200, 200, QStringLiteral("Unten"));
    printer->EndDoc();

    // The options are read after the job is through, because they are recorded on the spooler's
    // side and not by this process.
    ASSERT_TRUE(WaitForOutput(output)) << "the job did not reach " << output.toStdString();
    QFile options(optionsFile);
    ASSERT_TRUE(options.open(QIODevice::ReadOnly)) << options.fileName().toStdString();
    // Line breaks and repeated blanks become single blanks before the split, so contains compares
    // whole options and not parts of them.
    const QStringList given = QString::fromUtf8(options.readAll()).simplified().split(QLatin1Char(' '));
    EXPECT_TRUE(given.contains(QStringLiteral("InputSlot=Lower"))) << given.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(given.contains(QStringLiteral("MediaType=Labels"))) << given.join(QLatin1Char(' ')).toStdString();
}

TEST_F(CupsPrinter, ATwoPageDocumentArrivesAsPdfOnA4)
{
    TPrinter* printer = GlobalPrinter();
    // Fixes the unit before anything is placed, since the coordinates of PrintText are read in it.
    printer->SetScaling(cscMM10);
    printer->BeginDoc(QStringLiteral("Etiketten"), false);
    printer->SetFontSize(12);
    printer->PrintText(200, 200, QStringLiteral("Erste Seite"));
    printer->NewPage(true);
    printer->PrintText(200, 200, QStringLiteral("Zweite Seite"));
    // Checked while the document is still open: NewPage has moved the count on from 1.
    EXPECT_EQ(printer->PageNumber(), 2);
    printer->EndDoc();

    const QString output = qEnvironmentVariable("QOR_CUPS_OUTPUT");
    ASSERT_TRUE(WaitForOutput(output)) << "the job did not reach " << output.toStdString();

    const QString info =
        ToolOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                               QStringLiteral("-l"), QStringLiteral("9"), output});
    // ToolOutput is empty when pdfinfo fails. Stopping here tells an unreadable file apart from
    // one with the wrong number of pages.
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo could not read the output";
    // The multiline option lets ^ match at the start of each line; otherwise it would match at the
    // very beginning of the output only.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    EXPECT_EQ(pages.match(info).captured(1), QStringLiteral("2")) << info.toStdString();
    static const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    int32_t sized = 0;
    // The counter grows once per size line, and the check after the loop makes sure that there
    // really were two.
    for (QRegularExpressionMatchIterator it = size.globalMatch(info); it.hasNext(); ++sized) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_NEAR(m.captured(1).toDouble(), 595.3, 1.0) << sized;
        EXPECT_NEAR(m.captured(2).toDouble(), 841.9, 1.0) << sized;
    }
    EXPECT_EQ(sized, 2) << info.toStdString();

    const struct
    {
        const char* Page;
        QString Text;
    } texts[] = {{"1", QStringLiteral("Erste Seite")}, {"2", QStringLiteral("Zweite Seite")}};
    for (const auto& t : texts) {
        const QString page = QString::fromLatin1(t.Page);
        // First and last page are the same, so the text comes from a single page, and "-" sends it
        // to standard output. This also proves the order of the pages.
        const QString text =
            ToolOutput(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), page, QStringLiteral("-l"), page, output, QStringLiteral("-")});
        // simplified drops the line breaks and the form feed that pdftotext puts after a page.
        EXPECT_EQ(text.simplified(), t.Text) << t.Page;
    }
}

// The printer information on the queue: an A4 raster printer with small margins; the PDF printer
// has no technology of its own.
TEST_F(CupsPrinter, PrinterInformationShowsTheQueuesPage)
{
    TDlgPrinterInfo Dlg;
    Dlg.FillValues();
    // Fatal, because the values that follow belong to the queue and would be meaningless for
    // another printer.
    ASSERT_EQ(Dlg.CBDrucker->currentText(), QueueName);
    EXPECT_EQ(Dlg.TxtType->text(), QStringLiteral("Raster-Drucker"));
    EXPECT_EQ(Dlg.GBHochformat.Breite->text(), QStringLiteral("210 mm"));
    EXPECT_EQ(Dlg.GBHochformat.Hoehe->text(), QStringLiteral("297 mm"));
    // In landscape the paper's width is the portrait height.
    EXPECT_EQ(Dlg.GBQuerformat.Breite->text(), QStringLiteral("297 mm"));
    EXPECT_TRUE(Dlg.GBHochformat.HAufloesung->text().contains(QStringLiteral(" DPI / ")));
    for (QLabel* L : {Dlg.GBHochformat.RandOben, Dlg.GBHochformat.RandLinks, Dlg.GBHochformat.RandUnten,
                      Dlg.GBHochformat.RandRechts, Dlg.GBQuerformat.RandOben, Dlg.GBQuerformat.RandRechts}) {
        bool Ok = false;
        const double Mm = QString(L->text()).remove(QStringLiteral(" mm")).replace(QLatin1Char(','), QLatin1Char('.'))
                              .trimmed()
                              .toDouble(&Ok);
        // A text that can't be read converts to 0, which would pass both bounds below, so the flag
        // has to be checked.
        EXPECT_TRUE(Ok) << L->text().toStdString();
        EXPECT_GE(Mm, 0);
        EXPECT_LT(Mm, 20);
    }
    Dlg.resize(Dlg.sizeHint());
    SaveTestPicture(Dlg.grab(), QStringLiteral("printer-info-cups"));
    // Choosing an entry in the box also switches the global printer, as the index checked at the
    // end shows.
    Dlg.CBDrucker->setCurrentIndex(1);
    EXPECT_EQ(Dlg.TxtType->text(), QString());
    EXPECT_EQ(GlobalPrinter()->PrinterIndex(), 1);
}

} // namespace

} // namespace CupsPrinterTest
