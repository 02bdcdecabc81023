// A frame field edited through its dialog in the main window: drawn, given a pattern with a
// colour sequence, seen along its edges, changed to a symbol frame of shapes, undone, saved,
// reopened and printed.
#include "DrawnFieldSupport.h"

#include "controls/DlgColors.h"
#include "controls/DrawGrid.h"
#include "controls/BitmapGrid.h"
#include "document/UndoRedo.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldRahmen_Symbole.h"
#include "fields/ShapeStuff.h"
#include "fields/ui/DlgFarbenMuster.h"
#include "fields/ui/DlgShapeInfo.h"
#include "fields/ui/FeldRahmenDlg.h"
#include "fields/ui/Frame_ObjRahmen.h"
#include "foundation/widgets/CustomInput.h"
#include "platform/print/SystemPrinters.h"
#include "properties/Frame_DlgButtons.h"

#include <QtWidgets/QTabWidget>

namespace FeldRahmenDlgRoadTest {

using DrawnFieldSupport::Sheet3x8;

namespace {

// Takes one frame field through the main window while code answers its dialogs. The fixture swaps
// the static RunModal hook of the field dialogs for one that shows the form, hands it to Script
// and returns its result, so a test must set Script before the mouse gesture that opens the
// dialog. The colour sequence and shape dialogs have hooks of their own, filled the same way.
// Field section and ink are recorded after the first edit and serve as the yardstick for undo; the
// section recorded after the second edit does so for redo and reopening.
constexpr ARGB Blue = 0xFF0000FFu;

class FeldRahmenDlgRoad : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    void SetUp() override
    {
        TDrawnFieldFixture::SetUp();
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->isVisible());
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        OldRun = TFeldDlgBasis::RunModal;
        // Waits until the form is exposed before the script runs, so that clicks and grabs meet a
        // painted form. The lambda holds this and sits in a static member, so it must be gone
        // before the fixture is.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Opened << Form->objectName();
            Form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
            if (Script)
                Script(Form);
            // A script that clicked a closing button has already hidden the form and left its own
            // result. A form still open here gets 7, so the caller gets an answer even without a
            // script.
            if (Form->isVisible())
                Form->SetModalResult(7);
            return Form->ModalResult();
        };
    }
    void TearDown() override
    {
        // The hooks are static and would carry over into the next test. The field dialog gets back
        // the function saved in SetUp; the two nested dialogs are set to a plain exec().
        TFeldDlgBasis::RunModal = OldRun;
        TDlgFarbenMuster::RunModal = [](TDlgFarbenMuster* D) { return D->exec(); };
        TDlgShapeInfo::RunModal = [](TDlgShapeInfo* D) { return D->exec(); };
        TDrawnFieldFixture::TearDown();
    }

    // The ink of the frame: dark or coloured, not the grey grid.
    std::vector<QPoint> Ink(const TFeldBasis* Feld)
    {
        // Two conditions are needed: pure yellow has a grey value of 215 and would fail the first,
        // but its saturation of 255 passes the second. A neutral grey has saturation 0 and counts
        // only when darker than 100.
        return InkOf(Feld, [](QRgb C) { return qGray(C) < 100 || QColor(C).hsvSaturation() > 100; });
    }

    // Object names in the order the dialogs ran; cleared before the second gesture so that each
    // check sees one dialog.
    QStringList Opened;
    std::function<void(TFeldDlgBasis*)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
};

TEST_F(FeldRahmenDlgRoad, APatternFrameDrawnThenChangedToShapes)
{
    TUndoRedo* undo = GetUndoRedo();
    // Later checks count from here, so entries already on the list do not matter: drawing is entry
    // steps, the change to shapes entry steps + 1.
    const int32_t steps = undo->UndoCount();
    TDlgFarbenMuster::RunModal = [](TDlgFarbenMuster* D) {
        // blue before red, green dropped: blue, red, yellow
        D->SGColors->SetCol(0);
        // Queued before InsertClick because that call blocks in the colour dialog. The timer fires
        // inside the dialog's event loop, picks blue and clicks OK, which lets InsertClick return.
        QTimer::singleShot(0, [] {
            if (DlgColors) {
                DlgColors->SetAktColor(Blue);
                DlgColors->BtnOK->click();
            }
        });
        D->InsertClick();
        // Column 3 is counted in the row that already holds the inserted blue, so the removal has
        // to follow the insertion.
        D->SGColors->SetCol(3);
        D->RemoveClick();
        Grab(D, QStringLiteral("rahmen-farbmuster"));
        return 6;
    };
    Script = [](TFeldDlgBasis* Form) {
        auto* d = dynamic_cast<TDlgFeldRahmen*>(Form);
        // A failed ASSERT leaves only this lambda; the hook then closes the form with 7 and the
        // test runs on into its own checks.
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->FraDlgButtons->BtnUebernehmen->isEnabled());
        // The tab pages stand in the order of the enum, so the frame type doubles as page index.
        d->FraObjRahmen->PCArt->setCurrentIndex(rtMuster);
        d->FraObjRahmen->MusterCellButton(2, 0);
        Grab(d, QStringLiteral("rahmen-dialog-muster"));
        d->FraDlgButtons->BtnUebernehmen->click();
    };
    Main()->AcFelderRahmen->trigger();
    // The dialog runs within this drag, so both hooks must be in place by now. The checks below
    // read its outcome straight away.
    Drag(50, 50, 650, 300);
    auto* feld = dynamic_cast<TFeldRahmen*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(Opened, QStringList{"DlgFeldRahmen"});
    // Drawing the field and accepting its dialog make one undo step, not two.
    ASSERT_EQ(undo->UndoCount(), steps + 1);
    EXPECT_EQ(undo->UndoItem(steps)->FText, QStringLiteral("neu"));
    EXPECT_EQ(feld->RahmenType(), rtMuster);
    const TRMusterInfo* motif = feld->MusterInfos()->GetInfo(0);
    EXPECT_TRUE(motif->Colored());
    EXPECT_EQ(motif->Colors(), (std::vector<ARGB>{Blue, 0xFFFF0000u, 0xFFFFFF00u}));

    // ink along the edges, none in the middle; a click on it selects the field
    const std::vector<QPoint> muster = Ink(feld);
    Grab(Canvas(), QStringLiteral("rahmen-ansicht-muster"));
    ASSERT_GT(muster.size(), 300u);
    // Field corners in canvas pixels. Cutting 44 percent from each side leaves the inner 12
    // percent: with a field of 600 by 250 units the rectangle starts 110 units below the top edge,
    // just clear of the ring's 100. A cut under 40 percent would run into the ring.
    const QPoint a = Pixel(int32_t(feld->PosX()), int32_t(feld->PosY()));
    const QPoint b = Pixel(int32_t(feld->PosX() + feld->Width()), int32_t(feld->PosY() + feld->Height()));
    // the ring reaches 10 mm in from the edges (5 mm distance and both heights)
    const QRect middle = QRect(a, b).adjusted((b.x() - a.x()) * 44 / 100, (b.y() - a.y()) * 44 / 100,
                                              -(b.x() - a.x()) * 44 / 100, -(b.y() - a.y()) * 44 / 100);
    ASSERT_FALSE(middle.isEmpty());
    bool blue = false;
    const QImage shown = Canvas()->grab().toImage();
    // Every ink pixel has to lie outside the middle, but a single clearly blue one is enough to
    // show that the inserted colour is painted.
    for (const QPoint& p : muster) {
        ASSERT_FALSE(middle.contains(p)) << p.x() << " " << p.y();
        const QColor c = shown.pixelColor(p);
        blue = blue || (c.blue() > 150 && c.red() < 100 && c.green() < 100);
    }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(ClickOnInkSelects(feld, muster));
    const QByteArray musterRecord = FieldSection();

    // a double click: a symbol frame of shapes
    Opened.clear();
    TDlgShapeInfo::RunModal = [](TDlgShapeInfo* D) {
        // smaller and turned
        D->FIWidth->SetValue(5.0);
        // The handler is called by hand after each SetValue, so the dialog surely takes up the new
        // number before it is closed.
        D->FIWidth->OnChangeValue(D->FIWidth);
        D->FIAngle->SetValue(45.0);
        D->FIAngle->OnChangeValue(D->FIAngle);
        Grab(D, QStringLiteral("rahmen-shape"));
        return TDlgShapeInfo::mrYes;
    };
    Script = [](TFeldDlgBasis* Form) {
        auto* d = dynamic_cast<TDlgFeldRahmen*>(Form);
        ASSERT_NE(d, nullptr);
        TFraObjRahmen* f = d->FraObjRahmen;
        // Outer page first, then the symbol page, then the button on it. The click opens the shape
        // dialog, whose hook answers before the click returns.
        f->PCArt->setCurrentIndex(rtSymbol);
        f->PCSymbol->setCurrentIndex(rsaShape);
        f->BtnShapeH->click();
        Grab(d, QStringLiteral("rahmen-dialog-symbol"));
        d->FraDlgButtons->BtnUebernehmen->click();
    };
    // An ink pixel, because the frame's centre is empty and the double click should land on
    // something drawn.
    const QPoint at = muster[muster.size() / 2];
    Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    ASSERT_EQ(Opened, QStringList{"DlgFeldRahmen"});
    ASSERT_EQ(undo->UndoCount(), steps + 2);
    EXPECT_EQ(undo->UndoItem(steps + 1)->FText, QStringLiteral("geändert"));
    // Fetched anew from the layout, so the checks look at the field it holds after the edit.
    feld = FieldsOf<TFeldRahmen>().front();
    EXPECT_EQ(feld->RahmenType(), rtSymbol);
    EXPECT_EQ(feld->SymbolArt(), rsaShape);
    const std::vector<QPoint> symbole = Ink(feld);
    EXPECT_GT(symbole.size(), 300u);
    EXPECT_NE(symbole, muster);
    const QByteArray symbolRecord = FieldSection();
    EXPECT_NE(symbolRecord, musterRecord);

    Main()->AcEditUndo->trigger();
    // Lets pending repaints run before the ink is read from the canvas.
    QApplication::processEvents();
    EXPECT_EQ(FieldSection(), musterRecord);
    EXPECT_EQ(Ink(FieldsOf<TFeldRahmen>().front()), muster);
    Main()->AcEditRedo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(FieldSection(), symbolRecord);

    const QString datei = LayoutFolder + "Rahmen.kvl";
    SaveAs(datei);
    ASSERT_TRUE(QFileInfo(datei).isFile());
    const QString pdf = Root + "rahmen.pdf";
    ASSERT_TRUE(PrintToPdf(pdf));
    const QImage page = Rasterise(pdf, Root + "rahmen");
    ASSERT_FALSE(page.isNull());
    Grab(page, QStringLiteral("rahmen-seite-symbol"));
    // the small turned diamonds leave gaps between them along the top and bottom rows
    EXPECT_GT(DrawnFieldSupport::InkColumns(page, LabelRect(0)), 300);
    EXPECT_LT(DrawnFieldSupport::InkColumns(page, LabelRect(0)), 640);
    EXPECT_EQ(DrawnFieldSupport::InkColumns(page, LabelRect(1)), 0);
    Stop();
    // A second start that opens the saved file. The earlier field pointers ended with Stop;
    // symbolRecord is a value of its own and can still be compared.
    Start({"-file=" + datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), symbolRecord);
}

} // namespace

} // namespace FeldRahmenDlgRoadTest
