/*
 * Drives the nutrition editor with simulated clicks and key strokes and checks what reaches its
 * fields, its grid and the master data in NWKInfos. RunEditor queues the steps of a test first and
 * then calls Execute, so the steps run while the form is open and Execute's result tells whether
 * the changes were kept. The form instance and NWKInfos both outlive a single test, so SetUp puts
 * both back to a known state before each one.
 */
#include "TestSupport.h"

#include "RecordingDialog.h"
#include "document/DesignState.h"
#include "document/QorDocument.h"
#include "foundation/Filer.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/ui/Qor_NWK_InfoFrm.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace NWKInfoFrmTest {

namespace {

// Answers the question before discarding with Yes.
class TJa : public TParamsDialog
{
public:
    int32_t ExecuteParams(const QStringList&) override
    {
        ++Calls;
        return KindModalResult(bkYes);
    }
    // Number of times the question was put; 0 proves that the form closed without asking.
    int Calls = 0;
};

class NWKInfoFrmTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeNWKInfos(); }
    static void TearDownTestSuite()
    {
        // The form goes first, while the master data it displays still exists.
        delete TFrmNWK_Info::Instance();
        FinalizeNWKInfos();
    }
    void SetUp() override
    {
        NWKInfos->Reset();
        // No instance may exist before a test has opened the editor. Afterwards the form keeps its
        // choice of rows, so the click brings back the seven mandatory rows that the tests start
        // from.
        if (TFrmNWK_Info* F = TFrmNWK_Info::Instance())
            F->RBNurPflicht->click();
    }

    // Opens the editor and runs Inside while it is shown; a form still open then is discarded.
    static bool RunEditor(const std::function<void(TFrmNWK_Info&)>& Inside)
    {
        // The zero timer only queues the lambda; it runs once Execute processes events. Inside is
        // copied into it, while whatever the test captured by reference stays alive because
        // RunEditor returns only after Execute.
        QTimer::singleShot(0, [Inside] {
            TFrmNWK_Info* F = TFrmNWK_Info::Instance();
            Inside(*F);
            // Without this a test that leaves the form open would never return from Execute.
            // Answering Yes lets the form close even when it holds changes.
            if (F->isVisible()) {
                // Static, because the form receives its address and lives longer than this lambda.
                static TJa Ja;
                F->SetVerwerfenDialog(&Ja);
                F->BtnVerwerfen->click();
            }
        });
        return TFrmNWK_Info::Execute(TQorDocument::Current());
    }

    // Finds the row by the entry attached to it, since row numbers shift with the choice of rows.
    // Gives -1 for an entry that is filtered out, so tests choose RBAlle before looking for an
    // optional one.
    static int RowOf(const TFrmNWK_Info& F, TNWKAngabenArt Art)
    {
        for (int R = 0; R < F.SGAngaben->rowCount(); ++R)
            if (GridAngabe(F.SGAngaben, R)->AngabenArt() == Art)
                return R;
        return -1;
    }

    static void Type(TFrmNWK_Info& F, const QString& Text)
    {
        F.FIMenge100->SetFocus();
        // With everything selected the typed text replaces the old amount; otherwise the keys
        // would be added to it.
        F.FIMenge100->SelectAll();
        QTest::keyClicks(F.FIMenge100->Edit(), Text);
    }

    // Snapshot of the master data as stream bytes, so one comparison covers every stored value.
    static QByteArray Section()
    {
        return WrittenBytes([](TWriter& W) { NWKInfos->Write(W); });
    }
};

} // namespace

TEST_F(NWKInfoFrmTest, AmountLimitsFollowTheEntryAndHeadingsHideTheAmount)
{
    struct TCase
    {
        TNWKAngabenArt Art;
        double Max;
        int32_t Stellen;
        // Whether PnAnzeigeAb is expected to be visible for the entry.
        bool Schwelle;
        QString Einheit;
    };
    // The label may show a rounder limit than the field enforces: for fat the field stops at
    // 99.99, while the text says 100.
    const TCase Cases[] = {
        {nwkEnergie, 999999, 0, false, QStringLiteral("kJ (max. 999999)")},
        {nwkVitaminC, 800, 2, true, QStringLiteral("mg (max. 800)")},
        {nwkFett, 99.99, 2, false, QStringLiteral("g (max. 100)")},
    };
    RunEditor([&](TFrmNWK_Info& F) {
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Informationen zur Nährwertkennzeichnung:"));
        // Vitamin C is not mandatory and has no row until all entries are listed.
        F.RBAlle->click();
        for (const TCase& C : Cases) {
            F.SGAngaben->setCurrentCell(RowOf(F, C.Art), 0);
            EXPECT_EQ(F.Angabe()->AngabenArt(), C.Art);
            EXPECT_EQ(F.GBAngabe->title(), F.Angabe()->Name() + u':');
            EXPECT_DOUBLE_EQ(F.FIMenge100->Max(), C.Max);
            EXPECT_EQ(F.FIMenge100->Precision(), C.Stellen);
            EXPECT_EQ(F.LBMengeE->text(), C.Einheit);
            EXPECT_TRUE(F.FIMenge100->isVisibleTo(&F));
            EXPECT_EQ(F.PnAnzeigeAb->isVisibleTo(&F), C.Schwelle);
        }
        // A heading has no unit and no amount, so the label, the field, the unit and the threshold
        // panel must all disappear.
        F.SGAngaben->setCurrentCell(RowOf(F, nwkVitaminGr), 0);
        for (QWidget* W : {static_cast<QWidget*>(F.LbMenge100), static_cast<QWidget*>(F.FIMenge100),
                           static_cast<QWidget*>(F.LBMengeE), static_cast<QWidget*>(F.PnAnzeigeAb)})
            EXPECT_FALSE(W->isVisibleTo(&F));
    });
}

TEST_F(NWKInfoFrmTest, DiscardingPutsBackTheSectionAndTheTextsAsBeforeOpening)
{
    NWKInfos->AngabenListe().FindArt(nwkFett)->SetMenge100(12);
    NWKInfos->SetPortion(30);
    const QByteArray Vorher = Section();
    // The section holds amounts and settings but no finished texts, so these are remembered
    // separately.
    const QString Packung = NWKInfos->PackungText(), Portion = NWKInfos->PortionText();
    const QString Fett = NWKInfos->AngabenListe().FindArt(nwkFett)->Angabe100();
    TJa Ja;
    // Cleared before opening, so that a flag still set at the end could only come from the editor.
    TQorDocument::Current().SetGeaendert(false);
    EXPECT_FALSE(RunEditor([&](TFrmNWK_Info& F) {
        F.SetVerwerfenDialog(&Ja);
        F.RBEinheitML->click();
        F.CBGetraenk->click();
        F.SGAngaben->setCurrentCell(RowOf(F, nwkFett), 0);
        Type(F, QStringLiteral("20,5"));
        // every input reaches the master data at once
        EXPECT_EQ(NWKInfos->AngabenListe().FindArt(nwkFett)->Menge100(), 20.5);
        EXPECT_TRUE(NWKInfos->IstMl());
        EXPECT_EQ(F.Header100(), QStringLiteral("100 ml"));
        F.BtnVerwerfen->click();
    }));
    // The form is closed by the click inside the lambda, so RunEditor's own dialog is not needed
    // and this one counts the single question.
    EXPECT_EQ(Ja.Calls, 1);
    EXPECT_EQ(Section(), Vorher);
    EXPECT_EQ(NWKInfos->PackungText(), Packung);
    EXPECT_EQ(NWKInfos->PortionText(), Portion);
    EXPECT_EQ(NWKInfos->AngabenListe().FindArt(nwkFett)->Angabe100(), Fett);
    EXPECT_FALSE(TQorDocument::Current().Geaendert());
    // reopened, the selected entry shows the restored amount
    RunEditor([](TFrmNWK_Info& F) {
        // The selection survives closing, and the field shows 12 again instead of the typed 20.5.
        EXPECT_EQ(F.Angabe()->AngabenArt(), nwkFett);
        EXPECT_DOUBLE_EQ(F.FIMenge100->Value(), 12);
        EXPECT_FALSE(F.RBEinheitML->isChecked());
    });
}

TEST_F(NWKInfoFrmTest, OnlyAChangedFormAsksBeforeDiscarding)
{
    TRecordingDialog Nein; // answers No: the form stays open
    TJa Ja;
    EXPECT_TRUE(RunEditor([&](TFrmNWK_Info& F) {
        F.SetVerwerfenDialog(&Nein);
        F.RBAlle->click();
        F.SGAngaben->setCurrentCell(RowOf(F, nwkVitaminC), 0);
        // Toggles the flag that is read back below through ImmerAnzeigen.
        F.CBAnzeigen->click();
        F.BtnVerwerfen->click();
        EXPECT_EQ(Nein.Calls.size(), 1u);
        EXPECT_TRUE(F.isVisible());
        // "Übernehmen" keeps the change without a question
        F.BtnUebernehmen->click();
        EXPECT_EQ(Nein.Calls.size(), 1u);
    }));
    EXPECT_TRUE(NWKInfos->AngabenListe().FindArt(nwkVitaminC)->ImmerAnzeigen());
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    // Nothing is entered in this second run. The document is still marked as changed from the
    // first one, so the question must depend on edits made since opening, not on that mark.
    EXPECT_FALSE(RunEditor([&](TFrmNWK_Info& F) {
        F.SetVerwerfenDialog(&Ja);
        F.BtnVerwerfen->click();
        EXPECT_FALSE(F.isVisible());
    }));
    EXPECT_EQ(Ja.Calls, 0);
}

TEST_F(NWKInfoFrmTest, GridChoicesAndEnterMoveTheSelection)
{
    RunEditor([](TFrmNWK_Info& F) {
        EXPECT_EQ(F.SGAngaben->rowCount(), 7);
        F.RBAlle->click();
        // The full list has a row for every entry, including the headings.
        const int Alle = F.SGAngaben->rowCount();
        EXPECT_EQ(Alle, NWKInfos->Count());
        F.SGAngaben->setCurrentCell(RowOf(F, nwkBallaststoffe), 0);
        Type(F, QStringLiteral("3"));
        // an optional entry with an amount stays with "... zzgl. Menge > 0" and goes with the mandatory ones
        F.RBMitMenge->click();
        EXPECT_EQ(F.SGAngaben->rowCount(), 8);
        // The list was rebuilt with 7 + 1 rows, yet the same entry stays selected although its row
        // number changed.
        EXPECT_EQ(F.Angabe()->AngabenArt(), nwkBallaststoffe);
        F.RBNurPflicht->click();
        EXPECT_EQ(F.SGAngaben->rowCount(), 7);
        // The selected entry has lost its row, so the selection falls back to the first one.
        EXPECT_EQ(F.SGAngaben->currentRow(), 0);
        EXPECT_EQ(F.Angabe(), GridAngabe(F.SGAngaben, 0));

        // Enter takes the amount and moves one row on, but not beyond the last
        Type(F, QStringLiteral("1500"));
        QTest::keyClick(F.FIMenge100->Edit(), Qt::Key_Return);
        EXPECT_EQ(NWKInfos->AngEnergie()->Menge100(), 1500);
        EXPECT_EQ(F.SGAngaben->currentRow(), 1);
        EXPECT_TRUE(F.isVisible());
        // Row 6 is the last of the seven rows.
        F.SGAngaben->setCurrentCell(6, 0);
        TNWKAngabeBasis* Letzte = F.Angabe();
        QTest::keyClick(F.FIMenge100->Edit(), Qt::Key_Return);
        EXPECT_EQ(F.SGAngaben->currentRow(), 6);
        EXPECT_EQ(F.Angabe(), Letzte);
        EXPECT_TRUE(F.isVisible());
    });
}

TEST_F(NWKInfoFrmTest, RowsAlternateAndEntriesBelowTheirThresholdAreGrey)
{
    RunEditor([](TFrmNWK_Info& F) {
        F.RBAlle->click();
        // Keeps the selection on the first row, away from the cells whose colours are measured.
        F.SGAngaben->setCurrentCell(0, 0);
        // a vitamin without an amount is not shown: its name is grey; the rows around it alternate
        const int Row = RowOf(F, nwkVitaminA);
        // The picture covers only the visible part of the grid, so both measured rows must be
        // scrolled into view first.
        F.SGAngaben->scrollToItem(F.SGAngaben->item(Row + 1, 0));
        const QImage Bild = F.SGAngaben->viewport()->grab().toImage();
        const auto Hinten = [&](int R) {
            // A point close to the cell's corner, to hit the background and not the text.
            const QRect Zelle = F.SGAngaben->visualRect(F.SGAngaben->model()->index(R, 1));
            return QColor(Bild.pixel(Zelle.left() + 3, Zelle.top() + 2));
        };
        // the first entry row counts as row 1
        const QColor Ungerade(250, 250, 210), Gerade(240, 255, 255);
        // Row counts from 0: row 0 is entry row 1 and takes the odd colour, row 1 the even one.
        EXPECT_EQ(Hinten(Row), Row % 2 == 0 ? Ungerade : Gerade);
        EXPECT_EQ(Hinten(Row + 1), Row % 2 == 0 ? Gerade : Ungerade);
        const QRect Name = F.SGAngaben->visualRect(F.SGAngaben->model()->index(Row, 0));
        // Stops here if the cell lies outside the picture, as the pixel loop below would then read
        // invalid positions.
        ASSERT_TRUE(Bild.rect().contains(Name));
        int Grau = 0;
        // Counts exact matches only. Blended pixels at the edges of letters have other shades,
        // hence the low bound of more than 5.
        for (int Y = Name.top(); Y <= Name.bottom(); ++Y)
            for (int X = Name.left(); X < Name.left() + 80; ++X)
                Grau += QColor(Bild.pixel(X, Y)) == QColor(128, 128, 128);
        EXPECT_GT(Grau, 5);
    });
}

} // namespace NWKInfoFrmTest
