// The variables manager opened from the main window: a constant made there is used as {$name}
// in a text field, shown, saved, reopened and printed.
#include "VarMainSupport.h"

#include "document/FeldTextBasis.h"
#include "variables/Variablen.h"

namespace VarVerwaltungMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

class VarVerwaltungMainFixture : public VarMainSupport::TVarMainFixture
{
protected:
    // "Verwaltung → Variablen ..." makes the constant text Name = Text and closes the manager.
    bool MakeConstant(const QString& Name, const QString& Text)
    {
        return MakeVariable(
            vtKonstText, Name, [&](TDlgVariablenVerw* D) { QTest::keyClicks(D->EdtKTText, Text); },
            QStringLiteral("variablen-verwaltung"));
    }
};

} // namespace

TEST_F(VarVerwaltungMainFixture, AConstantMadeInTheManagerShowsSavesAndPrints)
{
    WriteOptions(false, false);
    StartWithPdf();
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    ASSERT_TRUE(Main()->AcVerwVariablen->isVisible());
    ASSERT_TRUE(MakeConstant(QStringLiteral("Firma"), QStringLiteral("Muster GmbH")));
    TVarBasis* Firma = VarListe().Find(QStringLiteral("Firma"));
    ASSERT_NE(Firma, nullptr);
    EXPECT_EQ(Firma->VarType(), vtKonstText);
    EXPECT_EQ(Firma->AsText(-1), QStringLiteral("Muster GmbH"));

    // One field uses the variable, the other holds the same text plainly.
    std::vector<TFeldTextBasis*> Felder;
    for (const auto& [Y, Text] : {std::pair{20, QStringLiteral("{$Firma}")}, {200, QStringLiteral("Muster GmbH")}}) {
        Main()->AcFelderText->trigger();
        Drag(20, Y, 680, Y + 150);
        auto* F = dynamic_cast<TFeldTextBasis*>(Main()->EditHelper()->GetAktFeld());
        ASSERT_NE(F, nullptr);
        F->SetText(Text);
        F->Invalidate();
        Felder.push_back(F);
    }
    Main()->AcFelderPfeil->trigger();
    const std::vector<QPoint> Ink = InkOf(Felder[0]);
    const std::vector<QPoint> Plain = InkOf(Felder[1]);
    ASSERT_GT(Plain.size(), 50u);
    EXPECT_NEAR(double(Ink.size()), double(Plain.size()), 0.1 * double(Plain.size()));
    EXPECT_TRUE(ClickOnInkSelects(Felder[0], Ink));

    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(QStringLiteral("Firma.kvl")));
    ASSERT_NE(VarListe().Find(QStringLiteral("Firma")), nullptr);

    const QString Pdf = Root + "firma.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "firma");
    ASSERT_FALSE(Seite.isNull());
    const TGPRectF L = LabelRect(0);
    const int32_t MitVariable = InkColumns(Seite, TGPRectF{L.X, L.Y, L.Width, 185});
    const int32_t Fest = InkColumns(Seite, TGPRectF{L.X, L.Y + 185, L.Width, 185});
    EXPECT_GT(Fest, 50);
    EXPECT_NEAR(MitVariable, Fest, Fest / 10 + 2);
}

} // namespace VarVerwaltungMainTest
