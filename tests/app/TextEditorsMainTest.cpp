// The text path and text rectangle editors in the main window: opened by their commands on a
// drawn field, a point or an edge dragged with the mouse on the canvas, discarded and applied,
// then saved, reopened and printed.
#include "DrawnFieldSupport.h"

#include "app/Qor_Main.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldText.h"
#include "document/FeldTextBasis.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/Painter.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "fields/FeldShape.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/FontInfo.h"
#include "platform/print/SystemPrinters.h"
#include "properties/EditTextPath.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Frame_Schrift.h"
#include "properties/Qor_Eigenschaften.h"
#include "shapes/GdiPExtDraw.h"
#include "text/TextInfo.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>

namespace TextEditorsMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// Turns the text settings into the bytes they are written as, so one comparison covers every
// written value, path points included.
QByteArray InfoBytes(const TTextInfo& Info)
{
    return WrittenBytes([&](TWriter& Writer) { Info.Write(Writer); });
}

// The mean row and column of some ink.
QPointF Centre(const std::vector<QPoint>& Ink)
{
    QPointF sum;
    for (const QPoint& P : Ink)
        sum += QPointF(P);
    // Empty ink gives (0, 0) instead of a division by zero. The points (0, 0) and (4, 2) give (2,
    // 1).
    return Ink.empty() ? QPointF() : sum / double(Ink.size());
}

// Sets up what the tests share: a sheet in the main window, a curved text field, and ways to find
// the spot where the mouse takes hold of it. ASSERT inside a void helper leaves only that helper,
// so a test goes on after such a failure.
class TextEditorsFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    void StartOnSheet()
    {
        // Written before Start, so that the options are in place when the program comes up.
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    }

    // While an editor is open, the main menu has to be disabled entirely. A single enabled entry
    // makes this false; a menu bar without entries would count as locked.
    bool Locked() const
    {
        for (QAction* A : Main()->menuBar()->actions())
            if (A->isEnabled())
                return false;
        return true;
    }

    // The property panel opened, showing Feld (selected by a click on its ink).
    void ShowInPanel(TFeldBasis* Feld)
    {
        if (TFraEigenschaften* Panel = TFraEigenschaften::Instance(); Panel && Panel->Collapsed())
            QTest::mouseClick(Main()->BtnOpenEigenschaften, Qt::LeftButton);
        // Lets the window settle after the panel opens, so the ink is looked up where the canvas
        // shows it now and the click lands on it.
        QApplication::processEvents();
        const std::vector<QPoint> Ink = InkOf(Feld);
        ASSERT_FALSE(Ink.empty());
        ASSERT_TRUE(ClickOnInkSelects(Feld, Ink));
        QApplication::processEvents();
        ASSERT_FALSE(TFraEigenschaften::Instance()->Collapsed());
        ASSERT_EQ(FieldProps().AktFeld(), Feld);
    }

    // A text field drawn on the canvas, its text following the curve kind "Kurve".
    TFeldText* NewCurvedText()
    {
        // The command arms the drawing tool and the drag creates the field, which is then the
        // current one. If that fails or gives another type, the cast yields null and callers have
        // to check for it.
        Main()->AcFelderText->trigger();
        Drag(50, 40, 650, 330);
        auto* Feld = dynamic_cast<TFeldText*>(Main()->EditHelper()->GetAktFeld());
        if (!Feld)
            return nullptr;
        TFontInfo Font;
        Font.SetSize(28);
        Feld->SetTextFont(Font);
        // With the parent font in use, the size of 28 set above would not be the one that counts.
        Feld->SetUseParentFont(false);
        Feld->SetText(QStringLiteral("Hallo Welt"));
        Feld->TextInfo()->SetTextRichtung(trGeschwungen);
        Feld->TextInfo()->SetTextPfadTyp(tptKurve);
        // Comes after the font, text and path are set, because the glyphs have to be built from
        // all of them; only then is the field repainted.
        Feld->ResetTextChars();
        Feld->Invalidate();
        Main()->WMMainMessage(WM_MAIN_TEXTPATH, nullptr);
        // Back to the arrow tool, so that later mouse clicks select instead of drawing another
        // text field.
        Main()->AcFelderPfeil->trigger();
        return Feld;
    }

    // A page point over a movable inner point of the curve, searched as the cursor shows it.
    static QPoint MovablePoint(TFeldTextBasis* Feld)
    {
        // Averages every page point of the field's box that shows crMoveCtrlPt: hits from X 100 to
        // 200 give 150. This is the middle of the handle only as long as those hits form one area;
        // two separate areas would give a point between them. Without hits the result is (-1, -1),
        // which callers test by x >= 0.
        QPoint Sum;
        int32_t Hits = 0;
        for (int32_t Y = int32_t(Feld->PosY()); Y < int32_t(Feld->PosY() + Feld->Height()); ++Y)
            for (int32_t X = int32_t(Feld->PosX()); X < int32_t(Feld->PosX() + Feld->Width()); ++X)
                if (Feld->EditTextPathMouseMove(TGPPointF{float(X), float(Y)}, false, false) == crMoveCtrlPt) {
                    Sum += QPoint(X, Y);
                    ++Hits;
                }
        return Hits ? Sum / Hits : QPoint(-1, -1);
    }
};

TEST_F(TextEditorsFixture, CurvedTextPathDraggedDiscardedAppliedSavedAndPrinted)
{
    StartOnSheet();
    TFeldText* Feld = NewCurvedText();
    ASSERT_NE(Feld, nullptr);
    ASSERT_TRUE(Main()->AcEditTextPath->isVisible());
    ASSERT_TRUE(Main()->AcEditTextPath->isEnabled());
    EXPECT_EQ(Main()->AcEditTextPath->text(), QStringLiteral("Textpfad bearbeiten"));

    // Ink of the field before it is selected, used only to find a place to click.
    const std::vector<QPoint> Ungewaehlt = InkOf(Feld);
    ASSERT_GT(Ungewaehlt.size(), 200u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ungewaehlt));
    // The panel shows the field while its path is edited: its clone is the field from before.
    ShowInPanel(Feld);
    // The glyphs as closing an editor builds them again.
    Feld->ResetTextChars();
    Feld->Invalidate();
    // Taken with the field selected and its glyphs rebuilt, the state that discarding returns to.
    // The comparison after that is pixel for pixel, so a different selection would already break
    // it.
    const std::vector<QPoint> Vorher = InkOf(Feld);
    const QByteArray InfoVorher = InfoBytes(*Feld->TextInfo());

    TFrmEditTextPath* Editor = Main()->FrmEditTextPath();
    ASSERT_NE(Editor, nullptr);
    // Used for both the discarded and the applied edit. Each run opens the editor and looks up the
    // handle afresh, since its hit test finds the point only where the curve now runs.
    const auto DragMiddlePoint = [&] {
        Main()->AcEditTextPath->trigger();
        ASSERT_TRUE(Editor->isVisible());
        EXPECT_EQ(Editor->RequestedPos(), Main()->mapToGlobal(QPoint(412, 0)));
        EXPECT_TRUE(Locked());
        const QPoint P = MovablePoint(Feld);
        ASSERT_GE(P.x(), 0);
        // Straight down by 160 page units. Y grows downwards, so the middle curve point must end
        // above 0.5 in its own relative coordinates.
        Drag(P.x(), P.y(), P.x(), P.y() + 160);
        EXPECT_GT(Feld->TextInfo()->CurvePts()[1].Y, 0.5f);
    };
    DragMiddlePoint();
    Grab(Main(), "textpfad-editor");
    Grab(Editor, "textpfad-fenster");
    QTest::mouseClick(Editor->BtnVerwerfen(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Editor->isVisible());
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Main()->AcEditTextPath->isChecked());
    // Discarding has to restore the stored path as well as the drawn glyphs; each is compared on
    // its own.
    EXPECT_EQ(InfoBytes(*Feld->TextInfo()), InfoVorher);
    EXPECT_EQ(InkOf(Feld), Vorher);

    // Cleared so that the flag read after the click can only have been set by applying this edit.
    TQorDocument::Current().SetGeaendert(false);
    const int32_t Schritte = GetUndoRedo()->UndoCount();
    DragMiddlePoint();
    QTest::mouseClick(Editor->BtnUebernehmen(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Editor->isVisible());
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Schritte) << "the editor keeps no step";
    const std::vector<QPoint> Nachher = InkOf(Feld);
    ASSERT_GT(Nachher.size(), 200u);
    // Y grows downwards, so a larger mean row means that the glyphs moved down with the curve.
    EXPECT_GT(Centre(Nachher).y(), Centre(Vorher).y() + 10) << "the glyphs follow the lowered curve";
    const QByteArray InfoEdited = InfoBytes(*Feld->TextInfo());

    // A font change in the panel, then one undo: the path stays edited, the font comes back.
    TQorFieldProps& Props = FieldProps();
    ASSERT_EQ(Props.AktFeld(), Feld);
    TFontInfo Gross = Feld->TextFont();
    Gross.SetSize(40);
    Feld->SetTextFont(Gross);
    // The panel has held its clone since before the path was edited. If applying the path had not
    // renewed it, the undo below would bring back the old path together with the old font.
    Props.FieldChanged(QStringLiteral("(Schrift geändert)"));
    Main()->AcEditUndo->trigger();
    // The undo may have replaced the field object, so it is looked up by its ID and the old
    // pointer is dropped.
    auto* Zurueck = dynamic_cast<TFeldText*>(GetFelder()->Find(Feld->ID()));
    ASSERT_NE(Zurueck, nullptr);
    EXPECT_FLOAT_EQ(Zurueck->TextFont().Size(), 28);
    EXPECT_EQ(InfoBytes(*Zurueck->TextInfo()), InfoEdited);
    Feld = Zurueck;

    const QString Datei = LayoutFolder + "Textpfad.kvl";
    // Read before saving and compared after the restart, so the edited path has to survive the
    // file unchanged.
    const QByteArray Abschnitt = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), Abschnitt);
    const QString Pdf = Root + "textpfad.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "textpfad");
    ASSERT_FALSE(Seite.isNull());
    EXPECT_GT(InkColumns(Seite, LabelRect(0)), 200);
}

// The hit area shrinks in page units as the zoom grows, which keeps its size on the screen: 50
// units at 100 % become 50 / 4 = 12.5 at 400 % and 25 at 200 %. The zoom goes up and then down
// again, so a reach that follows only in one direction is noticed.
TEST_F(TextEditorsFixture, PathHandlesKeepTheirSizeOnTheScreenAtEveryZoom)
{
    StartOnSheet();
    TFeldText* Feld = NewCurvedText();
    ASSERT_NE(Feld, nullptr);
    Main()->AcEditTextPath->trigger();
    ASSERT_TRUE(Main()->FrmEditTextPath()->isVisible());
    struct TRow
    {
        int32_t Zoom;
        // Page units beside the point that still hit it: 50 at 100 %.
        float Reach;
    };
    for (const TRow& Row : {TRow{100, 50}, TRow{400, 12.5f}, TRow{200, 25}}) {
        SCOPED_TRACE(Row.Zoom);
        Main()->MIZoomClick(Row.Zoom);
        QApplication::processEvents();
        ASSERT_EQ(Main()->LWPreview->GetZoom(), Row.Zoom);
        EXPECT_FLOAT_EQ(EditCanvasScale(), float(Row.Zoom) / 100);
        // Searched again at each zoom, because the hit area around the point has changed its size.
        const QPoint P = MovablePoint(Feld);
        ASSERT_GE(P.x(), 0);
        // The hit area is centred on the point and as wide as the reach on either side.
        int32_t Left = 0;
        // Steps left until the cursor no longer shows the handle. The limit of 200 ends the loop
        // if the hit area never stops, and the check below then fails.
        while (Left < 200 && Feld->EditTextPathMouseMove(TGPPointF{float(P.x() - Left - 1), float(P.y())}, false,
                                                         false) == crMoveCtrlPt)
            ++Left;
        // Whole steps cannot meet 12.5 exactly, so up to 2 units of difference are accepted: at
        // 400 % a count from 11 to 14 passes.
        EXPECT_NEAR(Left, Row.Reach, 2.0f);
    }
    // Closes the editor without keeping anything, so that the test does not end with it open.
    QTest::mouseClick(Main()->FrmEditTextPath()->BtnVerwerfen(), Qt::LeftButton);
}

// At every zoom of the zoom bar each handle of the path is drawn where the editor's hit test finds
// it and as large: black ink fills much of its hit square and hardly any lies around it.
TEST_F(TextEditorsFixture, PathHandlesAreDrawnAsLargeAsTheirHitAreas)
{
    StartOnSheet();
    TFeldText* Feld = NewCurvedText();
    ASSERT_NE(Feld, nullptr);
    Main()->AcEditTextPath->trigger();
    ASSERT_TRUE(Main()->FrmEditTextPath()->isVisible());
    const auto Black = [](QRgb C) { return qRed(C) < 40 && qGreen(C) < 40 && qBlue(C) < 40; };
    for (const int32_t Zoom : {100, 200, 300, 400}) {
        SCOPED_TRACE(Zoom);
        Main()->MIZoomClick(Zoom);
        QApplication::processEvents();
        ASSERT_EQ(Main()->LWPreview->GetZoom(), Zoom);
        // Brings the canvas up to date at the new zoom before it is grabbed; the drawn handles are
        // compared with hit areas asked for at that same zoom.
        Main()->LWPreview->LayoutUpdate();
        QApplication::processEvents();
        const QImage Shown = Canvas()->grab().toImage();
        Grab(Shown, QStringLiteral("textpfad-griffe-%1").arg(Zoom));
        // The hit squares: rows of page points over a handle, walked from each handle's middle.
        int32_t Handles = 0;
        // Areas already measured, in pixels. They keep a handle from being counted again for each
        // further scan point that falls on it.
        std::vector<QRect> Squares;
        // The margin of 60 exceeds the largest reach, 50 units at 100 %, so handles on the field's
        // border are found whole. A step of 2 is enough because even the smallest reach is 12.5.
        for (int32_t Y = int32_t(Feld->PosY()) - 60; Y < int32_t(Feld->PosY() + Feld->Height()) + 60; Y += 2)
            for (int32_t X = int32_t(Feld->PosX()) - 60; X < int32_t(Feld->PosX() + Feld->Width()) + 60; X += 2) {
                // Any cursor other than 0 counts here, so the end points of the curve are
                // included, not just the movable inner one.
                if (Feld->EditTextPathMouseMove(TGPPointF{float(X), float(Y)}, false, false) == 0)
                    continue;
                const QPoint Px = Pixel(X, Y);
                if (std::any_of(Squares.begin(), Squares.end(), [&](const QRect& R) { return R.contains(Px); }))
                    continue;
                // This handle's square in page units, then in pixels.
                const auto Hit = [&](int32_t PX, int32_t PY) {
                    return Feld->EditTextPathMouseMove(TGPPointF{float(PX), float(PY)}, false, false) != 0;
                };
                int32_t L = X, R = X, T = Y, B = Y;
                // Measures the vertical extent in the column At, starting anew from row Y each
                // time. The limit of 400 units ends the walk if the hits never stop.
                const auto Column = [&](int32_t At) {
                    T = B = Y;
                    while (Hit(At, T - 1) && T > Y - 400)
                        --T;
                    while (Hit(At, B + 1) && B < Y + 400)
                        ++B;
                };
                // The scan may meet the handle near its edge. So the height is taken there first,
                // then the width along the middle row, and finally the height again in the middle
                // column, which gives the full extent.
                Column(X);
                const int32_t Middle = (T + B) / 2;
                while (Hit(L - 1, Middle) && L > X - 400)
                    --L;
                while (Hit(R + 1, Middle) && R < X + 400)
                    ++R;
                Column((L + R) / 2);
                const QRect Square = QRect(Pixel(L, T), Pixel(R, B)).normalized();
                // Widened by 2 pixels, so that rounding between page units and pixels does not
                // make a border point look like a new handle. Handles partly out of view are
                // recorded too, and so are not measured again.
                Squares.push_back(Square.adjusted(-2, -2, 2, 2));
                // Only the handles that show whole: at the larger zooms the view holds part of the field.
                if (!Shown.rect().adjusted(4, 4, -4, -4).contains(Square))
                    continue;
                ++Handles;
                int32_t Inside = 0, Around = 0, Ring = 0;
                for (int32_t y = Square.top() - 4; y <= Square.bottom() + 4; ++y)
                    for (int32_t x = Square.left() - 4; x <= Square.right() + 4; ++x) {
                        if (!Shown.rect().contains(x, y))
                            continue;
                        // One pixel around the square still counts as inside, to allow for
                        // rounding and soft edges. What remains of the 4 pixel margin is a ring 3
                        // pixels wide.
                        const bool In = Square.adjusted(-1, -1, 1, 1).contains(x, y);
                        if (!In)
                            ++Ring;
                        if (Black(Shown.pixel(x, y)))
                            ++(In ? Inside : Around);
                    }
                const int32_t Area = Square.width() * Square.height();
                // At least a third must be black: for a square of 50 x 50 pixels that is 834 of
                // 2500. It fails if the handle is drawn much smaller than its hit area or
                // somewhere else.
                EXPECT_GE(Inside * 3, Area) << "handle at " << X << "," << Y << ": " << Inside << " of " << Area;
                // At most a tenth of the ring may be black. Around 50 x 50 pixels the ring has 58
                // * 58 - 52 * 52 = 660 pixels, so 66 are allowed, which leaves room for the curve
                // or a glyph passing by.
                EXPECT_LE(Around * 10, Ring) << "handle at " << X << "," << Y;
            }
        // Guards against passing without having measured a handle; larger zooms show less of the
        // field, so one is enough there.
        EXPECT_GE(Handles, Zoom == 100 ? 2 : 1) << "the curve's points in the view";
    }
    QTest::mouseClick(Main()->FrmEditTextPath()->BtnVerwerfen(), Qt::LeftButton);
}

TEST_F(TextEditorsFixture, ShapeTextRectangleEdgeDraggedDiscardedAppliedSavedAndPrinted)
{
    StartOnSheet();
    Main()->AcFelderShape->trigger();
    Drag(50, 40, 650, 330);
    auto* Feld = dynamic_cast<TFeldShape*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    Feld->SetOuterForm(esfRectangle);
    TFontInfo Font;
    Font.SetSize(24);
    Feld->SetTextFont(Font);
    Feld->SetUseParentFont(false);
    Feld->SetText(QStringLiteral("Hallo"));
    // Text aligned to the near side starts at the left edge of its rectangle, so dragging that
    // edge visibly moves the glyphs.
    Feld->TextInfo()->SetAlignmentH(StringAlignmentNear);
    Feld->ResetTextChars();
    Feld->Invalidate();
    Main()->WMMainMessage(WM_MAIN_TEXTRECT, nullptr);
    ASSERT_TRUE(Main()->AcEditTextRect->isVisible());
    ASSERT_TRUE(Main()->AcEditTextRect->isEnabled());
    // Counts only pixels darker than grey 60, a limit of its own instead of InkOf's usual one.
    const auto Glyphs = [&] { return InkOf(Feld, [](QRgb C) { return qGray(C) < 60; }); };
    const std::vector<QPoint> Ungewaehlt = Glyphs();
    ASSERT_GT(Ungewaehlt.size(), 50u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ungewaehlt));
    const std::vector<QPoint> Vorher = Glyphs();
    // Taken once and used by both drags: the first is discarded, so the second starts from this
    // rectangle again.
    const TGPRectF RechteckVorher = Feld->OFPolygons()->TextRect();

    TFrmEditTextRect* Editor = Main()->FrmEditTextRect();
    ASSERT_NE(Editor, nullptr);
    const auto DragLeftEdge = [&] {
        Main()->AcEditTextRect->trigger();
        ASSERT_TRUE(Editor->isVisible());
        EXPECT_TRUE(Locked());
        // Brings the view up to date with the open editor before the frame is read and dragged.
        Main()->LWPreview->LayoutUpdate();
        QApplication::processEvents();
        const TGPRectF Frame = Feld->OFPolygons()->FrameRect();
        const float Mitte = Feld->PosY() + Feld->Height() / 2;
        // Frame.X is measured from the middle of the field. For a field at 50 with a width of 600,
        // the middle is 350, and a Frame.X of -300 gives the left edge at 50.
        const float Links = Feld->PosX() + Feld->Width() / 2 + Frame.X;
        // The drag runs level at half the field's height, away from the corners, and moves only
        // the left edge, 150 page units to the right.
        Drag(int32_t(std::lround(Links)), int32_t(Mitte), int32_t(Links) + 150, int32_t(Mitte));
        EXPECT_GT(Feld->OFPolygons()->TextRect().X, RechteckVorher.X + 0.1f);
    };
    DragLeftEdge();
    Grab(Main(), "textrechteck-editor");
    Grab(Editor, "textrechteck-fenster");
    QTest::mouseClick(Editor->BtnVerwerfen(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(Editor->isVisible());
    EXPECT_FALSE(Locked());
    // The rectangle is compared as well as the glyphs, since unchanged ink alone would not prove
    // that the stored value was restored.
    EXPECT_EQ(Feld->OFPolygons()->TextRect(), RechteckVorher);
    EXPECT_EQ(Glyphs(), Vorher);

    // Cleared after the discarded edit, so that only the applied one can set it.
    TQorDocument::Current().SetGeaendert(false);
    DragLeftEdge();
    QTest::mouseClick(Editor->BtnUebernehmen(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    const std::vector<QPoint> Nachher = Glyphs();
    ASSERT_GT(Nachher.size(), 50u);
    // The text starts at the moved edge, so the mean column has to shift by more than 20 pixels.
    EXPECT_GT(Centre(Nachher).x(), Centre(Vorher).x() + 20) << "the glyphs moved right";

    const QString Datei = LayoutFolder + "Textrechteck.kvl";
    const QByteArray Abschnitt = FieldSection();
    SaveAs(Datei);
    Stop();
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(FieldSection(), Abschnitt);
    const QString Pdf = Root + "textrechteck.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "textrechteck");
    ASSERT_FALSE(Seite.isNull());
    // Counts the columns with ink on the first label of the printed page, which shows that the
    // reopened text field prints at a plausible width.
    EXPECT_GT(InkColumns(Seite, LabelRect(0)), 100);
}

} // namespace

} // namespace TextEditorsMainTest
