/*
 * Checks what a caret's selection does to text and clipboard: attributes, copy, paste, cut, delete
 * and highlighting. Select sets both ends of the range that SelRange returns, a command runs on
 * it, and the result is compared through Runs, the undo count or the clipboard content. Expected
 * clipboard records are written field by field with TWriter, so a changed field order or type
 * shows up as a byte difference. Attribute objects apply a value at once, or gather values between
 * BeginUpdate and EndUpdate into one undo step.
 */
#include "text/MyFormEditRange.h"

#include "foundation/ExtClipbrd.h"
#include "foundation/Filer.h"
#include "text/MyFormCaret.h"
#include "text/MyFormUndo.h"

#include "text/FormTextEditSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace MyFormEditRangeTest {

using namespace FormTextEditSupport;

namespace {

// Adds a clipboard on a fake backend to the box font fixture; tests with several cases use the
// same one for all of them.
class Range : public TBoxFontFixture
{
protected:
    TManualClock Clock;
    // Must stay above Clip, which takes its address: members are built in order of declaration and
    // destroyed in reverse.
    FakeClipboardBackend Backend;
    TExtClipboard Clip{&Backend};
};

// Builds a text run by run, for cases that need exact run borders or attributes. The run goes to
// the last paragraph, which is created if there is none; the caller has to close the paragraph
// with an mfttParaEnd run. The paragraph owns the run, and the returned pointer is only for
// setting attributes.
TMyFormTextPart* AddRun(TMyFormText& Text, const QString& Chars, TMFTTerminator Term)
{
    if (Text.ParaCount() == 0)
        Text.AddPara(std::make_unique<TMyFormTextParagraph>(&Text, false));
    TMyFormTextParagraph* para = Text.GetPara(Text.ParaCount() - 1);
    TMyFormTextPart* part = para->AddPart(std::make_unique<TMyFormTextPart>(para));
    part->SetText(Chars, Term);
    return part;
}

// A run record of the model with every attribute at its marker.
void RunRecord(TWriter& W, int32_t Kind, const QString& Chars, TMFTTerminator Term)
{
    // Says that a run follows; after the last run of a list the callers write false instead.
    W.WriteBoolean(true);
    W.WriteInteger(Kind);
    W.WriteString(Chars);
    W.WriteInteger(int32_t(Term));
    W.WriteString(QString());
    // Infinity is the marker for a number without a definite value, as bsIndefinite is for the
    // switches.
    W.WriteFloat(std::numeric_limits<double>::infinity());
    W.WriteInteger(int32_t(bsIndefinite));
    W.WriteInteger(int32_t(bsIndefinite));
    W.WriteInteger(int64_t(0));
    W.WriteBoolean(false);
    W.WriteBoolean(false);
    W.WriteInteger(int32_t(mftuNone));
    W.WriteBoolean(false);
    W.WriteInteger(int64_t(0));
    W.WriteInteger(int64_t(0));
}

// Head of a paragraph with default attributes. Its order and types have to match the real record,
// as the comparison is byte by byte.
void ParaHead(TWriter& W)
{
    W.WriteBoolean(true);
    W.WriteInteger(int32_t(btjustLeft));
    for (int i = 0; i < 5; ++i)
        W.WriteFloat(0);
    W.WriteInteger(int32_t(mftldEinzeilig));
    W.WriteFloat(1);
    W.WriteFloat(0);
    W.WriteFloat(0);
    W.WriteInteger(int64_t(0));
}

// Returns the raw form text record, the clipboard entry that keeps runs and paragraphs, in
// contrast to AsText.
QByteArray ClipRecord(const TExtClipboard& Clip)
{
    QBuffer buffer;
    Clip.GetMemoryStream(CF_FORMTEXT(), &buffer);
    return buffer.data();
}

} // namespace

// Reading gives a marker for mixed switches, writing a marker or the current value does nothing,
// and gathered values are applied in one go.
TEST_F(Range, AttributesShowMixedValuesAndSkipWhatChangesNothing)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    text.Clear();
    AddRun(text, "ab", mfttSpace)->SetBold(bsTrue);
    AddRun(text, "cd", mfttParaEnd);
    text.GetPara(0)->GetPart(0)->SetFontColor(0xFFFF0000);
    text.GetPara(0)->GetPart(1)->SetFontColor(0xFF0000FF);
    text.FormatText(2000, 2000);
    TMyFormCaretPos caret(&text, &Clock);
    int redraws = 0;
    caret.OnRedraw = [&] { ++redraws; };
    // Offsets 1 to 4 cover "b", the space and "c", so both runs are only partly selected.
    Select(caret, 0, 1, 0, 4);
    TMyFormTextAttributes* a = caret.SelRange()->TextAttributes();
    EXPECT_EQ(a->Bold(), bsIndefinite);
    EXPECT_EQ(a->Italic(), bsFalse);
    // Colour has no marker for mixed values: with red and blue selected, the second run's blue is
    // reported.
    EXPECT_EQ(a->FontColor(), 0xFF0000FFu);
    EXPECT_EQ(a->FontName(), "Arial");

    // An indefinite switch, the font name already in use and an infinite size must neither record
    // a step nor split a run.
    a->SetBold(bsIndefinite);
    a->SetFontName("Arial");
    a->SetFontSize(std::numeric_limits<float>::infinity());
    EXPECT_EQ(caret.UndoStack()->Count(), 0);
    EXPECT_EQ(Runs(text), "T:ab/sp T:cd/pe");

    // Three values between BeginUpdate and EndUpdate give one undo step and one redraw, where
    // separate calls would act one by one.
    a->BeginUpdate();
    a->SetItalic(bsTrue);
    a->SetFontSize(20);
    a->SetUnderline(mftuDouble);
    a->EndUpdate();
    EXPECT_EQ(caret.UndoStack()->Count(), 1);
    EXPECT_EQ(redraws, 1);
    // "b " and "c" changed; the colours stayed on their runs.
    EXPECT_EQ(Runs(text), "T:a/ T:b/sp T:c/ T:d/pe");
    const TMyFormTextParagraph* para = text.GetPara(0);
    const bool italic[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(para->GetPart(i)->AktItalic(), italic[i]) << i;
    // Only values that were set reach the runs. Writing back the reported colour as well would
    // have turned this red run blue.
    EXPECT_EQ(para->GetPart(1)->AktFontColor(), 0xFFFF0000u);
    EXPECT_EQ(para->GetPart(2)->AktFontColor(), 0xFF0000FFu);
    EXPECT_FLOAT_EQ(para->GetPart(2)->AktFontSize(), 20);
    EXPECT_EQ(para->GetPart(1)->Underline(), mftuDouble);
}

// Offset 3 is both the end of "ab " and the start of "cd". The second run is neither made bold nor
// split into an empty piece.
TEST_F(Range, SelectionEndingAtARunEndTakesThatRunOnly)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    text.Clear();
    AddRun(text, "ab", mfttSpace)->SetItalic(bsTrue);
    AddRun(text, "cd", mfttParaEnd);
    text.FormatText(2000, 2000);
    TMyFormCaretPos caret(&text, &Clock);
    Select(caret, 0, 0, 0, 3);
    caret.SelRange()->SetFontBold(bsTrue);
    EXPECT_EQ(Runs(text), "T:ab/sp T:cd/pe");
    EXPECT_TRUE(text.GetPara(0)->GetPart(0)->AktBold());
    EXPECT_FALSE(text.GetPara(0)->GetPart(1)->AktBold());
}

// With an empty selection an attribute goes to the word around the caret, which may first have to
// be cut out of its run.
TEST_F(Range, AttributeWithoutSelectionChangesTheWordAtTheCaret)
{
    struct Case
    {
        const char* Name;
        std::vector<std::pair<QString, TMFTTerminator>> Runs;
        // Run that is made italic to set it apart from its neighbours, or -1 for none.
        int32_t ItalicRun;
        int32_t Caret;
        QString After;
        std::vector<bool> Bold;
    };
    // Offset 6 in "say hello world" lies behind "he", so "hello" becomes a run of its own. In the
    // other rows offset 8 lies inside "lo", the second part of a word split over two runs. If the
    // first part starts its run, only "lo" turns bold; if it stands behind other text in its run,
    // "hel" turns bold too.
    const Case cases[] = {
        {"inside a word", {{"say hello world", mfttParaEnd}}, -1, 6, "T:say/sp T:hello/sp T:world/pe",
         {false, true, false}},
        {"second run of a word whose first run begins it", {{"say", mfttSpace}, {"hel", mfttNone}, {"lo world", mfttParaEnd}},
         1, 8, "T:say/sp T:hel/ T:lo/sp T:world/pe", {false, false, true, false}},
        {"first run holds text before the word", {{"say hel", mfttNone}, {"lo world", mfttParaEnd}}, 0, 8,
         "T:say/sp T:hel/ T:lo/sp T:world/pe", {false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        text.Clear();
        for (const auto& [chars, term] : c.Runs)
            AddRun(text, chars, term);
        if (c.ItalicRun >= 0)
            text.GetPara(0)->GetPart(c.ItalicRun)->SetItalic(bsTrue);
        text.FormatText(5000, 2000);
        TMyFormCaretPos caret(&text, &Clock);
        caret.SetOffset(0, c.Caret);
        caret.SelRange()->SetStartPos(&caret);
        caret.SelRange()->SetFontBold(bsTrue);
        // Ends the test on a mismatch, because the loop below fetches runs by index and relies on
        // their number.
        ASSERT_EQ(Runs(text), c.After);
        for (size_t i = 0; i < c.Bold.size(); ++i)
            EXPECT_EQ(text.GetPara(0)->GetPart(int32_t(i))->AktBold(), c.Bold[i]) << i;
    }
}

// One copy fills two clipboard entries, the plain text and the form text record, and both are
// checked.
TEST_F(Range, RecordsFollowTheClipboardTable)
{
    // A variable's run holds just this character as its text; its name follows the run record as a
    // separate string.
    const QString var = QString(QChar(MFTPlaceholderChar));
    struct Case
    {
        const char* Name;
        QString Text;
        int32_t P0, O0, P1, O1;
        QString Plain;
        std::function<void(TWriter&)> Expected;
    };
    const Case cases[] = {
        {"three characters from the middle of a run", "abcdef", 0, 1, 0, 4, "bcd",
         [](TWriter& W) {
             // The leading flag is false when the selection stays inside one run and true when it
             // spans several.
             W.WriteBoolean(false);
             RunRecord(W, 0, "bcd", mfttNone);
             W.WriteBoolean(false);
         }},
        {"empty selection", "abcdef", 0, 2, 0, 2, "",
         [](TWriter& W) {
             // An empty selection still yields a record, with one empty run in it.
             W.WriteBoolean(false);
             RunRecord(W, 0, "", mfttNone);
             W.WriteBoolean(false);
         }},
        {"one paragraph, several runs", "ab »v« cd", 0, 1, 0, 6, QStringLiteral("b \u00ABv\u00BB c"),
         [&](TWriter& W) {
             W.WriteBoolean(true);
             RunRecord(W, 0, "b", mfttSpace);
             RunRecord(W, 1, var, mfttVarBreak);
             W.WriteString("v");
             // The selection stops before "d", so this run ends with no terminator, although the
             // run it was cut from carries the paragraph end.
             RunRecord(W, 0, " c", mfttNone);
             W.WriteBoolean(false);
             // After the first paragraph's runs, false says that no more paragraphs follow; the
             // next case has true in this place.
             W.WriteBoolean(false);
         }},
        {"several paragraphs", "ab\rcd\ref", 0, 1, 2, 1, "b\r\ncd\r\ne",
         [](TWriter& W) {
             W.WriteBoolean(true);
             // The first paragraph is written without a head. Only the paragraphs after it bring
             // their attributes along.
             RunRecord(W, 0, "b", mfttParaEnd);
             W.WriteBoolean(false);
             W.WriteBoolean(true);
             ParaHead(W);
             RunRecord(W, 0, "cd", mfttParaEnd);
             W.WriteBoolean(false);
             W.WriteBoolean(false);
             ParaHead(W);
             RunRecord(W, 0, "e", mfttNone);
             W.WriteBoolean(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        MakeText(text, c.Text);
        TMyFormCaretPos caret(&text, &Clock);
        Select(caret, c.P0, c.O0, c.P1, c.O1);
        caret.SelRange()->CopyToClipboard(&Clip);
        EXPECT_EQ(Clip.AsText(), c.Plain);
        // Hex makes differing bytes readable in the failure output.
        EXPECT_EQ(ClipRecord(Clip).toHex(), WrittenBytes(c.Expected).toHex());
    }
}

// Pasting puts the caret behind the inserted content, and a single undo takes the whole paste
// back.
TEST_F(Range, PastesKeepRunsAndParagraphs)
{
    struct Case
    {
        const char* Name;
        QString Text;
        int32_t P0, O0, P1, O1; // copied, or nothing when P0 < 0
        QString Plain;           // put on the clipboard as text otherwise
        int32_t AtPara, AtOffset;
        QString After;
        int32_t EndPara, EndOffset;
    };
    // In the first row "b", a paragraph end and "c" go between "wx" and "yz": "b" joins "wx",
    // while "c" and "yz" stand in paragraphs of their own. Pasting plain text differs in the last
    // row, where "b" joins the "y" behind the caret. In the placeholder row the three copied
    // positions are space, variable and space, so the caret ends at 3 and the last space merges
    // into " ab".
    const Case cases[] = {
        {"across paragraphs into a third one", "ab\rcd\rwxyz", 0, 1, 1, 1, {}, 2, 2,
         "T:ab/pe | T:cd/pe | T:wxb/pe | T:c/pe | T:yz/pe", 3, 1},
        {"one paragraph adds no space", "abcd", 0, 1, 0, 3, {}, 0, 4, "T:abcdbc/pe", 0, 6},
        {"runs with a placeholder", "ab »v« cd", 0, 2, 0, 5, {}, 0, 0, "T:/sp V:v/vb T: ab/sp V:v/vb T: cd/pe", 0, 3},
        {"plain text with a line break", "xy", -1, 0, 0, 0, "a\r\nb", 0, 1, "T:xa/pe | T:by/pe", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        MakeText(text, c.Text);
        TMyFormCaretPos caret(&text, &Clock);
        // A negative P0 selects the plain text source instead of a copy from the document itself.
        if (c.P0 >= 0) {
            Select(caret, c.P0, c.O0, c.P1, c.O1);
            caret.SelRange()->CopyToClipboard(&Clip);
        } else {
            Clip.SetAsText(c.Plain);
        }
        caret.SetOffset(c.AtPara, c.AtOffset);
        caret.SelRange()->SetStartPos(&caret);
        caret.SelRange()->PasteFromClipboard(&Clip);
        EXPECT_EQ(Runs(text), c.After);
        EXPECT_EQ(caret.ParaIdx(), c.EndPara);
        EXPECT_EQ(caret.Offset(), c.EndOffset);
        ASSERT_TRUE(caret.CallUndo());
        // The reference text is built again from the same input, so nothing left over from the
        // paste can slip into the comparison.
        EXPECT_EQ(text.AsString(), [&] {
            TMyFormText fresh(QStringLiteral("Arial"), 10, false, false);
            MakeText(fresh, c.Text);
            return fresh.AsString();
        }());
    }
}

// A record that cannot be read to its end must leave text, selection and undo stack as they were,
// although a successful paste would replace the selected "bc".
TEST_F(Range, DamagedRecordChangesNothing)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "abcd");
    TMyFormCaretPos caret(&text, &Clock);
    Select(caret, 0, 1, 0, 3);
    caret.SelRange()->CopyToClipboard(&Clip);
    // Taken from a real copy, so that cutting off the last three bytes gives a record that starts
    // correctly and breaks only near its end.
    const QByteArray good = ClipRecord(Clip);
    QByteArray wrongType = WrittenBytes([](TWriter& W) {
        W.WriteBoolean(true);
        W.WriteBoolean(true);
        W.WriteString("kind"); // an Integer belongs here
    });
    for (const QByteArray& bad : {good.left(good.size() - 3), wrongType}) {
        // Clearing removes the plain text of the earlier copy too, so the damaged record is the
        // only thing left to paste.
        Clip.Clear();
        Clip.AddBuffer(CF_FORMTEXT(), bad.constData(), int32_t(bad.size()));
        caret.SelRange()->PasteFromClipboard(&Clip);
        EXPECT_EQ(Runs(text), "T:abcd/pe");
        EXPECT_EQ(caret.SelRange()->FromPos()->Offset(), 1);
        EXPECT_EQ(caret.SelRange()->ToPos()->Offset(), 3);
        EXPECT_EQ(caret.UndoStack()->Count(), 0);
    }
}

// Changed bytes may still form a readable record, so no particular result is expected, only a text
// that keeps its structure.
TEST_F(Range, MutatedRecordsNeverBreakTheText)
{
    TMyFormText source(QStringLiteral("Arial"), 10, false, false);
    MakeText(source, "ab »v« cd\ref\rgh");
    TMyFormCaretPos from(&source, &Clock);
    Select(from, 0, 1, 2, 1);
    // The selection spans three paragraphs and a variable, which brings run records, a variable
    // name and paragraph heads into the bytes to be changed.
    const QByteArray good = from.SelRange()->WriteRange();
    std::mt19937 rng(3);
    for (int i = 0; i < 300; ++i) {
        QByteArray bad = good;
        // Positions may repeat and a new byte may equal the old one, so up to three bytes change.
        for (int k = 0; k < 3; ++k)
            bad[int(rng() % uint32_t(bad.size()))] = char(rng());
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        MakeText(text, "xyz\rw");
        TMyFormCaretPos caret(&text, &Clock);
        caret.SetOffset(0, 1);
        caret.SelRange()->SetStartPos(&caret);
        Clip.Clear();
        Clip.AddBuffer(CF_FORMTEXT(), bad.constData(), int32_t(bad.size()));
        caret.SelRange()->PasteFromClipboard(&Clip);
        ASSERT_GT(text.ParaCount(), 0);
        for (int k = 0; k < text.ParaCount(); ++k) {
            const TMyFormTextParagraph* p = text.GetPara(k);
            ASSERT_GT(p->PartsCount(), 0) << i;
            // Holds even if a changed terminator was accepted: the last run of a paragraph carries
            // its end.
            ASSERT_EQ(p->GetPart(p->PartsCount() - 1)->Terminator(), mfttParaEnd) << i;
        }
        ASSERT_LE(caret.Offset(), text.GetPara(caret.ParaIdx())->CharCount()) << i;
    }
}

// After a cut the range is empty, the caret stands at the selection's start and the clipboard
// holds the removed text.
TEST_F(Range, DeletingAndCuttingSelections)
{
    struct Case
    {
        const char* Name;
        QString Text;
        int32_t P0, O0, P1, O1;
        QString After;
    };
    // In the second row offsets 1 to 6 take b, space, variable, space and c, and the remaining "a"
    // and "d" merge into one run. Selecting all characters of a paragraph does not include its
    // end, so an empty paragraph remains in the last row.
    const Case cases[] = {
        {"inside a run", "abcdef", 0, 1, 0, 4, "T:aef/pe"},
        {"over a placeholder", "ab »v« cd", 0, 1, 0, 6, "T:ad/pe"},
        {"across paragraphs", "ab\rcd\ref", 0, 1, 2, 1, "T:af/pe"},
        {"a whole paragraph's text", "ab\rcd", 0, 0, 0, 2, "T:/pe | T:cd/pe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMyFormText text(QStringLiteral("Arial"), 10, false, false);
        MakeText(text, c.Text);
        TMyFormCaretPos caret(&text, &Clock);
        Select(caret, c.P0, c.O0, c.P1, c.O1);
        // Has to be read before the cut, which empties the selection.
        const QString cut = caret.SelRange()->SelText();
        caret.SelRange()->CutToClipboard(&Clip);
        EXPECT_EQ(Runs(text), c.After);
        EXPECT_TRUE(caret.SelRange()->IsEmpty());
        EXPECT_EQ(caret.ParaIdx(), c.P0);
        EXPECT_EQ(caret.Offset(), c.O0);
        EXPECT_EQ(Clip.AsText(), cut);
    }
}

// The selection yields one rectangle per line: two for the wrapped first paragraph and one for the
// second.
TEST_F(Range, HighlightCoversTheSelectedLinePieces)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "aaaa bbbb\rcc", 300);
    TMyFormCaretPos caret(&text, &Clock);
    Select(caret, 0, 2, 1, 1);
    const std::vector<TGPRectF>& area = caret.SelRange()->MarkedArea();
    ASSERT_EQ(area.size(), 3u);
    // Two letters of 50 lie before the selection, and 100 + 200 reaches 300, the full layout
    // width. The last piece is one letter wide.
    EXPECT_FLOAT_EQ(area[0].X, 100);
    EXPECT_FLOAT_EQ(area[0].Width, 200);
    EXPECT_FLOAT_EQ(area[1].X, 0);
    EXPECT_FLOAT_EQ(area[1].Y, 100);
    EXPECT_FLOAT_EQ(area[2].Y, 200);
    EXPECT_FLOAT_EQ(area[2].Width, 50);
    // The areas are in layout units but clicks come in pixels, hence the conversion. x = 150 hits
    // the first piece, x = 50 lies to its left.
    EXPECT_TRUE(caret.SelRange()->IsClicked(MMToEditPixel(150), MMToEditPixel(50)));
    EXPECT_FALSE(caret.SelRange()->IsClicked(MMToEditPixel(50), MMToEditPixel(50)));
}

// Covers both ways of applying paragraph attributes and the values that are ignored.
TEST_F(Range, ParagraphAttributesApplyAtOnceOrGatheredAndSkipMixedValues)
{
    TMyFormText text(QStringLiteral("Arial"), 10, false, false);
    MakeText(text, "aa\rbb");
    // Set on the paragraph directly, past the selection, so the margins differ (0 and 2) without
    // an undo step being recorded.
    text.GetPara(1)->SetMarginTop(2);
    TMyFormCaretPos caret(&text, &Clock);
    Select(caret, 0, 1, 1, 1);
    TMyFormParaAttributes* a = caret.SelRange()->ParaAttributes();
    EXPECT_TRUE(std::isinf(a->MarginTop()));
    EXPECT_FLOAT_EQ(a->IndentLeft(), 0);

    // Mixed markers, a NaN and unchanged values change nothing.
    a->SetMarginTop(std::numeric_limits<float>::infinity());
    a->SetMarginTop(std::numeric_limits<float>::quiet_NaN());
    a->SetIndentLeft(0);
    a->SetLineDistance(mftldDifferent);
    a->SetJustification(btjustHard);
    EXPECT_EQ(caret.UndoStack()->Count(), 0);

    // Outside BeginUpdate a value takes effect at once in both paragraphs. The repeated call finds
    // 5 everywhere and records nothing.
    a->SetMarginTop(5);
    EXPECT_EQ(caret.UndoStack()->Count(), 1);
    a->SetMarginTop(5);
    EXPECT_EQ(caret.UndoStack()->Count(), 1);

    a->BeginUpdate();
    a->SetIndentLeft(3);
    a->SetJustification(btjustCenter);
    a->SetBackColor(0xFF00FF00);
    // Still the one step from the margin: gathered values are recorded only by EndUpdate, which
    // adds a single step for all three.
    EXPECT_EQ(caret.UndoStack()->Count(), 1);
    a->EndUpdate();
    EXPECT_EQ(caret.UndoStack()->Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const TMyFormTextParagraph* para = text.GetPara(i);
        EXPECT_FLOAT_EQ(para->MarginTop(), 5) << i;
        EXPECT_FLOAT_EQ(para->IndentLeft(), 3) << i;
        EXPECT_EQ(para->Justification(), btjustCenter) << i;
        EXPECT_EQ(para->BackColor(), 0xFF00FF00u) << i;
        // The ignored mixed marker has not replaced the original line distance.
        EXPECT_EQ(para->LineDistance(), mftldEinzeilig) << i;
    }
}

} // namespace MyFormEditRangeTest
