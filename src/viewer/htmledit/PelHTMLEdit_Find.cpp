// Find and replace with a highlight of the match, and the walk through the body's words.
#include "viewer/htmledit/PelHTMLEdit.h"

#include "platform/html/MarkupDocument.h"

#include <QtCore/QCoreApplication>

namespace {

// Searches the document for text and paints the match as a segment, replaces that match, and
// separately walks the body word by word. FindForReplace creates two bound pointers and the
// highlight; FindNextReplace and ReplaceHighlight then move one bound past each match, so a caller
// hands on the same pointers and the same direction. RemoveReplaceHighlight ends that sequence.
// The word walk keeps its state in the FKS_ members, which KeywordSearchStart fills and
// KeywordSearchEnd releases.
constexpr int FarForward = 1000000, FarBackward = -1000000;

int FindFlags(bool WholeWords, bool MatchCase)
{
    return (WholeWords ? FINDTEXT_WHOLEWORD : 0) | (MatchCase ? FINDTEXT_MATCHCASE : 0);
}

// The match is painted through a segment with this style, so highlighting adds no element to the
// document.
TMarkupRenderStyle ReplaceStyle()
{
    TMarkupRenderStyle Style;
    Style.defaultTextSelection = QStringLiteral("false");
    Style.textBackgroundColor = QStringLiteral("red");
    Style.textColor = QStringLiteral("white");
    return Style;
}

// To the beginning of the next word, across paragraph ends; past the word at the place first
// when SkipCurrent. False when no word follows.
bool ToNextWordBegin(TMarkupPointer& P, bool SkipCurrent)
{
    // CharRight gives a null character at a tag, which is no letter, so the skip stops there as
    // well as at a blank. With "ab, cd" and P before "a", this loop stops at the comma and the
    // next one at "c".
    if (SkipCurrent)
        while (P.CharRight().isLetterOrNumber())
            if (!P.MoveUnit(MOVEUNIT_NEXTCHAR))
                return false;
    for (QChar C = P.CharRight(); !C.isLetterOrNumber(); C = P.CharRight()) {
        // A blank or sign steps by the character, a paragraph's edge by its tag.
        const bool Moved = C.isNull() ? P.Right(true) : P.MoveUnit(MOVEUNIT_NEXTCHAR);
        if (!Moved)
            return false;
    }
    return true;
}

// Lets pending events run; false when the application is closing.
bool LetEventsRun()
{
    // Handlers run in here may end the walk or load another document, so callers test their
    // pointers again afterwards.
    QCoreApplication::processEvents();
    return !QCoreApplication::closingDown();
}

} // namespace

// On success the two pointers bound what is left to search. On failure both are null and FoundPos
// and LineHeight stay untouched.
bool TPelHTMLEdit::FindForReplace(const QString& AText, bool MatchWholeWordsOnly, bool MatchCase, bool MatchReverse,
                                  bool RangeOnly, bool FromCaretPos, QPoint& FoundPos, int& LineHeight,
                                  PMarkupPointer& SearchStart, PMarkupPointer& SearchEnd)
{
    TMarkupDocument& Doc = *FMarkup;
    SearchStart = Doc.CreateMarkupPointer();
    SearchEnd = Doc.CreateMarkupPointer();
    const PMarkupElement Body = Doc.body();
    if (!Body) {
        SearchStart.reset();
        SearchEnd.reset();
        return false;
    }
    PMarkupRange Range;
    int Count = 0;
    // A control selection has no text range to search, so it falls to the body branch even with
    // RangeOnly.
    if (RangeOnly && Doc.selection().type() != u"Control") {
        Range = Doc.selection().createRange();
        SearchStart->MoveToPointer(Range->Start());
        SearchEnd->MoveToPointer(Range->End());
        // The sign of the count gives the direction, its size lets the search run far.
        Count = MatchReverse ? FarBackward : FarForward;
    } else {
        Range = Doc.CreateRange();
        Range->moveToElementText(Body);
        SearchStart->MoveToPointer(Range->Start());
        SearchEnd->MoveToPointer(Range->End());
        // Going forward the caret replaces the start bound, going backward the end bound; the
        // other bound stays at the body's edge.
        if (FromCaretPos) {
            const PMarkupPointer Caret = GetCaretPointer();
            (MatchReverse ? SearchEnd : SearchStart)->MoveToPointer(*Caret);
            Count = MatchReverse ? FarBackward : FarForward;
            Range->MoveToPointers(*SearchStart, *SearchEnd);
        } else {
            Count = MatchReverse ? -1 : 0;
        }
    }
    // The far count can carry the search beyond the selection, so with RangeOnly a match wholly
    // outside the bounds is refused.
    if (!Range->findText(AText, Count, FindFlags(MatchWholeWordsOnly, MatchCase))
        || (RangeOnly && (Range->End().IsLeftOf(*SearchStart) || Range->Start().IsRightOf(*SearchEnd)))) {
        // Null bounds make a following FindNextReplace return false at once.
        SearchStart.reset();
        SearchEnd.reset();
        return false;
    }
    if (FLayout)
        FLayout->ScrollIntoView(Range->Start());
    // The bound moves past the match so that it is not found again. Searching "ab" forward in
    // "abxab", the start goes to just after the first "ab" and the next search begins at "x".
    if (MatchReverse)
        SearchEnd->MoveToPointer(Range->Start());
    else
        SearchStart->MoveToPointer(Range->End());
    GetDisplayPointerPos(Range->Start(), FoundPos, LineHeight);
    // Kept for FindNextReplace to move, ReplaceHighlight to read and RemoveReplaceHighlight to
    // delete.
    FReplaceHighlight = Doc.AddSegment(Range->Start(), Range->End(), ReplaceStyle());
    Render();
    return true;
}

// The pointers are passed as const references, yet the places they mark are moved on with each
// match.
bool TPelHTMLEdit::FindNextReplace(const QString& AText, bool MatchWholeWordsOnly, bool MatchCase, bool MatchReverse,
                                   bool RangeOnly, QPoint& FoundPos, int& LineHeight, const PMarkupPointer& SearchStart,
                                   const PMarkupPointer& SearchEnd)
{
    if (!SearchStart || !SearchEnd || !SearchStart->IsPositioned() || !SearchEnd->IsPositioned())
        return false;
    TMarkupDocument& Doc = *FMarkup;
    TMarkupRange Range(&Doc);
    Range.MoveToPointers(*SearchStart, *SearchEnd);
    // An empty range would search to the document's edge.
    if (Range.IsEmpty()
        || !Range.findText(AText, MatchReverse ? FarBackward : FarForward, FindFlags(MatchWholeWordsOnly, MatchCase)))
        return false;
    // Without RangeOnly the bounds merely say where to begin, and a match beyond them is accepted.
    if (RangeOnly && (Range.End().IsLeftOf(*SearchStart) || Range.Start().IsRightOf(*SearchEnd)))
        return false;
    if (FLayout)
        FLayout->ScrollIntoView(Range.Start());
    if (MatchReverse)
        SearchEnd->MoveToPointer(Range.Start());
    else
        SearchStart->MoveToPointer(Range.End());
    GetDisplayPointerPos(Range.Start(), FoundPos, LineHeight);
    // Once the highlight has been removed the search still advances, but nothing is painted anew.
    if (FReplaceHighlight) {
        Doc.MoveSegmentToPointers(FReplaceHighlight, Range.Start(), Range.End());
        Render();
    }
    return true;
}

// Replaces the text under the highlight, not the current selection. Does nothing when there is no
// highlight or its start has lost its place.
void TPelHTMLEdit::ReplaceHighlight(const QString& NewText, bool MatchReverse, const PMarkupPointer& SearchStart,
                                    const PMarkupPointer& SearchEnd)
{
    if (!FReplaceHighlight || !FReplaceHighlight->Start->IsPositioned())
        return;
    TMarkupDocument& Doc = *FMarkup;
    TMarkupRange Range(&Doc);
    Range.MoveToPointers(*FReplaceHighlight->Start, *FReplaceHighlight->End);
    Range.setText(NewText);
    // The bound is set beyond the new text, so replacing "a" by "aa" does not find its own result
    // next time.
    if (MatchReverse && SearchEnd)
        SearchEnd->MoveToPointer(Range.Start());
    else if (!MatchReverse && SearchStart)
        SearchStart->MoveToPointer(Range.End());
    FModified = true;
    Render();
}

// Takes away the painting and leaves the text; a second call does nothing.
void TPelHTMLEdit::RemoveReplaceHighlight()
{
    if (!FReplaceHighlight)
        return;
    FMarkup->RemoveSegment(FReplaceHighlight);
    FReplaceHighlight.reset();
    Render();
}

// Turns a segment into the real selection and scrolls to it. Null when the segment is missing or
// either end has no place in the document.
PMarkupRange TPelHTMLEdit::MakeVisible(const std::shared_ptr<TMarkupSegment>& Segment)
{
    if (!Segment || !Segment->Start->IsPositioned() || !Segment->End->IsPositioned())
        return nullptr;
    PMarkupRange Range = FMarkup->selection().createRange();
    Range->MoveToPointers(*Segment->Start, *Segment->End);
    Range->select();
    if (FLayout)
        FLayout->ScrollIntoView(Range->Start());
    Render();
    return Range;
}

// False without a body or with nothing but blanks in it; the FKS_ members then keep what they held
// before.
bool TPelHTMLEdit::KeywordSearchStart()
{
    TMarkupDocument& Doc = *FMarkup;
    const PMarkupElement Body = Doc.body();
    if (!Body)
        return false;
    // Trimmed up to the blank: a lone no-break space counts as text.
    QString Text = Body->innerText();
    while (!Text.isEmpty() && Text.front() <= u' ')
        Text.remove(0, 1);
    while (!Text.isEmpty() && Text.back() <= u' ')
        Text.chop(1);
    if (Text.isEmpty())
        return false;
    FKS_TxtRange = Doc.CreateRange();
    FKS_BodyS = Doc.CreateMarkupPointer();
    FKS_BodyE = Doc.CreateMarkupPointer();
    FKS_Ptr1 = Doc.CreateMarkupPointer();
    FKS_Ptr2 = Doc.CreateMarkupPointer();
    FKS_Ptr3 = Doc.CreateMarkupPointer();
    FKS_BodyS->MoveAdjacentToElement(Body, ELEM_ADJ_AfterBegin);
    FKS_BodyE->MoveAdjacentToElement(Body, ELEM_ADJ_BeforeEnd);
    // The walk ends at the end of the last word, so blanks and signs after it are not searched for
    // another.
    FKS_BodyE->MoveUnit(MOVEUNIT_PREVWORDEND);
    FKS_Ptr1->MoveToPointer(*FKS_BodyS);
    // FKS_Ptr3 is left without a place, which tells KeywordSearchNext that no word has been read
    // yet.
    FKS_Ptr2->MoveToPointer(*FKS_BodyS);
    return true;
}

// FKS_Ptr1 marks the beginning of the current word and FKS_Ptr2 its end. On false Word is
// unchanged, though MarkS may already have moved.
bool TPelHTMLEdit::KeywordSearchNext(QString& Word, TMarkupPointer& MarkS, TMarkupPointer& MarkE)
{
    // A new document unpositions every pointer of the old one: the walk is over.
    if (!FKS_Ptr2 || !FKS_Ptr2->IsPositioned() || !FKS_BodyE->IsPositioned() || FKS_Ptr2->IsRightOfOrEqualTo(*FKS_BodyE))
        return false;
    // The events may have called KeywordSearchEnd or replaced the document, hence the second test.
    if (!LetEventsRun() || !FKS_Ptr2 || !FKS_Ptr1->IsPositioned())
        return false;
    // The first step reads the word at the body's start; each later one the word after.
    if (!ToNextWordBegin(*FKS_Ptr1, !FKS_Ptr1->IsEqualTo(*FKS_BodyS) || FKS_Ptr3->IsPositioned()))
        return false;
    // From now on the current word is skipped, even if it sits at the body's very start; otherwise
    // the first word would be read again and again.
    FKS_Ptr3->MoveToPointer(*FKS_Ptr1);
    FKS_Ptr2->MoveToPointer(*FKS_Ptr1);
    if (!FKS_Ptr2->MoveUnit(MOVEUNIT_NEXTWORDEND))
        return false;
    MarkS.MoveToPointer(*FKS_Ptr1);
    if (!FKS_TxtRange->MoveToPointers(*FKS_Ptr1, *FKS_Ptr2))
        return false;
    Word = FKS_TxtRange->text();
    MarkE.MoveToPointer(*FKS_Ptr2);
    return true;
}

// Reads the word after PeekS into the caller's pointers and leaves FKS_Ptr1 and FKS_Ptr2 alone, so
// KeywordSearchNext goes on as if nothing had been peeked. It borrows FKS_TxtRange, which holds no
// state between calls.
bool TPelHTMLEdit::KeywordSearchPeek(QString& Word, TMarkupPointer& PeekS, TMarkupPointer& PeekE)
{
    if (!FKS_BodyE || !FKS_BodyE->IsPositioned() || !PeekE.IsPositioned() || PeekE.IsRightOfOrEqualTo(*FKS_BodyE))
        return false;
    if (!LetEventsRun() || !FKS_BodyE || !FKS_BodyE->IsPositioned() || !PeekE.IsPositioned())
        return false;
    if (!ToNextWordBegin(PeekS, true))
        return false;
    PeekE.MoveToPointer(PeekS);
    if (!PeekE.MoveUnit(MOVEUNIT_NEXTWORDEND))
        return false;
    if (!FKS_TxtRange->MoveToPointers(PeekS, PeekE))
        return false;
    Word = FKS_TxtRange->text();
    return true;
}

// Lets words that were peeked count as read. After Next gives "New" and Peek gives "York",
// skipping to the end of "York" makes the following Next return the word behind it.
void TPelHTMLEdit::KeywordSearchSkip(const TMarkupPointer&, const TMarkupPointer& SkipE)
{
    if (!FKS_Ptr1)
        return;
    FKS_Ptr1->MoveToPointer(SkipE);
    FKS_Ptr2->MoveToPointer(SkipE);
}

// Next, Peek and Skip test these pointers for null first, so calling them after this is harmless.
void TPelHTMLEdit::KeywordSearchEnd()
{
    FKS_BodyS.reset();
    FKS_BodyE.reset();
    FKS_Ptr1.reset();
    FKS_Ptr2.reset();
    FKS_Ptr3.reset();
    FKS_TxtRange.reset();
}
