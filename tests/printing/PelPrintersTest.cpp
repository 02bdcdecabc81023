// The printer over the recording backend, and the drawing engine on it.
#include "printing/PelPrinters.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/print/RecordingPrinter.h"

#include "RecordingDialog.h"
#include "TestSupport.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace PelPrintersTest {

namespace {

class PelPrinters : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
    // The global printer outlives the tests; without this the next one would start with the
    // printers of the last.
    void TearDown() override { GlobalPrinter()->SetBackend(nullptr); }

    // Hands the backend to the global printer, which owns it from then on. The returned pointer is
    // for looking at the recording and is valid until the backend is replaced, by another Install
    // or by TearDown.
    TRecordingPrinter* Install(std::vector<TRecordingPrinter::Entry> printers, int32_t defaultIndex = 0)
    {
        auto backend = std::make_unique<TRecordingPrinter>(std::move(printers), defaultIndex);
        TRecordingPrinter* raw = backend.get();
        GlobalPrinter()->SetBackend(std::move(backend));
        return raw;
    }
};

// With no backend the list is empty and the availability checks answer false, while asking for an
// index or a handle throws. Callers therefore check first or catch EPrinter.
TEST_F(PelPrinters, WithoutPrintersNothingIsAvailable)
{
    TPrinter* printer = GlobalPrinter();
    EXPECT_EQ(GlobalPrinter(), printer);
    EXPECT_EQ(printer->Printers()->Count(), 0);
    EXPECT_FALSE(PrinterAvailable());
    EXPECT_FALSE(SelectNonFaxPrinter());
    EXPECT_EQ(ErrorMessageOf<EPrinter>([&] { printer->PrinterIndex(); }),
              QStringLiteral("Aktuell ist kein Standarddrucker ausgewählt"));
    EXPECT_EQ(ErrorMessageOf<EPrinter>([&] { printer->GetHandle(); }),
              QStringLiteral("Aktuell ist kein Standarddrucker ausgewählt"));
}

TEST_F(PelPrinters, ReadingTheIndexSelectsTheDefaultPrinter)
{
    TRecordingPrinter* backend = Install({{"Erster"}, {"Zweiter"}}, 1);
    TPrinter* printer = GlobalPrinter();
    // 300 is the value held before a printer is selected. Reading PrinterIndex() selects the
    // default one as a side effect, and after that the field holds the 600 of the backend.
    EXPECT_EQ(printer->FLogPixelsX, 300);
    EXPECT_EQ(printer->PrinterIndex(), 1);
    EXPECT_EQ(backend->Selected(), 1);
    EXPECT_EQ(printer->FLogPixelsX, 600);
    EXPECT_TRUE(PrinterAvailable());
    EXPECT_EQ(printer->Printers()->Strings(0), QStringLiteral("Erster"));
    // Two printers have the indices 0 and 1. The refused 2 must leave the selection where it was,
    // as the next check shows.
    EXPECT_EQ(ErrorMessageOf<EPrinter>([&] { printer->SetPrinterIndex(2); }),
              QStringLiteral("Druckerindex außerhalb des zulässigen Bereichs"));
    EXPECT_EQ(printer->PrinterIndex(), 1);
    // Empties the list but keeps the printer object, after which it behaves as if there were no
    // printers at all.
    printer->FreePrinters();
    EXPECT_FALSE(SelectNonFaxPrinter()) << "an empty list on an existing printer";
    EXPECT_EQ(ErrorMessageOf<EPrinter>([&] { printer->PrinterIndex(); }),
              QStringLiteral("Aktuell ist kein Standarddrucker ausgewählt"));
}

// The search passes over names with "fax" in them, whatever the case and position, and over
// printers that cannot be used. In the third case nothing fits, and the selection stays at index 1
// and does not return to the default 0.
TEST_F(PelPrinters, SelectNonFaxPrinter)
{
    const struct
    {
        std::vector<TRecordingPrinter::Entry> Printers;
        bool Found;
        int32_t Selected;
    } cases[] = {
        {{{"FAX-Gerät"}, {"Büro"}}, true, 1},
        {{{"Fax"}, {"Büro", false}, {"Etiketten"}}, true, 2},
        {{{"Telefax"}, {"Büro", false}}, false, 1},
        {{{"Etiketten"}, {"Fax"}}, true, 0},
        {{{"Fax"}, {.Name = "Büro", .Unreachable = true}, {"Lager"}}, true, 2},
    };
    for (const auto& c : cases) {
        Install(c.Printers);
        EXPECT_EQ(SelectNonFaxPrinter(), c.Found) << c.Printers.front().Name.toStdString();
        EXPECT_EQ(GlobalPrinter()->PrinterIndex(), c.Selected) << c.Printers.front().Name.toStdString();
    }
}

// The handle is made once and kept: the canvas and later calls must get the same context, or
// drawing through one would miss the other.
TEST_F(PelPrinters, TheCanvasPaintsOnTheDeviceContext)
{
    Install({{"Etiketten"}});
    TPrinter* printer = GlobalPrinter();
    HDC dc = printer->GetHandle();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(printer->GetHandle(), dc);
    EXPECT_EQ(printer->GetCanvas()->Handle(), dc);
    EXPECT_EQ(printer->GetCanvas(), printer->GetCanvas());
}

TEST_F(PelPrinters, TheEngineDrawsOneWorldUnitPerPrinterDot)
{
    // No document is open here, so the drawing goes to the backend's current page image.
    TRecordingPrinter* backend = Install({{"Etiketten"}});
    {
        const auto g = CreatePrinterGraphics(GlobalPrinter(), true);
        // The factor is the size of a dot in millimetres, 25.4 / 600 or about 0.0423. As page
        // scale with the unit millimetre it makes a world unit exactly one dot.
        EXPECT_FLOAT_EQ(g->FFaktor, 25.4f / 600);
        EXPECT_EQ(g->GetPageUnit(), UnitMillimeter);
        EXPECT_FLOAT_EQ(g->GetPageScale(), g->FFaktor);
        // Without smoothing the edges are sharp and the probes can compare exact colours.
        g->SetSmoothingMode(SmoothingModeNone);
        g->FillRectangle(BlackBrush, 100.0f, 100.0f, 600.0f, 300.0f);
    }
    const QImage& page = backend->Page();
    EXPECT_EQ(page.width(), 1182); // 50 mm at 600 dpi
    // The rectangle starts at 100 and is 600 wide and 300 high, so it covers the columns 100 to
    // 699 and the rows 100 to 399. The probes take its corners and the pixels just outside.
    const std::pair<QPoint, QRgb> probes[] = {
        {{100, 100}, 0xFF000000}, {{699, 399}, 0xFF000000}, {{99, 100}, 0xFFFFFFFF},
        {{700, 399}, 0xFFFFFFFF}, {{699, 400}, 0xFFFFFFFF},
    };
    for (const auto& [p, color] : probes)
        EXPECT_EQ(page.pixel(p), color) << p.x() << "," << p.y();
}

} // namespace

namespace {

TEST_F(PelPrinters, TheEngineDrawsOnADocumentsPagesInPrinterDots)
{
    TRecordingPrinter* backend = Install({{"Etiketten"}});
    TPrinter* printer = GlobalPrinter();
    printer->BeginDoc();
    {
        // The inner block ends the graphics object before EndDoc closes the page it draws on.
        const auto g = CreatePrinterGraphics(printer, false);
        g->SetSmoothingMode(SmoothingModeNone);
        g->FillRectangle(BlackBrush, 100.0f, 100.0f, 600.0f, 300.0f);
    }
    printer->EndDoc();
    ASSERT_EQ(backend->Documents().size(), 1u);
    // White and larger than the rectangle, so that pixels outside it keep a known colour.
    QImage page(1000, 600, QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        // A page is recorded as drawing commands. play() is not a const method, so it runs on a
        // copy.
        QPicture picture = backend->Documents()[0].Pages.front();
        picture.play(&p);
    }
    const std::pair<QPoint, QRgb> probes[] = {{{100, 100}, 0xFF000000},
                                              {{699, 399}, 0xFF000000},
                                              {{99, 100}, 0xFFFFFFFF},
                                              {{700, 399}, 0xFFFFFFFF}};
    for (const auto& [p, color] : probes)
        EXPECT_EQ(page.pixel(p), color) << p.x() << "," << p.y();
}

TEST_F(PelPrinters, PrinterWarningWithoutAUsablePrinter)
{
    GlobalPrinter()->SetBackend(nullptr);
    TRecordingDialog dialog;
    ShowPrinterWarning(dialog, 0);
    ShowPrinterWarning(dialog, 1);
    // Stops the test here if a call is missing, as the lines below index into the list.
    ASSERT_EQ(dialog.Calls.size(), 2u);
    EXPECT_EQ(dialog.Calls[0][1], "Es wird empfohlen einen anderen, verfügbaren Drucker auszuwählen!\r"
                                  "(Einige Funktionen des Programms könnten sonst fehlerhaft\r"
                                  "oder überhaupt nicht funktionieren!)");
    EXPECT_EQ(dialog.Calls[1][1],
              "Aus diesem Grund kann das Dialog-Fenster \"Drucker einrichten\" nicht angezeigt werden!");
}

} // namespace

} // namespace PelPrintersTest
