#pragma once

// Helpers of the road tests through the started program: modal windows answered in order, clicks,
// canvas gestures at layout positions, the new 3 x 8 layout through the sheet wizard, and ink
// columns of a rasterised label.

#include "StartSupport.h"

#include "document/Felder.h"
#include "document/QorLayout.h"
#include "foundation/Filer.h"
#include "foundation/widgets/ExtDlg.h"
#include "printing/DlgDruckStart.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "printing/Qor_EtiAssistentDlg.h"
#include "printing/Qor_LayoutBlattDlg.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>

#include <algorithm>
#include <deque>
#include <functional>

namespace RoadSupport {

// Answers the modal windows that open, one step each, in order. A step gets the modal window
// and returns false while it is not the one it waits for.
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
    size_t Left() const { return FSteps.size(); }

private:
    std::deque<TStep> FSteps;
    QTimer FTimer;
    bool FBusy = false;
};

inline QAbstractButton* Button(QWidget* W, const char* Name)
{
    return W->findChild<QAbstractButton*>(QLatin1String(Name));
}

inline bool ClickItem(QListWidget* List, const QString& Text)
{
    if (!List)
        return false;
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->text() == Text) {
            List->setCurrentRow(i);
            const QRect R = List->visualItemRect(List->item(i));
            QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, R.center());
            return List->currentRow() == i;
        }
    return false;
}

// Clicks a button once the event loop runs again (the caller's modal loop then sees it).
inline void ClickLater(QAbstractButton* B)
{
    QTimer::singleShot(0, B, [B] { QTest::mouseClick(B, Qt::LeftButton); });
}

class TRoadFixture : public TStartFixture
{
protected:
    TPreview* Canvas() const { return Main()->LWPreview->Preview(); }

    // The canvas pixel whose layout position is X, Y (tenths of a millimetre).
    QPoint Pixel(int32_t X, int32_t Y) const
    {
        TPreview* P = Canvas();
        const int32_t OX = 10 * int32_t(Main()->LWPreview->OriginX());
        const int32_t OY = 10 * int32_t(Main()->LWPreview->OriginY());
        // The window pixel of the point, then the neighbour the canvas maps back best.
        const TSheetMapping M = P->SheetMapping();
        const TPoint Guess{int32_t(std::lround(M.PixelX(X + OX))), int32_t(std::lround(M.PixelY(Y + OY)))};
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

    // Hovers over one layout point, presses there, moves in steps to the other and releases there.
    void Drag(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
    {
        Mouse(QEvent::MouseMove, Pixel(X1, Y1), Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, Pixel(X1, Y1), Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            Mouse(QEvent::MouseMove, Pixel(X1 + (X2 - X1) * i / 4, Y1 + (Y2 - Y1) * i / 4), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, Pixel(X2, Y2), Qt::NoButton);
    }

    // Grabs W into the folder named by QOR_ROAD_GRABS, when set.
    static void Grab(QWidget* W, const QString& Name) { Grab(W->grab().toImage(), Name); }
    static void Grab(const QImage& Image, const QString& Name)
    {
        const QByteArray Folder = qgetenv("QOR_ROAD_GRABS");
        if (!Folder.isEmpty())
            Image.save(QString::fromLocal8Bit(Folder) + QLatin1Char('/') + Name + QStringLiteral(".png"));
    }

    // The field section as the field list writes it.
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
};

// The steps of a new layout from the sheet settings: the sheet wizard picks the A4 sheet of 3 x 8
// labels of 70 x 37 mm, Before then adjusts the settings dialog, "Übernehmen", the favourite
// query declined. Chosen gets the sheet.
inline std::deque<TModalSteps::TStep> NewSheetSteps(TEtikettenBlatt*& Chosen,
                                                    std::function<void(TDlgLayoutBlatt*)> Before = {})
{
    auto Settings = std::make_shared<TDlgLayoutBlatt*>(nullptr);
    return {
        [Settings](QWidget* M) {
            *Settings = dynamic_cast<TDlgLayoutBlatt*>(M);
            if (!*Settings || !QTest::qWaitForWindowExposed(M))
                return false;
            ClickLater(Button(M, "BtnEtiBlattAuswahl"));
            return true;
        },
        [](QWidget* M) {
            auto* W = dynamic_cast<TDlgEtiAssistent*>(M);
            if (!W || !QTest::qWaitForWindowExposed(M))
                return false;
            QTest::mouseClick(Button(M, "RBDINA4"), Qt::LeftButton);
            EXPECT_EQ(W->CBAusrichtung->currentText(), QStringLiteral("Hochformat"));
            QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            EXPECT_TRUE(
                ClickItem(W->LBEtikettenTypen, QStringLiteral("rechteckige Form, alle Etiketten gleich")));
            QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            EXPECT_TRUE(ClickItem(W->LBSpalten, QStringLiteral("3")));
            EXPECT_TRUE(ClickItem(W->LBReihen, QStringLiteral("8")));
            QTest::mouseClick(W->BtnWeiter, Qt::LeftButton);
            int Masse = -1;
            for (int i = 0; i < W->LBEtikettenMasse->count(); ++i)
                if (W->MasseText(i) == QStringLiteral("B: 70,00 mm × H: 37,00 mm"))
                    Masse = i;
            EXPECT_GE(Masse, 0);
            if (Masse >= 0) {
                EXPECT_TRUE(ClickItem(W->LBEtikettenMasse, W->LBEtikettenMasse->item(Masse)->text()));
            }
            EXPECT_EQ(W->BtnWeiter->text(), QStringLiteral("Verwenden"));
            ClickLater(W->BtnWeiter);
            return true;
        },
        [Settings, &Chosen, Before](QWidget* M) {
            TDlgLayoutBlatt* D = *Settings;
            if (M != D || !D->EtiBlatt())
                return false;
            Chosen = D->EtiBlatt();
            if (Before)
                Before(D);
            ClickLater(D->BtnUebernehmen);
            return true;
        },
        [](QWidget* M) {
            // The favourite query: declined.
            auto* Frage = dynamic_cast<TDlgForm*>(M);
            if (!Frage)
                return false;
            Frage->done(0);
            return true;
        },
    };
}

// The start-label window of a print run: the first label.
inline TModalSteps::TStep StartLabelStep()
{
    return [](QWidget* M) {
        auto* D = dynamic_cast<TDlgDruckStart*>(M);
        if (!D || !QTest::qWaitForWindowExposed(M))
            return false;
        ClickLater(D->BitOK);
        return true;
    };
}

// The PDF's first page at 254 dpi, one pixel per tenth of a millimetre, in grey or in colour; null
// on failure.
inline QImage RasterisePdf(const QString& Pdf, const QString& PngBase, bool Gray = true)
{
    QStringList Args{QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), Pdf, PngBase};
    if (Gray)
        Args.prepend(QStringLiteral("-gray"));
    QProcess P;
    P.start(QStringLiteral("pdftoppm"), Args);
    if (!P.waitForFinished(60000))
        return {};
    return QImage(PngBase + QStringLiteral(".png"));
}

// Runs the event loop until Done or a minute has passed.
// A PDF file ends with its end-of-file marker once it is written out.
inline bool PdfComplete(const QString& Pdf)
{
    QFile F(Pdf);
    if (F.size() < 8 || !F.open(QIODevice::ReadOnly))
        return false;
    F.seek(std::max<qint64>(0, F.size() - 32));
    return F.readAll().contains("%%EOF");
}

// A print is over when its steps are done, its last dialog has closed and the file is complete,
// not when the first bytes are out.
inline bool PrintDone(const TModalSteps& Steps, const QString& Pdf)
{
    return Steps.Done() && !QApplication::activeModalWidget() && PdfComplete(Pdf);
}

inline bool WaitFor(const std::function<bool()>& Done, int Ms = 60000)
{
    QDeadlineTimer Deadline(Ms);
    while (!Done() && !Deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
    return Done();
}

// The columns of the label's rectangle (tenths of a millimetre, one pixel each) that hold ink
// (by default a dark pixel).
inline int32_t InkColumns(const QImage& Page, const TGPRectF& Label,
                          const std::function<bool(QRgb)>& Test = [](QRgb C) { return qGray(C) < 128; })
{
    int32_t Columns = 0;
    for (int X = int(Label.X) + 2; X < int(Label.X + Label.Width) - 2; ++X) {
        bool Ink = false;
        for (int Y = int(Label.Y) + 2; Y < int(Label.Y + Label.Height) - 2 && !Ink; ++Y)
            Ink = Test(Page.pixel(X, Y));
        Columns += Ink ? 1 : 0;
    }
    return Columns;
}

} // namespace RoadSupport
