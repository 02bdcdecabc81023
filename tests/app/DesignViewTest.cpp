// The design view of the real main window against the preview's one sheet mapping: where a
// field's ink lies at every zoom and scroll position in the label view and the whole-sheet
// view, what the mouse mapping and the ruler say there, clicks and drags with the real mouse
// and the feedback while the button is held.

#include "MainWindowSupport.h"

#include "controls/MyTabCtrls.h"
#include "document/DesignWindow.h"
#include "document/Gitter.h"
#include "document/LayoutBereich.h"
#include "document/ZoomThread.h"
#include "fills/Fuellungen.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "properties/EigenschaftenFra.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace DesignViewTest {

namespace {

constexpr ARGB kInk = 0xFF1E50C8;

// At least half covered by the field's colour, over the white or grey behind it.
bool IsInk(QRgb C)
{
    return qRed(C) < (0x1E + 0xF0) / 2 && qGreen(C) < (0x50 + 0xF0) / 2 && qBlue(C) > qRed(C) + 0x40;
}

// The bounding rectangle of the ink inside Area.
QRect InkIn(const QImage& Image, const QRect& Area)
{
    QRect r;
    const QRect a = Area & Image.rect();
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (IsInk(Image.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

class DesignView : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        TEtikettenBlatt* Blatt = Katalog.Add(700, 370);
        Blatt->FBlattBreite = 2100;
        Blatt->FBlattHoehe = 2970;
        Blatt->FEtikett1->FSpalten = 3;
        Blatt->FEtikett1->FReihen = 8;
        Blatt->FEtikett1->FRandLinks = 0;
        Blatt->FEtikett1->FRandOben = 5;
        UseSheet(Blatt);
        Main->AktSeite()->Gitter()->SetSichtbar(false);
        Main->AktSeite()->Gitter()->SetEinfangen(false);
        Main->resize(1200, 900);
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
        QApplication::processEvents();
        Feld = AddFeld(Etikett1(), 0, 0, 200, 100);
        Feld->InnerFill()->Reset(kInk, true);
    }

    TLayoutWindow* Window() const { return Main->LWPreview; }
    TPreview* View() const { return Window()->Preview(); }

    void Zoom(int32_t Z)
    {
        Main->MIZoomClick(Z);
        QApplication::processEvents();
        ASSERT_EQ(View()->Zoom(), Z);
    }
    void Scroll(TScrollBar95* Bar, int32_t Pos)
    {
        Bar->SetPosition(Pos);
        QApplication::processEvents();
    }
    QImage Grab() const
    {
        Window()->LayoutUpdate();
        QApplication::processEvents();
        return View()->grab().toImage();
    }
    // Sheet coordinates of the preview for a point of the window's mouse events.
    QPointF SheetOf(double X, double Y) const
    {
        return {X + 10 * Window()->OriginX(), Y + 10 * Window()->OriginY()};
    }
    // The pixels a rectangle of the mouse events' coordinates covers, through the mapping.
    QRectF PixelsOf(const TGPRectF& R) const
    {
        const TSheetMapping m = View()->SheetMapping();
        const QPointF a = SheetOf(R.X, R.Y), b = SheetOf(R.X + R.Width, R.Y + R.Height);
        return QRectF(QPointF(m.PixelX(a.x()), m.PixelY(a.y())), QPointF(m.PixelX(b.x()), m.PixelY(b.y())));
    }
    // The column of the ruler's tick nearest to X (in the preview's pixels); -1 without one.
    int32_t RulerTickNear(int32_t X) const
    {
        const QImage frame = Window()->grab().toImage();
        const QPoint offset = View()->geometry().topLeft();
        const int32_t y = Window()->GetClientRect().Top - Window()->BevelWidth() - 4;
        int32_t best = -1;
        for (int32_t x = X - 4; x <= X + 4; ++x) {
            const QRgb c = frame.pixel(x + offset.x(), y);
            if (qGray(c) < 80 && (best < 0 || std::abs(x - X) < std::abs(best - X)))
                best = x;
        }
        return best;
    }
    // The mouse events' coordinates of a pixel.
    TPoint MouseOf(const QPoint& P) const
    {
        return TPoint{View()->MouseXToMM(P.x()) - 10 * int32_t(Window()->OriginX()),
                      View()->MouseYToMM(P.y()) - 10 * int32_t(Window()->OriginY())};
    }
    // Places the field on the part of the label that is visible, its left edge on a whole
    // centimetre, so that the ruler has a long tick there.
    void PlaceVisible()
    {
        const TPoint a = MouseOf(QPoint(0, 0)), b = MouseOf(QPoint(View()->width(), View()->height()));
        const TGPRectF r = Etikett1()->PaintRect();
        const float left = std::max(float(a.X), r.X), right = std::min(float(b.X), r.X + r.Width);
        const float top = std::max(float(a.Y), r.Y), bottom = std::min(float(b.Y), r.Y + r.Height);
        ASSERT_GE(right - left, 320) << "the label shows";
        ASSERT_GE(bottom - top, 120) << "the label shows";
        const float x = std::ceil((left + (right - left - 200) / 2) / 100) * 100;
        Feld->SetPosX(std::min(x, std::floor((right - 200) / 100) * 100) - r.X);
        Feld->SetPosY(std::round(top + (bottom - top - 100) / 2) - r.Y);
    }
    // The scroll position at which the label's far edge reaches the view's far edge, within
    // the bar's range.
    int32_t LabelScrollEnd(TScrollBar95* Bar, bool Horizontal) const
    {
        const TGPRectF r = Etikett1()->PaintRect();
        const QRectF px = PixelsOf(r);
        const int32_t offset = Horizontal ? View()->OffsetH() : View()->OffsetV();
        const double far = (Horizontal ? px.right() : px.bottom()) + offset;
        const int32_t size = Horizontal ? View()->width() : View()->height();
        return std::clamp(int32_t(far) - size, 0, std::max(0, Bar->Max() - Bar->PageSize()));
    }

    // Saves the layout and opens it again, as after a restart; the field is the opened one.
    void Reopen()
    {
        const QString file = Dir.path() + QStringLiteral("/Blatt.kvl");
        Main->SetSaveChooser([file](const QString&, const QString&, QString& FileName) {
            FileName = file;
            return true;
        });
        ASSERT_TRUE(Main->LayoutDatei()->SaveLayout(true));
        Main->LayoutDatei()->NewLayout();
        ASSERT_TRUE(Main->LayoutDatei()->LoadLayout(file));
        QApplication::processEvents();
        Feld = nullptr;
        for (int32_t i = 0; i < GetFelder()->GetCount() && !Feld; ++i)
            Feld = dynamic_cast<TFeldFlaeche*>(GetFelder()->GetItems(i));
        ASSERT_NE(Feld, nullptr);
        ASSERT_EQ(Main->AktBereich(), Etikett1());
        Main->AktSeite()->Gitter()->SetSichtbar(false);
        Main->AktSeite()->Gitter()->SetEinfangen(false);
    }

    TFeldFlaeche* Feld = nullptr;
};

// For every zoom of the zoom bar and scroll positions at the start, in between and at the end:
// the ink lies where the mapping puts the field, the mouse mapping at its centre names the
// field's centre, a click there selects it, and the ruler's tick for its left edge lies at the
// ink's left edge.
TEST_F(DesignView, LabelViewInkMouseClickAndRulerAgree)
{
    // A new layout with the property panel closed and open (it narrows the canvas, and the
    // fitted scale with it), then the same layout saved and opened again.
    const struct
    {
        const char* Name;
        bool Opened;
        bool Panel;
    } views[] = {{"new", false, false}, {"new, panel open", false, true}, {"opened", true, false}};
    TFraEigenschaften* panel = TFraEigenschaften::Instance();
    ASSERT_NE(panel, nullptr);
    const int32_t closedWidth = View()->width();
    for (const auto& view : views)
        for (const int32_t z : {100, 150, 200, 300, 400}) {
            SCOPED_TRACE(view.Name);
            if (view.Opened && Main->LayoutDatei()->Path().isEmpty())
                Reopen();
            if (view.Panel != !panel->Collapsed()) {
                view.Panel ? panel->Expand() : panel->Collapse();
                QApplication::processEvents();
            }
            EXPECT_EQ(View()->width() < closedWidth, view.Panel);
            Zoom(z);
            TScrollBar95* h = Window()->HorzScrollBar();
            TScrollBar95* v = Window()->VertScrollBar();
            Scroll(h, 0);
            Scroll(v, 0);
            const int32_t hEnd = LabelScrollEnd(h, true);
            const int32_t vEnd = LabelScrollEnd(v, false);
            for (const double f : {0.0, 0.4, 1.0}) {
                SCOPED_TRACE("zoom " + std::to_string(z) + " scroll " + std::to_string(f));
                Scroll(h, int32_t(hEnd * f));
                Scroll(v, int32_t(vEnd * f));
                EXPECT_EQ(View()->OffsetH(), int32_t(hEnd * f));
                EXPECT_EQ(View()->OffsetV(), int32_t(vEnd * f));
                PlaceVisible();
                Main->EditHelper()->ClearSelBuffer();
                Main->SetAktFeld(nullptr);

                const QImage shown = Grab();
                const QRect ink = InkIn(shown, shown.rect());
                ASSERT_FALSE(ink.isEmpty());
                const QRectF want = PixelsOf(Feld->WinRect());
                EXPECT_NEAR(ink.left(), want.left(), 1.0);
                EXPECT_NEAR(ink.top(), want.top(), 1.0);
                EXPECT_NEAR(ink.right() + 1, want.right(), 1.0);
                EXPECT_NEAR(ink.bottom() + 1, want.bottom(), 1.0);

                const QPoint centre = ink.center();
                const TGPRectF& w = Feld->WinRect();
                const double perPixel = 1 / View()->SheetMapping().ScaleX;
                EXPECT_NEAR(MouseOf(centre).X, w.X + w.Width / 2, perPixel + 1);
                EXPECT_NEAR(MouseOf(centre).Y, w.Y + w.Height / 2, perPixel + 1);

                QTest::mouseMove(View(), centre);
                QTest::mouseClick(View(), Qt::LeftButton, {}, centre);
                EXPECT_EQ(Main->AktFeld(), Feld);
                // The size handles sit outside the field's corners, their dark middle on the white label.
                const QImage marked = Grab();
                for (const QPoint corner : {ink.topLeft() - QPoint(6, 6), ink.bottomRight() + QPoint(6, 6),
                                            QPoint(ink.right() + 6, ink.top() - 6)})
                    EXPECT_LT(qGray(marked.pixel(corner)), 60) << corner.x() << "," << corner.y();

                EXPECT_NEAR(RulerTickNear(ink.left()), ink.left(), 1);
            }
            // At the far end of both bars, past the label, the ruler and the mouse still agree.
            Scroll(h, std::max(0, h->Max() - h->PageSize()));
            Scroll(v, std::max(0, v->Max() - v->PageSize()));
            Grab();
            const int32_t cm = (MouseOf(QPoint(View()->width() / 2, 0)).X / 100) * 100;
            const TSheetMapping m = View()->SheetMapping();
            const int32_t px = int32_t(std::lround(m.PixelX(cm + 10 * Window()->OriginX())));
            EXPECT_NEAR(RulerTickNear(px), px, 1) << "zoom " << z;
            EXPECT_NEAR(MouseOf(QPoint(px, 0)).X, cm, 1 / m.ScaleX + 1) << "zoom " << z;
        }
}

// A selected field dragged by (80, 40) pixels with the real mouse, by its body or by its
// bottom-right handle, moves or grows by that distance in sheet units; while the button is held
// the feedback shows the field at its new place or, once the mouse rests, at its new size.
TEST_F(DesignView, DragsMoveAndSizeByTheMouseDistanceWithFeedback)
{
    const struct
    {
        const char* Name;
        bool Handle;
        QMargins Ink; // how far each edge of the ink moves: left, top, right, bottom
    } cases[] = {
        {"move", false, QMargins(80, 40, 80, 40)},
        {"size", true, QMargins(0, 0, 80, 40)},
    };
    for (const auto& c : cases)
        for (const int32_t z : {100, 300}) {
            SCOPED_TRACE(std::string(c.Name) + " at zoom " + std::to_string(z));
            Zoom(z);
            Scroll(Window()->HorzScrollBar(), 0);
            Scroll(Window()->VertScrollBar(), 0);
            PlaceVisible();
            Main->EditHelper()->ClearSelBuffer();
            Main->SetAktFeld(nullptr);
            const QImage before = Grab();
            const QRect ink = InkIn(before, before.rect());
            ASSERT_FALSE(ink.isEmpty());
            // A click selects the field; the next press on it, or on its handle, drags it.
            QTest::mouseMove(View(), ink.center());
            QTest::mouseClick(View(), Qt::LeftButton, {}, ink.center());
            ASSERT_EQ(Main->AktFeld(), Feld);
            Grab();
            const QPoint p0 = c.Handle ? ink.bottomRight() + QPoint(4, 4) : ink.center();
            const QPoint p1 = p0 + QPoint(80, 40);
            const TGPRectF start = Feld->WinRect();
            const int32_t dx = View()->MouseXToMM(p1.x()) - View()->MouseXToMM(p0.x());
            const int32_t dy = View()->MouseYToMM(p1.y()) - View()->MouseYToMM(p0.y());
            QTest::mouseMove(View(), p0 + QPoint(1, 0));
            QTest::mouseMove(View(), p0);
            QTest::mousePress(View(), Qt::LeftButton, {}, p0);
            for (int i = 1; i <= 4; ++i)
                QTest::mouseMove(View(), p0 + QPoint(80, 40) * i / 4);
            // A quarter of a second after the last sizing step the feedback shows the new size.
            QTest::qWait(400);
            const QImage held = View()->grab().toImage();
            QTest::mouseRelease(View(), Qt::LeftButton, {}, p1);

            const QRect shown = InkIn(held, held.rect());
            // The unselected field came from its show bitmap, which blurs its edges by a pixel
            // when drawn larger than it is; the sizing feedback is drawn at the view's scale.
            const double edge = View()->SheetMapping().ScaleX > 1 ? 2 : 1;
            EXPECT_NEAR(shown.left() - ink.left(), c.Ink.left(), edge);
            EXPECT_NEAR(shown.top() - ink.top(), c.Ink.top(), edge);
            EXPECT_NEAR(shown.right() - ink.right(), c.Ink.right(), edge);
            EXPECT_NEAR(shown.bottom() - ink.bottom(), c.Ink.bottom(), edge);
            const TGPRectF& w = Feld->WinRect();
            EXPECT_FLOAT_EQ(w.X - start.X, c.Handle ? 0.0f : float(dx));
            EXPECT_FLOAT_EQ(w.Y - start.Y, c.Handle ? 0.0f : float(dy));
            EXPECT_FLOAT_EQ(w.X + w.Width - start.X - start.Width, float(dx));
            EXPECT_FLOAT_EQ(w.Y + w.Height - start.Y - start.Height, float(dy));
            EXPECT_NEAR(dx, 80 / View()->SheetMapping().ScaleX, 1 / View()->SheetMapping().ScaleX);

            const QImage after = Grab();
            const QRect kept = InkIn(after, after.rect());
            EXPECT_NEAR(kept.right() - ink.right(), c.Ink.right(), 1);
            EXPECT_NEAR(kept.bottom() - ink.bottom(), c.Ink.bottom(), 1);
            Feld->SetWidth(200);
            Feld->SetHeight(100);
        }
}

// Choosing the whole-sheet tab draws the sheet at once: the field shows in every label, after
// scrolling where the zoomed sheet is larger than the view.
TEST_F(DesignView, WholeSheetViewShowsEveryLabel)
{
    Feld->SetPosX(Etikett1()->PaintRect().X + 250);
    Feld->SetPosY(Etikett1()->PaintRect().Y + 130);
    const TEtikettenInfo* e = Layout()->FEtikettenBlatt->FEtikett1.get();
    ASSERT_TRUE(Main->TCPreview->SelectTabByUser(Main->TCPreview->TabCount() - 1));
    QApplication::processEvents();
    ASSERT_EQ(Main->AktBereich(), nullptr);
    {
        // Shown at once, without a request to repaint.
        const QImage shown = View()->grab().toImage();
        for (int32_t row = 0; row < 8; ++row)
            for (int32_t col = 0; col < 3; ++col) {
                const TGPRectF label{e->FRandLinks + col * e->FBreite, e->FRandOben + row * e->FHoehe,
                                     e->FBreite, e->FHoehe};
                EXPECT_FALSE(InkIn(shown, PixelsOf(label).toRect()).isEmpty())
                    << "label " << row << "/" << col;
            }
    }
    for (const int32_t z : {100, 200}) {
        SCOPED_TRACE("zoom " + std::to_string(z));
        if (View()->Zoom() != z)
            Zoom(z);
        TScrollBar95* v = Window()->VertScrollBar();
        TScrollBar95* h = Window()->HorzScrollBar();
        std::set<int32_t> seen;
        for (int32_t hp = 0;; hp += h->PageSize() / 2) {
            Scroll(h, std::min(hp, std::max(0, h->Max() - h->PageSize())));
            for (int32_t vp = 0;; vp += v->PageSize() / 2) {
                Scroll(v, std::min(vp, std::max(0, v->Max() - v->PageSize())));
                const QImage shown = Grab();
                for (int32_t row = 0; row < 8; ++row)
                    for (int32_t col = 0; col < 3; ++col) {
                        const TGPRectF label{e->FRandLinks + col * e->FBreite, e->FRandOben + row * e->FHoehe,
                                             e->FBreite, e->FHoehe};
                        const QRect px = PixelsOf(label).toRect();
                        if (!shown.rect().contains(px))
                            continue;
                        const QRect ink = InkIn(shown, px);
                        EXPECT_FALSE(ink.isEmpty()) << "label " << row << "/" << col;
                        if (!ink.isEmpty())
                            seen.insert(row * 3 + col);
                    }
                if (vp >= v->Max() - v->PageSize())
                    break;
            }
            if (hp >= h->Max() - h->PageSize())
                break;
        }
        EXPECT_EQ(seen.size(), 24u);
    }
}

// After a zoom the zoom thread renders the fields' bitmaps at the view's own scale.
TEST_F(DesignView, TheZoomThreadRendersAtTheViewsScale)
{
    TZoomThread thread;
    TZoomThread* saved = ZoomThread;
    ZoomThread = &thread;
    for (const int32_t z : {150, 300}) {
        Zoom(z);
        Grab();
        const TSheetMapping m = View()->SheetMapping();
        EXPECT_NEAR(thread.ScaleX(), m.ScaleX, 1e-4) << z;
        EXPECT_NEAR(thread.ScaleY(), m.ScaleY, 1e-4) << z;
    }
    thread.Clear();
    ZoomThread = saved;
}

} // namespace

} // namespace DesignViewTest
