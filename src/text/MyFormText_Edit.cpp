/*
 * Cuts, joins and removes runs and paragraphs. Text indexes count from 1 within a run, and the
 * terminator's character counts as one more; run, fragment and paragraph indexes count from 0.
 * SplitPart does the cutting for insertions and for new paragraphs, which take over everything
 * behind the cut. Apart from InsertBeforePart, the methods here do not call FormatText themselves,
 * so the fragments describe the old text until the next layout.
 */
#include "text/MyFormText.h"

#include "text/MyFormEditRange.h"

#include <algorithm>

namespace {

// The head of a split run: a trailing space becomes the mfttSpace terminator.
void KeepHead(TMyFormTextPart* Part, const QString& Head)
{
    if (Head.endsWith(QLatin1Char(' ')))
        Part->SetText(Head.left(Head.size() - 1), mfttSpace);
    else
        Part->SetText(Head, mfttNone);
}

// A run with empty text but a terminator does not count as empty, since a lone space or return is
// stored that way.
bool IsEmptyTextRun(const TMyFormTextPart* Part)
{
    return Part->Kind() == 0 && Part->Text().isEmpty() && Part->Terminator() == mfttNone;
}

} // namespace

TMyFormTextParagraph::TMyFormTextParagraph(TMyFormText* Parent, TMyFormTextParagraph* Source, int32_t PartIdx,
                                           int32_t SubPartIdx, int32_t CharIdx)
    : FParent(Parent)
{
    CopyAttributes(Source);
    if (Source->FParts.empty()) {
        Normalize();
        return;
    }
    PartIdx = std::clamp(PartIdx, 0, Source->PartsCount() - 1);
    // In each of its branches SplitPart leaves the piece behind the cut at PartIdx + 1, even for a
    // placeholder; the move below relies on that.
    Source->SplitPart(PartIdx, Source->GetPart(PartIdx)->CurrentIndex(SubPartIdx, CharIdx));
    // The split-off run and everything after it move over.
    const size_t from = size_t(PartIdx) + 1;
    for (size_t i = from; i < Source->FParts.size(); ++i) {
        Source->FParts[i]->FParent = this;
        FParts.push_back(std::move(Source->FParts[i]));
    }
    // Drops the null pointers left by the moves. The run at PartIdx remains, so back() is valid,
    // and as the new last run it has to close the paragraph.
    Source->FParts.resize(from);
    Source->FParts.back()->SetTerminator(mfttParaEnd);
    Normalize();
}

// The paragraph takes ownership. The returned pointer survives later growth of FParts, as the run
// itself does not move.
TMyFormTextPart* TMyFormTextParagraph::InsertPart(int32_t Index, std::unique_ptr<TMyFormTextPart> Part)
{
    Index = std::clamp(Index, 0, PartsCount());
    Part->FParent = this;
    return FParts.insert(FParts.begin() + Index, std::move(Part))->get();
}

void TMyFormTextParagraph::RemovePart(int32_t Index)
{
    if (Index < 0 || Index >= PartsCount())
        return;
    const bool last = Index == PartsCount() - 1;
    FParts.erase(FParts.begin() + Index);
    // The last run carries the paragraph's end, so the paragraph must be put in order again when
    // that run goes.
    if (last || FParts.empty())
        Normalize();
}

TMyFormTextPart* TMyFormTextParagraph::SplitPart(int32_t PartIdx, int32_t TextIdx)
{
    TMyFormTextPart* part = GetPart(PartIdx);
    const QString& text = part->Text();
    // TextIdx 3 in "Hello" gives 2: the run keeps "He" and the new run gets "llo".
    const int32_t at = std::max(0, TextIdx - 1);
    auto tail = std::make_unique<TMyFormTextPart>(this, part);
    if (part->Kind() != 0) {
        // A placeholder is not cut: an empty text run goes before or after it.
        tail->SetText(QString(), mfttNone);
        if (at == 0) {
            InsertPart(PartIdx, std::move(tail));
            return GetPart(PartIdx + 1);
        }
        // The paragraph's end belongs on the last run, so it passes from the placeholder to the
        // empty run behind it.
        if (part->Terminator() == mfttParaEnd) {
            tail->SetTerminator(mfttParaEnd);
            part->SetTerminator(mfttVarBreak);
        }
        return InsertPart(PartIdx + 1, std::move(tail));
    }
    if (at > text.size()) {
        // After the terminator's character: the run keeps it.
        tail->SetText(QString(), mfttNone);
    } else {
        // The tail is filled first, because KeepHead overwrites the text and terminator read here.
        // A cut right before the terminator yields an empty tail that takes the terminator along.
        tail->SetText(text.mid(at), part->Terminator());
        KeepHead(part, text.left(at));
    }
    return InsertPart(PartIdx + 1, std::move(tail));
}

void TMyFormTextParagraph::InsertAfterPart(int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx)
{
    if (PartIdx < 0 || PartIdx >= PartsCount())
        return;
    SplitPart(PartIdx, GetPart(PartIdx)->CurrentIndex(SubPartIdx, CharIdx));
    ++PartIdx;
    SubPartIdx = 0;
    CharIdx = 0;
}

void TMyFormTextParagraph::InsertBeforePart(int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx)
{
    if (PartIdx < 0 || PartIdx >= PartsCount())
        return;
    const TMyFormTextPart* part = GetPart(PartIdx);
    const int32_t n = part->SubPartsCount();
    // At the very end of the run nothing needs cutting. The position moves on to the next run, and
    // PartIdx may then equal PartsCount().
    if (n > 0 && SubPartIdx == n - 1 && CharIdx == part->GetSubPart(SubPartIdx)->Length()) {
        ++PartIdx;
        SubPartIdx = 0;
        CharIdx = 0;
        return;
    }
    InsertAfterPart(PartIdx, SubPartIdx, CharIdx);
    // The fragments still reflect the run before the cut, so they are rebuilt at once.
    if (FParent)
        FParent->FormatText();
}

void TMyFormTextParagraph::DeleteRange(int32_t& FromPartIdx, int32_t FromTextIdx, int32_t ToPartIdx,
                                       int32_t ToTextIdx)
{
    // A range within a single run is not handled here and changes nothing.
    if (FromPartIdx < 0 || ToPartIdx >= PartsCount() || FromPartIdx >= ToPartIdx)
        return;
    TMyFormTextPart* first = GetPart(FromPartIdx);
    TMyFormTextPart* last = GetPart(ToPartIdx);
    bool dropFirst, dropLast;
    if (first->Kind() == 0) {
        const QString head = first->Text().left(std::max(0, FromTextIdx - 1));
        if (head.endsWith(QLatin1Char(' ')))
            first->SetText(head.left(head.size() - 1), mfttSpace);
        else {
            // A line break inside the range goes with it.
            const TMFTTerminator t = first->Terminator();
            first->SetText(head, t == mfttSpace || t == mfttReturn ? mfttNone : t);
        }
        dropFirst = IsEmptyTextRun(first);
    } else
        dropFirst = FromTextIdx <= 1;
    if (last->Kind() == 0) {
        last->DeleteChars(1, ToTextIdx);
        dropLast = IsEmptyTextRun(last);
    } else
        dropLast = ToTextIdx > 1;
    FParts.erase(FParts.begin() + FromPartIdx + 1, FParts.begin() + ToPartIdx);
    // After the erase the last run sits at FromPartIdx + 1. It is removed before the first run,
    // whose removal would shift it. The count checks keep at least one run in the paragraph.
    if (dropLast && PartsCount() > 1)
        RemovePart(FromPartIdx + 1);
    if (dropFirst && PartsCount() > 1) {
        RemovePart(FromPartIdx);
        if (FromPartIdx > 0)
            --FromPartIdx;
    }
    Normalize();
}

TMyFormTextParagraph* TMyFormText::InsertPara(int32_t Idx, std::unique_ptr<TMyFormTextParagraph> Para)
{
    Idx = std::clamp(Idx, 0, ParaCount());
    return FParagraphs.insert(FParagraphs.begin() + Idx, std::move(Para))->get();
}

void TMyFormText::RemovePara(int32_t Idx)
{
    if (Idx >= 0 && Idx < ParaCount())
        FParagraphs.erase(FParagraphs.begin() + Idx);
}

// Joins two different paragraphs: the first is cut back to its head, the last to its tail, and the
// tail is appended to the head. A range within one paragraph is ignored.
void TMyFormText::DeleteRange(int32_t FromPara, int32_t FromPart, int32_t FromTextIdx, int32_t ToPara,
                              int32_t ToPart, int32_t ToTextIdx)
{
    if (FromPara < 0 || ToPara >= ParaCount() || FromPara >= ToPara)
        return;
    TMyFormTextParagraph* first = GetPara(FromPara);
    TMyFormTextParagraph* last = GetPara(ToPara);
    FromPart = std::clamp(FromPart, 0, first->PartsCount() - 1);
    ToPart = std::clamp(ToPart, 0, last->PartsCount() - 1);
    // The first paragraph keeps its head.
    while (first->PartsCount() > FromPart + 1)
        first->RemovePart(first->PartsCount() - 1);
    TMyFormTextPart* head = first->GetPart(FromPart);
    if (head->Kind() == 0)
        KeepHead(head, head->Text().left(std::max(0, FromTextIdx - 1)));
    if (head->Kind() == 0 ? head->Text().isEmpty() && head->Terminator() == mfttNone : FromTextIdx <= 1)
        first->RemovePart(FromPart);
    // The last paragraph keeps its tail.
    for (int32_t i = 0; i < ToPart; ++i)
        last->RemovePart(0);
    TMyFormTextPart* tail = last->GetPart(0);
    if (tail->Kind() == 0)
        tail->DeleteChars(1, ToTextIdx);
    else if (ToTextIdx > 1)
        last->RemovePart(0);
    if (last->PartsCount() > 1 && IsEmptyTextRun(last->GetPart(0)))
        last->RemovePart(0);
    if (first->PartsCount() == 0)
        first->Normalize();
    first->ReduceTextParts();
    last->ReduceTextParts();
    // The head of the first paragraph still ends it until the tail is appended.
    first->Append(last);
    // The last paragraph may go only after its tail has been appended. A range from 1 to 3 erases
    // paragraphs 2 and 3.
    FParagraphs.erase(FParagraphs.begin() + FromPara + 1, FParagraphs.begin() + ToPara + 1);
}

// Created on first use and owned by the text; until then DrawEditText finds no selection to draw.
TMyFormEditRange* TMyFormText::SelRange()
{
    if (!FSelRange)
        FSelRange = std::make_unique<TMyFormEditRange>(this);
    return FSelRange.get();
}
