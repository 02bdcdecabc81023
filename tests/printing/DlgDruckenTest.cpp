// The print dialog: label and sheet counts with the note in the German number format, the next
// full sheet, the counter check, the record range, the cut buttons and a sheet without a
// printable label.
#include "printing/DlgDrucken.h"

#include "DokumentZaehler.h"
#include "document/LabelSheet.h"
#include "document/QorLayout.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/print/RecordingPrinter.h"
#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"
#include "document/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "variables/Seriendruck.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "TestPictures.h"

namespace DlgDruckenTest {

namespace {

// A printer whose paper is only Hoehe tall, so the last-row rule can reject labels.
class TKurzDrucker : public TDrucker
{
public:
    // Open to the test, which sets the paper size before it hands the printer to SetGlobalDrucker.
    TPrinterArea Flaeche;
    QStringList Printers() const override { return {QStringLiteral("Testdrucker")}; }
    QString AktDrucker() const override { return QStringLiteral("Testdrucker"); }
    TPrinterArea Area() const override { return Flaeche; }
};

class DlgDruckenTest : public ::testing::Test
{
protected:
    // Started once before the first test of the suite and ended after the last, so all fixtures
    // live in between.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    // A document of the test's own: data source, settings and layout start empty.
    TQorDocument Dokument;
    // The order of these members matters: the scope refers to Dokument, and the layout holds a
    // pointer to Blatt, so both must be declared after what they use and are destroyed before it.
    TDocumentScope Scope{Dokument};
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout;
    TKurzDrucker Drucker;

    DlgDruckenTest()
    {
        // Four labels per sheet.
        Blatt.FEtikett1->FSpalten = 2;
        Blatt.FEtikett1->FReihen = 2;
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        // The defaults come first, so that the sheet and the copy count set below are the ones
        // that stand.
        Layout->SetDefault();
        Layout->FEtikettenBlatt = &Blatt;
        Layout->FAnzKopien = 1;
        SetLayout(Layout.get());
        DokumentZaehler().fill(TDruckZaehler{});
    }
    // Runs before the members are destroyed, so the global pointers to the printer and the layout
    // are cleared while both objects still exist. The counters are zeroed here as well as in the
    // constructor, so that no test starts with another's values.
    ~DlgDruckenTest() override
    {
        SetGlobalDrucker(nullptr);
        SetLayout(nullptr);
        DokumentZaehler().fill(TDruckZaehler{});
    }

    // N records with the fields Name and Ort.
    static void Saetze(int32_t N)
    {
        TSeriendruckInfo& SD = SDInfo();
        SD.Trennen();
        SD.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        for (int32_t I = 0; I < N; ++I) {
            SD.Append();
            SD.SetFieldValue(I, 0, QStringLiteral("Name %1").arg(I + 1));
            SD.SetFieldValue(I, 1, QStringLiteral("Ort %1").arg(I + 1));
        }
        SD.GetFilteredRecords();
    }

    // Types Text into the input as a user would and leaves it.
    static void Tippe(TIntInput* Input, const QString& Text)
    {
        // Focus needs an active window, and selecting all makes the typed text replace the old
        // number. Taking the focus away again stands for leaving the field; the events are then
        // processed so that the dialog has reacted before the caller checks it.
        QApplication::setActiveWindow(Input->window());
        Input->Edit()->setFocus();
        Input->Edit()->selectAll();
        QTest::keyClicks(Input->Edit(), Text);
        Input->Edit()->clearFocus();
        QApplication::processEvents();
    }

    // Answers the next message dialog with Answer; Asked tells whether one came.
    static void Beantworte(TExtDialog* Dialog, int32_t Answer, bool& Asked)
    {
        // To be called before the step that may open the message, since that step blocks and the
        // timer fires inside its loop. Asked is only ever set to true, so the caller resets it,
        // and it must live until the timer has fired. One call answers one message.
        QTimer::singleShot(0, [Dialog, Answer, &Asked] {
            if (Dialog->DlgForm()) {
                Asked = true;
                Dialog->DlgForm()->done(Answer);
            }
        });
    }
};

TEST_F(DlgDruckenTest, CountsLabelsAndSheetsWithTheNote)
{
    // With four labels on a sheet, 10 labels are 10 / 4 = 2,50 sheets and leave 12 − 10 = 2 free.
    // In the last row 5 labels of 3 copies make 15, which is 3,75 sheets with one free. One free
    // label needs the singular sentence, and a full last sheet gives no note.
    const struct
    {
        int32_t Etiketten, Kopien;
        const char* AnzEtiketten;
        const char* Blaetter;
        const char* Hinweis;
    } Cases[] = {
        {10, 1, "10", "2,50", "Auf dem letzten Etikettenblatt bleiben 2 Etiketten unbedruckt!"},
        {11, 1, "11", "2,75", "Auf dem letzten Etikettenblatt bleibt ein Etikett unbedruckt!"},
        {12, 1, "12", "3,00", ""},
        {5, 3, "15", "3,75", "Auf dem letzten Etikettenblatt bleibt ein Etikett unbedruckt!"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Etiketten);
        // Both values are set before the dialog is built, because it takes them over when it is
        // constructed.
        Dokument.DruckEinstellungen().GewuenschteEtiketten = C.Etiketten;
        Layout->FAnzKopien = C.Kopien;
        TDlgDrucken Dlg(&Blatt, false, Dokument);
        EXPECT_EQ(Dlg.TxtAnzEtiketten->text(), QString::fromUtf8(C.AnzEtiketten));
        EXPECT_EQ(Dlg.TxtAnzBlaetter->text(), QString::fromUtf8(C.Blaetter));
        EXPECT_EQ(Dlg.HinweisText(), QString::fromUtf8(C.Hinweis));
        // DruckAnzahl leaves the copies out: in the last row it is 5, although 15 labels are
        // shown.
        EXPECT_EQ(Dokument.DruckEinstellungen().DruckAnzahl, C.Etiketten);
        EXPECT_TRUE(Dlg.BtnOK->isEnabled());
    }
}

TEST_F(DlgDruckenTest, TypedCountsRecount)
{
    TDlgDrucken Dlg(&Blatt, false, Dokument);
    Dlg.show();
    // IIKopien takes the number of labels and IIAnzKopien the copies of each. 9 labels fill 2,25
    // sheets; with 2 copies they become 18, and the fifth sheet keeps 20 − 18 = 2 free.
    Tippe(Dlg.IIKopien, QStringLiteral("9"));
    EXPECT_EQ(Dlg.TxtAnzEtiketten->text(), QStringLiteral("9"));
    EXPECT_EQ(Dlg.TxtAnzBlaetter->text(), QStringLiteral("2,25"));
    Tippe(Dlg.IIAnzKopien, QStringLiteral("2"));
    EXPECT_EQ(Dlg.TxtAnzEtiketten->text(), QStringLiteral("18"));
    EXPECT_EQ(Dlg.HinweisText(),
              QStringLiteral("Auf dem letzten Etikettenblatt bleiben 2 Etiketten unbedruckt!"));
}

TEST_F(DlgDruckenTest, AddSheetFillsTheNextSheet)
{
    Dokument.DruckEinstellungen().GewuenschteEtiketten = 10;
    TDlgDrucken Dlg(&Blatt, false, Dokument);
    Dlg.show();
    // The first click rounds 10 up to the next multiple of four, 12. From a full sheet each
    // further click adds a whole one, 16 and then 20, so the note stays empty.
    for (const int32_t Erwartet : {12, 16, 20}) {
        QTest::mouseClick(Dlg.BtnAddBlatt, Qt::LeftButton);
        EXPECT_EQ(Dlg.IIKopien->Value(), Erwartet);
        EXPECT_EQ(Dlg.TxtAnzEtiketten->text(), QString::number(Erwartet));
        EXPECT_EQ(Dlg.HinweisText(), QString());
    }
}

TEST_F(DlgDruckenTest, CounterCheckAsksOnlyForACounterThatNeverEnds)
{
    // As an end value this number means that there is no end: the check lets such a counter pass,
    // and the dialog shows its field empty.
    constexpr int32_t Leer = 2147483647;
    // In these rows the question comes when the end is reached at once or after one step: 1 to 2
    // and 5 down to 4 ask, 1 to 3 does not. A step of 0 and an end behind the start, as in 1, 1,
    // 0, raise no question either.
    const struct
    {
        int32_t Start, Schritt, Ende;
        bool Fragt;
    } Cases[] = {
        {1, 1, 3, false}, {1, 1, 2, true},  {1, 1, 1, true},    {1, 1, Leer, false},
        {1, 0, 2, false}, {1, 1, 0, false}, {10, -1, 5, false}, {5, -1, 4, true},
    };
    TDlgDrucken Dlg(&Blatt, false, Dokument);
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Start << " " << C.Schritt << " " << C.Ende);
        bool Gefragt = false;
        Beantworte(Dlg.DlgZaehler, KindModalResult(bkNo), Gefragt);
        // The call takes the end before the step, unlike the rows above. Every question is
        // answered with No, so the result is false exactly where one was asked.
        EXPECT_EQ(Dlg.ZaehlerPruefen(C.Start, C.Ende, C.Schritt, QStringLiteral("Zähler A")), !C.Fragt);
        // Where no question came, the queued answer is still waiting; it must run out here, before
        // Gefragt goes and the next case begins.
        QApplication::processEvents();
        EXPECT_EQ(Gefragt, C.Fragt);
    }
}

TEST_F(DlgDruckenTest, NoKeepsTheDialogOpenAtTheCountersEnd)
{
    // The values are current, start, end, step and the saving flag. From 1 to 2 in steps of 1 is
    // one of the combinations that make the check ask.
    DokumentZaehler()[1] = TDruckZaehler{1, 1, 2, 1, true};
    TDlgDrucken Dlg(&Blatt, false, Dokument);
    Dlg.show();
    bool Gefragt = false;
    Beantworte(Dlg.DlgZaehler, KindModalResult(bkNo), Gefragt);
    Dlg.BtnOK->click();
    EXPECT_TRUE(Gefragt);
    EXPECT_EQ(Dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(Dlg.isVisible());
    // After No the end value gets the focus so that it can be corrected. No focus at all is
    // accepted too, for a platform that does not activate the test's window.
    EXPECT_TRUE(Dlg.IIEndwert[1]->Edit()->hasFocus() || QApplication::focusWidget() == nullptr);
    EXPECT_EQ(Dokument.DruckEinstellungen().GewuenschteEtiketten, 1);

    // Reset by hand, since Beantworte never sets it back. The same dialog then accepts on Yes, so
    // the earlier No has left nothing behind that blocks it.
    Gefragt = false;
    Beantworte(Dlg.DlgZaehler, KindModalResult(bkYes), Gefragt);
    Dlg.BtnOK->click();
    EXPECT_TRUE(Gefragt);
    EXPECT_EQ(Dlg.result(), QDialog::Accepted);
}

TEST_F(DlgDruckenTest, ConfirmingWritesTheSettingsAndCounters)
{
    Dokument.DruckEinstellungen().GewuenschteEtiketten = 7;
    Layout->FAnzKopien = 2;
    Layout->FDruSchnittLinien = true;
    Layout->FDruLinienDicke = 3;
    Layout->FDruLinienFarbe = 0xFF112233;
    // A current value that differs from the start, no end, a step of 2 and no saving: every field
    // differs from its neighbours' values in the other slots, so a mix-up would show below.
    DokumentZaehler()[2] = TDruckZaehler{5, 1, 2147483647, 2, false};
    TDlgDrucken Dlg(&Blatt, false, Dokument);
    // The cut buttons open with the layout's settings, not with those in the document, and the
    // line group is enabled because one button is down.
    EXPECT_FALSE(Dlg.BtnSchnittM->Down());
    EXPECT_TRUE(Dlg.BtnSchnittL->Down());
    EXPECT_TRUE(Dlg.GBLinien->Enabled());
    EXPECT_TRUE(Dlg.IIEndwert[2]->Edit()->text().isEmpty());
    Dlg.IIAktZaehler[0]->SetValue(40);
    Dlg.BtnOK->click();
    ASSERT_EQ(Dlg.result(), QDialog::Accepted);

    const TDruckEinstellungen& E = Dokument.DruckEinstellungen();
    EXPECT_EQ(E.GewuenschteEtiketten, 7);
    EXPECT_EQ(E.DruckKopien, 2);
    // Again without the copies: 7 labels of 2 copies are stored as 7 and 2, not as 14.
    EXPECT_EQ(E.DruckAnzahl, 7);
    EXPECT_FALSE(E.DruckSchnittMarken);
    EXPECT_TRUE(E.DruckSchnittLinien);
    EXPECT_FLOAT_EQ(E.DruckLinienDicke, 3);
    EXPECT_EQ(E.DruckLinienFarbe, 0xFF112233u);
    // The dialog was opened without a ready source, so the run is one of same content.
    EXPECT_EQ(Layout->FDruckArt, daGleich);
    EXPECT_EQ(DokumentZaehler()[0].AktWert, 40);
    const TDruckZaehler& C = DokumentZaehler()[2];
    EXPECT_EQ(C.AktWert, 5);
    EXPECT_EQ(C.StartWert, 1);
    // The end field was empty, and confirming turns that back into the number for no end, not into
    // 0.
    EXPECT_EQ(C.EndWert, 2147483647);
    EXPECT_EQ(C.Delta, 2);
    EXPECT_FALSE(C.Speichern);
}

TEST_F(DlgDruckenTest, RecordRangeGivesFirstAndLastRecord)
{
    Saetze(10);
    Layout->FDruckArt = daSeriendruck;
    TDlgDrucken Dlg(&Blatt, true, Dokument);
    Dlg.show();
    ASSERT_TRUE(Dlg.RBSeriendruck->isChecked());
    EXPECT_TRUE(Dlg.RBSDAlles->isChecked());
    EXPECT_FALSE(Dlg.IISDVonSatz->isEnabled());
    EXPECT_EQ(Dlg.TxtAnzEtiketten->text(), QStringLiteral("10"));
    // The upper end opens at the number of records, even while its field is still disabled.
    EXPECT_EQ(Dlg.IISDBisSatz->Value(), 10);

    // The fields can be typed into only after this choice, so the click has to come before the two
    // entries.
    Dlg.RBSDVonBis->click();
    EXPECT_TRUE(Dlg.IISDVonSatz->isEnabled());
    Tippe(Dlg.IISDVonSatz, QStringLiteral("3"));
    Tippe(Dlg.IISDBisSatz, QStringLiteral("7"));
    // The fields count records from 1 and the hint function from 0, so record 3 is asked for as 2.
    EXPECT_EQ(Dlg.IISDVonSatz->toolTip(), SDInfo().GetFilteredHintStr(2));
    EXPECT_EQ(Dlg.IISDBisSatz->toolTip(), SDInfo().GetFilteredHintStr(6));
    EXPECT_TRUE(Dlg.IISDBisSatz->toolTip().contains(QStringLiteral("Name 7")));
    EXPECT_EQ(Dlg.TxtAnzEtiketten->text(), QStringLiteral("5"));
    Dlg.BtnOK->click();
    ASSERT_EQ(Dlg.result(), QDialog::Accepted);
    // Stored from 0 as well: records 3 to 7 become 2 to 6, and both ends count, which makes 7 − 3
    // + 1 = 5 labels.
    EXPECT_EQ(Dokument.DruckEinstellungen().ErsterSatz, 2);
    EXPECT_EQ(Dokument.DruckEinstellungen().LetzterSatz, 6);
    EXPECT_EQ(Dokument.DruckEinstellungen().DruckAnzahl, 5);
    EXPECT_EQ(Layout->FDruckArt, daSeriendruck);
}

TEST_F(DlgDruckenTest, RangeEndsFollowEachOther)
{
    Saetze(10);
    Layout->FDruckArt = daSeriendruck;
    TDlgDrucken Dlg(&Blatt, true, Dokument);
    Dlg.show();
    Dlg.RBSDVonBis->click();
    Tippe(Dlg.IISDBisSatz, QStringLiteral("4"));
    // A lower end above the upper one pulls it along: with the range ending at 4, typing 6 moves
    // that end to 6. The other way round, typing 2 as the upper end brings the lower one down to
    // 2. The range is thus never reversed and holds at least one record, here 2 to 2.
    Tippe(Dlg.IISDVonSatz, QStringLiteral("6"));
    EXPECT_EQ(Dlg.IISDBisSatz->Value(), 6);
    Tippe(Dlg.IISDBisSatz, QStringLiteral("2"));
    EXPECT_EQ(Dlg.IISDVonSatz->Value(), 2);
    EXPECT_EQ(Dlg.TxtAnzEtiketten->text(), QStringLiteral("1"));
    // All records again: the count follows at once.
    Dlg.RBSDAlles->click();
    EXPECT_EQ(Dokument.DruckEinstellungen().DruckAnzahl, 10);
    // The range was kept while all records were chosen, so it is back at one record without
    // typing.
    Dlg.RBSDVonBis->click();
    EXPECT_EQ(Dokument.DruckEinstellungen().DruckAnzahl, 1);
    // Back to same content: the range is off with its panel.
    Dlg.RBGleich->click();
    EXPECT_FALSE(Dlg.IISDVonSatz->isEnabled());
    // This is the number of wanted labels, 1 in a fresh document, and no longer the size of the
    // range.
    EXPECT_EQ(Dlg.TxtAnzEtiketten->text(), QStringLiteral("1"));
}

TEST_F(DlgDruckenTest, SerialPrintNeedsRecordsAndASource)
{
    // The run prints what is checked; the layout's kind changes only when the user picks the other one.
    const struct
    {
        const char* Name;
        TDruckArt Art;
        bool Bereit;
        bool Klick; // the button not checked at opening is clicked
        bool Serie;
        TDruckArt Danach;
    } Cases[] = {
        {"no source ready: same content, the layout stays serial", daSeriendruck, false, false, false,
         daSeriendruck},
        {"serial kept", daSeriendruck, true, false, true, daSeriendruck},
        {"serial changed to same content", daSeriendruck, true, true, false, daGleich},
        {"same content changed to serial", daGleich, true, true, true, daSeriendruck},
    };
    Saetze(3);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Set anew for each row, because confirming the previous dialog may have changed it.
        Layout->FDruckArt = C.Art;
        TDlgDrucken Dlg(&Blatt, C.Bereit, Dokument);
        Dlg.show();
        EXPECT_EQ(Dlg.RBSeriendruck->isEnabled(), C.Bereit);
        // Without a ready source the other choice must be checked, even though the layout asks for
        // serial print.
        if (!C.Bereit) {
            EXPECT_TRUE(Dlg.RBGleich->isChecked());
        }
        if (C.Klick)
            (Dlg.RBSeriendruck->isChecked() ? Dlg.RBGleich : Dlg.RBSeriendruck)->click();
        Dlg.BtnOK->click();
        EXPECT_EQ(Dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Dlg.SeriendruckGewaehlt(), C.Serie);
        // In the first row the run has same content while the layout stays serial: the fallback
        // was not the user's choice, so it is not written back.
        EXPECT_EQ(Layout->FDruckArt, C.Danach);
    }
    Layout->FDruckArt = daSeriendruck;
    // The source is ready but has no records: both ends of the range become 0, the sheet count is
    // a bare 0 without decimals, and printing cannot be started.
    Saetze(0);
    TDlgDrucken Dlg(&Blatt, true, Dokument);
    EXPECT_TRUE(Dlg.RBSeriendruck->isChecked());
    EXPECT_EQ(Dlg.IISDVonSatz->Min(), 0);
    EXPECT_EQ(Dlg.IISDBisSatz->Max(), 0);
    EXPECT_EQ(Dlg.TxtAnzBlaetter->text(), QStringLiteral("0"));
    EXPECT_FALSE(Dlg.BtnOK->isEnabled());
}

TEST_F(DlgDruckenTest, CutButtonsWriteAtOnceAndCancelKeepsIt)
{
    TDlgDrucken Dlg(&Blatt, false, Dokument);
    Dlg.show();
    EXPECT_FALSE(Dlg.GBLinien->Enabled());
    // The caption works its button.
    QTest::mouseClick(Dlg.LbSchnittM, Qt::LeftButton);
    EXPECT_TRUE(Dlg.BtnSchnittM->Down());
    EXPECT_TRUE(Dokument.DruckEinstellungen().DruckSchnittMarken);
    EXPECT_TRUE(Dlg.GBLinien->Enabled());
    // The two buttons exclude each other, but both may be up: pressing one releases the other, and
    // pressing the same one again releases it. The line group is enabled as long as one of them is
    // down.
    QTest::mouseClick(Dlg.BtnSchnittL, Qt::LeftButton);
    EXPECT_TRUE(Dlg.BtnSchnittL->Down());
    EXPECT_FALSE(Dlg.BtnSchnittM->Down());
    EXPECT_TRUE(Dokument.DruckEinstellungen().DruckSchnittLinien);
    EXPECT_FALSE(Dokument.DruckEinstellungen().DruckSchnittMarken);
    QTest::mouseClick(Dlg.BtnSchnittL, Qt::LeftButton);
    EXPECT_FALSE(Dokument.DruckEinstellungen().DruckSchnittLinien);
    EXPECT_FALSE(Dlg.GBLinien->Enabled());
    // Pressed again before cancelling, so that there is a setting which could be taken back; it
    // stays in the document all the same.
    QTest::mouseClick(Dlg.BtnSchnittM, Qt::LeftButton);
    Dlg.BtnCancel->click();
    EXPECT_EQ(Dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(Dokument.DruckEinstellungen().DruckSchnittMarken);

    // The next opening shows the layout's own setting.
    TDlgDrucken Neu(&Blatt, false, Dokument);
    // The document still says that marks are on, yet the button is up: a new dialog starts from
    // the layout, which the cancelled one did not change.
    EXPECT_FALSE(Neu.BtnSchnittM->Down());
    EXPECT_FALSE(Neu.BtnSchnittL->Down());
}

TEST_F(DlgDruckenTest, NoPrintableLabelShowsZeroAndCannotStart)
{
    // Paper so short that the last-row rule rejects every label.
    Drucker.Flaeche.SheetHeight = 10;
    SetGlobalDrucker(&Drucker);
    Layout->FLetzteReihe = true;
    Layout->FUnbedruckbar = 0;
    Dokument.DruckEinstellungen().GewuenschteEtiketten = 10;
    TDlgDrucken Dlg(&Blatt, false, Dokument);
    EXPECT_EQ(Layout->GetDruckEtiketten(), 0);
    EXPECT_EQ(Dlg.TxtAnzBlaetter->text(), QStringLiteral("0"));
    EXPECT_EQ(Dlg.HinweisText(), QString());
    EXPECT_FALSE(Dlg.BtnOK->isEnabled());
    // Called directly because no next full sheet exists with zero labels per sheet: the request
    // must leave the 10 alone.
    Dlg.BtnAddBlattClick();
    EXPECT_EQ(Dlg.IIKopien->Value(), 10);
    // A disabled button ignores click(), so the handler is called itself to show that it refuses
    // on its own.
    Dlg.BtnOKClick();
    EXPECT_NE(Dlg.result(), QDialog::Accepted);
}

TEST_F(DlgDruckenTest, PrinterSetupShowsTheChosenPrinter)
{
    // Takes the recording backend out of the global printer however the test ends, also when a
    // fatal check leaves it early.
    struct TBackendWeg
    {
        ~TBackendWeg() { GlobalPrinter()->SetBackend(nullptr); }
    } Weg;
    const struct
    {
        const char* Name;
        bool ErsterVerfuegbar;
        bool Gewaehlt;
        int32_t Warnungen;
        const char* Drucker;
    } Cases[] = {
        {"chosen", true, true, 0, "Zweiter"},
        {"cancelled", true, false, 0, "Erster"},
        // The unavailable printer is warned about and replaced before the set-up.
        {"unavailable", false, false, 1, "Zweiter"},
    };
    Blatt.FAusrichtung = ba_Quer;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<TRecordingPrinter::Entry> Drucker{{QStringLiteral("Erster")},
                                                      {QStringLiteral("Zweiter")}};
        // Without a device mode the first printer counts as unavailable, which is what brings up
        // the warning in the last case.
        Drucker[0].HasDeviceMode = C.ErsterVerfuegbar;
        // The dialog's answer is prepared before the backend is handed over, since ownership then
        // passes to the global printer. Answer 1 is the index of "Zweiter"; with no answer
        // prepared, the set-up counts as cancelled.
        auto Backend = std::make_unique<TRecordingPrinter>(std::move(Drucker));
        if (C.Gewaehlt)
            Backend->NextDialog = TRecordingPrinter::DialogAnswer{1, {}};
        GlobalPrinter()->SetBackend(std::move(Backend));
        int32_t Menues = 0;
        // The hook counts in a local variable of this round, so it is removed again below, before
        // that variable is gone. It must be called once in each case, even when the set-up is
        // cancelled.
        TDlgDrucken::SetDruckerMenuHook([&] { ++Menues; });
        TDlgDrucken Dlg(&Blatt, false, Dokument);
        int32_t Warnungen = 0;
        // Closes each warning as it comes; the timer ends with the case.
        QTimer Antworte;
        // Repeats instead of firing once, because the number of warnings differs by case; a second
        // one would be closed and counted too.
        Antworte.setInterval(5);
        QObject::connect(&Antworte, &QTimer::timeout, [&] {
            if (Dlg.MsgPrinterError->DlgForm()) {
                ++Warnungen;
                Dlg.MsgPrinterError->DlgForm()->done(1);
            }
        });
        Antworte.start();
        Dlg.show();
        Dlg.BtnDruckerClick();
        Dlg.hide();
        QApplication::processEvents();
        TDlgDrucken::SetDruckerMenuHook(nullptr);
        EXPECT_EQ(Warnungen, C.Warnungen);
        EXPECT_EQ(Menues, 1);
        EXPECT_EQ(Dlg.TxtDrucker->text(), QString::fromUtf8(C.Drucker));
        // The sheet is landscape, and the printer must have taken that over whether or not a
        // printer was chosen.
        EXPECT_EQ(GlobalPrinter()->Orientation(), poLandscape);
    }
}

// The serial-print choices' texts run into no other control of their panel.
TEST_F(DlgDruckenTest, SerialPrintChoicesLeaveRoomForTheOptionsButton)
{
    Saetze(12);
    TDlgDrucken Dlg(&Blatt, true, Dokument);
    Dlg.show();
    Dlg.RBSeriendruck->click();
    QApplication::processEvents();
    // Only direct children are taken: their geometry is relative to the same panel, so the
    // rectangles can be compared.
    const QList<QWidget*> Parts = Dlg.PnSeriendruck->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int32_t Checked = 0;
    for (QWidget* Choice : Parts) {
        auto* R = qobject_cast<QAbstractButton*>(Choice);
        if (!R || R == Dlg.BtnSROptionen)
            continue;
        ++Checked;
        // as much of the button as its indicator and text take
        const QRect Drawn(R->pos(), QSize(std::min(R->width(), R->sizeHint().width()), R->height()));
        for (QWidget* Other : Parts) {
            // Hidden controls take no room, so they may lie under a choice.
            if (Other != R && Other->isVisible()) {
                EXPECT_FALSE(Drawn.intersects(Other->geometry()))
                    << R->text().toStdString() << " / " << Other->metaObject()->className();
            }
        }
    }
    // Guards against an empty pass: if the search found no buttons, the loop above would check
    // nothing and still succeed.
    EXPECT_EQ(Checked, 2);
}

TEST_F(DlgDruckenTest, LooksRight)
{
    Dokument.DruckEinstellungen().GewuenschteEtiketten = 10;
    Saetze(12);
    // A counter with a real end, so that the saved picture shows a filled end field beside those
    // of the other counters.
    DokumentZaehler()[0] = TDruckZaehler{3, 1, 50, 1, true};
    TDlgDrucken Dlg(&Blatt, true, Dokument);
    Dlg.show();
    QTest::mouseClick(Dlg.LbSchnittM, Qt::LeftButton);
    SaveTestPicture(Dlg.grab(), QStringLiteral("dlgdrucken"));
    // Serial print is chosen before the range, which belongs to its panel. The second picture then
    // shows the panel with its fields enabled.
    Dlg.RBSeriendruck->click();
    Dlg.RBSDVonBis->click();
    SaveTestPicture(Dlg.grab(), QStringLiteral("dlgdrucken_serie"));
    EXPECT_TRUE(Dlg.IISDVonSatz->isEnabled());
}

} // namespace

} // namespace DlgDruckenTest
