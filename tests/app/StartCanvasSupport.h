/*
 * Turns positions on the label into canvas pixels, sends mouse events at those pixels straight to
 * the canvas widget, and reads the outcome back as the current field or as the bytes the fields
 * write. The canvas belongs to the main window, so its helpers need a started program, and Pixel()
 * needs the label shown first. A modal window holds up the code that opened it, so its answers
 * come from a timer that ticks inside the window's own event loop.
 */
#pragma once

// The started program's design canvas driven with real mouse events, the modal windows of a run
// answered step by step, and the field section of the open layout.

#include "StartSupport.h"

#include "document/EditHelper.h"
#include "document/EtikettenBlatt.h"
#include "document/Felder.h"
#include "foundation/Filer.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <deque>
#include <functional>

// Answers the modal windows that open, one step each, in order.
class TModalSteps
{
public:
    using TStep = std::function<bool(QWidget* Modal)>;
    explicit TModalSteps(std::deque<TStep> Steps) : FSteps(std::move(Steps))
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* Modal = QApplication::activeModalWidget();
            // Set while a step runs, so a step that runs an event loop of its own is not entered a
            // second time.
            if (!FSteps.empty() && Modal && !FBusy) {
                FBusy = true;
                // A step that returns false stays in front and is tried again at the next tick,
                // with whatever window is modal then.
                if (FSteps.front()(Modal))
                    FSteps.pop_front();
                FBusy = false;
            }
        });
        FTimer.start();
    }
    bool Done() const { return FSteps.empty(); }

private:
    std::deque<TStep> FSteps;
    QTimer FTimer;
    bool FBusy = false;
};

class TStartCanvasFixture : public TStartFixture
{
protected:
    static void ClickLater(QAbstractButton* B)
    {
        // The click waits for the event loop, so a caller is not held up by a window the click
        // opens. B is also the timer's context: if the button is gone by then, the click is
        // dropped.
        QTimer::singleShot(0, B, [B] { QTest::mouseClick(B, Qt::LeftButton); });
    }

    static bool Sheet3x8(const TEtikettenBlatt& B)
    {
        // Tenths of a millimetre: three labels of 700 fill the sheet's 2100 exactly.
        return B.FEtikett1->FSpalten == 3 && B.FEtikett1->FReihen == 8 && B.FEtikett1->FBreite == 700 &&
               B.FEtikett1->FHoehe == 370 && B.FBlattBreite == 2100;
    }

    TPreview* Canvas() const { return Main()->LWPreview->Preview(); }

    // The canvas pixel of a label point (tenths of a millimetre).
    QPoint Pixel(int32_t X, int32_t Y) const
    {
        TPreview* P = Canvas();
        const int32_t OX = 10 * int32_t(Main()->LWPreview->OriginX());
        const int32_t OY = 10 * int32_t(Main()->LWPreview->OriginY());
        // The forward conversion gives only a first guess. The 9 × 9 pixels around it are
        // converted back, and the one that lands nearest to X, Y wins; on a tie the first one
        // found stays.
        const TPoint Guess = P->SheetPosToWinPos(TPoint{X + OX, Y + OY});
        QPoint Best(Guess.X, Guess.Y);
        int32_t BestErr = 1 << 30;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy) {
                const int32_t Err = std::abs(P->MouseXToMM(Guess.X + dx) - OX - X) +
                                    std::abs(P->MouseYToMM(Guess.Y + dy) - OY - Y);
                if (Err < BestErr) {
                    BestErr = Err;
                    Best = QPoint(Guess.X + dx, Guess.Y + dy);
                }
            }
        return Best;
    }

    void Mouse(QEvent::Type Type, const QPoint& At, Qt::MouseButtons Buttons)
    {
        QWidget* W = Canvas();
        // A move names no button as its cause; a held button shows only in Buttons.
        QMouseEvent E(Type, QPointF(At), W->mapToGlobal(QPointF(At)),
                      Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Qt::NoModifier);
        QApplication::sendEvent(W, &E);
        QApplication::processEvents();
    }

    void Click(const QPoint& At)
    {
        Mouse(QEvent::MouseMove, At, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, At, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, At, Qt::NoButton);
    }

    void Drag(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
    {
        Mouse(QEvent::MouseMove, Pixel(X1, Y1), Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, Pixel(X1, Y1), Qt::LeftButton);
        // Multiplying before dividing makes the last step exact: 100 to 300 passes 150, 200, 250
        // and ends on 300.
        for (int i = 1; i <= 4; ++i)
            Mouse(QEvent::MouseMove, Pixel(X1 + (X2 - X1) * i / 4, Y1 + (Y2 - Y1) * i / 4), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, Pixel(X2, Y2), Qt::NoButton);
    }

    static QByteArray FieldSection()
    {
        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        TWriter Writer(&Buffer);
        GetFelder()->_Write(&Writer);
        Writer.FlushBuffer();
        return Bytes;
    }

    // A click beside the field, then one on the canvas pixel At; true when that one selected it.
    bool ClickSelects(TFeldBasis* Feld, const QPoint& At)
    {
        Click(Pixel(int32_t(Feld->PosX() + Feld->Width() + 30), int32_t(Feld->PosY() + Feld->Height() + 20)));
        // Were the field still current here, the second click would prove nothing.
        if (EditHelper->GetAktFeld() == Feld)
            return false;
        Click(At);
        return EditHelper->GetAktFeld() == Feld;
    }
};
