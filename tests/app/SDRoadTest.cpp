// The serial-print commands through the started program: a file connected from the menu, the
// records stepped through in the bar, filtered and sorted in the options and printed, one record
// per label, to the PDF printer.
#include "SerialRoadSupport.h"

#include "document/EditHelper.h"
#include "foundation/widgets/CustomInput.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_DQOptionenDlg.h"
#include "variables/ui/Qor_TextImportDlg.h"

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
using RoadSupport::TModalSteps;
using RoadSupport::PrintDone;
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

// The most dark runs on one row of Area: the strokes of a name of "I"s.
int32_t Strokes(const QImage& Image, const QRect& Area)
{
    int32_t Most = 0;
    const QRect R = Area.intersected(Image.rect());
    for (int Y = R.top(); Y <= R.bottom(); ++Y) {
        int32_t Runs = 0;
        bool Dark = false;
        for (int X = R.left(); X <= R.right(); ++X) {
            const bool D = qGray(Image.pixel(X, Y)) < 60;
            Runs += D && !Dark ? 1 : 0;
            Dark = D;
        }
        Most = std::max(Most, Runs);
    }
    return Most;
}

class SDRoad : public SerialRoadSupport::TSerialRoadFixture, public testing::WithParamInterface<const TKind*>
{
protected:
    // Canvas strokes inside the field, a few pixels in from its selection marks.
    int32_t ShownStrokes(const TFeldBasis* Feld)
    {
        Canvas()->update();
        QApplication::processEvents();
        const QPoint A = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
        const QPoint B = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
        const QImage Shown = Canvas()->grab().toImage();
        Grab(Shown, QStringLiteral("sd-ansicht-") + QString::number(Main()->IISDRecNo->Value()));
        return Strokes(Shown, QRect(A, B).adjusted(6, 6, -6, -6));
    }
    // The strokes inside label K of a page rasterised at one pixel per tenth of a millimetre.
    int32_t LabelStrokes(const QImage& Page, int32_t K) const
    {
        const TGPRectF R = LabelRect(K);
        return Strokes(Page, QRect(int(R.X) + 2, int(R.Y) + 2, int(R.Width) - 4, int(R.Height) - 4));
    }
    static QByteArray ReadBytes(const QString& Name)
    {
        QFile F(Name);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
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
    Answers = {2};
    NewLayout(true);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("DlgSerienDruckNeu")});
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

    // A text field drawn on the canvas; on its "Seriendruck" page "Seriendruckfeld" lists the
    // fields in file order and inserts »Name«.
    Grab(Main()->GBSerDruck, QStringLiteral("sd-gruppe-") + QLatin1String(Kind.Name));
    QStringList Feldmenue;
    TFeldText* Text = DrawText([&](TDlgFeldText* D) {
        TFraObjText* F = SerialPage(D);
        Feldmenue = MenuTexts(F->PMFields());
        InsertSerialField(F, QStringLiteral("Name"));
    });
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Feldmenue, (QStringList{QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("PLZ")}));
    EXPECT_TRUE(Text->Seriendruck());
    EXPECT_EQ(Text->SDText(), QStringLiteral("»Name«"));

    // "&Seriendruck-Vorschau" shows the record in the design view; the bar steps through the
    // records, and a number typed beyond the end takes the last.
    EXPECT_EQ(Main()->AcSDEditModus->text(), QStringLiteral("&Seriendruck-Vorschau"));
    if (!Main()->AcSDEditModus->isChecked())
        Main()->AcSDEditModus->trigger();
    EXPECT_TRUE(Main()->AcSDEditModus->isChecked());
    EXPECT_FALSE(SDInfo().EditMode());
    EXPECT_EQ(ShownStrokes(Text), 1);
    Main()->AcSDNext->trigger();
    EXPECT_EQ(Main()->IISDRecNo->Value(), 2);
    EXPECT_EQ(Text->DisplayText(), Record(1).at(0));
    EXPECT_EQ(ShownStrokes(Text), 2);
    Main()->AcSDLast->trigger();
    EXPECT_EQ(Main()->IISDRecNo->Value(), 30);
    EXPECT_FALSE(Main()->AcSDNext->isEnabled());
    EXPECT_EQ(ShownStrokes(Text), 30);
    Main()->IISDRecNo->SetValue(7);
    Main()->IISDRecNoExit();
    EXPECT_EQ(Text->DisplayText(), Record(6).at(0));
    EXPECT_EQ(ShownStrokes(Text), 7);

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

    // The passing records run 29, 27, ... 1 letters long; record k of the run has 31 - 2k.
    const auto Letters = [](int32_t K) { return 31 - 2 * K; };

    // "Drucken" with "Seriendruck:" and the records 2 to 6: five labels.
    const QString Bereich = Root + "bereich.pdf";
    NextSave = Bereich;
    {
        TModalSteps Druck({[](QWidget* M) {
                               auto* D = dynamic_cast<TDlgDrucken*>(M);
                               if (!D || !QTest::qWaitForWindowExposed(M))
                                   return false;
                               EXPECT_TRUE(D->RBSeriendruck->isChecked());
                               D->RBSDVonBis->click();
                               D->IISDBisSatz->SetValue(6);
                               D->IISDVonSatz->SetValue(2);
                               ClickLater(D->BtnOK);
                               return true;
                           },
                           RoadSupport::StartLabelStep()});
        Main()->AcDateiDrucken->trigger();
        ASSERT_TRUE(WaitFor([&] { return PrintDone(Druck, Bereich); })) << Druck.Left();
    }
    const QImage Teil = RoadSupport::RasterisePdf(Bereich, Root + "bereich");
    ASSERT_FALSE(Teil.isNull());
    for (int32_t K = 0; K < 6; ++K)
        EXPECT_EQ(LabelStrokes(Teil, K), K < 5 ? Letters(K + 2) : 0) << K;

    // "&Druckausgabe": every passing record, one per label, in their order.
    const QString Pdf = Root + "serie.pdf";
    NextSave = Pdf;
    TModalSteps Start({RoadSupport::StartLabelStep()});
    Main()->AcSDDrucken->trigger();
    ASSERT_TRUE(WaitFor([&] { return PrintDone(Start, Pdf); }));
    const QImage Seite = RoadSupport::RasterisePdf(Pdf, Root + "serie");
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, QStringLiteral("sd-seite-") + QLatin1String(Kind.Name));
    for (int32_t K = 0; K < 17; ++K)
        EXPECT_EQ(LabelStrokes(Seite, K), K < 15 ? Letters(K + 1) : 0) << K;

    // Saved and reopened: the same bytes, the filter and sort kept, the data file read again.
    const QString Datei = Root + "serie.kvl";
    NextSave = Datei;
    Main()->AcDateiSpeichernUnter->trigger();
    QApplication::processEvents();
    const QByteArray Gespeichert = ReadBytes(Datei);
    ASSERT_FALSE(Gespeichert.isEmpty());
    Stop();
    StartWithPdf({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(Main()->TxtSerDruckDatei->text(), Csv);
    EXPECT_EQ(SDInfo().FieldCount(), 3);
    EXPECT_EQ(SDInfo().GetFilteredCount(), 15);
    EXPECT_EQ(Main()->IISDRecNo->toolTip(), QStringLiteral("Max: 15 [30]"));
    // A new window starts in edit mode, as a new run of the program does.
    EXPECT_FALSE(Main()->AcSDEditModus->isChecked());
    Main()->AcSDEditModus->trigger();
    Main()->AcSDFirst->trigger();
    auto* Wieder = dynamic_cast<TFeldText*>(GetFelder()->GetCount() > 0 ? GetFelder()->GetItems(0) : nullptr);
    ASSERT_NE(Wieder, nullptr);
    EXPECT_EQ(Wieder->DisplayText(), Record(28).at(0));
    const QString Zweite = Root + "serie2.kvl";
    NextSave = Zweite;
    Main()->AcDateiSpeichernUnter->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ReadBytes(Zweite) == Gespeichert);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SDRoad, testing::Values(&Kinds[0], &Kinds[1], &Kinds[2]),
                         [](const testing::TestParamInfo<const TKind*>& I) { return std::string(I.param->Name); });

} // namespace

} // namespace SDRoadTest
