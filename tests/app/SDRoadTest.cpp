// The serial-print commands through the started program: a file connected from the menu, the
// records stepped through in the bar, filtered and sorted in the options and printed, one record
// per label, to the PDF printer.
#include "RoadSupport.h"

#include "document/EditHelper.h"
#include "document/FeldText.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "platform/print/SystemPrinters.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_DQOptionenDlg.h"
#include "variables/ui/Qor_TextImportDlg.h"

#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolBar>

#include <functional>

namespace SDRoadTest {

namespace {

using RoadSupport::ClickLater;
using RoadSupport::InkColumns;
using RoadSupport::TModalSteps;
using RoadSupport::WaitFor;

const char* const Orte[] = {"Berlin", "Ulm", "Bonn", "Köln", "Bremen", "Essen"};

// Record i of the 30: a name of i + 1 letters "I", a town (one with quotes), a postcode.
QStringList Record(int32_t I)
{
    return {QString(I + 1, QLatin1Char('I')),
            I == 1 ? QStringLiteral("Ulm \"O\"") : QString::fromUtf8(Orte[I % 6]), QString::number(10000 + I)};
}

// One kind of data file: its bytes and the wizard's answers to it.
struct TKind
{
    const char* Name;
    const char* File;
    std::function<QByteArray()> Bytes;
    std::function<void(TFrmTextImport*)> Wizard;
};

QByteArray Lines(const std::function<QString(const QStringList&)>& Line)
{
    QByteArray B = Line({QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("PLZ")}).toUtf8() + "\r\n";
    for (int32_t I = 0; I < 30; ++I)
        B += Line(Record(I)).toUtf8() + "\r\n";
    return B;
}

// Fixed width: 30 + 7 + 5 characters without a blank column between the fields, so the ruler
// proposes no break and the user's clicks place them.
QString FixedLine(const QStringList& R)
{
    return R.at(0).leftJustified(30) + R.at(1).leftJustified(7) + R.at(2);
}

const TKind Kinds[] = {
    {"Csv", "kunden.csv",
     [] {
         return Lines([](const QStringList& R) {
             QStringList Q;
             for (const QString& V : R)
                 Q << QLatin1Char('"') + QString(V).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                          QLatin1Char('"');
             return Q.join(QLatin1Char(','));
         });
     },
     [](TFrmTextImport* W) {
         EXPECT_TRUE(W->RBTrennzeichen->isChecked());
         QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
         EXPECT_TRUE(W->RBKomma->isChecked());
         QTest::mouseClick(W->RBDoppelte, Qt::LeftButton);
         QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
     }},
    {"Tab", "kunden.txt", [] { return Lines([](const QStringList& R) { return R.join(QLatin1Char('\t')); }); },
     [](TFrmTextImport* W) {
         EXPECT_TRUE(W->RBTrennzeichen->isChecked());
         QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
         EXPECT_TRUE(W->RBTab->isChecked());
         QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
     }},
    {"Fest", "kunden.dat", [] { return Lines(FixedLine); },
     [](TFrmTextImport* W) {
         EXPECT_TRUE(W->RBFesteBreite->isChecked());
         QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
         EXPECT_EQ(W->CurrentPage(), 1);
         EXPECT_TRUE(W->Breaks().empty());
         TFesteBreiteBox* Box = W->PBFesteBreite;
         for (const int32_t C : {30, 37})
             QTest::mouseClick(Box, Qt::LeftButton, {},
                               QPoint((C - Box->HorzOffset()) * Box->CharW(), Box->height() / 2));
         EXPECT_EQ(W->Breaks(), (std::vector<int32_t>{30, 37}));
         QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
     }},
};

class SDRoad : public RoadSupport::TRoadFixture, public testing::WithParamInterface<const TKind*>
{
protected:
    void StartWithPdf()
    {
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->isVisible());
        Main()->SetDialogHook([this](const QString& Name, const QStringList&) {
            Messages << Name;
            return Name == QLatin1String("DlgSerienDruckNeu") ? 2 : 0;
        });
        Main()->SetSaveChooser([this](const QString&, const QString&, QString& FileName) {
            FileName = NextSave;
            return true;
        });
    }
    QStringList Messages;
    QString NextSave;
};

TEST_P(SDRoad, ConnectStepFilterSortAndPrintFromTheMenu)
{
    const TKind& Kind = *GetParam();
    StartWithPdf();
    const QString Csv = Root + QLatin1String(Kind.File);
    {
        QFile F(Csv);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Kind.Bytes());
    }
    // A new serial layout whose question is answered "Im Moment nicht".
    TEtikettenBlatt* Chosen = nullptr;
    {
        TModalSteps Steps(RoadSupport::NewSheetSteps(
            Chosen, [](TDlgLayoutBlatt* D) { D->CBDruckArt->setCurrentIndex(1); }));
        QTest::mouseClick(Canvas(), Qt::LeftButton, {}, Canvas()->rect().center());
        ASSERT_TRUE(WaitFor([&] { return Steps.Done(); })) << Steps.Left();
    }
    EXPECT_EQ(Main()->TxtSerDruckDatei->text(), QStringLiteral("(Keine ausgewählt)"));
    EXPECT_FALSE(Main()->TBSerDruck2->isEnabled());

    // "&Seriendruck" → "&Vorhandene Datenquelle verwenden" → the wizard, the kind detected.
    Main()->SetOpenChooser([&](const QString&, QString& FileName) {
        FileName = Csv;
        return true;
    });
    {
        TModalSteps Steps({[&](QWidget* M) {
            auto* W = dynamic_cast<TFrmTextImport*>(M);
            if (!W || !QTest::qWaitForWindowExposed(M))
                return false;
            Kind.Wizard(W);
            EXPECT_EQ(W->CurrentPage(), 3);
            EXPECT_EQ(W->FieldNames(), (QStringList{QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("PLZ")}));
            ClickLater(W->BtnWeiter);
            return true;
        }});
        Main()->AcSDQuelleVorhanden->trigger();
        ASSERT_TRUE(WaitFor([&] { return Steps.Done(); })) << Steps.Left();
    }
    EXPECT_EQ(Main()->TxtSerDruckDatei->text(), Csv);
    EXPECT_TRUE(Main()->TBSerDruck2->isEnabled());
    EXPECT_EQ(Main()->IISDRecNo->Value(), 1);
    EXPECT_EQ(Main()->IISDRecNo->toolTip(), QStringLiteral("Max: 30"));
    ASSERT_EQ(SDInfo().FieldCount(), 3);
    for (const int32_t I : {0, 1, 3, 29})
        for (int32_t F = 0; F < 3; ++F)
            EXPECT_EQ(SDInfo().GetFieldValue(I, F), Record(I).at(F)) << I << " " << F;

    // A text field showing »Name«.
    Main()->resize(1400, 1000);
    QApplication::processEvents();
    Grab(Main()->GBSerDruck, QStringLiteral("sd-gruppe-") + QLatin1String(Kind.Name));
    if (Main()->AcGitterEinfangen->isChecked())
        Main()->AcGitterEinfangen->trigger();
    Main()->AcFelderText->trigger();
    Drag(50, 50, 650, 300);
    auto* Text = dynamic_cast<TFeldText*>(EditHelper->GetAktFeld());
    ASSERT_NE(Text, nullptr);
    Text->SetText(QString());
    Text->SetSDText(QStringLiteral("»Name«"));
    Text->SetSeriendruck(true);
    Text->ResetTextChars();

    // The bar steps through the records; a number typed beyond the end takes the last.
    if (!Main()->AcSDEditModus->isChecked())
        Main()->AcSDEditModus->trigger();
    EXPECT_TRUE(Main()->AcSDEditModus->isChecked());
    EXPECT_FALSE(SDInfo().EditMode());
    Main()->AcSDNext->trigger();
    EXPECT_EQ(Main()->IISDRecNo->Value(), 2);
    EXPECT_EQ(Text->DisplayText(), Record(1).at(0));
    Main()->AcSDLast->trigger();
    EXPECT_EQ(Main()->IISDRecNo->Value(), 30);
    EXPECT_FALSE(Main()->AcSDNext->isEnabled());
    Main()->IISDRecNo->SetValue(7);
    Main()->IISDRecNoExit();
    EXPECT_EQ(Text->DisplayText(), Record(6).at(0));

    // "&Abfrage-Optionen": Ort begins with "B", sorted by Name descending.
    {
        TModalSteps Steps({[&](QWidget* M) {
            auto* D = dynamic_cast<TDlgDQOptionen*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            if (!D->CPUseFilter->CheckBox()->isChecked())
                D->CPUseFilter->CheckBox()->click();
            TDlgDQOptionen::TRow& R = D->Rows[0];
            R.CBFeld->setCurrentIndex(2);
            Q_EMIT R.CBFeld->activated(2);
            R.CBComp->setCurrentIndex(sdct_SW);
            R.EdtValue->setText(QStringLiteral("B"));
            D->CBSort1->setCurrentIndex(1);
            Q_EMIT D->CBSort1->activated(1);
            D->RBSortDesc1->setChecked(true);
            ClickLater(D->BtnOK);
            return true;
        }});
        Main()->AcSDOptionen->trigger();
        ASSERT_TRUE(WaitFor([&] { return Steps.Done(); })) << Steps.Left();
    }
    // Berlin, Bonn and Bremen: 15 of 30, the longest name first.
    EXPECT_EQ(SDInfo().GetFilteredCount(), 15);
    EXPECT_EQ(Main()->IISDRecNo->toolTip(), QStringLiteral("Max: 15 [30]"));
    EXPECT_TRUE(Main()->AcSDUseFilter->isChecked());
    Main()->AcSDFirst->trigger();
    EXPECT_EQ(Text->DisplayText(), Record(28).at(0));

    // "&Druckausgabe": every passing record, one per label, wider names first.
    const QString Pdf = Root + "serie.pdf";
    NextSave = Pdf;
    TModalSteps Start({RoadSupport::StartLabelStep()});
    Main()->AcSDDrucken->trigger();
    ASSERT_TRUE(WaitFor([&] { return Start.Done() && QFileInfo(Pdf).size() > 0; }));
    const QImage Seite = RoadSupport::RasterisePdf(Pdf, Root + "serie");
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, QStringLiteral("sd-seite-") + QLatin1String(Kind.Name));
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    std::vector<int32_t> Ink;
    for (int32_t K = 0; K < 17; ++K) {
        const int32_t S = K % E.FSpalten, Z = K / E.FSpalten;
        Ink.push_back(
            InkColumns(Seite, TGPRectF{E.FRandLinks + S * (E.FBreite + E.FHorzAbst),
                                       E.FRandOben + Z * (E.FHoehe + E.FVertAbst), E.FBreite, E.FHoehe}));
    }
    for (int32_t K = 0; K < 15; ++K)
        EXPECT_GT(Ink[size_t(K)], 0) << K;
    for (int32_t K = 1; K < 15; ++K)
        EXPECT_LT(Ink[size_t(K)], Ink[size_t(K - 1)]) << K;
    EXPECT_EQ(Ink[15], 0);
    EXPECT_EQ(Ink[16], 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SDRoad, testing::Values(&Kinds[0], &Kinds[1], &Kinds[2]),
                         [](const testing::TestParamInfo<const TKind*>& I) { return std::string(I.param->Name); });

} // namespace

} // namespace SDRoadTest
