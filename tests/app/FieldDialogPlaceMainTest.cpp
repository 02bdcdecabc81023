// The field dialogs open beside the field drawn, inside the canvas, never over the left panel.
#include "DrawnFieldSupport.h"

#include "app/Qor_Main.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "platform/print/SystemPrinters.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Qor_FeldTextDlg.h"

#include "TestPictures.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGroupBox>

namespace FieldDialogPlaceMainTest {

namespace {

class FieldDialogPlace : public DrawnFieldSupport::TDrawnFieldFixture
{
};

TEST_F(FieldDialogPlace, TheTextDialogOpensBesideTheFieldInsideTheCanvas)
{
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_NE(ShowSheet(DrawnFieldSupport::Sheet3x8, 200), nullptr);
    Main()->move(0, 0);
    Main()->resize(1700, 1200);
    QApplication::processEvents();
    // Each row is a drag from (X1, Y1) to (X2, Y2). Y1 also names the saved picture,
    // field-dialog-20 and field-dialog-200, so a new row needs a Y1 of its own.
    const struct
    {
        const char* Name;
        int32_t X1, Y1, X2, Y2;
    } Cases[] = {{"at the top left", 50, 20, 300, 60}, {"lower down", 100, 200, 400, 330}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TDlgFeldText::FreeState();
        QRect Shown, Field;
        // Runs in place of the modal loop while the new field is the current one, so both
        // rectangles are taken here and compared after the drag has returned.
        TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
            Shown = QRect(Form->pos(), Form->size());
            if (TestPicturesWanted()) {
                // the window with the dialog laid over it where it opens
                QImage Picture = Main()->grab().toImage();
                QPainter P(&Picture);
                // The dialog's position is global, so the window's own origin is subtracted to
                // place it within the grabbed picture.
                P.drawPixmap(Form->pos() - Main()->geometry().topLeft(), Form->grab());
                P.end();
                SaveTestPicture(Picture, QStringLiteral("field-dialog-%1").arg(C.Y1));
            }
            const TRect W = Main()->EditHelper()->GetAktFeld()->GetWinRect();
            // Converted from canvas to global coordinates, the system in which Shown was taken.
            Field = QRect(Canvas()->mapToGlobal(QPoint(W.Left, W.Top)), QSize(W.Right - W.Left, W.Bottom - W.Top));
            return 6;
        };
        Main()->AcFelderText->trigger();
        Drag(C.X1, C.Y1, C.X2, C.Y2);
        // An empty rectangle means the hook did not run, and the checks below would have nothing
        // to measure.
        ASSERT_FALSE(Shown.isEmpty());
        // The visible region rather than the whole canvas, since a part scrolled or clipped away
        // must not count as room for the dialog.
        const QRect Area(Canvas()->mapToGlobal(Canvas()->visibleRegion().boundingRect().topLeft()),
                         Canvas()->visibleRegion().boundingRect().size());
        EXPECT_TRUE(Area.contains(Shown)) << Shown.x() << "," << Shown.y() << " " << Shown.width() << "x"
                                          << Shown.height();
        EXPECT_FALSE(Shown.intersects(Field));
        for (QGroupBox* Box : {Main()->GBAusrichten, Main()->GBPosition, Main()->GBFelder})
            EXPECT_FALSE(Shown.intersects(QRect(Box->mapToGlobal(QPoint(0, 0)), Box->size())))
                << Box->title().toStdString();
    }
    TDlgFeldText::FreeState();
}

} // namespace

} // namespace FieldDialogPlaceMainTest
