// Nutrition tables in the main window: drawn with the canvas over the layout's master data, a
// saved two-language table reopened, seen, selected, copied, undone, saved again and printed;
// the table's dialog opened on a page and its change painted and undone.
#include "DrawnFieldSupport.h"

#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/DataComboBox.h"
#include "nutrition/NWKSprachen.h"
#include "nutrition/ui/NWKFrameParts.h"
#include "nutrition/ui/Qor_FeldNWKTabelleDlg.h"
#include "nutrition/ui/Qor_Frame_NWKSprachen.h"
#include "nutrition/ui/Qor_Frame_NWKTabelle.h"
#include "nutrition/ui/Qor_Frame_NWKUmrahmung.h"
#include "nutrition/ui/Qor_Frame_NWKVitUndMin.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/SystemPrinters.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QFileInfo>

namespace NWKTabelleMainTest {

namespace {

// Picks the sheet on which the first label takes one column and two rows at a width of 2100 tenths
// of a millimetre, the 210 mm of an A4 page.
bool SheetA4Halves(const TEtikettenBlatt& B)
{
    return B.FEtikett1->FSpalten == 1 && B.FEtikett1->FReihen == 2 && B.FEtikett1->FBreite == 2100;
}

// Picks an item as the user does.
void Choose(TDataComboBox* Box, int Index)
{
    // Callers pass the result of a lookup, which is negative when the entry is missing. The
    // assertion then leaves this helper with the box untouched, but the calling test runs on.
    ASSERT_GE(Index, 0);
    Box->setCurrentIndex(Index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so handlers
    // tied to it need the signal sent by hand.
    Q_EMIT Box->activated(Index);
}

// Each channel may be off by at most 11, so red passes from 207 to 229. Pixels blended with a
// white ground at an edge mostly fall outside.
bool IsGold(QRgb C)
{
    return std::abs(qRed(C) - 0xDA) < 12 && std::abs(qGreen(C) - 0xA5) < 12 && std::abs(qBlue(C) - 0x20) < 12;
}

class NWKFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // Searches anew on each call. Tests call it again after an undo or a restart instead of
    // trusting a pointer they took before.
    std::vector<TFeldNWKTabelle*> Tabellen() const
    {
        return FieldsOf<TFeldNWKTabelle>();
    }

    // Brings label 1 into a known window size and zoom, then lets pending events run so that the
    // canvas is laid out and painted before its pixels are read.
    void ShowLabel1()
    {
        Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
        Main()->resize(1400, 1000);
        Main()->MIZoomClick(100);
        QApplication::processEvents();
    }

    // A modal run of the table's dialog, shown: Seite takes the page it opens on, Script acts and
    // gives the result; any other dialog is closed.
    static std::function<int32_t(TFeldDlgBasis*)> TableDialog(int32_t& Seite,
                                                              std::function<int32_t(TDlgFeldNWKTabelle*)> Script)
    {
        // Seite is held by reference and must outlive the installed hook, while Script is copied
        // into it.
        return [&Seite, Script](TFeldDlgBasis* Form) {
            auto* D = dynamic_cast<TDlgFeldNWKTabelle*>(Form);
            if (!D)
                return 2;
            // The hook stands in for the modal loop, so it has to show the dialog itself. The wait
            // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
            D->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
            // Read before Script runs, since a script may turn to other pages.
            Seite = D->PageControl1->ActivePageIndex();
            return Script(D);
        };
    }

    // Label 1 shown: the field's ink there, and a click on it selects it.
    void SeenAndSelected(TFeldNWKTabelle* Feld, const QString& Name)
    {
        ShowLabel1();
        const std::vector<QPoint> Ink = InkOf(Feld);
        // The click needs a point on the ink, so too little ink ends the helper here.
        ASSERT_GT(Ink.size(), 500u);
        EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
        Grab(Canvas(), Name);
    }

    // Saved as Datei and opened in a new start: the same field section; its one table.
    TFeldNWKTabelle* SavedAndReopened(const QString& Datei, const QString& Docs)
    {
        // Taken before the restart, as the reopened layout is compared with it. Tables found
        // before Stop belong to the ended start, so callers go on with the returned one.
        const QByteArray Vorher = FieldSection();
        SaveAs(Datei);
        Stop();
        Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
        EXPECT_TRUE(Main()->FStartOpened);
        EXPECT_EQ(FieldSection(), Vorher);
        // Null stands for no table as well as for several, so callers assert on the result before
        // using it.
        return Tabellen().size() == 1 ? Tabellen().front() : nullptr;
    }

    // Writes into the shared NWKInfos, so it has to follow Start, and it comes before the table is
    // made. Of the nine amounts, seven become table rows, vitamin C the one vitamin and calcium
    // the one mineral that the tests count.
    static void FillMasterData()
    {
        const std::pair<TNWKAngabenArt, double> Mengen[] = {
            {nwkEnergie, 1500}, {nwkFett, 12},  {nwkFettGesFS, 4}, {nwkKohlenhydrate, 50}, {nwkZucker, 20},
            {nwkEiweiss, 8},    {nwkSalz, 1.2}, {nwkVitaminC, 40}, {nwkCalcium, 400}};
        for (const auto& [Art, Menge] : Mengen)
            NWKInfos->AngabenListe().FindArt(Art)->SetMenge100(Menge);
    }
};

} // namespace

TEST_F(NWKFixture, ADrawnTableShowsTheMasterDataAndIsSelectedCopiedAndUndone)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    ASSERT_TRUE(Main()->AcFelderNWKTabelle->isVisible());
    EXPECT_EQ(Main()->AcFelderNWKTabelle->text(), QStringLiteral("Neue &NWK-Tabelle"));
    FillMasterData();
    Main()->AcFelderNWKTabelle->trigger();
    Drag(100, 100, 900, 1300);
    auto* Feld = dynamic_cast<TFeldNWKTabelle*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_EQ(FieldDialogs, QStringList{QStringLiteral("DlgFeldNWKTabelle")});
    // The drag runs from 100 to 900 across, hence 800, with 20 allowed either way.
    EXPECT_NEAR(Feld->Width(), 800, 20);
    EXPECT_EQ(Feld->TabZeilen().Count(), 7);
    EXPECT_EQ(Feld->Vitamine().Count(), 1);
    EXPECT_EQ(Feld->SpracheA(), NWKStdSprache);
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 500u);
    // The plain ink count says nothing about colour, so the gold parts are counted on their own.
    EXPECT_GT(InkOf(Feld, IsGold).size(), 500u);
    // Also leaves the table selected, which the copy below relies on.
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    Grab(Canvas(), "nwk-gezeichnet");

    Main()->AcEditCopy->trigger();
    Main()->AcEditPaste->trigger();
    ASSERT_EQ(Tabellen().size(), 2u);
    EXPECT_EQ(Tabellen()[1]->TabZeilen().Count(), 7);
    // Steps are taken back in reverse: the first undo removes the pasted table, the second the
    // drawn one, so the count goes from 2 to 1 to 0.
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(Tabellen().size(), 1u);
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(Tabellen().size(), 0u);
}

TEST_F(NWKFixture, TheDialogOpensOnTheOutlinePageAndItsOutlineIsPaintedAndUndone)
{
    WriteOptions(false, false);
    Start({});
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    FillMasterData();
    Main()->AcFelderNWKTabelle->trigger();
    Drag(100, 100, 900, 1300);
    auto* Feld = dynamic_cast<TFeldNWKTabelle*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    ASSERT_FALSE(Feld->UmrahmungZeigen());
    // Counted while the outline is still off, as the base for the comparison after the dialog.
    const size_t Vorher = InkOf(Feld).size();

    // RunModal is static and outlives the test, while the script refers to local variables. The
    // former hook is therefore kept and put back as soon as the dialog has run.
    const auto Alt = TFeldDlgBasis::RunModal;
    // No page has the index -1, so the check on Seite fails if the dialog never opened.
    int32_t Seite = -1;
    TFeldDlgBasis::RunModal = TableDialog(Seite, [&](TDlgFeldNWKTabelle* D) {
        D->FraNWKUmrahmung->CPUmrahmung->SetChecked(true);
        QApplication::processEvents();
        Grab(D, "nwk-dialog-umrahmung");
        D->hide();
        // With this result the dialog's change reaches the field, as the checks after the run
        // show.
        return 6;
    });
    Main()->EditFeldKind(ftNWKTabelle, TDlgFeldNWKTabelle::TSUmrahmung);
    TFeldDlgBasis::RunModal = Alt;
    EXPECT_EQ(Seite, int32_t(TDlgFeldNWKTabelle::TSUmrahmung));
    // The edit changes the same field object in place. After the undo the table is looked up again
    // instead.
    ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), Feld);
    EXPECT_TRUE(Feld->UmrahmungZeigen());
    EXPECT_GT(InkOf(Feld).size(), Vorher);
    Grab(Canvas(), "nwk-umrahmt");

    Main()->AcEditUndo->trigger();
    ASSERT_EQ(Tabellen().size(), 1u);
    EXPECT_FALSE(Tabellen().front()->UmrahmungZeigen());
}

TEST_F(NWKFixture, ASavedTwoLanguageTableOpensPaintsAndPrintsAsPainted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    FillMasterData();
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    Main()->SetAktBereich(Bereich);
    // Built in code without the dialog. Positions count from the layout's origin, so the offsets
    // 100 and 50 are added to the corner of the label's paint area.
    auto* Neu =
        new TFeldNWKTabelle(Bereich, nullptr, Bereich->PaintRect().X + 100, Bereich->PaintRect().Y + 50);
    Neu->SetWidth(900);
    Neu->SetHeight(1300);
    Neu->SetSpracheB(NWKSprachen->FindSprache(nwkEnglisch));
    // Follows the choice of the second language, so that the rows carry both names, such as
    // "Energie / energy".
    Neu->UpdateSprachen();
    dynamic_cast<TLayoutSeite*>(Bereich->Seite())->Layers()->AktLayer()->AddFeld(Neu);
    const QString Datei = LayoutFolder + "Naehrwerte.kvl";
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    // Only with this variable set is the saved layout also left in the named folder. QFile::copy
    // does not replace a file that is already there.
    if (const QByteArray Dir = qgetenv("QOR_ROAD_GRABS"); !Dir.isEmpty())
        QFile::copy(Datei, QString::fromLocal8Bit(Dir) + QStringLiteral("/Naehrwerte.kvl"));
    Stop();

    // the master data come back from the file: a new start begins without them
    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    ASSERT_EQ(Tabellen().size(), 1u);
    TFeldNWKTabelle* Feld = Tabellen().front();
    EXPECT_EQ(Feld->SpracheB()->Sprache(), nwkEnglisch);
    ASSERT_EQ(Feld->TabZeilen().Count(), 7);
    EXPECT_EQ(Feld->TabZeilen().Zeile(0)->Text(), QStringLiteral("Energie / energy"));
    EXPECT_EQ(Feld->Minerale().Count(), 1);
    SeenAndSelected(Feld, "nwk-geoeffnet");
    Feld = SavedAndReopened(LayoutFolder + "Kopie.kvl", Docs);
    ASSERT_NE(Feld, nullptr);

    ASSERT_EQ(GlobalPrinter()->PrinterName(), QStringLiteral("PDF-Datei"));
    const QString Pdf = Root + "nwk.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    // the cells, headings and notes are text of the page
    QProcess Text;
    // Needs pdftotext on the search path; the dash sends its text to standard output. If the
    // program cannot be started, the wait returns false and the test ends.
    Text.start(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
    ASSERT_TRUE(Text.waitForFinished(30000));
    // wrapped cells break where the table wraps them: compared without blanks
    const QRegularExpression Leer(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    // Takes its text by value because remove changes the string in place. "Energie / energy"
    // becomes "Energie/energy"; with Unicode properties, no-break spaces go as well.
    const auto Dicht = [&Leer](QString T) { return T.remove(Leer); };
    const QString Gefunden = Dicht(QString::fromUtf8(Text.readAllStandardOutput()));
    // Looks for each text anywhere on the page, so neither order nor position is checked here; the
    // pixel comparison below covers the position.
    for (int32_t I = 0; I < Feld->TabZeilen().Count(); ++I) {
        const TNWKTabZeile* Z = Feld->TabZeilen().Zeile(I);
        EXPECT_TRUE(Gefunden.contains(Dicht(Z->Text()))) << Z->Text().toStdString();
        EXPECT_TRUE(Gefunden.contains(Dicht(Z->W100()))) << Z->W100().toStdString();
    }
    EXPECT_TRUE(Gefunden.contains(QStringLiteral("Nährwerte"))) << Gefunden.toStdString();
    const QImage Seite = Rasterise(Pdf, Root + "nwk", false).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, "nwk-druck");

    // the same label painted into a picture, one pixel per tenth of a millimetre
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    TGPBitmap Bild(int(E.FBreite), int(E.FHoehe), PixelFormat32bppARGB);
    // 254 dots per inch are 10 per millimetre. With the page scale of 0.1 mm, one layout unit
    // falls on one pixel.
    Bild.SetResolution(254, 254);
    {
        // The block ends the graphics object before the bitmap's pixels are read.
        TMyGraphics G(&Bild);
        // A new bitmap is transparent black, which would count as coloured below, so it is first
        // filled with opaque white.
        G.Clear(0xFFFFFFFF);
        G.SetPageUnit(UnitMillimeter);
        G.SetPageScale(0.1f);
        G.FFaktor = 0.1f;
        // Subtracting the paint area's corner turns layout positions into label positions: a table
        // at P.X + 100 is drawn at 100.
        const TGPRectF P = GetLayout()->GetLayoutEtikett1()->PaintRect();
        Feld->DrawTabelle(&G,
                          TGPRectF{Feld->PosX() - P.X, Feld->PosY() - P.Y, Feld->Width(), Feld->Height()});
    }
    const QImage Gemalt = gdip::ImagePixels(Bild).convertToFormat(QImage::Format_ARGB32);
    Grab(Gemalt, "nwk-gemalt");
    // a pixel differs when no pixel of the print within one pixel of it has about its colour
    const auto Nah = [](QRgb A, QRgb B) {
        // The three channel differences are summed. Gold against white gives 37 + 90 + 223 = 350
        // and counts as different, while slight shifts in edge smoothing stay within 150.
        return std::abs(qRed(A) - qRed(B)) + std::abs(qGreen(A) - qGreen(B)) +
                   std::abs(qBlue(A) - qBlue(B)) <=
               150;
    };
    int64_t Anders = 0, Farbig = 0;
    // Leaves out the outermost pixels, so that the neighbourhood of one pixel stays within the
    // label.
    for (int Y = 1; Y + 1 < Gemalt.height(); ++Y)
        for (int X = 1; X + 1 < Gemalt.width(); ++X) {
            const QRgb A = Gemalt.pixel(X, Y);
            Farbig += qGray(A) < 240;
            bool Gleich = false;
            // Label pixel X, Y lies on the page at the left margin plus X and the top margin plus
            // Y, which needs the raster at the same 10 pixels per millimetre. The search stops at
            // the first match.
            for (int DY = -1; DY <= 1 && !Gleich; ++DY)
                for (int DX = -1; DX <= 1 && !Gleich; ++DX)
                    Gleich = Nah(A, Seite.pixel(int(E.FRandLinks) + X + DX, int(E.FRandOben) + Y + DY));
            Anders += !Gleich;
        }
    // Makes sure enough was painted for the ratio to mean something. With 200,200 coloured pixels,
    // at most 1000 may differ.
    EXPECT_GT(Farbig, 200000);
    EXPECT_LT(Anders, Farbig / 200) << Anders << " of " << Farbig;
}

TEST_F(NWKFixture, ATableEditedInTheDialogIsPaintedSavedAndPrintedInTheFirstLabel)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    FillMasterData();
    // The count before drawing is also the index of the next step. Creating the table and editing
    // it in its dialog must add exactly that one step.
    const int32_t Schritte = GetUndoRedo()->UndoCount();

    const auto Alt = TFeldDlgBasis::RunModal;
    int32_t Seite = -1;
    TFeldDlgBasis::RunModal = TableDialog(Seite, [&](TDlgFeldNWKTabelle* D) {
        D->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSSprachen);
        TFraNWKSprachen* S = D->FraNWKSprachen;
        // Found by the language object rather than by its displayed name.
        Choose(S->CBSpracheB, S->CBSpracheB->Items().IndexOfObject(NWKSprachen->FindSprache(nwkEnglisch)));
        Choose(S->CBTrennerB, S->CBTrennerB->Items().IndexOf(QStringLiteral(" / ")));
        D->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSVItUndMin);
        // A real click toggles the box; afterwards the vitamins and minerals are no longer part of
        // the main table, which VMInTab shows below.
        D->FraNWKVitUndMin->CPVMTabExtra->CheckBox()->click();
        D->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSTabelleInfos);
        TDataComboBox* Formen = D->FraNWKTabelle->Rahmen->CBFormType;
        Choose(Formen, Formen->Items().IndexOf(QStringLiteral("Abgerundetes Rechteck")));
        QApplication::processEvents();
        Grab(D, "nwk-dialog-tabelle");
        D->FraDlgButtons->BtnUebernehmen->click();
        // Passes on what the button's own handling set, so the button is tested along with the
        // dialog.
        return D->ModalResult();
    });
    Main()->AcFelderNWKTabelle->trigger();
    // Finishing the drag opens the dialog, so the hook has to stay installed until this call
    // returns.
    Drag(100, 100, 1300, 1400);
    TFeldDlgBasis::RunModal = Alt;
    EXPECT_EQ(Seite, int32_t(TDlgFeldNWKTabelle::TSSpalten));
    ASSERT_EQ(Tabellen().size(), 1u);
    TFeldNWKTabelle* Feld = Tabellen().front();
    ASSERT_EQ(GetUndoRedo()->UndoCount(), Schritte + 1);
    EXPECT_EQ(GetUndoRedo()->UndoItem(Schritte)->FText, QStringLiteral("neu"));
    EXPECT_EQ(Feld->SpracheB(), NWKSprachen->FindSprache(nwkEnglisch));
    EXPECT_EQ(Feld->TrennerB(), QStringLiteral(" / "));
    EXPECT_FALSE(Feld->VMInTab());
    EXPECT_EQ(Feld->TabZeilen().Zeile(0)->Text(), QStringLiteral("Energie / energy"));

    SeenAndSelected(Feld, "nwk-dialog-ansicht");
    Feld = SavedAndReopened(LayoutFolder + "NaehrwerteDialog.kvl", Docs);
    ASSERT_NE(Feld, nullptr);

    const QString Pdf = Root + "nwk-dialog.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Druck = Rasterise(Pdf, Root + "nwk-dialog");
    ASSERT_FALSE(Druck.isNull());
    Grab(Druck, "nwk-dialog-druck");
    int32_t Dunkel = 0, Anders = 0;
    // Fills both counters by reference, so they are checked only after this call.
    Grab(ComparePainted(Druck, Feld, Dunkel, Anders), "nwk-dialog-gemalt");
    EXPECT_GT(Dunkel, 2000);
    // Allows less than one in forty: with 2001 dark pixels the limit is 50, so 49 may differ.
    EXPECT_LT(Anders, Dunkel / 40) << Anders << " of " << Dunkel;
    // The sheet holds two labels, and the table must leave no ink in this one.
    EXPECT_EQ(RoadSupport::InkColumns(Druck, LabelRect(1)), 0);
}

} // namespace NWKTabelleMainTest
