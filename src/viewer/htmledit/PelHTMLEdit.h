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
#include <memory>
#include <vector>

class QTimer;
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
using PMarkupElement = std::shared_ptr<TMarkupElement>;
using PMarkupPointer = std::shared_ptr<TMarkupPointer>;
using PMarkupRange = std::shared_ptr<TMarkupRange>;
class TSpellHighlights;
class TSpellMenu;
struct THtmlFontStyles;
using PHtmlFontStyles = THtmlFontStyles*;

using TNotifyEvent = std::function<void(TPelHTMLEdit* Sender)>;
using TPelHTMLEditAfterPaste = std::function<void(TPelHTMLEdit* Sender, TMarkupPointer* PasteStart, TMarkupPointer* PasteEnd)>;
using TPelHTMLEditBeforeNavigate = std::function<void(TPelHTMLEdit* Sender, const QString& URL, const QVariant& Flags,
                                                      const QString& TargetFrameName, bool& Cancel)>;
using TPelHTMLDeleteTarget = std::function<void(TPelHTMLEdit* Sender, const THtmlElement& Target, bool& Delete)>;
using TPelHTMLDeleteTargets = std::function<void(TPelHTMLEdit* Sender, QStringList& Targets)>;
using TPelHTMLDrawImage = std::function<void(TPelHTMLEdit* Sender, const THtmlElement& Element)>;
using TPelHTMLShortcut = std::function<void(TPelHTMLEdit* Sender, uint16_t Key, Qt::KeyboardModifiers Shift, bool& Handled)>;
using TPelHTMLTableResizeStart = std::function<void(TPelHTMLEdit* Sender, const THtmlElement& Element, bool& Allowed)>;
using TPelHTMLTableResizeEnd = std::function<void(TPelHTMLEdit* Sender, const THtmlElement& Element)>;
using TObjectProcedure = std::function<void()>;

constexpr int32_t S_OK = 0;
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

    QString Source() const { return FSource; }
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
    // The first A whose name is exactly Name (its href does not count); null when none.
    THtmlElement FindTarget(const QString& Name) const;
    // Browse mode: scrolls the target to the top of the view; false when there is none.
    bool JumpToTarget(const QString& Name);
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

    // Edit mode fills this; in browse mode it does nothing.
    void UpdateBehaviors() {}

    // The control's own model of the document (parsed from every source) and its markup services.
    TMarkupDocument* MarkupServices() const { return FMarkup.get(); }
    // Answers what only a laid-out view knows; without one, point queries answer null.
    void SetLayout(TMarkupLayout* Layout) { FLayout = Layout; }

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

    // Tag clean-up.
    void ChangeObsoleteTags();
    void DeleteObsoleteFontTags();
    void CorrectCrossFontTags();
    void CorrectOverlappedTags();
    void CorrectOuterParaFonts();
    void CorrectParaTags();
    void CorrectListItems();
    // No spelling engine is loaded: every word is correct.
    bool WordIsCorrect(const QString&) const { return true; }

    // Platform events.
    TNotifyEvent OnSetSource;
    TNotifyEvent OnChange;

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

    THtmlDocument FDocument2;
    THtmlDocument FDocument3;
    THtmlElement FBodyElement;
    std::unique_ptr<THtmlFontStyles> FHasStyles;
    std::unique_ptr<THtmlFontStyles> FAllStyles;
    THtmlElement FLastFontInsert;
    THtmlElement FLastSpanInsert;
    bool FAutoZeroBorders = false;
    bool FShowZeroBorders = true;
    bool FAutoTargets = false;
    bool FShowTargets = true;
    bool FShowParaBr = true;
    bool FSpellCheck = false;
    QTimer* FSpellTimer = nullptr;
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
