// Serial prints one after another in one window: each prints every record once, in order, and
// warns of the bad codes each time.
#include "SerialFileSupport.h"
#include "SerialRoadSupport.h"

#include "barcodes/Qor_FeldStrichcode.h"
#include "variables/Seriendruck.h"

#include <QtCore/QProcess>

namespace PrintRunsMainTest {

namespace {

using RoadSupport::ClickLater;
using RoadSupport::PrintDone;
using RoadSupport::TModalSteps;
using RoadSupport::WaitFor;

// Record I of the 30 (from 0): a name found once in a text layer, an EAN of twelve digits for
// every third record.
QString Name(int32_t I)
{
    return QStringLiteral("Kunde%1x").arg(I + 1, 2, 10, QLatin1Char('0'));
}

QString PdfText(const QString& Pdf)
{
    QProcess P;
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Pdf, QStringLiteral("-")});
    if (!P.waitForFinished(60000))
        return {};
    return QString::fromUtf8(P.readAllStandardOutput());
}

// The names the text layer holds, in order.
QStringList NamesIn(const QString& Text)
{
    QStringList R;
    static const QRegularExpression Re(QStringLiteral("Kunde\\d\\dx"));
    for (auto It = Re.globalMatch(Text); It.hasNext();)
        R << It.next().captured();
    return R;
}

QStringList AllNames()
{
    QStringList R;
    for (int32_t I = 0; I < 30; ++I)
        R << Name(I);
    return R;
}

class PrintRunsMain : public SerialRoadSupport::TSerialRoadFixture
{
protected:
    // A serial layout of a name text and an EAN-13 code over 30 records, saved, and the program
    // started again on it.
    void OpenSavedLayout()
    {
        StartWithPdf();
        const QString Csv = Root + "kunden.csv";
        {
            QFile F(Csv);
            ASSERT_TRUE(F.open(QIODevice::WriteOnly));
            F.write("Name;EAN\r\n");
            for (int32_t I = 0; I < 30; ++I)
                F.write((Name(I) + (I % 3 == 2 ? ";401234567890\r\n" : ";4012345678901\r\n")).toUtf8());
        }
        Answers = {2};
        NewLayout(true);
        TQorSeriendruckInfo& SD = SDInfo();
        ASSERT_TRUE(
            SerialFileSupport::ConnectSemicolonFile(SD, Csv, {QStringLiteral("Name"), QStringLiteral("EAN")}));
        ASSERT_EQ(SD.GetFilteredCount(), 30);
        Main()->UpdateSeriendruck();
        TFeldText* Text = DrawText([&](TDlgFeldText* D) {
            TFraObjText* F = SerialPage(D);
            InsertSerialField(F, QStringLiteral("Name"));
        });
        ASSERT_NE(Text, nullptr);
        ASSERT_EQ(Text->SDText(), QStringLiteral("»Name«"));
        Main()->AcFelderStrichcode->trigger();
        Drag(50, 320, 650, 360);
        auto Codes = FieldsOf<TFeldStrichcode>();
        ASSERT_EQ(Codes.size(), 1u);
        Codes.front()->SetBarcodeType(btEAN13);
        Codes.front()->SetText(QStringLiteral("»EAN«"));
        const QString Datei = LayoutFolder + "kunden.kvl";
        NextSave = Datei;
        Main()->AcDateiSpeichernUnter->trigger();
        QApplication::processEvents();
        Stop();
        StartWithPdf({"-file=" + Datei});
        ASSERT_TRUE(Main()->FStartOpened);
    }

    // Ctrl+P, "Seriendruck", "Druck starten", "Trotzdem drucken", "Weiter", the file Pdf.
    void SerialPrint(const QString& Pdf) { SerialPrint(Pdf, RoadSupport::StartLabelStep()); }
    // The same with Start answering the start-label window.
    void SerialPrint(const QString& Pdf, TModalSteps::TStep Start, bool Written = true)
    {
        NextSave = Pdf;
        Messages.clear();
        Answers = {0};
        TModalSteps Druck({
            [](QWidget* M) {
                auto* D = dynamic_cast<TDlgDrucken*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                D->RBSeriendruck->click();
                EXPECT_TRUE(D->RBSDAlles->isChecked());
                ClickLater(D->BtnOK);
                return true;
            },
            std::move(Start),
        });
        // The window active again, as after the user's last dialog closed.
        Main()->activateWindow();
        ASSERT_TRUE(WaitFor([this] { return QApplication::activeWindow() == Main(); }));
        QTest::keyClick(Main(), Qt::Key_P, Qt::ControlModifier);
        if (Written)
            ASSERT_TRUE(WaitFor([&] { return PrintDone(Druck, Pdf); })) << Druck.Left();
        else
            ASSERT_TRUE(WaitFor([&] { return Druck.Done() && !QApplication::activeModalWidget(); }))
                << Druck.Left();
    }

    void ExpectEveryRecordOnce(const QString& Pdf)
    {
        EXPECT_EQ(Messages, QStringList{QStringLiteral("DlgFalscheCodes")});
        EXPECT_EQ(NamesIn(PdfText(Pdf)), AllNames());
    }
};

TEST_F(PrintRunsMain, EverySerialPrintOfASessionPrintsEveryRecord)
{
    OpenSavedLayout();
    for (int32_t Lauf = 1; Lauf <= 3; ++Lauf) {
        SCOPED_TRACE(Lauf);
        const QString Pdf = Root + QStringLiteral("lauf%1.pdf").arg(Lauf);
        SerialPrint(Pdf);
        ExpectEveryRecordOnce(Pdf);
    }

    // The serial preview on and the sheet with each label's own record shown: the data source
    // stays at the record chosen, and the next print is whole.
    Main()->AcSDNext->trigger();
    const int32_t Satz = SDInfo().GetFilteredNo();
    ASSERT_EQ(Satz, 1);
    if (!Main()->AcSDEditModus->isChecked())
        Main()->AcSDEditModus->trigger();
    if (!Main()->AcAnzeigeSerVariabel->isChecked())
        Main()->AcAnzeigeSerVariabel->trigger();
    ASSERT_TRUE(Main()->TCPreview->SelectTabByUser(Main()->TCPreview->TabCount() - 1));
    Canvas()->repaint();
    QApplication::processEvents();
    Grab(Canvas(), QStringLiteral("druck-blatt"));
    EXPECT_EQ(SDInfo().GetFilteredNo(), Satz);
    ASSERT_TRUE(Main()->TCPreview->SelectTabByUser(0));
    {
        SCOPED_TRACE("after the sheet view");
        SerialPrint(Root + "nach-vorschau.pdf");
        ExpectEveryRecordOnce(Root + "nach-vorschau.pdf");
        EXPECT_EQ(SDInfo().GetFilteredNo(), Satz);
    }

    // "Abbrechen" in the start-label window prints nothing; the next print is whole again.
    SerialPrint(Root + "abgebrochen.pdf",
                [](QWidget* M) {
                    auto* D = dynamic_cast<TDlgDruckStart*>(M);
                    if (!D || !QTest::qWaitForWindowExposed(M))
                        return false;
                    ClickLater(D->BtnAbbruch);
                    return true;
                },
                false);
    EXPECT_FALSE(QFileInfo::exists(Root + "abgebrochen.pdf"));
    {
        SCOPED_TRACE("after a cancelled print");
        SerialPrint(Root + "nach-abbruch.pdf");
        ExpectEveryRecordOnce(Root + "nach-abbruch.pdf");
    }
}

} // namespace

} // namespace PrintRunsMainTest
