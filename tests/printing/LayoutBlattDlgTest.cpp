// The sheet settings: the print date on a frozen clock, the counter check, the change from a
// two-kind to a one-kind sheet with fields on label 2, the favourite that follows the shown
// sheet, and the main road from the wizard to a confirmed new layout.
#include "document/QorDocument.h"
#include "DokumentZaehler.h"
#include "printing/Qor_LayoutBlattDlg.h"

#include "LayoutBlattDlgTestSupport.h"

#include "printing/DatumMonatDlg.h"
#include "document/FeldFlaeche.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"

#include <QtTest/QTest>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabWidget>

namespace LayoutBlattDlgTest {

namespace {

// Drives TDlgLayoutBlatt through its widgets and handlers and compares the result with the layout,
// the undo text and the favourites pool. The fixture supplies the shared Layout, Felder and Undo;
// Add, Favorit and Verwende prepare sheets before a dialog is built on them. Modal windows block
// the test, so a TAntworten with its steps must exist before the call that opens one. Most tests
// confirm in two stages: BtnUebernehmenClick runs the checks, then Uebernehmen carries the values
// into the layout, while the main road goes through Execute.
class LayoutBlattDlgTest : public LayoutBlattDlgFixture
{
protected:
    // False means either that no entry has exactly this text or that the click did not make it the
    // current one. visualItemRect is in viewport coordinates, so the click goes to the viewport
    // and not to the list.
    static bool Klicke(QListWidget* Liste, const QString& Text)
    {
        const auto Items = Liste->findItems(Text, Qt::MatchExactly);
        if (Items.isEmpty())
            return false;
        QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {},
                          Liste->visualItemRect(Items.front()).center());
        return Liste->currentItem() == Items.front();
    }
    // Closes the message dialog with Result when it is the window shown.
    static TAntworten::TSchritt Meldung(TExtDialog* Dialog, int32_t Result, bool* Gefragt = nullptr)
    {
        // Returning false for a foreign window leaves that window unanswered by this step. Dialog
        // and Gefragt are kept as pointers, so both must outlive the TAntworten that holds the
        // step.
        return [Dialog, Result, Gefragt](QWidget* Modal) {
            if (Modal != Dialog->DlgForm())
                return false;
            if (Gefragt)
                *Gefragt = true;
            Dialog->DlgForm()->done(Result);
            return true;
        };
    }
    // Needs a layout with a second label, because the area's paint rectangle is read at once. The
    // field starts 20 units inside that rectangle on both axes and goes into the active layer of
    // label 2. The pointer is returned so that a test can see later which area the field belongs
    // to.
    TFeldFlaeche* AufEtikett2()
    {
        auto* F = new TFeldFlaeche();
        TLayoutBereich* B = Layout->GetLayoutEtikett2();
        F->SetBereich(B);
        F->SetPosX(B->PaintRect().X + 20);
        F->SetPosY(B->PaintRect().Y + 20);
        F->SetWidth(100);
        F->SetHeight(50);
        Layout->GetEtikett2()->Layers()->AktLayer()->AddFeld(F);
        return F;
    }
};

TEST_F(LayoutBlattDlgTest, PrintDateFollowsSourceAndOffsets)
{
    Verwende(Add({}));
    const struct
    {
        const char* Name;
        // 0 is today, 1 today plus the offsets, 2 the fixed date. The rows for 0 and 2 carry
        // offsets of 1 too, which must have no effect.
        int Quelle;
        int32_t T, W, M, J;
        // Reckoned from the frozen 31 January 2025. Row two: 8 days on is 8 February, a month and
        // a year later 8 March 2026. Row three: 31 February does not exist, so the day drops to
        // 28. Row four: 30 days back is 1 January 2025, a year back 1 January 2024.
        QDate Erwartet;
    } Cases[] = {
        {"today", 0, 1, 1, 1, 1, QDate(2025, 1, 31)},
        {"day, week, month and year", 1, 1, 1, 1, 1, QDate(2026, 3, 8)},
        {"a month clamps the day", 1, 0, 0, 1, 0, QDate(2025, 2, 28)},
        {"backwards", 1, -30, 0, 0, -1, QDate(2024, 1, 1)},
        {"fixed date", 2, 1, 1, 1, 1, QDate(2024, 12, 24)},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TDlgLayoutBlatt Dlg(Layout.get(), false);
        Dlg.DTPFestdatum->setDate(QDate(2024, 12, 24));
        Dlg.IITage->SetValue(C.T);
        Dlg.IIWochen->SetValue(C.W);
        Dlg.IIMonate->SetValue(C.M);
        Dlg.IIJahre->SetValue(C.J);
        (C.Quelle == 0   ? Dlg.RBDruDatTagesdatum
         : C.Quelle == 1 ? Dlg.RBDruDatOffset
                         : Dlg.RBDruDatFestDatum)
            ->setChecked(true);
        Dlg.ZeigeDruckDatum();
        EXPECT_EQ(DateOf(Dlg.AktDruckDatum()), C.Erwartet);
        EXPECT_EQ(Dlg.TxtAktDruDatum->text(), C.Erwartet.toString(QStringLiteral("dd.MM.yyyy")));
        // Each input panel is usable only while its own source is chosen; with today's date both
        // are disabled.
        EXPECT_EQ(Dlg.PnDruDatOffset->Enabled(), C.Quelle == 1);
        EXPECT_EQ(Dlg.PnDruDatFestDatum->Enabled(), C.Quelle == 2);
    }
}

TEST_F(LayoutBlattDlgTest, CounterThatNeverReachesItsEndAsks)
{
    Verwende(Add({}));
    // The question comes up where start and end are equal but the step is not 0: from 5 in steps
    // of 1 the counter has already left 5 after the first step. With step 0 it stays on 5, and
    // from 1 to 10 it arrives normally.
    const struct
    {
        int32_t Start, Schritt, Ende;
        bool Fragt;
    } Cases[] = {{5, 1, 5, true}, {5, 0, 5, false}, {1, 1, 10, false}, {10, -1, 10, true}};
    TDlgLayoutBlatt Dlg(Layout.get(), false);
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Start << " " << C.Schritt << " " << C.Ende);
        bool Gefragt = false;
        TAntworten A({Meldung(Dlg.DlgZaehler, KindModalResult(bkNo), &Gefragt)});
        // The arguments are start, end, step, while the table lists start, step, end. The answer
        // No makes the check return false; without a question it returns true.
        EXPECT_EQ(Dlg.ZaehlerPruefen(C.Start, C.Ende, C.Schritt, QStringLiteral("Zähler B")), !C.Fragt);
        EXPECT_EQ(Gefragt, C.Fragt);
    }

    // Answered No, the counter's tab is shown and the dialog stays open.
    Dlg.IIStartwert[2]->SetValue(5);
    Dlg.IISchrittweite[2]->SetValue(1);
    Dlg.IIEndwert[2]->SetValue(5);
    Dlg.show();
    bool Gefragt = false;
    TAntworten A({Meldung(Dlg.DlgZaehler, KindModalResult(bkNo), &Gefragt)});
    Dlg.BtnUebernehmenClick();
    EXPECT_TRUE(Gefragt);
    EXPECT_TRUE(Dlg.isVisible());
    // The third counter has index 2 in the input arrays and the same index among the tabs.
    EXPECT_EQ(Dlg.PCZaehler->currentIndex(), 2);
}

TEST_F(LayoutBlattDlgTest, TwoKindsToOneKindWithFieldsOnLabelTwo)
{
    TEtikettenBlatt* Zwei = Add({.Typ = etRechteck2, .Spalten = 2, .Reihen = 4, .EtiBreite = 700});
    TEtikettenBlatt* Eins = Add({});
    Favorit(QStringLiteral("Eins"), Eins);
    // 0: Esc, which must not answer with the second button.
    for (const int32_t Antwort : {3, 0, 1}) {
        SCOPED_TRACE(Antwort);
        Verwende(Zwei);
        ASSERT_NE(Layout->GetEtikett2(), nullptr);
        TFeldFlaeche* F = AufEtikett2();
        ASSERT_TRUE(Felder->FelderAufSeite(Layout->GetEtikett2()));
        TDlgLayoutBlatt Dlg(Layout.get(), false);
        // The list entry is hit by a real mouse click, which needs the dialog shown and, below,
        // the favourites tab in front.
        Dlg.show();
        const QString UndoVorher = Undo.GetUndoText();
        Dlg.PCEtikettenBlatt->setCurrentWidget(Dlg.TSFavoriten);
        ASSERT_TRUE(Klicke(Dlg.LBFavoriten, QStringLiteral("Eins")));
        ASSERT_EQ(Dlg.EtiBlatt(), Eins);
        bool Gefragt = false;
        TAntworten A({Antwort > 0 ? Meldung(Dlg.DlgEtikettenArt, Antwort, &Gefragt)
                                  : TAntworten::TSchritt([&Dlg, &Gefragt](QWidget* M) {
                                        if (M != Dlg.DlgEtikettenArt->DlgForm())
                                            return false;
                                        Gefragt = true;
                                        // The key is sent to the window instead of calling done(),
                                        // so the dialog's own handling of Esc decides the result.
                                        QTest::keyClick(M, Qt::Key_Escape);
                                        return true;
                                    })});
        Dlg.BtnUebernehmenClick();
        EXPECT_TRUE(Gefragt);
        if (Antwort != 1) {
            // "&Abbrechen": open, nothing moved.
            EXPECT_TRUE(Dlg.isVisible());
            EXPECT_EQ(F->Bereich(), Layout->GetLayoutEtikett2());
            EXPECT_EQ(Undo.GetUndoText(), UndoVorher);
            // The field is still on label 2 here, so the list is emptied before the next round
            // adds another.
            Felder->ClearList();
        } else {
            // Moved at once, before the dialog closes.
            EXPECT_EQ(F->Bereich(), Layout->GetLayoutEtikett1());
            // The undo text changes with the click alone; Uebernehmen is not called in this test.
            EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Objekte zu Etikett 1 verschoben"));
        }
    }
}

TEST_F(LayoutBlattDlgTest, FavouriteFollowsTheSheetChosenInTheMakerList)
{
    // A and C have favourites, B has none, so choosing B and then C shows the favourite being
    // dropped and found again.
    TEtikettenBlatt* A = Add({});
    TEtikettenBlatt* B = Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    TEtikettenBlatt* C = Add({.Spalten = 2, .Reihen = 5, .EtiBreite = 1050, .EtiHoehe = 570});
    Favorit(QStringLiteral("Erstes"), A);
    TFavoritenBlatt* FavC = Favorit(QStringLiteral("Drittes"), C);
    Verwende(A);
    {
        // The block closes the file before the dialog is built, so the complete entry is on disk
        // by then.
        QFile Ini(InstallationsDatei());
        ASSERT_TRUE(Ini.open(QIODevice::WriteOnly));
        Ini.write("[Hersteller]\nSalz=0a0b\nZugang=" +
                  HerstellerHash(QByteArray::fromHex("0a0b"), "geheim").toHex() + "\n");
    }
    SetHerstellerText(QStringLiteral("geheim"));
    TDlgLayoutBlatt Dlg(Layout.get(), false);
    Dlg.show();
    ASSERT_TRUE(Dlg.PCEtikettenBlatt->isTabVisible(2));
    EXPECT_EQ(Dlg.Favorit()->Blatt(), A);
    Dlg.PCEtikettenBlatt->setCurrentWidget(Dlg.TSListe);
    // There is one info box, and it moves to the tab that is in front.
    EXPECT_EQ(Dlg.GBInfos->parentWidget(), Dlg.TSListe);
    // setCurrentRow does not emit a click, so the handler is called by hand after it. The sheet is
    // recognised by the pointer stored under UserRole; a sheet missing from the list changes
    // nothing, and the check after the call then fails.
    const auto Waehle = [&Dlg](TEtikettenBlatt* Blatt) {
        for (int I = 0; I < Dlg.LBBlaetter->count(); ++I)
            if (Dlg.LBBlaetter->item(I)->data(Qt::UserRole).value<void*>() == Blatt) {
                Dlg.LBBlaetter->setCurrentRow(I);
                Dlg.LBBlaetterClick();
            }
    };
    Waehle(B);
    EXPECT_EQ(Dlg.EtiBlatt(), B);
    EXPECT_EQ(Dlg.Favorit(), nullptr);
    Waehle(C);
    EXPECT_EQ(Dlg.Favorit(), FavC);
    EXPECT_EQ(Dlg.TxtSpalten->text(), QStringLiteral("2"));
    // Sheet sizes are in tenths of a millimetre: 570 is shown as 57,00 mm.
    EXPECT_EQ(Dlg.TxtHoehe->text(), QStringLiteral("57,00 mm"));
}

TEST_F(LayoutBlattDlgTest, MainRoadToANewLayoutWithTheFavouriteDeclined)
{
    Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    // The default sheet is the one the wizard choices below lead to: 3 columns, 8 rows, labels of
    // 70 by 37 mm. The other two differ in columns and rows, and one of them in its shape as well.
    TEtikettenBlatt* Ziel = Add({});
    Add({.Typ = etKreis, .Spalten = 4, .Reihen = 6, .EtiBreite = 400, .EtiHoehe = 400});
    bool VorherGeleert = false;
    TDlgLayoutBlatt* Offen = nullptr;
    const auto Knopf = [](QWidget* W, const char* Name) {
        return W->findChild<QAbstractButton*>(QLatin1String(Name));
    };
    const auto Liste = [](QWidget* W, const char* Name) {
        return W->findChild<QListWidget*>(QString::fromUtf8(Name));
    };
    TAntworten A({
        [&](QWidget* M) {
            // Stays null for any other window, so the step keeps waiting. The later steps and the
            // timers use Offen, which is valid while Execute runs.
            Offen = dynamic_cast<TDlgLayoutBlatt*>(M);
            if (!Offen)
                return false;
            EXPECT_FALSE(Offen->BtnUebernehmen->isEnabled());
            // The click opens the wizard as another modal window and would not return until that
            // closes. Through the timer it happens after this step has reported itself done, so
            // the next step can answer the wizard.
            QTimer::singleShot(
                0, [&] { QTest::mouseClick(Knopf(Offen, "BtnEtiBlattAuswahl"), Qt::LeftButton); });
            return true;
        },
        [&](QWidget* M) {
            // Mouse clicks need an exposed window; until then the step reports false.
            if (M->objectName() != QStringLiteral("DlgEtiAssistent") || !QTest::qWaitForWindowExposed(M))
                return false;
            QTest::mouseClick(M->findChild<QAbstractButton*>(QStringLiteral("RBDINA4")), Qt::LeftButton);
            QTest::mouseClick(Knopf(M, "BtnWeiter"), Qt::LeftButton);
            EXPECT_TRUE(Klicke(Liste(M, "LBEtikettenTypen"),
                               QStringLiteral("rechteckige Form, alle Etiketten gleich")));
            QTest::mouseClick(Knopf(M, "BtnWeiter"), Qt::LeftButton);
            EXPECT_TRUE(Klicke(Liste(M, "LBSpalten"), QStringLiteral("3")));
            EXPECT_TRUE(Klicke(Liste(M, "LBReihen"), QStringLiteral("8")));
            QTest::mouseClick(Knopf(M, "BtnWeiter"), Qt::LeftButton);
            EXPECT_TRUE(Klicke(Liste(M, "LBEtikettenMaße"), QStringLiteral("B: 70,00 mm × H: 37,00 mm")));
            // The last click ends the wizard, so it too waits until the step has returned. M is
            // captured by value because the step's parameter no longer exists when the timer
            // fires.
            QTimer::singleShot(0, [M, Knopf] { QTest::mouseClick(Knopf(M, "BtnWeiter"), Qt::LeftButton); });
            return true;
        },
        [&](QWidget* M) {
            // Back from the wizard with its sheet.
            if (M != Offen || !Offen->EtiBlatt())
                return false;
            EXPECT_EQ(Offen->EtiBlatt(), Ziel);
            EXPECT_TRUE(Offen->BtnUebernehmen->isEnabled());
            QTimer::singleShot(0, [&] { QTest::mouseClick(Knopf(Offen, "BtnUebernehmen"), Qt::LeftButton); });
            return true;
        },
        [&](QWidget* M) {
            auto* Frage = dynamic_cast<TDlgForm*>(M);
            if (!Frage)
                return false;
            // The proposed name of the favourite is the sheet's own description. Closing with 0
            // declines the favourite, yet the sheet is still taken, as the empty pool and the new
            // layout show below.
            EXPECT_EQ(Frage->FEdit->text(), Ziel->Bezeichnung());
            Frage->done(0);
            return true;
        },
    });
    bool AnderesBlatt = false;
    // The callback must run before the layout gets the new sheet. VorherGeleert starts false, so
    // it ends true only if the callback ran while FEtikettenBlatt was not yet Ziel.
    const bool Ok = TDlgLayoutBlatt::Execute(Layout.get(), true, AnderesBlatt, nullptr,
                                             [&] { VorherGeleert = Layout->FEtikettenBlatt != Ziel; });
    EXPECT_TRUE(A.Fertig());
    ASSERT_TRUE(Ok);
    EXPECT_TRUE(VorherGeleert);
    EXPECT_TRUE(AnderesBlatt);
    EXPECT_EQ(Layout->FEtikettenBlatt, Ziel);
    EXPECT_EQ(FavoritenPool()->Count(), 0);
    // 700 tenths of a millimetre, the 70,00 mm picked in the wizard.
    EXPECT_EQ(Layout->GetLayoutEtikett1()->Breite(), 700);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
}

TEST_F(LayoutBlattDlgTest, ConfirmingWritesTheLayoutWithAnUndoStepAndPromotesTheFavourite)
{
    TEtikettenBlatt* A = Add({});
    TEtikettenBlatt* B = Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    Favorit(QStringLiteral("Zweites"), B);
    Favorit(QStringLiteral("Erstes"), A);
    // Puts the other favourite in front, so that "Erstes" in first place at the end can only come
    // from the confirmation.
    FavoritenPool()->MoveToFirst(FavoritenPool()->FindName(QStringLiteral("Zweites")));
    Verwende(A);
    Layout->FDruLinienFarbe = 0xFF112233;
    // Clears the changed flag left by the preparation, so that the flag found at the end stems
    // from confirming.
    TQorDocument::Current().SetGeaendert(false);
    TDlgLayoutBlatt Dlg(Layout.get(), false);
    Dlg.show();
    ASSERT_EQ(Dlg.Favorit(), FavoritenPool()->FindName(QStringLiteral("Erstes")));
    EXPECT_EQ(Dlg.CBFarbe->GetGPColor(), 0xFF112233u);
    Dlg.CBFarbe->SetGPColor(0xFF0000FF);
    Dlg.CBBlattKippen->setChecked(true);
    Dlg.IIAnzKopien->SetValue(3);
    // Counters are changed one value at a time: 0 gets a start, 1 an end and a step. Counter 0
    // must therefore keep its unlimited end.
    Dlg.IIStartwert[0]->SetValue(7);
    Dlg.IIEndwert[1]->SetValue(99);
    Dlg.IISchrittweite[1]->SetValue(2);
    Dlg.FIZugabe->SetValue(1.5);
    Dlg.RBDruDatOffset->setChecked(true);
    Dlg.IIWochen->SetValue(2);
    Dlg.BtnUebernehmenClick();
    // Uebernehmen follows only a dialog closed with Yes, so the test stops here if a check kept it
    // open.
    ASSERT_EQ(Dlg.result(), KindModalResult(bkYes));
    bool AnderesBlatt = false;
    Dlg.Uebernehmen(AnderesBlatt);
    // Same sheet, but tilted.
    EXPECT_TRUE(AnderesBlatt);
    EXPECT_EQ(Layout->FEtikettenBlatt, A);
    EXPECT_TRUE(Layout->FBlattKippen);
    EXPECT_EQ(Layout->FAnzKopien, 3);
    EXPECT_EQ(Layout->GetStartWert(0), 7);
    EXPECT_EQ(Layout->GetEndWert(0), TQorLayout::Unbegrenzt);
    EXPECT_EQ(Layout->GetEndWert(1), 99);
    EXPECT_EQ(Layout->GetSchrittweite(1), 2);
    // The input of 1.5 is stored ten times as large, in the layout's tenths.
    EXPECT_FLOAT_EQ(Layout->FFuellZugabe, 15);
    EXPECT_EQ(Layout->FDruDatQuelle, ddqOffset);
    EXPECT_EQ(Layout->FDruDatOffsetW, 2);
    EXPECT_EQ(Layout->FDruLinienFarbe, 0xFF0000FFu);
    // The start value also reaches the document's counters, not only the layout.
    EXPECT_EQ(DokumentZaehler()[0].StartWert, 7);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Angaben zum Etikettenblatt wurden verändert"));
    EXPECT_EQ(FavoritenPool()->Blatt(0)->Name(), QStringLiteral("Erstes"));
    EXPECT_EQ(FavoritenPool()->Count(), 2);
}

TEST_F(LayoutBlattDlgTest, NameInUseCancelledAddsNoFavourite)
{
    TEtikettenBlatt* A = Add({});
    TEtikettenBlatt* B = Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    Favorit(QStringLiteral("Erstes"), A);
    Verwende(A);
    TDlgLayoutBlatt Dlg(Layout.get(), false);
    Dlg.show();
    Dlg.PCEtikettenBlatt->setCurrentWidget(Dlg.TSListe);
    bool Gefragt = false;
    // Both answers are set up before the confirmation: first the name is entered, then the message
    // about the name is cancelled.
    TAntworten Antworten({
        [](QWidget* M) {
            auto* Frage = dynamic_cast<TDlgForm*>(M);
            if (!Frage)
                return false;
            // Differs from the existing "Erstes" only in case and outer blanks, and must still
            // count as the same name.
            Frage->FEdit->setText(QStringLiteral(" erstes "));
            Frage->done(1);
            return true;
        },
        Meldung(Dlg.DlgFavName, KindModalResult(bkCancel), &Gefragt),
    });
    // A sheet that is no favourite, as the wizard would show it.
    Dlg.LBBlaetter->clear();
    auto* Item = new QListWidgetItem(QStringLiteral("B"), Dlg.LBBlaetter);
    // The pointer is stored as void* because a QVariant returns it only under the exact type it
    // was stored with.
    Item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(B)));
    Dlg.LBBlaetter->setCurrentItem(Item);
    Dlg.LBBlaetterClick();
    ASSERT_EQ(Dlg.Favorit(), nullptr);
    Dlg.BtnUebernehmenClick();
    bool AnderesBlatt = false;
    Dlg.Uebernehmen(AnderesBlatt);
    EXPECT_TRUE(Antworten.Fertig());
    EXPECT_TRUE(Gefragt);
    EXPECT_TRUE(AnderesBlatt);
    // Cancelling the name gives up the favourite alone; the layout still changes to B.
    EXPECT_EQ(Layout->FEtikettenBlatt, B);
    EXPECT_EQ(FavoritenPool()->Count(), 1);
}

TEST_F(LayoutBlattDlgTest, CalendarDayBecomesTheFixedDate)
{
    Verwende(Add({}));
    TDlgLayoutBlatt Dlg(Layout.get(), false);
    Dlg.show();
    QTest::mouseClick(Dlg.RBDruDatFestDatum, Qt::LeftButton);
    ASSERT_TRUE(Dlg.PnDruDatFestDatum->Enabled());
    TAntworten A({[](QWidget* M) {
        auto* Popup = dynamic_cast<TDlgDatumMonat*>(M);
        if (!Popup)
            return false;
        Popup->MonthCalendar1->setSelectedDate(QDate(2025, 1, 14));
        // Selecting a date in code does not emit clicked, so the signal is sent by hand as a
        // user's click would.
        Q_EMIT Popup->MonthCalendar1->clicked(QDate(2025, 1, 14));
        return true;
    }});
    QTest::mouseClick(Dlg.BtnBeginnDate, Qt::LeftButton);
    EXPECT_TRUE(A.Fertig());
    EXPECT_EQ(Dlg.DTPFestdatum->date(), QDate(2025, 1, 14));
    EXPECT_EQ(Dlg.TxtAktDruDatum->text(), QStringLiteral("14.01.2025"));
    Dlg.BtnUebernehmenClick();
    // Starts as true so that the false below proves Uebernehmen wrote it: the sheet is the same
    // and only the date changed.
    bool AnderesBlatt = true;
    Dlg.Uebernehmen(AnderesBlatt);
    EXPECT_FALSE(AnderesBlatt);
    EXPECT_EQ(Layout->FDruDatQuelle, ddqFestDatum);
    EXPECT_EQ(DateOf(Layout->FDruDatFest), QDate(2025, 1, 14));
}

} // namespace

} // namespace LayoutBlattDlgTest
