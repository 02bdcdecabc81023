// The AutoText dialog opened from a text field's dialog: the date code it builds goes into the
// field, which shows the date, saves and reopens.
#include "SerialRoadSupport.h"

#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "variables/AutoText.h"
#include "variables/ui/AutoTextSeiten.h"
#include "variables/ui/DlgAutoTextForm.h"

#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

namespace AutoTextMainTest {

namespace {

using RoadSupport::ClickLater;
using RoadSupport::TModalSteps;

// A file that cannot be opened gives an empty array, so the comparison at the end of the test
// rests on the earlier check that the first file exists.
QByteArray FileBytes(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

class AutoTextMainFixture : public SerialRoadSupport::TSerialRoadFixture
{
protected:
    void SetUp() override
    {
        SerialRoadSupport::TSerialRoadFixture::SetUp();
        // Pins the clock, as the plain text "31.01.2026" below has to match what the code expands
        // to. January also makes the two-digit month visible as "01".
        SetUhr([] { return EncodeDateTime(QDate(2026, 1, 31), QTime(14, 5, 9)); });
    }
    void TearDown() override
    {
        // The clock hook is global, so it is emptied again, or the fixed time would reach tests
        // that run later in this process.
        SetUhr({});
        SerialRoadSupport::TSerialRoadFixture::TearDown();
    }
};

} // namespace

TEST_F(AutoTextMainFixture, ADateCodeBuiltInTheDialogShowsTheDate)
{
    StartWithPdf();
    NewLayout(false);
    // The step has to be in place before the button is clicked in DrawText, because that click
    // opens the dialog. It returns false for a widget that is not the exposed AutoText dialog.
    TModalSteps Steps({[](QWidget* M) {
        auto* D = dynamic_cast<TDlgAutoText*>(M);
        if (!D || !QTest::qWaitForWindowExposed(M))
            return false;
        EXPECT_EQ(D->windowTitle(), "AutoText-Feld einfügen ...");
        QTest::mouseClick(D->PageControl1, Qt::LeftButton, {},
                          D->PageControl1->TabRect(D->PageControl1->TabIndexOf(D->TSDatum)).center());
        TDatumSeite* S = D->Datum;
        S->RBDatumFormat->click();
        S->CBDatumTrenner[0]->setCurrentIndex(dsPunkt);
        S->CBDatumTrenner[1]->setCurrentIndex(dsPunkt);
        for (QCheckBox* B : {S->CBTag2stellig, S->CBMonat2stellig, S->CBJahr4stellig})
            B->click();
        Grab(D, QStringLiteral("autotext-datum"));
        ClickLater(D->BtnUebernehmen);
        return true;
    }});
    TFeldText* Feld = DrawText([&](TDlgFeldText* D) {
        QTest::mouseClick(D->FraObjText->BtnFTAutoText(), Qt::LeftButton);
        EXPECT_TRUE(Steps.Done());
        EXPECT_EQ(D->FraObjText->MmFixText()->Text(), "{&TT.MM.JJJJ}");
    });
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->Text(), "{&TT.MM.JJJJ}");

    // The same field with the date written plainly gives the same ink.
    Main()->AcFelderPfeil->trigger();
    const std::vector<QPoint> Ink = InkOf(Feld);
    Feld->SetText(QStringLiteral("31.01.2026"));
    Feld->Invalidate();
    const std::vector<QPoint> Plain = InkOf(Feld);
    // Puts the code back, since the field is saved below and the file should hold the code and not
    // the written date.
    Feld->SetText(QStringLiteral("{&TT.MM.JJJJ}"));
    Feld->Invalidate();
    // Without this lower bound two empty drawings would count as the same ink.
    ASSERT_GT(Plain.size(), 50u);
    EXPECT_EQ(Ink.size(), Plain.size());
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QString Datei = LayoutFolder + "Datum.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    StartWithPdf({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    const QString Kopie = LayoutFolder + "Kopie.kvl";
    SaveAs(Kopie);
    EXPECT_EQ(FileBytes(Kopie), FileBytes(Datei));
}

} // namespace AutoTextMainTest
