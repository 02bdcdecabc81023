// The design view of the real main window repaints whole: the grid after scrolling at every
// zoom, selection handles that show on any ground and lie where the mouse finds them, the
// rulers' numbers and the status bar's two lines.

#include "DrawnFieldSupport.h"

#include "document/DesignWindow.h"
#include "document/FeldFlaeche.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/Gitter.h"
#include "document/LayoutBereich.h"
#include "fills/Fuellungen.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <string>

namespace RepaintMainTest {

namespace {

// The grid's grey over the white label, drawn smoothed a pixel wide.
bool IsGridGrey(QRgb C)
{
    return qRed(C) >= 0x60 && qRed(C) <= 0xF0 && qRed(C) == qGreen(C) && qGreen(C) == qBlue(C);
}

// Pictures for looking at, into the build tree, only when QOR_TEST_PICTURES asks.
void Keep(const QImage& Image, const QString& Name)
{
    if (qEnvironmentVariableIsEmpty("QOR_TEST_PICTURES"))
        return;
    const QString Folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures/");
    QDir().mkpath(Folder);
    Image.save(Folder + Name + QStringLiteral(".png"));
}

class Repaint : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    void SetUp() override
    {
        DrawnFieldSupport::TDrawnFieldFixture::SetUp();
        WriteOptions(false, false);
        Start({});
        ASSERT_NE(ShowSheet(DrawnFieldSupport::Sheet3x8, 100), nullptr);
    }

    TLayoutWindow* Window() const { return Main()->LWPreview; }
    TPreview* View() const { return Window()->Preview(); }

    void Zoom(int32_t Z)
    {
        Main()->MIZoomClick(Z);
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
        QApplication::processEvents();
        return View()->grab().toImage();
    }
    // The scroll position at which the label's far edge reaches the view's far edge.
    int32_t LabelScrollEnd(TScrollBar95* Bar, bool Horizontal) const
    {
        const TLayoutBereich* Label = GetLayout()->GetLayoutEtikett1();
        const QRectF px = PixelsOf(TGPRectF{0, 0, Label->Breite(), Label->Hoehe()});
        const int32_t offset = Horizontal ? View()->OffsetH() : View()->OffsetV();
        const double far = (Horizontal ? px.right() : px.bottom()) + offset;
        const int32_t size = Horizontal ? View()->width() : View()->height();
        return std::clamp(int32_t(far) - size, 0, std::max(0, Bar->Max() - Bar->PageSize()));
    }
    // The pixels of a rectangle in the fields' coordinates of the label.
    QRectF PixelsOf(const TGPRectF& R) const
    {
        const TSheetMapping m = View()->SheetMapping();
        const double ox = 10 * Window()->OriginX(), oy = 10 * Window()->OriginY();
        return QRectF(QPointF(m.PixelX(R.X + ox), m.PixelY(R.Y + oy)),
                      QPointF(m.PixelX(R.X + R.Width + ox), m.PixelY(R.Y + R.Height + oy)));
    }
};

} // namespace

// At every zoom of the zoom bar and scroll positions from the label's start to its end, the grid's
// lines run through the whole of the label that shows, one every grid spacing.
TEST_F(Repaint, TheGridShowsWholeAfterScrolling)
{
    TGitter* Gitter = Main()->AktSeite()->Gitter();
    ASSERT_TRUE(Gitter->Sichtbar()) << "a new layout shows its grid";
    const TLayoutBereich* Label = GetLayout()->GetLayoutEtikett1();
    for (const int32_t z : {100, 200, 300, 400}) {
        Zoom(z);
        TScrollBar95* h = Window()->HorzScrollBar();
        TScrollBar95* v = Window()->VertScrollBar();
        Scroll(h, 0);
        Scroll(v, 0);
        const int32_t hEnd = LabelScrollEnd(h, true), vEnd = LabelScrollEnd(v, false);
        for (const double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            SCOPED_TRACE("zoom " + std::to_string(z) + " scroll " + std::to_string(f));
            // Scrolled there by the wheel (with Shift across), as the user does, the last bit by the bars.
            const auto Wheel = [&](TScrollBar95* Bar, int32_t To, Qt::KeyboardModifiers Keys) {
                const QPoint At(View()->width() / 2, View()->height() / 2);
                for (int i = 0; i < 200 && Bar->Position() + Bar->singleStep() <= To; ++i) {
                    QWheelEvent E(QPointF(At), QPointF(View()->mapToGlobal(At)), QPoint(), QPoint(0, -120),
                                  Qt::NoButton, Keys, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(Window(), &E);
                    QApplication::processEvents();
                }
                Scroll(Bar, To);
            };
            Wheel(h, int32_t(hEnd * f), Qt::ShiftModifier);
            Wheel(v, int32_t(vEnd * f), Qt::NoModifier);
            const QImage Shown = Grab();
            Keep(Shown, QStringLiteral("grid-%1-%2").arg(z).arg(int(f * 100)));
            const QRect Px = PixelsOf(TGPRectF{0, 0, Label->Breite(), Label->Hoehe()}).toRect().adjusted(2, 2, -2, -2) &
                             Shown.rect();
            ASSERT_GT(Px.width(), 50);
            ASSERT_GT(Px.height(), 50);
            // The grid's lines are dotted: a column of the grid holds grey in a good part of its pixels.
            const auto GreyIn = [&](int x, int y0, int y1) {
                int n = 0;
                for (int y = y0; y <= y1; ++y)
                    n += IsGridGrey(Shown.pixel(x, y)) ? 1 : 0;
                return n;
            };
            std::vector<int> Columns;
            for (int x = Px.left(); x <= Px.right(); ++x)
                if (GreyIn(x, Px.top(), Px.bottom()) > Px.height() / 5 && (Columns.empty() || x - Columns.back() > 2))
                    Columns.push_back(x);
            const double Spacing = Gitter->GitterX() * View()->SheetMapping().ScaleX;
            EXPECT_GE(int(Columns.size()), int(Px.width() / Spacing) - 1) << Px.width() << " / " << Spacing;
            // Each line runs the label's whole height: grey in every eighth of it.
            for (const int x : Columns)
                for (int k = 0; k < 8; ++k) {
                    const int y0 = Px.top() + Px.height() * k / 8, y1 = Px.top() + Px.height() * (k + 1) / 8 - 1;
                    EXPECT_GT(GreyIn(x, y0, y1) + GreyIn(std::max(0, x - 1), y0, y1) +
                                  GreyIn(std::min(Shown.width() - 1, x + 1), y0, y1),
                              0)
                        << "column " << x << " rows " << y0 << "-" << y1;
                }
        }
    }
}

// The vertical ruler writes its numbers whole inside itself: no digit touches its left edge and
// the two-digit numbers show both digits.
TEST_F(Repaint, TheVerticalRulerShowsTwoDigitNumbersWhole)
{
    for (const int32_t z : {100, 200}) {
        SCOPED_TRACE("zoom " + std::to_string(z));
        Zoom(z);
        Scroll(Window()->VertScrollBar(), 0);
        const QImage Frame = Window()->grab().toImage();
        Keep(Frame, QStringLiteral("ruler-%1").arg(z));
        const TRect Ruler = Window()->VRulerRect();
        const int32_t Base = Window()->GetClientRect().Left - Window()->BevelWidth();
        const auto Dark = [&](int x, int y) { return qGray(Frame.pixel(x, y)) < 110; };
        // The numbers stand left of the ticks: blocks of rows with ink there, top to bottom.
        std::vector<std::pair<int, int>> Blocks;
        for (int y = std::max(0, Ruler.Top); y < std::min(Frame.height(), Ruler.Bottom); ++y) {
            bool Ink = false;
            for (int x = Ruler.Left; x < Base - 9 && !Ink; ++x)
                Ink = Dark(x, y);
            if (Ink && (Blocks.empty() || y > Blocks.back().second + 1))
                Blocks.emplace_back(y, y);
            else if (Ink)
                Blocks.back().second = y;
        }
        ASSERT_GE(Blocks.size(), 8u);
        int TwoDigits = 0;
        for (size_t i = 0; i < Blocks.size(); ++i) {
            const auto [Top, Bottom] = Blocks[i];
            int Left = Frame.width(), Runs = 0;
            bool InRun = false;
            for (int x = Ruler.Left; x < Base - 9; ++x) {
                bool Ink = false;
                for (int y = Top; y <= Bottom && !Ink; ++y)
                    Ink = Dark(x, y);
                if (Ink)
                    Left = std::min(Left, x);
                Runs += Ink && !InRun ? 1 : 0;
                InRun = Ink;
            }
            EXPECT_GT(Left, Ruler.Left) << "number " << i << " touches the ruler's edge";
            // The numbers count up from 0 at the top (the label's top edge shows first).
            EXPECT_EQ(Runs, QString::number(i).size()) << "number " << i;
            TwoDigits += i >= 10 ? 1 : 0;
        }
        if (z == 100) {
            EXPECT_GE(TwoDigits, 2);
        }
    }
}

// At every zoom of the zoom bar the eight handles of a selected field show on a white, a black
// and a mid-grey ground (a dark and a light part each), their ink lies inside the area the
// mouse finds them by, and a press there with a drag sizes the field.
TEST_F(Repaint, HandlesShowOnAnyGroundWhereTheMouseFindsThem)
{
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    auto* Layer = dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer();
    const auto Add = [&](float X, float Y, float W, float H, ARGB Colour) {
        auto* F = new TFeldFlaeche(Bereich, nullptr, Bereich->PaintRect().X + X, Bereich->PaintRect().Y + Y);
        F->SetWidth(W);
        F->SetHeight(H);
        F->InnerFill()->Reset(Colour, true);
        Layer->AddFeld(F);
        return F;
    };
    TFeldFlaeche* Ground = Add(40, 40, 520, 280, 0xFFFFFFFFu);
    TFeldFlaeche* Feld = Add(160, 110, 200, 100, 0xFF1E50C8u);
    // Directions a handle's drag moves the field's edges: left, top, right, bottom.
    const int Moves[9][4] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 0},
                             {0, 0, 1, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 0}};
    for (const int32_t z : {100, 200, 300, 400})
        for (const ARGB Colour : {0xFFFFFFFFu, 0xFF000000u, 0xFF808080u}) {
            SCOPED_TRACE("zoom " + std::to_string(z) + " ground " + QString::number(Colour, 16).toStdString());
            Ground->InnerFill()->Reset(Colour, true);
            Ground->FreeShowBitmap();
            Ground->Invalidate();
            Zoom(z);
            Scroll(Window()->HorzScrollBar(), 0);
            Scroll(Window()->VertScrollBar(), 0);
            Window()->LayoutUpdate();
            Main()->EditHelper()->ClearSelBuffer();
            Main()->SetAktFeld(nullptr);
            const QImage Plain = Grab();
            const QRect Body = PixelsOf(Feld->WinRect()).toRect();
            ASSERT_TRUE(Plain.rect().contains(Body.adjusted(-20, -20, 20, 20)));
            Click(Body.center());
            ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
            const QImage Marked = Grab();
            Keep(Marked, QStringLiteral("handles-%1-%2").arg(z).arg(Colour & 0xFF));
            const int GroundGrey = qGray(Plain.pixel(Body.left() - 30, Body.top() - 30));
            for (int k = mpTopLeft; k <= mpMiddleLeft; ++k) {
                SCOPED_TRACE("handle " + std::to_string(k));
                const TRect m = Feld->Marks()[size_t(k)];
                const QRect Hit = PixelsOf(TGPRectF{float(m.Left), float(m.Top), float(m.Width()), float(m.Height())})
                                      .toAlignedRect();
                // Every pixel the handle changed, outside the field's body, lies in its hit area.
                int Strong = 0, Dark = 0, Light = 0;
                const QRect Around = Hit.adjusted(-8, -8, 8, 8);
                for (int y = Around.top(); y <= Around.bottom(); ++y)
                    for (int x = Around.left(); x <= Around.right(); ++x) {
                        if (Body.adjusted(-1, -1, 1, 1).contains(x, y) || Marked.pixel(x, y) == Plain.pixel(x, y))
                            continue;
                        EXPECT_TRUE(Hit.adjusted(-1, -1, 1, 1).contains(x, y)) << x << "," << y;
                    }
                // Inside it the handle shows a dark and a light part, much of it far from the ground.
                for (int y = Hit.top(); y <= Hit.bottom(); ++y)
                    for (int x = Hit.left(); x <= Hit.right(); ++x) {
                        const int g = qGray(Marked.pixel(x, y));
                        Strong += std::abs(g - GroundGrey) >= 100 ? 1 : 0;
                        Dark += g < 60 ? 1 : 0;
                        Light += g > 200 ? 1 : 0;
                    }
                const int Area = Hit.width() * Hit.height();
                EXPECT_GE(Strong * 4, Area) << "stands out of its ground";
                EXPECT_GT(Dark, 0);
                EXPECT_GT(Light, 0);
            }
            // A press on each handle and a drag outwards sizes the field by its edges.
            const TGPRectF Start = Feld->WinRect();
            for (int k = mpTopLeft; k <= mpMiddleLeft; ++k) {
                SCOPED_TRACE("drag " + std::to_string(k));
                const TRect m = Feld->Marks()[size_t(k)];
                const QPoint p0 =
                    PixelsOf(TGPRectF{float(m.Left), float(m.Top), float(m.Width()), float(m.Height())}).center().toPoint();
                const QPoint Out((Moves[k][2] - Moves[k][0]) * 24, (Moves[k][3] - Moves[k][1]) * 24);
                Mouse(QEvent::MouseMove, p0 + QPoint(1, 0), Qt::NoButton);
                Mouse(QEvent::MouseMove, p0, Qt::NoButton);
                Mouse(QEvent::MouseButtonPress, p0, Qt::LeftButton);
                for (int i = 1; i <= 4; ++i)
                    Mouse(QEvent::MouseMove, p0 + Out * i / 4, Qt::LeftButton);
                Mouse(QEvent::MouseButtonRelease, p0 + Out, Qt::NoButton);
                const TGPRectF& w = Feld->WinRect();
                EXPECT_EQ(w.X < Start.X, bool(Moves[k][0]));
                EXPECT_EQ(w.Y < Start.Y, bool(Moves[k][1]));
                EXPECT_EQ(w.X + w.Width > Start.X + Start.Width, bool(Moves[k][2]));
                EXPECT_EQ(w.Y + w.Height > Start.Y + Start.Height, bool(Moves[k][3]));
                Feld->SetPosX(160);
                Feld->SetPosY(110);
                Feld->SetWidth(200);
                Feld->SetHeight(100);
                Window()->LayoutUpdate();
                Grab();
                ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
            }
        }
}

// Maximised on a screen 1000 pixels high, less the window frame and a desktop panel, the window
// shows both lines under the canvas whole: the hint line and the position line.
TEST_F(Repaint, TheStatusLinesShowWholeInAMaximisedWindowOnA1000PixelScreen)
{
    QWidget* Infos = Main()->findChild<QWidget*>(QStringLiteral("PnInfos"));
    QWidget* Hint = Main()->findChild<QWidget*>(QStringLiteral("PnStatus"));
    ASSERT_NE(Infos, nullptr);
    ASSERT_NE(Hint, nullptr);
    for (const int Height : {1000 - 30, 1000 - 30 - 28, 1000 - 30 - 48}) {
        SCOPED_TRACE(Height);
        Main()->resize(1600, Height);
        QApplication::processEvents();
        Keep(Main()->grab().toImage(), QStringLiteral("status-%1").arg(Height));
        EXPECT_LE(Main()->height(), Height);
        for (QWidget* W : {Hint, Infos}) {
            const QRect R(W->mapTo(Main(), QPoint(0, 0)), W->size());
            EXPECT_LE(R.bottom(), Main()->height() - 1) << W->objectName().toStdString();
            EXPECT_GE(R.height(), W->sizeHint().height()) << W->objectName().toStdString();
        }
    }
}

// A turned field shows its eight size arrows: at the zoom bar's ends each arrow's ink lies inside
// the area the mouse finds it by, and a press on the far corner's arrow with a drag sizes it.
TEST_F(Repaint, TurnedHandlesLieWhereTheMouseFindsThem)
{
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    auto* Layer = dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer();
    auto* Feld = new TFeldFlaeche(Bereich, nullptr, Bereich->PaintRect().X + 200, Bereich->PaintRect().Y + 120);
    Feld->SetWidth(200);
    Feld->SetHeight(100);
    Feld->InnerFill()->Reset(0xFF1E50C8u, true);
    Layer->AddFeld(Feld);
    Feld->SetRotate(3.14159265358979323846 / 6);
    for (const int32_t z : {100, 400}) {
        SCOPED_TRACE("zoom " + std::to_string(z));
        Zoom(z);
        Scroll(Window()->HorzScrollBar(), 0);
        Scroll(Window()->VertScrollBar(), 0);
        Main()->EditHelper()->ClearSelBuffer();
        Main()->SetAktFeld(nullptr);
        Window()->LayoutUpdate();
        const QImage Plain = Grab();
        const QRect Bounds = PixelsOf(Feld->RotBounds()).toAlignedRect();
        ASSERT_TRUE(Plain.rect().contains(Bounds.adjusted(-30, -30, 30, 30)));
        Click(Bounds.center());
        ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
        ASSERT_TRUE(Feld->Rotated());
        const QImage Marked = Grab();
        Keep(Marked, QStringLiteral("turned-%1").arg(z));
        // Every changed pixel outside the field's turned body lies in one of the arrows' areas.
        std::vector<QRect> Hits;
        for (int k = mpTopLeft; k <= mpMiddleLeft; ++k) {
            const TRect m = Feld->Marks()[size_t(k)];
            Hits.push_back(PixelsOf(TGPRectF{float(m.Left), float(m.Top), float(m.Width()), float(m.Height())})
                               .toAlignedRect()
                               .adjusted(-1, -1, 1, 1));
        }
        std::vector<int> InkPer(Hits.size(), 0);
        const QRect Around = Bounds.adjusted(-30, -30, 30, 30);
        for (int y = Around.top(); y <= Around.bottom(); ++y)
            for (int x = Around.left(); x <= Around.right(); ++x) {
                if (Marked.pixel(x, y) == Plain.pixel(x, y))
                    continue;
                bool Inside = false;
                for (size_t i = 0; i < Hits.size(); ++i)
                    if (Hits[i].contains(x, y)) {
                        Inside = true;
                        ++InkPer[i];
                    }
                // The dotted outline of the turned body is drawn on its edge.
                const TSheetMapping M = View()->SheetMapping();
                const double ox = 10 * Window()->OriginX(), oy = 10 * Window()->OriginY();
                const TPoint Sheet{int32_t((x - M.OrgX) / M.ScaleX - ox), int32_t((y - M.OrgY) / M.ScaleY - oy)};
                const bool OnBody = Feld->IsHit(Sheet.X, Sheet.Y) || Feld->IsHit(Sheet.X + 3, Sheet.Y) ||
                                    Feld->IsHit(Sheet.X - 3, Sheet.Y) || Feld->IsHit(Sheet.X, Sheet.Y + 3) ||
                                    Feld->IsHit(Sheet.X, Sheet.Y - 3);
                EXPECT_TRUE(Inside || OnBody) << x << "," << y;
            }
        for (size_t i = 0; i < Hits.size(); ++i)
            EXPECT_GT(InkPer[i], 20) << "arrow " << i + 1 << " shows";
        // A press on the bottom-right arrow and a drag away from the middle makes the field larger.
        const TRect m = Feld->Marks()[mpBottomRight];
        const QPoint p0 =
            PixelsOf(TGPRectF{float(m.Left), float(m.Top), float(m.Width()), float(m.Height())}).center().toPoint();
        const float Width = Feld->Width(), Height = Feld->Height();
        Mouse(QEvent::MouseMove, p0 + QPoint(1, 0), Qt::NoButton);
        Mouse(QEvent::MouseMove, p0, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, p0, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            Mouse(QEvent::MouseMove, p0 + QPoint(6, 6) * i, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, p0 + QPoint(24, 24), Qt::NoButton);
        EXPECT_GT(Feld->Width() + Feld->Height(), Width + Height);
        Feld->SetWidth(200);
        Feld->SetHeight(100);
    }
}

} // namespace RepaintMainTest
