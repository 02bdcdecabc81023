// The body-text frame on a fake clock, its field dialog, and the rich-text font dialog.
#include "TestPictures.h"
#include "document/QorDocument.h"
#include "properties/DlgRichEditFont.h"
#include "properties/FeldMengenTextDlg.h"
#include "properties/Frame_ObjMengentext.h"

#include "FontDialogsSupport.h"
#include "ManualClock.h"
#include "TestSupport.h"

#include "controls/MyRichEdit.h"
#include "controls/MyTabCtrls.h"
#include "controls/RichParaFormat.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/UndoRedo.h"
#include "fields/FeldMengenText.h"
#include "foundation/widgets/CustomInput.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/RTFStuff.h"
#include "properties/DlgResults.h"
#include "properties/Frame_LageGroesse.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace MengentextTest {

namespace {

// Positions count characters from zero, and a paragraph break counts as one. The start is set
// before the length because the length is measured from it.
void Select(TMyRichEdit* E, int32_t Start, int32_t Length)
{
    E->SetSelStart(Start);
    E->SetSelLength(Length);
}

// Ties a real field, its region and the field list to a shown frame whose timer runs on a
// hand-moved clock. The fields are destroyed in reverse order of declaration, so the frame goes
// first and the clock it points to is still there.
class Mengentext : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    Mengentext()
    {
        // The field list and the undo stack are reached through global pointers, so both are set
        // before the first field is made and the frame is used.
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        Feld = new TFeldMengenText(&Region, nullptr, 100, 50);
        Felder.Add(Feld);
        Feld->SetWidth(600);
        Feld->SetHeight(300);
        // Focus, key events and viewport sizes need a shown window of known size; the scrolling
        // test relies on the text being larger than these 700 by 400 pixels.
        Frame.resize(700, 400);
        Frame.show();
        // Counts the reports the frame sends out. What the field itself stores is checked
        // separately through RendererText.
        Frame.OnTextChanged = [this](QObject*) { ++Changes; };
    }
    ~Mengentext() override
    {
        // The globals are taken back before the objects they point to die. The list is emptied
        // here in the body because Region is declared after Felder and would otherwise be
        // destroyed while the list still held a field built on it.
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    // Sets the editor's text through the field.
    void Load(const QString& Text)
    {
        // A separate editor turns the plain text into RTF, so loading goes through the stored form
        // and leaves the editor under test untouched. Its 10 point font is the size later tests
        // expect wherever they set none.
        TMyRichEdit Source;
        Source.SetControlFont(QFont(QStringLiteral("Arial"), 10));
        Source.Lines().SetText(Text);
        // The RTF arrives as bytes, and Latin-1 maps each byte to exactly one character, so
        // nothing in it is reinterpreted.
        Feld->SetMengenText(QString::fromLatin1(Source.FormatedText()));
        // Has to follow SetMengenText, as the frame takes its text from the field at this point.
        Frame.SetInfos(Feld);
    }

    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldMengenText* Feld = nullptr;
    TManualClock Clock;
    TFraObjMengentext Frame{nullptr, &Clock};
    int32_t Changes = 0;
};

} // namespace

// Each of the five keys is followed by 100 ms, so the loop ends 100 ms after the last key. Another
// 399 ms make 499, one short of the limit, and the next single millisecond reaches 500 and brings
// the report.
TEST_F(Mengentext, TypingStoresEveryKeyAndReportsOnceHalfASecondAfterTheLast)
{
    Load(QString());
    Frame.REText->setFocus();
    for (const char C : QByteArray("abcde")) {
        QTest::keyClick(Frame.REText, C);
        Clock.Advance(100);
        // Storing does not wait for the timer: the field's own RTF must end with the key just
        // typed while the change count is still zero.
        EXPECT_TRUE(RTFStuff::ParseRTF(Feld->RendererText()).Paragraphs[0].Runs.front().Text.endsWith(QChar(C)));
    }
    EXPECT_EQ(Changes, 0);
    Clock.Advance(399);
    EXPECT_EQ(Changes, 0);
    Clock.Advance(1);
    EXPECT_EQ(Changes, 1);
    // The timer must not repeat. Four more intervals pass without a second report.
    Clock.Advance(2000);
    EXPECT_EQ(Changes, 1);
}

// Characters 0 to 3, "hell", are made white and the rest keeps its dark colour. A selection within
// the white word turns the editor's base colour to grey 85 so that the text can be read; one at 6,
// within "dunkel", brings white back.
TEST_F(Mengentext, LightTextDarkensTheBackground)
{
    Load("hell dunkel");
    Select(Frame.REText, 0, 4);
    Frame.REText->SelAttributes().SetColor(0xFFFFFF);
    Select(Frame.REText, 1, 2);
    EXPECT_EQ(Frame.REText->palette().color(QPalette::Base), QColor(85, 85, 85));
    Select(Frame.REText, 6, 2);
    EXPECT_EQ(Frame.REText->palette().color(QPalette::Base), QColor(Qt::white));
}

// With a break counted as one position, "eins" starts at 0, "zwei" at 5 and "drei" at 10. The
// selection of 12 characters therefore ends inside the third paragraph, which must be centred as a
// whole even though it is only partly covered.
TEST_F(Mengentext, AlignmentButtonsActOnEverySelectedParagraphAndShowMixedAsNone)
{
    Load("eins\r\nzwei\r\ndrei");
    Select(Frame.REText, 0, 12);
    Frame.TBZentriert->click();
    // Qt's horizontal mask also contains AlignAbsolute, so that bit is removed first; otherwise a
    // centred block carrying it would fail the comparison.
    for (QTextBlock B = Frame.REText->document()->begin(); B.isValid(); B = B.next())
        EXPECT_EQ(B.blockFormat().alignment() & ~Qt::AlignAbsolute & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The change must have reached the RTF stored in the field, not just the editor's document.
    EXPECT_EQ(RTFStuff::ParseRTF(Feld->RendererText()).Paragraphs[2].Alignment, 2);
    Select(Frame.REText, 0, 0);
    Frame.TBRechts->click();
    // Six characters cover "eins", now right-aligned, the break, and the first letter of "zwei",
    // which is still centred. With two alignments in the selection no button may be down.
    Select(Frame.REText, 0, 6);
    for (QToolButton* B : {Frame.TBLinks, Frame.TBZentriert, Frame.TBRechts, Frame.TBBlock})
        EXPECT_FALSE(B->isChecked());
    Select(Frame.REText, 6, 0);
    EXPECT_TRUE(Frame.TBZentriert->isChecked());
}

// "klein " keeps size 10 and "gross", from position 6, gets 20, so a selection over both has no
// common size and the box is empty. An empty box has to mean "leave the sizes alone" and not a
// size of zero.
TEST_F(Mengentext, TheSizeBoxAppliesOnlyWhatWasTyped)
{
    Load("klein gross");
    Select(Frame.REText, 6, 5);
    Frame.REText->SelAttributes().SetSize(20);
    Select(Frame.REText, 0, 11);
    EXPECT_TRUE(Frame.CBSize->currentText().isEmpty());
    // tabbing through the empty box keeps both sizes
    Frame.CBSize->lineEdit()->setFocus();
    // Lets the focus change take effect, so that the box really sees entering and leaving before
    // the sizes are compared.
    QApplication::processEvents();
    Frame.REText->setFocus();
    QApplication::processEvents();
    Select(Frame.REText, 0, 1);
    EXPECT_EQ(Frame.REText->SelAttributes().Size(), 10);
    Select(Frame.REText, 7, 1);
    EXPECT_EQ(Frame.REText->SelAttributes().Size(), 20);

    Select(Frame.REText, 0, 11);
    Frame.CBSize->lineEdit()->setFocus();
    QTest::keyClicks(Frame.CBSize->lineEdit(), "14");
    // Return applies the typed size to the whole selection, which ends the mixture of 10 and 20,
    // and hands the focus back to the editor so that typing can go on there.
    QTest::keyClick(Frame.CBSize->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Frame.REText->SelAttributes().Size(), 14);
    EXPECT_TRUE(Frame.REText->hasFocus());
}

TEST_F(Mengentext, SymbolsOpenInSymbolModeAndReportOnce)
{
    Load("ab");
    Select(Frame.REText, 1, 0);
    std::vector<bool> Modes;
    // Takes the place of the character dialog and acts on the target as the dialog would. The
    // inserted RTF has an empty font table, so the font name has to come from the call before it;
    // the escape with hex 41 is the letter A.
    Frame.ExecuteCharDialog = [&Modes](TCharRichEditTarget* T, bool Symbole) {
        Modes.push_back(Symbole);
        T->SetSelFontName("Symbol");
        T->SetSelText("{\\rtf1{\\fonttbl}\\'41}");
        return 1;
    };
    Frame.TBSymbol->click();
    EXPECT_EQ(Modes, std::vector<bool>{true});
    // The clock has not been moved, so this report comes at once and not through the typing delay,
    // and the two edits made by the dialog count as one change.
    EXPECT_EQ(Changes, 1);
    const RTFStuff::TRTFDocument D = RTFStuff::ParseRTF(Feld->RendererText());
    QString Text;
    // The insertion may split the paragraph into several runs, so their texts are joined before
    // comparing. A run's font is an index into the document's font table.
    for (const auto& R : D.Paragraphs[0].Runs) {
        Text += R.Text;
        if (R.Text == "A") {
            EXPECT_EQ(D.Fonts.at(size_t(R.Font)).Name, "Symbol");
        }
    }
    EXPECT_EQ(Text, "aAb");
}

// The dialog returns two masks: Decided says which styles it has settled, Styles gives their
// values. Here underline is switched on, dotted is settled as off, and bold is left open, so
// "fett" ends up bold and underlined while "normal" is just underlined.
TEST_F(Mengentext, TheFontDialogsDecisionsReachOnlyTheDecidedStyles)
{
    Load("fett normal");
    Select(Frame.REText, 0, 4);
    Frame.REText->SelAttributes().SetStyle(Rfs(rfsBold));
    Select(Frame.REText, 0, 11);
    Frame.ExecuteFontDialog = [](TTextAttributes2& A, const QString& Text, uint32_t& Styles, uint32_t& Decided) {
        EXPECT_EQ(Text, "fett normal");
        A.SetSize(12);
        Styles = Rfs(rfsUnderline);
        Decided = Rfs(rfsUnderline) | Rfs(rfsDotted);
        return true;
    };
    Frame.TBSchrift->click();
    EXPECT_EQ(Changes, 1);
    Select(Frame.REText, 0, 1);
    EXPECT_EQ(Frame.REText->SelAttributes().Style(), Rfs(rfsBold) | Rfs(rfsUnderline));
    Select(Frame.REText, 6, 1);
    EXPECT_EQ(Frame.REText->SelAttributes().Style(), Rfs(rfsUnderline));
    EXPECT_EQ(Frame.REText->SelAttributes().Size(), 12);
}

TEST_F(Mengentext, TheBoxScrollsToTheCaretAndTheRulerFollows)
{
    // The width is set before Load because Load passes the field on to the frame.
    Feld->SetWidth(2500);
    QStringList Lines;
    for (int i = 0; i < 40; ++i)
        Lines << QStringLiteral("Zeile %1 ").arg(i) + QString(100, 'x');
    Load(Lines.join("\r\n"));
    QApplication::processEvents();
    // Preconditions: if the editor were no larger than the viewport, there would be nothing to
    // scroll and the checks below would say nothing.
    ASSERT_GT(Frame.REText->width(), Frame.SBMengenText->viewport()->width());
    ASSERT_GT(Frame.REText->height(), Frame.SBMengenText->viewport()->height());
    // The end of the last line lies at the lower right of the text, so following the caret has to
    // move both scroll bars.
    Frame.REText->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    EXPECT_GT(Frame.SBMengenText->verticalScrollBar()->value(), 0);
    EXPECT_GT(Frame.SBMengenText->horizontalScrollBar()->value(), 0);
    // as far as the ruler's overhang goes
    EXPECT_EQ(Frame.RPFText->Offset(), std::min(Frame.SBMengenText->horizontalScrollBar()->value(),
                                                Frame.RPFText->TextWidth() - Frame.RPFText->width()));
    EXPECT_GT(Frame.RPFText->Offset(), 0);
    // The ruler must also follow a scroll that comes from the bar itself, with no caret movement
    // behind it.
    Frame.SBMengenText->horizontalScrollBar()->setValue(0);
    EXPECT_EQ(Frame.RPFText->Offset(), 0);
}

// ---------------------------------------------------------------- the field dialog

class MengentextDlg : public Mengentext
{
protected:
    MengentextDlg()
    {
        OldRun = TFeldDlgBasis::RunModal;
        // Replaces the modal loop so that a test can drive the dialog without blocking. The form
        // is shown, Script works on it, and a form that Script leaves open is ended with No. An
        // empty Script is skipped, since calling an empty std::function throws.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            QApplication::processEvents();
            if (Script)
                Script(static_cast<TDlgFeldMengenText*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    ~MengentextDlg() override
    {
        // RunModal is static and its replacement captures this fixture, so the old function must
        // be back before the fixture is gone. The dialog's remembered state is dropped too, so
        // that a page index set by one test does not reach the next.
        TFeldDlgBasis::RunModal = OldRun;
        TDlgFeldMengenText::FreeState();
    }
    std::function<void(TDlgFeldMengenText*)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
};

// The remembered page is 3, but a new field must open on page 0 with the editor focused. Script
// sets no result, so the dialog ends with No and Execute returns false.
TEST_F(MengentextDlg, ANewFieldOpensOnTheTextWithTheCaretInTheEditor)
{
    TDlgFeldMengenText::State().PageIndex = 3;
    Feld->SetIstNeu(true);
    bool Ran = false;
    Script = [&Ran](TDlgFeldMengenText* D) {
        Ran = true;
        EXPECT_EQ(D->windowTitle(), "Eigenschaften des Mengentextes:");
        EXPECT_EQ(D->PageControl1->PageCount(), 5);
        EXPECT_EQ(D->PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), D->FraObjMengentext->REText);
    };
    EXPECT_FALSE(TDlgFeldMengenText::Execute(TQorDocument::Current(), Feld, nullptr, -1));
    // The checks sit inside Script; without this flag a dialog that did not open would let them
    // pass unnoticed.
    EXPECT_TRUE(Ran);
}

// The field is 600 wide, which is 60 mm. At 96 pixels to 25.4 mm that is 226.8, rounded up to 227,
// plus 2 gives 229. A distance of 5 mm on both sides leaves 50 mm, or 189 plus 2, so 191.
TEST_F(MengentextDlg, ANewTextDistanceRefitsTheEditorAndATypedWidthSurvivesYes)
{
    Script = [this](TDlgFeldMengenText* D) {
        TMyRichEdit* E = D->FraObjMengentext->REText;
        const int32_t Before = E->ClientWidth();
        EXPECT_EQ(Before, int32_t(std::ceil(60 * 96 / 25.4)) + 2);
        D->PageControl1->SetActivePageIndex(3);
        TFraLageGroesse* L = D->FraLageGroesse;
        L->FIAbstand->SetValue(5);
        // The value is set from code, so the change handler is called directly, as if the user had
        // changed it.
        L->FIAbstand->OnChangeValue(L->FIAbstand);
        EXPECT_EQ(Feld->Abstand(), 50);
        EXPECT_EQ(E->ClientWidth(), int32_t(std::ceil(50 * 96 / 25.4)) + 2);
        // a width typed and confirmed at once
        L->FIWidth->Edit()->setFocus();
        QApplication::processEvents();
        // With the old width selected, the typed digits replace it instead of being added to it.
        L->FIWidth->SelectAll();
        QTest::keyClicks(L->FIWidth->Edit(), "40");
        // The focus is still in the width box when the dialog is confirmed, so the 40 mm must be
        // taken over on closing, without the box being left first.
        D->SetModalResult(mrDlgYes);
    };
    EXPECT_TRUE(TDlgFeldMengenText::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    EXPECT_FLOAT_EQ(Feld->Width(), 400);
}

// ---------------------------------------------------------------- the font dialog

class RichEditFont : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    TFakeFontScope Fonts;
    TMyRichEdit E;
    // The dialog is one shared instance that the fixture does not own. Open loads it afresh, so a
    // test must call Open before it looks at any control.
    TDlgRichEditFont* D = TDlgRichEditFont::Instance();

    void SetUp() override
    {
        E.SetControlFont(QFont("Times New Roman", 10));
        E.Lines().SetText("fett normal");
    }
    void Open(int32_t Start, int32_t Length)
    {
        // The selection has to come first, because the attributes and the text handed to the
        // dialog are those of the current selection.
        Select(&E, Start, Length);
        D->Load(E.SelAttributes(), E.SelText(), Fonts.Fake.Families());
    }
    QStringList Styles() const
    {
        QStringList S;
        for (int i = 0; i < D->LBSchnitt->count(); ++i)
            S << D->LBSchnitt->item(i)->text();
        return S;
    }
};

TEST_F(RichEditFont, ThePreviewShowsTheSampleCentred)
{
    Open(0, 4);
    const QImage I = D->PreviewImage();
    // The bounds start out reversed, so the first dark pixel sets all four of them. If there is
    // none, R stays at -1 and the assertion after the loop stops the test before middles are
    // worked out from meaningless bounds.
    SaveTestPicture(I, QStringLiteral("richeditfont-preview"));
    // The ink inside the frame: its box's middle lies in the middle of the box.
    int L = I.width(), R = -1, T = I.height(), B = -1;
    for (int Y = 2; Y < I.height() - 2; ++Y)
        for (int X = 2; X < I.width() - 2; ++X)
            if (qGray(I.pixel(X, Y)) < 128) {
                L = std::min(L, X);
                R = std::max(R, X);
                T = std::min(T, Y);
                B = std::max(B, Y);
            }
    ASSERT_GE(R, 0);
    // The tolerance grows with the image: at a width of 200 the middle of the ink may lie up to 20
    // pixels from 100. Height gets more room, as the inked part of the letters need not fill the
    // line evenly.
    EXPECT_NEAR((L + R) / 2.0, I.width() / 2.0, 0.1 * I.width());
    EXPECT_NEAR((T + B) / 2.0, I.height() / 2.0, 0.15 * I.height());
}

// "fett" is bold and in another family than the rest, so neither a common style nor a common
// family exists and both edits stay empty. Bold and italic must then be missing from the decided
// mask, or applying would force one value on all 11 characters.
TEST_F(RichEditFont, MixedBoldOpensWithTheSansStylesAndKeepsEachCharactersBold)
{
    Select(&E, 0, 4);
    E.SelAttributes().SetStyle(Rfs(rfsBold));
    E.SelAttributes().SetName("Fettschrift");
    Open(0, 11);
    EXPECT_EQ(Styles(), (QStringList{"Standard", "Kursiv", "Fett", "Fett Kursiv"}));
    EXPECT_TRUE(D->EdtSchnitt->text().isEmpty());
    EXPECT_TRUE(D->EdtArt->text().isEmpty());
    D->Apply(E.SelAttributes());
    EXPECT_FALSE(D->FDecided & (Rfs(rfsBold) | Rfs(rfsItalic)));

    // Over "fett" alone the family is uniform again, and the list shrinks to the one style this
    // family has.
    Open(0, 4);
    EXPECT_EQ(Styles(), QStringList{"Fett"});
    EXPECT_EQ(D->EdtSchnitt->text(), "Fett");
    EXPECT_EQ(D->EdtArt->text(), "Fettschrift");
}

// Four dotted characters beside seven plain ones leave both underline boxes undetermined, and
// applying them untouched must not settle either style.
TEST_F(RichEditFont, MixedUnderlineGreysBothBoxesAndExclusiveEffects)
{
    Select(&E, 0, 4);
    E.SelAttributes().SetStyle(Rfs(rfsDotted));
    Open(0, 11);
    EXPECT_EQ(D->CBUnderline->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(D->CBDotted->checkState(), Qt::PartiallyChecked);
    D->Apply(E.SelAttributes());
    EXPECT_FALSE(D->FDecided & (Rfs(rfsUnderline) | Rfs(rfsDotted)));

    const std::pair<QCheckBox*, QCheckBox*> Pairs[] = {{D->CBSuperScript, D->CBSubScript},
                                                       {D->CBSubScript, D->CBSuperScript},
                                                       {D->CBUnderline, D->CBDotted}};
    for (const auto& [A, B] : Pairs) {
        // B has to be on before A is clicked, else its being off afterwards would prove nothing.
        // It is not clicked if already on, since that could switch it off.
        if (!B->isChecked())
            B->click();
        ASSERT_TRUE(B->isChecked());
        A->click();
        EXPECT_TRUE(A->isChecked());
        EXPECT_FALSE(B->isChecked());
    }
}

// Sizes 20 and 10 in one selection leave the size edit empty. The preview still needs a number and
// falls back to 10, but that fallback must not be written to the text.
TEST_F(RichEditFont, AnEmptySizeKeepsTheSizesAndPreviewsAtTen)
{
    Select(&E, 0, 4);
    E.SelAttributes().SetSize(20);
    Open(0, 11);
    EXPECT_TRUE(D->IIGrad->text().isEmpty());
    EXPECT_EQ(D->PreviewSize(), 10);
    D->Apply(E.SelAttributes());
    Select(&E, 0, 1);
    EXPECT_EQ(E.SelAttributes().Size(), 20);
    Select(&E, 6, 1);
    EXPECT_EQ(E.SelAttributes().Size(), 10);
}

TEST_F(RichEditFont, AnEmptySelectionPreviewsTheFamilyWithTheSampleLine)
{
    Open(2, 0);
    // Emptied by hand so that the preview has no selected text to show and falls back to the
    // family name and the sample line.
    D->FText.clear();
    EXPECT_EQ(D->PreviewText(), QStringLiteral("Times New Roman\rABCD abcd ÄÖÜ äöüß 01234567890"));
    EXPECT_EQ(D->PreviewFamily(), "Times New Roman");
    const QImage P = D->PreviewImage();
    int Dark = 0;
    // A margin of 4 pixels keeps the frame out of the count, so the dark pixels found must come
    // from the text.
    for (int Y = 4; Y < P.height() - 4; ++Y)
        for (int X = 4; X < P.width() - 4; ++X)
            Dark += qGray(P.pixel(X, Y)) < 128;
    EXPECT_GT(Dark, 100);
}

// "Cour" is not a full family name, so applying it leaves the old family in place although the
// button is enabled. Once the name is complete, the same steps change the family.
TEST_F(RichEditFont, ATypedPrefixAppliesTheSelectedFamily)
{
    Open(0, 4);
    ASSERT_EQ(D->EdtArt->text(), "Times New Roman");
    D->EdtArt->clear();
    QTest::keyClicks(D->EdtArt, "Cour");
    EXPECT_TRUE(D->BtnUebernehmen->isEnabled());
    D->Apply(E.SelAttributes());
    // Selecting again makes the check read the character's stored attributes after Apply.
    Select(&E, 0, 1);
    EXPECT_EQ(E.SelAttributes().Name(), "Times New Roman");
    D->EdtArt->clear();
    QTest::keyClicks(D->EdtArt, "Courier New");
    D->Apply(E.SelAttributes());
    Select(&E, 0, 1);
    EXPECT_EQ(E.SelAttributes().Name(), "Courier New");
}

} // namespace MengentextTest
