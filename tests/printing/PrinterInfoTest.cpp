/*
 * Checks the printer information dialog against a recording backend, so page sizes, margins and
 * names are known in advance. A test installs the backend in the global printer, builds a dialog,
 * fills it and compares the label texts. TearDown takes the backend out again, because the global
 * printer outlives the single test.
 */
#include "printing/PrinterInfo.h"

#include "platform/print/RecordingPrinter.h"
#include "printing/PelPrinters.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace PrinterInfoTest {

namespace {

class PrinterInfo : public ::testing::Test
{
protected:
    void TearDown() override { GlobalPrinter()->SetBackend(nullptr); }

    // Two printers at 600 dpi; the first turns landscape by Rotation.
    void Install(int32_t Rotation)
    {
        std::vector<TRecordingPrinter::Entry> E{{QStringLiteral("Etiketten")}, {QStringLiteral("Büro")}};
        E[0].Rotation = Rotation;
        // Zero strips give the second printer margins that differ from the first's in all four
        // fields, so a changed selection shows in the texts.
        E[1].Strips = {0, 0, 0, 0};
        GlobalPrinter()->SetBackend(std::make_unique<TRecordingPrinter>(std::move(E)));
    }

    static QStringList Margins(const TDlgPrinterInfo::TGroup& G)
    {
        // Top, left, bottom, right: the order of the expected lists, not the left, top, right,
        // bottom order in which the strips are described.
        return {G.RandOben->text(), G.RandLinks->text(), G.RandUnten->text(), G.RandRechts->text()};
    }
};

TEST_F(PrinterInfo, ShowsTheBackendsPageInBothOrientations)
{
    struct TCase
    {
        int32_t Rotation;
        QStringList Quer;
    };
    // Portrait strips of 100, 120, 80 and 140 dots left, top, right and bottom; landscape as the
    // turn takes them, top and bottom never exchanged.
    const TCase Cases[] = {
        {270, {" 4,23 mm", " 5,93 mm", " 3,39 mm", " 5,08 mm"}},
        {90, {" 3,39 mm", " 5,08 mm", " 4,23 mm", " 5,93 mm"}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Rotation);
        Install(C.Rotation);
        TDlgPrinterInfo D;
        D.FillValues();
        EXPECT_EQ(D.TxtType->text(), QStringLiteral("Raster-Drucker"));
        EXPECT_EQ(D.TxtDrehung->text(), QString::number(C.Rotation) + QStringLiteral("°"));
        EXPECT_EQ(D.GBHochformat.Breite->text(), QStringLiteral("210 mm"));
        EXPECT_EQ(D.GBHochformat.Hoehe->text(), QStringLiteral("297 mm"));
        EXPECT_EQ(D.GBQuerformat.Breite->text(), QStringLiteral("297 mm"));
        for (QLabel* L : {D.GBHochformat.HAufloesung, D.GBHochformat.VAufloesung, D.GBQuerformat.HAufloesung})
            EXPECT_EQ(L->text(), QStringLiteral("600 DPI / 23,62 Px/mm"));
        // 120 dots at 600 dpi are 120 * 25.4 / 600 = 5.08 mm, the top margin.
        EXPECT_EQ(Margins(D.GBHochformat), (QStringList{" 5,08 mm", " 4,23 mm", " 5,93 mm", " 3,39 mm"}));
        EXPECT_EQ(Margins(D.GBQuerformat), C.Quer);
        // The printer's own orientation is left alone.
        EXPECT_EQ(GlobalPrinter()->Orientation(), poPortrait);
    }
}

TEST_F(PrinterInfo, APrinterChosenInTheListStaysCurrent)
{
    Install(270);
    {
        TDlgPrinterInfo D;
        D.FillValues();
        ASSERT_EQ(D.CBDrucker->count(), 2);
        EXPECT_EQ(D.CBDrucker->currentIndex(), 0);
        // Only the index is set; the margins must change without a second FillValues.
        D.CBDrucker->setCurrentIndex(1);
        EXPECT_EQ(Margins(D.GBHochformat), (QStringList{" 0,00 mm", " 0,00 mm", " 0,00 mm", " 0,00 mm"}));
    }
    // The dialog is gone by now, so closing it must not have put the first printer back.
    EXPECT_EQ(GlobalPrinter()->PrinterIndex(), 1);
    EXPECT_EQ(PrinterTechnologyName(-1), QString());
    EXPECT_EQ(PrinterTechnologyName(6), QStringLiteral("Display File"));
}

} // namespace

} // namespace PrinterInfoTest
