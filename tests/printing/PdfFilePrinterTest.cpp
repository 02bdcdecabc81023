// Documents printed into a PDF file: pages as the file counts them, paper and strips.
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"

#include "PdfStreams.h"
#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace PdfFilePrinterTest {

namespace {

// Page objects of the file and the media box of the first one (in whole points, as the file
// rounds them).
struct PdfPages
{
    int32_t Count = 0;
    QString MediaBox;
};

// Reads the file as Latin-1, which turns each byte into one character, so binary streams do no
// harm to the search. If the file cannot be opened, the count of 0 makes the caller's page check
// fail.
PdfPages ReadPages(const QString& fileName)
{
    EXPECT_EQ(PdfCheckFindings(fileName), QString());
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    PdfPages pages;
    // The lookahead keeps out /Type /Pages, the node of the page tree, which would count as one
    // page too many.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    pages.Count = int32_t(text.count(page));
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
    const QRegularExpressionMatch m = box.match(text);
    if (m.hasMatch())
        pages.MediaBox = m.captured(1).simplified();
    return pages;
}

// NewPage(false) merely notes a break. The second page comes into being with the next drawing, so
// a break at the end of a document leaves no blank sheet.
TEST(PdfFilePrinter, PendingPageBreaksHappenOnlyWhenDrawnOn)
{
    const struct
    {
        bool LineAfter;
        int32_t Pages;
    } cases[] = {{false, 1}, {true, 2}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("blatt.pdf"));
        TPrinter printer(std::make_unique<TPdfFilePrinter>(fileName));
        printer.SetScaling(cscMM10);
        printer.BeginDoc(QStringLiteral("Etiketten"), false);
        printer.GetCanvas()->Handle()->drawLine(100, 100, 1000, 100);
        printer.NewPage(false);
        if (c.LineAfter)
            printer.GetCanvas()->Handle()->drawLine(100, 200, 1000, 200);
        printer.EndDoc();
        const PdfPages pages = ReadPages(fileName);
        EXPECT_EQ(pages.Count, c.Pages) << c.LineAfter;
        // A4 is 210 x 297 mm, that is 595.28 x 841.89 points, rounded to 595 x 842.
        EXPECT_EQ(pages.MediaBox, QStringLiteral("0 0 595.000000 842.000000")) << c.LineAfter;
    }
}

TEST(PdfFilePrinter, PapersStripsAndAbort)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("a5.pdf"));
    auto backend = std::make_unique<TPdfFilePrinter>(fileName);
    // The margins are left, top, right and bottom in printer dots, here at 600 dpi. They are set
    // before the backend moves into the printer.
    backend->SetStrips(QMargins(60, 120, 0, 240));
    TPrinter printer(std::move(backend));
    printer.SetScaling(cscMM10);
    printer.SetSheetSize(ssDIN_A5);
    EXPECT_EQ(printer.XResolution(), 600);
    EXPECT_EQ(printer.SheetWidth(), 1480);
    EXPECT_EQ(printer.SheetSize(), ssDIN_A5);
    // the writer rounds the strips to whole points: 120 dots are 14 pt, 117 dots
    EXPECT_EQ(printer.LogOffsetTop(), 50);
    // 240 dots are 28.8 pt, rounded to 29, which is about 242 dots or 10.2 mm.
    EXPECT_EQ(printer.LogOffsetBottom(), 102); // 240 dots
    printer.ChangePaperSize(1000, 1500);
    EXPECT_EQ(printer.PaperSize(), 256);
    EXPECT_EQ(printer.SheetHeight(), 1500);
    // Turning swaps the sides of the 100 x 150 mm sheet, and the strip from the bottom edge comes
    // to lie on the left.
    printer.SetOrientation(poLandscape);
    EXPECT_EQ(printer.SheetWidth(), 1500);
    EXPECT_EQ(printer.PhysOffsetLeft(), 242); // 240 dots, 29 pt
    EXPECT_FALSE(printer.CanDuplex());

    printer.BeginDoc();
    printer.GetCanvas()->Handle()->drawLine(0, 0, 500, 500);
    // With true the page is started at once: it counts as the second although nothing is drawn on
    // it.
    printer.NewPage(true);
    printer.EndDoc();
    const PdfPages pages = ReadPages(fileName);
    EXPECT_EQ(pages.Count, 2);
    // 150 mm are 425.2 points and 100 mm are 283.5, cut here to 425 x 283.
    EXPECT_EQ(pages.MediaBox, QStringLiteral("0 0 425.000000 283.000000"));

    // The finished document has to go first, or the last check could not tell whether Abort leaves
    // a file behind.
    QFile::remove(fileName);
    printer.BeginDoc();
    printer.GetCanvas()->Handle()->drawLine(0, 0, 500, 500);
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(QFile::exists(fileName));
}

} // namespace

} // namespace PdfFilePrinterTest
