/*
 * Clicks the wizard through its four steps, starting from a given catalogue sheet, and saves a
 * picture of each step under /tmp; it has no expectations of its own.
 */
#include "printing/Qor_EtiAssistentDlg.h"
#include "EtiAssistentTestSupport.h"
#include "foundation/ImageButtons.h"
#include "graphics/GdiPStuff_Engine.h"
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <gtest/gtest.h>
TEST(RenderTmp, Wizard)
{
    InitializeGdiPStuff();
    TTestKatalog K;
    K.Add({});
    TEtikettenBlatt* B = K.Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 420});
    K.Add({.Spalten = 2, .Reihen = 7, .EtiBreite = 1050, .EtiHoehe = 400});
    K.Add({.Typ = etKreis, .Spalten = 2, .Reihen = 7});
    {
    // The inner block destroys the dialog before FinalizeGdiPStuff runs.
    TDlgEtiAssistent Dlg(K.Pool.get());
    Dlg.Start(B);
    Dlg.show();
    for (int I = 0; I < 4; ++I) {
        QApplication::processEvents();
        Dlg.grab().save(QStringLiteral("/tmp/sheetdlg-wiz%1.png").arg(I));
        if (I < 3) QTest::mouseClick(Dlg.BtnWeiter, Qt::LeftButton);
    }
    }
    FinalizeGdiPStuff();
}
