// A print run of the print loop through the private spooler (tests/cups/run-cups-test): two
// sheets of labels arrive as one job of two A4 pages.
#include "app/DruckSchleife.h"

#include "document/DocumentTestSupport.h"

#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "document/DruckEinstellungen.h"
#include "document/QorDocument.h"
#include "document/EtikettenBlatt.h"
#include "printing/PelPrinters.h"
#include "printing/PrinterDrucker.h"
#include "variables/AutoText.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <gtest/gtest.h>

namespace CupsPrintLoopTest {

namespace {

// Returns the standard output of a tool. A tool that can't start, takes longer than 30 seconds,
// crashes or exits with an error gives an empty string, just like one that prints nothing.
QString Ausgabe(const QString& Program, const QStringList& Arguments)
{
    QProcess P;
    P.start(Program, Arguments);
    if (!P.waitForFinished(30000) || P.exitStatus() != QProcess::NormalExit || P.exitCode() != 0)
        return {};
    return QString::fromUtf8(P.readAllStandardOutput());
}

int32_t FertigeJobs()
{
    const QString Liste = Ausgabe(QStringLiteral("lpstat"),
                                  {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")});
    // The listing has one line per job. Empty parts are skipped so that the final line break
    // doesn't count: "a\nb\n" gives 2.
    return int32_t(Liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// Until the spooler holds no unfinished job and the device file has content.
bool Abgeschlossen(const QString& Datei)
{
    QElapsedTimer Uhr;
    Uhr.start();
    while (Uhr.elapsed() < 30000) {
        // Both conditions are needed: the file may have content while its job is still running,
        // and an empty queue says nothing about whether output was written.
        if (Ausgabe(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty() &&
            QFileInfo(Datei).size() > 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

// A field that fills its whole rectangle with opaque black, so each label puts visible content on
// the page without needing fonts or pictures.
class TFlaechenFeld : public TProbeFeld
{
public:
    void Paint(TMyGraphics* Graphics) override
    {
        TGPSolidBrush Brush(0xFF000000);
        Graphics->FillRectangle(&Brush, FWinRect);
    }
};

class CupsPrintLoop : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    TQorDocument Dokument;
    TDocumentScope Scope{Dokument};
    TFakeLayerDocument Doc;
    TEtikettenBlatt Blatt;
    std::unique_ptr<TQorLayout> Layout;
    std::unique_ptr<TLayoutBereichService> BereichService;

    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, but TearDown still
        // runs, so it has to cope with a Layout that was never created.
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("CUPS_SERVER"))
            << "CUPS_SERVER is not set: run this binary through tests/cups/run-cups-test";
        UseSystemPrinters();
        GlobalPrinter()->SetScaling(cscMM10);
        InstallGlobalDrucker();
        Layout = std::make_unique<TQorLayout>(nullptr, nullptr);
        Layout->SetDefault();
        SetLayout(Layout.get());
        BereichService = std::make_unique<TLayoutBereichService>(Layout.get());
        DesignServices().Bereiche = BereichService.get();
        // Three columns of 700 make 2100, and 5 plus eight rows of 370 make 2965, so 24 labels fit
        // an A4 sheet of 2100 by 2970 tenths of a millimetre.
        TEtikettenInfo& E = *Blatt.FEtikett1;
        E.FBreite = 700;
        E.FHoehe = 370;
        E.FSpalten = 3;
        E.FReihen = 8;
        E.FRandLinks = 0;
        E.FRandOben = 5;
        Layout->FEtikettenBlatt = &Blatt;
        Layout->FUnbedruckbar = 100;
        Layout->SetEtikett(true);
        TLayoutBereich* Bereich = Layout->GetLayoutEtikett1();
        auto* Feld = new TFlaechenFeld;
        Feld->FBereich = Bereich;
        // The field keeps 50 clear on all sides of the label: 700 - 50 - 600 and 370 - 50 - 270
        // both leave 50.
        Feld->FPosX = 50;
        Feld->FPosY = 50;
        Feld->FWidth = 600;
        Feld->FHeight = 270;
        Feld->UpdateRect();
        Doc.Felder.Add(Feld);
        dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(Feld);
    }
    void TearDown() override
    {
        // The global pointer is cleared before the layout is destroyed, so nothing can reach it
        // through a stale pointer. The same goes for the area service, which dies with the
        // fixture.
        SetLayout(nullptr);
        Layout.reset();
        DesignServices().Bereiche = nullptr;
        SetGlobalDrucker(nullptr);
        GlobalPrinter()->SetBackend(nullptr);
    }
};

TEST_F(CupsPrintLoop, TwoSheetsAreOneJobOfTwoA4Pages)
{
    const QString Datei = qEnvironmentVariable("QOR_CUPS_OUTPUT");
    // A file left by an earlier run would already satisfy the size check in Abgeschlossen.
    QFile::remove(Datei);
    // The spooler may hold finished jobs from before, so the test compares the count with this
    // one.
    const int32_t Vorher = FertigeJobs();
    // Two full sheets of 3 x 8 = 24 labels.
    Dokument.DruckEinstellungen().DruckAnzahl = 48;
    Dokument.DruckEinstellungen().DruckKopien = 1;
    TDruckDienste Dienste;
    Dienste.Titel = [] { return QStringLiteral("Etiketten"); };
    TDruckSchleife(Dienste).PrintLayout(daGleich);

    ASSERT_TRUE(Abgeschlossen(Datei)) << "the job did not reach " << Datei.toStdString();
    EXPECT_EQ(FertigeJobs(), Vorher + 1);
    // The page range makes pdfinfo print one size line per page, which the pattern below counts.
    // Asking up to page 9 would reveal surplus pages.
    const QString Info =
        Ausgabe(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("9"), Datei});
    static const QRegularExpression Pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    EXPECT_EQ(Pages.match(Info).captured(1), QStringLiteral("2")) << Info.toStdString();
    static const QRegularExpression Size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    int32_t Seiten = 0;
    for (QRegularExpressionMatchIterator It = Size.globalMatch(Info); It.hasNext(); ++Seiten) {
        const QRegularExpressionMatch M = It.next();
        // A4 in points: 210 / 25.4 * 72 = 595.3 and 297 / 25.4 * 72 = 841.9.
        EXPECT_NEAR(M.captured(1).toDouble(), 595.3, 1.0) << Seiten;
        EXPECT_NEAR(M.captured(2).toDouble(), 841.9, 1.0) << Seiten;
    }
    // Without this check the loop would also pass when no size line matched.
    EXPECT_EQ(Seiten, 2) << Info.toStdString();
}

} // namespace

} // namespace CupsPrintLoopTest
