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
#include "controls/BitmapGrid.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternShapes.h"
#include "fills/PatternVichy.h"
#include "controls/DrawGrid.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/print/SystemPrinters.h"
#include "properties/FeldDlgBasis.h"
#include "properties/FeldFlaecheDlg.h"
#include "properties/Frame_RahmenFuellung.h"

#include "shapes/GdiPExtShapeForms.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QAbstractButton>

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
        return dynamic_cast<TFeldFlaeche*>(Main()->EditHelper()->GetAktFeld());
    }

    QString Docs() const { return Root + "home/Dokumente"; }

    // The program on the 3 x 8 sheet with a new area field drawn on the first label; null when that fails.
    TFeldFlaeche* StartWithNewArea()
    {
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs()));
        if (!ShowSheet(Sheet3x8, 400))
            return nullptr;
        return WithAreaDialog(true, [](TDlgFeldFlaeche*) {});
    }

    // The saved layout Datei opened anew gives the fields Saved; printed, label 1 shows at least
    // MinColumns columns of Ink and label 2 none.
    void ReopenAndPrint(const QString& Datei, const QByteArray& Saved, const QString& Name,
                        const std::function<bool(QRgb)>& Ink, int32_t MinColumns)
    {
        Stop();
        Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs()));
        ASSERT_TRUE(Main()->FStartOpened);
        EXPECT_EQ(FieldSection(), Saved);
        const QString Pdf = Root + Name + ".pdf";
        ASSERT_TRUE(PrintToPdf(Pdf));
        const QImage Seite = Rasterise(Pdf, Root + Name, false);
        ASSERT_FALSE(Seite.isNull());
        EXPECT_GT(InkColumns(Seite, LabelRect(0), Ink), MinColumns);
        EXPECT_EQ(InkColumns(Seite, LabelRect(1), Ink), 0);
    }

    // The fill button of the dialog, then in the editor: no background, the pattern's page, Setup
    // on it when given, and OK or Cancel.
    static void ChoosePattern(TDlgFeldFlaeche* D, TPatternType Type, bool Ok,
                              const std::function<void(TDlgFuellung*)>& Setup = {})
    {
        TFraFuellung3* F = D->FraRahmenFuellung->FraFuellung();
        if (!F->CPFuellung()->Checked())
            F->CPFuellung()->SetChecked(true);
        ASSERT_TRUE(F->BtnFuellung()->isVisible());
        TModalSteps Editor({[Ok, Type, Setup](QWidget* M) {
            auto* E = dynamic_cast<TDlgFuellung*>(M);
            if (!E || !QTest::qWaitForWindowExposed(M))
                return false;
            EXPECT_EQ(E->windowTitle(), QStringLiteral("Füllung bearbeiten:"));
            E->FraBGFuellung->RBKeine()->click();
            TMyPageControl* P = E->PCMuster;
            QTest::mouseClick(P, Qt::LeftButton, {}, P->TabRect(P->TabIndexOf(E->MusterPage(Type))).center());
            if (Setup)
                Setup(E);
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
    TFeldFlaeche* Feld = StartWithNewArea();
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
    ReopenAndPrint(Datei, Gespeichert, QStringLiteral("blumen"), Bluish, 300);
}

// The default shapes fill: salmon to tomato.
bool Reddish(QRgb C)
{
    return qRed(C) > 200 && qBlue(C) < 160 && qGreen(C) < 190;
}

TEST_F(FuellungDlgMain, ShapesChosenInTheEditorLieOnTheirGridSelectUndoSaveAndPrint)
{
    TFeldFlaeche* Feld = StartWithNewArea();
    ASSERT_NE(Feld, nullptr);
    const int32_t ID = Feld->ID();
    const QByteArray Leer = FieldSection();

    // the lozenge cell and 10 mm, with "=" down as for a new pattern
    WithAreaDialog(false, [](TDlgFeldFlaeche* D) {
        ChoosePattern(D, ptShapes, true, [](TDlgFuellung* E) {
            auto* Forms = E->Ctrl<TBitmapGrid>(QStringLiteral("BGShapeForm"));
            ASSERT_NE(Forms, nullptr);
            for (int32_t R = 0; R < Forms->RowCount(); ++R)
                for (int32_t C = 0; C < Forms->ColCount(); ++C)
                    if (Forms->GetData(C, R) == esfRaute) {
                        // its row scrolled into view, then the click on a point of its cell
                        Forms->SetTopRow(R);
                        Forms->SetLeftCol(C);
                        QApplication::processEvents();
                        QPoint At(-1, -1);
                        for (int32_t Y = 0; Y < Forms->viewport()->height() && At.x() < 0; Y += 4)
                            for (int32_t X = 0; X < Forms->viewport()->width() && At.x() < 0; X += 4) {
                                int32_t MC = -1, MR = -1;
                                Forms->MouseToCell(X, Y, MC, MR);
                                if (MC == C && MR == R)
                                    At = QPoint(X + 8, Y + 8);
                            }
                        ASSERT_GE(At.x(), 0) << Forms->viewport()->width() << " x " << Forms->viewport()->height()
                                             << " top " << Forms->TopRow() << " row " << R;
                        QTest::mouseClick(Forms->viewport(), Qt::LeftButton, {}, At);
                    }
            auto* Width = E->Ctrl<TFloatInput>(QStringLiteral("FIShapeWidth"));
            Width->Edit()->setFocus();
            Width->Edit()->selectAll();
            QTest::keyClicks(Width->Edit(), QStringLiteral("10"));
            QTest::keyClick(Width->Edit(), Qt::Key_Return);
        });
    });
    Feld = dynamic_cast<TFeldFlaeche*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    const auto* Shapes = dynamic_cast<const TPatternShapes*>(Feld->InnerFill()->Pattern());
    ASSERT_NE(Shapes, nullptr);
    EXPECT_EQ(Shapes->ShapeForm(), esfRaute);
    EXPECT_FLOAT_EQ(Shapes->Width(), 100);
    EXPECT_FLOAT_EQ(Shapes->Height(), 100);

    // Lozenges of 100 with gaps of 5 from the offset 10, every second row shifted by a step:
    // centres at 60 and 270 in the first row, 165 in the second; none at 165 in the first.
    Canvas()->update();
    QApplication::processEvents();
    const QImage Shown = Canvas()->grab().toImage();
    const auto InkAt = [&](float X, float Y) {
        return Reddish(Shown.pixel(Pixel(int32_t(Feld->PosX() + X), int32_t(Feld->PosY() + Y))));
    };
    for (const auto& [X, Y] : {std::pair{60.f, 60.f}, std::pair{270.f, 60.f}, std::pair{165.f, 165.f}})
        EXPECT_TRUE(InkAt(X, Y)) << X << " " << Y;
    EXPECT_FALSE(InkAt(165, 60));
    // a lozenge leaves its cell's corners free
    EXPECT_FALSE(InkAt(18, 18));
    const std::vector<QPoint> Ink = InkOf(Feld, Reddish);
    ASSERT_GT(Ink.size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    // one undo step takes the shapes away again
    const QByteArray Mit = FieldSection();
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(FieldSection(), Leer);
    Main()->AcEditRedo->trigger();
    EXPECT_EQ(FieldSection(), Mit);

    const QString Datei = LayoutFolder + "Shapes.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    ReopenAndPrint(Datei, Mit, QStringLiteral("shapes"), Reddish, 200);
}

TEST_F(FuellungDlgMain, ATartanOfThreeBandsAndReorderedConfettiReachTheLabel)
{
    TFeldFlaeche* Feld = StartWithNewArea();
    ASSERT_NE(Feld, nullptr);
    const int32_t ID = Feld->ID();
    // the colour dialog answers yellow for the new band
    SetColorRequest([](TColor& Color, uint8_t& Alpha) {
        Color = clYellow;
        Alpha = 255;
        return true;
    });
    WithAreaDialog(false, [](TDlgFeldFlaeche* D) {
        ChoosePattern(D, ptTartan, true, [](TDlgFuellung* E) {
            TMyPageControl* Bands = E->PCTartanBands;
            QTest::mouseClick(Bands, Qt::LeftButton, {}, Bands->TabRect(Bands->TabIndexOf(E->TSTartanBandNew)).center());
        });
    });
    SetColorRequest(nullptr);
    Feld = dynamic_cast<TFeldFlaeche*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    const auto* Tartan = dynamic_cast<const TPatternTartan*>(Feld->InnerFill()->Pattern());
    ASSERT_NE(Tartan, nullptr);
    ASSERT_EQ(Tartan->Count(), 3);
    EXPECT_EQ(Tartan->Bands(2)->Color(), 0xFFFFFF00u);
    const auto Yellow = [](QRgb C) { return qRed(C) > 200 && qGreen(C) > 200 && qBlue(C) < 90; };
    EXPECT_GT(InkOf(Feld, Yellow).size(), 300u);

    std::vector<ARGB> Before;
    WithAreaDialog(false, [&](TDlgFeldFlaeche* D) {
        ChoosePattern(D, ptKonfetti, true, [&](TDlgFuellung* E) {
            E->Ctrl<QAbstractButton>(QStringLiteral("RBKonfMehrfarbig"))->click();
            Before = E->FPatternKonfetti()->FarbenListe();
            auto* Grid = E->Ctrl<TDrawGrid>(QStringLiteral("DGKonfFarben"));
            const auto Centre = [Grid](int32_t Col) {
                const TRect R = Grid->CellRect(Col, 0);
                return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
            };
            QTest::mousePress(Grid->viewport(), Qt::LeftButton, {}, Centre(2));
            QTest::mouseMove(Grid->viewport(), Centre(1));
            QTest::mouseRelease(Grid->viewport(), Qt::LeftButton, {}, Centre(0));
        });
    });
    Feld = dynamic_cast<TFeldFlaeche*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    const auto* Konfetti = dynamic_cast<const TPatternKonfetti*>(Feld->InnerFill()->Pattern());
    ASSERT_NE(Konfetti, nullptr);
    ASSERT_GE(Before.size(), 3u);
    EXPECT_EQ(Konfetti->FarbenListe()[0], Before[2]);
    EXPECT_EQ(Konfetti->FarbenListe()[1], Before[0]);
    // the dots are coloured from the reordered list
    const QRgb Third = Before[2];
    const auto Dot = [Third](QRgb C) {
        return std::abs(qRed(C) - qRed(Third)) < 30 && std::abs(qGreen(C) - qGreen(Third)) < 30 &&
               std::abs(qBlue(C) - qBlue(Third)) < 30;
    };
    EXPECT_GT(InkOf(Feld, Dot).size(), 100u);
    const std::vector<QPoint> Ink = InkOf(Feld, [](QRgb C) { return qGray(C) < 230; });
    ASSERT_GT(Ink.size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    // kept for looking at in the program when asked
    if (const QString Kopie = QString::fromLocal8Bit(qgetenv("QOR_KONFETTI_LAYOUT")); !Kopie.isEmpty()) {
        SaveAs(LayoutFolder + "Konfetti.kvl");
        QFile::copy(LayoutFolder + "Konfetti.kvl", Kopie);
    }
}

} // namespace FuellungDlgMainTest
