#pragma once

// Main-window tests of fields drawn on the canvas: mouse gestures in sheet units, the ink a
// field shows in the design view, its field section, modal answers and printed pages.

#include "StartSupport.h"

#include "document/EditHelper.h"
#include "document/EtikettenBlatt.h"
#include "document/Felder.h"
#include "foundation/Filer.h"
#include "foundation/widgets/ImageButtons.h"
#include "printing/DlgDruckStart.h"
#include "printing/DlgDrucken.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <deque>
#include <functional>
#include <vector>

namespace DrawnFieldSupport {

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
            if (!FSteps.empty() && Modal && !FBusy) {
                FBusy = true;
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

inline void ClickLater(QAbstractButton* B)
{
    QTimer::singleShot(0, B, [B] { QTest::mouseClick(B, Qt::LeftButton); });
}

inline bool Sheet3x8(const TEtikettenBlatt& B)
{
    return B.FEtikett1->FSpalten == 3 && B.FEtikett1->FReihen == 8 && B.FEtikett1->FBreite == 700 &&
           B.FEtikett1->FHoehe == 370 && B.FBlattBreite == 2100;
}

class TDrawnFieldFixture : public TStartFixture
{
protected:
    TPreview* Canvas() const { return Main()->LWPreview->Preview(); }

    QPoint Pixel(int32_t X, int32_t Y) const
    {
        TPreview* P = Canvas();
        const int32_t OX = 10 * int32_t(Main()->LWPreview->OriginX());
        const int32_t OY = 10 * int32_t(Main()->LWPreview->OriginY());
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

    // The canvas pixels inside the field's rectangle that pass Test (by default the dark ones), a
    // few pixels in from its edges (where the selection marks lie).
    std::vector<QPoint> InkOf(const TFeldBasis* Feld,
                              const std::function<bool(QRgb)>& Test = [](QRgb C) { return qGray(C) < 100; })
    {
        Canvas()->update();
        QApplication::processEvents();
        const QImage Shown = Canvas()->grab().toImage();
        const QPoint A = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
        const QPoint B = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
        std::vector<QPoint> Ink;
        for (int Y = std::max(0, A.y() + 6); Y < std::min(Shown.height(), B.y() - 6); ++Y)
            for (int X = std::max(0, A.x() + 6); X < std::min(Shown.width(), B.x() - 6); ++X)
                if (Test(Shown.pixel(X, Y)))
                    Ink.push_back({X, Y});
        return Ink;
    }

    // A click beside the field, then one on the canvas pixel At; true when that one selected it.
    bool ClickSelects(TFeldBasis* Feld, const QPoint& At)
    {
        Click(Pixel(int32_t(Feld->PosX() + Feld->Width() + 30), int32_t(Feld->PosY() + Feld->Height() + 20)));
        if (EditHelper->GetAktFeld() == Feld)
            return false;
        Click(At);
        return EditHelper->GetAktFeld() == Feld;
    }

    // The same with a click in the middle of the field's ink.
    bool ClickOnInkSelects(TFeldBasis* Feld, const std::vector<QPoint>& Ink)
    {
        return ClickSelects(Feld, Ink[Ink.size() / 2]);
    }

    // Prints through the print and start dialogs into the PDF file Pdf; true when it is written.
    bool PrintToPdf(const QString& Pdf)
    {
        Main()->SetSaveChooser([Pdf](const QString&, const QString&, QString& FileName) {
            FileName = Pdf;
            return true;
        });
        TModalSteps Druck({
            [](QWidget* M) {
                auto* D = dynamic_cast<TDlgDrucken*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                ClickLater(D->BtnOK);
                return true;
            },
            [](QWidget* M) {
                auto* D = dynamic_cast<TDlgDruckStart*>(M);
                if (!D || !QTest::qWaitForWindowExposed(M))
                    return false;
                ClickLater(D->BitOK);
                return true;
            },
        });
        Main()->AcDateiDrucken->trigger();
        QDeadlineTimer Ende(20000);
        while (!(Druck.Done() && QFileInfo(Pdf).size() > 0) && !Ende.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        return Druck.Done() && QFileInfo(Pdf).size() > 0;
    }

    // The first page of Pdf, in grey or in colour, at one pixel per tenth of a millimetre.
    QImage Rasterise(const QString& Pdf, const QString& Base, bool Gray = true)
    {
        QStringList Args{QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), Pdf, Base};
        if (Gray)
            Args.prepend(QStringLiteral("-gray"));
        QProcess P;
        P.start(QStringLiteral("pdftoppm"), Args);
        if (!P.waitForFinished(60000))
            return {};
        return QImage(Base + ".png");
    }
};

// The columns of the label's rectangle (tenths of a millimetre, one pixel each) that hold ink.
inline int32_t InkColumns(const QImage& Page, const TGPRectF& Label)
{
    int32_t Columns = 0;
    for (int X = int(Label.X) + 2; X < int(Label.X + Label.Width) - 2; ++X) {
        bool Ink = false;
        for (int Y = int(Label.Y) + 2; Y < int(Label.Y + Label.Height) - 2 && !Ink; ++Y)
            Ink = qGray(Page.pixel(X, Y)) < 128;
        Columns += Ink ? 1 : 0;
    }
    return Columns;
}

} // namespace DrawnFieldSupport
