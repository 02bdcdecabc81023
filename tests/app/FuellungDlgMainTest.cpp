// The fill editor reached from an area field's dialog in the main window: flowers chosen there
// show where the field lies, select it, undo as one step, save back byte for byte and print.
#include "DrawnFieldSupport.h"

#include "controls/MyTabCtrls.h"
#include "document/FeldFlaeche.h"
#include "document/UndoRedo.h"
#include "fills/Fuellungen.h"
#include "fills/PatternFlower.h"
#include "fills/ui/Frame_Fuellung.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "fills/ui/FuellungDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/print/SystemPrinters.h"
#include "properties/FeldDlgBasis.h"
#include "properties/FeldFlaecheDlg.h"
#include "properties/Frame_RahmenFuellung.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace FuellungDlgMainTest {

namespace {

using DrawnFieldSupport::ClickLater;
using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;
using DrawnFieldSupport::TModalSteps;

// The default flower elements: blue to cyan.
bool Bluish(QRgb C)
{
    return qBlue(C) > 150 && qRed(C) < 100;
}

class FuellungDlgMain : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // Opens the area field's dialog (a new field when Draw), runs Act on it and confirms it.
    TFeldFlaeche* WithAreaDialog(bool Draw, const std::function<void(TDlgFeldFlaeche*)>& Act)
    {
        const auto Alt = TFeldDlgBasis::RunModal;
        TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
            auto* D = dynamic_cast<TDlgFeldFlaeche*>(Form);
            if (!D)
                return 6;
            D->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
            Act(D);
            D->hide();
            return 6;
        };
        if (Draw) {
            Main()->AcFelderFlaeche->trigger();
            Drag(50, 50, 650, 300);
        } else {
            Main()->EditFeldFlaeche(-1);
        }
        TFeldDlgBasis::RunModal = Alt;
        return dynamic_cast<TFeldFlaeche*>(EditHelper->GetAktFeld());
    }

    // The fill button of the dialog, then in the editor: no background, the pattern's page, and OK
    // or Cancel.
    static void ChoosePattern(TDlgFeldFlaeche* D, TPatternType Type, bool Ok)
    {
        TFraFuellung3* F = D->FraRahmenFuellung->FraFuellung();
        if (!F->CPFuellung()->Checked())
            F->CPFuellung()->SetChecked(true);
        ASSERT_TRUE(F->BtnFuellung()->isVisible());
        TModalSteps Editor({[Ok, Type](QWidget* M) {
            auto* E = dynamic_cast<TDlgFuellung*>(M);
            if (!E || !QTest::qWaitForWindowExposed(M))
                return false;
            EXPECT_EQ(E->windowTitle(), QStringLiteral("Füllung bearbeiten:"));
            E->FraBGFuellung->RBKeine()->click();
            TMyPageControl* P = E->PCMuster;
            QTest::mouseClick(P, Qt::LeftButton, {}, P->TabRect(P->TabIndexOf(E->MusterPage(Type))).center());
            ClickLater(Ok ? E->BtnOK : E->BtnCancel);
            return true;
        }});
        QTest::mouseClick(F->BtnFuellung(), Qt::LeftButton);
        EXPECT_TRUE(Editor.Done());
    }
};

} // namespace

TEST_F(FuellungDlgMain, FlowersChosenInTheEditorShowSelectUndoSaveAndPrint)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    TFeldFlaeche* Feld = WithAreaDialog(true, [](TDlgFeldFlaeche*) {});
    ASSERT_NE(Feld, nullptr);
    const int32_t ID = Feld->ID();
    EXPECT_EQ(Feld->InnerFill()->Pattern()->PatternType(), ptNone);

    WithAreaDialog(false, [](TDlgFeldFlaeche* D) { ChoosePattern(D, ptFlower, true); });
    Feld = dynamic_cast<TFeldFlaeche*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    ASSERT_EQ(Feld->InnerFill()->Pattern()->PatternType(), ptFlower);
    EXPECT_TRUE(Feld->InnerFill()->DoFill());
    const std::vector<QPoint> Ink = InkOf(Feld, Bluish);
    ASSERT_GT(Ink.size(), 300u);
    // flowers on no background: white shows between them
    EXPECT_GT(InkOf(Feld, [](QRgb C) { return qGray(C) > 240; }).size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    // one undo step takes the flowers away again, redo brings them back
    Main()->AcEditUndo->trigger();
    Feld = dynamic_cast<TFeldFlaeche*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->InnerFill()->Pattern()->PatternType(), ptNone);
    Main()->AcEditRedo->trigger();
    Feld = dynamic_cast<TFeldFlaeche*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->InnerFill()->Pattern()->PatternType(), ptFlower);

    // "Verwerfen" in the editor leaves the field as it was
    ASSERT_TRUE(ClickOnInkSelects(Feld, InkOf(Feld, Bluish)));
    const QByteArray Vorher = FieldSection();
    WithAreaDialog(false, [](TDlgFeldFlaeche* D) { ChoosePattern(D, ptCircles, false); });
    EXPECT_EQ(FieldSection(), Vorher);

    const QString Datei = LayoutFolder + "Blumen.kvl";
    const QByteArray Gespeichert = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    // kept for looking at in the program when asked
    if (const QString Kopie = QString::fromLocal8Bit(qgetenv("QOR_FUELLUNG_LAYOUT")); !Kopie.isEmpty())
        QFile::copy(Datei, Kopie);
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), Gespeichert);
    const QString Pdf = Root + "blumen.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "blumen", false);
    ASSERT_FALSE(Seite.isNull());
    EXPECT_GT(InkColumns(Seite, LabelRect(0), Bluish), 300);
    EXPECT_EQ(InkColumns(Seite, LabelRect(1), Bluish), 0);
}

} // namespace FuellungDlgMainTest
