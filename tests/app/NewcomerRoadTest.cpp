// What a first-time user meets in the main window: a change taken over in a field dialog is one
// step of the history, and a line drawn with the mouse lies where it was dragged.
#include "DrawnFieldSupport.h"
#include "SerialFileSupport.h"

#include "../barcodes/BarcodeEditSupport.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "barcodes/ui/Qor_FeldStrichcodeDlg.h"
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"
#include "document/FeldFlaeche.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "fields/FeldForm.h"
#include "fields/FeldLinie.h"
#include "fields/RahmenLinie.h"
#include "fields/ui/FeldFormDlg.h"
#include "fields/ui/Frame_ObjForm.h"
#include "foundation/widgets/DataComboBox.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_PolygonInfos.h"
#include "variables/Seriendruck.h"

#include <QtWidgets/QLabel>

#include <cmath>

namespace NewcomerRoadTest {

using namespace DrawnFieldSupport;

namespace {

// Replaces the whole content by typing, then completes the entry with Return, as a user at the
// keyboard would.
void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// Each test sets Script to say what happens in the next field dialog and reads the names of the
// dialogs from Opened. Both come from the base fixture.
class NewcomerRoad : public TDialogRoadFixture<TFeldDlgBasis>
{
protected:
    void SetUp() override
    {
        TDialogRoadFixture::SetUp();
        StartAt(400);
    }

    int32_t Ecken(TFeldForm* Feld) const { return Feld->RahmenForm()->FormInfos().Ecken(); }
    // Area fields proper (the form field is one too).
    size_t Flaechen() const
    {
        // FieldsOf also returns fields of derived classes, so the type decides. With one star and
        // one area it returns two fields and this count is 1.
        size_t n = 0;
        for (TFeldFlaeche* F : FieldsOf<TFeldFlaeche>())
            n += F->FeldType() == ftFlaeche ? 1 : 0;
        return n;
    }
};

TEST_F(NewcomerRoad, TakingOverInADialogIsOneStepAndClearsTheRedoList)
{
    // A star of seven points, confirmed at once.
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldForm*>(Form);
        ASSERT_NE(F, nullptr);
        TDataComboBox* kind = F->FraObjForm->CBFormType;
        kind->SetItemIndex(kind->Items().IndexOf(QStringLiteral("Stern")));
        // The index set by code is followed by the signal a user's choice would send, so the
        // dialog switches to the star before its points are typed.
        Q_EMIT kind->activated(kind->ItemIndex());
        Enter(F->FraObjForm->FraPolygonInfos->IIEcken, QStringLiteral("7"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    Main()->AcFelderForm->trigger();
    Drag(50, 50, 300, 300);
    ASSERT_EQ(FieldsOf<TFeldForm>().size(), 1u);
    auto* Stern = FieldsOf<TFeldForm>().front();
    // The field is looked up by its ID after each change, so the test does not rely on undo, redo
    // or the dialog keeping the same object.
    const int32_t ID = Stern->ID();
    ASSERT_EQ(Ecken(Stern), 7);

    // An area drawn and undone: it waits on the redo list.
    Script = [](TFeldDlgBasis* Form) { Form->FraDlgButtons->BtnUebernehmen->click(); };
    Main()->AcFelderFlaeche->trigger();
    Drag(400, 50, 650, 300);
    ASSERT_EQ(Flaechen(), 1u);
    Main()->AcEditUndo->trigger();
    ASSERT_EQ(Flaechen(), 0u);
    // Without a filled redo list the later check that it was emptied would prove nothing.
    ASSERT_TRUE(Main()->AcEditRedo->isEnabled());
    TUndoRedo* Undo = GetUndoRedo();
    // Read after the undo of the area, so that the take-over is the only thing that can add to it.
    const int32_t Steps = Undo->UndoCount();

    // Nine points taken over with "Zuweisen", then the window closed with "Verwerfen".
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldForm*>(Form);
        ASSERT_NE(F, nullptr);
        Enter(F->FraObjForm->FraPolygonInfos->IIEcken, QStringLiteral("9"));
        ASSERT_TRUE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        // "Zuweisen" applies the change and leaves the dialog open. "Verwerfen" afterwards only
        // closes it: the nine points must remain and count as a single step.
        F->FraDlgButtons->BtnZuweisen->click();
        // Taken over: nothing is left to confirm or reset, only to close.
        EXPECT_FALSE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        EXPECT_FALSE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        EXPECT_FALSE(F->FraDlgButtons->BtnReset->isEnabled());
        EXPECT_TRUE(F->FraDlgButtons->BtnVerwerfen->isEnabled());
        F->FraDlgButtons->BtnVerwerfen->click();
        EXPECT_FALSE(F->isVisible());
    };
    // Forgets the dialogs of the star and the area, so that the list holds just the one opened
    // next.
    Opened.clear();
    Main()->ChangeFeld(Stern, true, true, false);
    Main()->DoEigenschaften(-1);
    ASSERT_EQ(Opened, QStringList{"DlgFeldForm"});
    Stern = dynamic_cast<TFeldForm*>(GetFelder()->Find(ID));
    ASSERT_NE(Stern, nullptr);
    EXPECT_EQ(Ecken(Stern), 9);
    ASSERT_EQ(Undo->UndoCount(), Steps + 1);
    EXPECT_EQ(Undo->GetUndoText(), QStringLiteral("Stern geändert"));
    EXPECT_FALSE(Main()->AcEditRedo->isEnabled());

    // Undo and redo walk between the two counts; the area never returns.
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(Ecken(dynamic_cast<TFeldForm*>(GetFelder()->Find(ID))), 7);
    EXPECT_EQ(Flaechen(), 0u);
    Main()->AcEditRedo->trigger();
    EXPECT_EQ(Ecken(dynamic_cast<TFeldForm*>(GetFelder()->Find(ID))), 9);
    EXPECT_EQ(Flaechen(), 0u);
    EXPECT_FALSE(Main()->AcEditRedo->isEnabled());
    // One more redo on an empty list must change neither the corners nor the number of areas.
    Main()->AcEditRedo->trigger();
    EXPECT_EQ(Flaechen(), 0u);
    EXPECT_EQ(Ecken(dynamic_cast<TFeldForm*>(GetFelder()->Find(ID))), 9);
    // The first undo goes back from nine points to seven, the second takes away the star itself,
    // so its ID is no longer found.
    Main()->AcEditUndo->trigger();
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(GetFelder()->Find(ID), nullptr);
    EXPECT_EQ(Flaechen(), 0u);
}

// A saturated colour: the line's red-to-yellow band, neither paper, grid nor marks.
bool IsVivid(QRgb C)
{
    // Measures the spread between the strongest and the weakest channel. White and any neutral
    // grey give 0, pure red and pure yellow 255.
    return std::max({qRed(C), qGreen(C), qBlue(C)}) - std::min({qRed(C), qGreen(C), qBlue(C)}) >= 80;
}

TEST_F(NewcomerRoad, ALineLiesAlongItsDrag)
{
    struct Case
    {
        const char* Name;
        // Both ends of the drag in label units. The last case runs from right to left, from 560 to
        // 140, which the measuring below has to cope with.
        int32_t X1, Y1, X2, Y2;
    };
    const Case Cases[] = {
        {"horizontal", 100, 200, 600, 200},
        {"vertical", 350, 60, 350, 300},
        {"diagonal", 100, 70, 600, 290},
        {"rising to the left", 560, 70, 140, 300},
    };
    Script = [](TFeldDlgBasis* Form) { Form->FraDlgButtons->BtnUebernehmen->click(); };
    // The whole label in view.
    Main()->MIZoomClick(200);
    QApplication::processEvents();
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        // Removes the line of the case before, so that front() is the new line and the picture
        // shows no other.
        for (TFeldLinie* Alt : FieldsOf<TFeldLinie>()) {
            Main()->ChangeFeld(Alt, true, true, false);
            Main()->AcEditDelete->trigger();
        }
        ASSERT_TRUE(FieldsOf<TFeldLinie>().empty());
        Main()->AcFelderLinie->trigger();
        Drag(c.X1, c.Y1, c.X2, c.Y2);
        ASSERT_EQ(FieldsOf<TFeldLinie>().size(), 1u);
        TFeldLinie* Linie = FieldsOf<TFeldLinie>().front();
        EXPECT_FALSE(Linie->IstNeu());
        EXPECT_FLOAT_EQ(Linie->Dicke(), 50);
        // One side of the field is the length and the other the thickness, whichever way round, so
        // their sum less 50 is the length. The horizontal case gives 500 + 50 - 50 = 500, the
        // diagonal one about 546, the hypotenuse of 500 and 220.
        EXPECT_NEAR(Linie->Width() + Linie->Height() - 50, std::hypot(c.X2 - c.X1, c.Y2 - c.Y1), 2);

        // Every band pixel lies within half the thickness and a pixel of the dragged segment, and
        // the band covers the segment from end to end.
        const QImage View = Shown();
        Grab(View, QStringLiteral("line-") + QString::fromUtf8(c.Name));
        const QPointF A = Pixel(c.X1, c.Y1), B = Pixel(c.X2, c.Y2);
        // A vector of length one along the drag, used below to split each pixel's position into a
        // part along the line and a part across it.
        const QPointF U = (B - A) / std::hypot(B.x() - A.x(), B.y() - A.y());
        const double Len = std::hypot(B.x() - A.x(), B.y() - A.y());
        // Half the thickness of 50 is 25 units. Sending it through Pixel turns it into screen
        // pixels at the current zoom.
        const double Half = (Pixel(c.X1, c.Y1 + 25) - Pixel(c.X1, c.Y1)).y();
        int32_t Ink = 0, Off = 0;
        // Start values beyond any pixel, so the first coloured pixel replaces both.
        double Lo = 1e9, Hi = -1e9;
        // Around the segment, clear of the label's dotted red border.
        const int Margin = int(Half) + 4;
        // normalized() is needed for the drag to the left, whose rectangle would otherwise have a
        // negative width. The margin is wider than the 1.5 pixels tolerated below, so ink just
        // outside the band is still seen and counted.
        const QRect Around = QRect(A.toPoint(), B.toPoint()).normalized().adjusted(-Margin, -Margin, Margin, Margin);
        ASSERT_TRUE(View.rect().contains(Around));
        for (int y = Around.top(); y <= Around.bottom(); ++y)
            for (int x = Around.left(); x <= Around.right(); ++x) {
                if (!IsVivid(View.pixel(x, y)))
                    continue;
                ++Ink;
                // Measured from the centre of the pixel. With U = (1, 0), a pixel at (3, 4) from A
                // lies 3 along the line and 4 across it.
                const QPointF P = QPointF(x + 0.5, y + 0.5) - A;
                const double Along = P.x() * U.x() + P.y() * U.y();
                const double Across = std::abs(P.x() * U.y() - P.y() * U.x());
                Lo = std::min(Lo, Along);
                Hi = std::max(Hi, Along);
                Off += Along < -1.5 || Along > Len + 1.5 || Across > Half + 1.5 ? 1 : 0;
            }
        // The full band covers length times twice Half, so more than half of it has to be
        // coloured. This also rules out passing with no ink at all.
        EXPECT_GT(Ink, int32_t(Len * Half));
        EXPECT_EQ(Off, 0);
        // The outermost ink must reach both ends of the drag, so a line that is too short fails
        // although none of its pixels is astray.
        EXPECT_NEAR(Lo, 0, 1.5);
        EXPECT_NEAR(Hi, Len, 1.5);
    }
}

TEST_F(NewcomerRoad, BadBarcodeDataIsReportedBeforeASerialPrint)
{
    // Thirty records; every third EAN has twelve digits, which draws "Falscher Code".
    const QString Daten = LayoutFolder + "eans.csv";
    {
        // Opened in a block of its own, so that the file is closed and fully written before the
        // data source reads it.
        QFile F(Daten);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("EAN\r\n");
        for (int i = 1; i <= 30; ++i)
            F.write(i % 3 == 0 ? "401234567890\r\n" : "4012345678901\r\n");
    }
    TQorSeriendruckInfo& SD = SDInfo();
    // Starts from no connection, and the last line of the test drops this one again.
    SD.Trennen();
    ASSERT_TRUE(SerialFileSupport::ConnectSemicolonFile(SD, Daten, {QStringLiteral("EAN")}));
    // Thirty records, so the heading line "EAN" is not counted as data.
    ASSERT_EQ(SD.GetFilteredCount(), 30);
    // The print kind is set on the layout and then passed on to the main window. The print dialog
    // is expected to open with the serial print chosen.
    GetLayout()->FDruckArt = daSeriendruck;
    Main()->UpdateSeriendruck();

    // The code input says which form an EAN-13 takes.
    Script = [](TFeldDlgBasis* Form) {
        auto* F = dynamic_cast<TDlgFeldStrichcode*>(Form);
        ASSERT_NE(F, nullptr);
        TFraObjStrichcode* Frame = F->FraObjStrichcode;
        BarcodeEditSupport::Choose(Frame->CBBarcodeType, QStringLiteral("EAN-Code 13"));
        EXPECT_TRUE(Frame->LbCodeForm->isVisible());
        EXPECT_EQ(Frame->LbCodeForm->text(),
                  QStringLiteral("13 Ziffern, oder 12 und \"?\" (Prüfziffer)"));
        EXPECT_GE(Frame->LbCodeForm->width(), Frame->LbCodeForm->sizeHint().width());
        // Going to Code 39 and back shows that the hint follows the type. It has to end on EAN-13,
        // the type the field is checked for.
        BarcodeEditSupport::Choose(Frame->CBBarcodeType, QStringLiteral("Code 39"));
        EXPECT_TRUE(Frame->LbCodeForm->text().isEmpty());
        BarcodeEditSupport::Choose(Frame->CBBarcodeType, QStringLiteral("EAN-Code 13"));
        Grab(F, QStringLiteral("barcode-dialog-form"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    Main()->AcFelderStrichcode->trigger();
    Drag(50, 50, 650, 330);
    ASSERT_EQ(FieldsOf<TFeldStrichcode>().size(), 1u);
    TFeldStrichcode* Code = FieldsOf<TFeldStrichcode>().front();
    EXPECT_EQ(Code->BarcodeType(), btEAN13);
    // The name of the column between the two angle marks makes the field take its code from the
    // current record.
    Code->SetText(QStringLiteral("\u00bbEAN\u00ab"));

    std::vector<std::pair<QString, QStringList>> Meldungen;
    std::deque<int32_t> Antworten;
    // Each message takes the next prepared answer from the queue. An empty queue answers 0.
    Main()->SetDialogHook([&](const QString& Name, const QStringList& Args) {
        Meldungen.emplace_back(Name, Args);
        if (Antworten.empty())
            return 0;
        const int32_t A = Antworten.front();
        Antworten.pop_front();
        return A;
    });
    const QString Pdf = Root + "eans.pdf";
    // Supplies the file name in place of a save dialog, so the print goes into a file the test can
    // look for.
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Pdf;
        return true;
    });
    // Prints once and checks whether the run began. The first step confirms the print dialog, the
    // second deals with the start label. When no run is expected, the second must still be
    // waiting, hence one step left.
    auto Drucken = [&](bool Erwartet) {
        TModalSteps Druck({
            [](QWidget* M) {
                auto* D = dynamic_cast<TDlgDrucken*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                EXPECT_TRUE(D->RBSeriendruck->isChecked());
                ClickLater(D->BtnOK);
                return true;
            },
            RoadSupport::StartLabelStep(),
        });
        Main()->AcDateiDrucken->trigger();
        if (Erwartet)
            EXPECT_TRUE(WaitFor([&] { return PrintDone(Druck, Pdf); }));
        else
            EXPECT_EQ(Druck.Left(), 1u) << "the run started";
    };

    // "Abbrechen": the message names the ten records, and nothing is printed.
    Antworten = {1};
    Drucken(false);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen[0].first, QStringLiteral("DlgFalscheCodes"));
    // Of 30 records every third is bad, which makes 10. The message lists the first five, 3 to 15,
    // and ends with an ellipsis.
    EXPECT_EQ(Meldungen[0].second,
              (QStringList{QStringLiteral("Bei 10 Datensätzen ergeben die Daten keinen gültigen Strichcode"),
                           QStringLiteral("(Datensätze 3, 6, 9, 12, 15, …).")}));
    EXPECT_FALSE(QFileInfo::exists(Pdf));

    // "Trotzdem drucken": the run goes on as before.
    Meldungen.clear();
    // The answer 0 means going on in spite of the message, so the same print now has to produce
    // the file.
    Antworten = {0};
    Drucken(true);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen[0].first, QStringLiteral("DlgFalscheCodes"));
    EXPECT_TRUE(QFileInfo::exists(Pdf));
    SD.Trennen();
}

} // namespace

} // namespace NewcomerRoadTest

