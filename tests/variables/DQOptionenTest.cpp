/*
 * Checks the options dialog of the data source, where filter conditions, sort keys and the parts
 * around each field's value are set. Each fixture test starts from the same ten records in the
 * shared SDInfo(), opens a dialog on them, operates its controls and then reads the settings back,
 * either one by one or as the serialized bytes. Hooks stand in for the message box and for the
 * text function dialog. The last tests take the grid out of its hidden page and work it as a
 * window of its own, because its cell editors need real focus.
 */
#include "controls/InputGrid.h"
#include "document/QorDocument.h"
#include "controls/InputGridEditors.h"
#include "controls/PromptEdit.h"
#include "document/DesignState.h"
#include "foundation/Filer.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/win/QtTypes.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_DQOptionenDlg.h"
#include "variables/ui/SDDialoge.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace DQOptionenTest {

namespace {

// Ten records of Name, Ort, PLZ.
void TenRecords()
{
    TSeriendruckInfo& sd = SDInfo();
    // Detaching and resetting come first, so no fields, conditions or sort keys of an earlier case
    // remain when the fields are created.
    sd.Trennen();
    sd.SetDefault();
    sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("PLZ")});
    // One town for each pass of the loop below; the array and the count of ten must change
    // together. Record 0 is "Name 0", Berlin, 10000 and record 5 is "Name 5", Essen, 10005.
    const char* orte[] = {"Berlin", "Bonn",   "Köln", "Bremen", "Ulm",
                          "Essen",  "Bochum", "Kiel", "Hamm",   "Trier"};
    for (int32_t r = 0; r < 10; ++r) {
        sd.Append();
        sd.SetFieldValue(r, 0, QStringLiteral("Name %1").arg(r));
        sd.SetFieldValue(r, 1, QString::fromUtf8(orte[r]));
        sd.SetFieldValue(r, 2, QString::number(10000 + r));
    }
    // Rebuilds the list of records that pass the filter, so the filtered count starts at ten.
    sd.GetFilteredRecords();
}

// Serializes the settings so that two states can be compared as a whole, including values no test
// names. The writer is flushed before the bytes are returned, as it may still hold part of them.
QByteArray Settings()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TWriter writer(&buffer);
    SDInfo().Write(writer);
    writer.FlushBuffer();
    return bytes;
}

// The filter switch on, whatever it showed at opening.
void TickFilter(TDlgDQOptionen& D)
{
    // A click toggles, so it is made only when the box is off. Clicking also runs the dialog's own
    // reaction to the switch.
    if (!D.CPUseFilter->CheckBox()->isChecked())
        D.CPUseFilter->CheckBox()->click();
}

// Setting the index in code does not emit activated, which Qt sends only for a user's choice, so
// the signal is sent by hand. In the field boxes entry 0 means no field and entry n means field n
// - 1.
void Choose(QComboBox* Box, int Entry)
{
    Box->setCurrentIndex(Entry);
    Q_EMIT Box->activated(Entry);
}

class DQOptionen : public ::testing::Test
{
protected:
    // The test's own document: its data source and modified flag start afresh.
    TQorDocument Dokument;
    // Declared after Dokument, so it ends before the document is destroyed.
    TDocumentScope Scope{Dokument};

    void SetUp() override
    {
        TenRecords();
        // Every message gets the one value in Answer; a test that needs a refusal sets it before
        // it clicks.
        SetSDMessageHook([this](const QString& Name, const QStringList&) {
            Shown << Name;
            return Answer;
        });
    }
    void TearDown() override
    {
        SetSDMessageHook({});
        // The text function dialog is set for the whole class, not for one dialog object. If it
        // were left in place, later tests would find function buttons that are expected to be
        // hidden without it.
        TDlgDQOptionen::SetTextFunctionDialog({});
    }
    QStringList Shown;
    int32_t Answer = 0;
};

// TextFunctionAt takes a text and a caret and returns the function there with its position. In
// "{Links(3)|Rechts(2)}" the brace, eight characters and the bar take indexes 0 to 9, so caret 12
// finds Rechts(2) starting at 10. A caret directly behind a function, such as 2 or 4 in "{A|B}",
// does not count as being on it and gives an empty name.
TEST(TextFunction, UnderTheCaret)
{
    const struct
    {
        const char* Text;
        int32_t Caret;
        int32_t Pos;
        const char* Function;
    } cases[] = {
        {"", 0, 0, ""},
        {"{A|B}", 0, 2, ""},
        {"{A|B}", 5, 5, ""},
        {"{A|B}", 4, 5, ""},
        {"{A|B}", 2, 3, ""},
        {"{Links(3)|B}", 4, 1, "Links(3)"},
        {"{Links(3)|Rechts(2)}", 12, 10, "Rechts(2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // Starts at a value no case expects, so a call that leaves the position unset is noticed.
        int32_t pos = -1;
        QString function;
        TextFunctionAt(QString::fromUtf8(c.Text), c.Caret, pos, function);
        EXPECT_EQ(pos, c.Pos);
        EXPECT_EQ(function, QString::fromUtf8(c.Function));
    }
}

TEST_F(DQOptionen, TextFunctionEditedThroughTheDialog)
{
    QStringList expressions;
    TDlgDQOptionen::SetTextFunctionDialog([&](const QString& Expression, QString& Function) {
        expressions << Expression;
        Function = QStringLiteral("C");
        return true;
    });
    // Caret 5 stands behind the closing brace and appends, caret 0 inserts at the front, and caret
    // 1 stands on A and replaces it. An empty text gets its braces added. A CaretAfter of -1 means
    // that the caret is not checked.
    const struct
    {
        const char* Before;
        int32_t Caret;
        const char* After;
        int32_t CaretAfter;
    } cases[] = {
        {"{A|B}", 5, "{A|B|C}", -1},
        {"{A|B}", 0, "{C|A|B}", -1},
        {"", 0, "{C}", 2},
        {"{A|B}", 1, "{C|B}", -1},
    };
    // The preview uses the current record, so record 0 has to be selected for the expression to
    // contain Berlin.
    SDInfo().SetRecordNo(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Before);
        // The condition needs a field and the filter has to be on before the dialog opens, or the
        // row's controls would not be ready for use.
        SDInfo().SetCompFldIdx(1, 1);
        SDInfo().SetCompPart(1, QString::fromUtf8(c.Before));
        SDInfo().SetUseFilter(true);
        TDlgDQOptionen d(Dokument.SDInfo());
        TDlgDQOptionen::TRow& row = d.Rows[0];
        // The button is shown only if a text function dialog has been set, so the hook must be in
        // place before the dialog is created.
        ASSERT_FALSE(row.BtnPart->isHidden());
        row.EdtPart->setCursorPosition(c.Caret);
        row.BtnPart->click();
        EXPECT_EQ(row.EdtPart->text(), QString::fromUtf8(c.After));
        if (c.CaretAfter >= 0) {
            EXPECT_EQ(row.EdtPart->cursorPosition(), c.CaretAfter);
        }
    }
    // the preview expression: the literal start, the current record's Ort and the functions before
    ASSERT_FALSE(expressions.isEmpty());
    EXPECT_EQ(expressions.at(0), QString::fromUtf8("\u00DEBerlin{A|B}"));
}

TEST_F(DQOptionen, StoresWhatTheRowsAndKeysShow)
{
    TSeriendruckInfo& sd = SDInfo();
    // Each case prepares the settings, operates the dialog, and checks what OK stored. Before may
    // be empty, in which case the dialog opens on the bare ten records.
    const struct
    {
        const char* Name;
        std::function<void(TSeriendruckInfo&)> Before;
        std::function<void(TDlgDQOptionen&)> Act;
        std::function<void(const TSeriendruckInfo&)> Check;
    } cases[] = {
        {"first column as sort key",
         {},
         [](TDlgDQOptionen& d) { Choose(d.CBSort1, 1); },
         [](const TSeriendruckInfo& s) {
             // Entry 1 of the box is field 0, because entry 0 stands for no sort key; a key that
             // is not set is stored as -1.
             EXPECT_EQ(s.SortFldIdx1(), 0);
             EXPECT_EQ(s.SortFldIdx2(), -1);
         }},
        {"descending survives reopening",
         {},
         [](TDlgDQOptionen& d) {
             Choose(d.CBSort1, 2);
             d.RBSortDesc1->setChecked(true);
         },
         [](const TSeriendruckInfo& s) {
             EXPECT_EQ(s.SortType1(), sdst_Desc);
             // A second dialog is opened on the stored settings to show that they are also read
             // back into the controls. The second sort key becomes available once the first one is
             // set.
             TDlgDQOptionen again(SDInfo());
             EXPECT_TRUE(again.RBSortDesc1->isChecked());
             EXPECT_EQ(again.CBSort1->currentIndex(), 2);
             EXPECT_TRUE(again.GBSort2->isEnabled());
         }},
        {"clearing condition 2 of three moves 3 up",
         [](TSeriendruckInfo& s) {
             // Condition k uses field k - 1 and value "vk", so each one can be recognised after
             // the rows have moved.
             for (int32_t k = 1; k <= 3; ++k) {
                 s.SetCompFldIdx(k, k - 1);
                 s.SetCompType(k, sdct_NN);
                 s.SetCompValue(k, QStringLiteral("v%1").arg(k));
             }
             // Only condition 3 is joined by OR, which shows that the operator moves up together
             // with its field and value.
             s.SetCompOpp(3, sdco_OR);
             s.SetUseFilter(true);
         },
         [](TDlgDQOptionen& d) {
             // Choosing no field in the second row removes condition 2 and closes the gap. The row
             // then shows entry 3, which is field 2, with "v3".
             Choose(d.Rows[1].CBFeld, 0);
             EXPECT_EQ(d.Rows[1].CBFeld->currentIndex(), 3);
             EXPECT_EQ(d.Rows[1].EdtValue->text(), QStringLiteral("v3"));
             EXPECT_EQ(d.Rows[1].CBOpp->currentIndex(), int(sdco_OR));
             // Rows open up one after another: the first row without a condition offers its field
             // box but no value yet, and the row below it stays locked.
             EXPECT_FALSE(d.Rows[2].EdtValue->isEnabled());
             EXPECT_TRUE(d.Rows[2].CBFeld->isEnabled());
             EXPECT_FALSE(d.Rows[3].CBFeld->isEnabled());
         },
         [](const TSeriendruckInfo& s) {
             EXPECT_EQ(s.CompFldIdx(2), 2);
             EXPECT_EQ(s.CompValue(2), QStringLiteral("v3"));
             EXPECT_EQ(s.CompOpp(2), sdco_OR);
             for (int32_t k = 3; k <= 5; ++k)
                 EXPECT_EQ(s.CompFldIdx(k), -1);
         }},
        {"clear all on the sort page",
         [](TSeriendruckInfo& s) {
             s.SetSortFldIdx1(1);
             s.SetSortType1(sdst_Desc);
             s.SetSortFldIdx2(2);
         },
         [](TDlgDQOptionen& d) {
             // The delete button works on the page in front, so the sort page must be chosen
             // before the click.
             d.PageControl1->setCurrentWidget(d.TSSort);
             EXPECT_TRUE(d.BtnLoeschen->isEnabled());
             d.BtnLoeschen->click();
             EXPECT_TRUE(d.RBSortAsc1->isChecked());
             EXPECT_TRUE(d.RBSortAsc2->isChecked());
             EXPECT_FALSE(d.GBSort2->isEnabled());
         },
         [](const TSeriendruckInfo& s) {
             EXPECT_EQ(s.SortFldIdx1(), -1);
             EXPECT_EQ(s.SortFldIdx2(), -1);
         }},
        {"no field in row 1 switches the filter off",
         [](TSeriendruckInfo& s) {
             s.SetCompFldIdx(1, 0);
             s.SetCompType(1, sdct_NN);
             s.SetUseFilter(true);
         },
         [](TDlgDQOptionen& d) {
             // The filter was on at opening. Removing the only condition leaves nothing to filter
             // by, and the filter is then stored as off.
             EXPECT_TRUE(d.CPUseFilter->Checked());
             Choose(d.Rows[0].CBFeld, 0);
         },
         [](const TSeriendruckInfo& s) {
             EXPECT_FALSE(s.UseFilter());
             EXPECT_EQ(s.CompFldIdx(1), -1);
         }},
        {"trimmed text part, untrimmed value",
         {},
         [](TDlgDQOptionen& d) {
             // the filter is off at first: its rows wait for the tick
             EXPECT_FALSE(d.CPUseFilter->Checked());
             TickFilter(d);
             EXPECT_TRUE(d.CPUseFilter->Checked());
             Choose(d.Rows[0].CBFeld, 2);
             EXPECT_TRUE(d.Rows[0].EdtValue->isEnabled());
             // Choosing a field gives the row the comparison "equal" to start with; the test then
             // changes it to sdct_SW.
             EXPECT_EQ(d.Rows[0].CBComp->currentIndex(), int(sdct_EQ));
             d.Rows[0].EdtPart->setText(QStringLiteral("  {Links(2)}  "));
             Choose(d.Rows[0].CBComp, sdct_SW);
             d.Rows[0].EdtValue->setText(QStringLiteral("  B"));
             d.Rows[0].BtnCaseIgnore->click();
         },
         [](const TSeriendruckInfo& s) {
             EXPECT_EQ(s.CompFldIdx(1), 1);
             // The outer spaces are removed from the text part only. In a comparison value they
             // matter, so "  B" must come back with its leading spaces.
             EXPECT_EQ(s.CompPart(1), QStringLiteral("{Links(2)}"));
             EXPECT_EQ(s.CompValue(1), QStringLiteral("  B"));
             EXPECT_EQ(s.CompType(1), sdct_SW);
             EXPECT_TRUE(s.CompCaseIg(1));
             EXPECT_TRUE(s.UseFilter());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rebuilt for every case, so the order of the cases has no influence on their results.
        TenRecords();
        // Calling an empty std::function would throw, hence the test first.
        if (c.Before)
            c.Before(sd);
        {
            // The dialog is destroyed at the end of the block, so the check sees only what was
            // really stored.
            TDlgDQOptionen d(Dokument.SDInfo());
            c.Act(d);
            d.BtnOK->click();
            EXPECT_EQ(d.result(), QDialog::Accepted);
        }
        c.Check(sd);
        // Accepting a change marks the document as modified. The flag is cleared again so that the
        // next case has to set it itself.
        EXPECT_TRUE(TQorDocument::Current().Geaendert());
        TQorDocument::Current().SetGeaendert(false);
    }
}

TEST_F(DQOptionen, OpenAndAcceptLeavesTheSettingsRecordAsItWas)
{
    TSeriendruckInfo& sd = SDInfo();
    sd.SetCompFldIdx(1, 1);
    sd.SetCompType(1, sdct_HP);
    sd.SetCompValue(1, QStringLiteral("o"));
    sd.SetCompCaseIg(1, true);
    sd.SetCompFldIdx(2, 2);
    sd.SetCompOpp(2, sdco_OR);
    sd.SetCompType(2, sdct_GT);
    sd.SetCompValue(2, QStringLiteral("10005"));
    sd.SetCompPart(2, QStringLiteral("{Links(5)}"));
    sd.SetUseFilter(true);
    sd.SetSortFldIdx1(2);
    sd.SetSortType1(sdst_Desc);
    sd.GetFilteredRecords();
    // Taken after the filtered list has been rebuilt, so the comparison at the end sees only what
    // opening and accepting the dialog did.
    const QByteArray before = Settings();
    TDlgDQOptionen d(Dokument.SDInfo());
    EXPECT_TRUE(d.Rows[0].BtnCaseIgnore->isChecked());
    // The button's picture follows its state: 418 while case is ignored, as in condition 1, and
    // 417 while it is not, as in condition 2.
    EXPECT_EQ(d.Rows[0].BtnCaseIgnore->property("ImageIndex").toInt(), 418);
    EXPECT_EQ(d.Rows[1].BtnCaseIgnore->property("ImageIndex").toInt(), 417);
    // Two conditions are in use, so the third row is the next free one: its field box is open, its
    // value is not, and the fourth row is locked.
    EXPECT_TRUE(d.Rows[2].CBFeld->isEnabled());
    EXPECT_FALSE(d.Rows[2].EdtValue->isEnabled());
    EXPECT_FALSE(d.Rows[3].CBFeld->isEnabled());
    // the text function dialog has not landed: its buttons are hidden
    EXPECT_TRUE(d.Rows[0].BtnPart->isHidden());
    EXPECT_TRUE(d.PageControl1->isTabVisible(0));
    EXPECT_FALSE(d.PageControl1->isTabVisible(1));
    EXPECT_EQ(d.HelpTopic(), 308);
    d.BtnOK->click();
    EXPECT_EQ(Settings(), before);
}

TEST_F(DQOptionen, NoRecordPassingWarnsNoKeepsOpenAndDiscardRestores)
{
    TSeriendruckInfo& sd = SDInfo();
    // A filtered position other than the first, so the check after Cancel can tell a restored
    // position from a reset one.
    sd.SetFilteredNo(4);
    const QByteArray before = Settings();
    // For this message 1 means No: do not accept a filter that lets no record through.
    Answer = 1;
    TDlgDQOptionen d(Dokument.SDInfo());
    // The dialog is really shown here because the test later asks isVisible() to see that it
    // stayed open.
    d.show();
    TickFilter(d);
    Choose(d.Rows[0].CBFeld, 2);
    Choose(d.Rows[0].CBComp, sdct_EQ);
    d.Rows[0].EdtValue->setText(QStringLiteral("Atlantis"));
    // Saves a picture of the dialog if the environment variable names a folder; otherwise nothing
    // is written.
    if (const QByteArray folder = qgetenv("QOR_ROAD_GRABS"); !folder.isEmpty())
        d.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/optionen.png"));
    d.BtnOK->click();
    EXPECT_EQ(Shown, QStringList{QStringLiteral("DlgKeineDatensaetze")});
    EXPECT_TRUE(d.isVisible());
    // The refused filter has already been applied to the shared data source while the dialog is
    // still open, so Cancel has something to undo: the settings, the count of ten and position 4.
    EXPECT_EQ(sd.GetFilteredCount(), 0);
    d.BtnCancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(sd.GetFilteredCount(), 10);
    EXPECT_EQ(sd.GetFilteredNo(), 4);
    EXPECT_FALSE(TQorDocument::Current().Geaendert());
}

TEST_F(DQOptionen, ValueFieldFindsAutoTextCodesAndPartFieldTakesNoTyping)
{
    TDlgDQOptionen d(Dokument.SDInfo());
    d.show();
    TickFilter(d);
    Choose(d.Rows[0].CBFeld, 1);
    QLineEdit* value = d.Rows[0].EdtValue;
    value->setText(QStringLiteral("x{%TT.MM.JJJJ}"));
    // Caret 5 lies within the braces of the code and the button shows picture 15; caret 0 lies
    // before the x, outside the code, and it shows 14.
    value->setCursorPosition(5);
    EXPECT_EQ(d.Rows[0].BtnFunc->property("ImageIndex").toInt(), 15);
    value->setCursorPosition(0);
    EXPECT_EQ(d.Rows[0].BtnFunc->property("ImageIndex").toInt(), 14);

    QLineEdit* part = d.Rows[0].EdtPart;
    part->setText(QStringLiteral("{Links(2)}"));
    part->setFocus();
    part->setCursorPosition(3);
    // Typing and Backspace inside an existing text part are swallowed, while the arrow key still
    // moves the caret from 3 to 4. Only when the whole text is selected does a typed character
    // replace it.
    QTest::keyClicks(part, QStringLiteral("zz"));
    QTest::keyClick(part, Qt::Key_Backspace);
    EXPECT_EQ(part->text(), QStringLiteral("{Links(2)}"));
    QTest::keyClick(part, Qt::Key_Right);
    EXPECT_EQ(part->cursorPosition(), 4);
    part->selectAll();
    QTest::keyClicks(part, QStringLiteral("q"));
    EXPECT_EQ(part->text(), QStringLiteral("q"));
}

// The field-contents grid taken from its hidden page and shown on its own, focused.
std::unique_ptr<TInputGrid> ShowAlone(TDlgDQOptionen& D)
{
    // The dialog's own pointer stays on the grid, so its handlers go on working after the grid has
    // left the layout. With its parent removed the grid is a window of its own, and the returned
    // pointer owns it.
    TInputGrid* G = D.IGFeldInhalte;
    D.TSFeldInhalte->layout()->removeWidget(G);
    G->setParent(nullptr);
    G->resize(600, 200);
    G->show();
    G->activateWindow();
    G->setFocus();
    return std::unique_ptr<TInputGrid>(G);
}

} // namespace

TEST_F(DQOptionen, TheFieldContentsGridShowsAndEditsEachFieldsParts)
{
    // The parts are set on the field itself before the dialog is created, so the grid has them
    // when it opens.
    TSDFieldInfo* Ort = SDInfo().GetFieldInfo(1);
    Ort->FPraefix = QStringLiteral("<");
    Ort->FTextteil = QStringLiteral("{A}");
    Ort->FSuffix = QStringLiteral(">");
    TDlgDQOptionen d(Dokument.SDInfo());
    TInputGrid* G = d.IGFeldInhalte;
    ASSERT_NE(G, nullptr);
    // One row per field, addressed as column, then row: column 1 is the prefix, 3 the text part
    // and 5 the result.
    EXPECT_EQ(G->RowCount(), 3);
    EXPECT_EQ(G->CellText(0, 1), QStringLiteral("Ort"));
    EXPECT_EQ(G->CellText(3, 1), QStringLiteral("{A}"));
    // the result: prefix, the first record's value through the text part, suffix
    EXPECT_EQ(G->CellText(5, 1), QStringLiteral("<BERLIN>"));
    EXPECT_EQ(G->CellText(5, 0), QStringLiteral("Name 0"));
    // typed braces and bars stay out of a text part; the other parts take what is typed (the page
    // is hidden: the grid is shown on its own)
    const std::unique_ptr<TInputGrid> Eigen = ShowAlone(d);
    // Keys are sent to whatever widget has focus, so the window must be active before anything is
    // typed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(G));
    // Opens the cell's editor and lets pending events give it focus before the first key is sent.
    // The ASSERT leaves only the lambda, not the test.
    const auto Type = [G](int32_t Col, int32_t Row, const QString& Text) {
        G->FocusCell(Col, Row);
        ASSERT_NE(G->InplaceEditor(), nullptr);
        QApplication::processEvents();
        for (QChar C : Text)
            QTest::keyClick(QApplication::focusWidget(), C.toLatin1());
        // leaving the cell commits it
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    Type(3, 2, QStringLiteral("{a|b}"));
    EXPECT_EQ(G->CellText(3, 2), QStringLiteral("ab"));
    Type(1, 0, QStringLiteral("Herr "));
    // The result column follows at once: the new prefix "Herr " stands before the first record's
    // "Name 0".
    EXPECT_EQ(G->CellText(5, 0), QStringLiteral("Herr Name 0"));
    d.BtnOK->click();
    // Eigen was declared after the dialog and is destroyed first, so the dialog's pointer is
    // cleared before it can refer to a deleted grid. OK has to come before this, while the dialog
    // still has its grid.
    d.IGFeldInhalte = nullptr;
    EXPECT_EQ(SDInfo().GetFieldInfo(0)->FPraefix, QStringLiteral("Herr "));
    EXPECT_EQ(SDInfo().GetFieldInfo(1)->FTextteil, QStringLiteral("{A}"));
}

// The grid's function button: picture 229 while a function stands under the text-part editor's
// caret, 230 otherwise; a click edits that function and returns to the text part.
TEST_F(DQOptionen, TheFieldContentsFunctionButtonEditsTheFunctionUnderTheCaret)
{
    QStringList Expressions;
    TDlgDQOptionen::SetTextFunctionDialog([&](const QString& Expression, QString& Function) {
        // Expression and function are recorded in one string with a slash between them, so one
        // comparison covers both arguments.
        Expressions << Expression + QLatin1Char('/') + Function;
        Function = QStringLiteral("Rechts(2)");
        return true;
    });
    SDInfo().GetFieldInfo(1)->FTextteil = QStringLiteral("{A|B}");
    TDlgDQOptionen d(Dokument.SDInfo());
    TInputGrid* G = d.IGFeldInhalte;
    const std::unique_ptr<TInputGrid> Eigen = ShowAlone(d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(G));
    // Asks the grid's own callback for column 2 which picture it would draw, so no painting is
    // needed. The index starts at -1, which is not a picture the test expects.
    const auto Picture = [G](int32_t Row) {
        int32_t Index = -1;
        bool OK = false;
        G->OnGetValue(G, 2, Row, nullptr, Index, OK);
        return Index;
    };
    const auto ClickButton = [G](int32_t Row) {
        // The click goes to the viewport at the centre of the button cell, the way a user's click
        // would arrive.
        QTest::mouseClick(G->viewport(), Qt::LeftButton, Qt::NoModifier, ToQRect(G->CellRect(2, Row)).center());
        QApplication::processEvents();
    };
    ASSERT_TRUE(G->Columns()[2]->Visible());
    // the caret in the text part's editor on "A": change it
    G->FocusCell(3, 1);
    auto* Edit = qobject_cast<QLineEdit*>(G->InplaceEditor()->Window());
    ASSERT_NE(Edit, nullptr);
    // The selection is cleared before the caret is placed at 1, directly in front of A, which
    // counts as standing on that function.
    Edit->deselect();
    Edit->setCursorPosition(1);
    EXPECT_EQ(Picture(1), 229);
    EXPECT_EQ(Picture(0), 230);
    ClickButton(1);
    EXPECT_EQ(G->CellText(3, 1), QStringLiteral("{Rechts(2)|B}"));
    // the value of the row's field in the first record, no function before the caret's
    EXPECT_EQ(Expressions, QStringList{QString::fromUtf8("\u00DEBerlin{}/A")});
    // back in the text part's editor
    EXPECT_EQ(G->Col(), 3);
    // The editor must be open again after the click, so the user can go on editing the same text
    // part.
    ASSERT_NE(G->InplaceEditor(), nullptr);
    // on another row, without a caret placed, a function is appended
    G->FocusCell(1, 2);
    EXPECT_EQ(Picture(2), 230);
    ClickButton(2);
    // The text part of this row was empty, so the function gets its own braces, as an empty text
    // does in the filter rows.
    EXPECT_EQ(G->CellText(3, 2), QStringLiteral("{Rechts(2)}"));
    d.BtnOK->click();
    d.IGFeldInhalte = nullptr;
    // Field 1 keeps its B behind the replaced function, and the later edit in row 2 has not
    // touched it.
    EXPECT_EQ(SDInfo().GetFieldInfo(1)->FTextteil, QStringLiteral("{Rechts(2)|B}"));
}

} // namespace DQOptionenTest
