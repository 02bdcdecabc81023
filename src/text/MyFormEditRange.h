#pragma once

// The selection of a formatted text: its ends, highlight, the character and paragraph
// attributes it shows and sets, deleting it, its plain text and the clipboard.

#include "foundation/Basics.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "text/MyFormText.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TExtClipboard;
class TMyFormCaretPos;
class TMyFormEditRange;
class TMyFormTextPos;
class TMyGraphics;
class TReader;
class TWriter;

// The name of the clipboard format of formatted text.
extern const QString FormTextClipboardName;
// Its id, registered on first use.
uint32_t CF_FORMTEXT();

// Marker of mixed colours.
constexpr ARGB MFTMixedColor = 0xFFFFFF;

// Values written one at a time are applied to the range at once; between BeginUpdate and
// EndUpdate they are gathered and applied together.
class TMyFormWrittenAttributes
{
public:
    void BeginUpdate() { FUpdating = true; }
    bool Updating() const { return FUpdating; }

protected:
    explicit TMyFormWrittenAttributes(TMyFormEditRange* Parent) : FParent(Parent) {}
    // Stores a written value that is neither mixed nor unchanged and, outside an update,
    // applies it through Apply.
    template <class T, class A>
    void Store(T& Field, const T& Value, const T& MixedValue, uint32_t Bit,
               void (TMyFormEditRange::*Apply)(A));
    // Ends an update, applying what was written during it through Apply.
    template <class Self> void FinishUpdate(const Self* This, void (TMyFormEditRange::*Apply)(const Self*));

    TMyFormEditRange* FParent;
    // The values written since the last SetAttributes, one bit each.
    uint32_t FChanged = 0;
    bool FUpdating = false;
};

class TMyFormTextAttributes : public TMyFormWrittenAttributes
{
public:
    explicit TMyFormTextAttributes(TMyFormEditRange* Parent) : TMyFormWrittenAttributes(Parent) {}

    void EndUpdate();
    void SetAttributes(const TMyFormTextPart* Part);
    void AddAttributes(const TMyFormTextPart* Part);
    void SetDefault();

    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& Value);
    float FontSize() const { return FFontSize; }
    void SetFontSize(float Value);
    TBoolState Bold() const { return FBold; }
    void SetBold(TBoolState Value);
    TBoolState Italic() const { return FItalic; }
    void SetItalic(TBoolState Value);
    TBoolState Uppercase() const { return FUppercase; }
    void SetUppercase(TBoolState Value);
    TBoolState SmallCaps() const { return FSmallCaps; }
    void SetSmallCaps(TBoolState Value);
    TMyFormTextUnderline Underline() const { return FUnderline; }
    void SetUnderline(TMyFormTextUnderline Value);
    TBoolState UnderWord() const { return FUnderWord; }
    void SetUnderWord(TBoolState Value);
    ARGB UnderColor() const { return FUnderColor; }
    void SetUnderColor(ARGB Value);
    ARGB FontColor() const { return FFontColor; }
    void SetFontColor(ARGB Value);
    ARGB BackColor() const { return FBackColor; }
    void SetBackColor(ARGB Value);

    // Applies the values that are not mixed to a run.
    void ApplyTo(TMyFormTextPart* Part) const;

private:
    QString FFontName;
    float FFontSize = 0;
    TBoolState FBold = bsFalse, FItalic = bsFalse, FUppercase = bsFalse, FSmallCaps = bsFalse,
               FUnderWord = bsFalse;
    TMyFormTextUnderline FUnderline = mftuNone;
    ARGB FUnderColor = 0, FFontColor = 0, FBackColor = 0;
};

class TMyFormParaAttributes : public TMyFormWrittenAttributes
{
public:
    explicit TMyFormParaAttributes(TMyFormEditRange* Parent) : TMyFormWrittenAttributes(Parent) {}

    void EndUpdate();
    void SetAttributes(const TMyFormTextParagraph* Para);
    void AddAttributes(const TMyFormTextParagraph* Para);

    TBTJustification Justification() const { return FJustification; }
    void SetJustification(TBTJustification Value);
    float MarginTop() const { return FMarginTop; }
    void SetMarginTop(float Value);
    float MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(float Value);
    float IndentFirst() const { return FIndentFirst; }
    void SetIndentFirst(float Value);
    float IndentLeft() const { return FIndentLeft; }
    void SetIndentLeft(float Value);
    float IndentRight() const { return FIndentRight; }
    void SetIndentRight(float Value);
    TMyFormTextLineDistance LineDistance() const { return FLineDistance; }
    void SetLineDistance(TMyFormTextLineDistance Value);
    float Proportional() const { return FProportional; }
    void SetProportional(float Value);
    float MinLineHeight() const { return FMinLineHeight; }
    void SetMinLineHeight(float Value);
    float Leading() const { return FLeading; }
    void SetLeading(float Value);
    ARGB BackColor() const { return FBackColor; }
    void SetBackColor(ARGB Value);

    // Applies the values that are not mixed to a paragraph.
    void ApplyTo(TMyFormTextParagraph* Para) const;

private:
    TBTJustification FJustification = btjustLeft;
    float FMarginTop = 0, FMarginBottom = 0, FIndentFirst = 0, FIndentLeft = 0, FIndentRight = 0;
    TMyFormTextLineDistance FLineDistance = mftldEinzeilig;
    float FProportional = 1, FMinLineHeight = 0, FLeading = 0;
    ARGB FBackColor = 0;
};

class TMyFormEditRange
{
public:
    explicit TMyFormEditRange(TMyFormText* FormText);
    ~TMyFormEditRange();
    TMyFormEditRange(const TMyFormEditRange&) = delete;
    TMyFormEditRange& operator=(const TMyFormEditRange&) = delete;

    void SetCaretPos(TMyFormCaretPos* CaretPos) { FCaretPos = CaretPos; }
    TMyFormCaretPos* CaretPos() const { return FCaretPos; }
    TMyFormTextPos* StartPos() const { return FStartPos.get(); }
    TMyFormTextPos* EndPos() const { return FEndPos.get(); }
    TMyFormTextPos* FromPos() const;
    TMyFormTextPos* ToPos() const;
    TMyFormTextAttributes* TextAttributes() const { return FTextAttributes.get(); }
    TMyFormParaAttributes* ParaAttributes() const { return FParaAttributes.get(); }

    void SetStartPos(const TMyFormTextPos* Pos);
    void SetEndPos(const TMyFormTextPos* Pos);
    bool IsEmpty() const;
    // Editor pixels inside the highlight.
    bool IsClicked(int32_t MouseX, int32_t MouseY) const;
    void DrawRange(TMyGraphics* Graphics) const;
    void UpdateRange();
    void DeleteRange();
    // The highlight in layout units.
    const std::vector<TGPRectF>& MarkedArea() const { return FMarkedArea; }

    QString SelText() const;
    void SetSelText(const QString& Value);
    QString RangeAsText() const;
    // The record of the clipboard format.
    QByteArray WriteRange() const;
    // Inserts a complete record at the caret; false, and nothing changed, for a damaged one.
    bool ReadRange(const QByteArray& Record);
    void InsertPlainText(const QString& Text);

    // Without a clipboard the program's clipboard is used.
    void CopyToClipboard(TExtClipboard* Clipboard = nullptr);
    void CutToClipboard(TExtClipboard* Clipboard = nullptr);
    void PasteFromClipboard(TExtClipboard* Clipboard = nullptr);
    static bool CanPaste(TExtClipboard* Clipboard = nullptr);

    void SetFontName(const QString& Value);
    void SetFontSize(float Value);
    void SetFontBold(TBoolState Value);
    void SetFontItalic(TBoolState Value);
    void SetUppercase(TBoolState Value);
    void SetSmallcaps(TBoolState Value);
    void SetUnderline(TMyFormTextUnderline Value);
    void SetUnderWord(TBoolState Value);
    void SetUnderColor(ARGB Value);
    void SetFontColor(ARGB Value);
    void SetBackColor(ARGB Value);
    void SetTextAttribute(const TMyFormTextAttributes* Attributes);
    void SetTextDefault();

    void SetJustification(TBTJustification Value);
    void SetMarginTop(float Value);
    void SetMarginBottom(float Value);
    void SetIndentFirst(float Value);
    void SetIndentLeft(float Value);
    void SetIndentRight(float Value);
    void SetLineDistance(TMyFormTextLineDistance Value);
    void SetProportional(float Value);
    void SetMinLineHeight(float Value);
    void SetLeading(float Value);
    void SetParaBackColor(ARGB Value);
    void SetParaAttribute(const TMyFormParaAttributes* Attributes);

    void UndoWrite(TWriter* Writer) const;
    void UndoRead(TReader* Reader);

    const std::vector<TMyFormTextPart*>& SelParts() const { return FSelParts; }

private:
    // The character command frame: undo, the runs to change, layout and notifications.
    void ApplyToRuns(const std::function<void(TMyFormTextPart*)>& Set);
    void ApplyToParas(const std::function<void(TMyFormTextParagraph*)>& Set);
    void CollectWordParts();
    void CollectSelParts();
    void CollectSelParas();
    void AfterAttributeChange(bool Reduce);

    TMyFormText* FFormText;
    TMyFormCaretPos* FCaretPos = nullptr;
    std::unique_ptr<TMyFormTextPos> FStartPos;
    std::unique_ptr<TMyFormTextPos> FEndPos;
    std::unique_ptr<TMyFormTextAttributes> FTextAttributes;
    std::unique_ptr<TMyFormParaAttributes> FParaAttributes;
    std::vector<TGPRectF> FMarkedArea;
    std::vector<TMyFormTextPart*> FSelParts;
    std::vector<TMyFormTextParagraph*> FSelParas;
};
