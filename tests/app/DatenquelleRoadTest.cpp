// The data source through the main window: a new serial-print layout creates its own data file
// through the structure dialog, records are typed in the record editor opened from the text
// dialog and printed one per label; the sheet settings connect a CSV file through the wizard.
#include "SerialRoadSupport.h"

#include "document/EditHelper.h"
#include "document/QorDocument.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/CustomInput.h"
#include "printing/DlgDrucken.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_DQBearbeitenDlg.h"
#include "variables/ui/Qor_DQStrukturDlg.h"
#include "variables/ui/Qor_TextImportDlg.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

namespace DatenquelleRoadTest {

namespace {

using RoadSupport::ClickLater;
using RoadSupport::InkColumns;
using RoadSupport::TModalSteps;
using RoadSupport::PrintDone;
using SerialRoadSupport::SerialSheetStep;
using RoadSupport::WaitFor;

class DatenquelleRoad : public SerialRoadSupport::TSerialRoadFixture
{
protected:
    // Prints the layout with "Seriendruck:" to Pdf and rasterises the page at 254 dpi.
    QImage PrintSerial(const QString& Pdf)
    {
        NextSave = Pdf;
        bool Serie = false;
        TModalSteps Druck({
            [&](QWidget* M) {
                auto* D = dynamic_cast<TDlgDrucken*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                Serie = D->RBSeriendruck->isEnabled();
                if (Serie)
                    QTest::mouseClick(D->RBSeriendruck, Qt::LeftButton);
                ClickLater(D->BtnOK);
                return true;
            },
            RoadSupport::StartLabelStep(),
        });
        Main()->AcDateiDrucken->trigger();
        EXPECT_TRUE(WaitFor([&] { return PrintDone(Druck, Pdf); })) << Druck.Left();
        EXPECT_TRUE(Serie);
        return RoadSupport::RasterisePdf(Pdf, Pdf.left(Pdf.size() - 4));
    }
};

QTableWidgetItem* Row(QTableWidget* T, const QString& Name)
{
    for (int R = 0; R < T->rowCount(); ++R)
        if (T->item(R, 0) && T->item(R, 0)->text() == Name)
            return T->item(R, 0);
    return nullptr;
}

void ClickRow(QTableWidget* T, const QString& Name)
{
    QTableWidgetItem* I = Row(T, Name);
    ASSERT_NE(I, nullptr) << Name.toStdString();
    QTest::mouseClick(T->viewport(), Qt::LeftButton, {}, T->visualItemRect(I).center());
    EXPECT_EQ(T->currentItem(), I);
}

TEST_F(DatenquelleRoad, NewSourceRecordsTypedFromTheTextDialogPrintOnePerLabel)
{
    StartWithPdf();
    const QString Daten = Root + "adressen.txt";
    NextSave = Daten;
    // "Neue Datenquelle": the structure dialog with "Anrede" deleted, "Firma" added and moved up.
    Answers = {1};
    QStringList Namen;
    NewLayout(true, {[&](QWidget* M) {
                  auto* D = dynamic_cast<TDlgDQStruktur*>(M);
                  if (!D || !QTest::qWaitForWindowExposed(M))
                      return false;
                  ClickRow(D->SGFelder, QStringLiteral("Anrede"));
                  QTest::mouseClick(D->BtnFeldDel, Qt::LeftButton);
                  EXPECT_EQ(D->EdtFeldname->text(), QStringLiteral("Anrede"));
                  D->EdtFeldname->setFocus();
                  QTest::keyClick(D->EdtFeldname, Qt::Key_A, Qt::ControlModifier);
                  QTest::keyClicks(D->EdtFeldname, QStringLiteral("Firma"));
                  EXPECT_TRUE(D->BtnFeldAdd->isEnabled());
                  QTest::mouseClick(D->BtnFeldAdd, Qt::LeftButton);
                  ClickRow(D->SGFelder, QStringLiteral("Firma"));
                  QTest::mouseClick(D->BtnUp, Qt::LeftButton);
                  Namen = D->RowNames();
                  Grab(D, QStringLiteral("struktur"));
                  ClickLater(D->BtnOK);
                  return true;
              }});
    EXPECT_EQ(Messages, QStringList{QStringLiteral("DlgSerienDruckNeu")});
    const QStringList Erwartet = {"Vorname",      "Name", "Adresse", "Land",
                                  "Postleitzahl", "Ort",  "Firma",   "Grußformel"};
    EXPECT_EQ(Namen, Erwartet);
    ASSERT_EQ(SDInfo().FileType(), sdft_Data);
    ASSERT_EQ(SDInfo().FieldCount(), 8);
    EXPECT_EQ(SDInfo().FileName(), Daten);
    ASSERT_TRUE(QFileInfo(Daten).isFile());

    // The text dialog's serial page: the record editor through its button, three records typed,
    // Enter in the last edit starting the next; then »Name« from "Seriendruckfeld".
    const QStringList Werte = {"I", "WWW", "WWWWWWWWW"};
    QStringList Feldmenue;
    TFeldText* Text = DrawText([&](TDlgFeldText* D) {
        TFraObjText* F = SerialPage(D);
        EXPECT_TRUE(F->TBSDEdit()->isVisible());
        EXPECT_TRUE(F->TBSDEdit()->isEnabled());
        TModalSteps Editor({[&](QWidget* M) {
            auto* E = dynamic_cast<TDlgDQBearbeiten*>(M);
            if (!E || !QTest::qWaitForWindowExposed(M))
                return false;
            const auto& Edits = E->Edits();
            EXPECT_EQ(Edits.size(), 8u);
            if (Edits.size() != 8)
                return true;
            for (int32_t R = 0; R < 3; ++R) {
                Edits.front()->setFocus();
                for (size_t I = 0; I < Edits.size(); ++I) {
                    if (I == 1)
                        QTest::keyClicks(Edits[I], Werte[R]);
                    if (I == 5)
                        QTest::keyClicks(Edits[I], QStringLiteral("Ort %1").arg(R + 1));
                    if (R < 2 || I + 1 < Edits.size())
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                }
            }
            Grab(E, QStringLiteral("bearbeiten"));
            ClickLater(E->BtnSchliessen);
            return true;
        }});
        QTest::mouseClick(F->TBSDEdit(), Qt::LeftButton);
        EXPECT_TRUE(Editor.Done());
        Feldmenue = MenuTexts(F->PMFields());
        InsertSerialField(F, QStringLiteral("Name"));
        Grab(D, QStringLiteral("textdialog"));
    });
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Feldmenue, Erwartet);
    EXPECT_TRUE(Text->Seriendruck());
    EXPECT_EQ(Text->SDText(), QStringLiteral("»Name«"));
    ASSERT_EQ(SDInfo().RecordCount(), 3);
    for (int32_t R = 0; R < 3; ++R)
        EXPECT_EQ(SDInfo().GetValues(QStringLiteral("»Name«/»Ort«"), R),
                  Werte[R] + QStringLiteral("/Ort %1").arg(R + 1));
    // The file holds the names line and the three records.
    {
        QFile F(Daten);
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        EXPECT_EQ(F.readAll().count("\r\n"), 4);
    }

    // Printed with "Seriendruck:": label k shows record k, wider from record to record, label 4 empty.
    const QImage Seite = PrintSerial(Root + "serie.pdf");
    ASSERT_FALSE(Seite.isNull());
    Grab(Main(), QStringLiteral("hauptfenster"));
    Grab(Seite, QStringLiteral("seite"));
    const std::vector<int32_t> Ink = LabelInk(Seite, 4);
    EXPECT_GT(Ink[0], 0);
    EXPECT_GT(Ink[1], 2 * Ink[0]);
    EXPECT_GT(Ink[2], 2 * Ink[1]);
    EXPECT_EQ(Ink[3], 0);
}

TEST_F(DatenquelleRoad, SheetSettingsConnectACsvThroughTheWizard)
{
    StartWithPdf();
    const QString Csv = Root + "daten/kunden.csv";
    QDir().mkpath(Root + "daten");
    {
        QFile F(Csv);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("Name,Ort,PLZ\r\n\"Müller, Jörg\",Köln,50667\r\n\"Weiß "
                "\"\"Karl\"\"\",Bonn,53111\r\nI,Ulm,89073\r\n");
    }
    // A layout of same contents first; the sheet settings then turn it to serial printing.
    NewLayout(false);
    QStringList Gewaehlt;
    Main()->SetOpenChooser([&](const QString& Folder, QString& FileName) {
        Gewaehlt << Folder;
        FileName = Csv;
        return true;
    });
    TQorDocument::Current().SetGeaendert(false);
    Messages.clear();
    Answers = {0};
    int32_t Seiten = 0;
    TModalSteps Steps({
        SerialSheetStep(),
        [&](QWidget* M) {
            auto* W = dynamic_cast<TFrmTextImport*>(M);
            if (!W || !QTest::qWaitForWindowExposed(M))
                return false;
            // A comma inside quotes: nothing is preselected; the user picks the format, the
            // separator and the qualifier.
            EXPECT_FALSE(W->BtnWeiter->isEnabled());
            QTest::mouseClick(W->RBTrennzeichen, Qt::LeftButton);
            for (int32_t Page : {0, 2, 3}) {
                EXPECT_EQ(W->CurrentPage(), Page);
                if (Page == 2) {
                    // on the indicators: a radio button takes clicks on its indicator and text only
                    for (QRadioButton* B : {W->RBKomma, W->RBDoppelte})
                        QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(8, B->height() / 2));
                    EXPECT_TRUE(W->RBKomma->isChecked());
                }
                Grab(W, QStringLiteral("wizard%1").arg(Page));
                ++Seiten;
                if (Page < 3)
                    QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            }
            EXPECT_EQ(W->FieldNames(), (QStringList{"Name", "Ort", "PLZ"}));
            ClickLater(W->BtnWeiter);
            return true;
        },
    });
    Main()->AcLayoutBlatt->trigger();
    ASSERT_TRUE(WaitFor([&] { return Steps.Done(); })) << Steps.Left() << " steps left";
    EXPECT_EQ(Seiten, 3);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("DlgSerienDruckNeu")});
    EXPECT_EQ(Gewaehlt, QStringList{Root});
    EXPECT_EQ(SDInfo().FileName(), Csv);
    EXPECT_EQ(SDInfo().FileType(), sdft_Text);
    ASSERT_EQ(SDInfo().RecordCount(), 3);
    EXPECT_EQ(SDInfo().GetValues(QStringLiteral("»Name«|»Ort«"), 1), QStringLiteral("Weiß \"Karl\"|Bonn"));
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(QDir(ProgOptionen().OldDataPath).absolutePath(), QDir(Root + "daten").absolutePath());

    // The text dialog lists the file's names in file order under "Seriendruckfeld".
    QStringList Feldmenue;
    ASSERT_NE(DrawText([&](TDlgFeldText* D) { Feldmenue = MenuTexts(SerialPage(D)->PMFields()); }), nullptr);
    EXPECT_EQ(Feldmenue, (QStringList{"Name", "Ort", "PLZ"}));
}

// A CSV of 100,000 records: the window keeps painting while the file is read and while the wizard's
// records are taken over, a progress window naming the step when it takes a while.
TEST_F(DatenquelleRoad, AHundredThousandRecordsImportWithoutStoppingTheWindow)
{
    StartWithPdf();
    const QString Csv = Root + "daten/gross.csv";
    QDir().mkpath(Root + "daten");
    {
        QFile F(Csv);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        QByteArray Bytes = "Name,Ort,PLZ\r\n";
        for (int I = 0; I < 100000; ++I)
            Bytes += "Kunde " + QByteArray::number(I) + ",Köln," + QByteArray::number(50000 + I % 1000) + "\r\n";
        F.write(Bytes);
    }
    NewLayout(false);
    Main()->SetOpenChooser([&](const QString&, QString& FileName) {
        FileName = Csv;
        return true;
    });
    Messages.clear();
    Answers = {0};
    // the longest the main thread went without running its timers, outside the wizard's own pages
    QElapsedTimer Uhr;
    qint64 Zuletzt = 0, Laengste = 0;
    bool ImAssistenten = false;
    QStringList Fortschritt;
    QTimer Takt;
    Takt.setInterval(5);
    QObject::connect(&Takt, &QTimer::timeout, [&] {
        const qint64 Jetzt = Uhr.elapsed();
        if (!ImAssistenten)
            Laengste = std::max(Laengste, Jetzt - Zuletzt);
        Zuletzt = Jetzt;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* P = qobject_cast<QProgressDialog*>(W); P && P->isVisible() && !Fortschritt.contains(P->labelText()))
                Fortschritt << P->labelText();
    });
    TModalSteps Steps({
        SerialSheetStep(),
        [&](QWidget* M) {
            auto* W = dynamic_cast<TFrmTextImport*>(M);
            if (!W || !QTest::qWaitForWindowExposed(M))
                return false;
            ImAssistenten = true;
            QTest::mouseClick(W->RBTrennzeichen, Qt::LeftButton);
            QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            QTest::mouseClick(W->RBKomma, Qt::LeftButton, {}, QPoint(8, W->RBKomma->height() / 2));
            QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            EXPECT_EQ(W->FieldNames(), (QStringList{"Name", "Ort", "PLZ"}));
            // from the click on "Fertig stellen" on
            QTimer::singleShot(0, [&] {
                Zuletzt = Uhr.elapsed();
                ImAssistenten = false;
            });
            ClickLater(W->BtnWeiter);
            return true;
        },
    });
    Uhr.start();
    Takt.start();
    Main()->AcLayoutBlatt->trigger();
    ASSERT_TRUE(WaitFor([&] { return Steps.Done(); })) << Steps.Left() << " steps left";
    const qint64 Gesamt = Uhr.elapsed();
    Takt.stop();
    ASSERT_EQ(SDInfo().RecordCount(), 100000);
    EXPECT_EQ(SDInfo().GetValues(QStringLiteral("»Name«|»PLZ«"), 99999), QStringLiteral("Kunde 99999|50999"));
    EXPECT_LT(Laengste, 250) << "of " << Gesamt << " ms";
    // a step that takes longer than the progress window waits shows it
    if (Gesamt > 2000) {
        EXPECT_FALSE(Fortschritt.isEmpty());
    }
    for (const QString& F : Fortschritt)
        EXPECT_TRUE(F == QStringLiteral("Die Datei wird gelesen …") ||
                    F == QStringLiteral("Die Datensätze werden übernommen …"))
            << F.toStdString();
    TQorDocument::Current().SetGeaendert(false);
}

// A quoted CSV value over two lines, connected through the wizard with ";" and double quotes, is
// one record and prints on its label as two lines; a quote that never closes leaves its lines
// split as lines and the status line says where it opened.
TEST_F(DatenquelleRoad, AQuotedValueOverTwoLinesPrintsAsTwoLines)
{
    StartWithPdf();
    QDir().mkpath(Root + "daten");
    QStringList Vorschau;
    // the first through the sheet settings turned to serial printing, later ones through
    // "Vorhandene Datenquelle verwenden"
    const auto Connect = [&](const QString& Csv, const QByteArray& Bytes, bool First) {
        {
            QFile F(Csv);
            ASSERT_TRUE(F.open(QIODevice::WriteOnly));
            F.write(Bytes);
        }
        Main()->SetOpenChooser([Csv](const QString&, QString& FileName) {
            FileName = Csv;
            return true;
        });
        Messages.clear();
        Answers = {0};
        std::deque<TModalSteps::TStep> Schritte;
        if (First)
            Schritte.push_back(SerialSheetStep());
        Schritte.push_back([&](QWidget* M) {
                auto* W = dynamic_cast<TFrmTextImport*>(M);
                if (!W || !QTest::qWaitForWindowExposed(M))
                    return false;
                QTest::mouseClick(W->RBTrennzeichen, Qt::LeftButton);
                QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
                EXPECT_EQ(W->CurrentPage(), 2);
                for (QRadioButton* B : {W->RBSemikolon, W->RBDoppelte})
                    QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(8, B->height() / 2));
                // the preview's rows: the names, then each record
                Vorschau.clear();
                const QAbstractItemModel* Modell = W->SGTrenner->model();
                for (int R = 0; R < Modell->rowCount(); ++R)
                    Vorschau << Modell->index(R, 0).data().toString() + QLatin1Char('|') +
                                    Modell->index(R, 1).data().toString();
                QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
                EXPECT_EQ(W->CurrentPage(), 3);
                ClickLater(W->BtnWeiter);
                return true;
            });
        TModalSteps Steps(std::move(Schritte));
        (First ? Main()->AcLayoutBlatt : Main()->AcSDQuelleVorhanden)->trigger();
        ASSERT_TRUE(WaitFor([&] { return Steps.Done(); })) << Steps.Left() << " steps left";
        EXPECT_EQ(SDInfo().FileName(), Csv);
    };

    NewLayout(false);
    SetHintLineText(QString());
    Connect(Root + "daten/mehrzeilig.csv", "Name;Anschrift\r\n\"Schulz\";\"Zeile 1\r\nZeile 2\"\r\n", true);
    ASSERT_EQ(SDInfo().RecordCount(), 1);
    EXPECT_EQ(SDInfo().GetValues(QStringLiteral("»Name«|»Anschrift«"), 0), QStringLiteral("Schulz|Zeile 1\r\nZeile 2"));
    EXPECT_TRUE(HintLineText.isEmpty()) << HintLineText.toStdString();
    EXPECT_EQ(Vorschau, (QStringList{"Name|Anschrift", QStringLiteral("Schulz|Zeile 1 \u21B5 Zeile 2")}));

    TFeldText* Text = DrawText([&](TDlgFeldText* D) {
        TFraObjText* F = SerialPage(D);
        InsertSerialField(F, QStringLiteral("Anschrift"));
    });
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->SDText(), QStringLiteral("»Anschrift«"));

    const QString Pdf = Root + "mehrzeilig.pdf";
    const QImage Seite = PrintSerial(Pdf);
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, QStringLiteral("mehrzeilig"));
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    ASSERT_TRUE(P.waitForFinished(60000));
    QStringList Zeilen;
    for (const QString& Z : QString::fromUtf8(P.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!Z.trimmed().isEmpty())
            Zeilen << Z.trimmed();
    EXPECT_EQ(Zeilen, (QStringList{"Zeile 1", "Zeile 2"}));

    // a quote opened in line 3 that never closes
    Connect(Root + "daten/offen.csv", "Name;Anschrift\r\nMeier;Bonn\r\n\"Schulz;Ulm\r\nKraus;Jena\r\n", false);
    ASSERT_EQ(SDInfo().RecordCount(), 3);
    EXPECT_EQ(Vorschau, (QStringList{"Name|Anschrift", "Meier|Bonn", "Schulz;Ulm|", "Kraus|Jena"}));
    EXPECT_EQ(SDInfo().GetValues(QStringLiteral("»Name«|»Anschrift«"), 1), QStringLiteral("Schulz;Ulm|"));
    EXPECT_EQ(SDInfo().GetValues(QStringLiteral("»Name«|»Anschrift«"), 2), QStringLiteral("Kraus|Jena"));
    EXPECT_EQ(HintLineText, QStringLiteral("Der mit \" begonnene Text in Zeile 3 wird nicht geschlossen; "
                                           "die Zeilen ab dort wurden jede für sich gelesen."));
}

// The data-source question offers its three answers and no "OK" beside them.
TEST_F(DatenquelleRoad, TheSourceQuestionShowsItsOwnButtonsOnly)
{
    StartWithPdf();
    Main()->SetDialogHook([](const QString&, const QStringList&) { return -1; });
    QStringList Texte;
    TModalSteps Steps({[&](QWidget* M) {
        if (!QTest::qWaitForWindowExposed(M))
            return false;
        QAbstractButton* Neu = nullptr;
        for (QAbstractButton* B : M->findChildren<QAbstractButton*>()) {
            Texte << B->text();
            if (B->text() == QStringLiteral("Neue Datenquelle"))
                Neu = B;
        }
        EXPECT_NE(Neu, nullptr);
        if (Neu)
            ClickLater(Neu);
        return true;
    }});
    EXPECT_EQ(Main()->ShowMessage(QStringLiteral("DlgSerienDruckNeu")), 1);
    EXPECT_TRUE(Steps.Done());
    EXPECT_EQ(Texte, (QStringList{"Vorhandene Datenquelle", "Neue Datenquelle", "Im Moment nicht"}));
}

} // namespace

} // namespace DatenquelleRoadTest
