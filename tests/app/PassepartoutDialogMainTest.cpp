// The passe-partout dialog in the main window: a drawn passe-partout opens it and a cancelled new
// one is gone; its forms and rim fill are set there, a double click opens it again for another
// rim fill; undo, save, reopen and print.
#include "DrawnFieldSupport.h"
#include "../fields/ui/PassepartoutSupport.h"

#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/UndoRedo.h"
#include "fields/FeldPassepartout.h"
#include "fields/PassepartoutFormen.h"
#include "fields/ui/FeldPassepartoutDlg.h"
#include "fields/ui/Frame_PPFormInfo.h"
#include "fields/ui/Frame_PPRahmenInfos.h"
#include "fills/Fuellungen.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"

#include <QtCore/QFileInfo>

namespace PassepartoutDialogMainTest {

namespace {

using PassepartoutSupport::PickKind;
using DrawnFieldSupport::InkColumns;

// The limits leave room for blended edge pixels. The red rim fill 0xFFE01010 has 224, 16 and 16
// and passes; white fails because of its green and blue.
bool Red(QRgb C)
{
    return qRed(C) > 180 && qGreen(C) < 90 && qBlue(C) < 90;
}

// The counterpart for 0xFF1010E0. Red needs a red part above 180 and Blue one below 90, so no
// pixel counts for both.
bool Blue(QRgb C)
{
    return qBlue(C) > 180 && qRed(C) < 90 && qGreen(C) < 90;
}


class PassepartoutDialogRoad : public DrawnFieldSupport::TDialogRoadFixture<TDlgFeldPassepartout>
{
protected:
    void SetUp() override
    {
        TDialogRoadFixture::SetUp();
        StartAt(400);
    }

    // The fill editor answers with a plain fill of Color.
    static void FillEditorGives(ARGB Color)
    {
        // Color is captured by value, because the replacement editor runs after this function has
        // returned. Returning true reports the fill as accepted.
        SetFillEditor([Color](TFillInfo* Fill, TLayoutBereich*) {
            const TFillInfo plain(Color, true, frtReadFirst);
            Fill->Copy(&plain);
            return true;
        });
    }

    // The rim fill through the fill button on the rim page.
    static void RimFill(TDlgFeldPassepartout* F, ARGB Color)
    {
        // The replacement has to be in place before the click, since the click is what calls the
        // fill editor.
        FillEditorGives(Color);
        F->PageControl1->SetActivePageIndex(2);
        F->FraPPRahmenInfos->FraFuellung->BtnFuellung()->Click();
    }

    // Sends what Qt delivers for a double click: a full single click first, then a double-click
    // event in place of the second press. The middle of the field would hit the opening, so the
    // point lies 20 units inside the left edge, where the rim runs.
    void DoubleClickOn(const TFeldBasis* Feld)
    {
        // On the rim, left of the middle.
        const QPoint P = Pixel(int32_t(Feld->PosX() + 20), int32_t(Feld->PosY() + Feld->Height() / 2));
        Mouse(QEvent::MouseMove, P, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, P, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, P, Qt::NoButton);
        Mouse(QEvent::MouseButtonDblClick, P, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, P, Qt::NoButton);
    }
};

TEST_F(PassepartoutDialogRoad, DrawnInTheDialogChangedByDoubleClickUndoneSavedAndPrinted)
{
    TUndoRedo* Undo = GetUndoRedo();
    // Later checks count from this number, so they hold whatever steps the start has left in the
    // list.
    const int32_t Schritte = Undo->UndoCount();
    // A new one cancelled is gone again.
    Main()->AcFelderPassepartout->trigger();
    Drag(50, 40, 650, 330);
    EXPECT_EQ(Opened, QStringList{"DlgFeldPassepartout"});
    EXPECT_TRUE(FieldsOf<TFeldPassepartout>().empty());
    // A cancelled field must leave no undo step behind, not even one that cancels itself out.
    EXPECT_EQ(Undo->UndoCount(), Schritte);

    // The dialog runs this when the next drag opens it, so it is set beforehand. Pages 0, 1 and 2
    // hold the outer form, the inner form and the rim.
    Script = [](TDlgFeldPassepartout* F) {
        F->PageControl1->SetActivePageIndex(0);
        PickKind(F->FraAeussereForm->BGFormUmriss, pptRoundRect);
        Grab(F, "passepartout-dialog");
        F->PageControl1->SetActivePageIndex(1);
        PickKind(F->FraInnereForm->BGFormUmriss, pptEllipse);
        RimFill(F, 0xFFE01010u);
        Grab(F, "passepartout-rand");
        F->SetModalResult(mrDlgYes);
    };
    // Without clearing, the list would still hold the entry of the cancelled dialog and the
    // comparison with a single name would fail.
    Opened.clear();
    Main()->AcFelderPassepartout->trigger();
    Drag(50, 40, 650, 330);
    EXPECT_EQ(Opened, QStringList{"DlgFeldPassepartout"});
    auto* Feld = dynamic_cast<TFeldPassepartout*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->OuterForm().PPTyp(), pptRoundRect);
    EXPECT_EQ(Feld->InnerForm().PPTyp(), pptEllipse);
    // Two forms and a fill were changed in the dialog, but together with the new field they make
    // one step. Its index is the old count.
    ASSERT_EQ(Undo->UndoCount(), Schritte + 1);
    EXPECT_EQ(Undo->UndoItem(Schritte)->FText, QStringLiteral("neu"));

    // Ink is kept for later: the blue rim is measured against it, and the undo has to bring back
    // exactly these points.
    const std::vector<QPoint> Ink = InkOf(Feld, Red);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    // The rim is red, the opening in the middle is not.
    const QImage View = Shown();
    EXPECT_TRUE(Red(View.pixel(Pixel(int32_t(Feld->PosX() + 20), int32_t(Feld->PosY() + Feld->Height() / 2)))));
    // Looks at the middle fifth of the field in both directions, from 0.4 to 0.6 of its size,
    // which lies well inside the elliptical opening.
    EXPECT_EQ(CountIn(View, {Feld->PosX() + Feld->Width() * 0.4f, Feld->PosY() + Feld->Height() * 0.4f,
                             Feld->Width() * 0.2f, Feld->Height() * 0.2f},
                      Red),
              0);
    Grab(Canvas(), "passepartout-feld");

    // A double click on the rim and a blue rim.
    const QByteArray Vorher = FieldSection();
    Script = [](TDlgFeldPassepartout* F) {
        RimFill(F, 0xFF1010E0u);
        F->SetModalResult(mrDlgYes);
    };
    Opened.clear();
    DoubleClickOn(Feld);
    EXPECT_EQ(Opened, QStringList{"DlgFeldPassepartout"});
    ASSERT_EQ(Undo->UndoCount(), Schritte + 2);
    EXPECT_EQ(Undo->UndoItem(Schritte + 1)->FText, QStringLiteral("geändert"));
    // Half the former number is enough, as blended edge pixels may pass one colour test and fail
    // the other; the next check still demands that no red is left.
    EXPECT_GT(InkOf(Feld, Blue).size(), Ink.size() / 2);
    EXPECT_TRUE(InkOf(Feld, Red).empty());
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(FieldSection(), Vorher);
    // Looked up again, so that the test does not rely on the undo keeping the same field object.
    Feld = FieldsOf<TFeldPassepartout>().front();
    EXPECT_EQ(InkOf(Feld, Red), Ink);

    const QString Datei = LayoutFolder + "Passepartout.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    // The undone state was saved, so the reopened field must again match the text from before the
    // blue rim.
    EXPECT_EQ(FieldSection(), Vorher);
    const QString Pdf = Root + "passepartout.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "passepartout", false);
    ASSERT_FALSE(Seite.isNull());
    // The field was drawn from 50 to 650, which makes 600 columns. Even the columns through the
    // opening cross the rim above and below it, so red is expected across the full width, give or
    // take 20.
    EXPECT_NEAR(InkColumns(Seite, LabelRect(0), Red), 600, 20);
    // The field belongs to the first label only, so its neighbour must stay free of red.
    EXPECT_EQ(InkColumns(Seite, LabelRect(1), Red), 0);
}

} // namespace

} // namespace PassepartoutDialogMainTest
