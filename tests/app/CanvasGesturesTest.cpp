#include "CanvasSupport.h"

#include "document/FeldText.h"
#include "document/Painter.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "printing/Preview.h"

#include <cmath>

#include <QtCore/QLocale>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <utility>

namespace CanvasGesturesTest {

namespace {

class CanvasGestures : public CanvasFixture
{};

// Drags of a selected area field of 200 x 100 (equal-sided: 200 x 200) at (300, 200): from
// its middle or from its bottom-right handle, by the mouse points given relative to the start.
TEST_F(CanvasGestures, DragsMoveAndSizeTheSelection)
{
    enum TStart { Body, BRight };
    const struct
    {
        const char* Name;
        TStart Start;
        TShiftState Shift;
        bool Gleichseitig;
        std::vector<std::pair<int32_t, int32_t>> Points;
        float dX, dY, dW, dH;
    } cases[] = {
        {"5 moves nothing", Body, 0, false, {{5, 0}, {0, -5}, {5, 5}}, 0, 0, 0, 0},
        {"6 moves by 6", Body, 0, false, {{6, 0}}, 6, 0, 0, 0},
        {"after the threshold every step counts", Body, 0, false, {{6, 0}, {7, 1}}, 7, 1, 0, 0},
        {"Ctrl waits for more than 10", Body, ssCtrl, false, {{10, 10}}, 0, 0, 0, 0},
        {"Ctrl with (11, 3) locks X", Body, ssCtrl, false, {{11, 3}, {5, -20}}, 5, 0, 0, 0},
        {"Ctrl with (3, 11) locks Y", Body, ssCtrl, false, {{3, 11}, {-20, 5}}, 0, 5, 0, 0},
        {"a handle sizes freely", BRight, 0, false, {{8, 3}}, 0, 0, 8, 3},
        {"an equal-sided handle (8, 3) sizes (8, 8)", BRight, 0, true, {{8, 3}}, 0, 0, 8, 8},
        {"an equal-sided handle (3, 8) sizes (8, 8)", BRight, 0, true, {{3, 8}}, 0, 0, 8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldFlaeche* feld = Flaeche(300, 200, 200, c.Gleichseitig ? 200 : 100);
        feld->SetGleichseitig(c.Gleichseitig);
        Click(feld);
        ASSERT_EQ(Main->AktFeld(), feld);
        const TGPRectF before = feld->WinRect();
        int32_t x = 400, y = 240;
        if (c.Start == BRight) {
            const TRect m = feld->Marks()[mpBottomRight];
            ASSERT_GT(m.Width(), 0);
            x = (m.Left + m.Right) / 2;
            y = (m.Top + m.Bottom) / 2;
        }
        Hover(x, y, c.Shift);
        ASSERT_EQ(Main->FHitArea, c.Start == Body ? haCenter : haBRight);
        Down(x, y, c.Shift);
        for (const auto& [px, py] : c.Points)
            Drag(x + px, y + py, c.Shift);
        Up(x + c.Points.back().first, y + c.Points.back().second, c.Shift);
        const TGPRectF after = feld->WinRect();
        EXPECT_FLOAT_EQ(after.X - before.X, c.dX);
        EXPECT_FLOAT_EQ(after.Y - before.Y, c.dY);
        EXPECT_FLOAT_EQ(after.Width - before.Width, c.dW);
        EXPECT_FLOAT_EQ(after.Height - before.Height, c.dH);
        EXPECT_FALSE(Main->EditHelper()->PosUndoAdded());
        EXPECT_FALSE(Main->EditHelper()->SizeUndoAdded());
        Main->EditHelper()->EditDelete();
    }
}

// A drag adds one undo step at its first move; undo puts the field back where it was.
TEST_F(CanvasGestures, OneUndoStepPerDrag)
{
    TFeldFlaeche* feld = Flaeche(300, 200);
    Click(feld);
    const TGPRectF start = feld->WinRect();
    Hover(400, 250);
    Down(400, 250);
    Drag(406, 250);
    Drag(420, 260);
    Drag(430, 270);
    Up(430, 270);
    EXPECT_FLOAT_EQ(feld->WinRect().X - start.X, 30);
    ASSERT_NE(GetUndoRedo(), nullptr);
    EXPECT_TRUE(GetUndoRedo()->GetUndoText().endsWith(QStringLiteral("verschoben")));
    Main->AcEditUndoExecute();
    TFeldBasis* zurueck = GetFelder()->Find(feld->ID());
    ASSERT_NE(zurueck, nullptr);
    EXPECT_FLOAT_EQ(zurueck->WinRect().X, start.X);
    EXPECT_FLOAT_EQ(zurueck->WinRect().Y, start.Y);
    EXPECT_FALSE(GetUndoRedo()->GetUndoText().endsWith(QStringLiteral("verschoben")));
}

// The second release of a double click changes nothing: a double click on the selected field
// switches its handles once, not twice.
TEST_F(CanvasGestures, DoubleClickIgnoresItsSecondRelease)
{
    TFeldFlaeche* feld = Flaeche(300, 200);
    Click(feld);
    ASSERT_FALSE(feld->ShowRotMarks());
    Hover(400, 250);
    Down(400, 250);
    Up(400, 250);
    EXPECT_TRUE(feld->ShowRotMarks());
    Main->LWPreviewLayoutDblClick(nullptr);
    Up(400, 250);
    EXPECT_TRUE(feld->ShowRotMarks());
    EXPECT_EQ(Main->AktFeld(), feld);
    Click(feld);
    EXPECT_FALSE(feld->ShowRotMarks());
}

// A click on a stack walks from the current field to the one behind it; the double click that
// follows makes the field current again that was current when the press found it.
TEST_F(CanvasGestures, DoubleClickOnAStackKeepsTheFieldItStartedOn)
{
    TFeldFlaeche* hinten = Flaeche(300, 200);
    TFeldFlaeche* vorne = Flaeche(300, 200);
    Click(400, 250);
    ASSERT_EQ(Main->AktFeld(), vorne);
    Click(400, 250);
    ASSERT_EQ(Main->AktFeld(), hinten) << "the second click walks behind the current field";
    Main->LWPreviewLayoutDblClick(nullptr);
    Up(400, 250);
    EXPECT_EQ(Main->AktFeld(), vorne);
    EXPECT_EQ(Selected(), (std::set<TFeldBasis*>{vorne}));
    // Freed since, the field found is not taken back.
    Click(400, 250);
    ASSERT_EQ(Main->AktFeld(), hinten);
    Main->EditHelper()->ClearSelBuffer();
    GetFelder()->Delete(vorne);
    Main->SetAktFeld(hinten);
    Main->LWPreviewLayoutDblClick(nullptr);
    EXPECT_EQ(Main->AktFeld(), hinten);
}

// Shift-click takes a selected field out and adds another one, keeping the current field.
TEST_F(CanvasGestures, ShiftClickRemovesAndAdds)
{
    TFeldFlaeche* a = Flaeche(100, 100);
    TFeldFlaeche* b = Flaeche(400, 100);
    TFeldFlaeche* c = Flaeche(100, 300);
    const struct
    {
        TFeldBasis* Target;
        TShiftState Shift;
        std::set<TFeldBasis*> Selection;
        TFeldBasis* Current;
    } steps[] = {
        {a, 0, {a}, a},          {b, ssShift, {a, b}, a},    {c, ssShift, {a, b, c}, a},
        {b, ssShift, {a, c}, a}, {a, ssShift, {c}, c},       {c, ssShift, {}, nullptr},
        {b, ssShift, {b}, b},    {a, 0, {a}, a},
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(n++);
        Click(s.Target, s.Shift);
        EXPECT_EQ(Selected(), s.Selection);
        EXPECT_EQ(Main->AktFeld(), s.Current);
    }
}

// The band selects the fields inside it, whichever corner it starts at, and never the fields
// of the other label design.
TEST_F(CanvasGestures, RubberBandIsNormalisedAndStaysInTheRegion)
{
    TFeldFlaeche* a = Flaeche(100, 100, 100, 50);
    TFeldFlaeche* b = Flaeche(300, 200, 100, 50);
    Flaeche(700, 100, 100, 50); // outside the band
    TFeldFlaeche* other = Flaeche(Etikett2(), 150, 150, 100, 50);
    ASSERT_NE(other->Bereich(), Main->AktBereich());
    const struct
    {
        const char* Name;
        int32_t X0, Y0, X1, Y1;
    } bands[] = {
        {"left to right", 50, 50, 500, 300},
        {"right to left", 500, 300, 50, 50},
        {"bottom-left to top-right", 50, 300, 500, 50},
    };
    for (const auto& band : bands) {
        SCOPED_TRACE(band.Name);
        Click(900, 550); // nothing there: the selection is emptied
        ASSERT_TRUE(Selected().empty());
        Hover(band.X0, band.Y0);
        Down(band.X0, band.Y0);
        EXPECT_TRUE(Main->FGroupSelect);
        Drag((band.X0 + band.X1) / 2, (band.Y0 + band.Y1) / 2);
        Drag(band.X1, band.Y1);
        Up(band.X1, band.Y1);
        EXPECT_EQ(Selected(), (std::set<TFeldBasis*>{a, b}));
        EXPECT_TRUE(Main->AktFeld() == a || Main->AktFeld() == b);
        EXPECT_FALSE(Main->FGroupSelect);
    }
}

// A click on the selected field switches between sizing and rotation handles.
TEST_F(CanvasGestures, SecondClickTogglesRotationMarks)
{
    TFeldFlaeche* feld = Flaeche(300, 200);
    const bool expected[] = {false, true, false, true};
    for (bool rot : expected) {
        Click(feld);
        EXPECT_EQ(Main->AktFeld(), feld);
        EXPECT_EQ(feld->ShowRotMarks(), rot);
    }
    // A fixed field keeps its sizing handles.
    TFeldFlaeche* fest = Flaeche(600, 200);
    fest->SetFixiert(true);
    Click(fest);
    Click(fest);
    EXPECT_FALSE(fest->ShowRotMarks());
}

// Delete takes the active guide line when there is one, else the selection; typed into an
// input it leaves both alone.
TEST_F(CanvasGestures, DeleteKey)
{
    auto* eingabe = new QLineEdit(Main->centralWidget() ? Main->centralWidget() : Main.get());
    eingabe->show();
    TFuehrungslinien* linien = Main->AktSeite()->FLinien();
    const struct
    {
        const char* Name;
        bool Linie;
        bool InEingabe;
        int32_t Linien;
        bool FeldBleibt;
    } cases[] = {
        {"active guide line", true, false, 0, true},
        {"no guide line", false, false, 0, false},
        {"typed into an input", false, true, 0, true},
        {"typed into an input with a line", true, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        while (linien->Count() > 0)
            linien->DelLinie(linien->Linie(0));
        TFeldFlaeche* feld = Flaeche(300, 200);
        Click(feld);
        ASSERT_EQ(Main->AktFeld(), feld);
        if (c.Linie) {
            linien->CreateNewLine(Main->AktSeite()->FSeitenID, 100, 500, 0);
            ASSERT_NE(linien->AktLinie(), nullptr);
        }
        const int32_t id = feld->ID();
        QWidget* target = c.InEingabe ? static_cast<QWidget*>(eingabe) : static_cast<QWidget*>(Main->LWPreview);
        QTest::keyClick(target, Qt::Key_Delete);
        EXPECT_EQ(linien->Count(), c.Linien);
        EXPECT_EQ(GetFelder()->Find(id) != nullptr, c.FeldBleibt);
        if (c.FeldBleibt)
            Main->EditHelper()->EditDelete();
    }
}

// Keys typed into an input of the window never act on the selection.
TEST_F(CanvasGestures, KeysInAnInputLeaveTheSelection)
{
    auto* eingabe = new QLineEdit(Main->centralWidget() ? Main->centralWidget() : Main.get());
    eingabe->show();
    TFeldFlaeche* a = Flaeche(100, 100);
    Flaeche(400, 100);
    const struct
    {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
    } keys[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
        {"Ctrl+Shift+Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.Name);
        Click(a);
        eingabe->setFocus();
        QTest::keyClick(eingabe, k.Key, k.Mods);
        EXPECT_EQ(Main->AktFeld(), a);
        EXPECT_EQ(Selected(), (std::set<TFeldBasis*>{a}));
        EXPECT_NE(GetFelder()->Find(a->ID()), nullptr);
    }
}

// While a text path is edited the label tabs stay where they are.
TEST_F(CanvasGestures, TabsFrozenWhileATextPathIsEdited)
{
    for (bool editing : {false, true}) {
        Main->SetTextPathEditing(editing);
        bool allow = !editing;
        Main->TCPreviewChanging(nullptr, allow);
        EXPECT_EQ(allow, !editing);
    }
    Main->SetTextPathEditing(false);
}

// The wheel moves the zoom bar by its page; with Ctrl or Shift it scrolls instead.
TEST_F(CanvasGestures, WheelZooms)
{
    ASSERT_NE(Main->ZTBZoom, nullptr);
    Main->ZTBZoom->SetPosition(100);
    bool handled = false;
    Main->FormMouseWheelDown(nullptr, 0, QPoint(), handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(Main->ZTBZoom->Position(), 100);
    Main->FormMouseWheelUp(nullptr, 0, QPoint(), handled);
    EXPECT_EQ(Main->ZTBZoom->Position(), 150);
    EXPECT_EQ(Main->LWPreview->GetZoom(), 150);
    EXPECT_EQ(Main->TxtZoom->text(), QStringLiteral("150%"));
    Main->FormMouseWheelUp(nullptr, ssCtrl, QPoint(), handled);
    EXPECT_EQ(Main->ZTBZoom->Position(), 150);

    // A real wheel turn over the canvas takes the same way.
    QWidget* canvas = Main->LWPreview->Preview();
    QWheelEvent e(QPointF(10, 10), canvas->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &e);
    EXPECT_EQ(Main->ZTBZoom->Position(), 200);

    // A sideways wheel scrolls sideways and leaves the zoom, over the canvas and its window.
    TScrollBar95* horz = Main->LWPreview->HorzScrollBar();
    ASSERT_GT(horz->maximum(), horz->minimum());
    for (QWidget* target : {canvas, static_cast<QWidget*>(Main->LWPreview)}) {
        SCOPED_TRACE(target == canvas ? "canvas" : "window");
        horz->SetPosition(horz->minimum());
        const int32_t vert = Main->LWPreview->VertScrollBar()->Position();
        QWheelEvent right(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(-120, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &right);
        EXPECT_EQ(Main->ZTBZoom->Position(), 200);
        EXPECT_GT(horz->Position(), horz->minimum());
        EXPECT_EQ(Main->LWPreview->VertScrollBar()->Position(), vert);
        QWheelEvent left(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(120, 0),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &left);
        EXPECT_EQ(horz->Position(), horz->minimum());
    }
}

// Wheel turns over the label zoom about the pointer: once the sheet is larger than the canvas,
// the sheet point under the pointer stays under it (within the rounding to whole pixels), and
// after six turns to 400 % the point the pointer started on is still in view.
TEST_F(CanvasGestures, WheelZoomKeepsThePointUnderThePointer)
{
    TPreview* canvas = Main->LWPreview->Preview();
    const struct
    {
        const char* Name;
        double FracX, FracY; // where on the label the pointer is
    } cases[] = {{"towards the top left", 0.3, 0.3}, {"towards the bottom right", 0.8, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Main->ZTBZoom->SetPosition(100);
        const TGPRectF l = Main->AktBereich()->PaintRect();
        const TRect w = canvas->SheetRectToWinRect(TRect{int32_t(l.X), int32_t(l.Y), int32_t(l.X + l.Width),
                                                         int32_t(l.Y + l.Height)});
        const QPoint at(w.Left + int(w.Width() * c.FracX), w.Top + int(w.Height() * c.FracY));
        ASSERT_TRUE(canvas->rect().contains(at));
        // The sheet point at a canvas pixel.
        const auto SheetAt = [&](QPointF P) {
            const TSheetMapping m = canvas->SheetMapping();
            return QPointF((P.x() - m.OrgX) / m.ScaleX, (P.y() - m.OrgY) / m.ScaleY);
        };
        const QPointF start = SheetAt(at);
        const auto Turn = [&](int Delta) {
            QWheelEvent e(QPointF(at), canvas->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &e);
        };
        for (int i = 0; i < 6; ++i) {
            const QPointF before = SheetAt(at);
            const bool overflows = Main->LWPreview->HorzScrollBar()->Max() > canvas->width() &&
                                   Main->LWPreview->VertScrollBar()->Max() > canvas->height();
            Turn(120);
            if (!overflows)
                continue;
            const TSheetMapping m = canvas->SheetMapping();
            EXPECT_NEAR(SheetAt(at).x(), before.x(), 1.0 / m.ScaleX) << "turn " << i;
            EXPECT_NEAR(SheetAt(at).y(), before.y(), 1.0 / m.ScaleY) << "turn " << i;
        }
        EXPECT_EQ(Main->ZTBZoom->Position(), 400);
        const TSheetMapping m = canvas->SheetMapping();
        const QPointF shown(m.OrgX + start.x() * m.ScaleX, m.OrgY + start.y() * m.ScaleY);
        EXPECT_TRUE(QRectF(canvas->rect()).contains(shown)) << shown.x() << ", " << shown.y();
        for (int i = 0; i < 6; ++i)
            Turn(-120);
        EXPECT_EQ(Main->ZTBZoom->Position(), 100);
    }
}

// The line tool shows the line being drawn as a rubber band that follows the mouse and goes
// with the release.
TEST_F(CanvasGestures, TheLineToolShowsARubberBand)
{
    TPreview* canvas = Main->LWPreview->Preview();
    const auto Shot = [&] {
        QApplication::processEvents();
        return canvas->grab().toImage();
    };
    // Whether the canvas differs from Before near the sheet point (X, Y).
    const auto Changed = [&](const QImage& Before, const QImage& After, int32_t X, int32_t Y) {
        const TRect w = canvas->SheetRectToWinRect(TRect{X, Y, X + 1, Y + 1});
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Before.pixel(w.Left + dx, w.Top + dy) != After.pixel(w.Left + dx, w.Top + dy))
                    return true;
        return false;
    };
    const QImage Empty = Shot();
    Main->AcFelderLinie->trigger();
    Hover(100, 100);
    Down(100, 100);
    Drag(200, 150);
    Drag(400, 300);
    const QImage First = Shot();
    EXPECT_TRUE(canvas->HasRubberLine());
    EXPECT_TRUE(Changed(Empty, First, 250, 200));
    // Only the band to the mouse shows, not the earlier ones.
    Drag(400, 100);
    const QImage Second = Shot();
    EXPECT_FALSE(Changed(Empty, Second, 250, 200));
    EXPECT_TRUE(Changed(Empty, Second, 250, 100));
    Up(400, 100);
    EXPECT_FALSE(canvas->HasRubberLine());
    EXPECT_FALSE(Changed(Empty, Shot(), 250, 200));
}

// Zooming back from 400 % wherever the view was scrolled to brings the label back into view.
TEST_F(CanvasGestures, ZoomingBackKeepsTheLabelInView)
{
    const TGPRectF label = Main->AktBereich()->PaintRect();
    TScrollBar95* horz = Main->LWPreview->HorzScrollBar();
    TScrollBar95* vert = Main->LWPreview->VertScrollBar();
    TFeldFlaeche* feld = Flaeche(300, 200);
    for (const int32_t Back : {100, 150, 200}) {
        for (const bool End : {false, true}) {
            SCOPED_TRACE(std::to_string(Back) + (End ? " from the far corner" : " from the middle"));
            // With a field selected the view may follow it; without, it stays on the label.
            if (End)
                Click(feld);
            else
                Main->EditHelper()->ClearSelBuffer();
            Main->ZTBZoom->SetPosition(400);
            ASSERT_EQ(Main->LWPreview->GetZoom(), 400);
            ASSERT_GT(horz->maximum(), horz->minimum());
            for (TScrollBar95* bar : {horz, vert})
                bar->SetPosition(End ? bar->maximum() : (bar->maximum() + bar->minimum()) / 2);
            Main->ZTBZoom->SetPosition(Back);
            ASSERT_EQ(Main->LWPreview->GetZoom(), Back);
            // The label's rectangle on the canvas, in its pixels.
            TPreview* canvas = Main->LWPreview->Preview();
            TRect r;
            r.Left = int32_t(label.X);
            r.Top = int32_t(label.Y);
            r.Right = int32_t(label.X + label.Width);
            r.Bottom = int32_t(label.Y + label.Height);
            const TRect w = canvas->SheetRectToWinRect(r);
            // Some of the label shows, and all of it where it fits.
            EXPECT_TRUE(w.Right > 0 && w.Left < canvas->width() && w.Bottom > 0 && w.Top < canvas->height())
                << w.Left << "," << w.Top << " " << w.Right << "," << w.Bottom << " in " << canvas->width() << "x"
                << canvas->height();
            if (w.Width() <= canvas->width() && w.Height() <= canvas->height()) {
                EXPECT_GE(w.Left, 0);
                EXPECT_GE(w.Top, 0);
                EXPECT_LE(w.Right, canvas->width());
                EXPECT_LE(w.Bottom, canvas->height());
            }
            // The canvas shows what the scroll bars say.
            EXPECT_EQ(Main->LWPreview->Preview()->OffsetH(), horz->Position());
            EXPECT_EQ(Main->LWPreview->Preview()->OffsetV(), vert->Position());
        }
    }
}

// The position panel shows the mouse in millimetres, grey outside the label; leaving the
// canvas empties it.
TEST_F(CanvasGestures, PositionPanel)
{
    const TGPRectF r = Main->AktBereich()->PaintRect();
    const struct
    {
        int32_t X, Y;
        bool Grey;
    } points[] = {
        {int32_t(r.X) + 100, int32_t(r.Y) + 55, false},
        {int32_t(r.X + r.Width) + 25, int32_t(r.Y) + 5, true},
    };
    for (const auto& p : points) {
        Hover(p.X, p.Y);
        EXPECT_EQ(Main->TxtPosX->text(), QLocale().toString(p.X / 10.0, 'f', 2));
        EXPECT_EQ(Main->TxtPosY->text(), QLocale().toString(p.Y / 10.0, 'f', 2));
        EXPECT_EQ(Main->TxtPosX->styleSheet().contains(QStringLiteral("gray")), p.Grey);
    }
    EXPECT_EQ(QLocale().toString(10.0, 'f', 2), QStringLiteral("10,00"));
    Main->LWPreviewLayoutMouseLeaving(nullptr);
    EXPECT_TRUE(Main->TxtPosX->text().isEmpty());
    EXPECT_TRUE(Main->TxtPosY->text().isEmpty());
}

// The sheet menu offers the new guide lines only in the label with the lines shown; each
// runs through the last press point at its angle.
TEST_F(CanvasGestures, SheetMenuGuideLines)
{
    TFuehrungslinien* linien = Main->AktSeite()->FLinien();
    const TGPRectF r = Main->AktBereich()->PaintRect();
    const int32_t x = int32_t(r.X) + 300, y = int32_t(r.Y) + 400;
    Down(x, y, 0, mbRight);
    Up(x, y, 0, mbRight);
    EXPECT_EQ(Main->FCanvasPopup, Main->PMBlatt);
    for (bool sichtbar : {false, true}) {
        linien->SetSichtbar(sichtbar);
        Main->PMBlattPopup(nullptr);
        EXPECT_EQ(Main->MINeueHLinie->isVisible(), sichtbar);
        EXPECT_EQ(Main->MINeueM45Linie->isVisible(), sichtbar);
    }
    const int32_t vorher = linien->Count();
    Main->MINeueVLinieClick();
    Main->MINeue45LinieClick();
    ASSERT_EQ(linien->Count(), vorher + 2);
    EXPECT_FLOAT_EQ(linien->Linie(vorher)->Drehung(), 90);
    EXPECT_FLOAT_EQ(linien->Linie(vorher + 1)->Drehung(), 45);

    // Outside the label the items stay hidden; on a field the field menu is chosen.
    Down(int32_t(r.X + r.Width) + 50, y, 0, mbRight);
    Main->PMBlattPopup(nullptr);
    EXPECT_FALSE(Main->MINeueHLinie->isVisible());
    TFeldFlaeche* feld = Flaeche(100, 100);
    Hover(150, 150);
    Down(150, 150, 0, mbRight);
    EXPECT_EQ(Main->FCanvasPopup, Main->PMFeld);
    EXPECT_EQ(Main->AktFeld(), feld);
}

// Ctrl+Tab steps through the fields of the active layer, Ctrl+Shift+Tab back.
TEST_F(CanvasGestures, CtrlTabCycles)
{
    TFeldFlaeche* a = Flaeche(100, 100);
    TFeldFlaeche* b = Flaeche(400, 100);
    TFeldFlaeche* c = Flaeche(100, 300);
    Click(a);
    const struct
    {
        Qt::KeyboardModifiers Mods;
        TFeldBasis* Current;
    } steps[] = {
        {Qt::ControlModifier, b},
        {Qt::ControlModifier, c},
        {Qt::ControlModifier | Qt::ShiftModifier, b},
        {Qt::ControlModifier | Qt::ShiftModifier, a},
    };
    for (const auto& s : steps) {
        QTest::keyClick(Main->LWPreview, Qt::Key_Tab, s.Mods);
        EXPECT_EQ(Main->AktFeld(), s.Current);
        EXPECT_EQ(Selected(), (std::set<TFeldBasis*>{s.Current}));
    }
}

// The text tool: press at (10, 5) mm, release at (40, 15) mm draws a text field of 30 x 10 mm
// at (10, 5), then the window is back in selection mode.
TEST_F(CanvasGestures, TextToolDrawsAField)
{
    Main->SetNeuesFeld(ftText, 0);
    ASSERT_EQ(Main->FNeuesFeld, ftText);
    const TGPRectF r = Main->AktBereich()->PaintRect();
    const int32_t x0 = int32_t(r.X) + 100, y0 = int32_t(r.Y) + 50;
    Hover(x0, y0);
    Down(x0, y0);
    ASSERT_NE(Main->AktFeld(), nullptr);
    TFeldBasis* feld = Main->AktFeld();
    Drag(x0 + 150, y0 + 60);
    Drag(x0 + 300, y0 + 100);
    Up(x0 + 300, y0 + 100);
    ASSERT_EQ(Main->AktFeld(), feld);
    EXPECT_EQ(feld->FeldType(), ftText);
    EXPECT_FLOAT_EQ(feld->PosX(), 100);
    EXPECT_FLOAT_EQ(feld->PosY(), 50);
    EXPECT_FLOAT_EQ(feld->Width(), 300);
    EXPECT_FLOAT_EQ(feld->Height(), 100);
    EXPECT_EQ(feld->Layer(), TLayers::GetAktLayer());
    EXPECT_NE(GetFelder()->Find(feld->ID()), nullptr);
    EXPECT_EQ(Main->FNeuesFeld, ftKeins);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
}

} // namespace

namespace {

// The same gestures through the real mouse on the canvas widget.
class CanvasMouse : public CanvasFixture
{
protected:
    TPreview* Widget() const { return Main->LWPreview->Preview(); }
    // The page point a pixel of the canvas stands for.
    TPoint PageOf(const QPoint& Px) const
    {
        const int32_t ox = int32_t(std::lround(10 * Main->LWPreview->OriginX()));
        const int32_t oy = int32_t(std::lround(10 * Main->LWPreview->OriginY()));
        return TPoint{Widget()->MouseXToMM(Px.x()) - ox, Widget()->MouseYToMM(Px.y()) - oy};
    }
    // The first pixel whose page point reaches (X, Y).
    QPoint PixelOf(int32_t X, int32_t Y) const
    {
        QPoint p(0, 0);
        while (p.x() < Widget()->width() && PageOf(p).X < X)
            p.rx()++;
        while (p.y() < Widget()->height() && PageOf(p).Y < Y)
            p.ry()++;
        return p;
    }
};

// The area tool draws from press to release; a drag of more than the threshold then moves the
// new field by the full distance, and the release lets the mouse go.
TEST_F(CanvasMouse, DrawAndDragAnAreaField)
{
    Main->SetNeuesFeld(ftFlaeche, 0);
    const TGPRectF r = Main->AktBereich()->PaintRect();
    const QPoint p0 = PixelOf(int32_t(r.X) + 100, int32_t(r.Y) + 50);
    const QPoint p1 = PixelOf(int32_t(r.X) + 400, int32_t(r.Y) + 150);
    const TPoint a = PageOf(p0), b = PageOf(p1);
    QTest::mouseMove(Widget(), p0);
    QTest::mousePress(Widget(), Qt::LeftButton, {}, p0);
    QTest::mouseMove(Widget(), (p0 + p1) / 2);
    QTest::mouseMove(Widget(), p1);
    QTest::mouseRelease(Widget(), Qt::LeftButton, {}, p1);
    EXPECT_EQ(TAppEvents::CaptureWidget(), nullptr);
    ASSERT_NE(Main->AktFeld(), nullptr);
    TFeldBasis* feld = Main->AktFeld();
    EXPECT_EQ(feld->FeldType(), ftFlaeche);
    EXPECT_FLOAT_EQ(feld->WinRect().X, float(a.X));
    EXPECT_FLOAT_EQ(feld->WinRect().Y, float(a.Y));
    EXPECT_FLOAT_EQ(feld->Width(), float(b.X - a.X));
    EXPECT_FLOAT_EQ(feld->Height(), float(b.Y - a.Y));
    EXPECT_EQ(Main->FNeuesFeld, ftKeins);

    // Drag its middle by about 6 mm to the right.
    const QPoint m = PixelOf(a.X + 100, a.Y + 50);
    const QPoint m1 = m + QPoint(PixelOf(PageOf(m).X + 60, 0).x() - m.x(), 0);
    const float x = feld->WinRect().X;
    const int32_t moved = PageOf(m1).X - PageOf(m).X;
    ASSERT_GT(moved, 5);
    QTest::mouseMove(Widget(), m);
    QTest::mousePress(Widget(), Qt::LeftButton, {}, m);
    EXPECT_EQ(TAppEvents::CaptureWidget(), Widget());
    QTest::mouseMove(Widget(), m1);
    QTest::mouseRelease(Widget(), Qt::LeftButton, {}, m1);
    EXPECT_FLOAT_EQ(feld->WinRect().X - x, float(moved));
    EXPECT_EQ(TAppEvents::CaptureWidget(), nullptr);
}

} // namespace

} // namespace CanvasGesturesTest
