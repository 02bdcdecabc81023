// Body-text fields in the main window: drawn with the canvas, edited as rich text in their
// dialog, seen and selected in the design view, saved, reopened and printed.
#include "DrawnFieldSupport.h"

#include "controls/MyRichEdit.h"
#include "controls/MyTabCtrls.h"
#include "document/UndoRedo.h"
#include "fields/FeldMengenText.h"
#include "graphics/RTFStuff.h"
#include "platform/print/SystemPrinters.h"
#include "properties/DlgResults.h"
#include "properties/FeldMengenTextDlg.h"
#include "properties/Frame_ObjMengentext.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QToolButton>

namespace FeldMengenTextMainTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;

// Lets a test work inside the body-text dialog: drawing a field opens it, and the test's Script
// acts on it while it is shown.
class MengenTextFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // After Start: the body-text dialog runs Script, then closes as "Verwerfen" would.
    void RunDialogs()
    {
        // Script is looked up when a dialog runs, not when the hook is set, so a test can assign
        // or clear it later.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            QApplication::processEvents();
            if (Script)
                Script(dynamic_cast<TDlgFeldMengenText*>(Form));
            // A script that has set its own result has closed the form, and that result stands.
            // Only a form still open is closed with mrDlgNo.
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }

    // May be empty; dialogs then close straight away with mrDlgNo.
    std::function<void(TDlgFeldMengenText*)> Script;
};

// The string carries the case, the key code the upper-case letter. A space works too, as its
// character code equals Qt::Key_Space.
void Type(QWidget* W, const QString& Text)
{
    for (const QChar C : Text)
        QTest::sendKeyEvent(QTest::Click, W, Qt::Key(C.toUpper().unicode()), QString(C), Qt::NoModifier);
}

} // namespace

TEST_F(MengenTextFixture, ADrawnBodyTextIsTypedFormattedSeenSavedReopenedAndPrinted)
{
    const QString Docs = Root + "home/Dokumente";
    WriteOptions(false, false);
    Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
    RunDialogs();
    const int32_t Schritte = GetUndoRedo()->UndoCount();

    // An ASSERT inside Script leaves only the lambda, and a dialog that never opens runs nothing
    // at all. The flag is therefore checked outside, after the drag.
    bool Ran = false;
    Script = [&Ran](TDlgFeldMengenText* D) {
        ASSERT_NE(D, nullptr);
        Ran = true;
        TFraObjMengentext* F = D->FraObjMengentext;
        EXPECT_EQ(D->PageControl1->ActivePageIndex(), 0);
        EXPECT_TRUE(F->REText->hasFocus());
        // a bold word, a centred paragraph and a bullet
        F->TBFett->click();
        Type(F->REText, "Fett");
        // Turns bold off again, so " normal" falls into a run of its own and the first run is
        // exactly "Fett".
        F->TBFett->click();
        Type(F->REText, " normal");
        QTest::keyClick(F->REText, Qt::Key_Return);
        F->TBZentriert->click();
        Type(F->REText, "Mitte");
        QTest::keyClick(F->REText, Qt::Key_Return);
        // Return carries the centring into the new paragraph, so it is set back to left before the
        // bullet.
        F->TBLinks->click();
        F->TBBullet->click();
        Type(F->REText, "Punkt");
        RoadSupport::TRoadFixture::Grab(D, "mengentext-dialog");
        // Closes the form from within, so RunDialogs leaves this result alone.
        D->SetModalResult(mrDlgYes);
    };
    Main()->AcFelderMengenText->trigger();
    Drag(50, 50, 650, 320);
    ASSERT_TRUE(Ran);
    auto* Feld = dynamic_cast<TFeldMengenText*>(Main()->EditHelper()->GetAktFeld());
    ASSERT_NE(Feld, nullptr);
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Schritte + 1);
    EXPECT_EQ(GetUndoRedo()->GetUndoText(), QStringLiteral("Mengentextfeld neu"));

    // Reads the stored text back through the RTF parser, so the checks look at what the field
    // holds and not at the editor's display.
    const RTFStuff::TRTFDocument Doc = RTFStuff::ParseRTF(Feld->RendererText());
    // Guards the indexing below. More than three paragraphs are accepted, as the text may end with
    // an empty one.
    ASSERT_GE(Doc.Paragraphs.size(), 3u);
    EXPECT_EQ(Doc.Paragraphs[0].Runs.front().Text, "Fett");
    EXPECT_TRUE(Doc.Paragraphs[0].Runs.front().Flags & RTFStuff::rfBold);
    EXPECT_EQ(Doc.Paragraphs[1].Alignment, 2);
    EXPECT_FALSE(Doc.Paragraphs[2].BulletText.isEmpty());

    // From here a dialog opened by a click must not type the text a second time.
    Script = nullptr;
    const std::vector<QPoint> Ink = InkOf(Feld);
    ASSERT_GT(Ink.size(), 100u);
    EXPECT_TRUE(ClickOnInkSelects(Feld, Ink));
    RoadSupport::TRoadFixture::Grab(Canvas(), "mengentext-view");

    const QString Datei = LayoutFolder + "Mengentext.kvl";
    // Field data as it stood before saving, to be matched byte for byte after the restart.
    const QByteArray Vorher = FieldSection();
    SaveAs(Datei);
    ASSERT_TRUE(QFileInfo(Datei).isFile());
    // kept beside the grabs for opening by hand
    if (const QByteArray Grabs = qgetenv("QOR_ROAD_GRABS"); !Grabs.isEmpty())
        QFile::copy(Datei, QString::fromLocal8Bit(Grabs) + "/Mengentext.kvl");
    Stop();

    Start({"-file=" + Datei}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    ASSERT_EQ(FieldsOf<TFeldMengenText>().size(), 1u);
    EXPECT_EQ(FieldSection(), Vorher);
    const QString Pdf = Root + "mengentext.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "mengentext");
    ASSERT_FALSE(Seite.isNull());
    RoadSupport::TRoadFixture::Grab(Seite, "mengentext-page");
    // A modest bound, since the text is three short lines and doesn't fill the field's width. The
    // second label must again stay blank.
    EXPECT_GT(InkColumns(Seite, LabelRect(0)), 50);
    EXPECT_EQ(InkColumns(Seite, LabelRect(1)), 0);
}

} // namespace FeldMengenTextMainTest
