// A text prompt made in the variables manager: its placeholder shows in the design view, the
// layout saves and reopens unchanged, and the answer given when printing is on the printed labels.
#include "VarMainSupport.h"

#include "document/FeldTextBasis.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "variables/Variablen.h"
#include "variables/ui/AbfrageSeite.h"
#include "variables/ui/DlgAbfrage.h"

namespace AbfrageVarMainTest {

namespace {

using DrawnFieldSupport::ClickLater;
using DrawnFieldSupport::Sheet3x8;
using DrawnFieldSupport::TModalSteps;

using VarMainSupport::Unterschied;

class AbfrageVarMainFixture : public VarMainSupport::TVarMainFixture
{
protected:
    bool MakePrompt(const QString& Name)
    {
        return MakeVariable(
            vtAbfrageText, Name,
            [](TDlgVariablenVerw* D) {
                QTest::keyClicks(D->FraAbfrage->EdtAbfragetext, QStringLiteral("Losnummer?"));
                D->FraAbfrage->MEAbfrTextAnzeige->SetText(QStringLiteral("MUSTER"));
            },
            QStringLiteral("variablen-abfrage"));
    }

    // Answers the print's prompt with Antwort; Gefragt counts the questions.
    TModalSteps::TStep Antworten(const QString& Antwort)
    {
        return [this, Antwort](QWidget* M) {
            auto* D = dynamic_cast<TDlgAbfrage*>(M);
            if (!D || !QTest::qWaitForWindowExposed(M))
                return false;
            ++Gefragt;
            EXPECT_EQ(D->FrameCount(), 1);
            if (auto* F = D->FrameCount() == 1 ? dynamic_cast<TFraAbfrageText*>(D->Frame(0)) : nullptr)
                F->EdtText->SetText(Antwort);
            Grab(D, QStringLiteral("abfrage-druck"));
            ClickLater(D->BtnWeiter);
            return true;
        };
    }

    int32_t Gefragt = 0;
};

} // namespace

TEST_F(AbfrageVarMainFixture, ThePromptsAnswerIsPrintedOnTheLabels)
{
    WriteOptions(false, false);
    StartWithPdf();
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(MakePrompt(QStringLiteral("Los")));
    auto* Los = dynamic_cast<TVarAbfrageText*>(VarListe().Find(QStringLiteral("Los")));
    ASSERT_NE(Los, nullptr);
    EXPECT_EQ(Los->AbfrageText(), "Losnummer?");

    ASSERT_NO_FATAL_FAILURE(DrawShowing(QStringLiteral("{$Los}"), QStringLiteral("MUSTER")));
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(QStringLiteral("Lose.kvl")));

    const QString Pdf = Root + "lose.pdf";
    QImage Seite;
    {
        TModalSteps Frage({Antworten(QStringLiteral("LOS7"))});
        ASSERT_TRUE(PrintToPdf(Pdf, 3));
        EXPECT_TRUE(Frage.Done());
        Seite = Rasterise(Pdf, Root + "lose");
    }
    ASSERT_FALSE(Seite.isNull());
    EXPECT_EQ(Gefragt, 1);
    const TGPRectF Reihe = LabelRect(0);
    Grab(Seite.copy(int(Reihe.X), int(Reihe.Y), int(3 * Reihe.Width + 40), int(2 * Reihe.Height)),
         QStringLiteral("abfrage-etiketten"));

    // Labels 1 to 3 against the same field holding the answer plainly; the fourth stays empty.
    auto* Text = dynamic_cast<TFeldTextBasis*>(GetFelder()->GetItems(0));
    ASSERT_NE(Text, nullptr);
    Text->SetText(QStringLiteral("LOS7"));
    Text->Invalidate();
    const QString Fest = Root + "fest";
    QImage Bild;
    {
        TModalSteps Frage({Antworten(QStringLiteral("LOS7"))});
        // One label, which also leaves the print dialog's count as it was.
        ASSERT_TRUE(PrintToPdf(Fest + ".pdf", 1));
        Bild = Rasterise(Fest + ".pdf", Fest);
    }
    ASSERT_FALSE(Bild.isNull());
    EXPECT_GT(DrawnFieldSupport::InkColumns(Bild, LabelRect(0)), 20);
    for (int32_t K = 0; K < 3; ++K)
        EXPECT_LT(Unterschied(Seite, LabelRect(K), Bild, LabelRect(0)), 40) << K;
    EXPECT_EQ(DrawnFieldSupport::InkColumns(Seite, LabelRect(3)), 0);
    // No prompt is left to ask in the prints of later tests.
    VarListe().Clear();
}

} // namespace AbfrageVarMainTest
