// Nutrition icons in the main window: drawn with the canvas over the layout's master data, seen,
// selected, saved, reopened with the same bytes and printed.
#include "DrawnFieldSupport.h"
#include "ImageDifference.h"
#include "LabelAsPrinted.h"

#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "controls/MyTabCtrls.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/CustomInput.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/NWKTeilSchrift.h"
#include "nutrition/ui/Qor_FeldNWKTonneDlg.h"
#include "nutrition/ui/Qor_Frame_NWKTonInhalte.h"
#include "nutrition/ui/Qor_Frame_NWKTonnen.h"
#include "nutrition/ui/Qor_NWK_InfoFrm.h"
#include "properties/Frame_DlgButtons.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/print/SystemPrinters.h"
#include "printing/QorPainter.h"

#include <QtCore/QProcess>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableWidget>

namespace NWKTonneMainTest {

namespace {

using DrawnFieldSupport::ClickLater;
using DrawnFieldSupport::TModalSteps;

// Picks the sheet by its measures rather than by a name: one column, two rows and a width of 2100
// tenths of a millimetre, which is the 210 mm of A4. ShowSheet takes it as its search condition.
bool SheetA4Halves(const TEtikettenBlatt& B)
{
    return B.FEtikett1->FSpalten == 1 && B.FEtikett1->FReihen == 2 && B.FEtikett1->FBreite == 2100;
}

// the default icon fill runs from cornsilk to sandy brown
bool IsIconFill(QRgb C)
{
    // Cornsilk (255, 248, 220) passes with a red-blue gap of 35, sandy brown (244, 164, 96) with
    // one of 148. White paper fails because its blue of 255 is not below 225, and a neutral grey
    // fails because its gap is 0.
    return qRed(C) > 230 && qGreen(C) > 150 && qBlue(C) > 80 && qBlue(C) < 225 && qRed(C) - qBlue(C) > 25;
}

// Holds the road that the tests share: fill in the master data, draw, save, restart and compare
// the print with the painted label. The tests keep that order because a field drawn without values
// brings up a question first.
class NWKTonneFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    std::vector<TFeldNWKTonne*> Tonnen() const { return FieldsOf<TFeldNWKTonne>(); }

    // "Verwaltung" -> "Nährwertkennzeichnung ...": the editor takes the amounts per 100 g and the
    // portion and is confirmed.
    static std::deque<TModalSteps::TStep> EditorSteps(std::vector<std::pair<TNWKAngabenArt, QString>> Mengen,
                                                      const QString& Portion)
    {
        // The step runs only after this function has returned, so the amounts and the portion are
        // captured by value. It answers false as long as the widget is not the exposed editor, and
        // true once everything is typed.
        return {[Mengen, Portion](QWidget* M) {
            auto* F = dynamic_cast<TFrmNWK_Info*>(M);
            if (!F || !QTest::qWaitForWindowExposed(M))
                return false;
            // Selecting the old content first makes the typed keys replace it instead of adding to
            // it.
            const auto Type = [](TFloatInput* Input, const QString& Text) {
                Input->SetFocus();
                Input->SelectAll();
                QTest::keyClicks(Input->Edit(), Text);
            };
            for (const auto& [Art, Menge] : Mengen) {
                // The row is found by the kind of its entry, so the order of the grid does not
                // matter. The check that follows makes sure the editor really moved to that entry
                // before its amount is typed.
                for (int R = 0; R < F->SGAngaben->rowCount(); ++R)
                    if (GridAngabe(F->SGAngaben, R)->AngabenArt() == Art)
                        F->SGAngaben->setCurrentCell(R, 0);
                EXPECT_EQ(F->Angabe()->AngabenArt(), Art);
                Type(F->FIMenge100, Menge);
            }
            // An empty portion leaves the input as it stands, which is how a caller enters amounts
            // alone.
            if (!Portion.isEmpty())
                Type(F->FIPortion, Portion);
            Grab(F, "nwk-editor");
            ClickLater(F->BtnUebernehmen);
            return true;
        }};
    }

    // Must stay void, because a failed ASSERT returns without a value. Such a failure leaves this
    // method only, and the calling test carries on.
    void EnterMasterData()
    {
        ASSERT_TRUE(Main()->MIVerwaltung->actions().contains(Main()->MIVerwNWKInfos));
        ASSERT_TRUE(Main()->MIVerwNWKInfos->isVisible());
        EXPECT_EQ(Main()->MIVerwNWKInfos->text(), QStringLiteral("Nährwertkennzeichnung ..."));
        // The steps have to exist before the menu entry is triggered, since the editor is modal
        // and trigger() comes back only when it is closed. The salt is typed with a decimal comma,
        // "1,2", and has to arrive as 1.2.
        TModalSteps Editor(EditorSteps({{nwkEnergie, "1500"},
                                        {nwkFett, "12"},
                                        {nwkFettGesFS, "3"},
                                        {nwkZucker, "20"},
                                        {nwkSalz, "1,2"}},
                                       "30"));
        // With the flag cleared here, a changed document after the editor can only be the editor's
        // doing.
        TQorDocument::Current().SetGeaendert(false);
        Main()->MIVerwNWKInfos->trigger();
        EXPECT_TRUE(Editor.Done());
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
        EXPECT_EQ(NWKInfos->AngabenListe().FindArt(nwkSalz)->Menge100(), 1.2);
        EXPECT_EQ(NWKInfos->Portion(), 30);
    }

    // Label K of the open layout painted as a print run paints it, one pixel per tenth of a millimetre.
    QImage PaintedLabel(int32_t K, const TGPRectF& Rect) const
    {
        const TEtikettenBlatt& Blatt = *GetLayout()->FEtikettenBlatt;
        // K counts from zero along the rows, while columns and rows count from one. With a single
        // column, K = 1 gives column 1 % 1 + 1 = 1 and row 1 / 1 + 1 = 2, the lower half of the
        // sheet.
        const int32_t Spalten = Blatt.FEtikett1->FSpalten;
        return LabelAsPrinted(GetLayout()->GetLayoutEtikett1(), Blatt, K % Spalten + 1, K / Spalten + 1, Rect,
                              QSize(int(Rect.Width), int(Rect.Height)))
            .convertToFormat(QImage::Format_ARGB32);
    }

    // Saved under Name, the program restarted with that file: the same field bytes come back.
    void SaveAndReopen(const QString& Name)
    {
        // Stopping the program ends the life of its fields, so callers fetch them again from
        // Tonnen() instead of using pointers taken before.
        const QString Datei = LayoutFolder + Name;
        SaveAs(Datei);
        const QByteArray Vorher = FieldSection();
        Stop();
        // Start takes ownership of the printers, so each start is given an object of its own.
        Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        ASSERT_TRUE(Main()->FStartOpened);
        EXPECT_EQ(FieldSection(), Vorher);
    }

    // Printed into a PDF, its texts as text, and rasterised: the icon fill lies only where the field lies in the first
    // label, and the label equals the label painted into an image.
    void ExpectPrintedAsPainted(const QString& Name, const TFeldBasis* Feld)
    {
        const QString Pdf = Root + Name + ".pdf";
        ASSERT_TRUE(PrintToPdf(Pdf));
        // the icons' texts are text of the file
        QProcess Text;
        Text.start(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
        // Also false if pdftotext cannot be started, so the tool has to be installed for this
        // test.
        ASSERT_TRUE(Text.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(Text.readAllStandardOutput()).contains(QStringLiteral("Energie")));
        const QImage Seite = Rasterise(Pdf, Root + Name, false).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(Seite.isNull());
        Grab(Seite, "nwk-" + Name + "-druck");
        const TGPRectF L = LabelRect(0);
        // The field's position counts from the corner of its label, hence the label's origin is
        // added. Ten pixels on each side, a millimetre, leave room for the edges: with the label
        // at 0, a field at 100 is searched from 90.
        const QRect Ort = QRect(int(L.X + Feld->PosX()), int(L.Y + Feld->PosY()), int(Feld->Width()),
                                int(Feld->Height()))
                              .adjusted(-10, -10, 10, 10);
        // The whole page is counted, not just the first label, so icon fill that strays into the
        // second half of the sheet shows up as Aussen.
        int64_t Innen = 0, Aussen = 0;
        for (int Y = 0; Y < Seite.height(); ++Y)
            for (int X = 0; X < Seite.width(); ++X)
                if (IsIconFill(Seite.pixel(X, Y)))
                    ++(Ort.contains(X, Y) ? Innen : Aussen);
        EXPECT_GT(Innen, 1000);
        EXPECT_EQ(Aussen, 0);

        // the printed label equals the label painted into an image: its ink within a pixel, its colours
        // apart from a few edge pixels
        const TGPRectF Rect = LabelRect(0);
        const QImage Gemalt = PaintedLabel(0, Rect);
        // Cut out at the label's corner in the size of the painted image, so that one X and Y mean
        // the same spot in both.
        const QImage Gedruckt = Seite.copy(QRect(int(Rect.X), int(Rect.Y), Gemalt.width(), Gemalt.height()));
        Grab(Gemalt, "nwk-" + Name + "-gemalt");
        const TInkComparison Tinte = CompareInk(Gedruckt, Gemalt);
        // The lower bound comes first because two empty pictures would agree perfectly. The astray
        // ink may then reach one per cent: 50 pixels out of 5000.
        EXPECT_GT(Tinte.Ink, 2000);
        EXPECT_LE(Tinte.Astray, Tinte.Ink / 100);
        // The limit for Anders grows with the sides of the label, not with its area, since edges
        // are what may differ. An image of 2000 by 1000 pixels has to stay below 15000.
        int64_t Anders = 0, Fuellung = 0;
        for (int Y = 0; Y < Gemalt.height(); ++Y)
            for (int X = 0; X < Gemalt.width(); ++X) {
                const QRgb A = Gedruckt.pixel(X, Y), B = Gemalt.pixel(X, Y);
                // A pixel counts once, by its largest channel difference. 200 against 130 differs
                // by 70 and counts, 200 against 140 differs by 60 and does not.
                Anders += std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                                    std::abs(qBlue(A) - qBlue(B))}) > 64;
                Fuellung += IsIconFill(B);
            }
        EXPECT_GT(Fuellung, 1000);
        // the icon texts print as text, whose edges the viewer's font rasteriser shades its own way
        EXPECT_LT(Anders, (Gemalt.width() + Gemalt.height()) * 5) << Anders;
    }
};

} // namespace

// Takes the field as its dialog proposes it, without a script, so the expected kind tdaEnergie2 is
// the default for a new field.
TEST_F(NWKTonneFixture, DrawnIconsShowSelectSaveReopenAndPrint)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    ASSERT_TRUE(Main()->AcFelderNWKTonnen->isVisible());
    EXPECT_EQ(Main()->AcFelderNWKTonnen->text(), QStringLiteral("Neue NWK-&Tönnchen"));
    EnterMasterData();
    Main()->AcFelderNWKTonnen->trigger();
    Drag(100, 100, 900, 700);
    auto* Feld = dynamic_cast<TFeldNWKTonne*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    // With the master data filled in, the main window has nothing to ask; only the field's own
    // dialog may appear.
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    EXPECT_EQ(FieldDialogs, QStringList{QStringLiteral("DlgFeldNWKTonne")});
    EXPECT_EQ(Feld->TönDarstArt(), tdaEnergie2);
    // The same points serve for the click below, so there must be enough of them before the
    // selection is tried.
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_GT(InkOf(Feld, IsIconFill).size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    Grab(Canvas(), "nwk-tonnen");

    SaveAndReopen("Toennchen.kvl");
    ASSERT_EQ(Tonnen().size(), 1u);
    // The earlier pointer belonged to the program before the restart.
    Feld = Tonnen().front();
    EXPECT_EQ(NWKInfos->AngabenListe().FindArt(nwkSalz)->Menge100(), 1.2);

    ExpectPrintedAsPainted("tonnen", Feld);
}

TEST_F(NWKTonneFixture, TheDialogGivesFiveCircledIconsAsOneStepThatSavesAndPrints)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    EnterMasterData();
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user.
    // The signal is therefore sent by hand, so that handlers connected to it run.
    const auto Choose = [](TMyComboBox* Box, const QString& Text) {
        const int I = Box->Items().IndexOf(Text);
        ASSERT_GE(I, 0) << Text.toStdString();
        Box->setCurrentIndex(I);
        Q_EMIT Box->activated(I);
    };
    QStringList Opened;
    // The hook below reads this variable at each call, so a new script can be set between dialogs
    // without replacing the hook.
    std::function<void(TDlgFeldNWKTonne*)> Script;
    // RunModal belongs to the class and serves all field dialogs. The replacement refers to locals
    // of this test, so the old one must be put back before they go out of scope.
    const auto OldRun = TFeldDlgBasis::RunModal;
    TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
        Opened << Form->objectName();
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
        if (auto* D = dynamic_cast<TDlgFeldNWKTonne*>(Form); D && Script)
            Script(D);
        // A script that presses no button leaves the dialog open. It is then closed with mrDlgNo,
        // so the caller gets an answer.
        if (Form->isVisible())
            Form->SetModalResult(mrDlgNo);
        return Form->ModalResult();
    };
    Script = [&](TDlgFeldNWKTonne* D) {
        EXPECT_EQ(D->PageControl1->ActivePageIndex(), TDlgFeldNWKTonne::TSTonne);
        Choose(D->FraNWKTonnen->CBDarstArt, QStringLiteral("5 Tönnchen (Big 5)"));
        D->PageControl1->SetActivePageIndex(TDlgFeldNWKTonne::TSInhalte);
        TFraNWKTonInhalte* Inhalte = D->FraNWKTonInhalte;
        Choose(Inhalte->CBProzForm, QStringLiteral("Kreis"));
        TFloatInput* Groesse = Inhalte->ProzSchrift->FIGroesse;
        Groesse->SetFocus();
        Groesse->SelectAll();
        QTest::keyClicks(Groesse->Edit(), "10");
        QTest::keyClick(Groesse->Edit(), Qt::Key_Return);
        // Each page is turned up and its pending events handled before the picture is taken,
        // otherwise the picture could show a page not yet painted.
        for (int32_t I = 0; I < D->PageControl1->PageCount(); ++I) {
            D->PageControl1->SetActivePageIndex(I);
            QApplication::processEvents();
            Grab(D, QStringLiteral("nwk-tonnen-dialog-%1").arg(I));
        }
        D->FraDlgButtons->BtnUebernehmen->click();
    };
    TUndoRedo* Undo = GetUndoRedo();
    // Both the count to compare with and the index of the next step: with 3 steps before, the new
    // one makes 4 and stands at index 3.
    const int32_t Schritte = Undo->UndoCount();
    Main()->AcFelderNWKTonnen->trigger();
    Drag(100, 100, 1500, 700);
    ASSERT_EQ(Opened, QStringList{QStringLiteral("DlgFeldNWKTonne")});
    ASSERT_EQ(Tonnen().size(), 1u);
    TFeldNWKTonne* Feld = Tonnen().front();
    EXPECT_EQ(Feld->TönDarstArt(), tdaGruppe5);
    EXPECT_EQ(Feld->ProzForm(), tpfKreis);
    EXPECT_EQ(Feld->ProzFont()->Size(), 10.0f);
    EXPECT_FALSE(Feld->IstNeu());
    ASSERT_EQ(Undo->UndoCount(), Schritte + 1);
    EXPECT_EQ(Undo->UndoItem(Schritte)->FText, QStringLiteral("neu"));
    EXPECT_EQ(Feld->Icons().size(), 5u);
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 500u);
    EXPECT_GT(InkOf(Feld, IsIconFill).size(), 300u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    Grab(Canvas(), "nwk-tonnen-big5");

    // "&Eigenschaften" offers the ten pages and opens the chosen one
    Main()->PMFeldPopup();
    QStringList Seiten;
    for (QAction* Item : Main()->PMFeldEigenschaften->actions())
        Seiten << Item->text();
    EXPECT_TRUE(Seiten.contains(QStringLiteral("Zus. Texte"))) << Seiten.join('|').toStdString();
    int32_t Seite = -1;
    // Only notes the page and presses nothing, so the hook closes the dialog with mrDlgNo and the
    // number of undo steps must stay as it was.
    Script = [&](TDlgFeldNWKTonne* D) { Seite = D->PageControl1->ActivePageIndex(); };
    for (QAction* Item : Main()->PMFeldEigenschaften->actions())
        if (Item->text() == QStringLiteral("Zus. Texte"))
            Item->trigger();
    EXPECT_EQ(Seite, int32_t(TDlgFeldNWKTonne::TSZusTexte));
    EXPECT_EQ(Undo->UndoCount(), Schritte + 1);

    // a new field discarded in its dialog is gone
    Script = [](TDlgFeldNWKTonne* D) { D->FraDlgButtons->BtnVerwerfen->click(); };
    Main()->AcFelderNWKTonnen->trigger();
    Drag(100, 1600, 900, 2200);
    // The list is not cleared in between: one dialog for the new field, one for its properties,
    // one for the discarded field.
    EXPECT_EQ(Opened.size(), 3);
    EXPECT_EQ(Tonnen().size(), 1u);
    TFeldDlgBasis::RunModal = OldRun;

    SaveAndReopen("Big5.kvl");
    ASSERT_EQ(Tonnen().size(), 1u);
    EXPECT_EQ(Tonnen().front()->ProzForm(), tpfKreis);
    ExpectPrintedAsPainted("big5", Tonnen().front());
}

// The dialog changes the field to five icons after it was drawn for less, so the size from the
// drag cannot hold and the field has to grow when it is confirmed.
TEST_F(NWKTonneFixture, AFieldDrawnTooSmallForItsIconsTakesTheSizeTheyNeed)
{
    WriteOptions(false, false);
    Start({}, 0);
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    EnterMasterData();
    const auto OldRun = TFeldDlgBasis::RunModal;
    // Returns a value, so it can use EXPECT but not ASSERT, which needs a void function.
    TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
        if (auto* D = dynamic_cast<TDlgFeldNWKTonne*>(Form)) {
            TMyComboBox* Art = D->FraNWKTonnen->CBDarstArt;
            const int I = Art->Items().IndexOf(QStringLiteral("5 Tönnchen (Big 5)"));
            EXPECT_GE(I, 0);
            Art->setCurrentIndex(I);
            Q_EMIT Art->activated(I);
        }
        Form->FraDlgButtons->BtnUebernehmen->click();
        return Form->ModalResult();
    };
    TUndoRedo* Undo = GetUndoRedo();
    const int32_t Schritte = Undo->UndoCount();
    Main()->AcFelderNWKTonnen->trigger();
    // 200 by 150 units, that is 20 by 15 mm for five icons side by side.
    Drag(100, 100, 300, 250);
    TFeldDlgBasis::RunModal = OldRun;
    ASSERT_EQ(Tonnen().size(), 1u);
    TFeldNWKTonne* Feld = Tonnen().front();
    EXPECT_EQ(Feld->TönDarstArt(), tdaGruppe5);
    ASSERT_EQ(Feld->Icons().size(), 5u);
    // Five icons and their texts stand whole inside the field.
    const float Breite = Feld->Width(), Hoehe = Feld->Height();
    EXPECT_GE(Breite, Feld->Block().Width);
    EXPECT_GE(Hoehe, Feld->Block().Height);
    EXPECT_GE(Breite, 5 * Feld->TönBreite());
    const TGPRectF Raum = Feld->RelRect();
    // The icons are measured against RelRect, the field's own frame, so its place on the label
    // plays no part.
    for (const TGPRectF& R : Feld->Icons()) {
        EXPECT_GE(R.X, Raum.X);
        EXPECT_LE(R.X + R.Width, Raum.X + Raum.Width);
        EXPECT_LE(R.Y + R.Height, Raum.Y + Raum.Height);
    }
    EXPECT_GT(InkOf(Feld, IsIconFill).size(), 300u);
    Grab(Canvas(), "nwk-tonnen-klein");

    // Creation is one undo step that comes back at the size the icons need.
    ASSERT_EQ(Undo->UndoCount(), Schritte + 1);
    // Undo takes the field away, so from here on the test uses the saved width and height and
    // fetches the field anew after the redo.
    Main()->AcEditUndo->trigger();
    EXPECT_TRUE(Tonnen().empty());
    Main()->AcEditRedo->trigger();
    ASSERT_EQ(Tonnen().size(), 1u);
    EXPECT_EQ(Tonnen().front()->Width(), Breite);
    EXPECT_EQ(Tonnen().front()->Height(), Hoehe);
    TQorDocument::Current().SetGeaendert(false);
}

TEST_F(NWKTonneFixture, ANewFieldWithoutValuesAsksForThemFirst)
{
    WriteOptions(false, false);
    Start({}, 0);
    ASSERT_NE(ShowSheet(SheetA4Halves, 100), nullptr);
    // The question depends on missing values, so this test leaves out EnterMasterData and first
    // makes sure the energy is still 0.
    ASSERT_EQ(NWKInfos->AngEnergie()->Menge100(), 0);
    // "Nein": the field is drawn without the editor
    QStringList Gefragt;
    // The hook stays in place for the whole test and writes into Gefragt by reference, so clearing
    // the list later is enough to start a new count.
    Main()->SetDialogHook([&](const QString& Name, const QStringList&) {
        Gefragt << Name;
        return 1;
    });
    Main()->AcFelderNWKTonnen->trigger();
    Drag(100, 100, 900, 700);
    EXPECT_EQ(Gefragt, QStringList{"DlgNWKOhneWerte"});
    EXPECT_EQ(TFrmNWK_Info::Instance(), nullptr);
    ASSERT_EQ(Tonnen().size(), 1u);
    EXPECT_FALSE(Tonnen().front()->IstNeu());
    // a confirmed editor shows its values in the fields already drawn
    const std::vector<QPoint> Vorher = InkOf(Tonnen().front());
    // Only the energy is entered and the portion left alone. Nothing here asks for a repaint, so
    // confirming the editor has to bring the new values into the drawn field by itself.
    TModalSteps Neu(EditorSteps({{nwkEnergie, "1500"}}, {}));
    Main()->MIVerwNWKInfos->trigger();
    EXPECT_TRUE(Neu.Done());
    EXPECT_NE(InkOf(Tonnen().front()), Vorher);
    // with values the next field is drawn without the question
    Gefragt.clear();
    Main()->AcFelderNWKTonnen->trigger();
    // Starts at 1100, to the right of the first field, whose drag ended at 900, so the two do not
    // overlap.
    Drag(1100, 100, 1900, 700);
    EXPECT_EQ(Tonnen().size(), 2u);
    EXPECT_TRUE(Gefragt.isEmpty());
    TQorDocument::Current().SetGeaendert(false);
}

} // namespace NWKTonneMainTest
