// The segmented-frame editor through the main window's hidden test button: the dialog on a new
// frame, a picture taken through the picture-source dialog, dragged cut lines, segment counts,
// the corner and side balloons with "Übernehmen" and "Verwerfen", and what Execute gives back.
#include "StartSupport.h"

#include "TestPictures.h"

#include "controls/BalloonForm.h"
#include "controls/InfoLabel.h"
#include "fields/SegmentRahmen.h"
#include "fields/ui/Frame_SR_Ecke.h"
#include "fields/ui/Frame_SR_Seite.h"
#include "fields/ui/SegmentRahmenDlg.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "pictures/ui/FraBFOriginal.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "foundation/ProgGlobals.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace SegmentRahmenMainTest {

namespace {

// The colour depends on both indices, so a cell shown in the wrong place is noticed. C = 2, R = 1
// gives 140, 90, 140. Neighbouring cells differ by 50 in red or green, far more than the tolerance
// in Near.
QRgb CellColour(int C, int R)
{
    return qRgb(40 + C * 50, 40 + R * 50, 200 - (C + R) * 20);
}

// Compares channel by channel and ignores alpha. A difference of 15 still passes, 16 does not, and
// a single channel out of range is enough to fail.
bool Near(QRgb A, QRgb B)
{
    return std::abs(qRed(A) - qRed(B)) < 16 && std::abs(qGreen(A) - qGreen(B)) < 16 &&
           std::abs(qBlue(A) - qBlue(B)) < 16;
}

// Asks Test about every pixel and adds its answer as 0 or 1, so the callers can compare the sum
// with a lower bound instead of fixing an exact picture.
int Count(const QImage& Image, const std::function<bool(QRgb)>& Test)
{
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            n += Test(Image.pixel(x, y));
    return n;
}

// 500 × 500 in the default cut: columns and rows 0 … 75, 75 … 425, 425 … 500, one colour each
QString WriteCells(const QString& Path)
{
    QImage image(500, 500, QImage::Format_RGB32);
    // 75 is 15 % of 500, the corner size the dialog starts with, and 425 is 500 - 75. The bounds
    // are half-open: 74 gives 0, 75 and 424 give 1, 425 gives 2.
    auto Index = [](int v) { return v < 75 ? 0 : v < 425 ? 1 : 2; };
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            image.setPixel(x, y, CellColour(Index(x), Index(y)));
    // PNG keeps the pixels unchanged, so the colours read back later can be compared with
    // CellColour.
    image.save(Path, "PNG");
    return Path;
}

class SegmentRahmenMain : public TStartFixture
{
protected:
    // The hooks are static and outlive a test, while the lambdas put into them hold references to
    // its local variables. They are replaced here, before the base class takes down the rest, so
    // that a following test cannot call into a finished one.
    void TearDown() override
    {
        TDlgSegmentRahmen::RunModal = nullptr;
        TDlgBildQuelle::RunModal = nullptr;
        // The balloon hook goes back to a function that really runs exec, unlike the two dialog
        // hooks above, which go back to null.
        TBalloonForm::RunModal = [](TBalloonForm* Form) { return Form->exec(); };
        SetBildDateiWahl({});
        TStartFixture::TearDown();
    }

    // Shows the dialog as exec would and lets it lay out.
    static void Show(TDlgSegmentRahmen* D)
    {
        // show returns at once where exec would block, so the calling hook keeps control. The
        // events are processed before the repaints, so that the panels are painted at their
        // laid-out size.
        D->show();
        QApplication::processEvents();
        D->repaint();
        D->PBBitmap->repaint();
        D->PBRahmen->repaint();
    }

    // The centre of a border cell of the preview, in its pixels.
    static QPoint CellCentre(TDlgSegmentRahmen* D, int Col, int Row)
    {
        // The rectangles are stored column by column in a grid of five rows: column 1, row 0 is
        // index 5, and column 2, row 4 is index 14. A Row outside 0 … 4 would land in another
        // column.
        const TRect& r = D->SegmentRahmen()->SegmentRects()[size_t(Col * 5 + Row)];
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

} // namespace

TEST_F(SegmentRahmenMain, TheHiddenTestButtonOpensTheEditorOnANewFrame)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(Main()->BtnTest, nullptr);
    EXPECT_TRUE(Main()->BtnTest->isHidden()) << "hidden when the window is created";

    // Set inside the hook and checked after the click. Without it the test would pass with none of
    // the dialog's checks run if the button opened nothing.
    bool Opened = false;
    TDlgSegmentRahmen::RunModal = [&](TDlgSegmentRahmen* D) {
        Opened = true;
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Segment-Rahmen bearbeiten ..."));
        EXPECT_EQ(D->CBHorzAufteilung->currentIndex(), int(srqaABC));
        EXPECT_EQ(D->CBVertAufteilung->currentIndex(), int(srqaABC));
        EXPECT_EQ(D->IIHorzSegmente->Value(), 3);
        EXPECT_EQ(D->IIVertSegmente->Value(), 3);
        EXPECT_DOUBLE_EQ(D->FICornerSize->Value(), 15.0);
        EXPECT_DOUBLE_EQ(D->FIHMiddelSize->Value(), 20.0);
        EXPECT_DOUBLE_EQ(D->FIVMiddelSize->Value(), 20.0);
        // With three segments across and down both middle sizes are off. The next test shows the
        // one for FIVMiddelSize come on at five segments and go off again at four.
        EXPECT_FALSE(D->FIHMiddelSize->isEnabled());
        EXPECT_FALSE(D->FIVMiddelSize->isEnabled());
        EXPECT_FALSE(D->PnZoom->Enabled());
        EXPECT_FALSE(D->BtnDelBitmap->isEnabled());
        EXPECT_FALSE(D->CBTransRect->isEnabled());
        EXPECT_TRUE(D->BtnGetBitmap->isEnabled());
        EXPECT_TRUE(D->SegmentRahmen()->EditMode());
        Show(D);
        // the note in red, the preview's grey placeholders
        EXPECT_GT(Count(D->ShownBitmap(), [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }),
                  30);
        // Near accepts 113 to 143 in each channel here, so slightly blended greys count as well.
        EXPECT_GT(Count(D->ShownRahmen(), [](QRgb c) { return Near(c, qRgb(128, 128, 128)); }), 500);
        EXPECT_TRUE(D->VertLines().empty());
        SaveTestPicture(D->grab(), QStringLiteral("SegmentRahmen-dialog-new"));
        D->BtnVerwerfen->click();
        return D->result();
    };
    // The click comes back after the hook has returned, so Opened already holds its final value on
    // the next line.
    Main()->BtnTest->click();
    EXPECT_TRUE(Opened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

// The first half works through the hidden button with nested hooks: the segment dialog's hook
// clicks buttons that run the picture-source hook and then the balloon hooks. The second half
// calls Execute on a frame of the test's own, because the result can be looked at there.
TEST_F(SegmentRahmenMain, APictureIsCutEditedInBalloonsAndOnlyTakenByUebernehmen)
{
    WriteOptions(false, false);
    const QString Png = WriteCells(LayoutFolder + "zellen.png");
    Start({});
    SetBildDateiWahl([Png](QString&, const QString&, const QString&, QString& FileName) {
        FileName = Png;
        return true;
    });
    // Starts as true so that the later check for false also fails when the picture-source dialog
    // never ran.
    bool SerialSources = true;
    TDlgBildQuelle::RunModal = [&](TDlgBildQuelle* D) {
        SerialSources = D->FFraBFAusgabe->height() == ScaleDpi(251);
        D->FFraBFOriginal->BtnBQDatei->click();
        D->BtnUebernehmenClick();
        return D->ModalResult();
    };
    TDlgSegmentRahmen::RunModal = [&](TDlgSegmentRahmen* D) {
        Show(D);
        D->BtnGetBitmap->click();
        TSegmentRahmen* R = D->SegmentRahmen();
        EXPECT_FALSE(SerialSources);
        EXPECT_EQ(R->BmpWidth(), 500);
        EXPECT_TRUE(D->PnZoom->Enabled());
        EXPECT_TRUE(D->BtnDelBitmap->isEnabled());
        EXPECT_TRUE(D->CBTransRect->isEnabled());
        // The first transparent area leaves a margin of 10 % on each side: 50 of 500, hence 50 to
        // 450.
        EXPECT_EQ(R->TransRect(), (TRect{50, 50, 450, 450}));
        Show(D);
        SaveTestPicture(D->grab(), QStringLiteral("SegmentRahmen-dialog-picture"));
        // each border cell of the preview shows its section's colour
        for (int c : {0, 2, 4})
            for (int r : {0, 2, 4}) {
                // The middle of the grid is no border cell and has no section of its own to
                // compare.
                if (c == 2 && r == 2)
                    continue;
                const QPoint p = CellCentre(D, c, r);
                // Three segments use the grid places 0, 2 and 4, and halving these gives the
                // picture's cell indices 0, 1 and 2.
                EXPECT_TRUE(Near(D->ShownRahmen().pixel(p), CellColour(c / 2, r / 2)))
                    << c << "," << r << " " << std::hex << D->ShownRahmen().pixel(p);
            }
        // the picture view: two red column lines at 15 % and 85 %
        if (D->VertLines().size() != 2u) {
            // An ASSERT macro returns without a value and so cannot stand in a lambda that returns
            // a number. The failure is added by hand and the hook left early, before VertLines is
            // indexed at 1.
            ADD_FAILURE() << D->VertLines().size() << " column lines";
            return 7;
        }
        const TRect b = D->BmpRect();
        // The lines are in view coordinates, so the expected place is worked out from the shown
        // picture's rectangle, its left offset included.
        EXPECT_NEAR(D->VertLines()[1], b.Left + 0.85 * b.Width(), 1.5);

        // the second column line dragged to 80 %: A 0.2, C 0.6
        const int y = (b.Top + b.Bottom) / 2;
        const int x80 = b.Left + int(std::nearbyint(0.8 * b.Width()));
        // The handlers are called directly in the order a real mouse causes: hover over the line,
        // press, move with the button held, release.
        D->PBBitmapMouseMove(Qt::NoButton, D->VertLines()[1], y);
        D->PBBitmapMouseDown(Qt::LeftButton, Qt::LeftButton, D->VertLines()[1], y);
        D->PBBitmapMouseMove(Qt::LeftButton, x80, y);
        D->PBBitmapMouseUp(Qt::LeftButton, x80, y);
        // The cut is symmetric: a line at 80 % leaves A = 1 - 0.8 = 0.2 on both sides and C = 1 -
        // 2 × 0.2 = 0.6 between them. A rounding error in A counts twice in C, hence the doubled
        // tolerance.
        EXPECT_NEAR(R->ColA(), 0.2f, 0.005);
        EXPECT_NEAR(R->ColC(), 0.6f, 0.01);
        // halves: no line of that axis to drag, only the centre line
        D->CBHorzAufteilung->setCurrentIndex(int(srqaAB));
        // Qt emits activated for a choice by the user, not for setCurrentIndex, so the signal is
        // sent by hand after the index is set.
        D->CBHorzAufteilung->activated(int(srqaAB));
        EXPECT_EQ(R->HorzAufteilung(), srqaAB);
        EXPECT_TRUE(D->VertLines().empty());
        EXPECT_NEAR(D->VertCenter(), b.Left + b.Width() / 2, 1);
        D->CBHorzAufteilung->setCurrentIndex(int(srqaABC));
        D->CBHorzAufteilung->activated(int(srqaABC));

        // a click on the top-left corner: highlighted, its balloon under the cell
        D->PBRahmen->repaint();
        const QPoint tl = CellCentre(D, 0, 0);
        D->PBRahmenMouseMove(tl.x(), tl.y());
        EXPECT_EQ(D->AktCol(), 0);
        EXPECT_EQ(D->AktRow(), 0);
        D->PBRahmen->repaint();
        SaveTestPicture(D->grab(), QStringLiteral("SegmentRahmen-dialog-highlight"));
        QPoint Beak;
        // This hook has to be in place before the mouse release below, which opens the balloon and
        // returns when the hook is done.
        TBalloonForm::RunModal = [&](TBalloonForm* F) {
            F->show();
            QApplication::processEvents();
            // Target is relative to the balloon's form, so adding the form's corner gives a screen
            // point. It is kept for the comparison with the highlighted cell after the balloon has
            // closed.
            Beak = F->Layout().Target + F->Layout().Form.topLeft();
            EXPECT_EQ(F->Frame(), D->FraSR_Ecke());
            // The pointers are compared, not the values: the balloon works on the frame's own
            // corner object, so its changes show there directly.
            EXPECT_EQ(D->FraSR_Ecke()->Corner(), R->CornerTL());
            EXPECT_EQ(D->FraSR_Ecke()->CBBmpSource->count(), 5);
            EXPECT_EQ(D->FraSR_Ecke()->CBBmpSource->itemText(2), QStringLiteral("Sektion C1"));
            SaveTestPicture(F->grab(), QStringLiteral("SegmentRahmen-balloon-corner"));
            if (TestPicturesWanted()) {
                // the dialog with the balloon where the screen shows it, cut to its outline
                QPixmap both = D->grab();
                QPainter p(&both);
                // Moves the origin to the balloon's place within the dialog, so that the outline
                // and the grabbed picture below can both be used in the balloon's own coordinates.
                p.translate(D->mapFromGlobal(F->Layout().Form.topLeft()));
                QPainterPathStroker edge;
                // The stroke reaches 1.5 pixels to either side of the outline. Joined to the
                // shape, it keeps the clip from cutting into the drawn border.
                edge.setWidth(3);
                p.setClipPath(F->Border().united(edge.createStroke(F->Border())));
                p.drawPixmap(0, 0, F->grab());
                // The painter must let go of the pixmap before it is passed on to be saved.
                p.end();
                SaveTestPicture(both, QStringLiteral("SegmentRahmen-dialog-balloon"));
            }
            D->FraSR_Ecke()->RBRot90->click();
            D->FraSR_Ecke()->BtnUebernehmen->click();
            return F->result();
        };
        D->PBRahmenMouseUp(Qt::LeftButton, tl.x(), tl.y());
        const TRect a = D->AktRect();
        EXPECT_EQ(Beak, D->PBRahmen->mapToGlobal(QPoint((a.Left + a.Right) / 2, a.Bottom)))
            << "the beak points at the cell's lower edge";
        EXPECT_FLOAT_EQ(R->CornerTL()->Rotation(), 90);
        EXPECT_EQ(R->CornerTL()->RotateFlip(), Rotate90FlipNone);

        // four segments across: "oben/unten:" off, the top balloon offers 2 and 4 near and far
        D->IIHorzSegmente->SetValue(5);
        D->IIHorzSegmente->OnChangeValue(D->IIHorzSegmente);
        EXPECT_TRUE(D->FIVMiddelSize->isEnabled());
        D->IIHorzSegmente->SetValue(4);
        D->IIHorzSegmente->OnChangeValue(D->IIHorzSegmente);
        EXPECT_FALSE(D->FIVMiddelSize->isEnabled());
        D->PBRahmen->repaint();
        // With four segments the first one after the corner lies in grid column 1, and it belongs
        // to entry 0 of TopSegments.
        const QPoint top = CellCentre(D, 1, 0);
        D->PBRahmenMouseMove(top.x(), top.y());
        EXPECT_EQ(D->AktCol(), 1);
        // Both pointers are taken before the balloon opens and read again after it has closed, so
        // the segment count must stay as it is in between.
        TSRSegmentSide* Seg = R->TopSegments()[0];
        TSRSegmentSide* Opp = R->BottomSegments()[0];
        TBalloonForm::RunModal = [&](TBalloonForm* F) {
            TFraSR_Seite* S = D->FraSR_Seite();
            EXPECT_EQ(S->Side(), Seg);
            EXPECT_EQ(S->Opposite(), Opp);
            EXPECT_EQ(S->Sections(),
                      (std::vector<TSRSideSection>{srssNone, srssNear2, srssFar2, srssNear4, srssFar4}));
            EXPECT_EQ(S->CBBmpSource->itemText(0), QStringLiteral("Nichts"));
            EXPECT_TRUE(S->RBRepeat->isChecked());
            F->show();
            QApplication::processEvents();
            SaveTestPicture(F->grab(), QStringLiteral("SegmentRahmen-balloon-side"));
            // the output mode reaches the opposite segment; the section this one only
            S->RBStretch->click();
            // The change is visible in the segments while the balloon is still open, before either
            // button is pressed, so discarding has to undo it.
            EXPECT_TRUE(Seg->Stretch());
            EXPECT_TRUE(Opp->Stretch());
            // The index follows the order of Sections: 0 is srssNone, 1 srssNear2, 2 srssFar2, 3
            // srssNear4 and 4 srssFar4.
            S->CBBmpSource->setCurrentIndex(4);
            S->CBBmpSource->activated(4);
            EXPECT_EQ(Seg->Section(), srssFar4);
            // A third kind of change, next to output mode and section, so that the checks after
            // "Verwerfen" cover all three.
            S->CBFlipVert->click();
            S->BtnVerwerfen->click();
            return F->result();
        };
        D->PBRahmenMouseUp(Qt::LeftButton, top.x(), top.y());
        EXPECT_FALSE(Seg->Stretch()) << "Verwerfen restores the segment";
        EXPECT_FALSE(Opp->Stretch()) << "and its opposite";
        EXPECT_EQ(Seg->Section(), srssNear2);
        EXPECT_FALSE(Seg->FlipVert());
        // The balloon borrows the frame as its content. A Qt parent deletes its children, so a
        // frame left there would be destroyed together with the balloon.
        EXPECT_EQ(D->FraSR_Seite()->parentWidget(), D) << "the frame is back in the dialog";

        // the unlabelled button edits the top-left corner
        TBalloonForm::RunModal = [&](TBalloonForm* F) {
            EXPECT_EQ(D->FraSR_Ecke()->Corner(), R->CornerTL());
            F->close();
            return F->result();
        };
        D->ImgSpeedBtn1Click();
        D->BtnUebernehmen->click();
        return D->result();
    };
    // the button's frame is freed afterwards; an own one shows what Execute gives back
    Main()->BtnTest->click();
    TSegmentRahmen Own;
    TDlgSegmentRahmen::RunModal = [](TDlgSegmentRahmen* D) {
        // Changes the frame the dialog holds, not Own. Own must still read srqaABC after closing,
        // and takes over srqaABCD when the same change is confirmed in the second run.
        D->SegmentRahmen()->SetHorzAufteilung(srqaABCD);
        D->show();
        D->close();
        return D->result();
    };
    EXPECT_FALSE(TDlgSegmentRahmen::Execute(&Own)) << "closing discards";
    EXPECT_EQ(Own.HorzAufteilung(), srqaABC);
    TDlgSegmentRahmen::RunModal = [](TDlgSegmentRahmen* D) {
        D->SegmentRahmen()->SetHorzAufteilung(srqaABCD);
        D->BtnUebernehmen->click();
        return D->result();
    };
    EXPECT_TRUE(TDlgSegmentRahmen::Execute(&Own));
    EXPECT_EQ(Own.HorzAufteilung(), srqaABCD);
    // The dialog's frame is in edit mode while it is open, as the first test checks. That state
    // must not come back with the result.
    EXPECT_FALSE(Own.EditMode());
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

// One dialog session loads the large and the small picture in turn. Later steps build on the area
// and the picture left by the earlier ones, so their order matters.
TEST_F(SegmentRahmenMain, ANewPictureOverAnOldOneRecutsTheFrameAndKeepsAnAreaThatStillFits)
{
    WriteOptions(false, false);
    const QString Big = WriteCells(LayoutFolder + "gross.png");
    // The sides differ, so a mix-up of width and height shows in the expected sections and areas.
    QImage small(200, 100, QImage::Format_RGB32);
    small.fill(qRgb(20, 160, 20));
    const QString Small = LayoutFolder + "klein.png";
    small.save(Small, "PNG");
    Start({});
    QString Next;
    // Next is held by reference and read when the chooser is called, so it has to be set before
    // each click on BtnGetBitmap.
    SetBildDateiWahl([&Next](QString&, const QString&, const QString&, QString& FileName) {
        FileName = Next;
        return true;
    });
    TDlgBildQuelle::RunModal = [](TDlgBildQuelle* D) {
        D->FFraBFOriginal->BtnBQDatei->click();
        D->BtnUebernehmenClick();
        return D->ModalResult();
    };
    // Stands in for the dialog's question. Each call adds "asked" before the arguments, which
    // makes the calls countable, and Result is read at the time of the call, so it can be changed
    // between clicks.
    struct TAnswer : TParamsDialog
    {
        int32_t Result = 6;
        QStringList Asked;
        int32_t ExecuteParams(const QStringList& Args) override
        {
            Asked << QStringLiteral("asked") << Args;
            return Result;
        }
    } answer;
    TSegmentRahmen Own;
    TDlgSegmentRahmen::RunModal = [&](TDlgSegmentRahmen* D) {
        Show(D);
        TSegmentRahmen* R = D->SegmentRahmen();
        Next = Big;
        D->BtnGetBitmap->click();
        // the transparent area switched on: its text, and the cut-out copy
        D->CBTransRect->click();
        EXPECT_FALSE(R->HasTrans());
        // The second pair is the size, not the lower right corner: 450 - 50 = 400.
        EXPECT_EQ(D->TxtTransRect->text(), QStringLiteral("U: 50,50 | G: 400,400"));

        // the zoom doubles the view
        const int32_t fitWidth = D->PBBitmap->width();
        D->UDZoom->SetPosition(200);
        D->UDZoomChange();
        EXPECT_DOUBLE_EQ(D->Zoom(), 2.0);
        EXPECT_EQ(D->TxtZoom->Caption(), QStringLiteral("200%"));
        EXPECT_NEAR(D->PBBitmap->width(), 2 * fitWidth, 1);
        // Back to 100 % and repainted before BmpRect is read, because the mouse positions below
        // are worked out from that rectangle.
        D->UDZoom->SetPosition(100);
        D->UDZoomChange();
        D->PBBitmap->repaint();

        // editing the area: the right edge dragged in, then a new area drawn with the right button
        D->BtnTransRect->SetDown(true);
        D->BtnTransRectClick();
        EXPECT_TRUE(D->EditTrans());
        const TRect b = D->BmpRect();
        // Turns a picture pixel into a view position. With a left edge of 5 and a shown width of
        // 250, pixel 450 becomes 5 + 225 = 230. The divisor is the width of the large picture, so
        // this holds while that one is loaded.
        auto ViewX = [&](int Px) { return b.Left + int(std::nearbyint(Px * double(b.Width()) / 500)); };
        auto ViewY = [&](int Px) { return b.Top + int(std::nearbyint(Px * double(b.Height()) / 500)); };
        // Half way down the picture, well away from the corners at 50 and 450, so the pointer
        // meets the right edge alone.
        const int ym = ViewY(250);
        D->PBBitmapMouseMove(Qt::NoButton, ViewX(450), ym);
        EXPECT_EQ(D->PBBitmap->cursor().shape(), Qt::SizeHorCursor);
        D->PBBitmapMouseDown(Qt::LeftButton, Qt::LeftButton, ViewX(450), ym);
        D->PBBitmapMouseMove(Qt::LeftButton, ViewX(400), ym);
        D->PBBitmapMouseUp(Qt::LeftButton, ViewX(400), ym);
        // A view pixel can stand for more than one picture pixel, hence the tolerance. The left
        // edge was not touched and must match exactly.
        EXPECT_NEAR(R->TransRect().Right, 400, 2);
        EXPECT_EQ(R->TransRect().Left, 50);
        // Drawn from the lower right to the upper left, so the raw start lies beyond the end. The
        // checks expect the sides in order again: 100, 120, 300, 320.
        D->PBBitmapMouseDown(Qt::RightButton, Qt::RightButton, ViewX(300), ViewY(320));
        D->PBBitmapMouseMove(Qt::RightButton, ViewX(100), ViewY(120));
        D->PBBitmapMouseUp(Qt::RightButton, ViewX(100), ViewY(120));
        EXPECT_NEAR(R->TransRect().Left, 100, 2) << "normalised";
        EXPECT_NEAR(R->TransRect().Top, 120, 2);
        EXPECT_NEAR(R->TransRect().Right, 300, 2);
        EXPECT_NEAR(R->TransRect().Bottom, 320, 2);
        D->PBBitmap->repaint();
        SaveTestPicture(D->grab(), QStringLiteral("SegmentRahmen-dialog-transparent"));
        D->BtnTransRect->SetDown(false);
        D->BtnTransRectClick();
        // Chosen to lie within 200 × 100 too, so that it can survive the change to the small
        // picture. The pixel 100, 50 is inside it and must be transparent.
        R->SetTransRect(TRect{10, 10, 150, 90});
        EXPECT_EQ(qAlpha(gdip::ImagePixels(*R->OutBitmap()).pixel(100, 50)), 0);

        // a smaller picture over it: new sections, a new copy, the area kept as it still fits
        Next = Small;
        D->BtnGetBitmap->click();
        EXPECT_EQ(R->BmpWidth(), 200);
        // With three segments the middle entry is the one in use. Its section is 15 % of 200 = 30
        // from the left, 200 - 2 × 30 = 140 wide and 15 % of 100 = 15 high.
        const TGPRectF top = R->TopSegments()[1]->ClipRect();
        EXPECT_NEAR(top.X, 30, 0.01);
        EXPECT_NEAR(top.Width, 140, 0.01);
        EXPECT_NEAR(top.Height, 15, 0.01);
        EXPECT_EQ(R->TransRect(), (TRect{10, 10, 150, 90}));
        const QImage cut = gdip::ImagePixels(*R->OutBitmap());
        EXPECT_EQ(cut.width(), 200);
        EXPECT_EQ(qAlpha(cut.pixel(100, 50)), 0);
        // This pixel lies outside the area and must stay opaque, so the copy is cut and not
        // cleared as a whole.
        EXPECT_EQ(qAlpha(cut.pixel(5, 5)), 255);
        // an area that leaves the next picture is set anew by the 10 % rule
        R->SetTransRect(TRect{10, 10, 180, 99});
        Next = Big;
        D->BtnGetBitmap->click();
        EXPECT_EQ(R->TransRect(), (TRect{10, 10, 180, 99}));
        // Both 480 and 520 lie beyond the small picture. The replacement again leaves 10 % on each
        // side: 20 of 200 across and 10 of 100 down.
        R->SetTransRect(TRect{10, 10, 480, 520});
        Next = Small;
        D->BtnGetBitmap->click();
        EXPECT_EQ(R->TransRect(), (TRect{20, 10, 180, 90}));

        // removing the picture asks first; No keeps it
        TParamsDialog* Own = D->DlgRemoveBitmap;
        D->DlgRemoveBitmap = &answer;
        answer.Result = 7;
        D->BtnDelBitmap->click();
        EXPECT_NE(R->OrgBitmap(), nullptr);
        answer.Result = 6;
        D->BtnDelBitmap->click();
        D->DlgRemoveBitmap = Own;
        // Both clicks must have asked, the refused one as well as the confirmed one.
        EXPECT_EQ(answer.Asked.count(QStringLiteral("asked")), 2);
        EXPECT_EQ(R->OrgBitmap(), nullptr);
        EXPECT_FALSE(D->BtnDelBitmap->isEnabled());
        EXPECT_FALSE(D->CBTransRect->isEnabled());
        EXPECT_FALSE(D->PnZoom->Enabled());
        EXPECT_DOUBLE_EQ(D->Zoom(), 1.0);
        D->BtnUebernehmen->click();
        return D->result();
    };
    EXPECT_TRUE(TDlgSegmentRahmen::Execute(&Own));
    // Removing the picture is an edit like the others and reaches the caller's frame through
    // "Übernehmen".
    EXPECT_EQ(Own.ImageInfos(), nullptr);
    EXPECT_FALSE(Own.HasTrans());
}

} // namespace SegmentRahmenMainTest
