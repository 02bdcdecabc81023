// Formatted-text fields in the main window: drawn with the canvas, opened from a saved layout,
// converted from a serial text, saved, reopened and printed with one record per label.
#include "StartSupport.h"

#include "document/EditHelper.h"
#include "document/FeldText.h"
#include "document/FeldVarText.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/QorLayout.h"
#include "foundation/Filer.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/print/SystemPrinters.h"
#include "printing/DlgDruckStart.h"
#include "printing/DlgDrucken.h"
#include "document/EtikettenBlatt.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "text/MyFormText.h"
#include "variables/Seriendruck.h"

#include <QtCore/QBuffer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <deque>
#include <functional>

namespace VarTextTest {

namespace {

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

void ClickLater(QAbstractButton* B)
{
    QTimer::singleShot(0, B, [B] { QTest::mouseClick(B, Qt::LeftButton); });
}

bool Sheet3x8(const TEtikettenBlatt& B)
{
    return B.FEtikett1->FSpalten == 3 && B.FEtikett1->FReihen == 8 && B.FEtikett1->FBreite == 700 &&
           B.FEtikett1->FHoehe == 370 && B.FBlattBreite == 2100;
}

class VarTextFixture : public TStartFixture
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

    // The dark pixels of the canvas inside the field's rectangle, a few pixels in from its edges
    // (where the selection marks lie).
    std::vector<QPoint> InkOf(const TFeldBasis* Feld)
    {
        Canvas()->update();
        QApplication::processEvents();
        const QImage Shown = Canvas()->grab().toImage();
        const QPoint A = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
        const QPoint B = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
        std::vector<QPoint> Ink;
        for (int Y = std::max(0, A.y() + 6); Y < std::min(Shown.height(), B.y() - 6); ++Y)
            for (int X = std::max(0, A.x() + 6); X < std::min(Shown.width(), B.x() - 6); ++X)
                if (qGray(Shown.pixel(X, Y)) < 100)
                    Ink.push_back({X, Y});
        return Ink;
    }

    // A click beside the field, then one on its ink; true when that one selected it.
    bool ClickOnInkSelects(TFeldBasis* Feld, const std::vector<QPoint>& Ink)
    {
        Click(Pixel(int32_t(Feld->PosX() + Feld->Width() + 30), int32_t(Feld->PosY() + Feld->Height() + 20)));
        if (EditHelper->GetAktFeld() == Feld)
            return false;
        Click(Ink[Ink.size() / 2]);
        return EditHelper->GetAktFeld() == Feld;
    }

    TFeldVarText* OnlyVarText() const
    {
        TFeldVarText* Found = nullptr;
        int Count = 0;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I)
            if (auto* F = dynamic_cast<TFeldVarText*>(GetFelder()->GetItems(I))) {
                Found = F;
                ++Count;
            }
        return Count == 1 ? Found : nullptr;
    }
};

} // namespace

TEST_F(VarTextFixture, ANewFieldShowsItsPlaceholderAndAClickOnItSelectsIt)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcFelderVarText->isVisible());
    Main()->AcFelderVarText->trigger();
    Drag(50, 50, 650, 300);
    auto* Feld = dynamic_cast<TFeldVarText*>(EditHelper->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_TRUE(Feld->VarText()->IsEmpty());
    EXPECT_EQ(Feld->GetText(0, true), QStringLiteral("Variabler Text"));
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 50u);
    // "<<?VarText?>>" is centred in the field
    int MinX = 1 << 30, MaxX = -1;
    for (const QPoint& P : Ink) {
        MinX = std::min(MinX, P.x());
        MaxX = std::max(MaxX, P.x());
    }
    const QPoint Mitte = Pixel(int32_t(Feld->PosX() + Feld->Width() / 2), 0);
    EXPECT_NEAR((MinX + MaxX) / 2.0, Mitte.x(), 6);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
}

TEST_F(VarTextFixture, ASavedLayoutOpensShowsItsTextAndSavesTheSameBytes)
{
    const QString Datei = LayoutFolder + "VarText.kvl";
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_TEST_DATA "/app/VarText.kvl"), Datei));
    WriteOptions(false, false);
    Start({"-file=" + Datei});
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    TFeldVarText* Feld = OnlyVarText();
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Müller «Name»\r\n"));
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    Main()->resize(1400, 1000);
    Main()->MIZoomClick(400);
    QApplication::processEvents();
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 50u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));

    const QByteArray Vorher = FieldSection();
    const QString Kopie = LayoutFolder + "Kopie.kvl";
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Kopie;
        return true;
    });
    Main()->AcDateiSpeichernUnter->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo(Kopie).isFile());
    Stop();
    Start({"-file=" + Kopie});
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_NE(OnlyVarText(), nullptr);
    EXPECT_EQ(FieldSection(), Vorher);
}

namespace {

// The columns of the label's rectangle (tenths of a millimetre, one pixel each) that hold ink.
int32_t InkColumns(const QImage& Page, const TGPRectF& Label)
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

} // namespace

TEST_F(VarTextFixture, AConvertedSerialTextUndoesSavesReopensAndPrintsItsRecords)
{
    const QString Docs = Root + "home/Dokumente";
    auto Printers = [&] { return std::make_unique<TSystemPrinters>(nullptr, Docs); };
    WriteOptions(false, false);
    const QString Daten = LayoutFolder + "namen.txt";
    {
        QFile F(Daten);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("I\r\nWWWWWWWW\r\n");
    }
    Start({}, 0, Printers());
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    TQorSeriendruckInfo& SD = SDInfo();
    SD.CreateNewFields({QStringLiteral("Name")});
    SD.SetFileType(sdft_Text);
    SD.SetNamesFirst(false);
    SD.SetSeparator(QChar(9));
    SD.SetDelimiter(QChar(0));
    SD.SetFileName(Daten);
    GetLayout()->FDruckArt = daSeriendruck;

    Main()->AcFelderText->trigger();
    Drag(50, 50, 650, 300);
    auto* Text = dynamic_cast<TFeldText*>(EditHelper->GetAktFeld());
    ASSERT_NE(Text, nullptr);
    Text->SetSeriendruck(true);
    Text->SetSDText(QStringLiteral("»Name«"));
    const int32_t ID = Text->ID();
    TLayer* Layer = Text->Layer();
    ASSERT_NE(Layer, nullptr);
    const int32_t Felder = GetFelder()->GetCount();
    // An earlier step on the plain field: a move.
    Main()->AcFelderPfeil->trigger();
    Drag(300, 150, 320, 170);
    ASSERT_EQ(EditHelper->GetAktFeld(), Text);
    const float MovedX = Text->PosX();

    Main()->PMFeldPopup();
    ASSERT_TRUE(Main()->AcFeldTextZuVarText->isVisible());
    Main()->AcFeldTextZuVarText->trigger();
    auto* Feld = dynamic_cast<TFeldVarText*>(EditHelper->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(Feld->ID(), ID);
    EXPECT_EQ(GetFelder()->Find(ID), Feld);
    EXPECT_EQ(GetFelder()->GetCount(), Felder);
    EXPECT_EQ(Feld->Layer(), Layer);
    EXPECT_EQ(Layer->IndexOf(Feld), 0);
    EXPECT_FLOAT_EQ(Feld->PosX(), MovedX);
    EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("«Name»\r\n"));

    // Undo brings the plain field back; the move before it still undoes; redo twice again.
    Main()->AcEditUndo->trigger();
    auto* Zurueck = dynamic_cast<TFeldText*>(GetFelder()->Find(ID));
    ASSERT_NE(Zurueck, nullptr);
    EXPECT_EQ(Zurueck->SDText(), QStringLiteral("»Name«"));
    EXPECT_EQ(Layer->IndexOf(Zurueck), 0);
    Main()->AcEditUndo->trigger();
    EXPECT_LT(GetFelder()->Find(ID)->PosX(), MovedX);
    EXPECT_NE(dynamic_cast<TFeldText*>(GetFelder()->Find(ID)), nullptr);
    Main()->AcEditRedo->trigger();
    Main()->AcEditRedo->trigger();
    Feld = dynamic_cast<TFeldVarText*>(GetFelder()->Find(ID));
    ASSERT_NE(Feld, nullptr);
    EXPECT_FLOAT_EQ(Feld->PosX(), MovedX);

    const QString Datei = LayoutFolder + "Serie.kvl";
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Datei;
        return true;
    });
    const QByteArray Vorher = FieldSection();
    Main()->AcDateiSpeichern->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    Stop();

    Start({"-file=" + Datei}, 0, Printers());
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_NE(OnlyVarText(), nullptr);
    EXPECT_EQ(FieldSection(), Vorher);
    ASSERT_EQ(SDInfo().RecordCount(), 2);
    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    const QString Pdf = Root + "serie.pdf";
    Main()->SetSaveChooser([&](const QString&, const QString&, QString& FileName) {
        FileName = Pdf;
        return true;
    });
    TModalSteps Druck({
        [&](QWidget* M) {
            auto* D = dynamic_cast<TDlgDrucken*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            ClickLater(D->BtnOK);
            return true;
        },
        [&](QWidget* M) {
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
    ASSERT_TRUE(Druck.Done());
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();

    QProcess P;
    P.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), Pdf,
                                         Root + "serie"});
    ASSERT_TRUE(P.waitForFinished(60000));
    const QImage Seite(Root + "serie.png");
    ASSERT_FALSE(Seite.isNull());
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    auto Etikett = [&](int32_t Spalte) {
        return TGPRectF{E.FRandLinks + Spalte * (E.FBreite + E.FHorzAbst), E.FRandOben, E.FBreite, E.FHoehe};
    };
    // Record 1 ("I") in label 1, record 2 (eight "W") in label 2, nothing further.
    const int32_t Eins = InkColumns(Seite, Etikett(0));
    const int32_t Zwei = InkColumns(Seite, Etikett(1));
    EXPECT_GT(Eins, 0);
    EXPECT_GT(Zwei, 4 * Eins);
    EXPECT_EQ(InkColumns(Seite, Etikett(2)), 0);
}

} // namespace VarTextTest

