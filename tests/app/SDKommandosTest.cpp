// The serial-print commands of the main window: their enabling, the record input, the file
// display, printing all passing records and disconnecting.
#include "MainWindowSupport.h"

#include "app/DruckSchleife.h"

#include "foundation/ProgGlobals.h"
#include "foundation/widgets/CustomInput.h"
#include "controls/InfoLabel.h"
#include "controls/InputGrid.h"
#include "foundation/DynStringTabs.h"
#include "foundation/widgets/ImageButtons.h"
#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "variables/ui/Pager.h"
#include "variables/ui/Qor_DQListeDlg.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

namespace SDKommandosTest {

namespace {

// SDInfo() returns state shared with the window under test, so the constructor clears source,
// settings, file type and name; otherwise a filter or file from one test could reach the next.
class SDKommandos : public MainWindowFixture
{
protected:
    SDKommandos()
    {
        TSeriendruckInfo& sd = SDInfo();
        sd.Trennen();
        sd.SetDefault();
        sd.SetFileType(sdft_None);
        sd.SetFileName(QString());
    }

    // A source of Records records of Name, Ort, PLZ; Ort is "B…" for every third record.
    static void Source(int32_t Records, SD_FileType Type = sdft_Text,
                       const QString& File = QStringLiteral("/x/d.csv"))
    {
        TSeriendruckInfo& sd = SDInfo();
        // The order fixes the column numbers used below and in FilterOrt: 0 Name, 1 Ort, 2 PLZ.
        sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("PLZ")});
        sd.SetFileType(Type);
        sd.SetFileName(File);
        for (int32_t r = 0; r < Records; ++r) {
            sd.Append();
            sd.SetFieldValue(r, 0, QStringLiteral("N%1").arg(r));
            // Records 0, 3, 6 and so on are in Bonn, so a filter on "B" passes 4 of 10, 2 of 6 and
            // 20 of 60 records.
            sd.SetFieldValue(r, 1, r % 3 == 0 ? QStringLiteral("Bonn") : QStringLiteral("Ulm"));
            sd.SetFieldValue(r, 2, QString::number(r));
        }
        // The filtered list can only be built once the records exist, and the position comes last
        // because it is an index into that list.
        sd.SetRecordNo(0);
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
    }
    static void FilterOrt(const QString& Value, SD_CompType Type = sdct_SW)
    {
        TSeriendruckInfo& sd = SDInfo();
        // The first 1 is the condition, as in the two calls below; the second is the column Ort,
        // counted from 0.
        sd.SetCompFldIdx(1, 1);
        sd.SetCompType(1, Type);
        sd.SetCompValue(1, Value);
        sd.SetUseFilter(true);
        // The condition takes effect on the list here; the position goes back to 0 because the old
        // one may lie beyond the shorter list.
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
    }
};

TEST_F(SDKommandos, EnablingFollowsTheSource)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Setup;
        // Some flags stand for several commands: Optionen also for edit mode and disconnecting,
        // First for first and previous, Next for next and last.
        bool Bearbeiten, Liste, Navigation, UseFilter, Optionen, First, Next;
        const char* Datei;
        const char* Hint;
    };
    const Case cases[] = {
        {"no fields", [] {}, false, false, false, false, false, false, false, "(Keine ausgewählt)", ""},
        {"fields without records", [] { Source(0, sdft_Data); }, true, false, false, false, true, false,
         false, "/x/d.csv", "Max: 0"},
        {"a filter no record passes",
         [] {
             // No town begins with "Z", so 0 of 10 records pass. Navigation goes, but the filter
             // switch and the options stay enabled, so the filter can still be changed.
             Source(10);
             FilterOrt(QStringLiteral("Z"));
         },
         false, false, false, true, true, false, false, "/x/d.csv", "Max: 0 [10]"},
        {"first of ten", [] { Source(10); }, false, true, true, false, true, false, true, "/x/d.csv",
         "Max: 10"},
        {"last of ten",
         [] {
             Source(10);
             // Index 9 is the tenth record, so only the backward moves are left.
             SDInfo().SetFilteredNo(9);
         },
         false, true, true, false, true, true, false, "/x/d.csv", "Max: 10"},
        {"filter on, 4 of 10",
         [] {
             Source(10);
             FilterOrt(QStringLiteral("B"));
         },
         false, true, true, true, true, false, true, "/x/d.csv", "Max: 4 [10]"},
        {"disconnected keeps no name on show",
         [] {
             Source(3);
             SDInfo().Trennen();
         },
         false, false, false, false, false, false, false, "(Keine ausgewählt)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each row starts from a disconnected source. The filter must be switched off here because
        // Source() does not do it: a "Z" filter still active would leave "first of ten" without
        // records.
        SDInfo().Trennen();
        SDInfo().SetFileName(QString());
        SDInfo().SetUseFilter(false);
        SDInfo().SetFilteredNo(0);
        c.Setup();
        // Setup changes the data directly, so the commands and texts are brought up to date here
        // before they are checked.
        Main->CheckSDItems();
        // Only the row with an sdft_Data source expects editing to be enabled; the rows with text
        // sources do not.
        EXPECT_EQ(Main->AcSDBearbeiten->isEnabled(), c.Bearbeiten);
        // the list dialog has not landed: its hidden command stays disabled
        EXPECT_EQ(Main->AcSDListe->isEnabled(), c.Liste && Main->AcSDListe->isVisible());
        EXPECT_EQ(Main->TBSerDruck2->isEnabled(), c.Navigation);
        EXPECT_EQ(Main->AcSDUseFilter->isEnabled(), c.UseFilter);
        for (QAction* A : {Main->AcSDOptionen, Main->AcSDEditModus, Main->ACSDTrennen})
            EXPECT_EQ(A->isEnabled(), c.Optionen) << A->objectName().toStdString();
        // Choosing a source must be possible in every row, with or without one connected.
        EXPECT_TRUE(Main->AcSDQuelleNeu->isEnabled());
        EXPECT_TRUE(Main->AcSDQuelleVorhanden->isEnabled());
        EXPECT_EQ(Main->AcSDFirst->isEnabled(), c.First);
        EXPECT_EQ(Main->AcSDPrev->isEnabled(), c.First);
        EXPECT_EQ(Main->AcSDNext->isEnabled(), c.Next);
        EXPECT_EQ(Main->AcSDLast->isEnabled(), c.Next);
        EXPECT_EQ(Main->TxtSerDruckDatei->text(), QString::fromUtf8(c.Datei));
        EXPECT_EQ(Main->IISDRecNo->toolTip(), QString::fromUtf8(c.Hint));
    }
    // the hint line turns the record input's hint into a sentence
    SDInfo().Trennen();
    Source(10);
    FilterOrt(QStringLiteral("B"));
    Main->CheckSDItems();
    Main->ApplicationEvents1Hint(Main->IISDRecNo->toolTip());
    EXPECT_EQ(CurrentHint, QStringLiteral("Anzahl der gefilterten Datensätze: 4 [Gesamt: 10]"));
    // The window is not updated after this switch, so the plain form of the hint is passed by hand
    // instead of being read from the input.
    SDInfo().SetUseFilter(false);
    Main->ApplicationEvents1Hint(QStringLiteral("Max: 10"));
    EXPECT_EQ(CurrentHint, QStringLiteral("Anzahl der gesamt Datensätze: 10"));
}

TEST_F(SDKommandos, RecordInputAndMovesStayInsideTheFilteredList)
{
    Source(3);
    Main->CheckSDItems();
    // The input counts from 1, the filtered list from 0. With three records, 99 is cut to 3 when
    // the input is left, which is index 2.
    Main->IISDRecNo->SetValue(99);
    Main->IISDRecNoExit();
    EXPECT_EQ(SDInfo().GetFilteredNo(), 2);
    EXPECT_EQ(Main->IISDRecNo->Value(), 3);
    Main->AcSDFirst->trigger();
    EXPECT_EQ(SDInfo().GetFilteredNo(), 0);
    EXPECT_FALSE(Main->AcSDPrev->isEnabled());
    // From index 0 the moves go to 1, then to the last, 2, then back to 1; the input shows 2 and 3
    // for the first two.
    Main->AcSDNext->trigger();
    EXPECT_EQ(Main->IISDRecNo->Value(), 2);
    Main->AcSDLast->trigger();
    EXPECT_EQ(Main->IISDRecNo->Value(), 3);
    EXPECT_FALSE(Main->AcSDNext->isEnabled());
    Main->AcSDPrev->trigger();
    EXPECT_EQ(SDInfo().GetFilteredNo(), 1);
    // the edit mode: checked shows the values
    Main->AcSDEditModus->trigger();
    // Compared with the action's own check mark, so the test does not depend on the mode it starts
    // in.
    EXPECT_EQ(SDInfo().EditMode(), !Main->AcSDEditModus->isChecked());
}

TEST_F(SDKommandos, PrintOutputTakesEveryPassingRecord)
{
    UseSheet(Sheet(700, 370));
    Layout()->FDruckArt = daSeriendruck;
    // no passing record: the message and no document
    Source(6);
    FilterOrt(QStringLiteral("Z"));
    Main->CheckSDItems();
    Main->AcSDDruckenExecute();
    EXPECT_EQ(DialogNamen(), std::vector<QString>{QStringLiteral("MsgLeererDruck")});
    EXPECT_TRUE(Drucker->Documents().empty());

    // a range an earlier print dialog left does not limit it
    FilterOrt(QStringLiteral("B"));
    // If this range were applied, the run would paint one label instead of the two expected below.
    Main->Document()->DruckEinstellungen().ErsterSatz = 1;
    Main->Document()->DruckEinstellungen().LetzterSatz = 1;
    // Answers the question for the start label without a dialog: position 0, and go on.
    DruckDienste().DruckStart = [](TEtikettenBlatt*, int32_t& Start) {
        Start = 0;
        return true;
    };
    std::vector<int32_t> Saetze;
    // Takes the place of the label painting and only notes which record each label is for.
    DruckDienste().DrawEtikett = [&](TMyGraphics* G, TLayoutBereich*, TEtikettenTyp, const TEtikettenInfo&,
                                     int32_t, int32_t, const TGPRectF&, const TGPRectF&) {
        // the record the label is painted for
        const int32_t Satz = G->PaintContext().Satz;
        // Satz is a position in the filtered list, and a negative one means the current position.
        // GetFiltered turns it into the record number: with the "B" filter, 0 gives record 0 and 1
        // gives record 3.
        Saetze.push_back(SDInfo().GetFiltered(Satz >= 0 ? Satz : SDInfo().GetFilteredNo()));
    };
    Main->CheckSDItems();
    Main->AcSDDruckenExecute();
    // The painting hook holds a reference to the local Saetze, so it must be removed before the
    // test ends; a later print would otherwise write to a dead object.
    DruckDienste().DrawEtikett = nullptr;
    DruckDienste().DruckStart = nullptr;
    EXPECT_EQ(Drucker->Documents().size(), 1u);
    EXPECT_EQ(Saetze, (std::vector<int32_t>{0, 3}));
}

TEST_F(SDKommandos, DisconnectAsksAndLeavesTheFile)
{
    const QString Datei = Dir.filePath(QStringLiteral("daten.txt"));
    {
        // The enclosing block closes the file, so its content is on disk before it is read back.
        QFile F(Datei);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("Name\tOrt\r\nA\tB\r\n");
    }
    const auto Bytes = [&] {
        QFile F(Datei);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    };
    const QByteArray Vorher = Bytes();
    TSeriendruckInfo& sd = SDInfo();
    // The field names match the header line of the file, and they are set up before LoadValues()
    // reads the records.
    sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
    sd.SetFileName(Datei);
    ASSERT_TRUE(sd.LoadValues());
    Main->CheckSDItems();
    // Clears the changed mark, so that a mark found later can only come from disconnecting.
    TQorDocument::Current().SetGeaendert(false);

    // Answer 1 declines: both fields stay and the document is not marked as changed. Answer 0
    // below confirms.
    Antworten = {1};
    Main->ACSDTrennen->trigger();
    EXPECT_EQ(sd.FieldCount(), 2);
    EXPECT_FALSE(TQorDocument::Current().Geaendert());

    Antworten = {0};
    Main->ACSDTrennen->trigger();
    EXPECT_EQ(Dialoge.back().first, QStringLiteral("DlgDQTrennen"));
    EXPECT_EQ(Dialoge.back().second, QStringList{Datei});
    EXPECT_EQ(sd.FieldCount(), 0);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(Main->TxtSerDruckDatei->text(), QStringLiteral("(Keine ausgewählt)"));
    // Disconnecting drops the fields from memory only; the data file keeps its bytes.
    EXPECT_EQ(Bytes(), Vorher);
}

TEST_F(SDKommandos, MenuHasThePartsOrderAndOnlyTheListHidden)
{
    QStringList Texte;
    // Separators are written as "-", so the comparison covers the grouping as well as the order of
    // the commands.
    for (QAction* A : Main->MISeriendruck->actions())
        Texte << (A->isSeparator() ? QStringLiteral("-") : A->text());
    EXPECT_EQ(Texte, (QStringList{"&Neue Datenquelle anlegen", "&Vorhandene Datenquelle verwenden",
                                  "&Datenquelle bearbeiten", "Als Liste anzeigen...", "&Abfrage-Optionen",
                                  "&Druckausgabe", "-", "&Seriendruck-Vorschau", "&Erster Datensatz",
                                  "&Vorheriger Datensatz", "&Nächster Datensatz", "&Letzter Datensatz", "-",
                                  "Filter verwenden", "Nur ausgewählte Datensätze", "-",
                                  "&Von Datenquelle trennen"}));
    for (QAction* A : Main->MISeriendruck->actions())
        EXPECT_TRUE(A->isVisible()) << A->text().toStdString();
    EXPECT_TRUE(Main->MISeriendruck->menuAction()->isVisible());
}

// The record list from "Als Liste anzeigen...": pages of 25 numbered on, page 2 unticked, the
// filter switched there; after closing only the ticked records remain with the selection on.
TEST_F(SDKommandos, RecordListPagesAndTicksReachTheFilteredList)
{
    Source(60);
    FilterOrt(QStringLiteral("B"));
    TSeriendruckInfo& sd = SDInfo();
    // The condition on Ort stays stored while the filter is off, which lets the dialog's button
    // switch it on later.
    sd.SetUseFilter(false);
    sd.SetUseSelected(true);
    Main->CheckSDItems();
    ASSERT_TRUE(Main->AcSDListe->isVisible());
    ASSERT_TRUE(Main->AcSDListe->isEnabled());
    // Nothing is unticked yet, so the command is disabled; at the end, with 25 records unticked,
    // it must be enabled.
    EXPECT_FALSE(Main->AcSDUseSelected->isEnabled());
    const bool EditMode = sd.EditMode();
    bool Seen = false;
    QTimer Timer;
    Timer.setInterval(5);
    // The list dialog is modal and trigger() returns only after it closes, so the steps run from a
    // timer that polls until the dialog is the active modal window.
    QObject::connect(&Timer, &QTimer::timeout, [&] {
        auto* D = dynamic_cast<TDlgDQListe*>(QApplication::activeModalWidget());
        if (!D || Seen)
            return;
        // Set before the steps, since clicks can process events and let the timer fire again in
        // the middle of them.
        Seen = true;
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Seriendruck: /x/d.csv"));
        // 60 records make two pages of 25 and a last one of 10.
        EXPECT_EQ(D->Pages(), 3);
        EXPECT_EQ(D->LastPageRows(), 10);
        EXPECT_EQ(D->IGListe->RowCount(), 25);
        // Page index 1 is the second page: rows 26 to 50, which are records 25 to 49.
        D->Pager->SetPageIndex(1);
        EXPECT_EQ(D->IGListe->RowCount(), 25);
        EXPECT_EQ(D->IGListe->TopRowNo(), 26);
        EXPECT_EQ(static_cast<TDynStringRow*>(D->IGListe->Item(0))->Col(0), QStringLiteral("N25"));
        // Unticks the page on show, records 25 to 49, and no others.
        D->BtnListeAbwaehlen->Click();
        D->Pager->SetPageIndex(2);
        EXPECT_EQ(D->IGListe->RowCount(), 10);
        // The filter on and off again: all records pass.
        QTest::mouseClick(D->BtnUseFilter, Qt::LeftButton);
        // All 20 Bonn records count, including the 8 unticked on page 2 (27, 30, up to 48): this
        // number follows the filter, not the ticks.
        EXPECT_EQ(D->TxtGefiltert->Value(), 20);
        QTest::mouseClick(D->BtnUseFilter, Qt::LeftButton);
        EXPECT_EQ(D->TxtGefiltert->Value(), D->TxtGesAnzahl->Value());
        EXPECT_EQ(D->TxtGesAnzahl->Value(), 60);
        // Columns as wide as their caption at least, never over 200.
        QFont Bold = D->IGListe->font();
        Bold.setBold(true);
        for (int32_t I = 1; I < D->IGListe->Columns().Count(); ++I) {
            const int32_t W = D->IGListe->Columns()[I]->Width();
            EXPECT_GE(W, QFontMetrics(Bold).horizontalAdvance(D->IGListe->Columns()[I]->Caption()));
            EXPECT_LE(W, 200);
        }
        // The checks above use EXPECT so that this line is reached even when one fails; an early
        // return would leave the dialog open and trigger() waiting.
        D->BtnClose->Click();
    });
    Timer.start();
    Main->AcSDListe->trigger();
    Timer.stop();
    ASSERT_TRUE(Seen);
    EXPECT_TRUE(sd.UseSelected());
    EXPECT_EQ(sd.EditMode(), EditMode);
    // 60 records less the 25 unticked ones; the loop below makes sure that the missing ones are
    // exactly 25 to 49.
    EXPECT_EQ(sd.FilteredCount(), 35);
    for (int32_t I = 0; I < sd.FilteredCount(); ++I) {
        const int32_t R = sd.GetFiltered(I);
        EXPECT_TRUE(R < 25 || R >= 50) << R;
    }
    EXPECT_TRUE(Main->AcSDUseSelected->isEnabled());
}

} // namespace

} // namespace SDKommandosTest
