// A counter variable made in the variables manager numbers the labels: shown in the design
// view, saved and reopened, and printed as 0001, 0002, 0003 on the first three labels.
#include "VarMainSupport.h"

#include "document/FeldTextBasis.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "variables/VarZaehler.h"
#include "variables/Variablen.h"
#include "variables/ui/ZaehlerVarSeite.h"

namespace ZaehlerVarMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

using VarMainSupport::Unterschied;

// Makes the counter through the manager's dialog. The callback handed to MakeVariable only checks
// values and changes none, so the counter is created with the defaults of its page.
class ZaehlerVarMainFixture : public VarMainSupport::TVarMainFixture
{
protected:
    bool MakeCounter(const QString& Name)
    {
        return MakeVariable(
            vtZaehler, Name,
            [](TDlgVariablenVerw* D) {
                // These defaults fix what is printed later: start 0001, step 1 and four digits
                // give 0001, 0002, 0003.
                EXPECT_EQ(D->FraZaehler->MEVZStartwert->Text(), "0001");
                EXPECT_EQ(D->FraZaehler->IIVZSchrittweite->Value(), 1);
                EXPECT_EQ(D->FraZaehler->IIVZAnzahlStellen->Value(), 4);
            },
            QStringLiteral("variablen-zaehler"));
    }
};

} // namespace

// The counter page is printed and rasterised first, because the loop then overwrites the text of
// the same field to make its reference prints.
TEST_F(ZaehlerVarMainFixture, ACounterNumbersTheLabels)
{
    WriteOptions(false, false);
    StartWithPdf();
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(MakeCounter(QStringLiteral("Nr")));
    auto* Nr = dynamic_cast<TVarZaehler*>(VarListe().Find(QStringLiteral("Nr")));
    ASSERT_NE(Nr, nullptr);
    EXPECT_EQ(Nr->AsText(-1), "0001");

    // An ASSERT inside a helper leaves only that helper. The wrapper makes the test itself stop,
    // so later steps do not run on a field that was never drawn.
    ASSERT_NO_FATAL_FAILURE(DrawShowing(QStringLiteral("{$Nr}"), QStringLiteral("0001")));
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(QStringLiteral("Nummern.kvl")));

    const QString Pdf = Root + "nummern.pdf";
    // The 3 asks for three labels; the reference prints below need only their first one.
    ASSERT_TRUE(PrintToPdf(Pdf, 3));
    const QImage Seite = Rasterise(Pdf, Root + "nummern");
    ASSERT_FALSE(Seite.isNull());
    const TGPRectF Reihe = LabelRect(0);
    Grab(Seite.copy(int(Reihe.X), int(Reihe.Y), int(3 * Reihe.Width + 40), int(Reihe.Height)), QStringLiteral("zaehler-druck"));

    // Each label against the same field holding its number plainly.
    auto* Text = dynamic_cast<TFeldTextBasis*>(GetFelder()->GetItems(0));
    ASSERT_NE(Text, nullptr);
    for (int32_t K = 0; K < 3; ++K) {
        // One digit follows the three zeros, so K = 2 gives 0003. The pattern holds for numbers up
        // to 9.
        Text->SetText(QStringLiteral("000%1").arg(K + 1));
        Text->Invalidate();
        const QString Fest = Root + QStringLiteral("fest%1").arg(K);
        ASSERT_TRUE(PrintToPdf(Fest + ".pdf"));
        const QImage Bild = Rasterise(Fest + ".pdf", Fest);
        ASSERT_FALSE(Bild.isNull());
        // The reference must show ink, since two blank labels would also compare as equal.
        EXPECT_GT(DrawnFieldSupport::InkColumns(Bild, LabelRect(0)), 20);
        // The same limit of 40 is used both ways. For K = 2, label 3 must stay below it against
        // 0003 and label 2 must exceed it, which proves that the limit separates neighbouring
        // numbers. Label 1 has no predecessor to compare.
        EXPECT_LT(Unterschied(Seite, LabelRect(K), Bild, LabelRect(0)), 40) << K;
        if (K > 0) {
            EXPECT_GT(Unterschied(Seite, LabelRect(K - 1), Bild, LabelRect(0)), 40) << K;
        }
    }
}

} // namespace ZaehlerVarMainTest
