#pragma once

// Places in a formatted text and the editing caret: typing, deleting, new paragraphs,
// placeholders, movement, mouse placement, the change notification after a pause and undo.

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

class TMainTimer;
class TMFTUndoStack;
class TMyFormEditRange;
class TMyFormText;
class TMyFormTextFunction;
class TMyFormTextParagraph;
class TMyFormTextPart;
class TMyFormTextSubPart;
class TMyFormTextVariable;
class TReader;
class TTimerClock;
class TWriter;

using TMFTVarSelected = std::function<void(TMyFormTextVariable* VarPart)>;
using TMFTFuncSelected = std::function<void(TMyFormTextFunction* FuncPart)>;

// The window that shows the system caret (the editor control).
class TMFTCaretWindow
{
public:
    virtual ~TMFTCaretWindow() = default;
    virtual bool HasInputFocus() const = 0;
    virtual void HideCaret() = 0;
    virtual void CreateCaret(int32_t Width, int32_t Height) = 0;
    virtual void SetCaretPos(int32_t X, int32_t Y) = 0;
    virtual void ShowCaret() = 0;
};

// A place in a text: paragraph and character offset, and whether the end of a run belongs to
// the start of the next one.
class TMyFormTextPos
{
public:
    explicit TMyFormTextPos(TMyFormText* FormText);
    virtual ~TMyFormTextPos() = default;
    TMyFormTextPos(const TMyFormTextPos&) = delete;
    TMyFormTextPos& operator=(const TMyFormTextPos&) = delete;

    virtual void Refresh(bool UpdateCaret);

    bool IsBehindPart(int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx) const;
    bool IsEqual(const TMyFormTextPos* Pos) const;
    bool IsGreaterThen(const TMyFormTextPos* Pos) const;
    bool IsLessOrEqual(const TMyFormTextPos* Pos) const;
    bool IsLessThen(const TMyFormTextPos* Pos) const;
    void MoveToPos(const TMyFormTextPos* Pos);
    void SetNewPos(int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx, bool NextPart);
    void SetNewPos(TMyFormTextParagraph* Paragraph, int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx,
                   bool NextPart);
    void SetOffset(int32_t ParaIdx, int32_t CharIdx);
    void UpdateCurrentPos();
    void UndoWrite(TWriter* Writer) const;
    void UndoRead(TReader* Reader);

    // (run, fragment, character) of the offset; with MoveBehind the end of a run that is not
    // the paragraph's last becomes the start of the next. False when the offset does not map.
    bool GetPartPos(int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx, bool MoveBehind) const;

    TMyFormText* FormText() const { return FFormText; }
    TMyFormTextParagraph* Paragraph() const { return FParagraph; }
    int32_t ParaIdx() const { return FParaIdx; }
    int32_t Offset() const { return FCharIdx; }
    TMyFormTextPart* TextPart() const;
    TMyFormTextSubPart* TextSubPart() const;
    int32_t PartIdx() const;
    int32_t SubPartIdx() const;
    int32_t CharIdx() const;
    bool NextPart() const { return FNextPart; }
    void SetNextPart(bool Value) { FNextPart = Value; }

protected:
    TMyFormText* FFormText;
    TMyFormTextParagraph* FParagraph = nullptr;
    int32_t FParaIdx = 0;
    int32_t FCharIdx = 0;
    bool FNextPart = false;
};

class TMyFormCaretPos : public TMyFormTextPos
{
public:
    // Without a clock the event loop's timers are used.
    explicit TMyFormCaretPos(TMyFormText* FormText, TTimerClock* Clock = nullptr);
    ~TMyFormCaretPos() override;

    void Refresh(bool UpdateCaret) override;

    QString AktFontname() const;
    bool CallUndo();
    bool CanUndo() const;
    void Change(bool Delayed);
    // Delivers a change the timer still holds back.
    void FlushChange();
    bool ChangePending() const;
    void DoChange();

    void ProcessChar(QChar Ch, bool Undo);
    void DeleteChar();
    void DeleteChar(int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx);
    void InsertParagraph();
    void InsertChar(QChar Ch, const QString& Fontname);
    void InsertText(const QString& Text);
    void InsertVariable(const QString& VarName);
    void InsertFunction(const QString& FuncText);
    void ChangeVarName(TMyFormTextVariable* VarPart, const QString& VarName);
    void ChangeFunction(TMyFormTextFunction* FuncPart, const QString& FuncText);

    void MoveLeft();
    void MoveRight();
    void MoveLineStart();
    void MoveLineEnd();
    void MoveTextStart();
    void MoveTextEnd();
    void MoveUp(bool Shift);
    void MoveDown(bool Shift);
    void SeletcAll();

    void SetCurrentPos(float PosX, float PosY);
    void SetCurrentPos(TMFTCaretWindow* Handle, int32_t MouseX, int32_t MouseY, int32_t OffsetX, int32_t OffsetY,
                       bool Shift);
    void TextPartSelected(TMyFormTextPart* Part);
    void UpdateCaret(TMFTCaretWindow* Handle, int32_t OffsetX, int32_t OffsetY, bool UpdatePos, bool ShiftPressed);
    void UpdateSelection(bool Shift);
    void ShowSystemCaret(TMFTCaretWindow* Handle, int32_t OffsetX, int32_t OffsetY);

    TMFTUndoStack* UndoStack() const { return FUndoStack.get(); }
    // Forgets every undo step (a new text is being edited).
    void ClearUndo();
    TMyFormEditRange* SelRange() const { return FSelRange; }
    const QPoint& CaretPos() const { return FCaretPos; }
    const TGPPointF& CurrentPos() const { return FCurrentPos; }
    int32_t CaretWidth() const { return FCaretWidth; }
    int32_t CaretHeight() const { return FCaretHeight; }
    void ResetCaretWidth() { FCaretWidth = -1; }
    bool InsertMode() const { return FInsertMode; }
    void SetInsertMode(bool Value);
    bool UpdateMode() const { return FUpdateMode; }
    void SetUpdateMode(bool Value) { FUpdateMode = Value; }

    std::function<void()> OnChange;
    std::function<void()> OnRedraw;
    std::function<void()> OnRepaint;
    std::function<void()> OnSelChange;
    TMFTVarSelected OnVarSelected;
    TMFTFuncSelected OnFuncSelected;

private:
    class TOnlyTextStep;
    // The edits without notification.
    void DeleteBefore();
    void Relayout();
    void CollapseSelection();
    void SelChanged();
    // Caret geometry of (p, s, c): the point in layout units, height and width in pixels.
    TGPPointF CaretPoint(int32_t PartIdx, int32_t SubPartIdx, int32_t CharIdx, TMyFormTextPart*& Part);
    float NextCharWidth(int32_t PartIdx, int32_t SubPartIdx) const;
    void InsertPlaceholder(bool Variable, const QString& Name);
    // One undo step, Set, layout and the change.
    void ChangePlaceholder(TMyFormTextPart* Part, const std::function<void()>& Set);
    void MoveVertically(bool Down, bool Shift);
    // The mapped caret, after a fragment's space or line end at the next fragment's start.
    void ShownPos(int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx) const;

    std::unique_ptr<TMFTUndoStack> FUndoStack;
    TMyFormEditRange* FSelRange;
    TGPPointF FCurrentPos;
    QPoint FCaretPos;
    int32_t FCaretWidth = -1;
    int32_t FCaretHeight = 0;
    bool FInsertMode = true;
    bool FUpdateMode = true;
    std::unique_ptr<TMainTimer> FTimer;
};
