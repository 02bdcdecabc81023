// The sheet-layout dialog: its preview with the marked dimension rendered to an image, its
// confirmation against the catalogue, the endless mode, the test print into a PDF file and the
// way in from the sheet settings.
#include "printing/EtikettenLayoutDlg.h"

#include "LayoutBlattDlgTestSupport.h"

#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/RykCtrl.h"
#include "platform/print/PdfFilePrinter.h"
#include "printing/PelPrinters.h"
#include "printing/Qor_LayoutBlattDlg.h"

#include "HelpAsked.h"

#include <QtCore/QProcess>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

#include <cmath>

namespace EtikettenLayoutDlgTest {

namespace {

// A red pixel blended half with white, about (255, 128, 128), fails the green and blue limits, so
// the probes need pixels that are almost fully covered by the line.
bool IstRot(QRgb P)
{
    return qRed(P) > 200 && qGreen(P) < 80 && qBlue(P) < 80;
}
// Both bounds on red matter: white paper (255) and black (0) are neutral greys too and must not
// count. The channels may differ by at most 9.
bool IstSilber(QRgb P)
{
    return qRed(P) > 150 && qRed(P) < 230 && qAbs(qRed(P) - qBlue(P)) < 10 && qAbs(qRed(P) - qGreen(P)) < 10;
}

// Bild must be in a 32-bit format, since the scan lines are read as QRgb. Vorschau delivers
// Format_RGB32.
int32_t Zaehle(const QImage& Bild, bool (*Test)(QRgb))
{
    int32_t N = 0;
    for (int Y = 0; Y < Bild.height(); ++Y) {
        const auto* Zeile = reinterpret_cast<const QRgb*>(Bild.constScanLine(Y));
        for (int X = 0; X < Bild.width(); ++X)
            N += Test(Zeile[X]) ? 1 : 0;
    }
    return N;
}

// Helpers shared by the tests below. Inputs take millimetres while the sheet's fields hold tenths,
// so 80 typed into a width ends up as 800 in FBreite.
class EtikettenLayoutDlgTest : public LayoutBlattDlgFixture
{
protected:
    // The value typed into an input, as its change event reports it.
    static void Eingabe(TFloatInput* Input, double Wert)
    {
        Input->SetValue(Wert);
        Input->OnChangeValue(Input);
    }
    // Keyboard focus needs an active window, hence the wait before setFocus. The events are
    // processed afterwards so that the dialog has reacted to the focus change before the caller
    // checks it.
    static void Fokus(TDlgEtikettenLayout& Dlg, TFloatInput* Input)
    {
        Dlg.show();
        Dlg.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Dlg));
        Input->FloatEdit()->setFocus();
        QApplication::processEvents();
    }
    // The sheet in tenths of a millimetre, one pixel each, with the preview's drawing.
    static QImage Vorschau(const TDlgEtikettenLayout& Dlg, bool Druck = false)
    {
        // 2100 × 2970 pixels is an A4 sheet in tenths of a millimetre, so a position of 7.5 mm is
        // pixel 75.
        QImage Bild(2100, 2970, QImage::Format_RGB32);
        Bild.fill(Qt::white);
        QPainter P(&Bild);
        // The dimension goes on after the layout, so the labels cannot cover it. With Druck set it
        // is left out, and the image shows what the printout gets.
        Dlg.DrawLayout(P, Druck);
        if (!Druck)
            Dlg.DrawBemassung(P);
        return Bild;
    }
    // Runs the dialog modally; Schritt works it and returns when done.
    static bool Ausfuehren(TEtikettenBlatt* Blatt, bool Neu, TEtikettenBlatt*& Anderes,
                           std::function<void(TDlgEtikettenLayout&)> Schritt,
                           std::deque<TAntworten::TSchritt> Weitere = {})
    {
        // A step returns false for a modal widget that is not its own and true once it has done
        // its work. Schritt is copied into the lambda because the step runs later, inside Execute.
        std::deque<TAntworten::TSchritt> Schritte{[Schritt](QWidget* M) {
            auto* Dlg = dynamic_cast<TDlgEtikettenLayout*>(M);
            if (!Dlg)
                return false;
            Schritt(*Dlg);
            return true;
        }};
        for (auto& S : Weitere)
            Schritte.push_back(std::move(S));
        // The answers must be in place before Execute, which blocks until the dialog is closed.
        TAntworten A(std::move(Schritte));
        const bool Ok = TDlgEtikettenLayout::Execute(Blatt, Neu, false, Anderes);
        // A step left over means that an expected dialog never appeared, which fails the test even
        // if the result is right.
        EXPECT_TRUE(A.Fertig());
        return Ok;
    }
    // Dialog is the address of the caller's pointer, because the message dialog belongs to a
    // layout dialog that does not exist yet when this step is built. It is read when the step
    // runs; until then it may be null. The caller's variables must outlive the step.
    static TAntworten::TSchritt Meldung(TExtDialog* const* Dialog, int32_t Result, bool* Gefragt)
    {
        return [Dialog, Result, Gefragt](QWidget* Modal) {
            if (!*Dialog || Modal != (*Dialog)->DlgForm())
                return false;
            *Gefragt = true;
            (*Dialog)->DlgForm()->done(Result);
            return true;
        };
    }
};

TEST_F(EtikettenLayoutDlgTest, GapDimensionTurnsItsArrowsInwardBelowTwelveMillimetres)
{
    // 3 columns of 70 mm from 5 mm: the first gap starts at 75 mm, mid-height 10 + 37 / 2 mm.
    const int A = 750, Y = 285;
    // The two values sit on either side of the limit: 11.9 must turn the arrows, 12.0 exactly must
    // not.
    for (const double Abstand : {11.9, 12.0}) {
        SCOPED_TRACE(Abstand);
        auto B = NeuesBlatt({});
        B->FEtikett1->FRandLinks = 50;
        B->FEtikett1->FRandOben = 100;
        TDlgEtikettenLayout Dlg(B.get(), false, false);
        Eingabe(Dlg.FISpAbst1, Abstand);
        // The change event alone selects the dimension here; the dialog is neither shown nor
        // focused.
        ASSERT_EQ(Dlg.Bemassung(), bmSpAbst1);
        const QImage Bild = Vorschau(Dlg);
        // 11.9 mm gives 869 and 12.0 mm gives 870. Rounding matters because a product just under
        // 119 would be truncated to 118.
        const int Bx = A + int(std::lround(Abstand * 10));
        EXPECT_TRUE(IstRot(Bild.pixel(A, Y - 45)) && IstRot(Bild.pixel(Bx, Y + 45))) << "extension lines";
        const bool Innen = Abstand < 12;
        // Leaders outside both extension lines, or the line between them.
        EXPECT_EQ(IstRot(Bild.pixel(A - 80, Y)), Innen);
        // For 11.9 the red pixels are at 670 and 949 with none at 809; for 12.0 the one at 810 is
        // red and those at 670 and 950 are not.
        EXPECT_EQ(IstRot(Bild.pixel(Bx + 80, Y)), Innen);
        EXPECT_EQ(IstRot(Bild.pixel((A + Bx) / 2, Y)), !Innen);
    }
}

// Opened from the sheet settings, its "Hilfe" asks once, for its own topic.
TEST_F(EtikettenLayoutDlgTest, HilfeAsksOnceForTheLayoutsTopic)
{
    QDialog caller;
    // The caller carries a topic of its own, so a request that also reached the parent would show
    // up as a second entry.
    caller.setProperty("HelpContext", HelpCtx::Blatteinstellungen);
    std::vector<int32_t> asked;
    RecordHelpTopics(asked);
    auto B = NeuesBlatt({});
    TDlgEtikettenLayout Dlg(B.get(), true, false, &caller);
    Dlg.BtnHilfe->click();
    // The recording refers to the local vector, so the handler is removed before that goes out of
    // scope.
    HelpSystem().OnHelp = nullptr;
    EXPECT_EQ(asked, std::vector<int32_t>{HelpCtx::NeuesLayout});
}

// The left margin stays the selected dimension at zero; it is the drawing that leaves it out.
// Typing 20 afterwards shows that the same selection does draw once there is something to measure.
TEST_F(EtikettenLayoutDlgTest, ZeroMarginDrawsNoDimension)
{
    auto B = NeuesBlatt({});
    B->FEtikett1->FRandLinks = 50;
    TDlgEtikettenLayout Dlg(B.get(), false, false);
    Eingabe(Dlg.FIRandLinks1, 0);
    ASSERT_EQ(Dlg.Bemassung(), bmRandL1);
    EXPECT_EQ(Zaehle(Vorschau(Dlg), IstRot), 0);
    Eingabe(Dlg.FIRandLinks1, 20);
    // 20 mm is 200 pixels, so the count must exceed a one-pixel line across the margin.
    EXPECT_GT(Zaehle(Vorschau(Dlg), IstRot), 200);
}

// A circle of 40 mm at margins of 10 mm covers pixels 100 to 500 in both directions, with its
// centre at 300. The three probes lie on the horizontal diameter.
TEST_F(EtikettenLayoutDlgTest, RoundLabelMarksItsDiameterFromTheWidthInput)
{
    auto B = NeuesBlatt({.Typ = etKreis, .Spalten = 2, .Reihen = 2, .EtiBreite = 400, .EtiHoehe = 400});
    B->FEtikett1->FRandLinks = 100;
    B->FEtikett1->FRandOben = 100;
    TDlgEtikettenLayout Dlg(B.get(), false, false);
    // The dimension is selected by focus here, without a change of value.
    Fokus(Dlg, Dlg.FIBreite1);
    EXPECT_EQ(Dlg.Bemassung(), bmDurchmA);
    EXPECT_TRUE(Dlg.FIHoehe1->isHidden());
    EXPECT_EQ(Dlg.LbBreite1->text(), QStringLiteral("Durchmesser:"));
    const QImage Bild = Vorschau(Dlg);
    for (const int X : {160, 300, 440})
        EXPECT_TRUE(IstRot(Bild.pixel(X, 300))) << X;
    Dlg.FIRandLinks1->FloatEdit()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Dlg.Bemassung(), bmRandL1);
    // Centring uses the diameter as the label height: (297 − 2 × 40) / 2.
    Dlg.BtnZentrierenClick();
    EXPECT_DOUBLE_EQ(Dlg.FIRandOben1->Value(), 108.5);
    // Across the sheet the same rule gives (210 − 2 × 40) / 2 = 65.
    EXPECT_DOUBLE_EQ(Dlg.FIRandLinks1->Value(), 65);
}

// The two sheets differ in label width, 70 mm against 68 mm, so typing 70 into the second makes it
// a twin of the first. The cases run on the same sheet, so they rely on its 68 mm surviving each
// of them; the last part then changes it for good.
TEST_F(EtikettenLayoutDlgTest, ConfirmingAgainstTheCatalogue)
{
    TEtikettenBlatt* Eins = Add({});
    TBlattWerte Z{};
    Z.EtiBreite = 680;
    TEtikettenBlatt* Zwei = Add(Z);
    ASSERT_NE(Eins, Zwei);
    struct TFall
    {
        const char* Name;
        bool Aendern;
        int32_t Antwort; // DlgDoppelt's button, 0: not asked
        bool Ergebnis;
        bool Anderes;
    };
    // Typing 68 again counts as a change and is confirmed without a question, whereas confirming
    // without any input returns false.
    const TFall Faelle[] = {
        {"unchanged", false, 0, false, false},
        {"own values again", true, 0, true, false},
        {"twin, use the other", true, 3, true, true},
        {"twin, discard", true, 2, false, false},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        // A non-null start value, never dereferenced, so the check for nullptr below proves that
        // Execute sets the result itself.
        TEtikettenBlatt* Anderes = reinterpret_cast<TEtikettenBlatt*>(1);
        TExtDialog* Doppelt = nullptr;
        bool Gefragt = false;
        std::deque<TAntworten::TSchritt> Weitere;
        // Queued only when the question is expected, because a step that is never used would fail
        // the check in Ausfuehren.
        if (F.Antwort)
            Weitere.push_back(Meldung(&Doppelt, F.Antwort, &Gefragt));
        const bool Ok = Ausfuehren(
            Zwei, false, Anderes,
            [&](TDlgEtikettenLayout& Dlg) {
                Doppelt = Dlg.DlgDoppelt;
                if (F.Aendern)
                    Eingabe(Dlg.FIBreite1, F.Antwort ? 70 : 68);
                // The click is deferred so that this step returns first. It may open the question
                // as a further modal dialog, which the next step has to answer.
                QTimer::singleShot(0, &Dlg, [&Dlg] { Dlg.BtnUebernehmen->click(); });
            },
            std::move(Weitere));
        EXPECT_EQ(Ok, F.Ergebnis);
        EXPECT_EQ(Gefragt, F.Antwort != 0);
        EXPECT_EQ(Anderes, F.Anderes ? Eins : nullptr);
        // The catalogue's sheet keeps its values unless confirmed as itself.
        EXPECT_FLOAT_EQ(Zwei->FEtikett1->FBreite, 680);
        EXPECT_EQ(EtikettenPool()->FindBlatt(Zwei), Zwei);
    }
    // "Ändern" keeps the dialog open; the values stay the user's to change.
    TEtikettenBlatt* Anderes = nullptr;
    TExtDialog* Doppelt = nullptr;
    bool Gefragt = false;
    bool Offen = false;
    TDlgEtikettenLayout* Offener = nullptr;
    const bool Ok = Ausfuehren(
        Zwei, false, Anderes,
        [&](TDlgEtikettenLayout& Dlg) {
            Doppelt = Dlg.DlgDoppelt;
            Offener = &Dlg;
            Eingabe(Dlg.FIBreite1, 70);
            QTimer::singleShot(0, &Dlg, [&Dlg] { Dlg.BtnUebernehmen->click(); });
        },
        {Meldung(&Doppelt, 1, &Gefragt), [&](QWidget* M) {
             // Comparing with the stored pointer shows that the same dialog is still open, not a
             // new one.
             if (M != Offener)
                 return false;
             Offen = true;
             // 66 mm matches neither sheet, so this confirmation passes without a second question
             // and can be clicked directly.
             Eingabe(Offener->FIBreite1, 66);
             Offener->BtnUebernehmen->click();
             return true;
         }});
    EXPECT_TRUE(Gefragt && Offen && Ok);
    EXPECT_EQ(Anderes, nullptr);
    EXPECT_FLOAT_EQ(Zwei->FEtikett1->FBreite, 660);
    // Re-sorted: the catalogue finds the changed sheet.
    EXPECT_EQ(EtikettenPool()->FindBlatt(Zwei), Zwei);

    // A new sheet confirmed without a change is discarded as well.
    auto Neu = NeuesBlatt({});
    EXPECT_FALSE(Ausfuehren(Neu.get(), true, Anderes, [](TDlgEtikettenLayout& Dlg) {
        QTimer::singleShot(0, &Dlg, [&Dlg] { Dlg.BtnUebernehmen->click(); });
    }));
}

// The inner block enters the endless mode from a fixed format; the second half opens a sheet that
// is already endless.
TEST_F(EtikettenLayoutDlgTest, FormatButtonsAndTheEndlessMode)
{
    auto B = NeuesBlatt({});
    {
        TDlgEtikettenLayout Dlg(B.get(), true, false);
        Dlg.RBFormDinA5->click();
        EXPECT_DOUBLE_EQ(Dlg.FISeitenBreite->Value(), 148);
        EXPECT_DOUBLE_EQ(Dlg.FISeitenHoehe->Value(), 210);
        // "Endlos" enters the endless mode: 1 row, width 70 × 3 + 2 × 5 + 2 × 2, height 37 + 4.
        Eingabe(Dlg.FIRandLinks1, 5);
        Eingabe(Dlg.FISpAbst1, 2);
        Eingabe(Dlg.FIReiAbst1, 4);
        Dlg.RBFormEndlos->click();
        EXPECT_TRUE(Dlg.Endlos());
        EXPECT_EQ(Dlg.IIReihen1->Value(), 1);
        EXPECT_DOUBLE_EQ(Dlg.FISeitenBreite->Value(), 224);
        EXPECT_DOUBLE_EQ(Dlg.FISeitenHoehe->Value(), 41);
        EXPECT_DOUBLE_EQ(Dlg.FIRandOben1->Value(), 2);
        EXPECT_FALSE(Dlg.RGOrientierung->isEnabled());
        // The width follows the columns.
        Dlg.IISpalten1->SetValue(2);
        Dlg.IISpalten1->OnChangeValue(Dlg.IISpalten1);
        // 70 × 2 + 2 × 5 + 1 × 2 = 152: one column and one gap fewer than before.
        EXPECT_DOUBLE_EQ(Dlg.FISeitenBreite->Value(), 152);
        Dlg.BtnUebernehmenClick();
        // Asserted rather than expected, because the next lines dereference the result.
        ASSERT_NE(Dlg.Werte(), nullptr);
        EXPECT_EQ(Dlg.Werte()->FBlattFormat, -1);
        EXPECT_EQ(Dlg.Werte()->FBlattBreite, 1520);
        // The catalogue sheet itself is untouched until Execute returns.
        EXPECT_EQ(B->FBlattFormat, 1);
    }
    // An endless sheet opens in the endless mode; the preview adds a silver row the print lacks.
    B->FBlattFormat = -1;
    // The endless mode works with a single row, so the sheet is given one before opening and the
    // dialog must not report a change.
    B->FEtikett1->FReihen = 1;
    TDlgEtikettenLayout Dlg(B.get(), false, false);
    EXPECT_TRUE(Dlg.Endlos());
    EXPECT_FALSE(Dlg.Geaendert());
    EXPECT_GT(Zaehle(Vorschau(Dlg), IstSilber), 500);
    EXPECT_EQ(Zaehle(Vorschau(Dlg, true), IstSilber), 0);
}

TEST_F(EtikettenLayoutDlgTest, TestPrintOfAThreeByEightSheet)
{
    const QString Pdf = Dir.filePath(QStringLiteral("Test.pdf"));
    GlobalPrinter()->SetBackend(std::make_unique<TPdfFilePrinter>(Pdf));
    // A shared_ptr runs its deleter even for a null pointer, so the backend is reset when the test
    // ends, also when an ASSERT returns early.
    const std::shared_ptr<void> OhneDrucker(nullptr, [](void*) { GlobalPrinter()->SetBackend(nullptr); });
    auto B = NeuesBlatt({});
    TEtikettenInfo& E = *B->FEtikett1;
    E.FRandLinks = 50;
    E.FRandOben = 120;
    E.FHorzAbst = 20;
    E.FVertAbst = 10;
    {
        TDlgEtikettenLayout Dlg(B.get(), false, false);
        Dlg.BtnTestdruckClick();
        EXPECT_TRUE(Dlg.isEnabled());
    }

    QProcess Text;
    // "-raw" keeps the text in content stream order and "-" sends it to standard output. The tool
    // must be found on the path.
    Text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Pdf, QStringLiteral("-")});
    ASSERT_TRUE(Text.waitForFinished(60000));
    const QString Inhalt = QString::fromUtf8(Text.readAllStandardOutput());
    qsizetype Pos = 0;
    // 3 × 8 = 24 labels. Searching from the last hit demands ascending order, and the closing
    // bracket keeps "[#1]" from matching "[#10]".
    for (int I = 1; I <= 24; ++I) {
        const qsizetype Bei = Inhalt.indexOf(QStringLiteral("Etikett [#%1]").arg(I), Pos);
        ASSERT_GE(Bei, 0) << I << qPrintable(Inhalt);
        Pos = Bei + 1;
    }
    EXPECT_FALSE(Inhalt.contains(QStringLiteral("[#25]")));

    QProcess Raster;
    const QString Png = Dir.filePath(QStringLiteral("Test"));
    // "-singlefile" adds no page number, so the image is named Test.png.
    Raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-singlefile"), Pdf,
                  Png});
    ASSERT_TRUE(Raster.waitForFinished(60000));
    const QImage Bild(Png + QStringLiteral(".png"));
    ASSERT_FALSE(Bild.isNull());
    // Label 7: row 3, column 1.
    const double Links = 50 * 150 / 254.0, Oben = (120 + 2 * (370 + 10)) * 150 / 254.0;
    const double Mitte = (120 + 2 * (370 + 10) + 185) * 150 / 254.0;
    // Accepts blue one pixel to either side, horizontally or vertically, since the edges fall
    // between whole pixels.
    const auto Blau = [&Bild](int X, int Y) {
        for (int D = -1; D <= 1; ++D) {
            const QRgb P = Bild.pixel(X + D, Y);
            const QRgb Q = Bild.pixel(X, Y + D);
            if ((qBlue(P) > 150 && qRed(P) < 120) || (qBlue(Q) > 150 && qRed(Q) < 120))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(Blau(int(std::lround(Links)), int(std::lround(Mitte)))) << "left edge";
    // 100 pixels are about 17 mm, well within the 70 mm label, so the probe meets the top edge
    // away from the corner.
    EXPECT_TRUE(Blau(int(std::lround(Links + 100)), int(std::lround(Oben)))) << "top edge";
}

TEST_F(EtikettenLayoutDlgTest, NewLayoutFromTheSheetSettingsJoinsTheUserCatalogue)
{
    TEtikettenBlatt* Vorhanden = Add({});
    Verwende(Vorhanden);
    TDlgLayoutBlatt Dlg(Layout.get(), false);
    Dlg.show();
    Dlg.PCEtikettenBlatt->setCurrentWidget(Dlg.TSAuswahl);
    EXPECT_TRUE(Dlg.BtnAendern->isEnabled());
    bool Gefragt = false;
    TExtDialog* Neu = Dlg.DlgEtikettNeu;
    // The first step declines the question with "No", which leads on to the layout dialog that the
    // second step fills in.
    TAntworten A({[&](QWidget* M) {
                      if (M != Neu->DlgForm())
                          return false;
                      Gefragt = true;
                      Neu->DlgForm()->done(KindModalResult(bkNo));
                      return true;
                  },
                  [](QWidget* M) {
                      auto* L = dynamic_cast<TDlgEtikettenLayout*>(M);
                      if (!L)
                          return false;
                      L->RBFormDinA4->click();
                      L->IISpalten1->SetValue(2);
                      L->IISpalten1->OnChangeValue(L->IISpalten1);
                      L->IIReihen1->SetValue(5);
                      L->IIReihen1->OnChangeValue(L->IIReihen1);
                      // The values fit on A4: 20 + 2 × 80 = 180 mm across and 25 + 5 × 45 = 250 mm
                      // down.
                      Eingabe(L->FIBreite1, 80);
                      Eingabe(L->FIHoehe1, 45);
                      Eingabe(L->FIRandLinks1, 20);
                      Eingabe(L->FIRandOben1, 25);
                      QTimer::singleShot(0, L, [L] { L->BtnUebernehmen->click(); });
                      return true;
                  }});
    // The click returns after both modal dialogs are closed, so the results can be checked right
    // away.
    Dlg.BtnNeu->click();
    EXPECT_TRUE(Gefragt && A.Fertig());
    TEtikettenBlatt* Gezeigt = Dlg.EtiBlatt();
    ASSERT_NE(Gezeigt, nullptr);
    ASSERT_NE(Gezeigt, Vorhanden);
    EXPECT_FALSE(Gezeigt->FStdEtikett);
    EXPECT_EQ(Gezeigt->FEtikett1->FSpalten, 2);
    EXPECT_EQ(Gezeigt->FEtikett1->FReihen, 5);
    EXPECT_FLOAT_EQ(Gezeigt->FEtikett1->FBreite, 800);
    EXPECT_FLOAT_EQ(Gezeigt->FEtikett1->FRandOben, 250);

    // The user catalogue file holds it.
    TEtikettenPool Wieder(EtikettenPool()->Dateien());
    ASSERT_TRUE(Wieder.Load());
    EXPECT_NE(Wieder.FindBlatt(Gezeigt), nullptr);
}

} // namespace

} // namespace EtikettenLayoutDlgTest
