#pragma once

// The undo steps of a formatted-text editor: snapshots of one run's text, of some paragraphs'
// attributes or of the whole text, each with the selection ends and the caret.

#include <QtCore/QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TMyFormCaretPos;
class TMyFormEditRange;
class TMyFormText;
class TMyFormTextParagraph;
class TMyFormTextPart;
class TWriter;

enum TMFTUndoAction : int32_t
{
    mftaOnlyText,
    mftaParaAttr,
    mftaComplete
};

class TMFTUndoItem
{
public:
    explicit TMFTUndoItem(TMFTUndoAction Action) : FUndoAction(Action) {}
    TMFTUndoAction UndoAction() const { return FUndoAction; }
    QByteArray& Stream() { return FStream; }

private:
    TMFTUndoAction FUndoAction;
    QByteArray FStream;
};

class TMFTUndoStack
{
public:
    static constexpr int32_t MaxItems = 50;

    TMFTUndoStack(TMyFormText* FormText, TMyFormCaretPos* CaretPos);
    ~TMFTUndoStack();
    TMFTUndoStack(const TMFTUndoStack&) = delete;
    TMFTUndoStack& operator=(const TMFTUndoStack&) = delete;

    bool Empty() const { return FStack.empty(); }
    int32_t Count() const { return int32_t(FStack.size()); }
    void Clear() { FStack.clear(); }
    void UndoOnlyText(const TMyFormTextPart* TextPart);
    void UndoParaAttr(const std::vector<TMyFormTextParagraph*>& Paras);
    void UndoComplete();
    // A whole-text step that is not pushed, and one that takes the newest step's place.
    std::unique_ptr<TMFTUndoItem> MakeComplete() const;
    void ReplaceNewest(std::unique_ptr<TMFTUndoItem> Item);
    // Undoes the newest step; false on an empty stack.
    bool PullFormStack();

private:
    std::unique_ptr<TMFTUndoItem> Make(TMFTUndoAction Action, const std::function<void(TWriter&)>& Body) const;
    void Push(TMFTUndoAction Action, const std::function<void(TWriter&)>& Body);
    void WriteTail(TWriter& Writer) const;

    TMyFormText* FFormText;
    TMyFormCaretPos* FCaretPos;
    std::vector<std::unique_ptr<TMFTUndoItem>> FStack;
};
