// Nutrition icons in the main window: drawn with the canvas over the layout's master data, seen,
// selected, saved, reopened with the same bytes and printed.
#include "DrawnFieldSupport.h"

#include "document/EditHelper.h"
#include "document/QorLayout.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "platform/print/SystemPrinters.h"

namespace NWKTonneMainTest {

namespace {

bool SheetA4Halves(const TEtikettenBlatt& B)
{
    return B.FEtikett1->FSpalten == 1 && B.FEtikett1->FReihen == 2 && B.FEtikett1->FBreite == 2100;
}

// the default icon fill runs from cornsilk to sandy brown
bool IsIconFill(QRgb C)
{
    return qRed(C) > 230 && qGreen(C) > 150 && qBlue(C) > 80 && qBlue(C) < 225 && qRed(C) - qBlue(C) > 25;
}

class NWKTonneFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TFeldNWKTonne*> Tonnen() const { return FieldsOf<TFeldNWKTonne>(); }

    static void FillMasterData()
    {
        const std::pair<TNWKAngabenArt, double> Mengen[] = {
            {nwkEnergie, 1500}, {nwkFett, 12}, {nwkFettGesFS, 3}, {nwkZucker, 20}, {nwkSalz, 1.2}};
        for (const auto& [Art, Menge] : Mengen)
            NWKInfos->AngabenListe().FindArt(Art)->SetMenge100(Menge);
        NWKInfos->SetPortion(30);
    }
};

} // namespace

TEST_F(NWKTonneFixture, DrawnIconsShowSelectSaveReopenAndPrint)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    ASSERT_TRUE(Main()->AcFelderNWKTonnen->isVisible());
    EXPECT_EQ(Main()->AcFelderNWKTonnen->text(), QStringLiteral("Neue NWK-&Tönnchen"));
    FillMasterData();
    Main()->AcFelderNWKTonnen->trigger();
    Drag(100, 100, 900, 700);
    auto* Feld = dynamic_cast<TFeldNWKTonne*>(EditHelper->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_EQ(Feld->TönDarstArt(), tdaEnergie2);
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_GT(InkOf(Feld, IsIconFill).size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    Grab(Canvas(), "nwk-tonnen");

    const QString Datei = LayoutFolder + "Toennchen.kvl";
    SaveAs(Datei);
    const QByteArray Vorher = FieldSection();
    Stop();
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(Tonnen().size(), 1u);
    EXPECT_EQ(FieldSection(), Vorher);
    Feld = Tonnen().front();
    EXPECT_EQ(NWKInfos->AngabenListe().FindArt(nwkSalz)->Menge100(), 1.2);

    const QString Pdf = Root + "tonnen.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "tonnen", false).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, "nwk-tonnen-druck");
    // the icons stand where the field lies in the first label: its upper left quarter
    int64_t Links = 0, Rechts = 0;
    for (int Y = 0; Y < Seite.height() / 2; ++Y)
        for (int X = 0; X < Seite.width(); ++X)
            (X < Seite.width() / 2 ? Links : Rechts) += IsIconFill(Seite.pixel(X, Y));
    EXPECT_GT(Links, 1000);
    EXPECT_EQ(Rechts, 0);
}

} // namespace NWKTonneMainTest
