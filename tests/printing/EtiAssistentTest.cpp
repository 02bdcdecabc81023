// The sheet wizard over small catalogues: preselection of a single shape, a catalogue sheet kept
// through the steps, free sizes, and the A5 and endless formats reaching their sheets.
#include "printing/Qor_EtiAssistentDlg.h"

#include "EtiAssistentTestSupport.h"

#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "graphics/GdiPStuff_Engine.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace EtiAssistentTest {

namespace {

// The graphics setup runs once for the whole suite, but gtest builds a new fixture object for each
// test, so Katalog begins empty every time and the sheets of one test never show up in the lists
// of another.
class EtiAssistentTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    // Clicks the entry with Text; false when the list has none.
    static bool Klicke(QListWidget* Liste, const QString& Text)
    {
        // Only the full text matches, so "3" does not find "37". With duplicate texts the first
        // entry found is the one clicked.
        const auto Items = Liste->findItems(Text, Qt::MatchExactly);
        if (Items.isEmpty())
            return false;
        // visualItemRect answers in viewport coordinates, so the click has to go to the viewport
        // and not to the list widget itself, whose origin may differ by the frame.
        const QRect R = Liste->visualItemRect(Items.front());
        QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {}, R.center());
        // A click that misses the entry, or that the list does not accept, gives false as well;
        // the caller's check then fails here and not some steps later.
        return Liste->currentItem() == Items.front();
    }
    // Texts in row order, so comparing the result with a QStringList checks count and order along
    // with the contents.
    static QStringList Texte(const QListWidget* Liste)
    {
        QStringList T;
        for (int I = 0; I < Liste->count(); ++I)
            T << Liste->item(I)->text();
        return T;
    }

    TTestKatalog Katalog;
};

TEST_F(EtiAssistentTest, SingleShapeIsPreselectedAndWeiterEnabled)
{
    Katalog.Add({});
    Katalog.Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    // The circle lies on A5 only. It must not appear among the shapes of DIN A4, which leaves the
    // two rectangular sheets and with them a single shape to preselect.
    Katalog.Add({.Format = 2,
                 .Breite = 1480,
                 .Hoehe = 2100,
                 .Typ = etKreis,
                 .Spalten = 2,
                 .Reihen = 3,
                 .EtiBreite = 600,
                 .EtiHoehe = 600});
    TDlgEtiAssistent Dlg(Katalog.Pool.get());
    Dlg.Start(nullptr);
    Dlg.show();
    EXPECT_TRUE(Dlg.RBDINA4->isChecked());
    EXPECT_FALSE(Dlg.BtnZurueck->isEnabled());
    QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
    ASSERT_EQ(Dlg.Status(), TDlgEtiAssistent::sEtiTyp);
    EXPECT_EQ(Texte(Dlg.LBEtikettenTypen),
              QStringList{QStringLiteral("rechteckige Form, alle Etiketten gleich")});
    EXPECT_EQ(Dlg.LBEtikettenTypen->currentRow(), 0);
    EXPECT_TRUE(Dlg.BtnWeiter->isEnabled());
    EXPECT_EQ(Dlg.TxtFormat->text(), QStringLiteral("DIN A4: (210 × 297)"));
    // Two distributions: no preselection, and Weiter waits for both counts.
    QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
    EXPECT_EQ(Texte(Dlg.LBSpalten), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    // The rows depend on the chosen columns: 2 leads to 7 rows and 3 leads to 8, so the list stays
    // empty until a column is current.
    EXPECT_EQ(Dlg.LBReihen->count(), 0);
    EXPECT_FALSE(Dlg.BtnWeiter->isEnabled());
    ASSERT_TRUE(Klicke(Dlg.LBSpalten, QStringLiteral("3")));
    // Only the default sheet has 3 columns, so 8 is the one row count left. It is taken without a
    // click, which is why Weiter is enabled right away.
    EXPECT_EQ(Texte(Dlg.LBReihen), QStringList{QStringLiteral("8")});
    EXPECT_TRUE(Dlg.BtnWeiter->isEnabled());
}

TEST_F(EtiAssistentTest, CatalogueSheetIsKeptThroughTheStepsAndReturned)
{
    Katalog.Add({});
    // The next sheet differs from this one only in height, 40 mm against 42 mm, so the last step
    // has two sizes to tell apart. The rounded sheet adds a second shape, so the shape is not
    // preselected merely for being the only one.
    TEtikettenBlatt* Gewaehlt = Katalog.Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    Katalog.Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 400});
    Katalog.Add({.Typ = etAbgerundet1, .Spalten = 2, .Reihen = 7});
    TDlgEtiAssistent Dlg(Katalog.Pool.get());
    TEtikettenBlatt* Blatt = Gewaehlt;
    // Execute blocks in its own event loop. The timer is set before the call and fires inside that
    // loop, which lets the lambda work the open dialog; set afterwards, it would come too late.
    QTimer::singleShot(0, [&Dlg, Gewaehlt] {
        // No list is clicked on the way: the shape, the columns, the rows and the size must all
        // come from the sheet handed to Execute.
        for (int I = 0; I < 3; ++I)
            QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
        EXPECT_EQ(Dlg.Status(), TDlgEtiAssistent::sEtiMasse);
        EXPECT_EQ(Dlg.LBEtikettenTypen->currentItem()->text(),
                  QStringLiteral("rechteckige Form, alle Etiketten gleich"));
        EXPECT_EQ(Dlg.LBSpalten->currentItem()->text(), QStringLiteral("2"));
        EXPECT_EQ(Dlg.LBReihen->currentItem()->text(), QStringLiteral("7"));
        EXPECT_EQ(Dlg.LBEtikettenMasse->count(), 2);
        // The row is asked for instead of assumed, so the check holds whichever order the two
        // sizes are listed in.
        EXPECT_EQ(Dlg.MasseText(Dlg.LBEtikettenMasse->currentRow()),
                  QStringLiteral("B: 105,00 mm × H: 42,00 mm"));
        EXPECT_EQ(Dlg.BtnWeiter->text(), QStringLiteral("Verwenden"));
        EXPECT_EQ(Dlg.Blatt(), Gewaehlt);
        // On the last step the same button accepts the sheet and closes the dialog, which ends
        // Execute with the result of bkYes.
        QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
    });
    EXPECT_EQ(Dlg.Execute(Blatt), KindModalResult(bkYes));
    EXPECT_EQ(Blatt, Gewaehlt);

    // Cancelled, the caller's sheet stays.
    TEtikettenBlatt* Vorher = Blatt;
    // The same dialog runs a second time here, so the check also covers that the accepted result
    // of the first run does not linger.
    QTimer::singleShot(0, [&Dlg] { QTest::mouseClick(Dlg.BtnAbbruch, Qt::LeftButton); });
    EXPECT_NE(Dlg.Execute(Blatt), KindModalResult(bkYes));
    EXPECT_EQ(Blatt, Vorher);
}

TEST_F(EtiAssistentTest, FreeSizesEnableOtherFormat)
{
    Katalog.Add({});
    {
        // This dialog sees a catalogue without any free size. The inner block ends it before the
        // next sheet is added, and a second dialog is built for the larger catalogue.
        TDlgEtiAssistent Dlg(Katalog.Pool.get());
        Dlg.Start(nullptr);
        EXPECT_FALSE(Dlg.RBFrei->isEnabled());
        EXPECT_FALSE(Dlg.CBFormatFrei->isEnabled());
    }
    Katalog.Add({.Format = 0,
                 .Breite = 1000,
                 .Hoehe = 1500,
                 .Spalten = 1,
                 .Reihen = 2,
                 .EtiBreite = 900,
                 .EtiHoehe = 700});
    TDlgEtiAssistent Dlg(Katalog.Pool.get());
    Dlg.Start(nullptr);
    Dlg.show();
    ASSERT_TRUE(Dlg.RBFrei->isEnabled());
    // Sizes are held in tenths of a millimetre: 1000 by 1500 reads as 100,0 by 150,0 mm.
    EXPECT_EQ(Dlg.CBFormatFrei->itemText(0), QStringLiteral("100,0 × 150,0"));
    QTest::mouseClick(Dlg.RBFrei, Qt::LeftButton);
    EXPECT_TRUE(Dlg.CBFormatFrei->isEnabled());
    // The click on RBFrei alone takes over the first free size; nothing has been picked in the
    // combo box yet.
    EXPECT_EQ(Dlg.AuswInfo()->FBlattBreite, 1000);
    EXPECT_EQ(Dlg.AuswInfo()->FBlattHoehe, 1500);
    QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
    EXPECT_EQ(Dlg.LBEtikettenTypen->count(), 1);
    // Back to DIN A4: its shapes again.
    QTest::mouseClick(Dlg.BtnZurueck, Qt::LeftButton);
    // The format changes after the shapes of the free sheet were listed. Those choices must be
    // dropped, otherwise the columns below would still show the 1 of the free sheet and not the 3
    // of the A4 sheet.
    QTest::mouseClick(Dlg.RBDINA4, Qt::LeftButton);
    EXPECT_FALSE(Dlg.CBFormatFrei->isEnabled());
    QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
    QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
    EXPECT_EQ(Texte(Dlg.LBSpalten), QStringList{QStringLiteral("3")});
}

TEST_F(EtiAssistentTest, A5AndEndlessReachTheirSheets)
{
    Katalog.Add({});
    TEtikettenBlatt* A5 = Katalog.Add({.Format = 2,
                                       .Breite = 1480,
                                       .Hoehe = 2100,
                                       .Spalten = 2,
                                       .Reihen = 4,
                                       .EtiBreite = 700,
                                       .EtiHoehe = 500});
    // Format -1 is the endless paper. Both endless sheets have the same shape and one label across
    // and down, and differ in paper width, 102 mm against 62 mm, and in label width.
    TEtikettenBlatt* Endlos = Katalog.Add({.Format = -1,
                                           .Breite = 1020,
                                           .Hoehe = 2970,
                                           .Typ = etAbgerundet1,
                                           .Spalten = 1,
                                           .Reihen = 1,
                                           .EtiBreite = 1000,
                                           .EtiHoehe = 360});
    Katalog.Add({.Format = -1,
                 .Breite = 620,
                 .Hoehe = 2970,
                 .Typ = etAbgerundet1,
                 .Spalten = 1,
                 .Reihen = 1,
                 .EtiBreite = 600,
                 .EtiHoehe = 360});
    const struct
    {
        const char* Name;
        // A pointer to member names the button without a dialog, because each case builds a dialog
        // of its own further down.
        TMyRadioButton* TDlgEtiAssistent::*Knopf;
        TEtikettenBlatt* Erwartet;
        // Sizes offered in the last step: one for A5, two for endless, since nothing before that
        // step separates the two rolls.
        int Anzahl;
    } Cases[] = {
        {"DIN A5", &TDlgEtiAssistent::RBDINA5, A5, 1},
        {"Endlos", &TDlgEtiAssistent::RBEndlos, Endlos, 2},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TDlgEtiAssistent Dlg(Katalog.Pool.get());
        Dlg.Start(nullptr);
        Dlg.show();
        QTest::mouseClick(Dlg.*C.Knopf, Qt::LeftButton);
        // Three bare clicks are enough because each step has exactly one choice for these formats,
        // and a single choice is preselected.
        for (int I = 0; I < 3; ++I)
            QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
        ASSERT_EQ(Dlg.Status(), TDlgEtiAssistent::sEtiMasse);
        ASSERT_EQ(Dlg.LBEtikettenMasse->count(), C.Anzahl);
        bool Gefunden = false;
        // Each entry carries its sheet as a pointer under Qt::UserRole. The search goes over all
        // entries because the order of the sizes is not part of this test.
        for (int I = 0; I < Dlg.LBEtikettenMasse->count(); ++I)
            Gefunden |= Dlg.LBEtikettenMasse->item(I)->data(Qt::UserRole).value<void*>() == C.Erwartet;
        EXPECT_TRUE(Gefunden);
    }
}

TEST_F(EtiAssistentTest, NewLayoutLeavesWithANewSheetOfTheChoicesSoFar)
{
    Katalog.Add({});
    // The only A5 sheet is a circle in portrait. That separates the two cases: before the shape
    // step the new sheet gets etRechteck1, and once that step is reached it gets etKreis, the
    // preselected shape.
    Katalog.Add({.Format = 2,
                 .Breite = 1480,
                 .Hoehe = 2100,
                 .Typ = etKreis,
                 .Spalten = 2,
                 .Reihen = 4,
                 .EtiBreite = 500,
                 .EtiHoehe = 500});
    const struct
    {
        const char* Name;
        int Weiter; // steps on before "&Neues Layout"
        int8_t Format;
        TBlattAusr Ausrichtung;
        TEtikettenTyp Typ;
    } Cases[] = {
        {"step 1: the format and orientation, the default shape", 0, 2, ba_Quer, etRechteck1},
        {"step 2: and the only shape of the format, taken", 1, 2, ba_Hoch, etKreis},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TDlgEtiAssistent Dlg(Katalog.Pool.get());
        TEtikettenBlatt* Vorher = Katalog.Pool->Items(0);
        TEtikettenBlatt* Blatt = Vorher;
        // The lambda captures by reference, which holds because Execute returns before Dlg, Blatt
        // and C go out of scope.
        QTimer::singleShot(0, [&] {
            // The clicks aim at the middle of each widget, so the window has to be laid out and
            // exposed first.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dlg));
            ASSERT_NE(Dlg.BtnNeu, nullptr);
            EXPECT_EQ(Dlg.BtnNeu->text(), QStringLiteral("&Neues Layout"));
            EXPECT_EQ(Dlg.BtnNeu->parentWidget(), Dlg.PnStatus);
            QTest::mouseClick(Dlg.RBDINA5, Qt::LeftButton);
            const int Ausrichtung = C.Ausrichtung == ba_Quer ? 1 : 0;
            Dlg.CBAusrichtung->setCurrentIndex(Ausrichtung);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the test emits it to stand in for that choice.
            Q_EMIT Dlg.CBAusrichtung->activated(Ausrichtung);
            for (int I = 0; I < C.Weiter; ++I)
                QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
            QTest::mouseClick(Dlg.BtnNeu, Qt::LeftButton);
            // If the button did not close the dialog, reject ends the modal loop, and the test
            // fails on the result of Execute instead of hanging.
            if (Dlg.isVisible())
                Dlg.reject();
        });
        // bkOK stands for a new layout, bkYes for a catalogue sheet taken over. Blatt is left
        // alone in this case, and the new sheet has to be fetched separately.
        ASSERT_EQ(Dlg.Execute(Blatt), KindModalResult(bkOK));
        EXPECT_EQ(Blatt, Vorher);
        // The caller owns the new sheet from here on. It is not in the pool, as FindBlatt shows,
        // and it is marked as a user sheet.
        const std::unique_ptr<TEtikettenBlatt> Neu = Dlg.TakeNeuesBlatt();
        ASSERT_NE(Neu, nullptr);
        EXPECT_EQ(Katalog.Pool->FindBlatt(Neu.get()), nullptr);
        EXPECT_FALSE(Neu->FStdEtikett);
        EXPECT_EQ(Neu->FBlattFormat, C.Format);
        EXPECT_EQ(Neu->FAusrichtung, C.Ausrichtung);
        EXPECT_EQ(Neu->FEtikettenTyp, C.Typ);
    }
}

TEST_F(EtiAssistentTest, MainRoadByClicks)
{
    Katalog.Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    // Each neighbour differs from the target in one choice: the first in columns and rows, the
    // third in label height alone, 36 mm against 37 mm, and the fourth in shape. One wrong or
    // ignored click therefore ends on another sheet.
    TEtikettenBlatt* Ziel = Katalog.Add({});
    Katalog.Add({.EtiBreite = 700, .EtiHoehe = 360});
    Katalog.Add({.Typ = etKreis, .Spalten = 4, .Reihen = 6, .EtiBreite = 400, .EtiHoehe = 400});
    TDlgEtiAssistent Dlg(Katalog.Pool.get());
    // Without a starting sheet the dialog has nothing to preselect from, so the result can come
    // only from the clicks and the single choices.
    TEtikettenBlatt* Blatt = nullptr;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dlg));
        QTest::mouseClick(Dlg.RBDINA4, Qt::LeftButton);
        EXPECT_EQ(Dlg.CBAusrichtung->currentText(), QStringLiteral("Hochformat"));
        QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
        EXPECT_TRUE(Klicke(Dlg.LBEtikettenTypen, QStringLiteral("rechteckige Form, alle Etiketten gleich")));
        QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
        EXPECT_TRUE(Klicke(Dlg.LBSpalten, QStringLiteral("3")));
        EXPECT_TRUE(Klicke(Dlg.LBReihen, QStringLiteral("8")));
        QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
        EXPECT_TRUE(Klicke(Dlg.LBEtikettenMasse, QStringLiteral("B: 70,00 mm × H: 37,00 mm")));
        EXPECT_FALSE(Dlg.GBZusInfos->isHidden());
        QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
        // Keeps a failed click from leaving Execute waiting forever; the result is then not bkYes.
        if (Dlg.isVisible())
            Dlg.reject();
    });
    EXPECT_EQ(Dlg.Execute(Blatt), KindModalResult(bkYes));
    EXPECT_EQ(Blatt, Ziel);
}

} // namespace

} // namespace EtiAssistentTest
