// The HTML display and editing control. The viewer runs it in browse mode: a source text is
// shown, every navigation of the document is vetoed, the view zooms, and the document and body
// are reached through bridge handles. Edit-mode members are declared here for later use.
#pragma once

#include "platform/html/HtmlView.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TMainTimer;
class TTimerClock;
class TReader;
class TWriter;
class TPelHTMLEdit;
class TMarkupDocument;
class TMarkupElement;
class TMarkupLayout;
class TMarkupPointer;
class TMarkupRange;
class TMarkupSelection;
class TMarkupStyle;
struct TMarkupSegment;
using PMarkupElement = std::shared_ptr<TMarkupElement>;
using PMarkupPointer = std::shared_ptr<TMarkupPointer>;
using PMarkupRange = std::shared_ptr<TMarkupRange>;
class TSpellHighlights;
class TCustomBehavior;
struct TBehaviorSite;
class QPainter;
class TSpellMenu;
struct TSpellHighlight;
using PSpellHighlight = TSpellHighlight*;
struct THtmlFontStyles;
struct THtmlValue;
class THtmlListTempl;
using PHtmlFontStyles = THtmlFontStyles*;
enum THtmlTriState : uint8_t;

using TNotifyEvent = std::function<void(TPelHTMLEdit* Sender)>;
using TPelHTMLEditAfterPaste = std::function<void(TPelHTMLEdit* Sender, TMarkupPointer* PasteStart, TMarkupPointer* PasteEnd)>;
using TPelHTMLEditBeforeNavigate = std::function<void(TPelHTMLEdit* Sender, const QString& URL, const QVariant& Flags,
                                                      const QString& TargetFrameName, bool& Cancel)>;
using TPelHTMLDeleteTarget = std::function<void(TPelHTMLEdit* Sender, const PMarkupElement& Target, bool& Delete)>;
using TPelHTMLDeleteTargets = std::function<void(TPelHTMLEdit* Sender, QStringList& Targets)>;
using TPelHTMLDrawImage = std::function<void(TPelHTMLEdit* Sender, const PMarkupElement& Element)>;
using TPelHTMLShortcut = std::function<void(TPelHTMLEdit* Sender, uint16_t Key, Qt::KeyboardModifiers Shift, bool& Handled)>;
using TPelHTMLTableResizeStart = std::function<void(TPelHTMLEdit* Sender, const PMarkupElement& Element, bool& Allowed)>;
using TPelHTMLTableResizeEnd = std::function<void(TPelHTMLEdit* Sender, const PMarkupElement& Element)>;
using TObjectProcedure = std::function<void()>;

constexpr int32_t S_OK = 0;

// A key event of the document: rules may change its code (0 drops the key) or clear returnValue
// (the default action does not run).
struct THtmlKeyEvent
{
    int keyCode = 0;
    bool returnValue = true;
    Qt::KeyboardModifiers Shift;
};
constexpr int32_t E_NOTIMPL = int32_t(0x80004001u);

// Turns a handler into the object the bridge calls for a DOM event.
class TEventObject
{
public:
    explicit TEventObject(TObjectProcedure OnEvent) : FOnEvent(std::move(OnEvent)) {}
    const TObjectProcedure& OnEvent() const { return FOnEvent; }
    void SetOnEvent(TObjectProcedure Value) { FOnEvent = std::move(Value); }

    int32_t GetTypeInfoCount() const { return E_NOTIMPL; }
    int32_t GetTypeInfo() const { return E_NOTIMPL; }
    int32_t GetIDsOfNames() const { return E_NOTIMPL; }
    // Member id 0 runs the handler.
    int32_t Invoke(int32_t DispId) const;

private:
    TObjectProcedure FOnEvent;
};

// The live controls of the process.
class THtmlEditors
{
public:
    void AddItem(TPelHTMLEdit* Editor) { FItems.push_back(Editor); }
    void DelItem(TPelHTMLEdit* Editor);
    void WordIsCorrect(const QString& Word) const;
    const std::vector<TPelHTMLEdit*>& Items() const { return FItems; }

private:
    std::vector<TPelHTMLEdit*> FItems;
};
extern THtmlEditors* const HtmlEditors;

// Command 63 of ExecWB with option 2: optical zoom, the percentage as input.
constexpr int OLECMDID_OPTICAL_ZOOM = 63;
constexpr int OLECMDEXECOPT_DONTPROMPTUSER = 2;
// The engine's font name command and its glyph table commands.
constexpr int IDM_FONTNAME = 18;
constexpr int IDM_EMPTYGLYPHTABLE = 2336;
constexpr int IDM_REPLACEGLYPHCONTENTS = 2339;
constexpr int IDM_OVERRIDE_CURSOR = 2420;

// The colour as CSS text: empty for 0x20000000 (unset), "*" for 0x1FFFFFFF (any), else "#rrggbb".
QString ColorToHtml(uint32_t Color);

class TPelHTMLEdit : public THtmlView
{
public:
    explicit TPelHTMLEdit(QWidget* AOwner = nullptr);
    ~TPelHTMLEdit() override;

    // Settings of the view.
    bool BrowseMode() const { return FBrowseMode; }
    void SetBrowseMode(bool Value) { FBrowseMode = Value; }
    bool AutoTargets() const { return FAutoTargets; }
    void SetAutoTargets(bool Value) { FAutoTargets = Value; }
    bool AutoZeroBorders() const { return FAutoZeroBorders; }
    void SetAutoZeroBorders(bool Value) { FAutoZeroBorders = Value; }
    bool ShowParaBr() const { return FShowParaBr; }
    void SetShowParaBr(bool Value);
    bool ShowTargets() const { return FShowTargets; }
    void SetShowTargets(bool Value);
    bool ShowZeroBorders() const { return FShowZeroBorders; }
    void SetShowZeroBorders(bool Value);
    bool SpellCheck() const { return FSpellCheck; }
    void SetSpellCheck(bool Value);

    // In edit mode the model written out.
    QString Source() const;
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    // The text the view was given for the source: the source itself, or its cleaned form.
    QString LoadedText() const { return FLoadedText; }
    // Loads the text and attaches the control to its document.
    virtual void SetSource(const QString& Value);
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int Value);
    void SetSelLength(int Value);

    THtmlDocument Document2() const { return FDocument2; }
    THtmlDocument Document3() const { return FDocument3; }
    THtmlElement GetBodyElement();
    // The view's first A whose name is exactly Name (its href does not count); null when none.
    THtmlElement FindShownTarget(const QString& Name) const;
    // The current document's body, not cached; null without a document.
    THtmlElement GetBodyTag() const;
    PHtmlFontStyles AllStyles() const { return FAllStyles.get(); }
    PHtmlFontStyles HasStyles() const { return FHasStyles.get(); }

    void Invalidate();
    void Changed();
    bool ExecWB(int CmdID, int CmdExecOpt);
    bool ExecWB(int CmdID, int CmdExecOpt, const QVariant& In);
    bool ExecWB(int CmdID, int CmdExecOpt, const QVariant& In, QVariant& Out);
    void TextRefresh();
    // Processes events except user input while busy, at most Timeout.
    void WaitWhileBusy();
    void UndoSave(TWriter& Writer) const;
    void UndoRestore(TReader& Reader);

    // The element passes and behaviours of edit mode; in browse mode it does nothing.
    void UpdateBehaviors();
    void UpdateImages();
    void AddImageBehavior(const PMarkupElement& Image);
    void AddSectionBehavior(const PMarkupElement& Section);
    void AddZeroBorderTable(const PMarkupElement& Table);
    // The pass of a finished drag: 2 the zero-border tables, 52 the images.
    void UpdateElements(int Pass);
    // The paragraph and line-break marks of the glyph table.
    QString BuildParaGlyphTable() const;
    // Tags that show a mark (upper case); empty while the marks are off.
    const QStringList& GlyphTags() const { return FGlyphTags; }
    const std::vector<std::shared_ptr<TCustomBehavior>>& Behaviors() const { return FBehaviors; }
    // Paints every behaviour once at the rectangle of its element.
    void PaintBehaviors(QPainter* Painter, const std::function<QRect(const PMarkupElement&)>& RectOf);
    // Runs an element's handler as the engine would for the event; false without one.
    bool FireElementEvent(const PMarkupElement& Element, const QString& Event);
    // A resize with the mouse: false when the start handler refused it.
    bool ResizeElement(const PMarkupElement& Element, int Width, int Height);
    // The two halves of a resize: the start (false when refused), then the new size and the end.
    bool BeginResize(const PMarkupElement& Element);
    void EndResize(const PMarkupElement& Element, int Width, int Height);
    // Whether the control's cursor overrides the engine's (command 2420).
    bool CursorOverride() const { return FCursorOverride; }
    void SetCursorOverride(bool Override);
    // The control's cursor; any but the arrow overrides the page's own while a document is there.
    QCursor Cursor() const;
    void SetCursor(const QCursor& Value);

    // The control's own model of the document (parsed from every source) and its markup services.
    TMarkupDocument* MarkupServices() const { return FMarkup.get(); }
    // Answers what only a laid-out view knows; without one, point queries answer null.
    void SetLayout(TMarkupLayout* Layout) { FLayout = Layout; }
    // Where a place of the model is shown: x and baseline in global coordinates, the line's
    // text height; false without a layout.
    bool GetDisplayPointerPos(const TMarkupPointer& Pointer, QPoint& Pos, int& LineHeight);

    // Element queries.
    PMarkupElement GetCurrentElement();
    PMarkupElement GetCurrentElement2() { return GetCurrentElement(); }
    PMarkupElement GetSelectedElement() { return GetCurrentElement(); }
    PMarkupElement GetCurrentImgElement();
    PMarkupElement GetElementType(const QString& Name, PMarkupElement CurrentElement = nullptr);
    PMarkupElement GetDivElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetFontElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetHRElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetLIElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetOLElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetParaElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetParaElement(bool FindPreTag, const PMarkupElement& CurrentElement);
    PMarkupElement GetSpanElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetTableElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetTDElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetTRElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetULElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetElement(const QString& TagName, const QString& ClassName, const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement FindParentElement(const PMarkupElement& Element, const QString& TagName);
    PMarkupElement FindElement(const QString& TagName, const QString& Id);
    PMarkupElement GetHrefElement(const PMarkupElement& CurrentElement = nullptr);
    PMarkupElement GetDivTag();
    PMarkupElement GetElementAtPoint(int X, int Y);
    void GetAllTags(QStringList& Tags, const PMarkupElement& Element);
    void GetAllTags(QStringList& Tags);
    void GetParents(const PMarkupElement& Element, PMarkupElement& ParentAtStart, PMarkupElement& ParentAtEnd);
    PMarkupPointer GetPointerTo(const PMarkupElement& Element, int Adjacency);
    bool ElementIsBetween(const PMarkupElement& Element, const TMarkupPointer& SPtr, const TMarkupPointer& EPtr);
    bool InSectionFrame(const PMarkupElement& CurrentElement = nullptr);

    // Selection and caret.
    void GetSelection(PMarkupPointer& SelStart, PMarkupPointer& SelEnd);
    PMarkupPointer GetSelectionStart();
    PMarkupPointer GetSelectionEnd();
    std::vector<PMarkupElement> GetSelectedElements(const QString& TagName);
    QString SelHTML();
    QString GetSelOuterHTML();
    bool RangeHasHtmlText(const QStringList& Strings);
    QString GetWordWithCaret();
    void SelectElement(const PMarkupElement& Element);
    void SetSelection(const TMarkupPointer& SelStart, const TMarkupPointer& SelEnd);
    void SetSelection(const PMarkupElement& Element);
    void MoveCaretToPtr(const TMarkupPointer& Ptr, bool MakeVisible);
    void MoveCaret(const TMarkupPointer& NewPos);
    void MoveCaretToElement(const PMarkupElement& ToElement, bool MakeVisible);
    void MoveCaretToElement(const PMarkupElement& ToElement, int Adj, bool MakeVisible);
    bool MoveToPrevParaEnd();
    bool MoveToPrevParaEnd(PMarkupElement& ScopedElement);
    bool MoveToPrevParaEnd(PMarkupElement& ScopedElement, bool& NewParaTag);
    void MoveToSectionText(const PMarkupElement& CurrentElement);

    // Element insertion and splitting.
    PMarkupElement CreateElement(int tagID, const QString& Attributes);
    PMarkupElement CreateClonedElement(const PMarkupElement& Source);
    PMarkupElement InsertElement(int TagID, const TMarkupPointer& InsertStart, const TMarkupPointer& InsertEnd,
                                 const QString& HtmlText);
    PMarkupElement InsertElement(int TagID, const QString& HtmlText);
    PMarkupElement EncloseElement(int TagID, const QString& HtmlText);
    void InsertElement(const PMarkupElement& Element);
    void InsertElement(const PMarkupElement& Element, const PMarkupElement& StartTag, int StartAdj,
                       const PMarkupElement& EndTag, int EndAdj);
    void InsertElement(const PMarkupElement& Element, const PMarkupElement& OuterElement);
    void AppendElement(const PMarkupElement& Parent, const PMarkupElement& Element);
    PMarkupElement AppendElement(const PMarkupElement& Parent, int tagID, const QString& Attributes);
    void DeleteElement(const PMarkupElement& Element, bool DelInnerHtml);
    void InsertText(const QString& Text, const TMarkupPointer* InsertPos = nullptr);
    void InsertText(const QString& Text, TMarkupRange& TxtRange);
    void SetInnerHtml(const PMarkupElement& Element, const QString& InnerHtml);
    // HTML pasted at the selection.
    void InsertHTML(const QString& Html);
    void SetSelOuterHTML(const QString& NewText, bool IsHtml);
    PMarkupPointer GetInsertPos();
    void SplitOuterElement(const PMarkupElement& OuterElement, TMarkupPointer* SplitPos);
    void SplitScopedElements(TMarkupPointer& SplitPos);
    void SplitParaElement(const PMarkupElement& ParaElement, TMarkupPointer& SplitPos);
    // Enter in a list item: the item splits at the caret and the caret starts the next one; an
    // empty item ends the list with a paragraph after it. False when the caret is in no item.
    bool ContinueList();

    // Markup walking and FONT reconciliation.
    PMarkupPointer GetCaretPointer();
    // The caret is the active end of the document's selection.
    PMarkupPointer GetCaretAndPointer(TMarkupSelection*& Caret);
    void FindNextElement(TMarkupPointer& M, const TMarkupPointer& Limit, PMarkupElement& Element, const QString& TagName);
    void FindPrevElement(TMarkupPointer& M, const TMarkupPointer& Limit, PMarkupElement& Element, const QString& TagName);
    bool FindNextTag(TMarkupPointer& M, const TMarkupPointer& Limit, const QString& TagName, PMarkupElement& Element);
    void FindNextElementOfType(TMarkupPointer& M, const TMarkupPointer& Limit, PMarkupElement& Element, const QString& Name);
    std::vector<PMarkupElement> GetParaChildren(const PMarkupElement& Element);
    bool PlaceCaretInPara(const PMarkupElement& Element);
    // Puts the text of an item without a paragraph into one, the caret at its place there; false
    // when the item starts with a paragraph already or holds nothing.
    bool WrapListItemText(const PMarkupElement& Item);
    bool EnsureParaAt(TMarkupPointer& M, bool& NewParaTag, PMarkupElement Element);
    bool EnsureParaAt(TMarkupPointer& M, const PMarkupElement& Element);
    void EnsureTrailingPara();
    static void MergeFontStyles(THtmlFontStyles& Target, const THtmlFontStyles& Source);
    static void CopyFontStyleValues(TMarkupStyle& Target, const TMarkupStyle& Source);
    void ApplyFontTagStyles(const PMarkupElement& Font, const THtmlFontStyles& Styles);
    bool GetFontTagStyles(const PMarkupElement& Element, THtmlFontStyles& Styles);
    void NormalizeInnerFontTags(const PMarkupElement& Font, const THtmlFontStyles& Styles);
    void SplitOuterFontTag(const PMarkupElement& Outer, const PMarkupElement& Inner);
    void AddFontTagStyle(const TMarkupStyle& Style);
    void InsertSpanElement(const QString& ClassName, const TMarkupPointer& Start, PMarkupElement& Span,
                           const TMarkupPointer& End);

    // Tables. InsertTable raises "Eine Tabelle braucht mindestens eine Spalte." for no column,
    // before the document is touched.
    bool InsertTable(int NumRows, int NumCols, const QString& Caption = QString());
    void InitNewCell(const PMarkupElement& NewCell, const QString& CellWidth, const QString& CellHeight,
                     const QString& CellText);
    void DeleteTable(const PMarkupElement& Table);
    void ChangeTableToText(const PMarkupElement& Element);
    void CombineTables(const PMarkupElement& Table1, const PMarkupElement& Table2);
    PMarkupElement SplitTable(const PMarkupElement& Table, int RowIndex);
    // Only a table whose end tag directly precedes the table's start tag.
    PMarkupElement GetTableAbove(const PMarkupElement& TableElement);

    // Links, buttons, rules and objects. The first two raise an Exception for a control
    // selection, the object one for an id that no element carries after the paste.
    PMarkupElement InsertAnchorElement(const QString& ClassName, const QString& Href);
    PMarkupElement InsertButtonElement(const QString& Attributes, const QString& Content);
    PMarkupElement InsertHRElement(const QString& Attributes);
    PMarkupElement InsertObjectElement(const QString& Attributes, const QString& Params, const QString& ID);
    // Removes the tags of every link whose href contains Href; the texts stay.
    void DeleteLinks(const QString& Href);
    // Resolves the links of that type written before their target NewName existed.
    void UpdateUnknownLinks(QChar LinkType, const QString& NewName, int IntID);

    // Find and replace: the search range travels in the caller's two pointers; the control keeps
    // only the white-on-red highlight of the match, shown in the view and never in the source.
    bool FindForReplace(const QString& AText, bool MatchWholeWordsOnly, bool MatchCase, bool MatchReverse, bool RangeOnly,
                        bool FromCaretPos, QPoint& FoundPos, int& LineHeight, PMarkupPointer& SearchStart,
                        PMarkupPointer& SearchEnd);
    bool FindNextReplace(const QString& AText, bool MatchWholeWordsOnly, bool MatchCase, bool MatchReverse, bool RangeOnly,
                         QPoint& FoundPos, int& LineHeight, const PMarkupPointer& SearchStart, const PMarkupPointer& SearchEnd);
    void ReplaceHighlight(const QString& NewText, bool MatchReverse, const PMarkupPointer& SearchStart,
                          const PMarkupPointer& SearchEnd);
    void RemoveReplaceHighlight();
    bool HasReplaceHighlight() const { return FReplaceHighlight != nullptr; }
    // Selects the segment's text and answers the range over it.
    PMarkupRange MakeVisible(const std::shared_ptr<TMarkupSegment>& Segment);

    // The walk through the body's words. A step lets events run; it ends when the application
    // closes or the document is replaced.
    bool KeywordSearchStart();
    bool KeywordSearchNext(QString& Word, TMarkupPointer& MarkS, TMarkupPointer& MarkE);
    bool KeywordSearchPeek(QString& Word, TMarkupPointer& PeekS, TMarkupPointer& PeekE);
    void KeywordSearchSkip(const TMarkupPointer& SkipS, const TMarkupPointer& SkipE);
    void KeywordSearchEnd();

    // Lists and indentation of the selected paragraphs (SelectedParas, loaded by the caller).
    // A template puts the element into a list of it, or gives its list the template; none takes
    // it out of its list, which is split around it.
    void SetListTemplate(const PMarkupElement& Element, const THtmlListTempl* Templ);
    void ToggleList(const THtmlListTempl* ListTempl);
    // The template the lists around the paragraphs share, or none; StartValue their common start.
    THtmlListTempl* GetCurrentListTempl(QString& StartValue);
    void IndentationIncrease(float Delta);
    void IndentationDecrease(float Delta);

    // Font elements and styles of classes and rules.
    void GetCurrentFontStyle(const PMarkupElement& Element, THtmlFontStyles& Styles);
    void GetCurrentFontStyle(const TMarkupPointer& Pointer, THtmlFontStyles& Styles);
    PMarkupElement CreateFontElement(const QString& CssText);
    PMarkupElement CreateFontElement(const THtmlFontStyles& Styles);
    PMarkupElement InsertFontElement(const THtmlFontStyles& Styles, const TMarkupPointer& Start, const TMarkupPointer& End);
    PMarkupElement InsertFontElement(const TMarkupPointer& Start, const TMarkupPointer& End, const QString& CssText);
    TMarkupStyle* FindRuleStyle(const QString& Name);
    TMarkupStyle* GetClassStyle(const PMarkupElement& Element);
    PMarkupElement InsertParaTag(const PMarkupElement& Element, bool AfterElement);
    PMarkupElement ChangeElementToOtherTag(const PMarkupElement& Element, int NewTagID, const QString& CssText);
    PMarkupElement ChangeElementToFontTag(const PMarkupElement& Element, const QString& CssText);

    // Character formatting of the selection.
    PHtmlFontStyles GetAllFontStyles();
    bool UpdateFontStyles();
    bool StyleIsBold() const;
    bool StyleIsItalic() const;
    bool StyleIsUnderline() const;
    // The first background colour up from the element (the current one when null).
    QString GetCurrentBgColor(const PMarkupElement& Element = nullptr);
    // The paragraph's colours from its format template, else the body's; black and white without.
    uint32_t GetForeColor();
    uint32_t GetBackColor();
    void ChangeFontStyles(const THtmlFontStyles& NewStyles);
    void SetBold(bool Value);
    void SetItalic(bool Value);
    void SetUnderline(bool Value);
    void SetFontSize(const THtmlValue& Size);
    // Colours as 0x00BBGGRR; 0x20000000 removes the colour.
    void SetForeColor(uint32_t Color);
    void SetBackColor(uint32_t Color);
    void SetFontName(const QString& FontName);
    // The engine's commands that take a text; false for a command the control does not carry out.
    bool ExecStringCommand(int Command, const QString& Value);
    PMarkupElement InsertNewFontFamily(const TMarkupPointer& Start, const TMarkupPointer& End, const QString& FamilyName,
                                       const QString& CssText);

    // Class names, style rules and spans.
    void ChangeElementClasses(const QString& TagName, const QString& OldClass, const QString& NewClass);
    void RenameHRTags(const QString& OldName, const QString& NewName);
    void RenameListClass(const QString& OldName, const QString& NewName);
    void RenameParaTags(const QString& OldName, const QString& NewName);
    void RenameSpanTags(const QString& OldName, const QString& NewName);
    void RenameTableClasses(const QString& OldClass, const QString& NewClass);
    void DeleteClassName(const QString& TagName, const QString& ClassName);
    void DeleteHRClass(const QString& ClassName);
    void DeleteParaClass(const QString& ClassName);
    void DeleteTableClass(const QString& ClassName);
    void DeleteClassTags(const QString& TagName, const QString& ClassName);
    void DeleteSpanTags(const QString& ClassName);
    TMarkupStyle* GetRuleStyle(const QString& Name, const QString& NewStyle);
    void UpdateRuleStyle(const QString& Selector, const QString& NewStyle);
    void DeleteRuleStyle(const QString& Selector);
    void RenameStyle(const QString& OldName, const QString& NewName);
    void InsertSpanTag(const QString& ClassName);
    void RemoveSpanTag();
    QString GetCurrentSpanClass();
    // P and PRE follow whether their template or style makes them preformatted.
    void UpdatePreParas();

    // Targets.
    PMarkupElement FindTarget(const QString& Name);
    // An A element with the attribute text at the caret.
    void InsertTarget(const QString& HtmlText);
    // Browse mode: scrolls the view's target to the top; edit mode: the caret after the target.
    // False when there is none.
    bool JumpToTarget(const QString& Name);
    bool IsTargetAnchor(const PMarkupElement& Element) const;
    // 1 keeps the targets (the key is swallowed), 0 lets the key through.
    int DeleteTargetCheck(bool Backward);
    int AskDeleteTarget(const PMarkupElement& Target);
    const std::vector<PMarkupElement>& Targets() const { return FTargets; }

    // Tables.
    PMarkupElement InsertTableRow(const PMarkupElement& Table, int Index);
    void InitNewCell(const PMarkupElement& NewCell, const PMarkupElement& FromCell, const QString& CellText);

    // Keys: Windows key codes (letters as upper-case characters), the text they type. KeyEntry
    // runs the key rules, the accelerators and the default edit, as one command.
    void KeyEntry(int Key, Qt::KeyboardModifiers Shift = Qt::NoModifier, const QString& Text = QString());
    void KeyRelease(int Key);
    // The engine command an accelerator key runs; 0 for none.
    static int AcceleratorCommand(int Key, Qt::KeyboardModifiers Shift);
    int32_t TranslateAccelerator(int Key, Qt::KeyboardModifiers Shift, int CmdID);
    // Nonzero swallows the key.
    int WndProcKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void HandleKeyDown(THtmlKeyEvent& Event);
    void HandleKeyPress(THtmlKeyEvent& Event);
    void HandleTabKey(bool Shift);
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    QString SelText();

    // Clipboard: HTML and text of the selection; a paste takes the HTML, else the text.
    void Copy(QString& Html, QString& Text);
    void Cut(QString& Html, QString& Text);
    void Paste(const QString& Html, const QString& Text);
    // Pasted or dropped HTML as plain markup: no scripts, frames, embedded players, handlers or
    // script addresses.
    static QString MarkupOnly(const QString& Html);
    // An element dragged to another place.
    void Drop(const PMarkupElement& Element, const TMarkupPointer& Target);

    // Undo of the commands: snapshots of text and selection, one per command or typing run.
    void RunCommand(const std::function<void()>& Command, bool Typing = false);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !FUndoStack.empty(); }
    bool CanRedo() const { return !FRedoStack.empty(); }
    // Shows the model after a command; the edit surface sets it.
    std::function<void()> OnRender;

    // Tag clean-up.
    void ChangeObsoleteTags();
    void DeleteObsoleteFontTags();
    void CorrectCrossFontTags();
    void CorrectOverlappedTags();
    void CorrectOuterParaFonts();
    void CorrectParaTags();
    void CorrectListItems();
    // Spelling marks: each control drops its marks of a word the user declared correct.
    void HighlightsDump(QStringList& Strings) const;
    void ChangeSpellCheckWord(const QString& OldWord, const QString& NewWord);
    void SpellCheckAddWord(const QString& Word);
    void SpellCheckDontChange(const QString& Word);
    // An updating pass with the caret's word left out; the timer starts anew and the next caret
    // move checks again.
    void UpdateSpellHighlights(bool Update);
    void WordIsCorrect(const QString& Word);
    void ResetHighlightWalking();
    bool WalkThroughHighlights(PSpellHighlight& Highlight);
    TSpellHighlights* SpellHighlights() const { return FSpellHighlights.get(); }
    TSpellMenu* SpellMenu() const { return FSpellMenu.get(); }
    // The spelling timer's clock; the system's by default.
    void SetTimerClock(TTimerClock& Clock);
    bool SpellTimerRunning() const;
    bool CheckOnMove() const { return FCheckOnMove; }
    // The mouse went down on the view.
    void MouseDown();
    // A right click at a point of the view (client coordinates): the suggestion menu on a marked
    // word, else OnContextMenu.
    void ContextPopup(const QPoint& MousePos);
    // The menu of the view where no marked word is; screen coordinates.
    std::function<void(const QPoint& Global)> OnContextMenu;
    // Counts the word checks of every pass.
    int SpellChecks() const { return FSpellChecks; }

    // Platform events.
    TNotifyEvent OnSetSource;
    TNotifyEvent OnChange;
    TNotifyEvent OnBeforePaste;
    TNotifyEvent OnPaste;
    TNotifyEvent OnDisplayChanged;
    TNotifyEvent OnDblClick;

    // Events, in the order of their fields.
    TNotifyEvent OnAfterDelete;
    TPelHTMLEditAfterPaste OnAfterPaste;
    TNotifyEvent OnBeforeCopy;
    TNotifyEvent OnBeforeCut;
    TNotifyEvent OnBeforeDelete;
    TPelHTMLEditBeforeNavigate OnBeforeNavigate;
    TNotifyEvent OnBeforeBold;
    TNotifyEvent OnBeforeItalic;
    TNotifyEvent OnBeforeUnderline;
    TNotifyEvent OnCopy;
    TNotifyEvent OnCut;
    TNotifyEvent OnDelete;
    TPelHTMLDeleteTarget OnDeleteTarget;
    TPelHTMLDeleteTargets OnDeleteTargets;
    TPelHTMLDrawImage OnDrawImage;
    TNotifyEvent OnDrop;
    TNotifyEvent OnRedo;
    TPelHTMLShortcut OnShortcut;
    TPelHTMLTableResizeStart OnTableResizeStart;
    TPelHTMLTableResizeEnd OnTableResizeEnd;
    TNotifyEvent OnToggleBold;
    TNotifyEvent OnToggleItalic;
    TNotifyEvent OnToggleUnderline;
    TNotifyEvent OnUndo;

protected:
    bool DoNavigate(const QUrl& Url, bool MainFrame, THtmlNavigationKind Kind) override;
    // The veto of a top-level navigation that the event let through: in browse mode only the
    // control's own loads go ahead.
    virtual bool DoBeforeNavigate2(const QUrl& Url);

private:
    void DocumentLoaded(const THtmlDocument& Document);
    // Runs Part on the piece of each paragraph between the two places, in document order.
    void ForEachParaPart(const TMarkupPointer& Start, const TMarkupPointer& End,
                         const std::function<void(const TMarkupPointer&, const TMarkupPointer&)>& Part);
    void SetTriState(THtmlTriState THtmlFontStyles::*Member, bool Value, const TNotifyEvent& Before,
                     const TNotifyEvent& Toggle);
    void ToggleStyle(THtmlTriState THtmlFontStyles::*Member, const TNotifyEvent& Before, const TNotifyEvent& Toggle);
    int SelLengthModel();
    void UpdateTargets();
    void MakeTarget(const PMarkupElement& Anchor);
    void ElementDragEnd();
    void ClearBehaviors();
    void AttachBehavior(const std::shared_ptr<TCustomBehavior>& Behavior);
    void SetElementHandler(const PMarkupElement& Element, const QString& Event, TObjectProcedure Handler);
    QString BorderStyleOf(const PMarkupElement& Element);
    void UpdateSectionBehaviors();
    void UpdateZeroBorderTables();
    void UpdateObjectElements();
    void UpdateHRElements();
    void ImageResizeStart();
    void ImageResizeEnd();
    void CancelResize();
    void ShowParaGlyphs(bool Show);
    void ExecGlyphCommand(int Command, const QString& Table);
    void MoveCaretIntoNextPara();
    bool ArrowOverLocked(bool Forward);
    void DeleteSelectionContent();
    void DefaultEdit(int Key, Qt::KeyboardModifiers Shift, const QString& Text);
    void InsertTextAtCaret(const QString& Text);
    // Text as typed at the caret, with a space the view would fold kept fixed.
    QString KeptSpaces(const QString& Text);
    QString CopySelectionHtml(QString* Text);
    void DoBeforePaste();
    void DoPaste();
    void DoDisplayChanged();
    void Render();
    // Spelling.
    void SpellCheckPass(bool Update, bool SkipCaretWord);
    void SelectWordLanguage(const PMarkupElement& Element);
    void SpellTimerTimer();
    void SpellCheckMessage();
    PSpellHighlight SpellHighlightAtPoint(int X, int Y, PMarkupRange& Range);
    void SpellMenuAddWord(QObject* Sender, const QString& Word);
    void SpellMenuDontChange(QObject* Sender, const QString& Word);
    void DoContextPopup(const QPoint& MousePos, bool& Handled);

    struct TSnapshot
    {
        QString Html;
        int SelStart = 0;
        int SelLength = 0;
    };
    TSnapshot TakeSnapshot();
    void RestoreSnapshot(const TSnapshot& Snapshot);
    std::vector<TSnapshot> FUndoStack, FRedoStack;
    bool FTypingRun = false;
    bool FModified = false;
    std::vector<PMarkupElement> FTargets;
    std::map<std::pair<TMarkupElement*, QString>, std::shared_ptr<TEventObject>> FElementHandlers;
    std::vector<std::shared_ptr<TCustomBehavior>> FBehaviors;
    std::shared_ptr<TBehaviorSite> FTargetsBehaviorSite;
    // The element whose handler runs, and whether its default action may go on.
    PMarkupElement FEventSource;
    bool FEventReturnValue = true;
    QStringList FGlyphTags;
    bool FCursorOverride = false;
    PMarkupPointer FSelStartBeforePaste;

    THtmlDocument FDocument2;
    THtmlDocument FDocument3;
    THtmlElement FBodyElement;
    std::unique_ptr<THtmlFontStyles> FHasStyles;
    std::unique_ptr<THtmlFontStyles> FAllStyles;
    PMarkupElement FLastFontInsert;
    PMarkupElement FLastSpanInsert;
    std::shared_ptr<TMarkupSegment> FReplaceHighlight;
    PMarkupPointer FKS_BodyS, FKS_BodyE, FKS_Ptr1, FKS_Ptr2, FKS_Ptr3;
    PMarkupRange FKS_TxtRange;
    bool FAutoZeroBorders = false;
    bool FShowZeroBorders = true;
    bool FAutoTargets = false;
    bool FShowTargets = true;
    bool FShowParaBr = true;
    bool FSpellCheck = false;
    std::unique_ptr<TMainTimer> FSpellTimer;
    // A new pass or a new source ends the pass under way at its next word.
    uint64_t FSpellPass = 0;
    QString FSpellLangAttr, FSpellClass;
    int FSpellChecks = 0;
    std::unique_ptr<TSpellHighlights> FSpellHighlights;
    std::unique_ptr<TSpellMenu> FSpellMenu;
    bool FCheckOnMove = false;
    bool FDoAfterPaste = false;
    bool FDelKeyPressed = false;
    bool FBrowseMode = true;
    QString FSource;
    QString FLoadedText;
    std::unique_ptr<TMarkupDocument> FMarkup;
    TMarkupLayout* FLayout = nullptr;
};
