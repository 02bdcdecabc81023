// The formatted-text field's frame and dialog: the size box, the selection's state, the data
// source, data fields and AutoText codes, and the dialog's steps, restores and pages.
#include "TestSupport.h"
#include "ManualClock.h"

#include "controls/MyFormTextEdit.h"
#include "controls/MyTabCtrls.h"
#include "document/FeldVarText.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "fields/FeldSchatten.h"
#include "foundation/Filer.h"
#include "foundation/MyDate.h"
#include "foundation/widgets/NumEdit.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "properties/DlgSchriften.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Qor_FeldVarTextDlg.h"
#include "properties/Qor_Frame_ObjVarText.h"
#include "properties/SDRecordBar.h"
#include "text/MyFormCaret.h"
#include "text/MyFormEditRange.h"
#include "text/MyFormText.h"
#include "text/MyFormUndo.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgAutoText.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <cmath>
#include <functional>
#include <memory>

namespace FeldVarTextDlgTest {

namespace {

// The bytes the field's _Write produces, compared before and after a cancelled dialog to show that
// the whole written record came back, not just the text.
QByteArray FieldRecord(TFeldBasis* Feld)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Scoped so that the writer is gone before the buffer's bytes are handed out.
        TWriter writer(&buffer);
        Feld->_Write(&writer);
    }
    return buffer.data();
}

// Three records of "Name" and "Ort" in a text source, current record 1, values shown.
void ThreeRecords(TQorSeriendruckInfo& sd)
{
    // Emptying first lets a test call this repeatedly. It also makes the loop's r the index of the
    // record just appended.
    sd.Trennen();
    sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
    sd.SetFileType(sdft_Text);
    const char* values[][2] = {{"Schmidt", "Bonn"}, {"Meier", "Köln"}, {"Huber", "Ulm"}};
    for (int32_t r = 0; r < 3; ++r) {
        sd.Append();
        sd.SetFieldValue(r, 0, QString::fromUtf8(values[r][0]));
        sd.SetFieldValue(r, 1, QString::fromUtf8(values[r][1]));
    }
    // The filtered list is built after the last record is in; only then can its entry 0 be made
    // the current one.
    sd.GetFilteredRecords();
    sd.SetFilteredNo(0);
    sd.SetEditMode(false);
}

// The field, its list and the data source shared by the frame tests and the dialog tests. As a
// base class it is built before and destroyed after whatever the derived fixtures open on the
// field.
class VarTextBase : public ::testing::Test
{
protected:
    // Called once for each suite, so it runs a second time when the frame and the dialog tests
    // share a process.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    // Time passes only through Advance. Being a base member, the clock outlives the frame and the
    // dialog that use it.
    TManualClock Clock;
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldVarText* Feld = nullptr;

    VarTextBase()
    {
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        Feld = new TFeldVarText(&Region, nullptr, 100, 50);
        Felder.Add(Feld);
        Feld->SetWidth(600);
        Feld->SetHeight(200);
        ThreeRecords(SDInfo());
    }
    // Runs after the derived destructor, so no frame refers to the field any more when the list is
    // emptied. The AutoText runner and the clock function are reset here too, also for a test that
    // stopped at an ASSERT, because their lambdas may refer to that test's locals.
    ~VarTextBase() override
    {
        SDInfo().SetEditMode(true);
        SDInfo().Trennen();
        SDInfo().SetFileType(sdft_None);
        SetAutoTextRunner(nullptr);
        SetUhr(nullptr);
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
};

// The frame alone, shown, on the field.
class VarTextFrame : public VarTextBase
{
protected:
    // Released by hand in the destructor, as it has to let go of the field first.
    std::unique_ptr<TFraObjVarText> Frame;
    int TextChanges = 0;
    int SDChanges = 0;

    VarTextFrame()
    {
        // The text is set before SetInfos, which loads the field into the editor. A test that
        // changes the field's text directly has to call SetInfos again.
        Feld->VarText()->SetText(QStringLiteral("Hallo Welt"), btjustLeft);
        Frame = std::make_unique<TFraObjVarText>(nullptr, &Clock);
        Frame->OnTextChanged = [this](QObject*) { ++TextChanges; };
        Frame->OnSDChanged = [this](QObject*) { ++SDChanges; };
        Frame->SetInfos(Feld, nullptr);
        Frame->show();
        Frame->activateWindow();
        // The tests ask for the focus widget and send keys, which needs an active window. EXPECT
        // is used because a fatal assertion cannot stand in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    }
    // The field is taken from the frame before the frame goes, and both happen before the base
    // empties the field list.
    ~VarTextFrame() override
    {
        Frame->SetInfos(nullptr, nullptr);
        Frame.reset();
    }
    TMyFormTextEdit* Edit() const { return Frame->TextEdit; }
    TMyFormCaretPos* Caret() const { return Edit()->CaretPos(); }
    // Steps on the editor's own undo stack, separate from the program's steps that Steps() reads.
    int32_t EditorSteps() const { return Caret()->UndoStack()->Count(); }
    // Selects N characters from the text's start (all: the whole text).
    void Select(int N)
    {
        // Home drops an earlier selection, so the count starts at the text's beginning. With 0
        // nothing is selected and the caret just stands there.
        Edit()->setFocus();
        QTest::keyClick(Edit(), Qt::Key_Home, Qt::ControlModifier);
        if (N < 0) {
            QTest::keyClick(Edit(), Qt::Key_A, Qt::ControlModifier);
            return;
        }
        for (int i = 0; i < N; ++i)
            QTest::keyClick(Edit(), Qt::Key_Right, Qt::ShiftModifier);
    }
    // The size of the whole selection; it is infinite when the selection holds more than one size.
    float SelectedSize() const { return Edit()->RangeTextAttributes()->FontSize(); }
    QString Text() const
    {
        // The editor holds typed changes back for a while. Without the flush the field could still
        // have the text from before the last key. The result has "\r\n" after each paragraph and
        // shows variables as «Name».
        Frame->FlushChange();
        return Feld->VarText()->AsString();
    }
};

TEST_F(VarTextFrame, SizeBoxCapsParsesRefusesAndLeavesAMixedSelectionAlone)
{
    // Keys go to the box, as the focus is there.
    QComboBox* box = Frame->CBSize;
    QLineEdit* line = box->lineEdit();
    struct Case
    {
        const char* Typed;
        const char* Shown;
        float Size;
    };
    // "100" may be typed but is applied as 48, the comma is the decimal sign, the "x" is refused
    // while typing so that "12" remains, and a lone comma, which is no number, gives 8.
    const Case cases[] = {{"100", "100", 48}, {"10,5", "10,5", 10.5f}, {"1x2", "12", 12}, {",", ",", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Select(-1);
        box->setFocus();
        line->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(c.Typed));
        EXPECT_EQ(line->text(), QString::fromUtf8(c.Shown));
        // Return applies the number and gives the focus back to the editor, so each case has to
        // put it in the box again.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(Frame->focusWidget(), Edit());
        EXPECT_FLOAT_EQ(SelectedSize(), c.Size);
    }

    // A list choice sets its size and keeps the focus in the box.
    Select(-1);
    box->setFocus();
    const int index = box->findText(QStringLiteral("36"));
    box->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
    // raised by hand.
    box->activated(index);
    EXPECT_FLOAT_EQ(SelectedSize(), 36);
    EXPECT_EQ(Frame->focusWidget(), box);

    // The first five characters at 20: the whole text is mixed, the box empty.
    Select(5);
    box->setFocus();
    line->selectAll();
    QTest::keyClicks(box, QStringLiteral("20"));
    // The keypad's Enter must work like Return. "Hallo" is now at 20 while " Welt" keeps the 36 of
    // the list choice.
    QTest::keyClick(box, Qt::Key_Enter);
    Select(-1);
    EXPECT_TRUE(std::isinf(SelectedSize()));
    EXPECT_TRUE(line->text().isEmpty());
    // Leaving the empty box must apply nothing. If it took the emptiness for a number, both sizes
    // would be lost and the editor would gain a step.
    const int32_t steps = EditorSteps();
    const QString before = Text();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_NE(Frame->focusWidget(), box);
    EXPECT_EQ(EditorSteps(), steps);
    EXPECT_EQ(Text(), before);
    EXPECT_TRUE(std::isinf(SelectedSize()));
}

TEST_F(VarTextFrame, SelectionStateShowsUpPressedAndGreyed)
{
    // Bold and underline on the first five characters, size 12.5 on all; then the selection.
    struct Case
    {
        const char* Name;
        int Selected;
        // Pressed and mixed exclude each other: a partly bold selection shows a button that is not
        // pressed but greyed.
        bool BoldDown, BoldMixed, UnderDown, UnderMixed;
        const char* Size;
    };
    Select(5);
    Frame->TBFett->click();
    Frame->TBUnterstr->click();
    Select(-1);
    // Set on the whole text, so the box shows "12,5" even where bold is mixed; each attribute is
    // judged separately.
    Edit()->RangeTextAttributes()->SetFontSize(12.5f);
    const Case cases[] = {
        {"bold, underlined", 3, true, false, true, false, "12,5"},
        {"mixed", -1, false, true, false, true, "12,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Select(c.Selected);
        EXPECT_EQ(Frame->TBFett->isChecked(), c.BoldDown);
        EXPECT_EQ(TFraObjVarText::Indeterminate(Frame->TBFett), c.BoldMixed);
        EXPECT_EQ(Frame->TBUnterstr->isChecked(), c.UnderDown);
        EXPECT_EQ(TFraObjVarText::Indeterminate(Frame->TBUnterstr), c.UnderMixed);
        EXPECT_EQ(Frame->CBSize->currentText(), QString::fromUtf8(c.Size));
    }
    // Neither bold nor underlined behind the fifth character.
    QTest::keyClick(Edit(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_FALSE(Frame->TBFett->isChecked());
    EXPECT_FALSE(TFraObjVarText::Indeterminate(Frame->TBFett));
    EXPECT_FALSE(Frame->TBUnterstr->isChecked());

    // One justification button pressed at a time; two different paragraphs grey all four.
    QToolButton* buttons[] = {Frame->TBLinks, Frame->TBZentriert, Frame->TBRechts, Frame->TBBlock};
    // Runs from the last button to the first. The paragraph starts left-justified, so each click
    // brings a real change, and it ends left-justified again.
    for (int j = 3; j >= 0; --j) {
        buttons[j]->click();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(buttons[k]->isChecked(), k == j) << j << " " << k;
            EXPECT_FALSE(TFraObjVarText::Indeterminate(buttons[k]));
        }
    }
    QTest::keyClick(Edit(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::keyClicks(Edit(), QStringLiteral("Zwei"));
    // The second paragraph becomes right-justified while the first stays left. The whole selection
    // then has no common justification.
    Frame->TBRechts->click();
    Select(-1);
    for (QToolButton* b : buttons) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(TFraObjVarText::Indeterminate(b));
    }
}

TEST_F(VarTextFrame, DataSourceStatesAndRecordToolbar)
{
    struct Case
    {
        const char* Name;
        // Changes the full source made by ThreeRecords into the state under test; the first case
        // leaves it as it is.
        std::function<void(TQorSeriendruckInfo&)> Source;
        bool Panel, Records, AutoText, NoSource;
    };
    const Case cases[] = {
        {"fields and records", [](TQorSeriendruckInfo&) {}, true, true, true, false},
        {"fields, no records",
         [](TQorSeriendruckInfo& sd) {
             sd.Trennen();
             sd.CreateNewFields({QStringLiteral("Name")});
             sd.SetFileType(sdft_Text);
             sd.GetFilteredRecords();
         },
         true, false, false, true},
        {"no fields",
         [](TQorSeriendruckInfo& sd) {
             sd.Trennen();
             sd.SetFileType(sdft_None);
         },
         false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts again from three records, as the one before may have emptied the
        // source. SetInfos then makes the frame read the new state.
        ThreeRecords(SDInfo());
        c.Source(SDInfo());
        Frame->SetInfos(Feld, nullptr);
        EXPECT_EQ(Frame->PnSerDruck1->isEnabled(), c.Panel);
        EXPECT_EQ(Frame->TBSerDruck2->isEnabled(), c.Records);
        EXPECT_EQ(Frame->BtnAutoText->isEnabled(), c.AutoText);
        EXPECT_EQ(Edit()->NoSource(), c.NoSource);
        EXPECT_EQ(Edit()->isEnabled(), !c.NoSource);
    }

    ThreeRecords(SDInfo());
    Frame->SetInfos(Feld, nullptr);
    EXPECT_EQ(Frame->PMFields->actions().size(), 2);
    // The current record is the first one, so there is a way forward but none back.
    EXPECT_FALSE(Frame->TBSDFirst->isEnabled());
    EXPECT_TRUE(Frame->TBSDNext->isEnabled());
    EXPECT_TRUE(Frame->TBSDEditMode->isChecked());
    // Only the own data file is edited here.
    EXPECT_FALSE(Frame->TBSDEdit->isEnabled());
    SDInfo().SetFileType(sdft_Data);
    // Changing the file type does not by itself reach the buttons; the frame reads it again here.
    Frame->UpdateSeriendruck();
    EXPECT_TRUE(Frame->TBSDEdit->isEnabled());
    SDInfo().SetFileType(sdft_Text);

    Frame->TBSDLast->click();
    // The source counts filtered records from 0 and the box from 1: the last of three is 2 there
    // and 3 here.
    EXPECT_EQ(SDInfo().GetFilteredNo(), 2);
    EXPECT_EQ(Frame->NESDRecNo->Value(), 3);
    EXPECT_FALSE(Frame->TBSDNext->isEnabled());
    EXPECT_FALSE(Frame->TBSDLast->isEnabled());
    EXPECT_TRUE(Frame->TBSDPrev->isEnabled());
    EXPECT_EQ(TextChanges, 1);
    EXPECT_EQ(SDChanges, 1);

    // A number beyond the records shows where the data source clamped it.
    Frame->TBSDFirst->click();
    Frame->NESDRecNo->SetValue(99);
    // The number is applied on leaving the box, so the exit handler is called directly. 99 lies
    // beyond the three records and ends at the last one, and the box is corrected to match.
    Frame->NESDRecNo->OnExit(Frame->NESDRecNo);
    EXPECT_EQ(Frame->NESDRecNo->Value(), 3);
    EXPECT_EQ(SDInfo().GetFilteredNo(), 2);

    // Pressed shows the values; released is the data source's edit mode.
    Frame->TBSDEditMode->click();
    EXPECT_TRUE(SDInfo().EditMode());
    // One call each for the last record, the first record, the number typed in and the edit mode:
    // 4 in all.
    EXPECT_EQ(SDChanges, 4);
}

TEST_F(VarTextFrame, DataFieldsReplaceInsertBeforeOrLeaveTheSelectedVariable)
{
    struct Case
    {
        const char* Name;
        // The answer to the question about the selected variable: 1 replaces it, 2 inserts the new
        // field before it, 3 leaves the text alone.
        int32_t Answer;
        const char* Text;
        int32_t Steps;
    };
    const Case cases[] = {
        {"Ersetzen", 1, "A «Ort» B\r\n", 1},
        {"Einfügen", 2, "A «Ort»«Name» B\r\n", 1},
        {"Abbrechen", 3, "A «Name» B\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Feld->VarText()->SetText(QStringLiteral("A »Name« B"), btjustLeft);
        Frame->SetInfos(Feld, nullptr);
        // From the start, two steps to the right pass "A" and the blank and leave the variable
        // selected, which the question depends on.
        Select(0);
        QTest::keyClick(Edit(), Qt::Key_Right);
        QTest::keyClick(Edit(), Qt::Key_Right);
        ASSERT_NE(Frame->VarPart(), nullptr);
        EXPECT_EQ(Frame->VarPart()->VarName(), QStringLiteral("Name"));
        QStringList asked;
        Frame->AskVarErsetzen = [&](const QString& Ref, const QString& Var) {
            asked << Ref << Var;
            return c.Answer;
        };
        // With the focus on the button, the check below proves that the frame gives it back to the
        // editor, also after "Abbrechen".
        Frame->BtnSerInsert->setFocus();
        Frame->PMFields->actions().at(1)->trigger();
        EXPECT_EQ(asked, (QStringList{"Ort", "Name"}));
        EXPECT_EQ(Text(), QString::fromUtf8(c.Text));
        // Compared with the absolute count, as SetInfos has just loaded the text and the editor
        // starts without steps. Replacing is one step, not a deletion and an insertion.
        EXPECT_EQ(EditorSteps(), c.Steps);
        EXPECT_EQ(Frame->focusWidget(), Edit());
    }

    // Without a selected variable the field goes in at the caret.
    Feld->VarText()->SetText(QStringLiteral("Hallo "), btjustLeft);
    Frame->SetInfos(Feld, nullptr);
    QTest::keyClick(Edit(), Qt::Key_End, Qt::ControlModifier);
    // Asking here is a failure in itself; the returned 3 also keeps the field from being inserted.
    Frame->AskVarErsetzen = [](const QString&, const QString&) {
        ADD_FAILURE() << "asked without a selected variable";
        return 3;
    };
    Frame->PMFields->actions().at(0)->trigger();
    EXPECT_EQ(Text(), QStringLiteral("Hallo «Name»\r\n"));
    EXPECT_EQ(EditorSteps(), 1);
}

TEST_F(VarTextFrame, AutoTextGoesInWithItsBracesAndIsChangedWhenSelected)
{
    // The clock is fixed so that the date code has one known result, whenever the test runs.
    SetUhr([] { return EncodeDateTime(QDate(2026, 12, 18), QTime(9, 30)); });
    QStringList given;
    QString answer = QStringLiteral("{&TT.MM.JJJJ}");
    // Stands in for the AutoText dialog. Code comes in with the selected run's text, or empty
    // without one, and goes out with the new code; true means accepted.
    SetAutoTextRunner([&](QWidget*, QString& Code) {
        given << Code;
        Code = answer;
        return true;
    });
    Feld->VarText()->SetText(QString(), btjustLeft);
    Frame->SetInfos(Feld, nullptr);
    Frame->BtnAutoText->click();
    EXPECT_EQ(Text(), QStringLiteral("{&TT.MM.JJJJ}\r\n"));
    EXPECT_EQ(Feld->VarText()->FuncRequest(QStringLiteral("{&TT.MM.JJJJ}")), QStringLiteral("18.12.2026"));

    // The field draws the frozen date as a plain text with that date draws it.
    auto render = [](TFeldVarText* F) {
        TGPBitmap bitmap(400, 140, PixelFormat32bppARGB);
        // 254 dots per inch are 10 pixels per millimetre, and a page unit of 0.1 mm is therefore
        // one pixel: the 400 by 140 rectangle fills the bitmap exactly. The resolution is set
        // before the graphics object is made from the bitmap.
        bitmap.SetResolution(254, 254);
        {
            // The graphics object ends with this block, before the pixels are read.
            TMyGraphics g(&bitmap);
            g.Clear(0xFFFFFFFF);
            g.SetPageUnit(UnitMillimeter);
            g.SetPageScale(0.1f);
            F->DrawFormText(&g, TGPRectF{0, 0, 400, 140});
        }
        return gdip::ImagePixels(bitmap).convertToFormat(QImage::Format_RGB32);
    };
    // Lives on the stack and is not added to the field list, which would otherwise still hold it
    // after the test.
    TFeldVarText plain(&Region, nullptr, 0, 0);
    plain.VarText()->SetText(QStringLiteral("18.12.2026"), btjustLeft);
    const QImage drawn = render(Feld);
    EXPECT_EQ(drawn, render(&plain));
    // Two blank pictures would be equal as well, so the drawing must also differ from that of an
    // empty text. This empties the comparison field and has to come after the first comparison.
    EXPECT_NE(drawn, [&] {
        plain.VarText()->SetText(QString(), btjustLeft);
        return render(&plain);
    }());

    // With the run selected, the dialog gets its code and a new one replaces it.
    Select(0);
    QTest::keyClick(Edit(), Qt::Key_Right);
    ASSERT_NE(Frame->FuncPart(), nullptr);
    answer = QStringLiteral("{!hh:mm}");
    Frame->BtnAutoText->click();
    EXPECT_EQ(given, (QStringList{QString(), QStringLiteral("{&TT.MM.JJJJ}")}));
    EXPECT_EQ(Text(), QStringLiteral("{!hh:mm}\r\n"));
}

TEST_F(VarTextFrame, FontDialogSeesMixedValuesAndMakesOneStep)
{
    // Only three of the five characters selected next become bold and 20 points, so the dialog
    // meets a mixed size and a mixed bold.
    Select(3);
    Frame->TBFett->click();
    Edit()->RangeTextAttributes()->SetFontSize(20);
    Select(5);
    const int32_t steps = EditorSteps();
    QString title, sample;
    double size = 0;
    TFormTextSwitch bold = ftsOff;
    // Stands in for the font dialog. It notes what it is offered and then writes as the dialog
    // would on acceptance; true makes the frame keep it.
    Frame->ExecuteFontDialog = [&](const QString& Title, TFormTextAttributesIntf* A, const QString& Text) {
        title = Title;
        sample = Text;
        size = A->FontSize();
        bold = A->Bold();
        // The bracket joins three settings into the single editor step checked below.
        A->BeginUpdate();
        // Not-a-number is the dialog's sign for a size left undecided. Writing it back must not
        // touch the sizes in the text.
        A->SetFontSize(std::nan(""));
        A->SetItalic(true);
        A->SetFontName(QStringLiteral("DejaVu Serif"));
        A->EndUpdate();
        return true;
    };
    Frame->TBSchrift->click();
    EXPECT_EQ(title, QStringLiteral("Schrift auswählen:"));
    EXPECT_EQ(sample, QStringLiteral("Hallo"));
    // The same mixed size is NaN for the dialog but infinite in the editor's range attributes, so
    // the two need different checks.
    EXPECT_TRUE(std::isnan(size));
    EXPECT_EQ(bold, ftsMixed);
    EXPECT_EQ(EditorSteps(), steps + 1);
    // The mixed size stayed mixed; italic and the face went on the whole selection.
    EXPECT_TRUE(std::isinf(SelectedSize()));
    EXPECT_EQ(Edit()->RangeTextAttributes()->Italic(), bsTrue);
    EXPECT_EQ(Edit()->RangeTextAttributes()->FontName(), QStringLiteral("DejaVu Serif"));

    // Without a selection the sample is the first line.
    QTest::keyClick(Edit(), Qt::Key_End, Qt::ControlModifier);
    Frame->TBSchrift->click();
    EXPECT_EQ(sample, QStringLiteral("Hallo Welt"));
}

TEST_F(VarTextFrame, ColourResetAndHyphenationPointActOnTheSelection)
{
    struct Case
    {
        QToolButton* Button;
        // Reads the colour of the current selection at each call, so it serves both before and
        // after the click.
        std::function<ARGB()> Shown;
    };
    TMyFormTextAttributes* a = Edit()->RangeTextAttributes();
    const Case cases[] = {{Frame->TBFarbe, [a] { return a->FontColor(); }},
                          {Frame->TBHgFarbe, [a] { return a->BackColor(); }}};
    for (const Case& c : cases) {
        Select(5);
        ARGB given = 0;
        Frame->ExecuteColorDialog = [&given](ARGB& Color) {
            // The reference carries the present colour in and the chosen one out. The first is
            // noted to show that the dialog opens on the selection's own colour.
            given = Color;
            Color = 0xFF2040C0;
            return true;
        };
        const ARGB before = c.Shown();
        c.Button->click();
        EXPECT_EQ(given, before);
        // Selected afresh, so the check does not depend on what the click did to the selection.
        Select(5);
        EXPECT_EQ(c.Shown(), 0xFF2040C0u);
    }

    Select(5);
    Frame->TBFett->click();
    Frame->TBKursiv->click();
    ASSERT_EQ(Edit()->RangeTextAttributes()->Bold(), bsTrue);
    // Resets the character formatting of the selection: bold and italic are both gone, and the
    // bold button follows.
    Frame->TBBereichSchrift->click();
    Select(5);
    EXPECT_EQ(Edit()->RangeTextAttributes()->Bold(), bsFalse);
    EXPECT_EQ(Edit()->RangeTextAttributes()->Italic(), bsFalse);
    EXPECT_FALSE(Frame->TBFett->isChecked());
    Select(5);
    // The mark replaces the selected "Hallo" instead of going in beside it, so one character
    // stands before " Welt".
    Frame->TBTrennstelle->click();
    EXPECT_EQ(Text(), QStringLiteral("\u00A6 Welt\r\n"));
}

// ---------------------------------------------------------------- the dialog

class VarTextDlg : public VarTextBase
{
protected:
    std::function<void(TDlgFeldVarText* Form)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;

    VarTextDlg()
    {
        Feld->VarText()->SetText(QStringLiteral("Hallo »Name«"), btjustLeft);
        TDlgFeldVarText::SetTimerClock(&Clock);
        OldRun = TFeldDlgBasis::RunModal;
        // Shows the form and runs the script in place of the modal loop. If the script returns
        // with the form still open, the result is mrDlgNo, so Execute cannot hang and reports a
        // refusal.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlgFeldVarText*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    // The RunModal replacement captures this object and must go before it does. The dialog's kept
    // state is freed before its clock is withdrawn, and the base empties the field list after
    // that.
    ~VarTextDlg() override
    {
        TFeldDlgBasis::RunModal = OldRun;
        TDlgFeldVarText::FreeState();
        TDlgFeldVarText::SetTimerClock(nullptr);
    }
    // Leaves the keys pending in the editor: neither the clock is advanced nor the change flushed,
    // so the caller decides when the field gets them.
    static void TypeAtEnd(TDlgFeldVarText* F, const QString& Keys)
    {
        TMyFormTextEdit* edit = F->FraObjVarText->TextEdit;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(edit, Keys);
    }
};

TEST_F(VarTextDlg, NewAndChangedFieldsGiveOneStepTypingJustBeforeCounts)
{
    struct Case
    {
        const char* Name;
        bool Neu;
        const char* Step;
    };
    const Case cases[] = {{"new", true, "neu"}, {"changed", false, "geändert"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Undo.Clear();
        // The case before left "!" in the text and made the field old, so text and state are set
        // again along with the undo list.
        Feld->VarText()->SetText(QStringLiteral("Hallo »Name«"), btjustLeft);
        Feld->SetIstNeu(c.Neu);
        Script = [&](TDlgFeldVarText* F) {
            // A new field can be accepted unchanged; an existing one only once something was
            // changed.
            EXPECT_EQ(F->FraDlgButtons->BtnUebernehmen->isEnabled(), c.Neu);
            EXPECT_EQ(F->PageControl1->ActivePageIndex(), 0);
            EXPECT_EQ(F->focusWidget(), F->FraObjVarText->TextEdit);
            TypeAtEnd(F, QStringLiteral("!"));
            // 100 ms later the editor still holds the key back; the strip takes it.
            Clock.Advance(100);
            EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Hallo «Name»\r\n"));
            EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
            // The click has to fetch the pending "!" before it records the step, otherwise the
            // text checked after Execute would lack it.
            F->FraDlgButtons->BtnUebernehmen->click();
        };
        EXPECT_TRUE(TDlgFeldVarText::Execute(TQorDocument::Current(), Feld, nullptr, 0));
        EXPECT_EQ(Steps(), QStringList{QString::fromUtf8(c.Step)});
        EXPECT_FALSE(Feld->IstNeu());
        EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Hallo «Name»!\r\n"));
    }
}

TEST_F(VarTextDlg, CancelRestoresTheRecordAfterChangesOnEveryPageAndAfterTypingJustBefore)
{
    Feld->SetIstNeu(true);
    const QByteArray before = FieldRecord(Feld);
    struct Case
    {
        const char* Name;
        std::function<void(TDlgFeldVarText*)> Change;
    };
    const Case cases[] = {
        {"every page",
         [this](TDlgFeldVarText* F) {
             TypeAtEnd(F, QStringLiteral("xyz"));
             F->FraObjVarText->CBVertAusrichtung->setCurrentIndex(2);
             F->PageControl1->SetActivePageIndex(1);
             F->FraSchrift->RBFontDefined()->click();
             F->FraSchrift->CBUnderline()->click();
             F->PageControl1->SetActivePageIndex(3);
             // The value is changed on the field and the frame's handler is called, as if the user
             // had done it on that page. The width below goes the same way.
             Feld->Schatten()->SetBreite(Feld->Schatten()->Breite() + 5);
             F->FraSchatten->OnChange(F->FraSchatten);
             F->PageControl1->SetActivePageIndex(4);
             Feld->SetWidth(300);
             F->FraLageGroesse->OnGroesseChanged(F->FraLageGroesse);
         }},
        // The keys are still held back when the dialog closes.
        {"typing just before", [](TDlgFeldVarText* F) { TypeAtEnd(F, QStringLiteral("xyz")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Script = [&](TDlgFeldVarText* F) {
            c.Change(F);
            // Brings the typed text into the field. In the second case this is the only change,
            // and without it the record would still equal the one from before.
            F->FraObjVarText->FlushChange();
            EXPECT_NE(FieldRecord(Feld), before);
            // One more key is pending when the dialog is discarded; it must not reach the field
            // after the restore.
            TypeAtEnd(F, QStringLiteral("!"));
            F->FraDlgButtons->BtnVerwerfen->click();
        };
        EXPECT_FALSE(TDlgFeldVarText::Execute(TQorDocument::Current(), Feld, nullptr, 0));
        // The mark for a new field is set once, ahead of the loop, so the second case also relies
        // on the first leaving it in place.
        EXPECT_TRUE(Feld->IstNeu());
        EXPECT_TRUE(Steps().isEmpty());
        EXPECT_EQ(FieldRecord(Feld), before);
    }
}

TEST_F(VarTextDlg, ZuweisenKeepsResetReloadsAndThePagesAreListed)
{
    Feld->SetIstNeu(true);
    Script = [this](TDlgFeldVarText* F) {
        TypeAtEnd(F, QStringLiteral(" A"));
        // "Zuweisen" with the key still held back takes it and makes the field old.
        F->FraDlgButtons->BtnZuweisen->click();
        EXPECT_FALSE(Feld->IstNeu());
        EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Hallo «Name» A\r\n"));
        // Nothing is open after "Zuweisen", and the field is no longer new, so there is nothing
        // left to accept.
        EXPECT_FALSE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        TypeAtEnd(F, QStringLiteral("B"));
        F->FraObjVarText->CBVertAusrichtung->setCurrentIndex(1);
        // Goes back to what "Zuweisen" took, not to the state at opening: the "B" and the
        // alignment go, the " A" stays.
        F->FraDlgButtons->BtnReset->click();
        EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Hallo «Name» A\r\n"));
        EXPECT_EQ(F->FraObjVarText->CBVertAusrichtung->currentIndex(), 0);
        // The editor has a text of its own, which must be loaded again along with the field's.
        // Otherwise the next flush could bring the "B" back.
        EXPECT_EQ(F->FraObjVarText->TextEdit->FormText()->AsString(), QStringLiteral("Hallo «Name» A\r\n"));
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldVarText::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    // What "Zuweisen" took stays; the caller keeps a field no longer new.
    EXPECT_FALSE(Feld->IstNeu());
    EXPECT_EQ(Feld->VarText()->AsString(), QStringLiteral("Hallo «Name» A\r\n"));

    const QStringList captions = {"Angezeigte Informationen", "Schrift", "Rahmen + Füllung",
                                  "Feldschatten", "Lage + Größe des Feldes", "Einrastpunkt"};
    const int32_t help[] = {18, 8, 88, 255, 2, 113};
    Script = [&](TDlgFeldVarText* F) {
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Eigenschaften des Variablen Textes:"));
        ASSERT_EQ(F->PageControl1->PageCount(), 6);
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(F->PageControl1->Pages(i)->Caption(), captions[i]) << i;
            EXPECT_EQ(F->PageControl1->Pages(i)->HelpContext, help[i]) << i;
        }
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 4);
        // The form's help number follows the page in front: page 4 has 2 in the table above.
        EXPECT_EQ(F->FormHelpContext, 2);
        QStringList tabMenu;
        for (QAction* a : F->PMTabSheets->actions())
            tabMenu << a->text();
        EXPECT_EQ(tabMenu, captions);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldVarText::Execute(TQorDocument::Current(), Feld, nullptr, 4));
    QMenu menu;
    menu.addAction("Zuletzt ausgewählte &Eigenschaft")->setData(-1);
    TDlgFeldVarText::FillPagesMenu(&menu);
    // Filling twice must not double the entries: the item already there plus 6 pages make 7, with
    // page i at i + 1 and its index as data.
    TDlgFeldVarText::FillPagesMenu(&menu);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 7);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(items[i + 1]->text(), captions[i]);
        EXPECT_EQ(items[i + 1]->data().toInt(), i);
    }
}

} // namespace

} // namespace FeldVarTextDlgTest
