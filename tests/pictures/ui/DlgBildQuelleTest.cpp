// The picture-source dialog on pictures from fixtures: views, the filter panels, leaving, zoom,
// the crop frame, the pipette and the source and output frames.
#include "TestSupport.h"

#include "graphics/GdiPStuff_Engine.h"

#include "controls/DragablePanelGroup.h"
#include "controls/InfoLabel.h"
#include "controls/MyTabCtrls.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/Basics.h"
#include "foundation/Filer.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/SpinBtn.h"
#include "document/QorDocument.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "pictures/ui/FraBFOriginal.h"
#include "pictures/ui/FraBildFilter.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/ScreenCursor.h"
#include "variables/Seriendruck.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace DlgBildQuelleTest {

namespace {

// The hover and pipette checks compare ScreenCursor() with these numbers, so they have to match
// the ones the dialog sets.
constexpr int32_t CrSizeNESW = -6, CrSizeNS = -7, CrSizeNWSE = -8, CrSizeWE = -9, CrSizeAll = -22,
                  CrPipette = 107;

// Serialises the picture so that two states can be compared byte by byte. Equal records before and
// after a discarded run show that the dialog worked on a copy.
QByteArray RecordOf(const TImageInfos& Picture)
{
    return WrittenBytes([&](TWriter& w) { Picture.Write(w); });
}

// X and Y are pixels of the bitmap itself, unlike the results of At, which are points in the paint
// box.
ARGB PixelOf(TGPBitmap* Bitmap, int X, int Y)
{
    ARGB c = 0;
    Bitmap->GetPixel(X, Y, c);
    return c;
}

// An answer to a question dialog, counted.
class TAnswer : public TParamsDialog
{
public:
    // Notes the arguments first and then gives the preset answer without opening a window. Answer
    // starts as Yes, so a test that wants a refusal sets it beforehand. Calls keeps growing over
    // several runs in one test.
    int32_t ExecuteParams(const QStringList& Args) override
    {
        Calls.push_back(Args);
        return Answer;
    }
    int32_t Answer = TDlgBildQuelle::mrYes;
    std::vector<QStringList> Calls;
};

// Delivers a mouse event synchronously, so its effect can be checked on the next line. Button is
// the one that caused the event and Held are those down afterwards: a move passes NoButton as
// Button, a release passes NoButton as Held. At is in W's own coordinates.
void Send(QWidget* W, QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Held, QPoint At)
{
    QMouseEvent e(Type, QPointF(At), W->mapToGlobal(QPointF(At)), Button, Held, Qt::NoModifier);
    QApplication::sendEvent(W, &e);
}

// Holds what the dialog refers to during a run: the picture folder, the error list and the two
// question answers. The dialog instance and the handlers outlive a single run, so TearDown has to
// detach them before these members go.
class DlgBildQuelleFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // The handler captures this fixture, which is why TearDown replaces it with an empty one.
        SetBildQuelleFehler([this](const QString& Text) { Errors << Text; });
    }
    void TearDown() override
    {
        // The lambda stored by Run refers to locals of a call that has already returned, so it
        // must not stay behind.
        TDlgBildQuelle::RunModal = nullptr;
        // The dialog still holds pointers to Delete and Cancel, which die with the fixture.
        // Freeing it also gives the next test a new dialog with no zoom or view left over.
        TDlgBildQuelle::FreeInstance();
        SetBildQuelleFehler({});
        SetBildDateiWahl({});
        // The clipboard belongs to the whole process; a picture left there would change what the
        // paste button offers in a later test.
        QGuiApplication::clipboard()->clear();
    }

    // A picture of W x H: left half red, right half blue, the bottom rows transparent when asked.
    QString WritePng(const QString& Name, int W, int H, bool TransparentBottom = false)
    {
        // For 40 x 80 the columns 0 to 19 are red and 20 to 39 blue; with TransparentBottom the
        // rows from 40 on are transparent black. Transparency is tested first and so wins over
        // both colours.
        QImage image(W, H, QImage::Format_ARGB32);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                image.setPixel(x, y,
                               TransparentBottom && y >= H / 2 ? qRgba(0, 0, 0, 0)
                               : x < W / 2                     ? qRgb(220, 20, 20)
                                                               : qRgb(20, 20, 220));
        const QString path = Dir.filePath(Name);
        image.save(path, "PNG");
        return path;
    }

    // Runs the dialog on Picture; Steps act on the shown dialog and return the modal result.
    bool Run(TImageInfos& Picture, bool Seriendruck, const std::function<int32_t(TDlgBildQuelle&)>& Steps)
    {
        // Captures by reference, which holds because Execute runs the lambda while this call of
        // Run is still on the stack.
        TDlgBildQuelle::RunModal = [&](TDlgBildQuelle* D) {
            D->show();
            // The steps read widget sizes and send mouse events at computed points, so the window
            // has to be laid out and exposed first.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
            // The answers are attached on each run, before Steps, so a delete or discard in the
            // steps meets them instead of a real question that would block the test.
            D->DlgDeleteFilter = &Delete;
            D->DlgDoCancel = &Cancel;
            const int32_t result = Steps(*D);
            D->hide();
            return result;
        };
        // The overload that gets the document opens the dialog in its serial-print form; the other
        // one leaves the document out.
        return Seriendruck ? TDlgBildQuelle::Execute(&Picture, TQorDocument::Current())
                           : TDlgBildQuelle::Execute(&Picture);
    }

    // The paint-box point of a picture pixel in the source view.
    static QPoint At(TDlgBildQuelle& D, double PX, double PY)
    {
        // repaint paints at once, while update would only schedule it. PicRect is therefore read
        // after a paint in the current view and zoom.
        D.PBBild->repaint();
        const TRect& r = D.PicRect();
        const TGPBitmap* b = D.ImageInfos()->OriginalBild()->EditBitmap().get();
        // Scales from picture to view pixels and adds the offset. With a 40 pixel wide picture
        // drawn 400 wide from Left 8, PX 10 gives 8 + 10 * 400 / 40 = 108.
        return QPoint(int(std::nearbyint(r.Left + PX * r.Width() / double(b->GetWidth()))),
                      int(std::nearbyint(r.Top + PY * r.Height() / double(b->GetHeight()))));
    }

    // The filters start at index 1, because the first panel belongs to the source: Panel(D, 1)
    // shows GetEffekt(0), Panel(D, 2) shows GetEffekt(1).
    static TDragablePanel* Panel(TDlgBildQuelle& D, int32_t I) { return D.DPGEffekte->GetPanel(I); }

    QTemporaryDir Dir;
    QStringList Errors;
    TAnswer Delete;
    TAnswer Cancel;
};

} // namespace

TEST_F(DlgBildQuelleFixture, ViewsFollowTheSourceAndThePanelsOfTheChain)
{
    // a new picture without a source: the source view with nothing to show
    TImageInfos Neu;
    EXPECT_FALSE(Run(Neu, false, [](TDlgBildQuelle& D) {
        EXPECT_EQ(D.windowTitle(), QStringLiteral("Informationen zum Bild:"));
        EXPECT_EQ(D.ShowImage(), TDlgBildQuelle::siOriginal);
        EXPECT_FALSE(D.RBEffekt->isEnabled());
        // Calls the discard handler directly; it leaves its outcome in ModalResult, which the
        // steps hand back as the result of the modal run.
        D.BtnVerwerfenClick();
        return D.ModalResult();
    }));
    EXPECT_TRUE(Cancel.Calls.empty()) << "nothing changed, nothing asked";

    TImageInfos Bild;
    Bild.LoadFromFile(WritePng("bild.png", 40, 80));
    const QByteArray before = RecordOf(Bild);
    EXPECT_FALSE(Run(Bild, false, [&](TDlgBildQuelle& D) {
        // With a source present the dialog opens on the output view. The effect view stays locked
        // until the chain holds a filter.
        EXPECT_EQ(D.ShowImage(), TDlgBildQuelle::siAusgabe);
        EXPECT_FALSE(D.RBEffekt->isEnabled());
        D.AddEffektClick(bft_Inverse);
        EXPECT_EQ(D.ImageInfos()->Count(), 1);
        EXPECT_EQ(D.ShowImage(), TDlgBildQuelle::siEffekt);
        EXPECT_TRUE(D.RBEffekt->isEnabled());
        TDragablePanel* P = Panel(D, 1);
        EXPECT_EQ(D.DPGEffekte->CurrentPanel(), P);
        EXPECT_EQ(P->Caption(), QStringLiteral("Negativ (invertieren)"));
        // the effect view shows the inverted picture
        D.PBBild->repaint();
        const QImage shown = D.Shown();
        // 10 pixels left of the centre keeps the sample off the border between the two halves. The
        // green part of the red half is 20 and becomes 235 when inverted, so 150 separates the two
        // states clearly.
        const QRgb mid = shown.pixel(shown.width() / 2 - 10, shown.height() / 2);
        EXPECT_GT(qGreen(mid), 150) << "red inverted is cyan";

        // deleting asks; No keeps it
        Delete.Answer = TDlgBildQuelle::mrNo;
        D.DPGEffekte->DeletePanel(P);
        EXPECT_EQ(D.ImageInfos()->Count(), 1);
        // The question gets the caption of the panel as its single argument, and it has been asked
        // once so far.
        EXPECT_EQ(Delete.Calls,
                  std::vector<QStringList>{QStringList{QStringLiteral("Negativ (invertieren)")}});
        Delete.Answer = TDlgBildQuelle::mrYes;
        D.DPGEffekte->DeletePanel(P);
        // Lets anything the deletion has queued run before the chain and the view are read.
        QApplication::processEvents();
        EXPECT_EQ(D.ImageInfos()->Count(), 0);
        // With the last filter gone the effect view has nothing to show, and the dialog falls back
        // to the source view.
        EXPECT_EQ(D.ShowImage(), TDlgBildQuelle::siOriginal);
        // Cancel still answers Yes, so this discard goes through whether or not the dialog asks.
        D.BtnVerwerfenClick();
        return D.ModalResult();
    }));
    EXPECT_EQ(RecordOf(Bild), before);
}

TEST_F(DlgBildQuelleFixture, AReorderSwapsTheChainAndDiscardingItAsks)
{
    TImageInfos Bild;
    Bild.LoadFromFile(WritePng("bild.png", 40, 80));
    // Brightening and then inverting gives another result than the reverse order, so a single
    // output pixel is enough to show that the chain was swapped and rendered again.
    static_cast<TBF_Helligkeit*>(Bild.AddEffekt(bft_Helligkeit))->SetHelligkeit(200);
    Bild.AddEffekt(bft_Inverse);
    const QByteArray before = RecordOf(Bild);
    EXPECT_FALSE(Run(Bild, false, [&](TDlgBildQuelle& D) {
        EXPECT_EQ(D.ShowImage(), TDlgBildQuelle::siAusgabe);
        EXPECT_TRUE(D.RBEffekt->isEnabled());
        const ARGB vorher = PixelOf(D.ImageInfos()->GetOutBitmap(), 5, 5);
        TDragablePanel* second = Panel(D, 2);
        // A finished drag consists of the drop on the target panel and the end of the drag for the
        // moved one. The chain is checked after both calls.
        D.DPGEffekte->PanelDragDrop(second, Panel(D, 1));
        D.DPGEffekte->PanelEndDrag(second);
        EXPECT_EQ(D.ImageInfos()->GetEffekt(0)->FilterTyp(), bft_Inverse);
        EXPECT_EQ(D.ImageInfos()->GetEffekt(1)->FilterTyp(), bft_Helligkeit);
        EXPECT_NE(PixelOf(D.ImageInfos()->GetOutBitmap(), 5, 5), vorher);
        // a reorder is a change: discarding asks, No stays
        Cancel.Answer = TDlgBildQuelle::mrNo;
        D.BtnVerwerfenClick();
        // 0 means that no result has been set, so the dialog would stay open after the refused
        // discard.
        EXPECT_EQ(D.ModalResult(), 0);
        EXPECT_EQ(Cancel.Calls.size(), 1u);
        Cancel.Answer = TDlgBildQuelle::mrYes;
        D.BtnVerwerfenClick();
        return D.ModalResult();
    }));
    // One question was refused and one accepted; both swaps of state stayed in the dialog's copy,
    // as the record below confirms.
    EXPECT_EQ(Cancel.Calls.size(), 2u);
    EXPECT_EQ(RecordOf(Bild), before);

    // the zoom goes to 1000 % and starts at 100 % again
    Run(Bild, false, [&](TDlgBildQuelle& D) {
        D.UDZoom->SetPosition(1000);
        D.UDZoomChange();
        EXPECT_EQ(D.TxtZoom->Caption(), QStringLiteral("1000%"));
        // At 100 % the paint box is the viewport width less 8: a viewport of 408 gives 400, and
        // 4000 at 1000 %. maximumViewportSize leaves scroll bars out of account, so their
        // appearance at high zoom does not alter the expected width.
        EXPECT_EQ(D.PBBild->width(), (D.SBBild->maximumViewportSize().width() - 8) * 10);
        return TDlgBildQuelle::mrNo;
    });
    Run(Bild, false, [&](TDlgBildQuelle& D) {
        // No FreeInstance lies between the two runs, so the 100 % comes from opening the dialog
        // and not from building a new one.
        EXPECT_EQ(D.TxtZoom->Caption(), QStringLiteral("100%"));
        return TDlgBildQuelle::mrNo;
    });
}

TEST_F(DlgBildQuelleFixture, TheCropFrameIsDrawnEditedWithinItsLimitsAndStored)
{
    TImageInfos Bild;
    Bild.LoadFromFile(WritePng("hoch.png", 40, 80));
    EXPECT_TRUE(Run(Bild, false, [&](TDlgBildQuelle& D) {
        // The picture has a source and so opens on the output view, but the crop is drawn in the
        // source view.
        D.SetShowImage(TDlgBildQuelle::siOriginal);
        D.FFraBFOriginal->RBBildAusschnitt->click();
        EXPECT_FALSE(D.ImageInfos()->OriginalBild()->Komplett());
        QWidget* PB = D.PBBild;
        // a right drag from bottom-right to top-left
        Send(PB, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, At(D, 30, 60));
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, At(D, 10, 20));
        Send(PB, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, At(D, 10, 20));
        // The corners must come out sorted although the drag ran backwards: from (30, 60) to (10,
        // 20) gives left 10, top 20, right 30, bottom 60.
        const TRect& a = D.ImageInfos()->OriginalBild()->Ausschnitt();
        EXPECT_EQ(a, (TRect{10, 20, 30, 60}));
        // a red frame lies where the crop is
        D.PBBild->repaint();
        const QImage grab = PB->grab().toImage();
        // (20, 20) is the middle of the top edge, between left 10 and right 30. Column 20 is where
        // the blue half begins, so strong red there speaks for the frame.
        const QRgb edge = grab.pixel(At(D, 20, 20));
        EXPECT_GT(qRed(edge), 200);
        EXPECT_LT(qGreen(edge), 60);

        // each zone shows its cursor; well outside the default one
        struct TZone
        {
            double X, Y;
            int32_t Cursor;
        };
        // The points are the corners, the edge middles and the centre of the crop 10, 20, 30, 60.
        // Opposite corners share a cursor. The last point lies 15 picture pixels below the bottom
        // edge.
        const TZone zones[] = {{10, 20, CrSizeNWSE}, {20, 20, CrSizeNS},  {30, 20, CrSizeNESW},
                               {10, 40, CrSizeWE},   {20, 40, CrSizeAll}, {30, 40, CrSizeWE},
                               {10, 60, CrSizeNESW}, {20, 60, CrSizeNS},  {30, 60, CrSizeNWSE},
                               {20, 75, crDefault}};
        for (const TZone& z : zones) {
            // No button is held, so this is pure hovering and must leave the crop as it is for the
            // next zone.
            Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, At(D, z.X, z.Y));
            EXPECT_EQ(ScreenCursor(), z.Cursor) << z.X << "," << z.Y;
        }
        // the left edge stops at 1, the right one 5 pixels beyond the picture
        auto dragEdge = [&](double FromX, int ToX) {
            // FromX is in picture pixels, ToX in paint-box pixels. Row 40 is halfway between top
            // 20 and bottom 60, so the grip is on a side edge and not on a corner.
            const QPoint from = At(D, FromX, 40);
            // Hovers before pressing, as a real mouse would, so that the zone under the pointer is
            // known when the button goes down.
            Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, from);
            Send(PB, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
            Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(ToX, from.y()));
            Send(PB, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(ToX, from.y()));
        };
        // Aims 60 view pixels beyond the picture but not outside the paint box, so that the stop
        // comes from the limit of the crop.
        dragEdge(10, std::max(0, D.PicRect().Left - 60));
        EXPECT_EQ(D.ImageInfos()->OriginalBild()->Ausschnitt().Left, 1);
        dragEdge(30, std::min(PB->width() - 1, D.PicRect().Right + 60));
        // The picture is 40 pixels wide, and 40 + 5 = 45.
        EXPECT_EQ(D.ImageInfos()->OriginalBild()->Ausschnitt().Right, 45);
        // the whole frame moves only as far as both edges may go
        const TRect vorher = D.ImageInfos()->OriginalBild()->Ausschnitt();
        // The frame now spans 1 to 45 and 20 to 60, so this point is inside it and clear of the
        // edges: the drag moves the frame as a whole.
        const QPoint mid = At(D, 20, 40);
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, mid);
        Send(PB, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, mid);
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, At(D, 10, 30));
        Send(PB, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, At(D, 10, 30));
        const TRect& moved = D.ImageInfos()->OriginalBild()->Ausschnitt();
        // The drag asks for 10 pixels left and 10 up. Left is already at its limit of 1, so the
        // horizontal part is dropped, while the top goes from 20 to 10.
        EXPECT_EQ(moved.Left, vorher.Left);
        EXPECT_EQ(moved.Top, vorher.Top - 10);
        EXPECT_TRUE(D.Changed());
        return TDlgBildQuelle::mrYes;
    }));
    // Acceptance has carried the crop from the dialog's copy into the caller's picture.
    EXPECT_FALSE(Bild.OriginalBild()->Komplett());
    EXPECT_EQ(Bild.OriginalBild()->Ausschnitt().Right, 45);
}

TEST_F(DlgBildQuelleFixture, ThePipetteShowsTheRenderedColourAndTakesOrRestoresIt)
{
    TImageInfos Bild;
    Bild.LoadFromFile(WritePng("halb.png", 40, 40, true));
    // Points into the caller's picture, whereas filter below comes from the dialog's copy.
    // Comparing the two shows when a colour crosses over.
    auto* Bitonal = static_cast<TBF_Bitonal*>(Bild.AddEffekt(bft_Bitonal));
    const ARGB Dunkel = Bitonal->DarkColor();
    ARGB Genommen = 0;
    EXPECT_TRUE(Run(Bild, false, [&](TDlgBildQuelle& D) -> int32_t {
        TDragablePanel* P = Panel(D, 1);
        D.DPGEffekte->SetCurrentPanel(P);
        auto* frame = dynamic_cast<TFraBildFilter*>(P->Client());
        auto* Btn = frame ? dynamic_cast<TImgSpeedBtn*>(frame->Control("BtnDarkColor")) : nullptr;
        auto* Box = frame ? dynamic_cast<TPelColorBox*>(frame->Control("CBDarkColor")) : nullptr;
        // ASSERT macros return nothing and cannot be used in a lambda with a result, so a missing
        // control is reported by hand and the run ends with No.
        if (!Btn || !Box) {
            ADD_FAILURE() << "no pipette";
            return TDlgBildQuelle::mrNo;
        }
        TBildFilterBasis* filter = D.ImageInfos()->GetEffekt(0);
        QWidget* PB = D.PBBild;
        // Starts a pick by a real click on the pipette. It expects no pick to be running, because
        // a click on a pressed button would release it. The output view is locked meanwhile, and
        // the repaint refreshes what Shown returns.
        auto pick = [&] {
            QTest::mouseClick(Btn, Qt::LeftButton);
            EXPECT_EQ(D.ColPickEffekt(), filter);
            EXPECT_FALSE(D.RBAusgabe->isEnabled());
            PB->repaint();
        };
        pick();
        // over the red part the swatch shows the rendered red; over the transparent part the checkerboard
        const QPoint red(PB->width() / 2 - 20, PB->height() / 4 + 30);
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, red);
        EXPECT_EQ(ScreenCursor(), CrPipette);
        const QRgb shownRed = D.Shown().pixel(red);
        EXPECT_GT(qRed(shownRed), 150);
        // TColor keeps red in the lowest byte and QRgb keeps it above green and blue, so the parts
        // are swapped: 220, 20, 20 becomes 0x1414DC.
        EXPECT_EQ(Box->InnerColor(), TColor(qRed(shownRed) | qGreen(shownRed) << 8 | qBlue(shownRed) << 16));
        const QPoint clear(PB->width() / 2 - 20, PB->height() * 3 / 4 - 30);
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, clear);
        const QRgb checker = D.Shown().pixel(clear);
        EXPECT_EQ(qRed(checker), qBlue(checker)) << "grey or white, not the picture's black";
        EXPECT_GT(qRed(checker), 150);
        EXPECT_EQ(Box->InnerColor(), TColor(qRed(checker) | qGreen(checker) << 8 | qBlue(checker) << 16));
        // outside the view: no colour
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(-5, 10));
        EXPECT_EQ(Box->InnerColor(), clNone);
        // a right click does nothing; a left click takes the colour shown
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, red);
        Send(PB, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, red);
        Send(PB, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, red);
        // The pick goes on after the right button, with the same filter still waiting for its
        // colour.
        EXPECT_EQ(D.ColPickEffekt(), filter);
        Send(PB, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, red);
        Send(PB, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, red);
        EXPECT_EQ(D.ColPickEffekt(), nullptr);
        EXPECT_FALSE(Btn->Down());
        EXPECT_TRUE(D.RBAusgabe->isEnabled());
        EXPECT_EQ(Bitonal->DarkColor(), Dunkel) << "the caller's picture waits for Übernehmen";
        const ARGB taken = static_cast<TBF_Bitonal*>(filter)->DarkColor();
        // ARGB and QRgb share the same byte order, so here the colour needs no swapping; the mask
        // drops the alpha and the OR makes it opaque.
        EXPECT_EQ(taken, 0xFF000000u | (shownRed & 0xFFFFFF));

        // Esc takes the colour shown too
        pick();
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, clear);
        // The key goes to the dialog, which has to use it for the pick before it could count as
        // closing the window.
        QTest::keyClick(&D, Qt::Key_Escape);
        EXPECT_EQ(D.ColPickEffekt(), nullptr);
        EXPECT_TRUE(D.isVisible()) << "Esc ended the pick, not the dialog";
        EXPECT_EQ(static_cast<TBF_Bitonal*>(filter)->DarkColor(), 0xFF000000u | (checker & 0xFFFFFF));

        // opening another panel restores the filter's colour
        const ARGB kept = static_cast<TBF_Bitonal*>(filter)->DarkColor();
        pick();
        // Puts a colour other than the stored one into the swatch; without this move a missing
        // restore would go unnoticed.
        Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, red);
        D.DPGEffekte->SetCurrentPanel(D.DPGEffekte->FirstPanel());
        EXPECT_EQ(D.ColPickEffekt(), nullptr);
        EXPECT_EQ(static_cast<TBF_Bitonal*>(filter)->DarkColor(), kept);
        EXPECT_EQ(Box->GetGPColor(), kept);
        Genommen = kept;
        return TDlgBildQuelle::mrYes;
    }));
    // Fetches the filter again instead of using Bitonal, since acceptance may have replaced the
    // objects of the chain.
    EXPECT_EQ(static_cast<TBF_Bitonal*>(Bild.GetEffekt(0))->DarkColor(), Genommen);
}

TEST_F(DlgBildQuelleFixture, TheSourceFrameTakesPastedAndChosenPicturesOnlyOnAcceptance)
{
    const QString Png = WritePng("gewaehlt.png", 30, 20);
    const QString Kaputt = Dir.filePath("kaputt.png");
    {
        // The inner block closes the file before the dialog reads it. The name ends in png but the
        // content is plain text, so the refusal has to come from decoding.
        QFile f(Kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
    }
    QString Choice = Png;
    // Replaces the file dialog. Choice is captured by reference, so a test step can pick another
    // file later just by assigning to it.
    SetBildDateiWahl([&](QString&, const QString&, const QString& Title, QString& FileName) {
        EXPECT_EQ(Title, QStringLiteral("Bilddatei auswählen ..."));
        FileName = Choice;
        return true;
    });
    TImageInfos Bild;
    Bild.LoadFromFile(WritePng("alt.png", 40, 80));
    const QByteArray before = RecordOf(Bild);

    // a chosen and discarded file does not come back
    EXPECT_FALSE(Run(Bild, false, [&](TDlgBildQuelle& D) {
        D.FFraBFOriginal->BtnBQDatei->click();
        EXPECT_EQ(D.FFraBFOriginal->TxtBQDatei->text(), QStringLiteral("gewaehlt.png"));
        // The chosen picture is already loaded into the dialog's copy, recognisable by its width
        // of 30 instead of 40.
        EXPECT_EQ(D.ImageInfos()->OriginalBild()->EditBitmap()->GetWidth(), 30u);
        D.BtnVerwerfenClick();
        return D.ModalResult();
    }));
    EXPECT_EQ(RecordOf(Bild), before);

    // a pasted bitmap; then an undecodable file is refused and the pasted one stays
    QImage pasted(12, 7, QImage::Format_ARGB32);
    // Red reaches 11 * 20 = 220 and green 6 * 30 = 180, so nothing overflows and no two pixels are
    // alike. A shifted or mirrored paste would therefore fail the comparison.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            pasted.setPixel(x, y, qRgba(x * 20, y * 30, 90, 255));
    QGuiApplication::clipboard()->setImage(pasted);
    EXPECT_TRUE(Run(Bild, false, [&](TDlgBildQuelle& D) {
        // The dialog shows the caller's old file again, not the one chosen and discarded in the
        // previous run.
        EXPECT_EQ(D.FFraBFOriginal->TxtBQDatei->text(), QStringLiteral("alt.png"));
        EXPECT_TRUE(D.FFraBFOriginal->BtnBQZwAblage->isEnabled());
        D.FFraBFOriginal->BtnBQZwAblage->click();
        EXPECT_EQ(D.FFraBFOriginal->TxtBQDatei->text(), QStringLiteral("(über Zwischenablage)"));
        EXPECT_TRUE(D.FFraBFOriginal->TxtBQPfad->text().isEmpty());
        Choice = Kaputt;
        D.FFraBFOriginal->BtnBQDatei->click();
        // The text comes through the handler set in SetUp; the list also shows that the choices
        // and the paste before it reported no error.
        EXPECT_EQ(Errors, QStringList{QStringLiteral("Die Datei kaputt.png enthält kein lesbares Bild.")});
        EXPECT_EQ(D.FFraBFOriginal->TxtBQDatei->text(), QStringLiteral("(über Zwischenablage)"));
        return TDlgBildQuelle::mrYes;
    }));
    EXPECT_EQ(Bild.OriginalBild()->Datei(), QStringLiteral("(über Zwischenablage)"));
    std::shared_ptr<TGPBitmap> now = Bild.OriginalBild()->GetOrgBitmap();
    // The lines below use the bitmap directly, so the test has to stop here if there is none.
    ASSERT_TRUE(now);
    ASSERT_EQ(now->GetWidth(), 12u);
    ASSERT_EQ(now->GetHeight(), 7u);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(PixelOf(now.get(), x, y), ARGB(qRgba(x * 20, y * 30, 90, 255))) << x << "," << y;

    // a copied file list gives its first picture file
    const QString Text = Dir.filePath("liesmich.txt");
    // Opening for writing creates an empty file, which the temporary object closes at once. It
    // comes first in the list, so the dialog has to pass over it to reach the picture.
    QFile(Text).open(QIODevice::WriteOnly);
    auto* files = new QMimeData;
    files->setUrls({QUrl::fromLocalFile(Text), QUrl::fromLocalFile(Png)});
    // The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(files);
    EXPECT_TRUE(Run(Bild, false, [&](TDlgBildQuelle& D) {
        D.FFraBFOriginal->BtnBQZwAblage->click();
        EXPECT_EQ(D.FFraBFOriginal->TxtBQDatei->text(), QStringLiteral("gewaehlt.png"));
        return TDlgBildQuelle::mrYes;
    }));
    EXPECT_EQ(Bild.OriginalBild()->Datei(), QStringLiteral("gewaehlt.png"));
    EXPECT_EQ(Bild.OriginalBild()->GetOrgBitmap()->GetWidth(), 30u);
}

TEST_F(DlgBildQuelleFixture, SerialPagesAndTheOutputFrameFollowWhereTheDialogWasOpened)
{
    TImageInfos Bild;
    Bild.LoadFromFile(WritePng("bild.png", 40, 80));
    Bild.AusgabeBild()->SetRahmenDicke(10);
    struct TCase
    {
        bool Seriendruck;
        int32_t Height;
    };
    // Opening with the document makes the output frame 66 units taller before scaling, and the
    // fill panel is visible just in that case.
    for (const TCase c : {TCase{true, 251}, TCase{false, 185}}) {
        SCOPED_TRACE(c.Seriendruck);
        Run(Bild, c.Seriendruck, [&](TDlgBildQuelle& D) {
            // no data file: no serial-print page either way
            EXPECT_FALSE(D.FFraBFOriginal->TSSerDruck->TabVisible());
            EXPECT_EQ(D.FFraBFAusgabe->height(), ScaleDpi(c.Height));
            // isVisibleTo asks about the panel relative to its frame, so the answer holds even
            // while the frame itself is hidden.
            EXPECT_EQ(D.FFraBFAusgabe->CPFuellung->isVisibleTo(D.FFraBFAusgabe), c.Seriendruck);
            // The stored 10 tenths of a millimetre appear as 1.0 mm, written with a decimal comma.
            EXPECT_EQ(D.FFraBFAusgabe->FIRahmenDicke->Text(), QStringLiteral("1,0"));
            return TDlgBildQuelle::mrNo;
        });
    }
    // the frame width reaches the picture only on acceptance, in tenths of a millimetre
    EXPECT_TRUE(Run(Bild, false, [&](TDlgBildQuelle& D) {
        TFloatInput* Dicke = D.FFraBFAusgabe->FIRahmenDicke;
        Dicke->SetValue(2.5);
        // Setting the value from code is followed by the change handler, which stands for the
        // user's typing.
        Dicke->OnChangeValue(Dicke);
        EXPECT_EQ(D.ImageInfos()->AusgabeBild()->RahmenDicke(), 10.0f);
        // not in the copy yet, but a change that discarding asks about
        EXPECT_TRUE(D.Changed());
        return TDlgBildQuelle::mrYes;
    }));
    // 2.5 mm are stored as 25 tenths; the dialog's copy still had 10 before acceptance.
    EXPECT_EQ(Bild.AusgabeBild()->RahmenDicke(), 25.0f);
}

TEST_F(DlgBildQuelleFixture, ADataFieldSourceShowsThePictureOfTheFieldChosen)
{
    // SDInfo is shared by the whole process. The last lines of the test therefore have to take
    // back the loader, the fields and the file type, in addition to what TearDown does.
    SDInfo().SetFileType(sdft_Data);
    SDInfo().CreateNewFields({QStringLiteral("Bild"), QStringLiteral("Logo")});
    // the current record names a 10 pixel wide picture in "Bild" and a 20 pixel wide one in "Logo"
    SetSDBitmapLoader([](const QString& Feld, const QString&, const TPaintContext&) {
        // The width alone tells which field was loaded: 20 for Logo and 10 for anything else.
        return std::make_unique<TGPBitmap>(Feld == QStringLiteral("Logo") ? 20 : 10, 5);
    });
    TImageInfos Bild;
    Bild.OriginalBild()->SetBildQuelle(bqSerDru);
    Bild.OriginalBild()->SetSDFeld(QStringLiteral("Bild"));
    EXPECT_TRUE(Run(Bild, true, [&](TDlgBildQuelle& D) {
        TFraBFOriginal* F = D.FFraBFOriginal;
        EXPECT_TRUE(F->TSSerDruck->TabVisible());
        EXPECT_EQ(F->PCBildQuelle->ActivePage(), F->TSSerDruck);
        EXPECT_EQ(D.ImageInfos()->OriginalBild()->EditBitmap()->GetWidth(), 10u);
        EXPECT_TRUE(D.FFraBFAusgabe->CPFuellung->CheckBox()->isEnabled())
            << "the missing-picture fill is offered";
        F->CBBQSerDFeld->setCurrentIndex(1);
        // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal
        // is sent by hand.
        Q_EMIT F->CBBQSerDFeld->activated(1);
        EXPECT_EQ(D.ImageInfos()->OriginalBild()->EditBitmap()->GetWidth(), 20u);
        return TDlgBildQuelle::mrYes;
    }));
    EXPECT_EQ(Bild.OriginalBild()->SDFeld(), QStringLiteral("Logo"));
    EXPECT_FALSE(Bild.OriginalBild()->MemImage());
    SetSDBitmapLoader({});
    SDInfo().Trennen();
    SDInfo().SetFileType(sdft_None);
}

// Pictures of the dialog for looking at: its views, a crop frame and panels of six filter kinds.
TEST_F(DlgBildQuelleFixture, Grabs)
{
    // The grabs check nothing and need a folder to write to, so without the variable the test is
    // skipped.
    const QString folder = qEnvironmentVariable("QOR_TEST_PNG");
    if (folder.isEmpty())
        GTEST_SKIP() << "set QOR_TEST_PNG to write the grabs";
    for (int32_t ppi : {96, 144}) {
        SetScreenPPI(ppi);
        // Drops the dialog built at the previous resolution, so that the next one is laid out with
        // the new one.
        TDlgBildQuelle::FreeInstance();
        TImageInfos Bild;
        Bild.LoadFromFile(WritePng("bild.png", 120, 80, true));
        for (TBildFilterTyp kind :
             {bft_Helligkeit, bft_Farben, bft_Transparenz, bft_GaussianBlur, bft_Bitonal, bft_StainedGlass})
            Bild.AddEffekt(kind);
        Run(Bild, false, [&](TDlgBildQuelle& D) {
            auto save = [&](const QString& Name) {
                // Finishes pending layout and painting first. A name then reads, for example,
                // dlg-96-ausgabe.png.
                QApplication::processEvents();
                D.grab().save(QStringLiteral("%1/dlg-%2-%3.png").arg(folder).arg(ppi).arg(Name));
            };
            save("ausgabe");
            // The six filters added above have the panels 1 to 6; a longer list of kinds needs a
            // larger bound here.
            for (int32_t i = 1; i <= 6; ++i) {
                D.DPGEffekte->SetCurrentPanel(Panel(D, i));
                save(QStringLiteral("filter%1").arg(i));
            }
            D.DPGEffekte->SetCurrentPanel(D.DPGEffekte->FirstPanel());
            D.FFraBFOriginal->RBBildAusschnitt->click();
            QWidget* PB = D.PBBild;
            Send(PB, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, At(D, 20, 10));
            Send(PB, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, At(D, 90, 60));
            Send(PB, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, At(D, 90, 60));
            save("zuschnitt");
            return TDlgBildQuelle::mrNo;
        });
    }
    // The resolution is global too; it goes back to 96, and the dialog built at 144 is freed so
    // that no later test gets it.
    SetScreenPPI(96);
    TDlgBildQuelle::FreeInstance();
}

} // namespace DlgBildQuelleTest
