// The start-label dialog: the sheet picture's geometry, choosing with the mouse on both label
// kinds, the used labels in the picture, and when the dialog is not shown at all.
#include "printing/DlgDruckStart.h"
#include "TestSupport.h"

#include "graphics/Region.h"
#include "foundation/widgets/ImageButtons.h"
#include "document/EtikettenBlatt.h"

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include "TestPictures.h"

namespace DlgDruckStartTest {

namespace {

// The colour of the labels before the chosen start, those already used on the sheet.
const QColor Silber(192, 192, 192);

// Halves the sums of the edges as integers: bounds of 75, 9, 179, 49 give the point (127, 29). For
// a round label this point lies inside, unlike the corners of its box.
QPoint Mitte(const TStartEtikett& Eti)
{
    const TRect B = Eti.Region->Bounds();
    return {(B.Left + B.Right) / 2, (B.Top + B.Bottom) / 2};
}

// A point inside the label's region that its number does not cover.
QPoint Ecke(const TStartEtikett& Eti)
{
    const TRect B = Eti.Region->Bounds();
    return {B.Left + 2, B.Top + 2};
}

// A two-kind sheet: kind 1 3 × 2 of 60 × 40 mm, kind 2 3 × 2 of 50 × 20 mm below it.
void ZweiArten(TEtikettenBlatt& Blatt)
{
    // Lengths are in tenths of a millimetre. Kind 1 ends at 100 + 2 × 400 + 5 = 905 from the top,
    // and kind 2 starts at 1500, so no point belongs to labels of both kinds. Both have six
    // labels, so one start index fits either.
    Blatt.SetEtikettenTyp(etRechteck2);
    TEtikettenInfo& E1 = *Blatt.FEtikett1;
    E1.FBreite = 600;
    E1.FHoehe = 400;
    E1.FSpalten = 3;
    E1.FReihen = 2;
    E1.FRandLinks = 75;
    E1.FRandOben = 100;
    E1.FHorzAbst = 5;
    E1.FVertAbst = 5;
    TEtikettenInfo& E2 = *Blatt.FEtikett2;
    E2.FBreite = 500;
    E2.FHoehe = 200;
    E2.FSpalten = 3;
    E2.FReihen = 2;
    E2.FRandLinks = 150;
    E2.FRandOben = 1500;
    E2.FHorzAbst = 150;
    E2.FVertAbst = 100;
}

// Runs Execute; Act sees the shown dialog, which it must close.
bool Zeige(TEtikettenBlatt& Blatt, int32_t& Start, const std::function<void(TDlgDruckStart&)>& Act,
           bool* Shown = nullptr)
{
    // Execute blocks in the dialog's own event loop, so the action is queued first and runs from
    // inside that loop. If no dialog opens, it runs in processEvents below and reports Shown as
    // false.
    QTimer::singleShot(0, [&] {
        auto* Dlg = dynamic_cast<TDlgDruckStart*>(QApplication::activeModalWidget());
        if (Shown)
            *Shown = Dlg != nullptr;
        if (Dlg)
            Act(*Dlg);
    });
    const bool Result = TDlgDruckStart::Execute(&Blatt, Start);
    // The queued lambda holds references to this call's arguments, so it must have run before the
    // function returns.
    QApplication::processEvents();
    return Result;
}

TEST(DlgDruckStart, PictureGeometry)
{
    const struct
    {
        const char* Name;
        TBlattAusr Ausrichtung;
        TEtikettenTyp Typ;
        TRect Blatt, Erstes, Letztes;
        size_t Anzahl;
    } Cases[] = {
        // A4 portrait: left = (361 − 210 − 6) div 2 + 3, top = (305 − 297 − 6) div 2 + 3.
        {"portrait", ba_Hoch, etRechteck1, {75, 4, 285, 301}, {75, 9, 179, 49}, {180, 255, 284, 295}, 14},
        {"landscape", ba_Quer, etRechteck1, {32, 47, 329, 257}, {32, 52, 136, 92}, {137, 298, 241, 338}, 14},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEtikettenBlatt Blatt;
        Blatt.FAusrichtung = C.Ausrichtung;
        Blatt.SetEtikettenTyp(C.Typ);
        TDlgDruckStart Dlg(&Blatt);
        EXPECT_EQ(Dlg.BlattRect(), C.Blatt);
        ASSERT_EQ(Dlg.Etiketten1().size(), C.Anzahl);
        EXPECT_EQ(Dlg.Etiketten1().front().Region->Bounds(), C.Erstes);
        EXPECT_EQ(Dlg.Etiketten1().back().Region->Bounds(), C.Letztes);
        // Numbers on the labels count from 1, while the lists and FStart count from 0.
        EXPECT_EQ(Dlg.Etiketten1().back().Nummer, QString::number(C.Anzahl));
        EXPECT_TRUE(Dlg.Etiketten2().empty());
    }
}

TEST(DlgDruckStart, OffsetAndRoundShapes)
{
    TEtikettenBlatt Blatt;
    Blatt.SetEtikettenTyp(etKreis);
    TEtikettenInfo& E = *Blatt.FEtikett1;
    E.FBreite = E.FHoehe = 400;
    E.FSpalten = 4;
    E.FReihen = 3;
    E.FRandLinks = 100;
    E.FRandOben = 100;
    E.FHorzAbst = 100;
    E.FVersatz = etvSpalte;
    E.FVersRandL = 350;
    E.FVersRandO = 350;
    E.FVersWeniger = true;
    TDlgDruckStart Dlg(&Blatt);
    // A plain grid of 4 × 3 would hold 12; the two offset columns have one label less each, which
    // leaves 10.
    ASSERT_EQ(Dlg.Etiketten1().size(), 10u);
    // Label 2 stands in the first offset column: x = 35 mm, y = 35 mm.
    const TRect B = Dlg.Etiketten1()[1].Region->Bounds();
    // The picture has one pixel per millimetre, so an offset of 350 tenths is 35 pixels from the
    // sheet's edge.
    EXPECT_EQ(B.Left - Dlg.BlattRect().Left, 35);
    EXPECT_EQ(B.Top - Dlg.BlattRect().Top, 35);
    // Elliptic: the centre belongs to the label, the corner of its box does not.
    EXPECT_TRUE(Dlg.Etiketten1()[1].Region->PointIsInside(Mitte(Dlg.Etiketten1()[1]).x(),
                                                          Mitte(Dlg.Etiketten1()[1]).y()));
    EXPECT_FALSE(Dlg.Etiketten1()[1].Region->PointIsInside(B.Left + 1, B.Top + 1));
}

TEST(DlgDruckStart, ChoosingOnKindTwoMarksBothKinds)
{
    TEtikettenBlatt Blatt;
    ZweiArten(Blatt);
    TDlgDruckStart Dlg(&Blatt);
    Dlg.show();
    ASSERT_EQ(Dlg.Etiketten2().size(), 6u);
    // Regions are in the coordinates of PBBlatt, so the same points serve for clicking here and
    // for reading pixels below.
    QTest::mouseClick(Dlg.PBBlatt, Qt::LeftButton, {}, Mitte(Dlg.Etiketten2()[2]));
    EXPECT_EQ(Dlg.FStart, 2);

    const QImage Bild = Dlg.PBBlatt->grab().toImage();
    SaveTestPicture(Bild, QStringLiteral("dlgdruckstart"));
    SaveTestPicture(Dlg.grab(), QStringLiteral("dlgdruckstart_form"));
    for (const TStartEtiketten* Liste : {&Dlg.Etiketten1(), &Dlg.Etiketten2()})
        for (size_t I = 0; I < Liste->size(); ++I) {
            SCOPED_TRACE(testing::Message() << (Liste == &Dlg.Etiketten1() ? 1 : 2) << " " << I);
            const QPoint P = Ecke((*Liste)[I]);
            // Start 2 means that labels 0 and 1 are used up. The click was on kind 2 alone, yet
            // both lists must show two silver labels and white ones from there on.
            EXPECT_EQ(Bild.pixelColor(P), I < 2 ? Silber : QColor(Qt::white));
        }
    // The sheet shows grey between the labels.
    EXPECT_EQ(Bild.pixelColor(Dlg.BlattRect().Left + 1, Dlg.BlattRect().Top + 1), QColor(128, 128, 128));
}

TEST(DlgDruckStart, GapsAndTheRightButtonChangeNothing)
{
    TEtikettenBlatt Blatt;
    ZweiArten(Blatt);
    TDlgDruckStart Dlg(&Blatt);
    Dlg.show();
    // A start other than the opening value 0 is chosen first; otherwise a click that reset the
    // choice would go unnoticed.
    QTest::mouseClick(Dlg.PBBlatt, Qt::LeftButton, {}, Mitte(Dlg.Etiketten1()[4]));
    ASSERT_EQ(Dlg.FStart, 4);
    // Three pixels in lies within the margins of kind 1, 7.5 mm at the left and 10 mm at the top,
    // so no label is hit.
    const QPoint Luecke(Dlg.BlattRect().Left + 3, Dlg.BlattRect().Top + 3);
    QTest::mouseClick(Dlg.PBBlatt, Qt::LeftButton, {}, Luecke);
    EXPECT_EQ(Dlg.FStart, 4);
    QTest::mouseClick(Dlg.PBBlatt, Qt::RightButton, {}, Mitte(Dlg.Etiketten1()[1]));
    EXPECT_EQ(Dlg.FStart, 4);
}

TEST(DlgDruckStart, ExecuteReturnsTheChoiceOrLeavesStart)
{
    TEtikettenBlatt Blatt;
    ZweiArten(Blatt);
    // No index on this sheet of six reaches 7, so neither the cancelled choice 3 nor the opening
    // value 0 could pass for an untouched Start.
    int32_t Start = 7;
    // Cancelled after a choice.
    EXPECT_FALSE(Zeige(Blatt, Start, [](TDlgDruckStart& Dlg) {
        QTest::mouseClick(Dlg.PBBlatt, Qt::LeftButton, {}, Mitte(Dlg.Etiketten1()[3]));
        Dlg.BtnAbbruch->click();
    }));
    EXPECT_EQ(Start, 7);
    // A double click takes the label; the dialog opens at label 1 again.
    EXPECT_TRUE(Zeige(Blatt, Start, [](TDlgDruckStart& Dlg) {
        EXPECT_EQ(Dlg.FStart, 0);
        QTest::mouseDClick(Dlg.PBBlatt, Qt::LeftButton, {}, Mitte(Dlg.Etiketten2()[5]));
    }));
    EXPECT_EQ(Start, 5);
    // Confirming without a click returns the opening label, so the 5 from before is replaced by 0.
    EXPECT_TRUE(Zeige(Blatt, Start, [](TDlgDruckStart& Dlg) { Dlg.BitOK->click(); }));
    EXPECT_EQ(Start, 0);
}

TEST(DlgDruckStart, SingleLabelSheetAsksNothing)
{
    for (const TEtikettenTyp Typ : {etRechteck1, etRechteck2}) {
        SCOPED_TRACE(int(Typ));
        TEtikettenBlatt Blatt;
        Blatt.SetEtikettenTyp(Typ);
        // Kind 1 alone is cut down to a single label; for the type with two kinds this already
        // suffices to skip the dialog.
        Blatt.FEtikett1->FSpalten = 1;
        Blatt.FEtikett1->FReihen = 1;
        int32_t Start = 3;
        // Starts as true, so the false expected below also proves that the queued check ran.
        // Should a dialog come up after all, reject closes it and the test fails instead of
        // hanging.
        bool Shown = true;
        EXPECT_TRUE(Zeige(
            Blatt, Start, [](TDlgDruckStart& Dlg) { Dlg.reject(); }, &Shown));
        EXPECT_FALSE(Shown);
        EXPECT_EQ(Start, 3);
    }
}

} // namespace

} // namespace DlgDruckStartTest
