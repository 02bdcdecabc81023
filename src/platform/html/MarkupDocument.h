// The HTML control's own document model: a stream of start tags, end tags, text runs and
// no-scope elements, parsed by gumbo and written back by its own serialiser. Elements inserted
// between any two pointers may cross others; markup pointers keep their place through every
// change; elements keep their identity while the document is edited. No widget, no engine.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TMarkupDocument;
class TMarkupElement;
class TMarkupPointer;
class TMarkupRange;
class TMarkupStyle;
class TMarkupStyleSheet;
class TMarkupSelection;
using PMarkupElement = std::shared_ptr<TMarkupElement>;
using PMarkupPointer = std::shared_ptr<TMarkupPointer>;
using PMarkupRange = std::shared_ptr<TMarkupRange>;

// Tag ids the control names; the other tags get ids from TagIdBase on.
enum : int {
    TAGID_NULL = 0,
    TAGID_A = 2,
    TAGID_BUTTON = 17,
    TAGID_FONT = 36,
    TAGID_HR = 48,
    TAGID_P = 73,
    TAGID_PRE = 76,
    TAGID_TABLE = 92,
    TagIdBase = 200,
};

enum : int { ELEM_ADJ_BeforeBegin = 0, ELEM_ADJ_AfterBegin = 1, ELEM_ADJ_BeforeEnd = 2, ELEM_ADJ_AfterEnd = 3 };

enum TMarkupContextType : int {
    CONTEXT_TYPE_None = 0,
    CONTEXT_TYPE_Text = 1,
    CONTEXT_TYPE_EnterScope = 2,
    CONTEXT_TYPE_ExitScope = 3,
    CONTEXT_TYPE_NoScope = 4,
};

enum TPointerGravity : int { POINTER_GRAVITY_Left = 0, POINTER_GRAVITY_Right = 1 };

enum TMoveUnitAction : int {
    MOVEUNIT_PREVCHAR = 0,
    MOVEUNIT_NEXTCHAR = 1,
    MOVEUNIT_PREVCLUSTERBEGIN = 2,
    MOVEUNIT_NEXTCLUSTERBEGIN = 3,
    MOVEUNIT_PREVCLUSTEREND = 4,
    MOVEUNIT_NEXTCLUSTEREND = 5,
    MOVEUNIT_PREVWORDBEGIN = 6,
    MOVEUNIT_NEXTWORDBEGIN = 7,
    MOVEUNIT_PREVWORDEND = 8,
    MOVEUNIT_NEXTWORDEND = 9,
};

// findText flags.
enum : int { FINDTEXT_WHOLEWORD = 2, FINDTEXT_MATCHCASE = 4 };

// Inline style declarations in their order, read and written by property ("font-weight" or
// "fontWeight"). A side of margin, padding or border falls back to its shorthand.
class TMarkupStyle
{
public:
    TMarkupStyle() = default;
    explicit TMarkupStyle(const QString& CssText) { SetCssText(CssText); }

    QString Get(const QString& Property) const;
    // An empty value removes the declaration.
    void Set(const QString& Property, const QString& Value);
    void Remove(const QString& Property) { Set(Property, QString()); }
    // "name: value; name: value".
    QString cssText() const;
    void SetCssText(const QString& Text);
    bool IsEmpty() const { return FDecls.empty(); }
    const std::vector<std::pair<QString, QString>>& Declarations() const { return FDecls; }

    // Called after every change with the new text.
    std::function<void(const QString& CssText)> OnChange;

    // "fontWeight" → "font-weight"; names with a hyphen stay, in lower case.
    static QString CssName(const QString& Property);

private:
    void Changed();
    std::vector<std::pair<QString, QString>> FDecls;
};

class TMarkupElement : public std::enable_shared_from_this<TMarkupElement>
{
public:
    ~TMarkupElement();
    TMarkupElement(const TMarkupElement&) = delete;
    TMarkupElement& operator=(const TMarkupElement&) = delete;

    // Upper case.
    const QString& tagName() const { return FTagName; }
    int TagID() const { return FTagID; }
    bool IsNoScope() const { return FNoScope; }
    TMarkupDocument* Document() const { return FDocument; }
    bool InDocument() const;

    QString getAttribute(const QString& Name) const;
    bool hasAttribute(const QString& Name) const;
    // An attribute keeps its place when set again; new ones go last.
    void setAttribute(const QString& Name, const QString& Value);
    void removeAttribute(const QString& Name);
    const std::vector<std::pair<QString, QString>>& Attributes() const { return FAttributes; }
    // Takes over every attribute of Source but its id.
    void mergeAttributes(const TMarkupElement& Source);
    // The attributes as they stand inside the start tag, with a leading blank each.
    QString AttributeText() const;

    QString className() const { return getAttribute(QStringLiteral("class")); }
    void setClassName(const QString& Value);
    QString id() const { return getAttribute(QStringLiteral("id")); }
    void setId(const QString& Value) { setAttribute(QStringLiteral("id"), Value); }
    // "inherit" unless set.
    QString contentEditable() const;
    void setContentEditable(const QString& Value) { setAttribute(QStringLiteral("contenteditable"), Value); }

    TMarkupStyle& style();

    QString innerHTML() const;
    void setInnerHTML(const QString& Html);
    QString outerHTML() const;
    QString innerText() const;
    void setInnerText(const QString& Text);

    // The scope that holds the place before the start tag; null when not in the document.
    PMarkupElement parentElement() const;
    // Elements whose start tag lies directly inside this one, in document order.
    std::vector<PMarkupElement> children() const;
    // Descendants of the tag (upper case; "*" for all), in document order.
    std::vector<PMarkupElement> getElementsByTagName(const QString& TagName) const;
    bool Contains(const PMarkupElement& Other) const;

private:
    friend class TMarkupDocument;
    friend class TMarkupBuilder;
    friend class TMarkupPointer;
    TMarkupElement(TMarkupDocument* Document, const QString& TagName, int TagID, bool NoScope);
    void SetAttributeRaw(const QString& Name, const QString& Value);

    TMarkupDocument* FDocument;
    QString FTagName;
    int FTagID;
    bool FNoScope;
    std::vector<std::pair<QString, QString>> FAttributes;
    std::unique_ptr<TMarkupStyle> FStyle;
    // The element's place in the document's position tables.
    int FSlot = -1;
};

// A place between two tokens (or between two characters of a text run).
class TMarkupPointer
{
public:
    explicit TMarkupPointer(TMarkupDocument* Document);
    ~TMarkupPointer();
    TMarkupPointer(const TMarkupPointer&) = delete;
    TMarkupPointer& operator=(const TMarkupPointer&) = delete;

    TMarkupDocument* Document() const { return FDocument; }
    bool IsPositioned() const { return FDocument && FPos >= 0; }
    void Unposition() { FPos = -1; }
    TPointerGravity Gravity() const { return FGravity; }
    void SetGravity(TPointerGravity Value) { FGravity = Value; }
    bool Cling() const { return FCling; }
    void SetCling(bool Value) { FCling = Value; }

    // One step; a text step covers the whole run. False at the document's end or unpositioned.
    bool Left(bool Move, TMarkupContextType* Context = nullptr, PMarkupElement* Element = nullptr,
              QString* Text = nullptr);
    bool Right(bool Move, TMarkupContextType* Context = nullptr, PMarkupElement* Element = nullptr,
               QString* Text = nullptr);
    // The innermost element open at the place.
    PMarkupElement CurrentScope() const;
    bool MoveAdjacentToElement(const PMarkupElement& Element, int Adjacency);
    bool MoveToPointer(const TMarkupPointer& Other);
    // Characters, clusters and words; a word is a run of letters and digits that crosses inline
    // tags and ends at block tags and BR. False when the pointer did not move.
    bool MoveUnit(int Action);
    // The character right (or left) of the place, inline tags crossed; null at a block end.
    QChar CharRight() const;
    QChar CharLeft() const;

    bool IsEqualTo(const TMarkupPointer& Other) const;
    bool IsLeftOf(const TMarkupPointer& Other) const;
    bool IsLeftOfOrEqualTo(const TMarkupPointer& Other) const;
    bool IsRightOf(const TMarkupPointer& Other) const;
    bool IsRightOfOrEqualTo(const TMarkupPointer& Other) const;

    // The token index; -1 unpositioned.
    int Index() const { return FPos; }

private:
    friend class TMarkupDocument;
    friend class TMarkupRange;
    bool Comparable(const TMarkupPointer& Other) const;
    TMarkupDocument* FDocument;
    int FPos = -1;
    TPointerGravity FGravity = POINTER_GRAVITY_Left;
    bool FCling = false;
};

// A text range between two pointers of the document.
class TMarkupRange
{
public:
    explicit TMarkupRange(TMarkupDocument* Document);
    TMarkupPointer& Start() { return *FStart; }
    TMarkupPointer& End() { return *FEnd; }
    const TMarkupPointer& Start() const { return *FStart; }
    const TMarkupPointer& End() const { return *FEnd; }
    TMarkupDocument* Document() const { return FDocument; }

    // Block ends and BR read "\r\n".
    QString text() const;
    // Replaces the range's content with plain text; the range then holds it.
    void setText(const QString& Text);
    QString htmlText() const;
    // The innermost element that holds the whole range.
    PMarkupElement parentElement() const;
    // Replaces the content with HTML parsed in the context of the range's parent; the range
    // collapses after it.
    void pasteHTML(const QString& Html);
    // Count's sign is the direction; on a hit the range holds it.
    bool findText(const QString& Text, int Count = 1, int Flags = 0);
    void collapse(bool ToStart);
    bool MoveToPointers(const TMarkupPointer& Start, const TMarkupPointer& End);
    void moveToElementText(const PMarkupElement& Element);
    bool IsEmpty() const { return FStart->IsEqualTo(*FEnd); }
    // Makes this the document's selection.
    void select();

private:
    TMarkupDocument* FDocument;
    PMarkupPointer FStart, FEnd;
};

// The document's selection: "None" (a caret), "Text" or "Control" (one element).
class TMarkupSelection
{
public:
    explicit TMarkupSelection(TMarkupDocument* Document);
    QString type() const;
    // A new text range over the selection (over the control element's place for "Control").
    PMarkupRange createRange() const;
    PMarkupElement ControlElement() const { return FControl; }
    const TMarkupPointer& Anchor() const { return *FAnchor; }
    // The active end.
    const TMarkupPointer& Caret() const { return *FCaret; }
    void SetCaret(const TMarkupPointer& At);
    // Anchor, then the active end.
    void SelectRange(const TMarkupPointer& Anchor, const TMarkupPointer& Active);
    void SelectControl(const PMarkupElement& Element);
    void Clear();

private:
    TMarkupDocument* FDocument;
    PMarkupPointer FAnchor, FCaret;
    PMarkupElement FControl;
};

// How a highlight segment shows its text; an empty value leaves the text's own.
struct TMarkupRenderStyle
{
    QString defaultTextSelection;
    QString textBackgroundColor;
    QString textColor;
    QString textDecoration;
    QString textDecorationColor;
    QString textUnderlineStyle;
    // The declarations of a SPAN that shows the style.
    QString CssText() const;
};

// A render style over the text between two pointers that follow every edit.
struct TMarkupSegment
{
    PMarkupPointer Start, End;
    TMarkupRenderStyle Style;
};
using PMarkupSegment = std::shared_ptr<TMarkupSegment>;

struct TMarkupRule
{
    QString selectorText;
    TMarkupStyle style;
};

// A STYLE element's sheet (writable) or a linked one (read through the document's loader).
class TMarkupStyleSheet
{
public:
    QString href() const { return FHref; }
    bool ReadOnly() const { return !FOwner; }
    int RuleCount() const { return int(FRules.size()); }
    TMarkupRule& Rule(int Index) { return *FRules.at(size_t(Index)); }
    // Index -1 appends; answers the rule's index.
    int addRule(const QString& Selector, const QString& Style, int Index = -1);
    void removeRule(int Index);
    // The sheet's text as written back into its STYLE element.
    QString cssText() const;
    void Write();

private:
    friend class TMarkupDocument;
    PMarkupElement FOwner;
    QString FHref;
    std::vector<std::unique_ptr<TMarkupRule>> FRules;
};

class TMarkupDocument
{
public:
    TMarkupDocument();
    ~TMarkupDocument();
    TMarkupDocument(const TMarkupDocument&) = delete;
    TMarkupDocument& operator=(const TMarkupDocument&) = delete;

    // Parses a whole document; pointers are unpositioned, the selection is a caret at the body's start.
    // A text that nests deeper than MaxNesting (the parser's time grows with the square of the
    // depth) gives an empty document and false.
    bool Parse(const QString& Html);
    static constexpr int MaxNesting = 4096;
    // The depth of the elements a text opens, read from its tags alone (elements the parser
    // closes by themselves, such as P and LI, count as not open).
    static int EstimatedNesting(const QString& Html);
    QString Serialize() const;
    // Counts every change of the stream.
    uint64_t Version() const { return FVersion; }

    PMarkupElement documentElement() const;
    PMarkupElement head() const;
    PMarkupElement body() const;
    std::vector<PMarkupElement> getElementsByTagName(const QString& TagName) const;
    PMarkupElement getElementById(const QString& Id) const;

    static int GetTagIDForName(const QString& TagName);
    static QString TagNameForID(int TagID);
    // A new element outside the document; null for an unknown id. Attributes as in a start tag.
    PMarkupElement CreateElement(int TagID, const QString& Attributes = QString());
    PMarkupElement CreateElementByName(const QString& TagName, const QString& Attributes = QString());
    PMarkupPointer CreateMarkupPointer();
    PMarkupRange CreateRange();

    // Places an element outside the document between Start and End (Start left of or at End).
    bool InsertElement(const PMarkupElement& Element, const TMarkupPointer& Start, const TMarkupPointer& End);
    // Removes the element's tags; its content stays.
    bool RemoveElement(const PMarkupElement& Element);
    bool InsertText(const QString& Text, const TMarkupPointer& At);
    // HTML parsed as a fragment in the context of Context (the body when null), inserted at At.
    bool InsertHtml(const QString& Html, const TMarkupPointer& At, const PMarkupElement& Context = nullptr);
    // Deletes everything between the two pointers: whole elements go, crossed tags stay.
    bool Remove(const TMarkupPointer& Start, const TMarkupPointer& End);
    // Moves the content between Start and End to Target.
    bool Move(const TMarkupPointer& Start, const TMarkupPointer& End, const TMarkupPointer& Target);
    // Many insertions and removals in one pass over the stream, as if done one after the other:
    // each new element goes between its two pointers (places taken before any change), then
    // the elements to remove lose their tags.
    struct TBatchInsert
    {
        PMarkupElement Element;
        PMarkupPointer Start, End;
    };
    void InsertAndRemove(const std::vector<TBatchInsert>& Inserts, const std::vector<PMarkupElement>& Removes);
    // Splits every element from the one innermost at At out to Outer (included) into two halves
    // with the same tag and attributes; At ends between the halves.
    void SplitElementsAt(TMarkupPointer& At, const PMarkupElement& Outer);

    // Highlight segments. They show only in InnerHtmlWithSegments, never in Serialize; a new
    // document leaves them with unpositioned pointers, which show nothing.
    PMarkupSegment AddSegment(const TMarkupPointer& Start, const TMarkupPointer& End, const TMarkupRenderStyle& Style);
    void MoveSegmentToPointers(const PMarkupSegment& Segment, const TMarkupPointer& Start, const TMarkupPointer& End);
    void RemoveSegment(const PMarkupSegment& Segment);
    const std::vector<PMarkupSegment>& Segments() const { return FSegments; }
    // The element's inner HTML with each text run inside a segment wrapped in a SPAN of its style.
    QString InnerHtmlWithSegments(const PMarkupElement& Element) const;

    TMarkupSelection& selection() { return *FSelection; }
    // Character offsets into the body's text.
    int SelStart();
    int SelLength();
    void SetSelection(int Start, int Length);

    int StyleSheetCount();
    TMarkupStyleSheet* StyleSheet(int Index);
    // A new STYLE element at the end of HEAD.
    TMarkupStyleSheet* createStyleSheet();
    // Reads a LINKed sheet's text by its href.
    std::function<QString(const QString& Href)> SheetLoader;

private:
    friend class TMarkupElement;
    friend class TMarkupPointer;
    friend class TMarkupRange;
    friend class TMarkupSelection;
    friend class TMarkupStyleSheet;
    friend class TMarkupBuilder;
    friend class TMarkupCharWalker;
    struct TToken;
    struct TCharPos;

    void Clear();
    void EnsureIndex() const;
    // A change of the stream; attributes change only the version.
    void Touch() { ++FVersion; ++FStructure; }
    void TouchAttributes() { ++FVersion; }
    bool Indexed(const TMarkupElement& Element) const;
    int StartOf(const TMarkupElement& Element) const;
    int EndOf(const TMarkupElement& Element) const;
    TMarkupElement* ScopeAt(int Pos) const;
    PMarkupElement Shared(TMarkupElement* Element) const;
    void InsertTokens(int At, std::vector<TToken> Tokens);
    void EraseTokens(int From, int Count);
    // Splits a text run so that a token boundary lies at the offset; answers that place.
    int SplitText(int Token, int Offset);
    QString SerializeRange(int From, int To) const;
    QString TextOf(int From, int To, std::vector<TCharPos>* Map) const;
    // The place of a character offset of a mapped text.
    int PlaceOf(const std::vector<TCharPos>& Map, int Offset, bool AfterChar);
    std::vector<TToken> ParseFragment(const QString& Html, const QString& ContextTag);
    PMarkupElement NewElement(const QString& TagName, bool NoScope);
    void RegisterPointer(TMarkupPointer* Pointer) { FPointers.push_back(Pointer); }
    void UnregisterPointer(TMarkupPointer* Pointer);
    void LoadSheets();
    bool IsBlockTag(const QString& TagName) const;

    std::vector<TToken> FTokens;
    std::vector<TMarkupPointer*> FPointers;
    std::vector<PMarkupSegment> FSegments;
    std::vector<std::weak_ptr<TMarkupElement>> FCreated;
    uint64_t FVersion = 1;
    uint64_t FStructure = 1;
    mutable uint64_t FIndexStamp = 0;
    // By token place: the slot of the innermost open element, or -1.
    mutable std::vector<int> FScopes;
    // By slot: the element, its token places and the structure stamp they are valid for.
    std::vector<TMarkupElement*> FSlotElements;
    mutable std::vector<int> FSlotStart, FSlotEnd;
    mutable std::vector<uint64_t> FSlotStamp;
    std::unique_ptr<TMarkupSelection> FSelection;
    std::vector<std::unique_ptr<TMarkupStyleSheet>> FSheets;
    uint64_t FSheetsVersion = 0;
};

// Whether two handles name the same element.
inline bool SameMarkupElement(const PMarkupElement& A, const PMarkupElement& B)
{
    return A && B && A == B;
}

// What only a laid-out view knows of the document; the edit surface answers it.
class TMarkupLayout
{
public:
    virtual ~TMarkupLayout() = default;
    // Null when nothing is there.
    virtual PMarkupElement ElementAtPoint(int X, int Y) = 0;
    // The place of a pointer in global coordinates (baseline) and the line's text height.
    virtual bool PointerPos(const TMarkupPointer& Pointer, int& X, int& Y, int& LineHeight) = 0;
    virtual void ScrollIntoView(const TMarkupPointer& Pointer) = 0;
    // The place nearest a point in global coordinates; false where there is no text.
    virtual bool PointerAtPoint(int /*X*/, int /*Y*/, TMarkupPointer& /*Pointer*/) { return false; }
    // The computed value of a CSS property; empty when the layout has none.
    virtual QString ComputedStyle(const PMarkupElement& Element, const QString& Property) = 0;
};
