// The printer's settings, papers, metrics and documents over the recording backend.
#include "foundation/widgets/DataComboBox.h"
#include "foundation/StringList.h"
#include "platform/print/RecordingPrinter.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterDrucker.h"

#include "TestSupport.h"

#include <QtGui/QPageSize>
#include <QtGui/QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace PrinterTest {

namespace {

using Entry = TRecordingPrinter::Entry;

// Printer owns the backend and Backend merely looks into it, so the pointer is valid only as long
// as Printer lives. Tests unpack both together, which keeps the two lifetimes equal.
struct Installed
{
    std::unique_ptr<TPrinter> Printer;
    TRecordingPrinter* Backend;
};

Installed Make(std::vector<Entry> printers, int32_t defaultIndex = 0)
{
    auto backend = std::make_unique<TRecordingPrinter>(std::move(printers), defaultIndex);
    // The address is taken before the move, since backend is null afterwards.
    TRecordingPrinter* raw = backend.get();
    return {std::make_unique<TPrinter>(std::move(backend)), raw};
}

// Sizes are tenths of a millimetre and the tolerance is inclusive: 2098 x 2972 is off by 2 on both
// sides and still A4, while 2097 is off by 3 and unknown. The sides are not exchanged, so 2970 x
// 2100 matches nothing.
TEST(Printer, FindSheetSizeAllowsTwoTenthsEachWay)
{
    const struct
    {
        int32_t Width, Height;
        TSheetSize Expected;
    } cases[] = {
        {2098, 2972, ssDIN_A4}, {2097, 2970, ssUnknown}, {2102, 2968, ssDIN_A4},  {2100, 2973, ssUnknown},
        {1480, 2100, ssDIN_A5}, {2970, 2100, ssUnknown}, {3050, 4570, ssDIN_A3P}, {2150, 3050, ssDIN_RA4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindSheetSize(c.Width, c.Height), c.Expected) << c.Width << " x " << c.Height;
    EXPECT_EQ(SheetSizeNameOf(ssDIN_SRA2), QStringLiteral("DIN SR A2"));
    EXPECT_EQ(SheetSizeNameOf(ssUnknown), QStringLiteral("unbekannt"));
}

// A size that the driver lists gets that paper's code, here 9 for A4; the others get 256, the
// system's code for a user-defined size. RA4 shows that the sheet is still recognised by its
// measurements when the code is 256. PhysWidth follows in dots: 2150 tenths at 600 dpi are 2150 /
// 254 * 600 = 5078.7, so 5079.
TEST(Printer, ChangePaperSizeTakesTheDriversCodeOrAnOwnSize)
{
    const struct
    {
        int32_t Width, Height;
        int32_t Code;
        TSheetSize Sheet;
        int32_t PhysWidth;
    } cases[] = {
        {2100, 2970, 9, ssDIN_A4, 4961},
        {1000, 1500, 256, ssUnknown, 2362},
        {2150, 3050, 256, ssDIN_RA4, 5079},
    };
    for (const auto& c : cases) {
        auto [printer, backend] = Make({{"Etiketten"}});
        printer->SetPaperSize(11);
        printer->ChangePaperSize(c.Width, c.Height);
        const TPrinterSettings& dm = printer->DevMode();
        EXPECT_EQ(dm.dmPaperSize, c.Code) << c.Width;
        EXPECT_EQ(dm.dmPaperWidth, c.Width) << c.Width;
        EXPECT_EQ(dm.dmPaperLength, c.Height) << c.Width;
        // dmFields tells which members of the settings count, so both size bits have to be set
        // along with the values.
        EXPECT_TRUE(dm.dmFields & dmfPaperWidth && dm.dmFields & dmfPaperLength) << c.Width;
        EXPECT_EQ(printer->SheetSize(), c.Sheet) << c.Width;
        EXPECT_EQ(printer->PhysWidth(), c.PhysWidth) << c.Width;
        EXPECT_EQ(printer->SheetWidth(), c.Width) << c.Width;
    }
}

// Expected codes come from Qt's Windows ids rather than from literals. RA3 is written as 256, yet
// SheetSize still returns ssDIN_RA3, so the code alone cannot be what identifies the sheet.
TEST(Printer, SheetSizeWritesTheSystemsPaperCodes)
{
    const struct
    {
        TSheetSize Sheet;
        int32_t Code;
    } cases[] = {
        {ssDIN_A5, QPageSize(QPageSize::A5).windowsId()},
        {ssDIN_A4, QPageSize(QPageSize::A4).windowsId()},
        {ssDIN_A3, QPageSize(QPageSize::A3).windowsId()},
        {ssDIN_A2, QPageSize(QPageSize::A2).windowsId()},
        {ssDIN_RA3, 256},
    };
    for (const auto& c : cases) {
        auto [printer, backend] = Make({{"Etiketten"}});
        printer->SetSheetSize(c.Sheet);
        EXPECT_EQ(printer->PaperSize(), c.Code) << c.Sheet;
        EXPECT_EQ(printer->SheetSize(), c.Sheet) << c.Sheet;
        EXPECT_EQ(printer->SheetSizeName(), SheetSizeNameOf(c.Sheet)) << c.Sheet;
    }
}

// The fake driver lists four papers: code 1, which is no DIN sheet, and A5, A4 and A3. Counting
// three DIN entries therefore also proves that code 1 was filtered out.
TEST(Printer, PapersSourcesAndMediaOfTheDriver)
{
    auto [printer, backend] = Make({{"Etiketten"}});
    printer->PrinterIndex();
    const auto& papers = printer->PaperSizes();
    ASSERT_EQ(papers.size(), 4u);
    EXPECT_EQ(papers[0]->psPaperSize, 1); // sorted by code
    EXPECT_EQ(papers[0]->psSheetSize, ssUnknown);
    EXPECT_EQ(printer->FindPaperSize(int16_t(11))->psSheetSize, ssDIN_A5);
    EXPECT_EQ(printer->FindPaperSize(2970, 4200)->psPaperName, QStringLiteral("A3"));
    // 66 is the code of A2, which this driver does not offer, so the lookup ends in null and not
    // in a nearest match.
    EXPECT_EQ(printer->FindPaperSize(int16_t(66)), nullptr);
    EXPECT_TRUE(printer->SheetSizeAvailable(ssDIN_A4));
    EXPECT_FALSE(printer->SheetSizeAvailable(ssDIN_A2));
    TStringList din;
    printer->FillPaperSizes(&din, true);
    EXPECT_EQ(din.Count(), 3);
    TDataComboBox combo;
    printer->FillPaperSizes(&combo, false);
    combo.SetValue(11);
    EXPECT_EQ(combo.Items().Count(), 3) << "the combo box offers DIN papers only";
    EXPECT_EQ(combo.Items().Strings(combo.ItemIndex()), QStringLiteral("A5"));
    // Selecting a printer reloads the driver's settings, and the combo box is then filled a second
    // time; its value 11 has to survive both.
    printer->SetPrinterIndex(0);
    printer->FillPaperSizes(&combo, false);
    EXPECT_EQ(combo.Value(), 11) << "the sheet stays chosen";
    EXPECT_EQ(printer->BinNames()->Strings(1), QStringLiteral("Schacht 1"));
    EXPECT_EQ(intptr_t(printer->MediaTypes()->Objects(1)), 257);
    printer->SetPaperSource(1);
    printer->SetMediaType(257);
    EXPECT_EQ(printer->PaperSource(), 1);
    EXPECT_EQ(printer->MediaType(), 257u);
}

// Name lookup ignores case, even for the umlaut in büro, and a name that is not found falls back
// to the default just as -1 does.
TEST(Printer, UnknownNamesAndMinusOneSelectTheDefault)
{
    const struct
    {
        std::function<void(TPrinter&)> Select;
        int32_t Expected;
    } cases[] = {
        {[](TPrinter& p) { p.SetPrinterName(QStringLiteral("Nirgends")); }, 2},
        {[](TPrinter& p) { p.SetPrinterName(QStringLiteral("büro")); }, 1},
        {[](TPrinter& p) { p.SetPrinterIndex(-1); }, 2},
        {[](TPrinter& p) { p.SetPrinterIndex(0); }, 0},
    };
    for (const auto& c : cases) {
        auto [printer, backend] = Make({{"Etiketten"}, {"Büro"}, {"Lager"}}, 2);
        // Moves away from the default 2 first, so that an expected 2 can only come from Select.
        printer->SetPrinterIndex(0);
        c.Select(*printer);
        EXPECT_EQ(printer->PrinterIndex(), c.Expected);
        EXPECT_EQ(backend->Selected(), c.Expected);
    }
    auto [printer, backend] = Make({{"Etiketten"}});
    // Landscape is set on printer 0 and the same index is selected again: the setter may not
    // return early for an unchanged index.
    printer->SetOrientation(poLandscape);
    printer->SetPrinterIndex(0);
    EXPECT_EQ(printer->Orientation(), poPortrait) << "selecting again loads the driver's settings";
}

TEST(Printer, WithoutADefaultEveryCallRaises)
{
    auto [printer, backend] = Make({{"Etiketten"}, {"Büro"}}, -1);
    TPrinter* p = printer.get();
    const std::function<void()> calls[] = {
        [p] { p->PrinterIndex(); },
        [p] { p->PrinterName(); },
        [p] { p->SetPrinterIndex(-1); },
        [p] { p->SetPrinterName(QStringLiteral("Keiner")); },
        [p] { p->GetHandle(); },
        [p] { p->Orientation(); },
        [p] { p->SetOrientation(poLandscape); },
        [p] { p->ChangePaperSize(2100, 2970); },
        [p] { p->Duplex(); },
        [p] { p->CanDuplex(); },
        [p] { p->BeginDoc(); },
        [p] { p->Fonts(); },
    };
    // The second round shows that a failed attempt leaves no half-selected printer behind that
    // would let the next call pass.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(calls); ++i)
            EXPECT_EQ(ErrorMessageOf<EPrinter>(calls[i]),
                      QStringLiteral("Aktuell ist kein Standarddrucker ausgewählt"))
                << "call " << i << ", round " << round;
    EXPECT_FALSE(p->Printing());
    p->SetPrinterIndex(1);
    EXPECT_EQ(p->PrinterName(), QStringLiteral("Büro"));
}

TEST(Printer, WithoutSettingsTheDeviceCallsRaise)
{
    // false marks the printer as one that yields no settings. It can still be selected, so the
    // message differs from the one for a missing default.
    auto [printer, backend] = Make({{"Etiketten", false}});
    TPrinter* p = printer.get();
    const std::function<void()> calls[] = {
        [p] { p->Duplex(); },
        [p] { p->CanDuplex(); },
        [p] { p->BeginDoc(QStringLiteral("Etiketten"), true); },
        [p] { p->BeginDoc(QStringLiteral("Etiketten"), false); },
        [p] { p->Orientation(); },
        [p] { p->SetPaperSize(9); },
        [p] { p->SheetSize(); },
        [p] { p->SetCopies(2); },
    };
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(ErrorMessageOf<EPrinter>(calls[i]),
                  QStringLiteral("Operation auf ausgewähltem Drucker nicht verfügbar"))
            << "call " << i;
    EXPECT_FALSE(p->Printing());
    // BeginDoc has to fail before the backend records a document, otherwise an empty one would be
    // found here.
    EXPECT_TRUE(backend->Documents().empty());
}

// Values follow the system's duplex codes: 1 is one-sided, 2 turns on the long edge and 3 on the
// short edge. A driver that refuses the long edge ends up with 3 instead of 2, and one limited to
// 1 prints one-sided even though BeginDoc asked for both sides.
TEST(Printer, DuplexAsTheDriverKeepsIt)
{
    const struct
    {
        int16_t MaxDuplex;
        bool LongEdgeRefused;
        bool Can;
        int16_t Printed;
    } cases[] = {
        {3, false, true, 2},
        {3, true, true, 3},
        {1, false, false, 1},
    };
    for (const auto& c : cases) {
        Entry e{"Etiketten"};
        e.MaxDuplex = c.MaxDuplex;
        e.LongEdgeRefused = c.LongEdgeRefused;
        auto [printer, backend] = Make({e});
        EXPECT_EQ(printer->CanDuplex(), c.Can) << c.MaxDuplex << c.LongEdgeRefused;
        EXPECT_EQ(printer->Duplex(), pdCanDuplex) << "CanDuplex puts the value back";
        printer->BeginDoc(QStringLiteral("Zweiseitig"), true);
        EXPECT_EQ(printer->Duplex(), TPrinterDuplex(c.Printed));
        printer->EndDoc();
        printer->BeginDoc(QStringLiteral("Einseitig"), false);
        printer->EndDoc();
        ASSERT_EQ(backend->Documents().size(), 2u);
        EXPECT_EQ(backend->Documents()[0].Settings.dmDuplex, c.Printed);
        EXPECT_EQ(backend->Documents()[1].Settings.dmDuplex, 1);
        EXPECT_EQ(backend->Documents()[0].Title, QStringLiteral("Zweiseitig"));
    }
}

// The strips turn with the page. At 270 the portrait left strip becomes the landscape top, so
// {100, 120, 80, 140} reads {140, 100, 120, 80}; at 90 the portrait right strip is on top, and
// left and right are swapped as well.
TEST(Printer, StripsFollowThePrintableRectangleOfTheOrientation)
{
    // Portrait strips of the fake: left 100, top 120, right 80, bottom 140 dots.
    const struct
    {
        int32_t Rotation;
        TPrinterOrientation Orientation;
        int32_t Left, Top, Right, Bottom;
    } cases[] = {
        {270, poPortrait, 100, 120, 80, 140},
        {270, poLandscape, 140, 100, 120, 80},
        {90, poLandscape, 120, 80, 140, 100},
    };
    for (const auto& c : cases) {
        Entry e{"Etiketten"};
        e.Rotation = c.Rotation;
        auto [printer, backend] = Make({e});
        printer->SetScaling(cscMM10);
        printer->SetOrientation(c.Orientation);
        EXPECT_EQ(printer->DCOrientation(), c.Rotation);
        const int32_t got[] = {printer->PhysOffsetLeft(), printer->PhysOffsetTop(),
                               printer->PhysOffsetRight(), printer->PhysOffsetBottom()};
        const int32_t want[] = {c.Left, c.Top, c.Right, c.Bottom};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(got[i], want[i]) << c.Rotation << "/" << c.Orientation << " side " << i;
        }
        EXPECT_EQ(printer->LogOffsetLeft(), int32_t(std::nearbyint(c.Left * 254.0 / 600)));
        const bool landscape = c.Orientation == poLandscape;
        EXPECT_EQ(printer->SheetWidth(), landscape ? 2970 : 2100);
        // The bottom edge is the sheet height less the rounded strip: in portrait 140 dots are
        // 59.27 tenths, so 2970 - 59 = 2911.
        EXPECT_EQ(printer->PrintableRect().Bottom,
                  printer->SheetHeight() - int32_t(std::nearbyint(c.Bottom * 254.0 / 600)));
    }
}

// The steps run on one printer in sequence, so each conversion starts from what the previous one
// left. The margins are multiples of 300 dots, which come out whole in each unit: 600 dots are
// 254, 2540 or 1000, and the last step must arrive at 600 again.
TEST(Printer, ScalingKeepsThePhysicalMargins)
{
    auto [printer, backend] = Make({{"Etiketten"}});
    printer->PrinterIndex();
    printer->SetPrintBounds(600, 300, 1200, 900);
    const struct
    {
        TCanvasScaling Scaling;
        int32_t Left, Top, Right, Bottom, PageWidth;
    } steps[] = {
        {cscMM10, 254, 127, 508, 381, 2100},
        {cscMM100, 2540, 1270, 5080, 3810, 21001},
        {cscMil, 1000, 500, 2000, 1500, 8268},
        {cscDot, 600, 300, 1200, 900, 4961},
    };
    for (const auto& s : steps) {
        printer->SetScaling(s.Scaling);
        EXPECT_EQ(printer->Scaling(), s.Scaling);
        const int32_t got[] = {printer->MarginLeft, printer->MarginTop, printer->MarginRight,
                               printer->MarginBottom, printer->PageWidth()};
        // The page width does not come out whole: 4961 dots are 21001.57 hundredths of a
        // millimetre, and the expected 21001 has the fraction dropped, not rounded.
        const int32_t want[] = {s.Left, s.Top, s.Right, s.Bottom, s.PageWidth};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(got[i], want[i]) << s.Scaling << " value " << i;
        EXPECT_EQ(printer->PrintRect().Right, s.PageWidth - s.Right) << s.Scaling;
    }
    printer->BeginDoc();
    // The request is ignored without an error, unlike SetOrientation, which raises while a
    // document is open.
    printer->SetScaling(cscMM10);
    EXPECT_EQ(printer->Scaling(), cscDot) << "unchanged while printing";
    printer->EndDoc();
}

TEST(Printer, PageMappingPutsTheOriginOnTheSheetCorner)
{
    auto [printer, backend] = Make({{"Etiketten"}});
    printer->SetScaling(cscMM10);
    printer->BeginDoc();
    // Device coordinates begin at the printable area, not at the sheet corner, so the offsets are
    // subtracted: 254 tenths are 600 dots, less 100 gives 500; 127 are 300, less 120 gives 180.
    const QTransform t = printer->GetHandle()->worldTransform();
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(-100, -120));
    EXPECT_EQ(t.map(QPointF(254, 127)), QPointF(500, 180));
    printer->EndDoc();
}

// NewPage raises the page number at once, but the new page is recorded only if something is drawn
// on it. A break at the end of a document therefore counts 2 and still records one page, with no
// blank sheet after it.
TEST(Printer, DocumentsAndPages)
{
    const struct
    {
        bool Break;
        bool DrawAfter;
        int32_t Pages;
        int32_t PageNumber;
    } cases[] = {
        {false, false, 1, 1},
        {false, true, 1, 1},
        {true, false, 1, 2},
        {true, true, 2, 2},
    };
    for (const auto& c : cases) {
        auto [printer, backend] = Make({{"Etiketten"}});
        printer->Title = QStringLiteral("Blatt");
        printer->BeginDoc();
        EXPECT_TRUE(printer->Printing());
        EXPECT_EQ(printer->State(), psHandleDC);
        printer->GetCanvas()->Handle()->drawLine(0, 0, 100, 100);
        if (c.Break)
            printer->NewPage(false);
        EXPECT_EQ(printer->PageNumber(), c.PageNumber);
        if (c.DrawAfter)
            printer->GetCanvas()->Handle()->drawLine(0, 0, 100, 100);
        printer->EndDoc();
        EXPECT_FALSE(printer->Printing());
        EXPECT_EQ(printer->PageNumber(), 0);
        ASSERT_EQ(backend->Documents().size(), 1u);
        const auto& doc = backend->Documents()[0];
        EXPECT_EQ(doc.Title, QStringLiteral("Blatt"));
        EXPECT_TRUE(doc.Ended);
        ASSERT_EQ(int32_t(doc.Pages.size()), c.Pages);
        for (const QPicture& page : doc.Pages)
            EXPECT_GT(page.size(), 0u);
        EXPECT_EQ(doc.Pages.front().logicalDpiX(), 600);
    }
}

TEST(Printer, DocumentErrors)
{
    Entry refusing{"Verweigert"};
    refusing.RefuseDocument = true;
    Entry failing{"Defekt"};
    failing.FailEndDocument = true;
    auto [printer, backend] = Make({{"Etiketten"}, refusing, failing});
    TPrinter* p = printer.get();
    EXPECT_EQ(ErrorMessageOf<EPrinter>([p] { p->EndDoc(); }),
              QStringLiteral("Der Drucker druckt aktuell nicht"));
    EXPECT_EQ(ErrorMessageOf<EPrinter>([p] { p->NewPage(true); }),
              QStringLiteral("Der Drucker druckt aktuell nicht"));
    p->BeginDoc();
    EXPECT_EQ(ErrorMessageOf<EPrinter>([p] { p->SetPrinterIndex(1); }), QStringLiteral("Druckvorgang läuft"));
    EXPECT_EQ(ErrorMessageOf<EPrinter>([p] { p->SetOrientation(poLandscape); }),
              QStringLiteral("Druckvorgang läuft"));
    EXPECT_EQ(ErrorMessageOf<EPrinter>([p] { p->BeginDoc(); }), QStringLiteral("Druckvorgang läuft"));
    // Abort ends the document and leaves no flag behind, so Aborted is false right after it and
    // the next SetPrinterIndex is accepted.
    p->Abort();
    EXPECT_FALSE(p->Printing());
    EXPECT_FALSE(p->Aborted());
    ASSERT_EQ(backend->Documents().size(), 1u);
    EXPECT_TRUE(backend->Documents()[0].Aborted);
    EXPECT_FALSE(backend->Documents()[0].Ended);

    p->SetPrinterIndex(1);
    EXPECT_EQ(ErrorMessageOf<EPrinter>([p] { p->BeginDoc(); }),
              QStringLiteral("Ausgewählter Drucker ist ungültig"));
    EXPECT_FALSE(p->Printing());

    p->SetPrinterIndex(2);
    p->BeginDoc();
    // The failure comes at the end of a document that was open; Printing must be reset although
    // EndDoc leaves by an exception.
    EXPECT_EQ(ErrorMessageOf<EPrinter>([p] { p->EndDoc(); }),
              QStringLiteral("Ausgewählter Drucker ist ungültig"));
    EXPECT_FALSE(p->Printing());
}

TEST(Printer, SetupDialogHandsTheChoiceBack)
{
    auto [printer, backend] = Make({{"Etiketten"}, {"Büro"}});
    printer->SetSheetSize(ssDIN_A5);
    TPrinterSettings chosen = *backend->DefaultSettings();
    chosen.dmOrientation = 2;
    chosen.dmPaperSize = 8;
    chosen.dmCopies = 3;

    // No answer is queued, so the dialog counts as cancelled: it was shown with the current paper
    // 11, and the printer's sheet may not change.
    EXPECT_FALSE(printer->ExecuteSetup(nullptr));
    EXPECT_EQ(backend->DialogShownWith->dmPaperSize, 11);
    EXPECT_EQ(printer->SheetSize(), ssDIN_A5);

    // The answer names printer 1 as well as settings. Selecting a printer loads the driver's own
    // settings, so the chosen ones have to win over those or the choice would be lost.
    backend->NextDialog = TRecordingPrinter::DialogAnswer{1, chosen};
    EXPECT_TRUE(printer->ExecuteSetup(nullptr));
    EXPECT_EQ(printer->PrinterIndex(), 1);
    EXPECT_EQ(backend->Selected(), 1);
    EXPECT_EQ(printer->Orientation(), poLandscape);
    EXPECT_EQ(printer->SheetSize(), ssDIN_A3);
    EXPECT_EQ(printer->Copies(), 3);
    EXPECT_EQ(printer->SheetWidth(), 4200) << "metrics read for the new settings";
}

TEST(Printer, TheDocumentSeesThePrintersArea)
{
    auto [printer, backend] = Make({{"Etiketten"}});
    printer->SetScaling(cscMM10);
    TPrinterDrucker drucker(printer.get());
    EXPECT_EQ(drucker.Printers(), QStringList({QStringLiteral("Etiketten")}));
    EXPECT_EQ(drucker.AktDrucker(), QStringLiteral("Etiketten"));
    const TPrinterArea area = drucker.Area();
    EXPECT_EQ(area.SheetHeight, 2970.0f);
    EXPECT_EQ(area.LogOffsetBottom, 59.0f); // 140 dots at 600 dpi
    EXPECT_EQ(area.PrintableRight, float(2100 - 34));
    auto [none, noBackend] = Make({{"Etiketten"}}, -1);
    TPrinterDrucker noDefault(none.get());
    // The name simply stays empty without a printer, while an area cannot be given and raises.
    EXPECT_EQ(noDefault.AktDrucker(), QString());
    EXPECT_EQ(ErrorMessageOf<EPrinter>([&] { noDefault.Area(); }),
              QStringLiteral("Aktuell ist kein Standarddrucker ausgewählt"));
}

} // namespace

} // namespace PrinterTest
