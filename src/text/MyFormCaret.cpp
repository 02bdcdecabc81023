/*
 * Turns typing, clicks and commands into edits of a text made of paragraphs, runs and fragments,
 * and keeps caret, selection and undo in step with them. A position is held as a paragraph index
 * plus a character offset; run, fragment and character indices are derived from it on demand,
 * because edits split, merge and drop runs. An edit typically records undo, changes the runs,
 * renews the layout, collapses the selection onto the caret and then reports the change at once or
 * through a timer. FUpdateMode and a FCaretWidth of -1 mark the caret geometry as stale until a
 * later Refresh or UpdateCaret.
 */
#include "text/MyFormCaret.h"

#include "foundation/Filer.h"
#include "platform/thread/MainTimer.h"
#include "text/MyFormEditRange.h"
#include "text/MyFormText.h"
#include "text/MyFormTextFont.h"
#include "text/MyFormUndo.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int32_t kChangeDelay = 500;

// Kind 0 is plain text. The editing code here removes a run of another kind as a whole instead of
// deleting characters in it. Null gives false.
bool IsPlaceholder(const TMyFormTextPart* Part)
{
    return Part && Part->Kind() != 0;
}

// Past a fragment's glyphs (after its space or line end): the next fragment's start.
void StepPastGlyphs(const TMyFormTextParagraph* Para, int32_t& P, int32_t& S, int32_t& C)
{
    // With 3 glyph widths and a trailing space, index 3 stays in front of the space, while index 4
    // becomes character 0 of the next fragment. That 0 ends the loop on the following pass. At the
    // paragraph's last fragment the indices stay as they are.
    for (;;) {
        const TMyFormTextPart* part = Para->GetPart(P);
        if (S >= part->SubPartsCount() || C <= int32_t(part->GetSubPart(S)->CharWidths().size()))
            return;
        if (S + 1 < part->SubPartsCount())
            ++S;
        else if (P + 1 < Para->PartsCount()) {
            ++P;
            S = 0;
        } else
            return;
        C = 0;
    }
}

// The run's character count as the offsets see it.
int32_t PartLength(const TMyFormTextPart* Part)
{
    return Part->GetTextLength();
}

} // namespace

// One run's text as the undo step of a typed or deleted character. When the edit touches more
// than that run after all (runs merged, dropped or a neighbour changed), the step becomes the
// whole text as it was before.
class TMyFormCaretPos::TOnlyTextStep
{
public:
    // The copy of the whole text has to be made before the caller edits: when the destructor finds
    // the one-run step too small, the old text is gone. With Record false, FWhole stays null and
    // the destructor does nothing.
    TOnlyTextStep(TMyFormCaretPos* Caret, const TMyFormTextPart* Part, bool Record) : FCaret(Caret)
    {
        if (!Record)
            return;
        FWhole = Caret->FUndoStack->MakeComplete();
        Caret->FUndoStack->UndoOnlyText(Part);
        FPara = Part->Parent()->GetParaIdx();
        FPart = Part->GetPartIdx();
        FOthers = Others();
    }
    // An edit inside the recorded run leaves the list of the others equal, so the small step
    // stands. The exchange targets the newest step, so no other step may be pushed while this
    // object lives.
    ~TOnlyTextStep()
    {
        if (FWhole && Others() != FOthers)
            FCaret->FUndoStack->ReplaceNewest(std::move(FWhole));
    }

private:
    // Every run but the recorded one, with the run counts.
    QStringList Others() const
    {
        QStringList list;
        const TMyFormText* text = FCaret->FFormText;
        for (int32_t k = 0; k < text->ParaCount(); ++k) {
            const TMyFormTextParagraph* para = text->GetPara(k);
            // If the recorded run is the last of its paragraph and gets removed, the other texts
            // still match; only this count, say 2 becoming 1, gives it away.
            list << QString::number(para->PartsCount());
            // The terminator is appended as a character, so a neighbour that keeps its text but
            // changes its ending also counts as changed.
            for (int32_t i = 0; i < para->PartsCount(); ++i)
                if (k != FPara || i != FPart)
                    list << para->GetPart(i)->Text() + QChar(u'0' + int(para->GetPart(i)->Terminator()));
        }
        return list;
    }
    TMyFormCaretPos* FCaret;
    std::unique_ptr<TMFTUndoItem> FWhole;
    // Indices instead of a pointer, since the edit may delete the run before the destructor looks
    // for it.
    int32_t FPara = -1, FPart = -1;
    QStringList FOthers;
};

// ---------------------------------------------------------------- positions

TMyFormTextPos::TMyFormTextPos(TMyFormText* FormText) : FFormText(FormText)
{
    UpdateCurrentPos();
}

// A plain position has no geometry to renew, so the flag is ignored; the caret's own Refresh gives
// it a meaning.
void TMyFormTextPos::Refresh(bool)
{
    UpdateCurrentPos();
}

// Looks the paragraph up again by index and clamps both values, so it has to run after paragraphs
// were added or removed and before FParagraph is used. Index 5 in a text of 3 paragraphs becomes
// 2; offset 40 in a paragraph of 12 characters becomes 12. Without any paragraph FParagraph is
// null, which the editing methods test for.
void TMyFormTextPos::UpdateCurrentPos()
{
    if (!FFormText || FFormText->ParaCount() == 0) {
        FParagraph = nullptr;
        return;
    }
    FParaIdx = std::clamp(FParaIdx, 0, FFormText->ParaCount() - 1);
    FParagraph = FFormText->GetPara(FParaIdx);
    FCharIdx = std::clamp(FCharIdx, 0, FParagraph->CharCount());
}

// Translates the offset by subtracting run lengths, then fragment lengths. With runs of 4 and 3
// characters, offset 5 is run 1, character 1. Offset 4 fits both runs: it is the end of run 0,
// unless FNextPart or MoveBehind picks the start of run 1. An offset beyond the paragraph returns
// false with the indices at 0; the callers here use the indices without checking the result.
bool TMyFormTextPos::GetPartPos(int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx, bool MoveBehind) const
{
    PartIdx = SubPartIdx = CharIdx = 0;
    // By index: the paragraph object may have gone with an edit.
    const TMyFormTextParagraph* para =
        FFormText && FParaIdx >= 0 && FParaIdx < FFormText->ParaCount() ? FFormText->GetPara(FParaIdx) : nullptr;
    if (!para || para->PartsCount() == 0)
        return false;
    int32_t offset = FCharIdx;
    const int32_t n = para->PartsCount();
    int32_t p = 0;
    for (; p < n - 1; ++p) {
        const int32_t len = PartLength(para->GetPart(p));
        if (offset <= len)
            break;
        offset -= len;
    }
    if (p == n - 1 && offset > para->GetPart(p)->GetTextLength())
        return false;
    const TMyFormTextPart* part = para->GetPart(p);
    PartIdx = p;
    const int32_t subs = part->SubPartsCount();
    // Without fragments there is nothing to subdivide, so the character index counts from the
    // start of the run.
    if (subs == 0) {
        CharIdx = offset;
        return true;
    }
    int32_t s = 0;
    for (; s < subs; ++s) {
        const int32_t len = part->GetSubPart(s)->Length();
        if (offset <= len)
            break;
        offset -= len;
    }
    if (s == subs) {
        // Past the last fragment: only the paragraph's end tolerates a short overshoot.
        const int32_t len = part->GetSubPart(subs - 1)->Length();
        // offset is now what is left after all fragments: 1 left over against a last fragment of 5
        // snaps to its end, while 5 or more fails.
        if (p == n - 1 && offset < len) {
            SubPartIdx = subs - 1;
            CharIdx = len;
            return true;
        }
        return false;
    }
    SubPartIdx = s;
    CharIdx = offset;
    const bool atEnd = s == subs - 1 && offset == part->GetSubPart(s)->Length();
    // Applies to the run's last fragment only. Between two fragments of one run the position stays
    // at the end of the earlier one.
    if (atEnd && p < n - 1 && (FNextPart || MoveBehind)) {
        PartIdx = p + 1;
        SubPartIdx = 0;
        CharIdx = 0;
    }
    return true;
}

// True only if another run follows, so callers may use PartIdx + 1 without a further check, as
// ProcessChar and DeleteChar do.
bool TMyFormTextPos::IsBehindPart(int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx) const
{
    const TMyFormTextParagraph* para =
        FFormText && FParaIdx >= 0 && FParaIdx < FFormText->ParaCount() ? FFormText->GetPara(FParaIdx) : nullptr;
    if (!para || PartIdx < 0 || PartIdx >= para->PartsCount() - 1)
        return false;
    const TMyFormTextPart* part = para->GetPart(PartIdx);
    if (part->SubPartsCount() == 0)
        return CharIdx >= part->GetTextLength();
    return SubPartIdx == part->SubPartsCount() - 1 && CharIdx == part->GetSubPart(SubPartIdx)->Length();
}

// FNextPart is left out: the end of one run and the start of the next count as the same position.
bool TMyFormTextPos::IsEqual(const TMyFormTextPos* Pos) const
{
    return FParaIdx == Pos->FParaIdx && FCharIdx == Pos->FCharIdx;
}

// The paragraph decides first: paragraph 1, offset 0 lies behind paragraph 0, offset 99.
bool TMyFormTextPos::IsGreaterThen(const TMyFormTextPos* Pos) const
{
    return FParaIdx > Pos->FParaIdx || (FParaIdx == Pos->FParaIdx && FCharIdx > Pos->FCharIdx);
}

bool TMyFormTextPos::IsLessOrEqual(const TMyFormTextPos* Pos) const
{
    return !IsGreaterThen(Pos);
}

bool TMyFormTextPos::IsLessThen(const TMyFormTextPos* Pos) const
{
    return Pos->IsGreaterThen(this);
}

// FNextPart keeps its old value, and the paragraph pointer is copied as it stands;
// UpdateCurrentPos is what looks it up from the index.
void TMyFormTextPos::MoveToPos(const TMyFormTextPos* Pos)
{
    FFormText = Pos->FFormText;
    FParagraph = Pos->FParagraph;
    FParaIdx = Pos->FParaIdx;
    FCharIdx = Pos->FCharIdx;
}

// The reverse of GetPartPos: with runs of 4 and 3 characters, run 1, fragment 0, character 2 gives
// offset 6. NextPart stores which side of a run border is meant, since the offset alone cannot
// tell. The result is not clamped, and without a paragraph only FNextPart changes.
void TMyFormTextPos::SetNewPos(int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx, bool NextPart)
{
    FNextPart = NextPart;
    if (!FParagraph)
        return;
    int32_t offset = 0;
    for (int32_t i = 0; i < PartIdx && i < FParagraph->PartsCount(); ++i)
        offset += FParagraph->GetPart(i)->GetTextLength();
    if (PartIdx >= 0 && PartIdx < FParagraph->PartsCount()) {
        const TMyFormTextPart* part = FParagraph->GetPart(PartIdx);
        for (int32_t i = 0; i < SubPartIdx && i < part->SubPartsCount(); ++i)
            offset += part->GetSubPart(i)->Length();
    }
    FCharIdx = offset + CharIdx;
}

void TMyFormTextPos::SetNewPos(TMyFormTextParagraph* Paragraph, int32_t PartIdx, int32_t SubPartIdx,
                               int32_t CharIdx, bool NextPart)
{
    // The pointer has to be set before the indices are converted, because the lengths are summed
    // over FParagraph. A null paragraph gives index 0 and leaves the offset alone.
    FParagraph = Paragraph;
    FParaIdx = Paragraph ? Paragraph->GetParaIdx() : 0;
    SetNewPos(PartIdx, SubPartIdx, CharIdx, NextPart);
}

// Values out of range are fine as long as the text has a paragraph, since they are clamped.
void TMyFormTextPos::SetOffset(int32_t ParaIdx, int32_t CharIdx)
{
    FParaIdx = ParaIdx;
    FCharIdx = CharIdx;
    UpdateCurrentPos();
}

// UndoRead depends on this order. FNextPart is not part of the record.
void TMyFormTextPos::UndoWrite(TWriter* Writer) const
{
    Writer->WriteInteger(FParaIdx);
    Writer->WriteInteger(FCharIdx);
}

void TMyFormTextPos::UndoRead(TReader* Reader)
{
    FParaIdx = Reader->ReadInteger();
    FCharIdx = Reader->ReadInteger();
    // Clamps against the text as it is at this moment; if the text were restored only afterwards,
    // a valid offset could be cut short.
    UpdateCurrentPos();
}

// An offset past the paragraph's end leaves run index 0, so the first run comes back. Null means
// that there is no paragraph or that it has no runs.
TMyFormTextPart* TMyFormTextPos::TextPart() const
{
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    return FParagraph && FParagraph->PartsCount() > 0 ? FParagraph->GetPart(p) : nullptr;
}

TMyFormTextSubPart* TMyFormTextPos::TextSubPart() const
{
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    TMyFormTextPart* part = TextPart();
    return part && s < part->SubPartsCount() ? part->GetSubPart(s) : nullptr;
}

// PartIdx, SubPartIdx and CharIdx each walk the paragraph anew; GetPartPos yields all three in one
// walk.
int32_t TMyFormTextPos::PartIdx() const
{
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    return p;
}

int32_t TMyFormTextPos::SubPartIdx() const
{
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    return s;
}

int32_t TMyFormTextPos::CharIdx() const
{
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    return c;
}

// ---------------------------------------------------------------- caret

TMyFormCaretPos::TMyFormCaretPos(TMyFormText* FormText, TTimerClock* Clock)
    : TMyFormTextPos(FormText), FUndoStack(std::make_unique<TMFTUndoStack>(FormText, this)),
      FSelRange(FormText->SelRange())
{
    FSelRange->SetCaretPos(this);
    // The timer's callback holds this caret, so the timer must not outlive it.
    FTimer = (Clock ? *Clock : SystemTimerClock()).CreateTimer();
    FTimer->OnTimer = [this] {
        FTimer->Stop();
        DoChange();
    };
}

// The selection range is released only if it still points here, so another caret registered with
// it meanwhile stays connected.
TMyFormCaretPos::~TMyFormCaretPos()
{
    if (FSelRange && FSelRange->CaretPos() == this)
        FSelRange->SetCaretPos(nullptr);
}

void TMyFormCaretPos::ClearUndo()
{
    FUndoStack->Clear();
}

void TMyFormCaretPos::SetInsertMode(bool Value)
{
    FInsertMode = Value;
    // In overwrite mode the caret is as wide as the character behind it, so the stored width is
    // dropped and Refresh measures again.
    FCaretWidth = -1;
}

QString TMyFormCaretPos::AktFontname() const
{
    const TMyFormTextPart* part = TextPart();
    return part ? part->AktFontName() : QString();
}

bool TMyFormCaretPos::CanUndo() const
{
    return !FUndoStack->Empty();
}

// If the stack restores nothing, no notification goes out. Otherwise the change is reported at
// once, which also cancels a delayed report still waiting from the undone edit.
bool TMyFormCaretPos::CallUndo()
{
    if (!FUndoStack->PullFormStack())
        return false;
    FUpdateMode = true;
    FCaretWidth = -1;
    DoChange();
    SelChanged();
    return true;
}

// Stopping the timer first merges a waiting delayed report into this one, so listeners are not
// called twice. UpdateOrgFormText runs before OnChange so that a listener finds its result in
// place.
void TMyFormCaretPos::DoChange()
{
    FTimer->Stop();
    FFormText->UpdateOrgFormText();
    if (OnChange)
        OnChange();
}

// A delayed change postpones UpdateOrgFormText as well as OnChange. Code that needs their effect
// earlier calls FlushChange, which does nothing if no report is waiting.
void TMyFormCaretPos::Change(bool Delayed)
{
    if (Delayed)
        FTimer->Start(kChangeDelay);
    else
        DoChange();
}

bool TMyFormCaretPos::ChangePending() const
{
    return FTimer->Running();
}

void TMyFormCaretPos::FlushChange()
{
    if (FTimer->Running())
        DoChange();
}

void TMyFormCaretPos::SelChanged()
{
    if (OnSelChange)
        OnSelChange();
}

// GetPartPos counts by fragment lengths, so after an edit the layout must be renewed before the
// offset is translated again. The clamp covers a text that has become shorter.
void TMyFormCaretPos::Relayout()
{
    FFormText->FormatText();
    UpdateCurrentPos();
}

void TMyFormCaretPos::CollapseSelection()
{
    // Clamping comes first, or the selection could receive an offset beyond the shortened text.
    UpdateCurrentPos();
    FSelRange->SetStartPos(this);
}

// ---------------------------------------------------------------- geometry

float TMyFormCaretPos::NextCharWidth(int32_t PartIdx, int32_t SubPartIdx) const
{
    if (!FParagraph)
        return 0;
    // Fragments with neither a glyph nor a space are skipped, across run borders too. SubPartIdx
    // may lie past the end of its run, in which case the search goes on in the next run; callers
    // rely on this when they pass s + 1. A result of 0 means nothing with a width follows in the
    // paragraph.
    for (int32_t p = PartIdx; p < FParagraph->PartsCount(); ++p) {
        const TMyFormTextPart* part = FParagraph->GetPart(p);
        for (int32_t s = p == PartIdx ? SubPartIdx : 0; s < part->SubPartsCount(); ++s) {
            const TMyFormTextSubPart* sub = part->GetSubPart(s);
            if (!sub->CharWidths().empty())
                return sub->CharWidths().front();
            if (sub->Terminator() == mfttSpace)
                return sub->SpaceWidth();
        }
    }
    return 0;
}

// Besides returning the point in millimetres it sets FCaretHeight and, in front of a placeholder,
// FCaretWidth. Part receives the run the caret is drawn in, which can be the one after PartIdx.
TGPPointF TMyFormCaretPos::CaretPoint(int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx, TMyFormTextPart*& Part)
{
    Part = nullptr;
    if (!FParagraph || FParagraph->PartsCount() == 0)
        return {};
    int32_t p = PartIdx, s = SubPartIdx, c = CharIdx;
    StepPastGlyphs(FParagraph, p, s, c);
    Part = FParagraph->GetPart(p);
    if (Part->SubPartsCount() == 0) {
        FCaretHeight = 0;
        return {};
    }
    s = std::min(s, Part->SubPartsCount() - 1);
    const TMyFormTextSubPart* sub = Part->GetSubPart(s);
    const TMyFormTextFont* font = Part->Font();
    const float lineHeight = font ? font->LineHeight() : sub->TextRect().Height;
    // At the paragraph's last fragment StepPastGlyphs may leave an index beyond the glyphs, hence
    // the limit.
    TGPPointF pt = sub->GetCharPos(std::min<int32_t>(c, int32_t(sub->CharWidths().size())));
    if (IsPlaceholder(Part) && FInsertMode && c == 0) {
        // Before a placeholder: a flat caret at the box bottom, as wide as the placeholder.
        FCaretHeight = 1;
        // ShowSystemCaret uses this width even in insert mode, because the height is below 2. It
        // replaces the width Refresh has just measured, so CaretPoint has to run after that.
        FCaretWidth = MMToEditPixel(sub->Width());
        pt.Y -= EditPixelToMM(1);
        return pt;
    }
    // The point's Y is taken as the bottom of the line, but the caret is placed by its top. A line
    // height of 5 with external leading 1 moves it up by 4.
    pt.Y -= lineHeight - (font ? font->ExtLeading() : 0);
    FCaretHeight = MMToEditPixel(lineHeight);
    return pt;
}

void TMyFormCaretPos::Refresh(bool UpdateCaret)
{
    UpdateCurrentPos();
    if (!FParagraph)
        return;
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    const TMyFormTextPart* part = FParagraph->GetPart(p);
    // Only a width of -1 is measured, so the width SetCurrentPos takes from a click survives the
    // Refresh that follows.
    if (FCaretWidth == -1 && s < part->SubPartsCount()) {
        const TMyFormTextSubPart* sub = part->GetSubPart(s);
        float w = 0;
        const int32_t glyphs = int32_t(sub->CharWidths().size());
        // Measures what stands behind the caret. For two glyphs and a space, index 0 gives the
        // first glyph's width, index 2 the space's, and index 3 the first width in the next
        // fragment. In front of a line end the width stays 0, which ShowSystemCaret draws as 1
        // pixel.
        if (c == glyphs) {
            switch (sub->Terminator()) {
            case mfttNone:
            case mfttCharBreak:
                w = NextCharWidth(p, s + 1);
                break;
            case mfttSpace:
                w = sub->SpaceWidth();
                break;
            default:
                if (IsPlaceholder(part) && p + 1 < FParagraph->PartsCount())
                    w = NextCharWidth(p + 1, 0);
                break;
            }
        } else if (c > glyphs)
            w = NextCharWidth(p, s + 1);
        else
            w = sub->GetCharWidth(c);
        FCaretWidth = MMToEditPixel(w);
    }
    if (UpdateCaret) {
        TMyFormTextPart* shown = nullptr;
        FCurrentPos = CaretPoint(p, s, c, shown);
        FCaretPos = QPoint(MMToEditPixel(FCurrentPos.X), MMToEditPixel(FCurrentPos.Y));
        FUpdateMode = false;
        // Reports the run the caret is drawn in: behind a run's trailing space that is already the
        // next run, so a placeholder there counts as selected.
        TextPartSelected(shown);
    }
}

// Listeners are also called with null, which tells them that no placeholder is selected. That is
// the case whenever a range is selected.
void TMyFormCaretPos::TextPartSelected(TMyFormTextPart* Part)
{
    const bool empty = FSelRange->IsEmpty();
    if (OnVarSelected)
        OnVarSelected(empty ? dynamic_cast<TMyFormTextVariable*>(Part) : nullptr);
    if (OnFuncSelected)
        OnFuncSelected(empty ? dynamic_cast<TMyFormTextFunction*>(Part) : nullptr);
}

void TMyFormCaretPos::UpdateSelection(bool Shift)
{
    // Checked before the range changes: a selection about to vanish needs a repaint just as much
    // as one being extended.
    if ((Shift || !FSelRange->IsEmpty()) && OnRepaint)
        OnRepaint();
    UpdateCurrentPos();
    if (Shift)
        FSelRange->SetEndPos(this);
    else
        FSelRange->SetStartPos(this);
    SelChanged();
}

// After an edit FUpdateMode forces new geometry even if the caller does not ask for it. The
// selection moves only with UpdatePos, since edits have already collapsed it.
void TMyFormCaretPos::UpdateCaret(TMFTCaretWindow* Handle, int32_t OffsetX, int32_t OffsetY, bool UpdatePos,
                                  bool ShiftPressed)
{
    Refresh(UpdatePos || FUpdateMode);
    if (UpdatePos)
        UpdateSelection(ShiftPressed);
    ShowSystemCaret(Handle, OffsetX, OffsetY);
}

void TMyFormCaretPos::ShowSystemCaret(TMFTCaretWindow* Handle, int32_t OffsetX, int32_t OffsetY)
{
    if (!Handle || !Handle->HasInputFocus())
        return;
    Handle->HideCaret();
    int32_t w = 1;
    // An insert caret is 1 pixel wide. The stored width counts in overwrite mode and for the flat
    // caret in front of a placeholder; a stale -1 or a 0 ends up as 1.
    if ((!FInsertMode && FCaretWidth > 0) || FCaretHeight < 2)
        w = std::max(1, FCaretWidth);
    Handle->CreateCaret(w, std::max(1, FCaretHeight));
    Handle->SetCaretPos(OffsetX + FCaretPos.x(), OffsetY + FCaretPos.y());
    Handle->ShowCaret();
}

// ---------------------------------------------------------------- typing

void TMyFormCaretPos::ProcessChar(QChar Ch, bool Undo)
{
    // With Undo false, a typed character neither records a step nor reports a change: InsertText
    // and InsertChar do both once for their whole operation.
    if (!FParagraph)
        return;
    if (Ch == QChar(8)) {
        DeleteBefore();
    } else {
        int32_t p, s, c;
        bool undo = Undo;
        if (FSelRange->IsEmpty()) {
            GetPartPos(p, s, c, false);
            const TMyFormTextPart* part = FParagraph->GetPart(p);
            // Behind a placeholder, or behind a run whose terminator ranks above mfttSoftHyphen,
            // the character belongs to the next run. The comparison depends on the order of the
            // terminator values.
            if (p + 1 < FParagraph->PartsCount() &&
                (IsPlaceholder(part) ? c > 0 : part->Terminator() > mfttSoftHyphen && IsBehindPart(p, s, c))) {
                ++p;
                s = c = 0;
            }
        } else {
            if (undo)
                FUndoStack->UndoComplete();
            // The whole text has just been recorded, so the one-run step further down must not add
            // a second entry.
            undo = false;
            FSelRange->DeleteRange();
            MoveToPos(FSelRange->FromPos());
            UpdateCurrentPos();
            // If the deleted range ended at a run border, the new character goes into the run
            // behind it.
            FNextPart = true;
            GetPartPos(p, s, c, false);
        }
        // When overwriting at the end of a run, the placeholder that follows is what gets
        // replaced. IsBehindPart guarantees that run p + 1 exists.
        if (!FInsertMode && IsBehindPart(p, s, c) && IsPlaceholder(FParagraph->GetPart(p + 1))) {
            ++p;
            s = c = 0;
        }
        TMyFormTextPart* part = FParagraph->GetPart(p);
        if (IsPlaceholder(part)) {
            if (undo)
                FUndoStack->UndoComplete();
            if (!FInsertMode) {
                // Built before RemovePart because it takes the placeholder as its model. If the
                // placeholder carried the paragraph end, the new run takes it over; otherwise the
                // paragraph would lose it.
                auto run = std::make_unique<TMyFormTextPart>(FParagraph, part);
                run->SetText(QString(Ch), part->Terminator() == mfttParaEnd ? mfttParaEnd : mfttNone);
                FParagraph->RemovePart(p);
                FParagraph->InsertPart(p, std::move(run));
                Relayout();
                SetNewPos(p, 0, 1, false);
            } else if (p > 0 && !IsPlaceholder(FParagraph->GetPart(p - 1))) {
                TMyFormTextPart* prev = FParagraph->GetPart(p - 1);
                // Character positions within a run count from 1, so length + 1 appends.
                prev->InsertChar(prev->GetTextLength() + 1, Ch);
                ++FCharIdx;
            } else {
                // No text run stands in front, so a new one is modelled on the preceding
                // placeholder or, at the paragraph's start, on the current one.
                auto run = std::make_unique<TMyFormTextPart>(FParagraph, FParagraph->GetPart(p > 0 ? p - 1 : 0));
                run->SetText(QString(Ch), mfttNone);
                FParagraph->InsertPart(p, std::move(run));
                Relayout();
                SetNewPos(p, 0, 1, false);
            }
            FParagraph->ReduceTextParts();
            FCaretWidth = -1;
        } else {
            // Must exist before the edit and compares at the end of this block, so the whole edit
            // has to stay inside it. When overwriting, DeleteChar may merge or drop runs, and the
            // step then grows to the whole text.
            TOnlyTextStep step(this, part, undo);
            int32_t i = part->CurrentIndex(s, c);
            const bool lastRun = p == FParagraph->PartsCount() - 1;
            // At the very end of a paragraph there is nothing to overwrite, so the character is
            // inserted even in overwrite mode.
            if (FInsertMode || (lastRun && i > part->GetTextLength() && part->Terminator() == mfttParaEnd)) {
                part->InsertChar(i, Ch);
                ++FCharIdx;
            } else {
                // Behind the last character of a run without a terminator, the character to
                // overwrite is the first of the next run, so the new one is inserted there.
                if (i > part->CharCount() && part->Terminator() == mfttNone && p + 1 < FParagraph->PartsCount()) {
                    part = FParagraph->GetPart(++p);
                    i = 1;
                }
                part->InsertChar(i, Ch);
                ++FCharIdx;
                // Overwriting means inserting and then deleting the character behind: with the
                // caret after the a of "abc", typing x gives "axbc" and then "axc". The old s and
                // c no longer fit after the insertion, so the position is looked up again in the
                // new layout.
                Relayout();
                int32_t p2, s2, c2;
                FNextPart = false;
                GetPartPos(p2, s2, c2, false);
                DeleteChar(p2, s2, c2);
            }
        }
        FNextPart = false;
        Relayout();
        CollapseSelection();
        FUpdateMode = true;
    }
    // DeleteBefore does not report a change itself, so backspace depends on this call.
    if (Undo)
        Change(true);
}

void TMyFormCaretPos::DeleteBefore()
{
    FUpdateMode = true;
    if (!FSelRange->IsEmpty()) {
        FSelRange->DeleteRange();
        return;
    }
    // The character to remove ends at the caret, so at a run border the earlier run is wanted.
    // FNextPart is switched off just for this lookup.
    const bool next = FNextPart;
    FNextPart = false;
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    FNextPart = next;
    // Declared out here so that its destructor runs after ReduceTextParts and Relayout; runs
    // merged there are then noticed and widen the undo step.
    std::optional<TOnlyTextStep> step;
    if (FCharIdx > 0) {
        TMyFormTextPart* part = FParagraph->GetPart(p);
        if (IsPlaceholder(part)) {
            FUndoStack->UndoComplete();
            FParagraph->RemovePart(p);
        } else {
            step.emplace(this, part, true);
            const int32_t i = part->CurrentIndex(s, c);
            const TMFTTerminator t = part->Terminator();
            // The caret stands behind the terminator. For "abc" plus a space its index is 5, and 4
            // exceeds the 3 characters, so the space is removed and the text stays.
            if (i - 1 > part->CharCount() && (t == mfttSpace || t == mfttReturn))
                part->SetTerminator(mfttNone);
            else {
                part->DeleteChar(i - 1);
                // An emptied run is dropped unless it is the paragraph's first or its terminator
                // still stands for a space, a return or the paragraph end.
                if (part->Text().isEmpty() && p > 0 && t != mfttSpace && t != mfttReturn && t != mfttParaEnd)
                    FParagraph->RemovePart(p);
            }
        }
        // Holds for a placeholder too, as it counts as one character.
        --FCharIdx;
    } else if (FParaIdx > 0) {
        FUndoStack->UndoComplete();
        TMyFormTextParagraph* prev = FFormText->GetPara(FParaIdx - 1);
        // Taken before Append, which lengthens the paragraph: joining 7 and 5 characters leaves
        // the caret at 7. Append in turn must precede RemovePara, since it reads the paragraph
        // being removed.
        const int32_t at = prev->CharCount();
        prev->Append(FParagraph);
        FFormText->RemovePara(FParaIdx);
        FParaIdx -= 1;
        FCharIdx = at;
        UpdateCurrentPos();
    }
    FParagraph->ReduceTextParts();
    Relayout();
    CollapseSelection();
}

// Undo and notification sit here and not in the overload with indices, so ProcessChar can use that
// one within its own undo step.
void TMyFormCaretPos::DeleteChar()
{
    if (!FParagraph)
        return;
    if (FSelRange->IsEmpty())
        FUndoStack->UndoComplete();
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    DeleteChar(p, s, c);
    Change(true);
}

void TMyFormCaretPos::DeleteChar(int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx)
{
    FUpdateMode = true;
    if (!FSelRange->IsEmpty()) {
        FSelRange->DeleteRange();
        FCaretWidth = -1;
        return;
    }
    int32_t p = PartIdx, s = SubPartIdx, c = CharIdx;
    // At the end of a run the character behind the caret is the first one of the next run.
    if (IsBehindPart(p, s, c)) {
        ++p;
        s = c = 0;
    }
    TMyFormTextPart* part = FParagraph->GetPart(p);
    if (IsPlaceholder(part)) {
        FParagraph->RemovePart(p);
    } else {
        const int32_t i = part->CurrentIndex(s, c);
        if (i > 0 && i <= part->CharCount())
            part->DeleteChar(i);
        else {
            const TMFTTerminator t = part->Terminator();
            // In front of a run's space or line break, that terminator is the character to delete.
            // With "abc" plus a space and the caret after c, the index is 4, beyond the 3
            // characters, so the space goes.
            if (t == mfttSpace || t == mfttLinefeed || t == mfttReturn)
                part->SetTerminator(mfttNone);
            else if (p + 1 < FParagraph->PartsCount()) {
                // Nothing is left to delete in this run, so the next one loses its first item: the
                // whole placeholder, its first character or, if it has no text, its terminator.
                TMyFormTextPart* next = FParagraph->GetPart(p + 1);
                const TMFTTerminator nt = next->Terminator();
                if (IsPlaceholder(next))
                    FParagraph->RemovePart(p + 1);
                else if (!next->Text().isEmpty())
                    next->DeleteChar(1);
                else if (nt == mfttSpace || nt == mfttLinefeed || nt == mfttReturn)
                    next->SetTerminator(mfttNone);
            } else if (FParaIdx + 1 < FFormText->ParaCount()) {
                // At the paragraph's end the following paragraph is joined on. It has to be
                // appended before it is removed, and FNextPart puts the caret on the appended side
                // of the seam.
                FParagraph->Append(FFormText->GetPara(FParaIdx + 1));
                FFormText->RemovePara(FParaIdx + 1);
                FNextPart = true;
            }
        }
    }
    FParagraph->ReduceTextParts();
    Relayout();
    CollapseSelection();
    FCaretWidth = -1;
}

void TMyFormCaretPos::InsertParagraph()
{
    if (!FParagraph)
        return;
    // Recorded before the selection is deleted, so one undo brings back both the selected text and
    // the unsplit paragraph.
    FUndoStack->UndoComplete();
    if (!FSelRange->IsEmpty()) {
        FSelRange->DeleteRange();
        MoveToPos(FSelRange->FromPos());
    }
    int32_t p, s, c;
    // At a run border the split is placed at the start of the following run, not at the end of the
    // earlier one.
    GetPartPos(p, s, c, true);
    auto para = std::make_unique<TMyFormTextParagraph>(FFormText, FParagraph, p, s, c);
    FParagraph->ReduceTextParts();
    FFormText->InsertPara(FParaIdx + 1, std::move(para));
    // FParagraph still points to the old paragraph here; Relayout looks up the new one from the
    // index.
    FParaIdx += 1;
    FCharIdx = 0;
    FNextPart = false;
    Relayout();
    CollapseSelection();
    FUpdateMode = true;
    FCaretWidth = -1;
    Change(true);
}

void TMyFormCaretPos::InsertChar(QChar Ch, const QString& Fontname)
{
    if (!FParagraph)
        return;
    FUndoStack->UndoComplete();
    ProcessChar(Ch, false);
    Relayout();
    FNextPart = false;
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    TMyFormTextPart* part = FParagraph->GetPart(p);
    if (!Fontname.isEmpty() && part->Kind() == 0 && part->AktFontName() != Fontname) {
        const int32_t i = part->CurrentIndex(s, c);
        // Splits behind the character first, then in front of it, so that i - 1 stays valid. For
        // "abxc" with the caret after x, i is 4: the first split gives "abx" and "c", the second
        // "ab" and "x", and only "x" gets the font.
        FParagraph->SplitPart(p, i);
        TMyFormTextPart* mid = FParagraph->SplitPart(p, i - 1);
        mid->SetFontName(Fontname);
        // If the character came first in its run, an empty run is left in front of it. It is
        // removed, except at the start of the paragraph.
        if (FParagraph->GetPart(p)->Text().isEmpty() && FParagraph->GetPart(p)->Terminator() == mfttNone && p > 0) {
            FParagraph->RemovePart(p);
            --p;
        }
        Relayout();
        // The offset of the next run's start is the end of the new character's run.
        FCharIdx = 0;
        for (int32_t k = 0; k <= FParagraph->IndexOfPart(mid); ++k)
            FCharIdx += FParagraph->GetPart(k)->GetTextLength();
        // The next character typed then goes into the run behind and does not continue in the
        // inserted character's font.
        FNextPart = true;
        CollapseSelection();
    }
    FUpdateMode = true;
    FCaretWidth = -1;
    DoChange();
}

void TMyFormCaretPos::InsertText(const QString& Text)
{
    if (!FParagraph)
        return;
    FUndoStack->UndoComplete();
    for (const QChar ch : Text) {
        // A carriage return alone starts a paragraph, so "a\r\nb" gives two paragraphs and not
        // three.
        if (ch == u'\n')
            continue;
        if (ch == u'\r') {
            int32_t p, s, c;
            GetPartPos(p, s, c, true);
            if (!FSelRange->IsEmpty()) {
                FSelRange->DeleteRange();
                MoveToPos(FSelRange->FromPos());
                // The indices found before the deletion no longer fit the text.
                GetPartPos(p, s, c, true);
            }
            FFormText->InsertPara(FParaIdx + 1,
                                  std::make_unique<TMyFormTextParagraph>(FFormText, FParagraph, p, s, c));
            FParaIdx += 1;
            FCharIdx = 0;
            Relayout();
            CollapseSelection();
            continue;
        }
        ProcessChar(ch, false);
        Relayout();
    }
    FUpdateMode = true;
    // One report for the whole text, matching the single undo step recorded at the start.
    DoChange();
}

void TMyFormCaretPos::InsertPlaceholder(bool Variable, const QString& Name)
{
    if (!FParagraph)
        return;
    FUndoStack->UndoComplete();
    int32_t p, s, c;
    GetPartPos(p, s, c, false);
    if (!FSelRange->IsEmpty()) {
        FSelRange->DeleteRange();
        MoveToPos(FSelRange->FromPos());
        UpdateCurrentPos();
        GetPartPos(p, s, c, false);
    }
    TMyFormTextPart* at = FParagraph->GetPart(p);
    std::unique_ptr<TMyFormTextPart> part;
    if (Variable)
        part = std::make_unique<TMyFormTextVariable>(FParagraph, at, Name);
    else
        part = std::make_unique<TMyFormTextFunction>(FParagraph, at, Name);
    // At the end of a run the placeholder goes behind it, next to another placeholder it goes on
    // the caret's side, and within text the run is split first: in "abcd" with the caret after b
    // it lands between "ab" and "cd".
    int32_t idx;
    if (IsBehindPart(p, s, c))
        idx = p + 1;
    else if (IsPlaceholder(at))
        idx = c == 0 ? p : p + 1;
    else {
        FParagraph->SplitPart(p, at->CurrentIndex(s, c));
        idx = p + 1;
    }
    FParagraph->InsertPart(idx, std::move(part));
    FParagraph->Normalize();
    Relayout();
    // Behind the new placeholder, which counts as one character.
    SetNewPos(idx, 0, 1, false);
    CollapseSelection();
    FUpdateMode = true;
    FCaretWidth = -1;
    Refresh(true);
    Change(false);
}

void TMyFormCaretPos::InsertVariable(const QString& VarName)
{
    InsertPlaceholder(true, VarName);
}

void TMyFormCaretPos::InsertFunction(const QString& FuncText)
{
    InsertPlaceholder(false, FuncText);
}

// Set runs after the null check and after the old text was recorded, so the callers' lambdas can
// use their pointer directly and the old content can be undone.
void TMyFormCaretPos::ChangePlaceholder(TMyFormTextPart* Part, const std::function<void()>& Set)
{
    if (!Part)
        return;
    FUndoStack->UndoComplete();
    Set();
    Relayout();
    FUpdateMode = true;
    FCaretWidth = -1;
    Refresh(true);
    DoChange();
}

void TMyFormCaretPos::ChangeVarName(TMyFormTextVariable* VarPart, const QString& VarName)
{
    ChangePlaceholder(VarPart, [&] { VarPart->SetVarName(VarName); });
}

void TMyFormCaretPos::ChangeFunction(TMyFormTextFunction* FuncPart, const QString& FuncText)
{
    ChangePlaceholder(FuncPart, [&] { FuncPart->SetFuncText(FuncText); });
}

// ---------------------------------------------------------------- movement

void TMyFormCaretPos::MoveLeft()
{
    // Moves only the position. The selection follows in UpdateCaret, which is told whether Shift
    // is held.
    FNextPart = false;
    FCaretWidth = -1;
    if (FCharIdx > 0)
        --FCharIdx;
    else if (FParaIdx > 0) {
        --FParaIdx;
        // The previous paragraph has to be looked up before its length is read.
        UpdateCurrentPos();
        FCharIdx = FParagraph->CharCount();
    }
    UpdateCurrentPos();
    SelChanged();
}

void TMyFormCaretPos::MoveRight()
{
    FNextPart = false;
    FCaretWidth = -1;
    if (FParagraph && FCharIdx < FParagraph->CharCount())
        ++FCharIdx;
    else if (FParaIdx + 1 < FFormText->ParaCount()) {
        ++FParaIdx;
        FCharIdx = 0;
    }
    UpdateCurrentPos();
    SelChanged();
}

void TMyFormCaretPos::MoveTextStart()
{
    FNextPart = false;
    FCaretWidth = -1;
    FParaIdx = 0;
    FCharIdx = 0;
    FUpdateMode = true;
    UpdateCurrentPos();
    SelChanged();
}

void TMyFormCaretPos::MoveTextEnd()
{
    FNextPart = false;
    FCaretWidth = -1;
    FParaIdx = std::max(0, FFormText->ParaCount() - 1);
    UpdateCurrentPos();
    if (FParagraph)
        FCharIdx = FParagraph->CharCount();
    FUpdateMode = true;
    SelChanged();
}

// Gives the position as drawn: behind a line's last space or break the caret already appears on
// the next line, and the line movements have to start from there. Needs a paragraph, so callers
// check FParagraph first.
void TMyFormCaretPos::ShownPos(int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx) const
{
    GetPartPos(PartIdx, SubPartIdx, CharIdx, false);
    StepPastGlyphs(FParagraph, PartIdx, SubPartIdx, CharIdx);
}

void TMyFormCaretPos::MoveLineEnd()
{
    FNextPart = false;
    FCaretWidth = -1;
    if (!FParagraph)
        return;
    int32_t p, s, c;
    ShownPos(p, s, c);
    // Searches forward across runs for a line feed, return or paragraph end; fragments with other
    // endings are passed over. If none is found, the caret stays put.
    for (int32_t pp = p; pp < FParagraph->PartsCount(); ++pp) {
        const TMyFormTextPart* part = FParagraph->GetPart(pp);
        for (int32_t ss = pp == p ? s : 0; ss < part->SubPartsCount(); ++ss) {
            const TMFTTerminator t = part->GetSubPart(ss)->Terminator();
            if (t == mfttLinefeed || t == mfttReturn || t == mfttParaEnd) {
                // Before the line end's own character.
                const TMyFormTextSubPart* sub = part->GetSubPart(ss);
                SetNewPos(pp, ss, int32_t(sub->CharWidths().size()), false);
                SelChanged();
                return;
            }
        }
    }
}

void TMyFormCaretPos::MoveLineStart()
{
    FNextPart = false;
    FCaretWidth = -1;
    if (!FParagraph)
        return;
    int32_t p, s, c;
    ShownPos(p, s, c);
    if (p == 0 && s == 0) {
        FCharIdx = 0;
        return;
    }
    // Back from the fragment before the caret's to the nearest line end.
    for (int32_t pp = p; pp >= 0; --pp) {
        const TMyFormTextPart* part = FParagraph->GetPart(pp);
        for (int32_t ss = pp == p ? s - 1 : part->SubPartsCount() - 1; ss >= 0; --ss) {
            if (part->GetSubPart(ss)->IsLineEnd()) {
                // The line starts with the fragment behind the line end. If that lies in the next
                // run, FNextPart has to be set, since the same offset also means the end of the
                // run before.
                if (ss + 1 < part->SubPartsCount())
                    SetNewPos(pp, ss + 1, 0, false);
                else
                    SetNewPos(pp + 1, 0, 0, true);
                SelChanged();
                return;
            }
        }
    }
    FCharIdx = 0;
    SelChanged();
}

void TMyFormCaretPos::MoveVertically(bool Down, bool Shift)
{
    FNextPart = false;
    FCaretWidth = -1;
    if (!FParagraph)
        return;
    // FCurrentPos.X is the column to keep, not necessarily where the caret is drawn.
    const float x = FCurrentPos.X;
    float y = FCurrentPos.Y;
    int32_t p, s, c;
    ShownPos(p, s, c);
    const TMyFormTextPart* part = FParagraph->GetPart(p);
    TMyFormTextSubPart* sub = s < part->SubPartsCount() ? part->GetSubPart(s) : nullptr;
    const TMyFormTextLines& lines = FParagraph->Lines();
    const int32_t line = sub ? lines.GetLineOfSubPart(sub) : -1;
    TMyFormTextParagraph* target = FParagraph;
    if (Down && line >= 0 && line + 1 < lines.Count()) {
        const TMyFormTextLine* next = lines.GetLine(line + 1);
        // Aims at the middle of the line, so the lookup by coordinates cannot slip into a
        // neighbouring one.
        y = next->LineRect().Y + next->LineRect().Height / 2;
    } else if (!Down && line > 0) {
        const TMyFormTextLine* prev = lines.GetLine(line - 1);
        y = prev->LineRect().Y + prev->LineRect().Height / 2;
    } else if (Down && FParaIdx + 1 < FFormText->ParaCount()) {
        target = FFormText->GetPara(FParaIdx + 1);
        y = target->ParaRect().Y;
    } else if (!Down && FParaIdx > 0) {
        target = FFormText->GetPara(FParaIdx - 1);
        // Just inside the bottom edge, to reach the last line of the paragraph above.
        y = target->ParaRect().Y + target->ParaRect().Height - 0.01f;
    } else {
        // No line in that direction: the caret stays, but the selection is still extended or
        // collapsed.
        UpdateSelection(Shift);
        return;
    }
    int32_t tp = 0, ts = 0, tc = 0;
    float caret = 0;
    target->GetClickedPos(x, y, tp, ts, tc, caret);
    SetNewPos(target, tp, ts, tc, false);
    Refresh(false);
    TMyFormTextPart* shown = nullptr;
    GetPartPos(p, s, c, false);
    const TGPPointF pt = CaretPoint(p, s, c, shown);
    // Keeps the starting x instead of pt.X, so moving through a short line returns to the old
    // column on the next long one. The drawn position uses the real x.
    FCurrentPos = TGPPointF{x, pt.Y};
    FCaretPos = QPoint(MMToEditPixel(pt.X), MMToEditPixel(pt.Y));
    // Otherwise the next UpdateCaret would recompute FCurrentPos and lose the kept column.
    FUpdateMode = false;
    UpdateSelection(Shift);
}

void TMyFormCaretPos::MoveUp(bool Shift)
{
    MoveVertically(false, Shift);
}

void TMyFormCaretPos::MoveDown(bool Shift)
{
    MoveVertically(true, Shift);
}

void TMyFormCaretPos::SeletcAll()
{
    FNextPart = false;
    FCaretWidth = -1;
    TMyFormTextPos start(FFormText);
    start.SetOffset(0, 0);
    // The start comes from a separate position, so the caret itself can move to the end and supply
    // the other side of the range.
    FSelRange->SetStartPos(&start);
    MoveTextEnd();
    FSelRange->SetEndPos(this);
    SelChanged();
}

// Takes millimetres. If the text finds no position for the point, caret and selection stay as they
// are.
void TMyFormCaretPos::SetCurrentPos(float PosX, float PosY)
{
    int32_t para = 0, p = 0, s = 0, c = 0;
    float caret = 0;
    if (!FFormText->GetClickedPos(PosX, PosY, para, p, s, c, caret))
        return;
    // A click on a placeholder stands on it.
    SetNewPos(FFormText->GetPara(para), p, s, c, true);
    FCaretWidth = MMToEditPixel(caret);
    SelChanged();
}

void TMyFormCaretPos::SetCurrentPos(TMFTCaretWindow* Handle, int32_t MouseX, int32_t MouseY, int32_t OffsetX,
                                    int32_t OffsetY, bool Shift)
{
    SetCurrentPos(EditPixelToMM(float(MouseX)), EditPixelToMM(float(MouseY)));
    // Runs even if the click found no position, so the caret is redrawn and the selection updated
    // in any case.
    UpdateCaret(Handle, OffsetX, OffsetY, true, Shift);
}
