/*
 * Drives a text caret through typing, deleting, moving, undo and clicks, and checks the document
 * that results. A test body builds a TMyFormText, attaches a TMyFormCaretPos to it and to the
 * fixture's manual clock, and calls the caret's or its selection's editing methods. Results are
 * read back through the run string from Runs, the caret's paragraph index and offset, and
 * callbacks such as OnChange. Offsets count a run's closing space and a variable as one position
 * each and leave out the paragraph end, so "ab »v« cd" ends at offset 7.
 */
#include "text/MyFormCaret.h"

#include "text/MyFormEditRange.h"
#include "text/MyFormText.h"
#include "text/MyFormUndo.h"
#include "foundation/ExtClipbrd.h"

#include "text/FormTextEditSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace MyFormCaretTest {

using namespace FormTextEditSupport;

namespace {

// Under the box font the expected positions work out at 50 units for a letter, 30 for a hyphen and
// 100 for the height of a line.
class Caret : public TBoxFontFixture
{
protected:
    // Carets are given its address; as a fixture member it outlives the carets declared in a test
    // body.
    TManualClock Clock;
};

// Records what the caret asks of its window.
struct TCaretLog : TMFTCaretWindow
{
    bool HasInputFocus() const override { return true; }
    // Hiding leaves no trace, so Shown means that ShowCaret was called at least once, not that the
    // caret is visible now.
    void HideCaret() override {}
    void CreateCaret(int32_t W, int32_t H) override
    {
        Width = W;
        Height = H;
    }
    void SetCaretPos(int32_t X, int32_t Y) override { Pos = {X, Y}; }
    void ShowCaret() override { Shown = true; }
    int32_t Width = 0, Height = 0;
    QPoint Pos;
    bool Shown = false;
};

// Feeds one QChar at a time, so a '\r' or a soft hyphen in Keys takes the same path as a letter.
void Type(TMyFormCaretPos& C, const QString& Keys)
{
    for (const QChar ch : Keys)
        C.ProcessChar(ch, true);
}

} // namespace

TEST_F(Caret, EditingScenarios)
{
    using Act = std::function<void(TMyFormCaretPos&)>;
    // Backspace travels as character 8 through ProcessChar, while forward delete has a method of
    // its own.
    const Act backspace = [](TMyFormCaretPos& C) { C.ProcessChar(QChar(8), true); };
    const Act del = [](TMyFormCaretPos& C) { C.DeleteChar(); };
    struct Case
    {
        const char* Name;
        // Input notation of MakeText: '\r' separates paragraphs and »v« stands for a variable
        // named v.
        QString Text;
        int32_t Para, Offset;
        bool Overwrite;
        Act Keys;
        // Expected runs: T is text and V a variable, the part after the slash is the terminator
        // (sp space, vb variable break, pe paragraph end, nothing for none), and " | " separates
        // paragraphs.
        QString Runs;
        int32_t EndPara, EndOffset;
    };
    // In the first row offset 4 lies behind a, b, the space and the variable, so X joins the
    // following run and the caret ends at 5. One offset earlier X lands behind the space, which
    // stops being a terminator and becomes an ordinary character of "ab X". Overwriting at offset
    // 2 of "ab»v« cd" replaces the whole variable, after which the text on both sides forms one
    // run. A variable at the end of a paragraph is followed by an empty text run, because the
    // paragraph end sits on a text run.
    const Case cases[] = {
        {"letter right after a placeholder", "ab »v« cd", 0, 4, false, [](TMyFormCaretPos& C) { Type(C, "X"); },
         "T:ab/sp V:v/vb T:X cd/pe", 0, 5},
        {"letter right before a placeholder", "ab »v« cd", 0, 3, false, [](TMyFormCaretPos& C) { Type(C, "X"); },
         "T:ab X/ V:v/vb T: cd/pe", 0, 4},
        {"overwrite at a run end before a placeholder", "ab»v« cd", 0, 2, true,
         [](TMyFormCaretPos& C) { Type(C, "X"); }, "T:abX cd/pe", 0, 3},
        {"overwrite inside a run", "abcd", 0, 1, true, [](TMyFormCaretPos& C) { Type(C, "XY"); }, "T:aXYd/pe", 0, 3},
        {"backspace after a space run", "ab »v«", 0, 3, false, backspace, "T:ab/ V:v/vb T:/pe", 0, 2},
        {"backspace after a placeholder", "ab»v«cd", 0, 3, false, backspace, "T:abcd/pe", 0, 2},
        {"backspace at the start of paragraph 2", "ab\rcd", 1, 0, false, backspace, "T:abcd/pe", 0, 2},
        {"backspace at the very start", "ab", 0, 0, false, backspace, "T:ab/pe", 0, 0},
        {"delete at a paragraph end", "ab\rcd", 0, 2, false, del, "T:abcd/pe", 0, 2},
        {"delete at the last paragraph end", "ab\rcd", 1, 2, false, del, "T:ab/pe | T:cd/pe", 1, 2},
        {"delete before a placeholder", "ab»v«cd", 0, 2, false, del, "T:abcd/pe", 0, 2},
        {"new paragraph mid-run", "abcd", 0, 2, false, [](TMyFormCaretPos& C) { C.InsertParagraph(); },
         "T:ab/pe | T:cd/pe", 1, 0},
        {"variable mid-run", "abcd", 0, 2, false, [](TMyFormCaretPos& C) { C.InsertVariable("n"); },
         "T:ab/ V:n/vb T:cd/pe", 0, 3},
        {"variable at the paragraph end", "ab", 0, 2, false, [](TMyFormCaretPos& C) { C.InsertVariable("n"); },
         "T:ab/ V:n/vb T:/pe", 0, 3},
        {"soft hyphen and line break are typed like letters", "ab", 0, 1, false,
         [](TMyFormCaretPos& C) { Type(C, QString(QChar(MFTSoftHyphen)) + QChar(u'\r')); },
         QStringLiteral("T:a\u00A6\rb/pe"), 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        MakeText(text, c.Text);
        TMyFormCaretPos caret(&text, &Clock);
        caret.SetOffset(c.Para, c.Offset);
        // Puts an empty selection at the caret, so the keys act on the caret position and not on a
        // selected range.
        caret.SelRange()->SetStartPos(&caret);
        caret.SetInsertMode(!c.Overwrite);
        c.Keys(caret);
        EXPECT_EQ(Runs(text), c.Runs);
        EXPECT_EQ(caret.ParaIdx(), c.EndPara);
        EXPECT_EQ(caret.Offset(), c.EndOffset);
    }
}

// Joining two paragraphs is a single undo step that also brings back the caret at paragraph 1,
// offset 0; without the position the caret would stay at the join, offset 2 of paragraph 0.
TEST_F(Caret, OneUndoRestoresAJoinedParagraphAndTheCaret)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "ab\rcd");
    TMyFormCaretPos caret(&text, &Clock);
    caret.SetOffset(1, 0);
    caret.ProcessChar(QChar(8), true);
    ASSERT_EQ(Runs(text), "T:abcd/pe");
    EXPECT_TRUE(caret.CallUndo());
    EXPECT_EQ(Runs(text), "T:ab/pe | T:cd/pe");
    EXPECT_EQ(caret.ParaIdx(), 1);
    EXPECT_EQ(caret.Offset(), 0);
    // The join was the only recorded step, so a further undo has nothing to do and reports false.
    EXPECT_FALSE(caret.CallUndo());
}

// Line start and line end work on wrapped lines, not on paragraphs, and vertical moves remember
// the column they started from.
TEST_F(Caret, MovesKeepTheirLineAndColumn)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    // 300 wide: "aaaa " fills the first line, "bbbb" wraps.
    MakeText(text, "aaaa bbbb", 300);
    TMyFormCaretPos caret(&text, &Clock);
    // Offset 7 is in the middle of "bbbb", whose line runs from offset 5 to 9.
    caret.SetOffset(0, 7);
    caret.MoveLineStart();
    EXPECT_EQ(caret.Offset(), 5);
    caret.MoveLineEnd();
    EXPECT_EQ(caret.Offset(), 9);
    caret.SetOffset(0, 1);
    caret.MoveLineEnd();
    // The end of a wrapped line is placed before its trailing space: 4, not 5, since 5 is already
    // the start of the second line.
    EXPECT_EQ(caret.Offset(), 4);

    MakeText(text, "aaaaaa\rb\rcccccc");
    caret.SetOffset(0, 4);
    caret.Refresh(true);
    // Starting in column 4, the one-letter paragraph limits the offset to 1, yet the next move
    // down returns to 4. Taking the column from the clamped offset would give 1 there.
    const std::pair<int32_t, int32_t> expected[] = {{1, 1}, {2, 4}, {1, 1}, {0, 4}};
    for (int i = 0; i < 4; ++i) {
        if (i < 2)
            caret.MoveDown(false);
        else
            caret.MoveUp(false);
        EXPECT_EQ(caret.ParaIdx(), expected[i].first) << i;
        EXPECT_EQ(caret.Offset(), expected[i].second) << i;
    }
    caret.MoveTextEnd();
    EXPECT_EQ(caret.ParaIdx(), 2);
    EXPECT_EQ(caret.Offset(), 6);
    // Moves beyond either end of the text leave the caret where it is.
    caret.MoveRight();
    EXPECT_EQ(caret.Offset(), 6);
    caret.MoveTextStart();
    caret.MoveLeft();
    EXPECT_EQ(caret.Offset(), 0);
}

TEST_F(Caret, OverwriteCaretIsAsWideAsTheCharacterUnderIt)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "a-b");
    TMyFormCaretPos caret(&text, &Clock);
    TCaretLog window;
    caret.SetOffset(0, 1);
    caret.UpdateCaret(&window, 0, 0, true, false);
    EXPECT_EQ(window.Width, 1);
    EXPECT_EQ(window.Height, MMToEditPixel(100));
    caret.SetInsertMode(false);
    caret.UpdateCaret(&window, 0, 0, true, false);
    // In overwrite mode the caret covers the hyphen behind offset 1, which is 30 wide; its left
    // edge is at 50, the width of the "a" before it.
    EXPECT_EQ(window.Width, MMToEditPixel(30));
    EXPECT_EQ(window.Pos, QPoint(MMToEditPixel(50), 0));
    EXPECT_TRUE(window.Shown);
}

TEST_F(Caret, ClickedVariableIsReported)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "ab»Name«cd");
    TMyFormCaretPos caret(&text, &Clock);
    // The dash differs from both possible reports, so a callback that was never called can't pass
    // for a null variable, which is stored as an empty string.
    QString seen = "-";
    caret.OnVarSelected = [&](TMyFormTextVariable* V) { seen = V ? V->VarName() : QString(); };
    const TMyFormTextSubPart* var = text.GetPara(0)->GetPart(1)->GetSubPart(0);
    // One unit inside the right edge still counts as a hit on the variable; y = 50 is half the
    // height of the first line.
    caret.SetCurrentPos(var->TextRect().X + var->Width() - 1, 50);
    caret.Refresh(true);
    EXPECT_EQ(seen, "Name");
    // x = 10 falls on the first letter, and the callback is then called with null instead of being
    // left out.
    caret.SetCurrentPos(10, 50);
    caret.Refresh(true);
    EXPECT_EQ(seen, "");

    caret.ChangeVarName(static_cast<TMyFormTextVariable*>(text.GetPara(0)->GetPart(1)), "Neu");
    EXPECT_EQ(Runs(text), "T:ab/ V:Neu/vb T:cd/pe");
    ASSERT_TRUE(caret.CallUndo());
    EXPECT_EQ(Runs(text), "T:ab/ V:Name/vb T:cd/pe");
}

// Typed keys are reported together once 500 clock units pass without another key, or at once
// through FlushChange. The original text holds the edited content by the time the report has been
// made.
TEST_F(Caret, TypingReportsOneChangeAfterAPauseOrWhenFlushed)
{
    TMyFormText org(QStringLiteral("Arial"), 10, false, false);
    MakeText(org, "ab");
    TMyFormText text;
    text.SetOrgFormText(&org);
    text.FormatText(2000, 2000);
    TMyFormCaretPos caret(&text, &Clock);
    int changes = 0;
    caret.OnChange = [&] { ++changes; };
    caret.SetOffset(0, 2);
    // The keys are 40 units apart, so the ten of them span far less than the pause and no report
    // falls between them.
    for (int i = 0; i < 10; ++i) {
        Type(caret, "x");
        Clock.Advance(40);
    }
    EXPECT_EQ(changes, 0);
    // The loop already let 40 units pass after the last key, so this brings the pause to 499, one
    // short of the limit.
    Clock.Advance(499 - 40);
    EXPECT_EQ(changes, 0);
    Clock.Advance(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(org.AsString(), "abxxxxxxxxxx\r\n");

    Type(caret, "y");
    caret.FlushChange();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(org.AsString(), "abxxxxxxxxxxy\r\n");
    // Flushing also settles the pending report; otherwise the pause would run out here and count
    // the same key twice.
    Clock.Advance(1000);
    EXPECT_EQ(changes, 2);
    text.SetOrgFormText(nullptr);
}

// Sixty single keys make sixty steps, of which the oldest ten are dropped: fifty undos succeed and
// ten letters stay.
TEST_F(Caret, UndoKeepsTheLastFiftySteps)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "");
    TMyFormCaretPos caret(&text, &Clock);
    for (int i = 0; i < 60; ++i)
        Type(caret, "a");
    int undone = 0;
    while (caret.CallUndo())
        ++undone;
    EXPECT_EQ(undone, 50);
    EXPECT_EQ(text.AsString(), QString(10, u'a') + "\r\n");
}

// Each of the two paragraph commands is undone on its own, and the selection returns with it.
TEST_F(Caret, ParagraphCommandsUndoWithTheirSelection)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "ab\rcd\ref");
    TMyFormCaretPos caret(&text, &Clock);
    // Leaves an older step below the two commands; the final text check shows that undoing them
    // did not reach it.
    Type(caret, "x");
    Select(caret, 0, 1, 2, 1);
    TMyFormEditRange* range = caret.SelRange();
    range->SetJustification(btjustCenter);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(text.GetPara(k)->Justification(), btjustCenter);
    // Moves the selection away from the first command's range, so the positions checked at the end
    // can only come from the undo step.
    caret.SetOffset(1, 0);
    range->SetStartPos(&caret);
    range->SetMarginTop(30);
    EXPECT_FLOAT_EQ(text.GetPara(1)->MarginTop(), 30);

    ASSERT_TRUE(caret.CallUndo());
    EXPECT_FLOAT_EQ(text.GetPara(1)->MarginTop(), 0);
    EXPECT_EQ(text.GetPara(1)->Justification(), btjustCenter);
    ASSERT_TRUE(caret.CallUndo());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(text.GetPara(k)->Justification(), btjustLeft);
    EXPECT_EQ(range->FromPos()->ParaIdx(), 0);
    EXPECT_EQ(range->FromPos()->Offset(), 1);
    EXPECT_EQ(range->ToPos()->ParaIdx(), 2);
    EXPECT_EQ(range->ToPos()->Offset(), 1);
    EXPECT_EQ(text.AsString(), "xab\r\ncd\r\nef\r\n");
}

// Replacing a selection records two steps, and the first undo already brings back the whole
// "abcd". The second undo still returns true but leaves the text the same.
TEST_F(Caret, TypingOverASelectionRecordsTwoWholeTextSteps)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "abcd");
    TMyFormCaretPos caret(&text, &Clock);
    Select(caret, 0, 1, 0, 3);
    Type(caret, "X");
    EXPECT_EQ(Runs(text), "T:aXd/pe");
    EXPECT_EQ(caret.UndoStack()->Count(), 2);
    ASSERT_TRUE(caret.CallUndo());
    EXPECT_EQ(Runs(text), "T:abcd/pe");
    ASSERT_TRUE(caret.CallUndo());
    EXPECT_EQ(Runs(text), "T:abcd/pe");
}

// A character with a font of its own splits the run it lands in: "ab", the symbol, then "cd",
// which keeps Arial.
TEST_F(Caret, CharacterInAFontBecomesItsOwnRun)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "abcd");
    TMyFormCaretPos caret(&text, &Clock);
    int changes = 0;
    caret.OnChange = [&] { ++changes; };
    caret.SetOffset(0, 2);
    caret.InsertChar(QChar(0xF0), QStringLiteral("Symbol"));
    EXPECT_EQ(Runs(text), QStringLiteral("T:ab/ T:\u00F0/ T:cd/pe"));
    EXPECT_EQ(text.GetPara(0)->GetPart(1)->AktFontName(), "Symbol");
    EXPECT_EQ(text.GetPara(0)->GetPart(2)->AktFontName(), "Arial");
    EXPECT_EQ(caret.Offset(), 3);
    // The clock was not advanced, so this change is reported directly and does not wait for a
    // pause as typed keys do.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(caret.CallUndo());
    EXPECT_EQ(Runs(text), "T:abcd/pe");
}

// Runs 20 rounds of 400 random commands and checks after each command that the structure holds.
// The fixed seed makes a failure repeatable.
TEST_F(Caret, RandomEditsKeepTheTextWhole)
{
    // Clipboard and backend live across the rounds, so a paste may insert what an earlier round
    // copied.
    FakeClipboardBackend backend;
    TExtClipboard clip(&backend);
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        MakeText(text, "ab »v« cd-ef gh\rij kl", 400);
        TMyFormCaretPos caret(&text, &Clock);
        TMyFormEditRange* range = caret.SelRange();
        for (int step = 0; step < 400; ++step) {
            const int para = int(rng() % uint32_t(text.ParaCount()));
            // Adding 1 makes the position behind the last character reachable and keeps the
            // divisor above zero in an empty paragraph.
            const int offset = int(rng() % uint32_t(text.GetPara(para)->CharCount() + 1));
            const uint32_t op = rng() % 16;
            // Kept for the failure message, which shows the runs before and after the command that
            // broke the rule.
            const QString before = Runs(text);
            switch (op) {
            case 0: caret.SetOffset(para, offset); range->SetStartPos(&caret); break;
            case 1: caret.SetOffset(para, offset); range->SetEndPos(&caret); break;
            case 2: caret.ProcessChar(QChar(u'a' + int(rng() % 3)), true); break;
            case 3: caret.ProcessChar(QChar(u' '), true); break;
            case 4: caret.ProcessChar(QChar(8), true); break;
            case 5: caret.DeleteChar(); break;
            case 6: caret.InsertParagraph(); break;
            case 7: caret.InsertVariable("w"); break;
            case 8: caret.SetInsertMode(!caret.InsertMode()); break;
            case 9: caret.CallUndo(); break;
            case 10: range->CopyToClipboard(&clip); break;
            case 11: range->PasteFromClipboard(&clip); break;
            case 12: range->CutToClipboard(&clip); break;
            case 13: range->SetFontBold(rng() % 2 ? bsTrue : bsFalse); break;
            case 14: range->SetJustification(btjustRight); break;
            // Taken only for 15, the one value of op without a case of its own.
            default:
                caret.MoveDown(false);
                caret.MoveLineStart();
                caret.Refresh(true);
                break;
            }
            // The next step divides by ParaCount, so an empty text must end the test here.
            ASSERT_GT(text.ParaCount(), 0);
            for (int k = 0; k < text.ParaCount(); ++k) {
                const TMyFormTextParagraph* p = text.GetPara(k);
                ASSERT_GT(p->PartsCount(), 0) << round << " " << step;
                // A paragraph's last run carries the paragraph end, whatever was deleted, pasted
                // or undone before.
                ASSERT_EQ(p->GetPart(p->PartsCount() - 1)->Terminator(), mfttParaEnd)
                    << op << ": " << before.toStdString() << " -> " << Runs(text).toStdString();
            }
            ASSERT_LT(caret.ParaIdx(), text.ParaCount());
            ASSERT_LE(caret.Offset(), text.GetPara(caret.ParaIdx())->CharCount());
        }
    }
}

} // namespace MyFormCaretTest
