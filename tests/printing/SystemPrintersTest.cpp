// The machine's printers as the printer class sees them: the queues, the PDF printer after them,
// the default named in every case, and the PDF printer's file and resolution.
#include "foundation/StringList.h"
#include "platform/print/PdfFilePrinter.h"
#include "platform/print/RecordingPrinter.h"
#include "platform/print/SystemPrinters.h"
#include "printing/PelPrinters.h"

#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace SystemPrintersTest {

namespace {

// Runs the printer list without the machine's real queues: a recording printer with given names
// stands in for them, or a null backend for a system that has none. The list is tested through
// TPrinter, which owns it, and on its own where settings and metrics are checked. Printing to a
// file goes through a callback set globally, which names the file or cancels, so a test that sets
// it also has to clear it. The files land in temporary folders that vanish with the test.
std::unique_ptr<TRecordingPrinter> Queues(const QStringList& Names, int32_t Default)
{
    std::vector<TRecordingPrinter::Entry> Entries;
    for (const QString& Name : Names)
        Entries.push_back({Name});
    return std::make_unique<TRecordingPrinter>(std::move(Entries), Default);
}

TEST(SystemPrinters, ThePdfPrinterFollowsTheQueuesAndADefaultIsAlwaysNamed)
{
    const struct
    {
        const char* Name;
        QStringList Queues;
        bool NoBackend;
        // An index into Queues; -1 means that no default is set.
        int32_t Default;
        QString Expected;
    } Cases[] = {
        {"the queues' default", {"Erster", "Zweiter"}, false, 1, "Zweiter"},
        {"no default set: the first queue", {"Erster", "Zweiter"}, false, -1, "Erster"},
        {"no queue: the PDF printer", {}, false, -1, "PDF-Datei"},
        {"no print system: the PDF printer", {}, true, -1, "PDF-Datei"},
    };
    QTemporaryDir Dir;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A null backend and a backend with an empty list are different cases, yet both must leave
        // the PDF printer as the one entry and the default.
        TPrinter Printer(std::make_unique<TSystemPrinters>(C.NoBackend ? nullptr : Queues(C.Queues, C.Default),
                                                          Dir.path()));
        QStringList Names;
        for (int32_t I = 0; I < Printer.Printers()->Count(); ++I)
            Names << Printer.Printers()->Strings(I);
        EXPECT_EQ(Names, C.Queues + QStringList{QStringLiteral("PDF-Datei")});
        // No query raises.
        EXPECT_EQ(Printer.PrinterName(), C.Expected);
        EXPECT_TRUE(Printer.HasDeviceMode());
        // A queue is chosen in the middle of the list, the PDF printer at its end.
        Printer.SetPrinterName(QStringLiteral("pdf-datei"));
        // Found although the name was given in lower case. Its index equals the number of queues:
        // 2 after "Erster" and "Zweiter", 0 when there are none.
        EXPECT_EQ(Printer.PrinterIndex(), int32_t(C.Queues.size()));
        EXPECT_EQ(Printer.XResolution(), 600);
    }
}

TEST(SystemPrinters, ThePdfPrinterPrintsAtTheResolutionOfItsSettings)
{
    TSystemPrinters Printers(nullptr, QString());
    ASSERT_TRUE(Printers.SelectPrinter(Printers.PdfIndex()));
    const struct
    {
        int16_t Quality;
        int32_t Dpi;
        // The width of 210 mm rounded to whole dots: 210 / 25.4 * 600 = 4960.6 gives 4961, and at
        // 300 dpi 2480.3 gives 2480. The last two rows show that qualities of 0 and 9600 are
        // replaced by 600.
        int32_t Width; // A4 in dots
    } Cases[] = {{300, 300, 2480}, {1200, 1200, 9921}, {600, 600, 4961}, {0, 600, 4961}, {9600, 600, 4961}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Quality);
        // A copy, so each case starts from the defaults and not from the quality of the case
        // before.
        TPrinterSettings S = *Printers.DefaultSettings();
        S.dmPrintQuality = C.Quality;
        S = Printers.Validate(S);
        EXPECT_EQ(S.dmPrintQuality, C.Dpi);
        const TDeviceMetrics M = Printers.Metrics(S);
        EXPECT_EQ(M.DpiX, C.Dpi);
        EXPECT_EQ(M.Physical.width(), C.Width);
    }
}

TEST(SystemPrinters, ThePdfFileIsAskedForWhenTheDocumentStarts)
{
    QTemporaryDir Dir;
    const QString Folder = Dir.path() + QStringLiteral("/Dokumente");
    const struct
    {
        const char* Name;
        QString Title;
        bool Answer;
        QString Chosen; // relative to Dir
        QString Proposed; // relative to Dir
        QString Written;  // relative to Dir; empty: nothing
    } Cases[] = {
        {"named after the layout", "Preise", true, "preise.pdf", "Dokumente/Preise.pdf", "preise.pdf"},
        {"the extension added", "Preise", true, "ohne", "Dokumente/Preise.pdf", "ohne.pdf"},
        {"no folder from the title", "../a/b", true, "t.pdf", "Dokumente/.._a_b.pdf", "t.pdf"},
        {"no title", "", true, "leer.pdf", "Dokumente/Etiketten.pdf", "leer.pdf"},
        {"cancelled", "Preise", false, "", "Dokumente/Preise.pdf", ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Backend = std::make_unique<TSystemPrinters>(nullptr, Folder);
        // Taken before the move, as FileCancelled is asked of the backend itself; the pointer
        // stays valid as long as Printer lives.
        TSystemPrinters* System = Backend.get();
        TPrinter Printer(std::move(Backend));
        Printer.SetScaling(cscMM10);
        QStringList Asked;
        // Proposed is the full path offered, FileName the answer. It is left untouched when the
        // case chooses nothing, and the return value false cancels.
        SetPdfFileAsker([&](const QString& Proposed, QString& FileName) {
            Asked << Proposed;
            if (!C.Chosen.isEmpty())
                FileName = Dir.filePath(C.Chosen);
            return C.Answer;
        });
        if (C.Answer) {
            Printer.BeginDoc(C.Title, false);
            Printer.GetCanvas()->Handle()->drawLine(100, 100, 1000, 100);
            Printer.EndDoc();
            EXPECT_TRUE(QFile::exists(Dir.filePath(C.Written)));
            EXPECT_FALSE(System->FileCancelled());
        } else {
            // Cancelling ends BeginDoc with an exception, so no document is open afterwards and
            // EndDoc is not called.
            EXPECT_THROW(Printer.BeginDoc(C.Title, false), EPrintCancelled);
            EXPECT_FALSE(Printer.Printing());
            EXPECT_TRUE(System->FileCancelled());
        }
        // Comparing the whole list also proves that the question came exactly once, even when
        // cancelled.
        EXPECT_EQ(Asked, QStringList{Dir.filePath(C.Proposed)});
        // The callback holds references to Asked and C, which end with this pass of the loop.
        SetPdfFileAsker({});
    }
}

} // namespace

} // namespace SystemPrintersTest
