/*
 * Records editing steps of a formatted text as byte snapshots and plays the newest one back. Each
 * recorder hands Make a body that writes the action's own data, and Make puts the selection and
 * the caret behind it, so PullFormStack must read the fields in exactly the written order. A step
 * holds the state at the time of recording, which means a recorder has to run before the edit it
 * covers. An undone step leaves the stack for good.
 */
#include "text/MyFormUndo.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "text/MyFormCaret.h"
#include "text/MyFormEditRange.h"
#include "text/MyFormText.h"

#include <QtCore/QBuffer>

namespace {

constexpr int32_t kUndoBufferSize = 1024;
// Handed to each paragraph's Read in a whole-text restore. It has to match the layout the
// paragraphs' Write produces, since the snapshot itself stores no version.
constexpr int32_t kUndoRecordVersion = 2;

} // namespace

TMFTUndoStack::TMFTUndoStack(TMyFormText* FormText, TMyFormCaretPos* CaretPos)
    : FFormText(FormText), FCaretPos(CaretPos)
{}

TMFTUndoStack::~TMFTUndoStack() = default;

// Selection first, caret second: PullFormStack reads them in this order once the action's data is
// consumed.
void TMFTUndoStack::WriteTail(TWriter& Writer) const
{
    const TMyFormEditRange* range = FFormText->SelRange();
    range->UndoWrite(&Writer);
    FCaretPos->UndoWrite(&Writer);
}

// Builds a finished step without touching the stack, so Push can store it and MakeComplete can
// hand it out. The buffer writes straight into the item's own byte array.
std::unique_ptr<TMFTUndoItem> TMFTUndoStack::Make(TMFTUndoAction Action,
                                                 const std::function<void(TWriter&)>& Body) const
{
    auto item = std::make_unique<TMFTUndoItem>(Action);
    QBuffer buffer(&item->Stream());
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer, kUndoBufferSize);
        Body(writer);
        WriteTail(writer);
        // Moves what the writer still holds into the buffer while both exist.
        writer.FlushBuffer();
    }
    return item;
}

// With 50 steps held, the 51st drops index 0 and the count stays at 50. The step is made before
// that removal, so an exception while writing leaves the stack as it was.
void TMFTUndoStack::Push(TMFTUndoAction Action, const std::function<void(TWriter&)>& Body)
{
    std::unique_ptr<TMFTUndoItem> item = Make(Action, Body);
    if (int32_t(FStack.size()) >= MaxItems)
        FStack.erase(FStack.begin());
    FStack.push_back(std::move(item));
}

void TMFTUndoStack::ReplaceNewest(std::unique_ptr<TMFTUndoItem> Item)
{
    if (!FStack.empty() && Item)
        FStack.back() = std::move(Item);
}

void TMFTUndoStack::UndoOnlyText(const TMyFormTextPart* TextPart)
{
    // Without a parent there is no paragraph index to find the part by on undo, so nothing is
    // recorded.
    if (!TextPart || !TextPart->Parent())
        return;
    Push(mftaOnlyText, [&](TWriter& W) {
        W.WriteInteger(TextPart->Parent()->GetParaIdx());
        W.WriteInteger(TextPart->GetPartIdx());
        W.WriteString(TextPart->Text());
        W.WriteInteger(int32_t(TextPart->Terminator()));
    });
}

void TMFTUndoStack::UndoParaAttr(const std::vector<TMyFormTextParagraph*>& Paras)
{
    Push(mftaParaAttr, [&](TWriter& W) {
        for (const TMyFormTextParagraph* para : Paras) {
            // A true announces one more paragraph record and the false after the loop ends the
            // list, so no count is stored.
            W.WriteBoolean(true);
            W.WriteInteger(para->GetParaIdx());
            W.WriteInteger(int32_t(para->Justification()));
            W.WriteFloat(double(para->MarginTop()));
            W.WriteFloat(double(para->MarginBottom()));
            W.WriteFloat(double(para->IndentFirst()));
            W.WriteFloat(double(para->IndentLeft()));
            W.WriteFloat(double(para->IndentRight()));
            W.WriteInteger(int32_t(para->LineDistance()));
            W.WriteFloat(double(para->Proportional()));
            W.WriteFloat(double(para->MinLineHeight()));
            W.WriteFloat(double(para->Leading()));
            W.WriteInteger(int64_t(para->BackColor()));
        }
        W.WriteBoolean(false);
    });
}

void TMFTUndoStack::UndoComplete()
{
    if (int32_t(FStack.size()) >= MaxItems)
        FStack.erase(FStack.begin());
    FStack.push_back(MakeComplete());
}

std::unique_ptr<TMFTUndoItem> TMFTUndoStack::MakeComplete() const
{
    return Make(mftaComplete, [&](TWriter& W) {
        // PullFormStack takes one boolean before each paragraph's Read, so the output of Write has
        // to begin with a true.
        for (int32_t i = 0; i < FFormText->ParaCount(); ++i)
            FFormText->GetPara(i)->Write(&W);
        W.WriteBoolean(false);
    });
}

bool TMFTUndoStack::PullFormStack()
{
    if (FStack.empty())
        return false;
    // Taken off before the restore, so the step is used up even when reading it fails.
    std::unique_ptr<TMFTUndoItem> item = std::move(FStack.back());
    FStack.pop_back();
    QBuffer buffer(&item->Stream());
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer, kUndoBufferSize);
    try {
        switch (item->UndoAction()) {
        case mftaOnlyText: {
            const int32_t paraIdx = reader.ReadInteger();
            const int32_t partIdx = reader.ReadInteger();
            const QString text = reader.ReadString();
            const int32_t term = reader.ReadInteger();
            // The indices address the text as it is now. If the paragraph or part is gone, only
            // the text change is skipped; selection and caret are still restored.
            if (paraIdx >= 0 && paraIdx < FFormText->ParaCount()) {
                TMyFormTextParagraph* para = FFormText->GetPara(paraIdx);
                if (partIdx >= 0 && partIdx < para->PartsCount() && term >= mfttNone && term <= mfttParaEnd)
                    para->GetPart(partIdx)->SetText(text, TMFTTerminator(term));
            }
            break;
        }
        case mftaParaAttr:
            while (reader.ReadBoolean()) {
                const int32_t idx = reader.ReadInteger();
                const int32_t just = reader.ReadInteger();
                // Braced initialisers are evaluated left to right, which keeps the five reads in
                // the written order: top, bottom, first, left, right.
                const float values[5] = {float(reader.ReadFloat()), float(reader.ReadFloat()),
                                         float(reader.ReadFloat()), float(reader.ReadFloat()),
                                         float(reader.ReadFloat())};
                const int32_t distance = reader.ReadInteger();
                const float prop = float(reader.ReadFloat());
                const float minHeight = float(reader.ReadFloat());
                const float leading = float(reader.ReadFloat());
                const ARGB back = ARGB(uint32_t(reader.ReadInt64()));
                // Checked only after the whole record is read; an earlier continue would leave the
                // reader in the middle of it.
                if (idx < 0 || idx >= FFormText->ParaCount())
                    continue;
                TMyFormTextParagraph* para = FFormText->GetPara(idx);
                para->SetJustification(TBTJustification(just));
                para->SetMarginTop(values[0]);
                para->SetMarginBottom(values[1]);
                para->SetIndentFirst(values[2]);
                para->SetIndentLeft(values[3]);
                para->SetIndentRight(values[4]);
                para->SetLineDistance(TMyFormTextLineDistance(distance));
                para->SetProportional(prop);
                para->SetMinLineHeight(minHeight);
                para->SetLeading(leading);
                para->SetBackColor(back);
            }
            break;
        case mftaComplete:
            FFormText->Clear();
            while (reader.ReadBoolean()) {
                auto para = std::make_unique<TMyFormTextParagraph>(FFormText, false);
                para->Read(&reader, kUndoRecordVersion);
                FFormText->AddPara(std::move(para));
            }
            // An empty snapshot still yields one paragraph, so the text never ends up without any.
            if (FFormText->ParaCount() == 0)
                FFormText->AddPara(std::make_unique<TMyFormTextParagraph>(FFormText, true));
            FFormText->FormatText();
            break;
        }
        FCaretPos->SetUpdateMode(true);
        FFormText->SelRange()->UndoRead(&reader);
        FCaretPos->UndoRead(&reader);
    } catch (const EReadError&) {
        // Our own snapshot; a short one leaves what was restored.
    }
    // Reached after a read error as well, so the positions are brought up to date in both cases.
    FFormText->SelRange()->StartPos()->UpdateCurrentPos();
    FFormText->SelRange()->EndPos()->UpdateCurrentPos();
    FCaretPos->UpdateCurrentPos();
    return true;
}
