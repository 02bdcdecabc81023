#pragma once

// The formatted text: paragraphs of runs with their own character attributes, data-field
// variables («Name») and AutoText functions as placeholder runs, and the layout results
// (fragments, lines, boxes) of the last FormatText. Lengths in tenths of a millimetre.

#include "foundation/Basics.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "text/GPEnvelopeText.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TGPFontInfo;
class TGPGraphics;
class TGPGraphicsPath;
struct TFormTextGlyphs;
class TMyFormEditRange;
class TMyFormText;
class TMyFormTextFont;
class TMyFormTextParagraph;
class TMyFormTextPart;
class TMyGraphics;
class TReader;
class TWriter;

enum TMFTTerminator : int32_t
{
    mfttNone,
    mfttVarBreak,
    mfttHyphen,
    mfttSoftHyphen,
    mfttSpace,
    mfttLinefeed,
    mfttHyphenBreak,
    mfttCharBreak,
    mfttReturn,
    mfttParaEnd
};

enum TMyFormTextUnderline : int32_t
{
    mftuDifferent,
    mftuNone,
    mftuSingle,
    mftuDouble,
    mftuBoldLine,
    mftuDotted,
    mftuBoldDotted,
    mftuDashed,
    mftuBoldDashed
};

enum TMyFormTextLineDistance : int32_t
{
    mftldDifferent,
    mftldEinzeilig,
    mftldAnderthalb,
    mftldZweizeilig,
    mftldProportional,
    mftldMindestens,
    mftldDurchschuss
};

// Placeholder runs show this character in the model.
constexpr char16_t MFTPlaceholderChar = u'\u00A4';
constexpr char16_t MFTSoftHyphen = u'\u00A6';

using TMFTVarRequest = std::function<void(TMyFormText* Sender, const QString& VarName, QString& VarText)>;
using TMFTFuncRequest = std::function<void(TMyFormText* Sender, const QString& FuncText, QString& FuncValue)>;
using TMFTFuncTextOK = std::function<void(TMyFormText* Sender, const QString& FuncText, bool& IsFuncText)>;

// A fragment of a run: glyphs up to a break opportunity.
class TMyFormTextSubPart
{
public:
    TMyFormTextSubPart(TMyFormTextPart* Parent, float SpaceWidth);
    ~TMyFormTextSubPart();
    TMyFormTextSubPart(const TMyFormTextSubPart&) = delete;
    TMyFormTextSubPart& operator=(const TMyFormTextSubPart&) = delete;

    // A line end once set stays.
    void SetTerminator(TMFTTerminator Value);
    float SubPartWidth() const;
    TGPRectF SubPartRect() const;
    bool IsLineEnd() const { return FTerminator > mfttSpace; }
    // Characters plus one for a space, linefeed or return.
    int32_t Length() const;

    int32_t GetCharIdx(float PosX, float& CaretWidth) const;
    TGPPointF GetCharPos(int32_t Index) const;
    TGPPointF StartPos(int32_t Index) const;
    TGPPointF EndPos(int32_t Index) const;
    float GetCharWidth(int32_t Index) const;
    float FullLineHeight() const;
    void DrawText(TMyGraphics* Graphics, const TGPBrush* Brush, bool EditMode, bool Outline) const;
    // The glyphs as text where the device keeps text; false with nothing drawn.
    bool FillGlyphs(TMyGraphics* Graphics, const TGPBrush* Brush) const;

    TMyFormTextPart* Parent() const { return FParent; }
    // The glyphs' outlines, made when first asked for: devices that keep text draw the glyphs.
    TGPGraphicsPath* Path() const;
    // The glyphs of Path, for devices that keep text.
    TFormTextGlyphs* Glyphs() { return FGlyphs.get(); }
    float Width() const { return FWidth; }
    float SpaceWidth() const { return FSpaceWidth; }
    float Kerning() const { return FKerning; }
    const TGPPointF& OutPos() const { return FOutPos; }
    const std::vector<float>& CharPos() const { return FCharPos; }
    const std::vector<float>& CharWidths() const { return FCharWidths; }
    const TGPRectF& TextRect() const { return FTextRect; }
    TMFTTerminator Terminator() const { return FTerminator; }
    const QString& Text() const { return FText; }

private:
    friend class TMyFormTextPart;
    friend class TMyFormTextParagraph;
    TMyFormTextPart* FParent;
    std::unique_ptr<TGPGraphicsPath> FPath;
    std::unique_ptr<TFormTextGlyphs> FGlyphs;
    mutable size_t FPathGlyphs = 0;
    float FWidth = 0;
    float FSpaceWidth = 0;
    float FKerning = 0;
    TGPPointF FOutPos;
    std::vector<float> FCharPos;
    std::vector<float> FCharWidths;
    TGPRectF FTextRect;
    TMFTTerminator FTerminator = mfttNone;
    QString FText;
};

class TMyFormTextLine
{
public:
    void AddSubPart(TMyFormTextSubPart* SubPart);
    void Clear() { FSubParts.clear(); }
    bool HasSubPart(const TMyFormTextSubPart* SubPart) const;
    // False when PosY lies below the line box.
    bool GetClickedPos(float PosX, float PosY, TMyFormTextSubPart*& SubPart, int32_t& CharIdx,
                       float& CaretWidth) const;

    const std::vector<TMyFormTextSubPart*>& SubParts() const { return FSubParts; }
    const TGPRectF& LineRect() const { return FLineRect; }
    float LineHeight() const { return FLineHeight; }
    float Leading() const { return FLeading; }

private:
    friend class TMyFormTextParagraph;
    std::vector<TMyFormTextSubPart*> FSubParts;
    TGPRectF FLineRect;
    float FLineHeight = 0;
    float FLeading = 0;
};

class TMyFormTextLines
{
public:
    TMyFormTextLine* AddLine();
    void Clear() { FLines.clear(); }
    int32_t Count() const { return int32_t(FLines.size()); }
    TMyFormTextLine* GetLine(int32_t Idx) const { return FLines[size_t(Idx)].get(); }
    TMyFormTextLine* FindLine(const TMyFormTextSubPart* SubPart) const;
    int32_t GetLineOfSubPart(const TMyFormTextSubPart* SubPart) const;

private:
    std::vector<std::unique_ptr<TMyFormTextLine>> FLines;
};

// Layout state of one paragraph's PrepareText.
struct TMFTLayoutState;

// A text run.
class TMyFormTextPart
{
public:
    explicit TMyFormTextPart(TMyFormTextParagraph* Parent);
    // A copy of Source's text, terminator and attributes.
    TMyFormTextPart(TMyFormTextParagraph* Parent, const TMyFormTextPart* Source);
    virtual ~TMyFormTextPart();
    TMyFormTextPart(const TMyFormTextPart&) = delete;
    TMyFormTextPart& operator=(const TMyFormTextPart&) = delete;

    virtual std::unique_ptr<TMyFormTextPart> Clone(TMyFormTextParagraph* Parent) const;
    // 0 text run, 1 variable, 2 function.
    virtual int32_t Kind() const { return 0; }
    virtual QString AsString() const;
    virtual bool HasSameAttributes(const TMyFormTextPart* Other) const;
    virtual void PrepareText(TMFTLayoutState& State);
    virtual void Write(TWriter* Writer) const;
    virtual void Write(TWriter* Writer, const QString& Text, TMFTTerminator Terminator) const;
    // Reads what follows the kind in the run record.
    virtual void ReadValues(TReader* Reader);

    QString GetText() const { return AsString(); }
    int32_t GetTextLength() const;
    int32_t CharCount() const { return int32_t(FText.size()); }
    int32_t GetPartIdx() const;
    int32_t SubPartsCount() const { return int32_t(FSubParts.size()); }
    TMyFormTextSubPart* GetSubPart(int32_t Idx) const { return FSubParts[size_t(Idx)].get(); }
    // The character a following run kerns against, or 0.
    QChar GetKerningChar(const TMyFormTextPart* Next) const;
    void UpdateRegion();
    const std::vector<TGPRectF>& RegionRects() const { return FRegion; }
    TMyFormTextParagraph* Parent() const { return FParent; }
    TMyFormText* Owner() const;

    // Structural edits; Index is 1-based.
    void InsertChar(int32_t Index, QChar Ch);
    void DeleteChar(int32_t Index);
    void DeleteChars(int32_t IdxS, int32_t IdxE);
    int32_t CurrentIndex(int32_t SubPartIdx, int32_t CharIdx) const;
    void Append(TMyFormTextPart* Other);
    void SetDefault();
    void SetText(const QString& Text, TMFTTerminator Terminator);

    // Effective values.
    QString AktFontName() const;
    float AktFontSize() const;
    bool AktBold() const;
    bool AktItalic() const;
    ARGB AktFontColor() const;
    ARGB AktUnderlineColor() const;

    const QString& Text() const { return FText; }
    void SetTextOnly(const QString& Value) { FText = Value; }
    TMFTTerminator Terminator() const { return FTerminator; }
    void SetTerminator(TMFTTerminator Value) { FTerminator = Value; }
    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& Value);
    float FontSize() const { return FFontSize; }
    void SetFontSize(float Value);
    TBoolState Bold() const { return FBold; }
    void SetBold(TBoolState Value);
    TBoolState Italic() const { return FItalic; }
    void SetItalic(TBoolState Value);
    ARGB FontColor() const { return FFontColor; }
    void SetFontColor(ARGB Value);
    bool Uppercase() const { return FUppercase; }
    void SetUppercase(bool Value) { FUppercase = Value; }
    bool SmallCaps() const { return FSmallCaps; }
    void SetSmallCaps(bool Value) { FSmallCaps = Value; }
    TMyFormTextUnderline Underline() const { return FUnderline; }
    void SetUnderline(TMyFormTextUnderline Value) { FUnderline = Value; }
    bool UnderWord() const { return FUnderWord; }
    void SetUnderWord(bool Value) { FUnderWord = Value; }
    ARGB UnderColor() const { return FUnderColor; }
    void SetUnderColor(ARGB Value) { FUnderColor = Value; }
    ARGB BackColor() const { return FBackColor; }
    void SetBackColor(ARGB Value) { FBackColor = Value; }
    TMyFormTextFont* Font() const { return FFont; }
    TMyFormTextFont* SmallFont() const { return FSmallFont; }

    // Raw values as stored, for the record reader.
    void SetRaw(const QString& FontName, float FontSize, TBoolState Bold, TBoolState Italic, ARGB FontColor);

protected:
    friend class TMyFormTextParagraph;
    void CopyAttributes(const TMyFormTextPart* Source);
    void WriteRecord(TWriter* Writer, const QString& Text, TMFTTerminator Terminator) const;
    void UpdateFont();
    // Lays Chars out as text (values and text runs).
    void LayoutChars(TMFTLayoutState& State, const QString& Chars, TMFTTerminator Terminator);
    // One fragment drawn from the placeholder's name.
    void LayoutPlaceholder(TMFTLayoutState& State, const QString& Name, bool Quoted);

    TMyFormTextParagraph* FParent;
    QString FText;
    TMFTTerminator FTerminator = mfttNone;
    TMyFormTextFont* FFont = nullptr;
    TMyFormTextFont* FSmallFont = nullptr;
    std::vector<std::unique_ptr<TMyFormTextSubPart>> FSubParts;
    std::vector<TGPRectF> FRegion;
    QString FFontName;
    float FFontSize;
    TBoolState FBold = bsIndefinite;
    TBoolState FItalic = bsIndefinite;
    ARGB FFontColor = 0;
    bool FUppercase = false;
    bool FSmallCaps = false;
    TMyFormTextUnderline FUnderline = mftuNone;
    bool FUnderWord = false;
    ARGB FUnderColor = 0;
    ARGB FBackColor = 0;
};

// A run standing for a value got at layout time: its source (a variable's name, a function's
// text) is stored after the run record, the value got for it is kept for drawing.
class TMyFormTextPlaceholder : public TMyFormTextPart
{
public:
    bool HasSameAttributes(const TMyFormTextPart* Other) const override;
    void Write(TWriter* Writer) const override;
    void Write(TWriter* Writer, const QString& Text, TMFTTerminator Terminator) const override;
    void ReadValues(TReader* Reader) override;

protected:
    // Takes the attributes of Attr (when given), the text "¤" and mfttVarBreak.
    TMyFormTextPlaceholder(TMyFormTextParagraph* Parent, const TMyFormTextPart* Attr, const QString& Source);
    // Part with this run's text and terminator.
    std::unique_ptr<TMyFormTextPart> CloneInto(std::unique_ptr<TMyFormTextPlaceholder> Part) const;

    QString FSource;
    QString FValue;
};

class TMyFormTextVariable : public TMyFormTextPlaceholder
{
public:
    TMyFormTextVariable(TMyFormTextParagraph* Parent, const TMyFormTextPart* Attr, const QString& VarName)
        : TMyFormTextPlaceholder(Parent, Attr, VarName)
    {}
    std::unique_ptr<TMyFormTextPart> Clone(TMyFormTextParagraph* Parent) const override;
    int32_t Kind() const override { return 1; }
    QString AsString() const override;
    void PrepareText(TMFTLayoutState& State) override;

    const QString& VarName() const { return FSource; }
    void SetVarName(const QString& Value) { FSource = Value; }
    const QString& VarText() const { return FValue; }
};

class TMyFormTextFunction : public TMyFormTextPlaceholder
{
public:
    TMyFormTextFunction(TMyFormTextParagraph* Parent, const TMyFormTextPart* Attr, const QString& FuncText)
        : TMyFormTextPlaceholder(Parent, Attr, FuncText)
    {}
    std::unique_ptr<TMyFormTextPart> Clone(TMyFormTextParagraph* Parent) const override;
    int32_t Kind() const override { return 2; }
    QString AsString() const override;
    void PrepareText(TMFTLayoutState& State) override;

    const QString& FuncText() const { return FSource; }
    void SetFuncText(const QString& Value) { FSource = Value; }
    const QString& FuncValue() const { return FValue; }
};

class TMyFormTextParagraph
{
public:
    // With one empty run ending the paragraph when CreatePart.
    TMyFormTextParagraph(TMyFormText* Parent, bool CreatePart);
    // An empty paragraph with Source's attributes.
    TMyFormTextParagraph(TMyFormText* Parent, const TMyFormTextParagraph* Source);
    // Splits Source at the position: this paragraph gets Source's attributes, the tail of that
    // run and, unless the run ended the paragraph, the later runs; the split run ends Source.
    TMyFormTextParagraph(TMyFormText* Parent, TMyFormTextParagraph* Source, int32_t PartIdx, int32_t SubPartIdx,
                         int32_t CharIdx);
    ~TMyFormTextParagraph();
    TMyFormTextParagraph(const TMyFormTextParagraph&) = delete;
    TMyFormTextParagraph& operator=(const TMyFormTextParagraph&) = delete;

    std::unique_ptr<TMyFormTextParagraph> Clone(TMyFormText* Parent) const;
    void CopyAttributes(const TMyFormTextParagraph* Source);
    QString AsString() const;
    int32_t CharCount() const;
    int32_t PartsCount() const { return int32_t(FParts.size()); }
    TMyFormTextPart* GetPart(int32_t Idx) const { return FParts[size_t(Idx)].get(); }
    int32_t IndexOfPart(const TMyFormTextPart* Part) const;
    int32_t GetParaIdx() const;
    TMyFormTextPart* AddPart(std::unique_ptr<TMyFormTextPart> Part);
    // At least one run, the last ending the paragraph.
    void Normalize();

    void Write(TWriter* Writer) const;
    // The head of the record: Boolean True and the paragraph attributes.
    void WriteAttributes(TWriter* Writer) const;
    void Read(TReader* Reader, int32_t Version);

    // Layout.
    TGPRectF InnerRect(const TGPRectF& OutRect) const;
    void PrepareText(const TGPRectF& OutRect, bool EditMode, bool ShowVarValues);
    void FormatText(const TGPRectF& OutRect, TGPPointF& Pos);
    float CurrentLineHeight(float LineHeight, float LineLeading) const;
    // Moves the break back to the last opportunity on the current line.
    void FindPrevSpace(int32_t PartIdx, TMyFormTextSubPart* PrevSubPart, float& LinePosX);
    bool IsClicked(float PosY) const;
    void GetClickedPos(float PosX, float PosY, int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx,
                       float& CaretWidth) const;
    void DrawText(TMyGraphics* Graphics, bool EditMode) const;

    // Structural edits.
    TMyFormTextPart* InsertPart(int32_t Index, std::unique_ptr<TMyFormTextPart> Part);
    // Any run; a paragraph left without runs gets an empty one ending it.
    void RemovePart(int32_t Index);
    // Splits the run at the position; the position becomes the new run's start.
    void InsertAfterPart(int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx);
    // Like InsertAfterPart, but at the end of the run only steps to the next one.
    void InsertBeforePart(int32_t& PartIdx, int32_t& SubPartIdx, int32_t& CharIdx);
    // Splits run PartIdx before its 1-based text index; returns the new run (after it).
    TMyFormTextPart* SplitPart(int32_t PartIdx, int32_t TextIdx);
    // Deletes from the 1-based index in one run to the one in a later run of this paragraph.
    void DeleteRange(int32_t& FromPartIdx, int32_t FromTextIdx, int32_t ToPartIdx, int32_t ToTextIdx);
    void ReduceTextParts();
    void Append(TMyFormTextParagraph* Other);
    void DeleteTextPart(int32_t Index);

    TMyFormText* Parent() const { return FParent; }
    const TMyFormTextLines& Lines() const { return FLines; }
    TBTJustification Justification() const { return FJustification; }
    void SetJustification(TBTJustification Value) { FJustification = Value; }
    float MarginTop() const { return FMarginTop; }
    void SetMarginTop(float Value) { FMarginTop = Value; }
    float MarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(float Value) { FMarginBottom = Value; }
    float IndentFirst() const { return FIndentFirst; }
    void SetIndentFirst(float Value) { FIndentFirst = Value; }
    float IndentLeft() const { return FIndentLeft; }
    void SetIndentLeft(float Value) { FIndentLeft = Value; }
    float IndentRight() const { return FIndentRight; }
    void SetIndentRight(float Value) { FIndentRight = Value; }
    TMyFormTextLineDistance LineDistance() const { return FLineDistance; }
    void SetLineDistance(TMyFormTextLineDistance Value) { FLineDistance = Value; }
    float Proportional() const { return FProportional; }
    void SetProportional(float Value) { FProportional = Value; }
    float MinLineHeight() const { return FMinLineHeight; }
    void SetMinLineHeight(float Value) { FMinLineHeight = Value; }
    float Leading() const { return FLeading; }
    void SetLeading(float Value) { FLeading = Value; }
    ARGB BackColor() const { return FBackColor; }
    void SetBackColor(ARGB Value) { FBackColor = Value; }
    const TGPRectF& ParaRect() const { return FParaRect; }
    float ParaHeight() const { return FParaHeight; }

private:
    TMyFormText* FParent;
    std::vector<std::unique_ptr<TMyFormTextPart>> FParts;
    TMyFormTextLines FLines;
    TBTJustification FJustification = btjustLeft;
    float FMarginTop = 0, FMarginBottom = 0, FIndentFirst = 0, FIndentLeft = 0, FIndentRight = 0;
    TMyFormTextLineDistance FLineDistance = mftldEinzeilig;
    float FProportional = 1.0f;
    float FMinLineHeight = 0;
    float FLeading = 0;
    ARGB FBackColor = 0;
    TGPRectF FParaRect;
    float FParaHeight = 0;
};

class TMyFormText
{
public:
    // No paragraph; the default font from the cache's default.
    TMyFormText();
    // Bound to FontInfo's colour; one empty paragraph.
    explicit TMyFormText(TGPFontInfo* FontInfo);
    TMyFormText(const QString& FontName, float FontSize, bool Bold, bool Italic);
    ~TMyFormText();
    TMyFormText(const TMyFormText&) = delete;
    TMyFormText& operator=(const TMyFormText&) = delete;

    void Assign(const TMyFormText* Source);
    // Org must outlive this copy (or be unset first): the copy's colour binding chains onto Org's.
    void SetOrgFormText(TMyFormText* Org);
    void UpdateOrgFormText();
    void ChangeDefaultFont(const TGPFontInfo& FontInfo);

    QString VarRequest(const QString& VarName);
    QString FuncRequest(const QString& FuncText);
    bool IsFuncText(const QString& FuncText);

    QString AsString() const;
    QString FirstLineText() const;
    bool IsEmpty() const;
    int32_t ParaCount() const { return int32_t(FParagraphs.size()); }
    TMyFormTextParagraph* GetPara(int32_t Idx) const { return FParagraphs[size_t(Idx)].get(); }
    int32_t IndexOfPara(const TMyFormTextParagraph* Para) const;
    TMyFormTextParagraph* AddPara(std::unique_ptr<TMyFormTextParagraph> Para);
    TMyFormTextParagraph* InsertPara(int32_t Idx, std::unique_ptr<TMyFormTextParagraph> Para);
    void RemovePara(int32_t Idx);
    void Clear() { FParagraphs.clear(); }
    // From a 1-based index of a run in one paragraph to one in a later paragraph.
    void DeleteRange(int32_t FromPara, int32_t FromPart, int32_t FromTextIdx, int32_t ToPara, int32_t ToPart,
                     int32_t ToTextIdx);
    // The selection of the text's editor, made on first use.
    TMyFormEditRange* SelRange();
    TMyFormEditRange* SelRangeIfAny() const { return FSelRange.get(); }

    // Plain import: "»Name«" variables, "{…}" groups the function check accepts as functions.
    void SetText(const QString& Text, TBTJustification Justification);

    void Write(TWriter* Writer) const;
    // False for a version above 2 and on a read error; a version above 2 or a run kind
    // beyond 2 also raises the read error, so the enclosing stream stops in step.
    bool Read(TReader* Reader);

    // Layout; OutRect.Height receives the text height. Takes FormTextLock().
    void FormatText(TGPRectF& OutRect, bool EditMode, bool ShowVarValues);
    void FormatText(float OutWidth, float OutHeight);
    void FormatText();
    float TextHeight() const;
    // Hit testing in layout coordinates: paragraph, run, fragment, character.
    bool GetClickedPos(float PosX, float PosY, int32_t& ParaIdx, int32_t& PartIdx, int32_t& SubPartIdx,
                       int32_t& CharIdx, float& CaretWidth) const;

    // Drawing; VertAlignment 0 top, 1 centre, 2 bottom.
    void DrawText(TMyGraphics* Graphics, const TGPRectF& OutRect, int32_t VertAlignment, bool ShowVarValues);
    void DrawEditText(TMyGraphics* Graphics);

    TMyFormTextFont* DefaultFont() const { return FDefaultFont; }
    // Rebinds the colour follow-up to FontInfo.
    void SetDefaultFont(TGPFontInfo* FontInfo);
    ARGB DefaultColor() const { return FDefaultColor; }
    void SetDefaultColor(ARGB Value);
    const TGPRectF& OutRect() const { return FOutRect; }
    TMyFormText* OrgFormText() const { return FOrgFormText; }

    TMFTVarRequest OnVarRequest;
    TMFTFuncRequest OnFuncRequest;
    TMFTFuncTextOK OnFuncTextOK;

private:
    struct TColorFollow;
    void Bind(TGPFontInfo* FontInfo);
    void Unbind();

    std::vector<std::unique_ptr<TMyFormTextParagraph>> FParagraphs;
    std::unique_ptr<TMyFormEditRange> FSelRange;
    TMyFormTextFont* FDefaultFont = nullptr;
    ARGB FDefaultColor = 0xFF000000;
    TGPRectF FOutRect;
    TMyFormText* FOrgFormText = nullptr;
    TGPFontInfo* FBoundFontInfo = nullptr;
    // The handler the bound font info had before; called after this text's.
    std::function<void(TGPFontInfo*)> FPrevColorHandler;
};

// One underline of the kind, W its base width, from X1 to X2 below Y.
void DrawUnderline(TGPGraphics* Graphics, TMyFormTextUnderline Kind, float W, float Y, float X1, float X2,
                   ARGB Color);

int32_t MMToEditPixel(float x);
float EditPixelToMM(float x);
